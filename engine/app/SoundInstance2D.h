/*
 * Declares the sound instance that pairs one library sample with one piece of sound data.
 * Position, orientation and velocity are accepted and do nothing, so callers can drive it through
 * the common interface.
 */
#pragma once

#include "app/SoundInstance.h"

// A sample that plays on the listener (interface sounds).
class CSoundInstance2D : public ISoundInstance
{
public:
    ~CSoundInstance2D() override;

    bool Initialize() override;
    void Destroy() override;
    bool SetSound(CSoundData* data) override;
    void Play(int loopCount = 1, uint32_t minimumIntervalMs = 0) override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    float GetVolume() override;
    void SetVolume(float volume) override;
    bool IsDone() override;
    void SetPosition(float, float, float) override {}
    void SetOrientation(float, float, float, float, float, float) override {}
    void SetVelocity(float, float, float, float) override {}

    CSoundData* GetAttachedData() const { return m_data; }

private:
    // 0 while no sample is held.
    platform::sound::Handle m_sample = 0;
    // Holds one reference, released by Destroy or when another sound replaces it; null without a
    // sound.
    CSoundData* m_data = nullptr;
};
