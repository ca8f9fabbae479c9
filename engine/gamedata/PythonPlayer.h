#pragma once

#include "base/PlayerSlotRecords.h"
#include "base/Singleton.h"
#include "interface/AbstractPlayer.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct SSkillRecord;
struct TPixelPosition;
class CInstanceBase;
class IPlayerGameWindow;

#pragma pack(push, 1)
// One affect of the main character, as the server sends it.
struct TAffectData
{
    uint32_t dwType = 0;
    uint8_t bApplyOn = 0; // a point number; 0 matches any point in searches
    int32_t lApplyValue = 0;
    uint32_t dwFlag = 0;
    int32_t lDuration = 0; // seconds
    uint32_t lSPCost = 0;
};
static_assert(sizeof(TAffectData) == 21);
#pragma pack(pop)

// A member of the main character's party.
struct TPartyMemberInfo
{
    enum
    {
        AFFECT_SLOT_COUNT = 7,
    };

    uint32_t dwVID = 0; // 0 while the member is not linked to a visible character
    uint32_t dwPID = 0;
    std::string strName;
    uint8_t byState = 0; // PARTY_STATE_NORMAL 0 .. PARTY_STATE_DEFENDER 7
    uint8_t byHPPercentage = 0;
    std::array<int16_t, AFFECT_SLOT_COUNT> sAffects{};
};

// The player's own character state: identity, status points, item, quick and skill slots,
// party, affects and the feature flags. One instance, owned by the application object; also
// published as IAbstractPlayer. Main thread only.
class CPythonPlayer : public CSingleton<CPythonPlayer>, public IAbstractPlayer
{
public:
    enum
    {
        POINT_MAX_NUM = 255,
        QUICKSLOT_PAGE_SIZE = 8,
        QUICKSLOT_PAGE_COUNT = 4,
        AUTO_POTION_TYPE_HP = 0,
        AUTO_POTION_TYPE_SP = 1,
        AUTO_POTION_TYPE_NUM = 2,
        PLAYER_EFFECT_MAX_NUM = 1,
    };

    // Status point numbers the player state itself reads or derives.
    enum EPoint : uint32_t
    {
        POINT_LEVEL = 1,
        POINT_HP = 5,
        POINT_SP = 7,
        POINT_STAMINA = 9,
        POINT_ST = 12,
        POINT_DX = 14,
        POINT_IQ = 15,
        POINT_EVADE_RATE = 18,
        POINT_ATT_MIN = 29,
        POINT_ATT_MAX = 30,
        POINT_MIN_WEP = 200,
        POINT_MAX_WEP = 201,
        POINT_MIN_MAGIC_WEP = 202,
        POINT_MAX_MAGIC_WEP = 203,
        POINT_HIT_RATE = 204,
    };

    enum EReservedAction
    {
        RESERVED_ACTION_NONE = 0,
        RESERVED_ACTION_MOVE = 1,
        RESERVED_ACTION_PICK_ITEM = 2,
        RESERVED_ACTION_ATTACK = 3,
        RESERVED_ACTION_USE_SKILL = 4,
    };

    enum EMouseButton
    {
        MBT_LEFT = 0,
        MBT_RIGHT = 1,
        MBT_MIDDLE = 2,
        MBT_NUM = 3,
    };

    enum EMouseFunc
    {
        MBF_SMART = 0,
        MBF_MOVE = 1,
        MBF_CAMERA = 2,
        MBF_ATTACK = 3,
        MBF_SKILL = 4,
        MBF_AUTO = 5,
        MBF_QUEUE = 6,
    };

    struct SAutoPotionInfo
    {
        bool bActivated = false;
        int32_t currentAmount = 0;
        int32_t totalAmount = 0;
        int32_t inventorySlotIndex = 0;
    };

    CPythonPlayer();
    ~CPythonPlayer() override = default;

    // Resets the player state (entering the loading phase, player.Clear). Keeps the camera
    // mode, the game window, the attack queue, the mouse functions, the compass, play time,
    // auto potions, the check switches, the registered effect and the auto-hunt skip list.
    void Clear();
    void ClearSkillDict();
    // Once per game frame.
    void Update();

