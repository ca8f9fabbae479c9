// Writes small Motion-JPEG movies at test time and decodes them again.

#include "platform/movie/MovieDecoder.h"
#include "platform/tests/SoundFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace
{
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;

// Compares blue, green and red one by one and leaves alpha out. JPEG does not keep exact colours,
// so each channel may be off by the tolerance: 0xFFF80402 is near kRed, with differences of 7, 4
// and 2.
bool Near(uint32_t a, uint32_t b, int tolerance = 12)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

// Left half `left`, right half `right`.
std::vector<uint32_t> SplitFrame(int32_t width, int32_t height, uint32_t left, uint32_t right)
{
    std::vector<uint32_t> pixels(size_t(width * height));
    // Pixels are stored row by row. At width 32, columns 0 to 15 take the left colour and 16 to 31
    // the right one.
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            pixels[size_t(y * width + x)] = x < width / 2 ? left : right;
    return pixels;
}

class MovieDecoderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The random number keeps test programs running at the same time out of each other's
        // folder, which TearDown deletes with all its contents.
        m_folder =
            std::filesystem::temp_directory_path() / ("platform_movie_test_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string PathOf(const char* name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

TEST_F(MovieDecoderTest, DecodesEveryFrameWithItsColoursAndTimes)
{
    const std::string path = PathOf("three.avi");
    ASSERT_TRUE(platform::WriteMovie(
        path, 32, 24, 10,
        {SplitFrame(32, 24, kRed, kBlue), SplitFrame(32, 24, kGreen, kRed), SplitFrame(32, 24, kBlue, kGreen)}));
    platform::MovieDecoder decoder;
    ASSERT_TRUE(decoder.OpenFile(path));
    EXPECT_EQ(decoder.GetWidth(), 32);
    EXPECT_EQ(decoder.GetHeight(), 24);

    // The colour pairs stand in the order the frames were written, so a skipped, repeated or
    // mirrored frame fails the comparison.
    const uint32_t expected[3][2] = {{kRed, kBlue}, {kGreen, kRed}, {kBlue, kGreen}};
    std::vector<uint32_t> pixels;
    // Starts at a value no frame has, so the first check proves that ReadFrame wrote the time 0.
    int64_t time = -1;
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(decoder.ReadFrame(pixels, time)) << "frame " << i;
        ASSERT_EQ(pixels.size(), size_t(32 * 24));
        // Times are in milliseconds. At 10 frames a second the three frames fall at 0, 100 and
        // 200.
        EXPECT_EQ(time, i * 100);
        // Samples row 12 at columns 4 and 28, well away from the edge at column 16 where
        // compression blends the two colours.
        EXPECT_TRUE(Near(pixels[size_t(12 * 32 + 4)], expected[i][0])) << std::hex << pixels[size_t(12 * 32 + 4)];
        EXPECT_TRUE(Near(pixels[size_t(12 * 32 + 28)], expected[i][1])) << std::hex << pixels[size_t(12 * 32 + 28)];
        EXPECT_EQ(pixels[0] >> 24, 0xFFu) << "opaque";
    }
    EXPECT_FALSE(decoder.ReadFrame(pixels, time)) << "end of the movie";
    EXPECT_FALSE(decoder.ReadFrame(pixels, time)) << "stays at the end";
}

TEST_F(MovieDecoderTest, RefusesWhatIsNotAPlayableMovie)
{
    // The length is given because the literal contains zero bytes, and without it the string would
    // end at the first one. The temporary stream closes at the end of the statement, so the file
    // is complete before it is opened below.
    std::ofstream(PathOf("noise.avi"), std::ios::binary)
        << std::string("RIFF\x10\0\0\0AVI junk that is not a movie", 36);
    std::ofstream(PathOf("empty.mpg"), std::ios::binary);
    // One decoder is used for all three names, so a failed open must also leave it fit for the
    // next attempt.
    platform::MovieDecoder decoder;
    for (const char* name : {"missing.avi", "noise.avi", "empty.mpg"})
    {
        EXPECT_FALSE(decoder.OpenFile(PathOf(name))) << name;
        EXPECT_FALSE(decoder.IsOpen()) << name;
        std::vector<uint32_t> pixels;
        int64_t time = 0;
        EXPECT_FALSE(decoder.ReadFrame(pixels, time)) << name;
    }
}

TEST_F(MovieDecoderTest, FileOpenUsesOnlyTheFileProtocol)
{
    platform::MovieDecoder decoder;
    // A name with a protocol prefix is not followed anywhere but the file system.
    EXPECT_FALSE(decoder.OpenFile("https://127.0.0.1:9/movie.avi"));
    // FFmpeg takes this name as standard input when its pipe protocol is allowed.
    EXPECT_FALSE(decoder.OpenFile("pipe:0"));
}

TEST_F(MovieDecoderTest, StreamOpenRefusesLocalFilesAndGivesUpWhenCancelled)
{
    const std::string path = PathOf("local.avi");
    // The movie is a valid one, so the refusals below come from where it lies and not from its
    // content.
    ASSERT_TRUE(platform::WriteMovie(path, 16, 16, 5, {SplitFrame(16, 16, kRed, kRed)}));
    platform::MovieDecoder decoder;
    EXPECT_FALSE(decoder.OpenStream(path, nullptr, 1000));
    EXPECT_FALSE(decoder.OpenStream("file:" + path, nullptr, 1000));
    // The flag is set before the call starts, so it is the cancelling, not the long time limit,
    // that is meant to end the attempt.
    const std::atomic<bool> cancelled{true};
    EXPECT_FALSE(decoder.OpenStream("https://192.0.2.1/live.m3u8", &cancelled, 60000));
}

TEST_F(MovieDecoderTest, SoundTrackIsDecodedWholeAndBounded)
{
    platform::MovieAudio tone;
    tone.channels = 2;
    tone.sampleRate = 8000;
    // A square wave with a period of 40 frames, 0.4 seconds long at 8000 a second. The right
    // channel is the left one negated, so swapped or mixed channels would not compare equal.
    for (int i = 0; i < 3200; ++i)
    {
        const int16_t value = int16_t(i % 40 < 20 ? 8000 : -8000);
        tone.samples.push_back(value);
        tone.samples.push_back(int16_t(-value));
    }
    const std::string path = PathOf("sound.avi");
    ASSERT_TRUE(platform::WriteMovie(path, 16, 16, 10, {SplitFrame(16, 16, kRed, kBlue)}, &tone));

    platform::MovieAudio decoded;
    ASSERT_TRUE(platform::DecodeMovieAudio(path, decoded, 1u << 20));
    EXPECT_EQ(decoded.channels, 2);
    EXPECT_EQ(decoded.sampleRate, 8000);
    // Compared exactly, unlike the pictures: these samples must come through the movie file
    // without loss.
    EXPECT_EQ(decoded.samples, tone.samples);

    // The picture track is still there.
    platform::MovieDecoder decoder;
    ASSERT_TRUE(decoder.OpenFile(path));
    std::vector<uint32_t> pixels;
    int64_t time = 0;
    EXPECT_TRUE(decoder.ReadFrame(pixels, time));

    // The track holds 3200 frames, or 6400 values over both channels, so it is above 1000 either
    // way. A track that is too long is refused, not cut.
    EXPECT_FALSE(platform::DecodeMovieAudio(path, decoded, 1000)) << "longer than the limit";
    ASSERT_TRUE(platform::WriteMovie(PathOf("silent.avi"), 16, 16, 10, {SplitFrame(16, 16, kRed, kBlue)}));
    EXPECT_FALSE(platform::DecodeMovieAudio(PathOf("silent.avi"), decoded, 1u << 20)) << "no sound track";
    EXPECT_FALSE(platform::DecodeMovieAudio(PathOf("missing.avi"), decoded, 1u << 20));
}

TEST_F(MovieDecoderTest, PicturesAndSoundComeOutTogetherWhenAskedFor)
{
    platform::MovieAudio tone;
    tone.channels = 1;
    tone.sampleRate = 8000;
    // 2400 samples at 8000 a second last 0.3 seconds, the same as three pictures at 10 a second.
    for (int i = 0; i < 2400; ++i)
        tone.samples.push_back(int16_t(i % 50 < 25 ? 6000 : -6000));
    const std::string path = PathOf("both.avi");
    ASSERT_TRUE(platform::WriteMovie(path, 16, 16, 10,
                                     std::vector<std::vector<uint32_t>>(3, SplitFrame(16, 16, kRed, kBlue)), &tone));

    platform::MovieDecoder decoder;
    // The second argument asks for the sound track too. Without it the decoder reports no sound
    // even for this file, as the reopening further down shows.
    ASSERT_TRUE(decoder.OpenFile(path, true));
    EXPECT_TRUE(decoder.HasVideo());
    ASSERT_TRUE(decoder.HasSound());
    EXPECT_EQ(decoder.SoundChannels(), 1);
    EXPECT_EQ(decoder.SoundSampleRate(), 8000);
    std::vector<uint32_t> pixels;
    std::vector<int16_t> pcm, sound;
    int64_t time = 0, lastSoundTime = -1;
    int pictures = 0;
    for (;;)
    {
        // Each call hands out one piece, either a picture in `pixels` or a block of sound in
        // `pcm`, and sets the time for it. The loop makes no assumption about how the two kinds
        // alternate.
        const auto media = decoder.ReadMedia(pixels, pcm, time);
        if (media == platform::MovieDecoder::EMedia::End)
            break;
        if (media == platform::MovieDecoder::EMedia::Picture)
        {
            EXPECT_TRUE(Near(pixels.at(0), kRed));
            ++pictures;
            continue;
        }
        // Only the times of sound blocks are compared with each other. Starting from -1 lets the
        // first block begin at 0.
        EXPECT_GT(time, lastSoundTime) << "sound comes in its order";
        lastSoundTime = time;
        sound.insert(sound.end(), pcm.begin(), pcm.end());
    }
    EXPECT_EQ(pictures, 3);
    // The blocks joined together must equal the written track, so none may be lost, repeated or
    // padded at the borders.
    EXPECT_EQ(sound, tone.samples);
    EXPECT_EQ(decoder.ReadMedia(pixels, pcm, time), platform::MovieDecoder::EMedia::End) << "stays at the end";

    // Opened for its pictures only, the sound track stays out.
    ASSERT_TRUE(decoder.OpenFile(path));
    EXPECT_FALSE(decoder.HasSound());
    EXPECT_EQ(decoder.SoundChannels(), 0);
    pictures = 0;
    // A sound block would stop this loop just as the end does, so one that came before the third
    // picture would leave the count short.
    while (decoder.ReadMedia(pixels, pcm, time) == platform::MovieDecoder::EMedia::Picture)
        ++pictures;
    EXPECT_EQ(pictures, 3);

    // A movie without sound still opens with its sound asked for.
    ASSERT_TRUE(platform::WriteMovie(PathOf("silent.avi"), 16, 16, 10, {SplitFrame(16, 16, kRed, kBlue)}));
    ASSERT_TRUE(decoder.OpenFile(PathOf("silent.avi"), true));
    EXPECT_TRUE(decoder.HasVideo());
    EXPECT_FALSE(decoder.HasSound());
}

TEST_F(MovieDecoderTest, SoundOnlySourcesOpenWithTheirSound)
{
    struct Case
    {
        int channels;
        int rate;
        int frames;
        int expectedChannels;
        int expectedRate;
    };
    // Each source lasts a tenth of a second. The first two keep their format, and the others show
    // the limits on what comes out: two channels at most and no rate below 8000.
    const Case cases[] = {
        {2, 22050, 2205, 2, 22050},
        {1, 44100, 4410, 1, 44100},
        {6, 16000, 1600, 2, 16000}, // mixed down to two channels
        {1, 4000, 400, 1, 8000},    // a rate below the range is resampled up
    };
    for (const Case& c : cases)
    {
        const std::vector<uint8_t> wave = sound_fixtures::MakeWave(c.channels, c.rate, c.frames);
        const std::string path = PathOf("radio.wav");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));

        platform::MovieDecoder decoder;
        // The refused open and the successful one use the same file and decoder, so the only
        // difference is whether sound was asked for.
        EXPECT_FALSE(decoder.OpenFile(path)) << "no pictures: refused for the pictures alone";
        ASSERT_TRUE(decoder.OpenFile(path, true)) << c.channels << " " << c.rate;
        EXPECT_FALSE(decoder.HasVideo());
        EXPECT_EQ(decoder.SoundChannels(), c.expectedChannels);
        EXPECT_EQ(decoder.SoundSampleRate(), c.expectedRate);
        std::vector<uint32_t> pixels;
        std::vector<int16_t> pcm;
        int64_t time = 0;
        size_t frames = 0;
        platform::MovieDecoder::EMedia media;
        // `pcm` holds the channels interleaved, so its size is divided by the channel count to get
        // frames. The loop stops at whatever is not sound, and the check after it makes sure that
        // this was the end.
        while ((media = decoder.ReadMedia(pixels, pcm, time)) == platform::MovieDecoder::EMedia::Sound)
            frames += pcm.size() / size_t(c.expectedChannels);
        EXPECT_EQ(media, platform::MovieDecoder::EMedia::End);
        // The length in time stays the same while the rate changes: 400 frames at 4000 become 800
        // at 8000.
        const size_t expected = size_t(c.frames) * size_t(c.expectedRate) / size_t(c.rate);
        // The count may differ by up to 40 frames, which leaves room for what a resampler adds or
        // holds back at the ends.
        EXPECT_NEAR(double(frames), double(expected), 40.0) << c.channels << " " << c.rate;
        EXPECT_FALSE(decoder.ReadFrame(pixels, time)) << "no pictures to read";
    }

    std::ofstream(PathOf("junk.wav"), std::ios::binary) << "RIFF....WAVEjunk";
    platform::MovieDecoder decoder;
    EXPECT_FALSE(decoder.OpenFile(PathOf("junk.wav"), true));
}

