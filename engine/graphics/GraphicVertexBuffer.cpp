/*
 * Creates, locks, fills and binds one device vertex buffer. Create stores the parameters and
 * CreateDeviceObjects makes the buffer from them, so after DestroyDeviceObjects the same buffer
 * can be made again, empty of vertices. Destroy forgets the parameters as well.
 */
#include "graphics/GraphicVertexBuffer.h"

#include "graphics/StateManager.h"
#include "platform/gfx/D3DXFVF.h"
#include "platform/memory/SlotPool.h"

#include <cstring>

namespace
{
constinit platform::CSlotPool gVertexBufferSlots{sizeof(CGraphicVertexBuffer), alignof(CGraphicVertexBuffer), 256};
} // namespace

void* CGraphicVertexBuffer::operator new(std::size_t size)
{
    return gVertexBufferSlots.Take(size);
}

void CGraphicVertexBuffer::operator delete(void* at, std::size_t size)
{
    gVertexBufferSlots.Give(at, size);
}

CGraphicVertexBuffer::~CGraphicVertexBuffer()
{
    Destroy();
}

void CGraphicVertexBuffer::Initialize()
{
    m_lpd3dVB = nullptr;
    m_size = 0;
    m_fvf = 0;
    m_usage = 0;
    m_pool = D3DPOOL_DEFAULT;
    m_vertexCount = 0;
    m_lockFlags = 0;
}

void CGraphicVertexBuffer::Destroy()
{
    DestroyDeviceObjects();
    Initialize();
}

void CGraphicVertexBuffer::DestroyDeviceObjects()
{
    if (m_lpd3dVB)
        m_lpd3dVB->Release();
    m_lpd3dVB = nullptr;
}

uint32_t CGraphicVertexBuffer::GetVertexStride() const
{
    return D3DXGetFVFVertexSize(m_fvf);
}

bool CGraphicVertexBuffer::Create(uint32_t vertexCount, uint32_t fvf, uint32_t usage, D3DPOOL pool)
{
    Destroy();
    m_vertexCount = vertexCount;
    m_fvf = fvf;
    m_usage = usage;
    m_pool = pool;
    // Size in bytes: 100 vertices of position and normal (12 + 12 bytes) give 2400.
    m_size = vertexCount * D3DXGetFVFVertexSize(fvf);
    // Direct3D does not accept a read-only lock on a write-only buffer, hence the zero flags
    // there.
    m_lockFlags = (usage & (D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC)) ? 0 : D3DLOCK_READONLY;
    return CreateDeviceObjects();
}

bool CGraphicVertexBuffer::CreateDeviceObjects()
{
    IDirect3DDevice9Ex* device = GetDevice();
    // A zero size means no vertices or no vertex format yet, so there is nothing to create.
    if (!device || m_size == 0)
        return false;
    return SUCCEEDED(device->CreateVertexBuffer(m_size, m_usage, m_fvf, m_pool, &m_lpd3dVB, nullptr));
}

bool CGraphicVertexBuffer::Lock(void** data)
{
    return m_lpd3dVB && SUCCEEDED(m_lpd3dVB->Lock(0, 0, data, m_lockFlags));
}

bool CGraphicVertexBuffer::LockRange(uint32_t count, void** data)
{
    // The limit keeps the lock inside the buffer. A count of 0 passes, and Direct3D takes offset 0
    // with size 0 as the whole buffer.
    if (!m_lpd3dVB || count > m_vertexCount)
        return false;
    return SUCCEEDED(m_lpd3dVB->Lock(0, count * GetVertexStride(), data, m_lockFlags));
}

bool CGraphicVertexBuffer::LockAll(void** data)
{
    return m_lpd3dVB && SUCCEEDED(m_lpd3dVB->Lock(0, m_vertexCount * GetVertexStride(), data, m_lockFlags));
}

bool CGraphicVertexBuffer::Unlock()
{
    return m_lpd3dVB && SUCCEEDED(m_lpd3dVB->Unlock());
}

bool CGraphicVertexBuffer::Copy(uint32_t size, const void* source)
{
    if (!source || size > m_size)
        return false;
    void* data = nullptr;
    if (!Lock(&data))
        return false;
    std::memcpy(data, source, size);
    return Unlock();
}

void CGraphicVertexBuffer::SetStream(uint32_t stride, uint32_t stream) const
{
    if (CStateManager* states = CStateManager::InstancePtr())
        states->SetStreamSource(stream, m_lpd3dVB, stride);
}
