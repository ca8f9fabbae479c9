/*
 * Exercises the model runtime through its C interface, mostly on scenes built in memory. A scene
 * is written to glTF bytes and read back into an owned file, whose models, meshes, materials and
 * animations are then checked through raw pointers. The animation tests put an instance and its
 * poses on a model, play a control, move the model clock, sample, and only then read matrices or
 * skinned vertices. That order matters, because the poses hold the result of the last sampling.
 * Later tests free objects and create new ones, to check that nothing of the previous owner shows.
 */
#include "platform/granny/GrannyRuntime.h"

#include "ModelWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Lets a unique_ptr own a file. The tests declare the TFile before any SInstance built on it, so
// at the end of a test the instance is destroyed first and the model it points to is still there.
struct SFileDeleter
{
    void operator()(granny_file* file) const { GrannyFreeFile(file); }
};
using TFile = std::unique_ptr<granny_file, SFileDeleter>;

// A refused file comes back as a null TFile, so callers test the result before asking for its file
// info.
TFile Read(const std::vector<uint8_t>& bytes)
{
    return TFile(GrannyReadEntireFileFromMemory(uint32_t(bytes.size()), bytes.data()));
}

// The written bytes are a local that is gone when this returns, while the file lives on in the
// caller. Tests that use this overload therefore also rely on the file needing nothing from its
// input buffer.
TFile Read(const modelwriter::SScene& scene)
{
    const std::vector<uint8_t> bytes = modelwriter::WriteModel(scene);
    // EXPECT and not ASSERT, since a gtest ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_FALSE(bytes.empty());
    return Read(bytes);
}

// A glTF binary around a hand-written JSON chunk (no binary chunk).
std::vector<uint8_t> GlbFromJson(std::string json)
{
    // glTF wants chunks aligned to four bytes and JSON padded with spaces. The padding comes first
    // because both lengths below must include it: 70 characters of JSON become 72, giving a chunk
    // length of 72 and a total of 92.
    while (json.size() % 4)
        json += ' ';
    std::vector<uint8_t> out = {'g', 'l', 'T', 'F'};
    // Appends the lowest byte first, as glTF binaries are little-endian on every host: 2 is
    // written as 02 00 00 00.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(v >> (8 * i)));
    };
    put32(2);
    // Total length of the file: the 12-byte header, the 8-byte chunk header and the padded text.
    put32(uint32_t(12 + 8 + json.size()));
    // The chunk header: the length of the text alone, then the chunk's type.
    put32(uint32_t(json.size()));
    put32(0x4E4F534A);
    out.insert(out.end(), json.begin(), json.end());
    return out;
}

// An instance of a model with one world and one local pose, both sized to the model's skeleton. It
// owns all three handles and frees them when it goes out of scope, so pass it by reference, as
// Deform does.
struct SInstance
{
    explicit SInstance(const granny_model* model)
        : instance(GrannyInstantiateModel(model)), world(GrannyNewWorldPose(model->Skeleton->BoneCount())),
          local(GrannyNewLocalPose(model->Skeleton->BoneCount()))
    {
    }
    // Controls still playing on the instance need no separate release:
    // ObjectsGivenBackComeBackAsNew checks that such a control is no longer live after this has
    // run.
    ~SInstance()
    {
        GrannyFreeLocalPose(local);
        GrannyFreeWorldPose(world);
        GrannyFreeModelInstance(instance);
    }
    // Poses the whole skeleton at the instance's current clock, so set the clock first. The null
    // offset leaves the model at its own origin; a test that needs an offset calls the sampling
    // function itself.
    void Sample()
    {
        GrannySampleModelAnimationsAccelerated(instance, GrannyGetSourceSkeleton(instance)->BoneCount(), nullptr, local,
                                               world);
    }

    granny_model_instance* instance;
    granny_world_pose* world;
    granny_local_pose* local;
};

