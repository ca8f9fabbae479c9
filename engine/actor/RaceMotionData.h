#pragma once

// What a race's motion script (".msa") says about one motion: its length, root movement,
// combo input window, loop section, hit data and timed events, plus the motion's sound list
// read from the matching sound script (".mss"). Objects come from one pool (New, Delete,
// DestroySystem); a race's data owns the motion data of its variants. Main thread only.

#include "actor/MotionEventData.h"
#include "base/DynamicPool.h"
#include "resource/CharacterSoundInformation.h"
#include "tables/RaceDataRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CRaceMotionData
{
public:
    enum EMotionType : int32_t
    {
        MOTION_TYPE_NONE,
        MOTION_TYPE_WAIT,
        MOTION_TYPE_MOVE,
        MOTION_TYPE_ATTACK,
        MOTION_TYPE_COMBO,
        MOTION_TYPE_DAMAGE,
        MOTION_TYPE_KNOCKDOWN,
        MOTION_TYPE_DIE,
        MOTION_TYPE_SKILL,
        MOTION_TYPE_STANDUP,
        MOTION_TYPE_EVENT,
        MOTION_TYPE_FISHING,
    };

    // The motion's sounds: the frame (1/60 s) each starts on and the file to play.
    using TSoundInstanceVector = ::TSoundInstanceVector;

    static void CreateSystem(uint32_t capacity);
    static CRaceMotionData* New();
    static void Delete(CRaceMotionData* data);
    static void DestroySystem();

    CRaceMotionData();
    virtual ~CRaceMotionData();

    CRaceMotionData(const CRaceMotionData&) = delete;
    CRaceMotionData& operator=(const CRaceMotionData&) = delete;

    void Destroy();
    void Initialize();

    // False when a required key or group is missing or malformed; what was read before the
    // failure stays (Delete releases the events already created). A missing sound script
    // only leaves the sound list empty.
    bool LoadMotionData(const char* fileName);
    // The same over a loader that already holds the file; the name gives the sound script.
    bool ReadMotionData(CTextFileLoader& loader, const char* fileName);
    // Stores the motion number; a number with a type also sets the type (others are logged).
    void SetName(int32_t motionNumber);
    void SetType(int32_t type);
    void SetAccumulationPosition(const D3DXVECTOR3& position);
    void SetMotionDuration(float duration) { m_fMotionDuration = duration; }

    int32_t GetType() const { return m_iType; }
    int32_t GetMotionNumber() const { return m_iMotionNumber; }
    const char* GetMotionFileName() const { return m_strMotionFileName.c_str(); }
    const char* GetSoundScriptFileName() const { return m_strSoundScriptFileName.c_str(); }
    float GetMotionDuration() const { return m_fMotionDuration; }
    bool IsAccumulationMotion() const { return m_isAccumulationMotion != 0; }
    const D3DXVECTOR3& GetAccumulationPosition() const { return m_v3Accumulation; }
    int32_t GetLoopCount() const { return m_iLoopCount; }
    bool IsLoopMotion() const { return m_isLoopMotion != 0; }
    float GetLoopStartTime() const { return m_fLoopStartTime; }
    float GetLoopEndTime() const { return m_fLoopEndTime; }
    bool IsLoopCancelEnable() const { return m_bCancelEnableSkill != 0; }
    bool IsComboInputEnable() const { return m_isComboMotion != 0; }
    float GetPreInputTime() const { return m_fPreInputTime; }
    float GetDirectInputTime() const { return m_fDirectInputTime; }
    float GetInputLimitTime() const { return m_fInputLimitTime; }
    bool IsAttackingMotion() const { return m_isAttackingMotion != 0; }
    const NRaceData::SMotionAttackData* GetMotionAttackDataPointer() const { return &m_MotionAttackData; }
    bool HasAttackEvent() const { return m_hasSplashEvent != 0; }
    bool IsAttackTypeMotion() const { return m_bAttackTypeMotion != 0; }
    const TSoundInstanceVector* GetSoundInstanceVector() const { return &m_SoundInstanceVector; }
    uint32_t GetEventCount() const { return static_cast<uint32_t>(m_MotionEventDataVector.size()); }

    // The index is taken modulo 256.
    bool GetEventDataPointer(uint8_t index, const NMotionEvent::SMotionEventData** event) const;
    bool GetAttackEventDataPointer(uint8_t index, const NMotionEvent::SMotionEventDataAttack** event) const;
    float GetEventStartTime(uint32_t index) const;
    int32_t GetEventType(uint32_t index) const;

    // Reads "sounddatacount" and "sounddataNN" (time, file) into the sound list; false, with
    // the list untouched, when the script is missing or malformed.
    bool LoadSoundScript(const char* fileName);

    // The sound script that goes with a motion script: the extension becomes ".mss" and the
    // first 13 characters (the asset root) become "sound/"; empty for 13 characters or fewer.
    static std::string MakeSoundScriptFileName(const char* motionFileName);
    // Seconds to 60-per-second frames with the single-precision frame time, truncated;
    // negative, huge or undefined times give frame 0.
    static uint32_t TimeToFrame(float seconds);

private:
    bool LoadComboInputData(CTextFileLoader& loader);
    bool LoadLoopData(CTextFileLoader& loader);
    bool LoadMotionEventData(CTextFileLoader& loader, uint32_t groupIndex);
    void DeleteEvents();

    static CDynamicPool<CRaceMotionData>& Pool();

    int32_t m_iType = MOTION_TYPE_NONE;
    int32_t m_iMotionNumber = 0;
    int32_t m_bAttackTypeMotion = 0;
    int32_t m_iLoopCount = 0;
    std::string m_strMotionFileName;
    std::string m_strSoundScriptFileName;
    float m_fMotionDuration = 0.0f;
    int32_t m_isAccumulationMotion = 0;
    D3DXVECTOR3 m_v3Accumulation;
    int32_t m_isComboMotion = 0;
    float m_fPreInputTime = 0.0f;
    float m_fDirectInputTime = 0.0f;
    float m_fInputLimitTime = 0.0f;
    int32_t m_isLoopMotion = 0;
    float m_fLoopStartTime = 0.0f;
    float m_fLoopEndTime = 0.0f;
    int32_t m_isAttackingMotion = 0;
    NRaceData::SMotionAttackData m_MotionAttackData;
    int32_t m_bCancelEnableSkill = 0;
    std::vector<std::unique_ptr<NMotionEvent::SMotionEventData>> m_MotionEventDataVector;
    TSoundInstanceVector m_SoundInstanceVector;
    int32_t m_hasSplashEvent = 0;
};
