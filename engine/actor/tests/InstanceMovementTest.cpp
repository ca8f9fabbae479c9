// Local movement of character instances, stepped frame by frame: the turning model and the
// advancing check that stops a character at the characters in its way.
#include "InstanceFixture.h"

#include "base/Timer.h"
#include "interface/AbstractNetworkStream.h"

namespace
{
// Player race whose body blocks: one sphere of radius 30 raised by 50.
const char kBlockingShape[] = R"(ScriptType RaceDataScript
BaseModelFileName "body.gr2"
Group AttachingData
{
    AttachingDataCount 1
    Group AttachingData00
    {
        AttachingDataType 1
        isAttaching 0
        AttachingModelIndex 0
        AttachingBoneName ""
        CollisionType 1
        SphereDataCount 1
        Group SphereData00
        {
            Radius 30
            Position 0 0 50
        }
    }
}
)";

class InstanceMovementTest : public CInstanceFixture
{
protected:
    static constexpr uint32_t kBlockingRace = 3;
    static constexpr uint16_t kHorseMode = 9;

    void SetUp() override
    {
        CInstanceFixture::SetUp();
        // The shape file has to be written before MakeRace is given its name.
        WriteText("race/blocking.msm", kBlockingShape);
        CRaceData* data = MakeRace(kBlockingRace, "race/blocking.msm");
        for (uint16_t motion : {1, 2, 3})
            AddMotion(data, kGeneral, motion, 1.0f);
    }

    // A walking character of the blocking race standing at (x, y) in map orientation.
    CInstanceBase* Place(uint32_t vid, float x, float y, uint8_t type = CInstanceBase::INSTANCE_TYPE_PLAYER)
    {
        CInstanceBase* instance = Make(MakeData(vid, kBlockingRace, type));
        TPixelPosition position;
        position.x = x;
        position.y = y;
        instance->SetPixelPosition(position);
        CActorInstance& actor = instance->GetGraphicThingInstanceRef();
        // Motion 2 is the walking one, which keeps the character in a walk while the tests set its
        // movement by hand.
        actor.SetLoopMotion(2);
        // Brings the collision spheres to the new position. Characters placed as obstacles get no
        // further update in most tests, so without these calls the walker would be checked against
        // spheres that are not where the obstacle stands.
        actor.TransformProcess();
        actor.UpdatePointInstances();
        actor.UpdateAdvancingPointInstance();
        return instance;
    }

    // This frame's movement of the instance: 10 units towards +x.
    static void Advance(CInstanceBase& instance)
    {
        CActorInstance& actor = instance.GetGraphicThingInstanceRef();
        // Drops what is left of the last frame's movement, so that the step is exactly 10 units
        // however often this is called.
        actor.ClearMovement();
        actor.AddMovement(10.0f, 0.0f, 0.0f);
        actor.UpdateAdvancingPointInstance();
    }

    // One game step of the instance's own movement.
    void Step(CInstanceBase& instance)
    {
        // The clock moves first, because the turn is worked out from the time elapsed in this
        // frame.
        m_timer.Advance();
        instance.MovementProcess();
    }
};

TEST_F(InstanceMovementTest, SmallTurnsRunAtFiveTwelfthsOfTheMaximumSpeed)
{
    // The sign gives the direction. From 0 to 330 the shorter way is 30 degrees down, a small turn
    // at 500; to 200 it is 160 degrees down, beyond 45 and so at 1200.
    const struct
    {
        float target;
        float degreesPerSecond;
    } cases[] = {
        {30.0f, 500.0f},                                       // within 45 degrees: 5/12 of 1200 whatever the angle
        {10.0f, 500.0f},    {45.0f, 500.0f}, {90.0f, 1200.0f}, // beyond: the full speed
        {330.0f, -500.0f},                                     // the shorter way round is down
        {200.0f, -1200.0f},
    };
    uint32_t vid = 40;
    for (const auto& c : cases)
    {
        // A new character for each case, so no turn starts from the state an earlier one left.
        CInstanceBase* instance = MakeMob(vid++);
        instance->SetRotation(0.0f);
        instance->SetAdvancingRotation(c.target);
        instance->StartWalking();
        ASSERT_TRUE(instance->IsWalking());

        Step(*instance);
        const float step = c.degreesPerSecond * m_timer.GetElapsedSecond();
        // Rotations are kept within 0 to 360, so a downward step wraps: at 500 degrees per second
        // a 16 ms frame gives -8, which reads as 352.
        const float expected = step >= 0.0f ? step : 360.0f + step;
        EXPECT_NEAR(instance->GetRotation(), expected, 1e-3f) << "towards " << c.target;
    }
}

