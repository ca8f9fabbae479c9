// The full-screen pass of the add-on shader effects: sharpen and death grey.
#include "graphics/ShaderFx.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/ShaderFxState.h"
#include "graphics/StateManager.h"

#include <algorithm>
#include <array>

namespace ShaderFx
{
using namespace detail;

namespace
{
// Named in the trace of DisablePostEffect as well as opened by PreparePostShader, so a failed pass
// reports which file it depends on.
constexpr const char* kPostShaderFile = "d:/quor vuva/shader/qel/ekran.psc";
// The version token handed to LoadShaderFile: the high word 0xFFFF marks a pixel shader and 0200
// is version 2.0, the same level that PreparePostShader demands from the device caps.
constexpr uint32_t kPostShaderVersion = 0xFFFF0200u;
// Indexed by the sharpen setting, 0 to 3. RenderPostEffect takes entry 0 for a level outside that
// range, so an odd setting means no sharpening instead of a read past the table.
constexpr float kSharpenStrength[4] = {0.0f, 0.3f, 0.5733333f, 0.9f};
// At the 12 units per second of StepDeathIntensity the ceiling is reached after about 0.42 s (5 /
// 12).
constexpr float kMaxDeathIntensity = 5.0f;
// c20 strength, c21 death intensity, c22 the size of one texel of the copy: a pixel shader 2.0
// cannot ask its texture for its size, and the sharpen kernel reads the neighbouring pixels.
constexpr uint32_t kPostConstantCount = 3;

// Entry i pairs with entry i of kRenderStateValues, and TSavedDevice saves and restores by this
// same list. A render state that DrawScreenCopy changes has to be listed here, or its value stays
// behind for whatever is drawn next.
constexpr std::array<D3DRENDERSTATETYPE, 12> kRenderStates = {
    D3DRS_ZENABLE,          D3DRS_ZWRITEENABLE,      D3DRS_ALPHABLENDENABLE, D3DRS_ALPHATESTENABLE,
    D3DRS_FOGENABLE,        D3DRS_CULLMODE,          D3DRS_FILLMODE,         D3DRS_STENCILENABLE,
    D3DRS_COLORWRITEENABLE, D3DRS_SCISSORTESTENABLE, D3DRS_SRGBWRITEENABLE,  D3DRS_WRAP0,
};
// Colour write 7: red, green and blue written, alpha kept.
constexpr std::array<uint32_t, 12> kRenderStateValues = {0, 0, 0, 0, 0, D3DCULL_NONE, D3DFILL_SOLID, 0, 7, 0, 0, 0};

// Paired by index with kSamplerValues and applied to sampler 0, the one that reads the screen
// copy.
constexpr std::array<D3DSAMPLERSTATETYPE, 6> kSamplerStates = {
    D3DSAMP_MAGFILTER, D3DSAMP_MINFILTER, D3DSAMP_MIPFILTER, D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV, D3DSAMP_SRGBTEXTURE};
// Clamping matters for the sharpen kernel: at the border its neighbour reads repeat the edge pixel
// instead of wrapping to the other side of the screen. Mip filtering is off because the copy has a
// single level.
constexpr std::array<uint32_t, 6> kSamplerValues = {D3DTEXF_LINEAR,    D3DTEXF_LINEAR,    D3DTEXF_NONE,
                                                    D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP, 0};

// A coordinate index or texture transform left over from earlier drawing would change the quad's
// coordinates, so stage 0 is set back to coordinate set 0 with no transform.
constexpr std::array<D3DTEXTURESTAGESTATETYPE, 2> kStageStates = {D3DTSS_TEXCOORDINDEX, D3DTSS_TEXTURETRANSFORMFLAGS};
constexpr std::array<uint32_t, 2> kStageValues = {0, D3DTTFF_DISABLE};

// A pre-transformed vertex with one texture coordinate pair.
struct TScreenVertex
{
    // Position in screen pixels followed by the texture coordinates. The field order is the layout
    // that D3DFVF_XYZRHW | D3DFVF_TEX1 describes, so the two must change together.
    float x, y, z, rhw, u, v;
};
// The size is the stride given to DrawPrimitiveUP: six floats of 4 bytes, with no padding between
// them.
static_assert(sizeof(TScreenVertex) == 24);

// What the pass changes on the device, read before it draws and written back after.
struct TSavedDevice
{
    std::array<uint32_t, kRenderStates.size()> renderStates{};
    std::array<uint32_t, kSamplerStates.size()> samplerStates{};
    std::array<uint32_t, kStageStates.size()> stageStates{};
    // Zero when the vertex layout was set by a declaration and not by an FVF code; Write chooses
    // between the two by this value.
    uint32_t fvf = 0;
    float pixelConstants[kPostConstantCount][4] = {};
    D3DVIEWPORT9 viewport{};
    // This pointer and the three below hold references taken by the Get calls in Read, or null
    // where nothing was bound.
    IDirect3DBaseTexture9* texture = nullptr;
    IDirect3DVertexShader9* vertexShader = nullptr;
    IDirect3DPixelShader9* pixelShader = nullptr;
    IDirect3DVertexDeclaration9* declaration = nullptr;

