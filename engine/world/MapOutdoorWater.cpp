// The water pass: the animated water frames over the visible patches that have water, with a
// slow up-and-down wave; far water is drawn opaque and untextured.
#include "world/MapOutdoor.h"

#include "base/Random.h"
#include "base/Timer.h"
#include "graphics/GraphicBase.h"
#include "graphics/GraphicImage.h"
#include "graphics/StateManager.h"
#include "resource/ResourceManager.h"
#include "world/TerrainPatch.h"

#include <cstdio>

namespace
{
constexpr const char* kWaterFrameFormat = "d:/quor Vuva/special/water/%02d.dds";
constexpr uint32_t kWaterFrameMs = 70;

// The wave is one for the whole process, as is the water's surface.
struct SWave
{
    bool started = false;
    uint32_t startTime = 0;
    uint32_t interval = 300;
    float previous = 0.0f;
    float target = 0.0f;
    float current = 0.0f;
};

SWave s_wave;

// The wave runs on the CTimer instance's clock when there is one and falls back to the plain
// millisecond clock otherwise. RenderWater picks its texture frame from TimerGetMSec directly, so
// wave and frames may follow different clocks.
uint32_t GameMilliseconds()
{
    CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentMillisecond() : TimerGetMSec();
}

// The wave's height now: every interval (1 to 3 seconds) it heads for a new target, down to 15
// below the surface and back to it in turn.
float StepWave(uint32_t now)
{
    // On the first call the elapsed time becomes 0. Target and previous are both 0 then, so the
    // surface stays flat until the initial 300 ms interval is over.
    if (!s_wave.started)
    {
        s_wave.started = true;
        s_wave.startTime = now;
    }
    // The subtraction is unsigned, so it stays right when the millisecond counter wraps. Once this
    // test has passed, elapsed time is at most the interval, which keeps the fraction below
    // between 0 and 1.
    if (now - s_wave.startTime > s_wave.interval)
    {
        s_wave.interval = RandomInt(1000, 3000);
        // A target of 0 is followed by a random depth, any other target by 0. If the draw itself
        // is 0, the result is -0.0f, which equals 0.0f, so the next leg draws a depth again.
        s_wave.target = s_wave.target == 0.0f ? -float(RandomInt(0, 15)) : 0.0f;
        // The new leg begins at the height last returned, not at the old target, so the surface
        // does not jump when the last frame fell short of it.
        s_wave.previous = s_wave.current;
        s_wave.startTime = now;
    }
    // A straight line from previous to target. With previous 0, target -10 and interval 2000, 500
    // ms into the leg gives 0.25 * -10 = -2.5.
    s_wave.current =
        float(now - s_wave.startTime) / float(s_wave.interval) * (s_wave.target - s_wave.previous) + s_wave.previous;
    return s_wave.current;
}
} // namespace

void CMapOutdoor::LoadWaterTexture()
{
    // Old frames go first, so without a resource manager all frames end up empty and RenderWater
    // binds no texture.
    ReleaseWaterTexture();
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources)
        return;
    for (uint32_t i = 0; i < kWaterFrameCount; ++i)
    {
        char name[64];
        // File numbers start at 1 and have two digits: i = 0 asks for 01.dds, i = 8 for 09.dds.
        std::snprintf(name, sizeof(name), kWaterFrameFormat, int(i + 1));
        m_WaterInstances[i].SetImage(static_cast<CGraphicImage*>(resources->GetResourcePointer(name)));
    }
}

void CMapOutdoor::ReleaseWaterTexture()
{
    for (CGraphicImageInstance& frame : m_WaterInstances)
        frame.Destroy();
}

uint32_t CMapOutdoor::GetWaterFrame(uint32_t milliseconds)
{
    // At 150 ms this gives 150 / 70 = 2, the third frame. The remainder keeps the result a valid
    // index into m_WaterInstances.
    return (milliseconds / kWaterFrameMs) % kWaterFrameCount;
}

