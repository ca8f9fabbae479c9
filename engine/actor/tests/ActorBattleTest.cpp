// Battle: weapon hits against defending spheres, the hit records and victim limits, what a hit
// does to the victim, death, and the knock-back physics.
#include "ActorFixture.h"

#include "actor/RaceMotionData.h"
#include "interface/AbstractPhysicsWorld.h"

#include <sstream>

namespace
{
// Indices under which SetUp registers the motions. The tests compare them with the current motion
// and with the index packed into a reserved motion's key.
enum : uint16_t
{
    WAIT = 1,
    DAMAGE = 5,
    DAMAGE_FLYING = 6,
    STAND_UP = 7,
    DEAD = 11,
    ATTACK = 13,
    COMBO = 14,
};

// One sphere of radius 40 on the "arm" bone. Collision type 3 puts it among the defending spheres,
// the ones a weapon can hit.
const char kShape[] = R"(ScriptType RaceDataScript
BaseModelFileName "body.gr2"
Group AttachingData
{
    AttachingDataCount 1
    Group AttachingData00
    {
        AttachingDataType 1
        isAttaching 1
        AttachingModelIndex 0
        AttachingBoneName "arm"
        CollisionType 3
        SphereDataCount 1
        Group SphereData00
        {
            Radius 40
            Position 0 0 0
        }
    }
}
)";

// An attack whose weapon sweeps 30 to 130 units in front of the attacker (towards -y) during
// its whole length.
std::string AttackScript(int motionType, int hitLimit)
{
    std::ostringstream text;
    text << "Group AttackingData\n{\nAttackType 0\nHittingType 2\nStiffenTime 0\nInvisibleTime 0.5\nExternalForce 0\n"
         << "HitLimitCount " << hitLimit << "\nMotionType " << motionType << "\nHitDataCount 1\n"
         << "Group HitData00\n{\nAttackingStartTime 0\nAttackingEndTime 0.9\nList HitPosition\n{\n";
    // Each line gives a time and the two ends of the weapon, at height 100 like the victims'
    // spheres. The samples run to 0.95, past the end of the attacking window at 0.9, so the window
    // never runs out of positions.
    for (int i = 0; i <= 95; ++i)
        text << (i * 0.01f) << " 0 -30 100 0 -130 100\n";
    text << "}\n}\n}\n";
    return text.str();
}

// The tests below pin down the hitting types: 0 does nothing, 1 throws the victim down and 2 plays
// the damage motion.
NRaceData::SAttackData Attack(int hittingType, float invisible, float force = 0.0f)
{
    NRaceData::SAttackData data;
    data.iHittingType = hittingType;
    data.fInvisibleTime = invisible;
    data.fExternalForce = force;
    return data;
}

// Terrain that blocks everything on the far side of a plane across x. The tests only construct it
// and hand it to nobody, so it works through its base class and has to stay in scope until the
// last check.
class CBlockedBeyond : public IAbstractPhysicsWorld
{
public:
    explicit CBlockedBeyond(float x) : m_x(x) {}
    bool isPhysicalCollision(const D3DXVECTOR3& position) override { return position.x > m_x; }

private:
    float m_x;
};

class ActorBattleTest : public CActorFixture
{
protected:
    void SetUp() override
    {
        CActorFixture::SetUp();
        WriteText("race/shape.msm", kShape);
        m_race = MakeRace();
        // Place starts the waiting motion at once, so the motions are registered before the first
        // actor is placed.
        AddMotion(m_race, kGeneral, WAIT, 1.0f);
        AddMotion(m_race, kGeneral, DAMAGE, 0.5f);
        AddMotion(m_race, kGeneral, DAMAGE_FLYING, 0.5f);
        AddMotion(m_race, kGeneral, STAND_UP, 0.5f);
        AddMotion(m_race, kGeneral, DEAD, 0.5f);
        AddMotion(m_race, kGeneral, ATTACK, 1.0f, AttackScript(1, 0));
        AddMotion(m_race, kGeneral, COMBO, 1.0f, AttackScript(2, 0));
        m_attacker = Place(0.0f, 0.0f);
        // Only the attacker reports to the recorder, so the "Hit" counts below are hits it landed.
        m_attacker->SetEventHandler(&m_events);
    }

