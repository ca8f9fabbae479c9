// Dressing an actor: race binding and its model slots, shapes and hair, weapons in the right
// hands with their traces, parts of unknown items, and effects attached to bones.
#include "ActorFixture.h"
#include "EffectScripts.h"

#include "actor/WeaponTrace.h"
#include "model/EffectInstance.h"
#include "model/EffectManager.h"
#include "model/GrannyModel.h"
#include "model/GrannyModelInstance.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

namespace
{
// Builds a race with one motion and with weapon bones, plus the item and effect managers that
// dressing an actor relies on. No test hands these managers to an actor, so they have to exist
// before an actor is dressed and as long as one lives.
class ActorRaceTest : public CActorFixture
{
protected:
    void SetUp() override
    {
        CActorFixture::SetUp();
        m_items = std::make_unique<CItemManager>();
        m_effects = std::make_unique<CEffectManager>();
        WriteModel("weapon.gr2", 1.0f);
        WriteModel("hair.gr2", 1.0f);
        m_race = MakeRace();
        AddMotion(m_race, kGeneral, 1, 1.0f);
        // Both hands use the same bone. That is enough here, since the tests tell the hands apart
        // by their model slots and not by position.
        m_race->RegisterAttachingBoneName(CActorInstance::PART_WEAPON, "arm");
        m_race->RegisterAttachingBoneName(CActorInstance::PART_WEAPON_LEFT, "arm");
    }

    // Actors go first, because they may still wear weapons and carry effects that belong to the
    // managers. The base fixture is torn down last.
    void TearDown() override
    {
        m_actors.clear();
        m_effects.reset();
        m_items.reset();
        CActorFixture::TearDown();
    }

    // Every weapon uses the same model and an otherwise zeroed table, so any difference in hands
    // or traces comes from the kind alone.
    void MakeWeapon(uint32_t vnum, uint8_t kind)
    {
        CItemData* item = m_items->MakeItemData(vnum);
        SItemTable table{};
        table.vnum = vnum;
        table.type = ITEM_TYPE_WEAPON;
        table.subType = kind;
        item->SetItemTableData(table);
        item->SetDefaultItemData("icon.tga", "weapon.gr2");
    }

    static bool HasModel(const CActorInstance& actor, int slot) { return actor.GetModelInstance(slot) != nullptr; }

    CRaceData* m_race = nullptr;
    std::unique_ptr<CItemManager> m_items;
    std::unique_ptr<CEffectManager> m_effects;
};
} // namespace

TEST_F(ActorRaceTest, BindingReservesSlotsAndRegistersMotions)
{
    CActorInstance* player = MakeActor();
    EXPECT_EQ(player->GetLODControllerCount(), 7);
    EXPECT_TRUE(player->GetMotionThingPointer(CRaceData::MakeMotionKey(kGeneral, 1, 0), nullptr));
    EXPECT_TRUE(HasModel(*player, 0));

    CActorInstance monster;
    // The type is set before the race, because binding reserves the model slots by type: seven for
    // a player, one for this monster.
    monster.SetActorType(CActorInstance::TYPE_ENEMY);
    ASSERT_TRUE(monster.SetRace(kRace));
    EXPECT_EQ(monster.GetLODControllerCount(), 1);
    EXPECT_EQ(monster.GetRaceData(), m_race);

    CActorInstance unknown;
    // A failed binding leaves the actor without a race: the number stays 0 and the data pointer
    // null.
    EXPECT_FALSE(unknown.SetRace(99999));
    EXPECT_EQ(unknown.GetRace(), 0u);
    EXPECT_EQ(unknown.GetRaceData(), nullptr);
}

