// Flying objects: aiming, the segment test against the target, range running out, homing
// limits, piercing through characters, the monster-hit-effect setting, attached effect
// placement and the ground test.
#include "FlyingFixture.h"

#include "config/PythonSystem.h"
#include "graphics/BaseCollisionInstance.h"
#include "world/MapManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr float kRadToDeg = 57.29578f;

// Both vectors are scaled to unit length first, so only direction counts. The result runs from 0
// to 180 degrees and carries no sign: (1, 0, 0) against (0, -1, 0) gives a dot product of 0 and so
// 90, whichever way the turn went.
float AngleBetween(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    D3DXVECTOR3 ua, ub;
    D3DXVec3Normalize(&ua, &a);
    D3DXVec3Normalize(&ub, &b);
    // Rounding can leave the dot product of two equal directions a little above 1, where acos
    // gives NaN and the comparisons in the tests would fail for no real reason.
    const float dot = std::fmax(-1.0f, std::fmin(1.0f, D3DXVec3Dot(&ua, &ub)));
    return std::acos(dot) * kRadToDeg;
}

// A map manager with no map: the terrain height query logs and gives 0.
class CEmptyMapManager : public CMapManager
{
protected:
    std::unique_ptr<CMapBase> AllocMap() override { return nullptr; }
};

// A scene object that is not a character, with one sphere collision shape.
class CFakeScenery : public CGraphicThingInstance
{
public:
    // The shape is added with an identity matrix, so its centre is already in world coordinates.
    // The same centre and radius are kept for GetBoundingSphere, which keeps the culling volume
    // and the collision shape in step.
    CFakeScenery(const D3DXVECTOR3& center, float radius) : m_center(center), m_radius(radius)
    {
        SCollisionShapeRecord record;
        record.type = COLLISION_SHAPE_SPHERE;
        record.position[0] = center.x;
        record.position[1] = center.y;
        record.position[2] = center.z;
        record.dimensions[0] = radius;
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        AddCollision(record, identity);
    }
    ~CFakeScenery() override { ClearCollision(); }

    void GetBoundingSphere(D3DXVECTOR3& center, float& radius) override
    {
        center = m_center;
        radius = m_radius;
    }

private:
    D3DXVECTOR3 m_center;
    float m_radius;
};

class FlyingInstanceTest : public CFlyingFixture
{
protected:
    // The flying object goes first, while the effect manager and the pools that the base tear-down
    // destroys still exist. A test that deletes its object early sets m_instance to null, so the
    // same object is not deleted a second time here.
    void TearDown() override
    {
        CFlyingInstance::Delete(m_instance);
        CFlyingFixture::TearDown();
    }

    // Fill m_data before calling, because Create receives its address. The fixture tracks a single
    // object: a test that launches again must delete the earlier one first or its pointer is lost.
    // The returned reference is dead once m_instance is deleted.
    CFlyingInstance& Launch(const D3DXVECTOR3& start, const CFlyTarget& target, bool canAttack = true)
    {
        m_instance = CFlyingInstance::New();
        m_instance->Create(&m_data, start, target, canAttack);
        m_instance->SetEventHandler(&m_handler);
        return *m_instance;
    }

    // Has to outlive the launched object; TearDown deletes that object before the fixture's
    // members are destroyed.
    CFlyingData m_data;
    CRecordingFlyHandler m_handler;
    CFlyingInstance* m_instance = nullptr;
};

// The target is 500 units away, so a speed of 600 should give a velocity of (360, 480, 0). No
// update has run yet, which is why the range still has its full starting value.
TEST_F(FlyingInstanceTest, LaunchAimsAtTheTargetAtItsInitialSpeed)
{
    StraightData(m_data, 600.0f);
    CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(D3DXVECTOR3(300, 400, 0)));
    const D3DXVECTOR3 velocity = instance.GetVelocity();
    EXPECT_NEAR(D3DXVec3Length(&velocity), 600.0f, 0.01f);
    EXPECT_LT(AngleBetween(velocity, D3DXVECTOR3(300, 400, 0)), 0.01f);
    EXPECT_TRUE(instance.IsAlive());
    EXPECT_FLOAT_EQ(instance.GetRemainingRange(), 100000.0f);
}

