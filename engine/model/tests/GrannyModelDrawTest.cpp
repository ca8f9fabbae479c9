/*
 * Draws model instances into the fixture's window and judges them by captured pixels and by the
 * global face counter. SetUp writes plain red and white textures and sets stage 0 to pass the
 * texture colour through, so a pixel can be compared with an exact value. A test makes an
 * instance, gives it a pose with UpdatePose or Deform, runs a draw pass and then captures. The
 * flag tests cover the cloth drawn in place of a mesh, and the last one checks the cloth's
 * vertices, indices and rings without the drawing fixture.
 */
#include "ModelFixture.h"

#include "graphics/tests/ImageFixtures.h"
#include "model/GrannyModelInstance.h"

#include <cmath>

namespace
{
// Seen through the 2D preset (x right, y down, depth z): the box lies between depths 150 and 110.
const D3DXMATRIX kPlaced(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 64, 48, -150, 1);

class GrannyModelDraw : public CModelFixture
{
protected:
    void SetUp() override
    {
        CModelFixture::SetUp();
        // Every texel has the same colour, so neither texture coordinates nor filtering can change
        // the value a test expects.
        WriteFile("red.tga", fixtures::MakeTGA(4, 4, fixtures::Solid(16, 0xFFFF0000), false));
        WriteFile("white.tga", fixtures::MakeTGA(4, 4, fixtures::Solid(16, 0xFFFFFFFF), false));
        CStateManager& states = CStateManager::Instance();
        // Without blending, and with the texture as the only colour source, a covered pixel equals
        // the texel exactly.
        states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    }

    void TearDown() override
    {
        // Instances refer to models owned by the things, so they go first, then the things, and
        // the base fixture last.
        for (CGrannyModelInstance* instance : m_instances)
            CGrannyModelInstance::Delete(instance);
        m_things.clear();
        CModelFixture::TearDown();
    }

    CGrannyModelInstance* Make(const modelwriter::SScene& scene)
    {
        // The thing is kept because the instance made below refers to the model inside it.
        m_things.push_back(Load(scene));
        CGrannyModelInstance* instance = CGrannyModelInstance::New();
        instance->CreateFromModel(m_things.back()->GetModelPointer(0));
        m_instances.push_back(instance);
        return instance;
    }

    // Takes a fresh capture on each call, so it counts what has been drawn up to now. Only exact
    // matches count.
    int CountPixels(uint32_t colour)
    {
        Capture();
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                count += At(x, y) == colour ? 1 : 0;
        return count;
    }

    // Held by pointer, so a thing stays at its address while the vector grows and earlier
    // instances stay valid.
    std::vector<std::unique_ptr<CTestThing>> m_things;
    std::vector<CGrannyModelInstance*> m_instances;
};

// A flag-named model whose one mesh has vertexCount vertices and a last group of four
// triangles that are all degenerate (drawn as themselves they show nothing).
modelwriter::SScene FlagScene(const char* name, size_t vertexCount)
{
    modelwriter::SScene scene = modelwriter::MakeBoxModel(name, 1.0f, "white.tga");
    modelwriter::SMesh& mesh = scene.meshes[0];
    mesh.vertices.resize(vertexCount);
    modelwriter::SPrimitive cloth;
    cloth.material = 0;
    // Twelve indices make four triangles, all on the last vertex, for example 629 of 630. They
    // stay in range but cover no area.
    cloth.indices.assign(12, uint16_t(vertexCount - 1));
    mesh.primitives.push_back(cloth);
    // Drops the box's own first group, whose visible triangles would light pixels even where no
    // cloth is drawn.
    mesh.primitives.erase(mesh.primitives.begin());
    return scene;
}

// The cloth in the x-z plane, shrunk into the window: x by 0.2, z by 0.12 onto the screen's
// y, its y onto the depth.
const D3DXMATRIX kClothView(0.2f, 0, 0, 0, 0, 0, 1, 0, 0, 0.12f, 0, 0, 0, -10, -200, 1);
} // namespace

