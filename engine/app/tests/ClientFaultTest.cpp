// Runs the built client as a player would and feeds it faults: unreadable and out-of-range
// settings, quit signals, a script error every frame, a display that goes away, a run folder
// it cannot write, broken pack lists, clients sharing a folder. Each run must end as the log
// and the exit status say, leave its settings whole and leave no crash or sanitizer report.
#include "ClientRunDisplay.h"
#include "ClientRunSupport.h"
#include "ScopedEnvironmentVariable.h"

#include "app/ClientStartUp.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <random>

using namespace clientrun;

namespace
{
constexpr int kManyFrames = 1000000; // runs until the test ends it

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A client on the sample data set in a fresh folder.
class ClientFault : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!HasDisplay())
            GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
        std::filesystem::remove_all(m_folder.path() / "Temp");
        m_title = UniqueTitle();
    }

    void TearDown() override
    {
        if (HasDisplay())
            ExpectOnlyBoxes(m_folder, m_expectedBoxes);
    }

    void WriteSample(int frames) { WriteSampleData(m_folder, frames, m_title); }

    bool Start(std::vector<std::string> extraEnvironment = {})
    {
        return m_client.Start({CLIENT_PROGRAM}, m_folder.path().string(),
                              ClientEnvironment(m_folder, extraEnvironment));
    }

    // Waits for the end of the run; -1 when it did not end within the time.
    int WaitForExit(int timeoutMs = 120000)
    {
        int exitCode = -1;
        return m_client.Wait(timeoutMs, exitCode) ? exitCode : -1;
    }

    std::string Settings() const { return TestFolder::Read(m_folder.path() / "Settings" / "varek2.cfg"); }

    // A run that failed shows one box, and it names the log.
    void ExpectOneBoxNamingTheLog()
    {
        const std::vector<std::string> boxes = RecordedBoxes(m_folder);
        ASSERT_EQ(boxes.size(), 1u) << TestFolder::Read(BoxRecord(m_folder));
        EXPECT_NE(boxes[0].find("The error log: " + (m_folder.path() / "Temp" / "syserr.txt").string()),
                  std::string::npos)
            << boxes[0];
    }

    // The sample data set with the game's own scripts (no stand-in main script), the named
    // files of its packs cut to half their bytes.
    void WriteGame(const std::vector<std::string>& damaged = {})
    {
        std::vector<std::string> command = {CLIENT_PYTHON,
                                            "-I",
                                            CLIENT_SAMPLEDATA_TOOL,
                                            "--packtool",
                                            CLIENT_PACKTOOL,
                                            "--out",
                                            m_folder.path().string(),
                                            "--library",
                                            CLIENT_SCRIPT_LIBRARY_DIR,
                                            "--title",
                                            m_title,
                                            "--screen",
                                            "800x600"};
        for (const std::string& name : damaged)
        {
            command.push_back("--damage");
            command.push_back(name);
        }
        RunTool(command);
    }

    void ExpectNoFaultReport(const std::string& log)
    {
        EXPECT_FALSE(HasFaultReport(log + m_client.Output())) << log << m_client.Output();
        EXPECT_FALSE(HasCrashDump(m_folder));
    }

    TestFolder m_folder;
    std::string m_title;
    platform::ChildProcess m_client;
    std::vector<std::string> m_expectedBoxes; // texts of the boxes the run may show
};

// --- Settings files that cannot be read ------------------------------------------------------

struct SUnreadableFile
{
    const char* name;
    const char* file;
    const char* logLine;
};

void PrintTo(const SUnreadableFile& value, std::ostream* out)
{
    *out << value.file;
}

class UnreadableSettingsFile : public ClientFault, public testing::WithParamInterface<SUnreadableFile>
{
};

