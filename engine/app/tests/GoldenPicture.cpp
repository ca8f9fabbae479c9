/*
 * Shrinks a captured screen to block means and either stores the result as a PNG or judges it
 * against the stored one. Check picks the path: Keep when an update is asked for, otherwise
 * Compare. Compare shrinks the screen with the same Reduce that Keep uses, then goes through the
 * whole screen, the features and the figures in that order, and returns the text of the first
 * stage that fails. An empty string means a match. Areas arrive in screen pixels and are turned
 * into blocks before they are used.
 */
#include "GoldenPicture.h"

#include "KeptPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace clientrun
{
namespace
{
int Channel(uint32_t pixel, int shift)
{
    return int((pixel >> shift) & 0xFF);
}

// The whole-screen stage and the feature stage both judge a block through here, so a change of
// tolerance moves both.
bool Differs(uint32_t a, uint32_t b)
{
    return keptpicture::ChannelsDiffer(a, b, GoldenPicture::kChannelTolerance);
}

// An area of the screen in blocks of the kept picture (every block it touches).
Area InBlocks(const Area& area)
{
    // Left and top round down, right and bottom round up: 370,316-430,380 becomes blocks
    // 92,79-108,95. Rounding the far edges down would leave partly covered blocks outside the
    // area.
    const int block = GoldenPicture::kBlock;
    return {area.left / block, area.top / block, (area.right + block - 1) / block, (area.bottom + block - 1) / block};
}

bool InAny(const std::vector<Area>& areas, int x, int y)
{
    return std::any_of(areas.begin(), areas.end(), [&](const Area& a) { return a.Contains(x, y); });
}

// The order is kept, so block area i belongs to input area i. Compare relies on this to name a
// failing figure by its pixel area.
std::vector<Area> AllInBlocks(const std::vector<Area>& areas)
{
    std::vector<Area> blocks;
    std::transform(areas.begin(), areas.end(), std::back_inserter(blocks), InBlocks);
    return blocks;
}

// The mean brightness of an area's blocks and how much they vary about it.
struct Tone
{
    double mean = 0;
    double spread = 0;
};

// Red, green and blue are weighed 3:6:1, so 0xFFE0E0F0 counts as (224*3 + 224*6 + 240) / 10 =
// 225.6. The spread is the standard deviation of these values. The area is in blocks and is
// clipped to the picture.
Tone ToneOf(const Picture& picture, const Area& area)
{
    std::vector<double> values;
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, picture.height); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, picture.width); ++x)
        {
            const uint32_t pixel = picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)];
            values.push_back((Channel(pixel, 16) * 3 + Channel(pixel, 8) * 6 + Channel(pixel, 0)) / 10.0);
        }
    Tone tone;
    // An area wholly outside the picture has no values; returning zeros here avoids a division by
    // zero.
    if (values.empty())
        return tone;
    for (const double value : values)
        tone.mean += value;
    tone.mean /= double(values.size());
    // The deviation needs the finished mean, which is why the values are held for a second pass.
    for (const double value : values)
        tone.spread += (value - tone.mean) * (value - tone.mean);
    tone.spread = std::sqrt(tone.spread / double(values.size()));
    return tone;
}

std::string Describe(const Area& area)
{
    return std::to_string(area.left) + "," + std::to_string(area.top) + "-" + std::to_string(area.right) + "," +
           std::to_string(area.bottom);
}
} // namespace

// m_file is declared before m_name and so is initialised first: name is read for the file name
// before it is moved from. Swapping the two members in the class would build the path from a
// moved-from string.
GoldenPicture::GoldenPicture(std::filesystem::path folder, std::string name)
    : m_file(std::move(folder) / (name + ".png")), m_name(std::move(name))
{
}

Picture GoldenPicture::Reduce(const Picture& screen)
{
    // The division drops a remainder at the right or bottom: a width of 803 gives 200 blocks and
    // the last 3 columns are not looked at. The screen must hold width times height pixels.
    Picture reduced{screen.width / kBlock, screen.height / kBlock, {}};
    reduced.pixels.resize(std::size_t(reduced.width) * std::size_t(reduced.height));
    for (int by = 0; by < reduced.height; ++by)
        for (int bx = 0; bx < reduced.width; ++bx)
        {
            // Index 0 is blue, 1 green and 2 red, matching the shift of 8 * c. A sum reaches at
            // most 16 * 255 = 4080.
            int sums[3] = {0, 0, 0};
            for (int y = by * kBlock; y < (by + 1) * kBlock; ++y)
                for (int x = bx * kBlock; x < (bx + 1) * kBlock; ++x)
                {
                    const uint32_t pixel = screen.pixels[std::size_t(y) * std::size_t(screen.width) + std::size_t(x)];
                    for (int c = 0; c < 3; ++c)
                        sums[c] += Channel(pixel, 8 * c);
                }
            // Alpha is set to opaque whatever the screen held. Adding half the block's 16 pixels
            // rounds to the nearest value: a sum of 40 gives (40 + 8) / 16 = 3.
            uint32_t mean = 0xFF000000;
            for (int c = 0; c < 3; ++c)
                mean |= uint32_t((sums[c] + kBlock * kBlock / 2) / (kBlock * kBlock)) << (8 * c);
            reduced.pixels[std::size_t(by) * std::size_t(reduced.width) + std::size_t(bx)] = mean;
        }
    return reduced;
}

