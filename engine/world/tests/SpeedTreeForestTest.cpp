/*
 * Exercises the forest that keeps one main tree per id and the instances placed from it: loading,
 * deleting, culling, drawing, light, fog, wind and runtime time. A test calls CreateInstance,
 * which loads the main tree the first time an id is used and hangs the new instance under it, then
 * reads the outcome back through counts, the wrappers or the static runtime state. Drawing is
 * checked by comparing the global face counter with triangle counts taken from the runtime's own
 * geometry. Leaf light, colour factors and the runtime's light 0 are static and outlive a forest,
 * so the base fixture resets them before each test.
 */
#include "world/SpeedTreeDirectX.h"

#include "graphics/CullingManager.h"
#include "graphics/SpherePack.h"

#include "SpeedTreeFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>

namespace
{
constexpr uint32_t kOak = 0x1234;

class SpeedTreeForestTest : public CSpeedTreeFixture
{
protected:
    void SetUp() override
    {
        // The forest is built last, once the device, the resource manager and the tree file exist;
        // TearDown undoes this in reverse.
        CSpeedTreeFixture::SetUp();
        m_forest = std::make_unique<CSpeedTreeDirectX>();
    }

    // The forest lets go of its trees (and their images) before the resource manager goes.
    void TearDown() override
    {
        m_forest.reset();
        CSpeedTreeFixture::TearDown();
    }

    // Triangles of one full-detail tree of the default description, per part.
    uint32_t Faces(uint32_t parts)
    {
        // An id that is already loaded gives back its existing main tree, so calling this after a
        // draw neither reloads the tree nor changes what is counted.
        CSpeedTreeWrapper* main = nullptr;
        EXPECT_TRUE(m_forest->FindOrLoadTree(kOak, main, kTreeFile));
        SGeometry geometry;
        main->GetSpeedTree()->GetGeometry(geometry);
        uint32_t faces = 0;
        // A strip of n indices makes n - 2 triangles. Only the first strip length is read, which
        // is the full-detail level.
        if (parts & CSpeedTreeDirectX::kDrawBranches)
            faces += geometry.Branches.StripLengths[0] - 2;
        if (parts & CSpeedTreeDirectX::kDrawFronds)
            faces += geometry.Fronds.StripLengths[0] - 2;
        // A leaf is a card of two triangles, so the 60 leaves of level 0 give 120 faces.
        if (parts & CSpeedTreeDirectX::kDrawLeaves)
            faces += geometry.Leaves0.LeafCounts[0] * 2;
        return faces;
    }

    std::unique_ptr<CSpeedTreeDirectX> m_forest;
};

TEST_F(SpeedTreeForestTest, InstancesOfOneIdShareOneMainTreeLoadedOnce)
{
    EXPECT_EQ(CSpeedTreeForest::InstancePtr(), m_forest.get());
    EXPECT_EQ(CSpeedTreeRT::GetNumWindMatrices(), 40);
    // The live count covers every wrapper in the process, so the test compares against a starting
    // value and not against zero.
    const int32_t before = CSpeedTreeWrapper::GetLiveCount();

    CSpeedTreeWrapper* first = m_forest->CreateInstance(100.0f, 200.0f, 0.0f, kOak, kTreeFile);
    ASSERT_NE(first, nullptr);
    std::filesystem::remove(kTreeFile); // a second load would fail now
    CSpeedTreeWrapper* second = m_forest->CreateInstance(900.0f, 200.0f, 0.0f, kOak, kTreeFile);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_forest->GetMainTreeCount(), 1u);
    EXPECT_EQ(first->GetParent(), second->GetParent());
    // Three new wrappers: the shared main tree and its two instances.
    EXPECT_EQ(CSpeedTreeWrapper::GetLiveCount(), before + 3);
    EXPECT_FLOAT_EQ(second->GetTreePosition()[0], 900.0f);
    // The position is held both by the wrapper and by its runtime tree, and the two must agree.
    EXPECT_FLOAT_EQ(second->GetSpeedTree()->GetTreePosition()[0], 900.0f);

    // Instances go together with their main trees, so first and second must not be used after
    // this.
    m_forest->RemoveAll();
    EXPECT_EQ(m_forest->GetMainTreeCount(), 0u);
    EXPECT_EQ(CSpeedTreeWrapper::GetLiveCount(), before);
}

