// Shadow maps of the add-on shader effects: the per-frame light set-up, the two cascades and
// the depth pass that draws the casters into them.
#include "graphics/ShaderFx.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/ShaderFxState.h"
#include "graphics/StateManager.h"

#include <algorithm>
#include <cmath>

namespace ShaderFx
{
using namespace detail;

namespace
{
// Side length of the square area each cascade covers, in world units: the wide one first, then the
// narrow one, which spreads the same number of texels over a smaller area and so gives finer
// shadows.
constexpr float kCascadeWidths[kCascadeCount] = {35000.0f, 6000.0f};
// How far the light's viewpoint is set back from the centre. With a direction of length 1 the
// centre lies at depth 200000, inside the 1 to 300000 range of the projection in BuildCascades.
constexpr float kLightDistance = 200000.0f;

// Paired by index with kShadowPassValues. BeginShadowPass saves each state in savedShadowStates at
// the same index and EndShadowPass writes it back from there.
constexpr D3DRENDERSTATETYPE kShadowPassStates[kShadowPassStateCount] = {
    D3DRS_ALPHABLENDENABLE, D3DRS_ALPHATESTENABLE, D3DRS_FOGENABLE,         D3DRS_CULLMODE,
    D3DRS_FILLMODE,         D3DRS_ZENABLE,         D3DRS_ZWRITEENABLE,      D3DRS_ZFUNC,
    D3DRS_COLORWRITEENABLE, D3DRS_STENCILENABLE,   D3DRS_SCISSORTESTENABLE,
};
constexpr uint32_t kShadowPassValues[kShadowPassStateCount] = {
    0, 0, 0, D3DCULL_NONE, D3DFILL_SOLID, 1, 1, D3DCMP_LESSEQUAL, 15, 0, 0,
};

// A light direction component outside -2..2 (or not a number) counts as 0.
float Sane(float value)
{
    return (value >= -2.0f && value <= 2.0f) ? value : 0.0f;
}

// Moves a value towards its goal by at most maxStep and lands exactly on it, so it cannot swing
// around the goal. From 0 to 1 with a step of 0.15 gives 0.15; from 0.9 it gives 1.
float StepToward(float from, float to, float maxStep)
{
    const float delta = to - from;
    if (std::fabs(delta) <= maxStep)
        return to;
    return from + (delta > 0.0f ? maxStep : -maxStep);
}

// Lets the stored direction follow the wanted one at a limited speed, so that shadows glide when
// the light changes suddenly. The first call takes the target as it is, having nothing to start
// from.
void SmoothLightDirection(const D3DXVECTOR3& target)
{
    TState& s = State();
    const uint32_t now = TimerGetMSec();
    if (!s.smoothedValid)
    {
        s.smoothedDirection = target;
        s.smoothedValid = true;
        s.smoothedTime = now;
        return;
    }
    // A long pause counts as 0.25 s at most, which limits one call to 0.375 for x and y and 5.625
    // for z.
    const float dt = std::clamp(float(now - s.smoothedTime) / 1000.0f, 0.0f, 0.25f);
    s.smoothedDirection.x = StepToward(s.smoothedDirection.x, target.x, 1.5f * dt);
    s.smoothedDirection.y = StepToward(s.smoothedDirection.y, target.y, 1.5f * dt);
    // Height follows 15 times faster than the sideways parts: in 0.1 s z may move by 2.25, x and y
    // by 0.15.
    s.smoothedDirection.z = StepToward(s.smoothedDirection.z, target.z, 22.5f * dt);
    s.smoothedTime = now;
}

// Creates the maps of the wanted size; a 2048 set that cannot be made falls back to 1024 for
// the rest of the run.
bool EnsureShadowMaps()
{
    TState& s = State();
    const uint32_t size = (s.settings.shadowSize < 2048 || s.limit2048) ? 1024u : 2048u;
    // The size alone is not enough: all five objects must exist before the present set is kept.
    const bool complete =
        s.cascadeTextures[0] && s.cascadeTextures[1] && s.cascadeSurfaces[0] && s.cascadeSurfaces[1] && s.depthSurface;
    if (size == s.cascadeSize && complete)
        return true;
    if (CreateShadowMaps(size))
        return true;
    if (size == 2048 && CreateShadowMaps(1024))
    {
        s.limit2048 = true;
        TraceError("QelGrafik: 2048 golge haritasi olusturulamadi -> bu acilista 1024 (Golge Kalitesi Normal gibi)");
        return true;
    }
    // BeginShadowFrame tests this flag before anything else is tried, so the failed creation is
    // not repeated each frame.
    s.shadowMapsUnavailable = true;
    return false;
}

// Builds the light's view and projection for both cascades from the smoothed direction, which
// SmoothLightDirection must have set before. The two share one light position and differ in the
// width they cover and in the grid their view is snapped to.
void BuildCascades(const D3DXVECTOR3& center)
{
    TState& s = State();
    const D3DXVECTOR3& direction = s.smoothedDirection;
    s.lightPosition = center - direction * kLightDistance;
    s.shadowCenter = center;
    // A look-at matrix is undefined when the up vector is parallel to the view direction. A light
    // from almost straight above, such as (0.003, 0.004, -1) with a sum of 0.007, therefore uses
    // the y axis as up instead of z.
    const D3DXVECTOR3 up = (std::fabs(direction.x) + std::fabs(direction.y) < 0.01f) ? D3DXVECTOR3(0.0f, 1.0f, 0.0f)
                                                                                     : D3DXVECTOR3(0.0f, 0.0f, 1.0f);
    for (int i = 0; i < kCascadeCount; ++i)
    {
        const float width = kCascadeWidths[i];
        D3DXMATRIX view;
        D3DXMatrixLookAtRH(&view, &s.lightPosition, &center, &up);
        // Whole texels of the map: the shadow edges stay still while the centre moves.
        const float texel = width / 128.0f;
        // For the 6000 wide cascade the step is 46.875, so an offset of 1000 becomes 21 * 46.875 =
        // 984.375. That step equals 8 texels of a 1024 map and 16 of a 2048 map, a whole number in
        // both cases.
        view._41 = texel * std::floor(view._41 / texel);
        view._42 = texel * std::floor(view._42 / texel);
        view._43 = texel * std::floor(view._43 / texel);
        D3DXMATRIX projection;
        D3DXMatrixOrthoRH(&projection, width, width, 1.0f, 300000.0f);
        const D3DXMATRIX product = view * projection;
        s.cascadeViews[i] = view;
        s.cascadeProjections[i] = projection;
        // Transposed for the shader, which receives the matrix as four constant registers in
        // BeginShadowPass. The separate view and projection are kept untransposed.
        D3DXMatrixTranspose(&s.cascadeMatrices[i], &product);
    }
}

void ReportMapFailure(const char* part, uint32_t size, HRESULT hr)
{
    TraceError("QelGrafik: golge haritasi olusturulamadi (%s, %u, hr 0x%08X) -> golge ve zemin isigi kapali", part,
               size, static_cast<uint32_t>(hr));
}
} // namespace

// Prepares the light and the maps for a frame; the casters are drawn afterwards, between
// BeginShadowPass and EndShadowPass. False means that no shadows are to be drawn in this frame.
bool BeginShadowFrame(const D3DXVECTOR3& lightDirection, const D3DXVECTOR3& shadowCenter)
{
    TState& s = State();
    // Cleared first, so every early return leaves the frame marked as having no maps.
    // SetFrameHasShadowMaps sets it separately.
    s.frameHasShadowMaps = false;
    if (s.settings.graphicsLevel <= 0 || !s.shadersLoaded || s.softwareTilingBlock || s.shadowMapsUnavailable ||
        !Device())
        return false;

    // The steepening by 1.5 is applied before the range test: z = -0.8 becomes -1.2 and is kept.
    SmoothLightDirection(D3DXVECTOR3(Sane(lightDirection.x), Sane(lightDirection.y), Sane(1.5f * lightDirection.z)));
    // The light must point clearly downwards. The test uses the smoothed value, so shadows may
    // come back slightly later than the raw direction turns down.
    if (s.smoothedDirection.z > -0.05f)
        return false;
    if (!EnsureShadowMaps())
        return false;
    if (!LoadBlankNormal())
    {
        s.shadowMapsUnavailable = true;
        ReleaseDeviceResources();
        return false;
    }
    BuildCascades(shadowCenter);
    return true;
}

// Replaces the present maps with a set of the given size. It is all or nothing: when any object
// fails, what was already made is released again. The one depth surface serves both cascades, as
// each pass clears it before drawing.
bool CreateShadowMaps(uint32_t size)
{
    TState& s = State();
    ReleaseShadowMaps();
    IDirect3DDevice9Ex* device = Device();
    if (!device)
        return false;
    for (int i = 0; i < kCascadeCount; ++i)
    {
        HRESULT hr = device->CreateTexture(size, size, 1, D3DUSAGE_RENDERTARGET, D3DFMT_R32F, D3DPOOL_DEFAULT,
                                           &s.cascadeTextures[i], nullptr);
        if (FAILED(hr) || !s.cascadeTextures[i])
        {
            s.cascadeTextures[i] = nullptr;
            ReportMapFailure("R32F hedef doku", size, hr);
            ReleaseShadowMaps();
            return false;
        }
        hr = s.cascadeTextures[i]->GetSurfaceLevel(0, &s.cascadeSurfaces[i]);
        if (FAILED(hr) || !s.cascadeSurfaces[i])
        {
            s.cascadeSurfaces[i] = nullptr;
            ReportMapFailure("hedef yuzey", size, hr);
            ReleaseShadowMaps();
            return false;
        }
    }
    // Same size and no multisampling, as for the colour maps, because Direct3D 9 requires the
    // depth surface to fit the render target it is used with.
    const HRESULT hr =
        device->CreateDepthStencilSurface(size, size, D3DFMT_D16, D3DMULTISAMPLE_NONE, 0, 1, &s.depthSurface, nullptr);
    if (FAILED(hr) || !s.depthSurface)
    {
        s.depthSurface = nullptr;
        ReportMapFailure("D16 derinlik", size, hr);
        ReleaseShadowMaps();
        return false;
    }
    // Set only when the set is complete; ReleaseShadowMaps has put it to 0, a size that
    // EnsureShadowMaps does not ask for.
    s.cascadeSize = size;
    return true;
}

// Releases the shadow maps together with the wet ground textures. CreateShadowMaps also starts
// with it, so a change of size drops those textures as well.
void ReleaseShadowMaps()
{
    TState& s = State();
    // An open pass still has a map as its render target. It is ended first, so the former target
    // is back before the surfaces go.
    EndShadowPass();
    s.frameHasShadowMaps = false;
    for (int i = 0; i < kCascadeCount; ++i)
    {
        UnbindTexture(s.cascadeTextures[i]);
        SafeRelease(s.cascadeSurfaces[i]);
        SafeRelease(s.cascadeTextures[i]);
    }
    SafeRelease(s.depthSurface);
    s.cascadeSize = 0;
    UnbindWetGround();
    UnbindTexture(s.wetColor);
    UnbindTexture(s.wetGrey);
    SafeRelease(s.wetColor);
    SafeRelease(s.wetGrey);
    s.lastWetColor = 0;
}

// Redirects drawing into one cascade's map. Since it first ends any pass still open, the cascades
// can be drawn one after the other, but passes cannot be nested.
bool BeginShadowPass(int cascade)
{
    EndShadowPass();
    TState& s = State();
    IDirect3DDevice9Ex* device = Device();
    CStateManager* states = CStateManager::InstancePtr();
    if (cascade < 0 || cascade >= kCascadeCount || !device || !states || !s.cascadeSurfaces[cascade] ||
        !s.depthSurface || !s.shadersLoaded)
        return false;

    // Raised before the first change, so that EndShadowPass can undo a start that fails half-way.
    // After a false return from below, the pass counts as open until EndShadowPass runs.
    s.shadowPassOpen = true;
    for (int i = 0; i < kShadowPassStateCount; ++i)
    {
        s.savedShadowStates[i] = QueryRenderState(kShadowPassStates[i]);
        states->SetRenderState(kShadowPassStates[i], kShadowPassValues[i]);
    }
    // Both maps are unbound because a texture must not be sampled while it is the render target.
    UnbindTexture(s.cascadeTextures[0]);
    UnbindTexture(s.cascadeTextures[1]);

    // The viewport has to be read before the target changes, as SetRenderTarget resets it to the
    // full size of the new target.
    if (FAILED(device->GetViewport(&s.savedViewport)) || FAILED(device->GetRenderTarget(0, &s.savedTarget)) ||
        !s.savedTarget)
        return false;
    // Having no depth surface is a valid state; null is remembered and restored as such.
    if (FAILED(device->GetDepthStencilSurface(&s.savedDepth)))
        s.savedDepth = nullptr;
    s.targetChanged = true;
    if (FAILED(device->SetRenderTarget(0, s.cascadeSurfaces[cascade])) ||
        FAILED(device->SetDepthStencilSurface(s.depthSurface)))
        return false;
    // Clearing to white stores 1.0, the farthest depth, so texels that no caster covers cast no
    // shadow.
    const D3DVIEWPORT9 viewport{0, 0, s.cascadeSize, s.cascadeSize, 0.0f, 1.0f};
    if (FAILED(device->SetViewport(&viewport)) ||
        FAILED(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFFFFFFFFu, 1.0f, 0)))
        return false;