    // The game window the player state reports to; borrowed, null until set.
    void SetGameWindow(IPlayerGameWindow* window) { m_gameWindow = window; }

    void SetCameraMode(bool on) override { m_isCameraMode = on; }
    bool GetCameraMode() const override { return m_isCameraMode; }
    bool IsObserverMode() const override { return m_isObserverMode; }
    void SetName(const char* name);
    uint32_t GetRace() const { return m_race; }
    void SetPlayTime(uint32_t playTime) { m_playTime = playTime; }
    uint32_t GetPlayTime() const { return m_playTime; }
    void SetMainInstanceName(const char* name) override;
    uint32_t GetTargetVID() const override { return m_targetVID; }

    // index < 255; a larger index logs "CPythonPlayer::SetStatus - Set Status Type Error".
    void SetStatus(uint32_t index, int64_t value);
    // Recomputes the derived battle points from level, stats, race and weapon powers.
    void UpdateBattleStatus();
    // Flip the two skill checks and give the new value.
    bool ToggleCoolTime() { return m_isCoolTimeCheck = !m_isCoolTimeCheck; }
    bool ToggleLevelLimit() { return m_isLevelLimitCheck = !m_isLevelLimitCheck; }
    bool IsCoolTimeCheck() const { return m_isCoolTimeCheck; }
    bool IsLevelLimitCheck() const { return m_isLevelLimitCheck; }

    // The attack-queue limit (never below 3 after a frame); the affect receivers raise it.
    void SetModeByte(uint8_t limit) { m_attackQueueLimit = limit; }
    uint8_t GetModeByte() const { return m_attackQueueLimit; }

    bool IsStaminaConsuming() const { return m_isConsumingStamina; }
    float GetStamina() const { return m_currentStamina; }

    // Buttons above MBT_MIDDLE are refused (false) and read as 0.
    bool SetMouseFunc(uint32_t button, uint32_t func);
    uint32_t GetMouseFunc(uint32_t button) const;

    // --- IAbstractPlayer ---
    uint32_t GetMainCharacterIndex() override { return m_mainCharacterIndex; }
    void SetMainCharacterIndex(uint32_t vid) override;
    bool IsMainCharacterIndex(uint32_t vid) override { return m_mainCharacterIndex == vid; }
    // 0 (and a log line) for an index of 255 or more.
    int64_t GetStatus(uint32_t index) override;
    const char* GetName() override { return m_name.c_str(); }
    void SetRace(uint32_t race) override { m_race = race; }
    void StartStaminaConsume(uint32_t consumptionPerSecond, uint32_t currentStamina) override;
    void StopStaminaConsume(uint32_t currentStamina) override;
    bool IsPartyMemberByVID(uint32_t vid) override;
    bool PartyMemberVIDToPID(uint32_t vid, uint32_t* pid) override;
    bool IsSamePartyMember(uint32_t vid1, uint32_t vid2) override;
    void SetItemData(TItemPos pos, const TItemData& data) override;
    void SetItemCount(TItemPos pos, uint32_t count) override;
    void SetItemVarekSocket(TItemPos pos, uint32_t socketIndex, int32_t value) override;
    void SetItemAttribute(TItemPos pos, uint32_t attrIndex, uint8_t type, int16_t value) override;
    uint32_t GetItemIndex(TItemPos pos) override;
    uint32_t GetItemFlags(TItemPos pos) override;
    uint32_t GetItemCount(TItemPos pos) override;
    void SetItemTransmutation(TItemPos pos, uint32_t vnum) override;
    uint32_t GetItemTransmutation(TItemPos pos) override;
    bool IsEquipItem(TItemPos pos) override;
    void SetQuickSlot(uint32_t index, uint32_t slotType, uint32_t position) override;
    void DelQuickSlot(uint32_t index) override;
    void MoveQuickSlot(uint32_t source, uint32_t target) override;
    void SetWeaponPower(int32_t minPower, int32_t maxPower, int32_t minMagicPower, int32_t maxMagicPower,
                        int32_t addPower) override;
    void SetTarget(uint32_t vid, bool forced) override;
    void NotifyCharacterUpdate(uint32_t vid) override;
    void NotifyDeletingCharacterInstance(uint32_t vid) override;
    void NotifyCharacterDead(uint32_t vid) override;
    void NotifyChangePKMode() override;
    void SetObserverMode(bool on) override { m_isObserverMode = on; }
    void SetComboSkillFlag(bool on) override;
    void StartEmotionProcess() override;
    void EndEmotionProcess() override { m_isEmotionProcess = false; }
    CInstanceBase* GetMainInstance() override;
    // The main character's position; without one, the application's view centre.
    void GetMainCharacterPosition(TPixelPosition* position);
    // The main character's guild id; all bits set while there is no main character.
    uint32_t GetGuildID();
    // The main character's PK mode; 0 while there is no main character.
    uint8_t GetPKMode();

