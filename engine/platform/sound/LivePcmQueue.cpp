/*
 * Holds samples between a producer and a consumer without making either wait: Push takes only what
 * fits and Pop only what is there. Both move whole frames, so the number of stored values stays a
 * multiple of the channel count. One lock guards the samples, the popped count and the closed
 * flag; the format is constant and read without it.
 */
#include "platform/sound/LivePcmQueue.h"

#include <algorithm>

namespace platform::sound
{
namespace
{
bool ValidFormat(int channels, int sampleRate)
{
    return channels >= 1 && channels <= 2 && sampleRate >= LivePcmQueue::kMinSampleRate &&
           sampleRate <= LivePcmQueue::kMaxSampleRate;
}
} // namespace

// A refused format is replaced by one channel at the lowest rate, so divisions by the channel
// count never meet zero. With maxFrames 0, 48000 Hz gives room for 96000 frames.
LivePcmQueue::LivePcmQueue(int channels, int sampleRate, std::size_t maxFrames)
    : m_channels(ValidFormat(channels, sampleRate) ? channels : 1),
      m_sampleRate(ValidFormat(channels, sampleRate) ? sampleRate : kMinSampleRate),
      m_valid(ValidFormat(channels, sampleRate)), m_maxFrames(maxFrames ? maxFrames : std::size_t(m_sampleRate) * 2),
      m_closed(!m_valid)
{
}

std::size_t LivePcmQueue::Push(const int16_t* samples, std::size_t frames)
{
    std::lock_guard lock(m_lock);
    if (m_closed || !samples)
        return 0;
    const std::size_t room = m_maxFrames - m_samples.size() / std::size_t(m_channels);
    const std::size_t taken = std::min(room, frames);
    m_samples.insert(m_samples.end(), samples, samples + taken * std::size_t(m_channels));
    return taken;
}

std::size_t LivePcmQueue::Pop(int16_t* out, std::size_t maxFrames)
{
    std::lock_guard lock(m_lock);
    if (!out)
        return 0;
    const std::size_t frames = std::min(maxFrames, m_samples.size() / std::size_t(m_channels));
    const std::size_t values = frames * std::size_t(m_channels);
    std::copy_n(m_samples.begin(), values, out);
    m_samples.erase(m_samples.begin(), m_samples.begin() + std::ptrdiff_t(values));
    // Close leaves this count alone, so it can still be read afterwards.
    m_popped += frames;
    return frames;
}

std::size_t LivePcmQueue::QueuedFrames() const
{
    std::lock_guard lock(m_lock);
    return m_samples.size() / std::size_t(m_channels);
}

uint64_t LivePcmQueue::PoppedFrames() const
{
    std::lock_guard lock(m_lock);
    return m_popped;
}

void LivePcmQueue::Close()
{
    std::lock_guard lock(m_lock);
    m_closed = true;
    m_samples.clear();
    m_samples.shrink_to_fit();
}

bool LivePcmQueue::IsClosed() const
{
    std::lock_guard lock(m_lock);
    return m_closed;
}
} // namespace platform::sound
