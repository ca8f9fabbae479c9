#pragma once

// The registry of fly data and the owner of every flying object in the world. Fly scripts are
// loaded once, keyed by the case-folding CRC of their normalised name; a few are given a small
// index that the server and the scripts launch by. The manager launches flying instances
// towards fly targets, advances and draws them every frame and recycles them when they end.
// One per process, a member of the application object. Main thread only.

#include "base/DynamicPool.h"
#include "base/Singleton.h"
#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <list>
#include <map>

class CActorInstance;
class CFlyTarget;
class CFlyingData;
class CFlyingInstance;
class CMapManager;

class CFlyingManager : public CSingleton<CFlyingManager>
{
public:
    // How CreateIndexedFly launches the data of an index.
    enum EIndexFlyType : uint8_t
    {
        INDEX_FLY_TYPE_NORMAL = 0,
        INDEX_FLY_TYPE_FIRE_CRACKER = 1,
        INDEX_FLY_TYPE_AUTO_FIRE = 2,
    };

    struct SIndexFlyData
    {
        uint8_t type = INDEX_FLY_TYPE_NORMAL;
        uint32_t dataId = 0;
    };

    CFlyingManager();
    ~CFlyingManager() override;

    // The id of a fly script: the case-folding CRC of its normalised name.
    static uint32_t GetFlyingDataID(const char* fileName);

    // The id is written first, whatever the outcome. Logs a duplicate and a load failure.
    bool RegisterFlyingData(const char* fileName, uint32_t& dataId);
    // The form motion events use: a duplicate is silent, a load failure is only traced.
    bool RegisterFlyingData(const char* fileName);
    // The first registration of an index stays.
    bool RegisterIndexFlyData(uint32_t index, uint8_t type, const char* fileName);

    // Null for an unregistered id. The instance lives until the next Update that ends it.
    CFlyingInstance* CreateFlyingInstanceFlyTarget(uint32_t dataId, const D3DXVECTOR3& startPosition,
                                                   const CFlyTarget& target, bool canAttack);
    CFlyingInstance* CreateIndexedFlyingInstanceFlyTarget(uint32_t index, const D3DXVECTOR3& startPosition,
                                                          const CFlyTarget& target);
    // Launches the data of an index from one character towards another.
    void CreateIndexedFly(uint32_t index, CActorInstance* startActor, CActorInstance* targetActor);

    void Update();
    void Render();

    void DeleteAllInstances();
    void DeleteAllData();
    // Every instance and every data; the index table stays.
    void Destroy();

    // The map whose terrain the flying objects hit (the application's background); may be null.
    void SetHeightSource(CMapManager* heightSource) { m_heightSource = heightSource; }
    CMapManager* GetHeightSource() const { return m_heightSource; }

    std::size_t GetInstanceCount() const { return m_instances.size(); }
    const std::list<CFlyingInstance*>& GetInstances() const { return m_instances; }
    std::size_t GetDataCount() const { return m_dataMap.size(); }
    const CFlyingData* GetData(uint32_t dataId) const;
    const SIndexFlyData* GetIndexFlyData(uint32_t index) const;

    // Deletes every fly data object the pool ever made (application shutdown).
    static void DestroyDataPool();

private:
    static CFlyingData* NewData();
    static void DeleteData(CFlyingData* data);

    std::map<uint32_t, CFlyingData*> m_dataMap;
    std::list<CFlyingInstance*> m_instances;
    std::map<uint32_t, SIndexFlyData> m_indexMap;
    CMapManager* m_heightSource = nullptr;

    static CDynamicPool<CFlyingData> ms_dataPool;
};
