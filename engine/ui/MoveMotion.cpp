/*
 * Aim turns start and target into a unit direction and a squared distance; Step then advances by
 * speed along it until that distance is covered.
 */
#include "ui/MoveMotion.h"

#include <cmath>

namespace UI
{
bool CMoveMotion::Aim(float left, float top, float x, float y)
{
    if (x == destination.x && y == destination.y && start.x == left && start.y == top)
        return false;
    start = {left, top};
    destination = {x, y};
    direction = {x - left, y - top};
    distanceSquared = direction.x * direction.x + direction.y * direction.y;
    // A target on the start point leaves no direction: the next step arrives.
    const float length = std::sqrt(distanceSquared);
    if (length > 0.0f)
        direction = {direction.x / length, direction.y / length};
    if (current.x == start.x && current.y == start.y)
        return false;
    const float done = std::sqrt(TravelledSquared());
    current = {start.x + direction.x * done, start.y + direction.y * done};
    return true;
}

bool CMoveMotion::Step()
{
    current = {current.x + direction.x * speed, current.y + direction.y * speed};
    travelled = {current.x - start.x, current.y - start.y};
    // Comparing squares needs no root. From (0, 0) to (30, 40) the limit is 2500: at speed 20 the
    // third step gives 3600, and the overshoot is replaced by the exact target.
    if (TravelledSquared() < distanceSquared)
        return false;
    current = destination;
    moving = false;
    return true;
}
} // namespace UI
