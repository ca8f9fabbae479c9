/*
 * Flies one projectile step by step and decides when it hits something or ends. Create runs
 * Launch, which takes orientation, speed and attached effects from the shared data; the form with
 * a target then runs Aim to turn them towards it. Update homes, moves the object, places effects
 * and trails, and tests range, target, other characters and background in that order, stopping at
 * the first outcome. Hits end in Pierce or Explode, and a false from Update tells the caller to
 * pass the instance to Delete. Clear must run between two flights, because Launch resets only part
 * of the state.
 */
#include "actor/FlyingInstance.h"

#include "actor/ActorInstanceInterface.h"
#include "actor/FlyEventHandler.h"
#include "actor/FlyTrace.h"
#include "actor/FlyingData.h"
#include "actor/FlyingManager.h"
#include "base/FilePath.h"
#include "base/LogFile.h"
#include "base/MovingSphere.h"
#include "base/Random.h"
#include "base/Timer.h"
#include "config/PythonSystem.h"
#include "graphics/CullingManager.h"
#include "model/EffectManager.h"
#include "pack/CRC32.h"
#include "world/MapManager.h"
#include "world/MapOutdoor.h"
#include "world/RangeTester.h"

#include <cmath>

CDynamicPool<CFlyingInstance> CFlyingInstance::ms_pool;

namespace
{
constexpr float kDegreeToRadian = 0.017453292f;
// Sixty degrees in radians, the bound of each of the two tilt draws in Launch.
constexpr float kSpreadHalfAngle = 1.0471973f;
constexpr float kFullTurn = 6.2831855f;
constexpr float kPi = 3.1415927f;
constexpr float kTargetSphereRadius = 10.0f;
constexpr float kBackgroundSphereRadius = 1.0f;
constexpr float kParallelAimHeight = 50.0f;

const D3DXQUATERNION kIdentity(0.0f, 0.0f, 0.0f, 1.0f);
// The local flight axis. Launch points the velocity along -y and Aim turns this same vector onto
// the target direction, so the two have to agree.
const D3DXVECTOR3 kForward(0.0f, -1.0f, 0.0f);

float Now()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentSecond() : 0.0f;
}

// Without a timer the step is 0, so velocity and position stay as they are.
float Elapsed()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetElapsedSecond() : 0.0f;
}

// q1 then q2 (the product of D3DXQuaternionMultiply).
D3DXQUATERNION Then(const D3DXQUATERNION& q1, const D3DXQUATERNION& q2)
{
    // The operands are swapped because the quaternion product a * b applies b first. Rotations do
    // not commute, so exchanging them would turn about the wrong axes.
    const D3DXQUATERNION& a = q2;
    const D3DXQUATERNION& b = q1;
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Quaternions hold the half angle: 90 degrees about z gives (0, 0, 0.707, 0.707).
D3DXQUATERNION AxisAngle(const D3DXVECTOR3& axis, float radians)
{
    D3DXVECTOR3 unit;
    D3DXVec3Normalize(&unit, &axis);
    const float s = std::sin(radians * 0.5f);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(radians * 0.5f)};
}

// Roll about z first, then pitch about x, then yaw about y.
D3DXQUATERNION YawPitchRoll(float yaw, float pitch, float roll)
{
    const D3DXQUATERNION r = AxisAngle(D3DXVECTOR3(0.0f, 0.0f, 1.0f), roll);
    const D3DXQUATERNION p = AxisAngle(D3DXVECTOR3(1.0f, 0.0f, 0.0f), pitch);
    const D3DXQUATERNION y = AxisAngle(D3DXVECTOR3(0.0f, 1.0f, 0.0f), yaw);
    return Then(Then(r, p), y);
}

// The rotation of a row vector by the matrix of q.
D3DXVECTOR3 Rotated(const D3DXVECTOR3& v, const D3DXQUATERNION& q)
{
    // q must have unit length: the result is scaled by the squared length of q, so the zero
    // quaternion that Clear leaves would collapse any vector to zero.
    const D3DXVECTOR3 u(q.x, q.y, q.z);
    D3DXVECTOR3 cross;
    D3DXVec3Cross(&cross, &u, &v);
    return v * (q.w * q.w - D3DXVec3Dot(&u, &u)) + u * (2.0f * D3DXVec3Dot(&u, &v)) + cross * (2.0f * q.w);
}

