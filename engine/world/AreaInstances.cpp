// The live side of an area: building the scene object of a record, the time-sliced creation and
// removal around the player, the lists the render passes read, effects and drawing.
#include "world/Area.h"

#include "base/FilePath.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/BaseCollisionInstance.h"
#include "graphics/StateManager.h"
#include "model/AttributeData.h"
#include "model/AttributeInstance.h"
#include "model/EffectInstance.h"
#include "model/EffectManager.h"
#include "model/GraphicThing.h"
#include "model/GraphicThingInstance.h"
#include "pack/CRC32.h"
#include "resource/Property.h"
#include "resource/PropertyManager.h"
#include "resource/ResourceManager.h"
#include "world/DungeonBlock.h"
#include "world/SpeedTreeForest.h"
#include "world/SpeedTreeWrapper.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr float kDegreeToRadian = 0.017453292f;
constexpr uint32_t kOrientedBoxKind = 5;
constexpr const char* kDummyCollisionName = "DummyCollisionOBB";

// The quaternion of Direct3D's yaw (about y), pitch (about x) and roll (about z), in radians.
void QuaternionFromYawPitchRoll(float yaw, float pitch, float roll, float out[4])
{
    const float cy = std::cos(yaw * 0.5f), sy = std::sin(yaw * 0.5f);
    const float cp = std::cos(pitch * 0.5f), sp = std::sin(pitch * 0.5f);
    const float cr = std::cos(roll * 0.5f), sr = std::sin(roll * 0.5f);
    // The order is x, y, z, w. Three zero angles give (0, 0, 0, 1), and a yaw of half a turn alone
    // gives (0, 1, 0, 0).
    out[0] = cy * sp * cr + sy * cp * sr;
    out[1] = sy * cp * cr - cy * sp * sr;
    out[2] = cy * cp * sr - sy * sp * cr;
    out[3] = cy * cp * cr + sy * sp * sr;
}

// Whether a lower-cased file name lies in a dungeon folder ("/dungeon/" or "\dungeon\").
bool IsInDungeonFolder(const std::string& lowered)
{
    return lowered.find("/dungeon/") != std::string::npos || lowered.find("\\dungeon\\") != std::string::npos;
}

// Removes the first match and keeps the order of the rest. An item that is not in the list, a null
// one included, changes nothing.
template <typename T>
void EraseFrom(std::vector<T*>& list, const T* item)
{
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end())
        list.erase(found);
}

// The height bias only lifts the object along z. The streaming test uses the bare x and y of the
// record, so the bias has no influence on when an object appears.
D3DXVECTOR3 PlacementPoint(const TAreaObjectRecord& record)
{
    return D3DXVECTOR3(record.x, record.y, record.z + record.fHeightBias);
}

// A portal ID of 0 means an unused entry and is skipped; the others keep their index, so gaps stay
// gaps.
void GivePortals(CGraphicObjectInstance& object, const TAreaObjectRecord& record)
{
    for (uint32_t i = 0; i < TAreaObjectRecord::kPortalCount; ++i)
        if (record.abyPortalID[i] != 0)
            object.SetPortal(i, record.abyPortalID[i]);
}

// AddToLists and RemoveFromLists both ask this to decide about the animated list, so the answer
// must not change while a thing is listed.
bool HasAnimation(const CGraphicThingInstance& thing)
{
    CGraphicThing* motion = nullptr;
    return thing.GetMotionThingPointer(0, &motion) && motion;
}
} // namespace

// The order matters: m_releasedObjects is emptied first, so that after the call it names what this
// call's streaming released, and streaming runs before the animation and effect passes so that
// they walk lists without removed objects. The result is true when at least one slot was filled or
// emptied.
bool CArea::Update(const D3DXVECTOR3& position)
{
    m_releasedObjects.clear();
    const bool changed = StreamInstancesAround(position);
    UpdateThingAnimation();
    UpdateEffects(position);
    return changed;
}

