#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

// Samples of a live sound source (a decoder running on its own thread) on their way to a live
// stream of the sound library: interleaved signed 16-bit samples of one or two channels, at
// most a fixed number of frames (one sample per channel each) held at a time. Any thread may
// push and pop. Once closed it is empty and refuses more samples, so the producer can stop.
namespace platform::sound
{
class LivePcmQueue
{
public:
    static constexpr int kMinSampleRate = 8000;
    static constexpr int kMaxSampleRate = 192000;

    // A format outside 1..2 channels or kMinSampleRate..kMaxSampleRate makes a closed queue
    // (IsValid false); maxFrames 0 means two seconds.
    LivePcmQueue(int channels, int sampleRate, std::size_t maxFrames = 0);
    LivePcmQueue(const LivePcmQueue&) = delete;
    LivePcmQueue& operator=(const LivePcmQueue&) = delete;

    bool IsValid() const { return m_valid; }
    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }
    std::size_t MaxFrames() const { return m_maxFrames; }

    // Appends up to `frames` frames; the number taken (fewer when the queue is full, 0 when
    // closed). samples holds frames x Channels() values.
    std::size_t Push(const int16_t* samples, std::size_t frames);
    // Moves up to maxFrames frames into out (maxFrames x Channels() values); the number moved.
    std::size_t Pop(int16_t* out, std::size_t maxFrames);

    std::size_t QueuedFrames() const;
    // Frames handed to the output so far.
    uint64_t PoppedFrames() const;
    // Drops what is queued and refuses further samples.
    void Close();
    bool IsClosed() const;

private:
    const int m_channels;
    const int m_sampleRate;
    const bool m_valid;
    const std::size_t m_maxFrames;
    mutable std::mutex m_lock;
    std::deque<int16_t> m_samples;
    uint64_t m_popped = 0;
    bool m_closed = false;
};
} // namespace platform::sound
