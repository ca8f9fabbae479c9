/*
 * Keeps one character's game state around an embedded actor and offers it through short methods
 * that read a field or pass the question on, and longer ones grouped by topic. Move states enter
 * through PushTCPState and PushLocalState and wait in a list, damage numbers wait in a second
 * queue, and Update works on both. Effects are held as numeric handles, with 0 for none, and a
 * handle has to be detached before it is cleared. Effect ids, colours, titles, the pair sets and
 * the display switches are static and shared by all characters, and CreateSystem must run before
 * New.
 */
#pragma once

// The game-side object behind every character the client shows: the player's own character,
// other players, monsters, NPCs, stones, buildings and map objects. It owns one actor (model,
// motion, collision and battle work) and adds what the game and the server know about the
// character: its VID, race, name, empire, guild, level, alignment, equipment, affect flags, the
// queue of server move states, the effects attached to it and its name colour. Instances come
// from a pool (New/Delete); Delete resets an instance before it goes back. Main thread only.
//
// The main instance is the character manager's main instance. Map queries go through
// IAbstractGameMap; without one the instance keeps the heights it has.

#include "actor/ActorInstance.h"
#include "actor/AffectFlagContainer.h"
#include "base/DynamicPool.h"
#include "graphics/GraphicBase.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

class CItemData;
class CPythonCharacterManager;

// The actor is a member and not a pointer, so GetGraphicThingInstancePtr never returns null. A
// pointer kept after Delete refers to whatever character the reused instance holds next.
class CInstanceBase
{
public:
    // Every character is one: they come from a slot pool of large pages (a crowd of thousands
    // is tens of megabytes of them).
    static void* operator new(std::size_t size);
    // Because the destructor is virtual, the size passed here is that of the object's real type,
    // the same size operator new was asked for.
    static void operator delete(void* at, std::size_t size);

    // SetInstanceType passes these values unchanged to the actor as its type. The actor knows
    // further types without a name here; IsMount and IsActorType3 ask for two of them.
    enum EInstanceType
    {
        INSTANCE_TYPE_ENEMY = 0,
        INSTANCE_TYPE_NPC = 1,
        INSTANCE_TYPE_STONE = 2,
        INSTANCE_TYPE_BUILDING = 5,
        INSTANCE_TYPE_PLAYER = 6,
        INSTANCE_TYPE_OBJECT = 10,
    };

    // The horse modes repeat the modes 1 to 7 at a distance of 8: MOTION_MODE_BOW is 5 and
    // MOTION_MODE_HORSE_BOW is 13. Fishing (8) and the wedding dress (16) are outside this
    // pairing.
    enum EMotionMode
    {
        MOTION_MODE_GENERAL = 1,
        MOTION_MODE_ONEHAND_SWORD = 2,
        MOTION_MODE_TWOHAND_SWORD = 3,
        MOTION_MODE_DUALHAND_SWORD = 4,
        MOTION_MODE_BOW = 5,
        MOTION_MODE_FAN = 6,
        MOTION_MODE_BELL = 7,
        MOTION_MODE_FISHING = 8,
        MOTION_MODE_HORSE = 9,
        MOTION_MODE_HORSE_ONEHAND_SWORD = 10,
        MOTION_MODE_HORSE_TWOHAND_SWORD = 11,
        MOTION_MODE_HORSE_DUALHAND_SWORD = 12,
        MOTION_MODE_HORSE_BOW = 13,
        MOTION_MODE_HORSE_FAN = 14,
        MOTION_MODE_HORSE_BELL = 15,
        MOTION_MODE_WEDDING_DRESS = 16,
    };

    enum EMotion
    {
        MOTION_WAIT = 1,
        MOTION_WALK = 2,
        MOTION_RUN = 3,
        MOTION_INTRO_WAIT = 22,
        MOTION_INTRO_SELECTED = 23,
        MOTION_INTRO_NOT_SELECTED = 24,
        // Played once, in place of the wait motion, when Create gets a non-player character with
        // bit 1 of its state flags set.
        MOTION_SPAWN = 25,
        MOTION_FISHING_THROW = 26,
        MOTION_FISHING_WAIT = 27,
        MOTION_FISHING_STOP = 28,
        MOTION_FISHING_REACT = 29,
        MOTION_FISHING_CATCH = 30,
        MOTION_FISHING_FAIL = 31,
        MOTION_SPECIAL_BASE = 33,
        MOTION_SKILL = 50,
        // From this number on Update takes the weapon out of the character's hand. MOTION_DIG lies
        // in the range too but keeps its weapon, so a new motion above 306 that needs one has to
        // be added to that exception.
        MOTION_EMOTION_FIRST = 306,
        MOTION_DIG = 325,
    };

    // The affects a character shows; the affect effect of affect a is EFFECT_AFFECT + a.
    enum EAffect
    {
        // IsGameMaster is nothing more than a test of this bit.
        AFFECT_QUOR = 0,
        // The one affect that IsInvisibility tests, and with it IsVisible. A character with only
        // AFFECT_EUNHYEONG or AFFECT_REVIVE_INVISIBILITY set still counts as visible there.
        AFFECT_INVISIBILITY = 1,
        AFFECT_POISON = 3,
        AFFECT_SLOW = 4,
        AFFECT_STUN = 5,
        AFFECT_DUNGEON_READY = 6,
        AFFECT_SHOW_ALWAYS = 7,
        AFFECT_GEOMGYEONG = 15,
        AFFECT_CHEONGEUN = 16,
        AFFECT_GYEONGGONG = 17,
        AFFECT_EUNHYEONG = 18,
        AFFECT_GWIGEOM = 19,
        AFFECT_GONGPO = 20,
        AFFECT_JUMAGAP = 21,
        AFFECT_HOSIN = 22,
        AFFECT_BOHO = 23,
        AFFECT_KWAESOK = 24,
        AFFECT_HEUKSIN = 25,
        AFFECT_MUYEONG = 26,
        AFFECT_REVIVE_INVISIBILITY = 27,
        AFFECT_FIRE = 28,
        AFFECT_GICHEON = 29,
        AFFECT_JEUNGRYEOK = 30,
        AFFECT_PABEOP = 32,
        AFFECT_FALLEN_CHEONGEUN = 33,
        AFFECT_WAR_FLAG1 = 35,
        AFFECT_WAR_FLAG2 = 36,
        AFFECT_WAR_FLAG3 = 37,
        AFFECT_BATTLEPASS = 42,
        AFFECT_AUTO_HUNT_FLAG = 43,
        // Length of m_adwAffectEffect, so an affect used as its index must lie between 0 and 95.
        // The matching effect slots run from 27 to 122 and end just below EFFECT_EMOTICON at 124;
        // a count above 97 would run into the emoticons.
        AFFECT_NUM = 96,
    };

