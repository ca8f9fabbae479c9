/*
 * A press picks raising or lowering from m_isPressed, then calls the matching script method; a
 * disabled button returns true without any call.
 */
#include "ui/ToggleButton.h"

namespace UI
{
uint32_t CToggleButton::Type()
{
    static const uint32_t type = MakeType("CToggleButton");
    return type;
}

bool CToggleButton::OnMouseLeftButtonDown()
{
    if (!m_isEnabled)
        return true;
    if (m_isPressed)
    {
        SetUp();
        SetHoverVisual();
        CallVoid("OnToggleUp");
    }
    else
    {
        Down();
        CallVoid("OnToggleDown");
    }
    return true;
}
} // namespace UI
