// Server move states and local movement: the state queue replayed on the server's clock with a
// smoothed network delay, walking to a state's position and acting on arrival, the turning
// model, the dust trail and the advancing check against blocked map cells.

#include "actor/InstanceBase.h"

#include "actor/PythonCharacterManager.h"
#include "actor/RaceMotionData.h"
#include "base/Degree.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "interface/AbstractBackground.h"
#include "interface/AbstractGameMap.h"
#include "interface/AbstractNetworkStream.h"
#include "interface/AbstractPlayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace
{
constexpr float kRadian = 0.017453292f;

float Distance2D(const TPixelPosition& a, const TPixelPosition& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

float ElapsedSeconds()
{
    return CTimer::InstancePtr() ? CTimer::Instance().GetElapsedSecond() : 0.0f;
}

// The escorted goblin of the treasure-hunt dungeon; the server waits for its arrivals there.
constexpr uint32_t kTreasureHuntGoblinVnum = 20856;
constexpr std::string_view kTreasureHuntMapName = "varek2_map_treasure_hunt";

void NotifyGoblinArrivedInTreasureHunt()
{
    IAbstractGameMap* map = IAbstractGameMap::GetSingletonPtr();
    const char* mapName = map ? map->GetCurrentMapName() : nullptr;
    if (!mapName || kTreasureHuntMapName != mapName)
        return;
    if (IAbstractNetworkStream* stream = IAbstractNetworkStream::GetSingletonPtr())
        stream->NotifyTreasureHuntGoblinArrived();
}
} // namespace

// --- State queue -------------------------------------------------------------------------------

void CInstanceBase::PushTCPState(uint32_t cmdTime, const TPixelPosition& position, float rotation, uint32_t func,
                                 uint32_t arg)
{
    if (IsMainInstance())
    {
        TraceError("CInstanceBase::PushTCPState You can't send move packets to yourself!");
        return;
    }
    const int64_t lag = static_cast<int64_t>(TimerGetServerFrameMSec()) - static_cast<int64_t>(cmdTime);
    m_lNetworkDelay = static_cast<int32_t>((static_cast<int64_t>(m_lNetworkDelay) * 70 + lag * 30) / 100);

    SCommand command;
    command.m_dwChkTime = cmdTime + static_cast<uint32_t>(m_lNetworkDelay);
    command.m_dwCmdTime = cmdTime;
    command.m_fDstRot = rotation;
    command.m_eFunc = func;
    command.m_uArg = arg;
    command.m_dwTargetVID = 0;
    command.m_kPPosDst = position;
    if (m_kQue_kCmdNew.size() >= kMaxServerStates)
    {
        // The newer state says more of where the character is now than the oldest one waiting.
        TraceError("CInstanceBase::PushTCPState - vid %u has %u server states waiting; the oldest is dropped",
                   GetVirtualID(), unsigned(m_kQue_kCmdNew.size()));
        m_kQue_kCmdNew.pop_front();
    }
    m_kQue_kCmdNew.push_back(command);
}

void CInstanceBase::PushLocalState(uint32_t cmdTime, const TPixelPosition& position, float rotation, uint32_t func,
                                   uint32_t arg, uint32_t targetVID)
{
    SCommand command;
    command.m_dwChkTime = cmdTime + 100;
    command.m_dwCmdTime = cmdTime;
    command.m_fDstRot = rotation;
    command.m_eFunc = func;
    command.m_uArg = arg;
    command.m_dwTargetVID = targetVID;
    command.m_kPPosDst = position;
    m_kQue_kCmdNew.push_back(command);
}

// Whether a state's function first walks to its position from the given distance.
bool CInstanceBase::__MustWalk(uint32_t func, float distance)
{
    switch (func)
    {
    case FUNC_WAIT: return distance > 1.0f;
    case FUNC_MOVE: return true;
    case FUNC_EMOTION: return distance > 100.0f;
    default:
        // Attack, combo, special motion and skills.
        return distance >= 50.0f;
    }
}

void CInstanceBase::__SetSourcePixelPosition(const TPixelPosition& position)
{
    m_kPPosSource = position;
    m_GraphicThingInstance.SetSourcePixelPosition(position);
}

void CInstanceBase::StateProcess()
{
    while (!m_kQue_kCmdNew.empty())
    {
        const SCommand& front = m_kQue_kCmdNew.front();
        if (front.m_dwChkTime > TimerGetServerFrameMSec())
            return;

        const SCommand command = front;
        m_kQue_kCmdNew.pop_front();

        const uint16_t motion = m_GraphicThingInstance.GetCurrentMotionIndex();
        const bool skill = (motion >= 33 && motion <= 38) || (motion >= 50 && motion <= 304);
        const bool dead = IsDead();
        const bool knockDown = IsKnockDown();
        if (dead || knockDown || (skill && !m_GraphicThingInstance.__IsLoopCancelEnable()))
        {
            Tracenf("vid=%d Skip State as unable to process IsDead=%d, IsKnockDown=%d", GetVirtualID(), dead ? 1 : 0,
                    knockDown ? 1 : 0);
            return;
        }
        if (IsKissMotion())
            return;
        if (!m_isStateProcessEnabled && command.m_eFunc != FUNC_EMOTION)
            return;

        __ExecuteCommand(command, false);
    }
}

void CInstanceBase::__ExecuteCommand(const SCommand& command, bool /*arrived*/)
{
    const uint32_t func = command.m_eFunc;
    const bool known = func <= FUNC_EMOTION || (func >= FUNC_SKILL && func < FUNC_SKILL + 128);
    if (!known)
        return;

    TPixelPosition current;
    GetPixelPosition(&current);
    const float distance = Distance2D(current, command.m_kPPosDst);
    if (__MustWalk(func, distance))
    {
        __SetSourcePixelPosition(current);
        m_GraphicThingInstance.SetDestinationPixelPosition(command.m_kPPosDst);
        m_fDstRot = command.m_fDstRot;
        m_isGoing = 1;
        if (func != FUNC_EMOTION || !IsMainInstance())
            __EnableSkipCollision();
        m_kPendingCmd.m_eFunc = func;
        m_kPendingCmd.m_uArg = command.m_uArg;
        if (func == FUNC_EMOTION)
        {
            m_kPendingCmd.m_dwTargetVID = command.m_dwTargetVID;
            m_kPendingCmd.m_kPPosDst = command.m_kPPosDst;
        }
        if (!IsWalking())
            StartWalking();
        SetAdvancingRotationFromPixelPosition(current, command.m_kPPosDst);
        return;
    }

    m_isGoing = 0;
    if (func == FUNC_WAIT)
    {
        if (!IsWaiting())
            EndWalking(0.15f);
    }
    else if (func != FUNC_MOVE && func != FUNC_EMOTION && IsWalking())
    {
        EndWalking(0.15f);
    }
    __ProcessFunctionAction(func, command.m_uArg, command.m_dwTargetVID, command.m_kPPosDst, command.m_fDstRot);
}

void CInstanceBase::__ProcessFunctionAction(uint32_t func, uint32_t arg, uint32_t targetVID,
                                            const TPixelPosition& position, float rotation)
{
    if (func == FUNC_EMOTION)
    {
        ProcessDualEmotion(arg, targetVID, position);
        return;
    }
    SetInstancePosition(position.x, position.y);
    switch (func)
    {
    case FUNC_WAIT: SetRotation(rotation); return;
    case FUNC_MOVE: return;
    case FUNC_ATTACK:
        BlendRotation(rotation, 0.1f);
        RunNormalAttack(rotation);
        return;
    case FUNC_COMBO:
        SetRotation(rotation);
        m_GraphicThingInstance.InputComboAttackCommand(rotation);
        return;
    case FUNC_MOB_SKILL:
        BlendRotation(rotation, 0.1f);
        m_GraphicThingInstance.InterceptOnceMotion(static_cast<uint16_t>(arg + MOTION_SPECIAL_BASE), 0.1f, 0, 1.0f);
        return;
    default:
        SetRotation(rotation);
        NEW_UseSkill(0, func - FUNC_SKILL, arg % 16, arg >= 16);
        return;
    }
}

// --- Per-frame movement ------------------------------------------------------------------------

void CInstanceBase::MovementProcess()
{
    TPixelPosition current;
    GetPixelPosition(&current);
    const TPixelPosition source = m_kPPosSource;
    const TPixelPosition destination = m_GraphicThingInstance.GetDestinationPixelPosition();
    CActorInstance& mover = m_kHorse.IsMounting() ? m_kHorse.GetActorRef() : m_GraphicThingInstance;
    const D3DXVECTOR3& movement = mover.GetMovement();
    TPixelPosition next = current;
    next.x += movement.x;
    next.y += -movement.y;

    const float walked = Distance2D(current, source);
    const float afterFrame = Distance2D(next, source);
    const float whole = Distance2D(destination, source);
    const float remaining = whole - walked;

    if (m_isGoing && IsMainInstance())
    {
        if (IsWalking())
            SetAdvancingRotationFromPixelPosition(source, destination);
        if (remaining <= 0.0f)
        {
            if (IsWalking())
                EndWalking(0.15f);
            m_isGoing = 0;
            ClearRootMovement();
            if (m_kPendingCmd.m_eFunc == FUNC_EMOTION)
            {
                ProcessDualEmotion(m_kPendingCmd.m_uArg, m_kPendingCmd.m_dwTargetVID, m_kPendingCmd.m_kPPosDst);
                m_kPendingCmd.m_eFunc = FUNC_WAIT;
            }
        }
    }
    else if (m_isGoing && IsWalking())
    {
        SetAdvancingRotationFromPixelPosition(source, destination);
        if (remaining < -100.0f)
        {
            __SetSourcePixelPosition(current);
            SetAdvancingRotationFromPixelPosition(current, destination);
            if (m_kPendingCmd.m_eFunc == FUNC_MOVE)
                m_kPendingCmd.m_eFunc = FUNC_WAIT;
        }
        else if (walked <= whole && whole <= afterFrame)
        {
            __DisableSkipCollision();
            m_isGoing = 0;
            if (!IsDead() && !IsKnockDown())
            {
                ClearRootMovement();
                const uint32_t func = m_kPendingCmd.m_eFunc;
                if (func == FUNC_EMOTION)
                {
                    ProcessDualEmotion(m_kPendingCmd.m_uArg, m_kPendingCmd.m_dwTargetVID, m_kPendingCmd.m_kPPosDst);
                    m_kPendingCmd.m_eFunc = FUNC_WAIT;
                }
                else if (func == FUNC_MOVE)
                {
                    if (m_dwVirtualNumber == kTreasureHuntGoblinVnum)
                    {
                        EndWalking(0.15f);
                        SetInstancePosition(destination.x, destination.y);
                        BlendRotation(m_fDstRot, 0.1f);
                        NotifyGoblinArrivedInTreasureHunt();
                    }
                    m_kPendingCmd.m_eFunc = FUNC_WAIT;
                }
                else
                {
                    SetInstancePosition(destination.x, destination.y);
                    if (func < FUNC_SKILL)
                    {
                        BlendRotation(m_fDstRot, 0.1f);
                        if (!IsWaiting())
                            EndWalking(0.15f);
                    }
                    else
                    {
                        BlendRotation(m_fDstRot, 0.1f);
                    }
                    __ProcessFunctionAction(func, m_kPendingCmd.m_uArg, m_kPendingCmd.m_dwTargetVID, destination,
                                            m_fDstRot);
                }
            }
        }
    }

    if (IsWalking() || m_GraphicThingInstance.IsCurrentSkill137())
    {
        __Rotate();
        __DustProcess();
    }
}

void CInstanceBase::__Rotate()
{
    if (m_eRotationDirection == 0)
        return;
    const float current = GetRotation();
    const int direction = GetRotatingDirection(current, m_fDstRot);
    const float step = ElapsedSeconds() * m_fRotSpd;
    float rotation = direction == 2 ? current + step : current - step + 360.0f;
    rotation = std::fmod(rotation, 360.0f);
    if (GetRotatingDirection(rotation, m_fDstRot) != m_eRotationDirection)
    {
        rotation = m_fDstRot;
        m_eRotationDirection = 0;
    }
    m_GraphicThingInstance.SetRotation(rotation);
}

void CInstanceBase::__DustProcess()
{
    CInstanceBase* main = __GetMainInstancePtr();
    if (!main)
        return;
    TPixelPosition current;
    GetPixelPosition(&current);
    const float limit = IsPC() ? 2000.0f : 1000.0f;
    if (main != this && main->GetDistanceToPosition(current) > limit)
        return;
    const float gap = m_kHorse.IsMounting() ? ms_fHorseDustGap : ms_fDustGap;
    if (Distance2D(current, m_kPPosDust) <= gap)
        return;
    m_kPPosDust = current;
    __AttachEffect(m_kHorse.IsMounting() ? EFFECT_HORSE_DUST : EFFECT_DUST);
}

// --- Turning -----------------------------------------------------------------------------------

void CInstanceBase::SetAdvancingRotation(float rotation)
{
    // Small corrections turn at a gentler, fixed speed so that a walk's steady re-aiming does
    // not jerk the body round.
    const float difference = GetDegreeDifference(GetRotation(), rotation);
    m_fRotSpd = difference > 45.0f ? m_fMaxRotSpd : m_fMaxRotSpd * 5.0f / 12.0f;
    if (rotation < 0.0f)
        rotation += 360.0f;
    else if (rotation > 360.0f)
        rotation -= 360.0f;
    m_fDstRot = rotation;
    m_GraphicThingInstance.SetAdvancingRotation(rotation);
    m_eRotationDirection = GetRotatingDirection(GetRotation(), rotation);
}

void CInstanceBase::SetAdvancingRotationFromPixelPosition(const TPixelPosition& from, const TPixelPosition& to)
{
    const float dx = to.x - from.x;
    const float dy = -(to.y - from.y);
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0f)
        return;
    const float cosine = std::clamp(-dy / length, -1.0f, 1.0f);
    float angle = std::acos(cosine) / kRadian;
    if (dx < 0.0f)
        angle = 360.0f - angle;
    SetAdvancingRotation(angle);
}