// Skins the model's first mesh with the instance's pose into 32-byte vertices.
std::vector<float> Deform(const granny_model* model, SInstance& pose)
{
    const granny_mesh* mesh = model->Meshes[0];
    // Source and target skeleton are the same here, so the binding maps the mesh's own bone list
    // to the indices of that skeleton.
    granny_mesh_binding* binding = GrannyNewMeshBinding(mesh, model->Skeleton, model->Skeleton);
    granny_mesh_deformer* deformer =
        GrannyNewMeshDeformer(GrannyGetMeshVertexType(mesh), GrannyPNT332VertexType, GrannyDeformPositionNormal, 0);
    // Eight floats a vertex: position at 0, normal at 3, texture coordinates at 6. Vertex i starts
    // at i * 8, which is how the tests index the result.
    std::vector<float> out(size_t(GrannyGetMeshVertexCount(mesh)) * 8);
    // The composites, not the plain world matrices, are needed here: they take a vertex from its
    // rest position to its posed one, so a pose at rest gives the mesh's own positions back.
    GrannyDeformVertices(deformer, GrannyGetMeshBindingToBoneIndices(binding),
                         GrannyGetWorldPoseComposite4x4Array(pose.world), GrannyGetMeshVertexCount(mesh),
                         GrannyGetMeshVertices(mesh), out.data());
    GrannyFreeMeshDeformer(deformer);
    GrannyFreeMeshBinding(binding);
    return out;
}

// Index of the first deformed vertex whose rest position is (x, y, z).
size_t VertexAt(const granny_mesh* mesh, float x, float y, float z)
{
    // The comparison is exact, so ask only for coordinates that floats hold exactly, such as whole
    // numbers. When nothing matches, the result is the vertex count, which is not a valid index.
    for (size_t i = 0; i < mesh->Vertices.size(); ++i)
    {
        const float* p = mesh->Vertices[i].Position;
        if (p[0] == x && p[1] == y && p[2] == z)
            return i;
    }
    return mesh->Vertices.size();
}
} // namespace

TEST(GrannyRuntime, ReadsABoxModelWithItsMaterial)
{
    // The 50 is half the box's edge: it stands on z = 0 and reaches z = 100, as the bounds checked
    // below show.
    modelwriter::SScene scene = modelwriter::MakeBoxModel("crate", 50.0f, "d:\\quor vuva\\crate.dds");
    scene.materials[0].doubleSided = true;
    TFile file = Read(scene);
    ASSERT_TRUE(file);
    granny_file_info* info = GrannyGetFileInfo(file.get());
    ASSERT_EQ(info->Models.size(), 1u);
    EXPECT_TRUE(info->Animations.empty());
    const granny_model* model = info->Models[0];
    EXPECT_EQ(model->Name, "crate");
    ASSERT_EQ(model->Meshes.size(), 1u);
    const granny_mesh* mesh = model->Meshes[0];
    EXPECT_TRUE(GrannyMeshIsRigid(mesh));
    // Four vertices for each of the six faces, as corners are not shared between faces, and two
    // triangles a face: 6 * 4 = 24 vertices, 6 * 2 * 3 = 36 indices.
    EXPECT_EQ(GrannyGetMeshVertexCount(mesh), 24);
    EXPECT_EQ(GrannyGetMeshIndexCount(mesh), 36);
    // Three position, three normal and two texture floats: 8 * 4 = 32 bytes.
    EXPECT_EQ(GrannyGetTotalTypeSize(GrannyGetMeshVertexType(mesh)), 32);
    ASSERT_EQ(GrannyGetMeshTriangleGroupCount(mesh), 1);
    EXPECT_EQ(GrannyGetMeshTriangleGroups(mesh)[0].TriCount, 12);
    ASSERT_EQ(mesh->MaterialBindings.size(), 1u);
    const granny_material* material = mesh->MaterialBindings[0].Material;
    ASSERT_NE(GrannyGetMaterialTextureByType(material, GrannyDiffuseColorTexture), nullptr);
    EXPECT_EQ(GrannyGetMaterialTextureByType(material, GrannyDiffuseColorTexture)->FromFileName,
              "d:\\quor vuva\\crate.dds");
    EXPECT_EQ(GrannyGetMaterialTextureByType(material, GrannySecondTexture), nullptr);
    // The scene's doubleSided flag arrives as a material member found by its name, not as a field
    // of the material.
    EXPECT_EQ(GrannyConvertSingleObjectToInt32(GrannyFindMatchingMember(material, "Two-sided")), 1);
    ASSERT_EQ(mesh->BoneBindings.size(), 1u);
    EXPECT_EQ(mesh->BoneBindings[0].BoneName, "crate");
    EXPECT_FLOAT_EQ(mesh->BoneBindings[0].OBBMin[2], 0.0f);
    EXPECT_FLOAT_EQ(mesh->BoneBindings[0].OBBMax[2], 100.0f);

    // Room for 24 vertices of eight floats. Element 8 + 3 is then the normal of the second vertex,
    // which catches a wrong stride as well as a wrong member offset.
    std::vector<float> copied(24 * 8);
    GrannyCopyMeshVertices(mesh, GrannyPNT332VertexType, copied.data());
    EXPECT_FLOAT_EQ(copied[0], mesh->Vertices[0].Position[0]);
    EXPECT_FLOAT_EQ(copied[8 + 3], mesh->Vertices[1].Normal[0]);
}

