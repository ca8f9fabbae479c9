/*
 * Loads small scenes built in memory and checks which images their materials end up with, how a
 * palette swaps its entries, and which render states a material sets and then puts back. In the
 * fixture tests the path is the same: a scene goes through Load, and the material is read from the
 * palette of model 0. The render states live in the CStateManager singleton, so those tests set a
 * known start value, apply, restore and compare. The last two tests change static data of
 * CGrannyMaterial and bring it back to zero before they end.
 */
#include "ModelFixture.h"

#include "graphics/StateManager.h"

namespace
{
class GrannyMaterial : public CModelFixture
{
protected:
    // A box whose one material is the scene's material 0, plus a material 1 ("grass") and a
    // material 2 ("sand") for maps.
    static modelwriter::SScene Scene(const std::string& materialName, std::vector<int> maps)
    {
        modelwriter::SScene scene = modelwriter::MakeBoxModel("block", 1.0f, "own.dds");
        scene.materials[0].name = materialName;
        scene.materials[0].secondTexture = "own2.dds";
        scene.materials[0].maps = std::move(maps);
        // The push order gives the indices that the maps in the cases refer to: {2, 1} means sand
        // in slot 0 and grass in slot 1.
        for (const char* name : {"grass", "sand"})
        {
            modelwriter::SMaterial m;
            m.name = name;
            m.texture = std::string(name) + ".dds";
            scene.materials.push_back(m);
        }
        return scene;
    }

    // An empty slot becomes "(none)", so a missing image shows up as a readable mismatch instead
    // of a null dereference.
    static std::string ImageName(const CGrannyMaterial& material, int slot)
    {
        CGraphicImage* image = material.GetImagePointer(slot);
        return image ? image->GetFileName() : "(none)";
    }
};
} // namespace

// Two conditions have to meet before the maps count: a blend name in whatever letter case, and two
// maps. "Blend" with {1} fails the second and "Ground" the first, so both fall back to the pair
// own.dds and own2.dds.
TEST_F(GrannyMaterial, BlendMaterialsTakeTheirImagesFromTheirMaps)
{
    const struct
    {
        const char* name;
        std::vector<int> maps;
        const char* image0;
        const char* image1;
    } cases[] = {
        {"blendGround", {1, 2}, "grass.dds", "sand.dds"},
        {"BLEND", {2, 1}, "sand.dds", "grass.dds"},
        {"Blend", {1}, "own.dds", "own2.dds"},     // one map: its own textures
        {"Ground", {1, 2}, "own.dds", "own2.dds"}, // not a blend name
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto thing = Load(Scene(c.name, c.maps));
        CGrannyModel* model = thing->GetModelPointer(0);
        const CGrannyMaterial& material = model->GetMaterialPalette().GetMaterialRef(0);
        EXPECT_EQ(ImageName(material, 0), c.image0);
        EXPECT_EQ(ImageName(material, 1), c.image1);
        // The type is 1 in all four cases because each material ends up with two images, whichever
        // way it got them.
        EXPECT_EQ(material.GetType(), 1);
        EXPECT_TRUE(model->IsTwoSide());
        // The mesh has to sit in the type-1 list and be absent from the type-0 list; in both it
        // would be drawn by the one-texture and the two-texture pass.
        EXPECT_NE(model->GetMeshNodeList(CGrannyMesh::TYPE_RIGID, 1), nullptr);
        EXPECT_EQ(model->GetMeshNodeList(CGrannyMesh::TYPE_RIGID, 0), nullptr);
    }
}

TEST_F(GrannyMaterial, TextureNamesArePlacedInTheModelFolder)
{
    const struct
    {
        const char* modelName;
        const char* texture;
        const char* image;
    } cases[] = {
        {"npc\\guard\\guard.gr2", "guard.dds", "npc\\guard\\guard.dds"},
        {"npc\\guard\\guard.gr2", "d:\\quor vuva\\skin.dds", "d:\\quor vuva\\skin.dds"},
        {"plain.gr2", "guard.dds", "guard.dds"},
    };
    for (const auto& c : cases)
    {
        auto thing = Load(modelwriter::MakeBoxModel("box", 1.0f, c.texture), c.modelName);
        EXPECT_EQ(ImageName(thing->GetModelPointer(0)->GetMaterialPalette().GetMaterialRef(0), 0), c.image)
            << c.modelName << " " << c.texture;
    }
}