// --- Local movement ----------------------------------------------------------------------------

bool CInstanceBase::MoveToDestPixelPosition(const TPixelPosition& position)
{
    if (m_GraphicThingInstance.IsImmobile())
        return false;
    TPixelPosition current;
    GetPixelPosition(&current);
    if (m_GraphicThingInstance.IsCurrentSkill137())
    {
        SetAdvancingRotationFromPixelPosition(current, position);
        return true;
    }
    if (IsBlockingMotion())
        return false;

    if (current.x == position.x && current.y == position.y && current.z == position.z)
    {
        if (!IsWaiting())
            EndWalking(0.15f);
        return true;
    }

    __SetSourcePixelPosition(current);
    m_GraphicThingInstance.SetDestinationPixelPosition(position);
    m_isGoing = 1;
    if (!IsWalking())
        StartWalking();
    SetAdvancingRotationFromPixelPosition(current, position);
    return true;
}

bool CInstanceBase::MoveToInstance(CInstanceBase& other)
{
    TPixelPosition position;
    other.GetPixelPosition(&position);
    return MoveToDestPixelPosition(position);
}

void CInstanceBase::MoveToDirection(float rotation)
{
    if (m_GraphicThingInstance.IsImmobile() || IsBlockingMotion())
        return;
    if (m_GraphicThingInstance.IsCurrentSkill137())
    {
        SetAdvancingRotation(rotation);
        return;
    }
    m_isGoing = 0;
    SetAdvancingRotation(rotation);
    StartWalking();

    TPixelPosition current;
    GetPixelPosition(&current);
    const float radian = rotation * kRadian;
    // (0, -1, 0) turned about z by the rotation, with y negated into map orientation.
    TPixelPosition destination = current;
    destination.x += 300.0f * std::sin(radian);
    destination.y += 300.0f * std::cos(radian);
    __SetSourcePixelPosition(current);
    m_GraphicThingInstance.SetDestinationPixelPosition(destination);
}

