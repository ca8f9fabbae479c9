// The game rules a character applies on top of its actor: who may attack whom, targeting and
// click reach, attack and skill input, death and stun, the two-person emotions and fishing.

#include "actor/InstanceBase.h"

#include "actor/FlyTarget.h"
#include "actor/PythonCharacterManager.h"
#include "base/Random.h"
#include "base/Timer.h"
#include "config/PythonSystem.h"
#include "interface/AbstractGameMap.h"
#include "interface/AbstractPlayer.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr uint32_t kShapeWeddingDress = 201;
constexpr float kRadian = 0.017453292f;

float Distance2D(const TPixelPosition& a, const TPixelPosition& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
} // namespace

// --- Pair sets ---------------------------------------------------------------------------------

uint32_t CInstanceBase::MakePairKey(uint32_t a, uint32_t b)
{
    // Sorting the two ids first makes the key independent of argument order: (5, 9) and (9, 5)
    // both become low 5, high 9. Anything that stores or looks up a pair can therefore pass the
    // ids either way round.
    const uint32_t low = std::min(a, b);
    const uint32_t high = std::max(a, b);
    uint8_t bytes[8];
    // Both ids are written out lowest byte first by shifting, so the key does not depend on the
    // byte order of the machine.
    for (int i = 0; i < 4; ++i)
    {
        bytes[i] = static_cast<uint8_t>(low >> (8 * i));
        bytes[4 + i] = static_cast<uint8_t>(high >> (8 * i));
    }
    // This is the 32-bit FNV-1a hash: xor in a byte, then multiply by the prime. Eight bytes are
    // squeezed into four, so two different pairs can in principle share a key.
    uint32_t hash = 2166136261u;
    for (uint8_t byte : bytes)
    {
        hash ^= byte;
        hash *= 16777619u;
    }
    return hash;
}

// The three sets are static and shared by all characters, so this drops every registered PVP,
// guild war and duel pair at once, not just those of one character.
void CInstanceBase::ClearPVPKeySystem()
{
    ms_kSet_dwPVPKey.clear();
    ms_kSet_dwGVGKey.clear();
    ms_kSet_dwDUELKey.clear();
}

// --- Alignment ---------------------------------------------------------------------------------

int CInstanceBase::GetAlignmentGradeOf(int64_t alignment)
{
    // Lower bounds in descending order, where the index is the grade. The first bound reached
    // wins, so the order must stay strictly descending: 260000 misses 300000 and 275000, reaches
    // 250000 and gets grade 2.
    static constexpr int64_t kBounds[] = {300000, 275000, 250000, 225000, 200000, 175000, 150000, 125000, 100000, 80000,
                                          60000,  40000,  35000,  30000,  25000,  12000,  8000,   4000,   1000};
    for (int grade = 0; grade < static_cast<int>(std::size(kBounds)); ++grade)
        if (alignment >= kBounds[grade])
            return grade;
    // Everything from 0 to 999 falls below the last bound and lands in the neutral grade 19.
    if (alignment >= 0)
        return 19;
    // The negative bounds are exclusive: -3999 is still grade 20, while -4000 is already 21. From
    // -12000 down the grade stays at 23.
    if (alignment > -4000)
        return 20;
    if (alignment > -8000)
        return 21;
    if (alignment > -12000)
        return 22;
    return 23;
}

int CInstanceBase::GetAlignmentGrade() const
{
    return GetAlignmentGradeOf(m_llAlignment);
}

// Folds the 24 grades into three types: 0 for an alignment of 1000 or more, 1 for 0 to 999, 2 for
// anything negative. The revenge rule in __IsAttackableByPlayer relies on 2 meaning negative, so
// the limits here must follow the table in GetAlignmentGradeOf.
int CInstanceBase::GetAlignmentType() const
{
    const int grade = GetAlignmentGrade();
    if (grade <= 18)
        return 0;
    return grade == 19 ? 1 : 2;
}

// --- Rules -------------------------------------------------------------------------------------

