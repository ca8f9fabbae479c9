// The world TV: its source rules, controls and states, direct streams played from movies
// written at test time, and the screen drawn on a real device (Mesa under Xvfb in CI).

#include "app/WorldTV.h"
#include "base/tests/TestFolder.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicDevice.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"
#include "platform/gfx/RenderWindow.h"
#include "platform/movie/MovieDecoder.h"
#include "platform/tests/SoundFixtures.h"
#include "platform/time/Clock.h"
#include "sound/SoundBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace
{
namespace tv = SorelWorldTV;

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;

// The hosts, radio streams and news page that the tests below refer to. The news page and its
// playlist lie on different listed hosts, so a mix-up of the two addresses is visible.
tv::SSettings TestSettings()
{
    tv::SSettings settings;
    settings.allowedHosts = {"live.example.tv", "cdn.example.tv", "radio.example.fm"};
    settings.watchPagePrefix = "https://video.example/watch?v=";
    settings.directRadioStreams = {{"https://radio.example.fm/stream1", "Radio One"},
                                   {"https://radio.example.fm/stream2", "Radio Two"}};
    settings.hlsRadioStream = {"https://radio.example.fm/hls/radio.m3u8", "Radio Three"};
    settings.newsPageAddress = "https://live.example.tv/news";
    settings.newsPlaylistAddress = "https://cdn.example.tv/news/index.m3u8";
    return settings;
}

// Settings, opener, controls and the open TV belong to the tv namespace and not to this object.
// Each test therefore starts from known settings and has to leave the shared state as it found it.
class WorldTVTest : public testing::Test
{
protected:
    void SetUp() override { tv::SetSettings(TestSettings()); }
    void TearDown() override
    {
        // Closing comes first, so no stream is open when the opener and settings are taken away.
        // The controls go back to the volume of 0.8 that the sound test expects at its start.
        tv::Close();
        tv::SetStreamOpener(nullptr);
        tv::SetSettings({});
        tv::SetControls(0.0f, 15.0f, 0.8f);
    }
};

TEST_F(WorldTVTest, AddressRules)
{
    const tv::SSettings settings = TestSettings();
    const std::string longPath = "https://live.example.tv/" + std::string(2048 - 24, 'a');
    struct Case
    {
        std::string source;
        bool allowed;
    };
    const Case cases[] = {
        {"https://live.example.tv/channel/1", true},
        {"https://live.example.tv", true},
        {"https://live.example.tv?x=1", true},
        {"https://live.example.tv#frag", true},
        {longPath, true},
        {longPath + "a", false},                          // 2049 bytes
        {"https://unlisted.example/channel", false},      // host not listed
        {"https://live.example.tv.evil.example/", false}, // host must match exactly
        {"https://evil.example/live.example.tv", false},
        {"https://user@live.example.tv/", false}, // the host is everything up to "/", "?" or "#"
        {"https://live.example.tv:443/", false},
        {"https://LIVE.EXAMPLE.TV/", false},
        {"http://live.example.tv/channel", false},
        {"HTTPS://live.example.tv/", false},
        {"https://live.example.tv/a b", false},  // blank
        {"https://live.example.tv/a\\b", false}, // backslash
        {"https://live.example.tv/\t", false},
        {"https://live.example.tv/\xC3\xA7", false}, // not ASCII
        {"-https://live.example.tv/", false},
        {"", false},
        {"https://", false},
    };
    for (const Case& c : cases)
    {
        // For addresses the two functions must agree: a plan exists exactly when the address is
        // allowed. Video ids are the exception, as they get a plan without being an address.
        EXPECT_EQ(tv::IsAllowedAddress(c.source, settings), c.allowed) << c.source;
        EXPECT_EQ(tv::PlanSource(c.source, settings).has_value(), c.allowed) << c.source;
    }
}

TEST_F(WorldTVTest, VideoIdsAndTheirWatchPage)
{
    const tv::SSettings settings = TestSettings();
    const auto plan = tv::PlanSource("aZ09_-bY8x7", settings);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->videoId);
    EXPECT_EQ(plan->navigationAddress, "https://video.example/watch?v=aZ09_-bY8x7");
    // An empty direct stream marks a source that has to be shown as a page.
    EXPECT_TRUE(plan->directStream.empty());

    // An id has exactly 11 characters out of letters, digits, "_" and "-". The first two are one
    // too long and one too short; the others have 11 but contain a character outside the set, such
    // as the dots and slashes of "../../etc/p".
    for (const char* notAnId : {"aZ09_-bY8x7c", "aZ09_-bY8x", "aZ09_-bY8x!", "aZ09 -bY8x7", "../../etc/p"})
    {
        EXPECT_FALSE(tv::IsVideoId(notAnId)) << notAnId;
        EXPECT_FALSE(tv::PlanSource(notAnId, settings)) << notAnId << ": the URL rules apply and refuse it";
    }
}

