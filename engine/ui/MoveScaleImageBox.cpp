/*
 * Moves the image as its base class does and changes its scale with each step, going back to the
 * base scale on arrival. SetMaxScaleRate works from the distance, speed and maximum scale stored
 * at that moment, so it is called after SetMovePosition, SetMoveSpeed and SetMaxScale.
 */
#include "ui/MoveScaleImageBox.h"

#include "graphics/GraphicImageInstance.h"

#include <cmath>

namespace UI
{
uint32_t CMoveScaleImageBox::Type()
{
    static const uint32_t type = MakeType("CMoveScaleImageBox");
    return type;
}

void CMoveScaleImageBox::SetMaxScaleRate(float rate)
{
    m_maxScaleRate = rate;
    // The rate applies to the squared distance: 0.25 of a 100 pixel way gives 2500, a turn at 50
    // pixels. At speed 10 that is 5 updates, so growing from 1.0 to 1.5 takes a step of 0.1.
    m_turnDistanceSquared = rate * m_motion.distanceSquared;
    if (m_instance)
    {
        // Reads the scale as it is now, so a call during a move would take a changed scale as the
        // base.
        m_baseScaleX = m_instance->GetScale().x;
        m_baseScaleY = m_instance->GetScale().y;
    }
    // Updates until the turn: a way of no length or a standing box has no step.
    const float updates = m_motion.speed != 0.0f ? std::sqrt(m_turnDistanceSquared) / m_motion.speed : 0.0f;
    m_scaleStep = updates > 0.0f ? (m_maxScale - m_baseScaleX) / updates : 0.0f;
}

void CMoveScaleImageBox::SetScalePivotCenter(bool center)
{
    if (m_instance)
        m_instance->SetScalePivotCenter(center);
}

void CMoveScaleImageBox::OnUpdate()
{
    if (!m_instance || !IsShow() || !m_motion.moving)
        return;
    CMoveMotion& motion = m_motion;
    // The same arithmetic as CMoveMotion::Step, written out here; a change to one has to be made
    // in the other.
    motion.current = {motion.current.x + motion.direction.x * motion.speed,
                      motion.current.y + motion.direction.y * motion.speed};
    motion.travelled = {motion.current.x - motion.start.x, motion.current.y - motion.start.y};
    const float travelledSquared = motion.TravelledSquared();
    if (travelledSquared > m_turnDistanceSquared)
        m_scaleStep = -m_scaleStep;

    float scaleX = m_instance->GetScale().x + m_scaleStep;
    float scaleY = m_instance->GetScale().y + m_scaleStep;
    if (scaleX > m_maxScale)
        scaleX = scaleY = m_maxScale;
    // Only the horizontal scale is tested, but both axes are reset together.
    if (m_baseScaleX > scaleX)
    {
        scaleX = m_baseScaleX;
        scaleY = m_baseScaleY;
    }
    m_instance->SetScale(scaleX, scaleY);

    if (travelledSquared >= motion.distanceSquared)
    {
        m_instance->SetScale(m_baseScaleX, m_baseScaleY);
        motion.current = motion.destination;
        motion.moving = false;
        OnEndMove();
    }
    PlaceAtCurrent();
}
} // namespace UI
