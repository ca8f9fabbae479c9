/*
 * Checks how a list of timed sounds is saved to a script file, loaded back, and turned into a list
 * keyed by frame. Tests go either through real files with relative names or through text parsed
 * from memory. Outcomes are judged by the return value together with a message fetched from a
 * separate getter, which has to be read before the next load or save replaces it. The fixture
 * keeps a test folder and a pack manager alive for the length of a test, and empties the text
 * loader's shared state afterwards.
 */
#include "base/tests/TestFolder.h"

#include "pack/LumoPackManager.h"
#include "platform/window/MessageBox.h"
#include "resource/CharacterSoundInformation.h"
#include "resource/TextFileLoader.h"

#include <gtest/gtest.h>

#include <iostream>

namespace
{
class CharacterSoundInformation : public ::testing::Test
{
protected:
    // The text is parsed under the name motion.msa, which is why expected messages start with it.
    // The result of the parse itself is dropped, so a test sees just the verdict of the sound
    // reader.
    bool Read(const std::string& text, TSoundDataVector* out, const char* prefix = nullptr)
    {
        CTextFileLoader loader;
        loader.LoadFromMemory("motion.msa", text.data(), static_cast<uint32_t>(text.size()));
        return ReadCharacterSoundInformation(loader, "motion.msa", out, prefix);
    }
    // Runs before the fixture's members are destroyed, so the loaders are shut down while the pack
    // manager still exists.
    void TearDown() override { CTextFileLoader::DestroySystem(); }

    TestFolder m_folder;
    CLumoPackManager m_packs; // files are read through it (from the disk here)
};

TEST_F(CharacterSoundInformation, SavedFileLoadsBack)
{
    const TSoundDataVector list = {{0.25f, "sound/swing.wav"}, {1.5f, "sound/hit 2.wav"}};
    ASSERT_TRUE(SaveCharacterSoundInformation("attack.msa", list));
    // The text is compared in full because it fixes the format: a two-digit entry index from 00,
    // six decimals for the time, and quotes around the name. Without the quotes "hit 2.wav" would
    // come back as two values.
    EXPECT_EQ(TestFolder::Read("attack.msa"), "ScriptType        CharacterSoundInformation\n"
                                              "\n"
                                              "SoundDataCount    2\n"
                                              "SoundData00       0.250000 \"sound/swing.wav\"\n"
                                              "SoundData01       1.500000 \"sound/hit 2.wav\"\n");
    TSoundDataVector loaded;
    // The prefix is joined to the names while loading; the file keeps the short ones.
    ASSERT_TRUE(LoadCharacterSoundInformation("attack.msa", &loaded, "d:/ymir work/"));
    EXPECT_EQ(GetCharacterSoundInformationMessage(), "attack.msa Loaded");
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_FLOAT_EQ(loaded[1].fTime, 1.5f);
    EXPECT_EQ(loaded[0].strSoundFileName, "d:/ymir work/sound/swing.wav");
    EXPECT_EQ(loaded[1].strSoundFileName, "d:/ymir work/sound/hit 2.wav");
}

TEST_F(CharacterSoundInformation, BrokenFilesFailWithTheirMessage)
{
    // The list size tells how far a failing read got. A count of 2 leaves two entries although the
    // second was never found, while a count of 2000000000 over a single entry leaves one, so a
    // huge count must not size the list.
    const struct
    {
        const char* name;
        std::string text;
        std::string message;
        std::size_t entries; // list size after the failure
    } cases[] = {
        {"count without its second entry", "SoundDataCount 2\nSoundData00 0.5 \"a.wav\"\n",
         "motion.msa File format error: sounddata01 Unable to find", 2},
        {"entry with the time alone", "SoundDataCount 1\nSoundData00 0.5\n",
         "motion.msa File format error: The size of the vector is not 2", 1},
        {"no count", "ScriptType CharacterSoundInformation\n",
         "motion.msa File format error, SoundDataCount Unable to find.", 0},
        {"count far beyond the file", "SoundDataCount 2000000000\nSoundData00 0.5 \"a.wav\"\n",
         "motion.msa File format error: sounddata01 Unable to find", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TSoundDataVector out;
        EXPECT_FALSE(Read(c.text, &out));
        EXPECT_EQ(GetCharacterSoundInformationMessage(), c.message);
        EXPECT_EQ(out.size(), c.entries);
    }

    TSoundDataVector out;
    EXPECT_FALSE(LoadCharacterSoundInformation("missing.msa", &out));
    EXPECT_EQ(GetCharacterSoundInformationMessage(), "missing.msa Can not open file for reading");
    EXPECT_TRUE(Read("SoundDataCount -3\n", &out)) << "a negative count holds nothing";
    EXPECT_TRUE(out.empty());
}

TEST_F(CharacterSoundInformation, TimesBecomeFramesTruncated)
{
    const TSoundDataVector in = {{0.0f, "a"}, {0.5f, "b"}, {1.0f, "c"}, {2.0f, "d"}, {0.016f, "e"}, {-1.0f, "f"}};
    TSoundInstanceVector out;
    ConvertSoundTimesToFrames(in, &out);
    ASSERT_EQ(out.size(), in.size());
    // The product with 60 frames a second is not what comes out: 0.5 gives 29 and 1.0 gives 59,
    // one below 30 and 60, so rounding to the nearest would break this. 0.016 stays under one
    // frame, and a negative time gives 0.
    const uint32_t frames[] = {0, 29, 59, 119, 0, 0};
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        EXPECT_EQ(out[i].dwFrame, frames[i]) << in[i].fTime;
        EXPECT_EQ(out[i].strSoundFileName, in[i].strSoundFileName);
    }
    ConvertSoundTimesToFrames({}, &out);
    EXPECT_EQ(out.size(), in.size()) << "an empty input leaves the output as it was";
}

// A file that cannot be made, and one whose buffered writes fail at the close (a device that is
// always full).
TEST_F(CharacterSoundInformation, SaveThatCannotWriteItsFileFails)
{
    for (const std::string name : {"no/such/folder/x.msa", "/dev/full"})
    {
        std::string shown;
        // The handler writes to a local by reference, so it has to be replaced before this pass of
        // the loop ends.
        platform::SetMessageBoxHandler(
            [&](const std::string& text, const std::string& caption, HWND) { shown = caption + ": " + text; });
        EXPECT_FALSE(SaveCharacterSoundInformation(name.c_str(), {{0.5f, "a.wav"}}));
        // Back to what the test program shows: the text on the standard output.
        platform::SetMessageBoxHandler([](const std::string& text, const std::string& caption, HWND) {
            std::cout << "[message box " << caption << "] " << text << std::endl;
        });
        // Both failures share one message, even the one that shows up after the file was opened.
        EXPECT_EQ(GetCharacterSoundInformationMessage(), name + " Cannot open file for writing");
        EXPECT_EQ(shown, "Error: Failed to save file (" + name +
                             ").\nPlease check if it is read-only or you have no space on the disk.\n");
    }
}

TEST_F(CharacterSoundInformation, SavingAnEmptyListRemovesTheFile)
{
    TestFolder::Write("old.msa", "SoundDataCount 0\n");
    EXPECT_TRUE(SaveCharacterSoundInformation("old.msa", {}));
    EXPECT_FALSE(std::filesystem::exists("old.msa"));
    // Removing a file that does not exist counts as success too.
    EXPECT_TRUE(SaveCharacterSoundInformation("never.msa", {}));
}
} // namespace