TEST_F(InstanceMovementTest, ATurnEndsExactlyOnItsTarget)
{
    CInstanceBase* instance = MakeMob(50);
    instance->SetRotation(0.0f);
    instance->SetAdvancingRotation(30.0f);
    instance->StartWalking();
    // 500 degrees per second: 8 or 8.5 degrees per 16 or 17 ms frame, so four frames.
    for (int frame = 0; frame < 3; ++frame)
    {
        Step(*instance);
        // Three frames turn 25.5 degrees at most, so the target is not yet reached.
        EXPECT_LT(instance->GetRotation(), 30.0f) << frame;
    }
    // Four frames would come to at least 32 degrees, so this one has to be cut short at 30.
    Step(*instance);
    EXPECT_FLOAT_EQ(instance->GetRotation(), 30.0f);
    // One more frame shows that the turn is over and does not swing past the target.
    Step(*instance);
    EXPECT_FLOAT_EQ(instance->GetRotation(), 30.0f);
}

TEST_F(InstanceMovementTest, MountedSmallTurnsFollowTheMountedMaximum)
{
    // The rider walks in the mounted mode.
    m_races->SelectRace(kMobRace);
    // Returns the data of the race selected just before, so the selection has to come first.
    CRaceData* mob = m_races->GetSelectRaceDataPointer();
    for (uint16_t motion : {1, 2, 3})
        AddMotion(mob, kHorseMode, motion, 1.0f);
    CInstanceBase* instance = MakeMob(51);
    instance->MountHorse(kMobRace);
    instance->SetRotation(0.0f);
    instance->SetAdvancingRotation(20.0f);
    instance->StartWalking();
    Step(*instance);
    // 900 * 5 / 12 is 375 degrees per second, about 6 degrees in a 16 ms frame. That is well short
    // of the 20 degree target, so the end of the turn does not cut the step.
    EXPECT_NEAR(instance->GetRotation(), 900.0f * 5.0f / 12.0f * m_timer.GetElapsedSecond(), 1e-3f);
}

TEST_F(InstanceMovementTest, TheMainInstanceIsStoppedAtTheSecondBlockingCharacter)
{
    CInstanceBase* main = Place(1, 0.0f, 0.0f);
    SetMain(main);
    TPixelPosition goal;
    goal.x = 500.0f;
    ASSERT_TRUE(main->MoveToDestPixelPosition(goal));
    // Two spheres of radius 30 touch at a distance of 60. From (0, 0) to (58, 10) it is about
    // 58.9, and after the step of 10 about 49, so this character is in the way.
    Place(2, 58.0f, 10.0f);
    Advance(*main);
    // One character in the way pushes the walk aside instead of stopping it.
    EXPECT_FALSE(main->CheckAdvancing());
    EXPECT_TRUE(main->GetGraphicThingInstanceRef().HasMovement());

    // The mirror image of the first obstacle, so the way is now blocked on both sides.
    Place(3, 58.0f, -10.0f);
    // The first check may have changed the movement, so the same 10 units are set again before the
    // second.
    Advance(*main);
    EXPECT_TRUE(main->CheckAdvancing());
    EXPECT_FALSE(main->GetGraphicThingInstanceRef().HasMovement());
}

TEST_F(InstanceMovementTest, TheMainInstanceWalksFreelyWithoutCharactersInTheWay)
{
    CInstanceBase* main = Place(1, 0.0f, 0.0f);
    SetMain(main);
    // After the step 490 units remain, far more than the 60 at which the spheres touch.
    Place(2, 500.0f, 0.0f);
    Advance(*main);
    EXPECT_FALSE(main->CheckAdvancing());
    EXPECT_TRUE(main->GetGraphicThingInstanceRef().HasMovement());
}

