/*
 * Checks the sealing of user data into base64 text and its restoring, together with the key file
 * both depend on. The fixture points XDG_CONFIG_HOME at a fresh folder, so the key that
 * ProtectUserData makes on first use belongs to one test. The tests then disturb one side, either
 * the sealed text or the key file, and expect UnprotectUserData to give an empty optional rather
 * than wrong bytes.
 */
#include "platform/protect/UserDataProtection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>

namespace
{
namespace fs = std::filesystem;

// Code under test finds its folder through the environment, so SetUp must run before the first
// platform call and TearDown removes both the variable and the folder.
class UserDataProtectionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The random number keeps runs at the same time apart, and the test name shows which test
        // a leftover folder came from.
        m_root = fs::temp_directory_path() / ("user_protect_test_" + std::to_string(std::random_device{}()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_root);
        ::setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(m_root);
    }

    fs::path m_root;
};

TEST_F(UserDataProtectionTest, RoundTripsAnyBytesAsBase64Text)
{
    // The explicit length 8 (four letters, the NUL, three letters) keeps the part after the NUL,
    // which a plain literal would lose.
    const std::string values[] = {"", "password", std::string("with\0nul", 8), "\xfd\xdd code page 1254",
                                  std::string(5000, 'x')};
    for (const std::string& value : values)
    {
        const std::optional<std::string> sealed = platform::ProtectUserData(value);
        ASSERT_TRUE(sealed);
        // Searching for an empty string succeeds at position 0, so the empty value looks for byte
        // 1 instead, which base64 text cannot hold.
        EXPECT_EQ(sealed->find(value.empty() ? std::string("\x01") : value), std::string::npos);
        EXPECT_EQ(sealed->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        // An empty optional does not equal a string, so this also tells a restored "" from a
        // refusal.
        EXPECT_EQ(platform::UnprotectUserData(*sealed), value);
    }
    // A new nonce each time: the same value never gives the same text.
    EXPECT_NE(platform::ProtectUserData("same"), platform::ProtectUserData("same"));
}

TEST_F(UserDataProtectionTest, TheKeyFileIsMadeOnceAndKeptPrivate)
{
    ASSERT_TRUE(platform::ProtectUserData("x"));
    const std::string keyFile = platform::UserProtectionKeyFile();
    EXPECT_EQ(keyFile, (m_root / "sorel105" / "protect.key").string());
    struct stat info
    {
    };
    ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    // An unchanged write time after a second sealing shows that the existing key was reused; a
    // rewritten key would make earlier values unreadable.
    const auto before = fs::last_write_time(keyFile);
    const std::optional<std::string> sealed = platform::ProtectUserData("y");
    EXPECT_EQ(fs::last_write_time(keyFile), before);
    EXPECT_EQ(platform::UnprotectUserData(*sealed), "y");

    // A key file others could read is made private before use.
    fs::permissions(keyFile, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    EXPECT_EQ(platform::UnprotectUserData(*sealed), "y");
    ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(UserDataProtectionTest, TextsThatAreNotProtectedValuesAreRefused)
{
    const std::string sealed = *platform::ProtectUserData("secret");
    std::string flipped = sealed;
    // Swapping in a different letter of the base64 alphabet keeps the text decodable, so the
    // refusal must come from the changed content and not from a bad character.
    flipped[20] = flipped[20] == 'A' ? 'B' : 'A';
    // Cutting 4 characters removes a whole base64 group, so the length is still a multiple of four
    // and the loss has to be noticed after decoding.
    const std::string texts[] = {"",      "plain password", "cGxhaW4=",  "abcd", sealed.substr(0, sealed.size() - 4),
                                 flipped, sealed + "====",  " " + sealed};
    for (const std::string& text : texts)
        EXPECT_FALSE(platform::UnprotectUserData(text)) << text;
}

TEST_F(UserDataProtectionTest, AChangedProtectedValueKeepsItsFormAPlainOneHasNone)
{
    const std::string sealed = *platform::ProtectUserData("");
    std::string damaged = sealed;
    // '!' is outside the base64 alphabet, yet the text must still count as a protected value that
    // was damaged, not as plain text.
    damaged[7] = '!';
    struct Case
    {
        std::string text;
        bool form;
    };
    // The sealed empty value sets the length here: a run of 'A' one character shorter has no
    // protected form, although its characters are all base64 letters.
    const Case cases[] = {{sealed, true},        {damaged, true}, {std::string(sealed.size() - 1, 'A'), false},
                          {"a password", false}, {"", false},     {std::string(16, 'p'), false}};
    for (const Case& c : cases)
        EXPECT_EQ(platform::HasProtectedForm(c.text), c.form) << c.text;
    EXPECT_FALSE(platform::UnprotectUserData(damaged));
}

TEST_F(UserDataProtectionTest, AnotherUsersKeyCannotRestoreAValue)
{
    const std::string sealed = *platform::ProtectUserData("secret");
    // Removing the key file stands for another account: first there is no key, then the next
    // ProtectUserData makes a different one, and the old text is refused in both states.
    fs::remove(platform::UserProtectionKeyFile());
    // Reading never makes a key.
    EXPECT_FALSE(platform::UnprotectUserData(sealed));
    EXPECT_FALSE(fs::exists(platform::UserProtectionKeyFile()));
    ASSERT_TRUE(platform::ProtectUserData("new key"));
    EXPECT_FALSE(platform::UnprotectUserData(sealed));
}

TEST_F(UserDataProtectionTest, AKeyFileOfTheWrongSizeIsNotUsed)
{
    fs::create_directories(m_root / "sorel105");
    std::ofstream(platform::UserProtectionKeyFile(), std::ios::binary) << "short";
    // Mode 0600 is already what the key file should have, which leaves the size of 5 bytes instead
    // of 32 as the reason for the refusal.
    fs::permissions(platform::UserProtectionKeyFile(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(platform::ProtectUserData("x"));
    std::ifstream in(platform::UserProtectionKeyFile(), std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The bad key file is left as found, not replaced by a new key.
    EXPECT_EQ(content, "short");
}
} // namespace