    // The slots of the effect-type registry that have names; the others are reached as a named
    // slot plus an offset (an affect, an empire, an emoticon) or by number.
    enum EEffect
    {
        EFFECT_DUST = 0,
        EFFECT_STUN = 1,
        EFFECT_HIT = 2,
        EFFECT_FLAME_ATTACK = 3,
        EFFECT_FLAME_HIT = 4,
        EFFECT_FLAME_ATTACH = 5,
        EFFECT_ELECTRIC_ATTACK = 6,
        EFFECT_ELECTRIC_HIT = 7,
        EFFECT_ELECTRIC_ATTACH = 8,
        EFFECT_SPAWN_APPEAR = 9,
        EFFECT_SPAWN_DISAPPEAR = 10,
        EFFECT_LEVELUP = 11,
        EFFECT_SKILLUP = 12,
        EFFECT_HPUP_RED = 13,
        EFFECT_SPUP_BLUE = 14,
        EFFECT_SPEEDUP_GREEN = 15,
        EFFECT_DXUP_PURPLE = 16,
        EFFECT_CRITICAL = 17,
        EFFECT_PENETRATE = 18,
        EFFECT_BLOCK = 19,
        EFFECT_DODGE = 20,
        EFFECT_FIRECRACKER = 21,
        EFFECT_SPIN_TOP = 22,
        // The sword aura of AFFECT_GEOMGYEONG is EFFECT_WEAPON + 1, its spear aura + 2.
        EFFECT_WEAPON = 23,
        // Affect 3 (AFFECT_POISON) is shown by slot 27 + 3 = 30; AffectEffect does this sum.
        EFFECT_AFFECT = 27,
        // The emoticon number is added to this, so emoticon 11 is slot 135. Offsets up to 128 stay
        // below EFFECT_SELECT at 253.
        EFFECT_EMOTICON = 124,
        EFFECT_SELECT = 253,
        EFFECT_TARGET = 254,
        // The empire number is added here. Slots 255 to 259 are available for it, since
        // EFFECT_HORSE_DUST follows at 260.
        EFFECT_EMPIRE = 255,
        EFFECT_HORSE_DUST = 260,
        // The slots after this one have no names up to 323; the next named slot is
        // EFFECT_DAMAGE_TARGET at 324.
        EFFECT_REFINED = 261,
        EFFECT_DAMAGE_TARGET = 324,
        EFFECT_DAMAGE_NOT_TARGET = 325,
        EFFECT_DAMAGE_SELFDAMAGE = 326,
        EFFECT_DAMAGE_SELFDAMAGE2 = 327,
        EFFECT_DAMAGE_POISON = 328,
        EFFECT_DAMAGE_MISS = 329,
        EFFECT_DAMAGE_TARGETMISS = 330,
        EFFECT_DAMAGE_CRITICAL = 331,
        EFFECT_SUCCESS = 332,
        EFFECT_FAIL = 333,
        EFFECT_FR_SUCCESS = 334,
        EFFECT_LEVELUP_ON_14_FOR_GERMANY = 335,
        EFFECT_LEVELUP_UNDER_15_FOR_GERMANY = 336,
        EFFECT_PERCENT_DAMAGE1 = 337,
        EFFECT_PERCENT_DAMAGE2 = 338,
        EFFECT_PERCENT_DAMAGE3 = 339,
        EFFECT_AUTO_HPUP = 340,
        EFFECT_AUTO_SPUP = 341,
        EFFECT_RAMADAN_RING_EQUIP = 342,
        EFFECT_HALLOWEEN_CANDY_EQUIP = 343,
        EFFECT_HAPPINESS_RING_EQUIP = 344,
        EFFECT_LOVE_PENDANT_EQUIP = 345,
        EFFECT_BOSS = 347,
        EFFECT_STONE_QUQUE = 348,
        EFFECT_ACCE_SUCESS_ABSORB = 349,
        EFFECT_ACCE_EQUIP = 350,
        EFFECT_ACCE_BACK = 351,
        EFFECT_DIRECTION = 352,
        // One past the highest slot. It sizes the id and bone tables, and GetRegisteredEffectID
        // answers 0 for a number at or above it, so a slot added at the end needs this value
        // raised as well.
        EFFECT_NUM = 353,
    };

    // The effect slot that shows an affect.
    static constexpr uint32_t AffectEffect(uint32_t affect) { return EFFECT_AFFECT + affect; }

    enum EPKMode
    {
        PK_MODE_PEACE = 0,
        PK_MODE_REVENGE = 1,
        PK_MODE_FREE = 2,
        PK_MODE_PROTECT = 3,
        PK_MODE_GUILD = 4,
    };

    // The func values that PushTCPState and PushLocalState take and a queued command carries in
    // m_eFunc. The plain actions count from 0 to 5, and FUNC_SKILL sits apart from them at 128.
    enum EStateFunction
    {
        FUNC_WAIT = 0,
        FUNC_MOVE = 1,
        FUNC_ATTACK = 2,
        FUNC_COMBO = 3,
        FUNC_MOB_SKILL = 4,
        FUNC_EMOTION = 5,
        FUNC_SKILL = 0x80,
    };

    // Runs clockwise from north in steps of 45 degrees. SetDirection uses the value as an index
    // into its table of angles, so order and count must match that table.
    enum EDirection
    {
        DIR_NORTH = 0,
        DIR_NORTHEAST,
        DIR_EAST,
        DIR_SOUTHEAST,
        DIR_SOUTH,
        DIR_SOUTHWEST,
        DIR_WEST,
        DIR_NORTHWEST,
        DIR_MAX_NUM,
    };

    // Lengths of the two colour tables: a name colour index runs from 0 to 40, a title colour
    // index from 0 to 23.
    static constexpr uint32_t kNameColorCount = 41;
    static constexpr uint32_t kTitleColorCount = 24;
    // Length of the weapon, left weapon, armour, sash and wing shining arrays, which __Initialize
    // clears in one loop.
    static constexpr uint32_t kShiningCount = 5;

