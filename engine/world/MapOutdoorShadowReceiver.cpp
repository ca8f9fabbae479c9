// The shadow receivers: the objects around the main character that its ground shadow may fall
// on, found every update from the culling tree and drawn with the shadow texture.
#include "world/MapOutdoor.h"

#include "base/MovingSphere.h"
#include "graphics/CullingManager.h"
#include "model/GraphicThingInstance.h"
#include "world/RangeTester.h"

#include <algorithm>
#include <cmath>

namespace
{
// This cap holds for the height pass alone. Further hits are dropped in the order the culling tree
// reports them, and the collision pass has no limit.
constexpr std::size_t kMaxHeightReceivers = 100;
constexpr float kHeightQueryRadius = 10.0f;
constexpr float kCollisionQueryRadius = 100.0f;
constexpr float kShadowSweepRadius = 50.0f;
} // namespace

// A linear search by address. Both passes append to the same vector and ask this first, so an
// object found twice is still listed once.
bool CMapOutdoor::isShadowReceiver(const CGraphicObjectInstance* object) const
{
    return std::find(m_ShadowReceiverVector.begin(), m_ShadowReceiverVector.end(), object) !=
           m_ShadowReceiverVector.end();
}

// The height pass takes an object when it reports a ground height under either of two points: the
// centre itself, or the spot two light vectors away. With a light of (21.65, 12.5), the second
// point lies 43.3 units further in x and 25 in y.
void CMapOutdoor::UpdateShadowReceiversFromHeightData(const D3DXVECTOR3& centre, const D3DXVECTOR3& light)
{
    CCullingManager* culling = CCullingManager::InstancePtr();
    if (!culling)
        return;
    const float points[2][2] = {{centre.x, centre.y}, {centre.x + 2.0f * light.x, centre.y + 2.0f * light.y}};

    std::vector<CGraphicObjectInstance*> found;
    auto visit = [&](CGraphicObjectInstance* object) {
        for (const auto& point : points)
        {
            float height = 0.0f;
            if (!object->GetObjectHeight(point[0], std::fabs(point[1]), &height))
                continue;
            if (found.size() < kMaxHeightReceivers)
                found.push_back(object);
            // One hit is enough. Leaving here keeps an object that covers both points from being
            // pushed twice.
            return;
        }
    };
    RangeTester<decltype(visit)> tester(&visit);
    culling->GetFactory().RangeTest(centre, kHeightQueryRadius, &tester);

    for (CGraphicObjectInstance* object : found)
        if (!isShadowReceiver(object))
            m_ShadowReceiverVector.push_back(object);
}

// The collision pass sweeps a sphere of radius 50 from one light vector past the centre to two. It
// has to run after UpdatePCBlocker, because objects in the blocker list are left out below.
void CMapOutdoor::UpdateShadowReceiversFromCollisionData(const D3DXVECTOR3& centre, const D3DXVECTOR3& light)
{
    CCullingManager* culling = CCullingManager::InstancePtr();
    if (!culling)
        return;
    SMovingSphere sweep;
    const D3DXVECTOR3 to = centre + 2.0f * light;
    const D3DXVECTOR3 from = centre + light;
    sweep.position = glm::vec3(to.x, to.y, to.z);
    sweep.lastPosition = glm::vec3(from.x, from.y, from.z);
    sweep.radius = kShadowSweepRadius;

    std::vector<CGraphicObjectInstance*> found;
    auto visit = [&](CGraphicObjectInstance* object) {
        // Trees, effects and characters (which carry their own type tag) take no shadow: only
        // placed models and dungeon blocks do.
        if (object->GetType() != CGraphicThingInstance::kType)
            return;
        if (object->CollisionDynamicSphere(sweep))
            found.push_back(object);
    };
    RangeTester<decltype(visit)> tester(&visit);
    culling->GetFactory().RangeTest(centre, kCollisionQueryRadius, &tester);

    for (CGraphicObjectInstance* object : found)
        if (!isPCBlocker(object) && !isShadowReceiver(object))
            m_ShadowReceiverVector.push_back(object);
}