    CActorInstance* Place(float x, float y, uint32_t race = kRace)
    {
        CActorInstance* actor = MakeActor(race);
        actor->SetActorType(CActorInstance::TYPE_ENEMY);
        TPixelPosition p;
        p.x = x;
        // Pixel positions have y the other way round. The sign change lets the tests pass world
        // coordinates: y = -100 is 100 units in front of the attacker.
        p.y = -y;
        actor->SetPixelPosition(p);
        actor->InterceptLoopMotion(WAIT);
        // The defending sphere hangs on a bone, so the transform is computed first and the sphere
        // is moved after it. Without both calls a hit test would meet the sphere at its old place.
        actor->TransformProcess();
        actor->UpdatePointInstances();
        return actor;
    }

    // Starts the attack and lets a few frames of it pass.
    void Swing(uint16_t motion)
    {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(m_attacker->InterceptOnceMotion(motion));
        for (int i = 0; i < 3; ++i)
            Frame(*m_attacker);
    }

    CRaceData* m_race = nullptr;
    CActorInstance* m_attacker = nullptr;
    CRecordingEventHandler m_events;
};
} // namespace

TEST_F(ActorBattleTest, WeaponHitsADefendingSphereOncePerInvisibleTime)
{
    // The sphere's centre lies on the weapon's line between 30 and 130, so the hit does not depend
    // on the exact frame.
    CActorInstance* victim = Place(0.0f, -100.0f);
    CActorInstance* far = Place(0.0f, -400.0f);
    Swing(ATTACK);
    EXPECT_TRUE(m_attacker->IsAttacking());
    EXPECT_FALSE(m_attacker->TestHitTarget(*far)); // beyond 300 units
    ASSERT_TRUE(m_attacker->TestHitTarget(*victim));
    EXPECT_EQ(m_events.Count("Hit"), 1u);
    EXPECT_EQ(victim->GetCurrentMotionIndex(), DAMAGE);
    EXPECT_EQ(victim->GetReservedMotionCount(), 1u); // back to waiting afterwards
    // The same hit data leaves the victim alone until its invisible time has passed.
    Frame(*m_attacker);
    EXPECT_FALSE(m_attacker->TestHitTarget(*victim));
    // 0.55 seconds outlast the invisible time of 0.5, yet together with the frames before them
    // they have to end inside the attacking window of 0.9. Otherwise the second hit would fail for
    // another reason.
    Run(*m_attacker, 0.55f);
    EXPECT_TRUE(m_attacker->TestHitTarget(*victim));
}

// Motion type 2 remembers its victims for the whole motion. The wait of 0.6 seconds exceeds the
// invisible time of 0.5, so the refusal can only come from that record.
TEST_F(ActorBattleTest, ComboHitDataHitsEachVictimOnce)
{
    CActorInstance* victim = Place(0.0f, -100.0f);
    Swing(COMBO);
    ASSERT_TRUE(m_attacker->TestHitTarget(*victim));
    Run(*m_attacker, 0.6f);
    EXPECT_FALSE(m_attacker->TestHitTarget(*victim));
    // A new attacking motion empties the records.
    Swing(COMBO);
    EXPECT_TRUE(m_attacker->TestHitTarget(*victim));
}

// The script's hit limit is 0, which does not stop the first hit; what ends the series is a bound
// of 16 victims for one hit data. All victims stand on one spot and no time passes between the
// tests, so reach and timing are the same for each.
TEST_F(ActorBattleTest, SeventeenthVictimOfOneHitDataIsNotHit)
{
    std::vector<CActorInstance*> victims;
    for (int i = 0; i < 17; ++i)
        victims.push_back(Place(0.0f, -100.0f));
    Swing(ATTACK);
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(m_attacker->TestHitTarget(*victims[i])) << i;
    EXPECT_FALSE(m_attacker->TestHitTarget(*victims[16]));
    EXPECT_EQ(m_events.Count("Hit"), 16u);
}

