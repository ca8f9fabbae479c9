/*
 * Filters device state changes through the cached copy in m_current and joins small triangle draws
 * into one waiting batch. A typical setter refuses a bad index, returns when the cached value is
 * already equal, sends the waiting batch through BeforeDeviceCall, calls the device and then
 * updates the cache. That order matters because the waiting triangles belong to the old state.
 * SetDefaultState empties the cache and then sends a base set of values, and the constructor runs
 * it. From EndScene to the next BeginScene, transforms go only into the cache, and BeginScene
 * uploads world, projection and view.
 */
#include "graphics/StateManager.h"

#include <algorithm>
#include <cstring>

namespace
{
// Being nonzero, it makes even SetFVF(0) differ from an invalidated cache, so that call reaches
// the device.
constexpr uint32_t kNeverSentFVF = 0xFFFFFFFFu;

// These six types hold a D3DTA source. D3DTSS_COLOROP must stay out: D3DTOP_DISABLE is 1, the same
// number as D3DTA_CURRENT, and StageMeaning would rewrite it. D3DTSS_RESULTARG must stay out too,
// since there D3DTA_CURRENT names a destination.
bool IsStageArgument(D3DTEXTURESTAGESTATETYPE type)
{
    return type == D3DTSS_COLORARG0 || type == D3DTSS_COLORARG1 || type == D3DTSS_COLORARG2 ||
           type == D3DTSS_ALPHAARG0 || type == D3DTSS_ALPHAARG1 || type == D3DTSS_ALPHAARG2;
}

// What a stage value means to the device: at stage 0 the current colour is still the diffuse
// colour, so interface images (current) and texts (diffuse) share one state and one batch.
uint32_t StageMeaning(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t value)
{
    // kUnset passes through unchanged, because its low four bits are 15 and not D3DTA_CURRENT (1),
    // so an argument not yet sent does not match a real one.
    if (stage != 0 || !IsStageArgument(type) || (value & D3DTA_SELECTMASK) != D3DTA_CURRENT)
        return value;
    // Modifier bits survive the swap: D3DTA_CURRENT | D3DTA_COMPLEMENT is 0x11 and becomes 0x10,
    // which is D3DTA_DIFFUSE | D3DTA_COMPLEMENT.
    return (value & ~D3DTA_SELECTMASK) | D3DTA_DIFFUSE;
}
} // namespace

// Takes its own reference on the device, which the destructor gives back. With a null device
// SetDefaultState returns at once, so the cache keeps its zeroed initial contents instead of
// kUnset.
CStateManager::CStateManager(IDirect3DDevice9Ex* device)
{
    if (device)
        device->AddRef();
    m_device = device;
    SetDefaultState();
}

CStateManager::~CStateManager()
{
    if (m_device)
        m_device->Release();
}

// Makes the block forget what the device holds. Numeric states get kUnset, so the next ordinary
// value is sent. Textures and shaders become null, which is also a legal value: a later set to
// null counts as already done.
void CStateManager::Invalidate(StateBlock& block)
{
    std::fill(&block.renderStates[0], &block.renderStates[0] + kRenderStates, kUnset);
    // The two-dimensional array is filled as one run of 8 * 128 = 1024 entries.
    std::fill(&block.stageStates[0][0], &block.stageStates[0][0] + kStages * kStageStates, kUnset);
    std::fill(&block.samplerStates[0][0], &block.samplerStates[0][0] + kStages * kStageStates, kUnset);
    std::memset(block.vertexConstants, 0, sizeof(block.vertexConstants));
    std::memset(block.pixelConstants, 0, sizeof(block.pixelConstants));
    std::fill(std::begin(block.textures), std::end(block.textures), nullptr);
    block.vertexShader = nullptr;
    block.declaration = nullptr;
    block.pixelShader = nullptr;
    block.fvf = kNeverSentFVF;
    std::memset(block.transforms, 0, sizeof(block.transforms));
    block.material = {};
    std::fill(std::begin(block.streams), std::end(block.streams), StreamSource{});
    block.indices = nullptr;
    block.baseVertexIndex = 0;
}

