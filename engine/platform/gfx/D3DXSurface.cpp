/*
 * Writes a surface's picture to an image file: it maps the format to the image writer's own, reads
 * the pixels back into memory and hands them over for encoding.
 */
#include "platform/gfx/D3DXSurface.h"

#include "platform/gfx/ImageFile.h"

HRESULT D3DXSaveSurfaceToFileA(const char* path, D3DXIMAGE_FILEFORMAT format, IDirect3DSurface9* surface, const void*,
                               const RECT* rect)
{
    if (!path || !surface || rect)
        return D3DERR_INVALIDCALL;
    platform::EImageFileFormat fileFormat;
    switch (format)
    {
    case D3DXIFF_BMP: fileFormat = platform::EImageFileFormat::Bmp; break;
    case D3DXIFF_JPG: fileFormat = platform::EImageFileFormat::Jpeg; break;
    case D3DXIFF_PNG: fileFormat = platform::EImageFileFormat::Png; break;
    default: return D3DERR_INVALIDCALL;
    }
    std::vector<uint32_t> pixels;
    uint32_t width = 0, height = 0;
    // The pixels are read only once the arguments and the format have passed, so a rejected call
    // costs no readback.
    if (!surface->ReadPixels(pixels, width, height))
        return D3DERR_INVALIDCALL;
    return platform::SaveImageToFile(path, fileFormat, pixels.data(), width, height) ? D3D_OK : D3DERR_NOTAVAILABLE;
}
