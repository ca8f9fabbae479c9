// The sound library over OpenAL Soft. Decoded sounds are OpenAL buffers, samples are sources;
// a loop count above one queues the buffer that many times. Music streams decode a few
// buffers ahead on a service thread that requeues them as they finish; live streams take their
// samples from a queue a decoder fills, through the same buffers and thread.
#include "platform/sound/SoundLibrary.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace platform::sound
{
namespace
{
// A loop count is queued at most this many times (a larger one plays this often).
constexpr int kMaxQueuedLoops = 1024;
// Four buffers of 8192 frames last about 743 ms at 44100 Hz, many service periods, so a late
// wake-up does not at once leave a source without data.
constexpr std::size_t kStreamBuffers = 4;
constexpr std::size_t kStreamFrames = 8192;
constexpr auto kServicePeriod = std::chrono::milliseconds(15);

ALenum FormatOf(int channels)
{
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// A negative count is treated as a single play; 0 is endless.
int LoopCount(int loopCount)
{
    return loopCount < 0 ? 1 : loopCount;
}

// Samples and streams get handles counted up from 1, while a sound's handle is its OpenAL buffer
// name; 0 means failure. The first LoadSound, OpenStream or OpenLiveStream makes the context,
// gives sources to the samples allocated before it and starts the service thread. That thread
// shares the stream map and its streams with the callers, under m_streamLock. Sounds, samples, the
// context and the last error are used without a lock, so calls into the library must come from one
// thread at a time.
class OpenALSoundLibrary final : public ISoundLibrary
{
public:
    ~OpenALSoundLibrary() override { CloseDevice(); }

    bool Startup() override { return true; }
    void Shutdown() override { CloseDevice(); }

    bool OpenDevice() override
    {
        if (m_device)
            return true;
        m_device = alcOpenDevice(nullptr);
        if (!m_device)
            return Fail("no sound output device");
        return true;
    }

    void CloseDevice() override
    {
        if (!m_device)
            return;
        // The thread walks m_streams and uses the context, so it is joined before either is torn
        // down. The flag is set under the lock the thread waits with, so the wake-up cannot fall
        // between its check and its wait; the lock is released before the join because the thread
        // needs it to finish.
        if (m_service.joinable())
        {
            {
                std::lock_guard lock(m_streamLock);
                m_stopService = true;
            }
            m_wake.notify_all();
            m_service.join();
        }
        // The handle is passed by value and each round removes one entry, so the loops end.
        // Streams and samples go before sounds, which leaves FreeSound no sample to detach.
        while (!m_streams.empty())
            CloseStream(m_streams.begin()->first);
        while (!m_samples.empty())
            ReleaseSample(m_samples.begin()->first);
        while (!m_sounds.empty())
            FreeSound(*m_sounds.begin());
        m_providerOpen = false;
        if (m_context)
        {
            // A context must not be current when it is destroyed, and the device can be closed
            // only once its context is gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(m_context);
        }
        alcCloseDevice(m_device);
        m_context = nullptr;
        m_device = nullptr;
        m_contextFailed = false;
    }

    bool IsDeviceOpen() const override { return m_device != nullptr; }

    std::vector<std::string> EnumeratePositionalProviders() override
    {
        if (!m_device)
            return {};
        return {kPositionalProvider};
    }

    bool OpenPositionalProvider(const std::string& name) override
    {
        if (!m_device || name != kPositionalProvider)
            return Fail("no such positional provider: " + name);
        m_providerOpen = true;
        return true;
    }

    void ClosePositionalProvider() override { m_providerOpen = false; }

    void SetListenerPosition(float x, float y, float z) override
    {
        // Kept without a context too; MakeContext passes it on when it makes one.
        m_listenerPosition = {x, y, z};
        if (m_context)
            alListenerfv(AL_POSITION, m_listenerPosition.data());
    }

    void SetListenerOrientation(float fx, float fy, float fz, float ux, float uy, float uz) override
    {
        m_listenerOrientation = {fx, fy, fz, ux, uy, uz};
        if (m_context)
            alListenerfv(AL_ORIENTATION, m_listenerOrientation.data());
    }

    // Decodes the whole sound into one buffer. alBufferData copies the samples, so pcm may go when
    // the call ends.
    Handle LoadSound(const void* bytes, std::size_t size) override
    {
        if (!MakeContext())
            return 0;
        PcmSound pcm;
        std::string error;
        if (!DecodeSound(bytes, size, pcm, &error))
            return FailHandle(error);
        // OpenAL holds an error until it is asked for. Without this call one left by an earlier
        // operation would fail a good load.
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, FormatOf(pcm.channels), pcm.samples.data(),
                     static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)), pcm.sampleRate);
        if (alGetError() != AL_NO_ERROR)
        {
            // When making the buffer was the step that failed, there is none to delete.
            if (alIsBuffer(buffer))
                alDeleteBuffers(1, &buffer);
            return FailHandle("sound buffer cannot be filled");
        }
        m_sounds.insert(buffer);
        return buffer;
    }

    void FreeSound(Handle sound) override
    {
        // The erase doubles as the check: an unknown or already freed handle ends here.
        if (!m_sounds.erase(sound))
            return;
        for (auto& [handle, sample] : m_samples)
        {
            if (sample.buffer != sound)
                continue;
            // OpenAL refuses to delete a buffer still attached to a source, and to change the
            // buffer of a playing one, hence the order. The sample lives on without a sound, and
            // PlaySample ignores it until SetSampleSound gives it another.
            alSourceStop(sample.source);
            alSourcei(sample.source, AL_BUFFER, 0);
            sample.buffer = 0;
        }
        ALuint buffer = sound;
        alDeleteBuffers(1, &buffer);
    }

    // Before the output context exists a sample is only its settings; its source is made with
    // the context (a sample can hold a sound only then, as sounds are made in the context).
    Handle AllocateSample(bool positional) override
    {
        if (!m_device)
            return 0;
        Sample sample;
        sample.positional = positional;
        if (m_context && !MakeSource(sample))
            return FailHandle("no free sample");
        const Handle handle = m_nextSample++;
        m_samples[handle] = sample;
        return handle;
    }

    void ReleaseSample(Handle sample) override
    {
        const auto it = m_samples.find(sample);
        if (it == m_samples.end())
            return;
        // Copied out first, as the erase destroys the entry that holds it.
        ALuint source = it->second.source;
        m_samples.erase(it);
        if (!source)
            return;
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
    }

    // Drops the old sound before checking the new one, so after a failure the sample has none. The
    // new buffer is only remembered here; PlaySample attaches it.
    bool SetSampleSound(Handle sample, Handle sound) override
    {
        Sample* s = FindSample(sample);
        if (!s)
            return Fail("no such sample");
        s->buffer = 0;
        // With a context, source 0 means MakeContext found none for this sample. Without one no
        // sound can have been loaded, hence the other message.
        if (!s->source)
            return Fail(m_context ? "no free sample" : "no such sound");
        alSourceStop(s->source);
        alSourcei(s->source, AL_BUFFER, 0);
        if (!m_sounds.count(sound))
            return Fail("no such sound");
        s->buffer = sound;
        return true;
    }

    void PlaySample(Handle sample, int loopCount) override
    {
        Sample* s = FindSample(sample);
        if (!s || !s->buffer)
            return;
        loopCount = LoopCount(loopCount);
        // Each play starts from a bare source. One that has a buffer attached through AL_BUFFER
        // refuses queued buffers, and one with a queue would carry its old entries over.
        alSourceStop(s->source);
        alSourcei(s->source, AL_BUFFER, 0);
        if (loopCount == 0)
        {
            // Endless play attaches a single buffer that OpenAL repeats by itself.
            alSourcei(s->source, AL_LOOPING, AL_TRUE);
            alSourcei(s->source, AL_BUFFER, static_cast<ALint>(s->buffer));
        }
        else
        {
            alSourcei(s->source, AL_LOOPING, AL_FALSE);
            // The buffer is queued once per play: a count of 3 gives three entries, 5000 gives
            // 1024. Looping is off, or OpenAL would repeat the whole queue.
            const std::vector<ALuint> queue(static_cast<std::size_t>(std::min(loopCount, kMaxQueuedLoops)), s->buffer);
            alSourceQueueBuffers(s->source, static_cast<ALsizei>(queue.size()), queue.data());
        }
        alSourcePlay(s->source);
    }

    void PauseSample(Handle sample) override
    {
        const ALuint source = SourceOf(sample);
        if (source && SourceState(source) == AL_PLAYING)
            alSourcePause(source);
    }

    void ResumeSample(Handle sample) override
    {
        const ALuint source = SourceOf(sample);
        // alSourcePlay restarts a source that is not paused, so a playing, ended or never started
        // sample is left alone.
        if (source && SourceState(source) == AL_PAUSED)
            alSourcePlay(source);
    }

    void EndSample(Handle sample) override
    {
        if (const ALuint source = SourceOf(sample))
            alSourceStop(source);
    }

    float SampleVolume(Handle sample) override
    {
        const Sample* s = FindSample(sample);
        return s ? s->gain : 0.0f;
    }

    void SetSampleVolume(Handle sample, float volume) override
    {
        Sample* s = FindSample(sample);
        if (!s)
            return;
        // Kept in the sample as well, so it can be set before the source exists and is read back
        // as clamped: 1.5 becomes 1.
        s->gain = Clamp01(volume);
        if (s->source)
            alSourcef(s->source, AL_GAIN, s->gain);
    }

    bool IsSampleDone(Handle sample) override
    {
        const ALuint source = SourceOf(sample);
        if (!source)
            return true;
        // A sample never played is in the initial state and counts as done, like a stopped one; a
        // paused one does not.
        const ALint state = SourceState(source);
        return state != AL_PLAYING && state != AL_PAUSED;
    }

    void SetSamplePosition(Handle sample, float x, float y, float z) override
    {
        Sample* s = FindSample(sample);
        if (!s)
            return;
        s->position = {x, y, z};
        if (s->source)
            alSourcefv(s->source, AL_POSITION, s->position.data());
    }

    void SetSampleVelocity(Handle sample, float x, float y, float z, float magnitude) override
    {
        Sample* s = FindSample(sample);
        if (!s)
            return;
        // Direction and speed become the one vector OpenAL takes: (0, 0, 2) with magnitude 3 gives
        // (0, 0, 6).
        s->velocity = {x * magnitude, y * magnitude, z * magnitude};
        if (s->source)
            alSourcefv(s->source, AL_VELOCITY, s->velocity.data());
    }

    // Makes the source and buffers but queues nothing. The new stream counts as ended, so the
    // service thread skips it until PlayStream.
    Handle OpenStream(const char* name) override
    {
        if (!MakeContext())
            return 0;
        std::vector<uint8_t> bytes;
        if (!ReadSoundFile(name, bytes))
            return FailHandle(std::string("cannot read ") + (name ? name : ""));
        std::string error;
        auto stream = std::make_unique<Stream>();
        stream->decoder = Decoder::Open(std::move(bytes), &error);
        if (!stream->decoder)
            return FailHandle(error);
        alGetError();
        alGenSources(1, &stream->source);
        alGenBuffers(static_cast<ALsizei>(kStreamBuffers), stream->buffers.data());
        if (alGetError() != AL_NO_ERROR)
        {
            DeleteStreamObjects(*stream);
            return FailHandle("no free stream");
        }
        // Placed relative to the listener and left at the default position, so a moving listener
        // does not change how the stream is heard.
        alSourcei(stream->source, AL_SOURCE_RELATIVE, AL_TRUE);
        // Taken only now that the stream is complete: reading the file does not hold up the
        // service thread, and that thread cannot meet a half-made stream.
        std::lock_guard lock(m_streamLock);
        const Handle handle = m_nextStream++;
        m_streams[handle] = std::move(stream);
        return handle;
    }

    // Takes the stream out of the map under the lock and deletes its objects after releasing it.
    // The service thread holds the lock for a whole pass, so it cannot still be using a stream
    // that has left the map.
    void CloseStream(Handle handle) override
    {
        std::unique_ptr<Stream> stream;
        {
            std::lock_guard lock(m_streamLock);
            auto it = m_streams.find(handle);
            if (it == m_streams.end())
                return;
            stream = std::move(it->second);
            m_streams.erase(it);
        }
        DeleteStreamObjects(*stream);
    }

    // Starts from the beginning, even when the stream is already playing. The first buffers are
    // filled here, under the lock, so the sound does not wait for the next service pass.
    void PlayStream(Handle handle, int loopCount) override
    {
        std::lock_guard lock(m_streamLock);
        Stream* s = FindStream(handle);
        if (!s)
            return;
        // Detaching also empties the source's queue, so all the stream's buffers are free to be
        // filled again.
        alSourceStop(s->source);
        alSourcei(s->source, AL_BUFFER, 0);
        if (s->live)
        {
            s->paused = false;
            s->ended = false;
            // Every buffer is idle after the detach. A live stream ignores the loop count, and
            // samples that waited in the queue before this call are played first.
            s->idle.assign(s->buffers.begin(), s->buffers.end());
            ServiceLiveStream(*s);
            return;
        }
        s->loopsLeft = LoopCount(loopCount);
        s->paused = false;
        s->ended = !s->decoder->Rewind();
        std::size_t queued = 0;
        for (ALuint buffer : s->buffers)
        {
            // A short sound may run out before all buffers are used. If Read fills whole pieces,
            // one play of 10000 frames queues 8192 and 1808, and the third Fill fails.
            if (s->ended || !Fill(*s, buffer))
                break;
            alSourceQueueBuffers(s->source, 1, &buffer);
            ++queued;
        }
        // Running out early is no end as long as something was queued; ServiceStream sets the flag
        // once that has played out.
        s->ended = queued == 0;
        if (!s->ended)
            alSourcePlay(s->source);
    }

    void PauseStream(Handle handle, bool pause) override
    {
        std::lock_guard lock(m_streamLock);
        Stream* s = FindStream(handle);
        // A repeated request is dropped, as alSourcePlay on a playing source would start it over.
        if (!s || s->ended || s->paused == pause)
            return;
        // The flag makes the service thread skip the stream, which would otherwise find the source
        // not playing and start it again.
        s->paused = pause;
        if (pause)
            alSourcePause(s->source);
        else
            alSourcePlay(s->source);
    }

    float StreamVolume(Handle handle) override
    {
        std::lock_guard lock(m_streamLock);
        Stream* s = FindStream(handle);
        return s ? s->volume : 0.0f;
    }

    void SetStreamVolume(Handle handle, float volume) override
    {
        std::lock_guard lock(m_streamLock);
        Stream* s = FindStream(handle);
        if (!s)
            return;
        s->volume = Clamp01(volume);
        alSourcef(s->source, AL_GAIN, s->volume);
    }

    // Shares the queue with its producer. Nothing is popped before PlayStream, so a queue that
    // fills up until then takes no more; closing the stream closes the queue, after which Push
    // returns 0.
    Handle OpenLiveStream(std::shared_ptr<LivePcmQueue> queue) override
    {
        if (!MakeContext())
            return 0;
        if (!queue || !queue->IsValid() || queue->IsClosed())
            return FailHandle("live stream without samples");
        auto stream = std::make_unique<Stream>();
        stream->live = std::move(queue);
        alGetError();
        alGenSources(1, &stream->source);
        alGenBuffers(static_cast<ALsizei>(kStreamBuffers), stream->buffers.data());
        if (alGetError() != AL_NO_ERROR)
        {
            DeleteStreamObjects(*stream);
            return FailHandle("no free stream");
        }
        alSourcei(stream->source, AL_SOURCE_RELATIVE, AL_TRUE);
        stream->idle.assign(stream->buffers.begin(), stream->buffers.end());
        std::lock_guard lock(m_streamLock);
        const Handle handle = m_nextStream++;
        m_streams[handle] = std::move(stream);
        return handle;
    }

    bool IsStreamDone(Handle handle) override
    {
        std::lock_guard lock(m_streamLock);
        Stream* s = FindStream(handle);
        // A decoded stream is done before PlayStream and after its last buffer. A live stream,
        // once played, is not done until it is closed, since an empty queue does not end it.
        return !s || s->ended;
    }

    std::string LastError() const override { return m_lastError; }

private:
    struct Sample
    {
        ALuint source = 0; // 0 until the output context exists
        // Remembered apart from the source, as each PlaySample attaches it anew; 0 when the sample
        // has no sound.
        ALuint buffer = 0;
        bool positional = false;
        float gain = 1.0f;
        std::array<ALfloat, 3> position{};
        std::array<ALfloat, 3> velocity{};
    };

    struct Stream
    {
        ALuint source = 0;
        std::array<ALuint, kStreamBuffers> buffers{};
        std::unique_ptr<Decoder> decoder;
        // Live streams: the samples' queue and the buffers not queued on the source.
        std::shared_ptr<LivePcmQueue> live;
        std::vector<ALuint> idle;
        // Plays left, counting the current one; 0 is endless.
        int loopsLeft = 1;
        bool ended = true;
        bool paused = false;
        float volume = 1.0f;
        // Kept between fills to reuse its memory.
        std::vector<int16_t> chunk;
    };

    bool Fail(const std::string& error)
    {
        m_lastError = error;
        return false;
    }

    Handle FailHandle(const std::string& error)
    {
        m_lastError = error;
        return 0;
    }

    Sample* FindSample(Handle sample)
    {
        auto it = m_samples.find(sample);
        return it == m_samples.end() ? nullptr : &it->second;
    }

    ALuint SourceOf(Handle sample)
    {
        const Sample* s = FindSample(sample);
        return s ? s->source : 0;
    }

    // The output context holds OpenAL's mixer, its voices and its thread (several MiB): it is
    // made when the first sound, stream or live stream needs it, not when the device opens, so
    // a start that plays nothing does not pay for it. A context that cannot be made is not
    // tried again until the device is closed and opened anew.
    bool MakeContext()
    {
        if (m_context)
            return true;
        if (!m_device)
            return Fail("no sound output device");
        if (m_contextFailed)
            return Fail("sound output context cannot be created");
        // Pairs of name and value closed by a 0. The rate is a request that the device need not
        // follow.
        const ALCint attributes[] = {ALC_FREQUENCY, 44100, 0};
        m_context = alcCreateContext(m_device, attributes);
        if (!m_context || !alcMakeContextCurrent(m_context))
        {
            if (m_context)
                alcDestroyContext(m_context);
            m_context = nullptr;
            m_contextFailed = true;
            return Fail("sound output context cannot be created");
        }
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        alListenerfv(AL_POSITION, m_listenerPosition.data());
        alListenerfv(AL_ORIENTATION, m_listenerOrientation.data());
        // A sample that gets no source stays at 0 and silent, and the context is kept all the
        // same.
        for (auto& [handle, sample] : m_samples)
            if (!MakeSource(sample))
                m_lastError = "no free sample";
        // CloseDevice leaves the flag set, and a thread started with it set would quit at once.
        m_stopService = false;
        m_service = std::thread([this] { ServiceStreams(); });
        return true;
    }

    // The sample's source with the settings it was given so far; false when none is free.
    static bool MakeSource(Sample& sample)
    {
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR)
            return false;
        // A sample that is not positional takes its position relative to the listener, so the
        // listener's own movement does not matter to it.
        alSourcei(source, AL_SOURCE_RELATIVE, sample.positional ? AL_FALSE : AL_TRUE);
        alSourcefv(source, AL_POSITION, sample.position.data());
        alSourcefv(source, AL_VELOCITY, sample.velocity.data());
        alSourcef(source, AL_GAIN, sample.gain);
        sample.source = source;
        return true;
    }

    Stream* FindStream(Handle handle)
    {
        auto it = m_streams.find(handle);
        return it == m_streams.end() ? nullptr : it->second.get();
    }

    static ALint SourceState(ALuint source)
    {
        // Stays as it is when OpenAL refuses the query, so a bad source reads as stopped.
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }

    // Also clears up a stream whose creation failed halfway, as names still 0 are skipped. The
    // source goes before the buffers, which cannot be deleted while queued on it.
    static void DeleteStreamObjects(Stream& s)
    {
        if (s.live)
            s.live->Close();
        if (s.source)
        {
            alSourceStop(s.source);
            alSourcei(s.source, AL_BUFFER, 0);
            alDeleteSources(1, &s.source);
        }
        for (ALuint& buffer : s.buffers)
        {
            if (buffer)
                alDeleteBuffers(1, &buffer);
        }
    }

    // Decodes the next piece into the buffer, starting the file again while loops remain.
    static bool Fill(Stream& s, ALuint buffer)
    {
        const std::size_t channels = static_cast<std::size_t>(s.decoder->Channels());
        s.chunk.resize(kStreamFrames * channels);
        std::size_t frames = s.decoder->Read(s.chunk.data(), kStreamFrames);
        if (frames == 0)
        {
            // A count of 3 drops to 2 and then 1 at the first two ends of the file, and the third
            // end returns false: three plays. An endless stream stays at 0 and is not counted
            // down.
            if (s.loopsLeft == 1 || !s.decoder->Rewind())
                return false;
            if (s.loopsLeft > 1)
                --s.loopsLeft;
            frames = s.decoder->Read(s.chunk.data(), kStreamFrames);
            // Nothing to read even after a rewind: giving up here keeps an endless stream without
            // samples from being retried for ever.
            if (frames == 0)
                return false;
        }
        alBufferData(buffer, FormatOf(s.decoder->Channels()), s.chunk.data(),
                     static_cast<ALsizei>(frames * channels * sizeof(int16_t)), s.decoder->SampleRate());
        return true;
    }

    void ServiceStream(Stream& s)
    {
        ALint processed = 0;
        alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
        for (ALint i = 0; i < processed; ++i)
        {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(s.source, 1, &buffer);
            // A buffer that cannot be filled stays off the queue, so after the last piece the
            // queue shrinks while the rest plays out. PlayStream finds the buffer again through
            // s.buffers.
            if (Fill(s, buffer))
                alSourceQueueBuffers(s.source, 1, &buffer);
        }
        ALint queued = 0;
        alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
        // The stream ends when the last buffer has been played, not already when the decoder has
        // no more.
        if (queued == 0)
            s.ended = true;
        else if (SourceState(s.source) != AL_PLAYING)
            alSourcePlay(s.source); // ran dry before the refill: go on
    }

    // Moves what the producer queued into the idle buffers; a short piece waits for more
    // unless the source would otherwise run dry. An empty queue only means silence.
    static void ServiceLiveStream(Stream& s)
    {
        ALint processed = 0;
        alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
        for (ALint i = 0; i < processed; ++i)
        {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(s.source, 1, &buffer);
            s.idle.push_back(buffer);
        }
        const int channels = s.live->Channels();
        const std::size_t minFrames = static_cast<std::size_t>(s.live->SampleRate()) / 50; // 20 ms
        while (!s.idle.empty())
        {
            ALint queued = 0;
            alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
            // At 48000 Hz fewer than 960 waiting frames are left to gather while another buffer is
            // queued; with none queued, even one frame is taken. The count is asked for in each
            // round because the buffers queued below add to it.
            if (queued > 0 && s.live->QueuedFrames() < minFrames)
                break;
            s.chunk.resize(kStreamFrames * static_cast<std::size_t>(channels));
            const std::size_t frames = s.live->Pop(s.chunk.data(), kStreamFrames);
            if (frames == 0)
                break;
            const ALuint buffer = s.idle.back();
            s.idle.pop_back();
            alBufferData(buffer, FormatOf(channels), s.chunk.data(),
                         static_cast<ALsizei>(frames * static_cast<std::size_t>(channels) * sizeof(int16_t)),
                         s.live->SampleRate());
            alSourceQueueBuffers(s.source, 1, &buffer);
        }
        ALint queued = 0;
        alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
        // Starts the source the first time and again after it ran dry; unlike in ServiceStream, an
        // empty one is not marked as ended.
        if (queued > 0 && SourceState(s.source) != AL_PLAYING)
            alSourcePlay(s.source);
    }

    void ServiceStreams()
    {
        // Held through a whole pass and released only during the wait, so no stream can be closed
        // under the loop and callers get in between passes.
        std::unique_lock lock(m_streamLock);
        while (!m_stopService)
        {
            for (auto& [handle, stream] : m_streams)
            {
                if (stream->ended || stream->paused)
                    continue;
                if (stream->live)
                    ServiceLiveStream(*stream);
                else
                    ServiceStream(*stream);
            }
            // Returns after 15 ms for the next pass, or at once when CloseDevice sets the flag.
            m_wake.wait_for(lock, kServicePeriod, [this] { return m_stopService; });
        }
    }

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    bool m_contextFailed = false;
    bool m_providerOpen = false;
    // OpenAL's own defaults, kept for a context made later.
    std::array<ALfloat, 3> m_listenerPosition{};
    // The first three values point ahead, the last three up: along negative z, with y upwards.
    std::array<ALfloat, 6> m_listenerOrientation{0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
    std::set<Handle> m_sounds;
    std::map<Handle, Sample> m_samples;
    Handle m_nextSample = 1;
    // Guards m_streams and the streams in it, and m_stopService while the thread runs.
    std::mutex m_streamLock;
    std::condition_variable m_wake;
    bool m_stopService = false;
    std::thread m_service;
    std::map<Handle, std::unique_ptr<Stream>> m_streams;
    Handle m_nextStream = 1;
    std::string m_lastError;
};
} // namespace

// The library starts without a device: until OpenDevice succeeds, sounds, samples and streams
// cannot be made.
std::unique_ptr<ISoundLibrary> CreateOpenALSoundLibrary()
{
    return std::make_unique<OpenALSoundLibrary>();
}
} // namespace platform::sound
