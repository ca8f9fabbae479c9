/*
 * Places, turns, fades and tears down an actor, and reports what it does to the owner's handler.
 * MovementProcess gathers the playing motion's displacement in m_v3Movement; TransformProcess adds
 * it to m_v3Position, passes the result to the scene object and clears it, so the first has to run
 * before the second or the step shows a frame late. Turns and fades only note their start, end and
 * clock time when requested, and RotationProcess and __FadeProcess work out the value frame by
 * frame. A rider passes position and rotation on to its mount and then takes its place from it.
 * Reports are dropped when no handler is installed.
 */
#include "actor/ActorInstance.h"

#include "actor/RaceData.h"
#include "actor/RaceManager.h"
#include "actor/WeaponTrace.h"
#include "base/Degree.h"
#include "base/Timer.h"
#include "model/AttributeData.h"
#include "model/AttributeInstance.h"
#include "world/SpeedTreeWrapper.h"

#include <cmath>

namespace
{
// Pi / 180: the actor keeps its angles in degrees while D3DX takes radians, so 90 becomes about
// 1.5708.
constexpr float kDegreeToRadian = 0.017453292f;
// Longest distance ahead of the actor that __OnMoving reports, in position units.
constexpr float kMovingReportLimit = 1000.0f;

// Holds no state, so one instance can serve many actors at once. A notification added to
// IEventHandler needs an empty body here too, or this class turns abstract and GetEmptyPtr no
// longer compiles.
class CEmptyEventHandler final : public CActorInstance::IEventHandler
{
public:
    void OnSyncing(const SState&) override {}
    void OnWaiting(const SState&) override {}
    void OnMoving(const SState&) override {}
    void OnMove(const SState&) override {}
    void OnStop(const SState&) override {}
    void OnWarp(const SState&) override {}
    void OnSetAffect(uint32_t) override {}
    void OnResetAffect(uint32_t) override {}
    void OnClearAffects() override {}
    void OnAttack(const SState&, uint32_t) override {}
    void OnUseSkill(const SState&, uint32_t, uint32_t) override {}
    void OnHit(uint32_t, CActorInstance&, bool) override {}
    void OnChangeShape() override {}
};
} // namespace

CActorInstance::IEventHandler* CActorInstance::IEventHandler::GetEmptyPtr()
{
    // Built on the first call and kept until the program ends; callers share it and must not
    // delete it.
    static CEmptyEventHandler s_empty;
    return &s_empty;
}

CActorInstance::CActorInstance()
{
    // The physics object learns its actor before __InitializeActorInstance calls its Initialize.
    // Destroy repeats only the second step, so this link is made once per actor.
    m_PhysicsObject.SetActorInstance(this);
    __InitializeActorInstance();
}

CActorInstance::~CActorInstance()
{
    ClearFlyTargeter();
    m_HitDataMap.clear();
    __ClearAttachingEffect();
    __DestroyWeaponTrace();
    DestroyTree();
    // Destroy nulls the pointer after its own Delete, so an actor that is destroyed first and then
    // destructed doesn't release the instance twice.
    if (m_pAttributeInstance)
    {
        CAttributeInstance::Delete(m_pAttributeInstance);
        m_pAttributeInstance = nullptr;
    }
    ClearFlyTarget();
}

// Releases first and resets the fields last, because the reset overwrites pointers without freeing
// what they point to. Race data, mount and event handler are merely forgotten, so an owner that
// reuses the actor has to install its handler again.
void CActorInstance::Destroy()
{
    ClearFlyTargeter();
    m_HitDataMap.clear();
    m_kReservedMotionDeque.clear();
    if (m_pAttributeInstance)
    {
        m_pAttributeInstance->Clear();
        CAttributeInstance::Delete(m_pAttributeInstance);
        m_pAttributeInstance = nullptr;
    }
    __ClearAttachingEffect();
    CGraphicThingInstance::Clear();
    __DestroyWeaponTrace();
    DestroyTree();
    ClearFlyTarget();
    m_BodyPointInstanceList.clear();
    m_DefendingPointInstanceList.clear();
    __InitializeActorInstance();
}

