// Parses arbitrary bytes as a race data file (".msm") and reads back what was stored. No
// effect manager exists here, so smoke entries exercise their refusal paths.
#include "actor/RaceData.h"
#include "resource/TextFileLoader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        CTextFileLoader loader;
        loader.LoadFromMemory("fuzz.msm", data, static_cast<uint32_t>(size));
        CRaceData* race = CRaceData::New();
        race->ReadRaceData(loader);
        volatile std::size_t sink = 0;
        for (uint32_t i = 0; i < race->GetAttachingDataCount(); ++i)
        {
            const NRaceData::SAttachingData* attaching = nullptr;
            if (race->GetCollisionDataPointer(i, &attaching))
                sink = sink + attaching->pCollisionData->SphereDataVector.size();
        }
        for (uint32_t shape = 0; shape < 64; ++shape)
            if (const CRaceData::SShapeData* entry = race->GetShapeData(shape))
                sink = sink + entry->m_kVct_kSkin.size();
        (void)sink;
        CRaceData::Delete(race);
    }
    CRaceData::DestroySystem();
    DeleteAllCollisionData();
    CTextFileLoader::DestroySystem();
    return 0;
}
