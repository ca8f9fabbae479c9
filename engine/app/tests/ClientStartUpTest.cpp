// The start-up steps that decide from outside input: the command line, the pack list and the
// script command line.
#include "base/tests/ScopedErrorLog.h"
#include "base/tests/TestFolder.h"

#include "app/ClientStartUp.h"
#include "app/PythonApplication.h"
#include "config/LocaleService.h"
#include "graphics/CommandLineToken.h"
#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
class MessageBoxRecorder
{
public:
    MessageBoxRecorder()
    {
        platform::SetMessageBoxHandler(
            [this](const std::string& text, const std::string&, HWND) { texts.push_back(text); });
    }
    ~MessageBoxRecorder() { platform::SetMessageBoxHandler({}); }
    std::vector<std::string> texts;
};

std::string ErrorLog()
{
    std::fflush(stderr);
    return TestFolder::Read("Temp/syserr.txt");
}
} // namespace

TEST(ClientStartUp, CommandLineOptions)
{
    TestFolder folder;
    MessageBoxRecorder boxes;
    struct Case
    {
        std::vector<std::string> words;
        EStartOption result;
    };
    const Case cases[] = {
        {{}, EStartOption::Continue},
        {{"--locale"}, EStartOption::Exit},
        {{"--localeX"}, EStartOption::Continue}, // a longer word is no option
        {{"/timestampXYZ"}, EStartOption::Exit}, // the prefix is enough
        {{"--force-set-locale", "de", "locale/de"}, EStartOption::Continue},
        {{"x", "--force-set-locale", "de", "locale/de"}, EStartOption::Continue},
        {{"--force-set-locale", "de"}, EStartOption::InvalidArguments},
        {{"--force-set-locale"}, EStartOption::InvalidArguments},
        {{"--force-set-locale", "de", "locale/de", "--locale"}, EStartOption::Exit},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HandleCommandLineOptions(c.words), c.result) << JoinCommandLine(c.words);
    EXPECT_STREQ(LocaleService_GetName(), "de");
    EXPECT_STREQ(LocaleService_GetPath(), "locale/de");
    EXPECT_EQ(TestFolder::Read("locale.txt"),
              "service[EUROPE] code_page[" + std::to_string(LocaleService_GetCodePage()) + "]");
    ASSERT_EQ(boxes.texts.size(), 1u) << "only /timestamp shows a box";
}

