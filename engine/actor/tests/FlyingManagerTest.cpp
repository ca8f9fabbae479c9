// The flying manager: fly scripts keyed by their normalised name, indices that keep their first
// registration, launches by id and by index (fireworks into the sky), and the per-frame walk
// that recycles the objects that ended.
#include "FlyingFixture.h"

#include "actor/ActorInstance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The two scripts differ in speed and range, so a test can tell from the loaded values which one
// it got.
const char kArrowScript[] = "InitialVelocity 600\nRange 2000\n";
const char kBoltScript[] = "InitialVelocity 900\nRange 3000\n";

// The search resumes one character after the start of the last match, so overlapping matches count
// too: "aa" is found twice in "aaa".
std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class FlyingManagerTest : public CFlyingFixture
{
protected:
    // The base set-up creates the managers first. The scripts are only written to disk here; each
    // test registers the ones it needs, so the data count starts at 0.
    void SetUp() override
    {
        CFlyingFixture::SetUp();
        WriteFile("fly/arrow.msf", kArrowScript);
        WriteFile("fly/bolt.msf", kBoltScript);
    }

    // Runs the callable with stderr redirected and returns what was logged. Do not nest calls, as
    // GoogleTest allows one stderr capture at a time. Use EXPECT inside the callable: a failed
    // ASSERT would leave only the callable, not the test.
    template <typename TRun>
    static std::string Captured(TRun run)
    {
        ::testing::internal::CaptureStderr();
        run();
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(FlyingManagerTest, TheSameScriptUnderAnotherSpellingIsAlreadyRegistered)
{
    // The ids start out different, so their being equal later proves that the failed registration
    // wrote its id as well.
    uint32_t first = 0;
    uint32_t second = 1;
    // Case and slash direction differ from the plain spelling, yet both lead to the same id and
    // one stored script.
    ASSERT_TRUE(m_flying->RegisterFlyingData("Fly\\Arrow.MSF", first));
    const std::string log = Captured([&] { EXPECT_FALSE(m_flying->RegisterFlyingData("fly/arrow.msf", second)); });
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, CFlyingManager::GetFlyingDataID("fly/arrow.msf"));
    EXPECT_NE(log.find("CFlyingManager::RegisterFlyingData - Already exists flying data named [fly/arrow.msf]"),
              std::string::npos);
    EXPECT_EQ(m_flying->GetDataCount(), 1u);
    ASSERT_NE(m_flying->GetData(first), nullptr);
    EXPECT_FLOAT_EQ(m_flying->GetData(first)->initialVelocity, 600.0f);
    // The motion-event form is silent about duplicates.
    EXPECT_TRUE(Captured([&] { EXPECT_FALSE(m_flying->RegisterFlyingData("fly/arrow.msf")); }).empty());
}

// The id depends on the name alone, so the caller receives it even when loading fails. The data
// count shows that no half-loaded entry remains under that id.
TEST_F(FlyingManagerTest, AnUnreadableScriptIsLoggedAndLeavesTheMapsAlone)
{
    uint32_t id = 0;
    const std::string log = Captured([&] { EXPECT_FALSE(m_flying->RegisterFlyingData("fly/missing.msf", id)); });
    EXPECT_EQ(id, CFlyingManager::GetFlyingDataID("fly/missing.msf"));
    EXPECT_NE(log.find("CEffectManager::RegisterFlyingData fly/missing.msf - Failed to load flying data file"),
              std::string::npos);
    EXPECT_EQ(m_flying->GetDataCount(), 0u);
    EXPECT_FALSE(m_flying->RegisterFlyingData("fly/missing.msf"));
    // The pooled object went back and serves the next load.
    EXPECT_TRUE(m_flying->RegisterFlyingData("fly/arrow.msf"));
    EXPECT_FLOAT_EQ(m_flying->GetData(CFlyingManager::GetFlyingDataID("fly/arrow.msf"))->range, 2000.0f);
}

// Registering an index also registers its script, and that step fails for a duplicate name. Index
// 2 therefore gets no entry, even though the data exists. Each of the two messages must appear
// exactly once.
TEST_F(FlyingManagerTest, AnIndexCannotTakeAScriptAlreadyRegistered)
{
    ASSERT_TRUE(m_flying->RegisterIndexFlyData(1, CFlyingManager::INDEX_FLY_TYPE_NORMAL, "fly/arrow.msf"));
    const std::string log = Captured([&] {
        EXPECT_FALSE(m_flying->RegisterIndexFlyData(2, CFlyingManager::INDEX_FLY_TYPE_NORMAL, "fly/arrow.msf"));
    });
    EXPECT_EQ(CountOf(log, "Already exists flying data"), 1u);
    EXPECT_EQ(CountOf(log, "CFlyingManager::RegisterIndexFlyData(dwIndex=2, c_szFileName=fly/arrow.msf) - Failed to "
                           "load flying data file"),
              1u);
    EXPECT_EQ(m_flying->GetIndexFlyData(2), nullptr);
}

TEST_F(FlyingManagerTest, AnIndexKeepsItsFirstScript)
{
    ASSERT_TRUE(m_flying->RegisterIndexFlyData(4, CFlyingManager::INDEX_FLY_TYPE_NORMAL, "fly/arrow.msf"));
    // Succeeds because the bolt script is new and gets loaded, which raises the data count to 2.
    // The index entry itself keeps both its first script and its first type.
    EXPECT_TRUE(m_flying->RegisterIndexFlyData(4, CFlyingManager::INDEX_FLY_TYPE_AUTO_FIRE, "fly/bolt.msf"));
    EXPECT_EQ(m_flying->GetDataCount(), 2u);
    const CFlyingManager::SIndexFlyData* entry = m_flying->GetIndexFlyData(4);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->dataId, CFlyingManager::GetFlyingDataID("fly/arrow.msf"));
    EXPECT_EQ(entry->type, CFlyingManager::INDEX_FLY_TYPE_NORMAL);
}

