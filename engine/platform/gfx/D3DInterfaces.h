#pragma once

// The Direct3D 9-shaped object interfaces of the device layer. The renderer holds these
// interfaces only; platform/gfx implements them over OpenGL 3.3 core (GLDevice.h), and tests
// implement the device interface with recording fakes. Objects are reference counted: a creator
// hands out one reference, Release() drops one and destroys the object at zero.
//
// Threading: every call must come from the thread that created the device (the GL context is
// current there only).

#include "platform/gfx/D3DTypes.h"
#include "platform/window/WindowHandle.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class IUnknownObject
{
public:
    IUnknownObject() = default;
    IUnknownObject(const IUnknownObject&) = delete;
    IUnknownObject& operator=(const IUnknownObject&) = delete;

    uint32_t AddRef() { return ++m_refs; }
    uint32_t Release()
    {
        const uint32_t left = --m_refs;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual ~IUnknownObject() = default;

private:
    uint32_t m_refs = 1;
};

// A two-dimensional image the device can draw into or read: the back buffer, a level of a
// render-target texture or a depth-stencil buffer.
class IDirect3DSurface9 : public IUnknownObject
{
public:
    virtual HRESULT GetDesc(D3DSURFACE_DESC* desc) = 0;
    // Layer extension (screenshots, tests): the colour pixels as ARGB, rows top-down; false for
    // a depth-stencil surface.
    virtual bool ReadPixels(std::vector<uint32_t>& argb, uint32_t& width, uint32_t& height) = 0;
};

class IDirect3DBaseTexture9 : public IUnknownObject
{
public:
    virtual uint32_t GetLevelCount() = 0;
};

// A 2D texture with its mip levels. LockRect gives a CPU copy of a level (rows top-down, pitch in
// bytes; for DXT formats a row is one row of 4x4 blocks); UnlockRect uploads it.
class IDirect3DTexture9 : public IDirect3DBaseTexture9
{
public:
    virtual HRESULT GetLevelDesc(uint32_t level, D3DSURFACE_DESC* desc) = 0;
    virtual HRESULT LockRect(uint32_t level, D3DLOCKED_RECT* locked, const RECT* rect, uint32_t flags) = 0;
    virtual HRESULT UnlockRect(uint32_t level) = 0;
    // A level of a render-target texture, to bind with SetRenderTarget (one new reference).
    virtual HRESULT GetSurfaceLevel(uint32_t, IDirect3DSurface9** surface)
    {
        if (surface)
            *surface = nullptr;
        return D3DERR_NOTAVAILABLE;
    }
};

class IDirect3DVertexBuffer9 : public IUnknownObject
{
public:
    // size 0 locks from offset to the end.
    virtual HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) = 0;
    virtual HRESULT Unlock() = 0;
    virtual HRESULT GetDesc(D3DVERTEXBUFFER_DESC* desc) = 0;
};

class IDirect3DIndexBuffer9 : public IUnknownObject
{
public:
    virtual HRESULT Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) = 0;
    virtual HRESULT Unlock() = 0;
    virtual HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) = 0;
};

// Shaders made from compiled Direct3D 9 token streams (the GL device translates them into GLSL,
// see ShaderTranslator.h); a device that cannot run a stream refuses to create the shader.
class IDirect3DVertexShader9 : public IUnknownObject
{
};
class IDirect3DPixelShader9 : public IUnknownObject
{
};
class IDirect3DVertexDeclaration9 : public IUnknownObject
{
};

class IDirect3DDevice9Ex : public IUnknownObject
{
public:
    // Frame and presentation.
    virtual HRESULT TestCooperativeLevel() = 0;
    virtual HRESULT CheckDeviceState(HWND window) = 0;
    // Resizes the back buffer to the settings' size; resources survive (a GL context is never
    // lost), device states return to their defaults as after creation.
    virtual HRESULT ResetEx(D3DPRESENT_PARAMETERS* params, D3DDISPLAYMODEEX* fullScreenMode) = 0;
    // source and dest are back-buffer and window rectangles (null: whole); window null: the
    // device window.
    virtual HRESULT PresentEx(const RECT* source, const RECT* dest, HWND window, const void* dirty, uint32_t flags) = 0;
    virtual HRESULT SetMaximumFrameLatency(uint32_t frames) = 0;
    virtual uint32_t GetAvailableTextureMem() = 0;
    virtual HRESULT GetDeviceCaps(D3DCAPS9* caps) = 0;
    virtual HRESULT GetViewport(D3DVIEWPORT9* viewport) = 0;
    virtual HRESULT SetViewport(const D3DVIEWPORT9* viewport) = 0;
    virtual HRESULT BeginScene() = 0;
    virtual HRESULT EndScene() = 0;
    virtual HRESULT Clear(uint32_t count, const RECT* rects, uint32_t flags, D3DCOLOR color, float z,
                          uint32_t stencil) = 0;
    virtual HRESULT SetSoftwareVertexProcessing(BOOL software) = 0;

