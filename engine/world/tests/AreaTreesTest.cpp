#include "AreaModelFixture.h"

#include "world/SpeedTreeDirectX.h"
#include "world/SpeedTreeWrapper.h"

#include "TreeWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
constexpr uint32_t kOak = 400;
constexpr uint32_t kNoFile = 401;
constexpr uint32_t kNoKey = 402;

class AreaTreesTest : public CAreaModelFixture
{
protected:
    void SetUp() override
    {
        CAreaModelFixture::SetUp();
        std::filesystem::create_directories("trees");
        const std::vector<uint8_t> white = fixtures::MakeDDS("DXT1", 4, 4, 1, fixtures::SolidBlock("DXT1", 0xFFFF));
        for (const char* name : {"trees/bark.dds", "trees/tree_composite.dds", "trees/tree_shadow.dds"})
            WriteFile(name, white);
        WriteFile("trees/oak.spt", treewriter::BuildTreeFile(treewriter::STreeDescription()));
        m_forest = std::make_unique<CSpeedTreeDirectX>();
        AddProperties(
            {{kOak, {{"PropertyType", "Tree"}, {"PropertyName", "oak"}, {"TreeFile", "trees/oak.spt"}}},
             {kNoFile, {{"PropertyType", "Tree"}, {"PropertyName", "gone"}, {"TreeFile", "trees/missing.spt"}}},
             {kNoKey, {{"PropertyType", "Tree"}, {"PropertyName", "bare"}}}});
    }

    // The trees go before the forest, the forest before the resources.
    void TearDown() override
    {
        m_area.Clear();
        m_forest.reset();
        CAreaModelFixture::TearDown();
    }

    const CArea::SObjectInstance* Slot(uint32_t crc) const
    {
        for (uint32_t i = 0; i < m_area.GetSlotCount(); ++i)
        {
            const TAreaObjectRecord* record = nullptr;
            const CArea::SObjectInstance* instance = nullptr;
            if (m_area.GetRecord(i, &record) && record->dwCRC == crc && m_area.GetSlotInstance(i, &instance))
                return instance;
        }
        return nullptr;
    }

    std::unique_ptr<CSpeedTreeDirectX> m_forest;
    CArea m_area;
};

TEST_F(AreaTreesTest, TreesComeFromTheForestUnderTheirPropertyId)
{
    AddObjects({"100 200 10 400 0 5 3", "-100 200 0 400", "0 0 0 401", "0 0 0 402"});
    m_area.Load(kCell);
    const int32_t before = CSpeedTreeWrapper::GetLiveCount();
    ::testing::internal::CaptureStderr();
    // Streaming stops after its time budget each frame: a loaded machine needs more frames.
    EXPECT_TRUE(m_area.Update(D3DXVECTOR3(0, 0, 0)));
    while (m_area.IsUnfinished())
        m_area.Update(D3DXVECTOR3(0, 0, 0));
    ::testing::internal::GetCapturedStderr();

    const CArea::SObjectInstance* oak = Slot(kOak);
    ASSERT_NE(oak, nullptr);
    EXPECT_EQ(oak->dwType, PROPERTY_TYPE_TREE);
    ASSERT_NE(oak->pTree, nullptr);
    EXPECT_EQ(m_forest->GetMainTreeCount(), 1u);
    // Two instances and their one main tree.
    EXPECT_EQ(CSpeedTreeWrapper::GetLiveCount(), before + 3);
    ASSERT_EQ(m_area.GetTreeList().size(), 2u);
    const float* position = oak->pTree->GetTreePosition();
    EXPECT_FLOAT_EQ(position[2], position[0] > 0.0f ? 15.0f : 0.0f);
    // The tree's own collision object (one cylinder in the default description).
    EXPECT_EQ(oak->pTree->GetCollisionInstanceCount(), 1u);

    // A tree file that cannot be loaded keeps its tree type without a tree; a property without
    // a tree file stays type 0.
    const CArea::SObjectInstance* noFile = Slot(kNoFile);
    ASSERT_NE(noFile, nullptr);
    EXPECT_EQ(noFile->dwType, PROPERTY_TYPE_TREE);
    EXPECT_EQ(noFile->pTree, nullptr);
    EXPECT_EQ(Slot(kNoKey)->dwType, PROPERTY_TYPE_NONE);

    // The portal filter lists trees as it lists things: only the tree with id 3.
    m_area.SetPortalFilter(true);
    m_area.AddVisiblePortal(3);
    m_area.RebuildVisibleLists();
    ASSERT_EQ(m_area.GetTreeList().size(), 1u);
    EXPECT_FLOAT_EQ(m_area.GetTreeList()[0]->GetTreePosition()[0], 100.0f);
    EXPECT_FLOAT_EQ(m_area.GetTreeList()[0]->GetTreePosition()[2], 15.0f);
    m_area.SetPortalFilter(false);
    m_area.RebuildVisibleLists();
    EXPECT_EQ(m_area.GetTreeList().size(), 2u);

    // Leaving deletes the instances from the forest; the main tree stays loaded.
    EXPECT_TRUE(m_area.Update(D3DXVECTOR3(900000, 0, 0)));
    while (m_area.IsUnfinished())
        m_area.Update(D3DXVECTOR3(900000, 0, 0));
    EXPECT_TRUE(m_area.GetTreeList().empty());
    EXPECT_EQ(CSpeedTreeWrapper::GetLiveCount(), before + 1);
    EXPECT_EQ(m_forest->GetMainTreeCount(), 1u);
}
} // namespace