TEST_F(ActorBattleTest, InvisibleTimeFollowsAttackSpeedForPlainAttacks)
{
    CActorInstance* victim = Place(0.0f, -100.0f);
    m_attacker->SetMainActor(true);
    m_attacker->SetAttackSpeed(2.0f);
    struct Case
    {
        float invisible;
        uint32_t skill;
        float expected;
    };
    // Attack speed 2 halves 0.5 to 0.25. The very short 0.05 is left as it is, and so is the time
    // of a skill, here number 3.
    const Case cases[] = {{0.5f, 0, 0.25f}, {0.05f, 0, 0.05f}, {0.5f, 3, 0.5f}};
    for (const Case& c : cases)
    {
        m_attacker->ProcessSucceedingAttacking(Attack(2, c.invisible), *victim, victim->GetPosition(), c.skill, false);
        // The end time is a point on the timer's clock, so the current time is taken off. The
        // second case expects 0.05 right after 0.25 without the clock moving: a new hit replaces
        // the end time even with an earlier one.
        EXPECT_NEAR(victim->GetInvisibleEndTime() - m_timer.GetCurrentSecond(), c.expected, 1e-4f) << c.invisible;
        EXPECT_TRUE(victim->IsInvisibleToHit());
    }
}

TEST_F(ActorBattleTest, HitReactions)
{
    CActorInstance* victim = Place(0.0f, -100.0f);
    // Hitting type 0: nothing at all.
    m_attacker->ProcessSucceedingAttacking(Attack(0, 0.5f), *victim, victim->GetPosition(), 0, true);
    EXPECT_EQ(victim->GetCurrentMotionIndex(), WAIT);
    EXPECT_EQ(m_events.Count("Hit"), 0u);

    // Knocked out: a damage hit kills, a knock-down hit throws the victim and marks it dead.
    victim->SetKnockedOut();
    m_attacker->ProcessSucceedingAttacking(Attack(2, 0.5f), *victim, victim->GetPosition(), 0, true);
    EXPECT_TRUE(victim->IsDead());
    EXPECT_EQ(victim->GetCurrentMotionIndex(), DEAD);

    // The first victim is dead by now, so each further reaction gets a fresh actor.
    CActorInstance* second = Place(0.0f, -100.0f);
    second->SetKnockedOut();
    m_attacker->ProcessSucceedingAttacking(Attack(1, 0.5f), *second, second->GetPosition(), 0, true);
    EXPECT_TRUE(second->IsDead());
    EXPECT_EQ(second->GetCurrentMotionIndex(), DAMAGE_FLYING);

    // A standing victim knocked down gets up again.
    CActorInstance* third = Place(0.0f, -100.0f);
    m_attacker->ProcessSucceedingAttacking(Attack(1, 0.5f), *third, third->GetPosition(), 0, true);
    EXPECT_EQ(third->GetCurrentMotionIndex(), DAMAGE_FLYING);
    // Two motions wait behind the flight, and standing up has to come first.
    ASSERT_EQ(third->GetReservedMotionCount(), 2u);
    // The motion index occupies bits 8 to 23 of the key: index 7 appears there as 0x0700.
    EXPECT_EQ((third->GetReservedMotion(0)->dwMotionKey >> 8) & 0xFFFF, STAND_UP);
    // Four attacks were processed, but the one of hitting type 0 reports nothing.
    EXPECT_EQ(m_events.Count("Hit"), 3u);
}