// Bodies of one race share its motions: each finds every motion the race had when it was bound,
// a motion the race gains later reaches only the bodies bound after, and once the last body has
// gone the race holds no reference to its motions (their data can be released again).
TEST_F(ActorRaceTest, BodiesOfARaceShareItsMotionsAsTheyWereWhenBound)
{
    const uint32_t wait = CRaceData::MakeMotionKey(kGeneral, 1, 0);
    const uint32_t walk = CRaceData::MakeMotionKey(kGeneral, 2, 0);
    CGraphicThing* waitThing = nullptr;
    ASSERT_TRUE(m_race->GetMotionThings() != nullptr);
    ASSERT_NE(FindMotionThing(*m_race->GetMotionThings(), wait), nullptr);
    waitThing = FindMotionThing(*m_race->GetMotionThings(), wait)->GetPointer();
    ASSERT_NE(waitThing, nullptr);
    // The count before any body exists is the baseline. The test compares against it rather than a
    // fixed number, as the race itself may hold references.
    const int32_t unheld = waitThing->GetReferenceCount();

    CActorInstance* first = MakeActor();
    CActorInstance* second = MakeActor();
    // Two bodies add one reference, not two, because they hold the same list and the list holds
    // the motion.
    EXPECT_EQ(waitThing->GetReferenceCount(), unheld + 1); // one list for both
    for (const CActorInstance* actor : {first, second})
    {
        CGraphicThing* thing = nullptr;
        ASSERT_TRUE(actor->GetMotionThingPointer(wait, &thing));
        EXPECT_EQ(thing, waitThing);
        EXPECT_FALSE(actor->CheckMotionThingIndex(walk));
    }
    // A motion registered on one body stays its own; the race's key keeps the race's thing.
    EXPECT_FALSE(first->RegisterMotionThing(wait, nullptr));
    // The wait motion's thing is borrowed under the walk key. It serves as a marker: later, a
    // different thing under that key proves that the body's own entry was replaced.
    EXPECT_TRUE(first->RegisterMotionThing(walk, waitThing));
    EXPECT_TRUE(first->CheckMotionThingIndex(walk));
    EXPECT_FALSE(second->CheckMotionThingIndex(walk));

    // The race gains walk only now, so the third body sees it and the second, bound earlier, still
    // does not.
    AddMotion(m_race, kGeneral, 2, 1.0f);
    CActorInstance* third = MakeActor();
    EXPECT_TRUE(third->CheckMotionThingIndex(walk));
    EXPECT_TRUE(third->CheckMotionThingIndex(wait));
    EXPECT_FALSE(second->CheckMotionThingIndex(walk));

    // Bound again, a body takes the race's motions as they are now and drops its own.
    ASSERT_TRUE(first->SetRace(kRace));
    CGraphicThing* walkThing = nullptr;
    ASSERT_TRUE(first->GetMotionThingPointer(walk, &walkThing));
    EXPECT_NE(walkThing, waitThing);

    // This destroys all the bodies, so first, second and third must not be used afterwards. The
    // return to the baseline also shows that the borrowed walk entry was let go.
    m_actors.clear();
    EXPECT_EQ(waitThing->GetReferenceCount(), unheld);
}

TEST_F(ActorRaceTest, ShapeWithoutModelFileUsesTheBaseModel)
{
    // The shape names only a pair of textures and no model file, so the body must keep the very
    // model object of the base, which the pointer comparison below checks.
    m_race->AppendShapeSkin(3, 0, "hero.dds", "skin.dds");
    CActorInstance* actor = MakeActor();
    actor->SetShape(3);
    EXPECT_EQ(actor->GetShape(), 3u);
    ASSERT_TRUE(HasModel(*actor, 0));
    EXPECT_EQ(actor->GetModelInstance(0)->GetModel(), m_race->GetBaseModelThing()->GetModelPointer(0));
}

TEST_F(ActorRaceTest, HairSharesTheBodySkeleton)
{
    // Registering a hair on the race does not dress the actor: its hair slot stays empty until
    // SetHair picks number 2.
    m_race->SetHairSkin(2, 0, "hair.gr2", "hero.dds", "hair.dds");
    CActorInstance* actor = MakeActor();
    EXPECT_FALSE(HasModel(*actor, CActorInstance::PART_HAIR));
    actor->SetHair(2);
    EXPECT_EQ(actor->GetHair(), 2u);
    EXPECT_TRUE(HasModel(*actor, CActorInstance::PART_HAIR));
}

