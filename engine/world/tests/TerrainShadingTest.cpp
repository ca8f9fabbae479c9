/*
 * Checks the relief textures and tiling factors that terrain layers get from a texture set, the
 * saving of texture stages around terrain drawing, and the recognition of flag models by name. The
 * shading code keeps its reliefs and factors in caches shared by the whole process and filled by
 * the refresh calls, so a test refreshes first and then asks for a layer. The graphics level is
 * shared too and decides whether reliefs are shown. The flag test stands apart and works on model
 * instances instead of terrain.
 */
#include "TerrainFixture.h"

#include "model/tests/ModelFixture.h"

#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "model/GrannyModelInstance.h"
#include "model/GraphicThingInstance.h"
#include "world/TerrainShading.h"
#include "world/TextureSet.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr float kBase = 1.0f / 3200.0f;
// This folder is part of the pack entry names and of the expected log text, so it has to match the
// path the shading code asks for, character by character.
const std::string kReliefFolder = "d:/quor vuva/terrainmaps/qel_kabartma/";

// Writes one numbered entry of a texture set file. The number is padded to three digits, so index
// 1 gives "Texture001", and only the first scale varies between layers.
std::string Block(int index, const std::string& file, float uScale)
{
    char name[32];
    std::snprintf(name, sizeof(name), "Texture%03d", index);
    return std::string("Start ") + name + "\n    \"" + file + "\"\n    " + std::to_string(uScale) +
           " 4.0 0.0 0.0 1 0 0\nEnd " + name + "\n";
}

// The bytes are a TGA picture although the packs list them under .dds names, so loading goes by
// content. Its colour is that of a flat normal (128, 128, 255); the tests therefore tell reliefs
// from the blank normal by pointer, not by pixels.
terrainfiles::TBytes ReliefPicture()
{
    return fixtures::MakeTGA(8, 8, fixtures::Solid(64, 0xFF8080FFu), true);
}

// A texture set of four layers over beach, grass and rock textures, with relief files for the
// beach, the grass and the shared relief; the rock matches no file of its own.
class TerrainShadingTest : public CTerrainFixture
{
protected:
    void SetUp() override
    {
        CTerrainFixture::SetUp();
        // Three relief files are packed for the layers: beach, grass and the shared one. The rock
        // layer looks for dirt.dds, which is left out on purpose to bring about the fallback.
        AddPack({{"textureset\\field.txt",
                  terrainfiles::Text("TextureSet\nTextureCount 3\n" + Block(1, "terrain/beach_sand.tga", 8.0f) +
                                     Block(2, "terrain/grass.tga", 2.0f) + Block(3, "terrain/rock.tga", 0.0f))},
                 {"terrain\\beach_sand.tga", Image()},
                 {"terrain\\grass.tga", Image()},
                 {"terrain\\rock.tga", Image()},
                 {kReliefFolder + "beach.dds", ReliefPicture()},
                 {kReliefFolder + "grass.dds", ReliefPicture()},
                 {kReliefFolder + "brown_mud_03.dds", ReliefPicture()},
                 {"d:/quor vuva/shader/qel/bos_normal.dds", ReliefPicture()}});
        ASSERT_TRUE(m_set.Load("textureset\\field.txt", kBase));
        ASSERT_TRUE(ShaderFx::LoadBlankNormal());
        m_blank = ShaderFx::GetBlankNormal();
        ShaderFx::Settings().graphicsLevel = 2;
    }

    void TearDown() override
    {
        // The caches go first, while the device and the set still exist. They are tied to the
        // address of m_set, which the next test's fixture may get again, so a cache left behind
        // could pass for a fresh one.
        TerrainShading::InvalidateCaches();
        ShaderFx::DestroyStates();
        m_set.Clear();
        CTerrainFixture::TearDown();
    }

    // Refreshes and returns what the refresh logged.
    std::string Refresh()
    {
        ::testing::internal::CaptureStderr();
        // The second argument only identifies the map that owns the set; the address of m_set
        // serves as well as any other.
        TerrainShading::RefreshReliefSet(m_set, &m_set);
        return ::testing::internal::GetCapturedStderr();
    }

