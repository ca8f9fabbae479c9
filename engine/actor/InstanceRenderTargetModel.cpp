/*
 * Forwards a render target's model calls to one character instance that it owns. InstallFactory
 * gives CRenderTarget a function that makes these wrappers; Create then builds the instance, and
 * until it succeeds the forwarding calls do nothing and the getters return zero. An instance goes
 * through Destroy before its memory is released, whether it failed to build, was replaced or ends
 * with the wrapper.
 */
#include "actor/InstanceRenderTargetModel.h"

#include "graphics/RenderTarget.h"

CInstanceRenderTargetModel::~CInstanceRenderTargetModel()
{
    // Pooled instances are destroyed by the pool's Delete; this one detaches its effects here.
    if (m_instance)
        m_instance->Destroy();
}

void CInstanceRenderTargetModel::InstallFactory(bool install)
{
    if (!install)
    {
        CRenderTarget::SetModelFactory(nullptr);
        return;
    }
    CRenderTarget::SetModelFactory([] { return std::make_unique<CInstanceRenderTargetModel>(); });
}

// The new instance is built completely before the old one is touched, so a failed call returns
// false and the previous model stays in place.
bool CInstanceRenderTargetModel::Create(uint32_t race, uint8_t type)
{
    CInstanceBase::SCreateData data;
    data.m_bType = type;
    data.m_dwRace = race;
    auto instance = std::make_unique<CInstanceBase>();
    if (!instance->Create(data))
    {
        instance->Destroy();
        return false;
    }
    // Must precede the assignment below, which deletes the old instance.
    if (m_instance)
        m_instance->Destroy();
    m_instance = std::move(instance);
    return true;
}

uint32_t CInstanceRenderTargetModel::GetRace() const
{
    return m_instance ? m_instance->GetRace() : 0;
}

void CInstanceRenderTargetModel::SetPixelPosition(const TPixelPosition& position)
{
    if (m_instance)
        m_instance->SetPixelPosition(position);
}

// The setting goes straight to the current instance and is not remembered, so it has to be made
// again after another Create.
void CInstanceRenderTargetModel::SetPreviewInstance(bool on)
{
    if (!m_instance)
        return;
    m_instance->SetPreviewModel(on);
    m_instance->GetGraphicThingInstanceRef().SetDiffuseRGB(0xFFFFFFFF);
}

void CInstanceRenderTargetModel::SetRotation(float degrees)
{
    if (m_instance)
        m_instance->SetRotation(degrees);
}

float CInstanceRenderTargetModel::GetActorHeight() const
{
    return m_instance ? m_instance->GetGraphicThingInstanceRef().GetHeight() : 0.0f;
}

void CInstanceRenderTargetModel::ClearAffects()
{
    if (m_instance)
        m_instance->ClearAffects();
}

void CInstanceRenderTargetModel::Update()
{
    if (m_instance)
        m_instance->Update();
}

void CInstanceRenderTargetModel::Deform()
{
    if (m_instance)
        m_instance->Deform();
}

void CInstanceRenderTargetModel::Transform()
{
    if (m_instance)
        m_instance->Transform();
}

void CInstanceRenderTargetModel::Render()
{
    if (m_instance)
        m_instance->Render();
}

void CInstanceRenderTargetModel::RenderAttachedEffects()
{
    if (m_instance)
        m_instance->GetGraphicThingInstanceRef().RenderAllAttachingEffect();
}

void CInstanceRenderTargetModel::RotationProcess()
{
    if (m_instance)
        m_instance->GetGraphicThingInstanceRef().RotationProcess();
}