// The aim point (0, -500, 50) lies about 5.7 degrees above the direct line to the target, far more
// than the 0.01 degree tolerance, so a direct aim would fail here.
TEST_F(FlyingInstanceTest, ParallelAimGoesFiftyUnitsAboveTheTarget)
{
    StraightData(m_data, 600.0f);
    m_data.maintainParallel = true;
    CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(D3DXVECTOR3(0, -500, 0)));
    EXPECT_LT(AngleBetween(instance.GetVelocity(), D3DXVECTOR3(0, -500, 50)), 0.01f);
}

// At 600 units per second a step covers about 10 units, so the object ends within one step of y =
// -300. A bare position has nobody to damage, and the handler stays silent.
TEST_F(FlyingInstanceTest, PositionTargetEndsWithTheExplosionAndNoHandlerCall)
{
    StraightData(m_data, 600.0f);
    m_data.SetBombEffect("fx/bomb.mse");
    CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(D3DXVECTOR3(0, -300, 0)));
    EXPECT_GT(FlyUntilEnd(instance), 0);
    EXPECT_FALSE(instance.IsAlive());
    EXPECT_TRUE(m_handler.events.empty());
    ASSERT_EQ(LooseEffectCount(instance), 1u);
    // Relies on the explosion still being the selected effect after the last update. It is placed
    // where the object ended, which can be up to a step away from the target point.
    const D3DXVECTOR3 at = Translation(m_effects->GetSelectedInstance()->GetGlobalMatrix());
    EXPECT_NEAR(at.y, instance.GetPosition().y, 0.01f);
    EXPECT_NEAR(at.y, -300.0f, 12.0f);
    // An ended object stays ended.
    EXPECT_FALSE(instance.Update());
}

TEST_F(FlyingInstanceTest, AStepThroughTheTargetHitsThoughNeitherEndIsInRange)
{
    // About 1000 units per step: the target lies in the middle of the first step.
    StraightData(m_data, 60000.0f);
    m_data.SetBombEffect("fx/bomb.mse");
    // The step runs from y = 0 to about y = -1000 and the target at -500 is some 500 units from
    // both ends. A check of the distance at the end points alone would miss it.
    CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(D3DXVECTOR3(0, -500, 0)));
    m_timer.Advance();
    EXPECT_FALSE(instance.Update());
    // The hit does not pull the object back to the target: it keeps the position at the end of its
    // full step.
    EXPECT_LT(instance.GetPosition().y, -900.0f);
    EXPECT_EQ(LooseEffectCount(instance), 1u);
}

// The first step covers about 1000 units and the range is 800. The target at 500 would be reached
// within that range, yet the range check wins: one range event, no explosion and no damage.
TEST_F(FlyingInstanceTest, RangeRunningOutInTheHittingStepEndsWithoutAHit)
{
    StraightData(m_data, 60000.0f);
    m_data.range = 800.0f;
    m_data.SetBombEffect("fx/bomb.mse");
    CFakeFlyTarget target(D3DXVECTOR3(0, -500, 0));
    CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(&target));
    m_timer.Advance();
    EXPECT_FALSE(instance.Update());
    EXPECT_EQ(m_handler.events, std::vector<std::string>{"range"});
    EXPECT_EQ(LooseEffectCount(instance), 0u);
    EXPECT_EQ(target.shots, 0);
}

// The handler hears about the hit in both rounds, with the skill index set after launch. The
// attack flag decides only whether the target's OnShootDamage is called.
TEST_F(FlyingInstanceTest, ObjectTargetIsShotOnlyWhenTheObjectMayBeAttacked)
{
    for (const bool canAttack : {true, false})
    {
        SCOPED_TRACE(canAttack);
        StraightData(m_data, 600.0f);
        CFakeFlyTarget target(D3DXVECTOR3(0, -200, 0));
        m_handler.events.clear();
        CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(&target), canAttack);
        instance.SetSkillIndex(7);
        EXPECT_GT(FlyUntilEnd(instance), 0);
        EXPECT_EQ(m_handler.events, std::vector<std::string>{"target 7"});
        EXPECT_EQ(target.shots, canAttack ? 1 : 0);
        // Ends this round's object before its target leaves scope and before the next Launch
        // overwrites the pointer.
        CFlyingInstance::Delete(m_instance);
        m_instance = nullptr;
    }
}

