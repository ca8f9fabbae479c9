/*
 * Answers whether a point is blocked from the map's attribute 1; without a map, nothing blocks.
 */
#include "world/ActorInstanceBackground.h"

#include "world/PythonBackground.h"

bool CActorInstanceBackground::IsBlock(int x, int y)
{
    CPythonBackground* map = CPythonBackground::InstancePtr();
    if (!map)
        return false;
    return map->isAttrOn(static_cast<float>(x), static_cast<float>(y), 1);
}
