// Motion events: when the tick fires them, and what each kind does (effects on the body, at a
// bone or at the target, the fishing float, screen waving near the player, splash attacks,
// projectiles, hiding and showing, warps towards the target).
#include "ActorFixture.h"

#include "actor/FlyEventHandler.h"
#include "actor/FlyTrace.h"
#include "actor/FlyingInstance.h"
#include "actor/FlyingManager.h"
#include "actor/GameEventManager.h"
#include "actor/MotionEventData.h"
#include "config/PythonSystem.h"
#include "interface/AbstractBackground.h"
#include "model/EffectInstance.h"
#include "model/EffectManager.h"

#include <initializer_list>
#include <sstream>

namespace
{
// Motion numbers within the general mode. The fixed uint16_t type matches the motion parameters;
// sums such as EVENTS + type are promoted to int, hence the casts at those calls.
enum : uint16_t
{
    WAIT = 1,
    EVENTS = 50,
    SECOND = 51,
};

// An effect script holding a single light, which is enough to create effect instances that can be
// counted and located.
const char kLight[] = "Group Light\n{\nDuration 5\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\nMaxRange 100\n"
                      "Attenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n";

// The motion-event group of a motion script, one event per body.
std::string Events(std::initializer_list<std::string> bodies)
{
    // The count comes first, then one numbered group per body. A body must end in a line break,
    // because the closing brace is written directly after it.
    std::ostringstream text;
    text << "Group MotionEventData\n{\nMotionEventDataCount " << bodies.size() << "\n";
    int index = 0;
    for (const std::string& body : bodies)
    {
        // Group numbers have two digits: index 3 gives Event03 and index 12 gives Event12.
        text << "Group Event" << (index < 10 ? "0" : "") << index << "\n{\n" << body << "}\n";
        ++index;
    }
    text << "}\n";
    return text.str();
}

// The two fields common to every event; callers append the fields of the type. The types used here
// are 1 effect on the actor, 2 screen waving, 4 attack, 6 projectile, 7 show, 8 hide, 9 warp and
// 10 effect at the target or fishing float.
std::string EventAt(int type, float seconds)
{
    return "MotionEventType " + std::to_string(type) + "\nStartingTime " + std::to_string(seconds) + "\n";
}

// Putting this group in a script makes the motion an attacking one, which changes how its event
// frames are counted. It has no hit data of its own.
const char kAttackingData[] = "Group AttackingData\n{\nAttackType 0\nHittingType 2\nStiffenTime 0\nInvisibleTime 0.5\n"
                              "ExternalForce 0\nMotionType 1\nHitDataCount 0\n}\n";

// The screen shake the renderer keeps.
struct CShakeProbe : CGraphicBase
{
    // Deriving from CGraphicBase gives access to its static shake values; no probe object is ever
    // created.
    static int32_t Power() { return ms_shakePower; }
    static uint32_t EndTime() { return ms_shakeEndTime; }
};

// Gives one fixed answer to every block query and remembers the coordinates asked. It is never
// handed to an actor: constructing it is enough for the warp code to find it, so it must live as
// long as the frames that need it.
class CBlockingBackground : public IAbstractBackground
{
public:
    bool IsBlock(int x, int y) override
    {
        asked.emplace_back(x, y);
        return blocked;
    }

    bool blocked = false;
    std::vector<std::pair<int, int>> asked;
};

// Separates aiming from shooting: a motion can ask for a target without anything being launched,
// and shots keeps the skill number of each launch.
class CShootRecorder : public IFlyEventHandler
{
public:
    void OnSetFlyTarget() override { ++aims; }
    void OnShoot(uint32_t skill) override { shots.push_back(skill); }

