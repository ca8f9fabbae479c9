/*
 * Turns the server's actor records into characters on the map. The receivers' calls look up a
 * record by VID, pass the change to the character instance where there is one or the actor is in
 * view to get one, and keep it in the record. Between calls, Update moves the records along and
 * creates instances for actors that have come into view. Visibility is measured from the main
 * actor's position, refreshed at the start of each Update. Changes for a VID without a record are
 * dropped, so AppendActor has to come first.
 */
#include "net/NetworkActorManager.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "base/SparePool.h"
#include "base/Timer.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonItem.h"
#include "gamedata/PythonPlayer.h"
#include "tables/PythonNonPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The move state a late-created instance replays.
constexpr uint32_t kFuncMove = 1;

CPythonCharacterManager* Characters()
{
    return CPythonCharacterManager::InstancePtr();
}

// The nodes of actors gone, their records kept for the next ones: the crowd around the player
// comes and goes, and a later stream's manager takes them over.
CSparePool<CNetworkActorManager::TActorDict::node_type>& SpareActorNodes()
{
    static CSparePool<CNetworkActorManager::TActorDict::node_type> pool;
    return pool;
}

TPixelPosition Pixel(int32_t x, int32_t y)
{
    TPixelPosition position;
    position.x = static_cast<float>(x);
    position.y = static_cast<float>(y);
    position.z = 0.0f;
    return position;
}

// The end states after which a character is gone for good.
bool IsInEndState(CInstanceBase& instance)
{
    const CActorInstance& actor = instance.GetGraphicThingInstanceRef();
    return actor.IsDead() || actor.IsKnockedOut();
}
} // namespace

void SNetworkActorData::UpdatePosition(uint32_t now)
{
    // Unsigned subtraction stays right when the millisecond clock wraps: a move begun at
    // 4294967200 and read at 104 has 200 elapsed.
    const uint32_t elapsed = now - m_dwClientSrcTime;
    // A duration of 0 also ends here, which keeps the division below from dividing by zero.
    if (elapsed >= m_dwDuration)
    {
        m_lCurX = m_lDstX;
        m_lCurY = m_lDstY;
        return;
    }
    // In double: the server's positions may lie so far apart that their difference, or a float
    // rounding of a position near the end of the range, no longer fits a 32-bit integer.
    const double rate = static_cast<double>(elapsed) / static_cast<double>(m_dwDuration);
    // From 1000 to 2000 in 500 ms, read after 125 ms: the rate is 0.25, so 1000 * 0.25 + 1000 =
    // 1250.
    m_lCurX = static_cast<int32_t>((static_cast<double>(m_lDstX) - m_lSrcX) * rate + m_lSrcX);
    m_lCurY = static_cast<int32_t>((static_cast<double>(m_lDstY) - m_lSrcY) * rate + m_lSrcY);
}

// --- Main actor and reset -------------------------------------------------------------------------

CNetworkActorManager::~CNetworkActorManager()
{
    __ForgetAllActors();
}

void CNetworkActorManager::__ForgetActor(TActorDict::iterator at)
{
    // extract unlinks the node without freeing it, so the iterator must not be used with the map
    // afterwards.
    SpareActorNodes().Give(m_kNetActorDict.extract(at));
}

void CNetworkActorManager::__ForgetAllActors()
{
    while (!m_kNetActorDict.empty())
        __ForgetActor(m_kNetActorDict.begin());
}

void CNetworkActorManager::Destroy()
{
    __ForgetAllActors();
    m_dwMainVID = 0;
    m_lMainPosX = 0;
    m_lMainPosY = 0;
}

void CNetworkActorManager::SetMainActor(uint32_t vid)
{
    m_dwMainVID = vid;
    m_lMainPosX = 0;
    m_lMainPosY = 0;
    __ForgetAllActors();
}

// The pointer holds only until the record is dropped: its node is then reused, and the same
// address may come to hold another actor.
const SNetworkActorData* CNetworkActorManager::FindActor(uint32_t vid) const
{
    const auto found = m_kNetActorDict.find(vid);
    return found == m_kNetActorDict.end() ? nullptr : &found->second;
}

// --- Per frame --------------------------------------------------------------------------------------