TEST_F(GrannyModelDraw, MaterialPassDrawsTheTexturedBox)
{
    CGrannyModelInstance* instance = Make(modelwriter::MakeBoxModel("crate", 20.0f, "red.tga"));
    instance->UpdatePose(kPlaced);
    // The counter is shared by all drawing, so it is reset right before the pass being measured.
    CGraphicBase::ResetFaceCount();
    instance->DrawOneTextureLists();
    // Six sides of two triangles each.
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 12u);
    Capture();
    // The placement puts the box's middle at (64, 48) and it reaches 20 to each side, x 44 to 84
    // and y 28 to 68. The point (2, 2) lies outside and shows the background.
    EXPECT_EQ(At(64, 48), 0xFFFF0000u);
    EXPECT_EQ(At(2, 2), 0xFF000000u);

    // Type-1 lists hold nothing for a one-texture model.
    CGraphicBase::ResetFaceCount();
    instance->DrawTwoTextureLists();
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 0u);
}

TEST_F(GrannyModelDraw, ReplacedImagesDrawInsteadOfTheModels)
{
    CGrannyModelInstance* instance = Make(modelwriter::MakeBoxModel("crate", 20.0f, "red.tga"));
    // The old image's name selects the slot to change; the draw passes then read the image from
    // the instance's own palette.
    instance->SetMaterialImagePointer("red.tga", Resource("white.tga"));
    instance->UpdatePose(kPlaced);
    instance->DrawOneTextureLists();
    Capture();
    EXPECT_EQ(At(64, 48), 0xFFFFFFFFu);
}

TEST_F(GrannyModelDraw, DeformedMeshesDrawFromTheDeformBuffer)
{
    CGrannyModelInstance* instance = Make(modelwriter::MakeSkinnedModel("hero", "red.tga"));
    // The column lies along the screen: 10 wide, 200 long from (64, 0).
    const D3DXMATRIX placed(1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 64, 0, -100, 1);
    // No UpdatePose is needed before this: Deform has to provide both the pose and the vertices
    // that the pass draws.
    instance->Deform(placed);
    CGraphicBase::ResetFaceCount();
    instance->DrawOneTextureLists();
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 12u);
    Capture();
    // x 64 is the column's axis, while x 90 is 26 away and so beyond its width.
    EXPECT_EQ(At(64, 40), 0xFFFF0000u);
    EXPECT_EQ(At(90, 40), 0xFF000000u);
}

TEST_F(GrannyModelDraw, UntexturedPassBindsNoTexture)
{
    CGrannyModelInstance* instance = Make(modelwriter::MakeBoxModel("crate", 20.0f, "red.tga"));
    instance->UpdatePose(kPlaced);
    CStateManager& states = CStateManager::Instance();
    // Binds a texture first, so that a null stage afterwards can only come from the untextured
    // pass.
    states.SetTexture(0, Resource("white.tga")->GetTexturePointer()->GetD3DTexture());
    instance->DrawUntextured();
    // A non-null dummy that is never followed; it shows that GetTexture really wrote the null.
    IDirect3DBaseTexture9* bound = reinterpret_cast<IDirect3DBaseTexture9*>(1);
    states.GetTexture(0, &bound);
    EXPECT_EQ(bound, nullptr);
    Capture();
    EXPECT_NE(At(64, 48), 0xFFFF0000u);
}

TEST_F(GrannyModelDraw, EmptyInstancesDrawNothing)
{
    CGrannyModelInstance* instance = CGrannyModelInstance::New();
    m_instances.push_back(instance);
    CGraphicBase::ResetFaceCount();
    instance->DrawOneTextureLists();
    instance->DrawUntextured();
    EXPECT_EQ(CGraphicBase::GetFaceCount(), 0u);
}

