// Settings, adapter test, shader loading and lifetime of the add-on shader effects.
#include "graphics/ShaderFx.h"

#include "base/LogFile.h"
#include "graphics/GraphicDevice.h"
#include "graphics/ShaderFxState.h"
#include "graphics/StateManager.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "platform/gfx/D3DXTexture.h"

#include <cstring>

namespace ShaderFx::detail
{
// Starts the cascade matrices as identity, so the getters have defined values to return before a
// shadow pass has filled them in.
TState::TState()
{
    for (int i = 0; i < kCascadeCount; ++i)
    {
        D3DXMatrixIdentity(&cascadeMatrices[i]);
        D3DXMatrixIdentity(&cascadeViews[i]);
        D3DXMatrixIdentity(&cascadeProjections[i]);
    }
}

// Built on the first call, so it is ready however early a caller comes. DestroyStates assigns a
// fresh value to this same object, so references to it stay valid.
TState& State()
{
    static TState state;
    return state;
}

IDirect3DDevice9Ex* Device()
{
    return CGraphicBase::GetDevice();
}

// The switch is stored even when no state manager exists. When turning it on, the current world
// matrix is read back and set again, so that a matrix set before the switch also passes through
// SetTransform under the new mode. Turning it off sends nothing.
void UseShaderWorldMatrix(bool on)
{
    CStateManager::SetShaderWorldMatrix(on);
    CStateManager* states = CStateManager::InstancePtr();
    if (!on || !states)
        return;
    D3DXMATRIX world;
    states->GetTransform(D3DTS_WORLD, &world);
    states->SetTransform(D3DTS_WORLD, &world);
}
} // namespace ShaderFx::detail

