/*
 * Checks what a loaded model file turns into: a thing with its models and motions, and within each
 * model the meshes, draw lists, material palette and device buffers. Scenes are built in memory,
 * altered where a test needs a special case, and loaded through the fixture. Models belong to
 * their thing, so the raw model pointers are valid only while the thing lives. The texture folder
 * is static and carries over from one load to the next, which one test depends on.
 */
#include "ModelFixture.h"

#include "base/ReferencePointer.h"

namespace
{
class GraphicThing : public CModelFixture
{
};

// Builds one model of three equal boxes, at x = 0, 30 and 60, that share material 0. The added
// nodes hang under node 0, which keeps their meshes in the same model; a further root node would
// start a second one.
modelwriter::SScene ThreeRigidMeshes()
{
    modelwriter::SScene scene = modelwriter::MakeBoxModel("crates", 10.0f, "crate.dds");
    const float half[3] = {5.0f, 5.0f, 5.0f};
    for (int i = 0; i < 2; ++i)
    {
        const float centre[3] = {30.0f * float(i + 1), 0.0f, 0.0f};
        scene.meshes.push_back(modelwriter::MakeBoxMesh("extra" + std::to_string(i), centre, half, 0));
        modelwriter::SNode node;
        node.name = "extra" + std::to_string(i);
        node.parent = 0;
        // The index is that of the mesh just added, so the mesh has to be pushed before this line.
        node.mesh = int(scene.meshes.size() - 1);
        scene.nodes.push_back(node);
    }
    return scene;
}
} // namespace

TEST_F(GraphicThing, ModelsAndMotionsComeInFileOrder)
{
    modelwriter::SScene scene = modelwriter::MakeSkinnedModel("hero", "hero.dds");
    modelwriter::SScene box = modelwriter::MakeBoxModel("shield", 5.0f, "shield.dds");
    // The shield's mesh is about to be appended, so its index will be the present size. Setting it
    // after the push would point one past the end.
    box.nodes[0].mesh = int(scene.meshes.size());
    // The shield's own material list is not carried over; its primitive uses material 0 of the
    // hero scene instead.
    box.materials.clear();
    box.meshes[0].primitives[0].material = 0;
    scene.meshes.push_back(box.meshes[0]);
    scene.nodes.push_back(box.nodes[0]);
    scene.animations.push_back(scene.animations[0]);
    scene.animations.back().name = "swing2";

    auto thing = Load(scene);
    EXPECT_FALSE(thing->IsEmpty());
    ASSERT_EQ(thing->GetModelCount(), 2);
    EXPECT_STREQ(thing->GetModelPointer(0)->GetName(), "hero");
    EXPECT_STREQ(thing->GetModelPointer(1)->GetName(), "shield");
    ASSERT_EQ(thing->GetMotionCount(), 2);
    EXPECT_FLOAT_EQ(thing->GetMotionPointer(1)->GetDuration(), 1.0f);
    EXPECT_TRUE(thing->IsType(CGraphicThing::Type()));
    EXPECT_FALSE(thing->IsType(CGraphicImage::Type()));
}

TEST_F(GraphicThing, MotionOnlyAndModelOnlyFiles)
{
    modelwriter::SScene motionOnly = modelwriter::MakeSkinnedModel("hero", "hero.dds");
    // The last node goes together with the meshes, so no model is left and only the animation
    // remains.
    motionOnly.nodes.pop_back();
    motionOnly.meshes.clear();
    auto motions = Load(motionOnly);
    EXPECT_EQ(motions->GetModelCount(), 0);
    ASSERT_EQ(motions->GetMotionCount(), 1);
    EXPECT_NE(motions->GetMotionPointer(0), nullptr);

    auto models = Load(modelwriter::MakeBoxModel("crate", 1.0f, "crate.dds"));
    EXPECT_EQ(models->GetModelCount(), 1);
    EXPECT_EQ(models->GetMotionPointer(0), nullptr);
    // With no motions even index 0 is out of range, and a negative index is refused as well.
    for (int index : {-1, 0, 1})
        EXPECT_FALSE(models->CheckMotionIndex(index)) << index;
    EXPECT_TRUE(motions->CheckMotionIndex(0));
    EXPECT_FALSE(motions->CheckMotionIndex(1));

    // A thing that was never loaded must still answer: it reports zero counts and refuses index 0.
    CTestThing empty("empty.gr2");
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetModelCount(), 0);
    EXPECT_EQ(empty.GetMotionCount(), 0);
    EXPECT_FALSE(empty.CheckMotionIndex(0));
}

