/*
 * Places a sun in the sky from the light direction and draws it as a textured quad, followed by a
 * screen glare and a chain of flares. Compute turns the light direction into a screen position, a
 * visibility flag and a brightness, and the drawing methods only read these. CompareSampleBuffers
 * scales that brightness down, so it belongs after Compute and before RenderFlares, once per
 * Compute. Configure has to come before the loading calls, which do nothing while the effect is
 * disabled. Both drawing passes replace the device transforms and render states and put them back
 * before they return.
 */
#include "graphics/LensFlare.h"

#include "graphics/CameraManager.h"
#include "graphics/StateManager.h"
#include "resource/ResourceManager.h"

#include <algorithm>
#include <cmath>

namespace
{
// Far enough that the camera's own position hardly changes the direction to the sun, which lets
// Compute use the sun's world position as that direction.
constexpr float kSunDistance = 100000000.0f;
constexpr float kHalfPi = 1.5707963f;

// Saves the three transforms a 2D pass replaces and puts them back when it ends, so that the 3D
// passes after it keep the camera's matrices.
class CTransformGuard
{
public:
    // Use it as a named local: an unnamed temporary would restore the matrices before anything is
    // drawn.
    CTransformGuard(const D3DXMATRIX& projection, const D3DXMATRIX& view, const D3DXMATRIX& world)
    {
        CStateManager& states = CStateManager::Instance();
        states.SaveTransform(D3DTS_PROJECTION, &projection);
        states.SaveTransform(D3DTS_VIEW, &view);
        states.SaveTransform(D3DTS_WORLD, &world);
    }
    ~CTransformGuard()
    {
        CStateManager& states = CStateManager::Instance();
        states.RestoreTransform(D3DTS_WORLD);
        states.RestoreTransform(D3DTS_VIEW);
        states.RestoreTransform(D3DTS_PROJECTION);
    }
    // A copy would run the destructor a second time and restore transforms that were saved only
    // once.
    CTransformGuard(const CTransformGuard&) = delete;
    CTransformGuard& operator=(const CTransformGuard&) = delete;
};
} // namespace

CLensFlare::CLensFlare() = default;

CLensFlare::~CLensFlare() = default;

// Both outputs are written even when the answer is false. Callers stop on false, which keeps a
// zero width or height out of their divisions.
bool CLensFlare::ScreenSize(float* width, float* height)
{
    *width = float(ms_screenWidth);
    *height = float(ms_screenHeight);
    return ms_screenWidth > 0 && ms_screenHeight > 0;
}

void CLensFlare::Configure(bool enabled, bool mainFlareEnabled, float maxBrightness, float r, float g, float b)
{
    m_enabled = enabled;
    m_mainFlareEnabled = mainFlareEnabled;
    m_maxBrightness = maxBrightness;
    m_brightnessColor[0] = r;
    m_brightnessColor[1] = g;
    m_brightnessColor[2] = b;
}

void CLensFlare::LoadFlares(const std::string& folder)
{
    if (m_enabled)
        m_flare.Load(folder);
}

// A call made while the effect or its main flare is off is dropped, not kept for later. If the
// resource is missing or is not an image, the earlier image stays but the new size already
// applies.
void CLensFlare::SetMainFlare(const std::string& fileName, float size)
{
    if (!m_enabled || !m_mainFlareEnabled)
        return;
    m_mainFlareSize = size;
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(fileName.c_str()) : nullptr;
    if (resource && resource->IsType(CGraphicImage::Type()))
        m_mainFlare.SetImage(static_cast<CGraphicImage*>(resource));
}

// Without a camera or a screen size it returns early, and the results of the previous call stay in
// force.
void CLensFlare::Compute(const D3DXVECTOR3& lightDirection)
{
    const CCameraManager* cameras = CCameraManager::InstancePtr();
    const CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    float width = 0.0f, height = 0.0f;
    if (!camera || !ScreenSize(&width, &height))
        return;

    // The light travels away from the sun, so the sun lies against the light direction.
    const D3DXVECTOR3 sun = camera->GetTarget() - lightDirection * kSunDistance;
    float sx = 0.0f, sy = 0.0f;
    ProjectPosition(sun.x, sun.y, sun.z, &sx, &sy);
    if (m_enabled)
    {
        // The same point in two units: pixels for RenderFlares and screen fractions for RenderSun.
        // On a 1600x900 screen, pixel (800, 225) becomes (0.5, 0.25).
        m_sunPixel = D3DXVECTOR2(sx, sy);
        m_sunRelative = D3DXVECTOR2(sx / width, sy / height);
    }

    // The sun is in view when the angle between the way to it and the view axis is below 90
    // degrees.
    const float length = D3DXVec3Length(&sun);
    const D3DXMATRIX& view = GetViewMatrix();
    const D3DXVECTOR3 axis(view._13, view._23, view._33);
    // The view matrix's third column points backwards out of a right-handed camera, so dividing by
    // the negative length gives the cosine against the looking direction. The clamp keeps rounding
    // errors out of acos, and a zero length gives -1, which counts as not visible.
    const float cosine = length > 0.0f ? std::clamp(D3DXVec3Dot(&axis, &sun) / -length, -1.0f, 1.0f) : -1.0f;
    m_sunVisible = std::acos(cosine) < kHalfPi;

    // Brightness falls with the distance from the screen centre, in screen fractions. At the
    // centre it is the full maximum; at (0.5, 0.1) the distance is 0.4 and 0.6 of the maximum
    // remains; from a distance of 1 it is exactly 0.
    const float dx = 0.5f - sx / width;
    const float dy = 0.5f - sy / height;
    const float v = std::sqrt(dx * dx + dy * dy);
    if (m_enabled)
        m_brightness = std::clamp(1.0f - v, 0.0f, 1.0f) * m_maxBrightness;
}

