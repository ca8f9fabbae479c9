#pragma once

#include <cstdint>

// One glyph of a font atlas: the page that holds it, its cell in pixels (the width includes
// one spare pixel), the cell's texture coordinates in that page and the pen advance.
struct TCharacterInfo
{
    int16_t index = 0; // page
    int16_t width = 0;
    int16_t height = 0;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float advance = 0.0f;
};