namespace ShaderFx
{
using namespace detail;

namespace
{
struct TShaderFile
{
    const char* primary;
    const char* alternate;
};

// The position is the slot: LoadShaders puts entry i into vertexShaders[i], so reordering the
// entries changes which shader a slot holds. A null alternate means there is no second try. The
// pixel table below works the same way.
const TShaderFile kVertexShaderFiles[VS_COUNT] = {
    {"d:/quor vuva/shader/qel/depthshadowmap.vsc", nullptr},
    {"d:/quor vuva/shader/qel/terrainbase.vsc", nullptr},
    {"d:/quor vuva/shader/qel/objectsshadowmap.vsc", nullptr},
    {"d:/quor vuva/shader/qel/shadowmap_fix.vsc", "d:/quor vuva/shader/qel/shadowmap.vsc"},
};

const TShaderFile kPixelShaderFiles[PS_COUNT] = {
    {"d:/quor vuva/shader/qel/depthshadowmap.psc", nullptr},
    {"d:/quor vuva/shader/qel/depthshadowmap_noclip.psc", nullptr},
    {"d:/quor vuva/shader/qel/terrainbase.psc", nullptr},
    {"d:/quor vuva/shader/qel/objectsshadowmap.psc", nullptr},
    {"d:/quor vuva/shader/qel/shadowmap_fix.psc", "d:/quor vuva/shader/qel/shadowmap.psc"},
};

// The shared device state the capability test reads.
struct TDeviceInfo : public CGraphicBase
{
    static IDirect3D9Ex* Direct3D() { return ms_d3d; }
    static uint32_t Adapter() { return ms_adapterIndex; }
    static uint32_t Behaviour() { return ms_behaviourFlags; }
    static D3DFORMAT BackBufferFormat() { return ms_presentParams.BackBufferFormat; }
};

// The low word holds the major and minor version; the high word marks the shader kind and has to
// be masked off. For example, 0xFFFE0300 gives 0x0300 and passes, while 0xFFFF0200 gives 0x0200
// and fails, though unmasked it would compare as larger.
bool ShaderModelAtLeast3(uint32_t version)
{
    return (version & 0xFFFFu) >= 0x0300u;
}

// The first failing test names the reason; null when the adapter can draw the effects.
const char* FindUnsupportedReason(IDirect3DDevice9Ex* device, bool* r32fFilter)
{
    D3DCAPS9 caps{};
    if (FAILED(device->GetDeviceCaps(&caps)) || !ShaderModelAtLeast3(caps.VertexShaderVersion))
        return "vertex shader 3.0 yok";
    if (!ShaderModelAtLeast3(caps.PixelShaderVersion))
        return "pixel shader 3.0 yok";
    // Looks at how the device was created, not at what the adapter could do. Mixed vertex
    // processing has a flag of its own, so it fails here too.
    if (!(TDeviceInfo::Behaviour() & D3DCREATE_HARDWARE_VERTEXPROCESSING))
        return "yazilim vertex isleme";
    if (caps.MaxTextureWidth < 2048 || caps.MaxTextureHeight < 2048)
        return "2048 doku yok";
    if (CGraphicDevice::IsReducedEffects())
        return "surucu golge cizemiyor";

    IDirect3D9Ex* d3d = TDeviceInfo::Direct3D();
    const uint32_t adapter = TDeviceInfo::Adapter();
    D3DDISPLAYMODE mode{};
    D3DFORMAT display = TDeviceInfo::BackBufferFormat();
    // The format checks expect the adapter's display format, so the current mode is preferred and
    // the back buffer format serves as the fallback when the mode can't be read.
    if (d3d && SUCCEEDED(d3d->GetAdapterDisplayMode(adapter, &mode)))
        display = mode.Format;
    if (!d3d || FAILED(d3d->CheckDeviceFormat(adapter, D3DDEVTYPE_HAL, display, D3DUSAGE_RENDERTARGET, D3DRTYPE_TEXTURE,
                                              D3DFMT_R32F)))
        return "R32F hedef doku yok";
    if (FAILED(d3d->CheckDeviceFormat(adapter, D3DDEVTYPE_HAL, display, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE,
                                      D3DFMT_D16)))
        return "D16 derinlik yok";
    // Each format can pass alone and still not work as a pair, so the colour target and depth
    // surface are also tested together.
    if (FAILED(d3d->CheckDepthStencilMatch(adapter, D3DDEVTYPE_HAL, display, D3DFMT_R32F, D3DFMT_D16)))
        return "R32F + D16 birlikte yok";
    *r32fFilter = SUCCEEDED(
        d3d->CheckDeviceFormat(adapter, D3DDEVTYPE_HAL, display, D3DUSAGE_QUERY_FILTER, D3DRTYPE_TEXTURE, D3DFMT_R32F));
    // Missing R32F filtering does not make the adapter unsupported. It is passed back through
    // r32fFilter, which is written only once the tests above have passed.
    return nullptr;
}

// Logs the first failure and stays silent while runBlock is set. The flag stops SetGraphicsLevel
// from trying again, and releasing the shaders drops those already created, so a partial set is
// not kept. A result of 0 means the file could not be read, not that the device refused it.
void ReportShaderLoadFailure(const char* file, const char* reason, HRESULT result)
{
    TState& s = State();
    if (!s.runBlock)
        TraceError("QelGrafik: golgelendirici yuklenemedi (%s: %s, hr 0x%08X) -> golge ve zemin isigi kapali", file,
                   reason, static_cast<uint32_t>(result));
    s.runBlock = true;
    ReleaseShaders();
}

// Reads the primary file, or the alternate when the primary fails; the reason of the primary
// is the one reported.
bool ReadShader(const TShaderFile& file, uint32_t version, std::vector<uint32_t>& words, const char** reason)
{
    // A primary file that exists but has a bad size or wrong tokens also counts as failed and
    // leads to the alternate. A shader refused later by the device does not.
    if (LoadShaderFile(file.primary, version, words, reason))
        return true;
    const char* alternateReason = nullptr;
    return file.alternate && LoadShaderFile(file.alternate, version, words, &alternateReason);
}
} // namespace

TSettings& Settings()
{
    return State().settings;
}

// Levels outside 0 to 2 become 0. Level 2 uses caster level 3, the others 2, and relief is
// released below level 2. For example, 5 is stored as 0 with caster level 2, releases relief and
// ends in Shutdown.
void SetGraphicsLevel(int level)
{
    TState& s = State();
    if (level < 0 || level > 2)
    {
        s.settings.graphicsLevel = 0;
        s.settings.shadowCasterLevel = 2;
        ReleaseAllRelief();
    }
    else
    {
        s.settings.graphicsLevel = level;
        s.settings.shadowCasterLevel = level == 2 ? 3 : 2;
        if (level < 2)
            ReleaseAllRelief();
    }

    if (s.settings.graphicsLevel == 0)
    {
        Shutdown();
        return;
    }
    // Without a device the settings are kept but nothing is loaded; a later call with a device has
    // to do that.
    if (!Device())
        return;
    // Shaders already loaded must stop here, because LoadShaders writes over the slots without
    // releasing what they hold.
    if (!CheckCapabilities() || s.runBlock || s.shadersLoaded)
        return;
    if (LoadShaders())
        TraceError("QelGrafik: shaders loaded (%d VS + %d PS), level %d", int(VS_COUNT), int(PS_COUNT),
                   s.settings.graphicsLevel);
}

// Values other than 0 and 1 count as 0. Fine shadows ask for 2048, the others for 1024.
void SetShadowFine(int on)
{
    TState& s = State();
    const int fine = (on == 0 || on == 1) ? on : 0;
    s.settings.shadowFine = fine;
    s.settings.shadowSize = fine ? 2048 : 1024;
    if (s.cascadeSize == 0)
        return;
    // Maps are dropped only when their size really changes. With limit2048 set and 1024 maps in
    // place, switching to fine still wants 1024, so the maps stay.
    const uint32_t wanted = s.limit2048 ? 1024u : uint32_t(s.settings.shadowSize);
    if (wanted != s.cascadeSize)
        ReleaseShadowMaps();
}

// Out-of-range values switch the effect off instead of being clamped: a sharpen of 4 becomes 0,
// not 3.
void SetPostEffects(int sharpen, int deathGray)
{
    TState& s = State();
    s.settings.sharpen = (sharpen >= 0 && sharpen <= 3) ? sharpen : 0;
    s.settings.deathGray = (deathGray == 0 || deathGray == 1) ? deathGray : 0;
    // Clears the intensity along with the effect, so no old value is left over for a later
    // switch-on.
    if (s.settings.deathGray == 0)
        s.deathIntensity = 0.0f;
    // The two effects share these resources, so both must be off before they are released.
    if (s.settings.sharpen == 0 && s.settings.deathGray == 0)
        ReleasePostEffect();
}

void SetSoftwareTilingBlock(bool on)
{
    State().softwareTilingBlock = on;
}

// Tests the adapter once and then answers from the stored result, whether good or bad, until
// DestroyStates resets the state.
bool CheckCapabilities()
{
    TState& s = State();
    if (s.capabilitiesTested)
        return s.supported;
    IDirect3DDevice9Ex* device = Device();
    // Returns before capabilitiesTested is set, so a call made too early does not fix the answer
    // at unsupported.
    if (!device)
        return false;
    s.capabilitiesTested = true;
    const char* reason = FindUnsupportedReason(device, &s.r32fFilter);
    s.supported = reason == nullptr;
    if (reason)
        TraceError("QelGrafik: ekran karti desteklemiyor (%s) -> golge ve zemin isigi kapali", reason);
    return s.supported;
}

// The smallest stream accepted is 8 bytes, a version token plus an end token, and the size must be
// a whole number of 32-bit words: 10 bytes fails. The tokens between are not examined. The reason
// is written only on failure.
bool IsValidShaderStream(const void* data, uint32_t size, uint32_t versionToken, const char** reason)
{
    if (size < 8 || size % 4 != 0)
    {
        *reason = "boyut bozuk";
        return false;
    }
    // Copying the tokens out avoids relying on the alignment of the data.
    uint32_t first = 0, last = 0;
    std::memcpy(&first, data, 4);
    std::memcpy(&last, static_cast<const uint8_t*>(data) + size - 4, 4);
    if (first != versionToken || last != kShaderEndToken)
    {
        *reason = "surum / bitis jetonu bozuk";
        return false;
    }
    return true;
}

bool LoadShaderFile(const char* fileName, uint32_t versionToken, std::vector<uint32_t>& words, const char** reason)
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (!packs)
    {
        *reason = "paket yoneticisi yok";
        return false;
    }
    CMappedFile file;
    const void* data = nullptr;
    if (!packs->Get(file, fileName, &data) || !data)
    {
        *reason = "dosya yok";
        return false;
    }
    const uint32_t size = file.Size();
    if (!IsValidShaderStream(data, size, versionToken, reason))
        return false;
    // The words are copied so that they outlive the mapped file, which is destroyed on return. A
    // failed load leaves the caller's vector as it was.
    words.resize(size / 4);
    std::memcpy(words.data(), data, size);
    return true;
}

