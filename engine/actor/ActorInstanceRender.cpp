// Drawing an actor: the four render modes over the thing instance's passes, the debug
// direction lines and the shadow chain of a rider and its mount.
#include "actor/ActorInstance.h"

#include "graphics/Screen.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "model/GrannyModel.h"
#include "model/GrannyModelInstance.h"

#include <strings.h>

#include <algorithm>
#include <cmath>

namespace
{
// This is pi divided by 180.
constexpr float kDegreeToRadian = 0.017453292f;
constexpr float kDirectionLineLength = 200.0f;

// Adding 0.5 rounds to the nearest step, and the clamp catches values outside 0 to 1. So 0.5 gives
// 128, 1.2 gives 306 and is cut to 255, and -0.1 gives 0.
uint32_t ToByte(float channel)
{
    return static_cast<uint32_t>(std::clamp(static_cast<int>(channel * 255.0f + 0.5f), 0, 255));
}

// Colour and alpha both become texture times diffuse. The normal, add and modulate modes share
// this setup, while the blend mode takes its alpha from elsewhere.
void SetStageModulate(CStateManager& states)
{
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
}

// Zero degrees points along negative Y, and the angle turns that vector about Z: 0 gives (0, -1,
// 0) and 90 gives (1, 0, 0).
D3DXVECTOR3 TurnedDown(float degrees)
{
    D3DXMATRIX rotation;
    D3DXMatrixRotationZ(&rotation, degrees * kDegreeToRadian);
    const D3DXVECTOR3 down(0.0f, -1.0f, 0.0f);
    D3DXVECTOR3 turned;
    D3DXVec3TransformCoord(&turned, &down, &rotation);
    return turned;
}
} // namespace

// Flag models wave on their own path and are drawn without the character pass shaders.
bool CActorInstance::__HasFlagModel() const
{
    for (int slot = 0; slot < GetLODControllerCount(); ++slot)
    {
        const CGrannyModelInstance* instance = GetModelInstance(slot);
        const CGrannyModel* model = instance ? instance->GetModel() : nullptr;
        // Empty slots and unnamed models are passed over; one matching name in any slot is enough.
        if (!model || !model->GetName())
            continue;
        if (strcasecmp(model->GetName(), "flag_e") == 0 || strcasecmp(model->GetName(), "flag_w") == 0)
            return true;
    }
    return false;
}

// Inside an open character pass of the add-on shaders the actor is drawn once more through the
// normal path with the pass shaders bound and its diffuse colour handed to them.
bool CActorInstance::__RenderWithAddOnShader()
{
    // OnRender calls this method and this method calls OnRender, so the ms_isRenderingAddOnPass
    // test is what stops endless recursion. Returning false sends the caller on to the normal
    // path.
    if (ShaderFx::GetPassType() != 2 || ms_isRenderingAddOnPass || ms_isDirectionLine)
        return false;
    // A blending actor whose alpha has reached 1 counts as opaque. Fading actors and the add and
    // modulate modes stay on the normal path.
    const bool opaque =
        m_iRenderMode == RENDER_MODE_NORMAL || (m_iRenderMode == RENDER_MODE_BLEND && m_fAlphaValue >= 1.0f);
    if (!opaque || __HasFlagModel())
        return false;

    // The packed colour holds alpha in its top byte, then red, green and blue, whereas the vector
    // wants red first. For example, 0xFF804020 becomes about (0.50, 0.25, 0.13, 1.0).
    const D3DXVECTOR4 colour(static_cast<float>((m_dwDiffuseColor >> 16) & 0xFF) / 255.0f,
                             static_cast<float>((m_dwDiffuseColor >> 8) & 0xFF) / 255.0f,
                             static_cast<float>(m_dwDiffuseColor & 0xFF) / 255.0f,
                             static_cast<float>((m_dwDiffuseColor >> 24) & 0xFF) / 255.0f);
    ShaderFx::SetActorColor(colour, 1.0f);
    ShaderFx::SetPassShaders(true);
    // The flag must be set before the nested OnRender and cleared after it; left set, it would
    // keep later actors out of the add-on path.
    ms_isRenderingAddOnPass = true;
    OnRender();
    ms_isRenderingAddOnPass = false;
    ShaderFx::SetPassShaders(false);
    return true;
}

