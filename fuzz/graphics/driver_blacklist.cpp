// The driver blacklist "grpblk.txt" is read from the working directory at device creation.
#include "graphics/GraphicDevice.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CGraphicDevice::IsDriverListed(reinterpret_cast<const char*>(data), size, "nvldumdx.dll", 0x1e0011, 0xd8a1);
    return 0;
}