TEST_F(FlyingManagerTest, LaunchesByIdAndIndexAndRecyclesWhatEnded)
{
    uint32_t id = 0;
    ASSERT_TRUE(m_flying->RegisterFlyingData("fly/arrow.msf", id));
    ASSERT_TRUE(m_flying->RegisterIndexFlyData(7, CFlyingManager::INDEX_FLY_TYPE_NORMAL, "fly/bolt.msf"));

    // No script is registered under this id, so the launch returns null.
    EXPECT_EQ(m_flying->CreateFlyingInstanceFlyTarget(id + 1, D3DXVECTOR3(), CFlyTarget(D3DXVECTOR3(0, -100, 0)), true),
              nullptr);
    const std::string log = Captured(
        [&] { EXPECT_EQ(m_flying->CreateIndexedFlyingInstanceFlyTarget(8, D3DXVECTOR3(), CFlyTarget()), nullptr); });
    EXPECT_NE(log.find("CFlyingManager::CreateIndexedFlyingInstanceFlyTarget(dwIndex=8) - Not registered index"),
              std::string::npos);

    // A near target ends soon; a far one flies on.
    CFlyingInstance* near =
        m_flying->CreateFlyingInstanceFlyTarget(id, D3DXVECTOR3(), CFlyTarget(D3DXVECTOR3(0, -50, 0)), true);
    CFlyingInstance* far =
        m_flying->CreateIndexedFlyingInstanceFlyTarget(7, D3DXVECTOR3(), CFlyTarget(D3DXVECTOR3(0, -2500, 0)));
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    // Comparing data pointers proves that index 7 led to the bolt script and not to the arrow.
    EXPECT_EQ(far->GetData(), m_flying->GetData(CFlyingManager::GetFlyingDataID("fly/bolt.msf")));
    EXPECT_EQ(m_flying->GetInstanceCount(), 2u);
    // Ten steps carry the arrow, at about 10 units each, past its target at 50, while the bolt
    // covers some 150 of its 2500 units. Update recycles the arrow, so the near pointer must not
    // be used after this loop.
    for (int step = 0; step < 10; ++step)
    {
        m_timer.Advance();
        m_flying->Update();
    }
    EXPECT_EQ(m_flying->GetInstanceCount(), 1u);
    EXPECT_TRUE(far->IsAlive());
    m_flying->DeleteAllInstances();
    EXPECT_EQ(m_flying->GetInstanceCount(), 0u);
}

// Destroy drops the objects and the scripts but keeps the index entries. An index that survives
// this way finds no data and returns null without logging, unlike an index that was not registered
// at all.
TEST_F(FlyingManagerTest, AfterDestroyIndexedLaunchesFindNoData)
{
    ASSERT_TRUE(m_flying->RegisterIndexFlyData(1, CFlyingManager::INDEX_FLY_TYPE_NORMAL, "fly/arrow.msf"));
    ASSERT_NE(m_flying->CreateIndexedFlyingInstanceFlyTarget(1, D3DXVECTOR3(), CFlyTarget(D3DXVECTOR3(0, -900, 0))),
              nullptr);
    m_flying->Destroy();
    EXPECT_EQ(m_flying->GetInstanceCount(), 0u);
    EXPECT_EQ(m_flying->GetDataCount(), 0u);
    ASSERT_NE(m_flying->GetIndexFlyData(1), nullptr);
    const std::string log = Captured([&] {
        EXPECT_EQ(m_flying->CreateIndexedFlyingInstanceFlyTarget(1, D3DXVECTOR3(), CFlyTarget(D3DXVECTOR3(0, -900, 0))),
                  nullptr);
    });
    EXPECT_TRUE(log.empty());
}