void CLensFlare::RenderSun()
{
    if (!m_sunVisible || !m_enabled || !m_mainFlareEnabled || m_mainFlare.IsEmpty())
        return;
    float width = 0.0f, height = 0.0f;
    if (!ScreenSize(&width, &height))
        return;

    D3DXMATRIX projection, identity, world;
    // Screen fractions with y growing downwards, the unit of m_sunRelative, so the world
    // translation alone puts the quad on the sun.
    D3DXMatrixOrthoOffCenterRH(&projection, 0.0f, 1.0f, 1.0f, 0.0f, -1.0f, 1.0f);
    D3DXMatrixIdentity(&identity);
    D3DXMatrixTranslation(&world, m_sunRelative.x, m_sunRelative.y, 0.0f);
    const CTransformGuard transforms(projection, identity, world);

    CStateManager& states = CStateManager::Instance();
    states.SaveRenderState(D3DRS_LIGHTING, 0);
    states.SaveRenderState(D3DRS_ZENABLE, 0);
    states.SaveRenderState(D3DRS_ZWRITEENABLE, 0);
    states.SaveRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    states.SaveRenderState(D3DRS_SHADEMODE, D3DSHADE_FLAT);
    states.SaveRenderState(D3DRS_ALPHATESTENABLE, 0);
    states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states.SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states.SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // Colour is the texture times the white vertex colour, hence unchanged, and alpha comes from
    // the texture alone.
    states.SetTexture(0, m_mainFlare.GetTextureRef().GetD3DTexture());
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.SetTexture(1, nullptr);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.SetFVF(D3DFVF_PDT);

    const float s = m_mainFlareSize;
    // Sizes are half extents in screen fractions, so the height needs the aspect ratio to stay
    // square in pixels. With s = 0.1 on 1600x900, h is about 0.178 and both come to 160 pixels.
    const float h = s * width / height;
    const uint32_t white = 0xFFFFFFFFu;
    const PDTVertex vertices[4] = {
        {D3DXVECTOR3(-s, -h, 0.0f), white, D3DXVECTOR2(0.0f, 0.0f)},
        {D3DXVECTOR3(-s, h, 0.0f), white, D3DXVECTOR2(0.0f, 1.0f)},
        {D3DXVECTOR3(s, -h, 0.0f), white, D3DXVECTOR2(1.0f, 0.0f)},
        {D3DXVECTOR3(s, h, 0.0f), white, D3DXVECTOR2(1.0f, 1.0f)},
    };
    // A failed vertex upload skips only the draw; the restores below must still run to match the
    // saves above.
    if (FillDynamicVertexStream(vertices, 4))
        states.DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);

    states.RestoreRenderState(D3DRS_DESTBLEND);
    states.RestoreRenderState(D3DRS_SRCBLEND);
    states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    states.RestoreRenderState(D3DRS_ALPHATESTENABLE);
    states.RestoreRenderState(D3DRS_SHADEMODE);
    states.RestoreRenderState(D3DRS_CULLMODE);
    states.RestoreRenderState(D3DRS_ZWRITEENABLE);
    states.RestoreRenderState(D3DRS_ZENABLE);
    states.RestoreRenderState(D3DRS_LIGHTING);
}

void CLensFlare::CompareSampleBuffers()
{
    if (!m_enabled)
        return;
    size_t differing = 0;
    for (size_t i = 0; i < kSampleCount; ++i)
        differing += m_samples[0][i] != m_samples[1][i] ? 1 : 0;
    // The square root makes even a few differing samples count. A quarter differing gives 1 - 0.85
    // * 0.5 = 0.575 of the brightness, and all of them differing still leaves 0.15.
    m_brightness *= 1.0f - 0.85f * std::sqrt(float(differing) / float(kSampleCount));
}

void CLensFlare::RenderFlares()
{
    // The exact comparison works because Compute clamps to a true zero. Returning here, before any
    // state is saved, keeps saves and restores paired.
    if (!m_enabled || !m_sunVisible || m_brightness == 0.0f)
        return;
    float width = 0.0f, height = 0.0f;
    if (!ScreenSize(&width, &height))
        return;

    D3DXMATRIX projection, identity;
    // One unit is one pixel here, with the origin at the top left, to match m_sunPixel.
    D3DXMatrixOrthoOffCenterRH(&projection, 0.0f, width, height, 0.0f, -1.0f, 1.0f);
    D3DXMatrixIdentity(&identity);
    const CTransformGuard transforms(projection, identity, identity);

    CStateManager& states = CStateManager::Instance();
    states.SaveRenderState(D3DRS_LIGHTING, 0);
    states.SaveRenderState(D3DRS_ZENABLE, 0);
    states.SaveRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    states.SaveRenderState(D3DRS_ALPHATESTENABLE, 0);
    states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);

    // The glare goes first so that the flares are drawn over it, as the depth test is off.
    RenderGlare();
    m_flare.Render(m_brightness, width, height, m_sunPixel.x, m_sunPixel.y);

    states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    states.RestoreRenderState(D3DRS_ALPHATESTENABLE);
    states.RestoreRenderState(D3DRS_CULLMODE);
    states.RestoreRenderState(D3DRS_ZENABLE);
    states.RestoreRenderState(D3DRS_LIGHTING);
}

void CLensFlare::RenderGlare()
{
    // The brightness is passed as the alpha of the configured colour, so the glare relies on the
    // blending that RenderFlares switches on.
    SetDiffuseColorRGBA(m_brightnessColor[0], m_brightnessColor[1], m_brightnessColor[2], m_brightness);
    RenderBar2d(0.0f, 0.0f, 1024.0f, 1024.0f);
}