TEST_P(UnreadableSettingsFile, IsLoggedAndTheDefaultsAreUsed)
{
    WriteSample(30);
    const std::filesystem::path file = m_folder.path() / GetParam().file;
    std::filesystem::remove(file);
    std::filesystem::create_directories(file); // a folder where the file should be

    ASSERT_TRUE(Start());
    EXPECT_EQ(WaitForExit(), kExitSuccess) << m_client.Output();
    const std::string log = ErrorLog(m_folder);
    EXPECT_NE(log.find(GetParam().logLine), std::string::npos) << log;
    EXPECT_NE(log.find("sample: main loop ended after 30 steps"), std::string::npos) << log;
    ExpectNoFaultReport(log);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSettingsFile,
    testing::Values(
        SUnreadableFile{"Settings", "Settings/varek2.cfg",
                        "CPythonSystem::LoadConfig: Settings/varek2.cfg is a folder; the default settings are used"},
        SUnreadableFile{"WorldTV", "Settings/worldtv.cfg", "SorelWorldTV: Settings/worldtv.cfg is a folder"}),
    [](const testing::TestParamInfo<SUnreadableFile>& info) { return std::string(info.param.name); });

TEST_F(ClientFault, ASettingsFileThatIsAFolderIsNotOverwrittenAndTheFailedSaveIsLogged)
{
    WriteSample(10);
    std::filesystem::remove(m_folder.path() / "Settings" / "varek2.cfg");
    std::filesystem::create_directories(m_folder.path() / "Settings" / "varek2.cfg" / "inside");
    ASSERT_TRUE(Start());
    EXPECT_EQ(WaitForExit(), kExitSuccess) << m_client.Output();
    EXPECT_NE(ErrorLog(m_folder).find("CPythonSystem::SaveConfig: Settings/varek2.cfg could not be read at start"),
              std::string::npos)
        << ErrorLog(m_folder);
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.path() / "Settings" / "varek2.cfg" / "inside"));
}

// --- Settings the engine cannot use ----------------------------------------------------------

// Values out of every range and text that is no settings file at all: read as the settings
// file's rules read them, saved back as read, applied as the defaults where the engine cannot
// use them. The sanitizer build runs these too.
struct SOddSettings
{
    const char* name;
    std::string text;
    std::vector<std::string> logLines;
    std::vector<std::string> savedLines;
};

void PrintTo(const SOddSettings& value, std::ostream* out)
{
    *out << value.name;
}

class OddSettings : public ClientFault, public testing::WithParamInterface<SOddSettings>
{
};

TEST_P(OddSettings, RunWithoutHarmAndAreSavedAsRead)
{
    WriteSample(20);
    TestFolder::Write(m_folder.path() / "Settings" / "varek2.cfg", GetParam().text);
    ASSERT_TRUE(Start());
    EXPECT_EQ(WaitForExit(), kExitSuccess) << m_client.Output();
    const std::string log = ErrorLog(m_folder);
    EXPECT_NE(log.find("sample: main loop ended after 20 steps"), std::string::npos) << log;
    for (const std::string& line : GetParam().logLines)
        EXPECT_EQ(Count(log, line), 1u) << line << "\n" << log;
    const std::string saved = Settings();
    for (const std::string& line : GetParam().savedLines)
        EXPECT_NE(saved.find(line), std::string::npos) << line << "\n" << saved;
    ExpectNoFaultReport(log);
}

