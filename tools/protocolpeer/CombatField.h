#pragma once

#include "BlockedCells.h"
#include "InventoryView.h"
#include "Purse.h"
#include "ServerRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace protocolpeer
{
// The fight around the player's character: three monsters 500 units south of it (or the
// distance set), 300 units apart (or the spacing set) (VIDs 2001-2003; two of race 101 that drop
// a wolf fang, one of race 102 that drops a plain sword), the character's own points (level,
// experience, HP) and the items the monsters drop. Everything follows the clock the session is
// given (Tick), so a test that holds the clock sees the same fight every time.
//
// The character's attacks (record 2), skills (52) and arrows (51 names the target, 54 shoots)
// hit a living monster: the damage number (135), the target board's HP (63) when the monster is
// the selected target (61), and the monster starts to chase. A chasing monster walks up to the
// character and strikes once a second (a move with the attack function, the damage number and
// the HP change, 17); one at its HP's end dies (14) and gives its experience (17; a level up
// brings the level change and the whole points record, 16) and drops an item (26, owned by the
// character, 31) that a pick-up (15) puts into the inventory (27, 21). A dead monster leaves
// after 3 seconds (2) and comes back at its place after 10 (1). Monsters walk (111 after each
// add). Monsters not chasing wander around their place, one step every 4 seconds, each step a
// move (3) and, at its end, a wait there; monsters kept still stand at their places until they
// are hit. No step, wandering or chasing, enters a blocked cell of the map the field is given: it
// ends before the first one on its way. A character at its HP's end dies (14); while dead nothing
// attacks it, and "/restart_here" or "/restart_town" bring it back with full HP.
class CombatField
{
public:
    using Record = std::vector<uint8_t>;

    static constexpr uint32_t kFirstMonsterVid = 2001;
    static constexpr int kMonsterCount = 3;
    static constexpr uint32_t kFirstDropVid = 5001;
    static constexpr int64_t kAttackDamage = 25;
    static constexpr int64_t kSkillDamage = 45;
    static constexpr int64_t kArrowDamage = 20;
    static constexpr uint32_t kStrikeIntervalMs = 1000;
    static constexpr uint32_t kWanderIntervalMs = 4000;
    static constexpr uint32_t kCorpseMs = 3000;
    static constexpr uint32_t kRespawnMs = 10000;

    struct Monster
    {
        uint32_t vid = 0;
        uint32_t race = 0;
        int32_t homeX = 0, homeY = 0;
        int32_t x = 0, y = 0;
        int64_t hp = 0;
        bool alive = true;
        bool present = true; // still on the field (a dead one leaves after a while)
        bool chasing = false;
        uint32_t nextActionAt = 0;
        uint32_t diedAt = 0;
        int wanderStep = 0;
        bool stepping = false;   // a step was sent whose end has not come yet
        uint32_t stepEndsAt = 0; // and when it ends
        uint8_t rotation = 0;    // of the last step
    };

    // purse: the character's money, which its points record shows.
    CombatField(InventoryView inventory, uint32_t heroVid, const Purse& purse);

    // The field anew around (x, y): every monster alive at its place, nothing on the ground, the
    // character there with the level given and full HP.
    void Reset(int32_t x, int32_t y, uint32_t level, const std::string& heroName);
    // How far south of the character the monsters stand from the next Reset on (500 at first).
    void SetFieldDistance(int32_t distance) { m_fieldDistance = distance; }
    // Whether the monsters stay at their places instead of wandering, so that a client finds each
    // where it was added (they wander at first).
    void SetStillMonsters(bool still) { m_stillMonsters = still; }
    // How far apart the monsters stand from the next Reset on (300 at first), the middle one 100
    // units west of the character.
    void SetFieldSpacing(int32_t spacing) { m_fieldSpacing = spacing; }
    // The map's cells the monsters keep out of (none at first).
    void SetBlockedCells(BlockedCells cells) { m_blocked = std::move(cells); }
    // The add records of the monsters on the field (the client names them after their race).
    std::vector<Record> MonsterAdds() const;
    // The values of the points record for the character: level, experience, HP, SP and money.
    std::vector<int64_t> HeroPoints() const;
    bool HeroDead() const { return m_dead; }
    int32_t HeroX() const { return m_x; }
    int32_t HeroY() const { return m_y; }
    const std::vector<Monster>& Monsters() const { return m_monsters; }

    // The answer to a fight request (2, 7, 8, 15, 51, 52, 54, 61); now: the session's clock.
    std::vector<Record> Answer(const Record& request, uint32_t now);
    // What the monsters do up to now.
    std::vector<Record> Tick(uint32_t now);
    // Back to life after death, with full HP; false (and nothing) while alive.
    bool Revive(int32_t x, int32_t y, std::vector<Record>* out);
    // A potion's HP: the change record, or nothing when the HP is full or the character dead.
    std::vector<Record> Heal(int64_t amount);

private:
    struct Drop
    {
        uint32_t vnum = 0;
        uint32_t count = 0;
    };

    Monster* Find(uint32_t vid);
    std::vector<Record> Hit(uint32_t victim, int64_t damage, uint32_t now);
    std::vector<Record> Die(Monster& monster, uint32_t now);
    std::vector<Record> GainExperience(int64_t amount);
    std::vector<Record> PickUp(uint32_t vid);
    std::vector<Record> Sync(const Record& request);
    std::vector<Record> TargetBoard(uint32_t vid) const;
    std::vector<Record> Act(Monster& monster, uint32_t now);
    std::vector<Record> Strike(Monster& monster);
    std::vector<Record> Walk(Monster& monster, int32_t x, int32_t y, uint32_t now);
    std::vector<Record> EndStep(Monster& monster, uint32_t now);
    int64_t MaxHp() const;
    int64_t NextExperience() const;

    InventoryView m_inventory;
    const Purse& m_purse;
    uint32_t m_heroVid;
    std::string m_heroName;
    int32_t m_x = 0, m_y = 0;
    int32_t m_fieldDistance = 500;
    int32_t m_fieldSpacing = 300;
    uint32_t m_level = 1;
    int64_t m_experience = 0;
    int64_t m_hp = 0;
    bool m_dead = false;
    uint32_t m_target = 0;    // the selected target
    uint32_t m_flyTarget = 0; // the target of the next arrow
    bool m_stillMonsters = false;
    std::vector<Monster> m_monsters;
    std::map<uint32_t, Drop> m_drops; // on the ground, by VID
    uint32_t m_nextDropVid = kFirstDropVid;
    BlockedCells m_blocked;
};
} // namespace protocolpeer