// Plain reset shared by the constructor and Destroy. It nulls m_pAttributeInstance without
// deleting it, so running it alone on an actor in use would leak that instance.
void CActorInstance::__InitializeActorInstance()
{
    m_pkCurRaceData = nullptr;
    m_pkCurRaceMotionData = nullptr;
    m_pkMountActor = nullptr;
    m_fOwnerTime = 0.0f;
    m_eActorType = TYPE_PC;
    m_dwRace = 0;
    m_isAttachingEffectShown = 1;
    m_dwShape = 0;
    m_dwHair = 0;
    m_dwVirtualID = 0;
    m_dwOwnerVID = 0;
    m_pEventHandler = nullptr;
    m_PhysicsObject.Initialize();
    m_pAttributeInstance = nullptr;
    m_pFlyEventHandler = nullptr;
    m_v3EventEffectPosition = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_iEventEffectInstance = -1;

    __InitializePositionData();
    __InitializeRotationData();
    __InitializeMotionData();
    __InitializeStateData();
    // Overlaps with __InitializeStateData, but also clears walk mode and the no-collision mark,
    // which that function leaves alone.
    ResetStateFlags();
    __InitializeFadeData();

    ClearFlyTargeter();
    m_dwArrowFlyIndex = 0;
    m_dwTimedValue = 0;
    m_dwTimedValueTime = 0;
}

void CActorInstance::SetTimedValue(uint32_t value)
{
    m_dwTimedValue = value;
    m_dwTimedValueTime = TimerGetMSec();
}

void CActorInstance::__InitializePositionData()
{
    m_kPPosCur.Clear();
    m_kPPosSrc.Clear();
    m_kPPosDst.Clear();
    m_kPPosAtk.Clear();
    m_kPPosBlending.Clear();
    m_v3Position = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_v3PositionCopy = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_v3Movement = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_isTransformDirty = 0;
    m_dwShakeEndTime = 0;
}

void CActorInstance::__InitializeRotationData()
{
    m_fcurRotation = 0.0f;
    m_rotBegin = 0.0f;
    m_rotEnd = 0.0f;
    m_rotEndTime = 0.0f;
    m_rotBeginTime = 0.0f;
    m_rotBlendTime = 0.0f;
    m_fAdvancingRotation = 0.0f;
    m_rotX = 0.0f;
    m_rotY = 0.0f;
}

void CActorInstance::__InitializeStateData()
{
    m_isPartEffectCreated = 0;
    m_isPreInputCombo = 0;
    m_isLateInputCombo = 0;
    m_isStun = 0;
    m_isFrozen = 0;
    m_isFaint = 0;
    m_isKnockedOut = 0;
    m_isDead = 0;
    m_isMainActor = 0;
    m_isHiddenByEvent = 0;
    m_isResistFallen = 0;
    m_iRenderMode = RENDER_MODE_NORMAL;
    m_fAlphaValue = 0.0f;
    m_AddColor = D3DCOLORVALUE{0.0f, 0.0f, 0.0f, 1.0f};
    m_dwDiffuseColor = 0xFFFFFFFF;
    m_dwHitEffectID = 0;
    m_dwBattleAttachEffectID = 0;
}

// Drops walk mode and the main actor mark together with the battle flags, so a caller that resets
// an actor still in use has to set those two again where they applied.
void CActorInstance::ResetStateFlags()
{
    m_isResistFallen = 0;
    m_isStun = 0;
    m_isFaint = 0;
    m_isFrozen = 0;
    m_isKnockedOut = 0;
    m_isDead = 0;
    m_isWalkMode = 0;
    m_isMainActor = 0;
    ClearNoCollision();
}

void CActorInstance::__InitializeFadeData()
{
    m_fFadeStartTime = 0.0f;
    m_fFadeStartAlpha = 0.0f;
    m_fFadeDuration = 0.0f;
    m_fFadeTargetAlpha = 0.0f;
    m_iFadeRestoreRenderMode = 0;
    m_isFading = 0;
}

// --- Identity ---------------------------------------------------------------------------------

void CActorInstance::SetActorType(uint32_t type)
{
    m_eActorType = type;
    m_isAttachingEffectShown = 1;
}

bool CActorInstance::IsPoly() const
{
    // A PC counts as poly by its race number alone: race 7 gives false, race 8 gives true.
    return m_eActorType == TYPE_POLY || (m_eActorType == TYPE_PC && m_dwRace > 7);
}