TEST_F(FlyingInstanceTest, HomingTurnsAtMostTwiceTheLimitPerUpdate)
{
    struct SCase
    {
        float maxAngle;
        float expectedTurn;
        bool straightAtTarget;
    };
    // The target is 90 degrees off after its jump. A limit of 3 allows 6 degrees in one update,
    // leaving 84 to go; a limit of 181 closes the whole gap at once.
    for (const SCase& c : {SCase{3.0f, 6.0f, false}, SCase{181.0f, 90.0f, true}})
    {
        SCOPED_TRACE(c.maxAngle);
        StraightData(m_data, 600.0f);
        m_data.homing = true;
        m_data.homingMaxAngle = c.maxAngle;
        CFakeFlyTarget target(D3DXVECTOR3(0, -1000, 0));
        // Launching before the target moves fixes the flight direction along -y, which makes the
        // later gap exactly a right angle.
        CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(&target));
        // The target jumps to the side: a right angle from the flight direction.
        target.position = D3DXVECTOR3(1000, 0, 0);
        const D3DXVECTOR3 before = instance.GetVelocity();
        m_timer.Advance();
        ASSERT_TRUE(instance.Update());
        EXPECT_NEAR(AngleBetween(before, instance.GetVelocity()), c.expectedTurn, 0.05f);
        if (c.straightAtTarget)
        {
            // The direction is measured from the launch point because the turn is worked out
            // before the step moves the object. From a point 10 units further along -y the angle
            // would be off by about 0.6 degrees and fail.
            EXPECT_LT(AngleBetween(instance.GetVelocity(), target.position - D3DXVECTOR3(0, 0, 0)), 0.05f);
        }
        CFlyingInstance::Delete(m_instance);
        m_instance = nullptr;
    }
}

// With a limit of 181 homing would close the 90 degree gap in one update, as the test above shows.
// Only one short step has passed of the 10 second delay, so the velocity has to keep its
// direction.
TEST_F(FlyingInstanceTest, HomingWaitsForItsStartTime)
{
    StraightData(m_data, 600.0f);
    m_data.homing = true;
    m_data.homingMaxAngle = 181.0f;
    m_data.homingStartTime = 10.0f;
    CFakeFlyTarget target(D3DXVECTOR3(0, -1000, 0));
    CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(&target));
    target.position = D3DXVECTOR3(1000, 0, 0);
    const D3DXVECTOR3 before = instance.GetVelocity();
    m_timer.Advance();
    ASSERT_TRUE(instance.Update());
    EXPECT_LT(AngleBetween(before, instance.GetVelocity()), 0.01f);
}

// A pierce count of 2 means three hits: two characters are passed and the third ends the flight,
// so the one at -600 is not reached. The owner at -40 lies on the path but produces no event.
TEST_F(FlyingInstanceTest, PiercesTwoCharactersEndsAtTheThirdAndSparesItsOwner)
{
    StraightData(m_data, 600.0f);
    m_data.hitOnAnotherMonster = true;
    m_data.pierceCount = 2;
    m_data.SetBombEffect("fx/bomb.mse");
    CFakeFlyActor owner(1, D3DXVECTOR3(0, -40, 0), 20.0f);
    CFakeFlyActor first(11, D3DXVECTOR3(0, -150, 0), 20.0f);
    CFakeFlyActor second(12, D3DXVECTOR3(0, -300, 0), 20.0f);
    CFakeFlyActor third(13, D3DXVECTOR3(0, -450, 0), 20.0f);
    CFakeFlyActor beyond(14, D3DXVECTOR3(0, -600, 0), 20.0f);
    for (CFakeFlyActor* actor : {&owner, &first, &second, &third, &beyond})
        actor->RegisterBoundingSphere();
    // Registration only queues the bodies for the culling tree. Without settling it, the hit tests
    // could miss them.
    SettleCulling();

    // The aim point is far beyond the last body, so a character hit and not an arrival has to end
    // the flight.
    CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(D3DXVECTOR3(0, -5000, 0)));
    instance.SetOwner(&owner);
    instance.SetSkillIndex(3);
    EXPECT_GT(FlyUntilEnd(instance), 0);
    // Each body is at least 40 units across and a step is about 10, so the object overlaps it for
    // several updates. The list shows that a character already hit is not reported again and does
    // not use up another pierce.
    EXPECT_EQ(m_handler.events, (std::vector<std::string>{"other 3 11", "other 3 12", "other 3 13"}));
    // One explosion for each character hit, the pierced ones included.
    EXPECT_EQ(LooseEffectCount(instance), 3u);
    EXPECT_NEAR(instance.GetPosition().y, -450.0f, 40.0f);
}

