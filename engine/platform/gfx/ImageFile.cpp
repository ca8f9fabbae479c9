#include "platform/gfx/ImageFile.h"

#include "platform/file/LogLine.h"

#include <IL/il.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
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
    return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 | static_cast<uint32_t>(at[2]) << 8 |
           at[3];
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

// DevIL's JPEG source loops for ever as well when the data ends before the decoder is done: a
// JPEG must be whole, its marker segments inside the data and its last scan followed by the
// end-of-image marker.
bool IsCutShortJpeg(const uint8_t* data, size_t size)
{
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    for (size_t offset = 2; offset + 2 <= size;)
    {
        if (data[offset] != 0xFF)
            return true;
        const uint8_t marker = data[offset + 1];
        if (marker == 0xFF)
        {
            ++offset; // fill byte
            continue;
        }
        if (marker == 0xD9)
            return false;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
        {
            offset += 2;
            continue;
        }
        if (offset + 4 > size)
            return true;
        const size_t length = static_cast<size_t>(data[offset + 2]) << 8 | data[offset + 3];
        if (length < 2 || length > size - offset - 2)
            return true;
        offset += 2 + length;
        if (marker != 0xDA)
            continue;
        // Entropy-coded data: a 0xFF in it is followed by 0x00 or a restart marker.
        while (offset + 1 < size && (data[offset] != 0xFF || data[offset + 1] == 0x00 ||
                                     (data[offset + 1] >= 0xD0 && data[offset + 1] <= 0xD7)))
            ++offset;
    }
    return true;
}

uint32_t ReadLittleEndian16(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8;
}

uint32_t ReadLittleEndian32(const uint8_t* at)
{
    return ReadLittleEndian16(at) | ReadLittleEndian16(at + 2) << 16;
}

// The JPEG frame size from the first start-of-frame segment; false when there is none.
bool ReadJpegSize(const uint8_t* data, size_t size, uint64_t* width, uint64_t* height)
{
    for (size_t offset = 2; offset + 9 <= size;)
    {
        if (data[offset] != 0xFF)
            return false;
        // Any number of fill bytes may stand before a marker.
        if (data[offset + 1] == 0xFF)
        {
            ++offset;
            continue;
        }
        const uint8_t marker = data[offset + 1];
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame)
        {
            *height = static_cast<uint64_t>(data[offset + 5]) << 8 | data[offset + 6];
            *width = static_cast<uint64_t>(data[offset + 7]) << 8 | data[offset + 8];
            return true;
        }
        if (marker == 0xDA || marker == 0xD9)
            return false;
        offset += 2 + (static_cast<size_t>(data[offset + 2]) << 8 | data[offset + 3]);
    }
    return false;
}

// The kinds of picture the client reads (its image resources are ".dds", ".jpg", ".png", ".tga"
// and ".bmp" files). DevIL knows many more, and some of its readers of those never return on a
// damaged file: a picture of another kind is refused before any of them sees it.
bool IsKindWeRead(ILenum type)
{
    return type == IL_BMP || type == IL_PNG || type == IL_JPG || type == IL_TGA || type == IL_DDS;
}

// DevIL reads a colour map for the colour-mapped picture types (1 and 9) whatever the map-type
// byte says, and takes the map's length as a signed 16-bit number: a length with its top bit set
// asks for close to four gigabytes.
bool HasBadTgaColourMap(const uint8_t* data, size_t size)
{
    if (size < 18)
        return true;
    const bool colourMapped = data[2] == 1 || data[2] == 9;
    return (data[1] != 0 || colourMapped) && ReadLittleEndian16(data + 5) >= 0x8000u;
}

