// Decodes arbitrary bytes as a picture file through DevIL, as every texture that is not DDS, the
// guild marks and the TV logo are read: the size and format first, then the pixels (with the
// magenta colour key for inputs of odd length). A picture that decodes must have every pixel.
#include "platform/gfx/ImageFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The refusals' log lines go nowhere; sanitizer reports keep the real standard error.
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::TImageInfo info;
    if (!platform::GetImageInfoFromMemory(data, size, &info))
        return 0;
    std::vector<uint32_t> argb;
    platform::TImageInfo decoded;
    if (!platform::DecodeImageFromMemory(data, size, &decoded, &argb, (size & 1) != 0))
        return 0;
    if (decoded.width != info.width || decoded.height != info.height ||
        argb.size() != static_cast<size_t>(decoded.width) * decoded.height)
        std::abort();
    return 0;
}
