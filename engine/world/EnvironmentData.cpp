/*
 * Fills an environment record in two stages: Initialize sets the defaults, then a reader
 * overwrites the fields whose keys the text file holds. Both public readers load the text into a
 * local loader and pass it to ReadLoadedEnvironment, which calls one helper per group. The helpers
 * share the loader's current node: each enters its group, reads the keys and steps back to the
 * parent, so the next one starts from the same place. A record that is reused needs Initialize
 * first, or it keeps old values for keys the new file lacks.
 */
#include "world/EnvironmentData.h"

#include "resource/TextFileLoader.h"

#include <cstdlib>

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
    // Direct3D ignores position, range, attenuation and the cone values for a directional light;
    // they are set only so that the structure is fully defined.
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

    // None of the readers below sets this field, so the default outlasts the reading of a file.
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

namespace
{
// The numbers of a key (every token read as a decimal number); false when the key is absent.
bool GetNumbers(const CTextFileLoader& loader, const char* key, std::vector<float>* numbers)
{
    const TTokenVector* tokens = nullptr;
    if (!loader.GetTokenVector(key, &tokens))
        return false;
    numbers->clear();
    numbers->reserve(tokens->size());
    // A token that is not a number becomes 0 through atof, so it still counts toward the sizes the
    // callers check.
    for (const std::string& token : *tokens)
        numbers->push_back(static_cast<float>(std::atof(token.c_str())));
    return true;
}

void GetColor(const CTextFileLoader& loader, const char* key, D3DCOLORVALUE* color)
{
    loader.GetTokenColor(key, &color->r, &color->g, &color->b, &color->a);
}

// The caller must make sure that four numbers exist from first onward; both users do so by testing
// for groups of eight.
D3DCOLORVALUE ColorAt(const std::vector<float>& numbers, std::size_t first)
{
    return D3DCOLORVALUE{numbers[first], numbers[first + 1], numbers[first + 2], numbers[first + 3]};
}

void ReadLight(CTextFileLoader& loader, const char* group, const D3DVECTOR* direction, int32_t* enable,
               D3DLIGHT9* light)
{
    // Leaving here also skips the direction, so a light without its own group does not take the
    // shared one. SetParentNode belongs only to a group that was entered.
    if (!loader.SetChildNode(group))
        return;
    if (direction)
        light->Direction = *direction;
    loader.GetTokenInteger("enable", enable);
    GetColor(loader, "diffuse", &light->Diffuse);
    GetColor(loader, "ambient", &light->Ambient);
    loader.SetParentNode();
}

void ReadDirectionalLights(CTextFileLoader& loader, EnvironmentData* env)
{
    if (!loader.SetChildNode("directionallight"))
        return;
    D3DVECTOR direction{};
    // The direction stands in the outer group and serves both lights; a null pointer tells
    // ReadLight to keep the direction each light already has.
    const bool hasDirection = loader.GetTokenVector3("direction", &direction.x, &direction.y, &direction.z);
    const D3DVECTOR* newDirection = hasDirection ? &direction : nullptr;
    ReadLight(loader, "background", newDirection, &env->bDirLightsEnable[EnvironmentData::ENV_DIRLIGHT_BACKGROUND],
              &env->DirLights[EnvironmentData::ENV_DIRLIGHT_BACKGROUND]);
    ReadLight(loader, "character", newDirection, &env->bDirLightsEnable[EnvironmentData::ENV_DIRLIGHT_CHARACTER],
              &env->DirLights[EnvironmentData::ENV_DIRLIGHT_CHARACTER]);
    loader.SetParentNode();
}

void ReadMaterial(CTextFileLoader& loader, EnvironmentData* env)
{
    if (!loader.SetChildNode("material"))
        return;
    // Specular and power are not read and keep the record's values.
    GetColor(loader, "diffuse", &env->Material.Diffuse);
    GetColor(loader, "ambient", &env->Material.Ambient);
    GetColor(loader, "emissive", &env->Material.Emissive);
    loader.SetParentNode();
}

void ReadFog(CTextFileLoader& loader, EnvironmentData* env)
{
    if (!loader.SetChildNode("fog"))
        return;
    loader.GetTokenInteger("enable", &env->bFogEnable);
    loader.GetTokenInteger("isdensity", &env->bDensityFog);
    // Each distance stands on its own: a file that gives only the far one leaves the near one at
    // 12800 in a fresh record.
    loader.GetTokenFloat("neardistance", &env->fFogNearDistance);
    loader.GetTokenFloat("fardistance", &env->fFogFarDistance);
    GetColor(loader, "color", &env->FogColor);
    loader.SetParentNode();
}

void ReadFilter(CTextFileLoader& loader, EnvironmentData* env)
{
    if (!loader.SetChildNode("filter"))
        return;
    // The other filter keys are read whatever this one says, so a disabled filter still carries
    // its colour and blend values.
    loader.GetTokenInteger("enable", &env->bFilteringEnable);
    GetColor(loader, "color", &env->FilteringColor);
    loader.GetTokenByte("alphasrc", &env->byFilteringAlphaSrc);
    loader.GetTokenByte("alphadest", &env->byFilteringAlphaDest);
    loader.SetParentNode();
}

void ReadCloudColors(const CTextFileLoader& loader, EnvironmentData* env)
{
    std::vector<float> numbers;
    // Eight numbers make two RGBA colours. A longer list in multiples of eight is accepted, but
    // only its first eight numbers are used.
    if (!GetNumbers(loader, "cloudcolor", &numbers) || numbers.empty() || numbers.size() % 8 != 0)
        return;
    env->CloudGradientColor[0] = ColorAt(numbers, 0);
    env->CloudGradientColor[1] = ColorAt(numbers, 4);
}

void ReadSkyGradient(const CTextFileLoader& loader, EnvironmentData* env)
{
    std::vector<float> numbers;
    if (!GetNumbers(loader, "gradient", &numbers) || numbers.size() % 8 != 0)
        return;
    // The level count is an 8-bit sum, as the two levels are bytes.
    const std::size_t count = static_cast<uint8_t>(env->bySkyBoxGradientLevelUpper + env->bySkyBoxGradientLevelLower);
    // With 3 upper and 2 lower levels the count is 5 and the key must hold 40 numbers; entry 1
    // then takes numbers 8 to 11 as upper and 12 to 15 as lower. Levels of 200 and 100 wrap to 44.
    // On a mismatch the vector keeps its entries while the levels stay as read, so take the number
    // of entries from the vector's size.
    if (numbers.size() / 8 != count)
        return;
    env->SkyBoxGradientColorVector.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        env->SkyBoxGradientColorVector[i] = {ColorAt(numbers, i * 8), ColorAt(numbers, i * 8 + 4)};
}

void ReadSkyBox(CTextFileLoader& loader, EnvironmentData* env)
{
    if (!loader.SetChildNode("skybox"))
        return;
    loader.GetTokenInteger("btexturerendermode", &env->iSkyBoxTextureRenderMode);
    loader.GetTokenVector3("scale", &env->v3SkyBoxScale[0], &env->v3SkyBoxScale[1], &env->v3SkyBoxScale[2]);
    loader.GetTokenByte("gradientlevelupper", &env->bySkyBoxGradientLevelUpper);
    loader.GetTokenByte("gradientlevellower", &env->bySkyBoxGradientLevelLower);
    // The order here is the index order of strSkyBoxFaceFileName, so the two must change together.
    static const char* const kFaceKeys[6] = {"frontfacefilename", "backfacefilename", "leftfacefilename",
                                             "rightfacefilename", "topfacefilename",  "bottomfacefilename"};
    for (std::size_t face = 0; face < 6; ++face)
        loader.GetTokenString(kFaceKeys[face], &env->strSkyBoxFaceFileName[face]);
    loader.GetTokenVector2("cloudscale", &env->v2CloudScale[0], &env->v2CloudScale[1]);
    loader.GetTokenFloat("cloudheight", &env->fCloudHeight);
    loader.GetTokenVector2("cloudtexturescale", &env->v2CloudTextureScale[0], &env->v2CloudTextureScale[1]);
    loader.GetTokenVector2("cloudspeed", &env->v2CloudSpeed[0], &env->v2CloudSpeed[1]);
    loader.GetTokenString("cloudtexturefilename", &env->strCloudTextureFileName);
    ReadCloudColors(loader, env);
    // Has to come after the two gradient levels are read, because it checks the number count
    // against them.
    ReadSkyGradient(loader, env);
    loader.SetParentNode();
}

void ReadLensFlare(CTextFileLoader& loader, EnvironmentData* env)
{
    if (!loader.SetChildNode("lensflare"))
        return;
    loader.GetTokenInteger("enable", &env->bLensFlareEnable);
    GetColor(loader, "brightnesscolor", &env->LensFlareBrightnessColor);
    loader.GetTokenFloat("maxbrightness", &env->fLensFlareMaxBrightness);
    // The main flare has its own switch, stored independently of the lens flare's; neither is
    // tested here.
    loader.GetTokenInteger("mainflareenable", &env->bMainFlareEnable);
    loader.GetTokenString("mainflaretexturefilename", &env->strMainFlareTextureFileName);
    loader.GetTokenFloat("mainflaresize", &env->fMainFlareSize);
    loader.SetParentNode();
}

void ReadLoadedEnvironment(CTextFileLoader& loader, EnvironmentData* env)
{
    // The reserved key and the groups are looked up from the top node. The groups do not depend on
    // each other, so their order is free.
    loader.SetTop();
    loader.GetTokenInteger("reserved", &env->iReserved);
    ReadDirectionalLights(loader, env);
    ReadMaterial(loader, env);
    ReadFog(loader, env);
    ReadFilter(loader, env);
    ReadSkyBox(loader, env);
    ReadLensFlare(loader, env);
}
} // namespace

bool ReadEnvironmentData(EnvironmentData* environment, const char* fileName)
{
    if (!environment || !fileName)
        return false;
    CTextFileLoader loader;
    if (!loader.Load(fileName))
        return false;
    // The record is first touched here, after the load has succeeded, which is what keeps it
    // unchanged on failure.
    ReadLoadedEnvironment(loader, environment);
    return true;
}

bool ReadEnvironmentDataFromMemory(EnvironmentData* environment, const char* fileName, const void* bytes, uint32_t size)
{
    if (!environment || !fileName)
        return false;
    CTextFileLoader loader;
    if (!loader.LoadFromMemory(fileName, bytes, size))
        return false;
    // Sharing this step with the file version means a new key has to be added in one place only.
    ReadLoadedEnvironment(loader, environment);
    return true;
}
