// The window of patch proxies around the centre patch, its quadtree and the shared LOD index
// buffers.
#include "world/MapOutdoor.h"

#include "base/LogFile.h"
#include "world/Terrain.h"
#include "world/TerrainLODIndices.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// A view radius beyond the three loaded cells makes no sense; a window wider than this would
// only cost memory (the count is kept in 16 bits).
constexpr int32_t kMaxPatchCount = 255;
} // namespace

// Sets up a square window of n x n proxies, row by row, and the index buffers they share. A radius
// of 128 gives 256 / 16 + 2 = 18 patches a side. BuildQuadTree has to follow, because its nodes
// store indices that depend on m_wPatchCount.
void CMapOutdoor::BuildTerrainPatchProxyList()
{
    DestroyTerrainPatchProxyList();
    // Computed in 64 bits so that a huge radius cannot overflow before the check. The largest
    // radius that passes is 2031, which gives 253 + 2 = 255.
    const int64_t count = int64_t(m_lViewRadius) * 2 / 16 + 2;
    if (m_lViewRadius < 0 || count > kMaxPatchCount)
    {
        TraceError("CMapOutdoor::BuildTerrainPatchProxyList - view radius %d gives %lld patches a side (at most %d)",
                   m_lViewRadius, static_cast<long long>(count), kMaxPatchCount);
        // The old list is already gone and m_wPatchCount is 0, which BuildQuadTree reports and
        // GetPatchProxy answers with null.
        return;
    }
    m_wPatchCount = uint16_t(count);
    m_pTerrainPatchProxyList = std::make_unique<CTerrainPatchProxy[]>(std::size_t(count) * std::size_t(count));
    // A patch of 16 x 16 squares has 17 x 17 = 289 corner points, and two triangles for each
    // square make 16 * 16 * 6 = 1536 indices.
    m_iPatchTerrainVertexCount = 289;
    m_iPatchIndexCount = 1536;
    m_iPatchTerrainVertexSize = 24;
    m_iPatchSize = 16;
    SetIndexBuffer();
}

void CMapOutdoor::DestroyTerrainPatchProxyList()
{
    m_pTerrainPatchProxyList.reset();
    m_wPatchCount = 0;
    for (CGraphicIndexBuffer& buffer : m_IndexBuffer)
        buffer.Destroy();
}

// Answers null for an index outside the window or when there is no list, so callers can pass
// computed indices and test the result.
CTerrainPatchProxy* CMapOutdoor::GetPatchProxy(int32_t index)
{
    if (!m_pTerrainPatchProxyList || index < 0 || index >= int32_t(m_wPatchCount) * int32_t(m_wPatchCount))
        return nullptr;
    return &m_pTerrainPatchProxyList[std::size_t(index)];
}

// Lays the window around the point (a, b), counted in terrain squares from the corner of the
// centre terrain. With a = 64 and a radius of 128, the columns run from -64 to 192 in 16 strips;
// in a window of 18 the last two proxies of a row stay unused.
void CMapOutdoor::RefreshTerrainPatchProxies(int32_t a, int32_t b)
{
    const int32_t n = m_wPatchCount;
    // Cleared first, so a proxy that gets no patch this time does not go on showing its old one.
    for (int32_t i = 0; i < n * n; ++i)
        m_pTerrainPatchProxyList[std::size_t(i)].SetUsed(false);

    const int32_t v = m_lViewRadius;
    const int32_t rows = (b + v - 1) / 16 - (b - v) / 16 + 1;
    const int32_t columns = (a + v - 1) / 16 - (a - v) / 16 + 1;
    int32_t d = b - v;
    for (int32_t i = 0; i < rows && i < n; ++i)
    {
        // A strip ends at the next multiple of 16 or at the edge of the view, whichever comes
        // first.
        const int32_t e = std::min(((d / 16) + 1) * 16, b + v);
        int32_t f = a - v;
        for (int32_t j = 0; j < columns && j < n; ++j)
        {
            const int32_t g = std::min(((f / 16) + 1) * 16, a + v);
            AssignPatchProxy(j + i * n, f, d, g, e);
            f = g;
        }
        d = e;
    }
    // Must come last, since the bounds are read from the patches just assigned.
    UpdateQuadTreeBounds(m_pRootNode.get());
}

