// The character manager: the VID registry and its three special pointers, fading out on the
// dead list, the view-range cut, picking under the cursor, dog mode, point effects, the
// nearest-stone search and the knock-back stop against blocking characters.

#include "actor/PythonCharacterManager.h"

#include "InstanceFixture.h"

#include "config/PythonSystem.h"
#include "gamedata/PythonPlayer.h"
#include "graphics/Screen.h"
#include "interface/AbstractPhysicsWorld.h"
#include "pack/LZO.h"
#include "tables/PythonNonPlayer.h"
#include "tables/tests/MobProtoWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A race whose defending sphere (radius 100, not on a bone) stands 50 units up, so that a
// horizontal pick ray at height 50 hits it from up to 100 units to the side, while the body
// column (20 units wide) is hit only head-on.
const char kPickShape[] = R"(ScriptType RaceDataScript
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
        CollisionType 3
        SphereDataCount 1
        Group SphereData00
        {
            Radius 100
            Position 0 0 50
        }
    }
}
)";

// The smallest effect the point-effect test can register: a single light, with no mesh or texture
// file to supply.
const char kLightEffect[] = "Group Light\n{\nDuration 0.05\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\nMaxRange 100\n"
                            "Attenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n";

// A world that reports no obstacle anywhere. Constructing one is enough to make it available to
// the stone search, which gives no result without a physics world.
class CTestPhysicsWorld : public IAbstractPhysicsWorld
{
public:
    bool isPhysicalCollision(const D3DXVECTOR3&) override { return false; }
};

// Adds a pickable race and short helpers to the instance fixture, which supplies the manager,
// timer, map and player used below. Tests create characters through the manager, run frames and
// then read its state.
class CharacterManagerTest : public CInstanceFixture
{
protected:
    static constexpr uint32_t kPickRace = 7;
    static constexpr uint8_t kPlayer = CInstanceBase::INSTANCE_TYPE_PLAYER;
    static constexpr uint8_t kEnemy = CInstanceBase::INSTANCE_TYPE_ENEMY;
    static constexpr uint8_t kStone = CInstanceBase::INSTANCE_TYPE_STONE;

    void SetUp() override
    {
        CInstanceFixture::SetUp();
        // The shape has to be on disk before MakeRace() is given its name on the next line.
        WriteText("race/pick.msm", kPickShape);
        CRaceData* data = MakeRace(kPickRace, "race/pick.msm");
        for (uint16_t motion : {1, 2, 3})
            AddMotion(data, kGeneral, motion, 1.0f);
    }

    CInstanceBase* Create(uint32_t vid, uint32_t race, uint8_t type, float x = 0.0f, float y = 0.0f)
    {
        CInstanceBase::SCreateData data = MakeData(vid, race, type);
        // Positions in the creation record are whole numbers, so a fraction is cut off towards
        // zero.
        data.m_lPosX = static_cast<int32_t>(x);
        data.m_lPosY = static_cast<int32_t>(y);
        CInstanceBase* instance = m_manager->CreateInstance(data);
        // EXPECT is used since gtest's ASSERT macros work only in functions returning void. The
        // caller still receives the null pointer after a failure.
        EXPECT_NE(instance, nullptr) << vid;
        return instance;
    }

    // The player's own character: the manager's main instance, also for the instance rules.
    CInstanceBase* CreateMain(uint32_t vid, uint32_t race = kPlayerRace)
    {
        CInstanceBase* main = Create(vid, race, kPlayer);
        // Besides the manager's main pointer there is the fixture's m_player.main. Tests set that
        // one to null themselves once the character is gone, so that nothing reads a released
        // instance through it.
        SetMain(main);
        return main;
    }

    // The timer moves first, so the update works with the new frame's time.
    void Frame()
    {
        m_timer.Advance();
        m_manager->Update();
    }

    // A horizontal pick ray along world +y at height 50 through world x 0.
    static void AimAlongY()
    {
        // The aspect ratio of 4:3 matches the 800 by 600 screen given with the cursor below.
        CScreen::SetPerspective(40.0f, 4.0f / 3.0f, 100.0f, 100000.0f);
        CScreen::SetEyeCamera(0, -1000, 50, 0, 0, 50, 0, 0, 1);
        // (400, 300) is the centre of the 800 by 600 screen, so the pick ray runs along the
        // camera's view axis, from the eye at y -1000 towards the origin.
        CScreen::SetCursorPosition(400, 300, 800, 600);
    }
};
} // namespace

// The manager is reachable as its own class and through two interfaces. All three must appear with
// it and go back to null when it is destroyed, or later users would hold a dangling singleton.
TEST_F(CharacterManagerTest, RegistersPublishesAndWithdrawsItself)
{
    EXPECT_EQ(CPythonCharacterManager::InstancePtr(), m_manager.get());
    EXPECT_EQ(IAbstractCharacterManager::GetSingletonPtr(), m_manager.get());
    EXPECT_EQ(IAbstractObjectManager::GetSingletonPtr(), m_manager.get());
    CInstanceBase* instance = Create(10, kMobRace, kEnemy);
    EXPECT_EQ(IAbstractCharacterManager::GetSingleton().GetInstancePtr(10), instance);
    m_manager.reset();
    EXPECT_EQ(CPythonCharacterManager::InstancePtr(), nullptr);
    EXPECT_EQ(IAbstractCharacterManager::GetSingletonPtr(), nullptr);
    EXPECT_EQ(IAbstractObjectManager::GetSingletonPtr(), nullptr);
}