TEST_F(ActorRaceTest, PartIndexOutOfRangeIsLogged)
{
    CActorInstance* actor = MakeActor();
    // Seven is one past the last valid part, 0 to 6. The call answers 0 and writes the log line
    // instead of reading outside the parts.
    const std::string log = Captured([&] { EXPECT_EQ(actor->GetPartIndex(7), 0u); });
    EXPECT_NE(log.find("CActorInstance::GetPartIndex(dwPartIndex=7/CRaceData::PART_MAX_NUM=7)"), std::string::npos)
        << log;
}

TEST_F(ActorRaceTest, WeaponsGoToTheirHands)
{
    struct Case
    {
        uint8_t kind;
        bool riding;
        bool right;
        bool left;
        std::size_t traces;
    };
    // A dagger fills both hands and has a trace for each. A bow sits in the left hand only, and a
    // fan is doubled only while riding; bow, fan and bell leave no traces.
    const Case cases[] = {
        {WEAPON_SWORD, false, true, false, 1}, {WEAPON_DAGGER, false, true, true, 2},
        {WEAPON_BOW, false, false, true, 0},   {WEAPON_FAN, false, true, false, 0},
        {WEAPON_FAN, true, true, true, 0},     {WEAPON_BELL, false, true, false, 0},
    };
    uint32_t vnum = 100;
    for (const Case& c : cases)
    {
        MakeWeapon(++vnum, c.kind);
        // A new actor for each case keeps models and traces of the previous weapon from being
        // counted.
        CActorInstance* actor = MakeActor();
        CActorInstance mount;
        if (c.riding)
            actor->SetRide(&mount);
        actor->AttachWeapon(vnum);
        // The weapon part records the item number whatever hand the model is in, so this holds for
        // the bow too.
        EXPECT_EQ(actor->GetPartIndex(CActorInstance::PART_WEAPON), vnum);
        EXPECT_EQ(HasModel(*actor, CActorInstance::PART_WEAPON), c.right) << int(c.kind);
        EXPECT_EQ(HasModel(*actor, CActorInstance::PART_WEAPON_LEFT), c.left) << int(c.kind);
        EXPECT_EQ(actor->GetWeaponTraces().size(), c.traces) << int(c.kind);
        // The mount ends with this round of the loop but the actor stays in the fixture, so the
        // link is cut here.
        actor->SetRide(nullptr);
    }
}

TEST_F(ActorRaceTest, UnknownItemEmptiesTheSlotAndTracesFollowTheWeapon)
{
    MakeWeapon(200, WEAPON_SWORD);
    CActorInstance* actor = MakeActor();
    actor->AttachWeapon(200);
    ASSERT_EQ(actor->GetWeaponTraces().size(), 1u);
    CWeaponTrace* trace = actor->GetWeaponTraces().front();
    EXPECT_EQ(trace->GetOwner(), actor);

    actor->InterceptLoopMotion(1);
    EXPECT_FALSE(trace->IsShown()); // a motion without attacking data hides the traces
    actor->WeaponTraceUseTexture();
    EXPECT_TRUE(trace->IsTextureMode());

    actor->AttachWeapon(999); // no such item
    // The part keeps the number it was given although no such item exists; only the models are
    // removed, from both hands.
    EXPECT_EQ(actor->GetPartIndex(CActorInstance::PART_WEAPON), 999u);
    EXPECT_FALSE(HasModel(*actor, CActorInstance::PART_WEAPON));
    EXPECT_FALSE(HasModel(*actor, CActorInstance::PART_WEAPON_LEFT));

    // Destroy empties the trace list, so the trace pointer taken above must not be used after it.
    actor->Destroy();
    EXPECT_TRUE(actor->GetWeaponTraces().empty());
}

