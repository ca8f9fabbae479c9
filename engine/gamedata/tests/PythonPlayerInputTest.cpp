// The main character driven by input: walking by keys and ground presses, the target and its
// hold time, attacks in and out of reach, the stone queue, picking items up, quick-slot
// requests, the kiss emotion, the guild area and the actor event handler's requests.
#include "PlayerControlFixture.h"

#include "actor/InstanceBase.h"
#include "gamedata/PythonItem.h"
#include "gamedata/PythonMiniMap.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
class PlayerInputTest : public CPlayerControlFixture
{
protected:
    CInstanceBase* Stone(uint32_t vid, float x, float y)
    {
        // Stones share the monsters' race; the instance type alone tells them apart.
        return Character(Make(MakeData(vid, kMobRace, CInstanceBase::INSTANCE_TYPE_STONE)), x, y);
    }

    static TPixelPosition At(float x, float y) { return TPixelPosition{x, y, 0.0f}; }

    // The rotation the main character walks in, from its destination.
    static float WalkRotation(CInstanceBase& main)
    {
        TPixelPosition mine;
        main.GetPixelPosition(&mine);
        const TPixelPosition& destination = main.GetDestinationPixelPosition();
        // With x as the first argument, 0 degrees points along +y and 90 along +x. The factor
        // turns radians into degrees, and negative results are lifted by 360 to stay within one
        // turn.
        float degrees = std::atan2(destination.x - mine.x, destination.y - mine.y) * 57.295776f;
        return degrees < 0.0f ? degrees + 360.0f : degrees;
    }
};

TEST_F(PlayerInputTest, AGroundPressWalksThereFromTheMinimumDistanceOn)
{
    CInstanceBase* main = Main(1000.0f, 1000.0f);
    // From x 1000 this press is 39 units away and is ignored; the next is exactly 40 away and
    // starts the walk, so the limit itself counts as far enough.
    m_control->__OnPressGround(*main, At(1039.0f, 1000.0f));
    EXPECT_FALSE(main->IsWalking());
    m_control->__OnPressGround(*main, At(1040.0f, 1000.0f));
    EXPECT_TRUE(main->IsWalking());
    EXPECT_FLOAT_EQ(main->GetDestinationPixelPosition().x, 1040.0f);

    // The actor reports the walk: the server learns the main character moves.
    ASSERT_FALSE(m_requests.Of("state 1").empty());
    // The request names the place where the walk begins, 1000 1000, and not the destination.
    EXPECT_EQ(m_requests.Of("state 1").front(), "state 1 0 1000 1000");
}

TEST_F(PlayerInputTest, KeysWalkInTheirScreenDirection)
{
    struct Case
    {
        bool left, right, up, down;
        // Left and up together point at a corner of the screen, half of 800 by half of 600 from
        // its centre: atan(400 / 300) is 53.13 degrees. Right and down is the opposite corner, 180
        // more. With left and right both held, left wins.
        float keyRotation;
    };
    // Screen angles from the centre of an 800 x 600 screen.
    const Case kCases[] = {
        {true, false, false, false, 90.0f},      {false, true, false, false, 270.0f},
        {false, false, true, false, 0.0f},       {false, false, false, true, 180.0f},
        {true, true, false, false, 90.0f},       {true, false, true, false, 53.130102f},
        {false, true, false, true, 233.130102f},
    };
    CInstanceBase* main = Main(1000.0f, 1000.0f);
    // Walking sideways would otherwise turn the camera, and the expected angle, read before the
    // key press, would no longer fit.
    m_control->SetAutoCameraRotationSpeed(0.0f);
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.keyRotation);
        const float expected = std::fmod(m_control->__GetCameraRotation() + 360.0f + c.keyRotation, 360.0f);
        m_control->NEW_SetMultiKeyState(c.left, c.right, c.up, c.down);
        ASSERT_TRUE(main->IsWalking());
        // Both sides are shifted by 0.001 before wrapping, so that an angle a hair below 360 and
        // one at 0 compare as neighbours instead of a full turn apart.
        EXPECT_NEAR(std::fmod(WalkRotation(*main) + 0.001f, 360.0f), std::fmod(expected + 0.001f, 360.0f), 0.01f);
    }
    m_control->NEW_SetMultiKeyState(false, false, false, false);
    EXPECT_FALSE(main->IsWalking());
}

