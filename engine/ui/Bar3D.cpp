/*
 * Draws a filled rectangle and then four edge lines in two colours. The fill has to come first, or
 * it would cover the lines, and each colour set on CScreen holds for the draws after it.
 */
#include "ui/Bar3D.h"

#include "graphics/Screen.h"

namespace UI
{
uint32_t CBar3D::Type()
{
    static const uint32_t type = MakeType("CBar3D");
    return type;
}

void CBar3D::OnRender()
{
    const float l = float(GetRect().left), t = float(GetRect().top);
    const float r = float(GetRect().right), b = float(GetRect().bottom);
    CScreen::SetDiffuseColor(m_centerColor);
    CScreen::RenderBar2d(l, t, r, b, 0.0f);
    CScreen::SetDiffuseColor(m_leftColor);
    CScreen::RenderLine2d(l, t, r, t, 0.0f);
    CScreen::RenderLine2d(l, t, l, b, 0.0f);
    CScreen::SetDiffuseColor(m_rightColor);
    CScreen::RenderLine2d(l, b, r, b, 0.0f);
    CScreen::RenderLine2d(r, t, r, b, 0.0f);
}
} // namespace UI
