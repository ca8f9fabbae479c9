// Dressing an actor: its race data, body shape, hair, weapons, sash and wings, the sphere lists
// built from the race's and the items' attaching data, and material changes.
#include "actor/ActorInstance.h"

#include "actor/RaceData.h"
#include "actor/RaceManager.h"
#include "actor/WeaponTrace.h"
#include "base/FilePath.h"
#include "base/LogFile.h"
#include "graphics/GraphicImage.h"
#include "model/AttributeInstance.h"
#include "model/EffectManager.h"
#include "model/GrannyModelInstance.h"
#include "model/GraphicThing.h"
#include "pack/CRC32.h"
#include "resource/ResourceManager.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/PythonNonPlayer.h"
#include "world/SpeedTreeForest.h"

#include <algorithm>
#include <string>

namespace
{
// The limit is inclusive: SetRace gives races 0 to 8 the full set of part slots even when the
// actor is not a PC.
constexpr uint32_t kPlayerRaceLimit = 8;
// Sash and wings both hang from this fixed bone, whereas a weapon asks the race data for its bone
// name.
constexpr const char* kBackBoneName = "Bip01 Spine2";

// The dynamic_cast turns a resource of another type into null, so callers have one failure to test
// for: no manager, no resource and the wrong kind of resource all look the same.
CGraphicImage* FindImage(const std::string& fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources)
        return nullptr;
    return dynamic_cast<CGraphicImage*>(resources->GetResourcePointer(fileName.c_str()));
}

// True is returned only with a non-null item, so callers may dereference it without another check.
// A missing item manager counts as an unknown item.
bool FindItem(uint32_t vnum, CItemData** item)
{
    CItemManager* items = CItemManager::InstancePtr();
    return items && items->GetItemDataPointer(vnum, item) && *item;
}

// The mob specular table's value for the race when positive, else the given power.
float RaceSpecular(uint32_t race, float fallback)
{
    CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr();
    float value = 0.0f;
    if (mobs && mobs->GetSpecularValue(race, value) && value > 0.0f)
        return value;
    return fallback;
}
} // namespace

bool CActorInstance::SetRace(uint32_t race)
{
    // SetRace must succeed before the dressing methods have any effect, because they work from
    // m_pkCurRaceData. It drops what belonged to the previous race, then reserves the slots that
    // SetShape, SetHair and the Attach methods fill.
    CRaceData* data = nullptr;
    CRaceManager* races = CRaceManager::InstancePtr();
    if (!races || !races->GetRaceDataPointer(race, &data) || !data)
    {
        // After a failed lookup the race data is null, which makes SetShape, SetHair and
        // RefreshActorInstance return early instead of working with the previous race's data.
        m_dwRace = 0;
        m_pkCurRaceData = nullptr;
        return false;
    }

    m_dwRace = race;
    m_pkCurRaceData = data;
    if (m_pAttributeInstance)
    {
        // A second race binding must not leak the first race's attribute instance.
        m_pAttributeInstance->Clear();
        CAttributeInstance::Delete(m_pAttributeInstance);
        m_pAttributeInstance = nullptr;
    }
    // Attribute data is optional. For a race without it the pointer stays null, as set above.
    if (CAttributeData* attribute = data->GetAttributeDataPointer())
        __CreateAttributeInstance(attribute);

    // The item ids belong to the previous outfit. With zeros here, RefreshActorInstance skips
    // every part until an Attach method records a new id.
    std::fill(std::begin(m_adwPartItemID), std::end(m_adwPartItemID), 0u);
    DestroyAttachingEffects();
    CGraphicObjectInstance::Clear();

    // A full outfit needs one slot for each part, while other actors get a single slot. For
    // example, race 8 reserves PART_MAX_NUM slots, but race 9 reserves one unless IsPC() is true.
    // This is why the attach code calls CheckModelThingIndex before it touches a slot.
    const int slots = (IsPC() || race <= kPlayerRaceLimit) ? PART_MAX_NUM : 1;
    ReserveModelThing(slots);
    ReserveModelInstance(slots);

    ShareMotionThings(data->GetMotionThings());
    return true;
}