TEST_F(WorldTVTest, DirectStreams)
{
    const tv::SSettings settings = TestSettings();
    struct Case
    {
        const char* source;
        const char* directStream; // null: refused
    };
    // Three outcomes are told apart: null means no plan at all, an empty text means a plan for a
    // page, and other text is the address of the stream to play.
    const Case cases[] = {
        {"https://cdn.example.tv/live/index.m3u8", "https://cdn.example.tv/live/index.m3u8"},
        {"https://cdn.example.tv/live/index.m3u8?token=abc#t", "https://cdn.example.tv/live/index.m3u8?token=abc#t"},
        {"https://cdn.example.tv/live/index.m3u8x", ""},
        {"https://cdn.example.tv/page?file=a.m3u8", ""}, // the playlist name must come before the query
        {"https://radio.example.fm/stream1", "https://radio.example.fm/stream1"},
        {"https://radio.example.fm/stream2", "https://radio.example.fm/stream2"},
        {"https://radio.example.fm/stream3", ""},
        {"https://live.example.tv/news", "https://cdn.example.tv/news/index.m3u8"},
        {"https://cdn.example.tv/x.m3u8?a=\"b", nullptr},
        {"https://cdn.example.tv/x'.m3u8", nullptr},
        {"https://cdn.example.tv/x.m3u8?<script>", nullptr},
        {"https://cdn.example.tv/x.m3u8#`", nullptr},
        {"https://cdn.example.tv/page?a=\"b", ""}, // a quote only matters for a stream
    };
    for (const Case& c : cases)
    {
        const auto plan = tv::PlanSource(c.source, settings);
        if (!c.directStream)
        {
            EXPECT_FALSE(plan) << c.source;
            // A refused source has no plan to look into, so the checks below are skipped.
            continue;
        }
        ASSERT_TRUE(plan) << c.source;
        EXPECT_EQ(plan->directStream, c.directStream) << c.source;
        // The navigation address stays what was asked for even when the stream differs: the news
        // page keeps its own address while its playlist is played.
        EXPECT_EQ(plan->navigationAddress, c.source);
    }
}

TEST_F(WorldTVTest, OpenRefusesBadSourcesAndNumbers)
{
    // Position and yaw must be finite. NaN or infinity in one of them refuses the call even though
    // the address is allowed.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(tv::Open(nullptr, 0, 0, 0, 0));
    EXPECT_FALSE(tv::Open("https://live.example.tv/a", nan, 0, 0, 0));
    EXPECT_FALSE(tv::Open("https://live.example.tv/a", 0, inf, 0, 0));
    EXPECT_FALSE(tv::Open("https://live.example.tv/a", 0, 0, 0, nan));
    EXPECT_FALSE(tv::Open("http://live.example.tv/a", 0, 0, 0, 0));
    EXPECT_FALSE(tv::Open("https://elsewhere.example/a", 0, 0, 0, 0));
    EXPECT_FALSE(tv::Open("https://live.example.tv/a b", 0, 0, 0, 0));
    EXPECT_FALSE(tv::IsOpen());
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_CLOSED);
}

TEST_F(WorldTVTest, PagesNeedABrowserEngineAndReportFailure)
{
    // The number is read before the first Open so that the two calls below can be counted against
    // it.
    const uint32_t generation = tv::GetGeneration();
    // True means that the source was accepted, not that it plays: the status is already failed,
    // because nothing here can show a page.
    ASSERT_TRUE(tv::Open("https://live.example.tv/channel/1", 100, 200, 300, 90));
    EXPECT_TRUE(tv::IsOpen());
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_FAILED);
    EXPECT_EQ(tv::GetLinks(), "[]");
    // Yaw is given in degrees and read back in radians: 90 becomes half of pi.
    EXPECT_NEAR(tv::GetYaw(), 3.1415927f / 2, 1e-6f);
    // With an empty link list, both the first index and one far outside it must change nothing.
    tv::SelectLink(0);
    tv::SelectLink(80);
    EXPECT_EQ(tv::GetLinks(), "[]");

    // A video id opens the watch page, which also needs the browser engine.
    ASSERT_TRUE(tv::Open("aZ09_-bY8x7", 0, 0, 0, 0));
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_FAILED);
    // Two calls to Open raise the number by one, not two, because the step comes from closing a TV
    // that was open.
    EXPECT_EQ(tv::GetGeneration(), generation + 1) << "the open TV was closed first";

    // A refused source leaves the open TV alone; a quoted playlist closes it and fails.
    EXPECT_FALSE(tv::Open("https://elsewhere.example/", 0, 0, 0, 0));
    EXPECT_TRUE(tv::IsOpen());
    // The host is listed, so this passes the address rules; the quote makes it unusable as a
    // stream.
    EXPECT_FALSE(tv::Open("https://cdn.example.tv/x.m3u8?'", 0, 0, 0, 0));
    EXPECT_FALSE(tv::IsOpen());

    // The TV is already closed here: closing it again must be harmless.
    tv::Close();
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_CLOSED);
}

