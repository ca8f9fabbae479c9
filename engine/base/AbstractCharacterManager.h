#pragma once

#include "base/AbstractSingleton.h"

#include <cstdint>

class CInstanceBase;

// The character registry as the lower engine layers see it. One implementation (the character
// manager); main thread only.
class IAbstractCharacterManager : public TAbstractSingleton<IAbstractCharacterManager>
{
public:
    ~IAbstractCharacterManager() override = default;

    // Releases every character instance (used when the game phase ends).
    virtual void Destroy() = 0;
    // The registered instance of a VID, or null; no side effect.
    virtual CInstanceBase* GetInstancePtr(uint32_t vid) = 0;
};
