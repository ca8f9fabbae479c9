#pragma once

#include "base/DynamicPool.h"
#include "graphics/Screen.h"
#include "platform/gfx/D3DX.h"
#include "resource/PropertyRecords.h"
#include "world/AreaObjectRecord.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CAttributeInstance;
class CDungeonBlock;
class CEffectInstance;
class CGraphicObjectInstance;
class CGraphicThingInstance;
class CMapOutdoor;
class CProperty;
class CSpeedTreeWrapper;

// Everything placed on one terrain cell besides the ground: trees, buildings, effects, ambience
// sounds and dungeon blocks. The cell's two object files become records sorted by property id;
// a record becomes a live scene object only while it is near the player, created and removed a
// few at a time within a real-time budget per frame, and the live objects are handed to the
// outdoor map's update and render passes through the area's lists. Areas, their object
// instances, attribute instances, ambience instances and dungeon blocks come from static pools
// of this class that only DestroySystem empties. Main thread only; nothing here locks.
class CArea
{
public:
    // Time budget of one area's creation and removal pass per frame, in real milliseconds.
    static constexpr uint32_t kStreamBudgetMs = 2;
    // The creation radius is never below one cell.
    static constexpr float kMinimumStreamRadius = 25600.0f;
    // The far clip while no map gives one.
    static constexpr float kDefaultFarClip = 50000.0f;
    static constexpr uint32_t kNoEffect = 0xFFFFFFFF;

    struct SAmbienceInstance;

    // The live side of one record. The type is fixed when the instance is built.
    struct SObjectInstance
    {
        SObjectInstance() { Clear(); }
        virtual ~SObjectInstance() = default;

        // Type 0, no effect, every pointer null (nothing is released here).
        void Clear();

        int32_t dwType = PROPERTY_TYPE_NONE;
        CAttributeInstance* pAttributeInstance = nullptr;
        CSpeedTreeWrapper* pTree = nullptr;
        uint32_t isShadowFlag = 0;
        CGraphicThingInstance* pThingInstance = nullptr;
        uint32_t dwEffectID = kNoEffect;
        CEffectInstance* pEffectInstance = nullptr;
        SAmbienceInstance* pAmbienceInstance = nullptr;
        CDungeonBlock* pDungeonBlock = nullptr;
    };

    // A placed ambience sound and its play rule ("ONCE", "STEP" or "LOOP" of its property).
    struct SAmbienceInstance : public CScreen
    {
        SAmbienceInstance() = default;
        ~SAmbienceInstance() override = default;

        // Position 0, range 0, no sound, next play time 0, no property and no play routine.
        void Clear();
        // Chooses the play routine of the property's play type; any other type never plays.
        void SelectPlayRoutine();
        bool HasPlayRoutine() const { return m_playRoutine != nullptr; }
        // Runs the play routine for a listener at (x, y, z): nothing with range 0 or without one.
        void Tick(float x, float y, float z);
        // Full volume up to range x ratio, then falling linearly to 0 at the range.
        float VolumeAt(int distance) const;

        float fx = 0.0f;
        float fy = 0.0f;
        float fz = 0.0f;
        uint32_t dwRange = 0;
        float fMaxVolumeAreaPercentage = 0.0f;
        int32_t iPlaySoundIndex = -1;
        float fNextPlayTime = 0.0f;
        TPropertyAmbience AmbienceData;

    private:
        using TPlayRoutine = void (SAmbienceInstance::*)(float, float, float);

        void PlayOnce(float x, float y, float z);
        void PlayStep(float x, float y, float z);
        void PlayLoop(float x, float y, float z);
        int DistanceTo(float x, float y, float z) const;
        const char* FirstSoundFile() const;

        TPlayRoutine m_playRoutine = nullptr;
    };

    // Where the ambience sounds go: the application's sound manager, which sits above the world
    // library. Without a player the ambience is silent. Sound indices below 0 mean none.
    struct SSoundPlayer
    {
        int (*playAmbience3D)(float x, float y, float z, const char* fileName, int loopCount);
        void (*setVolume3D)(int index, float volume);
        void (*stop3D)(int index);
    };
    static void SetSoundPlayer(const SSoundPlayer& player) { ms_soundPlayer = player; }

