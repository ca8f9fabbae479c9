/*
 * Stands in for the sound library in tests by keeping sounds, samples and streams in maps keyed by
 * handle. Calls from the sound classes change these maps, and the tests read or alter them
 * directly, for example to let a sound end. No time passes in here: a sample or stream plays until
 * a call or a test stops it. Handles are valid only while the device is open, because closing it
 * empties the maps.
 */
#pragma once

#include "platform/sound/SoundLibrary.h"
#include "sound/SoundBase.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// A sound library that plays nothing and remembers everything: the state of each sample and
// stream and a log of the calls that start, stop or place sounds. Samples stay playing until
// the test finishes them. Installed as the library of the sound classes for its lifetime.
class FakeSoundLibrary : public platform::sound::ISoundLibrary
{
public:
    struct Sample
    {
        bool positional = false;
        platform::sound::Handle sound = 0;
        bool playing = false;
        bool paused = false;
        // Stays -1 until the first play, which tells a sample never started from one that loops
        // without end (0).
        int loopCount = -1;
        float volume = 1.0f;
        float x = 0.0f, y = 0.0f, z = 0.0f;
        // Counts starts, not sounds still playing; it goes on growing when the sample gets another
        // sound.
        int plays = 0;
    };

    struct Stream
    {
        std::string name;
        bool playing = false;
        bool paused = false;
        int loopCount = -1;
        float volume = 1.0f;
        // Set only for a stream opened by OpenLiveStream; such a stream has an empty name.
        std::shared_ptr<platform::sound::LivePcmQueue> live;
    };

    // The sound classes use this object from here until the destructor removes it, so it must
    // outlive every manager and instance that still calls the library. Declare it before them.
    FakeSoundLibrary() { CSoundBase::SetLibrary(this); }
    ~FakeSoundLibrary() override { CSoundBase::SetLibrary(nullptr); }

    // What the test can change.
    bool deviceAvailable = true;
    std::vector<std::string> providers = {platform::sound::kPositionalProvider};

    // The comma operator logs the call first and then yields true, as Log itself returns nothing.
    bool Startup() override { return Log("Startup"), true; }
    void Shutdown() override
    {
        Log("Shutdown");
        // Runs after the log entry, so a device that is still open adds "CloseDevice" behind
        // "Shutdown". A log that ends with "Shutdown" therefore proves that the device was closed
        // earlier.
        CloseDevice();
    }
    bool OpenDevice() override
    {
        Log("OpenDevice");
        deviceOpen = deviceAvailable;
        return deviceOpen;
    }
    void CloseDevice() override
    {
        if (deviceOpen)
            Log("CloseDevice");
        deviceOpen = false;
        // Handles given out before now find nothing, and calls with them fall into the branches
        // for an unknown handle.
        samples.clear();
        streams.clear();
        sounds.clear();
    }
    bool IsDeviceOpen() const override { return deviceOpen; }

    std::vector<std::string> EnumeratePositionalProviders() override
    {
        return deviceOpen ? providers : std::vector<std::string>{};
    }
    // The single equals sign is meant: with an open device it sets providerOpen and yields true;
    // without one it is not reached and the result is false.
    bool OpenPositionalProvider(const std::string& name) override { return deviceOpen && (providerOpen = true); }
    void ClosePositionalProvider() override { providerOpen = false; }
    void SetListenerPosition(float x, float y, float z) override { listener = {x, y, z}; }
    void SetListenerOrientation(float fx, float fy, float fz, float ux, float uy, float uz) override
    {
        orientation = {fx, fy, fz, ux, uy, uz};
    }

    platform::sound::Handle LoadSound(const void* bytes, std::size_t size) override
    {
        // Only the file type is checked and nothing is decoded, so a test needs bytes that the
        // real type check recognises.
        if (!deviceOpen || platform::sound::SniffFileType(bytes, size) == platform::sound::FileType::Unknown)
        {
            lastError = "fake cannot load";
            return 0;
        }
        // The counter is raised before use, so the first handle is 1 and 0 stays free to mean
        // failure. Sounds, samples and streams share it, so no two of them have the same handle.
        sounds[++m_nextHandle] = size;
        ++loads;
        return m_nextHandle;
    }
    void FreeSound(platform::sound::Handle sound) override { sounds.erase(sound); }

    platform::sound::Handle AllocateSample(bool positional) override
    {
        if (!deviceOpen)
            return 0;
        samples[++m_nextHandle].positional = positional;
        return m_nextHandle;
    }
    void ReleaseSample(platform::sound::Handle sample) override { samples.erase(sample); }
    bool SetSampleSound(platform::sound::Handle sample, platform::sound::Handle sound) override
    {
        Sample* s = Find(sample);
        // The old sound goes before the new one is checked. A call with sound 0 thus fails but
        // leaves the sample empty, and a later PlaySample does nothing instead of replaying the
        // old sound.
        if (s)
            s->sound = 0, s->playing = false;
        if (!s || !sounds.count(sound))
        {
            lastError = "fake cannot attach";
            return false;
        }
        s->sound = sound;
        return true;
    }
    void PlaySample(platform::sound::Handle sample, int loopCount) override
    {
        // A sample without a sound is neither started nor logged, so plays and the log show real
        // starts only.
        if (Sample* s = Find(sample); s && s->sound)
        {
            s->playing = true;
            s->paused = false;
            s->loopCount = loopCount;
            ++s->plays;
            m_lastPlayed = sample;
            Log("PlaySample " + std::to_string(sample) + " loops " + std::to_string(loopCount));
        }
    }
    void PauseSample(platform::sound::Handle sample) override
    {
        if (Sample* s = Find(sample))
            s->paused = s->playing;
    }
    void ResumeSample(platform::sound::Handle sample) override
    {
        if (Sample* s = Find(sample))
            s->paused = false;
    }
    void EndSample(platform::sound::Handle sample) override
    {
        if (Sample* s = Find(sample))
            s->playing = s->paused = false;
    }
    float SampleVolume(platform::sound::Handle sample) override { return Find(sample) ? Find(sample)->volume : 0.0f; }
    void SetSampleVolume(platform::sound::Handle sample, float volume) override
    {
        // Recorded before the handle is looked up, so a volume given to an unknown sample is in
        // the list as well.
        sampleVolumesSet.push_back(volume);
        if (Sample* s = Find(sample))
            s->volume = volume;
    }
    bool IsSampleDone(platform::sound::Handle sample) override
    {
        Sample* s = Find(sample);
        // An unknown handle counts as done, as does a sample that was never started.
        return !s || !s->playing;
    }
    void SetSamplePosition(platform::sound::Handle sample, float x, float y, float z) override
    {
        if (Sample* s = Find(sample))
            s->x = x, s->y = y, s->z = z;
    }
    void SetSampleVelocity(platform::sound::Handle, float, float, float, float) override {}

