// The rider on its mount: the rider's body hangs on the mount's saddle while mounted, comes off
// when the character dies or dismounts, and goes back on when it revives or changes armor.
#include "InstanceFixture.h"

namespace
{
class InstanceMountTest : public CInstanceFixture
{
protected:
    // The controller the rider's body hangs on; null when it hangs on nothing.
    static CGrannyLODController* Saddle(CInstanceBase& rider)
    {
        CGrannyLODController* body =
            rider.GetGraphicThingInstanceRef().GetLODControllerPointer(CActorInstance::PART_MAIN);
        return body ? body->GetParentController() : nullptr;
    }

    // Null on foot. Tests that compare Saddle with this first make sure there is a mount, since
    // two nulls would be equal too.
    static CGrannyLODController* MountBody(CInstanceBase& rider)
    {
        CActorInstance* mount = rider.GetGraphicThingInstanceRef().GetMountActor();
        return mount ? mount->GetLODControllerPointer(CActorInstance::PART_MAIN) : nullptr;
    }
};

TEST_F(InstanceMountTest, TheSaddleHoldsTheRiderWhileItLives)
{
    CInstanceBase* rider = MakePlayer(1);
    rider->MountHorse(kMobRace);
    ASSERT_TRUE(rider->IsMountingHorse());
    // Guards the comparisons below: with no mount body, an empty saddle would equal it.
    ASSERT_NE(MountBody(*rider), nullptr);
    EXPECT_EQ(Saddle(*rider), nullptr) << "mounting alone leaves the saddle to the caller";

    rider->AttachSaddle();
    EXPECT_EQ(Saddle(*rider), MountBody(*rider));

    // Death alone has to take the body off the saddle; the test makes no DetachSaddle call.
    rider->Die();
    EXPECT_TRUE(rider->IsDead());
    EXPECT_EQ(Saddle(*rider), nullptr);

    // The mount is kept through death, so reviving seats the rider again without a call to
    // AttachSaddle.
    rider->Revive();
    EXPECT_FALSE(rider->IsDead());
    EXPECT_FALSE(rider->IsGoing());
    EXPECT_EQ(Saddle(*rider), MountBody(*rider));

    rider->DismountHorse();
    EXPECT_EQ(Saddle(*rider), nullptr);
}

TEST_F(InstanceMountTest, CreatingAMountedCharacterSeatsIt)
{
    CInstanceBase::SCreateData data = MakeData(2, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER);
    data.m_dwMountVnum = kMobRace;
    // Unlike MountHorse, creation with a mount number attaches the saddle itself.
    CInstanceBase* rider = Make(data);
    ASSERT_TRUE(rider->IsMountingHorse());
    EXPECT_EQ(Saddle(*rider), MountBody(*rider));
}

TEST_F(InstanceMountTest, WithoutAMountTheSaddleCallsDoNothing)
{
    CInstanceBase* walker = MakePlayer(3);
    walker->AttachSaddle();
    EXPECT_EQ(Saddle(*walker), nullptr);
    walker->DetachSaddle();
    // Dying and reviving pass through the same saddle handling as for a rider, here with no mount
    // to attach to.
    walker->Die();
    walker->Revive();
    EXPECT_FALSE(walker->IsDead());
}

TEST_F(InstanceMountTest, AMountedCharacterThatChangesMountsKeepsNoLinkToTheOldMount)
{
    CInstanceBase* rider = MakePlayer(4);
    rider->MountHorse(kMobRace);
    rider->AttachSaddle();
    // Mounts again without dismounting. The player race serves as the second mount because the
    // fixture already has data for it. The body must hang on nothing until AttachSaddle links it
    // to the new mount.
    rider->MountHorse(kPlayerRace);
    EXPECT_EQ(Saddle(*rider), nullptr);
    rider->AttachSaddle();
    EXPECT_EQ(Saddle(*rider), MountBody(*rider));
}
TEST_F(InstanceMountTest, OnlyTheMountsFrom29101To29110AreSpecial)
{
    CInstanceBase* rider = MakePlayer(5);
    EXPECT_FALSE(rider->IsRidingSpecialMount()) << "on foot";
    // Both ends of the range and the number just outside each, plus one from the middle.
    const struct
    {
        uint32_t race;
        bool special;
    } cases[] = {{29100, false}, {29101, true}, {29105, true}, {29110, true}, {29111, false}};
    for (const auto& c : cases)
    {
        // The fixture makes only races 2 and 101, so each mount's race is added before it is
        // ridden.
        MakeRace(c.race);
        // Each mount replaces the one before, so the answer has to follow the current mount; 29111
        // must turn it back to false after 29110.
        rider->MountHorse(c.race);
        ASSERT_TRUE(rider->IsMountingHorse()) << c.race;
        EXPECT_EQ(rider->IsRidingSpecialMount(), c.special) << c.race;
    }
    rider->DismountHorse();
    EXPECT_FALSE(rider->IsRidingSpecialMount());
}
} // namespace
