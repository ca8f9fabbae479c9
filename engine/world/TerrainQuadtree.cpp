/*
 * Resets the children in index order, each freeing its own subtree recursively.
 */
#include "world/TerrainQuadtree.h"

CTerrainQuadtreeNode::~CTerrainQuadtreeNode()
{
    for (std::unique_ptr<CTerrainQuadtreeNode>& child : children)
        child.reset();
}
