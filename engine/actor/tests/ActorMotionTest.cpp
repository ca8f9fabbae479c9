// The motion queue and combos: intercepted, looped and queued motions, their ends and loop
// sections, the walking rules, the variant choice, and normal and combo attacks.
#include "ActorFixture.h"

#include "actor/FlyEventHandler.h"
#include "base/Random.h"

#include <utility>

namespace
{
// These numbers go straight into the race's motion keys and come back from GetCurrentMotionIndex,
// so the tests compare them directly. The same index can be registered under several motion modes.
enum : uint16_t
{
    WAIT = 1,
    WALK = 2,
    RUN = 3,
    DAMAGE = 5,
    DAMAGE_FLYING = 6,
    STAND_UP = 7,
    DEAD = 11,
    NORMAL_ATTACK = 13,
    // The four combo indices must stay consecutive, because the loops that register chains compute
    // each step's motion as COMBO_1 + step.
    COMBO_1 = 14,
    COMBO_2 = 15,
    COMBO_3 = 16,
    COMBO_4 = 17,
};

const char kComboWindow[] = "Group ComboInputData\n{\nPreInputTime 0.1\nDirectInputTime 0.3\nInputLimitTime 0.8\n}\n";

// Gives each test a race with a few general motions and actors that report to a recording handler.
// The lengths passed to AddMotion are part of the expected values: end times, queue starts and
// frame counts are all worked out from them. WALK and NORMAL_ATTACK are left out on purpose of the
// arithmetic here, since some tests rely on them being absent and others add them with their own
// mode and length.
class ActorMotionTest : public CActorFixture
{
protected:
    void SetUp() override
    {
        CActorFixture::SetUp();
        m_race = MakeRace();
        AddMotion(m_race, kGeneral, WAIT, 1.0f);
        AddMotion(m_race, kGeneral, RUN, 0.6f);
        AddMotion(m_race, kGeneral, DAMAGE, 0.5f);
        AddMotion(m_race, kGeneral, DAMAGE_FLYING, 0.5f);
        AddMotion(m_race, kGeneral, STAND_UP, 0.5f);
        AddMotion(m_race, kGeneral, DEAD, 0.5f);
    }

    // The handler is set after MakeActor, so the event counts cover only what a test does itself,
    // not the making of the actor.
    CActorInstance* Actor()
    {
        CActorInstance* actor = MakeActor();
        actor->SetEventHandler(&m_events);
        return actor;
    }

    CRaceData* m_race = nullptr;
    CRecordingEventHandler m_events;
};
} // namespace

TEST_F(ActorMotionTest, InterceptScalesDurationBySpeed)
{
    CActorInstance* actor = Actor();
    const float now = actor->GetLocalTime();
    // The 1.0 s WAIT at speed 2 lasts 0.5 s, which is 30 frames at 60 per second. The 0.1 does not
    // shift the end time.
    ASSERT_TRUE(actor->InterceptMotion(CActorInstance::MOTION_LOOP_TYPE_ONCE, WAIT, 0.1f, 0, 2.0f));
    const CActorInstance::SCurrentMotion& motion = actor->GetCurrentMotion();
    EXPECT_NEAR(motion.fEndTime, now + 0.5f, 1e-5f);
    EXPECT_EQ(motion.dwFrameCount, 30u);
    EXPECT_EQ(actor->GetCurrentMotionIndex(), WAIT);
    // A WAIT that plays once counts as waiting just as a looped one does.
    EXPECT_TRUE(actor->IsWaiting());

    EXPECT_FALSE(actor->InterceptOnceMotion(NORMAL_ATTACK)); // no such motion
}

TEST_F(ActorMotionTest, WithoutRaceDataMotionsAreRefused)
{
    // This actor is built directly rather than by the fixture, so no race is bound to it.
    // SetLoopMotion is not checked by a result; the key that is still 0 at the end shows that none
    // of the three calls set a motion.
    CActorInstance actor;
    EXPECT_FALSE(actor.InterceptOnceMotion(WAIT));
    actor.SetLoopMotion(WALK);
    EXPECT_FALSE(actor.PushOnceMotion(WAIT));
    EXPECT_EQ(actor.GetCurrentMotionKey(), 0u);
}