TEST_F(WorldTVTest, ControlsAreLimitedAndNaNChangesNothing)
{
    // Pitch is held between -30 and 45 degrees and volume between 0 and 1, so 60 and 2 arrive as
    // 45 and 1. The getters return radians for the angles.
    tv::SetControls(0.0f, 60.0f, 2.0f);
    EXPECT_NEAR(tv::GetPitch(), 45.0f * 3.1415927f / 180.0f, 1e-6f);
    EXPECT_FLOAT_EQ(tv::GetVolume(), 1.0f);
    tv::SetControls(90.0f, -50.0f, -1.0f);
    EXPECT_NEAR(tv::GetYaw(), 3.1415927f / 2, 1e-6f);
    EXPECT_NEAR(tv::GetPitch(), -30.0f * 3.1415927f / 180.0f, 1e-6f);
    EXPECT_FLOAT_EQ(tv::GetVolume(), 0.0f);
    // One bad number discards the whole call. The first would otherwise set the volume to 0.5 and
    // the second the yaw to 10 degrees, yet both keep the values set before.
    tv::SetControls(std::numeric_limits<float>::quiet_NaN(), 10.0f, 0.5f);
    tv::SetControls(10.0f, 10.0f, std::numeric_limits<float>::infinity());
    EXPECT_NEAR(tv::GetYaw(), 3.1415927f / 2, 1e-6f);
    EXPECT_FLOAT_EQ(tv::GetVolume(), 0.0f);
}

TEST_F(WorldTVTest, AssetsMustBeValidUtf8OfTheirSize)
{
    // The last argument is the length in bytes, 12 for this text.
    tv::SetAsset("sorel_hls.js", "var hls = 1;", 12);
    EXPECT_EQ(tv::GetAsset("sorel_hls.js"), "var hls = 1;");
    tv::SetAsset("sorel_hls.js", "\xC3\x28", 2); // broken UTF-8
    tv::SetAsset("sorel_hls.js", "\xC0\xAF", 2); // overlong form of "/"
    // A size of 0, a null text and a null name are ignored too. After these five calls the first
    // text must still be stored.
    tv::SetAsset("sorel_hls.js", "x", 0);
    tv::SetAsset("sorel_hls.js", nullptr, 5);
    tv::SetAsset(nullptr, "x", 1);
    EXPECT_EQ(tv::GetAsset("sorel_hls.js"), "var hls = 1;");

    // One byte more than 512 * 1024 = 524288, the most the radio card may hold.
    const std::string big(524289, 'a');
    tv::SetAsset("sorel_radio_card.js", big.data(), big.size());
    EXPECT_EQ(tv::GetAsset("sorel_radio_card.js"), "") << "the radio card holds at most 512 KiB";
    // A valid two-byte character. It is stored although the text before it was refused, so a
    // refusal does not block the name.
    tv::SetAsset("sorel_radio_card.js", "\xC5\x9F", 2);
    EXPECT_EQ(tv::GetAsset("sorel_radio_card.js"), "\xC5\x9F");
    tv::SetAsset("SOREL_HLS.JS", "y", 1);
    EXPECT_EQ(tv::GetAsset("sorel_hls.js"), "var hls = 1;") << "names compare exactly";
}

// Pure functions of their arguments, so this needs neither the fixture nor a device.
TEST(WorldTVGeometry, TransformAndCameraSide)
{
    // With pitch 0 the transform is the yaw rotation and the translation alone.
    const float yaw = 0.7f;
    const D3DXMATRIX flat = tv::ScreenWorldMatrix(10, 20, 30, yaw, 0.0f);
    D3DXMATRIX expected;
    D3DXMatrixRotationZ(&expected, yaw);
    // D3DX matrices multiply row vectors, so the translation stands in the fourth row.
    expected._41 = 10, expected._42 = 20, expected._43 = 30;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(flat.m[r][c], expected.m[r][c], 1e-5f) << r << "," << c;

    // The pitch turns the screen about its centre line at height 975: that point stays put.
    const D3DXMATRIX pitched = tv::ScreenWorldMatrix(10, 20, 30, yaw, 0.5f);
    // The point lies on the yaw axis as well as on the pitch axis, so neither rotation moves it.
    // What remains is the translation: 975 + 30 = 1005 in height.
    D3DXVECTOR3 centre(0, 0, 975), moved;
    D3DXVec3TransformCoord(&moved, &centre, &pitched);
    EXPECT_NEAR(moved.x, 10.0f, 1e-3f);
    EXPECT_NEAR(moved.y, 20.0f, 1e-3f);
    EXPECT_NEAR(moved.z, 1005.0f, 1e-3f);

    // The side is measured along the screen's normal, which turns with the yaw. At yaw 0 it points
    // to +y; at 90 degrees it points to -x, so (-100, 0) lies on the +1 side. A point exactly in
    // the plane counts as -1.
    EXPECT_EQ(tv::CameraSide(0, 100, 0, 0, 0), 1.0f);
    EXPECT_EQ(tv::CameraSide(0, -100, 0, 0, 0), -1.0f);
    EXPECT_EQ(tv::CameraSide(-100, 0, 0, 0, 3.1415927f / 2), 1.0f);
    EXPECT_EQ(tv::CameraSide(0, 0, 0, 0, 0), -1.0f);
}

