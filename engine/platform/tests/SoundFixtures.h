#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// Tiny sound files built in memory for the sound tests.
namespace sound_fixtures
{
inline void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

inline void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

// A 16-bit PCM wave of a 440 Hz tone; formatTag other than 1 makes a header of that format.
inline std::vector<uint8_t> MakeWave(int channels, int sampleRate, int frames, uint16_t formatTag = 1)
{
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    PutLE(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLE(out, 16, 4);
    PutLE(out, formatTag, 2);
    PutLE(out, static_cast<uint32_t>(channels), 2);
    PutLE(out, static_cast<uint32_t>(sampleRate), 4);
    PutLE(out, static_cast<uint32_t>(sampleRate * channels * 2), 4);
    PutLE(out, static_cast<uint32_t>(channels * 2), 2);
    PutLE(out, 16, 2);
    PutTag(out, "data");
    PutLE(out, dataBytes, 4);
    for (int i = 0; i < frames; ++i)
    {
        const auto value = static_cast<int16_t>(8000.0 * std::sin(i * 2.0 * 3.14159265 * 440.0 / sampleRate));
        for (int c = 0; c < channels; ++c)
            PutLE(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

// MPEG-1 Layer III frames of silence (128 kbit/s, 44.1 kHz, stereo): a header and zeroed side
// information, 417 bytes each. An ID3v2 tag of tagBytes zero bytes goes first when asked.
inline std::vector<uint8_t> MakeSilentMp3(int frameCount, uint32_t tagBytes = 0)
{
    std::vector<uint8_t> out;
    if (tagBytes)
    {
        out.insert(out.end(), {'I', 'D', '3', 3, 0, 0});
        for (int shift : {21, 14, 7, 0})
            out.push_back(static_cast<uint8_t>((tagBytes >> shift) & 0x7F));
        out.insert(out.end(), tagBytes, 0);
    }
    for (int i = 0; i < frameCount; ++i)
    {
        out.insert(out.end(), {0xFF, 0xFB, 0x90, 0x00});
        out.insert(out.end(), 417 - 4, 0);
    }
    return out;
}
} // namespace sound_fixtures
