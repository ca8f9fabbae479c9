/*
 * Exercises a registry of keys, names and values kept in one text file under the user's
 * configuration folder. Some tests go through the read, write and delete functions alone, while
 * others use FileText and WriteFileText to see or plant the raw file. The planted texts show the
 * format: a header line, then K records for keys and V records with key, name and value, separated
 * by tabs and with backslash escapes. The path follows the environment, which SetUp must set
 * before a test touches the registry.
 */
#include "platform/registry/UserRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace
{
namespace fs = std::filesystem;

// Each test has its own configuration folder.
class UserRegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("user_registry_test_" + std::to_string(std::random_device{}()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_root);
        ::setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(m_root);
    }

    // Reads the raw file past the registry functions, in binary so that bytes come back unchanged;
    // a file that cannot be opened gives an empty string.
    static std::string FileText()
    {
        std::ifstream in(platform::UserRegistryFile(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Creates the folder first because no registry write may have made it yet, and replaces
    // whatever the file held.
    static void WriteFileText(const std::string& text)
    {
        fs::create_directories(fs::path(platform::UserRegistryFile()).parent_path());
        std::ofstream(platform::UserRegistryFile(), std::ios::binary) << text;
    }

    fs::path m_root;
};

TEST_F(UserRegistryTest, TheFileLivesInTheUsersConfigurationFolder)
{
    // An absolute XDG_CONFIG_HOME is used directly. A relative one is ignored, and the path falls
    // back to .config under HOME.
    EXPECT_EQ(platform::UserRegistryFile(), (m_root / "sorel105" / "registry").string());
    ::setenv("XDG_CONFIG_HOME", "relative/path", 1);
    ::setenv("HOME", m_root.c_str(), 1);
    EXPECT_EQ(platform::UserRegistryFile(), (m_root / ".config" / "sorel105" / "registry").string());
}

TEST_F(UserRegistryTest, ValuesAreWrittenReadAndDeleted)
{
    EXPECT_FALSE(platform::ReadUserRegistryValue("SOFTWARE\\Varek2", "slot03_id"));
    ASSERT_TRUE(platform::WriteUserRegistryValue("SOFTWARE\\Varek2", "slot03_id", "first"));
    ASSERT_TRUE(platform::WriteUserRegistryValue("SOFTWARE\\Varek2", "slot03_pwd", "second"));
    // Writing an existing name replaces its value, and the neighbouring slot03_pwd must survive
    // both this and the later delete.
    ASSERT_TRUE(platform::WriteUserRegistryValue("SOFTWARE\\Varek2", "slot03_id", "replaced"));
    EXPECT_EQ(platform::ReadUserRegistryValue("SOFTWARE\\Varek2", "slot03_id"), "replaced");
    // Names are compared without regard to case, as the registry does.
    EXPECT_EQ(platform::ReadUserRegistryValue("software\\VAREK2", "SLOT03_PWD"), "second");
    EXPECT_FALSE(platform::ReadUserRegistryValue("SOFTWARE\\Other", "slot03_id"));

    EXPECT_TRUE(platform::DeleteUserRegistryValue("SOFTWARE\\Varek2", "slot03_id"));
    EXPECT_FALSE(platform::ReadUserRegistryValue("SOFTWARE\\Varek2", "slot03_id"));
    EXPECT_EQ(platform::ReadUserRegistryValue("SOFTWARE\\Varek2", "slot03_pwd"), "second");
    // Deleting reports whether there was a value to remove, so the second delete of the same name
    // gives false.
    EXPECT_FALSE(platform::DeleteUserRegistryValue("SOFTWARE\\Varek2", "slot03_id"));
}

TEST_F(UserRegistryTest, DeletingFromAMissingKeyCreatesTheKey)
{
    // False means no value was removed, but the call still has an effect: it writes a K record.
    // The backslash in the key is doubled in the file, so SOFTWARE\Varek2 is stored with two.
    EXPECT_FALSE(platform::DeleteUserRegistryValue("SOFTWARE\\Varek2", "slot00_id"));
    EXPECT_NE(FileText().find("K\tSOFTWARE\\\\Varek2\n"), std::string::npos) << FileText();
}

TEST_F(UserRegistryTest, AnyTextSurvivesTheFile)
{
    // Tabs and line feeds separate fields and records in the file, so they must be escaped.
    // "back\slash\t" holds a real backslash followed by the letter t, which must not come back as
    // a tab.
    const std::string texts[] = {
        "", "tab\there", "line\nfeed\r", "back\\slash\\t", std::string("nul\0byte", 8), "\xff\xfe code page bytes"};
    for (const std::string& text : texts)
    {
        // Key and name carry separators too, and they stay the same for each text, so each write
        // also replaces the previous value.
        ASSERT_TRUE(platform::WriteUserRegistryValue("K\\with\ttab", "name\nwith line", text));
        EXPECT_EQ(platform::ReadUserRegistryValue("K\\with\ttab", "name\nwith line"), text);
    }
}

TEST_F(UserRegistryTest, TheFileAndItsFolderAreTheUsersAlone)
{
    ASSERT_TRUE(platform::WriteUserRegistryValue("SOFTWARE\\Varek2", "CameraDistanceIndex", "2"));
    struct stat file
    {
    }, folder{};
    ASSERT_EQ(::stat(platform::UserRegistryFile().c_str(), &file), 0);
    ASSERT_EQ(::stat((m_root / "sorel105").c_str(), &folder), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    // Nothing but the registry is left beside it (no temporary file of the atomic write).
    EXPECT_EQ(std::distance(fs::directory_iterator(m_root / "sorel105"), fs::directory_iterator()), 1);
}

TEST_F(UserRegistryTest, ADamagedFileIsNeverOverwritten)
{
    // In order: no header, an unknown record letter, a V record without its value field, an escape
    // that does not exist, and a backslash with nothing after it.
    const std::string damaged[] = {
        "not a registry\n",
        "SOREL105 USER REGISTRY 1\nX\tunknown record\n",
        "SOREL105 USER REGISTRY 1\nV\tkey\tname\n",
        "SOREL105 USER REGISTRY 1\nK\tbad escape \\q\n",
        "SOREL105 USER REGISTRY 1\nK\tdangling \\",
    };
    for (const std::string& text : damaged)
    {
        WriteFileText(text);
        EXPECT_FALSE(platform::ReadUserRegistryValue("key", "name")) << text;
        // One bad record blocks writing as a whole, since saving only the understood part would
        // lose the rest of the user's data.
        EXPECT_FALSE(platform::WriteUserRegistryValue("key", "name", "value")) << text;
        EXPECT_FALSE(platform::DeleteUserRegistryValue("key", "name")) << text;
        EXPECT_EQ(FileText(), text);
    }
}

TEST_F(UserRegistryTest, AFileWrittenByHandIsRead)
{
    // The V record stands without a K record for its key, and reading must accept that.
    WriteFileText("SOREL105 USER REGISTRY 1\nV\tSOFTWARE\\\\Varek2\tslot01_id\tby hand\n");
    EXPECT_EQ(platform::ReadUserRegistryValue("SOFTWARE\\Varek2", "slot01_id"), "by hand");
}

TEST_F(UserRegistryTest, WithoutAConfigurationFolderNothingIsStored)
{
    ::unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // The text is copied because the pointer from getenv may no longer be valid after unsetenv;
    // afterwards home serves only as a null test.
    const std::string savedHome = home ? home : "";
    ::unsetenv("HOME");
    // With neither variable set there is no path, shown as an empty string, and reads and writes
    // fail instead of using the working directory.
    EXPECT_EQ(platform::UserRegistryFile(), "");
    EXPECT_FALSE(platform::WriteUserRegistryValue("key", "name", "value"));
    EXPECT_FALSE(platform::ReadUserRegistryValue("key", "name"));
    if (home)
        ::setenv("HOME", savedHome.c_str(), 1);
}
} // namespace