// The untyped pointer must refer to a CRaceData::SShapeData, since the cast cannot check it.
// SetShape passes a body entry and SetHair a hair entry, each with the slot whose model was just
// registered.
void CActorInstance::__ApplyTextureSwaps(const void* shapeData, float specular, uint32_t slot)
{
    const auto* shape = static_cast<const CRaceData::SShapeData*>(shapeData);
    for (const CRaceData::STextureSwap& swap : shape->m_kVct_kSkin)
    {
        CGraphicImage* image = FindImage(swap.strDst);
        // A missing image costs only its own swap; the remaining ones are still applied.
        if (!image)
            continue;
        // With a positive power, image and specular settings go in together as one material. With
        // zero or less only the image pointer is exchanged.
        if (specular > 0.0f)
        {
            SModelMaterialData material;
            material.pImage = image;
            material.fSpecularPower = specular;
            material.isSpecularEnable = 1;
            SetMaterialData(static_cast<int>(slot), swap.strSrc.c_str(), material);
        }
        else
        {
            SetMaterialImagePointer(static_cast<int>(slot), swap.strSrc.c_str(), image);
        }
    }
}

// The body comes from one of three sources, tried in order: the race's entry for this shape, a
// tree if the race is one, or the race's base model. Whichever is used, the race's effects are
// attached afterwards.
void CActorInstance::SetShape(uint32_t shape, float specular)
{
    if (!m_pkCurRaceData)
        return;
    // The mob table wins over the caller. If it holds 0.5 and the caller passes 0.2, the skins get
    // 0.5; if it holds 0, they get 0.2.
    specular = RaceSpecular(m_dwRace, specular);
    // The shape is kept even when the race has no entry for it, because ChangeMaterial and
    // SetSpecularInfo look the entry up again by this number.
    m_dwShape = shape;

    if (const CRaceData::SShapeData* entry = m_pkCurRaceData->GetShapeData(shape))
    {
        CGraphicThing* model = nullptr;
        if (!entry->strModelFileName.empty())
        {
            if (CResourceManager* resources = CResourceManager::InstancePtr())
                model = dynamic_cast<CGraphicThing*>(resources->GetResourcePointer(entry->strModelFileName.c_str()));
        }
        // The base model stands in when the entry names no file, when the resource cannot be found
        // and when it is not a model. The entry's texture swaps are applied either way.
        if (!model)
            model = m_pkCurRaceData->GetBaseModelThing();
        RegisterModelThing(PART_MAIN, model);
        SetModelInstance(PART_MAIN, PART_MAIN, 0);
        __ApplyTextureSwaps(entry, specular, PART_MAIN);
    }
    else if (m_pkCurRaceData->IsTree())
    {
        SetTree(m_pkCurRaceData->GetTreeFileName());
    }
    else
    {
        // Without a shape entry there is no swap list to apply, so the base model keeps its own
        // textures and only gains the race's LOD model, if there is one.
        RegisterModelThing(PART_MAIN, m_pkCurRaceData->GetBaseModelThing());
        if (CGraphicThing* lod = m_pkCurRaceData->GetLODModelThing())
            RegisterLODThing(PART_MAIN, lod);
        SetModelInstance(PART_MAIN, PART_MAIN, 0);
    }

    // Only effect entries are used here. Collision entries in the same list are turned into
    // spheres by RefreshActorInstance.
    for (uint32_t i = 0; i < m_pkCurRaceData->GetAttachingDataCount(); ++i)
    {
        const NRaceData::SAttachingData* attaching = nullptr;
        if (!m_pkCurRaceData->GetAttachingData(i, &attaching) || !attaching ||
            attaching->dwType != NRaceData::ATTACHING_DATA_TYPE_EFFECT || !attaching->pEffectData)
            continue;
        // An entry that is not marked as attaching passes a null bone name, so its stored name is
        // ignored.
        AttachEffectByName(PART_MAIN, attaching->isAttaching ? attaching->strAttachingBoneName.c_str() : nullptr,
                           attaching->pEffectData->strFileName.c_str());
    }
}

