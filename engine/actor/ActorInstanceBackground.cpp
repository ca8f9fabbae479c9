/*
 * Converts integer map coordinates to floats and asks the current map whether attribute 1 is set
 * there.
 */
#include "actor/ActorInstanceBackground.h"

#include "interface/AbstractGameMap.h"

bool CActorInstanceBackground::IsBlock(int x, int y)
{
    IAbstractGameMap* map = IAbstractGameMap::GetSingletonPtr();
    if (!map)
        return false;
    return map->isAttrOn(static_cast<float>(x), static_cast<float>(y), 1);
}
