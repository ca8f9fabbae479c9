/*
 * Runs the tree runtime on small files that a writer builds from a description, and checks what it
 * loads, generates and refuses. The usual path is load, compute with a seed, then fetch the
 * geometry, and a test that changes size, transform or lighting method does so between load and
 * compute or in the compute call. Camera, light, texture flip and billboard drop are static state
 * shared by all trees, so the fixture sets them back before each test. Expected counts and
 * positions follow from the default description unless a test changes it.
 */
#include "platform/speedtree/SpeedTreeRT.h"

#include "TreeWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using treewriter::STreeDescription;

// The light of the lighting test: a surface facing +x gets its full colour and one facing -x turns
// black.
const float kLightFromX[16] = {1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};

// Helpers for building, loading and computing a tree, plus a reset of the library-wide settings
// that the tests change.
class SpeedTreeRuntimeTest : public ::testing::Test
{
protected:
    // These settings are static and would carry over from one test to the next, so a test may
    // change them without putting them back.
    void SetUp() override
    {
        CSpeedTreeRT::SetTextureFlip(false);
        CSpeedTreeRT::SetDropToBillboard(false);
        CSpeedTreeRT::SetLightState(0, false);
        const float eye[3] = {0, -1000, 500}, look[3] = {0, 1, 0};
        CSpeedTreeRT::SetCamera(eye, look);
    }

    // The file bytes die when this returns while Compute runs later, so the tree has to keep what
    // it needs from them.
    static bool Load(CSpeedTreeRT& tree, const STreeDescription& description)
    {
        const std::vector<uint8_t> bytes = treewriter::BuildTreeFile(description);
        return tree.LoadTree(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }

    // Uses EXPECT because the ASSERT macros need a function returning void; after a failed load or
    // compute it still returns a geometry. That geometry holds pointers, so the tests keep the
    // tree alive while they read it.
    static SGeometry Computed(CSpeedTreeRT& tree, const STreeDescription& description, uint32_t seed = 1)
    {
        EXPECT_TRUE(Load(tree, description));
        EXPECT_TRUE(tree.Compute(nullptr, seed, true));
        SGeometry geometry;
        tree.GetGeometry(geometry);
        return geometry;
    }

    // Copies the vertices, three floats each, so two trees are compared by value and not by the
    // addresses of their arrays.
    static std::vector<float> Coords(const SGeometry::SIndexed& part)
    {
        return std::vector<float>(part.Coords, part.Coords + part.VertexCount * 3);
    }
};

TEST_F(SpeedTreeRuntimeTest, ATreeFileGivesItsBoxMaterialsTexturesAndCollisionObjects)
{
    STreeDescription description;
    description.leafTextures = {"a.tga", "b.tga"};
    // Three objects of different kinds with distinct numbers, so a mixed-up index, position or
    // dimension shows.
    description.collisions = {{treewriter::kCollisionSphere, {0, 0, 500}, {120, 0, 0}},
                              {treewriter::kCollisionCylinder, {0, 0, 0}, {30, 600, 0}},
                              {treewriter::kCollisionBox, {1, 2, 3}, {4, 5, 6}}};
    CSpeedTreeRT tree;
    ASSERT_TRUE(Load(tree, description));

    float box[6];
    tree.GetBoundingBox(box);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(box[i], description.bounds[i]);
    for (int i = 0; i < 13; ++i)
    {
        EXPECT_FLOAT_EQ(tree.GetBranchMaterial()[i], description.branchMaterial[i]);
        EXPECT_FLOAT_EQ(tree.GetFrondMaterial()[i], description.frondMaterial[i]);
        EXPECT_FLOAT_EQ(tree.GetLeafMaterial()[i], description.leafMaterial[i]);
    }

    STextures textures;
    tree.GetTextures(textures);
    EXPECT_EQ(textures.BranchTextureFilename, "bark.tga");
    EXPECT_EQ(textures.LeafTextureFilenames, (std::vector<std::string>{"a.tga", "b.tga"}));
    EXPECT_EQ(textures.FrondTextureFilenames, (std::vector<std::string>{"frond.tga"}));
    EXPECT_EQ(textures.CompositeFilename, "tree_composite.tga");
    EXPECT_EQ(textures.SelfShadowFilename, "tree_shadow.tga");

    ASSERT_EQ(tree.GetCollisionObjectCount(), 3u);
    int32_t type = -1;
    float position[3], dimensions[3];
    ASSERT_TRUE(tree.GetCollisionObject(2, type, position, dimensions));
    EXPECT_EQ(type, 2);
    EXPECT_FLOAT_EQ(position[2], 3.0f);
    EXPECT_FLOAT_EQ(dimensions[2], 6.0f);
    // The index equals the count, the first one out of range.
    EXPECT_FALSE(tree.GetCollisionObject(3, type, position, dimensions));
}

// Damages a good file in one way at a time and expects the exact reason, so a file refused by the
// wrong check fails the test.
TEST_F(SpeedTreeRuntimeTest, BrokenFilesAreRefusedWithAReason)
{
    const std::vector<uint8_t> good = treewriter::BuildTreeFile(STreeDescription{});
    // Overwrites bytes in place without changing the length: offset 0 is the file mark, 4 the
    // version and 8 the first number of the bounding box.
    auto patched = [&good](size_t offset, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> out = good;
        std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(offset));
        return out;
    };
    // Builds a whole file with one field changed, so lengths and offsets stay consistent and the
    // changed value alone is at fault.
    auto described = [](const std::function<void(STreeDescription&)>& change) {
        STreeDescription d;
        change(d);
        return treewriter::BuildTreeFile(d);
    };
    const float nan = std::nanf("");
    // The NaN is copied as raw bytes, since a patch is made of bytes.
    uint8_t nanBytes[4];
    std::memcpy(nanBytes, &nan, 4);
    std::vector<uint8_t> trailing = good;
    trailing.push_back(0);

