/*
 * Loads and saves the type-specific part of motion events as keyed text, and creates the event
 * object for a type number. CreateMotionEventData returns an object that is not filled yet; its
 * Load then reads the values from the text loader, and Save writes them back under the same keys.
 * Load fails when a required key is missing, while optional keys are read without checking the
 * result. Effect and fly events also turn their file name into a lookup key and register the file
 * with its manager while loading.
 */
#include "actor/MotionEventData.h"

#include "actor/FlyingManager.h"

#include "base/FilePath.h"
#include "graphics/TextData.h"
#include "model/EffectManager.h"
#include "pack/CRC32.h"
#include "resource/TextFileLoader.h"

namespace
{
bool GetVector(const CTextFileLoader& loader, const char* key, D3DXVECTOR3& v)
{
    return loader.GetTokenPosition(key, &v.x, &v.y, &v.z);
}

// Effects and fly data are keyed by the case-insensitive CRC-32 of the normalised name.
uint32_t NormaliseAndKey(std::string& fileName)
{
    // Has to come before the hash, so that different spellings of one path give the same key. The
    // caller's string is changed too, and that form is what gets registered and later saved.
    NormalizePathInPlace(fileName);
    return GetCaseCRC32(fileName.data(), fileName.size());
}

// The effect manager reports a file it cannot load itself; without one (tools) nothing loads.
void RegisterEffectFile(const std::string& fileName)
{
    if (CEffectManager* effects = CEffectManager::InstancePtr())
        effects->RegisterEffect(fileName.c_str(), false, false);
}

// The same for fly data: the flying manager traces a file it cannot load.
void RegisterFlyFile(const std::string& fileName)
{
    if (CFlyingManager* flying = CFlyingManager::InstancePtr())
        flying->RegisterFlyingData(fileName.c_str());
}
} // namespace

