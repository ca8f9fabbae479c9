// Runs the built client as a player would: on the sample data set, under the test's display
// (Xvfb with Mesa's software renderer in CI), and looks at its window and its error log.
#include "base/tests/TestFolder.h"

#include "app/ClientStartUp.h"
#include "graphics/CommandLineToken.h"
#include "platform/process/ChildProcess.h"
#include "platform/process/InstanceLock.h"
#include "platform/window/ScreenCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

namespace
{
using namespace std::chrono_literals;

std::string UniqueTitle()
{
    std::random_device random;
    return "SOREL105 run test " + std::to_string(random());
}

void WriteSampleData(const TestFolder& folder, int frames, const std::string& title)
{
    platform::ChildProcess tool;
    ASSERT_TRUE(tool.Start({CLIENT_PYTHON, "-I", CLIENT_SAMPLEDATA_TOOL, "--packtool", CLIENT_PACKTOOL, "--out",
                            folder.path().string(), "--frames", std::to_string(frames), "--title", title},
                           ""));
    int exitCode = -1;
    ASSERT_TRUE(tool.Wait(60000, exitCode));
    ASSERT_EQ(exitCode, 0) << tool.Output();
}

// The lock folder of the instance limit, private to the test.
std::string LockFolder(const TestFolder& folder)
{
    const auto path = folder.path() / "locks";
    std::filesystem::create_directories(path);
    return path.string();
}

bool WaitForWindow(platform::ChildProcess& client, const std::string& title)
{
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (platform::IsWindowWithTitleShown(title.c_str()))
            return true;
        if (!client.IsRunning())
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}
} // namespace

TEST(ClientRun, ShowsItsWindowRunsFramesAndExits)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
    TestFolder folder;
    std::filesystem::remove_all(folder.path() / "Temp"); // the client creates it
    const std::string title = UniqueTitle();
    WriteSampleData(folder, 240, title);

    // The launcher's command line carries the login scrambled; it reaches the scripts and no log.
    const std::string secret = "account:very secret";
    platform::ChildProcess client;
    ASSERT_TRUE(client.Start({CLIENT_PROGRAM, "-cs", "127.0.0.1", EncodeCommandLineToken(secret)}, folder.path().string(),
                             {"XDG_RUNTIME_DIR=" + LockFolder(folder), "LIBGL_ALWAYS_SOFTWARE=1"}));
    ASSERT_TRUE(WaitForWindow(client, title)) << client.Output();

    // Let a few frames be drawn, then take the picture of the client area.
    std::this_thread::sleep_for(500ms);
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(platform::CaptureWindowWithTitle(title.c_str(), width, height, pixels));
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    // With no window tree yet, a drawn frame is the cleared back buffer: one colour throughout.
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), pixels.front()), std::ptrdiff_t(pixels.size()));

    int exitCode = -1;
    ASSERT_TRUE(client.Wait(120000, exitCode)) << client.Output();
    EXPECT_EQ(exitCode, 0) << client.Output();

    const std::string log = TestFolder::Read(folder.path() / "Temp" / "syserr.txt");
    EXPECT_NE(log.find("sample: read 53 bytes from the pack: Sample pack of the client"), std::string::npos) << log;
    EXPECT_NE(log.find("sample: main loop ended after 240 steps"), std::string::npos) << log;
    EXPECT_EQ(log.find("RunMain Error"), std::string::npos) << log;
    EXPECT_EQ(log.find(secret), std::string::npos) << log;
    EXPECT_EQ(client.Output().find(secret), std::string::npos);
    // Shutdown saved the settings.
    EXPECT_NE(TestFolder::Read(folder.path() / "Settings" / "varek2.cfg").find("WINDOWED"), std::string::npos);
}

TEST(ClientRun, FourthInstanceIsRefused)
{
    TestFolder folder;
    const std::string locks = LockFolder(folder);
    ASSERT_EQ(setenv("XDG_RUNTIME_DIR", locks.c_str(), 1), 0);
    // Three running clients hold the three locks (this process stands in for them).
    for (int expected = 1; expected <= kMaxInstances; ++expected)
        ASSERT_EQ(platform::AcquireInstanceSlot(kInstanceLockFormat, kMaxInstances), expected);

    platform::ChildProcess client;
    // Without a display the box's text goes to the error stream.
    ASSERT_TRUE(client.Start({CLIENT_PROGRAM}, folder.path().string(), {"DISPLAY=", "XDG_RUNTIME_DIR=" + locks}));
    int exitCode = -1;
    ASSERT_TRUE(client.Wait(60000, exitCode)) << client.Output();
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(client.Output().find(kTooManyInstancesText), std::string::npos) << client.Output();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Temp" / "syserr.txt"));
}

TEST(InstanceLock, TakesTheFirstFreeNumber)
{
    TestFolder folder;
    const std::string locks = LockFolder(folder);
    ASSERT_EQ(setenv("XDG_RUNTIME_DIR", locks.c_str(), 1), 0);
    // Each lock taken stays held, so every later call gets the next number until none is left.
    ASSERT_EQ(platform::AcquireInstanceSlot("lock_test_%d", 3), 1);
    EXPECT_EQ(platform::AcquireInstanceSlot("lock_test_%d", 3), 2);
    EXPECT_EQ(platform::AcquireInstanceSlot("lock_test_%d", 3), 3);
    EXPECT_EQ(platform::AcquireInstanceSlot("lock_test_%d", 3), 0);
    EXPECT_TRUE(std::filesystem::exists(locks + "/lock_test_2.lock"));
}