    platform::sound::Handle OpenStream(const char* name) override
    {
        std::vector<uint8_t> bytes;
        // The file is read in full only to learn whether it can be opened; the bytes are then
        // dropped. This goes through the same file callbacks as the real reading.
        if (!deviceOpen || !platform::sound::ReadSoundFile(name, bytes))
        {
            lastError = "fake cannot open";
            return 0;
        }
        streams[++m_nextHandle].name = name;
        Log(std::string("OpenStream ") + name);
        return m_nextHandle;
    }
    platform::sound::Handle OpenLiveStream(std::shared_ptr<platform::sound::LivePcmQueue> queue) override
    {
        // A closed queue is refused, so a queue whose stream was closed by CloseStream cannot be
        // opened a second time.
        if (!deviceOpen || !queue || !queue->IsValid() || queue->IsClosed())
        {
            lastError = "fake cannot open";
            return 0;
        }
        streams[++m_nextHandle].live = std::move(queue);
        Log("OpenLiveStream");
        return m_nextHandle;
    }
    void CloseStream(platform::sound::Handle stream) override
    {
        // The queue is closed before the entry is erased, because its other holders may outlive
        // the stream and must see that nobody plays it any more.
        if (auto it = streams.find(stream); it != streams.end() && it->second.live)
            it->second.live->Close();
        if (streams.erase(stream))
            Log("CloseStream " + std::to_string(stream));
    }
    void PlayStream(platform::sound::Handle stream, int loopCount) override
    {
        if (auto it = streams.find(stream); it != streams.end())
            it->second.playing = true, it->second.loopCount = loopCount;
    }
    void PauseStream(platform::sound::Handle stream, bool pause) override
    {
        if (auto it = streams.find(stream); it != streams.end())
            it->second.paused = pause;
    }
    float StreamVolume(platform::sound::Handle stream) override
    {
        auto it = streams.find(stream);
        return it == streams.end() ? 0.0f : it->second.volume;
    }
    void SetStreamVolume(platform::sound::Handle stream, float volume) override
    {
        if (auto it = streams.find(stream); it != streams.end())
            it->second.volume = volume;
    }
    bool IsStreamDone(platform::sound::Handle stream) override
    {
        auto it = streams.find(stream);
        return it == streams.end() || !it->second.playing;
    }
    std::string LastError() const override { return lastError; }

    // Helpers for the tests.
    Sample* Find(platform::sound::Handle sample)
    {
        // The pointer stays good while other samples come and go, since a map does not move its
        // entries; it dies with ReleaseSample or CloseDevice.
        auto it = samples.find(sample);
        return it == samples.end() ? nullptr : &it->second;
    }
    // The open stream of a file name; null when none.
    Stream* FindStream(const std::string& name)
    {
        for (auto& [handle, stream] : streams)
        {
            if (stream.name == name)
                return &stream;
        }
        return nullptr;
    }
    int PlayingSamples(bool positional) const
    {
        // Paused samples are counted too, as they keep their playing flag.
        return static_cast<int>(std::count_if(samples.begin(), samples.end(), [&](const auto& entry) {
            return entry.second.positional == positional && entry.second.playing;
        }));
    }
    // The sample started last.
    Sample* LastPlayed() { return Find(m_lastPlayed); }
    void FinishAll()
    {
        // Ends the sounds as if they had played out: each sample keeps its sound attached and
        // could be started again.
        for (auto& [handle, sample] : samples)
            sample.playing = false;
    }
    int TotalPlays(bool positional) const
    {
        int plays = 0;
        // Adds up the samples that exist now; the plays of a released sample are gone from the
        // total.
        for (const auto& [handle, sample] : samples)
            plays += sample.positional == positional ? sample.plays : 0;
        return plays;
    }

    bool deviceOpen = false;
    bool providerOpen = false;
    // Empty until a position is set, so a test can tell a listener put at the origin from one that
    // was never placed.
    std::vector<float> listener;
    std::vector<float> orientation;
    std::map<platform::sound::Handle, std::size_t> sounds;
    std::map<platform::sound::Handle, Sample> samples;
    std::map<platform::sound::Handle, Stream> streams;
    std::vector<std::string> calls;
    int loads = 0;
    // Every volume given to a sample, in order: what a fade did, however the frames fell.
    std::vector<float> sampleVolumesSet;
    std::string lastError;

private:
    void Log(const std::string& call) { calls.push_back(call); }

    platform::sound::Handle m_nextHandle = 0;
    platform::sound::Handle m_lastPlayed = 0;
};