// The resampler's set-up grows with the ratio of the rates: a track declaring half a billion
// samples a second (a damaged header) once took seconds and gigabytes to open. Tracks above
// the source limit are refused before the resampler sees them; the limit itself still plays.
TEST_F(MovieDecoderTest, SoundAboveTheSourceRateLimitIsRefusedBeforeResampling)
{
    struct Case
    {
        int rate;
        bool plays;
    };
    // Tests the limit itself, the first rate above it and one far beyond it, so a limit that is
    // off by one fails here.
    for (const Case& c : {Case{platform::kMaxSourceSoundRate, true}, Case{platform::kMaxSourceSoundRate + 1, false},
                          Case{524288001, false}})
    {
        // The rate only has to be declared in the header. With 4000 frames the file stays small
        // however high the rate is.
        const std::vector<uint8_t> wave = sound_fixtures::MakeWave(1, c.rate, 4000);
        const std::string path = PathOf("rate.wav");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));

        platform::MovieDecoder decoder;
        EXPECT_EQ(decoder.OpenFile(path, true), c.plays) << c.rate;
        EXPECT_EQ(decoder.HasSound(), c.plays) << c.rate;
        // A source at its limit is accepted but brought down to the highest rate the decoder gives
        // out.
        if (c.plays)
            EXPECT_EQ(decoder.SoundSampleRate(), platform::kMaxSoundRate);
        platform::MovieAudio audio;
        // Decoding the whole track at once must keep to the same limit as opening the file for
        // playback.
        EXPECT_EQ(platform::DecodeMovieAudio(path, audio, 1u << 20), c.plays) << c.rate;
    }
}

TEST_F(MovieDecoderTest, WriterRefusesFramesOfTheWrongSize)
{
    // An 8 by 8 frame needs 64 pixels, and this one is a single pixel short.
    EXPECT_FALSE(platform::WriteMovie(PathOf("bad.avi"), 8, 8, 10, {std::vector<uint32_t>(63)}));
    EXPECT_FALSE(platform::WriteMovie(PathOf("bad.avi"), 0, 8, 10, {}));
}
} // namespace
