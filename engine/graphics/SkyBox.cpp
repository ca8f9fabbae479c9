/*
 * Builds, colours and draws the sky as quads centred on the camera. Refresh creates the quads,
 * SetSkyColor and SetCloudColor write into the quads that exist at that moment, and
 * StartTransition stamps them with a start time, so the calls must come in that order; rebuilt
 * quads start again with colour 0. Update then moves the matrices to the eye and blends the
 * colours into the vertices. Render and RenderCloud read the result, and RenderCloud also advances
 * the cloud scroll. Pictures are looked up by file name at draw time, so a name whose picture is
 * not loaded draws nothing.
 */
#include "graphics/SkyBox.h"

#include "graphics/StateManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// Direct3D's "modulate by the inverted alpha, add the colour": arg1 + (1 - arg1.alpha) x arg2.
constexpr uint32_t kTopModulateInvAlphaAddColor = 20;

// Indexed by EFace, so the order must follow that enumeration.
const char* const kFaceNames[CSkyBox::FACE_COUNT] = {"front", "back", "left", "right", "top", "bottom"};

using V3 = D3DXVECTOR3;
using V2 = D3DXVECTOR2;

// The corners of each textured face, in corner order.
const V3 kTexturedCorners[CSkyBox::FACE_COUNT][4] = {
    {V3(1, -1, -1), V3(1, -1, 1), V3(-1, -1, -1), V3(-1, -1, 1)},
    {V3(-1, 1, -1), V3(-1, 1, 1), V3(1, 1, -1), V3(1, 1, 1)},
    {V3(1, 1, -1), V3(1, 1, 1), V3(1, -1, -1), V3(1, -1, 1)},
    {V3(-1, -1, -1), V3(-1, -1, 1), V3(-1, 1, -1), V3(-1, 1, 1)},
    {V3(1, -1, 1), V3(1, 1, 1), V3(-1, -1, 1), V3(-1, 1, 1)},
    {V3(1, 1, -1), V3(1, -1, -1), V3(-1, 1, -1), V3(-1, -1, -1)},
};

// The bottom edge of each gradient side face.
const V2 kGradientEdges[4][2] = {
    {V2(1, -1), V2(-1, -1)},
    {V2(-1, 1), V2(1, 1)},
    {V2(-1, -1), V2(-1, 1)},
    {V2(1, 1), V2(1, -1)},
};

void ColorCorners(CSkyObjectQuad& quad, const uint32_t* corners, uint32_t count, const D3DCOLORVALUE& from,
                  const D3DCOLORVALUE& to, uint32_t duration)
{
    for (uint32_t i = 0; i < count; ++i)
        quad.SetTransition(corners[i], from, to, duration);
}

const uint32_t kAllCorners[4] = {0, 1, 2, 3};
// For the side bands from MakeGradientQuads, corners 1 and 3 lie on the upper edge and corners 0
// and 2 on the lower one. A change to the corner order there must be matched here, or the
// gradients turn upside down.
const uint32_t kUpperEdge[2] = {1, 3};
const uint32_t kLowerEdge[2] = {0, 2};
} // namespace

CSkyBox::CSkyBox()
{
    for (uint32_t i = 0; i < FACE_COUNT; ++i)
        m_faces[i].name = kFaceNames[i];
}

CSkyBox::~CSkyBox()
{
    Destroy();
}

void CSkyBox::Destroy()
{
    ReleaseTextures();
}

// The faces keep their file names and quads. FindTexture returns null for those names until
// SetFaceTexture or SetCloudTexture loads the pictures again.
void CSkyBox::ReleaseTextures()
{
    m_textures.clear();
}

void CSkyBox::SetScale(float x, float y, float z)
{
    m_skyScale = D3DXVECTOR3(x, y, z);
    // This rewrites the whole matrix and so clears the eye position in its fourth row. The dirty
    // flag makes FollowCamera put the position back even if the camera has not moved.
    D3DXMatrixScaling(&m_skyMatrix, x, y, z);
    m_dirty = true;
}