bool GoldenPicture::UpdateRequested() const
{
    return keptpicture::UpdateRequested(m_name);
}

// Stores the reduced picture, not the screen, so the file has the size Compare expects.
bool GoldenPicture::Keep(const Picture& screen) const
{
    const Picture reduced = Reduce(screen);
    return keptpicture::WritePicture(m_file, reduced.pixels, uint32_t(reduced.width), uint32_t(reduced.height));
}

std::string GoldenPicture::Check(const Picture& screen, const PictureAreas& areas) const
{
    // An update compares nothing: a successful write returns the same empty string as a match.
    if (UpdateRequested())
        return Keep(screen) ? "" : "cannot write " + m_file.string();
    return Compare(screen, areas);
}

std::string GoldenPicture::Compare(const Picture& screen, const PictureAreas& areas) const
{
    Picture kept;
    uint32_t keptWidth = 0, keptHeight = 0;
    if (const std::string unread = keptpicture::ReadPicture(m_file, kept.pixels, keptWidth, keptHeight);
        !unread.empty())
        return unread + " (make it with CLIENT_UPDATE_PICTURES=" + m_name + ")";
    kept.width = int(keptWidth);
    kept.height = int(keptHeight);
    const Picture shown = Reduce(screen);
    // One index serves both pixel vectors below, so the sizes must agree first. They are compared
    // in blocks, so a screen 803 wide still fits a picture kept at 800.
    if (kept.width != shown.width || kept.height != shown.height)
        return m_file.string() + " is kept for a screen of " + std::to_string(kept.width * kBlock) + "x" +
               std::to_string(kept.height * kBlock) + ", the screen is " + std::to_string(screen.width) + "x" +
               std::to_string(screen.height);

    const std::vector<Area> ignored = AllInBlocks(areas.ignored);
    const std::vector<Area> figures = AllInBlocks(areas.figures);
    std::size_t compared = 0;
    std::size_t differing = 0;
    Area spread{shown.width, shown.height, 0, 0};
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
        {
            // Figures are left out here and in the feature stage because their blocks change with
            // the motion; the last stage judges them by tone.
            if (InAny(ignored, x, y) || InAny(figures, x, y))
                continue;
            ++compared;
            const std::size_t at = std::size_t(y) * std::size_t(shown.width) + std::size_t(x);
            if (!Differs(shown.pixels[at], kept.pixels[at]))
                continue;
            ++differing;
            spread = {std::min(spread.left, x * kBlock), std::min(spread.top, y * kBlock),
                      std::max(spread.right, (x + 1) * kBlock), std::max(spread.bottom, (y + 1) * kBlock)};
        }
    // Whole-number arithmetic for "more than 5 in 1000": with 29288 blocks compared, 146 differing
    // blocks pass (146000 against 146440) and 147 fail.
    if (differing * 1000 > compared * kScreenBlocksPerThousand)
        return std::to_string(differing) + " of " + std::to_string(compared) + " blocks differ from " +
               m_file.string() + ", within " + Describe(spread);

    for (const Area& feature : areas.features)
    {
        const Area blocks = InBlocks(feature);
        std::size_t inside = 0;
        std::size_t off = 0;
        for (int y = std::max(blocks.top, 0); y < std::min(blocks.bottom, shown.height); ++y)
            for (int x = std::max(blocks.left, 0); x < std::min(blocks.right, shown.width); ++x)
            {
                if (InAny(ignored, x, y) || InAny(figures, x, y))
                    continue;
                ++inside;
                const std::size_t at = std::size_t(y) * std::size_t(shown.width) + std::size_t(x);
                off += Differs(shown.pixels[at], kept.pixels[at]);
            }
        // Up to a quarter of the blocks may differ: of 36, 9 pass and 10 fail. A feature with no
        // block left to compare, being off the screen or covered by the other areas, is reported
        // instead of passing unseen.
        if (inside == 0 || off * 1000 > inside * kFeatureBlocksPerThousand)
            return std::to_string(off) + " of " + std::to_string(inside) + " blocks of the feature at " +
                   Describe(feature) + " differ from " + m_file.string();
    }

    // A figure in motion stands a few rows higher or lower: its area is as bright and as varied
    // as in the kept picture (a missing figure leaves the plain ground behind it).
    for (std::size_t i = 0; i < figures.size(); ++i)
    {
        const Tone now = ToneOf(shown, figures[i]);
        const Tone then = ToneOf(kept, figures[i]);
        // A kept spread of 40 allows 26 to 62 now. The added 2.0 leaves room where the kept area
        // is almost flat and a factor alone would allow hardly any change.
        if (std::abs(now.mean - then.mean) > kChannelTolerance || now.spread < then.spread * 0.65 ||
            now.spread > then.spread * 1.5 + 2.0)
            return "the figure at " + Describe(areas.figures[i]) + " has brightness " + std::to_string(int(now.mean)) +
                   " and spread " + std::to_string(int(now.spread)) + ", " + std::to_string(int(then.mean)) + " and " +
                   std::to_string(int(then.spread)) + " in " + m_file.string();
    }
    return "";
}
} // namespace clientrun
