/*
 * Runs one live particle system: it emits particles, ages them, groups them by texture and draws
 * them. Attaching the data creates an image instance and a particle list per texture. Each update
 * then advances the cycle, updates the living particles, emits new ones and merges those that
 * changed texture; rendering walks the same lists. The live count must match the particles in the
 * lists, because it caps emission and decides when a finished system ends. Particles of an
 * attached system stay in local space until drawn, while others are placed in world space at
 * emission.
 */
#include "model/ParticleSystemInstance.h"

#include "base/Random.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicTexture.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"
#include "model/EffectUpdateDecorator.h"
#include "model/ParticleInstance.h"
#include "model/ParticleSystemData.h"

#include <cmath>

namespace
{
// Particle rotation is kept in degrees while the quad axes are turned in radians, hence the two
// units.
constexpr float kRadianToDegree = 57.295776f;
constexpr float kThirtyDegrees = 0.5235988f;
constexpr float kSixtyDegrees = 1.0471976f;

D3DXVECTOR3 Normalized(const D3DXVECTOR3& v)
{
    D3DXVECTOR3 out;
    D3DXVec3Normalize(&out, &v);
    return out;
}
} // namespace

CDynamicPool<CParticleSystemInstance>& CParticleSystemInstance::Pool()
{
    static CDynamicPool<CParticleSystemInstance> pool;
    return pool;
}

CParticleSystemInstance* CParticleSystemInstance::New()
{
    return Pool().Alloc();
}

void CParticleSystemInstance::Delete(CParticleSystemInstance* instance)
{
    // The instance gives up its particles and images before Free, because New may hand the same
    // object out again.
    instance->Destroy();
    Pool().Free(instance);
}

void CParticleSystemInstance::DestroySystem()
{
    Pool().Destroy();
    // Particles have a pool of their own, which destroying the system pool does not touch.
    CParticleInstance::DestroySystem();
}

uint32_t CParticleSystemInstance::GetCreatedCount()
{
    return Pool().GetCreatedCount();
}

uint32_t CParticleSystemInstance::TextureCount() const
{
    return uint32_t(m_ImageInstanceVector.size());
}

void CParticleSystemInstance::OnSetDataPointer(CEffectElementBase* element)
{
    // The cast is unchecked, so the element must be a CParticleSystemData.
    m_pData = static_cast<CParticleSystemData*>(element);
    m_dwCurrentEmissionCount = 0;
    m_pParticleProperty = m_pData->GetParticlePropertyPointer();
    m_pEmitterProperty = m_pData->GetEmitterPropertyPointer();
    m_iLoopCount = m_pEmitterProperty->GetLoopCount();

    const auto& textures = m_pParticleProperty->GetTextures();
    const auto& scales = m_pParticleProperty->GetTextureScales();
    // List i holds the particles showing texture i, and list n + i is scratch space for those
    // switching to it. Three textures use lists 0 to 2 and 3 to 5. Old particles must already be
    // back in their pool, since assign drops the pointers without releasing them.
    m_ParticleInstanceListVector.assign(textures.size() * 2 + 2, TParticleList());
    for (std::size_t i = 0; i < textures.size(); ++i)
    {
        CGraphicImageInstance* image = CGraphicImageInstance::New();
        image->SetImage(textures[i]);
        // There may be fewer scales than textures; an image without one is left as it was created.
        if (i < scales.size())
            image->SetScale(scales[i].first, scales[i].second);
        m_ImageInstanceVector.push_back(image);
    }
}

void CParticleSystemInstance::OnInitialize()
{
    m_dwCurrentEmissionCount = 0;
    m_iLoopCount = 0;
    m_fEmissionResidue = 0.0f;
}

void CParticleSystemInstance::OnDestroy()
{
    // The lists hold the only pointers to the particles, so each particle goes back to its pool
    // before its list is cleared. Scratch lists are covered as well.
    for (TParticleList& list : m_ParticleInstanceListVector)
    {
        for (CParticleInstance* particle : list)
            particle->DeleteThis();
        list.clear();
    }
    m_ParticleInstanceListVector.clear();
    for (CGraphicImageInstance* image : m_ImageInstanceVector)
        CGraphicImageInstance::Delete(image);
    m_ImageInstanceVector.clear();
}

