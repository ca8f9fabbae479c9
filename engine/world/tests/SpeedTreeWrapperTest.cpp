/*
 * Loads single tree wrappers from bytes made by the tree writer and checks what they turn into:
 * materials, images, vertex buffers, leaf colours, wind movement, bounds, collision shapes and
 * drawn faces. A main tree owns the buffers and images, and its instances only point at them. Leaf
 * tests lock the leaf buffer and compare its vertices with the runtime's geometry, while the
 * static helpers for light and wind are compared with formulas written out here. Wind level, tree
 * light and leaf light are static settings shared by all wrappers, so a test sets them before the
 * load or draw that reads them, and the fixture resets them.
 */
#include "world/SpeedTreeWrapper.h"

#include "graphics/BaseCollisionInstance.h"
#include "graphics/CollisionInstances.h"

#include "SpeedTreeFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
class SpeedTreeWrapperTest : public CSpeedTreeFixture
{
protected:
    // The vertices of a leaf level as they sit in its buffer.
    static std::vector<PDTVertex> LeafVertices(const CSpeedTreeWrapper& tree, uint32_t level)
    {
        const CGraphicVertexBuffer* buffer = tree.GetLeafBuffer(level);
        // A level without a buffer gives an empty list, so callers check the size before indexing.
        if (!buffer)
            return {};
        void* data = nullptr;
        // Offset and size 0 lock the whole buffer. The vertices are copied out before Unlock,
        // after which the pointer is no longer valid.
        EXPECT_TRUE(SUCCEEDED(buffer->GetD3DVertexBuffer()->Lock(0, 0, &data, D3DLOCK_READONLY)));
        const auto* vertices = static_cast<const PDTVertex*>(data);
        std::vector<PDTVertex> out(vertices, vertices + buffer->GetVertexCount());
        buffer->GetD3DVertexBuffer()->Unlock();
        return out;
    }

    // Kept apart from the test body because a failed ASSERT returns only from the function it is
    // in: the test then still reaches its DestroySystem call.
    static void CheckCollisions(CSpeedTreeWrapper& tree);
};

TEST_F(SpeedTreeWrapperTest, LoadingFillsMaterialsImagesAndBuffers)
{
    // The inner block ends the tree's life, so the count after it shows that the destructor gave
    // the wrapper back.
    const int32_t before = CSpeedTreeWrapper::GetLiveCount();
    {
        CSpeedTreeWrapper tree;
        EXPECT_EQ(CSpeedTreeWrapper::GetLiveCount(), before + 1);
        ASSERT_TRUE(Load(tree));

        const CTreeMaterial& branch = tree.GetBranchMaterial();
        EXPECT_FLOAT_EQ(branch.Diffuse.r, 0.6f);
        EXPECT_FLOAT_EQ(branch.Ambient.b, 0.3f);
        EXPECT_FLOAT_EQ(branch.Diffuse.a, 1.0f);
        EXPECT_FLOAT_EQ(branch.Power, 8.0f);
        EXPECT_FLOAT_EQ(tree.GetLeafMaterial().Power, 5.0f);
        EXPECT_FLOAT_EQ(tree.GetFrondMaterial().Diffuse.g, 0.7f);

        // The textures are the ".dds" files of the same names beside the tree file.
        EXPECT_FALSE(tree.GetBranchImage().IsEmpty());
        EXPECT_FALSE(tree.GetShadowImage().IsEmpty());
        EXPECT_FALSE(tree.GetCompositeImage().IsEmpty());

        EXPECT_EQ(tree.GetBranchVertexCount(), (5u + 6u * 3u) * 7u);
        EXPECT_GT(tree.GetFrondVertexCount(), 0u);
        // Each leaf is stored as two separate triangles, six vertices, so 60 leaves take 360
        // vertices and the 20 leaves of level 2 take 120.
        EXPECT_EQ(tree.GetLeafBuffer(0)->GetVertexCount(), 60u * 6u);
        EXPECT_EQ(tree.GetLeafBuffer(2)->GetVertexCount(), 20u * 6u);
        // Asking for a level the tree does not have gives null and not an error.
        EXPECT_EQ(tree.GetLeafBuffer(3), nullptr);
        // The fixture set the tree light to 0 before the load, so the runtime's own leaf colours
        // are kept.
        EXPECT_FALSE(tree.HasLeafLighting());
    }
    EXPECT_EQ(CSpeedTreeWrapper::GetLiveCount(), before);
}

