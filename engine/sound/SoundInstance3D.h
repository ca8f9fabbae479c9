#pragma once

#include "sound/SoundSampleInstance.h"

// A positioned sample. The engine's z axis points the other way from the library's.
class CSoundInstance3D : public CSoundSampleInstance
{
public:
    CSoundInstance3D() : CSoundSampleInstance(true) {}

    void Play(int loopCount = 1, uint32_t minimumIntervalMs = 0) override;
    void SetPosition(float x, float y, float z) override;
    void SetOrientation(float, float, float, float, float, float) override {}
    void SetVelocity(float x, float y, float z, float magnitude) override;

private:
    // New data starts at the listener until the sound is placed.
    void OnSoundAttached() override;
};
