/*
 * Builds small model files in memory, loads them through CDungeonBlock and checks what the block
 * derives from them: model instances, bounding sphere, drawn faces and pixels, height and
 * collision. Each test writes its own file with WriteFile before calling Load. After a block has
 * been moved, RefreshModels runs before the sphere is computed or the models are drawn. The
 * drawing tests share the global state manager and the global face counter, so they set the states
 * they depend on and reset the counter just before the call they measure.
 */
#include "AreaModelFixture.h"

#include "graphics/StateManager.h"
#include "model/AttributeInstance.h"
#include "model/GraphicThingInstance.h"
#include "world/DungeonBlock.h"
#include "world/DungeonModelInstance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class DungeonBlockTest : public CAreaModelFixture
{
protected:
    // Two box models: one of half size 10 around (0, 0, 10), the second of (-100, -100, 0) to
    // (100, 100, 50).
    static modelwriter::SScene TwoModelScene()
    {
        // BoxScene supplies mesh 0 and its node; the code below appends a second mesh and a second
        // node, which turns the file into two models.
        modelwriter::SScene scene = BoxScene("small", 10.0f, true);
        const float centre[3] = {0.0f, 0.0f, 25.0f};
        const float half[3] = {100.0f, 100.0f, 25.0f};
        scene.meshes.push_back(modelwriter::MakeBoxMesh("large_box", centre, half, 0));
        scene.meshes.back().twoTexturePairs = true;
        modelwriter::SNode root;
        root.name = "large";
        // Index into scene.meshes: the box pushed above is the second mesh. A wrong index here
        // would give the second model the small box, and the sphere numbers in the first test
        // would no longer hold.
        root.mesh = 1;
        scene.nodes.push_back(root);
        return scene;
    }
};

TEST_F(DungeonBlockTest, OneModelInstancePerModelAndTheSphereOfTheLastModel)
{
    WriteFile("block.gr2", modelwriter::WriteModel(TwoModelScene()));
    CDungeonBlock block;
    ASSERT_TRUE(block.Load("block.gr2"));
    ASSERT_EQ(block.GetModelInstanceCount(), 2u);
    // Instances keep the order of the models in the file: instance i belongs to model i. An index
    // one past the end yields null.
    EXPECT_EQ(block.GetModelInstance(0)->GetModel(), block.GetModelThing()->GetModelPointer(0));
    EXPECT_EQ(block.GetModelInstance(1)->GetModel(), block.GetModelThing()->GetModelPointer(1));
    EXPECT_EQ(block.GetModelInstance(2), nullptr);

    // The position goes in before the sphere is computed, yet the local centre below stays at z 25
    // rather than 325: ComputeSphere works in the block's own space.
    block.SetPosition(1000.0f, 2000.0f, 300.0f);
    block.RefreshModels();
    block.ComputeSphere();
    EXPECT_NEAR(block.GetLocalCenter().x, 0.0f, 0.01f);
    EXPECT_NEAR(block.GetLocalCenter().y, 0.0f, 0.01f);
    EXPECT_NEAR(block.GetLocalCenter().z, 25.0f, 0.01f);
    // Half the diagonal of the 200 x 200 x 50 box plus a fixed margin of 150: sqrt(82500) / 2 is
    // about 143.6, so the radius is about 293.6. The small box alone would give a centre at z 10
    // and a much smaller radius.
    EXPECT_NEAR(block.GetRadius(), std::sqrt(200.0f * 200.0f + 200.0f * 200.0f + 50.0f * 50.0f) / 2.0f + 150.0f, 0.01f);

    // The sphere moves with the block.
    D3DXVECTOR3 centre;
    float radius = 0.0f;
    block.GetBoundingSphere(centre, radius);
    EXPECT_NEAR(centre.x, 1000.0f, 0.01f);
    EXPECT_NEAR(centre.y, 2000.0f, 0.01f);
    // Block height 300 plus the local centre height 25.
    EXPECT_NEAR(centre.z, 325.0f, 0.01f);
    EXPECT_EQ(radius, block.GetRadius());

    EXPECT_EQ(block.GetType(), CGraphicThingInstance::kType);

    // Releasing drops the model file and resets the sphere; the block can load again.
    block.Release();
    EXPECT_EQ(block.GetModelInstanceCount(), 0u);
    EXPECT_EQ(block.GetModelThing(), nullptr);
    EXPECT_EQ(block.GetRadius(), 0.0f);
    EXPECT_TRUE(block.Load("block.gr2"));
}