TEST_F(PlayerInputTest, TargetChangesHoldForASecondOrTwoWhenForced)
{
    Main();
    Mob(2, 1100.0f, 1000.0f);
    Mob(3, 1200.0f, 1000.0f);

    m_control->SetTarget(2, false);
    // No time has passed since target 2 was chosen, so this unforced change is refused without an
    // error. After 1000 ms the same call goes through.
    m_control->SetTarget(3, false);
    EXPECT_EQ(m_control->GetTargetVID(), 2u);
    m_timer.Adjust(1000);
    m_control->SetTarget(3, false);
    EXPECT_EQ(m_control->GetTargetVID(), 3u);

    // A forced choice ignores the running hold and starts a longer one of its own: still refused
    // after 1999 ms, allowed at 2000.
    m_control->SetTarget(2, true);
    EXPECT_EQ(m_control->GetTargetVID(), 2u);
    m_timer.Adjust(1999);
    m_control->SetTarget(3, false);
    EXPECT_EQ(m_control->GetTargetVID(), 2u);
    m_timer.Adjust(1);
    m_control->SetTarget(3, false);
    EXPECT_EQ(m_control->GetTargetVID(), 3u);

    // Choosing oneself twice drops the target.
    m_control->SetTarget(kMainVID, true);
    // The main character's VID is 1, so the first choice is reported as "target 1" and this one as
    // "target 0".
    m_control->SetTarget(kMainVID, true);
    EXPECT_EQ(m_control->GetTargetVID(), 0u);
    // Refused choices leave no trace here: the server hears only of changes that took effect.
    EXPECT_EQ(m_requests.Of("target"),
              (std::vector<std::string>{"target 2", "target 3", "target 2", "target 3", "target 1", "target 0"}));
}

TEST_F(PlayerInputTest, APressedMonsterBecomesTheTargetAndIsWalkedToUntilInReach)
{
    // These characters have no defending spheres, so no monster is ever within click reach.
    CInstanceBase* main = Main(1000.0f, 1000.0f);
    Mob(2, 1100.0f, 1000.0f);
    Mob(3, 3000.0f, 1000.0f);

    // The last argument marks the press as automatic, which also sets the target of the automatic
    // attack.
    m_control->__OnPressActor(*main, 2, true);
    EXPECT_EQ(m_control->GetTargetVID(), 2u);
    EXPECT_EQ(m_control->GetAutoAttackTargetVID(), 2u);
    EXPECT_EQ(m_control->GetReservedAction(), CPythonPlayer::RESERVED_ACTION_ATTACK);

    // No time passes between the two presses, yet the target changes at once, so a press is not
    // bound by the hold of the previous target.
    m_control->__OnPressActor(*main, 3, false);
    EXPECT_EQ(m_control->GetTargetVID(), 3u);
    EXPECT_EQ(m_control->GetAutoAttackTargetVID(), 2u); // only an automatic press changes it
    EXPECT_EQ(m_control->GetReservedAction(), CPythonPlayer::RESERVED_ACTION_ATTACK);
    EXPECT_EQ(m_control->GetReservedTargetVID(), 3u);
    // The press only reserved the attack; ProcessInput carries it out. The monster is still out of
    // reach, so the character walks to it and the reservation stays for later frames.
    m_control->ProcessInput();
    EXPECT_TRUE(main->IsWalking());
    EXPECT_FLOAT_EQ(main->GetDestinationPixelPosition().x, 3000.0f);
    EXPECT_EQ(m_control->GetReservedAction(), CPythonPlayer::RESERVED_ACTION_ATTACK);
    EXPECT_EQ(m_requests.Of("target"), (std::vector<std::string>{"target 2", "target 3"}));
}

TEST_F(PlayerInputTest, TheAutomaticAttackEndsWithItsTarget)
{
    CInstanceBase* main = Main(1000.0f, 1000.0f);
    // Placed 2000 units away so that the attack stays a reservation and is not carried out on the
    // spot.
    CInstanceBase* mob = Mob(2, 3000.0f, 1000.0f);
    m_control->__OnPressActor(*main, 2, true);
    m_control->NEW_Stop();
    // While the target lives, an update after a stop leaves the attack reserved, so stopping alone
    // does not end the automatic attack.
    m_control->__UpdateAutoAttack();
    EXPECT_EQ(m_control->GetReservedAction(), CPythonPlayer::RESERVED_ACTION_ATTACK);
    mob->Die();
    // The death is noticed by the update, not by Die, so the VID falls to 0 only after this call.
    m_control->__UpdateAutoAttack();
    EXPECT_EQ(m_control->GetAutoAttackTargetVID(), 0u);
}

