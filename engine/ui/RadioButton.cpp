/*
 * Latches on the first press: while the button is down, further presses do nothing.
 */
#include "ui/RadioButton.h"

namespace UI
{
uint32_t CRadioButton::Type()
{
    static const uint32_t type = MakeType("CRadioButton");
    return type;
}

bool CRadioButton::OnMouseLeftButtonDown()
{
    if (m_isEnabled && !m_isPressed)
    {
        Down();
        CallVoid("CallEvent");
    }
    return true;
}
} // namespace UI
