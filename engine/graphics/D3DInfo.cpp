/*
 * Surveys the display adapters and records which device types, display modes, vertex-processing
 * behaviours and depth formats work together. Build goes through the adapters, makes one mode list
 * for each and checks it against the HAL and the REF device. A table entry is counted only once
 * its survey succeeds, so a failed one is overwritten by the next and the tables have no gaps.
 * FindMode and the getters read these tables, so Build has to run first, and their indices are
 * table positions, not necessarily Direct3D adapter numbers.
 */
#include "graphics/D3DInfo.h"

#include <algorithm>
#include <cstring>

namespace
{
// The order is the preference: FindDepthStencil takes the first format that passes, so D16 wins
// over D24S8 whenever both work.
const D3DFORMAT kDepthFormats[] = {D3DFMT_D16, D3DFMT_D24X8, D3DFMT_D24S8, D3DFMT_D24X4S4, D3DFMT_D32};

bool FindDepthStencil(IDirect3D9Ex* d3d, uint32_t adapter, D3DDEVTYPE type, D3DFORMAT format, D3DFORMAT* out)
{
    for (D3DFORMAT depth : kDepthFormats)
    {
        if (FAILED(d3d->CheckDeviceFormat(adapter, type, format, D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, depth)))
            continue;
        // A depth format may exist on the device and still not work with this render target
        // format, so both checks must pass.
        if (FAILED(d3d->CheckDepthStencilMatch(adapter, type, format, format, depth)))
            continue;
        *out = depth;
        return true;
    }
    return false;
}

// Candidates run from pure hardware down to software vertex processing, and the first one that
// confirm accepts is used. Without hardware transform and lighting only software is offered. A
// null confirm accepts the first candidate. At most four are added, which is the size of the
// array.
bool ChooseBehaviour(const D3DCAPS9& caps, D3DFORMAT format, SD3DInfo::ConfirmFunction confirm, uint32_t* out)
{
    uint32_t candidates[4];
    uint32_t n = 0;
    if (caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT)
    {
        if (caps.DevCaps & D3DDEVCAPS_PUREDEVICE)
            candidates[n++] = D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE;
        candidates[n++] = D3DCREATE_HARDWARE_VERTEXPROCESSING;
        candidates[n++] = D3DCREATE_MIXED_VERTEXPROCESSING;
    }
    candidates[n++] = D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    for (uint32_t i = 0; i < n; ++i)
        if (!confirm || confirm(caps, candidates[i], format))
        {
            *out = candidates[i];
            return true;
        }
    return false;
}

bool SurveyAdapter(IDirect3D9Ex* d3d, uint32_t a, SD3DInfo::ConfirmFunction confirm, SD3DAdapterInfo& info)
{
    D3DDISPLAYMODEEX desktop{};
    // Direct3D 9Ex expects the caller to set Size before the call; the structure has six 4-byte
    // fields, 24 bytes.
    desktop.Size = 24;
    if (FAILED(d3d->GetAdapterDisplayModeEx(a, &desktop)))
        return false;
    info.desktopMode = desktop;
    info.desktopMode.Size = 24;
    d3d->GetAdapterIdentifier(a, 0, &info.identifier);
    info.deviceCount = 0;
    CD3DModeList list{};
    BuildD3DModeList(d3d, a, desktop.Format, list);
    for (uint32_t kind = 0; kind < 2; ++kind)
        if (SurveyD3DDevice(d3d, a, kind, list, confirm, info.devices[info.deviceCount]))
            ++info.deviceCount;
    return info.deviceCount != 0;
}
} // namespace

void BuildD3DModeList(IDirect3D9Ex* d3d, uint32_t adapter, D3DFORMAT desktopFormat, CD3DModeList& list)
{
    // The desktop format must stay in slot 0, because SurveyD3DDevice reads that slot to decide
    // whether windowed rendering is possible.
    list.formats[0] = desktopFormat;
    list.formatCount = 1;
    list.modeCount = 0;
    const D3DDISPLAYMODEFILTER filter{12, desktopFormat, D3DSCANLINEORDERING_UNKNOWN};
    const uint32_t count = d3d->GetAdapterModeCountEx(adapter, &filter);
    for (uint32_t i = 0; i < count; ++i)
    {
        D3DDISPLAYMODEEX mode{};
        mode.Size = 24;
        if (FAILED(d3d->EnumAdapterModesEx(adapter, &filter, i, &mode)))
            continue;
        if (mode.Width < 640 || mode.Height < 480 || list.modeCount >= CD3DModeList::kMaxModes)
            continue;
        // Direct3D lists a resolution once per refresh rate. The rate isn't stored, so 1920 x 1080
        // at 60 Hz and at 144 Hz become one entry.
        const bool listed = std::any_of(list.modes, list.modes + list.modeCount, [&](const SD3DModeInfo& m) {
            return m.width == mode.Width && m.height == mode.Height && m.format == mode.Format;
        });
        if (listed)
            continue;
        // Behaviour and depth format depend on the device, so they stay blank here and
        // SurveyD3DDevice fills them in its own copy of the mode.
        list.modes[list.modeCount++] = {mode.Width, mode.Height, 0, mode.Format, D3DFMT_UNKNOWN};
        const bool known =
            std::find(list.formats, list.formats + list.formatCount, mode.Format) != list.formats + list.formatCount;
        if (!known && list.formatCount < CD3DModeList::kMaxFormats)
            list.formats[list.formatCount++] = mode.Format;
    }
    // Groups modes by format, higher enum value first, then by rising width and height. No two
    // entries are equal in all three, so the order is fully determined.
    std::sort(list.modes, list.modes + list.modeCount, [](const SD3DModeInfo& a, const SD3DModeInfo& b) {
        if (a.format != b.format)
            return a.format > b.format;
        if (a.width != b.width)
            return a.width < b.width;
        return a.height < b.height;
    });
}

