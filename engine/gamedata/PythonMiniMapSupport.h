#pragma once

// Small shared pieces of the minimap and atlas: the map and image lookups, the scales between
// world units, minimap pixels and atlas pixels, and the name colours of the marks.
#include "actor/InstanceBase.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicImageInstance.h"
#include "resource/ResourceManager.h"
#include "world/MapOutdoor.h"
#include "world/PythonBackground.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace minimap
{
// The packs' virtual root of the interface images.
constexpr const char* kUiPrefix = "D:/quor vuva/ui/";
constexpr int32_t kCellSize = 25600;
// At scale 1 one minimap pixel is 200 world units.
constexpr float kWorldUnitsPerPixel = 200.0f;
constexpr float kMiniMapFactor = 0.005f;

// Indexed name colours of the marks.
constexpr uint32_t kMonsterColorIndex = 0;
constexpr uint32_t kNPCColorIndex = 1;
constexpr uint32_t kPartyColorIndex = 24;
constexpr uint32_t kWarpColorIndex = 25;
constexpr uint32_t kWayPointColorIndex = 26;
constexpr uint32_t kGuildAreaColorIndex = 24;

inline std::string UiPath(const char* name)
{
    return std::string(kUiPrefix) + name;
}

// The image of that file into the instance; a missing or non-image file leaves it empty.
inline void LoadImageInto(CGraphicImageInstance& instance, const std::string& fileName)
{
    instance.Destroy();
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(fileName.c_str()) : nullptr;
    if (resource && resource->IsType(CGraphicImage::Type()))
        instance.SetImage(static_cast<CGraphicImage*>(resource));
}

inline CMapManager* MapManager()
{
    return CPythonBackground::InstancePtr();
}

inline bool HasLoadedMap()
{
    const CMapManager* map = MapManager();
    return map && map->HasMap();
}

// The current map when it is an outdoor map, else null.
inline CMapOutdoor* OutdoorMap()
{
    CMapManager* map = MapManager();
    CMapBase* base = map ? map->GetMapOutdoorPtr() : nullptr;
    return base && base->GetType() == CMapBase::MAPTYPE_OUTDOOR ? static_cast<CMapOutdoor*>(base) : nullptr;
}

inline uint32_t ColorChannel(float value)
{
    if (value >= 1.0f)
        return 255;
    if (value <= 0.0f)
        return 0;
    return static_cast<uint32_t>(value * 255.0f + 0.5f);
}

inline uint32_t ColorToARGB(const D3DCOLORVALUE& color)
{
    return ColorChannel(color.a) << 24 | ColorChannel(color.r) << 16 | ColorChannel(color.g) << 8 |
           ColorChannel(color.b);
}

inline uint32_t NameColor(uint32_t index)
{
    return ColorToARGB(CInstanceBase::GetIndexedNameColor(index));
}

// Red, green and blue times the factor (each kept within a byte); alpha unchanged.
inline uint32_t ScaleColor(uint32_t argb, float factor)
{
    const auto scale = [factor](uint32_t channel) { return ColorChannel(float(channel) / 255.0f * factor); };
    return (argb & 0xFF000000u) | scale((argb >> 16) & 0xFF) << 16 | scale((argb >> 8) & 0xFF) << 8 |
           scale(argb & 0xFF);
}

// A world coordinate as the windows show it: floored, then hundreds (truncated toward zero).
// A value outside the 32-bit range (or NaN) shows as 0.
inline long ToMapCoordinate(float value)
{
    const double floored = std::floor(double(value));
    if (!(floored > -2147483648.0 && floored < 2147483647.0))
        return 0;
    return long(int32_t(floored) / 100);
}

// A rotation brought into 0-360 by whole turns.
inline float ReduceDegrees(float degrees)
{
    if (!std::isfinite(degrees))
        return 0.0f;
    degrees = std::fmod(degrees, 360.0f);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

// The party marks' brightness at a time in seconds: between 0.6 and 1.0.
inline float PartyPulse(float seconds)
{
    return (std::sin(6.0f * seconds) + 1.0f) / 5.0f + 0.6f;
}
} // namespace minimap
