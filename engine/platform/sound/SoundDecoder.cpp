// Sound file recognition and decoding from memory: libsndfile for wave files, libmpg123 for
// MPEG audio.
#include "platform/sound/SoundLibrary.h"

#include <mpg123.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>

namespace platform::sound
{
namespace
{
// Recognises a sound file by its bytes and turns it into interleaved 16-bit samples. Decoder::Open
// sniffs the type first, then moves the bytes into the matching decoder, which keeps them for its
// whole life because its library is fed from them, also on a rewind. A decoder's own Open has to
// succeed before Read or Rewind is called, since it creates the library handle and sets the
// channel count and rate. DecodeSound drives the same path to the end, reading in chunks until
// Read returns 0.
uint32_t ReadLE32(const uint8_t* p)
{
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ReadLE16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Walks the RIFF chunks until "fmt " and judges by the format tag that opens it. The caller has
// already checked the 12-byte RIFF/WAVE header.
FileType WaveType(const uint8_t* b, std::size_t size)
{
    std::size_t offset = 12;
    // The offset is compared first because size - offset is unsigned and would wrap; 8 bytes are
    // the chunk's id and length.
    while (offset <= size && size - offset >= 8)
    {
        const uint8_t* chunk = b + offset;
        const std::size_t chunkSize = ReadLE32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0)
        {
            if (chunkSize < 2 || size - offset - 8 < 2)
                return FileType::Unknown;
            switch (ReadLE16(chunk + 8))
            {
            case 0x0001: // integer PCM
            case 0x0003: // float PCM
            case 0xFFFE: // extensible
                return FileType::PcmWave;
            case 0x0002: // Microsoft ADPCM
            case 0x0011: // IMA ADPCM
                return FileType::AdpcmWave;
            default: return FileType::Unknown;
            }
        }
        // Chunks start on even offsets, so an odd one has a pad byte after it: length 5 gives a
        // step of 8 + 5 + 1 = 14.
        const std::size_t step = 8 + chunkSize + (chunkSize & 1);
        if (step > size - offset)
            break;
        offset += step;
    }
    return FileType::Unknown;
}

// Skips a leading ID3 tag if there is one, then expects an MPEG frame header directly at that
// offset; it does not search further on.
FileType MpegType(const uint8_t* b, std::size_t size)
{
    std::size_t offset = 0;
    if (size >= 10 && std::memcmp(b, "ID3", 3) == 0)
    {
        // The tag length holds 7 bits per byte: 00 00 02 01 is 2 * 128 + 1 = 257. It leaves out
        // the 10-byte header and the optional 10-byte footer, so the frame is looked for at 267,
        // or at 277 with the footer flag set.
        const std::size_t tagSize = std::size_t(b[6] & 0x7F) << 21 | std::size_t(b[7] & 0x7F) << 14 |
                                    std::size_t(b[8] & 0x7F) << 7 | std::size_t(b[9] & 0x7F);
        offset = 10 + tagSize + ((b[5] & 0x10) ? 10 : 0);
    }
    if (offset > size || size - offset < 4)
        return FileType::Unknown;
    const uint8_t* h = b + offset;
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return FileType::Unknown;
    const int version = (h[1] >> 3) & 3;
    const int layer = (h[1] >> 1) & 3;
    const int bitrate = h[2] >> 4;
    const int rate = (h[2] >> 2) & 3;
    // These are the reserved or forbidden field values, which weed out chance matches of the 11
    // sync bits.
    if (version == 1 || layer == 0 || bitrate == 15 || rate == 3)
        return FileType::Unknown;
    // The layer field counts backwards: header bytes FF FB give a field of 1, which is layer 3.
    return layer == 3 ? FileType::MpegLayer1 : layer == 2 ? FileType::MpegLayer2 : FileType::MpegLayer3;
}

// libsndfile over bytes in memory.
class SndfileDecoder : public Decoder
{
public:
    explicit SndfileDecoder(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    // Closing happens in the destructor body, while m_bytes still exists for the callbacks. It
    // also covers an Open that failed after the file was opened.
    ~SndfileDecoder() override
    {
        if (m_file)
            sf_close(m_file);
    }

    bool Open(std::string* error)
    {
        static SF_VIRTUAL_IO io = {&Length, &Seek, &ReadBytes, &WriteBytes, &Tell};
        SF_INFO info{};
        // The callbacks get this object back as their user pointer, so it must stay at the same
        // address while m_file is open.
        m_file = sf_open_virtual(&io, SFM_READ, &info, this);
        if (!m_file)
        {
            *error = std::string("wave data cannot be read: ") + sf_strerror(nullptr);
            return false;
        }
        if (info.channels < 1 || info.channels > 2 || info.samplerate < 1 || info.samplerate > 384000)
        {
            *error = "wave data has " + std::to_string(info.channels) + " channels at " +
                     std::to_string(info.samplerate) + " Hz";
            return false;
        }
        m_channels = info.channels;
        m_sampleRate = info.samplerate;
        return true;
    }

    std::size_t Read(int16_t* out, std::size_t frames) override
    {
        // Counts are in frames, not values: 4096 stereo frames write 8192 values to out.
        const sf_count_t got = sf_readf_short(m_file, out, static_cast<sf_count_t>(frames));
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }

    bool Rewind() override { return sf_seek(m_file, 0, SEEK_SET) == 0; }

private:
    static SndfileDecoder& Self(void* user) { return *static_cast<SndfileDecoder*>(user); }
    static sf_count_t Length(void* user) { return static_cast<sf_count_t>(Self(user).m_bytes.size()); }
    static sf_count_t Tell(void* user) { return static_cast<sf_count_t>(Self(user).m_position); }
    static sf_count_t WriteBytes(const void*, sf_count_t, void*) { return 0; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* user)
    {
        SndfileDecoder& self = Self(user);
        const sf_count_t size = static_cast<sf_count_t>(self.m_bytes.size());
        sf_count_t base = 0;
        if (whence == SEEK_CUR)
            base = static_cast<sf_count_t>(self.m_position);
        else if (whence == SEEK_END)
            base = size;
        // Keeps the position within 0 to size, the end included. With 100 bytes, -20 from the end
        // gives 80, while +1 from the end is refused.
        if ((offset < 0 && -offset > base) || (offset > 0 && offset > size - base))
            return -1;
        self.m_position = static_cast<std::size_t>(base + offset);
        return static_cast<sf_count_t>(self.m_position);
    }

    static sf_count_t ReadBytes(void* buffer, sf_count_t count, void* user)
    {
        SndfileDecoder& self = Self(user);
        if (count <= 0)
            return 0;
        // Cannot wrap, as Seek and this method never move the position past the size.
        const std::size_t left = self.m_bytes.size() - self.m_position;
        const std::size_t n = std::min(left, static_cast<std::size_t>(count));
        std::memcpy(buffer, self.m_bytes.data() + self.m_position, n);
        self.m_position += n;
        return static_cast<sf_count_t>(n);
    }

    std::vector<uint8_t> m_bytes;
    std::size_t m_position = 0;
    SNDFILE* m_file = nullptr;
};

// libmpg123 fed with the whole file; rewinding feeds it again.
class Mpg123Decoder : public Decoder
{
public:
    explicit Mpg123Decoder(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    ~Mpg123Decoder() override
    {
        if (m_handle)
            mpg123_delete(m_handle);
    }

    bool Open(std::string* error)
    {
        static std::once_flag once;
        // The library is initialised once per process, even when decoders are opened on several
        // threads.
        std::call_once(once, [] { mpg123_init(); });
        int result = MPG123_OK;
        m_handle = mpg123_new(nullptr, &result);
        if (!m_handle)
        {
            *error = "MPEG decoder cannot start";
            return false;
        }
        mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
        // Clears the accepted output formats so that only signed 16-bit remains, at every rate the
        // library lists; Read's byte arithmetic depends on that.
        mpg123_format_none(m_handle);
        const long* rates = nullptr;
        std::size_t rateCount = 0;
        mpg123_rates(&rates, &rateCount);
        for (std::size_t i = 0; i < rateCount; ++i)
            mpg123_format(m_handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        if (!Feed())
        {
            *error = "MPEG data cannot be fed to the decoder";
            return false;
        }
        long rate = 0;
        int channels = 0, encoding = 0;
        // Parses up to the first frame header.
        if (mpg123_getformat(m_handle, &rate, &channels, &encoding) != MPG123_OK || channels < 1 || channels > 2 ||
            rate < 1)
        {
            *error = "MPEG data holds no playable frame";
            return false;
        }
        m_channels = channels;
        m_sampleRate = static_cast<int>(rate);
        return true;
    }

    // Keeps asking until the request is filled or the stream ends, so a short count means the end
    // was reached.
    std::size_t Read(int16_t* out, std::size_t frames) override
    {
        const std::size_t frameBytes = sizeof(int16_t) * static_cast<std::size_t>(m_channels);
        auto* bytes = reinterpret_cast<unsigned char*>(out);
        std::size_t filled = 0;
        const std::size_t wanted = frames * frameBytes;
        while (filled < wanted && !m_ended)
        {
            std::size_t done = 0;
            const int result = mpg123_read(m_handle, bytes + filled, wanted - filled, &done);
            // Added before the result is looked at, because a call can deliver its last bytes
            // together with a status other than MPG123_OK.
            filled += done;
            // A new-format report with unchanged values, as after a rewind, just continues the
            // loop. With the whole file already fed, a request for more data means the end, and
            // MPG123_OK without bytes also stops, or the loop could spin.
            if (result == MPG123_NEW_FORMAT && !SameFormat())
                m_ended = true; // a change of format mid-file: the rest is not played
            else if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
                m_ended = true;
            else if (done == 0 && result == MPG123_OK)
                m_ended = true;
        }
        return filled / frameBytes;
    }

    bool Rewind() override
    {
        // Closing drops the stream but keeps the handle and its format settings, so feeding again
        // is enough. m_ended has to be cleared too, or Read would go on returning 0.
        mpg123_close(m_handle);
        m_ended = false;
        return Feed();
    }

private:
    bool Feed()
    {
        return mpg123_open_feed(m_handle) == MPG123_OK &&
               mpg123_feed(m_handle, m_bytes.data(), m_bytes.size()) == MPG123_OK;
    }

    // Compares with the values stored by Open, which callers have already used to size buffers and
    // set up playback.
    bool SameFormat()
    {
        long rate = 0;
        int channels = 0, encoding = 0;
        return mpg123_getformat(m_handle, &rate, &channels, &encoding) == MPG123_OK && channels == m_channels &&
               rate == m_sampleRate;
    }

    std::vector<uint8_t> m_bytes;
    mpg123_handle* m_handle = nullptr;
    bool m_ended = false;
};
} // namespace

FileType SniffFileType(const void* bytes, std::size_t size)
{
    const auto* b = static_cast<const uint8_t*>(bytes);
    if (!b)
        return FileType::Unknown;
    // The 12-byte minimum is what WaveType relies on. Other RIFF files fall through to MpegType
    // and end as Unknown, since "R" is no sync byte.
    if (size >= 12 && std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WAVE", 4) == 0)
        return WaveType(b, size);
    return MpegType(b, size);
}

std::unique_ptr<Decoder> Decoder::Open(std::vector<uint8_t> bytes, std::string* error)
{
    switch (SniffFileType(bytes.data(), bytes.size()))
    {
    case FileType::PcmWave:
    case FileType::AdpcmWave: {
        auto decoder = std::make_unique<SndfileDecoder>(std::move(bytes));
        if (!decoder->Open(error))
            return nullptr;
        return decoder;
    }
    case FileType::MpegLayer1:
    case FileType::MpegLayer2:
    case FileType::MpegLayer3: {
        auto decoder = std::make_unique<Mpg123Decoder>(std::move(bytes));
        if (!decoder->Open(error))
            return nullptr;
        return decoder;
    }
    default: *error = "unknown sound file type"; return nullptr;
    }
}

bool DecodeSound(const void* bytes, std::size_t size, PcmSound& out, std::string* error)
{
    const auto* b = static_cast<const uint8_t*>(bytes);
    // The decoder owns its bytes, so the caller's buffer is copied and is not needed afterwards.
    std::unique_ptr<Decoder> decoder = Decoder::Open(std::vector<uint8_t>(b, b + size), error);
    if (!decoder)
        return false;
    out.channels = decoder->Channels();
    out.sampleRate = decoder->SampleRate();
    out.samples.clear();
    constexpr std::size_t kChunkFrames = 4096;
    std::vector<int16_t> chunk(kChunkFrames * static_cast<std::size_t>(out.channels));
    for (;;)
    {
        const std::size_t frames = decoder->Read(chunk.data(), kChunkFrames);
        if (frames == 0)
            break;
        const std::size_t values = frames * static_cast<std::size_t>(out.channels);
        // Checked before the insert, so the limit is never exceeded. It counts values, so stereo
        // reaches it after half as many frames as mono: 16,777,216 against 33,554,432.
        if (out.samples.size() + values > kMaxDecodedSamples)
        {
            *error = "sound is too long";
            out.samples.clear();
            return false;
        }
        out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(values));
    }
    // Read returns 0 for an error as well as for the end, so a file that breaks off midway keeps
    // what was decoded, and only one without a single frame fails here.
    if (out.samples.empty())
    {
        *error = "sound holds no samples";
        return false;
    }
    return true;
}
} // namespace platform::sound