    bool IsEmotionProcess() const { return m_isEmotionProcess; }
    uint32_t GetAutoAttackTargetVID() const { return m_autoAttackTargetVID; }
    EReservedAction GetReservedAction() const { return m_reservedAction; }

    // --- Item slots ---
    bool IsValidItemPosition(TItemPos pos) const;
    // The slot record of a valid position, else null.
    const TItemData* GetItemData(TItemPos pos) const;
    int32_t GetItemVarekSocket(TItemPos pos, uint32_t socketIndex) const;
    void GetItemAttribute(TItemPos pos, uint32_t attrIndex, uint8_t* type, int16_t* value) const;
    uint32_t GetItemCountByVnum(uint32_t vnum) const;
    uint32_t GetItemCountByVnumNew(uint32_t vnum, int32_t socketValue) const;
    bool IsItem(TItemPos pos) const;
    bool IsEquipmentSlot(TItemPos pos) const;
    bool IsBeltInventorySlot(TItemPos pos) const;
    void MoveItemData(TItemPos source, TItemPos target);
    void RefreshInventory();
    static uint32_t GetItemGradeFromName(const char* name);

    // --- Skill slots ---
    // Binds a skill index to a slot below 255.
    void SetSkill(uint32_t slot, uint32_t skillIndex);
    // Through the skill-index map.
    bool GetSkillSlotIndex(uint32_t skillIndex, uint32_t* slot) const;
    // The first slot bound to the skill, searching the slots themselves.
    bool FindSkillSlotIndex(uint32_t skillIndex, uint32_t* slot) const;
    const TSkillInstance* GetSkillInstance(uint32_t slot) const;
    // Per slot; 0 (false) for a slot of 255 or more.
    uint32_t GetSkillIndex(uint32_t slot) const;
    int32_t GetSkillGrade(uint32_t slot) const;
    int32_t GetSkillLevel(uint32_t slot) const;
    float GetSkillCurrentEfficientPercentage(uint32_t slot) const;
    float GetSkillNextEfficientPercentage(uint32_t slot) const;
    float GetSkillCoolTime(uint32_t slot) const;
    float GetSkillElapsedCoolTime(uint32_t slot) const;
    bool IsSkillCoolTime(uint32_t slot) const;
    bool IsSkillActive(uint32_t slot) const;
    // Per skill index, through the map; 0 when the skill has no slot.
    int32_t GetSkillGradeNew(uint32_t skillIndex) const;
    int32_t GetSkillLevelNew(uint32_t skillIndex) const;
    // Grade and level inside the grade from the raw level (grade 1 counts from raw 20, 2 from
    // 30, 3 from 40), and the efficiencies of the raw level.
    void SetSkillLevel(uint32_t skillIndex, uint32_t grade, uint32_t rawLevel);
    // An old-style level update: the grade becomes unknown (-1).
    void SetSkillRawLevel(uint32_t slot, uint32_t level);
    void SetSkillCoolTime(uint32_t skillIndex);
    void EndSkillCoolTime(uint32_t skillIndex);
    void ActivavteSkill(uint32_t slot);
    void DeactivavteSkill(uint32_t slot);
    // Empties the skill slots; with all false, only the bindings of active skills (type 1)
    // are dropped from the map.
    void ClearSkillSlots(bool all);
    // Skill power in percent of a raw skill level (0 from level 42 on).
    static uint32_t GetSkillPower(uint32_t rawLevel);