    // What the area reads of the layers above it every frame: the far clip of the background's
    // current view-distance set (the default while none is installed), the application's update
    // frames per second (0 while none is installed) and the real-time clock of the creation
    // budget (TimerGetMSec while none is installed).
    struct SFrameSource
    {
        float (*getFarClip)();
        int (*getUpdateFPS)();
        uint32_t (*getRealMilliseconds)();
    };
    static void SetFrameSource(const SFrameSource& source) { ms_frameSource = source; }
    static float GetFarClip();
    static int GetUpdateFPS();
    static uint32_t GetRealMilliseconds();

    CArea();
    virtual ~CArea();

    CArea(const CArea&) = delete;
    CArea& operator=(const CArea&) = delete;

    // Pooled areas: New reuses the area freed last; Delete clears it and frees it.
    static CArea* New();
    static void Delete(CArea* area);
    // Deletes every area, object instance, attribute instance, ambience instance and dungeon
    // block the pools ever made. Any area pointer held elsewhere is dangling afterwards.
    static void DestroySystem();

    void SetOwnerMap(CMapOutdoor* map) { m_pOwnerOutdoorMap = map; }
    CMapOutdoor* GetOwnerMap() const { return m_pOwnerOutdoorMap; }
    void SetCellCoordinates(uint16_t x, uint16_t y);
    void GetCellCoordinates(uint16_t* x, uint16_t* y) const;

    // Loads "AreaData.txt" and "AreaAmbienceData.txt" of the cell folder (which ends in a
    // backslash). A missing or malformed file only loses its records: always true.
    bool Load(const char* folder);
    // Every live object back to its pool, every list emptied.
    void Clear();

    // Portal visibility.
    void SetPortalFilter(bool on) { m_bPortalFilter = on; }
    bool IsPortalFilter() const { return m_bPortalFilter; }
    void AddVisiblePortal(int32_t id) { m_kSet_ShowingPortalID.insert(id); }
    void ClearVisiblePortals() { m_kSet_ShowingPortalID.clear(); }
    void RebuildVisibleLists();

    uint32_t GetRecordCount() const { return static_cast<uint32_t>(m_ObjectDataVector.size()); }
    bool GetRecord(uint32_t index, const TAreaObjectRecord** record) const;
    uint32_t GetSlotCount() const { return static_cast<uint32_t>(m_ObjectInstanceVector.size()); }
    bool GetSlotInstance(uint32_t index, const SObjectInstance** instance) const;
    bool IsUnfinished() const { return m_isUnfinished; }
    uint32_t GetResumeIndex() const { return m_resumeIndex; }

    // One frame: creation and removal around the position, thing animation, effects. True when an
    // instance was created or removed.
    bool Update(const D3DXVECTOR3& position);
    // The scene objects the last Update gave back, so that lists made before it can drop them.
    const std::vector<const CGraphicObjectInstance*>& GetReleasedObjects() const { return m_releasedObjects; }
    bool StreamInstancesAround(const D3DXVECTOR3& position);
    void UpdateThingAnimation();
    void UpdateEffects(const D3DXVECTOR3& position);
    void PlayAmbienceAround(float x, float y, float z);

    // Shown things without blending, and shown things with blending.
    void CollectRenderingObject(std::vector<CGraphicObjectInstance*>& list) const;
    void CollectBlendedThings(std::vector<CGraphicObjectInstance*>& list) const;
    void DrawDungeonBlocks();
    void DrawEffects();
    void DrawCollisionShapes();