bool CInstanceBase::IsPVPInstance(CInstanceBase& other)
{
    // Any nonzero duel mode on this character counts as PVP against everybody; the mode of the
    // other one is not consulted. Otherwise a registered pair of characters or of guilds is
    // needed.
    if (m_dwDuelMode)
        return true;
    if (FindPVPKey(GetVirtualID(), other.GetVirtualID()))
        return true;
    return FindGVGKey(m_dwGuildID, other.m_dwGuildID);
}

// Decides whether empire hostility is switched off, not just whether the ids match. An empire of 0
// on the other side, an exempt character or a game master on either side all count as the same
// empire. The zero test looks at the other side alone, so the result can change when the two are
// swapped.
bool CInstanceBase::IsSameEmpire(CInstanceBase& other)
{
    if (other.m_dwEmpireID == 0)
        return true;
    if (m_isExempt || other.m_isExempt)
        return true;
    if (IsGameMaster() || other.IsGameMaster())
        return true;
    return m_dwEmpireID == other.m_dwEmpireID;
}

// Without a player object nobody counts as a party member, so the callers then treat the two as
// strangers.
bool CInstanceBase::__IsBothPartyMembers(CInstanceBase& other)
{
    IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    return player && player->IsSamePartyMember(GetVirtualID(), other.GetVirtualID());
}

// Player against player, decided by the first rule that applies: duel mode, shared guild, PK flag,
// PK mode, empire and PVP pairs, then revenge. The order carries meaning, because an early return
// shields a pair from every later rule.
bool CInstanceBase::__IsAttackableByPlayer(CInstanceBase& other)
{
    if (m_dwDuelMode == 1)
        return false;
    // In duel mode 2 the registered duel partner is the sole valid opponent; party, guild and
    // empire no longer matter.
    if (m_dwDuelMode == 2)
        return FindDUELKey(GetVirtualID(), other.GetVirtualID());

    // This stands before the PK flag test, so in guild mode even a flagged guild mate is spared.
    // Guild 0 means no guild and must not make two guildless players mates.
    if (m_byPKMode == PK_MODE_GUILD && m_dwGuildID != 0 && m_dwGuildID == other.m_dwGuildID)
        return false;
    // A flagged player may be attacked whatever the PK modes and empires say, except by members of
    // the same party.
    if (other.IsPKFlag())
        return !__IsBothPartyMembers(other);

    if (m_byPKMode != PK_MODE_PROTECT)
    {
        // Free and guild mode settle the matter here when the other side is not protected, so
        // party members are spared even if they belong to different empires. Against a protected
        // player control falls through to the empire test.
        if (m_byPKMode == PK_MODE_FREE && other.m_byPKMode != PK_MODE_PROTECT)
            return !__IsBothPartyMembers(other);
        if (m_byPKMode == PK_MODE_GUILD && other.m_byPKMode != PK_MODE_PROTECT)
            return !__IsBothPartyMembers(other) && m_dwGuildID != other.m_dwGuildID;
    }

    // A foreign empire or a PVP pair is enough on its own. Protect mode on either side does not
    // prevent this, as it has merely skipped the branches above.
    if (!IsSameEmpire(other) || IsPVPInstance(other))
        return true;

    if (m_byPKMode == PK_MODE_REVENGE && !__IsBothPartyMembers(other))
    {
        if (other.m_byPKMode == PK_MODE_PROTECT)
            return false;
        // Revenge works across the divide between negative and non-negative alignment. With -5000
        // against 2000 the attack is allowed, in both directions if both use this mode; with -5000
        // against -100 it is not.
        const bool evil = GetAlignmentType() == 2;
        const bool otherEvil = other.GetAlignmentType() == 2;
        return evil != otherEvil;
    }
    return false;
}

