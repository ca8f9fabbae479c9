// Parses arbitrary bytes as the atlas file of world maps.
#include "world/MapManager.h"

#include <cstdint>

namespace
{
// The atlas needs no map object.
class CAtlasOnlyMapManager : public CMapManager
{
protected:
    std::unique_ptr<CMapBase> AllocMap() override { return nullptr; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > UINT32_MAX)
        return 0;
    CAtlasOnlyMapManager manager;
    manager.LoadAtlasInfoFromMemory(data, static_cast<uint32_t>(size));
    return 0;
}
