/*
 * Checks face name conversion to UTF-8 and the default face that stands in for missing ones. The
 * default face and code page outlive a test, so the fallback test resets both at its end.
 */
#include "graphics/FontFace.h"

#include "base/Charset.h"

#include <gtest/gtest.h>

namespace
{
TEST(FontFace, ConvertsFaceNamesFromTheirCodePage)
{
    EXPECT_EQ(FontFaceToUtf8("\xB1\xBC\xB8\xB2\xC3\xBC", 949), "굴림체");
    EXPECT_EQ(FontFaceToUtf8("\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", 932), "ＭＳ Ｐゴシック");
    EXPECT_EQ(FontFaceToUtf8("Arial", 1252), "Arial");
}

TEST(FontFace, FallsBackToTheDefaultFaceWhenNoPreferredFaceIsInstalled)
{
    // The Windows faces of the table are not installed here.
    SetDefaultFontFace("");
    EXPECT_EQ(GetFontFaceFromCodePage(1252), "");
    // Reports failure for want of a face, yet still switches the code page.
    EXPECT_FALSE(SetDefaultCodePageAndFontFace(949));
    EXPECT_EQ(GetDefaultCodePage(), 949u);

    SetDefaultFontFace("DejaVu Sans");
    EXPECT_EQ(GetFontFaceFromCodePage(1252), "DejaVu Sans");
    EXPECT_TRUE(SetDefaultCodePageAndFontFace(1254));
    EXPECT_STREQ(GetDefaultFontFace(), "DejaVu Sans");
    SetDefaultFontFace("");
    SetDefaultCodePage(0);
}
} // namespace
