/*
 * Draws a filled rectangle whose edges are clamped to the clipping mask before drawing, so the
 * screen call needs no mask of its own.
 */
#include "ui/Bar.h"

#include "graphics/Screen.h"

namespace UI
{
uint32_t CBar::Type()
{
    static const uint32_t type = MakeType("CBar");
    return type;
}

void CBar::OnRender()
{
    RECT r = GetRect();
    if (IsClippingMask())
    {
        const RECT& mask = GetClippingMaskRect();
        // With a mask from 20 to 40, a bar from 10 to 50 becomes 20 to 40, and one from 0 to 10
        // collapses to zero width at 20.
        r.left = ClampEdge(r.left, mask.left, mask.right);
        r.right = ClampEdge(r.right, mask.left, mask.right);
        r.top = ClampEdge(r.top, mask.top, mask.bottom);
        r.bottom = ClampEdge(r.bottom, mask.top, mask.bottom);
    }
    CScreen::SetDiffuseColor(m_color);
    CScreen::RenderBar2d(float(r.left), float(r.top), float(r.right), float(r.bottom), 0.0f);
}

int32_t CBar::ClampEdge(int32_t value, int32_t low, int32_t high)
{
    // An inverted mask only raises the edge to its lower bound.
    if (value < low)
        value = low;
    if (high >= low && value > high)
        value = high;
    return value;
}

void CBar::OnUpdate()
{
    if (IsShow())
        RefreshClippingMask();
    CWindow::OnUpdate();
}
} // namespace UI
