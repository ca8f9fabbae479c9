/*
 * Implements the Direct3D 9 device and adapter interfaces in plain memory. Device hands out
 * resources that start with one reference for the caller; its setters add a reference through
 * Bind, its getters add one through Get, and its destructor drops what is still bound. Refusals
 * are looked up by name in Device::refuse, either at the call itself or copied into a texture or
 * vertex buffer when it is made. Draw calls append snapshots of the current bindings. Installed
 * publishes a device and adapter through the shared members of CGraphicBase and has to live as
 * long as code reads them there.
 */
#pragma once

// A device with programmable stages for the tests of the add-on shader effects: it accepts
// shader token streams, makes textures and surfaces that only hold their description and bytes,
// keeps the states, bindings and shader constants it was given so tests can read them back, and
// can be told to refuse single calls. Nothing is drawn. Every object it makes counts itself, so a
// test can check that everything was released.

#include "graphics/GraphicBase.h"
#include "platform/gfx/D3DInterfaces.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace shader_device
{
// Inline gives all files that include this header the same counter. It is a plain int without
// locking, so the count holds only while objects are made and released on one thread.
inline int g_liveObjects = 0;

// Sits between an interface and its concrete class, so an object counts once when constructed and
// is taken off once when its last Release destroys it. Device and Direct3D derive straight from
// their interfaces and are not in the count.
template <typename Base>
class Counted : public Base
{
public:
    Counted() { ++g_liveObjects; }

protected:
    ~Counted() override { --g_liveObjects; }
};

// Keeps the token stream as Device::Words cut it, end token included.
class Shader final : public Counted<IDirect3DVertexShader9>
{
public:
    explicit Shader(std::vector<uint32_t> w) : words(std::move(w)) {}
    std::vector<uint32_t> words;
};
class PixelShader final : public Counted<IDirect3DPixelShader9>
{
public:
    explicit PixelShader(std::vector<uint32_t> w) : words(std::move(w)) {}
    std::vector<uint32_t> words;
};

// Declared early because Surface points back to the texture that made it, while Texture creates
// surfaces.
class Texture;

// Carries a description but no pixel storage. GetDesc clears the structure first, so the fields it
// does not fill, such as Pool, read as zero.
class Surface final : public Counted<IDirect3DSurface9>
{
public:
    Surface(uint32_t w, uint32_t h, D3DFORMAT f, Texture* owner = nullptr)
        : width(w), height(h), format(f), texture(owner)
    {
    }
    HRESULT GetDesc(D3DSURFACE_DESC* desc) override
    {
        *desc = {};
        desc->Width = width;
        desc->Height = height;
        desc->Format = format;
        return D3D_OK;
    }
    bool ReadPixels(std::vector<uint32_t>&, uint32_t&, uint32_t&) override { return false; }
    uint32_t width, height;
    D3DFORMAT format;
    // Held without a reference and null for a surface that belongs to no texture. It must not be
    // followed once the texture is released.
    Texture* texture;
};

// Stores four bytes per pixel whatever the format, one zero-filled byte vector per mip level, so
// locks and UpdateTexture work without knowing any format.
class Texture final : public Counted<IDirect3DTexture9>
{
public:
    Texture(uint32_t w, uint32_t h, uint32_t l, D3DFORMAT f, D3DPOOL p) : width(w), height(h), format(f), pool(p)
    {
        // Zero asks for a full chain: the larger side is halved until it reaches 0. A 640x480
        // texture goes 640, 320, 160, 80, 40, 20, 10, 5, 2, 1 and gets 10 levels.
        uint32_t levelCount = l;
        if (levelCount == 0) // the whole chain
            for (uint32_t size = std::max(w, h); size > 0; size >>= 1)
                ++levelCount;
        // Each side is stored as at least 4 pixels, so the smallest levels still have room for a
        // whole 4x4 block. A 1x1 level takes 4 * 4 * 4 = 64 bytes.
        for (uint32_t i = 0; i < levelCount; ++i)
            levels.emplace_back(size_t(std::max(w >> i, 4u)) * std::max(h >> i, 4u) * 4, 0);
    }
    uint32_t GetLevelCount() override { return uint32_t(levels.size()); }
    HRESULT GetLevelDesc(uint32_t level, D3DSURFACE_DESC* desc) override
    {
        if (level >= levels.size())
            return D3DERR_INVALIDCALL;
        *desc = {};
        // The reported size stops at 1, not at the 4 used for storage, so a 1x1 level says 1x1
        // although it holds 64 bytes.
        desc->Width = std::max(width >> level, 1u);
        desc->Height = std::max(height >> level, 1u);
        desc->Format = format;
        desc->Pool = pool;
        return D3D_OK;
    }
    // Ignores the rectangle and the flags: the pointer is always the start of the level. It points
    // straight into the level's vector, so writes are kept without any work in UnlockRect.
    HRESULT LockRect(uint32_t level, D3DLOCKED_RECT* locked, const RECT*, uint32_t) override
    {
        if (level >= levels.size() || refuseLock)
            return D3DERR_INVALIDCALL;
        locked->pBits = levels[level].data();
        // Has to use the same minimum of 4 as the constructor, or rows would not line up with the
        // storage. A level 2 pixels wide has a pitch of 4 * 4 = 16 bytes.
        locked->Pitch = int32_t(std::max(width >> level, 4u) * 4);
        return D3D_OK;
    }
    HRESULT UnlockRect(uint32_t) override { return D3D_OK; }
    // Makes a new Surface at each call, so two calls for the same level give different pointers. A
    // test that wants to know which texture is a target compares Surface::texture instead.
    HRESULT GetSurfaceLevel(uint32_t level, IDirect3DSurface9** surface) override
    {
        // Only the top level can become a surface; the out pointer is set to null on refusal.
        if (level != 0 || refuseSurface)
        {
            *surface = nullptr;
            return D3DERR_INVALIDCALL;
        }
        *surface = new Surface(width, height, format, this);
        return D3D_OK;
    }
    // Reads the first four bytes of level 0 in the machine's byte order. The copy avoids reading
    // the byte array through a pointer of another type. The texture needs at least one level.
    uint32_t FirstPixel() const
    {
        uint32_t value = 0;
        std::memcpy(&value, levels[0].data(), 4);
        return value;
    }
    uint32_t width, height;
    D3DFORMAT format;
    D3DPOOL pool;
    // The device never sets this one; a test sets it on the texture it wants to fail.
    // refuseSurface is filled in by Device::CreateTexture.
    bool refuseLock = false;
    bool refuseSurface = false;
    std::vector<std::vector<uint8_t>> levels;
};

// Plain bytes behind the vertex buffer interface. Whether Lock fails is fixed at creation from the
// device's "LockVertexBuffer" entry, so a later change there does not reach existing buffers.
class Buffer final : public Counted<IDirect3DVertexBuffer9>
{
public:
    explicit Buffer(uint32_t size, bool refuse) : bytes(size), refuseLock(refuse) {}
    // The size and flags are ignored and the offset is not checked, so the caller has to keep it
    // within the buffer.
    HRESULT Lock(uint32_t offset, uint32_t, void** data, uint32_t) override
    {
        if (refuseLock)
            return D3DERR_INVALIDCALL;
        *data = bytes.data() + offset;
        return D3D_OK;
    }
    HRESULT Unlock() override { return D3D_OK; }
    HRESULT GetDesc(D3DVERTEXBUFFER_DESC* desc) override
    {
        *desc = {};
        desc->Size = uint32_t(bytes.size());
        return D3D_OK;
    }
    std::vector<uint8_t> bytes;
    bool refuseLock;
};

// Like Buffer, but its Lock cannot be refused.
class IndexBuffer final : public Counted<IDirect3DIndexBuffer9>
{
public:
    explicit IndexBuffer(uint32_t size) : bytes(size) {}
    HRESULT Lock(uint32_t offset, uint32_t, void** data, uint32_t) override
    {
        *data = bytes.data() + offset;
        return D3D_OK;
    }
    HRESULT Unlock() override { return D3D_OK; }
    HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) override
    {
        *desc = {};
        desc->Size = uint32_t(bytes.size());
        return D3D_OK;
    }
    std::vector<uint8_t> bytes;
};