// The second record differs in race and position, so the checks at the end would notice if it had
// overwritten any of the first one.
TEST_F(CharacterManagerTest, CreatingARegisteredVIDKeepsTheOldInstance)
{
    CInstanceBase* first = Create(10, kMobRace, kEnemy, 100, 200);
    // The creation runs inside the capture, so its result and the line it logs are both checked
    // from a single call.
    const std::string log =
        Captured([&] { EXPECT_EQ(m_manager->CreateInstance(MakeData(10, kPlayerRace, kPlayer)), nullptr); });
    EXPECT_NE(log.find("CPythonCharacterManager::CreateInstance: VID[10] - ALREADY EXIST"), std::string::npos) << log;
    EXPECT_EQ(m_manager->GetInstancePtr(10), first);
    EXPECT_EQ(first->GetRace(), kMobRace);
    TPixelPosition position;
    first->GetPixelPosition(&position);
    EXPECT_FLOAT_EQ(position.x, 100.0f);
    EXPECT_FLOAT_EQ(position.y, 200.0f);
}

// Race 999 was not created, so the build fails for a VID that was free. The VID must be
// unregistered afterwards, or a later creation under it would be refused as a duplicate.
TEST_F(CharacterManagerTest, AFailedBuildLeavesNoEntry)
{
    const std::string log = Captured([&] { EXPECT_EQ(m_manager->CreateInstance(MakeData(11, 999, kEnemy)), nullptr); });
    EXPECT_NE(log.find("CPythonCharacterManager::CreateInstance VID[11] Race[999]"), std::string::npos) << log;
    EXPECT_FALSE(m_manager->IsRegisteredVID(11));
    EXPECT_TRUE(m_manager->GetAliveInstances().empty());
}

TEST_F(CharacterManagerTest, MainRecordBecomesTheSelection)
{
    CInstanceBase::SCreateData data = MakeData(12, kPlayerRace, kPlayer);
    data.m_isMain = 1;
    CInstanceBase* instance = m_manager->CreateInstance(data);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(m_manager->GetSelectedInstancePtr(), instance);

    // Selecting an unknown VID keeps the current selection instead of clearing it.
    m_manager->SelectCharacterInstance(99);
    EXPECT_EQ(m_manager->GetSelectedInstancePtr(), instance);
    // Here the main pointer behaves differently from the selection. A main record sets it, as a
    // later test shows, and the failed call leaves it null instead of keeping the old one.
    EXPECT_FALSE(m_manager->SetMainInstance(99));
    EXPECT_EQ(m_manager->GetMainInstancePtr(), nullptr);
}

TEST_F(CharacterManagerTest, LookupsByNameAndVID)
{
    Create(30, kMobRace, kEnemy);
    CInstanceBase* second = Create(20, kPlayerRace, kPlayer);
    EXPECT_EQ(m_manager->GetInstancePtrByName("name20"), second);
    // The name comparison is case-sensitive, and the next line shows that a null name is answered
    // with null.
    EXPECT_EQ(m_manager->GetInstancePtrByName("NAME20"), nullptr);
    EXPECT_EQ(m_manager->GetInstancePtrByName(nullptr), nullptr);
    EXPECT_TRUE(m_manager->IsAliveVID(30));
    EXPECT_FALSE(m_manager->IsDeadVID(30));
    // The move from the living to the dead list happens at once, without waiting for a frame; only
    // the release comes later.
    m_manager->DeleteInstanceByFade(30);
    EXPECT_FALSE(m_manager->IsAliveVID(30));
    EXPECT_TRUE(m_manager->IsDeadVID(30));
    m_manager->DeleteInstanceByFade(31); // unknown: nothing, silently
}

TEST_F(CharacterManagerTest, DeletingAtOnceClearsEverySpecialPointer)
{
    CInstanceBase* main = CreateMain(40);
    m_manager->SelectCharacterInstance(40);
    m_manager->DeleteCharacterInstance(40);
    EXPECT_EQ(m_manager->GetMainInstancePtr(), nullptr);
    EXPECT_EQ(m_manager->GetSelectedInstancePtr(), nullptr);
    EXPECT_FALSE(m_manager->IsRegisteredVID(40));
    // Reading the old pointer works because the instance was returned to its pool and not freed.
    // Its VID was reset to 0 on the way.
    EXPECT_EQ(main->GetVirtualID(), 0u); // back in the pool, reset
    m_player.main = nullptr;
    m_manager->DeleteCharacterInstance(42); // unknown: only a trace line
    EXPECT_TRUE(m_manager->GetAliveInstances().empty());
}

// While a character fades it has left the living, but the main and selected pointers still lead to
// it. They may be cleared only at its release, and this test times that moment.
TEST_F(CharacterManagerTest, AFadingInstanceKeepsItsPointersUntilItIsReleased)
{
    CreateMain(50);
    m_manager->SelectCharacterInstance(50);
    // Let the fade-in of the creation (0.5 s) end first: while it runs it sets the alpha.
    for (int frame = 0; frame < 40; ++frame)
        Frame();
    m_manager->DeleteInstanceByFade(50);
    EXPECT_NE(m_manager->GetMainInstancePtr(), nullptr);
    EXPECT_NE(m_manager->GetSelectedInstancePtr(), nullptr);
    m_player.main = nullptr;

    // A full fade takes 2/3 s: the instance is still there after half a second and gone
    // within a few frames after 0.67 s.
    float seconds = 0.0f;
    // The bound of two seconds keeps the loop from running forever if the instance is never
    // released.
    while (m_manager->IsDeadVID(50) && seconds < 2.0f)
    {
        Frame();
        seconds += m_timer.GetElapsedSecond();
        if (seconds < 0.5f)
        {
            // Checked after each frame up to half a second, so a release that comes too early is
            // reported with its time.
            ASSERT_TRUE(m_manager->IsDeadVID(50)) << seconds;
        }
    }
    EXPECT_FALSE(m_manager->IsDeadVID(50));
    // The tolerance accepts 0.62 to 0.72 s, which leaves room for the last frame to overshoot the
    // 2/3 s.
    EXPECT_NEAR(seconds, 0.67f, 0.05f);
    EXPECT_EQ(m_manager->GetMainInstancePtr(), nullptr);
    EXPECT_EQ(m_manager->GetSelectedInstancePtr(), nullptr);
}

