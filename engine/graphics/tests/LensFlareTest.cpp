/*
 * Checks where a lens flare's parts land, how bright they are, and which pixels and device states
 * they leave behind. The first test does pure arithmetic; the others render through the shared
 * fixture and read single pixels back. Set-up writes small solid-colour images, then each test
 * configures the flare, loads images if it needs them, aims the camera and computes the sun before
 * drawing. That order matters: the load calls obey the switches set by Configure.
 */
#include "ImageFixtures.h"
#include "ResourceFixture.h"

#include "graphics/LensFlare.h"
#include "graphics/StateManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace
{
// Position scales the offset from the centre to the sun and flips its sign. With the centre at
// (64, 48) and the sun at (100, 20) the offset is (36, -28), so -0.5 gives (64 + 18, 48 - 14) =
// (82, 34).
TEST(FlareElements, LieOnTheLineFromTheSunThroughTheCentre)
{
    struct Case
    {
        float position;
        float x, y;
    };
    const Case cases[] = {
        {-1.0f, 100.0f, 20.0f}, // on the sun
        {0.0f, 64.0f, 48.0f},   // on the screen centre
        {1.0f, 28.0f, 76.0f},   // on the mirror point
        {-0.5f, 82.0f, 34.0f},
    };
    for (const Case& c : cases)
    {
        const D3DXVECTOR2 centre = CFlare::ElementCenter(c.position, 128.0f, 96.0f, 100.0f, 20.0f);
        EXPECT_FLOAT_EQ(centre.x, c.x) << c.position;
        EXPECT_FLOAT_EQ(centre.y, c.y) << c.position;
    }
}

class LensFlareTest : public CResourceFixture
{
protected:
    void SetUp() override
    {
        CResourceFixture::SetUp();
        CScreen::SetPerspective(60.0f, float(kWidth) / float(kHeight), 10.0f, 100000.0f);
        std::filesystem::create_directories("flares");
        // Sixteen pixels match the 4 x 4 size, which MakeTGA does not check. The bytes are TGA
        // even under the .dds names below.
        const auto transparent = fixtures::MakeTGA(4, 4, fixtures::Solid(16, 0x00000000u), true);
        for (const char* name : {"flare2.dds", "flare3.dds", "flare4.dds", "flare6.dds"})
            WriteFile(std::string("flares/") + name, transparent);
        WriteFile("flares/flare1.dds", fixtures::MakeTGA(4, 4, fixtures::Solid(16, 0xFFFFFFFFu), true));
        WriteFile("sun.tga", fixtures::MakeTGA(4, 4, fixtures::Solid(16, 0xFFFFFFFFu), true));
    }

    void TearDown() override
    {
        // The flare goes before the base class tears down; left to the destructor it would outlive
        // that step.
        m_flare.reset();
        CResourceFixture::TearDown();
    }

    // The camera looks up at a sun straight above or down, away from it.
    void LookUp(bool up)
    {
        // The light travels along -z, so the sun stands towards +z: a target at z = +100 puts it
        // in the middle of the view, one at -100 behind the camera.
        CScreen::SetEyeCamera(0, 0, 0, 0, 0, up ? 100.0f : -100.0f, 0, 1, 0);
        m_flare->Compute(D3DXVECTOR3(0.0f, 0.0f, -1.0f));
    }

    bool AllBlack()
    {
        // At reads the captured picture, so a fresh capture has to come first.
        Capture();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (At(x, y) != 0xFF000000u)
                    return false;
        return true;
    }

    // Built with the fixture object, thus before SetUp runs, and new for each test.
    std::unique_ptr<CLensFlare> m_flare = std::make_unique<CLensFlare>();
};

TEST_F(LensFlareTest, SunAtTheCentreShinesAtFullBrightness)
{
    m_flare->Configure(true, true, 0.7f, 1.0f, 1.0f, 1.0f);
    LookUp(true);
    EXPECT_TRUE(m_flare->IsSunVisible());
    EXPECT_NEAR(m_flare->GetSunPixel().x, kWidth / 2.0f, 0.01f);
    EXPECT_NEAR(m_flare->GetSunPixel().y, kHeight / 2.0f, 0.01f);
    EXPECT_NEAR(m_flare->GetSunRelative().x, 0.5f, 1e-4f);
    EXPECT_NEAR(m_flare->GetBrightness(), 0.7f, 1e-4f);
    m_flare->CompareSampleBuffers();
    EXPECT_NEAR(m_flare->GetBrightness(), 0.7f, 1e-4f) << "equal sample buffers do not dim the flare";
}

TEST_F(LensFlareTest, SunBehindTheCameraDrawsNothing)
{
    m_flare->Configure(true, true, 1.0f, 1.0f, 1.0f, 1.0f);
    // Images are loaded so that a black screen can only come from the hidden sun, not from having
    // nothing to draw.
    m_flare->LoadFlares("flares");
    m_flare->SetMainFlare("sun.tga", 0.1f);
    LookUp(false);
    EXPECT_FALSE(m_flare->IsSunVisible());
    m_flare->RenderSun();
    m_flare->CompareSampleBuffers();
    m_flare->RenderFlares();
    EXPECT_TRUE(AllBlack());
}

TEST_F(LensFlareTest, DisabledFlareIgnoresItsImages)
{
    m_flare->Configure(false, true, 1.0f, 1.0f, 1.0f, 1.0f);
    m_flare->LoadFlares("flares");
    m_flare->SetMainFlare("sun.tga", 0.1f);
    EXPECT_TRUE(m_flare->GetFlare().GetElements().empty());
    EXPECT_FALSE(m_flare->HasMainFlare());
    LookUp(true);
    EXPECT_EQ(m_flare->GetBrightness(), 0.0f) << "a disabled flare keeps its brightness";

    // The same object is switched on with only the main flare off, and the two loads now run in
    // the opposite order.
    m_flare->Configure(true, false, 1.0f, 1.0f, 1.0f, 1.0f);
    m_flare->SetMainFlare("sun.tga", 0.1f);
    m_flare->LoadFlares("flares");
    EXPECT_FALSE(m_flare->HasMainFlare()) << "the main flare is off";
    EXPECT_EQ(m_flare->GetFlare().GetElements().size(), CFlare::kElementCount);
    m_flare->LoadFlares("flares");
    EXPECT_EQ(m_flare->GetFlare().GetElements().size(), CFlare::kElementCount) << "a second load replaces the first";
}

TEST_F(LensFlareTest, MainFlareIsDrawnAroundTheSunAndTheCameraIsKept)
{
    m_flare->Configure(true, true, 1.0f, 1.0f, 1.0f, 1.0f);
    m_flare->SetMainFlare("sun.tga", 0.1f);
    LookUp(true);
    D3DMATRIX before{};
    CStateManager::Instance().GetTransform(D3DTS_PROJECTION, &before);
    m_flare->RenderSun();
    Capture();
    EXPECT_EQ(At(kWidth / 2, kHeight / 2), 0xFFFFFFFFu);
    // Half extents: 0.1 of the width across, 0.1 x width / height of the height up and down.
    EXPECT_EQ(At(kWidth / 2 + 10, kHeight / 2 + 10), 0xFFFFFFFFu);
    // The half width is 0.1 of the screen width, so 10 pixels out is still inside the image and 16
    // is past its edge.
    EXPECT_EQ(At(kWidth / 2 + 16, kHeight / 2), 0xFF000000u);
    EXPECT_EQ(At(2, 2), 0xFF000000u);
    D3DMATRIX after{};
    CStateManager::Instance().GetTransform(D3DTS_PROJECTION, &after);
    // A bytewise comparison: the projection must come back bit for bit, not just nearly equal.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof(before)), 0);
    EXPECT_EQ(CStateManager::Instance().GetRenderState(D3DRS_ZENABLE), 0u);
    EXPECT_EQ(CStateManager::Instance().GetRenderState(D3DRS_DESTBLEND), uint32_t(D3DBLEND_INVSRCALPHA));
}

TEST_F(LensFlareTest, GlareTintsTheScreenAndElementsAddLight)
{
    // Only flare1.dds is visible: elements 2 and 4, both 32 pixels from their centre, which is
    // the screen centre when the sun is there.
    m_flare->Configure(true, true, 1.0f, 0.0f, 0.0f, 0.0f);
    // With a black brightness colour the glare adds nothing, so any light comes from the elements:
    // 20 pixels out is within their 32, 40 is beyond.
    m_flare->LoadFlares("flares");
    LookUp(true);
    m_flare->RenderFlares();
    Capture();
    EXPECT_NE(At(kWidth / 2 + 20, kHeight / 2), 0xFF000000u);
    EXPECT_EQ(At(kWidth / 2 + 40, kHeight / 2), 0xFF000000u);
    EXPECT_EQ(CStateManager::Instance().GetRenderState(D3DRS_DESTBLEND), uint32_t(D3DBLEND_INVSRCALPHA));

    // A red glare at full brightness.
    m_flare->Configure(true, true, 1.0f, 1.0f, 0.0f, 0.0f);
    LookUp(true);
    // Wipes the light left by the first half, so that the corner pixel shows the glare alone.
    CScreen::Clear();
    m_flare->RenderFlares();
    Capture();
    EXPECT_EQ(At(2, 2), 0xFFFF0000u) << "the glare in the brightness colour at full brightness";
}
} // namespace