    // States.
    virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, uint32_t value) = 0;
    virtual HRESULT SetTextureStageState(uint32_t stage, D3DTEXTURESTAGESTATETYPE type, uint32_t value) = 0;
    virtual HRESULT SetSamplerState(uint32_t sampler, D3DSAMPLERSTATETYPE type, uint32_t value) = 0;
    virtual HRESULT SetTexture(uint32_t stage, IDirect3DBaseTexture9* texture) = 0;
    virtual HRESULT SetFVF(uint32_t fvf) = 0;
    virtual HRESULT GetFVF(uint32_t* fvf) = 0;
    virtual HRESULT SetVertexShader(IDirect3DVertexShader9* shader) = 0;
    virtual HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration) = 0;
    virtual HRESULT SetPixelShader(IDirect3DPixelShader9* shader) = 0;
    virtual HRESULT SetStreamSource(uint32_t stream, IDirect3DVertexBuffer9* buffer, uint32_t offset,
                                    uint32_t stride) = 0;
    virtual HRESULT SetIndices(IDirect3DIndexBuffer9* buffer) = 0;
    virtual HRESULT SetTransform(D3DTRANSFORMSTATETYPE type, const D3DMATRIX* matrix) = 0;
    virtual HRESULT SetMaterial(const D3DMATERIAL9* material) = 0;
    virtual HRESULT SetLight(uint32_t index, const D3DLIGHT9* light) = 0;
    virtual HRESULT LightEnable(uint32_t index, BOOL enable) = 0;
    virtual HRESULT SetVertexShaderConstantF(uint32_t start, const float* data, uint32_t count) = 0;
    virtual HRESULT SetPixelShaderConstantF(uint32_t start, const float* data, uint32_t count) = 0;

    // Drawing.
    virtual HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, uint32_t startVertex, uint32_t primitiveCount) = 0;
    virtual HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, int32_t baseVertex, uint32_t minIndex,
                                         uint32_t vertexCount, uint32_t startIndex, uint32_t primitiveCount) = 0;
    virtual HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t primitiveCount, const void* vertices,
                                    uint32_t stride) = 0;
    virtual HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, uint32_t minIndex, uint32_t vertexCount,
                                           uint32_t primitiveCount, const void* indices, D3DFORMAT indexFormat,
                                           const void* vertices, uint32_t stride) = 0;

    // Resources.
    virtual HRESULT CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, D3DFORMAT format,
                                  D3DPOOL pool, IDirect3DTexture9** texture, void* shared) = 0;
    virtual HRESULT CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, D3DPOOL pool,
                                       IDirect3DVertexBuffer9** buffer, void* shared) = 0;
    virtual HRESULT CreateIndexBuffer(uint32_t length, uint32_t usage, D3DFORMAT format, D3DPOOL pool,
                                      IDirect3DIndexBuffer9** buffer, void* shared) = 0;
    virtual HRESULT CreateVertexShader(const uint32_t* function, IDirect3DVertexShader9** shader) = 0;
    virtual HRESULT CreatePixelShader(const uint32_t* function, IDirect3DPixelShader9** shader) = 0;
    // Layer extension: the same, reading at most `count` words, for streams whose length is known
    // (a file's), so that a damaged stream is never read past its end.
    virtual HRESULT CreateVertexShaderFromTokens(const uint32_t* function, size_t, IDirect3DVertexShader9** shader)
    {
        return CreateVertexShader(function, shader);
    }
    virtual HRESULT CreatePixelShaderFromTokens(const uint32_t* function, size_t, IDirect3DPixelShader9** shader)
    {
        return CreatePixelShader(function, shader);
    }
    // Integer (four ints a register) and bool (one BOOL a register) shader constants.
    virtual HRESULT SetVertexShaderConstantI(uint32_t, const int32_t*, uint32_t) { return D3DERR_NOTAVAILABLE; }
    virtual HRESULT SetVertexShaderConstantB(uint32_t, const BOOL*, uint32_t) { return D3DERR_NOTAVAILABLE; }
    virtual HRESULT SetPixelShaderConstantI(uint32_t, const int32_t*, uint32_t) { return D3DERR_NOTAVAILABLE; }
    virtual HRESULT SetPixelShaderConstantB(uint32_t, const BOOL*, uint32_t) { return D3DERR_NOTAVAILABLE; }

    // Layer extension (screenshots, image tests): the back buffer as ARGB pixels, rows top-down.
    virtual bool ReadBackBuffer(std::vector<uint32_t>& argb, uint32_t& width, uint32_t& height) = 0;

    // Off-screen drawing. Get* hand out one new reference. Binding a render target sets the
    // viewport to its whole size. Devices without off-screen drawing refuse every call.
    virtual HRESULT CreateDepthStencilSurface(uint32_t, uint32_t, D3DFORMAT, D3DMULTISAMPLE_TYPE, uint32_t, BOOL,
                                              IDirect3DSurface9** surface, void*)
    {
        return RefuseSurface(surface);
    }
    virtual HRESULT GetRenderTarget(uint32_t, IDirect3DSurface9** surface) { return RefuseSurface(surface); }
    virtual HRESULT SetRenderTarget(uint32_t, IDirect3DSurface9*) { return D3DERR_NOTAVAILABLE; }
    virtual HRESULT GetDepthStencilSurface(IDirect3DSurface9** surface) { return RefuseSurface(surface); }
    virtual HRESULT SetDepthStencilSurface(IDirect3DSurface9*) { return D3DERR_NOTAVAILABLE; }

    // Reading back what was set, and the few further resource calls of the shader effects.
    // Get* hand out one new reference (null when nothing is bound). Devices that keep no copy of
    // a state, or cannot run the call, refuse it.
    virtual HRESULT GetRenderState(D3DRENDERSTATETYPE, uint32_t* value)
    {
        if (value)
            *value = 0;
        return D3DERR_NOTAVAILABLE;
    }
    virtual HRESULT GetBackBuffer(uint32_t, uint32_t, IDirect3DSurface9** surface) { return Refuse(surface); }
    virtual HRESULT GetTexture(uint32_t, IDirect3DBaseTexture9** texture) { return Refuse(texture); }
    virtual HRESULT GetVertexShader(IDirect3DVertexShader9** shader) { return Refuse(shader); }
    virtual HRESULT GetPixelShader(IDirect3DPixelShader9** shader) { return Refuse(shader); }
    virtual HRESULT GetSamplerState(uint32_t, D3DSAMPLERSTATETYPE, uint32_t* value)
    {
        if (value)
            *value = 0;
        return D3DERR_NOTAVAILABLE;
    }
    virtual HRESULT GetTextureStageState(uint32_t, D3DTEXTURESTAGESTATETYPE, uint32_t* value)
    {
        if (value)
            *value = 0;
        return D3DERR_NOTAVAILABLE;
    }
    virtual HRESULT GetStreamSource(uint32_t, IDirect3DVertexBuffer9** buffer, uint32_t* offset, uint32_t* stride)
    {
        if (offset)
            *offset = 0;
        if (stride)
            *stride = 0;
        return Refuse(buffer);
    }
    // Instancing: frequency 1 draws plainly; INDEXEDDATA | n repeats the indexed geometry n times
    // and INSTANCEDATA | 1 steps a stream once per repetition.
    virtual HRESULT SetStreamSourceFreq(uint32_t, uint32_t) { return D3DERR_NOTAVAILABLE; }
    virtual HRESULT GetStreamSourceFreq(uint32_t, uint32_t* frequency)
    {
        if (frequency)
            *frequency = 1;
        return D3DERR_NOTAVAILABLE;
    }
    virtual HRESULT GetVertexDeclaration(IDirect3DVertexDeclaration9** declaration) { return Refuse(declaration); }
    virtual HRESULT GetIndices(IDirect3DIndexBuffer9** buffer) { return Refuse(buffer); }
    virtual HRESULT GetVertexShaderConstantF(uint32_t, float*, uint32_t) { return D3DERR_NOTAVAILABLE; }
    virtual HRESULT GetPixelShaderConstantF(uint32_t, float*, uint32_t) { return D3DERR_NOTAVAILABLE; }
    // Copies every level of a system-memory texture into a texture of the same size and format.
    virtual HRESULT UpdateTexture(IDirect3DBaseTexture9*, IDirect3DBaseTexture9*) { return D3DERR_NOTAVAILABLE; }
    // Copies a surface (null rectangles: the whole surface) into another, scaling with the filter.
    virtual HRESULT StretchRect(IDirect3DSurface9*, const RECT*, IDirect3DSurface9*, const RECT*, D3DTEXTUREFILTERTYPE)
    {
        return D3DERR_NOTAVAILABLE;
    }
    virtual HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9*, IDirect3DVertexDeclaration9** declaration)
    {
        return Refuse(declaration);
    }
    // The rectangle D3DRS_SCISSORTESTENABLE limits drawing and clearing to, in target pixels.
    virtual HRESULT SetScissorRect(const RECT*) { return D3DERR_NOTAVAILABLE; }
    virtual HRESULT GetScissorRect(RECT*) { return D3DERR_NOTAVAILABLE; }

    // Gamma of swap chain 0; only applied to the display while the device is full screen.
    virtual void SetGammaRamp(uint32_t, uint32_t, const D3DGAMMARAMP*) {}
    virtual void GetGammaRamp(uint32_t, D3DGAMMARAMP* ramp)
    {
        if (!ramp)
            return;
        for (uint32_t i = 0; i < 256; ++i)
            ramp->red[i] = ramp->green[i] = ramp->blue[i] = uint16_t(i * 257);
    }