bool CParticleSystemInstance::OnUpdate(float elapsedTime)
{
    bool emitting = true;
    const float cycleLength = m_pEmitterProperty->GetCycleLength();
    if (m_fLocalTime >= cycleLength)
    {
        bool restart = false;
        if (m_pEmitterProperty->isCycleLoop())
        {
            // The count drops at the end of each cycle. Starting from 3 it goes to 2 and 1 with a
            // restart each time, then to 0 and stops, which makes three cycles. Starting from 0 it
            // goes to -1, restarts and is set back to 0, so it loops for good.
            --m_iLoopCount;
            restart = m_iLoopCount != 0;
            if (m_iLoopCount < 0)
                m_iLoopCount = 0;
        }
        // Subtracting the length instead of setting zero carries the overshoot into the next
        // cycle: 1.03 with a length of 1.0 continues at 0.03.
        if (restart)
            m_fLocalTime -= cycleLength;
        else
        {
            // The time stays past the cycle end, so this branch is reached again next frame. A
            // count of 1 then drops to 0 and stops again, whereas 0 would be taken for an endless
            // loop.
            m_iLoopCount = 1;
            emitting = false;
            // Emission is over, but the system lives on until its last particle has died.
            if (m_dwCurrentEmissionCount == 0)
                return false;
        }
    }

    float angularVelocity = 0.0f;
    m_pEmitterProperty->GetEmittingAngularVelocity(m_fLocalTime, &angularVelocity);
    // The axis is the z axis turned by the global matrix, without its translation. It is set again
    // at each such update because systems sharing this data write the same field.
    if (angularVelocity != 0.0f && !m_pParticleProperty->m_bAttachFlag)
    {
        const D3DXVECTOR3 up(0.0f, 0.0f, 1.0f);
        m_pParticleProperty->m_v3ZAxis = up;
        if (m_pmatGlobal)
            D3DXVec3TransformNormal(&m_pParticleProperty->m_v3ZAxis, &up, m_pmatGlobal);
    }

    const uint32_t n = TextureCount();
    for (uint32_t i = 0; i < n; ++i)
    {
        TParticleList& list = m_ParticleInstanceListVector[i];
        // Survivors are packed to the front in their old order and the tail is cut off afterwards.
        // If B of A, B, C dies, C moves to slot 1 and the list shrinks to 2.
        std::size_t kept = 0;
        for (CParticleInstance* particle : list)
        {
            if (!particle->Update(elapsedTime, angularVelocity))
            {
                particle->DeleteThis();
                --m_dwCurrentEmissionCount;
                continue;
            }
            const uint32_t frame = particle->m_byFrameIndex;
            // A particle with a new frame waits in a scratch list. Put straight into a later list,
            // it would be updated a second time in this frame. An index beyond the textures leaves
            // it where it is.
            if (frame != i && frame < n)
                m_ParticleInstanceListVector[n + frame].push_back(particle);
            else
                list[kept++] = particle;
        }
        list.resize(kept);
    }

    // Emission follows the update loop, so a new particle is not aged in the frame of its birth.
    if (IsActive() && emitting)
        CreateParticles(elapsedTime);

    // Now that the update loop is done, the waiting particles can join their lists; the scratch
    // lists must be empty for the next frame.
    for (uint32_t i = 0; i < n; ++i)
    {
        TParticleList& scratch = m_ParticleInstanceListVector[n + i];
        TParticleList& list = m_ParticleInstanceListVector[i];
        list.insert(list.end(), scratch.begin(), scratch.end());
        scratch.clear();
    }
    return true;
}