TEST_F(ActorMotionTest, WalkFallsBackToTheTwoHandedMode)
{
    // WALK exists only in mode 3 here, so the lookup in the actor's own mode finds nothing. The
    // fallback changes the mode of the actor itself, not only the key it plays.
    AddMotion(m_race, 3, WALK, 0.8f);
    CActorInstance* actor = Actor();
    actor->SetLoopMotion(WALK, 0.1f, 1.0f);
    EXPECT_EQ(actor->GetMotionMode(), 3);
    EXPECT_EQ(actor->GetCurrentMotionKey(), CRaceData::MakeMotionKey(3, WALK, 0));
    EXPECT_EQ(actor->GetCurrentMotion().iLoopType, int(CActorInstance::MOTION_LOOP_TYPE_LOOP));
    // A looped motion has no end, which is stored as 0. Its frame count is still filled in: 0.8 s
    // at 60 frames per second gives 48.
    EXPECT_FLOAT_EQ(actor->GetCurrentMotion().fEndTime, 0.0f);
    EXPECT_EQ(actor->GetCurrentMotion().dwFrameCount, 48u);
}

TEST_F(ActorMotionTest, OnlyTheMainActorTakesDamageWhileMoving)
{
    // WALK is added to the general mode so that the actor moves without a change of mode. Being
    // refused must leave the walk playing untouched.
    AddMotion(m_race, kGeneral, WALK, 0.8f);
    CActorInstance* actor = Actor();
    actor->SetLoopMotion(WALK);
    ASSERT_TRUE(actor->IsMoving());
    EXPECT_FALSE(actor->InterceptOnceMotion(DAMAGE));
    EXPECT_EQ(actor->GetCurrentMotionIndex(), WALK);

    actor->SetMainActor(true);
    EXPECT_TRUE(actor->InterceptOnceMotion(DAMAGE));
    EXPECT_EQ(actor->GetCurrentMotionIndex(), DAMAGE);
    EXPECT_EQ(m_events.Count("Stop"), 1u);
}

TEST_F(ActorMotionTest, RunningReportsTheMoveAndStopping)
{
    CActorInstance* actor = Actor();
    // The actor stands first, so that the change to RUN is a start of movement and the return to
    // WAIT is a stop.
    actor->InterceptLoopMotion(WAIT);
    actor->SetLoopMotion(RUN);
    EXPECT_EQ(m_events.Count("Move"), 1u);
    actor->InterceptLoopMotion(WAIT);
    EXPECT_EQ(m_events.Count("Stop"), 1u);
}

TEST_F(ActorMotionTest, QueuedMotionsFollowEachOther)
{
    CActorInstance* actor = Actor();
    // Measured from this call, DAMAGE ends at 0.5. STAND_UP starts 0.1 before that, at 0.4, and
    // WAIT starts 0.2 before STAND_UP's end, at 0.4 + 0.5 - 0.2 = 0.7.
    ASSERT_TRUE(actor->InterceptOnceMotion(DAMAGE, 0.1f));
    const float end = actor->GetCurrentMotion().fEndTime;
    ASSERT_TRUE(actor->PushOnceMotion(STAND_UP, 0.1f, 1.0f));
    ASSERT_TRUE(actor->PushLoopMotion(WAIT, 0.2f, 1.0f));
    ASSERT_EQ(actor->GetReservedMotionCount(), 2u);
    // Both entries are read before the actor runs, because an entry leaves the queue once its
    // motion starts.
    const CActorInstance::SReservedMotion* first = actor->GetReservedMotion(0);
    const CActorInstance::SReservedMotion* second = actor->GetReservedMotion(1);
    EXPECT_NEAR(first->fStartTime, end - 0.1f, 1e-5f);
    EXPECT_NEAR(second->fStartTime, first->fStartTime + 0.5f - 0.2f, 1e-5f);
    EXPECT_FALSE(actor->PushOnceMotion(NORMAL_ATTACK)); // no key in any mode

    // At 0.45 the start at 0.4 has passed but the one at 0.7 has not, so one entry is left. The
    // next 0.35 s bring the clock to 0.8, past the second start.
    Run(*actor, 0.45f);
    EXPECT_EQ(actor->GetCurrentMotionIndex(), STAND_UP);
    EXPECT_EQ(actor->GetReservedMotionCount(), 1u);
    Run(*actor, 0.35f);
    EXPECT_EQ(actor->GetCurrentMotionIndex(), WAIT);
}