// Answers whether this character may attack the other one, and the relation is directional: the
// kind of the attacker picks the rule and the kind of the victim is tested inside it. The target
// searches and AttackProcess all filter through here, so a change affects both target choice and
// hits.
bool CInstanceBase::IsAttackableInstance(CInstanceBase& other)
{
    const IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    // Observer mode belongs to the local player, so it blocks attacks by the main instance alone
    // and leaves other players' characters to the rules below.
    if (player && player->IsObserverMode() && IsPC() && IsMainInstance())
        return false;
    if (GetVirtualID() == other.GetVirtualID())
        return false;
    // In the team arena the teams alone decide between two players that both have one.
    if (player && player->IsFFTeamMode() && IsPC() && other.IsPC())
    {
        const uint32_t team = player->GetFFTeamIndex(GetVirtualID());
        const uint32_t otherTeam = player->GetFFTeamIndex(other.GetVirtualID());
        if (team > 0 && otherTeam > 0)
            return team != otherTeam;
    }

    if (IsStone())
        return other.IsPC();

    if (IsPC())
    {
        if (other.IsStone())
            return true;
        if (other.IsPC())
            return __IsAttackableByPlayer(other);
        if (other.IsEnemy())
            return true;
        if (other.m_GraphicThingInstance.IsActorType4())
        {
            const uint32_t vnum = other.m_dwVirtualNumber;
            // The same numbers, 13000 and 30111 to 30119 inclusive, appear in IsAttackTargetKind
            // and have to be changed together.
            return vnum == 13000 || (vnum >= 30111 && vnum <= 30119);
        }
        return false;
    }

    if (IsEnemy())
        return other.IsPC() || other.IsBuilding();

    // Reached only when the character is neither a stone, a player nor an enemy, since those cases
    // have returned above.
    if (IsPoly())
        return other.IsPC() || other.IsEnemy();
    return false;
}

bool CInstanceBase::IsTargetableInstance()
{
    if (!m_GraphicThingInstance.IsShow())
        return false;
    if (m_GraphicThingInstance.IsActorType4() && IsDead())
        return false;
    if (IsPC() && (IsAffect(AFFECT_EUNHYEONG) || IsAffect(AFFECT_REVIVE_INVISIBILITY) || IsAffect(AFFECT_INVISIBILITY)))
        return false;
    return !IsDead();
}

// Judges the kind of character alone, without an attacker: PK rules, teams and empires play no
// part. Use IsAttackableInstance when it matters who attacks.
bool CInstanceBase::IsAttackTargetKind() const
{
    if (IsStone() || IsEnemy() || IsPC())
        return true;
    if (m_GraphicThingInstance.IsActorType4())
        return m_dwVirtualNumber == 13000 || (m_dwVirtualNumber >= 30111 && m_dwVirtualNumber <= 30119);
    return false;
}

// Polymorph, the wedding dress and special weapons rule skills out first; then both the horse and
// the actor must agree.
bool CInstanceBase::CanUseSkill()
{
    if (IsPoly() || m_dwShape == kShapeWeddingDress || IsSpecialWeapon())
        return false;
    if (!m_kHorse.CanUseSkill())
        return false;
    return m_GraphicThingInstance.CanUseSkill();
}

bool CInstanceBase::IsBowMode() const
{
    const uint16_t mode = m_GraphicThingInstance.GetMotionMode();
    return mode == MOTION_MODE_BOW || mode == MOTION_MODE_HORSE_BOW;
}

bool CInstanceBase::IsFishingMode() const
{
    return m_GraphicThingInstance.GetMotionMode() == MOTION_MODE_FISHING;
}

float CInstanceBase::GetBowRange()
{
    float range = 2400.0f;
    // The bonus comes from the local player's status, so it must not be applied to other
    // characters, which keep the base of 2400. A status value of 100 gives the main instance 2500.
    if (!IsMainInstance())
        return range;
    if (IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr())
        range += static_cast<float>(player->GetStatus(34));
    return range;
}

// The order of the tests decides the reach: special NPCs come before ordinary ones, and the bow
// range applies only to what is left. An archer must therefore still come within 500 of an
// ordinary NPC.
bool CInstanceBase::IsInClickDistance(CInstanceBase& other)
{
    float reach = 150.0f;
    if (other.IsSpecialNPCVnum())
        reach = 100.0f;
    else if (other.IsNPC())
        reach = 500.0f;
    else if (IsBowMode())
        reach = GetBowRange();
    return m_GraphicThingInstance.IsInRangeOf(other.m_GraphicThingInstance, reach);
}

