/*
 * Turns a runtime material into up to two images plus a pair of routines that set device states
 * before its triangles are drawn and put them back afterwards. Creation picks the textures and
 * loads them through the resource manager, and the specular setting then selects the plain or the
 * sphere-map pair. Apply and restore must alternate on the same material, with no specular change
 * between them, because restore relies on what apply saved. The sphere maps, their scroll matrix
 * and the specular colour are static, so a change to them reaches every specular material at its
 * next apply.
 */
#include "model/GrannyMaterial.h"

#include "graphics/StateManager.h"
#include "model/GraphicThing.h"
#include "resource/ResourceManager.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

CReferencePointer<CGraphicImage> CGrannyMaterial::ms_sphereMaps[CGrannyMaterial::kSphereMapCount];
D3DXMATRIX CGrannyMaterial::ms_sphereMapMatrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
float CGrannyMaterial::ms_sphereScroll[3] = {0.0f, 0.0f, 0.0f};
float CGrannyMaterial::ms_specularColor[3] = {0.0f, 0.0f, 0.0f};

namespace
{
// Direct3D's "current + current alpha x texture" stage operation.
constexpr uint32_t kModulateAlphaAddColor = 18;

std::string ComparableName(const char* name)
{
    std::string out = name ? name : "";
    for (char& c : out)
        c = c == '\\' ? '/' : char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The first five characters are compared in lower case, so "Blend_01" matches as well as "blend".
bool StartsWithBlend(const std::string& name)
{
    if (name.size() < 5)
        return false;
    return ComparableName(name.substr(0, 5).c_str()) == "blend";
}

// Maps 0..1 to 0..255 with rounding: 0.5 gives 127.5 + 0.5 = 128. The range tests come first so
// that the result never spills into a neighbouring channel when shifted.
uint32_t Channel(float value)
{
    if (value >= 1.0f)
        return 255;
    if (value <= 0.0f)
        return 0;
    return uint32_t(value * 255.0f + 0.5f);
}
} // namespace

CGrannyMaterial::~CGrannyMaterial()
{
    Destroy();
}

CGraphicImage* CGrannyMaterial::LoadImage(const granny_texture* texture)
{
    if (!texture || texture->FromFileName.empty() || !CResourceManager::InstancePtr())
        return nullptr;
    const std::string& name = texture->FromFileName;
    const std::string& folder = CGraphicThing::GetModelTextureFolder();
    std::string fileName = name;
    // A name with a drive letter stays as it is, and so does one whose joined length would pass
    // 253 characters: a folder of 200 and a name of 60 give 261, so the bare name is looked up.
    // The size test also guards the read of name[1].
    if (name.size() > 2 && name[1] != ':' && folder.size() + name.size() + 1 < 255)
        fileName = folder + name;
    CResource* resource = CResourceManager::Instance().GetResourcePointer(fileName.c_str());
    // The type is checked before the cast because the lookup is by file name and can yield another
    // kind of resource.
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return nullptr;
    return static_cast<CGraphicImage*>(resource);
}

bool CGrannyMaterial::CreateFromRuntimeMaterial(const granny_material* material)
{
    Destroy();
    m_pgrnMaterial = material;
    if (!material)
        return true;
    const granny_texture* first = nullptr;
    const granny_texture* second = nullptr;
    // A blend material takes the diffuse texture of each of its first two maps. Other materials
    // use their own diffuse and second textures.
    if (material->Maps.size() >= 2 && StartsWithBlend(material->Name))
    {
        first = GrannyGetMaterialTextureByType(material->Maps[0].Material, GrannyDiffuseColorTexture);
        second = GrannyGetMaterialTextureByType(material->Maps[1].Material, GrannyDiffuseColorTexture);
    }
    else
    {
        first = GrannyGetMaterialTextureByType(material, GrannyDiffuseColorTexture);
        second = GrannyGetMaterialTextureByType(material, GrannySecondTexture);
    }
    m_twoSided = GrannyConvertSingleObjectToInt32(GrannyFindMatchingMember(material, "Two-sided")) == 1;
    m_images[0] = LoadImage(first);
    m_images[1] = LoadImage(second);
    // The type follows the image that was really loaded, not the texture the material names, so a
    // second texture that fails to load leaves a one-texture material.
    m_type = m_images[1] ? 1 : 0;
    return true;
}

void CGrannyMaterial::Destroy()
{
    m_images[0].Clear();
    m_images[1].Clear();
    // Also puts the plain routines back, so a reused object does not keep the sphere-map pair.
    SetSpecularInfo(false, 0.0f, 0);
}

void CGrannyMaterial::CopyFrom(const CGrannyMaterial& other)
{
    m_pgrnMaterial = other.m_pgrnMaterial;
    m_images[0] = other.m_images[0].GetPointer();
    m_images[1] = other.m_images[1].GetPointer();
    m_type = other.m_type;
}

bool CGrannyMaterial::FindImageSlot(const char* textureFileName, int* slot) const
{
    if (!m_pgrnMaterial || !textureFileName)
        return false;
    const std::string wanted = ComparableName(textureFileName);
    const int types[2] = {GrannyDiffuseColorTexture, GrannySecondTexture};
    // The names come from the runtime material, not from the images held, so a slot can still be
    // found by its original texture name after its image was replaced. The diffuse texture is
    // tried first and wins when both names are equal.
    for (int i = 0; i < 2; ++i)
    {
        const granny_texture* texture = GrannyGetMaterialTextureByType(m_pgrnMaterial, types[i]);
        if (texture && ComparableName(texture->FromFileName.c_str()) == wanted)
        {
            if (slot)
                *slot = i;
            return true;
        }
    }
    return false;
}

// Leaves the type alone: meshes have already sorted their triangle groups by it. Other slot
// numbers are ignored.
void CGrannyMaterial::SetImagePointer(int slot, CGraphicImage* image)
{
    if (slot == 0 || slot == 1)
        m_images[slot] = image;
}

void CGrannyMaterial::SetSpecularInfo(bool enabled, float power, uint8_t sphereMapIndex)
{
    m_specularEnabled = enabled ? 1 : 0;
    m_specularPower = power;
    m_sphereMapIndex = sphereMapIndex;
    // Both routines change together, since each restore undoes only what its own apply did.
    m_apply = enabled ? &CGrannyMaterial::ApplySpecular : &CGrannyMaterial::ApplyPlain;
    m_restore = enabled ? &CGrannyMaterial::RestoreSpecular : &CGrannyMaterial::RestorePlain;
}

CGraphicImage* CGrannyMaterial::GetImagePointer(int slot) const
{
    return slot == 0 || slot == 1 ? m_images[slot].GetPointer() : nullptr;
}

IDirect3DTexture9* CGrannyMaterial::GetD3DTexture(int slot) const
{
    CGraphicImage* image = GetImagePointer(slot);
    return image ? image->GetTexturePointer()->GetD3DTexture() : nullptr;
}

void CGrannyMaterial::ApplyRenderState()
{
    (this->*m_apply)();
}

void CGrannyMaterial::RestoreRenderState()
{
    (this->*m_restore)();
}

void CGrannyMaterial::ApplyPlain()
{
    CStateManager& states = CStateManager::Instance();
    states.SetTexture(0, GetD3DTexture(0));
    if (!m_twoSided)
        return;
    // The cull mode is saved only for two-sided materials, and RestorePlain tests the same flag
    // before it writes the value back.
    m_savedCullMode = states.GetRenderState(D3DRS_CULLMODE);
    states.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
}

void CGrannyMaterial::RestorePlain()
{
    if (m_twoSided)
        CStateManager::Instance().SetRenderState(D3DRS_CULLMODE, m_savedCullMode);
}

void CGrannyMaterial::ApplySpecular()
{
    CStateManager& states = CStateManager::Instance();
    // Blended geometry keeps its alpha: the reflection would overwrite it.
    m_specularFellBack = states.GetRenderState(D3DRS_ALPHABLENDENABLE) != 0;
    if (m_specularFellBack)
    {
        ApplyPlain();
        return;
    }
    states.SetTexture(0, GetD3DTexture(0));
    CGraphicImage* sphereMap =
        m_sphereMapIndex < kSphereMapCount ? ms_sphereMaps[m_sphereMapIndex].GetPointer() : nullptr;
    states.SetTexture(1, sphereMap ? sphereMap->GetTexturePointer()->GetD3DTexture() : nullptr);
    // The factor's alpha carries the specular power and is read by stage 0 below.
    states.SaveRenderState(D3DRS_TEXTUREFACTOR, MakeSpecularFactor(m_specularPower));
    // The coordinates for stage 1 are generated from the reflection vector, so the mesh needs no
    // second texture pair for the effect.
    states.SaveTextureStageState(1, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEREFLECTIONVECTOR);
    states.SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SaveTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.SaveTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    // Stage 0 alpha becomes texture alpha x specular power, which weights the reflection in stage
    // 1. With a texture alpha of 1 and a power of 0.5, about half of the sphere map's colour is
    // added to the lit texture.
    states.SaveTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TFACTOR);
    states.SaveTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    states.SaveTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
    states.SaveTextureStageState(1, D3DTSS_COLORARG2, D3DTA_TEXTURE);
    states.SaveTextureStageState(1, D3DTSS_COLOROP, kModulateAlphaAddColor);
    states.SaveTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_CURRENT);
    states.SaveTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.SaveTransform(D3DTS_TEXTURE1, &ms_sphereMapMatrix);
    states.SaveTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    // Scrolling moves the coordinates far outside 0..1, so the sphere map has to repeat.
    states.SaveSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    states.SaveSamplerState(1, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
}

