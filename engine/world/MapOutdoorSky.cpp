// The environment around the outdoor map: the screen filter, the sky box with its clouds and the
// lens flare taken from the environment record, and their render passes.
#include "world/MapOutdoor.h"

#include "base/LogFile.h"
#include "world/EnvironmentData.h"

#include <vector>

namespace
{
constexpr const char* kFlareFolder = "d:/quor vuva/environment";
} // namespace

// The old textures go first because SetEnvironmentSkyBox skips empty file names. Without the
// release, a face or cloud that the new record leaves blank would not be cleared by anything here.
void CMapOutdoor::OnSetEnvironmentDataPtr()
{
    m_SkyBox.ReleaseTextures();
    OnResetEnvironmentDataPtr();
}

// Applies the current record again without releasing textures. With no record it returns at once,
// leaving the filter, sky and flare settings as they were.
void CMapOutdoor::OnResetEnvironmentDataPtr()
{
    if (!mc_pEnvironmentData)
        return;
    SetEnvironmentScreenFilter();
    SetEnvironmentSkyBox();
    SetEnvironmentLensFlare();
}

void CMapOutdoor::SetEnvironmentScreenFilter()
{
    if (!mc_pEnvironmentData)
        return;
    const EnvironmentData& environment = *mc_pEnvironmentData;
    // Any non-zero value turns the filter on, whereas the flare switches in
    // SetEnvironmentLensFlare accept the value 1 alone.
    m_ScreenFilter.SetEnable(environment.bFilteringEnable != 0);
    m_ScreenFilter.SetBlendType(environment.byFilteringAlphaSrc, environment.byFilteringAlphaDest);
    m_ScreenFilter.SetColor(environment.FilteringColor);
}

void CMapOutdoor::SetEnvironmentSkyBox()
{
    if (!mc_pEnvironmentData)
        return;
    const EnvironmentData& environment = *mc_pEnvironmentData;
    m_SkyBox.SetScale(environment.v3SkyBoxScale[0], environment.v3SkyBoxScale[1], environment.v3SkyBoxScale[2]);
    m_SkyBox.SetGradientLevel(environment.bySkyBoxGradientLevelUpper, environment.bySkyBoxGradientLevelLower);
    // Only the value 1 selects the textured sky. Every other value falls back to the diffuse
    // gradient.
    m_SkyBox.SetRenderMode(environment.iSkyBoxTextureRenderMode == 1 ? CSkyObject::SKY_RENDER_MODE_TEXTURE
                                                                     : CSkyObject::SKY_RENDER_MODE_DIFFUSE);
    // The loop index is also the face number, so an empty name leaves a gap and does not shift the
    // faces after it.
    for (uint32_t face = 0; face < environment.strSkyBoxFaceFileName.size(); ++face)
    {
        const std::string& name = environment.strSkyBoxFaceFileName[face];
        if (!name.empty())
            m_SkyBox.SetFaceTexture(name.c_str(), face);
    }
    if (!environment.strCloudTextureFileName.empty())
        m_SkyBox.SetCloudTexture(environment.strCloudTextureFileName.c_str());
    m_SkyBox.SetCloudScale(environment.v2CloudScale[0], environment.v2CloudScale[1]);
    m_SkyBox.SetCloudHeight(environment.fCloudHeight);
    m_SkyBox.SetCloudTextureScale(environment.v2CloudTextureScale[0], environment.v2CloudTextureScale[1]);
    m_SkyBox.SetCloudScrollSpeed(environment.v2CloudSpeed[0], environment.v2CloudSpeed[1]);
    m_SkyBox.Refresh();

    // The record keeps its gradient in its own entry type, so each upper and lower pair is copied
    // into the sky box's type, in the same order.
    std::vector<CSkyBox::TGradientColor> gradient;
    gradient.reserve(environment.SkyBoxGradientColorVector.size());
    for (const EnvironmentData::SSkyGradientEntry& entry : environment.SkyBoxGradientColorVector)
        gradient.push_back(CSkyBox::TGradientColor{entry.upper, entry.lower});
    m_SkyBox.SetSkyColor(gradient, gradient, 1);
    m_SkyBox.SetCloudColor(environment.CloudGradientColor, environment.CloudGradientColor, 1);
    // The transition starts once the sky and cloud colours are both handed over.
    // CMapOutdoor::Update then steps it by calling m_SkyBox.Update() every frame.
    m_SkyBox.StartTransition();
}

void CMapOutdoor::SetEnvironmentLensFlare()
{
    if (!mc_pEnvironmentData)
        return;
    const EnvironmentData& environment = *mc_pEnvironmentData;
    // Only the value 1 switches the flares on.
    const D3DCOLORVALUE& color = environment.LensFlareBrightnessColor;
    m_LensFlare.Configure(environment.bLensFlareEnable == 1, environment.bMainFlareEnable == 1,
                          environment.fLensFlareMaxBrightness, color.r, color.g, color.b);
    m_LensFlare.LoadFlares(kFlareFolder);
    // An empty name skips the main flare, while the settings and the flares from the folder above
    // are still applied.
    if (!environment.strMainFlareTextureFileName.empty())
        m_LensFlare.SetMainFlare(environment.strMainFlareTextureFileName, environment.fMainFlareSize);
}

// Sky and clouds are drawn by the same m_SkyBox but have separate visibility parts, so either can
// be hidden alone.
void CMapOutdoor::RenderSky()
{
    if (IsVisiblePart(PART_SKY))
        m_SkyBox.Render();
}

void CMapOutdoor::RenderCloud()
{
    if (IsVisiblePart(PART_CLOUD))
        m_SkyBox.RenderCloud();
}

// The sun is drawn before the record is checked, so it does not depend on one. The flare
// computation does: it needs the direction of the background light, and without a record it is
// skipped and an error is logged on each call.
void CMapOutdoor::RenderBeforeLensFlare()
{
    m_LensFlare.RenderSun();
    if (!mc_pEnvironmentData)
    {
        TraceError("CMapOutdoor::RenderBeforeLensFlare mc_pEnvironmentData is Null");
        return;
    }
    const D3DVECTOR& direction = mc_pEnvironmentData->DirLights[EnvironmentData::ENV_DIRLIGHT_BACKGROUND].Direction;
    m_LensFlare.Compute(D3DXVECTOR3(direction.x, direction.y, direction.z));
}

void CMapOutdoor::RenderAfterLensFlare()
{
    // The buffers are compared before the flares are drawn, so the comparison is finished by the
    // time RenderFlares runs.
    m_LensFlare.CompareSampleBuffers();
    m_LensFlare.RenderFlares();
}
