// The minimap over a map and live characters: which characters are marked and where, party
// positions, named marks on the rim and picking.
#include "gamedata/PythonMiniMap.h"
#include "platform/window/MessageBox.h"

#include "actor/AffectFlagContainer.h"
#include "actor/PythonCharacterManager.h"
#include "actor/RaceData.h"
#include "actor/RaceMotionData.h"
#include "actor/WeaponTrace.h"
#include "actor/tests/InstanceFixture.h"
#include "config/PythonSystem.h"
#include "graphics/BaseCollisionInstance.h"
#include "graphics/Screen.h"
#include "interface/AbstractGameMap.h"
#include "model/AttributeInstance.h"
#include "model/EffectData.h"
#include "model/EffectInstance.h"
#include "model/GrannyModelInstance.h"
#include "model/GraphicThingInstance.h"
#include "model/LightData.h"
#include "world/PythonBackground.h"
#include "world/tests/MapPackFixture.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

namespace
{
using MiniMap = CPythonMiniMap;

// The middle of the one-cell map, which is 25600 units wide in both directions.
constexpr float kCentre = 12800.0f;

// Puts a real one-cell map, a character manager and a minimap together. The tests place characters
// or marks, call Update so that the minimap rebuilds its mark lists around a centre, and then read
// those lists, pick in them or draw them.
class MiniMapCharactersTest : public CInstanceFixture
{
protected:
    // The order matters: the pack has to be written and registered before the background warps
    // onto the map in it, and the characters and the minimap are created once that map is there.
    void SetUp() override
    {
        CInstanceFixture::SetUp();
        // The background's start-up reports the missing property pack in a message box.
        platform::SetMessageBoxHandler([](const std::string&, const std::string&, platform::NativeWindow*) {});
        CPackSecrets::ResetToDefaults();
        auto files = mappack::MapFiles("map_n_snowm_01", 1, 1);
        files["t\\g.tga"] = fixtures::MakeTGA(2, 2, fixtures::Solid(4, 0xFFFFFFFFu), true);
        // The mark image: 4 x 4 white pixels, tinted per mark.
        files["D:/quor vuva/ui/minimap/whitemark_circle.tga"] =
            fixtures::MakeTGA(4, 4, fixtures::Solid(16, 0xFFFFFFFFu), true);
        {
            // The inner block destroys the writer before RegisterPack opens the same pack, so the
            // file is no longer held by it.
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, "mappack", "", false));
            for (const auto& [entry, bytes] : files)
                ASSERT_TRUE(writer.Put(entry.c_str(), bytes.data(), uint32_t(bytes.size()), 0)) << entry;
        }
        ASSERT_TRUE(m_packs->RegisterPack("mappack", ""));
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the background starts and has to find the map that holds (300, 300).
        std::ofstream("AtlasInfo.txt") << "map_n_snowm_01 0 0 1 1\n";
        m_background = std::make_unique<CPythonBackground>();
        // Gives the background default settings, so the test does not depend on those of the
        // machine.
        m_background->SetSettingsSource([] { return CPythonBackground::SSystemSettings{}; });
        m_background->Initialize();
        m_background->Warp(300, 300);
        // A failure here ends SetUp, and the test body is then skipped instead of running without
        // a map.
        ASSERT_TRUE(m_background->HasMap());
        m_characters = std::make_unique<CPythonCharacterManager>();
        m_minimap = std::make_unique<CPythonMiniMap>();
    }

    void TearDown() override
    {
        // The minimap goes first, then the characters, then the background: the reverse of SetUp,
        // so nothing outlives what was there when it was created.
        m_minimap.reset();
        m_characters.reset();
        m_background.reset();
        CTilingSwitch::Use(true);
        CBaseCollisionInstance::DestroySystem();
        CTerrain::DestroySystem();
        CTerrainImpl::SetTextureSet(nullptr);
        CInstanceFixture::TearDown();
        platform::SetMessageBoxHandler(nullptr);
        // The pools the races, models and effects filled.
        CRaceData::DestroySystem();
        // This data belongs to no fixture object, so it is freed by hand once the characters and
        // the base fixture are gone; otherwise it would stay for the next test.
        DeleteAllCollisionData();
        CRaceMotionData::DestroySystem();
        CEffectInstance::DestroySystem();
        CEffectData::DestroySystem();
        CLightData::DestroySystem();
        CWeaponTrace::DestroySystem();
        CAttributeInstance::DestroySystem();
        CGraphicThingInstance::DestroySystem();
        CGrannyModelInstance::DestroySystem();
        CTextFileLoader::DestroySystem();
    }

    // Creates a character through the manager and moves it to pixel position x, y. The returned
    // pointer is only borrowed and ends with m_characters. On failure it is null and the test is
    // marked as failed, but the caller goes on running.
    CInstanceBase* Place(uint32_t vid, uint32_t race, uint8_t type, float x, float y, bool main = false)
    {
        CInstanceBase::SCreateData data = MakeData(vid, race, type);
        data.m_isMain = main;
        // All characters share one empire, so the tests compare them by kind and place alone.
        data.m_dwEmpireID = 1;
        CInstanceBase* instance = m_characters->CreateInstance(data);
        EXPECT_NE(instance, nullptr);
        if (instance)
            instance->SetPixelPosition(TPixelPosition{x, y, 0.0f});
        return instance;
    }

    // Places the player's own character at the map's centre under VID 1; the other characters use
    // VIDs from 5 up. Creating it with the main flag is followed by SetMainInstance, which makes
    // the manager treat it as the main instance. Without one the minimap marks no characters.
    CInstanceBase* PlaceMain()
    {
        CInstanceBase* main = Place(1, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER, kCentre, kCentre, true);
        EXPECT_TRUE(m_characters->SetMainInstance(1));
        return main;
    }

    std::unique_ptr<CPythonBackground> m_background;
    std::unique_ptr<CPythonCharacterManager> m_characters;
    std::unique_ptr<CPythonMiniMap> m_minimap;
};
} // namespace