// Compares each record with its slot and builds or releases where they disagree, until a pass over
// the slots is done or the time budget is spent. A spent budget stores the next index in
// m_resumeIndex, and the following call goes on from there. With 10 slots and a resume index of 7
// the walk is 7, 8, 9, 0 and so on to 6.
bool CArea::StreamInstancesAround(const D3DXVECTOR3& position)
{
    const uint32_t slotCount = GetSlotCount();
    if (slotCount == 0)
    {
        m_resumeIndex = 0;
        m_isUnfinished = false;
        return false;
    }
    // A short far clip does not shrink the radius below the minimum.
    const float radius = std::max(GetFarClip(), kMinimumStreamRadius);
    const float radiusSquared = radius * radius;
    const uint32_t start = GetRealMilliseconds();

    bool changed = false;
    const uint32_t first = m_resumeIndex % slotCount;
    for (uint32_t step = 0; step < slotCount; ++step)
    {
        const uint32_t i = (first + step) % slotCount;
        const TAreaObjectRecord& record = m_ObjectDataVector[i];
        SObjectInstance*& slot = m_ObjectInstanceVector[i];
        const float dx = position.x - record.x;
        const float dy = position.y - record.y;
        // Only the horizontal distance counts, compared squared to save the root. With a radius of
        // 1000, offsets of 600 and 800 give exactly 1000000, which is not near.
        const bool near = dx * dx + dy * dy < radiusSquared;
        // A filled slot near the player and an empty one far away are already right. A slot whose
        // build failed is filled too, so it is not tried again until the player has been away.
        if (near == (slot != nullptr))
            continue;

        if (near)
        {
            slot = ms_ObjectInstancePool.Alloc();
            // Cleared before building, because BuildInstance may return early and leave the
            // instance as it is here.
            slot->Clear();
            BuildInstance(slot, record);
            UpdateListMembership(slot, false);
        }
        else
        {
            // The lists go first: RemoveFromLists reads the type and pointers that ReleaseInstance
            // wipes.
            UpdateListMembership(slot, true);
            ReleaseInstance(slot);
            slot = nullptr;
        }
        changed = true;
        // The clock is read only after a change, so each call makes at least one change if one is
        // due, however slow that was, and slots that are already right cost no clock read.
        if (GetRealMilliseconds() - start > kStreamBudgetMs)
        {
            m_resumeIndex = (i + 1) % slotCount;
            m_isUnfinished = true;
            return true;
        }
    }
    m_isUnfinished = false;
    return changed;
}

// Looks up the property by the record's CRC and lets its type choose the builder. A missing
// property, a missing type name or a type without a case leaves the cleared instance in its slot,
// which the list functions pass over and ReleaseInstance can still free.
void CArea::BuildInstance(SObjectInstance* instance, const TAreaObjectRecord& record)
{
    CPropertyManager* properties = CPropertyManager::InstancePtr();
    CProperty* property = nullptr;
    if (!properties || !properties->Get(record.dwCRC, &property))
        return;
    const char* typeName = nullptr;
    if (!property->GetString("PropertyType", &typeName))
        return;
    switch (GetPropertyType(typeName))
    {
    case PROPERTY_TYPE_TREE: BuildTree(instance, record, property); break;
    case PROPERTY_TYPE_BUILDING: BuildBuilding(instance, record, property); break;
    case PROPERTY_TYPE_EFFECT: SetEffect(instance, record, property); break;
    case PROPERTY_TYPE_AMBIENCE: BuildAmbience(instance, record, property); break;
    case PROPERTY_TYPE_DUNGEON_BLOCK: BuildDungeonBlock(instance, record, property); break;
    default: break;
    }
}

void CArea::BuildTree(SObjectInstance* instance, const TAreaObjectRecord& record, const CProperty* property)
{
    std::string fileName;
    if (!property->GetString("TreeFile", fileName))
        return;
    CSpeedTreeForest* forest = CSpeedTreeForest::InstancePtr();
    const D3DXVECTOR3 point = PlacementPoint(record);
    // A tree that cannot be made leaves a tree instance without a tree, so the record is not
    // tried again while the player stays near.
    instance->pTree =
        forest ? forest->CreateInstance(point.x, point.y, point.z, record.dwCRC, fileName.c_str()) : nullptr;
    instance->dwType = PROPERTY_TYPE_TREE;
}

