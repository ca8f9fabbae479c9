// Loads arbitrary bytes as a tree file; a tree that loads is computed and its geometry fetched,
// and every strip index must stay inside its part's vertices.
#include "platform/speedtree/SpeedTreeRT.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{
void CheckStrips(const SGeometry::SIndexed& part)
{
    for (uint32_t level = 0; level < part.NumLodLevels; ++level)
        for (uint32_t i = 0; i < part.StripLengths[level]; ++i)
            if (part.Strips[level][i] >= part.VertexCount)
                std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0x100000)
        return 0;
    CSpeedTreeRT tree;
    if (!tree.LoadTree(data, static_cast<uint32_t>(size)))
        return 0;
    if (!tree.Compute(nullptr, size > 0 ? data[0] : 1, true))
        std::abort();
    SGeometry geometry;
    tree.GetGeometry(geometry);
    CheckStrips(geometry.Branches);
    CheckStrips(geometry.Fronds);
    std::unique_ptr<CSpeedTreeRT> instance = tree.MakeInstance();
    if (!instance)
        std::abort();
    return 0;
}