void CNetworkActorManager::__UpdateMainActorPosition()
{
    CPythonCharacterManager* characters = Characters();
    CInstanceBase* main = characters ? characters->GetMainInstancePtr() : nullptr;
    // Without a main instance the last known position stays in use for the view test.
    if (!main)
        return;
    TPixelPosition position;
    main->GetPixelPosition(&position);
    m_lMainPosX = static_cast<int32_t>(position.x);
    m_lMainPosY = static_cast<int32_t>(position.y);
}

void CNetworkActorManager::Update()
{
    // The main position comes first because the view test below measures from it.
    __UpdateMainActorPosition();
    const uint32_t now = TimerGetMSec();
    for (auto& [vid, data] : m_kNetActorDict)
    {
        // Moved before the test, so an actor walking into range is judged by this frame's
        // position.
        data.UpdatePosition(now);
        if (!__FindActor(vid) && __IsVisibleActor(data))
            __AppendCharacterManagerActor(data);
    }
}

// --- Visibility -----------------------------------------------------------------------------------

bool CNetworkActorManager::__IsVisiblePos(int32_t x, int32_t y) const
{
    const CPythonCharacterManager* characters = Characters();
    if (!characters)
        return false;
    // In double, since the difference of two 32-bit positions can overflow: 2000000000 -
    // (-2000000000) is 4000000000.
    const double dx = static_cast<double>(x) - m_lMainPosX;
    const double dy = static_cast<double>(y) - m_lMainPosY;
    // The range itself lies outside: dx 3000 and dy 4000 give 5000, which is not visible at a view
    // range of 5000.
    const auto distance = static_cast<int64_t>(std::sqrt(dx * dx + dy * dy));
    return distance < characters->GetViewRange();
}

bool CNetworkActorManager::__IsVisibleActor(const SNetworkActorData& data) const
{
    if (IsMainActor(data.m_dwVID))
        return true;
    if (data.m_kAffectFlags.IsSet(CInstanceBase::AFFECT_SHOW_ALWAYS))
        return true;
    if (__IsVisiblePos(data.m_lCurX, data.m_lCurY))
        return true;
    return std::find(std::begin(kAlwaysShownRaces), std::end(kAlwaysShownRaces), data.m_dwRace) !=
           std::end(kAlwaysShownRaces);
}

// --- Instances ------------------------------------------------------------------------------------

CInstanceBase* CNetworkActorManager::__FindActor(uint32_t vid) const
{
    CPythonCharacterManager* characters = Characters();
    return characters ? characters->GetInstancePtr(vid) : nullptr;
}

CInstanceBase* CNetworkActorManager::__FindOrCreateInstance(SNetworkActorData& data)
{
    if (CInstanceBase* instance = __FindActor(data.m_dwVID))
        return instance;
    if (!__IsVisibleActor(data))
        return nullptr;
    return __AppendCharacterManagerActor(data);
}

