// Sniffs arbitrary bytes as a sound file and decodes them from memory (whole, and streamed
// with a rewind), the way the sound library treats every file it reads.
#include "platform/sound/SoundLibrary.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const platform::sound::FileType type = platform::sound::SniffFileType(data, size);
    platform::sound::PcmSound pcm;
    std::string error;
    const bool decoded = platform::sound::DecodeSound(data, size, pcm, &error);
    if (decoded && (type == platform::sound::FileType::Unknown || pcm.channels < 1 || pcm.channels > 2 ||
                    pcm.samples.size() % static_cast<std::size_t>(pcm.channels) != 0 ||
                    pcm.samples.size() > platform::sound::kMaxDecodedSamples))
        std::abort();

    auto decoder = platform::sound::Decoder::Open(std::vector<uint8_t>(data, data + size), &error);
    if (!decoder)
        return 0;
    std::vector<int16_t> chunk(1024 * static_cast<std::size_t>(decoder->Channels()));
    for (int pass = 0; pass < 2; ++pass)
    {
        std::size_t total = 0;
        while (const std::size_t frames = decoder->Read(chunk.data(), 1024))
        {
            total += frames;
            if (total > platform::sound::kMaxDecodedSamples)
                break;
        }
        if (!decoder->Rewind())
            break;
    }
    return 0;
}