// DevIL's reader of 16-bit TGA files hands out a picture smaller than the size it reports when
// the data ends early: a TGA must hold every pixel its header states, run-length coded or not.
bool IsCutShortTga(const uint8_t* data, size_t size)
{
    if (size < 18)
        return true;
    const uint8_t imageType = data[2];
    const size_t pixelBytes = (static_cast<size_t>(data[16]) + 7) / 8;
    const bool hasMap = data[1] != 0 || imageType == 1 || imageType == 9;
    const size_t mapBytes = hasMap ? ReadLittleEndian16(data + 5) * ((static_cast<size_t>(data[7]) + 7) / 8) : 0;
    const uint64_t pixels = static_cast<uint64_t>(ReadLittleEndian16(data + 12)) * ReadLittleEndian16(data + 14);
    const size_t start = 18 + static_cast<size_t>(data[0]) + mapBytes;
    if (start > size)
        return true;
    if (imageType < 9)
        return pixels * pixelBytes > size - start;
    uint64_t read = 0;
    size_t offset = start;
    while (read < pixels)
    {
        if (offset >= size)
            return true;
        const uint8_t packet = data[offset++];
        const size_t count = (packet & 0x7Fu) + 1;
        const size_t bytes = (packet & 0x80u) ? pixelBytes : count * pixelBytes;
        if (bytes > size - offset)
            return true;
        offset += bytes;
        read += count;
    }
    return false;
}

// DevIL's BMP reader trusts a whole header and three of its fields: it seeks to the pixel data offset without
// checking it (an offset before the start or past the end reads outside the file), it
// allocates four bytes for each palette colour the header counts, in 32 bits (a count in the
// billions wraps to any size), and its run-length readers size their buffers from the bit
// depth the header states, whatever the compression (RLE8 with 24 bits asked it for gigabytes).
// A palette never has more than 256 colours, and RLE8 and RLE4 pictures have 8 and 4 bits.
bool HasBadBmpHeader(const uint8_t* data, size_t size)
{
    if (size < 26)
        return true;
    const int64_t offset = static_cast<int32_t>(ReadLittleEndian32(data + 10));
    if (offset < 0 || static_cast<uint64_t>(offset) > size)
        return true;
    // A header cut short leaves DevIL reading its fields (the palette size among them) from
    // past the end of the file.
    const uint64_t headerSize = ReadLittleEndian32(data + 14);
    if (headerSize < 12 || 14 + headerSize > size)
        return true;
    const bool coreHeader = headerSize == 12;
    if (coreHeader)
        return false;
    if (size >= 34)
    {
        const uint32_t bitCount = ReadLittleEndian16(data + 28);
        const uint32_t compression = ReadLittleEndian32(data + 30);
        constexpr uint32_t kRle8 = 1;
        constexpr uint32_t kRle4 = 2;
        if ((compression == kRle8 && bitCount != 8) || (compression == kRle4 && bitCount != 4))
            return true;
    }
    return size >= 50 && ReadLittleEndian32(data + 46) > 256;
}

// The picture size the header states, before DevIL allocates for it; false for a header cut
// short.
bool ReadDeclaredSize(ILenum type, const uint8_t* data, size_t size, uint64_t* width, uint64_t* height)
{
    switch (type)
    {
    case IL_BMP: {
        if (size < 26)
            return false;
        // The old core header has 16-bit sides; the others 32-bit ones, the height signed.
        if (ReadLittleEndian32(data + 14) == 12)
        {
            *width = ReadLittleEndian16(data + 18);
            *height = ReadLittleEndian16(data + 20);
            return true;
        }
        *width = static_cast<uint64_t>(std::llabs(static_cast<int32_t>(ReadLittleEndian32(data + 18))));
        *height = static_cast<uint64_t>(std::llabs(static_cast<int32_t>(ReadLittleEndian32(data + 22))));
        return true;
    }
    case IL_PNG:
        if (size < 24)
            return false;
        *width = ReadBigEndian32(data + 16);
        *height = ReadBigEndian32(data + 20);
        return true;
    case IL_JPG: return ReadJpegSize(data, size, width, height);
    case IL_TGA:
        if (size < 18)
            return false;
        *width = ReadLittleEndian16(data + 12);
        *height = ReadLittleEndian16(data + 14);
        return true;
    case IL_DDS:
        if (size < 20)
            return false;
        *height = ReadLittleEndian32(data + 12);
        *width = ReadLittleEndian32(data + 16);
        return true;
    default: return false;
    }
}

// A decoded picture's pixels: `data` is the top row, each row `stride` bytes from the one above
// (negative for a file stored bottom row first), channels in B, G, R (, A) order or, when
// swapped, R, G, B (, A).
struct TPixelRows
{
    const uint8_t* data;
    ptrdiff_t stride;
    uint32_t width;
    uint32_t height;
    uint32_t bytesPerPixel;
    bool swapped;
};

