/*
 * Checks the sound code from file sniffing up to playback: type detection, decoding, reading
 * through installed callbacks or from disk, and the OpenAL library with samples, streams and live
 * queues. Inputs are built in memory by the fixtures, and the callback tests serve them from
 * g_files through handles kept in g_open. Playback tests share a fixture that opens a device on
 * the null output, so sounds still take real time and the tests poll the millisecond clock. The
 * file callbacks, the working folder and the current OpenAL context belong to the whole process,
 * so each test that changes one has to put it back before the next test runs.
 */
#include "platform/sound/SoundLibrary.h"
#include "platform/tests/SoundFixtures.h"
#include "platform/time/Clock.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace
{
using namespace platform::sound;
using sound_fixtures::MakeSilentMp3;
using sound_fixtures::MakeWave;

// Lets the tables below write header bytes as plain ints; a braced list of uint8_t would refuse
// int variables as narrowing.
std::vector<uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<uint8_t>(v));
    return out;
}

// Each case holds just enough bytes to decide the type, since sniffing looks at headers and does
// not need a playable file.
TEST(SoundFileType, SniffsWaveAndMpegHeaders)
{
    std::vector<uint8_t> cutWave = MakeWave(1, 8000, 4);
    // The RIFF header takes 12 bytes and the chunk id and size 8 more, so the two-byte format tag
    // sits at offsets 20 and 21. Keeping 21 bytes leaves half of it, and the sniffer must not read
    // the other half past the end.
    cutWave.resize(21); // "fmt " chunk header present, format tag cut off
    std::vector<uint8_t> listFirst = MakeWave(1, 8000, 4);
    // A "LIST" chunk before "fmt " is skipped.
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 12 is just after "WAVE", where the first chunk starts. The inserted chunk claims 3
    // bytes but occupies 4, because RIFF pads chunks to an even length; a reader that skips 3
    // lands on the padding byte and misses "fmt ".
    listFirst.insert(listFirst.begin() + 12, list.begin(), list.end());
    std::vector<uint8_t> hugeChunk = MakeWave(1, 8000, 4);
    hugeChunk[16] = 'J'; // the first chunk is no longer "fmt " and claims 16 bytes
    hugeChunk[17] = 'U';
    hugeChunk[20] = 0xFF, hugeChunk[21] = 0xFF, hugeChunk[22] = 0xFF, hugeChunk[23] = 0xFF;

    const struct
    {
        const char* name;
        std::vector<uint8_t> bytes;
        FileType type;
    } cases[] = {
        {"pcm wave", MakeWave(2, 22050, 10), FileType::PcmWave},
        {"float wave", MakeWave(1, 22050, 10, 3), FileType::PcmWave},
        {"ms adpcm", MakeWave(1, 22050, 10, 2), FileType::AdpcmWave},
        {"ima adpcm", MakeWave(1, 22050, 10, 0x11), FileType::AdpcmWave},
        {"other wave format", MakeWave(1, 22050, 10, 0x50), FileType::Unknown},
        {"chunk before fmt", listFirst, FileType::PcmWave},
        {"cut before format tag", cutWave, FileType::Unknown},
        {"chunk size past the end", hugeChunk, FileType::Unknown},
        {"mp3", MakeSilentMp3(1), FileType::MpegLayer3},
        {"mp3 after id3 tag", MakeSilentMp3(1, 20), FileType::MpegLayer3},
        {"layer 2", Bytes({0xFF, 0xFD, 0x90, 0x00}), FileType::MpegLayer2},
        {"layer 1", Bytes({0xFF, 0xFF, 0x90, 0x00}), FileType::MpegLayer1},
        {"reserved layer", Bytes({0xFF, 0xF9, 0x90, 0x00}), FileType::Unknown},
        {"bad bitrate", Bytes({0xFF, 0xFB, 0xF0, 0x00}), FileType::Unknown},
        {"id3 tag longer than file", Bytes({'I', 'D', '3', 3, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F}), FileType::Unknown},
        {"text", Bytes({'h', 'e', 'l', 'l', 'o'}), FileType::Unknown},
        {"empty", {}, FileType::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SniffFileType(c.bytes.data(), c.bytes.size()), c.type) << c.name;
}

// Uses one PcmSound for both decodes, so the second must replace the channels, rate and samples of
// the first.
TEST(SoundDecode, DecodesWaveAndMpegFromMemory)
{
    PcmSound pcm;
    std::string error;
    const std::vector<uint8_t> wave = MakeWave(2, 22050, 100);
    ASSERT_TRUE(DecodeSound(wave.data(), wave.size(), pcm, &error)) << error;
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.sampleRate, 22050);
    // Samples are interleaved and counted per channel: 100 frames of 2 channels make 200.
    ASSERT_EQ(pcm.samples.size(), 200u);
    // The tone starts at sin 0, so frame 0 is silent. Index 2 is the left sample of frame 1, about
    // 8000 * sin(0.125) = 1000, and index 3 is its right twin with the same value.
    EXPECT_EQ(pcm.samples[0], 0);
    EXPECT_NE(pcm.samples[2], 0);
    EXPECT_EQ(pcm.samples[2], pcm.samples[3]);

    // Eight frames behind a 32-byte ID3 tag, so the decoder has to step over the tag first.
    const std::vector<uint8_t> mp3 = MakeSilentMp3(8, 32);
    ASSERT_TRUE(DecodeSound(mp3.data(), mp3.size(), pcm, &error)) << error;
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.sampleRate, 44100);
    // A Layer III frame holds 1152 samples per channel. Eight frames went in, but one decoded
    // frame is enough to pass, so the test does not depend on how many the decoder drops at the
    // start.
    EXPECT_GE(pcm.samples.size(), 1152u * 2u);
}