// Holds the vertex elements without the closing entry, which CreateVertexDeclaration leaves out.
class Declaration final : public Counted<IDirect3DVertexDeclaration9>
{
public:
    explicit Declaration(std::vector<D3DVERTEXELEMENT9> e) : elements(std::move(e)) {}
    std::vector<D3DVERTEXELEMENT9> elements;
};

class Device final : public IDirect3DDevice9Ex
{
public:
    D3DCAPS9 caps{};
    // Calls to refuse, by name ("CreateVertexShader", "CreateTexture R32F 2048", "UpdateTexture", ...).
    std::map<std::string, bool> refuse;
    std::array<uint32_t, 256> renderStates{};
    std::array<IDirect3DBaseTexture9*, 16> textures{};
    IDirect3DVertexShader9* vertexShader = nullptr;
    IDirect3DPixelShader9* pixelShader = nullptr;
    IDirect3DSurface9* colorTarget = nullptr;
    IDirect3DSurface9* depthTarget = nullptr;
    // The device keeps its own reference to these two apart from the one in colorTarget and
    // depthTarget, so they survive while another target is bound and GetBackBuffer can still
    // return them.
    Surface* backBuffer = nullptr;
    Surface* backDepth = nullptr;
    D3DVIEWPORT9 viewport{0, 0, 640, 480, 0.0f, 1.0f};
    // Keyed by register number, four floats each. Registers that were never written read as zeros.
    std::map<uint32_t, std::array<float, 4>> vertexConstants, pixelConstants;
    // Clear is the one method that adds to this list, so Count finds nothing for other names.
    std::vector<std::string> calls;
    uint32_t createdShaders = 0;
    std::array<std::array<uint32_t, 16>, 16> samplerStates{};
    std::array<IDirect3DVertexBuffer9*, 2> streams{};
    // Direct3D's default frequency is 1, which means no instancing, so both streams start there.
    std::array<uint32_t, 2> streamOffsets{}, streamStrides{}, frequencies{1, 1};
    IDirect3DVertexDeclaration9* declaration = nullptr;
    uint32_t fvf = 0;
    IDirect3DIndexBuffer9* indices = nullptr;
    // One instanced draw: the texture of stage 0, stream 0's frequency and stream 1's offset.
    struct Draw
    {
        // The pointers in a recorded draw hold no reference. They are good for comparing with
        // objects the test knows, not for use after those may have been released.
        IDirect3DBaseTexture9* texture;
        uint32_t frequency;
        IDirect3DVertexBuffer9* instances;
        uint32_t offset;
        IDirect3DVertexShader9* vertexShader = nullptr;
    };
    std::vector<Draw> draws;
    std::array<std::array<uint32_t, 32>, 8> stageStates{};
    // One draw from memory: what was bound when it ran.
    struct UserDraw
    {
        // Unreferenced pointers here too, while the viewport, constants and vertices are copies
        // that later calls cannot change.
        IDirect3DPixelShader9* pixelShader;
        IDirect3DVertexShader9* vertexShader;
        IDirect3DBaseTexture9* texture;
        uint32_t fvf;
        D3DVIEWPORT9 viewport;
        // Pixel shader constant registers 20 to 22 at the time of the draw.
        std::array<float, 4> c20, c21, c22;
        std::vector<float> vertices;
    };
    std::vector<UserDraw> userDraws;
    // StretchRect calls: source and destination.
    std::vector<std::pair<IDirect3DSurface9*, IDirect3DSurface9*>> copies;

