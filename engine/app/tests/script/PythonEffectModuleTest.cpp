/*
 * Drives the effect module from script lines and checks the outcome in the effect and flying
 * managers, which the fixture owns as members. Return values are checked by Python asserts inside
 * the lines, and manager state by C++ expectations after them. A file must be registered before
 * effects are created from it, and a created effect is then addressed by its index until it is
 * deleted or an update finds it finished. The managers work over shared pools, so teardown has an
 * order to keep.
 */
#include "PythonEnvironment.h"
#include "base/tests/TestFolder.h"

#include "actor/FlyingManager.h"
#include "base/Timer.h"
#include "graphics/LightManager.h"
#include "model/EffectData.h"
#include "model/EffectInstance.h"
#include "model/EffectManager.h"
#include "pack/LumoPackManager.h"
#include "resource/TextFileLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A single light that lasts 0.05 and names no other file, so it ends within the updates of
// UpdateEndsFinishedEffects.
const char* const kFlash = "Group Light\n{\nDuration 0.05\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\nMaxRange 100\n"
                           "Attenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n";

// The effect module's calls, run in the embedded host over a created effect manager reading
// the effect files a test writes.
class EffectModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestLauncher();
        m_packs.SetSearchMode(false);
        // With a fixed step, time moves by the same amount on each Advance and effect lifetimes do
        // not depend on the machine's speed.
        m_timer.UseFixedStep();
        m_lights.Initialize();
        TestFolder::Write("fx/flash.mse", kFlash);
        TestFolder::Write("fly/arrow.msf", "InitialVelocity 600\nRange 2000\n");
        ASSERT_TRUE(TestLauncher().RunLine("import effect"));
    }

    // Members are destroyed only after TearDown, so the managers are emptied by hand first.
    // Freeing the pools earlier would leave the managers holding objects whose memory is gone.
    void TearDown() override
    {
        // The pools outlive the manager; what they made is released with them.
        m_effects.Destroy();
        m_flying.Destroy();
        CFlyingManager::DestroyDataPool();
        CEffectInstance::DestroySystem();
        CEffectData::DestroySystem();
        CTextFileLoader::DestroySystem();
    }

    // ASSERT_TRUE returns from this helper only, so a test goes on to its next statement after a
    // failed line.
    void Run(const std::string& line) { ASSERT_TRUE(TestLauncher().RunLine(line.c_str())) << line; }

    // Declared first, so it is built before the managers and destroyed after them.
    TestFolder m_folder;
    CLumoPackManager m_packs;
    CTimer m_timer;
    CLightManager m_lights;
    CEffectManager m_effects;
    CFlyingManager m_flying;
};

TEST_F(EffectModule, RegistersMovesAndDeletesEffects)
{
    Run("effect.RegisterEffect('fx/flash.mse')");
    ASSERT_EQ(m_effects.GetDataCount(), 1u);
    const uint32_t index = m_effects.CreateEffect("fx/flash.mse", D3DXVECTOR3(), D3DXVECTOR3());
    ASSERT_TRUE(m_effects.IsAliveEffect(index));

    Run("effect.SetPosition(" + std::to_string(index) + ", 1.0, 2, 3.5)");
    // GetSelectedInstance refers to the instance chosen here, so the selection must come before
    // the position is read.
    ASSERT_TRUE(m_effects.SelectEffectInstance(index));
    const D3DXVECTOR3& position = m_effects.GetSelectedInstance()->GetPosition();
    EXPECT_FLOAT_EQ(position.x, 1.0f);
    EXPECT_FLOAT_EQ(position.y, 2.0f);
    EXPECT_FLOAT_EQ(position.z, 3.5f);

    Run("effect.Render()");
    Run("effect.DeleteEffect(" + std::to_string(index) + ")");
    EXPECT_FALSE(m_effects.IsAliveEffect(index));
}

