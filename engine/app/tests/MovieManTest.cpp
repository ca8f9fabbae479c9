// Plays movies written at test time on a real device (Mesa under Xvfb in CI) and checks the
// pixels that reach the back buffer.

#include "app/MovieMan.h"
#include "base/tests/TestFolder.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicDevice.h"
#include "platform/gfx/RenderWindow.h"
#include "platform/movie/MovieDecoder.h"
#include "platform/time/Clock.h"
#include "sound/tests/FakeSoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

bool Near(uint32_t a, uint32_t b, int tolerance = 16)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

std::vector<uint32_t> Solid(int32_t width, int32_t height, uint32_t colour)
{
    return std::vector<uint32_t>(size_t(width * height), colour);
}

// Left half `left`, right half `right`.
std::vector<uint32_t> Split(int32_t width, int32_t height, uint32_t left, uint32_t right)
{
    std::vector<uint32_t> pixels(size_t(width * height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            pixels[size_t(y * width + x)] = x < width / 2 ? left : right;
    return pixels;
}

// A 16:9 window and device.
class MovieManTest : public testing::Test
{
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 90;

    void SetUp() override
    {
        m_window = platform::CreateRenderWindow("movie test", kWidth, kHeight, false);
        ASSERT_NE(m_window, nullptr);
        m_device.SetBackBufferCount(2);
        ASSERT_EQ(m_device.Create(m_window, kWidth, kHeight, true, 32, 0, 0), uint32_t(CGraphicDevice::CREATE_OK));
        m_movies.SetWindow(m_window);
    }

    void TearDown() override
    {
        m_device.Destroy();
        platform::DestroyRenderWindow(m_window);
    }

    void Capture()
    {
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(CGraphicBase::GetDevice()->ReadBackBuffer(m_pixels, w, h));
        ASSERT_EQ(w, uint32_t(kWidth));
        ASSERT_EQ(h, uint32_t(kHeight));
    }

    uint32_t At(int x, int y) const { return m_pixels.at(size_t(y) * kWidth + size_t(x)) | 0xFF000000u; }

    TestFolder m_folder;
    HWND m_window = nullptr;
    CCameraManager m_cameras;
    CGraphicDevice m_device;
    CMovieMan m_movies;
    std::vector<uint32_t> m_pixels;
};

TEST_F(MovieManTest, FourByThreeMovieIsDrawnFullHeightWithBlackBarsBesideIt)
{
    // 40 x 30 into 160 x 90: drawn 120 x 90 at x 20..140.
    ASSERT_TRUE(platform::WriteMovie("logo.avi", 40, 30, 25, {Solid(40, 30, kGreen), Split(40, 30, kRed, kBlue)}));
    int pumps = 0;
    m_movies.SetInputHooks({[&] { ++pumps; }, nullptr, nullptr});
    ASSERT_TRUE(m_movies.PlayLogo("logo.avi"));
    EXPECT_EQ(m_movies.GetMovieWidth(), 40);
    EXPECT_EQ(m_movies.GetMovieHeight(), 30);
    EXPECT_GT(pumps, 1) << "input is pumped while the movie plays";

    Capture();
    // The last picture stays on screen: red left half, blue right half, bars black.
    for (int y : {2, 45, 87})
    {
        EXPECT_EQ(At(5, y), kBlack) << y;
        EXPECT_EQ(At(18, y), kBlack) << y;
        EXPECT_EQ(At(142, y), kBlack) << y;
        EXPECT_EQ(At(155, y), kBlack) << y;
        EXPECT_TRUE(Near(At(40, y), kRed)) << std::hex << At(40, y);
        EXPECT_TRUE(Near(At(120, y), kBlue)) << std::hex << At(120, y);
    }
}

TEST_F(MovieManTest, WideMovieGetsBarsAboveAndBelow)
{
    // 64 x 16 into 160 x 90: drawn 160 x 40 at y 25..65. The format is told by the content, so
    // the name's extension (here in capitals) does not matter.
    ASSERT_TRUE(platform::WriteMovie("WIDE.MPG", 64, 16, 25, {Solid(64, 16, kWhite)}));
    ASSERT_TRUE(m_movies.PlayMovie("WIDE.MPG", false, false, kBlack));
    Capture();
    EXPECT_EQ(At(80, 10), kBlack);
    EXPECT_EQ(At(80, 80), kBlack);
    EXPECT_TRUE(Near(At(2, 45), kWhite));
    EXPECT_TRUE(Near(At(80, 30), kWhite));
    EXPECT_TRUE(Near(At(157, 60), kWhite));
}

TEST_F(MovieManTest, MissingOrBrokenMoviesAreSkippedWithoutDrawing)
{
    TestFolder::Write("broken.mpg", "not a movie at all");
    bool discarded = false;
    m_movies.SetInputHooks({nullptr, nullptr, [&] { discarded = true; }});
    for (const char* name : {"missing.avi", "broken.mpg", "../outside.avi", "/etc/passwd", ""})
        EXPECT_FALSE(m_movies.PlayLogo(name)) << name;
    EXPECT_FALSE(m_movies.PlayLogo(nullptr));
    EXPECT_FALSE(discarded) << "nothing played, nothing to discard";
}

TEST_F(MovieManTest, SkippableMovieStopsWhenTheSkipKeyIsHeldAndInputIsDiscarded)
{
    // 50 pictures at 10 per second would take five seconds.
    std::vector<std::vector<uint32_t>> frames(50, Solid(16, 12, kGreen));
    ASSERT_TRUE(platform::WriteMovie("long.avi", 16, 12, 10, frames));
    int pumps = 0;
    bool discarded = false;
    m_movies.SetInputHooks({[&] { ++pumps; }, [&] { return pumps > 3; }, [&] { discarded = true; }});
    EXPECT_TRUE(m_movies.PlayMovie("long.avi", true, false, kBlack));
    // Counted in input pumps, not in time: the movie ends at the first pump that finds the key
    // held, whatever the machine's load.
    EXPECT_EQ(pumps, 4);
    EXPECT_TRUE(discarded);

    // The logo is not skippable: the same held key does not stop it early.
    ASSERT_TRUE(
        platform::WriteMovie("short.avi", 16, 12, 10, std::vector<std::vector<uint32_t>>(4, Solid(16, 12, kRed))));
    pumps = 0;
    const uint32_t logoStart = platform::MillisecondClock();
    EXPECT_TRUE(m_movies.PlayLogo("short.avi"));
    EXPECT_GE(platform::MillisecondClock() - logoStart, 290u);
}

TEST_F(MovieManTest, FadeOutEndsInTheFadeColour)
{
    ASSERT_TRUE(platform::WriteMovie("fade.avi", 16, 12, 25, {Solid(16, 12, kBlue)}));
    const uint32_t start = platform::MillisecondClock();
    ASSERT_TRUE(m_movies.PlayMovie("fade.avi", true, true, 0xFFFFFFFFu));
    EXPECT_GE(platform::MillisecondClock() - start, CMovieMan::kFadeOutMs);
    Capture();
    EXPECT_EQ(At(3, 3), kWhite);
    EXPECT_EQ(At(80, 45), kWhite);
}

TEST_F(MovieManTest, SoundTrackPlaysAndFadesWithThePicture)
{
    platform::MovieAudio tone;
    tone.channels = 1;
    tone.sampleRate = 8000;
    tone.samples.assign(4000, 1000);
    ASSERT_TRUE(platform::WriteMovie("sound.avi", 16, 12, 10,
                                     std::vector<std::vector<uint32_t>>(3, Solid(16, 12, kRed)), &tone));

    FakeSoundLibrary library;
    library.OpenDevice();
    std::vector<float> volumes;
    m_movies.SetInputHooks({[&] {
                                if (const FakeSoundLibrary::Sample* sample = library.LastPlayed())
                                    volumes.push_back(sample->volume);
                            },
                            nullptr, nullptr});
    ASSERT_TRUE(m_movies.PlayMovie("sound.avi", false, true, kBlack));
    EXPECT_EQ(library.loads, 1);
    ASSERT_FALSE(volumes.empty()) << "the sound played while the pictures ran";
    EXPECT_FLOAT_EQ(volumes.front(), 1.0f);
    // How many fade steps a loaded machine draws varies; the volumes set must still only fall,
    // down to silence at the end.
    ASSERT_FALSE(library.sampleVolumesSet.empty());
    EXPECT_EQ(library.sampleVolumesSet.back(), 0.0f) << "faded out";
    EXPECT_TRUE(std::is_sorted(library.sampleVolumesSet.rbegin(), library.sampleVolumesSet.rend()));
    EXPECT_TRUE(std::is_sorted(volumes.rbegin(), volumes.rend()));
    EXPECT_TRUE(library.samples.empty()) << "released after the movie";
    EXPECT_TRUE(library.sounds.empty());

    // Without an open output the movie plays silently.
    library.CloseDevice();
    volumes.clear();
    EXPECT_TRUE(m_movies.PlayLogo("sound.avi"));
    EXPECT_TRUE(volumes.empty());
}

TEST(MovieManFit, BlendAndFitRects)
{
    EXPECT_FLOAT_EQ(CMovieMan::FadeVolume(0.0f), 1.0f);
    EXPECT_NEAR(CMovieMan::FadeVolume(0.5f), 0.0031623f, 1e-6f);
    EXPECT_NEAR(CMovieMan::FadeVolume(1.0f), 0.00001f, 1e-9f);
    EXPECT_EQ(CMovieMan::BlendToward(0xFF000000u, 0xFFFFFFFFu, 0.5f), 0xFF808080u);
    EXPECT_EQ(CMovieMan::BlendToward(0xFF102030u, 0xFF000000u, 1.0f), 0xFF000000u);
    EXPECT_EQ(CMovieMan::BlendToward(0x00102030u, 0xFFFFFFFFu, 0.0f), 0xFF102030u);

    struct Case
    {
        int32_t mw, mh, cw, ch;
        RECT expected;
    };
    const Case cases[] = {
        {640, 480, 1600, 900, {200, 0, 1400, 900}}, // 4:3 in 16:9: full height
        {1920, 1080, 800, 600, {0, 75, 800, 525}},  // 16:9 in 4:3: full width
        {800, 600, 800, 600, {0, 0, 800, 600}},     // same aspect
        {0, 480, 800, 600, {0, 0, 0, 0}},           // no picture
    };
    for (const Case& c : cases)
    {
        const RECT r = CMovieMan::FitRect(c.mw, c.mh, c.cw, c.ch);
        EXPECT_EQ(r.left, c.expected.left) << c.mw << "x" << c.mh;
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}
} // namespace