TEST_F(PlayerInputTest, TheStoneQueueHoldsUpToItsLimitAndTogglesQueuedStones)
{
    Main();
    for (uint32_t vid : {10u, 11u, 12u, 13u})
        Stone(vid, 1500.0f, 1000.0f + float(vid));
    for (uint32_t vid : {10u, 11u, 12u, 13u})
        m_control->AddAttackQueue(vid);
    // Three stones fill the queue and the fourth is turned away; the order is the order of adding.
    EXPECT_EQ(m_control->GetAttackQueue(), (std::vector<uint32_t>{10, 11, 12}));
    // Adding a queued stone takes it out, and the stones behind it move up.
    m_control->AddAttackQueue(11);
    EXPECT_EQ(m_control->GetAttackQueue(), (std::vector<uint32_t>{10, 12}));
    std::vector<int64_t> texts;
    for (const CRecordingGameWindow::SCall& call : m_window.calls)
        if (call.method == "TranslateText")
            texts.push_back(std::get<int64_t>(call.args.at(0)));
    // Five calls give five texts in the same order: 3 for each stone taken in, 2 for the one over
    // the limit and 1 for the one taken out.
    EXPECT_EQ(texts, (std::vector<int64_t>{3, 3, 3, 2, 1}));

    // The queue attacks its first stone: it becomes the target and is walked to.
    m_control->__UpdateAttackQueue();
    EXPECT_EQ(m_control->GetTargetVID(), 10u);
    EXPECT_EQ(m_control->GetAutoAttackTargetVID(), 10u);

    // The argument 0 names no stone: it empties the whole queue and drops the current target with
    // it.
    m_control->RemoveAttackQueue(0);
    EXPECT_TRUE(m_control->GetAttackQueue().empty());
    EXPECT_EQ(m_control->GetTargetVID(), 0u);
}

TEST_F(PlayerInputTest, QuickSlotRequestsNameTheirGlobalSlots)
{
    Main();
    // Page 1 covers the global slots 8 to 15, and leaving out local 5 keeps global slot 13 as the
    // only free one.
    for (uint32_t local = 0; local < 8; ++local)
        if (local != 5)
            m_control->SetQuickSlot(8 + local, SLOT_TYPE_INVENTORY, local);
    m_control->SetQuickPage(1);
    // The request names slot 13, which is 8 * 1 + 5, but does not fill it; the next line does
    // that, so the repeated request finds no free slot.
    m_control->RequestAddToEmptyLocalQuickSlot(SLOT_TYPE_SKILL, 4);
    m_control->SetQuickSlot(13, SLOT_TYPE_EMOTION, 9);
    m_control->RequestAddToEmptyLocalQuickSlot(SLOT_TYPE_SKILL, 4); // every slot used: nothing
    // Local 2 holds an inventory entry and becomes a "use" request. Local 5 holds the emotion,
    // which goes to the game window and sends nothing.
    m_control->RequestUseLocalQuickSlot(2);
    m_control->RequestUseLocalQuickSlot(5);
    // 31 is the last global slot, so 32 is out of range and sends nothing.
    m_control->RequestDeleteGlobalQuickSlot(32);
    m_control->RequestDeleteGlobalQuickSlot(31);
    // The local target is turned into a global one as well: local 1 on page 1 is slot 9.
    m_control->RequestMoveGlobalQuickSlotToLocalQuickSlot(30, 1);
    m_control->SetQuickSlot(30, SLOT_TYPE_INVENTORY, 2);
    // Slot 10 was given the same value in the loop above, so both 10 and 30 are deleted, in
    // ascending order.
    m_control->RemoveQuickSlotByValue(SLOT_TYPE_INVENTORY, 2);

    EXPECT_EQ(m_requests.lines, (std::vector<std::string>{"quickadd 13 2 4", "use 1 2", "quickdel 31", "quickswap 30 9",
                                                          "quickdel 10", "quickdel 30"}));
    ASSERT_EQ(m_window.Count("BINARY_ActEmotion"), 1u);
}

TEST_F(PlayerInputTest, OnASpecialMountTheCharacterNeitherAttacksNorMines)
{
    CInstanceBase* main = Main();
    MakeRace(20047);
    CInstanceBase* vein = Character(Make(MakeData(2, 20047, CInstanceBase::INSTANCE_TYPE_NPC)), 1050.0f, 1000.0f);
    // Type and distance are nearly the same as the vein's; the race is what makes the other one
    // minable.
    CInstanceBase* trader = Character(Make(MakeData(3, kMobRace, CInstanceBase::INSTANCE_TYPE_NPC)), 1060.0f, 1000.0f);
    ASSERT_NE(vein, nullptr);
    ASSERT_NE(trader, nullptr);
    EXPECT_TRUE(m_control->__CanAttack());

    const uint32_t special = 29103;
    MakeRace(special);
    main->MountHorse(special);
    ASSERT_TRUE(main->IsRidingSpecialMount());
    EXPECT_FALSE(m_control->__CanAttack());
    // The refused click must not start the click gap, because the trader's click follows at the
    // same moment and has to go out.
    m_control->__SendClickActorPacket(*vein);
    EXPECT_TRUE(m_requests.Of("click").empty());
    EXPECT_EQ(m_window.Count("OnCannotMining"), 1);
    // Talking to other characters goes on.
    m_control->__SendClickActorPacket(*trader);
    EXPECT_EQ(m_requests.Of("click"), std::vector<std::string>{"click 3"});

    // On another mount the vein is clicked as usual.
    main->MountHorse(kMobRace);
    EXPECT_TRUE(m_control->__CanAttack());
    m_timer.Adjust(1000); // past the click gap
    m_control->__SendClickActorPacket(*vein);
    EXPECT_EQ(m_requests.Of("click"), (std::vector<std::string>{"click 3", "click 2"}));
    // Still 1: on this mount the vein gives no new notice.
    EXPECT_EQ(m_window.Count("OnCannotMining"), 1);
}