void CActorInstance::OnRender()
{
    CStateManager* states = CStateManager::InstancePtr();
    if (!states)
        return;
    // True means the nested call has already drawn the actor, so going on would draw it twice.
    if (__RenderWithAddOnShader())
        return;

    D3DMATERIAL9 material;
    // The current material is read first so that only its diffuse part changes.
    states->GetMaterial(&material);
    material.Diffuse.r = static_cast<float>((m_dwDiffuseColor >> 16) & 0xFF) / 255.0f;
    material.Diffuse.g = static_cast<float>((m_dwDiffuseColor >> 8) & 0xFF) / 255.0f;
    material.Diffuse.b = static_cast<float>(m_dwDiffuseColor & 0xFF) / 255.0f;
    material.Diffuse.a = static_cast<float>((m_dwDiffuseColor >> 24) & 0xFF) / 255.0f;
    states->SetMaterial(&material);
    // Culling is off while the actor is drawn, so both sides of its faces show.
    states->SaveRenderState(D3DRS_CULLMODE, D3DCULL_NONE);

    __RenderByMode();

    states->RestoreRenderState(D3DRS_CULLMODE);
    // Diffuse goes back to white, not to its earlier value, so this actor's tint does not colour
    // what is drawn next.
    material.Diffuse = D3DCOLORVALUE{1.0f, 1.0f, 1.0f, 1.0f};
    states->SetMaterial(&material);

    if (ms_isDirectionLine)
        __RenderDirectionLine();
}

void CActorInstance::__RenderByMode()
{
    CStateManager& states = CStateManager::Instance();
    int mode = m_iRenderMode;
    // At exactly 1.0 the blend mode would show no transparency, so the actor takes the normal path
    // with blending off.
    if (mode == RENDER_MODE_BLEND && m_fAlphaValue == 1.0f)
        mode = RENDER_MODE_NORMAL;

    switch (mode)
    {
    case RENDER_MODE_NORMAL:
        SetStageModulate(states);
        states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 0);
        CGraphicThingInstance::OnRender();
        states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
        // The second pass rejects pixels whose alpha is 0 and keeps every other one.
        states.SaveRenderState(D3DRS_ALPHATESTENABLE, 1);
        states.SaveRenderState(D3DRS_ALPHAREF, 0);
        states.SaveRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
        CGraphicThingInstance::OnBlendRender();
        states.RestoreRenderState(D3DRS_ALPHATESTENABLE);
        states.RestoreRenderState(D3DRS_ALPHAREF);
        states.RestoreRenderState(D3DRS_ALPHAFUNC);
        break;

    case RENDER_MODE_BLEND: {
        // A fully faded actor is not drawn at all.
        if (m_fAlphaValue <= 0.0f)
            break;
        states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
        states.SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        states.SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
        states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
        // With stage 1 disabled, the result of stage 0 is final.
        states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        const uint32_t alpha = ToByte(m_fAlphaValue);
        // The fade travels in the top byte of the texture factor: an alpha of 0.5 gives
        // 0x80FFFFFF. SELECTARG2 then takes alpha from the factor alone, so the texture's own
        // alpha plays no part in this mode.
        states.SetRenderState(D3DRS_TEXTUREFACTOR, (alpha << 24) | 0x00FFFFFF);
        states.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TFACTOR);
        states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
        CGraphicThingInstance::OnRender();
        CGraphicThingInstance::OnBlendRender();
        states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
        states.RestoreRenderState(D3DRS_SRCBLEND);
        states.RestoreRenderState(D3DRS_DESTBLEND);
        break;
    }

    case RENDER_MODE_ADD:
    case RENDER_MODE_MODULATE: {
        // The factor is packed as alpha, red, green, blue. Stage 1 adds it to the textured colour
        // or multiplies by it, which is the only difference between these two modes.
        const uint32_t factor = (ToByte(m_AddColor.a) << 24) | (ToByte(m_AddColor.r) << 16) |
                                (ToByte(m_AddColor.g) << 8) | ToByte(m_AddColor.b);
        states.SetRenderState(D3DRS_TEXTUREFACTOR, factor);
        SetStageModulate(states);
        states.SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
        states.SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_TFACTOR);
        states.SetTextureStageState(1, D3DTSS_COLOROP, mode == RENDER_MODE_ADD ? D3DTOP_ADD : D3DTOP_MODULATE);
        states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 0);
        CGraphicThingInstance::OnRender();
        CGraphicThingInstance::OnBlendRender();
        // Stage 1 is switched off again, or the colour would also be applied to later draws.
        states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
        break;
    }

    default: break;
    }
}

