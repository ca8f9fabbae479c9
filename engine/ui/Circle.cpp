/*
 * Draws a circle whose radius is half the window width: a 40 wide window at left 100 has its
 * centre at x 120.
 */
#include "ui/Circle.h"

#include "graphics/Screen.h"

namespace UI
{
uint32_t CCircle::Type()
{
    static const uint32_t type = MakeType("CCircle");
    return type;
}

void CCircle::OnRender()
{
    if (!IsShow())
        return;
    const RECT& r = GetRect();
    const float radius = float(GetWidth()) * 0.5f;
    CScreen::SetDiffuseColor(m_color);
    CScreen::RenderCircle2d(float(r.left) + radius, float(r.top) + radius, 0.0f, radius, kSegments);
}
} // namespace UI