void CGrannyMaterial::RestoreSpecular()
{
    if (m_specularFellBack)
    {
        RestorePlain();
        return;
    }
    CStateManager& states = CStateManager::Instance();
    // Each state saved in ApplySpecular needs its restore here; a save added there must get a
    // partner in this list.
    states.RestoreRenderState(D3DRS_TEXTUREFACTOR);
    states.RestoreTextureStageState(1, D3DTSS_TEXCOORDINDEX);
    states.RestoreTextureStageState(0, D3DTSS_COLORARG1);
    states.RestoreTextureStageState(0, D3DTSS_COLORARG2);
    states.RestoreTextureStageState(0, D3DTSS_COLOROP);
    states.RestoreTextureStageState(0, D3DTSS_ALPHAARG1);
    states.RestoreTextureStageState(0, D3DTSS_ALPHAARG2);
    states.RestoreTextureStageState(0, D3DTSS_ALPHAOP);
    states.RestoreTextureStageState(1, D3DTSS_COLORARG1);
    states.RestoreTextureStageState(1, D3DTSS_COLORARG2);
    states.RestoreTextureStageState(1, D3DTSS_COLOROP);
    states.RestoreTextureStageState(1, D3DTSS_ALPHAARG1);
    states.RestoreTextureStageState(1, D3DTSS_ALPHAOP);
    states.RestoreTransform(D3DTS_TEXTURE1);
    states.RestoreTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS);
    states.RestoreSamplerState(1, D3DSAMP_ADDRESSU);
    states.RestoreSamplerState(1, D3DSAMP_ADDRESSV);
    // Stage 1 is switched off after the restores, whatever they brought back. The sphere map stays
    // set as its texture, and a disabled stage does not sample it.
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