void CActorInstance::__RenderDirectionLine()
{
    CStateManager& states = CStateManager::Instance();
    states.SaveRenderState(D3DRS_LIGHTING, 0);
    // Without the depth test the lines stay visible even where the actor's own model would cover
    // them.
    states.SaveRenderState(D3DRS_ZENABLE, 0);
    states.SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    states.SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SaveTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);

    const D3DXVECTOR3& p = m_v3Position;
    // The yellow line shows the advancing rotation and the cyan one the current rotation, so while
    // the actor is still turning the two point apart.
    const D3DXVECTOR3 advancing = p + TurnedDown(m_fAdvancingRotation) * kDirectionLineLength;
    CScreen::SetDiffuseColorRGBA(1.0f, 1.0f, 0.0f, 1.0f);
    CScreen::RenderLine3d(p.x, p.y, p.z, advancing.x, advancing.y, advancing.z);
    const D3DXVECTOR3 current = p + TurnedDown(m_fcurRotation) * kDirectionLineLength;
    CScreen::SetDiffuseColorRGBA(0.0f, 1.0f, 1.0f, 1.0f);
    CScreen::RenderLine3d(p.x, p.y, p.z, current.x, current.y, current.z);

    states.RestoreTextureStageState(0, D3DTSS_ALPHAOP);
    states.RestoreTextureStageState(0, D3DTSS_COLOROP);
    states.RestoreTextureStageState(0, D3DTSS_COLORARG1);
    states.RestoreRenderState(D3DRS_ZENABLE);
    states.RestoreRenderState(D3DRS_LIGHTING);
}

void CActorInstance::RenderShadowChain()
{
    // The walk starts at this actor and follows m_pkMountActor, so calling it on the rider also
    // covers the mount.
    for (CActorInstance* actor = this; actor; actor = actor->m_pkMountActor)
    {
        // A faint actor ends the whole chain, not just its own turn: a rider at alpha 0.4 also
        // keeps its mount out of the shadow map, while one at 0.5 is still drawn.
        if (actor->m_iRenderMode == RENDER_MODE_BLEND && actor->m_fAlphaValue < 0.5f)
            return;
        actor->CGraphicObjectInstance::RenderToShadowMap();
    }
}

void CActorInstance::RenderCollisionData()
{
    // Spheres are drawn where their stored positions say, and the lists hold only what the last
    // RefreshActorInstance put into them.
    for (const TCollisionPointInstanceList* list : {&m_BodyPointInstanceList, &m_DefendingPointInstanceList})
    {
        for (const SCollisionPointInstance& point : *list)
        {
            for (const SMovingSphere& sphere : point.SphereInstanceVector)
                CScreen::RenderSphere(nullptr, sphere.position.x, sphere.position.y, sphere.position.z, sphere.radius,
                                      D3DFILL_WIREFRAME);
        }
    }
    for (uint32_t i = 0; i < GetCollisionInstanceCount(); ++i)
        GetCollisionInstance(i)->Render(D3DFILL_WIREFRAME);
}