    Device()
    {
        // Caps not set here stay zero, so a feature that code looks for has to be listed. Tests
        // may change caps before the code under test reads them.
        caps.VertexShaderVersion = D3DVS_VERSION(3, 0);
        caps.PixelShaderVersion = D3DPS_VERSION(3, 0);
        caps.MaxTextureWidth = caps.MaxTextureHeight = 4096;
        caps.DevCaps2 = D3DDEVCAPS2_STREAMOFFSET;
        caps.MaxAnisotropy = 16;
        backBuffer = new Surface(640, 480, D3DFMT_X8R8G8B8);
        backDepth = new Surface(640, 480, D3DFMT_D24S8);
        // A new surface has one reference, which belongs to backBuffer. This second one is for the
        // colorTarget slot, and the destructor releases both.
        backBuffer->AddRef();
        backDepth->AddRef();
        colorTarget = backBuffer;
        depthTarget = backDepth;
    }
    // Gives back each reference the slots still hold, so objects left bound do not stay in
    // g_liveObjects after the device is gone.
    ~Device() override
    {
        for (auto*& t : textures)
            if (t)
                t->Release();
        if (vertexShader)
            vertexShader->Release();
        if (pixelShader)
            pixelShader->Release();
        for (auto*& b : streams)
            if (b)
                b->Release();
        if (declaration)
            declaration->Release();
        if (indices)
            indices->Release();
        // Needs no null test because SetRenderTarget rejects null. The depth target can be
        // unbound, so it is tested.
        colorTarget->Release();
        if (depthTarget)
            depthTarget->Release();
        backBuffer->Release();
        backDepth->Release();
    }

