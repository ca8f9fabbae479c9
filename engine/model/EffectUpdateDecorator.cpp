/*
 * Moves and animates particles through a doubly linked chain of pooled objects, each with one
 * small task per update. RunChain passes the same context down the chain, CloneChain rebuilds a
 * chain for another particle, and DestroyChain hands the links back to their pools. Motion
 * decorators keep their rates in the particle, while table and texture decorators keep a cursor or
 * a countdown of their own and write through a pointer into the particle, which must stay in place
 * as long as they run.
 */
#include "model/EffectUpdateDecorator.h"

#include "base/Random.h"
#include "model/ParticleInstance.h"

#include <cmath>

namespace NEffectUpdateDecorator
{
CBaseDecorator* CBaseDecorator::AddChainFront(CBaseDecorator* head)
{
    m_pNext = head;
    m_pPrev = nullptr;
    if (head)
        head->m_pPrev = this;
    return this;
}

void CBaseDecorator::RunChain(CBaseDecorator* head, const TDecoratorContext& context)
{
    CBaseDecorator* decorator = head;
    while (decorator)
    {
        // Read before Execute, because a decorator that removes itself is already back in the pool
        // when Execute returns.
        CBaseDecorator* next = decorator->m_pNext;
        decorator->Execute(context);
        decorator = next;
    }
}

CBaseDecorator* CBaseDecorator::CloneChain(CBaseDecorator* head, CParticleInstance* source, CParticleInstance* n)
{
    if (!head)
        return nullptr;
    // Decorators that have already removed themselves are missing from the copy too; the last
    // value they wrote stays in the source and is not passed to n here.
    CBaseDecorator* newHead = head->Clone(source, n);
    CBaseDecorator* last = newHead;
    for (CBaseDecorator* decorator = head->m_pNext; decorator; decorator = decorator->m_pNext)
    {
        CBaseDecorator* clone = decorator->Clone(source, n);
        last->m_pNext = clone;
        clone->m_pPrev = last;
        clone->m_pNext = nullptr;
        last = clone;
    }
    return newHead;
}

void CBaseDecorator::DestroyChain(CBaseDecorator* head)
{
    CBaseDecorator* decorator = head;
    while (decorator)
    {
        CBaseDecorator* next = decorator->m_pNext;
        decorator->DeleteThis();
        decorator = next;
    }
}

// Each concrete decorator class has a pool of its own, so a new class needs its line here.
void CBaseDecorator::DestroySystem()
{
    CHeaderDecorator::DestroyPool();
    CNullDecorator::DestroyPool();
    CAirResistanceDecorator::DestroyPool();
    CGravityDecorator::DestroyPool();
    CRotationDecorator::DestroyPool();
    CTimeEventDecorator<float>::DestroyPool();
    CTimeEventDecorator<DWORDCOLOR>::DestroyPool();
    CTextureAnimationCWDecorator::DestroyPool();
    CTextureAnimationCCWDecorator::DestroyPool();
    CTextureAnimationRandomDecorator::DestroyPool();
}

// The object must not be used after this call, since DeleteThis has given it back. No outside head
// pointer is updated, so the chain relies on a header in front, whose empty Execute never removes
// it.
void CBaseDecorator::RemoveMe()
{
    if (m_pPrev)
        m_pPrev->m_pNext = m_pNext;
    if (m_pNext)
        m_pNext->m_pPrev = m_pPrev;
    m_pPrev = m_pNext = nullptr;
    DeleteThis();
}

void CAirResistanceDecorator::Execute(const TDecoratorContext& context)
{
    CParticleInstance* p = context.pInstance;
    p->m_v3Velocity *= 1.0f - p->m_fAirResistance;
}

CBaseDecorator* CAirResistanceDecorator::Clone(CParticleInstance* source, CParticleInstance* n)
{
    // Execute reads the rate from the particle, so n needs its own copy; the decorator itself
    // holds none.
    n->m_fAirResistance = source->m_fAirResistance;
    return New();
}

void CGravityDecorator::Execute(const TDecoratorContext& context)
{
    CParticleInstance* p = context.pInstance;
    p->m_v3Velocity.z -= p->m_fGravity * context.fElapsedTime;
}

CBaseDecorator* CGravityDecorator::Clone(CParticleInstance* source, CParticleInstance* n)
{
    n->m_fGravity = source->m_fGravity;
    return New();
}

void CRotationDecorator::Execute(const TDecoratorContext& context)
{
    CParticleInstance* p = context.pInstance;
    p->m_fRotation += p->m_fRotationSpeed * context.fElapsedTime;
}

CBaseDecorator* CRotationDecorator::Clone(CParticleInstance* source, CParticleInstance* n)
{
    n->m_fRotationSpeed = source->m_fRotationSpeed;
    return New();
}

namespace
{
// Takes elapsed off the time left in the current frame and answers how many whole delays bring
// it back to 0 or above (the frames to step). Counted, not looped: a tiny delay from a data
// file next to a large remainder would never catch up in single float steps.
uint64_t CatchUp(float& remaining, float elapsed, float delay)
{
    remaining -= elapsed;
    if (remaining >= 0.0f)
        return 0;
    // The negated test also catches NaN. Without a usable delay the answer is one step, and the
    // countdown stands at 0.
    if (!(delay > 0.0f))
    {
        remaining = 0.0f;
        return 1;
    }
    // With 0.25 left, 1.0 elapsed and a delay of 0.5, remaining is -0.75, so ceil(1.5) = 2 steps
    // bring it back to 0.25.
    double steps = std::ceil(-double(remaining) / double(delay));
    if (steps < 1.0)
        steps = 1.0;
    remaining = float(double(remaining) + steps * double(delay));
    if (remaining < 0.0f)
    {
        steps += 1.0;
        remaining += delay;
    }
    // A double beyond the range of uint64_t has no defined cast; the cap also leaves room for
    // adding the frame index.
    if (steps > 1e18)
        steps = 1e18;
    return uint64_t(steps);
}

float Blend(float current, float next, float f)
{
    return (1.0f - f) * current + f * next;
}

// Blends the packed channels with 8-bit weights, two channels at a time.
DWORDCOLOR Blend(DWORDCOLOR current, DWORDCOLOR next, float f)
{
    // For f from 0 to 1 the weights add up to 256 at most, so no channel carries into its
    // neighbour. At f = 0.25 they are 192 and 64, and channel values 200 and 100 blend to 150 + 25
    // = 175.
    const uint32_t w1 = uint32_t(int32_t((1.0f - f) * 256.0f));
    const uint32_t w2 = uint32_t(int32_t(f * 256.0f));
    const auto part = [](uint32_t w, uint32_t k) {
        return (((w * (k & 0x00FF00FFu)) >> 8) & 0x00FF00FFu) | ((w * ((k >> 8) & 0x00FF00FFu)) & 0xFF00FF00u);
    };
    return part(w1, current) + part(w2, next);
}
} // namespace

template <typename T>
CTimeEventDecorator<T>::CTimeEventDecorator(const TTable& table, CParticleInstance* particle, TMember member)
    : m_member(member), m_pTarget(&(particle->*member))
{
    // Only pointers into the table are kept, so the vector must neither change nor go away while
    // the decorator lives.
    m_pBegin = table.data();
    m_pEnd = table.data() + table.size();
    m_pCurrent = m_pBegin;
    m_pNextEvent = table.empty() ? m_pBegin : m_pBegin + 1;
    if (table.empty())
        *m_pTarget = T{};
}

template <typename T>
void CTimeEventDecorator<T>::Execute(const TDecoratorContext& context)
{
    if (m_pBegin == m_pEnd)
    {
        this->RemoveMe();
        return;
    }
    const float t = context.fTime;
    if (t < m_pCurrent->m_fTime)
    {
        *m_pTarget = m_pCurrent->m_Value;
        return;
    }
    // Skips the keys already reached, so the next key lies after t and the division below never
    // sees equal times. Of keys with the same time, the last one counts.
    while (m_pNextEvent != m_pEnd && t >= m_pNextEvent->m_fTime)
    {
        ++m_pCurrent;
        ++m_pNextEvent;
    }
    if (m_pNextEvent != m_pEnd)
    {
        const float f = (t - m_pCurrent->m_fTime) / (m_pNextEvent->m_fTime - m_pCurrent->m_fTime);
        *m_pTarget = Blend(m_pCurrent->m_Value, m_pNextEvent->m_Value, f);
        return;
    }
    *m_pTarget = m_pCurrent->m_Value;
    this->RemoveMe();
}

template <typename T>
CBaseDecorator* CTimeEventDecorator<T>::Clone(CParticleInstance*, CParticleInstance* n)
{
    CTimeEventDecorator<T>* clone = CTimeEventDecorator<T>::New();
    clone->m_pCurrent = m_pCurrent;
    clone->m_pEnd = m_pEnd;
    clone->m_pBegin = m_pBegin;
    clone->m_pNextEvent = m_pNextEvent;
    clone->m_member = m_member;
    // The member pointer finds the same field in n, while the copied cursor carries on from the
    // source's position.
    clone->m_pTarget = &(n->*m_member);
    if (m_pBegin == m_pEnd)
        *clone->m_pTarget = T{};
    return clone;
}

// The bodies live here and the header declares these two instances extern, so another value type
// needs its own line.
template class CTimeEventDecorator<float>;
template class CTimeEventDecorator<DWORDCOLOR>;

void CTextureAnimationCWDecorator::Execute(const TDecoratorContext& context)
{
    const uint64_t steps = CatchUp(m_fRemaining, context.fElapsedTime, m_fDelay);
    if (steps == 0)
        return;
    *m_pFrame = m_frameCount == 0 ? 0 : uint8_t((*m_pFrame + steps) % m_frameCount);
}

CBaseDecorator* CTextureAnimationCWDecorator::Clone(CParticleInstance*, CParticleInstance* n)
{
    return New(m_frameCount, m_fDelay, &n->m_byFrameIndex);
}

void CTextureAnimationCCWDecorator::Execute(const TDecoratorContext& context)
{
    const uint64_t steps = CatchUp(m_fRemaining, context.fElapsedTime, m_fDelay);
    if (steps == 0)
        return;
    if (m_frameCount == 0)
    {
        *m_pFrame = uint8_t(*m_pFrame - uint8_t(steps % 256));
        return;
    }
    const uint32_t back = uint32_t(steps % m_frameCount);
    // An index past the end counts as the last frame. Adding the count before subtracting keeps
    // the unsigned sum from passing below 0: frame 1 of 8 with 3 steps back gives (1 + 8 - 3) % 8
    // = 6.
    const uint32_t frame = *m_pFrame >= m_frameCount ? m_frameCount - 1u : *m_pFrame;
    *m_pFrame = uint8_t((frame + m_frameCount - back) % m_frameCount);
}

CBaseDecorator* CTextureAnimationCCWDecorator::Clone(CParticleInstance*, CParticleInstance* n)
{
    return New(m_frameCount, m_fDelay, &n->m_byFrameIndex);
}

void CTextureAnimationRandomDecorator::Execute(const TDecoratorContext& context)
{
    // Several elapsed delays still mean a single draw. The count is tested so that 0 - 1 never
    // becomes the upper bound.
    if (CatchUp(m_fRemaining, context.fElapsedTime, m_fDelay) != 0 && m_frameCount != 0)
        *m_pFrame = uint8_t(RandomInt(0, uint32_t(m_frameCount) - 1));
}

CBaseDecorator* CTextureAnimationRandomDecorator::Clone(CParticleInstance*, CParticleInstance* n)
{
    return New(m_frameCount, m_fDelay, &n->m_byFrameIndex);
}
} // namespace NEffectUpdateDecorator