    // --- Party ---
    void AppendPartyMember(uint32_t pid, const char* name);
    void LinkPartyMember(uint32_t pid, uint32_t vid);
    void UnlinkPartyMember(uint32_t pid);
    void UpdatePartyMemberInfo(uint32_t pid, uint8_t state, uint8_t hpPercentage);
    void UpdatePartyMemberAffect(uint32_t pid, uint8_t affectSlot, int16_t affect);
    void RemovePartyMember(uint32_t pid);
    void ExitParty();
    bool GetPartyMemberPtr(uint32_t pid, TPartyMemberInfo** member);
    bool PartyMemberPIDToVID(uint32_t pid, uint32_t* vid) const;
    bool IsPartyMemberByName(const char* name) const;
    size_t GetPartyMemberCount() const { return m_partyMembers.size(); }

    // --- Duel and revenge bookkeeping ---
    void RememberChallengeInstance(uint32_t vid);
    void RememberRevengeInstance(uint32_t vid);
    void RememberCantFightInstance(uint32_t vid);
    void ForgetInstance(uint32_t vid);
    bool IsChallengeInstance(uint32_t vid) const { return m_challengeInstances.contains(vid); }
    bool IsRevengeInstance(uint32_t vid) const { return m_revengeInstances.contains(vid); }
    bool IsCantFightInstance(uint32_t vid) const { return m_cantFightInstances.contains(vid); }

    // --- Affects ---
    void AddAffect(const TAffectData& affect);
    // Removes every affect of the type, of that point unless the point is 0.
    void RemoveAffect(uint32_t type, uint8_t applyOn);
    int32_t GetAffectDataIndex(uint32_t type, uint8_t applyOn) const;
    TAffectData GetAffectData(uint32_t type, uint8_t applyOn) const;
    bool AffectIndexToSkillIndex(uint32_t affect, uint32_t* skillIndex) const;

    // --- Quick slots ---
    void SetQuickPage(int32_t page);
    uint32_t GetQuickPage() const { return m_state.quickSlotPage; }
    uint32_t LocalQuickSlotIndexToGlobalQuickSlotIndex(uint32_t local) const;
    void GetLocalQuickSlot(uint32_t local, uint32_t* type, uint32_t* position) const;
    void GetGlobalQuickSlot(uint32_t global, uint32_t* type, uint32_t* position) const;

    // --- Other features ---
    void OpenPrivateShop() { m_isOpenPrivateShop = true; }
    void ClosePrivateShop() { m_isOpenPrivateShop = false; }
    bool IsOpenPrivateShop() const { return m_isOpenPrivateShop; }
    void NotifyDeadMainCharacter() { m_autoAttackTargetVID = 0; }
    // Drops the reserved action and the auto-attack target (duel-tournament message).
    void StopAndClearActions();
    void SetAutoPotionInfo(uint32_t type, const SAutoPotionInfo& info);
    // False (and nothing written) for a type of 2 or more.
    bool GetAutoPotionInfo(uint32_t type, SAutoPotionInfo* info) const;
    int32_t GetGuildAreaID() const { return m_guildAreaID; }

    // The player's own effects: only index 0 (the ground-pick effect) exists. Registering
    // loads the effect file with the effect manager (kept loaded with cache) and gives false
    // for another index or a file that does not load.
    bool RegisterEffect(uint32_t index, const char* fileName, bool cache) override;
    // Creates the registered effect at (x, -y, z); nothing for another index.
    void CreatePlayerEffect(uint32_t index, float x, float y, float z);

    // Points the compass at a map position and shows it at once.
    void SetDestinationCompass(int32_t x, int32_t y);
    void ShowCompassEffect();
    bool IsCompassActive() const { return m_isCompassActive; }
    uint32_t GetCompassLastShownTime() const { return m_compassLastShownTime; }

