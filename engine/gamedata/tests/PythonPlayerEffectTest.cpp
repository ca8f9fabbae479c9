/*
 * Checks which effect registrations a player accepts and that an accepted effect can then be
 * spawned by its index. The player reaches the effect manager without being handed it, so the
 * fixture has to build the manager before a test registers anything. The effect itself is a small
 * light script written to the working folder, and the results are read from the manager's data and
 * instance counts.
 */
#include "PlayerTestSupport.h"
#include "graphics/tests/RecordingDevice.h"
#include "model/tests/EffectFileFixture.h"

#include "base/Timer.h"
#include "graphics/LightManager.h"
#include "graphics/StateManager.h"
#include "model/EffectInstance.h"
#include "model/EffectManager.h"
#include "resource/TextFileLoader.h"

#include <memory>

namespace
{
const char* const kPickEffect = "d:/quor vuva/effect/etc/click/click.mse";

// A player beside an effect manager that can load a light effect from the working folder.
class PlayerEffectTest : public CEffectFileFixture
{
protected:
    void SetUp() override
    {
        CEffectFileFixture::SetUp();
        m_timer.UseFixedStep();
        m_lights.Initialize();
        m_device = new RecordingDevice();
        m_states = std::make_unique<CStateManager>(m_device);
        m_effects = std::make_unique<CEffectManager>();
        WriteFile(kPickEffect, "Group Light\n{\nDuration 0.05\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\n"
                               "MaxRange 100\nAttenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n");
    }

    void TearDown() override
    {
        // Teardown runs against the order of construction: the state manager was built on the
        // device, so it goes before the device is released.
        m_effects.reset();
        CEffectManager::DestroySystem();
        CTextFileLoader::DestroySystem();
        m_states.reset();
        m_device->Release();
        CEffectFileFixture::TearDown();
    }

    CTimer m_timer;
    CLightManager m_lights;
    // Created with new and given up through Release, so no smart pointer may own it.
    RecordingDevice* m_device = nullptr;
    std::unique_ptr<CStateManager> m_states;
    std::unique_ptr<CEffectManager> m_effects;
    CPythonPlayer m_player;
};

TEST_F(PlayerEffectTest, OnlyTheGroundPickEffectIsRegistered)
{
    EXPECT_FALSE(m_player.RegisterEffect(1, kPickEffect, false));
    // The path is valid, so the refusal is due to index 1 alone, and nothing was loaded for it.
    EXPECT_EQ(m_effects->GetDataCount(), 0u);
    EXPECT_FALSE(m_player.RegisterEffect(0, "d:/quor vuva/effect/missing.mse", false));
    EXPECT_FALSE(m_player.RegisterEffect(0, nullptr, false));
    ASSERT_TRUE(m_player.RegisterEffect(0, kPickEffect, true));
    EXPECT_EQ(m_effects->GetDataCount(), 1u);
}

TEST_F(PlayerEffectTest, TheRegisteredEffectIsCreatedForIndexZeroOnly)
{
    ASSERT_TRUE(m_player.RegisterEffect(0, kPickEffect, false));
    m_player.CreatePlayerEffect(1, 1.0f, 2.0f, 3.0f);
    // An index without an effect is ignored and leaves no instance behind.
    EXPECT_EQ(m_effects->GetInstanceCount(), 0u);
    m_player.CreatePlayerEffect(0, 100.0f, 200.0f, 30.0f);
    ASSERT_EQ(m_effects->GetInstanceCount(), 1u);
}
} // namespace
