// A new user's first run, as the run command sets it up: the local protocol peer serves the
// account and the game server, the client runs its own main script on the sample data set, and
// the player picks the server and the channel with the mouse, types an account, a password and
// a PIN and reaches the character selection. The test gives the input at the display (through
// its test extension) and looks at the window.
#include "ClientRunSupport.h"

#include "platform/process/ChildProcess.h"
#include "platform/window/ScreenCapture.h"
#include "platform/window/ScreenInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>

using namespace clientrun;

namespace
{
// The login window's background in the sample layout file, and the parts of the 800 x 600 screen
// the player clicks (the layout's own positions).
constexpr uint32_t kLoginBackground = 0xFF14202C;
constexpr int kServerRowX = 296, kServerRowY = 219;
constexpr int kChannelRowX = 448, kChannelRowY = 219;
constexpr int kServerSelectX = 360, kServerSelectY = 395;
// The account, password and PIN fields of the login board: left edge and tops.
constexpr int kFieldLeft = 380;
constexpr int kIdFieldTop = 134, kPasswordFieldTop = 162, kPinFieldTop = 190;

struct Screen
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t Dominant() const
    {
        std::map<uint32_t, std::size_t> counts;
        for (const uint32_t pixel : pixels)
            ++counts[pixel];
        if (counts.empty())
            return 0;
        return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                   return a.second < b.second;
               })->first;
    }

    // Pixels of the rectangle that are not the given colour.
    std::size_t Differing(int left, int top, int right, int bottom, uint32_t colour) const
    {
        std::size_t count = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, height); ++y)
            for (int x = std::max(left, 0); x < std::min(right, width); ++x)
                count += pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] != colour;
        return count;
    }
};

// Frames come slowly in a sanitizer build on a loaded machine: the window is looked at again
// until it shows what is waited for, within a generous limit.
bool WaitForScreen(platform::ChildProcess& client, const std::string& title, Screen& screen,
                   const std::function<bool(const Screen&)>& shows)
{
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (std::chrono::steady_clock::now() < deadline && client.IsRunning())
    {
        if (platform::CaptureWindowWithTitle(title.c_str(), screen.width, screen.height, screen.pixels) && shows(screen))
            return true;
        std::this_thread::sleep_for(200ms);
    }
    return false;
}

// Points at (x, y), waits until the window shows the pointer over it (lists and buttons draw
// their hover state, and a list picks the row it has drawn under the pointer), then clicks.
bool HoverAndClick(platform::ChildProcess& client, const std::string& title, int x, int y)
{
    Screen before;
    if (!platform::CaptureWindowWithTitle(title.c_str(), before.width, before.height, before.pixels))
        return false;
    if (!platform::MovePointerInWindowWithTitle(title.c_str(), x, y))
        return false;
    Screen after;
    const bool hovered = WaitForScreen(client, title, after, [&](const Screen& s) {
        if (s.pixels.size() != before.pixels.size())
            return false;
        std::size_t changed = 0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -20; dx <= 20; ++dx)
            {
                const std::size_t at = std::size_t(y + dy) * std::size_t(s.width) + std::size_t(x + dx);
                changed += s.pixels[at] != before.pixels[at];
            }
        return changed > 20;
    });
    return hovered && platform::ClickWindowWithTitle(title.c_str(), x, y);
}

// Types the text into the focused field, one key at a time, each once the window shows the
// one before (the field's text grows).
bool Type(platform::ChildProcess& client, const std::string& title, const std::string& text, int fieldTop)
{
    for (const char character : text)
    {
        Screen before;
        if (!platform::CaptureWindowWithTitle(title.c_str(), before.width, before.height, before.pixels))
            return false;
        if (!platform::PressKeyInWindowWithTitle(title.c_str(), std::string(1, character).c_str()))
            return false;
        Screen after;
        const bool shown = WaitForScreen(client, title, after, [&](const Screen& s) {
            if (s.pixels.size() != before.pixels.size())
                return false;
            for (int y = fieldTop; y < fieldTop + 18; ++y)
                for (int x = kFieldLeft; x < kFieldLeft + 90; ++x)
                    if (s.pixels[std::size_t(y) * std::size_t(s.width) + std::size_t(x)] !=
                        before.pixels[std::size_t(y) * std::size_t(before.width) + std::size_t(x)])
                        return true;
            return false;
        });
        if (!shown)
            return false;
    }
    return true;
}

bool PeerPorts(platform::ChildProcess& peer, unsigned& account, unsigned& game)
{
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // IsRunning also collects what the peer wrote so far.
    while (std::chrono::steady_clock::now() < deadline && peer.IsRunning())
    {
        const std::size_t line = peer.Output().find("protocolpeer: account ");
        if (line != std::string::npos &&
            std::sscanf(peer.Output().c_str() + line, "protocolpeer: account %u, game %u", &account, &game) == 2)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}
} // namespace