TEST_F(GrannyMaterial, ImageSlotsCompareNamesLoosely)
{
    auto thing = Load(Scene("Ground", {}));
    const CGrannyMaterial& material = thing->GetModelPointer(0)->GetMaterialPalette().GetMaterialRef(0);
    const struct
    {
        const char* name;
        bool found;
        int slot;
    } cases[] = {{"OWN.DDS", true, 0}, {"own2.dds", true, 1}, {"grass.dds", false, -1}};
    for (const auto& c : cases)
    {
        // Starts at -1 for each case, so the miss on grass.dds also shows that no slot number is
        // reported when nothing matches.
        int slot = -1;
        EXPECT_EQ(material.FindImageSlot(c.name, &slot), c.found) << c.name;
        EXPECT_EQ(slot, c.slot) << c.name;
    }

    // The stored name has capitals and backslashes, the one looked up has small letters and
    // forward slashes; both differences must be ignored at once.
    auto folders = Load(modelwriter::MakeBoxModel("box", 1.0f, "D:\\Quor Vuva\\Skin.DDS"));
    int slot = -1;
    EXPECT_TRUE(folders->GetModelPointer(0)->GetMaterialPalette().GetMaterialRef(0).FindImageSlot(
        "d:/quor vuva/skin.dds", &slot));
}

// Follows one entry through copy on write: CopyFrom shares the material pointers, and a change
// that names an image gives this palette a material of its own while the model's palette keeps the
// old one.
TEST_F(GrannyMaterial, PaletteReplacesEntriesByCopies)
{
    auto thing = Load(Scene("Ground", {}));
    CGrannyMaterialPalette& shared = thing->GetModelPointer(0)->GetMaterialPalette();
    CGrannyMaterialPalette palette;
    palette.CopyFrom(shared);
    CGrannyMaterial* original = palette.GetMaterial(0);
    EXPECT_EQ(original, shared.GetMaterial(0));

    CGraphicImage* replacement = Resource("replacement.dds");
    // A name that matches no slot must not cause a copy, so the pointer stays the shared one.
    palette.SetMaterialImagePointer("nothing.dds", replacement);
    EXPECT_EQ(palette.GetMaterial(0), original);

    // own2.dds sits in slot 1, so only that slot changes in the new material; slot 0 is carried
    // over from the original.
    palette.SetMaterialImagePointer("own2.dds", replacement);
    ASSERT_NE(palette.GetMaterial(0), original);
    EXPECT_EQ(palette.GetMaterial(0)->GetImagePointer(1), replacement);
    EXPECT_EQ(ImageName(*palette.GetMaterial(0), 0), "own.dds");
    EXPECT_EQ(ImageName(*shared.GetMaterial(0), 1), "own2.dds"); // the model keeps its own

    SModelMaterialData data;
    data.pImage = replacement;
    data.isSpecularEnable = 1;
    data.fSpecularPower = 0.5f;
    data.bSphereMapIndex = 1;
    // Looks up slot 0 by the name it kept through the first replacement. The specular and sphere
    // map settings travel with the image and must not reach the shared entry.
    palette.SetMaterialData("own.dds", data);
    EXPECT_EQ(palette.GetMaterial(0)->GetImagePointer(0), replacement);
    EXPECT_TRUE(palette.GetMaterial(0)->IsSpecularEnabled());
    EXPECT_EQ(palette.GetMaterial(0)->GetSphereMapIndex(), 1);
    EXPECT_FALSE(shared.GetMaterial(0)->IsSpecularEnabled());

    // Without a name the settings change in place, shared entries included.
    CGrannyMaterialPalette sharing;
    sharing.CopyFrom(shared);
    sharing.SetSpecularInfo(nullptr, true, 0.25f);
    EXPECT_TRUE(shared.GetMaterial(0)->IsSpecularEnabled());
    EXPECT_FLOAT_EQ(shared.GetMaterial(0)->GetSpecularPower(), 0.25f);
}