void CSkyBox::SetGradientLevel(uint8_t upper, uint8_t lower)
{
    m_gradientLevelUpper = upper;
    m_gradientLevelLower = lower;
}

void CSkyBox::SetFaceTexture(const char* fileName, uint32_t face)
{
    if (face >= FACE_COUNT || !fileName)
        return;
    LoadTexture(fileName, m_faces[face].textureFileName);
}

void CSkyBox::SetCloudTexture(const char* fileName)
{
    if (!fileName)
        return;
    LoadTexture(fileName, m_cloudFace.textureFileName);
}

void CSkyBox::SetCloudScale(float x, float y)
{
    D3DXMatrixScaling(&m_cloudMatrix, x, y, 1.0f);
    m_dirty = true;
}

void CSkyBox::SetCloudHeight(float height)
{
    m_cloudHeight = height;
    m_dirty = true;
}

void CSkyBox::SetCloudTextureScale(float u, float v)
{
    m_cloudTextureScale = D3DXVECTOR2(u, v);
    // Only the diagonal is written, so the scroll offset that StepCloudScroll keeps in the third
    // row survives. FollowCamera does not touch this matrix, so no dirty flag is needed.
    m_cloudTextureMatrix._11 = u;
    m_cloudTextureMatrix._22 = v;
}

void CSkyBox::SetCloudScrollSpeed(float u, float v)
{
    m_cloudScrollSpeed = D3DXVECTOR2(u, v);
}

// Modes 0 and 1 build gradient faces and mode 2 textured ones; a higher mode leaves the faces as
// they are and rebuilds only the cloud quad. The early return keeps all earlier quads, the cloud's
// included.
void CSkyBox::Refresh()
{
    if (m_renderMode == SKY_RENDER_MODE_TEXTURE)
        RefreshTextured();
    else if (m_renderMode <= SKY_RENDER_MODE_DIFFUSE)
    {
        // Without levels there is nothing to build, not even the cloud layer.
        if (int8_t(m_gradientLevelUpper) == -int8_t(m_gradientLevelLower))
            return;
        RefreshGradient();
    }
    m_cloudFace.name = "cloud";
    // A level square at height 0. The cloud matrix stretches it in x and y and lifts it to the
    // cloud height above the eye.
    m_cloudFace.quads.assign(1, MakeQuad(V3(1, 1, 0), V3(-1, 1, 0), V3(1, -1, 0), V3(-1, -1, 0)));
}

void CSkyBox::RefreshTextured()
{
    for (uint32_t i = 0; i < FACE_COUNT; ++i)
    {
        const V3* c = kTexturedCorners[i];
        m_faces[i].quads.assign(1, MakeQuad(c[0], c[1], c[2], c[3]));
    }
}

void CSkyBox::RefreshGradient()
{
    // The four side faces come first in EFace, so indices 0 to 3 cover them here and in
    // SetSkyColor.
    for (uint32_t i = 0; i < 4; ++i)
        MakeGradientQuads(m_faces[i], kGradientEdges[i][0], kGradientEdges[i][1], m_gradientLevelUpper,
                          m_gradientLevelLower);
    m_faces[FACE_TOP].quads.assign(1, MakeQuad(V3(1, 1, 1), V3(-1, 1, 1), V3(1, -1, 1), V3(-1, -1, 1)));
    // The x coordinates are mirrored against the top face, so that both faces wind the same way
    // when seen from inside the cube.
    m_faces[FACE_BOTTOM].quads.assign(1, MakeQuad(V3(-1, 1, -1), V3(1, 1, -1), V3(-1, -1, -1), V3(1, -1, -1)));
}

