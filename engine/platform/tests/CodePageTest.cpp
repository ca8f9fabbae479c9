/*
 * Checks conversion between code pages and Unicode in both directions, mostly by decoding bytes,
 * encoding the result and comparing it with the start. The main promise is that decoding loses
 * nothing: bytes without a meaning become escape characters that encode back to themselves.
 * Encoding is stricter and reports failure for a character the code page lacks, while still giving
 * usable text.
 */
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// One text in both forms. Strings with a length, not C strings, let a case contain a zero byte.
struct DecodeCase
{
    int codePage;
    std::string bytes;
    std::string utf8;
};

class CodePageDecode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(CodePageDecode, DecodesAndRoundTrips)
{
    const DecodeCase& c = GetParam();
    std::string utf8;
    ASSERT_TRUE(platform::CodePageToUtf8(c.codePage, c.bytes, utf8));
    EXPECT_EQ(utf8, c.utf8);

    // Encodes what was just decoded, so the pair of functions is tested and not only the table of
    // expected values.
    std::string back;
    EXPECT_TRUE(platform::Utf8ToCodePage(c.codePage, utf8, back));
    EXPECT_EQ(back, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, CodePageDecode,
    ::testing::Values(DecodeCase{1254,
                                 "\xFE"
                                 "ampiyon",
                                 "\xC5\x9F"
                                 "ampiyon"},                                             // s-cedilla
                      DecodeCase{1254, "Gladyat\xF6r", "Gladyat\xC3\xB6r"},              // o-umlaut
                      DecodeCase{1252, "caf\xE9", "caf\xC3\xA9"},                        // e-acute
                      DecodeCase{949, "\xB0\xA1", "\xEA\xB0\x80"},                       // Hangul GA
                      DecodeCase{932, "\x82\xA0", "\xE3\x81\x82"},                       // Hiragana A
                      DecodeCase{65001, "\xE2\x82\xAC", "\xE2\x82\xAC"},                 // euro sign
                      DecodeCase{1251, std::string("a\0b", 3), std::string("a\0b", 3)}), // zero kept
    [](const auto& info) { return "cp" + std::to_string(info.param.codePage) + "_" + std::to_string(info.index); });

TEST(CodePage, InvalidBytesSurviveAsEscapes)
{
    // 0x81 is unassigned in 1252; 0xFF alone is not valid UTF-8; 0xB0 is a lead byte of 949
    // with nothing following it.
    const struct
    {
        int codePage;
        // The last case spells the lone surrogate U+DC00 in UTF-8 form, which strict UTF-8
        // forbids. Its bytes must be escaped, or they could be confused with real escapes.
        std::string bytes;
    } cases[] = {{1252, "a\x81z"}, {65001, "x\xFFy"}, {949, "ok\xB0"}, {65001, "\xED\xB0\x80"}};
    for (const auto& c : cases)
    {
        std::u32string wide;
        ASSERT_TRUE(platform::CodePageToUtf32(c.codePage, c.bytes, wide)) << c.codePage;
        bool escaped = false;
        // The range has one code point for each byte from 0x80 to 0xFF.
        for (const char32_t ch : wide)
            escaped = escaped || (ch >= 0xDC80 && ch <= 0xDCFF);
        EXPECT_TRUE(escaped) << c.codePage;

        std::string back;
        EXPECT_TRUE(platform::Utf32ToCodePage(c.codePage, wide, back));
        EXPECT_EQ(back, c.bytes) << c.codePage;
    }
}

TEST(CodePage, FailureAfterTheLastByteEndsTheText)
{
    // 949's converter takes "\xA2\xE8" whole and still reports the pair invalid: nothing is
    // left to escape, and decoding must stop there instead of stepping past the end.
    const std::string bytes = "~\xFD\xFD}\xA2\xE8";
    std::u32string wide;
    ASSERT_TRUE(platform::CodePageToUtf32(949, bytes, wide));
    EXPECT_EQ(wide.front(), U'~');
}

TEST(CodePage, UnencodableCharacterBecomesQuestionMark)
{
    std::string out;
    // False reports the loss, yet the characters around it are still written.
    EXPECT_FALSE(platform::Utf32ToCodePage(1252, U"a\u4E00b", out));
    EXPECT_EQ(out, "a?b");
    EXPECT_FALSE(platform::Utf8ToCodePage(1254, "\xC0", out)); // malformed UTF-8
    EXPECT_EQ(out, "?");
}

TEST(CodePage, UnknownCodePageIsRefused)
{
    std::string out;
    EXPECT_FALSE(platform::IsCodePageSupported(12345));
    EXPECT_FALSE(platform::CodePageToUtf8(12345, "abc", out));
    EXPECT_TRUE(platform::IsCodePageSupported(1258));
}

TEST(CodePage, AsciiCompatibilityIsTheCodePagesOwn)
{
    for (const int codePage : {874, 932, 936, 949, 950, 1250, 1252, 1258, 65001})
        EXPECT_TRUE(platform::IsAsciiCompatible(codePage)) << codePage;
    // EBCDIC gives ASCII letters other bytes; an unknown code page is not compatible either.
    EXPECT_TRUE(platform::IsCodePageSupported(500));
    // Being supported and being ASCII compatible are separate answers: 500 is the first without
    // the second.
    EXPECT_FALSE(platform::IsAsciiCompatible(500));
    EXPECT_FALSE(platform::IsAsciiCompatible(12345));
}

TEST(CodePage, LongTextCrossesChunkBoundaries)
{
    std::string bytes;
    // Non-ASCII bytes at every seventh place make a lost or doubled byte show up in the
    // comparison.
    for (int i = 0; i < 5000; ++i)
        bytes += (i % 7 == 0) ? '\xFE' : 'a';
    std::u32string wide;
    ASSERT_TRUE(platform::CodePageToUtf32(1254, bytes, wide));
    // 1254 uses one byte per character, so the counts must agree.
    EXPECT_EQ(wide.size(), bytes.size());
    std::string back;
    ASSERT_TRUE(platform::Utf32ToCodePage(1254, wide, back));
    EXPECT_EQ(back, bytes);
}
} // namespace
