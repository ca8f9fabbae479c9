/*
 * Checks the sound manager and its sample slots against the fake library, so volumes, positions,
 * loops and open streams can be read back exactly and no test waits for a sound to end. Fades
 * advance by one step per Update call, which lets the tests count updates instead of time. Most
 * tests use the fixture with a created manager; those about failed creation, a single slot or the
 * 3D pool build their own objects and open the device themselves where they need it.
 */
#include "base/tests/TestFolder.h"
#include "sound/tests/FakeSoundLibrary.h"

#include "base/Timer.h"
#include "platform/tests/SoundFixtures.h"
#include "sound/SoundData.h"
#include "sound/SoundInstance2D.h"
#include "sound/SoundInstance3D.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// Copies by range, so zero bytes inside the sound data do not cut the text short.
std::string AsText(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A created sound manager over the fake library, with sound files on the disk of a fresh
// folder (no file callbacks: the library reads the disk).
class SoundManagerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Callbacks are global and could be left from another test; without any, the library reads
        // the disk.
        platform::sound::SetFileCallbacks({});
        // The first letter of the path picks the content: "bgm/..." gets MPEG frames and
        // "sound/..." gets a wave, so "sound/b.wav" is a wave as well.
        for (const char* name : {"sound/a.wav", "sound/b.wav", "sound/step.wav", "bgm/field.mp3", "bgm/town.mp3",
                                 "bgm/dungeon.mp3", "bgm/boss.mp3"})
            TestFolder::Write(name, AsText(name[0] == 'b' ? sound_fixtures::MakeSilentMp3(2)
                                                          : sound_fixtures::MakeWave(1, 8000, 80)));
        // Has the RIFF and WAVE tags in their places but junk where the chunks should be, so it
        // exists on the disk and still cannot be loaded.
        TestFolder::Write("sound/broken.wav", "RIFF....WAVEjunk");
        ASSERT_TRUE(sound.Create());
    }

    const FakeSoundLibrary::Stream* StreamOf(int channel)
    {
        // The fake knows nothing of channels, so the stream is found by comparing name keys. A
        // channel that is off gives null even if its old key would still match.
        const CSoundManager::SMusicInfo* music = sound.GetMusicInfo(channel);
        for (auto& [handle, stream] : library.streams)
        {
            if (music && CSoundManager::MusicNameKey(stream.name.c_str()) == music->dwMusicFileNameCRC &&
                music->MusicState != 0)
                return &stream;
        }
        return nullptr;
    }

    void UpdateTimes(int count)
    {
        for (int i = 0; i < count; ++i)
            sound.Update();
    }

    // Members are destroyed in reverse order: the manager goes first, while the fake library it
    // calls and the folder still exist. Keep this order.
    TestFolder folder;
    FakeSoundLibrary library;
    CSoundManager sound;
};

TEST_F(SoundManagerFixture, CreateOpensTheDeviceAndDestroyShutsTheLibraryDown)
{
    EXPECT_TRUE(library.deviceOpen);
    EXPECT_TRUE(library.providerOpen);
    // The 2D, 3D and stream managers each start the library once, and each must stop it once
    // before it shuts down.
    EXPECT_EQ(CSoundBase::GetStartCount(), 3);
    EXPECT_EQ(library.listener, (std::vector<float>{0, 0, 0}));
    sound.PlaySound2D("sound/a.wav");
    EXPECT_EQ(CSoundBase::GetCachedDataCount(), 1u);

    sound.Destroy();
    EXPECT_EQ(CSoundBase::GetStartCount(), 0);
    EXPECT_EQ(CSoundBase::GetCachedDataCount(), 0u);
    EXPECT_FALSE(library.deviceOpen);
    // The fake logs "Shutdown" before it closes a device that is still open, so this as the last
    // entry shows that the device was closed before.
    EXPECT_EQ(library.calls.back(), "Shutdown");
    EXPECT_TRUE(library.sounds.empty());
}

