/*
 * Converts between the generic key and value lists of a CProperty and one typed record for each
 * kind of map object. The readers first let ReadHeader check the kind and fetch the name, then
 * pull the fields by key; the writers start with WriteHeader, which empties the property, and then
 * put the fields back under the same keys. One table links the type numbers to their type names
 * and file extensions. The readers return false when a required key is missing.
 */
#include "resource/PropertyRecords.h"

#include "resource/Property.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
struct SPropertyKind
{
    // The exact text stored under "PropertyType"; it is compared with case, although keys are not.
    const char* typeName;
    const char* extension;
};

// Indexed directly by the PROPERTY_TYPE_ constants, so the rows must stay in the order of those
// values.
constexpr SPropertyKind kKinds[PROPERTY_TYPE_MAX_NUM] = {
    {"None", ".pr"},    {"Tree", ".prt"},     {"Building", ".prb"},
    {"Effect", ".pre"}, {"Ambience", ".pra"}, {"DungeonBlock", ".prd"},
};

// The record's type and name; false (record untouched) when either is missing or the type
// is another kind's.
bool ReadHeader(const CProperty* property, int type, std::string& name)
{
    const char* typeName = nullptr;
    const char* propertyName = nullptr;
    // This null test also covers the readers, which use the property without a check of their own
    // once the header has passed.
    if (!property || !property->GetString("PropertyType", &typeName) ||
        !property->GetString("PropertyName", &propertyName))
        return false;
    // Keeps a reader from filling its record from another kind's file, for example a "Building"
    // property given to ReadTreeProperty.
    if (std::strcmp(typeName, kKinds[type].typeName) != 0)
        return false;
    name = propertyName;
    return true;
}

// A missing key leaves value as it was and returns false, while text that is not a number counts
// as found and gives 0.
bool ReadFloat(const CProperty* property, const char* key, float& value)
{
    const char* text = nullptr;
    if (!property->GetString(key, &text))
        return false;
    value = static_cast<float>(std::atof(text));
    return true;
}

// The model name without its extension (the last "." of the whole path) plus ".mdatr".
std::string AttributeFileName(const std::string& modelFileName)
{
    // "map/house.abc" becomes "map/house.mdatr"; a path without a dot just gets the ending added.
    const std::size_t dot = modelFileName.rfind('.');
    return (dot == std::string::npos ? modelFileName : modelFileName.substr(0, dot)) + ".mdatr";
}

void WriteHeader(CProperty* property, int type, const std::string& name)
{
    // Drops the keys of whatever the property held before, so no field of another kind lingers.
    // The id and file name are not part of the map and stay.
    property->Clear();
    property->PutString("PropertyType", kKinds[type].typeName);
    property->PutString("PropertyName", name.c_str());
}

void PutFloat(CProperty* property, const char* key, float value)
{
    char text[64];
    // Six decimals are kept: 0.5 is stored as "0.500000", and a value such as 0.0000001 is stored
    // as zero.
    std::snprintf(text, sizeof(text), "%f", value);
    property->PutString(key, text);
}
} // namespace

const char* GetPropertyExtension(int index)
{
    // A number outside the table is answered with the "None" row instead of reading past its end.
    if (index < 0 || index >= PROPERTY_TYPE_MAX_NUM)
        return kKinds[PROPERTY_TYPE_NONE].extension;
    return kKinds[index].extension;
}

const char* GetPropertyTypeName(int index)
{
    if (index < 0 || index >= PROPERTY_TYPE_MAX_NUM)
        return kKinds[PROPERTY_TYPE_NONE].typeName;
    return kKinds[index].typeName;
}

int GetPropertyType(const char* name)
{
    for (int i = 0; name && i < PROPERTY_TYPE_MAX_NUM; ++i)
        if (std::strcmp(name, kKinds[i].typeName) == 0)
            return i;
    // Null and unknown names get the same answer as "None", so the result alone does not tell them
    // apart.
    return PROPERTY_TYPE_NONE;
}

bool ReadTreeProperty(const CProperty* property, TPropertyTree& record)
{
    if (!ReadHeader(property, PROPERTY_TYPE_TREE, record.strName))
        return false;
    // Reading stops at the first missing key, so on false the record may already hold the name and
    // some of the fields.
    return property->GetString("TreeFile", record.strFileName) && ReadFloat(property, "TreeSize", record.fSize) &&
           ReadFloat(property, "TreeVariance", record.fVariance);
}

