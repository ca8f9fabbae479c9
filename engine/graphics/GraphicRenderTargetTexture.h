#pragma once

#include "graphics/GraphicTexture.h"

// A texture that the device draws into (one level, render-target usage) with a depth-stencil
// surface of its own, and the screen rectangle where it is shown. Binding it saves the device's
// current targets until it is unbound. Its device objects are released before a device reset
// and made again afterwards from the remembered size and formats. Main thread only.
class CGraphicRenderTargetTexture : public CGraphicTexture
{
public:
    CGraphicRenderTargetTexture() = default;
    ~CGraphicRenderTargetTexture() override;

    // True when both the texture and the depth surface exist.
    bool Create(int width, int height, D3DFORMAT colorFormat, D3DFORMAT depthFormat);
    bool CreateRenderTexture(int width, int height, D3DFORMAT format);
    bool CreateDepthStencil(int width, int height, D3DFORMAT format);
    // Both again from the stored size and formats (after a device reset).
    bool CreateTextures();
    void ReleaseTextures();
    void Reset();

    void SetRenderTarget();
    void ResetRenderTarget();
    // Transparent black, depth 1, stencil 0.
    void Clear();
    // Draws the part of the texture that matches the rectangle's size, unscaled; false when the
    // texture is missing or the vertices cannot be written.
    bool Render() const;

    void SetRenderingRect(const RECT& rect) { m_renderingRect = rect; }
    const RECT& GetRenderingRect() const { return m_renderingRect; }
    IDirect3DTexture9* GetRenderTexture() const { return m_renderTexture; }
    IDirect3DSurface9* GetRenderSurface() const { return m_renderSurface; }
    bool HasTextures() const { return m_renderTexture && m_renderSurface && m_depthSurface; }

private:
    IDirect3DTexture9* m_renderTexture = nullptr;
    IDirect3DSurface9* m_renderSurface = nullptr;
    IDirect3DSurface9* m_depthSurface = nullptr;
    IDirect3DSurface9* m_savedRenderTarget = nullptr;
    IDirect3DSurface9* m_savedDepthSurface = nullptr;
    D3DFORMAT m_colorFormat = D3DFMT_UNKNOWN;
    D3DFORMAT m_depthFormat = D3DFMT_UNKNOWN;
    RECT m_renderingRect = {0, 0, 0, 0};
};
