#pragma once

#include "graphics/GraphicBase.h"

class CLightBase
{
public:
    virtual ~CLightBase() = default;
};

// One dynamic point light: a device light record and its device light index (0: none).
class CLight : public CGraphicBase, public CLightBase
{
public:
    CLight() { Reset(); }
    ~CLight() override = default;

    void Reset();
    void Clear();
    void SetDeviceLight(uint32_t index, const D3DLIGHT9& light);
    void SetAmbientColor(float r, float g, float b, float a);
    void SetDiffuseColor(float r, float g, float b, float a);
    void SetPosition(float x, float y, float z);
    void SetRange(float range);
    // Sends a changed record first when enabling, then switches the device light.
    void Enable(bool on);

    uint32_t GetIndex() const { return m_index; }
    const D3DLIGHT9& GetRecord() const { return m_light; }
    bool IsDirty() const { return m_dirty; }

private:
    uint32_t m_index = 0;
    D3DLIGHT9 m_light{};
    bool m_dirty = true;
};
