/*
 * Generates the vertex indices for one terrain patch at three levels of detail. Build picks the
 * generator: level 0 walks the whole grid as one strip, while levels 1 and 2 cut the grid into
 * blocks and emit separate triangles through CEmitter. Blocks touching the patch border use the
 * border's middle vertices and inner blocks skip them, so only the interior gets coarser. Every
 * triangle keeps the same winding, which any new pattern must preserve.
 */
#include "world/TerrainLODIndices.h"

namespace TerrainLODIndices
{
namespace
{
// Vertices per grid row, so adding r moves one row down. BuildStrip writes the same 17 as a
// literal, so the two must agree.
constexpr uint16_t r = 17;

// Names the sides of a block that lie on the patch border; Top is the side of row 0, where the
// indices are lowest.
enum class EBlock
{
    Inner,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// Appends to a vector it only refers to, so that vector must outlive the emitter.
class CEmitter
{
public:
    explicit CEmitter(std::vector<uint16_t>& out) : m_out(out) {}

    void Triangle(uint16_t a, uint16_t b, uint16_t c)
    {
        m_out.push_back(a);
        m_out.push_back(b);
        m_out.push_back(c);
    }

    // A 2 x 2-quad block with top-left vertex q; the middle vertex of a side is used exactly
    // on the sides that lie on the patch border.
    void Block(uint16_t q, EBlock kind)
    {
        // For q = 0 the three rows are 0 1 2, 17 18 19 and 34 35 36, with O = 18 in the centre.
        // The last level 1 block has q = 252 and ends at vertex 288, the last of the grid.
        const uint16_t TL = q, T = q + 1, TR = q + 2, L = q + r, O = q + r + 1, R = q + r + 2, BL = q + 2 * r,
                       B = q + 2 * r + 1, BR = q + 2 * r + 2;
        switch (kind)
        {
        // An inner block is two triangles split along the BL-TR diagonal. The other kinds are fans
        // around O: five triangles with one border side, six with two.
        case EBlock::Inner: Triangle(TL, BL, TR), Triangle(BL, BR, TR); break;
        case EBlock::Top:
            Triangle(TL, BL, O), Triangle(BL, BR, O), Triangle(BR, TR, O), Triangle(TR, T, O), Triangle(T, TL, O);
            break;
        case EBlock::Bottom:
            Triangle(TL, BL, O), Triangle(BL, B, O), Triangle(B, BR, O), Triangle(BR, TR, O), Triangle(TR, TL, O);
            break;
        case EBlock::Left:
            Triangle(TL, L, O), Triangle(L, BL, O), Triangle(BL, BR, O), Triangle(BR, TR, O), Triangle(TR, TL, O);
            break;
        case EBlock::Right:
            Triangle(TL, BL, O), Triangle(BL, BR, O), Triangle(BR, R, O), Triangle(R, TR, O), Triangle(TR, TL, O);
            break;
        case EBlock::TopLeft:
            Triangle(TL, L, O), Triangle(L, BL, O), Triangle(O, BL, BR), Triangle(O, BR, TR), Triangle(O, TR, T),
                Triangle(O, T, TL);
            break;
        case EBlock::TopRight:
            Triangle(TL, BL, O), Triangle(BL, BR, O), Triangle(BR, R, O), Triangle(R, TR, O), Triangle(TR, T, O),
                Triangle(T, TL, O);
            break;
        case EBlock::BottomLeft:
            Triangle(TL, L, O), Triangle(L, BL, O), Triangle(O, BL, B), Triangle(O, B, BR), Triangle(BR, TR, O),
                Triangle(TR, TL, O);
            break;
        case EBlock::BottomRight:
            Triangle(TL, BL, O), Triangle(BL, B, O), Triangle(B, BR, O), Triangle(BR, R, O), Triangle(R, TR, O),
                Triangle(TR, TL, O);
            break;
        }
    }

private:
    std::vector<uint16_t>& m_out;
};

// Rows are walked alternately left to right and right to left. Each of the 16 rows adds 34 indices
// and each of the 15 turns adds 2, which makes 574.
std::vector<uint16_t> BuildStrip()
{
    std::vector<uint16_t> out;
    uint16_t v = 0;
    uint16_t last = 0;
    for (int row = 0; row < 16; ++row)
    {
        if (row % 2 == 0)
        {
            // Row 0 gives 0, 17, 1, 18 and so on up to 16, 33, leaving v at 16.
            out.push_back(last);
            out.push_back(v + 17);
            for (int i = 0; i < 16; ++i, ++v)
            {
                out.push_back(v + 1);
                out.push_back(v + 18);
            }
        }
        else
        {
            // Going leftwards, the lower vertex comes first, which keeps the winding of the even
            // rows. Row 1 starts with v = 33 and gives 50, 33, 49, 32, down to 34, 17.
            out.push_back(v + 17);
            out.push_back(last);
            for (int i = 0; i < 16; ++i, --v)
            {
                out.push_back(v + 16);
                out.push_back(v - 1);
            }
        }
        last = v;
        if (row == 15)
            break;
        // The degenerate turn into the next row.
        out.push_back(v + 17);
        // Repeating the index yields triangles of no area that join the rows. After row 0 this
        // adds 33 twice and row 1 starts from 33. A row plus its turn is 36 indices, an even
        // number, so the strip's alternating winding is not flipped.
        out.push_back(v + 17);
        v = last = v + 17;
    }
    return out;
}

// Expects a and b in 0..7, column and row of the block; (7, 0) gives TopRight and (3, 4) gives
// Inner.
EBlock Level1Kind(int a, int b)
{
    if (b == 0)
        return a == 0 ? EBlock::TopLeft : (a == 7 ? EBlock::TopRight : EBlock::Top);
    if (b == 7)
        return a == 0 ? EBlock::BottomLeft : (a == 7 ? EBlock::BottomRight : EBlock::Bottom);
    return a == 0 ? EBlock::Left : (a == 7 ? EBlock::Right : EBlock::Inner);
}

std::vector<uint16_t> BuildLevel1()
{
    std::vector<uint16_t> out;
    CEmitter emit(out);
    // One step of b skips two vertex rows (34) and one step of a two columns.
    for (int b = 0; b < 8; ++b)
        for (int a = 0; a < 8; ++a)
            emit.Block(uint16_t(34 * b + 2 * a), Level1Kind(a, b));
    return out;
}

// Covers 4 x 4 quads. A corner uses four small blocks; an edge uses two small blocks on the border
// and three triangles around the centre M; the interior uses two large triangles.
void Level2Block(CEmitter& emit, int a, int b)
{
    const uint16_t Q = uint16_t(68 * b + 4 * a);
    const uint16_t NW = Q, NE = Q + 2, SW = Q + 2 * r, SE = Q + 2 * r + 2;
    const uint16_t M = Q + 2 * r + 2;
    const bool top = b == 0, bottom = b == 3, left = a == 0, right = a == 3;

    // Corners are tested before single sides, because a corner block also satisfies top, left,
    // right or bottom alone.
    if (top && left)
        emit.Block(NW, EBlock::TopLeft), emit.Block(NE, EBlock::Top), emit.Block(SW, EBlock::Left),
            emit.Block(SE, EBlock::Inner);
    else if (top && right)
        emit.Block(NW, EBlock::Top), emit.Block(NE, EBlock::TopRight), emit.Block(SW, EBlock::Inner),
            emit.Block(SE, EBlock::Right);
    else if (bottom && left)
        emit.Block(NW, EBlock::Left), emit.Block(NE, EBlock::Inner), emit.Block(SW, EBlock::BottomLeft),
            emit.Block(SE, EBlock::Bottom);
    else if (bottom && right)
        emit.Block(NW, EBlock::Inner), emit.Block(NE, EBlock::Right), emit.Block(SW, EBlock::Bottom),
            emit.Block(SE, EBlock::BottomRight);
    else if (top)
    {
        emit.Block(NW, EBlock::Top), emit.Block(NE, EBlock::Top);
        // The side facing the interior is one long edge, matching the large triangles next to it.
        // For a = 1, b = 0 the fan runs 38, 72, 76, 42 around 40, and the block below also uses
        // the edge 72 to 76. A vertex added on one side only would open a crack.
        emit.Triangle(Q + 2 * r, Q + 4 * r, M), emit.Triangle(Q + 4 * r, Q + 4 * r + 4, M),
            emit.Triangle(Q + 4 * r + 4, Q + 2 * r + 4, M);
    }
    else if (left)
    {
        emit.Block(NW, EBlock::Left), emit.Block(SW, EBlock::Left);
        emit.Triangle(Q + 2, M, Q + 4), emit.Triangle(Q + 4, M, Q + 4 * r + 4),
            emit.Triangle(Q + 4 * r + 4, M, Q + 4 * r + 2);
    }
    else if (right)
    {
        emit.Block(NE, EBlock::Right), emit.Block(SE, EBlock::Right);
        emit.Triangle(Q + 2, Q, M), emit.Triangle(Q, Q + 4 * r, M), emit.Triangle(M, Q + 4 * r, Q + 4 * r + 2);
    }
    else if (bottom)
    {
        emit.Triangle(Q + 2 * r, Q + 2 * r + 2, Q), emit.Triangle(Q, Q + 2 * r + 2, Q + 4),
            emit.Triangle(Q + 4, Q + 2 * r + 2, Q + 2 * r + 4);
        emit.Block(SW, EBlock::Bottom), emit.Block(SE, EBlock::Bottom);
    }
    else
        emit.Triangle(Q, Q + 4 * r, Q + 4), emit.Triangle(Q + 4 * r, Q + 4 * r + 4, Q + 4);
}

std::vector<uint16_t> BuildLevel2()
{
    std::vector<uint16_t> out;
    CEmitter emit(out);
    for (int b = 0; b < 4; ++b)
        for (int a = 0; a < 4; ++a)
            Level2Block(emit, a, b);
    return out;
}
} // namespace

// Builds a new vector on each call. Level 0 must be drawn as a strip and the others as lists; the
// longest, 648 indices, fits in kBufferIndexCount.
std::vector<uint16_t> Build(uint32_t level)
{
    switch (level)
    {
    case 0: return BuildStrip();
    case 1: return BuildLevel1();
    case 2: return BuildLevel2();
    default: return {};
    }
}
} // namespace TerrainLODIndices
