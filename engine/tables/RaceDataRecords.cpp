/*
 * Reads the records that hang on a model's bones and the hit records of a motion from a text group
 * file, and writes them back as indented text. LoadAttachingData walks numbered child groups,
 * takes a record from one of three pools according to the type key, and lets the matching reader
 * fill it. LoadMotionAttackData first reads the shared attack keys through LoadAttackData, then
 * passes its hit windows to LoadHitData. The pools are the state these functions share: pointers
 * stored in attaching records stay valid until DeleteAllCollisionData runs, so nothing may use
 * such a record after that call.
 */
#include "tables/RaceDataRecords.h"

#include "base/DynamicPool.h"
#include "graphics/TextData.h"
#include "model/EffectManager.h"
#include "resource/ChildGroup.h"
#include "resource/TextFileLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Records that attaching data point at: taken for every record read, never given back one by
// one, all deleted together at shutdown.
CDynamicPool<NRaceData::SCollisionData> g_collisionDataPool;
CDynamicPool<NRaceData::SAttachingEffectData> g_effectDataPool;
CDynamicPool<NRaceData::SAttachingObjectData> g_objectDataPool;

// One time followed by two points of three coordinates each: 1 + 3 + 3 = 7 numbers per entry.
constexpr std::size_t kHitPositionTokens = 7;

// Passes on the loader's answer, so each caller decides whether a missing vector matters;
// LoadEffectData ignores it.
bool GetVector(const CTextFileLoader& loader, const char* key, D3DXVECTOR3& v)
{
    return loader.GetTokenPosition(key, &v.x, &v.y, &v.z);
}

// A count read from the file, for a list whose entries each need their own child group: more
// entries than child groups can never be read, so the list is sized to what can exist and the
// reading fails where the first missing group would be. False for a negative count.
bool GetGroupCount(const CTextFileLoader& loader, const char* key, int32_t& count, std::size_t& size)
{
    // The sign is tested before the cast below, because a negative count cast to size_t would
    // become a huge number and pass as a valid size.
    if (!loader.GetTokenInteger(key, &count) || count < 0)
        return false;
    // With a count of 5 and only 3 child groups the size is 3, while count stays 5, so the
    // caller's loop still reaches the missing entry and reports failure.
    size = std::min<std::size_t>(static_cast<std::size_t>(count), loader.GetChildNodeCount());
    return true;
}

// Text that does not start with a number gives 0 instead of an error, but atof also accepts "nan",
// which is why LoadHitData tests the time it gets from here.
float ToFloat(const std::string& token)
{
    return static_cast<float>(std::atof(token.c_str()));
}
} // namespace

