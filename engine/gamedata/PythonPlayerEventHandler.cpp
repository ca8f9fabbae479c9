/*
 * Turns what the main character's actor reports into requests on the game connection, and affect
 * changes into skill slot and game window updates. State reports go out through SendState, which
 * drops them when there is no connection object. OnWaiting and OnMoving hold back repeats with two
 * deadlines in game milliseconds, and OnMove pushes both forward when it sends. OnHit collects
 * pushed victims in a list that waits for FlushVictimList, so the flush has to come after the hits
 * it is to report.
 */
#include "gamedata/PythonPlayerEventHandler.h"

#include "actor/InstanceBase.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "gamedata/PythonPlayer.h"
#include "interface/AbstractCharacterManager.h"
#include "interface/AbstractObjectManager.h"
#include "tables/PythonSkill.h"
#include "tables/SkillRecord.h"

#include <cmath>

namespace
{
constexpr uint32_t kWaitSendGapMs = 100;
constexpr uint32_t kMovingSendGapMs = 150;
// Longer than kMovingSendGapMs, so the first repeat after a new move waits 300 ms, not 150.
constexpr uint32_t kMoveBlocksMovingMs = 300;
constexpr uint32_t kFuncWait = 0;
constexpr uint32_t kFuncMove = 1;
constexpr uint32_t kFuncAttack = 3;
// A flag added to another function number: OnUseSkill sends function 5 as 0x85.
constexpr uint32_t kFuncSkill = 0x80;

IAbstractGameRequests* Requests()
{
    return IAbstractGameRequests::GetSingletonPtr();
}

// The slot of a toggle skill that casts the affect, if the main character has one.
bool FindToggleSkillSlot(uint32_t affect, uint32_t* slot)
{
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    const CPythonSkill* skills = CPythonSkill::InstancePtr();
    uint32_t skillIndex = 0;
    // On these early exits slot is left unwritten, so callers read it only after a true result.
    if (!player || !skills || !player->AffectIndexToSkillIndex(affect, &skillIndex))
        return false;
    const SSkillRecord* definition = nullptr;
    if (!skills->GetSkillData(skillIndex, &definition) || !definition->IsToggleSkill())
        return false;
    return player->GetSkillSlotIndex(skillIndex, slot);
}
} // namespace

CPythonPlayerEventHandler& CPythonPlayerEventHandler::GetSingleton()
{
    static CPythonPlayerEventHandler s_handler;
    return s_handler;
}

void CPythonPlayerEventHandler::ResetThrottles()
{
    // No clock value is below zero, so the next wait and move reports pass the time test.
    m_nextWaitTime = 0;
    m_nextMoveTime = 0;
    m_lastSentPosition = TPixelPosition{};
    // Victims not yet flushed are dropped unsent.
    m_victims.clear();
}

void CPythonPlayerEventHandler::SendState(const SState& state, uint32_t function, uint32_t argument)
{
    if (IAbstractGameRequests* requests = Requests())
        requests->SendCharacterStatePacket(state.position.x, state.position.y, state.rotation, function, argument);
}

void CPythonPlayerEventHandler::OnSyncing(const SState& state)
{
    // Recorded without sending, so that OnWaiting measures from the synced place and does not
    // report it back.
    m_lastSentPosition = state.position;
}

void CPythonPlayerEventHandler::OnWaiting(const SState& state)
{
    const uint32_t now = CPythonPlayer::GetGameMilliseconds();
    if (now < m_nextWaitTime)
        return;
    // The deadline moves even when the distance test below sends nothing, so that test is also
    // held to the 100 ms gap.
    m_nextWaitTime = now + kWaitSendGapMs;
    const float dx = state.position.x - m_lastSentPosition.x;
    const float dy = state.position.y - m_lastSentPosition.y;
    // Offsets of 0.6 and 0.7 make about 0.92 and send nothing; 0.8 and 0.7 make about 1.06 and are
    // sent. Moves, stops and warps do not update the stored position, so a wait after a walk is
    // measured from before it.
    if (std::sqrt(dx * dx + dy * dy) < 1.0f)
        return;
    m_lastSentPosition = state.position;
    SendState(state, kFuncWait, 0);
}

void CPythonPlayerEventHandler::OnMoving(const SState& state)
{
    const uint32_t now = CPythonPlayer::GetGameMilliseconds();
    if (now < m_nextMoveTime)
        return;
    m_nextMoveTime = now + kMovingSendGapMs;
    SendState(state, kFuncMove, 0);
}

void CPythonPlayerEventHandler::OnMove(const SState& state)
{
    const uint32_t now = CPythonPlayer::GetGameMilliseconds();
    // The start of a move is sent without a time test and delays the repeats: at now = 1000,
    // OnMoving stays quiet until 1300 and OnWaiting until 1100.
    m_nextMoveTime = now + kMoveBlocksMovingMs;
    m_nextWaitTime = now + kWaitSendGapMs;
    SendState(state, kFuncMove, 0);
}