// The shortest arc from unit vector a to unit vector b.
D3DXQUATERNION Arc(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    if (a == b)
        return kIdentity;
    // Opposite vectors have a dot product of -1, which would make s zero and the division below
    // fail, so a fixed half turn about z is returned.
    if (a == -b)
        return {0.0f, 0.0f, 1.0f, 0.0f};
    D3DXVECTOR3 cross;
    D3DXVec3Cross(&cross, &a, &b);
    // s is twice the cosine of half the angle, which avoids any trigonometric call. For
    // perpendicular vectors the dot product is 0, s is 1.414 and w is 0.707, a quarter turn.
    const float s = std::sqrt(2.0f * (1.0f + D3DXVec3Dot(&a, &b)));
    return {cross.x / s, cross.y / s, cross.z / s, s * 0.5f};
}

D3DXVECTOR3 Normalized(const D3DXVECTOR3& v)
{
    D3DXVECTOR3 unit;
    D3DXVec3Normalize(&unit, &v);
    return unit;
}

// Squared distance from p to the segment a-b.
float SquaredDistanceToSegment(const D3DXVECTOR3& p, const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const D3DXVECTOR3 segment = b - a;
    const D3DXVECTOR3 toPoint = p - a;
    const float lengthSq = D3DXVec3LengthSq(&segment);
    // A step of no length has no direction to project on, and dividing by its length would give
    // NaN, so the distance to the point a is used.
    if (lengthSq <= 0.0f)
        return D3DXVec3LengthSq(&toPoint);
    // u is the position of the nearest point along the segment, 0 at a and 1 at b; outside that
    // range the nearer end counts. With a at 0, b at (10, 0, 0) and p at (4, 3, 0), u is 0.4, the
    // offset (0, 3, 0) and the result 9.
    const float u = D3DXVec3Dot(&toPoint, &segment) / lengthSq;
    D3DXVECTOR3 offset = toPoint;
    if (u > 1.0f)
        offset = p - b;
    else if (u > 0.0f)
        offset = toPoint - segment * u;
    return D3DXVec3LengthSq(&offset);
}

SMovingSphere MovingSphere(const D3DXVECTOR3& position, const D3DXVECTOR3& previous, float radius)
{
    SMovingSphere sphere;
    sphere.position = {position.x, position.y, position.z};
    sphere.lastPosition = {previous.x, previous.y, previous.z};
    sphere.radius = radius;
    return sphere;
}

// The first character other than the owner that the moving sphere touches.
struct FCheckAnotherMonsterDuringFlying
{
    SMovingSphere sphere;
    IActorInstance* result = nullptr;
    IActorInstance* owner = nullptr;

    void operator()(CGraphicObjectInstance* object)
    {
        // Once result is set, later objects are skipped, so the winner is the first in visiting
        // order, which need not be the nearest. The type test comes before the costlier cast.
        if (result || object->GetType() != IActorInstance::kActorType)
            return;
        auto* actor = dynamic_cast<IActorInstance*>(object);
        // The owner is passed over because a shot starts at or near its shooter and would
        // otherwise hit it at once.
        if (!actor || actor == owner)
            return;
        if (actor->TestCollisionWithSphere(sphere))
            result = actor;
    }
};

// Whether the moving sphere touches any scene object that is not a character.
struct FCheckBackgroundDuringFlying
{
    SMovingSphere sphere;
    bool result = false;

    void operator()(CGraphicObjectInstance* object)
    {
        if (result || object->GetType() == IActorInstance::kActorType)
            return;
        if (object->CollisionDynamicSphere(sphere))
            result = true;
    }
};

template <typename TFunctor>
void RangeTest(const D3DXVECTOR3& center, float radius, TFunctor& functor)
{
    CCullingManager* culling = CCullingManager::InstancePtr();
    if (!culling)
        return;
    // The tester holds a pointer to the caller's functor, so the result is read from that same
    // object afterwards. Without a culling manager the functor stays untouched and reports no hit.
    RangeTester<TFunctor> tester(&functor);
    culling->GetFactory().RangeTest(center, radius, &tester);
}

