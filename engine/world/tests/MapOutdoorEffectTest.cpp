/*
 * Checks the effects and the seasonal tree that an outdoor map creates on request. The map keeps
 * its own ids, while the instances live in the effect manager and the tree in the forest, so the
 * tests act on the map and count what the other two hold. Both must therefore exist before the map
 * is used and must outlive it.
 */
#include "TerrainFixture.h"

#include "base/Timer.h"
#include "graphics/LightManager.h"
#include "model/EffectInstance.h"
#include "model/EffectManager.h"
#include "world/MapOutdoor.h"
#include "world/SpeedTreeDirectX.h"

#include "TreeWriter.h"

#include <gtest/gtest.h>

namespace
{
const char* const kMark = "d:/quor vuva/effect/mark.mse";

class MapOutdoorEffectTest : public CTerrainFixture
{
protected:
    void SetUp() override
    {
        CTerrainFixture::SetUp();
        m_timer.UseFixedStep();
        m_lights.Initialize();
        m_effects = std::make_unique<CEffectManager>();
        // The packs hold one generated tree and one effect made of a single light, enough for both
        // to load without textures or meshes of their own.
        AddPack({{"trees\\xmas.spt", treewriter::BuildTreeFile(treewriter::STreeDescription{})},
                 {kMark,
                  terrainfiles::Text(
                      "BoundingSphereRadius 0\nGroup Light\n{\nDuration 5\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\n"
                      "MaxRange 100\nAttenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n")}});
    }

    void TearDown() override
    {
        // The map goes first because its clean-up removes its effects and its tree through the
        // effect manager and the forest.
        m_map.reset();
        m_forest.reset();
        m_effects.reset();
        CEffectManager::DestroySystem();
        CTerrainFixture::TearDown();
    }

    // Reads the translation row of the instance's matrix. It also changes which instance the
    // manager has selected.
    D3DXVECTOR3 PositionOf(uint32_t index)
    {
        EXPECT_TRUE(m_effects->SelectEffectInstance(index));
        const D3DXMATRIX& matrix = m_effects->GetSelectedInstance()->GetGlobalMatrix();
        return D3DXVECTOR3(matrix._41, matrix._42, matrix._43);
    }

    CTimer m_timer;
    CLightManager m_lights;
    std::unique_ptr<CEffectManager> m_effects;
    std::unique_ptr<CSpeedTreeDirectX> m_forest = std::make_unique<CSpeedTreeDirectX>();
    std::unique_ptr<CMapOutdoor> m_map = std::make_unique<CMapOutdoor>();
};

TEST_F(MapOutdoorEffectTest, ASpecialEffectIsMadeOnceAndThenMovedByItsId)
{
    m_map->CreateSpecialEffect(7, 100.0f, -200.0f, 30.0f, kMark);
    ASSERT_EQ(m_effects->GetInstanceCount(), 1u);
    m_map->CreateSpecialEffect(7, 400.0f, -500.0f, 60.0f, kMark);
    ASSERT_EQ(m_effects->GetInstanceCount(), 1u);
    m_map->CreateSpecialEffect(8, 1.0f, 2.0f, 3.0f, kMark);
    EXPECT_EQ(m_effects->GetInstanceCount(), 2u);

    // The first instance made is the one id 7 moves.
    bool found = false;
    // The map does not tell which index the manager gave the effect, so the low indexes are
    // searched for a live instance at the new position.
    for (uint32_t index = 1; index < 10 && !found; ++index)
    {
        if (!m_effects->IsAliveEffect(index))
            continue;
        const D3DXVECTOR3 position = PositionOf(index);
        found = position == D3DXVECTOR3(400.0f, -500.0f, 60.0f);
    }
    EXPECT_TRUE(found);

    m_map->DeleteSpecialEffect(7);
    EXPECT_EQ(m_effects->GetInstanceCount(), 1u);
    // An id that was never made is ignored.
    m_map->DeleteSpecialEffect(99);
    EXPECT_EQ(m_effects->GetInstanceCount(), 1u);

    // An id made again after its delete names the new effect, which it can remove.
    m_map->CreateSpecialEffect(7, 5.0f, 5.0f, 5.0f, kMark);
    EXPECT_EQ(m_effects->GetInstanceCount(), 2u);
    m_map->DeleteSpecialEffect(7);
    EXPECT_EQ(m_effects->GetInstanceCount(), 1u);
    m_map->CreateSpecialEffect(7, 5.0f, 5.0f, 5.0f, kMark);

    // Initialising the map destroys every effect it made.
    m_map->Clear();
    EXPECT_EQ(m_effects->GetInstanceCount(), 0u);
}
} // namespace

namespace
{
TEST_F(MapOutdoorEffectTest, TheSeasonalTreeIsOneTreeWithItsEffect)
{
    // Counted before the first tree, so the last check shows that no tree is left over, whatever
    // was alive earlier.
    const int32_t trees = CSpeedTreeWrapper::GetLiveCount();
    m_map->CreateXMasTree(100.0f, -200.0f, 0.0f, "trees\\xmas.spt", kMark);
    ASSERT_NE(m_map->GetXMasTree(), nullptr);
    EXPECT_NE(m_map->GetXMasTreeEffect(), -1);
    EXPECT_EQ(m_effects->GetInstanceCount(), 1u);
    EXPECT_FLOAT_EQ(m_map->GetXMasTree()->GetTreePosition()[0], 100.0f);

    // A second tree replaces the first.
    m_map->CreateXMasTree(500.0f, -200.0f, 0.0f, "Trees/XMAS.spt", kMark);
    EXPECT_EQ(m_effects->GetInstanceCount(), 1u);
    EXPECT_EQ(m_forest->GetMainTreeCount(), 1u);
    EXPECT_FLOAT_EQ(m_map->GetXMasTree()->GetTreePosition()[0], 500.0f);

    m_map->DeleteXMasTree();
    EXPECT_EQ(m_map->GetXMasTree(), nullptr);
    // -1 stands for no effect.
    EXPECT_EQ(m_map->GetXMasTreeEffect(), -1);
    EXPECT_EQ(m_effects->GetInstanceCount(), 0u);

    // Destroying the map also empties the forest.
    m_map->CreateXMasTree(100.0f, -200.0f, 0.0f, "trees\\xmas.spt", kMark);
    m_map->Destroy();
    EXPECT_EQ(m_forest->GetMainTreeCount(), 0u);
    EXPECT_EQ(CSpeedTreeWrapper::GetLiveCount(), trees);
}
} // namespace