void CInstanceBase::Stop()
{
    if (m_GraphicThingInstance.IsImmobile() || IsBlockingMotion() || IsUsingSkill())
        return;
    if (!IsWaiting())
        EndWalking(0.15f);
    m_GraphicThingInstance.__OnStop();
}

void CInstanceBase::__EnableSkipCollision()
{
    if (IsMainInstance())
    {
        TraceError("CInstanceBase::__EnableSkipCollision - You should not skip your own collisions!!");
        return;
    }
    m_GraphicThingInstance.SetNoCollision();
}

void CInstanceBase::__DisableSkipCollision()
{
    m_GraphicThingInstance.ClearNoCollision();
}

bool CInstanceBase::CheckAdvancing()
{
    const CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    if (!IsMainInstance() && !m_GraphicThingInstance.IsAttacking())
    {
        // Everyone else walks through characters; only doors stop a walking player.
        if (!characters || !IsWalking() || !IsPC())
            return false;
        for (const auto& [vid, other] : characters->GetAliveInstances())
        {
            CActorInstance& actor = other->GetGraphicThingInstanceRef();
            if (other == this || !actor.IsActorType4())
                continue;
            if (m_GraphicThingInstance.IsBlockedBy(actor))
            {
                ClearRootMovement();
                return true;
            }
        }
        return false;
    }
    if (m_GraphicThingInstance.IsNoCollision())
        return false;
    if (IsWalking() && IsPC() && IsGameMaster())
        return false;
    // While the automatic hunt runs, its walks are not held up by what stands in the way.
    if (IsWalking() && IsPC())
        if (const IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr(); player && player->IsAutoHuntActive())
            return false;
    if (characters && __IsBlockedByCharacters(*characters))
        return true;
    return __IsBlockedByMap();
}

