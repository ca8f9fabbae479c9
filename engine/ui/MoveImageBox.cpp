/*
 * Advances the shared glide once per update and copies its current point to the image, leaving the
 * window's own rectangle unchanged.
 */
#include "ui/MoveImageBox.h"

#include "graphics/GraphicImageInstance.h"

namespace UI
{
uint32_t CMoveImageBox::Type()
{
    static const uint32_t type = MakeType("CMoveImageBox");
    return type;
}

void CMoveImageBox::OnEndMove()
{
    CallVoid("OnEndMove");
}

void CMoveImageBox::PlaceAtCurrent()
{
    if (m_instance)
        m_instance->SetPosition(m_motion.current.x, m_motion.current.y);
}

void CMoveImageBox::SetMovePosition(float x, float y)
{
    const RECT& r = GetRect();
    if (m_motion.Aim(float(r.left), float(r.top), x, y))
        PlaceAtCurrent();
}

void CMoveImageBox::OnUpdate()
{
    if (!m_instance || !IsShow() || !m_motion.moving)
        return;
    // Step has already cleared the moving flag, so the handler can start another glide;
    // PlaceAtCurrent tests the instance again in case the handler unloaded it.
    if (m_motion.Step())
        OnEndMove();
    PlaceAtCurrent();
}

void CMoveImageBox::OnRender()
{
    if (m_instance && IsShow())
        m_instance->Render();
}
} // namespace UI
