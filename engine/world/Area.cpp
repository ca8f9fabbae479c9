/*
 * Fills and empties the object tables of one terrain cell and picks which live objects its draw
 * lists show. Load turns two text files into one vector of records and sizes a vector of instance
 * pointers to match, so index i means the same object in both. Load, Delete and the destructor all
 * go through Clear, which gives live instances back before it drops the lists that borrow their
 * pointers. RebuildVisibleLists derives the tree, building and dungeon block lists from the slots
 * and the showing portals; changing the portals or the filter does not run it. The pools and the
 * frame source are static, so all areas share them.
 */
#include "world/Area.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/TextData.h"
#include "model/AttributeInstance.h"
#include "model/EffectManager.h"
#include "model/GraphicThingInstance.h"
#include "resource/PropertyManager.h"
#include "world/DungeonBlock.h"

#include <algorithm>
#include <string>

// The pointers are simply overwritten, so whatever they refer to must be given back first.
void CArea::SObjectInstance::Clear()
{
    dwType = PROPERTY_TYPE_NONE;
    pAttributeInstance = nullptr;
    pTree = nullptr;
    isShadowFlag = 0;
    pThingInstance = nullptr;
    dwEffectID = kNoEffect;
    pEffectInstance = nullptr;
    pAmbienceInstance = nullptr;
    pDungeonBlock = nullptr;
}

// Each callback is tested on its own, here and in the two getters below, so a source may fill in
// some and leave the others null.
float CArea::GetFarClip()
{
    return ms_frameSource.getFarClip ? ms_frameSource.getFarClip() : kDefaultFarClip;
}

int CArea::GetUpdateFPS()
{
    return ms_frameSource.getUpdateFPS ? ms_frameSource.getUpdateFPS() : 0;
}

uint32_t CArea::GetRealMilliseconds()
{
    return ms_frameSource.getRealMilliseconds ? ms_frameSource.getRealMilliseconds() : TimerGetMSec();
}

CArea::CArea() = default;

CArea::~CArea()
{
    Clear();
}

CArea* CArea::New()
{
    return ms_AreaPool.Alloc();
}

void CArea::Delete(CArea* area)
{
    if (!area)
        return;
    // Clear leaves the owner map and the cell coordinates as they were, so whoever takes an area
    // from New must set both.
    area->Clear();
    ms_AreaPool.Free(area);
}

void CArea::DestroySystem()
{
    // Areas first: a live area gives its objects back to the other pools as it goes.
    ms_AreaPool.Destroy();
    ms_ObjectInstancePool.Destroy();
    ms_AttributeInstancePool.Destroy();
    ms_AmbienceInstancePool.Destroy();
    ms_DungeonBlockPool.Destroy();
}

void CArea::SetCellCoordinates(uint16_t x, uint16_t y)
{
    m_wX = x;
    m_wY = y;
}

void CArea::GetCellCoordinates(uint16_t* x, uint16_t* y) const
{
    *x = m_wX;
    *y = m_wY;
}

bool CArea::Load(const char* folder)
{
    Clear();
    // Nothing is put between folder and name: "cell\" gives "cell\AreaData.txt", but "cell" would
    // give "cellAreaData.txt". A null folder leaves the bare file names.
    const std::string base = folder ? folder : "";
    __LoadObject((base + "AreaData.txt").c_str());
    __LoadAmbience((base + "AreaAmbienceData.txt").c_str());

    // Sized only after both files are read, because records without a property were dropped on the
    // way. The sort below moves records but not slots, which is harmless only while every slot is
    // null.
    m_ObjectInstanceVector.assign(m_ObjectDataVector.size(), nullptr);
    m_resumeIndex = 0;
    m_isUnfinished = false;
    // Records of one property lie together, so the pass around the player visits them in a row.
    std::sort(m_ObjectDataVector.begin(), m_ObjectDataVector.end(),
              [](const TAreaObjectRecord& a, const TAreaObjectRecord& b) { return a.dwCRC < b.dwCRC; });
    return true;
}

bool CArea::__LoadObject(const char* fileName)
{
    return __LoadRecords(fileName, EAreaFileKind::Object);
}

bool CArea::__LoadAmbience(const char* fileName)
{
    return __LoadRecords(fileName, EAreaFileKind::Ambience);
}

