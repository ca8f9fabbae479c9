// Parses arbitrary bytes as a map's regeneration list, drawing every monster position.
#include "base/DynamicPool.h"
#include "world/MonsterAreaInfoFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > UINT32_MAX)
        return 0;
    CDynamicPool<CMonsterAreaInfo> pool;
    ParseMonsterAreaInfo(data, static_cast<uint32_t>(size), [&pool](int32_t ox, int32_t oy, int32_t sx, int32_t sy) {
        CMonsterAreaInfo* info = pool.Alloc();
        info->Clear();
        info->SetOrigin(ox, oy);
        info->SetSize(sx, sy);
        return info;
    });
    pool.Destroy();
    return 0;
}