TEST(SoundManagerWithoutDevice, CreateFailsAndNothingPlays)
{
    TestFolder folder;
    TestFolder::Write("sound/a.wav", AsText(sound_fixtures::MakeWave(1, 8000, 80)));
    // Two ways to fail: the first round has no output device, the second has one but offers no
    // provider that the 3D manager accepts.
    for (const bool deviceAvailable : {false, true})
    {
        FakeSoundLibrary library;
        library.deviceAvailable = deviceAvailable;
        library.providers = {"Some Other Provider"}; // with a device: no provider we can use
        CSoundManager sound;
        EXPECT_FALSE(sound.Create());
        sound.PlaySound2D("sound/a.wav");
        sound.PlaySound3D(0, 0, 0, "sound/a.wav");
        sound.PlayCharacterSound3D(0, 0, 0, "sound/a.wav", false);
        EXPECT_EQ(sound.PlayAmbienceSound3D(0, 0, 0, "sound/a.wav"), -1);
        sound.PlayMusic(0, "sound/a.wav", 1.0f, 0.0f);
        EXPECT_EQ(library.TotalPlays(false) + library.TotalPlays(true), 0);
        EXPECT_TRUE(library.streams.empty());
        sound.Destroy();
        // Neither the failed Create nor the Destroy after it may leave a start behind or give one
        // back twice.
        EXPECT_EQ(CSoundBase::GetStartCount(), 0);
    }
}

TEST_F(SoundManagerFixture, FifthInterfaceSoundIsDroppedUntilOneEnds)
{
    sound.SetSoundVolume(0.5f);
    // Nothing ends by itself in the fake, so these four keep every 2D instance busy.
    for (int i = 0; i < 4; ++i)
        sound.PlaySound2D("sound/a.wav");
    EXPECT_EQ(library.PlayingSamples(false), 4);
    EXPECT_EQ(library.LastPlayed()->loopCount, 1);
    EXPECT_FLOAT_EQ(library.LastPlayed()->volume, 0.5f);

    sound.PlaySound2D("sound/b.wav");
    EXPECT_EQ(library.TotalPlays(false), 4) << "no free instance: dropped";

    // Ending one sound by hand leaves exactly one free instance, so the next sound must land there
    // whatever the rotating start is. The pointer stays good because samples live in a map.
    FakeSoundLibrary::Sample* ended = library.LastPlayed();
    ended->playing = false;
    sound.PlaySound2D("sound/b.wav");
    EXPECT_EQ(library.TotalPlays(false), 5);
    EXPECT_EQ(library.LastPlayed(), ended) << "the instance that ended is reused";
    // Five sounds were started from two files, so two loads show that the data is shared between
    // instances.
    EXPECT_EQ(library.loads, 2) << "each file is decoded once";
}

TEST_F(SoundManagerFixture, NothingPlaysAtSoundVolumeZero)
{
    sound.SetSoundVolume(0.0f);
    sound.PlaySound2D("sound/a.wav");
    sound.PlaySound3D(0, 0, 0, "sound/a.wav");
    sound.PlayCharacterSound3D(0, 0, 0, "sound/a.wav", false);
    // No instance is taken either, which the caller sees as -1.
    EXPECT_EQ(sound.PlayAmbienceSound3D(0, 0, 0, "sound/a.wav"), -1);
    EXPECT_EQ(library.TotalPlays(false) + library.TotalPlays(true), 0);
}

