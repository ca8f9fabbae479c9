/*
 * Loads a point light's settings from an effect script and answers what the live light needs over
 * time. OnClear sets the defaults and OnLoadScript replaces them. CLightInstance then fills a
 * D3DLIGHT9 once through InitializeLight and asks GetRange again on its updates.
 */
#include "model/LightData.h"

#include "resource/TextFileLoader.h"

CDynamicPool<CLightData>& CLightData::Pool()
{
    static CDynamicPool<CLightData> pool;
    return pool;
}

CLightData* CLightData::New()
{
    return Pool().Alloc();
}

void CLightData::Delete(CLightData* data)
{
    data->Clear();
    Pool().Free(data);
}

void CLightData::DestroySystem()
{
    Pool().Destroy();
}

uint32_t CLightData::GetCreatedCount()
{
    return Pool().GetCreatedCount();
}

void CLightData::OnClear()
{
    m_fMaxRange = 300.0f;
    m_fDuration = 1.0f;
    m_TimeEventTableRange.clear();
    m_cAmbient = {0.5f, 0.5f, 0.5f, 1.0f};
    m_cDiffuse = {0.0f, 0.0f, 0.0f, 1.0f};
    m_bLoopFlag = 0;
    m_iLoopCount = 0;
    // With only the linear term set, brightness falls as 1 / (0.1 * distance): 1 at 10 units, 0.1
    // at 100.
    m_fAttenuation0 = 0.0f;
    m_fAttenuation1 = 0.1f;
    m_fAttenuation2 = 0.0f;
}

bool CLightData::OnLoadScript(CTextFileLoader& loader)
{
    if (!loader.GetTokenFloat("duration", &m_fDuration))
        m_fDuration = 1.0f;
    if (!loader.GetTokenDoubleWord("loopflag", &m_bLoopFlag))
        m_bLoopFlag = 0;
    // CLightInstance counts a looping light's passes down to 1: 3 plays three times, while 0
    // starts below 1 and goes on looping.
    if (!loader.GetTokenInteger("loopcount", &m_iLoopCount))
        m_iLoopCount = 0;
    // These tokens are required. The chain stops at the first one missing, so a failed load leaves
    // the earlier values already replaced.
    if (!loader.GetTokenColor("ambientcolor", &m_cAmbient.r, &m_cAmbient.g, &m_cAmbient.b, &m_cAmbient.a) ||
        !loader.GetTokenColor("diffusecolor", &m_cDiffuse.r, &m_cDiffuse.g, &m_cDiffuse.b, &m_cDiffuse.a) ||
        !loader.GetTokenFloat("maxrange", &m_fMaxRange) || !loader.GetTokenFloat("attenuation0", &m_fAttenuation0) ||
        !loader.GetTokenFloat("attenuation1", &m_fAttenuation1) ||
        !loader.GetTokenFloat("attenuation2", &m_fAttenuation2))
        return false;
    if (!GetTokenTimeEventFloat(loader, "timeeventrange", &m_TimeEventTableRange))
        m_TimeEventTableRange.clear();
    return true;
}

void CLightData::GetRange(float time, float& range) const
{
    if (m_TimeEventTableRange.empty())
        range = m_fMaxRange;
    else
    {
        float factor = 0.0f;
        GetTimeEventBlendValue(time, m_TimeEventTableRange, &factor);
        range = factor * m_fMaxRange;
    }
    if (range < 0.0f)
        range = 0.0f;
}

void CLightData::InitializeLight(D3DLIGHT9& light) const
{
    // Fields not set here, such as Specular and Falloff, keep the caller's values, so the caller
    // passes a zeroed struct.
    light.Type = D3DLIGHT_POINT;
    light.Diffuse = m_cDiffuse;
    light.Ambient = m_cAmbient;
    light.Attenuation0 = m_fAttenuation0;
    light.Attenuation1 = m_fAttenuation1;
    light.Attenuation2 = m_fAttenuation2;
    D3DXVECTOR3 position;
    GetPosition(0.0f, position);
    light.Position = position;
    GetRange(0.0f, light.Range);
}