TEST(SoundDecode, RefusesWhatItCannotPlay)
{
    // A valid header with an empty data chunk: there is nothing to play, so it counts as a failure
    // and not as a sound of length zero.
    std::vector<uint8_t> noData = MakeWave(1, 8000, 0);
    std::vector<uint8_t> sixChannels = MakeWave(6, 8000, 10);
    std::vector<uint8_t> text = {'n', 'o', 't', ' ', 's', 'o', 'u', 'n', 'd'};
    for (const auto* bytes : {&noData, &sixChannels, &text})
    {
        // Fresh for each input, so a message left by an earlier refusal cannot satisfy the check
        // on error.
        PcmSound pcm;
        std::string error;
        EXPECT_FALSE(DecodeSound(bytes->data(), bytes->size(), pcm, &error));
        EXPECT_FALSE(error.empty());
    }
}

// A short read marks the end and the next read gives 0. After Rewind the same 50 frames must come
// again bit for bit, which looping a stream relies on.
TEST(SoundDecode, StreamDecoderRewinds)
{
    std::string error;
    auto decoder = Decoder::Open(MakeWave(1, 8000, 50), &error);
    ASSERT_TRUE(decoder) << error;
    // Larger than the 50 frames of the sound, so the first read runs into the end. The sound is
    // mono, so frames and samples count the same here.
    std::vector<int16_t> first(64), again(64), scratch(64);
    EXPECT_EQ(decoder->Read(first.data(), 64), 50u);
    EXPECT_EQ(decoder->Read(scratch.data(), 64), 0u);
    ASSERT_TRUE(decoder->Rewind());
    EXPECT_EQ(decoder->Read(again.data(), 64), 50u);
    EXPECT_EQ(std::memcmp(first.data(), again.data(), 50 * sizeof(int16_t)), 0);
}

// Files served from memory through the callbacks, the way the engine serves pack entries.
std::map<std::string, std::vector<uint8_t>> g_files;
// An open file as the callbacks see it. bytes points into a value of g_files, so g_files must not
// be reassigned while a file is open. position stays between 0 and the size.
struct OpenFile
{
    const std::vector<uint8_t>* bytes;
    uint32_t position;
};
std::map<int, OpenFile> g_open;