TEST_F(ActorMotionTest, OnceMotionsEndByIndex)
{
    CActorInstance* actor = Actor();
    // Only the motion is played, Die is not called. That is why DAMAGE can still replace it
    // further down, which a dead actor would refuse.
    ASSERT_TRUE(actor->InterceptOnceMotion(DEAD));
    const float end = actor->GetCurrentMotion().fEndTime;
    // The run goes 0.1 s past the end of the 0.5 s motion. Instead of falling back to WAIT, DEAD
    // has its end moved 3 seconds on, so the same motion stays current.
    Run(*actor, 0.6f);
    EXPECT_EQ(actor->GetCurrentMotionIndex(), DEAD); // lies on its last frame
    EXPECT_NEAR(actor->GetCurrentMotion().fEndTime, end + 3.0f, 1e-5f);

    ASSERT_TRUE(actor->InterceptOnceMotion(DAMAGE));
    // With an empty queue, a finished DAMAGE gives way to a looped WAIT by itself.
    Run(*actor, 0.6f);
    EXPECT_EQ(actor->GetCurrentMotionIndex(), WAIT);
    EXPECT_EQ(actor->GetCurrentMotion().iLoopType, int(CActorInstance::MOTION_LOOP_TYPE_LOOP));
}

TEST_F(ActorMotionTest, DeadActorsOnlyFlyAndDie)
{
    CActorInstance* actor = Actor();
    // Die starts the DEAD motion itself. From then on the state of the actor, not the motion it
    // plays, decides what is refused.
    actor->Die();
    EXPECT_TRUE(actor->IsDead());
    EXPECT_EQ(actor->GetCurrentMotionIndex(), DEAD);
    EXPECT_FALSE(actor->InterceptOnceMotion(DAMAGE));
    EXPECT_FALSE(actor->InterceptLoopMotion(WAIT));
    EXPECT_TRUE(actor->InterceptOnceMotion(DAMAGE_FLYING));
}

TEST_F(ActorMotionTest, StandUpWaitsWhileFainted)
{
    CActorInstance* actor = Actor();
    ASSERT_TRUE(actor->InterceptOnceMotion(DAMAGE_FLYING));
    ASSERT_TRUE(actor->PushOnceMotion(STAND_UP));
    const float start = actor->GetReservedMotion(0)->fStartTime;
    actor->SetFaint(true);
    // The start of STAND_UP falls due during this run. A fainted actor does not drop the entry but
    // moves its start later, by more than 0.9 s here, and stays in the flying motion meanwhile.
    Run(*actor, 0.5f);
    ASSERT_EQ(actor->GetReservedMotionCount(), 1u);
    EXPECT_GT(actor->GetReservedMotion(0)->fStartTime, start + 0.9f);
    EXPECT_EQ(actor->GetCurrentMotionIndex(), DAMAGE_FLYING);
}

TEST_F(ActorMotionTest, VariantsAreChosenByWeight)
{
    AddMotion(m_race, kGeneral, RUN, 0.3f, "", 0); // sub 1 with weight 0; sub 0 keeps 100
    // All the weight moves from sub 0 to sub 1, so the random choice has a single possible result
    // and the five tries cannot differ by chance. The low byte of a motion key is the sub index.
    m_race->SetMotionRandomWeight(kGeneral, RUN, 0, 0);
    m_race->SetMotionRandomWeight(kGeneral, RUN, 1, 100);
    CActorInstance* actor = Actor();
    for (int i = 0; i < 5; ++i)
    {
        actor->InterceptLoopMotion(RUN);
        EXPECT_EQ(actor->GetCurrentMotionKey() & 0xFF, 1u);
    }
}

