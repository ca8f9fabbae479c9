// The automatic hunt: once the server starts it, the main character attacks the nearest free
// stone, skips dead ones for a while, gets up again when it died and walks back when it got
// stuck or strayed from its start.
#include "gamedata/PythonPlayer.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "gamedata/PythonMiniMap.h"
#include "interface/AbstractGameRequests.h"

#include <ctime>
#include <string_view>
#include <vector>

namespace
{
// Counted in calls of __UpdateAutoHunt while the character is dead, not in seconds.
constexpr uint32_t kRestartCountdownFrames = 600;
// The count has to exceed this, so call 301 of standing or walking triggers the recovery.
constexpr uint32_t kStuckFrames = 300;
constexpr int64_t kDeadVictimSkipSeconds = 10;
// Both scales multiply the minimap's hunt range. A range of 5 searches 100 units when staying near
// the start and 20000 when roaming.
constexpr float kStayRangeScale = 20.0f;
constexpr float kRoamRangeScale = 4000.0f;
constexpr float kStrayDistance = 200.0f;

TPixelPosition ToPosition(const std::array<float, 3>& value)
{
    return TPixelPosition{value[0], value[1], value[2]};
}

std::array<float, 3> FromPosition(const TPixelPosition& position)
{
    return {position.x, position.y, position.z};
}

// Walking or held in a motion that takes no new command.
bool IsBusy(CInstanceBase& main)
{
    return main.IsUsingSkill() || main.IsBlockingMotion();
}
} // namespace

// Handles "auto_hunt end", "auto_hunt distance 1" and "auto_hunt start"; other text is ignored. A
// null command becomes one empty word and fails the size check.
void CPythonPlayer::ProcessAutoHuntCommand(const char* command)
{
    // Words are split at single spaces, so "auto_hunt  end" has an empty second word.
    std::vector<std::string_view> words;
    std::string_view rest = command ? command : "";
    while (true)
    {
        // Without a space, find gives npos and substr takes the whole remainder, so the last word
        // is stored before the loop ends.
        const size_t space = rest.find(' ');
        words.push_back(rest.substr(0, space));
        if (space == std::string_view::npos)
            break;
        rest.remove_prefix(space + 1);
    }
    if (words.size() < 2 || words[0] != "auto_hunt")
        return;
    CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr();
    if (words[1] == "end")
    {
        StopAutoHunt();
        return;
    }
    if (words[1] == "distance")
    {
        // Any third word but "1", or none at all, turns staying near the start off.
        m_isAutoHuntStayNearStart = words.size() > 2 && words[2] == "1";
        if (minimap)
            minimap->SetAutoHuntStayNearStart(m_isAutoHuntStayNearStart);
        return;
    }
    if (words[1] != "start")
        return;
    CInstanceBase* main = GetMainInstance();
    if (!main)
        return;
    // A start is refused while the character walks or is busy. The end command goes back through
    // chat so that the server does not go on regarding the hunt as started.
    if (main->IsWalking() || IsBusy(*main))
    {
        if (IAbstractGameRequests* requests = IAbstractGameRequests::GetSingletonPtr())
            requests->SendChatPacket("/auto_hunt end", 0);
        m_isAttackKey = false;
        if (minimap)
            minimap->SetAutoHuntRunning(false);
        StopAutoHunt();
        return;
    }
    StopAutoHunt();
    main->Stop();
    TPixelPosition position;
    main->GetPixelPosition(&position);
    m_autoHuntStartPosition = FromPosition(position);
    // Only roaming searches around the last position; near the start, the start position itself is
    // the centre.
    if (!m_isAutoHuntStayNearStart)
        m_autoHuntLastPosition = FromPosition(position);
    if (minimap)
        minimap->SetAutoHuntRunning(true);
}

// Drops targets, the skip list and the stuck count. The start position, the distance setting and
// the restart countdown survive, and the minimap's running flag is left to the caller.
void CPythonPlayer::StopAutoHunt()
{
    ClearReservedAction();
    m_autoAttackTargetVID = 0;
    m_targetVID = 0;
    m_autoHuntIgnore.clear();
    m_isAutoHuntAttacking = false;
    m_autoHuntTargetVID = 0;
    m_autoHuntStuckCounter = 0;
}

// Returns null both when no stone is found and when the character manager or minimap does not
// exist, so callers treat these cases alike.
CInstanceBase* CPythonPlayer::__FindAutoHuntVictim(CInstanceBase& main, const TPixelPosition& centre)
{
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    const CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr();
    if (!characters || !minimap)
        return nullptr;
    const float scale = m_isAutoHuntStayNearStart ? kStayRangeScale : kRoamRangeScale;
    return characters->FindNearestStoneInstance(m_isAutoHuntStayNearStart, &main, minimap->GetAutoHuntRange() * scale,
                                                centre);
}

// The id is kept besides the reserved click because __UpdateAutoHunt repeats the click with it
// while the character walks to the victim.
void CPythonPlayer::__AttackAutoHuntVictim(CInstanceBase& victim)
{
    __ReserveClickActor(victim.GetVirtualID());
    m_autoHuntTargetVID = victim.GetVirtualID();
    m_isAutoHuntAttacking = true;
}