TEST_F(ActorRaceTest, AttachedEffectsFollowBonesAndLeaveWhenFinished)
{
    WriteText("glow.mse", kLightEffect);
    ASSERT_TRUE(m_effects->RegisterEffect("glow.mse"));
    CActorInstance* actor = MakeActor();
    TPixelPosition p;
    p.x = 300.0f;
    actor->SetPixelPosition(p);
    // The moved position has to go through the transform step before the effect is placed by it
    // and the bone.
    actor->TransformProcess();

    const uint32_t index = actor->AttachEffectByName(0, "arm", "glow.mse");
    ASSERT_EQ(actor->GetAttachingEffects().size(), 1u);
    // The record refers to an entry of the actor's own list, so it is good only while the effect
    // stays attached.
    const CActorInstance::SAttachingEffectInstance& record = actor->GetAttachingEffects().front();
    EXPECT_EQ(record.dwEffectInstanceIndex, index);
    EXPECT_GE(record.iBoneIndex, 0);
    EXPECT_EQ(record.iLifeType, int(CActorInstance::EFFECT_LIFE_INFINITE));

    // Attaching alone is not what is checked here: this update carries the actor's x of 300 and
    // the bone's height of 100 into the effect's matrix.
    actor->UpdateAttachingInstances();
    ASSERT_TRUE(m_effects->SelectEffectInstance(index));
    EXPECT_NEAR(m_effects->GetSelectedInstance()->GetGlobalMatrix()._41, 300.0f, 1e-3f);
    EXPECT_NEAR(m_effects->GetSelectedInstance()->GetGlobalMatrix()._43, 100.0f, 1e-3f); // the arm bone

    actor->HideAllAttachingEffect();
    EXPECT_FALSE(actor->IsAttachingEffectShown());
    actor->ShowAllAttachingEffect();
    EXPECT_TRUE(actor->IsAttachingEffectShown());

    // The effect ends on its own; the record goes with it.
    for (int i = 0; i < 100 && m_effects->IsAliveEffect(index); ++i)
    {
        // The effects advance with the timer, so it must move before each update. The limit of 100
        // rounds stops the test if the effect does not end.
        m_timer.Advance();
        m_effects->Update();
    }
    ASSERT_FALSE(m_effects->IsAliveEffect(index));
    // An infinite life means only that the actor sets no time limit. It is this update that
    // notices the ended effect and drops its record.
    actor->UpdateAttachingInstances();
    EXPECT_TRUE(actor->GetAttachingEffects().empty());

    const uint32_t second = actor->AttachEffectByName(0, nullptr, "glow.mse");
    // Without a bone name the effect is tied to the actor itself, which is recorded as bone -1.
    EXPECT_EQ(actor->GetAttachingEffects().front().iBoneIndex, -1);
    // Detaching needs no later update: the record and the effect instance are both gone at once.
    actor->DetachEffect(second);
    EXPECT_TRUE(actor->GetAttachingEffects().empty());
    EXPECT_FALSE(m_effects->IsAliveEffect(second));
}

TEST_F(ActorRaceTest, AttackingMotionsShowTheTracesThatFollowTheSwing)
{
    MakeWeapon(300, WEAPON_SWORD);
    // The attack window from 0 to 0.4 s opens with the motion, so the traces show at once, and the
    // four frames sampled below, about 0.07 s, stay inside it.
    AddMotion(m_race, kGeneral, 13, 0.5f,
              "Group AttackingData\n{\nAttackType 0\nHittingType 2\nStiffenTime 0\nInvisibleTime 0.1\nExternalForce 0\n"
              "MotionType 1\nAttackingStartTime 0\nAttackingEndTime 0.4\n}\n");
    CActorInstance* actor = MakeActor();
    actor->AttachWeapon(300);
    ASSERT_EQ(actor->GetWeaponTraces().size(), 1u);
    const CWeaponTrace* trace = actor->GetWeaponTraces().front();
    TPixelPosition p;
    p.z = 10.0f; // traces are only sampled above the ground
    actor->SetPixelPosition(p);

    ASSERT_TRUE(actor->InterceptOnceMotion(13));
    EXPECT_TRUE(trace->IsShown());
    for (int i = 0; i < 4; ++i)
    {
        Frame(*actor);
        // Each round takes one sample, so four rounds leave four points in the tip track.
        actor->__WeaponTraceProcess();
    }
    EXPECT_EQ(trace->GetTipTrack().size(), 4u);
    EXPECT_GE(trace->GetRootTrack().front().position.z, 9.0f); // at the owner, raised by the weapon bone

    // Motion 1 has no attacking data, so changing to it hides the traces.
    actor->InterceptLoopMotion(1);
    EXPECT_FALSE(trace->IsShown());
}
