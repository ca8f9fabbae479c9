#pragma once

#include "base/Singleton.h"
#include "resource/CharacterSoundInformation.h"
#include "sound/SoundManager2D.h"
#include "sound/SoundManager3D.h"
#include "sound/SoundManagerStream.h"

#include <array>
#include <map>
#include <string>

// The engine's sound facade: three music channels with fades, one-shot interface sounds, 3D
// sounds of characters and effects, looping ambience sounds, the listener, and the music and
// sound volumes with muting while the window is inactive. Fades advance once per Update (per
// frame). Until Create has succeeded every play operation does nothing. Main thread only.
class CSoundManager : public CSingleton<CSoundManager>
{
public:
    static constexpr int kMusicChannelCount = 3;

    enum EMusicState
    {
        MUSIC_STATE_OFF = 0,
        MUSIC_STATE_PLAY = 1,
        MUSIC_STATE_FADE_IN = 2,
        MUSIC_STATE_FADE_OUT = 3,
        MUSIC_STATE_FADE_LIMIT_OUT = 4,
    };

    struct SMusicInfo
    {
        uint32_t dwMusicFileNameCRC = 0;
        uint32_t MusicState = MUSIC_STATE_OFF;
        float fVolume = 0.0f;
        float fLimitVolume = 0.0f;
        float fVolumeSpeed = 0.0f;
    };

    CSoundManager();
    ~CSoundManager() override;

    bool Create();
    void Destroy();
    bool IsCreated() const { return m_isCreated; }
    void Update();

    void SetListenerPosition(float x, float y, float z);
    void SetListenerOrientation(float fx, float fy, float fz, float ux, float uy, float uz);

    void PlaySound2D(const char* fileName);
    void PlaySound3D(float x, float y, float z, const char* fileName, int loopCount = 1);
    int PlayAmbienceSound3D(float x, float y, float z, const char* fileName, int loopCount = 1);
    void PlayCharacterSound3D(float x, float y, float z, const char* fileName, bool checkDistance = true);
    void PlayFrameSounds3D(float x, float y, float z, uint32_t frame, const TSoundInstanceVector& sounds,
                           bool checkDistance = true);
    void SetSoundVolume3D(int instanceIndex, float volume);
    void StopSound3D(int instanceIndex);
    void StopAllSound();

    void PlayMusic(int channel, const char* fileName, float volume, float fadeStep);
    void PlayMusicOnFirstChannel(const char* fileName);
    void FadeInMusic(const char* fileName, float fadeStep);
    void FadeOutMusic(const char* fileName, float fadeStep);
    void FadeLimitOutMusic(const char* fileName, float limitVolume, float fadeStep);
    void FadeOutAllMusic();
    void StopMusic(int channel);

    // The volumes are 0..1. Music volume changes reach the playing channels at once; sound
    // volume changes reach the sounds started afterwards.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    // The volume curve applied to a 0..1 slider value.
    void SetSoundVolumef(float volume);
    // Grade 0..5 of the settings.
    void SetSoundVolumeGrade(int grade);
    void SetSoundScale(float scale);
    void SetAmbienceSoundScale(float scale);
    void MuteVolume();
    void RestoreVolume();

    float GetMusicVolume() const { return m_fMusicVolume; }
    float GetSoundVolume() const { return m_fSoundVolume; }
    bool IsMuted() const { return m_isMuted; }
    float GetSoundScale() const { return m_fSoundScale; }
    float GetAmbienceSoundScale() const { return m_fAmbienceSoundScale; }
    // Null for a channel outside 0..2.
    const SMusicInfo* GetMusicInfo(int channel) const;

    // curve(x) = x below 0.1, else 10^(x - 1).
    static float VolumeCurve(float x);
    // The key a music channel records for a file name.
    static uint32_t MusicNameKey(const char* fileName);

private:
    bool CanPlaySound() const { return m_isCreated && m_fSoundVolume > 0.0f; }
    void PlaceInstance(ISoundInstance& instance, float x, float y, float z, float scale) const;
    SMusicInfo* FindBusyChannel(uint32_t key);
    float CurrentSecond() const;

    bool m_isMuted = false;
    float m_fxPosition = 0.0f, m_fyPosition = 0.0f, m_fzPosition = 0.0f;
    float m_fSoundScale = 200.0f;
    float m_fAmbienceSoundScale = 1000.0f;
    float m_fSoundVolume = 1.0f;
    float m_fMusicVolume = 1.0f;
    float m_fBackupMusicVolume = 0.0f;
    float m_fBackupSoundVolume = 0.0f;
    std::array<SMusicInfo, kMusicChannelCount> m_MusicInstances{};
    std::map<std::string, float> m_PlaySoundHistoryMap;

    bool m_isCreated = false;
    CSoundManager2D m_manager2D;
    CSoundManager3D m_manager3D;
    CSoundManagerStream m_managerStream;
};
