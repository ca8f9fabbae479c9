/*
 * Tests how CPythonItem places items on the ground, lets them fall, labels, finds and deletes them
 * and plays their sounds. CreateItem looks a vnum up in the item table that SetUp fills and sets
 * up a model, a name tail and an effect under a VID; Update then moves a falling item by the game
 * clock and picks the item whose name lies under the cursor. Results are read back through the
 * ground item, the name tails, the effect count and the plays the fake sound library recorded.
 * SetUp creates the sound manager and item table before the ground items, and TearDown releases
 * them afterwards.
 */
#include "TextTailFixture.h"

#include "gamedata/PythonItem.h"
#include "platform/tests/SoundFixtures.h"
#include "sound/SoundManager.h"
#include "sound/tests/FakeSoundLibrary.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemTable.h"
#include "tables/PythonSkill.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr uint32_t kMoney = 1;
constexpr uint32_t kSword = 100;
constexpr uint32_t kArrow = 8000;
constexpr uint32_t kPotion = 27001;
constexpr uint32_t kSkillBook = 50300;

// Ground items over real drop models, the map of the character fixture (height x/10 + y/100),
// the effect manager, the name tails and a sound manager whose library records what it plays.
class PythonItemTest : public CTextTailFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to be up first, because the files below are written through its
        // helpers.
        CTextTailFixture::SetUp();
        WriteModel("drop.gr2", 1.0f);
        WriteText("d:/quor vuva/effect/etc/dropitem/dropitem.mse",
                  "Group Light\n{\nDuration 5.0\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\n"
                  "MaxRange 100\nAttenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n");
        const std::vector<uint8_t> wave = sound_fixtures::MakeWave(1, 8000, 80);
        for (const char* name : {"drop_default.wav", "drop_weapon.wav", "use_weapon.wav", "use_potion.wav"})
            WriteFile(name, wave);
        ASSERT_TRUE(m_sound.Create());
        // The table must exist before the AddItem calls below, which register their items in it.
        m_itemTable = std::make_unique<CItemManager>();
        m_ground = std::make_unique<CPythonItem>();
        m_ground->Create();
        AddItem(kMoney, "Yang", ITEM_TYPE_ELK, 0);
        AddItem(kSword, "Sword", ITEM_TYPE_WEAPON, WEAPON_SWORD);
        AddItem(kArrow, "Arrow", ITEM_TYPE_WEAPON, WEAPON_ARROW);
        AddItem(kPotion, "Red Potion", ITEM_TYPE_USE, USE_POTION);
        AddItem(kSkillBook, "Book", ITEM_TYPE_SKILLBOOK, 0);
    }

    void TearDown() override
    {
        // The objects go in the reverse of their creation: ground items first, then the table they
        // were looked up in, then the sound manager.
        m_ground.reset();
        m_itemTable.reset();
        // Drop sound names are set without an object, so they outlive m_ground. Overwriting each
        // kind below DROPSOUND_NUM keeps a name set by one test from reaching the next.
        for (uint32_t kind = 0; kind < CPythonItem::DROPSOUND_NUM; ++kind)
            CPythonItem::SetDropSoundFileName(kind, "");
        m_sound.Destroy();
        CTextTailFixture::TearDown();
    }

    // Registers one item under its vnum. The whole table row starts at zero, so fields a test does
    // not name have a known value, and all items share the model that SetUp wrote.
    void AddItem(uint32_t vnum, const char* name, uint8_t type, uint8_t subType)
    {
        SItemTable table{};
        table.vnum = vnum;
        table.type = type;
        table.subType = subType;
        // One byte less than the field is copied; as the row was zeroed, a name that is too long
        // is cut but still ends in a zero.
        std::strncpy(table.localeName, name, sizeof(table.localeName) - 1);
        CItemData* item = m_itemTable->MakeItemData(vnum);
        item->SetItemTableData(table);
        item->SetDefaultItemData("icon.tga", "drop.gr2");
    }

    // Text of the item's name tail. A missing tail gives a marker text instead, so a comparison
    // fails readably and no null pointer is followed.
    std::string Label(uint32_t vid) const
    {
        const CPythonTextTail::STextTail* tail = m_tails->GetItemTextTail(vid);
        return tail ? tail->pTextInstance->GetText() : "(no tail)";
    }

    // Frames of the game clock, each updating the ground items.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The clock moves before the update, so each update sees a new time. The cursor at
            // (-1, -1) stays away from the name tails.
            m_timer.Advance();
            m_ground->Update(-1, -1);
        }
    }

    // Declared before m_sound, so the library is constructed earlier and destroyed later than the
    // manager.
    FakeSoundLibrary m_library;
    CSoundManager m_sound;
    std::unique_ptr<CItemManager> m_itemTable;
    std::unique_ptr<CPythonItem> m_ground;
};