TEST_F(SoundManagerFixture, UnreadableSoundIsSkipped)
{
    // Every 2D instance has played a sound before: a file that cannot be read must not
    // replay it.
    for (int i = 0; i < 4; ++i)
        sound.PlaySound2D("sound/a.wav");
    // The samples are free now but still have the old sound attached, which is the state in which
    // a replay could happen.
    library.FinishAll();
    // The start rotates by one at each call, so four calls go through all four instances.
    for (int i = 0; i < 4; ++i)
        sound.PlaySound2D("sound/broken.wav");
    EXPECT_EQ(library.TotalPlays(false), 4);
    EXPECT_EQ(library.PlayingSamples(false), 0);

    testing::internal::CaptureStderr();
    // This file failed before in the 2D calls above, so the text looked for below concerns the
    // missing file, which is used here for the first time.
    EXPECT_EQ(sound.PlayAmbienceSound3D(0, 0, 0, "sound/broken.wav"), -1);
    EXPECT_EQ(sound.PlayAmbienceSound3D(0, 0, 0, "sound/missing.wav"), -1);
    sound.PlaySound2D("sound/missing.wav");
    EXPECT_EQ(library.TotalPlays(false), 4);
    EXPECT_EQ(library.TotalPlays(true), 0);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("the sound file cannot be loaded: sound/missing.wav"), std::string::npos) << errors;
    EXPECT_NE(errors.find("CSoundManager3D::GetInstance (filename: sound/missing.wav)"), std::string::npos) << errors;

    // A sound that cannot be loaded, played at every click, is reported once, not at each.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i)
    {
        sound.PlaySound2D("sound/missing.wav");
        EXPECT_EQ(sound.PlayAmbienceSound3D(0, 0, 0, "sound/missing.wav"), -1);
    }
    const std::string again = testing::internal::GetCapturedStderr();
    EXPECT_EQ(again.find("missing.wav"), std::string::npos) << again;
}

TEST_F(SoundManagerFixture, ThreeDimensionalSoundsArePlacedRelativeToTheListener)
{
    // With the listener at (100, 200, 300) the sound at (300, 600, 1300) is (200, 400, 1000) away.
    // Divided by 200 that is (1, 2, 5), divided by 1000 it is (0.2, 0.4, 1), and z then changes
    // sign.
    sound.SetListenerPosition(100.0f, 200.0f, 300.0f);
    sound.SetSoundVolume(0.75f);
    const struct
    {
        const char* call;
        float x, y, z;
        int loops;
    } cases[] = {
        {"sound scale 200", 1.0f, 2.0f, -5.0f, 1},
        {"ambience scale 1000", 0.2f, 0.4f, -1.0f, 0},
    };
    sound.PlaySound3D(300.0f, 600.0f, 1300.0f, "sound/a.wav", 1);
    // Copied, not pointed to, so that the values of the first sound are kept whatever happens to
    // its sample later.
    FakeSoundLibrary::Sample played[2] = {*library.LastPlayed(), {}};
    EXPECT_GE(sound.PlayAmbienceSound3D(300.0f, 600.0f, 1300.0f, "sound/b.wav", 0), 0);
    played[1] = *library.LastPlayed();
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(cases[i].call);
        EXPECT_TRUE(played[i].positional);
        EXPECT_FLOAT_EQ(played[i].x, cases[i].x);
        EXPECT_FLOAT_EQ(played[i].y, cases[i].y);
        EXPECT_FLOAT_EQ(played[i].z, cases[i].z) << "the library's z axis is the other way round";
        EXPECT_FLOAT_EQ(played[i].volume, 0.75f);
        EXPECT_EQ(played[i].loopCount, cases[i].loops);
    }

    // Only the z part of the front and the up vector changes sign; directions are not scaled.
    sound.SetListenerOrientation(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(library.orientation, (std::vector<float>{1, 2, -3, 4, 5, -6}));
}

TEST_F(SoundManagerFixture, ThirtyThirdOverlappingSoundGetsNoInstance)
{
    // Loop count 0 repeats without end, so these sounds hold their instances until they are
    // stopped.
    for (int i = 0; i < 32; ++i)
        EXPECT_GE(sound.PlayAmbienceSound3D(0, 0, 0, "sound/a.wav", 0), 0);
    EXPECT_EQ(sound.PlayAmbienceSound3D(0, 0, 0, "sound/a.wav", 0), -1);

    const int index = 5;
    sound.SetSoundVolume3D(index, 0.25f);
    sound.StopSound3D(index);
    EXPECT_EQ(library.PlayingSamples(true), 31);
    // Instance 5 is the only free one, so the search has to get past the busy ones to find it.
    EXPECT_GE(sound.PlayAmbienceSound3D(0, 0, 0, "sound/a.wav", 0), 0) << "the stopped instance is free again";
    sound.StopAllSound();
    EXPECT_EQ(library.PlayingSamples(true), 0);
}

