/*
 * Turns picture bytes held in memory into textures with their smaller levels. The picture's size
 * and format decide between two paths: pixels that can be stored as they are get decoded into the
 * locked top level, and the chain below is halved in place; others go to a 32-bit buffer that is
 * scaled once, then halved and converted for each level. Both paths share the same halving code,
 * and the loader hands its texture to the caller only when the levels are filled.
 */
#include "platform/gfx/D3DXTexture.h"

#include "platform/gfx/ImageFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// Alpha wins over the bit count, so a picture without alpha is R8G8B8 at 24 bits and X8R8G8B8 at
// any other depth.
D3DFORMAT PictureFormat(const platform::TImageInfo& info)
{
    if (info.hasAlpha)
        return D3DFMT_A8R8G8B8;
    return info.bitsPerPixel == 24 ? D3DFMT_R8G8B8 : D3DFMT_X8R8G8B8;
}

uint32_t Channel(uint32_t argb, int shift)
{
    return (argb >> shift) & 0xFF;
}

// One pixel in a 16-bit format.
uint16_t To16(uint32_t argb, D3DFORMAT format)
{
    const uint32_t a = Channel(argb, 24), r = Channel(argb, 16), g = Channel(argb, 8), b = Channel(argb, 0);
    switch (format)
    {
    case D3DFMT_A1R5G5B5:
        return static_cast<uint16_t>((a >= 128 ? 0x8000 : 0) | (r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
    case D3DFMT_X1R5G5B5: return static_cast<uint16_t>(0x8000 | (r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
    case D3DFMT_R5G6B5: return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
    case D3DFMT_A4R4G4B4: return static_cast<uint16_t>((a >> 4) << 12 | (r >> 4) << 8 | (g >> 4) << 4 | b >> 4);
    case D3DFMT_X4R4G4B4: return static_cast<uint16_t>(0xF000 | (r >> 4) << 8 | (g >> 4) << 4 | b >> 4);
    // The weights add up to 256, so white gives 255 * 256 >> 8 = 255 and the luminance stays
    // within its byte.
    case D3DFMT_A8L8: return static_cast<uint16_t>(a << 8 | (r * 77 + g * 150 + b * 29) >> 8);
    // Zero also marks a format that has no conversion here: D3DXLoadTextureLevelFromARGB tests for
    // it with a white pixel, so a case added above must give white a value other than 0.
    default: return 0;
    }
}

// Nearest-sample scaling to another size.
std::vector<uint32_t> Resize(const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height, uint32_t toWidth,
                             uint32_t toHeight)
{
    std::vector<uint32_t> out(static_cast<size_t>(toWidth) * toHeight);
    // The products are 64-bit so that large sizes don't overflow, and as y stays below toHeight
    // the source row stays below height. Going from 3 columns to 5, x = 0 to 4 reads columns 0, 0,
    // 1, 1, 2.
    for (uint32_t y = 0; y < toHeight; ++y)
        for (uint32_t x = 0; x < toWidth; ++x)
            out[static_cast<size_t>(y) * toWidth + x] =
                pixels[static_cast<size_t>(y * static_cast<uint64_t>(height) / toHeight) * width +
                       x * static_cast<uint64_t>(width) / toWidth];
    return out;
}

// The mean of four A8R8G8B8 values, channel by channel, rounded half up: two channels at a time,
// each in a 16-bit lane that holds the sum of four.
uint32_t MeanOfFour(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    constexpr uint32_t kLanes = 0x00FF00FFu;
    constexpr uint32_t kHalf = 0x00020002u;
    // A lane reaches at most 4 * 255 + 2 = 1022, so nothing carries into its neighbour. For 255,
    // 255, 0, 0 it holds 512, and 512 >> 2 = 128.
    const uint32_t low = (a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes) + kHalf;
    const uint32_t high = (a >> 8 & kLanes) + (b >> 8 & kLanes) + (c >> 8 & kLanes) + (d >> 8 & kLanes) + kHalf;
    // The shift moves the upper lane's two lowest bits into the top of the lower lane; the mask
    // clears them.
    return (low >> 2 & kLanes) | (high >> 2 & kLanes) << 8;
}

const uint32_t* Row(const uint8_t* pixels, size_t pitch, uint32_t y)
{
    return reinterpret_cast<const uint32_t*>(pixels + y * pitch);
}

// The next level: each pixel the average of the (up to) four below it.
void HalfSizeInto(const uint8_t* from, size_t fromPitch, uint32_t width, uint32_t height, uint8_t* to, size_t toPitch)
{
    // A 5 x 1 level becomes 2 x 1: the outputs average columns 0 and 1, then 2 and 3, each taken
    // twice from row 0.
    const uint32_t w = std::max(1u, width / 2);
    const uint32_t h = std::max(1u, height / 2);
    // Below a side of two the one row or column stands for both; an odd last one is left out.
    const uint32_t nextColumn = width > 1 ? 1 : 0;
    const uint32_t nextRow = height > 1 ? 1 : 0;
    for (uint32_t y = 0; y < h; ++y)
    {
        const uint32_t* upper = Row(from, fromPitch, 2 * y);
        const uint32_t* lower = Row(from, fromPitch, 2 * y + nextRow);
        auto* out = reinterpret_cast<uint32_t*>(to + y * toPitch);
        for (uint32_t x = 0; x < w; ++x)
        {
            const uint32_t x0 = 2 * x, x1 = 2 * x + nextColumn;
            out[x] = MeanOfFour(upper[x0], upper[x1], lower[x0], lower[x1]);
        }
    }
}

// The same halving for tightly packed rows. The sizes come in by value, so a caller may pass its
// own width and height variables as the outputs too.
std::vector<uint32_t> HalfSize(const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height, uint32_t* outWidth,
                               uint32_t* outHeight)
{
    *outWidth = std::max(1u, width / 2);
    *outHeight = std::max(1u, height / 2);
    std::vector<uint32_t> out(static_cast<size_t>(*outWidth) * *outHeight);
    HalfSizeInto(reinterpret_cast<const uint8_t*>(pixels.data()), static_cast<size_t>(width) * 4, width, height,
                 reinterpret_cast<uint8_t*>(out.data()), static_cast<size_t>(*outWidth) * 4);
    return out;
}

// These two formats share the memory layout of the decoded pixels, so they are stored without
// conversion.
bool IsWide(D3DFORMAT format)
{
    return format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8;
}

// Fills each level below the top, which is locked as `top`, from the one above it, inside the
// texture's own levels; every level is unlocked after.
HRESULT FillChainBelow(IDirect3DTexture9* texture, D3DLOCKED_RECT top, uint32_t width, uint32_t height)
{
    // Two neighbouring levels are locked at a time: the one read is unlocked once its half is
    // written, and the new one takes its place.
    D3DLOCKED_RECT above = top;
    const uint32_t levels = texture->GetLevelCount();
    for (uint32_t i = 1; i < levels; ++i)
    {
        D3DLOCKED_RECT below{};
        if (FAILED(texture->LockRect(i, &below, nullptr, 0)))
        {
            // Level i - 1 is the only one still locked here.
            texture->UnlockRect(i - 1);
            return D3DERR_INVALIDCALL;
        }
        HalfSizeInto(static_cast<const uint8_t*>(above.pBits), size_t(above.Pitch), width, height,
                     static_cast<uint8_t*>(below.pBits), size_t(below.Pitch));
        width = std::max(1u, width / 2);
        height = std::max(1u, height / 2);
        texture->UnlockRect(i - 1);
        above = below;
    }
    // The last level is never read from, so the loop leaves it locked; with a single level this
    // unlocks the top.
    texture->UnlockRect(levels - 1);
    return D3D_OK;
}
} // namespace

D3DFORMAT D3DXTextureFormatOf(D3DFORMAT pictureFormat)
{
    return pictureFormat == D3DFMT_R8G8B8 || pictureFormat == D3DFMT_UNKNOWN ? D3DFMT_X8R8G8B8 : pictureFormat;
}

HRESULT D3DXGetImageInfoFromFileInMemory(const void* data, uint32_t size, D3DXIMAGE_INFO* info)
{
    platform::TImageInfo image;
    if (!info || !platform::GetImageInfoFromMemory(data, size, &image))
        return D3DERR_INVALIDCALL;
    info->Width = image.width;
    info->Height = image.height;
    info->Depth = 1;
    info->MipLevels = image.mipLevels;
    // This is the picture's format, which can be R8G8B8; D3DXTextureFormatOf gives the one a
    // texture would get.
    info->Format = PictureFormat(image);
    return D3D_OK;
}

HRESULT D3DXCreateTexture(IDirect3DDevice9Ex* device, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                          D3DFORMAT format, D3DPOOL pool, IDirect3DTexture9** texture)
{
    if (!device || !texture || width == 0 || height == 0)
        return D3DERR_INVALIDCALL;
    return device->CreateTexture(width, height, levels == D3DX_DEFAULT ? 0 : levels, usage, format, pool, texture,
                                 nullptr);
}

HRESULT D3DXLoadTextureLevelFromARGB(IDirect3DTexture9* texture, uint32_t level, const uint32_t* argb, uint32_t width,
                                     uint32_t height, size_t pitch)
{
    D3DSURFACE_DESC desc{};
    if (!texture || !argb || FAILED(texture->GetLevelDesc(level, &desc)) || desc.Width != width ||
        desc.Height != height)
        return D3DERR_INVALIDCALL;
    const D3DFORMAT format = desc.Format;
    const bool wide = format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8;
    // To16 gives 0 for white only when it has no case for the format, so an unsupported one is
    // turned away before the level is locked.
    if (!wide && To16(0xFFFFFFFF, format) == 0)
        return D3DERR_INVALIDCALL;
    D3DLOCKED_RECT locked{};
    if (FAILED(texture->LockRect(level, &locked, nullptr, 0)))
        return D3DERR_INVALIDCALL;
    auto* out = static_cast<uint8_t*>(locked.pBits);
    const auto* in = reinterpret_cast<const uint8_t*>(argb);
    for (uint32_t y = 0; y < height; ++y)
    {
        const auto* row = reinterpret_cast<const uint32_t*>(in + y * pitch);
        uint8_t* target = out + static_cast<size_t>(y) * locked.Pitch;
        if (wide)
        {
            std::memcpy(target, row, static_cast<size_t>(width) * 4);
            continue;
        }
        for (uint32_t x = 0; x < width; ++x)
        {
            const uint16_t value = To16(row[x], format);
            std::memcpy(target + x * 2, &value, 2);
        }
    }
    texture->UnlockRect(level);
    return D3D_OK;
}

HRESULT D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9Ex* device, const void* data, uint32_t size, uint32_t width,
                                            uint32_t height, uint32_t mipLevels, uint32_t usage, D3DFORMAT format,
                                            D3DPOOL pool, uint32_t filter, uint32_t mipFilter, D3DCOLOR colorKey,
                                            D3DXIMAGE_INFO* srcInfo, void* palette, IDirect3DTexture9** texture)
{
    if (!device || !texture)
        return D3DERR_INVALIDCALL;
    // A picture kept at its own size in a 32-bit format is decoded straight into the texture's top
    // level, and each level below is made from the one above inside the texture; others are
    // decoded aside, scaled and converted level by level.
    uint32_t w = 0, h = 0;
    D3DFORMAT target = D3DFMT_UNKNOWN;
    IDirect3DTexture9* created = nullptr;
    D3DLOCKED_RECT top{};
    std::vector<uint32_t> pixels;
    const auto destination = [&](const platform::TImageInfo& image, size_t* pitch) -> uint8_t* {
        // The two top values, 0xFFFFFFFE and 0xFFFFFFFF, both pass this test, so either default
        // keeps the picture's size.
        w = width == 0 || width >= D3DX_DEFAULT_NONPOW2 ? image.width : width;
        h = height == 0 || height >= D3DX_DEFAULT_NONPOW2 ? image.height : height;
        target = D3DXTextureFormatOf(format == D3DFMT_UNKNOWN ? PictureFormat(image) : format);
        if (w == image.width && h == image.height && IsWide(target))
        {
            if (FAILED(D3DXCreateTexture(device, w, h, mipLevels, usage, target, pool, &created)))
                return nullptr;
            if (FAILED(created->LockRect(0, &top, nullptr, 0)))
            {
                created->Release();
                // After decoding, a non-null pointer here means that the top level was filled
                // directly, so it must not outlive the release.
                created = nullptr;
                return nullptr;
            }
            *pitch = size_t(top.Pitch);
            return static_cast<uint8_t*>(top.pBits);
        }
        pixels.resize(static_cast<size_t>(image.width) * image.height);
        *pitch = static_cast<size_t>(image.width) * 4;
        return reinterpret_cast<uint8_t*>(pixels.data());
    };
    platform::TImageInfo image;
    if (!platform::DecodeImageInto(data, size, &image, destination, colorKey != 0, colorKey))
        return D3DERR_INVALIDCALL;
    if (srcInfo)
        *srcInfo = {image.width, image.height, 1, image.mipLevels, PictureFormat(image)};
    if (created)
    {
        // The top level is still locked at this point, and FillChainBelow unlocks it on success
        // and failure alike.
        if (FAILED(FillChainBelow(created, top, w, h)))
        {
            created->Release();
            return D3DERR_INVALIDCALL;
        }
        *texture = created;
        return D3D_OK;
    }

    if (FAILED(D3DXCreateTexture(device, w, h, mipLevels, usage, target, pool, &created)))
        return D3DERR_INVALIDCALL;
    // Scaling is done once, from the full picture; at the same size the buffer is moved and not
    // copied.
    std::vector<uint32_t> level =
        w == image.width && h == image.height ? std::move(pixels) : Resize(pixels, image.width, image.height, w, h);
    uint32_t lw = w, lh = h;
    const uint32_t levels = created->GetLevelCount();
    for (uint32_t i = 0; i < levels; ++i)
    {
        // Halving works on the 32-bit pixels and not on the converted level, so 16-bit rounding
        // does not build up down the chain. A 4 x 2 top gives 2 x 1, then 1 x 1.
        if (i > 0)
            level = HalfSize(level, lw, lh, &lw, &lh);
        if (FAILED(D3DXLoadTextureLevelFromARGB(created, i, level.data(), lw, lh, static_cast<size_t>(lw) * 4)))
        {
            created->Release();
            return D3DERR_INVALIDCALL;
        }
    }
    *texture = created;
    return D3D_OK;
}
