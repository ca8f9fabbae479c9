#pragma once

// The D3DX texture helpers the renderer uses: reading a picture file held in memory (through
// DevIL, platform/gfx/ImageFile.h) into a texture with a full mip chain and a colour key, and
// creating textures. Pixels are converted to the texture's format on the CPU. Main thread only.

#include "platform/gfx/D3DInterfaces.h"

#include <cstddef>
#include <cstdint>

constexpr uint32_t D3DX_DEFAULT = 0xFFFFFFFFu;
// As a width or height: the picture's own size, not rounded to a power of two.
constexpr uint32_t D3DX_DEFAULT_NONPOW2 = 0xFFFFFFFEu;
constexpr uint32_t D3DX_FILTER_NONE = 1;
constexpr uint32_t D3DX_FILTER_POINT = 2;
constexpr uint32_t D3DX_FILTER_LINEAR = 3;
constexpr uint32_t D3DX_FILTER_TRIANGLE = 4;
constexpr uint32_t D3DX_FILTER_BOX = 5;

struct D3DXIMAGE_INFO
{
    uint32_t Width = 0;
    uint32_t Height = 0;
    uint32_t Depth = 1;
    uint32_t MipLevels = 1;
    D3DFORMAT Format = D3DFMT_UNKNOWN; // R8G8B8, X8R8G8B8 or A8R8G8B8 by the file's pixels
};

HRESULT D3DXGetImageInfoFromFileInMemory(const void* data, uint32_t size, D3DXIMAGE_INFO* info);

// width and height D3DX_DEFAULT, D3DX_DEFAULT_NONPOW2 (or 0): the picture's; mipLevels D3DX_DEFAULT (or 0): the full
// chain; format D3DFMT_UNKNOWN: the picture's own, as the device holds it. A colour key other
// than 0 turns pixels of exactly that ARGB value into transparent black. The picture is scaled
// to the texture size and each further level is a box-filtered half of the one above.
HRESULT D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9Ex* device, const void* data, uint32_t size, uint32_t width,
                                            uint32_t height, uint32_t mipLevels, uint32_t usage, D3DFORMAT format,
                                            D3DPOOL pool, uint32_t filter, uint32_t mipFilter, D3DCOLOR colorKey,
                                            D3DXIMAGE_INFO* srcInfo, void* palette, IDirect3DTexture9** texture);

// levels 0 or D3DX_DEFAULT: the full chain.
HRESULT D3DXCreateTexture(IDirect3DDevice9Ex* device, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                          D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture);

// Writes width x height A8R8G8B8 pixels (rows of `pitch` bytes) into a level of an
// uncompressed texture whose level has that size, converting them to its format.
HRESULT D3DXLoadTextureLevelFromARGB(IDirect3DTexture9* texture, uint32_t level, const uint32_t* argb, uint32_t width,
                                     uint32_t height, size_t pitch);

// The device's format for pictures of the given pixels: 24-bit pictures become X8R8G8B8.
D3DFORMAT D3DXTextureFormatOf(D3DFORMAT pictureFormat);
