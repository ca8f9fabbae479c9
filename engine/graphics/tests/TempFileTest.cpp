/*
 * Checks that a CTempFile creates a file on disk that can be written, rewound and read back, and
 * that the file is gone once the object's scope ends.
 */
#include "graphics/TempFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
TEST(TempFile, IsWritableAndGoesAwayWithTheObject)
{
    std::string name;
    {
        CTempFile file("tst");
        name = file.GetTempFileName();
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(std::filesystem::exists(name));
        ASSERT_TRUE(file.Write("abc", 3));
        EXPECT_EQ(file.SeekTo(0), 0u);
        char back[3] = {};
        ASSERT_TRUE(file.Read(back, 3));
        EXPECT_EQ(std::string(back, 3), "abc");
    }
    EXPECT_FALSE(std::filesystem::exists(name));
}
} // namespace