    // The name with a zero byte is built with an explicit length of 3, as the string would
    // otherwise end at the zero. The last row has no bytes at all.
    const struct
    {
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {patched(0, {'X'}), "not a tree file"},
        {patched(4, {2, 0}), "unknown tree file version 2"},
        {patched(8, {nanBytes[0], nanBytes[1], nanBytes[2], nanBytes[3]}), "bounding box is not a number"},
        {described([](STreeDescription& d) { d.bounds[0] = 500.0f; }), "bounding box minimum above its maximum"},
        {described([](STreeDescription& d) { d.branchTexture.assign(260, 'x'); }), "branch texture name too long"},
        {described([](STreeDescription& d) { d.compositeTexture = std::string("a\0b", 3); }),
         "composite texture name holds a zero byte"},
        {described([](STreeDescription& d) { d.leafTextures.assign(9, "l.tga"); }), "leaf texture out of range"},
        {described([](STreeDescription& d) { d.trunkHeight = 0.0f; }), "trunk height out of range"},
        {described([](STreeDescription& d) { d.sides = 2; }), "sides out of range"},
        {described([](STreeDescription& d) { d.branchCount = 65; }), "branch count out of range"},
        {described([](STreeDescription& d) { d.leafCount = 4097; }), "leaf count out of range"},
        {described([](STreeDescription& d) { d.lodLevels = 0; }), "level-of-detail count out of range"},
        {described([](STreeDescription& d) { d.leafAlpha = 300.0f; }), "leaf alpha out of range"},
        {described([](STreeDescription& d) { d.collisions.assign(17, {}); }), "collision object count out of range"},
        {described([](STreeDescription& d) { d.collisions[0].type = 3; }), "collision type out of range"},
        {trailing, "data after the last collision object"},
        {{}, "truncated tree file"},
    };
    for (const auto& c : cases)
    {
        CSpeedTreeRT tree;
        EXPECT_FALSE(tree.LoadTree(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()))) << c.reason;
        EXPECT_STREQ(CSpeedTreeRT::GetCurrentError(), c.reason);
        // A refused file must not leave a half-loaded tree that can be computed.
        EXPECT_FALSE(tree.Compute(nullptr, 1, true));
    }
    // Every cut short of the whole file is refused.
    for (size_t length = 0; length < good.size(); ++length)
    {
        // Cutting at each length hits the borders between fields as well as their middles, so each
        // read in the loader meets the end of the data at least once.
        CSpeedTreeRT tree;
        EXPECT_FALSE(tree.LoadTree(good.data(), static_cast<uint32_t>(length))) << length;
    }
}

