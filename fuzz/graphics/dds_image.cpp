// DDS textures come from the packs: header, level ranges, block copies and decoding must stay
// inside the data and the destination.
#include "graphics/DXTCImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDXTCImage image;
    if (!image.Copy(data, size))
        return 0;
    for (int level = 0; level < image.GetLevelCount(); ++level)
    {
        const size_t width = image.GetLevelWidth(level);
        const size_t height = image.GetLevelHeight(level);
        if (width * height > (1u << 22))
            continue; // the data limits the blocks, not the decoded size
        std::vector<uint32_t> pixels(width * height);
        image.Decompress(level, pixels.data(), width * 4);
        std::vector<uint8_t> blocks(image.GetLevelSize(level));
        image.CopyLevel(level, blocks.data(), image.GetBlockRowSize(level));
    }
    return 0;
}