bool CActorInstance::IsMiningNPC() const
{
    if (m_eActorType != TYPE_NPC)
        return false;
    // Both ranges include their ends: 34001 and 34099 match, 34000 and 34100 don't.
    return (m_dwRace >= 34001 && m_dwRace <= 34099) || (m_dwRace >= 42000 && m_dwRace <= 42999);
}

float CActorInstance::GetHeight()
{
    CRaceManager* races = CRaceManager::InstancePtr();
    if (!races)
        return CGraphicThingInstance::GetHeight();
    const float cached = races->GetRaceHeight(m_dwRace);
    // Zero means that no height is stored for the race yet. The first actor measured sets the
    // height for its whole race, so later ones get that figure even if their own model differs. A
    // measured zero is measured again on the next call.
    if (cached != 0.0f)
        return cached;
    const float height = CGraphicThingInstance::GetHeight();
    races->SetRaceHeight(m_dwRace, height);
    return height;
}

// --- Position ---------------------------------------------------------------------------------

void CActorInstance::SetPixelPosition(const TPixelPosition& position)
{
    // Pixel and world positions differ in the sign of y: pixel (100, 200, 5) becomes world (100,
    // -200, 5). GetPixelPosition flips it back.
    SetCurPosition(D3DXVECTOR3(position.x, -position.y, position.z));
}

void CActorInstance::SetCurPosition(const D3DXVECTOR3& position)
{
    // The mount has to move along, or the next TransformProcess would copy the mount's old
    // position back over the rider's new one.
    if (m_pkMountActor)
        m_pkMountActor->SetCurPosition(position);
    // The tree is touched only on a real change, so the comparison has to come before m_v3Position
    // is overwritten.
    if (CSpeedTreeWrapper* tree = GetTree(); tree && position != m_v3Position)
        tree->SetPosition(position.x, position.y, position.z);
    m_v3Position = position;
    m_isTransformDirty = 1;
}

// Rewrites m_kPPosCur and returns a reference to it, so a held reference changes with the next
// call on the same actor. Copy the value to keep it.
const TPixelPosition& CActorInstance::GetPixelPosition()
{
    m_kPPosCur.x = m_v3Position.x;
    m_kPPosCur.y = -m_v3Position.y;
    m_kPPosCur.z = m_v3Position.z;
    return m_kPPosCur;
}

void CActorInstance::GetPixelPosition(TPixelPosition* position)
{
    *position = GetPixelPosition();
}

const D3DXVECTOR3& CActorInstance::GetPositionPointer()
{
    m_v3PositionCopy = m_v3Position;
    return m_v3PositionCopy;
}

void CActorInstance::AddMovement(float x, float y, float z)
{
    m_v3Movement.x += x;
    m_v3Movement.y += y;
    m_v3Movement.z += z;
}

void CActorInstance::ClearMovement()
{
    m_v3Movement = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
}

bool CActorInstance::HasMovement() const
{
    if (m_pkMountActor && m_pkMountActor->HasMovement())
        return true;
    // An exact comparison is enough because ClearMovement writes exact zeros. Steps that cancel
    // each other out also count as no movement.
    return m_v3Movement.x != 0.0f || m_v3Movement.y != 0.0f || m_v3Movement.z != 0.0f;
}

// --- Rotation ---------------------------------------------------------------------------------

void CActorInstance::SetRotation(float rotation)
{
    if (m_pkMountActor)
        m_pkMountActor->SetRotation(rotation);
    m_fcurRotation = rotation;
    // With equal start and end angles and an end time of 0, RotationProcess takes its finished
    // branch and holds the angle; a blend under way is dropped.
    m_rotBegin = rotation;
    m_rotEnd = rotation;
    m_rotBlendTime = 0.0f;
    m_rotBeginTime = 0.0f;
    m_rotEndTime = 0.0f;
    m_isTransformDirty = 1;
}

