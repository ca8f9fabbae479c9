#pragma once

#include "base/AbstractSingleton.h"

// The game connection as the character layer sees it. One implementation (the game
// connection); main thread only.
class IAbstractNetworkStream : public TAbstractSingleton<IAbstractNetworkStream>
{
public:
    ~IAbstractNetworkStream() override = default;

    // The treasure-hunt goblin has reached its destination on the hunt map; the server is told.
    virtual void NotifyTreasureHuntGoblinArrived() = 0;
};