// The tests are built as a test build: the environment's seed is taken when it is a whole number.
TEST(ClientStartUp, TheRandomSeedComesFromTheClockUnlessATestNamesOne)
{
    constexpr std::time_t kNow = 1766180000;
    struct Case
    {
        const char* setting;
        int32_t seed;
    };
    const Case cases[] = {
        {nullptr, int32_t(kNow) - 1},
        {"", int32_t(kNow) - 1},
        {"12345", 12345},
        {"-7", -7},
        {"12a", int32_t(kNow) - 1},
        {"seed", int32_t(kNow) - 1},
        {" 5", int32_t(kNow) - 1},
        {"99999999999", int32_t(kNow) - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartRandomSeed(c.setting, kNow), c.seed) << (c.setting ? c.setting : "(unset)");
}

TEST(ClientStartUp, ScriptCommandLine)
{
    const std::string secret = EncodeCommandLineToken("account:password");
    struct Case
    {
        std::string line;
        std::string expected;
    };
    const Case cases[] = {
        {"-cs 127.0.0.1 " + secret, "-cs 127.0.0.1 account:password"},
        {"-ncs a b c", "-cs a b c"},
        {"-cs a b c", "-cs a b c"},
        {"-ncs a", "-ncs a"},
        {"", ""},
        {"plain words here", "plain words here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildScriptCommandLine(c.line), c.expected) << c.line;
}

TEST(ClientStartUp, JoinedCommandLineKeepsWordsWithBlanksWhole)
{
    EXPECT_EQ(JoinCommandLine({"-cs", "two words", "x"}), "-cs \"two words\" x");
}

class PackInitializeTest : public ::testing::Test
{
protected:
    // The sound library's reads go back to the disk.
    void TearDown() override { platform::sound::SetFileCallbacks({}); }

    void MakePack(const std::string& base, const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(base).parent_path());
        CLumoPack pack;
        ASSERT_TRUE(pack.Create(nullptr, base.c_str(), "*", false));
        ASSERT_TRUE(pack.Put(name.c_str(), bytes.data(), uint32_t(bytes.size()), 0));
    }

    TestFolder m_folder;
    ScopedErrorLog m_errorLog;
    MessageBoxRecorder m_boxes;
    CLumoPackManager m_packs;
};

TEST_F(PackInitializeTest, WithoutAPackFolderFilesComeFromDisk)
{
    EXPECT_TRUE(PackInitialize("pack"));
    EXPECT_EQ(m_packs.GetSearchMode(), CLumoPackManager::SEARCH_FILE_FIRST);
}

TEST_F(PackInitializeTest, AMissingListIsReportedAndStartUpGoesOn)
{
    std::filesystem::create_directories("pack");
    EXPECT_TRUE(PackInitialize("pack"));
    ASSERT_EQ(m_boxes.texts.size(), 1u);
    EXPECT_EQ(m_boxes.texts[0], "FATAL ERROR! File not exist: pack/Index");
    EXPECT_NE(ErrorLog().find("FATAL ERROR! File not exist: pack/Index"), std::string::npos);
}

TEST_F(PackInitializeTest, AListWithAWrongFirstLineStopsTheStart)
{
    TestFolder::Write("pack/Index", "PACKS\n*\nsample\n");
    EXPECT_FALSE(PackInitialize("pack"));
    EXPECT_NE(ErrorLog().find("Pack/Index has invalid syntax. First line must be 'PACK' or 'FILE'"), std::string::npos);
}

TEST_F(PackInitializeTest, PairsOfLinesMountPacksAndAnOddLastLineIsIgnored)
{
    MakePack("pack/sample", "sample/a.txt", "from the sample pack");
    MakePack("pack/root", "b.txt", "from the root pack");
    TestFolder::Write("pack/Index", "FILE\n*\nsample\nnever/\n");
    ASSERT_TRUE(PackInitialize("pack"));
    EXPECT_EQ(m_packs.GetSearchMode(), CLumoPackManager::SEARCH_PACK_FIRST);
    EXPECT_TRUE(m_packs.IsExistInPack("sample/a.txt"));
    EXPECT_TRUE(m_packs.IsExistInPack("b.txt"));
    EXPECT_NE(m_packs.FindPack("pack/sample"), nullptr);
    EXPECT_EQ(m_packs.FindPack("pack/never/"), nullptr);
    // The sound library reads through the packs too.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(platform::sound::ReadSoundFile("sample/a.txt", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "from the sample pack");
}

TEST_F(PackInitializeTest, AListOfOnlyTheFirstLineMountsOnlyTheRootPack)
{
    MakePack("pack/root", "b.txt", "from the root pack");
    TestFolder::Write("pack/Index", "PACK\n");
    ASSERT_TRUE(PackInitialize("pack"));
    EXPECT_TRUE(m_packs.IsExistInPack("b.txt"));
}

TEST(ClientStartUp, ScriptLibraryCheckPassesForTheShippedLibraryAndMissingFiles)
{
    TestFolder folder;
    EXPECT_TRUE(CheckPyLibFiles());
    std::filesystem::copy(CLIENT_SCRIPT_LIBRARY_DIR, "lib", std::filesystem::copy_options::recursive);
    EXPECT_TRUE(CheckPyLibFiles());
    std::filesystem::remove("lib/traceback.py");
    EXPECT_TRUE(CheckPyLibFiles());
}

TEST(ClientStartUp, ScriptLibraryCheckFailsForAChangedFile)
{
    TestFolder folder;
    const ScopedErrorLog errorLog;
    std::filesystem::copy(CLIENT_SCRIPT_LIBRARY_DIR, "lib", std::filesystem::copy_options::recursive);
    std::string text = TestFolder::Read("lib/linecache.py");
    ASSERT_FALSE(text.empty());
    text[0] = text[0] == '#' ? '"' : '#';
    TestFolder::Write("lib/linecache.py", text);
    EXPECT_FALSE(CheckPyLibFiles());
    EXPECT_NE(ErrorLog().find("wrong crc32"), std::string::npos) << ErrorLog();
}

TEST(DeviceResult, MapsEachResultToItsError)
{
    struct Case
    {
        uint32_t result;
        const char* error;
        const char* log;
        bool noShaders;
    };
    const Case cases[] = {
        {1, "", "", false},
        {32, "", "", false},
        {33, "", "", false},
        {1 | 256, "", "", true},
        {0, "UNKNOWN_ERROR", "CreateDevice: Unknown Error!", false},
        {2, "CREATE_NO_DIRECTX", "CreateDevice: DirectX 8.1 or greater required to run game", false},
        {4, "GetDevCaps failed", "CreateDevice: GetDevCaps failed", false},
        {8, "GetDevCaps2 failed", "CreateDevice: GetDevCaps2 failed", false},
        {16, "CREATE_DEVICE", "CreateDevice: GraphicDevice create failed", false},
        {64, "CREATE_NO_APPROPRIATE_DEVICE", "CreateDevice: Enum & Detect failed", false},
        {128, "CREATE_NO_APPROPRIATE_DEVICE", "CreateDevice: Enum & Detect failed", false},
        {1024, "CREATE_FORMAT", "CreateDevice: Change the screen format", false},
        {512, "UNKNOWN_ERROR", "CreateDevice: Unknown Error!", false},
    };
    for (const Case& c : cases)
    {
        std::string error, log;
        bool noShaders = false;
        CPythonApplication::DescribeDeviceResult(c.result, error, log, noShaders);
        EXPECT_EQ(error, c.error) << c.result;
        EXPECT_EQ(log, c.log) << c.result;
        EXPECT_EQ(noShaders, c.noShaders) << c.result;
    }
}