// All or nothing: the first failure goes through ReportShaderLoadFailure, which releases the
// shaders made so far and sets runBlock. If the third vertex shader fails, the first two are
// released. One word buffer is reused for each file.
bool LoadShaders()
{
    TState& s = State();
    IDirect3DDevice9Ex* device = Device();
    std::vector<uint32_t> words;
    const char* reason = nullptr;
    for (int i = 0; i < VS_COUNT; ++i)
    {
        const TShaderFile& file = kVertexShaderFiles[i];
        if (!ReadShader(file, kVertexShaderVersion, words, &reason))
        {
            ReportShaderLoadFailure(file.primary, reason, 0);
            return false;
        }
        // A missing device takes the same path as a refused shader and so sets runBlock too;
        // SetGraphicsLevel checks for the device beforehand.
        const HRESULT hr = device
                               ? device->CreateVertexShaderFromTokens(words.data(), words.size(), &s.vertexShaders[i])
                               : D3DERR_INVALIDCALL;
        if (FAILED(hr) || !s.vertexShaders[i])
        {
            ReportShaderLoadFailure(file.primary, "CreateVertexShader", hr);
            return false;
        }
    }
    for (int i = 0; i < PS_COUNT; ++i)
    {
        const TShaderFile& file = kPixelShaderFiles[i];
        if (!ReadShader(file, kPixelShaderVersion, words, &reason))
        {
            ReportShaderLoadFailure(file.primary, reason, 0);
            return false;
        }
        const HRESULT hr = device ? device->CreatePixelShaderFromTokens(words.data(), words.size(), &s.pixelShaders[i])
                                  : D3DERR_INVALIDCALL;
        if (FAILED(hr) || !s.pixelShaders[i])
        {
            ReportShaderLoadFailure(file.primary, "CreatePixelShader", hr);
            return false;
        }
    }
    s.shadersLoaded = true;
    return true;
}

