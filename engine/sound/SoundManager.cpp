/*
 * Turns play requests into work for three instance pools and runs the music fades. A sound request
 * checks CanPlaySound, takes an instance by file name, places it relative to the stored listener
 * position if it is 3D, sets the volume and starts it. Each music channel pairs a stream instance
 * with an SMusicInfo record of the same index; the fade calls only change that record, and Update
 * moves the volume and passes it to the stream. Music is found again by the CRC of its name, so
 * callers need not know the channel.
 */
#include "sound/SoundManager.h"

#include "base/FilePath.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "pack/CRC32.h"

#include <algorithm>
#include <cmath>

namespace
{
// Character sounds farther than 5000 units from the listener are not played (squared).
constexpr float kCharacterSoundMaxDistanceSquared = 25000000.0f;
// A character sound does not start again sooner than this (seconds).
constexpr float kCharacterSoundMinInterval = 0.3f;
// Volume taken off per Update: a channel at 1.0 needs about 100 updates to fall silent.
constexpr float kFadeOutAllStep = 0.01f;
} // namespace

CSoundManager::CSoundManager() = default;

CSoundManager::~CSoundManager()
{
    if (m_isCreated)
        Destroy();
}

bool CSoundManager::Create()
{
    if (!m_manager2D.Initialize())
    {
        Tracen("CSoundManager::Create - Sound2D::Initialize - FAILURE");
        return false;
    }
    if (!m_managerStream.Initialize())
    {
        Tracen("CSoundManager::Create - SoundStream::Initialize - FAILURE");
        return false;
    }
    if (!m_manager3D.Initialize())
    {
        Tracen("CSoundManager::Create - Sound3D::Initialize - FAILURE");
        return false;
    }
    m_isCreated = true;
    return true;
}

void CSoundManager::Destroy()
{
    m_managerStream.Destroy();
    m_manager3D.Destroy();
    m_manager2D.Destroy();
    m_PlaySoundHistoryMap.clear();
    // The streams are closed by now, so no record may go on claiming a name or a fade.
    m_MusicInstances = {};
    m_isCreated = false;
}

// The low branch lets 0 stay 0, where the power would still give 0.1. Examples: 0.05 stays 0.05,
// 0.5 gives about 0.316 and 1 gives 1.
float CSoundManager::VolumeCurve(float x)
{
    if (x < 0.1f)
        return x;
    return std::pow(10.0f, x - 1.0f);
}

// The path is normalised first, so spellings that NormalizePath makes equal share one key and find
// the same channel.
uint32_t CSoundManager::MusicNameKey(const char* fileName)
{
    std::string normalised;
    NormalizePath(fileName, normalised);
    return GetCaseCRC32(normalised.data(), normalised.size());
}

const CSoundManager::SMusicInfo* CSoundManager::GetMusicInfo(int channel) const
{
    if (channel < 0 || channel >= kMusicChannelCount)
        return nullptr;
    return &m_MusicInstances[static_cast<std::size_t>(channel)];
}

void CSoundManager::Update()
{
    for (int i = 0; i < kMusicChannelCount; ++i)
    {
        SMusicInfo& music = m_MusicInstances[static_cast<std::size_t>(i)];
        switch (music.MusicState)
        {
        case MUSIC_STATE_FADE_IN:
            music.fVolume += music.fVolumeSpeed;
            // The target is read afresh on each update, so a volume change during the fade takes
            // effect. With a target of 0.5 and a step of 0.2 from 0, the channel goes 0.2, 0.4,
            // then is held at 0.5 and becomes PLAY.
            if (music.fVolume >= m_fMusicVolume)
            {
                music.fVolume = m_fMusicVolume;
                music.MusicState = MUSIC_STATE_PLAY;
                music.fVolumeSpeed = 0.0f;
            }
            break;
        case MUSIC_STATE_FADE_OUT:
            music.fVolume -= music.fVolumeSpeed;
            if (music.fVolume <= 0.0f)
            {
                music.fVolume = 0.0f;
                music.fVolumeSpeed = 0.0f;
                music.MusicState = MUSIC_STATE_OFF;
                // Closes the stream and clears the record, which frees the channel for
                // FadeInMusic. The SetVolume after the switch then finds no stream and does
                // nothing.
                StopMusic(i);
            }
            break;
        case MUSIC_STATE_FADE_LIMIT_OUT:
            music.fVolume -= music.fVolumeSpeed;
            if (music.fVolume <= music.fLimitVolume)
            {
                music.fVolume = music.fLimitVolume;
                music.MusicState = MUSIC_STATE_PLAY;
                music.fVolumeSpeed = 0.0f;
            }
            break;
        // Channels that are off or playing steadily have no volume to move.
        default: continue;
        }
        if (ISoundInstance* instance = m_managerStream.GetInstanceByIndex(i))
            instance->SetVolume(music.fVolume);
    }
}

