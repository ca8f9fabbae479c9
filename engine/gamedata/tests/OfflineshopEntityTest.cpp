/*
 * Writes skin lists, model descriptions and models into the test folder, then checks what the skin
 * table keeps, what is logged, and which model and effects an entity ends up with. The table is
 * filled by LoadShopSkinTable or by making the first entity, and it is read once until the fixture
 * resets it, so a test must write its list before that first load. Effect checks go from the
 * entity's effect list through the effect manager to the live instance, since each side holds part
 * of the state.
 */
#include "OfflineshopFixture.h"

#include <cmath>
#include <string>

namespace
{
using OfflineshopEntityTest = COfflineshopFixture;

TEST_F(OfflineshopEntityTest, TheSkinListIsCheckedLineByLine)
{
    // Both skins are complete on disk, so a row naming one of them can fail only because of the
    // row itself.
    WriteSkin("skins/five", "");
    WriteSkin("skins/seven", "");
    WriteText("skins/nobase/shop.msm", "ScriptType ShopSkinScript\n");
    WriteText(kShopSkinList, "# decorations\n"
                             "   \t \n"
                             "05\tskins/five\tshop\tignored\n"
                             "7\tskins/seven\n"
                             "5a\tskins/five\tshop\n"
                             "7\tskins/seven\tshop\n"
                             "7\tskins/five\tshop\n"
                             "3\tskins/missing\tshop\n"
                             "4\tskins/nobase\tshop\n"
                             "\tskins/five\tshop\n"
                             "99999999999\tskins/five\tshop\r\n");
    testing::internal::CaptureStderr();
    LoadShopSkinTable();
    const std::string log = testing::internal::GetCapturedStderr();

    for (const char* line :
         {"zubshop/ultimate/shop_skins.txt: ERROR ON LINE 3", "zubshop/ultimate/shop_skins.txt: ERROR ON LINE 4",
          "SHOP SKIN INDEX 7 ALREADY EXISTS!", "SHOP SKIN INDEX 3 FAILED TO LOAD MSM [skins/missing/shop.msm]!",
          "SHOP SKIN INDEX 4 FAILED TO LOAD MSM [skins/nobase/shop.msm] CANNOT FIND "
          "basemodelfilename!",
          "zubshop/ultimate/shop_skins.txt: ERROR ON LINE 9", "zubshop/ultimate/shop_skins.txt: ERROR ON LINE 10"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("LINE 0\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("LINE 1\n"), std::string::npos) << log;

    const TOfflineshopSkinMap& skins = GetShopSkinTable();
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins.at(5).folder, "skins/five");
    EXPECT_EQ(skins.at(5).model, "skins/five/model.gr2");
    // The first valid row for an index wins; the later row that gives 7 to skins/five changes
    // nothing.
    EXPECT_EQ(skins.at(7).folder, "skins/seven");

    // Read once per process: a changed list is not read again.
    WriteText(kShopSkinList, "9\tskins/five\tshop\n");
    LoadShopSkinTable();
    EXPECT_EQ(GetShopSkinTable().count(9), 0u);
}

TEST_F(OfflineshopEntityTest, AMissingSkinListLeavesThePlainStalls)
{
    testing::internal::CaptureStderr();
    COfflineshopEntity& plain = Make(3);
    COfflineshopEntity& auction = Make(999);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("CANNOT OPEN zubshop/ultimate/shop_skins.txt"), std::string::npos) << log;
    // Searching again from just past the first match shows that a failed open also counts as the
    // one read: the second entity does not try again.
    EXPECT_EQ(log.find("CANNOT OPEN", log.find("CANNOT OPEN") + 1), std::string::npos) << log;

    // Skin 3 has no row and falls back to the plain stall without effects, while 999 falls back to
    // the auction stand with one effect attached to no bone.
    EXPECT_TRUE(ShowsModel(plain, COfflineshopEntity::kPlainStallModel));
    EXPECT_TRUE(plain.GetEffects().empty());
    EXPECT_TRUE(ShowsModel(auction, COfflineshopEntity::kAuctionStandModel));
    ASSERT_EQ(auction.GetEffects().size(), 1u);
    EXPECT_EQ(auction.GetEffects()[0].boneIndex, -1);
    EXPECT_EQ(auction.GetEffects()[0].position, D3DXVECTOR3(0.0f, 0.0f, -120.0f));
    EXPECT_TRUE(auction.IsShow());
    // Create flips the sign of y, so the 200 that Make passes by default becomes -200.
    EXPECT_EQ(auction.GetPosition(), D3DXVECTOR3(100.0f, -200.0f, 0.0f));
}

TEST_F(OfflineshopEntityTest, SkinsBringTheirModelAnimationAndEffects)
{
    // Four entries are announced but two effects remain: 01 has another type and 02 is absent. The
    // gap does not end the reading, so 03 still arrives as effects[1].
    WriteSkin("skins/deco", "Group AttachingData\n{\n"
                            "\tAttachingDataCount 4\n"
                            "\tGroup AttachingData00\n\t{\n\t\tAttachingDataType 2\n"
                            "\t\tEffectScriptName \"fx/light.mse\"\n\t\tAttachingBoneName \"arm\"\n"
                            "\t\tEffectPosition 1 2 3\n\t}\n"
                            "\tGroup AttachingData01\n\t{\n\t\tAttachingDataType 1\n"
                            "\t\tEffectScriptName \"fx/light.mse\"\n\t}\n"
                            "\tGroup AttachingData03\n\t{\n\t\tAttachingDataType 2\n"
                            "\t\tEffectScriptName \"fx/light.mse\"\n\t\tAttachingBoneName \"nothere\"\n"
                            "\t\tEffectRotation 0 0.5\n\t}\n"
                            "}\n");
    WriteFile("skins/deco/wait.gr2", modelwriter::WriteModel(modelwriter::MakeSkinnedModel("skin", "")));
    WriteText(kShopSkinList, "999\tskins/deco\tshop\n");

    COfflineshopEntity& auction = Make(999);
    EXPECT_TRUE(ShowsModel(auction, "skins/deco/model.gr2"));
    CGraphicThing* motion = nullptr;
    EXPECT_TRUE(auction.GetMotionThingPointer(0, &motion));
    // The pointers can be compared because the resource cache hands out one object per file.
    EXPECT_EQ(motion, Resource<CGraphicThing>("skins/deco/wait.gr2"));

    const TOfflineshopSkin& skin = GetShopSkinTable().at(999);
    ASSERT_EQ(skin.effects.size(), 2u);
    EXPECT_EQ(skin.effects[1].rotation, D3DXVECTOR3(0.0f, 0.0f, 0.0f)); // two numbers are no rotation
    ASSERT_EQ(auction.GetEffects().size(), 2u);
    // The bone arm exists in the skinned model and nothere does not; an effect with an unknown
    // bone is still created, with index -1.
    EXPECT_NE(auction.GetEffects()[0].boneIndex, -1);
    EXPECT_EQ(auction.GetEffects()[1].boneIndex, -1);
    EXPECT_EQ(m_effects->GetInstanceCount(), 2u);
}

TEST_F(OfflineshopEntityTest, EffectsFollowTheEntityAndTheirRotation)
{
    WriteSkin("skins/spin", "Group AttachingData\n{\n\tAttachingDataCount 2\n"
                            "\tGroup AttachingData00\n\t{\n\t\tAttachingDataType 2\n"
                            "\t\tEffectScriptName \"fx/light.mse\"\n\t\tEffectPosition 1 2 3\n\t}\n"
                            "\tGroup AttachingData01\n\t{\n\t\tAttachingDataType 2\n"
                            "\t\tEffectScriptName \"fx/light.mse\"\n\t\tEffectPosition 1 2 3\n"
                            "\t\tEffectRotation 1.5707964 0 0\n\t}\n}\n");
    WriteText(kShopSkinList, "1\tskins/spin\tshop\n");
    COfflineshopEntity& entity = Make(1, 100.0f, 200.0f, 50.0f);
    entity.UpdateEffects();

    // The entity stands at (100, -200, 50) after the flip of y, and the offset (1, 2, 3) is added
    // to that.
    const D3DXMATRIX& plain = EffectOf(entity, 0)->GetGlobalMatrix();
    EXPECT_FLOAT_EQ(plain._41, 101.0f);
    EXPECT_FLOAT_EQ(plain._42, -198.0f);
    EXPECT_FLOAT_EQ(plain._43, 53.0f);

    D3DXMATRIX expected;
    D3DXMatrixIdentity(&expected);
    expected._41 = 101.0f;
    expected._42 = -198.0f;
    expected._43 = 53.0f;
    D3DXMATRIX rotation;
    D3DXMatrixRotationYawPitchRoll(&rotation, 1.5707964f, 0.0f, 0.0f);
    // With row vectors the left matrix acts first, so the rotation also turns the translation
    // about the world origin: a quarter turn of yaw takes (101, -198, 53) to about (53, -198,
    // -101). Swapping the operands would leave the position where it was.
    D3DXMatrixMultiply(&expected, &expected, &rotation);
    const D3DXMATRIX& turned = EffectOf(entity, 1)->GetGlobalMatrix();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(turned.m[row][column], expected.m[row][column], 1e-3f) << row << "," << column;
}

TEST_F(OfflineshopEntityTest, EffectFilesRegisterOnceAndFailuresAreKept)
{
    WriteText(kShopSkinList, "# no skins\n");
    Make(999);
    Make(999, 0.0f, 0.0f);
    // Two stands use the same script, yet the manager holds its data once.
    EXPECT_EQ(m_effects->GetDataCount(), 1u);
    EXPECT_EQ(GetShopEffectID(COfflineshopEntity::kAuctionStandEffect),
              CEffectManager::GetEffectID(COfflineshopEntity::kAuctionStandEffect));

    testing::internal::CaptureStderr();
    EXPECT_EQ(GetShopEffectID("fx/none.mse"), 0u);
    // The second lookup has to answer from the remembered failure, which is why the message may
    // appear just once in the log.
    EXPECT_EQ(GetShopEffectID("fx/none.mse"), 0u);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("CANNOT REGISTER EFFECT FILE : fx/none.mse"), std::string::npos) << log;
    EXPECT_EQ(log.find("CANNOT REGISTER", log.find("CANNOT REGISTER") + 1), std::string::npos) << log;
}

TEST_F(OfflineshopEntityTest, EffectsChangeVisibilityOnlyWhenTheStateChanges)
{
    WriteText(kShopSkinList, "# no skins\n");
    COfflineshopEntity& entity = Make(999);
    CEffectInstance* effect = EffectOf(entity, 0);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(entity.AreEffectsShown());
    entity.ShowEffects();
    EXPECT_TRUE(effect->IsShow());
    entity.HideEffects();
    EXPECT_FALSE(entity.AreEffectsShown());
    EXPECT_FALSE(effect->IsShow());
    // Shows the instance behind the entity's back, so that a HideEffects that did more than
    // compare its own state would be noticed.
    effect->Show();
    entity.HideEffects(); // already hidden: nothing is called
    EXPECT_TRUE(effect->IsShow());
    entity.ShowEffects();
    EXPECT_TRUE(entity.AreEffectsShown());

    entity.SetOutOfRange(true);
    EXPECT_FALSE(entity.IsShowing());
    entity.SetOutOfRange(false);
    EXPECT_TRUE(entity.IsShowing());

    entity.SetVID(5);
    // Clear itself gives the effect instances back to the manager, so the pointer held in effect
    // must not be used after this call.
    entity.Clear();
    EXPECT_EQ(entity.GetVID(), 0u);
    EXPECT_EQ(entity.GetSkin(), 0);
    EXPECT_TRUE(entity.GetEffects().empty());
    EXPECT_EQ(m_effects->GetInstanceCount(), 0u);
}
} // namespace
