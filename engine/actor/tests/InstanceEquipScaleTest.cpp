// Sashes and wings take the size the item's scale table gives the character's job and sex;
// taking them off, or an item the tables do not list, leaves the back slot unscaled.
#include "InstanceFixture.h"

#include "tables/ItemData.h"
#include "tables/ItemManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// SetUp gives kSash and kWing scale entries, while the two unlisted ids get an item record and
// nothing more.
constexpr uint32_t kSash = 85001;
constexpr uint32_t kUnlistedSash = 85011;
constexpr uint32_t kWing = 85101;
constexpr uint32_t kUnlistedWing = 85111;
// The fixture's player race 2 is a sura (job 2) of sex 1.
constexpr uint32_t kJob = 2;
constexpr uint32_t kSex = 1;

class InstanceEquipScaleTest : public CInstanceFixture
{
protected:
    void SetUp() override
    {
        CInstanceFixture::SetUp();
        // Made fresh for each test, so scale entries do not carry over from one test to the next.
        m_items = std::make_unique<CItemManager>();
        CItemData* sash = m_items->MakeItemData(kSash);
        // The three scale figures differ from each other, so swapped axes would show as well as a
        // wrong row. ExpectScale does not look at the fourth one.
        sash->SetItemTableScaleData(kJob, kSex, 1.25f, 1.5f, 0.75f, 1.0f);
        // Entries of the other sex and job, which a wrong index would pick.
        sash->SetItemTableScaleData(kJob, 0, 3.0f, 3.0f, 3.0f, 1.0f);
        sash->SetItemTableScaleData(0, kSex, 4.0f, 4.0f, 4.0f, 1.0f);
        // A record without a scale entry. This is a different case from id 85021 below, for which
        // no record is made at all.
        m_items->MakeItemData(kUnlistedSash);
        CItemData* wing = m_items->MakeItemData(kWing);
        wing->SetItemTableScaleWingData(kJob, kSex, 0.5f, 0.5f, 2.0f, 1.0f);
        wing->SetItemTableScaleWingData(kJob, 0, 3.0f, 3.0f, 3.0f, 1.0f);
        m_items->MakeItemData(kUnlistedWing);
    }

    void TearDown() override
    {
        // Released before the base fixture is torn down, the reverse of the order in SetUp.
        m_items.reset();
        CInstanceFixture::TearDown();
    }

    // An absent back slot reads as -1 on each axis. No expectation here uses a negative scale, so
    // a missing slot fails the check and cannot pass for an unscaled one.
    static D3DXVECTOR3 BackScale(CInstanceBase* instance, uint32_t part)
    {
        const auto* slot = instance->GetGraphicThingInstanceRef().GetBackSlot(static_cast<int>(part));
        return slot ? slot->scale : D3DXVECTOR3(-1.0f, -1.0f, -1.0f);
    }

    std::unique_ptr<CItemManager> m_items;
};

// Compares axis by axis, so a failure names the axis along with the text in what.
void ExpectScale(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected, const char* what)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

const D3DXVECTOR3 kUnscaled(1.0f, 1.0f, 1.0f);

TEST_F(InstanceEquipScaleTest, ASashTakesTheScaleOfTheJobAndSex)
{
    CInstanceBase* player = MakePlayer(1);
    const uint32_t part = CActorInstance::PART_ACCE;
    ASSERT_TRUE(player->SetAcce(kSash));
    ExpectScale(BackScale(player, part), D3DXVECTOR3(1.25f, 1.5f, 0.75f), "listed sash");
    ASSERT_TRUE(player->SetAcce(0));
    ExpectScale(BackScale(player, part), kUnscaled, "sash taken off");
    // Put on again first, so that the next call has a scale to clear and a leftover one would
    // show.
    ASSERT_TRUE(player->SetAcce(kSash));
    // 0xFFFFFFFF is -1 in 32 bits and has to count as taking the sash off, just as 0 does. The
    // call still returns true.
    ASSERT_TRUE(player->SetAcce(0xFFFFFFFFu));
    ExpectScale(BackScale(player, part), kUnscaled, "sash taken off with -1");
    // The id is 85501, for which SetUp makes no record, yet the figures of 85001 are expected: the
    // variant has to be resolved to its base item.
    ASSERT_TRUE(player->SetAcce(kSash + 500));
    ExpectScale(BackScale(player, part), D3DXVECTOR3(1.25f, 1.5f, 0.75f), "the variant with effect");
    ASSERT_TRUE(player->SetAcce(kUnlistedSash));
    ExpectScale(BackScale(player, part), kUnscaled, "a sash the table does not list");
    ASSERT_TRUE(player->SetAcce(kSash));
    ASSERT_TRUE(player->SetAcce(85021));
    ExpectScale(BackScale(player, part), kUnscaled, "a sash without item record");
}

TEST_F(InstanceEquipScaleTest, AWingTakesItsScaleUnlessTheTableGivesNone)
{
    CInstanceBase* player = MakePlayer(1);
    const uint32_t part = CActorInstance::PART_WING;
    ASSERT_TRUE(player->SetWing(kWing));
    ExpectScale(BackScale(player, part), D3DXVECTOR3(0.5f, 0.5f, 2.0f), "listed wing");
    ASSERT_TRUE(player->SetWing(kUnlistedWing));
    ExpectScale(BackScale(player, part), kUnscaled, "a wing the table does not list");
    // The listed wing goes on in between because the unlisted one already left the slot at 1,
    // which would hide a removal that resets nothing.
    ASSERT_TRUE(player->SetWing(kWing));
    ASSERT_TRUE(player->SetWing(0));
    ExpectScale(BackScale(player, part), kUnscaled, "wing taken off");
}
} // namespace
