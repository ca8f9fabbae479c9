#include "gamedata/OfflineshopEntity.h"

#include "base/TextFileLoader.h"
#include "model/EffectInstance.h"
#include "model/EffectManager.h"
#include "model/GrannyModelInstance.h"
#include "model/tests/ModelFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{
constexpr char kLightEffect[] = "Group Light\n{\nDuration 5\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\n"
                                "MaxRange 100\nAttenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n";
constexpr char kSkinList[] = "zubshop/ultimate/shop_skins.txt";

// A device, the resource cache over the test folder and the effect manager; the skin list, model
// descriptions, models and effect scripts are files the test writes there. Each test starts with
// an empty skin table.
class OfflineshopEntityTest : public CModelFixture
{
protected:
    void SetUp() override
    {
        CModelFixture::SetUp();
        ResetShopSkinTable();
        m_effects = std::make_unique<CEffectManager>();
        WriteModel(COfflineshopEntity::kPlainStallModel, 10.0f);
        WriteModel(COfflineshopEntity::kAuctionStandModel, 20.0f);
        WriteText("fx/light.mse", kLightEffect);
        WriteText(COfflineshopEntity::kAuctionStandEffect, kLightEffect);
    }

    void TearDown() override
    {
        m_entities.clear();
        m_effects.reset();
        CEffectManager::DestroySystem();
        CGrannyModelInstance::DestroySystem();
        CGraphicThingInstance::DestroySystem();
        ResetShopSkinTable();
        CTextFileLoader::DestroySystem();
        CModelFixture::TearDown();
    }

    static void WriteText(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path(name);
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path());
        std::ofstream(name, std::ios::binary) << text;
    }

    void WriteModel(const std::string& name, float halfSize)
    {
        const std::filesystem::path path(name);
        std::filesystem::create_directories(path.parent_path());
        WriteFile(name, modelwriter::WriteModel(modelwriter::MakeBoxModel("box", halfSize, "")));
    }

    // A skin folder with its model description (the skinned model with bones "root" and "arm")
    // and the given effect groups.
    void WriteSkin(const std::string& folder, const std::string& attaching)
    {
        WriteText(folder + "/shop.msm",
                  "ScriptType ShopSkinScript\nBaseModelFileName \"" + folder + "/model.gr2\"\n" + attaching);
        WriteFile(folder + "/model.gr2", modelwriter::WriteModel(modelwriter::MakeSkinnedModel("skin", "")));
    }

    COfflineshopEntity& Make(int32_t skin, float x = 100.0f, float y = 200.0f, float z = 0.0f)
    {
        m_entities.push_back(std::make_unique<COfflineshopEntity>(skin));
        m_entities.back()->Create(x, y, z);
        return *m_entities.back();
    }

    bool ShowsModel(const COfflineshopEntity& entity, const char* file)
    {
        CGrannyModelInstance* instance = entity.GetModelInstance(0);
        CGraphicThing* thing = Resource<CGraphicThing>(file);
        return instance && thing && thing->GetModelCount() > 0 && instance->GetModel() == thing->GetModelPointer(0);
    }

    CEffectInstance* EffectOf(const COfflineshopEntity& entity, std::size_t i)
    {
        m_effects->SelectEffectInstance(entity.GetEffects()[i].index);
        return m_effects->GetSelectedInstance();
    }

    std::unique_ptr<CEffectManager> m_effects;
    std::vector<std::unique_ptr<COfflineshopEntity>> m_entities;
};

