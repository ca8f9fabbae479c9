#pragma once

#include "platform/gfx/D3DInterfaces.h"

#include <cstdint>

// The survey of display adapters, their device types and full-screen modes, taken before the
// device is created. One static object (SD3DInfo::Instance()).

struct SD3DModeInfo
{
    uint32_t width;
    uint32_t height;
    uint32_t behaviour;
    D3DFORMAT format;
    D3DFORMAT depthStencilFormat;
};

struct SD3DDeviceInfo
{
    static constexpr uint32_t kMaxModes = 150;
    const char* name;
    D3DDEVTYPE deviceType;
    D3DCAPS9 caps;
    bool canRenderWindowed;
    uint32_t modeCount;
    SD3DModeInfo modes[kMaxModes];
    bool windowedAllowed;
};

struct SD3DAdapterInfo
{
    static constexpr uint32_t kMaxDevices = 5;
    D3DADAPTER_IDENTIFIER9 identifier;
    D3DDISPLAYMODEEX desktopMode;
    uint32_t deviceCount;
    SD3DDeviceInfo devices[kMaxDevices];
};

// The mode list of one adapter for its desktop format, used while surveying.
struct CD3DModeList
{
    static constexpr uint32_t kMaxModes = 100;
    static constexpr uint32_t kMaxFormats = 20;
    SD3DModeInfo modes[kMaxModes];
    D3DFORMAT formats[kMaxFormats];
    uint32_t modeCount;
    uint32_t formatCount;
};

struct SD3DInfo
{
    static constexpr uint32_t kMaxAdapters = 10;
    // Whether the caller accepts a device with these capabilities, vertex-processing behaviour
    // and display format.
    using ConfirmFunction = bool (*)(const D3DCAPS9& caps, uint32_t behaviour, D3DFORMAT format);

    uint32_t adapterCount;
    SD3DAdapterInfo adapters[kMaxAdapters];

    static SD3DInfo& Instance();

    // True when at least one adapter has a usable device.
    bool Build(IDirect3D9Ex* d3d, ConfirmFunction confirm);
    // The first adapter and device with a width x height mode of the bit depth (16 or 32).
    bool FindMode(uint32_t width, uint32_t height, uint32_t bits, bool windowed, uint32_t* adapter, uint32_t* device,
                  uint32_t* mode) const;

    // Null for an index at or past the count.
    const SD3DAdapterInfo* GetAdapter(uint32_t adapter) const;
    const SD3DDeviceInfo* GetDevice(uint32_t adapter, uint32_t device) const;
    const SD3DModeInfo* GetMode(uint32_t adapter, uint32_t device, uint32_t mode) const;
};

// Exposed for tests: the mode list of an adapter's desktop format and one device survey.
void BuildD3DModeList(IDirect3D9Ex* d3d, uint32_t adapter, D3DFORMAT desktopFormat, CD3DModeList& list);
bool SurveyD3DDevice(IDirect3D9Ex* d3d, uint32_t adapter, uint32_t kind, const CD3DModeList& list,
                     SD3DInfo::ConfirmFunction confirm, SD3DDeviceInfo& device);
