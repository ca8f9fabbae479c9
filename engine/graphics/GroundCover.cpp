/*
 * Scatters grass tufts over the terrain around a point and draws them with hardware instancing.
 * The ground is split into square cells whose tufts come from a seed made of the cell's
 * coordinates, so a dropped cell grows back the same on unchanged terrain. SelectMap sets the map
 * and style, CreateResources makes the shaders and the tuft mesh, UpdateCells drops, lists and
 * builds cells, and DrawCells draws the listed ones. All of them share one state object without
 * locking, and a failed set-up step switches the grass off until Destroy.
 */
#include "graphics/GroundCover.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/Frustum.h"
#include "graphics/GraphicBase.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "platform/gfx/D3DXTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace GroundCover
{
namespace
{
constexpr const char* kVertexShaderFile = "d:/quor vuva/shader/qel/cimen.vsc";
constexpr const char* kPixelShaderFile = "d:/quor vuva/shader/qel/cimen.psc";
constexpr const char* kTextureFiles[kTextureCount] = {
    "d:/quor vuva/shader/qel/cimen_ot1.dds",    "d:/quor vuva/shader/qel/cimen_ot2.dds",
    "d:/quor vuva/shader/qel/cimen_ot3.dds",    "d:/quor vuva/shader/qel/cimen_ot4.dds",
    "d:/quor vuva/shader/qel/cimen_basak1.dds", "d:/quor vuva/shader/qel/cimen_basak2.dds",
    "d:/quor vuva/shader/qel/cimen_cicek1.dds", "d:/quor vuva/shader/qel/cimen_cicek2.dds",
};
constexpr const char* kGrassMaps[] = {"varek2_map_a1", "varek2_map_b1", "varek2_map_c1", "map_n_threeway", "wasteland"};
// Rows are styles 1 to 3, columns are variants, and the values index kTextureFiles: style 2,
// variant 0 gives 5, the second basak texture. -1 means no texture; ChooseVariant does not pick
// variant 3 for style 1.
constexpr int kStyleTextures[3][kVariantCount] = {{0, 1, 6, -1}, {5, 4, 0, 1}, {1, 5, 6, 7}};
constexpr float kWindStrengths[4] = {0.0f, 10.0f, 15.0f, 20.0f};

// Dropping farther out than building stops cells at the edge from being freed and rebuilt as the
// point moves back and forth. A cell 10000 away is kept if it exists, but neither built nor drawn.
constexpr float kDropDistance = 11200.0f;
constexpr float kBuildDistance = 9136.0f;
// Half the side of the square searched for cells; the build distance then cuts the corners.
constexpr float kCandidateReach = 8000.0f;
constexpr float kTwoPi = 6.28318530717958647692f;

struct TTuftVertex
{
    float x, y, z, u, v;
};
// Two upright cards, 160 wide and 160 high, crossing at the origin. Texture v is 1 at the ground
// and 0 at the tip.
constexpr TTuftVertex kTuftVertices[8] = {
    {-80, 0, 0, 0, 1}, {80, 0, 0, 1, 1}, {-80, 0, 160, 0, 0}, {80, 0, 160, 1, 0},
    {0, -80, 0, 0, 1}, {0, 80, 0, 1, 1}, {0, -80, 160, 0, 0}, {0, 80, 160, 1, 0},
};
// Two triangles per card. The draw call's 8 vertices and 4 triangles must match these two tables.
constexpr uint16_t kTuftIndices[12] = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};

// The pointers are raw and nothing releases them when the state goes out of existence, so Destroy
// has to run while the device is still usable.
struct TState
{
    IDirect3DVertexShader9* vertexShader = nullptr;
    IDirect3DPixelShader9* pixelShader = nullptr;
    IDirect3DVertexDeclaration9* declaration = nullptr;
    IDirect3DVertexBuffer9* tuftVertices = nullptr;
    IDirect3DIndexBuffer9* tuftIndices = nullptr;
    IDirect3DTexture9* textures[kTextureCount] = {};
    // Marks textures whose loading was attempted, so that a missing file is not searched for and
    // logged again on each draw.
    bool tried[kTextureCount] = {};
    bool disabled = false;
    std::map<uint32_t, TCell> cells;
    // Used only as an identity to notice a map change; it is not dereferenced here.
    const void* map = nullptr;
    std::string mapName;
    int style = 0;
    float windStrength = 0.0f;
};

TState& State()
{
    static TState state;
    return state;
}

template <typename T>
void SafeRelease(T*& object)
{
    // Nulling the pointer afterwards makes a second release do nothing and lets the creation steps
    // see that the object is gone.
    if (!object)
        return;
    object->Release();
    object = nullptr;
}

// Xorshift step that advances the caller's state. Zero would stay zero for good, so the seed must
// not be zero.
uint32_t NextRandom(uint32_t& s)
{
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Uses the low 24 bits, which a float holds exactly: 0x800000 gives 0.5, and the largest value
// stays just below 1.
float Unit(uint32_t value)
{
    return float(value & 0xFFFFFFu) * (1.0f / 16777216.0f);
}

// Both coordinates must fit in 16 bits or cells would share keys. Cell (3, 5) gives 0x00030005;
// UpdateCells splits it again with a shift and a mask.
uint32_t CellKey(uint32_t x, uint32_t y)
{
    return (x << 16) | y;
}

float CellCentre(uint32_t index)
{
    return (float(index) + 0.5f) * kCellSize;
}

void ReleaseCell(TCell& cell)
{
    SafeRelease(cell.buffer);
}

// Disables grass and answers false, for the set-up steps.
bool Fail(const char* reason, HRESULT result)
{
    Disable(reason, result);
    return false;
}

// The low word holds major and minor version, so 3.0 reads as 0x0300 and 2.0 as 0x0200. The high
// word only tells vertex from pixel shaders and is masked off.
bool ShaderModel3(const D3DCAPS9& caps)
{
    return (caps.VertexShaderVersion & 0xFFFFu) >= 0x0300u && (caps.PixelShaderVersion & 0xFFFFu) >= 0x0300u;
}

bool CreateShaders(IDirect3DDevice9Ex* device)
{
    TState& s = State();
    std::vector<uint32_t> words;
    if (!s.vertexShader)
    {
        // The token is the first word of a compiled 3.0 vertex shader; pixel shaders use 0xFFFF in
        // the high half.
        if (!LoadShaderFile(kVertexShaderFile, 0xFFFE0300u, words))
            return Fail(kVertexShaderFile, 0);
        const HRESULT hr = device->CreateVertexShaderFromTokens(words.data(), words.size(), &s.vertexShader);
        if (FAILED(hr) || !s.vertexShader)
        {
            s.vertexShader = nullptr;
            return Fail("CreateVertexShader", hr);
        }
    }
    if (!s.pixelShader)
    {
        if (!LoadShaderFile(kPixelShaderFile, 0xFFFF0300u, words))
            return Fail(kPixelShaderFile, 0);
        const HRESULT hr = device->CreatePixelShaderFromTokens(words.data(), words.size(), &s.pixelShader);
        if (FAILED(hr) || !s.pixelShader)
        {
            s.pixelShader = nullptr;
            return Fail("CreatePixelShader", hr);
        }
    }
    return true;
}

bool CreateDeclaration(IDirect3DDevice9Ex* device)
{
    TState& s = State();
    if (s.declaration)
        return true;
    // Stream 0 carries the tuft mesh, position then texture coordinates at byte 12, matching
    // TTuftVertex. Stream 1 carries one float4 per tuft: x, y, z and angle as BuildCell writes
    // them.
    const D3DVERTEXELEMENT9 elements[] = {
        {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0},
        {0, 12, D3DDECLTYPE_FLOAT2, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 0},
        {1, 0, D3DDECLTYPE_FLOAT4, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_TEXCOORD, 1},
        D3DDECL_END(),
    };
    const HRESULT hr = device->CreateVertexDeclaration(elements, &s.declaration);
    if (FAILED(hr) || !s.declaration)
    {
        s.declaration = nullptr;
        return Fail("CreateVertexDeclaration", hr);
    }
    return true;
}

bool CreateTuftBuffers(IDirect3DDevice9Ex* device)
{
    TState& s = State();
    void* data = nullptr;
    if (!s.tuftVertices)
    {
        HRESULT hr = device->CreateVertexBuffer(sizeof(kTuftVertices), D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT,
                                                &s.tuftVertices, nullptr);
        if (FAILED(hr) || !s.tuftVertices)
        {
            s.tuftVertices = nullptr;
            return Fail("tutam kose tamponu", hr);
        }
        hr = s.tuftVertices->Lock(0, sizeof(kTuftVertices), &data, 0);
        if (FAILED(hr) || !data)
        {
            // Released so that HasResources cannot take a buffer that was never filled for a
            // finished one.
            SafeRelease(s.tuftVertices);
            return Fail("tutam kose tamponu kilit", hr);
        }
        std::memcpy(data, kTuftVertices, sizeof(kTuftVertices));
        s.tuftVertices->Unlock();
    }
    if (!s.tuftIndices)
    {
        HRESULT hr = device->CreateIndexBuffer(sizeof(kTuftIndices), D3DUSAGE_WRITEONLY, D3DFMT_INDEX16,
                                               D3DPOOL_DEFAULT, &s.tuftIndices, nullptr);
        if (FAILED(hr) || !s.tuftIndices)
        {
            s.tuftIndices = nullptr;
            return Fail("tutam dizin tamponu", hr);
        }
        data = nullptr;
        hr = s.tuftIndices->Lock(0, sizeof(kTuftIndices), &data, 0);
        if (FAILED(hr) || !data)
        {
            SafeRelease(s.tuftIndices);
            return Fail("tutam dizin tamponu kilit", hr);
        }
        std::memcpy(data, kTuftIndices, sizeof(kTuftIndices));
        s.tuftIndices->Unlock();
    }
    return true;
}

// Writes the tufts into a new instance buffer; the cell keeps no buffer and no tufts when the
// device refuses.
void FillCellBuffer(const std::vector<TInstance>& tufts, TCell& record)
{
    IDirect3DDevice9Ex* device = CGraphicBase::GetDevice();
    // BuildCell calls this only with at least one tuft, since a buffer of zero bytes cannot be
    // created.
    const uint32_t bytes = uint32_t(tufts.size() * sizeof(TInstance));
    void* data = nullptr;
    if (!device ||
        FAILED(device->CreateVertexBuffer(bytes, D3DUSAGE_WRITEONLY, 0, D3DPOOL_DEFAULT, &record.buffer, nullptr)) ||
        !record.buffer || FAILED(record.buffer->Lock(0, bytes, &data, 0)) || !data)
    {
        // Covers both failures: the pointer is null if creation failed and set if only the lock
        // did.
        SafeRelease(record.buffer);
        record.total = 0;
        return;
    }
    std::memcpy(data, tufts.data(), bytes);
    record.buffer->Unlock();
}

// Paired by index with kDrawValues. SetDrawConstants reads entry 6, the fog switch, from the saved
// values, so the order matters.
constexpr D3DRENDERSTATETYPE kDrawStates[] = {
    D3DRS_ALPHABLENDENABLE, D3DRS_ALPHATESTENABLE, D3DRS_ZENABLE, D3DRS_ZWRITEENABLE, D3DRS_ZFUNC,
    D3DRS_CULLMODE,         D3DRS_FOGENABLE,
};
// Opaque, depth-tested and depth-written, without culling because each card is seen from both
// sides. Fixed fog is off; the pixel shader gets the fog values as constants instead.
constexpr uint32_t kDrawValues[] = {0, 0, 1, 1, D3DCMP_LESSEQUAL, D3DCULL_NONE, 0};
constexpr int kDrawStateCount = int(std::size(kDrawStates));
constexpr D3DSAMPLERSTATETYPE kDrawSamplers[] = {
    D3DSAMP_MAGFILTER, D3DSAMP_MINFILTER, D3DSAMP_MIPFILTER, D3DSAMP_ADDRESSU, D3DSAMP_ADDRESSV, D3DSAMP_SRGBTEXTURE,
};
constexpr int kDrawSamplerCount = int(std::size(kDrawSamplers));
// SetDrawConstants picks these by position: 0 fog colour, 1 fog start, 2 fog end, 3 ambient.
constexpr D3DRENDERSTATETYPE kReadStates[] = {D3DRS_FOGCOLOR, D3DRS_FOGSTART, D3DRS_FOGEND, D3DRS_AMBIENT};
// Stage 0 is the grass texture, stages 1 and 2 are the two shadow cascades.
constexpr int kStages = 3;

// Everything the drawing changes, read from the device first.
struct TSavedState
{
    uint32_t renderStates[kDrawStateCount] = {};
    uint32_t readStates[std::size(kReadStates)] = {};
    IDirect3DBaseTexture9* textures[kStages] = {};
    uint32_t samplers[kStages][kDrawSamplerCount] = {};
    IDirect3DVertexBuffer9* streams[2] = {};
    uint32_t offsets[2] = {}, strides[2] = {}, frequencies[2] = {};
    IDirect3DVertexDeclaration9* declaration = nullptr;
    uint32_t fvf = 0;
    IDirect3DVertexShader9* vertexShader = nullptr;
    IDirect3DPixelShader9* pixelShader = nullptr;
    IDirect3DIndexBuffer9* indices = nullptr;
    // Rows 0 to 15 hold vertex registers 4 to 19, rows 16 to 19 hold registers 46 to 49. A
    // constant written outside these ranges would not be restored.
    float vertexConstants[20][4] = {};
    float pixelConstants[8][4] = {};

    // The device's getters add a reference to each object they return. Releasing here also covers
    // a save that stopped halfway, because pointers not yet read are still null.
    ~TSavedState()
    {
        for (auto* texture : textures)
            if (texture)
                texture->Release();
        for (auto* stream : streams)
            if (stream)
                stream->Release();
        for (IUnknownObject* object :
             {static_cast<IUnknownObject*>(declaration), static_cast<IUnknownObject*>(vertexShader),
              static_cast<IUnknownObject*>(pixelShader), static_cast<IUnknownObject*>(indices)})
            if (object)
                object->Release();
    }
};

// Reads from the device itself, as the drawing bypasses the state cache. After the first failure
// the remaining reads are skipped and the answer is false, so the values must not be restored
// then.
bool SaveDrawState(IDirect3DDevice9Ex* device, TSavedState& saved)
{
    bool ok = true;
    for (int i = 0; i < kDrawStateCount; ++i)
        ok = ok && SUCCEEDED(device->GetRenderState(kDrawStates[i], &saved.renderStates[i]));
    for (int i = 0; i < kStages; ++i)
    {
        ok = ok && SUCCEEDED(device->GetTexture(uint32_t(i), &saved.textures[i]));
        for (int k = 0; k < kDrawSamplerCount; ++k)
            ok = ok && SUCCEEDED(device->GetSamplerState(uint32_t(i), kDrawSamplers[k], &saved.samplers[i][k]));
    }
    for (uint32_t i = 0; i < 2; ++i)
        ok = ok && SUCCEEDED(device->GetStreamSource(i, &saved.streams[i], &saved.offsets[i], &saved.strides[i])) &&
             SUCCEEDED(device->GetStreamSourceFreq(i, &saved.frequencies[i]));
    ok = ok && SUCCEEDED(device->GetVertexDeclaration(&saved.declaration)) && SUCCEEDED(device->GetFVF(&saved.fvf)) &&
         SUCCEEDED(device->GetVertexShader(&saved.vertexShader)) &&
         SUCCEEDED(device->GetPixelShader(&saved.pixelShader)) && SUCCEEDED(device->GetIndices(&saved.indices));
    ok = ok && SUCCEEDED(device->GetVertexShaderConstantF(4, saved.vertexConstants[0], 16)) &&
         SUCCEEDED(device->GetVertexShaderConstantF(46, saved.vertexConstants[16], 4)) &&
         SUCCEEDED(device->GetPixelShaderConstantF(0, saved.pixelConstants[0], 8));
    for (size_t i = 0; i < std::size(kReadStates); ++i)
        ok = ok && SUCCEEDED(device->GetRenderState(kReadStates[i], &saved.readStates[i]));
    return ok;
}

// Leaves the device as it was found, so that it still agrees with what the state cache remembers.
// The stream frequencies matter most: left as they are, later draws would be instanced too.
void RestoreDrawState(IDirect3DDevice9Ex* device, const TSavedState& saved)
{
    for (int i = 0; i < kDrawStateCount; ++i)
        device->SetRenderState(kDrawStates[i], saved.renderStates[i]);
    for (int i = 0; i < kStages; ++i)
    {
        device->SetTexture(uint32_t(i), saved.textures[i]);
        for (int k = 0; k < kDrawSamplerCount; ++k)
            device->SetSamplerState(uint32_t(i), kDrawSamplers[k], saved.samplers[i][k]);
    }
    for (uint32_t i = 0; i < 2; ++i)
    {
        device->SetStreamSource(i, saved.streams[i], saved.offsets[i], saved.strides[i]);
        device->SetStreamSourceFreq(i, saved.frequencies[i]);
    }
    // A vertex format code and a declaration replace each other on the device. A non-zero code
    // means the format was set that way, so it is restored the same way.
    if (saved.fvf != 0)
        device->SetFVF(saved.fvf);
    else if (saved.declaration)
        device->SetVertexDeclaration(saved.declaration);
    device->SetVertexShader(saved.vertexShader);
    device->SetPixelShader(saved.pixelShader);
    device->SetIndices(saved.indices);
    device->SetVertexShaderConstantF(4, saved.vertexConstants[0], 16);
    device->SetVertexShaderConstantF(46, saved.vertexConstants[16], 4);
    device->SetPixelShaderConstantF(0, saved.pixelConstants[0], 8);
    for (size_t i = 0; i < std::size(kReadStates); ++i)
        device->SetRenderState(kReadStates[i], saved.readStates[i]);
}

// Takes one byte of a packed colour to the range 0 to 1: 0xFF804020 with shift 16 gives 0x80, 128
// / 255, about 0.502.
float Channel(uint32_t argb, int shift)
{
    return float((argb >> shift) & 0xFFu) / 255.0f;
}

// Direct3D passes float render states such as fog start as raw bits in an integer, so they are
// copied, not converted: 0x3F800000 is 1.0.
float StateFloat(uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

// Both cascades are needed because they are bound and given matrices together; with one missing,
// grass is drawn without shadows.
bool ShadowMapsInUse()
{
    return ShaderFx::FrameHasShadowMaps() && ShaderFx::GetCascadeTexture(0) && ShaderFx::GetCascadeTexture(1);
}

void SetDrawStates(IDirect3DDevice9Ex* device, bool shadows)
{
    for (int i = 0; i < kDrawStateCount; ++i)
        device->SetRenderState(kDrawStates[i], kDrawValues[i]);
    const bool fine = ShaderFx::Settings().shadowFine && ShaderFx::IsR32FFilterable();
    for (uint32_t stage = 0; stage < kStages; ++stage)
    {
        // The grass texture is filtered linearly. The cascades are too only when fine shadows are
        // on and the device can filter their format; otherwise they are point sampled.
        const uint32_t filter = (stage == 0 || fine) ? D3DTEXF_LINEAR : D3DTEXF_POINT;
        device->SetSamplerState(stage, D3DSAMP_MAGFILTER, filter);
        device->SetSamplerState(stage, D3DSAMP_MINFILTER, filter);
        // LoadTexture creates a single level, so there are no mip levels to filter between.
        device->SetSamplerState(stage, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
        device->SetSamplerState(stage, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        device->SetSamplerState(stage, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
        device->SetSamplerState(stage, D3DSAMP_SRGBTEXTURE, 0);
    }
    // Without shadows the stages are emptied, so no texture left by earlier drawing stays bound.
    device->SetTexture(1, shadows ? ShaderFx::GetCascadeTexture(0) : nullptr);
    device->SetTexture(2, shadows ? ShaderFx::GetCascadeTexture(1) : nullptr);
}

void SetDrawConstants(IDirect3DDevice9Ex* device, const TSavedState& saved, const CCamera& camera,
                      const TDrawLight& light, bool shadows)
{
    D3DXMATRIX view, projection, identity, viewProjection;
    D3DXMatrixIdentity(&identity);
    if (CStateManager* states = CStateManager::InstancePtr())
    {
        states->GetTransform(D3DTS_VIEW, &view);
        states->GetTransform(D3DTS_PROJECTION, &projection);
    }
    // Row vectors multiply from the left, so view comes before projection. The transpose puts each
    // column of the product into one register, ready for a dot product per output component.
    const D3DXMATRIX product = view * projection;
    D3DXMatrixTranspose(&viewProjection, &product);
    device->SetVertexShaderConstantF(4, &viewProjection.m[0][0], 4);
    device->SetVertexShaderConstantF(8, &(shadows ? ShaderFx::GetCascadeMatrix(0) : identity).m[0][0], 4);
    device->SetVertexShaderConstantF(16, &(shadows ? ShaderFx::GetCascadeMatrix(1) : identity).m[0][0], 4);
    const D3DXVECTOR3& eye = camera.GetEye();
    const D3DXVECTOR3& target = camera.GetTarget();
    const float wind[4] = {1.0f, 0.5f, -0.5f, GetWindStrength()};
    // Wrapping at a full turn, about every 5236 ms, keeps the phase small.
    const float time[4] = {std::fmod(float(TimerGetMSec()) * 0.0012f, kTwoPi), 0.0f, 0.0f, 0.0f};
    const float centre[4] = {target.x, target.y, target.z, 0.0f};
    device->SetVertexShaderConstantF(46, wind, 1);
    device->SetVertexShaderConstantF(48, time, 1);
    device->SetVertexShaderConstantF(49, centre, 1);

    const uint32_t ambient = saved.readStates[3];
    // Rows 0 to 2 are ambient, direction to the light and diffuse. These defaults stand when no
    // light is present: half grey, straight up, 0.6 grey. The fourth components are not changed
    // below.
    float c[8][4] = {{0.5f, 0.5f, 0.5f, 1.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.6f, 0.6f, 0.6f, 1.0f}};
    if (light.present)
    {
        const float a = light.ambientMultiplier, d = light.diffuseMultiplier;
        // The device's ambient and the light's own are added before scaling: 0.5 and 0.2 with
        // multiplier 1 give 0.7. Values above 1 are not clamped here.
        c[0][0] = (Channel(ambient, 16) + light.ambient.r) * a;
        c[0][1] = (Channel(ambient, 8) + light.ambient.g) * a;
        c[0][2] = (Channel(ambient, 0) + light.ambient.b) * a;
        // A direction of almost no length keeps the upward default. Otherwise it is negated, to
        // point from the ground towards the light.
        if (D3DXVec3LengthSq(&light.direction) >= 0.000001f)
        {
            c[1][0] = -light.direction.x;
            c[1][1] = -light.direction.y;
            c[1][2] = -light.direction.z;
        }
        c[2][0] = light.diffuse.r * d;
        c[2][1] = light.diffuse.g * d;
        c[2][2] = light.diffuse.b * d;
    }
    const uint32_t fogColor = saved.readStates[0];
    // Registers 3 to 7: eye, target, fog colour, fog range with its switch, and shadow values. The
    // fog end is brought nearer, 10000 becoming 8000. The switch comes from the saved state
    // because SetDrawStates has already turned fog off on the device.
    const float rows[5][4] = {
        {eye.x, eye.y, eye.z, 1.0f},
        {target.x, target.y, target.z, 1.0f},
        {Channel(fogColor, 16), Channel(fogColor, 8), Channel(fogColor, 0), 1.0f},
        {StateFloat(saved.readStates[1]), StateFloat(saved.readStates[2]) / 1.25f, saved.renderStates[6] ? 1.0f : 0.0f,
         0.0f},
        {shadows ? 1.0f / ShaderFx::GetCascadeSize(0) : 1.0f / 1024.0f, shadows ? 1.0f : 0.0f, 1.0f, 0.0f},
    };
    std::memcpy(c[3], rows, sizeof(rows));
    device->SetPixelShaderConstantF(0, c[0], 8);
}

// Variants are the outer loop so that each texture is bound once for all cells. Each cell with
// tufts of that variant costs one draw call.
void DrawVariants(IDirect3DDevice9Ex* device, const std::vector<const TCell*>& cells,
                  IDirect3DTexture9* const textures[kVariantCount])
{
    const TState& s = State();
    device->SetVertexDeclaration(s.declaration);
    device->SetVertexShader(s.vertexShader);
    device->SetPixelShader(s.pixelShader);
    device->SetStreamSource(0, s.tuftVertices, 0, sizeof(TTuftVertex));
    device->SetIndices(s.tuftIndices);
    for (int v = 0; v < kVariantCount; ++v)
    {
        if (!textures[v])
            continue;
        device->SetTexture(0, textures[v]);
        for (const TCell* cell : cells)
        {
            if (cell->count[v] == 0 || !cell->buffer)
                continue;
            // Repeats the indexed mesh once per tuft, while stream 1 below moves on by one entry
            // per repeat.
            device->SetStreamSourceFreq(0, D3DSTREAMSOURCE_INDEXEDDATA | cell->count[v]);
            // The byte offset selects the variant's run within the cell's shared buffer; this is
            // why stream offset support is required.
            device->SetStreamSource(1, cell->buffer, cell->start[v] * uint32_t(sizeof(TInstance)), sizeof(TInstance));
            device->SetStreamSourceFreq(1, D3DSTREAMSOURCE_INSTANCEDATA | 1u);
            device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 8, 0, 4);
        }
    }
}
} // namespace

// The whole name must match, upper and lower case included.
bool IsGrassMap(const std::string& name)
{
    return std::any_of(std::begin(kGrassMaps), std::end(kGrassMaps), [&](const char* grass) { return name == grass; });
}

// Mixes the bits so that neighbouring cells get unrelated seeds. Zero maps to zero, so the caller
// has to guard against it.
uint32_t HashCell(uint32_t v)
{
    v ^= v >> 16;
    v *= 0x7FEB352Du;
    v ^= v >> 15;
    v *= 0x846CA68Bu;
    v ^= v >> 16;
    return v;
}

// The rarer picks are tested first, because a number can pass several tests. In style 1, 40 gives
// variant 2 though it is even, 42 gives 1 and 43 gives 0. In style 2, 60 gives 1 and 30 gives 2.
// An unknown style gives 0.
int ChooseVariant(int style, uint32_t a)
{
    switch (style)
    {
    case 1:
        if (a % 20 == 0)
            return 2;
        return (a % 2 == 0) ? 1 : 0;
    case 2:
        if (a % 20 == 0)
            return 1;
        if (a % 15 == 0)
            return 2;
        return (a % 10 == 0) ? 3 : 0;
    case 3:
        if (a % 50 == 0)
            return 2;
        if (a % 25 == 0)
            return 3;
        return (a % 10 == 0) ? 1 : 0;
    default: return 0;
    }
}

// LoadTexture turns -1 into a null texture and DrawVariants skips it, so an unknown style draws
// nothing.
int VariantTexture(int style, int variant)
{
    if (style < 1 || style > 3 || variant < 0 || variant >= kVariantCount)
        return -1;
    return kStyleTextures[style - 1][variant];
}

void SetWindLevel(int level)
{
    // Levels outside 0 to 3 mean no wind. Destroy does not reset this value.
    State().windStrength = (level >= 0 && level <= 3) ? kWindStrengths[level] : 0.0f;
}

float GetWindStrength()
{
    return State().windStrength;
}

// Returns false only when the terrain cannot be asked, so the caller can try again later. A cell
// without tufts still answers true. The record is overwritten without a release, so it must not
// hold a buffer on entry. If instances is given, it receives the tufts even when the buffer cannot
// be made.
bool BuildCell(uint32_t cellX, uint32_t cellY, int style, const TCellTerrain& terrain, TCell& record,
               std::vector<TInstance>* instances)
{
    record = TCell();
    const float originX = float(cellX) * kCellSize;
    const float originY = float(cellY) * kCellSize;
    if (!terrain.isLoaded || !terrain.attribute || !terrain.height || !terrain.isLoaded(originX, originY))
        return false;

    // The final bit keeps the generator's state from being zero. Changing a constant here moves
    // the tufts of the whole map.
    uint32_t s = HashCell((cellY * 19349663u) ^ (cellX * 73856093u) ^ 0x9E3779B9u) | 1u;
    std::vector<TInstance> lists[kVariantCount];
    for (int i = 0; i < kTuftsPerCell; ++i)
    {
        // All numbers are drawn before the terrain is asked, so a rejected tuft does not shift
        // those after it. Separate declarations also fix the order of the calls.
        const uint32_t r1 = NextRandom(s), r2 = NextRandom(s), r3 = NextRandom(s), r4 = NextRandom(s),
                       r5 = NextRandom(s);
        const float x = originX + Unit(r1) * kCellSize;
        const float y = originY + Unit(r2) * kCellSize;
        const float angle = Unit(r3) * kTwoPi;
        const uint32_t variantSeed = r4 >> 4;
        float scale = 1.0f;
        // About one tuft in 70 takes an extra number and gets a scale from 1 up to 1.5. The scale
        // only affects the height below; it is not stored with the tuft.
        if (r5 % 70 == 0)
            scale = 1.0f + Unit(NextRandom(s)) * 0.5f;
        uint8_t flags = 0;
        // A tuft needs bit 0x08 set and bit 0x02 clear: flags 0x08 pass, 0x0A and 0x00 do not.
        if (!terrain.attribute(x, y, flags) || !(flags & 0x08) || (flags & 0x02))
            continue;
        // Sinks the root into the ground, by 75 at scale 1 and 112.5 at scale 1.5.
        const float z = terrain.height(x, y) - 75.0f * scale;
        record.lowestZ = std::min(record.lowestZ, z);
        record.highestZ = std::max(record.highestZ, z);
        // World y is the negated map y, while the terrain above was asked in map space.
        lists[ChooseVariant(style, variantSeed)].push_back({x, -y, z, angle});
    }

    std::vector<TInstance> tufts;
    for (int v = 0; v < kVariantCount; ++v)
    {
        // Puts the variants one after another in a single list. Lists of 5, 3, 0 and 2 tufts give
        // starts 0, 5, 8 and 8 and a total of 10.
        record.start[v] = uint32_t(tufts.size());
        record.count[v] = uint32_t(lists[v].size());
        tufts.insert(tufts.end(), lists[v].begin(), lists[v].end());
    }
    record.total = uint32_t(tufts.size());
    if (instances)
        *instances = tufts;
    if (record.total > 0)
        FillCellBuffer(tufts, record);
    return true;
}

// Returns whether the map has grass. Cells depend on both terrain and style, so a change of map
// pointer, name or style throws them all away.
bool SelectMap(const void* map, const std::string& name, int style)
{
    TState& s = State();
    if (!IsGrassMap(name))
    {
        if (!s.cells.empty())
            ClearCells();
        return false;
    }
    if (map != s.map || name != s.mapName || style != s.style)
    {
        ClearCells();
        s.map = map;
        s.mapName = name;
        s.style = style;
    }
    return true;
}

// Takes the position in map space. Cells built in this call are not in the visible list until the
// next one. The listed pointers stay valid while cells are added, but not after their cell is
// dropped or ClearCells runs.
void UpdateCells(float x, float y, const TCellTerrain& terrain, const Frustum* frustum,
                 std::vector<const TCell*>& visible)
{
    TState& s = State();
    visible.clear();
    for (auto it = s.cells.begin(); it != s.cells.end();)
    {
        const float dx = CellCentre(it->first >> 16) - x;
        const float dy = CellCentre(it->first & 0xFFFFu) - y;
        if (dx * dx + dy * dy <= kDropDistance * kDropDistance)
        {
            ++it;
            continue;
        }
        ReleaseCell(it->second);
        // Erasing gives the next iterator; stepping from the erased one would be invalid.
        it = s.cells.erase(it);
    }

    auto first = [](float at) {
        // Clamped before the conversion, as a negative float cannot become an unsigned index. Near
        // the map's edge, at 3000, the reach goes to -5000 and the search starts at cell 0.
        return uint32_t(std::clamp(std::floor((at - kCandidateReach) / kCellSize), 0.0f, 65535.0f));
    };
    auto last = [](float at) { return std::floor((at + kCandidateReach) / kCellSize); };
    std::vector<std::pair<float, uint32_t>> build;
    // The upper limit keeps indices within the key's 16 bits. It may be negative far outside the
    // map, and the loops then do not run.
    const float lastX = std::min(last(x), 65535.0f), lastY = std::min(last(y), 65535.0f);
    for (uint32_t cx = first(x); float(cx) <= lastX; ++cx)
    {
        for (uint32_t cy = first(y); float(cy) <= lastY; ++cy)
        {
            const float dx = CellCentre(cx) - x, dy = CellCentre(cy) - y;
            const float distance2 = dx * dx + dy * dy;
            if (distance2 > kBuildDistance * kBuildDistance)
                continue;
            const auto found = s.cells.find(CellKey(cx, cy));
            if (found == s.cells.end())
            {
                build.emplace_back(distance2, CellKey(cx, cy));
                continue;
            }
            const TCell& cell = found->second;
            // Cells with no tufts or a refused buffer stay in the map, which keeps them from being
            // built again on every call.
            if (!cell.buffer || cell.total == 0)
                continue;
            // The cells are in map space; the frustum sees the world, whose y is negated.
            const float half = (cell.highestZ - cell.lowestZ) / 2.0f + 160.0f;
            // The cards rise 160 above their roots, so the middle lies 80 higher. With roots from
            // 0 to 200 the centre is at 180, half is 260 and the radius about 1161. Without a
            // frustum every cell in range passes.
            const D3DXVECTOR3 centre(CellCentre(cx), -CellCentre(cy), (cell.lowestZ + cell.highestZ) / 2.0f + 80.0f);
            if (!frustum || frustum->TestSphere(centre, std::sqrt(half * half + 1280000.0f)) != Frustum::VS_OUTSIDE)
                visible.push_back(&cell);
        }
    }

    // Nearest first, then by key. The limit per call spreads the work over several frames.
    std::sort(build.begin(), build.end());
    const size_t count = std::min<size_t>(build.size(), kCellsBuiltPerFrame);
    for (size_t i = 0; i < count; ++i)
    {
        const uint32_t key = build[i].second;
        TCell cell;
        // The map's copy becomes the owner of the buffer and ReleaseCell frees it later. A cell
        // whose terrain is not loaded is not stored, so the next call tries it again.
        if (BuildCell(key >> 16, key & 0xFFFFu, s.style, terrain, cell))
            s.cells.emplace(key, cell);
    }
}

const std::map<uint32_t, TCell>& GetCells()
{
    return State().cells;
}

// Leaves pointers from an earlier UpdateCells dangling, so do not draw that list afterwards.
void ClearCells()
{
    TState& s = State();
    for (auto& [key, cell] : s.cells)
        ReleaseCell(cell);
    s.cells.clear();
}

bool HasResources()
{
    const TState& s = State();
    return s.vertexShader && s.pixelShader && s.declaration && s.tuftVertices && s.tuftIndices;
}

bool CreateResources(IDirect3DDevice9Ex* device, const D3DCAPS9& caps)
{
    if (HasResources())
        return true;
    // A missing device is not a failure: the grass stays enabled and a later call can succeed.
    if (IsDisabled() || !device)
        return false;
    if (!ShaderModel3(caps))
        return Fail("shader 3.0 yok", 0);
    if (!(caps.DevCaps2 & D3DDEVCAPS2_STREAMOFFSET))
        return Fail("stream offset yok", 0);
    // Each step keeps what already exists, and the first one to fail stops the rest.
    return CreateShaders(device) && CreateDeclaration(device) && CreateTuftBuffers(device);
}

// The contents are checked before they are copied, so words is left untouched on failure. The copy
// outlives the mapped file.
bool LoadShaderFile(const char* path, uint32_t versionToken, std::vector<uint32_t>& words)
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    CMappedFile file;
    const void* data = nullptr;
    if (!packs || !packs->Get(file, path, &data) || !data)
        return false;
    const char* reason = nullptr;
    if (!ShaderFx::IsValidShaderStream(data, file.Size(), versionToken, &reason))
        return false;
    words.resize(file.Size() / 4);
    std::memcpy(words.data(), data, file.Size());
    return true;
}

IDirect3DTexture9* LoadTexture(IDirect3DDevice9Ex* device, int number)
{
    TState& s = State();
    if (number < 0 || number >= kTextureCount)
        return nullptr;
    // Returns the loaded texture, or null after an earlier failed attempt. Without a device
    // nothing is marked as tried.
    if (s.textures[number] || s.tried[number] || !device)
        return s.textures[number];
    s.tried[number] = true;
    const char* path = kTextureFiles[number];
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    CMappedFile file;
    const void* data = nullptr;
    if (!packs || !packs->Get(file, path, &data) || !data || file.Size() < 128)
    {
        TraceError("QelGrafik: cimen dokusu yok (%s)", path);
        return nullptr;
    }
    HRESULT hr = D3DXCreateTextureFromFileInMemoryEx(
        device, data, file.Size(), D3DX_DEFAULT_NONPOW2, D3DX_DEFAULT_NONPOW2, 1, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED,
        D3DX_FILTER_LINEAR, D3DX_FILTER_LINEAR, 0, nullptr, nullptr, &s.textures[number]);
    // The first attempt keeps the picture's own size; the second lets D3DX round it up to powers
    // of two for devices that need that.
    if (FAILED(hr))
        hr = D3DXCreateTextureFromFileInMemoryEx(device, data, file.Size(), D3DX_DEFAULT, D3DX_DEFAULT, 1, 0,
                                                 D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_FILTER_LINEAR,
                                                 D3DX_FILTER_LINEAR, 0, nullptr, nullptr, &s.textures[number]);
    if (FAILED(hr))
    {
        s.textures[number] = nullptr;
        TraceError("QelGrafik: cimen dokusu acilamadi (%s, hr 0x%08X)", path, static_cast<uint32_t>(hr));
    }
    return s.textures[number];
}

// Only the first reason is logged. Resources already made are kept until Destroy.
void Disable(const char* reason, HRESULT result)
{
    TState& s = State();
    if (!s.disabled)
        TraceError("QelGrafik: cimen kurulamadi (%s, hr 0x%08X) -> cimen bu oturumda kapali", reason,
                   static_cast<uint32_t>(result));
    s.disabled = true;
}

bool IsDisabled()
{
    return State().disabled;
}

// Also clears the disabled and tried marks, so that CreateResources and LoadTexture can start over
// with a new device.
void Destroy()
{
    TState& s = State();
    ClearCells();
    SafeRelease(s.tuftIndices);
    SafeRelease(s.tuftVertices);
    SafeRelease(s.declaration);
    SafeRelease(s.pixelShader);
    SafeRelease(s.vertexShader);
    for (int i = 0; i < kTextureCount; ++i)
    {
        SafeRelease(s.textures[i]);
        s.tried[i] = false;
    }
    s.disabled = false;
    s.map = nullptr;
    s.mapName.clear();
    s.style = 0;
}
// Expects cells from the latest UpdateCells for the selected style. Without a camera, resources or
// a usable texture it leaves the device's drawing state alone.
void DrawCells(IDirect3DDevice9Ex* device, const std::vector<const TCell*>& cells, const TDrawLight& light)
{
    TState& s = State();
    const CCameraManager* cameras = CCameraManager::InstancePtr();
    const CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (cells.empty() || !device || !camera || s.disabled || !HasResources())
        return;
    IDirect3DTexture9* textures[kVariantCount] = {};
    bool any = false;
    // One usable texture is enough; variants without one are left out of the drawing.
    for (int v = 0; v < kVariantCount; ++v)
    {
        textures[v] = LoadTexture(device, VariantTexture(s.style, v));
        any = any || textures[v];
    }
    if (!any)
        return;

    TSavedState saved;
    // Nothing has been changed yet, so giving up here needs no restore. Without a full copy of the
    // state, later drawing could not be protected from these changes.
    if (!SaveDrawState(device, saved))
    {
        Disable("aygit durumu okunamadi", 0);
        return;
    }
    const bool shadows = ShadowMapsInUse();
    SetDrawStates(device, shadows);
    // Needs the saved values, since SetDrawStates has already overwritten the fog switch.
    SetDrawConstants(device, saved, *camera, light, shadows);
    DrawVariants(device, cells, textures);
    RestoreDrawState(device, saved);
}
} // namespace GroundCover
