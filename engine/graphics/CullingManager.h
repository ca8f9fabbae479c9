#pragma once

#include "base/Singleton.h"
#include "graphics/Screen.h"
#include "graphics/SpherePackFactory.h"

#include <memory>

class CGraphicObjectInstance;

// Owns the scene's sphere-pack tree and decides once per frame which registered scene objects
// are shown. Objects enter and leave the tree through Register and Unregister; other subsystems
// run range, ray and point queries on the tree directly. Main thread only.
class CCullingManager : public CSingleton<CCullingManager>, public SpherePackCallback, public CScreen
{
public:
    CCullingManager();
    ~CCullingManager() override;

    // Null when the tree's pool is full (the object is then never culled).
    SpherePack* Register(CGraphicObjectInstance* object);
    void Unregister(SpherePack* node);
    // Runs the deferred tree work once per frame time.
    void Update();
    // Rebuilds the frustum from the current camera and shows or hides the registered objects.
    void Process();

    SpherePackFactory& GetFactory() { return *m_factory; }

    void VisibilityCallback(const Frustum& frustum, SpherePack* node, Frustum::EState state) override;

private:
    std::unique_ptr<SpherePackFactory> m_factory;
    int64_t m_lastFrameTime = -1;
};
