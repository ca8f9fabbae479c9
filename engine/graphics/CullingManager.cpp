/*
 * Keeps scene objects in a sphere-pack tree and shows or hides them from the result of a frustum
 * test. Process refreshes the view, then the projection, then the frustum built from them, and the
 * tree reports back through VisibilityCallback.
 */
#include "graphics/CullingManager.h"

#include "base/Timer.h"
#include "graphics/GraphicObjectInstance.h"

CCullingManager::CCullingManager() : m_factory(std::make_unique<SpherePackFactory>(40000, 6400.0f, 1600.0f, 400.0f)) {}

CCullingManager::~CCullingManager() = default;

SpherePack* CCullingManager::Register(CGraphicObjectInstance* object)
{
    D3DXVECTOR3 center;
    float radius = 0.0f;
    object->GetBoundingSphere(center, radius);
    return m_factory->AddSphere(center, radius, object);
}

void CCullingManager::Unregister(SpherePack* node)
{
    m_factory->Remove(node);
}

void CCullingManager::Update()
{
    const int64_t now = TimerGetFrameMSec();
    // Further calls within the same frame time do nothing.
    if (now == m_lastFrameTime)
        return;
    m_lastFrameTime = now;
    m_factory->Process();
}

void CCullingManager::Process()
{
    SetViewMatrixFromCamera();
    UpdateProjectionMatrix();
    BuildViewFrustum();
    m_factory->FrustumTest(GetFrustum(), this);
}

void CCullingManager::VisibilityCallback(const Frustum&, SpherePack* node, Frustum::EState state)
{
    auto* object = static_cast<CGraphicObjectInstance*>(node->GetUserData());
    if (!object)
        return;
    // Only a fully outside result hides an object, and an exempt object is shown even then.
    if (object->GetCullingExempt() == 1 || state != Frustum::VS_OUTSIDE)
        object->Show();
    else
        object->Hide();
}