// The terrain height under map position (x, y), y being the negated world y.
float TerrainHeight(CMapManager& map, float x, float y)
{
    auto* outdoor = dynamic_cast<CMapOutdoor*>(map.GetMapOutdoorPtr());
    if (!outdoor)
    {
        TraceError("CMapManager::GetTerrainHeight(%f, %f) - Accessing in a not initialized map", x, y);
        return 0.0f;
    }
    return outdoor->GetTerrainHeight(x, y);
}

bool MonsterHitEffectsShown()
{
    // Effects are shown unless a configuration exists and turns them off.
    const CPythonSystem* system = CPythonSystem::InstancePtr();
    return !system || system->GetMobHitEffect();
}
} // namespace

CFlyingInstance::CFlyingInstance()
{
    Clear();
}

CFlyingInstance::~CFlyingInstance()
{
    Clear();
}

CFlyingInstance* CFlyingInstance::New()
{
    return ms_pool.Alloc();
}

// The instance must not be used after this call, since the pool may hand it out again. Clearing
// first releases its effects and trails, which would otherwise stay behind.
void CFlyingInstance::Delete(CFlyingInstance* instance)
{
    if (!instance)
        return;
    instance->Clear();
    ms_pool.Free(instance);
}

void CFlyingInstance::DestroySystem()
{
    ms_pool.Destroy();
}

void CFlyingInstance::Create(CFlyingData* data, const D3DXVECTOR3& startPosition, const CFlyTarget& target,
                             bool canAttack)
{
    // The target is stored before Launch and Aim because Aim reads it; Launch touches neither the
    // target nor the attack flag.
    m_flyTarget = target;
    m_canAttack = canAttack;
    Launch(data, startPosition);
    Aim();
}

void CFlyingInstance::Create(CFlyingData* data, const D3DXVECTOR3& startPosition)
{
    Launch(data, startPosition);
}

// Before a launch this only stores the target, since Aim returns early without data.
void CFlyingInstance::SetFlyTarget(const CFlyTarget& target)
{
    m_flyTarget = target;
    Aim();
}

// Expects a cleared instance: the hit flag, the set of hit actors, the handler and the owner are
// not reset here, and effect records are appended to those already present.
void CFlyingInstance::Launch(CFlyingData* data, const D3DXVECTOR3& startPosition)
{
    m_data = data;
    m_rotation = kIdentity;
    m_position = startPosition;
    m_alive = true;
    m_startTime = Now();

    // The cone angle tilts the flight axis about z, then the roll angle swings that tilt around
    // the axis. With a cone of 30 and a roll of 0, kForward becomes (0, -0.866, 0.5), raised
    // towards +z; with a roll of 90 it leans towards +x instead.
    m_rotation = YawPitchRoll((data->rollAngle - 90.0f) * kDegreeToRadian, 0.0f, data->coneAngle * kDegreeToRadian);
    if (data->spreading)
    {
        // Two draws make a triangular spread of at most 60 degrees around the flight axis.
        const float first = RandomFloat(-kSpreadHalfAngle, kSpreadHalfAngle);
        const float second = RandomFloat(-kSpreadHalfAngle, kSpreadHalfAngle);
        // The mean of the two draws tilts the shot, so draws of 40 and -20 degrees tilt it by 10.
        // The next rotation carries that tilt to a random side of the axis, and the cone rotation
        // has to come last so that the spread lies around the tilted axis.
        const D3DXQUATERNION tilt = AxisAngle(D3DXVECTOR3(0.0f, 0.0f, 1.0f), (first + second) * 0.5f);
        const D3DXQUATERNION around = AxisAngle(kForward, RandomFloat(0.0f, kFullTurn));
        m_rotation = Then(Then(tilt, around), m_rotation);
    }

    // The local velocity is kept unrotated so that Aim can rebuild the world velocity from it.
    // Until Aim runs, velocity and acceleration are in the local frame and do not follow
    // m_rotation.
    m_localVelocity = D3DXVECTOR3(0.0f, -data->initialVelocity, 0.0f);
    m_velocity = m_localVelocity;
    m_acceleration = data->acceleration;
    m_remainingRange = data->range;
    m_attachSpin = kIdentity;

    // The records must exist before they can be placed, and placing them now puts effects and
    // trails at the start position before the first Update.
    CreateAttachedEffects();
    PlaceAttachedEffects(Elapsed());
    m_pierceLeft = data->pierceCount;
}