TEST_F(FlyingInstanceTest, MonsterHitEffectSettingOnlySilencesMonsterShots)
{
    struct SCase
    {
        bool shotByMonster;
        int setting;
        std::size_t effects;
    };
    CPythonSystem system;
    // Only a monster's shot with the setting at 0 loses its explosion. The other two cases change
    // one condition each and get it back.
    for (const SCase& c : {SCase{true, 0, 0}, SCase{false, 0, 1}, SCase{true, 1, 1}})
    {
        SCOPED_TRACE(testing::Message() << c.shotByMonster << " " << c.setting);
        system.SetMobHitEffect(c.setting);
        StraightData(m_data, 60000.0f);
        m_data.SetBombEffect("fx/bomb.mse");
        // LooseEffectCount counts the manager's live effects, so an explosion left from the
        // previous case would spoil the next count.
        m_effects->DeleteAllInstances();
        CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(D3DXVECTOR3(0, -500, 0)));
        instance.SetShotByMonster(c.shotByMonster);
        m_timer.Advance();
        EXPECT_FALSE(instance.Update());
        EXPECT_EQ(LooseEffectCount(instance), c.effects);
        CFlyingInstance::Delete(m_instance);
        m_instance = nullptr;
    }
}

TEST_F(FlyingInstanceTest, LineAttachmentsIgnoreTheSpinOffsetOnesTurnWithIt)
{
    StraightData(m_data, 600.0f);
    // Yaw spins about the local y axis, the flight axis.
    m_data.angularVelocity = D3DXVECTOR3(0, 90.0f, 0);
    AddAttachment(m_data, SFlyAttachment::FLY_ATTACH_TYPE_LINE);
    AddAttachment(m_data, SFlyAttachment::FLY_ATTACH_TYPE_MULTI_LINE, true);
    CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(D3DXVECTOR3(0, -5000, 0)));
    ASSERT_EQ(instance.GetAttachedEffects().size(), 2u);
    // The tail flag decides whether an attachment gets a trace; only the second one asked for it.
    EXPECT_EQ(instance.GetAttachedEffects()[0].trace, nullptr);
    ASSERT_NE(instance.GetAttachedEffects()[1].trace, nullptr);

    std::vector<D3DXVECTOR3> offsets;
    // Thirty samples span 29 steps of about 1/60 second, so the spin between the first and last
    // offset is about 43.5 degrees, inside the 3 degree tolerance around 45.
    for (int step = 0; step < 30; ++step)
    {
        m_timer.Advance();
        ASSERT_TRUE(instance.Update());
        D3DXMATRIX flight;
        const D3DXQUATERNION rotation = instance.GetRotation();
        D3DXMatrixRotationQuaternion(&flight, &rotation);

        // GetSelectedInstance returns whichever effect was selected last, so each attachment must
        // be selected right before its matrix is read.
        ASSERT_TRUE(m_effects->SelectEffectInstance(instance.GetAttachedEffects()[0].effectIndex));
        const D3DXMATRIX line = m_effects->GetSelectedInstance()->GetGlobalMatrix();
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                EXPECT_NEAR(line(row, col), flight(row, col), 1e-5f);
        EXPECT_EQ(Translation(line), instance.GetPosition());

        ASSERT_TRUE(m_effects->SelectEffectInstance(instance.GetAttachedEffects()[1].effectIndex));
        const D3DXVECTOR3 offset =
            Translation(m_effects->GetSelectedInstance()->GetGlobalMatrix()) - instance.GetPosition();
        // The spin changes the direction of the offset but not its length, which stays at the
        // distance of 20 set by AddAttachment.
        EXPECT_NEAR(D3DXVec3Length(&offset), 20.0f, 0.01f);
        offsets.push_back(offset);
    }
    // The offset circles around the flight axis: half a second at 90 degrees per second.
    EXPECT_NEAR(AngleBetween(offsets.front(), offsets.back()), 45.0f, 3.0f);
    // The newest trace point is at the front of the list and follows the attachment, not the
    // centre of the flying object.
    EXPECT_EQ(instance.GetAttachedEffects()[1].trace->GetPoints().front().position,
              instance.GetPosition() + offsets.back());
}

