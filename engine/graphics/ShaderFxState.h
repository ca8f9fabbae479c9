#pragma once

// The process-wide state of the add-on shader effects, shared by the ShaderFx*.cpp files only.
// Its start values are those of the application's add-on shader state block: level 0, map size
// 1024, caster level 1, the software-tiling block set, sky light strengths 3.8 and 6.0, identity
// matrices, a white fog colour, the light pointing down and the fog range 1e8..2e8.

#include "graphics/ShaderFx.h"

#include <chrono>
#include <string>

namespace ShaderFx::detail
{
enum EVertexShader
{
    VS_DEPTH_SHADOW_MAP,
    VS_TERRAIN_BASE,
    VS_OBJECTS_SHADOW_MAP,
    VS_SHADOW_MAP_FIX,
    VS_COUNT,
};

enum EPixelShader
{
    PS_DEPTH_SHADOW_MAP,
    PS_DEPTH_SHADOW_MAP_NOCLIP,
    PS_TERRAIN_BASE,
    PS_OBJECTS_SHADOW_MAP,
    PS_SHADOW_MAP_FIX,
    PS_COUNT,
};

constexpr int kCascadeCount = 2;
constexpr int kShadowPassStateCount = 11;
constexpr int kPassSamplerStateCount = 5;
constexpr int kTimingSlots = 6;
constexpr int kStatisticsFrames = 200;

constexpr uint32_t kVertexShaderVersion = 0xFFFE0300u;
constexpr uint32_t kPixelShaderVersion = 0xFFFF0300u;
constexpr uint32_t kShaderEndToken = 0x0000FFFFu;

constexpr const char* kBlankNormalFile = "d:/quor vuva/shader/qel/bos_normal.dds";

// One relief texture slot: the texture, whether the current texture set asked for it since the
// last BeginReliefStats, and whether its file failed (not tried again until NORMALMAP_FULL
// changes).
struct TReliefSlot
{
    IDirect3DTexture9* texture = nullptr;
    bool inUse = false;
    bool failed = false;
};

struct TPassStage
{
    IDirect3DBaseTexture9* texture = nullptr;
    uint32_t samplerStates[kPassSamplerStateCount] = {};
};

struct TState
{
    TState();

    TSettings settings;

    bool capabilitiesTested = false;
    bool supported = false;
    bool r32fFilter = false;
    bool shadersLoaded = false;
    bool softwareTilingBlock = true;
    bool runBlock = false;
    bool shadowMapsUnavailable = false;
    bool limit2048 = false;
    bool wetGroundUnavailable = false;
    bool frameHasShadowMaps = false;

    D3DXVECTOR3 smoothedDirection{0.0f, 0.0f, -1.0f};
    uint32_t smoothedTime = 0; // TimerGetMSec of the last update
    bool smoothedValid = false;
    uint32_t cascadeSize = 0;

    IDirect3DVertexShader9* vertexShaders[VS_COUNT] = {};
    IDirect3DPixelShader9* pixelShaders[PS_COUNT] = {};
    IDirect3DTexture9* cascadeTextures[kCascadeCount] = {};
    IDirect3DSurface9* cascadeSurfaces[kCascadeCount] = {};
    IDirect3DSurface9* depthSurface = nullptr;
    IDirect3DTexture9* blankNormal = nullptr;
    IDirect3DTexture9* wetColor = nullptr;
    IDirect3DTexture9* wetGrey = nullptr;
    uint32_t lastWetColor = 0;

    // The open shadow pass and what it changed.
    bool shadowPassOpen = false;
    bool targetChanged = false;
    uint32_t savedShadowStates[kShadowPassStateCount] = {};
    IDirect3DSurface9* savedTarget = nullptr;
    IDirect3DSurface9* savedDepth = nullptr;
    D3DVIEWPORT9 savedViewport{};

    // The open building or character pass.
    int passType = 0;
    bool passShadersOn = false;
    bool passSuspended = false;
    TPassStage savedPassStages[2];

    // Wet ground bound on stage 7 and sampler 8.
    bool wetBound = false;
    IDirect3DBaseTexture9* savedStage7 = nullptr;
    IDirect3DBaseTexture9* savedSampler8 = nullptr;

    D3DXMATRIX cascadeMatrices[kCascadeCount];
    D3DXMATRIX cascadeViews[kCascadeCount];
    D3DXMATRIX cascadeProjections[kCascadeCount];
    D3DXVECTOR3 lightPosition;
    D3DXVECTOR3 shadowCenter;

    D3DXVECTOR4 fogColor{1.0f, 1.0f, 1.0f, 1.0f};
    float fogStart = 100000000.0f;
    float fogEnd = 200000000.0f;

    std::string lastSkyBoxName;
    bool skyBoxNameSeen = false;

    uint32_t reportedSceneFaults = 0;

    // Relief textures and their load statistics.
    TReliefSlot relief[kReliefCount];
    int reliefGeneration = 0;
    int reliefFilesLoaded = 0;
    uint64_t reliefBytesLoaded = 0;
    std::chrono::steady_clock::time_point reliefStatsStart{};
    int reliefReports = 0;
    int reliefMessages = 0;

    // The full-screen pass.
    float deathIntensity = 0.0f;
    uint32_t lastPostTime = 0;
    bool postTimeValid = false;
    bool postDisabled = false;
    IDirect3DPixelShader9* postShader = nullptr;
    IDirect3DTexture9* screenCopy = nullptr;
    IDirect3DSurface9* screenCopySurface = nullptr;
    uint32_t screenCopyWidth = 0;
    uint32_t screenCopyHeight = 0;
    D3DFORMAT screenCopyFormat = D3DFMT_UNKNOWN;

    double timings[kTimingSlots] = {};
    double intervalSum = 0.0;
    int intervalCount = 0;
    int statisticsFrames = 0;
    bool statisticsFinished = false;
    bool lastCountedValid = false;
    std::chrono::steady_clock::time_point lastCounted{};
};

TState& State();
IDirect3DDevice9Ex* Device();
// While a shadow, building or character pass is open, the world transform also reaches the
// pass shaders (vertex registers c20..c23); switching on sends the current one at once.
void UseShaderWorldMatrix(bool on);
// Release and clear one reference-counted pointer.
template <typename T>
void SafeRelease(T*& object)
{
    if (!object)
        return;
    object->Release();
    object = nullptr;
}
} // namespace ShaderFx::detail
