/*
 * Holds one reference to a device texture and swaps, binds, locks or releases it. A null pointer
 * stands for no texture throughout, so the methods can run before one is made or after it is gone.
 */
#include "graphics/GraphicTexture.h"

#include "graphics/StateManager.h"

CGraphicTexture::~CGraphicTexture()
{
    DestroyDeviceObjects();
}

// Clears the pointer without releasing it, so Destroy has to release first.
void CGraphicTexture::Initialize()
{
    m_lpd3dTexture = nullptr;
    m_width = 0;
    m_height = 0;
    m_bEmpty = true;
}

void CGraphicTexture::Destroy()
{
    DestroyDeviceObjects();
    Initialize();
}

void CGraphicTexture::DestroyDeviceObjects()
{
    if (m_lpd3dTexture)
        m_lpd3dTexture->Release();
    m_lpd3dTexture = nullptr;
}

void CGraphicTexture::SetD3DTexture(IDirect3DTexture9* texture)
{
    // Setting the same pointer again must not release it, or the object would keep a texture whose
    // reference it gave up.
    if (m_lpd3dTexture && m_lpd3dTexture != texture)
        m_lpd3dTexture->Release();
    m_lpd3dTexture = texture;
}

void CGraphicTexture::SetTextureStage(uint32_t stage) const
{
    if (CStateManager* states = CStateManager::InstancePtr())
        states->SetTexture(stage, m_lpd3dTexture);
}

bool CGraphicTexture::Lock(uint32_t level, int* pitch, void** bits) const
{
    if (!m_lpd3dTexture)
        return false;
    D3DLOCKED_RECT locked{};
    if (FAILED(m_lpd3dTexture->LockRect(level, &locked, nullptr, 0)))
        return false;
    if (pitch)
        *pitch = locked.Pitch;
    if (bits)
        *bits = locked.pBits;
    return true;
}

void CGraphicTexture::Unlock(uint32_t level) const
{
    if (m_lpd3dTexture)
        m_lpd3dTexture->UnlockRect(level);
}
