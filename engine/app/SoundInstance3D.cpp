/*
 * Plays sounds at a position. Initialize takes a positional sample, SetSound attaches data and
 * puts the sample at the origin, and SetPosition then moves it. Play needs attached data and may
 * skip a start that follows the last one too closely. Destroy returns the data reference and the
 * sample and can be repeated.
 */
#include "app/SoundInstance3D.h"

#include "app/SoundData.h"
#include "base/LogFile.h"
#include "base/Timer.h"

#include <algorithm>

CSoundInstance3D::~CSoundInstance3D()
{
    Destroy();
}

bool CSoundInstance3D::Initialize()
{
    if (!m_sample)
        m_sample = Library().AllocateSample(true);
    return m_sample != 0;
}

void CSoundInstance3D::Destroy()
{
    if (m_data)
        m_data->Release();
    m_data = nullptr;
    if (m_sample)
        Library().ReleaseSample(m_sample);
    m_sample = 0;
}

// Uses up the caller's reference either way: success stores it in m_data, failure releases it once
// the file name has been logged.
bool CSoundInstance3D::SetSound(CSoundData* data)
{
    const platform::sound::Handle sound = data->Get();
    if (m_data)
        m_data->Release();
    m_data = nullptr;
    // Also without a sound, so that the sample cannot play the sound it had before.
    if (!Library().SetSampleSound(m_sample, sound))
    {
        const std::string error = sound ? Library().LastError() : "the sound file cannot be loaded";
        TraceError("%s: %s", error.c_str(), data->GetFileName().c_str());
        data->Release();
        return false;
    }
    m_data = data;
    // Otherwise the new sound would start where the previous one was left.
    Library().SetSamplePosition(m_sample, 0.0f, 0.0f, 0.0f);
    return true;
}

void CSoundInstance3D::Play(int loopCount, uint32_t minimumIntervalMs)
{
    if (!m_data)
        return;
    // Data that never played starts at once, even in the first moments after the timer base
    // was set.
    const uint32_t now = TimerGetMSec();
    // The time is kept in the data, so instances sharing it share the interval. With 100 ms and a
    // last start at 1000, a call at 1060 is skipped and one at 1100 plays. The unsigned difference
    // stays right when the counter wraps.
    if (m_data->HasPlayed() && now - m_data->GetLastPlayTime() < minimumIntervalMs)
        return;
    m_data->SetLastPlayTime(now);
    Library().PlaySample(m_sample, loopCount);
}

void CSoundInstance3D::Pause()
{
    Library().PauseSample(m_sample);
}

void CSoundInstance3D::Resume()
{
    Library().ResumeSample(m_sample);
}

void CSoundInstance3D::Stop()
{
    Library().EndSample(m_sample);
}

float CSoundInstance3D::GetVolume()
{
    return Library().SampleVolume(m_sample);
}

void CSoundInstance3D::SetVolume(float volume)
{
    Library().SetSampleVolume(m_sample, std::clamp(volume, 0.0f, 1.0f));
}

bool CSoundInstance3D::IsDone()
{
    return Library().IsSampleDone(m_sample);
}

void CSoundInstance3D::SetPosition(float x, float y, float z)
{
    Library().SetSamplePosition(m_sample, x, y, -z);
}

void CSoundInstance3D::SetVelocity(float x, float y, float z, float magnitude)
{
    Library().SetSampleVelocity(m_sample, x, y, z, magnitude);
}
