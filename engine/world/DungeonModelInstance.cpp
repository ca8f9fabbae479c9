/*
 * Holds the out-of-line definition of the dungeon model instance's virtual destructor.
 */
#include "world/DungeonModelInstance.h"

CDungeonModelInstance::~CDungeonModelInstance() = default;
