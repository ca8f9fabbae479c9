// Status points of the main character that its body in the world shows.
#include "PlayerControlFixture.h"

#include "actor/InstanceBase.h"

#include <gtest/gtest.h>

namespace
{
class PlayerStatusTest : public CPlayerControlFixture
{
protected:
    // The main character, known to the tails while it builds itself, so that it has its tail.
    CInstanceBase* MainWithTail()
    {
        CInstanceBase* main = m_manager->RegisterInstance(kMainVID);
        m_characters->instances[kMainVID] = main;
        EXPECT_TRUE(main->Create(MakeData(kMainVID, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER)));
        EXPECT_TRUE(m_manager->SetMainInstance(kMainVID));
        m_control->SetMainCharacterIndex(kMainVID);
        return main;
    }
};

TEST_F(PlayerStatusTest, TheLevelReachesTheMainInstanceAndItsLevelText)
{
    CInstanceBase* main = MainWithTail();
    m_control->SetStatus(CPythonPlayer::POINT_LEVEL, 37);
    EXPECT_EQ(main->GetLevel(), 37u);
    EXPECT_EQ(m_control->GetStatus(CPythonPlayer::POINT_LEVEL), 37);
    const CPythonTextTail::STextTail* tail = m_tails->GetCharacterTextTail(kMainVID);
    ASSERT_NE(tail, nullptr);
    ASSERT_NE(tail->pLevelTextInstance, nullptr);
    EXPECT_EQ(tail->pLevelTextInstance->GetText(), "Lv 37");

    // Other points leave the body alone.
    m_control->SetStatus(CPythonPlayer::POINT_HP, 5);
    EXPECT_EQ(main->GetLevel(), 37u);
}

TEST_F(PlayerStatusTest, WithoutAMainInstanceTheLevelIsOnlyStored)
{
    m_control->SetStatus(CPythonPlayer::POINT_LEVEL, 12);
    EXPECT_EQ(m_control->GetStatus(CPythonPlayer::POINT_LEVEL), 12);
}
} // namespace
