// The comparison of a screen with its kept picture: what Mesa's software renderer may change
// between machines passes, a missing part of the scene fails. The scene is drawn here: textured
// ground, a house, a sign by it, a figure and a clock.
#include "GoldenPicture.h"

#include "base/tests/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace clientrun;

namespace
{
constexpr int kWidth = 800, kHeight = 600;
const Area kHouse{500, 120, 620, 220};
const Area kSign{640, 196, 664, 220};
const Area kFigureArea{370, 316, 430, 380};
const Area kClock{650, 150, 800, 195};

// A hash of the position, so the same scene has the same grain in each run. The arithmetic is
// unsigned and wraps, which also covers the negative x that a shifted scene passes in.
uint32_t Noise(int x, int y)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// The defaults describe the scene that SetUp keeps; a test case changes one field and compares the
// result.
struct Scene
{
    bool house = true;
    bool sign = true;
    bool figure = true;
    int figureLift = 0;
    int shift = 0;
    int jitter = 0;
    bool black = false;
    int clock = 0;
    int width = kWidth;
};

Picture Draw(const Scene& scene)
{
    Picture picture{scene.width, kHeight, std::vector<uint32_t>(std::size_t(scene.width) * kHeight, 0xFF000000)};
    if (scene.black)
        return picture;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < scene.width; ++x)
        {
            // Ground, house, sign and figure are looked up at the shifted position and move
            // together. The clock below uses x itself and stays in place, inside its ignored area.
            const int sx = x - scene.shift;
            const int grain = int(Noise(sx, y) % 48);
            int r = 0x70 + grain, g = 0x50 + grain, b = 0x30 + grain / 2;
            if (scene.house && kHouse.Contains(sx, y))
                r = 0xD8, g = 0xC8, b = 0xA8;
            if (scene.sign && kSign.Contains(sx, y))
                r = 0x30, g = 0x40, b = 0xC0;
            // The figure: a triangle standing in its area, lifted by a few rows.
            const int top = 330 - scene.figureLift, bottom = 370 - scene.figureLift;
            // The triangle is 1 pixel wide at the top and 39 wide in its last row (39 / 2 = 19 to
            // each side). Lifted by 4 it covers rows 326 to 365, still inside kFigureArea.
            if (scene.figure && y >= top && y < bottom && std::abs(sx - 400) <= (y - top) / 2)
                r = 0xE0, g = 0xE0, b = 0xF0;
            if (kClock.Contains(x, y) && (x / 7 + y / 5 + scene.clock) % 3 == 0)
                r = g = b = 0xFF;
            if (scene.jitter)
            {
                // For a jitter of 10 this is a value from -10 to 10 (remainder of 21, less 10). A
                // block's mean therefore moves by about 10 at most, within the tolerance of 20.
                const int d = int(Noise(x + 7, y + 11) % uint32_t(2 * scene.jitter + 1)) - scene.jitter;
                // The channels are packed with shifts and ORs below, so a value outside 0 to 255
                // would spill into its neighbours.
                r = std::clamp(r + d, 0, 255), g = std::clamp(g - d, 0, 255), b = std::clamp(b + d, 0, 255);
            }
            picture.pixels[std::size_t(y) * std::size_t(scene.width) + std::size_t(x)] =
                0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
        }
    return picture;
}

// In the order of the PictureAreas members: ignored, figures, features.
const PictureAreas kAreas{{kClock}, {kFigureArea}, {kHouse, kSign}};

class GoldenPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A value inherited from the caller's environment would make Check keep the screen instead
        // of comparing it.
        unsetenv("CLIENT_UPDATE_PICTURES");
        ASSERT_TRUE(m_golden.Keep(Draw(Scene{})));
    }

    // The folder is declared first because m_golden's initialiser reads its path.
    TestFolder m_folder;
    GoldenPicture m_golden{m_folder.path() / "pictures", "scene"};
};
} // namespace

TEST_F(GoldenPictureTest, IsKeptAtAQuarterOfTheScreenEachWay)
{
    const Picture reduced = GoldenPicture::Reduce(Draw(Scene{}));
    EXPECT_EQ(reduced.width, kWidth / 4);
    EXPECT_EQ(reduced.height, kHeight / 4);
    EXPECT_TRUE(std::filesystem::exists(m_golden.File()));
    EXPECT_LT(std::filesystem::file_size(m_golden.File()), 200000u);
}