// The callbacks capture nothing and reach their state through g_files and g_open, so a test fills
// g_files and then installs them.
void InstallMemoryCallbacks()
{
    FileCallbacks callbacks;
    // A name that is not in g_files gives -1, the failure value; the first file opened gets handle
    // 1.
    callbacks.open = [](const char* name) {
        auto it = g_files.find(name);
        if (it == g_files.end())
            return -1;
        const int handle = static_cast<int>(g_open.size()) + 1;
        g_open[handle] = {&it->second, 0};
        return handle;
    };
    callbacks.close = [](int handle) { g_open.erase(handle); };
    callbacks.seek = [](int handle, int32_t offset, int origin) {
        OpenFile& f = g_open.at(handle);
        const auto size = static_cast<int64_t>(f.bytes->size());
        // Origin 2 counts the offset back from the end, unlike fseek, where a positive offset goes
        // past it. In a 60-byte file offset 10 gives position 50; from there origin 1 with offset
        // 20 gives 70, which the clamp brings down to 60.
        const int64_t target = origin == 2 ? size - offset : origin == 1 ? f.position + offset : offset;
        f.position = static_cast<uint32_t>(std::clamp<int64_t>(target, 0, size));
        return f.position;
    };
    callbacks.read = [](int handle, void* buffer, uint32_t count) {
        OpenFile& f = g_open.at(handle);
        // Reads no more than what is left, and gives 0 at the end. The unsigned subtraction relies
        // on seek keeping position at or below the size.
        const uint32_t n = std::min<uint32_t>(count, static_cast<uint32_t>(f.bytes->size()) - f.position);
        std::memcpy(buffer, f.bytes->data() + f.position, n);
        f.position += n;
        return n;
    };
    SetFileCallbacks(callbacks);
}

// A missing file and an empty one both fail, though the empty one can be opened.
TEST(SoundFile, ReadsThroughTheCallbacks)
{
    g_files = {{"sound/a.wav", MakeWave(1, 8000, 10)}, {"sound/empty.wav", {}}};
    InstallMemoryCallbacks();
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadSoundFile("sound/a.wav", bytes));
    EXPECT_EQ(bytes, g_files["sound/a.wav"]);
    EXPECT_FALSE(ReadSoundFile("sound/missing.wav", bytes));
    EXPECT_FALSE(ReadSoundFile("sound/empty.wav", bytes));
    // The buffer held the bytes of a.wav before the failing reads; a failed read must not leave an
    // earlier sound in it.
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(g_open.empty()) << "every opened file is closed";
    // The callbacks outlive the test, so they are taken out again for those that expect none.
    SetFileCallbacks({});
}

// Names are relative to the working folder, so the test moves into a scratch folder with one file
// below it and one beside it.
TEST(SoundFile, WithoutCallbacksReadsTheDiskBelowTheWorkingFolderOnly)
{
    SetFileCallbacks({});
    const auto previous = std::filesystem::current_path();
    // The process id keeps test runs that happen at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("sound-file-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "work" / "sound");
    std::filesystem::current_path(root / "work");
    // The same sound is written to both places. Each stream is a temporary that closes at the end
    // of its statement, so the files are complete before they are read.
    const std::vector<uint8_t> wave = MakeWave(1, 8000, 10);
    for (const auto& path : {root / "work" / "sound" / "a.wav", root / "outside.wav"})
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));

    // The three names that lead outside all resolve to outside.wav, which exists and is readable.
    // A false therefore comes from refusing the name and not from a missing file.
    const struct
    {
        std::string name;
        bool read;
    } cases[] = {
        {"sound/a.wav", true},
        {"sound\\a.wav", true},
        {"../outside.wav", false},
        {"sound/../../outside.wav", false},
        {(root / "outside.wav").string(), false},
        {"", false},
    };
    for (const auto& c : cases)
    {
        std::vector<uint8_t> bytes;
        EXPECT_EQ(ReadSoundFile(c.name.c_str(), bytes), c.read) << c.name;
    }
    // Leave the scratch folder before it is deleted; otherwise the process would stand in a folder
    // that no longer exists.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(root);
}

// Only guards against a hang: under load a 0.1 s sound may take seconds to be played out.
constexpr uint32_t kHangGuardMs = 60000;

// Polls until done gives true, and returns false once more than ms have passed. The condition is
// tested before the clock, so one that already holds succeeds even with ms at 0.
bool WaitUntil(const std::function<bool()>& done, uint32_t ms)
{
    const uint32_t start = platform::MillisecondClock();
    while (!done())
    {
        // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 it
        // gives 32.
        if (platform::MillisecondClock() - start > ms)
            return false;
        platform::SleepMilliseconds(5);
    }
    return true;
}

