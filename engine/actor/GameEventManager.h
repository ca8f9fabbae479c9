#pragma once

// Game events that reach beyond the actor that fires them. Today that is screen waving: a motion
// event shakes the camera when the actor stands within the event's range of the centre (the
// player's position, handed over every game step). One per process, a member of the
// application object. Main thread only.

#include "base/Singleton.h"
#include "graphics/Screen.h"

class CActorInstance;

namespace NMotionEvent
{
struct SMotionEventDataScreenWaving;
}

class CGameEventManager : public CSingleton<CGameEventManager>, public CScreen
{
public:
    CGameEventManager();
    ~CGameEventManager() override;

    // A pixel position (y pointing south); kept in world space.
    void SetCenterPosition(float x, float y, float z);
    const D3DXVECTOR3& GetCenterPosition() const { return m_kCenterPosition; }
    void Update();

    // Shakes the camera for the event's duration and power unless the actor stands farther
    // than the event's affecting range from the centre.
    void ProcessEventScreenWaving(CActorInstance* actor, const NMotionEvent::SMotionEventDataScreenWaving* event);

private:
    D3DXVECTOR3 m_kCenterPosition{0.0f, 0.0f, 0.0f};
};
