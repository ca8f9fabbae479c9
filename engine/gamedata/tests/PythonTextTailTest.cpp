/*
 * Checks how text tails, the labels over characters, items and shops, are registered, changed,
 * shown and removed. A test creates an actor or character, registers a tail under its id, and then
 * reads the tail's text lines, colour, rectangle and flags directly. Registering does not show a
 * character or item tail: the Show calls put it on a showing list, and ShowAllTextTail relies on
 * distances that UpdateAllTextTail computed before. Tails come from a pool, so several tests watch
 * its size or look for state left by an earlier user. Settings, guild names and packs live outside
 * the tails and are changed around the calls to see when they take effect.
 */
#include "TextTailFixture.h"

#include "gamedata/GuildMarkManager.h"
#include "gamedata/PythonGuild.h"
#include "graphics/tests/ImageFixtures.h"
#include "pack/LumoPack.h"

#include <cmath>

namespace
{
constexpr D3DCOLORVALUE kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class TextTailTest : public CTextTailFixture
{
};

TEST_F(TextTailTest, CharacterTailsNeedACharacterAndKeepTheFirstRegistration)
{
    // No character has id 77 yet, so there is no owner to attach to and the call leaves no tail
    // behind.
    m_tails->RegisterCharacterTextTail(0, 77, kWhite, 10.0f);
    EXPECT_EQ(m_tails->GetCharacterTextTail(77), nullptr);

    CInstanceBase* player = Character(MakePlayer(1));
    m_tails->RegisterCharacterTextTail(0, 1, D3DCOLORVALUE{1.0f, 0.0f, 1.0f, 0.5f}, 10.0f);
    player->SetNameString("renamed", 7);
    // The second registration differs in guild, colour and height and follows a rename. The checks
    // below still find the old name, no guild line and a height of 10 above the model, so a repeat
    // is ignored instead of updating the tail.
    m_tails->RegisterCharacterTextTail(5, 1, kWhite, 40.0f);

    const auto& tail = m_tails->Character(1);
    EXPECT_EQ(tail.pTextInstance->GetText(), "name1");
    EXPECT_EQ(tail.pGuildNameTextInstance, nullptr);
    EXPECT_EQ(tail.pMarkInstance, nullptr);
    EXPECT_FLOAT_EQ(tail.fHeight, player->GetGraphicThingInstanceRef().GetHeight() + 10.0f);
    EXPECT_EQ(tail.pOwner, player->GetGraphicThingInstancePtr());
    EXPECT_FLOAT_EQ(tail.Color.a, 0.5f);
    // The line takes the colour without its alpha.
    EXPECT_EQ(tail.pTextInstance->GetColor(), 0xFFFF00FFu);
    EXPECT_EQ(tail.pTextInstance->GetVerticalAlign(), int(CGraphicTextInstance::VERTICAL_ALIGN_BOTTOM));
    // A new tail waits at -100, -100 until something places it.
    EXPECT_EQ(std::make_pair(tail.x, tail.y), std::make_pair(-100.0f, -100.0f));
    // The refused registrations must not take a tail from the pool either.
    EXPECT_EQ(m_tails->GetPoolSize(), 1u);
}

TEST_F(TextTailTest, NameOutlinesFollowThePlayerFlagAndTheMonsterSetting)
{
    m_system->SetShowNameOutlineMobNpcFlag(0);
    Character(MakePlayer(1));
    Character(MakeMob(2));
    m_tails->RegisterCharacterTextTail(0, 1, kWhite, 0.0f);
    m_tails->RegisterCharacterTextTail(0, 2, kWhite, 0.0f);
    EXPECT_TRUE(m_tails->Character(1).pTextInstance->IsOutline());
    EXPECT_FALSE(m_tails->Character(2).pTextInstance->IsOutline());

    // The level line is attached while the setting is still off, so the update below has to reach
    // a line that already exists, besides the name.
    m_tails->AttachLevel(2, "Lv 3", kWhite);
    m_system->SetShowNameOutlineMobNpcFlag(1);
    m_tails->UpdateNameOutlineForAll();
    EXPECT_TRUE(m_tails->Character(2).pTextInstance->IsOutline());
    EXPECT_TRUE(m_tails->Character(2).pLevelTextInstance->IsOutline());
}

TEST_F(TextTailTest, AGuildAddsAMarkAndAGuildNameLine)
{
    // Neither the marks nor the guild names are handed to the tails, so both objects must be set
    // up before the registrations that look them up.
    CGuildMarkManager marks;
    ASSERT_TRUE(marks.AddMarkIDByGuildID(9, 2561));
    CPythonGuild guilds;
    guilds.RegisterGuildName(9, "Wolves");
    Character(MakePlayer(1));
    Character(MakePlayer(2));
    // Guild 9 has a mark and a name, guild 12 has neither. Both ids are nonzero, which is enough
    // to create the mark and the guild line.
    m_tails->RegisterCharacterTextTail(9, 1, kWhite, 0.0f);
    m_tails->RegisterCharacterTextTail(12, 2, kWhite, 0.0f);

    // A guild the guild state does not know is named "Noname".
    const std::pair<uint32_t, const char*> names[] = {{1, "Wolves"}, {2, "Noname"}};
    for (const auto& [vid, name] : names)
    {
        const auto& tail = m_tails->Character(vid);
        ASSERT_NE(tail.pMarkInstance, nullptr);
        ASSERT_NE(tail.pGuildNameTextInstance, nullptr);
        EXPECT_EQ(tail.pGuildNameTextInstance->GetText(), name);
        EXPECT_EQ(tail.pGuildNameTextInstance->GetColor(), 0xFFEFD3FFu);
        EXPECT_TRUE(tail.pGuildNameTextInstance->IsOutline());
    }
    // A guild without a mark keeps an empty mark that takes no room.
    EXPECT_EQ(m_tails->Character(2).pMarkInstance->GetWidth(), 0);
}

TEST_F(TextTailTest, AnInformationBubbleReplacesAChatBubbleInPlace)
{
    CInstanceBase* player = Character(MakePlayer(1));
    m_tails->RegisterInfoTail(99, "nobody");
    EXPECT_FALSE(m_tails->IsChatTextTail(99));

    m_tails->RegisterChatTail(1, "hello");
    // The reference is kept across the second registration, so comparing addresses later shows
    // that the same tail was reused and not replaced by a new one.
    const auto& bubble = m_tails->Bubble(1);
    const float height = bubble.fHeight;
    EXPECT_FLOAT_EQ(height, player->GetGraphicThingInstanceRef().GetHeight() + 10.0f);
    EXPECT_EQ(bubble.bNameFlag, 1);
    EXPECT_EQ(bubble.LivingTime, m_timer.GetCurrentMillisecond() + 5000);

    // The clock has to move on before the notice arrives. Otherwise the old and new expiry times
    // would be equal, and the last LivingTime check could not show that the notice restarts the
    // 5000 milliseconds.
    for (int i = 0; i < 10; ++i)
        m_timer.Advance();
    m_tails->RegisterInfoTail(1, "a notice");
    EXPECT_EQ(&m_tails->Bubble(1), &bubble);
    EXPECT_EQ(bubble.pTextInstance->GetText(), "a notice");
    EXPECT_EQ(bubble.bNameFlag, 0);
    // The line colour follows from this value: 0.785 * 255 is about 200.2, cut to 200 or 0xC8,
    // which appears as green and blue in 0xFFFFC8C8.
    EXPECT_FLOAT_EQ(bubble.Color.g, 0.785f);
    EXPECT_EQ(bubble.pTextInstance->GetColor(), 0xFFFFC8C8u);
    EXPECT_EQ(bubble.LivingTime, m_timer.GetCurrentMillisecond() + 5000);
    EXPECT_FLOAT_EQ(bubble.fHeight, height);
}

TEST_F(TextTailTest, DeletingACharacterAlsoDeletesItsBubble)
{
    Character(MakePlayer(1));
    m_tails->RegisterChatTail(1, "hello");
    // Only a bubble exists for this character, no name tail, and the deletion must still remove
    // it.
    m_tails->DeleteCharacterTextTail(1);
    EXPECT_FALSE(m_tails->IsChatTextTail(1));

    m_tails->RegisterCharacterTextTail(0, 1, kWhite, 0.0f);
    m_tails->ShowCharacterTextTail(1);
    m_tails->DeleteCharacterTextTail(1);
    EXPECT_EQ(m_tails->GetCharacterTextTail(1), nullptr);
    // The showing list holds pointers to tails, so an entry left behind after the deletion would
    // refer to a tail that is no longer registered.
    EXPECT_TRUE(m_tails->GetCharacterShowingList().empty());
}

TEST_F(TextTailTest, TitlesAndLevelsChangeOnlyWhileThePKTitleSwitchIsOn)
{
    Character(MakePlayer(1));
    Character(MakeMob(2));
    m_tails->RegisterCharacterTextTail(0, 1, kWhite, 0.0f);
    m_tails->RegisterCharacterTextTail(0, 2, kWhite, 0.0f);
    // The alpha of 0.2 is dropped, as it is for names: the line comes out as opaque red,
    // 0xFFFF0000.
    m_tails->AttachTitle(1, "Hero", D3DCOLORVALUE{1.0f, 0.0f, 0.0f, 0.2f});
    m_tails->AttachLevel(1, "Lv 9", kWhite);
    ASSERT_NE(m_tails->Character(1).pTitleTextInstance, nullptr);
    EXPECT_EQ(m_tails->Character(1).pTitleTextInstance->GetColor(), 0xFFFF0000u);
    EXPECT_EQ(m_tails->Character(1).pTitleTextInstance->GetHorizontalAlign(),
              int(CGraphicTextInstance::HORIZONTAL_ALIGN_RIGHT));

    // The title and level are attached first, while the switch is on. Turning it off then blocks
    // both directions: the detach calls leave the existing lines, and a new title is not added.
    m_tails->EnablePKTitle(0);
    m_tails->DetachTitle(1);
    m_tails->DetachLevel(1);
    m_tails->AttachTitle(2, "Brute", kWhite);
    EXPECT_NE(m_tails->Character(1).pTitleTextInstance, nullptr);
    EXPECT_NE(m_tails->Character(1).pLevelTextInstance, nullptr);
    EXPECT_EQ(m_tails->Character(2).pTitleTextInstance, nullptr);

    // Rank titles do not depend on the switch.
    m_tails->AttachRankTitle(1, "Champion");
    ASSERT_NE(m_tails->Character(1).pRankTitleTextInstance, nullptr);
    m_tails->DetachRankTitle(1);
    EXPECT_EQ(m_tails->Character(1).pRankTitleTextInstance, nullptr);
}

TEST_F(TextTailTest, TheLevelTextSettingHidesOnlyPlayerLevels)
{
    Character(MakePlayer(1));
    Character(MakeMob(2));
    m_tails->RegisterCharacterTextTail(0, 1, kWhite, 0.0f);
    m_tails->RegisterCharacterTextTail(0, 2, kWhite, 0.0f);
    m_tails->AttachLevel(1, "Lv 9", kWhite);
    ASSERT_NE(m_tails->Character(1).pLevelTextInstance, nullptr);

    m_system->SetLevelTextIsShow(0);
    // With the setting off, attaching a level to a player also removes the line it already had,
    // rather than leaving the old "Lv 9" on screen. The monster attached next still gets its line.
    m_tails->AttachLevel(1, "Lv 10", kWhite);
    m_tails->AttachLevel(2, "Lv 3", kWhite);
    EXPECT_EQ(m_tails->Character(1).pLevelTextInstance, nullptr);
    ASSERT_NE(m_tails->Character(2).pLevelTextInstance, nullptr);
    EXPECT_EQ(m_tails->Character(2).pLevelTextInstance->GetText(), "Lv 3");
}

TEST_F(TextTailTest, TeamImagesComeFromThePacksAndTeamZeroRemovesThem)
{
    Character(MakePlayer(1));
    m_tails->RegisterCharacterTextTail(0, 1, kWhite, 0.0f);
    // No pack holds the image yet. The tail keeps a null image pointer instead of an empty image.
    m_tails->SetTeamIndex(1, 3);
    EXPECT_EQ(m_tails->Character(1).pTeamImageInstance, nullptr);

    std::filesystem::create_directories("pack");
    {
        // The inner scope destroys the writer before the pack is registered for reading.
        CLumoPack writer;
        ASSERT_TRUE(writer.Create(nullptr, "pack/teams", "", false));
        // DXT1 stores pixels in blocks of 4 by 4, so a single block is the whole image, and its
        // width of 4 is checked below.
        const std::vector<uint8_t> image = fixtures::MakeDDS("DXT1", 4, 4, 1, fixtures::SolidBlock("DXT1", 0xF800));
        ASSERT_TRUE(writer.Put("d:/quor vuva/ui/game/fatal_fury/team_3.dds", image.data(), uint32_t(image.size()), 0));
    }
    // The pack is registered under the folder that begins the entry's path, and the entry's file
    // name carries the team index 3.
    ASSERT_TRUE(m_packs->RegisterPack("pack/teams", "d:/quor vuva/ui/game/fatal_fury/"));
    // The same index is set again on purpose: the failed attempt before must not keep the image
    // from loading now.
    m_tails->SetTeamIndex(1, 3);
    ASSERT_NE(m_tails->Character(1).pTeamImageInstance, nullptr);
    EXPECT_EQ(m_tails->Character(1).pTeamImageInstance->GetWidth(), 4);

    m_tails->SetTeamIndex(1, 0);
    EXPECT_EQ(m_tails->Character(1).pTeamImageInstance, nullptr);
}

TEST_F(TextTailTest, TheOwnerLineGrowsTheItemRectangleOnce)
{
    CActorInstance* model = MakeActor();
    m_tails->RegisterItemTextTail(5, "Sword", model);
    const auto& tail = m_tails->Item(5);
    const int nameWidth = Width(tail.pTextInstance);
    const float bottom = tail.yEnd;
    // Integer division cuts toward zero on both sides, so odd widths stay symmetric: a width of 31
    // gives -15 - 2 = -17 and 15 + 2 = 17.
    EXPECT_EQ(tail.xStart, float(-nameWidth / 2 - 2));
    EXPECT_EQ(tail.xEnd, float(nameWidth / 2 + 2));
    EXPECT_EQ(tail.yStart, -2.0f);
    EXPECT_FLOAT_EQ(tail.fHeight, -10.0f);

    m_tails->SetItemTextTailOwner(5, "Kim");
    ASSERT_NE(tail.pOwnerTextInstance, nullptr);
    EXPECT_EQ(tail.pOwnerTextInstance->GetText(), "Kim's");
    EXPECT_EQ(tail.pOwnerTextInstance->GetColor(), 0xFFFFFF00u);
    const float grown = bottom + float(Height(tail.pOwnerTextInstance) + 4);
    EXPECT_EQ(tail.yEnd, grown);

    // The server may send the ownership again: the rectangle does not grow a second time.
    m_tails->SetItemTextTailOwner(5, "Kim");
    EXPECT_EQ(tail.yEnd, grown);

    // An empty owner name removes the line and takes back exactly the height it added, so the
    // bottom edge returns to the value saved at the start.
    m_tails->SetItemTextTailOwner(5, "");
    EXPECT_EQ(tail.pOwnerTextInstance, nullptr);
    EXPECT_EQ(tail.yEnd, bottom);
    EXPECT_EQ(tail.xStart, float(-nameWidth / 2 - 2));
}

TEST_F(TextTailTest, ShowAllShowsTailsNearerThan3500)
{
    CInstanceBase* main = Character(MakePlayer(1), 0.0f, 0.0f);
    SetMainPlayer(main);
    // The limit is exclusive: exactly 3500 is left out, while 3499 is shown. The far item lies at
    // -3500, so the distance must not depend on direction.
    Character(MakeMob(2), 3500.0f, 0.0f);
    Character(MakeMob(3), 0.0f, 3499.0f);
    CActorInstance* near = MakeActor();
    near->SetPosition(100.0f, 0.0f, 0.0f);
    CActorInstance* far = MakeActor();
    far->SetPosition(0.0f, -3500.0f, 0.0f);
    for (uint32_t vid : {1u, 2u, 3u})
        m_tails->RegisterCharacterTextTail(0, vid, kWhite, 0.0f);
    m_tails->RegisterItemTextTail(10, "near", near);
    m_tails->RegisterItemTextTail(11, "far", far);

    // ShowAllTextTail compares stored distances, so they must be computed first from the main
    // player's position.
    m_tails->UpdateAllTextTail();
    EXPECT_FLOAT_EQ(m_tails->Character(2).fDistanceFromPlayer, 3500.0f);
    EXPECT_FLOAT_EQ(m_tails->Item(11).fDistanceFromPlayer, 3500.0f);
    m_tails->ShowAllTextTail();
    // The second call must not list a tail twice; the exact list and size below would show a
    // duplicate.
    m_tails->ShowAllTextTail();

    std::vector<uint32_t> shown;
    for (const auto* tail : m_tails->GetCharacterShowingList())
        shown.push_back(tail->dwVirtualID);
    EXPECT_EQ(shown, (std::vector<uint32_t>{1, 3}));
    ASSERT_EQ(m_tails->GetItemShowingList().size(), 1u);
    EXPECT_EQ(m_tails->GetItemShowingList().front()->dwVirtualID, 10u);

    m_tails->HideAllTextTail();
    EXPECT_TRUE(m_tails->GetCharacterShowingList().empty());
    EXPECT_TRUE(m_tails->GetItemShowingList().empty());
}

TEST_F(TextTailTest, HiddenDeadAndNamelessCharactersAreNotShown)
{
    CInstanceBase* hidden = Character(MakePlayer(1));
    CInstanceBase* dead = Character(MakeMob(2));
    CInstanceBase::SCreateData data = MakeData(3, kMobRace, CInstanceBase::INSTANCE_TYPE_NPC);
    // The race from MakeData is overwritten, and a matching race is made before the character is
    // built from the data.
    data.m_dwRace = 20387;
    MakeRace(20387);
    Character(Make(data));
    for (uint32_t vid : {1u, 2u, 3u})
        m_tails->RegisterCharacterTextTail(0, vid, kWhite, 0.0f);
    // The character is hidden and the other one killed only after registration, so it is the Show
    // call that has to check their state.
    hidden->GetGraphicThingInstanceRef().Hide();
    dead->Die();
    for (uint32_t vid : {1u, 2u, 3u})
        m_tails->ShowCharacterTextTail(vid);
    EXPECT_TRUE(m_tails->GetCharacterShowingList().empty());
}

TEST_F(TextTailTest, APooledTailStartsClean)
{
    CActorInstance* model = MakeActor();
    m_tails->RegisterShopTextTail(4, "Shop", model);
    EXPECT_EQ(m_tails->Shop(4).isBoxMargin, 1);
    EXPECT_EQ(m_tails->Shop(4).isShown, 1);
    EXPECT_FLOAT_EQ(m_tails->Shop(4).fHeight, 180.0f);
    m_tails->RegisterShopTextTail(4, "Other", model);
    EXPECT_EQ(m_tails->Shop(4).pTextInstance->GetText(), "Shop");
    m_tails->SetShopTextTailVisible(4, 0);
    EXPECT_EQ(m_tails->Shop(4).isShown, 0);
    // Deleting hands the tail back to the pool with isBoxMargin still at 1 from its use as a shop
    // name.
    m_tails->DeleteShopTextTail(4);

    m_tails->RegisterItemTextTail(8, "Item", model);
    // A pool size of 1 shows that the item received the shop's old tail, so a flag that was not
    // reset would turn up below.
    EXPECT_EQ(m_tails->GetPoolSize(), 1u);
    EXPECT_EQ(m_tails->Item(8).isBoxMargin, 0);
    EXPECT_EQ(m_tails->Item(8).isShown, 0);
}

TEST_F(TextTailTest, InfoCountsTailsListsAndThePool)
{
    Character(MakePlayer(1));
    CActorInstance* model = MakeActor();
    m_tails->RegisterCharacterTextTail(0, 1, kWhite, 0.0f);
    m_tails->RegisterChatTail(1, "hi");
    m_tails->RegisterItemTextTail(7, "Item", model);
    m_tails->ShowItemTextTail(7);
    std::string text = "> ";
    m_tails->GetInfo(&text);
    // The text is appended, which is why the leading "> " survives. Pool 3 is the sum of one
    // character tail, one bubble and one item tail; the character is registered but not shown,
    // hence List 0.
    EXPECT_EQ(text, "> TextTail: ChatTail 1, ChrTail (Map 1, List 0), ItemTail (Map 1, List 1), Pool 3");

    // Clear empties the pool as well as the maps and lists, unlike the deletion of a single tail.
    m_tails->Clear();
    text.clear();
    m_tails->GetInfo(&text);
    EXPECT_EQ(text, "TextTail: ChatTail 0, ChrTail (Map 0, List 0), ItemTail (Map 0, List 0), Pool 0");
}

TEST_F(TextTailTest, InitializeWithoutAFontKeepsTheFontItHad)
{
    // A font name that makes no font: the tails keep (and hold on to) the font they had.
    m_resources->RegisterResourceNewFunctionPointer(
        "fnt", [](const char* name) { return std::make_unique<CGraphicImage>(name); });
    // The factory above now makes an image for a font resource, so Initialize gets an object that
    // is not a font.
    SetDefaultFontName("not a font");
    const std::string log = CActorFixture::Captured([&] { m_tails->Initialize(); });
    EXPECT_NE(log.find("CPythonTextTail::Initialize - CANNOT_FIND_DEFAULT_FONT"), std::string::npos);
    CActorInstance* model = MakeActor();
    m_tails->RegisterItemTextTail(1, "Still drawn", model);
    // A width above 0 means the text could still be measured, so the earlier font is still in use
    // after the failed call.
    EXPECT_GT(Width(m_tails->Item(1).pTextInstance), 0);
}
} // namespace
