// ".sub" files come from the packs.
#include "graphics/SubImageFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TSubImageFile file;
    ParseSubImageFile(data, static_cast<int>(size), "ui\\cursor\\a.sub", "D:/Quor Vuva/UI/", &file);
    return 0;
}
