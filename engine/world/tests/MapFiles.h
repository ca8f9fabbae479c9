#pragma once

// The files of terrain cells and whole outdoor maps as bytes, for the packs tests and fuzz
// harnesses write with our own pack writer: cell files (attributes, water, heights, tiles), the
// map's property, setting, texture set and environment files.

#include "world/MapOutdoor.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace terrainfiles
{
using TBytes = std::vector<uint8_t>;

inline void Put16(TBytes& bytes, uint16_t value)
{
    bytes.push_back(uint8_t(value & 0xFF));
    bytes.push_back(uint8_t(value >> 8));
}

inline void Put32(TBytes& bytes, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(uint8_t(uint32_t(value) >> (8 * i)));
}

// "attr.atr": header then the attribute bytes (fill for every cell unless bytes are given).
inline TBytes AttrFile(uint16_t magic = 2634, uint16_t width = 256, uint16_t height = 256, uint32_t dataSize = 65536,
                       uint8_t fill = 0)
{
    TBytes bytes;
    Put16(bytes, magic);
    Put16(bytes, width);
    Put16(bytes, height);
    bytes.insert(bytes.end(), dataSize, fill);
    return bytes;
}

// "water.wtr": header, the map (every cell `cell`), then the levels as 16- or 32-bit values.
inline TBytes WaterFile(const std::vector<int32_t>& levels, bool shortLevels, uint8_t cell = 255)
{
    TBytes bytes;
    Put16(bytes, 5426);
    Put16(bytes, 128);
    Put16(bytes, 128);
    bytes.push_back(uint8_t(levels.size()));
    bytes.insert(bytes.end(), 128 * 128, cell);
    for (int32_t level : levels)
    {
        if (shortLevels)
            Put16(bytes, uint16_t(level));
        else
            Put32(bytes, level);
    }
    return bytes;
}

// "height.raw": 131 x 131 samples from a function of the vertex (sx, sy), -1..129.
inline TBytes HeightFile(const std::function<uint16_t(int sx, int sy)>& height)
{
    TBytes bytes;
    for (int row = 0; row < 131; ++row)
        for (int column = 0; column < 131; ++column)
            Put16(bytes, height(column - 1, row - 1));
    return bytes;
}

// "tile.raw": 258 x 258 texture indexes from a function of the tile (row, column).
inline TBytes TileFile(const std::function<uint8_t(int row, int column)>& tile)
{
    TBytes bytes;
    for (int row = 0; row < 258; ++row)
        for (int column = 0; column < 258; ++column)
            bytes.push_back(tile(row, column));
    return bytes;
}

inline TBytes Text(const std::string& text)
{
    return TBytes(text.begin(), text.end());
}
} // namespace terrainfiles

namespace mappack
{
using namespace terrainfiles;

// An environment file whose fog starts at the given distance ("reserved" as given).
inline std::string EnvironmentText(float fogNear, int reserved = 0)
{
    return "Group Fog\n{\nEnable 1\nNearDistance " + std::to_string(fogNear) + "\nFarDistance 20000\n}\nReserved " +
           std::to_string(reserved) + "\n";
}

// The files of an outdoor map of countX x countY cells; every cell's raw height is `height`,
// its attributes `attr`. The map's own environment file is "<name>\own.msenv".
inline std::map<std::string, TBytes> MapFiles(const std::string& name, int countX, int countY, uint16_t height = 1000,
                                              uint8_t attr = 0, const std::string& mapType = "Outdoor",
                                              const std::string& settingExtra = "")
{
    std::map<std::string, TBytes> files{
        {name + "\\MapProperty.txt", Text("ScriptType MapProperty\nMapType " + mapType + "\n")},
        {name + "\\Setting.txt",
         Text("ScriptType MapSetting\nCellScale 200\nHeightScale 0.5\nViewRadius 128\nMapSize " +
              std::to_string(countX) + " " + std::to_string(countY) +
              "\nTextureSet textureset\\ts.txt\nEnvironment own.msenv\n" + settingExtra)},
        {name + "\\own.msenv", Text(EnvironmentText(111.0f, 1))},
        {"textureset\\ts.txt",
         Text("TextureSet\nTextureCount 1\nStart Texture001\n \"t\\g.tga\" 4 4 0 0 1 0 0\nEnd Texture001\n")},
    };
    for (int y = 0; y < countY; ++y)
    {
        for (int x = 0; x < countX; ++x)
        {
            const std::string folder = CMapOutdoor::GetCellFolder(name, uint16_t(x), uint16_t(y));
            files[folder + "AreaProperty.txt"] = Text("ScriptType AreaProperty\nAreaName cell\n");
            files[folder + "height.raw"] = HeightFile([=](int, int) { return height; });
            files[folder + "attr.atr"] = AttrFile(2634, 256, 256, 65536, attr);
            files[folder + "water.wtr"] = WaterFile({}, true);
            files[folder + "tile.raw"] = TileFile([](int, int) { return uint8_t(1); });
        }
    }
    return files;
}
} // namespace mappack
