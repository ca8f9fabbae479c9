/*
 * Builds device textures along two routes chosen by the stored file name: with a name,
 * CreateDeviceObjects fetches the bytes from the packs and hands them to CreateFromMemoryFile;
 * without one, it makes a blank texture from the stored size and format. Memory data is offered to
 * the DDS reader first and goes to the general picture loader if refused. DDS levels are then
 * either copied compressed or decoded to 16 bits. The stored name, format and filter are what make
 * a later rebuild possible.
 */
#include "graphics/GraphicImageTexture.h"

#include "base/FrameTimeShares.h"
#include "base/LogFile.h"
#include "graphics/DXTCImage.h"
#include "graphics/GraphicDevice.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "platform/gfx/D3DXTexture.h"

#include <algorithm>
#include <vector>

namespace
{
// The DDS reader is shared by every load, as creation runs on the main thread only.
CDXTCImage& SharedDDSReader()
{
    static CDXTCImage reader;
    return reader;
}

// The 16-bit format a picture takes when texture memory is short.
D3DFORMAT LowMemoryFormat(D3DFORMAT format)
{
    // The formats without alpha still get one alpha bit, so pixels removed by the colour key can
    // stay transparent. A8R8G8B8 keeps four alpha bits. Other formats come back unchanged, which
    // tells the caller there is nothing to convert.
    switch (format)
    {
    case D3DFMT_R8G8B8:
    case D3DFMT_X8R8G8B8: return D3DFMT_A1R5G5B5;
    case D3DFMT_A8R8G8B8: return D3DFMT_A4R4G4B4;
    default: return format;
    }
}

D3DFORMAT CompressedFormat(int dxtCode)
{
    switch (dxtCode)
    {
    case CDXTCImage::FORMAT_DXT5: return D3DFMT_DXT5;
    case CDXTCImage::FORMAT_DXT3: return D3DFMT_DXT3;
    default: return D3DFMT_DXT1;
    }
}
} // namespace

CGraphicImageTexture::~CGraphicImageTexture()
{
    Destroy();
}

void CGraphicImageTexture::Destroy()
{
    CGraphicTexture::Destroy();
    m_fileName.clear();
    m_format = D3DFMT_UNKNOWN;
    m_filter = 0;
}

bool CGraphicImageTexture::Create(uint32_t width, uint32_t height, D3DFORMAT format, uint32_t filter)
{
    // Destroy empties the file name, and an empty name is what sends CreateDeviceObjects to
    // CreateEmpty. Format and filter must be stored after it, since it resets them.
    Destroy();
    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);
    m_format = format;
    m_filter = filter;
    return CreateDeviceObjects();
}

bool CGraphicImageTexture::CreateFromNamedFile(const char* fileName, D3DFORMAT format, uint32_t filter)
{
    Destroy();
    SetFileName(fileName);
    m_format = format;
    m_filter = filter;
    return CreateDeviceObjects();
}

bool CGraphicImageTexture::CreateDeviceObjects()
{
    if (m_fileName.empty())
        return CreateEmpty();

    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    CMappedFile file;
    const void* data = nullptr;
    if (!packs || !packs->Get(file, m_fileName.c_str(), &data))
        return false;
    if (!CreateFromMemoryFile(file.Size(), data, m_format, m_filter))
    {
        TraceError("CGraphicImageTexture::CreateDeviceObjects: CreateFromMemoryFile: texture not found(%s)",
                   m_fileName.c_str());
        return false;
    }
    return true;
}

bool CGraphicImageTexture::CreateEmpty()
{
    IDirect3DDevice9Ex* device = GetDevice();
    if (!device || m_width <= 0 || m_height <= 0)
        return false;
    // Direct3D 9 lets a default-pool texture be locked only when it is dynamic, so a caller can
    // fill just these two formats through LockRect.
    const uint32_t usage = m_format == D3DFMT_A8R8G8B8 || m_format == D3DFMT_A4R4G4B4 ? D3DUSAGE_DYNAMIC : 0;
    IDirect3DTexture9* texture = nullptr;
    if (FAILED(device->CreateTexture(static_cast<uint32_t>(m_width), static_cast<uint32_t>(m_height), 1, usage,
                                     m_format, D3DPOOL_DEFAULT, &texture, nullptr)))
        return false;
    SetD3DTexture(texture);
    m_bEmpty = false;
    return true;
}