TEST_F(CharacterManagerTest, DeleteAllReleasesLivingAndFadingInstances)
{
    CreateMain(60);
    Create(61, kMobRace, kEnemy);
    // Puts one instance on each list, so that the clean-up has to empty both.
    m_manager->DeleteInstanceByFade(61);
    m_manager->DeleteAllInstances();
    m_player.main = nullptr;
    EXPECT_TRUE(m_manager->GetAliveInstances().empty());
    EXPECT_EQ(m_manager->GetDeadInstanceCount(), 0u);
    EXPECT_EQ(m_manager->GetMainInstancePtr(), nullptr);
}

// Each case places one character at a distance along x from the main character at the origin, and
// runs a single frame. The values bracket the limit: at a range of 20000 the cut falls between
// 20010 and 20011, and with the dynamic field of view between 4010 and 4011. An affect or an
// object type can exempt a character altogether.
TEST_F(CharacterManagerTest, ViewRangeCutsFarInstances)
{
    const struct
    {
        bool dynamicFieldOfView;
        float x;
        uint32_t affect; // 0: none
        uint8_t type;
        bool stays;
    } cases[] = {
        {false, 20010.0f, 0, kEnemy, true},
        {false, 20011.0f, 0, kEnemy, false},
        {true, 4010.0f, 0, kEnemy, true},
        {true, 4011.0f, 0, kEnemy, false},
        {false, 30000.0f, CInstanceBase::AFFECT_SHOW_ALWAYS, kEnemy, true},
        {false, 30000.0f, 0, CInstanceBase::INSTANCE_TYPE_OBJECT, true},
        {false, 30000.0f, 0, CInstanceBase::INSTANCE_TYPE_BUILDING, true},
    };
    // Each case uses two VIDs, this one for the main character and the next for the far one, so
    // the counter moves on by two.
    uint32_t vid = 100;
    for (const auto& c : cases)
    {
        // The type is cast to int because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << c.dynamicFieldOfView << " " << c.x << " " << int(c.type));
        m_manager->ApplyDynamicFieldOfView(c.dynamicFieldOfView);
        CreateMain(vid);
        CInstanceBase* far = Create(vid + 1, kMobRace, c.type, c.x, 0.0f);
        if (c.affect)
        {
            CAffectFlagContainer flags;
            flags.Set(c.affect, true);
            far->SetAffectFlagContainer(flags);
        }
        Frame();
        EXPECT_EQ(m_manager->IsAliveVID(vid + 1), c.stays);
        // A character beyond the range isn't deleted at once: it goes to the dead list and fades
        // out.
        EXPECT_EQ(m_manager->IsDeadVID(vid + 1), !c.stays);
        m_manager->DeleteAllInstances();
        m_player.main = nullptr;
        vid += 2;
    }
    // Switching the dynamic field of view off has to bring the full range back, not keep the
    // shortened one.
    m_manager->ApplyDynamicFieldOfView(false);
    EXPECT_EQ(m_manager->GetViewRange(), 20000);
}

TEST_F(CharacterManagerTest, WithoutAMainInstanceNothingIsCutByDistance)
{
    // Far beyond any range checked above. The cut measures from the main character, so without one
    // there is no distance to judge.
    Create(70, kMobRace, kEnemy, 90000.0f, 0.0f);
    Frame();
    EXPECT_TRUE(m_manager->IsAliveVID(70));
}

TEST_F(CharacterManagerTest, CameraModeSkipsTheViewRangeCut)
{
    CPythonPlayer player; // publishes itself as the player interface for this test
    CreateMain(80);
    Create(81, kMobRace, kEnemy, 50000.0f, 0.0f);
    player.SetCameraMode(true);
    Frame();
    EXPECT_TRUE(m_manager->IsAliveVID(81));
    // The same character falls to the cut in the next frame, which proves that the camera mode
    // alone had kept it.
    player.SetCameraMode(false);
    Frame();
    EXPECT_TRUE(m_manager->IsDeadVID(81));
}

// Covers three separate settings, each applied during the next frame, which is why every change is
// followed by Frame() before the result is read.
TEST_F(CharacterManagerTest, SettingsHidePetsAndMountsAndTheirEffects)
{
    CPythonSystem system;
    constexpr uint32_t kPetRace = 34001;
    AddMotion(MakeRace(kPetRace), kGeneral, 1, 1.0f);
    CInstanceBase* pet = Create(90, kPetRace, CInstanceBase::INSTANCE_TYPE_NPC);
    // The value reads the other way round than the setter's name suggests: 1 hides the pet and 0
    // shows it, together with its attached effects.
    const struct
    {
        int show;
        bool shown;
    } petCases[] = {{1, false}, {0, true}};
    for (const auto& c : petCases)
    {
        SCOPED_TRACE(c.show);
        system.SetPetShow(c.show);
        Frame();
        EXPECT_EQ(pet->GetGraphicThingInstanceRef().IsShow(), c.shown);
        EXPECT_EQ(pet->GetGraphicThingInstanceRef().IsAttachingEffectShown(), c.shown);
    }

    CInstanceBase* mob = Create(91, kMobRace, kEnemy);
    // Here 0 hides the effects and 1 shows them, the opposite sense of the pet setting.
    system.SetMobEffect(0);
    Frame();
    EXPECT_FALSE(mob->GetGraphicThingInstanceRef().IsAttachingEffectShown());
    system.SetMobEffect(1);
    Frame();
    EXPECT_TRUE(mob->GetGraphicThingInstanceRef().IsAttachingEffectShown());

    CInstanceBase* main = CreateMain(92);
    CInstanceBase* other = Create(93, kPlayerRace, kPlayer);
    // Level 0 shows the effects of both players, 1 hides both, and 2 leaves only the main
    // character's.
    const struct
    {
        int level;
        bool mainShown;
        bool otherShown;
    } levels[] = {{0, true, true}, {1, false, false}, {2, true, false}};
    for (const auto& c : levels)
    {
        SCOPED_TRACE(c.level);
        system.SetEffectLevel(c.level);
        Frame();
        EXPECT_EQ(main->GetGraphicThingInstanceRef().IsAttachingEffectShown(), c.mainShown);
        EXPECT_EQ(other->GetGraphicThingInstanceRef().IsAttachingEffectShown(), c.otherShown);
        // Monsters follow their own switch, set above, so no effect level may change them.
        EXPECT_TRUE(mob->GetGraphicThingInstanceRef().IsAttachingEffectShown());
    }
    system.SetEffectLevel(0);
    m_player.main = nullptr;
}

