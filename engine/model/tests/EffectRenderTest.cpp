/*
 * Draws a one-particle effect with a real device and reads pixels back to see whether each
 * billboard type shows up. DrawCentre takes the effect from script text to screen: it writes and
 * registers the file, creates the effect, advances the clock, updates, renders and captures. The
 * timer, the light manager and the camera have to be set up before that, which the fixture does.
 */
#include "graphics/tests/ImageFixtures.h"
#include "graphics/tests/ResourceFixture.h"

#include "base/Timer.h"
#include "graphics/LightManager.h"
#include "model/EffectManager.h"

#include <string>

namespace
{
// Only the billboard type varies. At most one particle is emitted, at 100 per second, and it lives
// 10 s, so it is still there when the frame is drawn. Size, scale and colour are constant, which
// keeps the expected pixel simple.
std::string ParticleEffect(int billboard)
{
    return R"(
BoundingSphereRadius 0
Group Particle
{
    Group EmitterProperty
    {
        MaxEmissionCount 1
        CycleLength 10
        EmitterShape 0
        TimeEventEmissionCountPerSecond 0 100
        TimeEventLifeTime 0 10
        TimeEventSizeX 0 20
        TimeEventSizeY 0 20
    }
    Group ParticleProperty
    {
        SrcBlendType 5
        DestBlendType 2
        BillboardType )" +
           std::to_string(billboard) + R"(
        RotationType 0
        RotationSpeed 0
        RotationRandomStartingBegin 0
        RotationRandomStartingEnd 0
        StretchEnable 0
        TexAniType 0
        TexAniDelay 0.1
        TexAniRandomStartFrameEnable 0
        TimeEventScaleX 0 1
        TimeEventScaleY 0 1
        TimeEventRotation 0 0
        TimeEventColorRed 0 1
        TimeEventColorGreen 0 1
        TimeEventColorBlue 0 1
        TimeEventAlpha 0 1
        TextureFiles red.tga
    }
}
)";
}

// A particle effect drawn by the real device: a camera 100 units in front of the origin looks
// at it; an opaque red texture is added onto the black screen.
class EffectRenderTest : public CResourceFixture
{
protected:
    void SetUp() override
    {
        CResourceFixture::SetUp();
        WriteFile("red.tga", fixtures::MakeTGA(4, 4, fixtures::Solid(16, 0xFFFF0000u), true));
        m_timer.UseFixedStep();
        m_lights.Initialize();
        CScreen::SetPerspective(60.0f, float(kWidth) / float(kHeight), 1.0f, 1000.0f);
        CScreen::SetEyeCamera(0, -100, 0, 0, 0, 0, 0, 0, 1);
        CScreen::BuildViewFrustum();
    }

    void TearDown() override
    {
        // The effects hold images of the resource manager the base fixture ends.
        m_effects.Destroy();
        CResourceFixture::TearDown();
    }

    // The file name contains the type, so different types are different effects to the manager.
    // The result is the pixel in the middle of the screen, where the origin is projected.
    uint32_t DrawCentre(int billboard)
    {
        const std::string name = "fx" + std::to_string(billboard) + ".mse";
        const std::string text = ParticleEffect(billboard);
        WriteFile(name, std::vector<uint8_t>(text.begin(), text.end()));
        EXPECT_TRUE(m_effects.RegisterEffect(name.c_str()));
        m_effects.CreateEffect(name.c_str(), D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 0, 0));
        // Without this step no time would pass for the emitter. At 100 per second, 0.01 s is
        // enough for the one particle.
        m_timer.Advance();
        m_effects.Update();
        CScreen::Clear();
        m_effects.Render();
        Capture();
        return At(kWidth / 2, kHeight / 2);
    }

    CTimer m_timer;
    CLightManager m_lights;
    CEffectManager m_effects;
};
} // namespace

TEST_F(EffectRenderTest, FacingParticleIsDrawnWithItsTexture)
{
    const uint32_t centre = DrawCentre(0);
    // Red is in bits 16 to 23 and green in bits 8 to 15. The limits are loose so that filtering
    // and blending may shift the values a little.
    EXPECT_GT((centre >> 16) & 0xFF, 200u) << std::hex << centre;
    EXPECT_LT((centre >> 8) & 0xFF, 40u) << std::hex << centre;
    // A corner pixel lies far outside the small quad and must keep the black of the clear.
    EXPECT_EQ(At(2, 2) & 0xFFFFFF, 0u);
}

TEST_F(EffectRenderTest, UprightCrossedQuadsAreDrawn)
{
    const uint32_t centre = DrawCentre(4);
    EXPECT_GT((centre >> 16) & 0xFF, 200u) << std::hex << centre;
}

TEST_F(EffectRenderTest, UnknownBillboardDrawsNothing)
{
    // Registering the effect still succeeds with this type; only the drawing is left out, so the
    // centre stays black.
    EXPECT_EQ(DrawCentre(6) & 0xFFFFFF, 0u);
}
