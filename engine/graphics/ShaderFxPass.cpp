// The building and character passes, wet ground, sky light, the end-of-scene check and the
// statistics of the add-on shader effects.
#include "graphics/ShaderFx.h"

#include "base/LogFile.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/ShaderFxState.h"
#include "graphics/StateManager.h"

#include <cstring>

namespace ShaderFx
{
using namespace detail;

namespace
{
// Sampler states a pass overrides on its two shadow-map stages. BindCascadeStages pairs entry k
// here with entry k of its value list, so a reordering or addition has to be made in both places.
constexpr D3DSAMPLERSTATETYPE kPassSamplerStates[kPassSamplerStateCount] = {
    D3DSAMP_MAGFILTER, D3DSAMP_MINFILTER, D3DSAMP_MIPFILTER, D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV,
};
// Texture stage for each cascade: cascade 0 is bound to stage 2, cascade 1 to stage 3. The same
// index selects the slot in savedPassStages.
constexpr uint32_t kPassStages[2] = {2, 3};

// The key is searched for anywhere inside the sky box name and the first matching row wins, so a
// longer key that contains a shorter one would have to stand above it.
struct TSkyLight
{
    const char* key;
    float strength;
};
const TSkyLight kSkyLights[] = {
    {"environment01_front", 7.0f},
    {"environment02_front", 5.0f},
    {"environment03_front", 4.5f},
    {"environment04_front", 7.0f},
    {"environment05_front", 4.0f},
    {"environment06_front", 8.0f},
    {"environment07_front", 7.0f},
    {"skyboxkelvor26", 4.0f},
    {"environment09_front", 11.5f},
    {"environment10_front", 7.5f},
    {"environment11_front", 7.5f},
    {"rain", 7.0f},
    {"storm", 10.0f},
};
// Strength kept when no key occurs in the name, which includes an empty or null name.
constexpr float kDefaultSkyLight = 6.0f;

// Pairs one bit of the mask built by CollectSceneFaults with its log line. The bit is also what
// reportedSceneFaults remembers, so bits must stay distinct.
struct TSceneFault
{
    uint32_t bit;
    const char* line;
};
const TSceneFault kSceneFaults[] = {
    {0x01,
     "QelGrafik: 3B sahneden sonra aygitta vertex shader bagli kaldi -> golge ve zemin isigi bu oturumda kapatildi "
     "(bugunku gorunum)"},
    {0x02,
     "QelGrafik: 3B sahneden sonra aygitta pixel shader bagli kaldi -> golge ve zemin isigi bu oturumda kapatildi "
     "(bugunku gorunum)"},
    {0x04, "QelGrafik: 3B sahneden sonra cizim hedefi arka tampon degil -> golge ve zemin isigi bu oturumda kapatildi "
           "(bugunku gorunum)"},
    {0x08,
     "QelGrafik: 3B sahneden sonra golge haritasi / kabartma dokusu bir doku asamasinda bagli kaldi -> golge ve zemin "
     "isigi bu oturumda kapatildi (bugunku gorunum)"},
    {0x10, "QelGrafik: 3B sahneden sonra kirpma sinamasi / derinlik kaydirmasi bozuk kaldi -> golge ve zemin isigi bu "
           "oturumda "
           "kapatildi (bugunku gorunum)"},
    {0x20, "QelGrafik: 3B sahne sonunda golge / bina / karakter gecisi acik kaldi -> golge ve zemin isigi bu oturumda "
           "kapatildi "
           "(bugunku gorunum)"},
};

void SetPixelConstant(CStateManager& states, uint32_t index, float x, float y, float z, float w)
{
    const float value[4] = {x, y, z, w};
    states.SetPixelShaderConstant(index, value, 1);
}

// Type 1 takes the objects shader pair, any other type the shadow-map-fix pair; off binds null for
// both. The pass flags are left alone, so the callers update passShadersOn and passSuspended
// themselves.
void BindPassShaders(bool on)
{
    TState& s = State();
    CStateManager* states = CStateManager::InstancePtr();
    if (!states)
        return;
    IDirect3DVertexShader9* vertex = nullptr;
    IDirect3DPixelShader9* pixel = nullptr;
    if (on)
    {
        vertex = s.passType == 1 ? s.vertexShaders[VS_OBJECTS_SHADOW_MAP] : s.vertexShaders[VS_SHADOW_MAP_FIX];
        pixel = s.passType == 1 ? s.pixelShaders[PS_OBJECTS_SHADOW_MAP] : s.pixelShaders[PS_SHADOW_MAP_FIX];
    }
    states->SetVertexShader(vertex);
    states->SetPixelShader(pixel);
}

// Takes a snapshot of view, projection, material and light 0 at the start of a pass. Changes made
// to them while the pass is open do not reach the shader constants; only SetActorColor rewrites
// registers 0 and 83 afterwards.
void SetPassConstants(CStateManager& states, int type)
{
    TState& s = State();
    D3DXMATRIX view, projection, viewProjection;
    states.GetTransform(D3DTS_VIEW, &view);
    states.GetTransform(D3DTS_PROJECTION, &projection);
    // The product is transposed so that each register holds one column of the row-vector matrix,
    // the same layout the cascade matrices already have. The three matrices fill vertex registers
    // 4-7, 8-11 and 16-19.
    const D3DXMATRIX product = D3DXMATRIX(view) * D3DXMATRIX(projection);
    D3DXMatrixTranspose(&viewProjection, &product);
    states.SetVertexShaderConstant(4, &viewProjection, 4);
    states.SetVertexShaderConstant(8, &s.cascadeMatrices[0], 4);
    states.SetVertexShaderConstant(16, &s.cascadeMatrices[1], 4);

    D3DMATERIAL9 material{};
    states.GetMaterial(&material);
    D3DLIGHT9 light{};
    states.GetLight(0, &light);
    const D3DXVECTOR3& direction = s.smoothedDirection;
    SetPixelConstant(states, 0, material.Diffuse.r, material.Diffuse.g, material.Diffuse.b, material.Diffuse.a);
    SetPixelConstant(states, 1, direction.x, direction.y, direction.z, 0.0f);
    SetPixelConstant(states, 2, light.Diffuse.r, light.Diffuse.g, light.Diffuse.b, light.Diffuse.a);
    const float shade = type == 1 ? 0.7f : 0.4f;
    SetPixelConstant(states, 3, shade, shade, shade, 1.0f);
    const CCameraManager* cameras = CCameraManager::InstancePtr();
    const CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    // With a camera the fourth component is 1; without one all four components are 0.
    if (camera)
        SetPixelConstant(states, 4, camera->GetEye().x, camera->GetEye().y, camera->GetEye().z, 1.0f);
    else
        SetPixelConstant(states, 4, 0.0f, 0.0f, 0.0f, 0.0f);
    SetPixelConstant(states, 5, s.fogColor.x, s.fogColor.y, s.fogColor.z, s.fogColor.w);
    SetPixelConstant(states, 6, s.fogStart, s.fogEnd, 0.0f, 0.0f);

    // From here the register sets differ by type. Buildings get the diffuse colour a second time
    // in register 9 with alpha forced to 1, and return before the character registers are written.
    if (type == 1)
    {
        SetPixelConstant(states, 9, material.Diffuse.r, material.Diffuse.g, material.Diffuse.b, 1.0f);
        for (uint32_t index : {13u, 85u, 104u, 105u})
            SetPixelConstant(states, index, 0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    SetPixelConstant(states, 7, 0.0f, 0.0f, 0.0f, 0.0f);
    SetPixelConstant(states, 83, 1.0f, 0.0f, 0.0f, 0.0f);
    SetPixelConstant(states, 91, 0.0f, 0.0f, 0.0f, 0.0f);
    SetPixelConstant(states, 92, 0.33f, 0.0f, 0.0f, 0.0f);
}

// Saves what each stage holds before overriding it, so RestoreCascadeStages can undo it. It must
// run once per pass: a second call would save the shadow maps themselves as the state to restore.
void BindCascadeStages(CStateManager& states)
{
    TState& s = State();
    // Linear filtering needs both the fine-shadow setting and a device that can filter the map
    // format; if either is absent the maps are point sampled.
    const uint32_t filter = (s.settings.shadowFine && s.r32fFilter) ? D3DTEXF_LINEAR : D3DTEXF_POINT;
    const uint32_t values[kPassSamplerStateCount] = {filter, filter, D3DTEXF_NONE, D3DTADDRESS_CLAMP,
                                                     D3DTADDRESS_CLAMP};
    for (int i = 0; i < 2; ++i)
    {
        const uint32_t stage = kPassStages[i];
        TPassStage& saved = s.savedPassStages[i];
        states.GetTexture(stage, &saved.texture);
        for (int k = 0; k < kPassSamplerStateCount; ++k)
            states.GetSamplerState(stage, kPassSamplerStates[k], &saved.samplerStates[k]);
        states.SetTexture(stage, s.cascadeTextures[i]);
        for (int k = 0; k < kPassSamplerStateCount; ++k)
            states.SetSamplerState(stage, kPassSamplerStates[k], values[k]);
    }
}

// Counterpart of BindCascadeStages, called by EndPass.
void RestoreCascadeStages(CStateManager& states)
{
    TState& s = State();
    for (int i = 0; i < 2; ++i)
    {
        const uint32_t stage = kPassStages[i];
        TPassStage& saved = s.savedPassStages[i];
        states.SetTexture(stage, saved.texture);
        // kUnset marks a state for which no earlier value was obtained, so there is nothing to
        // write back and it is skipped.
        for (int k = 0; k < kPassSamplerStateCount; ++k)
            if (saved.samplerStates[k] != CStateManager::kUnset)
                states.SetSamplerState(stage, kPassSamplerStates[k], saved.samplerStates[k]);
        // Empties the slot so that it no longer holds the earlier texture once the pass is over.
        saved = TPassStage();
    }
}

// Switches wet ground off: with wetGroundUnavailable set, SetWetGroundColor returns false before
// trying to create the textures again. A null line means the caller writes its own message;
// otherwise the line must take two hexadecimal results.
void ReleaseWetGround(const char* line, HRESULT first, HRESULT second)
{
    TState& s = State();
    if (line)
        TraceError(line, static_cast<uint32_t>(first), static_cast<uint32_t>(second));
    // Restores stages 7 and 8 from the saved bindings first, then removes any remaining binding,
    // so neither texture is released while still set on the device.
    UnbindWetGround();
    UnbindTexture(s.wetColor);
    UnbindTexture(s.wetGrey);
    SafeRelease(s.wetColor);
    SafeRelease(s.wetGrey);
    s.lastWetColor = 0;
    s.wetGroundUnavailable = true;
}

// Makes two one-texel textures. The grey one is filled here once, while the colour one stays
// unwritten until SetWetGroundColor fills it.
bool CreateWetGroundTextures(IDirect3DDevice9Ex* device)
{
    TState& s = State();
    // The caller gets here when either texture is missing, so a surviving one is dropped before
    // its pointer is overwritten.
    SafeRelease(s.wetColor);
    SafeRelease(s.wetGrey);
    const HRESULT colorResult =
        device->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &s.wetColor, nullptr);
    HRESULT greyResult = device->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &s.wetGrey, nullptr);
    // A failed fill is turned into a failed result, so the single check below handles creation and
    // fill errors alike.
    if (SUCCEEDED(greyResult) && s.wetGrey && !FillTexture(s.wetGrey, 0xFF808080u))
        greyResult = E_FAIL;
    if (FAILED(colorResult) || FAILED(greyResult) || !s.wetColor || !s.wetGrey)
    {
        ReleaseWetGround("QelGrafik: islak zemin dokusu olusturulamadi (hr 0x%08X / 0x%08X) -> islak zemin kapali",
                         colorResult, greyResult);
        return false;
    }
    // Zero can never equal a computed wet colour, because that always has alpha 0xFF; the first
    // colour is therefore always written.
    s.lastWetColor = 0;
    return true;
}

// Scales one 8-bit channel to 60 percent, truncates it and puts it back at its position. A channel
// of 255 at shift 16 becomes 153, giving 0x00990000.
uint32_t WetChannel(uint32_t argb, int shift)
{
    const float channel = float((argb >> shift) & 0xFFu);
    return uint32_t(channel / 255.0f * 0.6f * 255.0f) << shift;
}

// Writes the averages once; the finished flag then stops both AddTiming and CountStatisticsFrame.
// Timings are divided by the frame count, but the frame interval by its own count, which is
// smaller because the first frame of a run has no predecessor.
void FinishStatistics()
{
    TState& s = State();
    s.statisticsFinished = true;
    const double frames = kStatisticsFrames;
    const double interval = s.intervalCount > 0 ? s.intervalSum / s.intervalCount : 0.0;
    TraceError("QelGrafik: ilk %d kare ortalamasi (islemci, ms): golge gecisleri %.2f (bina+zemin %.2f, agac %.2f), "
               "golgelendiricili zemin %.2f, bina %.2f, karakter %.2f, kare arasi %.2f (seviye %d, golge haritasi %d)",
               s.statisticsFrames, s.timings[0] / frames, s.timings[2] / frames, s.timings[3] / frames,
               s.timings[1] / frames, s.timings[4] / frames, s.timings[5] / frames, interval, s.settings.graphicsLevel,
               int(s.cascadeSize));
}

// Counts only frames that had shadow maps. A frame without them breaks the chain, so the gap is
// not measured as one long interval: ten counted frames, one without maps and ten more give 20
// frames but 18 intervals.
void CountStatisticsFrame(bool hadShadowMaps)
{
    TState& s = State();
    if (s.statisticsFinished)
        return;
    if (!hadShadowMaps)
    {
        s.lastCountedValid = false;
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (s.lastCountedValid)
    {
        s.intervalSum += std::chrono::duration<double, std::milli>(now - s.lastCounted).count();
        ++s.intervalCount;
    }
    s.lastCounted = now;
    s.lastCountedValid = true;
    if (++s.statisticsFrames >= kStatisticsFrames)
        FinishStatistics();
}

// The null test matters because the cascade surfaces may be null too, and null would then compare
// equal to them.
bool IsShadowMapSurface(IDirect3DSurface9* surface)
{
    const TState& s = State();
    return surface && (surface == s.cascadeSurfaces[0] || surface == s.cascadeSurfaces[1]);
}

// Render target 0 is a shadow map, or a surface that cannot stand for the back buffer.
bool IsForeignTarget(IDirect3DDevice9Ex* device, bool* shadowMapTarget)
{
    // A target that cannot be queried is not reported as foreign, and shadowMapTarget keeps the
    // value the caller gave it.
    IDirect3DSurface9* target = nullptr;
    if (FAILED(device->GetRenderTarget(0, &target)) || !target)
        return false;
    *shadowMapTarget = IsShadowMapSurface(target);
    bool foreign = *shadowMapTarget;
    IDirect3DSurface9* back = nullptr;
    if (!foreign && SUCCEEDED(device->GetBackBuffer(0, 0, &back)) && back && back != target)
    {
        // A different surface is accepted when width, height and format all equal those of the
        // back buffer. A 1024x1024 target against a 1920x1080 back buffer is foreign; if either
        // description fails, the target is not.
        D3DSURFACE_DESC a{}, b{};
        foreign = SUCCEEDED(target->GetDesc(&a)) && SUCCEEDED(back->GetDesc(&b)) &&
                  (a.Width != b.Width || a.Height != b.Height || a.Format != b.Format);
    }
    // GetBackBuffer and GetRenderTarget each add a reference, which has to be given back on every
    // path.
    if (back)
        back->Release();
    target->Release();
    return foreign;
}

// Asks the device rather than the state manager, so bindings made directly on the device are seen
// as well. It changes nothing; each reference returned by a getter is released at once.
uint32_t CollectSceneFaults(IDirect3DDevice9Ex* device, bool* shadowMapTarget)
{
    const TState& s = State();
    uint32_t bits = 0;
    if (s.shadowPassOpen || s.passType != 0)
        bits |= 0x20;
    IDirect3DVertexShader9* vertex = nullptr;
    if (SUCCEEDED(device->GetVertexShader(&vertex)) && vertex)
    {
        bits |= 0x01;
        vertex->Release();
    }
    IDirect3DPixelShader9* pixel = nullptr;
    if (SUCCEEDED(device->GetPixelShader(&pixel)) && pixel)
    {
        bits |= 0x02;
        pixel->Release();
    }
    if (IsForeignTarget(device, shadowMapTarget))
        bits |= 0x04;
    for (uint32_t stage = 0; stage < 16; ++stage)
    {
        IDirect3DBaseTexture9* texture = nullptr;
        if (FAILED(device->GetTexture(stage, &texture)) || !texture)
            continue;
        if (IsOwnTexture(texture))
            bits |= 0x08;
        texture->Release();
    }
    // Both start at 0, so a query that fails without writing a value does not count as a fault.
    uint32_t scissor = 0, depthBias = 0;
    device->GetRenderState(D3DRS_SCISSORTESTENABLE, &scissor);
    device->GetRenderState(D3DRS_DEPTHBIAS, &depthBias);
    if (scissor != 0 || depthBias != 0)
        bits |= 0x10;
    return bits;
}

// Writes each reset through the state manager and again directly to the device, so the device ends
// up reset whatever value the manager currently holds.
void CleanSceneFaults(IDirect3DDevice9Ex* device, bool shadowMapTarget)
{
    CStateManager* states = CStateManager::InstancePtr();
    if (states)
    {
        states->SetVertexShader(nullptr);
        states->SetPixelShader(nullptr);
    }
    device->SetVertexShader(nullptr);
    device->SetPixelShader(nullptr);
    // The open passes are ended before the effects' own textures are unbound, because EndPass puts
    // saved textures back on its stages and those could be own textures too.
    EndShadowPass();
    EndPass();
    UnbindAllOwnTextures();
    if (states)
    {
        states->SetRenderState(D3DRS_DEPTHBIAS, 0);
        states->SetRenderState(D3DRS_SCISSORTESTENABLE, 0);
    }
    device->SetRenderState(D3DRS_DEPTHBIAS, 0);
    device->SetRenderState(D3DRS_SCISSORTESTENABLE, 0);
    // Only a shadow-map target is replaced by the back buffer; any other foreign target stays
    // bound.
    if (!shadowMapTarget)
        return;
    IDirect3DSurface9* back = nullptr;
    if (SUCCEEDED(device->GetBackBuffer(0, 0, &back)) && back)
    {
        device->SetRenderTarget(0, back);
        back->Release();
    }
}

// Logs each kind of fault once per state lifetime, then blocks the effects for the run and shuts
// them down. Bits 0x21, for example, write two lines: the vertex shader left bound and the pass
// left open.
void ReportSceneCheck(uint32_t bits)
{
    TState& s = State();
    for (const TSceneFault& fault : kSceneFaults)
    {
        if (!(bits & fault.bit) || (s.reportedSceneFaults & fault.bit))
            continue;
        s.reportedSceneFaults |= fault.bit;
        TraceError("%s", fault.line);
    }
    s.runBlock = true;
    Shutdown();
}
} // namespace

// Opens a pass, or returns false with nothing changed because all checks come before the first
// state write. Passes do not nest, and SetFrameHasShadowMaps must have been called with true this
// frame. Success binds constants and shadow maps but no shaders; those wait for SetPassShaders.
// Each success needs an EndPass.
bool BeginPass(int type)
{
    TState& s = State();
    CStateManager* states = CStateManager::InstancePtr();
    if (s.passType != 0 || !s.frameHasShadowMaps || s.settings.graphicsLevel <= 0 || !s.shadersLoaded ||
        s.softwareTilingBlock || !states)
        return false;
    if (type == 1 && (!s.vertexShaders[VS_OBJECTS_SHADOW_MAP] || !s.pixelShaders[PS_OBJECTS_SHADOW_MAP]))
        return false;
    if (type == 2 && (!s.vertexShaders[VS_SHADOW_MAP_FIX] || !s.pixelShaders[PS_SHADOW_MAP_FIX]))
        return false;
    if (type != 1 && type != 2)
        return false;

    SetPassConstants(*states, type);
    BindCascadeStages(*states);
    UseShaderWorldMatrix(true);
    s.passType = type;
    s.passShadersOn = false;
    s.passSuspended = false;
    return true;
}

// Does nothing without an open pass, so cleanup code may call it unconditionally. It reverses
// BeginPass: world-matrix mode, shaders, then the saved texture stages.
void EndPass()
{
    TState& s = State();
    if (s.passType == 0)
        return;
    UseShaderWorldMatrix(false);
    CStateManager* states = CStateManager::InstancePtr();
    if (states)
    {
        states->SetVertexShader(nullptr);
        states->SetPixelShader(nullptr);
        RestoreCascadeStages(*states);
    }
    s.passType = 0;
    s.passShadersOn = false;
    s.passSuspended = false;
}

// An explicit choice cancels a pending suspension, so a later ResumePassShaders has no effect.
void SetPassShaders(bool on)
{
    TState& s = State();
    if (s.passType == 0)
        return;
    BindPassShaders(on);
    s.passShadersOn = on;
    s.passSuspended = false;
}

// Remembers the suspension only if the shaders were on. Calls are not counted: a second suspend
// does nothing, and one resume brings the shaders back.
void SuspendPassShaders()
{
    TState& s = State();
    if (s.passType == 0 || !s.passShadersOn)
        return;
    BindPassShaders(false);
    s.passShadersOn = false;
    s.passSuspended = true;
}

void ResumePassShaders()
{
    TState& s = State();
    if (s.passType == 0 || !s.passSuspended)
        return;
    BindPassShaders(true);
    s.passShadersOn = true;
    s.passSuspended = false;
}

// Replaces the material diffuse that the pass start put in register 0 and the 1.0 it put in
// register 83. The next BeginPass of type 2 sets both again.
void SetActorColor(const D3DXVECTOR4& color, float value)
{
    CStateManager* states = CStateManager::InstancePtr();
    if (!states)
        return;
    SetPixelConstant(*states, 0, color.x, color.y, color.z, color.w);
    SetPixelConstant(*states, 83, value, 0.0f, 0.0f, 0.0f);
}

// Only stores the values; they reach the shaders at the next BeginPass, so this has to be called
// before the pass opens.
void SetPassFog(const D3DXVECTOR4& color, bool fogOn, float fogStart, float fogEnd)
{
    TState& s = State();
    s.fogColor = color;
    s.fogStart = fogOn ? fogStart : 100000000.0f;
    s.fogEnd = fogOn ? fogEnd : 200000000.0f;
}

// Goes through a system-memory copy because a default-pool texture that is not dynamic cannot be
// locked. UpdateTexture needs matching formats, so the target must be a one-texel A8R8G8B8 texture
// in the default pool.
bool FillTexture(IDirect3DTexture9* texture, uint32_t argb)
{
    IDirect3DDevice9Ex* device = Device();
    if (!device || !texture)
        return false;
    IDirect3DTexture9* staging = nullptr;
    if (FAILED(device->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &staging, nullptr)) || !staging)
        return false;
    D3DLOCKED_RECT locked{};
    bool written = false;
    if (SUCCEEDED(staging->LockRect(0, &locked, nullptr, 0)) && locked.pBits)
    {
        std::memcpy(locked.pBits, &argb, sizeof(argb));
        // The staging texture must be unlocked before UpdateTexture can read it.
        staging->UnlockRect(0);
        written = SUCCEEDED(device->UpdateTexture(staging, texture));
    }
    staging->Release();
    return written;
}

// Returns true when the colour texture holds the darkened colour. The alpha of the argument is
// ignored and replaced by 0xFF: 0x00FFFFFF is stored as 0xFF999999.
bool SetWetGroundColor(uint32_t argb)
{
    TState& s = State();
    IDirect3DDevice9Ex* device = Device();
    if (s.wetGroundUnavailable || !device)
        return false;
    if ((!s.wetColor || !s.wetGrey) && !CreateWetGroundTextures(device))
        return false;
    const uint32_t color = 0xFF000000u | WetChannel(argb, 16) | WetChannel(argb, 8) | WetChannel(argb, 0);
    // An unchanged colour skips the staging copy, so repeating the call every frame costs little.
    if (color == s.lastWetColor)
        return true;
    if (!FillTexture(s.wetColor, color))
    {
        ReleaseWetGround(nullptr, 0, 0);
        TraceError("QelGrafik: islak zemin rengi yazilamadi -> islak zemin kapali");
        return false;
    }
    s.lastWetColor = color;
    return true;
}

// Stage 7 is set through the state manager, stage 8 directly on the device, and UnbindWetGround
// restores each by the same route. The wetBound test keeps a second call from saving the wet
// textures as the bindings to restore.
void BindWetGround()
{
    TState& s = State();
    IDirect3DDevice9Ex* device = Device();
    CStateManager* states = CStateManager::InstancePtr();
    if (s.wetBound || !device || !states || !s.wetColor || !s.wetGrey)
        return;
    states->GetTexture(7, &s.savedStage7);
    states->SetTexture(7, s.wetColor);
    // If the old binding cannot be read, null is kept, and unbinding then leaves sampler 8 empty.
    if (FAILED(device->GetTexture(8, &s.savedSampler8)))
        s.savedSampler8 = nullptr;
    device->SetTexture(8, s.wetGrey);
    s.wetBound = true;
}

void UnbindWetGround()
{
    TState& s = State();
    if (!s.wetBound)
        return;
    s.wetBound = false;
    CStateManager* states = CStateManager::InstancePtr();
    IDirect3DDevice9Ex* device = Device();
    if (states)
        states->SetTexture(7, s.savedStage7);
    if (device)
        device->SetTexture(8, s.savedSampler8);
    s.savedStage7 = nullptr;
    // The device's GetTexture added a reference when this binding was saved, so it is released
    // once the texture is set back.
    SafeRelease(s.savedSampler8);
}

// Searches the table only when the name changes, so a strength written to the settings directly
// lasts until then. A name containing "environment03_front" gives 4.5.
void SelectSkyLightStrength(const char* skyBoxName)
{
    TState& s = State();
    const std::string name = skyBoxName ? skyBoxName : "";
    // The seen flag lets a first call with an empty name through, which would otherwise equal the
    // initial empty string.
    if (s.skyBoxNameSeen && name == s.lastSkyBoxName)
        return;
    s.skyBoxNameSeen = true;
    s.lastSkyBoxName = name;
    s.settings.skyLightStrength = kDefaultSkyLight;
    for (const TSkyLight& row : kSkyLights)
    {
        if (name.find(row.key) == std::string::npos)
            continue;
        s.settings.skyLightStrength = row.strength;
        return;
    }
}

// Takes and clears the shadow-map note even when the effects are off, so every frame has to set it
// anew. A frame without faults goes to the statistics; any fault leads to cleaning the device
// first and shutting the effects down after.
void EndSceneCheck()
{
    TState& s = State();
    const bool hadShadowMaps = s.frameHasShadowMaps;
    s.frameHasShadowMaps = false;
    IDirect3DDevice9Ex* device = Device();
    if (s.settings.graphicsLevel == 0 || !s.shadersLoaded || !device)
        return;
    bool shadowMapTarget = false;
    const uint32_t bits = CollectSceneFaults(device, &shadowMapTarget);
    if (bits == 0)
    {
        CountStatisticsFrame(hadShadowMaps);
        return;
    }
    CleanSceneFaults(device, shadowMapTarget);
    ReportSceneCheck(bits);
}

// Adds to a running sum, so a slot may be fed several times per frame. As the report reads them,
// slot 0 is the shadow passes, 1 shaded terrain, 2 buildings and terrain in the shadow passes, 3
// trees, 4 the building pass and 5 the character pass. Other slots out of range are ignored.
void AddTiming(int slot, double milliseconds)
{
    TState& s = State();
    if (s.statisticsFinished || slot < 0 || slot >= kTimingSlots)
        return;
    s.timings[slot] += milliseconds;
}
} // namespace ShaderFx
