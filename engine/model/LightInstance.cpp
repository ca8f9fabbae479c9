#include "model/LightInstance.h"

#include "graphics/LightManager.h"
#include "model/LightData.h"

CDynamicPool<CLightInstance>& CLightInstance::Pool()
{
    static CDynamicPool<CLightInstance> pool;
    return pool;
}

CLightInstance* CLightInstance::New()
{
    return Pool().Alloc();
}

void CLightInstance::Delete(CLightInstance* instance)
{
    instance->Destroy();
    Pool().Free(instance);
}

void CLightInstance::DestroySystem()
{
    Pool().Destroy();
}

uint32_t CLightInstance::GetCreatedCount()
{
    return Pool().GetCreatedCount();
}

void CLightInstance::OnInitialize()
{
    m_LightID = 0;
    m_iLoopCount = 0;
    m_isFinished = false;
}

void CLightInstance::OnDestroy()
{
    if (m_LightID == 0)
        return;
    if (CLightManager* lights = CLightManager::InstancePtr())
        lights->DeleteLight(m_LightID);
    m_LightID = 0;
}

void CLightInstance::Finish()
{
    // Destroy re-initialises the element, which would start it again from time 0 (without a
    // light) and keep its effect alive for ever; a finished light stays finished until bound.
    Destroy();
    m_isStart = true;
    m_isFinished = true;
}

void CLightInstance::OnSetDataPointer(CEffectElementBase* element)
{
    // A light of an earlier binding goes first. The re-initialisation also clears the start
    // delay: a light starts on the first update after binding, whatever its start time.
    Destroy();

    m_pLightData = static_cast<CLightData*>(element);
    m_iLoopCount = m_pLightData->GetLoopCount();

    D3DLIGHT9 light{};
    m_pLightData->InitializeLight(light);
    if (CLightManager* lights = CLightManager::InstancePtr())
        lights->CreateLight(light, &m_LightID);
}

bool CLightInstance::OnUpdate(float)
{
    if (m_isFinished)
        return false;
    if (!IsActive())
    {
        Finish();
        return false;
    }

    if (m_fLocalTime >= m_pLightData->GetDuration())
    {
        if (!m_pLightData->isLoop() || m_iLoopCount-- == 1)
        {
            Finish();
            m_iLoopCount = 1;
            return false;
        }
        m_fLocalTime -= m_pLightData->GetDuration();
    }

    CLightManager* lights = CLightManager::InstancePtr();
    CLight* light = lights ? lights->GetLight(m_LightID) : nullptr;
    if (!light)
        return true;

    const D3DCOLORVALUE& ambient = m_pLightData->GetAmbientColor();
    const D3DCOLORVALUE& diffuse = m_pLightData->GetDiffuseColor();
    light->SetAmbientColor(ambient.r, ambient.g, ambient.b, ambient.a);
    light->SetDiffuseColor(diffuse.r, diffuse.g, diffuse.b, diffuse.a);
    float range = 0.0f;
    m_pLightData->GetRange(m_fLocalTime, range);
    light->SetRange(range);

    D3DXVECTOR3 position;
    m_pLightData->GetPosition(m_fLocalTime, position);
    if (m_pmatGlobal)
    {
        const D3DXVECTOR3 local = position;
        D3DXVec3TransformCoord(&position, &local, m_pmatGlobal);
    }
    light->SetPosition(position.x, position.y, position.z);
    return true;
}