// Plays local movie files in place of network streams.
void OpenLocalMovies()
{
    // The file name comes from the last part of the address without its ending: ".../live.m3u8"
    // plays live.avi, and ".../stream1" plays stream1.wav when there is no such movie. If neither
    // file exists, the opening fails, which the test with missing.m3u8 relies on. The cancel flag
    // is not needed for a local file.
    tv::SetStreamOpener([](platform::MovieDecoder& decoder, const std::string& address, const std::atomic<bool>*) {
        std::string name = address.substr(address.rfind('/') + 1);
        name = name.substr(0, name.find('.'));
        // A movie, else a sound file (a radio stream); opened with the sound, as streams are.
        const std::filesystem::path movie = std::filesystem::current_path() / (name + ".avi");
        const std::filesystem::path sound = std::filesystem::current_path() / (name + ".wav");
        return decoder.OpenFile((std::filesystem::exists(movie) ? movie : sound).string(), true);
    });
}

std::vector<uint32_t> Split(int32_t width, int32_t height, uint32_t left, uint32_t right)
{
    // Pixels are stored row by row from the top left. Different halves make a mirrored picture
    // recognisable; with an odd width the middle column belongs to the right half.
    std::vector<uint32_t> pixels(size_t(width * height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            pixels[size_t(y * width + x)] = x < width / 2 ? left : right;
    return pixels;
}

// Compares blue, green and red one by one and ignores alpha. A difference equal to the tolerance
// still counts as near, which leaves room for small changes from decoding and scaling.
bool Near(uint32_t a, uint32_t b, int tolerance = 24)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

// Adds a real window and device of 128 x 96 pixels and reads back what the TV draws, so tests can
// check single pixels.
class WorldTVScreenTest : public WorldTVTest
{
protected:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 96;

    void SetUp() override
    {
        WorldTVTest::SetUp();
        // Without pitch the screen stands upright and faces the cameras of DrawFrom squarely. The
        // default of 15 degrees would shift the bars away from the pixels being tested.
        tv::SetControls(0.0f, 0.0f, 0.8f);
        m_window = platform::CreateRenderWindow("tv test", kWidth, kHeight, false);
        ASSERT_NE(m_window, nullptr);
        m_device.SetBackBufferCount(2);
        ASSERT_EQ(m_device.Create(m_window, kWidth, kHeight, true, 32, 0, 0), uint32_t(CGraphicDevice::CREATE_OK));
        // 1800 x 1350 world units across the view, centred on the screen's middle.
        D3DXMATRIX projection;
        // 1800 / 128 and 1350 / 96 both give 14.0625 units per pixel, so the picture is not
        // stretched. Pixel (64, 48) shows the middle of the screen, at height 975.
        D3DXMatrixOrthoRH(&projection, 1800.0f, 1350.0f, 1.0f, 10000.0f);
        CStateManager::Instance().SetTransform(D3DTS_PROJECTION, &projection);
    }

    void TearDown() override
    {
        // The TV is closed while the device still exists, and the device goes before the window it
        // draws into. The base class then resets the shared settings.
        tv::Close();
        m_device.Destroy();
        platform::DestroyRenderWindow(m_window);
        WorldTVTest::TearDown();
    }

    // Looks at the screen's centre from `side` (+1: the +y side) and draws one frame.
    void DrawFrom(float side)
    {
        D3DXMATRIX view;
        // The eye is 3000 units away, inside the projection's depth range of 1 to 10000. With a
        // parallel projection the distance does not change the size.
        const D3DXVECTOR3 eye(0, side * 3000.0f, 975), at(0, 0, 975), up(0, 0, 1);
        D3DXMatrixLookAtRH(&view, &eye, &at, &up);
        CStateManager::Instance().SetTransform(D3DTS_VIEW, &view);
        ASSERT_TRUE(CScreen::Begin());
        CScreen::SetClearColor(0, 0, 0, 1);
        CScreen::Clear();
        // The TV draws here, so the call has to stand between Begin and End. The same call also
        // takes in new stream pictures.
        tv::Tick(CGraphicBase::GetDevice());
        CScreen::End();
        uint32_t w = 0, h = 0;
        // Copies the finished frame, so At() always refers to the latest DrawFrom.
        ASSERT_TRUE(CGraphicBase::GetDevice()->ReadBackBuffer(m_pixels, w, h));
    }

    // Alpha is forced to 0xFF so that comparisons depend on colour alone. Before the first frame,
    // or for a place beyond the last pixel, at() throws instead of reading outside the buffer.
    uint32_t At(int x, int y) const { return m_pixels.at(size_t(y) * kWidth + size_t(x)) | 0xFF000000u; }

    TestFolder m_folder;
    HWND m_window = nullptr;
    CCameraManager m_cameras;
    CGraphicDevice m_device;
    std::vector<uint32_t> m_pixels;
};

TEST_F(WorldTVScreenTest, ScreenWithoutPictureShowsItsFrameAndDarkPicture)
{
    // The page itself fails without a browser engine, but the TV counts as open and its screen is
    // still drawn.
    ASSERT_TRUE(tv::Open("https://live.example.tv/page", 0, 0, 0, 0));
    DrawFrom(-1.0f);
    EXPECT_EQ(At(64, 48), 0xFF100C08u) << "the empty picture";
    // 59 pixels left of the middle are about 830 world units, which is still on the frame.
    // Upwards, row 12 is about 506 units above the middle and on the bar, while row 1, at about
    // 661, is already past the edge.
    EXPECT_EQ(At(5, 48), 0xFF704B23u) << "the left bar";
    EXPECT_EQ(At(64, 12), 0xFF704B23u) << "the top bar";
    EXPECT_EQ(At(64, 1), 0xFF000000u) << "above the screen";
}

TEST_F(WorldTVScreenTest, DirectStreamIsDrawnTheRightWayRoundFromBothSides)
{
    std::vector<std::vector<uint32_t>> frames(3, Split(32, 18, kRed, kBlue));
    // The name must match what OpenLocalMovies makes of the address: live.m3u8 leads to live.avi.
    ASSERT_TRUE(platform::WriteMovie("live.avi", 32, 18, 25, frames));
    OpenLocalMovies();
    ASSERT_TRUE(tv::Open("https://cdn.example.tv/live.m3u8", 0, 0, 0, 0));
    // Open returns before the movie has been opened, so the first status is loading.
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_LOADING);

    // Pictures arrive through the 100 ms step of the drawing.
    const uint32_t start = platform::MillisecondClock();
    while (!tv::HasFrame() && platform::MillisecondClock() - start < 60000)
    {
        DrawFrom(-1.0f);
        platform::SleepMilliseconds(20);
    }
    ASSERT_TRUE(tv::HasFrame());
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_SHOWING);

    DrawFrom(-1.0f);
    EXPECT_TRUE(Near(At(30, 48), kRed)) << std::hex << At(30, 48);
    EXPECT_TRUE(Near(At(98, 48), kBlue)) << std::hex << At(98, 48);
    // Seen from the other side, an unmirrored picture would have blue on the left. Red must stay
    // on the left, so the drawing has to swap the picture according to the camera's side.
    DrawFrom(1.0f);
    EXPECT_TRUE(Near(At(30, 48), kRed)) << "mirrored from the front: " << std::hex << At(30, 48);
    EXPECT_TRUE(Near(At(98, 48), kBlue)) << std::hex << At(98, 48);

    // Closing also drops the last picture, so an old one cannot appear under the next source.
    tv::Close();
    EXPECT_FALSE(tv::HasFrame());
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_CLOSED);
}

