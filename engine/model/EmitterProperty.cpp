/*
 * Empties an emitter description by assigning each field in turn and walking a list of pointers to
 * its ten tables; a table added to the class has to join that list, or its old keys survive a
 * Clear.
 */
#include "model/EmitterProperty.h"

void CEmitterProperty::Clear()
{
    m_dwMaxEmissionCount = 0;
    m_fCycleLength = 0.0f;
    m_bCycleLoopFlag = 0;
    m_iLoopCount = 0;
    m_byEmitterShape = 0;
    m_byEmitterAdvancedType = 0;
    m_bEmitFromEdgeFlag = 0;
    m_v3EmittingSize = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    m_fEmittingRadius = 0.0f;
    m_v3EmittingDirection = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    for (TTimeEventTableFloat* table :
         {&m_TimeEventEmittingSize, &m_TimeEventEmittingAngularVelocity, &m_TimeEventEmittingDirectionX,
          &m_TimeEventEmittingDirectionY, &m_TimeEventEmittingDirectionZ, &m_TimeEventEmittingVelocity,
          &m_TimeEventEmissionCountPerSecond, &m_TimeEventLifeTime, &m_TimeEventSizeX, &m_TimeEventSizeY})
        table->clear();
}