// A second apart at most one click reaches a character; the next entry's clock starts again
// (the handshake resets it, the loading clears the player), and its first click goes out even at
// the time the last entry's click was taken.
TEST_F(PlayerInputTest, TheClickGapStartsAnewWithTheNextEntry)
{
    Main();
    CInstanceBase* trader = Character(Make(MakeData(3, kMobRace, CInstanceBase::INSTANCE_TYPE_NPC)), 1060.0f, 1000.0f);
    ASSERT_NE(trader, nullptr);
    m_timer.Adjust(5000);
    m_control->__SendClickActorPacket(*trader);
    // Only 500 ms after the first click, so this one is dropped and one request remains.
    m_timer.Adjust(500);
    m_control->__SendClickActorPacket(*trader);
    EXPECT_EQ(m_requests.Of("click"), std::vector<std::string>{"click 3"});

    m_control->Clear();
    m_timer.ResetCurrentTime();
    // This is just 200 ms beyond the 5000 of the earlier click. A click time surviving Clear would
    // swallow the new click.
    m_timer.Adjust(5200);
    m_control->__SendClickActorPacket(*trader);
    EXPECT_EQ(m_requests.Of("click"), (std::vector<std::string>{"click 3", "click 3"}));
}

TEST_F(PlayerInputTest, TheKissNeedsALivingTarget)
{
    Main();
    m_control->ActEmotion(0);
    // Without a target the emotion is refused with a reason and no chat command is sent.
    EXPECT_EQ(Refusals("OnCannotShotError"), std::vector<std::string>{"NEED_TARGET"});
    Character(MakePlayer(2), 1050.0f, 1000.0f);
    m_control->SetTarget(2, true);
    m_control->ActEmotion(0);
    // The command carries the target's name, not its VID.
    EXPECT_EQ(m_requests.Of("chat"), std::vector<std::string>{"chat 0 /kiss name2"});
}

TEST_F(PlayerInputTest, ALineOutIsPulledInAndCancelledAtMostOnceInHalfASecond)
{
    m_races->SelectRace(kPlayerRace);
    // The motion goes into the race selected just before and has to be there before the character
    // is made, since the fishing loop started further down needs it.
    AddMotion(m_races->GetSelectRaceDataPointer(), CInstanceBase::MOTION_MODE_FISHING,
              CInstanceBase::MOTION_FISHING_WAIT, 1.0f);
    CInstanceBase* main = Main();
    CActorInstance& actor = main->GetGraphicThingInstanceRef();

    // Without a rod nothing starts and nothing is cancelled.
    m_control->NEW_Fishing();
    // CancelFishing returns whether a request went out, so false here matches the empty list.
    EXPECT_FALSE(m_control->CancelFishing());
    EXPECT_TRUE(m_requests.Of("fishing").empty());

    // A rod where no water lies within reach in any direction: the game window hears of it.
    actor.SetMotionMode(CInstanceBase::MOTION_MODE_FISHING);
    m_control->NEW_Fishing();
    EXPECT_EQ(m_window.Count("OnFishingWrongPlace"), 1);
    EXPECT_TRUE(m_requests.Of("fishing").empty());

    // With the line out, fishing again pulls it in, and a cancel goes out at most once in 500 ms.
    ASSERT_TRUE(actor.InterceptLoopMotion(CInstanceBase::MOTION_FISHING_WAIT));
    m_timer.Adjust(1000);
    m_control->NEW_Fishing();
    // The pull-in sent "fishing 0" at this same moment, yet the cancel still passes: only cancels
    // count towards the gap.
    EXPECT_TRUE(m_control->CancelFishing());
    m_timer.Adjust(499);
    // The refused attempt does not restart the gap. The 500 ms run from the last cancel sent, so 1
    // ms more is enough.
    EXPECT_FALSE(m_control->CancelFishing());
    m_timer.Adjust(1);
    EXPECT_TRUE(m_control->CancelFishing());
    EXPECT_EQ(m_requests.Of("fishing"), (std::vector<std::string>{"fishing 0", "fishing 0", "fishing 0"}));
}

