/*
 * Draws the window's diagonal; the colour is set on CScreen first because RenderLine2d is given
 * none.
 */
#include "ui/Line.h"

#include "graphics/Screen.h"

namespace UI
{
uint32_t CLine::Type()
{
    static const uint32_t type = MakeType("CLine");
    return type;
}

void CLine::OnRender()
{
    const RECT& r = GetRect();
    CScreen::SetDiffuseColor(m_color);
    CScreen::RenderLine2d(float(r.left), float(r.top), float(r.right), float(r.bottom), 0.0f);
}
} // namespace UI