bool CGraphicImageTexture::CreateFromMemoryFile(uint32_t size, const void* data, D3DFORMAT format, uint32_t filter)
{
    const CFrameTimeShares::CScope textureTime(CFrameTimeShares::EShare::Texture);
    CDXTCImage& reader = SharedDDSReader();
    if (reader.LoadFromMemory(data, size))
    {
        const bool created = CreateDDSTexture(reader);
        // The reader is shared, so it is emptied here, but only after CreateDDSTexture has taken
        // its levels.
        reader.Clear();
        return created;
    }

    IDirect3DDevice9Ex* device = GetDevice();
    IDirect3DTexture9* texture = nullptr;
    D3DXIMAGE_INFO info{};
    // Short of texture memory, the picture goes straight into its 16-bit format (and half
    // size where the device wants it); the full texture is the fallback.
    if (IsLowTextureMemory())
    {
        // info holds the picture's full size even when the texture is halved. A 256 x 128 picture
        // may become a 128 x 64 texture while m_width and m_height stay 256 and 128, so
        // coordinates computed as pixel / size still reach the same part of the picture.
        if (FAILED(D3DXGetImageInfoFromFileInMemory(data, size, &info)))
        {
            TraceError("CreateFromMemoryFile: Cannot GetImageInfo from texture");
            return false;
        }
        const D3DFORMAT lowFormat = LowMemoryFormat(info.Format);
        const bool halfSize = CGraphicDevice::IsHalfSizeTexture();
        if (halfSize || lowFormat != info.Format)
        {
            // A side of 1 would shift down to 0, so it is held at 1; a side of 5 becomes 2.
            const uint32_t w = halfSize ? std::max(1u, info.Width >> 1) : info.Width;
            const uint32_t h = halfSize ? std::max(1u, info.Height >> 1) : info.Height;
            // The result is not tested here: a texture pointer that is still null afterwards
            // starts the full load.
            D3DXCreateTextureFromFileInMemoryEx(device, data, size, w, h, info.MipLevels, 0, lowFormat, D3DPOOL_DEFAULT,
                                                D3DX_FILTER_LINEAR, D3DX_FILTER_LINEAR, kColorKey, nullptr, nullptr,
                                                &texture);
        }
    }
    // The full texture decodes the picture once and gives back its size and format with it.
    if (!texture && FAILED(D3DXCreateTextureFromFileInMemoryEx(device, data, size, D3DX_DEFAULT, D3DX_DEFAULT,
                                                               D3DX_DEFAULT, 0, format, D3DPOOL_DEFAULT, filter, filter,
                                                               kColorKey, &info, nullptr, &texture)))
    {
        // Only a failure reads the picture again, to say which of the two failed.
        D3DXIMAGE_INFO readable{};
        if (FAILED(D3DXGetImageInfoFromFileInMemory(data, size, &readable)))
            TraceError("CreateFromMemoryFile: Cannot GetImageInfo from texture");
        else
            TraceError("CreateFromMemoryFile: Cannot create texture");
        return false;
    }
    // Reached only on success, so a failed load leaves the earlier texture, size and empty flag as
    // they were.
    SetD3DTexture(texture);
    m_width = static_cast<int>(info.Width);
    m_height = static_cast<int>(info.Height);
    m_bEmpty = false;
    return true;
}