    // Gives back the references of Read. It runs on every way out of RenderPostEffect after the
    // object exists, including the one where Read fails.
    ~TSavedDevice()
    {
        SafeRelease(texture);
        SafeRelease(vertexShader);
        SafeRelease(pixelShader);
        SafeRelease(declaration);
    }

    // False when a value cannot be read; the references are taken whatever they give.
    bool Read(IDirect3DDevice9Ex* device)
    {
        // The results are gathered with &=, which does not short-circuit, so one failed query does
        // not stop the later ones.
        bool ok = true;
        for (size_t i = 0; i < kRenderStates.size(); ++i)
            ok &= SUCCEEDED(device->GetRenderState(kRenderStates[i], &renderStates[i]));
        for (size_t i = 0; i < kSamplerStates.size(); ++i)
            ok &= SUCCEEDED(device->GetSamplerState(0, kSamplerStates[i], &samplerStates[i]));
        for (size_t i = 0; i < kStageStates.size(); ++i)
            ok &= SUCCEEDED(device->GetTextureStageState(0, kStageStates[i], &stageStates[i]));
        ok &= SUCCEEDED(device->GetFVF(&fvf));
        // Register 20 and the count must match the upload in DrawScreenCopy, since these are the
        // constants that the pass overwrites.
        ok &= SUCCEEDED(device->GetPixelShaderConstantF(20, &pixelConstants[0][0], kPostConstantCount));
        ok &= SUCCEEDED(device->GetViewport(&viewport));
        device->GetTexture(0, &texture);
        device->GetVertexShader(&vertexShader);
        device->GetPixelShader(&pixelShader);
        device->GetVertexDeclaration(&declaration);
        return ok;
    }