void CFlyingInstance::Aim()
{
    if (!m_data)
        return;
    D3DXVECTOR3 point = m_flyTarget.GetFlyTargetPosition();
    if (m_data->maintainParallel)
        point.z += kParallelAimHeight;
    const D3DXVECTOR3 direction = Normalized(point - m_position);
    // A target at the launch point gives no direction: keep the launch direction rather than
    // turn by a quaternion that is not a rotation.
    if (direction != D3DXVECTOR3(0.0f, 0.0f, 0.0f))
        m_rotation = Then(m_rotation, Arc(kForward, direction));
    // Both vectors are rebuilt from the launch values, so aiming again in flight drops any speed
    // gained from acceleration or gravity. For a target straight along +x and no cone or spread,
    // the arc is a quarter turn about z and the velocity becomes (initialVelocity, 0, 0).
    m_velocity = Rotated(m_localVelocity, m_rotation);
    m_acceleration = Rotated(m_data->acceleration, m_rotation);
}

void CFlyingInstance::CreateAttachedEffects()
{
    // Without an effect manager no records are made, so the object flies without trails too.
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    for (uint32_t i = 0; i < m_data->GetAttachmentCount(); ++i)
    {
        SFlyAttachment& attachment = *m_data->GetAttachment(i);
        if (attachment.type != SFlyAttachment::TYPE_EFFECT)
            continue;
        // This rewrites the name inside the shared fly data. The effect id is the checksum of the
        // normalised name, so it must be normalised before hashing.
        NormalizePathInPlace(attachment.fileName);
        const uint32_t effectId = GetCaseCRC32(attachment.fileName.data(), attachment.fileName.size());
        SFlyAttachedEffect record;
        // Attachments of other types are skipped, so a record's place in the vector can differ
        // from its attachment index; PlaceAttachedEffects needs the latter to find the settings.
        record.attachIndex = static_cast<int32_t>(i);
        record.effectIndex = effects->GetEmptyIndex();
        if (attachment.hasTail)
        {
            record.trace = CFlyTrace::New();
            record.trace->Create(attachment);
        }
        effects->CreateEffectInstance(record.effectIndex, effectId);
        m_attachedEffects.push_back(record);
    }
}

void CFlyingInstance::DestroyAttachedEffects()
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    for (const SFlyAttachedEffect& record : m_attachedEffects)
    {
        if (effects)
            effects->DestroyEffectInstance(record.effectIndex);
        // The record owns its trail, so trails are released even when the effect manager is
        // already gone.
        CFlyTrace::Delete(record.trace);
    }
    m_attachedEffects.clear();
}