TEST_F(EffectModule, CreatesEffectsOfRegisteredFiles)
{
    Run("effect.RegisterEffect('fx/flash.mse')");
    Run("index = effect.CreateEffect('fx/flash.mse')");
    // Each call makes a separate effect, even for the same file, and the indices start above 0.
    Run("assert index > 0 and effect.CreateEffect('fx/flash.mse') != index");
    EXPECT_EQ(m_effects.GetInstanceCount(), 2u);
    // With no main character the effect starts at the origin.
    const uint32_t index = m_effects.GetEmptyIndex() - 2;
    // The empty index is the next one to be given out, so after two creations two below it is the
    // first effect: if 3 is next, the index is 1.
    ASSERT_TRUE(m_effects.SelectEffectInstance(index));
    const D3DXMATRIX& matrix = m_effects.GetSelectedInstance()->GetGlobalMatrix();
    // The fourth row of a D3DX matrix holds the translation.
    EXPECT_FLOAT_EQ(matrix._41, 0.0f);
    EXPECT_FLOAT_EQ(matrix._42, 0.0f);
    EXPECT_FLOAT_EQ(matrix._43, 0.0f);
}

TEST_F(EffectModule, RegistersIndexedFlyData)
{
    Run("effect.RegisterIndexedFlyData(4, effect.INDEX_FLY_TYPE_FIRE_CRACKER, 'fly/arrow.msf')");
    const CFlyingManager::SIndexFlyData* data = m_flying.GetIndexFlyData(4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->type, CFlyingManager::INDEX_FLY_TYPE_FIRE_CRACKER);
    // The entry stores the id derived from the file's path, not the path itself.
    EXPECT_EQ(data->dataId, CFlyingManager::GetFlyingDataID("fly/arrow.msf"));

    // A file that cannot be loaded leaves its slot without an entry.
    Run("effect.RegisterIndexedFlyData(5, 0, 'fly/missing.msf')");
    EXPECT_EQ(m_flying.GetIndexFlyData(5), nullptr);
}

TEST_F(EffectModule, UpdateEndsFinishedEffects)
{
    Run("effect.RegisterEffect('fx/flash.mse')");
    const uint32_t index = m_effects.CreateEffect("fx/flash.mse", D3DXVECTOR3(), D3DXVECTOR3());
    // Twenty steps outlast the light's 0.05 as long as one step is longer than 0.0025. The timer
    // advances before each update so that the update sees new time.
    for (int i = 0; i < 20; ++i)
    {
        m_timer.Advance();
        Run("effect.Update()");
    }
    EXPECT_FALSE(m_effects.IsAliveEffect(index));
    EXPECT_EQ(m_effects.GetInstanceCount(), 0u);
}

TEST_F(EffectModule, BadArgumentsAnswerNoneAndChangeNothing)
{
    // Missing arguments and wrong types must answer None; an exception would fail the line just as
    // a failed assert does.
    for (const char* line :
         {"assert effect.RegisterEffect() is None", "assert effect.RegisterEffect(5) is None",
          "assert effect.DeleteEffect('one') is None", "assert effect.SetPosition(1, 2.0) is None",
          "assert effect.SetPosition(1, 'x', 2, 3) is None", "assert effect.CreateEffect() is None",
          "assert effect.CreateEffect(3) is None", "assert effect.RegisterIndexedFlyData(1, 0) is None",
          "assert effect.RegisterIndexedFlyData(1, 0, 2) is None"})
        Run(line);
    EXPECT_EQ(m_effects.GetDataCount(), 0u);
}

TEST_F(EffectModule, Constants)
{
    // The numbers are written out rather than taken from the C++ enums, so a renumbered constant
    // fails here.
    Run("assert (effect.INDEX_FLY_TYPE_NORMAL, effect.INDEX_FLY_TYPE_FIRE_CRACKER, effect.INDEX_FLY_TYPE_AUTO_FIRE) == "
        "(0, 1, 2)");
    Run("assert (effect.FLY_NONE, effect.FLY_EXP, effect.FLY_HP_MEDIUM, effect.FLY_FIREWORK_XMAS) == (0, 1, 2, 13)");
    Run("assert (effect.FLY_CHAIN_LIGHTNING, effect.FLY_HP_SMALL, effect.FLY_SKILL_MUYEONG, "
        "effect.FLY_QUIVER_ATTACK_NORMAL)"
        " == (14, 15, 16, 17)");
}
} // namespace