// Only stored: PlaceInstance subtracts it when a sound starts, so sounds already playing are not
// moved by this call.
void CSoundManager::SetListenerPosition(float x, float y, float z)
{
    m_fxPosition = x;
    m_fyPosition = y;
    m_fzPosition = z;
}

void CSoundManager::SetListenerOrientation(float fx, float fy, float fz, float ux, float uy, float uz)
{
    if (m_isCreated)
        m_manager3D.SetListenerOrientation(fx, fy, fz, ux, uy, uz);
}

// Gives the instance an offset from the listener, not a world position. With the listener at x
// 1000 and the source at x 1400, a scale of 200 gives 2 and a scale of 1000 gives 0.4, so a larger
// scale brings the sound closer.
void CSoundManager::PlaceInstance(ISoundInstance& instance, float x, float y, float z, float scale) const
{
    instance.SetPosition((x - m_fxPosition) / scale, (y - m_fyPosition) / scale, (z - m_fzPosition) / scale);
}

void CSoundManager::PlaySound2D(const char* fileName)
{
    // Also false at volume 0, so a muted manager starts no new sounds.
    if (!CanPlaySound())
        return;
    ISoundInstance* instance = m_manager2D.GetInstance(fileName);
    if (!instance)
        return;
    instance->SetVolume(m_fSoundVolume);
    instance->Play(1);
}

void CSoundManager::PlaySound3D(float x, float y, float z, const char* fileName, int loopCount)
{
    if (!CanPlaySound())
        return;
    ISoundInstance* instance = m_manager3D.GetInstanceByIndex(m_manager3D.GetInstance(fileName));
    if (!instance)
        return;
    PlaceInstance(*instance, x, y, z, m_fSoundScale);
    instance->SetVolume(m_fSoundVolume);
    instance->Play(loopCount);
}

// Returns the pool index, which SetSoundVolume3D and StopSound3D take, or -1 when no sound was
// started.
int CSoundManager::PlayAmbienceSound3D(float x, float y, float z, const char* fileName, int loopCount)
{
    if (!CanPlaySound())
        return -1;
    const int index = m_manager3D.GetInstance(fileName);
    ISoundInstance* instance = m_manager3D.GetInstanceByIndex(index);
    if (!instance)
        return -1;
    PlaceInstance(*instance, x, y, z, m_fAmbienceSoundScale);
    instance->SetVolume(m_fSoundVolume);
    instance->Play(loopCount);
    return index;
}

float CSoundManager::CurrentSecond() const
{
    if (const CTimer* timer = CTimer::InstancePtr())
        return timer->GetCurrentSecond();
    return static_cast<float>(TimerGetMSec()) / 1000.0f;
}

// With checkDistance false both the distance limit and the repeat interval are skipped.
void CSoundManager::PlayCharacterSound3D(float x, float y, float z, const char* fileName, bool checkDistance)
{
    if (!CanPlaySound())
        return;
    if (checkDistance)
    {
        // Height is ignored. Offsets of 3000 and 4000 give exactly 25000000, which still plays.
        const float dx = x - m_fxPosition;
        const float dy = y - m_fyPosition;
        if (dx * dx + dy * dy > kCharacterSoundMaxDistanceSquared)
            return;
        const float now = CurrentSecond();
        // The history is kept per file name, not per source: two characters using the same file
        // within the interval produce one sound.
        const auto last = m_PlaySoundHistoryMap.find(fileName);
        if (last != m_PlaySoundHistoryMap.end() && now - last->second < kCharacterSoundMinInterval)
            return;
        // Refused requests do not get here, so the interval counts from the last accepted one:
        // after a sound at 0.0 s, one at 0.2 s is refused and one at 0.35 s plays.
        m_PlaySoundHistoryMap[fileName] = now;
    }
    ISoundInstance* instance = m_manager3D.GetInstanceByIndex(m_manager3D.GetInstance(fileName));
    if (!instance)
        return;
    PlaceInstance(*instance, x, y, z, m_fSoundScale);
    instance->SetVolume(m_fSoundVolume);
    instance->Play(1);
}

void CSoundManager::PlayFrameSounds3D(float x, float y, float z, uint32_t frame, const TSoundInstanceVector& sounds,
                                      bool checkDistance)
{
    for (const TSoundInstance& sound : sounds)
    {
        // The frame must match exactly, so a caller that skips a frame number also skips its
        // sounds.
        if (sound.dwFrame == frame)
            PlayCharacterSound3D(x, y, z, sound.strSoundFileName.c_str(), checkDistance);
    }
}

