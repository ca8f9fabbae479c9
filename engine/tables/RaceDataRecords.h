#pragma once

// What hangs on a model's bones and how a motion hits: attaching, collision, attack and hit
// records, each read from a group of a text group file and written back in the same form.
//
// Readers take the loader positioned on the group that holds their keys and give false,
// without a message, for a missing required key, a missing child group or a position that
// is not exactly three numbers; records read before the failure stay as read. The loader's
// cursor is back on the starting group afterwards, whatever the result. Writers print through
// PrintIndented (four spaces per level). Main thread only.

#include "graphics/CollisionInstances.h"
#include "platform/gfx/D3DX.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class CTextFileLoader;

namespace NRaceData
{
enum EAttachingDataType : uint32_t
{
    ATTACHING_DATA_TYPE_COLLISION_DATA = 1,
    ATTACHING_DATA_TYPE_EFFECT = 2,
    ATTACHING_DATA_TYPE_OBJECT = 3,
};

// A list of spheres in the bone's (or the model's) space; the actor gives the type meaning.
struct SCollisionData
{
    virtual ~SCollisionData() = default;

    int32_t iCollisionType = 0;
    std::vector<CSphereCollisionInstance> SphereDataVector;
};

struct SAttachingEffectData
{
    virtual ~SAttachingEffectData() = default;

    std::string strFileName;
    D3DXVECTOR3 v3Position;
    D3DXVECTOR3 v3Rotation;
};

struct SAttachingObjectData
{
    virtual ~SAttachingObjectData() = default;

    std::string strFileName;
};

// The pointed data belong to the pools emptied by DeleteAllCollisionData, not to the record.
struct SAttachingData
{
    uint32_t dwType = 0;
    int32_t isAttaching = 0;
    uint32_t dwAttachingModelIndex = 0;
    std::string strAttachingBoneName;
    SCollisionData* pCollisionData = nullptr;
    SAttachingEffectData* pEffectData = nullptr;
    SAttachingObjectData* pObjectData = nullptr;
};

struct SAttackData
{
    int32_t iAttackType = 0;
    int32_t iHittingType = 0;
    float fInvisibleTime = 0.0f;
    float fExternalForce = 0.0f;
    float fStiffenTime = 0.0f;
    int32_t iHitLimitCount = 0;
};

// Two points of the weapon in the attacker's model space at one moment of the hit window.
struct SHitTimePosition
{
    D3DXVECTOR3 v3FirstPosition;
    D3DXVECTOR3 v3SecondPosition;
};

struct SHitData
{
    float fAttackStartTime = 0.0f;
    float fAttackEndTime = 0.0f;
    float fWeaponLength = 0.0f;
    std::string strBoneName;
    // Ascending by time.
    std::map<float, SHitTimePosition> mapHitPosition;

    // "hitposition" is read seven numbers at a time (time, second position, first position);
    // an incomplete last group is ignored.
    bool LoadHitData(CTextFileLoader& loader);
};

struct SMotionAttackData : SAttackData
{
    int32_t iMotionType = 0;
    std::vector<SHitData> HitDataContainer;
};

bool LoadAttachingData(CTextFileLoader& loader, std::vector<SAttachingData>& attachingData);
void SaveAttachingData(FILE* file, int indent, const std::vector<SAttachingData>& attachingData);

bool LoadCollisionData(CTextFileLoader& loader, SCollisionData& collisionData);
void SaveCollisionData(FILE* file, int indent, const SCollisionData& collisionData);

bool LoadEffectData(CTextFileLoader& loader, SAttachingEffectData& effectData);
void SaveEffectData(FILE* file, int indent, const SAttachingEffectData& effectData);

bool LoadObjectData(CTextFileLoader& loader, SAttachingObjectData& objectData);
void SaveObjectData(FILE* file, int indent, const SAttachingObjectData& objectData);

bool LoadAttackData(CTextFileLoader& loader, SAttackData& attackData);
void SaveAttackData(FILE* file, int indent, const SAttackData& attackData);

bool LoadMotionAttackData(CTextFileLoader& loader, SMotionAttackData& motionAttackData);
void SaveMotionAttackData(FILE* file, int indent, const SMotionAttackData& motionAttackData);
} // namespace NRaceData

// Deletes every collision, attaching-effect and attaching-object record the attaching-data
// reader ever created (application shutdown, after the race data are gone).
void DeleteAllCollisionData();
