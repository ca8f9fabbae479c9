#pragma once

#include "interface/AbstractSingleton.h"

#include <cstdint>

// The map queries the character instances make: heights, attributes, shadow colour, water and
// the current map's name. One implementation (the background facade over the map manager);
// every query gives a neutral value while no map is loaded. Main thread only. Map positions use
// the map convention (y is the negated world y).
class IAbstractGameMap : public TAbstractSingleton<IAbstractGameMap>
{
public:
    ~IAbstractGameMap() override = default;

    // The height for a character standing at (x, y); keeps z when the character stands on an
    // object floor more than 50 above the height found.
    virtual float GetCharacterHeight(float x, float y, float z) = 0;
    // The map height (terrain and objects) at a point.
    virtual float GetHeight(float x, float y) = 0;
    // Whether the map attribute at a point has the flag (1 blocked, 2 water, 4 safe zone).
    virtual bool isAttrOn(float x, float y, uint8_t flag) = 0;
    // The shadow-map colour at a point as 0xAARRGGBB.
    virtual uint32_t GetShadowMapColor(float x, float y) = 0;
    // True and the water surface height when the point is water.
    virtual bool GetWaterHeight(int32_t x, int32_t y, int32_t* height) = 0;
    // The current map's name, empty without a map.
    virtual const char* GetCurrentMapName() = 0;
};
