#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Decoding of picture files held in memory (PNG, TGA, BMP, JPEG and DDS, the kinds the client's
// image resources are; DevIL's other kinds are refused) into 32-bit A8R8G8B8 pixels, rows
// top-down. A file whose header states a side over kMaxImageSide, or more pixels than
// kMaxImagePixels, is refused before anything is allocated for it or decoded. Refusals log one
// line. Main thread only (DevIL keeps global state).
namespace platform
{
struct TImageInfo
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bitsPerPixel = 0; // of the file's own pixels
    bool hasAlpha = false;
    uint32_t mipLevels = 1; // levels stored in the file (DDS), else 1
};

// Pictures larger than this on a side are refused.
constexpr uint32_t kMaxImageSide = 16384;
// Pictures of more pixels than this (4096 x 4096) are refused: the decoders take time and
// memory by the area a header states, whatever the file's size.
constexpr uint64_t kMaxImagePixels = uint64_t(4096) * 4096;

bool GetImageInfoFromMemory(const void* data, size_t size, TImageInfo* info);

// The size a picture file's header states, read from the header alone (nothing is decoded):
// false when the kind is not one the client reads or its header does not say.
bool ReadStatedImageSize(const void* data, size_t size, uint64_t* width, uint64_t* height);

// Decodes the first level. Pixels equal to `colourKey` (compared with alpha) become fully
// transparent black when `useColourKey` is set, as pictures keyed with opaque magenta expect.
bool DecodeImageFromMemory(const void* data, size_t size, TImageInfo* info, std::vector<uint32_t>* argb,
                           bool useColourKey = false, uint32_t colourKey = 0xFFFF00FF);

// Where a decoded picture's A8R8G8B8 rows go, asked once its size is known: the first row's
// address and (through `pitch`) the bytes from one row to the next; null refuses the picture.
using ArgbDestination = std::function<uint8_t*(const TImageInfo& info, size_t* pitch)>;

// Decodes the first level as DecodeImageFromMemory does, writing the pixels straight to where
// `destination` says (a locked texture level), converted and keyed on the way.
bool DecodeImageInto(const void* data, size_t size, TImageInfo* info, const ArgbDestination& destination,
                     bool useColourKey = false, uint32_t colourKey = 0xFFFF00FF);

enum class EImageFileFormat
{
    Jpeg,
    Png,
    Bmp,
    Tga, // uncompressed, 32 bits per pixel
};

// Writes width x height ARGB pixels (rows top-down) to a file, replacing one that exists.
// Alpha is dropped for JPEG and BMP. False when the file cannot be written.
bool SaveImageToFile(const char* path, EImageFileFormat format, const uint32_t* argb, uint32_t width, uint32_t height);
} // namespace platform