TEST_F(GrannyMaterial, TwoSidedMaterialsTurnCullingOffAroundTheirTriangles)
{
    modelwriter::SScene scene = modelwriter::MakeBoxModel("box", 1.0f, "box.dds");
    scene.materials[0].doubleSided = true;
    auto thing = Load(scene);
    CGrannyMaterial& material = thing->GetModelPointer(0)->GetMaterialPalette().GetMaterialRef(0);
    EXPECT_TRUE(material.IsTwoSided());
    CStateManager& states = CStateManager::Instance();
    // Clockwise culling is not Direct3D's default, so finding it again after the restore shows
    // that the earlier value was saved and not just a default written back.
    states.SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    material.ApplyRenderState();
    EXPECT_EQ(states.GetRenderState(D3DRS_CULLMODE), uint32_t(D3DCULL_NONE));
    material.RestoreRenderState();
    EXPECT_EQ(states.GetRenderState(D3DRS_CULLMODE), uint32_t(D3DCULL_CW));
}

TEST_F(GrannyMaterial, SpecularSetsTheSphereMapStagesUnlessBlending)
{
    auto thing = Load(modelwriter::MakeBoxModel("box", 1.0f, "box.dds"));
    CGrannyMaterial& material = thing->GetModelPointer(0)->GetMaterialPalette().GetMaterialRef(0);
    material.SetSpecularInfo(true, 0.5f, 0);
    CStateManager& states = CStateManager::Instance();
    // Known values for the two stages that the specular path changes; the checks after the last
    // restore expect exactly these.
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);

    uint32_t value = 0;
    // With alpha blending on, the specular setup has to be skipped, so stage 1 stays disabled
    // although specular is enabled on the material.
    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
    material.ApplyRenderState();
    states.GetTextureStageState(1, D3DTSS_COLOROP, &value);
    EXPECT_EQ(value, uint32_t(D3DTOP_DISABLE)); // drawn like a plain material
    material.RestoreRenderState();

    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    material.ApplyRenderState();
    states.GetTextureStageState(1, D3DTSS_COLOROP, &value);
    EXPECT_EQ(value, 18u);
    states.GetTextureStageState(0, D3DTSS_ALPHAARG2, &value);
    EXPECT_EQ(value, uint32_t(D3DTA_TFACTOR));
    // Stage 1 gets its coordinates generated from the reflection vector, not from the vertices.
    states.GetTextureStageState(1, D3DTSS_TEXCOORDINDEX, &value);
    EXPECT_EQ(value, D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR);
    material.RestoreRenderState();
    states.GetTextureStageState(0, D3DTSS_ALPHAARG2, &value);
    EXPECT_EQ(value, uint32_t(D3DTA_DIFFUSE));
    states.GetTextureStageState(1, D3DTSS_COLOROP, &value);
    EXPECT_EQ(value, uint32_t(D3DTOP_DISABLE));
    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 1);
}

// The factor packs alpha, red, green and blue. Red 1.5 clamps to FF, green -0.2 clamps to 00, and
// 0.5 gives 127.5, which rounds up to 80 in hex; cutting it off would give 7F.
TEST(GrannyMaterialFactor, ChannelsClampAndRound)
{
    CGrannyMaterial::SetSpecularColor(1.5f, -0.2f, 0.5f);
    EXPECT_EQ(CGrannyMaterial::MakeSpecularFactor(0.5f), 0x80FF0080u);
    EXPECT_EQ(CGrannyMaterial::MakeSpecularFactor(2.0f) >> 24, 0xFFu);
    // The colour is static, so it is cleared for whatever runs next in the same process.
    CGrannyMaterial::SetSpecularColor(0.0f, 0.0f, 0.0f);
}

TEST(GrannyMaterialSphereMap, ScrollWrapsAtAMillion)
{
    CGrannyMaterial::ScrollSphereMapMatrix(0.25f, 0.5f, 0.0f);
    EXPECT_FLOAT_EQ(CGrannyMaterial::GetSphereMapMatrix()._41, 0.25f);
    EXPECT_FLOAT_EQ(CGrannyMaterial::GetSphereMapMatrix()._42, 0.5f);
    // The sum of 1000000.25 passes the limit and the offset starts again at 0, not at the
    // remaining 0.25.
    CGrannyMaterial::ScrollSphereMapMatrix(1000000.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(CGrannyMaterial::GetSphereMapMatrix()._41, 0.0f);
    // Takes back the 0.5 from the first call so that the static matrix ends without an offset.
    CGrannyMaterial::ScrollSphereMapMatrix(0.0f, -0.5f, 0.0f);
}
