/*
 * Ties a window to a render target by index alone. The destructor and OnRender look the target up
 * again through the manager, so when either is gone there is simply nothing to reset or draw.
 * OnRender stays idle until SetRenderTarget has succeeded once, and it uses margins that
 * SetRenderingRect has already turned into pixels.
 */
#include "ui/UiRenderTarget.h"

#include "base/LogFile.h"
#include "graphics/RenderTargetManager.h"
#include "pack/CRC32.h"

#include <algorithm>
#include <cmath>

namespace UI
{
namespace
{
const uint32_t kRenderTargetType = GetCRC32("CUiRenderTarget", 15);

CRenderTargetManager::TRenderTargetPtr FindTarget(int32_t index)
{
    CRenderTargetManager* manager = CRenderTargetManager::InstancePtr();
    return manager ? manager->GetRenderTarget(index) : nullptr;
}

// Toward zero; a value a script passes that no integer holds (not a number, too large) gives
// the nearest end instead of an undefined conversion.
int32_t Truncate(float value)
{
    if (std::isnan(value))
        return 0;
    // The bounds are the largest float magnitudes below 2147483648, which is itself one more than
    // an int32_t can hold. Infinities end up at these bounds too.
    return int32_t(std::clamp(value, -2147483520.0f, 2147483520.0f));
}
} // namespace

CUiRenderTarget::CUiRenderTarget(PyObject* handler) : CWindow(handler) {}

CUiRenderTarget::~CUiRenderTarget()
{
    if (m_renderTargetIndex == -1)
        return;
    if (const CRenderTargetManager::TRenderTargetPtr target = FindTarget(m_renderTargetIndex))
        target->ResetModel();
}

uint32_t CUiRenderTarget::Type()
{
    return kRenderTargetType;
}

bool CUiRenderTarget::IsType(uint32_t type) const
{
    return type == kRenderTargetType;
}

bool CUiRenderTarget::SetRenderTarget(int32_t index)
{
    CRenderTargetManager* manager = CRenderTargetManager::InstancePtr();
    if (!manager)
        return false;
    if (!manager->GetRenderTarget(index) && !manager->CreateRenderTarget(index, GetWidth(), GetHeight()))
    {
        TraceError("CRenderTargetManager could not create the texture. w %d h %d", GetWidth(), GetHeight());
        return false;
    }
    m_renderTargetIndex = index;
    UpdateRect();
    return true;
}

void CUiRenderTarget::SetRenderingRect(float left, float top, float right, float bottom)
{
    const float width = float(GetWidth());
    const float height = float(GetHeight());
    // A width of 190 and a fraction of 0.25 give 47.5, stored as 47. The size is read now, so a
    // later resize keeps the old margins; a negative fraction narrows the drawn area.
    m_marginLeft = Truncate(width * left);
    m_marginTop = Truncate(height * top);
    m_marginRight = Truncate(width * right);
    m_marginBottom = Truncate(height * bottom);
}

void CUiRenderTarget::OnRender()
{
    if (m_renderTargetIndex == -1)
        return;
    const CRenderTargetManager::TRenderTargetPtr target = FindTarget(m_renderTargetIndex);
    if (!target)
        return;
    const RECT& rect = GetRect();
    target->SetRenderingRect(RECT{rect.left - m_marginLeft, rect.top - m_marginTop, rect.right + m_marginRight,
                                  rect.bottom + m_marginBottom});
    target->RenderTexture();
}
} // namespace UI