// The volume goes to the instance as given; it is not multiplied by m_fSoundVolume.
void CSoundManager::SetSoundVolume3D(int instanceIndex, float volume)
{
    if (ISoundInstance* instance = m_manager3D.GetInstanceByIndex(instanceIndex))
        instance->SetVolume(volume);
}

void CSoundManager::StopSound3D(int instanceIndex)
{
    if (ISoundInstance* instance = m_manager3D.GetInstanceByIndex(instanceIndex))
        instance->Stop();
}

// Covers the 3D pool only; interface sounds and music go on. Clearing the history lets character
// sounds start again without waiting for the interval.
void CSoundManager::StopAllSound()
{
    for (int i = 0; i < CSoundManager3D::kInstanceCount; ++i)
        m_manager3D.GetInstanceByIndex(i)->Stop();
    m_PlaySoundHistoryMap.clear();
}

void CSoundManager::PlayMusic(int channel, const char* fileName, float volume, float fadeStep)
{
    if (channel < 0 || channel >= kMusicChannelCount || !m_isCreated)
        return;
    ISoundInstance* instance = m_managerStream.GetInstanceByIndex(channel);
    if (!instance)
    {
        TraceError("CSoundManager::PlayMusic - There is no stream sound instance : %s", fileName);
        return;
    }
    // The stream must be open before SetVolume and Play, which do nothing on an instance without
    // one. On failure the channel's record is left as it was.
    if (!m_managerStream.OpenStream(channel, fileName))
    {
        TraceError("CSoundManager::PlayMusic - Failed to load stream sound : %s", fileName);
        return;
    }
    instance->SetVolume(volume);
    instance->Play(0);
    SMusicInfo& music = m_MusicInstances[static_cast<std::size_t>(channel)];
    music.dwMusicFileNameCRC = MusicNameKey(fileName);
    // Every start enters as a fade in; Update turns it into PLAY once the volume has reached
    // m_fMusicVolume.
    music.MusicState = MUSIC_STATE_FADE_IN;
    music.fVolume = volume;
    music.fVolumeSpeed = fadeStep;
}

void CSoundManager::PlayMusicOnFirstChannel(const char* fileName)
{
    // Starts at the target volume, so a step of 0 is enough: the next Update finds the level
    // reached and sets PLAY.
    PlayMusic(0, fileName, m_fMusicVolume, 0.0f);
}

// A channel that is fading out still counts as busy, which lets FadeInMusic turn it round.
CSoundManager::SMusicInfo* CSoundManager::FindBusyChannel(uint32_t key)
{
    for (SMusicInfo& music : m_MusicInstances)
    {
        if (music.MusicState != MUSIC_STATE_OFF && music.dwMusicFileNameCRC == key)
            return &music;
    }
    return nullptr;
}

void CSoundManager::FadeInMusic(const char* fileName, float fadeStep)
{
    // Music that is already sounding is not reopened: fVolume is kept, so a track fading out at
    // 0.4 rises again from 0.4. The other channels are left alone in this case.
    if (SMusicInfo* music = FindBusyChannel(MusicNameKey(fileName)))
    {
        music->MusicState = MUSIC_STATE_FADE_IN;
        music->fVolumeSpeed = fadeStep;
        return;
    }
    // This only marks the channels; they stay busy until Update brings them to 0. The new music
    // therefore takes another channel and overlaps the old, and with all three busy it is not
    // started.
    FadeOutAllMusic();
    for (int i = 0; i < kMusicChannelCount; ++i)
    {
        if (m_MusicInstances[static_cast<std::size_t>(i)].MusicState != MUSIC_STATE_OFF)
            continue;
        PlayMusic(i, fileName, 0.0f, fadeStep);
        return;
    }
}

void CSoundManager::FadeOutMusic(const char* fileName, float fadeStep)
{
    SMusicInfo* music = FindBusyChannel(MusicNameKey(fileName));
    if (!music)
    {
        Tracenf("FadeOutMusic: %s - ERROR NOT EXIST", fileName);
        return;
    }
    // The channel keeps its stream and its name until Update reaches 0 and calls StopMusic.
    music->MusicState = MUSIC_STATE_FADE_OUT;
    music->fVolumeSpeed = fadeStep;
}

void CSoundManager::FadeLimitOutMusic(const char* fileName, float limitVolume, float fadeStep)
{
    SMusicInfo* music = FindBusyChannel(MusicNameKey(fileName));
    if (!music)
    {
        Tracenf("FadeOutMusic: %s - ERROR NOT EXIST", fileName);
        return;
    }
    music->MusicState = MUSIC_STATE_FADE_LIMIT_OUT;
    music->fVolumeSpeed = fadeStep;
    // The limit goes through the curve, unlike the value given to SetMusicVolume: 0.5 becomes
    // about 0.316.
    music->fLimitVolume = VolumeCurve(limitVolume);
}

