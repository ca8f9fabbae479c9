/*
 * Turns the numbers of a tree file into vertex arrays, triangle strips and leaf cards, with the
 * randomness drawn from one seeded generator. The builder picks a scale first, then makes
 * branches, fronds and leaves in that order, and moves the result by the caller's matrix last. The
 * stages share the generator, so adding, removing or reordering a draw changes the shape of
 * whatever is built after it. Detail levels reuse one set of vertices: a coarser level simply
 * takes fewer pieces from the front of the list.
 */
#include "platform/speedtree/TreeModel.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace
{
constexpr float kPi = 3.14159265f;
constexpr float kDegrees = kPi / 180.0f;

struct SVec
{
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

SVec operator+(SVec a, SVec b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
SVec operator*(SVec a, float s)
{
    return {a.x * s, a.y * s, a.z * s};
}
float Dot(SVec a, SVec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
SVec Cross(SVec a, SVec b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Vectors shorter than 1e-6 give the fallback unchanged, which avoids dividing by zero; the
// fallback must therefore have unit length itself.
SVec Normalised(SVec v, SVec fallback)
{
    const float length = std::sqrt(Dot(v, v));
    return length > 1e-6f ? v * (1.0f / length) : fallback;
}

// Uniform floats in [0, 1) from the seed alone (the standard distributions differ between
// library versions; the engine's trees must not).
class CTreeRandom
{
public:
    explicit CTreeRandom(uint32_t seed) : m_engine(seed) {}
    // Dropping 8 bits leaves 24, which a float holds exactly. The largest result is
    // 16777215/16777216; a full 32-bit value could round up to 1.
    float Next() { return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f); }
    float Signed() { return Next() * 2.0f - 1.0f; }

private:
    std::mt19937 m_engine;
};

// Multiplies the three low bytes and leaves the top one, alpha, alone. A channel of 101 with
// factor 0.5 gives 50.5 + 0.5 = 51, and 200 with factor 2 is held at 255 so that it can't spill
// into the next channel.
uint32_t ScaleColor(uint32_t abgr, const float factor[3])
{
    uint32_t out = abgr & 0xFF000000u;
    for (int channel = 0; channel < 3; ++channel) // red, green, blue in the low bytes
    {
        const float value = static_cast<float>((abgr >> (8 * channel)) & 0xFF) * factor[channel];
        out |= static_cast<uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)) << (8 * channel);
    }
    return out;
}

// Light 0 baked into a colour: material colour x (ambient + diffuse x the facing).
uint32_t BakeLight(uint32_t abgr, SVec normal, const STreeLight& light)
{
    if (!light.on)
        return abgr;
    // Read here as the direction towards the light in 0 to 2, diffuse in 3 to 5 and ambient in 6
    // to 8.
    const float* a = light.attributes;
    const SVec toLight = Normalised({a[0], a[1], a[2]}, {0.0f, 0.0f, 1.0f});
    // A surface turned away would give a negative value and darken the ambient part; at zero it
    // keeps the ambient alone.
    const float facing = std::max(0.0f, Dot(normal, toLight));
    const float factor[3] = {a[6] + a[3] * facing, a[7] + a[4] * facing, a[8] + a[5] * facing};
    return ScaleColor(abgr, factor);
}

// Keeps references to the file and settings, so both must outlive the builder. Build fills one
// shared model, which stays alive after the builder is gone.
class CModelBuilder
{
public:
    CModelBuilder(const STreeFile& file, const STreeBuildSettings& settings)
        : m_file(file), m_settings(settings), m_random(settings.seed)
    {
    }

    std::shared_ptr<STreeModel> Build()
    {
        m_model = std::make_shared<STreeModel>();
        m_model->lodLevels = m_file.lodLevels;
        // Has to come before the stages below, as they read the scale from the model, and it may
        // take the first random draw.
        m_model->scale = ChooseScale();
        for (int i = 0; i < 6; ++i)
            m_model->bounds[i] = m_file.bounds[i] * m_model->scale;
        BuildBranches();
        BuildFronds();
        BuildLeaves();
        BuildBillboardTexCoords();
        // Comes last because the self-shadow coordinates are worked out from points in the tree's
        // own space.
        if (m_settings.transform)
            Transform();
        return m_model;
    }

private:
    float ChooseScale()
    {
        // A negative value in either setting keeps the file's size and takes no draw, so the same
        // seed then gives a different sequence to the branches than it does with a chosen size.
        if (m_settings.size < 0.0f || m_settings.variance < 0.0f)
            return 1.0f;
        // With size 1000, variance 200 and a draw of 0.5 the height is 1100; a trunk of 500 in the
        // file then gives a scale of 2.2. A height of zero or less falls back to 1.
        const float height = m_settings.size + m_settings.variance * m_random.Signed();
        return height > 0.0f ? height / m_file.trunkHeight : 1.0f;
    }

    float V(float v) const { return m_settings.textureFlip ? 1.0f - v : v; }

    // Projects a point straight down onto the file's bounds: 0 at the low edge, 1 at the high one.
    // The scale is divided out first because the bounds in the file are unscaled. A box with no
    // width or depth gives the middle, 0.5, instead of a division by zero.
    SVec SelfShadowCoords(SVec p) const
    {
        const float* b = m_file.bounds;
        const float w = b[3] - b[0], d = b[4] - b[1];
        return {w > 0.0f ? (p.x / m_model->scale - b[0]) / w : 0.5f,
                d > 0.0f ? (p.y / m_model->scale - b[1]) / d : 0.5f, 0.0f};
    }

    // Extends the arrays together so that one index fits them all: three coordinates, three normal
    // values, one colour and two pairs of texture coordinates per vertex. V is applied here, so
    // callers pass unflipped values.
    void AddVertex(STreeModel::SIndexedPart& part, SVec p, SVec n, uint32_t color, float u, float v)
    {
        part.coords.insert(part.coords.end(), {p.x, p.y, p.z});
        part.normals.insert(part.normals.end(), {n.x, n.y, n.z});
        part.colors.push_back(color);
        part.texCoords0.insert(part.texCoords0.end(), {u, V(v)});
        const SVec shadow = SelfShadowCoords(p);
        part.texCoords1.insert(part.texCoords1.end(), {shadow.x, V(shadow.y)});
    }

    // A tube of rings from base along axis; gives its strip (bands joined later).
    std::vector<uint16_t> AddTube(STreeModel::SIndexedPart& part, SVec base, SVec axis, float length, float radius,
                                  uint32_t segments, uint32_t color, bool lit)
    {
        const uint32_t sides = m_file.sides;
        // The part may already hold other tubes, so this tube's indices start after their
        // vertices.
        const uint32_t first = part.VertexCount();
        // For an upright axis such as the trunk the cross product is zero, and the x axis serves
        // instead. With v this spans the plane of the rings.
        const SVec u = Normalised(Cross(axis, {0.0f, 0.0f, 1.0f}), {1.0f, 0.0f, 0.0f});
        const SVec v = Cross(axis, u);
        for (uint32_t ring = 0; ring <= segments; ++ring)
        {
            const float along = static_cast<float>(ring) / static_cast<float>(segments);
            const SVec centre = base + axis * (length * along);
            // The radius narrows evenly to 40% at the tip.
            const float r = radius * (1.0f - 0.6f * along);
            // One vertex more than there are sides: the last lies on the first but has texture u 1
            // instead of 0, so the final side doesn't run the texture backwards. Three sides and
            // one segment make 2 x 4 = 8 vertices.
            for (uint32_t j = 0; j <= sides; ++j)
            {
                const float angle = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(sides);
                const SVec normal = u * std::cos(angle) + v * std::sin(angle);
                const uint32_t shade = lit ? BakeLight(color, normal, m_settings.light) : color;
                // The length is already scaled, so scaling the texture length too keeps the number
                // of repeats the same at any tree size.
                AddVertex(part, centre + normal * r, normal, shade, static_cast<float>(j) / static_cast<float>(sides),
                          length * along / (m_file.branchTextureLength * m_model->scale));
            }
        }
        std::vector<uint16_t> strip;
        for (uint32_t band = 0; band < segments; ++band)
        {
            std::vector<uint16_t> row;
            for (uint32_t j = 0; j <= sides; ++j)
            {
                // Upper and lower ring alternate. With three sides and first at 0, band 0 is 4, 0,
                // 5, 1, 6, 2, 7, 3, an even count as Join needs.
                row.push_back(static_cast<uint16_t>(first + (band + 1) * (sides + 1) + j));
                row.push_back(static_cast<uint16_t>(first + band * (sides + 1) + j));
            }
            Join(strip, row);
        }
        return strip;
    }

    // Appends a strip of even length; two repeated indices keep the winding of what follows.
    static void Join(std::vector<uint16_t>& strip, const std::vector<uint16_t>& next)
    {
        if (next.empty())
            return;
        if (!strip.empty())
        {
            // Repeating the last and the next index makes triangles without area that draw
            // nothing. Joining 4, 0, 5, 1 to 12, 8, 13, 9 gives 4, 0, 5, 1, 1, 12, 12, 8, 13, 9:
            // the second piece starts at the even position 6 and keeps its facing.
            strip.push_back(strip.back());
            strip.push_back(next.front());
        }
        strip.insert(strip.end(), next.begin(), next.end());
    }

    // Drops an equal share per level and rounds up: 10 pieces over 3 levels give 10, 7 and 4. A
    // count above zero therefore never falls to zero, and zero stays zero. The level must be below
    // levels.
    static uint32_t KeptCount(uint32_t count, uint32_t level, uint32_t levels)
    {
        return (count * (levels - level) + levels - 1) / levels;
    }

    // Level k joins the pieces kept at that level (the first `always` pieces are always kept).
    static void MakeLevels(STreeModel::SIndexedPart& part, const std::vector<std::vector<uint16_t>>& pieces,
                           uint32_t always, uint32_t levels)
    {
        // Needs at least `always` pieces, or the unsigned subtraction wraps.
        const uint32_t optional = static_cast<uint32_t>(pieces.size()) - always;
        for (uint32_t level = 0; level < levels; ++level)
        {
            std::vector<uint16_t> strip;
            const uint32_t kept = always + KeptCount(optional, level, levels);
            for (uint32_t i = 0; i < kept; ++i)
                Join(strip, pieces[i]);
            part.stripLengths.push_back(static_cast<uint32_t>(strip.size()));
            part.strips.push_back(std::move(strip));
        }
        // The pointers lead into the strips owned by the part, so they hold only while those
        // vectors stay as they are.
        for (const std::vector<uint16_t>& strip : part.strips)
            part.stripPointers.push_back(strip.data());
    }

    void BuildBranches()
    {
        STreeModel::SIndexedPart& part = m_model->branches;
        part.alphaTest = m_file.branchAlpha;
        const float s = m_model->scale;
        const float height = m_file.trunkHeight * s;
        std::vector<std::vector<uint16_t>> pieces;
        // The trunk has to be piece 0, since MakeLevels is told below to keep the first piece at
        // each level.
        pieces.push_back(AddTube(part, {}, {0.0f, 0.0f, 1.0f}, height, m_file.trunkRadius * s, m_file.trunkSegments,
                                 m_file.branchColor, m_settings.branchesLit));
        for (uint32_t b = 0; b < m_file.branchCount; ++b)
        {
            // Each branch gets its own slot of the trunk and moves by up to 0.3 of it, so
            // neighbours can't swap order. With 4 branches, b = 1 lands between 1.2/4 = 0.3 and
            // 1.8/4 = 0.45.
            const float place =
                (static_cast<float>(b) + 0.5f + 0.3f * m_random.Signed()) / static_cast<float>(m_file.branchCount);
            // Maps the place onto the part above branchStart: with a start of 0.2, a place of
            // 0.375 gives 0.2 + 0.8 x 0.375 = half the height.
            const float z = height * (m_file.branchStart + (1.0f - m_file.branchStart) * std::clamp(place, 0.0f, 1.0f));
            // Steps near the golden angle keep successive branches from lining up above one
            // another.
            const float azimuth = (137.5f * static_cast<float>(b) + 20.0f * m_random.Signed()) * kDegrees;
            const float tilt = std::clamp(m_file.branchAngle + 10.0f * m_random.Signed(), 0.0f, 180.0f) * kDegrees;
            const SVec axis{std::sin(tilt) * std::cos(azimuth), std::sin(tilt) * std::sin(azimuth), std::cos(tilt)};
            const float length = m_file.branchLength * s * (0.8f + 0.4f * m_random.Next());
            pieces.push_back(AddTube(part, {0.0f, 0.0f, z}, axis, length, m_file.branchRadius * s,
                                     m_file.branchSegments, m_file.branchColor, m_settings.branchesLit));
        }
        MakeLevels(part, pieces, 1, m_file.lodLevels);
    }

    void BuildFronds()
    {
        STreeModel::SIndexedPart& part = m_model->fronds;
        part.alphaTest = m_file.frondAlpha;
        const float s = m_model->scale;
        const float* rect = m_file.frondRect;
        constexpr uint32_t kRows = 4;
        std::vector<std::vector<uint16_t>> pieces;
        for (uint32_t f = 0; f < m_file.frondCount; ++f)
        {
            // Evenly spaced, then turned by 45 degrees and up to 15 either way: four fronds point
            // near 45, 135, 225 and 315 degrees.
            const float azimuth = (360.0f * static_cast<float>(f) / static_cast<float>(m_file.frondCount) + 45.0f +
                                   15.0f * m_random.Signed()) *
                                  kDegrees;
            const SVec out{std::cos(azimuth), std::sin(azimuth), 0.0f};
            const SVec base = SVec{0.0f, 0.0f, (m_file.crownCentreZ + 0.3f * m_file.crownRadius) * s} +
                              out * (0.5f * m_file.crownRadius * s);
            // Outward and down in equal parts, a slope of 45 degrees.
            const SVec direction = Normalised(out + SVec{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -1.0f});
            const SVec across{-out.y, out.x, 0.0f};
            // Faces up and outward: for a frond along x it is about (0.71, 0, 0.71). The frond is
            // flat, so one normal and one baked colour serve all its vertices.
            const SVec normal = Normalised(Cross(direction, across), {0.0f, 0.0f, 1.0f});
            const uint32_t color =
                m_settings.frondsLit ? BakeLight(m_file.frondColor, normal, m_settings.light) : m_file.frondColor;
            std::vector<uint16_t> piece;
            for (uint32_t row = 0; row <= kRows; ++row)
            {
                const float along = static_cast<float>(row) / static_cast<float>(kRows);
                const SVec centre = base + direction * (m_file.frondLength * s * along);
                const float v = rect[1] + (rect[3] - rect[1]) * along;
                for (int side = 0; side < 2; ++side)
                {
                    // Read before AddVertex, so it is the index of the vertex about to be added.
                    // Five rows of two give ten indices, again an even count.
                    piece.push_back(static_cast<uint16_t>(part.VertexCount()));
                    const float sign = side == 0 ? -0.5f : 0.5f;
                    AddVertex(part, centre + across * (sign * m_file.frondWidth * s), normal, color,
                              side == 0 ? rect[0] : rect[2], v);
                }
            }
            pieces.push_back(std::move(piece));
        }
        // No frond is fixed, and a tree without fronds still gets one empty strip per level.
        MakeLevels(part, pieces, 0, m_file.lodLevels);
    }

    void BuildLeaves()
    {
        STreeModel::SLeaves& leaves = m_model->leaves;
        leaves.alphaTest = m_file.leafAlpha;
        const float s = m_model->scale;
        const SVec crown{0.0f, 0.0f, m_file.crownCentreZ * s};
        for (uint32_t i = 0; i < m_file.leafCount; ++i)
        {
            // Braces evaluate their values from left to right, which fixes which draw becomes x, y
            // and z; function arguments have no such order.
            SVec offset{m_random.Signed(), m_random.Signed(), m_random.Signed()};
            // Points in the corners of the cube are pulled into the unit ball at a random distance
            // along their direction. This takes one more draw, for those leaves only.
            if (Dot(offset, offset) > 1.0f)
                offset = Normalised(offset, {0.0f, 0.0f, 1.0f}) * m_random.Next();
            const SVec centre = crown + offset * (m_file.crownRadius * s);
            const SVec normal = Normalised(offset, {0.0f, 0.0f, 1.0f});
            const float brightness = 0.85f + 0.15f * m_random.Next();
            const float factor[3] = {brightness, brightness, brightness};
            uint32_t color = ScaleColor(m_file.leafColor, factor);
            if (m_settings.leavesLit)
                color = BakeLight(color, normal, m_settings.light);
            leaves.centres.insert(leaves.centres.end(), {centre.x, centre.y, centre.z});
            leaves.colors.push_back(color);
            if (m_file.leafNormals)
                leaves.normals.insert(leaves.normals.end(), {normal.x, normal.y, normal.z});
            // Cycling through the four cards mixes them at each level, since a level is a run of
            // leaves from the front.
            leaves.cardIndices.push_back(static_cast<uint8_t>(i % 4));
        }
        // Positions are random, so leaving out the tail thins the whole crown and not one side.
        for (uint32_t level = 0; level < m_file.lodLevels; ++level)
            leaves.counts.push_back(KeptCount(m_file.leafCount, level, m_file.lodLevels));
        for (int card = 0; card < 4; ++card)
        {
            leaves.cardAngles[card] = static_cast<float>(card) * 22.5f * kDegrees;
            leaves.cardSizes[card] = m_file.leafSize * s * (0.8f + 0.4f * m_random.Next());
        }
        // Four cards of four corners with x, y and z, zero until they are worked out for a camera.
        leaves.cardCorners.assign(4 * 4 * 3, 0.0f);
        const float* r = m_file.leafRect;
        for (int card = 0; card < 4; ++card)
            leaves.cardTexCoords.insert(leaves.cardTexCoords.end(),
                                        {r[0], V(r[1]), r[2], V(r[1]), r[2], V(r[3]), r[0], V(r[3])});
    }

    void BuildBillboardTexCoords()
    {
        const float* r = m_file.billboardRect;
        // Starts at the r[3] edge, whereas the leaf cards start at r[1]; the order of corners
        // differs between the two.
        const float coords[8] = {r[0], V(r[3]), r[2], V(r[3]), r[2], V(r[1]), r[0], V(r[1])};
        std::copy(coords, coords + 8, m_model->billboardTexCoords);
        m_model->billboardAlpha = m_file.billboardAlpha;
    }

    // Points and normals through the caller's matrix (row vectors: p x M).
    void Transform()
    {
        const float* m = m_settings.transform;
        auto apply = [m](std::vector<float>& values, bool point) {
            for (size_t i = 0; i + 2 < values.size(); i += 3)
            {
                const float x = values[i], y = values[i + 1], z = values[i + 2];
                // Directions take w = 0, so the matrix's translation doesn't move them.
                const float w = point ? 1.0f : 0.0f;
                values[i] = x * m[0] + y * m[4] + z * m[8] + w * m[12];
                values[i + 1] = x * m[1] + y * m[5] + z * m[9] + w * m[13];
                values[i + 2] = x * m[2] + y * m[6] + z * m[10] + w * m[14];
                // A matrix that scales changes the length of a normal, so it is brought back to 1.
                if (!point)
                {
                    const SVec n = Normalised({values[i], values[i + 1], values[i + 2]}, {0.0f, 0.0f, 1.0f});
                    values[i] = n.x, values[i + 1] = n.y, values[i + 2] = n.z;
                }
            }
        };
        for (STreeModel::SIndexedPart* part : {&m_model->branches, &m_model->fronds})
        {
            apply(part->coords, true);
            apply(part->normals, false);
        }
        apply(m_model->leaves.centres, true);
        // Without leaf normals the array is empty and the loop does nothing.
        apply(m_model->leaves.normals, false);
    }

    const STreeFile& m_file;
    const STreeBuildSettings& m_settings;
    CTreeRandom m_random;
    std::shared_ptr<STreeModel> m_model;
};
} // namespace

std::shared_ptr<STreeModel> BuildTreeModel(const STreeFile& file, const STreeBuildSettings& settings)
{
    return CModelBuilder(file, settings).Build();
}