std::string Garbage()
{
    std::mt19937 random(1234);
    std::string bytes(20000, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return "WINDOWED 1\nWIDTH 800\nHEIGHT 600\n" + bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Values, OddSettings,
    testing::Values(
        SOddSettings{"OutOfRange",
                     "WINDOWED 1\nWIDTH 800\nHEIGHT 600\nBPP 999\nVISIBILITY 99999\nSHADOW_LEVEL -5\nGAMMA -1\n"
                     "PERSPECTIVE_FIELD -1e40\n",
                     {"CPythonSystem: the setting BPP 999 cannot be applied; the default 32 is used"},
                     {"BPP\t\t\t\t\t\t999\n", "VISIBILITY\t\t\t\t\t99999\n", "SHADOW_LEVEL\t\t\t-5\n",
                      "GAMMA\t\t\t\t\t\t-1\n", "PERSPECTIVE_FIELD\t\t-inf\n"}},
        SOddSettings{"HugeNumbers",
                     "WINDOWED 1\nWIDTH 99999999999999999999\nHEIGHT -7\nFREQUENCY -1\nMUSIC_VOLUME 1e308\n"
                     "SHOP_RANGE_VIEW nan\nDAMAGE_SCALE inf\nSAVE_ID " +
                         std::string(300, 'x') + "\n",
                     {},
                     {"WINDOWED\t\t\t\t1\n"}},
        SOddSettings{"Garbage", Garbage(), {}, {"WINDOWED\t\t\t\t1\n"}}),
    [](const testing::TestParamInfo<SOddSettings>& info) { return std::string(info.param.name); });

// --- Quit signals ----------------------------------------------------------------------------

class QuitSignal : public ClientFault, public testing::WithParamInterface<int>
{
};

TEST_P(QuitSignal, EndsTheRunInOrder)
{
    WriteSample(kManyFrames);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitForWindow(m_client, m_title)) << m_client.Output();
    ASSERT_TRUE(m_client.SendSignal(GetParam()));
    EXPECT_EQ(WaitForExit(60000), kExitAfterSignal + GetParam()) << m_client.Output();
    const std::string log = ErrorLog(m_folder);
    // The main loop ended, the script went on to its end and the settings were saved.
    EXPECT_NE(log.find("sample: main loop ended after"), std::string::npos) << log;
    EXPECT_NE(Settings().find("AYAR_SURUM"), std::string::npos) << Settings();
    ExpectNoFaultReport(log);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, testing::Values(SIGTERM, SIGINT, SIGQUIT),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// A message box holds up the main loop but not a request to end: the box goes at once and the
// client ends in order, with the status of the signal.
TEST_P(QuitSignal, EndsTheRunInOrderWhileABoxIsOpen)
{
    WriteSample(1);
    const std::string caption = m_title + " box";
    WriteMainScript(m_folder, "import app\n"
                              "import dbg\n"
                              "app.Create('" +
                                  m_title +
                                  "', 800, 600, 1)\n"
                                  "dbg.LogBox('a box that waits for a click', '" +
                                  caption +
                                  "')\n"
                                  "dbg.TraceError('sample: the box is closed')\n"
                                  "app.Loop()\n"
                                  "dbg.TraceError('sample: main loop ended')\n");
    ASSERT_TRUE(Start({"CLIENT_MESSAGE_BOX_RECORD="}));
    ASSERT_TRUE(WaitForWindow(m_client, caption)) << m_client.Output();
    ASSERT_TRUE(m_client.SendSignal(GetParam()));
    EXPECT_EQ(WaitForExit(60000), kExitAfterSignal + GetParam()) << m_client.Output();
    EXPECT_FALSE(platform::IsWindowWithTitleShown(caption.c_str()));
    const std::string log = ErrorLog(m_folder);
    EXPECT_NE(log.find("sample: the box is closed"), std::string::npos) << log;
    EXPECT_NE(log.find("sample: main loop ended"), std::string::npos) << log;
    ExpectNoFaultReport(log);
}

// The box belongs to the client's own process: a client killed outright leaves no box (and
// nothing that writes into its log afterwards).
TEST_F(ClientFault, NoBoxOutlivesAKilledClient)
{
    WriteSample(1);
    const std::string caption = m_title + " box";
    WriteMainScript(m_folder, "import app\n"
                              "import dbg\n"
                              "app.Create('" +
                                  m_title +
                                  "', 800, 600, 1)\n"
                                  "dbg.LogBox('a box that waits for a click', '" +
                                  caption + "')\n");
    ASSERT_TRUE(Start({"CLIENT_MESSAGE_BOX_RECORD="}));
    ASSERT_TRUE(WaitForWindow(m_client, caption)) << m_client.Output();
    ASSERT_TRUE(m_client.SendSignal(SIGKILL));
    EXPECT_EQ(WaitForExit(60000), 128 + SIGKILL) << m_client.Output();
    // The display server takes a dead client's windows away when its connection closes.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (platform::IsWindowWithTitleShown(caption.c_str()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(platform::IsWindowWithTitleShown(caption.c_str()));
}

// A box fits the screen it is shown on: a long text is cut in the box and kept whole in the log.
TEST_F(ClientFault, ALongBoxFitsTheScreenAndTheLogKeepsTheWholeText)
{
    WriteSample(1);
    const std::string caption = m_title + " box";
    WriteMainScript(m_folder, "import app\n"
                              "import dbg\n"
                              "app.Create('" +
                                  m_title +
                                  "', 800, 600, 1)\n"
                                  "text = '\\n'.join('trace line %d' % i for i in range(400))\n"
                                  "dbg.LogBox(text, '" +
                                  caption + "')\n");
    ASSERT_TRUE(Start({"CLIENT_MESSAGE_BOX_RECORD="}));
    ASSERT_TRUE(WaitForWindow(m_client, caption)) << m_client.Output();
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(platform::GetWindowWithTitleArea(caption.c_str(), x, y, width, height));
    int screenWidth = 0;
    int screenHeight = 0;
    ASSERT_TRUE(platform::GetDisplaySize(screenWidth, screenHeight));
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + width, screenWidth);
    EXPECT_LE(y + height, screenHeight);
    ASSERT_TRUE(m_client.SendSignal(SIGTERM));
    EXPECT_EQ(WaitForExit(60000), kExitAfterSignal + SIGTERM) << m_client.Output();
    const std::string log = ErrorLog(m_folder);
    // The box names the log first.
    EXPECT_NE(log.find("[" + caption + "] The error log: " + (m_folder.path() / "Temp" / "syserr.txt").string() + "\n"),
              std::string::npos)
        << log;
    for (const int line : {0, 1, 200, 399})
        EXPECT_NE(log.find(":: trace line " + std::to_string(line) + "\n"), std::string::npos) << line << "\n" << log;
}