TEST_F(PlayerInputTest, EnteringAndLeavingGuildAreasIsReported)
{
    // It is never passed to the player, which looks guild areas up through the shared instance; it
    // must therefore exist before the first update.
    CPythonMiniMap minimap;
    minimap.RegisterGuildArea(1, 7, 900, 900, 200, 200);
    minimap.RegisterGuildArea(2, 8, 2900, 900, 200, 200);
    CInstanceBase* main = Main(1000.0f, 1000.0f);
    m_control->__UpdateGuildArea();
    // The second update in the same area adds no notice, since only a change is reported.
    m_control->__UpdateGuildArea();
    main->SetPixelPosition(At(5000.0f, 5000.0f));
    m_control->__UpdateGuildArea();
    // This lies inside the second area, x 2900 to 3100 and y 900 to 1100. The place before it was
    // in neither, which is why an exit with -1 comes first.
    main->SetPixelPosition(At(3000.0f, 1000.0f));
    m_control->__UpdateGuildArea();
    // Other window calls may be mixed in, so only the guild notices are kept, each with its first
    // argument.
    std::vector<std::string> notices;
    for (const CRecordingGameWindow::SCall& call : m_window.calls)
        if (call.method.rfind("BINARY_Guild_", 0) == 0)
            notices.push_back(call.method + " " + std::to_string(std::get<int64_t>(call.args.at(0))));
    EXPECT_EQ(notices, (std::vector<std::string>{"BINARY_Guild_EnterGuildArea 7", "BINARY_Guild_ExitGuildArea -1",
                                                 "BINARY_Guild_EnterGuildArea 8"}));
}

TEST_F(PlayerInputTest, WaitingAndMovingStatesAreThrottled)
{
    CPythonPlayerEventHandler& handler = CPythonPlayerEventHandler::GetSingleton();
    Main();
    CActorInstance::SActorEventState state;
    state.position = At(100.0f, 100.0f);
    // In ms from here: 0 sends x 100; 50 is too soon for x 200; at 100 the sync makes x 200 the
    // known place, so waiting there sends nothing; 150 is only 50 later; 250 sends x 300. The
    // place 200 never goes out as a waiting state.
    handler.OnWaiting(state);
    m_timer.Adjust(50);
    state.position = At(200.0f, 100.0f);
    handler.OnWaiting(state);
    m_timer.Adjust(50);
    handler.OnSyncing(state);
    handler.OnWaiting(state); // unchanged place: nothing, but the window is used
    m_timer.Adjust(50);
    state.position = At(300.0f, 100.0f);
    handler.OnWaiting(state);
    m_timer.Adjust(100);
    handler.OnWaiting(state);
    EXPECT_EQ(m_requests.Of("state 0"), (std::vector<std::string>{"state 0 0 100 100", "state 0 0 300 100"}));

    m_requests.lines.clear();
    // The start of a move is sent at once, without waiting for the interval that holds back the
    // moving states after it.
    handler.OnMove(state);
    for (int step = 0; step < 8; ++step)
    {
        m_timer.Adjust(60);
        handler.OnMoving(state);
    }
    // The move at 0 ms, then moving states at 300 and 480 ms (150 ms apart at least).
    EXPECT_EQ(m_requests.Of("state 1").size(), 3u);
}

TEST_F(PlayerInputTest, PushedVictimsOfOneFrameGoOutAsOneSync)
{
    CPythonPlayerEventHandler& handler = CPythonPlayerEventHandler::GetSingleton();
    Main(1000.0f, 1000.0f);
    for (uint32_t vid : {2u, 3u, 4u})
    {
        // The VID is added to x so that the victims stand at 1102, 1103 and 1104 and can be told
        // apart in the sync line.
        CInstanceBase* mob = Mob(vid, 1100.0f + float(vid), 1200.0f);
        // The push has to come before the hit is reported, as only pushed victims are collected.
        // The sync then gives their present places, not the 1300 they are pushed towards.
        mob->KnockBack(At(1300.0f, 1200.0f));
        ASSERT_TRUE(mob->GetGraphicThingInstanceRef().IsPushed());
        handler.OnHit(1, mob->GetGraphicThingInstanceRef(), true);
    }
    CInstanceBase* still = Mob(5, 1100.0f, 1300.0f);
    handler.OnHit(1, still->GetGraphicThingInstanceRef(), false); // not pushed: no sync
    EXPECT_EQ(handler.GetVictimCount(), 3u);
    handler.FlushVictimList();
    // The first flush empties the list, so a second one in the same frame sends nothing.
    handler.FlushVictimList();
    EXPECT_EQ(m_requests.Of("sync"), std::vector<std::string>{"sync 2:1102,1200 3:1103,1200 4:1104,1200"});
    // Monster 5 is absent here too: its hit was reported with false and caused no attack request
    // either.
    EXPECT_EQ(m_requests.Of("attack"), (std::vector<std::string>{"attack 1 2", "attack 1 3", "attack 1 4"}));
    EXPECT_EQ(m_control->GetTargetVID(), 2u); // the hits choose without force: the first holds
}
} // namespace