TEST_F(MiniMapCharactersTest, WithoutAMainCharacterNothingIsMarked)
{
    // The monster stands right at the centre, so its distance cannot be why it is missing from the
    // list.
    Place(5, kMobRace, CInstanceBase::INSTANCE_TYPE_ENEMY, kCentre, kCentre);
    m_minimap->Update(kCentre, kCentre);
    EXPECT_TRUE(m_minimap->GetMonsterMarks().empty());
}

TEST_F(MiniMapCharactersTest, CharactersInsideTheCircleAreMarkedByKind)
{
    ASSERT_NE(PlaceMain(), nullptr);
    // At scale 2 the radius is 64 pixels (6400 units) and 100 units are one pixel: a monster
    // 100 units right of the centre is one pixel right of it; one 6400 units away is not marked.
    Place(5, kMobRace, CInstanceBase::INSTANCE_TYPE_ENEMY, kCentre + 100.0f, kCentre);
    Place(6, kMobRace, CInstanceBase::INSTANCE_TYPE_ENEMY, kCentre + 6400.0f, kCentre);
    // 1000 units towards smaller y are 10 pixels up, so the mark is expected at 64 - 10 = 54.
    Place(7, kMobRace, CInstanceBase::INSTANCE_TYPE_NPC, kCentre, kCentre - 1000.0f);
    // At 50 units from the centre this player is well inside the circle; only the invisibility set
    // below keeps it out of the list.
    CInstanceBase* hidden = Place(8, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER, kCentre, kCentre + 50.0f);
    CAffectFlagContainer invisible;
    invisible.Set(CInstanceBase::AFFECT_INVISIBILITY, true);
    hidden->SetAffectFlagContainer(invisible);
    // The one player that has to be marked: 200 units to the left are 2 pixels, which gives 62.
    Place(9, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER, kCentre - 200.0f, kCentre);

    // The lists are built in Update, so characters and their flags have to be in place before this
    // call.
    m_minimap->Update(kCentre, kCentre);
    ASSERT_EQ(m_minimap->GetMonsterMarks().size(), 1u);
    // Marks are kept in minimap pixels, with the centre of the circle at (64, 64).
    EXPECT_EQ(m_minimap->GetMonsterMarks()[0].m_fX, 64.0f + 1.0f);
    EXPECT_EQ(m_minimap->GetMonsterMarks()[0].m_fY, 64.0f);
    ASSERT_EQ(m_minimap->GetNPCMarks().size(), 1u);
    EXPECT_EQ(m_minimap->GetNPCMarks()[0].m_fY, 64.0f - 10.0f);
    ASSERT_EQ(m_minimap->GetPlayerMarks().size(), 1u) << "the main character and invisible players are not marked";
    EXPECT_EQ(m_minimap->GetPlayerMarks()[0].m_fX, 64.0f - 2.0f);
    EXPECT_TRUE(m_minimap->GetPartyMarks().empty());
}