void CParticleSystemInstance::CreateParticles(float elapsedTime)
{
    const float t = m_fLocalTime;
    float perSecond = 0.0f;
    m_pEmitterProperty->GetEmissionCountPerSecond(t, &perSecond);
    const float f = elapsedTime * perSecond + m_fEmissionResidue;
    // A rate from the file may be anything: what cannot be a particle count emits nothing.
    if (!(std::fabs(f) < 2147483520.0f))
    {
        m_fEmissionResidue = 0.0f;
        return;
    }
    int32_t count = int32_t(f);
    // The fraction is carried over so that low rates still emit: 0.016 s at 100 per second plus a
    // residue of 0.5 is 2.1, giving 2 particles and about 0.1 left.
    m_fEmissionResidue = f - float(count);

    // 95 live particles plus 10 new ones against a maximum of 100 is an excess of 5, so 5 are
    // emitted. The residue was taken before this cut, so the dropped ones are not made up later.
    // The 64-bit sum cannot overflow.
    const int64_t excess = int64_t(m_dwCurrentEmissionCount) + count - m_pEmitterProperty->GetMaxEmissionCount();
    if (excess > 0)
        count = int32_t(int64_t(count) - excess);
    // Without a texture no particle could be drawn or would ever be updated (and so die).
    if (count <= 0 || TextureCount() == 0)
        return;

    float lifetime = 0.0f;
    m_pEmitterProperty->GetLifeTime(t, &lifetime);
    if (lifetime == 0.0f)
        return;

    // The curves are sampled once per call, so all particles of this batch share the same size,
    // speed, base direction and path position.
    float emittingSize = 0.0f, velocity = 0.0f, sizeX = 0.0f, sizeY = 0.0f;
    D3DXVECTOR3 pathPosition, direction;
    m_pEmitterProperty->GetEmittingSize(t, &emittingSize);
    m_pBase->GetPosition(t, pathPosition);
    m_pEmitterProperty->GetEmittingDirectionX(t, &direction.x);
    m_pEmitterProperty->GetEmittingDirectionY(t, &direction.y);
    m_pEmitterProperty->GetEmittingDirectionZ(t, &direction.z);
    m_pEmitterProperty->GetEmittingVelocity(t, &velocity);
    m_pEmitterProperty->GetSizeX(t, &sizeX);
    m_pEmitterProperty->GetSizeY(t, &sizeY);

    float yaw = 0.0f;
    if (m_pParticleProperty->m_byBillboardType == CParticleProperty::BILLBOARD_TYPE_LIE && m_pmatGlobal)
    {
        const D3DXMATRIX& m = *m_pmatGlobal;
        // The root is close to zero when the matrix is pitched by nearly 90 degrees, where the two
        // elements no longer give a usable heading; yaw then stays 0. Otherwise a matrix turned 90
        // degrees about z has _12 = 1 and _22 = 0 and gives -90.
        if (std::sqrt(1.0f - m._32 * m._32) >= 0.00001f)
            yaw = std::atan2(-m._12, m._22) * kRadianToDegree;
    }

    CParticleInstance* first = nullptr;
    for (int32_t k = 0; k < count; ++k)
    {
        CParticleInstance* particle = CParticleInstance::New();
        particle->m_fLifeTime = particle->m_fLastLifeTime = lifetime;
        // Must run before BuildDecorator, which reads the texture animation type set here.
        EmitOne(particle, elapsedTime, pathPosition, emittingSize, direction, velocity, sizeX, sizeY, yaw);
        // Only the first particle of a batch has its chain built from the tables; the others clone
        // it. CloneChain is given both particles because the steps are bound to members of the
        // particle they were built for.
        if (!first)
        {
            m_pData->BuildDecorator(particle);
            first = particle;
        }
        else
            particle->m_pDecorator =
                NEffectUpdateDecorator::CBaseDecorator::CloneChain(first->m_pDecorator, first, particle);

        // Guards the list index: a frame without a texture is filed under texture 0.
        const uint32_t frame = particle->m_byFrameIndex < TextureCount() ? particle->m_byFrameIndex : 0;
        m_ParticleInstanceListVector[frame].push_back(particle);
        ++m_dwCurrentEmissionCount;
    }
}