bool CInstanceBase::IsInDistance150(const TPixelPosition& position)
{
    return GetDistanceToPosition(position) <= 150.0f;
}

float CInstanceBase::GetDistance(CInstanceBase& other)
{
    TPixelPosition position;
    other.GetPixelPosition(&position);
    return GetDistanceToPosition(position);
}

float CInstanceBase::GetDistanceToPosition(const TPixelPosition& position)
{
    TPixelPosition mine;
    GetPixelPosition(&mine);
    return Distance2D(mine, position);
}

void CInstanceBase::LookAtPosition(const TPixelPosition& position)
{
    // Pixel positions and the actor's own space have opposite y directions, hence the sign change.
    // AddFlyTarget does the same for a fixed point.
    m_GraphicThingInstance.LookAt(position.x, -position.y);
}

// Gives the direction to a point in degrees from -180 to 180, with 0 towards positive y and
// positive angles towards positive x. At equal height, a point 100 further in x gives 90 and one
// 100 back gives -90.
float CInstanceBase::GetDegreeFromPosition(const TPixelPosition& position)
{
    TPixelPosition mine;
    GetPixelPosition(&mine);
    const float dx = position.x - mine.x;
    const float dy = -(position.y - mine.y);
    const float dz = position.z - mine.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A point at the character's own position has no direction; returning 0 avoids a division by
    // zero.
    if (length <= 0.0f)
        return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos would return NaN, so it is
    // clamped first. acos yields 0 to 180 only, and the sign of dx then supplies the side.
    float angle = std::acos(std::clamp(-dy / length, -1.0f, 1.0f)) / kRadian;
    if (dx < 0.0f)
        angle = -angle;
    return angle;
}

// Brings the rotation into the same -180 to 180 range that GetDegreeFromPosition uses, so 270
// becomes -90. A single turn is corrected, which is enough for inputs between -540 and 540.
float CInstanceBase::GetRotationNormalized() const
{
    float rotation = GetRotation();
    if (rotation > 180.0f)
        rotation -= 360.0f;
    else if (rotation < -180.0f)
        rotation += 360.0f;
    return rotation;
}

// --- Target searches and hit detection -------------------------------------------------------

namespace
{
const CPythonCharacterManager::TCharacterInstanceMap* AllInstances()
{
    // The manager may not exist, in which case the searches get a null pointer and report nothing
    // found.
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    return characters ? &characters->GetAliveInstances() : nullptr;
}

// The cap keeps the search cones open at long range. FindNearestVictim narrows its half angle by
// 0.04 degrees per unit, which would reach zero at 1250; capped at 1000 it never drops below 10.
float ClampedDistance(float distance)
{
    return std::min(distance, 1000.0f);
}

struct SCandidate
{
    float distance;
    CInstanceBase* instance;
};

// The candidates nearest first; equal distances keep the manager's order.
void AppendNearestFirst(std::vector<SCandidate>& candidates, std::vector<CInstanceBase*>* list)
{
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const SCandidate& a, const SCandidate& b) { return a.distance < b.distance; });
    for (const SCandidate& candidate : candidates)
        list->push_back(candidate.instance);
}
} // namespace

// Picks the closest attackable character inside a cone around the current facing, or null if there
// is none. The manager's map is only read, and the result is a plain pointer into it.
CInstanceBase* CInstanceBase::FindNearestVictim(float range)
{
    const auto* instances = AllInstances();
    if (!instances)
        return nullptr;
    const float rotation = GetRotationNormalized();
    CInstanceBase* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& [vid, other] : *instances)
    {
        if (other == this || !IsAttackableInstance(*other))
            continue;
        const float distance = GetDistance(*other);
        if (distance > range)
            continue;
        const float clamped = ClampedDistance(distance);
        TPixelPosition position;
        other->GetPixelPosition(&position);
        // The cone narrows with distance: 50 degrees to either side up close, 40 at 250 units and
        // 10 from 1000 on. Near targets are thus easy to catch, while far ones must be faced.
        const float halfAngle = 50.0f - 0.04f * clamped;
        if (std::fabs(GetDegreeFromPosition(position) - rotation) > halfAngle)
            continue;
        if (!nearest || clamped < nearestDistance)
        {
            nearest = other;
            nearestDistance = clamped;
        }
    }
    return nearest;
}