    int aims = 0;
    std::vector<uint32_t> shots;
};

// A target that can be aimed at but is no actor, so nothing can be attached to it. Its fixed
// position gives the z of 7 used in the sum of the last target test.
class CTargetActor : public IFlyTargetableObject
{
public:
    D3DXVECTOR3 OnGetFlyTargetPosition() override { return D3DXVECTOR3(5.0f, 6.0f, 7.0f); }
    void OnShootDamage() override {}
};

class ActorMotionEventTest : public CActorFixture
{
protected:
    void SetUp() override
    {
        CActorFixture::SetUp();
        // The managers must exist before a motion script is loaded or an actor plays one, since
        // the events reach them as process-wide singletons.
        m_effects = std::make_unique<CEffectManager>();
        m_flying = std::make_unique<CFlyingManager>();
        m_gameEvents = std::make_unique<CGameEventManager>();
        WriteText("glow.mse", kLight);
        WriteText("fly/arrow.msf", "InitialVelocity 600\nRange 2000\n");
        m_race = MakeRace();
        AddMotion(m_race, kGeneral, WAIT, 1.0f);
        // The shake values are static and survive from test to test, so they are cleared here and
        // again in TearDown.
        CGraphicBase::InitScreenEffect();
        // Effect indices restart at 1, which lets a test find its effects by counting up from
        // there.
        CEffectManager::SetNextEffectIndex(1);
    }

    void TearDown() override
    {
        // Actors go first, while the managers their effects and targets rely on still exist. After
        // that each manager is destroyed before the static pools behind it are released. The base
        // TearDown clears the actor list again, which does nothing to an empty vector.
        m_actors.clear();
        m_flying.reset();
        CFlyingInstance::DestroySystem();
        CFlyingManager::DestroyDataPool();
        CFlyTrace::DestroySystem();
        m_effects.reset();
        CEffectManager::DestroySystem();
        m_gameEvents.reset();
        CGraphicBase::InitScreenEffect();
        CActorFixture::TearDown();
    }

    // An actor of the given type standing at the world position, waiting.
    CActorInstance* Place(float x, float y, uint32_t type = CActorInstance::TYPE_PC)
    {
        CActorInstance* actor = MakeActor();
        actor->SetActorType(type);
        TPixelPosition p;
        p.x = x;
        // The arguments are world coordinates, so y is negated for the pixel setter, which negates
        // it back.
        p.y = -y;
        actor->SetPixelPosition(p);
        // The looping wait gives the actor a current motion, and the transform step brings its
        // matrix to the new position before any event reads it.
        actor->InterceptLoopMotion(WAIT);
        actor->TransformProcess();
        return actor;
    }

    // A motion of the race; actors made afterwards can play it.
    void Prepare(uint16_t motion, const std::string& script, float seconds = 1.0f)
    {
        AddMotion(m_race, kGeneral, motion, seconds, script);
    }

    // The third argument passed on is the skill number, 0 here. ASSERT_TRUE needs a void function
    // and leaves only this helper when it fails, so the calling test still runs on.
    static void Play(CActorInstance& actor, uint16_t motion, float speed = 1.0f)
    {
        ASSERT_TRUE(actor.InterceptOnceMotion(motion, 0.1f, 0, speed));
    }

    CRaceData* m_race = nullptr;
    std::unique_ptr<CEffectManager> m_effects;
    std::unique_ptr<CFlyingManager> m_flying;
    std::unique_ptr<CGameEventManager> m_gameEvents;
};
} // namespace

TEST_F(ActorMotionEventTest, AnEventFiresOnItsOwnFrameCountingFromZero)
{
    // 0.205 s is frame 12.
    Prepare(EVENTS, Events({EventAt(8, 0.205f)}));
    CActorInstance* actor = Place(0.0f, 0.0f);
    Play(*actor, EVENTS);
    // The start time times 60 gives 12.3, cut to frame 12. Since the first tick handles frame 0,
    // twelve calls cover frames 0 to 11 and the thirteenth fires the event.
    for (int call = 1; call <= 12; ++call)
    {
        Frame(*actor);
        ASSERT_FALSE(actor->IsHiddenByEvent()) << call;
    }
    Frame(*actor);
    EXPECT_TRUE(actor->IsHiddenByEvent());
    // Hiding works through the render mode: BLEND with alpha 0 is the combination that draws
    // nothing.
    EXPECT_EQ(actor->GetRenderMode(), int(CActorInstance::RENDER_MODE_BLEND));
    EXPECT_FLOAT_EQ(actor->GetAlphaValue(), 0.0f);
}