TEST_F(CharacterManagerTest, PickingPrefersMeshHitsThenSpheresThenTheMainInstance)
{
    AimAlongY();
    // Pixel y is the negated world y: the near instance stands 700 units from the eye, 50 to
    // the side (spheres hit, mesh missed); the far one 1300 units away, head-on.
    CInstanceBase* nearSide = Create(200, kPickRace, kEnemy, 50.0f, 300.0f);
    CInstanceBase* farHeadOn = Create(201, kPickRace, kEnemy, 0.0f, -300.0f);
    // Brings the meshes to where the characters stand before the frame picks against them. The
    // sphere-only PickAll test needs no such step.
    m_manager->Deform();
    Frame();
    // The far character wins although the other is closer. At 50 units to the side the ray passes
    // the body, whose half-width is 10, and touches only the sphere of radius 100; a mesh hit
    // outranks that.
    EXPECT_EQ(m_manager->GetPickedInstancePtr(), farHeadOn);
    EXPECT_TRUE(farHeadOn->HasEffectOfType(CInstanceBase::EFFECT_SELECT));
    uint32_t vid = 0;
    EXPECT_TRUE(m_manager->GetPickedVID(&vid));
    EXPECT_EQ(vid, 201u);

    // Without a mesh hit the nearest sphere hit wins, and the old highlight goes.
    farHeadOn->GetGraphicThingInstanceRef().Hide();
    Frame();
    EXPECT_EQ(m_manager->GetPickedInstancePtr(), nearSide);
    EXPECT_FALSE(farHeadOn->HasEffectOfType(CInstanceBase::EFFECT_SELECT));
    EXPECT_TRUE(nearSide->HasEffectOfType(CInstanceBase::EFFECT_SELECT));

    // Only the player's own character under the cursor: it is picked.
    nearSide->GetGraphicThingInstanceRef().Hide();
    // Created at the origin, on the ray itself. It is picked here only because the two others are
    // hidden.
    CreateMain(202, kPickRace);
    Frame();
    EXPECT_EQ(m_manager->GetPickedInstancePtr(), m_manager->GetMainInstancePtr());
    EXPECT_FALSE(nearSide->HasEffectOfType(CInstanceBase::EFFECT_SELECT));

    // Nothing under the cursor: no pick.
    CScreen::SetCursorPosition(0, 0, 800, 600);
    m_manager->GetMainInstancePtr()->GetGraphicThingInstanceRef().Hide();
    Frame();
    EXPECT_EQ(m_manager->GetPickedInstancePtr(), nullptr);
    EXPECT_FALSE(m_manager->GetPickedVID(&vid));
    m_player.main = nullptr;
}

TEST_F(CharacterManagerTest, AmongMeshHitsTheNearestToTheCameraWins)
{
    AimAlongY();
    // Both head-on; the lower VID, first in the registry's order, stands farther from the eye.
    CInstanceBase* farther = Create(210, kPickRace, kEnemy, 0.0f, -300.0f);
    CInstanceBase* nearer = Create(211, kPickRace, kEnemy, 0.0f, 300.0f);
    m_manager->Deform();
    Frame();
    EXPECT_EQ(m_manager->GetPickedInstancePtr(), nearer);
    EXPECT_FALSE(farther->HasEffectOfType(CInstanceBase::EFFECT_SELECT));

    // Pixel y 600 is world y -600, 400 units from the eye at -1000, while the other character
    // stays at 700. The order of distance is now reversed, although the VIDs are the same.
    farther->SetPixelPosition(TPixelPosition{0.0f, 600.0f, 0.0f});
    // The mesh has to follow the move, or the pick would still meet it at its old place.
    m_manager->Deform();
    Frame();
    EXPECT_EQ(m_manager->GetPickedInstancePtr(), farther);
    EXPECT_FALSE(nearer->HasEffectOfType(CInstanceBase::EFFECT_SELECT)) << "the old highlight goes";
}

TEST_F(CharacterManagerTest, TheRenderOrderPutsOpaqueInstancesFirstThenRaceThenShape)
{
    CInstanceBase* fading = Create(220, kPickRace, kEnemy);
    CInstanceBase* mob = Create(221, kMobRace, kEnemy);
    CInstanceBase* shaped = Create(222, kPlayerRace, kEnemy);
    CInstanceBase* plain = Create(223, kPlayerRace, kEnemy);
    // Listed in exactly the reverse of the expected order. As stable_sort keeps ties in their
    // input order, a comparison that missed one of the criteria would leave a pair the wrong way
    // round.
    std::vector<CInstanceBase*> order{fading, mob, shaped, plain};
    // Sets the alpha of all four, so that a fade-in from their creation can't decide which ones
    // count as opaque.
    for (CInstanceBase* instance : order)
        instance->GetGraphicThingInstanceRef().SetAlphaValue(instance == fading ? 0.5f : 1.0f);
    shaped->SetShape(3, 0.0f);
    std::stable_sort(order.begin(), order.end(),
                     [](CInstanceBase* a, CInstanceBase* b) { return a->LessRenderOrder(b); });
    EXPECT_EQ(order, (std::vector<CInstanceBase*>{plain, shaped, mob, fading}));
}

