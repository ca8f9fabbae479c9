/*
 * Checks that sound calls made in script reach the sound manager with the right values, and that
 * bad calls leave it alone. Script lines act on the manager, which plays through a fake library,
 * and the tests then read the manager's settings and the library's records. The main test keeps
 * one manager through its whole table, so later rows rest on the volumes, scale and music slots
 * set by earlier ones. The profiler calls are checked only for accepting their arguments and
 * answering None.
 */
#include "PythonEnvironment.h"
#include "base/tests/TestFolder.h"
#include "sound/tests/FakeSoundLibrary.h"

#include "platform/tests/SoundFixtures.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// The snd module's calls, run in the embedded host over a created sound manager whose library
// records what it is asked to play.
class SndModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestLauncher();
        platform::sound::SetFileCallbacks({});
        const std::vector<uint8_t> wave = sound_fixtures::MakeWave(1, 8000, 80);
        // The same wave bytes stand under all four names, the .mp3 ones included.
        for (const char* name : {"sound/ui/click.wav", "sound/effect/hit.wav", "bgm/field.mp3", "bgm/town.mp3"})
            TestFolder::Write(name, std::string(wave.begin(), wave.end()));
        ASSERT_TRUE(m_sound.Create());
        ASSERT_TRUE(TestLauncher().RunLine("import snd, profiler"));
    }

    // A failed line ends this helper, not the test that called it.
    void Run(const std::string& line) { ASSERT_TRUE(TestLauncher().RunLine(line.c_str())) << line; }

    // Null when the library holds no stream of that name, so callers test the result before
    // reading from it.
    const FakeSoundLibrary::Stream* Stream(const char* name) { return m_library.FindStream(name); }

    TestFolder m_folder;
    FakeSoundLibrary m_library;
    CSoundManager m_sound;
};