TEST_F(ActorMotionTest, LoopSectionRepeats)
{
    // The section from 0.2 to 0.5 s lies inside a 1.0 s motion, so the jump back must come well
    // before the motion's own end.
    AddMotion(m_race, kGeneral, 60, 1.0f,
              "Group LoopData\n{\nMotionLoopCount 3\nLoopStartTime 0.2\nLoopEndTime 0.5\n}\n");
    CActorInstance* actor = Actor();
    ASSERT_TRUE(actor->InterceptOnceMotion(60));
    EXPECT_EQ(actor->GetCurrentMotion().iLoopCount, 3);
    // The loop stops on the very frame that uses up a repeat, as the checks below depend on that
    // moment. The limit of 60 frames, one second, keeps a loop that does not happen from hanging
    // the test.
    for (int frame = 0; frame < 60 && actor->GetCurrentMotion().iLoopCount == 3; ++frame)
        Frame(*actor);
    // Past the loop end the models jump back to the loop start and one loop is used up.
    EXPECT_EQ(actor->GetCurrentMotion().iLoopCount, 2);
    // The transform step of the same frame then moves the clock one step on.
    const float intoMotion = actor->GetLocalTime() - actor->GetCurrentMotion().fStartTime;
    // The start time is shifted so that the clock reads as if the motion were at 0.2 s. One more
    // step of 1/60 s gives about 0.217, hence the upper bound of 0.22.
    EXPECT_GE(intoMotion, 0.2f);
    EXPECT_LT(intoMotion, 0.22f);
    // The frame counter jumps with the clock: 0.2 s at 60 frames per second is frame 12.
    EXPECT_EQ(actor->GetCurrentMotion().dwcurFrame, 12u);
    EXPECT_EQ(actor->GetCurrentMotionIndex(), 60);
}

TEST_F(ActorMotionTest, NonAttackingMotionsTickOneFramePerUpdate)
{
    CActorInstance* actor = Actor();
    ASSERT_TRUE(actor->InterceptLoopMotion(WAIT));
    for (int i = 0; i < 13; ++i)
        Frame(*actor);
    // Thirteen updates stay far below the 60 frames of the 1.0 s WAIT, so the loop cannot wrap and
    // disturb the count.
    EXPECT_EQ(actor->GetCurrentMotion().dwcurFrame, 13u);
}

TEST_F(ActorMotionTest, NormalAttackStartsFromWaiting)
{
    AddMotion(m_race, kGeneral, NORMAL_ATTACK, 0.5f);
    // Adding the motion is not enough: the attack key is looked up from what the race has
    // registered as the normal attack of the mode.
    m_race->RegisterNormalAttack(kGeneral, NORMAL_ATTACK);
    CActorInstance* actor = Actor();
    actor->InterceptLoopMotion(WAIT);
    EXPECT_EQ(actor->GetNormalAttackMotionKey(), CRaceData::MakeMotionKey(kGeneral, NORMAL_ATTACK, 0));
    // The command needs a waiting actor, which the loop above provides. Once accepted it turns the
    // actor to the given angle, starts the motion and reports one attack; the second press finds
    // the attack playing and is refused.
    ASSERT_TRUE(actor->InputNormalAttackCommand(90.0f));
    EXPECT_EQ(actor->GetCurrentMotionIndex(), NORMAL_ATTACK);
    EXPECT_FLOAT_EQ(actor->GetAdvancingRotation(), 90.0f);
    ASSERT_EQ(m_events.Count("Attack"), 1u);
    EXPECT_FALSE(actor->InputNormalAttackCommand(0.0f)); // not waiting any more
}

