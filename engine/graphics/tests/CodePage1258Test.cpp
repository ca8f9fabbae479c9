/*
 * Checks the Vietnamese code page in both directions. Bytes carry a letter and its tone mark
 * separately, so widening joins the two into one character and narrowing splits them again. ToWide
 * and ToNarrow wrap the buffer calls for the table tests. The remaining tests compare single bytes
 * with the platform's converter and probe short or absent buffers.
 */
#include "graphics/CodePage1258.h"

#include "platform/text/WideConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::u16string ToWide(const std::string& bytes)
{
    char16_t out[64] = {};
    const int n = CodePage1258_ToWide(bytes.data(), static_cast<int>(bytes.size()), out, 64);
    return std::u16string(out, n);
}

std::string ToNarrow(const std::u16string& text)
{
    char out[64] = {};
    const int n = CodePage1258_ToNarrow(text.data(), static_cast<int>(text.size()), out, 64);
    return std::string(out, n);
}

struct TCase
{
    std::string bytes;
    std::u16string text;
};

TEST(CodePage1258, ComposesToneMarks)
{
    // In "Vi\xEA\xF2t" the byte EA is ê and F2 the dot below; they join into U+1EC7, so five bytes
    // become four characters.
    const TCase cases[] = {
        {"a\xEC", u"\u00E1"},
        {"b\xEC", u"b"}, // a tone after a letter it does not combine with is dropped
        {"A\xF2", u"\u1EA0"},
        {"\xC3\xD2", u"\u1EB2"}, // Ă with hook above
        {"\xFD\xCC", u"\u1EEB"}, // ư with grave
        {"Vi\xEA\xF2t", u"Vi\u1EC7t"},
        {"\xEC"
         "a",
         u"\u0301a"}, // a mark with nothing before it stays
        {"\x80\x8A\xFE", u"\u20AC\u008A\u20AB"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ToWide(c.bytes), c.text) << c.bytes;
}

TEST(CodePage1258, SplitsPrecomposedLetters)
{
    // The reverse is not a strict inverse: curly quotes come back as plain ones, and a character
    // without a byte vanishes.
    const TCase cases[] = {
        {"A\xF2", u"\u1EA0"},      {"a\xEC", u"\u00E1"}, {"\xC3", u"\u0102"}, {"\xD0\xF0", u"\u0110\u0111"},
        {"\"\"", u"\u201C\u201D"}, {"\xFE", u"\u20AB"},  {"ab", u"a\u4E2Db"}, // no byte for it: left out
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ToNarrow(c.text), c.bytes);
}

TEST(CodePage1258, ByteTableMatchesTheSystemConverter)
{
    for (int byte = 0x80; byte <= 0xFF; ++byte)
    {
        const char b = static_cast<char>(byte);
        char16_t expected = 0;
        if (platform::MultiByteToWideChar(1258, &b, 1, &expected, 1) != 1 || expected == u'?')
            continue; // undefined in the system's table
        EXPECT_EQ(CodePage1258_ByteToWide(static_cast<unsigned char>(byte)), expected) << byte;
    }
}

TEST(CodePage1258, RespectsRoomAndMeasures)
{
    char16_t out[2] = {};
    EXPECT_EQ(CodePage1258_ToWide("abc", 3, out, 2), 2);
    // A null buffer only measures: a and its tone join, so four bytes need three characters. The
    // literal is split because b and c would otherwise be read as further hex digits of the
    // escape.
    EXPECT_EQ(CodePage1258_ToWide("a\xEC"
                                  "bc",
                                  4, nullptr, 0),
              3);
    // Length -1 means terminated text, and the terminator is counted too: 2 + 1 = 3.
    EXPECT_EQ(CodePage1258_ToWide("ab", -1, nullptr, 0), 3);
    char narrow[1] = {};
    // The letter and its tone need two bytes; with room for one, the bare letter is written.
    EXPECT_EQ(CodePage1258_ToNarrow(u"\u1EA0", 1, narrow, 1), 1);
    EXPECT_EQ(narrow[0], 'A');
    EXPECT_EQ(CodePage1258_ToNarrow(u"\u1EA0", 1, nullptr, 0), 2);
}
} // namespace