    // A missing name and a name mapped to false both let the call through, so a test can lift a
    // refusal by setting it to false. find keeps the lookup from adding entries.
    bool Refused(const std::string& call) const
    {
        auto it = refuse.find(call);
        return it != refuse.end() && it->second;
    }
    size_t Count(const std::string& call) const { return size_t(std::count(calls.begin(), calls.end(), call)); }

    HRESULT TestCooperativeLevel() override { return D3D_OK; }
    HRESULT CheckDeviceState(HWND) override { return D3D_OK; }
    HRESULT ResetEx(D3DPRESENT_PARAMETERS*, D3DDISPLAYMODEEX*) override { return D3D_OK; }
    HRESULT PresentEx(const RECT*, const RECT*, HWND, const void*, uint32_t) override { return D3D_OK; }
    HRESULT SetMaximumFrameLatency(uint32_t) override { return D3D_OK; }
    uint32_t GetAvailableTextureMem() override { return 256u << 20; }
    HRESULT GetDeviceCaps(D3DCAPS9* out) override
    {
        *out = caps;
        return D3D_OK;
    }
    HRESULT GetViewport(D3DVIEWPORT9* out) override
    {
        *out = viewport;
        return D3D_OK;
    }
    HRESULT SetViewport(const D3DVIEWPORT9* in) override
    {
        viewport = *in;
        return D3D_OK;
    }
    HRESULT BeginScene() override { return D3D_OK; }
    HRESULT EndScene() override { return D3D_OK; }
    HRESULT Clear(uint32_t, const RECT*, uint32_t, D3DCOLOR, float, uint32_t) override
    {
        // Recorded before the refusal is checked, so Count("Clear") includes refused clears.
        calls.push_back("Clear");
        return Refused("Clear") ? D3DERR_INVALIDCALL : D3D_OK;
    }
    HRESULT SetSoftwareVertexProcessing(BOOL) override { return D3D_OK; }
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) override
    {
        // The mask keeps the index inside the 256 entries; state 256 would land on entry 0.
        renderStates[state & 0xFF] = value;
        return D3D_OK;
    }
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, uint32_t* value) override
    {
        *value = renderStates[state & 0xFF];
        return D3D_OK;
    }
    HRESULT SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t value) override
    {
        // Stage and type wrap instead of failing: stage 8 shares its entry with stage 0.
        stageStates[stage & 7][type & 31] = value;
        return D3D_OK;
    }
    HRESULT GetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t* value) override
    {
        *value = stageStates[stage & 7][type & 31];
        // The value is written even when the call is refused, so callers have to go by the result
        // code.
        return Refused("GetTextureStageState") ? D3DERR_INVALIDCALL : D3D_OK;
    }
    HRESULT SetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE type, uint32_t value) override
    {
        samplerStates[stage & 15][type & 15] = value;
        return D3D_OK;
    }
    HRESULT GetSamplerState(uint32_t stage, D3DSAMPLERSTATETYPE type, uint32_t* value) override
    {
        *value = samplerStates[stage & 15][type & 15];
        return D3D_OK;
    }
    HRESULT SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture) override
    {
        if (stage >= textures.size())
            return D3DERR_INVALIDCALL;
        // The new texture gains its reference before the old one loses its own. When both are the
        // same object with one reference left, releasing first would destroy it.
        if (texture)
            texture->AddRef();
        if (textures[stage])
            textures[stage]->Release();
        textures[stage] = texture;
        return D3D_OK;
    }
    // A stage beyond 15 yields null with D3D_OK, whereas SetTexture rejects it. A texture that is
    // returned carries a reference the caller must release.
    HRESULT GetTexture(uint32_t stage, IDirect3DBaseTexture9** texture) override
    {
        *texture = stage < textures.size() ? textures[stage] : nullptr;
        if (*texture)
            (*texture)->AddRef();
        return D3D_OK;
    }
    // A vertex format replaces the declaration and the other way round, as on Direct3D.
    HRESULT SetFVF(uint32_t value) override
    {
        fvf = value;
        // The cast gives the template a pointer type to deduce; a bare nullptr has none.
        return Bind(declaration, static_cast<IDirect3DVertexDeclaration9*>(nullptr));
    }
    HRESULT GetFVF(uint32_t* value) override
    {
        *value = fvf;
        return D3D_OK;
    }
    HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override { return Bind(vertexShader, shader); }
    HRESULT SetPixelShader(IDirect3DPixelShader9* shader) override { return Bind(pixelShader, shader); }
    HRESULT GetVertexShader(IDirect3DVertexShader9** shader) override { return Get(vertexShader, shader); }
    HRESULT GetPixelShader(IDirect3DPixelShader9** shader) override { return Get(pixelShader, shader); }
    HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* d) override
    {
        // Zero marks that no vertex format is in force, so GetFVF tells a test which of the two
        // was set last.
        fvf = 0;
        return Bind(declaration, d);
    }
    HRESULT GetVertexDeclaration(IDirect3DVertexDeclaration9** d) override { return Get(declaration, d); }
    HRESULT SetStreamSource(uint32_t n, IDirect3DVertexBuffer9* buffer, uint32_t offset, uint32_t stride) override
    {
        // Streams past the second are accepted and dropped, so code that clears further streams
        // keeps working. Reading one back through GetStreamSource fails instead.
        if (n >= streams.size())
            return D3D_OK;
        streamOffsets[n] = offset;
        streamStrides[n] = stride;
        return Bind(streams[n], buffer);
    }
    HRESULT GetStreamSource(uint32_t n, IDirect3DVertexBuffer9** buffer, uint32_t* offset, uint32_t* stride) override
    {
        // The out parameters are left untouched on failure.
        if (Refused("GetStreamSource") || n >= streams.size())
            return D3DERR_INVALIDCALL;
        *offset = streamOffsets[n];
        *stride = streamStrides[n];
        return Get(streams[n], buffer);
    }
    HRESULT SetStreamSourceFreq(uint32_t n, uint32_t frequency) override
    {
        // Only the lowest bit selects the entry, so stream 2 would write the frequency of stream
        // 0.
        frequencies[n & 1] = frequency;
        return D3D_OK;
    }
    HRESULT GetStreamSourceFreq(uint32_t n, uint32_t* frequency) override
    {
        *frequency = frequencies[n & 1];
        return D3D_OK;
    }
    HRESULT SetIndices(IDirect3DIndexBuffer9* buffer) override { return Bind(indices, buffer); }
    HRESULT GetIndices(IDirect3DIndexBuffer9** buffer) override { return Get(indices, buffer); }
    HRESULT GetVertexShaderConstantF(uint32_t start, float* data, uint32_t count) override
    {
        return Load(vertexConstants, start, data, count);
    }
    HRESULT GetPixelShaderConstantF(uint32_t start, float* data, uint32_t count) override
    {
        return Load(pixelConstants, start, data, count);
    }
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE, const D3DMATRIX*) override { return D3D_OK; }
    HRESULT SetMaterial(const D3DMATERIAL9*) override { return D3D_OK; }
    HRESULT SetLight(uint32_t, const D3DLIGHT9*) override { return D3D_OK; }
    HRESULT LightEnable(uint32_t, BOOL) override { return D3D_OK; }
    HRESULT SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count) override
    {
        return Store(vertexConstants, start, data, count);
    }
    HRESULT SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count) override
    {
        return Store(pixelConstants, start, data, count);
    }
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE, uint32_t, uint32_t) override { return D3D_OK; }
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE, int32_t, uint32_t, uint32_t, uint32_t, uint32_t) override
    {
        // Takes what is bound at this moment; the arguments of the draw itself are not kept.
        // DrawPrimitive and DrawIndexedPrimitiveUP record nothing.
        draws.push_back({textures[0], frequencies[0], streams[1], streamOffsets[1], vertexShader});
        return D3D_OK;
    }
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE, uint32_t primitiveCount, const void* vertices, uint32_t stride) override
    {
        const auto* first = static_cast<const float*>(vertices);
        // Copies the vertices, because the caller's memory may be gone when the test looks. The
        // primitive count plus 2 is the vertex count of a strip or fan: 2 triangles with a stride
        // of 20 bytes give 4 * 20 / 4 = 20 floats.
        userDraws.push_back({pixelShader, vertexShader, textures[0], fvf, viewport, pixelConstants[20],
                             pixelConstants[21], pixelConstants[22],
                             std::vector<float>(first, first + (primitiveCount + 2) * stride / sizeof(float))});
        return D3D_OK;
    }
    HRESULT StretchRect(IDirect3DSurface9* source, const RECT*, IDirect3DSurface9* destination, const RECT*,
                        D3DTEXTUREFILTERTYPE) override
    {
        if (Refused("StretchRect"))
            return D3DERR_INVALIDCALL;
        // Only the pair of pointers is noted, without references and without copying pixels.
        // Refused copies are not listed.
        copies.emplace_back(source, destination);
        return D3D_OK;
    }
    HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE, uint32_t, uint32_t, uint32_t, const void*, D3DFORMAT, const void*,
                                   uint32_t) override
    {
        return D3D_OK;
    }
    HRESULT CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture9** texture, void*) override
    {
        *texture = nullptr;
        // A refusal can cover all textures or one format and width. std::to_string writes the
        // format as its decimal number, so the second key is "CreateTexture ", that number, a
        // space and the width.
        if (Refused("CreateTexture") ||
            Refused("CreateTexture " + std::to_string(format) + " " + std::to_string(width)))
            return D3DERR_OUTOFVIDEOMEMORY;
        auto* made = new Texture(width, height, levels, format, pool);
        // Copied at creation, so "GetSurfaceLevel" has to be in refuse before the texture is made.
        made->refuseSurface = Refused("GetSurfaceLevel");
        *texture = made;
        return D3D_OK;
    }
    HRESULT CreateVertexBuffer(uint32_t length, uint32_t, uint32_t, D3DPOOL, IDirect3DVertexBuffer9** buffer,
                               void*) override
    {
        *buffer = nullptr;
        if (Refused("CreateVertexBuffer"))
            return D3DERR_OUTOFVIDEOMEMORY;
        *buffer = new Buffer(length, Refused("LockVertexBuffer"));
        return D3D_OK;
    }
    HRESULT CreateIndexBuffer(uint32_t length, uint32_t, D3DFORMAT, D3DPOOL, IDirect3DIndexBuffer9** buffer,
                              void*) override
    {
        *buffer = nullptr;
        if (Refused("CreateIndexBuffer"))
            return D3DERR_OUTOFVIDEOMEMORY;
        *buffer = new IndexBuffer(length);
        return D3D_OK;
    }
    HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                    IDirect3DVertexDeclaration9** declaration) override
    {
        *declaration = nullptr;
        if (Refused("CreateVertexDeclaration"))
            return D3DERR_INVALIDCALL;
        std::vector<D3DVERTEXELEMENT9> list;
        // The list ends at an element with stream 0xFF, the D3DDECL_END marker. Without it the
        // loop would run past the array.
        for (const D3DVERTEXELEMENT9* e = elements; e->Stream != 0xFF; ++e)
            list.push_back(*e);
        *declaration = new Declaration(std::move(list));
        return D3D_OK;
    }
    // The out pointer is cleared first, so a refused call leaves null and not a stale shader. The
    // tokens are copied, so the caller may free them afterwards.
    HRESULT CreateVertexShader(const uint32_t* function, IDirect3DVertexShader9** shader) override
    {
        *shader = nullptr;
        if (Refused("CreateVertexShader"))
            return D3DERR_INVALIDCALL;
        *shader = new Shader(Words(function));
        // Counts vertex and pixel shaders together, and only those that were made. Releasing a
        // shader does not lower it.
        ++createdShaders;
        return D3D_OK;
    }
    HRESULT CreatePixelShader(const uint32_t* function, IDirect3DPixelShader9** shader) override
    {
        *shader = nullptr;
        if (Refused("CreatePixelShader"))
            return D3DERR_INVALIDCALL;
        *shader = new PixelShader(Words(function));
        ++createdShaders;
        return D3D_OK;
    }
    bool ReadBackBuffer(std::vector<uint32_t>&, uint32_t&, uint32_t&) override { return false; }
    HRESULT CreateDepthStencilSurface(uint32_t width, uint32_t height, D3DFORMAT format, D3DMULTISAMPLE_TYPE, uint32_t,
                                      BOOL, IDirect3DSurface9** surface, void*) override
    {
        *surface = nullptr;
        if (Refused("CreateDepthStencilSurface"))
            return D3DERR_OUTOFVIDEOMEMORY;
        *surface = new Surface(width, height, format);
        return D3D_OK;
    }
    HRESULT GetRenderTarget(uint32_t, IDirect3DSurface9** surface) override { return Get(colorTarget, surface); }
    HRESULT SetRenderTarget(uint32_t index, IDirect3DSurface9* surface) override
    {
        // Only target 0 exists, and it can be replaced but not emptied; GetRenderTarget and the
        // destructor rely on that. The viewport stays as it was, so code has to set it for the new
        // target.
        if (index != 0 || !surface || Refused("SetRenderTarget"))
            return D3DERR_INVALIDCALL;
        return Bind(colorTarget, surface);
    }
    HRESULT GetDepthStencilSurface(IDirect3DSurface9** surface) override { return Get(depthTarget, surface); }
    // Null is allowed and unbinds the depth surface.
    HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface) override { return Bind(depthTarget, surface); }
    HRESULT GetBackBuffer(uint32_t, uint32_t, IDirect3DSurface9** surface) override { return Get(backBuffer, surface); }
    HRESULT UpdateTexture(IDirect3DBaseTexture9* source, IDirect3DBaseTexture9* destination) override
    {
        if (Refused("UpdateTexture"))
            return D3DERR_INVALIDCALL;
        // Both textures must have been made by this device, since the casts are not checked at run
        // time.
        auto* from = static_cast<Texture*>(source);
        auto* to = static_cast<Texture*>(destination);
        // Copies the top level only and replaces the destination's whole vector, so its size
        // becomes that of the source and pointers from an earlier LockRect may no longer be valid.
        to->levels[0] = from->levels[0];
        return D3D_OK;
    }

