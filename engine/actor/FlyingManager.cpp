/*
 * Loads fly scripts into pooled data objects and runs the flights launched from them. A file name
 * becomes a checksum id that keys m_dataMap, and m_indexMap leads from a small index to a launch
 * type and such an id. The create methods look up the data, launch a pooled instance and append it
 * to m_instances, where Update advances it until it ends and goes back to its pool. Instances
 * point into the data without owning it, so they have to be deleted first.
 */
#include "actor/FlyingManager.h"

#include "actor/ActorInstance.h"
#include "actor/FlyTarget.h"
#include "actor/FlyingData.h"
#include "actor/FlyingInstance.h"
#include "base/FilePath.h"
#include "base/LogFile.h"
#include "base/Random.h"
#include "pack/CRC32.h"

#include <cmath>
#include <string>

CDynamicPool<CFlyingData> CFlyingManager::ms_dataPool;

namespace
{
constexpr float kDegreeToRadian = 0.017453292f;
constexpr float kFireCrackerSpread = 30.0f;
constexpr float kFireCrackerMinDistance = 2000.0f;
constexpr float kFireCrackerMaxDistance = 5000.0f;
constexpr float kFireCrackerMinHeight = 1000.0f;
constexpr float kFireCrackerMaxHeight = 2500.0f;
constexpr float kFireCrackerLaunchHeight = 200.0f;
constexpr float kAutoFireLaunchHeight = 100.0f;
} // namespace

CFlyingManager::CFlyingManager() = default;

// Destroy leaves the index table alone, so it is emptied here.
CFlyingManager::~CFlyingManager()
{
    Destroy();
    m_indexMap.clear();
}

// Spellings that normalise to the same path share one id. A null name is treated as an empty one.
uint32_t CFlyingManager::GetFlyingDataID(const char* fileName)
{
    std::string normalized;
    NormalizePath(fileName ? fileName : "", normalized);
    return GetCaseCRC32(normalized.data(), normalized.size());
}

CFlyingData* CFlyingManager::NewData()
{
    return ms_dataPool.Alloc();
}

// The data must not be null, and no live instance may still point to it. It is cleared before the
// pool can hand it out again.
void CFlyingManager::DeleteData(CFlyingData* data)
{
    data->Clear();
    ms_dataPool.Free(data);
}

void CFlyingManager::DestroyDataPool()
{
    ms_dataPool.Destroy();
}

bool CFlyingManager::RegisterFlyingData(const char* fileName, uint32_t& dataId)
{
    const char* name = fileName ? fileName : "";
    dataId = GetFlyingDataID(name);
    // Only ids are compared, so two names with the same checksum would count as duplicates as
    // well.
    if (m_dataMap.count(dataId))
    {
        TraceError("CFlyingManager::RegisterFlyingData - Already exists flying data named [%s]", name);
        return false;
    }
    CFlyingData* data = NewData();
    if (!data->LoadScriptFile(name))
    {
        TraceError("CEffectManager::RegisterFlyingData %s - Failed to load flying data file", name);
        // The data enters the map only after a successful load, so a failed object goes straight
        // back to the pool and the id stays free for another try.
        DeleteData(data);
        return false;
    }
    m_dataMap.emplace(dataId, data);
    return true;
}

// Returns false both for a duplicate and for a failed load, so false does not mean that the data
// is missing.
bool CFlyingManager::RegisterFlyingData(const char* fileName)
{
    const char* name = fileName ? fileName : "";
    const uint32_t dataId = GetFlyingDataID(name);
    if (m_dataMap.count(dataId))
        return false;
    CFlyingData* data = NewData();
    if (!data->LoadScriptFile(name))
    {
        Tracenf("CEffectManager::RegisterFlyingData %s - Failed to load flying data file", name);
        DeleteData(data);
        return false;
    }
    m_dataMap.emplace(dataId, data);
    return true;
}

bool CFlyingManager::RegisterIndexFlyData(uint32_t index, uint8_t type, const char* fileName)
{
    uint32_t dataId = 0;
    // A script that is already registered fails here too, so an index cannot be attached to data
    // loaded earlier.
    if (!RegisterFlyingData(fileName, dataId))
    {
        TraceError(
            "CFlyingManager::RegisterIndexFlyData(dwIndex=%d, c_szFileName=%s) - Failed to load flying data file",
            static_cast<int>(index), fileName ? fileName : "");
        return false;
    }
    // emplace leaves an existing index unchanged and the method still returns true; the newly
    // loaded data then remains reachable by its id only. The type is stored unchecked.
    m_indexMap.emplace(index, SIndexFlyData{type, dataId});
    return true;
}

CFlyingInstance* CFlyingManager::CreateFlyingInstanceFlyTarget(uint32_t dataId, const D3DXVECTOR3& startPosition,
                                                               const CFlyTarget& target, bool canAttack)
{
    const auto found = m_dataMap.find(dataId);
    if (found == m_dataMap.end())
        return nullptr;
    // The instance is already aimed when it is returned, and the caller adds owner and handler
    // afterwards. The list owns it, so the pointer is good only until it is recycled.
    CFlyingInstance* instance = CFlyingInstance::New();
    instance->Create(found->second, D3DXVECTOR3(startPosition), target, canAttack);
    m_instances.push_back(instance);
    return instance;
}