// Also runs on a half-filled set after a failed load, so empty slots are expected.
void ReleaseShaders()
{
    TState& s = State();
    CStateManager* states = CStateManager::InstancePtr();
    for (IDirect3DVertexShader9*& shader : s.vertexShaders)
    {
        // The shader is unbound through the state manager before its release, so the manager does
        // not go on naming a shader given up here.
        if (shader && states && states->GetVertexShader() == shader)
            states->SetVertexShader(nullptr);
        SafeRelease(shader);
    }
    for (IDirect3DPixelShader9*& shader : s.pixelShaders)
    {
        if (shader && states && states->GetPixelShader() == shader)
            states->SetPixelShader(nullptr);
        SafeRelease(shader);
    }
    s.shadersLoaded = false;
}

// Returns at once when the texture is already there. Failure does not set runBlock, so the next
// call tries and logs again.
bool LoadBlankNormal()
{
    TState& s = State();
    if (s.blankNormal)
        return true;
    IDirect3DDevice9Ex* device = Device();
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    CMappedFile file;
    const void* data = nullptr;
    if (!device || !packs || !packs->Get(file, kBlankNormalFile, &data) || !data || file.Size() == 0)
    {
        TraceError("QelGrafik: doku yok (%s) -> golge ve zemin isigi kapali", kBlankNormalFile);
        return false;
    }
    const HRESULT hr = D3DXCreateTextureFromFileInMemoryEx(
        device, data, file.Size(), D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED,
        D3DX_FILTER_LINEAR, D3DX_FILTER_LINEAR, 0, nullptr, nullptr, &s.blankNormal);
    // A success code without a texture counts as failure. Clearing the pointer keeps the early
    // return above from mistaking a failed try for a loaded texture.
    if (FAILED(hr) || !s.blankNormal)
    {
        s.blankNormal = nullptr;
        TraceError("QelGrafik: doku acilamadi (%s, hr 0x%08X) -> golge ve zemin isigi kapali", kBlankNormalFile,
                   static_cast<uint32_t>(hr));
        return false;
    }
    return true;
}

IDirect3DTexture9* GetBlankNormal()
{
    return State().blankNormal;
}

void ReleaseBlankNormal()
{
    TState& s = State();
    UnbindTexture(s.blankNormal);
    SafeRelease(s.blankNormal);
}

// Clears the texture from each stage the state manager tracks, since one texture can sit in
// several. A null texture is ignored, so callers may pass slots that are empty.
void UnbindTexture(IDirect3DBaseTexture9* texture)
{
    CStateManager* states = CStateManager::InstancePtr();
    if (!texture || !states)
        return;
    for (uint32_t stage = 0; stage < CStateManager::kStages; ++stage)
    {
        IDirect3DBaseTexture9* bound = nullptr;
        states->GetTexture(stage, &bound);
        if (bound == texture)
            states->SetTexture(stage, nullptr);
    }
}

// Null is refused first, because empty slots are null too and would otherwise match.
bool IsOwnTexture(IDirect3DBaseTexture9* texture)
{
    if (!texture)
        return false;
    const TState& s = State();
    for (IDirect3DTexture9* cascade : s.cascadeTextures)
        if (texture == cascade)
            return true;
    return texture == s.blankNormal || texture == s.wetColor || texture == s.wetGrey || IsReliefTexture(texture);
}

