#pragma once

#include "graphics/GraphicBase.h"

#include <cstdint>

// Owner of one device texture and the logical size of the picture it shows (kept even when
// the device texture was made smaller). Empty until a texture has been created. Main thread
// only.
class CGraphicTexture : public CGraphicBase
{
public:
    CGraphicTexture() = default;
    ~CGraphicTexture() override;

    CGraphicTexture(const CGraphicTexture&) = delete;
    CGraphicTexture& operator=(const CGraphicTexture&) = delete;

    virtual bool IsEmpty() const { return m_bEmpty; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    IDirect3DTexture9* GetD3DTexture() const { return m_lpd3dTexture; }

    void Initialize();
    // Releases the device texture and empties the object.
    void Destroy();
    // Releases the device texture only; the size stays for a later rebuild.
    void DestroyDeviceObjects();

    // Binds the texture (or none) at the stage through the state cache.
    void SetTextureStage(uint32_t stage) const;
    // Locks the whole level; false when there is no texture or the lock fails.
    bool Lock(uint32_t level, int* pitch, void** bits) const;
    void Unlock(uint32_t level) const;

protected:
    // Takes ownership of one reference; releases the texture held before.
    void SetD3DTexture(IDirect3DTexture9* texture);

    bool m_bEmpty = true;
    int m_width = 0;
    int m_height = 0;
    IDirect3DTexture9* m_lpd3dTexture = nullptr;
};
