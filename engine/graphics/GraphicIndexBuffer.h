#pragma once

#include "graphics/GraphicBase.h"

// Owner of one write-only device index buffer of 16- or 32-bit indices (sized by the index
// format). Failures are false results only. Main thread only.
class CGraphicIndexBuffer : public CGraphicBase
{
public:
    CGraphicIndexBuffer() = default;
    ~CGraphicIndexBuffer() override;

    CGraphicIndexBuffer(const CGraphicIndexBuffer&) = delete;
    CGraphicIndexBuffer& operator=(const CGraphicIndexBuffer&) = delete;

    bool Create(uint32_t indexCount, D3DFORMAT format);
    // Three 16-bit indices per face.
    bool CreateFromFaces(uint32_t faceCount, const uint16_t* faces);
    bool Lock(void** data);
    void Unlock();
    bool Lock(const void** data);
    void Unlock() const;
    bool Copy(uint32_t size, const void* source);
    void SetIndices(uint32_t baseVertexIndex = 0) const;

    bool CreateDeviceObjects();
    void DestroyDeviceObjects();
    void Destroy();
    void Initialize();
    IDirect3DIndexBuffer9* GetD3DIndexBuffer() const { return m_lpd3dIdxBuf; }
    uint32_t GetIndexCount() const { return m_indexCount; }
    uint32_t GetSize() const { return m_size; }

private:
    IDirect3DIndexBuffer9* m_lpd3dIdxBuf = nullptr;
    uint32_t m_size = 0;
    D3DFORMAT m_format = D3DFMT_INDEX16;
    uint32_t m_indexCount = 0;
};
