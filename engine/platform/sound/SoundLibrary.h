#pragma once

#include "platform/sound/LivePcmQueue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The sound library under the engine's sound classes: an output device, decoded sounds, 2D and
// 3D samples playing them, music streams, live streams of samples a decoder produces (the world
// TV) and one 3D listener. The engine talks to ISoundLibrary only, so tests can put a recording
// fake in its place; the client uses the OpenAL Soft one.
// Files are decoded from memory (libsndfile for wave files, libmpg123 for MPEG audio) and read
// through the file callbacks the engine registers, so sounds come out of the packs.
namespace platform::sound
{
// What the first bytes of a sound file say it is. The numbers are the ones the engine's loader
// switches on.
enum class FileType : int
{
    Unknown = 0,
    PcmWave = 1,   // RIFF/WAVE with integer or float samples
    AdpcmWave = 2, // RIFF/WAVE with Microsoft or IMA ADPCM
    MpegLayer1 = 11,
    MpegLayer2 = 12,
    MpegLayer3 = 13,
};

// Reads only the bytes given; never reads past size. Unknown for anything it cannot place.
FileType SniffFileType(const void* bytes, std::size_t size);

// Interleaved signed 16-bit samples of one or two channels.
struct PcmSound
{
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;
};

// The most sample values one decoded sound may hold (about six minutes of stereo at 44.1 kHz);
// a longer file is refused instead of filling the memory.
inline constexpr std::size_t kMaxDecodedSamples = 32u * 1024u * 1024u;

// Decodes a whole file held in memory. False with *error set when the type is unknown, the
// data is damaged, it has more than two channels or it decodes to more than kMaxDecodedSamples.
bool DecodeSound(const void* bytes, std::size_t size, PcmSound& out, std::string* error);

// A decoder that hands out the samples of a file bit by bit (music streams).
class Decoder
{
public:
    virtual ~Decoder() = default;
    // Null with *error set when the bytes are not a sound file it can read.
    static std::unique_ptr<Decoder> Open(std::vector<uint8_t> bytes, std::string* error);

    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }
    // Up to frames frames (one sample per channel each) into out; 0 at the end or on an error.
    virtual std::size_t Read(int16_t* out, std::size_t frames) = 0;
    // Back to the first sample; false when the file cannot be read again.
    virtual bool Rewind() = 0;

protected:
    int m_channels = 0;
    int m_sampleRate = 0;
};

// How the library reads a named file: open gives a handle (negative on failure), read copies
// up to count bytes from the position and returns the number copied, seek moves (origin 0 from
// the start, 1 from the position, 2 offset bytes back from the end) and returns the new position.
struct FileCallbacks
{
    int (*open)(const char* name) = nullptr;
    void (*close)(int handle) = nullptr;
    uint32_t (*seek)(int handle, int32_t offset, int origin) = nullptr;
    uint32_t (*read)(int handle, void* buffer, uint32_t count) = nullptr;
};

// Installs the callbacks every later file read goes through (main thread, before sounds play).
// Without them files are read from the disk below the working folder (no absolute path, no
// ".." step).
void SetFileCallbacks(const FileCallbacks& callbacks);
// The whole file; false when it cannot be opened, is empty or cannot be read to its end.
bool ReadSoundFile(const char* name, std::vector<uint8_t>& out);

// Handles are non-zero; 0 means none.
using Handle = uint32_t;

// The positional-audio provider the OpenAL library offers.
inline constexpr const char* kPositionalProvider = "OpenAL Soft Positional Audio";

// Main thread only, except where noted. Operations on a handle the library does not know, or
// while no output device is open, do nothing (queries answer "done" and volume 0).
class ISoundLibrary
{
public:
    virtual ~ISoundLibrary() = default;

    virtual bool Startup() = 0;
    // Closes the device and frees every sound, sample and stream.
    virtual void Shutdown() = 0;
    // 44.1 kHz stereo output. False when no device could be opened.
    virtual bool OpenDevice() = 0;
    virtual void CloseDevice() = 0;
    virtual bool IsDeviceOpen() const = 0;

    virtual std::vector<std::string> EnumeratePositionalProviders() = 0;
    virtual bool OpenPositionalProvider(const std::string& name) = 0;
    virtual void ClosePositionalProvider() = 0;
    virtual void SetListenerPosition(float x, float y, float z) = 0;
    virtual void SetListenerOrientation(float fx, float fy, float fz, float ux, float uy, float uz) = 0;

    // A decoded sound from a file in memory; 0 with LastError set on failure.
    virtual Handle LoadSound(const void* bytes, std::size_t size) = 0;
    virtual void FreeSound(Handle sound) = 0;

    // Samples play one sound; positional ones are placed in 3D, the others sit on the listener.
    virtual Handle AllocateSample(bool positional) = 0;
    virtual void ReleaseSample(Handle sample) = 0;
    // Stops the sample and attaches the sound; false with LastError set when the sound is not
    // one of the library's (0 included), and the sample is then left without a sound.
    virtual bool SetSampleSound(Handle sample, Handle sound) = 0;
    // Plays from the start loopCount times; 0 repeats without end.
    virtual void PlaySample(Handle sample, int loopCount) = 0;
    virtual void PauseSample(Handle sample) = 0;
    virtual void ResumeSample(Handle sample) = 0;
    virtual void EndSample(Handle sample) = 0;
    virtual float SampleVolume(Handle sample) = 0;
    virtual void SetSampleVolume(Handle sample, float volume) = 0;
    virtual bool IsSampleDone(Handle sample) = 0;
    virtual void SetSamplePosition(Handle sample, float x, float y, float z) = 0;
    virtual void SetSampleVelocity(Handle sample, float x, float y, float z, float magnitude) = 0;

    // A music stream of a named file (read through the callbacks); 0 with LastError set.
    virtual Handle OpenStream(const char* name) = 0;
    virtual void CloseStream(Handle stream) = 0;
    virtual void PlayStream(Handle stream, int loopCount) = 0;
    virtual void PauseStream(Handle stream, bool pause) = 0;
    virtual float StreamVolume(Handle stream) = 0;
    virtual void SetStreamVolume(Handle stream, float volume) = 0;
    virtual bool IsStreamDone(Handle stream) = 0;

    // A live stream: it plays the samples a producer (a decoder on any thread) pushes into
    // `queue`, as they come. PlayStream starts it (the loop count does not apply), and
    // PauseStream, the volume and CloseStream work as for music streams. While the queue is
    // empty it plays silence and picks up again when samples arrive; from PlayStream it is not
    // done until closed. CloseStream (and the device's closing) closes the queue, dropping what
    // is still queued. 0 with LastError set without a device or for a closed or invalid queue.
    virtual Handle OpenLiveStream(std::shared_ptr<LivePcmQueue> queue) = 0;

    virtual std::string LastError() const = 0;
};

// The OpenAL Soft library. Tests choose its output with ALSOFT_DRIVERS (for example "null").
std::unique_ptr<ISoundLibrary> CreateOpenALSoundLibrary();
} // namespace platform::sound
