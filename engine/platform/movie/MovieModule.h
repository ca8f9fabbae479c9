#pragma once

#include "platform/movie/MovieDecoder.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What the program and its movie module (FFmpeg's decoding, loaded on first use) exchange:
// MovieDecoder's work, done by the module. Both sides are built together; the version guards a
// module left over from another build.
namespace platform
{
using MovieClock = uint32_t (*)();

// One movie of the module: the calls MovieDecoder forwards, with its meaning. A source is used
// by one thread at a time.
class MovieSource
{
public:
    virtual ~MovieSource() = default;
    virtual bool OpenFile(const std::string& path, bool withSound) = 0;
    virtual bool OpenStream(const std::string& url, const std::atomic<bool>* cancel, uint32_t timeoutMs,
                            bool withSound) = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual bool HasVideo() const = 0;
    virtual bool HasSound() const = 0;
    virtual int SoundChannels() const = 0;
    virtual int SoundSampleRate() const = 0;
    virtual MovieDecoder::EMedia ReadMedia(std::vector<uint32_t>& argb, std::vector<int16_t>& pcm, int64_t& timeMs) = 0;
};

struct MovieModuleApi
{
    static constexpr uint32_t kVersion = 1;

    // clock: the program's millisecond clock, on which network waits are measured.
    std::unique_ptr<MovieSource> (*createSource)(MovieClock clock);
    bool (*decodeMovieAudio)(const std::string& path, MovieAudio& out, size_t maxSamples);
    bool (*writeMovie)(const std::string& path, int32_t width, int32_t height, int32_t fps,
                       const std::vector<std::vector<uint32_t>>& frames, const MovieAudio* audio);
};

constexpr const char* kMovieModuleFile = "client_movie.so";
} // namespace platform