// Vertices of a rigid mesh include the transform of the node that carries it, while the bone's
// bounding box stays in the space of that bone. Code that mixes the two must convert first.
TEST(GrannyRuntime, RigidMeshVerticesAreKeptInModelSpace)
{
    modelwriter::SScene scene = modelwriter::MakeBoxModel("post", 10.0f, "post.dds");
    // The box hangs on a child node 200 units up: its vertices move with it.
    scene.nodes[0].mesh = -1;
    modelwriter::SNode child;
    child.name = "top";
    child.parent = 0;
    child.translation[2] = 200.0f;
    child.mesh = 0;
    scene.nodes.push_back(child);
    TFile file = Read(scene);
    ASSERT_TRUE(file);
    const granny_model* model = GrannyGetFileInfo(file.get())->Models[0];
    // Both nodes become bones, the parent that no longer carries a mesh included.
    ASSERT_EQ(model->Skeleton->BoneCount(), 2);
    const granny_mesh* mesh = model->Meshes[0];
    EXPECT_EQ(mesh->BoneBindings[0].BoneName, "top");
    EXPECT_FLOAT_EQ(mesh->BoneBindings[0].OBBMax[2], 20.0f); // box in the bone's own space
    float maxZ = 0.0f;
    for (const granny_vertex& v : mesh->Vertices)
        maxZ = std::max(maxZ, v.Position[2]);
    // The child's height of 200 plus the box's own top at 2 * 10.
    EXPECT_FLOAT_EQ(maxZ, 220.0f);
}

TEST(GrannyRuntime, SecondTexturePairsAndMapsAreRead)
{
    modelwriter::SScene scene = modelwriter::MakeBoxModel("wall", 5.0f, "a.dds");
    scene.meshes[0].twoTexturePairs = true;
    modelwriter::SMaterial base;
    base.name = "grass";
    base.texture = "grass.dds";
    // Appended after the box's own material, so this one has index 1.
    scene.materials.push_back(base);
    scene.materials[0].name = "BlendWall";
    scene.materials[0].secondTexture = "b.dds";
    // Indices into the scene's material list: both maps name material 1, "grass".
    scene.materials[0].maps = {1, 1};
    TFile file = Read(scene);
    ASSERT_TRUE(file);
    const granny_mesh* mesh = GrannyGetFileInfo(file.get())->Models[0]->Meshes[0];
    // The 32 bytes of a plain vertex and two more floats for the second pair of texture
    // coordinates.
    EXPECT_EQ(GrannyGetTotalTypeSize(GrannyGetMeshVertexType(mesh)), 40);
    const granny_material* material = mesh->MaterialBindings[0].Material;
    EXPECT_EQ(GrannyGetMaterialTextureByType(material, GrannySecondTexture)->FromFileName, "b.dds");
    ASSERT_EQ(material->Maps.size(), 2u);
    EXPECT_EQ(material->Maps[1].Material->Name, "grass");
}

// Bones alone do not make a model: with no mesh left the model list is empty, though the
// skeleton's nodes are still in the file. The animation is read all the same.
TEST(GrannyRuntime, AnimationOnlyFilesHaveNoModels)
{
    modelwriter::SScene scene = modelwriter::MakeSkinnedModel("hero", "hero.dds");
    scene.nodes.pop_back(); // drop the skinned mesh node: only the skeleton and the animation stay
    scene.meshes.clear();
    TFile file = Read(scene);
    ASSERT_TRUE(file);
    granny_file_info* info = GrannyGetFileInfo(file.get());
    EXPECT_TRUE(info->Models.empty());
    ASSERT_EQ(info->Animations.size(), 1u);
    EXPECT_EQ(info->Animations[0]->Name, "swing");
    EXPECT_FLOAT_EQ(info->Animations[0]->Duration, 1.0f);
}

