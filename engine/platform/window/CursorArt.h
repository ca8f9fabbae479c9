#pragma once

#include <cstdint>
#include <vector>

namespace platform
{
// The program's built-in cursors, drawn as 16 x 16 pictures and scaled to 32 x 32.
struct SCursorPicture
{
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<uint32_t> argb; // width x height, row by row
};

// False for an id without a cursor.
bool BuildCursorPicture(int resourceId, SCursorPicture& picture);
} // namespace platform
