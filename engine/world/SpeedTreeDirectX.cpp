/*
 * Draws the forest part by part through the fixed-function pipeline. DrawForest hands the current
 * camera to the tree runtime unless a flag keeps the one set earlier, sets up the device states,
 * lets DrawParts walk the trees and then restores what it saved. The camera has to reach the
 * runtime before drawing starts, because the runtime picks levels of detail from it. The light and
 * fog records come from the base class, and the main trees there own the instances that get drawn.
 */
#include "world/SpeedTreeDirectX.h"

#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/StateManager.h"

namespace
{
// Light 0 of the tree runtime: direction toward the light, diffuse, ambient, specular, type
// (directional) and attenuation.
constexpr float kLightZero[16] = {-0.707f, -0.3f, 0.707f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f,
                                  0.5f,    1.0f,  1.0f,   1.0f, 0.0f, 1.0f, 0.0f, 0.0f};

// The test DrawParts gives to ForEachTree. IsShow alone decides; no distance or view check is made
// at this point.
bool IsShown(CSpeedTreeWrapper& tree)
{
    return tree.IsShow();
}
} // namespace

CSpeedTreeDirectX::~CSpeedTreeDirectX()
{
    // The shader handles are never made: drawing is fixed-function.
    m_branchShader = nullptr;
    m_leafShader = nullptr;
}

void CSpeedTreeDirectX::UploadMatrixConstants(uint32_t first, const float* values)
{
    // Four registers of four floats each, so values must point to 16 floats.
    CStateManager::Instance().SetVertexShaderConstant(first, values, 4);
}

bool CSpeedTreeDirectX::ResetDeviceState()
{
    m_branchShader = nullptr;
    m_leafShader = nullptr;
    CSpeedTreeRT::SetLightAttributes(0, kLightZero);
    CSpeedTreeRT::SetLightState(0, true);
    return true;
}

void CSpeedTreeDirectX::SetViewProjection(const D3DXVECTOR3& eye, const D3DXMATRIX& view, const D3DXMATRIX& projection)
{
    // Row-vector order: a point is multiplied by the view first and then by the projection.
    m_compound = view * projection;
    const float position[3] = {eye.x, eye.y, eye.z};
    // The third column holds how clip depth changes along each world axis. For an ordinary
    // perspective projection this is the viewing direction scaled by the projection's _33, so it
    // is not a unit vector.
    const float direction[3] = {m_compound._13, m_compound._23, m_compound._33};
    CSpeedTreeRT::SetCamera(position, direction);
    D3DXMATRIX transposed;
    // Registers 0 to 3 receive the columns of the compound matrix, so that a shader can transform
    // a point with four dot products. m_compound itself stays untransposed for GetCompoundMatrix.
    D3DXMatrixTranspose(&transposed, &m_compound);
    UploadMatrixConstants(0, &transposed._11);
}