void CActorInstance::BlendRotation(float rotation, float blendTime)
{
    if (m_pkMountActor)
        m_pkMountActor->BlendRotation(rotation, blendTime);
    if (m_fcurRotation == rotation)
        return;
    const float now = __GetLocalTime();
    // Brings the start angle within one turn and keeps its sign: 450 becomes 90, -450 becomes -90.
    m_rotBegin = std::fmod(m_fcurRotation, 360.0f);
    m_rotEnd = rotation;
    m_rotBlendTime = blendTime;
    m_rotBeginTime = now;
    // A blendTime of 0 makes the end equal to now, so RotationProcess goes straight to m_rotEnd
    // and never divides by the zero duration.
    m_rotEndTime = now + blendTime;
}

void CActorInstance::LookAt(float x, float y)
{
    // Measured between world positions, so the y passed in needs the world sign, the negative of
    // the pixel y.
    SetBlendRotation(GetDegreeFromPositions(m_v3Position.x, m_v3Position.y, x, y));
}

void CActorInstance::LookAtActor(const CActorInstance& other)
{
    LookAt(other.m_v3Position.x, other.m_v3Position.y);
}

void CActorInstance::LookAtFrom(float x, float y, const CActorInstance& from)
{
    // The direction runs from the other actor's place to the point, but it is this actor that
    // turns.
    SetBlendRotation(GetDegreeFromPositions(from.m_v3Position.x, from.m_v3Position.y, x, y));
}

void CActorInstance::LookWith(const CActorInstance& other)
{
    // Takes the angle the other actor is turning to, not its present one, so both end up facing
    // the same way even if it is still turning.
    SetBlendRotation(other.m_rotEnd);
}

void CActorInstance::SetAdvancingRotation(float rotation)
{
    if (m_pkMountActor)
        m_pkMountActor->SetAdvancingRotation(rotation);
    m_fAdvancingRotation = rotation;
}

void CActorInstance::SetRotationXY(float x, float y)
{
    m_rotX = x;
    m_rotY = y;
}

void CActorInstance::SetRide(CActorInstance* mount)
{
    m_pkMountActor = mount;
    if (!mount)
        return;
    // The mount is brought to the rider. From the next TransformProcess on the rider follows the
    // mount, and without this it would jump to wherever the mount stood.
    mount->SetPixelPosition(GetPixelPosition());
    mount->SetRotation(m_fcurRotation);
    mount->SetAdvancingRotation(m_fAdvancingRotation);
}

void CActorInstance::RotationProcess()
{
    if (m_pkMountActor)
        m_pkMountActor->RotationProcess();

    const float now = __GetLocalTime();
    if (m_rotEndTime > now)
    {
        // Runs from 0 towards 1: a turn of 0.3 begun at 10.0 has t = 0.5 at 10.15. The direction
        // of travel is turned along with the body below.
        const float t = (now - m_rotBeginTime) / m_rotBlendTime;
        m_fcurRotation = GetInterpolatedRotation(m_rotBegin, m_rotEnd, t);
        SetAdvancingRotation(m_fcurRotation);
    }
    else
    {
        m_fcurRotation = m_rotEnd;
    }

    if (m_rotX != 0.0f || m_rotY != 0.0f)
        CGraphicObjectInstance::SetRotation(m_rotX, m_rotY, m_fcurRotation);
    else
        CGraphicObjectInstance::SetRotationZ(m_fcurRotation);
}

// --- Movement and transform -----------------------------------------------------------------

void CActorInstance::MovementProcess()
{
    if (m_pkCurRaceData && m_pkCurRaceData->IsTree())
        return;
    // When riding, the displacement comes from the mount's motion and goes into the mount's own
    // m_v3Movement, steered by the rider's facing. The rider's motion adds nothing.
    if (m_pkMountActor)
        m_pkMountActor->__AccumulateMotionMovement(m_fcurRotation);
    else
        __AccumulateMotionMovement(m_fAdvancingRotation);
}

void CActorInstance::__AccumulateMotionMovement(float yaw)
{
    if (GetCurrentMotionIndex() == 1)
        return;
    D3DXMATRIX rotation;
    D3DXMatrixRotationZ(&rotation, yaw * kDegreeToRadian);
    // The matrix goes in as a pure rotation with a zero translation row, so what is read from _41
    // to _43 afterwards is the displacement this call put there for the frame step.
    CGraphicThingInstance::UpdateTransform(0, &rotation, GetFrameStep());
    AddMovement(rotation._41, rotation._42, rotation._43);
}