namespace
{
// Adds a four-step chain of combo type 1 in mode 2 and an actor set up to use it. The mode and
// combo type select the chain, and the actor begins in WAIT so that the first press can start it.
class ActorComboTest : public ActorMotionTest
{
protected:
    void SetUp() override
    {
        ActorMotionTest::SetUp();
        AddMotion(m_race, 2, WAIT, 1.0f);
        for (const uint16_t motion : {COMBO_1, COMBO_2, COMBO_3, COMBO_4})
            AddMotion(m_race, 2, motion, 1.0f, kComboWindow);
        m_race->ReserveComboAttack(2, 1, 4);
        for (uint32_t step = 0; step < 4; ++step)
            m_race->RegisterCombo(2, 1, step, COMBO_1 + step);
        m_actor = Actor();
        m_actor->SetActorType(CActorInstance::TYPE_ENEMY); // a player character of race 101 counts as polymorphed
        // The mode is set before WAIT is played, so the actor waits with the WAIT registered for
        // mode 2.
        m_actor->SetMotionMode(2);
        m_actor->SetComboType(1);
        m_actor->InterceptLoopMotion(WAIT);
    }

    CActorInstance* m_actor = nullptr;
};
} // namespace

TEST_F(ActorComboTest, PreInputFiresAtTheDirectInputTime)
{
    ASSERT_TRUE(m_actor->InputComboAttackCommand(0.0f));
    EXPECT_EQ(m_actor->GetCurrentMotionIndex(), COMBO_1);
    EXPECT_EQ(m_actor->GetComboIndex(), 1u);
    EXPECT_FALSE(m_actor->InputComboAttackCommand(0.0f)); // too early: ignored
    EXPECT_FALSE(m_actor->IsPreInputCombo());

    Run(*m_actor, 0.15f);
    // The command returns false for a remembered press as well as for an ignored one; only
    // IsPreInputCombo tells them apart.
    EXPECT_FALSE(m_actor->InputComboAttackCommand(0.0f)); // remembered
    EXPECT_TRUE(m_actor->IsPreInputCombo());
    EXPECT_EQ(m_actor->GetCurrentMotionIndex(), COMBO_1);
    // The clock reaches 0.35 in COMBO_1, so the remembered press fires at 0.3 without another
    // command, and the flag is cleared.
    Run(*m_actor, 0.2f);
    EXPECT_EQ(m_actor->GetCurrentMotionIndex(), COMBO_2);
    EXPECT_EQ(m_actor->GetComboIndex(), 2u);
    EXPECT_FALSE(m_actor->IsPreInputCombo());

    // COMBO_2 began about 0.05 s earlier, so this run takes it to about 0.9: past its limit of 0.8
    // but still within its 1.0 s length.
    Run(*m_actor, 0.85f);
    EXPECT_FALSE(m_actor->InputComboAttackCommand(0.0f)); // past the input limit
}

TEST_F(ActorComboTest, MountedChainContinuesWithItsSecondStep)
{
    CActorInstance mount;
    m_actor->SetRide(&mount);
    // Riding keeps the combo type 0 for the lookup, so the chain is registered under it.
    m_race->ReserveComboAttack(2, 0, 4);
    for (uint32_t step = 0; step < 4; ++step)
        m_race->RegisterCombo(2, 0, step, COMBO_1 + step);
    std::vector<uint16_t> played;
    for (int i = 0; i < 7; ++i)
    {
        // Each press comes 0.35 s after the last, inside the 0.3 to 0.8 window, so it starts a
        // step at once. The fifth press follows the last step and leads to COMBO_2, not COMBO_1.
        Run(*m_actor, 0.35f);
        ASSERT_TRUE(m_actor->InputComboAttackCommand(0.0f)) << i;
        played.push_back(m_actor->GetCurrentMotionIndex());
    }
    // The mount is a local object while the actor belongs to the fixture, so the link is cut
    // before the mount goes away.
    m_actor->SetRide(nullptr);
    EXPECT_EQ(played, (std::vector<uint16_t>{COMBO_1, COMBO_2, COMBO_3, COMBO_4, COMBO_2, COMBO_3, COMBO_4}));
}

