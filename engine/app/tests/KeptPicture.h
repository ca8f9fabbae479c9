#pragma once

// The tests' kept pictures (engine/app/tests/pictures) and the comparison of a frame the tests
// drew with one, channel by channel within a tolerance that covers the rounding of filtering and
// blending between builds of the software renderer (not a missing or moved effect). The reading,
// writing and the request to make pictures anew are shared with the screen comparison of
// GoldenPicture.h, which compares whole screens reduced in blocks.
#include "platform/gfx/ImageFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace keptpicture
{
constexpr int kChannelTolerance = 6;

// Whether the environment asks for the picture of that name to be made anew instead of compared:
// CLIENT_UPDATE_PICTURES is "1" or "all" (every picture) or names separated by commas (a kept
// frame's name with or without its ".png").
inline bool UpdateRequested(const std::string& name)
{
    const char* names = std::getenv("CLIENT_UPDATE_PICTURES");
    if (!names || !*names)
        return false;
    const std::string stem = name.size() > 4 && name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
    std::istringstream list(names);
    for (std::string entry; std::getline(list, entry, ',');)
        if (entry == "1" || entry == "all" || entry == name || entry == stem)
            return true;
    return false;
}

// Whether any picture is being made anew (a test whose later checks read pictures made earlier
// in the same run skips them then).
inline bool Updating()
{
    const char* names = std::getenv("CLIENT_UPDATE_PICTURES");
    return names && *names;
}

inline bool ChannelsDiffer(uint32_t a, uint32_t b, int tolerance)
{
    for (const int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return true;
    return false;
}

// Reads a kept picture; empty when it could, else why not.
inline std::string ReadPicture(const std::filesystem::path& file, std::vector<uint32_t>& pixels, uint32_t& width,
                               uint32_t& height)
{
    std::ifstream stream(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    platform::TImageInfo info;
    if (bytes.empty() || !platform::DecodeImageFromMemory(bytes.data(), bytes.size(), &info, &pixels))
        return "cannot read " + file.string();
    width = info.width;
    height = info.height;
    return "";
}

inline bool WritePicture(const std::filesystem::path& file, const std::vector<uint32_t>& pixels, uint32_t width,
                         uint32_t height)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return platform::SaveImageToFile(file.string().c_str(), platform::EImageFileFormat::Png, pixels.data(), width,
                                     height);
}

// Empty when the two pictures of that width agree, else how many pixels do not and where the
// first is.
inline std::string Difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, uint32_t width)
{
    if (a.size() != b.size())
        return "the pictures differ in size";
    size_t differing = 0;
    std::string first;
    for (size_t i = 0; i < a.size(); ++i)
        if (ChannelsDiffer(a[i], b[i], kChannelTolerance) && differing++ == 0)
            first = " first at " + std::to_string(i % width) + "," + std::to_string(i / width);
    return differing ? std::to_string(differing) + " pixels differ" + first : "";
}

// Reads a kept picture of that size into pixels; empty when it could, else why not.
inline std::string Read(const std::filesystem::path& kept, uint32_t width, uint32_t height,
                        std::vector<uint32_t>& pixels)
{
    uint32_t keptWidth = 0, keptHeight = 0;
    if (std::string unread = ReadPicture(kept, pixels, keptWidth, keptHeight); !unread.empty())
        return unread;
    if (keptWidth != width || keptHeight != height)
        return "the kept picture is " + std::to_string(keptWidth) + "x" + std::to_string(keptHeight);
    return "";
}

// Empty when the frame matches the kept picture of that name, else why not.
inline std::string Compare(const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height, const char* name)
{
    const std::filesystem::path kept = std::filesystem::path(CLIENT_TEST_PICTURES_DIR) / name;
    if (UpdateRequested(name))
        return WritePicture(kept, pixels, width, height) ? "" : "cannot write " + kept.string();
    std::vector<uint32_t> expected;
    const std::string unread = Read(kept, width, height, expected);
    return unread.empty() ? Difference(pixels, expected, width) : unread;
}

// Empty when the frame drawn without an effect does not pass for the effect's kept picture.
inline std::string MissesWithoutTheEffect(const std::vector<uint32_t>& without, uint32_t width, uint32_t height,
                                          const char* name)
{
    if (UpdateRequested(name))
        return "";
    return Compare(without, width, height, name).empty() ? std::string("the frame without the effect matches ") + name
                                                         : "";
}

// The frame with alpha set: the passes keep the target's alpha, the kept pictures are opaque.
inline std::vector<uint32_t> Opaque(std::vector<uint32_t> pixels)
{
    for (uint32_t& pixel : pixels)
        pixel |= 0xFF000000u;
    return pixels;
}
} // namespace keptpicture