void CActorInstance::SetHair(uint32_t hair, float specular)
{
    // The number is stored before the race check, so it is remembered even if no hair model can be
    // set.
    m_dwHair = hair;
    if (!m_pkCurRaceData)
        return;
    const CRaceData::SShapeData* entry = m_pkCurRaceData->GetHairData(hair);
    // An unknown style, or one without a model file, leaves the hair slot exactly as it was. The
    // same holds if the model fails to load below.
    if (!entry || entry->strModelFileName.empty())
        return;
    CResourceManager* resources = CResourceManager::InstancePtr();
    auto* model = resources
                      ? dynamic_cast<CGraphicThing*>(resources->GetResourcePointer(entry->strModelFileName.c_str()))
                      : nullptr;
    if (!model)
        return;
    RegisterModelThing(PART_HAIR, model);
    SetModelInstance(PART_HAIR, PART_HAIR, 0, PART_MAIN);
    __ApplyTextureSwaps(entry, specular, PART_HAIR);
}

// --- Sphere lists and part effects ----------------------------------------------------------------

void CActorInstance::__AddCollisionPoints(uint32_t modelSlot, const NRaceData::SAttachingData& attaching)
{
    // Entries of other kinds are filtered out here, so callers can pass in whatever an item's
    // attaching list contains.
    if (attaching.dwType != NRaceData::ATTACHING_DATA_TYPE_COLLISION_DATA || !attaching.pCollisionData)
        return;
    const int type = attaching.pCollisionData->iCollisionType;
    // Two collision types are kept: 1 ends up in the body list and 3 in the defending list. Any
    // other value is ignored.
    if (type != 1 && type != 3)
        return;
    SCollisionPointInstance point;
    // A point that cannot be created is left out, so neither list receives a half-filled entry.
    if (!__CreateCollisionPointInstance(modelSlot, attaching, &point))
        return;
    (type == 1 ? m_BodyPointInstanceList : m_DefendingPointInstanceList).push_back(std::move(point));
}

// Each effect entry of the item becomes an effect instance in the manager plus a record in
// m_AttachingEffectList, and the index stored in the record ties the two together.
void CActorInstance::__AttachPartEffects(uint32_t part, const CItemData& item)
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    for (uint32_t i = 0; i < item.GetAttachingDataCount(); ++i)
    {
        const NRaceData::SAttachingData* attaching = nullptr;
        if (!item.GetAttachingDataPointer(i, &attaching) || !attaching ||
            attaching->dwType != NRaceData::ATTACHING_DATA_TYPE_EFFECT || !attaching->pEffectData)
            continue;
        SAttachingEffectInstance record;
        record.dwEffectInstanceIndex = effects->GetEmptyIndex();
        effects->CreateEffectInstance(record.dwEffectInstanceIndex,
                                      CEffectManager::GetEffectID(attaching->pEffectData->strFileName.c_str()));
        int bone = -1;
        // A missing bone does not cancel the effect. It is logged and the record is still added,
        // with -1 in place of a bone index.
        if (!FindBoneIndex(static_cast<int>(part), attaching->strAttachingBoneName.c_str(), &bone))
        {
            Tracef("Cannot get Bone Index\n");
            bone = -1;
        }
        Tracef("Creating %p %d %d\n", static_cast<void*>(this), part, i);
        record.iBoneIndex = bone;
        record.dwModelIndex = part;
        // The identity matrix means the effect carries no offset of its own.
        D3DXMatrixIdentity(&record.matLocal);
        record.isFollowing = 1;
        record.iLifeType = EFFECT_LIFE_INFINITE;
        m_AttachingEffectList.push_back(record);
    }
}

