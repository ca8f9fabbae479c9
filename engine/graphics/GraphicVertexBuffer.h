#pragma once

#include "graphics/GraphicBase.h"

#include <cstddef>

// Owner of one device vertex buffer and the values it was made with, so that it can be made
// again. Buffers made write-only or dynamic lock without flags, others read-only. Failures are
// false results only. Main thread only.
class CGraphicVertexBuffer : public CGraphicBase
{
public:
    CGraphicVertexBuffer() = default;
    ~CGraphicVertexBuffer() override;

    // Every character's deform buffer is one: they come from a slot pool of their own.
    static void* operator new(std::size_t size);
    static void operator delete(void* at, std::size_t size);

    CGraphicVertexBuffer(const CGraphicVertexBuffer&) = delete;
    CGraphicVertexBuffer& operator=(const CGraphicVertexBuffer&) = delete;

    virtual bool Create(uint32_t vertexCount, uint32_t fvf, uint32_t usage, D3DPOOL pool);
    virtual bool Lock(void** data);
    bool LockRange(uint32_t count, void** data);
    bool LockAll(void** data);
    bool Unlock();
    bool Copy(uint32_t size, const void* source);
    void SetStream(uint32_t stride, uint32_t stream = 0) const;

    bool CreateDeviceObjects();
    void DestroyDeviceObjects();
    void Destroy();
    void Initialize();
    bool IsCreated() const { return m_lpd3dVB != nullptr; }
    uint32_t GetVertexCount() const { return m_vertexCount; }
    uint32_t GetFVF() const { return m_fvf; }
    uint32_t GetVertexStride() const;
    uint32_t GetLockFlags() const { return m_lockFlags; }
    IDirect3DVertexBuffer9* GetD3DVertexBuffer() const { return m_lpd3dVB; }

private:
    IDirect3DVertexBuffer9* m_lpd3dVB = nullptr;
    uint32_t m_size = 0;
    uint32_t m_fvf = 0;
    uint32_t m_usage = 0;
    D3DPOOL m_pool = D3DPOOL_DEFAULT;
    uint32_t m_vertexCount = 0;
    uint32_t m_lockFlags = 0;
};