void CSkyBox::SetSkyColor(std::span<const TGradientColor> from, std::span<const TGradientColor> to, uint32_t duration)
{
    // Only records present in both lists count. With 3 records and 5 bands, bands 0 to 2 get new
    // colours, bands 3 and 4 keep theirs, and the bottom face takes the second colour of record 2.
    const size_t count = std::min(from.size(), to.size());
    if (count == 0)
        return;
    for (uint32_t i = 0; i < 4; ++i)
    {
        std::vector<CSkyObjectQuad>& quads = m_faces[i].quads;
        // An environment with fewer records than bands leaves the remaining bands as they were.
        for (size_t k = 0; k < quads.size() && k < count; ++k)
        {
            ColorCorners(quads[k], kUpperEdge, 2, from[k].first, to[k].first, duration);
            ColorCorners(quads[k], kLowerEdge, 2, from[k].second, to[k].second, duration);
        }
    }
    for (CSkyObjectQuad& quad : m_faces[FACE_TOP].quads)
        ColorCorners(quad, kAllCorners, 4, from.front().first, to.front().first, duration);
    for (CSkyObjectQuad& quad : m_faces[FACE_BOTTOM].quads)
        ColorCorners(quad, kAllCorners, 4, from[count - 1].second, to[count - 1].second, duration);
}

void CSkyBox::SetCloudColor(std::span<const D3DCOLORVALUE> from, std::span<const D3DCOLORVALUE> to, uint32_t duration)
{
    if (from.empty() || to.empty())
        return;
    for (CSkyObjectQuad& quad : m_cloudFace.quads)
        ColorCorners(quad, kAllCorners, 4, from.front(), to.front(), duration);
}

void CSkyBox::StartTransition()
{
    m_transitionRunning = true;
    // One time stamp for all quads keeps neighbouring corners blending in step, so no seams appear
    // between bands. Quads that got no new colours replay the ones they have stored.
    const uint32_t now = Now();
    for (Face& face : m_faces)
        for (CSkyObjectQuad& quad : face.quads)
            quad.StartTransition(now);
    for (CSkyObjectQuad& quad : m_cloudFace.quads)
        quad.StartTransition(now);
}

void CSkyBox::Update()
{
    // Runs before the early return because the sky has to follow the camera even when no colours
    // are changing.
    FollowCamera();
    if (!m_transitionRunning)
        return;
    const uint32_t now = Now();
    bool changing = false;
    for (Face& face : m_faces)
        for (CSkyObjectQuad& quad : face.quads)
            changing |= quad.Update(now);
    for (CSkyObjectQuad& quad : m_cloudFace.quads)
        changing |= quad.Update(now);
    m_transitionRunning = changing;
}

void CSkyBox::Render()
{
    CStateManager& states = CStateManager::Instance();
    states.SaveRenderState(D3DRS_ZENABLE, 1);
    // The sky is tested against depth but writes none, so it cannot hide anything drawn after it.
    states.SaveRenderState(D3DRS_ZWRITEENABLE, 0);
    states.SaveRenderState(D3DRS_LIGHTING, 0);
    states.SaveRenderState(D3DRS_FOGENABLE, 0);
    states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 0);
    // Selects the vertex colour alone, which is what the gradient faces need. RenderTexturedFaces
    // switches to the texture, and the restore at the end undoes either choice.
    states.SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    states.SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SaveTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.SetTexture(1, nullptr);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.SetFVF(D3DFVF_PDT);
    states.SetTransform(D3DTS_WORLD, &m_skyMatrix);

    if (m_renderMode == SKY_RENDER_MODE_TEXTURE)
        RenderTexturedFaces();
    else
        RenderGradientFaces();

    states.RestoreTextureStageState(0, D3DTSS_COLORARG2);
    states.RestoreTextureStageState(0, D3DTSS_COLORARG1);
    states.RestoreTextureStageState(0, D3DTSS_COLOROP);
    states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    states.RestoreRenderState(D3DRS_FOGENABLE);
    states.RestoreRenderState(D3DRS_LIGHTING);
    states.RestoreRenderState(D3DRS_ZWRITEENABLE);
    states.RestoreRenderState(D3DRS_ZENABLE);
}

