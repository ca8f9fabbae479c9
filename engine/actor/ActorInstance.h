/*
 * Lets an owner give an actor requests, which are stored in fields, and then have the per-frame
 * functions carry them out and report back. One set of protected fields is shared by several
 * source files, named in the section headings, so a field written in one section can steer
 * another: the current motion key, for example, also decides whether the actor gathers
 * displacement. Positions come in two forms, pixel and world, with opposite signs of y. Blends of
 * angle and alpha run on the local clock. A rider holds a plain pointer to its mount, which is an
 * actor of this same class.
 */
#pragma once

// The animated body of one character, monster, NPC, building or mount. It is a thing instance
// (models in numbered slots, placed in the scene graph) that adds the motion queue and combos,
// battle reactions and knock-back, collision spheres on bones, fly targets, and the parts and
// effects attached to the body. The game-side character owns one actor and drives it every
// frame; the actor reports what it does through an event handler the owner installs.
// Main thread only. The actor never owns its race data, motion data, mount or handlers.

#include "actor/ActorInstanceInterface.h"
#include "actor/FlyTarget.h"
#include "actor/PhysicsObject.h"
#include "base/MovingSphere.h"
#include "graphics/GraphicBase.h"
#include "tables/RaceDataRecords.h"

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Declaring the names is enough because this header uses these types only through pointers and
// references. A member held by value would need the full header.
class CAttributeData;
class CAttributeInstance;
class CRaceData;
class CRaceMotionData;
class CSpeedTreeWrapper;
class CWeaponTrace;
class IAbstractBackground;
class IFlyEventHandler;
class CItemData;

namespace NMotionEvent
{
struct SMotionEventData;
struct SMotionEventDataAttack;
struct SMotionEventDataEffect;
struct SMotionEventDataEffectToTarget;
struct SMotionEventDataFly;
struct SMotionEventDataSound;
} // namespace NMotionEvent

class CActorInstance : public IActorInstance, public IFlyTargetableObject
{
public:
    // Stored as a plain uint32_t in m_eActorType. A number outside this list is accepted and
    // simply matches none of the type queries.
    enum EType
    {
        TYPE_ENEMY = 0,
        TYPE_NPC = 1,
        TYPE_STONE = 2,
        TYPE_WARP = 3,
        TYPE_DOOR = 4,
        TYPE_BUILDING = 5,
        TYPE_PC = 6,
        TYPE_POLY = 7,
        TYPE_HORSE = 8,
        TYPE_GOTO = 9,
        TYPE_OBJECT = 10,
    };

    // Kept as an int in m_iRenderMode. The fade code sets BLEND on its own, so the current mode
    // isn't always one that a caller chose.
    enum ERenderMode
    {
        RENDER_MODE_NORMAL = 0,
        RENDER_MODE_BLEND = 1,
        RENDER_MODE_ADD = 2,
        RENDER_MODE_MODULATE = 3,
    };

    // Zero is NONE, which is what a default-constructed motion record holds.
    enum EMotionLoopType
    {
        MOTION_LOOP_TYPE_NONE = 0,
        MOTION_LOOP_TYPE_ONCE = 1,
        MOTION_LOOP_TYPE_LOOP = 2,
    };

    // PART_MAX_NUM gives the size of m_adwPartItemID, so the slots run from 0 without gaps and it
    // stays last. A new slot goes in before it and raises it by one.
    enum EModelSlot
    {
        PART_MAIN = 0,
        PART_WEAPON = 1,
        PART_HEAD = 2,
        PART_WEAPON_LEFT = 3,
        PART_HAIR = 4,
        PART_ACCE = 5,
        PART_WING = 6,
        PART_MAX_NUM = 7,
    };

    // A copy made at the moment of the report, so a handler may keep it. The position is in pixel
    // form and the rotation in degrees; which point and which angle are sent depends on the
    // notification.
    struct SActorEventState
    {
        TPixelPosition position;
        float rotation = 0.0f;
    };

    // What the actor reports to its owner. Every notification needs an installed handler.
    class IEventHandler
    {
    public:
        using SState = SActorEventState;

        // Lets whoever owns a handler delete it through this interface; the actor holds just a
        // plain pointer to it.
        virtual ~IEventHandler() = default;
        virtual void OnSyncing(const SState& state) = 0;
        virtual void OnWaiting(const SState& state) = 0;
        // Here state.position is a point ahead, towards the destination and at most 1000 away on
        // the ground, not the place where the actor stands.
        virtual void OnMoving(const SState& state) = 0;
        virtual void OnMove(const SState& state) = 0;
        virtual void OnStop(const SState& state) = 0;
        virtual void OnWarp(const SState& state) = 0;
        virtual void OnSetAffect(uint32_t affect) = 0;
        virtual void OnResetAffect(uint32_t affect) = 0;
        virtual void OnClearAffects() = 0;
        // Here state.rotation is the angle at which the current turn ends; the other notifications
        // that carry a state send the advancing rotation.
        virtual void OnAttack(const SState& state, uint32_t motionIndex) = 0;
        // The argument is the loop count, with bit 0x10 added for a moving skill: two loops of a
        // moving skill arrive as 0x12.
        virtual void OnUseSkill(const SState& state, uint32_t motionIndex, uint32_t argument) = 0;
        // The victim is passed by reference and may be gone later. A handler that needs it after
        // the call should remember its virtual ID instead.
        virtual void OnHit(uint32_t skill, CActorInstance& victim, bool send) = 0;
        virtual void OnChangeShape() = 0;

        // A shared handler that ignores every notification (mounts, preview models).
        static IEventHandler* GetEmptyPtr();
    };

