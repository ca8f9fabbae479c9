// Guild flags take their guild's symbol: the flag's own guild, else the owner of the land under
// it; other characters are left alone.
#include "actor/tests/InstanceFixture.h"

#include "actor/PythonCharacterManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
class GuildFlagTexture : public CInstanceFixture
{
protected:
    static constexpr uint32_t kFlagRace = 14200;

    void SetUp() override
    {
        CInstanceFixture::SetUp();
        MakeRace(kFlagRace);
    }

    void TearDown() override
    {
        CInstanceBase::SetGuildAreaLookup(nullptr);
        CInstanceFixture::TearDown();
    }

    CInstanceBase* Place(uint32_t vid, uint32_t race, float x, float y, uint32_t guild)
    {
        CInstanceBase::SCreateData data = MakeData(vid, race, CInstanceBase::INSTANCE_TYPE_OBJECT);
        data.m_lPosX = static_cast<int32_t>(x);
        data.m_lPosY = static_cast<int32_t>(y);
        data.m_dwGuildID = guild;
        return m_manager->CreateInstance(data);
    }
};
} // namespace

TEST_F(GuildFlagTexture, OnlyFlagsWithoutAGuildAskForTheLandsOwner)
{
    ASSERT_NE(Place(1, kFlagRace, 300.0f, 400.0f, 0), nullptr);
    ASSERT_NE(Place(2, kFlagRace, 500.0f, 600.0f, 9), nullptr);
    ASSERT_NE(Place(3, kMobRace, 700.0f, 800.0f, 0), nullptr);
    std::vector<std::pair<uint32_t, uint32_t>> asked;
    m_manager->ChangeAllGuildFlagTextures([&](uint32_t x, uint32_t y) {
        asked.emplace_back(x, y);
        return -1;
    });
    EXPECT_EQ(asked, (std::vector<std::pair<uint32_t, uint32_t>>{{300, 400}}));

    // Without a lookup, nothing is asked and nothing breaks.
    m_manager->ChangeAllGuildFlagTextures({});
}

TEST_F(GuildFlagTexture, AFlagWithoutAGuildAsksForTheLandsOwnerWhenItIsPutUp)
{
    std::vector<std::pair<uint32_t, uint32_t>> asked;
    CInstanceBase::SetGuildAreaLookup([&](uint32_t x, uint32_t y) {
        asked.emplace_back(x, y);
        return -1;
    });
    ASSERT_NE(Place(1, kFlagRace, 300.0f, 400.0f, 0), nullptr);
    ASSERT_NE(Place(2, kFlagRace, 500.0f, 600.0f, 9), nullptr);
    ASSERT_NE(Place(3, kMobRace, 700.0f, 800.0f, 0), nullptr);
    EXPECT_EQ(asked, (std::vector<std::pair<uint32_t, uint32_t>>{{300, 400}}));
    CInstanceBase::SetGuildAreaLookup(nullptr);

    // Without a lookup a flag is put up all the same.
    EXPECT_NE(Place(4, kFlagRace, 900.0f, 1000.0f, 0), nullptr);
}
