/*
 * Keeps the record of one device light and sends it to Direct3D only when it has changed. The
 * setters compare before they write and mark the record dirty, and Enable uploads a dirty record
 * before it switches the light on.
 */
#include "graphics/Light.h"

void CLight::Reset()
{
    m_index = 0;
    m_dirty = true;
    m_light = {};
    m_light.Type = D3DLIGHT_POINT;
    m_light.Attenuation0 = 0.0f;
    m_light.Attenuation1 = 1.0f;
    m_light.Attenuation2 = 0.0f;
}

void CLight::Clear()
{
    // Index 0 stands for no device light, so there is nothing to switch off. This must precede
    // Reset, which wipes the index that Enable needs.
    if (m_index)
        Enable(false);
    Reset();
}

void CLight::SetDeviceLight(uint32_t index, const D3DLIGHT9& light)
{
    m_index = index;
    m_light = light;
    m_dirty = true;
}

void CLight::SetAmbientColor(float r, float g, float b, float a)
{
    const D3DCOLORVALUE c{r, g, b, a};
    const D3DCOLORVALUE& o = m_light.Ambient;
    if (o.r == c.r && o.g == c.g && o.b == c.b && o.a == c.a)
        return;
    m_light.Ambient = c;
    m_dirty = true;
}

void CLight::SetDiffuseColor(float r, float g, float b, float a)
{
    const D3DCOLORVALUE c{r, g, b, a};
    const D3DCOLORVALUE& o = m_light.Diffuse;
    if (o.r == c.r && o.g == c.g && o.b == c.b && o.a == c.a)
        return;
    m_light.Diffuse = c;
    m_dirty = true;
}

void CLight::SetPosition(float x, float y, float z)
{
    const D3DVECTOR& p = m_light.Position;
    if (p.x == x && p.y == y && p.z == z)
        return;
    m_light.Position = {x, y, z};
    m_dirty = true;
}

void CLight::SetRange(float range)
{
    if (m_light.Range == range)
        return;
    m_light.Range = range;
    m_dirty = true;
}

void CLight::Enable(bool on)
{
    // A record changed while the light is on reaches the device only at the next Enable(true).
    // Without a device the dirty flag stays set, so the upload is still due later.
    if (on && m_dirty && ms_device)
    {
        ms_device->SetLight(m_index, &m_light);
        m_dirty = false;
    }
    if (ms_device)
        ms_device->LightEnable(m_index, on ? 1 : 0);
}
