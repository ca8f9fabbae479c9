#pragma once

#include "model/EffectTimeEvent.h"

class CTextFileLoader;

// The part every element of an effect script shares (particle system, effect mesh, effect
// light): the start time and the moving path, read from the element's group before the
// element's own keys. Element data are read once per effect script and then only read.
class CEffectElementBase
{
public:
    CEffectElementBase() = default;
    virtual ~CEffectElementBase() = default;

    CEffectElementBase(const CEffectElementBase&) = delete;
    CEffectElementBase& operator=(const CEffectElementBase&) = delete;

    // Start time 0, no path, then the element's own reset.
    void Clear();
    // Reads "starttime", "timeeventposition" and then the element's own keys from the group the
    // loader is positioned on. False on an unknown moving type (the element's own keys are then
    // not read) or when the element's reader fails; what was read stays.
    bool LoadScript(CTextFileLoader& loader);
    bool IsData() const { return OnIsData(); }

    // The path position at element time t (0 0 0 without a path).
    void GetPosition(float time, D3DXVECTOR3& position) const;
    float GetStartTime() const { return m_fStartTime; }
    const TTimeEventTablePosition& GetPositionTable() const { return m_TimeEventTablePosition; }

protected:
    virtual void OnClear() = 0;
    virtual bool OnIsData() const = 0;
    virtual bool OnLoadScript(CTextFileLoader& loader) = 0;

private:
    bool LoadPositionTable(const CTextFileLoader& loader);

    float m_fStartTime = 0.0f;
    TTimeEventTablePosition m_TimeEventTablePosition;
};