// A file that is not found, or is not an image, empties the slot. An index outside the table
// leaves everything unchanged.
void CGrannyMaterial::SetSphereMapImage(int index, const char* fileName)
{
    if (index < 0 || index >= kSphereMapCount || !fileName || !CResourceManager::InstancePtr())
        return;
    CResource* resource = CResourceManager::Instance().GetResourcePointer(fileName);
    ms_sphereMaps[index] =
        resource && resource->IsType(CGraphicImage::Type()) ? static_cast<CGraphicImage*>(resource) : nullptr;
}

void CGrannyMaterial::DestroySphereMapImages()
{
    for (CReferencePointer<CGraphicImage>& image : ms_sphereMaps)
        image.Clear();
}

void CGrannyMaterial::ScrollSphereMapMatrix(float du, float dv, float dw)
{
    const float deltas[3] = {du, dv, dw};
    for (int i = 0; i < 3; ++i)
    {
        ms_sphereScroll[i] += deltas[i];
        // Each axis starts again at 0 on its own. Near one million, neighbouring float values are
        // 0.0625 apart, so smaller steps would be rounded or lost.
        if (ms_sphereScroll[i] >= 1000000.0f)
            ms_sphereScroll[i] = 0.0f;
    }
    D3DXMatrixTranslation(&ms_sphereMapMatrix, ms_sphereScroll[0], ms_sphereScroll[1], ms_sphereScroll[2]);
}

void CGrannyMaterial::SetSpecularColor(float r, float g, float b)
{
    ms_specularColor[0] = r, ms_specularColor[1] = g, ms_specularColor[2] = b;
}

// Packs the channels as ARGB: power 0.5 with the colour (1, 0, 0) gives 0x80FF0000.
uint32_t CGrannyMaterial::MakeSpecularFactor(float power)
{
    return Channel(power) << 24 | Channel(ms_specularColor[0]) << 16 | Channel(ms_specularColor[1]) << 8 |
           Channel(ms_specularColor[2]);
}
