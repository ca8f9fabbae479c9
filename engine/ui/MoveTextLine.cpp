/*
 * Glides a text line by placing its text instance at the motion's current point, while the
 * window's rectangle stays put and serves as the start when aiming.
 */
#include "ui/MoveTextLine.h"

namespace UI
{
uint32_t CMoveTextLine::Type()
{
    static const uint32_t type = MakeType("CMoveTextLine");
    return type;
}

void CMoveTextLine::OnEndMove()
{
    CallVoid("OnEndMove");
}

void CMoveTextLine::SetMovePosition(float x, float y)
{
    const RECT& r = GetRect();
    if (!m_path.Aim(float(r.left), float(r.top), x, y))
        return;
    m_instance.SetPosition(m_path.current.x, m_path.current.y, 0.0f);
}

void CMoveTextLine::OnUpdate()
{
    if (!IsShow() || !m_path.moving)
        return;
    // The handler runs before the text is placed, so a glide it restarts already determines the
    // point used below.
    if (m_path.Step())
        OnEndMove();
    m_instance.SetPosition(m_path.current.x, m_path.current.y, 0.0f);
    m_instance.Update();
}

void CMoveTextLine::OnRender()
{
    if (IsShow())
        m_instance.Render();
}
} // namespace UI