TEST_F(SpeedTreeWrapperTest, BrokenTreeDataIsRefusedWithTheRuntimesReason)
{
    // Loading tries the bytes in memory first and then the named file. Here both fail, so the
    // error names the file, the last thing tried.
    m_bytes = {'N', 'O', 'P', 'E'};
    CSpeedTreeWrapper tree;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(tree.LoadFromFile("trees/missing.spt", m_bytes.data(), static_cast<uint32_t>(m_bytes.size())));
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                ::testing::HasSubstr("SpeedTreeRT Error: cannot open trees/missing.spt"));
    // A failed load leaves no runtime tree behind, and without one no instance can be made. The
    // same wrapper can still be loaded again, as the next step does.
    EXPECT_EQ(tree.GetSpeedTree(), nullptr);
    EXPECT_EQ(tree.NewInstance(), nullptr);

    // The bytes are bad but the file on disk is a tree: it is read from there.
    EXPECT_TRUE(tree.LoadFromFile(kTreeFile, m_bytes.data(), static_cast<uint32_t>(m_bytes.size())));
}

TEST_F(SpeedTreeWrapperTest, MissingOrClimbingTexturesLeaveTheirImagesEmpty)
{
    // A name that climbs out of the tree's folder is refused with a message; the composite texture
    // below is an acceptable name without a file. Both end as an empty image, and neither makes
    // the load fail.
    m_description.branchTexture = "../outside/bark.tga";
    m_description.compositeTexture = "nowhere.tga";
    // SetUp has already written the default tree, so a changed description takes effect only after
    // writing again, which renews both the file and m_bytes.
    WriteTree(m_description);
    CSpeedTreeWrapper tree;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Load(tree));
    EXPECT_THAT(::testing::internal::GetCapturedStderr(),
                ::testing::HasSubstr("CSpeedTreeWrapper::LoadTexture - refused texture name ../outside/bark.tga"));
    EXPECT_TRUE(tree.GetBranchImage().IsEmpty());
    EXPECT_TRUE(tree.GetCompositeImage().IsEmpty());
    // Its name was left alone, which shows that one bad texture does not stop the others.
    EXPECT_FALSE(tree.GetShadowImage().IsEmpty());
}

TEST_F(SpeedTreeWrapperTest, LibraryColoursBecomeDeviceColours)
{
    // Red and blue trade places while alpha and green stay: in 0x80123456 the bytes 12 and 56
    // swap, giving 0x80563412.
    EXPECT_EQ(CSpeedTreeWrapper::ToARGB(0xFF0000FFu), 0xFFFF0000u);
    EXPECT_EQ(CSpeedTreeWrapper::ToARGB(0x80123456u), 0x80563412u);

    CSpeedTreeWrapper tree;
    ASSERT_TRUE(Load(tree));
    SGeometry geometry;
    tree.GetSpeedTree()->GetGeometry(geometry, SpeedTree_LeafGeometry);
    const std::vector<PDTVertex> vertices = LeafVertices(tree, 0);
    ASSERT_EQ(vertices.size(), 60u * 6u);
    // Leaf 1's six vertices: its colour, and its centre plus corners 0, 1, 2, 0, 2, 3.
    const uint32_t card = geometry.Leaves0.CardIndices[1];
    // Two triangles sharing the diagonal from corner 0 to corner 2 make up the card.
    const int corners[6] = {0, 1, 2, 0, 2, 3};
    for (int v = 0; v < 6; ++v)
    {
        // Leaf 1 starts at vertex 6. Using it instead of leaf 0 lets a wrong stride show up, since
        // every offset of leaf 0 is zero.
        const PDTVertex& vertex = vertices[6 + v];
        EXPECT_EQ(vertex.diffuse, CSpeedTreeWrapper::ToARGB(geometry.Leaves0.Colors[1]));
        // A card has four corners of three floats, so 12 per card, and four texture coordinate
        // pairs, so 8 per card. Corner 3 of card 2 starts at 2 * 12 + 3 * 3 = 33.
        const float* corner = geometry.Leaves0.CardCorners + card * 12 + corners[v] * 3;
        EXPECT_NEAR(vertex.position.x, geometry.Leaves0.CenterCoords[3] + corner[0], 1e-3f);
        EXPECT_NEAR(vertex.position.z, geometry.Leaves0.CenterCoords[5] + corner[2], 1e-3f);
        EXPECT_FLOAT_EQ(vertex.texCoord.x, geometry.Leaves0.CardTexCoords[card * 8 + corners[v] * 2]);
    }
}

