#pragma once

#include "interface/AbstractBackground.h"

// The blocking query the actors use, answered from the current map's attributes. One object of
// this class is the IAbstractBackground singleton; with no map loaded nothing is blocked.
class CActorInstanceBackground : public IAbstractBackground
{
public:
    bool IsBlock(int x, int y) override;
};
