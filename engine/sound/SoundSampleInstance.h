#pragma once

#include "sound/SoundInstance.h"

// A pool slot that plays one library sample with the data attached to it: what 2D and 3D
// samples share. The slot holds one use of its data from SetSound until the next SetSound or
// Destroy.
class CSoundSampleInstance : public ISoundInstance
{
public:
    ~CSoundSampleInstance() override;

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

    CSoundData* GetAttachedData() const { return m_data; }

protected:
    // positioned: the sample is placed in space (3D) rather than on the listener.
    explicit CSoundSampleInstance(bool positioned) : m_positioned(positioned) {}

    // Called when SetSound has attached new data.
    virtual void OnSoundAttached() {}

    platform::sound::Handle Sample() const { return m_sample; }

private:
    const bool m_positioned;
    platform::sound::Handle m_sample = 0;
    CSoundData* m_data = nullptr;
};