    states->SetVertexShader(s.vertexShaders[VS_DEPTH_SHADOW_MAP]);
    states->SetPixelShader(s.pixelShaders[PS_DEPTH_SHADOW_MAP_NOCLIP]);
    // Four registers from c4 take the transposed matrix of BuildCascades.
    states->SetVertexShaderConstant(4, &s.cascadeMatrices[cascade], 4);
    UseShaderWorldMatrix(true);
    return true;
}

// Chooses between the two depth pixel shaders for the next casters. BeginShadowPass starts with
// the NOCLIP one, and outside an open pass the call changes nothing.
void BindShadowPixelShader(bool clip)
{
    TState& s = State();
    CStateManager* states = CStateManager::InstancePtr();
    if (!s.shadowPassOpen || !states)
        return;
    states->SetPixelShader(s.pixelShaders[clip ? PS_DEPTH_SHADOW_MAP : PS_DEPTH_SHADOW_MAP_NOCLIP]);
}

void BindTerrainShaders(bool on)
{
    TState& s = State();
    CStateManager* states = CStateManager::InstancePtr();
    if (!states)
        return;
    // If the shaders are not loaded, asking for them acts like switching off, and both stages
    // return to the fixed pipeline.
    const bool bind = on && s.shadersLoaded;
    states->SetVertexShader(bind ? s.vertexShaders[VS_TERRAIN_BASE] : nullptr);
    states->SetPixelShader(bind ? s.pixelShaders[PS_TERRAIN_BASE] : nullptr);
}