// The true-colour TGA files the client's pictures mostly are (no colour map, 24 bits or 32 bits
// with 8 of alpha, rows left to right, not interleaved) hold their pixels as B, G, R (, A) rows:
// they are read where they lie, which is what the image library would hand out, without its
// reader's per-row reads into a picture of its own. False for any other TGA.
bool FindPlainTgaPixels(const uint8_t* data, size_t size, TPixelRows* rows)
{
    if (size < 18 || data[1] != 0 || data[2] != 2 || ReadLittleEndian16(data + 5) != 0)
        return false;
    const uint8_t bits = data[16];
    const uint8_t descriptor = data[17];
    const uint8_t alphaBits = descriptor & 0x0F;
    const bool rightToLeft = (descriptor & 0x10) != 0;
    const bool interleaved = (descriptor & 0xC0) != 0;
    if (!((bits == 24 && alphaBits == 0) || (bits == 32 && alphaBits == 8)) || rightToLeft || interleaved)
        return false;
    const uint32_t width = ReadLittleEndian16(data + 12);
    const uint32_t height = ReadLittleEndian16(data + 14);
    const uint32_t bytesPerPixel = bits / 8u;
    const size_t start = 18 + static_cast<size_t>(data[0]);
    const size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel;
    if (width == 0 || height == 0 || start > size || rowBytes * height > size - start)
        return false;
    const bool topDown = (descriptor & 0x20) != 0;
    const uint8_t* first = data + start;
    *rows = {topDown ? first : first + rowBytes * (height - 1),
             topDown ? static_cast<ptrdiff_t>(rowBytes) : -static_cast<ptrdiff_t>(rowBytes),
             width,
             height,
             bytesPerPixel,
             false};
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
        const auto* bytes = static_cast<const uint8_t*>(data);
        if (!data || size == 0 || size > UINT_MAX || IsCutShortPng(bytes, size) || IsCutShortJpeg(bytes, size))
            return false;
        // DevIL allocates (and for some kinds flips) the whole picture its header states
        // before it looks further: a few bytes could make it take gigabytes.
        const ILenum type = ilDetermineTypeL(data, static_cast<ILuint>(size));
        if (!IsKindWeRead(type))
        {
            platform::LogLine("gfx: picture refused: not a PNG, JPEG, BMP, TGA or DDS file (kind 0x%x)\n",
                              static_cast<unsigned>(type));
            return false;
        }
        if (type == IL_TGA && HasBadTgaColourMap(bytes, size))
        {
            platform::LogLine("gfx: picture refused: a TGA colour map of more than 32767 entries\n");
            return false;
        }
        if (type == IL_TGA && IsCutShortTga(bytes, size))
        {
            platform::LogLine("gfx: picture refused: a TGA file that ends before its last pixel\n");
            return false;
        }
        if (type == IL_BMP && HasBadBmpHeader(bytes, size))
        {
            platform::LogLine("gfx: picture refused: a BMP header with its pixels outside the file or "
                              "more than 256 palette colours\n");
            return false;
        }
        uint64_t width = 0, height = 0;
        const bool sized = ReadDeclaredSize(type, bytes, size, &width, &height);
        // The JPEG decoder skips damaged bytes in search of a frame header of its own: a JPEG
        // whose frame header we cannot find is not handed to it.
        if (type == IL_JPG && !sized)
        {
            platform::LogLine("gfx: picture refused: a JPEG file without a readable frame header\n");
            return false;
        }
        if (sized && (width > kMaxImageSide || height > kMaxImageSide || width * height > kMaxImagePixels))
        {
            platform::LogLine("gfx: picture refused: its header states %llu x %llu pixels\n",
                              static_cast<unsigned long long>(width), static_cast<unsigned long long>(height));
            return false;
        }
        if (type == IL_TGA && FindPlainTgaPixels(bytes, size, &m_plain))
        {
            m_isPlain = true;
            return true;
        }
        const bool loaded = ilLoadL(type, data, static_cast<ILuint>(size)) == IL_TRUE;
        while (ilGetError() != IL_NO_ERROR)
        {
        }
        return loaded;
    }

    // The pixels of a file read in place, when it was (nothing is then in the library's image).
    const TPixelRows* Plain() const { return m_isPlain ? &m_plain : nullptr; }