TEST_F(GraphicThing, BadBytesLeaveItEmpty)
{
    CTestThing thing("bad.gr2");
    EXPECT_FALSE(thing.LoadBytes({}));
    // A familiar start is not enough: these bytes open with the glTF magic, yet the load fails and
    // leaves no partial model behind.
    EXPECT_FALSE(thing.LoadBytes({'g', 'l', 'T', 'F', 2, 0, 0, 0, 12, 0, 0, 0, 1, 2, 3}));
    EXPECT_TRUE(thing.IsEmpty());
}

TEST_F(GraphicThing, TextureFolderFollowsRelativeNames)
{
    const modelwriter::SScene scene = modelwriter::MakeBoxModel("crate", 1.0f, "crate.dds");
    // The order of the cases matters: the last one expects the folder set by the wolf before it.
    // The folder is the name up to and including its last backslash, and a bare file name gives an
    // empty one.
    const struct
    {
        const char* name;
        const char* folder;
    } cases[] = {
        {"npc\\guard\\guard.gr2", "npc\\guard\\"},
        {"plain.gr2", ""},
        {"monster\\wolf.gr2", "monster\\"},
        {"d:\\quor vuva\\x.gr2", "monster\\"}, // a drive letter keeps the previous folder
    };
    for (const auto& c : cases)
    {
        // The loaded thing is dropped at once, and the folder is still there to read because it is
        // static.
        Load(scene, c.name);
        EXPECT_EQ(CGraphicThing::GetModelTextureFolder(), c.folder) << c.name;
    }
}

TEST_F(GraphicThing, TheResourceCacheLoadsModelFiles)
{
    CGraphicThing* thing = Cached(modelwriter::MakeBoxModel("crate", 1.0f, "crate.dds"), "crate.gr2");
    ASSERT_NE(thing, nullptr);
    // The cache returns a plain pointer; the holder keeps a reference for the rest of the test and
    // gives it back at the end.
    CReferencePointer<CGraphicThing> holder(thing);
    EXPECT_FALSE(thing->IsEmpty());
    EXPECT_EQ(thing->GetModelCount(), 1);
}

TEST_F(GraphicThing, RigidMeshesShareOneBufferAndListInReverseOrder)
{
    auto thing = Load(ThreeRigidMeshes());
    CGrannyModel* model = thing->GetModelPointer(0);
    ASSERT_EQ(model->GetMeshCount(), 3);
    // A box has 24 vertices and 36 indices, four vertices and two triangles for each side, so
    // three boxes make 72 and 108.
    EXPECT_EQ(model->GetRigidVertexCount(), 72);
    EXPECT_EQ(model->GetDeformVertexCount(), 0);
    EXPECT_EQ(model->GetIndexCount(), 108);
    EXPECT_FALSE(model->CanDeform());
    EXPECT_NE(model->GetD3DVertexBuffer(), nullptr);
    EXPECT_NE(model->GetD3DIndexBuffer(), nullptr);
    EXPECT_EQ(model->GetVertexFormatFlags(), 0x112u);
    // Meshes lie one after the other in the shared buffers: mesh 2 starts after two boxes, at
    // vertex 2 * 24 = 48 and index 2 * 36 = 72.
    EXPECT_EQ(model->GetMeshPointer(2)->GetVertexBasePosition(), 48);
    EXPECT_EQ(model->GetMeshPointer(2)->GetIndexBasePosition(), 72);

    std::vector<int> order;
    for (const CGrannyModel::TMeshNode* node = model->GetMeshNodeList(CGrannyMesh::TYPE_RIGID, 0); node;
         node = node->pNextMesh)
        order.push_back(node->iMesh);
    // The list runs from the last mesh to the first, so code that walks it must not expect file
    // order.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(model->GetMeshNodeList(CGrannyMesh::TYPE_RIGID, 1), nullptr);
    EXPECT_EQ(model->GetMeshNodeList(CGrannyMesh::TYPE_DEFORM, 0), nullptr);
    // Every mesh uses the one material: the palette holds it once.
    EXPECT_EQ(model->GetMaterialPalette().GetMaterialCount(), 1u);

    const CGrannyMesh::TTriGroupNode* group = model->GetMeshPointer(1)->GetTriGroupNodeList(0);
    ASSERT_NE(group, nullptr);
    // The group's start counts from the beginning of the model's index buffer, not of its mesh:
    // mesh 1 begins at 36.
    EXPECT_EQ(group->idxPos, 36);
    EXPECT_EQ(group->triCount, 12);
    EXPECT_EQ(group->pNextTriGroupNode, nullptr);
}