TEST_F(SpeedTreeForestTest, NewInstancesEnterTheCullingTreeAtTheirBoundingSphere)
{
    // The culling manager has to exist before CreateInstance, because the instance gets its
    // culling node while it is being created.
    CCullingManager culling;
    CSpeedTreeWrapper* instance = m_forest->CreateInstance(100.0f, 200.0f, 0.0f, kOak, kTreeFile);
    ASSERT_NE(instance, nullptr);
    ASSERT_NE(instance->GetCullingNode(), nullptr);
    instance->Update(); // moves the node to the sphere's centre
    const D3DXVECTOR3& centre = instance->GetCullingNode()->GetPos();
    EXPECT_FLOAT_EQ(centre.x, 100.0f);
    // The default tree is 900 high and stands at z 0, so the sphere's centre lies at half its
    // height, 450.
    EXPECT_FLOAT_EQ(centre.z, 450.0f);
    m_forest->DeleteInstance(instance); // leaves the tree before the culling manager goes
}

TEST_F(SpeedTreeForestTest, AFileThatCannotBeOpenedOrLoadedGivesNoTreeAndIsTriedAgain)
{
    EXPECT_EQ(m_forest->CreateInstance(0, 0, 0, 7, "trees/missing.spt"), nullptr);
    EXPECT_EQ(m_forest->GetMainTreeCount(), 0u);

    // This file opens but does not parse, unlike the missing one above, so the runtime's reason is
    // expected on stderr.
    WriteFile("trees/broken.spt", {'L', 'T', 'R', 'E', 9, 0});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(m_forest->CreateInstance(0, 0, 0, 8, "trees/broken.spt"), nullptr);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("SpeedTreeRT Error: "));
    EXPECT_EQ(m_forest->GetMainTreeCount(), 0u);

    // Id 7 failed above. Its success now shows that a failed load leaves no entry behind; id 8
    // still has none, so the count is 1 and not 2.
    WriteTree(m_description, "trees/missing.spt");
    EXPECT_NE(m_forest->CreateInstance(0, 0, 0, 7, "trees/missing.spt"), nullptr);
    EXPECT_EQ(m_forest->GetMainTreeCount(), 1u);
}

TEST_F(SpeedTreeForestTest, DeletingRemovesOnlyInstancesAndKeepsTheMainTree)
{
    CSpeedTreeWrapper* instance = m_forest->CreateInstance(0, 0, 0, kOak, kTreeFile);
    ASSERT_NE(instance, nullptr);
    CSpeedTreeWrapper* main = instance->GetParent();
    // Created before the live count is sampled, so it is part of the baseline.
    CSpeedTreeWrapper unparented;
    const int32_t live = CSpeedTreeWrapper::GetLiveCount();

    // Null, a main tree and a wrapper without a parent are all ignored: only a wrapper that hangs
    // under a main tree can be deleted here.
    m_forest->DeleteInstance(nullptr);
    m_forest->DeleteInstance(main);
    m_forest->DeleteInstance(&unparented);
    EXPECT_EQ(CSpeedTreeWrapper::GetLiveCount(), live);

    m_forest->DeleteInstance(instance);
    EXPECT_EQ(CSpeedTreeWrapper::GetLiveCount(), live - 1);
    // The main tree stays loaded even with no instances left, so the next instance of this id
    // needs no file access.
    EXPECT_EQ(m_forest->GetMainTreeCount(), 1u);
}

TEST_F(SpeedTreeForestTest, TheRangeTestLooksAtTheGroundPlaneOnly)
{
    // The height of 5000 is far outside the range; if z counted, no case could be inside.
    const D3DXVECTOR3 centre(1000.0f, 1000.0f, 5000.0f);
    // Each axis is tested by itself against range plus radius, with the limit included. At x 1500
    // the distance is 500: 300 + 200 reaches it, 300 + 199 does not. The last case is 500 away on
    // both axes, about 707 in a straight line, and still inside, so the area is a square and not a
    // circle.
    const struct
    {
        float x, y, r;
        bool inside;
    } cases[] = {{1500, 1000, 200, true},
                 {1500, 1000, 199, false},
                 {1000, 500, 200, true},
                 {1000, 499, 200, false},
                 {500, 1500, 200, true}};
    for (const auto& c : cases)
        EXPECT_EQ(CSpeedTreeForest::IsInRange(centre, 300.0f, c.x, c.y, c.r), c.inside)
            << c.x << "," << c.y << " r " << c.r;
}