TEST_F(GoldenPictureTest, WhatRenderersChangeBetweenMachinesPasses)
{
    // The shift by one pixel touches the edges only: the sign's left column, 6 of its 36 blocks,
    // takes in some ground, which stays under the quarter a feature may lose.
    const struct
    {
        const char* what;
        std::function<void(Scene&)> change;
    } cases[] = {
        {"the same scene", [](Scene&) {}},
        {"every channel off by up to 10", [](Scene& s) { s.jitter = 10; }},
        {"the scene a pixel to the right", [](Scene& s) { s.shift = 1; }},
        {"the figure lifted by its motion", [](Scene& s) { s.figureLift = 4; }},
        {"another time on the clock", [](Scene& s) { s.clock = 1; }},
    };
    for (const auto& c : cases)
    {
        Scene scene;
        c.change(scene);
        EXPECT_EQ(m_golden.Compare(Draw(scene), kAreas), "") << c.what;
    }
}

TEST_F(GoldenPictureTest, AMissingPartOfTheSceneFails)
{
    // The expected text also shows which stage caught the change. The missing house alone alters
    // 30 x 25 = 750 blocks, far over the whole-screen limit of 146. The sign has 36, passes that
    // stage and fails as a feature. Without the figure its area is plain ground, darker and much
    // less varied.
    const struct
    {
        const char* what;
        std::function<void(Scene&)> change;
        const char* says;
    } cases[] = {
        {"a black screen", [](Scene& s) { s.black = true; }, "blocks differ"},
        {"the house missing", [](Scene& s) { s.house = false; }, "blocks differ"},
        // Too small to matter among the screen's blocks: its feature area catches it.
        {"the sign missing", [](Scene& s) { s.sign = false; }, "of the feature at 640,196"},
        {"the figure missing", [](Scene& s) { s.figure = false; }, "the figure at 370,316"},
        {"the scene moved far", [](Scene& s) { s.shift = 40; }, "blocks differ"},
        {"another screen size", [](Scene& s) { s.width = 640; }, "is kept for a screen of 800x600"},
    };
    for (const auto& c : cases)
    {
        Scene scene;
        c.change(scene);
        EXPECT_NE(m_golden.Compare(Draw(scene), kAreas).find(c.says), std::string::npos)
            << c.what << ": " << m_golden.Compare(Draw(scene), kAreas);
    }
}

TEST_F(GoldenPictureTest, AMissingPictureSaysHowToMakeIt)
{
    const GoldenPicture missing(m_folder.path() / "pictures", "nowhere");
    EXPECT_NE(missing.Compare(Draw(Scene{}), kAreas).find("CLIENT_UPDATE_PICTURES=nowhere"), std::string::npos);
}

TEST_F(GoldenPictureTest, TheEnvironmentNamesThePicturesToMakeAnew)
{
    Scene changed;
    changed.house = false;
    // "scenery" begins with "scene" but must not select it: names are matched whole. Check then
    // still compares, and reports the missing house.
    for (const char* names : {"other", "scenery,other"})
    {
        setenv("CLIENT_UPDATE_PICTURES", names, 1);
        EXPECT_FALSE(m_golden.UpdateRequested()) << names;
        EXPECT_NE(m_golden.Check(Draw(changed), kAreas), "") << names;
    }
    for (const char* names : {"scene", "other,scene", "all", "1"})
    {
        setenv("CLIENT_UPDATE_PICTURES", names, 1);
        EXPECT_TRUE(m_golden.UpdateRequested()) << names;
    }
    // The variable is still "1" from the last round of the loop, so this call overwrites the kept
    // picture. The Compare below then has to match the scene without the house.
    EXPECT_EQ(m_golden.Check(Draw(changed), kAreas), "");
    unsetenv("CLIENT_UPDATE_PICTURES");
    EXPECT_EQ(m_golden.Compare(Draw(changed), kAreas), "") << "the house-less scene was kept";
}