TEST_F(FlyingInstanceTest, ClearDestroysTheCarriedEffects)
{
    StraightData(m_data, 600.0f);
    AddAttachment(m_data, SFlyAttachment::FLY_ATTACH_TYPE_LINE, true);
    AddAttachment(m_data, SFlyAttachment::FLY_ATTACH_TYPE_SINE);
    m_data.attachments.back().period = 0.0f;
    Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(D3DXVECTOR3(0, -5000, 0)));
    m_timer.Advance();
    ASSERT_TRUE(m_instance->Update());
    // A broken period of 0 leaves the effect on the flight line instead of at NaN.
    ASSERT_TRUE(m_effects->SelectEffectInstance(m_instance->GetAttachedEffects()[1].effectIndex));
    EXPECT_EQ(Translation(m_effects->GetSelectedInstance()->GetGlobalMatrix()), m_instance->GetPosition());
    // Two carried effects and nothing else, since no bomb effect is set. The count must then drop
    // to 0, because effects live in the manager and would otherwise outlast the object that moves
    // them.
    EXPECT_EQ(m_effects->GetInstanceCount(), 2u);
    CFlyingInstance::Delete(m_instance);
    m_instance = nullptr;
    EXPECT_EQ(m_effects->GetInstanceCount(), 0u);
}

TEST_F(FlyingInstanceTest, FallingBelowTheTerrainHitsTheBackground)
{
    // With a terrain height of 0 everywhere, the ground is the plane z = 0.
    CEmptyMapManager map;
    m_flying->SetHeightSource(&map);
    StraightData(m_data, 600.0f);
    m_data.hitOnBackground = true;
    m_data.SetBombEffect("fx/bomb.mse");
    ::testing::internal::CaptureStderr();
    // The line drops 200 units over its length of about 539, so the object sinks almost 4 units
    // per step. It passes z = 0 halfway, near y = -250, well before the target, and stops just
    // below the ground.
    CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 100), CFlyTarget(D3DXVECTOR3(0, -500, -100)));
    const int steps = FlyUntilEnd(instance);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_GT(steps, 0);
    EXPECT_EQ(m_handler.events, std::vector<std::string>{"background"});
    EXPECT_LT(instance.GetPosition().z, 0.0f);
    EXPECT_GT(instance.GetPosition().z, -15.0f);
    EXPECT_EQ(LooseEffectCount(instance), 1u);
    EXPECT_NE(log.find("CMapManager::GetTerrainHeight("), std::string::npos);
}

TEST_F(FlyingInstanceTest, SceneryOnThePathHitsTheBackgroundCharactersDoNot)
{
    struct SCase
    {
        bool scenery;
        std::vector<std::string> events;
    };
    // The scenery flag alone changes the outcome: with the rock the flight ends at its near side,
    // -250 + 30 = -220; without it the object reaches the target at -400 and reports nothing. The
    // character at -100 is flown through in both cases.
    for (const SCase& c : {SCase{true, {"background"}}, SCase{false, {}}})
    {
        SCOPED_TRACE(c.scenery);
        StraightData(m_data, 600.0f);
        m_data.hitOnBackground = true;
        m_handler.events.clear();
        // A character stands first on the path; the sphere-shaped rock, when there, behind it.
        CFakeFlyActor actor(5, D3DXVECTOR3(0, -100, 0), 30.0f);
        actor.RegisterBoundingSphere();
        // Built in both cases but registered only when wanted; an unregistered rock is not in the
        // culling tree, so the hit test does not find it.
        CFakeScenery rock(D3DXVECTOR3(0, -250, 0), 30.0f);
        if (c.scenery)
            rock.RegisterBoundingSphere();
        SettleCulling();
        CFlyingInstance& instance = Launch(D3DXVECTOR3(0, 0, 0), CFlyTarget(D3DXVECTOR3(0, -400, 0)));
        EXPECT_GT(FlyUntilEnd(instance), 0);
        EXPECT_EQ(m_handler.events, c.events);
        EXPECT_NEAR(instance.GetPosition().y, c.scenery ? -220.0f : -400.0f, 12.0f);
        CFlyingInstance::Delete(m_instance);
        m_instance = nullptr;
    }
}
} // namespace