// A frozen actor keeps its place, yet the gathered movement is cleared all the same; otherwise it
// would pile up and be applied in one leap on release.
void CActorInstance::__ApplyMovement()
{
    if (!m_isFrozen)
        m_v3Position = m_v3Position + m_v3Movement;
    ClearMovement();
    CGraphicObjectInstance::SetPosition(m_v3Position);
}

void CActorInstance::TransformProcess()
{
    if (m_pkMountActor)
    {
        // The mount finishes its own step first, so the rider lands on this frame's position and
        // not on the previous one.
        m_pkMountActor->TransformProcess();
        const TPixelPosition& mount = m_pkMountActor->GetPixelPosition();
        m_v3Position = D3DXVECTOR3(mount.x, -mount.y, mount.z);
        m_isTransformDirty = 1;
    }

    CGraphicObjectInstance::Update();
    // Comes before UpdateTransform so that the transform, and the spheres and bounds updated after
    // it, start from this frame's position.
    __ApplyMovement();
    CGraphicObjectInstance::UpdateTransform();
    UpdatePointInstances();
    ShakeProcess();
    CGraphicObjectInstance::UpdateBoundingSphere();

    // The flag is cleared only when an attribute instance takes the change. Without one it stays
    // set, so an instance created later is brought up to date on its first pass.
    if (m_pAttributeInstance && m_isTransformDirty)
    {
        m_isTransformDirty = 0;
        CAttributeData* data = m_pAttributeInstance->GetObjectPointer();
        if (data)
            CGraphicObjectInstance::UpdateCollisionData(&data->GetCollisionDataVector());
        m_pAttributeInstance->SetMatrix(GetTransform());
        SetHeightInstance(m_pAttributeInstance);
    }
}

// --- Update and fading --------------------------------------------------------------------------

void CActorInstance::OnUpdate()
{
    if (!m_isFrozen)
        CGraphicThingInstance::OnUpdate();
    UpdateAttachingInstances();
    __FadeProcess();
}

void CActorInstance::__FadeProcess()
{
    if (!m_isFading)
        return;
    const float elapsed = __GetLocalTime() - m_fFadeStartTime;
    // Linear: fading from 1 to 0 over 2.0, at 0.5 after the start, gives (0 - 1) * 0.5 / 2.0 + 1 =
    // 0.75. A duration of 0 fails this test and goes straight to the target.
    if (m_fFadeDuration > elapsed)
    {
        m_iRenderMode = RENDER_MODE_BLEND;
        m_fAlphaValue = (m_fFadeTargetAlpha - m_fFadeStartAlpha) * elapsed / m_fFadeDuration + m_fFadeStartAlpha;
        return;
    }
    // A target below 1 leaves the actor translucent, so it stays in blend mode; otherwise the mode
    // kept for the end of the fade comes back.
    m_iRenderMode = m_fFadeTargetAlpha < 1.0f ? RENDER_MODE_BLEND : m_iFadeRestoreRenderMode;
    m_fAlphaValue = m_fFadeTargetAlpha;
    m_isFading = 0;
}

void CActorInstance::BlendAlphaValue(float targetAlpha, float duration)
{
    m_isFading = 1;
    // Starting from the present alpha lets a fade that cuts off another go on without a jump.
    m_fFadeStartAlpha = m_fAlphaValue;
    m_fFadeStartTime = __GetLocalTime();
    m_fFadeDuration = duration;
    m_fFadeTargetAlpha = targetAlpha;
    m_iFadeRestoreRenderMode = m_iRenderMode;
}

void CActorInstance::SetRenderMode(int mode)
{
    m_iRenderMode = mode;
    // __FadeProcess forces blend mode on each frame of a fade, so the requested mode is also kept
    // for its end.
    if (m_isFading)
        m_iFadeRestoreRenderMode = mode;
}

void CActorInstance::RestoreRenderMode()
{
    SetRenderMode(RENDER_MODE_NORMAL);
}

void CActorInstance::SetBlendRenderMode()
{
    m_iRenderMode = RENDER_MODE_BLEND;
}

void CActorInstance::SetAddColor(const D3DCOLORVALUE& color)
{
    m_AddColor = color;
    m_AddColor.a = 1.0f;
}