TEST(ClientLoginRun, ANewUserLogsInThroughTheLocalServerAndReachesTheSelection)
{
    if (!HasDisplay())
        GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
    TestFolder folder;
    std::filesystem::remove_all(folder.path() / "Temp");
    const std::string title = UniqueTitle();
    RunTool({CLIENT_PYTHON, "-I", CLIENT_SAMPLEDATA_TOOL, "--packtool", CLIENT_PACKTOOL, "--out", folder.path().string(),
             "--library", CLIENT_SCRIPT_LIBRARY_DIR, "--title", title});

    // The local server listens on ports of its own choosing and says which.
    platform::ChildProcess peer;
    ASSERT_TRUE(peer.Start({CLIENT_PROTOCOLPEER, "--account", "0", "--game", "0", "--channel", "0", "--mark", "0"},
                           folder.path().string()));
    unsigned accountPort = 0;
    unsigned gamePort = 0;
    ASSERT_TRUE(PeerPorts(peer, accountPort, gamePort)) << peer.Output();

    const std::string config = (folder.path() / "config").string();
    platform::ChildProcess client;
    ASSERT_TRUE(client.Start({CLIENT_PROGRAM}, folder.path().string(),
                             ClientEnvironment(folder, {"CLIENT_SERVER_HOST=127.0.0.1",
                                                        "CLIENT_AUTH_PORT=" + std::to_string(accountPort),
                                                        "CLIENT_GAME_PORT=" + std::to_string(gamePort),
                                                        "XDG_CONFIG_HOME=" + config, "HOME=" + folder.path().string()})));
    ASSERT_TRUE(WaitForWindow(client, title)) << client.Output();

    // The login window: its background fills the screen and the server board stands in the
    // middle of it, the login board not yet shown.
    Screen screen;
    ASSERT_TRUE(WaitForScreen(client, title, screen, [](const Screen& s) {
        return s.Dominant() == kLoginBackground && s.Differing(240, 175, 560, 425, kLoginBackground) > 20000;
    })) << client.Output() << ErrorLog(folder);
    EXPECT_EQ(screen.width, 800);
    EXPECT_EQ(screen.height, 600);
    EXPECT_LT(screen.Differing(270, 130, 530, 170, kLoginBackground), 100u) << "the login board waits";

    // Server, channel, confirm: the login board appears.
    ASSERT_TRUE(HoverAndClick(client, title, kServerRowX, kServerRowY)) << ErrorLog(folder);
    // The channel rows appear with the server's channels.
    ASSERT_TRUE(WaitForScreen(client, title, screen, [](const Screen& s) {
        return s.Differing(kChannelRowX - 30, kChannelRowY - 6, kChannelRowX + 30, kChannelRowY + 6, 0xFF000000) > 10;
    })) << ErrorLog(folder);
    ASSERT_TRUE(HoverAndClick(client, title, kChannelRowX, kChannelRowY)) << ErrorLog(folder);
    ASSERT_TRUE(HoverAndClick(client, title, kServerSelectX, kServerSelectY)) << ErrorLog(folder);
    ASSERT_TRUE(WaitForScreen(client, title, screen, [](const Screen& s) {
        return s.Differing(270, 130, 530, 170, kLoginBackground) > 5000 &&
               s.Differing(240, 300, 560, 330, kLoginBackground) < 20000;
    })) << ErrorLog(folder);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Data" / "channel.inf"));

    // The account field has the focus: the account, Tab, the password, Tab, the PIN and Return
    // log in, and the selection phase follows.
    ASSERT_TRUE(Type(client, title, "hero", kIdFieldTop)) << ErrorLog(folder);
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Tab"));
    ASSERT_TRUE(Type(client, title, "secret", kPasswordFieldTop)) << ErrorLog(folder);
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Tab"));
    ASSERT_TRUE(Type(client, title, "1234", kPinFieldTop)) << ErrorLog(folder);
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Return"));

    // The selection window covers the screen: the login background is gone.
    ASSERT_TRUE(WaitForScreen(client, title, screen, [](const Screen& s) {
        return s.Differing(0, 0, s.width, s.height, kLoginBackground) > std::size_t(s.width) * std::size_t(s.height) * 9 / 10;
    })) << ErrorLog(folder) << peer.Output();
    EXPECT_NE(screen.Dominant(), kLoginBackground);

    ASSERT_TRUE(client.SendSignal(SIGTERM));
    int exitCode = -1;
    ASSERT_TRUE(client.Wait(120000, exitCode)) << client.Output();
    const std::string log = ErrorLog(folder);
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
    EXPECT_EQ(log.find("Traceback"), std::string::npos) << log;
    // The selection phase loads the locale data: the sample set's item list, item prototypes and
    // chest drops load without a complaint.
    for (const char* table : {"LoadItemList", "LoadItemProto", "LoadChestDropInfo"})
        EXPECT_EQ(log.find(table), std::string::npos) << table << "\n" << log;
    // The selection registers the playable races, their intro motions and the common effects:
    // the sample set holds every file they name.
    for (const char* missing : {"LoadScript(", "LoadMotionData(", "Failed to load race data"})
        EXPECT_EQ(log.find(missing), std::string::npos) << missing << "\n" << log;
    EXPECT_FALSE(HasFaultReport(log + client.Output())) << log << client.Output();
}
