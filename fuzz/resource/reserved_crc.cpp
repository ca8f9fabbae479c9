// Reads arbitrary bytes as the reserved property ids from the packs ("property/reserve": one
// decimal id a line), then asks for fresh ids, among them ones the list may hold, which must
// step past every reserved value.
#include "FuzzScratch.h"
#include "pack/CRC32.h"
#include "pack/LumoPackManager.h"
#include "resource/PropertyManager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    CFuzzScratch::Enter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLumoPackManager packs;
    CFuzzScratch::Write(CPropertyManager::kReserveFileName, data, size);
    CPropertyManager properties;
    if (!properties.LoadReservedCRC(CPropertyManager::kReserveFileName))
        return 0;
    for (const char* name : {"", "tree", "property/building/house.prb", "0"})
    {
        const uint32_t crc = properties.GetUniqueCRC(name);
        if (properties.IsReserved(crc))
            std::abort();
    }
    return 0;
}