protected:
private:
    // Shared by the setters. Adding the reference first keeps an object alive when it is bound
    // again to the slot that already holds it; null empties the slot.
    template <typename T, typename U>
    static HRESULT Bind(T*& slot, U* object)
    {
        if (object)
            object->AddRef();
        if (slot)
            slot->Release();
        slot = object;
        return D3D_OK;
    }
    // Hands out the bound object with a reference of its own, or null with D3D_OK for an empty
    // slot. The caller has to release what it gets, or g_liveObjects stays too high.
    template <typename T, typename U>
    static HRESULT Get(T* slot, U** out)
    {
        *out = slot;
        if (slot)
            slot->AddRef();
        return D3D_OK;
    }
    static HRESULT Load(std::map<uint32_t, std::array<float, 4>>& constants, uint32_t start, float* data,
                        uint32_t count)
    {
        for (uint32_t i = 0; i < count; ++i)
            std::memcpy(data + 4 * i, constants[start + i].data(), 16);
        return D3D_OK;
    }
    static HRESULT Store(std::map<uint32_t, std::array<float, 4>>& constants, uint32_t start, const float* data,
                         uint32_t count)
    {
        // Each register takes 16 bytes. Start 20 and count 3 put floats 0 to 3 in register 20, 4
        // to 7 in 21 and 8 to 11 in 22.
        for (uint32_t i = 0; i < count; ++i)
            std::memcpy(constants[start + i].data(), data + 4 * i, 16);
        return D3D_OK;
    }
    // A token stream ends with its end token.
    static std::vector<uint32_t> Words(const uint32_t* function)
    {
        std::vector<uint32_t> words;
        // The end token is copied too, so a stream of a version, two words and the end token gives
        // 4 words. The limit of 4096 words stops the loop when no end token turns up.
        for (const uint32_t* p = function; words.size() < 4096; ++p)
        {
            words.push_back(*p);
            if (*p == 0x0000FFFFu)
                break;
        }
        return words;
    }
};

