/*
 * Runs shops through the whole world state: creating one adds an entity, its effects and a name
 * tail, and rendering compares its distance to the main character with the range view to switch
 * effects and tail. Tests drive m_shops and then read the result from the entity, the tail and the
 * effect manager. Range is judged only when RenderShopEntities runs, so a test renders again after
 * moving the character. Picking uses the camera and cursor set on CScreen.
 */
#include "OfflineshopFixture.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonTextTail.h"
#include "gamedata/PythonZubrakShop.h"
#include "graphics/Screen.h"
#include "net/PythonNetworkStream.h"
#include "world/PythonBackground.h"

#include <memory>
#include <string>

namespace
{
// Shops in the world: the offline-shop state with the name tails, the background (no map: every
// height is 0), the settings and a character manager whose main character stands at the origin.
class OfflineshopWorldTest : public COfflineshopFixture
{
protected:
    void SetUp() override
    {
        COfflineshopFixture::SetUp();
        // With no skins listed, 999 becomes the auction stand with one effect and other numbers
        // become the plain stall without effects, which makes the effect counts below predictable.
        WriteText(kShopSkinList, "# no skins\n");
        CInstanceBase::CreateSystem(1);
        m_characters = std::make_unique<CPythonCharacterManager>();
        m_tails = std::make_unique<CPythonTextTail>();
        m_system = std::make_unique<CPythonSystem>();
        m_background = std::make_unique<CPythonBackground>();
        m_shops = std::make_unique<CPythonZubrakShop>();
        // Tests place shops around this limit of 300 units; names start switched on.
        m_system->SetShopRangeView(300.0f);
        m_system->SetShowSalesTextFlag(1);
    }

    void TearDown() override
    {
        // Shops go first, as deleting them also removes their tails and effects. The base fixture
        // comes last because it destroys the effect manager.
        m_shops.reset();
        m_background.reset();
        m_system.reset();
        m_tails.reset();
        m_characters.reset();
        CInstanceBase::DestroySystem();
        CGraphicTextInstance::DestroyPool();
        COfflineshopFixture::TearDown();
    }

    void MakeMainCharacter()
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(m_characters->RegisterInstance(1), nullptr);
        ASSERT_TRUE(m_characters->SetMainInstance(1));
    }

    // The shops are created quietly: without a map the height query logs its warning.
    void Create(uint32_t vid, int32_t skin, const char* owner, int32_t x, int32_t y)
    {
        // Google Test allows one stderr capture at a time, so this helper must not be called while
        // a test is capturing.
        testing::internal::CaptureStderr();
        m_shops->CreateShopEntity(vid, skin, owner, x, y);
        testing::internal::GetCapturedStderr();
    }

    // The index is the place in the shop list, not the VID, and it shifts when an earlier shop is
    // removed.
    COfflineshopEntity& Shop(std::size_t index) { return *m_shops->GetShopEntity(index); }

    // Gives null when no shop tail exists for the VID.
    const CPythonTextTail::STextTail* Tail(uint32_t vid) const { return m_tails->GetShopTextTail(vid); }

    std::unique_ptr<CPythonCharacterManager> m_characters;
    std::unique_ptr<CPythonTextTail> m_tails;
    std::unique_ptr<CPythonSystem> m_system;
    std::unique_ptr<CPythonBackground> m_background;
    std::unique_ptr<CPythonZubrakShop> m_shops;
};

TEST_F(OfflineshopWorldTest, AShopOfAVIDIsReplacedWithItsNameTail)
{
    Create(5, 1, "First", 100, 200);
    Create(5, 999, "Second", 300, 400);
    ASSERT_EQ(m_shops->GetShopEntityCount(), 1u);
    COfflineshopEntity& shop = Shop(0);
    EXPECT_EQ(shop.GetVID(), 5u);
    EXPECT_EQ(shop.GetSkin(), 999);
    // The y given as 400 is stored as -400, and z is the ground height of 0 raised by 10.
    EXPECT_EQ(shop.GetPosition(), D3DXVECTOR3(300.0f, -400.0f, 10.0f));
    EXPECT_EQ(shop.GetNameText().GetText(), "Second");
    ASSERT_NE(Tail(5), nullptr);
    // The tail has to point at the new entity, since the one it replaced is gone.
    EXPECT_EQ(Tail(5)->pOwner, &shop);
    ASSERT_NE(Tail(5)->pTextInstance, nullptr);
    EXPECT_EQ(Tail(5)->pTextInstance->GetText(), "Second");
    EXPECT_EQ(m_effects->GetInstanceCount(), 1u); // the first shop's effects went with it
}

