// A new user's first run, as the run command sets it up: the local protocol peer serves the
// account and the game server, the client runs its own main script on the sample data set, and
// the player picks the server and the channel with the mouse, types an account, a password and
// a PIN, reaches the character selection, starts the character, goes through the loading window
// into the game and plays: moves, attacks, chats and opens the inventory and the character
// window. The test gives the input at the display (through its test extension), looks at the
// window, keeps a screenshot of every step in the run's folder and compares the loaded game
// screen with a kept picture; the peer's record file shows what the client asked for.
#include "ClientRunSupport.h"
#include "KeptPicture.h"

#include "platform/gfx/ImageFile.h"
#include "platform/process/ChildProcess.h"
#include "platform/window/ScreenCapture.h"
#include "platform/window/ScreenInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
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
// The selection's start button.
constexpr int kStartX = 169, kStartY = 481;
// The phase curtain, a black bar over every window, fades out after each change of phase and
// darkens every colour while it does: the colours of the sample pictures show only once it has
// lifted. The selection's bands along the top and the bottom of the screen (their line
// pattern), 42 rows high, and the minimap board (its frame drawn around it):
constexpr uint32_t kSelectionBand = 0xFF402818;
constexpr int kSelectionBandHeight = 42;
constexpr uint32_t kMinimapBoard = 0xFF203028;
// The selection shows the selected character's model in the middle of the screen, from above
// the top band down to the two turn buttons.
constexpr int kSelectionModelLeft = 430, kSelectionModelTop = 20, kSelectionModelRight = 640,
              kSelectionModelBottom = 505;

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
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    }

    // Pixels of the rectangle that differ from the same pixels of another capture.
    std::size_t Changed(const Screen& other, int left, int top, int right, int bottom) const
    {
        if (other.width != width || other.height != height)
            return std::size_t(width) * std::size_t(height);
        std::size_t count = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, height); ++y)
            for (int x = std::max(left, 0); x < std::min(right, width); ++x)
                count += pixels[At(x, y)] != other.pixels[At(x, y)];
        return count;
    }

    std::size_t At(int x, int y) const { return std::size_t(y) * std::size_t(width) + std::size_t(x); }

    bool Save(const std::filesystem::path& path) const
    {
        std::filesystem::create_directories(path.parent_path());
        return platform::SaveImageToFile(path.string().c_str(), platform::EImageFileFormat::Png, pixels.data(),
                                         uint32_t(width), uint32_t(height));
    }

    // Pixels of the rectangle that are not the given colour.
    std::size_t Differing(int left, int top, int right, int bottom, uint32_t colour) const
    {
        return Counted(left, top, right, bottom, [colour](uint32_t pixel) { return pixel != colour; });
    }

    // Pixels of the rectangle that are the given colour.
    std::size_t Showing(int left, int top, int right, int bottom, uint32_t colour) const
    {
        return Counted(left, top, right, bottom, [colour](uint32_t pixel) { return pixel == colour; });
    }

    std::size_t Counted(int left, int top, int right, int bottom, const std::function<bool(uint32_t)>& counts) const
    {
        std::size_t count = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, height); ++y)
            for (int x = std::max(left, 0); x < std::min(right, width); ++x)
                count += counts(pixels[At(x, y)]);
        return count;
    }
};

