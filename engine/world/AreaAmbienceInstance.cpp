// The ambience sounds of an area and their three play rules.
#include "world/Area.h"

#include "base/Random.h"
#include "base/Timer.h"

#include <cmath>

namespace
{
constexpr int kLoopEndless = 0;
constexpr int kPlayOnce = 1;

float GameSeconds()
{
    // Without a timer the time stays at 0, and PlayStep then never plays, because it needs a time
    // above fNextPlayTime.
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentSecond() : 0.0f;
}
} // namespace

void CArea::SAmbienceInstance::Clear()
{
    fx = fy = fz = 0.0f;
    dwRange = 0;
    fMaxVolumeAreaPercentage = 0.0f;
    iPlaySoundIndex = -1;
    fNextPlayTime = 0.0f;
    AmbienceData = TPropertyAmbience();
    m_playRoutine = nullptr;
}

// The match is exact and case-sensitive; any other text leaves the pointer null, and Tick then
// does nothing. Call this after AmbienceData is filled, as BuildAmbience does.
void CArea::SAmbienceInstance::SelectPlayRoutine()
{
    const std::string& type = AmbienceData.strPlayType;
    if (type == "ONCE")
        m_playRoutine = &SAmbienceInstance::PlayOnce;
    else if (type == "STEP")
        m_playRoutine = &SAmbienceInstance::PlayStep;
    else if (type == "LOOP")
        m_playRoutine = &SAmbienceInstance::PlayLoop;
    else
        m_playRoutine = nullptr;
}

void CArea::SAmbienceInstance::Tick(float x, float y, float z)
{
    if (dwRange == 0 || !m_playRoutine)
        return;
    (this->*m_playRoutine)(x, y, z);
}

// fMaxVolumeAreaPercentage is used as a fraction of the range. With a range of 1000 and 0.2, the
// volume is full up to 200, and at 600 it is 1 - 400 / 800 = 0.5. A fraction of 0 or of 1 and more
// gives full volume everywhere, which also keeps the divisor above zero.
float CArea::SAmbienceInstance::VolumeAt(int distance) const
{
    const float range = static_cast<float>(dwRange);
    const float fullVolumeRange = range * fMaxVolumeAreaPercentage;
    const float d = static_cast<float>(distance);
    if (fullVolumeRange <= 0.0f || d <= fullVolumeRange || range <= fullVolumeRange)
        return 1.0f;
    return 1.0f - (d - fullVolumeRange) / (range - fullVolumeRange);
}

int CArea::SAmbienceInstance::DistanceTo(float x, float y, float z) const
{
    const float dx = x - fx, dy = y - fy, dz = z - fz;
    // The cast drops the fraction, so 999.9 becomes 999 and still counts as inside a range of
    // 1000.
    return static_cast<int>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

const char* CArea::SAmbienceInstance::FirstSoundFile() const
{
    return AmbienceData.AmbienceSoundVector.empty() ? nullptr : AmbienceData.AmbienceSoundVector.front().c_str();
}

void CArea::SAmbienceInstance::PlayOnce(float x, float y, float z)
{
    // The 64-bit cast lets a signed distance and an unsigned range compare by value.
    if (DistanceTo(x, y, z) >= static_cast<int64_t>(dwRange))
    {
        // Forgotten, not stopped: coming back plays it again even while it still sounds.
        iPlaySoundIndex = -1;
        return;
    }
    const char* file = FirstSoundFile();
    if (iPlaySoundIndex >= 0 || !file || !ms_soundPlayer.playAmbience3D)
        return;
    // A negative result leaves the index negative, so the next tick tries again.
    iPlaySoundIndex = ms_soundPlayer.playAmbience3D(fx, fy, fz, file, kPlayOnce);
}

void CArea::SAmbienceInstance::PlayStep(float x, float y, float z)
{
    if (DistanceTo(x, y, z) >= static_cast<int64_t>(dwRange))
    {
        iPlaySoundIndex = -1;
        // Zero makes the sound due at once when the player comes back into range.
        fNextPlayTime = 0.0f;
        return;
    }
    const float now = GameSeconds();
    if (now <= fNextPlayTime)
        return;
    if (const char* file = FirstSoundFile(); file && ms_soundPlayer.playAmbience3D)
        ms_soundPlayer.playAmbience3D(fx, fy, fz, file, kPlayOnce);
    // At second 100, with an interval of 10 and a random part of 3, the next sound comes after
    // 113. The time moves on even if nothing could be played.
    fNextPlayTime = now + AmbienceData.fPlayInterval + RandomFloat(0.0f, AmbienceData.fPlayIntervalVariation);
}

void CArea::SAmbienceInstance::PlayLoop(float x, float y, float z)
{
    const int distance = DistanceTo(x, y, z);
    if (distance >= static_cast<int64_t>(dwRange))
    {
        if (iPlaySoundIndex >= 0 && ms_soundPlayer.stop3D)
            ms_soundPlayer.stop3D(iPlaySoundIndex);
        iPlaySoundIndex = -1;
        return;
    }
    // The endless sound is started once per visit; later ticks only adjust its volume.
    if (iPlaySoundIndex < 0)
    {
        const char* file = FirstSoundFile();
        if (!file || !ms_soundPlayer.playAmbience3D)
            return;
        iPlaySoundIndex = ms_soundPlayer.playAmbience3D(fx, fy, fz, file, kLoopEndless);
        if (iPlaySoundIndex < 0)
            return;
    }
    if (ms_soundPlayer.setVolume3D)
        ms_soundPlayer.setVolume3D(iPlaySoundIndex, VolumeAt(distance));
}