namespace
{
constexpr uint32_t kSword = 100;
constexpr uint32_t kBound = 101;

// Ground items over the drop model, with a sword and an item bound to its owner.
class PlayerPickUpTest : public CPlayerControlFixture
{
protected:
    // The drop model is written and the item table built before any item refers to them, and the
    // table exists before the ground that uses it.
    void SetUp() override
    {
        CPlayerControlFixture::SetUp();
        WriteModel("drop.gr2", 1.0f);
        m_itemTable = std::make_unique<CItemManager>();
        m_ground = std::make_unique<CPythonItem>();
        m_ground->Create();
        AddItem(kSword, 0);
        // The anti flag 128 is the only difference from the sword and is what keeps party members
        // from taking this item.
        AddItem(kBound, 128);
    }

    void TearDown() override
    {
        // The ground goes first, since its items rely on the item table, and the base fixture goes
        // last.
        m_ground.reset();
        m_itemTable.reset();
        CPlayerControlFixture::TearDown();
    }

    void AddItem(uint32_t vnum, uint32_t antiFlags)
    {
        SItemTable table{};
        table.vnum = vnum;
        table.type = ITEM_TYPE_WEAPON;
        table.subType = WEAPON_SWORD;
        table.antiFlags = antiFlags;
        // The table starts zeroed and one byte is left out of the copy, so the name is always
        // terminated.
        std::strncpy(table.localeName, "Item", sizeof(table.localeName) - 1);
        CItemData* item = m_itemTable->MakeItemData(vnum);
        item->SetItemTableData(table);
        item->SetDefaultItemData("icon.tga", "drop.gr2");
    }

    // By default the item lies where the tests place the main character, so distance is no reason
    // for a refusal. An empty owner means that anyone may take it.
    void Drop(uint32_t vid, uint32_t vnum, const char* owner, float x = 1000.0f, float y = 1000.0f)
    {
        m_ground->CreateItem(vid, vnum, x, y, 0.0f, false);
        m_ground->SetOwnership(vid, owner);
    }

    std::unique_ptr<CItemManager> m_itemTable;
    std::unique_ptr<CPythonItem> m_ground;
};

TEST_F(PlayerPickUpTest, OwnershipDecidesWhatMayBePickedUp)
{
    struct Case
    {
        const char* name;
        uint32_t vnum;
        const char* owner;
        bool picked;
    };
    // "Hero" is the main character's own name. "Anna" begins with the member's name "Ann", so it
    // shows that whole names are compared and not just their beginnings.
    const Case kCases[] = {
        {"nobody's", kSword, "", true},
        {"own", kSword, "Hero", true},
        {"a stranger's", kSword, "Zed", false},
        {"a party member's", kSword, "Ann", true},
        {"a party member's bound item", kBound, "Ann", false},
        {"a longer name than the member's", kSword, "Anna", false},
    };
    Main();
    m_control->AppendPartyMember(5, "Ann");
    uint32_t vid = 10;
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        ++vid;
        Drop(vid, c.vnum, c.owner);
        // Both records are emptied for every case, so the counts below belong to a single click.
        m_requests.lines.clear();
        m_window.calls.clear();
        m_control->SendClickItemPacket(vid);
        if (c.picked)
            EXPECT_EQ(m_requests.lines, std::vector<std::string>{"pickup " + std::to_string(vid)});
        else
            EXPECT_TRUE(m_requests.lines.empty());
        // A refusal is announced exactly once, and a successful pick-up never.
        EXPECT_EQ(m_window.Count("OnCannotPickItem"), c.picked ? 0u : 1u);
    }

    // An item unknown to the ground, and any item while only watching, send nothing.
    m_requests.lines.clear();
    m_control->SendClickItemPacket(999);
    m_control->SetObserverMode(true);
    // Item 11 is the first case, a sword nobody owns that was picked up without trouble above, so
    // observer mode alone stops it here.
    m_control->SendClickItemPacket(11);
    EXPECT_TRUE(m_requests.lines.empty());
}

TEST_F(PlayerPickUpTest, FarItemsAreWalkedToAndPickedUpWithinReach)
{
    CInstanceBase* main = Main(1000.0f, 1000.0f);
    Drop(1, kSword, "", 1100.0f, 1000.0f);
    Drop(2, kSword, "", 1400.0f, 1000.0f);

    // At 100 units the item is within reach and is requested straight away; the one at 400 units
    // is only reserved.
    m_control->__OnPressItem(*main, 1);
    EXPECT_EQ(m_requests.Of("pickup"), std::vector<std::string>{"pickup 1"});

    m_control->__OnPressItem(*main, 2);
    EXPECT_EQ(m_control->GetReservedAction(), CPythonPlayer::RESERVED_ACTION_PICK_ITEM);
    m_control->ProcessInput();
    EXPECT_TRUE(main->IsWalking());
    EXPECT_FLOAT_EQ(main->GetDestinationPixelPosition().x, 1400.0f);
    // Setting out sends no request for the second item yet, so the count stays at the first.
    EXPECT_EQ(m_requests.Of("pickup").size(), 1u);

    // Standing at the item the reservation picks it up after the wait state.
    main->SetPixelPosition(TPixelPosition{1390.0f, 1000.0f, 0.0f});
    m_requests.lines.clear();
    m_control->ProcessInput();
    // More requests may follow, so only the first two are fixed: the server must know where the
    // character stands before it is asked for the item.
    ASSERT_GE(m_requests.lines.size(), 2u);
    EXPECT_EQ(m_requests.lines[0], "state 0 0 1390 1000");
    EXPECT_EQ(m_requests.lines[1], "pickup 2");
    // The reservation is used up, otherwise the next frame would ask for the item again.
    EXPECT_EQ(m_control->GetReservedAction(), CPythonPlayer::RESERVED_ACTION_NONE);
}

