/*
 * Creates, fills and binds a device index buffer. Create records the count, format and byte size,
 * and CreateDeviceObjects allocates from those fields, so the buffer can be allocated again after
 * DestroyDeviceObjects; its contents must then be copied in again.
 */
#include "graphics/GraphicIndexBuffer.h"

#include "graphics/StateManager.h"

#include <cstring>

CGraphicIndexBuffer::~CGraphicIndexBuffer()
{
    Destroy();
}

void CGraphicIndexBuffer::Initialize()
{
    // Releases nothing, so Destroy calls DestroyDeviceObjects first; otherwise the buffer's
    // reference would be lost.
    m_lpd3dIdxBuf = nullptr;
    m_size = 0;
    m_format = D3DFMT_INDEX16;
    m_indexCount = 0;
}

void CGraphicIndexBuffer::Destroy()
{
    DestroyDeviceObjects();
    Initialize();
}

void CGraphicIndexBuffer::DestroyDeviceObjects()
{
    if (m_lpd3dIdxBuf)
        m_lpd3dIdxBuf->Release();
    m_lpd3dIdxBuf = nullptr;
}

bool CGraphicIndexBuffer::Create(uint32_t indexCount, D3DFORMAT format)
{
    Destroy();
    m_indexCount = indexCount;
    m_format = format;
    // 300 indices take 600 bytes at 16 bits and 1200 at 32. Zero indices give size 0, which
    // CreateDeviceObjects refuses.
    m_size = indexCount * (format == D3DFMT_INDEX32 ? 4 : 2);
    return CreateDeviceObjects();
}

bool CGraphicIndexBuffer::CreateDeviceObjects()
{
    IDirect3DDevice9Ex* device = GetDevice();
    if (!device || m_size == 0)
        return false;
    return SUCCEEDED(
        device->CreateIndexBuffer(m_size, D3DUSAGE_WRITEONLY, m_format, D3DPOOL_DEFAULT, &m_lpd3dIdxBuf, nullptr));
}

bool CGraphicIndexBuffer::CreateFromFaces(uint32_t faceCount, const uint16_t* faces)
{
    if (!faces || !Create(faceCount * 3, D3DFMT_INDEX16))
        return false;
    return Copy(m_size, faces);
}

bool CGraphicIndexBuffer::Lock(void** data)
{
    return m_lpd3dIdxBuf && SUCCEEDED(m_lpd3dIdxBuf->Lock(0, 0, data, 0));
}

void CGraphicIndexBuffer::Unlock()
{
    if (m_lpd3dIdxBuf)
        m_lpd3dIdxBuf->Unlock();
}

bool CGraphicIndexBuffer::Lock(const void** data)
{
    void* bits = nullptr;
    // &bits is a void**, so this picks the other overload and does not call itself. On failure
    // *data is left untouched.
    if (!Lock(&bits))
        return false;
    *data = bits;
    return true;
}

void CGraphicIndexBuffer::Unlock() const
{
    if (m_lpd3dIdxBuf)
        m_lpd3dIdxBuf->Unlock();
}

bool CGraphicIndexBuffer::Copy(uint32_t size, const void* source)
{
    // A smaller size is accepted and overwrites only the start of the buffer.
    if (!source || size > m_size)
        return false;
    void* data = nullptr;
    if (!Lock(&data))
        return false;
    std::memcpy(data, source, size);
    Unlock();
    return true;
}

void CGraphicIndexBuffer::SetIndices(uint32_t baseVertexIndex) const
{
    if (CStateManager* states = CStateManager::InstancePtr())
        states->SetIndices(m_lpd3dIdxBuf, baseVertexIndex);
}