// The real library on OpenAL Soft's null output: no sound card needed, time still runs.
class OpenALLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to be set before the library opens a device, because OpenAL Soft picks its drivers
        // when it starts up. The last argument replaces a value already in the environment.
        setenv("ALSOFT_DRIVERS", "null", 1);
        library = CreateOpenALSoundLibrary();
        ASSERT_TRUE(library->Startup());
        ASSERT_TRUE(library->OpenDevice()) << library->LastError();
    }
    void TearDown() override
    {
        // Shut the library down while the callbacks are still installed, so an open stream does
        // not lose its file source first.
        library->Shutdown();
        SetFileCallbacks({});
    }
    std::unique_ptr<ISoundLibrary> library;
};

// Follows one sample through its life: a new sample is done, a playing or paused one is not, and
// an ended or released one is done again.
TEST_F(OpenALLibrary, SamplePlaysForItsLengthTimesItsLoops)
{
    const std::vector<uint8_t> wave = MakeWave(1, 8000, 800); // 0.1 s
    const Handle sound = library->LoadSound(wave.data(), wave.size());
    ASSERT_NE(sound, 0u) << library->LastError();
    const Handle sample = library->AllocateSample(true);
    ASSERT_NE(sample, 0u);
    EXPECT_TRUE(library->IsSampleDone(sample));
    ASSERT_TRUE(library->SetSampleSound(sample, sound));
    library->SetSampleVolume(sample, 1.5f);
    // Volumes above 1 are cut to 1.
    EXPECT_FLOAT_EQ(library->SampleVolume(sample), 1.0f);
    library->SetSamplePosition(sample, 1.0f, 2.0f, -3.0f);

    const uint32_t start = platform::MillisecondClock();
    library->PlaySample(sample, 3);
    EXPECT_FALSE(library->IsSampleDone(sample));
    ASSERT_TRUE(WaitUntil([&] { return library->IsSampleDone(sample); }, kHangGuardMs));
    // Three plays take 300 ms; the limit of 250 leaves room for timing error, yet two plays, at
    // 200 ms, would still fail.
    EXPECT_GE(platform::MillisecondClock() - start, 250u) << "three loops of 0.1 s";

    // A count of 0 means play without end. The 250 ms wait covers more than two lengths of the
    // sound, so a single play would have finished.
    library->PlaySample(sample, 0);
    platform::SleepMilliseconds(250);
    EXPECT_FALSE(library->IsSampleDone(sample)) << "endless loop";
    library->PauseSample(sample);
    EXPECT_FALSE(library->IsSampleDone(sample)) << "paused is not done";
    library->ResumeSample(sample);
    library->EndSample(sample);
    EXPECT_TRUE(library->IsSampleDone(sample));

    // Handle 0 names no sound. The failed call also drops the sound attached before, so the
    // PlaySample that follows has nothing to play.
    EXPECT_FALSE(library->SetSampleSound(sample, 0));
    library->PlaySample(sample, 1);
    EXPECT_TRUE(library->IsSampleDone(sample)) << "a failed attach leaves the sample without a sound";
    ASSERT_TRUE(library->SetSampleSound(sample, sound));
    library->FreeSound(sound);
    // The handle of a freed sound must be refused, even for a sample that had that sound attached
    // a moment ago.
    EXPECT_FALSE(library->SetSampleSound(sample, sound));
    library->ReleaseSample(sample);
    EXPECT_TRUE(library->IsSampleDone(sample));
}

