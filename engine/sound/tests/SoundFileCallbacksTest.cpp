/*
 * Checks the open, read, seek and close functions that the sound library gets its files through.
 * Each test starts with a pack of small files and freshly registered callbacks, so slot numbers
 * begin at 0 and can be compared exactly. The slots are shared by all callers, which is why leaks
 * show up as a later open that fails or returns another number.
 */
#include "base/tests/TestFolder.h"

#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "platform/sound/SoundLibrary.h"
#include "sound/SoundFileCallbacks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Six sound files in a pack, read through the callbacks the sound library uses.
class SoundFileCallbacks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories("pack");
        {
            // The block ends the writer's life before the pack is registered for reading.
            CLumoPack writer;
            ASSERT_TRUE(writer.Create(nullptr, "pack/sound", "", false));
            for (int i = 0; i < 6; ++i)
            {
                // Size and letter both depend on i, so a mixed-up file is noticed: file 0 is 1000
                // times 'a', file 3 is 1003 times 'd'.
                const std::string bytes(1000 + i, static_cast<char>('a' + i));
                ASSERT_TRUE(writer.Put(Name(i).c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()), 0));
            }
            ASSERT_TRUE(writer.Put("d:/ymir work/sound/drive.wav", "in pack", 7, 0));
        }
        m_packs = std::make_unique<CLumoPackManager>();
        ASSERT_TRUE(m_packs->RegisterPack("pack/sound", ""));
        RegisterSoundFileCallbacks();
    }
    void TearDown() override
    {
        RegisterSoundFileCallbacks(); // frees the slots before the packs go
        // Takes the callbacks out of the library, so that later tests do not read through packs
        // that are gone.
        platform::sound::SetFileCallbacks({});
        m_packs.reset();
    }

    static std::string Name(int i) { return "sound/file" + std::to_string(i) + ".wav"; }

    TestFolder m_folder;
    std::unique_ptr<CLumoPackManager> m_packs;
};

TEST_F(SoundFileCallbacks, AtMostFiveFilesAreOpenAtOnce)
{
    std::vector<int> handles;
    for (int i = 0; i < 5; ++i)
        handles.push_back(SoundFileOpen(Name(i).c_str()));
    EXPECT_EQ(handles, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(SoundFileOpen(Name(5).c_str()), -1) << "a sixth open fails";
    // Slot 2 lies in the middle, so the next open shows that the gap is filled, not only the end.
    SoundFileClose(2);
    EXPECT_EQ(SoundFileOpen(Name(5).c_str()), 2) << "a freed slot is taken again";
    EXPECT_EQ(SoundFileOpen("sound/missing.wav"), -1);
}

TEST_F(SoundFileCallbacks, ReadCopiesWhatIsLeftAndSeekFollowsTheOrigin)
{
    const int handle = SoundFileOpen(Name(0).c_str()); // 1000 bytes of 'a'
    ASSERT_GE(handle, 0);
    std::vector<char> buffer(4096, 0);
    // Origin 2 measures from the end: 1000 - 100 = 900, which leaves 100 bytes for the read below
    // although 4096 are asked for.
    EXPECT_EQ(SoundFileSeek(handle, 100, 2), 900u) << "from the end counts backwards";
    EXPECT_EQ(SoundFileRead(handle, buffer.data(), 4096), 100u);
    EXPECT_EQ(buffer[99], 'a');
    EXPECT_EQ(buffer[100], 0) << "nothing beyond the file is copied";
    EXPECT_EQ(SoundFileRead(handle, buffer.data(), 4096), 0u);
    EXPECT_EQ(SoundFileSeek(handle, 10, 0), 10u);
    // Origin 1 adds to the present position: 10 + 5 = 15. The read of 5 bytes then moves it to 20,
    // which the last seek of 0 reports without moving.
    EXPECT_EQ(SoundFileSeek(handle, 5, 1), 15u);
    EXPECT_EQ(SoundFileRead(handle, buffer.data(), 5), 5u);
    EXPECT_EQ(SoundFileSeek(handle, 0, 1), 20u);
}

TEST_F(SoundFileCallbacks, BadHandlesAreRefused)
{
    std::vector<char> buffer(16);
    // Nothing is open here: 0 and 4 are slots in range but unused, 5 and 1000 lie beyond the last
    // slot, and -1 is what a failed open returns. Closing them must do no harm.
    for (const int handle : {-1, 0, 4, 5, 1000})
    {
        SCOPED_TRACE(handle);
        EXPECT_EQ(SoundFileRead(handle, buffer.data(), 16), 0u);
        EXPECT_EQ(SoundFileSeek(handle, 0, 2), 0u);
        SoundFileClose(handle);
    }
}

TEST_F(SoundFileCallbacks, NamesOutsideTheClientFolderComeFromThePacksOnly)
{
    TestFolder::Write("outside/secret.wav", "disk bytes");
    // The same existing file is named in several ways below, so a refused open is due to the name
    // and not to a lacking file.
    const std::string absolute = (m_folder.path() / "outside/secret.wav").string();
    const struct
    {
        std::string name;
        bool opens;
    } cases[] = {
        {"outside/secret.wav", true}, // inside the client folder: the disk is fine
        {absolute, false},
        {"../" + m_folder.path().filename().string() + "/outside/secret.wav", false},
        {"d:/ymir work/sound/drive.wav", true}, // a pack entry named with a drive
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int handle = SoundFileOpen(c.name.c_str());
        EXPECT_EQ(handle >= 0, c.opens);
        // Reached with -1 for the refused names too; close ignores that.
        SoundFileClose(handle);
    }
}

TEST_F(SoundFileCallbacks, TheLibraryReadsWholeFilesFromThePack)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(platform::sound::ReadSoundFile(Name(3).c_str(), bytes));
    EXPECT_EQ(bytes, std::vector<uint8_t>(1003, 'd'));
    // Every read closed its file: five more can be open at once.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(SoundFileOpen(Name(i).c_str()), i);
}
} // namespace