TEST_F(SpeedTreeWrapperTest, LeafLightingFollowsTheEnvironmentLight)
{
    // Points from the leaf towards the light, so a normal equal to it faces the light.
    const float toLight[3] = {0.0f, 0.0f, 1.0f};
    const float factors[3] = {1.0f, 0.5f, 0.5f};
    CSpeedTreeWrapper::SetLeafLight(toLight, true);
    CSpeedTreeWrapper::SetColorFactors(factors);
    // As the normal turns from away, through sideways, to facing the light, s goes 0, 0.5, 1 and d
    // is 0.6 * s. Each channel is multiplied by its factor times d plus 0.65, and the added 0.5
    // makes the cast round to nearest. Facing the light, red is 200 * 1.25 = 250 and green 100 *
    // 0.95 = 95.
    const struct
    {
        float normal[3];
        uint32_t expected;
    } cases[] = {
        // Facing away: s = 0, d = 0, every channel x 0.65.
        {{0, 0, -1},
         0xFF000000u | (uint32_t(200 * 0.65f + 0.5f) << 16) | (uint32_t(100 * 0.65f + 0.5f) << 8) |
             uint32_t(40 * 0.65f + 0.5f)},
        // Facing the light: d = 0.6; red x (0.6 + 0.65), green and blue x (0.3 + 0.65).
        {{0, 0, 1},
         0xFF000000u | (uint32_t(200 * 1.25f + 0.5f) << 16) | (uint32_t(100 * 0.95f + 0.5f) << 8) |
             uint32_t(40 * 0.95f + 0.5f)},
        // Sideways: s = 0.5, d = 0.3.
        {{1, 0, 0},
         0xFF000000u | (uint32_t(200 * 0.95f + 0.5f) << 16) | (uint32_t(100 * 0.8f + 0.5f) << 8) |
             uint32_t(40 * 0.8f + 0.5f)},
    };
    // The colour holds red 200, green 100 and blue 40. For the clamping check further down, a red
    // of 255 would reach 255 * 1.25 = 318.75, more than a byte holds.
    for (const auto& c : cases)
        EXPECT_EQ(CSpeedTreeWrapper::LightLeafColor(0xFFC86428u, c.normal), c.expected) << c.normal[0] << c.normal[2];
    // Bright channels are clamped.
    EXPECT_EQ(CSpeedTreeWrapper::LightLeafColor(0x00FFFFFFu, cases[1].normal) & 0x00FF0000u, 0x00FF0000u);
}

TEST_F(SpeedTreeWrapperTest, TreeLightMakesTheTreeLightItsOwnLeaves)
{
    // Has to be set before Load, which decides there who lights the leaves.
    CSpeedTreeWrapper::SetTreeLight(1);
    CSpeedTreeWrapper tree;
    ASSERT_TRUE(Load(tree));
    EXPECT_TRUE(tree.HasLeafLighting());
    // The runtime is told that the caller does the lighting.
    EXPECT_EQ(tree.GetSpeedTree()->GetLeafLightingMethod(), CSpeedTreeRT::kLightCaller);

    // Without leaf normals the tree cannot light its leaves.
    m_description.leafNormals = false;
    WriteTree(m_description);
    CSpeedTreeWrapper plain;
    ASSERT_TRUE(Load(plain));
    // The tree light is still 1 here, so the missing normals alone turn the lighting off.
    EXPECT_FALSE(plain.HasLeafLighting());
}

