// The view blockers: the trees and buildings between the camera and the main character, found
// every update and drawn see-through after the world.
#include "world/MapOutdoor.h"

#include "base/MovingSphere.h"
#include "graphics/CameraManager.h"
#include "graphics/CullingManager.h"
#include "graphics/GraphicImage.h"
#include "graphics/StateManager.h"
#include "model/GraphicThingInstance.h"
#include "resource/ResourceManager.h"
#include "world/RangeTester.h"
#include "world/SpeedTreeWrapper.h"

#include <algorithm>
#include <cmath>

namespace
{
// Bounds the work of one update; once the list is full, further finds are dropped without a
// message.
constexpr std::size_t kMaxBlockerCandidates = 512;
constexpr const char* kPCBlockerImage = "d:/quor Vuva/special/PCBlockerAlpha.dds";
// Added on both sides of the box, so it grows by 100 units along each axis and a line that just
// misses the object still counts as a hit.
constexpr float kBoxMargin = 50.0f;
constexpr float kWidestBox = 1000000.0f;

// The sphere moves from lastPosition to position; the order of the two points is the direction of
// the sweep.
SMovingSphere Swept(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float radius)
{
    SMovingSphere sphere;
    sphere.lastPosition = glm::vec3(from.x, from.y, from.z);
    sphere.position = glm::vec3(to.x, to.y, to.z);
    sphere.radius = radius;
    return sphere;
}

bool IsTree(const CGraphicObjectInstance* object)
{
    return object->GetType() == CSpeedTreeWrapper::kType;
}

bool IsThing(const CGraphicObjectInstance* object)
{
    return object->GetType() == CGraphicThingInstance::kType;
}

// Goes by the class and not by the type number, so it can also accept an object whose GetType
// differs from that of CGraphicThingInstance. The cast gives null for other classes, which answers
// false.
bool IsBuildingCharacter(CGraphicObjectInstance* object)
{
    const auto* thing = dynamic_cast<const CGraphicThingInstance*>(object);
    return thing && thing->IsBuildingCharacter();
}

float SquaredDistance(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const D3DXVECTOR3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
} // namespace

// Clips the segment against the three pairs of box planes and keeps the stretch of t, 0 at start
// and 1 at end, that lies inside all of them. An object without such a box counts as hit, which
// leaves the decision to the sphere test made earlier.
bool CMapOutdoor::IsSegmentHittingObjectBox(CGraphicObjectInstance* object, const D3DXVECTOR3& start,
                                            const D3DXVECTOR3& end)
{
    auto* thing = dynamic_cast<CGraphicThingInstance*>(object);
    if (!thing)
        return true;
    // The box is brought up to date before it is read, so the test does not use one from an
    // earlier position.
    thing->OnUpdateWorldBoundBox();
    D3DXVECTOR3 low = thing->GetWorldBoundBoxMinimum();
    D3DXVECTOR3 high = thing->GetWorldBoundBoxMaximum();
    // A box the models could not give is no reason to keep the object opaque.
    if (low.x > high.x || low.y > high.y || low.z > high.z || high.x - low.x > kWidestBox)
        return true;
    low -= D3DXVECTOR3(kBoxMargin, kBoxMargin, kBoxMargin);
    high += D3DXVECTOR3(kBoxMargin, kBoxMargin, kBoxMargin);

    const D3DXVECTOR3 direction = end - start;
    float tMin = 0.0f;
    // The limits 0 and 1 keep the test to the segment itself; a box behind the start or beyond the
    // end does not count.
    float tMax = 1.0f;
    const float s[3] = {start.x, start.y, start.z};
    const float g[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {low.x, low.y, low.z};
    const float hi[3] = {high.x, high.y, high.z};
    for (int axis = 0; axis < 3; ++axis)
    {
        // The segment runs almost parallel to these planes and dividing by g would blow up. It is
        // then either between them for its whole length or misses the box.
        if (std::fabs(g[axis]) < 0.0001f)
        {
            if (s[axis] < lo[axis] || s[axis] > hi[axis])
                return false;
            continue;
        }
        // Where the segment meets the two planes. From x = 0 to x = 1000, with a widened box from
        // 350 to 550, t1 is 0.35 and t2 is 0.55. A segment running the other way meets the high
        // plane first, hence the swap.
        float t1 = (lo[axis] - s[axis]) / g[axis];
        float t2 = (hi[axis] - s[axis]) / g[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        // The stretches of the axes no longer overlap. If x allows 0.35 to 0.55 and y allows 0.6
        // to 0.9, tMin is 0.6 and tMax 0.55, so the segment passes the box by.
        if (tMin > tMax)
            return false;
    }
    return true;
}

bool CMapOutdoor::isPCBlocker(const CGraphicObjectInstance* object) const
{
    return std::find(m_PCBlockerVector.begin(), m_PCBlockerVector.end(), object) != m_PCBlockerVector.end();
}

// Works in two stages: the culling tree and the swept spheres give rough candidates, then the
// visibility settings, the box test and the duplicate test decide. Finds are added to
// m_PCBlockerVector, which is not emptied here, so earlier entries stay in it. The shadow
// receivers must be known by now, since they are left out.
void CMapOutdoor::UpdatePCBlocker(const D3DXVECTOR3& eye, const D3DXVECTOR3& centre, float distance)
{
    CCullingManager* culling = CCullingManager::InstancePtr();
    CCameraManager* cameras = CCameraManager::InstancePtr();
    CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (!culling || !camera)
        return;
    // The way from eye to centre is swept in two halves, in both directions. For points 1000 apart
    // and a distance of 1000, the middle lies at 500 and each sphere has radius 500.
    const D3DXVECTOR3 middle = (eye + centre) * 0.5f;
    const float radius = distance * 0.5f;
    const SMovingSphere spheres[4] = {Swept(eye, middle, radius), Swept(middle, centre, radius),
                                      Swept(centre, middle, radius), Swept(middle, eye, radius)};
    const D3DXVECTOR3& target = camera->GetTarget();
    const D3DXVECTOR3& view = camera->GetView();

    std::vector<CGraphicObjectInstance*> candidates;
    auto visit = [&](CGraphicObjectInstance* object) {
        for (const SMovingSphere& sphere : spheres)
        {
            if (!object->CollisionDynamicSphere(sphere))
                continue;
            // A tree is taken at the first sphere that touches it. Other objects go on through the
            // remaining spheres and can enter the list more than once; isPCBlocker drops the
            // repeats later.
            if (IsTree(object))
            {
                if (candidates.size() < kMaxBlockerCandidates)
                    candidates.push_back(object);
                return;
            }
            if (!IsThing(object) && !IsBuildingCharacter(object))
                continue;
            // The side is judged on the ground plane, without height. With the view along +y and
            // the target at y = 1000, a sphere centre at 800 gives -200 and is kept; one at 1200
            // gives 200 and is not.
            D3DXVECTOR3 sphereCentre;
            float sphereRadius = 0.0f;
            object->GetBoundingSphere(sphereCentre, sphereRadius);
            // Only what stands on the camera's side of the target hides the character.
            if ((sphereCentre.x - target.x) * view.x + (sphereCentre.y - target.y) * view.y <= 0.0f &&
                candidates.size() < kMaxBlockerCandidates)
                candidates.push_back(object);
        }
    };
    // The tester is given the address of visit, so visit must live until RangeTest has returned.
    RangeTester<decltype(visit)> tester(&visit);
    culling->GetFactory().RangeTest(eye, distance, &tester);

    for (CGraphicObjectInstance* object : candidates)
    {
        const bool tree = IsTree(object);
        if (tree && (!m_bTransparentTree || !IsVisiblePart(PART_TREE)))
            continue;
        // A bounding sphere reaches far beyond a long or flat building, so things must also have
        // their box crossed by the line from eye to centre.
        if (IsThing(object) && !IsSegmentHittingObjectBox(object, eye, centre))
            continue;
        if (!tree && !IsVisiblePart(PART_OBJECT))
            continue;
        // A receiver has its own draw in RenderShadowReceivers, and a second entry would blend the
        // same object twice.
        if (isShadowReceiver(object) || isPCBlocker(object))
            continue;
        m_PCBlockerVector.push_back(object);
    }
    // Farthest first, because a see-through object must blend over what is already drawn behind
    // it.
    std::sort(m_PCBlockerVector.begin(), m_PCBlockerVector.end(),
              [&eye](const CGraphicObjectInstance* a, const CGraphicObjectInstance* b) {
                  return SquaredDistance(a->GetPosition(), eye) > SquaredDistance(b->GetPosition(), eye);
              });
}

// Comes after RenderArea, which hid these objects and left their place in the frame to this pass.
void CMapOutdoor::RenderPCBlocker()
{
    if (m_PCBlockerVector.empty())
        return;
    CStateManager& states = CStateManager::Instance();
    states.SetTexture(0, nullptr);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    // At stage 0 the current colour is the diffuse colour, so this is texture times vertex
    // lighting.
    states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_CURRENT);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);

    states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
    // Coordinates for the second texture come from the camera space position through m_matScreen,
    // so the mask does not depend on how a model is textured.
    states.SaveTextureStageState(1, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEPOSITION | 1);
    states.SaveTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    // Stage 1 passes the colour through and replaces the alpha with that of the mask image, which
    // thereby sets how see-through the object is.
    states.SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.SaveSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    states.SaveSamplerState(1, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    states.SaveTransform(D3DTS_TEXTURE1, &m_matScreen);
    // Loaded at the first draw that needs it and tried again while it is still empty. The cast is
    // unchecked, so the resource under this path must be a CGraphicImage.
    if (m_PCBlockerImage.IsEmpty())
    {
        if (CResourceManager* resources = CResourceManager::InstancePtr())
            m_PCBlockerImage.SetImage(static_cast<CGraphicImage*>(resources->GetResourcePointer(kPCBlockerImage)));
    }
    const CGraphicTexture* alpha = m_PCBlockerImage.IsEmpty() ? nullptr : m_PCBlockerImage.GetTexture();
    states.SetTexture(1, alpha ? alpha->GetD3DTexture() : nullptr);

    for (CGraphicObjectInstance* object : m_PCBlockerVector)
    {
        // Undoes the Hide from RenderArea before the object is drawn.
        object->Show();
        auto* thing = dynamic_cast<CGraphicThingInstance*>(object);
        if (thing && thing->HaveBlendThing())
        {
            // Objects with blended parts keep the alpha of their own texture, so the mask is
            // switched off for them.
            states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
            object->BlendRender();
        }
        else
        {
            // Set for each object again, since the one before may have switched the mask off.
            states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
            object->RenderPCBlocker();
        }
    }

    states.SetTexture(1, nullptr);
    states.RestoreTransform(D3DTS_TEXTURE1);
    states.RestoreTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS);
    states.RestoreTextureStageState(1, D3DTSS_TEXCOORDINDEX);
    // These were changed with plain Set calls and have nothing to restore, so they are set by
    // hand; disabling stage 1 keeps it out of later draws.
    states.SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.RestoreSamplerState(1, D3DSAMP_ADDRESSV);
    states.RestoreSamplerState(1, D3DSAMP_ADDRESSU);
    states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
}