// Clamps the wanted level to between 1 and the device maximum: 16 wanted with a device limit of 8
// gives 8, and 0 wanted gives 1. It calls the device past the cache, so the caller has to flush
// before it and invalidate after it.
void CStateManager::ApplyMaxAnisotropy()
{
    const uint32_t value = std::max(1u, std::min(ms_wantedAnisotropy, m_deviceMaxAnisotropy));
    for (uint32_t s = 0; s < kStages; ++s)
        m_device->SetSamplerState(s, D3DSAMP_MAXANISOTROPY, value);
}

// The waiting batch goes out under the old state, then the cache is invalidated, and only then do
// the setters run. With old entries still cached they would skip values that look unchanged.
void CStateManager::SetDefaultState()
{
    if (!m_device)
        return;
    FlushBatch();
    // Zeroed first, so capabilities that are not filled in select linear filtering and an
    // anisotropy of 1.
    D3DCAPS9 caps{};
    m_device->GetDeviceCaps(&caps);
    m_defaultMinFilter =
        (caps.TextureFilterCaps & D3DPTFILTERCAPS_MINFANISOTROPIC) ? D3DTEXF_ANISOTROPIC : D3DTEXF_LINEAR;
    m_defaultMagFilter =
        (caps.TextureFilterCaps & D3DPTFILTERCAPS_MAGFANISOTROPIC) ? D3DTEXF_ANISOTROPIC : D3DTEXF_LINEAR;
    m_deviceMaxAnisotropy = caps.MaxAnisotropy;
    ApplyMaxAnisotropy();

    Invalidate(m_current);
    Invalidate(m_saved);

    // With this flag off the three identity matrices enter the cache without a device
    // SetTransform; BeginScene uploads them.
    m_deviceTransforms = false;
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    SetTransform(D3DTS_WORLD, &identity);
    SetTransform(D3DTS_VIEW, &identity);
    SetTransform(D3DTS_PROJECTION, &identity);

    D3DMATERIAL9 material{};
    material.Diffuse = {1, 1, 1, 1};
    material.Ambient = {1, 1, 1, 1};
    SetMaterial(&material);

    SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
    SetRenderState(D3DRS_SPECULARMATERIALSOURCE, D3DMCS_MATERIAL);
    SetRenderState(D3DRS_AMBIENTMATERIALSOURCE, D3DMCS_MATERIAL);
    SetRenderState(D3DRS_EMISSIVEMATERIALSOURCE, D3DMCS_MATERIAL);
    SetRenderState(D3DRS_LASTPIXEL, 0);
    // Once a caller enables the alpha test, a pixel with alpha 0 fails and one with alpha 1 of 255
    // or more passes.
    SetRenderState(D3DRS_ALPHAREF, 1);
    SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    SetRenderState(D3DRS_FOGSTART, 0);
    SetRenderState(D3DRS_FOGEND, 0);
    SetRenderState(D3DRS_FOGDENSITY, 0);
    SetRenderState(D3DRS_STENCILWRITEMASK, 0xFFFFFFFFu);
    SetRenderState(D3DRS_AMBIENT, 0);
    SetRenderState(D3DRS_LOCALVIEWER, 0);
    SetRenderState(D3DRS_NORMALIZENORMALS, 0);
    SetRenderState(D3DRS_VERTEXBLEND, 0);
    SetRenderState(D3DRS_CLIPPLANEENABLE, 0);
    m_device->SetSoftwareVertexProcessing(0);
    SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, 1);
    SetRenderState(D3DRS_MULTISAMPLEMASK, 0xFFFFFFFFu);
    SetRenderState(D3DRS_INDEXEDVERTEXBLENDENABLE, 0);
    SetRenderState(D3DRS_COLORWRITEENABLE, 0xFFFFFFFFu);
    SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
    SetRenderState(D3DRS_SHADEMODE, D3DSHADE_GOURAUD);
    SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
    SetRenderState(D3DRS_BLENDOP, D3DBLENDOP_ADD);
    // Blending starts disabled, but its factors are ready for ordinary transparency, so a caller
    // needs to switch on only D3DRS_ALPHABLENDENABLE.
    SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    SetRenderState(D3DRS_FOGENABLE, 0);
    SetRenderState(D3DRS_FOGCOLOR, 0xFF000000u);
    SetRenderState(D3DRS_FOGTABLEMODE, D3DFOG_NONE);
    SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    SetRenderState(D3DRS_RANGEFOGENABLE, 0);
    SetRenderState(D3DRS_ZENABLE, 1);
    SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    SetRenderState(D3DRS_ZWRITEENABLE, 1);
    SetRenderState(D3DRS_DITHERENABLE, 1);
    SetRenderState(D3DRS_STENCILENABLE, 0);
    SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    SetRenderState(D3DRS_CLIPPING, 1);
    SetRenderState(D3DRS_LIGHTING, 0);
    SetRenderState(D3DRS_SPECULARENABLE, 0);
    SetRenderState(D3DRS_COLORVERTEX, 0);
    for (uint32_t i = 0; i < 8; ++i)
        SetRenderState(D3DRENDERSTATETYPE(D3DRS_WRAP0 + i), 0);

    // Stage 0 multiplies the texture colour by the diffuse colour and takes alpha from the texture
    // alone. D3DTSS_ALPHAARG2 has no effect until a caller picks an alpha operation that reads it.
    SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_CURRENT);
    SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
    SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    // D3DTOP_DISABLE at stage 1 ends the texture cascade there. The arguments are still set, so
    // that a caller who enables a stage can start from known inputs.
    for (uint32_t s = 1; s < kStages; ++s)
    {
        SetTextureStageState(s, D3DTSS_COLOROP, D3DTOP_DISABLE);
        SetTextureStageState(s, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        SetTextureStageState(s, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
        SetTextureStageState(s, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
        SetTextureStageState(s, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        SetTextureStageState(s, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    }
    for (uint32_t s = 0; s < kStages; ++s)
        SetTextureStageState(s, D3DTSS_TEXCOORDINDEX, s);

    for (uint32_t s = 0; s < kStages; ++s)
    {
        SetSamplerState(s, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
        SetSamplerState(s, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
        SetSamplerState(s, D3DSAMP_MIPFILTER, 3);
        SetSamplerState(s, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        SetSamplerState(s, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        SetTextureStageState(s, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
        // The cache starts with no texture, so the device is told explicitly.
        m_device->SetTexture(s, nullptr);
    }

    // Invalidate left the cached shader null, so this call returns early; the direct call below is
    // the one that clears the device's shader.
    SetPixelShader(nullptr);
    m_device->SetPixelShader(nullptr);
    SetFVF(D3DFVF_XYZ);

    static const float zeros[kVertexConstants][4] = {};
    // The zeros also cover registers 20 to 23, where SetTransform puts the shader world matrix.
    // BeginScene sets the world matrix again and so refills them when that option is on.
    SetVertexShaderConstant(0, zeros, kVertexConstants);
    SetPixelShaderConstant(0, zeros, 8);
}

// Flushes before the counter is moved, so a leftover batch counts towards the previous frame. The
// flag has to be set before the three matrices are set again: the values equal the cached ones,
// yet SetTransform then forwards them to the device.
bool CStateManager::BeginScene()
{
    FlushBatch();
    m_lastFrameDrawCalls = m_drawCalls;
    m_drawCalls = 0;
    m_deviceTransforms = true;
    D3DMATRIX m;
    GetTransform(D3DTS_WORLD, &m);
    SetTransform(D3DTS_WORLD, &m);
    GetTransform(D3DTS_PROJECTION, &m);
    SetTransform(D3DTS_PROJECTION, &m);
    GetTransform(D3DTS_VIEW, &m);
    SetTransform(D3DTS_VIEW, &m);
    return m_device && SUCCEEDED(m_device->BeginScene());
}

void CStateManager::EndScene()
{
    // The batch has to be drawn before the device's scene closes.
    FlushBatch();
    if (m_device)
        m_device->EndScene();
    m_deviceTransforms = false;
}

// An equal value returns before BeforeDeviceCall, so redundant sets neither reach the device nor
// break up a batch.
void CStateManager::SetRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    if (state >= kRenderStates || m_current.renderStates[state] == value)
        return;
    BeforeDeviceCall();
    m_device->SetRenderState(state, value);
    m_current.renderStates[state] = value;
}

// Gives kUnset for a state not set since the last Invalidate, and 0 for an index out of range.
uint32_t CStateManager::GetRenderState(D3DRENDERSTATETYPE state) const
{
    return state < kRenderStates ? m_current.renderStates[state] : 0;
}

// There is one slot for each state. Starting at 0, Save(1) and then Save(2) leaves 1 in the slot,
// so Restore gives 1 and the original 0 is lost.
void CStateManager::SaveRenderState(D3DRENDERSTATETYPE state, uint32_t value)
{
    if (state >= kRenderStates)
        return;
    m_saved.renderStates[state] = m_current.renderStates[state];
    SetRenderState(state, value);
}

// Goes through the cached setter, so restoring a value that is still current costs no device call
// and leaves a waiting batch alone.
void CStateManager::RestoreRenderState(D3DRENDERSTATETYPE state)
{
    if (state < kRenderStates)
        SetRenderState(state, m_saved.renderStates[state]);
}

// Skips on equal meaning as well as on equal value. With D3DTA_DIFFUSE cached for a stage 0
// argument, setting D3DTA_CURRENT changes only the cache.
void CStateManager::SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t value)
{
    if (!ValidStage(stage, type))
        return;
    uint32_t& current = m_current.stageStates[stage][type];
    if (current == value)
        return;
    // The same meaning in other words: kept as given, the device is not told.
    if (StageMeaning(stage, type, current) == StageMeaning(stage, type, value))
    {
        // Stored so that Get and Save return the caller's own value, although the device still
        // holds the equivalent one.
        current = value;
        return;
    }
    BeforeDeviceCall();
    m_device->SetTextureStageState(stage, type, value);
    current = value;
}

void CStateManager::GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t* value) const
{
    *value = ValidStage(stage, type) ? m_current.stageStates[stage][type] : 0;
}

// The saved copy is taken from the cache before the new value replaces it.
void CStateManager::SaveTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t value)
{
    if (!ValidStage(stage, type))
        return;
    m_saved.stageStates[stage][type] = m_current.stageStates[stage][type];
    SetTextureStageState(stage, type, value);
}

void CStateManager::RestoreTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type)
{
    if (ValidStage(stage, type))
        SetTextureStageState(stage, type, m_saved.stageStates[stage][type]);
}

void CStateManager::SetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t value)
{
    if (!ValidStage(sampler, type) || m_current.samplerStates[sampler][type] == value)
        return;
    BeforeDeviceCall();
    m_device->SetSamplerState(sampler, type, value);
    m_current.samplerStates[sampler][type] = value;
}

void CStateManager::GetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t* value) const
{
    *value = ValidStage(sampler, type) ? m_current.samplerStates[sampler][type] : 0;
}

// Shares the single-slot rule of SaveRenderState, with a separate slot for each sampler and type.
void CStateManager::SaveSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t value)
{
    if (!ValidStage(sampler, type))
        return;
    m_saved.samplerStates[sampler][type] = m_current.samplerStates[sampler][type];
    SetSamplerState(sampler, type, value);
}

void CStateManager::RestoreSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type)
{
    if (ValidStage(sampler, type))
        SetSamplerState(sampler, type, m_saved.samplerStates[sampler][type]);
}