    // Puts back what Read stored. Call it only after Read has succeeded, because the fields
    // otherwise still hold their zero defaults and would be written to the device as real values.
    void Write(IDirect3DDevice9Ex* device) const
    {
        device->SetPixelShaderConstantF(20, &pixelConstants[0][0], kPostConstantCount);
        device->SetViewport(&viewport);
        // An FVF code and a vertex declaration replace each other on the device, so just one of
        // them is restored. With neither present the layout is left as it is.
        if (fvf != 0)
            device->SetFVF(fvf);
        else if (declaration)
            device->SetVertexDeclaration(declaration);
        device->SetPixelShader(pixelShader);
        device->SetVertexShader(vertexShader);
        device->SetTexture(0, texture);
        for (size_t i = 0; i < kStageStates.size(); ++i)
            device->SetTextureStageState(0, kStageStates[i], stageStates[i]);
        for (size_t i = 0; i < kSamplerStates.size(); ++i)
            device->SetSamplerState(0, kSamplerStates[i], samplerStates[i]);
        for (size_t i = 0; i < kRenderStates.size(); ++i)
            device->SetRenderState(kRenderStates[i], renderStates[i]);
    }
};

// Moves the death intensity by elapsed time, so the fade lasts equally long at any frame rate.
// RenderPostEffect calls it before its early returns, which keeps lastPostTime fresh even in
// frames that draw nothing. The drop to 0 is immediate when the player is no longer dead or the
// setting is off.
void StepDeathIntensity(bool dead)
{
    TState& s = State();
    const uint32_t now = TimerGetMSec();
    // The first call after a reset has no earlier time to measure from and counts as 0 s. The
    // unsigned subtraction stays right when the millisecond counter wraps around.
    const float dt = s.postTimeValid ? float(now - s.lastPostTime) / 1000.0f : 0.0f;
    s.lastPostTime = now;
    s.postTimeValid = true;
    // A 16 ms frame adds 0.016 * 12 = 0.192. After a one-second stall dt is clamped to 0.25, so a
    // single call adds 3 at most and the fade cannot jump to its end.
    if (s.settings.deathGray == 1 && dead)
        s.deathIntensity = std::min(s.deathIntensity + std::clamp(dt, 0.0f, 0.25f) * 12.0f, kMaxDeathIntensity);
    else
        s.deathIntensity = 0.0f;
}

// The pixel shader, made on first use; false (and the pass switched off) when it cannot be.
bool PreparePostShader(IDirect3DDevice9Ex* device)
{
    TState& s = State();
    if (s.postShader)
        return true;
    // The low word of PixelShaderVersion holds major and minor version, so 0x0200 is 2.0 and
    // 0x0300 passes too.
    D3DCAPS9 caps{};
    if (FAILED(device->GetDeviceCaps(&caps)) || (caps.PixelShaderVersion & 0xFFFFu) < 0x0200u)
    {
        DisablePostEffect("pixel shader 2.0 yok", 0);
        return false;
    }
    // The copy has the size of the screen, which is rarely a power of two. POW2 without
    // NONPOW2CONDITIONAL means that the device cannot make such a texture at all. With the
    // conditional flag it can, provided that addressing is clamped and there are no mip levels, as
    // is the case here.
    if ((caps.TextureCaps & D3DPTEXTURECAPS_POW2) && !(caps.TextureCaps & D3DPTEXTURECAPS_NONPOW2CONDITIONAL))
    {
        DisablePostEffect("ekran boyunda doku yok", 0);
        return false;
    }
    std::vector<uint32_t> words;
    const char* reason = nullptr;
    if (!LoadShaderFile(kPostShaderFile, kPostShaderVersion, words, &reason))
    {
        DisablePostEffect(reason, 0);
        return false;
    }
    // The second argument counts 32-bit tokens, not bytes.
    const HRESULT hr = device->CreatePixelShaderFromTokens(words.data(), words.size(), &s.postShader);
    if (FAILED(hr) || !s.postShader)
    {
        s.postShader = nullptr;
        DisablePostEffect("CreatePixelShader", hr);
        return false;
    }
    return true;
}

// Format is compared along with the size because the copy is created from the target's description
// and filled without any conversion.
bool SameSize(const D3DSURFACE_DESC& a, const D3DSURFACE_DESC& b)
{
    return a.Width == b.Width && a.Height == b.Height && a.Format == b.Format;
}

// Render target 0 when the pass may copy it: the back buffer itself or a target of its size and
// format. Null (frame skipped) otherwise.
IDirect3DSurface9* ReadTarget(IDirect3DDevice9Ex* device, D3DSURFACE_DESC* desc)
{
    // GetRenderTarget adds a reference. It passes to the caller with a non-null result and is
    // released here on the other paths.
    IDirect3DSurface9* target = nullptr;
    if (FAILED(device->GetRenderTarget(0, &target)) || !target || FAILED(target->GetDesc(desc)))
    {
        SafeRelease(target);
        return nullptr;
    }
    IDirect3DSurface9* backBuffer = nullptr;
    device->GetBackBuffer(0, 0, &backBuffer);
    // The pointer comparison settles the usual case without a second GetDesc. If the back buffer
    // could not be fetched the pointer is null, cannot equal the target, and the target counts as
    // unusable.
    bool usable = target == backBuffer;
    D3DSURFACE_DESC backDesc{};
    if (!usable && backBuffer && SUCCEEDED(backBuffer->GetDesc(&backDesc)))
        usable = SameSize(*desc, backDesc);
    SafeRelease(backBuffer);
    // The return below gives null here because SafeRelease clears the pointer that it is handed.
    if (!usable)
        SafeRelease(target);
    return target;
}

// Keeps one copy texture between frames and rebuilds it when the target's width, height or format
// differs, for example after a change of resolution. On failure the whole pass is switched off,
// which also releases a half-made copy through ReleasePostEffect.
bool PrepareScreenCopy(IDirect3DDevice9Ex* device, const D3DSURFACE_DESC& desc)
{
    TState& s = State();
    if (s.screenCopy && s.screenCopySurface && s.screenCopyWidth == desc.Width && s.screenCopyHeight == desc.Height &&
        s.screenCopyFormat == desc.Format)
        return true;
    ReleaseScreenCopy();
    // A render target usage, because StretchRect needs a render target as its destination here,
    // and Direct3D 9 allows that usage only in the default pool.
    HRESULT hr = device->CreateTexture(desc.Width, desc.Height, 1, D3DUSAGE_RENDERTARGET, desc.Format, D3DPOOL_DEFAULT,
                                       &s.screenCopy, nullptr);
    if (FAILED(hr) || !s.screenCopy)
    {
        s.screenCopy = nullptr;
        DisablePostEffect("hedef doku", hr);
        return false;
    }
    hr = s.screenCopy->GetSurfaceLevel(0, &s.screenCopySurface);
    if (FAILED(hr) || !s.screenCopySurface)
    {
        s.screenCopySurface = nullptr;
        DisablePostEffect("hedef yuzey", hr);
        return false;
    }
    // Stored last, so the size check at the top matches only a copy that was completed.
    s.screenCopyWidth = desc.Width;
    s.screenCopyHeight = desc.Height;
    s.screenCopyFormat = desc.Format;
    return true;
}

// Draws the copy over the whole of render target 0 as one quad. It changes device state freely and
// restores nothing, so it has to stand between TSavedDevice::Read and Write.
void DrawScreenCopy(IDirect3DDevice9Ex* device, float strength)
{
    const TState& s = State();
    for (size_t i = 0; i < kRenderStates.size(); ++i)
        device->SetRenderState(kRenderStates[i], kRenderStateValues[i]);
    for (size_t i = 0; i < kSamplerStates.size(); ++i)
        device->SetSamplerState(0, kSamplerStates[i], kSamplerValues[i]);
    for (size_t i = 0; i < kStageStates.size(); ++i)
        device->SetTextureStageState(0, kStageStates[i], kStageValues[i]);
    device->SetTexture(0, s.screenCopy);
    // The vertices are already in screen space, so no vertex shader is wanted.
    device->SetVertexShader(nullptr);
    device->SetPixelShader(s.postShader);
    device->SetFVF(D3DFVF_XYZRHW | D3DFVF_TEX1);
    const D3DVIEWPORT9 viewport{0, 0, s.screenCopyWidth, s.screenCopyHeight, 0.0f, 1.0f};
    device->SetViewport(&viewport);
    // One row per register from c20. For a 1920 x 1080 copy the third row starts with 1/1920 and
    // 1/1080, the step to the neighbouring pixel in texture coordinates.
    const float constants[kPostConstantCount][4] = {
        {strength, 0.0f, 0.0f, 0.0f},
        {s.deathIntensity, 0.0f, 0.0f, 0.0f},
        {1.0f / float(s.screenCopyWidth), 1.0f / float(s.screenCopyHeight), 0.0f, 0.0f}};
    device->SetPixelShaderConstantF(20, &constants[0][0], kPostConstantCount);

    // Direct3D 9 puts pixel centres on whole coordinates but texel centres on halves, so the quad
    // is shifted by half a pixel. At width 1920 it runs from -0.5 to 1919.5, and pixel 0 samples u
    // = 0.5/1920, the exact centre of texel 0. Without the shift the linear filter would blur the
    // picture.
    const float w = float(s.screenCopyWidth) - 0.5f;
    const float h = float(s.screenCopyHeight) - 0.5f;
    const TScreenVertex vertices[4] = {
        {-0.5f, -0.5f, 0.0f, 1.0f, 0.0f, 0.0f},
        {w, -0.5f, 0.0f, 1.0f, 1.0f, 0.0f},
        {-0.5f, h, 0.0f, 1.0f, 0.0f, 1.0f},
        {w, h, 0.0f, 1.0f, 1.0f, 1.0f},
    };
    CStateManager::Instance().DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices, sizeof(TScreenVertex));
}
} // namespace