    const std::vector<CSpeedTreeWrapper*>& GetTreeList() const { return m_TreeCloneInstaceVector; }
    const std::vector<CGraphicThingInstance*>& GetThingList() const { return m_ThingCloneInstaceVector; }
    const std::vector<CDungeonBlock*>& GetDungeonBlockList() const { return m_DungeonBlockCloneInstanceVector; }
    const std::vector<CGraphicThingInstance*>& GetAnimatedThingList() const { return m_AniThingCloneInstanceVector; }
    const std::vector<CGraphicThingInstance*>& GetShadowThingList() const { return m_ShadowThingCloneInstaceVector; }
    const std::vector<SAmbienceInstance*>& GetAmbienceList() const { return m_AmbienceCloneInstanceVector; }
    const std::set<CEffectInstance*>& GetEffectSet() const { return m_EffectInstanceSet; }
    const std::vector<CEffectInstance*>& GetEffectRenderList() const { return m_EffectRenderList; }

    static uint32_t GetPooledObjectInstanceCount() { return ms_ObjectInstancePool.GetCapacity(); }
    static uint32_t GetFreeObjectInstanceCount() { return ms_ObjectInstancePool.GetFreeCount(); }
    static uint32_t GetFreeAttributeInstanceCount() { return ms_AttributeInstancePool.GetFreeCount(); }
    static uint32_t GetFreeAmbienceInstanceCount() { return ms_AmbienceInstancePool.GetFreeCount(); }
    static uint32_t GetFreeDungeonBlockCount() { return ms_DungeonBlockPool.GetFreeCount(); }

private:
    bool __LoadObject(const char* fileName);
    bool __LoadAmbience(const char* fileName);
    bool __LoadRecords(const char* fileName, EAreaFileKind kind);

    void BuildInstance(SObjectInstance* instance, const TAreaObjectRecord& record);
    void BuildTree(SObjectInstance* instance, const TAreaObjectRecord& record, const CProperty* property);
    void BuildBuilding(SObjectInstance* instance, const TAreaObjectRecord& record, const CProperty* property);
    void SetEffect(SObjectInstance* instance, const TAreaObjectRecord& record, const CProperty* property);
    void BuildAmbience(SObjectInstance* instance, const TAreaObjectRecord& record, const CProperty* property);
    void BuildDungeonBlock(SObjectInstance* instance, const TAreaObjectRecord& record, const CProperty* property);
    void AttachCollisionData(SObjectInstance* instance, const std::string& fileName);
    void UpdateListMembership(SObjectInstance* instance, bool remove);
    void AddToLists(SObjectInstance* instance);
    void RemoveFromLists(SObjectInstance* instance);
    void ReleaseInstance(SObjectInstance* instance);

    std::vector<TAreaObjectRecord> m_ObjectDataVector;
    std::vector<SObjectInstance*> m_ObjectInstanceVector;
    std::vector<CSpeedTreeWrapper*> m_TreeCloneInstaceVector;
    std::vector<CGraphicThingInstance*> m_ThingCloneInstaceVector;
    std::vector<CDungeonBlock*> m_DungeonBlockCloneInstanceVector;
    std::vector<CGraphicThingInstance*> m_AniThingCloneInstanceVector;
    std::vector<CGraphicThingInstance*> m_ShadowThingCloneInstaceVector;
    std::vector<SAmbienceInstance*> m_AmbienceCloneInstanceVector;
    uint16_t m_wX = 255;
    uint16_t m_wY = 255;
    CMapOutdoor* m_pOwnerOutdoorMap = nullptr;
    std::set<CEffectInstance*> m_EffectInstanceSet;
    bool m_bPortalFilter = false;
    std::vector<CEffectInstance*> m_EffectRenderList;
    uint32_t m_effectFrameCounter = 0;
    uint32_t m_resumeIndex = 0;
    bool m_isUnfinished = false;
    std::vector<const CGraphicObjectInstance*> m_releasedObjects;
    std::set<int32_t> m_kSet_ShowingPortalID;

    static inline SSoundPlayer ms_soundPlayer{};
    static inline SFrameSource ms_frameSource{};
    static inline CDynamicPool<CArea> ms_AreaPool;
    static inline CDynamicPool<SObjectInstance> ms_ObjectInstancePool;
    static inline CDynamicPool<CAttributeInstance> ms_AttributeInstancePool;
    static inline CDynamicPool<SAmbienceInstance> ms_AmbienceInstancePool;
    static inline CDynamicPool<CDungeonBlock> ms_DungeonBlockPool;
};
