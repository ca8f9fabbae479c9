/*
 * Checks conversion between code page bytes and UTF-16, and stepping through double-byte text.
 * ToWide and ToNarrow follow the Windows calling pattern: a first call without a buffer asks for
 * the size, and a second fills a buffer of that size. The other tests call the platform functions
 * directly to reach the edges: terminators, cut characters, default characters, short buffers and
 * unknown code pages.
 */
#include "platform/text/WideConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The length is passed explicitly, so NUL bytes inside the text are converted like the others.
// Both calls must agree on the size, or the result would have a wrong tail.
std::u16string ToWide(unsigned codePage, const std::string& bytes)
{
    const int needed =
        platform::MultiByteToWideChar(codePage, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::u16string wide(needed, u'\0');
    const int written =
        platform::MultiByteToWideChar(codePage, bytes.data(), static_cast<int>(bytes.size()), wide.data(), needed);
    EXPECT_EQ(written, needed);
    return wide;
}

// The flag is handed to the second call only; the sizing call does not report replaced characters
// here.
std::string ToNarrow(unsigned codePage, const std::u16string& text, bool* usedDefault = nullptr)
{
    const int needed = platform::WideCharToMultiByte(codePage, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::string narrow(needed, '\0');
    const int written = platform::WideCharToMultiByte(codePage, text.data(), static_cast<int>(text.size()),
                                                      narrow.data(), needed, nullptr, usedDefault);
    EXPECT_EQ(written, needed);
    return narrow;
}

struct TRoundTrip
{
    unsigned codePage;
    std::string bytes;
    std::u16string text;
};

TEST(WideConversion, ConvertsEachCodePageBothWays)
{
    // Lengths differ between the two sides: in 932 the two bytes 82 A0 become one unit, U+3042,
    // and in 65001, which is UTF-8, the three bytes E2 82 AC become the euro sign.
    const TRoundTrip cases[] = {
        {1252, "caf\xE9 \x80", u"café €"},   {1254, "\xFD\xF0\xFE", u"ığş"}, {1251, "\xCF\xF0\xE8", u"При"},
        {1256, "\xE1\xC7", u"\u0644\u0627"}, {874, "\xA1", u"\u0E01"},       {932, "\x82\xA0", u"\u3042"},
        {936, "\xC4\xE3", u"\u4F60"},        {949, "\xC7\xD1", u"\uD55C"},   {950, "\xA4\xA4", u"\u4E2D"},
        {65001, "\xE2\x82\xAC", u"€"},
    };
    for (const TRoundTrip& c : cases)
    {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(ToWide(c.codePage, c.bytes), c.text);
        EXPECT_EQ(ToNarrow(c.codePage, c.text), c.bytes);
    }
}

// Plain ASCII text skips the converter where the converter itself decodes every ASCII byte
// unchanged; the same bytes followed by one more byte go through the converter, and both must
// agree on the ASCII part.
TEST(WideConversion, AsciiTextDecodesAsTheConverterDoes)
{
    std::string ascii;
    for (int byte = 0; byte < 128; ++byte)
        ascii.push_back(static_cast<char>(byte));
    for (unsigned codePage :
         {874u, 932u, 936u, 949u, 950u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u, 1258u, 65001u})
    {
        SCOPED_TRACE(codePage);
        const std::u16string fast = ToWide(codePage, ascii);
        // What A4 turns into depends on the code page, so the comparison covers just the first 128
        // units.
        const std::u16string converted = ToWide(codePage, ascii + "\xA4");
        ASSERT_EQ(fast.size(), ascii.size());
        EXPECT_EQ(converted.substr(0, ascii.size()), fast);
    }
    char16_t out[4] = {u'x', u'x', u'x', u'x'};
    // Three units do not fit into two, so the result is 0 and the 'x' filling stays, even for
    // plain ASCII.
    EXPECT_EQ(platform::MultiByteToWideChar(1252, "abc", 3, out, 2), 0);
    EXPECT_EQ(out[0], u'x');
    // Length -1 counts the terminator: three letters plus one make 4, which exactly fills the
    // buffer.
    EXPECT_EQ(platform::MultiByteToWideChar(65001, "abc", -1, out, 4), 4);
    EXPECT_EQ(std::u16string(out, 4), std::u16string(u"abc", 4));
}

TEST(WideConversion, NegativeLengthIncludesTerminator)
{
    char16_t out[8] = {};
    // Two letters and the terminator give 3, in both directions.
    EXPECT_EQ(platform::MultiByteToWideChar(1252, "ab", -1, out, 8), 3);
    EXPECT_EQ(std::u16string(out), u"ab");
    char narrow[8] = {};
    EXPECT_EQ(platform::WideCharToMultiByte(1252, u"ab", -1, narrow, 8), 3);
    EXPECT_STREQ(narrow, "ab");
}

TEST(WideConversion, LeadByteAtTheEndDoesNotReadPastTheText)
{
    // The buffer holds a trail byte after the given length; it must not be taken.
    const char bytes[] = {'a', '\x82', '\xA0'};
    // A lead byte cut off from its trail byte still yields one '?', instead of vanishing or
    // failing the call.
    EXPECT_EQ(ToWide(932, std::string(bytes, 2)), u"a?");
    EXPECT_EQ(ToWide(949, "\xC7"), u"?");
}

TEST(WideConversion, InvalidBytesBecomeQuestionMarks)
{
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xFF escape.
    EXPECT_EQ(ToWide(65001, "a\xFF"
                            "b"),
              u"a?b");
}

TEST(WideConversion, UnrepresentableCharactersUseTheDefault)
{
    bool usedDefault = false;
    EXPECT_EQ(ToNarrow(1252, u"a\u4E2Db", &usedDefault), "a?b");
    EXPECT_TRUE(usedDefault);
    char out[4] = {};
    // U+1F600 takes two UTF-16 units, a surrogate pair, but is one character, so it gives a single
    // '#' and not two.
    EXPECT_EQ(platform::WideCharToMultiByte(1252, u"\U0001F600", 2, out, 4, "#", &usedDefault), 1);
    EXPECT_EQ(out[0], '#');
}

TEST(WideConversion, TooSmallOutputFailsWithoutWriting)
{
    char16_t out[2] = {u'x', u'x'};
    EXPECT_EQ(platform::MultiByteToWideChar(1252, "abc", 3, out, 2), 0);
    EXPECT_EQ(out[0], u'x');
}

TEST(WideConversion, UnknownCodePagesConvertNothing)
{
    EXPECT_FALSE(platform::IsKnownCodePage(1234));
    EXPECT_TRUE(platform::IsKnownCodePage(1258));
    EXPECT_EQ(platform::MultiByteToWideChar(1234, "abc", 3, nullptr, 0), 0);
    // Windows takes code page 0 as the system's ANSI page; here it converts nothing, like any
    // unknown number.
    EXPECT_EQ(platform::WideCharToMultiByte(0, u"abc", 3, nullptr, 0), 0);
}

TEST(WideConversion, CharNextStepsOverDoubleByteCharacters)
{
    // The bytes are 82 A0 61 82 and the terminator, so the steps land on offsets 2, 3 and 4. The
    // last 82 has no trail byte and moves by one, which keeps the pointer from jumping over the
    // terminator, where it then stays.
    const char text[] = "\x82\xA0"
                        "a\x82";
    const char* p = platform::CharNextExA(932, text);
    EXPECT_EQ(p, text + 2);
    p = platform::CharNextExA(932, p);
    EXPECT_EQ(p, text + 3);
    p = platform::CharNextExA(932, p); // lead byte before the terminator
    EXPECT_EQ(p, text + 4);
    EXPECT_EQ(platform::CharNextExA(932, p), p);
    // In a single-byte code page the same 82 is a whole character, so the step is one byte.
    EXPECT_EQ(platform::CharNextExA(1252, text), text + 1);
}
} // namespace
