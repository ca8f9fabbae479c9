#include "world/SnowEnvironment.h"

#include "base/Random.h"

#include "WeatherEffectFixture.h"

#include <cmath>

namespace
{
class SnowEnvironmentTest : public CWeatherEffectFixture
{
protected:
    void SetUp() override
    {
        CWeatherEffectFixture::SetUp();
        AddTextures({"d:/quor vuva/special/snow.dds"});
        LookNorth();
        SetRandomSeed(77);
    }

    // The snow lets go of its texture before the resource manager goes.
    void TearDown() override
    {
        m_snow.Destroy();
        CWeatherEffectFixture::TearDown();
    }

    CSnowEnvironment m_snow;
};

TEST_F(SnowEnvironmentTest, SpawnsTenFlakesPerAdvanceAheadOfThePlayer)
{
    m_snow.Advance(); // off and empty: nothing
    EXPECT_EQ(m_snow.GetParticleCount(), 0u);

    m_snow.Enable();
    EXPECT_TRUE(m_snow.IsEnabled());
    const D3DXVECTOR3 centre(10000.0f, 20000.0f, 300.0f);
    m_snow.SetCentre(centre);
    m_snow.Advance();
    ASSERT_EQ(m_snow.GetParticleCount(), 10u);
    for (const CSnowParticle* flake : m_snow.GetParticles())
    {
        const D3DXVECTOR3& p = flake->GetPosition();
        // Born in the 7000-unit disc around a point 3500 ahead along the camera's view.
        EXPECT_LE(std::hypot(p.x - centre.x, p.y - (centre.y + 3500.0f)), 7000.5f);
        EXPECT_GE(p.z, centre.z + 1500.0f);
        EXPECT_LE(p.z, centre.z + 2000.0f);
    }
    PassSeconds(0.1f);
    m_snow.Advance();
    EXPECT_EQ(m_snow.GetParticleCount(), 20u);
}

TEST_F(SnowEnvironmentTest, SwitchedOffSnowKeepsFallingUntilTheFlakesAreGone)
{
    m_snow.Enable();
    m_snow.SetCentre(D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    for (int i = 0; i < 5; ++i)
        m_snow.Advance();
    ASSERT_EQ(m_snow.GetParticleCount(), 50u);

    m_snow.Disable();
    m_snow.SetCentre(D3DXVECTOR3(0.0f, 0.0f, 0.0f)); // flakes remain: the centre is still kept
    PassSeconds(1.0f);
    m_snow.Advance();
    EXPECT_EQ(m_snow.GetParticleCount(), 50u);
    // The slowest flake falls 50 units a second from at most 2000 above to 500 below.
    for (int second = 0; second < 60 && m_snow.GetParticleCount() > 0; ++second)
    {
        for (const CSnowParticle* flake : m_snow.GetParticles())
            EXPECT_GE(flake->GetPosition().z, -500.0f - 200.0f);
        PassSeconds(1.0f);
        m_snow.Advance();
    }
    EXPECT_EQ(m_snow.GetParticleCount(), 0u);

    // Off and empty: the centre is no longer followed.
    m_snow.SetCentre(D3DXVECTOR3(5.0f, 5.0f, 5.0f));
    EXPECT_FLOAT_EQ(m_snow.GetCentre().x, 0.0f);
}

TEST_F(SnowEnvironmentTest, DrawsAndRestoresTheStatesItChanged)
{
    m_snow.Enable();
    m_snow.SetCentre(D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    m_snow.Advance();
    CStateManager& states = CStateManager::Instance();
    states.SetRenderState(D3DRS_ZWRITEENABLE, 1);
    states.SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    m_snow.Render();
    EXPECT_EQ(states.GetRenderState(D3DRS_ZWRITEENABLE), 1u);
    EXPECT_EQ(states.GetRenderState(D3DRS_CULLMODE), uint32_t(D3DCULL_CCW));

    m_snow.Destroy();
    EXPECT_FALSE(m_snow.IsEnabled());
    EXPECT_EQ(m_snow.GetParticleCount(), 0u);
    m_snow.Render(); // nothing left to draw
}
} // namespace