// Adds this step's spin to m_attachSpin and then writes a world matrix for each effect. The spin
// belongs to the attachments alone and never changes the flight direction in m_rotation.
void CFlyingInstance::PlaceAttachedEffects(float elapsed)
{
    const D3DXVECTOR3& spin = m_data->angularVelocity;
    // Angular velocity is in degrees per second: 360 about z over a step of 0.05 seconds adds 18
    // degrees.
    const D3DXQUATERNION step = YawPitchRoll(elapsed * spin.y * kDegreeToRadian, elapsed * spin.x * kDegreeToRadian,
                                             elapsed * spin.z * kDegreeToRadian);
    m_attachSpin = Then(m_attachSpin, step);
    const D3DXQUATERNION combined = Then(m_attachSpin, m_rotation);
    const float age = Now() - m_startTime;

    CEffectManager* effects = CEffectManager::InstancePtr();
    for (const SFlyAttachedEffect& record : m_attachedEffects)
    {
        if (record.attachIndex < 0 || static_cast<uint32_t>(record.attachIndex) >= m_data->GetAttachmentCount())
            continue;
        const SFlyAttachment& attachment = *m_data->GetAttachment(static_cast<uint32_t>(record.attachIndex));
        const float roll = attachment.roll * kDegreeToRadian;
        // A period of 0 or less (a broken script) gives no wave instead of a position of NaN.
        const bool waves = attachment.period > 0.0f;
        float offsetLength = 0.0f;
        bool offset = true;
        switch (attachment.flyType)
        {
        case SFlyAttachment::FLY_ATTACH_TYPE_MULTI_LINE: offsetLength = attachment.distance; break;
        case SFlyAttachment::FLY_ATTACH_TYPE_SINE:
            // With an amplitude of 10 and a period of 2 seconds, the offset is 10 at an age of
            // 0.5, back to 0 at 1 and -10 at 1.5.
            if (waves)
                offsetLength = attachment.amplitude * std::sin(age * 2.0f * kPi / attachment.period);
            break;
        case SFlyAttachment::FLY_ATTACH_TYPE_EXP:
            if (waves)
            {
                // The offset starts at 0, peaks at about 0.37 of the amplitude when the age equals
                // one period, and then dies away.
                const float k = age / attachment.period;
                offsetLength = attachment.amplitude * std::exp(-k) * k;
            }
            break;
        // Types without an offset sit on the flight path and take the flight rotation only,
        // without the spin.
        default: offset = false; break;
        }

        D3DXMATRIX matrix;
        D3DXVECTOR3 translation = m_position;
        if (offset)
        {
            D3DXMatrixRotationQuaternion(&matrix, &combined);
            // The offset lies in the local x-z plane, at right angles to the flight axis. A
            // distance of 20 gives (0, 0, -20) at a roll of 0 and (-20, 0, 0) at a roll of 90,
            // before spin and flight rotation turn it.
            const D3DXVECTOR3 local(-std::sin(roll) * offsetLength, 0.0f, -std::cos(roll) * offsetLength);
            translation += Rotated(local, combined);
        }
        else
        {
            D3DXMatrixRotationQuaternion(&matrix, &m_rotation);
        }
        // Row vectors keep the translation in the fourth row. It is written after the rotation
        // call, which fills the whole matrix.
        matrix._41 = translation.x;
        matrix._42 = translation.y;
        matrix._43 = translation.z;

        // The matrix goes to the currently selected effect, so a failed selection must skip the
        // call. The trail is still extended in that case.
        if (effects && effects->SelectEffectInstance(record.effectIndex))
            effects->SetEffectInstanceGlobalMatrix(matrix);
        if (record.trace)
            record.trace->UpdateNewPosition(translation);
    }
}

void CFlyingInstance::TurnTowards(const D3DXVECTOR3& point)
{
    const D3DXVECTOR3 direction = Normalized(point - m_position);
    const D3DXVECTOR3 heading = Normalized(m_velocity);
    const D3DXVECTOR3 difference = heading - direction;
    // The squared difference of two unit vectors falls below 0.001 at about 1.8 degrees, where the
    // heading counts as on target. This also skips needless tiny turns.
    if (D3DXVec3LengthSq(&difference) < 0.001f)
        return;

    D3DXQUATERNION turn = Arc(heading, direction);
    // A limit above 180 means no limit: the object turns fully towards the target in one step.
    if (m_data->homingMaxAngle <= 180.0f)
    {
        // turn.w is the cosine of half the turn: one step turns by at most twice the limit.
        const float limit = m_data->homingMaxAngle * kDegreeToRadian;
        if (turn.w <= -0.9999f)
        {
            turn = {0.0f, 0.0f, std::sin(limit), std::cos(limit)};
        }
        else if (turn.w <= std::cos(limit) && turn.w <= 0.9999f)
        {
            // The root is the sine of half the turn, so the scale keeps the axis and replaces the
            // angle. With a limit of 5 and a target 90 degrees off, w drops from 0.707 to 0.996's
            // angle, a turn of 10 degrees. The 0.9999 test above keeps the divisor away from zero.
            const float scale = std::sin(limit) / std::sqrt(1.0f - turn.w * turn.w);
            turn = {turn.x * scale, turn.y * scale, turn.z * scale, std::cos(limit)};
        }
    }
    Rotate(turn);
}

