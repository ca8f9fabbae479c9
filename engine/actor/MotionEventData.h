#pragma once

// Timed events of a motion: each event of a motion file becomes one object of this family,
// created from its type number, reading its own keys from the event's group and writing them
// back in the same form. Objects are owned by their motion data and never change after
// loading. Main thread only.

#include "platform/gfx/D3DX.h"
#include "tables/RaceDataRecords.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class CTextFileLoader;

namespace NMotionEvent
{
enum EMotionEventType : int32_t
{
    MOTION_EVENT_TYPE_NONE = 0,
    MOTION_EVENT_TYPE_EFFECT = 1,
    MOTION_EVENT_TYPE_SCREEN_WAVING = 2,
    MOTION_EVENT_TYPE_ATTACK = 4,
    MOTION_EVENT_TYPE_SOUND = 5,
    MOTION_EVENT_TYPE_FLY = 6,
    MOTION_EVENT_TYPE_CHARACTER_SHOW = 7,
    MOTION_EVENT_TYPE_CHARACTER_HIDE = 8,
    MOTION_EVENT_TYPE_WARP = 9,
    MOTION_EVENT_TYPE_EFFECT_TO_TARGET = 10,
};

// Load gives false at once for a missing required key (nothing is logged); keys read before
// it stay stored. Save writes the event's own keys only: not its group, type or starting time.
struct SMotionEventData
{
    virtual ~SMotionEventData() = default;
    virtual void Save(FILE* file, int indent) const = 0;
    virtual bool Load(CTextFileLoader& loader);

    int32_t iType = MOTION_EVENT_TYPE_NONE;
    uint32_t dwFrame = 0;
    float fStartingTime = 0.0f;
    float fDurationTime = 0.0f;
};

struct SMotionEventDataEffect : SMotionEventData
{
    void Save(FILE* file, int indent) const override;
    bool Load(CTextFileLoader& loader) override;

    uint32_t isAttaching = 0;
    uint32_t isFollowing = 0;
    uint32_t isIndependent = 0;
    std::string strAttachingBoneName;
    D3DXVECTOR3 v3EffectPosition;
    // The case-insensitive CRC-32 of the normalised file name.
    uint32_t dwEffectIndex = 0;
    // Normalised: "\\" turned into "/", lower case.
    std::string strEffectFileName;
};

struct SMotionEventDataScreenWaving : SMotionEventData
{
    void Save(FILE* file, int indent) const override;
    bool Load(CTextFileLoader& loader) override;

    int32_t iPower = 0;
    int32_t iAffectingRange = 0;
};

struct SMotionEventDataAttack : SMotionEventData
{
    void Save(FILE* file, int indent) const override;
    bool Load(CTextFileLoader& loader) override;

    NRaceData::SCollisionData CollisionData;
    NRaceData::SAttackData AttackData;
    uint32_t isEnableHitProcess = 1;
};

struct SMotionEventDataSound : SMotionEventData
{
    void Save(FILE* file, int indent) const override;
    bool Load(CTextFileLoader& loader) override;

    std::string strSoundFileName;
};

struct SMotionEventDataFly : SMotionEventData
{
    void Save(FILE* file, int indent) const override;
    bool Load(CTextFileLoader& loader) override;

    uint32_t isAttaching = 0;
    std::string strAttachingBoneName;
    D3DXVECTOR3 v3FlyPosition;
    // The case-insensitive CRC-32 of the normalised file name.
    uint32_t dwFlyIndex = 0;
    std::string strFlyFileName;
};

struct SMotionEventDataCharacterShow : SMotionEventData
{
    void Save(FILE*, int) const override {}
};

struct SMotionEventDataCharacterHide : SMotionEventData
{
    void Save(FILE*, int) const override {}
};

struct SMotionEventDataWarp : SMotionEventData
{
    void Save(FILE*, int) const override {}
};

struct SMotionEventDataEffectToTarget : SMotionEventData
{
    void Save(FILE* file, int indent) const override;
    bool Load(CTextFileLoader& loader) override;

    uint32_t dwEffectIndex = 0;
    std::string strEffectFileName;
    D3DXVECTOR3 v3EffectPosition;
    uint32_t isFollowing = 0;
    uint32_t isFishingEffect = 0;
};

// A new event of the class for the type number; null for 0, 3 and numbers above 10.
std::unique_ptr<SMotionEventData> CreateMotionEventData(int32_t type);
} // namespace NMotionEvent
