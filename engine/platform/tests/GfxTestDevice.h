#pragma once

// What the GL device tests share: the presentation settings they make their devices with (a
// windowed 32-bit back buffer of the given size, with a 24-bit depth and 8-bit stencil buffer,
// presented at once) and the vertex of their pretransformed drawings.

#include "platform/gfx/D3DInterfaces.h"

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
