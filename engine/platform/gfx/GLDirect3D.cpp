// The Direct3D object of the OpenGL layer: one adapter, the display SDL reports, with its
// desktop mode and display modes, and the GL device as its only device kind.

#include "platform/gfx/D3DCapsBits.h"
#include "platform/gfx/GLDevice.h"
#include "platform/gfx/GLResources.h"
#include "platform/gfx/RenderWindow.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace platform::gl
{
namespace
{
// Answers what a caller asks before it has a device, then makes that device. Direct3DCreate9Ex
// starts video before it constructs the object, because the methods query SDL on each call and
// keep no state between calls. Modes pass through FormatOfBits, which yields just the two display
// formats that CheckDeviceType accepts, so a reported mode can be handed straight to that check.
D3DFORMAT FormatOfBits(int bitsPerPixel)
{
    // A 15-bit mode is reported as R5G6B5 too, and 24 and 32 bits both become X8R8G8B8.
    return bitsPerPixel <= 16 ? D3DFMT_R5G6B5 : D3DFMT_X8R8G8B8;
}

// The same four formats that GLSurface::CreateDepthBuffer can make; the two lists must change
// together, or a format approved here gets no surface there.
bool IsDepthFormat(D3DFORMAT f)
{
    return f == D3DFMT_D16 || f == D3DFMT_D24X8 || f == D3DFMT_D24S8 || f == D3DFMT_D32;
}

class GLDirect3D final : public IDirect3D9Ex
{
public:
    GLDirect3D() = default;

    // SDL returns a negative number on failure, which counts as no adapter; further displays are
    // not counted.
    uint32_t GetAdapterCount() override { return SDL_GetNumVideoDisplays() > 0 ? 1 : 0; }

    HRESULT GetAdapterIdentifier(uint32_t adapter, uint32_t, D3DADAPTER_IDENTIFIER9* id) override
    {
        if (adapter != 0 || !id)
            return D3DERR_INVALIDCALL;
        *id = {};
        std::snprintf(id->Driver, sizeof(id->Driver), "%s", "opengl");
        const char* name = SDL_GetDisplayName(0);
        // SDL gives a null name when it cannot tell, hence the fallback; snprintf cuts a long name
        // to the field and still terminates it.
        std::snprintf(id->Description, sizeof(id->Description), "%s (%s)", name ? name : "display",
                      SDL_GetCurrentVideoDriver());
        std::snprintf(id->DeviceName, sizeof(id->DeviceName), "%s", "display0");
        return D3D_OK;
    }

    HRESULT GetAdapterDisplayMode(uint32_t adapter, D3DDISPLAYMODE* mode) override
    {
        D3DDISPLAYMODEEX ex{};
        const HRESULT hr = GetAdapterDisplayModeEx(adapter, &ex);
        if (SUCCEEDED(hr) && mode)
            *mode = {ex.Width, ex.Height, ex.RefreshRate, ex.Format};
        return hr;
    }

    HRESULT GetAdapterDisplayModeEx(uint32_t adapter, D3DDISPLAYMODEEX* mode) override
    {
        SDL_DisplayMode m{};
        // The desktop mode is queried only once the arguments hold, and SDL signals success with
        // 0.
        if (adapter != 0 || !mode || SDL_GetDesktopDisplayMode(0, &m) != 0)
            return D3DERR_INVALIDCALL;
        *mode = {24,
                 uint32_t(m.w),
                 uint32_t(m.h),
                 uint32_t(m.refresh_rate),
                 FormatOfBits(SDL_BITSPERPIXEL(m.format)),
                 D3DSCANLINEORDERING_PROGRESSIVE};
        return D3D_OK;
    }

    // Counts by enumerating until the first failure, so the count and EnumAdapterModesEx cannot
    // disagree about a filter. Each step rescans the list from its start, so the cost grows with
    // the square of the number of modes.
    uint32_t GetAdapterModeCountEx(uint32_t adapter, const D3DDISPLAYMODEFILTER* filter) override
    {
        uint32_t n = 0;
        D3DDISPLAYMODEEX mode{};
        while (SUCCEEDED(EnumAdapterModesEx(adapter, filter, n, &mode)))
            ++n;
        return n;
    }

    // The index counts only the modes that pass the filter, not SDL's own positions. With modes of
    // 32, 16 and 32 bits and a filter for X8R8G8B8, index 1 skips the second mode and returns the
    // third.
    HRESULT EnumAdapterModesEx(uint32_t adapter, const D3DDISPLAYMODEFILTER* filter, uint32_t index,
                               D3DDISPLAYMODEEX* out) override
    {
        if (adapter != 0 || !out)
            return D3DERR_INVALIDCALL;
        // A negative count, SDL's failure value, leaves the loop unentered and ends in the error
        // below.
        const int count = SDL_GetNumDisplayModes(0);
        uint32_t seen = 0;
        for (int i = 0; i < count; ++i)
        {
            SDL_DisplayMode m{};
            if (SDL_GetDisplayMode(0, i, &m) != 0)
                continue;
            const D3DFORMAT f = FormatOfBits(SDL_BITSPERPIXEL(m.format));
            // A null filter or an unknown format lets modes of both formats through.
            if (filter && filter->Format != D3DFMT_UNKNOWN && filter->Format != f)
                continue;
            if (seen++ == index)
            {
                *out = {24, uint32_t(m.w), uint32_t(m.h), uint32_t(m.refresh_rate), f, D3DSCANLINEORDERING_PROGRESSIVE};
                return D3D_OK;
            }
        }
        // An index past the last match must fail, as this is what ends the loop in
        // GetAdapterModeCountEx.
        return D3DERR_INVALIDCALL;
    }

    HRESULT GetDeviceCaps(uint32_t adapter, D3DDEVTYPE type, D3DCAPS9* caps) override
    {
        if (adapter != 0 || !caps)
            return D3DERR_INVALIDCALL;
        if (type != D3DDEVTYPE_HAL)
            return D3DERR_NOTAVAILABLE;
        GLDevice::FillCaps(caps);
        return D3D_OK;
    }

    HRESULT CheckDeviceType(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT display, D3DFORMAT backBuffer, BOOL) override
    {
        if (adapter != 0 || type != D3DDEVTYPE_HAL)
            return D3DERR_NOTAVAILABLE;
        // Only the 32-bit display may have a back buffer with alpha; the 16-bit one must match
        // exactly.
        const bool ok32 =
            display == D3DFMT_X8R8G8B8 && (backBuffer == D3DFMT_X8R8G8B8 || backBuffer == D3DFMT_A8R8G8B8);
        const bool ok16 = display == D3DFMT_R5G6B5 && backBuffer == D3DFMT_R5G6B5;
        return (ok32 || ok16) ? D3D_OK : D3DERR_NOTAVAILABLE;
    }

    HRESULT CheckDeviceFormat(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT, uint32_t usage,
                              D3DRESOURCETYPE resourceType, D3DFORMAT check) override
    {
        if (adapter != 0 || type != D3DDEVTYPE_HAL)
            return D3DERR_NOTAVAILABLE;
        // Vertex shaders here sample no texture, and no format takes sRGB-encoded writes.
        if (usage & (kUsageQueryVertexTexture | kUsageQuerySrgbWrite))
            return D3DERR_NOTAVAILABLE;
        // Depth usage is settled before the texture lookup, because the texture format table holds
        // no depth formats and would refuse them all.
        if (usage & D3DUSAGE_DEPTHSTENCIL)
            return IsDepthFormat(check) ? D3D_OK : D3DERR_NOTAVAILABLE;
        if (resourceType == D3DRTYPE_TEXTURE || resourceType == D3DRTYPE_SURFACE)
        {
            // The lookup also returns null for DXT formats when the driver lacks S3TC. A8 passes
            // as a plain texture but is refused with render target usage.
            const TextureFormat* format = FindTextureFormat(check);
            if (!format || ((usage & D3DUSAGE_RENDERTARGET) && !IsRenderTargetFormat(*format)))
                return D3DERR_NOTAVAILABLE;
            return D3D_OK;
        }
        return D3DERR_NOTAVAILABLE;
    }

    // Any listed depth format goes with any colour format, so the display and target formats are
    // ignored.
    HRESULT CheckDepthStencilMatch(uint32_t adapter, D3DDEVTYPE type, D3DFORMAT, D3DFORMAT, D3DFORMAT depth) override
    {
        return (adapter == 0 && type == D3DDEVTYPE_HAL && IsDepthFormat(depth)) ? D3D_OK : D3DERR_NOTAVAILABLE;
    }

    // Multisampled back buffers are not offered: the layer's back buffer is single-sampled.
    HRESULT CheckDeviceMultiSampleType(uint32_t, D3DDEVTYPE, D3DFORMAT, BOOL, D3DMULTISAMPLE_TYPE multiSample,
                                       uint32_t* quality) override
    {
        // The quality count is written even when the type is refused, so the caller then reads 0
        // levels.
        if (quality)
            *quality = multiSample == D3DMULTISAMPLE_NONE ? 1 : 0;
        return multiSample == D3DMULTISAMPLE_NONE ? D3D_OK : D3DERR_NOTAVAILABLE;
    }

    // The out pointer is cleared before the adapter check and creation, so a failure in either
    // leaves the caller with null rather than a stale pointer.
    HRESULT CreateDeviceEx(uint32_t adapter, D3DDEVTYPE type, HWND window, uint32_t behaviour,
                           D3DPRESENT_PARAMETERS* params, D3DDISPLAYMODEEX*, IDirect3DDevice9Ex** device) override
    {
        if (!device || !params)
            return D3DERR_INVALIDCALL;
        *device = nullptr;
        if (adapter != 0 || type != D3DDEVTYPE_HAL)
            return D3DERR_NOTAVAILABLE;
        // The window argument wins; the one in the presentation parameters serves only when it is
        // null.
        HWND target = window ? window : static_cast<HWND>(params->hDeviceWindow);
        GLDevice* created = GLDevice::Create(target, *params, behaviour);
        if (!created)
            return D3DERR_NOTAVAILABLE;
        *device = created;
        return D3D_OK;
    }
};
} // namespace
} // namespace platform::gl

// The version is checked before video starts, so a mismatched caller fails without starting it,
// and the out pointer stays null on both of those failures.
HRESULT Direct3DCreate9Ex(uint32_t sdkVersion, IDirect3D9Ex** out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    if (sdkVersion != D3D_SDK_VERSION)
        return D3DERR_INVALIDCALL;
    if (!platform::StartVideo())
        return D3DERR_NOTAVAILABLE;
    *out = new platform::gl::GLDirect3D();
    return D3D_OK;
}
