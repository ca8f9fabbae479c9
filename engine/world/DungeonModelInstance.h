#pragma once

#include "model/GrannyModelInstance.h"

// A model instance of a dungeon block: it deforms into the block's shared vertex buffer and is
// drawn by the block's own pass. Owned by its block.
class CDungeonModelInstance : public CGrannyModelInstance
{
public:
    CDungeonModelInstance() = default;
    ~CDungeonModelInstance() override;
};