namespace NMotionEvent
{
// The default for events without data of their own: nothing is read and loading succeeds.
bool SMotionEventData::Load(CTextFileLoader&)
{
    return true;
}

bool SMotionEventDataEffect::Load(CTextFileLoader& loader)
{
    // Optional: the result is ignored, so a text without this key still loads.
    loader.GetTokenDoubleWord("independentflag", &isIndependent);
    // Reading stops at the first missing key. Values read before it stay in the object, so after a
    // false result it may be partly filled and should not be used.
    if (!loader.GetTokenDoubleWord("attachingenable", &isAttaching) ||
        !loader.GetTokenString("attachingbonename", &strAttachingBoneName) ||
        !loader.GetTokenString("effectfilename", &strEffectFileName) ||
        !GetVector(loader, "effectposition", v3EffectPosition))
        return false;
    loader.GetTokenDoubleWord("followingenable", &isFollowing);
    // Rewrites strEffectFileName, so it must run before the registration below; otherwise the file
    // would be registered under a spelling that does not match the key.
    dwEffectIndex = NormaliseAndKey(strEffectFileName);
    RegisterEffectFile(strEffectFileName);
    return true;
}

void SMotionEventDataEffect::Save(FILE* file, int indent) const
{
    PrintIndented(file, indent, "\n");
    // The flags are cast to int so that the argument matches %d.
    PrintIndented(file, indent, "IndependentFlag      %d\n", static_cast<int>(isIndependent));
    PrintIndented(file, indent, "AttachingEnable      %d\n", static_cast<int>(isAttaching));
    PrintIndented(file, indent, "AttachingBoneName    \"%s\"\n", strAttachingBoneName.c_str());
    PrintIndented(file, indent, "FollowingEnable      %d\n", static_cast<int>(isFollowing));
    PrintIndented(file, indent, "EffectFileName       \"%s\"\n", strEffectFileName.c_str());
    // %f keeps six decimals, so a saved position is rounded: 0.1234567 is written as 0.123457.
    PrintIndented(file, indent, "EffectPosition       %f %f %f\n", v3EffectPosition.x, v3EffectPosition.y,
                  v3EffectPosition.z);
}

bool SMotionEventDataScreenWaving::Load(CTextFileLoader& loader)
{
    // Duration and power are required; the range read below is optional.
    if (!loader.GetTokenFloat("duringtime", &fDurationTime) || !loader.GetTokenInteger("power", &iPower))
        return false;
    loader.GetTokenInteger("affectingrange", &iAffectingRange);
    return true;
}

void SMotionEventDataScreenWaving::Save(FILE* file, int indent) const
{
    PrintIndented(file, indent, "\n");
    PrintIndented(file, indent, "DuringTime           %f\n", fDurationTime);
    PrintIndented(file, indent, "Power                %d\n", iPower);
    PrintIndented(file, indent, "AffectingRange       %d\n", iAffectingRange);
}

bool SMotionEventDataAttack::Load(CTextFileLoader& loader)
{
    if (!loader.GetTokenFloat("duringtime", &fDurationTime))
        return false;
    loader.GetTokenDoubleWord("enablehitprocess", &isEnableHitProcess);
    // Both parts read from the same loader and both must succeed. If the attack data fails, the
    // collision data is not read at all.
    return NRaceData::LoadAttackData(loader, AttackData) && NRaceData::LoadCollisionData(loader, CollisionData);
}

void SMotionEventDataAttack::Save(FILE* file, int indent) const
{
    PrintIndented(file, indent, "DuringTime           %f\n", fDurationTime);
    PrintIndented(file, indent, "EnableHitProcess     %d\n", static_cast<int>(isEnableHitProcess));
    PrintIndented(file, indent, "\n");
    NRaceData::SaveAttackData(file, indent, AttackData);
    NRaceData::SaveCollisionData(file, indent, CollisionData);
}

// Only the name is stored: unlike effect and fly files, the sound is neither normalised nor
// registered here.
bool SMotionEventDataSound::Load(CTextFileLoader& loader)
{
    return loader.GetTokenString("soundfilename", &strSoundFileName);
}

void SMotionEventDataSound::Save(FILE* file, int indent) const
{
    PrintIndented(file, indent, "\n");
    PrintIndented(file, indent, "SoundFileName        \"%s\"\n", strSoundFileName.c_str());
}

bool SMotionEventDataFly::Load(CTextFileLoader& loader)
{
    // All four values are required; this event has no optional keys.
    if (!loader.GetTokenDoubleWord("attachingenable", &isAttaching) ||
        !loader.GetTokenString("attachingbonename", &strAttachingBoneName) ||
        !loader.GetTokenString("flyfilename", &strFlyFileName) || !GetVector(loader, "flyposition", v3FlyPosition))
        return false;
    // Same order as for effects: the name is normalised first, then registered in that form.
    dwFlyIndex = NormaliseAndKey(strFlyFileName);
    RegisterFlyFile(strFlyFileName);
    return true;
}

void SMotionEventDataFly::Save(FILE* file, int indent) const
{
    PrintIndented(file, indent, "\n");
    PrintIndented(file, indent, "AttachingEnable      %d\n", static_cast<int>(isAttaching));
    PrintIndented(file, indent, "AttachingBoneName    \"%s\"\n", strAttachingBoneName.c_str());
    PrintIndented(file, indent, "FlyFileName       \"%s\"\n", strFlyFileName.c_str());
    PrintIndented(file, indent, "FlyPosition       %f %f %f\n", v3FlyPosition.x, v3FlyPosition.y, v3FlyPosition.z);
}

// Takes no bone name or attaching flag, unlike SMotionEventDataEffect. The file and position are
// required, the two flags below optional.
bool SMotionEventDataEffectToTarget::Load(CTextFileLoader& loader)
{
    if (!loader.GetTokenString("effectfilename", &strEffectFileName) ||
        !GetVector(loader, "effectposition", v3EffectPosition))
        return false;
    loader.GetTokenDoubleWord("followingenable", &isFollowing);
    loader.GetTokenDoubleWord("fishingeffectflag", &isFishingEffect);
    dwEffectIndex = NormaliseAndKey(strEffectFileName);
    RegisterEffectFile(strEffectFileName);
    return true;
}

void SMotionEventDataEffectToTarget::Save(FILE* file, int indent) const
{
    PrintIndented(file, indent, "\n");
    PrintIndented(file, indent, "EffectFileName       \"%s\"\n", strEffectFileName.c_str());
    PrintIndented(file, indent, "EffectPosition       %f %f %f\n", v3EffectPosition.x, v3EffectPosition.y,
                  v3EffectPosition.z);
    PrintIndented(file, indent, "FollowingEnable      %d\n", static_cast<int>(isFollowing));
    PrintIndented(file, indent, "FishingEffectFlag    %d\n", static_cast<int>(isFishingEffect));
}

// The caller owns the result and must check it for null before calling Load, since an unknown type
// gives null without a trace. A new event type needs its own case here, or it ends up in that
// default.
std::unique_ptr<SMotionEventData> CreateMotionEventData(int32_t type)
{
    switch (type)
    {
    case MOTION_EVENT_TYPE_EFFECT: return std::make_unique<SMotionEventDataEffect>();
    case MOTION_EVENT_TYPE_SCREEN_WAVING: return std::make_unique<SMotionEventDataScreenWaving>();
    case MOTION_EVENT_TYPE_ATTACK: return std::make_unique<SMotionEventDataAttack>();
    case MOTION_EVENT_TYPE_SOUND: return std::make_unique<SMotionEventDataSound>();
    case MOTION_EVENT_TYPE_FLY: return std::make_unique<SMotionEventDataFly>();
    case MOTION_EVENT_TYPE_CHARACTER_SHOW: return std::make_unique<SMotionEventDataCharacterShow>();
    case MOTION_EVENT_TYPE_CHARACTER_HIDE: return std::make_unique<SMotionEventDataCharacterHide>();
    case MOTION_EVENT_TYPE_WARP: return std::make_unique<SMotionEventDataWarp>();
    case MOTION_EVENT_TYPE_EFFECT_TO_TARGET: return std::make_unique<SMotionEventDataEffectToTarget>();
    default: return nullptr;
    }
}
} // namespace NMotionEvent
