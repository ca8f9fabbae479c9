#pragma once

// The D3DX surface helper the renderer uses: saving a surface's picture to a file.

#include "platform/gfx/D3DInterfaces.h"

enum D3DXIMAGE_FILEFORMAT : uint32_t
{
    D3DXIFF_BMP = 0,
    D3DXIFF_JPG = 1,
    D3DXIFF_PNG = 3,
};

// Saves the whole surface (rect must be null) to the file in the format; the palette is not
// used. D3DERR_INVALIDCALL for a depth surface, an unknown format or a rectangle;
// D3DERR_NOTAVAILABLE when the file cannot be written.
HRESULT D3DXSaveSurfaceToFileA(const char* path, D3DXIMAGE_FILEFORMAT format, IDirect3DSurface9* surface,
                               const void* palette, const RECT* rect);
