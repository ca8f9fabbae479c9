// Effect sounds: the sound script beside an effect file, and the frames on which an effect
// instance hands its sounds to the application's player.
#include "EffectFileFixture.h"

#include "model/EffectData.h"
#include "model/EffectInstance.h"
#include "resource/TextFileLoader.h"

#include <string>
#include <vector>

namespace
{
const char kSilentEffect[] = "BoundingSphereRadius 0\n";
// The numbers before the file names are times in seconds, not frames; loading turns them into
// frame numbers.
const char kSounds[] = "ScriptType CharacterSoundInformation\nSoundDataCount 2\n"
                       "SoundData00 0 \"sound/effect/boom.wav\"\nSoundData01 0.04 \"sound/effect/echo.wav\"\n";

struct SPlayed
{
    uint32_t frame;
    std::string fileName;
    float x;
};
// The player is a plain function pointer with no user data, so the recorder needs a global to
// write to. SetUp empties it for each test.
std::vector<SPlayed> g_played;

// The player receives the whole sound list together with the current frame and has to pick the
// sounds that are due itself. Only x is kept, which is enough to show whose position was passed.
void RecordSounds(float x, float, float, uint32_t frame, const TSoundInstanceVector& sounds)
{
    for (const TSoundInstance& sound : sounds)
        if (sound.dwFrame == frame)
            g_played.push_back({frame, sound.strSoundFileName, x});
}

class EffectSoundTest : public CEffectFileFixture
{
protected:
    void SetUp() override
    {
        CEffectFileFixture::SetUp();
        g_played.clear();
        CEffectInstance::SetFrameSoundPlayer(&RecordSounds);
    }
    void TearDown() override
    {
        // The player is static and shared by all effect instances, so it is taken out again before
        // other tests run.
        CEffectInstance::SetFrameSoundPlayer(nullptr);
        CTextFileLoader::DestroySystem();
        CEffectFileFixture::TearDown();
    }
};

TEST(EffectSoundScriptName, FollowsTheEffectFileInsideTheDataFolder)
{
    const struct
    {
        const char* effect;
        const char* script;
    } cases[] = {
        {"d:/quor vuva/effect/x/y.mse", "sound/effect/x/y.mss"},
        {"d:/quor vuva/effect/noextension", "sound/effect/noextension.mss"},
        {"d:/quor vuva/.mse", ""},
        {"effect/outside.mse", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CEffectData::MakeSoundScriptFileName(c.effect), c.script) << c.effect;
}

TEST_F(EffectSoundTest, SoundsPlayOnTheirFramesAtTheEffectsPosition)
{
    WriteFile("d:/quor vuva/effect/boom.mse", kSilentEffect);
    // This is the name derived from the effect's path; the effect file itself does not mention it.
    WriteFile("sound/effect/boom.mss", kSounds);
    CEffectData* data = CEffectData::New();
    ASSERT_TRUE(data->LoadScript("d:/quor vuva/effect/boom.mse"));
    ASSERT_EQ(data->GetSoundInstanceVector()->size(), 2u);

    CEffectInstance* instance = CEffectInstance::New();
    instance->SetEffectDataPointer(data);
    D3DXMATRIX placed;
    D3DXMatrixTranslation(&placed, 7.0f, 8.0f, 9.0f);
    instance->SetGlobalMatrix(placed);
    // Four updates cover frames 0 to 3, one more than the last sound needs, so a sound played
    // twice would show in the count.
    for (int i = 0; i < 4; ++i)
        instance->UpdateSound();

    ASSERT_EQ(g_played.size(), 2u);
    EXPECT_EQ(g_played[0].frame, 0u);
    EXPECT_EQ(g_played[0].fileName, "sound/effect/boom.wav");
    // 7 is the x translation of the global matrix set above.
    EXPECT_FLOAT_EQ(g_played[0].x, 7.0f);
    EXPECT_EQ(g_played[1].frame, 2u); // 0.04 s at 60 frames per second, truncated
    // The instance is bound to the data, so it goes first.
    CEffectInstance::Delete(instance);
    CEffectData::Delete(data);
}

TEST_F(EffectSoundTest, EffectsWithoutASoundScriptAreSilent)
{
    // A data object reused for a file without sounds keeps none of the earlier effect's.
    WriteFile("d:/quor vuva/effect/boom.mse", kSilentEffect);
    WriteFile("sound/effect/boom.mss", kSounds);
    WriteFile("d:/quor vuva/effect/quiet.mse", kSilentEffect);
    WriteFile("outside.mse", kSilentEffect);
    CEffectData* data = CEffectData::New();
    ASSERT_TRUE(data->LoadScript("d:/quor vuva/effect/boom.mse"));
    // The first file is inside the data folder but has no .mss beside it in the sound tree. The
    // second is outside, so no script name can be made for it. Both load successfully and leave
    // the sound list empty.
    for (const char* fileName : {"d:/quor vuva/effect/quiet.mse", "outside.mse"})
    {
        data->Clear();
        ASSERT_TRUE(data->LoadScript(fileName));
        EXPECT_TRUE(data->GetSoundInstanceVector()->empty()) << fileName;
    }
    CEffectInstance* instance = CEffectInstance::New();
    instance->SetEffectDataPointer(data);
    instance->UpdateSound();
    EXPECT_TRUE(g_played.empty());
    CEffectInstance::Delete(instance);
    CEffectData::Delete(data);
}
} // namespace