TEST_F(PythonItemTest, AnUnknownItemLeavesNothingOnTheGround)
{
    // SetUp registers no item with this vnum, so the lookup fails and neither a ground item nor a
    // tail may appear under VID 1.
    m_ground->CreateItem(1, 424242, 10.0f, 20.0f, 0.0f);
    EXPECT_EQ(m_ground->GetGroundItem(1), nullptr);
    EXPECT_EQ(m_tails->GetItemTextTail(1), nullptr);
    // A VID that is not on the ground answers with vnum 0 instead of failing.
    EXPECT_EQ(m_ground->GetGroundItemVnum(1), 0u);
}

TEST_F(PythonItemTest, AnItemPlacedWithoutTheDropFlagRestsAtOnceAndMakesNoSound)
{
    // The false switches the fall off; calls that leave the argument out, as in the next test,
    // drop the item.
    m_ground->CreateItem(7, kSword, 300.0f, 400.0f, 55.0f, false);
    const auto* item = m_ground->GetGroundItem(7);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->bAnimEnded);
    EXPECT_NE(item->dwEffectInstanceIndex, 0u);
    TPixelPosition position;
    ASSERT_TRUE(m_ground->GetGroundItemPosition(7, &position));
    // The position comes back as it was passed in, with y not negated. The height is also the
    // given 55, not the map's 300/10 + 400/100 = 34.
    EXPECT_EQ(std::make_tuple(position.x, position.y, position.z), std::make_tuple(300.0f, 400.0f, 55.0f));
    EXPECT_TRUE(item->ThingInstance.IsShow());

    // The sword's drop sound is given a real file, so the zero count below shows that nothing was
    // started, not that no file was set.
    CPythonItem::SetDropSoundFileName(CPythonItem::DROPSOUND_WEAPON, "drop_weapon.wav");
    Frames(30);
    EXPECT_EQ(m_library.TotalPlays(true), 0);
    EXPECT_EQ(position.x, m_ground->GetGroundItem(7)->ThingInstance.GetPosition().x);
}

