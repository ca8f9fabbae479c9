// Parses arbitrary bytes as a cell's placed-object file and as its ambience file.
#include "graphics/TextData.h"
#include "world/AreaObjectRecord.h"

#include <climits>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > INT_MAX)
        return 0;
    TTokenVectorMap keys;
    LoadMultipleTextDataFromMemory(data, static_cast<int>(size), keys);
    for (EAreaFileKind kind : {EAreaFileKind::Object, EAreaFileKind::Ambience})
    {
        std::vector<TAreaObjectRecord> records;
        ReadAreaFileRecords(keys, kind, records);
    }
    return 0;
}
