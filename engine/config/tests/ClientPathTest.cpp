/*
 * Checks that IsClientRelativePath accepts plain relative paths and refuses empty, rooted, drive
 * and parent-step ones, with either slash.
 */
#include "config/ClientPath.h"

#include <gtest/gtest.h>

#include <string>

TEST(ClientPath, OnlyRelativePathsWithoutParentStepsPass)
{
    const struct
    {
        // A std::string can carry the null character of the last case; a C string would end before
        // it.
        std::string path;
        bool ok;
    } cases[] = {
        {"locale/tr/item.txt", true}, {"a..b/c", true},    {"lib\\x.py", true}, {"", false},
        {"/etc/passwd", false},       {"\\x", false},      {"c:/x", false},     {"../x", false},
        {"a/../../x", false},         {"a\\..\\x", false}, {"..", false},       {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsClientRelativePath(c.path), c.ok) << c.path;
}
