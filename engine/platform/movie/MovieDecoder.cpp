/*
 * Passes movie work on to a module loaded on demand. Opening first closes the old movie, then asks
 * the module for a source and stores it only once it has opened, so a non-null m_impl means an
 * open movie with a valid source. The getters and ReadMedia rely on that and answer zero, false or
 * End when nothing is open. The free functions at the end need no decoder and look up the module
 * themselves.
 */
#include "platform/movie/MovieDecoder.h"

#include "platform/movie/MovieModule.h"
#include "platform/process/ProgramModule.h"
#include "platform/time/Clock.h"

namespace platform
{
namespace
{
// FFmpeg is loaded with the module the first time a movie is opened, read or written. Without
// the module (one log line says why) no movie opens.
const MovieModuleApi* Module()
{
    return FindModuleApi<MovieModuleApi>(kMovieModuleFile);
}
} // namespace

struct MovieDecoder::Impl
{
    std::unique_ptr<MovieSource> source;
};

MovieDecoder::MovieDecoder() = default;
// Defined here, where Impl is complete; unique_ptr could not delete it from the header, which only
// declares it.
MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::OpenFile(const std::string& path, bool withSound)
{
    // Closing first means that a failed open leaves the decoder closed, not still on the previous
    // movie.
    Close();
    const MovieModuleApi* module = Module();
    if (!module)
        return false;
    auto impl = std::make_unique<Impl>();
    impl->source = module->createSource(&MillisecondClock);
    if (!impl->source || !impl->source->OpenFile(path, withSound))
        return false;
    m_impl = std::move(impl);
    return true;
}

bool MovieDecoder::OpenStream(const std::string& url, const std::atomic<bool>* cancel, uint32_t timeoutMs,
                              bool withSound)
{
    // The cancel pointer is handed to the source, which also checks it during later reads, so the
    // flag must outlive the open stream.
    Close();
    const MovieModuleApi* module = Module();
    if (!module)
        return false;
    auto impl = std::make_unique<Impl>();
    impl->source = module->createSource(&MillisecondClock);
    if (!impl->source || !impl->source->OpenStream(url, cancel, timeoutMs, withSound))
        return false;
    m_impl = std::move(impl);
    return true;
}

void MovieDecoder::Close()
{
    m_impl.reset();
}

bool MovieDecoder::IsOpen() const
{
    return m_impl != nullptr;
}

int32_t MovieDecoder::GetWidth() const
{
    return m_impl ? m_impl->source->Width() : 0;
}

int32_t MovieDecoder::GetHeight() const
{
    return m_impl ? m_impl->source->Height() : 0;
}

bool MovieDecoder::HasVideo() const
{
    return m_impl && m_impl->source->HasVideo();
}

bool MovieDecoder::HasSound() const
{
    return m_impl && m_impl->source->HasSound();
}

int MovieDecoder::SoundChannels() const
{
    return m_impl ? m_impl->source->SoundChannels() : 0;
}

int MovieDecoder::SoundSampleRate() const
{
    return m_impl ? m_impl->source->SoundSampleRate() : 0;
}

MovieDecoder::EMedia MovieDecoder::ReadMedia(std::vector<uint32_t>& argb, std::vector<int16_t>& pcm, int64_t& timeMs)
{
    return m_impl ? m_impl->source->ReadMedia(argb, pcm, timeMs) : EMedia::End;
}

bool MovieDecoder::ReadFrame(std::vector<uint32_t>& argb, int64_t& timeMs)
{
    // Sound pieces land in this throwaway buffer until a picture or the end comes; timeMs is
    // overwritten by each of them.
    std::vector<int16_t> dropped;
    for (;;)
    {
        const EMedia media = ReadMedia(argb, dropped, timeMs);
        if (media != EMedia::Sound)
            return media == EMedia::Picture;
    }
}

bool DecodeMovieAudio(const std::string& path, MovieAudio& out, size_t maxSamples)
{
    // Cleared before the module is looked up, so a caller never finds old samples after a failure.
    out = MovieAudio{};
    const MovieModuleApi* module = Module();
    return module && module->decodeMovieAudio(path, out, maxSamples);
}

bool WriteMovie(const std::string& path, int32_t width, int32_t height, int32_t fps,
                const std::vector<std::vector<uint32_t>>& frames, const MovieAudio* audio)
{
    const MovieModuleApi* module = Module();
    return module && module->writeMovie(path, width, height, fps, frames, audio);
}
} // namespace platform
