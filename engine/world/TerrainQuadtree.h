#pragma once

#include "platform/gfx/D3DX.h"

#include <array>
#include <cstdint>
#include <memory>

// A node of the quadtree over the map's window of patch proxies (used for frustum culling):
// an inclusive rectangle of proxies, its four children (north-west, north-east, south-west,
// south-east; null when absent) and the bounding sphere of the patches below it. Deleting a
// node deletes its children first.
struct CTerrainQuadtreeNode
{
    enum EChild
    {
        NW,
        NE,
        SW,
        SE,
        CHILD_COUNT,
    };

    CTerrainQuadtreeNode() = default;
    virtual ~CTerrainQuadtreeNode();

    CTerrainQuadtreeNode(const CTerrainQuadtreeNode&) = delete;
    CTerrainQuadtreeNode& operator=(const CTerrainQuadtreeNode&) = delete;

    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::array<std::unique_ptr<CTerrainQuadtreeNode>, CHILD_COUNT> children;
    int32_t Size = 0;
    int32_t PatchNum = 0;
    D3DXVECTOR3 center{-1.0f, -1.0f, -1.0f};
    float radius = 0.0f;
};
