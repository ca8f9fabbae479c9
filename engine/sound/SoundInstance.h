#pragma once

#include "sound/SoundBase.h"

class CSoundData;

// One playback slot of a sound manager's pool: a 2D sample, a 3D sample or a music stream.
class ISoundInstance : public CSoundBase
{
public:
    ~ISoundInstance() override = default;

    virtual bool Initialize() = 0;
    virtual void Destroy() = 0;
    // Attaches the data (2D and 3D); false with a log line when it cannot be played.
    virtual bool SetSound(CSoundData* data) = 0;
    // loopCount 0 repeats without end; a 3D sample does not start again within minimumIntervalMs
    // of the last start of the same data.
    virtual void Play(int loopCount = 1, uint32_t minimumIntervalMs = 0) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual float GetVolume() = 0;
    // Clamped to 0..1.
    virtual void SetVolume(float volume) = 0;
    virtual bool IsDone() = 0;
    virtual void SetPosition(float x, float y, float z) = 0;
    virtual void SetOrientation(float fx, float fy, float fz, float ux, float uy, float uz) = 0;
    virtual void SetVelocity(float x, float y, float z, float magnitude) = 0;
};