// Works in two passes. The first goes through the state manager so that its record stays in step
// with the device; the second then asks the device itself for what is left.
void UnbindAllOwnTextures()
{
    TState& s = State();
    for (IDirect3DTexture9* cascade : s.cascadeTextures)
        UnbindTexture(cascade);
    UnbindTexture(s.blankNormal);
    UnbindTexture(s.wetColor);
    UnbindTexture(s.wetGrey);
    for (const TReliefSlot& slot : s.relief)
        UnbindTexture(slot.texture);
    IDirect3DDevice9Ex* device = Device();
    if (!device)
        return;
    // Stages the cache does not know of (wet ground's sampler 8) are cleared on the device.
    for (uint32_t stage = 0; stage < 16; ++stage)
    {
        IDirect3DBaseTexture9* bound = nullptr;
        if (FAILED(device->GetTexture(stage, &bound)) || !bound)
            continue;
        // The device's GetTexture adds a reference that must be given back. Ownership is decided
        // before that release, while the pointer is certain to be valid.
        const bool own = IsOwnTexture(bound);
        bound->Release();
        if (own)
            device->SetTexture(stage, nullptr);
    }
}

// Leaves the shaders and the blank normal alone; Shutdown releases those as well.
void ReleaseDeviceResources()
{
    ReleaseShadowMaps();
    ReleaseAllRelief();
    ReleaseScreenCopy();
}

// Ends the pass before its resources go. Clearing limit2048 lets SetShadowFine want 2048 again.
// Settings, the capability result, runBlock and the post effect are left untouched, so a blocked
// run stays blocked.
void Shutdown()
{
    TState& s = State();
    EndPass();
    ReleaseDeviceResources();
    ReleaseBlankNormal();
    s.shadowMapsUnavailable = false;
    s.smoothedValid = false;
    s.limit2048 = false;
    s.wetGroundUnavailable = false;
    ReleaseShaders();
}

void DestroyStates()
{
    EndShadowPass();
    EndPass();
    UnbindWetGround();
    Shutdown();
    ReleasePostEffect();
    TState& s = State();
    // The state holds plain pointers, so the releases above must come first or their objects would
    // be lost. The fresh value also resets the settings, the capability result and runBlock.
    s = TState();
}

int GetPassType()
{
    return State().passType;
}

// The cascades share one size; 0 means a bad index or a cascade without a texture.
float GetCascadeSize(int cascade)
{
    const TState& s = State();
    if (cascade < 0 || cascade >= kCascadeCount || !s.cascadeTextures[cascade])
        return 0.0f;
    return float(s.cascadeSize);
}

// Asks the state manager first and the device only when the state is unset there. The device's
// answer is not stored back.
uint32_t QueryRenderState(D3DRENDERSTATETYPE state)
{
    CStateManager* states = CStateManager::InstancePtr();
    const uint32_t cached = states ? states->GetRenderState(state) : CStateManager::kUnset;
    if (cached != CStateManager::kUnset)
        return cached;
    uint32_t value = 0;
    IDirect3DDevice9Ex* device = Device();
    if (device && SUCCEEDED(device->GetRenderState(state, &value)))
        return value;
    // Still kUnset here, so callers must be ready to get that instead of a real value.
    return cached;
}

// An index other than 1 falls back to cascade 0, so 7 gives the first matrix. The reference points
// into the shared state and shows later changes; copy it to keep a value.
const D3DXMATRIX& GetCascadeMatrix(int cascade)
{
    return State().cascadeMatrices[cascade == 1 ? 1 : 0];
}
const D3DXMATRIX& GetCascadeView(int cascade)
{
    return State().cascadeViews[cascade == 1 ? 1 : 0];
}
const D3DXMATRIX& GetCascadeProjection(int cascade)
{
    return State().cascadeProjections[cascade == 1 ? 1 : 0];
}
const D3DXVECTOR3& GetLightPosition()
{
    return State().lightPosition;
}
const D3DXVECTOR3& GetShadowCenter()
{
    return State().shadowCenter;
}
const D3DXVECTOR3& GetSmoothedLightDirection()
{
    return State().smoothedDirection;
}

// Unlike the matrix getters, a bad index gives null here. No reference is added for the caller.
IDirect3DTexture9* GetCascadeTexture(int cascade)
{
    if (cascade < 0 || cascade >= kCascadeCount)
        return nullptr;
    return State().cascadeTextures[cascade];
}

bool IsR32FFilterable()
{
    return State().r32fFilter;
}
bool AreShadersLoaded()
{
    return State().shadersLoaded;
}
bool IsRunBlocked()
{
    return State().runBlock;
}
} // namespace ShaderFx
