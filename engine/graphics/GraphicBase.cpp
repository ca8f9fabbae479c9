/*
 * Holds the drawing helpers that work on the shared static device state: colour packing, matrix
 * stack, projection, vertex streams and screen shake. Projection setters store their matrix and
 * then pass it to the state manager, and vertex data is copied into a buffer before that buffer is
 * bound. The matrix stack calls and bindings do nothing while the object they need is absent, so
 * they can be called before a device exists.
 */
#include "graphics/GraphicBase.h"

#include "base/Timer.h"
#include "graphics/StateManager.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr float kDegreesToRadians = 0.017453292f;

// For example, 1.0 gives 255, while 1.1 gives 280, whose low byte is 24. NaN, infinities and huge
// magnitudes give 0, since converting them to an integer could be undefined.
uint32_t Channel(float value)
{
    const float scaled = value * 255.0f;
    // Truncation toward zero; only the low 8 bits are kept, so out-of-range values wrap.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 1.0e15f)
        return 0;
    return uint32_t(int64_t(scaled)) & 0xFFu;
}
} // namespace

uint32_t CGraphicBase::MakeARGB(float r, float g, float b, float a)
{
    return (Channel(a) << 24) | (Channel(r) << 16) | (Channel(g) << 8) | Channel(b);
}

void CGraphicBase::GetBackBufferSize(uint32_t* width, uint32_t* height)
{
    *width = ms_presentParams.BackBufferWidth;
    *height = ms_presentParams.BackBufferHeight;
}

uint32_t CGraphicBase::GetAvailableTextureMemory()
{
    const uint32_t now = TimerGetMSec();
    // Without a device the last known figure is returned. Setting the next query time to 0, as
    // device creation does, forces a fresh query.
    if (now < ms_textureMemoryNextQuery || !ms_device)
        return ms_textureMemoryCached;
    ms_textureMemoryNextQuery = now + 5000;
    ms_textureMemoryCached = ms_device->GetAvailableTextureMem();
    return ms_textureMemoryCached;
}

IDirect3DDevice9Ex* CGraphicBase::GetDevice()
{
    if (CStateManager* states = CStateManager::InstancePtr())
        states->FlushBatch();
    return ms_device;
}

bool CGraphicBase::IsVertexShaderUsable()
{
    const bool hardware = (ms_behaviourFlags & 0xC0) != 0;
    // The comparison is strict, so a device reporting exactly version 1.0 does not qualify.
    return hardware && ms_caps.VertexShaderVersion > D3DVS_VERSION(1, 0);
}

bool CGraphicBase::IsTLVertexClipping()
{
    return (ms_caps.PrimitiveMiscCaps & D3DPMISCCAPS_CLIPTLVERTS) != 0;
}

void CGraphicBase::PushMatrix()
{
    if (ms_matrixStack)
        ms_matrixStack->Push();
}

void CGraphicBase::PopMatrix()
{
    if (ms_matrixStack)
        ms_matrixStack->Pop();
}

void CGraphicBase::Rotate(float degrees, float x, float y, float z)
{
    if (!ms_matrixStack)
        return;
    const D3DXVECTOR3 axis(x, y, z);
    ms_matrixStack->RotateAxis(&axis, degrees * kDegreesToRadians);
}

void CGraphicBase::Translate(float x, float y, float z)
{
    if (ms_matrixStack)
        ms_matrixStack->Translate(x, y, z);
}

void CGraphicBase::SetPerspective(float fov, float aspect, float nearDistance, float farDistance)
{
    ms_fov = fov;
    ms_aspect = aspect;
    ms_near = nearDistance;
    ms_far = farDistance;
    D3DXMatrixPerspectiveFovRH(&ms_matProj, fov * kDegreesToRadians, aspect, nearDistance, farDistance);
    UpdateProjectionMatrix();
}

void CGraphicBase::SetOrtho2D(float width, float height, float farDistance)
{
    // Left is 0, right is width, top is 0 and bottom is height, so the origin is the top left
    // corner and y grows downwards.
    D3DXMatrixOrthoOffCenterRH(&ms_matProj, 0.0f, width, height, 0.0f, 0.0f, farDistance);
    UpdateProjectionMatrix();
}

void CGraphicBase::SetOrtho3D(float width, float height, float nearDistance, float farDistance)
{
    D3DXMatrixOrthoRH(&ms_matProj, width, height, nearDistance, farDistance);
    UpdateProjectionMatrix();
}

void CGraphicBase::UpdateProjectionMatrix()
{
    // With no state manager the matrix is only kept in ms_matProj; a later call to this method can
    // still send it.
    if (CStateManager* states = CStateManager::InstancePtr())
        states->SetTransform(D3DTS_PROJECTION, &ms_matProj);
}

void CGraphicBase::SetDefaultIndexBuffer(uint32_t number)
{
    if (number >= DEFAULT_IB_NUM)
        return;
    if (CStateManager* states = CStateManager::InstancePtr())
        states->SetIndices(ms_defaultIndexBuffers[number], 0);
}

// Callers must have checked count against the buffer's capacity, as nothing here does. A missing
// buffer or state manager leaves stream 0 as it was, whereas a failed lock unbinds it.
bool CGraphicBase::FillStream(IDirect3DVertexBuffer9* buffer, const PDTVertex* vertices, uint32_t count)
{
    CStateManager* states = CStateManager::InstancePtr();
    if (!buffer || !states)
        return false;
    void* data = nullptr;
    if (FAILED(buffer->Lock(0, count * sizeof(PDTVertex), &data, D3DLOCK_DISCARD)))
    {
        states->SetStreamSource(0, nullptr, 0);
        return false;
    }
    std::memcpy(data, vertices, count * sizeof(PDTVertex));
    buffer->Unlock();
    states->SetStreamSource(0, buffer, sizeof(PDTVertex));
    return true;
}

bool CGraphicBase::FillDynamicVertexStream(const PDTVertex* vertices, uint32_t count)
{
    if (count == 0)
        return false;
    // The ring wraps from 100 back to 0, so a small buffer is reused only after the others have
    // had their turn.
    if (ms_nextDynamicVertexBuffer >= kDynamicVertexBufferCount)
        ms_nextDynamicVertexBuffer = 0;
    IDirect3DVertexBuffer9* buffer = ms_dynamicVertexBuffers[ms_nextDynamicVertexBuffer++];
    if (count >= kDynamicVertexBufferVertices)
        return false;
    return FillStream(buffer, vertices, count);
}

bool CGraphicBase::FillLargeDynamicVertexStream(const PDTVertex* vertices, uint32_t count)
{
    if (count == 0 || count >= kLargeDynamicVertexBufferVertices)
        return false;
    return FillStream(ms_largeDynamicVertexBuffer, vertices, count);
}

void CGraphicBase::SetScreenShake(float seconds, int32_t power)
{
    const uint32_t now = CTimer::InstancePtr() ? CTimer::Instance().GetCurrentMillisecond() : TimerGetMSec();
    // The end time is absolute: 0.5 seconds requested at 10000 ms ends at 10500.
    ms_shakeEndTime = now + uint32_t(int64_t(seconds * 1000.0f));
    ms_shakePower = power;
}

void CGraphicBase::InitScreenEffect()
{
    ms_shakeEndTime = 0;
    ms_shakePower = 0;
}

void CGraphicBase::PixelPositionToVector(const TPixelPosition& position, D3DXVECTOR3* vector)
{
    vector->x = position.x;
    // Only y changes sign: (10, 20, 5) becomes (10, -20, 5).
    vector->y = -position.y;
    vector->z = position.z;
}