TEST_F(SpeedTreeForestTest, RenderTreesInRangeDrawsTheNearTreesShownOrNot)
{
    CSpeedTreeWrapper* near = m_forest->CreateInstance(0, 0, 0, kOak, kTreeFile);
    CSpeedTreeWrapper* far = m_forest->CreateInstance(20000, 0, 0, kOak, kTreeFile);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    // Hiding the near tree shows that this pass ignores visibility, unlike DrawForest.
    near->Hide();
    CStateManager& states = CStateManager::Instance();
    // An unusual value, so that a pass which puts back some default instead of the previous
    // reference is noticed.
    states.SetRenderState(D3DRS_ALPHAREF, 7);

    CGraphicBase::ResetFaceCount();
    // The near tree is 100 from the centre; the far one is 19900 away, well beyond 500 plus its
    // radius of about 557.
    m_forest->RenderTreesInRange(100.0f, 0.0f, 500.0f);
    EXPECT_EQ(CGraphicBase::GetFaceCount(), Faces(CSpeedTreeDirectX::kDrawBranches | CSpeedTreeDirectX::kDrawFronds |
                                                  CSpeedTreeDirectX::kDrawLeaves));
    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHAREF), 7u);
}

TEST_F(SpeedTreeForestTest, DrawForestDrawsTheShownInstancesPartByPartAndPutsTheStatesBack)
{
    CSpeedTreeWrapper* shown = m_forest->CreateInstance(0, 0, 0, kOak, kTreeFile);
    CSpeedTreeWrapper* hidden = m_forest->CreateInstance(300, 0, 0, kOak, kTreeFile);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(hidden, nullptr);
    hidden->Hide();
    // Switches on the runtime's light 0, which the fixture left off.
    ASSERT_TRUE(m_forest->ResetDeviceState());
    EXPECT_TRUE(CSpeedTreeRT::GetLightState(0));

    CStateManager& states = CStateManager::Instance();
    states.SetRenderState(D3DRS_LIGHTING, 1);
    const uint32_t cull = states.GetRenderState(D3DRS_CULLMODE);
    const uint32_t alphaTest = states.GetRenderState(D3DRS_ALPHATESTENABLE);
    const uint32_t parts[] = {CSpeedTreeDirectX::kDrawBranches,
                              CSpeedTreeDirectX::kDrawLeaves | CSpeedTreeDirectX::kDrawFronds,
                              CSpeedTreeDirectX::kDrawAll};
    // The hidden instance would double every count, so matching the faces of a single tree proves
    // both the part selection and the skipping.
    for (const uint32_t flags : parts)
    {
        CGraphicBase::ResetFaceCount();
        CScreen::Clear();
        m_forest->DrawForest(flags);
        EXPECT_EQ(CGraphicBase::GetFaceCount(), Faces(flags)) << flags;
    }
    // The screen is cleared in every round, so these pixels come from the last one, kDrawAll.
    EXPECT_GT(CountLitPixels(), 100);
    EXPECT_EQ(states.GetRenderState(D3DRS_LIGHTING), 1u);
    EXPECT_EQ(states.GetRenderState(D3DRS_CULLMODE), cull);
    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHATESTENABLE), alphaTest);
    uint32_t stage1 = 0;
    states.GetTextureStageState(1, D3DTSS_COLOROP, &stage1);
    EXPECT_EQ(stage1, uint32_t(D3DTOP_DISABLE));
    // The light switch belongs to the runtime and not to the forest, so it would stay on after
    // this test.
    CSpeedTreeRT::SetLightState(0, false);
}

TEST_F(SpeedTreeForestTest, TheCameraIsTheViewTimesTheProjection)
{
    // The two matrices do not commute, which pins the order: view times projection gives a
    // translation of (2, 4, 6), the reverse would leave (1, 2, 3).
    D3DXMATRIX view, projection;
    D3DXMatrixTranslation(&view, 1.0f, 2.0f, 3.0f);
    D3DXMatrixScaling(&projection, 2.0f, 2.0f, 2.0f);
    m_forest->SetViewProjection(D3DXVECTOR3(0, 0, 0), view, projection);
    const D3DXMATRIX expected = view * projection;
    EXPECT_EQ(m_forest->GetCompoundMatrix(), expected);
}