void CSkyBox::RenderTexturedFaces()
{
    CStateManager& states = CStateManager::Instance();
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    // Clamping stops filtering at a picture's border from blending in its opposite edge, which
    // would show as lines along the cube's edges.
    states.SaveSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    states.SaveSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    for (const Face& face : m_faces)
    {
        // The faces are drawn in order until the first one whose picture is missing.
        const CGraphicImageInstance* image = FindTexture(face.textureFileName);
        // Face order matters: a missing front picture leaves the whole sky undrawn, while a
        // missing bottom picture costs only the bottom.
        if (!image || image->IsEmpty())
            break;
        states.SetTexture(0, image->GetTextureRef().GetD3DTexture());
        for (const CSkyObjectQuad& quad : face.quads)
            quad.Render();
    }
    states.RestoreSamplerState(0, D3DSAMP_ADDRESSV);
    states.RestoreSamplerState(0, D3DSAMP_ADDRESSU);
}

void CSkyBox::RenderGradientFaces()
{
    CStateManager::Instance().SetTexture(0, nullptr);
    for (const Face& face : m_faces)
        for (const CSkyObjectQuad& quad : face.quads)
            quad.Render();
}

void CSkyBox::RenderCloud()
{
    const CGraphicImageInstance* image = FindTexture(m_cloudFace.textureFileName);
    if (!image || image->IsEmpty())
        return;

    CStateManager& states = CStateManager::Instance();
    states.SaveRenderState(D3DRS_ZENABLE, 1);
    states.SaveRenderState(D3DRS_ZWRITEENABLE, 0);
    states.SaveRenderState(D3DRS_LIGHTING, 0);
    states.SaveRenderState(D3DRS_FOGENABLE, 0);
    states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
    // Gives cloud + sky x (1 - cloud), so black cloud pixels leave the sky unchanged and the sum
    // cannot pass 1. For example, cloud 0.5 over sky 0.6 gives 0.5 + 0.6 x 0.5 = 0.8.
    states.SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    states.SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCCOLOR);
    // Without this flag the stage ignores the texture matrix, and the clouds would neither scale
    // nor scroll.
    states.SaveTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);

    // Must come before the texture matrix is handed over below, since it writes the current offset
    // into it.
    StepCloudScroll();
    states.SaveTransform(D3DTS_TEXTURE0, &m_cloudTextureMatrix);
    states.SetTextureStageState(0, D3DTSS_COLOROP, kTopModulateInvAlphaAddColor);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);

    D3DXMATRIX projection;
    // The cloud layer gets its own 45 degree projection reaching from 50 to 999999, so the scene's
    // far plane does not cut off a widely scaled quad. The scene's projection is restored after
    // the draw.
    D3DXMatrixPerspectiveFovRH(&projection, float(M_PI) / 4.0f, 1.33333f, 50.0f, 999999.0f);
    states.SaveTransform(D3DTS_PROJECTION, &projection);
    states.SetTransform(D3DTS_WORLD, &m_cloudMatrix);
    states.SetFVF(D3DFVF_PDT);
    states.SetTexture(0, image->GetTextureRef().GetD3DTexture());
    for (const CSkyObjectQuad& quad : m_cloudFace.quads)
        quad.Render();

    states.RestoreTransform(D3DTS_PROJECTION);
    states.RestoreTransform(D3DTS_TEXTURE0);
    states.RestoreTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS);
    states.RestoreRenderState(D3DRS_DESTBLEND);
    states.RestoreRenderState(D3DRS_SRCBLEND);
    states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    states.RestoreRenderState(D3DRS_FOGENABLE);
    states.RestoreRenderState(D3DRS_LIGHTING);
    states.RestoreRenderState(D3DRS_ZWRITEENABLE);
    states.RestoreRenderState(D3DRS_ZENABLE);
}