// Collects attackable characters all around within the range, nearest first. Results are appended
// and the return value looks at the whole list, so pass an empty list if true is to mean that
// something was found.
bool CInstanceBase::GetAttackableInstances(float range, std::vector<CInstanceBase*>* list)
{
    const auto* instances = AllInstances();
    if (!instances || !list)
        return false;
    std::vector<SCandidate> candidates;
    for (const auto& [vid, other] : *instances)
    {
        if (other == this || !IsAttackableInstance(*other))
            continue;
        if (m_GraphicThingInstance.IsInRangeOf(other->m_GraphicThingInstance, range))
            candidates.push_back({GetDistance(*other), other});
    }
    AppendNearestFirst(candidates, list);
    return !list->empty();
}

bool CInstanceBase::GetAttackableInstancesInFront(float range, CInstanceBase& target, std::vector<CInstanceBase*>* list)
{
    const auto* instances = AllInstances();
    if (!instances || !list)
        return false;
    TPixelPosition targetPosition;
    target.GetPixelPosition(&targetPosition);
    // The cone is centred on the line to the given target, not on the facing of the character, so
    // the result does not depend on how far it has turned yet.
    const float direction = GetDegreeFromPosition(targetPosition);
    std::vector<SCandidate> candidates;
    for (const auto& [vid, other] : *instances)
    {
        if (other == this || !IsAttackableInstance(*other))
            continue;
        if (!m_GraphicThingInstance.IsInRangeOf(other->m_GraphicThingInstance, range))
            continue;
        const float distance = GetDistance(*other);
        TPixelPosition position;
        other->GetPixelPosition(&position);
        // The half angle runs from 40 degrees up close to 20 at 1000 units and beyond; at 500 it
        // is 30.
        const float halfAngle = 40.0f - 0.02f * ClampedDistance(distance);
        if (std::fabs(GetDegreeFromPosition(position) - direction) > halfAngle)
            continue;
        candidates.push_back({distance, other});
    }
    AppendNearestFirst(candidates, list);
    return !list->empty();
}

void CInstanceBase::GetArrowTargetPoint(CInstanceBase& target, TPixelPosition* point)
{
    TPixelPosition mine;
    GetPixelPosition(&mine);
    TPixelPosition aim;
    target.GetPixelPosition(&aim);
    float dx = aim.x - mine.x;
    float dy = aim.y - mine.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.0f)
    {
        dx /= length;
        dy /= length;
    }
    else
    {
        // Both stand on the same spot, so there is no direction to normalize. dx is already 0, and
        // a dy of 1 gives a valid unit vector to turn.
        dy = 1.0f;
    }
    // The aim is turned by a random angle of up to 10 degrees either way, so repeated shots
    // spread. The point lies 8000 units from the shooter in the turned direction, regardless of
    // how near the target is; at the full 10 degrees that is about 1390 units off the line.
    const float turn = RandomFloat(-10.0f, 10.0f) * kRadian;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    point->x = mine.x + (dx * c - dy * s) * 8000.0f;
    point->y = mine.y + (dx * s + dy * c) * 8000.0f;
    point->z = __GetMapHeight(mine.x, mine.y);
}

// Offers every attackable character to the actor's hit test while an attack is running. The actor
// does the actual collision work; this method contributes the rules, including that no hit is
// tested if either side stands in a safe area.
void CInstanceBase::AttackProcess()
{
    if (!m_GraphicThingInstance.IsAttacking())
        return;
    const auto* instances = AllInstances();
    if (!instances)
        return;
    for (const auto& [vid, other] : *instances)
    {
        if (other == this || !IsAttackableInstance(*other))
            continue;
        if (IsInSafeArea() || other->IsInSafeArea())
            continue;
        m_GraphicThingInstance.TestHitTarget(other->m_GraphicThingInstance);
    }
}

// --- Attack and skill input --------------------------------------------------------------------