private:
    ILuint m_name = 0;
    TPixelRows m_plain{};
    bool m_isPlain = false;
};

bool ReadInfo(const CBoundImage& image, TImageInfo* info)
{
    if (const TPixelRows* plain = image.Plain())
    {
        if (plain->width > kMaxImageSide || plain->height > kMaxImageSide ||
            uint64_t(plain->width) * plain->height > kMaxImagePixels)
            return false;
        *info = {plain->width, plain->height, plain->bytesPerPixel * 8, plain->bytesPerPixel == 4, 1};
        return true;
    }
    const ILint width = ilGetInteger(IL_IMAGE_WIDTH);
    const ILint height = ilGetInteger(IL_IMAGE_HEIGHT);
    if (width <= 0 || height <= 0 || static_cast<uint32_t>(width) > kMaxImageSide ||
        static_cast<uint32_t>(height) > kMaxImageSide || uint64_t(width) * uint64_t(height) > kMaxImagePixels)
        return false;
    const ILint format = ilGetInteger(IL_IMAGE_FORMAT);
    info->width = static_cast<uint32_t>(width);
    info->height = static_cast<uint32_t>(height);
    info->bitsPerPixel = static_cast<uint32_t>(ilGetInteger(IL_IMAGE_BPP)) * 8;
    info->hasAlpha = format == IL_RGBA || format == IL_BGRA || format == IL_LUMINANCE_ALPHA || format == IL_ALPHA;
    info->mipLevels = static_cast<uint32_t>(ilGetInteger(IL_NUM_MIPMAPS)) + 1;
    return true;
}
// DevIL converts a palette picture by indexing its palette with every pixel unchecked. A
// run-length coded BMP that stops early leaves pixels DevIL never wrote, and a palette may be
// shorter than the indices in the file: either would read past the palette.
bool HasIndicesInsidePalette(const TImageInfo& info)
{
    if (ilGetInteger(IL_IMAGE_FORMAT) != IL_COLOUR_INDEX)
        return true;
    const ILint colours = ilGetInteger(IL_PALETTE_NUM_COLS);
    const ILubyte* pixels = ilGetData();
    if (ilGetInteger(IL_IMAGE_BPP) != 1 || ilGetInteger(IL_IMAGE_DEPTH) != 1 || colours <= 0 || !pixels)
        return false;
    const size_t count = static_cast<size_t>(info.width) * info.height;
    for (size_t i = 0; i < count; ++i)
        if (pixels[i] >= colours)
            return false;
    return true;
}

// Four-byte pixels are copied a row at a time and then turned into keyed ARGB values where they
// now lie, a loop over whole values that the compiler can widen.
template <uint32_t kBytesPerPixel, bool kSwapped>
void WriteArgbRowsOf(const TPixelRows& rows, uint8_t* out, size_t pitch, bool useColourKey, uint32_t colourKey)
{
    for (uint32_t y = 0; y < rows.height; ++y)
    {
        const uint8_t* in = rows.data + static_cast<ptrdiff_t>(y) * rows.stride;
        auto* target = reinterpret_cast<uint32_t*>(out + y * pitch);
        if constexpr (kBytesPerPixel == 4)
            std::memcpy(target, in, static_cast<size_t>(rows.width) * 4);
        for (uint32_t x = 0; x < rows.width; ++x)
        {
            uint32_t bgra = 0;
            if constexpr (kBytesPerPixel == 4)
                bgra = target[x];
            else
                bgra = 0xFF000000u | static_cast<uint32_t>(in[3 * x + 2]) << 16 |
                       static_cast<uint32_t>(in[3 * x + 1]) << 8 | in[3 * x];
            // B, G, R, A bytes are one little-endian ARGB value; R, G, B, A ones have red and blue
            // the other way round.
            uint32_t argb = bgra;
            if constexpr (kSwapped)
                argb = (bgra & 0xFF00FF00u) | (bgra >> 16 & 0xFFu) | (bgra & 0xFFu) << 16;
            target[x] = useColourKey && argb == colourKey ? 0 : argb;
        }
    }
}