// Undoes BeginShadowPass, including one that stopped part-way. It may be called at any time, since
// without an open pass it returns at once.
void EndShadowPass()
{
    TState& s = State();
    if (!s.shadowPassOpen)
        return;
    s.shadowPassOpen = false;
    UseShaderWorldMatrix(false);
    CStateManager* states = CStateManager::InstancePtr();
    IDirect3DDevice9Ex* device = Device();
    if (states)
    {
        states->SetVertexShader(nullptr);
        states->SetPixelShader(nullptr);
    }
    // Target and depth go back first and the viewport last, because setting the target would
    // overwrite the viewport.
    if (s.targetChanged && device)
    {
        if (s.savedTarget)
            device->SetRenderTarget(0, s.savedTarget);
        device->SetDepthStencilSurface(s.savedDepth);
        device->SetViewport(&s.savedViewport);
    }
    s.targetChanged = false;
    // Gives back the references taken by the Get calls of BeginShadowPass; skipping this would
    // keep the former surfaces alive.
    SafeRelease(s.savedTarget);
    SafeRelease(s.savedDepth);
    if (!states)
        return;
    // States whose earlier value was unknown to QueryRenderState are marked kUnset; they are
    // skipped, as there is no real value to write back.
    for (int i = 0; i < kShadowPassStateCount; ++i)
        if (s.savedShadowStates[i] != CStateManager::kUnset)
            states->SetRenderState(kShadowPassStates[i], s.savedShadowStates[i]);
}

void SetFrameHasShadowMaps(bool on)
{
    State().frameHasShadowMaps = on;
}
bool FrameHasShadowMaps()
{
    return State().frameHasShadowMaps;
}
} // namespace ShaderFx