// Builds the instance from the record, replacing one already there under the VID. When the
// creation fails the result is null, and the old instance is gone by then.
CInstanceBase* CNetworkActorManager::__AppendCharacterManagerActor(SNetworkActorData& data)
{
    TracenfAtLevel(0, "CNetworkActorManager::__AppendCharacterManagerActor(%d, %s)", data.m_dwVID,
                   data.m_stName.c_str());
    CPythonCharacterManager* characters = Characters();
    if (!characters)
        return nullptr;

    CInstanceBase::SCreateData create;
    create.m_bType = data.m_bType;
    create.m_kAffectFlags = data.m_kAffectFlags;
    create.m_dwStateFlags = data.m_dwStateFlags;
    create.m_dwEmpireID = data.m_dwEmpireID;
    create.m_dwGuildID = data.m_dwGuildID;
    create.m_dwLevel = data.m_dwLevel;
    create.m_dwVID = data.m_dwVID;
    create.m_dwRace = data.m_dwRace;
    create.m_dwMovSpd = data.m_dwMovSpd;
    create.m_dwAtkSpd = data.m_dwAtkSpd;
    // The position reached so far, not the move's start or end; the rest of a running move is
    // handed over at the end.
    create.m_lPosX = data.m_lCurX;
    create.m_lPosY = data.m_lCurY;
    create.m_fRot = data.m_fRot;
    create.m_dwArmor = data.m_dwArmor;
    create.m_dwWeapon = data.m_dwWeapon;
    create.m_dwHair = data.m_dwHair;
    create.m_dwAcce = data.m_dwAcce;
    create.m_dwWing = data.m_dwWing;
    create.m_dwMountVnum = data.m_dwMountVnum;
    create.m_dwArrow = data.m_dwArrow;
    create.m_isExempt = data.m_isExempt;
    create.m_byRankTitle = data.m_byRankTitle;
    create.m_llAlignment = data.m_lAlignment;
    create.m_dwWeaponEffectVariant = data.m_dwWeaponEffectVariant;
    create.m_dwWeaponEffectItem = data.m_dwWeaponEffectItem;
    create.m_dwBodyEffectItem = data.m_dwBodyEffectItem;
    create.m_byPKMode = data.m_byPKMode;
    create.m_stName = data.m_stName;
    create.m_isMain = IsMainActor(data.m_dwVID) ? 1 : 0;

    // A re-created character whose mount changed stays where it stood.
    if (CInstanceBase* old = characters->GetInstancePtr(data.m_dwVID))
    {
        if (old->IsMountingHorse() != data.IsMounting())
        {
            TPixelPosition position;
            old->GetPixelPosition(&position);
            create.m_lPosX = static_cast<int32_t>(position.x);
            create.m_lPosY = static_cast<int32_t>(position.y);
        }
        characters->DeleteCharacterInstance(data.m_dwVID);
    }

    CInstanceBase* instance = characters->CreateInstance(create);
    if (!instance)
        return nullptr;

    if (data.m_bType == CActorInstance::TYPE_ENEMY)
    {
        const CPythonSystem* system = CPythonSystem::InstancePtr();
        const CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr();
        const TMobTable* table = mobs ? mobs->GetTable(data.m_dwRace) : nullptr;
        if (system && system->GetDogMode() && table && table->rank < kModeValueMaxRank)
            instance->ApplyModeValue(kModeValue, 0);
    }

    if (IsMainActor(data.m_dwVID))
    {
        if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
            player->SetMainCharacterIndex(data.m_dwVID);
        // Set at once instead of waiting for the next Update, so actors appended in between are
        // measured from here and not from (0, 0).
        m_lMainPosX = data.m_lCurX;
        m_lMainPosY = data.m_lCurY;
    }

    const uint32_t now = TimerGetMSec();
    // The time is moved onto the server's clock: a move stamped 50000 that arrived at local 20000
    // and is replayed at 20300 is pushed as 50300. The instance was created at the current
    // position, so only the rest of the way is left.
    if (data.IsMoving(now))
        instance->PushTCPState(now + data.m_dwServerSrcTime - data.m_dwClientSrcTime, Pixel(data.m_lDstX, data.m_lDstY),
                               data.m_fRot, kFuncMove, 0);
    return instance;
}

bool CNetworkActorManager::__IsMainActorMountStateKept(const SNetworkActorData& data) const
{
    CPythonCharacterManager* characters = Characters();
    CInstanceBase* main = characters ? characters->GetMainInstancePtr() : nullptr;
    // Also true when there is no main instance yet, so the first append of the main actor clears
    // dead instances and ground items too.
    return !main || main->IsMountingHorse() == data.IsMounting();
}

void CNetworkActorManager::__RemoveDeadInstances()
{
    CPythonCharacterManager* characters = Characters();
    if (!characters)
        return;
    // The VIDs are copied first, because the deletions below may change the collection being
    // walked.
    std::vector<uint32_t> vids;
    for (const auto& [vid, instance] : characters->GetAliveInstances())
        vids.push_back(vid);
    for (const uint32_t vid : vids)
    {
        CInstanceBase* instance = characters->GetInstancePtr(vid);
        if (!instance || !IsInEndState(*instance))
            continue;
        characters->DeleteCharacterInstance(vid);
        // The record goes as well; otherwise Update would find it without an instance and, if in
        // view, create the dead character again.
        if (const auto found = m_kNetActorDict.find(vid); found != m_kNetActorDict.end())
            __ForgetActor(found);
    }
    characters->DestroyDeadInstances();
}

