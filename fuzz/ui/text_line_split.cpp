// Text a script splits into lines (chat, tooltips, server texts): the byte walk must stay
// inside the text, and the lines must add up to the text without its breaks.
#include "ui/TextLineSplit.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int width = int(int8_t(data[0]));
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const int count = CTextLineSplit::CountLines(text, width);
    std::string joined;
    for (int index = 0; index <= count; ++index)
        joined += CTextLineSplit::GetLine(text, width, index);
    std::string withoutBreaks;
    for (const char c : text)
        if (c != '|')
            withoutBreaks += c;
    // A "|" inside a two-byte character belongs to that character, so compare lengths only
    // when the text has no lead bytes.
    bool plain = true;
    for (const char c : text)
        plain = plain && static_cast<unsigned char>(c) < 0x80;
    if (plain && joined != withoutBreaks)
        std::abort();
    return 0;
}