    // Input of Create, which takes it by const reference and leaves it unchanged. Untouched
    // defaults describe an enemy (type 0) of race 0 at position 0, 0 without equipment, so type,
    // race and VID at least have to be filled in.
    struct SCreateData
    {
        uint8_t m_bType = 0;
        // Create reads bit 0 as already dead and bit 1 as just spawned; SetStateFlags reads bit 3
        // as the PK mark and bit 4 as party member. A value of 9 makes a dead character with the
        // PK mark.
        uint32_t m_dwStateFlags = 0;
        uint32_t m_dwEmpireID = 0;
        uint32_t m_dwGuildID = 0;
        // Replaced by the level of the mob table for monsters and stones while the option to show
        // mob levels is on.
        uint32_t m_dwLevel = 0;
        uint32_t m_dwVID = 0;
        // The number looked up in the mob and wear tables. It is also the race of the model unless
        // the wear table names another one.
        uint32_t m_dwRace = 0;
        // Percentages, with 100 as factor 1.0; a value above 1100 ends as 0.
        uint32_t m_dwMovSpd = 0;
        uint32_t m_dwAtkSpd = 0;
        // Whole pixel coordinates with y pointing south. The height is not part of the record and
        // comes from the map.
        int32_t m_lPosX = 0;
        int32_t m_lPosY = 0;
        float m_fRot = 0.0f;
        uint32_t m_dwArmor = 0;
        // Weapon, hair, sash, wing and arrow are used for players only. Other characters take just
        // armour and mount from the record, and not even those when the wear table dresses them.
        uint32_t m_dwWeapon = 0;
        uint32_t m_dwHair = 0;
        uint32_t m_dwAcce = 0;
        uint32_t m_dwWing = 0;
        uint32_t m_dwMountVnum = 0;
        uint32_t m_dwArrow = 0;
        uint8_t m_isExempt = 0;
        uint8_t m_byRankTitle = 0;
        int64_t m_llAlignment = 0;
        uint32_t m_dwWeaponEffectVariant = 0;
        uint32_t m_dwWeaponEffectItem = 0;
        uint32_t m_dwBodyEffectItem = 0;
        uint8_t m_byPKMode = 0;
        // For the races of IsSpecialRace the first two words hold a map point, and no affects are
        // set from them.
        CAffectFlagContainer m_kAffectFlags;
        // Shown as it is for players. __ChooseName can drop it, replace it or add a star for other
        // types.
        std::string m_stName;
        uint8_t m_isMain = 0;
    };

    // One queued server state.
    struct SCommand
    {
        uint32_t m_dwChkTime = 0;
        uint32_t m_dwCmdTime = 0;
        float m_fDstRot = 0.0f;
        uint32_t m_eFunc = 0;
        uint32_t m_uArg = 0;
        // PushLocalState has an argument for this; PushTCPState has none.
        uint32_t m_dwTargetVID = 0;
        TPixelPosition m_kPPosDst;
    };

    // One queued damage number.
    struct SEffectDamage
    {
        int64_t m_llDamage = 0;
        uint8_t m_byFlag = 0;
        uint32_t m_isSelf = 0;
        uint32_t m_isTarget = 0;
    };

    // The mount of a rider; owns the mount's actor.
    struct SHORSE
    {
        // Set together with m_pkActor in Create and cleared with it in Destroy, so a non-zero
        // value means the pointer is valid. Setting one without the other would break the speed
        // setters and GetActorRef.
        uint8_t m_isMounting = 0;
        // Owned through a raw pointer, which is why copying is deleted: two copies would each free
        // the same actor.
        CActorInstance* m_pkActor = nullptr;

        SHORSE() = default;
        // Frees the mount even when the rider's instance is destroyed without a call to its own
        // Destroy.
        ~SHORSE() { Destroy(); }
        SHORSE(const SHORSE&) = delete;
        SHORSE& operator=(const SHORSE&) = delete;

        // Reports nothing back. A rejected race leaves no mount, not even the former one, so ask
        // IsMounting for the outcome.
        void Create(const TPixelPosition& position, uint32_t race, uint32_t hitEffect);
        void Destroy();
        uint32_t GetLevel() const;
        bool CanUseSkill() const;
        bool IsMounting() const { return m_isMounting != 0; }
        void SetMoveSpeed(uint32_t speed);
        void SetAttackSpeed(uint32_t speed);
        // Call this only while IsMounting is true; without a mount it would dereference null.
        CActorInstance& GetActorRef() { return *m_pkActor; }

        uint32_t m_dwRace = 0;
    };

    CInstanceBase();
    virtual ~CInstanceBase();

    CInstanceBase(const CInstanceBase&) = delete;
    CInstanceBase& operator=(const CInstanceBase&) = delete;

    // --- Pool (static) ----------------------------------------------------------------------
    static void CreateSystem(uint32_t capacity);
    static void DestroySystem();
    static CInstanceBase* New();
    static void Delete(CInstanceBase* instance);
    static void ResetPerformanceCounter();
    static void DumpPoolInfo(std::string* text);

    // --- Creation and destruction -----------------------------------------------------------
    bool Create(const SCreateData& data);
    // Leaves the instance as a new one from the pool would be, so Create can be called on it again
    // without going through Delete and New.
    void Destroy();

    // --- Per frame --------------------------------------------------------------------------
    void Update();
    void Transform();
    void Deform();
    void Render();
    void RenderTrace();
    void RenderCollision();
    void RenderShadow();
    // Call it in place of Update and Transform, which it runs itself. False means that the fade is
    // over.
    bool UpdateDeleting();
    void RestoreRenderMode() { m_GraphicThingInstance.RestoreRenderMode(); }
    bool LessRenderOrder(CInstanceBase* other);
    void PrepareDelete();
    void SetBlendRenderMode(float alpha);
    bool IsVisible();

