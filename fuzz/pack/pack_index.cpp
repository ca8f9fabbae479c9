// Parses arbitrary bytes as a pack index file (plain "EPKD" or compressed "MCOZ") and registers
// its records into a dictionary, then looks a few names up. The first byte chooses whether the
// records replace (a key-carrying pack) and the data file size the records are checked against.
#include "pack/LZO.h"
#include "pack/LumoPack.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLZO lzo;
    if (size < 1)
        return 0;
    const bool replace = data[0] & 1;
    const uint64_t dataFileSize = uint64_t(data[0]) << 12;
    TLumoPackFileDict dictionary;
    CLumoPack earlier;
    CLumoPack pack;
    earlier.LoadIndexFromMemory(data + 1, size - 1, dataFileSize, &dictionary, false);
    pack.LoadIndexFromMemory(data + 1, size - 1, dataFileSize, &dictionary, replace);
    for (const auto& [crc, entry] : dictionary)
        pack.IsExist(entry.index->fileName);
    return 0;
}
