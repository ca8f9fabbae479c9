// Reads arbitrary bytes as an environment file into a record with its defaults.
#include "resource/TextFileLoader.h"
#include "world/EnvironmentData.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > UINT32_MAX)
        return 0;
    {
        EnvironmentData environment;
        ReadEnvironmentDataFromMemory(&environment, "fuzz.msenv", data, static_cast<uint32_t>(size));
    }
    // The node pool keeps its nodes until the application's shutdown does this.
    CTextFileLoader::DestroySystem();
    return 0;
}