// Both sphere lists are rebuilt from two sources: the race's attaching data on the main part, then
// the data of each item recorded in m_adwPartItemID on that item's part.
void CActorInstance::RefreshActorInstance()
{
    if (!m_pkCurRaceData)
    {
        TraceError("void CActorInstance::RefreshActorInstance() - m_pkCurRaceData=Null");
        return;
    }

    // The lists are filled by appending, so without clearing them a second refresh would hold
    // every sphere twice.
    m_BodyPointInstanceList.clear();
    m_DefendingPointInstanceList.clear();

    for (uint32_t i = 0; i < m_pkCurRaceData->GetAttachingDataCount(); ++i)
    {
        const NRaceData::SAttachingData* attaching = nullptr;
        if (!m_pkCurRaceData->GetAttachingData(i, &attaching) || !attaching)
            continue;
        if (attaching->dwType == NRaceData::ATTACHING_DATA_TYPE_COLLISION_DATA)
            __AddCollisionPoints(PART_MAIN, *attaching);
        else if (attaching->dwType == NRaceData::ATTACHING_DATA_TYPE_EFFECT && attaching->pEffectData)
            AttachEffectByName(PART_MAIN, attaching->isAttaching ? attaching->strAttachingBoneName.c_str() : nullptr,
                               attaching->pEffectData->strFileName.c_str());
    }

    for (uint32_t part = 0; part < PART_MAX_NUM; ++part)
    {
        // An id of 0 marks an empty part.
        if (!m_adwPartItemID[part])
            continue;
        CItemData* item = nullptr;
        if (!FindItem(m_adwPartItemID[part], &item))
            return;
        for (uint32_t i = 0; i < item->GetAttachingDataCount(); ++i)
        {
            const NRaceData::SAttachingData* attaching = nullptr;
            // No type check is needed at this point because __AddCollisionPoints ignores entries
            // that are not collision data.
            if (item->GetAttachingDataPointer(i, &attaching) && attaching)
                __AddCollisionPoints(part, *attaching);
        }
        // Spheres are rebuilt on each call, but effects are created only while this flag is unset.
        // Otherwise each refresh would add another copy of every part effect.
        if (!m_isPartEffectCreated)
            __AttachPartEffects(part, *item);
    }
    m_isPartEffectCreated = 1;
}

uint32_t CActorInstance::GetPartIndex(uint32_t part) const
{
    // An index out of range is logged and answered with 0, the same value an empty part gives.
    if (part >= PART_MAX_NUM)
    {
        TraceError("CActorInstance::GetPartIndex(dwPartIndex=%d/CRaceData::PART_MAX_NUM=%d)", part, PART_MAX_NUM);
        return 0;
    }
    return m_adwPartItemID[part];
}

bool CActorInstance::GetAttachingBoneName(uint32_t part, const char** boneName) const
{
    return m_pkCurRaceData && m_pkCurRaceData->GetAttachingBoneName(part, boneName);
}

// --- Parts --------------------------------------------------------------------------------------

void CActorInstance::__EmptyPartSlot(uint32_t part, uint32_t slot)
{
    for (const uint32_t s : {part, slot})
    {
        if (!CheckModelThingIndex(static_cast<int>(s)))
            continue;
        RegisterModelThing(static_cast<int>(s), nullptr);
        SetModelInstance(static_cast<int>(s), static_cast<int>(s), 0);
    }
    RefreshActorInstance();
}

void CActorInstance::AttachWeapon(uint32_t vnum, uint32_t parentSlot, uint32_t part)
{
    if (part >= PART_MAX_NUM)
        return;
    // The id is recorded before the lookup because __EmptyPartSlot refreshes from this array; a
    // stored 0 makes it skip the part.
    m_adwPartItemID[part] = vnum;

    CItemData* item = nullptr;
    if (!FindItem(vnum, &item))
    {
        __EmptyPartSlot(part, PART_WEAPON_LEFT);
        return;
    }

    // Old traces go first, since __SetWeaponModel appends new ones to the vector.
    __DestroyWeaponTrace();
    const uint8_t kind = item->GetWeaponType();
    // A bow fills only the left slot and a dagger fills both. A fan fills the main slot and, while
    // riding, the left one too. Every other kind uses the main slot alone.
    if (kind != WEAPON_BOW)
        __SetWeaponModel(parentSlot, PART_WEAPON, *item);
    if (kind == WEAPON_DAGGER || kind == WEAPON_BOW || (kind == WEAPON_FAN && IsRiding()))
        __SetWeaponModel(parentSlot, PART_WEAPON_LEFT, *item);
}