// VID 300 comes first in the registry but stands 500 units to the side, outside its sphere's
// radius of 100. The answer must therefore pass on to 301, and be -1 once that one has moved away
// too.
TEST_F(CharacterManagerTest, PickAllGivesTheFirstVIDWhoseSpheresAreHit)
{
    AimAlongY();
    Create(301, kPickRace, kEnemy, 0.0f, 300.0f);
    Create(300, kPickRace, kEnemy, 500.0f, 300.0f);
    Frame(); // the spheres follow their instances
    EXPECT_EQ(m_manager->PickAll(), 301);
    m_manager->GetInstancePtr(301)->SetPixelPosition(TPixelPosition{900.0f, 300.0f, 0.0f});
    Frame();
    EXPECT_EQ(m_manager->PickAll(), -1);
}

TEST_F(CharacterManagerTest, PointEffects)
{
    WriteText("levelup.mse", kLightEffect);
    WriteText("skillup.mse", kLightEffect);
    // The level-up and skill-up effects are registered under the manager's own constants.
    // ShowPointEffect() can attach something only if they are present.
    ASSERT_TRUE(CInstanceBase::RegisterEffect(CPythonCharacterManager::kEffectLevelUp, "", "levelup.mse", false));
    ASSERT_TRUE(CInstanceBase::RegisterEffect(CPythonCharacterManager::kEffectSkillUp, "", "skillup.mse", false));

    // Brackets the end of the table: index 255 is refused and reads back as 0, while 254 is
    // accepted.
    EXPECT_FALSE(m_manager->RegisterPointEffect(255, "levelup.mse"));
    EXPECT_EQ(m_manager->GetPointEffectID(255), 0u);
    EXPECT_TRUE(m_manager->RegisterPointEffect(254, "levelup.mse"));
    EXPECT_EQ(m_manager->GetPointEffectID(254), CEffectManager::GetEffectID("levelup.mse"));

    m_manager->ShowPointEffect(1, -1); // no main instance: nothing
    CInstanceBase* main = CreateMain(400);
    CInstanceBase* other = Create(401, kMobRace, kEnemy);
    // References to the live containers, so their size after each call can be set against the
    // counts taken now. Comparing differences keeps the test independent of effects already
    // attached at creation.
    const auto& mainEffects = main->GetGraphicThingInstanceRef().GetAttachingEffects();
    const auto& otherEffects = other->GetGraphicThingInstanceRef().GetAttachingEffects();
    const std::size_t mainBefore = mainEffects.size();
    const std::size_t otherBefore = otherEffects.size();
    // Point 7 has no effect to show, unlike 1 and 25 below. A VID of -1 stands for the main
    // character.
    m_manager->ShowPointEffect(7, -1);
    EXPECT_EQ(mainEffects.size(), mainBefore);
    m_manager->ShowPointEffect(1, -1);
    EXPECT_EQ(mainEffects.size(), mainBefore + 1);
    m_manager->ShowPointEffect(25, 401);
    EXPECT_EQ(otherEffects.size(), otherBefore + 1);
    // An unknown VID has to be ignored without falling back to another character.
    m_manager->ShowPointEffect(1, 999);
    m_player.main = nullptr;
}

// Sets an affect through -1 and clears it through the VID, which shows that both ways reach the
// same character.
TEST_F(CharacterManagerTest, ForwardersActOnTheSelectionForVIDMinusOne)
{
    CInstanceBase* selected = Create(500, kMobRace, kEnemy);
    m_manager->SelectCharacterInstance(500);
    m_manager->SetAffect(-1, 3, true);
    EXPECT_NE(selected->HasAffect(3), 0u);
    m_manager->SetAffect(500, 3, false);
    EXPECT_EQ(selected->HasAffect(3), 0u);
    m_manager->SetAffect(777, 3, true); // unknown: nothing
    EXPECT_FALSE(m_manager->IsPossibleEmoticon(777));
}

TEST_F(CharacterManagerTest, DogModeTurnsSmallMonstersIntoDogsAndBack)
{
    CLZO lzo;
    CPythonNonPlayer mobs;
    // Two monsters for the mode to tell apart by their table entries, whose last values are 1 and
    // 4. Only the first is expected to change.
    const std::vector<uint8_t> proto = MobProtoWriter::File(
        {MobProtoWriter::MakeMob(kPlayerRace, "pawn", 0, 1), MobProtoWriter::MakeMob(kPickRace, "boss", 0, 4)});
    ASSERT_TRUE(mobs.LoadNonPlayerDataFromMemory("mob_proto", proto.data(), proto.size()));

    m_manager->SetDogMode(true); // no main instance: nothing
    CInstanceBase* pawn = Create(600, kPlayerRace, kEnemy);
    CInstanceBase* boss = Create(601, kPickRace, kEnemy);
    CInstanceBase* player = Create(602, kPlayerRace, kPlayer);
    // The pawn exists this time, but there is still no main character, so the call again changes
    // nothing.
    m_manager->SetDogMode(true);
    EXPECT_EQ(pawn->GetRace(), kPlayerRace);

    CreateMain(603);
    m_manager->SetDogMode(true);
    EXPECT_EQ(pawn->GetRace(), kMobRace);
    EXPECT_EQ(boss->GetRace(), kPickRace);
    // Has the same race as the pawn but is a player. Going by race alone would have changed it
    // too.
    EXPECT_EQ(player->GetRace(), kPlayerRace);
    m_manager->SetDogMode(false);
    EXPECT_EQ(pawn->GetRace(), kPlayerRace);
    // The instance and its actor each hold a race, and both have to return to the original one.
    EXPECT_EQ(pawn->GetGraphicThingInstanceRef().GetRace(), kPlayerRace);
    m_player.main = nullptr;
}

