// The default font names the shell tables once held; the names live with the fonts now, and
// the test keeps its name.
#include "graphics/DefaultFont.h"

#include <gtest/gtest.h>

TEST(ShellTables, DefaultFontNames)
{
    EXPECT_EQ(GetDefaultFontFileName(), "\xB1\xBC\xB8\xB2\xC3\xBC:12.fnt");
    EXPECT_FALSE(IsDefaultFontChanged());
    const struct
    {
        const char* name;
        const char* normal;
        const char* italic;
    } cases[] = {{"Arial:14", "Arial:14.fnt", "Arial:14i.fnt"}, {"plain", "plain.fnt", "plain.fnt"}};
    for (const auto& c : cases)
    {
        SetDefaultFontName(c.name);
        EXPECT_EQ(GetDefaultFontFileName(), c.normal);
        EXPECT_EQ(GetDefaultItalicFontFileName(), c.italic);
        EXPECT_TRUE(IsDefaultFontChanged());
        ClearDefaultFontChanged();
    }
}