    // The server's "auto_hunt" command line: "auto_hunt start" starts the hunt where the main
    // character stands (or ends it, telling the server, while the character is busy),
    // "auto_hunt end" stops it, "auto_hunt distance 1" keeps it near its start (any other value
    // lets it roam). Other lines are ignored.
    void ProcessAutoHuntCommand(const char* command);
    void StopAutoHunt();
    bool IsAutoHuntStayNearStart() const { return m_isAutoHuntStayNearStart; }

    // Arena-team marks, filled by the player script module. A team of 0 or less removes the
    // VID's team; the team-mode flag is set with every call.
    void SetFFTeamIndex(uint32_t vid, int32_t team, bool teamMode);
    // Empties the team map and clears the team mode; the mark set stays.
    void ClearFFTeamIndex();
    void SetFFMarked(uint32_t vid, bool marked);
    void ClearFFMarked() { m_ffMarked.clear(); }
    bool IsFFMarked(uint32_t vid) const override { return m_ffMarked.contains(vid); }
    uint32_t GetFFTeamIndex(uint32_t vid) const override;
    bool IsFFTeamMode() const override { return m_isFFTeamMode; }

    // The auto-hunt skip list: (VID, expiry in seconds since the epoch).
    std::vector<std::pair<uint32_t, int64_t>>& GetAutoHuntIgnoreList() override { return m_autoHuntIgnore; }
    bool IsAutoHuntActive() const override;

private:
    // The part of the state that Clear zeroes as a whole.
    struct SPlayerStateData
    {
        std::array<TItemData, INVENTORY_SLOT_COUNT> inventory{};
        std::array<TItemData, DRAGON_SOUL_SLOT_COUNT> dragonSoul{};
        std::array<TItemData, SPECIAL_SLOT_COUNT> upgrade{};
        std::array<TItemData, SPECIAL_SLOT_COUNT> book{};
        std::array<TItemData, SPECIAL_SLOT_COUNT> stone{};
        std::array<TItemData, SPECIAL_SLOT_COUNT> change{};
        std::array<TItemData, SPECIAL_SLOT_COUNT> giftBox{};
        std::array<TItemData, SWITCHBOT_SLOT_COUNT> switchbot{};
        std::array<TQuickSlot, QUICKSLOT_MAX_NUM> quickSlots{};
        std::array<TSkillInstance, SKILL_SLOT_COUNT> skills{};
        std::array<int64_t, POINT_MAX_NUM> points{};
        uint32_t quickSlotPage = 0;
    };

    void CallGameWindow(const char* method) const;
    void CallGameWindow(const char* method, int64_t arg) const;
    // Seconds of the game timer.
    static float GetGameSeconds();

    // The record array and cell of a valid position, else null.
    TItemData* FindItemSlot(TItemPos pos);
    const TItemData* FindItemSlot(TItemPos pos) const;
    // Calls f(record) for every record of the inventory array and the given special windows.
    template <typename F>
    void ForEachItem(std::initializer_list<uint8_t> specialWindows, F&& f) const;
    bool HasItemPrototype(uint32_t vnum) const;

    void ClearReservedAction();
    void UpdateStamina();
    std::map<uint32_t, TPartyMemberInfo>::const_iterator FindPartyMemberByVID(uint32_t vid) const;
    std::vector<TAffectData>::const_iterator FindAffect(uint32_t type, uint8_t applyOn) const;

    // Mode flags.
    bool m_isCameraMode = false;
    bool m_isObserverMode = false;
    bool m_isOpenPrivateShop = false;
    bool m_isEmotionProcess = false;

    // Identity.
    IPlayerGameWindow* m_gameWindow = nullptr;
    std::string m_mainInstanceName;
    std::string m_name;
    uint32_t m_mainCharacterIndex = 0;
    uint32_t m_race = 0;

    // Weapon powers sent by the server.
    int32_t m_minWeaponPower = 0;
    int32_t m_maxWeaponPower = 0;
    int32_t m_minMagicWeaponPower = 0;
    int32_t m_maxMagicWeaponPower = 0;
    int32_t m_addWeaponPower = 0;

