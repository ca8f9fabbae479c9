// The guild-area overlay: the marked cells of the terrain blink white over the ground.
#include "world/MapOutdoor.h"

#include "base/Timer.h"
#include "graphics/GraphicImage.h"
#include "graphics/StateManager.h"
#include "resource/ResourceManager.h"
#include "world/Terrain.h"
#include "world/TerrainPatch.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kWhiteImage = "d:/quor vuva/special/white.dds";
constexpr uint32_t kBlinkPeriodMs = 3000;

// The blink is one clock for the whole process, started by the first overlay drawn.
struct SBlinkClock
{
    bool started = false;
    uint32_t start = 0;
};

SBlinkClock s_blink;

// Clamping first keeps the result within 0 to 255, so it fits the top byte of a colour when
// shifted. 0.35 gives 89.25 and so 89.
uint32_t AlphaByte(float alpha)
{
    return uint32_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
}
} // namespace

// A triangle wave between 0.35 and 0.1: 0 ms gives 0.5 * 0.5 + 0.1 = 0.35, 1500 ms gives 0.1, 2250
// ms gives 0.225, and at 3000 ms it is back at 0.35. The remainder is taken in whole milliseconds,
// so precision does not fade as the clock runs on.
float CMapOutdoor::GetMarkedAreaAlpha(uint32_t elapsedMs)
{
    const float t = float(elapsedMs % kBlinkPeriodMs) / float(kBlinkPeriodMs);
    return std::fabs(t - 0.5f) * 0.5f + 0.1f;
}

// Sets up the state shared by all patches, walks the quadtree to draw the marked ones, then puts
// the saved states back. Stage 0 supplies the blinking white, stage 1 cuts it to the marked cells
// through its alpha.
void CMapOutdoor::RenderMarkedArea()
{
    if (!m_pTerrainPatchProxyList || !m_pRootNode)
        return;
    CStateManager& states = CStateManager::Instance();
    // Texture coordinates are generated from camera-space positions, so the inverse view is needed
    // to bring them back to world space, here and in DrawMarkedAreaPatch. It and the frustum must
    // be current before the tree is walked.
    D3DXMatrixInverse(&m_matViewInverse, nullptr, &ms_matView);
    BuildViewFrustum(ms_matView * ms_matProj);

    D3DXMATRIX world = m_matWorldForCommonUse;
    world._41 = 0.0f;
    world._42 = 0.0f;
    states.SetTransform(D3DTS_WORLD, &world);
    uint16_t primitiveCount = 0;
    D3DPRIMITIVETYPE primitiveType = D3DPT_TRIANGLESTRIP;
    // The index buffer is chosen once, at LOD_0, for every patch drawn; its count and primitive
    // type are passed down the walk.
    SelectIndexBuffer(LOD_0, &primitiveCount, &primitiveType);

    D3DXMATRIX scaling;
    const float scale = 32.0f * m_fTerrainTexCoordBase;
    D3DXMatrixScaling(&scaling, scale, -scale, 0.0f);
    const D3DXMATRIX textureMatrix = m_matViewInverse * scaling;
    states.SaveTransform(D3DTS_TEXTURE0, &textureMatrix);
    // DrawMarkedAreaPatch replaces this matrix for each patch with SetTransform; saving it here
    // lets the end of the pass bring the earlier one back.
    states.SaveTransform(D3DTS_TEXTURE1, &textureMatrix);
    states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states.SaveRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states.SaveRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);

    const uint32_t now = TimerGetMSec();
    if (!s_blink.started)
    {
        s_blink.started = true;
        s_blink.start = now;
    }
    // The low three bytes are white and the top byte is the blink's alpha: 0.35 gives 0x59FFFFFF.
    // The unsigned subtraction still gives the right elapsed time if the millisecond counter has
    // wrapped once.
    states.SetRenderState(D3DRS_TEXTUREFACTOR,
                          (AlphaByte(GetMarkedAreaAlpha(now - s_blink.start)) << 24) | 0x00FFFFFFu);

    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TFACTOR);
    // SELECTARG2 takes colour and alpha from the texture factor alone, so the texture bound to
    // stage 0 does not change the result.
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TFACTOR);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    states.SaveTextureStageState(0, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEPOSITION);
    states.SaveTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    states.SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
    // Colour passes through from stage 0, while alpha is the blink times the mark texture's alpha.
    // Where that texture's alpha is zero, the ground stays as it was.
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    states.SaveTextureStageState(1, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEPOSITION | 1);
    states.SaveTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    // The mark texture is sampled without filtering, so marked cells keep hard edges, and clamped,
    // so it does not repeat beyond its border. The restoring loop uses the same list, so a state
    // added here is restored too.
    const D3DSAMPLERSTATETYPE samplers[] = {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER, D3DSAMP_MIPFILTER, D3DSAMP_ADDRESSU,
                                            D3DSAMP_ADDRESSV};
    const uint32_t samplerValues[] = {D3DTEXF_POINT, D3DTEXF_POINT, D3DTEXF_POINT, D3DTADDRESS_CLAMP,
                                      D3DTADDRESS_CLAMP};
    for (std::size_t i = 0; i < std::size(samplers); ++i)
        states.SaveSamplerState(1, samplers[i], samplerValues[i]);
    // Fetched on the first pass that finds it empty and then kept. Without a resource manager the
    // pass still draws, with no texture on stage 0.
    if (m_whiteImage.IsEmpty())
    {
        if (CResourceManager* resources = CResourceManager::InstancePtr())
            m_whiteImage.SetImage(static_cast<CGraphicImage*>(resources->GetResourcePointer(kWhiteImage)));
    }
    const CGraphicTexture* white = m_whiteImage.IsEmpty() ? nullptr : m_whiteImage.GetTexture();
    states.SetTexture(0, white ? white->GetD3DTexture() : nullptr);
    states.SaveFVF(D3DFVF_TERRAINVERTEX);

    RenderMarkedAreaNode(m_pRootNode.get(), primitiveCount, primitiveType);

    // Both textures are unbound so that the last patch's mark does not stay on the device. Every
    // Save above has its Restore below; a newly saved state needs one as well.
    states.SetTexture(0, nullptr);
    states.SetTexture(1, nullptr);
    states.RestoreFVF();
    for (D3DSAMPLERSTATETYPE type : samplers)
        states.RestoreSamplerState(1, type);
    states.RestoreTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS);
    states.RestoreTextureStageState(1, D3DTSS_TEXCOORDINDEX);
    states.RestoreTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS);
    states.RestoreTextureStageState(0, D3DTSS_TEXCOORDINDEX);
    states.RestoreRenderState(D3DRS_DESTBLEND);
    states.RestoreRenderState(D3DRS_SRCBLEND);
    states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    states.RestoreTransform(D3DTS_TEXTURE1);
    states.RestoreTransform(D3DTS_TEXTURE0);
}

