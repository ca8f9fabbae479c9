// The character instance keeps its own name tail: created with the character, refreshed with
// its colour, titles and level, re-attached on guild and invisibility changes, deleted with it.
#include "TextTailFixture.h"

#include "actor/AffectFlagContainer.h"

namespace
{
// Checks that a character instance and its name tail in m_tails stay in step from creation to
// destruction. Spawn() puts the instance in the fixture's registry before Create(), and Create()
// itself attaches the tail, so the tests never attach the first one by hand. Each test then
// changes one thing, such as the guild, alignment, invisibility or level option, and looks the
// tail up by VID to see what was added, removed or rebuilt.
class InstanceTextTailTest : public CTextTailFixture
{
protected:
    // A character that the registry knows while it builds itself, as the character manager does.
    CInstanceBase* Spawn(CInstanceBase::SCreateData data)
    {
        CInstanceBase* instance = CInstanceBase::New();
        m_instances.push_back(instance);
        m_characters->instances[data.m_dwVID] = instance;
        // A non-fatal check, because Google Test's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(instance->Create(data));
        return instance;
    }

    CInstanceBase* SpawnPlayer(uint32_t vid, uint32_t level = 0)
    {
        CInstanceBase::SCreateData data = MakeData(vid, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER);
        data.m_dwLevel = level;
        data.m_dwEmpireID = 1;
        return Spawn(data);
    }
};

TEST_F(InstanceTextTailTest, ACharacterComesWithItsNameTailAndLevel)
{
    CInstanceBase* player = SpawnPlayer(1, 25);
    ASSERT_TRUE(player->IsTextTailAttached());
    const auto* tail = m_tails->GetCharacterTextTail(1);
    // Fatal, since the following lines dereference the tail.
    ASSERT_NE(tail, nullptr);
    EXPECT_EQ(tail->pTextInstance->GetText(), "name1");
    ASSERT_NE(tail->pLevelTextInstance, nullptr);
    EXPECT_EQ(tail->pLevelTextInstance->GetText(), "Lv 25");
    // The colour is packed as alpha, red, green, blue: opaque, with red 0x98, green 0xFF and blue
    // 0x33.
    EXPECT_EQ(tail->pLevelTextInstance->GetColor(), 0xFF98FF33u);
    const D3DCOLORVALUE name = player->GetNameColor();
    EXPECT_EQ(tail->Color.r, name.r);
    EXPECT_EQ(tail->Color.g, name.g);
    // The tail sits 10 units above the height of the model.
    EXPECT_FLOAT_EQ(tail->fHeight, player->GetGraphicThingInstanceRef().GetHeight() + 10.0f);

    // NPCs carry no level text.
    CInstanceBase::SCreateData npc = MakeData(2, kMobRace, CInstanceBase::INSTANCE_TYPE_NPC);
    // A nonzero level makes the check meaningful: the missing text must come from the instance
    // type, not from a level of 0.
    npc.m_dwLevel = 40;
    Spawn(npc);
    ASSERT_NE(m_tails->GetCharacterTextTail(2), nullptr);
    EXPECT_EQ(m_tails->GetCharacterTextTail(2)->pLevelTextInstance, nullptr);
}

TEST_F(InstanceTextTailTest, AttachingTwiceIsLoggedAndDestroyingDeletesTheTail)
{
    CInstanceBase* player = SpawnPlayer(1);
    // Create() has already attached a tail, so this call is the second attachment and should only
    // produce the log line.
    const std::string log = CActorFixture::Captured([&] { player->AttachTextTail(); });
    EXPECT_NE(log.find("CInstanceBase::AttachTextTail - VID [1] ALREADY EXIST"), std::string::npos);

    player->Destroy();
    // Both sides are checked: the instance's own flag and the lookup in the tail manager.
    EXPECT_FALSE(player->IsTextTailAttached());
    EXPECT_EQ(m_tails->GetCharacterTextTail(1), nullptr);
}

TEST_F(InstanceTextTailTest, AlignmentTitlesAndRankTitlesFollowTheRefresh)
{
    // Name and colour are registered before the spawn because the tail is built with its title
    // inside Create().
    CInstanceBase::RegisterTitleName(3, "Noble");
    CInstanceBase::RegisterTitleColor(3, 255, 0, 0);
    CInstanceBase::SCreateData data = MakeData(1, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER);
    data.m_byRankTitle = 3;
    data.m_llAlignment = 230000;
    CInstanceBase* player = Spawn(data);

    // This pointer is used again after SetAlignment(0), so the test relies on the refresh editing
    // the same tail rather than replacing it.
    const auto* tail = m_tails->GetCharacterTextTail(1);
    ASSERT_NE(tail->pTitleTextInstance, nullptr);
    EXPECT_EQ(tail->pTitleTextInstance->GetText(), "Noble");
    // The registered 255, 0, 0 with full alpha packs to 0xFFFF0000.
    EXPECT_EQ(tail->pTitleTextInstance->GetColor(), 0xFFFF0000u);
    ASSERT_NE(tail->pRankTitleTextInstance, nullptr);
    EXPECT_EQ(tail->pRankTitleTextInstance->GetText(), CInstanceBase::GetRankTitleText(3));

    // A neutral alignment removes the title.
    player->SetAlignment(0);
    // Pins the neutral alignment to grade 19 first, so a shift in the grade table fails here and
    // not as a puzzling title error below.
    ASSERT_EQ(player->GetAlignmentGrade(), 19);
    EXPECT_EQ(tail->pTitleTextInstance, nullptr);
}

TEST_F(InstanceTextTailTest, AGuildChangeRebuildsTheTailWithTheGuildLine)
{
    CInstanceBase* player = SpawnPlayer(1);
    // The starting state has no guild line, so the one found later must come from ChangeGuild().
    EXPECT_EQ(m_tails->GetCharacterTextTail(1)->pGuildNameTextInstance, nullptr);
    player->ChangeGuild(12);
    // Looked up again because the guild change rebuilds the tail, and a pointer taken earlier
    // could be stale.
    const auto* tail = m_tails->GetCharacterTextTail(1);
    ASSERT_NE(tail, nullptr);
    EXPECT_NE(tail->pGuildNameTextInstance, nullptr);
    EXPECT_NE(tail->pMarkInstance, nullptr);
}

TEST_F(InstanceTextTailTest, InvisibilityTakesTheTailAwayUntilItEnds)
{
    CInstanceBase* player = SpawnPlayer(1);
    CAffectFlagContainer flags;
    flags.Set(CInstanceBase::AFFECT_INVISIBILITY, true);
    player->SetAffectFlagContainer(flags);
    EXPECT_EQ(m_tails->GetCharacterTextTail(1), nullptr);
    EXPECT_FALSE(player->IsTextTailAttached());

    // An empty container clears the invisibility flag, and the tail must return without the test
    // calling AttachTextTail().
    player->SetAffectFlagContainer(CAffectFlagContainer());
    EXPECT_NE(m_tails->GetCharacterTextTail(1), nullptr);
    EXPECT_TRUE(player->IsTextTailAttached());
}

TEST_F(InstanceTextTailTest, AHiddenCharactersChatBubbleGoesWithIt)
{
    CInstanceBase* player = SpawnPlayer(1);
    CAffectFlagContainer flags;
    flags.Set(CInstanceBase::AFFECT_INVISIBILITY, true);
    player->SetAffectFlagContainer(flags);
    // The bubble is registered while the name tail is already gone, so Destroy() has to remove it
    // even though no name tail is attached.
    m_tails->RegisterChatTail(1, "still talking");
    // Without this check the final expectation would also pass if the bubble had never existed.
    ASSERT_TRUE(m_tails->IsChatTextTail(1));

    player->Destroy();
    EXPECT_FALSE(m_tails->IsChatTextTail(1)) << "the bubble must not outlive the body it points at";
}

TEST_F(InstanceTextTailTest, ThePlayerLevelOptionWritesOrRemovesTheLevel)
{
    CInstanceBase* player = SpawnPlayer(1, 7);
    m_system->SetLevelTextIsShow(0);
    // The refresh is called after each change of the option, and the tail is read only after that.
    player->RefreshLevelText();
    EXPECT_EQ(m_tails->GetCharacterTextTail(1)->pLevelTextInstance, nullptr);
    m_system->SetLevelTextIsShow(1);
    player->RefreshLevelText();
    ASSERT_NE(m_tails->GetCharacterTextTail(1)->pLevelTextInstance, nullptr);
    // The level comes back as 7 without being set again, so the instance kept it while the text
    // was hidden.
    EXPECT_EQ(m_tails->GetCharacterTextTail(1)->pLevelTextInstance->GetText(), "Lv 7");
}
} // namespace