TEST_F(InstanceMovementTest, TheAutomaticHuntWalksThroughWhatWouldStopTheMainInstance)
{
    CInstanceBase* main = Place(1, 0.0f, 0.0f);
    SetMain(main);
    TPixelPosition goal;
    goal.x = 500.0f;
    ASSERT_TRUE(main->MoveToDestPixelPosition(goal));
    Place(2, 58.0f, 10.0f);
    Place(3, 58.0f, -10.0f);
    // Read through the player double at the time of the check, so switching it takes effect
    // without placing anyone again.
    m_player.autoHunt = true;
    Advance(*main);
    EXPECT_FALSE(main->CheckAdvancing());
    EXPECT_TRUE(main->GetGraphicThingInstanceRef().HasMovement());

    // Switched off, the same two characters stop the walk again.
    m_player.autoHunt = false;
    // No new Advance is needed: the check before this one let the movement stand, so there is
    // still a step to stop.
    EXPECT_TRUE(main->CheckAdvancing());
    EXPECT_FALSE(main->GetGraphicThingInstanceRef().HasMovement());
}

TEST_F(InstanceMovementTest, OtherWalkingPlayersAreOnlyStoppedByDoors)
{
    // The main instance stands far off, so the walker is checked as another player and does not
    // run into it.
    SetMain(Place(1, 5000.0f, 0.0f));
    CInstanceBase* walker = Place(2, 0.0f, 0.0f);
    Place(3, 55.0f, 0.0f);
    // Two characters at 55 units, within the touching distance of 60. That many stop the main
    // instance, yet this walker has to pass.
    Place(4, 55.0f, 0.0f);
    Advance(*walker);
    EXPECT_FALSE(walker->CheckAdvancing());
    EXPECT_TRUE(walker->GetGraphicThingInstanceRef().HasMovement());

    CInstanceBase* door = Place(5, 55.0f, 0.0f, CInstanceBase::INSTANCE_TYPE_PLAYER);
    // Created as a player and made a door afterwards, so its body and position match the others
    // and the actor type is the one difference.
    door->GetGraphicThingInstanceRef().SetActorType(CActorInstance::TYPE_DOOR);
    // The two players are still in the way, so the changed answer comes from the door.
    Advance(*walker);
    EXPECT_TRUE(walker->CheckAdvancing());
    EXPECT_FALSE(walker->GetGraphicThingInstanceRef().HasMovement());
}
// Counts the arrival notices. The walker is given no reference to it, so it has to be reached
// through the network stream interface.
class CCountingNetworkStream : public IAbstractNetworkStream
{
public:
    void NotifyTreasureHuntGoblinArrived() override { ++goblinArrivals; }

    int goblinArrivals = 0;
};

TEST_F(InstanceMovementTest, TheGoblinsArrivalInTheTreasureHuntIsToldToTheServer)
{
    constexpr uint32_t kGoblin = 20856;
    // Map and character number both have to match; the other two cases each change one of them.
    const struct
    {
        const char* map;
        uint32_t vnum;
        int notices;
    } cases[] = {
        {"varek2_map_treasure_hunt", kGoblin, 1},
        {"varek2_map_treasure_hunt", kMobRace, 0},
        {"varek2_map_other", kGoblin, 0},
    };
    // The server clock is set before the loop, since the pushed state below is stamped relative to
    // it.
    TimerSetServerTime(1000000);
    uint32_t vid = 60;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.map) + " " + std::to_string(c.vnum));
        // A new stream for each case, so the count starts at 0.
        CCountingNetworkStream stream;
        m_map.mapName = c.map;
        CInstanceBase* walker = Place(vid++, 0.0f, 0.0f, CInstanceBase::INSTANCE_TYPE_ENEMY);
        // Sets the number alone. The body stays that of the blocking race, so the cases move
        // alike.
        walker->SetVirtualNumber(c.vnum);
        TPixelPosition target;
        target.x = 5.0f;
        // Refreshes the frame time that the next line reads.
        TimerUpdateFrameMSec();
        // Stamped 100 ms in the past, so the move is already due when StateProcess runs.
        walker->PushLocalState(TimerGetServerFrameMSec() - 100, target, 90.0f, CInstanceBase::FUNC_MOVE, 0, 0);
        walker->StateProcess();
        // Makes sure the walk has begun; otherwise the check for its end below would pass without
        // an arrival.
        ASSERT_TRUE(walker->IsGoing());

        // This frame's 10 units carry it past the point 5 units away: it has arrived.
        Advance(*walker);
        Step(*walker);
        EXPECT_FALSE(walker->IsGoing());
        EXPECT_EQ(stream.goblinArrivals, c.notices);
    }
}
} // namespace