void CActorInstance::__SetWeaponModel(uint32_t parentSlot, uint32_t slot, const CItemData& item)
{
    const char* boneName = nullptr;
    // The race decides where a weapon hangs. If it names no bone for this slot, the slot is left
    // unchanged.
    if (!GetAttachingBoneName(slot, &boneName) || !boneName)
        return;
    // The left slot shows the item's sub model, so a dagger can have a different model in each
    // slot.
    CGraphicThing* model = slot == PART_WEAPON_LEFT ? item.GetSubModelThing() : item.GetModelThing();
    if (!model || !CheckModelThingIndex(static_cast<int>(slot)))
        return;

    const int s = static_cast<int>(slot);
    RegisterModelThing(s, model);
    for (uint32_t level = 0; level < item.GetLODModelThingCount(); ++level)
    {
        CGraphicThing* lod = nullptr;
        if (item.GetLODModelThingPointer(level, &lod) && lod)
            RegisterLODThing(s, lod);
    }
    SetModelInstance(s, s, 0);
    AttachModelInstance(static_cast<int>(parentSlot), boneName, s);
    // The weapon-specular switch of the application defaults to on.
    CGraphicThingInstance::SetSpecularInfo(s, nullptr, true, item.GetSpecularPowerf());

    // These three kinds get their model but no weapon trace.
    const uint8_t kind = item.GetWeaponType();
    if (kind == WEAPON_BOW || kind == WEAPON_BELL || kind == WEAPON_FAN)
        return;
    CWeaponTrace* trace = CWeaponTrace::New();
    // The vector takes only traces that were attached. One that fails is deleted here because
    // nothing else holds it.
    if (!trace->AttachToModel(this, s))
    {
        CWeaponTrace::Delete(trace);
        return;
    }
    m_WeaponTraceVector.push_back(trace);
}

void CActorInstance::AttachAcce(uint32_t vnum, uint32_t parentSlot, uint32_t part)
{
    if (part >= PART_MAX_NUM)
        return;
    // The part argument only selects which id entry is written; the model itself goes into
    // PART_ACCE.
    m_adwPartItemID[part] = vnum;
    CItemData* item = nullptr;
    if (!FindItem(vnum, &item))
    {
        __EmptyPartSlot(part, PART_ACCE);
        return;
    }
    // The sash model is the item's sub model, as for wings.
    CGraphicThing* model = item->GetSubModelThing();
    if (!model || !CheckModelThingIndex(PART_ACCE))
        return;
    RegisterModelThing(PART_ACCE, model);
    SetModelInstance(PART_ACCE, PART_ACCE, 0);
    AttachModelInstance(static_cast<int>(parentSlot), kBackBoneName, PART_ACCE);
    // Only the specular values are filled in, and no material name is given.
    SModelMaterialData material;
    material.fSpecularPower = item->GetSpecularPowerf();
    material.isSpecularEnable = 1;
    SetMaterialData(PART_ACCE, nullptr, material);
}

// The steps match those of AttachAcce, using the wing slot, with an animation started at the end.
void CActorInstance::AttachWing(uint32_t vnum, uint32_t parentSlot, uint32_t part)
{
    if (part >= PART_MAX_NUM)
        return;
    m_adwPartItemID[part] = vnum;
    CItemData* item = nullptr;
    if (!FindItem(vnum, &item))
    {
        __EmptyPartSlot(part, PART_WING);
        return;
    }
    CGraphicThing* model = item->GetSubModelThing();
    if (!model || !CheckModelThingIndex(PART_WING))
        return;
    RegisterModelThing(PART_WING, model);
    SetModelInstance(PART_WING, PART_WING, 0);
    AttachModelInstance(static_cast<int>(parentSlot), kBackBoneName, PART_WING);
    SModelMaterialData material;
    material.fSpecularPower = item->GetSpecularPowerf();
    material.isSpecularEnable = 1;
    SetMaterialData(PART_WING, nullptr, material);

    // Wings flap with their own first animation.
    CGrannyModelInstance* wing = GetModelInstance(PART_WING);
    // The item supplies two things: its sub model is the visible wing, while its main model
    // provides the motion. Index 0 is checked before the motion is fetched, so wings without
    // animation simply stay still.
    CGraphicThing* thing = item->GetModelThing();
    if (wing && thing && thing->CheckMotionIndex(0))
        wing->BlendMotion(thing->GetMotionPointer(0), 0.0f, 0, 1.0f);
}

// --- Materials ----------------------------------------------------------------------------------