// Volume, position and listener are set while there is no context, so the library has to remember
// them and apply them when the first LoadSound creates one.
TEST_F(OpenALLibrary, TheOutputContextWaitsForTheFirstSoundAndTakesWhatWasSetBefore)
{
    EXPECT_TRUE(library->IsDeviceOpen());
    EXPECT_FALSE(library->EnumeratePositionalProviders().empty());
    const Handle sample = library->AllocateSample(true);
    ASSERT_NE(sample, 0u);
    library->SetSampleVolume(sample, 0.5f);
    library->SetSamplePosition(sample, 1.0f, 2.0f, -3.0f);
    library->SetListenerPosition(4.0f, 5.0f, 6.0f);
    EXPECT_TRUE(library->IsSampleDone(sample));
    // The current context is process-wide, so this also relies on earlier tests having shut their
    // libraries down.
    EXPECT_EQ(alcGetCurrentContext(), nullptr) << "no mixer before a sound needs one";

    const std::vector<uint8_t> wave = MakeWave(1, 8000, 800); // 0.1 s
    const Handle sound = library->LoadSound(wave.data(), wave.size());
    ASSERT_NE(sound, 0u) << library->LastError();
    ASSERT_NE(alcGetCurrentContext(), nullptr);
    ALfloat listener[3] = {};
    // Asks OpenAL itself and not the library, which proves that the remembered position reached
    // the context. The array starts at zero, so a query that fails cannot pass.
    alGetListenerfv(AL_POSITION, listener);
    EXPECT_FLOAT_EQ(listener[0], 4.0f);
    EXPECT_FLOAT_EQ(listener[1], 5.0f);
    EXPECT_FLOAT_EQ(listener[2], 6.0f);
    EXPECT_FLOAT_EQ(library->SampleVolume(sample), 0.5f);

    ASSERT_TRUE(library->SetSampleSound(sample, sound)) << "the sample allocated first got its source";
    library->PlaySample(sample, 1);
    EXPECT_FALSE(library->IsSampleDone(sample));
    ASSERT_TRUE(WaitUntil([&] { return library->IsSampleDone(sample); }, kHangGuardMs));

    // Closing the device takes the context away, and the sample handle from before then reads as
    // done.
    library->CloseDevice();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    EXPECT_FALSE(library->IsDeviceOpen());
    EXPECT_TRUE(library->IsSampleDone(sample));
}

TEST_F(OpenALLibrary, BadSoundDataIsRefused)
{
    // A RIFF header with no chunk behind it: it begins like a wave file but has neither format nor
    // data.
    const std::vector<uint8_t> junk = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    EXPECT_EQ(library->LoadSound(junk.data(), junk.size()), 0u);
    EXPECT_FALSE(library->LastError().empty());
}

// Covers a compressed stream that repeats without end and a wave stream with a fixed number of
// plays.
TEST_F(OpenALLibrary, StreamPlaysFromTheCallbacksAndLoops)
{
    // The mp3 lasts 20 * 1152 / 44100 = 0.52 s and the wave 4410 / 44100 = 0.1 s; the waits below
    // are chosen from these lengths.
    g_files = {{"bgm/a.mp3", MakeSilentMp3(20)}, {"bgm/b.wav", MakeWave(2, 44100, 4410)}};
    InstallMemoryCallbacks();
    EXPECT_EQ(library->OpenStream("bgm/missing.mp3"), 0u);

    const Handle mp3 = library->OpenStream("bgm/a.mp3");
    ASSERT_NE(mp3, 0u) << library->LastError();
    EXPECT_TRUE(library->IsStreamDone(mp3)) << "not started";
    library->SetStreamVolume(mp3, 0.25f);
    EXPECT_FLOAT_EQ(library->StreamVolume(mp3), 0.25f);
    library->PlayStream(mp3, 0);
    platform::SleepMilliseconds(700); // longer than the 0.52 s file
    EXPECT_FALSE(library->IsStreamDone(mp3)) << "endless streams start again";
    library->CloseStream(mp3);
    EXPECT_TRUE(library->IsStreamDone(mp3));

    const Handle wave = library->OpenStream("bgm/b.wav");
    ASSERT_NE(wave, 0u) << library->LastError();
    library->PlayStream(wave, 2);
    EXPECT_FALSE(library->IsStreamDone(wave));
    library->PauseStream(wave, true);
    // Longer than the 0.2 s that both plays need, so a pause that did not hold would let the
    // stream finish here.
    platform::SleepMilliseconds(300);
    EXPECT_FALSE(library->IsStreamDone(wave)) << "a paused stream waits";
    library->PauseStream(wave, false);
    ASSERT_TRUE(WaitUntil([&] { return library->IsStreamDone(wave); }, kHangGuardMs)) << "two plays of 0.1 s end";
}