// Follows one fall from the air to rest: the end point is fixed at creation, the sound starts on
// the update that ends the fall, and the final turn leaves the model lying flat.
TEST_F(PythonItemTest, ADroppedItemTumblesOntoTheGroundAndSoundsOnce)
{
    CPythonItem::SetDropSoundFileName(CPythonItem::DROPSOUND_WEAPON, "drop_weapon.wav");
    m_ground->CreateItem(7, kSword, 300.0f, 400.0f, 0.0f);
    const auto* item = m_ground->GetGroundItem(7);
    ASSERT_NE(item, nullptr);
    // The item lands on the map, 10 above its height at (300, 400).
    const D3DXVECTOR3 base(300.0f, -400.0f, 30.0f + 4.0f + 10.0f);
    EXPECT_EQ(item->v3EndPosition, base);
    EXPECT_FALSE(item->bAnimEnded);
    // The fall lasts 300 milliseconds of the game clock, counted from creation.
    EXPECT_EQ(item->dwEndTime - item->dwStartTime, 300u);

    // Three frames are still well within those 300 milliseconds, so the item has to be more than
    // 50 units above its end point.
    Frames(3);
    EXPECT_FALSE(item->bAnimEnded);
    EXPECT_GT(item->ThingInstance.GetPosition().z, base.z + 50.0f) << "still in the air";

    // Each pass updates first and advances the clock afterwards. The item must still be moving at
    // exactly dwEndTime, and the loop leaves with the clock past the end but no update made for
    // that time yet.
    while (m_timer.GetCurrentMillisecond() <= item->dwEndTime)
    {
        m_ground->Update(-1, -1);
        ASSERT_FALSE(item->bAnimEnded) << m_timer.GetCurrentMillisecond();
        m_timer.Advance();
    }
    EXPECT_EQ(m_library.TotalPlays(true), 0);
    // This is the first update later than dwEndTime: it ends the fall and starts the sound in one
    // go.
    m_ground->Update(-1, -1);
    EXPECT_TRUE(item->bAnimEnded);
    ASSERT_EQ(m_library.TotalPlays(true), 1);
    const FakeSoundLibrary::Sample* sound = m_library.LastPlayed();
    // A drop sound is played at a place in the world, unlike the use sounds, which are counted
    // under TotalPlays(false).
    EXPECT_TRUE(sound->positional);
    // Further updates of an item at rest must not start the sound again.
    Frames(20);
    EXPECT_EQ(m_library.TotalPlays(true), 1);

    // At rest the model's centre, turned with the final orientation, lies on the base position.
    D3DXMATRIX rotation;
    D3DXMatrixRotationQuaternion(&rotation, &item->qEnd);
    D3DXVECTOR3 centre;
    D3DXVec3TransformCoord(&centre, &item->v3Center, &rotation);
    // The model's origin need not be its centre, so the turned centre is added back before
    // comparing. With a turned centre of (0, 0, 5), for example, the model's position would have
    // to be 5 below the base.
    const D3DXVECTOR3 rest = item->ThingInstance.GetPosition() + centre;
    EXPECT_NEAR(rest.x, base.x, 1e-3f);
    EXPECT_NEAR(rest.y, base.y, 1e-3f);
    EXPECT_NEAR(rest.z, base.z, 1e-3f);

    // The model's thinnest axis ends (nearly) upright.
    D3DXVECTOR3 minimum, maximum;
    item->ThingInstance.GetBoundBox(&minimum, &maximum);
    const D3DXVECTOR3 extent = maximum - minimum;
    // Picks the axis with the smallest extent, starting from x. With extents (4, 2, 2) the first
    // test holds, as 2 < 4 and 2 <= 2, and y is taken; with three equal extents x stays.
    D3DXVECTOR3 axis(1.0f, 0.0f, 0.0f);
    if (extent.y < extent.x && extent.y <= extent.z)
        axis = D3DXVECTOR3(0.0f, 1.0f, 0.0f);
    else if (extent.z < extent.x && extent.z < extent.y)
        axis = D3DXVECTOR3(0.0f, 0.0f, 1.0f);
    D3DXVECTOR3 turned;
    D3DXVec3TransformNormal(&turned, &axis, &rotation);
    // The axis has length 1, so 0.95 allows a tilt of about 18 degrees from the vertical. The
    // absolute value accepts the model lying on either side.
    EXPECT_GT(std::fabs(turned.z), 0.95f);
}

TEST_F(PythonItemTest, LabelsCarryCountsAndSkillNames)
{
    // The skill table is not handed to m_ground, yet its names turn up in the labels, so it has to
    // stay alive until the last item is created.
    CPythonSkill skills;
    const std::string desc = "5\tSURA\tDark Strike\t\t\t\t\t\t\t\tTOGGLE\tSWORD\t\t\t\t\t\tA\t\t-\n";
    WriteFile("SkillDesc.txt", std::vector<uint8_t>(desc.begin(), desc.end()));
    ASSERT_TRUE(skills.RegisterSkillDesc("SkillDesc.txt"));

    TGroundItemValues book;
    // Socket 0 of a skill book holds the skill's number. The 5 matches the line registered above,
    // while 6 has no entry and leaves the plain item name.
    book.alSockets[0] = 5;
    TGroundItemValues unknownSkill;
    unknownSkill.alSockets[0] = 6;
    const struct
    {
        uint32_t vnum;
        int count;
        TGroundItemValues values;
        const char* label;
    } cases[] = {
        {kMoney, 5000, {}, "5k Yang"},
        {kMoney, 1, {}, "1 Yang"},
        {kArrow, 200, {}, "Arrow (200x)"},
        {kSword, 1, {}, "Sword"},
        {kSkillBook, 1, book, "Dark Strike Book"},
        {kSkillBook, 1, unknownSkill, "Book"},
    };
    // Each case gets a VID of its own, because a VID already on the ground keeps its first item
    // and its label.
    uint32_t vid = 1;
    for (const auto& test : cases)
    {
        m_ground->CreateItem(vid, test.vnum, 0.0f, 0.0f, 0.0f, false, test.count, test.values);
        EXPECT_EQ(Label(vid), test.label) << test.vnum << " x " << test.count;
        ++vid;
    }
}

