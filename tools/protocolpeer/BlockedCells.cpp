/*
 * Loads a map's blocked cells into one flat array and answers walking questions from it. Load
 * reads the setting file for the map's size and origin, then copies each terrain cell's attribute
 * file into its place in the array. Blocked turns a global position into a column and row of that
 * array, and Clear samples a straight way with Blocked. Until a Load succeeds, Blocked says no and
 * Clear leaves the goal as given.
 */
#include "BlockedCells.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace protocolpeer
{
namespace
{
constexpr uint16_t kAttributeMagic = 2634;
// Three 16-bit values: the magic, then the two side lengths.
constexpr std::size_t kAttributeHead = 6;
constexpr uint8_t kAttributeBlock = 0x01;
// A map larger than this many terrain cells a side is no map of ours.
constexpr int32_t kMostCells = 64;

bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& data)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        return false;
    data.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return !stream.bad();
}

// Little-endian: the magic 2634 is stored as the bytes 74, 10 (74 + 10 * 256). The caller makes
// sure that at + 1 lies inside data.
uint16_t U16At(const std::vector<uint8_t>& data, std::size_t at)
{
    return uint16_t(data[at] | data[at + 1] << 8);
}

// "MapSize" and "BasePosition" of the setting file; false when either is missing or out of range.
bool ReadSetting(const std::filesystem::path& path, int32_t& cellsX, int32_t& cellsY, int32_t& baseX, int32_t& baseY,
                 std::string* error)
{
    std::ifstream stream(path);
    if (!stream)
    {
        *error = path.string() + " cannot be read";
        return false;
    }
    // Each flag tells whether the last line with that key gave both its numbers; lines with other
    // keys are passed over.
    bool size = false, base = false;
    for (std::string line; std::getline(stream, line);)
    {
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "MapSize")
            size = static_cast<bool>(words >> cellsX >> cellsY);
        else if (key == "BasePosition")
            base = static_cast<bool>(words >> baseX >> baseY);
    }
    if (!size || !base || cellsX < 1 || cellsY < 1 || cellsX > kMostCells || cellsY > kMostCells || baseX < 0 ||
        baseY < 0)
    {
        *error = path.string() + " names no MapSize of 1 to 64 cells and no BasePosition";
        return false;
    }
    return true;
}
} // namespace

bool BlockedCells::Load(const std::filesystem::path& folder, std::string* error)
{
    int32_t cellsX = 0, cellsY = 0, baseX = 0, baseY = 0;
    if (!ReadSetting(folder / "Setting.txt", cellsX, cellsY, baseX, baseY, error))
        return false;
    const int32_t width = cellsX * kAttributesPerCell;
    const int32_t height = cellsY * kAttributesPerCell;
    std::vector<uint8_t> blocked(std::size_t(width) * std::size_t(height));
    const std::size_t cellBytes = std::size_t(kAttributesPerCell) * kAttributesPerCell;
    for (int32_t cellY = 0; cellY < cellsY; ++cellY)
        for (int32_t cellX = 0; cellX < cellsX; ++cellX)
        {
            char name[16];
            // The folder name joins both indices: cell (3, 12) gives 3 * 1000 + 12, so "003012".
            std::snprintf(name, sizeof(name), "%06d", cellX * 1000 + cellY);
            const std::filesystem::path path = folder / name / "attr.atr";
            std::vector<uint8_t> data;
            // The size test must come before the U16At calls, which read without a bounds check.
            if (!ReadFile(path, data) || data.size() != kAttributeHead + cellBytes ||
                U16At(data, 0) != kAttributeMagic || U16At(data, 2) != kAttributesPerCell ||
                U16At(data, 4) != kAttributesPerCell)
            {
                *error = path.string() + " is no attribute file of 256 x 256 cells";
                return false;
            }
            for (int32_t row = 0; row < kAttributesPerCell; ++row)
                for (int32_t column = 0; column < kAttributesPerCell; ++column)
                {
                    const uint8_t flags = data[kAttributeHead + std::size_t(row) * kAttributesPerCell + column];
                    // From the file's own row and column to those of the whole map. On a map two
                    // cells wide (width 512), row 2, column 5 of cell (1, 0) goes to 2 * 512 + 256
                    // + 5 = 1285.
                    const std::size_t at = std::size_t(cellY * kAttributesPerCell + row) * std::size_t(width) +
                                           std::size_t(cellX * kAttributesPerCell + column);
                    blocked[at] = flags & kAttributeBlock;
                }
        }
    // The members change only once the last file has been read, so a failure halfway leaves no mix
    // of two maps.
    m_baseX = baseX;
    m_baseY = baseY;
    m_width = width;
    m_height = height;
    m_blocked = std::move(blocked);
    return true;
}

bool BlockedCells::Blocked(int32_t x, int32_t y) const
{
    if (!Loaded())
        return false;
    // In 64 bits, so that the difference of two far-apart coordinates cannot overflow.
    const int64_t localX = int64_t(x) - m_baseX;
    const int64_t localY = int64_t(y) - m_baseY;
    // Tested before the division, which rounds towards zero: -50 / 100 is 0 and would pass for the
    // first column.
    if (localX < 0 || localY < 0)
        return true;
    const int64_t column = localX / kAttributeCell;
    const int64_t row = localY / kAttributeCell;
    if (column >= m_width || row >= m_height)
        return true;
    return m_blocked[std::size_t(row) * std::size_t(m_width) + std::size_t(column)] != 0;
}

void BlockedCells::Clear(int32_t x, int32_t y, int32_t& toX, int32_t& toY) const
{
    if (!Loaded())
        return;
    const double dx = double(toX) - x;
    const double dy = double(toY) - y;
    const double length = std::hypot(dx, dy);
    // Steps of at most 50 units: a way of 120 gives ceil(2.4) = 3 steps of 40. A way of length 0
    // gives no step, so the division by steps below is never by zero.
    const int steps = int(std::ceil(length / (kAttributeCell / 2.0)));
    int32_t lastX = x, lastY = y;
    for (int step = 1; step <= steps; ++step)
    {
        // Each point is reckoned from the start, not from the point before, so rounding does not
        // add up and the last step lands exactly on the goal.
        const double part = double(step) / double(steps);
        const int32_t atX = x + int32_t(std::lround(dx * part));
        const int32_t atY = y + int32_t(std::lround(dy * part));
        if (Blocked(atX, atY))
            break;
        lastX = atX;
        lastY = atY;
    }
    toX = lastX;
    toY = lastY;
}
} // namespace protocolpeer