// Entry point of the pass, to be called once the frame to be filtered is in render target 0. The
// target is copied first and the copy is then drawn back into it through the shader, because a
// surface cannot be sampled while it is being rendered to. Device state is saved just before the
// draw and restored just after it.
void RenderPostEffect(bool dead)
{
    StepDeathIntensity(dead);
    TState& s = State();
    const int level = s.settings.sharpen;
    const float strength = (level >= 0 && level <= 3) ? kSharpenStrength[level] : kSharpenStrength[0];
    // With nothing to show, the function leaves before touching the device, so the shader and the
    // copy are not created until an effect is first needed.
    if ((strength <= 0.0f && s.deathIntensity <= 0.0f) || s.postDisabled)
        return;
    IDirect3DDevice9Ex* device = Device();
    if (!device || !CStateManager::InstancePtr() || !PreparePostShader(device))
        return;

    D3DSURFACE_DESC desc{};
    IDirect3DSurface9* target = ReadTarget(device, &desc);
    if (!target)
        return;
    // The target's reference must be released whether or not the copy exists, so the outcome is
    // kept in a flag and tested after SafeRelease.
    const bool copied = PrepareScreenCopy(device, desc);
    const HRESULT hr =
        copied ? device->StretchRect(target, nullptr, s.screenCopySurface, nullptr, D3DTEXF_NONE) : D3D_OK;
    SafeRelease(target);
    if (!copied)
        return;
    if (FAILED(hr))
    {
        DisablePostEffect("StretchRect", hr);
        return;
    }

    TSavedDevice saved;
    if (!saved.Read(device))
    {
        DisablePostEffect("aygit durumu okunamadi", 0);
        return;
    }
    DrawScreenCopy(device, strength);
    saved.Write(device);
}

