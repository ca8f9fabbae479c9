/*
 * Stands in for a graphics device by turning state and draw calls into log entries that tests
 * count or look up by name. Logged methods pass a name and up to three numbers to one private
 * helper, which appends them in call order and reports success. Plain queries answer with fixed
 * values or the public fields and leave no entry, and resource creation fails.
 */
#pragma once

// A device that records the state calls it receives, for tests of code that talks to the
// device through the state cache. Nothing is drawn.

#include "platform/gfx/D3DInterfaces.h"

#include <string>
#include <vector>

class RecordingDevice final : public IDirect3DDevice9Ex
{
public:
    // What a, b and c hold depends on the method; numbers a method does not pass stay zero.
    struct Call
    {
        std::string name;
        uint32_t a = 0, b = 0, c = 0;
    };

    std::vector<Call> calls;
    // Zero except for the anisotropy limit set in the constructor; a test may change it before the
    // code under test asks.
    D3DCAPS9 caps{};
    bool refuseBeginScene = false;

    RecordingDevice() { caps.MaxAnisotropy = 16; }

    size_t Count(const std::string& name) const
    {
        size_t n = 0;
        for (const Call& c : calls)
            n += c.name == name;
        return n;
    }
    // Compares the first number only. Calls logged without numbers count as a = 0.
    size_t Count(const std::string& name, uint32_t a) const
    {
        size_t n = 0;
        for (const Call& c : calls)
            n += c.name == name && c.a == a;
        return n;
    }
    // Searches from the newest entry back and returns null if there is none. The pointer goes into
    // the log, so a later recorded call or Clear can invalidate it.
    const Call* Last(const std::string& name) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->name == name)
                return &*it;
        return nullptr;
    }
    // Empties the log only; presented and lastTransform keep their contents. The overload with six
    // parameters is the device call and adds an entry instead.
    void Clear() { calls.clear(); }

    HRESULT TestCooperativeLevel() override { return D3D_OK; }
    HRESULT CheckDeviceState(HWND) override { return D3D_OK; }
    HRESULT ResetEx(D3DPRESENT_PARAMETERS*, D3DDISPLAYMODEEX*) override { return Record("ResetEx"); }
    HRESULT PresentEx(const RECT* source, const RECT*, HWND, const void*, uint32_t) override
    {
        // A null source, meaning the whole back buffer, is stored as an all-zero rectangle.
        presented.push_back(source ? *source : RECT{0, 0, 0, 0});
        return Record("PresentEx");
    }
    HRESULT SetMaximumFrameLatency(uint32_t) override { return D3D_OK; }
    uint32_t GetAvailableTextureMem() override { return 128u << 20; }
    HRESULT GetDeviceCaps(D3DCAPS9* out) override
    {
        *out = caps;
        return D3D_OK;
    }
    // The answer is fixed, as SetViewport stores nothing.
    HRESULT GetViewport(D3DVIEWPORT9* vp) override
    {
        *vp = {0, 0, 640, 480, 0, 1};
        return D3D_OK;
    }
    HRESULT SetViewport(const D3DVIEWPORT9*) override { return D3D_OK; }
    HRESULT BeginScene() override
    {
        // The attempt is logged even when it is then refused, so a count includes failed starts.
        Record("BeginScene");
        return refuseBeginScene ? D3DERR_INVALIDCALL : D3D_OK;
    }
    HRESULT EndScene() override { return Record("EndScene"); }
    HRESULT Clear(uint32_t, const RECT*, uint32_t flags, D3DCOLOR color, float, uint32_t) override
    {
        return Record("Clear", flags, color);
    }
    HRESULT SetSoftwareVertexProcessing(BOOL v) override { return Record("SetSoftwareVertexProcessing", uint32_t(v)); }
    HRESULT SetRenderState(D3DRENDERSTATETYPE s, uint32_t v) override { return Record("SetRenderState", s, v); }
    HRESULT SetTextureStageState(uint32_t st, D3DTEXTURESTAGESTATETYPE t, uint32_t v) override
    {
        return Record("SetTextureStageState", st, t, v);
    }
    HRESULT SetSamplerState(uint32_t st, D3DSAMPLERSTATETYPE t, uint32_t v) override
    {
        return Record("SetSamplerState", st, t, v);
    }
    HRESULT SetTexture(uint32_t st, IDirect3DBaseTexture9* t) override
    {
        // Just whether a texture was bound: b is 1 for a texture and 0 for null. The shader and
        // declaration setters do the same in a.
        return Record("SetTexture", st, t != nullptr);
    }
    HRESULT SetFVF(uint32_t fvf) override { return Record("SetFVF", fvf); }
    HRESULT GetFVF(uint32_t* fvf) override
    {
        *fvf = 0;
        return D3D_OK;
    }
    HRESULT SetVertexShader(IDirect3DVertexShader9* s) override { return Record("SetVertexShader", s != nullptr); }
    HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* d) override
    {
        return Record("SetVertexDeclaration", d != nullptr);
    }
    HRESULT SetPixelShader(IDirect3DPixelShader9* s) override { return Record("SetPixelShader", s != nullptr); }
    HRESULT SetStreamSource(uint32_t n, IDirect3DVertexBuffer9* b, uint32_t, uint32_t stride) override
    {
        // The buffer's address is cut to 32 bits, enough to compare with another address cut the
        // same way; null gives 0. The offset is not logged.
        return Record("SetStreamSource", n, uint32_t(reinterpret_cast<uintptr_t>(b)), stride);
    }
    HRESULT SetIndices(IDirect3DIndexBuffer9* b) override
    {
        return Record("SetIndices", uint32_t(reinterpret_cast<uintptr_t>(b)));
    }
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE t, const D3DMATRIX* m) override
    {
        // One matrix is kept for all transform types, so it belongs to the latest SetTransform
        // entry. The pointer must not be null.
        lastTransform = *m;
        return Record("SetTransform", t);
    }
    HRESULT SetMaterial(const D3DMATERIAL9*) override { return Record("SetMaterial"); }
    // The index alone is logged; a test can tell that a light was sent, but not with which values.
    HRESULT SetLight(uint32_t i, const D3DLIGHT9*) override { return Record("SetLight", i); }
    HRESULT LightEnable(uint32_t i, BOOL on) override { return Record("LightEnable", i, uint32_t(on)); }
    HRESULT SetVertexShaderConstantF(uint32_t start, const float*, uint32_t count) override
    {
        return Record("SetVertexShaderConstantF", start, count);
    }
    HRESULT SetPixelShaderConstantF(uint32_t start, const float*, uint32_t count) override
    {
        return Record("SetPixelShaderConstantF", start, count);
    }
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE t, uint32_t start, uint32_t count) override
    {
        return Record("DrawPrimitive", t, start, count);
    }
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE t, int32_t base, uint32_t, uint32_t, uint32_t,
                                 uint32_t count) override
    {
        // A negative base vertex wraps around: -1 is logged as 0xFFFFFFFF.
        return Record("DrawIndexedPrimitive", t, uint32_t(base), count);
    }
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE t, uint32_t count, const void*, uint32_t stride) override
    {
        return Record("DrawPrimitiveUP", t, count, stride);
    }
    HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE t, uint32_t, uint32_t, uint32_t count, const void*, D3DFORMAT,
                                   const void*, uint32_t) override
    {
        return Record("DrawIndexedPrimitiveUP", t, count);
    }
    HRESULT CreateTexture(uint32_t, uint32_t, uint32_t, uint32_t, D3DFORMAT, D3DPOOL, IDirect3DTexture9**,
                          void*) override
    {
        // The output pointer is left untouched, as in the other create methods, so callers have to
        // check the result before using it.
        return D3DERR_NOTAVAILABLE;
    }
    HRESULT CreateVertexBuffer(uint32_t, uint32_t, uint32_t, D3DPOOL, IDirect3DVertexBuffer9**, void*) override
    {
        return D3DERR_NOTAVAILABLE;
    }
    HRESULT CreateIndexBuffer(uint32_t, uint32_t, D3DFORMAT, D3DPOOL, IDirect3DIndexBuffer9**, void*) override
    {
        return D3DERR_NOTAVAILABLE;
    }
    HRESULT CreateVertexShader(const uint32_t*, IDirect3DVertexShader9**) override { return D3DERR_NOTAVAILABLE; }
    HRESULT CreatePixelShader(const uint32_t*, IDirect3DPixelShader9**) override { return D3DERR_NOTAVAILABLE; }
    bool ReadBackBuffer(std::vector<uint32_t>&, uint32_t&, uint32_t&) override { return false; }

    // Zero until the first SetTransform.
    D3DMATRIX lastTransform{};
    // One rectangle for each PresentEx, in call order.
    std::vector<RECT> presented;

private:
    // Returning D3D_OK lets a method log and answer in one statement; BeginScene ignores the
    // result to choose its own.
    HRESULT Record(const char* name, uint32_t a = 0, uint32_t b = 0, uint32_t c = 0)
    {
        calls.push_back({name, a, b, c});
        return D3D_OK;
    }
};
