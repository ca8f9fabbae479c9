#pragma once

// What the GL device tests share: the presentation settings they make their devices with (a
// windowed 32-bit back buffer of the given size, with a 24-bit depth and 8-bit stencil buffer,
// presented at once) and the vertex of their pretransformed drawings.

#include "platform/gfx/D3DInterfaces.h"

#include <cstdint>
#include <cstring>
#include <vector>

// A vertex in back-buffer pixels (D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1).
struct PretransformedVertex
{
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};

inline D3DPRESENT_PARAMETERS TestPresentParameters(HWND window, uint32_t width, uint32_t height)
{
    D3DPRESENT_PARAMETERS pp{};
    pp.BackBufferWidth = width;
    pp.BackBufferHeight = height;
    pp.BackBufferFormat = D3DFMT_X8R8G8B8;
    pp.BackBufferCount = 1;
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    pp.hDeviceWindow = window;
    pp.Windowed = 1;
    pp.EnableAutoDepthStencil = 1;
    pp.AutoDepthStencilFormat = D3DFMT_D24S8;
    pp.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    return pp;
}

// A managed A8R8G8B8 texture of the given texels, row by row; null when the device refuses it.
inline IDirect3DTexture9* ArgbTexture(IDirect3DDevice9Ex* device, uint32_t width, uint32_t height,
                                      const std::vector<uint32_t>& texels)
{
    IDirect3DTexture9* texture = nullptr;
    if (device->CreateTexture(width, height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr) != D3D_OK)
        return nullptr;
    D3DLOCKED_RECT locked{};
    texture->LockRect(0, &locked, nullptr, 0);
    for (uint32_t y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(locked.pBits) + size_t(y) * locked.Pitch, &texels[size_t(y) * width],
                    size_t(width) * 4);
    texture->UnlockRect(0);
    return texture;
}