// dwType is set only once a usable model is found, because AddToLists and RemoveFromLists use
// pThingInstance of a building without a null test.
void CArea::BuildBuilding(SObjectInstance* instance, const TAreaObjectRecord& record, const CProperty* property)
{
    TPropertyBuilding building;
    if (!ReadBuildingProperty(property, building) || building.strFileName.empty())
        return;
    CResourceManager* resources = CResourceManager::InstancePtr();
    // The cast gives null for a resource of another class as well as for a null pointer, so one
    // test covers both.
    CGraphicThing* thing =
        resources ? dynamic_cast<CGraphicThing*>(resources->GetResourcePointer(building.strFileName.c_str())) : nullptr;
    if (!thing)
        return;
    // This reference covers the whole set-up. Both ways out below give it back with Release, and a
    // new early return would have to do the same.
    thing->AddReference();
    if (thing->IsEmpty())
    {
        thing->Release();
        return;
    }

    instance->dwType = PROPERTY_TYPE_BUILDING;
    CGraphicThingInstance* thingInstance = CGraphicThingInstance::New();
    thingInstance->Clear();
    instance->pThingInstance = thingInstance;
    const int modelCount = thing->GetModelCount();
    thingInstance->ReserveModelThing(modelCount);
    thingInstance->ReserveModelInstance(modelCount);
    thingInstance->RegisterModelThing(0, thing);
    GivePortals(*thingInstance, record);
    // One model instance is set for each model of the thing, all from the thing registered at
    // index 0.
    for (int i = 0; i < modelCount; ++i)
        thingInstance->SetModelInstance(i, 0, i, -1);
    // HasAnimation later looks at motion index 0, so a thing without motions stays out of the
    // animated list.
    if (thing->GetMotionCount() > 0)
        thingInstance->RegisterMotionThing(0, thing);

    const D3DXVECTOR3 point = PlacementPoint(record);
    thingInstance->SetPosition(point.x, point.y, point.z);
    thingInstance->SetRotation(record.fYaw, record.fPitch, record.fRoll);
    instance->isShadowFlag = static_cast<uint32_t>(building.isShadowFlag);
    thingInstance->RegisterBoundingSphere();
    // Must follow the position and rotation calls: the substitute box made in there reads the
    // bounds and angles of the thing.
    AttachCollisionData(instance, building.strAttributeDataFileName);
    thing->Release();
}

// Effects join m_EffectInstanceSet here and not in AddToLists, which has no case for them. When
// registering or creating fails, the instance keeps its effect type but has no pEffectInstance,
// and later code tests for that.
void CArea::SetEffect(SObjectInstance* instance, const TAreaObjectRecord& record, const CProperty* property)
{
    TPropertyEffect effect;
    if (!ReadEffectProperty(property, effect))
        return;
    instance->dwType = PROPERTY_TYPE_EFFECT;
    std::string normalised;
    NormalizePath(effect.strFileName.c_str(), normalised);
    // The ID is the CRC of the normalised path, so spellings that NormalizePath makes equal share
    // one effect.
    instance->dwEffectID = GetCaseCRC32(normalised.data(), normalised.size());

    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    CEffectData* data = nullptr;
    // The && means that RegisterEffect runs only when the manager does not know the ID yet; the
    // error branch needs both calls to fail.
    if (!effects->GetEffectData(instance->dwEffectID, &data) && !effects->RegisterEffect(effect.strFileName.c_str()))
    {
        instance->dwEffectID = kNoEffect;
        TraceError("CArea::SetEffect effect register error %s\n", effect.strFileName.c_str());
        return;
    }

    CEffectInstance* effectInstance = nullptr;
    effects->CreateUnsafeEffectInstance(instance->dwEffectID, &effectInstance);
    if (!effectInstance)
        return;
    D3DXMATRIX matrix;
    // The matrix function takes radians while the record holds degrees: 90 becomes about 1.5708.
    // It writes the whole matrix, so the position has to be filled in afterwards.
    D3DXMatrixRotationYawPitchRoll(&matrix, record.fYaw * kDegreeToRadian, record.fPitch * kDegreeToRadian,
                                   record.fRoll * kDegreeToRadian);
    const D3DXVECTOR3 point = PlacementPoint(record);
    // Direct3D matrices keep the translation in the fourth row. UpdateEffects reads _41 and _42
    // back to measure the distance to the player.
    matrix._41 = point.x;
    matrix._42 = point.y;
    matrix._43 = point.z;
    effectInstance->SetGlobalMatrix(matrix);
    instance->pEffectInstance = effectInstance;
    // The set and the instance now both point at the effect. Whoever destroys it must clear both,
    // as UpdateEffects and ReleaseInstance do.
    m_EffectInstanceSet.insert(effectInstance);
}

