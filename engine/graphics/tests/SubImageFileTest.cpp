/*
 * Checks that ParseSubImageFile turns the text of a sub-image description into a parent image path
 * and a rectangle. One table drives the test: a row gives the text, the description's own file
 * name and the expected outcome, while kRoot is passed as the prefix each time. Rows that must
 * fail stop after the return value, so their path and rectangle columns are not compared.
 */
#include "graphics/SubImageFile.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const char* const kRoot = "D:/Quor Vuva/UI/";

struct TCase
{
    const char* name;
    std::string text;
    std::string subFileName;
    bool loads;
    std::string path;
    int left, top, right, bottom;
};

TEST(SubImageFile, ReadsTheParentAndRectangle)
{
    // Without a version line the root prefix is used, as for 1.0. Version 2.0 takes the folder of
    // the description's name up to the last backslash, so a name with forward slashes gives a bare
    // "b.tga". A number is read as far as it goes: "7z" gives 7 and "x" gives 0.
    const TCase cases[] = {
        {"version 1 uses the prefix",
         "title subimage\nversion 1.0\nimage Cursor/Cursor.tga\nleft 1\ntop 2\nright 33\nbottom 34\n",
         "ui\\cursor\\a.sub", true, "D:/Quor Vuva/UI/cursor/cursor.tga", 1, 2, 33, 34},
        {"title in any case", "Title SubImage\nimage b.tga\n", "a.sub", true, "D:/Quor Vuva/UI/b.tga", 0, 0, 0, 0},
        {"version 2.0 with backslashes", "title subimage\nversion 2.0\nimage b.tga\n", "ui\\cursor\\a.sub", true,
         "ui\\cursor\\b.tga", 0, 0, 0, 0},
        {"version 2.0 with slashes", "title subimage\nversion 2.0\nimage b.tga\n", "ui/cursor/a.sub", true, "b.tga", 0,
         0, 0, 0},
        {"last value of a key wins", "title subimage\nimage a.tga\nimage b.tga\nleft x\ntop 7z\n", "a.sub", true,
         "D:/Quor Vuva/UI/b.tga", 0, 7, 0, 0},
        {"three tokens", "title subimage\nimage my file.tga\n", "a.sub", false, "", 0, 0, 0, 0},
        {"one token", "title subimage\nimage\n", "a.sub", false, "", 0, 0, 0, 0},
        {"wrong title", "title image\nimage b.tga\n", "a.sub", false, "", 0, 0, 0, 0},
        {"no title", "image b.tga\n", "a.sub", false, "", 0, 0, 0, 0},
        {"path too long", "title subimage\nversion 2.0\nimage " + std::string(256, 'x') + "\n", "a.sub", false, "", 0,
         0, 0, 0},
        {"parent folder", "title subimage\nversion 2.0\nimage ..\\..\\secret.tga\n", "ui\\a.sub", false, "", 0, 0, 0,
         0},
        {"absolute path", "title subimage\nversion 2.0\nimage /etc/x.tga\n", "a.sub", false, "", 0, 0, 0, 0},
        {"drive letter", "title subimage\nversion 2.0\nimage c:/x.tga\n", "a.sub", false, "", 0, 0, 0, 0},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TSubImageFile file;
        // A wrong return value ends the whole test, so later rows do not run.
        ASSERT_EQ(ParseSubImageFile(c.text.data(), static_cast<int>(c.text.size()), c.subFileName, kRoot, &file),
                  c.loads);
        if (!c.loads)
            continue;
        EXPECT_EQ(file.imagePath, c.path);
        EXPECT_EQ(file.left, c.left);
        EXPECT_EQ(file.top, c.top);
        EXPECT_EQ(file.right, c.right);
        EXPECT_EQ(file.bottom, c.bottom);
    }
}
} // namespace
