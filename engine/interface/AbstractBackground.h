#pragma once

#include "interface/AbstractSingleton.h"

// The map's blocking query as the characters see it. One implementation (the character
// instance's background adapter over the map manager); main thread only.
class IAbstractBackground : public TAbstractSingleton<IAbstractBackground>
{
public:
    ~IAbstractBackground() override = default;

    // True when the map attribute at the integer map position (y in map convention) is blocked;
    // false with no map loaded.
    virtual bool IsBlock(int x, int y) = 0;
};