void CArea::BuildAmbience(SObjectInstance* instance, const TAreaObjectRecord& record, const CProperty* property)
{
    SAmbienceInstance* ambience = ms_AmbienceInstancePool.Alloc();
    ambience->Clear();
    // Stored before the property is read, so that ReleaseInstance returns the object to its pool
    // even if the read fails. In that case dwType stays unset and the ambience is never listed or
    // ticked.
    instance->pAmbienceInstance = ambience;
    if (!ReadAmbienceProperty(property, ambience->AmbienceData))
        return;

    instance->dwType = PROPERTY_TYPE_AMBIENCE;
    const D3DXVECTOR3 point = PlacementPoint(record);
    ambience->fx = point.x;
    ambience->fy = point.y;
    ambience->fz = point.z;
    ambience->dwRange = record.dwRange;
    ambience->fMaxVolumeAreaPercentage = record.fMaxVolumeAreaPercentage;
    // Comes last because it reads the play type from AmbienceData. A range of 0 is kept as it is
    // and silences the ambience in Tick.
    ambience->SelectPlayRoutine();
}

void CArea::BuildDungeonBlock(SObjectInstance* instance, const TAreaObjectRecord& record, const CProperty* property)
{
    TPropertyDungeonBlock dungeon;
    if (!ReadDungeonBlockProperty(property, dungeon) || dungeon.strFileName.empty())
        return;
    instance->dwType = PROPERTY_TYPE_DUNGEON_BLOCK;
    CDungeonBlock* block = ms_DungeonBlockPool.Alloc();
    instance->pDungeonBlock = block;
    block->Load(dungeon.strFileName.c_str());
    const D3DXVECTOR3 point = PlacementPoint(record);
    block->SetPosition(point.x, point.y, point.z);
    block->SetRotation(record.fYaw, record.fPitch, record.fRoll);
    block->RefreshModels();
    block->ComputeSphere();
    block->RegisterBoundingSphere();
    GivePortals(*block, record);
    // With no pThingInstance on this instance, the call never makes a substitute box; a block gets
    // only the collision data of its attribute resource.
    AttachCollisionData(instance, dungeon.strAttributeDataFileName);
}

// Gives the instance an attribute object only if there is collision or height data behind it. On
// each early way out pAttributeInstance stays null, and AddToLists then skips the collision
// set-up.
void CArea::AttachCollisionData(SObjectInstance* instance, const std::string& fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources)
        return;
    const bool exists = resources->IsFileExist(fileName.c_str());
    CAttributeData* data = dynamic_cast<CAttributeData*>(resources->GetResourcePointer(fileName.c_str()));
    if (!data)
        return;
    CAttributeInstance* attribute = ms_AttributeInstancePool.Alloc();
    attribute->Clear();
    // Without the file nothing is loaded: the reference keeps an empty resource.
    attribute->SetObjectPointer(data);

    std::string lowered = fileName;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    // The substitute box needs all four conditions: no file, a name outside the dungeon folders,
    // data that is still empty, and a thing to take the bounds from. The empty test keeps a box
    // from being added to data that already has content.
    if (!exists && !IsInDungeonFolder(lowered) && data->IsEmpty() && instance->pThingInstance)
    {
        CGraphicThingInstance& thing = *instance->pThingInstance;
        D3DXVECTOR3 minimum, maximum;
        thing.GetBoundBox(&minimum, &maximum);
        SCollisionShapeRecord box;
        box.type = kOrientedBoxKind;
        std::strncpy(box.name, kDummyCollisionName, sizeof(box.name) - 1);
        // The box is stored as centre and half size. Bounds of -100 and 300 on one axis give a
        // centre of 100 and a half size of 200.
        const D3DXVECTOR3 centre = (minimum + maximum) * 0.5f;
        const D3DXVECTOR3 half = (maximum - minimum) * 0.5f;
        box.position[0] = centre.x, box.position[1] = centre.y, box.position[2] = centre.z;
        box.dimensions[0] = half.x, box.dimensions[1] = half.y, box.dimensions[2] = half.z;
        QuaternionFromYawPitchRoll(thing.GetYaw() * kDegreeToRadian, thing.GetPitch() * kDegreeToRadian,
                                   thing.GetRoll() * kDegreeToRadian, box.rotation);
        data->AddCollisionData(box);
    }

    // Asked again because the box above may have filled the data. If it is still empty, the
    // attribute goes straight back to its pool.
    if (data->IsEmpty())
    {
        attribute->Clear();
        ms_AttributeInstancePool.Free(attribute);
        return;
    }
    instance->pAttributeInstance = attribute;
}