void CParticleSystemInstance::EmitOne(CParticleInstance* p, float elapsedTime, const D3DXVECTOR3& pathPosition,
                                      float emittingSize, const D3DXVECTOR3& direction, float velocity, float sizeX,
                                      float sizeY, float yaw) const
{
    const CEmitterProperty& e = *m_pEmitterProperty;
    CParticleProperty& property = *m_pParticleProperty;
    p->m_pParticleProperty = m_pParticleProperty;
    p->m_pEmitterProperty = m_pEmitterProperty;
    // An attached particle keeps local coordinates and gets the matrix at drawing, so it follows
    // the effect. Any other is transformed once here and then moves independently of it.
    const bool transformed = m_pmatGlobal && !property.m_bAttachFlag;

    D3DXVECTOR3 offset(0.0f, 0.0f, 0.0f);
    const uint8_t shape = e.GetEmitterShape();
    if (shape == CEmitterProperty::EMITTER_SHAPE_ELLIPSE || shape == CEmitterProperty::EMITTER_SHAPE_SPHERE)
    {
        offset.x = RandomFloat(-500.0f, 500.0f);
        offset.y = RandomFloat(-500.0f, 500.0f);
        offset.z = shape == CEmitterProperty::EMITTER_SHAPE_SPHERE ? RandomFloat(-500.0f, 500.0f) : 0.0f;
        // Only the direction of the random vector survives, so the range of 500 has no effect on
        // the distance. An ellipse keeps z at 0 and so lies flat.
        offset = Normalized(offset);
        const float radius = e.GetEmittingRadius();
        // With a radius of 50 and an emitting size of 10, edge emission is at 60 and the rest
        // falls between 10 and 60.
        offset *= e.isEmitFromEdge() ? radius + emittingSize : RandomFloat(0.0f, radius) + emittingSize;
    }
    else if (shape == CEmitterProperty::EMITTER_SHAPE_SQUARE)
    {
        const D3DXVECTOR3& extent = e.GetEmittingSize();
        // The emitting size shifts the box along each axis and does not widen it: an extent of 100
        // with a size of 10 gives -40 to 60.
        offset.x = RandomFloat(-extent.x / 2.0f, extent.x / 2.0f) + emittingSize;
        offset.y = RandomFloat(-extent.y / 2.0f, extent.y / 2.0f) + emittingSize;
        offset.z = RandomFloat(-extent.z / 2.0f, extent.z / 2.0f) + emittingSize;
    }

    p->m_v3Position = pathPosition + offset;
    p->m_v3StartPosition = pathPosition;
    if (transformed)
    {
        const D3DXVECTOR3 position = p->m_v3Position;
        D3DXVec3TransformCoord(&p->m_v3Position, &position, m_pmatGlobal);
        D3DXVec3TransformCoord(&p->m_v3StartPosition, &pathPosition, m_pmatGlobal);
    }

    D3DXVECTOR3 v(0.0f, 0.0f, 0.0f);
    const uint8_t advanced = e.GetEmitterAdvancedType();
    // Inner and outer point towards and away from the start position, so both positions must be
    // final, transform included. A point emitter has no offset to take an outward direction from,
    // so its outer type uses a random vector.
    if (advanced == CEmitterProperty::EMITTER_ADVANCED_TYPE_INNER)
        v = Normalized(p->m_v3Position - p->m_v3StartPosition) * -100.0f;
    else if (advanced == CEmitterProperty::EMITTER_ADVANCED_TYPE_OUTER &&
             shape != CEmitterProperty::EMITTER_SHAPE_POINT)
        v = Normalized(p->m_v3Position - p->m_v3StartPosition) * 100.0f;
    else if (advanced == CEmitterProperty::EMITTER_ADVANCED_TYPE_OUTER)
        v = D3DXVECTOR3(RandomFloat(-100.0f, 100.0f), RandomFloat(-100.0f, 100.0f), RandomFloat(-100.0f, 100.0f));

    D3DXVECTOR3 d = direction;
    if (transformed)
        D3DXVec3TransformNormal(&d, &direction, m_pmatGlobal);
    v += d;
    // The spread is added after the transform, so for particles that are not attached it acts
    // along the world axes. A spread of 0.1 adds between -50 and 50; zero or less adds nothing.
    const D3DXVECTOR3& spread = e.GetEmittingDirection();
    if (spread.x > 0.0f)
        v.x += RandomFloat(-spread.x / 2.0f, spread.x / 2.0f) * 1000.0f;
    if (spread.y > 0.0f)
        v.y += RandomFloat(-spread.y / 2.0f, spread.y / 2.0f) * 1000.0f;
    if (spread.z > 0.0f)
        v.z += RandomFloat(-spread.z / 2.0f, spread.z / 2.0f) * 1000.0f;
    // The velocity curve scales the whole sum, spread included, so a value of 0 leaves the
    // particle without initial motion.
    p->m_v3Velocity = v * velocity;

    p->m_fSizeX = sizeX;
    p->m_fSizeY = sizeY;
    // The particle can be drawn before its first update, so scale and colour start from the first
    // table entry instead of waiting for the chain.
    if (!property.m_TimeEventScaleX.empty())
        p->m_fScaleX = property.m_TimeEventScaleX.front().m_Value;
    if (!property.m_TimeEventScaleY.empty())
        p->m_fScaleY = property.m_TimeEventScaleY.front().m_Value;
    if (!property.m_TimeEventColor.empty())
        p->m_dcColor = property.m_TimeEventColor.front().m_Value;
    p->m_fRotation =
        RandomFloat(float(property.m_wRotationRandomStartingBegin), float(property.m_wRotationRandomStartingEnd));
    if (property.m_byBillboardType == CParticleProperty::BILLBOARD_TYPE_LIE && m_pmatGlobal)
        p->m_fRotation += yaw;

    p->m_byFrameIndex = 0;
    p->m_byTextureAnimationType = property.m_byTexAniType;
    const uint32_t textures = property.GetTextureCount();
    if (textures > 1)
    {
        if (p->m_byTextureAnimationType == CParticleProperty::TEXTURE_ANIMATION_TYPE_RANDOM_DIRECTION)
        {
            // The random type is settled here for each particle. A reversed animation starts at
            // the last frame, index 3 of 4 textures, and runs down from there.
            if (RandomNext() % 2 == 0)
            {
                p->m_byTextureAnimationType = CParticleProperty::TEXTURE_ANIMATION_TYPE_CCW;
                p->m_byFrameIndex = uint8_t(textures - 1);
            }
            else
                p->m_byTextureAnimationType = CParticleProperty::TEXTURE_ANIMATION_TYPE_CW;
        }
        // Applied last, so a random start frame replaces the one chosen for the direction.
        if (property.m_bTexAniRandomStartFrameFlag)
            p->m_byFrameIndex = uint8_t(RandomInt(0, textures - 1));
    }

    // One frame of motion behind the position, so the difference between the two is meaningful
    // before the first update. A speed of 100 at 0.02 s puts it 2 units back.
    p->m_v3LastPosition = p->m_v3Position - p->m_v3Velocity * elapsedTime;
}