    // --- Identity and simple state ----------------------------------------------------------
    uint32_t GetVirtualID() { return m_GraphicThingInstance.GetVirtualID(); }
    // The VID is kept in the actor and has no field of its own here, so it is gone or reset with
    // the actor's state.
    void SetVirtualID(uint32_t vid) { m_GraphicThingInstance.SetVirtualID(vid); }
    uint32_t GetRace() const { return m_dwRace; }
    uint32_t GetVirtualNumber() const { return m_dwVirtualNumber; }
    // SetVirtualNumber writes both numbers and Create gives both the race of the record, so they
    // are equal after either call.
    uint32_t GetVirtualNumberCopy() const { return m_dwVirtualNumberCopy; }
    uint32_t GetEmpireID() const { return m_dwEmpireID; }
    uint32_t GetGuildID() const { return m_dwGuildID; }
    const std::string& GetNameString() const { return m_stName; }
    const char* GetName() const { return m_stName.c_str(); }
    uint32_t GetShape() const { return m_dwShape; }
    // A part number out of range gives 0, the same answer as an empty part.
    uint32_t GetPart(uint32_t part) const { return part < CActorInstance::PART_MAX_NUM ? m_adwPart[part] : 0; }
    int64_t GetAlignment() const { return m_llAlignment; }
    uint32_t GetLevel() const { return m_dwLevel; }
    uint8_t GetPKMode() const { return m_byPKMode; }
    uint32_t GetDuelMode() const { return m_dwDuelMode; }
    void SetDuelMode(uint32_t mode) { m_dwDuelMode = mode; }
    uint8_t GetRankTitle() const { return m_byRankTitle; }

    void SetVirtualNumber(uint32_t vnum);
    void SetNameString(const char* name, int length);
    // Stores the number only. The level text above the character is written separately, through
    // UpdateTextTailLevel.
    void SetLevel(uint32_t level) { m_dwLevel = level; }
    void SetInstanceType(int type) { m_GraphicThingInstance.SetActorType(static_cast<uint32_t>(type)); }
    bool SetRace(uint32_t race);
    void SetMoveSpeed(uint32_t speed);
    void SetAttackSpeed(uint32_t speed);
    void SetStateFlags(uint32_t flags);
    bool IsPartyMember() const { return m_isPartyMember != 0; }
    void SetPKFlag(bool flag);
    bool IsPKFlag() const { return m_isPKFlag != 0; }
    void SetPKMode(uint8_t mode);
    void SetAlignment(int64_t alignment);
    void ChangeGuild(uint32_t guildID);
    void SetMainInstance();
    bool IsMainInstance();
    bool IsGameMaster() const { return m_kAffectFlagContainer.IsSet(AFFECT_QUOR); }
    bool IsBattlePassPremium() const { return m_kAffectFlagContainer.IsSet(AFFECT_BATTLEPASS); }
    bool IsPC() const { return m_GraphicThingInstance.IsPC(); }
    bool IsNPC() const { return m_GraphicThingInstance.IsNPC(); }
    bool IsEnemy() const { return m_GraphicThingInstance.IsEnemy(); }
    bool IsStone() const { return m_GraphicThingInstance.IsStone(); }
    bool IsBuilding() const { return m_GraphicThingInstance.IsBuilding(); }
    bool IsObject() const { return m_GraphicThingInstance.IsObject(); }
    bool IsPoly() const { return m_GraphicThingInstance.IsPoly(); }
    bool IsMount() const { return m_GraphicThingInstance.IsActorType8(); }
    bool IsActorType3() const { return m_GraphicThingInstance.IsActorType3(); }
    bool IsMountingHorse() const { return m_kHorse.IsMounting(); }
    bool IsRidingHorse() const { return m_kHorse.IsMounting(); }
    bool IsMountedOther() const { return false; }
    bool IsExempt() const { return m_isExempt != 0; }
    // Changes made directly on the actor bypass the fields kept here: a race or a scale set this
    // way does not reach m_dwRace or m_fScale.
    CActorInstance& GetGraphicThingInstanceRef() { return m_GraphicThingInstance; }
    CActorInstance* GetGraphicThingInstancePtr() { return &m_GraphicThingInstance; }
    // Pixel positions have y pointing south. World positions, as GetDistanceToWorldPosition takes
    // them, have y negated.
    void GetPixelPosition(TPixelPosition* position) { m_GraphicThingInstance.GetPixelPosition(position); }
    void SetPixelPosition(const TPixelPosition& position) { m_GraphicThingInstance.SetPixelPosition(position); }
    void SetInstancePosition(float x, float y);
    float GetRotation() const { return m_GraphicThingInstance.GetRotation(); }
    void SetRotation(float rotation);
    void SetDirection(int direction);
    float GetBaseHeight() const;

    int GetAlignmentGrade() const;
    int GetAlignmentType() const;
    static int GetAlignmentGradeOf(int64_t alignment);
    bool IsAffect(uint32_t index) const { return m_kAffectFlagContainer.IsSet(index); }
    bool IsInvisibility() const { return m_kAffectFlagContainer.IsSet(AFFECT_INVISIBILITY); }
    bool IsInSafeArea();
    // Asks about the race of the model, while IsSpecialNPCVnum asks about the virtual number. The
    // two differ when the wear table has replaced the model.
    bool IsSpecialRace() const { return IsSpecialRace(m_dwRace); }
    static bool IsSpecialRace(uint32_t race);
    bool IsSpecialNPCVnum() const;
    bool IsSpecialWeapon() const;
    // Mounted on one of the mounts 29101 to 29110, on which the rider neither fights nor mines.
    bool IsRidingSpecialMount() const;
    bool IsPet() const;
    bool CanAct() const { return m_GraphicThingInstance.CanAct(); }
    bool CanAttack() const { return m_GraphicThingInstance.CanAttack(); }
    bool IsInMovementMotion() const { return m_GraphicThingInstance.IsInMovementMotion(); }
    bool CanMove() const;
    bool IsPlayingMotion137() const { return m_GraphicThingInstance.IsCurrentSkill137(); }
    bool IsKissMotion() const { return m_GraphicThingInstance.IsKissMotion(); }
    bool IsGeneralOrHorseMode() const { return m_GraphicThingInstance.IsGeneralOrHorseMode(); }
    bool IsFlyTargetObject() const { return m_GraphicThingInstance.IsFlyTargetObject(); }
    void ClearFlyTarget() { m_GraphicThingInstance.ClearFlyTarget(); }
    void SetComboType(uint16_t type) { m_GraphicThingInstance.SetComboType(type); }
    void SetOwner(uint32_t vid) { m_GraphicThingInstance.SetOwner(vid); }
    void SetEventHandler(CActorInstance::IEventHandler* handler) { m_GraphicThingInstance.SetEventHandler(handler); }
    void PushOnceMotion(uint16_t motion, float blend = 0.1f, float speed = 1.0f);
    bool AdjustCollisionWith(CGraphicObjectInstance& object)
    {
        return m_GraphicThingInstance.AdjustCollisionWith(object);
    }
    bool TestCollisionWith(CGraphicObjectInstance& object) { return m_GraphicThingInstance.TestCollisionWith(object); }
    void ClearRootMovement() { m_GraphicThingInstance.ClearRootMovement(); }
    const TPixelPosition& GetDestinationPixelPosition() const
    {
        return m_GraphicThingInstance.GetDestinationPixelPosition();
    }
    float GetSquaredDistanceToPixelPosition(const TPixelPosition& position);
    float GetDistanceToWorldPosition(const D3DXVECTOR3& point);
    void SetPreviewModel(bool preview);
    bool IsPreviewModel() const { return m_isPreviewModel != 0; }

