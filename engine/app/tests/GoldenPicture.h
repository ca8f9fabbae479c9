#pragma once

// A kept picture of a screen (a "golden") and the comparison of a captured screen with it. The
// picture is kept at a quarter of the screen's size each way, every pixel the mean of a 4 x 4
// block: small enough to keep in the repository, and blind to what differs between two builds
// of Mesa's software renderer (the rounding of blending and filtering, a row of a rasterised
// edge) while a missing or moved part of the scene still shows.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace clientrun
{
struct Area
{
    int left, top, right, bottom;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool Overlaps(const Area& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // 0xAARRGGBB, row after row
};

// What the comparison leaves out or judges on its own:
// - ignored: what changes from run to run (a clock, the player's coordinates, a caret);
// - figures: models in motion (a wait motion lifts and lowers them by a few rows): the figure
//   must be there, as bright and as varied as in the kept picture, wherever it stands in its area;
// - features: what the picture is about (a building, a board): judged on its own, so that a
//   feature too small to matter among the whole screen's blocks still fails when it is missing.
struct PictureAreas
{
    std::vector<Area> ignored;
    std::vector<Area> figures;
    std::vector<Area> features;
};

class GoldenPicture
{
public:
    static constexpr int kBlock = 4;
    // How far a block's channel may lie from the kept one.
    static constexpr int kChannelTolerance = 20;
    // The share of the compared blocks (per thousand) that may lie further, over the whole screen
    // and within each feature.
    static constexpr int kScreenBlocksPerThousand = 5;
    static constexpr int kFeatureBlocksPerThousand = 250;

    // name: the picture's name, its file "<name>.png" in the folder.
    GoldenPicture(std::filesystem::path folder, std::string name);

    const std::filesystem::path& File() const { return m_file; }

    // Empty when the screen matches the kept picture, else why not. When the environment asks
    // for this picture to be made anew (CLIENT_UPDATE_PICTURES: "1" or "all", or names separated
    // by commas), the screen is kept instead.
    std::string Check(const Picture& screen, const PictureAreas& areas) const;
    std::string Compare(const Picture& screen, const PictureAreas& areas) const;
    bool Keep(const Picture& screen) const;
    bool UpdateRequested() const;

    // The screen at the kept picture's size.
    static Picture Reduce(const Picture& screen);

private:
    std::filesystem::path m_file;
    std::string m_name;
};
} // namespace clientrun
