#pragma once

#include "interface/AbstractSingleton.h"

// The game connection as the characters see it: the few notices they hand to the server. One
// implementation (the game's network stream); main thread only.
class IAbstractNetworkStream : public TAbstractSingleton<IAbstractNetworkStream>
{
public:
    ~IAbstractNetworkStream() override = default;

    // The escorted goblin of the treasure-hunt dungeon reached the end of its walk; the
    // connection limits how often the notice goes out.
    virtual void NotifyTreasureHuntGoblinArrived() = 0;
};