TEST_F(ActorBattleTest, OnlyOwnedOrKnockedOutVictimsArePushed)
{
    // The race has to exist before an actor of it is placed.
    MakeRace(692); // a boss race
    // A victim counts as owned when its owner equals this id. Each of the four victims varies one
    // condition: no owner, an owner, a boss race, and no force.
    m_attacker->SetVirtualID(5);
    CActorInstance* stranger = Place(0.0f, -100.0f);
    CActorInstance* owned = Place(0.0f, -100.0f);
    owned->SetOwner(5);
    CActorInstance* boss = Place(0.0f, -100.0f, 692);
    boss->SetOwner(5);
    CActorInstance* calm = Place(0.0f, -100.0f);
    calm->SetOwner(5);

    for (CActorInstance* victim : {stranger, owned, boss})
        m_attacker->ProcessSucceedingAttacking(Attack(2, 0.1f, 3.0f), *victim, victim->GetPosition(), 0, false);
    m_attacker->ProcessSucceedingAttacking(Attack(2, 0.1f, 0.0f), *calm, calm->GetPosition(), 0, false);
    EXPECT_FALSE(stranger->IsPushed());
    EXPECT_TRUE(owned->IsPushed());
    EXPECT_FALSE(boss->IsPushed());
    EXPECT_FALSE(calm->IsPushed()); // no external force

    // The push runs away from the attacker and comes to rest.
    const D3DXVECTOR3 start = owned->GetPosition();
    Run(*owned, 2.2f);
    EXPECT_FALSE(owned->IsPushed());
    // The attacker stands at the origin and the victim at y = -100, so away means a smaller y and
    // an unchanged x.
    EXPECT_LT(owned->GetPosition().y, start.y - 1.0f);
    EXPECT_NEAR(owned->GetPosition().x, start.x, 1e-3f);
}

// No frame is run here: the resting point is worked out, and checked against the terrain, as soon
// as the force is applied.
TEST_F(ActorBattleTest, PushIntoTerrainDoesNotMove)
{
    CBlockedBeyond world(5.0f);
    CActorInstance* victim = Place(0.0f, -100.0f);
    victim->GetPhysicsObject().SetDirection(D3DXVECTOR3(1.0f, 0.0f, 0.0f));
    // This push would come to rest beyond x = 5, so it is refused as a whole instead of being cut
    // short at the edge.
    victim->GetPhysicsObject().IncreaseExternalForce(victim->GetPosition(), 10.0f);
    EXPECT_FALSE(victim->IsPushed());

    // In the other direction x only falls, so the same terrain does not matter.
    victim->GetPhysicsObject().SetDirection(D3DXVECTOR3(-1.0f, 0.0f, 0.0f));
    victim->GetPhysicsObject().IncreaseExternalForce(victim->GetPosition(), 3.0f);
    EXPECT_TRUE(victim->IsPushed());
    // Speed 3 losing 0.3 in every step, friction applied from the first: 2.7 + 2.4 + ... + 0.3.
    EXPECT_NEAR(victim->GetPhysicsObject().GetLastPosition().x, -13.5f, 1e-3f);
}

