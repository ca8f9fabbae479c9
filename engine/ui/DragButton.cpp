/*
 * Extends the button with a movement limit that is applied whenever its position changes.
 * OnChangePosition clamps the requested position, stores the result together with the screen
 * rectangle, and only then moves the children and the image, which depend on that rectangle.
 */
#include "ui/DragButton.h"

#include "ui/WindowManager.h"

#include <algorithm>

namespace UI
{
CDragButton::CDragButton(PyObject* handler) : CButton(handler)
{
    RemoveFlag(FLAG_NOT_CAPTURE);
    if (const CWindowManager* manager = CWindowManager::InstancePtr())
        m_area = RECT{0, 0, manager->GetScreenWidth(), manager->GetScreenHeight()};
}

uint32_t CDragButton::Type()
{
    static const uint32_t type = MakeType("CDragButton");
    return type;
}

void CDragButton::SetRestrictMovementArea(int32_t x, int32_t y, int32_t width, int32_t height)
{
    m_area = RECT{x, y, x + width, y + height};
}

void CDragButton::OnChangePosition()
{
    int32_t x = std::max(GetPositionX(), m_area.left);
    // The right limit leaves room for the button itself: in an area from 0 to 100, a 20 wide
    // button asked to go to 95 stops at 80.
    x = std::min(x, std::max(m_area.right - GetWidth(), 0));
    int32_t y = std::max(GetPositionY(), m_area.top);
    y = std::min(y, std::max(m_area.bottom - GetHeight(), 0));

    RECT rect{x, y, 0, 0};
    // x and y are relative to the parent, while the rectangle is in screen coordinates, so the
    // parent's corner is added.
    if (const CWindow* parent = GetParent())
    {
        rect.left += parent->GetRect().left;
        rect.top += parent->GetRect().top;
    }
    rect.right = rect.left + GetWidth();
    rect.bottom = rect.top + GetHeight();
    StorePlacement(x, y, rect);
    UpdateChildrenRect();
    CButton::OnChangePosition();
    if (m_isPressed)
        CallVoid("OnMove");
}

void CDragButton::OnMouseOverIn()
{
    CButton::OnMouseOverIn();
    CallVoid("OnMouseOverIn");
}

void CDragButton::OnMouseOverOut()
{
    CButton::OnMouseOverOut();
    CallVoid("OnMouseOverOut");
}
} // namespace UI