TEST_F(GraphicThing, DeformableModelsHaveNoRigidBuffer)
{
    auto thing = Load(modelwriter::MakeSkinnedModel("hero", "hero.dds"));
    CGrannyModel* model = thing->GetModelPointer(0);
    EXPECT_TRUE(model->CanDeform());
    EXPECT_EQ(model->GetDeformVertexCount(), 24);
    EXPECT_EQ(model->GetRigidVertexCount(), 0);
    // With no rigid vertices there is nothing to fill a model-wide vertex buffer with, so callers
    // must expect null here.
    EXPECT_EQ(model->GetD3DVertexBuffer(), nullptr);
    EXPECT_NE(model->GetMeshNodeList(CGrannyMesh::TYPE_DEFORM, 0), nullptr);
    EXPECT_EQ(model->GetMeshNodeList(CGrannyMesh::TYPE_RIGID, 0), nullptr);
}

TEST_F(GraphicThing, TwoTexturePairsSwitchToTheFortyByteLayout)
{
    modelwriter::SScene scene = modelwriter::MakeBoxModel("block", 1.0f, "block.dds");
    scene.meshes[0].twoTexturePairs = true;
    auto thing = Load(scene);
    CGrannyModel* model = thing->GetModelPointer(0);
    EXPECT_EQ(model->GetVertexFormatFlags(), 0x312u);
    // The second texture pair adds eight bytes to the 32 of the plain layout checked below.
    EXPECT_EQ(GrannyGetTotalTypeSize(model->GetMeshPointer(0)->GetOutputVertexType()), 40);

    auto plain = Load(modelwriter::MakeBoxModel("block", 1.0f, "block.dds"));
    EXPECT_EQ(GrannyGetTotalTypeSize(plain->GetModelPointer(0)->GetMeshPointer(0)->GetOutputVertexType()), 32);
}

TEST_F(GraphicThing, MeshesWithoutMaterialsAreNeverDrawn)
{
    modelwriter::SScene scene = modelwriter::MakeBoxModel("ghost", 1.0f, "");
    // A primitive with material -1 gets no triangle group, and a mesh without groups enters no
    // draw list. The mesh itself stays in the model.
    scene.meshes[0].primitives[0].material = -1;
    auto thing = Load(scene);
    CGrannyModel* model = thing->GetModelPointer(0);
    EXPECT_EQ(model->GetMeshPointer(0)->GetTriGroupNodeList(0), nullptr);
    EXPECT_EQ(model->GetMeshNodeList(CGrannyMesh::TYPE_RIGID, 0), nullptr);
}

TEST_F(GraphicThing, ReleasingEveryHolderKeepsTheModel)
{
    auto thing = Load(modelwriter::MakeBoxModel("crate", 1.0f, "crate.dds"));
    CGrannyModel* model = thing->GetModelPointer(0);
    // The thing's own hold is already in this count, so it is the level to return to, not zero.
    const int32_t own = model->GetReferenceCount();
    EXPECT_GE(own, 1);
    {
        // The inner scope releases both holders before the count is read again.
        CReferencePointer<CGrannyModel> a(model), b(model);
    }
    EXPECT_EQ(model->GetReferenceCount(), own);
    EXPECT_FALSE(model->IsDestroyed());
}

TEST_F(GraphicThing, DeviceObjectsAreRecreatedAndRefilled)
{
    // Rigid meshes are needed here, since a deformable model has no vertex buffer whose return
    // could be checked.
    auto thing = Load(ThreeRigidMeshes());
    CGrannyModel* model = thing->GetModelPointer(0);
    thing->DestroyDeviceObjects();
    // The model object outlives its buffers, so the same pointer can be used before and after the
    // rebuild.
    EXPECT_EQ(model->GetD3DIndexBuffer(), nullptr);
    EXPECT_TRUE(thing->CreateDeviceObjects());
    EXPECT_NE(model->GetD3DVertexBuffer(), nullptr);
    EXPECT_NE(model->GetD3DIndexBuffer(), nullptr);
}
