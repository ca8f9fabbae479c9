// Opens arbitrary bytes as a local movie file through FFmpeg, as the movie player and the TV do:
// the first byte says whether the sound is wanted; the pictures and sound pieces are read to
// the end (a bounded number of them), then the whole sound track is decoded on its own.
#include "FuzzScratch.h"
#include "platform/movie/MovieDecoder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Enough for every picture of the seeds; a longer movie is not read to its end.
constexpr int kMaxMedia = 64;
constexpr size_t kMaxSoundSamples = 1u << 20;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The refusals' log lines go nowhere; sanitizer reports keep the real standard error.
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1u << 20))
        return 0;
    const bool withSound = (data[0] & 1) != 0;
    const std::string path = CFuzzScratch::Write("movie.avi", data + 1, size - 1);
    {
        platform::MovieDecoder movie;
        if (movie.OpenFile(path, withSound))
        {
            std::vector<uint32_t> argb;
            std::vector<int16_t> pcm;
            int64_t timeMs = 0;
            for (int i = 0; i < kMaxMedia; ++i)
            {
                const auto media = movie.ReadMedia(argb, pcm, timeMs);
                if (media == platform::MovieDecoder::EMedia::End)
                    break;
                // A picture may change the movie's size; the size then given is the picture's.
                const size_t pixels = static_cast<size_t>(movie.GetWidth()) * static_cast<size_t>(movie.GetHeight());
                if (media == platform::MovieDecoder::EMedia::Picture && argb.size() != pixels)
                    std::abort();
                if (media == platform::MovieDecoder::EMedia::Sound && pcm.size() > platform::kMaxSoundPiece)
                    std::abort();
            }
        }
    }
    platform::MovieAudio audio;
    if (withSound && platform::DecodeMovieAudio(path, audio, kMaxSoundSamples) &&
        audio.samples.size() > kMaxSoundSamples)
        std::abort();
    return 0;
}