    // Input and action state.
    uint32_t m_autoAttackTargetVID = 0;
    // A press on this ground item is refused. Nothing records a picked item yet, so it stays 0.
    uint32_t m_alreadyPickedItemVID = 0;
    EReservedAction m_reservedAction = RESERVED_ACTION_NONE;
    uint32_t m_reservedTargetVID = 0;
    uint32_t m_reservedItemVID = 0;
    uint32_t m_reservedSkillSlot = 0;
    float m_reservedSkillRange = 0.0f;
    std::array<float, 3> m_reservedDestination{};
    float m_reserveTimer = 0.0f;
    bool m_isUp = false;
    bool m_isDown = false;
    bool m_isLeft = false;
    bool m_isRight = false;
    bool m_isAttackKey = false;
    bool m_isMultiKeyWalking = false;
    bool m_isAutoCameraRotation = true;
    bool m_isMouseWalking = false;
    bool m_isMouseDirectionWalking = false;
    float m_cameraRotationSpeed = 20.0f;
    int32_t m_currentSkillSlot = -1;
    std::array<uint32_t, MBT_NUM> m_mouseFunc{MBF_SMART, MBF_CAMERA, MBF_CAMERA};
    float m_minGroundClickDistance = 40.0f;
    std::vector<uint32_t> m_attackQueue;
    uint8_t m_attackQueueLimit = 3;

    // Target.
    uint32_t m_targetVID = 0;
    uint32_t m_targetHoldTime = 0;

    SPlayerStateData m_state;

    // Skill bookkeeping.
    std::map<uint32_t, uint32_t> m_skillSlotByIndex;
    bool m_isCoolTimeCheck = true;
    bool m_isLevelLimitCheck = true;

    // Party and PvP sets.
    std::map<uint32_t, TPartyMemberInfo> m_partyMembers;
    std::set<uint32_t> m_challengeInstances;
    std::set<uint32_t> m_revengeInstances;
    std::set<uint32_t> m_cantFightInstances;

    // Stamina.
    bool m_isConsumingStamina = false;
    float m_currentStamina = 0.0f;
    float m_staminaConsumptionPerSecond = 0.0f;

    // Compass.
    bool m_isCompassActive = false;
    int32_t m_compassDestinationX = 0;
    int32_t m_compassDestinationY = 0;
    uint32_t m_compassLastShownTime = 0;

    int32_t m_guildAreaID = -1;
    std::array<uint32_t, PLAYER_EFFECT_MAX_NUM> m_playerEffectIds{};
    uint32_t m_playTime = 0;
    std::array<SAutoPotionInfo, AUTO_POTION_TYPE_NUM> m_autoPotions{};

    // Affects.
    std::vector<TAffectData> m_affects;
    std::map<uint32_t, uint32_t> m_affectToSkill;

    // Auto hunt.
    std::vector<std::pair<uint32_t, int64_t>> m_autoHuntIgnore;
    uint32_t m_autoHuntTargetVID = 0;
    uint32_t m_autoHuntRestartCountdown = 0;
    uint32_t m_autoHuntStuckCounter = 0;
    bool m_isAutoHuntStayNearStart = false;
    bool m_isAutoHuntAttacking = false;
    std::array<float, 3> m_autoHuntStartPosition{};
    std::array<float, 3> m_autoHuntLastPosition{};

    // Arena-team marks.
    std::map<uint32_t, uint32_t> m_ffTeamIndex;
    std::set<uint32_t> m_ffMarked;
    bool m_isFFTeamMode = false;

    // --- Control of the main character: keys and mouse, targeting, reserved actions, skill
    // use, quick-slot requests, emotions and fishing (PythonPlayerInput.cpp,
    // PythonPlayerTarget.cpp, PythonPlayerSkillUse.cpp, PythonPlayerControl.cpp) ---
public:
    enum ESpecialSkill : uint32_t
    {
        SKILL_INDEX_COMBO = 122,
        SKILL_INDEX_FISHING = 123,
        SKILL_INDEX_RIDING = 130,
        SKILL_INDEX_SUMMON = 131,
    };