void CPythonPlayerEventHandler::OnStop(const SState& state)
{
    // Neither throttle nor distance test applies, so the stopping place is reported even right
    // after another report.
    SendState(state, kFuncWait, 0);
}

void CPythonPlayerEventHandler::OnWarp(const SState& state)
{
    SendState(state, kFuncWait, 0);
}

void CPythonPlayerEventHandler::OnSetAffect(uint32_t affect)
{
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    if (!player)
        return;
    player->NotifyGameWindow("SetAffect", affect);
    uint32_t slot = 0;
    // An affect that no toggle skill of the character casts has told the window and changes no
    // slot.
    if (FindToggleSkillSlot(affect, &slot))
        player->ActivavteSkill(slot);
}

void CPythonPlayerEventHandler::OnResetAffect(uint32_t affect)
{
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    if (!player)
        return;
    player->NotifyGameWindow("ResetAffect", affect);
    uint32_t slot = 0;
    if (FindToggleSkillSlot(affect, &slot))
        player->DeactivavteSkill(slot);
}

void CPythonPlayerEventHandler::OnClearAffects()
{
    // Unlike OnResetAffect, this deactivates no skill slot.
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->NotifyGameWindow("ClearAffects");
}

void CPythonPlayerEventHandler::OnAttack(const SState& state, uint32_t motionIndex)
{
    // Only the low 16 bits of the index are sent: 0x10002 goes out as 2.
    SendState(state, kFuncAttack, static_cast<uint16_t>(motionIndex));
}

void CPythonPlayerEventHandler::OnUseSkill(const SState& state, uint32_t function, uint32_t argument)
{
    SendState(state, function | kFuncSkill, argument);
}

void CPythonPlayerEventHandler::OnHit(uint32_t skill, CActorInstance& victim, bool send)
{
    const uint32_t vid = victim.GetVirtualID();
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->SetTarget(vid, false);
    // The send flag governs the attack packet alone; targeting and the push below happen either
    // way.
    if (send)
        if (IAbstractGameRequests* requests = Requests())
            requests->SendAttackPacket(skill, vid);

    // A pushed victim ends where this client put it: the server learns the place so that
    // every client shows it there.
    if (!victim.IsPushed() || CActorInstance::IsBossMonster(victim.GetRace()))
        return;
    // Collisions are settled first, because the position read next is the one the server will get.
    if (IAbstractObjectManager* objects = IAbstractObjectManager::GetSingletonPtr())
        objects->AdjustCollisionWithOtherObjects(&victim);
    const TPixelPosition current = victim.GetPixelPosition();
    // The fraction is cut toward zero, 1234.7 to 1234 and -1234.7 to -1234, and the same whole
    // values go to the knock back and to the list, so both name one place.
    const float x = static_cast<float>(static_cast<int32_t>(current.x));
    const float y = static_cast<float>(static_cast<int32_t>(current.y));
    victim.KnockBackTo(x, -y);
    // A victim pushed twice before the flush is listed twice, in hit order.
    m_victims.push_back({vid, x, y});
}

void CPythonPlayerEventHandler::OnChangeShape()
{
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->NEW_Stop();
}

IFlyEventHandler* CPythonPlayerEventHandler::GetNormalBowAttackFlyEventHandler(CInstanceBase* shooter,
                                                                               CInstanceBase* target)
{
    // There is one handler object, so a new call also redirects a pointer handed out earlier.
    m_bowHandler.Set(this, shooter, target);
    return &m_bowHandler;
}

void CPythonPlayerEventHandler::FlushVictimList()
{
    if (m_victims.empty())
        return;
    if (IAbstractGameRequests* requests = Requests())
        requests->SendSyncPositionPacket(m_victims);
    // Cleared even without a connection object, so old positions are not sent later.
    m_victims.clear();
}

void CPythonPlayerEventHandler::CNormalBowAttack_FlyEventHandler_AutoClear::Set(CPythonPlayerEventHandler* owner,
                                                                                CInstanceBase* shooter,
                                                                                CInstanceBase* target)
{
    m_owner = owner;
    m_shooter = shooter;
    m_target = target;
}

void CPythonPlayerEventHandler::CNormalBowAttack_FlyEventHandler_AutoClear::OnSetFlyTarget()
{
    if (!m_target)
        return;
    IAbstractGameRequests* requests = Requests();
    if (!requests)
        return;
    const D3DXVECTOR3 aim = m_target->GetGraphicThingInstanceRef().OnGetFlyTargetPosition();
    // The aim point's y has the opposite sign to a pixel position: -500 goes out as 500.
    requests->SendFlyTargetingPacket(m_target->GetVirtualID(), TPixelPosition{aim.x, -aim.y, aim.z});
}

void CPythonPlayerEventHandler::CNormalBowAttack_FlyEventHandler_AutoClear::OnShoot(uint32_t skill)
{
    IAbstractGameRequests* requests = Requests();
    // The skill is cut to its low 8 bits, and a failed send is only traced, not repeated.
    if (requests && !requests->SendShootPacket(static_cast<uint8_t>(skill)))
        Tracen("SendShootPacket Error");
}