void CActorInstance::ChangeMaterial(const char* imageFileName)
{
    if (!m_pkCurRaceData || !imageFileName)
        return;
    // The entry comes from the shape last given to SetShape.
    const CRaceData::SShapeData* entry = m_pkCurRaceData->GetShapeData(m_dwShape);
    if (!entry || entry->m_kVct_kSkin.empty())
        return;
    CGraphicImage* image = FindImage(imageFileName);
    if (!image)
        return;
    // Only the first swap of the skin list is replaced, on the model index stored in that swap.
    const CRaceData::STextureSwap& first = entry->m_kVct_kSkin.front();
    SetMaterialImagePointer(first.iModelIndex, first.strSrc.c_str(), image);
}

void CActorInstance::SetSpecularInfo(uint32_t modelSlot, bool enabled, float power)
{
    std::string material;
    if (m_pkCurRaceData)
    {
        const CRaceData::SShapeData* entry = m_pkCurRaceData->GetShapeData(m_dwShape);
        if (entry && !entry->m_kVct_kSkin.empty())
        {
            material = entry->m_kVct_kSkin.front().strSrc;
            // The name is passed on with backslashes, so "a/b.dds" becomes "a\b.dds". The
            // replacement works on a copy and leaves the race data untouched.
            std::replace(material.begin(), material.end(), '/', '\\');
        }
    }
    // Without a race, shape entry or skin, the material name is null and the call equals
    // SetSpecularInfoForce.
    CGraphicThingInstance::SetSpecularInfo(static_cast<int>(modelSlot), material.empty() ? nullptr : material.c_str(),
                                           enabled, power);
}

void CActorInstance::SetSpecularInfoForce(uint32_t modelSlot, bool enabled, float power)
{
    // The shape's skin is not consulted, so the setting is passed on without a material name.
    CGraphicThingInstance::SetSpecularInfo(static_cast<int>(modelSlot), nullptr, enabled, power);
}

// --- Tree ------------------------------------------------------------------------------------

void CActorInstance::SetTree(const char* fileName)
{
    // The old tree is removed before anything can fail, so a null file name leaves the actor
    // without a tree.
    DestroyTree();
    CSpeedTreeForest* forest = CSpeedTreeForest::InstancePtr();
    if (!forest || !fileName)
        return;
    std::string name;
    NormalizePath(fileName, name);
    // The id is hashed from the same normalised name that is handed to the forest, so id and name
    // agree.
    const uint32_t treeId = GetCaseCRC32(name.data(), name.size());
    m_pkTree = forest->CreateInstance(m_v3Position.x, m_v3Position.y, m_v3Position.z, treeId, name.c_str());
    if (!m_pkTree)
        return;
    // GetTree compares this number with the forest's current one to tell whether the pointer may
    // still be used.
    m_treeGeneration = forest->GetGeneration();
    m_pkTree->SetPosition(m_v3Position.x, m_v3Position.y, m_v3Position.z);
    m_pkTree->UpdateBoundingSphere();
    // A tree's collision comes from its own collision objects, not from records.
    static const std::vector<SCollisionShapeRecord> kNoRecords;
    // The list is static because its address is passed on; it remains valid after this method
    // returns.
    m_pkTree->UpdateCollisionData(&kNoRecords);
}

// The stored pointer is dropped, without being dereferenced, once the forest is gone or its
// generation has moved on. A tree made in generation 3 reads as null when the forest reports 4.
// Use this method instead of reading m_pkTree directly.
CSpeedTreeWrapper* CActorInstance::GetTree()
{
    const CSpeedTreeForest* forest = CSpeedTreeForest::InstancePtr();
    if (m_pkTree && (!forest || forest->GetGeneration() != m_treeGeneration))
        m_pkTree = nullptr;
    return m_pkTree;
}

void CActorInstance::DestroyTree()
{
    // Going through GetTree avoids deleting a tree from an earlier forest generation. A non-null
    // result also proves the forest exists, which the Instance() call below relies on.
    CSpeedTreeWrapper* tree = GetTree();
    m_pkTree = nullptr;
    if (tree)
        CSpeedTreeForest::Instance().DeleteInstance(tree);
}