TEST_F(SpeedTreeWrapperTest, TreeMatrixLeansWithTheWindLevel)
{
    const float here[3] = {1000.0f, 2000.0f, 30.0f};
    // Milliseconds: the formula below works with 123.456 seconds.
    const uint32_t now = 123456;
    D3DXMATRIX calm, level3, level4, branches;
    CSpeedTreeWrapper::BuildTreeMatrix(here, CSpeedTreeWrapper::kLeafPartScale, 0, now, calm);
    // Level 0 leaves a plain move to the tree's position. The third row is where a lean would
    // appear, since it shifts x and y in proportion to height and so keeps the foot of the tree in
    // place.
    EXPECT_FLOAT_EQ(calm._31, 0.0f);
    EXPECT_FLOAT_EQ(calm._32, 0.0f);
    EXPECT_FLOAT_EQ(calm._41, 1000.0f);
    EXPECT_FLOAT_EQ(calm._43, 30.0f);

    CSpeedTreeWrapper::BuildTreeMatrix(here, CSpeedTreeWrapper::kLeafPartScale, 3, now, level3);
    CSpeedTreeWrapper::BuildTreeMatrix(here, CSpeedTreeWrapper::kLeafPartScale, 4, now, level4);
    EXPECT_NE(level3._31, 0.0f);
    // Levels above 3 lean exactly like level 3.
    EXPECT_FLOAT_EQ(level4._31, level3._31);
    EXPECT_FLOAT_EQ(level4._32, level3._32);

    // The lean at level 1, written out.
    D3DXMATRIX level1;
    CSpeedTreeWrapper::BuildTreeMatrix(here, 0.4f, 1, now, level1);
    // Time runs at 0.6 for this level, and the phase comes from the position alone: 2000 * 0.0017
    // + 1000 * 0.0013 = 4.7.
    const float t = 123.456f * 0.6f, phi = 2000.0f * 0.0017f + 1000.0f * 0.0013f;
    // The main swing: a slow wave moves its strength between 0.5 and 1 before the level's 0.5 is
    // applied, so g stays within 0.5 either way.
    const float g = (std::sin(0.37f * t + 0.5f * phi) * 0.25f + 0.75f) * std::sin(t + phi) * 0.5f;
    // A smaller swing across the wind, at its own speed so that the two do not repeat together.
    const float h = std::sin(0.8f * t + 1.3f * phi) * 0.15f;
    // (0.8, 0.6) is a unit vector, so g is laid along the wind and h across it without changing
    // their size. With g at its limit of 0.5 and h at 0, a point 900 up moves 900 * 0.5 * 0.4 *
    // 0.025 = 4.5 units.
    EXPECT_NEAR(level1._31, (0.8f * g - 0.6f * h) * 0.4f * 0.025f, 1e-6f);
    EXPECT_NEAR(level1._32, (0.8f * h + 0.6f * g) * 0.4f * 0.025f, 1e-6f);

    // Branches never lean; a tree elsewhere sways out of phase.
    CSpeedTreeWrapper::BuildTreeMatrix(here, CSpeedTreeWrapper::kBranchPartScale, 3, now, branches);
    EXPECT_FLOAT_EQ(branches._31, 0.0f);
    // The phase here is -700 * 0.0017 + 5000 * 0.0013 = 5.31 against 4.7, so at the same moment
    // the lean differs.
    const float there[3] = {5000.0f, -700.0f, 30.0f};
    D3DXMATRIX other;
    CSpeedTreeWrapper::BuildTreeMatrix(there, CSpeedTreeWrapper::kLeafPartScale, 3, now, other);
    EXPECT_NE(other._31, level3._31);
}

TEST_F(SpeedTreeWrapperTest, NeighbouringLeavesSwayWithTheirOwnPhase)
{
    const D3DXVECTOR3 first = CSpeedTreeWrapper::LeafSway(0, 20.0f, 4.5f, 1.0f, 0.3f);
    const D3DXVECTOR3 second = CSpeedTreeWrapper::LeafSway(1, 20.0f, 4.5f, 1.0f, 0.3f);
    EXPECT_NE(first, second);
    // For leaf 1 the angles begin at 0.73 and 1.31; w is the swing along the wind and v, 0.6 as
    // strong and 1.3 times as fast, the one across it.
    const float w = 20.0f * std::sin(0.73f + 4.5f + 0.3f), v = 0.6f * 20.0f * std::cos(1.31f + 1.3f * 4.5f + 0.3f);
    EXPECT_NEAR(second.x, 0.8f * w - 0.6f * v, 1e-4f);
    EXPECT_NEAR(second.y, 0.6f * w + 0.8f * v, 1e-4f);
    // The vertical movement follows the crosswise swing only.
    EXPECT_NEAR(second.z, 0.4f * v, 1e-4f);
    // The amplitude multiplies every term, so 0 gives exactly no offset, whatever the leaf.
    EXPECT_EQ(CSpeedTreeWrapper::LeafSway(5, 0.0f, 4.5f, 1.0f, 0.3f), D3DXVECTOR3(0, 0, 0));
}