// Stones stand 200 and 300 units away, with a monster at 100 that must not be taken for one. The
// search has preconditions of its own: a physics world and a searching character.
TEST_F(CharacterManagerTest, NearestStoneSkipsClaimedIgnoredAndOutOfRangeStones)
{
    CPythonPlayer player;
    CInstanceBase* self = CreateMain(700);
    Create(701, kMobRace, kStone, 300.0f, 0.0f);
    Create(702, kMobRace, kStone, 200.0f, 0.0f);
    Create(703, kMobRace, kEnemy, 100.0f, 0.0f);
    const TPixelPosition centre{0.0f, 0.0f, 0.0f};

    EXPECT_EQ(m_manager->FindNearestStoneInstance(false, self, 0.0f, centre), nullptr); // no physics world
    CTestPhysicsWorld world;
    EXPECT_EQ(m_manager->FindNearestStoneInstance(false, nullptr, 0.0f, centre), nullptr);
    // With the first argument false the range is not applied; otherwise a range of 0 would exclude
    // both stones.
    EXPECT_EQ(m_manager->FindNearestStoneInstance(false, self, 0.0f, centre), m_manager->GetInstancePtr(702));
    // The range is exclusive: a stone exactly 200 away is outside 200 but inside 200.1.
    EXPECT_EQ(m_manager->FindNearestStoneInstance(true, self, 200.0f, centre), nullptr);
    EXPECT_EQ(m_manager->FindNearestStoneInstance(true, self, 200.1f, centre), m_manager->GetInstancePtr(702));

    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    auto& ignores = player.GetAutoHuntIgnoreList();
    // Each entry pairs a VID with the time until which it is ignored. The first ran out a second
    // ago and the last runs out right now, so both count as expired. Only 702 stays ignored, which
    // leaves 701 as the nearest stone.
    ignores = {{703, now - 1}, {702, now + 60}, {999, now}};
    EXPECT_EQ(m_manager->FindNearestStoneInstance(false, self, 0.0f, centre), m_manager->GetInstancePtr(701));
    ASSERT_EQ(ignores.size(), 1u); // expired entries are purged
    EXPECT_EQ(ignores[0].first, 702u);
    m_player.main = nullptr;
}

TEST_F(CharacterManagerTest, StonesNearAnotherBusyPlayerAreClaimed)
{
    CInstanceBase* self = CreateMain(800);
    CInstanceBase* stone = Create(801, kMobRace, kStone, 1000.0f, 0.0f);
    // Stands 100 units from the stone, while the searching character at the origin is 1000 away.
    CInstanceBase* other = Create(802, kPlayerRace, kPlayer, 900.0f, 0.0f);
    EXPECT_FALSE(m_manager->IsClaimedByOtherPlayer(stone, nullptr));
    // Standing idle, the nearer player claims nothing; walking, it does.
    other->GetGraphicThingInstanceRef().SetLoopMotion(CInstanceBase::MOTION_WAIT);
    EXPECT_FALSE(m_manager->IsClaimedByOtherPlayer(stone, self));
    other->GetGraphicThingInstanceRef().SetLoopMotion(CInstanceBase::MOTION_WALK);
    EXPECT_TRUE(m_manager->IsClaimedByOtherPlayer(stone, self));
    // Farther from the stone than self: not claimed.
    other->SetPixelPosition(TPixelPosition{-100.0f, 0.0f, 0.0f});
    // The other player is still walking but now stands 1100 units from the stone against 1000, so
    // distance alone decides here.
    EXPECT_FALSE(m_manager->IsClaimedByOtherPlayer(stone, self));
    m_player.main = nullptr;
}

TEST_F(CharacterManagerTest, InfoLineCountsLivingAndFadingInstances)
{
    Create(900, kMobRace, kEnemy);
    Create(901, kMobRace, kEnemy);
    m_manager->DeleteInstanceByFade(901);
    // One frame is far too short for the fade to finish, so VID 901 is still counted as dead and
    // not yet gone.
    Frame();
    std::string text;
    m_manager->GetInfo(&text);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(text.rfind("Actor: Inst - UC ", 0), 0u) << text;
    EXPECT_NE(text.find("Container - Live 1, Dead 1"), std::string::npos) << text;
}

TEST_F(CharacterManagerTest, DestroyEmptiesThePoolAndResets)
{
    Create(950, kMobRace, kEnemy);
    m_manager->RegisterPointEffect(3, "x.mse");
    m_manager->ApplyDynamicFieldOfView(true);
    m_manager->Destroy();
    EXPECT_TRUE(m_manager->GetAliveInstances().empty());
    EXPECT_EQ(m_manager->GetPointEffectID(3), 0u);
    EXPECT_EQ(m_manager->GetViewRange(), 20000);
    // Destroy() has emptied the instance pool, so it is set up again before anything is
    // registered.
    CInstanceBase::CreateSystem(4);
    EXPECT_NE(m_manager->RegisterInstance(951), nullptr);
    EXPECT_EQ(m_manager->RegisterInstance(951), nullptr);
}