TEST_F(WorldTVScreenTest, StreamThatCannotOpenFails)
{
    OpenLocalMovies();
    // The address is allowed, so Open succeeds. That the file is missing comes out later, through
    // the status.
    ASSERT_TRUE(tv::Open("https://cdn.example.tv/missing.m3u8", 0, 0, 0, 0));
    const uint32_t start = platform::MillisecondClock();
    // No frame is drawn in this loop: asking for the status is enough to learn of the failure.
    while (tv::GetStatus() == tv::STATUS_LOADING && platform::MillisecondClock() - start < 60000)
        platform::SleepMilliseconds(10);
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_FAILED);
}

TEST_F(WorldTVScreenTest, StreamWithoutPicturesTimesOut)
{
    // The opener blocks until the TV is closed: the stream never delivers a picture.
    tv::SetStreamOpener([](platform::MovieDecoder&, const std::string&, const std::atomic<bool>* cancel) {
        // Nothing but the cancel flag ends this loop. The Close at the end of the test has to set
        // it, or the opener would keep running.
        while (!cancel->load())
            platform::SleepMilliseconds(5);
        return false;
    });
    ASSERT_TRUE(tv::Open("https://cdn.example.tv/slow.m3u8", 0, 0, 0, 0));
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_LOADING);
    // Moves the clock ahead instead of waiting; a little over 25 seconds without a picture is past
    // the limit.
    platform::SetMillisecondClockOffset(25001);
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_TIMED_OUT);
    // The offset applies to the whole process, so it must be taken back before other tests measure
    // time.
    platform::SetMillisecondClockOffset(0);
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_LOADING) << "the query does not store the time-out";
    tv::Close();
}
} // namespace

namespace
{
// A 24-bit BMP of one colour (DevIL tells the format by its content, not by the file name).
std::string SolidBmp(int width, int height, uint32_t rgb)
{
    // BMP rows are padded to a multiple of four bytes. A width of 64 gives 192 and needs none,
    // while a width of 5 would give 15 and be rounded up to 16.
    const int rowBytes = (width * 3 + 3) & ~3;
    const int dataSize = rowBytes * height;
    std::string bytes = "BM";
    // Writes the lowest byte first, as the format asks, whatever the byte order of the machine.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(char((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&](uint16_t v) {
        bytes.push_back(char(v & 0xFF));
        bytes.push_back(char(v >> 8));
    };
    // The file size: 14 bytes of file header and 40 of picture header make 54, followed by the
    // pixels. For 64 x 8 this is 54 + 1536 = 1590.
    put32(uint32_t(54 + dataSize));
    put32(0);
    put32(54);
    put32(40);
    put32(uint32_t(width));
    // A positive height means that rows are stored from the bottom up, which makes no difference
    // with a single colour.
    put32(uint32_t(height));
    // One plane with 24 bits per pixel, followed by 0 for uncompressed data.
    put16(1);
    put16(24);
    put32(0);
    put32(uint32_t(dataSize));
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // The format stores blue first, then green, then red.
            bytes.push_back(char(rgb & 0xFF));
            bytes.push_back(char((rgb >> 8) & 0xFF));
            bytes.push_back(char((rgb >> 16) & 0xFF));
        }
        bytes.append(size_t(rowBytes - width * 3), '\0');
    }
    return bytes;
}