bool ReadBuildingProperty(const CProperty* property, TPropertyBuilding& record)
{
    if (!ReadHeader(property, PROPERTY_TYPE_BUILDING, record.strName))
        return false;
    if (!property->GetString("BuildingFile", record.strFileName))
        return false;
    // Derived from the model's name on each read; the property has no key for it, and
    // WriteBuildingProperty does not store it.
    record.strAttributeDataFileName = AttributeFileName(record.strFileName);
    const char* shadow = nullptr;
    // The flag is optional, and a property without it reads as 0 rather than failing.
    record.isShadowFlag = property->GetString("ShadowFlag", &shadow) ? std::atoi(shadow) : 0;
    return true;
}

bool ReadEffectProperty(const CProperty* property, TPropertyEffect& record)
{
    if (!ReadHeader(property, PROPERTY_TYPE_EFFECT, record.strName))
        return false;
    return property->GetString("EffectFile", record.strFileName);
}

bool ReadAmbienceProperty(const CProperty* property, TPropertyAmbience& record)
{
    if (!ReadHeader(property, PROPERTY_TYPE_AMBIENCE, record.strName))
        return false;
    if (!property->GetString("PlayType", record.strPlayType) ||
        !ReadFloat(property, "PlayInterval", record.fPlayInterval) ||
        !ReadFloat(property, "PlayIntervalVariation", record.fPlayIntervalVariation))
        return false;
    // The only optional field here; the fallback is set explicitly so that a reused record does
    // not keep its former percentage.
    if (!ReadFloat(property, "MaxVolumeAreaPercentage", record.fMaxVolumeAreaPercentage))
        record.fMaxVolumeAreaPercentage = 0.0f;
    // GetVector appends, so a record that already lists sounds keeps them in front of the ones
    // read; pass a fresh record to get the property's list alone.
    return property->GetVector("AmbienceSoundVector", record.AmbienceSoundVector);
}

bool ReadDungeonBlockProperty(const CProperty* property, TPropertyDungeonBlock& record)
{
    if (!ReadHeader(property, PROPERTY_TYPE_DUNGEON_BLOCK, record.strName))
        return false;
    if (!property->GetString("dungeonblockfile", record.strFileName))
        return false;
    // Same derivation as for buildings, so the attribute file is expected beside the model under
    // the same base name.
    record.strAttributeDataFileName = AttributeFileName(record.strFileName);
    return true;
}

bool WriteTreeProperty(const TPropertyTree& record, CProperty* property)
{
    WriteHeader(property, PROPERTY_TYPE_TREE, record.strName);
    property->PutString("TreeFile", record.strFileName.c_str());
    PutFloat(property, "TreeSize", record.fSize);
    PutFloat(property, "TreeVariance", record.fVariance);
    return true;
}

bool WriteBuildingProperty(const TPropertyBuilding& record, CProperty* property)
{
    WriteHeader(property, PROPERTY_TYPE_BUILDING, record.strName);
    property->PutString("BuildingFile", record.strFileName.c_str());
    // Written as a decimal number, which the atoi in ReadBuildingProperty turns back into the same
    // flag.
    property->PutString("ShadowFlag", std::to_string(record.isShadowFlag).c_str());
    return true;
}

bool WriteEffectProperty(const TPropertyEffect& record, CProperty* property)
{
    WriteHeader(property, PROPERTY_TYPE_EFFECT, record.strName);
    property->PutString("EffectFile", record.strFileName.c_str());
    return true;
}

bool WriteAmbienceProperty(const TPropertyAmbience& record, CProperty* property)
{
    WriteHeader(property, PROPERTY_TYPE_AMBIENCE, record.strName);
    property->PutString("PlayType", record.strPlayType.c_str());
    PutFloat(property, "PlayInterval", record.fPlayInterval);
    PutFloat(property, "PlayIntervalVariation", record.fPlayIntervalVariation);
    PutFloat(property, "MaxVolumeAreaPercentage", record.fMaxVolumeAreaPercentage);
    // PutVector does not replace an existing key, so storing the list relies on WriteHeader having
    // cleared the property first.
    property->PutVector("AmbienceSoundVector", record.AmbienceSoundVector);
    return true;
}

bool WriteDungeonBlockProperty(const TPropertyDungeonBlock& record, CProperty* property)
{
    WriteHeader(property, PROPERTY_TYPE_DUNGEON_BLOCK, record.strName);
    // The key's lower-case spelling makes no difference, since CProperty folds keys on both
    // storing and lookup.
    property->PutString("dungeonblockfile", record.strFileName.c_str());
    return true;
}