private:
    static HRESULT RefuseSurface(IDirect3DSurface9** surface) { return Refuse(surface); }
    template <typename T>
    static HRESULT Refuse(T** out)
    {
        if (out)
            *out = nullptr;
        return D3DERR_NOTAVAILABLE;
    }
};

class IDirect3D9Ex : public IUnknownObject
{
public:
    virtual uint32_t GetAdapterCount() = 0;
    virtual HRESULT GetAdapterIdentifier(uint32_t adapter, uint32_t flags, D3DADAPTER_IDENTIFIER9* identifier) = 0;
    virtual HRESULT GetAdapterDisplayMode(uint32_t adapter, D3DDISPLAYMODE* mode) = 0;
    virtual HRESULT GetAdapterDisplayModeEx(uint32_t adapter, D3DDISPLAYMODEEX* mode) = 0;
    virtual uint32_t GetAdapterModeCountEx(uint32_t adapter, const D3DDISPLAYMODEFILTER* filter) = 0;
    virtual HRESULT EnumAdapterModesEx(uint32_t adapter, const D3DDISPLAYMODEFILTER* filter, uint32_t mode,
                                       D3DDISPLAYMODEEX* out) = 0;
    virtual HRESULT GetDeviceCaps(uint32_t adapter, D3DDEVTYPE type, D3DCAPS9* caps) = 0;
    virtual HRESULT CheckDeviceType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT displayFormat,
                                    D3DFORMAT backBufferFormat, BOOL windowed) = 0;
    virtual HRESULT CheckDeviceFormat(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat, uint32_t usage,
                                      D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) = 0;
    virtual HRESULT CheckDepthStencilMatch(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT adapterFormat,
                                           D3DFORMAT renderTargetFormat, D3DFORMAT depthStencilFormat) = 0;
    virtual HRESULT CheckDeviceMultiSampleType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT format, BOOL windowed,
                                               D3DMULTISAMPLE_TYPE multiSample, uint32_t* qualityLevels) = 0;
    virtual HRESULT CreateDeviceEx(uint32_t adapter, D3DDEVTYPE type, HWND window, uint32_t behaviour,
                                   D3DPRESENT_PARAMETERS* params, D3DDISPLAYMODEEX* fullScreenMode,
                                   IDirect3DDevice9Ex** device) = 0;
};

constexpr uint32_t D3D_SDK_VERSION = 32;

// Creates the Direct3D object of the OpenGL layer (one adapter: the GL renderer of the display).
// Fails when the video subsystem cannot start.
HRESULT Direct3DCreate9Ex(uint32_t sdkVersion, IDirect3D9Ex** out);