void CArea::UpdateListMembership(SObjectInstance* instance, bool remove)
{
    if (remove)
        RemoveFromLists(instance);
    else
        AddToLists(instance);
}

// Puts a freshly built instance into the lists of its type and brings its transform and bounds up
// to date. Only buildings and dungeon blocks set object, so trees and ambiences leave before the
// attribute part. RemoveFromLists must undo each list entry made here.
void CArea::AddToLists(SObjectInstance* instance)
{
    CGraphicObjectInstance* object = nullptr;
    switch (instance->dwType)
    {
    case PROPERTY_TYPE_TREE:
        // The pointer may be null, since BuildTree sets the type even when no tree could be made.
        if (CSpeedTreeWrapper* tree = instance->pTree)
        {
            m_TreeCloneInstaceVector.push_back(tree);
            tree->UpdateBoundingSphere();
            // A tree's collision comes from its own collision objects, not from records.
            static const std::vector<SCollisionShapeRecord> kNoRecords;
            tree->UpdateCollisionData(&kNoRecords);
        }
        break;
    case PROPERTY_TYPE_BUILDING: {
        CGraphicThingInstance* thing = instance->pThingInstance;
        // The transform is brought up to date before the bounds, and before GetTransform is handed
        // to the attribute at the end.
        thing->Update();
        thing->UpdateTransform();
        thing->Show();
        thing->DeformAllLevels();
        m_ThingCloneInstaceVector.push_back(thing);
        thing->UpdateBoundingSphere();
        // The qualified name calls the base class version directly, without virtual dispatch, in
        // addition to the call above.
        thing->CGraphicObjectInstance::UpdateBoundingSphere();
        if (HasAnimation(*thing))
        {
            m_AniThingCloneInstanceVector.push_back(thing);
            thing->SetMotion(0, 0.0f, 0, 1.0f);
        }
        if (instance->isShadowFlag)
            m_ShadowThingCloneInstaceVector.push_back(thing);
        object = thing;
        break;
    }
    case PROPERTY_TYPE_AMBIENCE: m_AmbienceCloneInstanceVector.push_back(instance->pAmbienceInstance); break;
    case PROPERTY_TYPE_DUNGEON_BLOCK:
        instance->pDungeonBlock->RefreshModels();
        instance->pDungeonBlock->UpdateBoundingSphere();
        m_DungeonBlockCloneInstanceVector.push_back(instance->pDungeonBlock);
        object = instance->pDungeonBlock;
        break;
    default: break;
    }

    CAttributeInstance* attribute = instance->pAttributeInstance;
    if (!object || !attribute)
        return;
    // The shapes come from the attribute resource, while the matrix comes from this object, which
    // places them where it stands.
    object->UpdateCollisionData(&attribute->GetObjectPointer()->GetCollisionDataVector());
    attribute->SetMatrix(object->GetTransform());
    object->SetHeightInstance(attribute);
}

// Mirrors AddToLists, with the same tests for animation and shadow. It needs the instance intact,
// so it has to run before ReleaseInstance.
void CArea::RemoveFromLists(SObjectInstance* instance)
{
    switch (instance->dwType)
    {
    case PROPERTY_TYPE_TREE: EraseFrom(m_TreeCloneInstaceVector, instance->pTree); break;
    case PROPERTY_TYPE_BUILDING:
        EraseFrom(m_ThingCloneInstaceVector, instance->pThingInstance);
        if (HasAnimation(*instance->pThingInstance))
            EraseFrom(m_AniThingCloneInstanceVector, instance->pThingInstance);
        if (instance->isShadowFlag)
            EraseFrom(m_ShadowThingCloneInstaceVector, instance->pThingInstance);
        break;
    case PROPERTY_TYPE_AMBIENCE: EraseFrom(m_AmbienceCloneInstanceVector, instance->pAmbienceInstance); break;
    case PROPERTY_TYPE_DUNGEON_BLOCK: EraseFrom(m_DungeonBlockCloneInstanceVector, instance->pDungeonBlock); break;
    default: break;
    }
}

