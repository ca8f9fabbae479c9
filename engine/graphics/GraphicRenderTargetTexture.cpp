/*
 * Makes a colour texture and a depth-stencil surface, points the device at them and draws the
 * result as a screen rectangle. Create stores the size and formats that CreateTextures reuses, and
 * ReleaseTextures drops the device objects but keeps those values. The order of use is
 * SetRenderTarget, Clear and the scene, ResetRenderTarget, then Render, since a texture must not
 * be sampled while it is the bound target.
 */
#include "graphics/GraphicRenderTargetTexture.h"

#include "graphics/StateManager.h"

namespace
{
template <typename T>
void ReleaseAndClear(T*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}
} // namespace

CGraphicRenderTargetTexture::~CGraphicRenderTargetTexture()
{
    Reset();
}

// Reset runs first, as it sets both formats to unknown and the two helpers then store the new
// ones. m_bEmpty turns false only when both helpers succeed; if the depth surface fails, the
// colour texture stays held until the next release.
bool CGraphicRenderTargetTexture::Create(int width, int height, D3DFORMAT colorFormat, D3DFORMAT depthFormat)
{
    Reset();
    m_width = width;
    m_height = height;
    if (!CreateRenderTexture(width, height, colorFormat) || !CreateDepthStencil(width, height, depthFormat))
        return false;
    m_bEmpty = false;
    return true;
}

// Overwrites the texture and surface pointers without a Release, so ReleaseTextures or Reset must
// come before a repeated call. The format is stored ahead of the checks, so CreateTextures can try
// again with it after a failure.
bool CGraphicRenderTargetTexture::CreateRenderTexture(int width, int height, D3DFORMAT format)
{
    m_colorFormat = format;
    IDirect3DDevice9Ex* device = GetDevice();
    if (!device || width <= 0 || height <= 0)
        return false;
    if (FAILED(device->CreateTexture(uint32_t(width), uint32_t(height), 1, D3DUSAGE_RENDERTARGET, format,
                                     D3DPOOL_DEFAULT, &m_renderTexture, nullptr)))
    {
        m_renderTexture = nullptr;
        return false;
    }
    // GetSurfaceLevel adds a reference of its own, so surface and texture each need a Release.
    if (FAILED(m_renderTexture->GetSurfaceLevel(0, &m_renderSurface)))
    {
        m_renderSurface = nullptr;
        ReleaseAndClear(m_renderTexture);
        return false;
    }
    return true;
}

bool CGraphicRenderTargetTexture::CreateDepthStencil(int width, int height, D3DFORMAT format)
{
    m_depthFormat = format;
    IDirect3DDevice9Ex* device = GetDevice();
    if (!device || width <= 0 || height <= 0)
        return false;
    if (FAILED(device->CreateDepthStencilSurface(uint32_t(width), uint32_t(height), format, D3DMULTISAMPLE_NONE, 0, 0,
                                                 &m_depthSurface, nullptr)))
    {
        m_depthSurface = nullptr;
        return false;
    }
    return true;
}

bool CGraphicRenderTargetTexture::CreateTextures()
{
    return CreateRenderTexture(m_width, m_height, m_colorFormat) &&
           CreateDepthStencil(m_width, m_height, m_depthFormat);
}

// Empties the rendering rectangle as well, so SetRenderingRect has to be called again before
// Render can show anything.
void CGraphicRenderTargetTexture::ReleaseTextures()
{
    ReleaseAndClear(m_renderTexture);
    ReleaseAndClear(m_renderSurface);
    ReleaseAndClear(m_depthSurface);
    ReleaseAndClear(m_savedRenderTarget);
    ReleaseAndClear(m_savedDepthSurface);
    m_renderingRect = {0, 0, 0, 0};
}

void CGraphicRenderTargetTexture::Reset()
{
    Destroy();
    ReleaseTextures();
    m_colorFormat = D3DFMT_UNKNOWN;
    m_depthFormat = D3DFMT_UNKNOWN;
}

void CGraphicRenderTargetTexture::SetRenderTarget()
{
    IDirect3DDevice9Ex* device = GetDevice();
    if (!device || !m_renderSurface)
        return;
    // The two getters below hand out references, held until ResetRenderTarget. Calls must be
    // paired: a second one in a row would save this texture's own surface as the target to go back
    // to.
    ReleaseAndClear(m_savedRenderTarget);
    ReleaseAndClear(m_savedDepthSurface);
    device->GetRenderTarget(0, &m_savedRenderTarget);
    device->GetDepthStencilSurface(&m_savedDepthSurface);
    device->SetRenderTarget(0, m_renderSurface);
    device->SetDepthStencilSurface(m_depthSurface);
}

void CGraphicRenderTargetTexture::ResetRenderTarget()
{
    IDirect3DDevice9Ex* device = GetDevice();
    if (!device || !m_savedRenderTarget)
        return;
    // Direct3D 9 sets the viewport to the whole target here, so a smaller viewport has to be set
    // again by the caller.
    device->SetRenderTarget(0, m_savedRenderTarget);
    device->SetDepthStencilSurface(m_savedDepthSurface);
    ReleaseAndClear(m_savedRenderTarget);
    ReleaseAndClear(m_savedDepthSurface);
}

// Acts on whatever targets the device has bound, so it belongs after SetRenderTarget.
void CGraphicRenderTargetTexture::Clear()
{
    if (IDirect3DDevice9Ex* device = GetDevice())
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0x00000000u, 1.0f, 0);
}

bool CGraphicRenderTargetTexture::Render() const
{
    if (!m_renderSurface || !m_renderTexture)
        return false;
    D3DSURFACE_DESC desc{};
    if (FAILED(m_renderSurface->GetDesc(&desc)) || desc.Width == 0 || desc.Height == 0)
        return false;
    const RECT& r = m_renderingRect;
    // A rectangle 200 wide on a texture 800 wide gives u = 0.25: the left quarter is shown at one
    // texel per pixel.
    const float u = float(r.right - r.left) / float(desc.Width);
    const float v = float(r.bottom - r.top) / float(desc.Height);
    // Direct3D 9 puts pixel centres at whole coordinates, so the half-pixel shift lines texels up
    // with pixels and avoids blur.
    const float left = float(r.left) - 0.5f, top = float(r.top) - 0.5f;
    const float right = float(r.right) - 0.5f, bottom = float(r.bottom) - 0.5f;
    constexpr uint32_t kWhite = 0xFFFFFFFFu;
    const PDTVertex vertices[4] = {
        {D3DXVECTOR3(left, top, 0.0f), kWhite, D3DXVECTOR2(0.0f, 0.0f)},
        {D3DXVECTOR3(right, top, 0.0f), kWhite, D3DXVECTOR2(u, 0.0f)},
        {D3DXVECTOR3(left, bottom, 0.0f), kWhite, D3DXVECTOR2(0.0f, v)},
        {D3DXVECTOR3(right, bottom, 0.0f), kWhite, D3DXVECTOR2(u, v)},
    };
    if (!FillDynamicVertexStream(vertices, 4))
        return false;
    CStateManager& states = CStateManager::Instance();
    SetDefaultIndexBuffer(DEFAULT_IB_FILL_RECT);
    states.SetTexture(0, m_renderTexture);
    states.SetTexture(1, nullptr);
    states.SetFVF(D3DFVF_PDT);
    states.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 4, 0, 2);
    return true;
}
