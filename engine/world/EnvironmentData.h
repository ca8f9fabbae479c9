#pragma once

#include "platform/gfx/D3DTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// How a map is lit and what surrounds it: the lights for scenery and characters, the material,
// fog, the full-screen filter, the sky box with clouds and gradient, and the lens flare. The map
// manager owns one record per environment index; Initialize gives every field its default.
struct EnvironmentData
{
    enum ELight
    {
        ENV_DIRLIGHT_BACKGROUND,
        ENV_DIRLIGHT_CHARACTER,
        ENV_DIRLIGHT_NUM
    };

    struct SSkyGradientEntry
    {
        D3DCOLORVALUE upper;
        D3DCOLORVALUE lower;
    };

    EnvironmentData() { Initialize(); }

    void Initialize();
    float GetFogNearDistance() const { return fFogNearDistance; }
    float GetFogFarDistance() const { return fFogFarDistance; }

    std::array<int32_t, ENV_DIRLIGHT_NUM> bDirLightsEnable{};
    std::array<D3DLIGHT9, ENV_DIRLIGHT_NUM> DirLights{};
    D3DMATERIAL9 Material{};

    int32_t bFogEnable = 0;
    int32_t bDensityFog = 0;
    float fFogNearDistance = 0.0f;
    float fFogFarDistance = 0.0f;
    D3DCOLORVALUE FogColor{};

    int32_t bFilteringEnable = 0;
    D3DCOLORVALUE FilteringColor{};
    uint8_t byFilteringAlphaSrc = 0;
    uint8_t byFilteringAlphaDest = 0;

    float fWindStrength = 0.0f;

    std::array<float, 3> v3SkyBoxScale{};
    int32_t iSkyBoxTextureRenderMode = 0;
    uint8_t bySkyBoxGradientLevelUpper = 0;
    uint8_t bySkyBoxGradientLevelLower = 0;
    // Front, back, left, right, top, bottom.
    std::array<std::string, 6> strSkyBoxFaceFileName;

    std::array<float, 2> v2CloudScale{};
    float fCloudHeight = 0.0f;
    std::array<float, 2> v2CloudTextureScale{};
    std::array<float, 2> v2CloudSpeed{};
    std::string strCloudTextureFileName;
    std::array<D3DCOLORVALUE, 2> CloudGradientColor{};
    std::vector<SSkyGradientEntry> SkyBoxGradientColorVector;

    int32_t bLensFlareEnable = 0;
    D3DCOLORVALUE LensFlareBrightnessColor{};
    float fLensFlareMaxBrightness = 0.0f;
    int32_t bMainFlareEnable = 0;
    std::string strMainFlareTextureFileName;
    float fMainFlareSize = 0.0f;

    // Not 0: the selected view-distance set overrides the fog distances and the sky box scale.
    int32_t iReserved = 0;
};

// Reads an environment file (".msenv", a text group file read through the pack manager) into a
// record that already holds the defaults. False, with the record untouched, only when the file
// cannot be loaded; missing groups and keys keep their values, badly formed keys are skipped.
bool ReadEnvironmentData(EnvironmentData* environment, const char* fileName);
// The same from bytes already in memory (fileName names them in log lines).
bool ReadEnvironmentDataFromMemory(EnvironmentData* environment, const char* fileName, const void* bytes,
                                   uint32_t size);