// The batch must go out before textures[0] changes, because FlushBatch reads that entry to record
// which texture the batch used. The cache stores the plain pointer and adds no reference of its
// own.
void CStateManager::SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture)
{
    if (stage >= kStages || m_current.textures[stage] == texture)
        return;
    BeforeDeviceCall();
    m_device->SetTexture(stage, texture);
    m_current.textures[stage] = texture;
}

// Hands out the cached pointer without AddRef, unlike the device's own GetTexture, so the caller
// must not release it on that account.
void CStateManager::GetTexture(uint32_t stage, IDirect3DBaseTexture9** texture) const
{
    *texture = stage < kStages ? m_current.textures[stage] : nullptr;
}

void CStateManager::SetFVF(uint32_t fvf)
{
    if (m_current.fvf == fvf)
        return;
    BeforeDeviceCall();
    m_device->SetFVF(fvf);
    m_current.fvf = fvf;
}

// A nested SaveFVF overwrites the single saved format, so pairs must not overlap.
void CStateManager::SaveFVF(uint32_t fvf)
{
    m_saved.fvf = m_current.fvf;
    SetFVF(fvf);
}

void CStateManager::RestoreFVF()
{
    SetFVF(m_saved.fvf);
}

void CStateManager::SetVertexShader(IDirect3DVertexShader9* shader)
{
    if (m_current.vertexShader == shader)
        return;
    BeforeDeviceCall();
    m_device->SetVertexShader(shader);
    m_current.vertexShader = shader;
}