void CParticleSystemInstance::DrawParticle(CParticleInstance* particle, const D3DXMATRIX* matrix) const
{
    CStateManager& states = CStateManager::Instance();
    constexpr uint32_t kStride = sizeof(CParticleInstance::TVertex);
    switch (m_pParticleProperty->m_byBillboardType)
    {
    // Two quads crossed at 60 degrees. A particle has room for just one quad, so each must be
    // drawn before the next is built over it.
    case CParticleProperty::BILLBOARD_TYPE_2FACE:
        particle->BuildRotatedVertices(matrix, -kThirtyDegrees);
        states.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, particle->GetVertices(), kStride);
        particle->BuildRotatedVertices(matrix, kThirtyDegrees);
        states.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, particle->GetVertices(), kStride);
        return;
    // Three quads at -60, 0 and 60 degrees, evenly spread so that the particle has some width from
    // each side.
    case CParticleProperty::BILLBOARD_TYPE_3FACE:
        particle->BuildVertices(matrix);
        states.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, particle->GetVertices(), kStride);
        particle->BuildRotatedVertices(matrix, -kSixtyDegrees);
        states.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, particle->GetVertices(), kStride);
        particle->BuildRotatedVertices(matrix, kSixtyDegrees);
        states.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, particle->GetVertices(), kStride);
        return;
    default:
        particle->BuildVertices(matrix);
        states.DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, particle->GetVertices(), kStride);
        return;
    }
}

void CParticleSystemInstance::OnRender()
{
    CStateManager* states = CStateManager::InstancePtr();
    if (!states)
        return;
    CScreen::Identity();
    states->SetRenderState(D3DRS_SRCBLEND, m_pParticleProperty->m_bySrcBlendType);
    states->SetRenderState(D3DRS_DESTBLEND, m_pParticleProperty->m_byDestBlendType);
    states->SetTextureStageState(0, D3DTSS_COLOROP, m_pParticleProperty->m_byColorOperationType);
    // Unknown billboard types are not drawn, though the blend states above have been set by then.
    if (m_pParticleProperty->m_byBillboardType > CParticleProperty::BILLBOARD_TYPE_3FACE)
        return;

    // Only attached particles need the matrix now; the positions of the others were transformed at
    // emission.
    const bool attached = m_pParticleProperty->m_bAttachFlag != 0;
    const D3DXMATRIX* matrix = attached ? m_pmatGlobal : nullptr;
    const auto& scales = m_pParticleProperty->GetTextureScales();
    const Frustum& frustum = CScreen::GetFrustum();
    for (uint32_t i = 0; i < TextureCount(); ++i)
    {
        if (const CGraphicTexture* texture = m_ImageInstanceVector[i]->GetTexture())
            texture->SetTextureStage(0);
        for (CParticleInstance* particle : m_ParticleInstanceListVector[i])
        {
            D3DXVECTOR3 centre = particle->m_v3Position;
            // An attached particle holds a local position, so the matrix translation is added for
            // the visibility test.
            if (attached && m_pmatGlobal)
                centre += D3DXVECTOR3(m_pmatGlobal->_41, m_pmatGlobal->_42, m_pmatGlobal->_43);
            // Particles of a system lie close together: the first one outside the view ends
            // the drawing of the whole system for this frame.
            if (!m_ignoreFrustum && frustum.TestSphere(centre, particle->GetRadius()) == Frustum::VS_OUTSIDE)
                return;
            // A texture scale takes the place of the particle's own scale when drawing. It is
            // written after the radius test, so that test still used the earlier scale.
            if (i < scales.size())
            {
                particle->m_fScaleX = scales[i].first;
                particle->m_fScaleY = scales[i].second;
            }
            DrawParticle(particle, matrix);
        }
    }
}
