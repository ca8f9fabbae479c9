#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Video decoding over FFmpeg: the first video stream of a movie file or of an https stream
// (a direct video stream or an HLS playlist), frame by frame, as 32-bit A8R8G8B8 pixels (rows
// top-down, packed). Sound tracks are skipped unless the decoder is opened with its sound: then
// the best sound track comes out too, in the order of the file, as signed 16-bit samples, and a
// source with sound but no pictures (a radio stream) opens as well. One decoder is used by one
// thread at a time; different decoders may run on different threads.
namespace platform
{
// Movies larger than this on a side are refused.
constexpr int32_t kMaxMovieSide = 4096;
// Sound at another rate is resampled to the nearest of these.
constexpr int kMinSoundRate = 8000;
constexpr int kMaxSoundRate = 192000;
// A sound track stored at more samples a second than this is refused (left out, or the source
// refused when it has nothing else): the resampler's filter grows with the ratio of the rates,
// and a declared rate of half a billion takes seconds and gigabytes to set up.
constexpr int kMaxSourceSoundRate = 4 * kMaxSoundRate;
// The most sample values one piece of sound from ReadMedia may hold; a bigger one is dropped.
constexpr size_t kMaxSoundPiece = 2u * 192000u;

class MovieDecoder
{
public:
    MovieDecoder();
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // Opens a local movie file; only the file protocol is used, whatever the name says. False
    // (nothing logged) for a missing file, a file without a decodable video stream or a picture
    // size outside 1..kMaxMovieSide. With `withSound`, a file with a sound track and no video
    // stream opens too (a track above kMaxSourceSoundRate counts as none).
    bool OpenFile(const std::string& path, bool withSound = false);

    // Opens an https address. Only the https, tls, tcp and crypto protocols may be used, also
    // by the segments of a playlist, so a stream cannot make the decoder read local files.
    // While `cancel` (optional) is set, a waiting open or read gives up; a network wait also
    // gives up after timeoutMs.
    bool OpenStream(const std::string& url, const std::atomic<bool>* cancel, uint32_t timeoutMs,
                    bool withSound = false);

    void Close();
    bool IsOpen() const;

    int32_t GetWidth() const;
    int32_t GetHeight() const;
    bool HasVideo() const;
    // Opened with its sound and a sound track found: the samples' format, one or two channels
    // (more are mixed down) at kMinSoundRate..kMaxSoundRate samples a second.
    bool HasSound() const;
    int SoundChannels() const;
    int SoundSampleRate() const;

    enum class EMedia
    {
        End,     // the end of the movie or an error that ends it
        Picture, // argb holds GetWidth() x GetHeight() pixels
        Sound,   // pcm holds interleaved samples of SoundChannels() channels
    };
    // The next picture or piece of sound, whichever the file holds first. timeMs is its
    // presentation time from the start of its track.
    EMedia ReadMedia(std::vector<uint32_t>& argb, std::vector<int16_t>& pcm, int64_t& timeMs);

    // Decodes the next picture (sound on the way is dropped). False at the end of the movie or
    // on an error that ends it.
    // timeMs is the picture's presentation time from the start of the movie.
    bool ReadFrame(std::vector<uint32_t>& argb, int64_t& timeMs);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// A whole sound track: interleaved signed 16-bit samples of one or two channels.
struct MovieAudio
{
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;
};

// Decodes the first sound track of a local movie file (more than two channels are mixed down
// to two). False when the file has no decodable sound track or it would decode to more than
// maxSamples sample values.
bool DecodeMovieAudio(const std::string& path, MovieAudio& out, size_t maxSamples);

// Writes `frames` (A8R8G8B8, width x height each, rows top-down) as a Motion-JPEG movie in an
// AVI file at `fps` pictures per second, with `audio` (optional) as an uncompressed sound
// track. False when a frame has the wrong size or the file cannot be written. Used to build
// small movies, e.g. test fixtures.
bool WriteMovie(const std::string& path, int32_t width, int32_t height, int32_t fps,
                const std::vector<std::vector<uint32_t>>& frames, const MovieAudio* audio = nullptr);
} // namespace platform