void CSpeedTreeDirectX::SetForestStages(uint32_t flags)
{
    CStateManager& states = CStateManager::Instance();
    // In this mode just the alpha of stage 0 is set. Colour stages, samplers and stage 1 stay as
    // the caller left them, which is why DrawForest also skips its stage 1 cleanup for this flag.
    if (flags & kDrawNoCameraSimpleStages)
    {
        states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        states.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        return;
    }
    for (const D3DTEXTURESTAGESTATETYPE op : {D3DTSS_COLOROP, D3DTSS_ALPHAOP})
        states.SetTextureStageState(0, op, D3DTOP_MODULATE);
    for (const D3DTEXTURESTAGESTATETYPE arg : {D3DTSS_COLORARG1, D3DTSS_ALPHAARG1})
        states.SetTextureStageState(0, arg, D3DTA_TEXTURE);
    for (const D3DTEXTURESTAGESTATETYPE arg : {D3DTSS_COLORARG2, D3DTSS_ALPHAARG2})
        states.SetTextureStageState(0, arg, D3DTA_DIFFUSE);
    states.SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    states.SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    states.SetSamplerState(0, D3DSAMP_MIPFILTER, 3);
    // Stage 1 multiplies the self-shadow image, bound there by the branch and frond binds, onto
    // the result of stage 0.
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.SetSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    states.SetSamplerState(1, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
}

void CSpeedTreeDirectX::DrawForest(uint32_t flags)
{
    if (m_mainTrees.empty())
        return;
    CStateManager& states = CStateManager::Instance();
    // Either flag keeps the view last passed to SetViewProjection, so a caller can draw from its
    // own viewpoint. For example, 0x4F draws the four parts without touching the camera, while
    // 0x0F takes the current one first.
    if (!(flags & (kDrawNoCameraSimpleStages | kDrawNoCamera)))
        if (const CCameraManager* cameras = CCameraManager::InstancePtr(); cameras && cameras->GetCurrentCamera())
            SetViewProjection(cameras->GetCurrentCamera()->GetEye(), ms_matView, ms_matProj);

    states.SaveRenderState(D3DRS_LIGHTING, 0);
    states.SaveRenderState(D3DRS_COLORVERTEX, 1);
    // Saved with its present value: nothing changes now, but the restore below has a value to go
    // back to.
    states.SaveRenderState(D3DRS_FOGVERTEXMODE, states.GetRenderState(D3DRS_FOGVERTEXMODE));
    states.SetVertexShaderConstant(71, &m_light.direction[0], 1);
    states.SetVertexShaderConstant(72, &m_light.ambient[0], 1);
    states.SetVertexShaderConstant(73, &m_light.diffuse[0], 1);
    states.SetVertexShaderConstant(85, m_fog, 1);
    SetForestStages(flags);
    states.SaveRenderState(D3DRS_ALPHATESTENABLE, 1);
    states.SaveRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    states.SaveRenderState(D3DRS_CULLMODE, D3DCULL_CW);

    DrawParts(flags);

    states.RestoreRenderState(D3DRS_LIGHTING);
    states.RestoreRenderState(D3DRS_COLORVERTEX);
    states.RestoreRenderState(D3DRS_FOGVERTEXMODE);
    // Stage 1 is switched off again only when SetForestStages switched it on.
    if (!(flags & kDrawNoCameraSimpleStages))
    {
        states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
        states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    }
    states.RestoreRenderState(D3DRS_ALPHATESTENABLE);
    states.RestoreRenderState(D3DRS_ALPHAFUNC);
    states.RestoreRenderState(D3DRS_CULLMODE);
}

void CSpeedTreeDirectX::DrawParts(uint32_t flags)
{
    CStateManager& states = CStateManager::Instance();
    states.SetFVF(CSpeedTreeWrapper::kBranchFVF);
    states.SetVertexShader(m_branchShader);
    if (flags & kDrawBranches)
        ForEachTree([](CSpeedTreeWrapper& main) { main.BindBranchState(); }, IsShown,
                    [](CSpeedTreeWrapper& tree) { tree.DrawBranchPart(); });

    // Stays in force for the leaves and billboards below as well; DrawForest's restore ends it.
    states.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    if (flags & kDrawFronds)
        ForEachTree([](CSpeedTreeWrapper& main) { main.BindFrondState(); }, IsShown,
                    [](CSpeedTreeWrapper& tree) { tree.DrawFrondPart(); });

    if (flags & kDrawLeaves)
    {
        states.SetFVF(CSpeedTreeWrapper::kLeafFVF);
        states.SetVertexShader(m_leafShader);
        const bool special = (flags & (kDrawNoCameraSimpleStages | kDrawNoCamera)) != 0;
        // Read before the loop, because DrawLeafPart writes its own reference for the leaf sets it
        // draws.
        const uint32_t reference = states.GetRenderState(D3DRS_ALPHAREF);
        if (special)
        {
            states.SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_NOTEQUAL);
            states.SetRenderState(D3DRS_ALPHAREF, 0);
        }
        ForEachTree([](CSpeedTreeWrapper& main) { main.BindLeafState(); }, IsShown,
                    [](CSpeedTreeWrapper& tree) { tree.DrawLeafPart(); });
        if (special)
        {
            states.SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
            states.SetRenderState(D3DRS_ALPHAREF, reference);
        }
    }

    if (flags & kDrawBillboards)
    {
        states.SetVertexShader(nullptr);
        states.SetFVF(CSpeedTreeWrapper::kLeafFVF);
        states.SetRenderState(D3DRS_LIGHTING, 0);
        states.SetRenderState(D3DRS_COLORVERTEX, 0);
        // The branch bind supplies stage 1; DrawBillboardPart puts the composite image on stage 0
        // itself.
        ForEachTree([](CSpeedTreeWrapper& main) { main.BindBranchState(); }, IsShown,
                    [](CSpeedTreeWrapper& tree) { tree.DrawBillboardPart(); });
    }
}