TEST_F(ActorMotionTest, WalkAndRunSwapWhileMoving)
{
    AddMotion(m_race, kGeneral, WALK, 0.8f);
    CActorInstance* actor = Actor();
    actor->SetLoopMotion(RUN, 0.1f, 1.0f);
    // The switch of mode replaces the moving loop at once, without a new SetLoopMotion call.
    actor->SetWalkMode();
    EXPECT_TRUE(actor->IsWalkMode());
    EXPECT_EQ(actor->GetCurrentMotionIndex(), WALK);
    actor->SetRunMode();
    EXPECT_EQ(actor->GetCurrentMotionIndex(), RUN);

    actor->SetMoveSpeed(1.5f);
    EXPECT_EQ(actor->GetCurrentMotionIndex(), RUN); // restarted at the new speed
    EXPECT_FLOAT_EQ(actor->GetCurrentMotion().fSpeedRatio, 1.5f);
}

namespace
{
// Counts how often an actor announces its fly target.
class CCountingFlyHandler : public IFlyEventHandler
{
public:
    void OnSetFlyTarget() override { ++aims; }
    int aims = 0;
};
} // namespace

TEST_F(ActorMotionTest, MotionsWithoutDataAnnounceTheAim)
{
    // The motion is registered by its model file alone, without the data that AddMotion supplies,
    // and so it reaches the actor with no motion data.
    WriteModel("plain.gr2", 0.5f);
    m_race->RegisterMotion(kGeneral, 40, "plain.gr2");
    CActorInstance* actor = Actor();
    CCountingFlyHandler handler;
    actor->SetFlyEventHandler(&handler);
    ASSERT_TRUE(actor->InterceptOnceMotion(40));
    EXPECT_EQ(actor->GetCurrentMotionData(), nullptr); // it plays without data
    EXPECT_EQ(handler.aims, 1);
    ASSERT_TRUE(actor->InterceptOnceMotion(DAMAGE));
    EXPECT_EQ(handler.aims, 1); // plain damage has no fly event
    // The handler is a local object and the actor outlives it, so the pointer is cleared before
    // the test returns.
    actor->ClearFlyEventHandler();
}

TEST_F(ActorMotionTest, DeadActorDropsItsQueuedStandUp)
{
    CActorInstance* actor = Actor();
    ASSERT_TRUE(actor->InterceptOnceMotion(DAMAGE_FLYING));
    ASSERT_TRUE(actor->PushOnceMotion(STAND_UP));
    ASSERT_TRUE(actor->PushLoopMotion(WAIT));
    actor->SetKnockedOut();
    actor->OnShootDamage(); // the next hit kills a knocked-out actor
    EXPECT_TRUE(actor->IsDead());
    // The run passes the end of the 0.5 s flying motion, when STAND_UP would have taken over. Both
    // queued motions must be gone by then, the WAIT behind STAND_UP included.
    Run(*actor, 0.6f);
    EXPECT_EQ(actor->GetReservedMotionCount(), 0u);
    // Already lying down, it stays on the flying motion's last frame.
    EXPECT_EQ(actor->GetCurrentMotionIndex(), DAMAGE_FLYING);
}

// The cases stand on both sides of each edge: 305 and 306, 324 to 326, 331 and 332, 342 and 343,
// 351 and 352. When the set of emotions changes, the pairs at its edges have to move with it.
TEST_F(ActorMotionTest, EmotionMotionsCountAsActingAnEmotion)
{
    // Clap, the pair motions, the dances and the later single emotions; digging is among their
    // numbers but is none of them.
    const std::pair<uint16_t, bool> cases[] = {{305, false}, {306, true}, {316, true}, {324, true},
                                               {325, false}, {326, true}, {331, true}, {332, false},
                                               {342, false}, {343, true}, {351, true}, {352, false}};
    CActorInstance* actor = Actor();
    EXPECT_FALSE(actor->IsActEmotion()) << "waiting";
    for (const auto& [motion, emotion] : cases)
    {
        // Each motion joins the race after the actor was made, and the actor can still play it.
        AddMotion(m_race, kGeneral, motion, 1.0f);
        ASSERT_TRUE(actor->InterceptOnceMotion(motion)) << motion;
        EXPECT_EQ(actor->IsActEmotion(), emotion) << motion;
    }
}