// Unbinds the texture before dropping it, and clears the stored size and format so that
// PrepareScreenCopy builds a new copy next time. Calling it again with nothing held is harmless to
// the stored state.
void ReleaseScreenCopy()
{
    TState& s = State();
    UnbindTexture(s.screenCopy);
    SafeRelease(s.screenCopySurface);
    SafeRelease(s.screenCopy);
    s.screenCopyWidth = s.screenCopyHeight = 0;
    s.screenCopyFormat = D3DFMT_UNKNOWN;
}

// Releases the shader and the copy but leaves postDisabled alone, so a pass that was not disabled
// builds both again on its next use.
void ReleasePostEffect()
{
    TState& s = State();
    ReleaseScreenCopy();
    CStateManager* states = CStateManager::InstancePtr();
    // The state manager must not go on naming a shader that is about to be released.
    if (s.postShader && states && states->GetPixelShader() == s.postShader)
        states->SetPixelShader(nullptr);
    SafeRelease(s.postShader);
    s.deathIntensity = 0.0f;
    s.lastPostTime = 0;
    // The next StepDeathIntensity then starts from 0 s instead of counting the whole pause since
    // the last frame.
    s.postTimeValid = false;
}

// Switches the pass off and frees what it holds. The flag is tested before it is set, so the trace
// is written for the first failure and not for later ones.
void DisablePostEffect(const char* reason, HRESULT result)
{
    TState& s = State();
    if (!s.postDisabled)
        TraceError("QelGrafik: tam ekran gecisi kurulamadi (%s, %s, hr 0x%08X) -> keskinlik ve olunce siyah-beyaz bu "
                   "oturumda kapali",
                   reason, kPostShaderFile, static_cast<uint32_t>(result));
    s.postDisabled = true;
    ReleasePostEffect();
}

// Keeps following the death state after the pass was disabled, since RenderPostEffect steps it
// before testing postDisabled.
float GetDeathIntensity()
{
    return State().deathIntensity;
}
bool IsPostEffectDisabled()
{
    return State().postDisabled;
}
} // namespace ShaderFx