bool SurveyD3DDevice(IDirect3D9Ex* d3d, uint32_t adapter, uint32_t kind, const CD3DModeList& list,
                     SD3DInfo::ConfirmFunction confirm, SD3DDeviceInfo& device)
{
    device.name = kind == 0 ? "HAL" : "REF";
    device.deviceType = kind == 0 ? D3DDEVTYPE_HAL : D3DDEVTYPE_REF;
    // Zeroed first so that a failed GetDeviceCaps leaves no capability bits set, and
    // ChooseBehaviour then offers software processing only.
    device.caps = {};
    d3d->GetDeviceCaps(adapter, device.deviceType, &device.caps);
    device.canRenderWindowed = false;
    device.windowedAllowed = false;
    device.modeCount = 0;

    // These three arrays run parallel to list.formats. A format becomes usable only after the
    // device type check, an accepted behaviour and a matching depth format.
    bool usable[CD3DModeList::kMaxFormats] = {};
    uint32_t behaviour[CD3DModeList::kMaxFormats] = {};
    D3DFORMAT depth[CD3DModeList::kMaxFormats] = {};
    for (uint32_t j = 0; j < list.formatCount; ++j)
    {
        const D3DFORMAT f = list.formats[j];
        if (FAILED(d3d->CheckDeviceType(adapter, device.deviceType, f, f, 0)))
            continue;
        if (!ChooseBehaviour(device.caps, f, confirm, &behaviour[j]))
            continue;
        usable[j] = FindDepthStencil(d3d, adapter, device.deviceType, f, &depth[j]);
    }
    // Formats in the list are unique, so a mode is added at most once, and the outer loop over
    // modes keeps the sorted order.
    for (uint32_t m = 0; m < list.modeCount; ++m)
        for (uint32_t j = 0; j < list.formatCount; ++j)
        {
            if (!usable[j] || list.formats[j] != list.modes[m].format || device.modeCount >= SD3DDeviceInfo::kMaxModes)
                continue;
            device.modes[device.modeCount++] = {list.modes[m].width, list.modes[m].height, behaviour[j],
                                                list.formats[j], depth[j]};
        }
    if (usable[0])
        device.canRenderWindowed = device.windowedAllowed = true;
    // A device without any full-screen mode is rejected, even if it could render in a window.
    return device.modeCount != 0;
}

SD3DInfo& SD3DInfo::Instance()
{
    // Zero-initialized, so before Build the adapter count is 0, FindMode returns false and the
    // getters return null.
    static SD3DInfo info{};
    return info;
}

bool SD3DInfo::Build(IDirect3D9Ex* d3d, ConfirmFunction confirm)
{
    // A repeated Build refills the same arrays, so pointers obtained earlier from the getters then
    // see the new contents.
    adapterCount = 0;
    const uint32_t count = std::min(d3d->GetAdapterCount(), kMaxAdapters);
    for (uint32_t i = 0; i < count; ++i)
        if (SurveyAdapter(d3d, i, confirm, adapters[adapterCount]))
            ++adapterCount;
    return adapterCount != 0;
}

bool SD3DInfo::FindMode(uint32_t width, uint32_t height, uint32_t bits, bool windowed, uint32_t* adapter,
                        uint32_t* device, uint32_t* mode) const
{
    auto formatMatches = [bits](D3DFORMAT f) {
        // Any depth other than 16 is matched against the 24-bit and 32-bit colour formats.
        if (bits == 16)
            return f == D3DFMT_R5G6B5 || f == D3DFMT_X1R5G5B5 || f == D3DFMT_A1R5G5B5;
        return f == D3DFMT_R8G8B8 || f == D3DFMT_A8R8G8B8 || f == D3DFMT_X8R8G8B8;
    };
    for (uint32_t a = 0; a < adapterCount; ++a)
        for (uint32_t d = 0; d < adapters[a].deviceCount; ++d)
        {
            const SD3DDeviceInfo& dev = adapters[a].devices[d];
            // A windowed request only adds this condition; the size must still equal one of the
            // listed full-screen modes. The outputs are written only on success.
            if (windowed && !dev.canRenderWindowed)
                continue;
            for (uint32_t m = 0; m < dev.modeCount; ++m)
                if (dev.modes[m].width == width && dev.modes[m].height == height && formatMatches(dev.modes[m].format))
                {
                    *adapter = a;
                    *device = d;
                    *mode = m;
                    return true;
                }
        }
    return false;
}

const SD3DAdapterInfo* SD3DInfo::GetAdapter(uint32_t adapter) const
{
    return adapter < adapterCount ? &adapters[adapter] : nullptr;
}

const SD3DDeviceInfo* SD3DInfo::GetDevice(uint32_t adapter, uint32_t device) const
{
    const SD3DAdapterInfo* a = GetAdapter(adapter);
    return (a && device < a->deviceCount) ? &a->devices[device] : nullptr;
}

const SD3DModeInfo* SD3DInfo::GetMode(uint32_t adapter, uint32_t device, uint32_t mode) const
{
    const SD3DDeviceInfo* d = GetDevice(adapter, device);
    return (d && mode < d->modeCount) ? &d->modes[mode] : nullptr;
}