// The registry answers in VID order (the name lookup and PickAll take the first match in it)
// whatever order the characters came in: past the last, before the first or between two, and
// again after some left and their entries were taken by new ones.
TEST_F(CharacterManagerTest, TheRegistryKeepsVIDOrderWhateverOrderCharactersCome)
{
    // std::map keeps its keys sorted, which makes it the reference for both the content and the
    // order of the registry.
    std::map<uint32_t, CInstanceBase*> expected;
    for (uint32_t vid : {50u, 10u, 70u, 30u, 90u, 60u})
    {
        CInstanceBase* instance = m_manager->RegisterInstance(vid);
        ASSERT_NE(instance, nullptr) << vid;
        expected[vid] = instance;
    }
    // Refused duplicates at the front, in the middle and at the end of the six entries. None of
    // them may disturb the order.
    for (uint32_t taken : {10u, 50u, 90u})
        EXPECT_EQ(m_manager->RegisterInstance(taken), nullptr) << taken;
    // Removes the last entry and one from the middle, leaving 10, 50, 60 and 70.
    for (uint32_t gone : {90u, 30u})
    {
        m_manager->DeleteCharacterInstance(gone);
        expected.erase(gone);
    }
    // Fills up again between two entries, past the last and before the first. The result is 5, 10,
    // 20, 50, 60, 70 and 95.
    for (uint32_t vid : {20u, 95u, 5u})
    {
        CInstanceBase* instance = m_manager->RegisterInstance(vid);
        ASSERT_NE(instance, nullptr) << vid;
        expected[vid] = instance;
    }

    EXPECT_EQ(m_manager->GetAliveInstances(), expected);
    for (const auto& [vid, instance] : expected)
    {
        EXPECT_EQ(m_manager->GetInstancePtr(vid), instance) << vid;
        EXPECT_TRUE(m_manager->IsRegisteredVID(vid)) << vid;
    }
    // Misses of every sort: below the first VID, two that were removed, one in a gap and one above
    // the last.
    for (uint32_t stranger : {0u, 30u, 55u, 90u, 96u})
    {
        EXPECT_EQ(m_manager->GetInstancePtr(stranger), nullptr) << stranger;
        EXPECT_FALSE(m_manager->IsRegisteredVID(stranger)) << stranger;
    }
}

TEST_F(CharacterManagerTest, HeightsAreTakenAgainFromTheMap)
{
    CInstanceBase* instance = Create(960, kMobRace, kEnemy, 100.0f, 200.0f);
    // A height set by hand that the map would not give, so the update has something to correct
    // while x and y stay.
    instance->SetPixelPosition(TPixelPosition{100.0f, 200.0f, 500.0f});
    m_manager->UpdateAllInstanceHeights();
    TPixelPosition position;
    instance->GetPixelPosition(&position);
    EXPECT_FLOAT_EQ(position.x, 100.0f);
    EXPECT_FLOAT_EQ(position.z, m_map.GetHeight(100.0f, 200.0f));
}

TEST_F(CharacterManagerTest, NearestVictimLiesInTheNarrowingConeAhead)
{
    // Rotation 0 faces growing pixel y; the cone's half-angle is 50 - 0.04 d (d clamped to 1000).
    const struct
    {
        float x, y;
        bool found;
    } cases[] = {
        {0.0f, 1200.0f, true},    // 10 degrees allowed, straight ahead
        {300.0f, 1200.0f, false}, // 14 degrees off at that distance
        {100.0f, 500.0f, true},   // 11 degrees off, 29.6 allowed
        {300.0f, 500.0f, false},  // 31 degrees off, 26.7 allowed
        {0.0f, -500.0f, false},   // behind
        {0.0f, 2500.0f, false},   // out of range
    };
    uint32_t vid = 1001;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        // VID 1000 can be used again in each round because all instances are deleted at the end of
        // the one before.
        CInstanceBase* self = CreateMain(1000);
        self->SetRotation(0.0f);
        CInstanceBase* mob = Create(vid, kMobRace, kEnemy, c.x, c.y);
        // A search range of 2000, which is why the character 2500 straight ahead isn't found
        // although its angle is 0.
        EXPECT_EQ(self->FindNearestVictim(2000.0f), c.found ? mob : nullptr);
        m_manager->DeleteAllInstances();
        ++vid;
    }
}

TEST_F(CharacterManagerTest, NearestVictimPrefersTheNearerAndSkipsTheUnattackable)
{
    CInstanceBase* self = CreateMain(1100);
    self->SetRotation(0.0f);
    Create(1101, kMobRace, kEnemy, 0.0f, 1200.0f);
    // About 510 units away and 11 degrees off, against 1200 units straight ahead: within the cone
    // the distance decides, not the angle.
    CInstanceBase* near = Create(1102, kMobRace, kEnemy, 100.0f, 500.0f);
    Create(1103, kMobRace, CInstanceBase::INSTANCE_TYPE_NPC, 0.0f, 200.0f); // players do not attack NPCs
    EXPECT_EQ(self->FindNearestVictim(2000.0f), near);
    // The victim at 510 is now out of range, and the NPC at 200 is within it but must still not be
    // returned.
    EXPECT_EQ(self->FindNearestVictim(400.0f), nullptr);
}

// All use the race with the defending sphere, because the range reaches to the sphere and not to
// the centre. With a radius of 100, the one at 350 is met from 250 on and so lies within 300,
// while the one at 600 begins at 500.
TEST_F(CharacterManagerTest, AttackableInstancesComeNearestFirst)
{
    CInstanceBase* self = CreateMain(1200, kPickRace);
    CInstanceBase* far = Create(1201, kPickRace, kEnemy, 0.0f, 350.0f);
    CInstanceBase* near = Create(1202, kPickRace, kEnemy, 0.0f, -250.0f);
    Create(1203, kPickRace, kEnemy, 0.0f, 600.0f);
    Create(1204, kPickRace, CInstanceBase::INSTANCE_TYPE_NPC, 0.0f, 100.0f);
    Frame(); // the defending spheres follow their instances

    std::vector<CInstanceBase*> all;
    EXPECT_TRUE(self->GetAttackableInstances(300.0f, &all));
    // Sorted by distance: the farther one has the lower VID and would come first in registry
    // order.
    EXPECT_EQ(all, (std::vector<CInstanceBase*>{near, far}));

    // In front, towards the far one: the one behind drops out.
    std::vector<CInstanceBase*> ahead;
    EXPECT_TRUE(self->GetAttackableInstancesInFront(300.0f, *far, &ahead));
    EXPECT_EQ(ahead, (std::vector<CInstanceBase*>{far}));

    std::vector<CInstanceBase*> none;
    // An empty result is reported as false. The nearest sphere begins 150 units away, far beyond a
    // range of 10.
    EXPECT_FALSE(self->GetAttackableInstances(10.0f, &none));
}

