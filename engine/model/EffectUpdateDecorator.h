#pragma once

#include "base/DynamicPool.h"
#include "model/EffectTimeEvent.h"

#include <cstdint>

class CParticleInstance;

// The per-particle update chain: small objects built once from the particle property when a
// particle is emitted, each changing one thing about the particle per update. A chain always
// runs from a header to a null tail; a table decorator whose table has run out unlinks and
// destroys itself. Every decorator comes from a pool of its own class. Main thread only.
namespace NEffectUpdateDecorator
{
struct TDecoratorContext
{
    float fTime = 0.0f;        // normalised age, 0 at emission, 1 at death
    float fElapsedTime = 0.0f; // seconds since the previous update
    CParticleInstance* pInstance = nullptr;
};

class CBaseDecorator
{
public:
    CBaseDecorator() = default;
    virtual ~CBaseDecorator() = default;

    virtual void Execute(const TDecoratorContext& context) = 0;
    // A decorator of the same kind and state for the new particle n, unlinked.
    virtual CBaseDecorator* Clone(CParticleInstance* source, CParticleInstance* n) = 0;
    // Back to the pool of its class.
    virtual void DeleteThis() = 0;

    CBaseDecorator* GetNext() const { return m_pNext; }
    // Links this decorator in front of head; it becomes the new head.
    CBaseDecorator* AddChainFront(CBaseDecorator* head);

    // Runs head to tail; a decorator may remove itself while running.
    static void RunChain(CBaseDecorator* head, const TDecoratorContext& context);
    // A chain of the same shape whose targets point into n; null for a null head.
    static CBaseDecorator* CloneChain(CBaseDecorator* head, CParticleInstance* source, CParticleInstance* n);
    static void DestroyChain(CBaseDecorator* head);
    static void DestroySystem();

protected:
    // Unlinks from the chain (never the head or the tail) and goes back to the pool.
    void RemoveMe();

    CBaseDecorator* m_pNext = nullptr;
    CBaseDecorator* m_pPrev = nullptr;
};

// Storage of a concrete decorator class: a pool of its own.
template <typename T>
class CPooledDecorator : public CBaseDecorator
{
public:
    template <typename... A>
    static T* New(A&&... arguments)
    {
        T* object = Pool().Alloc();
        *object = T(arguments...);
        return object;
    }
    void DeleteThis() override { Pool().Free(static_cast<T*>(this)); }
    static void DestroyPool() { Pool().Destroy(); }

private:
    static CDynamicPool<T>& Pool()
    {
        static CDynamicPool<T> pool;
        return pool;
    }
};

class CHeaderDecorator : public CPooledDecorator<CHeaderDecorator>
{
public:
    void Execute(const TDecoratorContext&) override {}
    CBaseDecorator* Clone(CParticleInstance*, CParticleInstance*) override { return New(); }
};

class CNullDecorator : public CPooledDecorator<CNullDecorator>
{
public:
    void Execute(const TDecoratorContext&) override {}
    CBaseDecorator* Clone(CParticleInstance*, CParticleInstance*) override { return New(); }
};

// Velocity x (1 - air resistance), once per update whatever its length.
class CAirResistanceDecorator : public CPooledDecorator<CAirResistanceDecorator>
{
public:
    void Execute(const TDecoratorContext& context) override;
    CBaseDecorator* Clone(CParticleInstance* source, CParticleInstance* n) override;
};

// Velocity z - gravity x elapsed.
class CGravityDecorator : public CPooledDecorator<CGravityDecorator>
{
public:
    void Execute(const TDecoratorContext& context) override;
    CBaseDecorator* Clone(CParticleInstance* source, CParticleInstance* n) override;
};

// Rotation + rotation speed x elapsed (degrees).
class CRotationDecorator : public CPooledDecorator<CRotationDecorator>
{
public:
    void Execute(const TDecoratorContext& context) override;
    CBaseDecorator* Clone(CParticleInstance* source, CParticleInstance* n) override;
};

// Writes a table's value at the particle's age into one member of the particle, advancing a
// cursor instead of searching; leaves the chain once the table is exhausted.
template <typename T>
class CTimeEventDecorator : public CPooledDecorator<CTimeEventDecorator<T>>
{
public:
    using TTable = std::vector<CTimeEvent<T>>;
    using TMember = T CParticleInstance::*;

    CTimeEventDecorator() = default;
    CTimeEventDecorator(const TTable& table, CParticleInstance* particle, TMember member);

    void Execute(const TDecoratorContext& context) override;
    CBaseDecorator* Clone(CParticleInstance* source, CParticleInstance* n) override;

private:
    const CTimeEvent<T>* m_pCurrent = nullptr;
    const CTimeEvent<T>* m_pEnd = nullptr;
    const CTimeEvent<T>* m_pBegin = nullptr;
    const CTimeEvent<T>* m_pNextEvent = nullptr;
    TMember m_member = nullptr;
    T* m_pTarget = nullptr;
};

// Steps the particle's texture frame: forwards, backwards or to a random frame.
class CTextureAnimationCWDecorator : public CPooledDecorator<CTextureAnimationCWDecorator>
{
public:
    CTextureAnimationCWDecorator() = default;
    CTextureAnimationCWDecorator(uint32_t frameCount, float delay, uint8_t* target)
        : m_frameCount(frameCount), m_fDelay(delay), m_fRemaining(delay), m_pFrame(target)
    {
    }
    void Execute(const TDecoratorContext& context) override;
    CBaseDecorator* Clone(CParticleInstance* source, CParticleInstance* n) override;

private:
    uint32_t m_frameCount = 0;
    float m_fDelay = 0.0f;
    float m_fRemaining = 0.0f;
    uint8_t* m_pFrame = nullptr;
};

class CTextureAnimationCCWDecorator : public CPooledDecorator<CTextureAnimationCCWDecorator>
{
public:
    CTextureAnimationCCWDecorator() = default;
    CTextureAnimationCCWDecorator(uint8_t frameCount, float delay, uint8_t* target)
        : m_frameCount(frameCount), m_fDelay(delay), m_fRemaining(delay), m_pFrame(target)
    {
    }
    void Execute(const TDecoratorContext& context) override;
    CBaseDecorator* Clone(CParticleInstance* source, CParticleInstance* n) override;

private:
    uint8_t m_frameCount = 0;
    float m_fDelay = 0.0f;
    float m_fRemaining = 0.0f;
    uint8_t* m_pFrame = nullptr;
};

class CTextureAnimationRandomDecorator : public CPooledDecorator<CTextureAnimationRandomDecorator>
{
public:
    CTextureAnimationRandomDecorator() = default;
    CTextureAnimationRandomDecorator(uint8_t frameCount, float delay, uint8_t* target)
        : m_frameCount(frameCount), m_fDelay(delay), m_fRemaining(delay), m_pFrame(target)
    {
    }
    void Execute(const TDecoratorContext& context) override;
    CBaseDecorator* Clone(CParticleInstance* source, CParticleInstance* n) override;

private:
    uint8_t m_frameCount = 0;
    float m_fDelay = 0.0f;
    float m_fRemaining = 0.0f;
    uint8_t* m_pFrame = nullptr;
};

extern template class CTimeEventDecorator<float>;
extern template class CTimeEventDecorator<DWORDCOLOR>;
} // namespace NEffectUpdateDecorator