    // One entry waiting in m_kReservedMotionDeque. The defaults name no motion: key 0 and loop
    // type NONE, at speed ratio 1.0.
    struct SReservedMotion
    {
        int32_t iLoopType = 0;
        float fStartTime = 0.0f;
        float fBlendTime = 0.0f;
        float fDuration = 0.0f;
        float fSpeedRatio = 1.0f;
        uint32_t dwMotionKey = 0;
    };

    // The motion playing now, as opposed to the waiting ones; the motion queries below read it. A
    // uSkill of 0 is also the default of the intercept calls, so it stands for a motion started
    // without a skill.
    struct SCurrentMotion
    {
        int32_t iLoopType = 0;
        uint32_t dwMotionKey = 0;
        uint32_t dwcurFrame = 0;
        uint32_t dwFrameCount = 0;
        float fStartTime = 0.0f;
        float fEndTime = 0.0f;
        float fSpeedRatio = 0.0f;
        int32_t iLoopCount = 0;
        uint32_t uSkill = 0;
    };

    // A group of spheres tied to one bone of one model slot. pCollisionData points to a race data
    // record the actor doesn't own, so an entry must be dropped before that record goes.
    struct SCollisionPointInstance
    {
        const NRaceData::SCollisionData* pCollisionData = nullptr;
        int32_t isAttached = 0;
        uint32_t dwModelIndex = 0;
        uint32_t dwBoneIndex = 0;
        std::vector<SMovingSphere> SphereInstanceVector;
    };
    using TCollisionPointInstanceList = std::list<SCollisionPointInstance>;

    // HitTargetMap is keyed by bare actor pointers. They keep no actor alive and mustn't be
    // followed once that actor is gone. pcAttackingEvent likewise points to event data held
    // elsewhere.
    struct SSplashArea
    {
        int32_t isEnableHitProcess = 1;
        uint32_t uSkill = 0;
        uint32_t dwMotionKey = 0;
        float fDisappearingTime = 0.0f;
        const NMotionEvent::SMotionEventDataAttack* pcAttackingEvent = nullptr;
        std::vector<SMovingSphere> SphereInstanceVector;
        std::map<CActorInstance*, float> HitTargetMap;
    };

    // iBoneIndex starts at -1, which is no valid bone index. matLocal has no default here, so
    // whoever adds an entry has to fill it in before it is used.
    struct SAttachingEffectInstance
    {
        uint32_t dwEffectInstanceIndex = 0;
        int32_t iBoneIndex = -1;
        uint32_t dwModelIndex = 0;
        D3DXMATRIX matLocal;
        int32_t isFollowing = 0;
        int32_t iLifeType = 0;
        uint32_t dwEndTime = 0;
    };

    enum EEffectLifeType
    {
        EFFECT_LIFE_NORMAL = 0,
        EFFECT_LIFE_INFINITE = 1,
        EFFECT_LIFE_WITH_MOTION = 2,
    };

    using THitDataMap = std::map<const NRaceData::SHitData*, std::map<CActorInstance*, float>>;

    // The fields have initializers below, yet the constructor also runs the reset that Destroy
    // uses. A starting value that appears in both places has to be changed in both.
    CActorInstance();
    ~CActorInstance() override;

    // The destructor deletes m_pAttributeInstance, which two copies would both release, and the
    // physics object holds the address of this very actor.
    CActorInstance(const CActorInstance&) = delete;
    CActorInstance& operator=(const CActorInstance&) = delete;

    // Back to the state of a new actor; the actor can be used again.
    void Destroy();

