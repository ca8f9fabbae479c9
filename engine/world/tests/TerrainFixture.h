#pragma once

// A device, the resource manager and packs the test writes (with our own pack writer) holding
// terrain cell files and tiny texture images; the terrain pool and the current texture set are
// reset after every test.

#include "graphics/tests/ImageFixtures.h"
#include "graphics/tests/ResourceFixture.h"

#include "pack/LumoPack.h"
#include "pack/PackBuildLog.h"
#include "pack/PackSecrets.h"
#include "world/MapManager.h"
#include "world/MapOutdoor.h"
#include "world/Terrain.h"
#include "world/TextureSet.h"

#include <cstring>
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

// Software tiling is latched when a map manager makes its map object; tests choose it the same way.
class CTilingSwitch final : public CMapManager
{
public:
    static void Use(bool softwareTiling)
    {
        CTilingSwitch manager;
        manager.EnableSoftwareTiling(softwareTiling);
        manager.Initialize();
        manager.Destroy();
    }

protected:
    std::unique_ptr<CMapBase> AllocMap() override { return std::make_unique<CMapOutdoor>(); }
};

class CTerrainFixture : public CResourceFixture
{
protected:
    using TFiles = std::map<std::string, terrainfiles::TBytes>;

    void SetUp() override
    {
        CResourceFixture::SetUp();
        CPackSecrets::ResetToDefaults();
        CPackBuildLog::Instance().SetConsoleEcho(false);
    }

    void TearDown() override
    {
        CTerrain::DestroySystem();
        CTerrainImpl::SetTextureSet(nullptr);
        CResourceFixture::TearDown();
    }

    void AddPack(const TFiles& files)
    {
        const std::string name = "terrainpack" + std::to_string(m_packCount++);
        {
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, name.c_str(), "", false));
            for (const auto& [entry, bytes] : files)
                ASSERT_TRUE(writer.Put(entry.c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()), 0)) << entry;
        }
        ASSERT_TRUE(m_packs->RegisterPack(name.c_str(), ""));
    }

    static terrainfiles::TBytes Image(uint32_t argb = 0xFFFFFFFFu)
    {
        return fixtures::MakeTGA(2, 2, fixtures::Solid(4, argb), true);
    }

    int m_packCount = 0;
};