    enum EMouseButtonState
    {
        MBS_CLICK = 0,
        MBS_PRESS = 1,
    };

    // Keys: the arrow keys' DirectInput codes, or a direction 0-3 (up, down, left, right).
    void SetSingleDIKKeyState(int key, bool pressed);
    void NEW_SetSingleDirKeyState(int direction, bool pressed);
    void NEW_SetMultiKeyState(bool left, bool right, bool up, bool down);
    void SetAttackKeyState(bool pressed);
    // Dispatches by the button's mouse function; false for a button above the middle one.
    bool SetMouseState(uint32_t button, uint32_t state);
    void SetMouseMiddleButtonState(uint32_t state) { NEW_SetMouseCameraState(state); }
    void SetQuickCameraMode(bool on);
    void ResetCameraRotation();
    void SetAutoCameraRotationSpeed(float speed) { m_cameraRotationSpeed = speed; }
    // Attack in the current or key direction, or shoot at the target in bow mode.
    void NEW_Attack();
    // Walk in a direction relative to the camera (0 = away from the camera).
    bool NEW_MoveToDirection(float rotation);
    void NEW_Stop();
    // True for a player character or a building.
    bool OpenCharacterMenu(uint32_t vid);
    // The per-frame input step: the reserved action, then the held keys and buttons.
    void ProcessInput();
    bool IsMouseWalking() const { return m_isMouseWalking; }
    uint32_t GetReservedTargetVID() const { return m_reservedTargetVID; }
    float GetReservedSkillRange() const { return m_reservedSkillRange; }

    // The queue of stones to attack in turn: a VID already queued leaves it instead; 0 empties
    // the queue when removing.
    void AddAttackQueue(uint32_t vid);
    void RemoveAttackQueue(uint32_t vid);
    const std::vector<uint32_t>& GetAttackQueue() const { return m_attackQueue; }

    // Ground items.
    void PickCloseItem();
    void SendClickItemPacket(uint32_t itemVID);

    // Skill use.
    void ClickSkillSlot(uint32_t slot);
    void ChangeCurrentSkillNumberOnly(uint32_t slot);
    void UseGuildSkill(uint32_t slot);
    int32_t GetCurrentSkillSlot() const { return m_currentSkillSlot; }

    // Quick-slot requests to the server (the server answers with the slot changes).
    void RequestAddLocalQuickSlot(uint32_t local, uint32_t type, uint32_t position);
    void RequestAddToEmptyLocalQuickSlot(uint32_t type, uint32_t position);
    void RequestDeleteGlobalQuickSlot(uint32_t global);
    void RequestMoveGlobalQuickSlotToLocalQuickSlot(uint32_t global, uint32_t local);
    void RequestUseLocalQuickSlot(uint32_t local);
    void RemoveQuickSlotByValue(uint32_t type, uint32_t position);

    // The kiss emotion toward the target; the emotion number is not used.
    void ActEmotion(uint32_t emotion);
    void NEW_Fishing();
    // Pulls the line in while it is out, at most every 500 ms; true when the request went out.
    bool CancelFishing();
    // The main instance was (re)created: its actor reports to the main character's handler.
    void UpdateMainActorState(uint32_t vid, bool flag);
    // Milliseconds of the game clock (the frame clock when there is one): target holds, send
    // throttles and the compass count in it.
    static uint32_t GetGameMilliseconds();

    // Calls of the main character's actor handler into the game window.
    void NotifyGameWindow(const char* method) const { CallGameWindow(method); }
    void NotifyGameWindow(const char* method, int64_t arg) const { CallGameWindow(method, arg); }

protected:
    // Protected rather than private: the tests drive the handlers that mouse picking and the
    // frame step reach.
    using TGameWindowArgs = std::initializer_list<std::variant<int64_t, std::string, double>>;
    void CallGameWindowArgs(const char* method, TGameWindowArgs args) const;
    // (main VID, key) to a refusal method of the game window.
    void NotifyRefusal(const char* method, const char* key);