// The already-picked item is never remembered, so it stays 0: a press on a ground item with
// that VID is refused before anything else, and the reservation of another item survives it.
TEST_F(PlayerPickUpTest, PressOnTheAlreadyPickedItemDoesNothing)
{
    CInstanceBase* main = Main(1000.0f, 1000.0f);
    // The item lies 10 units away and belongs to nobody, so neither reach nor ownership can be the
    // cause of the refusal.
    Drop(0, kSword, "", 1010.0f, 1000.0f);
    Drop(2, kSword, "", 1400.0f, 1000.0f);
    m_control->__OnPressItem(*main, 2);
    ASSERT_EQ(m_control->GetReservedAction(), CPythonPlayer::RESERVED_ACTION_PICK_ITEM);

    // The reservation for item 2 must survive, which shows that the press returns before it
    // touches any state.
    m_control->__OnPressItem(*main, 0);
    EXPECT_TRUE(m_requests.Of("pickup").empty());
    EXPECT_EQ(m_control->GetReservedAction(), CPythonPlayer::RESERVED_ACTION_PICK_ITEM);
}
} // namespace

namespace
{
// The minimap holds the switches of the automatic hunt. The tests set them here and the player
// reads and changes them through the shared instance, so it has to live as long as the test.
class PlayerAutoHuntTest : public CPlayerControlFixture
{
protected:
    CPythonMiniMap m_minimap;
};

TEST_F(PlayerAutoHuntTest, TheStartCommandNeedsAStandingCharacter)
{
    CInstanceBase* main = Main(1000.0f, 1000.0f);
    m_control->ProcessAutoHuntCommand("auto_hunt distance 1");
    // The distance option only changes this switch; the hunt starts with its own command.
    EXPECT_TRUE(m_minimap.IsAutoHuntStayNearStart());
    m_control->ProcessAutoHuntCommand("auto_hunt start");
    EXPECT_TRUE(m_minimap.IsAutoHuntRunning());
    EXPECT_TRUE(m_requests.Of("chat").empty());

    // Walking, the hunt cannot start: the server is told it ended.
    ASSERT_TRUE(main->MoveToDestPixelPosition(TPixelPosition{2000.0f, 1000.0f, 0.0f}));
    m_control->SetAttackKeyState(true);
    m_control->ProcessAutoHuntCommand("auto_hunt start");
    // The refused start also switches off the hunt that was already running, so both sides agree
    // that it is over.
    EXPECT_FALSE(m_minimap.IsAutoHuntRunning());
    EXPECT_EQ(m_requests.Of("chat"), std::vector<std::string>{"chat 0 /auto_hunt end"});
}

TEST_F(PlayerAutoHuntTest, ADeadHunterGetsUpEverySixHundredFrames)
{
    CInstanceBase* main = Main();
    m_minimap.SetAutoHuntStatus(true);
    main->Die();
    // The first request goes out on frame 1 and the next on frame 601, so 1200 frames hold two and
    // frame 1201 brings the third.
    for (int frame = 0; frame < 1200; ++frame)
        m_control->__UpdateAutoHunt();
    EXPECT_EQ(m_requests.Of("chat"), (std::vector<std::string>{"chat 0 /restart_here", "chat 0 /restart_here"}));
    m_control->__UpdateAutoHunt();
    EXPECT_EQ(m_requests.Of("chat").size(), 3u);

    // Without the hunt switched on nothing happens.
    m_minimap.SetAutoHuntStatus(false);
    // 700 frames are more than one full interval, so a counter still running would show up as a
    // fourth request.
    for (int frame = 0; frame < 700; ++frame)
        m_control->__UpdateAutoHunt();
    EXPECT_EQ(m_requests.Of("chat").size(), 3u);
}

TEST_F(PlayerAutoHuntTest, TheActiveHuntTakesKeysAndTheAttackKeyAway)
{
    CInstanceBase* main = Main();
    m_minimap.SetAutoHuntStatus(true);
    // The key press is dropped while the hunt is on; the same press walks once it is off.
    m_control->NEW_SetSingleDirKeyState(0, true);
    EXPECT_FALSE(main->IsWalking());
    m_control->SetAttackKeyState(true);
    m_control->SetAttackKeyState(true);
    m_minimap.SetAutoHuntStatus(false);
    m_control->NEW_SetSingleDirKeyState(0, true);
    EXPECT_TRUE(main->IsWalking());
}

TEST_F(PlayerInputTest, AffectsOfToggleSkillsLightTheirSlots)
{
    CPythonPlayerEventHandler& handler = CPythonPlayerEventHandler::GetSingleton();
    Main();
    // The arguments are the skill and its slot, so skill 3 lights slot 5 and skill 4 would light
    // slot 6.
    LearnSkill(3, 5, "attribute\tTOGGLE\n"); // affect 14 casts skill 3
    LearnSkill(4, 6, "needspformula\t1\n");  // affect 15, not a toggle
    handler.OnSetAffect(14);
    handler.OnSetAffect(15);
    EXPECT_TRUE(m_control->IsSkillActive(5));
    EXPECT_FALSE(m_control->IsSkillActive(6));
    handler.OnResetAffect(14);
    EXPECT_FALSE(m_control->IsSkillActive(5));
    handler.OnClearAffects();
    // The window is told of both affects, although only the toggle skill lights a slot. Clearing
    // sends one call of its own and no separate reset for the affect still set.
    EXPECT_EQ(m_window.Count("SetAffect"), 2u);
    EXPECT_EQ(m_window.Count("ResetAffect"), 1u);
    EXPECT_EQ(m_window.Count("ClearAffects"), 1u);
    EXPECT_EQ(m_window.Count("ActivateSkillSlot"), 1u);
    EXPECT_EQ(m_window.Count("DeactivateSkillSlot"), 1u);
}

TEST_F(PlayerInputTest, TheBowHandlerAimsAtTheTargetAndReportsShots)
{
    CInstanceBase* main = Main(1000.0f, 1000.0f);
    CInstanceBase* mob = Mob(2, 1300.0f, 1000.0f);
    IFlyEventHandler* bow = CPythonPlayerEventHandler::GetSingleton().GetNormalBowAttackFlyEventHandler(main, mob);
    // Aiming sends the target's VID with its place, 1300 1000; the shot that follows carries only
    // the number passed to OnShoot.
    bow->OnSetFlyTarget();
    bow->OnShoot(3);
    ASSERT_EQ(m_requests.Of("fly").size(), 1u);
    EXPECT_EQ(m_requests.Of("fly").front(), "fly 2 1300 1000");
    EXPECT_EQ(m_requests.Of("shoot"), std::vector<std::string>{"shoot 3"});

    // A dropped target is forgotten by the handler too: a removed character is never aimed at.
    m_control->SetTarget(2, true);
    m_control->NotifyDeletingCharacterInstance(2);
    m_requests.lines.clear();
    // The same handler is used as before the notice, so its own reference to the monster must be
    // gone and not just the player's target.
    bow->OnSetFlyTarget();
    EXPECT_TRUE(m_requests.Of("fly").empty());
}
} // namespace