void CStateManager::SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration)
{
    if (m_current.declaration == declaration)
        return;
    BeforeDeviceCall();
    m_device->SetVertexDeclaration(declaration);
    m_current.declaration = declaration;
}

void CStateManager::SetPixelShader(IDirect3DPixelShader9* shader)
{
    if (m_current.pixelShader == shader)
        return;
    BeforeDeviceCall();
    m_device->SetPixelShader(shader);
    m_current.pixelShader = shader;
}

// Buffer and stride are compared together, since the same buffer with another stride is read
// differently. The byte offset sent is always 0.
void CStateManager::SetStreamSource(uint32_t stream, IDirect3DVertexBuffer9* buffer, uint32_t stride)
{
    if (stream >= kStreams)
        return;
    StreamSource& s = m_current.streams[stream];
    if (s.buffer == buffer && s.stride == stride)
        return;
    BeforeDeviceCall();
    m_device->SetStreamSource(stream, buffer, 0, stride);
    s.buffer = buffer;
    s.stride = stride;
}

// Direct3D 9's SetIndices takes no base vertex, so that number enters only the cache here.
void CStateManager::SetIndices(IDirect3DIndexBuffer9* buffer, uint32_t baseVertexIndex)
{
    if (m_current.indices == buffer && m_current.baseVertexIndex == baseVertexIndex)
        return;
    BeforeDeviceCall();
    m_device->SetIndices(buffer);
    m_current.indices = buffer;
    m_current.baseVertexIndex = baseVertexIndex;
}

