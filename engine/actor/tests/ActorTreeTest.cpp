// Tree races: the actor stands as a tree of the map's forest that follows it, and gives the tree
// back when it is destroyed, unless a map change has emptied the forest first.
#include "ActorFixture.h"

#include "graphics/tests/ImageFixtures.h"
#include "pack/CRC32.h"
#include "world/SpeedTreeDirectX.h"
#include "world/SpeedTreeForest.h"

#include "TreeWriter.h"

#include <filesystem>
#include <memory>

namespace
{
constexpr uint32_t kTreeRace = 7;

class ActorTreeTest : public CActorFixture
{
protected:
    void SetUp() override
    {
        CActorFixture::SetUp();
        std::filesystem::create_directories("trees");
        WriteFile("trees/oak.spt", treewriter::BuildTreeFile(treewriter::STreeDescription()));
        const std::vector<uint8_t> white = fixtures::MakeDDS("DXT1", 4, 4, 1, fixtures::SolidBlock("DXT1", 0xFFFF));
        for (const char* name : {"trees/bark.dds", "trees/tree_composite.dds", "trees/tree_shadow.dds"})
            WriteFile(name, white);
        WriteText("race/tree.msm", "ScriptType RaceDataScript\nTreeFileName \"Trees\\Oak.spt\"\n");
        m_forest = std::make_unique<CSpeedTreeDirectX>();
        CRaceData* race = MakeRace(kTreeRace, "race/tree.msm");
        AddMotion(race, kGeneral, 1, 1.0f);
    }

    // The actors give their trees back, then the forest goes before the pictures it holds.
    void TearDown() override
    {
        m_actors.clear();
        m_forest.reset();
        CActorFixture::TearDown();
    }

    // Instances of the oak, which the race names in another spelling.
    uint32_t TreeCount() const
    {
        const std::string name = "trees/oak.spt";
        CSpeedTreeWrapper* main = nullptr;
        if (!m_forest->FindOrLoadTree(GetCaseCRC32(name.data(), name.size()), main, name.c_str()))
            return 0;
        uint32_t count = 0;
        main->GetInstanceArray(count);
        return count;
    }

    CActorInstance* MakeTree(float x, float y)
    {
        m_actors.push_back(std::make_unique<CActorInstance>());
        CActorInstance* actor = m_actors.back().get();
        actor->SetEventHandler(CActorInstance::IEventHandler::GetEmptyPtr());
        TPixelPosition position;
        position.x = x;
        position.y = y;
        actor->SetPixelPosition(position);
        EXPECT_TRUE(actor->SetRace(kTreeRace));
        actor->SetShape(0);
        return actor;
    }

    std::unique_ptr<CSpeedTreeDirectX> m_forest;
};

TEST_F(ActorTreeTest, ATreeRaceStandsAsAForestTreeThatFollowsIt)
{
    CActorInstance* actor = MakeTree(300.0f, 400.0f);
    CSpeedTreeWrapper* tree = actor->GetTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(TreeCount(), 1u);
    EXPECT_EQ(tree->GetPosition(), D3DXVECTOR3(300.0f, -400.0f, 0.0f));

    TPixelPosition moved;
    moved.x = 500.0f;
    moved.y = 100.0f;
    moved.z = 20.0f;
    actor->SetPixelPosition(moved);
    EXPECT_EQ(tree->GetPosition(), D3DXVECTOR3(500.0f, -100.0f, 20.0f));

    // A second shape replaces the tree instead of adding one.
    actor->SetShape(0);
    EXPECT_EQ(TreeCount(), 1u);

    actor->Destroy();
    EXPECT_EQ(actor->GetTree(), nullptr);
    EXPECT_EQ(TreeCount(), 0u);
}

TEST_F(ActorTreeTest, DestroyTreeGivesTheTreeBack)
{
    CActorInstance* actor = MakeTree(0.0f, 0.0f);
    ASSERT_NE(actor->GetTree(), nullptr);
    actor->DestroyTree();
    EXPECT_EQ(actor->GetTree(), nullptr);
    EXPECT_EQ(TreeCount(), 0u);
}

TEST_F(ActorTreeTest, AForestEmptiedByAMapChangeIsNotAskedAgain)
{
    CActorInstance* actor = MakeTree(0.0f, 0.0f);
    ASSERT_NE(actor->GetTree(), nullptr);
    m_forest->RemoveAll();
    EXPECT_EQ(actor->GetTree(), nullptr);
    // Moving on and going away leave the emptied forest alone.
    TPixelPosition moved;
    moved.x = 100.0f;
    actor->SetPixelPosition(moved);
    actor->Destroy();
    EXPECT_EQ(actor->GetTree(), nullptr);
}

TEST_F(ActorTreeTest, WithoutAForestOrALoadableFileThereIsNoTree)
{
    WriteText("race/lost.msm", "ScriptType RaceDataScript\nTreeFileName \"trees/missing.spt\"\n");
    MakeRace(kTreeRace + 1, "race/lost.msm");
    m_actors.push_back(std::make_unique<CActorInstance>());
    CActorInstance* lost = m_actors.back().get();
    ASSERT_TRUE(lost->SetRace(kTreeRace + 1));
    lost->SetShape(0);
    EXPECT_EQ(lost->GetTree(), nullptr);

    m_forest.reset();
    CActorInstance* actor = MakeTree(0.0f, 0.0f);
    EXPECT_EQ(actor->GetTree(), nullptr);
}
} // namespace