    CTextureSet m_set;
    IDirect3DTexture9* m_blank = nullptr;
};

TEST_F(TerrainShadingTest, EveryLayerGetsItsReliefOrTheFlatNormal)
{
    const std::string log = Refresh();
    EXPECT_NE(log.find("QelGrafik: kabartma dokulari: 3 dosya yuklendi"), std::string::npos) << log;
    EXPECT_NE(log.find("QelGrafik: kabartma dokusu yok (" + kReliefFolder + "dirt.dds)"), std::string::npos)
        << "the rock layer";

    IDirect3DTexture9* beach = TerrainShading::GetLayerRelief(1);
    IDirect3DTexture9* grass = TerrainShading::GetLayerRelief(2);
    EXPECT_TRUE(ShaderFx::IsReliefTexture(beach));
    EXPECT_TRUE(ShaderFx::IsReliefTexture(grass));
    EXPECT_NE(beach, grass);
    EXPECT_TRUE(ShaderFx::IsReliefTexture(TerrainShading::GetSharedRelief()));
    // Layer 0, the rock layer and indexes past the last texture get the blank normal, never null,
    // so a caller can bind the result without a check.
    for (uint32_t layer : {0u, 3u, 4u, 200u})
        EXPECT_EQ(TerrainShading::GetLayerRelief(layer), m_blank) << layer;
}

TEST_F(TerrainShadingTest, UnchangedLayersKeepTheirReliefsAndNewFolderRebuildsThem)
{
    Refresh();
    IDirect3DTexture9* beach = TerrainShading::GetLayerRelief(1);
    EXPECT_EQ(Refresh(), "") << "the same set of the same map: nothing is loaded again";
    EXPECT_EQ(TerrainShading::GetLayerRelief(1), beach);

    // This releases the loaded reliefs, and the layers fall back to the blank normal until the
    // next refresh loads the files again.
    ShaderFx::SetNormalMapFull(1);
    EXPECT_EQ(TerrainShading::GetLayerRelief(1), m_blank) << "the released reliefs are not handed out";
    const std::string log = Refresh();
    EXPECT_NE(log.find("QelGrafik: kabartma dokulari: 3 dosya yuklendi"), std::string::npos) << log;
    EXPECT_TRUE(ShaderFx::IsReliefTexture(TerrainShading::GetLayerRelief(1)));

    // Any other address counts as another map. Both refreshes load files and log them, so their
    // output is captured and dropped.
    int other = 0;
    ::testing::internal::CaptureStderr();
    TerrainShading::RefreshReliefSet(m_set, &other);
    TerrainShading::RefreshReliefSet(m_set, &m_set);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ShaderFx::IsReliefTexture(TerrainShading::GetLayerRelief(1))) << "another map rebuilds the cache";
}

TEST_F(TerrainShadingTest, BelowLevelTwoEveryLayerShowsTheFlatNormal)
{
    Refresh();
    ShaderFx::Settings().graphicsLevel = 1;
    EXPECT_EQ(TerrainShading::GetLayerRelief(1), m_blank);
    EXPECT_EQ(TerrainShading::GetSharedRelief(), m_blank);
    // Two effects are tested here: the getters look at the level on every call, and a refresh at
    // level 1 empties the cache without logging, so going back to level 2 needs another refresh.
    EXPECT_EQ(Refresh(), "");
    ShaderFx::Settings().graphicsLevel = 2;
    EXPECT_EQ(TerrainShading::GetLayerRelief(1), m_blank) << "the refresh at level 1 dropped the cache";
    Refresh();
    EXPECT_NE(TerrainShading::GetLayerRelief(1), m_blank);
}

TEST_F(TerrainShadingTest, LayerFactorsFollowTheTilingAndTheBeach)
{
    struct Case
    {
        int level;
        float factors[5];
    };
    const Case cases[] = {
        {2, {1.0f, 3.0f, 0.5f, 1.0f, 1.0f}}, // beach 3.0; grass 2.0 / 4; rock without scale 1.0; past the end 1.0
        {1, {1.0f, 2.0f, 0.5f, 1.0f, 1.0f}}, // below level 2 the beach keeps its tiling (8.0 / 4)
    };
    // Between the passes only the level changes, not the set or the map, so the refresh must not
    // keep the beach factor of the first pass: 3.0 has to become 2.0.
    for (const Case& c : cases)
    {
        ShaderFx::Settings().graphicsLevel = c.level;
        TerrainShading::RefreshLayerFactors(m_set, &m_set);
        for (uint32_t layer = 0; layer < 5; ++layer)
            EXPECT_FLOAT_EQ(TerrainShading::GetLayerFactor(layer), c.factors[layer]) << c.level << " " << layer;
    }
}