void CNetworkActorManager::__RemoveDeadInstancesAndGroundItems()
{
    __RemoveDeadInstances();
    if (CPythonItem* items = CPythonItem::InstancePtr())
        items->DeleteAllItems();
}

// --- Records from the receivers -------------------------------------------------------------------

void CNetworkActorManager::AppendActor(const SNetworkActorData& data)
{
    // A main actor sent again only to change its mount keeps the world around it.
    if (IsMainActor(data.m_dwVID) && __IsMainActorMountStateKept(data))
        __RemoveDeadInstancesAndGroundItems();

    // One walk finds the record or the place a new one goes. The server hands out rising VIDs,
    // so a new actor's usually lies past the last one, which needs no walk at all.
    auto found = m_kNetActorDict.empty() || m_kNetActorDict.rbegin()->first < data.m_dwVID
                     ? m_kNetActorDict.end()
                     : m_kNetActorDict.lower_bound(data.m_dwVID);
    // lower_bound gives the first VID not below the one sought. With records 5 and 9, VID 9 is
    // overwritten in place, 7 is stored before 9, and 12 goes to the end without a search.
    if (found == m_kNetActorDict.end() || found->first != data.m_dwVID)
        found = __StoreActor(found, data);
    else
        found->second = data;
    if (!__IsVisibleActor(found->second))
        return;
    // Builds anew even over an existing instance, so a changed mount takes effect. If that fails
    // the record goes too, and Update does not retry it every frame.
    if (__AppendCharacterManagerActor(found->second))
        return;
    // Found again: making the instance may have changed the records.
    if (const auto kept = m_kNetActorDict.find(data.m_dwVID); kept != m_kNetActorDict.end())
        __ForgetActor(kept);
}

void CNetworkActorManager::RemoveActor(uint32_t vid)
{
    const auto found = m_kNetActorDict.find(vid);
    if (found == m_kNetActorDict.end())
        return;
    if (CPythonCharacterManager* characters = Characters(); characters && characters->GetInstancePtr(vid))
    {
        if (IsMainActor(vid))
            characters->DeleteCharacterInstance(vid);
        else
            characters->DeleteInstanceByFade(vid);
    }
    __ForgetActor(found);
}

// The VID must not be in the map yet: either insert would then leave the old record as it is, and
// the new data would be lost.
CNetworkActorManager::TActorDict::iterator CNetworkActorManager::__StoreActor(TActorDict::const_iterator place,
                                                                              const SNetworkActorData& data)
{
    TActorDict::node_type node = SpareActorNodes().Take();
    if (!node)
        return m_kNetActorDict.emplace_hint(place, data.m_dwVID, data);
    // A node outside the map may have its key changed, which lets one allocation serve a new VID.
    // Assigning the whole record leaves nothing of the previous actor.
    node.key() = data.m_dwVID;
    node.mapped() = data;
    return m_kNetActorDict.insert(place, std::move(node));
}

void CNetworkActorManager::MoveActor(const SNetworkMoveActorData& move)
{
    const auto found = m_kNetActorDict.find(move.m_dwVID);
    if (found == m_kNetActorDict.end())
        return;
    SNetworkActorData& data = found->second;

    // __FindOrCreateInstance does not fit here: the view test is on the move's destination, so an
    // actor about to walk into range gets its instance before it arrives.
    CInstanceBase* instance = __FindActor(move.m_dwVID);
    if (!instance &&
        (data.m_kAffectFlags.IsSet(CInstanceBase::AFFECT_SHOW_ALWAYS) || __IsVisiblePos(move.m_lPosX, move.m_lPosY)))
        instance = __AppendCharacterManagerActor(data);
    // A new instance was created from the record before the move is written into it, so it stands
    // where the actor was, and this push gives it the new move.
    if (instance)
        instance->PushTCPState(move.m_dwTime, Pixel(move.m_lPosX, move.m_lPosY), move.m_fRot, move.m_dwFunc,
                               move.m_dwArg);

    // The new move starts where the last Update left the actor, even halfway through another: at
    // 1250 on the way to 2000, a move to 500 runs from 1250.
    data.m_lSrcX = data.m_lCurX;
    data.m_lSrcY = data.m_lCurY;
    data.m_lDstX = move.m_lPosX;
    data.m_lDstY = move.m_lPosY;
    data.m_dwServerSrcTime = move.m_dwTime;
    // The local arrival time, so UpdatePosition never has to compare the two clocks.
    data.m_dwClientSrcTime = TimerGetMSec();
    data.m_dwDuration = move.m_dwDuration;
    data.m_fRot = move.m_fRot;
}