void CActorInstance::SetDiffuseRGB(uint32_t argb)
{
    if (m_pkMountActor)
        m_pkMountActor->SetDiffuseRGB(argb);
    // Only the colour bytes change: 0xFFFFFFFF with the argument 0x00204060 gives 0xFF204060.
    m_dwDiffuseColor = (m_dwDiffuseColor & 0xFF000000) | (argb & 0x00FFFFFF);
}

// --- Notifications ------------------------------------------------------------------------------

CActorInstance::SActorEventState CActorInstance::__MakeState(float rotation)
{
    SActorEventState state;
    state.position = GetPixelPosition();
    state.rotation = rotation;
    return state;
}

void CActorInstance::__OnSyncing()
{
    if (m_pEventHandler)
        m_pEventHandler->OnSyncing(__MakeState(m_fAdvancingRotation));
}

void CActorInstance::__OnWaiting()
{
    if (m_pEventHandler)
        m_pEventHandler->OnWaiting(__MakeState(m_fAdvancingRotation));
}

// Reports a point on the way to m_kPPosDst instead of the actor's own place. Within 1000 on the
// ground that is the destination itself; one 3000 away at the same height gives a point 1000
// ahead.
void CActorInstance::__OnMoving()
{
    if (!m_pEventHandler)
        return;
    SActorEventState state = __MakeState(m_fAdvancingRotation);
    // Aliases state.position, which is overwritten below. That works because direction is worked
    // out beforehand and each component reads only its own old value.
    const TPixelPosition& current = state.position;
    D3DXVECTOR3 direction(m_kPPosDst.x - current.x, m_kPPosDst.y - current.y, m_kPPosDst.z - current.z);
    const float ground = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (ground > kMovingReportLimit)
    {
        D3DXVec3Normalize(&direction, &direction);
        // The test uses the ground distance but the scaling uses the full length: an offset of
        // (3000, 0, 4000) has length 5000 and becomes (600, 0, 800), so a height difference
        // shortens the ground part.
        direction = direction * kMovingReportLimit;
    }
    state.position.x = current.x + direction.x;
    state.position.y = current.y + direction.y;
    state.position.z = current.z + direction.z;
    m_pEventHandler->OnMoving(state);
}

void CActorInstance::__OnMove()
{
    if (m_pEventHandler)
        m_pEventHandler->OnMove(__MakeState(m_fAdvancingRotation));
}

void CActorInstance::__OnStop()
{
    if (m_pEventHandler)
        m_pEventHandler->OnStop(__MakeState(m_fAdvancingRotation));
}

void CActorInstance::__OnWarp()
{
    if (m_pEventHandler)
        m_pEventHandler->OnWarp(__MakeState(m_fAdvancingRotation));
}

void CActorInstance::__OnAttack(uint16_t motionIndex)
{
    // The angle at which the turn ends is sent, so an attack begun in mid-turn is reported with
    // its final direction.
    if (m_pEventHandler)
        m_pEventHandler->OnAttack(__MakeState(m_rotEnd), motionIndex);
}

void CActorInstance::__OnUseSkill(uint32_t motionIndex, uint32_t loopCount, bool isMovingSkill)
{
    if (!m_pEventHandler)
        return;
    // Bit 0x10 marks a moving skill on top of the loop count: 3 becomes 0x13. Count and mark can
    // be told apart only while the count stays below 16.
    const uint32_t argument = isMovingSkill ? (loopCount | 0x10) : loopCount;
    m_pEventHandler->OnUseSkill(__MakeState(m_fAdvancingRotation), motionIndex, argument);
}

void CActorInstance::__OnHit(uint32_t skill, CActorInstance& victim, bool send)
{
    if (m_pEventHandler)
        m_pEventHandler->OnHit(skill, victim, send);
}

void CActorInstance::__OnSetAffect(uint32_t affect)
{
    if (m_pEventHandler)
        m_pEventHandler->OnSetAffect(affect);
}

void CActorInstance::__OnResetAffect(uint32_t affect)
{
    if (m_pEventHandler)
        m_pEventHandler->OnResetAffect(affect);
}

void CActorInstance::__OnClearAffects()
{
    if (m_pEventHandler)
        m_pEventHandler->OnClearAffects();
}