CFlyingInstance* CFlyingManager::CreateIndexedFlyingInstanceFlyTarget(uint32_t index, const D3DXVECTOR3& startPosition,
                                                                      const CFlyTarget& target)
{
    const SIndexFlyData* entry = GetIndexFlyData(index);
    if (!entry)
    {
        TraceError("CFlyingManager::CreateIndexedFlyingInstanceFlyTarget(dwIndex=%d) - Not registered index",
                   static_cast<int>(index));
        return nullptr;
    }
    // This path ignores the entry's launch type and lets the shot deal damage, whereas
    // CreateIndexedFly passes false and its flights deal none.
    return CreateFlyingInstanceFlyTarget(entry->dataId, startPosition, target, true);
}

void CFlyingManager::CreateIndexedFly(uint32_t index, CActorInstance* startActor, CActorInstance* targetActor)
{
    const SIndexFlyData* entry = GetIndexFlyData(index);
    if (!entry)
    {
        TraceError("CFlyingManager::CreateIndexedFly(dwIndex=%d) - Not registered index", static_cast<int>(index));
        return;
    }
    // Both characters are required for every type, even for the firework, which reads only the
    // shooter.
    if (!startActor || !targetActor)
        return;

    D3DXVECTOR3 position;
    startActor->GetPosition(&position);
    switch (entry->type)
    {
    case INDEX_FLY_TYPE_NORMAL:
        CreateFlyingInstanceFlyTarget(entry->dataId, position, CFlyTarget(targetActor), false);
        break;
    case INDEX_FLY_TYPE_FIRE_CRACKER: {
        // A firework shot into the sky in front of the shooter; the draws go angle,
        // distance, height.
        const float angle = std::fmod(startActor->GetRotation() - 90.0f + 360.0f, 360.0f) +
                            RandomFloat(-kFireCrackerSpread, kFireCrackerSpread);
        const float distance = RandomFloat(kFireCrackerMinDistance, kFireCrackerMaxDistance);
        const float height = RandomFloat(kFireCrackerMinHeight, kFireCrackerMaxHeight);
        // A rotation of 0 becomes 270 degrees, which points along -y. With no random deviation, a
        // distance of 3000 and a height of 1500, the target is (x, y - 3000, z + 1500).
        const D3DXVECTOR3 sky(position.x + std::cos(angle * kDegreeToRadian) * distance,
                              position.y + std::sin(angle * kDegreeToRadian) * distance, position.z + height);
        const D3DXVECTOR3 start(position.x, position.y, position.z + kFireCrackerLaunchHeight);
        CreateFlyingInstanceFlyTarget(entry->dataId, start, CFlyTarget(sky), false);
        break;
    }
    case INDEX_FLY_TYPE_AUTO_FIRE: {
        const D3DXVECTOR3 start(position.x, position.y, position.z + kAutoFireLaunchHeight);
        CreateFlyingInstanceFlyTarget(entry->dataId, start, CFlyTarget(targetActor), false);
        break;
    }
    // An unknown type launches nothing.
    default: break;
    }
}

void CFlyingManager::Update()
{
    // erase returns the next entry, so the iterator moves on by itself only when the instance
    // lives. Appending to a list keeps iterators valid, so a launch made during an Update call is
    // safe for the loop and is advanced in the same pass.
    for (auto it = m_instances.begin(); it != m_instances.end();)
    {
        CFlyingInstance* instance = *it;
        if (instance->Update())
        {
            ++it;
            continue;
        }
        CFlyingInstance::Delete(instance);
        it = m_instances.erase(it);
    }
}

void CFlyingManager::Render()
{
    for (CFlyingInstance* instance : m_instances)
        instance->Render();
}

void CFlyingManager::DeleteAllInstances()
{
    for (CFlyingInstance* instance : m_instances)
        CFlyingInstance::Delete(instance);
    m_instances.clear();
}

// Call this only when no instances remain, since each one reads its data through a plain pointer.
void CFlyingManager::DeleteAllData()
{
    for (const auto& [id, data] : m_dataMap)
        DeleteData(data);
    m_dataMap.clear();
}

// Instances go before the data they point to. Index entries survive, but launching by them gives
// nothing until their scripts are registered again.
void CFlyingManager::Destroy()
{
    DeleteAllInstances();
    DeleteAllData();
    m_heightSource = nullptr;
}

const CFlyingData* CFlyingManager::GetData(uint32_t dataId) const
{
    const auto found = m_dataMap.find(dataId);
    return found == m_dataMap.end() ? nullptr : found->second;
}

// The pointer leads into the map and stays valid while the entry exists, even when others are
// added.
const CFlyingManager::SIndexFlyData* CFlyingManager::GetIndexFlyData(uint32_t index) const
{
    const auto found = m_indexMap.find(index);
    return found == m_indexMap.end() ? nullptr : &found->second;
}
