#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One area of a map's regeneration list: a rectangle of the map, what spawns there (a monster
// or a monster group), how many, facing which way, and a random position for each monster inside
// the rectangle. The outdoor map keeps these in a list and takes them from a pool; a record from
// the pool is cleared before use. Main thread only (positions come from the engine's random
// generator).
class CMonsterAreaInfo
{
public:
    enum EKind
    {
        MONSTERAREAINFOTYPE_INVALID = 0,
        MONSTERAREAINFOTYPE_MONSTER = 1,
        MONSTERAREAINFOTYPE_GROUP = 2,
    };

    // 0 picks one of the eight directions at random; 1 to 8 are 0, 45, ..., 315 degrees.
    enum EDirection
    {
        DIR_RANDOM = 0,
        DIR_NORTH = 1,
        DIR_NORTHEAST,
        DIR_EAST,
        DIR_SOUTHEAST,
        DIR_SOUTH,
        DIR_SOUTHWEST,
        DIR_WEST,
        DIR_NORTHWEST,
    };

    struct SPosition
    {
        float x = 0.0f;
        float y = 0.0f;
    };

    CMonsterAreaInfo() { Clear(); }
    virtual ~CMonsterAreaInfo() = default;

    void Clear();

    void SetOrigin(int32_t x, int32_t y);
    void SetSize(int32_t x, int32_t y);
    void SetKind(int32_t kind) { m_kind = kind; }
    void SetGroupID(uint32_t id) { m_groupID = id; }
    void SetMonsterID(uint32_t id) { m_monsterID = id; }
    // Draws a new position for each monster inside the rectangle, unless the list already has
    // that many. A negative count keeps no positions.
    void SetMonsterCount(int32_t count);
    void SetMonsterDirection(int32_t direction);

    int32_t GetKind() const { return m_kind; }
    uint32_t GetGroupID() const { return m_groupID; }
    const std::string& GetGroupName() const { return m_groupName; }
    const std::string& GetGroupLeaderName() const { return m_groupLeaderName; }
    int32_t GetGroupFollowerCount() const { return m_groupFollowerCount; }
    uint32_t GetMonsterID() const { return m_monsterID; }
    const std::string& GetMonsterName() const { return m_monsterName; }
    int32_t GetMonsterCount() const { return m_monsterCount; }
    int32_t GetMonsterDirection() const { return m_monsterDirection; }
    // The facing on the ground plane, normalised.
    float GetDirectionX() const { return m_directionX; }
    float GetDirectionY() const { return m_directionY; }
    int32_t GetOriginX() const { return m_originX; }
    int32_t GetOriginY() const { return m_originY; }
    int32_t GetSizeX() const { return m_sizeX; }
    int32_t GetSizeY() const { return m_sizeY; }
    int32_t GetLeft() const { return m_left; }
    int32_t GetRight() const { return m_right; }
    int32_t GetTop() const { return m_top; }
    int32_t GetBottom() const { return m_bottom; }
    const std::vector<SPosition>& GetMonsterPositions() const { return m_positions; }

private:
    void UpdateEdges();

    int32_t m_kind = MONSTERAREAINFOTYPE_INVALID;
    uint32_t m_groupID = 0;
    std::string m_groupName;
    std::string m_groupLeaderName;
    int32_t m_groupFollowerCount = 0;
    uint32_t m_monsterID = 0;
    std::string m_monsterName;
    int32_t m_monsterCount = 0;
    int32_t m_monsterDirection = DIR_NORTH;
    float m_directionX = 0.0f;
    float m_directionY = 1.0f;
    int32_t m_originX = -1;
    int32_t m_originY = -1;
    int32_t m_sizeX = -1;
    int32_t m_sizeY = -1;
    int32_t m_left = 0;
    int32_t m_right = -2;
    int32_t m_top = 0;
    int32_t m_bottom = -2;
    std::vector<SPosition> m_positions;
};
