/*
 * Runs the start delay and the active switch of one effect element, and calls the derived class's
 * hooks only when they apply.
 */
#include "model/EffectElementBaseInstance.h"

#include "model/EffectElementBase.h"

void CEffectElementBaseInstance::SetDataPointer(CEffectElementBase* element)
{
    m_pBase = element;
    m_fRemainingTime = element->GetStartTime();
    m_isStart = m_fRemainingTime <= 0.0f;
    OnSetDataPointer(element);
}

void CEffectElementBaseInstance::Initialize()
{
    m_pmatGlobal = nullptr;
    m_isActive = true;
    m_fLocalTime = 0.0f;
    m_fRemainingTime = 0.0f;
    m_isStart = false;
    m_ignoreFrustum = false;
    OnInitialize();
}

// The derived class lets go of its things first, while the shared fields still hold their values.
void CEffectElementBaseInstance::Destroy()
{
    OnDestroy();
    Initialize();
}

bool CEffectElementBaseInstance::Update(float elapsedTime)
{
    if (!m_isActive)
        return true;
    if (m_isStart)
    {
        m_fLocalTime += elapsedTime;
        return OnUpdate(elapsedTime);
    }
    // The update that ends the wait does not run the element; its local time starts from 0 on the
    // next one.
    m_fRemainingTime -= elapsedTime;
    if (m_fRemainingTime <= 0.0f)
        m_isStart = true;
    return true;
}

void CEffectElementBaseInstance::Render()
{
    if (!m_isActive || !m_isStart)
        return;
    OnRender();
}