// The adapter behind the device: which formats it offers is up to the test.
class Direct3D final : public IDirect3D9Ex
{
public:
    // Each flag answers one adapter question: R32F as a target, D16, the depth match and filtering
    // of R32F. All other formats are accepted.
    bool r32fTarget = true, d16 = true, match = true, r32fFilter = true;
    void Reset() { r32fTarget = d16 = match = r32fFilter = true; }

    uint32_t GetAdapterCount() override { return 1; }
    HRESULT GetAdapterIdentifier(uint32_t, uint32_t, D3DADAPTER_IDENTIFIER9* id) override
    {
        *id = {};
        return D3D_OK;
    }
    HRESULT GetAdapterDisplayMode(uint32_t, D3DDISPLAYMODE* mode) override
    {
        *mode = {640, 480, 60, D3DFMT_X8R8G8B8};
        return D3D_OK;
    }
    HRESULT GetAdapterDisplayModeEx(uint32_t, D3DDISPLAYMODEEX* mode) override
    {
        *mode = {sizeof(D3DDISPLAYMODEEX), 640, 480, 60, D3DFMT_X8R8G8B8, D3DSCANLINEORDERING_PROGRESSIVE};
        return D3D_OK;
    }
    uint32_t GetAdapterModeCountEx(uint32_t, const D3DDISPLAYMODEFILTER*) override { return 0; }
    HRESULT EnumAdapterModesEx(uint32_t, const D3DDISPLAYMODEFILTER*, uint32_t, D3DDISPLAYMODEEX*) override
    {
        return D3DERR_INVALIDCALL;
    }
    // The adapter gives no caps; they come from Device::GetDeviceCaps.
    HRESULT GetDeviceCaps(uint32_t, D3DDEVTYPE, D3DCAPS9*) override { return D3DERR_NOTAVAILABLE; }
    HRESULT CheckDeviceType(uint32_t, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, BOOL) override { return D3D_OK; }
    HRESULT CheckDeviceFormat(uint32_t, D3DDEVTYPE, D3DFORMAT, uint32_t usage, D3DRESOURCETYPE,
                              D3DFORMAT format) override
    {
        bool ok = true;
        // The same format is asked about twice with different usage: with the filter query bit
        // r32fFilter answers, without it r32fTarget. A test can thus offer an R32F target that
        // cannot be filtered.
        if (format == D3DFMT_R32F)
            ok = (usage & D3DUSAGE_QUERY_FILTER) ? r32fFilter : r32fTarget;
        else if (format == D3DFMT_D16)
            ok = d16;
        return ok ? D3D_OK : D3DERR_NOTAVAILABLE;
    }
    HRESULT CheckDepthStencilMatch(uint32_t, D3DDEVTYPE, D3DFORMAT, D3DFORMAT, D3DFORMAT) override
    {
        return match ? D3D_OK : D3DERR_NOTAVAILABLE;
    }
    HRESULT CheckDeviceMultiSampleType(uint32_t, D3DDEVTYPE, D3DFORMAT, BOOL, D3DMULTISAMPLE_TYPE, uint32_t*) override
    {
        return D3D_OK;
    }
    // No device comes from here; tests construct Device themselves and pass it to Installed.
    HRESULT CreateDeviceEx(uint32_t, D3DDEVTYPE, HWND, uint32_t, D3DPRESENT_PARAMETERS*, D3DDISPLAYMODEEX*,
                           IDirect3DDevice9Ex** out) override
    {
        *out = nullptr;
        return D3DERR_NOTAVAILABLE;
    }
};

// Installs a device and adapter as the process's shared device state for the life of a test.
class Installed : public CGraphicBase
{
public:
    // Takes no references, so the caller keeps ownership of both objects. The size and format
    // match the back buffer that Device makes.
    Installed(IDirect3DDevice9Ex* device, IDirect3D9Ex* d3d, uint32_t behaviour)
    {
        ms_device = device;
        ms_d3d = d3d;
        ms_behaviourFlags = behaviour;
        ms_presentParams.BackBufferWidth = 640;
        ms_presentParams.BackBufferHeight = 480;
        ms_presentParams.BackBufferFormat = D3DFMT_X8R8G8B8;
    }
    ~Installed() override
    {
        // Clears the shared members instead of restoring earlier values, so two of these must not
        // overlap. Nothing is released here.
        ms_device = nullptr;
        ms_d3d = nullptr;
        ms_behaviourFlags = 0;
        ms_presentParams = {};
    }
};
} // namespace shader_device