TEST_F(ActorMotionEventTest, AnAttackingMotionCatchesUpOnItsPlayedTime)
{
    // Frame 30 at double speed is reached 0.25 s after the start.
    Prepare(EVENTS, std::string(kAttackingData) + Events({EventAt(8, 0.51f)}), 2.0f);
    CActorInstance* actor = Place(0.0f, 0.0f);
    Play(*actor, EVENTS, 2.0f);
    // Times below are measured from the motion's own start. The script asks for 0.51 s, which is
    // frame 30, and the motion is 2 s long so that it is still playing at double speed.
    const float start = actor->GetCurrentMotion().fStartTime;

    // The clock runs on without event ticks; the next tick processes every frame passed.
    while (actor->GetLocalTime() - start < 0.24f)
    {
        // Only the clock and the transform step run here. Calling Frame would process events on
        // every step and leave nothing to catch up on.
        m_timer.Advance();
        actor->TransformProcess();
    }
    // Just past 0.24 s the motion has played about 0.48 s, some 28 frames, so frame 30 is still
    // ahead. The counter above 20 after a single tick shows that it follows the played time;
    // adding one per tick would leave it near the start.
    actor->MotionEventProcess(true);
    EXPECT_FALSE(actor->IsHiddenByEvent());
    EXPECT_GT(actor->GetCurrentMotion().dwcurFrame, 20u);

    while (actor->GetLocalTime() - start < 0.25f)
    {
        m_timer.Advance();
        actor->TransformProcess();
    }
    actor->MotionEventProcess(true);
    EXPECT_TRUE(actor->IsHiddenByEvent());
}

TEST_F(ActorMotionEventTest, ShowRestoresAndTheNextMotionShowsAHiddenActor)
{
    // Hide sits on frame 0 and show on frame 3 (0.05 times 60), so one frame is enough to see the
    // actor hidden and 0.1 s is enough to see it return.
    Prepare(EVENTS, Events({EventAt(8, 0.0f), EventAt(7, 0.05f)}));
    Prepare(SECOND, Events({EventAt(8, 0.0f)}));
    CActorInstance* actor = Place(0.0f, 0.0f);
    Play(*actor, EVENTS);
    Frame(*actor);
    ASSERT_TRUE(actor->IsHiddenByEvent());
    Run(*actor, 0.1f);
    EXPECT_FALSE(actor->IsHiddenByEvent());
    EXPECT_EQ(actor->GetRenderMode(), int(CActorInstance::RENDER_MODE_NORMAL));
    EXPECT_FLOAT_EQ(actor->GetAlphaValue(), 1.0f);

    Play(*actor, SECOND);
    Frame(*actor);
    ASSERT_TRUE(actor->IsHiddenByEvent());
    // SECOND has no show event, so only the change of motion can bring the actor back. It does so
    // inside the intercept call, before another frame runs.
    ASSERT_TRUE(actor->InterceptOnceMotion(WAIT));
    EXPECT_FALSE(actor->IsHiddenByEvent());
    EXPECT_FLOAT_EQ(actor->GetAlphaValue(), 1.0f);
}

