#include "actor/GameEventManager.h"

#include "actor/ActorInstance.h"
#include "actor/MotionEventData.h"

#include <cstdint>

CGameEventManager::CGameEventManager() = default;

CGameEventManager::~CGameEventManager() = default;

void CGameEventManager::SetCenterPosition(float x, float y, float z)
{
    m_kCenterPosition = D3DXVECTOR3(x, -y, z);
}

// Nothing happens over time yet; the step keeps its place in the game update.
void CGameEventManager::Update() {}

void CGameEventManager::ProcessEventScreenWaving(CActorInstance* actor,
                                                 const NMotionEvent::SMotionEventDataScreenWaving* event)
{
    if (!actor || !event)
        return;

    D3DXVECTOR3 position;
    actor->GetPosition(&position);
    const D3DXVECTOR3 offset = position - m_kCenterPosition;
    // The range comes from a motion file: square it wide so that a large value cannot overflow.
    const int64_t range = event->iAffectingRange;
    if (D3DXVec3LengthSq(&offset) > static_cast<float>(range * range))
        return;

    SetScreenShake(event->fDurationTime, event->iPower);
}