// Works out the vertex and index counts by hand from the default description and checks that no
// index points outside the vertices.
TEST_F(SpeedTreeRuntimeTest, BranchStripsStayInsideTheVerticesAndShrinkWithTheLevel)
{
    STreeDescription description; // trunk 4 segments, 6 sides; 6 branches of 2 segments; 3 levels
    CSpeedTreeRT tree;
    const SGeometry geometry = Computed(tree, description);
    const SGeometry::SIndexed& branches = geometry.Branches;
    // The trunk has 5 rings for its 4 segments and each of the 6 branches 3 rings for 2. A ring of
    // 6 sides has 7 vertices, the last closing the seam, so the total is (5 + 18) * 7 = 161.
    EXPECT_EQ(branches.VertexCount, (5u + 6u * 3u) * 7u);
    ASSERT_EQ(branches.NumLodLevels, 3u);
    EXPECT_EQ(branches.DiscreteLodLevel, 0);
    // Trunk: 4 bands of 14 indices joined by 2; each of the 6 branches adds 2 + 2 bands.
    EXPECT_EQ(branches.StripLengths[0], (4u * 14u + 3u * 2u) + 6u * (2u + 2u * 14u + 2u));
    for (uint32_t level = 0; level < branches.NumLodLevels; ++level)
    {
        if (level > 0)
        {
            EXPECT_LT(branches.StripLengths[level], branches.StripLengths[level - 1]);
        }
        // ASSERT stops at the first bad index instead of reporting hundreds of them.
        for (uint32_t i = 0; i < branches.StripLengths[level]; ++i)
            ASSERT_LT(branches.Strips[level][i], branches.VertexCount);
    }
    EXPECT_FLOAT_EQ(branches.AlphaTestValue, 84.0f);

    // The trunk's foot ring sits at z 0 with the trunk radius.
    EXPECT_NEAR(std::hypot(branches.Coords[0], branches.Coords[1]), 30.0f, 1e-3f);
    EXPECT_FLOAT_EQ(branches.Coords[2], 0.0f);
}

// A part without pieces must come back with zero counts and zero lengths, so a caller can loop
// over its levels without a special case.
TEST_F(SpeedTreeRuntimeTest, PartsWithoutPiecesHaveEmptyLevels)
{
    STreeDescription description;
    description.frondCount = 0;
    description.leafCount = 0;
    CSpeedTreeRT tree;
    const SGeometry geometry = Computed(tree, description);
    EXPECT_EQ(geometry.Fronds.VertexCount, 0u);
    for (uint32_t level = 0; level < geometry.Fronds.NumLodLevels; ++level)
        EXPECT_EQ(geometry.Fronds.StripLengths[level], 0u);
    EXPECT_EQ(geometry.Leaves0.LeafCounts[0], 0u);
}

// Two separate trees with seed 7 must agree exactly, and seed 8 must differ, so placement cannot
// depend on earlier trees or on global random state.
TEST_F(SpeedTreeRuntimeTest, TheSeedAloneDecidesThePlacement)
{
    CSpeedTreeRT a, b, c;
    const STreeDescription description;
    const std::vector<float> first = Coords(Computed(a, description, 7).Branches);
    EXPECT_EQ(Coords(Computed(b, description, 7).Branches), first);
    EXPECT_NE(Coords(Computed(c, description, 8).Branches), first);
}

