/*
 * Checks how the item proto key is read from a text, from a file and through the environment
 * variable. The key in use is static state of CItemProtoSecrets, so the fixture puts the defaults
 * back around each test. A failed read must leave the previous key in force and must not show key
 * digits in the log.
 */
#include "tables/ItemProtoSecrets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
class ItemProtoSecretsTest : public testing::Test
{
protected:
    void SetUp() override { CItemProtoSecrets::ResetToDefaults(); }
    void TearDown() override
    {
        // Unset as well as reset, because the variable would otherwise go on naming a file that
        // the test has deleted.
        unsetenv(CItemProtoSecrets::kEnvironmentVariable);
        CItemProtoSecrets::ResetToDefaults();
    }
};

// Four bytes make one word, lowest byte first: the digits 00112233 become 0x33221100. Digits may
// be in either case, blanks and a carriage return are ignored, and the first of two settings with
// the same name wins.
TEST_F(ItemProtoSecretsTest, ParsesTheNamedKeyAsLittleEndianWords)
{
    const struct
    {
        const char* text;
        bool ok;
        // The line of the bad setting, counted from 1, or 0 if the lines are well formed but the
        // wanted key is absent. Compared for failing rows alone.
        int errorLine;
    } cases[] = {
        {"item_proto_key = 00112233445566778899AABBCCDDEEFF\n", true, 0},
        {"# comment\n\n  mob_proto_key=ffffffffffffffffffffffffffffffff \r\nitem_proto_key = "
         "00112233445566778899aabbccddeeff",
         true, 0},
        {"item_proto_key = 00112233445566778899aabbccddeeff\nitem_proto_key = ffffffffffffffffffffffffffffffff\n", true,
         0},
        {"mob_proto_key = ffffffffffffffffffffffffffffffff\n", false, 0},
        {"item_proto_key = 00112233445566778899aabbccddeeff00\n", false, 1},
        {"\nitem_proto_key = 00112233445566778899aabbccddeefg\n", false, 2},
        {"item_proto_key 00112233445566778899aabbccddeeff\n", false, 1},
        {"Item Key = 00112233445566778899aabbccddeeff\n", false, 1},
    };
    for (const auto& c : cases)
    {
        // Marker values: a failed parse must leave them untouched.
        CItemProtoSecrets::TKey key = {7, 7, 7, 7};
        int errorLine = -1;
        EXPECT_EQ(CItemProtoSecrets::ParseKeyText(c.text, "item_proto_key", key, &errorLine), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(key, (CItemProtoSecrets::TKey{0x33221100u, 0x77665544u, 0xBBAA9988u, 0xFFEEDDCCu})) << c.text;
        else
        {
            EXPECT_EQ(key, (CItemProtoSecrets::TKey{7, 7, 7, 7})) << c.text;
            EXPECT_EQ(errorLine, c.errorLine) << c.text;
        }
    }
}

TEST_F(ItemProtoSecretsTest, KeyFileFromTheEnvironmentIsReadOnFirstUseAndNeverLogged)
{
    const CItemProtoSecrets::TKey defaults = CItemProtoSecrets::GetKey();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("item_proto_key_test_" + std::to_string(::getpid()) + ".txt");

    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is loaded.
    std::ofstream(file) << "item_proto_key = 0f0e0d0c0b0a09080706050403020100\n";
    setenv(CItemProtoSecrets::kEnvironmentVariable, file.c_str(), 1);
    EXPECT_TRUE(CItemProtoSecrets::LoadFromEnvironment());
    EXPECT_EQ(CItemProtoSecrets::GetKey(),
              (CItemProtoSecrets::TKey{0x0C0D0E0Fu, 0x08090A0Bu, 0x04050607u, 0x00010203u}));

    // Just the last digit is invalid, so the digits before it would be recognisable in the log if
    // the line were echoed.
    std::ofstream(file) << "item_proto_key = 0f0e0d0c0b0a0908070605040302010z\n";
    CItemProtoSecrets::ResetToDefaults();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(CItemProtoSecrets::LoadFromFile(file.c_str()));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("line 1 is not a valid setting"), std::string::npos);
    EXPECT_EQ(log.find("0f0e0d0c"), std::string::npos);
    EXPECT_EQ(CItemProtoSecrets::GetKey(), defaults);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(CItemProtoSecrets::LoadFromFile((file.string() + ".missing").c_str()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read the key file"), std::string::npos);
    std::filesystem::remove(file);
}
} // namespace
