// The character shadow texture: the characters near the camera's target drawn flat grey on
// white into a square render target seen from a fixed sun, for the ground to project.
#include "world/MapOutdoor.h"

#include "base/LogFile.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicBase.h"
#include "graphics/StateManager.h"

namespace
{
constexpr float kLightSquare = 2550.0f;
constexpr float kLightNear = 1.0f;
constexpr float kLightFar = 15000.0f;
// The offset is about 5000 units long, so the target lies well between the near and far planes.
// Its direction fixes the angle of the shadows, about 60 degrees above the horizon.
const D3DXVECTOR3 kLightOffset(-2165.0f, -1250.0f, 4330.0f);
constexpr uint32_t kLowMemoryShadowSize = 128;
constexpr uint32_t kShadowGrey = 0xFF808080;

// Takes the pointer by reference and clears it, so releasing twice does nothing and later null
// checks can tell that the object is gone.
template <typename T>
void SafeRelease(T*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}

// Resizing waits for the next Begin; the lighting state is remembered across Begin and End.
bool s_recreateRequested = false;
uint32_t s_savedLighting = 0;

CCamera* CurrentCamera()
{
    CCameraManager* cameras = CCameraManager::InstancePtr();
    return cameras ? cameras->GetCurrentCamera() : nullptr;
}
} // namespace

// Records the size and nothing more; the existing texture keeps its old size until it is
// recreated. An unchanged size raises no request.
void CMapOutdoor::SetShadowTextureSize(uint32_t size)
{
    if (m_wShadowMapSize != size)
    {
        s_recreateRequested = true;
        Tracenf("ShadowTextureSize changed %d -> %d", int(m_wShadowMapSize), int(size));
    }
    m_wShadowMapSize = size;
}

bool CMapOutdoor::IsShadowTextureRecreateRequested()
{
    return s_recreateRequested;
}

void CMapOutdoor::ReleaseCharacterShadowTexture()
{
    SafeRelease(m_lpCharacterShadowMapRenderTargetSurface);
    SafeRelease(m_lpCharacterShadowMapDepthSurface);
    SafeRelease(m_lpCharacterShadowMapTexture);
}

// Replaces the texture, its surface and the depth buffer at the current size. Each failing step
// leaves its own pointer null, and the old objects are already gone by then, so
// BeginRenderCharacterShadowToTexture can detect a missing target.
void CMapOutdoor::CreateCharacterShadowTexture()
{
    IDirect3DDevice9Ex* device = GetDevice();
    if (!device)
        return;
    ReleaseCharacterShadowTexture();
    if (CGraphicBase::IsLowTextureMemory())
        SetShadowTextureSize(kLowMemoryShadowSize);
    const uint32_t size = m_wShadowMapSize;
    // A one-texel border stays white, so that the projection outside the square is unshaded.
    m_ShadowMapViewport = D3DVIEWPORT9{1, 1, size - 2, size - 2, 0.0f, 1.0f};

    if (FAILED(device->CreateTexture(size, size, 1, D3DUSAGE_RENDERTARGET, D3DFMT_R5G6B5, D3DPOOL_DEFAULT,
                                     &m_lpCharacterShadowMapTexture, nullptr)))
    {
        m_lpCharacterShadowMapTexture = nullptr;
        TraceError("CMapOutdoor Unable to create Character Shadow render target texture\n");
        return;
    }
    if (FAILED(m_lpCharacterShadowMapTexture->GetSurfaceLevel(0, &m_lpCharacterShadowMapRenderTargetSurface)))
    {
        m_lpCharacterShadowMapRenderTargetSurface = nullptr;
        TraceError("CMapOutdoor Unable to GetSurfaceLevel Character Shadow render target texture\n");
        return;
    }
    D3DMULTISAMPLE_TYPE multiSample = D3DMULTISAMPLE_NONE;
    uint32_t quality = 0;
    IDirect3DSurface9* backBuffer = nullptr;
    if (SUCCEEDED(device->GetBackBuffer(0, 0, &backBuffer)) && backBuffer)
    {
        D3DSURFACE_DESC description{};
        if (SUCCEEDED(backBuffer->GetDesc(&description)))
        {
            multiSample = description.MultiSampleType;
            quality = description.MultiSampleQuality;
        }
        // GetBackBuffer adds a reference, which has to be given back or the swap chain could not
        // be reset later.
        SafeRelease(backBuffer);
    }
    if (FAILED(device->CreateDepthStencilSurface(size, size, D3DFMT_D16, multiSample, quality, 0,
                                                 &m_lpCharacterShadowMapDepthSurface, nullptr)))
    {
        m_lpCharacterShadowMapDepthSurface = nullptr;
        TraceError("CMapOutdoor Unable to create Character Shadow depth Surface\n");
    }
}

// The eye keeps a constant offset from the target, so the light's direction stays the same while
// the covered square moves with the camera's target.
void CMapOutdoor::BuildLightViewMatrix(const D3DXVECTOR3& target, D3DXMATRIX* view)
{
    const D3DXVECTOR3 eye = target + kLightOffset;
    const D3DXVECTOR3 up(0.0f, 0.0f, 1.0f);
    D3DXMatrixLookAtRH(view, &eye, &target, &up);
}