// Narrower than StopAutoHunt: the skip list, the stuck count and the hunt's own victim id stay, so
// the hunt can go on with another victim.
void CPythonPlayer::__ClearAutoHuntTargets()
{
    __ClearTarget();
    ClearReservedAction();
    m_autoAttackTargetVID = 0;
}

// One step of the hunt, meant to be called repeatedly. The checks run in a fixed order: approach,
// busy, dead, stuck, current target, new victim, way back. Most of them end the step, so a later
// check can count on the earlier ones not applying.
void CPythonPlayer::__UpdateAutoHunt()
{
    CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr();
    CInstanceBase* main = GetMainInstance();
    if (!minimap || !minimap->GetAutoHuntStatus() || !main)
        return;
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    // A missing target or manager counts as not taken, so the approach goes on in that case.
    const auto isTaken = [&](CInstanceBase* target) {
        return target && characters && characters->IsClaimedByOtherPlayer(target, main);
    };
    const TPixelPosition start = ToPosition(m_autoHuntStartPosition);
    TPixelPosition position;
    main->GetPixelPosition(&position);

    // On the way to a victim the click is renewed on each call, and the return keeps this walk out
    // of the stuck count. If another player has claimed the target, the approach is dropped and
    // the rest of the step runs.
    if (m_isAutoHuntAttacking && main->IsWalking())
    {
        CInstanceBase* target = __GetTargetInstance();
        if (!isTaken(target))
        {
            __ReserveClickActor(m_autoHuntTargetVID);
            return;
        }
        __ClearAutoHuntTargets();
        m_isAutoHuntAttacking = false;
    }
    if (!m_isAutoHuntStayNearStart && minimap->IsAutoHuntRunning())
        minimap->SetAutoHuntRunning(false);

    if (IsBusy(*main))
    {
        // Once the character is busy the approach is over; the flag is set again only with the
        // next attack order.
        m_isAutoHuntAttacking = false;
        if (isTaken(__GetTargetInstance()))
        {
            // The claimed target is given up only when a replacement exists; otherwise it stays
            // selected.
            if (CInstanceBase* victim = __FindAutoHuntVictim(*main, start))
            {
                __ClearAutoHuntTargets();
                __AttackAutoHuntVictim(*victim);
            }
        }
        // When roaming, the search centre follows the place where the character was last busy, so
        // the hunt can move across the map.
        if (!m_isAutoHuntStayNearStart)
            m_autoHuntLastPosition = FromPosition(position);
        return;
    }

    // Calls need not be consecutive: the count grows until the stuck branch or StopAutoHunt resets
    // it.
    if (main->IsWaiting() || main->IsWalking())
        ++m_autoHuntStuckCounter;

    if (main->IsDead())
    {
        // The first call while dead sends the request and leaves the countdown at 599, so a
        // character that stays dead asks again 600 calls later.
        if (m_autoHuntRestartCountdown == 0)
        {
            if (IAbstractGameRequests* requests = IAbstractGameRequests::GetSingletonPtr())
                requests->SendChatPacket("/restart_here", 0);
            m_autoHuntRestartCountdown = kRestartCountdownFrames;
        }
        --m_autoHuntRestartCountdown;
        return;
    }

    const TPixelPosition searchCentre = m_isAutoHuntStayNearStart ? start : ToPosition(m_autoHuntLastPosition);
    if (m_autoHuntStuckCounter > kStuckFrames)
    {
        m_autoHuntStuckCounter = 0;
        // Read before the targets are cleared, as the answer would be lost afterwards. If there
        // was a target, dropping it is enough for this step and the next call can search afresh.
        const bool hadTarget = m_targetVID != 0;
        __ClearAutoHuntTargets();
        main->GetGraphicThingInstanceRef().ClearComboPreInput();
        if (hadTarget)
            return;
        if (CInstanceBase* victim = __FindAutoHuntVictim(*main, searchCentre))
            __AttackAutoHuntVictim(*victim);
        else
            main->MoveToDestPixelPosition(start);
        return;
    }

    if (CInstanceBase* target = __GetTargetInstance())
    {
        if (target->IsDead())
        {
            // The entry pairs the id with the second at which skipping ends: a stone found dead at
            // second 1000 is listed until 1010.
            m_autoHuntIgnore.emplace_back(target->GetVirtualID(),
                                          static_cast<int64_t>(std::time(nullptr)) + kDeadVictimSkipSeconds);
            main->GetGraphicThingInstanceRef().ClearComboPreInput();
            if (CInstanceBase* victim = __FindAutoHuntVictim(*main, start))
                __AttackAutoHuntVictim(*victim);
        }
        else if (target->IsStone())
        {
            // A living stone gets the attack order again on each call. Any other living target is
            // left alone, and the return below then holds off the search for stones.
            __AttackAutoHuntVictim(*target);
        }
        return;
    }
    if (CInstanceBase* victim = __FindAutoHuntVictim(*main, searchCentre))
    {
        __AttackAutoHuntVictim(*victim);
        return;
    }
    // Reached only with no target and no victim. At exactly 200 units the character stays put;
    // when roaming it is not sent back here.
    if (m_isAutoHuntStayNearStart && main->GetDistanceToPosition(start) > kStrayDistance)
        main->MoveToDestPixelPosition(start);
}
