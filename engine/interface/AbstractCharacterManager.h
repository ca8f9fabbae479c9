#pragma once

#include "interface/AbstractSingleton.h"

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
    // The mob or NPC number of a VID's character; false (vnum untouched) without one, and from
    // registries that know no numbers.
    virtual bool GetVirtualNumber(uint32_t /*vid*/, uint32_t* /*vnum*/) { return false; }

    // The map's requests. The character manager answers them; the defaults leave the
    // characters as they are, for callers that have no character manager.
    // Every live instance recomputes its height from the map (objects appeared or went).
    virtual void UpdateAllInstanceHeights() {}
    // Draw the main character's or every character's shadow into the current shadow target.
    virtual void RenderShadowMainInstance() {}
    virtual void RenderShadowAllInstances() {}
};