bool CInstanceBase::InputAttack(float rotation)
{
    // Input is refused while dead, knocked out, knocked down or in a skill, so a new swing cannot
    // interrupt those states.
    if (IsDead() || m_GraphicThingInstance.IsKnockedOut() || IsKnockDown() || IsUsingSkill())
        return false;
    if (IsWalking())
        EndWalking(0.15f);
    m_isGoing = 0;
    // Polymorphed characters use the normal attack command; all others go through the combo
    // command.
    if (IsPoly())
        return m_GraphicThingInstance.InputNormalAttackCommand(rotation);
    return m_GraphicThingInstance.InputComboAttackCommand(rotation);
}

bool CInstanceBase::AttackToInstanceDirection(CInstanceBase& other)
{
    TPixelPosition position;
    other.GetPixelPosition(&position);
    return InputAttackTowards(position);
}

// Starts the attack motion directly, without the state checks that InputAttack makes; the caller
// must already have decided that the attack takes place.
void CInstanceBase::RunNormalAttack(float rotation)
{
    if (!IsWaiting())
        EndWalking(0.15f);
    m_isGoing = 0;
    m_GraphicThingInstance.NormalAttack(rotation, 0.1f);
}

void CInstanceBase::RunComboAttack(float rotation, uint16_t comboMotion)
{
    if (!IsWaiting())
        EndWalking(0.15f);
    m_isGoing = 0;
    m_GraphicThingInstance.__RunComboMotion(comboMotion, rotation, 0.1f);
}

bool CInstanceBase::NEW_UseSkill(uint32_t /*firstLoopCount*/, uint32_t motionIndex, uint32_t loopCount, bool moving)
{
    if (IsDead() || m_GraphicThingInstance.IsKnockedOut() || IsKnockDown())
        return false;
    // A skill may be performed on the move, in which case the walk is started if needed. Otherwise
    // a running walk is ended before the skill motion begins.
    if (moving)
    {
        if (!IsWalking())
            StartWalking();
    }
    else if (IsWalking())
    {
        EndWalking(0.15f);
    }
    m_isGoing = moving ? 1 : 0;
    SetAdvancingRotation(m_GraphicThingInstance.GetTargetRotation());
    // Skill motions are numbered from MOTION_SKILL upwards, so motionIndex is an offset: index 3
    // plays MOTION_SKILL + 3.
    m_GraphicThingInstance.InterceptOnceMotion(static_cast<uint16_t>(MOTION_SKILL + motionIndex), 0.1f, 0, 1.0f);
    m_GraphicThingInstance.__OnUseSkill(motionIndex, loopCount, moving);
    // A loop count of 0 leaves the actor's count untouched instead of setting it to 0.
    if (loopCount)
        m_GraphicThingInstance.SetLoopCount(static_cast<int>(loopCount));
    return true;
}

void CInstanceBase::SetFlyTarget(CInstanceBase& other)
{
    m_GraphicThingInstance.SetFlyTarget(CFlyTarget(&other.m_GraphicThingInstance));
}

void CInstanceBase::AddFlyTarget(CInstanceBase& other)
{
    m_GraphicThingInstance.AddFlyTarget(CFlyTarget(&other.m_GraphicThingInstance));
}

void CInstanceBase::AddFlyTarget(const TPixelPosition& position)
{
    m_GraphicThingInstance.AddFlyTarget(CFlyTarget(D3DXVECTOR3(position.x, -position.y, position.z)));
}

// --- Death and stun ----------------------------------------------------------------------------

void CInstanceBase::Die()
{
    DetachSaddle();
    ClearAffects();
    if (IsPC())
        SetDirectionMarker(false);
    // Selection and target marks are removed by hand, because HidesSelection merely stops new ones
    // from being attached to a dead character.
    DetachEffectByType(EFFECT_SELECT);
    DetachEffectByType(EFFECT_TARGET);
    m_GraphicThingInstance.Die();
}

void CInstanceBase::Revive()
{
    m_isGoing = 0;
    m_GraphicThingInstance.Revive();
    AttachSaddle();
    if (IsPC())
    {
        const IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
        // Die took the marker away, so it is restored from the player's current marks instead of
        // from a remembered state.
        SetDirectionMarker(player && player->IsFFMarked(GetVirtualID()));
    }
}