    enum
    {
        // The affect flag of a charge that is ready to rush.
        AFFECT_CHARGE_READY = 31,
    };
    static const SSkillRecord* __FindSkillDefinition(uint32_t skillIndex);
    // The distance that skill ranges are measured by: boss targets count 200 nearer.
    static float __GetSkillDistance(CInstanceBase& main, CInstanceBase& target);

    // Input.
    bool __CanMove();
    bool __CanAttack();
    static bool __IsControlPressed();
    static bool __IsLeftControlPressed();
    static bool __IsLeftShiftPressed();
    static float __GetScreenAngle(float x, float y);
    float __GetMouseScreenRotation() const;
    float __GetCameraRotation() const;
    bool __GetPickingPoint(TPixelPosition* position) const;
    void NEW_SetMouseSmartState(uint32_t state, bool autoAttack);
    void NEW_SetMouseMoveState(uint32_t state);
    void NEW_SetMouseCameraState(uint32_t state);
    void __OnPressSmart(CInstanceBase& main, bool autoAttack);
    void __OnClickSmart(CInstanceBase& main, bool autoAttack);
    void __OnPressItem(CInstanceBase& main, uint32_t itemVID);
    void __OnPressActor(CInstanceBase& main, uint32_t vid, bool autoAttack);
    void __OnClickActor(CInstanceBase& main, uint32_t vid, bool autoAttack);
    void __OnPressGround(CInstanceBase& main, const TPixelPosition& position);
    void __OnClickGround(CInstanceBase& main, const TPixelPosition& position);
    void __OnPressScreen(CInstanceBase& main);
    void __ReserveClickActor(uint32_t vid);
    void __ReservePickItem(uint32_t itemVID);
    void __ReserveUseSkill(uint32_t vid, uint32_t slot, float range);
    void __ReserveMove(const TPixelPosition& destination);
    // True while the frame's input step must end here.
    bool __ProcessReservedAction(CInstanceBase& main);
    void __ReserveProcess_ClickActor();
    void __UpdateAutoAttack();
    void __UpdateAttackQueue();
    bool __HasEnoughArrow();
    bool __CanShot(CInstanceBase& main, CInstanceBase& target);
    bool __IsReservedChargeSkill() const;
    void __ClearAutoAttackAndTarget();

    // Targeting.
    CInstanceBase* __GetTargetInstance();
    CInstanceBase* __GetAliveTargetInstance();
    CInstanceBase* __GetDeadTargetInstance();
    CInstanceBase* __GetPickedInstance();
    void __ClearTarget();
    static CInstanceBase* __GetInstance(uint32_t vid);

    // Skill use.
    bool __CanUseSkill();
    bool __CheckSpecialSkill(uint32_t slot);
    bool __CheckSkillUsable(uint32_t slot);
    bool __CheckShortageSP(uint32_t slot) const;
    bool __HasItemAnywhere(uint32_t vnum) const;
    // False when the skill was reserved (out of range) or refused.
    bool __CheckSkillRange(CInstanceBase& main, CInstanceBase& target, uint32_t slot);
    void __AddExtraFlyTargets(CInstanceBase& main, CInstanceBase& target, uint32_t slot);
    bool __UseSkill(uint32_t slot);
    void __SendUseSkill(uint32_t slot, uint32_t targetVID);
    void __RunCoolTime(uint32_t slot);

    // Automatic hunt (PythonPlayerAutoHunt.cpp).
    void __UpdateAutoHunt();
    CInstanceBase* __FindAutoHuntVictim(CInstanceBase& main, const TPixelPosition& centre);
    void __AttackAutoHuntVictim(CInstanceBase& victim);
    void __ClearAutoHuntTargets();

    // Features.
    void __SendClickActorPacket(CInstanceBase& instance);
    void __UpdateCompass();
    void __UpdateGuildArea();

    float m_keyRotation = 0.0f;
    uint32_t m_lastFishingCancelTime = 0;
    uint32_t m_lastClickActorTime = 0;
};