    // --- Scene graph -----------------------------------------------------------------------
    void OnRender() override;
    // While the actor is frozen the base update is skipped, but attached instances still follow
    // and a fade still runs on.
    void OnUpdate() override;
    void OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>* records) override;
    void OnUpdateHeightInstance(CAttributeData* data) override;
    bool OnGetObjectHeight(float x, float y, float* height) override;
    bool TestCollisionWithSphere(const SMovingSphere& sphere) override;
    uint32_t GetVirtualID() override { return m_dwVirtualID; }
    bool IsBuildingCharacter() const override { return IsBuilding(); }

    // --- Identity and type -----------------------------------------------------------------
    void SetActorType(uint32_t type);
    uint32_t GetActorType() const { return m_eActorType; }
    bool IsEnemy() const { return m_eActorType == TYPE_ENEMY; }
    bool IsNPC() const { return m_eActorType == TYPE_NPC; }
    bool IsStone() const { return m_eActorType == TYPE_STONE; }
    bool IsBuilding() const { return m_eActorType == TYPE_BUILDING; }
    // Goes by the stored type alone, so a TYPE_PC actor with a race above 7 passes both this test
    // and IsPoly.
    bool IsPC() const { return m_eActorType == TYPE_PC; }
    bool IsObject() const { return m_eActorType == TYPE_OBJECT; }
    // The number in the name is the enum value: 3 is TYPE_WARP, and 4, 8 and 9 below are
    // TYPE_DOOR, TYPE_HORSE and TYPE_GOTO.
    bool IsActorType3() const { return m_eActorType == TYPE_WARP; }
    bool IsActorType4() const { return m_eActorType == TYPE_DOOR; }
    bool IsActorType8() const { return m_eActorType == TYPE_HORSE; }
    bool IsActorType9() const { return m_eActorType == TYPE_GOTO; }
    bool IsPoly() const;
    bool IsMiningNPC() const;
    void SetVirtualID(uint32_t vid) { m_dwVirtualID = vid; }
    // A value the server attaches to the character, kept with the milliseconds it arrived at.
    void SetTimedValue(uint32_t value);
    uint32_t GetTimedValue() const { return m_dwTimedValue; }
    uint32_t GetTimedValueTime() const { return m_dwTimedValueTime; }
    uint32_t GetRace() const { return m_dwRace; }
    uint32_t GetShape() const { return m_dwShape; }
    uint32_t GetHair() const { return m_dwHair; }
    // Riding means no more than having a mount pointer, so SetRide with null ends it.
    bool IsRiding() const { return m_pkMountActor != nullptr; }
    CActorInstance* GetMountActor() const { return m_pkMountActor; }
    float GetHeight();
    // Null on a new actor and after Destroy, so test it before use as MovementProcess does.
    CRaceData* GetRaceData() const { return m_pkCurRaceData; }
    CRaceMotionData* GetCurrentMotionData() const { return m_pkCurRaceMotionData; }
    static bool IsBossMonster(uint32_t race);

    // --- Position ----------------------------------------------------------------------------
    void SetPixelPosition(const TPixelPosition& position);
    // Takes world coordinates. A pixel position passed here by mistake puts the actor at the
    // mirrored y; use SetPixelPosition for those.
    void SetCurPosition(const D3DXVECTOR3& position);
    const TPixelPosition& GetPixelPosition();
    void GetPixelPosition(TPixelPosition* position);
    using CGraphicObjectInstance::GetPosition;
    // Would hide the base's overloads without the using line above. It reads m_v3Position, which
    // can be newer than the base's position until __ApplyMovement hands it over in
    // TransformProcess.
    void GetPosition(D3DXVECTOR3* position) const { *position = m_v3Position; }
    const D3DXVECTOR3& GetPositionPointer();
    void SetSourcePixelPosition(const TPixelPosition& position) { m_kPPosSrc = position; }
    // Storing a destination doesn't move the actor; __OnMoving reads it to work out the point it
    // reports.
    void SetDestinationPixelPosition(const TPixelPosition& position) { m_kPPosDst = position; }
    void SetDestinationPixelPositionZ(float z) { m_kPPosDst.z = z; }
    const TPixelPosition& GetDestinationPixelPosition() const { return m_kPPosDst; }
    // Adds to what is already gathered, so several sources in one frame sum up until
    // TransformProcess applies the total.
    void AddMovement(float x, float y, float z);
    void ClearMovement();
    bool HasMovement() const;
    // The actor's own share only. HasMovement also asks the mount, so it can be true while this is
    // zero.
    const D3DXVECTOR3& GetMovement() const { return m_v3Movement; }

    // --- Rotation (degrees) ------------------------------------------------------------------
    void SetRotation(float rotation);
    void BlendRotation(float rotation, float blendTime);
    // 0.3 is the blend time in units of the local clock. LookAt, LookAtFrom and LookWith turn at
    // this pace.
    void SetBlendRotation(float rotation) { BlendRotation(rotation, 0.3f); }
    void LookAt(float x, float y);
    void LookAtActor(const CActorInstance& other);
    void LookAtFrom(float x, float y, const CActorInstance& from);
    void LookWith(const CActorInstance& other);
    // The direction of travel, kept apart from the facing so that a body can face one way and move
    // another. RotationProcess overwrites it on each frame of a running turn.
    void SetAdvancingRotation(float rotation);
    void SetRotationXY(float x, float y);
    // The facing as of the last RotationProcess or SetRotation; GetTargetRotation tells where a
    // running turn will end.
    float GetRotation() const { return m_fcurRotation; }
    float GetTargetRotation() const { return m_rotEnd; }
    float GetAdvancingRotation() const { return m_fAdvancingRotation; }
    // A time on the local clock. It is 0 after SetRotation, and a time already past means the turn
    // is over.
    float GetRotationBlendEndTime() const { return m_rotEndTime; }

    // The mount has to outlive the ride, or be taken off with a null call first: position,
    // rotation, diffuse colour and the movement, rotation and transform steps all go through this
    // pointer, with no check beyond null.
    void SetRide(CActorInstance* mount);

    // --- Colour and transparency -------------------------------------------------------------
    void SetRenderMode(int mode);
    void RestoreRenderMode();
    void SetBlendRenderMode();
    int GetRenderMode() const { return m_iRenderMode; }
    void SetAddColor(const D3DCOLORVALUE& color);
    const D3DCOLORVALUE& GetAddColor() const { return m_AddColor; }
    void SetDiffuseRGB(uint32_t argb);
    uint32_t GetDiffuseColor() const { return m_dwDiffuseColor; }
    // Lasts only when no fade is running, since the next __FadeProcess writes its own value over
    // it.
    void SetAlphaValue(float alpha) { m_fAlphaValue = alpha; }
    float GetAlphaValue() const { return m_fAlphaValue; }
    void BlendAlphaValue(float targetAlpha, float duration);
    bool IsFading() const { return m_isFading != 0; }

    // Static, so the switch applies to all actors at once.
    static void ShowDirectionLine(bool show) { ms_isDirectionLine = show; }
    static bool IsDirectionLineShown() { return ms_isDirectionLine; }

    // --- Event handler -----------------------------------------------------------------------
    void SetEventHandler(IEventHandler* handler) { m_pEventHandler = handler; }
    // Null on a new actor and again after Destroy; reports are then dropped silently.
    IEventHandler* GetEventHandler() const { return m_pEventHandler; }

    // --- Per frame ---------------------------------------------------------------------------
    void MovementProcess();
    void RotationProcess();
    // Applies and clears the movement gathered so far, so displacement added after this call waits
    // for the next one.
    void TransformProcess();
    void RenderShadowChain();
    // Debug view: the body and defending spheres and the scene object's collision shapes as
    // wire frames.
    void RenderCollisionData();

    // --- Motion queue (ActorInstanceMotion.cpp) ----------------------------------------------
    bool InterceptMotion(int iLoopType, uint16_t wMotion, float fBlendTime = 0.1f, uint32_t uSkill = 0,
                         float fSpeedRatio = 1.0f);
    bool InterceptOnceMotion(uint16_t wMotion, float fBlendTime = 0.1f, uint32_t uSkill = 0, float fSpeedRatio = 1.0f);
    bool InterceptLoopMotion(uint16_t wMotion, float fBlendTime = 0.1f);
    void SetLoopMotion(uint32_t dwMotion, float fBlendTime = 0.1f, float fSpeedRatio = 1.0f);
    bool PushOnceMotion(uint16_t wMotion, float fBlendTime = 0.1f, float fSpeedRatio = 1.0f);
    bool PushLoopMotion(uint16_t wMotion, float fBlendTime = 0.1f, float fSpeedRatio = 1.0f);
    void SetRunMode();
    void SetWalkMode();
    bool IsWalkMode() const { return m_isWalkMode != 0; }
    void SetMoveSpeed(float speed);
    float GetMoveSpeed() const { return m_fMoveSpeed; }
    void SetMotionMode(uint16_t mode);
    uint16_t GetMotionMode() const { return m_wcurMotionMode; }
    void SetLoopCount(int count) { m_kCurMotion.iLoopCount = count; }

    uint32_t GetCurrentMotionKey() const { return m_kCurMotion.dwMotionKey; }
    // The index sits in bits 8 to 23 of the key. For key 0x01000F02 the shift gives 0x01000F and
    // the mask leaves 0x000F, that is 15; the lowest and the highest byte are dropped.
    uint16_t GetCurrentMotionIndex() const { return static_cast<uint16_t>((m_kCurMotion.dwMotionKey >> 8) & 0xFFFF); }
    const SCurrentMotion& GetCurrentMotion() const { return m_kCurMotion; }
    std::size_t GetReservedMotionCount() const { return m_kReservedMotionDeque.size(); }
    // The record belongs to the queue, so don't hold the pointer across calls that change the
    // queue.
    const SReservedMotion* GetReservedMotion(std::size_t index) const;
    float GetMotionDuration(uint32_t motionKey) const;
    bool IsWaiting() const;
    bool IsMoving() const;
    bool IsDamageMotion() const;
    bool IsKnockDownMotion() const;
    bool IsUsingSkill() const;
    bool IsBlockingMotion() const;
    // True while one of the emotion motions plays (clap to joy, the pair motions included; the
    // digging motion among their numbers is none).
    bool IsActEmotion() const;
    bool IsFishingWaitMotion() const;
    bool IsKissMotion() const;
    bool IsCurrentSkill137() const { return m_kCurMotion.uSkill == 137; }
    bool IsBowMode() const;
    bool IsTwoHandSwordMode() const;
    bool IsGeneralOrHorseMode() const;
    bool __IsLoopCancelEnable() const;
    int __GetLoopCount() const;

    void MotionEventProcess(bool isPC);
    void HorseMotionProcess(bool isPC);

    // --- Motion events (ActorInstanceMotionEvent.cpp) -----------------------------------------
    // True when the bound motion shoots, warps or places an effect at the target, or when no
    // motion data is bound.
    bool HasMotionEventFly() const;
    // The exact opposite of HasMotionEventFly, so it is false as well when no motion data is
    // bound.
    bool IsMotionEventFree() const { return !HasMotionEventFly(); }
    bool IsHiddenByEvent() const { return m_isHiddenByEvent != 0; }
    // Where the fishing effect of the next fishing motion lands.
    void SetHitPosition(const D3DXVECTOR3& position) { m_v3EventEffectPosition = position; }
    const D3DXVECTOR3& GetHitPosition() const { return m_v3EventEffectPosition; }
    // -1 when no event effect runs.
    int32_t GetEventEffectInstance() const { return m_iEventEffectInstance; }
    // The frame sounds of the current frame; non-player characters pass true (their sounds are
    // dropped when far from the listener or repeated too soon).
    void SoundEventProcess(bool checkDistance);
    void MotionProcess();
    void MotionQueueProcess();

    // --- Combos (ActorInstanceCombo.cpp) ------------------------------------------------------
    bool InputNormalAttackCommand(float rotation);
    // Turns to rotation and plays the combo motion at once (for attacks the server replays).
    void __RunComboMotion(uint16_t wMotion, float rotation, float blendTime);
    bool InputComboAttackCommand(float rotation);
    void NormalAttack(float rotation, float blendTime = 0.1f);
    uint32_t GetNormalAttackMotionKey() const;
    void SetComboType(uint16_t type) { m_wComboType = type; }
    uint16_t GetComboType() const;
    uint32_t GetComboIndex() const { return m_dwcurComboIndex; }
    void ClearComboPreInput();
    bool IsPreInputCombo() const { return m_isPreInputCombo != 0; }
    float GetAttackingElapsedTime() const;
    void ComboProcess();

    // --- Battle (ActorInstanceBattle.cpp) -----------------------------------------------------
    void SetStun(bool stun);
    bool IsStun() const { return m_isStun != 0; }
    // Stores the flag and nothing more; no motion is started from here.
    void SetFaint(bool faint) { m_isFaint = faint; }
    bool IsFaint() const { return m_isFaint != 0; }
    // A frozen actor skips its base update and loses the movement gathered for it, but it can
    // still be placed with SetCurPosition, turned and faded.
    void SetFrozen(bool frozen) { m_isFrozen = frozen; }
    bool IsFrozen() const { return m_isFrozen != 0; }
    // Works one way: there is no argument to take it back. ResetStateFlags clears it.
    void SetKnockedOut() { m_isKnockedOut = 1; }
    bool IsKnockedOut() const { return m_isKnockedOut != 0; }
    bool IsDead() const { return m_isDead != 0; }
    void SetResistFallen(bool resist) { m_isResistFallen = resist; }
    bool IsResistFallen() const { return m_isResistFallen != 0; }
    void SetMainActor(bool main) { m_isMainActor = main; }
    bool IsMainActor() const { return m_isMainActor != 0; }
    void SetOwner(uint32_t vid);
    uint32_t GetOwner() const { return m_dwOwnerVID; }
    void SetAttackSpeed(float speed) { m_fAttackSpeed = speed; }
    float GetAttackSpeed() const { return m_fAttackSpeed; }
    void SetReachScale(float scale) { m_fReachScale = scale; }
    float GetReachScale() const { return m_fReachScale; }
    void SetHitEffect(uint32_t effectID) { m_dwHitEffectID = effectID; }
    void SetHitFlyEffect(uint32_t effectID) { m_dwBattleAttachEffectID = effectID; }
    void SetShakeTime(uint32_t ms);
    void ResetStateFlags();
    float GetInvisibleEndTime() const { return m_fInvisibleEndTime; }

    bool CanAct() const;
    bool CanMove() const;
    bool CanAttack() const;
    bool CanUseSkill() const;
    bool IsInMovementMotion() const;
    bool IsAttacking() const;
    bool __IsNormalAttackingType() const;
    bool __IsComboAttackingType() const;
    bool IsPushed() const;
    bool IsImmobile() const;
    bool IsPushing() const;
    bool IsInvisibleToHit() const;

    bool TestHitTarget(CActorInstance& victim);
    void ProcessSucceedingAttacking(const NRaceData::SAttackData& attackData, CActorInstance& victim,
                                    const D3DXVECTOR3& hitPosition, uint32_t skill, bool send);
    void RunEventAttack(uint32_t motionKey, CActorInstance& victim);
    void RunMotionEventAttack(uint32_t motionKey, uint32_t eventIndex, CActorInstance& victim);
    const THitDataMap& GetHitDataMap() const { return m_HitDataMap; }
    // Hands out the record itself, so what a caller changes takes effect on the actor directly.
    SSplashArea& GetSplashArea() { return m_kSplashArea; }

    void Die();
    void DieEnd();
    // Back on its feet from the dead state, standing in the wait motion.
    void Revive();
    void KnockBackTo(float x, float y);
    void ShakeProcess();
    void PhysicsProcess();
    void ClearPhysics();
    void SetPhysicsDirection(float x, float y);
    void SetPhysicsDestination(const D3DXVECTOR3& destination, float duration);
    D3DXVECTOR3 GetBlendingPosition() const;
    const TPixelPosition& GetBlendingPixelPosition();
    CPhysicsObject& GetPhysicsObject() { return m_PhysicsObject; }

    // --- Collision (ActorInstanceCollision.cpp) -----------------------------------------------
    void UpdateAdvancingPointInstance();
    void UpdatePointInstances();
    void UpdatePointInstance(SCollisionPointInstance& point);
    void AdjustCollisionWithActor(CActorInstance& other);
    bool IsBlockedBy(CActorInstance& other);
    bool IsBlockedByWhilePushed(CActorInstance& other);
    bool IsInRangeOf(const CActorInstance& other, float range) const;
    bool IntersectDefendingSphere(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction) const;
    // The stored mark is an opt-out, with 1 meaning that collision is skipped. ResetStateFlags
    // clears it, so it has to be set again after a reset.
    bool IsNoCollision() const { return m_isSkipCollision != 0; }
    void SetNoCollision() { m_isSkipCollision = 1; }
    void ClearNoCollision() { m_isSkipCollision = 0; }
    bool TestCollisionWith(CGraphicObjectInstance& object);
    bool AdjustCollisionWith(CGraphicObjectInstance& object);
    D3DXVECTOR3& GetRootMovement();
    void ClearRootMovement();
    const TCollisionPointInstanceList& GetBodyPointInstances() const { return m_BodyPointInstanceList; }
    const TCollisionPointInstanceList& GetDefendingPointInstances() const { return m_DefendingPointInstanceList; }
    // May be null. The actor keeps ownership, so don't delete the instance or hold it past
    // Destroy.
    CAttributeInstance* GetAttributeInstance() const { return m_pAttributeInstance; }
    static IAbstractBackground* GetBackground();

    // --- Fly targets (ActorInstanceFly.cpp) ---------------------------------------------------
    D3DXVECTOR3 OnGetFlyTargetPosition() override;
    void OnShootDamage() override;
    void SetFlyTarget(const CFlyTarget& target);
    void AddFlyTarget(const CFlyTarget& target);
    void ClearFlyTarget();
    bool IsFlyTargetObject() const { return m_kFlyTarget.IsObject(); }
    void GetFlyTargetPosition(D3DXVECTOR3* position);
    float GetFlyTargetDistance();
    void LookAtFlyTarget();
    CFlyTarget& GetFlyTarget() { return m_kFlyTarget; }
    std::size_t GetReservedFlyTargetCount() const { return m_kReservedFlyTargetQueue.size(); }
    // The targets waiting behind the current one at most: they are taken one a shot, and a
    // server can add them far faster than an actor shoots.
    static constexpr std::size_t kMaxReservedFlyTargets = 64;
    // The handler isn't owned; one that goes away before the actor has to be taken out with
    // ClearFlyEventHandler.
    void SetFlyEventHandler(IFlyEventHandler* handler) { m_pFlyEventHandler = handler; }
    void ClearFlyEventHandler() { m_pFlyEventHandler = nullptr; }

    // --- Race, parts and attached effects (ActorInstanceRace.cpp, ActorInstanceAttach.cpp) ----
    bool SetRace(uint32_t race);
    void SetShape(uint32_t shape, float specular = 0.0f);
    void SetHair(uint32_t hair, float specular = 0.0f);
    // A tree race stands as a tree of the map's forest at the actor's position; the tree
    // follows the actor and goes with Destroy. Nothing without a forest or a loadable file.
    void SetTree(const char* fileName);
    void DestroyTree();
    // Null once the forest has been emptied by a map change.
    CSpeedTreeWrapper* GetTree();
    void RefreshActorInstance();
    uint32_t GetPartIndex(uint32_t part) const;
    bool GetAttachingBoneName(uint32_t part, const char** boneName) const;
    void AttachWeapon(uint32_t vnum, uint32_t parentSlot = PART_MAIN, uint32_t part = PART_WEAPON);
    void AttachAcce(uint32_t vnum, uint32_t parentSlot = PART_MAIN, uint32_t part = PART_ACCE);
    void AttachWing(uint32_t vnum, uint32_t parentSlot = PART_MAIN, uint32_t part = PART_WING);
    uint32_t AttachEffectByID(uint32_t modelSlot, const char* boneName, uint32_t effectID,
                              const D3DXVECTOR3* offset = nullptr);
    uint32_t AttachEffectByName(uint32_t modelSlot, const char* boneName, const char* effectFileName);
    uint32_t AttachSmokeEffect(uint32_t smoke);
    void DetachEffect(uint32_t index);
    void SetAttachingEffectMatrix(uint32_t index, const D3DXMATRIX& matrix);
    void DestroyAttachingEffects();
    void UpdateAttachingInstances();
    void RenderAllAttachingEffect();
    void HideAllAttachingEffect();
    void ShowAllAttachingEffect();
    void ForceHideAllAttachingEffect();
    void ForceShowAllAttachingEffect();
    // SetActorType turns this back on, so a choice to hide the effects has to be made after the
    // type is set.
    bool IsAttachingEffectShown() const { return m_isAttachingEffectShown != 0; }
    const std::list<SAttachingEffectInstance>& GetAttachingEffects() const { return m_AttachingEffectList; }
    void ChangeMaterial(const char* imageFileName);
    void SetSpecularInfo(uint32_t modelSlot, bool enabled, float power);
    void SetSpecularInfoForce(uint32_t modelSlot, bool enabled, float power);

    // --- Weapon traces ------------------------------------------------------------------------
    void __WeaponTraceProcess();
    void __RenderWeaponTrace();
    void __ShowWeaponTrace();
    void __HideWeaponTrace();
    void __DestroyWeaponTrace();
    void WeaponTraceSetTexture(const char* fileName);
    void WeaponTraceUseAlpha();
    void WeaponTraceUseTexture();
    // The traces stay the actor's own, so don't hold these pointers across __DestroyWeaponTrace,
    // which both Destroy and the destructor call.
    const std::vector<CWeaponTrace*>& GetWeaponTraces() const { return m_WeaponTraceVector; }

    // Notifications to the event handler.
    void __OnSyncing();
    void __OnWaiting();
    void __OnMoving();
    void __OnMove();
    void __OnStop();
    void __OnWarp();
    void __OnAttack(uint16_t motionIndex);
    void __OnUseSkill(uint32_t motionIndex, uint32_t loopCount, bool isMovingSkill);
    void __OnHit(uint32_t skill, CActorInstance& victim, bool send);
    void __OnSetAffect(uint32_t affect);
    void __OnResetAffect(uint32_t affect);
    void __OnClearAffects();

