// A new user's first run, as the run command sets it up: the local protocol peer serves the
// account and the game server on the sample world's map, the client runs its own main script on
// the sample data set, and the player picks the server and the channel with the mouse, types a
// new account, a password and a PIN, chooses an empire, creates a character in the empty
// selection, starts it, goes through the loading window into the game, opens the windows a
// player opens most one after another, hovers the bag's potions for their tooltip, selects a
// monster for the target board, opens the help and the dungeon window and plays: walks
// with the keys and a click on the ground, up to the wall that blocks the way north, attacks,
// chats and opens the inventory and the character window, for a minute of play; once on the
// sample settings' screen (1024 x 768) and once on the smallest the layouts are made for
// (800 x 600). The test gives the input at the display (through its test extension), looks at the
// window, keeps a screenshot of every step in the run's folder, compares the login, creation,
// selection, loading and game screens and each window with kept pictures of that screen size
// (GoldenPicture; scripts/update-pictures.sh makes them anew) and reads the error log at the end;
// the peer's record file shows what the client asked for.
#include "ClientRunDisplay.h"
#include "ClientRunSupport.h"
#include "ClientRunTimeline.h"
#include "GoldenPicture.h"

#include "platform/gfx/ImageFile.h"
#include "platform/process/ChildProcess.h"
#include "platform/window/ScreenCapture.h"
#include "platform/window/ScreenInput.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <source_location>
#include <sstream>
#include <string_view>
#include <thread>
#include <tuple>

using namespace clientrun;

namespace
{
// The colours the run waits for. The login window's background in the sample layout file.
constexpr uint32_t kLoginBackground = 0xFF14202C;
// The phase curtain, a black bar over every window, fades out after each change of phase and
// darkens every colour while it does: the colours of the sample pictures show only once it has
// lifted. The selection's bands along the top and the bottom of the screen (their line
// pattern), 42 rows high, and the minimap board (its frame drawn around it):
constexpr uint32_t kSelectionBand = 0xFF402818;
constexpr int kSelectionBandHeight = 42;
constexpr uint32_t kMinimapBoard = 0xFF203028;
constexpr int kBandBesideModels = 330;

// The places the run looks at and clicks on a screen of that size. The layouts place their
// windows from it: the login's boards centred (the login board a fixed distance above the bottom
// edge), the empire's, the selection's and the creation's boards at a share of the screen's size.
struct Places
{
    int width, height;

    int X(int x) const { return width * x / 800; }
    int Y(int y) const { return height * y / 600; }
    // The kept pictures of a screen are named after it and the screen's size.
    std::string Picture(const char* name) const { return fmt::format("{}-{}x{}", name, width, height); }

    // The login window's server board (320 x 250, in the middle) and login board (260 x 150),
    // and the parts of them the player clicks.
    int serverBoardX = (width - 320) / 2, serverBoardY = (height - 250) / 2;
    int loginBoardX = (width - 260) / 2, loginBoardY = height - 330 - 150;
    Area serverBoard{serverBoardX, serverBoardY, serverBoardX + 320, serverBoardY + 250};
    // The login board and the saved-account board below it come where the server board stood:
    // the lower part of the saved-account board lies below the server board, the server board's
    // left edge beside the login side's boards.
    Area savedAccounts{loginBoardX, serverBoardY + 260, loginBoardX + 260, height - 140};
    Area serverBoardEdge{serverBoardX, serverBoardY, serverBoardX + 18, serverBoardY + 250};
    // The login board's fields.
    Area loginFields{loginBoardX, loginBoardY + 10, loginBoardX + 260, loginBoardY + 100};
    int serverRowX = serverBoardX + 56, serverRowY = serverBoardY + 44;
    int channelRowX = serverBoardX + 208, channelRowY = serverRowY;
    int serverSelectX = serverBoardX + 120, serverSelectY = serverBoardY + 220;
    // The account, password and PIN fields of the login board: left edge and tops.
    int fieldLeft = loginBoardX + 110;
    int idFieldTop = loginBoardY + 14, passwordFieldTop = loginBoardY + 42, pinFieldTop = loginBoardY + 70;
    // The selection's board and its start button.
    int selectionBoardX = X(65), selectionBoardY = Y(220);
    int startX = selectionBoardX + 104, startY = selectionBoardY + 261;
    // The selection shows the selected character's model in the lower middle of the screen,
    // between the two turn buttons, the creation the model of the race shown: their wait motions
    // move them from frame to frame. The 3D scenes scale with the screen.
    Area selectionModel{X(430), Y(20), X(640), Y(505)};
    // The class name picture above the selection's board.
    Area selectionClassName{selectionBoardX - 29, selectionBoardY - 154, selectionBoardX + 139, selectionBoardY - 104};
    Area creationModel{X(320), 0, width, Y(558)};
    // The Hero's position as the client shows it below the minimap in the game screen's top right
    // corner (in whole hundreds of units; the clock above it changes every second), and a point of
    // the ground north-east of the Hero that a click walks it to.
    Area positionText{width - 120, 179, width - 10, 193};
    int groundClickX = width / 2 + 140, groundClickY = height / 2 + 40;
    // The task bar along the bottom of the game screen.
    int taskBarTop = height - 40;
    // The empire window's select button (its board's place and the button's in it, the button's
    // middle), the creation's name field (the board, the name row and the field in it).
    int empireSelectX = X(40) + 14 + 44, empireSelectY = Y(211) + 277 + 10;
    int nameFieldLeft = X(65) + 43 + 42, nameFieldTop = Y(215) + 217 + 5;
};
// The sample settings' own screen size, and the smallest the layouts are made for.
const Places kSampleScreen{1024, 768};
const Places kSmallScreen{800, 600};
// The creation's first race and shape, and so the selection's class name and model, come from
// the client's random numbers: the run seeds them (a test build's CLIENT_RANDOM_SEED), so that
// both screens come out the same every time.
constexpr const char* kRandomSeed = "CLIENT_RANDOM_SEED=20261219";
// The texts of names and labels, brighter than the ground and the boards.
bool Bright(uint32_t pixel)
{
    return ((pixel >> 16) & 0xFF) > 0xD0 || ((pixel >> 8) & 0xFF) > 0xD0;
}
// The field's middle monster, a wolf 500 units south of the Hero's start, and where its body
// stands on the game screen before the Hero walks (the local server keeps the monsters still), in
// the 800 x 600 grid the places scale from.
constexpr uint32_t kWolf = 2002;
constexpr int kWolfX = 309, kWolfY = 547;
// The kept pictures of the screens (scripts/update-pictures.sh makes them anew).
GoldenPicture Golden(const std::string& name)
{
    return GoldenPicture(CLIENT_TEST_PICTURES_DIR, name);
}

struct Screen : Picture
{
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

    // Pixels that differ from the same pixels of another capture, where the test counts.
    std::size_t CountedWhere(const Screen& other, const std::function<bool(int, int)>& counts) const
    {
        std::size_t count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                count += pixels[At(x, y)] != other.pixels[At(x, y)] && counts(x, y);
        return count;
    }

    std::size_t Changed(const Screen& other, const Area& area) const
    {
        return Changed(other, area.left, area.top, area.right, area.bottom);
    }

    std::size_t At(int x, int y) const { return std::size_t(y) * std::size_t(width) + std::size_t(x); }

    // A step's screenshot: the step ends with it.
    bool Save(const std::filesystem::path& path) const
    {
        ClientRunTimeline::Get().Step(path.stem().string());
        return Write(path);
    }