TEST_F(SoundManagerFixture, CharacterSoundsKeepDistanceAndInterval)
{
    CTimer timer;
    // A fixed step makes the clock move only with Advance, so the intervals do not depend on the
    // speed of the machine.
    timer.UseFixedStep();
    const struct
    {
        const char* name;
        int stepsApart; // about 16.7 ms each
        bool check;
        float x;
        int plays;
    } cases[] = {
        {"0.2 s apart, checked", 12, true, 0.0f, 1},           {"0.4 s apart, checked", 24, true, 0.0f, 2},
        {"0.2 s apart, unchecked", 12, false, 0.0f, 2},        {"6000 units away, checked", 24, true, 6000.0f, 0},
        {"6000 units away, unchecked", 24, false, 6000.0f, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts with free instances, so a sound that does not play was held back by the
        // checks and not by a full pool.
        sound.StopAllSound();
        library.FinishAll();
        // The play counts grow over all cases, so each case looks at the difference only.
        const int before = library.TotalPlays(true);
        sound.PlayCharacterSound3D(c.x, 0.0f, 0.0f, "sound/step.wav", c.check);
        for (int i = 0; i < c.stepsApart; ++i)
            timer.Advance();
        sound.PlayCharacterSound3D(c.x, 0.0f, 0.0f, "sound/step.wav", c.check);
        EXPECT_EQ(library.TotalPlays(true) - before, c.plays);
        // Thirty steps are about half a second, more than the 0.4 s that let a checked sound
        // repeat, so the last play of one case does not silence the next.
        for (int i = 0; i < 30; ++i)
            timer.Advance();
    }
}

TEST_F(SoundManagerFixture, FrameSoundsPlayTheEntriesOfTheFrame)
{
    // Frame 3 has two entries, on both sides of frame 7, so the whole list must be searched and
    // not only up to the first match. Frame 4 has none and adds nothing.
    const TSoundInstanceVector sounds = {{3, "sound/a.wav"}, {7, "sound/b.wav"}, {3, "sound/step.wav"}};
    sound.PlayFrameSounds3D(0, 0, 0, 3, sounds, false);
    EXPECT_EQ(library.TotalPlays(true), 2);
    sound.PlayFrameSounds3D(0, 0, 0, 4, sounds, false);
    EXPECT_EQ(library.TotalPlays(true), 2);
}

TEST_F(SoundManagerFixture, PlayMusicOpensTheChannelStream)
{
    sound.PlayMusic(1, "bgm/field.mp3", 0.6f, 0.1f);
    const CSoundManager::SMusicInfo* music = sound.GetMusicInfo(1);
    EXPECT_EQ(music->MusicState, CSoundManager::MUSIC_STATE_FADE_IN);
    EXPECT_FLOAT_EQ(music->fVolume, 0.6f);
    EXPECT_FLOAT_EQ(music->fVolumeSpeed, 0.1f);
    // Upper case and a backslash give the same key as the name used to start the music.
    EXPECT_EQ(music->dwMusicFileNameCRC, CSoundManager::MusicNameKey("BGM\\Field.mp3")) << "names are normalised";
    const FakeSoundLibrary::Stream* stream = library.FindStream("bgm/field.mp3");
    ASSERT_TRUE(stream);
    EXPECT_TRUE(stream->playing);
    EXPECT_EQ(stream->loopCount, 0) << "music repeats without end";
    EXPECT_FLOAT_EQ(stream->volume, 0.6f);

    testing::internal::CaptureStderr();
    // Channels run from 0 to 2, so 3 and -1 are refused. Channel 0 is valid but its file is
    // missing, and it must stay off.
    sound.PlayMusic(3, "bgm/town.mp3", 1.0f, 0.0f);
    sound.PlayMusic(-1, "bgm/town.mp3", 1.0f, 0.0f);
    sound.PlayMusic(0, "bgm/missing.mp3", 1.0f, 0.0f);
    EXPECT_EQ(library.streams.size(), 1u);
    EXPECT_EQ(sound.GetMusicInfo(0)->MusicState, CSoundManager::MUSIC_STATE_OFF);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("CSoundManager::PlayMusic - Failed to load stream sound : bgm/missing.mp3"),
              std::string::npos)
        << errors;

    // Playing on a busy channel replaces its stream; leaving the old one open would let two pieces
    // sound at once on one channel.
    sound.PlayMusic(1, "bgm/town.mp3", 0.6f, 0.1f);
    EXPECT_FALSE(library.FindStream("bgm/field.mp3")) << "the channel's previous stream is closed";
    sound.StopMusic(1);
    EXPECT_TRUE(library.streams.empty());
    EXPECT_EQ(sound.GetMusicInfo(1)->MusicState, CSoundManager::MUSIC_STATE_OFF);
}

