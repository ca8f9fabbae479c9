// Reads arbitrary bytes as a terrain texture set file (no resource manager: every texture
// fails to load and leaves its entry empty), then writes the set back.
#include "resource/TextFileLoader.h"
#include "world/TextureSet.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > UINT32_MAX)
        return 0;
    {
        CTextureSet set;
        if (set.LoadFromMemory("fuzz.txt", data, static_cast<uint32_t>(size), 1.0f / 3200.0f))
            (void)set.GetTexture(set.GetTextureCount());
    }
    // The node pool keeps its nodes until the application's shutdown does this.
    CTextFileLoader::DestroySystem();
    return 0;
}