TEST_F(ActorBattleTest, KnockBackFliesOnlyOverLongDistances)
{
    CActorInstance* victim = Place(0.0f, 0.0f);
    victim->KnockBackTo(100.0f, 0.0f);
    EXPECT_TRUE(victim->IsPushed());
    EXPECT_EQ(victim->GetCurrentMotionIndex(), WAIT);
    EXPECT_NEAR(victim->GetBlendingPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(victim->GetBlendingPixelPosition().x, 100.0f, 1e-3f);

    victim->KnockBackTo(400.0f, 0.0f);
    EXPECT_EQ(victim->GetCurrentMotionIndex(), DAMAGE_FLYING);
    EXPECT_EQ(victim->GetReservedMotionCount(), 1u);

    // A server position farther away than an int holds flies too.
    CActorInstance* far = Place(0.0f, 0.0f);
    // Above 2147483647, where converting the distance to an int would be undefined.
    far->KnockBackTo(3.0e9f, 0.0f);
    EXPECT_EQ(far->GetCurrentMotionIndex(), DAMAGE_FLYING);

    // Created only now, so the knock-backs above run without terrain. The target at 400 lies
    // beyond the limit of 200, and the victim neither moves nor changes its motion.
    CBlockedBeyond world(200.0f);
    CActorInstance* blocked = Place(0.0f, 0.0f);
    blocked->KnockBackTo(400.0f, 0.0f);
    EXPECT_FALSE(blocked->IsPushed());
    EXPECT_EQ(blocked->GetCurrentMotionIndex(), WAIT);
}

TEST_F(ActorBattleTest, DeathAndCapabilities)
{
    CActorInstance* actor = Place(0.0f, 0.0f);
    EXPECT_TRUE(actor->CanAct());
    EXPECT_TRUE(actor->CanAttack());
    EXPECT_TRUE(actor->IsInMovementMotion());
    actor->SetStun(true);
    EXPECT_FALSE(actor->CanAct());
    // Clears the stun first, so that what follows is due to death alone.
    actor->ResetStateFlags();
    actor->DieEnd();
    EXPECT_TRUE(actor->IsDead());
    EXPECT_TRUE(actor->IsImmobile());
    EXPECT_TRUE(actor->IsInvisibleToHit());
    EXPECT_EQ(actor->GetCurrentMotionIndex(), DEAD);
    actor->Die(); // already dead: nothing changes
    EXPECT_EQ(actor->GetCurrentMotionIndex(), DEAD);
}

TEST_F(ActorBattleTest, ShakeJittersOnlyTheWorldMatrix)
{
    CActorInstance* actor = Place(50.0f, 0.0f);
    actor->SetShakeTime(100);
    bool moved = false;
    for (int i = 0; i < 4; ++i)
    {
        actor->TransformProcess();
        const float dx = actor->GetTransform()._41 - 50.0f;
        EXPECT_LE(std::fabs(dx), 9.0f);
        // A single offset may be zero, so one shifted frame out of four is enough.
        moved = moved || dx != 0.0f;
        EXPECT_FLOAT_EQ(actor->GetPosition().x, 50.0f);
    }
    EXPECT_TRUE(moved);
    // The clock stands still during the loop above and moves only here, which lets the shake run
    // out.
    for (int i = 0; i < 10; ++i)
        m_timer.Advance();
    actor->TransformProcess();
    actor->TransformProcess();
    EXPECT_FLOAT_EQ(actor->GetTransform()._41, 50.0f);
}

// The attacker starts no attack motion, so these hits come from the splash area alone.
TEST_F(ActorBattleTest, SplashHitsEachVictimOnceWhileItLasts)
{
    CActorInstance* victim = Place(0.0f, -100.0f);
    CActorInstance* far = Place(0.0f, -1200.0f);
    NMotionEvent::SMotionEventDataAttack event;
    event.AttackData = Attack(2, 0.2f);
    CActorInstance::SSplashArea& splash = m_attacker->GetSplashArea();
    // The area keeps the address of this local event, which has to live through all the hit tests.
    splash.pcAttackingEvent = &event;
    splash.fDisappearingTime = m_attacker->GetLocalTime() + 1.0f;
    SMovingSphere sphere;
    // Equal current and last positions make the sphere stand still instead of sweeping a path. It
    // sits on the victim's sphere, while the far actor is 1100 units away.
    sphere.position = sphere.lastPosition = glm::vec3(0.0f, -100.0f, 100.0f);
    sphere.radius = 30.0f;
    splash.SphereInstanceVector.push_back(sphere);

    EXPECT_FALSE(m_attacker->TestHitTarget(*far));
    ASSERT_TRUE(m_attacker->TestHitTarget(*victim));
    EXPECT_EQ(victim->GetCurrentMotionIndex(), DAMAGE);
    EXPECT_FALSE(m_attacker->TestHitTarget(*victim)); // already in the splash's list

    CActorInstance* late = Place(0.0f, -100.0f);
    // An end time equal to the current one already counts as expired. The new victim is not in the
    // list, so only the time can refuse the hit.
    splash.fDisappearingTime = m_attacker->GetLocalTime();
    EXPECT_FALSE(m_attacker->TestHitTarget(*late)); // expired
}
