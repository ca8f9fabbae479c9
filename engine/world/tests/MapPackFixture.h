#pragma once

// Whole outdoor maps in packs the test writes (with our own pack writer): property file,
// setting file, texture set, the cells with their files and environment files.

#include "TerrainFixture.h"

#include <string>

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