    void RefreshMobName();
    void RefreshMobLevel();

    // --- Equipment (InstanceBaseEquip.cpp) -----------------------------------------------------
    void SetArmor(uint32_t vnum);
    void SetShape(uint32_t shape, float specular = 0.0f);
    void SetHair(uint32_t vnum);
    // The variant is not looked up from the item, so a caller that puts a weapon back has to pass
    // the old one again, as Update does with m_dwWeaponEffectVariant.
    bool SetWeapon(uint32_t vnum, uint32_t variant = 0);
    bool SetAcce(uint32_t vnum);
    bool SetWing(uint32_t vnum);
    bool SetArrow(uint32_t vnum);
    void SetEffectItems(uint32_t weaponEffectItem, uint32_t bodyEffectItem);
    // The glow of the effect items on the weapon and the body; with "hide other glow" set, on the
    // player's own character only.
    void ApplyEffectItems();
    void MountHorse(uint32_t race);
    // Removes the mount and goes back to the motion mode of the weapon.
    void DismountHorse();
    // The rider sits on the mount's "saddle" bone while mounted.
    void AttachSaddle();
    void DetachSaddle();
    void ChangeRace(uint32_t race, uint32_t shape);
    // Guild flags (race 14200) show their guild's symbol: the flag's own guild, or when it has
    // none the guild owning the land under it (areaGuild: map position -> guild id, or -1).
    using TGuildAreaLookup = std::function<int(uint32_t x, uint32_t y)>;
    void ChangeGuildFlagTexture(const TGuildAreaLookup& areaGuild);
    // The lookup a new guild flag uses when it is created; none set means a flag without a
    // guild of its own keeps its model's texture.
    static void SetGuildAreaLookup(TGuildAreaLookup areaGuild) { ms_guildAreaLookup = std::move(areaGuild); }
    // A display mode given by value (101: low-rank monsters shown as that race); the value is
    // kept and the actor takes it at once.
    void ApplyModeValue(uint32_t value, uint32_t argument);
    uint32_t GetModeValue() const { return m_modeValue; }
    bool ChangeArmor(uint32_t vnum);
    void ChangeWeapon(uint32_t vnum, uint32_t variant = 0);
    void ChangeHair(uint32_t vnum);
    bool ChangeAcce(uint32_t vnum);
    bool ChangeWing(uint32_t vnum);
    void RefreshMotionMode(uint16_t motion, bool loop);
    uint16_t GetMotionModeForWeapon() const;
    static uint32_t GetRefineLevel(const CItemData& item);
    // (vnum mod 10) + the table's refine offset; 3 or less counts as 3.
    static uint32_t GetRefineLevel(uint32_t vnum, uint8_t offset);
    uint32_t GetWeaponType() const;
    // The switch holds for all characters, but the call only stores it; those already dressed are
    // not touched by it.
    static void SetArmorSpecularEnable(bool on) { ms_isArmorSpecular = on; }
    static void SetHairColorEnable(bool on) { ms_isHairColor = on; }
    float GetScale() const { return m_fScale; }

    // --- Affects and effects (InstanceBaseEffect.cpp) ------------------------------------------
    static bool RegisterEffect(uint32_t type, const char* bone, const char* fileName, bool cache);
    // 0 stands both for a slot out of range and for one still at its reset value, so callers need
    // a single test.
    static uint32_t GetRegisteredEffectID(uint32_t type) { return type < EFFECT_NUM ? ms_adwCRCAffectEffect[type] : 0; }
    uint32_t AttachEffectByType(uint32_t type);
    void DetachEffectByType(uint32_t type);
    void DetachAllEffectsByType();
    // Looks in m_kMap_dwEffectByType only. Effects held in other fields, such as the stone or
    // refine handles, are not seen.
    bool HasEffectOfType(uint32_t type) const { return m_kMap_dwEffectByType.count(type) != 0; }
    void DetachEffect(uint32_t handle);
    uint32_t AttachSpecialEffect(uint32_t type) { return __AttachEffect(type); }
    void CreateEffectAtInstance(uint32_t type);
    void AddPreviewEffect(uint32_t type);
    void RemovePreviewEffect(uint32_t handle);
    void ClearPreviewEffects();
    void SetStoneQueueEffect(bool on);
    void SetAffectFlagContainer(const CAffectFlagContainer& flags);
    void SetAffect(uint32_t affect, bool visible);
    uint32_t HasAffect(uint32_t index) const;
    void ClearAffects();
    void AttachEmpireEffect(uint32_t empire);
    void AttachBossEffect();
    uint32_t GetStoneEffectHandle() const { return m_dwStoneEffect; }
    static int GetStoneSmokeLevel(const CAffectFlagContainer& flags);