// Gives back everything an instance holds, then the instance itself. Each pointer is tested on its
// own, because a failed build may have left any of them null. It does not touch the thing, tree,
// ambience or block lists; RemoveFromLists must have done that, or they would keep pointers to
// freed objects.
void CArea::ReleaseInstance(SObjectInstance* instance)
{
    // The addresses are noted before the objects are freed below. They serve to recognise an
    // object and must not be followed. The casts give the three pointers one type for the loop and
    // keep null as null.
    for (const CGraphicObjectInstance* object : {static_cast<const CGraphicObjectInstance*>(instance->pTree),
                                                 static_cast<const CGraphicObjectInstance*>(instance->pThingInstance),
                                                 static_cast<const CGraphicObjectInstance*>(instance->pDungeonBlock)})
        if (object)
            m_releasedObjects.push_back(object);
    if (instance->pEffectInstance)
    {
        m_EffectInstanceSet.erase(instance->pEffectInstance);
        // An effect that stayed in the render list would still be drawn by DrawEffects after it
        // was destroyed.
        EraseFrom(m_EffectRenderList, instance->pEffectInstance);
        if (CEffectManager* effects = CEffectManager::InstancePtr())
            effects->DestroyUnsafeEffectInstance(instance->pEffectInstance);
    }
    if (instance->pAttributeInstance)
    {
        instance->pAttributeInstance->Clear();
        ms_AttributeInstancePool.Free(instance->pAttributeInstance);
    }
    if (instance->pTree)
    {
        instance->pTree->Clear();
        if (CSpeedTreeForest* forest = CSpeedTreeForest::InstancePtr())
            forest->DeleteInstance(instance->pTree);
    }
    if (instance->pThingInstance)
        CGraphicThingInstance::Delete(instance->pThingInstance);
    if (instance->pAmbienceInstance)
    {
        instance->pAmbienceInstance->Clear();
        ms_AmbienceInstancePool.Free(instance->pAmbienceInstance);
    }
    if (instance->pDungeonBlock)
    {
        // A pooled block keeps nothing: no model reference and no place in the culling tree.
        instance->pDungeonBlock->Release();
        ms_DungeonBlockPool.Free(instance->pDungeonBlock);
    }
    // Cleared before it goes back to the pool, so no pointers to the freed parts remain in it.
    instance->Clear();
    ms_ObjectInstancePool.Free(instance);
}

// The detail level is chosen only for shown things, but animated things are updated even while
// hidden.
void CArea::UpdateThingAnimation()
{
    for (CGraphicThingInstance* thing : m_ThingCloneInstaceVector)
        if (thing->IsShow())
            thing->UpdateLODLevel();
    for (CGraphicThingInstance* thing : m_AniThingCloneInstanceVector)
        thing->Update();
}

// Updates distant effects less often, drops the finished ones and rebuilds the list that
// DrawEffects reads. Liveness is checked on each call, also for effects whose update was skipped.
void CArea::UpdateEffects(const D3DXVECTOR3& position)
{
    m_EffectRenderList.clear();
    // At least 2, so that half of it, the longest period, is never 0.
    const uint32_t frames = static_cast<uint32_t>(std::max(2, GetUpdateFPS()));
    const float farClip = GetFarClip();
    const float rangeSquared = farClip * farClip;
    CEffectManager* effects = CEffectManager::InstancePtr();

    for (auto it = m_EffectInstanceSet.begin(); it != m_EffectInstanceSet.end();)
    {
        CEffectInstance* effect = *it;
        const D3DXMATRIX& placement = effect->GetGlobalMatrix();
        const float dx = position.x - placement._41;
        const float dy = position.y - placement._42;
        // The ratio is of squared distances, so half the far clip gives 0.25. Without a far clip
        // the effect counts as being at the far end.
        const float d = rangeSquared > 0.0f ? std::clamp((dx * dx + dy * dy) / rangeSquared, 0.0f, 1.0f) : 1.0f;
        // A smooth step from 0 to 1 that is flat at both ends; 0.25 gives 2.5 * 0.0625 = 0.15625.
        const float s = (3.0f - 2.0f * d) * d * d;
        // 1 next to the player, half the frame rate at the far clip.
        const uint32_t period = static_cast<uint32_t>(static_cast<float>(frames / 2) * s + (1.0f - s));
        // At 60 frames and half the far clip the period is 30 * 0.15625 + 0.84375 = 5.53, cut to
        // 5, so the effect updates on counts 0, 5, 10 and so on. The test for 0 comes first to
        // keep a sum rounded below 1 from causing a division by zero.
        if (period == 0 || m_effectFrameCounter % period == 0)
            effect->Update();

        if (effect->IsAlive())
        {
            if (effect->IsShow())
                m_EffectRenderList.push_back(effect);
            ++it;
            continue;
        }
        // A finished effect leaves the set; its record's instance no longer points at it.
        for (SObjectInstance* instance : m_ObjectInstanceVector)
            if (instance && instance->pEffectInstance == effect)
                instance->pEffectInstance = nullptr;
        // erase returns the next position, which keeps the loop valid. The effect is destroyed
        // only after the set and the slots have let go of it, so ReleaseInstance cannot destroy it
        // a second time.
        it = m_EffectInstanceSet.erase(it);
        if (effects)
            effects->DestroyUnsafeEffectInstance(effect);
    }

    // At 60 frames the counter runs from 0 to 60 and starts over; at 0 each effect is updated,
    // whatever its period.
    if (++m_effectFrameCounter > frames)
        m_effectFrameCounter = 0;
}

