/*
 * Plays sounds that have no place in the world. Initialize takes a sample from the sound library,
 * SetSound attaches data to it, and the playback calls pass its handle on. Destroy gives back the
 * data reference and the sample; it clears both members, so the destructor can run it again
 * without a second release.
 */
#include "app/SoundInstance2D.h"

#include "app/SoundData.h"
#include "base/LogFile.h"

#include <algorithm>

CSoundInstance2D::~CSoundInstance2D()
{
    Destroy();
}

bool CSoundInstance2D::Initialize()
{
    // A repeated call keeps the sample already held.
    if (!m_sample)
        m_sample = Library().AllocateSample(false);
    return m_sample != 0;
}

void CSoundInstance2D::Destroy()
{
    if (m_data)
        m_data->Release();
    m_data = nullptr;
    if (m_sample)
        Library().ReleaseSample(m_sample);
    m_sample = 0;
}

// The instance takes over the caller's reference: on success the data is stored without adding
// another.
bool CSoundInstance2D::SetSound(CSoundData* data)
{
    // Also without a sound, so that the sample cannot play the sound it had before.
    const platform::sound::Handle sound = data->Get();
    if (Library().SetSampleSound(m_sample, sound))
    {
        if (m_data)
            m_data->Release();
        m_data = data;
        return true;
    }
    const std::string error = sound ? Library().LastError() : "the sound file cannot be loaded";
    if (m_data)
        m_data->Release();
    m_data = nullptr;
    data->Release();
    TraceError("%s: %s", error.c_str(), data->GetFileName().c_str());
    return false;
}

// The minimum interval is ignored here; the 3D instance honours it.
void CSoundInstance2D::Play(int loopCount, uint32_t)
{
    Library().PlaySample(m_sample, loopCount);
}

void CSoundInstance2D::Pause()
{
    Library().PauseSample(m_sample);
}

void CSoundInstance2D::Resume()
{
    Library().ResumeSample(m_sample);
}

void CSoundInstance2D::Stop()
{
    Library().EndSample(m_sample);
}

float CSoundInstance2D::GetVolume()
{
    return Library().SampleVolume(m_sample);
}

void CSoundInstance2D::SetVolume(float volume)
{
    // 1.5 is sent as 1.0 and -0.2 as 0.0.
    Library().SetSampleVolume(m_sample, std::clamp(volume, 0.0f, 1.0f));
}

bool CSoundInstance2D::IsDone()
{
    return Library().IsSampleDone(m_sample);
}
