/*
 * Holds plain records for five kinds of map-object property and declares, for each, a reader that
 * fills the record from a CProperty and a writer that stores it into one. Lookup functions turn a
 * kind number into its file extension or type name, and a type name back into its kind. CProperty
 * is used only through pointers, so a forward declaration is enough here.
 */
#pragma once

#include <string>
#include <vector>

class CProperty;

// Typed records of the map-object property kinds, read from and written to CProperty.
enum EPropertyType
{
    PROPERTY_TYPE_NONE = 0,
    PROPERTY_TYPE_TREE = 1,
    PROPERTY_TYPE_BUILDING = 2,
    PROPERTY_TYPE_EFFECT = 3,
    PROPERTY_TYPE_AMBIENCE = 4,
    PROPERTY_TYPE_DUNGEON_BLOCK = 5,
    // One past the last kind, so real kinds run from 1 to 5; a new kind goes before it and raises
    // it.
    PROPERTY_TYPE_MAX_NUM = 6,
};

struct TPropertyTree
{
    std::string strName;
    std::string strFileName;
    float fSize = 0.0f;
    float fVariance = 0.0f;
};

struct TPropertyBuilding
{
    std::string strName;
    std::string strFileName;
    std::string strAttributeDataFileName;
    int isShadowFlag = 0;
};

struct TPropertyEffect
{
    std::string strName;
    std::string strFileName;
};

struct TPropertyAmbience
{
    std::string strName;
    std::string strPlayType;
    float fPlayInterval = 0.0f;
    float fPlayIntervalVariation = 0.0f;
    float fMaxVolumeAreaPercentage = 0.0f;
    // The one field in these records that holds any number of values.
    std::vector<std::string> AmbienceSoundVector;
};

struct TPropertyDungeonBlock
{
    std::string strName;
    std::string strFileName;
    std::string strAttributeDataFileName;
};

// The file extension of a kind's property files (".pr" for an unknown index).
const char* GetPropertyExtension(int index);
// The kind whose type name equals name exactly; 0 when none does.
int GetPropertyType(const char* name);
const char* GetPropertyTypeName(int index);

// Here the property is the const source and the record is filled; the writers below reverse the
// two roles.
bool ReadTreeProperty(const CProperty* property, TPropertyTree& record);
bool ReadBuildingProperty(const CProperty* property, TPropertyBuilding& record);
bool ReadEffectProperty(const CProperty* property, TPropertyEffect& record);
bool ReadAmbienceProperty(const CProperty* property, TPropertyAmbience& record);
bool ReadDungeonBlockProperty(const CProperty* property, TPropertyDungeonBlock& record);

bool WriteTreeProperty(const TPropertyTree& record, CProperty* property);
bool WriteBuildingProperty(const TPropertyBuilding& record, CProperty* property);
bool WriteEffectProperty(const TPropertyEffect& record, CProperty* property);
bool WriteAmbienceProperty(const TPropertyAmbience& record, CProperty* property);
bool WriteDungeonBlockProperty(const TPropertyDungeonBlock& record, CProperty* property);