TEST_F(WorldTVScreenTest, LogoIsDrawnOnTheBottomBar)
{
    ASSERT_TRUE(tv::Open("https://live.example.tv/page", 0, 0, 0, 0));
    DrawFrom(-1.0f);
    // Row 81 is 33 pixels, about 464 world units, below the middle, which is on the bottom bar.
    // This first look proves that the white seen later comes from the logo.
    EXPECT_EQ(At(64, 81), 0xFF704B23u) << "no logo file: the bar";

    TestFolder::Write("sorel-tv-logo.png", SolidBmp(64, 8, 0xFFFFFF));
    // The logo is picked up by opening the TV again after the file has been written.
    ASSERT_TRUE(tv::Open("https://live.example.tv/page", 0, 0, 0, 0));
    DrawFrom(-1.0f);
    EXPECT_TRUE(Near(At(64, 81), 0xFFFFFFFFu)) << std::hex << At(64, 81);
    EXPECT_EQ(At(20, 81), 0xFF704B23u) << "beside the logo";

    // A file that exists but cannot be decoded must be reported as a failure.
    TestFolder::Write("sorel-tv-logo.png", "not a picture");
    EXPECT_FALSE(tv::LoadLogo());
}
} // namespace

namespace
{
TEST(WorldTVSettings, ParsesTheDeploymentFileAndSkipsBadLines)
{
    // Blanks around keys and values and the "\r" of Windows line ends are dropped. Skipped are
    // hosts that are empty, contain a blank or are not ASCII, a radio stream without "|" and a
    // name, unknown keys, and lines without "=". The watch page prefix ends in "=" itself, so a
    // line is split at its first one.
    const tv::SSettings s = tv::ParseSettingsText("# world TV\n"
                                                  "allowed_host=live.example.tv\r\n"
                                                  "  allowed_host = cdn.example.tv  \n"
                                                  "allowed_host=bad host\n"
                                                  "watch_page_prefix=https://video.example/watch?v=\n"
                                                  "radio_stream=https://radio.example.fm/a|Radio One\n"
                                                  "radio_stream=https://radio.example.fm/b\n"
                                                  "hls_radio_stream=https://radio.example.fm/c.m3u8 | Radio Three\n"
                                                  "news_page=https://live.example.tv/news\n"
                                                  "news_playlist=https://cdn.example.tv/news.m3u8\n"
                                                  "block=*://*.ads.example/*\n"
                                                  "unknown_key=1\n"
                                                  "no equals sign\n"
                                                  "allowed_host=\n"
                                                  "allowed_host=caf\xC3\xA9.example\n");
    EXPECT_EQ(s.allowedHosts, (std::vector<std::string>{"live.example.tv", "cdn.example.tv"}));
    EXPECT_EQ(s.watchPagePrefix, "https://video.example/watch?v=");
    // Must stop the test on failure, because the next lines read element 0.
    ASSERT_EQ(s.directRadioStreams.size(), 1u);
    EXPECT_EQ(s.directRadioStreams[0].address, "https://radio.example.fm/a");
    EXPECT_EQ(s.directRadioStreams[0].displayName, "Radio One");
    EXPECT_EQ(s.hlsRadioStream.address, "https://radio.example.fm/c.m3u8");
    EXPECT_EQ(s.hlsRadioStream.displayName, "Radio Three");
    EXPECT_EQ(s.newsPageAddress, "https://live.example.tv/news");
    EXPECT_EQ(s.newsPlaylistAddress, "https://cdn.example.tv/news.m3u8");
    EXPECT_EQ(s.requestBlockList, std::vector<std::string>{"*://*.ads.example/*"});

    std::string many;
    // Ten entries more than the limit: the surplus is dropped and the list stays at its maximum
    // size.
    for (size_t i = 0; i < tv::kMaxSettingsEntries + 10; ++i)
        many += "allowed_host=h" + std::to_string(i) + ".example\n";
    EXPECT_EQ(tv::ParseSettingsText(many).allowedHosts.size(), tv::kMaxSettingsEntries);
}

TEST(WorldTVSettings, LoadSettingsReadsTheFile)
{
    TestFolder folder;
    EXPECT_FALSE(tv::LoadSettings("missing.cfg"));
    TestFolder::Write("tv.cfg", "allowed_host=live.example.tv\n");
    // Loading also puts the settings in force, so GetSettings() returns the new host list.
    ASSERT_TRUE(tv::LoadSettings("tv.cfg"));
    EXPECT_TRUE(tv::IsAllowedAddress("https://live.example.tv/x", tv::GetSettings()));
    // This test runs without the fixture, so it has to clear the shared settings itself.
    tv::SetSettings({});
}
} // namespace