// A moved party mark glides to its new place within a second of real time. The checks in between
// therefore only set bounds, and the end is checked after a real wait.
TEST_F(MiniMapCharactersTest, PartyPositionsMoveOverASecond)
{
    ASSERT_NE(PlaceMain(), nullptr);
    m_minimap->AddPartyPositionMark(3, kCentre + 1000.0f, kCentre);
    m_minimap->Update(kCentre, kCentre);
    ASSERT_EQ(m_minimap->GetPartyMarks().size(), 1u);
    // 1000 units are 10 pixels at scale 2, so a new mark stands at its given place at once,
    // without gliding there.
    EXPECT_EQ(m_minimap->GetPartyMarks()[0].m_fX, 64.0f + 10.0f);
    EXPECT_EQ(m_minimap->GetPartyMarks()[0].m_eNameColor, 24u);

    m_minimap->MovePartyPositionMark(3, kCentre + 2000.0f, kCentre);
    m_minimap->Update(kCentre, kCentre);
    const float halfway = m_minimap->GetPartyPositionMarks().at(3).fCurrentX;
    // The mark may still be at its start, since hardly any time has passed between the move and
    // the update. It must not have arrived yet, as that takes the full second.
    EXPECT_GE(halfway, kCentre + 1000.0f);
    EXPECT_LT(halfway, kCentre + 2000.0f);
    // A second move starts where the mark is now.
    m_minimap->MovePartyPositionMark(3, kCentre + 3000.0f, kCentre);
    EXPECT_EQ(m_minimap->GetPartyPositionMarks().at(3).fStartX, halfway);

    // Waits a little longer than the second the glide takes, so the mark has to be exactly at its
    // goal afterwards.
    std::this_thread::sleep_for(std::chrono::milliseconds(1050));
    m_minimap->Update(kCentre, kCentre);
    m_minimap->Update(kCentre, kCentre);
    EXPECT_EQ(m_minimap->GetPartyPositionMarks().at(3).fCurrentX, kCentre + 3000.0f);
}

TEST_F(MiniMapCharactersTest, FarNamedMarksStayOnTheRim)
{
    ASSERT_NE(PlaceMain(), nullptr);
    m_minimap->AddWayPoint(MiniMap::TYPE_TARGET, 1, kCentre + 10000.0f, kCentre, "far");
    m_minimap->AddWayPoint(MiniMap::TYPE_TARGET, 2, kCentre + 1000.0f, kCentre, "near");
    m_minimap->Update(kCentre, kCentre);
    // The marks keep the order in which they were added: the far one is at 0, the near one at 1.
    const auto& marks = m_minimap->GetWayPoints();
    // 10000 units are 100 pixels at scale 2: the mark goes to 55 pixels, 2 right and down.
    EXPECT_FLOAT_EQ(marks[0].m_fMiniMapX, 55.0f + 64.0f + 2.0f);
    EXPECT_FLOAT_EQ(marks[0].m_fMiniMapY, 64.0f + 2.0f);
    // A mark inside the circle keeps its true place, without the shift of 2 pixels: 1000 units are
    // 10 pixels, which gives 74.
    EXPECT_FLOAT_EQ(marks[1].m_fMiniMapX, 10.0f + 64.0f);
    EXPECT_FLOAT_EQ(marks[1].m_fMiniMapY, 64.0f);
}