TEST_F(SndModule, CallsReachTheSoundManager)
{
    // Pairs a script line with a check that runs straight after it. SetSoundVolume(5) is full
    // volume, 1.0. A sound volume of 0.5 and a fade limit of 0.5 both become 0.316228, the square
    // root of 0.1, while a music volume of 0.5 stays 0.5.
    const struct
    {
        const char* line;
        std::function<bool()> holds;
    } cases[] = {
        {"snd.SetSoundVolume(5)", [&] { return m_sound.GetSoundVolume() == 1.0f; }},
        {"snd.PlaySound('sound/ui/click.wav')",
         [&] { return m_library.TotalPlays(false) == 1 && m_library.LastPlayed()->loopCount == 1; }},
        {"snd.SetSoundScale(100)", [&] { return m_sound.GetSoundScale() == 100.0f; }},
        {"snd.PlaySound3D(300, 400, -200, 'sound/effect/hit.wav')",
         [&] {
             const FakeSoundLibrary::Sample* s = m_library.LastPlayed();
             // The scale of 100 set one row earlier divides the position, and z also changes sign:
             // 300, 400, -200 becomes 3, 4, 2.
             return s->positional && s->x == 3.0f && s->y == 4.0f && s->z == 2.0f && s->loopCount == 1;
         }},
        {"snd.SetAmbienceSoundScale(500.0)", [&] { return m_sound.GetAmbienceSoundScale() == 500.0f; }},
        {"snd.SetMusicVolume(0.5)", [&] { return m_sound.GetMusicVolume() == 0.5f; }},
        {"snd.SetMusicVolumef(0.25)", [&] { return m_sound.GetMusicVolume() == 0.25f; }},
        {"snd.SetSoundVolumef(0.5)", [&] { return std::fabs(m_sound.GetSoundVolume() - 0.316228f) < 1e-5f; }},
        {"snd.SetSoundVolume(0)", [&] { return m_sound.GetSoundVolume() == 0.0f; }},
        {"snd.PlayMusic('bgm/field.mp3')",
         [&] {
             const CSoundManager::SMusicInfo* music = m_sound.GetMusicInfo(0);
             // The music starts at once at the 0.25 set earlier, and a speed of 0 means that no
             // fade is running.
             return Stream("bgm/field.mp3") && Stream("bgm/field.mp3")->volume == 0.25f && music->fVolumeSpeed == 0.0f;
         }},
        {"snd.FadeOutMusic('bgm/field.mp3')",
         [&] { return m_sound.GetMusicInfo(0)->MusicState == 3 && m_sound.GetMusicInfo(0)->fVolumeSpeed == 0.016f; }},
        {"snd.FadeInMusic('bgm/field.mp3')",
         [&] { return m_sound.GetMusicInfo(0)->MusicState == 2 && m_sound.GetMusicInfo(0)->fVolumeSpeed == 0.016f; }},
        {"snd.FadeLimitOutMusic('bgm/field.mp3', 0.5)",
         [&] {
             const CSoundManager::SMusicInfo* music = m_sound.GetMusicInfo(0);
             // State 4 is a fade down to a limit; the rows above show 3 for fading out and 2 for
             // fading in.
             return music->MusicState == 4 && music->fVolumeSpeed == 0.016f &&
                    std::fabs(music->fLimitVolume - 0.316228f) < 1e-5f;
         }},
        {"snd.FadeInMusic('bgm/town.mp3')",
         [&] {
             // Fading in a second piece also fades out the first: field in slot 0 goes to state 3
             // while town enters slot 1 in state 2, and the fade-out speed is now 0.01 instead of
             // 0.016.
             return m_sound.GetMusicInfo(0)->MusicState == 3 && m_sound.GetMusicInfo(0)->fVolumeSpeed == 0.01f &&
                    m_sound.GetMusicInfo(1)->MusicState == 2 && Stream("bgm/town.mp3");
         }},
        {"snd.FadeOutAllMusic()",
         [&] { return m_sound.GetMusicInfo(1)->MusicState == 3 && m_sound.GetMusicInfo(1)->fVolumeSpeed == 0.01f; }},
        {"snd.SetSoundVolume(5); snd.PlaySound3D(0, 0, 0, 'sound/effect/hit.wav'); snd.StopAllSound()",
         [&] { return m_library.PlayingSamples(true) == 0 && m_library.TotalPlays(true) == 2; }},
    };
    // Order matters here. The last row expects two positional plays because it adds one to the
    // earlier PlaySound3D row, and stopping a sound does not lower that total.
    for (const auto& c : cases)
    {
        Run(c.line);
        EXPECT_TRUE(c.holds()) << c.line;
    }
}

TEST_F(SndModule, BadArgumentsChangeNothing)
{
    // Two different values, so a call that changed either volume, or mixed them up, would show
    // below.
    m_sound.SetMusicVolume(0.7f);
    m_sound.SetSoundVolume(0.6f);
    // A numeric string such as '1.0' is refused, not converted.
    const char* lines[] = {
        "snd.SetMusicVolume('1.0')",
        "snd.SetSoundVolume('x')",
        "snd.SetSoundVolumef()",
        "snd.PlaySound3D(1, 2, 'sound/effect/hit.wav')",
        "snd.PlaySound(None)",
        "snd.PlayMusic(7)",
        "snd.FadeLimitOutMusic('bgm/field.mp3')",
    };
    for (const char* line : lines)
    {
        Run(std::string("assert ") + line + " is None");
        // A None answer with an error still pending would surface in some later, unrelated Python
        // call.
        EXPECT_FALSE(PyErr_Occurred()) << line;
    }
    EXPECT_FLOAT_EQ(m_sound.GetMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(m_sound.GetSoundVolume(), 0.6f);
    EXPECT_EQ(m_library.TotalPlays(false) + m_library.TotalPlays(true), 0);
    // No stream was opened either, so PlayMusic(7) and the fade without a limit stopped before
    // reaching the library.
    EXPECT_TRUE(m_library.streams.empty());
}

TEST_F(SndModule, ProfilerScopesDoNothing)
{
    Run("assert profiler.Push('frame') is None and profiler.Pop('frame') is None");
    // Missing or wrongly typed arguments are accepted too, so a stray profiler call cannot stop a
    // script.
    Run("assert profiler.Push() is None and profiler.Pop(1) is None");
}
} // namespace