TEST_F(SpeedTreeRuntimeTest, LeafLevelsKeepFewerLeavesAndCardsFaceTheCamera)
{
    STreeDescription description;
    description.leafCount = 10;
    CSpeedTreeRT tree;
    SGeometry geometry = Computed(tree, description);
    // A reference into geometry, so it also sees what later GetGeometry calls write there.
    const SGeometry::SLeaf& leaves = geometry.Leaves0;
    ASSERT_TRUE(leaves.IsActive);
    EXPECT_FALSE(geometry.Leaves1.IsActive);
    ASSERT_EQ(leaves.NumLodLevels, 3u);
    // With 10 leaves the three levels keep 10, 7 and 4.
    EXPECT_EQ(leaves.LeafCounts[0], 10u);
    EXPECT_EQ(leaves.LeafCounts[1], 7u);
    EXPECT_EQ(leaves.LeafCounts[2], 4u);
    ASSERT_NE(leaves.Normals, nullptr);

    // Looks along +y first and then along +x, both slightly upwards, so cards fixed in one
    // direction would fail one of the two.
    for (const float direction : {0.0f, 1.0f})
    {
        const float eye[3] = {0, 0, 0}, look[3] = {direction, 1.0f - direction, 0.3f};
        CSpeedTreeRT::SetCamera(eye, look);
        // The cards are turned when the geometry is fetched, so it has to be fetched again after
        // each camera change; the flag asks for the leaf part.
        tree.GetGeometry(geometry, SpeedTree_LeafGeometry);
        for (uint32_t corner = 0; corner < CSpeedTreeRT::kCardCount * 4; ++corner)
        {
            const float* offset = geometry.Leaves0.CardCorners + corner * 3;
            // A card faces the camera when its corner offsets are perpendicular to the view
            // direction, which makes their dot product zero. The length check after it is needed
            // because offsets of zero would pass as well.
            EXPECT_NEAR(offset[0] * look[0] + offset[1] * look[1] + offset[2] * look[2], 0.0f, 1e-3f);
            EXPECT_GT(std::hypot(offset[0], offset[1], offset[2]), 0.0f);
        }
    }

    description.leafNormals = false;
    CSpeedTreeRT plain;
    EXPECT_EQ(Computed(plain, description).Leaves0.Normals, nullptr);
}

// The detail value belongs to the tree, while dropping to a billboard is a library-wide switch;
// the two together decide which parts are active.
TEST_F(SpeedTreeRuntimeTest, LevelOfDetailSelectsTheLevelAndDropsToBillboards)
{
    CSpeedTreeRT tree;
    SGeometry geometry = Computed(tree, STreeDescription{});
    EXPECT_FALSE(geometry.Billboard0.IsActive);

    // With three levels, 1.0, 0.5 and 0.2 give levels 0, 1 and 2. At 0.0 the tree stays on level 2
    // unless dropping is on; then the level is -1 and the billboards take over. The dropped row
    // must stay last, because the checks after the loop read its geometry.
    const struct
    {
        float lod;
        bool drop;
        int32_t level;
    } cases[] = {{1.0f, false, 0}, {0.5f, false, 1}, {0.2f, false, 2},
                 {0.0f, false, 2}, {0.1f, true, 2},  {0.0f, true, -1}};
    for (const auto& c : cases)
    {
        CSpeedTreeRT::SetDropToBillboard(c.drop);
        tree.SetLodLevel(c.lod);
        tree.GetGeometry(geometry);
        EXPECT_EQ(geometry.Branches.DiscreteLodLevel, c.level) << c.lod;
        EXPECT_EQ(geometry.Fronds.DiscreteLodLevel, c.level) << c.lod;
        EXPECT_EQ(geometry.Leaves0.IsActive, c.level >= 0) << c.lod;
        EXPECT_EQ(geometry.Billboard0.IsActive, c.level < 0) << c.lod;
        EXPECT_EQ(geometry.Billboard1.IsActive, c.level < 0) << c.lod;
    }
    // Dropped: the billboard stands from the ground to the top of the box.
    EXPECT_FLOAT_EQ(geometry.Billboard0.Coords[2], 0.0f);
    // Index 11 is the z of the fourth vertex: 3 * 3 + 2.
    EXPECT_FLOAT_EQ(geometry.Billboard0.Coords[11], 900.0f);
    EXPECT_FLOAT_EQ(geometry.Billboard0.AlphaTestValue, 84.0f);
}