bool CGraphicImageTexture::CreateDDSTexture(CDXTCImage& image)
{
    uint32_t levels = static_cast<uint32_t>(std::max(1, image.GetLevelCount()));
    uint32_t skip = 0;
    uint32_t width = image.GetWidth();
    uint32_t height = image.GetHeight();
    if (IsLowTextureMemory() && levels > 1)
    {
        // The file's level 1 becomes level 0 of the texture. A 256 x 128 file with 4 levels gives
        // a 128 x 64 texture with 3, and skip = 1 makes texture level 2 read file level 3. A file
        // with a single level has nothing to drop and keeps its size.
        skip = 1;
        width = image.GetLevelWidth(1);
        height = image.GetLevelHeight(1);
        --levels;
    }
    const bool created = CGraphicDevice::IsDXTSupported() && !ms_decodeDXT
                             ? CreateDDSUploaded(image, width, height, levels, skip)
                             : CreateDDSDecoded(image, width, height, levels, skip);
    if (!created)
        return false;
    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);
    m_bEmpty = false;
    return true;
}

bool CGraphicImageTexture::CreateDDSUploaded(CDXTCImage& image, uint32_t width, uint32_t height, uint32_t levels,
                                             uint32_t skip)
{
    IDirect3DTexture9* texture = nullptr;
    if (FAILED(D3DXCreateTexture(GetDevice(), width, height, levels, D3DUSAGE_DYNAMIC,
                                 CompressedFormat(image.GetFormat()), D3DPOOL_DEFAULT, &texture)))
    {
        TraceError("CreateDDSTexture: Cannot creatre texture");
        return false;
    }
    for (uint32_t level = 0; level < texture->GetLevelCount(); ++level)
    {
        D3DLOCKED_RECT locked{};
        if (FAILED(texture->LockRect(level, &locked, nullptr, 0)))
        {
            TraceError("CreateDDSTexture: Cannot lock texture");
            continue;
        }
        // Pitch is the distance between rows in the locked memory. It can be larger than a row's
        // data, so CopyLevel needs it to place each row.
        image.CopyLevel(static_cast<int>(level + skip), locked.pBits, static_cast<size_t>(locked.Pitch));
        texture->UnlockRect(level);
    }
    SetD3DTexture(texture);
    return true;
}

bool CGraphicImageTexture::CreateDDSDecoded(CDXTCImage& image, uint32_t width, uint32_t height, uint32_t levels,
                                            uint32_t skip)
{
    // DXT1 has at most one bit of alpha, which leaves five bits for each colour. DXT3 and DXT5
    // carry graded alpha, so they get four bits for each channel.
    const D3DFORMAT format = image.GetFormat() == CDXTCImage::FORMAT_DXT1 ? D3DFMT_A1R5G5B5 : D3DFMT_A4R4G4B4;
    IDirect3DTexture9* texture = nullptr;
    if (FAILED(D3DXCreateTexture(GetDevice(), width, height, levels, 0, format, D3DPOOL_DEFAULT, &texture)))
    {
        TraceError("CreateDDSTexture: Cannot creatre texture");
        return false;
    }
    std::vector<uint32_t> pixels;
    for (uint32_t level = 0; level < texture->GetLevelCount(); ++level)
    {
        const int source = static_cast<int>(level + skip);
        const uint32_t w = image.GetLevelWidth(source);
        const uint32_t h = image.GetLevelHeight(source);
        // One buffer serves all levels, resized and zeroed each time. A pixel takes 4 bytes: a 64
        // x 32 level is 2048 pixels in rows of 256 bytes. A level that fails to decompress is not
        // loaded into the texture.
        pixels.assign(static_cast<size_t>(w) * h, 0);
        if (image.Decompress(source, pixels.data(), static_cast<size_t>(w) * 4))
            D3DXLoadTextureLevelFromARGB(texture, level, pixels.data(), w, h, static_cast<size_t>(w) * 4);
    }
    SetD3DTexture(texture);
    return true;
}

void CGraphicImageTexture::ShareTexture(const CGraphicImageTexture& other)
{
    IDirect3DTexture9* texture = other.GetD3DTexture();
    // SetD3DTexture takes over a reference, so one is added for it first. Each object then
    // releases its own, and neither can free the texture under the other.
    if (texture)
        texture->AddRef();
    SetD3DTexture(texture);
    m_width = other.GetWidth();
    m_height = other.GetHeight();
    m_bEmpty = false;
}