TEST_F(MiniMapCharactersTest, NamedMarksFollowTheirCharacter)
{
    ASSERT_NE(PlaceMain(), nullptr);
    Place(5, kMobRace, CInstanceBase::INSTANCE_TYPE_NPC, 1234.7f, 5678.2f);
    // The last argument is the VID of the character to follow; 9 is the number of the mark itself.
    m_minimap->AddNamedAtlasMark(9, "guide", 5);
    m_minimap->Update(kCentre, kCentre);
    // The fractions are cut off, not rounded: 1234.7 becomes 1234.
    EXPECT_EQ(m_minimap->GetWayPoints()[0].m_fX, 1234.0f);
    EXPECT_EQ(m_minimap->GetWayPoints()[0].m_fY, 5678.0f);
    // While the character is seen, the server's position updates are ignored.
    m_minimap->UpdateAtlasMarkPosition(9, 100, 100);
    EXPECT_EQ(m_minimap->GetWayPoints()[0].m_fX, 1234.0f);
}

TEST_F(MiniMapCharactersTest, PickingFindsTheMainCharacterFirst)
{
    CInstanceBase* main = PlaceMain();
    ASSERT_NE(main, nullptr);
    Place(5, kMobRace, CInstanceBase::INSTANCE_TYPE_ENEMY, kCentre + 3000.0f, kCentre);
    m_minimap->Update(kCentre, kCentre);
    std::string name;
    float x = 0.0f, y = 0.0f;
    uint32_t color = 0;
    // The point is given in minimap pixels, while x and y come back as map positions; the middle
    // of the circle therefore yields kCentre.
    ASSERT_TRUE(m_minimap->GetInfo(64.0f, 64.0f, name, &x, &y, &color));
    EXPECT_EQ(name, main->GetNameString());
    EXPECT_EQ(x, kCentre);

    // The monster is 30 pixels right of the centre at scale 2.
    ASSERT_TRUE(m_minimap->GetInfo(94.0f, 64.0f, name, &x, &y, &color));
    EXPECT_EQ(name, "name5");
    m_minimap->SetScale(1.0f);
    // At scale 1 a pixel covers 200 units, so the monster's 3000 units are 15 pixels and 64 + 15 =
    // 79 is exactly where it would be.
    EXPECT_FALSE(m_minimap->GetInfo(79.0f, 64.0f, name, &x, &y, &color)) << "below scale 2 monsters are not picked";
    EXPECT_FALSE(m_minimap->GetInfo(64.0f + 40.0f, 64.0f, name, &x, &y, &color)) << "outside the circle";
}

TEST_F(MiniMapCharactersTest, BelowScaleTwoOnlyNPCMarksAreDrawn)
{
    // Distinct colours let a single pixel tell which kind of mark was drawn there.
    CInstanceBase::RegisterNameColor(0, 255, 0, 0); // monsters red
    CInstanceBase::RegisterNameColor(1, 0, 0, 255); // NPCs blue
    ASSERT_NE(PlaceMain(), nullptr);
    // 2000 units right (monster) and left (NPC) of the centre: 20 pixels at scale 2, 10 at 1.
    Place(5, kMobRace, CInstanceBase::INSTANCE_TYPE_ENEMY, kCentre + 2000.0f, kCentre);
    Place(6, kMobRace, CInstanceBase::INSTANCE_TYPE_NPC, kCentre - 2000.0f, kCentre);
    // Unlike the tests that only read the lists, this one draws, so the minimap has to be created
    // and shown first.
    ASSERT_TRUE(m_minimap->Create());
    m_minimap->Show();

    // Draws one fresh picture. Update has to come before Render so that the marks are placed for
    // the current scale, and Capture comes last because At reads the captured picture.
    const auto draw = [this] {
        CScreen::Clear();
        m_minimap->Update(kCentre, kCentre);
        m_minimap->Render(0.0f, 0.0f);
        Capture();
    };
    // The mark image's top-left corner is (width - 4) / 2 + offset: the pixel at +1 is inside.
    draw();
    // The monster's pixel is (62 + 20 + 1, 62 + 1) = (83, 63), the NPC's (43, 63). The mask drops
    // the alpha byte, so only the colour is compared.
    EXPECT_EQ(At(62 + 20 + 1, 62 + 1) & 0x00FFFFFFu, 0xFF0000u) << "the monster at scale 2";
    EXPECT_EQ(At(62 - 20 + 1, 62 + 1) & 0x00FFFFFFu, 0x0000FFu) << "the NPC at scale 2";

    m_minimap->SetScale(1.0f);
    // After the change of scale the 2000 units shrink to 10 pixels, which moves the points to (73,
    // 63) and (53, 63).
    draw();
    EXPECT_EQ(At(62 + 10 + 1, 62 + 1) & 0x00FFFFFFu, 0x000000u) << "no monster below scale 2";
    EXPECT_EQ(At(62 - 10 + 1, 62 + 1) & 0x00FFFFFFu, 0x0000FFu) << "the NPC still";
    ASSERT_EQ(m_minimap->GetMonsterMarks().size(), 1u) << "the list is filled all the same";
}

