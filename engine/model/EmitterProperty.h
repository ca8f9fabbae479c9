/*
 * Holds what a particle system needs to know to emit: settings fixed for the whole cycle, and
 * tables of float keys for values that change during it. The fixed settings come straight back
 * from their getters. The changing ones go through GetTimeEventBlendValue, which gets the caller's
 * time, the table and a pointer for the result. No getter changes the object, so it keeps no
 * playback position and the caller has to supply the time on each call.
 */
#pragma once

#include "model/EffectTimeEvent.h"

#include <cstdint>

// How and where a particle system emits over its cycle. Tables are indexed by the system's
// local time in seconds within the current cycle.
class CEmitterProperty
{
public:
    // The shape is kept as a plain byte and GetEmitterShape returns it unconverted, so callers
    // compare it with these numbers. Values above 3 are not rejected here.
    enum EEmitterShape
    {
        EMITTER_SHAPE_POINT = 0,
        EMITTER_SHAPE_ELLIPSE = 1,
        EMITTER_SHAPE_SQUARE = 2,
        EMITTER_SHAPE_SPHERE = 3,
    };

    // Also kept as a byte. The 0 that Clear writes means FREE here and POINT in the shape enum.
    enum EEmitterAdvancedType
    {
        EMITTER_ADVANCED_TYPE_FREE = 0,
        EMITTER_ADVANCED_TYPE_OUTER = 1,
        EMITTER_ADVANCED_TYPE_INNER = 2,
    };

    CEmitterProperty() = default;
    virtual ~CEmitterProperty() = default;

    // Every member 0, every table emptied.
    void Clear();

    int32_t GetMaxEmissionCount() const { return m_dwMaxEmissionCount; }
    float GetCycleLength() const { return m_fCycleLength; }
    // The flag is a 32-bit number and any nonzero value counts as true, not just 1.
    bool isCycleLoop() const { return m_bCycleLoopFlag != 0; }
    int32_t GetLoopCount() const { return m_iLoopCount; }
    uint8_t GetEmitterShape() const { return m_byEmitterShape; }
    uint8_t GetEmitterAdvancedType() const { return m_byEmitterAdvancedType; }
    bool isEmitFromEdge() const { return m_bEmitFromEdgeFlag != 0; }
    const D3DXVECTOR3& GetEmittingSize() const { return m_v3EmittingSize; }
    float GetEmittingRadius() const { return m_fEmittingRadius; }
    const D3DXVECTOR3& GetEmittingDirection() const { return m_v3EmittingDirection; }

    // Overloads the getter of the fixed vector: passing a time and a pointer reads the keyed
    // scalar table, while passing nothing returns m_v3EmittingSize.
    void GetEmittingSize(float time, float* value) const
    {
        GetTimeEventBlendValue(time, m_TimeEventEmittingSize, value);
    }
    void GetEmittingAngularVelocity(float time, float* value) const
    {
        GetTimeEventBlendValue(time, m_TimeEventEmittingAngularVelocity, value);
    }
    // Each axis has its own table, so X, Y and Z may have keys at different times. A whole
    // direction takes three calls with the same time.
    void GetEmittingDirectionX(float time, float* value) const
    {
        GetTimeEventBlendValue(time, m_TimeEventEmittingDirectionX, value);
    }
    void GetEmittingDirectionY(float time, float* value) const
    {
        GetTimeEventBlendValue(time, m_TimeEventEmittingDirectionY, value);
    }
    void GetEmittingDirectionZ(float time, float* value) const
    {
        GetTimeEventBlendValue(time, m_TimeEventEmittingDirectionZ, value);
    }
    void GetEmittingVelocity(float time, float* value) const
    {
        GetTimeEventBlendValue(time, m_TimeEventEmittingVelocity, value);
    }
    void GetEmissionCountPerSecond(float time, float* value) const
    {
        GetTimeEventBlendValue(time, m_TimeEventEmissionCountPerSecond, value);
    }
    void GetLifeTime(float time, float* value) const { GetTimeEventBlendValue(time, m_TimeEventLifeTime, value); }
    // Width and height are keyed apart, so a particle's proportions can change over the cycle.
    void GetSizeX(float time, float* value) const { GetTimeEventBlendValue(time, m_TimeEventSizeX, value); }
    void GetSizeY(float time, float* value) const { GetTimeEventBlendValue(time, m_TimeEventSizeY, value); }

    // Filled by the particle system reader.
    int32_t m_dwMaxEmissionCount = 0;
    float m_fCycleLength = 0.0f;
    uint32_t m_bCycleLoopFlag = 0;
    int32_t m_iLoopCount = 0;
    uint8_t m_byEmitterShape = 0;
    uint8_t m_byEmitterAdvancedType = 0;
    uint32_t m_bEmitFromEdgeFlag = 0;
    D3DXVECTOR3 m_v3EmittingSize;
    float m_fEmittingRadius = 0.0f;
    D3DXVECTOR3 m_v3EmittingDirection;
    TTimeEventTableFloat m_TimeEventEmittingSize;
    TTimeEventTableFloat m_TimeEventEmittingAngularVelocity;
    TTimeEventTableFloat m_TimeEventEmittingDirectionX;
    TTimeEventTableFloat m_TimeEventEmittingDirectionY;
    TTimeEventTableFloat m_TimeEventEmittingDirectionZ;
    TTimeEventTableFloat m_TimeEventEmittingVelocity;
    TTimeEventTableFloat m_TimeEventEmissionCountPerSecond;
    TTimeEventTableFloat m_TimeEventLifeTime;
    TTimeEventTableFloat m_TimeEventSizeX;
    TTimeEventTableFloat m_TimeEventSizeY;
};
