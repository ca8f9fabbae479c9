#pragma once

#include "base/PlayerSlotRecords.h"
#include "interface/AbstractSingleton.h"

#include <cstdint>
#include <utility>
#include <vector>

class CInstanceBase;

// The main character as the other engine layers see it: the network receivers fill it, the
// character layer asks who the main character is and reports target and instance changes.
// One implementation (the player state object); main thread only.
class IAbstractPlayer : public TAbstractSingleton<IAbstractPlayer>
{
public:
    ~IAbstractPlayer() override = default;

    virtual uint32_t GetMainCharacterIndex() = 0;
    // Stores the VID and, unless the camera mode is on, binds the main instance.
    virtual void SetMainCharacterIndex(uint32_t vid) = 0;
    virtual bool IsMainCharacterIndex(uint32_t vid) = 0;
    // A point index of 255 or more logs and gives 0.
    virtual int64_t GetStatus(uint32_t index) = 0;
    virtual const char* GetName() = 0;
    virtual void SetRace(uint32_t race) = 0;

    // Stamina while running; both set status point 9 to the current stamina.
    virtual void StartStaminaConsume(uint32_t consumptionPerSecond, uint32_t currentStamina) = 0;
    virtual void StopStaminaConsume(uint32_t currentStamina) = 0;

    virtual bool IsPartyMemberByVID(uint32_t vid) = 0;
    // False (and *pid untouched) when no party member carries the VID.
    virtual bool PartyMemberVIDToPID(uint32_t vid, uint32_t* pid) = 0;
    virtual bool IsSamePartyMember(uint32_t vid1, uint32_t vid2) = 0;

    // Item slots of the main character's windows. Invalid positions are ignored by the
    // setters and give 0 from the getters.
    virtual void SetItemData(TItemPos pos, const TItemData& data) = 0;
    virtual void SetItemCount(TItemPos pos, uint32_t count) = 0;
    virtual void SetItemVarekSocket(TItemPos pos, uint32_t socketIndex, int32_t value) = 0;
    virtual void SetItemAttribute(TItemPos pos, uint32_t attrIndex, uint8_t type, int16_t value) = 0;
    virtual uint32_t GetItemIndex(TItemPos pos) = 0;
    virtual uint32_t GetItemFlags(TItemPos pos) = 0;
    virtual uint32_t GetItemCount(TItemPos pos) = 0;
    virtual void SetItemTransmutation(TItemPos pos, uint32_t vnum) = 0;
    virtual uint32_t GetItemTransmutation(TItemPos pos) = 0;
    virtual bool IsEquipItem(TItemPos pos) = 0;

    // Quick slots by global index 0-35; larger indices are ignored.
    virtual void SetQuickSlot(uint32_t index, uint32_t slotType, uint32_t position) = 0;
    virtual void DelQuickSlot(uint32_t index) = 0;
    virtual void MoveQuickSlot(uint32_t source, uint32_t target) = 0;

    // Stores the five powers, then recomputes the derived battle points.
    virtual void SetWeaponPower(int32_t minPower, int32_t maxPower, int32_t minMagicPower, int32_t maxMagicPower,
                                int32_t addPower) = 0;

    virtual void SetTarget(uint32_t vid, bool forced) = 0;
    virtual void NotifyCharacterUpdate(uint32_t vid) = 0;
    // The character layer removes a character: the target is dropped when it was that VID.
    virtual void NotifyDeletingCharacterInstance(uint32_t vid) = 0;
    virtual void NotifyCharacterDead(uint32_t vid) = 0;
    virtual void NotifyChangePKMode() = 0;

    virtual void SetObserverMode(bool on) = 0;
    virtual void SetComboSkillFlag(bool on) = 0;

    virtual void StartEmotionProcess() = 0;
    virtual void EndEmotionProcess() = 0;

    // The character manager's instance of the main VID, or null.
    virtual CInstanceBase* GetMainInstance() = 0;

    // Camera mode: the view follows another character, named by SetMainInstanceName (null
    // clears the name).
    virtual bool GetCameraMode() const = 0;
    virtual void SetCameraMode(bool on) = 0;
    virtual void SetMainInstanceName(const char* name) = 0;
    virtual uint32_t GetTargetVID() const = 0;
    // Registers the effect file under a player effect index; false when it cannot be loaded.
    virtual bool RegisterEffect(uint32_t index, const char* fileName, bool cache) = 0;
    // Characters the automatic hunt leaves alone: (VID, second of the clock until which).
    virtual std::vector<std::pair<uint32_t, int64_t>>& GetAutoHuntIgnoreList() = 0;
    // The minimap's automatic hunt is switched on: the hunting character's walk is not stopped
    // by the advancing checks.
    virtual bool IsAutoHuntActive() const = 0;

    // Observer mode: the main character only watches and attacks nobody.
    virtual bool IsObserverMode() const = 0;
    // Team arena: the team of a VID (0 for none), whether the teams decide who may attack whom,
    // and whether a player carries the arena mark.
    virtual uint32_t GetFFTeamIndex(uint32_t vid) const = 0;
    virtual bool IsFFTeamMode() const = 0;
    virtual bool IsFFMarked(uint32_t vid) const = 0;
};