// Velocity, acceleration and orientation turn together, so thrust keeps its angle to the heading.
// Gravity is not part of m_acceleration and stays along world z.
void CFlyingInstance::Rotate(const D3DXQUATERNION& turn)
{
    m_velocity = Rotated(m_velocity, turn);
    m_acceleration = Rotated(m_acceleration, turn);
    m_rotation = Then(m_rotation, turn);
}

bool CFlyingInstance::Update()
{
    if (!m_alive || !m_data)
        return false;

    const float elapsed = Elapsed();
    // Homing waits homingStartTime seconds after the launch and follows objects only; a fixed
    // position is aimed at once.
    if (m_data->homing && Now() > m_startTime + m_data->homingStartTime && m_flyTarget.IsObject())
        TurnTowards(m_flyTarget.GetFlyTargetPosition());

    const D3DXVECTOR3 previous = m_position;
    // Velocity changes before the position does, so this step already moves with the new velocity.
    m_velocity += m_acceleration * elapsed;
    m_velocity.z += m_data->gravity * elapsed;

    const D3DXVECTOR3 step = m_velocity * elapsed;
    const float length = D3DXVec3Length(&step);
    // The search for candidates is centred on the previous position, so it must reach at least the
    // step length. A speed of 1000 over 0.02 seconds moves 20 and searches 40, unless
    // collisionSphereRadius is larger.
    float radius = 2.0f * length;
    if (m_data->collisionSphereRadius >= radius)
        radius = m_data->collisionSphereRadius;

    m_remainingRange -= length;
    m_position += step;
    PlaceAttachedEffects(elapsed);

    // Range is path length, not distance from the start, and is checked before any hit, so the
    // step that overruns it hits nothing. A remainder of exactly 0 still flies on. The ending
    // shows no explosion.
    if (m_remainingRange < 0.0f)
    {
        if (m_eventHandler)
            m_eventHandler->OnRangeExhausted();
        Explode(false);
        return false;
    }

    // A pierced target ends the tests for this step, so at most one hit is handled per Update.
    switch (TestTarget(previous))
    {
    case EHit::ENDED: return false;
    case EHit::SURVIVED: return true;
    case EHit::NONE: break;
    }

    if (m_data->hitOnAnotherMonster)
    {
        switch (TestOtherCharacters(previous, radius))
        {
        case EHit::ENDED: return false;
        case EHit::SURVIVED: return true;
        case EHit::NONE: break;
        }
    }

    if (m_data->hitOnBackground && TestBackground(previous, radius))
    {
        // The handler is told while the object still counts as alive; Explode clears the flag
        // afterwards.
        if (m_eventHandler)
            m_eventHandler->OnHitBackground();
        Explode(true);
        return false;
    }
    return true;
}

CFlyingInstance::EHit CFlyingInstance::TestTarget(const D3DXVECTOR3& previous)
{
    const bool objectTarget = m_flyTarget.IsObject();
    // An object target is hit once; later steps fly on past it.
    const bool testable = objectTarget ? !m_targetHit : m_flyTarget.IsPosition();
    if (!testable)
        return EHit::NONE;

    const D3DXVECTOR3 point = m_flyTarget.GetFlyTargetPosition();
    // Measuring to the whole step, not just its end, keeps a fast object from jumping over the
    // target. The test is strict: with a bombRange of 50, a pass at 40 gives 1600 against 2500 and
    // hits, while a pass at exactly 50 misses.
    if (SquaredDistanceToSegment(point, m_position, previous) >= m_data->bombRange * m_data->bombRange)
        return EHit::NONE;

    // Reaching a fixed position explodes at once, without a handler call and regardless of the
    // pierces left.
    if (!objectTarget)
    {
        Explode(true);
        return EHit::ENDED;
    }

    m_targetHit = true;
    // Only the damage call depends on m_canAttack; the handler hears of the hit either way.
    if (m_canAttack)
        if (IFlyTargetableObject* object = m_flyTarget.GetFlyTarget())
            object->OnShootDamage();
    if (m_eventHandler)
        m_eventHandler->OnHitTarget(m_skillIndex);
    return Pierce();
}