void CMapOutdoor::CalculateShadowTextureMatrix()
{
    CCamera* camera = CurrentCamera();
    if (!camera)
        return;
    D3DXMatrixInverse(&m_matCameraToWorld, nullptr, &ms_matView);
    BuildLightViewMatrix(camera->GetTarget(), &m_matLightView);
    // Read from left to right, this takes a camera-space position to world space, then into the
    // light's view, then to texture coordinates. It starts from camera space because the terrain
    // pass generates its coordinates there. The light view must be built the same way as for
    // drawing the texture, or the shadows would slide off their characters. Without a camera the
    // previous matrix stays.
    m_matShadowTexture = m_matCameraToWorld * m_matLightView * m_matDynamicShadowScale;
}

// Redirects drawing into the shadow texture until EndRenderCharacterShadowToTexture undoes it.
// Without a camera or device it returns false before changing anything. Later failures are logged
// and make the result false, but the remaining steps still run.
bool CMapOutdoor::BeginRenderCharacterShadowToTexture()
{
    CCamera* camera = CurrentCamera();
    IDirect3DDevice9Ex* device = GetDevice();
    if (!camera || !device)
        return false;
    if (s_recreateRequested)
    {
        CreateCharacterShadowTexture();
        // Cleared after the creation, because on low texture memory that call may change the size
        // and raise the request again, which would rebuild the texture once more on the next call.
        s_recreateRequested = false;
    }

    CStateManager& states = CStateManager::Instance();
    BuildLightViewMatrix(camera->GetTarget(), &m_matLightView);
    D3DXMATRIX projection;
    // The projection is orthographic, as for a distant sun: a character has the same size in the
    // texture whatever its distance from the light.
    D3DXMatrixOrthoRH(&projection, kLightSquare, kLightSquare, kLightNear, kLightFar);
    states.SaveTransform(D3DTS_VIEW, &m_matLightView);
    states.SaveTransform(D3DTS_PROJECTION, &projection);

    // Everything drawn into the texture is flat grey.
    s_savedLighting = states.GetRenderState(D3DRS_LIGHTING);
    states.SetRenderState(D3DRS_LIGHTING, 0);
    states.SaveRenderState(D3DRS_TEXTUREFACTOR, kShadowGrey);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);

    bool ok = true;
    if (FAILED(device->GetRenderTarget(0, &m_lpBackupRenderTargetSurface)))
    {
        TraceError("CMapOutdoor::BeginRenderCharacterShadowToTexture : Unable to Save Window Render Target\n");
        ok = false;
    }
    if (FAILED(device->GetDepthStencilSurface(&m_lpBackupDepthSurface)))
    {
        TraceError("CMapOutdoor::BeginRenderCharacterShadowToTexture : Unable to Save Window Depth Surface\n");
        ok = false;
    }
    if (!m_lpCharacterShadowMapRenderTargetSurface ||
        FAILED(device->SetRenderTarget(0, m_lpCharacterShadowMapRenderTargetSurface)) ||
        FAILED(device->SetDepthStencilSurface(m_lpCharacterShadowMapDepthSurface)))
    {
        TraceError("CMapOutdoor::BeginRenderCharacterShadowToTexture : Unable to Set Shadow Map Render Target\n");
        ok = false;
    }
    // Setting a render target resets the viewport to the whole surface, so this clear also whitens
    // the border. It has to come before the smaller shadow viewport is set, since Clear is
    // confined to the viewport.
    if (FAILED(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFFFFFFFF, 1.0f, 0)))
    {
        TraceError("CMapOutdoor::BeginRenderCharacterShadowToTexture : Unable to Clear Render Target");
        ok = false;
    }
    if (FAILED(device->GetViewport(&m_BackupViewport)))
    {
        TraceError("CMapOutdoor::BeginRenderCharacterShadowToTexture : Unable to Save Window Viewport\n");
        ok = false;
    }
    if (FAILED(device->SetViewport(&m_ShadowMapViewport)))
    {
        TraceError("CMapOutdoor::BeginRenderCharacterShadowToTexture : Unable to Set Shadow Map viewport\n");
        ok = false;
    }
    return ok;
}

void CMapOutdoor::EndRenderCharacterShadowToTexture()
{
    CStateManager& states = CStateManager::Instance();
    if (IDirect3DDevice9Ex* device = GetDevice())
    {
        device->SetViewport(&m_BackupViewport);
        // Render target 0 may not be null in Direct3D 9, hence the check. A null depth surface is
        // allowed and means that none is bound.
        if (m_lpBackupRenderTargetSurface)
            device->SetRenderTarget(0, m_lpBackupRenderTargetSurface);
        device->SetDepthStencilSurface(m_lpBackupDepthSurface);
    }
    // The Get calls in the begin step each added a reference; these releases balance them.
    SafeRelease(m_lpBackupRenderTargetSurface);
    SafeRelease(m_lpBackupDepthSurface);
    states.RestoreTransform(D3DTS_VIEW);
    states.RestoreTransform(D3DTS_PROJECTION);
    states.SetRenderState(D3DRS_LIGHTING, s_savedLighting);
    states.RestoreRenderState(D3DRS_TEXTUREFACTOR);
}
