/*
 * Ties one library sample to the sound data it plays and forwards the playback calls to the
 * library. Initialize must come first to allocate the sample, SetSound then attaches data, and
 * Destroy returns both; it clears what it frees, so the destructor may run it again.
 */
#include "sound/SoundSampleInstance.h"

#include "base/LogFile.h"
#include "sound/SoundData.h"

#include <algorithm>

CSoundSampleInstance::~CSoundSampleInstance()
{
    Destroy();
}

bool CSoundSampleInstance::Initialize()
{
    if (!m_sample)
        m_sample = Library().AllocateSample(m_positioned);
    return m_sample != 0;
}

void CSoundSampleInstance::Destroy()
{
    if (m_data)
        m_data->Release();
    m_data = nullptr;
    if (m_sample)
        Library().ReleaseSample(m_sample);
    m_sample = 0;
}

bool CSoundSampleInstance::SetSound(CSoundData* data)
{
    // Takes the new use before the old one is released: setting the same data again moves its
    // count from 1 to 2 and back to 1, never through 0.
    const platform::sound::Handle sound = data->Get();
    if (m_data)
        m_data->Release();
    m_data = nullptr;
    // Also without a sound, so that the sample cannot play the sound it had before.
    if (!Library().SetSampleSound(m_sample, sound))
    {
        if (sound || data->IsFirstFailedUse())
        {
            const std::string error = sound ? Library().LastError() : "the sound file cannot be loaded";
            TraceError("%s: %s", error.c_str(), data->GetFileName().c_str());
        }
        // Get counted a use even though nothing was attached, so it is returned here.
        data->Release();
        return false;
    }
    m_data = data;
    OnSoundAttached();
    return true;
}

void CSoundSampleInstance::Play(int loopCount, uint32_t)
{
    Library().PlaySample(m_sample, loopCount);
}

void CSoundSampleInstance::Pause()
{
    Library().PauseSample(m_sample);
}

void CSoundSampleInstance::Resume()
{
    Library().ResumeSample(m_sample);
}

void CSoundSampleInstance::Stop()
{
    Library().EndSample(m_sample);
}

float CSoundSampleInstance::GetVolume()
{
    return Library().SampleVolume(m_sample);
}

void CSoundSampleInstance::SetVolume(float volume)
{
    Library().SetSampleVolume(m_sample, std::clamp(volume, 0.0f, 1.0f));
}

bool CSoundSampleInstance::IsDone()
{
    return Library().IsSampleDone(m_sample);
}