void CInstanceBase::Stun()
{
    Stop();
    m_GraphicThingInstance.SetStun(true);
    __AttachEffect(EFFECT_STUN);
}

void CInstanceBase::Hide()
{
    m_GraphicThingInstance.SetAlphaValue(0.0f);
    m_GraphicThingInstance.BlendAlphaValue(0.0f, 0.1f);
}

void CInstanceBase::Show()
{
    m_GraphicThingInstance.SetAlphaValue(1.0f);
    m_GraphicThingInstance.BlendAlphaValue(1.0f, 0.1f);
}

namespace
{
// Shared test for both marks, so selecting and targeting follow the same exceptions. For pets and
// mounts a true display setting suppresses the mark; without a CPythonSystem they are treated like
// anyone else.
bool HidesSelection(const CInstanceBase& instance, const CActorInstance& actor)
{
    if (actor.IsActorType4() && instance.GetVirtualNumber() == 13001)
        return true;
    if (instance.IsDead())
        return true;
    CPythonSystem* system = CPythonSystem::InstancePtr();
    if (instance.IsPet() && system && system->GetPetShow())
        return true;
    return instance.IsMount() && system && system->GetMountShow();
}
} // namespace

void CInstanceBase::AttachSelectEffect()
{
    if (!HidesSelection(*this, m_GraphicThingInstance))
        AttachEffectByType(EFFECT_SELECT);
}

void CInstanceBase::AttachTargetEffect()
{
    if (!HidesSelection(*this, m_GraphicThingInstance))
        AttachEffectByType(EFFECT_TARGET);
}

// --- Dual emotion ------------------------------------------------------------------------------

void CInstanceBase::ActDualEmotion(CInstanceBase& partner, uint16_t firstMotion, uint16_t secondMotion)
{
    if (!IsWaiting())
        m_GraphicThingInstance.SetLoopMotion(MOTION_WAIT, 0.05f, 1.0f);
    if (!partner.IsWaiting())
        partner.m_GraphicThingInstance.SetLoopMotion(MOTION_WAIT, 0.05f, 1.0f);

    TPixelPosition mine;
    GetPixelPosition(&mine);
    TPixelPosition meeting;
    partner.GetPixelPosition(&meeting);
    const float dx = mine.x - meeting.x;
    const float dy = mine.y - meeting.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.0f)
    {
        // The meeting point lies 100 units from the partner on the side of this character. With
        // the partner at (0, 0) and this one at (500, 0) it is (100, 0). If both share a spot, the
        // partner's position is kept.
        meeting.x += dx / length * 100.0f;
        meeting.y += dy / length * 100.0f;
    }

    // Both motion numbers travel in one argument, the second in the upper 16 bits and the first in
    // the lower. ProcessDualEmotion depends on this layout: this character plays the upper one and
    // the partner the lower.
    const uint32_t argument = (static_cast<uint32_t>(secondMotion) << 16) | firstMotion;
    PushLocalState(TimerGetServerFrameMSec() + 500, meeting, 0.0f, FUNC_EMOTION, argument, partner.GetVirtualID());
    // State processing is suspended for both until ProcessDualEmotion sets the flags again.
    m_isStateProcessEnabled = 0;
    partner.m_isStateProcessEnabled = 0;

    if (IsMainInstance() || partner.IsMainInstance())
        if (IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr())
            player->StartEmotionProcess();
}