    // --- Movement (InstanceBaseMovement.cpp) ---------------------------------------------------
    void PushTCPState(uint32_t cmdTime, const TPixelPosition& position, float rotation, uint32_t func, uint32_t arg);
    void PushLocalState(uint32_t cmdTime, const TPixelPosition& position, float rotation, uint32_t func, uint32_t arg,
                        uint32_t targetVID);
    void StateProcess();
    void MovementProcess();
    bool CheckAdvancing();
    void BlendRotation(float rotation, float time = 0.1f) { m_GraphicThingInstance.BlendRotation(rotation, time); }
    void SetRunMode() { m_GraphicThingInstance.SetRunMode(); }
    void SetWalkMode() { m_GraphicThingInstance.SetWalkMode(); }
    bool MoveToDestPixelPosition(const TPixelPosition& position);
    bool MoveToInstance(CInstanceBase& other);
    void MoveToDirection(float rotation);
    void Stop();
    void SetAdvancingRotation(float rotation);
    void SetAdvancingRotationFromPixelPosition(const TPixelPosition& from, const TPixelPosition& to);
    void StartWalking();
    void EndWalking(float blend = 0.15f);
    void EndWalkingWithoutBlending() { EndWalking(0.0f); }
    bool IsWalking() const { return m_GraphicThingInstance.IsMoving(); }
    bool IsWaiting() const { return m_GraphicThingInstance.IsWaiting(); }
    void __EnableSkipCollision();
    void __DisableSkipCollision();
    bool __IsBlockedByCharacters(const CPythonCharacterManager& characters);
    bool __IsBlockedByMap();
    int32_t GetNetworkDelay() const { return m_lNetworkDelay; }
    std::size_t GetCommandCount() const { return m_kQue_kCmdNew.size(); }
    // The server's states waiting on one character at most: a state is taken once its time has
    // come, so a server that sends them faster, or dated far ahead, would grow the queue for ever.
    static constexpr std::size_t kMaxServerStates = 128;
    bool IsGoing() const { return m_isGoing != 0; }
    // CreateSystem sets this gap back to 250 and the horse gap to 500, so both setters have to be
    // called after it.
    static void SetDustGap(float gap) { ms_fDustGap = gap; }
    static void SetHorseDustGap(float gap) { ms_fHorseDustGap = gap; }

    // --- Battle (InstanceBaseBattle.cpp) -------------------------------------------------------
    bool IsAttackableInstance(CInstanceBase& other);
    bool IsPVPInstance(CInstanceBase& other);
    bool IsSameEmpire(CInstanceBase& other);
    bool IsTargetableInstance();
    bool IsAttackTargetKind() const;
    bool CanUseSkill();
    bool IsBlockingMotion() const { return m_GraphicThingInstance.IsBlockingMotion(); }
    bool IsUsingSkill() const { return m_GraphicThingInstance.IsUsingSkill(); }
    // Held in a skill or a motion that takes no new command (emotions, attacks, hits): the
    // character keeps its equipment and starts nothing else meanwhile.
    bool IsSpecialMotionLocked() const { return IsUsingSkill() || IsBlockingMotion(); }
    bool IsDead() const { return m_GraphicThingInstance.IsDead(); }
    bool IsStun() const { return m_GraphicThingInstance.IsStun(); }
    bool IsKnockDown() const { return m_GraphicThingInstance.IsKnockDownMotion(); }
    bool IsBowMode() const;
    bool IsFishingMode() const;
    float GetBowRange();
    bool IsInClickDistance(CInstanceBase& other);
    bool IsInDistance150(const TPixelPosition& position);
    float GetDistance(CInstanceBase& other);
    float GetDistanceToPosition(const TPixelPosition& position);
    void LookAtInstance(CInstanceBase& other) { m_GraphicThingInstance.LookAtActor(other.m_GraphicThingInstance); }
    void LookAtPosition(const TPixelPosition& position);
    void LookAtFlyTarget() { m_GraphicThingInstance.LookAtFlyTarget(); }
    // Turns a pixel position into world coordinates by negating y: (100, 200) reaches the actor as
    // (100, -200).
    void KnockBack(const TPixelPosition& position) { m_GraphicThingInstance.KnockBackTo(position.x, -position.y); }
    // Pushes the actor to a map position (y south) through the physics world.
    void SyncPosition(int32_t x, int32_t y) { m_GraphicThingInstance.KnockBackTo(float(x), float(y)); }
    void SetActorTimedValue(uint32_t value) { m_GraphicThingInstance.SetTimedValue(value); }
    float GetDegreeFromPosition(const TPixelPosition& position);
    float GetRotationNormalized() const;
    bool InputAttack(float rotation);
    // This and InputAttackTowards differ only in the angle they choose; InputAttack does the work,
    // and its answer is returned.
    bool InputAttackAtCurrentRotation() { return InputAttack(GetRotation()); }
    bool InputAttackTowards(const TPixelPosition& position) { return InputAttack(GetDegreeFromPosition(position)); }
    bool AttackToInstanceDirection(CInstanceBase& other);
    void RunNormalAttack(float rotation);
    void RunComboAttack(float rotation, uint16_t comboMotion);
    bool NEW_UseSkill(uint32_t firstLoopCount, uint32_t motionIndex, uint32_t loopCount, bool moving);
    void SetFlyTarget(CInstanceBase& other);
    void AddFlyTarget(CInstanceBase& other);
    void AddFlyTarget(const TPixelPosition& position);
    void Die();
    void Revive();
    void Stun();
    void Hide();
    void Show();
    void AttachSelectEffect();
    void AttachTargetEffect();
    void DetachSelectEffect() { DetachEffectByType(EFFECT_SELECT); }
    void DetachTargetEffect() { DetachEffectByType(EFFECT_TARGET); }
    void ActDualEmotion(CInstanceBase& partner, uint16_t firstMotion, uint16_t secondMotion);
    void ProcessDualEmotion(uint32_t argument, uint32_t partnerVID, const TPixelPosition& position);
    bool IsStateProcessEnabled() const { return m_isStateProcessEnabled != 0; }
    void StartFishing(float rotation);
    void ReactFishing();
    void CatchSuccess();
    void CatchFail();
    void StopFishing();
    bool GetFishingRot(float* rotation);
    bool IsFishingWaitMotion() const;

    // Target searches over the character manager's instances (ascending VID order).
    CInstanceBase* FindNearestVictim(float range);
    bool GetAttackableInstances(float range, std::vector<CInstanceBase*>* list);
    bool GetAttackableInstancesInFront(float range, CInstanceBase& target, std::vector<CInstanceBase*>* list);
    void GetArrowTargetPoint(CInstanceBase& target, TPixelPosition* point);
    // Hit detection of an attack in progress against every attackable instance; once a frame.
    void AttackProcess();