// Finds the terrain under the strip and the patch inside it. The strip x -16 to 0, y 128 to 144
// starts with slot 7 and y0 = 0, then moves one column west to slot 6 with x0 = 112. That is px 7,
// py 0, patch number 7.
void CMapOutdoor::AssignPatchProxy(int32_t index, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    CTerrainPatchProxy* proxy = GetPatchProxy(index);
    if (!proxy)
        return;

    int32_t slot = kCentreSlot;
    if (y0 >= 0)
    {
        if (!(y0 < 128 || y1 <= 128))
        {
            slot = 7;
            y0 -= 128;
        }
    }
    else if (y1 <= 0)
    {
        slot = 1;
        y0 += 128;
    }

    if (x0 < 0 && x1 <= 0)
    {
        x0 += 128;
        slot -= 1;
    }
    else if (x0 >= 128 && x1 > 128)
    {
        x0 -= 128;
        slot += 1;
    }

    // Stored even when the slot has no terrain; the proxy then simply stays unused.
    proxy->SetTerrainNum(uint8_t(slot));
    CTerrain* terrain = nullptr;
    if (!GetTerrainPointer(uint8_t(slot), &terrain))
        return;
    // Still negative after the shift: the strip begins beyond the neighbouring terrain.
    if (x0 < 0 || y0 < 0)
        return;
    const int32_t px = x0 / 16;
    const int32_t py = y0 / 16;
    // Limited before the narrowing cast: a px of 260 would wrap to 4 and name a patch in the wrong
    // place.
    CTerrainPatch* patch = terrain->GetTerrainPatchPtr(uint8_t(std::min(px, 255)), uint8_t(std::min(py, 255)));
    if (!patch)
        return;
    proxy->SetTerrainPatch(patch);
    proxy->SetPatchNum(int16_t(py * 8 + px));
    // Set last, so a proxy marked as used has its patch and number.
    proxy->SetUsed(true);
}

void CMapOutdoor::BuildQuadTree()
{
    FreeQuadTree();
    if (m_wPatchCount == 0)
    {
        TraceError("MapOutdoor::BuildQuadTree : m_wPatchCount is zero, you must call ConvertPatchSplat before call "
                   "this method.");
        return;
    }
    m_pRootNode = NewQuadTreeNode(0, 0, m_wPatchCount - 1, m_wPatchCount - 1);
    if (!m_pRootNode)
    {
        TraceError("CMapOutdoor::BuildQuadTree() RootNode is Null");
        return;
    }
    if (m_pRootNode->Size > 1)
        SubDivideNode(m_pRootNode.get());
}