TEST_F(SoundManagerFixture, FadeInReachesTheMusicVolumeAndStays)
{
    sound.SetMusicVolume(0.8f);
    sound.FadeInMusic("bgm/field.mp3", 0.016f);
    const CSoundManager::SMusicInfo* music = sound.GetMusicInfo(0);
    EXPECT_FLOAT_EQ(music->fVolume, 0.0f);
    int updates = 0;
    // The limit of 100 keeps a fade that never finishes from hanging the test.
    while (music->MusicState == CSoundManager::MUSIC_STATE_FADE_IN && updates < 100)
    {
        sound.Update();
        ++updates;
    }
    // 0.8 / 0.016 is 50 steps. Rounding in the float sum may leave the volume just short at the
    // fiftieth, so one more is allowed.
    EXPECT_TRUE(updates == 50 || updates == 51) << updates;
    EXPECT_EQ(music->MusicState, CSoundManager::MUSIC_STATE_PLAY);
    EXPECT_FLOAT_EQ(music->fVolume, 0.8f);
    EXPECT_FLOAT_EQ(StreamOf(0)->volume, 0.8f);
    // Further updates must not carry the volume past its goal.
    UpdateTimes(10);
    EXPECT_FLOAT_EQ(music->fVolume, 0.8f);
}

TEST_F(SoundManagerFixture, FadeInOfMusicFadingOutTurnsItAround)
{
    sound.PlayMusicOnFirstChannel("bgm/field.mp3");
    sound.Update();
    // Written in upper case to show that the music is found by its normalised name.
    sound.FadeOutMusic("BGM/FIELD.MP3", 0.1f);
    UpdateTimes(3);
    const CSoundManager::SMusicInfo* music = sound.GetMusicInfo(0);
    // Three steps of 0.1 down from 1.0 give 0.7. The fade-in below goes on from there, so one step
    // of 0.05 gives 0.75 and not 0.05.
    EXPECT_NEAR(music->fVolume, 0.7f, 1e-5);
    sound.FadeInMusic("bgm/field.mp3", 0.05f);
    EXPECT_EQ(music->MusicState, CSoundManager::MUSIC_STATE_FADE_IN);
    sound.Update();
    EXPECT_NEAR(music->fVolume, 0.75f, 1e-5) << "from its current volume";
    // The running stream is kept; opening the file again would start the music from the beginning.
    EXPECT_EQ(library.streams.size(), 1u);
}

