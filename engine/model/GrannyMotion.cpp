/*
 * Points at one runtime animation without owning it and reports its duration.
 */
#include "model/GrannyMotion.h"

bool CGrannyMotion::BindRuntimeAnimation(const granny_animation* animation)
{
    m_pgrnAnimation = animation;
    return true;
}

float CGrannyMotion::GetDuration() const
{
    return m_pgrnAnimation ? m_pgrnAnimation->Duration : 0.0f;
}
