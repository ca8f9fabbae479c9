#include "sound/SoundInstance3D.h"

#include "base/Timer.h"
#include "sound/SoundData.h"

void CSoundInstance3D::OnSoundAttached()
{
    Library().SetSamplePosition(Sample(), 0.0f, 0.0f, 0.0f);
}

void CSoundInstance3D::Play(int loopCount, uint32_t minimumIntervalMs)
{
    CSoundData* data = GetAttachedData();
    if (!data)
        return;
    // Data that never played starts at once, even in the first moments after the timer base
    // was set.
    const uint32_t now = TimerGetMSec();
    if (data->HasPlayed() && now - data->GetLastPlayTime() < minimumIntervalMs)
        return;
    data->SetLastPlayTime(now);
    CSoundSampleInstance::Play(loopCount);
}

void CSoundInstance3D::SetPosition(float x, float y, float z)
{
    Library().SetSamplePosition(Sample(), x, y, -z);
}

void CSoundInstance3D::SetVelocity(float x, float y, float z, float magnitude)
{
    Library().SetSampleVelocity(Sample(), x, y, z, magnitude);
}
