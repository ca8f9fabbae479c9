#pragma once

#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <vector>

// The waving cloth drawn in place of the cloth triangles of the two flag models, and the
// rings one of its forms hangs from. The cloth is two strips (front and back) of 9 x 25
// vertices; the rings are built once per variant and kept for the whole run. Main thread only.
class CGrannyFlagCloth
{
public:
    struct SClothVertex
    {
        float x, y, z;
        float nx, ny, nz;
        float u, v;
    };
    static_assert(sizeof(SClothVertex) == 32);

    struct SRingVertex
    {
        float x, y, z;
        uint32_t color;
    };
    static_assert(sizeof(SRingVertex) == 16);

    static constexpr uint32_t kVertexCount = 450;
    static constexpr uint32_t kTriangleCount = 768;
    static constexpr uint32_t kRingFVF = 0x42;

    // The cloth at the given seconds in the four-triangle and/or "flag_w" form.
    static void BuildCloth(float seconds, bool fourTriangleForm, bool flagWForm, SClothVertex* vertices);
    static const std::vector<uint16_t>& GetClothIndices();
    // Triangle list of ring variant 0 or 1 (built at first use).
    static const std::vector<SRingVertex>& GetRings(int variant);

    // The model's stream 0 and indices, set again after the cloth is drawn from memory.
    struct SStreams
    {
        IDirect3DVertexBuffer9* vertexBuffer = nullptr;
        uint32_t stride = 0;
        IDirect3DIndexBuffer9* indexBuffer = nullptr;
        uint32_t baseVertexIndex = 0;
    };

    // Draws the cloth with the device's current world transform; true when the draw was made.
    static bool Draw(float seconds, bool fourTriangleForm, bool flagWForm, const SStreams& restore);

private:
    static void DrawRings(int variant);
};
