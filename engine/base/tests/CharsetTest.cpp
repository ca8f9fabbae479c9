/*
 * Checks the mapping from code pages to font charsets, the process-wide default code page and font
 * face, and the small clamp and min/max helpers.
 */
#include "base/Charset.h"
#include "base/Range.h"

#include <gtest/gtest.h>

namespace
{
TEST(Charset, FromCodePage)
{
    const struct
    {
        uint32_t codePage;
        uint8_t charset;
    } cases[] = {{874, 222},  {932, 128},  {936, 134},  {949, 129},           {950, 136},  {1250, 238},
                 {1251, 204}, {1253, 161}, {1254, 162}, {1255, 177},          {1256, 178}, {1257, 186},
                 {1258, 163}, {1252, 1},   {65001, 1},  {0x10000 + 1254, 162}}; // compared as a 16-bit value
    for (const auto& c : cases)
        EXPECT_EQ(GetCharsetFromCodePage(c.codePage), c.charset) << c.codePage;
}

TEST(Charset, DefaultsAndFaceMatch)
{
    // These defaults are global and are not put back, so later tests in the same process see them.
    SetDefaultCodePage(1254);
    SetDefaultFontFace("Arial");
    EXPECT_EQ(GetDefaultCodePage(), 1254u);
    EXPECT_STREQ(GetDefaultFontFace(), "Arial");

    // Zero means the faces match, ignoring case; a name that merely begins like the other is no
    // match.
    EXPECT_EQ(EnumFontFaceCallback("ARIAL", "arial"), 0);
    EXPECT_NE(EnumFontFaceCallback("Arial Black", "Arial"), 0);
    EXPECT_NE(EnumFontFaceCallback("Aria", "Arial"), 0);
}

TEST(Range, Clamps)
{
    // ClampInt takes min, value, max, whereas ClampFloat below takes the value first.
    EXPECT_EQ(ClampInt(0, 5, 3), 3);
    EXPECT_EQ(ClampInt(0, -5, 3), 0);
    EXPECT_EQ(ClampInt(5, 2, 3), 5); // max < min: the larger of min and value
    EXPECT_EQ(ClampInt(5, 9, 3), 9);
    EXPECT_FLOAT_EQ(ClampFloat(2.5f, 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(ClampFloat(-1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(MaxInt(2, 3), 3);
    EXPECT_FLOAT_EQ(MinFloat(2.0f, 3.0f), 2.0f);
}
} // namespace
