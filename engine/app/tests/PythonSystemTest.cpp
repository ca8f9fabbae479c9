/*
 * Settings files are written into a test folder, loaded by constructing a CPythonSystem, and
 * compared with what the getters return and what SaveConfig writes back. Loading, the setters and
 * the GetUsable getters each treat odd values in their own way, so a value can be stored as read
 * and still be applied as a default. The constructor does the reading, which means a file has to
 * be in place before the object is made. The last tests follow a changed setting on to the
 * application's cursor mode and the network stream's refresh requests.
 */
#include "PythonEnvironment.h"
#include "base/tests/ScopedErrorLog.h"
#include "base/tests/TestFolder.h"

#include "app/PythonApplication.h"
#include "app/SystemSettingsApplier.h"
#include "config/PythonSystem.h"
#include "net/PythonNetworkStream.h"
#include "platform/window/DisplayModes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <string>

namespace
{
// The folder is made before the test body and so before a CPythonSystem reads its relative paths,
// which keeps tests from seeing one another's files.
class Settings : public ::testing::Test
{
protected:
    TestFolder m_folder;
};

TEST_F(Settings, MissingFileGivesTheDefaults)
{
    CPythonSystem settings;
    EXPECT_EQ(settings.GetWidth(), 1024u);
    EXPECT_EQ(settings.GetHeight(), 768u);
    EXPECT_EQ(settings.GetColorDepth(), 32u);
    EXPECT_EQ(settings.GetAnisotropy(), 4);
    EXPECT_EQ(settings.GetWetGround(), 1);
    EXPECT_FLOAT_EQ(settings.GetShopRangeView(), 10000.0f);
    EXPECT_TRUE(settings.IsViewChat());
    EXPECT_FALSE(settings.IsWindowed());
    EXPECT_FALSE(settings.IsInterfaceConfig());
    EXPECT_EQ(settings.GetAntialiasingLevel(), 3);
}

TEST_F(Settings, LoadRulesPerKey)
{
    // One line per rule. AYAR_SURUM 1 marks the file as current, so the version step stays out and
    // the 10000 for SHOP_RANGE_VIEW comes from its text not being a number. The lower-case
    // wind_level shows that capitals in a key do not matter.
    TestFolder::Write(CPythonSystem::kConfigFile, "MUSIC_VOLUME 3\n"
                                                  "ANISOTROPY 2\n"
                                                  "RAIN_LEVEL 7\n"
                                                  "EFFECT_LEVEL 9\n"
                                                  "WINDOWED 2\n"
                                                  "SOFTWARE_CURSOR 2\n"
                                                  "wind_level 2\n"
                                                  "VOICE_VOLUME 260\n"
                                                  "SAVE_ID abcdefghijklmnopqrstuvwxyz\n"
                                                  "SHOP_RANGE_VIEW notanumber\n"
                                                  "DAMAGE_SCALE 0.75\n"
                                                  "GRAPHICS_LEVEL 2\n"
                                                  "GRAPHICS_LEVEL 1\n"
                                                  "UNKNOWN_KEY 5\n"
                                                  "AYAR_SURUM 1\n");
    CPythonSystem settings;
    // Grades are not linear: grade 3 of 5 gives 10 to the power -0.4, about 0.398, and not 0.6.
    EXPECT_NEAR(settings.GetMusicVolume(), std::pow(10.0, -0.4), 1e-5);
    EXPECT_EQ(settings.GetAnisotropy(), 4);
    EXPECT_EQ(settings.GetRainLevel(), 0);
    EXPECT_EQ(settings.GetEffectLevel(), 2);
    // The two flags read a 2 differently: WINDOWED stays off, while SOFTWARE_CURSOR is switched
    // on.
    EXPECT_FALSE(settings.IsWindowed());
    EXPECT_TRUE(settings.IsSoftwareCursor());
    EXPECT_EQ(settings.GetWindLevel(), 2);
    EXPECT_EQ(settings.GetSoundVolume(), 4);
    // Of the 26 letters the first 19 are kept.
    EXPECT_STREQ(settings.GetSaveID(), "abcdefghijklmnopqrs");
    EXPECT_FLOAT_EQ(settings.GetShopRangeView(), 10000.0f);
    EXPECT_FLOAT_EQ(settings.GetDamageScale(), 0.75f);
    // When a key is repeated, the later line wins.
    EXPECT_EQ(settings.GetGraphicsLevel(), 1);
    EXPECT_EQ(CPythonSystem::GetSettingsVersion(), 1);
}

TEST_F(Settings, MusicVolumeGrades)
{
    // One key carries two notations: a whole number is a grade, so 5 is full volume, while 0.250
    // is the volume itself, the form that SaveConfig writes. Text with a point that is no number
    // gives silence.
    const struct
    {
        const char* value;
        float volume;
    } cases[] = {{"0", 0.0f}, {"5", 1.0f}, {"0.250", 0.25f}, {"nan.", 0.0f}};
    for (const auto& c : cases)
    {
        TestFolder::Write(CPythonSystem::kConfigFile, std::string("MUSIC_VOLUME ") + c.value + "\n");
        CPythonSystem settings;
        EXPECT_NEAR(settings.GetMusicVolume(), c.volume, 1e-6) << c.value;
    }
}

TEST_F(Settings, BlankFirstLineGivesDefaultsAndAVersionStep)
{
    TestFolder::Write(CPythonSystem::kConfigFile, "\nWIDTH 800\nMOB_EFFECT 0\n");
    CPythonSystem settings;
    // The blank first line makes the loader ignore the rest, so neither WIDTH 800 nor MOB_EFFECT 0
    // arrives.
    EXPECT_EQ(settings.GetWidth(), 1024u);
    EXPECT_TRUE(settings.GetMobEffect());
    ASSERT_TRUE(settings.SaveConfig());
    EXPECT_NE(TestFolder::Read(CPythonSystem::kConfigFile).find("AYAR_SURUM\t\t1\n"), std::string::npos);
}

TEST_F(Settings, VersionStepOverridesOldValuesOnce)
{
    // Version 0 is older than the current 1, so loading replaces these two values by the defaults.
    TestFolder::Write(CPythonSystem::kConfigFile, "MOB_EFFECT 0\nSHOP_RANGE_VIEW 500\nAYAR_SURUM 0\n");
    {
        CPythonSystem settings;
        EXPECT_TRUE(settings.GetMobEffect());
        EXPECT_FLOAT_EQ(settings.GetShopRangeView(), 10000.0f);
        // The applied copy keeps the file's 0 while the setting is already on, so the step still
        // counts as a change to apply.
        EXPECT_FALSE(settings.GetAppliedConfig().bMobEffect);
        // The old values are chosen again and saved with the new version number. The next load
        // must keep them, or a player could never leave the defaults.
        settings.SetMobEffect(0);
        settings.SetShopRangeView(500.0f);
        ASSERT_TRUE(settings.SaveConfig());
    }
    CPythonSystem again;
    EXPECT_FALSE(again.GetMobEffect());
    EXPECT_FLOAT_EQ(again.GetShopRangeView(), 500.0f);
}

TEST_F(Settings, SaveWritesEveryValueBackAndDefaultsLeaveOutConditionalKeys)
{
    CPythonSystem settings;
    ASSERT_TRUE(settings.SaveConfig());
    const std::string text = TestFolder::Read(CPythonSystem::kConfigFile);
    EXPECT_EQ(text.rfind("WIDTH\t\t\t\t\t\t1024\nHEIGHT\t\t\t\t\t\t768\n", 0), 0u);
    EXPECT_NE(text.find("MUSIC_VOLUME\t\t\t\t1.000\n"), std::string::npos);
    EXPECT_NE(text.find("SHOP_RANGE_VIEW\t\t10000.000000\n"), std::string::npos);
    // These flags get no line while they have their default value, and a loader that misses the
    // line falls back to that default. The tab in the search ties the match to a whole key.
    for (const char* key : {"WINDOWED", "VIEW_CHAT", "ALWAYS_VIEW_NAME", "SHOW_DAMAGE", "SHOW_SALESTEXT",
                            "SHOW_MOBAIFLAG", "SHOW_MOBLEVEL"})
        EXPECT_EQ(text.find(std::string(key) + "\t"), std::string::npos) << key;
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    // Saving goes through a temporary file, which must not be left behind.
    EXPECT_FALSE(std::filesystem::exists(std::string(CPythonSystem::kConfigFile) + ".tmp"));

    settings.SetViewChatFlag(0);
    settings.SetSaveID(1, "player");
    settings.SetGrass(3);
    settings.SetStoneScale(1.5f);
    // The setter limits 250 to 100 before it is stored.
    settings.SetFieldPerspective(250.0f);
    // Written straight into the config, past the setters; SaveConfig has to pick it up all the
    // same.
    settings.GetConfig()->bWindowed = true;
    ASSERT_TRUE(settings.SaveConfig());

    CPythonSystem reread;
    EXPECT_FALSE(reread.IsViewChat());
    EXPECT_EQ(reread.IsSaveID(), 1);
    EXPECT_STREQ(reread.GetSaveID(), "player");
    EXPECT_EQ(reread.GetGrass(), 3);
    EXPECT_FLOAT_EQ(reread.GetStoneScale(), 1.5f);
    EXPECT_FLOAT_EQ(reread.GetFieldPerspective(), 100.0f);
    EXPECT_TRUE(reread.IsWindowed());
}

TEST_F(Settings, SaveIdCannotAddLinesToTheFile)
{
    CPythonSystem settings;
    // The name is cut at the line break. Kept whole, its second part would be saved as a line of
    // its own and switch windowed mode on at the next start.
    settings.SetSaveID(1, "name\nWINDOWED 1");
    EXPECT_STREQ(settings.GetSaveID(), "name");
    // With the flag at 0 the new name is not taken, and the earlier one stays and is still saved.
    settings.SetSaveID(0, "other");
    EXPECT_STREQ(settings.GetSaveID(), "name");
    ASSERT_TRUE(settings.SaveConfig());
    CPythonSystem reread;
    EXPECT_FALSE(reread.IsWindowed());
    EXPECT_STREQ(reread.GetSaveID(), "name");
}

TEST_F(Settings, FailedSaveKeepsTheOldFile)
{
    CPythonSystem settings;
    ASSERT_TRUE(settings.SaveConfig());
    const std::string before = TestFolder::Read(CPythonSystem::kConfigFile);
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(std::string(CPythonSystem::kConfigFile) + ".tmp");
    // Chat off adds a VIEW_CHAT line to the text, so a save that did reach the file would show in
    // the comparison.
    settings.SetViewChatFlag(0);
    EXPECT_FALSE(settings.SaveConfig());
    EXPECT_EQ(TestFolder::Read(CPythonSystem::kConfigFile), before);
}

TEST_F(Settings, AFileThatCannotBeReadOrWrittenIsLoggedAndTheDefaultsHold)
{
    const ScopedErrorLog errorLog;
    // Creating a folder inside makes the config path itself a folder, which can be neither read as
    // settings nor replaced by a file.
    std::filesystem::create_directories(std::string(CPythonSystem::kConfigFile) + "/inside");
    CPythonSystem settings;
    EXPECT_EQ(settings.GetWidth(), 1024u);
    EXPECT_FALSE(settings.IsWindowed());
    EXPECT_FALSE(settings.SaveConfig());
    const std::string log = TestFolder::Read("Temp/syserr.txt");
    EXPECT_NE(log.find("CPythonSystem::LoadConfig: Settings/varek2.cfg is a folder; the default settings are used"),
              std::string::npos)
        << log;
    // SaveConfig repeats the reason found while loading, so that reason has to be remembered for
    // the life of the object.
    EXPECT_NE(log.find("CPythonSystem::SaveConfig: Settings/varek2.cfg could not be read at start (is a folder); it is "
                       "kept as it is"),
              std::string::npos)
        << log;
}

// A settings file that exists but could not be read is never replaced by the defaults at exit.
TEST_F(Settings, AFileThatCouldNotBeReadIsNotOverwrittenWithTheDefaults)
{
    const ScopedErrorLog errorLog;
    std::filesystem::create_directories("Settings");
    // Opening a pipe that has no writer blocks, so the loader must look at the file type before it
    // opens the file; otherwise this test would hang.
    ASSERT_EQ(::mkfifo(CPythonSystem::kConfigFile, 0600), 0);
    CPythonSystem settings;
    settings.SetViewChatFlag(0);
    EXPECT_FALSE(settings.SaveConfig());
    // Still being a pipe shows that no regular file was moved over it.
    EXPECT_EQ(std::filesystem::status(CPythonSystem::kConfigFile).type(), std::filesystem::file_type::fifo);
    const std::string log = TestFolder::Read("Temp/syserr.txt");
    EXPECT_NE(
        log.find("CPythonSystem::SaveConfig: Settings/varek2.cfg could not be read at start (is not a regular file)"),
        std::string::npos)
        << log;
}

TEST_F(Settings, ValuesTheEngineCannotUseAreAppliedAsTheDefaultsWithOneLineEach)
{
    const ScopedErrorLog errorLog;
    // -1e40 lies beyond the range of a float, about 3.4e38, and so becomes minus infinity.
    TestFolder::Write(CPythonSystem::kConfigFile, "BPP 999\nSHADOW_LEVEL -5\nGAMMA -1\nPERSPECTIVE_FIELD -1e40\n");
    CPythonSystem settings;
    // Stored as read (and so saved as read)...
    EXPECT_EQ(settings.GetColorDepth(), 999u);
    EXPECT_EQ(settings.GetShadowLevel(), -5);
    EXPECT_EQ(settings.GetGamma(), -1);
    EXPECT_TRUE(std::isinf(settings.GetFieldPerspective()));
    // ... applied as the defaults, however often the engine asks.
    for (int ask = 0; ask < 3; ++ask)
    {
        EXPECT_EQ(settings.GetUsableColorDepth(), 32u);
        EXPECT_EQ(settings.GetUsableShadowLevel(), 3);
        EXPECT_EQ(settings.GetUsableGamma(), 3);
        // The default perspective 0 stands for a field of view of 30.
        EXPECT_FLOAT_EQ(settings.GetUsableFieldOfView(), 30.0f);
    }
    const std::string log = TestFolder::Read("Temp/syserr.txt");
    for (const char* line :
         {"CPythonSystem: the setting BPP 999 cannot be applied; the default 32 is used\n",
          "CPythonSystem: the setting SHADOW_LEVEL -5 cannot be applied; the default 3 is used\n",
          "CPythonSystem: the setting GAMMA -1 cannot be applied; the default 3 is used\n",
          "CPythonSystem: the setting PERSPECTIVE_FIELD -inf cannot be applied; the default 0 is used\n"})
    {
        const std::size_t at = log.find(line);
        EXPECT_NE(at, std::string::npos) << line << log;
        // Three rounds of asking must log a single line. If the line is missing altogether, at + 1
        // wraps to 0 and this search covers the whole log.
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "once: " << line;
    }
    EXPECT_TRUE(settings.SaveConfig());
    const std::string saved = TestFolder::Read(CPythonSystem::kConfigFile);
    // The unusable number goes back into the file unchanged; the replacement is never saved.
    EXPECT_NE(saved.find("BPP\t\t\t\t\t\t999\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("PERSPECTIVE_FIELD\t\t-inf\n"), std::string::npos) << saved;
}

TEST_F(Settings, UsableValuesAreAppliedAsTheyStand)
{
    // The first two rows hold the lowest and highest usable values, the third values beyond them.
    // A loaded value out of range falls back to the default and not to the nearest limit: shadow 6
    // gives 3, not 5, and perspective 300 gives 30, not the 85 of perspective 100.
    const struct
    {
        const char* text;
        uint32_t depth;
        int shadow;
        int gamma;
        float fieldOfView;
    } cases[] = {
        {"BPP 16\nSHADOW_LEVEL 0\nGAMMA 0\nPERSPECTIVE_FIELD 0\n", 16, 0, 0, 30.0f},
        {"BPP 32\nSHADOW_LEVEL 5\nGAMMA 4\nPERSPECTIVE_FIELD 100\n", 32, 5, 4, 85.0f},
        {"BPP 24\nSHADOW_LEVEL 6\nGAMMA 5\nPERSPECTIVE_FIELD 300\n", 32, 3, 3, 30.0f},
    };
    for (const auto& c : cases)
    {
        TestFolder::Write(CPythonSystem::kConfigFile, c.text);
        CPythonSystem settings;
        EXPECT_EQ(settings.GetUsableColorDepth(), c.depth) << c.text;
        EXPECT_EQ(settings.GetUsableShadowLevel(), c.shadow) << c.text;
        EXPECT_EQ(settings.GetUsableGamma(), c.gamma) << c.text;
        EXPECT_FLOAT_EQ(settings.GetUsableFieldOfView(), c.fieldOfView) << c.text;
    }
}

TEST_F(Settings, WideSizeIsCappedToTheScreen)
{
    int screenWidth = 0;
    int screenHeight = 0;
    if (!platform::GetScreenSize(false, screenWidth, screenHeight))
        GTEST_SKIP() << "no display";
    // Width and height are capped separately: 5000 shrinks to the screen's width, while the small
    // height stays at 100. This needs a screen narrower than 5000.
    TestFolder::Write(CPythonSystem::kConfigFile, "WIDTH 5000\nHEIGHT 100\n");
    CPythonSystem settings;
    EXPECT_EQ(settings.GetWidth(), static_cast<uint32_t>(screenWidth));
    EXPECT_EQ(settings.GetHeight(), 100u);
}

TEST_F(Settings, SetterNormalisation)
{
    CPythonSystem settings;
    // Setters differ in how they treat a bad value. Wind level 4 and graphics level 3 fall to 0
    // and anisotropy 3 becomes 4, but shadow level 9 is limited to 5 and sky box mode 7 is stored
    // as given.
    const struct
    {
        void (CPythonSystem::*set)(int);
        int (CPythonSystem::*get)() const;
        int value;
        int stored;
    } cases[] = {
        {&CPythonSystem::SetAnisotropy, &CPythonSystem::GetAnisotropy, 16, 16},
        {&CPythonSystem::SetAnisotropy, &CPythonSystem::GetAnisotropy, 3, 4},
        {&CPythonSystem::SetWindLevel, &CPythonSystem::GetWindLevel, 4, 0},
        {&CPythonSystem::SetSharpen, &CPythonSystem::GetSharpen, 3, 3},
        {&CPythonSystem::SetGraphicsLevel, &CPythonSystem::GetGraphicsLevel, 3, 0},
        {&CPythonSystem::SetShadowLevel, &CPythonSystem::GetShadowLevel, 9, 5},
        {&CPythonSystem::SetEffectLevel, &CPythonSystem::GetEffectLevel, -4, 0},
        {&CPythonSystem::SetSkyBoxMode, &CPythonSystem::GetSkyBoxMode, 7, 7},
    };
    for (const auto& c : cases)
    {
        (settings.*c.set)(c.value);
        EXPECT_EQ((settings.*c.get)(), c.stored) << c.value;
    }
    settings.SetShopRangeView(12345.6f);
    EXPECT_FLOAT_EQ(settings.GetShopRangeView(), 10000.0f);
    // The fraction is cut off, not rounded: 77.9 becomes 77.
    settings.SetShopRangeView(77.9f);
    EXPECT_FLOAT_EQ(settings.GetShopRangeView(), 77.0f);
    settings.SetSoundVolumef(0.5f);
    EXPECT_EQ(settings.GetSoundVolume(), 2);
    // Choosing a tiling mode by hand also ends the automatic choice, so both flags are false
    // afterwards.
    settings.SetSoftwareTiling(false);
    EXPECT_FALSE(settings.IsAutoTiling());
    EXPECT_FALSE(settings.IsSoftwareTiling());
}

TEST_F(Settings, GraphicsSwitchSavesOnlyOnChange)
{
    CPythonSystem settings;
    // 0 is already the rain level, so the setter finds no change and no file appears. The next
    // call changes it and saves without SaveConfig being called here.
    settings.SetRainLevel(0);
    EXPECT_FALSE(std::filesystem::exists(CPythonSystem::kConfigFile));
    settings.SetRainLevel(2);
    EXPECT_NE(TestFolder::Read(CPythonSystem::kConfigFile).find("RAIN_LEVEL 2\n"), std::string::npos);
}

TEST_F(Settings, DisplayModesMergeRefreshRates)
{
    CPythonSystem settings;
    // Six modes become two resolutions. The 1024 x 768 entries merge into one with 60 and 75 Hz,
    // the repeated 60 counting once; 640 x 480 and the 24-bit mode are left out, and 1280 x 1024
    // at 16 bits is the second.
    settings.SetDisplayModes({{1024, 768, 32, 60},
                              {1024, 768, 32, 75},
                              {1024, 768, 32, 60},
                              {640, 480, 32, 60},
                              {1280, 1024, 16, 60},
                              {1920, 1080, 24, 60}});
    ASSERT_EQ(settings.GetResolutionCount(), 2);
    uint32_t width = 0, height = 0, bpp = 0, frequency = 0;
    ASSERT_TRUE(settings.GetResolution(0, &width, &height, &bpp));
    EXPECT_EQ(width, 1024u);
    EXPECT_EQ(settings.GetFrequencyCount(0), 2);
    ASSERT_TRUE(settings.GetFrequency(0, 1, &frequency));
    EXPECT_EQ(frequency, 75u);
    EXPECT_FALSE(settings.GetFrequency(0, 2, &frequency));
    EXPECT_FALSE(settings.GetResolution(99, &width, &height, &bpp));
    EXPECT_EQ(settings.GetFrequencyCount(99), 0);
    EXPECT_EQ(settings.FindResolutionIndex(1280, 1024, 16), 1);
    // An unknown mode gives index 0, the same as the first resolution, so a caller cannot tell the
    // two apart by the result.
    EXPECT_EQ(settings.FindResolutionIndex(1, 1, 1), 0);
    EXPECT_EQ(settings.FindFrequencyIndex(0, 75), 1);
}

TEST_F(Settings, WindowStatusAndInterfaceFile)
{
    {
        CPythonSystem settings;
        EXPECT_TRUE(settings.SetWindowStatus(9, {{1, 2, 3, 4, 5}}));
        // Slots run from 0 to 9. A write outside them is refused, and reading slot 10 gives zeros.
        EXPECT_FALSE(settings.SetWindowStatus(10, {{9, 9, 9, 9, 9}}));
        EXPECT_FALSE(settings.SetWindowStatus(-1, {{9, 9, 9, 9, 9}}));
        EXPECT_EQ(settings.GetWindowStatus(10).value[0], 0);

        // Nothing is written without a handler.
        settings.SaveInterfaceStatus();
        EXPECT_FALSE(std::filesystem::exists(CPythonSystem::kInterfaceFile));

        ASSERT_TRUE(TestLauncher().RunLine("class InterfaceOwner:\n"
                                           "    saved = 0\n"
                                           "    def OnSaveInterfaceStatus(self):\n"
                                           "        InterfaceOwner.saved += 1\n"
                                           "interface_owner = InterfaceOwner()\n"));
        PyObject* owner = Eval("interface_owner");
        settings.SetInterfaceHandler(owner);
        // Eval handed over a reference of its own; the variable in __main__ keeps the object alive
        // after this one is returned.
        Py_DECREF(owner);
        settings.SaveInterfaceStatus();
        settings.DestroyInterfaceHandler();
        PyObject* saved = Eval("InterfaceOwner.saved");
        // The counter sits on the class. A count of 1 shows that neither the save without a
        // handler nor DestroyInterfaceHandler called the method.
        EXPECT_EQ(PyLong_AsLong(saved), 1);
        Py_DECREF(saved);
    }
    // Ten windows of five 4-byte values make 200 bytes, with nothing before or after them.
    EXPECT_EQ(std::filesystem::file_size(CPythonSystem::kInterfaceFile), 200u);
    CPythonSystem reread;
    EXPECT_TRUE(reread.IsInterfaceConfig());
    EXPECT_EQ(reread.GetWindowStatus(9).value[4], 5);

    // A short file fills only what it has.
    TestFolder::Write(CPythonSystem::kInterfaceFile, std::string("\x07\0\0\0", 4));
    CPythonSystem shortFile;
    // The four bytes 07 00 00 00 hold just the first value, with the lowest byte first; the other
    // values stay 0.
    EXPECT_EQ(shortFile.GetWindowStatus(0).value[0], 7);
    EXPECT_EQ(shortFile.GetWindowStatus(9).value[4], 0);
}
} // namespace

TEST(SettingsApply, GammaGradesGiveTheScreenFactors)
{
    // Grades outside 0 to 4 give the neutral factor 1.0. That is not the factor of the default
    // grade 3, which is 1.2, so GetUsableGamma has to replace a bad grade before it is turned into
    // a factor.
    const struct
    {
        int grade;
        float factor;
    } cases[] = {{0, 0.4f}, {1, 0.7f}, {2, 1.0f}, {3, 1.2f}, {4, 1.4f}, {5, 1.0f}, {-1, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CPythonSystem::GammaFactorOfGrade(c.grade), c.factor) << c.grade;
}

TEST(SettingsApply, ChangedSoftwareCursorSwitchesTheApplicationsCursorMode)
{
    TestFolder folder;
    CPythonApplication application;
    // No settings object is made here: the application brings the global one, so it has to be
    // constructed first.
    CPythonSystem& settings = CPythonSystem::Instance();
    ASSERT_FALSE(application.IsSoftwareCursor());
    // Set in the config directly, so nothing reaches the application until ApplyConfig compares it
    // with what was last applied.
    settings.GetConfig()->is_software_cursor = true;
    settings.ApplyConfig();
    EXPECT_TRUE(application.IsSoftwareCursor());
    // Applying again without a change leaves a mode set elsewhere alone.
    application.SetCursorMode(0);
    settings.ApplyConfig();
    EXPECT_FALSE(application.IsSoftwareCursor());
}

TEST(SettingsApply, AnimatedWindowsAskForAnInventoryRefresh)
{
    TestFolder folder;
    CPythonSystem settings;
    CSystemSettingsApplier applier(settings);
    settings.SetAnimatedWnd(1); // no network stream yet: nothing to ask
    CPythonNetworkStream network;
    ASSERT_FALSE(network.IsRefreshRequested(CPythonNetworkStream::REFRESH_INVENTORY));
    // The setting was 1, so this is a real change, and now there is a stream to receive the
    // request.
    settings.SetAnimatedWnd(0);
    EXPECT_TRUE(network.IsRefreshRequested(CPythonNetworkStream::REFRESH_INVENTORY));
    // The request must stay limited to the inventory; skills are not refreshed along with it.
    EXPECT_FALSE(network.IsRefreshRequested(CPythonNetworkStream::REFRESH_SKILL));
}
