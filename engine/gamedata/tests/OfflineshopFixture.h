/*
 * Prepares the files and managers an offline-shop entity needs and takes them down again in a safe
 * order. SetUp writes the two default models and their light effect, so an entity without a skin
 * can load too; tests add skins and a list on top, before the first Make. ShowsModel and EffectOf
 * then look through an entity to the cached model and to the effect manager.
 */
#pragma once

// A device, the resource cache over the test folder and the effect manager; the skin list, model
// descriptions, models and effect scripts are files the test writes there. Each test starts with
// an empty skin table.
#include "gamedata/OfflineshopEntity.h"

#include "model/EffectInstance.h"
#include "model/EffectManager.h"
#include "model/GrannyModelInstance.h"
#include "model/tests/ModelFixture.h"
#include "resource/TextFileLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The script names no texture or mesh, so no further file has to be written for it.
inline constexpr char kShopLightEffect[] = "Group Light\n{\nDuration 5\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\n"
                                           "MaxRange 100\nAttenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n";
inline constexpr char kShopSkinList[] = "zubshop/ultimate/shop_skins.txt";

class COfflineshopFixture : public CModelFixture
{
protected:
    void SetUp() override
    {
        CModelFixture::SetUp();
        // The table outlives a single test, so it is emptied here and again in TearDown.
        ResetShopSkinTable();
        m_effects = std::make_unique<CEffectManager>();
        WriteModel(COfflineshopEntity::kPlainStallModel, 10.0f);
        WriteModel(COfflineshopEntity::kAuctionStandModel, 20.0f);
        WriteText("fx/light.mse", kShopLightEffect);
        WriteText(COfflineshopEntity::kAuctionStandEffect, kShopLightEffect);
    }

    void TearDown() override
    {
        // Entities go first because their effect instances live in the manager that is destroyed
        // next.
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
        // Binary mode keeps line ends exactly as given, which the list mixing \n and \r\n depends
        // on. An existing file is replaced.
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
        // Written first because WriteText creates the folder that the model file goes into.
        WriteText(folder + "/shop.msm",
                  "ScriptType ShopSkinScript\nBaseModelFileName \"" + folder + "/model.gr2\"\n" + attaching);
        WriteFile(folder + "/model.gr2", modelwriter::WriteModel(modelwriter::MakeSkinnedModel("skin", "")));
    }

    COfflineshopEntity& Make(int32_t skin, float x = 100.0f, float y = 200.0f, float z = 0.0f)
    {
        // Held by pointer, so references returned earlier stay valid when the vector grows.
        m_entities.push_back(std::make_unique<COfflineshopEntity>(skin));
        m_entities.back()->Create(x, y, z);
        return *m_entities.back();
    }

    bool ShowsModel(const COfflineshopEntity& entity, const char* file)
    {
        CGrannyModelInstance* instance = entity.GetModelInstance(0);
        CGraphicThing* thing = Resource<CGraphicThing>(file);
        // Compares model pointers, so it holds only if the entity uses the very object cached for
        // that file; a null on either side gives false.
        return instance && thing && thing->GetModelCount() > 0 && instance->GetModel() == thing->GetModelPointer(0);
    }

    CEffectInstance* EffectOf(const COfflineshopEntity& entity, std::size_t i)
    {
        // Moves the manager's selection as a side effect; i must be below the number of the
        // entity's effects.
        m_effects->SelectEffectInstance(entity.GetEffects()[i].index);
        return m_effects->GetSelectedInstance();
    }

    std::unique_ptr<CEffectManager> m_effects;
    std::vector<std::unique_ptr<COfflineshopEntity>> m_entities;
};