TEST_F(SoundManagerFixture, FadeInOfNewMusicFadesTheOthersOutOrIsDroppedWhenAllAreBusy)
{
    sound.FadeInMusic("bgm/field.mp3", 0.5f);
    // Two steps of 0.5 bring the first music to full volume before the second one arrives.
    UpdateTimes(2);
    sound.FadeInMusic("bgm/town.mp3", 0.5f);
    EXPECT_EQ(sound.GetMusicInfo(0)->MusicState, CSoundManager::MUSIC_STATE_FADE_OUT);
    // Music that is pushed out fades by 0.01 per update, not by the speed given for the new music.
    EXPECT_FLOAT_EQ(sound.GetMusicInfo(0)->fVolumeSpeed, 0.01f);
    EXPECT_EQ(sound.GetMusicInfo(1)->MusicState, CSoundManager::MUSIC_STATE_FADE_IN);
    sound.FadeInMusic("bgm/dungeon.mp3", 0.5f);
    EXPECT_EQ(sound.GetMusicInfo(2)->MusicState, CSoundManager::MUSIC_STATE_FADE_IN);

    // No channel is off, so the new music finds no place. The call still sends the others into
    // their fade-out, including the one that had just begun to fade in.
    sound.FadeInMusic("bgm/boss.mp3", 0.5f);
    EXPECT_FALSE(library.FindStream("bgm/boss.mp3")) << "three channels busy fading out";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sound.GetMusicInfo(i)->MusicState, CSoundManager::MUSIC_STATE_FADE_OUT);

    // At 0.01 per update even full volume is gone after about 100 updates, so 200 are enough for
    // every channel.
    UpdateTimes(200);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sound.GetMusicInfo(i)->MusicState, CSoundManager::MUSIC_STATE_OFF);
    EXPECT_TRUE(library.streams.empty()) << "faded out channels are stopped";
}

TEST_F(SoundManagerFixture, FadeLimitOutStopsAtTheCurvedLimit)
{
    sound.PlayMusicOnFirstChannel("bgm/field.mp3");
    sound.Update();
    // The limit passes through the volume curve: 0.5 becomes 10^(0.5 - 1), about 0.316. Steps of
    // 0.05 from 1.0 would go from 0.35 to 0.30, so the last one must stop at the limit.
    sound.FadeLimitOutMusic("bgm/field.mp3", 0.5f, 0.05f);
    UpdateTimes(100);
    const CSoundManager::SMusicInfo* music = sound.GetMusicInfo(0);
    EXPECT_EQ(music->MusicState, CSoundManager::MUSIC_STATE_PLAY);
    EXPECT_FLOAT_EQ(music->fVolume, CSoundManager::VolumeCurve(0.5f));
    EXPECT_NEAR(StreamOf(0)->volume, 0.316f, 1e-3);

    sound.FadeOutMusic("bgm/town.mp3", 0.1f); // not playing: logged, nothing changes
    sound.FadeLimitOutMusic("bgm/town.mp3", 0.1f, 0.1f);
    EXPECT_EQ(music->MusicState, CSoundManager::MUSIC_STATE_PLAY);
}

TEST_F(SoundManagerFixture, MusicVolumeReachesPlayingChannelsButNotFadingOutOnes)
{
    sound.PlayMusic(0, "bgm/field.mp3", 1.0f, 0.0f);
    sound.PlayMusic(1, "bgm/town.mp3", 1.0f, 0.0f);
    sound.Update();
    // A very slow fade: one update takes the volume from 1.0 to 0.999, which is easy to tell from
    // the 0.3 set next.
    sound.FadeOutMusic("bgm/town.mp3", 0.001f);
    sound.Update();
    sound.SetMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(StreamOf(0)->volume, 0.3f);
    EXPECT_NEAR(StreamOf(1)->volume, 0.999f, 1e-5);
    // The fade must begin at 0.3: one step of 0.1 gives 0.2, while a start from the old 1.0 would
    // give 0.9.
    sound.FadeOutMusic("bgm/field.mp3", 0.1f);
    sound.Update();
    EXPECT_NEAR(StreamOf(0)->volume, 0.2f, 1e-5) << "a fade starts from the level that is heard";

    sound.SetMusicVolume(7.0f);
    EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 1.0f);
    sound.SetMusicVolume(-1.0f);
    EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 0.0f);
    // Comparisons with a NaN are false, so a plain clamp would let it through; the volume has to
    // keep its last value, here 0.0 and below 0.5.
    sound.SetMusicVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 0.0f) << "a NaN changes nothing";
    sound.SetSoundVolume(0.5f);
    sound.SetSoundVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(sound.GetSoundVolume(), 0.5f);
}