namespace
{
// The TV's sound on the real sound library, OpenAL Soft's null output (no sound card; time still
// runs), from movies and sound files written here.
class WorldTVSoundTest : public WorldTVTest
{
protected:
    // The library has to be started before its device can be opened, and both must be ready before
    // a test opens the TV.
    void SetUp() override
    {
        WorldTVTest::SetUp();
        ASSERT_TRUE(Library().Startup());
        ASSERT_TRUE(Library().OpenDevice()) << Library().LastError();
        OpenLocalMovies();
    }

    void TearDown() override
    {
        // The TV goes first because its stream lives in the library that is shut down next.
        tv::Close();
        Library().Shutdown();
        WorldTVTest::TearDown();
    }

    // The tests look at the same library object that the TV plays through, so they can ask it
    // about the TV's stream.
    static platform::sound::ISoundLibrary& Library() { return CSoundBase::Library(); }

    // Polls the TV (as its drawing does) until `done` or five seconds pass.
    static bool WaitFor(const std::function<bool()>& done)
    {
        const uint32_t start = platform::MillisecondClock();
        // The condition is tested before the clock, so one that already holds succeeds without a
        // wait.
        while (!done())
        {
            if (platform::MillisecondClock() - start > 5000)
                return false;
            tv::GetStatus();
            tv::Capture(tv::GetGeneration());
            platform::SleepMilliseconds(10);
        }
        return true;
    }

    // Counts the frames that the output has taken out of the queue, not those decoded. Before a
    // stream has a queue the answer is 0, so it can be polled right after Open.
    static uint64_t FramesPlayed()
    {
        const auto queue = tv::GetSoundQueue();
        return queue ? queue->PoppedFrames() : 0;
    }

    // Two seconds of pictures (left red, right blue) with, when asked, two seconds of sound.
    static void WriteLiveMovie(const char* fileName, bool withSound)
    {
        platform::MovieAudio tone;
        tone.channels = 1;
        tone.sampleRate = 22050;
        // 44100 samples at 22050 per second last two seconds, as do the 20 pictures at 10 per
        // second below. The sign changes after 25 samples, which makes a square wave of 22050 / 50
        // = 441 Hz.
        for (int i = 0; i < 44100; ++i)
            tone.samples.push_back(int16_t(i % 50 < 25 ? 6000 : -6000));
        const std::vector<std::vector<uint32_t>> frames(20, Split(16, 16, kRed, kBlue));
        ASSERT_TRUE(platform::WriteMovie(fileName, 16, 16, 10, frames, withSound ? &tone : nullptr));
    }

    TestFolder m_folder;
};

TEST_F(WorldTVSoundTest, StreamSoundPlaysAtTheTVVolumeAndStopsWithTheTV)
{
    WriteLiveMovie("live.avi", true);
    ASSERT_TRUE(tv::Open("https://cdn.example.tv/live.m3u8", 0, 0, 0, 0));
    ASSERT_TRUE(WaitFor([] { return tv::GetSoundStream() != 0 && FramesPlayed() > 0; }))
        << "the output takes the sound";
    // Handle and queue are kept in local variables so that they can still be examined after Close,
    // when the TV no longer returns them.
    const platform::sound::Handle sound = tv::GetSoundStream();
    const auto queue = tv::GetSoundQueue();
    EXPECT_EQ(queue->Channels(), 1);
    EXPECT_EQ(queue->SampleRate(), 22050);
    EXPECT_FALSE(Library().IsStreamDone(sound));
    EXPECT_FLOAT_EQ(Library().StreamVolume(sound), 0.8f) << "the volume the TV starts with";
    ASSERT_TRUE(WaitFor([] { return tv::HasFrame(); })) << "pictures show along with the sound";
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_SHOWING);

    // The volume follows the controls; 0 is silence.
    struct Case
    {
        float volume;
        float expected;
    };
    // The order matters, because NaN leaves the volume as it was: it expects the 1.0 that remains
    // from the case before, where 2.0 was held to the limit.
    for (const Case& c : {Case{0.25f, 0.25f}, Case{2.0f, 1.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 1.0f},
                          Case{0.0f, 0.0f}, Case{-1.0f, 0.0f}, Case{0.5f, 0.5f}})
    {
        tv::SetControls(0.0f, 15.0f, c.volume);
        EXPECT_FLOAT_EQ(Library().StreamVolume(sound), c.expected) << c.volume;
    }
    const uint64_t played = FramesPlayed();
    // 2205 frames are a tenth of a second at this sample rate, enough to show that playing
    // continues after the volume was 0 for a moment.
    ASSERT_TRUE(WaitFor([played] { return FramesPlayed() > played + 2205; })) << "it goes on playing";

    tv::Close();
    EXPECT_EQ(tv::GetSoundStream(), 0u);
    EXPECT_EQ(tv::GetSoundQueue(), nullptr);
    EXPECT_TRUE(Library().IsStreamDone(sound)) << "the live stream is gone";
    EXPECT_TRUE(queue->IsClosed());
    EXPECT_EQ(queue->QueuedFrames(), 0u) << "nothing left queued";
    // With no stream left to pass it to, the volume must still be stored for the next one.
    tv::SetControls(0.0f, 15.0f, 0.7f);
    EXPECT_FLOAT_EQ(tv::GetVolume(), 0.7f) << "the volume is kept without a stream";
}