bool CInstanceBase::__IsBlockedByCharacters(const CPythonCharacterManager& characters)
{
    const bool usingSkill = IsUsingSkill();
    int blockers = 0;
    for (const auto& [vid, other] : characters.GetAliveInstances())
    {
        CActorInstance& actor = other->GetGraphicThingInstanceRef();
        if (other == this || (usingSkill && !actor.IsActorType4()))
            continue;
        if (!m_GraphicThingInstance.IsBlockedBy(actor))
            continue;
        // Squeezed between two characters there is no way out to push towards.
        if (++blockers >= 2)
        {
            ClearRootMovement();
            return true;
        }
        m_GraphicThingInstance.AdjustCollisionWithActor(actor);
        if (m_GraphicThingInstance.IsBlockedBy(actor))
        {
            ClearRootMovement();
            return true;
        }
        MoveToDestPixelPosition(m_GraphicThingInstance.GetDestinationPixelPosition());
    }
    return false;
}

bool CInstanceBase::__IsBlockedByMap()
{
    const D3DXVECTOR3 movement = m_GraphicThingInstance.GetRootMovement();
    const float length = std::sqrt(movement.x * movement.x + movement.y * movement.y);
    const int steps = static_cast<int>(length / 10.0f);
    TPixelPosition current;
    GetPixelPosition(&current);

    IAbstractBackground* background = CActorInstance::GetBackground();
    if (!background)
        return false;
    for (int k = 1; k <= steps; ++k)
    {
        const float x = current.x + movement.x * k / steps;
        const float y = current.y - movement.y * k / steps;
        if (background->IsBlock(static_cast<int>(x), static_cast<int>(y)))
            ClearRootMovement();
    }
    const float x = current.x + movement.x;
    const float y = current.y - movement.y;
    if (background->IsBlock(static_cast<int>(x), static_cast<int>(y)))
    {
        ClearRootMovement();
        return true;
    }
    return false;
}