void CStateManager::SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX* matrix)
{
    // D3DTS_WORLD is 256, so the limit of 300 admits world matrices 0 to 43.
    if (type >= kTransforms || !matrix)
        return;
    if (m_deviceTransforms)
    {
        // Transforms always reach the device, but the same matrix again leaves a waiting batch
        // as it is: windows put their unchanged world matrix back around every child.
        const D3DMATRIX& current = m_current.transforms[type];
        // Compares floats by value, so 0 and -0 count as the same, while a matrix holding NaN
        // always counts as changed.
        bool same = true;
        for (int row = 0; row < 4; ++row)
            same = same && std::equal(matrix->m[row], matrix->m[row] + 4, current.m[row]);
        if (!same)
            BeforeDeviceCall();
        m_device->SetTransform(type, matrix);
    }
    // Stored outside a scene too, since BeginScene reads the matrices to upload from here.
    m_current.transforms[type] = *matrix;
    // Shader constants are separate from the device's fixed-function transforms, so this copy is
    // sent even while m_deviceTransforms is off. The transposed matrix fills registers 20 to 23.
    if (type == D3DTS_WORLD && ms_shaderWorldMatrix)
    {
        D3DXMATRIX transposed;
        const D3DXMATRIX world(*matrix);
        D3DXMatrixTranspose(&transposed, &world);
        SetVertexShaderConstant(20, &transposed, 4);
    }
}