void CNetworkActorManager::SyncActor(uint32_t vid, int32_t x, int32_t y)
{
    const auto found = m_kNetActorDict.find(vid);
    if (found == m_kNetActorDict.end())
        return;
    SNetworkActorData& data = found->second;
    // The view test still uses the old position, as the record is changed only below.
    if (CInstanceBase* instance = __FindOrCreateInstance(data))
        instance->SyncPosition(x, y);
    // With start, end and current all equal, any rate gives the same point, so a move still
    // running cannot pull the actor away from here.
    data.m_lCurX = data.m_lSrcX = data.m_lDstX = x;
    data.m_lCurY = data.m_lSrcY = data.m_lDstY = y;
}

void CNetworkActorManager::SetActorValue(uint32_t vid, uint32_t value)
{
    const auto found = m_kNetActorDict.find(vid);
    if (found == m_kNetActorDict.end())
        return;
    SNetworkActorData& data = found->second;
    data.m_dwActorValue = value;
    if (CInstanceBase* instance = __FindOrCreateInstance(data))
        instance->SetActorTimedValue(value);
}

void CNetworkActorManager::UpdateActor(const SNetworkUpdateActorData& update)
{
    const auto found = m_kNetActorDict.find(update.m_dwVID);
    if (found == m_kNetActorDict.end())
        return;
    SNetworkActorData& data = found->second;

    // A new instance is made from the old record and then receives the new values like an existing
    // one. A show-always flag that arrives here counts for visibility only from the next Update.
    if (CInstanceBase* instance = __FindOrCreateInstance(data))
    {
        instance->ChangeArmor(update.m_dwArmor);
        instance->ChangeWeapon(update.m_dwWeapon, update.m_dwWeaponEffectVariant);
        instance->ChangeHair(update.m_dwHair);
        instance->ChangeAcce(update.m_dwAcce);
        instance->ChangeWing(update.m_dwWing);
        instance->SetStateFlags(update.m_dwStateFlags);
        instance->ChangeGuild(update.m_dwGuildID);
        instance->SetAffectFlagContainer(update.m_kAffectFlags);
        instance->SetMoveSpeed(update.m_dwMovSpd);
        instance->SetAttackSpeed(update.m_dwAtkSpd);
        instance->SetLevel(update.m_dwLevel);
        instance->SetAlignment(update.m_lAlignment);
        instance->SetPKMode(update.m_byPKMode);
        instance->SetArrow(update.m_dwArrow);
        instance->SetEffectItems(update.m_dwWeaponEffectItem, update.m_dwBodyEffectItem);
    }

    // The record has to follow even when an instance took the values, since a later creation is
    // built from the record.
    data.m_dwArmor = update.m_dwArmor;
    data.m_dwWeapon = update.m_dwWeapon;
    data.m_dwHair = update.m_dwHair;
    data.m_dwAcce = update.m_dwAcce;
    data.m_dwWing = update.m_dwWing;
    data.m_dwStateFlags = update.m_dwStateFlags;
    data.m_dwGuildID = update.m_dwGuildID;
    data.m_kAffectFlags = update.m_kAffectFlags;
    data.m_dwMovSpd = update.m_dwMovSpd;
    data.m_dwAtkSpd = update.m_dwAtkSpd;
    data.m_dwLevel = update.m_dwLevel;
    data.m_lAlignment = update.m_lAlignment;
    data.m_byPKMode = update.m_byPKMode;
    data.m_dwArrow = update.m_dwArrow;
    data.m_isExempt = update.m_isExempt;
    data.m_byRankTitle = update.m_byRankTitle;
    data.m_dwWeaponEffectVariant = update.m_dwWeaponEffectVariant;
    data.m_dwWeaponEffectItem = update.m_dwWeaponEffectItem;
    data.m_dwBodyEffectItem = update.m_dwBodyEffectItem;
}