void CMapOutdoor::RenderWater()
{
    if (m_PatchVector.empty() || !IsVisiblePart(PART_WATER))
        return;
    CStateManager& states = CStateManager::Instance();
    // Depth writes are off so that water does not hide what is drawn behind it later. Culling is
    // off so the surface shows from below as well.
    states.SaveRenderState(D3DRS_ZWRITEENABLE, 0);
    states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states.SaveRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    states.SaveRenderState(D3DRS_COLORVERTEX, 1);
    states.SaveRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);

    const CGraphicImageInstance& frame = m_WaterInstances[GetWaterFrame(TimerGetMSec())];
    const CGraphicTexture* frameTexture = frame.IsEmpty() ? nullptr : frame.GetTexture();
    states.SetTexture(0, frameTexture ? frameTexture->GetD3DTexture() : nullptr);

    D3DXMATRIX scaling;
    // Texture coordinates start as camera-space positions. The inverse view takes them back to
    // world space and the scaling makes u = x * base and v = -y * base, so the pattern stays fixed
    // to the ground and runs on across patch borders. With a base of 0.01, world point (500, 300)
    // gets (5, -3).
    D3DXMatrixScaling(&scaling, m_fWaterTexCoordBase, -m_fWaterTexCoordBase, 0.0f);
    const D3DXMATRIX textureMatrix = m_matViewInverse * scaling;
    states.SaveTransform(D3DTS_TEXTURE0, &textureMatrix);
    states.SaveFVF(D3DFVF_WATERVERTEX);
    states.SaveTextureStageState(0, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEPOSITION);
    states.SaveTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    const D3DSAMPLERSTATETYPE samplers[] = {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER, D3DSAMP_MIPFILTER, D3DSAMP_ADDRESSU,
                                            D3DSAMP_ADDRESSV};
    const uint32_t samplerValues[] = {D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTEXF_LINEAR, D3DTADDRESS_WRAP,
                                      D3DTADDRESS_WRAP};
    for (std::size_t i = 0; i < std::size(samplers); ++i)
        states.SaveSamplerState(0, samplers[i], samplerValues[i]);
    const D3DTEXTURESTAGESTATETYPE stageStates[] = {D3DTSS_COLORARG1, D3DTSS_COLOROP, D3DTSS_ALPHAARG1, D3DTSS_ALPHAOP};
    // Colour comes from the water frame alone and alpha from the vertex, so the vertex alpha
    // decides how far the ground shows through near water.
    const uint32_t stageValues[] = {D3DTA_TEXTURE, D3DTOP_SELECTARG1, D3DTA_DIFFUSE, D3DTOP_SELECTARG1};
    for (std::size_t i = 0; i < std::size(stageStates); ++i)
        states.SaveTextureStageState(0, stageStates[i], stageValues[i]);
    states.SetTexture(1, nullptr);
    states.SaveTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.SaveTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);

    D3DXMATRIX world = m_matWorldForCommonUse;
    // Only the z translation of a local copy changes. All patches share this one height, so their
    // edges still meet.
    world._43 = StepWave(GameMilliseconds());
    states.SaveTransform(D3DTS_WORLD, &world);

    const float nearLimit = GetViewRadiusThreeQuarters();
    for (const auto& [distance, patch] : m_PatchVector)
        if (distance < nearLimit)
            DrawWater(patch);

    // Far water: opaque vertex colour only.
    states.SetTexture(0, nullptr);
    states.SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    for (const auto& [distance, patch] : m_PatchVector)
        if (distance >= nearLimit)
            DrawWater(patch);

    // Each saved state is restored once, in reverse order. The textures of stages 0 and 1 are not
    // saved and are left null.
    states.RestoreTransform(D3DTS_WORLD);
    states.RestoreTextureStageState(1, D3DTSS_ALPHAOP);
    states.RestoreTextureStageState(1, D3DTSS_COLOROP);
    for (D3DTEXTURESTAGESTATETYPE type : stageStates)
        states.RestoreTextureStageState(0, type);
    for (D3DSAMPLERSTATETYPE type : samplers)
        states.RestoreSamplerState(0, type);
    states.RestoreTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS);
    states.RestoreTextureStageState(0, D3DTSS_TEXCOORDINDEX);
    states.RestoreFVF();
    states.RestoreTransform(D3DTS_TEXTURE0);
    states.RestoreRenderState(D3DRS_DIFFUSEMATERIALSOURCE);
    states.RestoreRenderState(D3DRS_COLORVERTEX);
    states.RestoreRenderState(D3DRS_CULLMODE);
    states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    states.RestoreRenderState(D3DRS_ZWRITEENABLE);
}

void CMapOutdoor::DrawWater(int32_t patchIndex)
{
    CTerrainPatchProxy* proxy = GetPatchProxy(patchIndex);
    if (!proxy || !proxy->isUsed())
        return;
    CTerrainPatch* patch = proxy->GetTerrainPatchPtr();
    if (!patch || !patch->IsWaterExist())
        return;
    const uint32_t triangles = patch->GetWaterTriangleCount();
    CGraphicVertexBuffer* buffer = patch->GetWaterVertexBufferPointer();
    if (triangles == 0 || !buffer || !buffer->GetD3DVertexBuffer())
        return;
    CStateManager& states = CStateManager::Instance();
    states.SetStreamSource(0, buffer->GetD3DVertexBuffer(), sizeof(TWaterVertex));
    // The list has no index buffer, so each triangle takes three vertices of its own: 100
    // triangles read 300.
    states.DrawPrimitive(D3DPT_TRIANGLELIST, 0, triangles);
    CGraphicBase::AddFaceCount(triangles);
}