TEST(GrannyRuntime, BadFilesAreRefused)
{
    modelwriter::SScene badIndex = modelwriter::MakeBoxModel("bad", 1.0f, "x.dds");
    // The box has 24 vertices, numbered 0 to 23, so 24 is the first index out of range.
    badIndex.meshes[0].primitives[0].indices[5] = 24;
    modelwriter::SScene badJoint = modelwriter::MakeSkinnedModel("bad", "x.dds");
    badJoint.meshes[0].vertices[3].joints[0] = 7;
    const std::vector<uint8_t> good = modelwriter::WriteModel(modelwriter::MakeBoxModel("ok", 1.0f, "x.dds"));
    const std::vector<uint8_t> truncated(good.begin(), good.begin() + long(good.size() / 2));
    std::vector<uint8_t> notGltf = good;
    notGltf[0] = 'x';

    // Each case breaks one thing, and its bytes go straight to the reader. In the accessor case,
    // three VEC3 floats need 3 * 12 = 36 bytes, but the buffer has 4.
    const struct
    {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"index past its vertices", modelwriter::WriteModel(badIndex)},
        {"joint past the skin", modelwriter::WriteModel(badJoint)},
        {"truncated", truncated},
        {"wrong magic", notGltf},
        {"external buffer",
         GlbFromJson(R"({"asset":{"version":"2.0"},"buffers":[{"uri":"/etc/passwd","byteLength":4}]})")},
        {"accessor past its buffer",
         GlbFromJson(R"({"asset":{"version":"2.0"},)"
                     R"("buffers":[{"uri":"data:application/octet-stream;base64,AAAAAA==","byteLength":4}],)"
                     R"("bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":4}],)"
                     R"("accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"}],)"
                     R"("meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)"
                     R"("nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}]})")},
        {"node cycle", GlbFromJson(R"({"asset":{"version":"2.0"},"nodes":[{"children":[1]},{"children":[0]}]})")},
    };
    std::vector<std::string> messages;
    // The lambda captures nothing, so that it converts to a plain function pointer; the vector
    // reaches it through the user pointer.
    GrannySetLogCallback(
        [](const char* message, void* user) { static_cast<std::vector<std::string>*>(user)->push_back(message); },
        &messages);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Read(c.bytes));
    }
    // The callback holds a pointer to the local vector, so it has to be removed before the vector
    // goes out of scope.
    GrannySetLogCallback(nullptr, nullptr);
    // One message for each refused file: a second message for the same fault, or a silent refusal,
    // fails here.
    EXPECT_EQ(messages.size(), std::size(cases));
    EXPECT_EQ(GrannyReadEntireFileFromMemory(0, nullptr), nullptr);
}

TEST(GrannyRuntime, ExternalImagesAreNamesNotFiles)
{
    // An image uri pointing at a real file is kept as the texture name and never opened.
    TFile file = Read(modelwriter::MakeBoxModel("box", 1.0f, "/etc/hostname"));
    ASSERT_TRUE(file);
    const granny_material* material = GrannyGetFileInfo(file.get())->Models[0]->Meshes[0]->MaterialBindings[0].Material;
    EXPECT_EQ(material->DiffuseTexture->FromFileName, "/etc/hostname");
}

