/*
 * Tracks which cells of a grid are used and finds room for rectangular blocks. FindBlank and Put
 * both rely on IsEmpty for bounds and occupancy, and FindBlank only reports a place: the cells
 * stay free until Put marks them. Clear frees the whole grid at once.
 */
#include "base/Grid.h"

#include <algorithm>

CGrid::CGrid(int width, int height)
    : gridWidth(std::max(width, 0)), gridHeight(std::max(height, 0)),
      cells(static_cast<std::size_t>(gridWidth) * static_cast<std::size_t>(gridHeight), 0)
{
}

void CGrid::Clear()
{
    std::fill(cells.begin(), cells.end(), 0);
}

bool CGrid::IsEmpty(int index, int w, int h) const
{
    if (index < 0 || gridWidth <= 0)
        return false;

    // 64-bit sums: w and h may come from item tables.
    const int64_t row = index / gridWidth;
    // A block never wraps into the next row. In a grid 5 wide, index 7 is row 1, column 2, so a
    // width of 3 fits and a width of 4 is refused.
    const int64_t column = index % gridWidth;
    if (row + h > gridHeight || column + w > gridWidth)
        return false;
    if (h <= 0)
        return true;

    for (int64_t y = row; y < row + h; ++y)
        for (int64_t x = column; x < column + w; ++x)
            if (cells[static_cast<std::size_t>(y * gridWidth + x)] != 0)
                return false;
    return true;
}

int CGrid::FindBlank(int w, int h) const
{
    if (w > gridWidth || h > gridHeight || gridHeight <= 0)
        return -1;

    const int64_t count = static_cast<int64_t>(gridWidth) * gridHeight;
    for (int64_t index = 0; index < count; ++index)
        if (IsEmpty(static_cast<int>(index), w, h))
            return static_cast<int>(index);
    return -1;
}

bool CGrid::Put(int index, int w, int h)
{
    if (!IsEmpty(index, w, h))
        return false;

    // Plain int is enough here, since IsEmpty has already shown that the block ends inside the
    // grid.
    const int row = index / gridWidth;
    const int column = index % gridWidth;
    for (int y = row; y < row + h; ++y)
        for (int x = column; x < column + w; ++x)
            cells[static_cast<std::size_t>(y) * gridWidth + x] = 1;
    return true;
}