// A hook that raises every frame fills the log with one traceback and its count, and the run
// still ends on a quit signal.
TEST_F(ClientFault, AScriptErrorEveryFrameIsLoggedOnceWithItsCount)
{
    WriteSample(1);
    WriteMainScript(m_folder, "import app\n"
                              "import dbg\n"
                              "class Broken:\n"
                              "    def Update(self, x, y):\n"
                              "        raise ValueError('broken hook')\n"
                              "    def Render(self):\n"
                              "        pass\n"
                              "app.Create(" +
                                  std::string("'") + m_title +
                                  "', 800, 600, 1)\n"
                                  "handler = Broken()\n"
                                  "app.SetMouseHandler(handler)\n"
                                  "app.Loop()\n"
                                  "dbg.TraceError('sample: main loop ended')\n");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitForWindow(m_client, m_title)) << m_client.Output();
    // At 60 steps a second the hook fails more than a hundred times meanwhile.
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(m_client.SendSignal(SIGTERM));
    EXPECT_EQ(WaitForExit(60000), kExitAfterSignal + SIGTERM) << m_client.Output();
    const std::string log = ErrorLog(m_folder);
    EXPECT_EQ(Count(log, "ValueError: broken hook"), 1u) << log;
    EXPECT_NE(log.find("The script error above was repeated 10 more times so far"), std::string::npos) << log;
    EXPECT_NE(log.find("The script error above was repeated 100 more times so far"), std::string::npos) << log;
    EXPECT_NE(log.find("more times in all"), std::string::npos) << log;
    EXPECT_NE(log.find("sample: main loop ended"), std::string::npos) << log;
    EXPECT_LT(log.size(), 20000u);
    ExpectNoFaultReport(log);
}