namespace NRaceData
{
// Replaces the whole list with the groups numbered 0 to count - 1. A count of zero succeeds with
// an empty list. On failure the vector keeps its full size: entries before the failing one are
// complete, that one may be partly filled, and those after it hold their default values.
bool LoadAttachingData(CTextFileLoader& loader, std::vector<SAttachingData>& attachingData)
{
    int32_t count = 0;
    std::size_t size = 0;
    if (!GetGroupCount(loader, "attachingdatacount", count, size))
        return false;
    // Clearing before resizing makes every record start from its defaults. Without it, a reused
    // vector would keep old data pointers in records whose new type sets a different pointer or
    // none.
    attachingData.clear();
    attachingData.resize(size);
    for (uint32_t i = 0; i < static_cast<uint32_t>(count); ++i)
    {
        CChildGroup group(loader, "attachingdata", i);
        // The loop runs to the count in the file, which may exceed the vector's size, so the index
        // is checked here before it is used below.
        if (!group.IsEntered() || i >= attachingData.size())
            return false;
        SAttachingData& record = attachingData[i];
        // All four keys are required, whatever the type; the type must be known before the switch
        // can choose which data to read.
        if (!loader.GetTokenDoubleWord("attachingdatatype", &record.dwType) ||
            !loader.GetTokenInteger("isattaching", &record.isAttaching) ||
            !loader.GetTokenDoubleWord("attachingmodelindex", &record.dwAttachingModelIndex) ||
            !loader.GetTokenString("attachingbonename", &record.strAttachingBoneName))
            return false;
        switch (record.dwType)
        {
        case ATTACHING_DATA_TYPE_COLLISION_DATA:
            // The pointer is stored before the data are read, so after a failed read the record
            // points at a partly filled object. The pool still owns that object, and nothing has
            // to be released here.
            record.pCollisionData = g_collisionDataPool.Alloc();
            if (!LoadCollisionData(loader, *record.pCollisionData))
                return false;
            break;
        case ATTACHING_DATA_TYPE_EFFECT:
            record.pEffectData = g_effectDataPool.Alloc();
            if (!LoadEffectData(loader, *record.pEffectData))
                return false;
            break;
        case ATTACHING_DATA_TYPE_OBJECT:
            record.pObjectData = g_objectDataPool.Alloc();
            if (!LoadObjectData(loader, *record.pObjectData))
                return false;
            break;
        // An unknown type is not an error: the record keeps its four common keys and its three
        // data pointers stay null.
        default: break;
        }
    }
    return true;
}

// Writes the count first and then one numbered group per record, the layout LoadAttachingData
// expects. The keys of the pointed data go into the same group as the common keys, one level below
// the group's name, because the type-specific readers look them up without entering another group.
void SaveAttachingData(FILE* file, int indent, const std::vector<SAttachingData>& attachingData)
{
    PrintIndented(file, indent, "AttachingDataCount       %d\n", static_cast<int>(attachingData.size()));
    PrintIndented(file, indent, "\n");
    for (std::size_t i = 0; i < attachingData.size(); ++i)
    {
        const SAttachingData& record = attachingData[i];
        // The index has at least two digits: record 3 becomes "AttachingData03" and record 100
        // becomes "AttachingData100".
        PrintIndented(file, indent, "Group AttachingData%02d\n", static_cast<int>(i));
        PrintIndented(file, indent, "{\n");
        PrintIndented(file, indent + 1, "AttachingDataType    %d\n", static_cast<int>(record.dwType));
        PrintIndented(file, indent + 1, "\n");
        PrintIndented(file, indent + 1, "isAttaching          %d\n", record.isAttaching);
        PrintIndented(file, indent + 1, "AttachingModelIndex  %d\n", static_cast<int>(record.dwAttachingModelIndex));
        PrintIndented(file, indent + 1, "AttachingBoneName    \"%s\"\n", record.strAttachingBoneName.c_str());
        PrintIndented(file, indent + 1, "\n");
        // A record built in code may name a type without its data: only its keys are written.
        if (record.dwType == ATTACHING_DATA_TYPE_COLLISION_DATA && record.pCollisionData)
            SaveCollisionData(file, indent + 1, *record.pCollisionData);
        else if (record.dwType == ATTACHING_DATA_TYPE_EFFECT && record.pEffectData)
            SaveEffectData(file, indent + 1, *record.pEffectData);
        else if (record.dwType == ATTACHING_DATA_TYPE_OBJECT && record.pObjectData)
            SaveObjectData(file, indent + 1, *record.pObjectData);
        PrintIndented(file, indent, "}\n");
        // The blank line only separates records, so none follows the last one.
        if (i + 1 < attachingData.size())
            PrintIndented(file, indent, "\n");
    }
}

// Needs the type, the sphere count and, for each sphere, a radius and a position. A count of zero
// is accepted and leaves no spheres, but a missing count fails.
bool LoadCollisionData(CTextFileLoader& loader, SCollisionData& collisionData)
{
    if (!loader.GetTokenInteger("collisiontype", &collisionData.iCollisionType))
        return false;
    int32_t count = 0;
    std::size_t size = 0;
    if (!GetGroupCount(loader, "spheredatacount", count, size))
        return false;
    // Old spheres are dropped only after the type and the count have been read, so a failure above
    // leaves the former list as it was.
    collisionData.SphereDataVector.clear();
    collisionData.SphereDataVector.resize(size);
    for (uint32_t i = 0; i < static_cast<uint32_t>(count); ++i)
    {
        CChildGroup group(loader, "spheredata", i);
        // Same bound as in LoadAttachingData: the vector may be shorter than the count, so a
        // missing group must end the loop before the sphere is indexed.
        if (!group.IsEntered() || i >= collisionData.SphereDataVector.size())
            return false;
        CSphereCollisionInstance::TData& sphere = collisionData.SphereDataVector[i].GetData();
        if (!loader.GetTokenFloat("radius", &sphere.radius) ||
            !loader.GetTokenPosition("position", &sphere.center.x, &sphere.center.y, &sphere.center.z))
            return false;
    }
    return true;
}

// Numbers are printed with "%f", which keeps six decimals, so a value read back can differ
// slightly from the one in memory.
void SaveCollisionData(FILE* file, int indent, const SCollisionData& collisionData)
{
    PrintIndented(file, indent, "CollisionType        %d\n", collisionData.iCollisionType);
    PrintIndented(file, indent, "\n");
    PrintIndented(file, indent, "SphereDataCount      %d\n", static_cast<int>(collisionData.SphereDataVector.size()));
    for (std::size_t i = 0; i < collisionData.SphereDataVector.size(); ++i)
    {
        const CSphereCollisionInstance::TData& sphere = collisionData.SphereDataVector[i].GetData();
        PrintIndented(file, indent, "Group SphereData%02d\n", static_cast<int>(i));
        PrintIndented(file, indent, "{\n");
        PrintIndented(file, indent + 1, "Radius           %f\n", sphere.radius);
        PrintIndented(file, indent + 1, "Position         %f %f %f\n", sphere.center.x, sphere.center.y,
                      sphere.center.z);
        PrintIndented(file, indent, "}\n");
    }
}

// Only the script name decides the result. The answers for position and rotation are ignored, so a
// group without them still loads.
bool LoadEffectData(CTextFileLoader& loader, SAttachingEffectData& effectData)
{
    if (!loader.GetTokenString("effectscriptname", &effectData.strFileName))
        return false;
    GetVector(loader, "effectposition", effectData.v3Position);
    GetVector(loader, "effectrotation", effectData.v3Rotation);
    // Reading also registers the effect under its script name. When no effect manager exists, this
    // step is skipped and the record is still read in full.
    if (CEffectManager* effects = CEffectManager::InstancePtr())
        effects->RegisterEffect(effectData.strFileName.c_str(), false, false);
    return true;
}

void SaveEffectData(FILE* file, int indent, const SAttachingEffectData& effectData)
{
    PrintIndented(file, indent, "EffectScriptName     \"%s\"\n", effectData.strFileName.c_str());
    PrintIndented(file, indent, "EffectPosition       %f %f %f\n", effectData.v3Position.x, effectData.v3Position.y,
                  effectData.v3Position.z);
    PrintIndented(file, indent, "EffectRotation       %f %f %f\n", effectData.v3Rotation.x, effectData.v3Rotation.y,
                  effectData.v3Rotation.z);
}

// The script name is the only key of an object record, so its presence alone is the result.
bool LoadObjectData(CTextFileLoader& loader, SAttachingObjectData& objectData)
{
    return loader.GetTokenString("objectscriptname", &objectData.strFileName);
}

void SaveObjectData(FILE* file, int indent, const SAttachingObjectData& objectData)
{
    PrintIndented(file, indent, "ObjectScriptName     \"%s\"\n", objectData.strFileName.c_str());
}

// The hitting type, both times and the external force are required. The attack type and the hit
// limit are optional, and their absence does not change the result; the hit limit is not looked up
// when a required key is missing.
bool LoadAttackData(CTextFileLoader& loader, SAttackData& attackData)
{
    loader.GetTokenInteger("attacktype", &attackData.iAttackType);
    if (!loader.GetTokenInteger("hittingtype", &attackData.iHittingType) ||
        !loader.GetTokenFloat("stiffentime", &attackData.fStiffenTime) ||
        !loader.GetTokenFloat("invisibletime", &attackData.fInvisibleTime) ||
        !loader.GetTokenFloat("externalforce", &attackData.fExternalForce))
        return false;
    loader.GetTokenInteger("hitlimitcount", &attackData.iHitLimitCount);
    return true;
}

void SaveAttackData(FILE* file, int indent, const SAttackData& attackData)
{
    PrintIndented(file, indent, "AttackType           %d\n", attackData.iAttackType);
    PrintIndented(file, indent, "HittingType          %d\n", attackData.iHittingType);
    PrintIndented(file, indent, "StiffenTime          %f\n", attackData.fStiffenTime);
    PrintIndented(file, indent, "InvisibleTime        %f\n", attackData.fInvisibleTime);
    PrintIndented(file, indent, "ExternalForce        %f\n", attackData.fExternalForce);
    PrintIndented(file, indent, "HitLimitCount        %d\n", attackData.iHitLimitCount);
}

// Fills the inherited attack fields first, then the motion type and the hit windows, all from the
// group the loader stands on. Windows are added one by one, so after a failure the container ends
// with the window that could not be read.
bool LoadMotionAttackData(CTextFileLoader& loader, SMotionAttackData& motionAttackData)
{
    if (!LoadAttackData(loader, motionAttackData))
        return false;
    // Either key may hold the motion type. The second is tried only when the first cannot be read,
    // so "motiontype" wins when both are present.
    if (!loader.GetTokenInteger("motiontype", &motionAttackData.iMotionType) &&
        !loader.GetTokenInteger("attackingtype", &motionAttackData.iMotionType))
        return false;
    motionAttackData.HitDataContainer.clear();
    int32_t hitDataCount = 0;
    // The absence of the count selects the single-window form; a count of zero is different and
    // gives a motion without hit windows.
    if (!loader.GetTokenInteger("hitdatacount", &hitDataCount))
    {
        // A group that describes its single hit window directly.
        motionAttackData.HitDataContainer.emplace_back();
        return motionAttackData.HitDataContainer.back().LoadHitData(loader);
    }
    // Hit data groups are found by position: their names do not matter.
    for (int32_t i = 0; i < hitDataCount; ++i)
    {
        // The container is not sized from the count, so a count far above the number of groups
        // costs nothing: reading stops at the first position that has no group.
        CChildGroup group(loader, static_cast<uint32_t>(i));
        if (!group.IsEntered())
            return false;
        motionAttackData.HitDataContainer.emplace_back();
        if (!motionAttackData.HitDataContainer.back().LoadHitData(loader))
            return false;
    }
    return true;
}

// Writes the form with a count and numbered groups, even for a motion that was read from the
// single-window form; LoadMotionAttackData accepts both.
void SaveMotionAttackData(FILE* file, int indent, const SMotionAttackData& motionAttackData)
{
    SaveAttackData(file, indent, motionAttackData);
    PrintIndented(file, indent, "\n");
    PrintIndented(file, indent, "MotionType           %d\n", motionAttackData.iMotionType);
    PrintIndented(file, indent, "HitDataCount         %d\n",
                  static_cast<int>(motionAttackData.HitDataContainer.size()));
    for (std::size_t i = 0; i < motionAttackData.HitDataContainer.size(); ++i)
    {
        const SHitData& hit = motionAttackData.HitDataContainer[i];
        PrintIndented(file, indent, "Group HitData%02d\n", static_cast<int>(i));
        PrintIndented(file, indent, "{\n");
        PrintIndented(file, indent + 1, "AttackingStartTime   %f\n", hit.fAttackStartTime);
        PrintIndented(file, indent + 1, "AttackingEndTime     %f\n", hit.fAttackEndTime);
        PrintIndented(file, indent + 1, "AttackingBone        \"%s\"\n", hit.strBoneName.c_str());
        PrintIndented(file, indent + 1, "WeaponLength         %f\n", hit.fWeaponLength);
        // The rows below put the second position before the first, in the order LoadHitData
        // assigns them. Changing one side alone would swap the two points on the next read.
        PrintIndented(file, indent + 1, "List HitPosition\n");
        PrintIndented(file, indent + 1, "{\n");
        for (const auto& [time, position] : hit.mapHitPosition)
            PrintIndented(file, indent + 2, "%f %f %f %f %f %f %f\n", time, position.v3SecondPosition.x,
                          position.v3SecondPosition.y, position.v3SecondPosition.z, position.v3FirstPosition.x,
                          position.v3FirstPosition.y, position.v3FirstPosition.z);
        PrintIndented(file, indent + 1, "}\n");
        PrintIndented(file, indent, "}\n");
    }
}

// Only the start and end times are required. Bone, weapon length and position list may be missing,
// and the function still gives true.
bool SHitData::LoadHitData(CTextFileLoader& loader)
{
    if (!loader.GetTokenFloat("attackingstarttime", &fAttackStartTime) ||
        !loader.GetTokenFloat("attackingendtime", &fAttackEndTime))
        return false;
    loader.GetTokenString("attackingbone", &strBoneName);
    loader.GetTokenFloat("weaponlength", &fWeaponLength);
    mapHitPosition.clear();
    const TTokenVector* tokens = nullptr;
    if (!loader.GetTokenVector("hitposition", &tokens))
        return true;
    // Adding to i, instead of subtracting from the size, keeps the unsigned comparison right for
    // lists shorter than seven. With 15 numbers, entries start at 0 and 7; the next would need 21,
    // so the last number is left unread.
    for (std::size_t i = 0; i + kHitPositionTokens <= tokens->size(); i += kHitPositionTokens)
    {
        const std::string* t = tokens->data() + i;
        const float time = ToFloat(t[0]);
        // A time that is not a number cannot be ordered with the others.
        if (std::isnan(time))
            continue;
        // The map sorts entries by time whatever their order in the file. When a time occurs
        // twice, the later entry overwrites the earlier one.
        SHitTimePosition& position = mapHitPosition[time];
        position.v3SecondPosition = D3DXVECTOR3(ToFloat(t[1]), ToFloat(t[2]), ToFloat(t[3]));
        position.v3FirstPosition = D3DXVECTOR3(ToFloat(t[4]), ToFloat(t[5]), ToFloat(t[6]));
    }
    return true;
}
} // namespace NRaceData

// Every pointer held by an SAttachingData dangles after this, so the attaching lists must no
// longer be in use. The three kinds of record do not refer to each other, so the order of the
// calls is free.
void DeleteAllCollisionData()
{
    g_collisionDataPool.Destroy();
    g_effectDataPool.Destroy();
    g_objectDataPool.Destroy();
}