TEST_F(SpeedTreeWrapperTest, LeavesSwayOnlyAtWindLevelsOneToThree)
{
    CSpeedTreeWrapper tree;
    ASSERT_TRUE(Load(tree));
    // Taken before anything is drawn: the positions as loaded, at rest.
    const std::vector<PDTVertex> still = LeafVertices(tree, 0);
    // The moving case comes last because drawing with sway rewrites the buffer that the calm cases
    // are compared with. Level 4 keeps the leaf cards still even though the tree matrix leans as
    // at level 3.
    const struct
    {
        int32_t level;
        bool moves;
    } cases[] = {{0, false}, {4, false}, {2, true}};
    for (const auto& c : cases)
    {
        CSpeedTreeWrapper::SetWindLevel(c.level);
        // The leaf state is bound before the leaves are drawn. Any sway ends up in the vertex
        // buffer itself, which is why reading it back afterwards shows it.
        tree.BindLeafState();
        tree.DrawLeafPart();
        const std::vector<PDTVertex> drawn = LeafVertices(tree, 0);
        ASSERT_EQ(drawn.size(), still.size());
        bool moved = false;
        for (size_t i = 0; i < drawn.size(); ++i)
            moved = moved || drawn[i].position != still[i].position;
        EXPECT_EQ(moved, c.moves) << c.level;
    }
}

TEST_F(SpeedTreeWrapperTest, InstancesShareTheMainTreeAndAreOwnedByIt)
{
    CSpeedTreeWrapper main;
    ASSERT_TRUE(Load(main));
    // Sampled after the load, so only the instances add to it.
    const int32_t loaded = CSpeedTreeWrapper::GetLiveCount();
    CSpeedTreeWrapper* first = main.NewInstance();
    CSpeedTreeWrapper* second = main.NewInstance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(CSpeedTreeWrapper::GetLiveCount(), loaded + 2);
    EXPECT_TRUE(first->IsInstance());
    EXPECT_EQ(first->GetParent(), &main);
    // Instances go one level deep: only a loaded main tree can make them.
    EXPECT_EQ(first->NewInstance(), nullptr);
    // The same pointers, not equal copies: an instance has no buffers or images of its own and
    // depends on its main tree staying alive.
    EXPECT_EQ(first->GetLeafBuffer(0), main.GetLeafBuffer(0));
    EXPECT_EQ(first->GetBranchVertexCount(), main.GetBranchVertexCount());
    EXPECT_EQ(first->GetCompositeImage().GetImage(), main.GetCompositeImage().GetImage());
    EXPECT_EQ(first->GetShadowImage().GetImage(), main.GetShadowImage().GetImage());
    EXPECT_FLOAT_EQ(first->GetBranchMaterial().Power, 8.0f);

    first->SetPosition(10, 20, 30);
    EXPECT_FLOAT_EQ(first->GetSpeedTree()->GetTreePosition()[1], 20.0f);
    EXPECT_FLOAT_EQ(first->GetPosition().z, 30.0f);
    // The position belongs to each tree, so moving an instance leaves the main tree where it was.
    EXPECT_FLOAT_EQ(main.GetTreePosition()[1], 0.0f);

    uint32_t count = 0;
    ASSERT_NE(main.GetInstanceArray(count), nullptr);
    EXPECT_EQ(count, 2u);
    // The main tree owns its instances and destroys this one here, so first is dangling from now
    // on.
    main.RemoveInstance(first);
    EXPECT_EQ(CSpeedTreeWrapper::GetLiveCount(), loaded + 1);
    // The remaining instance is now at index 0, so an index into this array does not survive a
    // removal.
    EXPECT_EQ(main.GetInstanceArray(count)[0].get(), second);
    main.RemoveInstance(second);
    // With no instances left the array is null and the count is set to 0, so a caller can loop on
    // the count alone.
    EXPECT_EQ(main.GetInstanceArray(count), nullptr);
    EXPECT_EQ(count, 0u);
}