void CArea::PlayAmbienceAround(float x, float y, float z)
{
    for (SAmbienceInstance* ambience : m_AmbienceCloneInstanceVector)
        ambience->Tick(x, y, z);
}

// Together with CollectBlendedThings this splits the shown things: each goes to exactly one of the
// two. Both append and leave what the list already holds.
void CArea::CollectRenderingObject(std::vector<CGraphicObjectInstance*>& list) const
{
    for (CGraphicThingInstance* thing : m_ThingCloneInstaceVector)
        if (thing->IsShow() && !thing->HaveBlendThing())
            list.push_back(thing);
}

void CArea::CollectBlendedThings(std::vector<CGraphicObjectInstance*>& list) const
{
    for (CGraphicThingInstance* thing : m_ThingCloneInstaceVector)
        if (thing->IsShow() && thing->HaveBlendThing())
            list.push_back(thing);
}

void CArea::DrawDungeonBlocks()
{
    CStateManager& states = CStateManager::Instance();
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.SetTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(1, D3DTSS_ALPHAARG2, D3DTA_CURRENT);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    for (CDungeonBlock* block : m_DungeonBlockCloneInstanceVector)
        block->DrawModels();
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

// Draws the list from the last UpdateEffects, so that must have run first. Both textures are
// unbound so that none from an earlier pass carries over.
void CArea::DrawEffects()
{
    CStateManager& states = CStateManager::Instance();
    states.SetTexture(0, nullptr);
    states.SetTexture(1, nullptr);
    for (CEffectInstance* effect : m_EffectRenderList)
        effect->Render();
}

void CArea::DrawCollisionShapes()
{
    CStateManager& states = CStateManager::Instance();
    states.SetTexture(0, nullptr);
    states.SetTexture(1, nullptr);
    // The two saved states are restored at the end of the function; an early return in between
    // would leave the save without its restore.
    states.SaveRenderState(D3DRS_ALPHABLENDENABLE, 0);
    states.SaveRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    states.SetRenderState(D3DRS_LIGHTING, 0);
    states.SetRenderState(D3DRS_TEXTUREFACTOR, 0xFF000000);
    states.SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    states.SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);

    // Accepts null, so the loop can pass all three pointers of an instance without knowing its
    // type.
    const auto drawShapes = [](CGraphicObjectInstance* object) {
        if (!object || !object->IsShow())
            return;
        for (uint32_t i = 0; i < object->GetCollisionInstanceCount(); ++i)
            object->GetCollisionInstance(i)->Render(D3DFILL_SOLID);
    };
    // Walks the slots, not the render lists, so trees, things and blocks are covered in one loop.
    // Empty slots belong to records that are not built at present.
    for (const SObjectInstance* instance : m_ObjectInstanceVector)
    {
        if (!instance)
            continue;
        drawShapes(instance->pTree);
        drawShapes(instance->pThingInstance);
        drawShapes(instance->pDungeonBlock);
    }

    states.SetRenderState(D3DRS_LIGHTING, 1);
    states.RestoreRenderState(D3DRS_ALPHABLENDENABLE);
    states.RestoreRenderState(D3DRS_CULLMODE);
}