// Walks depth first. A node outside the frustum drops its whole subtree, and empty child slots end
// at the null check.
void CMapOutdoor::RenderMarkedAreaNode(CTerrainQuadtreeNode* node, uint16_t primitiveCount,
                                       D3DPRIMITIVETYPE primitiveType)
{
    if (!node || FrustumTestSphere(node->center, node->radius) == 0)
        return;
    // Only a node without any child is a leaf and draws its own patch; one with even a single
    // child just passes the walk on.
    const bool leaf =
        std::none_of(node->children.begin(), node->children.end(), [](const auto& child) { return child != nullptr; });
    if (leaf)
    {
        DrawMarkedAreaPatch(node->PatchNum, primitiveCount, primitiveType);
        return;
    }
    for (std::unique_ptr<CTerrainQuadtreeNode>& child : node->children)
        RenderMarkedAreaNode(child.get(), primitiveCount, primitiveType);
}

// Draws one patch if it is in use, its terrain is loaded and has a marked texture, and its vertex
// buffer exists. Terrain without marks costs no draw call. It relies on the states and
// m_matViewInverse set by RenderMarkedArea.
void CMapOutdoor::DrawMarkedAreaPatch(int32_t patchIndex, uint16_t primitiveCount, D3DPRIMITIVETYPE primitiveType)
{
    const CTerrainPatchProxy* proxy = GetPatchProxy(patchIndex);
    if (!proxy || !proxy->isUsed() || proxy->GetPatchNum() < 0 ||
        proxy->GetTerrainNum() == CTerrainPatchProxy::kNoTerrain)
        return;
    CTerrain* terrain = nullptr;
    if (!GetTerrainPointer(proxy->GetTerrainNum(), &terrain) || !terrain || !terrain->GetMarkedTexture())
        return;
    CGraphicVertexBuffer* vertices = proxy->GetTerrainVertexBuffer();
    if (!vertices || !vertices->IsCreated())
        return;
    CStateManager& states = CStateManager::Instance();
    D3DXMATRIX cell;
    // Moves the cell's corner to the origin. Rows run towards negative y, hence the opposite
    // signs: for cell (2, 3) the point (2 * kCellSize, -3 * kCellSize) lands on (0, 0).
    D3DXMatrixTranslation(&cell, -float(terrain->GetCellX()) * kCellSize, float(terrain->GetCellY()) * kCellSize, 0.0f);
    // Read from left to right: camera space to world, world to cell, cell to texture coordinates.
    // The order matters, as the splat matrix expects positions relative to the cell.
    const D3DXMATRIX markMatrix = m_matViewInverse * cell * m_matSplatAlpha;
    states.SetTransform(D3DTS_TEXTURE1, &markMatrix);
    states.SetTexture(1, terrain->GetMarkedTexture());
    vertices->SetStream(sizeof(TTerrainVertex));
    states.DrawIndexedPrimitive(primitiveType, 0, CTerrainPatch::kVertexCount, 0, primitiveCount);
}
