#pragma once

#include <cstdint>

// The size in bytes of one vertex of a flexible vertex format: position (XYZ, XYZRHW or XYZ
// with 1 to 5 blend weights), normal, point size, diffuse and specular colours and up to eight
// texture coordinate sets of 1 to 4 floats each.
uint32_t D3DXGetFVFVertexSize(uint32_t fvf);