TEST_F(SpeedTreeWrapperTest, BoundingSphereAndBoxFollowThePosition)
{
    CSpeedTreeWrapper tree;
    ASSERT_TRUE(Load(tree));
    tree.SetPosition(100.0f, 200.0f, 10.0f);
    D3DXVECTOR3 centre;
    float radius = 0.0f;
    tree.GetBoundingSphere(centre, radius);
    // The tree's own box runs from -300 to 300 in x and y and from 0 to 900 in z. Its middle, 450,
    // plus the position's 10 gives 460.
    EXPECT_EQ(centre, D3DXVECTOR3(100.0f, 200.0f, 460.0f));
    // Nine tenths of half the box's diagonal: 0.45 * 1236.9 is about 556.6, so the corners of the
    // box stick out of the sphere.
    EXPECT_FLOAT_EQ(radius, 0.9f * 0.5f * std::sqrt(600.0f * 600.0f + 600.0f * 600.0f + 900.0f * 900.0f));

    // The sphere above was right without these calls; the world box is read only after both have
    // run, the transform first.
    tree.UpdateTransform();
    tree.UpdateBoundBox();
    // The local box moved by the position, for example -300 + 100 = -200 in x and 0 + 10 in z.
    EXPECT_EQ(tree.GetWorldBoundBoxMinimum(), D3DXVECTOR3(-200.0f, -100.0f, 10.0f));
    EXPECT_EQ(tree.GetWorldBoundBoxMaximum(), D3DXVECTOR3(400.0f, 500.0f, 910.0f));
    EXPECT_FLOAT_EQ(tree.GetBoundBoxCorners()[7].z, 910.0f);
    EXPECT_EQ(tree.GetType(), 0x8AC9F7A6u);
}

TEST_F(SpeedTreeWrapperTest, SpheresAndCylindersBecomeCollisionInstancesAndBoxesAreSkipped)
{
    // Each entry is a kind, a position and a size: the sphere's radius is 120 and the cylinder's
    // height is 600. The box yields no instance, so the other two take indexes 0 and 1 in the
    // order given here.
    m_description.collisions = {{treewriter::kCollisionSphere, {0, 0, 500}, {120, 0, 0}},
                                {treewriter::kCollisionBox, {0, 0, 0}, {50, 50, 50}},
                                {treewriter::kCollisionCylinder, {0, 0, 0}, {30, 600, 0}}};
    WriteTree(m_description);
    {
        CSpeedTreeWrapper tree;
        ASSERT_TRUE(Load(tree));
        CheckCollisions(tree);
    }
    // Called only after the block has destroyed the tree, so the tree lets go of its collision
    // instances before their shared system is taken down.
    CBaseCollisionInstance::DestroySystem();
}

void SpeedTreeWrapperTest::CheckCollisions(CSpeedTreeWrapper& tree)
{
    // The position is set first because the shapes are made in world space: the sphere's local x
    // of 0 becomes 1000.
    tree.SetPosition(1000.0f, 0.0f, 0.0f);
    tree.UpdateCollisionData();
    ASSERT_EQ(tree.GetCollisionInstanceCount(), 2u);
    auto* sphere = dynamic_cast<CSphereCollisionInstance*>(tree.GetCollisionInstance(0));
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->GetData().center.x, 1000.0f);
    EXPECT_FLOAT_EQ(sphere->GetData().center.z, 500.0f);
    EXPECT_FLOAT_EQ(sphere->GetData().radius, 120.0f);
    auto* cylinder = dynamic_cast<CCylinderCollisionInstance*>(tree.GetCollisionInstance(1));
    ASSERT_NE(cylinder, nullptr);
    EXPECT_FLOAT_EQ(cylinder->GetData().height, 600.0f);
    // A tree reports no height to stand on, even at its own position, and the missing output
    // pointer is accepted.
    EXPECT_FALSE(tree.GetObjectHeight(1000.0f, 0.0f, nullptr));
}

