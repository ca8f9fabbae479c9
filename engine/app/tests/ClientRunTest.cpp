// Runs the built client as a player would: on the sample data set, under the test's display
// (Xvfb with Mesa's software renderer in CI), and looks at its window and its error log.
#include "ClientRunSupport.h"
#include "ScopedEnvironmentVariable.h"

#include "app/ClientStartUp.h"
#include "graphics/CommandLineToken.h"
#include "platform/process/ChildProcess.h"
#include "platform/process/InstanceLock.h"
#include "platform/window/ScreenCapture.h"
#include "platform/window/ScreenInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

using namespace clientrun;

namespace
{
// The titled screen's board (the sample main script's BACKGROUND).
constexpr uint32_t kBoardColour = 0xFF1A2A3A;
// Far more steps (at 60 a second) than the test needs: the test closes the window once it has
// seen the screen, however slowly a loaded machine draws it.
constexpr int kFrames = 60 * 60 * 10;
} // namespace

TEST(ClientRun, ShowsItsWindowRunsFramesAndExits)
{
    if (!HasDisplay())
        GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
    TestFolder folder;
    std::filesystem::remove_all(folder.path() / "Temp"); // the client creates it
    const std::string title = UniqueTitle();
    WriteSampleData(folder, kFrames, title);

    // The launcher's command line carries the login scrambled; it reaches the scripts and no log.
    const std::string secret = "account:very secret";
    platform::ChildProcess client;
    ASSERT_TRUE(client.Start({CLIENT_PROGRAM, "-cs", "127.0.0.1", EncodeCommandLineToken(secret)},
                             folder.path().string(), ClientEnvironment(folder)));
    ASSERT_TRUE(WaitForWindow(client, title)) << client.Output();

    // The titled screen: its dark board fills most of the window and its lines of text stand
    // out from it in light colours. Frames come slowly in a sanitizer build on a busy machine:
    // the picture is taken again until the first one has been drawn, for as long as the client
    // runs (the test's own limit in ctest ends a client that never draws).
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    std::map<uint32_t, std::size_t> counts;
    std::pair<uint32_t, std::size_t> board{0, 0};
    while (board.first != kBoardColour && client.IsRunning())
    {
        std::this_thread::sleep_for(200ms);
        ASSERT_TRUE(platform::CaptureWindowWithTitle(title.c_str(), width, height, pixels)) << client.Output();
        counts.clear();
        for (const uint32_t pixel : pixels)
            ++counts[pixel];
        board = *std::max_element(counts.begin(), counts.end(),
                                  [](const auto& a, const auto& b) { return a.second < b.second; });
    }
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    ASSERT_EQ(board.first, kBoardColour);
    EXPECT_GT(board.second, pixels.size() * 3 / 4);
    const auto light = std::count_if(pixels.begin(), pixels.end(), [](uint32_t pixel) {
        return ((pixel >> 16) & 0xFF) > 0xB0 && ((pixel >> 8) & 0xFF) > 0xB0;
    });
    EXPECT_GT(light, 1000) << "the title and the lines of text are drawn";

    // The window manager's close button ends the run in order.
    ASSERT_TRUE(platform::CloseWindowWithTitle(title.c_str()));
    int exitCode = -1;
    ASSERT_TRUE(client.Wait(120000, exitCode)) << client.Output();
    EXPECT_EQ(exitCode, kExitSuccess) << client.Output();

    const std::string log = ErrorLog(folder);
    EXPECT_NE(log.find("sample: read 53 bytes from the pack: Sample pack of the client"), std::string::npos) << log;
    EXPECT_NE(log.find("sample: main loop ended after "), std::string::npos) << log;
    EXPECT_EQ(log.find("RunMain Error"), std::string::npos) << log;
    EXPECT_EQ(log.find(secret), std::string::npos) << log;
    EXPECT_EQ(client.Output().find(secret), std::string::npos);
    // The sample set holds every file the start-up registers, and the sound device (OpenAL's
    // null output here, as under the run command) opens without a word.
    EXPECT_EQ(log.find("Error"), std::string::npos) << log;
    EXPECT_EQ(log.find("ALSA"), std::string::npos) << log;
    EXPECT_FALSE(HasFaultReport(log + client.Output())) << log << client.Output();
    // Shutdown saved the settings.
    EXPECT_NE(TestFolder::Read(folder.path() / "Settings" / "varek2.cfg").find("WINDOWED"), std::string::npos);
}

TEST(ClientRun, FourthInstanceIsRefused)
{
    TestFolder folder;
    const std::string locks = LockFolder(folder);
    const ScopedEnvironmentVariable lockFolder("XDG_RUNTIME_DIR", locks);
    // Three running clients hold the three locks (this process stands in for them).
    for (int expected = 1; expected <= kMaxInstances; ++expected)
        ASSERT_EQ(platform::AcquireInstanceSlot(kInstanceLockFormat, kMaxInstances), expected);

    platform::ChildProcess client;
    // Without a display the box's text goes to the error stream.
    ASSERT_TRUE(client.Start({CLIENT_PROGRAM}, folder.path().string(), {"DISPLAY=", "XDG_RUNTIME_DIR=" + locks}));
    int exitCode = -1;
    ASSERT_TRUE(client.Wait(60000, exitCode)) << client.Output();
    EXPECT_EQ(exitCode, kExitSuccess);
    EXPECT_NE(client.Output().find(kTooManyInstancesText), std::string::npos) << client.Output();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Temp" / "syserr.txt"));
}

TEST(InstanceLock, TakesTheFirstFreeNumber)
{
    TestFolder folder;
    const std::string locks = LockFolder(folder);
    const ScopedEnvironmentVariable lockFolder("XDG_RUNTIME_DIR", locks);
    // Each lock taken stays held, so every later call gets the next number until none is left.
    ASSERT_EQ(platform::AcquireInstanceSlot("lock_test_%d", 3), 1);
    EXPECT_EQ(platform::AcquireInstanceSlot("lock_test_%d", 3), 2);
    EXPECT_EQ(platform::AcquireInstanceSlot("lock_test_%d", 3), 3);
    EXPECT_EQ(platform::AcquireInstanceSlot("lock_test_%d", 3), 0);
    EXPECT_TRUE(std::filesystem::exists(locks + "/lock_test_2.lock"));
}
