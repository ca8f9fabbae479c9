/*
 * Declares the sound instance whose sample is placed in the world. It holds a sample handle and
 * one data reference; position and velocity reach the library, while orientation is accepted and
 * ignored.
 */
#pragma once

#include "app/SoundInstance.h"

// A positioned sample. The engine's z axis points the other way from the library's.
class CSoundInstance3D : public ISoundInstance
{
public:
    ~CSoundInstance3D() override;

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
    void SetPosition(float x, float y, float z) override;
    void SetOrientation(float, float, float, float, float, float) override {}
    void SetVelocity(float x, float y, float z, float magnitude) override;

    CSoundData* GetAttachedData() const { return m_data; }

private:
    // 0 while no sample is held, which Initialize and Destroy test.
    platform::sound::Handle m_sample = 0;
    // Null until SetSound succeeds and again after it fails; Play does nothing then.
    CSoundData* m_data = nullptr;
};