// A window whose layout cannot be bound reports it through exception.Abort: the report and the
// engine's abort lines reach the log, the SystemExit stops the window's code but not the host,
// and the client ends in order, with the failure status and one box that names the log. The
// locale modules load the sample set's texts from the packs.
TEST_F(ClientFault, AnAbortedWindowEndsTheClientInOrder)
{
    WriteSample(1);
    WriteMainScript(m_folder, "import app\n"
                              "import dbg\n"
                              "import localeInfo\n"
                              "import uiScriptLocale\n"
                              "dbg.TraceError('sample: texts %s / %s / %s' % (localeInfo.PVP_MODE_NORMAL,\n"
                              "    uiScriptLocale.CUBE_INFO_TITLE, localeInfo.NO_SUCH_TEXT))\n"
                              "class Window:\n"
                              "    def Update(self, x, y):\n"
                              "        import exception\n"
                              "        try:\n"
                              "            {}['missing child']\n"
                              "        except KeyError:\n"
                              "            exception.Abort('Window.LoadWindow.BindObject')\n"
                              "        dbg.TraceError('sample: after the abort')\n"
                              "    def Render(self):\n"
                              "        pass\n"
                              "app.Create(" +
                                  std::string("'") + m_title +
                                  "', 800, 600, 1)\n"
                                  "handler = Window()\n"
                                  "app.SetMouseHandler(handler)\n"
                                  "app.Loop()\n"
                                  "dbg.TraceError('sample: main loop ended')\n");
    m_expectedBoxes = {"The client stopped on an error."};
    ASSERT_TRUE(Start());
    EXPECT_EQ(WaitForExit(), kExitStartUpFailed) << m_client.Output();
    ExpectOneBoxNamingTheLog();
    const std::string log = ErrorLog(m_folder);
    EXPECT_NE(log.find("sample: texts Peace / Recipe / NO_SUCH_TEXT"), std::string::npos) << log;
    EXPECT_NE(log.find("LocaleInfoWrapper AttributeError localeInfo.NO_SUCH_TEXT"), std::string::npos) << log;
    EXPECT_NE(log.find("Window.LoadWindow.BindObject - <class 'KeyError'>:'missing child'"), std::string::npos) << log;
    EXPECT_NE(log.find("Abort!!!!"), std::string::npos) << log;
    EXPECT_EQ(log.find("sample: after the abort"), std::string::npos) << log;
    EXPECT_NE(log.find("sample: main loop ended"), std::string::npos) << log;
    EXPECT_NE(Settings().find("AYAR_SURUM"), std::string::npos) << Settings();
    ExpectNoFaultReport(log);
}

// --- The display goes away -------------------------------------------------------------------

// A virtual display of the test's own, to be killed under the running client.
class OwnDisplay
{
public:
    static bool Installed() { return std::filesystem::exists("/usr/bin/Xvfb"); }

