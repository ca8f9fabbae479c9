#pragma once

#include <cstdint>
#include <vector>

// Free-cell grid for laying out items: width x height cells, row-major, 0 free, 1 used.
// Cell index = row x width + column.
class CGrid
{
public:
    // Negative sizes count as 0.
    CGrid(int width, int height);

    void Clear();
    // False for a negative index or a w x h block that does not fit from that index; true
    // when h <= 0; otherwise true when every cell of the block is free.
    bool IsEmpty(int index, int w, int h) const;
    // The first index (row-major) where a w x h block is free, or -1.
    int FindBlank(int w, int h) const;
    // Marks the block used when it is free; false otherwise.
    bool Put(int index, int w, int h);

    int GetWidth() const { return gridWidth; }
    int GetHeight() const { return gridHeight; }

private:
    int gridWidth;
    int gridHeight;
    std::vector<uint8_t> cells;
};