TEST_F(WorldTVSoundTest, OpeningAnotherSourceStopsTheSound)
{
    WriteLiveMovie("live.avi", true);
    tv::SetControls(0.0f, 15.0f, 0.3f);
    ASSERT_TRUE(tv::Open("https://cdn.example.tv/live.m3u8", 0, 0, 0, 0));
    ASSERT_TRUE(WaitFor([] { return tv::GetSoundStream() != 0; }));
    const platform::sound::Handle first = tv::GetSoundStream();
    const auto firstQueue = tv::GetSoundQueue();

    // The same address again is not taken as already open: the old stream ends and a new one is
    // started.
    ASSERT_TRUE(tv::Open("https://cdn.example.tv/live.m3u8", 0, 0, 0, 0));
    EXPECT_TRUE(Library().IsStreamDone(first));
    EXPECT_TRUE(firstQueue->IsClosed());
    ASSERT_TRUE(WaitFor([] { return tv::GetSoundStream() != 0; })) << "the new stream has its own sound";
    // The old queue is still held by firstQueue, so the new one cannot be mistaken for it.
    EXPECT_NE(tv::GetSoundQueue(), firstQueue);
    EXPECT_FLOAT_EQ(Library().StreamVolume(tv::GetSoundStream()), 0.3f) << "the volume is kept across Open";

    ASSERT_TRUE(tv::Open("https://live.example.tv/page", 0, 0, 0, 0));
    EXPECT_EQ(tv::GetSoundStream(), 0u) << "a page has no sound of ours";
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_FAILED);
}

TEST_F(WorldTVSoundTest, RadioStreamWithoutPicturesPlaysItsSound)
{
    const std::vector<uint8_t> wave = sound_fixtures::MakeWave(2, 22050, 66150); // 3 s
    // The name matches the last part of the radio address, and no movie of that name exists, so
    // the opener falls back to this file. The temporary stream closes it at the end of the
    // statement, before the TV reads it.
    std::ofstream("stream1.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));
    ASSERT_TRUE(tv::Open("https://radio.example.fm/stream1", 0, 0, 0, 0));
    ASSERT_TRUE(WaitFor([] { return FramesPlayed() > 0; }));
    const platform::sound::Handle sound = tv::GetSoundStream();
    EXPECT_EQ(tv::GetSoundQueue()->Channels(), 2);
    EXPECT_FALSE(Library().IsStreamDone(sound));
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_PAGE_LOADED) << "playing, but no picture has been shown";
    const uint64_t played = FramesPlayed();
    // 4410 frames are a fifth of a second; over this time the sound must advance without a picture
    // appearing.
    ASSERT_TRUE(WaitFor([played] { return FramesPlayed() > played + 4410; }));
    EXPECT_FALSE(tv::HasFrame());

    // Without pictures the status query times out as for any stream; the sound goes on.
    platform::SetMillisecondClockOffset(25001);
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_TIMED_OUT);
    platform::SetMillisecondClockOffset(0);
    // The time-out is a matter of the status alone and must not stop a radio stream that is
    // playing.
    EXPECT_FALSE(Library().IsStreamDone(sound));
}

TEST_F(WorldTVSoundTest, StreamWithoutSoundStaysSilentAndShowsPictures)
{
    WriteLiveMovie("live.avi", false);
    ASSERT_TRUE(tv::Open("https://cdn.example.tv/live.m3u8", 0, 0, 0, 0));
    ASSERT_TRUE(WaitFor([] { return tv::HasFrame(); }));
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_SHOWING);
    // A movie without a sound track gets neither a stream nor a queue, unlike the case below where
    // sound exists but cannot be played.
    EXPECT_EQ(tv::GetSoundStream(), 0u);
    EXPECT_EQ(tv::GetSoundQueue(), nullptr);
}

TEST_F(WorldTVSoundTest, WithoutSoundOutputThePicturesStillShow)
{
    // The device is closed but the library stays started, so the TV meets a library without an
    // output.
    Library().CloseDevice();
    WriteLiveMovie("live.avi", true);
    ASSERT_TRUE(tv::Open("https://cdn.example.tv/live.m3u8", 0, 0, 0, 0));
    ASSERT_TRUE(WaitFor([] { return tv::HasFrame(); }));
    EXPECT_EQ(tv::GetStatus(), tv::STATUS_SHOWING);
    EXPECT_EQ(tv::GetSoundStream(), 0u);
    // The movie does have sound, so a queue was made. It must be closed and empty, or decoded
    // sound would pile up with nobody to take it.
    ASSERT_NE(tv::GetSoundQueue(), nullptr);
    EXPECT_TRUE(tv::GetSoundQueue()->IsClosed()) << "the worker drops the sound instead of holding it";
    EXPECT_EQ(tv::GetSoundQueue()->QueuedFrames(), 0u);
}
} // namespace