// An index out of range leaves the output untouched, whereas the state and texture getters write 0
// or null.
void CStateManager::GetTransform(D3DTRANSFORMSTATETYPE type, D3DMATRIX* matrix) const
{
    if (type < kTransforms)
        *matrix = m_current.transforms[type];
}

// A null matrix still saves the current one, but SetTransform then ignores it, so nothing else
// changes.
void CStateManager::SaveTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX* matrix)
{
    if (type >= kTransforms)
        return;
    m_saved.transforms[type] = m_current.transforms[type];
    SetTransform(type, matrix);
}

void CStateManager::RestoreTransform(D3DTRANSFORMSTATETYPE type)
{
    if (type < kTransforms)
        SetTransform(type, &m_saved.transforms[type]);
}

// Has no equality test, so each call ends a waiting batch. The material must not be null.
void CStateManager::SetMaterial(const D3DMATERIAL9* material)
{
    BeforeDeviceCall();
    m_device->SetMaterial(material);
    m_current.material = *material;
}

void CStateManager::GetMaterial(D3DMATERIAL9* material) const
{
    *material = m_current.material;
}

// The copy lives in a static array, so GetLight still finds it after the manager is destroyed and
// created again.
void CStateManager::SetLight(uint32_t index, const D3DLIGHT9* light)
{
    if (index >= kLights)
        return;
    ms_lights[index] = *light;
    BeforeDeviceCall();
    m_device->SetLight(index, light);
}

void CStateManager::GetLight(uint32_t index, D3DLIGHT9* light) const
{
    if (index < kLights)
        *light = ms_lights[index];
}

// Counts are in registers of four floats, so count 2 reads 32 bytes from data. The range test
// subtracts instead of adding, which cannot wrap: start 90 with count 10 is refused because only 6
// registers remain.
void CStateManager::SetVertexShaderConstant(uint32_t start, const void* data, uint32_t count)
{
    if (start > kVertexConstants || count > kVertexConstants - start)
        return;
    BeforeDeviceCall();
    m_device->SetVertexShaderConstantF(start, static_cast<const float*>(data), count);
    std::memcpy(m_current.vertexConstants[start], data, size_t(count) * 4 * sizeof(float));
}

void CStateManager::SetPixelShaderConstant(uint32_t start, const void* data, uint32_t count)
{
    if (start > kPixelConstants || count > kPixelConstants - start)
        return;
    BeforeDeviceCall();
    m_device->SetPixelShaderConstantF(start, static_cast<const float*>(data), count);
    std::memcpy(m_current.pixelConstants[start], data, size_t(count) * 4 * sizeof(float));
}

// Sending the batch first keeps the drawing order, so triangles queued earlier do not land on top
// of this draw.
void CStateManager::DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount)
{
    BeforeDeviceCall();
    CountDraw();
    m_device->DrawPrimitive(type, startVertex, primitiveCount);
}

void CStateManager::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount,
                                         uint32_t startIndex, uint32_t primitiveCount, int32_t baseVertexIndex)
{
    BeforeDeviceCall();
    CountDraw();
    m_device->DrawIndexedPrimitive(type, baseVertexIndex, minIndex, vertexCount, startIndex, primitiveCount);
}

void CStateManager::DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices,
                                    uint32_t stride)
{
    BeforeDeviceCall();
    CountDraw();
    // The device unbinds stream 0 after a draw from user memory.
    m_current.streams[0] = {};
    m_device->DrawPrimitiveUP(type, primitiveCount, vertices, stride);
}