CFlyingInstance::EHit CFlyingInstance::TestOtherCharacters(const D3DXVECTOR3& previous, float radius)
{
    FCheckAnotherMonsterDuringFlying check;
    check.sphere = MovingSphere(m_position, previous, kTargetSphereRadius);
    check.owner = m_owner;
    RangeTest(previous, radius, check);
    // The set remembers who was hit, so a pierced character that still touches the sphere in the
    // next steps is not hit again. Its pointers are compared and never followed.
    if (!check.result || !m_hitActors.insert(check.result).second)
        return EHit::NONE;

    if (m_eventHandler)
        m_eventHandler->OnHitOtherCharacter(m_skillIndex, check.result->GetVirtualID());
    return Pierce();
}

bool CFlyingInstance::TestBackground(const D3DXVECTOR3& previous, float radius)
{
    const CFlyingManager* manager = CFlyingManager::InstancePtr();
    CMapManager* heightSource = manager ? manager->GetHeightSource() : nullptr;
    // Map y runs opposite to world y, so a world y of -300 reads the height at 300. Without a
    // height source the ground is skipped and only scenery can stop the object.
    if (heightSource && TerrainHeight(*heightSource, m_position.x, -m_position.y) > m_position.z)
        return true;

    FCheckBackgroundDuringFlying check;
    check.sphere = MovingSphere(m_position, previous, kBackgroundSphereRadius);
    RangeTest(previous, radius, check);
    return check.result;
}

CFlyingInstance::EHit CFlyingInstance::Pierce()
{
    // The count is of hits survived: with 2 left, two hits pass through and the third ends the
    // flight. Each survived hit plays the explosion effect as well.
    if (m_pierceLeft == 0)
    {
        Explode(true);
        return EHit::ENDED;
    }
    --m_pierceLeft;
    PlayExplosionEffect();
    return EHit::SURVIVED;
}

void CFlyingInstance::Explode(bool withEffect)
{
    // Ending twice has no effect, so the explosion is not played again. Attached effects stay
    // until Clear.
    if (!m_alive)
        return;
    m_alive = false;
    if (withEffect)
        PlayExplosionEffect();
}

void CFlyingInstance::PlayExplosionEffect()
{
    if (!m_data || m_data->bombEffectId == 0)
        return;
    if (m_shotByMonster && !MonsterHitEffectsShown())
        return;
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    // The index is not recorded, so Clear does not destroy this effect and it can play on after
    // the instance is recycled.
    const uint32_t index = effects->GetEmptyIndex();
    effects->CreateEffectInstance(index, m_data->bombEffectId);
    if (!effects->SelectEffectInstance(index))
        return;
    D3DXMATRIX matrix;
    D3DXMatrixTranslation(&matrix, m_position.x, m_position.y, m_position.z);
    effects->SetEffectInstanceGlobalMatrix(matrix);
}

void CFlyingInstance::Render()
{
    if (!m_alive)
        return;
    for (const SFlyAttachedEffect& record : m_attachedEffects)
        if (record.trace)
            record.trace->Render();
}

// Runs on construction, on destruction and before return to the pool, so a reused instance carries
// over no target, owner, handler or hit actors. A member added to the class needs its reset here
// too.
void CFlyingInstance::Clear()
{
    m_flyTarget.Clear();
    DestroyAttachedEffects();
    m_data = nullptr;
    // All zeros is not a rotation; Launch sets a valid one before it is used.
    m_rotation = D3DXQUATERNION(0.0f, 0.0f, 0.0f, 0.0f);
    m_startTime = 0.0f;
    m_alive = false;
    m_canAttack = false;
    m_pierceLeft = 0;
    m_skillIndex = 0;
    m_shotByMonster = false;
    m_position = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_velocity = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_localVelocity = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_acceleration = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_remainingRange = 0.0f;
    m_attachSpin = D3DXQUATERNION(0.0f, 0.0f, 0.0f, 0.0f);
    m_eventHandler = nullptr;
    m_owner = nullptr;
    m_targetHit = false;
    m_hitActors.clear();
}