TEST_F(OfflineshopEntityTest, TheSkinListIsCheckedLineByLine)
{
    WriteSkin("skins/five", "");
    WriteSkin("skins/seven", "");
    WriteText("skins/nobase/shop.msm", "ScriptType ShopSkinScript\n");
    WriteText(kSkinList, "# decorations\n"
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

    for (const char* line : {"zubshop/ultimate/shop_skins.txt: ERROR ON LINE 3",
                             "zubshop/ultimate/shop_skins.txt: ERROR ON LINE 4",
                             "SHOP SKIN INDEX 7 ALREADY EXISTS!",
                             "SHOP SKIN INDEX 3 FAILED TO LOAD MSM [skins/missing/shop.msm]!",
                             "SHOP SKIN INDEX 4 FAILED TO LOAD MSM [skins/nobase/shop.msm] CANNOT FIND "
                             "basemodelfilename!",
                             "zubshop/ultimate/shop_skins.txt: ERROR ON LINE 9",
                             "zubshop/ultimate/shop_skins.txt: ERROR ON LINE 10"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("LINE 0\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("LINE 1\n"), std::string::npos) << log;

    const TOfflineshopSkinMap& skins = GetShopSkinTable();
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins.at(5).folder, "skins/five");
    EXPECT_EQ(skins.at(5).model, "skins/five/model.gr2");
    EXPECT_EQ(skins.at(7).folder, "skins/seven");

    // Read once per process: a changed list is not read again.
    WriteText(kSkinList, "9\tskins/five\tshop\n");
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
    EXPECT_EQ(log.find("CANNOT OPEN", log.find("CANNOT OPEN") + 1), std::string::npos) << log;

    EXPECT_TRUE(ShowsModel(plain, COfflineshopEntity::kPlainStallModel));
    EXPECT_TRUE(plain.GetEffects().empty());
    EXPECT_TRUE(ShowsModel(auction, COfflineshopEntity::kAuctionStandModel));
    ASSERT_EQ(auction.GetEffects().size(), 1u);
    EXPECT_EQ(auction.GetEffects()[0].boneIndex, -1);
    EXPECT_EQ(auction.GetEffects()[0].position, D3DXVECTOR3(0.0f, 0.0f, -120.0f));
    EXPECT_TRUE(auction.IsShow());
    EXPECT_EQ(auction.GetPosition(), D3DXVECTOR3(100.0f, -200.0f, 0.0f));
}

TEST_F(OfflineshopEntityTest, SkinsBringTheirModelAnimationAndEffects)
{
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
    WriteText(kSkinList, "999\tskins/deco\tshop\n");

    COfflineshopEntity& auction = Make(999);
    EXPECT_TRUE(ShowsModel(auction, "skins/deco/model.gr2"));
    CGraphicThing* motion = nullptr;
    EXPECT_TRUE(auction.GetMotionThingPointer(0, &motion));
    EXPECT_EQ(motion, Resource<CGraphicThing>("skins/deco/wait.gr2"));

    const TOfflineshopSkin& skin = GetShopSkinTable().at(999);
    ASSERT_EQ(skin.effects.size(), 2u);
    EXPECT_EQ(skin.effects[1].rotation, D3DXVECTOR3(0.0f, 0.0f, 0.0f)); // two numbers are no rotation
    ASSERT_EQ(auction.GetEffects().size(), 2u);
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
    WriteText(kSkinList, "1\tskins/spin\tshop\n");
    COfflineshopEntity& entity = Make(1, 100.0f, 200.0f, 50.0f);
    entity.UpdateEffects();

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
    D3DXMatrixMultiply(&expected, &expected, &rotation);
    const D3DXMATRIX& turned = EffectOf(entity, 1)->GetGlobalMatrix();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(turned.m[row][column], expected.m[row][column], 1e-3f) << row << "," << column;
}

TEST_F(OfflineshopEntityTest, EffectFilesRegisterOnceAndFailuresAreKept)
{
    WriteText(kSkinList, "# no skins\n");
    Make(999);
    Make(999, 0.0f, 0.0f);
    EXPECT_EQ(m_effects->GetDataCount(), 1u);
    EXPECT_EQ(GetShopEffectID(COfflineshopEntity::kAuctionStandEffect),
              CEffectManager::GetEffectID(COfflineshopEntity::kAuctionStandEffect));

    testing::internal::CaptureStderr();
    EXPECT_EQ(GetShopEffectID("fx/none.mse"), 0u);
    EXPECT_EQ(GetShopEffectID("fx/none.mse"), 0u);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("CANNOT REGISTER EFFECT FILE : fx/none.mse"), std::string::npos) << log;
    EXPECT_EQ(log.find("CANNOT REGISTER", log.find("CANNOT REGISTER") + 1), std::string::npos) << log;
}

TEST_F(OfflineshopEntityTest, EffectsChangeVisibilityOnlyWhenTheStateChanges)
{
    WriteText(kSkinList, "# no skins\n");
    COfflineshopEntity& entity = Make(999);
    CEffectInstance* effect = EffectOf(entity, 0);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(entity.AreEffectsShown());
    entity.ShowEffects();
    EXPECT_TRUE(effect->IsShow());
    entity.HideEffects();
    EXPECT_FALSE(entity.AreEffectsShown());
    EXPECT_FALSE(effect->IsShow());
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
    entity.Clear();
    EXPECT_EQ(entity.GetVID(), 0u);
    EXPECT_EQ(entity.GetSkin(), 0);
    EXPECT_TRUE(entity.GetEffects().empty());
    EXPECT_EQ(m_effects->GetInstanceCount(), 0u);
}
} // namespace
