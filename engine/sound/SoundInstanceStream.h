#pragma once

#include "sound/SoundInstance.h"

// A music stream; the stream manager opens files into it by name. Without a stream every
// operation but IsDone does nothing.
class CSoundInstanceStream : public ISoundInstance
{
public:
    ~CSoundInstanceStream() override;

    bool Initialize() override { return true; }
    void Destroy() override;
    bool SetSound(CSoundData*) override { return true; }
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

    // Holds a newly opened stream, closing the previous one.
    void SetStream(platform::sound::Handle stream);
    bool HasStream() const { return m_stream != 0; }

private:
    platform::sound::Handle m_stream = 0;
};
