/*
 * Plays a small fight between one hero and three monsters, giving back the records to send to the
 * client. Reset comes first and places the monsters; from then on Answer handles the client's
 * requests and Tick lets each monster act as its time comes. The two sides meet in the shared
 * state: a hit from Answer sets a monster chasing, and Tick measures that chase against the
 * position the hero's moves last reported. Times are 32-bit milliseconds that may wrap round, so
 * they are compared through Reached.
 */
#include "CombatField.h"

#include "GameRecordsCombat.h"
#include "GameRecordsItem.h"
#include "GameRecordsPoints.h"
#include "RecordReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace protocolpeer
{
namespace
{
using wire::ReadI32;
using wire::ReadU32;

constexpr uint8_t kTypeEnemy = 0;
constexpr uint8_t kFuncWait = 0;
constexpr uint8_t kFuncMove = 1;
constexpr uint8_t kFuncAttack = 2;
constexpr uint8_t kDamageNormal = 1;
constexpr uint8_t kPointLevel = 1, kPointExperience = 3, kPointNextExperience = 4, kPointHp = 5, kPointMaxHp = 6,
                  kPointSp = 7, kPointMaxSp = 8;
constexpr int64_t kSp = 100;
// Larger than the stand-off, so a chase that walks its full way ends within reach, with some 50
// units left before the hero is out of it again.
constexpr int32_t kStrikeReach = 150; // a monster this near strikes
constexpr int32_t kStandOff = 100;    // where a chasing monster stops
// The sample beasts' walking pace: the client walks a monster at its walk motion's speed, so a
// step lasts as long as the client takes to walk it.
constexpr int32_t kUnitsPerSecond = 120;
constexpr uint8_t kWalkModeWalk = 0;
constexpr int32_t kWanderStep = 100;
// Offsets from the monster's home, not from where it stands, so it circles its home and does not
// drift away.
constexpr int32_t kWander[4][2] = {{kWanderStep, 0}, {0, kWanderStep}, {-kWanderStep, 0}, {0, -kWanderStep}};

struct Race
{
    uint32_t race;
    int64_t maxHp;
    int64_t strike;
    int64_t experience;
    uint32_t dropVnum;
};
// The monsters' races: the wild dog (101) drops its fang, the bear (102) a plain sword (which the
// fang refines).
constexpr Race kRaces[] = {{101, 100, 8, 40, 30010}, {102, 180, 12, 90, 10}};
constexpr uint32_t kFieldRaces[CombatField::kMonsterCount] = {101, 101, 102};

// A race other than the second entry's gets the first entry, so there is always a result.
const Race& RaceOf(uint32_t race)
{
    return race == kRaces[1].race ? kRaces[1] : kRaces[0];
}

int32_t Distance(int32_t ax, int32_t ay, int32_t bx, int32_t by)
{
    return static_cast<int32_t>(std::hypot(double(bx - ax), double(by - ay)));
}

// The rotation byte of a move from (ax, ay) towards (bx, by): degrees / 5.
uint8_t Rotation(int32_t ax, int32_t ay, int32_t bx, int32_t by)
{
    // With x as the first argument the angle counts from the +y axis: a move along +y gives 0,
    // along +x 90 degrees and so 18, along -x 270 degrees and so 54.
    double degrees = std::atan2(double(bx - ax), double(by - ay)) * 180.0 / 3.14159265358979323846;
    if (degrees < 0)
        degrees += 360.0;
    return static_cast<uint8_t>(static_cast<int>(degrees) / 5 % 72);
}

// A monster's add record (the client names it after its race), then its walk mode: monsters
// walk, as their steps' durations reckon, where a character added without one would run.
std::vector<std::vector<uint8_t>> MonsterAdd(const CombatField::Monster& monster)
{
    records::Actor actor;
    actor.vid = monster.vid;
    actor.type = kTypeEnemy;
    actor.race = monster.race;
    actor.x = monster.x;
    actor.y = monster.y;
    return {records::CharacterAdd(actor), records::WalkMode(monster.vid, kWalkModeWalk)};
}

// Whether the time has come, also across the wrap of the 32-bit clock: the difference is read as
// signed, so with at = 10 a now of 0xFFFFFFF0 is still before it and a now of 12 is past it. This
// holds while the two lie less than 2^31 ms (about 24 days) apart.
bool Reached(uint32_t now, uint32_t at)
{
    return static_cast<int32_t>(now - at) >= 0;
}
} // namespace

CombatField::CombatField(InventoryView inventory, uint32_t heroVid, const Purse& purse)
    : m_inventory(std::move(inventory)), m_purse(purse), m_heroVid(heroVid)
{
}

void CombatField::Reset(int32_t x, int32_t y, uint32_t level, const std::string& heroName)
{
    m_x = x;
    m_y = y;
    // Level 0 would need 0 experience for the next level, so the lowest level is 1.
    m_level = level == 0 ? 1 : level;
    m_heroName = heroName;
    m_experience = 0;
    // After m_level, which MaxHp reads.
    m_hp = MaxHp();
    m_dead = false;
    m_target = m_flyTarget = 0;
    // m_nextDropVid is not set back, so drops after a reset do not take up the VIDs of earlier
    // ones.
    m_drops.clear();
    m_monsters.clear();
    for (int i = 0; i < kMonsterCount; ++i)
    {
        Monster monster;
        monster.vid = kFirstMonsterVid + uint32_t(i);
        monster.race = kFieldRaces[i];
        // The three homes lie in a row m_fieldSpacing apart, the middle one at x - 100.
        monster.homeX = monster.x = x - 100 + m_fieldSpacing * (i - 1);
        monster.homeY = monster.y = y + m_fieldDistance;
        monster.hp = RaceOf(monster.race).maxHp;
        m_monsters.push_back(monster);
    }
}

std::vector<CombatField::Record> CombatField::MonsterAdds() const
{
    std::vector<Record> out;
    for (const Monster& monster : m_monsters)
    {
        if (monster.present)
        {
            const std::vector<Record> add = MonsterAdd(monster);
            out.insert(out.end(), add.begin(), add.end());
        }
    }
    return out;
}

int64_t CombatField::MaxHp() const
{
    // Level 1 has 200, level 3 has 200 + 20 * 2 = 240.
    return 200 + 20 * int64_t(m_level - 1);
}

int64_t CombatField::NextExperience() const
{
    return 100 * int64_t(m_level);
}

std::vector<int64_t> CombatField::HeroPoints() const
{
    // Indexed by point type and just long enough to hold the money point; the types not set below
    // stay 0.
    std::vector<int64_t> points(Purse::kMoneyPoint + 1, 0);
    points[kPointLevel] = m_level;
    points[kPointExperience] = m_experience;
    points[kPointNextExperience] = NextExperience();
    points[kPointHp] = m_hp;
    points[kPointMaxHp] = MaxHp();
    points[kPointSp] = kSp;
    points[kPointMaxSp] = kSp;
    points[Purse::kMoneyPoint] = m_purse.Money();
    return points;
}

CombatField::Monster* CombatField::Find(uint32_t vid)
{
    for (Monster& monster : m_monsters)
        if (monster.vid == vid)
            return &monster;
    return nullptr;
}

// Dispatches on the header byte, so the request must not be empty. A known request too short for
// its fields breaks out of the switch to the refusal at the end; an unknown header is passed over
// silently.
std::vector<CombatField::Record> CombatField::Answer(const Record& request, uint32_t now)
{
    switch (request[0])
    {
    case 2: // attack: type, victim, a 16-bit value
        if (request.size() >= 6)
            return Hit(ReadU32(request, 2), kAttackDamage, now);
        break;
    case 52: // skill: index, target
        if (request.size() >= 9)
            return Hit(ReadU32(request, 5), kSkillDamage, now);
        break;
    case 51: // an arrow's target: VID, x, y
        if (request.size() >= 5)
        {
            m_flyTarget = ReadU32(request, 1);
            return {};
        }
        break;
    case 54: // the shot
        if (request.size() >= 2)
        {
            // The shot itself names no target, so it uses the one of the last record 51 and clears
            // it; the next shot needs a new one.
            const uint32_t target = m_flyTarget;
            m_flyTarget = 0;
            return Hit(target, kArrowDamage, now);
        }
        break;
    case 61: // the selected target
        if (request.size() >= 5)
        {
            m_target = ReadU32(request, 1);
            return TargetBoard(m_target);
        }
        break;
    case 7: // the character's own move: function, argument, rotation, x, y, time
        if (request.size() >= 12)
        {
            // No answer is due, but Act measures the monsters' distance from this position.
            m_x = ReadI32(request, 4);
            m_y = ReadI32(request, 8);
            return {};
        }
        break;
    case 8: return Sync(request);
    case 15: // pick-up: VID
        if (request.size() >= 5)
            return PickUp(ReadU32(request, 1));
        break;
    default: return {};
    }
    std::fprintf(stderr, "protocolpeer: a fight request %u of %zu bytes is refused\n", request[0], request.size());
    return {};
}

std::vector<CombatField::Record> CombatField::TargetBoard(uint32_t vid) const
{
    for (const Monster& monster : m_monsters)
        if (monster.vid == vid && monster.alive)
        {
            const int64_t maxHp = RaceOf(monster.race).maxHp;
            // The percentage rounds down: a bear with 100 of its 180 points shows 55.
            return {records::Target(vid, uint8_t(monster.hp * 100 / maxHp), monster.hp, maxHp, "")};
        }
    // A dead monster or a VID that is no monster gets a board of zeros.
    return {records::Target(vid, 0, 0, 0, "")};
}

std::vector<CombatField::Record> CombatField::Hit(uint32_t victim, int64_t damage, uint32_t now)
{
    Monster* monster = Find(victim);
    if (!monster || !monster->alive || m_dead)
        return {};
    // Held at 0, which is the test for death below; the damage record still states the full
    // damage.
    monster->hp = std::max<int64_t>(0, monster->hp - damage);
    std::vector<Record> out{records::DamageInfo(victim, kDamageNormal, damage)};
    if (victim == m_target)
    {
        // Taken before Die clears alive, so a killing blow still shows 0 of the real maximum.
        const std::vector<Record> board = TargetBoard(victim);
        out.insert(out.end(), board.begin(), board.end());
    }
    if (monster->hp == 0)
    {
        const std::vector<Record> death = Die(*monster, now);
        out.insert(out.end(), death.begin(), death.end());
        return out;
    }
    if (!monster->chasing)
    {
        monster->chasing = true;
        // Lets the next Tick act at once instead of waiting out the wander interval. Further hits
        // on a chasing monster do not touch the time, so they cannot hurry its strikes.
        monster->nextActionAt = now;
    }
    return out;
}

// Ends the monster and pays out: its death record, the experience, then the drop. The body stays
// present; Act removes it later, counting from diedAt.
std::vector<CombatField::Record> CombatField::Die(Monster& monster, uint32_t now)
{
    monster.alive = false;
    monster.chasing = false;
    monster.diedAt = now;
    const Race& race = RaceOf(monster.race);
    std::vector<Record> out{records::VidRecord(14, monster.vid)};
    const std::vector<Record> gained = GainExperience(race.experience);
    out.insert(out.end(), gained.begin(), gained.end());
    records::GroundItem drop;
    drop.x = monster.x;
    drop.y = monster.y;
    drop.vid = m_nextDropVid++;
    drop.vnum = race.dropVnum;
    drop.count = 1;
    // PickUp finds the item here by its VID.
    m_drops[drop.vid] = {drop.vnum, drop.count};
    out.push_back(records::ItemGroundAdd(drop));
    // Follows the ground record, since it refers to the VID which that one introduces.
    out.push_back(records::ItemOwnership(drop.vid, m_heroName));
    return out;
}

std::vector<CombatField::Record> CombatField::GainExperience(int64_t amount)
{
    m_experience += amount;
    std::vector<Record> out{records::PointChange(m_heroVid, kPointExperience, amount, m_experience)};
    if (m_experience < NextExperience())
        return out;
    // What is left over counts towards the next level, and the cost must come off before the level
    // rises, because it depends on the level. At level 1, 80 + 90 = 170 leaves 70 of the 200 that
    // level 2 needs. One level per gain is enough: no race gives more than 90 and the lowest cost
    // is 100.
    m_experience -= NextExperience();
    ++m_level;
    m_hp = MaxHp();
    out.push_back(records::PointChange(m_heroVid, kPointLevel, 1, m_level));
    // The experience record above still states the sum before the deduction; the full set of
    // points puts it right, along with the new maximum and refilled HP.
    out.push_back(records::Points(HeroPoints()));
    return out;
}

std::vector<CombatField::Record> CombatField::PickUp(uint32_t vid)
{
    const auto found = m_drops.find(vid);
    if (found == m_drops.end() || m_dead)
    {
        std::fprintf(stderr, "protocolpeer: a pick-up of no item on the ground is ignored\n");
        return {};
    }
    // A copy, because the erase below ends the entry's life.
    const Drop drop = found->second;
    m_drops.erase(found);
    return {records::ItemGroundDel(vid), records::ItemSetNew(m_inventory.place(drop.vnum, drop.count))};
}

// Header, size (16-bit), then elements of VID, x, y: the positions the client pushed the
// characters to come back to it as the server's (record 5).
std::vector<CombatField::Record> CombatField::Sync(const Record& request)
{
    constexpr std::size_t kHead = 3, kElement = 12;
    // Two elements, for example, make 3 + 2 * 12 = 27 bytes; a length with a partial element is
    // refused whole.
    if (request.size() < kHead || (request.size() - kHead) % kElement != 0)
    {
        std::fprintf(stderr, "protocolpeer: a position sync of %zu bytes is refused\n", request.size());
        return {};
    }
    std::vector<std::vector<int32_t>> elements;
    for (std::size_t at = kHead; at < request.size(); at += kElement)
        elements.push_back({int32_t(ReadU32(request, at)), ReadI32(request, at + 4), ReadI32(request, at + 8)});
    // Moves the monsters among the VIDs; the others, such as the hero's, are only sent back.
    for (const auto& element : elements)
        if (Monster* monster = Find(uint32_t(element[0])))
        {
            monster->x = element[1];
            monster->y = element[2];
        }
    // The answer has the same layout as the request, so the request's size is its size too.
    return {records::MoveActors(uint16_t(request.size()), elements)};
}

std::vector<CombatField::Record> CombatField::Tick(uint32_t now)
{
    std::vector<Record> out;
    for (Monster& monster : m_monsters)
    {
        const std::vector<Record> acted = Act(monster, now);
        out.insert(out.end(), acted.begin(), acted.end());
    }
    return out;
}

// One monster's turn. A dead one goes through two stages, the body removed after kCorpseMs and the
// monster back after kRespawnMs; each stage flips present, so it happens once. A living one ends a
// finished step, then, when its next action is due, wanders, walks towards the hero or strikes.
std::vector<CombatField::Record> CombatField::Act(Monster& monster, uint32_t now)
{
    if (!monster.alive)
    {
        if (monster.present && Reached(now, monster.diedAt + kCorpseMs))
        {
            monster.present = false;
            return {records::CharacterDelete(monster.vid)};
        }
        if (!monster.present && Reached(now, monster.diedAt + kRespawnMs))
        {
            // Built anew at its home, with VID, race and home carried over. The fields not listed
            // take their defaults, which clears the old chase, step and death.
            monster = Monster{monster.vid,
                              monster.race,
                              monster.homeX,
                              monster.homeY,
                              monster.homeX,
                              monster.homeY,
                              RaceOf(monster.race).maxHp};
            monster.nextActionAt = now + kWanderIntervalMs;
            return MonsterAdd(monster);
        }
        return {};
    }
    // Before the test of nextActionAt: a wanderer's step ends well before its next action is due,
    // and the client must be told to stop then.
    std::vector<Record> out = EndStep(monster, now);
    if (!Reached(now, monster.nextActionAt))
        return out;
    if (monster.chasing && m_dead)
        monster.chasing = false;
    // Still monsters do not wander, but one that has been hit chases all the same.
    if (!monster.chasing && m_stillMonsters)
    {
        monster.nextActionAt = now + kWanderIntervalMs;
        return out;
    }
    if (!monster.chasing)
    {
        const int32_t* step = kWander[monster.wanderStep++ % 4];
        const std::vector<Record> walk = Walk(monster, monster.homeX + step[0], monster.homeY + step[1], now);
        out.insert(out.end(), walk.begin(), walk.end());
        // Replaces the time Walk has set, so that a wanderer rests between its steps.
        monster.nextActionAt = now + kWanderIntervalMs;
        return out;
    }
    const int32_t distance = Distance(monster.x, monster.y, m_x, m_y);
    if (distance > kStrikeReach)
    {
        // The share of the way that leaves kStandOff: at a distance of 400 it is 300 / 400 = 0.75,
        // so the monster walks three quarters of the way and stops 100 short.
        const double part = double(distance - kStandOff) / double(distance);
        const std::vector<Record> walk = Walk(monster, monster.x + int32_t((m_x - monster.x) * part),
                                              monster.y + int32_t((m_y - monster.y) * part), now);
        out.insert(out.end(), walk.begin(), walk.end());
        // The time Walk set stands here: the chase looks at the hero's position again as soon as
        // this step ends.
        return out;
    }
    monster.nextActionAt = now + kStrikeIntervalMs;
    // The attack motion goes out before the damage it causes, turned towards the hero and with no
    // duration, as the monster stays in place.
    out.push_back(records::CharacterMove(monster.vid, kFuncAttack, 0, Rotation(monster.x, monster.y, m_x, m_y),
                                         monster.x, monster.y, now, 0));
    const std::vector<Record> struck = Strike(monster);
    out.insert(out.end(), struck.begin(), struck.end());
    return out;
}

std::vector<CombatField::Record> CombatField::Walk(Monster& monster, int32_t x, int32_t y, uint32_t now)
{
    // Shortens x and y in place to the last free point, so everything below works with the way
    // really walked.
    m_blocked.Clear(monster.x, monster.y, x, y);
    if (x == monster.x && y == monster.y)
    {
        // Blocked at its first step: it stands and looks again a little later.
        monster.nextActionAt = now + kStrikeIntervalMs;
        return {};
    }
    // In milliseconds: 300 units at 120 a second take 2500.
    const uint32_t duration = uint32_t(Distance(monster.x, monster.y, x, y)) * 1000u / kUnitsPerSecond;
    monster.rotation = Rotation(monster.x, monster.y, x, y);
    Record move = records::CharacterMove(monster.vid, kFuncMove, 0, monster.rotation, x, y, now, duration);
    // The monster counts as standing at the step's end from now on, though the client is still
    // walking it there. Distances, strikes and drops use that place.
    monster.x = x;
    monster.y = y;
    monster.nextActionAt = now + duration;
    monster.stepping = true;
    monster.stepEndsAt = now + duration;
    return {move};
}

// A move state only starts a walk: the client walks on until the next state. A step of a monster
// that does not chase ends with a wait at its end, where the walk stops; a chasing monster's
// next move or strike follows at once.
std::vector<CombatField::Record> CombatField::EndStep(Monster& monster, uint32_t now)
{
    if (!monster.stepping || !Reached(now, monster.stepEndsAt))
        return {};
    // Cleared for a chasing monster too, so a step is ended at most once.
    monster.stepping = false;
    if (monster.chasing && !m_dead)
        return {};
    // Stamped with the time the step was due to end, not with the tick that noticed it.
    return {records::CharacterMove(monster.vid, kFuncWait, 0, monster.rotation, monster.x, monster.y,
                                   monster.stepEndsAt, 0)};
}

std::vector<CombatField::Record> CombatField::Strike(Monster& monster)
{
    // No more than the hero has left, so the HP stop at exactly 0: with 5 left, a strike of 8
    // deals 5.
    const int64_t damage = std::min(m_hp, RaceOf(monster.race).strike);
    m_hp -= damage;
    std::vector<Record> out{records::DamageInfo(m_heroVid, kDamageNormal, damage),
                            records::PointChange(m_heroVid, kPointHp, -damage, m_hp)};
    if (m_hp > 0)
        return out;
    m_dead = true;
    // Every monster gives up the dead hero, not just the one that struck, and wanders again.
    for (Monster& other : m_monsters)
        other.chasing = false;
    out.push_back(records::VidRecord(14, m_heroVid));
    return out;
}

// Brings a dead hero back at the given place with full HP; for a living one it returns false and
// leaves out untouched.
bool CombatField::Revive(int32_t x, int32_t y, std::vector<Record>* out)
{
    if (!m_dead)
        return false;
    m_dead = false;
    m_x = x;
    m_y = y;
    m_hp = MaxHp();
    // A dead hero has 0 HP, so the change equals the new value.
    out->push_back(records::PointChange(m_heroVid, kPointHp, m_hp, m_hp));
    return true;
}

std::vector<CombatField::Record> CombatField::Heal(int64_t amount)
{
    if (m_dead || m_hp >= MaxHp())
        return {};
    // Stops at the maximum and reports what was really added: at 190 of 200, an amount of 50 heals
    // 10.
    const int64_t healed = std::min(amount, MaxHp() - m_hp);
    m_hp += healed;
    return {records::PointChange(m_heroVid, kPointHp, healed, m_hp)};
}
} // namespace protocolpeer
