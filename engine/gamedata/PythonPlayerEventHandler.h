#pragma once

// The main character's actor reports here what its motions do: walking, stopping, attacks,
// skills and hits become the character-state, attack and position-sync requests of the game
// connection, and affect changes reach the skill slots and the game window. Its nested bow
// handler reports the main character's normal bow shots. One for the whole program; main
// thread only.

#include "actor/ActorInstance.h"
#include "actor/FlyEventHandler.h"
#include "graphics/GraphicBase.h"
#include "interface/AbstractGameRequests.h"

#include <cstdint>
#include <vector>

class CInstanceBase;

class CPythonPlayerEventHandler : public CActorInstance::IEventHandler
{
public:
    // The main character's normal bow shots: the aim and the shot go to the server. It keeps
    // raw pointers to the shooter and the target, used only while both exist (the actor drops
    // its fly handler when the target changes).
    class CNormalBowAttack_FlyEventHandler_AutoClear : public IFlyEventHandler
    {
    public:
        void Set(CPythonPlayerEventHandler* owner, CInstanceBase* shooter, CInstanceBase* target);
        void OnSetFlyTarget() override;
        void OnShoot(uint32_t skill) override;

    private:
        CPythonPlayerEventHandler* m_owner = nullptr;
        CInstanceBase* m_shooter = nullptr;
        CInstanceBase* m_target = nullptr;
    };

    static CPythonPlayerEventHandler& GetSingleton();

    void OnSyncing(const SState& state) override;
    void OnWaiting(const SState& state) override;
    void OnMoving(const SState& state) override;
    void OnMove(const SState& state) override;
    void OnStop(const SState& state) override;
    void OnWarp(const SState& state) override;
    void OnSetAffect(uint32_t affect) override;
    void OnResetAffect(uint32_t affect) override;
    void OnClearAffects() override;
    void OnAttack(const SState& state, uint32_t motionIndex) override;
    void OnUseSkill(const SState& state, uint32_t function, uint32_t argument) override;
    void OnHit(uint32_t skill, CActorInstance& victim, bool send) override;
    void OnChangeShape() override;
    void OnIdle() {}

    // The bow handler aimed from the shooter at the target.
    IFlyEventHandler* GetNormalBowAttackFlyEventHandler(CInstanceBase* shooter, CInstanceBase* target);
    // Sends the victims pushed this frame as one position sync; once per frame.
    void FlushVictimList();
    std::size_t GetVictimCount() const { return m_victims.size(); }
    // The send throttles start over (a new game session).
    void ResetThrottles();

private:
    void SendState(const SState& state, uint32_t function, uint32_t argument);

    std::vector<IAbstractGameRequests::SSyncPositionElement> m_victims;
    uint32_t m_nextWaitTime = 0;
    uint32_t m_nextMoveTime = 0;
    TPixelPosition m_lastSentPosition;
    CNormalBowAttack_FlyEventHandler_AutoClear m_bowHandler;
};