namespace
{
TEST_F(PlayerInputTest, WalkingSidewaysTurnsTheCameraByTheFoldedAngle)
{
    Main();
    m_application.elapsed = 1.0f;
    // A full second at 90 degrees per second makes the factor 1, so the turn measured below can be
    // compared with the folded angle directly.
    m_control->SetAutoCameraRotationSpeed(90.0f); // one frame turns by the folded angle itself
    m_control->NEW_MoveToDirection(0.0f);         // straight on: no turn
    struct Case
    {
        float rotation;
        // The angle is folded around straight on and straight back: 270 becomes -90, 135 becomes
        // 180 - 135 = 45, 200 becomes 180 - 200 = -20, and 90 stays.
        float turn;
    };
    // The camera's yaw turns by minus the folded angle; the heading it gives the walk is the
    // mirrored yaw, so the heading follows the folded angle itself.
    for (const Case c : {Case{270.0f, -90.0f}, Case{135.0f, 45.0f}, Case{90.0f, 90.0f}, Case{200.0f, -20.0f}})
    {
        SCOPED_TRACE(c.rotation);
        const float before = m_control->__GetCameraRotation();
        ASSERT_TRUE(m_control->NEW_MoveToDirection(c.rotation));
        const float after = m_control->__GetCameraRotation();
        // The difference is brought into -180 to 180, so a turn across 360 counts by its short
        // way: from 350 to 35 is 45, not -315.
        const float turned = std::remainder(after - before, 360.0f);
        EXPECT_NEAR(std::fabs(turned), std::fabs(c.turn), 0.05f);
        // The size was compared without its sign, so the direction of the turn needs its own
        // check.
        EXPECT_EQ(turned > 0.0f, c.turn > 0.0f) << turned;
    }
}
} // namespace