TEST_F(TerrainShadingTest, StagesTwoToSixAreSavedAndPutBack)
{
    CStateManager& states = CStateManager::Instance();
    IDirect3DTexture9* relief = nullptr;
    Refresh();
    relief = TerrainShading::GetLayerRelief(1);
    // Point filtering and wrapping differ from what BindStage sets below, so a value that is not
    // restored shows up.
    states.SetTexture(3, m_blank);
    states.SetSamplerState(3, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    states.SetSamplerState(6, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);

    TerrainShading::TStageBlock block;
    TerrainShading::SaveStages(block);
    TerrainShading::BindStage(3, relief, D3DTEXF_LINEAR, D3DTEXF_NONE, D3DTADDRESS_CLAMP);
    TerrainShading::BindStage(6, relief, D3DTEXF_LINEAR, D3DTEXF_NONE, D3DTADDRESS_CLAMP);
    IDirect3DBaseTexture9* bound = nullptr;
    uint32_t value = 0;
    states.GetTexture(3, &bound);
    EXPECT_EQ(bound, relief);
    // The setup touched MAGFILTER and ADDRESSU; reading MINFILTER and ADDRESSV shows that one
    // filter and one address argument serve both settings of their pair.
    states.GetSamplerState(3, D3DSAMP_MINFILTER, &value);
    EXPECT_EQ(value, uint32_t(D3DTEXF_LINEAR));
    states.GetSamplerState(6, D3DSAMP_ADDRESSV, &value);
    EXPECT_EQ(value, uint32_t(D3DTADDRESS_CLAMP));

    TerrainShading::RestoreStages(block);
    states.GetTexture(3, &bound);
    EXPECT_EQ(bound, m_blank);
    states.GetTexture(6, &bound);
    // Stage 6 had no texture when it was saved, and an empty stage must come back empty instead of
    // keeping the relief.
    EXPECT_EQ(bound, nullptr);
    states.GetSamplerState(3, D3DSAMP_MAGFILTER, &value);
    EXPECT_EQ(value, uint32_t(D3DTEXF_POINT));
    states.GetSamplerState(6, D3DSAMP_ADDRESSU, &value);
    EXPECT_EQ(value, uint32_t(D3DTADDRESS_WRAP));
}

class FlagModelTest : public CModelFixture
{
};

TEST_F(FlagModelTest, FlagsAreFoundByModelNameInAnyCase)
{
    struct Case
    {
        const char* name;
        bool flag;
    };
    // The prefix alone is not enough: "flag_n" is no flag, while the endings e and w are accepted
    // in either case.
    const Case cases[] = {{"Flag_E", true}, {"flag_w", true}, {"flag_n", false}, {"hero", false}};
    for (const Case& c : cases)
    {
        std::unique_ptr<CTestThing> thing = Load(modelwriter::MakeSkinnedModel(c.name, "hero.dds"));
        CGraphicThingInstance* instance = CGraphicThingInstance::New();
        instance->Initialize();
        // Room for model instance 0 and model thing 0 must be reserved before the calls below use
        // those indexes.
        instance->ReserveModelInstance(1);
        instance->ReserveModelThing(1);
        instance->RegisterModelThing(0, thing.get());
        ASSERT_TRUE(instance->SetModelInstance(0, 0, 0));
        EXPECT_EQ(TerrainShading::IsFlagModel(*instance), c.flag) << c.name;
        // The instance refers to the thing, which is destroyed at the end of this pass, so it has
        // to go first.
        CGraphicThingInstance::Delete(instance);
    }
    CGraphicThingInstance::DestroySystem();
    CGrannyModelInstance::DestroySystem();
}
} // namespace