TEST_F(CharacterManagerTest, ArrowTargetPointLies8000AwayWithinTenDegrees)
{
    CInstanceBase* self = CreateMain(1300);
    CInstanceBase* target = Create(1301, kMobRace, kEnemy, 0.0f, 500.0f);
    // Repeated because the direction may differ from shot to shot, and each one has to stay within
    // the limits.
    for (int shot = 0; shot < 20; ++shot)
    {
        TPixelPosition point;
        self->GetArrowTargetPoint(*target, &point);
        // With x as the first argument, atan2 measures the angle from the +y axis, where the
        // target stands, so a perfect shot gives 0. The divisor turns radians into degrees.
        const float angle = std::atan2(point.x, point.y) / 0.017453292f;
        EXPECT_NEAR(std::hypot(point.x, point.y), 8000.0f, 1.0f);
        EXPECT_LE(std::fabs(angle), 10.0f + 1e-3f);
        // The height is the ground under the shooter at the origin, not that at the target or the
        // distant point.
        EXPECT_FLOAT_EQ(point.z, m_map.GetHeight(0.0f, 0.0f));
    }
}

TEST_F(CharacterManagerTest, TheMainInstanceRegistersItselfAndWithdrawsWhenDestroyed)
{
    CInstanceBase::SCreateData data = MakeData(1400, kPlayerRace, kPlayer);
    data.m_isMain = 1;
    CInstanceBase* main = m_manager->CreateInstance(data);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(m_manager->GetMainInstancePtr(), main);
    EXPECT_TRUE(main->IsMainInstance());
    EXPECT_TRUE(main->GetGraphicThingInstanceRef().IsMainActor());
    // Destroys the instance directly, not through the manager, so it is the instance that has to
    // withdraw itself as main.
    main->Destroy();
    EXPECT_EQ(m_manager->GetMainInstancePtr(), nullptr);
}

TEST_F(CharacterManagerTest, APushedPlayerStopsAtABlockingCharacterButNotAtMonsters)
{
    const struct
    {
        uint8_t blockerType;
        bool stopped;
    } cases[] = {{kStone, true}, {kEnemy, false}, {CInstanceBase::INSTANCE_TYPE_NPC, false}, {kPlayer, false}};
    uint32_t vid = 1500;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.blockerType));
        // The player starts at the origin and is pushed to x 300, while the blocker stands at 150,
        // in the middle of that path.
        CInstanceBase* self = CreateMain(vid, kPickRace);
        Create(vid + 1, kPickRace, c.blockerType, 150.0f, 0.0f);
        Frame(); // spheres in place
        CActorInstance& actor = self->GetGraphicThingInstanceRef();
        actor.KnockBackTo(300.0f, 0.0f);
        // Without this check a push that never started would leave the movement at zero and pass
        // as a successful stop.
        ASSERT_TRUE(actor.IsPushed());
        m_manager->AdjustCollisionWithOtherObjects(&actor);
        // Holds the movement still to be made, so zero on both axes means the push was cancelled.
        const D3DXVECTOR3& left = actor.GetPhysicsObject().GetLastPosition();
        EXPECT_EQ(left.x == 0.0f && left.y == 0.0f, c.stopped) << left.x << " " << left.y;
        m_manager->DeleteAllInstances();
        vid += 2;
    }
}

TEST_F(CharacterManagerTest, OnlyPushedPlayersAreStopped)
{
    CreateMain(1600, kPickRace);
    CInstanceBase* mob = Create(1601, kPickRace, kEnemy, 0.0f, 0.0f);
    // A stone stops a pushed player in the test above. Using one here shows that it is the pushed
    // character's type that makes the difference.
    Create(1602, kPickRace, kStone, 150.0f, 0.0f);
    Frame();
    CActorInstance& actor = mob->GetGraphicThingInstanceRef();
    actor.KnockBackTo(300.0f, 0.0f);
    m_manager->AdjustCollisionWithOtherObjects(&actor);
    EXPECT_NE(actor.GetPhysicsObject().GetLastPosition().x, 0.0f);
    // A null actor has to be accepted without effect.
    m_manager->AdjustCollisionWithOtherObjects(nullptr);
}

TEST_F(CharacterManagerTest, ThePositionQueryAnswersRegisteredVIDsOnly)
{
    Create(1700, kMobRace, kEnemy, 250.0f, 750.0f);
    CPythonCharacterManager& characters = *m_manager;
    float x = 0.0f, y = 0.0f, z = -1.0f;
    // Called through a reference to the concrete manager. The y that comes back is the positive
    // pixel coordinate given at creation, not the negated world y.
    ASSERT_TRUE(characters.GetInstancePixelPosition(1700, &x, &y, &z));
    EXPECT_EQ(x, 250.0f);
    EXPECT_EQ(y, 750.0f);
    EXPECT_FLOAT_EQ(z, m_map.GetHeight(250.0f, 750.0f));
    EXPECT_FALSE(characters.GetInstancePixelPosition(1701, &x, &y, &z));
}

// RegisterInstance() makes an entry without building a character from a record. The update,
// deform, render and shadow passes walk over such entries too and must cope with one that has no
// race set up.
TEST_F(CharacterManagerTest, AnInstanceRegisteredButNotBuiltSurvivesTheFramePasses)
{
    ASSERT_NE(m_manager->RegisterInstance(1800), nullptr);
    CreateMain(1801);
    Frame();
    m_manager->Deform();
    m_manager->Render();
    m_manager->RenderShadowAllInstances();
    m_manager->DeleteInstanceByFade(1800);
    // Sixty frames give the fade time to end, so the release of an unbuilt instance is exercised
    // as well.
    for (int frame = 0; frame < 60; ++frame)
        Frame();
    EXPECT_FALSE(m_manager->IsDeadVID(1800));
}
