#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace protocolpeer
{
// The cells of a map where nothing may walk, read from the map's own files as the client loads
// them: the setting file ("Setting.txt": "MapSize" in terrain cells and "BasePosition" in global
// units) and each terrain cell's attribute file ("XXXYYY/attr.atr": magic 2634, 256 x 256, one
// flag byte per 100 units, bit 0 blocked). Without a map nothing is blocked; with one, what lies
// off the map is.
class BlockedCells
{
public:
    static constexpr int32_t kTerrainCell = 25600;
    static constexpr int32_t kAttributeCell = 100;
    static constexpr int32_t kAttributesPerCell = kTerrainCell / kAttributeCell;

    // Reads the map in the folder; false, with the reason, for a map that cannot be read whole
    // (the cells stay as they were).
    bool Load(const std::filesystem::path& folder, std::string* error);
    bool Loaded() const { return m_width > 0; }
    // Whether the global position lies in a blocked cell.
    bool Blocked(int32_t x, int32_t y) const;
    // The farthest point on the straight way from (x, y) towards (toX, toY) that is reached
    // without entering a blocked cell (looked at every half cell): (x, y) itself when the first
    // step is blocked.
    void Clear(int32_t x, int32_t y, int32_t& toX, int32_t& toY) const;

private:
    int32_t m_baseX = 0, m_baseY = 0;
    int32_t m_width = 0, m_height = 0; // in attribute cells
    std::vector<uint8_t> m_blocked;    // one a cell, row by row from the north-west corner
};
} // namespace protocolpeer