void CInstanceBase::ProcessDualEmotion(uint32_t argument, uint32_t partnerVID, const TPixelPosition& position)
{
    if (IsWalking())
        EndWalkingWithoutBlending();
    // Set before the partner is looked up, so this character resumes its states even if the
    // partner has since disappeared.
    m_isStateProcessEnabled = 1;
    SetInstancePosition(position.x, position.y);

    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    CInstanceBase* partner = characters ? characters->GetInstancePtr(partnerVID) : nullptr;
    if (!partner)
        return;

    partner->m_isStateProcessEnabled = 1;
    if (partner->IsWalking())
        partner->EndWalkingWithoutBlending();
    LookAtInstance(*partner);
    partner->LookAtInstance(*this);

    // Each motion is shifted by the race of the opposite character modulo 4, so the base number
    // must be followed by three variants. A partner of race 5 adds 1 to this character's motion.
    const uint16_t mine = static_cast<uint16_t>((argument >> 16) + partner->m_dwRace % 4);
    const uint16_t theirs = static_cast<uint16_t>((argument & 0xFFFF) + m_dwRace % 4);
    m_GraphicThingInstance.InterceptOnceMotion(mine, 0.1f, 0, 1.0f);
    partner->m_GraphicThingInstance.InterceptOnceMotion(theirs, 0.1f, 0, 1.0f);

    const float rotation = GetRotation();
    m_GraphicThingInstance.SetRotation(rotation);
    m_fDstRot = rotation;
    const float partnerRotation = partner->GetRotation();
    partner->m_GraphicThingInstance.SetRotation(partnerRotation);
    partner->m_fDstRot = partnerRotation;

    IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    if (!player)
        return;
    if (partner->IsMainInstance())
        player->EndEmotionProcess();
    if (IsMainInstance())
        player->EndEmotionProcess();
}

// --- Fishing -----------------------------------------------------------------------------------

void CInstanceBase::StartFishing(float rotation)
{
    BlendRotation(rotation, 0.1f);
    m_GraphicThingInstance.InterceptOnceMotion(MOTION_FISHING_THROW, 0.1f, 0, 1.0f);
    m_GraphicThingInstance.PushLoopMotion(MOTION_FISHING_WAIT, 0.1f, 1.0f);
}

void CInstanceBase::ReactFishing()
{
    m_GraphicThingInstance.InterceptOnceMotion(MOTION_FISHING_REACT, 0.1f, 0, 1.0f);
    m_GraphicThingInstance.PushLoopMotion(MOTION_FISHING_WAIT, 0.1f, 1.0f);
}

void CInstanceBase::CatchSuccess()
{
    m_GraphicThingInstance.InterceptOnceMotion(MOTION_FISHING_CATCH, 0.1f, 0, 1.0f);
    m_GraphicThingInstance.PushLoopMotion(MOTION_WAIT, 0.1f, 1.0f);
}

void CInstanceBase::CatchFail()
{
    m_GraphicThingInstance.InterceptOnceMotion(MOTION_FISHING_FAIL, 0.1f, 0, 1.0f);
    m_GraphicThingInstance.PushLoopMotion(MOTION_WAIT, 0.1f, 1.0f);
}

void CInstanceBase::StopFishing()
{
    m_GraphicThingInstance.InterceptOnceMotion(MOTION_FISHING_STOP, 0.1f, 0, 1.0f);
    m_GraphicThingInstance.PushLoopMotion(MOTION_WAIT, 0.1f, 1.0f);
}

// Searches for a direction whose point 600 units ahead carries map attribute 2, fanning out from
// the current rotation in steps of 10 degrees: 0, +10, -10, +20 and so on up to 180. The smallest
// turn therefore wins. On failure the output is left unwritten, and a result may lie outside -180
// to 180.
bool CInstanceBase::GetFishingRot(float* rotation)
{
    TPixelPosition position;
    GetPixelPosition(&position);
    const float current = GetRotation();
    for (int offset = 0; offset <= 180; offset += 10)
    {
        for (int sign : {1, -1})
        {
            const float candidate = current + static_cast<float>(sign * offset);
            const float radian = candidate * kRadian;
            const float x = position.x + 600.0f * std::sin(radian);
            const float y = position.y + 600.0f * std::cos(radian);
            if (__IsMapAttrOn(x, y, 2))
            {
                *rotation = candidate;
                return true;
            }
        }
    }
    return false;
}

// The reaction counts as waiting too, since ReactFishing plays it in between and then returns to
// the waiting loop.
bool CInstanceBase::IsFishingWaitMotion() const
{
    const uint16_t motion = m_GraphicThingInstance.GetCurrentMotionIndex();
    return motion == MOTION_FISHING_WAIT || motion == MOTION_FISHING_REACT;
}
