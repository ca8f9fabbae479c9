// The character manager's name-tail broadcasts: fight pairs recolour both tails, the empire
// name mode and guild changes reach every player's tail.
#include "TextTailFixture.h"

namespace
{
class CharacterManagerTextTailTest : public CTextTailFixture
{
protected:
    void SetUp() override
    {
        CTextTailFixture::SetUp();
        for (uint32_t index = 0; index < CInstanceBase::kNameColorCount; ++index)
            CInstanceBase::RegisterNameColor(index, index, 0, 0);
        // Switching the mode off copies the plain player colour into the empire slots.
        CInstanceBase::SetEmpireNameMode(false);
    }

    // Registered with the manager and known to the tails while it builds itself.
    CInstanceBase* Spawn(uint32_t vid, uint32_t empire, uint32_t guild = 0)
    {
        CInstanceBase::SCreateData data = MakeData(vid, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER);
        data.m_dwEmpireID = empire;
        data.m_dwGuildID = guild;
        CInstanceBase* instance = m_manager->RegisterInstance(vid);
        m_characters->instances[vid] = instance;
        EXPECT_TRUE(instance->Create(data));
        return instance;
    }

    float TailRed(uint32_t vid) const { return m_tails->GetCharacterTextTail(vid)->Color.r; }

    static float Red(uint32_t index) { return CInstanceBase::GetIndexedNameColor(index).r; }
};
} // namespace

TEST_F(CharacterManagerTextTailTest, AFightPairRecoloursBothTailsAndItsEndRestoresThem)
{
    CInstanceBase* self = Spawn(1, 1);
    SetMain(self);
    Spawn(2, 1);
    m_manager->RefreshAllPCTextTail();
    ASSERT_NE(m_tails->GetCharacterTextTail(2), nullptr);
    const float before = TailRed(2);

    m_manager->InsertPVPKey(1, 2);
    EXPECT_FLOAT_EQ(TailRed(2), Red(23));
    m_manager->RemovePVPKey(1, 2);
    EXPECT_FLOAT_EQ(TailRed(2), before);
    m_manager->InsertPVPKey(1, 99); // the other side is unknown: only the known tail is refreshed
    CInstanceBase::ClearPVPKeySystem();
}

TEST_F(CharacterManagerTextTailTest, EmpireNameModeReachesEveryPlayersTail)
{
    // The own character of the first empire: colour 9 normally, 17 in the empire name mode.
    SetMain(Spawn(1, 1));
    m_manager->RefreshAllPCTextTail();
    EXPECT_FLOAT_EQ(TailRed(1), 9.0f / 255.0f);
    CInstanceBase::SetEmpireNameMode(true);
    EXPECT_FLOAT_EQ(TailRed(1), 9.0f / 255.0f); // the tail shows the change only when refreshed
    m_manager->RefreshAllPCTextTail();
    EXPECT_FLOAT_EQ(TailRed(1), 17.0f / 255.0f);
    CInstanceBase::SetEmpireNameMode(false);
    m_manager->RefreshAllPCTextTail();
    EXPECT_FLOAT_EQ(TailRed(1), 9.0f / 255.0f);
}

TEST_F(CharacterManagerTextTailTest, GuildRefreshesReachOnlyTheirGuildsAndMarksRebuildTails)
{
    SetMain(Spawn(1, 1, 7));
    Spawn(2, 1, 8);
    Spawn(3, 1, 9);
    m_manager->RefreshAllPCTextTail();
    CInstanceBase::InsertPVPKey(1, 3); // without a refresh the tail keeps its colour
    const float unrefreshed = TailRed(3);
    m_manager->RefreshGuildTextTails(7, 8);
    EXPECT_FLOAT_EQ(TailRed(3), unrefreshed);
    m_manager->RefreshGuildTextTails(9, 0);
    EXPECT_FLOAT_EQ(TailRed(3), Red(23));
    CInstanceBase::ClearPVPKeySystem();

    m_manager->RefreshAllGuildMark();
    for (uint32_t vid : {1u, 2u, 3u})
    {
        ASSERT_NE(m_tails->GetCharacterTextTail(vid), nullptr) << vid;
        EXPECT_NE(m_tails->GetCharacterTextTail(vid)->pGuildNameTextInstance, nullptr) << vid;
    }
}

TEST_F(CharacterManagerTextTailTest, PartyChangesRecolourTheMembersTails)
{
    SetMain(Spawn(1, 1));
    Spawn(2, 1);
    Spawn(3, 1);
    m_manager->RefreshAllPCTextTail();
    const float outside = TailRed(2);
    // The party colour comes from the players' membership; the main character's party
    // bookkeeping decides when the tails are rebuilt.
    m_player.party = {2, 3};
    m_pythonPlayer.AppendPartyMember(20, "Bo");
    m_pythonPlayer.AppendPartyMember(30, "Cy");
    m_pythonPlayer.LinkPartyMember(20, 2);
    EXPECT_FLOAT_EQ(TailRed(2), Red(24));
    EXPECT_FLOAT_EQ(TailRed(3), outside) << "only the linked member is rebuilt";
    m_pythonPlayer.LinkPartyMember(30, 3);

    m_player.party = {3};
    m_pythonPlayer.RemovePartyMember(20);
    EXPECT_FLOAT_EQ(TailRed(2), outside);
    EXPECT_FLOAT_EQ(TailRed(3), Red(24));

    m_player.party.clear();
    m_pythonPlayer.ExitParty();
    EXPECT_FLOAT_EQ(TailRed(3), outside);
}