// Groups of three digits are parted by dots, and each group of zeros at the end becomes a k:
// 1500000 is 1.500k and 2000000 is 2kk. Zeros further in stay, so 1000500 is written out.
// INT64_MIN is included because its magnitude does not fit into an int64_t.
TEST_F(PythonItemTest, CompactNumbers)
{
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {5000, "5k"},
        {1234567, "1.234.567"},
        {1500000, "1.500k"},
        {2000000, "2kk"},
        {1000500, "1.000.500"},
        {1000, "1k"},
        {-25000, "-25k"},
        {1001, "1.001"},
        {INT64_MIN, "-9.223.372.036.854.775.808"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(NumberToCompactString(number), text) << number;
}

// GetCloseItem does two things: it rebuilds the list of items within the given range, and it
// reports the closest one only if that lies below a distance of 1000.
TEST_F(PythonItemTest, CloseItemsAreListedWithinRangeAndTheClosestBelowAThousand)
{
    uint32_t vid = 0;
    TPixelPosition origin;
    EXPECT_FALSE(m_ground->GetCloseItem(origin, &vid, 5000.0f));

    m_ground->CreateItem(1, kSword, 1500.0f, 0.0f, 0.0f, false);
    // At 1500 the sword is inside the range of 2000 and gets listed, but it is too far to be
    // reported as the closest, so the call returns false.
    EXPECT_FALSE(m_ground->GetCloseItem(origin, &vid, 2000.0f));
    EXPECT_EQ(m_ground->GetCloseItemList(), std::vector<uint32_t>{1});

    m_ground->CreateItem(2, kSword, 0.0f, 250.0f, 0.0f, false);
    m_ground->CreateItem(3, kMoney, 0.0f, -200.0f, 0.0f, false);
    // The sword is 250 away and the money 200, so VID 3 wins. The list is not sorted by distance:
    // VID 2 comes first although it is farther.
    ASSERT_TRUE(m_ground->GetCloseItem(origin, &vid, 300.0f));
    EXPECT_EQ(vid, 3u);
    EXPECT_EQ(m_ground->GetCloseItemList(), (std::vector<uint32_t>{2, 3}));
    // Both items are beyond 150. The list is empty afterwards, so nothing is left over from the
    // call before.
    EXPECT_FALSE(m_ground->GetCloseItem(origin, &vid, 150.0f));
    EXPECT_TRUE(m_ground->GetCloseItemList().empty());

    uint32_t money = 0;
    TPixelPosition nearSword;
    nearSword.y = 250.0f;
    // The sword with VID 2 lies right at this point but is no money. The money is 250 + 200 = 450
    // away, inside 500 and outside the 400 tried below.
    ASSERT_TRUE(m_ground->GetCloseMoney(nearSword, &money, 500.0f));
    EXPECT_EQ(money, 3u);
    EXPECT_FALSE(m_ground->GetCloseMoney(nearSword, &money, 400.0f));
}

// The kind comes from type and subtype alone, and use and drop are decided separately: the first
// ITEM_TYPE_USE row has no use sound but the default drop sound. Arrows get the default although
// they are weapons.
TEST_F(PythonItemTest, SoundKindsFollowTheItemKind)
{
    const struct
    {
        uint8_t type;
        uint8_t subType;
        int use;
        int drop;
    } cases[] = {
        {ITEM_TYPE_WEAPON, WEAPON_BOW, CPythonItem::USESOUND_BOW, CPythonItem::DROPSOUND_BOW},
        {ITEM_TYPE_WEAPON, WEAPON_ARROW, CPythonItem::USESOUND_DEFAULT, CPythonItem::DROPSOUND_DEFAULT},
        {ITEM_TYPE_WEAPON, 9, CPythonItem::USESOUND_DEFAULT, CPythonItem::DROPSOUND_DEFAULT},
        {ITEM_TYPE_WEAPON, WEAPON_SWORD, CPythonItem::USESOUND_WEAPON, CPythonItem::DROPSOUND_WEAPON},
        {ITEM_TYPE_ARMOR, 0, CPythonItem::USESOUND_ARMOR, CPythonItem::DROPSOUND_ARMOR},
        {ITEM_TYPE_ARMOR, 5, CPythonItem::USESOUND_ACCESSORY, CPythonItem::DROPSOUND_ACCESSORY},
        {ITEM_TYPE_ARMOR, 6, CPythonItem::USESOUND_ACCESSORY, CPythonItem::DROPSOUND_ACCESSORY},
        {ITEM_TYPE_ARMOR, 2, CPythonItem::USESOUND_DEFAULT, CPythonItem::DROPSOUND_DEFAULT},
        {ITEM_TYPE_USE, 0, CPythonItem::USESOUND_NONE, CPythonItem::DROPSOUND_DEFAULT},
        {ITEM_TYPE_USE, 1, CPythonItem::USESOUND_PORTAL, CPythonItem::DROPSOUND_DEFAULT},
        {ITEM_TYPE_USE, 7, CPythonItem::USESOUND_POTION, CPythonItem::DROPSOUND_DEFAULT},
        {ITEM_TYPE_USE, 3, CPythonItem::USESOUND_DEFAULT, CPythonItem::DROPSOUND_DEFAULT},
        {ITEM_TYPE_ELK, 0, CPythonItem::USESOUND_DEFAULT, CPythonItem::DROPSOUND_DEFAULT},
    };
    for (const auto& test : cases)
    {
        // The item is filled directly and never registered, since both functions read only the
        // data they are handed.
        CItemData item;
        SItemTable table{};
        table.type = test.type;
        table.subType = test.subType;
        item.SetItemTableData(table);
        // The casts make the message show numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(CPythonItem::GetUseSoundType(item), test.use) << int(test.type) << "/" << int(test.subType);
        EXPECT_EQ(CPythonItem::GetDropSoundType(item), test.drop) << int(test.type) << "/" << int(test.subType);
    }
}

TEST_F(PythonItemTest, SoundsPlayTheFileOfTheirKind)
{
    m_ground->SetUseSoundFileName(CPythonItem::USESOUND_WEAPON, "use_weapon.wav");
    m_ground->SetUseSoundFileName(CPythonItem::USESOUND_POTION, "use_potion.wav");
    m_ground->SetUseSoundFileName(8, "use_weapon.wav");
    CPythonItem::SetDropSoundFileName(CPythonItem::DROPSOUND_DEFAULT, "drop_default.wav");
    CPythonItem::SetDropSoundFileName(5, "drop_weapon.wav");
    EXPECT_EQ(CPythonItem::GetDropSoundFileName(CPythonItem::DROPSOUND_DEFAULT), "drop_default.wav");

    // A potion stays silent here even though a file is set for its kind; that file is played
    // through PlayUsePotionSound below.
    m_ground->PlayUseSound(kPotion);
    m_ground->PlayUseSound(424242);
    EXPECT_EQ(m_library.TotalPlays(false), 0) << "a potion and an unknown item play nothing";
    m_ground->PlayUseSound(kSword);
    EXPECT_EQ(m_library.TotalPlays(false), 1);
    // An arrow falls under DROPSOUND_DEFAULT, so the default file is played. With the sword and
    // the potion that makes three plays, none of them positional.
    m_ground->PlayDropSound(kArrow);
    m_ground->PlayUsePotionSound();
    EXPECT_EQ(m_library.TotalPlays(false), 3);
    EXPECT_FALSE(m_library.LastPlayed()->positional);
}

TEST_F(PythonItemTest, OwnershipReachesTheNameTail)
{
    m_ground->CreateItem(4, kSword, 0.0f, 0.0f, 0.0f, false);
    // Starting from a text other than the expected one shows that an item without an owner really
    // writes an empty name and still returns true.
    std::string owner = "x";
    ASSERT_TRUE(m_ground->GetOwnership(4, &owner));
    EXPECT_EQ(owner, "");
    m_ground->SetOwnership(4, "Kim");
    // No item has VID 99, so the call changes nothing, and the query at the end returns false.
    m_ground->SetOwnership(99, "Nobody");
    ASSERT_TRUE(m_ground->GetOwnership(4, &owner));
    EXPECT_EQ(owner, "Kim");
    EXPECT_EQ(m_tails->GetItemTextTail(4)->pOwnerTextInstance->GetText(), "Kim's");
    EXPECT_FALSE(m_ground->GetOwnership(99, &owner));
}

TEST_F(PythonItemTest, DeletingItemsTakesTheirTailsAndEffectsAlong)
{
    m_ground->CreateItem(1, kSword, 0.0f, 0.0f, 0.0f, false);
    m_ground->CreateItem(2, kArrow, 0.0f, 0.0f, 0.0f);
    // VID 2 is taken, so this call adds no item, no effect and no pool entry; the counts below
    // stay at two.
    m_ground->CreateItem(2, kSword, 50.0f, 0.0f, 0.0f);
    EXPECT_EQ(m_ground->GetGroundItemVnum(2), kArrow) << "a VID already on the ground keeps its item";
    EXPECT_EQ(m_effects->GetInstanceCount(), 2u);
    std::string info;
    m_ground->GetInfo(&info);
    EXPECT_EQ(info, "Item: Inst 2, Pool 2");

    m_ground->DeleteItem(1);
    // Deleting a VID that is already gone does nothing; the effect count drops by one, not two.
    m_ground->DeleteItem(1);
    EXPECT_EQ(m_tails->GetItemTextTail(1), nullptr);
    EXPECT_NE(m_tails->GetItemTextTail(2), nullptr);
    EXPECT_EQ(m_effects->GetInstanceCount(), 1u);

    // The new item takes the pool entry that deleting VID 1 gave back, which is why the pool still
    // counts 2 after everything is deleted.
    m_ground->CreateItem(3, kSword, 0.0f, 0.0f, 0.0f, false);
    m_ground->DeleteAllItems();
    EXPECT_EQ(m_tails->GetItemTextTail(2), nullptr);
    EXPECT_EQ(m_tails->GetItemTextTail(3), nullptr);
    EXPECT_EQ(m_effects->GetInstanceCount(), 0u);
    info.clear();
    m_ground->GetInfo(&info);
    EXPECT_EQ(info, "Item: Inst 0, Pool 2");
    // Deleting items only returns them to the pool; Destroy is what empties the pool itself.
    m_ground->Destroy();
    info.clear();
    m_ground->GetInfo(&info);
    EXPECT_EQ(info, "Item: Inst 0, Pool 0");
}

TEST_F(PythonItemTest, TheNameUnderTheCursorPicksTheItem)
{
    uint32_t vid = 0;
    // With nothing on the ground an update must cope with the empty set and pick nothing.
    m_ground->Update(10, 10);
    EXPECT_FALSE(m_ground->GetPickedItemID(&vid));

    m_ground->CreateItem(1, kSword, 0.0f, 0.0f, 0.0f, false);
    m_ground->CreateItem(2, kSword, 0.0f, 0.0f, 0.0f, false);
    // Both items lie on the same spot, so the tails are put apart by hand. Only the name's place
    // on the screen can then decide which item is picked.
    m_tails->Item(1).x = m_tails->Item(1).y = 200.0f;
    m_tails->Item(2).x = m_tails->Item(2).y = 40.0f;
    m_ground->Update(40, 40);
    ASSERT_TRUE(m_ground->GetPickedItemID(&vid));
    EXPECT_EQ(vid, 2u);
}
} // namespace