TEST_F(SpeedTreeForestTest, TheLightGivesTheLeafLightAndColourFactors)
{
    // The direction is the way the light travels; the leaves get the unit vector back towards it,
    // so (0, 0, -2) becomes (0, 0, 1). The colour factors are the diffuse channels divided by the
    // largest one: 2, 1, 0.5 become 1, 0.5, 0.25 before the lower limit applies.
    m_forest->SetTreeLight({0.0f, 0.0f, -2.0f}, {0.1f, 0.2f, 0.3f, 1.0f}, {2.0f, 1.0f, 0.5f, 1.0f});
    EXPECT_TRUE(CSpeedTreeWrapper::IsLeafLightValid());
    EXPECT_FLOAT_EQ(CSpeedTreeWrapper::GetLeafLight()[2], 1.0f);
    const float* factors = CSpeedTreeWrapper::GetColorFactors();
    EXPECT_FLOAT_EQ(factors[0], 1.0f);
    EXPECT_FLOAT_EQ(factors[1], 0.5f);
    EXPECT_FLOAT_EQ(factors[2], 0.5f); // 0.25 raised to 0.5
    EXPECT_FLOAT_EQ(m_forest->GetLightRecord().direction[3], 1.0f);
    EXPECT_FLOAT_EQ(m_forest->GetLightRecord().ambient[2], 0.3f);

    // No direction: the leaves keep the runtime's colours. No diffuse: plain factors.
    m_forest->SetTreeLight({0.0f, 0.0f, 0.0f}, {0, 0, 0, 1}, {0.0f, 0.0f, 0.0f, 1.0f});
    // A zero vector cannot be normalised and a zero maximum cannot be divided by, so both cases
    // have their own fallback.
    EXPECT_FALSE(CSpeedTreeWrapper::IsLeafLightValid());
    EXPECT_FLOAT_EQ(CSpeedTreeWrapper::GetColorFactors()[2], 1.0f);

    m_forest->SetFogRange(100.0f, 300.0f);
    // One over the width of the fog range: 1 / (300 - 100) = 0.005.
    EXPECT_FLOAT_EQ(m_forest->GetFogRecord()[2], 0.005f);
    EXPECT_FLOAT_EQ(m_forest->GetFogRecord()[3], 0.0f);
}

TEST_F(SpeedTreeForestTest, WindReachesTheInstancesOnlyWhenItChanges)
{
    CSpeedTreeWrapper* first = m_forest->CreateInstance(0, 0, 0, kOak, kTreeFile);
    ASSERT_NE(first, nullptr);
    m_forest->ApplyWindStrength(0.2f);
    EXPECT_FLOAT_EQ(first->GetSpeedTree()->GetWindStrength(), 0.2f);
    EXPECT_FLOAT_EQ(first->GetParent()->GetSpeedTree()->GetWindStrength(), 0.0f); // main trees are not called

    // The same strength again calls nobody: a tree made in between keeps its own.
    CSpeedTreeWrapper* later = m_forest->CreateInstance(500, 0, 0, kOak, kTreeFile);
    m_forest->ApplyWindStrength(0.2f);
    EXPECT_FLOAT_EQ(later->GetSpeedTree()->GetWindStrength(), 0.0f);
    // A changed strength goes to every instance, including the one that missed the earlier value.
    m_forest->ApplyWindStrength(0.5f);
    EXPECT_FLOAT_EQ(later->GetSpeedTree()->GetWindStrength(), 0.5f);
}

TEST_F(SpeedTreeForestTest, LibraryTimeCountsFromTheFirstValue)
{
    // The first value becomes the zero point, so 103.5 later reads as 103.5 - 100 = 3.5.
    m_forest->AdvanceLibraryTime(100.0f);
    EXPECT_FLOAT_EQ(CSpeedTreeRT::GetTime(), 0.0f);
    m_forest->AdvanceLibraryTime(103.5f);
    EXPECT_FLOAT_EQ(CSpeedTreeRT::GetTime(), 3.5f);
}
} // namespace