TEST_F(OfflineshopWorldTest, RemovingAndDeletingTakeTheTailsAndEffects)
{
    Create(1, 999, "One", 0, 0);
    Create(2, 999, "Two", 0, 0);
    Create(3, 999, "Three", 0, 0);
    EXPECT_EQ(m_effects->GetInstanceCount(), 3u);
    // No shop has VID 7; the call changes nothing, as the count of 2 after the next removal shows.
    m_shops->RemoveShopEntity(7);
    m_shops->RemoveShopEntity(2);
    ASSERT_EQ(m_shops->GetShopEntityCount(), 2u);
    EXPECT_EQ(Shop(0).GetVID(), 1u);
    EXPECT_EQ(Shop(1).GetVID(), 3u);
    EXPECT_EQ(Tail(2), nullptr);
    EXPECT_EQ(m_effects->GetInstanceCount(), 2u);

    m_shops->DeleteShopInstances();
    EXPECT_EQ(m_shops->GetShopEntityCount(), 0u);
    EXPECT_EQ(Tail(1), nullptr);
    EXPECT_EQ(Tail(3), nullptr);
    EXPECT_EQ(m_effects->GetInstanceCount(), 0u);
}

TEST_F(OfflineshopWorldTest, ShopsAreDrawnUpToTheRangeView)
{
    MakeMainCharacter();
    // The limit is inclusive: a distance of exactly 300 is still in range, 301 is not.
    Create(1, 999, "Edge", 300, 0);
    Create(2, 999, "Beyond", 301, 0);
    m_shops->RenderShopEntities();

    EXPECT_FALSE(Shop(0).IsOutOfRange());
    EXPECT_TRUE(Shop(0).AreEffectsShown());
    EXPECT_TRUE(Tail(1)->isShown);
    EXPECT_TRUE(Shop(1).IsOutOfRange());
    EXPECT_FALSE(Shop(1).AreEffectsShown());
    EXPECT_FALSE(Tail(2)->isShown);
    EXPECT_FALSE(m_shops->GetPickedShopVID(nullptr)); // the far shop cannot be picked

    // The character walks up to the far shop: it crosses into range and its effects come back.
    m_characters->GetMainInstancePtr()->GetGraphicThingInstanceRef().SetPosition(301.0f, -100.0f, 0.0f);
    // Range is worked out again here. The character is now 100 units from the far shop, well
    // within 300.
    m_shops->RenderShopEntities();
    EXPECT_FALSE(Shop(1).IsOutOfRange());
    EXPECT_TRUE(Shop(1).AreEffectsShown());
    EXPECT_TRUE(Tail(2)->isShown);
}

TEST_F(OfflineshopWorldTest, WithoutAMainCharacterEveryShopIsOutOfRange)
{
    // The shop stands at the origin, so distance alone could not put it out of range; the lack of
    // a main character does.
    Create(1, 999, "Near", 0, 0);
    m_shops->RenderShopEntities();
    EXPECT_TRUE(Shop(0).IsOutOfRange());
    EXPECT_FALSE(Shop(0).AreEffectsShown());
    EXPECT_FALSE(Tail(1)->isShown);
}

TEST_F(OfflineshopWorldTest, TheSalesTextSwitchHidesTheNamesOfNearShops)
{
    MakeMainCharacter();
    m_system->SetShowSalesTextFlag(0);
    Create(1, 999, "Near", 10, 10);
    m_shops->RenderShopEntities();
    // The switch affects the name alone: the shop itself still counts as near.
    EXPECT_FALSE(Shop(0).IsOutOfRange());
    EXPECT_FALSE(Tail(1)->isShown);
}