// The minimap holds the hunting settings and the character manager turns them into the points of a
// circle, so each setter on one object is checked through the other. The circle needs both the
// status switched on and a main instance.
TEST_F(MiniMapCharactersTest, TheHuntingRangeCircleFollowsThePlayerUntilTheHuntStarts)
{
    std::vector<D3DXVECTOR3> points;
    uint32_t colour = 0;
    m_minimap->SetAutoHuntRange(10.0f); // 50 stored: a radius of 1000
    EXPECT_FALSE(m_characters->GetHuntingRangeCircle(points, colour)) << "the circle is off";
    m_minimap->SetAutoHuntRangeStatus(true);
    EXPECT_FALSE(m_characters->GetHuntingRangeCircle(points, colour)) << "no main instance";

    CInstanceBase* main = PlaceMain();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(m_characters->GetHuntingRangeCircle(points, colour));
    // 80 steps of 4.5 degrees need 81 points, so the last one closes the circle at the first.
    ASSERT_EQ(points.size(), 81u);
    EXPECT_EQ(colour, CScreen::MakeARGB(0.2f, 1.0f, 0.2f, 1.0f));
    // World y is the negated pixel y; the quarter turn lies 20 of the 80 steps on.
    EXPECT_NEAR(points[0].x, kCentre + 1000.0f, 0.5f);
    EXPECT_NEAR(points[0].y, -kCentre, 0.5f);
    EXPECT_NEAR(points[20].x, kCentre, 1.0f);
    // A quarter turn leads towards greater world y: -12800 + 1000 = -11800.
    EXPECT_NEAR(points[20].y, -kCentre + 1000.0f, 1.0f);
    // The height is taken under the point itself, not under the player, as the circle follows the
    // ground and floats 20 units above it. GetHeight is given the pixel y, which is not negated.
    const float ground = IAbstractGameMap::GetSingleton().GetHeight(kCentre + 1000.0f, kCentre);
    EXPECT_NEAR(points[0].z, ground + 20.0f, 0.5f);

    // Once hunting, the circle stays where the hunt began, in red.
    m_minimap->UpdateAutoHuntPosition();
    // The position is stored before the hunt is switched on, while the player still stands at the
    // centre; the circle stays there from now on.
    m_minimap->SetAutoHuntRunning(true);
    main->SetPixelPosition(TPixelPosition{kCentre + 3000.0f, kCentre, 0.0f});
    ASSERT_TRUE(m_characters->GetHuntingRangeCircle(points, colour));
    EXPECT_EQ(colour, CScreen::MakeARGB(1.0f, 0.2f, 0.2f, 1.0f));
    // The player has moved 3000 units on, yet the first point is still at 12800 + 1000 = 13800; a
    // circle that followed would begin at 16800.
    EXPECT_NEAR(points[0].x, kCentre + 1000.0f, 0.5f);

    // A small range still draws a circle of 250.
    m_minimap->SetAutoHuntRange(-30.0f);
    ASSERT_TRUE(m_characters->GetHuntingRangeCircle(points, colour));
    // The radius has a lower limit of 250, which a negative range runs into as well: 12800 + 250 =
    // 13050.
    EXPECT_NEAR(points[0].x, kCentre + 250.0f, 0.5f);
    // Switching the status off hides the circle even though the hunt is still marked as running.
    m_minimap->SetAutoHuntRangeStatus(false);
    EXPECT_FALSE(m_characters->GetHuntingRangeCircle(points, colour));
}
