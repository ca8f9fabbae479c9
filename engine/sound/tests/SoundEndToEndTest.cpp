/*
 * Runs the whole path from a pack file through the file callbacks and the sound library to the
 * sound manager, with real decoding and real time. The fixture writes a pack, registers it,
 * installs the callbacks and only then creates the manager; TearDown undoes this in reverse.
 * Waiting loops are bounded and time checks leave a margin, because the machine may be slow.
 */
#include "base/tests/TestFolder.h"

#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "platform/tests/SoundFixtures.h"
#include "platform/time/Clock.h"
#include "sound/SoundFileCallbacks.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// The sound manager on the real library, OpenAL Soft's null output (no sound card needed;
// sounds still take their time), with every sound file in a pack made here.
class SoundEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must be set before Create opens the device, as OpenAL Soft reads its driver list from
        // the environment at that time.
        setenv("ALSOFT_DRIVERS", "null", 1);
        std::filesystem::create_directories("pack");
        {
            // The inner block destroys the writer before RegisterPack opens the same pack for
            // reading.
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, "pack/sound", "", false));
            Put(writer, "sound/ui/click.wav", sound_fixtures::MakeWave(1, 22050, 2205)); // 0.1 s
            Put(writer, "sound/effect/hit.mp3", sound_fixtures::MakeSilentMp3(2));       // 0.05 s
            Put(writer, "bgm/theme.wav", sound_fixtures::MakeWave(2, 44100, 8820));      // 0.2 s
        }
        m_packs = std::make_unique<CLumoPackManager>();
        ASSERT_TRUE(m_packs->RegisterPack("pack/sound", ""));
        RegisterSoundFileCallbacks();
        ASSERT_TRUE(m_sound.Create());
    }

    void TearDown() override
    {
        m_sound.Destroy();
        // Registering again frees the file slots, which must happen while the packs they read from
        // still exist.
        RegisterSoundFileCallbacks();
        platform::sound::SetFileCallbacks({});
        m_packs.reset();
    }

    static void Put(CLumoPack& writer, const char* name, const std::vector<uint8_t>& bytes)
    {
        // A failed ASSERT leaves only this helper, not SetUp; the test is marked as failed all the
        // same.
        ASSERT_TRUE(writer.Put(name, bytes.data(), static_cast<uint32_t>(bytes.size()), 0)) << name;
    }

    TestFolder m_folder;
    std::unique_ptr<CLumoPackManager> m_packs;
    CSoundManager m_sound;
};

TEST_F(SoundEndToEnd, SoundsFromThePackPlayAndEnd)
{
    testing::internal::CaptureStderr();
    m_sound.PlaySound2D("sound/ui/click.wav");
    m_sound.PlaySound2D("sound/ui/missing.wav");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.find("click.wav"), std::string::npos) << errors;
    EXPECT_NE(errors.find("CSoundManager2D::GetInstance (filename: sound/ui/missing.wav)"), std::string::npos)
        << errors;

    // Thirty-two overlapping MPEG sounds take every 3D instance; once they have played out
    // (0.05 s each, in real time on the null output) the instances are free again.
    m_sound.SetListenerPosition(100.0f, 100.0f, 0.0f);
    for (int i = 0; i < 32; ++i)
        ASSERT_GE(m_sound.PlayAmbienceSound3D(500.0f, 100.0f, 0.0f, "sound/effect/hit.mp3", 1), 0) << i;
    // The call right after the thirty-two must come before the first of them has played out, or it
    // would find a free instance.
    EXPECT_EQ(m_sound.PlayAmbienceSound3D(500.0f, 100.0f, 0.0f, "sound/effect/hit.mp3", 1), -1);
    int index = -1;
    const uint32_t start = platform::MillisecondClock();
    // Tries every 20 ms until an instance is free; the limit of 60 seconds turns a sound that
    // never ends into a failure instead of a hang.
    while (index < 0 && platform::MillisecondClock() - start < 60000)
    {
        platform::SleepMilliseconds(20);
        index = m_sound.PlayAmbienceSound3D(500.0f, 100.0f, 0.0f, "sound/effect/hit.mp3", 1);
    }
    EXPECT_GE(index, 0);
    // The first sounds began a little before start was read, so slightly less than their 50 ms is
    // accepted.
    EXPECT_GE(platform::MillisecondClock() - start, 40u);
    m_sound.StopAllSound();
}

TEST_F(SoundEndToEnd, MusicStreamsFromThePackAndFades)
{
    m_sound.SetMusicVolume(0.5f);
    m_sound.FadeInMusic("bgm/theme.wav", 0.25f);
    const CSoundManager::SMusicInfo* music = m_sound.GetMusicInfo(0);
    ASSERT_EQ(music->MusicState, CSoundManager::MUSIC_STATE_FADE_IN) << "the stream opened from the pack";
    // Steps of 0.25 reach 0.5 after two updates; the third leaves room for the change of state.
    for (int i = 0; i < 3; ++i)
        m_sound.Update();
    EXPECT_EQ(music->MusicState, CSoundManager::MUSIC_STATE_PLAY);
    EXPECT_FLOAT_EQ(music->fVolume, 0.5f);

    platform::SleepMilliseconds(300); // longer than the file: the music starts over
    m_sound.MuteVolume();
    EXPECT_FLOAT_EQ(m_sound.GetMusicVolume(), 0.0f);
    m_sound.RestoreVolume();
    EXPECT_FLOAT_EQ(m_sound.GetMusicVolume(), 0.5f);

    m_sound.FadeOutMusic("bgm/theme.wav", 0.2f);
    // From 0.5 in steps of 0.2 the volume passes 0.3 and 0.1 and reaches zero at the third update.
    for (int i = 0; i < 3; ++i)
        m_sound.Update();
    EXPECT_EQ(music->MusicState, CSoundManager::MUSIC_STATE_OFF);

    testing::internal::CaptureStderr();
    m_sound.FadeInMusic("bgm/missing.mp3", 0.1f);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("CSoundManager::PlayMusic - Failed to load stream sound : bgm/missing.mp3"),
              std::string::npos)
        << errors;
}
} // namespace
