// Effect events of motions and effects attached to bones hand their effect files to the effect
// manager while they are read, so the effect exists before a motion first fires it.
#include "actor/MotionEventData.h"
#include "tables/RaceDataRecords.h"

#include "EffectScripts.h"
#include "RaceFileFixture.h"
#include "base/tests/RecordText.h"

#include "model/EffectManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Each test writes effect scripts to disk, loads a record from text and asks the effect manager
// for the data under the record's effect id. The manager is a member built with the fixture
// object, so it is already there while the records load; the last test drops it first to show that
// reading does not depend on it.
class EffectFileRegistrationTest : public CRaceFileFixture
{
protected:
    void TearDown() override
    {
        // The manager goes before the static shutdown, and both go before the base fixture.
        m_effects.reset();
        CEffectManager::DestroySystem();
        CRaceFileFixture::TearDown();
    }

    std::unique_ptr<CEffectManager> m_effects = std::make_unique<CEffectManager>();
};

TEST_F(EffectFileRegistrationTest, EffectEventsRegisterTheirFile)
{
    WriteFile("d:/quor vuva/effect/hit.mse", kLightEffect);
    WriteFile("d:/quor vuva/effect/splash.mse", kLightEffect);

    NMotionEvent::SMotionEventDataEffect effect;
    // The event names the file with capitals and backslashes although it was written in lower case
    // with slashes, so the name must match across both differences.
    ASSERT_TRUE(effect.Load(*LoadText("AttachingEnable 0\nAttachingBoneName \"\"\n"
                                      "EffectFileName \"D:\\Quor Vuva\\Effect\\Hit.mse\"\nEffectPosition 0 0 0\n")));
    NMotionEvent::SMotionEventDataEffectToTarget toTarget;
    ASSERT_TRUE(toTarget.Load(*LoadText("EffectFileName \"d:/quor vuva/effect/splash.mse\"\nEffectPosition 0 0 5\n")));

    CEffectData* data = nullptr;
    EXPECT_TRUE(m_effects->GetEffectData(effect.dwEffectIndex, &data));
    EXPECT_TRUE(m_effects->GetEffectData(toTarget.dwEffectIndex, &data));
    // Two different files give exactly two entries.
    EXPECT_EQ(m_effects->GetDataCount(), 2u);
}

TEST_F(EffectFileRegistrationTest, AttachedEffectRegistersItsScript)
{
    WriteFile("glow.mse", kLightEffect);
    NRaceData::SAttachingEffectData attached;
    ASSERT_TRUE(NRaceData::LoadEffectData(*LoadText("EffectScriptName \"glow.mse\"\n"), attached));
    CEffectData* data = nullptr;
    EXPECT_TRUE(m_effects->GetEffectData(CEffectManager::GetEffectID("glow.mse"), &data));
}

TEST_F(EffectFileRegistrationTest, WithoutAnEffectManagerTheRecordsStillRead)
{
    m_effects.reset();
    NMotionEvent::SMotionEventDataEffectToTarget toTarget;
    // The file is missing too, so a successful load needs neither a manager nor an existing
    // effect.
    EXPECT_TRUE(toTarget.Load(*LoadText("EffectFileName \"missing.mse\"\nEffectPosition 0 0 0\n")));
}
} // namespace
