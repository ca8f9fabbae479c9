// The body and defending spheres on the actor's bones, collisions with other actors and with
// scene objects, and the building attribute hooks of the scene object.
#include "actor/ActorInstance.h"

#include "base/Capsule.h"
#include "base/LogFile.h"
#include "graphics/CollisionInstances.h"
#include "interface/AbstractBackground.h"
#include "model/AttributeData.h"
#include "model/AttributeInstance.h"
#include "model/GrannyLODController.h"

#include <cmath>

namespace
{
// Longest movement vector that either push-out method leaves behind. It is applied before the
// first push and again after each push that changes something.
constexpr float kPushOutLimit = 5.0f;
// Compared with squared distances, so the range checks need no square root.
constexpr float kBlockingRangeSq = 640000.0f; // 800 units
// Number of samples along a pushed path. A push of 100 units is tested every 2 units.
constexpr int kPushedPathSteps = 50;

glm::vec3 ToGlm(const D3DXVECTOR3& v)
{
    return glm::vec3(v.x, v.y, v.z);
}

D3DXVECTOR3 ToD3D(const glm::vec3& v)
{
    return D3DXVECTOR3(v.x, v.y, v.z);
}

// The point is taken with w = 1, so the translation row of the matrix applies as well as its
// rotation.
glm::vec3 Transform(const glm::vec3& p, const D3DXMATRIX& m)
{
    D3DXVECTOR3 out;
    const D3DXVECTOR3 in = ToD3D(p);
    D3DXVec3TransformCoord(&out, &in, &m);
    return ToGlm(out);
}

// Height is left out, so a difference in z never affects whether one sphere counts as closing in
// on another.
float GroundDistanceSq(const glm::vec3& a, const glm::vec3& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

float DistanceSq(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const D3DXVECTOR3 d = a - b;
    return D3DXVec3LengthSq(&d);
}

// Shortens the vector to the length; true when it had to.
bool LimitLength(D3DXVECTOR3& v, float limit)
{
    // A zero vector returns before the division, since 0 is within any non-negative limit. For (6,
    // 8, 0) and limit 5 the length is 10, the factor 0.5 and the result (3, 4, 0).
    const float length = D3DXVec3Length(&v);
    if (length <= limit)
        return false;
    v = v * (limit / length);
    return true;
}

// The comparison is exact, with no tolerance: a movement counts as none only when all three
// components are zero, and a tiny remainder still counts as moving.
bool IsZero(const D3DXVECTOR3& v)
{
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// Races that keep blocking in IsBlockedBy when they are enemies and this actor is not attacking.
// Both ends of the 14201 to 14204 range are included.
bool IsStopRace(uint32_t race)
{
    return (race >= 14201 && race <= 14204) || race == 20375 || race == 20387 || race == 20388;
}
} // namespace

// --- Sphere upkeep ------------------------------------------------------------------------------

bool CActorInstance::__GetBaseMatrix(const SCollisionPointInstance& point, bool composite, D3DXMATRIX* matrix,
                                     bool log) const
{
    // Unattached points follow the actor's transform as a whole, so their model and bone indices
    // are not looked at.
    if (!point.isAttached)
    {
        *matrix = GetTransform();
        return true;
    }
    const int slots = GetLODControllerCount();
    // Has to come before the controller lookup, which takes the index as a slot number. The count
    // is cast to unsigned to match the index.
    if (point.dwModelIndex >= static_cast<uint32_t>(slots))
    {
        // Only the caller decides whether a bad slot is reported: the body sphere update asks for
        // the log, the defending sphere update stays quiet.
        if (log)
            TraceError("CActorInstance::UpdateAdvancingPointInstance - rInstance.dwModelIndex=%d >= "
                       "m_LODControllerVector.size()=%d",
                       point.dwModelIndex, slots);
        return false;
    }
    const CGrannyLODController* controller = GetLODControllerPointer(static_cast<int>(point.dwModelIndex));
    if (!controller)
    {
        if (log)
            TraceError("CActorInstance::UpdateAdvancingPointInstance - "
                       "m_LODControllerVector[rInstance.dwModelIndex=%d] is Null",
                       point.dwModelIndex);
        return false;
    }
    const int slot = static_cast<int>(point.dwModelIndex);
    const int bone = static_cast<int>(point.dwBoneIndex);
    const D3DXMATRIX* world = nullptr;
    // A missing model or bone matrix fails without a log. The callers then skip the point, and its
    // spheres keep their earlier positions.
    if (!GetModelInstance(slot) || !GetBoneMatrixPointer(slot, bone, &world) || !world)
        return false;
    D3DXMATRIX boneMatrix = *world;
    if (composite)
    {
        const D3DXMATRIX* rotation = nullptr;
        if (!GetCompositeBoneMatrixPointer(slot, bone, &rotation) || !rotation)
            return false;
        // The composite matrix supplies the rotation part only. Row four, the translation, is put
        // back from the bone's world matrix so that the sphere stays at the bone's place.
        boneMatrix = *rotation;
        boneMatrix._41 = world->_41;
        boneMatrix._42 = world->_42;
        boneMatrix._43 = world->_43;
    }
    *matrix = boneMatrix * GetTransform();
    return true;
}

// Body spheres look ahead: lastPosition is where the sphere is now and position is where the step
// will take it. The swept tests therefore see the coming move before it happens. A centre at x =
// 10 with a step of 3 gives lastPosition 10 and position 13.
void CActorInstance::__UpdateBodyPoints(const D3DXVECTOR3& movement)
{
    const glm::vec3 step = ToGlm(movement);
    for (SCollisionPointInstance& point : m_BodyPointInstanceList)
    {
        D3DXMATRIX base;
        if (!point.pCollisionData || !__GetBaseMatrix(point, false, &base, true))
            continue;
        const auto& spheres = point.pCollisionData->SphereDataVector;
        // Bounded by both lists, because the instances were built from the collision data earlier
        // and are matched to it by index alone.
        for (std::size_t i = 0; i < point.SphereInstanceVector.size() && i < spheres.size(); ++i)
        {
            const glm::vec3 centre = Transform(spheres[i].GetData().center, base);
            point.SphereInstanceVector[i].lastPosition = centre;
            point.SphereInstanceVector[i].position = centre + step;
        }
    }
}

void CActorInstance::UpdateAdvancingPointInstance()
{
    // The mount is refreshed first, then the rider's spheres are swept by the mount's movement,
    // because that vector is the one that carries the pair.
    if (m_pkMountActor)
    {
        m_pkMountActor->UpdateAdvancingPointInstance();
        __UpdateBodyPoints(m_pkMountActor->m_v3Movement);
        return;
    }
    __UpdateBodyPoints(m_v3Movement);
}

// Defending spheres look back instead of ahead: the old position becomes lastPosition and the new
// one is read from the bone. The sweep covers the path since the previous call, so a second call
// with an unchanged pose shrinks it to a standing sphere.
void CActorInstance::UpdatePointInstance(SCollisionPointInstance& point)
{
    D3DXMATRIX base;
    if (!point.pCollisionData || !__GetBaseMatrix(point, true, &base, false))
        return;
    const auto& spheres = point.pCollisionData->SphereDataVector;
    for (std::size_t i = 0; i < point.SphereInstanceVector.size() && i < spheres.size(); ++i)
    {
        SMovingSphere& sphere = point.SphereInstanceVector[i];
        sphere.lastPosition = sphere.position;
        sphere.position = Transform(spheres[i].GetData().center, base);
    }
}

void CActorInstance::UpdatePointInstances()
{
    for (SCollisionPointInstance& point : m_DefendingPointInstanceList)
        UpdatePointInstance(point);
}

bool CActorInstance::__CreateCollisionPointInstance(uint32_t modelSlot, const NRaceData::SAttachingData& attaching,
                                                    SCollisionPointInstance* point)
{
    // Without collision data the point is left untouched, and false tells the caller not to use
    // it.
    if (!attaching.pCollisionData)
        return false;
    point->pCollisionData = attaching.pCollisionData;
    point->dwModelIndex = modelSlot;
    point->isAttached = 0;
    point->dwBoneIndex = 0;
    if (attaching.isAttaching)
    {
        int bone = 0;
        // An unknown bone name falls back to bone 0. The point still counts as attached and
        // follows that bone, not the actor's transform.
        if (!FindBoneIndex(static_cast<int>(modelSlot), attaching.strAttachingBoneName.c_str(), &bone))
            bone = 0;
        point->dwBoneIndex = static_cast<uint32_t>(bone);
        point->isAttached = 1;
    }
    point->SphereInstanceVector.clear();
    for (const CSphereCollisionInstance& sphere : attaching.pCollisionData->SphereDataVector)
    {
        SMovingSphere moving;
        // Only the radius is copied here. The positions come from the update methods, so one of
        // them has to run before the spheres are tested.
        moving.radius = sphere.GetData().radius;
        point->SphereInstanceVector.push_back(moving);
    }
    return true;
}

// --- Between actors -----------------------------------------------------------------------------

D3DXVECTOR3& CActorInstance::GetRootMovement()
{
    // Follows the mounts down to the actor that carries all the others. The result is a reference,
    // so writing to it changes that actor's movement. The chain must not contain a loop, or the
    // walk would not end.
    CActorInstance* root = this;
    while (root->m_pkMountActor)
        root = root->m_pkMountActor;
    return root->m_v3Movement;
}

void CActorInstance::ClearRootMovement()
{
    if (m_pkMountActor)
        m_pkMountActor->ClearMovement();
    else
        ClearMovement();
}

// Slides the mover out of the other actor by adding push vectors to its movement. The body spheres
// must already hold the coming step, so UpdateAdvancingPointInstance comes first.
void CActorInstance::AdjustCollisionWithActor(CActorInstance& other)
{
    // For a rider, the mount's movement and spheres are corrected, while the attack check below
    // still looks at the rider.
    CActorInstance& root = m_pkMountActor ? *m_pkMountActor : *this;
    if (__IsAttackingMotion())
        return;
    // These kinds stop the mover outright instead of letting it slide along them.
    if (other.IsStone() || other.IsActorType4() || other.IsBuilding() || other.IsObject())
    {
        root.ClearMovement();
        return;
    }

    D3DXVECTOR3& movement = root.m_v3Movement;
    LimitLength(movement, kPushOutLimit);
    for (SCollisionPointInstance& point : root.m_BodyPointInstanceList)
    {
        for (SMovingSphere& sphere : point.SphereInstanceVector)
        {
            for (const SCollisionPointInstance& otherPoint : other.m_BodyPointInstanceList)
            {
                // Only the first sphere of each of the other's points is used, and front() on an
                // empty list would be undefined.
                if (otherPoint.SphereInstanceVector.empty())
                    continue;
                CSphereCollisionInstance shape;
                shape.GetData().center = otherPoint.SphereInstanceVector.front().position;
                shape.GetData().radius = otherPoint.SphereInstanceVector.front().radius;
                const glm::vec3 adjust = shape.GetAdjustVector(sphere);
                // Pushes add up. The sphere is moved along too, so the next test starts from the
                // corrected place and does not push for the same overlap again.
                movement = movement + ToD3D(adjust);
                sphere.position += adjust;
                if (adjust == glm::vec3(0.0f))
                    continue;
                // When the limit cuts the movement, the sphere's end is rebuilt from its start so
                // that both agree. Movement (3, 0, 0) plus a push of (0, 6, 0) has length 6.71 and
                // is cut to about (2.24, 4.47, 0).
                if (LimitLength(movement, kPushOutLimit))
                    sphere.position = sphere.lastPosition + ToGlm(movement);
            }
        }
    }
}

// Both actors' lists are chosen by this actor's state: defending spheres while it attacks or
// waits, body spheres otherwise.
bool CActorInstance::__UsesDefendingSpheres() const
{
    return __IsAttackingMotion() || __IsWaitMotion();
}

const CActorInstance::TCollisionPointInstanceList& CActorInstance::__GetBlockingList(bool defending) const
{
    return defending ? m_DefendingPointInstanceList : m_BodyPointInstanceList;
}

// The first intersecting pair decides: blocked when the sphere is closing in on the other.
bool CActorInstance::__TestBlockingSpheres(const std::vector<SMovingSphere>& mine, const CActorInstance& other) const
{
    const TCollisionPointInstanceList& theirs = other.__GetBlockingList(__UsesDefendingSpheres());
    for (const SMovingSphere& sphere : mine)
    {
        for (const SCollisionPointInstance& point : theirs)
        {
            for (const SMovingSphere& otherSphere : point.SphereInstanceVector)
            {
                if (!IsCapsuleIntersect(sphere, otherSphere))
                    continue;
                // Equal distances count as blocked, so an overlapping sphere that stands still is
                // blocked too. Moving from x = 0 to 3 towards a sphere at 10 compares 100 with 49
                // and blocks; moving back from 3 to 0 compares 49 with 100 and does not.
                return GroundDistanceSq(sphere.lastPosition, otherSphere.position) >=
                       GroundDistanceSq(sphere.position, otherSphere.position);
            }
        }
    }
    return false;
}

bool CActorInstance::IsBlockedBy(CActorInstance& other)
{
    if (other.IsDead() || other.IsNPC() || other.IsActorType8())
        return false;
    // Ordinary enemies block this actor only while it attacks; otherwise it can walk through them.
    if (other.IsEnemy() && !__IsAttackingMotion() && !IsStopRace(other.GetRace()))
        return false;
    // A cheap rejection before any spheres are copied. Unlike the closing-in test, this distance
    // includes height.
    if (DistanceSq(m_v3Position, other.m_v3Position) > kBlockingRangeSq)
        return false;

    // The spheres of all points are joined in list order, since the first intersecting pair gives
    // the answer for the whole actor.
    std::vector<SMovingSphere> mine;
    for (const SCollisionPointInstance& point : __GetBlockingList(__UsesDefendingSpheres()))
        mine.insert(mine.end(), point.SphereInstanceVector.begin(), point.SphereInstanceVector.end());
    return __TestBlockingSpheres(mine, other);
}

bool CActorInstance::IsBlockedByWhilePushed(CActorInstance& other)
{
    // Only the dead are exempt here. NPCs and ordinary enemies, which IsBlockedBy lets through,
    // can stop a push.
    if (other.IsDead())
        return false;
    if (DistanceSq(GetBlendingPosition(), other.m_v3Position) > kBlockingRangeSq)
        return false;

    // Used as a displacement: it is added to the sphere positions in growing fractions.
    const glm::vec3 offset = ToGlm(m_PhysicsObject.GetLastPosition());
    const bool defending = __UsesDefendingSpheres();
    for (const SCollisionPointInstance& point : __GetBlockingList(defending))
    {
        for (const SMovingSphere& start : point.SphereInstanceVector)
        {
            // Works on a copy, so the actor's own spheres stay as they are. Only position advances
            // while lastPosition keeps its value, so the capsule grows with each sample.
            std::vector<SMovingSphere> moved(1, start);
            for (int j = 1; j <= kPushedPathSteps; ++j)
            {
                moved[0].position = start.position + offset * (static_cast<float>(j) / kPushedPathSteps);
                const TCollisionPointInstanceList& theirs = other.__GetBlockingList(defending);
                for (const SCollisionPointInstance& otherPoint : theirs)
                {
                    for (const SMovingSphere& otherSphere : otherPoint.SphereInstanceVector)
                    {
                        // The first sample that touches a sphere ends the whole search, even when
                        // the answer is false because the path leads away from it.
                        if (IsCapsuleIntersect(moved[0], otherSphere))
                            return GroundDistanceSq(moved[0].lastPosition, otherSphere.position) >=
                                   GroundDistanceSq(moved[0].position, otherSphere.position);
                    }
                }
            }
        }
    }
    return false;
}

bool CActorInstance::IsInRangeOf(const CActorInstance& other, float range) const
{
    const glm::vec3 position = ToGlm(m_v3Position);
    for (const SCollisionPointInstance& point : other.m_DefendingPointInstanceList)
    {
        for (const SMovingSphere& sphere : point.SphereInstanceVector)
        {
            // The range is measured to the sphere's surface, not its centre. Range 100 and radius
            // 30 give a reach of 130, so the squared distance must be below 16900.
            const float reach = range + sphere.radius;
            if (GetSquaredDistance(sphere.position, position) < reach * reach)
                return true;
        }
    }
    return false;
}

bool CActorInstance::TestCollisionWithSphere(const SMovingSphere& sphere)
{
    for (const SCollisionPointInstance& point : m_BodyPointInstanceList)
        for (const SMovingSphere& body : point.SphereInstanceVector)
            if (IsCapsuleIntersect(body, sphere))
                return true;
    return false;
}

bool CActorInstance::IntersectDefendingSphere(const D3DXVECTOR3& origin, const D3DXVECTOR3& direction) const
{
    for (const SCollisionPointInstance& point : m_DefendingPointInstanceList)
    {
        for (const SMovingSphere& sphere : point.SphereInstanceVector)
        {
            // Solves the line against the sphere as a quadratic, where b * b - c below zero means
            // a miss. This short form needs a direction of length 1. From the origin along x, a
            // sphere at (10, 3, 0) with radius 5 gives b = -10 and c = 84, and 100 - 84 = 16 is a
            // hit.
            const D3DXVECTOR3 toOrigin = origin - ToD3D(sphere.position);
            const float b = D3DXVec3Dot(&direction, &toOrigin);
            const float c = D3DXVec3LengthSq(&toOrigin) - sphere.radius * sphere.radius;
            if (b * b - c >= 0.0f)
                return true;
        }
    }
    return false;
}

// --- Scene objects ------------------------------------------------------------------------------

bool CActorInstance::TestCollisionWith(CGraphicObjectInstance& object)
{
    // An actor is itself a scene object, so it has to be kept from colliding with itself.
    if (&object == static_cast<CGraphicObjectInstance*>(this))
        return false;
    // The mount answers with its own spheres, movement and skip flag. Its self check also keeps
    // the pair from colliding with the mount.
    if (m_pkMountActor)
        return m_pkMountActor->TestCollisionWith(object);
    if (m_isSkipCollision || IsZero(m_v3Movement))
        return false;
    for (const SCollisionPointInstance& point : m_BodyPointInstanceList)
        for (const SMovingSphere& sphere : point.SphereInstanceVector)
            if (object.MovementCollisionDynamicSphere(sphere))
                return true;
    return false;
}

bool CActorInstance::AdjustCollisionWith(CGraphicObjectInstance& object)
{
    // The test has to come first: it holds the self, skip and zero movement checks that the
    // adjustment relies on.
    if (!TestCollisionWith(object))
        return false;
    __AdjustCollisionMovement(object);
    return true;
}

void CActorInstance::__AdjustCollisionMovement(CGraphicObjectInstance& object)
{
    CActorInstance& root = m_pkMountActor ? *m_pkMountActor : *this;
    D3DXVECTOR3& movement = root.m_v3Movement;
    if (IsZero(movement))
        return;
    LimitLength(movement, kPushOutLimit);
    // Same scheme as the push between actors, but the object works out the push for each sphere
    // from its own shapes.
    for (SCollisionPointInstance& point : root.m_BodyPointInstanceList)
    {
        for (SMovingSphere& sphere : point.SphereInstanceVector)
        {
            const D3DXVECTOR3 adjust = object.GetCollisionMovementAdjust(sphere);
            movement = movement + adjust;
            sphere.position += ToGlm(adjust);
            if (IsZero(adjust))
                continue;
            if (LimitLength(movement, kPushOutLimit))
                sphere.position = sphere.lastPosition + ToGlm(movement);
        }
    }
}

// --- Buildings ----------------------------------------------------------------------------------

void CActorInstance::__CreateAttributeInstance(CAttributeData* data)
{
    if (!data)
        return;
    CAttributeInstance* instance = CAttributeInstance::New();
    instance->Clear();
    instance->SetObjectPointer(data);
    // An instance without usable data is cleared and handed back. The member is set only on
    // success, so a failed call leaves it as it was.
    if (!instance->GetObjectPointer() || instance->GetObjectPointer()->IsEmpty())
    {
        instance->Clear();
        CAttributeInstance::Delete(instance);
        return;
    }
    m_pAttributeInstance = instance;
}

void CActorInstance::OnUpdateCollisionData(const std::vector<SCollisionShapeRecord>* records)
{
    if (!records)
        return;
    // Shapes are placed with the transform held at the time of the call, so the object's position
    // and rotation must be set beforehand.
    for (const SCollisionShapeRecord& record : *records)
        AddCollision(record, GetTransform());
}

void CActorInstance::OnUpdateHeightInstance(CAttributeData* /*data*/)
{
    // The argument is not used. The instance comes from __CreateAttributeInstance, which therefore
    // has to run before this hook.
    SetHeightInstance(m_pAttributeInstance);
}

// The scene's height query compares the object's type tag with the building value 5; an actor's
// tag never matches, so actors do not answer height queries.
bool CActorInstance::OnGetObjectHeight(float /*x*/, float /*y*/, float* /*height*/)
{
    return false;
}

IAbstractBackground* CActorInstance::GetBackground()
{
    return IAbstractBackground::GetSingletonPtr();
}
