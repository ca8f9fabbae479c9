#pragma once

// The characters the game server reports around the player, also those too far away to be
// drawn. One record (a network actor) per VID follows the character's movement while it has no
// character instance; the instance is created through the character manager only once the
// actor becomes visible: it is the main actor, it always shows (affect flag or race), or it is
// within the character manager's view range of the main actor. Records live from AppendActor to
// RemoveActor, SetMainActor or Destroy; instances come and go with visibility.
// Owned by the game connection. Main thread only.

#include "actor/AffectFlagContainer.h"
#include "base/ReferenceObject.h"

#include <cstdint>
#include <map>
#include <string>

class CInstanceBase;

// One network actor. Positions are local map coordinates.
struct SNetworkActorData
{
    std::string m_stName;
    CAffectFlagContainer m_kAffectFlags;
    uint8_t m_bType = 0;
    uint32_t m_dwVID = 0;
    uint32_t m_dwStateFlags = 0;
    uint32_t m_dwEmpireID = 0;
    uint32_t m_dwRace = 0;
    uint32_t m_dwMovSpd = 0;
    uint32_t m_dwAtkSpd = 0;
    float m_fRot = 0.0f;
    int32_t m_lCurX = 0;
    int32_t m_lCurY = 0;
    int32_t m_lSrcX = 0;
    int32_t m_lSrcY = 0;
    int32_t m_lDstX = 0;
    int32_t m_lDstY = 0;
    // The server time of the last move, the local milliseconds when it arrived, its length.
    uint32_t m_dwServerSrcTime = 0;
    uint32_t m_dwClientSrcTime = 0;
    uint32_t m_dwDuration = 0;
    uint32_t m_dwArmor = 0;
    uint32_t m_dwWeapon = 0;
    uint32_t m_dwHair = 0;
    uint32_t m_dwAcce = 0;
    uint32_t m_dwWing = 0;
    // The values only the character instance interprets, carried into its create data.
    uint32_t m_dwLevel = 0;
    uint8_t m_isExempt = 0;
    uint8_t m_byRankTitle = 0;
    uint32_t m_dwActorValue = 0;
    int32_t m_lAlignment = 0;
    uint32_t m_dwArrow = 0;
    uint8_t m_byPKMode = 0;
    uint32_t m_dwMountVnum = 0;
    uint32_t m_dwGuildID = 0;
    uint32_t m_dwWeaponEffectVariant = 0;
    uint32_t m_dwWeaponEffectItem = 0;
    uint32_t m_dwBodyEffectItem = 0;
    uint32_t m_dwReserved = 0;

    bool IsMounting() const { return m_dwMountVnum != 0; }
    // The position along the last move at the given local milliseconds.
    void UpdatePosition(uint32_t now);
    bool IsMoving(uint32_t now) const { return now - m_dwClientSrcTime < m_dwDuration; }
};

// A move of one actor; the position is local, the rotation in degrees.
struct SNetworkMoveActorData
{
    uint32_t m_dwVID = 0;
    uint32_t m_dwTime = 0;
    int32_t m_lPosX = 0;
    int32_t m_lPosY = 0;
    float m_fRot = 0.0f;
    uint32_t m_dwFunc = 0;
    uint32_t m_dwArg = 0;
    uint32_t m_dwDuration = 0;
};

// A change of look or state of one actor. A mount changes only with the actor sent again.
struct SNetworkUpdateActorData
{
    uint32_t m_dwVID = 0;
    uint32_t m_dwGuildID = 0;
    uint32_t m_dwArmor = 0;
    uint32_t m_dwWeapon = 0;
    // Sent between weapon and hair; no part uses it.
    uint32_t m_dwUnusedPart = 0;
    uint32_t m_dwHair = 0;
    uint32_t m_dwAcce = 0;
    uint32_t m_dwWing = 0;
    uint32_t m_dwStateFlags = 0;
    uint8_t m_byStateExtra = 0;
    uint32_t m_dwMovSpd = 0;
    uint32_t m_dwAtkSpd = 0;
    uint32_t m_dwLevel = 0;
    int32_t m_lAlignment = 0;
    uint8_t m_byPKMode = 0;
    uint32_t m_dwArrow = 0;
    uint8_t m_isExempt = 0;
    uint8_t m_byRankTitle = 0;
    uint32_t m_dwWeaponEffectVariant = 0;
    uint32_t m_dwWeaponEffectItem = 0;
    uint32_t m_dwBodyEffectItem = 0;
    uint32_t m_dwReserved = 0;
    CAffectFlagContainer m_kAffectFlags;
};

class CNetworkActorManager : public CReferenceObject
{
public:
    // Races shown at any distance.
    static constexpr uint32_t kAlwaysShownRaces[] = {14201, 14202, 14203, 14204, 20375, 20387, 20388};
    // Monsters below this rank take the dog-mode race while that option is on.
    static constexpr uint8_t kModeValueMaxRank = 4;
    static constexpr uint32_t kModeValue = 101;

    using TActorDict = std::map<uint32_t, SNetworkActorData>;

    CNetworkActorManager() = default;
    ~CNetworkActorManager() override;

    // Drops every record and forgets the main actor.
    void Destroy();

    // Drops every record; the main position starts again at (0, 0).
    void SetMainActor(uint32_t vid);
    bool IsMainActor(uint32_t vid) const { return vid == m_dwMainVID; }

    void AppendActor(const SNetworkActorData& data);
    void RemoveActor(uint32_t vid);
    void MoveActor(const SNetworkMoveActorData& move);
    void SyncActor(uint32_t vid, int32_t x, int32_t y);
    void UpdateActor(const SNetworkUpdateActorData& update);
    void SetActorValue(uint32_t vid, uint32_t value);

    // Once per frame: positions follow their moves; actors that became visible get instances.
    void Update();

    const SNetworkActorData* FindActor(uint32_t vid) const;
    std::size_t GetActorCount() const { return m_kNetActorDict.size(); }
    uint32_t GetMainActorVID() const { return m_dwMainVID; }

private:
    bool __IsVisibleActor(const SNetworkActorData& data) const;
    bool __IsVisiblePos(int32_t x, int32_t y) const;
    bool __IsMainActorMountStateKept(const SNetworkActorData& data) const;
    CInstanceBase* __AppendCharacterManagerActor(SNetworkActorData& data);
    // The actor's instance, created first when the actor is visible; null otherwise.
    CInstanceBase* __FindOrCreateInstance(SNetworkActorData& data);
    CInstanceBase* __FindActor(uint32_t vid) const;
    void __RemoveDeadInstances();
    void __RemoveDeadInstancesAndGroundItems();
    void __UpdateMainActorPosition();
    // Enters a record for a VID not kept yet at the place its lookup found (the first record past it).
    TActorDict::iterator __StoreActor(TActorDict::const_iterator place, const SNetworkActorData& data);
    // The record goes, its node kept for the next actor.
    void __ForgetActor(TActorDict::iterator at);
    void __ForgetAllActors();

    uint32_t m_dwMainVID = 0;
    int32_t m_lMainPosX = 0;
    int32_t m_lMainPosY = 0;
    TActorDict m_kNetActorDict;
};