    bool Write(const std::filesystem::path& path) const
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

bool Capture(const std::string& title, Screen& screen)
{
    const auto started = ClientRunTimeline::Clock::now();
    const bool captured = platform::CaptureWindowWithTitle(title.c_str(), screen.width, screen.height, screen.pixels);
    const std::string_view bytes(reinterpret_cast<const char*>(screen.pixels.data()),
                                 screen.pixels.size() * sizeof(uint32_t));
    ClientRunTimeline::Get().Captured(ClientRunTimeline::Clock::now() - started,
                                      captured ? std::hash<std::string_view>{}(bytes) : 0);
    return captured;
}

void Pause(ClientRunTimeline::Clock::duration time)
{
    std::this_thread::sleep_for(time);
    ClientRunTimeline::Get().Paused(time);
}

// Whether a capture shows what is waited for; the time it takes to tell, captures and pauses
// within left out, is the wait's judging.
bool Judge(const std::function<bool()>& shows)
{
    ClientRunTimeline& timeline = ClientRunTimeline::Get();
    const auto started = ClientRunTimeline::Clock::now();
    const ClientRunTimeline::Clock::duration before = timeline.Spent();
    const bool shown = shows();
    timeline.Judged(ClientRunTimeline::Clock::now() - started - (timeline.Spent() - before));
    return shown;
}

// Frames come slowly in a sanitizer build on a loaded machine: the window is looked at again
// until it shows what is waited for, for as long as the client runs (no step has a time limit
// of its own: a client that hangs is ended by the test's own limit in ctest).
// The folder CLIENT_RUN_SCREENSHOTS names to keep the runs' screenshots in holds a folder for
// each run (the runs go on side by side); empty when no folder is named.
std::filesystem::path KeptScreenshots()
{
    const char* keep = std::getenv("CLIENT_RUN_SCREENSHOTS");
    if (!keep || !*keep)
        return {};
    return std::filesystem::path(keep) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

void KeepWaitingScreen(const Screen& screen)
{
    const std::filesystem::path keep = KeptScreenshots();
    if (!keep.empty())
        static_cast<void>(screen.Write(keep / "waiting.png"));
}

// While it waits, the screen it looks at is kept as "waiting.png" among the kept screenshots
// (CLIENT_RUN_SCREENSHOTS), to show what a run that hangs is waiting on.
bool WaitForScreen(platform::ChildProcess& client, const std::string& title, Screen& screen,
                   const std::function<bool(const Screen&)>& shows,
                   std::source_location where = std::source_location::current())
{
    const ClientRunTimeline::Wait wait(where);
    for (unsigned look = 1; client.IsRunning(); ++look)
    {
        if (Capture(title, screen) && Judge([&] { return shows(screen); }))
            return true;
        if (look % 25 == 0)
            KeepWaitingScreen(screen);
        Pause(200ms);
    }
    return false;
}

// Points at (x, y), waits until the window shows the pointer over it (lists and buttons draw
// their hover state, and a list picks the row it has drawn under the pointer), then clicks.
bool HoverAndClick(platform::ChildProcess& client, const std::string& title, int x, int y,
                   std::source_location where = std::source_location::current())
{
    const ClientRunTimeline::Wait wait(where);
    Screen before;
    if (!Capture(title, before))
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
bool Type(platform::ChildProcess& client, const std::string& title, const std::string& text, int fieldLeft,
          int fieldTop, std::source_location where = std::source_location::current())
{
    const ClientRunTimeline::Wait wait(where);
    for (const char character : text)
    {
        Screen before;
        if (!Capture(title, before))
            return false;
        if (!platform::PressKeyInWindowWithTitle(title.c_str(), std::string(1, character).c_str()))
            return false;
        Screen after;
        const bool shown = WaitForScreen(client, title, after, [&](const Screen& s) {
            if (s.pixels.size() != before.pixels.size())
                return false;
            for (int y = fieldTop; y < fieldTop + 18; ++y)
                for (int x = fieldLeft; x < fieldLeft + 90; ++x)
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
                   const std::function<bool(const Record&)>& matches,
                   std::source_location where = std::source_location::current())
{
    const ClientRunTimeline::Wait wait(where);
    while (client.IsRunning())
    {
        const std::vector<Record> records = PeerRecords(file);
        for (std::size_t i = from; i < records.size(); ++i)
            if (!records[i].empty() && matches(records[i]))
                return true;
        Pause(100ms);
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

// Waits until the screen stands still where it counts: three captures alike there (the later two
// differing from the first in at most `flicker` pixels), each of a later frame than the one
// before (the screen changed elsewhere: the world's moving parts, the clock) or a second or more
// after it (a screen on which nothing moves at all), and `apart` or more after it. The wait ends
// as soon as the client has drawn two frames that leave the place as it was, however fast or slow
// they come; a place whose pixels need not change with every frame while it is still moving (a
// position written in whole hundreds) asks for captures a second apart. (A frame can take longer
// than a second on a loaded machine: two captures of the same frame are a screen at rest only a
// second apart.)
bool WaitForStillWhere(platform::ChildProcess& client, const std::string& title, Screen& screen,
                       const std::function<bool(int, int)>& counts, std::size_t flicker = 0,
                       ClientRunTimeline::Clock::duration apart = {},
                       std::source_location where = std::source_location::current())
{
    const ClientRunTimeline::Wait wait(where);
    Screen first, last;
    ClientRunTimeline::Clock::time_point taken;
    int alike = 0;
    return WaitForScreen(client, title, screen, [&](const Screen& s) {
        const auto now = ClientRunTimeline::Clock::now();
        if (first.pixels.size() != s.pixels.size() || s.CountedWhere(first, counts) > flicker)
        {
            first = last = s;
            taken = now;
            alike = 0;
            return false;
        }
        // The same frame captured again, or one too soon: looked at again, until a later one comes.
        if ((s.pixels == last.pixels && now - taken < 1s) || now - taken < apart)
            return false;
        last = s;
        taken = now;
        return ++alike >= 2;
    });
}

// Waits until the screen stands still outside the areas.
bool WaitForStillScreen(platform::ChildProcess& client, const std::string& title, Screen& screen,
                        const std::vector<Area>& ignored, std::size_t flicker = 0,
                        std::source_location where = std::source_location::current())
{
    const ClientRunTimeline::Wait wait(where);
    return WaitForStillWhere(
        client, title, screen,
        [&](int x, int y) {
            return std::none_of(ignored.begin(), ignored.end(), [&](const Area& a) { return a.Contains(x, y); });
        },
        flicker);
}

// Waits until the window has drawn the given number of frames that differ from the one before.
bool WaitForChangingFrames(platform::ChildProcess& client, const std::string& title, int frames,
                           std::source_location where = std::source_location::current())
{
    const ClientRunTimeline::Wait wait(where);
    Screen before;
    Screen screen;
    int changed = 0;
    return WaitForScreen(client, title, screen, [&](const Screen& s) {
        if (!before.pixels.empty() && s.Changed(before, 0, 0, s.width, s.height) > 0)
            ++changed;
        before = s;
        return changed >= frames;
    });
}

// Waits until a window that grows from its middle as it opens stands at its full size: the client
// draws three frames in which nothing changes within the area (the inside of its full size). A
// click aimed at a button near its edge while it still grows finds the world behind it.
bool WaitForOpened(platform::ChildProcess& client, const std::string& title, const Area& area,
                   std::source_location where = std::source_location::current())
{
    const ClientRunTimeline::Wait wait(where);
    while (client.IsRunning())
    {
        Screen before, after;
        if (!Capture(title, before) || !WaitForChangingFrames(client, title, 3) || !Capture(title, after))
            return false;
        if (after.Changed(before, area) == 0)
            return true;
    }
    return false;
}

// A move record of the client's own character (header 7): what it does (its function) and the
// global position it does it at.
struct Move
{
    uint8_t function = 0;
    int32_t x = 0, y = 0;
};

int32_t Int32At(const Record& record, std::size_t at)
{
    return int32_t(uint32_t(record[at]) | uint32_t(record[at + 1]) << 8 | uint32_t(record[at + 2]) << 16 |
                   uint32_t(record[at + 3]) << 24);
}

// Waits for the first move record with the function among the records from `from` on; `at` is
// then its index.
bool WaitForMove(platform::ChildProcess& client, const std::filesystem::path& file, std::size_t from, uint8_t function,
                 Move& move, std::size_t& at, std::source_location where = std::source_location::current())
{
    const ClientRunTimeline::Wait wait(where);
    while (client.IsRunning())
    {
        const std::vector<Record> records = PeerRecords(file);
        for (std::size_t i = from; i < records.size(); ++i)
            if (records[i].size() >= 16 && records[i][0] == 7 && records[i][1] == function)
            {
                move = {function, Int32At(records[i], 4), Int32At(records[i], 8)};
                at = i;
                return true;
            }
        Pause(100ms);
    }
    return false;
}

std::string Where(const Move& move)
{
    return fmt::format("({}, {})", move.x, move.y);
}

// One walk of the Hero as the server hears of it: its start, the moves on the way and its end.
// With a key, the key is held from Start to End.
struct Walk
{
    static constexpr uint8_t kWait = 0, kMove = 1;
    static constexpr int32_t kTurnOnTheSpot = 10;

    platform::ChildProcess* client = nullptr;
    std::string title;
    std::filesystem::path records;
    std::string key;
    Move started, last, stopped;
    std::size_t at = 0;

    // Holds the key down until the client has started the walk.
    bool Start(platform::ChildProcess& process, const std::string& window, const std::filesystem::path& file,
               const std::string& name, std::source_location where = std::source_location::current())
    {
        const ClientRunTimeline::Wait wait(where);
        client = &process;
        title = window;
        records = file;
        key = name;
        const std::size_t seen = PeerRecords(records).size();
        if (!platform::HoldKeyInWindowWithTitle(title.c_str(), key.c_str(), true))
            return false;
        if (!WaitForMove(*client, records, seen, kMove, started, at))
        {
            static_cast<void>(Release());
            return false;
        }
        last = started;
        return true;
    }

    // Keeps walking until a move on the way satisfies the test.
    bool Until(const std::function<bool(const Move&)>& reached,
               std::source_location where = std::source_location::current())
    {
        const ClientRunTimeline::Wait wait(where);
        while (!reached(last))
        {
            if (!WaitForMove(*client, records, at + 1, kMove, last, at))
            {
                static_cast<void>(Release());
                return false;
            }
        }
        return true;
    }

    // Lets the key go; the walk's end follows.
    bool End(std::source_location where = std::source_location::current())
    {
        const ClientRunTimeline::Wait wait(where);
        return Release() && WaitForMove(*client, records, at + 1, kWait, stopped, at);
    }

    // A walk the client starts by itself (a click), from where the Hero stands to the first end
    // of a walk elsewhere (a turn on the spot, as the end of a walk before may bring, is no walk).
    bool Follow(platform::ChildProcess& process, const std::filesystem::path& file, std::size_t from,
                const Move& origin, std::source_location where = std::source_location::current())
    {
        const ClientRunTimeline::Wait wait(where);
        client = &process;
        records = file;
        key.clear();
        started = origin;
        for (std::size_t next = from;; next = at + 1)
        {
            if (!WaitForMove(*client, records, next, kWait, stopped, at))
                return false;
            if (std::abs(stopped.x - origin.x) + std::abs(stopped.y - origin.y) > kTurnOnTheSpot)
                return true;
        }
    }

    bool Release() const
    {
        return key.empty() || platform::HoldKeyInWindowWithTitle(title.c_str(), key.c_str(), false);
    }
    int32_t Distance(const Move& to) const { return int32_t(std::hypot(to.x - started.x, to.y - started.y)); }
    int32_t East() const { return stopped.x - started.x; }
    int32_t South() const { return stopped.y - started.y; }
    std::string Describe() const { return " from " + Where(started) + " to " + Where(stopped); }
};

// How much the brightness of the area's pixels varies: a figure fading in over the ground
// varies more with every frame until it stands fully drawn.
double Spread(const Screen& screen, const Area& area)
{
    double sum = 0, squares = 0;
    std::size_t count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
        {
            const uint32_t pixel = screen.pixels[screen.At(x, y)];
            const double value = ((pixel >> 16) & 0xFF) * 0.3 + ((pixel >> 8) & 0xFF) * 0.6 + (pixel & 0xFF) * 0.1;
            sum += value;
            squares += value * value;
            ++count;
        }
    const double mean = sum / double(count);
    return std::sqrt(std::max(0.0, squares / double(count) - mean * mean));
}

// Waits until the figure in the area is drawn as fully as a second before: three captures with
// a second and some frames of the client's between them, the same spread within a twentieth.
// (A busy machine can hold the client for a second or more: two captures of one frame in the
// middle of a fade-in are no figure drawn in full.)
bool WaitForSteadyFigure(platform::ChildProcess& client, const std::string& title, Screen& screen, const Area& area,
                         std::source_location where = std::source_location::current())
{
    const ClientRunTimeline::Wait wait(where);
    double before = -1;
    int alike = 0;
    return WaitForScreen(client, title, screen, [&](const Screen& s) {
        const double now = Spread(s, area);
        alike = before > 0 && std::abs(now - before) <= before / 20 ? alike + 1 : 0;
        before = now;
        if (alike >= 2)
            return true;
        Pause(1s);
        static_cast<void>(WaitForChangingFrames(client, title, 3));
        return false;
    });
}

// Presses the key and holds it until the client shows that it saw it, then lets it go: the
// client looks at its keyboard once a frame, and a press let go before its next look (a slow
// frame) is never seen.
bool PressKeyUntil(const std::string& title, const char* key, const std::function<bool()>& seen,
                   std::source_location where = std::source_location::current())
{
    const ClientRunTimeline::Wait wait(where);
    if (!platform::HoldKeyInWindowWithTitle(title.c_str(), key, true))
        return false;
    const bool shown = seen();
    return platform::HoldKeyInWindowWithTitle(title.c_str(), key, false) && shown;
}

// Waits for the next window: the screen differs from the last one's in a good part (a curtain
// over the change of phase darkens everything first), the curtain has lifted from it (the
// bands along the top and the bottom show their own colour) and it stands still.
bool WaitForNextWindow(platform::ChildProcess& client, const std::string& title, const Screen& last, Screen& screen,
                       const std::vector<Area>& moving, std::source_location where = std::source_location::current())
{
    const ClientRunTimeline::Wait wait(where);
    const std::size_t all = last.pixels.size();
    return WaitForScreen(client, title, screen,
                         [&](const Screen& s) {
                             // The band left of the models, whose heads may reach over it.
                             const std::size_t band = std::size_t(kBandBesideModels) * kSelectionBandHeight;
                             return s.Changed(last, 0, 0, s.width, s.height) > all / 20 &&
                                    s.Showing(0, 0, kBandBesideModels, kSelectionBandHeight, kSelectionBand) == band;
                         }) &&
           WaitForStillScreen(client, title, screen, moving);
}

// The areas with the windows cut out of them: what is left of each outside every window.
std::vector<Area> Around(const std::vector<Area>& areas, const std::vector<Area>& windows)
{
    std::vector<Area> left = areas;
    for (const Area& window : windows)
    {
        std::vector<Area> cut;
        for (const Area& a : left)
        {
            if (!a.Overlaps(window))
            {
                cut.push_back(a);
                continue;
            }
            const int top = std::max(a.top, window.top), bottom = std::min(a.bottom, window.bottom);
            if (a.top < window.top)
                cut.push_back({a.left, a.top, a.right, window.top});
            if (window.bottom < a.bottom)
                cut.push_back({a.left, window.bottom, a.right, a.bottom});
            if (a.left < window.left)
                cut.push_back({a.left, top, window.left, bottom});
            if (window.right < a.right)
                cut.push_back({window.right, top, a.right, bottom});
        }
        left = cut;
    }
    return left;
}

// The error log's lines without their time stamps ("MMDD HH:MM:SSmmm :: ").
std::vector<std::string> LogTexts(const std::string& log)
{
    std::vector<std::string> texts;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
    {
        const std::size_t stamp = line.find(" :: ");
        texts.push_back(stamp == std::string::npos ? line : line.substr(stamp + 4));
    }
    return texts;
}

// What no run through the sample world may log: a missing file, item, race or environment, and
// a line that comes again and again (every frame, every click).
std::vector<std::string> OffendingLogLines(const std::string& log)
{
    static const char* const kMissing[] = {
        "Failed to load", "failed to load", "cannot load", "Cannot open",
        "cannot open",    "not found",      "NOT_FOUND",   "No such file",
        "No file",        "FIND ERROR",     "no item",     "mc_pcurEnvironmentData is Null",
        "dwRaceIndex",    "race data",      "not exist",   "LoadScript("};
    constexpr std::size_t kRepeatsAllowed = 10;
    std::vector<std::string> offending;
    std::map<std::string, std::size_t> counts;
    for (const std::string& text : LogTexts(log))
    {
        ++counts[text];
        if (std::any_of(std::begin(kMissing), std::end(kMissing),
                        [&](const char* mark) { return text.find(mark) != std::string::npos; }))
            offending.push_back(text);
        // The log folds a line or block of lines repeated at once into one copy with its count.
        unsigned long repeats = 0;
        const bool counted =
            std::sscanf(text.c_str(), "The error line above was repeated %lu more times", &repeats) == 1 ||
            std::sscanf(text.c_str(), "The %*u error lines above were repeated %lu more times", &repeats) == 1;
        if (counted && repeats > kRepeatsAllowed)
            offending.push_back(text);
    }
    for (const auto& [text, count] : counts)
        if (count > kRepeatsAllowed && !text.empty())
            offending.push_back(std::to_string(count) + " times: " + text);
    return offending;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    return text;
}

// The bag's first page as the inventory window draws it: 5 x 9 cells of 32 pixels below the
// equipment, the window below the minimap at the right edge of a screen tall enough for both.
struct Bag
{
    static constexpr int kColumns = 5, kRows = 9, kCell = 32;
    int left, top;

    explicit Bag(const Places& p) : left(p.width - 176 + 8), top(std::max(p.height - 37 - 565, 0) + 246) {}

    Area Cell(int cell) const
    {
        const int x = left + kCell * (cell % kColumns), y = top + kCell * (cell / kColumns);
        return {x, y, x + kCell, y + kCell};
    }
    // The cells whose pixels differ between the two captures.
    std::vector<int> Changed(const Screen& a, const Screen& b) const
    {
        std::vector<int> cells;
        for (int cell = 0; cell < kColumns * kRows; ++cell)
            if (a.Changed(b, Cell(cell)) > 0)
                cells.push_back(cell);
        return cells;
    }
    // Whether two cells of the capture show the same item: their upper parts alike (a stack's
    // count is written across the bottom of its cell).
    bool SameIcon(const Screen& s, int a, int b) const
    {
        const Area one = Cell(a), other = Cell(b);
        for (int y = 0; y < kCell * 5 / 8; ++y)
            for (int x = 0; x < kCell; ++x)
                if (s.pixels[s.At(one.left + x, one.top + y)] != s.pixels[s.At(other.left + x, other.top + y)])
                    return false;
        return true;
    }
};

std::string CellList(const std::vector<int>& cells)
{
    std::string text;
    for (const int cell : cells)
        text += (text.empty() ? "" : ", ") + std::to_string(cell);
    return "cells [" + text + "]";
}

// A record the local server sent the client (its --sent file) that moves a character (header 3):
// what it does, who, to where, when (the server's milliseconds) and for how long.
struct SentMove
{
    uint8_t function = 0;
    uint32_t vid = 0;
    int32_t x = 0, y = 0;
    uint32_t duration = 0;
    std::size_t at = 0; // its index among the sent records
};

std::vector<SentMove> SentMoves(const std::vector<Record>& sent, uint32_t vid, std::size_t from)
{
    std::vector<SentMove> moves;
    for (std::size_t i = from; i < sent.size(); ++i)
        if (sent[i].size() >= 24 && sent[i][0] == 3 && uint32_t(Int32At(sent[i], 4)) == vid)
            moves.push_back(
                {sent[i][1], vid, Int32At(sent[i], 8), Int32At(sent[i], 12), uint32_t(Int32At(sent[i], 20)), i});
    return moves;
}

// The monsters' marks on the minimap: the clusters of their name colour's pixels in its round
// field, each with its centre in pixels.
struct Mark
{
    double x = 0, y = 0;
    std::size_t pixels = 0;
};

std::vector<Mark> MonsterMarks(const Screen& s, const Area& field)
{
    // The monsters' name colour (235, 22, 9) that tints the white mark; its edges, blended with
    // the mark's black rim, are darker.
    const auto monster = [&](int x, int y) {
        const uint32_t pixel = s.pixels[s.At(x, y)];
        const int r = int((pixel >> 16) & 0xFF), g = int((pixel >> 8) & 0xFF), b = int(pixel & 0xFF);
        return r >= 160 && g <= 60 && b <= 50;
    };
    std::vector<bool> seen(s.pixels.size(), false);
    std::vector<Mark> marks;
    for (int y = field.top; y < field.bottom; ++y)
        for (int x = field.left; x < field.right; ++x)
        {
            if (seen[s.At(x, y)] || !monster(x, y))
                continue;
            Mark mark;
            std::vector<std::pair<int, int>> open{{x, y}};
            seen[s.At(x, y)] = true;
            while (!open.empty())
            {
                const auto [px, py] = open.back();
                open.pop_back();
                mark.x += px;
                mark.y += py;
                ++mark.pixels;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        const int nx = px + dx, ny = py + dy;
                        if (field.Contains(nx, ny) && !seen[s.At(nx, ny)] && monster(nx, ny))
                        {
                            seen[s.At(nx, ny)] = true;
                            open.emplace_back(nx, ny);
                        }
                    }
            }
            mark.x /= double(mark.pixels);
            mark.y /= double(mark.pixels);
            marks.push_back(mark);
        }
    return marks;
}

// The run on a screen of that size (the sample settings hold it).
void PlayAsANewUser(const Places& p)
{
    ClientRunTimeline::Get().Begin(::testing::UnitTest::GetInstance()->current_test_info()->name());
    TestFolder folder;
    std::filesystem::remove_all(folder.path() / "Temp");
    ClientRunDisplay display;
    ASSERT_TRUE(display.Start(folder.path())) << display.Output();
    const std::string title = UniqueTitle();
    RunTool({CLIENT_PYTHON, "-I", CLIENT_SAMPLEDATA_TOOL, "--packtool", CLIENT_PACKTOOL, "--out",
             folder.path().string(), "--library", CLIENT_SCRIPT_LIBRARY_DIR, "--title", title, "--screen",
             fmt::format("{}x{}", p.width, p.height)});
    ClientRunTimeline::Get().Step("sample-data");

    // The local server, as the run command starts it: on the sample world's map, listening on
    // ports of its own choosing, which it names. It lets the client into the world only once the
    // test has looked at the loading window (the gate file).
    platform::ChildProcess peer;
    const std::filesystem::path records = folder.path() / "records.txt";
    const std::filesystem::path gate = folder.path() / "enter-world";
    // The screenshots of the steps go to CLIENT_RUN_SCREENSHOTS when it names a folder to keep them.
    const std::filesystem::path kept = KeptScreenshots();
    const std::filesystem::path shots = kept.empty() ? folder.path() / "screenshots" : kept;
    std::vector<std::string> peerCommand = {
        CLIENT_PROTOCOLPEER, "--account",    "0",          "--game", "0", "--channel", "0", "--mark", "0", "--records",
        records.string(),    "--hold-entry", gate.string()};
    for (const std::string& argument : SampleWorldPeerArguments())
        peerCommand.push_back(argument);
    // The field's monsters stay where they are added, so that the run can point at one.
    peerCommand.push_back("--still-monsters");
    ASSERT_TRUE(peer.Start(peerCommand, folder.path().string()));
    unsigned accountPort = 0;
    unsigned gamePort = 0;
    ASSERT_TRUE(PeerPorts(peer, accountPort, gamePort)) << peer.Output();

    const std::string config = (folder.path() / "config").string();
    platform::ChildProcess client;
    ASSERT_TRUE(client.Start(
        {CLIENT_PROGRAM}, folder.path().string(),
        ClientEnvironment(folder, {"CLIENT_SERVER_HOST=127.0.0.1", "CLIENT_AUTH_PORT=" + std::to_string(accountPort),
                                   "CLIENT_GAME_PORT=" + std::to_string(gamePort), "XDG_CONFIG_HOME=" + config,
                                   "HOME=" + folder.path().string(), kRandomSeed})));
    ASSERT_TRUE(WaitForWindow(client, title)) << client.Output();
    ClientRunTimeline::Get().Step("window");

    // The login window: its background fills the screen and the server board stands in the
    // middle of it, the login board not yet shown.
    Screen screen;
    ASSERT_TRUE(WaitForScreen(client, title, screen,
                              [&](const Screen& s) {
                                  return s.Dominant() == kLoginBackground &&
                                         s.Differing(p.serverBoard.left, p.serverBoard.top, p.serverBoard.right,
                                                     p.serverBoard.bottom, kLoginBackground) > 20000;
                              }))
        << client.Output() << ErrorLog(folder);
    ASSERT_EQ(screen.width, p.width);
    ASSERT_EQ(screen.height, p.height);
    EXPECT_LT(screen.Differing(p.savedAccounts.left, p.savedAccounts.top, p.savedAccounts.right, p.savedAccounts.bottom,
                               kLoginBackground),
              100u)
        << "the login side waits";

    // Server, channel, confirm: the login board appears.
    ASSERT_TRUE(HoverAndClick(client, title, p.serverRowX, p.serverRowY)) << ErrorLog(folder);
    // The channel rows appear with the server's channels.
    ASSERT_TRUE(WaitForScreen(client, title, screen, [&](const Screen& s) {
        return s.Differing(p.channelRowX - 30, p.channelRowY - 6, p.channelRowX + 30, p.channelRowY + 6, 0xFF000000) >
               10;
    })) << ErrorLog(folder);
    ASSERT_TRUE(HoverAndClick(client, title, p.channelRowX, p.channelRowY)) << ErrorLog(folder);
    ASSERT_TRUE(HoverAndClick(client, title, p.serverSelectX, p.serverSelectY)) << ErrorLog(folder);
    ASSERT_TRUE(WaitForScreen(client, title, screen, [&](const Screen& s) {
        return s.Differing(p.savedAccounts.left, p.savedAccounts.top, p.savedAccounts.right, p.savedAccounts.bottom,
                           kLoginBackground) > 5000 &&
               s.Differing(p.serverBoardEdge.left, p.serverBoardEdge.top, p.serverBoardEdge.right,
                           p.serverBoardEdge.bottom, kLoginBackground) < 200;
    })) << ErrorLog(folder);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Data" / "channel.inf"));
    // The account field's caret blinks.
    const Area caret{p.fieldLeft - 4, p.idFieldTop - 2, p.fieldLeft + 100, p.idFieldTop + 20};
    ASSERT_TRUE(WaitForStillScreen(client, title, screen, {caret}));
    EXPECT_TRUE(screen.Save(shots / "1-login.png"));
    EXPECT_EQ(Golden(p.Picture("login")).Check(screen, {{caret}, {}, {p.loginFields}}), "");

    // A new account: the account, Tab, the password, Tab, the PIN and Return log in; the server
    // knows no empire and no character of it, so the empire window follows.
    ASSERT_TRUE(Type(client, title, "walker", p.fieldLeft, p.idFieldTop)) << ErrorLog(folder);
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Tab"));
    ASSERT_TRUE(Type(client, title, "secret", p.fieldLeft, p.passwordFieldTop)) << ErrorLog(folder);
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Tab"));
    ASSERT_TRUE(Type(client, title, "1234", p.fieldLeft, p.pinFieldTop)) << ErrorLog(folder);
    const Screen login = screen;
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Return"));
    ASSERT_TRUE(WaitForNextWindow(client, title, login, screen, {})) << ErrorLog(folder) << peer.Output();
    EXPECT_TRUE(screen.Save(shots / "2-empire.png"));

    // The empire: the select button sends the choice (record 90) and the empty selection follows.
    const Screen empire = screen;
    ASSERT_TRUE(HoverAndClick(client, title, p.empireSelectX, p.empireSelectY)) << ErrorLog(folder);
    ASSERT_TRUE(WaitForRecord(client, records, 0, [](const Record& r) { return HasHeader(r, 90); }))
        << ErrorLog(folder) << peer.Output();
    ASSERT_TRUE(WaitForNextWindow(client, title, empire, screen, {})) << ErrorLog(folder);
    EXPECT_TRUE(screen.Save(shots / "3-empty-selection.png"));

    // The create button (where the start button stands once a slot is filled): with every slot
    // empty the empire is chosen again (record 90 once more), then the creation opens.
    const Screen emptySelection = screen;
    ASSERT_TRUE(HoverAndClick(client, title, p.startX, p.startY)) << ErrorLog(folder);
    ASSERT_TRUE(WaitForNextWindow(client, title, emptySelection, screen, {})) << ErrorLog(folder);
    const Screen reselection = screen;
    std::size_t seen = PeerRecords(records).size();
    ASSERT_TRUE(HoverAndClick(client, title, p.empireSelectX, p.empireSelectY)) << ErrorLog(folder);
    ASSERT_TRUE(WaitForRecord(client, records, seen, [](const Record& r) { return HasHeader(r, 90); }))
        << ErrorLog(folder) << peer.Output();
    ASSERT_TRUE(WaitForNextWindow(client, title, reselection, screen, {p.creationModel})) << ErrorLog(folder);
    EXPECT_TRUE(screen.Save(shots / "4-creation.png"));
    // The seeded random numbers open it on the same race and shape every time: its name,
    // description and starting points are compared, its model as a figure in motion.
    EXPECT_EQ(Golden(p.Picture("creation")).Check(screen, {{}, {p.creationModel}, {}}), "");

    // A name and Return create the character (record 4); the server makes it, and the selection
    // shows it in the first slot.
    ASSERT_TRUE(Type(client, title, "Walker", p.nameFieldLeft, p.nameFieldTop)) << ErrorLog(folder);
    const Screen creation = screen;
    seen = PeerRecords(records).size();
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Return"));
    ASSERT_TRUE(WaitForRecord(client, records, seen, [](const Record& r) { return HasHeader(r, 4); }))
        << ErrorLog(folder) << peer.Output();
    ASSERT_TRUE(WaitForNextWindow(client, title, creation, screen, {p.selectionModel})) << ErrorLog(folder);
    EXPECT_TRUE(screen.Save(shots / "5-selection.png"));
    EXPECT_EQ(Golden(p.Picture("selection")).Check(screen, {{}, {p.selectionModel}, {p.selectionClassName}}), "");
    // The character stands wholly below the top band: the rows just under it show the empty
    // selection there.
    const Area underTheBand{p.selectionModel.left, kSelectionBandHeight, p.selectionModel.right,
                            kSelectionBandHeight + 8};
    EXPECT_EQ(screen.Changed(emptySelection, underTheBand), 0u) << "the character's head reaches the top band";

    // The game's moving parts. What changes from run to run: the minimap's clock and the player's
    // coordinates beneath it, and the animated button beside the minimap, whose frames cycle.
    const std::vector<Area> changing = {{p.width - 150, 150, p.width, 195}, {p.width - 200, 20, p.width - 150, 80}};
    // The Hero and the Trader with their names above them, which their wait motions lift and
    // lower with their heads.
    const Area heroModel{p.X(340), p.Y(235), p.X(460), p.Y(392)};
    const Area traderModel{p.X(120), p.Y(245), p.X(225), p.Y(392)};
    const Area shopkeeper{p.X(560), p.Y(240), p.X(680), p.Y(400)};
    // The monsters stand 500 units south of the Hero, along the bottom of the field down to the
    // task bar (37 rows high), their names above them, and wander a step every few seconds.
    const Area monsters{0, p.Y(360), p.width, p.height - 37};
    // The Hero's shadow, which its wait motion moves too, falls beside it on the ground, east
    // or west as the camera has turned.
    const Area heroAndShadow{p.X(300), p.Y(230), p.X(520), p.Y(400)};
    std::vector<Area> moving = changing;
    for (const Area& area : {heroAndShadow, traderModel, shopkeeper, monsters})
        moving.push_back(area);

    // The start button: the client connects anew and goes through the loading window; once the
    // map is loaded the game window opens under the phase curtain and asks to enter the game
    // (record 10), which the server holds back until the test has looked at that screen: the map
    // and the interface without the world's characters. The curtain has lifted once the minimap's
    // board shows its own colour; the screen is looked at once it then stands still.
    seen = PeerRecords(records).size();
    ASSERT_TRUE(HoverAndClick(client, title, p.startX, p.startY)) << ErrorLog(folder);
    ASSERT_TRUE(WaitForRecord(client, records, seen, [](const Record& r) { return r == Record{10}; }))
        << ErrorLog(folder) << peer.Output();
    ASSERT_TRUE(WaitForScreen(client, title, screen, [&](const Screen& s) {
        return s.Showing(p.width - 150, 0, p.width, 150, kMinimapBoard) > 200;
    })) << ErrorLog(folder);
    ASSERT_TRUE(WaitForStillScreen(client, title, screen, moving)) << ErrorLog(folder);
    EXPECT_TRUE(screen.Save(shots / "6-loading.png"));
    EXPECT_EQ(Golden(p.Picture("loading")).Check(screen, {moving, {}, {}}), "");
    const auto entered = std::chrono::steady_clock::now();
    TestFolder::Write(gate, "\n");

    // The game: the interface (the task bar along the bottom, the minimap in the top right
    // corner) over the sample map's town square: the Hero in the middle, where the camera looks,
    // the Trader west of it, the Shopkeeper east, a house to the north-west and the wolves south.
    // The characters come with the world's records: their names stand above them (the Hero's, its
    // guild's and the Shopkeeper's).
    ASSERT_TRUE(WaitForScreen(client, title, screen, [&](const Screen& s) {
        return s.Differing(0, p.taskBarTop, s.width, s.height, 0xFF000000) > 20000 &&
               s.Counted(heroModel.left, heroModel.top, heroModel.right, p.Y(272), Bright) > 40 &&
               s.Counted(p.X(580), p.Y(245), p.X(665), p.Y(265), Bright) > 20;
    })) << ErrorLog(folder);
    // They fade in as they appear: the Hero is looked at once it is drawn as fully as a second
    // before.
    ASSERT_TRUE(WaitForSteadyFigure(client, title, screen, heroModel)) << ErrorLog(folder);
    ASSERT_TRUE(WaitForStillScreen(client, title, screen, moving)) << ErrorLog(folder);
    EXPECT_TRUE(screen.Save(shots / "7-game.png"));
    std::vector<Area> ignored = changing;
    ignored.push_back(traderModel);
    ignored.push_back(shopkeeper);
    ignored.push_back(monsters);
    const Area house{0, 0, p.X(310), p.Y(240)};
    EXPECT_EQ(Golden(p.Picture("game")).Check(screen, {ignored, {heroModel}, {house}}), "");

    // The windows a player opens most, one after another where the Hero stands, each kept as a
    // picture once it stands still: a key or a click opens it (its place shows it) and the same
    // key or click closes it again (its place shows what it showed before). Each window is
    // compared whole (the world's moving parts are left out only around it), the Hero as a figure
    // where no window covers it. The pointer rests where it entered the game (on the ground)
    // between the clicks, so that no button shows its tooltip.
    // Monsters wandering in the field move their marks on the minimap by a few pixels; a closed
    // window leaves at most as many behind (its place is drawn anew).
    constexpr std::size_t kMinimapMarks = 400, kWindowGone = 400;
    struct Shown
    {
        std::vector<Area> windows;
        // What changes on its own within them (the chat line's tip, which turns every few
        // seconds, and its caret).
        std::vector<Area> changing;
        // What shows a see-through window, behind which the world's moving parts pass (the chat's
        // board and line stand over the field's monsters): such a window is told by its mark, and
        // its pixels are not compared.
        std::function<bool(const Screen&)> mark;
    };
    const auto outsideMoving = [&](int x, int y) {
        return std::none_of(moving.begin(), moving.end(), [&](const Area& a) { return a.Contains(x, y); });
    };
    const auto pixelsOf = [](const std::vector<Area>& areas) {
        std::size_t pixels = 0;
        for (const Area& a : areas)
            pixels += std::size_t(a.right - a.left) * std::size_t(a.bottom - a.top);
        return pixels;
    };
    const auto changedIn = [](const Screen& s, const Screen& before, const std::vector<Area>& areas) {
        std::size_t changed = 0;
        for (const Area& a : areas)
            changed += s.Changed(before, a);
        return changed;
    };
    // What the window's place shows where nothing moves behind it.
    const auto inStillPlace = [&](const std::vector<Area>& areas) {
        return [&](int x, int y) {
            return outsideMoving(x, y) &&
                   std::any_of(areas.begin(), areas.end(), [&](const Area& a) { return a.Contains(x, y); });
        };
    };
    // The screen as it stands is kept as the window's picture and compared with the kept one.
    const auto compareKept = [&](const char* name, const Shown& shown) {
        EXPECT_TRUE(screen.Save(shots / (p.Picture(name) + ".png")));
        std::vector<Area> around = Around(ignored, shown.windows);
        around.insert(around.end(), shown.changing.begin(), shown.changing.end());
        const bool heroCovered = std::any_of(shown.windows.begin(), shown.windows.end(),
                                             [&](const Area& w) { return w.Overlaps(heroModel); });
        std::vector<Area> figures;
        if (heroCovered)
            around.push_back(heroModel);
        else
            figures.push_back(heroModel);
        const std::vector<Area> features = shown.mark ? std::vector<Area>{} : shown.windows;
        EXPECT_EQ(Golden(p.Picture(name)).Check(screen, {around, figures, features}), "");
    };
    const auto keepWindow = [&](const char* name, const std::function<bool()>& open, const Shown& shown) {
        std::vector<Area> still = moving;
        still.insert(still.end(), shown.changing.begin(), shown.changing.end());
        Screen before;
        ASSERT_TRUE(WaitForStillScreen(client, title, before, still, kMinimapMarks)) << name << ErrorLog(folder);
        ASSERT_TRUE(open()) << name << ErrorLog(folder);
        ASSERT_TRUE(WaitForScreen(client, title, screen,
                                  [&](const Screen& s) {
                                      return changedIn(s, before, shown.windows) > pixelsOf(shown.windows) / 2 &&
                                             (!shown.mark || shown.mark(s));
                                  }))
            << name << " opens" << ErrorLog(folder);
        ASSERT_TRUE(platform::MovePointerInWindowWithTitle(title.c_str(), p.startX, p.startY));
        ASSERT_TRUE(WaitForStillScreen(client, title, screen, still, kMinimapMarks)) << name << ErrorLog(folder);
        compareKept(name, shown);
    };
    // A tooltip shows only while the pointer rests on what it tells of: the pointer stays there
    // until the picture is taken.
    const auto keepHovered = [&](const char* name, int x, int y, const Shown& shown) {
        std::vector<Area> still = moving;
        still.insert(still.end(), shown.changing.begin(), shown.changing.end());
        Screen before;
        ASSERT_TRUE(WaitForStillScreen(client, title, before, still, kMinimapMarks)) << name << ErrorLog(folder);
        ASSERT_TRUE(platform::MovePointerInWindowWithTitle(title.c_str(), x, y)) << name;
        ASSERT_TRUE(WaitForScreen(
            client, title, screen,
            [&](const Screen& s) { return changedIn(s, before, shown.windows) > pixelsOf(shown.windows) / 2; }))
            << name << " shows" << ErrorLog(folder);
        ASSERT_TRUE(WaitForStillScreen(client, title, screen, still, kMinimapMarks)) << name << ErrorLog(folder);
        compareKept(name, shown);
    };
    // Closed, the window's place shows what it showed before, but for what moves behind it.
    const auto closeWindow = [&](const char* name, const std::function<bool()>& close, const Screen& before,
                                 const Shown& shown) {
        ASSERT_TRUE(close()) << name << ErrorLog(folder);
        ASSERT_TRUE(platform::MovePointerInWindowWithTitle(title.c_str(), p.startX, p.startY));
        Screen closed;
        ASSERT_TRUE(WaitForScreen(client, title, closed,
                                  [&](const Screen& s) {
                                      return s.CountedWhere(before, inStillPlace(shown.windows)) <= kWindowGone &&
                                             (!shown.mark || !shown.mark(s));
                                  }))
            << name << " closes" << ErrorLog(folder);
    };
    const auto pressing = [&](const char* key) {
        return [&, key] { return PressKeyUntil(title, key, [&] { return WaitForChangingFrames(client, title, 2); }); };
    };
    const auto toggled = [&](const char* name, const std::function<bool()>& toggle, const Shown& shown) {
        Screen before;
        ASSERT_TRUE(WaitForStillScreen(client, title, before, moving, kMinimapMarks)) << name << ErrorLog(folder);
        keepWindow(name, toggle, shown);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        closeWindow(name, toggle, before, shown);
    };
    // Where the layouts place the windows on this screen: the inventory with its side buttons
    // left of it, below the minimap or, on a screen too short for that, left of it; the character
    // window (each of its pages) at the left, the messenger at the right, the chat above the task
    // bar's middle (its board over the line, whose tip turns), the system menu in the middle, the
    // game options above the task bar, the shop dialog left of the inventory.
    constexpr int kMinimapWidth = 136, kMinimapHeight = 137, kSideButtons = 38;
    const int inventoryTop = std::max(p.height - 37 - 565, 0);
    const int inventoryRight = inventoryTop >= kMinimapHeight ? p.width : p.width - kMinimapWidth;
    const Area inventory{inventoryRight - 176 - kSideButtons, inventoryTop, inventoryRight, inventoryTop + 565};
    const Area character{24, p.height / 2 - 199, 277, p.height / 2 - 199 + 378};
    const Area messenger{p.width - 200, p.height - 450, p.width - 30, p.height - 450 + 310};
    const Area chat{(p.width - 600) / 2, p.height - 180, (p.width + 600) / 2, p.height - 37};
    const Area chatTip{chat.left + 50, p.height - 62, chat.right - 100, p.height - 37};
    const int menuX = (p.width - 200) / 2, menuY = (p.height - 287) / 2;
    const Area systemMenu{menuX, menuY, menuX + 200, menuY + 287};
    const Area gameOptions{(p.width - 579) / 2, 0, (p.width - 579) / 2 + 579, p.height - 40};
    const int shopX = p.width - 400 - (inventoryRight == p.width ? 0 : kMinimapWidth);
    const Area shop{shopX, 10, shopX + 184, 338};
    for (const auto& [name, key, window] :
         {std::tuple{"inventory", "i", inventory}, std::tuple{"character", "c", character},
          std::tuple{"skills", "v", character}, std::tuple{"quest", "n", character}})
    {
        toggled(name, pressing(key), {{window}, {}, {}});
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    // Return and Esc go to the focused edit line as well, so they are pressed once, not held
    // (a held Return would reach the opened chat line and close it again).
    const auto pressedOnce = [&](const char* key) {
        return [&, key] { return platform::PressKeyInWindowWithTitle(title.c_str(), key); };
    };
    // The tip's own orange, which no name over the monsters passing behind has.
    const auto tipShown = [&](const Screen& s) {
        return s.Counted(chatTip.left, chatTip.top, chatTip.right, chatTip.bottom, [](uint32_t pixel) {
            return std::abs(int((pixel >> 16) & 0xFF) - 0xD8) <= 16 &&
                   std::abs(int((pixel >> 8) & 0xFF) - 0xA3) <= 16 && (pixel & 0xFF) <= 0x50;
        }) > 30;
    };
    toggled("chat", pressedOnce("Return"), {{chat}, {chat}, tipShown});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    toggled("messenger", [&] { return HoverAndClick(client, title, p.width - 76 + 16, p.height - 18); },
            {{messenger}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The system menu's game-option button closes the menu and opens the game options, which Esc
    // closes.
    Screen beforeMenu;
    ASSERT_TRUE(WaitForStillScreen(client, title, beforeMenu, moving, kMinimapMarks)) << ErrorLog(folder);
    keepWindow("system-menu", [&] { return HoverAndClick(client, title, p.width - 26, p.height - 18); },
               {{systemMenu}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    keepWindow("game-options", [&] { return HoverAndClick(client, title, menuX + 100, menuY + 87 + 10); },
               {{gameOptions}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    closeWindow("game-options", pressedOnce("Escape"), beforeMenu, {{gameOptions, systemMenu}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // A click on the Shopkeeper (VID 2000, east of the Hero) asks the server, whose shop record
    // opens the shop dialog with the inventory beside it; Esc closes the dialog, and the server
    // hears the shop's end.
    constexpr uint8_t kOnClick = 26, kShop = 50, kShopEnd = 0;
    Screen beforeShop;
    ASSERT_TRUE(WaitForStillScreen(client, title, beforeShop, moving, kMinimapMarks)) << ErrorLog(folder);
    seen = PeerRecords(records).size();
    keepWindow("shop",
               [&] {
                   return platform::MovePointerInWindowWithTitle(title.c_str(), p.X(620), p.Y(330)) &&
                          WaitForChangingFrames(client, title, 3) &&
                          platform::ClickWindowWithTitle(title.c_str(), p.X(620), p.Y(330)) &&
                          WaitForRecord(client, records, seen, [](const Record& r) {
                              return r == Record{kOnClick, 0xD0, 0x07, 0, 0};
                          });
               },
               {{shop, inventory}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    seen = PeerRecords(records).size();
    closeWindow("shop",
                [&] {
                    return platform::PressKeyInWindowWithTitle(title.c_str(), "Escape") &&
                           WaitForRecord(client, records, seen, [](const Record& r) {
                               return r.size() >= 2 && r[0] == kShop && r[1] == kShopEnd;
                           });
                },
                beforeShop, {{shop}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The bag's red potions, a stack of 50 in its third cell (the sword and the armour, two cells
    // high, stand in the first two): the pointer on them shows their tooltip, 220 pixels wide and
    // 110 high, 40 pixels below the pointer and centred under it but for the screen's edge. It
    // closes with the hint that splits the stack, its two keys drawn as icons in the line.
    const int potionX = inventory.left + kSideButtons + 8 + 2 * 32 + 16, potionY = inventory.top + 246 + 16;
    const Area potionTooltip{potionX - 100, potionY + 45, std::min(potionX + 100, p.width), potionY + 145};
    keepHovered("tooltip-stack", potionX, potionY, {{potionTooltip}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The inventory stays open (on a small screen it stands where the walks below click).
    closeWindow("inventory", pressing("i"), beforeShop, {{inventory}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // The target board: a right click (the camera button) on the wolf selects it without a walk
    // or an attack; the client names it to the server (record 61), whose answer fills the board at
    // the top of the screen with the wolf's level, grade and name and its health. The board is as
    // wide as its text asks (397 pixels for "Lv.5 (Pawn) Wild Wolf"); its close button clears the
    // target (record 61 naming no one).
    constexpr uint8_t kTarget = 61;
    const auto targetRecord = [](uint32_t vid) {
        return Record{kTarget, uint8_t(vid), uint8_t(vid >> 8), uint8_t(vid >> 16), uint8_t(vid >> 24)};
    };
    Screen beforeTarget;
    ASSERT_TRUE(WaitForStillScreen(client, title, beforeTarget, moving, kMinimapMarks)) << ErrorLog(folder);
    const Area targetBoard{p.width / 2 - 198, 10, p.width / 2 + 199, 50};
    seen = PeerRecords(records).size();
    keepWindow("target",
               [&] {
                   return platform::MovePointerInWindowWithTitle(title.c_str(), p.X(kWolfX), p.Y(kWolfY)) &&
                          WaitForChangingFrames(client, title, 3) &&
                          platform::RightClickWindowWithTitle(title.c_str(), p.X(kWolfX), p.Y(kWolfY)) &&
                          WaitForRecord(client, records, seen,
                                        [&](const Record& r) { return r == targetRecord(kWolf); });
               },
               {{targetBoard}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    seen = PeerRecords(records).size();
    closeWindow("target",
                [&] {
                    return HoverAndClick(client, title, targetBoard.right - 24, targetBoard.top + 20) &&
                           WaitForRecord(client, records, seen, [&](const Record& r) { return r == targetRecord(0); });
                },
                beforeTarget, {{targetBoard}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // The help (H): a half-dark curtain over the whole screen, the keys and the mouse buttons
    // listed over it and the task bar's parts named; the world's moving parts show through it.
    // Esc closes it.
    const Area wholeScreen{0, 0, p.width, p.height};
    Screen beforeHelp;
    ASSERT_TRUE(WaitForStillScreen(client, title, beforeHelp, moving, kMinimapMarks)) << ErrorLog(folder);
    keepWindow("help", pressing("h"), {{wholeScreen}, moving, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    closeWindow("help", pressedOnce("Escape"), beforeHelp, {{wholeScreen}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // The dungeon information (the clock button on the minimap's rim) opens in the middle of the
    // screen, its page bar below its right frame; Esc closes it (on a small screen it covers the
    // button).
    constexpr int kDungeonWidth = 635, kDungeonHeight = 360 + 38;
    const Area dungeonInfo{(p.width - kDungeonWidth) / 2, (p.height - kDungeonHeight) / 2,
                           (p.width + kDungeonWidth) / 2, (p.height + kDungeonHeight) / 2};
    Screen beforeDungeon;
    ASSERT_TRUE(WaitForStillScreen(client, title, beforeDungeon, moving, kMinimapMarks)) << ErrorLog(folder);
    keepWindow("dungeon-info", [&] { return HoverAndClick(client, title, p.width - kMinimapWidth + 31, 117); },
               {{dungeonInfo}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    closeWindow("dungeon-info", pressedOnce("Escape"), beforeDungeon, {{dungeonInfo}, {}, {}});
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // Walking: the client tells the server where a walk starts (a move record with the move
    // function), where it has got to while it goes on (more of them) and where it ends (the wait
    // function). First northwards to the wall along the town's north edge, the way from the start
    // clear of the houses: W (the camera looks north) walks the Hero up to the wall, and there it
    // stops (the position the client shows stands still) south of it.
    const SWorldWall wall = SampleWorldWall();
    Walk walk;
    ASSERT_TRUE(walk.Start(client, title, records, "w")) << ErrorLog(folder);
    // The Hero comes near the wall first, as its moves tell (a walk the client broke off on the way,
    // when a busy machine lets a monster reach it, goes on while the key is held); only then is a
    // position that stands still its stop at the wall.
    ASSERT_TRUE(walk.Until([&](const Move& move) { return move.y < wall.bottom + 1500; }))
        << "last move at " << Where(walk.last) << ErrorLog(folder);
    ASSERT_TRUE(WaitForChangingFrames(client, title, 3) &&
                WaitForStillWhere(
                    client, title, screen, [&](int x, int y) { return p.positionText.Contains(x, y); }, 0, 1s))
        << ErrorLog(folder);
    ASSERT_TRUE(walk.End()) << ErrorLog(folder);
    EXPECT_TRUE(screen.Save(shots / "13-wall.png"));
    EXPECT_GE(walk.stopped.y, wall.bottom) << walk.Describe();
    EXPECT_LT(walk.stopped.y, wall.bottom + 300) << walk.Describe();
    EXPECT_GT(walk.stopped.x, wall.left) << walk.Describe();
    EXPECT_LT(walk.stopped.x, wall.right) << walk.Describe();

    // S, W and the up and down arrows walk the Hero along the camera's way, A, D and the left and
    // right arrows across it, each held until the Hero has walked a few steps; first far enough
    // south of the wall to have room for the others. (A walk across the camera's way turns the
    // camera with it: those come last, left and right in turn, after the click on the ground.)
    constexpr int32_t kSteps = 200, kRoom = 1500;
    struct KeyWalk
    {
        const char* key;
        int east, south; // the way it goes
        int32_t steps;
    };
    const auto walkWithKey = [&](const KeyWalk& keyWalk) {
        ASSERT_TRUE(walk.Start(client, title, records, keyWalk.key)) << keyWalk.key << "\n" << ErrorLog(folder);
        ASSERT_TRUE(walk.Until([&](const Move& at) { return walk.Distance(at) >= keyWalk.steps; }))
            << keyWalk.key << "\n"
            << ErrorLog(folder);
        ASSERT_TRUE(walk.End()) << keyWalk.key << "\n" << ErrorLog(folder);
        const int32_t along = keyWalk.east * walk.East() + keyWalk.south * walk.South();
        const int32_t across = keyWalk.east != 0 ? walk.South() : walk.East();
        EXPECT_GE(along, keyWalk.steps) << keyWalk.key << walk.Describe();
        // Along the camera's way a walk keeps straight; across it the camera turns with the walk,
        // which bends it, and within its quarter of the compass is all that holds.
        const int32_t straightness = keyWalk.east != 0 ? 1 : 4;
        EXPECT_LT(std::abs(across) * straightness, along) << keyWalk.key << walk.Describe();
    };
    for (const KeyWalk& keyWalk : {KeyWalk{"s", 0, 1, kRoom}, KeyWalk{"w", 0, -1, kSteps}, KeyWalk{"s", 0, 1, kSteps},
                                   KeyWalk{"Down", 0, 1, kSteps}, KeyWalk{"Up", 0, -1, kSteps}})
        walkWithKey(keyWalk);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // A key is let go of only once the server has heard of its steps, so on a busy machine a walk
    // runs on past them, by as much as the client's frames are slow: the walks north can bring the
    // Hero back to the wall. The click's walk north-east needs the room, so the Hero first goes
    // south again until it has it.
    if (walk.stopped.y < wall.bottom + kRoom)
    {
        ASSERT_TRUE(walk.Start(client, title, records, "s")) << ErrorLog(folder);
        ASSERT_TRUE(walk.Until([&](const Move& at) { return at.y >= wall.bottom + kRoom; })) << ErrorLog(folder);
        ASSERT_TRUE(walk.End()) << ErrorLog(folder);
    }
    EXPECT_TRUE(Capture(title, screen) && screen.Save(shots / "14-walked.png"));

    // A click on the ground north-east of the Hero walks it there: it starts, arrives and stops
    // by itself. The pointer goes there first; once the client has drawn a few frames since, it
    // knows where the pointer is.
    ASSERT_TRUE(platform::MovePointerInWindowWithTitle(title.c_str(), p.groundClickX, p.groundClickY));
    ASSERT_TRUE(WaitForChangingFrames(client, title, 3));
    seen = PeerRecords(records).size();
    ASSERT_TRUE(platform::ClickWindowWithTitle(title.c_str(), p.groundClickX, p.groundClickY));
    const Move standing = walk.stopped;
    ASSERT_TRUE(walk.Follow(client, records, seen, standing)) << ErrorLog(folder);
    EXPECT_GT(walk.East(), 50) << walk.Describe();
    EXPECT_LT(walk.South(), -50) << walk.Describe();
    EXPECT_TRUE(Capture(title, screen) && screen.Save(shots / "15-clicked.png"));

    for (const KeyWalk& keyWalk : {KeyWalk{"a", -1, 0, kSteps}, KeyWalk{"d", 1, 0, kSteps},
                                   KeyWalk{"Left", -1, 0, kSteps}, KeyWalk{"Right", 1, 0, kSteps}})
        walkWithKey(keyWalk);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    // Attacking: the space bar swings (north of the town, where nothing stands to be hit and strike
    // back); the client tells the server of the combo (a move record with the combo function, 3).
    // From here on the Hero's wait motion stirs the sun's shadows on the stones near it from frame
    // to frame, a few pixels each time.
    constexpr std::size_t kShadowFlicker = 400;
    constexpr uint8_t kFunctionCombo = 3;
    seen = PeerRecords(records).size();
    EXPECT_TRUE(PressKeyUntil(title, "space", [&] {
        return WaitForRecord(client, records, seen,
                             [](const Record& r) { return HasHeader(r, 7) && r[1] == kFunctionCombo; });
    })) << ErrorLog(folder);

    // Chatting: Return opens the chat line, the words and Return send them, the server's echo
    // appears in the chat window above the task bar, and Return on the empty line closes it.
    ASSERT_TRUE(WaitForStillScreen(client, title, screen, moving, kShadowFlicker));
    seen = PeerRecords(records).size();
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Return"));
    Screen typed;
    for (const char* key : {"h", "e", "l", "l", "o"})
    {
        ASSERT_TRUE(WaitForStillScreen(client, title, typed, moving, kShadowFlicker));
        ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), key));
    }
    ASSERT_TRUE(WaitForStillScreen(client, title, typed, moving, kShadowFlicker));
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Return"));
    EXPECT_TRUE(WaitForRecord(client, records, seen, [](const Record& r) { return IsChat(r, "hello"); }))
        << ErrorLog(folder);
    EXPECT_TRUE(WaitForScreen(client, title, screen, [&](const Screen& s) {
        return s.Changed(typed, 90, p.height - 82, 400, p.height - 60) > 50;
    })) << "the echo is shown in the chat window";
    EXPECT_TRUE(screen.Save(shots / "10-chat.png"));
    ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Return"));

    // The inventory (I) opens on the right side of the screen, the character window (C) on the
    // left.
    ASSERT_TRUE(WaitForStillScreen(client, title, screen, moving, kShadowFlicker));
    const Screen beforeWindows = screen;
    EXPECT_TRUE(PressKeyUntil(title, "i", [&] {
        return WaitForScreen(client, title, screen, [&](const Screen& s) {
            return s.Changed(beforeWindows, p.width / 2, 0, s.width, p.taskBarTop) > 20000;
        });
    })) << "the inventory opens";
    EXPECT_TRUE(screen.Save(shots / "11-inventory.png"));
    const Screen withInventory = screen;
    EXPECT_TRUE(PressKeyUntil(title, "c", [&] {
        return WaitForScreen(client, title, screen, [&](const Screen& s) {
            return s.Changed(withInventory, 0, 0, p.width / 2, p.taskBarTop) > 20000;
        });
    })) << "the character window opens";
    EXPECT_TRUE(screen.Save(shots / "12-character.png"));

    // A minute of play in all: the client goes on drawing (the screen keeps changing under the
    // clock) until the minute since it entered the game is over.
    while (client.IsRunning() && std::chrono::steady_clock::now() - entered < 60s)
        Pause(500ms);
    ASSERT_TRUE(client.IsRunning()) << client.Output() << ErrorLog(folder);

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
    const std::vector<std::string> offending = OffendingLogLines(log);
    EXPECT_TRUE(offending.empty()) << "the error log says what the sample world lacks or repeats:\n"
                                   << Lines(offending);
    EXPECT_FALSE(HasFaultReport(log + client.Output())) << log << client.Output();
    ExpectOnlyBoxes(folder);
}
} // namespace

TEST(ClientLoginRun, ANewUserLogsInCreatesACharacterAndPlaysOnTheSampleMap)
{
    if (!ClientRunDisplay::Installed())
        GTEST_SKIP() << "needs Xvfb, which gives the run a display of its own";
    PlayAsANewUser(kSampleScreen);
}

// The smallest screen the layouts are made for: every window of the run stands on it as the kept
// pictures show.
TEST(ClientLoginRun, ANewUserPlaysOnTheSmallestScreen)
{
    if (!ClientRunDisplay::Installed())
        GTEST_SKIP() << "needs Xvfb, which gives the run a display of its own";
    PlayAsANewUser(kSmallScreen);
}

// Two visits of the world in one run: the saved account logs in by itself, enters the sample
// map, opens the Shopkeeper's shop (the bag opens beside it), walks, goes back to the selection
// with the system menu's character button, where the saved account's character starts again by
// itself, and plays the second visit as the first: the new game window takes the server's records
// (the bag holds what it held, the shop opens and Esc closes it, which the server hears), the
// channel label beside the minimap reads as before, and the keys walk the Hero. The second visit
// goes on: a right click buys from the shop into the bag, the system menu moves the Hero to the
// second channel, where the bag and the shop are as they were, and the monsters' marks on the
// minimap stand where the server's moves put them; there the Hero kills a wolf and Z picks up the
// fang it drops into the bag. Every step waits for the record or the screen it brings.
TEST(ClientLoginRun, TheSecondVisitAfterTheSelectionPlaysAsTheFirst)
{
    if (!ClientRunDisplay::Installed())
        GTEST_SKIP() << "needs Xvfb, which gives the run a display of its own";
    const Places& p = kSampleScreen;
    ClientRunTimeline::Get().Begin(::testing::UnitTest::GetInstance()->current_test_info()->name());
    TestFolder folder;
    std::filesystem::remove_all(folder.path() / "Temp");
    ClientRunDisplay display;
    ASSERT_TRUE(display.Start(folder.path())) << display.Output();
    const std::string title = UniqueTitle();
    RunTool({CLIENT_PYTHON, "-I", CLIENT_SAMPLEDATA_TOOL, "--packtool", CLIENT_PACKTOOL, "--out",
             folder.path().string(), "--library", CLIENT_SCRIPT_LIBRARY_DIR, "--title", title});
    const std::filesystem::path config = folder.path() / "config";
    WriteAutomaticLogin(folder, config);

    // The monsters stand 500 units south of where the Hero enters, 1000 units apart (the middle
    // one, a wolf, 100 units west), so that their marks on the minimap stand apart.
    constexpr int32_t kFieldSpacing = 1000, kFieldDistance = 500;
    platform::ChildProcess peer;
    const std::filesystem::path records = folder.path() / "records.txt";
    const std::filesystem::path sent = folder.path() / "sent.txt";
    std::vector<std::string> peerCommand = {CLIENT_PROTOCOLPEER,
                                            "--account",
                                            "0",
                                            "--game",
                                            "0",
                                            "--channel",
                                            "0",
                                            "--mark",
                                            "0",
                                            "--records",
                                            records.string(),
                                            "--sent",
                                            sent.string(),
                                            "--field-spacing",
                                            std::to_string(kFieldSpacing),
                                            "--field-distance",
                                            std::to_string(kFieldDistance)};
    for (const std::string& argument : SampleWorldPeerArguments())
        peerCommand.push_back(argument);
    ASSERT_TRUE(peer.Start(peerCommand, folder.path().string()));
    unsigned accountPort = 0;
    unsigned gamePort = 0;
    ASSERT_TRUE(PeerPorts(peer, accountPort, gamePort)) << peer.Output();
    platform::ChildProcess client;
    ASSERT_TRUE(client.Start(
        {CLIENT_PROGRAM}, folder.path().string(),
        ClientEnvironment(folder, {"CLIENT_SERVER_HOST=127.0.0.1", "CLIENT_AUTH_PORT=" + std::to_string(accountPort),
                                   "CLIENT_GAME_PORT=" + std::to_string(gamePort), "XDG_CONFIG_HOME=" + config.string(),
                                   "HOME=" + folder.path().string(), kRandomSeed})));
    ASSERT_TRUE(WaitForWindow(client, title)) << client.Output();
    ClientRunTimeline::Get().Step("window");
    const std::filesystem::path kept = KeptScreenshots();
    const std::filesystem::path shots = kept.empty() ? folder.path() / "screenshots" : kept;
    const auto save = [&](const Screen& screen, const std::string& name) {
        EXPECT_TRUE(screen.Save(shots / (name + ".png")));
    };

    // The Shopkeeper (VID 2000) east of the Hero where the camera first looks, the channel label
    // below the minimap's board (the clock and the position follow it), the shop dialog's place
    // and its first item (a red potion) in the first of its cells (32 pixels each).
    constexpr uint8_t kOnClick = 26, kShop = 50, kShopEnd = 0, kShopBuy = 1;
    const Record clickShopkeeper{kOnClick, 0xD0, 0x07, 0, 0};
    const int kShopkeeperX = p.X(620), kShopkeeperY = p.Y(330);
    const Area shopkeeper{p.X(560), p.Y(240), p.X(680), p.Y(400)};
    const Area channelLabel{p.width - 150, 148, p.width, 164};
    // Another channel's number changes some twenty of the label's pixels.
    constexpr std::size_t kOtherChannel = 10;
    const Area shopDialog{p.width - 400, 10, p.width - 216, 338};
    const int kFirstShopItemX = shopDialog.left + 12 + 16, kFirstShopItemY = shopDialog.top + 34 + 16;
    // Where the pointer rests while the bag is looked at: over the house, where no tooltip shows.
    const int kRestX = p.X(150), kRestY = p.Y(120);
    const Bag bag(p);

    // The client enters the world (record 10): the interface and the characters with their
    // names, the Hero's and the Shopkeeper's.
    const auto enter = [&](const std::string& name, std::size_t seen, Screen& entered) {
        ASSERT_TRUE(WaitForRecord(client, records, seen, [](const Record& r) { return r == Record{10}; }))
            << name << ErrorLog(folder) << peer.Output();
        ASSERT_TRUE(WaitForScreen(client, title, entered,
                                  [&](const Screen& s) {
                                      return s.Differing(0, p.taskBarTop, s.width, s.height, 0xFF000000) > 20000 &&
                                             s.Counted(p.X(580), p.Y(245), p.X(665), p.Y(265), Bright) > 20 &&
                                             s.Counted(channelLabel.left, channelLabel.top, channelLabel.right,
                                                       channelLabel.bottom, Bright) > 20;
                                  }))
            << name << ErrorLog(folder);
        // The characters fade in as they appear: the Shopkeeper is clicked once it is drawn as
        // fully as a second before.
        ASSERT_TRUE(WaitForSteadyFigure(client, title, entered, shopkeeper)) << name << ErrorLog(folder);
        save(entered, name + "-entered");
    };
    // A click on the Shopkeeper asks the server, whose shop record opens the shop dialog and the
    // bag beside it; the bag is looked at once the screen stands still around the dialogs (the
    // world below them moves, the clock and the position below the minimap change).
    const auto openShop = [&](const std::string& name, Screen& shop) {
        ASSERT_TRUE(platform::MovePointerInWindowWithTitle(title.c_str(), kShopkeeperX, kShopkeeperY));
        ASSERT_TRUE(WaitForChangingFrames(client, title, 3));
        Screen beforeShop;
        ASSERT_TRUE(Capture(title, beforeShop));
        const std::size_t seen = PeerRecords(records).size();
        ASSERT_TRUE(platform::ClickWindowWithTitle(title.c_str(), kShopkeeperX, kShopkeeperY));
        ASSERT_TRUE(WaitForRecord(client, records, seen, [&](const Record& r) { return r == clickShopkeeper; }))
            << name << ErrorLog(folder);
        ASSERT_TRUE(WaitForScreen(client, title, shop,
                                  [&](const Screen& s) {
                                      return s.Changed(beforeShop, shopDialog) >
                                             std::size_t((shopDialog.right - shopDialog.left) *
                                                         (shopDialog.bottom - shopDialog.top) / 2);
                                  }))
            << name << ErrorLog(folder);
        ASSERT_TRUE(platform::MovePointerInWindowWithTitle(title.c_str(), kRestX, kRestY));
        ASSERT_TRUE(WaitForStillScreen(client, title, shop,
                                       {{0, p.Y(200), p.width, p.height}, {p.width - 200, 20, p.width, 195}}))
            << name << ErrorLog(folder);
        save(shop, name + "-shop");
    };
    const auto closeShop = [&](const std::string& name) {
        const std::size_t seen = PeerRecords(records).size();
        ASSERT_TRUE(platform::PressKeyInWindowWithTitle(title.c_str(), "Escape"));
        ASSERT_TRUE(WaitForRecord(client, records, seen,
                                  [](const Record& r) { return r.size() >= 2 && r[0] == kShop && r[1] == kShopEnd; }))
            << name << " the shop closes" << ErrorLog(folder);
    };
    // The bag as the start gives it: the sword and the armour (two rows each) in cells 0 and 1,
    // the red and the blue potions in cells 2 and 3, every other cell empty (alike).
    constexpr int kLastCell = Bag::kColumns * Bag::kRows - 1;
    const auto expectStartingBag = [&](const std::string& name, const Screen& s) {
        for (const int filled : {0, 1, 2, 3})
            EXPECT_FALSE(bag.SameIcon(s, filled, kLastCell)) << name << ": cell " << filled << " is empty";
        for (int empty = 7; empty < kLastCell; ++empty)
            EXPECT_TRUE(bag.SameIcon(s, empty, kLastCell)) << name << ": cell " << empty << " is filled";
    };
    // S walks the Hero south, towards the field.
    const auto walkSouth = [&](const std::string& name) {
        Walk walk;
        ASSERT_TRUE(walk.Start(client, title, records, "s")) << name << ErrorLog(folder);
        ASSERT_TRUE(walk.Until([&](const Move& at) { return walk.Distance(at) >= 200; })) << name << ErrorLog(folder);
        ASSERT_TRUE(walk.End()) << name << ErrorLog(folder);
        EXPECT_GT(walk.South(), 150) << name << walk.Describe();
    };
    // The task bar's menu button opens the system menu (200 x 287 in the middle of the screen),
    // whose buttons ask the server. The menu's place is looked at once the camera has come to rest
    // behind the Hero (its wait motion stirs a few pixels there).
    const int kMenuX = (p.width - 200) / 2, kMenuY = (p.height - 287) / 2;
    const Area systemMenu{kMenuX, kMenuY, kMenuX + 200, kMenuY + 287};
    constexpr std::size_t kHeroStirs = 3000;
    const auto openMenu = [&](const std::string& name) {
        Screen beforeMenu;
        ASSERT_TRUE(WaitForStillWhere(
            client, title, beforeMenu, [&](int x, int y) { return systemMenu.Contains(x, y); }, kHeroStirs));
        ASSERT_TRUE(HoverAndClick(client, title, p.width - 27, p.height - 20)) << ErrorLog(folder);
        Screen menu;
        ASSERT_TRUE(WaitForScreen(client, title, menu, [&](const Screen& s) {
            return s.Changed(beforeMenu, systemMenu) > std::size_t(200 * 287 / 2);
        })) << ErrorLog(folder);
        save(menu, name + "-menu");
    };

    Screen first;
    enter("visit-1", 0, first);
    ASSERT_FALSE(HasFatalFailure());
    Screen firstShop;
    openShop("visit-1", firstShop);
    ASSERT_FALSE(HasFatalFailure());
    expectStartingBag("visit-1", firstShop);
    closeShop("visit-1");
    ASSERT_FALSE(HasFatalFailure());
    walkSouth("visit-1");
    ASSERT_FALSE(HasFatalFailure());

    // Back to the selection with the menu's character button.
    openMenu("visit-1");
    ASSERT_FALSE(HasFatalFailure());
    std::size_t seen = PeerRecords(records).size();
    ASSERT_TRUE(HoverAndClick(client, title, kMenuX + 100, kMenuY + 147 + 10)) << ErrorLog(folder);
    ASSERT_TRUE(WaitForRecord(client, records, seen, [](const Record& r) { return IsChat(r, "/phase_select"); }))
        << ErrorLog(folder);

    // The second visit: the bag holds what it held.
    Screen second;
    enter("visit-2", seen, second);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LT(second.CountedWhere(first, [&](int x, int y) { return channelLabel.Contains(x, y); }), kOtherChannel)
        << "the channel label reads as on the first visit";
    Screen secondShop;
    openShop("visit-2", secondShop);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(CellList(bag.Changed(secondShop, firstShop)), CellList({})) << "the bag of the second visit";

    // A right click on the shop's red potion buys it (record 50/1, its cell): the server takes
    // the price and puts a red potion into the first free cell of the bag, the fifth (the sword
    // and the armour take two rows).
    ASSERT_TRUE(platform::MovePointerInWindowWithTitle(title.c_str(), kFirstShopItemX, kFirstShopItemY));
    ASSERT_TRUE(WaitForChangingFrames(client, title, 3));
    seen = PeerRecords(records).size();
    ASSERT_TRUE(platform::RightClickWindowWithTitle(title.c_str(), kFirstShopItemX, kFirstShopItemY));
    ASSERT_TRUE(WaitForRecord(client, records, seen, [](const Record& r) {
        return r.size() >= 4 && r[0] == kShop && r[1] == kShopBuy && r[3] == 0;
    })) << ErrorLog(folder);
    ASSERT_TRUE(platform::MovePointerInWindowWithTitle(title.c_str(), kRestX, kRestY));
    constexpr int kBoughtCell = 4, kRedPotionCell = 2;
    Screen bought;
    ASSERT_TRUE(WaitForScreen(client, title, bought, [&](const Screen& s) {
        return s.Changed(secondShop, bag.Cell(kBoughtCell)) > 0;
    })) << ErrorLog(folder);
    ASSERT_TRUE(WaitForStillScreen(client, title, bought,
                                   {{0, p.Y(200), p.width, p.height}, {p.width - 200, 20, p.width, 195}}))
        << ErrorLog(folder);
    save(bought, "visit-2-bought");
    EXPECT_EQ(CellList(bag.Changed(bought, secondShop)), CellList({kBoughtCell})) << "the bag after buying";
    EXPECT_TRUE(bag.SameIcon(bought, kBoughtCell, kRedPotionCell)) << "a red potion is bought";
    closeShop("visit-2");
    ASSERT_FALSE(HasFatalFailure());
    walkSouth("visit-2");
    ASSERT_FALSE(HasFatalFailure());

    // The menu's channel button opens the channel window (181 pixels wide, a row of 28 for each
    // of the server's four channels, in the middle of the screen); the second channel and its
    // accept button ask the server to move there, which warps the client to that channel's port:
    // it logs in there and enters the world again, at the place where the Hero entered it.
    openMenu("visit-2");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(HoverAndClick(client, title, kMenuX + 100, kMenuY + 117 + 10)) << ErrorLog(folder);
    constexpr int kChannelWindowWidth = 181, kChannelWindowHeight = 75 + 28 * 4;
    const int channelX = (p.width - kChannelWindowWidth) / 2, channelY = (p.height - kChannelWindowHeight) / 2;
    const Area insideTheChannelWindow{channelX + 10, channelY + 33, channelX + kChannelWindowWidth - 10,
                                      channelY + kChannelWindowHeight - 10};
    // The pointer leaves the window's rows (the menu's button stood where they come), so that the
    // row it then points at shows its hover.
    ASSERT_TRUE(platform::MovePointerInWindowWithTitle(title.c_str(), kRestX, kRestY));
    ASSERT_TRUE(WaitForOpened(client, title, insideTheChannelWindow)) << ErrorLog(folder);
    ASSERT_TRUE(HoverAndClick(client, title, channelX + 10 + 6 + 60, channelY + 33 + 6 + 28 + 11)) << ErrorLog(folder);
    // (The window may have shown only once the first wait was over.)
    ASSERT_TRUE(WaitForOpened(client, title, insideTheChannelWindow)) << ErrorLog(folder);
    Screen channelWindow;
    ASSERT_TRUE(Capture(title, channelWindow));
    save(channelWindow, "visit-2-channels");
    seen = PeerRecords(records).size();
    const std::size_t sentBefore = PeerRecords(sent).size();
    ASSERT_TRUE(
        HoverAndClick(client, title, channelX + kChannelWindowWidth / 2, channelY + kChannelWindowHeight - 31 + 10))
        << ErrorLog(folder);
    ASSERT_TRUE(WaitForRecord(client, records, seen, [](const Record& r) { return IsChat(r, "/change_channel 2"); }))
        << ErrorLog(folder);
    Screen moved;
    enter("channel-2", seen, moved);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(moved.CountedWhere(first, [&](int x, int y) { return channelLabel.Contains(x, y); }), kOtherChannel)
        << "the channel label names the second channel";
    Screen movedShop;
    openShop("channel-2", movedShop);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(CellList(bag.Changed(movedShop, bought)), CellList({})) << "the bag on the second channel";
    closeShop("channel-2");
    ASSERT_FALSE(HasFatalFailure());

    // The monsters' marks on the minimap, zoomed in once (its plus button; 50 units a pixel):
    // the Hero's place is the middle of its round field (128 pixels across, drawn 4 pixels right
    // of and 5 below the minimap window's corner, which stands in the screen's top right corner),
    // each 8-pixel mark's middle the monster's place. The two outer monsters wander a step of 100
    // units every 4 seconds, each a move to its end (its duration at the monsters' pace) and a
    // wait there; once a step has ended as the server sent it (and no other has started) and the
    // marks stand still, each mark must stand where the server's records put the monster.
    // Tolerances: a mark drawn at a position between two pixels comes out up to a pixel off, and
    // its middle is found from its pixels to half a pixel: 2 pixels (100 units, a step) for where
    // a mark stands; between two rests both marks are drawn alike, so the way one has gone differs
    // from what the records name by no more than a pixel (50 units).
    constexpr double kUnitsPerMinimapPixel = 50.0, kMarkPlace = 100.0, kMarkWay = 50.0;
    const double kMinimapMiddleX = p.width - 136 + 4 + 64 - 0.5, kMinimapMiddleY = 5 + 64 - 0.5;
    const Area minimapField{p.width - 136 + 4 + 8, 5 + 8, p.width - 136 + 4 + 120, 5 + 120};
    ASSERT_TRUE(HoverAndClick(client, title, p.width - 136 + 101 + 7, 116 + 7)) << ErrorLog(folder);
    ASSERT_TRUE(platform::MovePointerInWindowWithTitle(title.c_str(), kRestX, kRestY));
    ASSERT_TRUE(WaitForChangingFrames(client, title, 3));
    // The Hero stands where it entered the world, or where the client last said it stopped.
    const SWorldPositions start = SampleWorldPositions();
    Move hero{Walk::kWait, start.startX, start.startY};
    const std::vector<Record> sinceTheMove = PeerRecords(records);
    for (std::size_t i = seen; i < sinceTheMove.size(); ++i)
        if (sinceTheMove[i].size() >= 16 && sinceTheMove[i][0] == 7 && sinceTheMove[i][1] == Walk::kWait)
            hero = {Walk::kWait, Int32At(sinceTheMove[i], 4), Int32At(sinceTheMove[i], 8)};
    const std::vector<uint32_t> watched = {2001, 2003};
    struct Rest
    {
        std::vector<SentMove> served; // the wait each watched monster's step ended with
        std::vector<Mark> drawn;      // the mark nearest to it
    };
    // The rest after the first step of each watched monster that ends after `from` (among the
    // sent records).
    const auto nextRest = [&](std::size_t from, Rest& rest) {
        while (client.IsRunning())
        {
            std::vector<Record> all = PeerRecords(sent);
            rest.served.clear();
            for (const uint32_t vid : watched)
            {
                const std::vector<SentMove> moves = SentMoves(all, vid, from);
                if (moves.size() >= 2 && moves.back().function == Walk::kWait &&
                    moves[moves.size() - 2].function == Walk::kMove && moves[moves.size() - 2].x == moves.back().x &&
                    moves[moves.size() - 2].y == moves.back().y)
                    rest.served.push_back(moves.back());
            }
            if (rest.served.size() < watched.size())
            {
                Pause(100ms);
                continue;
            }
            // The marks as the client draws them once they stand still.
            Screen before, screen;
            ASSERT_TRUE(Capture(title, before));
            ASSERT_TRUE(WaitForChangingFrames(client, title, 3));
            ASSERT_TRUE(Capture(title, screen));
            const std::vector<Mark> marks = MonsterMarks(screen, minimapField);
            const std::vector<Mark> earlier = MonsterMarks(before, minimapField);
            all = PeerRecords(sent);
            bool standing = marks.size() == earlier.size();
            for (std::size_t i = 0; standing && i < marks.size(); ++i)
                standing = marks[i].x == earlier[i].x && marks[i].y == earlier[i].y;
            for (const SentMove& served : rest.served)
                standing = standing && SentMoves(all, served.vid, served.at + 1).empty();
            if (!standing)
                continue;
            save(screen, "channel-2-marks");
            rest.drawn.clear();
            for (const SentMove& served : rest.served)
            {
                const double x = kMinimapMiddleX + (served.x - hero.x) / kUnitsPerMinimapPixel;
                const double y = kMinimapMiddleY + (served.y - hero.y) / kUnitsPerMinimapPixel;
                const auto nearest = std::min_element(marks.begin(), marks.end(), [&](const Mark& a, const Mark& b) {
                    return std::hypot(a.x - x, a.y - y) < std::hypot(b.x - x, b.y - y);
                });
                ASSERT_NE(nearest, marks.end()) << "no monster's mark on the minimap";
                rest.drawn.push_back(*nearest);
            }
            return;
        }
        FAIL() << "the client ended" << ErrorLog(folder);
    };
    const auto drawnUnits = [&](const Mark& mark, double& x, double& y) {
        x = hero.x + (mark.x - kMinimapMiddleX) * kUnitsPerMinimapPixel;
        y = hero.y + (mark.y - kMinimapMiddleY) * kUnitsPerMinimapPixel;
    };
    Rest one, two;
    nextRest(sentBefore, one);
    ASSERT_FALSE(HasFatalFailure());
    nextRest(std::max(one.served.front().at, one.served.back().at) + 1, two);
    ASSERT_FALSE(HasFatalFailure());
    for (std::size_t i = 0; i < watched.size(); ++i)
    {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        drawnUnits(one.drawn[i], x1, y1);
        drawnUnits(two.drawn[i], x2, y2);
        const SentMove& a = one.served[i];
        const SentMove& b = two.served[i];
        const std::string where = fmt::format("monster {}: the server's ({}, {}) then ({}, {}), drawn ({:.0f}, {:.0f}) "
                                              "then ({:.0f}, {:.0f})",
                                              a.vid, a.x, a.y, b.x, b.y, x1, y1, x2, y2);
        EXPECT_NE(std::make_pair(a.x, a.y), std::make_pair(b.x, b.y)) << where;
        EXPECT_LE(std::hypot(x1 - a.x, y1 - a.y), kMarkPlace) << where;
        EXPECT_LE(std::hypot(x2 - b.x, y2 - b.y), kMarkPlace) << where;
        EXPECT_LE(std::hypot((x2 - x1) - (b.x - a.x), (y2 - y1) - (b.y - a.y)), kMarkWay) << where;
    }

    // The fight: a click on the middle wolf (where its name in the monsters' colour stands, the
    // only one on the screen: the other two stand 1000 units east and west, outside it) walks the
    // Hero up to it and lands the first blow, which turns the Hero towards it. The click waits
    // until the wolf stands at the end of a wandering step clear of the task bar (its steps take
    // it 100 units either way of its place, which lies at the screen's lower edge); one that finds
    // the ground instead (the wolf went on in the meantime) walks the Hero a little, and the wolf
    // is looked for again. The wolf then comes up to the Hero, to the side it was hit from, and
    // bites; the space bar held down swings at it where the Hero faces until it falls (a click
    // aimed where the wolf stood before its chase would find the ground, and the Hero would walk).
    const Area field{0, 60, p.width - 220, p.taskBarTop};
    // A name's letters stand apart: the label's middle is that of all its pixels.
    const auto wolfLabel = [&](const Screen& s, Mark& label) {
        label = {};
        for (const Mark& letter : MonsterMarks(s, field))
        {
            label.x += letter.x * double(letter.pixels);
            label.y += letter.y * double(letter.pixels);
            label.pixels += letter.pixels;
        }
        if (label.pixels == 0)
            return false;
        label.x /= double(label.pixels);
        label.y /= double(label.pixels);
        return true;
    };
    // The wolf stands still once its last move the server sent is a wait.
    const auto wolfResting = [&](std::size_t& last) {
        const std::vector<SentMove> moves = SentMoves(PeerRecords(sent), kWolf, 0);
        last = moves.empty() ? 0 : moves.back().at;
        return !moves.empty() && moves.back().function == Walk::kWait;
    };
    constexpr uint8_t kAttack = 2;
    const auto attacksTheWolf = [](const Record& r) {
        return r.size() >= 6 && r[0] == kAttack && uint32_t(Int32At(r, 2)) == kWolf;
    };
    // A click that finds the wolf brings a blow within a few of the client's frames (a walk up to
    // it first, when it stands beyond its reach); one that comes later still counts (a wolf hit
    // chases the Hero and never rests again).
    constexpr int kFramesForAnAttack = 40;
    std::size_t firstClick = std::numeric_limits<std::size_t>::max();
    const auto attacking = [&] {
        const std::vector<Record> taken = PeerRecords(records);
        return firstClick < taken.size() &&
               std::any_of(taken.begin() + std::ptrdiff_t(firstClick), taken.end(), attacksTheWolf);
    };
    while (!attacking())
    {
        ASSERT_TRUE(client.IsRunning()) << ErrorLog(folder);
        std::size_t restStart = 0;
        if (!wolfResting(restStart))
        {
            Pause(100ms);
            continue;
        }
        Screen look;
        Mark label;
        ASSERT_TRUE(Capture(title, look));
        if (!wolfLabel(look, label))
        {
            ASSERT_TRUE(WaitForChangingFrames(client, title, 3));
            continue;
        }
        // The name stands over the wolf's back.
        const int x = int(std::lround(label.x)), y = int(std::lround(label.y)) + 10;
        if (y + 20 >= p.taskBarTop)
        {
            ASSERT_TRUE(WaitForChangingFrames(client, title, 3));
            continue;
        }
        save(look, "channel-2-wolf");
        ASSERT_TRUE(platform::MovePointerInWindowWithTitle(title.c_str(), x, y));
        ASSERT_TRUE(WaitForChangingFrames(client, title, 3));
        std::size_t stillRest = 0;
        if (!wolfResting(stillRest) || stillRest != restStart)
            continue;
        firstClick = std::min(firstClick, PeerRecords(records).size());
        ASSERT_TRUE(platform::ClickWindowWithTitle(title.c_str(), x, y));
        for (int frame = 0; frame < kFramesForAnAttack && !attacking(); ++frame)
            ASSERT_TRUE(WaitForChangingFrames(client, title, 1)) << ErrorLog(folder);
    }

    // The wolf (100 HP, 25 a blow) falls (14) and its fang lies on the ground where it fell (26),
    // the Hero's (31); the Hero (200 HP) outlasts its bites (8 a second).
    constexpr uint8_t kDead = 14, kGroundAdd = 26, kPickUp = 15;
    constexpr uint32_t kHero = 1000;
    const auto deathOf = [](uint32_t vid) {
        return Record{kDead, uint8_t(vid), uint8_t(vid >> 8), uint8_t(vid >> 16), uint8_t(vid >> 24)};
    };
    const std::size_t fightStart = sentBefore;
    ASSERT_TRUE(PressKeyUntil(title, "space", [&] {
        return WaitForRecord(client, sent, fightStart,
                             [&](const Record& r) { return r == deathOf(kWolf) || r == deathOf(kHero); });
    })) << ErrorLog(folder);
    std::vector<Record> served = PeerRecords(sent);
    // What a fight that went wrong shows: the blows the client swung (its combo moves), those it
    // told the server of, and the wolf's moves.
    const auto fightRecords = [&] {
        const std::vector<Record> taken = PeerRecords(records);
        const auto combos = std::count_if(taken.begin() + std::ptrdiff_t(std::min(seen, taken.size())), taken.end(),
                                          [](const Record& r) { return r.size() >= 2 && r[0] == 7 && r[1] == 3; });
        const auto blows = std::count_if(taken.begin(), taken.end(), attacksTheWolf);
        std::string text = fmt::format("{} combo moves, {} attacks on the wolf; the wolf's moves:", combos, blows);
        for (const SentMove& move : SentMoves(PeerRecords(sent), kWolf, fightStart))
            text += fmt::format(" {}@({}, {})", move.function, move.x, move.y);
        if (!kept.empty())
            for (const char* name : {"records.txt", "sent.txt"})
                std::filesystem::copy_file(folder.path() / name, kept / name,
                                           std::filesystem::copy_options::overwrite_existing);
        return text;
    };
    ASSERT_EQ(std::count(served.begin() + std::ptrdiff_t(fightStart), served.end(), deathOf(kHero)), 0)
        << "the Hero fell before the wolf: " << fightRecords() << ErrorLog(folder);
    ASSERT_TRUE(WaitForRecord(client, sent, fightStart, [](const Record& r) {
        return r.size() >= 17 && r[0] == kGroundAdd;
    })) << ErrorLog(folder);
    served = PeerRecords(sent);
    const auto drop = std::find_if(served.begin() + std::ptrdiff_t(fightStart), served.end(),
                                   [](const Record& r) { return r.size() >= 17 && r[0] == kGroundAdd; });
    const int32_t dropX = Int32At(*drop, 1), dropY = Int32At(*drop, 5);
    const uint32_t dropVid = uint32_t(Int32At(*drop, 13));
    // Z picks up what lies near the Hero (within 300 units) without a walk: the wolf fell beside
    // it, where it stood biting. (The Hero's last place the client named, with room to spare for
    // a blow's step after it.)
    Move last = hero;
    for (const Record& r : PeerRecords(records))
        if (r.size() >= 12 && r[0] == 7)
            last = {r[1], Int32At(r, 4), Int32At(r, 8)};
    ASSERT_LT(std::hypot(dropX - last.x, dropY - last.y), 250.0)
        << "the fang fell at (" << dropX << ", " << dropY << "), the Hero stands at " << Where(last);

    // Z until the pick-up (15, the fang's ground VID) goes out; the server puts the fang into the
    // first free cell of the bag, the eighth (the sword and the armour take cells 5 and 6 too).
    constexpr int kFangCell = 7;
    const auto bagStill = [&](Screen& s) {
        const Area whole{bag.left, bag.top, bag.left + Bag::kColumns * Bag::kCell, bag.top + Bag::kRows * Bag::kCell};
        return WaitForStillWhere(client, title, s, [&](int x, int y) { return whole.Contains(x, y); });
    };
    ASSERT_TRUE(platform::MovePointerInWindowWithTitle(title.c_str(), kRestX, kRestY));
    Screen beforePickUp;
    ASSERT_TRUE(bagStill(beforePickUp)) << ErrorLog(folder);
    seen = PeerRecords(records).size();
    const Record pickUp{kPickUp, uint8_t(dropVid), uint8_t(dropVid >> 8), uint8_t(dropVid >> 16),
                        uint8_t(dropVid >> 24)};
    ASSERT_TRUE(PressKeyUntil(title, "z", [&] {
        return WaitForRecord(client, records, seen, [&](const Record& r) { return r == pickUp; });
    })) << ErrorLog(folder);
    Screen picked;
    ASSERT_TRUE(WaitForScreen(client, title, picked, [&](const Screen& s) {
        return s.Changed(beforePickUp, bag.Cell(kFangCell)) > 0;
    })) << ErrorLog(folder);
    ASSERT_TRUE(bagStill(picked)) << ErrorLog(folder);
    save(picked, "channel-2-picked");
    EXPECT_EQ(CellList(bag.Changed(picked, beforePickUp)), CellList({kFangCell})) << "the bag after the pick-up";
    EXPECT_FALSE(bag.SameIcon(picked, kFangCell, kLastCell)) << "the fang lies in its cell";

    ASSERT_TRUE(client.SendSignal(SIGTERM));
    int exitCode = -1;
    ASSERT_TRUE(client.Wait(120000, exitCode)) << client.Output();
    const std::string log = ErrorLog(folder);
    EXPECT_EQ(log.find("Traceback"), std::string::npos) << log;
    EXPECT_EQ(log.find("Cannot find item"), std::string::npos) << log;
    // Every record came in a phase that takes it (the channel's new connection heard of the
    // field only once it had entered the world).
    EXPECT_EQ(log.find("does not handle this header"), std::string::npos) << log;
    EXPECT_FALSE(HasFaultReport(log + client.Output())) << log << client.Output();
    ExpectOnlyBoxes(folder);
}