// The arm bone sits at z = 100 and swings a quarter turn about x in one second. A vertex at (10,
// 10, 200) is (10, 10, 100) from the bone; turned, that is (10, -100, 10), so it ends at (10,
// -100, 110).
TEST(GrannyRuntime, SkinnedMeshFollowsTheAnimatedBone)
{
    TFile file = Read(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
    ASSERT_TRUE(file);
    granny_file_info* info = GrannyGetFileInfo(file.get());
    const granny_model* model = info->Models[0];
    const granny_mesh* mesh = model->Meshes[0];
    EXPECT_FALSE(GrannyMeshIsRigid(mesh));
    ASSERT_EQ(mesh->BoneBindings.size(), 2u);
    // Index 1 is the arm's place in the mesh's own bone list. In the skeleton the same bone is
    // number 2, the index used for the world pose below.
    EXPECT_EQ(mesh->BoneBindings[1].BoneName, "arm");
    const size_t top = VertexAt(mesh, 10.0f, 10.0f, 200.0f);
    ASSERT_LT(top, mesh->Vertices.size());

    SInstance pose(model);
    pose.Sample(); // no control: the rest pose
    std::vector<float> rest = Deform(model, pose);
    EXPECT_NEAR(rest[top * 8 + 1], 10.0f, 1e-3f);
    EXPECT_NEAR(rest[top * 8 + 2], 200.0f, 1e-3f);

    granny_control* control = GrannyPlayControlledAnimation(0.0f, info->Animations[0], pose.instance);
    GrannySetControlLoopCount(control, 1);
    GrannySetModelClock(pose.instance, 5.0f); // past the end of its only loop: held at the end
    pose.Sample();
    std::vector<float> turned = Deform(model, pose);
    EXPECT_NEAR(turned[top * 8 + 0], 10.0f, 1e-3f);
    EXPECT_NEAR(turned[top * 8 + 1], -100.0f, 1e-3f);
    EXPECT_NEAR(turned[top * 8 + 2], 110.0f, 1e-3f);
    // A vertex at the foot of the mesh does not follow the arm, so its height must stay the same.
    const size_t bottom = VertexAt(mesh, 10.0f, 10.0f, 0.0f);
    EXPECT_NEAR(turned[bottom * 8 + 2], 0.0f, 1e-3f);

    // Half way through a looping control the arm has turned 45 degrees.
    GrannySetControlLoopCount(control, 0);
    // With a loop count of 0 the animation repeats without end: clock 2.5 in a one-second loop is
    // 0.5, half of the quarter turn.
    GrannySetModelClock(pose.instance, 2.5f);
    pose.Sample();
    const float* arm = GrannyGetWorldPose4x4(pose.world, 2);
    ASSERT_NE(arm, nullptr);
    // Matrices hold an axis in each row, so 4 * 1 + 2 is the z part of the y axis: sin 45 degrees.
    EXPECT_NEAR(arm[4 * 1 + 2], std::sqrt(0.5f), 1e-3f); // the y axis leans into z
    EXPECT_EQ(GrannyGetWorldPose4x4(pose.world, 99), nullptr);
}

TEST(GrannyRuntime, OffsetMatrixPlacesTheRoot)
{
    TFile file = Read(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
    ASSERT_TRUE(file);
    SInstance pose(GrannyGetFileInfo(file.get())->Models[0]);
    // Row-vector layout: the translation is in the last row, elements 12 to 14.
    float offset[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    GrannySampleModelAnimationsAccelerated(pose.instance, 4, offset, pose.local, pose.world);
    const float* arm = GrannyGetWorldPose4x4(pose.world, 2);
    EXPECT_FLOAT_EQ(arm[12], 5.0f);
    EXPECT_FLOAT_EQ(arm[13], 6.0f);
    // The arm's own height of 100 plus the offset's 7.
    EXPECT_FLOAT_EQ(arm[14], 107.0f);
}

TEST(GrannyRuntime, ControlClocksSpeedAndCompletion)
{
    TFile file = Read(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
    ASSERT_TRUE(file);
    granny_file_info* info = GrannyGetFileInfo(file.get());
    SInstance pose(info->Models[0]);
    // The clock is moved before the control is played, so that a start time of 0.7 lies 0.3
    // seconds back.
    GrannySetModelClock(pose.instance, 1.0f);

    granny_control* control = GrannyPlayControlledAnimation(0.7f, info->Animations[0], pose.instance);
    EXPECT_NEAR(GrannyGetControlRawLocalClock(control), 0.3f, 1e-6f); // started in the past
    EXPECT_FLOAT_EQ(GrannyGetControlLocalDuration(control), 1.0f);
    GrannySetControlSpeed(control, 2.0f);
    GrannySetModelClock(pose.instance, 1.5f);
    // A new speed counts only from the moment it is set: 0.3 + 0.5 * 2 = 1.3. The raw clock is
    // neither wrapped nor held at the duration of 1.0.
    EXPECT_NEAR(GrannyGetControlRawLocalClock(control), 1.3f, 1e-6f);
    GrannySetControlRawLocalClock(control, 0.1f);
    EXPECT_NEAR(GrannyGetControlRawLocalClock(control), 0.1f, 1e-6f);

    EXPECT_FALSE(GrannyControlIsComplete(control));
    // The completion time is on the model's clock, now at 1.5. The control is not complete yet, so
    // the conditional free that follows must leave it alone.
    GrannyCompleteControlAt(control, 2.0f);
    GrannyFreeControlIfComplete(control);
    EXPECT_TRUE(GrannyControlIsLive(control));
    GrannyFreeControlOnceUnused(control);
    GrannySetModelClock(pose.instance, 2.0f);
    EXPECT_TRUE(GrannyControlIsComplete(control));
    EXPECT_FLOAT_EQ(GrannyGetControlEffectiveWeight(control), 0.0f);
    GrannyFreeCompletedModelControls(pose.instance);
    EXPECT_EQ(GrannyGetModelControlCount(pose.instance), 0);

    // A freed control's handle is harmless.
    EXPECT_FALSE(GrannyControlIsLive(control));
    // Setters and a second free on a dead handle do nothing, and the getters answer with fixed
    // values: complete, and speed 0.
    GrannySetControlEaseIn(control, true);
    GrannySetControlSpeed(control, 3.0f);
    GrannyFreeControl(control);
    EXPECT_TRUE(GrannyControlIsComplete(control));
    EXPECT_FLOAT_EQ(GrannyGetControlSpeed(control), 0.0f);
}

// The two curves run over the same second with mirrored values, so the weights add up to 1 at each
// clock tested.
TEST(GrannyRuntime, EaseCurvesCrossFadeTwoControls)
{
    TFile file = Read(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
    ASSERT_TRUE(file);
    granny_file_info* info = GrannyGetFileInfo(file.get());
    SInstance pose(info->Models[0]);
    granny_control* old = GrannyPlayControlledAnimation(0.0f, info->Animations[0], pose.instance);
    GrannySetControlEaseOutCurve(old, 0.0f, 1.0f, 1, 1, 0, 0);
    // The curve only gives the shape; easing is switched on separately.
    GrannySetControlEaseOut(old, true);
    granny_control* fresh = GrannyPlayControlledAnimation(0.0f, info->Animations[0], pose.instance);
    GrannySetControlEaseInCurve(fresh, 0.0f, 1.0f, 0, 0, 1, 1);
    GrannySetControlEaseIn(fresh, true);

    const float clocks[] = {0.0f, 0.5f, 1.0f};
    const float oldWeights[] = {1.0f, 0.5f, 0.0f};
    for (int i = 0; i < 3; ++i)
    {
        GrannySetModelClock(pose.instance, clocks[i]);
        EXPECT_NEAR(GrannyGetControlEffectiveWeight(old), oldWeights[i], 1e-6f);
        EXPECT_NEAR(GrannyGetControlEffectiveWeight(fresh), 1.0f - oldWeights[i], 1e-6f);
    }
}

TEST(GrannyRuntime, RootMotionMovesTheModelMatrix)
{
    modelwriter::SScene scene = modelwriter::MakeSkinnedModel("hero", "hero.dds");
    modelwriter::SChannel walk;
    walk.node = 0; // the model's root bone walks 100 units along y per second
    walk.path = "translation";
    walk.times = {0.0f, 1.0f};
    // Two xyz keys, one for each time: the origin at 0 and (0, 100, 0) at 1.
    walk.values = {0, 0, 0, 0, 100, 0};
    scene.animations[0].channels = {walk};
    TFile file = Read(scene);
    ASSERT_TRUE(file);
    granny_file_info* info = GrannyGetFileInfo(file.get());
    SInstance pose(info->Models[0]);
    GrannyPlayControlledAnimation(0.0f, info->Animations[0], pose.instance);
    // Half way through, so that the quarter-second step does not cross the end of the loop.
    GrannySetModelClock(pose.instance, 0.5f);
    // Turned 90 degrees about z: the walk along y becomes a move along -x.
    const float in[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};
    float out[16];
    // A quarter second at 100 units per second is 25 along the model's y. The matrix's second row
    // sends y to -x, so x goes from 10 to -15 while y and z stay.
    GrannyUpdateModelMatrix(pose.instance, 0.25f, in, out);
    EXPECT_NEAR(out[12], 10.0f - 25.0f, 1e-3f);
    EXPECT_NEAR(out[13], 20.0f, 1e-3f);
    EXPECT_NEAR(out[14], 30.0f, 1e-3f);
}

TEST(GrannyRuntime, MeshBindingsMatchBonesByName)
{
    TFile model = Read(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
    TFile other = Read(modelwriter::MakeBoxModel("arm", 1.0f, "x.dds"));
    ASSERT_TRUE(model && other);
    const granny_model* hero = GrannyGetFileInfo(model.get())->Models[0];
    const granny_model* box = GrannyGetFileInfo(other.get())->Models[0];
    // The box is bound to its bone "arm": in the hero's skeleton that is bone 2.
    granny_mesh_binding* binding = GrannyNewMeshBinding(box->Meshes[0], box->Skeleton, hero->Skeleton);
    EXPECT_EQ(GrannyGetMeshBindingToBoneIndices(binding)[0], 2);
    GrannyFreeMeshBinding(binding);
    // Starts at a value no bone has, so the check for 2 passes only if the search wrote it.
    int32_t bone = -1;
    EXPECT_TRUE(GrannyFindBoneByName(hero->Skeleton, "arm", &bone));
    EXPECT_EQ(bone, 2);
    EXPECT_FALSE(GrannyFindBoneByName(hero->Skeleton, "tail", &bone));
}

// A pose's world matrices and composites share one block: the composites must still read as one
// array of their own, bone after bone, and a pose taken back with more bones than its last owner
// had must start at rest in both, not show the last body's bones.
TEST(GrannyRuntime, WorldPoseCompositesStayOneArrayThroughReuse)
{
    TFile file = Read(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
    ASSERT_TRUE(file);
    granny_file_info* info = GrannyGetFileInfo(file.get());
    const granny_model* hero = info->Models[0];
    {
        // The scope ends before the next pose is created, so this instance's poses have been given
        // back by then.
        SInstance posed(hero);
        GrannyPlayControlledAnimation(0.0f, info->Animations[0], posed.instance);
        GrannySetModelClock(posed.instance, 0.5f);
        posed.Sample();
        // Makes sure the pose really holds something other than rest values; without that, the
        // checks for leftovers would prove nothing.
        ASSERT_NE(GrannyGetWorldPose4x4(posed.world, 2)[14], 0.0f);
    }

    constexpr int32_t kBones = 7;
    granny_world_pose* pose = GrannyNewWorldPose(kBones);
    ASSERT_EQ(GrannyGetWorldPoseBoneCount(pose), kBones);
    const float* composites = GrannyGetWorldPoseComposite4x4Array(pose);
    ASSERT_NE(composites, nullptr);
    for (int32_t bone = 0; bone < kBones; ++bone)
    {
        const float* world = GrannyGetWorldPose4x4(pose, bone);
        const float* composite = GrannyGetWorldPoseComposite4x4(pose, bone);
        ASSERT_NE(world, nullptr);
        // The composites must lie 16 floats apart with no gaps, since Deform hands the deformer
        // only the start of the array.
        EXPECT_EQ(composite, composites + 16 * bone) << bone;
        EXPECT_NE(world, composite) << bone;
        for (int i = 0; i < 16; ++i)
        {
            // Elements 0, 5, 10 and 15 are the diagonal, so this is the identity matrix.
            EXPECT_FLOAT_EQ(world[i], i % 5 == 0 ? 1.0f : 0.0f) << bone << " " << i;
            EXPECT_FLOAT_EQ(composite[i], i % 5 == 0 ? 1.0f : 0.0f) << bone << " " << i;
        }
    }
    // The bone count itself is the first index out of range; it and negative indices give null.
    EXPECT_EQ(GrannyGetWorldPose4x4(pose, kBones), nullptr);
    EXPECT_EQ(GrannyGetWorldPoseComposite4x4(pose, kBones), nullptr);
    EXPECT_EQ(GrannyGetWorldPoseComposite4x4(pose, -1), nullptr);
    GrannyFreeWorldPose(pose);

    // A pose without bones is still a usable handle that must be freed, but it has no array to
    // give.
    granny_world_pose* empty = GrannyNewWorldPose(0);
    EXPECT_EQ(GrannyGetWorldPoseBoneCount(empty), 0);
    EXPECT_EQ(GrannyGetWorldPoseComposite4x4Array(empty), nullptr);
    GrannyFreeWorldPose(empty);
}

// Instances, controls, poses and bindings given back are handed out again: each must come back
// as a new one would, whatever the last owner left in it.
TEST(GrannyRuntime, ObjectsGivenBackComeBackAsNew)
{
    TFile file = Read(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
    TFile other = Read(modelwriter::MakeBoxModel("arm", 1.0f, "x.dds"));
    ASSERT_TRUE(file && other);
    granny_file_info* info = GrannyGetFileInfo(file.get());
    const granny_model* hero = info->Models[0];
    const granny_model* box = GrannyGetFileInfo(other.get())->Models[0];

    granny_control* old = nullptr;
    {
        SInstance first(hero);
        // From here the clock, speed, loop count and completion time all get values a new object
        // would not have, so that any one carried over shows up below.
        GrannySetModelClock(first.instance, 3.0f);
        old = GrannyPlayControlledAnimation(1.0f, info->Animations[0], first.instance);
        GrannySetControlSpeed(old, 2.0f);
        GrannySetControlLoopCount(old, 0);
        GrannyCompleteControlAt(old, 3.5f);
        GrannyFreeControlOnceUnused(old);
        first.Sample();
    }
    // The clock stood at 3.0, short of the completion time of 3.5, so it was the end of the
    // instance that ended this control.
    EXPECT_FALSE(GrannyControlIsLive(old));

    // The posed poses come back in another size, at rest.
    granny_world_pose* world = GrannyNewWorldPose(1);
    granny_local_pose* local = GrannyNewLocalPose(1);
    EXPECT_EQ(GrannyGetWorldPoseBoneCount(world), 1);
    EXPECT_EQ(GrannyGetLocalPoseBoneCount(local), 1);
    const float* matrix = GrannyGetWorldPose4x4(world, 0);
    ASSERT_NE(matrix, nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(matrix[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
    GrannyFreeLocalPose(local);
    GrannyFreeWorldPose(world);

    SInstance second(hero);
    EXPECT_FLOAT_EQ(GrannyGetModelClock(second.instance), 0.0f);
    EXPECT_EQ(GrannyGetModelControlCount(second.instance), 0);
    granny_control* fresh = GrannyPlayControlledAnimation(0.0f, info->Animations[0], second.instance);
    EXPECT_NE(fresh, old); // handles are never reused
    EXPECT_FALSE(GrannyControlIsLive(old));
    EXPECT_FLOAT_EQ(GrannyGetControlSpeed(fresh), 1.0f);
    EXPECT_EQ(GrannyGetControlLoopCount(fresh), 1);
    // Past the old control's completion time of 3.5, which would complete the new one had it been
    // carried over. It is also past the end of the single one-second loop: running out does not
    // complete a control by itself.
    GrannySetModelClock(second.instance, 4.0f);
    EXPECT_FALSE(GrannyControlIsComplete(fresh));
    GrannyFreeCompletedModelControls(second.instance);
    // The new control is not complete, so the cleanup keeps it.
    EXPECT_EQ(GrannyGetModelControlCount(second.instance), 1);

    // A binding holds the bones of its own mesh only.
    GrannyFreeMeshBinding(GrannyNewMeshBinding(hero->Meshes[0], hero->Skeleton, hero->Skeleton));
    granny_mesh_binding* binding = GrannyNewMeshBinding(box->Meshes[0], box->Skeleton, hero->Skeleton);
    // The hero's own binding has "arm" in its second entry, so an entry left over in the first
    // place would name another bone than 2.
    EXPECT_EQ(GrannyGetMeshBindingToBoneIndices(binding)[0], 2);
    GrannyFreeMeshBinding(binding);
}