void CStateManager::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount,
                                           uint32_t primitiveCount, const void* indices, D3DFORMAT indexFormat,
                                           const void* vertices, uint32_t stride)
{
    BeforeDeviceCall();
    CountDraw();
    // An indexed draw from user memory also unbinds the index buffer. Forgetting it here lets the
    // next SetIndices with the same buffer reach the device.
    m_current.indices = nullptr;
    m_current.baseVertexIndex = 0;
    m_current.streams[0] = {};
    m_device->DrawIndexedPrimitiveUP(type, minIndex, vertexCount, primitiveCount, indices, indexFormat, vertices,
                                     stride);
}

// The vertices are copied, so the caller may reuse its memory on return. Counts should be
// multiples of three: joined draws form one list, and a stray vertex would shift the triangles
// that follow it.
void CStateManager::DrawBatchedTriangles(const void* vertices, uint32_t vertexCount, uint32_t stride)
{
    if (!vertices || vertexCount < 3 || stride == 0)
        return;
    // One draw call has one stride. A new vertex format of equal size needs no test here, because
    // SetFVF has already sent the batch.
    if (m_pending.vertexCount != 0 && m_pending.stride != stride)
        FlushBatch();
    const auto* bytes = static_cast<const uint8_t*>(vertices);
    m_pending.vertices.insert(m_pending.vertices.end(), bytes, bytes + size_t(vertexCount) * stride);
    m_pending.vertexCount += vertexCount;
    m_pending.stride = stride;
    if (m_batchDepth == 0)
        FlushBatch();
}

// Calls may nest: after two BeginBatch calls the first EndBatch lowers the depth to 1 and the
// batch keeps waiting, and the second sends it.
void CStateManager::BeginBatch()
{
    ++m_batchDepth;
}

void CStateManager::EndBatch()
{
    // An EndBatch without a matching BeginBatch is ignored, so the depth does not go below 0.
    if (m_batchDepth > 0 && --m_batchDepth == 0)
        FlushBatch();
}

void CStateManager::FlushBatch()
{
    if (m_pending.vertexCount == 0)
        return;
    // Taken first: the draw below must not find the batch still waiting.
    const uint32_t count = m_pending.vertexCount;
    m_pending.vertexCount = 0;
    // Setters flush before they update the cache, so textures[0] is still the texture these
    // triangles were queued with. The bytes are copied before the clear below.
    if (m_batchRecord)
        m_batchRecord->push_back({m_current.textures[0], m_pending.stride, m_pending.vertices});
    if (m_device)
    {
        CountDraw();
        // This draw also unbinds stream 0, so the next SetStreamSource must not be skipped as
        // unchanged.
        m_current.streams[0] = {};
        // Twelve waiting vertices make 12 / 3 = 4 triangles.
        m_device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, count / 3, m_pending.vertices.data(), m_pending.stride);
    }
    // Clearing keeps the vector's capacity, so later batches can reuse the memory.
    m_pending.vertices.clear();
}

// Uses the filters that SetDefaultState chose from the device capabilities. The default state
// itself starts with plain linear, so anisotropic filtering has to be requested for a stage here.
void CStateManager::SetDefaultFiltering(uint32_t stage)
{
    SetSamplerState(stage, D3DSAMP_MINFILTER, m_defaultMinFilter);
    SetSamplerState(stage, D3DSAMP_MAGFILTER, m_defaultMagFilter);
    SetSamplerState(stage, D3DSAMP_MIPFILTER, D3DTEXF_LINEAR);
}

// The wish is stored before the instance check, so a value set before the manager exists is picked
// up by ApplyMaxAnisotropy later.
void CStateManager::SetMaxAnisotropy(uint32_t value)
{
    ms_wantedAnisotropy = value;
    CStateManager* self = InstancePtr();
    if (!self || !self->m_device)
        return;
    const uint32_t v = std::max(1u, std::min(value, self->m_deviceMaxAnisotropy));
    // Goes through the cache, unlike ApplyMaxAnisotropy, so a waiting batch is sent first and
    // repeated values cost nothing.
    for (uint32_t s = 0; s < kStages; ++s)
        self->SetSamplerState(s, D3DSAMP_MAXANISOTROPY, v);
}
