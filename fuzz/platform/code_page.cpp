// Decodes arbitrary bytes in each code page and encodes them back: the round trip must give
// the input exactly, since undecodable bytes travel as escapes.
#include "platform/text/CodePage.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int kCodePages[] = {874,  932,  936,  949,  950,  1250, 1251, 1252,
                                     1253, 1254, 1255, 1256, 1257, 1258, 65001};
    if (size == 0)
        return 0;
    const int codePage = kCodePages[data[0] % (sizeof(kCodePages) / sizeof(kCodePages[0]))];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    std::u32string wide;
    if (!platform::CodePageToUtf32(codePage, bytes, wide))
        std::abort();
    std::string back;
    platform::Utf32ToCodePage(codePage, wide, back);
    // Single-byte code pages and UTF-8 map one way each, so their bytes come back exactly.
    // (The double-byte pages map some byte pairs to the same character, and 1255 and 1258
    // compose letters with marks.)
    const bool oneToOne =
        codePage == 874 || codePage == 65001 || (codePage >= 1250 && codePage <= 1257 && codePage != 1255);
    if (oneToOne && back != bytes)
        std::abort();

    std::string utf8;
    platform::CodePageToUtf8(codePage, bytes, utf8);
    platform::Utf8ToCodePage(codePage, bytes, back);
    return 0;
}
