// Tagged text from chat and item names: every tag scanner must stay inside the text.
#include "graphics/TextTag.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// Takes the input as 16-bit units and runs the tag scanners over the whole text, then from every
// position in it, so scans also start in the middle of a tag.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An odd last byte is dropped: 5 bytes give 2 units.
    std::vector<char16_t> text(size / 2);
    // memcpy must not get the null pointer an empty vector may return.
    if (!text.empty())
        std::memcpy(text.data(), data, text.size() * 2);
    const int length = static_cast<int>(text.size());
    const char16_t* p = text.data();

    TextTag_CountVisible(p, length);
    TextTag_StripTags(p, length);
    for (int index = 0; index <= length; index += 3)
        TextTag_VisibleIndexToPosition(p, length, index);
    for (int at = 0; at < length; ++at)
    {
        int tagLength = 0;
        std::u16string extra;
        TextTag_Classify(p + at, length - at, &tagLength, &extra);
        for (const unsigned codePage : {1252u, 1256u})
        {
            TextTag_GetSkipLength(p + at, length - at, codePage);
            TextTag_GetSkipLengthBackward(p, at + 1, codePage);
        }
    }
    return 0;
}
