#pragma once

// One object in flight (an arrow, a bolt, a firework, a gathering piece): launched from shared
// fly data towards a fly target, it moves under its own velocity, acceleration and gravity, may
// home in on an object target, carries effect instances and their trails along its path, tests
// each step for hits on its target, on other characters and on the ground and scenery, reports
// hits to an event handler and ends by exploding or by running out of range. Instances come
// from a pool; the flying manager creates, updates, draws and recycles them. Main thread only.

#include "actor/FlyTarget.h"
#include "base/DynamicPool.h"
#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <set>
#include <vector>

class CFlyingData;
class CFlyTrace;
class IActorInstance;
class IFlyEventHandler;

class CFlyingInstance
{
public:
    // One effect of the data's attachment list travelling with the object.
    struct SFlyAttachedEffect
    {
        int32_t attachIndex = 0;
        uint32_t effectIndex = 0;
        CFlyTrace* trace = nullptr;
    };

    CFlyingInstance();
    virtual ~CFlyingInstance();

    CFlyingInstance(const CFlyingInstance&) = delete;
    CFlyingInstance& operator=(const CFlyingInstance&) = delete;

    static CFlyingInstance* New();
    // Clears the instance and puts it back on the free list.
    static void Delete(CFlyingInstance* instance);
    // Deletes every instance the pool ever made (application shutdown).
    static void DestroySystem();

    // Launches from the data at the start position and aims at the target. The data must
    // outlive the instance.
    void Create(CFlyingData* data, const D3DXVECTOR3& startPosition, const CFlyTarget& target, bool canAttack);
    // Launch only, without aiming.
    void Create(CFlyingData* data, const D3DXVECTOR3& startPosition);
    void SetFlyTarget(const CFlyTarget& target);

    // One flight step; false once the object has ended and must be recycled.
    bool Update();
    // The trails; the effect manager draws the effects themselves.
    void Render();
    void Clear();

    // Set by the launching code right after the manager created the instance.
    void SetEventHandler(IFlyEventHandler* handler) { m_eventHandler = handler; }
    void SetOwner(IActorInstance* owner) { m_owner = owner; }
    void SetSkillIndex(uint32_t skillIndex) { m_skillIndex = skillIndex; }
    void SetShotByMonster(bool shotByMonster) { m_shotByMonster = shotByMonster; }

    const CFlyingData* GetData() const { return m_data; }
    bool IsAlive() const { return m_alive; }
    const D3DXVECTOR3& GetPosition() const { return m_position; }
    const D3DXVECTOR3& GetVelocity() const { return m_velocity; }
    const D3DXQUATERNION& GetRotation() const { return m_rotation; }
    float GetRemainingRange() const { return m_remainingRange; }
    int32_t GetPierceLeft() const { return m_pierceLeft; }
    bool IsTargetHit() const { return m_targetHit; }
    const CFlyTarget& GetFlyTarget() const { return m_flyTarget; }
    const std::vector<SFlyAttachedEffect>& GetAttachedEffects() const { return m_attachedEffects; }

private:
    void Launch(CFlyingData* data, const D3DXVECTOR3& startPosition);
    void Aim();
    void CreateAttachedEffects();
    void DestroyAttachedEffects();
    void PlaceAttachedEffects(float elapsed);
    void TurnTowards(const D3DXVECTOR3& point);
    void Rotate(const D3DXQUATERNION& turn);

    // Outcomes of the hit tests of one step: keep flying, or end.
    enum class EHit
    {
        NONE,
        SURVIVED,
        ENDED,
    };
    EHit TestTarget(const D3DXVECTOR3& previous);
    EHit TestOtherCharacters(const D3DXVECTOR3& previous, float radius);
    bool TestBackground(const D3DXVECTOR3& previous, float radius);
    // One hit that the object may survive while it has pierces left.
    EHit Pierce();

    void Explode(bool withEffect);
    void PlayExplosionEffect();

    CFlyingData* m_data = nullptr;
    D3DXQUATERNION m_rotation{0.0f, 0.0f, 0.0f, 0.0f};
    float m_startTime = 0.0f;
    bool m_alive = false;
    bool m_canAttack = false;
    int32_t m_pierceLeft = 0;
    uint32_t m_skillIndex = 0;
    bool m_shotByMonster = false;
    D3DXVECTOR3 m_position;
    D3DXVECTOR3 m_velocity;
    D3DXVECTOR3 m_localVelocity;
    D3DXVECTOR3 m_acceleration;
    float m_remainingRange = 0.0f;
    CFlyTarget m_flyTarget;
    D3DXQUATERNION m_attachSpin{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<SFlyAttachedEffect> m_attachedEffects;
    IFlyEventHandler* m_eventHandler = nullptr;
    IActorInstance* m_owner = nullptr;
    bool m_targetHit = false;
    std::set<IActorInstance*> m_hitActors;

    static CDynamicPool<CFlyingInstance> ms_pool;
};