void CSoundManager::FadeOutAllMusic()
{
    for (SMusicInfo& music : m_MusicInstances)
    {
        if (music.MusicState == MUSIC_STATE_OFF)
            continue;
        music.MusicState = MUSIC_STATE_FADE_OUT;
        // Replaces the step of a channel that was already fading out.
        music.fVolumeSpeed = kFadeOutAllStep;
    }
}

void CSoundManager::StopMusic(int channel)
{
    ISoundInstance* instance = m_managerStream.GetInstanceByIndex(channel);
    // The array access below relies on this check to turn away an index that has no stream
    // instance.
    if (!instance)
        return;
    instance->Stop();
    SMusicInfo& music = m_MusicInstances[static_cast<std::size_t>(channel)];
    music.dwMusicFileNameCRC = 0;
    music.MusicState = MUSIC_STATE_OFF;
    music.fVolume = 0.0f;
    music.fVolumeSpeed = 0.0f;
}

void CSoundManager::SetMusicVolume(float volume)
{
    // A NaN from a script would never let a fade reach its level.
    if (std::isnan(volume))
        return;
    if (m_isMuted)
    {
        // Stored without clamping; RestoreVolume passes it through this method again, which clamps
        // it.
        m_fBackupMusicVolume = volume;
        return;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    m_fMusicVolume = volume;
    m_fBackupMusicVolume = volume;
    for (int i = 0; i < kMusicChannelCount; ++i)
    {
        SMusicInfo& music = m_MusicInstances[static_cast<std::size_t>(i)];
        // Channels fading out are skipped so that they keep sinking. One fading in keeps its
        // fVolume, and Update carries on from there towards the new m_fMusicVolume.
        if (music.MusicState != MUSIC_STATE_PLAY && music.MusicState != MUSIC_STATE_FADE_IN &&
            music.MusicState != MUSIC_STATE_FADE_LIMIT_OUT)
            continue;
        // A playing channel keeps the new level, so that a later fade starts from what is heard.
        if (music.MusicState == MUSIC_STATE_PLAY)
            music.fVolume = volume;
        m_managerStream.GetInstanceByIndex(i)->SetVolume(volume);
    }
}

void CSoundManager::SetSoundVolume(float volume)
{
    // std::clamp would let a NaN through, and CanPlaySound would then refuse every sound.
    if (std::isnan(volume))
        return;
    if (m_isMuted)
    {
        m_fBackupSoundVolume = volume;
        return;
    }
    volume = std::clamp(volume, 0.0f, 1.0f);
    m_fSoundVolume = volume;
    m_fBackupSoundVolume = volume;
}

void CSoundManager::SetSoundVolumef(float volume)
{
    SetSoundVolume(VolumeCurve(volume));
}

void CSoundManager::SetSoundVolumeGrade(int grade)
{
    // The cast keeps the fraction that integer division would drop: grade 3 gives 0.6 and a volume
    // of about 0.398, grade 0 gives silence. A grade above 5 is clamped to full volume.
    SetSoundVolume(VolumeCurve(static_cast<float>(grade) / 5.0f));
}

// Positions are divided by the scale: only a positive number is taken.
void CSoundManager::SetSoundScale(float scale)
{
    // A NaN fails this test too, and the previous scale stays.
    if (scale > 0.0f)
        m_fSoundScale = scale;
}

void CSoundManager::SetAmbienceSoundScale(float scale)
{
    if (scale > 0.0f)
        m_fAmbienceSoundScale = scale;
}

void CSoundManager::MuteVolume()
{
    // A second mute would save the zeros as the levels to restore.
    if (m_isMuted)
        return;
    // Copied first because the setters below overwrite both the current and the backup levels with
    // 0.
    const float music = m_fMusicVolume;
    const float sound = m_fSoundVolume;
    SetMusicVolume(0.0f);
    SetSoundVolume(0.0f);
    m_fBackupMusicVolume = music;
    m_fBackupSoundVolume = sound;
    // Set last: with the flag on, the setters would only store their value and nothing would go
    // silent.
    m_isMuted = true;
}

void CSoundManager::RestoreVolume()
{
    // Cleared first, or the setters would only write the backups again. A volume set while muted
    // is in the backup, so muting at 0.8 and then setting 0.5 restores 0.5.
    m_isMuted = false;
    SetMusicVolume(m_fBackupMusicVolume);
    SetSoundVolume(m_fBackupSoundVolume);
}