// Compares a tree lit by the library with one that leaves lighting to the caller, under the same
// light.
TEST_F(SpeedTreeRuntimeTest, LibraryLightingBakesLightZeroIntoTheColours)
{
    STreeDescription description;
    // Without branches the first vertices are the trunk's, and with 4 sides vertex 0 faces +x and
    // vertex 2 faces -x.
    description.branchCount = 0;
    description.sides = 4; // trunk normals +x, +y, -x, -y
    description.branchColor = 0xFF808080;
    CSpeedTreeRT::SetLightAttributes(0, kLightFromX);
    CSpeedTreeRT::SetLightState(0, true);

    CSpeedTreeRT lit;
    const SGeometry litGeometry = Computed(lit, description);
    EXPECT_EQ(litGeometry.Branches.Colors[0], 0xFF808080u); // facing the light
    EXPECT_EQ(litGeometry.Branches.Colors[2], 0xFF000000u); // facing away, no ambient

    CSpeedTreeRT unlit;
    ASSERT_TRUE(Load(unlit, description));
    // Set before Compute, where the colours are made. Light 0 is still on, so the unchanged colour
    // comes from the method and not from a missing light.
    unlit.SetBranchLightingMethod(CSpeedTreeRT::kLightCaller);
    ASSERT_TRUE(unlit.Compute(nullptr, 1, true));
    SGeometry geometry;
    unlit.GetGeometry(geometry);
    EXPECT_EQ(geometry.Branches.Colors[2], 0xFF808080u);
    // Index 6 is the x of the third normal; it confirms that vertex 2 is the one facing away from
    // the light.
    EXPECT_FLOAT_EQ(geometry.Branches.Normals[6], -1.0f);
}

// An instance refers to the generated model of its source and has its own position and wind, so
// changing the instance must not reach the source.
TEST_F(SpeedTreeRuntimeTest, InstancesShareTheModelWithTheirOwnPositionAndWind)
{
    CSpeedTreeRT main;
    EXPECT_EQ(main.MakeInstance(), nullptr);
    EXPECT_STREQ(CSpeedTreeRT::GetCurrentError(), "cannot make an instance of a tree that is not computed");

    const SGeometry mainGeometry = Computed(main, STreeDescription{});
    std::unique_ptr<CSpeedTreeRT> instance = main.MakeInstance();
    ASSERT_NE(instance, nullptr);
    instance->SetTreePosition(1, 2, 3);
    instance->SetWindStrength(0.4f, -1, -1);
    SGeometry geometry;
    instance->GetGeometry(geometry);
    // Compares the pointers, not the numbers: both trees must use the same vertex array.
    EXPECT_EQ(geometry.Branches.Coords, mainGeometry.Branches.Coords);
    EXPECT_FLOAT_EQ(instance->GetTreePosition()[1], 2.0f);
    EXPECT_FLOAT_EQ(instance->GetWindStrength(), 0.4f);
    EXPECT_FLOAT_EQ(main.GetWindStrength(), 0.0f);
    EXPECT_FLOAT_EQ(main.GetTreePosition()[1], 0.0f);
}