TEST_F(SoundManagerFixture, SoundScaleTakesOnlyPositiveNumbers)
{
    sound.SetListenerPosition(0.0f, 0.0f, 0.0f);
    for (const float bad : {0.0f, -10.0f, std::nanf("")})
    {
        // A scale divides the distance: zero would give infinity, and a negative one would put the
        // sound on the opposite side.
        sound.SetSoundScale(bad);
        sound.SetAmbienceSoundScale(bad);
    }
    sound.PlaySound3D(200.0f, 0.0f, 0.0f, "sound/a.wav", 1);
    EXPECT_FLOAT_EQ(library.LastPlayed()->x, 1.0f) << "the default scale of 200 stays";
    // Half the scale doubles the distance that the library sees: 200 / 100 = 2.
    sound.SetSoundScale(100.0f);
    sound.PlaySound3D(200.0f, 0.0f, 0.0f, "sound/b.wav", 1);
    EXPECT_FLOAT_EQ(library.LastPlayed()->x, 2.0f);
}

TEST_F(SoundManagerFixture, SoundVolumeSettersApplyTheCurve)
{
    // Grades run from 0 to 5 and become a fraction first: grade 2 is 0.4, and the curve gives
    // 10^(0.4 - 1), about 0.251. The slider uses the same curve but stays linear near zero, while
    // the plain setter only clamps.
    const struct
    {
        const char* call;
        std::function<void()> set;
        float volume;
    } cases[] = {
        {"grade 5", [&] { sound.SetSoundVolumeGrade(5); }, 1.0f},
        {"grade 0", [&] { sound.SetSoundVolumeGrade(0); }, 0.0f},
        {"grade 2", [&] { sound.SetSoundVolumeGrade(2); }, std::pow(10.0f, 0.4f - 1.0f)},
        {"slider 0.5", [&] { sound.SetSoundVolumef(0.5f); }, 0.31622776f},
        {"slider 0.05 stays linear", [&] { sound.SetSoundVolumef(0.05f); }, 0.05f},
        {"plain 0.5", [&] { sound.SetSoundVolume(0.5f); }, 0.5f},
        {"plain 2 is clamped", [&] { sound.SetSoundVolume(2.0f); }, 1.0f},
    };
    for (const auto& c : cases)
    {
        c.set();
        EXPECT_NEAR(sound.GetSoundVolume(), c.volume, 1e-5) << c.call;
    }
}

TEST_F(SoundManagerFixture, MuteTwiceThenRestoreBringsBackTheVolumesFromBefore)
{
    sound.PlayMusicOnFirstChannel("bgm/field.mp3");
    sound.Update();
    sound.SetMusicVolume(0.7f);
    sound.SetSoundVolume(0.4f);
    sound.MuteVolume();
    EXPECT_TRUE(sound.IsMuted());
    EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(sound.GetSoundVolume(), 0.0f);
    EXPECT_FLOAT_EQ(StreamOf(0)->volume, 0.0f);
    sound.PlaySound2D("sound/a.wav");
    EXPECT_EQ(library.TotalPlays(false), 0);
    // The second mute finds both volumes at zero already. If it saved them again, the restore
    // would bring back silence instead of 0.7 and 0.4.
    sound.MuteVolume();
    sound.RestoreVolume();
    EXPECT_FALSE(sound.IsMuted());
    EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(sound.GetSoundVolume(), 0.4f);
    EXPECT_FLOAT_EQ(StreamOf(0)->volume, 0.7f);

    // While muted a change is kept for the restore only.
    sound.MuteVolume();
    sound.SetMusicVolume(0.2f);
    // Grade 5 is full volume, which appears only after the restore.
    sound.SetSoundVolumeGrade(5);
    EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 0.0f);
    sound.RestoreVolume();
    EXPECT_FLOAT_EQ(sound.GetMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(sound.GetSoundVolume(), 1.0f);
}
} // namespace