// Both the name and the exact vertex count decide. One vertex more, 631, or the name "banner"
// leaves the degenerate triangles, which light nothing; the letter case of the flag name does not
// matter.
TEST_F(GrannyModelDraw, FlagClothReplacesOnlyTheSixHundredThirtyVertexMesh)
{
    const struct
    {
        const char* name;
        size_t vertices;
        bool cloth;
    } cases[] = {{"FLAG_W", 630, true}, {"FLAG_W", 631, false}, {"flag_e", 630, true}, {"banner", 630, false}};
    for (const auto& c : cases)
    {
        // The cases share one window, so the white cloth of the first would otherwise be counted
        // in the second.
        CScreen::Clear();
        CGrannyModelInstance* instance = Make(FlagScene(c.name, c.vertices));
        instance->UpdatePose(kClothView);
        instance->DrawOneTextureLists();
        const int lit = CountPixels(0xFFFFFFFFu);
        if (c.cloth)
            EXPECT_GT(lit, 200) << c.name << " " << c.vertices;
        else
            EXPECT_EQ(lit, 0) << c.name << " " << c.vertices;
    }
}

TEST(GrannyFlagCloth, ClothShapes)
{
    CGrannyFlagCloth::SClothVertex v[CGrannyFlagCloth::kVertexCount];
    // The flags choose the start, the width and the drop of the cloth. With four set and flagW
    // clear, z falls by 196 / 1.345665, about 145.65, from 428.6 to about 282.95; with flagW set
    // it falls by the full 196, from 550 to 354.
    const struct
    {
        bool four, flagW;
        float x0, z0, xLast, zLast;
    } cases[] = {
        {true, false, 20.0f, 428.6f, 520.0f, 428.6f - 196.0f / 1.345665f},
        {true, true, 20.0f, 550.0f, 520.0f, 354.0f},
        {false, true, 25.0f, 550.0f, 525.0f, 354.0f},
        {false, false, 25.0f, 443.6f, 305.0f, 443.6f - 140.0f / 1.345665f},
    };
    for (const auto& c : cases)
    {
        CGrannyFlagCloth::BuildCloth(0.0f, c.four, c.flagW, v);
        EXPECT_FLOAT_EQ(v[0].x, c.x0);
        EXPECT_FLOAT_EQ(v[0].z, c.z0);
        // A strip has 9 rows of 25 columns, so row 8, column 24 is 8 * 25 + 24 = 224, the last
        // vertex of the front. The back strip begins at 225.
        EXPECT_FLOAT_EQ(v[224].x, c.xLast); // strip 0, row 8, column 24
        EXPECT_NEAR(v[224].z, c.zLast, 1e-3f);
        EXPECT_FLOAT_EQ(v[0].ny, -1.0f);
        // The back strip faces the other way, so its normal is the opposite of the front's.
        EXPECT_FLOAT_EQ(v[225].ny, 1.0f);
        EXPECT_FLOAT_EQ(v[225 + 24].u, 0.0f); // the back strip mirrors u
    }
    const std::vector<uint16_t>& indices = CGrannyFlagCloth::GetClothIndices();
    EXPECT_EQ(indices.size(), CGrannyFlagCloth::kTriangleCount * 3);
    // Two strips of 225 vertices end at index 449, so the indices reach the back strip's last
    // vertex and never go past it.
    EXPECT_EQ(*std::max_element(indices.begin(), indices.end()), 449);
    // The first cell lies between vertices 0 and 1 of row 0 and 25 and 26 of row 1, and is split
    // along the diagonal from 0 to 26.
    EXPECT_EQ((std::vector<uint16_t>(indices.begin(), indices.begin() + 6)),
              (std::vector<uint16_t>{0, 25, 26, 0, 26, 1}));
    // This comes to 4608 vertices, and to 1536 for the other set, which lacks the 32 * 8 part.
    EXPECT_EQ(CGrannyFlagCloth::GetRings(0).size(), 2u * (32 * 8 + 2 * 64) * 6);
    EXPECT_EQ(CGrannyFlagCloth::GetRings(1).size(), 2u * (2 * 64) * 6);
    // The first rod point has shade 0.72.
    EXPECT_EQ(CGrannyFlagCloth::GetRings(1)[0].color,
              0xFF000000u | uint32_t(160 * 0.72f) << 16 | uint32_t(112 * 0.72f) << 8 | uint32_t(47 * 0.72f));
}
