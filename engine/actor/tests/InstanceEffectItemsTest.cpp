// Effect items: the glow an item lends to a player's weapon and body, shown on everybody or,
// with "hide other glow", on the player's own character only.
#include "EffectScripts.h"
#include "InstanceFixture.h"

#include "config/PythonSystem.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr uint32_t kBodyGlowItem = 71001;

// Adds item data and settings to the character fixture, with one item whose body glow uses a light
// effect written for the test.
class InstanceEffectItemsTest : public CInstanceFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, so the items and settings exist only
        // while it does.
        CInstanceFixture::SetUp();
        m_items = std::make_unique<CItemManager>();
        m_settings = std::make_unique<CPythonSystem>();
        WriteText("glow.mse", kLightEffect);
        CItemData* glow = m_items->MakeItemData(kBodyGlowItem);
        glow->SetItemShiningTableData(0, "glow.mse");
    }

    void TearDown() override
    {
        m_settings.reset();
        m_items.reset();
        CInstanceFixture::TearDown();
    }

    std::unique_ptr<CItemManager> m_items;
    std::unique_ptr<CPythonSystem> m_settings;
};

TEST_F(InstanceEffectItemsTest, ABodyEffectItemGlowsOnPlayersAndHidingOtherGlowKeepsOnlyTheOwnOne)
{
    CInstanceBase* own = MakePlayer(1);
    CInstanceBase* other = MakePlayer(2);
    CInstanceBase* mob = MakeMob(3);
    SetMain(own);
    // Counted once the characters stand, so that later differences come from glows alone.
    const size_t before = m_effects->GetInstanceCount();

    // The first argument is the weapon's item and the second the body's; 0 means none.
    own->SetEffectItems(0, kBodyGlowItem);
    other->SetEffectItems(0, kBodyGlowItem);
    mob->SetEffectItems(0, kBodyGlowItem);
    EXPECT_EQ(m_effects->GetInstanceCount(), before + 2) << "players only";

    m_settings->SetHideOtherGlow(1);
    // Changing the setting does not touch effects already attached; each character has to apply
    // its items again.
    for (CInstanceBase* instance : {own, other, mob})
        instance->ApplyEffectItems();
    EXPECT_EQ(m_effects->GetInstanceCount(), before + 1) << "the own character keeps its glow";

    m_settings->SetHideOtherGlow(0);
    other->ApplyEffectItems();
    EXPECT_EQ(m_effects->GetInstanceCount(), before + 2);

    // Setting the items applies them at once, so no separate call is needed to remove the glow.
    other->SetEffectItems(0, 0);
    EXPECT_EQ(m_effects->GetInstanceCount(), before + 1) << "taking the item off takes the glow";
}
} // namespace
