// Parses arbitrary bytes as an effect script: the bounding sphere and every particle, mesh and
// light group with the element readers, then binds and updates a live instance of it.
#include "model/EffectData.h"
#include "model/EffectInstance.h"
#include "model/EffectUpdateDecorator.h"
#include "resource/TextFileLoader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        CTextFileLoader loader;
        if (loader.LoadFromMemory("d:/quor vuva/effect/fuzz.mse", data, static_cast<uint32_t>(size)))
        {
            loader.SetTop();
            CEffectData* effect = CEffectData::New();
            effect->ReadScript(loader);
            CEffectInstance* instance = CEffectInstance::New();
            instance->SetEffectDataPointer(effect);
            for (int i = 0; i < 4; ++i)
                instance->Update();
            CEffectInstance::Delete(instance);
            CEffectData::Delete(effect);
        }
    }
    CEffectInstance::DestroySystem();
    CEffectData::DestroySystem();
    NEffectUpdateDecorator::CBaseDecorator::DestroySystem();
    CTextFileLoader::DestroySystem();
    return 0;
}