    // Builds the key under which a pair of ids is stored. Insert, Remove and Find all go through
    // it, so a change here reaches the PVP, GVG and DUEL sets alike and must not happen while they
    // hold entries.
    static uint32_t MakePairKey(uint32_t a, uint32_t b);
    // A std::set keeps one entry per key, so a pair inserted twice is gone after a single remove,
    // and removing an absent pair does nothing.
    static void InsertPVPKey(uint32_t a, uint32_t b) { ms_kSet_dwPVPKey.insert(MakePairKey(a, b)); }
    static void RemovePVPKey(uint32_t a, uint32_t b) { ms_kSet_dwPVPKey.erase(MakePairKey(a, b)); }
    static void InsertGVGKey(uint32_t a, uint32_t b) { ms_kSet_dwGVGKey.insert(MakePairKey(a, b)); }
    static void RemoveGVGKey(uint32_t a, uint32_t b) { ms_kSet_dwGVGKey.erase(MakePairKey(a, b)); }
    static void InsertDUELKey(uint32_t a, uint32_t b) { ms_kSet_dwDUELKey.insert(MakePairKey(a, b)); }
    static void ClearPVPKeySystem();
    static bool FindPVPKey(uint32_t a, uint32_t b) { return ms_kSet_dwPVPKey.count(MakePairKey(a, b)) != 0; }
    static bool FindGVGKey(uint32_t a, uint32_t b) { return ms_kSet_dwGVGKey.count(MakePairKey(a, b)) != 0; }
    static bool FindDUELKey(uint32_t a, uint32_t b) { return ms_kSet_dwDUELKey.count(MakePairKey(a, b)) != 0; }

    // --- Names, emoticons and damage numbers (InstanceBaseNotice.cpp) --------------------------
    static void RegisterNameColor(uint32_t index, uint32_t r, uint32_t g, uint32_t b);
    static void RegisterTitleColor(uint32_t grade, uint32_t r, uint32_t g, uint32_t b);
    static void RegisterTitleName(int grade, const char* name);
    static const char* GetTitleName(int grade);
    static const char* GetRankTitleText(uint8_t rank);
    static void SetEmpireNameMode(bool on);
    static bool IsEmpireNameMode() { return ms_isEmpireNameMode; }
    int GetNameColorIndex();
    D3DCOLORVALUE GetNameColor();
    static D3DCOLORVALUE GetIndexedNameColor(uint32_t index);
    static D3DCOLORVALUE GetTitleColor(int grade);
    bool SetEmoticon(uint32_t index);
    bool SetEmoticon11() { return SetEmoticon(11); }
    bool IsPossibleEmoticon();
    void AddDamageEffect(int64_t damage, uint8_t flag, bool self, bool target);
    // The answer drives the loop in Update: true asks for another call in the same step. With an
    // empty queue it must be false, or Update would not end.
    bool ProcessDamage();
    // The glyph files of a damage number, least significant digit first, with a separator after
    // every third digit when digits remain; nothing for zero or less.
    static std::vector<std::string> GetDamageGlyphFiles(int64_t damage, const char* prefix);
    std::size_t GetDamageQueueSize() const { return m_DamageQueue.size(); }
    void SetDirectionMarker(bool show);

    // The name tail above the character (name, level, alignment and rank titles).
    void AttachTextTail();
    void DetachTextTail();
    void RefreshTextTail();
    // The arena mark: the direction marker effect above the instance, shown or removed.
    void SetFFMarkEffect(bool on);
    // "Lv <level>" for players, enemies and stones.
    void UpdateTextTailLevel(uint32_t level);
    // The player-level option changed: the level text is written again (or removed).
    void RefreshLevelText();
    bool IsTextTailAttached() const { return m_isTextTail != 0; }

    // Statistics.
    static uint32_t GetUpdateCounter() { return ms_dwUpdateCounter; }
    // Counts since the last ResetPerformanceCounter over all characters. Rendering and deforming
    // are counted for visible ones only, so both figures can stay below the update count.
    static uint32_t GetRenderCounter() { return ms_dwRenderCounter; }
    static uint32_t GetDeformCounter() { return ms_dwDeformCounter; }

protected:
    // Meant for the constructor and for the end of Destroy. It clears handles without detaching
    // what they refer to.
    void __Initialize();
    static CInstanceBase* __GetMainInstancePtr();
    float __GetMapHeight(float x, float y) const;
    float __GetCharacterHeight(float x, float y, float z) const;
    bool __IsMapAttrOn(float x, float y, uint8_t flag) const;
    static const char* __GetCurrentMapName();
    std::string __ChooseName(const SCreateData& data) const;
    void __RefreshScale();
    void __WeaponVisibilityProcess();

    // Equipment.
    bool __IsShapeAnimalWear() const { return m_dwShape >= 100 && m_dwShape <= 103; }
    bool ResolveShape(uint32_t vnum, uint32_t* shape, float* specular, CItemData** item) const;
    void __ClearWeaponRefineEffect();
    void __ClearArmorRefineEffect();
    // Takes a bare pointer without a length; the shining arrays declared below all hold
    // kShiningCount handles, and a shorter array must not be passed.
    void __ClearShiningEffects(uint32_t* handles);
    void __AttachRefineEffect(const CItemData& item, uint32_t variant);
    void __AttachShiningEffects(const CItemData& item);
    uint32_t __AttachAtPartBone(uint32_t part, uint32_t effectID);
    bool __GetPartBone(uint32_t part, const char** bone) const;
    void __DetachHandle(uint32_t* handle);
    // The sash (part 5) and wing (part 6) models are scaled about the back bone.
    void __SetBackScale(uint32_t part, const D3DXVECTOR3& scale);

    // Effects.
    uint32_t __AttachEffect(uint32_t type);
    void __SetAffectVisual(uint32_t affect, bool visible);
    void __ShowStoneEffect(const CAffectFlagContainer& flags);

    // Movement.
    void __ExecuteCommand(const SCommand& command, bool arrived);
    void __ProcessFunctionAction(uint32_t func, uint32_t arg, uint32_t targetVID, const TPixelPosition& position,
                                 float rotation);
    static bool __MustWalk(uint32_t func, float distance);
    void __SetSourcePixelPosition(const TPixelPosition& position);
    void __Rotate();
    void __DustProcess();

    // Battle.
    bool __IsAttackableByPlayer(CInstanceBase& other);
    bool __IsBothPartyMembers(CInstanceBase& other);

