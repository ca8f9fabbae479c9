#include "world/EnvironmentData.h"

namespace
{
constexpr D3DCOLORVALUE Color(float r, float g, float b, float a)
{
    return D3DCOLORVALUE{r, g, b, a};
}

D3DLIGHT9 DefaultDirectionalLight()
{
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = Color(1.0f, 1.0f, 1.0f, 1.0f);
    light.Specular = Color(1.0f, 1.0f, 1.0f, 1.0f);
    light.Ambient = Color(0.5f, 0.5f, 0.5f, 1.0f);
    light.Position = D3DVECTOR{0.0f, 0.0f, 0.0f};
    light.Direction = D3DVECTOR{0.5f, 0.5f, -0.5f};
    light.Range = 0.0f;
    light.Falloff = 1.0f;
    light.Attenuation0 = 0.0f;
    light.Attenuation1 = 1.0f;
    light.Attenuation2 = 0.0f;
    light.Theta = 0.0f;
    light.Phi = 0.0f;
    return light;
}
} // namespace

void EnvironmentData::Initialize()
{
    bDirLightsEnable.fill(0);
    DirLights.fill(DefaultDirectionalLight());

    Material.Diffuse = Color(0.8f, 0.8f, 0.8f, 1.0f);
    Material.Ambient = Color(0.8f, 0.8f, 0.8f, 1.0f);
    Material.Specular = Color(0.0f, 0.0f, 0.0f, 1.0f);
    Material.Emissive = Color(0.8f, 0.8f, 0.8f, 1.0f);
    Material.Power = 0.0f;

    bFogEnable = 0;
    bDensityFog = 0;
    fFogNearDistance = 12800.0f;
    fFogFarDistance = 17920.0f;
    FogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);

    bFilteringEnable = 0;
    FilteringColor = Color(0.3f, 0.1f, 0.1f, 0.0f);
    byFilteringAlphaSrc = 2;
    byFilteringAlphaDest = 2;

    fWindStrength = 0.2f;

    v3SkyBoxScale = {3500.0f, 3500.0f, 3500.0f};
    iSkyBoxTextureRenderMode = 0;
    bySkyBoxGradientLevelUpper = 0;
    bySkyBoxGradientLevelLower = 0;
    for (std::string& face : strSkyBoxFaceFileName)
        face.clear();

    v2CloudScale = {200000.0f, 200000.0f};
    fCloudHeight = 30000.0f;
    v2CloudTextureScale = {4.0f, 4.0f};
    v2CloudSpeed = {0.001f, 0.001f};
    strCloudTextureFileName.clear();
    CloudGradientColor.fill(Color(0.0f, 0.0f, 0.0f, 0.0f));
    SkyBoxGradientColorVector.clear();

    bLensFlareEnable = 0;
    LensFlareBrightnessColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    fLensFlareMaxBrightness = 1.0f;
    bMainFlareEnable = 0;
    strMainFlareTextureFileName.clear();
    fMainFlareSize = 0.2f;

    iReserved = 0;
}