TEST_F(ActorMotionEventTest, ScreenWavingReachesOnlyActorsWithinRangeOfTheCentre)
{
    struct SCase
    {
        float distance;
        int32_t range;
        bool waves;
    };
    m_gameEvents->SetCenterPosition(1000.0f, -2000.0f, 0.0f); // pixel y, world y 2000
    EXPECT_EQ(m_gameEvents->GetCenterPosition(), D3DXVECTOR3(1000.0f, 2000.0f, 0.0f));
    // The edge is inclusive: 100 of 100 waves, 101 does not, and range 0 reaches only the centre
    // itself. The range 100000 squares to 1e10, beyond 32 bits; wrapped it would be 1410065408,
    // less than 50000 squared (2.5e9), and the last case would fail.
    for (const SCase& c : {SCase{100.0f, 100, true}, SCase{101.0f, 100, false}, SCase{0.0f, 0, true},
                           SCase{1.0f, 0, false}, SCase{1.0e6f, 100000, false}, SCase{5.0e4f, 100000, true}})
    {
        SCOPED_TRACE(testing::Message() << c.distance << " " << c.range);
        // Without this the power of 30 from a waving case would still be there in the next case
        // that expects 0.
        CGraphicBase::InitScreenEffect();
        CActorInstance* actor = Place(1000.0f + c.distance, 2000.0f);
        // The event is filled in by hand and passed straight to the manager, so no script, motion
        // or frame takes part.
        NMotionEvent::SMotionEventDataScreenWaving event;
        event.fDurationTime = 0.5f;
        event.iPower = 30;
        event.iAffectingRange = c.range;
        m_gameEvents->ProcessEventScreenWaving(actor, &event);
        EXPECT_EQ(CShakeProbe::Power(), c.waves ? 30 : 0);
        if (c.waves)
        {
            // The end is kept in milliseconds of the game clock: 0.5 s becomes 500 added to the
            // current time.
            EXPECT_EQ(CShakeProbe::EndTime(), m_timer.GetCurrentMillisecond() + 500u);
        }
    }
}

TEST_F(ActorMotionEventTest, AScreenWavingEventOfAMotionShakesTheCamera)
{
    // Same effect by the whole path: script fields, event tick, manager, renderer. The centre is
    // not set here, and the actor at the origin is within 50 units of where it starts out.
    Prepare(EVENTS, Events({EventAt(2, 0.0f) + "DuringTime 1\nPower 12\nAffectingRange 50\n"}));
    CActorInstance* actor = Place(0.0f, 0.0f);
    Play(*actor, EVENTS);
    Frame(*actor);
    EXPECT_EQ(CShakeProbe::Power(), 12);
}

TEST_F(ActorMotionEventTest, EffectEventsStayBehindFireAtABoneOrFollowTheBody)
{
    const std::string effect = "EffectFileName \"glow.mse\"\nEffectPosition 10 0 0\n";
    // All four events fire on frame 0 with the same offset of 10 in x, so the results differ only
    // by their flags and bone name.
    Prepare(EVENTS,
            Events({EventAt(1, 0.0f) + "IndependentFlag 1\nAttachingEnable 0\nAttachingBoneName \"arm\"\n" + effect,
                    EventAt(1, 0.0f) + "AttachingEnable 1\nAttachingBoneName \"arm\"\n" + effect,
                    EventAt(1, 0.0f) + "AttachingEnable 1\nAttachingBoneName \"nobone\"\n" + effect,
                    EventAt(1, 0.0f) + "AttachingEnable 1\nFollowingEnable 1\nAttachingBoneName \"arm\"\n" + effect}));
    CActorInstance* actor = Place(300.0f, 0.0f);
    Play(*actor, EVENTS);
    Frame(*actor);

    // Two placed effects (the missing bone made none) and one that follows the body.
    EXPECT_EQ(m_effects->GetInstanceCount(), 3u);
    ASSERT_EQ(actor->GetAttachingEffects().size(), 1u);
    // The following effect is kept by the actor with the bone it found and the offset as a local
    // matrix. It is therefore recomputed from the body, unlike the placed ones, whose global
    // matrix is already final.
    EXPECT_GE(actor->GetAttachingEffects().front().iBoneIndex, 0);
    EXPECT_FLOAT_EQ(actor->GetAttachingEffects().front().matLocal._41, 10.0f);

    std::vector<D3DXVECTOR3> placed;
    // One index more than there are instances is tried, so the search works whether or not the
    // event with the missing bone used one up. Indices rise with creation, so placed keeps the
    // order of the events.
    for (uint32_t index = 1; index <= 4; ++index)
    {
        // A successful SelectEffectInstance also makes that instance the selected one, which the
        // matrix read below depends on. The following effect is ruled out first and never
        // selected.
        if (index == actor->GetAttachingEffects().front().dwEffectInstanceIndex ||
            !m_effects->SelectEffectInstance(index))
            continue;
        const D3DXMATRIX& m = m_effects->GetSelectedInstance()->GetGlobalMatrix();
        placed.emplace_back(m._41, m._42, m._43);
    }
    ASSERT_EQ(placed.size(), 2u);
    // Independent: the offset from where the actor stands.
    EXPECT_NEAR(placed[0].x, 310.0f, 1e-3f);
    EXPECT_NEAR(placed[0].z, 0.0f, 1e-3f);
    // At the bone: the arm is 100 units up.
    EXPECT_NEAR(placed[1].x, 310.0f, 1e-3f);
    EXPECT_NEAR(placed[1].z, 100.0f, 1e-3f);
}