    // Members.
    uint32_t m_dwDirectionEffect = 0;
    // Declared before the actor and so destroyed after it by the language. Destroy goes the other
    // way: it detaches the saddle, frees the mount and then takes down the rider's actor.
    SHORSE m_kHorse;
    int32_t m_isTextTail = 0;
    std::string m_stName;
    // The equipment the character owns, by part number. The actor keeps what is shown, and the two
    // can differ: during an emotion the hand is empty while PART_WEAPON here still has the item.
    uint32_t m_adwPart[CActorInstance::PART_MAX_NUM] = {};
    uint32_t m_dwLevel = 0;
    uint32_t m_dwEmpireID = 0;
    uint32_t m_dwGuildID = 0;
    uint8_t m_byRankTitle = 0;
    uint32_t m_dwWeaponEffectVariant = 0;
    CAffectFlagContainer m_kAffectFlagContainer;
    // Effect handles indexed by affect number, not by effect slot; 0 means none is attached.
    uint32_t m_adwAffectEffect[AFFECT_NUM] = {};
    // Effect slot to handle. The map holds one handle per slot, so two effects of the same type
    // cannot both be tracked here.
    std::map<uint32_t, uint32_t> m_kMap_dwEffectByType;
    uint32_t m_dwStoneEffect = 0;
    // 201 stops walking and the fade-in, and 100 to 103 are the shapes that __IsShapeAnimalWear
    // accepts.
    uint32_t m_dwShape = 0;
    // The race of the model, and the first key after opacity when instances are sorted for
    // drawing. It may be a worn race, so table lookups that need the original number use
    // m_dwVirtualNumber.
    uint32_t m_dwRace = 0;
    uint32_t m_modeValue = 0;
    uint32_t m_dwVirtualNumber = 0;
    int64_t m_llAlignment = 0;
    uint8_t m_byPKMode = 0;
    uint8_t m_isPKFlag = 0;
    uint8_t m_isPartyMember = 0;
    int32_t m_eRotationDirection = 0;
    int32_t m_lNetworkDelay = 0;
    uint8_t m_isGoing = 0;
    TPixelPosition m_kPPosDust;
    // Where the current walk started (the actor keeps it too but has no getter).
    TPixelPosition m_kPPosSource;

    uint32_t m_adwWeaponRefineEffect[2] = {};
    uint32_t m_adwArmorRefineEffect[3] = {};
    uint32_t m_dwAcceEffect = 0;
    uint32_t m_dwWingEffect = 0;
    uint32_t m_adwWeaponShining[kShiningCount] = {};
    uint32_t m_adwWeaponLeftShining[kShiningCount] = {};
    uint32_t m_adwArmorShining[kShiningCount] = {};
    // These two are item values copied from the creation record, not effect handles; the handles
    // are kept apart in m_adwEffectItemHandle.
    uint32_t m_dwWeaponEffectItem = 0;
    uint32_t m_dwBodyEffectItem = 0;
    uint32_t m_adwEffectItemHandle[3] = {};
    uint32_t m_adwAcceShining[kShiningCount] = {};
    uint32_t m_adwWingShining[kShiningCount] = {};
    uint32_t m_adwWeaponVariantEffect[2] = {};

    // The fields of a queued command without its times and rotation, held outside the queue.
    // __Initialize puts a default one in its place, whose function 0 is FUNC_WAIT.
    struct SPendingCmd
    {
        uint32_t m_eFunc = 0;
        uint32_t m_uArg = 0;
        uint32_t m_dwTargetVID = 0;
        TPixelPosition m_kPPosDst;
    } m_kPendingCmd;

    float m_fDstRot = 0.0f;
    float m_fRotSpd = 0.0f;
    float m_fMaxRotSpd = 1200.0f;
    int32_t m_isStateProcessEnabled = 1;

    CActorInstance m_GraphicThingInstance;
    std::list<SCommand> m_kQue_kCmdNew;
    int32_t m_isDamageStyleToggle = 0;
    // Numbers still waiting when the character is destroyed are dropped without being shown.
    std::deque<SEffectDamage> m_DamageQueue;
    uint32_t m_dwAffectEffect15 = 0;
    uint32_t m_dwDuelMode = 0;
    uint32_t m_dwEmoticonTime = 0;
    uint32_t m_dwVirtualNumberCopy = 0;
    // Create copies this from the record for players only, so it stays 0 for all other types.
    uint8_t m_isExempt = 0;
    // While set, IsVisible is true whatever the affects say, and the scale of the mob table is not
    // applied.
    uint8_t m_isPreviewModel = 0;
    std::vector<uint32_t> m_kVct_dwAttachedEffect;
    // The scale last given to the actor. __RefreshScale compares with it before calling SetScale,
    // so code that scales the actor must update this field too, as SetPreviewModel does.
    float m_fScale = 1.0f;
    uint8_t m_isMainActor = 0;

    // Static data.
    static inline CDynamicPool<CInstanceBase> ms_kPool;
    // Effect id by slot. Create reads the EFFECT_HIT entry directly; for a slot that is computed,
    // GetRegisteredEffectID adds the range check.
    static inline uint32_t ms_adwCRCAffectEffect[EFFECT_NUM] = {};
    // Runs parallel to the id table: the same slot number gives the bone the effect is attached
    // to.
    static inline std::string ms_astAffectEffectAttachBone[EFFECT_NUM];
    static inline float ms_fDustGap = 250.0f;
    static inline float ms_fHorseDustGap = 500.0f;
    // Empty until SetGuildAreaLookup is called. Create passes it on for every character it
    // completes, so ChangeGuildFlagTexture has to accept an empty function, which would throw if
    // it were called.
    static inline TGuildAreaLookup ms_guildAreaLookup;
    static inline uint32_t ms_dwUpdateCounter = 0;
    static inline uint32_t ms_dwRenderCounter = 0;
    static inline uint32_t ms_dwDeformCounter = 0;
    static inline bool ms_isArmorSpecular = true;
    static inline bool ms_isHairColor = true;
    // The three sets are independent: a pair in one says nothing about the others. They hold ids
    // and not pointers, so entries can outlive the characters they name.
    static inline std::set<uint32_t> ms_kSet_dwPVPKey;
    static inline std::set<uint32_t> ms_kSet_dwGVGKey;
    static inline std::set<uint32_t> ms_kSet_dwDUELKey;
    // Starts zeroed, so an entry that was not registered reads as black with alpha 0.
    static inline std::array<D3DCOLORVALUE, kNameColorCount> ms_kNameColor{};
    static inline std::array<D3DCOLORVALUE, kTitleColorCount> ms_kTitleColor{};
    // A map and not an array, so grades may be negative or leave gaps.
    static inline std::map<int, std::string> ms_kMap_iTitleName;
    static inline bool ms_isEmpireNameMode = false;
};