// The corners are inclusive, so 0 to 17 has Size 18. An inverted range gives null, which
// SubDivideNode relies on for nodes one patch wide or high. PatchNum is the index of the low
// corner: (9, 9) in a window of 18 is 9 + 9 * 18 = 171.
std::unique_ptr<CTerrainQuadtreeNode> CMapOutdoor::NewQuadTreeNode(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const
{
    if (x0 > x1 || y0 > y1)
        return nullptr;
    auto node = std::make_unique<CTerrainQuadtreeNode>();
    node->x0 = x0;
    node->y0 = y0;
    node->x1 = x1;
    node->y1 = y1;
    node->Size = std::max(x1 - x0, y1 - y0) + 1;
    node->center = D3DXVECTOR3(0.0f, 0.0f, 0.0f);
    node->radius = 0.0f;
    node->PatchNum = x0 + y0 * int32_t(m_wPatchCount);
    return node;
}

// Splits at half the longer side, and the east and south children take the remainder: 9 columns
// become 4 and 5. A node of 2 x 1 patches gets two children and two nulls. The recursion ends at
// single patches.
void CMapOutdoor::SubDivideNode(CTerrainQuadtreeNode* node)
{
    const int32_t h = node->Size / 2;
    const int32_t x0 = node->x0, y0 = node->y0, x1 = node->x1, y1 = node->y1;
    node->children[CTerrainQuadtreeNode::NW] = NewQuadTreeNode(x0, y0, x0 + h - 1, y0 + h - 1);
    node->children[CTerrainQuadtreeNode::NE] = NewQuadTreeNode(x0 + h, y0, x1, y0 + h - 1);
    node->children[CTerrainQuadtreeNode::SW] = NewQuadTreeNode(x0, y0 + h, x0 + h - 1, y1);
    node->children[CTerrainQuadtreeNode::SE] = NewQuadTreeNode(x0 + h, y0 + h, x1, y1);
    for (std::unique_ptr<CTerrainQuadtreeNode>& child : node->children)
        if (child && child->Size > 1)
            SubDivideNode(child.get());
}

void CMapOutdoor::FreeQuadTree()
{
    m_pRootNode.reset();
}

// Gives the node and its descendants a sphere around their patches in use. Each node scans its own
// patches and does not build on its children, so the order of the recursion does not matter.
void CMapOutdoor::UpdateQuadTreeBounds(CTerrainQuadtreeNode* node)
{
    if (!node || !m_pTerrainPatchProxyList)
        return;

    D3DXVECTOR3 low(0.0f, 0.0f, 0.0f);
    D3DXVECTOR3 high(0.0f, 0.0f, 0.0f);
    auto widen = [&](const CTerrainPatch* patch) {
        low = D3DXVECTOR3(std::min(low.x, patch->GetMinX()), std::min(low.y, patch->GetMinY()),
                          std::min(low.z, patch->GetMinZ()));
        high = D3DXVECTOR3(std::max(high.x, patch->GetMaxX()), std::max(high.y, patch->GetMaxY()),
                           std::max(high.z, patch->GetMaxZ()));
    };

    // Starts from the box of the corner patch, because starting at zero would pull the world
    // origin into the bounds.
    const CTerrainPatchProxy* own = GetPatchProxy(node->PatchNum);
    if (own && own->isUsed() && own->GetTerrainPatchPtr())
    {
        const CTerrainPatch* patch = own->GetTerrainPatchPtr();
        low = D3DXVECTOR3(patch->GetMinX(), patch->GetMinY(), patch->GetMinZ());
        high = D3DXVECTOR3(patch->GetMaxX(), patch->GetMaxY(), patch->GetMaxZ());
    }
    const int32_t n = m_wPatchCount;
    for (int32_t y = node->y0; y <= node->y1; ++y)
    {
        for (int32_t x = node->x0; x <= node->x1; ++x)
        {
            const CTerrainPatchProxy* proxy = GetPatchProxy(x + y * n);
            if (proxy && proxy->isUsed() && proxy->GetTerrainPatchPtr())
                widen(proxy->GetTerrainPatchPtr());
        }
    }
    node->center = (low + high) * 0.5f;
    const D3DXVECTOR3 diagonal = high - low;
    // Half the diagonal reaches every corner of the box: one of 300 x 400 x 0 has a diagonal of
    // 500 and a radius of 250.
    node->radius = D3DXVec3Length(&diagonal) * 0.5f;
    for (std::unique_ptr<CTerrainQuadtreeNode>& child : node->children)
        UpdateQuadTreeBounds(child.get());
}

void CMapOutdoor::SetIndexBuffer()
{
    for (uint32_t level = 0; level < LOD_COUNT; ++level)
    {
        CGraphicIndexBuffer& buffer = m_IndexBuffer[level];
        if (!buffer.Create(TerrainLODIndices::kBufferIndexCount, D3DFMT_INDEX16))
            TraceError("CMapOutdoor::SetIndexBuffer() IndexBuffer Create Error");

        // Build may give fewer indices than the buffer holds but must not give more, or the copy
        // would run past the end of staging.
        std::vector<uint16_t> staging(TerrainLODIndices::kBufferIndexCount, 0);
        const std::vector<uint16_t> indices = TerrainLODIndices::Build(level);
        std::copy(indices.begin(), indices.end(), staging.begin());
        m_wNumIndices[level] = uint16_t(indices.size());

        void* data = nullptr;
        if (!buffer.Lock(&data) || !data)
        {
            TraceError("CMapOutdoor::SetIndexBuffer() IndexBuffer Unlock Error");
            continue;
        }
        // The part of the buffer after these indices is not written, so draws must keep to
        // m_wNumIndices.
        std::memcpy(data, staging.data(), indices.size() * sizeof(uint16_t));
        buffer.Unlock();
    }
}