TEST_F(ActorMotionEventTest, AnAttackEventOpensASplashAroundTheActor)
{
    Prepare(EVENTS, Events({EventAt(4, 0.0f) +
                            "DuringTime 0.3\nEnableHitProcess 0\nAttackType 0\nHittingType 2\nStiffenTime 0\n"
                            "InvisibleTime 0.5\nExternalForce 0\nCollisionType 0\nSphereDataCount 1\n"
                            "Group SphereData00\n{\nRadius 25\nPosition 10 20 30\n}\n"}));
    CActorInstance* actor = Place(100.0f, 200.0f);
    Play(*actor, EVENTS);
    // Taken before the frame that opens the splash, so the expected end of now + 0.3 is off by
    // that step; the tolerance of 0.05 covers it.
    const float now = actor->GetLocalTime();
    Frame(*actor);

    CActorInstance::SSplashArea& splash = actor->GetSplashArea();
    ASSERT_NE(splash.pcAttackingEvent, nullptr);
    EXPECT_EQ(splash.isEnableHitProcess, 0);
    // The key ties the splash to the motion that opened it.
    EXPECT_EQ(splash.dwMotionKey, actor->GetCurrentMotionKey());
    EXPECT_NEAR(splash.fDisappearingTime, now + 0.3f, 0.05f);
    ASSERT_EQ(splash.SphereInstanceVector.size(), 1u);
    // Facing rotation 0 the sphere's (x, y) turns into (-x, y) around the actor.
    EXPECT_NEAR(splash.SphereInstanceVector[0].position.x, 90.0f, 1e-3f);
    EXPECT_NEAR(splash.SphereInstanceVector[0].position.y, 220.0f, 1e-3f);
    EXPECT_NEAR(splash.SphereInstanceVector[0].position.z, 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(splash.SphereInstanceVector[0].radius, 25.0f);
}

TEST_F(ActorMotionEventTest, AFlyEventShootsTheEventsFlyDataAtTheTarget)
{
    Prepare(
        EVENTS,
        Events({EventAt(6, 0.0f) +
                "AttachingEnable 0\nAttachingBoneName \"arm\"\nFlyFileName \"fly/arrow.msf\"\nFlyPosition 0 0 50\n"}));
    CShootRecorder handler;
    CActorInstance* shooter = Place(300.0f, 0.0f, CActorInstance::TYPE_ENEMY);
    shooter->SetFlyEventHandler(&handler);

    // Without a target nothing flies and nothing is reported.
    Play(*shooter, EVENTS);
    // Starting the motion already asks the handler for a target, before any event fires. The count
    // is 1 although the actor has no target yet.
    EXPECT_EQ(handler.aims, 1);
    Frame(*shooter);
    EXPECT_EQ(m_flying->GetInstanceCount(), 0u);
    EXPECT_TRUE(handler.shots.empty());

    shooter->SetFlyTarget(CFlyTarget(D3DXVECTOR3(300.0f, -1000.0f, 50.0f)));
    // The motion is started again with skill 7, and that number comes back in the shot report.
    ASSERT_TRUE(shooter->InterceptOnceMotion(EVENTS, 0.1f, 7));
    Frame(*shooter);
    ASSERT_EQ(m_flying->GetInstanceCount(), 1u);
    const CFlyingInstance* arrow = m_flying->GetInstances().front();
    EXPECT_EQ(arrow->GetData(), m_flying->GetData(CFlyingManager::GetFlyingDataID("fly/arrow.msf")));
    // Attaching is off, so the arrow starts at the actor's position plus the fly position, at z
    // 50. The bone named in the script is ignored; from the arm it would start 100 units higher.
    EXPECT_NEAR(arrow->GetPosition().x, 300.0f, 1e-3f);
    EXPECT_NEAR(arrow->GetPosition().z, 50.0f, 1e-3f);
    EXPECT_EQ(handler.shots, std::vector<uint32_t>{7u});
    // The handler is a local, while the actor lives until TearDown, so it is detached before the
    // handler goes out of scope.
    shooter->ClearFlyEventHandler();
}

TEST_F(ActorMotionEventTest, HasMotionEventFlyWhenTheMotionAimsOrHasNoData)
{
    // The wait motion carries no events, so it neither aims nor keeps the actor from being event
    // free.
    EXPECT_FALSE(Place(0.0f, 0.0f)->HasMotionEventFly());
    EXPECT_TRUE(Place(0.0f, 0.0f)->IsMotionEventFree());
    // Projectile, warp and target effect are the kinds that need a target. Each gets its own
    // motion number (56, 59 and 60), so no case plays another's script.
    for (int type : {6, 9, 10})
    {
        SCOPED_TRACE(type);
        std::string body = EventAt(type, 0.0f);
        if (type == 6)
            body += "AttachingEnable 0\nAttachingBoneName \"arm\"\nFlyFileName \"fly/arrow.msf\"\nFlyPosition 0 0 0\n";
        if (type == 10)
            body += "EffectFileName \"glow.mse\"\nEffectPosition 0 0 0\n";
        Prepare(static_cast<uint16_t>(EVENTS + type), Events({body}));
        CActorInstance* actor = Place(0.0f, 0.0f);
        Play(*actor, static_cast<uint16_t>(EVENTS + type));
        EXPECT_TRUE(actor->HasMotionEventFly());
        EXPECT_FALSE(actor->IsMotionEventFree());
    }

    // With no race bound there is no motion data to look at, and the answer is true.
    CActorInstance unbound;
    EXPECT_TRUE(unbound.HasMotionEventFly());
}

TEST_F(ActorMotionEventTest, AWarpStopsShortOfTheTargetUnlessTheSpotIsBlocked)
{
    CBlockingBackground background;
    for (bool blocked : {false, true})
    {
        SCOPED_TRACE(blocked);
        background.blocked = blocked;
        background.asked.clear();
        CRecordingEventHandler events;
        // The flag converts to 0 or 1, so the two rounds use motions 50 and 51.
        Prepare(static_cast<uint16_t>(EVENTS + blocked), Events({EventAt(9, 0.0f)}));
        CActorInstance* actor = Place(0.0f, 0.0f);
        actor->SetEventHandler(&events);
        actor->SetFlyTarget(CFlyTarget(D3DXVECTOR3(1000.0f, 0.0f, 0.0f)));
        Play(*actor, static_cast<uint16_t>(EVENTS + blocked));
        Frame(*actor);

        ASSERT_EQ(background.asked.size(), 1u);
        // The spot asked about is 270 units short of the target on the line towards it: 1000 - 270
        // = 730. There is one query for the end point and none along the way.
        EXPECT_EQ(background.asked[0], std::make_pair(730, 0));
        D3DXVECTOR3 position;
        actor->GetPosition(&position);
        EXPECT_NEAR(position.x, blocked ? 0.0f : 730.0f, 1e-3f);
        // Turned towards the target (east) either way, and the owner hears of the warp.
        EXPECT_FLOAT_EQ(actor->GetTargetRotation(), 90.0f);
        EXPECT_EQ(events.Count("Warp"), 1u);
        // The recorder ends with this round of the loop but the actor stays in the list, so it is
        // given the shared empty handler in its place.
        actor->SetEventHandler(CActorInstance::IEventHandler::GetEmptyPtr());
    }

    // Without a target a warp does nothing at all.
    background.asked.clear();
    Prepare(static_cast<uint16_t>(EVENTS + 2), Events({EventAt(9, 0.0f)}));
    CActorInstance* lost = Place(0.0f, 0.0f);
    Play(*lost, static_cast<uint16_t>(EVENTS + 2));
    Frame(*lost);
    // The background was not even asked, so the missing target is noticed before a spot is worked
    // out.
    EXPECT_TRUE(background.asked.empty());
}

TEST_F(ActorMotionEventTest, TheFishingFloatLandsAtTheHitPositionAndGoesWithTheNextMotion)
{
    // Both events are marked as fishing floats, on frames 0 and 3, so the first can be inspected
    // before the second takes its place.
    Prepare(EVENTS,
            Events({EventAt(10, 0.0f) + "EffectFileName \"glow.mse\"\nEffectPosition 0 0 0\nFishingEffectFlag 1\n",
                    EventAt(10, 0.05f) + "EffectFileName \"glow.mse\"\nEffectPosition 0 0 0\nFishingEffectFlag 1\n"}));
    CActorInstance* actor = Place(0.0f, 0.0f);
    EXPECT_EQ(actor->GetEventEffectInstance(), -1);
    // A float uses the hit position and needs no fly target. With an effect offset of 0 its matrix
    // holds exactly that point.
    actor->SetHitPosition(D3DXVECTOR3(40.0f, 50.0f, 60.0f));
    Play(*actor, EVENTS);
    Frame(*actor);
    const int32_t first = actor->GetEventEffectInstance();
    ASSERT_NE(first, -1);
    ASSERT_TRUE(m_effects->SelectEffectInstance(uint32_t(first)));
    EXPECT_NEAR(m_effects->GetSelectedInstance()->GetGlobalMatrix()._41, 40.0f, 1e-3f);
    EXPECT_NEAR(m_effects->GetSelectedInstance()->GetGlobalMatrix()._43, 60.0f, 1e-3f);

    // The second float replaces the first; the next motion lets go of it.
    Run(*actor, 0.1f);
    const int32_t second = actor->GetEventEffectInstance();
    EXPECT_NE(second, -1);
    EXPECT_NE(second, first);
    // As with hiding, letting go happens inside the intercept call, and -1 again means that there
    // is no float.
    ASSERT_TRUE(actor->InterceptOnceMotion(WAIT));
    EXPECT_EQ(actor->GetEventEffectInstance(), -1);
}

TEST_F(ActorMotionEventTest, EffectsAtTheTargetFollowObeyTheHitEffectSwitchesOrStayAtThePosition)
{
    CPythonSystem system;
    const std::string placed = "EffectFileName \"glow.mse\"\nEffectPosition 0 0 10\n";
    const std::string following = placed + "FollowingEnable 1\n";

    // The mob switch governs enemies and stones, the PC switch governs players, and an NPC gets
    // its effect with both off. Following then decides whether an allowed effect is attached to
    // the target or placed in the world.
    struct SCase
    {
        uint32_t targetType;
        int mobSwitch;
        int pcSwitch;
        bool follow;
        std::size_t placedEffects;
        std::size_t attached;
    };
    int motion = EVENTS;
    for (const SCase& c :
         {SCase{CActorInstance::TYPE_ENEMY, 1, 1, false, 1, 0}, SCase{CActorInstance::TYPE_ENEMY, 0, 1, false, 0, 0},
          SCase{CActorInstance::TYPE_STONE, 0, 1, true, 0, 0}, SCase{CActorInstance::TYPE_PC, 1, 0, true, 0, 0},
          SCase{CActorInstance::TYPE_PC, 0, 1, true, 0, 1}, SCase{CActorInstance::TYPE_NPC, 0, 0, false, 1, 0}})
    {
        SCOPED_TRACE(testing::Message() << c.targetType << " " << c.mobSwitch << c.pcSwitch << c.follow);
        system.SetHitEffectMob(c.mobSwitch);
        system.SetHitEffectPC(c.pcSwitch);
        // Effects of the previous case would otherwise be included in the instance count.
        m_effects->DeleteAllInstances();
        Prepare(static_cast<uint16_t>(motion), Events({EventAt(10, 0.0f) + (c.follow ? following : placed)}));
        CActorInstance* target = Place(500.0f, 0.0f, c.targetType);
        CActorInstance* player = Place(0.0f, 0.0f);
        player->SetFlyTarget(CFlyTarget(target));
        Play(*player, static_cast<uint16_t>(motion++));
        Frame(*player);
        // The effect hangs on the target, not on the player whose motion fired it. An attached
        // effect is an instance too, so the total below is the sum of both columns.
        EXPECT_EQ(target->GetAttachingEffects().size(), c.attached);
        EXPECT_EQ(m_effects->GetInstanceCount(), c.placedEffects + c.attached);
    }

    // A position target (or an aimed object that is no character) gets the effect placed there.
    m_effects->DeleteAllInstances();
    // A known starting index lets the one expected effect be selected directly.
    CEffectManager::SetNextEffectIndex(1000);
    CTargetActor object;
    // Following is requested, but the object is no character, so the effect is placed at its
    // position instead: z is 7 from the object plus 10 from the script, 17.
    Prepare(static_cast<uint16_t>(motion), Events({EventAt(10, 0.0f) + following}));
    CActorInstance* player = Place(0.0f, 0.0f);
    player->SetFlyTarget(CFlyTarget(&object));
    Play(*player, static_cast<uint16_t>(motion));
    Frame(*player);
    ASSERT_EQ(m_effects->GetInstanceCount(), 1u);
    ASSERT_TRUE(m_effects->SelectEffectInstance(1000));
    EXPECT_NEAR(m_effects->GetSelectedInstance()->GetGlobalMatrix()._43, 17.0f, 1e-3f);
}

TEST_F(ActorMotionEventTest, TheGameEventManagerIsTheProcessSingleton)
{
    EXPECT_EQ(CGameEventManager::InstancePtr(), m_gameEvents.get());
    // Destroying the manager clears the singleton pointer, so users can test it for null. The
    // reset in TearDown then finds an empty pointer and does nothing.
    m_gameEvents.reset();
    EXPECT_EQ(CGameEventManager::InstancePtr(), nullptr);

    // Without it screen waving is dropped.
    Prepare(EVENTS, Events({EventAt(2, 0.0f) + "DuringTime 1\nPower 12\nAffectingRange 50\n"}));
    CActorInstance* actor = Place(0.0f, 0.0f);
    Play(*actor, EVENTS);
    Frame(*actor);
    // The script is the one that gives power 12 while the manager exists, so the 0 is due to its
    // absence alone. The motion itself still starts and ticks.
    EXPECT_EQ(CShakeProbe::Power(), 0);
}