    // Waits for the server to name its display as long as it runs: its standard error shares the
    // pipe, and a display number already taken (another test's server) puts warnings first.
    bool Start()
    {
        if (!m_server.Start({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                            ""))
            return false;
        while (m_server.IsRunning())
        {
            m_name = clientrun::ClientRunDisplay::DisplayNumberLine(m_server.Output());
            if (!m_name.empty())
                return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    const std::string& Name() const { return m_name; }
    const std::string& Output() const { return m_server.Output(); }
    void Kill() { m_server.Kill(); }

private:
    platform::ChildProcess m_server;
    std::string m_name;
};

TEST_F(ClientFault, ALostDisplayEndsTheRunWithItsOwnStatus)
{
    if (!OwnDisplay::Installed())
        GTEST_SKIP() << "needs Xvfb";
    OwnDisplay display;
    ASSERT_TRUE(display.Start()) << display.Output();
    WriteSample(kManyFrames);
    ASSERT_TRUE(Start({"DISPLAY=" + display.Name()}));
    {
        // The test looks for the client's window on the display it runs the client on.
        const ScopedEnvironmentVariable onThatDisplay("DISPLAY", display.Name());
        ASSERT_TRUE(WaitForWindow(m_client, m_title)) << m_client.Output();
    }
    std::this_thread::sleep_for(300ms);
    display.Kill();
    EXPECT_EQ(WaitForExit(60000), kExitDisplayLost) << m_client.Output();
    const std::string log = ErrorLog(m_folder);
    EXPECT_NE(log.find("The connection to the display was lost: the client ends"), std::string::npos) << log;
    EXPECT_NE(Settings().find("AYAR_SURUM"), std::string::npos) << "the settings were saved";
    ExpectNoFaultReport(log);
}

// --- A run folder the client cannot write ----------------------------------------------------

// Root may write anywhere, so the folder is made unwritable by what stands in the way: a file
// named "Temp" where the log folder should be, a folder where the settings' temporary file goes.
TEST_F(ClientFault, WithoutAWritableFolderTheLogMovesToTheStateFolderAndSaysSo)
{
    WriteSample(10);
    TestFolder::Write(m_folder.path() / "Temp", "not a folder");
    std::filesystem::create_directories(m_folder.path() / "Settings" / "varek2.cfg.tmp");
    ASSERT_TRUE(Start());
    EXPECT_EQ(WaitForExit(), kExitSuccess) << m_client.Output();

    const std::filesystem::path log = StateFolder(m_folder) / "sorel105" / "syserr.txt";
    const std::string text = TestFolder::Read(log);
    const std::string notice = "Temp/syserr.txt cannot be written (Not a directory): the error log is " + log.string();
    EXPECT_NE(text.find(notice), std::string::npos) << text;
    EXPECT_NE(m_client.Output().find(notice), std::string::npos) << "said where the user looks first";
    EXPECT_NE(text.find("sample: main loop ended after 10 steps"), std::string::npos) << text;
    EXPECT_NE(text.find("CPythonSystem::SaveConfig: cannot write Settings/varek2.cfg: Is a directory"),
              std::string::npos)
        << text;
    ExpectNoFaultReport(text);
}

TEST_F(ClientFault, WithoutAnyLogFileTheLogStaysOnTheErrorStream)
{
    WriteSample(10);
    TestFolder::Write(m_folder.path() / "Temp", "not a folder");
    TestFolder::Write(m_folder.path() / "nostate", "not a folder");
    ASSERT_TRUE(Start({"XDG_STATE_HOME=" + (m_folder.path() / "nostate" / "state").string()}));
    EXPECT_EQ(WaitForExit(), kExitSuccess) << m_client.Output();
    EXPECT_NE(
        m_client.Output().find("Temp/syserr.txt cannot be written (Not a directory): the error log is the standard "
                               "error stream"),
        std::string::npos)
        << m_client.Output();
    EXPECT_NE(m_client.Output().find("sample: main loop ended after 10 steps"), std::string::npos) << m_client.Output();
}

// --- Clients sharing one folder --------------------------------------------------------------

TEST_F(ClientFault, ClientsSharingAFolderEachKeepALog)
{
    WriteSample(kManyFrames);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitForWindow(m_client, m_title)) << m_client.Output();
    platform::ChildProcess second;
    ASSERT_TRUE(second.Start({CLIENT_PROGRAM}, m_folder.path().string(), ClientEnvironment(m_folder)));
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (ErrorLog(m_folder, "syserr-2.txt").find("sample: read") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline && second.IsRunning())
        std::this_thread::sleep_for(100ms);

    ASSERT_TRUE(m_client.SendSignal(SIGTERM));
    ASSERT_TRUE(second.SendSignal(SIGTERM));
    int secondExit = -1;
    EXPECT_TRUE(second.Wait(60000, secondExit));
    EXPECT_EQ(secondExit, kExitAfterSignal + SIGTERM) << second.Output();
    EXPECT_EQ(WaitForExit(60000), kExitAfterSignal + SIGTERM) << m_client.Output();

    const std::string first = ErrorLog(m_folder);
    const std::string other = ErrorLog(m_folder, "syserr-2.txt");
    EXPECT_NE(first.find("sample: main loop ended"), std::string::npos) << first;
    EXPECT_NE(other.find("sample: main loop ended"), std::string::npos) << other;
    const std::string notice = "Temp/syserr.txt is taken by another client: the error log is " +
                               (m_folder.path() / "Temp" / "syserr-2.txt").string();
    EXPECT_NE(other.find(notice), std::string::npos) << other;
    EXPECT_NE(second.Output().find(notice), std::string::npos) << second.Output();
}

// --- Pack lists ------------------------------------------------------------------------------

// Without a display the start-up's boxes go to the log and nothing waits for a click.
struct SBrokenStart
{
    const char* name;
    std::string index; // the text of pack/Index; "<folder>" for a folder in its place
    std::vector<std::string> logLines;
};

void PrintTo(const SBrokenStart& value, std::ostream* out)
{
    *out << value.name;
}

class BrokenStart : public ClientFault, public testing::WithParamInterface<SBrokenStart>
{
};

TEST_P(BrokenStart, EndsWithAFailureStatusAndNamesTheLog)
{
    // The start-up's boxes: the list, the locale texts the scripts then cannot read and the
    // script traceback that follows.
    m_expectedBoxes = {"FATAL ERROR! File not exist", "Pack Initialization failed", "LoadLocaleError(", "Traceback:"};
    WriteSample(10);
    const std::filesystem::path index = m_folder.path() / "pack" / "Index";
    std::filesystem::remove(index);
    if (GetParam().index == "<folder>")
        std::filesystem::create_directories(index);
    else if (GetParam().index != "<missing>")
        TestFolder::Write(index, GetParam().index);

    ASSERT_TRUE(Start({"DISPLAY="}));
    EXPECT_EQ(WaitForExit(), kExitStartUpFailed) << m_client.Output();
    ExpectOneBoxNamingTheLog();
    const std::string log = ErrorLog(m_folder);
    for (std::string line : GetParam().logLines)
    {
        const std::size_t at = line.find("<log>");
        if (at != std::string::npos)
            line.replace(at, 5, (m_folder.path() / "Temp" / "syserr.txt").string());
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    ExpectNoFaultReport(log);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BrokenStart,
    testing::Values(SBrokenStart{"Missing", "<missing>", {"FATAL ERROR! File not exist: pack/Index"}},
                    SBrokenStart{"Folder",
                                 "<folder>",
                                 {"FATAL ERROR! File not exist: pack/Index", "PackInitialize: pack/Index is a folder"}},
                    SBrokenStart{"Empty",
                                 "",
                                 {"PackInitialize: pack/Index is empty",
                                  "Pack/Index has invalid syntax. First line must be 'PACK' or 'FILE'",
                                  "Pack Initialization failed. Check log.txt file.. (<log>)"}},
                    SBrokenStart{"WrongFirstLine",
                                 "PACKS\n*\nsample\n",
                                 {"Pack/Index has invalid syntax. First line must be 'PACK' or 'FILE'",
                                  "Pack Initialization failed. Check log.txt file.. (<log>)"}}),
    [](const testing::TestParamInfo<SBrokenStart>& info) { return std::string(info.param.name); });

// --- Damaged files of the game -----------------------------------------------------------------

// A file of the install that is damaged: whatever fails with it, the run ends with the failure
// status and one box that names the log, and the log says what failed.
struct SDamagedFile
{
    const char* name;
    std::vector<std::string> cut; // pack files cut to half their bytes
    const char* overwritten;      // a file of the folder replaced by bytes of no format, or nullptr
    const char* logLine;
};

void PrintTo(const SDamagedFile& value, std::ostream* out)
{
    *out << value.name;
}

class DamagedFile : public ClientFault, public testing::WithParamInterface<SDamagedFile>
{
};

TEST_P(DamagedFile, EndsWithTheFailureStatusAndOneBoxNamingTheLog)
{
    m_expectedBoxes = {"The error log: "};
    WriteGame(GetParam().cut);
    if (GetParam().overwritten)
        TestFolder::Write(m_folder.path() / GetParam().overwritten, std::string(64, '\x5A'));
    ASSERT_TRUE(Start());
    EXPECT_EQ(WaitForExit(), kExitStartUpFailed) << m_client.Output();
    ExpectOneBoxNamingTheLog();
    const std::string log = ErrorLog(m_folder);
    EXPECT_NE(log.find(GetParam().logLine), std::string::npos) << log;
    ExpectNoFaultReport(log);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile,
                         testing::Values(SDamagedFile{"LoginLayout",
                                                      {"locale/common/ui/LoginWindow.py"},
                                                      nullptr,
                                                      "LoginWindow.__LoadScript.LoadObject"}),
                         [](const testing::TestParamInfo<SDamagedFile>& info) { return std::string(info.param.name); });

// Without its locale file the client would take a locale the sample set does not hold: it takes
// the one the set holds, says so in the log and starts the game without a box.
TEST_F(ClientFault, WithoutItsLocaleFileTheClientTakesALocaleTheInstallHolds)
{
    WriteGame();
    std::filesystem::remove(m_folder.path() / "Settings" / "locale.cfg");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitForWindow(m_client, m_title)) << m_client.Output() << ErrorLog(m_folder);
    ASSERT_TRUE(m_client.SendSignal(SIGTERM));
    EXPECT_EQ(WaitForExit(), kExitAfterSignal + SIGTERM) << m_client.Output();
    const std::string log = ErrorLog(m_folder);
    EXPECT_NE(log.find("LocaleService: the install holds no texts of the locale quor; the locale en (code page 1252) "
                       "is used"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("LoadLocaleError"), std::string::npos) << log;
    ExpectNoFaultReport(log);
}

TEST_F(ClientFault, AListedPackThatIsMissingIsNamedAndTheRunGoesOn)
{
    WriteSample(10);
    TestFolder::Write(m_folder.path() / "pack" / "Index", "PACK\n*\nsample\n*\nmissing\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(WaitForExit(), kExitSuccess) << m_client.Output();
    const std::string log = ErrorLog(m_folder);
    EXPECT_NE(
        log.find("PackInitialize: the pack missing listed in pack/Index cannot be opened: pack/missing.eix does not "
                 "exist"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("sample: main loop ended after 10 steps"), std::string::npos) << log;
}

// --- Random damage in the packs --------------------------------------------------------------

// Bits flipped at random in the sample packs (index and data files, the root pack with the
// main script among them). Whatever the damage, a run ends by itself or on a quit signal,
// with an exit status of its own and without a crash or a sanitizer report.
class FlippedPackBits : public ClientFault, public testing::WithParamInterface<unsigned>
{
protected:
    void FlipBits(std::mt19937& random, int count)
    {
        const std::vector<std::filesystem::path> files = {"pack/sample.eix", "pack/sample.qel", "pack/root.eix",
                                                          "pack/root.qel"};
        for (int i = 0; i < count; ++i)
        {
            const std::filesystem::path file = m_folder.path() / files[random() % files.size()];
            std::string bytes = TestFolder::Read(file);
            if (bytes.empty())
                continue;
            bytes[random() % bytes.size()] ^= static_cast<char>(1u << (random() % 8));
            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        }
    }
};

TEST_P(FlippedPackBits, NeverCrashTheClient)
{
    std::mt19937 random(GetParam());
    for (const int flips : {1, 3})
    {
        SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", " + std::to_string(flips) + " flips");
        WriteSample(15);
        FlipBits(random, flips);
        ASSERT_TRUE(Start());
        int exitCode = WaitForExit(45000);
        if (exitCode == -1)
        {
            // The damage made the script run on (a changed frame count): a quit signal ends it.
            ASSERT_TRUE(m_client.SendSignal(SIGTERM));
            exitCode = WaitForExit(45000);
            EXPECT_EQ(exitCode, kExitAfterSignal + SIGTERM) << m_client.Output();
        }
        else
        {
            EXPECT_TRUE(exitCode == kExitSuccess || exitCode == kExitStartUpFailed) << exitCode << m_client.Output();
        }
        ExpectNoFaultReport(ErrorLog(m_folder));
        std::filesystem::remove_all(m_folder.path() / "Temp");
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FlippedPackBits, testing::Values(11u, 22u, 33u, 44u, 55u, 66u));
} // namespace
