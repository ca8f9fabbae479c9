// Text bytes from the server and from data files in any code page: conversion both ways,
// the code-page tags and the shaping must stay inside their buffers.
#include "graphics/ArabicShaping.h"
#include "graphics/CodePageConversion.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{
constexpr unsigned kCodePages[] = {874,  932,  936,  949,  950,  1250, 1251,  1252,
                                   1253, 1254, 1255, 1256, 1257, 1258, 65001, 1234};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned codePage = kCodePages[data[0] % std::size(kCodePages)];
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const int length = static_cast<int>(size - 1);

    const int needed = ConvertToWide(codePage, 0, bytes, length, nullptr, 0);
    std::vector<char16_t> wide(needed + 1);
    const int units = ConvertToWide(codePage, 0, bytes, length, wide.data(), needed + 1);

    std::vector<char16_t> shaped(units + 1);
    ArabicShape(wide.data(), units, shaped.data());

    const int narrowNeeded = ConvertToNarrow(codePage, 0, wide.data(), units, nullptr, 0);
    std::vector<char> narrow(narrowNeeded + 1);
    ConvertToNarrow(codePage, 0, wide.data(), units, narrow.data(), narrowNeeded + 1);

    const char* end = bytes + length;
    for (const char* tag = FindCodePageTag(bytes, end); tag != end; tag = FindCodePageTag(tag + 1, end))
        ReadCodePageTag(tag);
    return 0;
}