protected:
    // The arguments of __SetMotion in one record. The defaults mean speed ratio 1.0, no blending
    // and no skill, so a caller fills in the key and whatever differs.
    struct SMotionStart
    {
        uint32_t dwMotionKey = 0;
        float fSpeedRatio = 1.0f;
        float fBlendTime = 0.0f;
        int iLoopCount = 0;
        uint32_t uSkill = 0;
    };

    void __InitializeActorInstance();
    void __InitializePositionData();
    void __InitializeRotationData();
    void __InitializeStateData();
    void __InitializeFadeData();
    void __InitializeMotionData();
    void __AccumulateMotionMovement(float yaw);
    void __ApplyMovement();
    void __FadeProcess();
    // The clock of turns and fades. Their times are kept on it and mustn't be compared with the
    // TimerGetMSec stamp in m_dwTimedValueTime.
    float __GetLocalTime() const { return GetLocalTime(); }
    // Not const, because reading the pixel position refreshes m_kPPosCur.
    SActorEventState __MakeState(float rotation);

    // Render (ActorInstanceRender.cpp).
    bool __RenderWithAddOnShader();
    bool __HasFlagModel() const;
    void __RenderByMode();
    void __RenderDirectionLine();

    // Motion.
    uint32_t __SetMotion(const SMotionStart& start, bool isSubIndexGiven = false);
    uint32_t __GetRandomMotionKey(uint32_t motionKey) const;
    bool __BindMotionData(uint32_t motionKey);
    void __ClearMotionQueue();
    void __PushMotion(int iLoopType, uint32_t motionKey, float fBlendTime, float fSpeedRatio);
    float __GetLastMotionEndTime(float fBlendTime) const;
    void __SetLoopWait(float fBlendTime);
    void __RestartWalkLoop();
    void __MotionEventTick(bool isPC);
    void __ProcessMotionFrame(bool isPC);

    // Motion events.
    void __ProcessMotionEvents();
    void ProcessMotionEventData(uint32_t frame, uint32_t index, const NMotionEvent::SMotionEventData& event);
    void ProcessMotionEventEffectEvent(const NMotionEvent::SMotionEventDataEffect& event);
    void ProcessMotionEventSpecialAttacking(uint32_t index, const NMotionEvent::SMotionEventDataAttack& event);
    void ProcessMotionEventSound(const NMotionEvent::SMotionEventDataSound& event);
    void ProcessMotionEventFly(const NMotionEvent::SMotionEventDataFly& event);
    void ProcessMotionEventShow();
    void ProcessMotionEventHide();
    void ProcessMotionEventWarp();
    void ProcessMotionEventEffectToTargetEvent(const NMotionEvent::SMotionEventDataEffectToTarget& event);
    bool __GetEventBoneMatrix(const std::string& boneName, const D3DXMATRIX** matrix) const;
    bool __IsHitEffectShownOn(const CActorInstance& target) const;
    int __GetMotionType() const;
    bool __IsWaitMotion() const;
    bool __IsMovingMotion() const;
    bool __IsNormalAttackMotion() const;
    bool __IsComboAttackMotion() const;
    bool __IsDamageMotion() const;
    bool __IsKnockDownMotion() const;
    bool __IsDownMotion() const;
    bool __IsStandUpMotion() const;
    // Combo index 0 stands for no combo, which is also the initial value of the field.
    bool __IsComboing() const { return m_dwcurComboIndex != 0; }
    bool __CanAttack() const;
    bool __CanNextComboAttack() const;

    // Combo.
    void __RunNextCombo();
    void __ClearCombo();

    // Battle.
    bool __IsAttackingMotion() const;
    bool __IsInAttackingTime() const;
    bool __TestAttackHit(CActorInstance& victim);
    bool __TestSplashHit(CActorInstance& victim);
    bool __FindCollisionPoint(CActorInstance& victim, D3DXVECTOR3* hitPosition) const;
    bool __CanPushDestActor(const CActorInstance& victim) const;
    void __SetPushDirectionFromAttack(CActorInstance& victim);
    float __GetInvisibleTimeAdjust(uint32_t skill, const NRaceData::SAttackData& attackData) const;
    bool __IsFrontOf(const CActorInstance& victim) const;
    void __ProcessDataAttackShake(CActorInstance& victim);
    void __ProcessDataAttackSuccess(CActorInstance& victim);
    void __ProcessDataAttackKnockDown(CActorInstance& victim);
    bool __IsFlyTargetPC();
    bool __IsFlyTarget(const CActorInstance& actor) const;
    void __ShowHitEffect(CActorInstance& victim, const D3DXVECTOR3& hitPosition);

    // Collision.
    void __CreateAttributeInstance(CAttributeData* data);
    bool __CreateCollisionPointInstance(uint32_t modelSlot, const NRaceData::SAttachingData& attaching,
                                        SCollisionPointInstance* point);
    void __AdjustCollisionMovement(CGraphicObjectInstance& object);
    void __UpdateBodyPoints(const D3DXVECTOR3& movement);
    bool __GetBaseMatrix(const SCollisionPointInstance& point, bool composite, D3DXMATRIX* matrix, bool log) const;
    bool __UsesDefendingSpheres() const;
    const TCollisionPointInstanceList& __GetBlockingList(bool defending) const;
    bool __TestBlockingSpheres(const std::vector<SMovingSphere>& mine, const CActorInstance& other) const;

    // Race and parts.
    void __ClearAttachingEffect();
    void __AttachPartEffects(uint32_t part, const CItemData& item);
    void __AddCollisionPoints(uint32_t modelSlot, const NRaceData::SAttachingData& attaching);
    void __SetWeaponModel(uint32_t parentSlot, uint32_t slot, const CItemData& item);
    void __EmptyPartSlot(uint32_t part, uint32_t slot);
    void __ApplyTextureSwaps(const void* shapeData, float specular, uint32_t slot);

    // Fly
    IFlyEventHandler* m_pFlyEventHandler = nullptr;
    CFlyTarget m_kFlyTarget;
    CFlyTarget m_kBackupFlyTarget;
    std::deque<std::unique_ptr<CFlyTarget>> m_kReservedFlyTargetQueue;

    // Motion
    std::deque<std::unique_ptr<SReservedMotion>> m_kReservedMotionDeque;
    SCurrentMotion m_kCurMotion;
    uint16_t m_wcurMotionMode = 1;

    // Collision points
    TCollisionPointInstanceList m_BodyPointInstanceList;
    // Entries here and in the body list name their model and bone by index, so they only make
    // sense for the models they were made from. Destroy empties both lists.
    TCollisionPointInstanceList m_DefendingPointInstanceList;

    SSplashArea m_kSplashArea;
    // Owned by the actor and released through CAttributeInstance::Delete, not plain delete. While
    // it is null, TransformProcess skips its last step.
    CAttributeInstance* m_pAttributeInstance = nullptr;
    // Owned by the forest; a forest emptied since (a map change) has taken it along.
    CSpeedTreeWrapper* m_pkTree = nullptr;
    // The raw tree pointer can't show by itself that the forest has been emptied, so code that
    // needs the tree asks GetTree, as SetCurPosition does.
    uint32_t m_treeGeneration = 0;
    // Bare pointers, so clearing the vector alone would free nothing; __DestroyWeaponTrace is the
    // call that teardown uses for it.
    std::vector<CWeaponTrace*> m_WeaponTraceVector;
    // Gets this actor's address in the constructor, so an actor has to stay at one place in memory
    // for its whole life.
    CPhysicsObject m_PhysicsObject;
    uint32_t m_dwcurComboIndex = 0;

    // Identity
    uint32_t m_eActorType = TYPE_PC;
    uint8_t m_isAttachingEffectShown = 1;
    uint32_t m_dwRace = 0;
    uint32_t m_dwShape = 0;
    uint32_t m_dwHair = 0;

    // Combo input
    int32_t m_isPreInputCombo = 0;
    int32_t m_isLateInputCombo = 0;
    uint16_t m_wComboType = 0;
    float m_fAtkDirRot = 0.0f;

    CRaceData* m_pkCurRaceData = nullptr;
    // Null while no motion data is bound. Like the race data above it is only borrowed, and
    // Destroy just drops the pointer.
    CRaceMotionData* m_pkCurRaceMotionData = nullptr;

    // Battle state
    float m_fInvisibleEndTime = 0.0f;
    int32_t m_isHiddenByEvent = 0;
    int32_t m_isResistFallen = 0;
    // The battle flags are integers used as truth values: the setters leave 0 or 1 in them and the
    // queries compare with 0.
    int32_t m_isStun = 0;
    int32_t m_isFaint = 0;
    int32_t m_isFrozen = 0;
    int32_t m_isKnockedOut = 0;
    int32_t m_isDead = 0;
    int32_t m_isWalkMode = 0;
    int32_t m_isMainActor = 0;
    uint32_t m_dwHitEffectID = 0;
    uint32_t m_dwBattleAttachEffectID = 0;

    // Event effect
    D3DXVECTOR3 m_v3EventEffectPosition;
    int32_t m_iEventEffectInstance = -1;

    // Position
    D3DXVECTOR3 m_v3Position;
    // Lets GetPositionPointer hand out a reference that stays put while m_v3Position changes; the
    // next call refreshes it.
    D3DXVECTOR3 m_v3PositionCopy;
    // World displacement gathered since the last TransformProcess, which leaves it at zero even
    // when a frozen actor didn't use it.
    D3DXVECTOR3 m_v3Movement;
    // Set by a new position, by SetRotation and on each TransformProcess of a rider. It tells
    // TransformProcess to refresh the attribute instance's matrix and collision data.
    int32_t m_isTransformDirty = 0;
    uint32_t m_dwShakeEndTime = 0;

    float m_fReachScale = 1.0f;
    float m_fMoveSpeed = 1.0f;
    float m_fAttackSpeed = 1.0f;

    // Rotation
    float m_fcurRotation = 0.0f;
    // Start angle of the turn, and below it the end angle. SetRotation makes both equal to the
    // current angle, which is how a finished turn looks.
    float m_rotBegin = 0.0f;
    float m_rotEnd = 0.0f;
    float m_rotEndTime = 0.0f;
    float m_rotBeginTime = 0.0f;
    // The end time is begin time plus this: 0.3 started at 10.0 ends at 10.3. RotationProcess
    // divides by it only while the end still lies ahead, which keeps a zero out of the division.
    float m_rotBlendTime = 0.0f;
    float m_fAdvancingRotation = 0.0f;
    // Tilt angles set by SetRotationXY. While both are zero, RotationProcess uses the rotation
    // call for the z axis alone.
    float m_rotX = 0.0f;
    float m_rotY = 0.0f;

    float m_fOwnerTime = 0.0f;

    // Render
    int32_t m_iRenderMode = RENDER_MODE_NORMAL;
    // SetAddColor overwrites the alpha it is given with 1, so only red, green and blue come from
    // the caller.
    D3DCOLORVALUE m_AddColor{0.0f, 0.0f, 0.0f, 1.0f};
    float m_fAlphaValue = 0.0f;

    // One item number for each EModelSlot value, so an index has to stay below PART_MAX_NUM. All
    // entries start at 0.
    uint32_t m_adwPartItemID[PART_MAX_NUM] = {};

    std::list<SAttachingEffectInstance> m_AttachingEffectList;
    uint8_t m_isPartEffectCreated = 0;

    // The top byte is alpha, which SetDiffuseRGB leaves as it is, and the lower three are the
    // colour.
    uint32_t m_dwDiffuseColor = 0xFFFFFFFF;

    // Holds the result of GetPixelPosition and is refreshed from m_v3Position on each call;
    // writing to it moves nothing.
    TPixelPosition m_kPPosCur;
    TPixelPosition m_kPPosSrc;
    TPixelPosition m_kPPosDst;
    TPixelPosition m_kPPosAtk;
    TPixelPosition m_kPPosBlending;

    // Keyed by bare pointers to hit records and to victims, and the map keeps neither alive.
    // Destroy and the destructor both clear it.
    THitDataMap m_HitDataMap;

    CActorInstance* m_pkMountActor = nullptr;

    uint32_t m_dwVirtualID = 0;
    uint32_t m_dwOwnerVID = 0;

    uint8_t m_isSkipCollision = 0;

    // Fade
    float m_fFadeStartTime = 0.0f;
    float m_fFadeStartAlpha = 0.0f;
    float m_fFadeDuration = 0.0f;
    float m_fFadeTargetAlpha = 0.0f;
    // The mode that returns when a fade ends at full alpha. BlendAlphaValue fills it in and
    // SetRenderMode updates it while the fade runs.
    int32_t m_iFadeRestoreRenderMode = 0;
    uint8_t m_isFading = 0;

    IEventHandler* m_pEventHandler = nullptr;

    uint32_t m_dwArrowFlyIndex = 0;
    uint32_t m_dwTimedValue = 0;
    // Milliseconds from TimerGetMSec, taken when SetTimedValue ran, so the value's age is the
    // present timer reading minus this. It is 0 before the first call.
    uint32_t m_dwTimedValueTime = 0;

    // An inline static is defined right here and exists once in the program, so no source file
    // needs a definition of its own.
    static inline bool ms_isDirectionLine = false;
    // One flag for all actors rather than one for each, which relies on the main-thread rule at
    // the top.
    static inline bool ms_isRenderingAddOnPass = false;
};