namespace
{
// Both kinds of sample slot hold one use of the attached data, give it back when other data
// or unloadable data replaces it, and a 3D slot starts new data at the listener.
TEST(SoundSampleInstance, HoldsOneUseOfItsDataAndDropsItOnReplacement)
{
    TestFolder folder;
    TestFolder::Write("sound/a.wav", AsText(sound_fixtures::MakeWave(1, 8000, 80)));
    TestFolder::Write("sound/b.wav", AsText(sound_fixtures::MakeWave(1, 8000, 80)));
    TestFolder::Write("sound/broken.wav", "RIFF....WAVEjunk");
    platform::sound::SetFileCallbacks({});
    // Declared before the instances, so that it is still there when their destructors call the
    // library.
    FakeSoundLibrary library;
    ASSERT_TRUE(library.OpenDevice());
    CSoundInstance2D flat;
    CSoundInstance3D placed;
    for (CSoundSampleInstance* instance :
         {static_cast<CSoundSampleInstance*>(&flat), static_cast<CSoundSampleInstance*>(&placed)})
    {
        const bool positional = instance == &placed;
        ASSERT_TRUE(instance->Initialize());
        // These live for one round only, so the slot must let go of them before the round ends;
        // the Destroy at its end does that.
        CSoundData a("sound/a.wav"), b("sound/b.wav"), broken("sound/broken.wav");
        ASSERT_TRUE(instance->SetSound(&a));
        // Moves the sample away so that the zero z checked below can only come from attaching the
        // next sound. A 2D slot stays at zero throughout.
        instance->SetPosition(1.0f, 2.0f, 3.0f);
        ASSERT_TRUE(instance->SetSound(&b));
        EXPECT_EQ(a.GetUseCount(), 0) << positional;
        EXPECT_EQ(b.GetUseCount(), 1) << positional;
        EXPECT_EQ(instance->GetAttachedData(), &b) << positional;
        // The first entry is the slot's own sample, because the slot of the round before has
        // released its one.
        const FakeSoundLibrary::Sample& sample = library.samples.begin()->second;
        EXPECT_EQ(sample.positional, positional);
        EXPECT_EQ(sample.z, 0.0f) << "new data starts at the listener";

        testing::internal::CaptureStderr();
        EXPECT_FALSE(instance->SetSound(&broken));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("sound/broken.wav"), std::string::npos);
        EXPECT_EQ(b.GetUseCount(), 0) << positional;
        // A failed load must give back the use it took, or the data could never be freed.
        EXPECT_EQ(broken.GetUseCount(), 0) << positional;
        EXPECT_EQ(instance->GetAttachedData(), nullptr) << positional;
        instance->Play();
        EXPECT_EQ(library.TotalPlays(positional), 0) << "the old sound does not replay";

        ASSERT_TRUE(instance->SetSound(&a));
        instance->Destroy();
        EXPECT_EQ(a.GetUseCount(), 0) << positional;
        EXPECT_TRUE(library.samples.empty());
    }
    library.Shutdown();
}

TEST(SoundInstance3D, DoesNotRestartItsDataWithinTheMinimumInterval)
{
    TestFolder folder;
    TestFolder::Write("sound/a.wav", AsText(sound_fixtures::MakeWave(1, 8000, 80)));
    platform::sound::SetFileCallbacks({});
    FakeSoundLibrary library;
    CSoundManager3D manager;
    // The 3D manager does not open the device itself and would find no provider without this.
    ASSERT_TRUE(library.OpenDevice());
    ASSERT_TRUE(manager.Initialize());
    ISoundInstance* first = manager.GetInstanceByIndex(manager.GetInstance("sound/a.wav"));
    ISoundInstance* second = manager.GetInstanceByIndex(manager.GetInstance("sound/a.wav"));
    // Two different slots are needed to show that the interval belongs to the shared data and not
    // to the slot.
    ASSERT_TRUE(first && second && first != second);
    // With the clock near 0, a last start stored as plain 0 would look like a moment ago and the
    // first Play would wrongly be held back.
    TimerInit(); // the clock reads about 0: the data has still never played
    first->Play(1, 60000);
    second->Play(1, 60000);
    EXPECT_EQ(library.TotalPlays(true), 1) << "both share the data, which started a moment ago";
    // An interval of 0 switches the check off, so the same data may start again at once.
    second->Play(1, 0);
    EXPECT_EQ(library.TotalPlays(true), 2);
    // The manager releases its samples and the provider while the library is still running.
    manager.Destroy();
    library.Shutdown();
}
} // namespace