// The picture as A8R8G8B8 values, keyed, in one pass from the library's pixels to where they are
// kept (a texture level's locked rows): no whole-picture copy between them.
void WriteArgbRows(const TPixelRows& rows, uint8_t* out, size_t pitch, bool useColourKey, uint32_t colourKey)
{
    if (rows.bytesPerPixel == 4)
        rows.swapped ? WriteArgbRowsOf<4, true>(rows, out, pitch, useColourKey, colourKey)
                     : WriteArgbRowsOf<4, false>(rows, out, pitch, useColourKey, colourKey);
    else
        rows.swapped ? WriteArgbRowsOf<3, true>(rows, out, pitch, useColourKey, colourKey)
                     : WriteArgbRowsOf<3, false>(rows, out, pitch, useColourKey, colourKey);
}
} // namespace

bool ReadStatedImageSize(const void* data, size_t size, uint64_t* width, uint64_t* height)
{
    if (!data || size == 0 || size > UINT_MAX || !width || !height)
        return false;
    InitializeOnce();
    const ILenum type = ilDetermineTypeL(data, static_cast<ILuint>(size));
    return IsKindWeRead(type) && ReadDeclaredSize(type, static_cast<const uint8_t*>(data), size, width, height);
}

bool GetImageInfoFromMemory(const void* data, size_t size, TImageInfo* info)
{
    if (!info)
        return false;
    CBoundImage image;
    return image.Load(data, size) && ReadInfo(image, info);
}

bool DecodeImageFromMemory(const void* data, size_t size, TImageInfo* info, std::vector<uint32_t>* argb,
                           bool useColourKey, uint32_t colourKey)
{
    if (!argb)
        return false;
    return DecodeImageInto(
        data, size, info,
        [argb](const TImageInfo& decoded, size_t* pitch) {
            argb->resize(static_cast<size_t>(decoded.width) * decoded.height);
            *pitch = static_cast<size_t>(decoded.width) * 4;
            return reinterpret_cast<uint8_t*>(argb->data());
        },
        useColourKey, colourKey);
}

bool DecodeImageInto(const void* data, size_t size, TImageInfo* info, const ArgbDestination& destination,
                     bool useColourKey, uint32_t colourKey)
{
    if (!info)
        return false;
    CBoundImage image;
    if (!image.Load(data, size) || !ReadInfo(image, info))
        return false;
    size_t pitch = 0;
    if (const TPixelRows* plain = image.Plain())
    {
        uint8_t* out = destination(*info, &pitch);
        if (!out)
            return false;
        WriteArgbRows(*plain, out, pitch, useColourKey, colourKey);
        return true;
    }
    if (!HasIndicesInsidePalette(*info))
    {
        platform::LogLine("gfx: picture refused: a palette picture with colour indices outside its palette\n");
        return false;
    }
    // The common kinds of pixels are converted on their way out; the library converts the others
    // (palettes, grey, wider channels) to B, G, R, A bytes first.
    ILint format = ilGetInteger(IL_IMAGE_FORMAT);
    const bool direct = ilGetInteger(IL_IMAGE_TYPE) == IL_UNSIGNED_BYTE &&
                        (format == IL_BGRA || format == IL_RGBA || format == IL_BGR || format == IL_RGB);
    if (!direct)
    {
        if (ilConvertImage(IL_BGRA, IL_UNSIGNED_BYTE) != IL_TRUE)
            return false;
        format = IL_BGRA;
    }
    const ILubyte* pixels = ilGetData();
    if (!pixels)
        return false;
    uint8_t* out = destination(*info, &pitch);
    if (!out)
        return false;
    const uint32_t bytesPerPixel = format == IL_BGRA || format == IL_RGBA ? 4u : 3u;
    const TPixelRows rows{pixels,        static_cast<ptrdiff_t>(info->width) * bytesPerPixel,
                          info->width,   info->height,
                          bytesPerPixel, format == IL_RGBA || format == IL_RGB};
    WriteArgbRows(rows, out, pitch, useColourKey, colourKey);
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
