#include "platform/gfx/ImageFile.h"

#include <IL/il.h>

#include <climits>
#include <cstring>

namespace platform
{
namespace
{
void InitializeOnce()
{
    static const bool initialized = [] {
        ilInit();
        ilEnable(IL_ORIGIN_SET);
        ilOriginFunc(IL_ORIGIN_UPPER_LEFT);
        return true;
    }();
    (void)initialized;
}

uint32_t ReadBigEndian32(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 | static_cast<uint32_t>(at[2]) << 8 | at[3];
}

// DevIL's PNG reader loops for ever when the data ends early, so a PNG must hold all its
// chunks up to IEND before it is handed over.
bool IsCutShortPng(const uint8_t* data, size_t size)
{
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < sizeof(kSignature) || std::memcmp(data, kSignature, sizeof(kSignature)) != 0)
        return false;
    for (size_t offset = sizeof(kSignature); size - offset >= 12;)
    {
        const size_t length = ReadBigEndian32(data + offset);
        if (length > size - offset - 12)
            return true;
        if (std::memcmp(data + offset + 4, "IEND", 4) == 0)
            return false;
        offset += 12 + length;
    }
    return true;
}

// One DevIL image name for the length of a decode.
class CBoundImage
{
public:
    CBoundImage()
    {
        InitializeOnce();
        ilGenImages(1, &m_name);
        ilBindImage(m_name);
    }
    ~CBoundImage() { ilDeleteImages(1, &m_name); }

    CBoundImage(const CBoundImage&) = delete;
    CBoundImage& operator=(const CBoundImage&) = delete;

    bool Load(const void* data, size_t size)
    {
        if (!data || size == 0 || size > UINT_MAX || IsCutShortPng(static_cast<const uint8_t*>(data), size))
            return false;
        const bool loaded = ilLoadL(IL_TYPE_UNKNOWN, data, static_cast<ILuint>(size)) == IL_TRUE;
        while (ilGetError() != IL_NO_ERROR)
        {
        }
        return loaded;
    }

private:
    ILuint m_name = 0;
};

bool ReadInfo(TImageInfo* info)
{
    const ILint width = ilGetInteger(IL_IMAGE_WIDTH);
    const ILint height = ilGetInteger(IL_IMAGE_HEIGHT);
    if (width <= 0 || height <= 0 || static_cast<uint32_t>(width) > kMaxImageSide ||
        static_cast<uint32_t>(height) > kMaxImageSide)
        return false;
    const ILint format = ilGetInteger(IL_IMAGE_FORMAT);
    info->width = static_cast<uint32_t>(width);
    info->height = static_cast<uint32_t>(height);
    info->bitsPerPixel = static_cast<uint32_t>(ilGetInteger(IL_IMAGE_BPP)) * 8;
    info->hasAlpha = format == IL_RGBA || format == IL_BGRA || format == IL_LUMINANCE_ALPHA || format == IL_ALPHA;
    info->mipLevels = static_cast<uint32_t>(ilGetInteger(IL_NUM_MIPMAPS)) + 1;
    return true;
}
} // namespace

bool GetImageInfoFromMemory(const void* data, size_t size, TImageInfo* info)
{
    if (!info)
        return false;
    CBoundImage image;
    return image.Load(data, size) && ReadInfo(info);
}

bool DecodeImageFromMemory(const void* data, size_t size, TImageInfo* info, std::vector<uint32_t>* argb,
                           bool useColourKey, uint32_t colourKey)
{
    if (!info || !argb)
        return false;
    CBoundImage image;
    if (!image.Load(data, size) || !ReadInfo(info))
        return false;
    if (ilConvertImage(IL_BGRA, IL_UNSIGNED_BYTE) != IL_TRUE)
        return false;
    const ILubyte* pixels = ilGetData();
    if (!pixels)
        return false;
    const size_t count = static_cast<size_t>(info->width) * info->height;
    argb->resize(count);
    std::memcpy(argb->data(), pixels, count * 4); // B, G, R, A bytes are one little-endian ARGB value
    if (useColourKey)
        for (uint32_t& pixel : *argb)
            if (pixel == colourKey)
                pixel = 0;
    return true;
}

bool SaveImageToFile(const char* path, EImageFileFormat format, const uint32_t* argb, uint32_t width, uint32_t height)
{
    if (!path || !*path || !argb || width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide)
        return false;
    CBoundImage image;
    // B, G, R, A bytes of little-endian ARGB values.
    if (ilTexImage(width, height, 1, 4, IL_BGRA, IL_UNSIGNED_BYTE, const_cast<uint32_t*>(argb)) != IL_TRUE)
        return false;
    ilRegisterOrigin(IL_ORIGIN_UPPER_LEFT);
    ILenum type = IL_JPG;
    if (format == EImageFileFormat::Png)
        type = IL_PNG;
    else if (format == EImageFileFormat::Bmp)
        type = IL_BMP;
    else if (format == EImageFileFormat::Tga)
        type = IL_TGA;
    const bool keepsAlpha = format == EImageFileFormat::Png || format == EImageFileFormat::Tga;
    if (!keepsAlpha && ilConvertImage(IL_RGB, IL_UNSIGNED_BYTE) != IL_TRUE)
        return false;
    if (format == EImageFileFormat::Tga)
        ilSetInteger(IL_TGA_RLE, IL_FALSE);
    ilEnable(IL_FILE_OVERWRITE);
    const bool saved = ilSave(type, path) == IL_TRUE;
    while (ilGetError() != IL_NO_ERROR)
    {
    }
    return saved;
}
} // namespace platform