TEST_F(DungeonBlockTest, AFileWithoutModelsIsRefusedWithALogLine)
{
    // A node without a mesh makes a file that can be written but contains no model.
    modelwriter::SScene empty;
    modelwriter::SNode bone;
    bone.name = "bone";
    empty.nodes.push_back(bone);
    WriteFile("empty.gr2", modelwriter::WriteModel(empty));

    CDungeonBlock block;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(block.Load("empty.gr2"));
    // A file that does not exist ends in the same refusal and the same log text as a file without
    // models, so callers cannot tell the two apart by the message.
    EXPECT_FALSE(block.Load("missing.gr2"));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("CDungeonBlock::Load(filename=empty.gr2) - model count is 0"), std::string::npos) << log;
    EXPECT_NE(log.find("CDungeonBlock::Load(filename=missing.gr2) - model count is 0"), std::string::npos) << log;
    EXPECT_EQ(block.GetModelInstanceCount(), 0u);

    // Nothing to draw, no extent.
    block.ComputeSphere();
    EXPECT_EQ(block.GetRadius(), 0.0f);
    // The counter is static and may still hold faces from earlier drawing; resetting it makes the
    // zero below speak for these two calls alone.
    CGraphicBase::ResetFaceCount();
    block.DrawModels();
    block.RenderShadow();
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 0u);
}

TEST_F(DungeonBlockTest, DrawsItsTwoTextureMeshesFromTheModelsOwnVertices)
{
    WriteFile("block.gr2", modelwriter::WriteModel(BoxScene("block", 20.0f, true)));
    CDungeonBlock block;
    ASSERT_TRUE(block.Load("block.gr2"));
    // Seen through the 2D preset (x right, y down, depth z): the box faces the screen at (64, 48).
    block.SetPosition(64.0f, 48.0f, -150.0f);
    block.RefreshModels();

    CStateManager& states = CStateManager::Instance();
    // Without blending the box's pixels replace the background, so the captured colour is exactly
    // what the texture stages produce.
    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    // Stage 1 multiplies its own texture with the result of stage 0. Both textures therefore have
    // to be bound, and both coordinate pairs present, for the expected colour to appear.
    states.SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    CGraphicBase::ResetFaceCount();
    block.DrawModels();
    // Six box sides of two triangles each.
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 12u);
    EXPECT_EQ(states.GetFVF(), CDungeonBlock::kModelVertexFormat);
    // The state manager is shared, so the second stage is switched off again before anything else
    // is drawn with it.
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    Capture();
    // Red on stage 0 times white on stage 1.
    EXPECT_EQ(At(64, 48), 0xFFFF0000u);
    // The box covers about x 44 to 84 and y 28 to 68, so this pixel shows the untouched
    // background.
    EXPECT_EQ(At(2, 2), 0xFF000000u);
}

TEST_F(DungeonBlockTest, ShadowPassDrawsUntexturedAndPutsItsStatesBack)
{
    WriteFile("block.gr2", modelwriter::WriteModel(BoxScene("block", 20.0f, true)));
    CDungeonBlock block;
    ASSERT_TRUE(block.Load("block.gr2"));
    block.RefreshModels();

    CStateManager& states = CStateManager::Instance();
    // Known values are set first, so that the comparison after RenderShadow shows whether the pass
    // restored them.
    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    states.SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    CGraphicBase::ResetFaceCount();
    block.RenderShadow();
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 12u);
    EXPECT_EQ(states.GetRenderState(D3DRS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(states.GetRenderState(D3DRS_SRCBLEND), uint32_t(D3DBLEND_ONE));
    uint32_t colourOp = 0;
    states.GetTextureStageState(0, D3DTSS_COLOROP, &colourOp);
    EXPECT_EQ(colourOp, uint32_t(D3DTOP_MODULATE));
}

TEST_F(DungeonBlockTest, HeightComesFromTheAttributeInstanceGiven)
{
    WriteFile("block.gr2", modelwriter::WriteModel(BoxScene("block", 20.0f, true)));
    CDungeonBlock block;
    ASSERT_TRUE(block.Load("block.gr2"));
    float height = 0.0f;
    // Without a height instance the block has no height to report and returns false.
    EXPECT_FALSE(block.GetObjectHeight(0.0f, 0.0f, &height));

    AddPack({{"map/block.mdatr", AttributeFile("shape", true, 77.0f)}});
    auto* data = dynamic_cast<CAttributeData*>(m_resources->GetResourcePointer("map/block.mdatr"));
    ASSERT_NE(data, nullptr);
    CAttributeInstance attribute;
    attribute.SetObjectPointer(data);
    // The attribute instance gets the block's transform, so that its shape lies where the block
    // does.
    attribute.SetMatrix(block.GetTransform());
    block.SetHeightInstance(&attribute);
    ASSERT_TRUE(block.GetObjectHeight(10.0f, 10.0f, &height));
    EXPECT_FLOAT_EQ(height, 77.0f);

    // The attribute data's collision records become collision instances in world space.
    block.UpdateCollisionData(&data->GetCollisionDataVector());
    EXPECT_EQ(block.GetCollisionInstanceCount(), 1u);
    // Null stands for no collision data and removes the instances made by the previous call.
    block.UpdateCollisionData(nullptr);
    EXPECT_EQ(block.GetCollisionInstanceCount(), 0u);
    // The attribute is declared after the block and is destroyed before it, so it is detached
    // while both still exist.
    block.SetHeightInstance(nullptr);
}
} // namespace
