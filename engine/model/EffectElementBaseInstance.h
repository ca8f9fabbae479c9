#pragma once

#include "platform/gfx/D3DX.h"

class CEffectElementBase;

// The live counterpart of one element of a running effect: waits for the element's start
// time, then advances and draws it. The effect instance binds it to the element data and to
// its own global matrix; pools call Destroy before an instance goes back on the free list.
class CEffectElementBaseInstance
{
public:
    CEffectElementBaseInstance() = default;
    virtual ~CEffectElementBaseInstance() = default;

    CEffectElementBaseInstance(const CEffectElementBaseInstance&) = delete;
    CEffectElementBaseInstance& operator=(const CEffectElementBaseInstance&) = delete;

    void SetDataPointer(CEffectElementBase* element);
    void SetGlobalMatrixPointer(const D3DXMATRIX* matrix) { m_pmatGlobal = matrix; }
    void Initialize();
    void Destroy();

    // True while the element keeps its effect alive: inactive, still waiting, or running.
    bool Update(float elapsedTime);
    // Draws only when active and started.
    void Render();

    void SetActive() { m_isActive = true; }
    void SetDeactive() { m_isActive = false; }
    bool IsActive() const { return m_isActive; }
    bool IsStarted() const { return m_isStart; }
    float GetLocalTime() const { return m_fLocalTime; }
    void SetIgnoreFrustum(bool ignore) { m_ignoreFrustum = ignore; }
    bool IsIgnoreFrustum() const { return m_ignoreFrustum; }

protected:
    virtual void OnSetDataPointer(CEffectElementBase* element) = 0;
    virtual void OnInitialize() = 0;
    virtual void OnDestroy() = 0;
    virtual bool OnUpdate(float elapsedTime) = 0;
    virtual void OnRender() = 0;

    const D3DXMATRIX* m_pmatGlobal = nullptr;
    bool m_isActive = true;
    float m_fLocalTime = 0.0f;
    float m_fRemainingTime = 0.0f;
    bool m_isStart = false;
    CEffectElementBase* m_pBase = nullptr;
    bool m_ignoreFrustum = false;
};