// Neither Startup nor OpenDevice is called, so loading, allocating and opening give 0 or false,
// and a sample handle that was never handed out counts as done.
TEST(OpenALLibraryWithoutDevice, EverythingIsANoOp)
{
    auto library = CreateOpenALSoundLibrary();
    const std::vector<uint8_t> wave = MakeWave(1, 8000, 10);
    EXPECT_EQ(library->LoadSound(wave.data(), wave.size()), 0u);
    EXPECT_EQ(library->AllocateSample(false), 0u);
    EXPECT_TRUE(library->EnumeratePositionalProviders().empty());
    EXPECT_FALSE(library->OpenPositionalProvider(kPositionalProvider));
    EXPECT_EQ(library->OpenStream("x.wav"), 0u);
    library->PlaySample(7, 1);
    EXPECT_TRUE(library->IsSampleDone(7));
}
} // namespace

namespace
{
// A sawtooth from -8192 up to 63 * 256 - 8192 = 7936 that repeats every 64 samples. It steps on
// each interleaved sample, so swapped channels or shifted data show up in a comparison.
std::vector<int16_t> Tone(int channels, std::size_t frames)
{
    std::vector<int16_t> samples(frames * std::size_t(channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>((i % 64) * 256 - 8192);
    return samples;
}

// The queue counts in frames while the buffers count in samples, so with 2 channels the indexes
// below are twice the frame numbers.
TEST(LivePcmQueue, HoldsAtMostItsLimitAndKeepsTheOrder)
{
    LivePcmQueue queue(2, 8000, 100);
    ASSERT_TRUE(queue.IsValid());
    const std::vector<int16_t> tone = Tone(2, 150);
    // A push that does not fit is cut short, not refused: 100 of the 150 frames go in and the
    // caller keeps the rest.
    EXPECT_EQ(queue.Push(tone.data(), 150), 100u) << "only what fits";
    EXPECT_EQ(queue.Push(tone.data(), 1), 0u) << "full";
    std::vector<int16_t> out(2 * 60);
    EXPECT_EQ(queue.Pop(out.data(), 60), 60u);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), tone.begin()));
    EXPECT_EQ(queue.QueuedFrames(), 40u);
    EXPECT_EQ(queue.Pop(out.data(), 60), 40u);
    // The first pop took 60 frames, or 120 samples, so the remaining 40 frames are samples 120 to
    // 199. The part of out beyond them still holds data of the first pop and is not compared.
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 80, tone.begin() + 120));
    EXPECT_EQ(queue.Pop(out.data(), 60), 0u) << "empty is not an error";
    EXPECT_EQ(queue.PoppedFrames(), 100u);

    queue.Push(tone.data(), 10);
    // Close throws away the 10 frames just queued and makes later pushes take nothing.
    queue.Close();
    EXPECT_EQ(queue.QueuedFrames(), 0u);
    EXPECT_EQ(queue.Push(tone.data(), 10), 0u) << "closed";

    EXPECT_EQ(LivePcmQueue(2, 44100).MaxFrames(), 88200u) << "two seconds by default";
    // Refused are 0 and 3 channels, and rates of 7999, 192001 and -1. An invalid queue can still
    // be called; it just takes no frames.
    for (const auto& [channels, rate] : {std::pair{0, 44100}, {3, 44100}, {1, 7999}, {2, 192001}, {1, -1}})
    {
        LivePcmQueue bad(channels, rate);
        EXPECT_FALSE(bad.IsValid()) << channels << " " << rate;
        EXPECT_EQ(bad.Push(tone.data(), 1), 0u);
    }
}