TEST_F(FlyingManagerTest, IndexedFlyLaunchesByTheEntrysType)
{
    ASSERT_TRUE(m_flying->RegisterIndexFlyData(1, CFlyingManager::INDEX_FLY_TYPE_NORMAL, "fly/arrow.msf"));
    ASSERT_TRUE(m_flying->RegisterIndexFlyData(2, CFlyingManager::INDEX_FLY_TYPE_AUTO_FIRE, "fly/bolt.msf"));
    CActorInstance shooter;
    CActorInstance target;
    shooter.SetCurPosition(D3DXVECTOR3(100, -100, 10));
    target.SetCurPosition(D3DXVECTOR3(100, -900, 10));

    // An unknown index is logged and launches nothing.
    const std::string log = Captured([&] { m_flying->CreateIndexedFly(9, &shooter, &target); });
    EXPECT_NE(log.find("CFlyingManager::CreateIndexedFly(dwIndex=9) - Not registered index"), std::string::npos);
    EXPECT_EQ(m_flying->GetInstanceCount(), 0u);

    struct SCase
    {
        uint32_t index;
        float startHeight;
    };
    // The shooter stands at height 10. The normal type starts right there, the auto-fire type 100
    // units higher, at 110.
    for (const SCase& c : {SCase{1, 10.0f}, SCase{2, 110.0f}})
    {
        SCOPED_TRACE(c.index);
        m_flying->DeleteAllInstances();
        m_flying->CreateIndexedFly(c.index, &shooter, &target);
        ASSERT_EQ(m_flying->GetInstanceCount(), 1u);
        // This reference is valid only until DeleteAllInstances below recycles the object.
        const CFlyingInstance& instance = *m_flying->GetInstances().front();
        EXPECT_EQ(instance.GetPosition(), D3DXVECTOR3(100, -100, c.startHeight));
        EXPECT_TRUE(instance.GetFlyTarget().IsObject());
        // The cast selects the interface part of the actor, whose address can differ from that of
        // the actor itself.
        EXPECT_EQ(instance.GetFlyTarget().GetFlyTarget(), static_cast<IFlyTargetableObject*>(&target));
        m_flying->DeleteAllInstances();
        // Deleting the flying object must also take it off the target's list of targeters, or the
        // target would go on counting an object that is gone.
        EXPECT_EQ(target.GetFlyTargeterCount(), 0u);
    }
}

TEST_F(FlyingManagerTest, FireworksFlyIntoTheSkyInFrontOfTheShooter)
{
    ASSERT_TRUE(m_flying->RegisterIndexFlyData(7, CFlyingManager::INDEX_FLY_TYPE_FIRE_CRACKER, "fly/arrow.msf"));
    CActorInstance shooter;
    CActorInstance target;
    shooter.SetCurPosition(D3DXVECTOR3(1000, -1000, 50));
    shooter.SetRotation(0.0f);
    // The sky point may differ from shot to shot, so the bounds are checked over twenty launches.
    for (int shot = 0; shot < 20; ++shot)
    {
        m_flying->DeleteAllInstances();
        m_flying->CreateIndexedFly(7, &shooter, &target);
        ASSERT_EQ(m_flying->GetInstanceCount(), 1u);
        const CFlyingInstance& instance = *m_flying->GetInstances().front();
        // The firework starts 200 units above the shooter: 50 + 200 = 250.
        EXPECT_EQ(instance.GetPosition(), D3DXVECTOR3(1000, -1000, 250));
        CFlyTarget sky = instance.GetFlyTarget();
        ASSERT_TRUE(sky.IsPosition());
        // Measured from the shooter's own position, not from the raised starting point, so the
        // height bounds of 1000 to 2500 count from z = 50.
        const D3DXVECTOR3 offset = sky.GetFlyTargetPosition() - D3DXVECTOR3(1000, -1000, 50);
        const float distance = std::hypot(offset.x, offset.y);
        // atan2 gives -180 to 180, so a full turn is added and the remainder taken. Straight along
        // -y is -90, which becomes 270, the middle of the allowed 240 to 300.
        const float angle = std::fmod(std::atan2(offset.y, offset.x) * 57.29578f + 360.0f, 360.0f);
        EXPECT_GE(distance, 2000.0f - 0.5f);
        EXPECT_LE(distance, 5000.0f + 0.5f);
        EXPECT_GE(angle, 240.0f - 0.01f);
        EXPECT_LE(angle, 300.0f + 0.01f);
        EXPECT_GE(offset.z, 1000.0f);
        EXPECT_LE(offset.z, 2500.0f);
        // The actor passed as target plays no part in a firework: the object aims at a position
        // and does not register with the actor.
        EXPECT_EQ(target.GetFlyTargeterCount(), 0u);
    }
}
} // namespace