TEST_F(SpeedTreeRuntimeTest, SizeTransformAndTextureFlipChangeTheGeneratedTree)
{
    const STreeDescription description;
    CSpeedTreeRT plain;
    const SGeometry base = Computed(plain, description);

    CSpeedTreeRT sized;
    ASSERT_TRUE(Load(sized, description));
    // The expected values show that the size scales the whole tree: the top of the box doubles
    // from 900 to 1800, and the collision object grows along with it.
    sized.SetTreeSize(1200.0f, 0.0f);
    ASSERT_TRUE(sized.Compute(nullptr, 1, true));
    float box[6];
    sized.GetBoundingBox(box);
    EXPECT_FLOAT_EQ(box[5], 1800.0f);
    int32_t type;
    float position[3], dimensions[3];
    ASSERT_TRUE(sized.GetCollisionObject(0, type, position, dimensions));
    EXPECT_FLOAT_EQ(dimensions[1], 1200.0f);

    CSpeedTreeRT moved;
    ASSERT_TRUE(Load(moved, description));
    // The shift is in elements 12 to 14, so the matrix multiplies row vectors. The seed is the
    // same as for the plain tree, so the transform accounts for the whole difference.
    const float shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};
    ASSERT_TRUE(moved.Compute(shift, 1, true));
    SGeometry geometry;
    moved.GetGeometry(geometry);
    EXPECT_FLOAT_EQ(geometry.Branches.Coords[0], base.Branches.Coords[0] + 10.0f);
    EXPECT_FLOAT_EQ(geometry.Branches.Coords[2], base.Branches.Coords[2] + 30.0f);

    // Set before the new tree is computed; base was generated earlier and keeps the unflipped
    // coordinates. A flip turns v into 1 - v.
    CSpeedTreeRT::SetTextureFlip(true);
    CSpeedTreeRT flipped;
    const SGeometry flippedGeometry = Computed(flipped, description);
    EXPECT_FLOAT_EQ(flippedGeometry.Branches.TexCoords0[1], 1.0f - base.Branches.TexCoords0[1]);
    EXPECT_FLOAT_EQ(flippedGeometry.Leaves0.CardTexCoords[1], 1.0f - base.Leaves0.CardTexCoords[1]);
}

// Works in a scratch folder, because tree names are read relative to the working folder.
TEST_F(SpeedTreeRuntimeTest, LoadingByNameReadsRelativeFilesOnly)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("speedtree_runtime_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "trees");
    std::filesystem::current_path(folder);
    ASSERT_TRUE(treewriter::WriteTreeFile(STreeDescription{}, "trees/oak.spt"));

    CSpeedTreeRT tree;
    // Backslashes in a name count as folder separators.
    EXPECT_TRUE(tree.LoadTree("trees\\oak.spt"));
    for (const char* name :
         {"../speedtree_runtime_test/trees/oak.spt", "/etc/passwd", "c:\\trees\\oak.spt", "trees/../../x", ""})
    {
        EXPECT_FALSE(tree.LoadTree(name)) << name;
        // rfind with position 0 tests whether the message starts with this text. It tells a name
        // that was refused from a file that could not be opened.
        EXPECT_EQ(std::string(CSpeedTreeRT::GetCurrentError()).rfind("refused tree file name", 0), 0u) << name;
    }
    // An acceptable name without a file behind it gets the other message.
    EXPECT_FALSE(tree.LoadTree("trees/missing.spt"));
    EXPECT_STREQ(CSpeedTreeRT::GetCurrentError(), "cannot open trees/missing.spt");

    // Step out of the folder before deleting it, and put the process back where it was for the
    // tests that follow.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

TEST_F(SpeedTreeRuntimeTest, LibraryWideStateIsKeptForTheCaller)
{
    CSpeedTreeRT::SetNumWindMatrices(40);
    EXPECT_EQ(CSpeedTreeRT::GetNumWindMatrices(), 40);
    CSpeedTreeRT::SetTime(12.5f);
    EXPECT_FLOAT_EQ(CSpeedTreeRT::GetTime(), 12.5f);
    CSpeedTreeRT::SetLightState(8, true); // out of range: refused
    // The setter reports nothing for a bad index, so the test reads it back; the getter must also
    // cope with 8 and answer false.
    EXPECT_FALSE(CSpeedTreeRT::GetLightState(8));
    CSpeedTreeRT tree;
    EXPECT_TRUE(tree.SetLeafWindMethod(CSpeedTreeRT::kWindNone));
    // The cast passes the value 0, which the setter has to refuse by returning false.
    EXPECT_FALSE(tree.SetLeafWindMethod(static_cast<CSpeedTreeRT::EWindMethod>(0)));
}
} // namespace