TEST_F(SpeedTreeWrapperTest, RenderingDrawsEveryPartAndPutsTheStatesBack)
{
    CSpeedTreeWrapper tree;
    ASSERT_TRUE(Load(tree));
    CStateManager& states = CStateManager::Instance();
    // The states are read before drawing, so the test holds whatever values earlier code left in
    // the shared state manager.
    const uint32_t lighting = states.GetRenderState(D3DRS_LIGHTING);
    const uint32_t cull = states.GetRenderState(D3DRS_CULLMODE);
    const uint32_t alphaTest = states.GetRenderState(D3DRS_ALPHATESTENABLE);
    uint32_t stage1 = 0;
    states.GetTextureStageState(1, D3DTSS_COLOROP, &stage1);

    SGeometry geometry;
    tree.GetSpeedTree()->GetGeometry(geometry);
    // One full-detail tree: two strips of n - 2 triangles each and two triangles per leaf. An
    // exact match means that no part is left out or drawn twice.
    const uint32_t faces = geometry.Branches.StripLengths[0] - 2 + geometry.Fronds.StripLengths[0] - 2 +
                           geometry.Leaves0.LeafCounts[0] * 2;
    CGraphicBase::ResetFaceCount();
    CScreen::Clear();
    EXPECT_TRUE(tree.Render());
    EXPECT_EQ(CGraphicBase::GetFaceCount(), faces);
    EXPECT_GT(CountLitPixels(), 100);

    EXPECT_EQ(states.GetRenderState(D3DRS_LIGHTING), lighting);
    EXPECT_EQ(states.GetRenderState(D3DRS_CULLMODE), cull);
    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHATESTENABLE), alphaTest);
    uint32_t stage1After = 0;
    states.GetTextureStageState(1, D3DTSS_COLOROP, &stage1After);
    EXPECT_EQ(stage1After, stage1);

    // Hidden trees draw nothing.
    tree.Hide();
    CGraphicBase::ResetFaceCount();
    // The return value tells a caller whether anything was drawn.
    EXPECT_FALSE(tree.Render());
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 0u);
}

TEST_F(SpeedTreeWrapperTest, ClockwiseCullingKeepsTheTrunksOuterSide)
{
    // Only the trunk, lit by the runtime from the camera's side: its near outer side is bright,
    // the inner side of its far wall (seen if the near side were culled) dark.
    m_description.branchCount = 0;
    m_description.frondCount = 0;
    m_description.leafCount = 0;
    // Wide enough for the middle of the screen, where the brightness is read, to fall on the
    // trunk.
    m_description.trunkRadius = 200.0f;
    m_description.branchColor = 0xFFFFFFFF;
    WriteTree(m_description);
    // Begins with the direction (0, -1, 0), the south side, where the fixture's camera stands.
    const float fromCamera[16] = {0, -1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    CSpeedTreeRT::SetLightAttributes(0, fromCamera);
    // The light must be on during Load, because the branch colours are worked out then. It is off
    // again by the time the tree is drawn, and the trunk still comes out bright.
    CSpeedTreeRT::SetLightState(0, true);
    CSpeedTreeWrapper tree;
    // The result is kept and asserted later, so that a failed load cannot leave the light on for
    // other tests.
    const bool loaded = Load(tree);
    CSpeedTreeRT::SetLightState(0, false);
    ASSERT_TRUE(loaded);
    CScreen::Clear();
    tree.Render();
    Capture();
    // The trunk is white, so its lowest byte, blue, stands for the brightness.
    EXPECT_GT(At(kWidth / 2, kHeight / 2) & 0xFF, 0xC0u);
}

TEST_F(SpeedTreeWrapperTest, TheBlockerPassDrawsBlendedAndLeavesStageOneAlphaSelectingArgumentOne)
{
    CSpeedTreeWrapper tree;
    ASSERT_TRUE(Load(tree));
    CStateManager& states = CStateManager::Instance();
    // Read beforehand, because blending and the alpha reference must come back to these values.
    const uint32_t blending = states.GetRenderState(D3DRS_ALPHABLENDENABLE);
    const uint32_t reference = states.GetRenderState(D3DRS_ALPHAREF);
    CGraphicBase::ResetFaceCount();
    tree.RenderPCBlocker();
    EXPECT_GT(CGraphicBase::GetFaceCount(), 0u);
    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHABLENDENABLE), blending);
    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHAREF), reference);
    uint32_t alphaOp = 0;
    states.GetTextureStageState(1, D3DTSS_ALPHAOP, &alphaOp);
    // Unlike the states above, this one is not put back: whatever draws next finds stage 1 alpha
    // selecting its first argument and has to set its own operation if it needs another.
    EXPECT_EQ(alphaOp, uint32_t(D3DTOP_SELECTARG1));
}
} // namespace
