#pragma once

// Whole outdoor maps in packs the test writes (with our own pack writer): property file,
// setting file, texture set, the cells with their files and environment files.

#include "TerrainFixture.h"

#include "world/MapOutdoor.h"

#include <string>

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

class CMapPackFixture : public CTerrainFixture
{
protected:
    void AddMap(const std::string& name, int countX, int countY, uint16_t height = 1000, uint8_t attr = 0,
                const std::string& mapType = "Outdoor", const std::string& settingExtra = "")
    {
        auto files = mappack::MapFiles(name, countX, countY, height, attr, mapType, settingExtra);
        files["t\\g.tga"] = Image();
        AddPack(files);
    }
};
