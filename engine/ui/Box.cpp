/*
 * Draws the window rectangle as an outline, setting the colour on CScreen just before the call
 * that uses it.
 */
#include "ui/Box.h"

#include "graphics/Screen.h"

namespace UI
{
uint32_t CBox::Type()
{
    static const uint32_t type = MakeType("CBox");
    return type;
}

void CBox::OnRender()
{
    const RECT& r = GetRect();
    CScreen::SetDiffuseColor(m_color);
    CScreen::RenderBox2d(float(r.left), float(r.top), float(r.right), float(r.bottom), 0.0f);
}
} // namespace UI