// Frames come slowly in a sanitizer build on a loaded machine: the window is looked at again
// until it shows what is waited for, for as long as the client runs (no step has a time limit
// of its own: a client that hangs is ended by the test's own limit in ctest).
bool WaitForScreen(platform::ChildProcess& client, const std::string& title, Screen& screen,
                   const std::function<bool(const Screen&)>& shows)
{
    while (client.IsRunning())
    {
        if (platform::CaptureWindowWithTitle(title.c_str(), screen.width, screen.height, screen.pixels) &&
            shows(screen))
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

// Waits until a record after the first `from` ones matches, for as long as the client runs.
bool WaitForRecord(platform::ChildProcess& client, const std::filesystem::path& file, std::size_t from,
                   const std::function<bool(const Record&)>& matches)
{
    while (client.IsRunning())
    {
        const std::vector<Record> records = PeerRecords(file);
        for (std::size_t i = from; i < records.size(); ++i)
            if (!records[i].empty() && matches(records[i]))
                return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

bool HasHeader(const Record& record, uint8_t header)
{
    return record[0] == header;
}

// A chat record (header, length, type, text and its terminator) carrying the text.
bool IsChat(const Record& record, const std::string& text)
{
    return record.size() > 4 && record[0] == 3 && std::string(record.begin() + 4, record.end()) == text + '\0';
}

struct Area
{
    int left, top, right, bottom;
};

// Compares the screen with the kept picture, channel by channel within a small tolerance (the
// rounding of blending and font smoothing between software renderer builds, not missing or
// moved figures), outside the areas ignored (texts that change from run to run, models in
// motion). In each of the models' areas, where the motion moves the figure by a few rows, the
// figure is drawn as large as in the kept picture: as many pixels of it differ from the field's
// black within a quarter (those of its edges the motion moves, not a missing figure). With
// CLIENT_UPDATE_PICTURES=1 it writes the picture instead. Empty when they match, else why not.
std::string CompareWithKeptPicture(const Screen& screen, const std::filesystem::path& kept,
                                   const std::vector<Area>& ignored, const std::vector<Area>& models)
{
    constexpr int kChannelTolerance = 12;
    if (keptpicture::Updating())
        return screen.Save(kept) ? "" : "cannot write " + kept.string();
    std::vector<uint32_t> expected;
    if (const std::string unread = keptpicture::Read(kept, uint32_t(screen.width), uint32_t(screen.height), expected);
        !unread.empty())
        return unread;
    std::size_t differing = 0;
    std::string first;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
        {
            if (std::any_of(ignored.begin(), ignored.end(),
                            [&](const Area& a) { return x >= a.left && x < a.right && y >= a.top && y < a.bottom; }))
                continue;
            const uint32_t a = screen.pixels[screen.At(x, y)];
            const uint32_t b = expected[screen.At(x, y)];
            for (const int shift : {0, 8, 16})
            {
                if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) <= kChannelTolerance)
                    continue;
                if (differing++ == 0)
                    first = " first at " + std::to_string(x) + "," + std::to_string(y);
                break;
            }
        }
    if (differing != 0)
        return std::to_string(differing) + " pixels differ" + first;
    const Screen picture{screen.width, screen.height, expected};
    const auto lit = [](uint32_t pixel) { return (pixel & 0x00FFFFFF) != 0; };
    for (const Area& model : models)
    {
        const std::size_t drawn = screen.Counted(model.left, model.top, model.right, model.bottom, lit);
        const std::size_t keptDrawn = picture.Counted(model.left, model.top, model.right, model.bottom, lit);
        if (keptDrawn == 0 || drawn * 4 < keptDrawn * 3 || drawn * 4 > keptDrawn * 5)
            return "the model at " + std::to_string(model.left) + "," + std::to_string(model.top) + " covers " +
                   std::to_string(drawn) + " pixels, " + std::to_string(keptDrawn) + " in the kept picture";
    }
    return "";
}

// Waits until the screen stands still: two captures a second apart alike outside the areas.
bool WaitForStillScreen(platform::ChildProcess& client, const std::string& title, Screen& screen,
                        const std::vector<Area>& ignored)
{
    Screen before;
    return WaitForScreen(client, title, screen, [&](const Screen& s) {
        if (before.pixels.size() != s.pixels.size())
        {
            before = s;
            return false;
        }
        std::size_t changed = s.Changed(before, 0, 0, s.width, s.height);
        for (const Area& area : ignored)
            changed -= s.Changed(before, area.left, area.top, area.right, area.bottom);
        before = s;
        if (changed == 0)
            return true;
        std::this_thread::sleep_for(1s);
        return false;
    });
}

// Presses the key and holds it until the client shows that it saw it, then lets it go: the
// client looks at its keyboard once a frame, and a press let go before its next look (a slow
// frame) is never seen.
bool PressKeyUntil(const std::string& title, const char* key, const std::function<bool()>& seen)
{
    if (!platform::HoldKeyInWindowWithTitle(title.c_str(), key, true))
        return false;
    const bool shown = seen();
    return platform::HoldKeyInWindowWithTitle(title.c_str(), key, false) && shown;
}

} // namespace

TEST(ClientLoginRun, ANewUserLogsInStartsACharacterAndPlays)
{
    if (!HasDisplay())
        GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
    TestFolder folder;
    std::filesystem::remove_all(folder.path() / "Temp");
    const std::string title = UniqueTitle();
    RunTool({CLIENT_PYTHON, "-I", CLIENT_SAMPLEDATA_TOOL, "--packtool", CLIENT_PACKTOOL, "--out",
             folder.path().string(), "--library", CLIENT_SCRIPT_LIBRARY_DIR, "--title", title, "--screen", "800x600"});

    // The local server listens on ports of its own choosing and says which.
    platform::ChildProcess peer;
    const std::filesystem::path records = folder.path() / "records.txt";
    // The screenshots of the steps go to CLIENT_RUN_SCREENSHOTS when it names a folder to keep them.
    const char* keep = std::getenv("CLIENT_RUN_SCREENSHOTS");
    const std::filesystem::path shots = keep && *keep ? std::filesystem::path(keep) : folder.path() / "screenshots";
    ASSERT_TRUE(peer.Start({CLIENT_PROTOCOLPEER, "--account", "0", "--game", "0", "--channel", "0", "--mark", "0",
                            "--records", records.string()},
                           folder.path().string()));
    unsigned accountPort = 0;
    unsigned gamePort = 0;
    ASSERT_TRUE(PeerPorts(peer, accountPort, gamePort)) << peer.Output();

    const std::string config = (folder.path() / "config").string();
    platform::ChildProcess client;
    ASSERT_TRUE(client.Start(
        {CLIENT_PROGRAM}, folder.path().string(),
        ClientEnvironment(folder, {"CLIENT_SERVER_HOST=127.0.0.1", "CLIENT_AUTH_PORT=" + std::to_string(accountPort),
                                   "CLIENT_GAME_PORT=" + std::to_string(gamePort), "XDG_CONFIG_HOME=" + config,
                                   "HOME=" + folder.path().string()})));
    ASSERT_TRUE(WaitForWindow(client, title)) << client.Output();

    // The login window: its background fills the screen and the server board stands in the
    // middle of it, the login board not yet shown.
    Screen screen;
    ASSERT_TRUE(WaitForScreen(client, title, screen,
                              [](const Screen& s) {
                                  return s.Dominant() == kLoginBackground &&
                                         s.Differing(240, 175, 560, 425, kLoginBackground) > 20000;
                              }))
        << client.Output() << ErrorLog(folder);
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

    // The selection window covers the screen, the login background gone, and the curtain has
    // lifted from it.
    ASSERT_TRUE(WaitForScreen(client, title, screen,
                              [](const Screen& s) {
                                  // The band beside the model, whose head may reach over it.
                                  const std::size_t band = std::size_t(kSelectionModelLeft) * kSelectionBandHeight;
                                  const std::size_t all = std::size_t(s.width) * std::size_t(s.height);
                                  return s.Differing(0, 0, s.width, s.height, kLoginBackground) > all * 9 / 10 &&
                                         s.Showing(0, 0, kSelectionModelLeft, kSelectionBandHeight, kSelectionBand) ==
                                             band;
                              }))
        << ErrorLog(folder) << peer.Output();
    EXPECT_NE(screen.Dominant(), kLoginBackground);
    EXPECT_TRUE(screen.Save(shots / "1-selection.png"));

    // The start button: the client connects anew, goes through the loading window and asks to
    // enter the game; the game window opens with its interface (the task bar along the bottom,
    // the minimap in the top right corner) over the field: the server places the Hero at the
    // global position (0, 0), outside the sample world's map, so the field is dark and shows only
    // the characters (the Hero, the Trader, the Shopkeeper east of the Hero, the monsters south).
    const Area selectionModel{kSelectionModelLeft, kSelectionModelTop, kSelectionModelRight, kSelectionModelBottom};
    ASSERT_TRUE(WaitForStillScreen(client, title, screen, {selectionModel}));
    ASSERT_TRUE(HoverAndClick(client, title, kStartX, kStartY)) << ErrorLog(folder);
    ASSERT_TRUE(WaitForRecord(client, records, 0, [](const Record& r) { return r == Record{10}; }))
        << ErrorLog(folder) << peer.Output();
    // What changes from run to run: the minimap's clock and the player's coordinates beneath it,
    // and the animated button beside the minimap, whose frames cycle.
    const std::vector<Area> changing = {{650, 150, 800, 195}, {600, 20, 650, 80}};
    // The models of the Hero (in the middle, where the camera looks) and of the Trader (on the
    // left) beneath their names, which stand still: the Hero turns to where it walks.
    const Area heroModel{366, 226, 434, 376};
    const Area traderModel{146, 226, 214, 376};
    // The monsters stand 500 units south of the Hero, along the bottom of the field by the task
    // bar, their names above them, and wander a step every few seconds.
    const Area monsters{0, 400, 800, 566};
    std::vector<Area> moving = changing;
    moving.push_back(heroModel);
    moving.push_back(traderModel);
    moving.push_back(monsters);
    // The interface is drawn and the phase curtain has lifted: the minimap board shows its own
    // colour, which the curtain darkens while it fades.
    ASSERT_TRUE(WaitForScreen(client, title, screen, [](const Screen& s) {
        return s.Differing(0, 560, s.width, s.height, 0xFF000000) > 20000 &&
               s.Showing(664, 0, s.width, 137, kMinimapBoard) > 10000;
    })) << ErrorLog(folder);
    ASSERT_TRUE(WaitForStillScreen(client, title, screen, moving)) << ErrorLog(folder);
    EXPECT_TRUE(screen.Save(shots / "2-game.png"));
    EXPECT_EQ(CompareWithKeptPicture(screen, std::filesystem::path(CLIENT_TEST_PICTURES_DIR) / "game_screen.png",
                                     moving, {heroModel, traderModel}),
              "");
    const Screen game = screen;

    // Moving: the arrow key walks the character; the client tells the server where it goes.
    std::size_t seen = PeerRecords(records).size();
    EXPECT_TRUE(PressKeyUntil(title, "Up", [&] {
        return WaitForRecord(client, records, seen, [](const Record& r) { return HasHeader(r, 7); });
    })) << ErrorLog(folder);
    ASSERT_TRUE(WaitForStillScreen(client, title, screen, moving));
    EXPECT_TRUE(screen.Save(shots / "3-moved.png"));

    // Attacking: the space bar swings at what stands before the character; the client tells the
    // server of the combo (a move record with the combo function, 3).
    constexpr uint8_t kFunctionCombo = 3;
    seen = PeerRecords(records).size();
    EXPECT_TRUE(PressKeyUntil(title, "space", [&] {
        return WaitForRecord(client, records, seen,
                             [](const Record& r) { return HasHeader(r, 7) && r[1] == kFunctionCombo; });
    })) << ErrorLog(folder);
    ASSERT_TRUE(WaitForStillScreen(client, title, screen, moving));
    EXPECT_TRUE(screen.Save(shots / "4-attacked.png"));

    // Chatting: Return opens the chat line, the words and Return send them, the server's echo
    // ("Hero : hello") appears in the chat window above the task bar, and Return on the empty
    // line closes it.
    seen = PeerRecords(records).size();
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Return"));
    for (const char* key : {"h", "e", "l", "l", "o"})
    {
        ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), key));
        std::this_thread::sleep_for(100ms);
    }
    // The typed line stands in the open chat line; the chat window's lines above it are what the
    // echo changes, so they are compared with this screen.
    Screen typed;
    ASSERT_TRUE(WaitForStillScreen(client, title, typed, moving));
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Return"));
    EXPECT_TRUE(WaitForRecord(client, records, seen, [](const Record& r) { return IsChat(r, "hello"); }))
        << ErrorLog(folder);
    EXPECT_TRUE(WaitForScreen(client, title, screen, [&](const Screen& s) {
        return s.Changed(typed, 90, 518, 400, 540) > 50;
    })) << "the echo is shown in the chat window";
    EXPECT_TRUE(screen.Save(shots / "5-chat.png"));
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Return"));

    // The inventory (I) opens on the right side of the screen, the character window (C) on the
    // left.
    ASSERT_TRUE(WaitForStillScreen(client, title, screen, moving));
    const Screen beforeWindows = screen;
    EXPECT_TRUE(PressKeyUntil(title, "i", [&] {
        return WaitForScreen(client, title, screen,
                             [&](const Screen& s) { return s.Changed(beforeWindows, 400, 0, s.width, 560) > 20000; });
    })) << "the inventory opens";
    EXPECT_TRUE(screen.Save(shots / "6-inventory.png"));
    const Screen withInventory = screen;
    EXPECT_TRUE(PressKeyUntil(title, "c", [&] {
        return WaitForScreen(client, title, screen,
                             [&](const Screen& s) { return s.Changed(withInventory, 0, 0, 400, 560) > 20000; });
    })) << "the character window opens";
    EXPECT_TRUE(screen.Save(shots / "7-character.png"));
    EXPECT_GT(screen.Changed(game, 0, 0, screen.width, 560), 40000u);

    ASSERT_TRUE(client.SendSignal(SIGTERM));
    int exitCode = -1;
    ASSERT_TRUE(client.Wait(120000, exitCode)) << client.Output();
    const std::string log = ErrorLog(folder);
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
    EXPECT_EQ(log.find("Traceback"), std::string::npos) << log;
    // The selection phase loads the locale data: the sample set's item list, item prototypes,
    // chest drops, mob prototypes and skill descriptions load without a complaint.
    for (const char* table : {"LoadItemList", "LoadItemProto", "LoadChestDropInfo", "LoadLocaleData"})
        EXPECT_EQ(log.find(table), std::string::npos) << table << "\n" << log;
    // The selection registers the playable races, their intro motions and the common effects:
    // the sample set holds every file they name.
    for (const char* missing : {"LoadScript(", "LoadMotionData(", "Failed to load race data"})
        EXPECT_EQ(log.find(missing), std::string::npos) << missing << "\n" << log;
    EXPECT_FALSE(HasFaultReport(log + client.Output())) << log << client.Output();
    ExpectOnlyBoxes(folder);
}