bool CArea::__LoadRecords(const char* fileName, EAreaFileKind kind)
{
    const bool isObject = kind == EAreaFileKind::Object;
    TTokenVectorMap keys;
    if (!LoadMultipleTextData(fileName, keys))
    {
        TraceError(" CArea::Load File Load %s ERROR", fileName);
        return false;
    }
    std::vector<TAreaObjectRecord> records;
    // A format error returns before anything is appended, so a bad ambience file leaves the object
    // records already read in place.
    switch (ReadAreaFileRecords(keys, kind, records))
    {
    case EAreaFileResult::NoKindKey:
        TraceError(isObject ? " CArea::__LoadObject File Format %s ERROR 1"
                            : " CArea::__LoadAmbience File Format %s ERROR 1",
                   fileName);
        return false;
    case EAreaFileResult::NoObjectCount:
        TraceError(isObject ? " CArea::__LoadObject File Format %s ERROR 2"
                            : " CArea::__LoadAmbience File Format %s ERROR 2",
                   fileName);
        return false;
    case EAreaFileResult::Ok: break;
    }

    // Only records whose property is known are kept; without a property manager every one is
    // logged and dropped. The result is still true, as the file itself was readable.
    const CPropertyManager* properties = CPropertyManager::InstancePtr();
    for (const TAreaObjectRecord& record : records)
    {
        CProperty* property = nullptr;
        if (properties && properties->Get(record.dwCRC, &property))
        {
            m_ObjectDataVector.push_back(record);
            continue;
        }
        if (isObject)
            TraceError(" CArea::LoadObject Property(%u) Load ERROR", record.dwCRC);
        else
            TraceError(" CArea::LoadAmbience Property(%d) Load ERROR", static_cast<int32_t>(record.dwCRC));
    }
    return true;
}

void CArea::Clear()
{
    // Must run before the lists are emptied below, since the slots are the record of which
    // instances are live.
    for (SObjectInstance*& instance : m_ObjectInstanceVector)
    {
        if (!instance)
            continue;
        ReleaseInstance(instance);
        instance = nullptr;
    }
    m_ObjectDataVector.clear();
    m_ObjectInstanceVector.clear();
    m_TreeCloneInstaceVector.clear();
    m_ThingCloneInstaceVector.clear();
    m_DungeonBlockCloneInstanceVector.clear();
    m_AniThingCloneInstanceVector.clear();
    m_ShadowThingCloneInstaceVector.clear();
    m_AmbienceCloneInstanceVector.clear();
    m_EffectRenderList.clear();
    m_bPortalFilter = false;
    m_kSet_ShowingPortalID.clear();

    // The render list is already empty here, so it keeps no pointer to a destroyed effect. Without
    // an effect manager the effects are only forgotten.
    CEffectManager* effects = CEffectManager::InstancePtr();
    for (CEffectInstance* effect : m_EffectInstanceSet)
        if (effects)
            effects->DestroyUnsafeEffectInstance(effect);
    m_EffectInstanceSet.clear();

    m_resumeIndex = 0;
    m_isUnfinished = false;
}

// The pointer handed out looks into the vector itself, so it is good only until the next Load or
// Clear. On false the output is left untouched.
bool CArea::GetRecord(uint32_t index, const TAreaObjectRecord** record) const
{
    if (index >= m_ObjectDataVector.size())
        return false;
    *record = &m_ObjectDataVector[index];
    return true;
}

// False means either an index past the end or a record that has no live instance at the moment.
bool CArea::GetSlotInstance(uint32_t index, const SObjectInstance** instance) const
{
    if (index >= m_ObjectInstanceVector.size() || !m_ObjectInstanceVector[index])
        return false;
    *instance = m_ObjectInstanceVector[index];
    return true;
}

void CArea::RebuildVisibleLists()
{
    std::vector<bool> visible(m_ObjectInstanceVector.size(), false);
    for (std::size_t i = 0; i < m_ObjectInstanceVector.size(); ++i)
    {
        if (!m_ObjectInstanceVector[i])
            continue;
        // The ids are packed from the front and 0 ends them. With portal 7 showing, ids 3, 7, 0
        // miss on 3 and match on 7, while 0, 7 stop at once and never match.
        for (uint8_t id : m_ObjectDataVector[i].abyPortalID)
        {
            if (id == 0)
                break;
            if (m_kSet_ShowingPortalID.count(id))
            {
                visible[i] = true;
                break;
            }
        }
    }

    // The animated, shadow, ambience and effect lists are not rebuilt here, so the portal filter
    // does not change them.
    m_TreeCloneInstaceVector.clear();
    m_ThingCloneInstaceVector.clear();
    m_DungeonBlockCloneInstanceVector.clear();
    for (std::size_t i = 0; i < m_ObjectInstanceVector.size(); ++i)
    {
        const SObjectInstance* instance = m_ObjectInstanceVector[i];
        // With the filter on, an object without portal ids is hidden too; with it off, the marks
        // are ignored and every live object passes.
        if (!instance || (m_bPortalFilter && !visible[i]))
            continue;
        switch (instance->dwType)
        {
        case PROPERTY_TYPE_TREE:
            if (instance->pTree)
                m_TreeCloneInstaceVector.push_back(instance->pTree);
            break;
        case PROPERTY_TYPE_BUILDING:
            if (instance->pThingInstance)
                m_ThingCloneInstaceVector.push_back(instance->pThingInstance);
            break;
        case PROPERTY_TYPE_DUNGEON_BLOCK:
            if (instance->pDungeonBlock)
                m_DungeonBlockCloneInstanceVector.push_back(instance->pDungeonBlock);
            break;
        default: break;
        }
    }
}