TEST_F(OfflineshopWorldTest, EffectsAreTouchedOnlyWhenAShopCrossesTheRange)
{
    Create(1, 999, "Far", 5000, 0);
    m_shops->RenderShopEntities();
    m_effects->SelectEffectInstance(Shop(0).GetEffects()[0].index);
    CEffectInstance* effect = m_effects->GetSelectedInstance();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->IsShow());
    // The first render has already hidden the effect. Showing it by hand reveals whether the next
    // render, with the shop still out of range, touches it again.
    effect->Show();
    m_shops->RenderShopEntities();
    EXPECT_TRUE(effect->IsShow());
}

TEST_F(OfflineshopWorldTest, LeavingTheGamePhaseDeletesTheShops)
{
    CPythonNetworkStream stream;
    stream.SetGamePhase();
    // Created after the game phase has begun, so its removal can come only from the change of
    // phase that follows.
    Create(1, 999, "One", 0, 0);
    stream.SetOffLinePhase();
    EXPECT_EQ(m_shops->GetShopEntityCount(), 0u);
    EXPECT_EQ(Tail(1), nullptr);
}
TEST_F(OfflineshopWorldTest, TheFirstShownShopUnderTheMouseIsPicked)
{
    // A horizontal pick ray along world +y at height 10 through x 0; the stand boxes reach from
    // z -10 to 30 around their ground height of 10.
    CScreen::SetPerspective(40.0f, 4.0f / 3.0f, 100.0f, 100000.0f);
    CScreen::SetEyeCamera(0, -1000, 10, 0, 0, 10, 0, 0, 1);
    // The centre of an 800 by 600 screen, so the ray runs straight along the view direction.
    CScreen::SetCursorPosition(400, 300, 800, 600);
    Create(7, 999, "Far", 0, -300); // world y 300, 1300 units from the eye
    Create(8, 999, "Near", 0, 300); // world y -300, nearer
    Create(9, 999, "Aside", 2000, 0);
    uint32_t vid = 0;
    EXPECT_TRUE(m_shops->GetPickedShopVID(&vid));
    // List order decides, not distance: shop 7 is 1300 units away and shop 8 only 700, but 7 was
    // created first.
    EXPECT_EQ(vid, 7u);
    EXPECT_TRUE(m_shops->GetPickedShopVID(nullptr));

    // Leaving the range and being hidden each exclude a shop from picking; with 7 and 8 excluded,
    // only 9 is left, and it stands far off the ray.
    Shop(0).SetOutOfRange(true);
    EXPECT_TRUE(m_shops->GetPickedShopVID(&vid));
    EXPECT_EQ(vid, 8u);
    Shop(1).Hide();
    // Cleared so that the 8 from the previous pick cannot linger into the check after the miss.
    vid = 0;
    EXPECT_FALSE(m_shops->GetPickedShopVID(&vid));
    EXPECT_EQ(vid, 0u);
}
} // namespace

TEST_F(OfflineshopWorldTest, AShopTheServerPlacesKeepsItsKindApartFromItsSkin)
{
    testing::internal::CaptureStderr();
    // Called directly, so the height warning has to be captured here. The arguments differ in
    // order from CreateShopEntity: the name comes before the number 999, and the skin is last. The
    // second call uses the same VID and replaces the first shop, which leaves skin 3 rather than
    // the 0 passed as its kind.
    m_shops->InsertShopEntity(6, "Stand", 999, 10, 20, 2);
    m_shops->InsertShopEntity(6, "Stall", 0, 30, 40, 3);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(m_shops->GetShopEntityCount(), 1u);
    EXPECT_EQ(Shop(0).GetSkin(), 3);
    EXPECT_EQ(Shop(0).GetNameText().GetText(), "Stall");
    ASSERT_NE(Tail(6), nullptr);
}