// The test is the producer and the library the consumer of one shared queue. PoppedFrames shows
// how much the output has really taken.
TEST_F(OpenALLibrary, LiveStreamPlaysWhatArrivesAndIsSilentMeanwhile)
{
    auto queue = std::make_shared<LivePcmQueue>(2, 22050);
    const Handle live = library->OpenLiveStream(queue);
    ASSERT_NE(live, 0u) << library->LastError();
    EXPECT_TRUE(library->IsStreamDone(live)) << "not started";
    library->SetStreamVolume(live, 0.4f);
    EXPECT_FLOAT_EQ(library->StreamVolume(live), 0.4f);

    // Nothing queued yet: it waits in silence.
    library->PlayStream(live, 1);
    platform::SleepMilliseconds(100);
    EXPECT_FALSE(library->IsStreamDone(live));
    // The silence played while waiting is not counted as popped frames.
    EXPECT_EQ(queue->PoppedFrames(), 0u);

    // One second arrives in pieces, as a decoder gives it; the output takes it at its pace.
    const std::vector<int16_t> tone = Tone(2, 2205);
    // Ten pieces of 2205 frames make 22050, one second, which fits the default limit of two
    // seconds, so each push is taken whole.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(queue->Push(tone.data(), 2205), 2205u);
    ASSERT_TRUE(WaitUntil([&] { return queue->PoppedFrames() == 22050u; }, kHangGuardMs)) << queue->PoppedFrames();
    platform::SleepMilliseconds(100);
    EXPECT_FALSE(library->IsStreamDone(live)) << "running dry is silence, not the end";

    // Samples after an underrun play again.
    ASSERT_EQ(queue->Push(tone.data(), 2205), 2205u);
    ASSERT_TRUE(WaitUntil([&] { return queue->PoppedFrames() == 22050u + 2205u; }, kHangGuardMs));

    // Closed right after the push: whether or not the output has taken these frames yet, none may
    // be left in the queue.
    ASSERT_EQ(queue->Push(tone.data(), 2205), 2205u);
    library->CloseStream(live);
    EXPECT_TRUE(queue->IsClosed());
    EXPECT_EQ(queue->QueuedFrames(), 0u) << "nothing left queued";
    EXPECT_TRUE(library->IsStreamDone(live));
}

TEST_F(OpenALLibrary, LiveStreamIsPacedByTheOutput)
{
    // Five seconds: more than the output's buffers hold, so the rest waits for a played one.
    auto queue = std::make_shared<LivePcmQueue>(1, 8000, 40000);
    // The limit of 40000 is given because the default of two seconds would hold 16000 frames at
    // this rate.
    const Handle live = library->OpenLiveStream(queue);
    ASSERT_NE(live, 0u);
    const std::vector<int16_t> tone = Tone(1, 40000);
    ASSERT_EQ(queue->Push(tone.data(), 40000), 40000u);
    const uint32_t start = platform::MillisecondClock();
    library->PlayStream(live, 1);
    EXPECT_GT(queue->QueuedFrames(), 0u);
    ASSERT_TRUE(WaitUntil([&] { return queue->QueuedFrames() == 0; }, kHangGuardMs));
    // The queue runs empty when its last frames move to the output's buffers, before they are
    // heard. The bound is therefore well below five seconds, but a consumer that drains the queue
    // at once still fails.
    EXPECT_GE(platform::MillisecondClock() - start, 800u) << "the sound is taken as it plays";
    library->CloseStream(live);

    auto closed = std::make_shared<LivePcmQueue>(1, 8000);
    // A stream cannot be opened on a closed queue, on one made invalid by its 5 channels, or on
    // none.
    closed->Close();
    EXPECT_EQ(library->OpenLiveStream(closed), 0u);
    EXPECT_EQ(library->OpenLiveStream(std::make_shared<LivePcmQueue>(5, 8000)), 0u);
    EXPECT_EQ(library->OpenLiveStream(nullptr), 0u);
}

// Closing the device must close the queues too; otherwise a producer would go on filling one that
// nobody empties.
TEST_F(OpenALLibrary, ClosingTheDeviceClosesLiveQueues)
{
    auto queue = std::make_shared<LivePcmQueue>(1, 8000);
    ASSERT_NE(library->OpenLiveStream(queue), 0u);
    library->CloseDevice();
    EXPECT_TRUE(queue->IsClosed()) << "the producer learns that nobody listens";
    EXPECT_EQ(CreateOpenALSoundLibrary()->OpenLiveStream(std::make_shared<LivePcmQueue>(1, 8000)), 0u) << "no device";
}
} // namespace
