#pragma once

// Comparing a frame the tests drew with a kept picture of engine/app/tests/pictures, channel by
// channel within a tolerance that covers the rounding of filtering and blending between builds
// of the software renderer (not a missing or moved effect). With CLIENT_UPDATE_PICTURES=1 the
// picture is written instead.
#include "platform/gfx/ImageFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace keptpicture
{
constexpr int kChannelTolerance = 6;

inline bool Updating()
{
    return std::getenv("CLIENT_UPDATE_PICTURES") != nullptr;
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
        for (const int shift : {0, 8, 16})
            if (std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF)) > kChannelTolerance)
            {
                if (differing++ == 0)
                    first = " first at " + std::to_string(i % width) + "," + std::to_string(i / width);
                break;
            }
    return differing ? std::to_string(differing) + " pixels differ" + first : "";
}

// Reads a kept picture of that size into pixels; empty when it could, else why not.
inline std::string Read(const std::filesystem::path& kept, uint32_t width, uint32_t height,
                        std::vector<uint32_t>& pixels)
{
    std::ifstream stream(kept, std::ios::binary);
    const std::vector<char> file((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    platform::TImageInfo info;
    if (file.empty() || !platform::DecodeImageFromMemory(file.data(), file.size(), &info, &pixels))
        return "cannot read " + kept.string();
    if (info.width != width || info.height != height)
        return "the kept picture is " + std::to_string(info.width) + "x" + std::to_string(info.height);
    return "";
}

// Empty when the frame matches the kept picture of that name, else why not.
inline std::string Compare(const std::vector<uint32_t>& pixels, uint32_t width, uint32_t height, const char* name)
{
    const std::filesystem::path kept = std::filesystem::path(CLIENT_TEST_PICTURES_DIR) / name;
    if (Updating())
        return platform::SaveImageToFile(kept.string().c_str(), platform::EImageFileFormat::Png, pixels.data(), width,
                                         height)
                   ? ""
                   : "cannot write " + kept.string();
    std::vector<uint32_t> expected;
    const std::string unread = Read(kept, width, height, expected);
    return unread.empty() ? Difference(pixels, expected, width) : unread;
}

// Empty when the frame drawn without an effect does not pass for the effect's kept picture.
inline std::string MissesWithoutTheEffect(const std::vector<uint32_t>& without, uint32_t width, uint32_t height,
                                          const char* name)
{
    if (Updating())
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
