/*
 * Keeps the derived values of a spawn area in step with what is set: edges follow origin and size,
 * positions follow edges and count, and the facing vector follows the direction number. Origin and
 * size must be set before the count, because SetMonsterCount draws from the edges as they stand
 * and a later change of the rectangle does not redraw the positions.
 */
#include "world/MonsterAreaInfo.h"

#include "base/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float kDegreesPerDirection = 45.0f;

// A whole number from a to b inclusive, in either order; the 32-bit generator's arithmetic wraps
// the same way for negative edges.
int32_t RandomBetween(int32_t a, int32_t b)
{
    // A negative size swaps the edges: origin 10 with size -5 gives left 15 and right 5, sorted
    // here to 5 and 15.
    const int32_t low = std::min(a, b);
    const int32_t high = std::max(a, b);
    return static_cast<int32_t>(RandomInt(static_cast<uint32_t>(low), static_cast<uint32_t>(high)));
}

float DirectionDegrees(int32_t direction)
{
    if (direction == CMonsterAreaInfo::DIR_RANDOM)
        return static_cast<float>(RandomInt(0, 7)) * kDegreesPerDirection;
    // DIR_EAST is 3, so (3 - 1) * 45 = 90 degrees. North and numbers outside the enum fall through
    // to 0.
    if (direction >= CMonsterAreaInfo::DIR_NORTHEAST && direction <= CMonsterAreaInfo::DIR_NORTHWEST)
        return static_cast<float>(direction - CMonsterAreaInfo::DIR_NORTH) * kDegreesPerDirection;
    return 0.0f;
}
} // namespace

void CMonsterAreaInfo::Clear()
{
    m_kind = MONSTERAREAINFOTYPE_INVALID;
    m_groupID = 0;
    m_groupName = "Noname";
    m_groupLeaderName = "Noname";
    m_groupFollowerCount = 0;
    m_monsterID = 0;
    m_monsterName = "Noname";
    m_monsterCount = 0;
    m_monsterDirection = DIR_NORTH;
    m_directionX = 0.0f;
    m_directionY = 1.0f;
    m_originX = -1;
    m_originY = -1;
    m_sizeX = -1;
    m_sizeY = -1;
    UpdateEdges();
    // Needed for reuse: SetMonsterCount keeps a list that already has the wanted length, so
    // leftover positions would pass for new ones.
    m_positions.clear();
}

void CMonsterAreaInfo::UpdateEdges()
{
    // In 64 bits: file values near the 32-bit limits must not overflow; the edges saturate.
    const auto edge = [](int64_t value) {
        return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    };
    // Sizes are half extents: origin 100 and size 20 give the edges 80 and 120.
    m_left = edge(int64_t(m_originX) - m_sizeX);
    m_right = edge(int64_t(m_originX) + m_sizeX);
    m_top = edge(int64_t(m_originY) - m_sizeY);
    m_bottom = edge(int64_t(m_originY) + m_sizeY);
}

void CMonsterAreaInfo::SetOrigin(int32_t x, int32_t y)
{
    m_originX = x;
    m_originY = y;
    UpdateEdges();
}

void CMonsterAreaInfo::SetSize(int32_t x, int32_t y)
{
    m_sizeX = x;
    m_sizeY = y;
    UpdateEdges();
}

void CMonsterAreaInfo::SetMonsterCount(int32_t count)
{
    m_monsterCount = count;
    const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (m_positions.size() == wanted)
        return;
    m_positions.clear();
    m_positions.reserve(wanted);
    for (std::size_t i = 0; i < wanted; ++i)
    {
        SPosition position;
        position.x = static_cast<float>(RandomBetween(m_left, m_right));
        position.y = static_cast<float>(RandomBetween(m_top, m_bottom));
        m_positions.push_back(position);
    }
}

void CMonsterAreaInfo::SetMonsterDirection(int32_t direction)
{
    m_monsterDirection = direction;
    const float radians = DirectionDegrees(direction) * std::numbers::pi_v<float> / 180.0f;
    // Sine goes to x and cosine to y, so 0 degrees is (0, 1), as Clear sets it, and 90 degrees is
    // (1, 0). For DIR_RANDOM only this vector holds the drawn direction; m_monsterDirection stays
    // 0.
    const float x = std::sin(radians);
    const float y = std::cos(radians);
    const float length = std::sqrt(x * x + y * y);
    m_directionX = x / length;
    m_directionY = y / length;
}
