// Server commands and feature-window records that act on characters on screen: emotions, the
// stone detector, fishing and the boss damage ranking.
#include "actor/tests/InstanceFixture.h"

#include "GameRecordsFeatureWindows.h"
#include "GameRecordsSocial.h"
#include "ScriptObjects.h"
#include "net/PythonNetworkStream.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
// Drives a game-phase stream with hand-made server records and command lines, then checks the
// calls made on a recorded game window and the text logged to stderr. The characters come from the
// inherited instance fixture and must exist before a record or command that names them. Records go
// through Feed and commands through Command; Join puts several records into one byte run, in the
// order given.
std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class ReceiversWithCharacters : public CInstanceFixture
{
protected:
    // The window is registered before the game phase starts. One pass then runs the phase, and
    // Forget drops what that start recorded, so a test sees only the calls it causes itself.
    void SetUp() override
    {
        CInstanceFixture::SetUp();
        m_stream.SetRecvBufferSize(65536);
        m_stream.SetSendBufferSize(4096);
        m_stream.SetPhaseWindow(CPythonNetworkStream::PHASE_WINDOW_GAME, m_window.Object());
        m_stream.SetGamePhase();
        m_stream.RunPhaseProcess();
        m_window.Forget();
    }

    void TearDown() override
    {
        // The stream lets go of its script objects while the window and the base fixture's state
        // still exist.
        m_stream.ReleaseScriptObjects();
        CInstanceFixture::TearDown();
    }

    // Feeds the records one byte at a time and returns what was logged.
    std::string Feed(const std::vector<uint8_t>& bytes)
    {
        testing::internal::CaptureStderr();
        for (uint8_t byte : bytes)
        {
            // With one byte per pass, a receiver that acts on an unfinished record shows up as an
            // early or wrong call.
            EXPECT_TRUE(m_stream.PushRecvBytes(&byte, 1));
            m_stream.RunPhaseProcess();
        }
        // Leftover bytes would mean that a receiver took a different length than the record has.
        EXPECT_EQ(m_stream.GetRecvBufferSize(), 0);
        return testing::internal::GetCapturedStderr();
    }

    // Skips the record layer and hands the line straight to the stream. Only one stderr capture
    // can be open at a time, so this must not be nested with Feed.
    std::string Command(const char* line)
    {
        testing::internal::CaptureStderr();
        m_stream.ServerCommand(line);
        return testing::internal::GetCapturedStderr();
    }

    // The game window declines every command (its answer is 0), so the engine handles them.
    void DeclineCommands()
    {
        PyObject* main = PyModule_GetDict(PyImport_AddModule("__main__"));
        PyObject* result = PyRun_String("def _decline(line):\n    return 0\n", Py_file_input, main, main);
        Py_XDECREF(result);
        // This reference is borrowed from the dictionary and must not be released here, unlike the
        // result of PyRun_String, which is owned and may be null. Setting the attribute takes a
        // reference of its own.
        PyObject* decline = PyDict_GetItemString(main, "_decline");
        ASSERT_NE(decline, nullptr);
        ASSERT_EQ(PyObject_SetAttrString(m_window.Object(), "BINARY_ServerCommand_Run", decline), 0);
    }

    // Declared before the stream, so it is destroyed after the stream that was given its object.
    ScriptRecorder m_window;
    CPythonNetworkStream m_stream;
};
} // namespace

TEST_F(ReceiversWithCharacters, TheStoneDetectorNeedsTheCharacterAndAKnownDistance)
{
    DeclineCommands();
    MakeMob(10);
    // No effect files exist here: the attempt to load one names the effect of the distance.
    EXPECT_NE(Command("StoneDetect 10 2 90").find("LoadScript(d:/quor vuva/effect/etc/compass/appear_middle.mse)"),
              std::string::npos);
    EXPECT_NE(Command("StoneDetect 10 0 0").find("LoadScript(d:/quor vuva/effect/etc/firecracker/find_out.mse)"),
              std::string::npos);
    // Character 10 exists, so this complaint is about the distance 7 alone. Character 11 below was
    // never made.
    EXPECT_NE(Command("StoneDetect 10 7 90").find("(c_szCommand=StoneDetect 10 7 90) - Strange Distance"),
              std::string::npos);
    EXPECT_NE(Command("StoneDetect 11 1 90").find("Not Exist Instance"), std::string::npos);
}

TEST_F(ReceiversWithCharacters, EmotionsPlayOnExistingCharacters)
{
    DeclineCommands();
    MakePlayer(5);
    MakePlayer(6);
    // 404 was never made, neither as the partner of slap nor as the one who plays joy, and still
    // nothing may be logged.
    for (const char* line : {"dance3 5", "clap 5", "kiss 5 6", "slap 5 404", "joy 404"})
        EXPECT_EQ(Command(line), "") << line;
}

TEST_F(ReceiversWithCharacters, TheBossTableListsEntriesUpToTheFirstEmptyOne)
{
    MakeMob(77);
    Feed(rec::BossDamageTable(77, 5,
                              {{1, "Hero", 3, 4, 5'000'000'000LL, 9},
                               {4294967295u, "Party", 1, 2, 10, 42},
                               {0, "", 0, 0, 0, 0},
                               {3, "Never", 0, 0, 1, 0}}));
    // The 9 of Hero comes out as 0, while Party, whose first value is 4294967295, keeps its 42.
    // The third entry is empty and ends the list, so Never is left out. The damage 5000000000 does
    // not fit 32 bits and must arrive uncut.
    EXPECT_EQ(m_window.Calls(), "[('BINARY_BOSS_DAMAGE_TABLE', 'name77', [('Hero', 5000000000, 3, 4, 0), "
                                "('Party', 10, 1, 2, 42)])]");
}

TEST_F(ReceiversWithCharacters, FishingFailureOfTheOwnCharacterTellsTheScript)
{
    CInstanceBase* me = MakePlayer(1);
    MakePlayer(2);
    SetMain(me);
    Feed(Join({rec::Fishing(0, 1, 18), rec::Fishing(4, 2, 0), rec::Fishing(4, 1, 0), rec::Fishing(3, 1, 0)}));
    // Four records give one call: the 4 for character 2 stays silent because the main character is
    // 1.
    EXPECT_EQ(m_window.Calls(), "[('OnFishingFailure',)]");
}

TEST_F(ReceiversWithCharacters, APartyInvitationNamesTheLeader)
{
    MakePlayer(404);
    // The record is built from the number alone, so the name in the call has to come from the
    // character on screen.
    Feed(rec::PartyInvite(404));
    EXPECT_EQ(m_window.Calls(), "[('RecvPartyInviteQuestion', 404, 'name404')]");
}

TEST_F(ReceiversWithCharacters, ACatchIsAnnouncedWithTheItemsName)
{
    {
        CItemManager items;
        const auto add = [&items](uint32_t vnum, uint8_t type, const char* name) {
            // Zeroed first, so the fields that are not set here hold no stray values.
            SItemTable table{};
            table.type = type;
            std::snprintf(table.localeName, sizeof(table.localeName), "%s", name);
            items.MakeItemData(vnum)->SetItemTableData(table);
        };
        add(27800, 12, "Carp");
        add(50, 1, "Old boot");
        // Without the own character nothing is announced.
        Feed(rec::Fishing(5, 27800, 0));
        SetMain(MakePlayer(1));
        // Type 12 is announced with 1 and type 1 with 0. The number 99999 has no item data, so its
        // record makes no call.
        Feed(Join({rec::Fishing(5, 27800, 0), rec::Fishing(5, 50, 0), rec::Fishing(5, 99999, 0)}));
        items.Destroy();
    }
    // Runs after the inner block, when the item manager that used this data is already gone.
    CItemData::DestroySystem();
    EXPECT_EQ(m_window.Calls(), "[('OnFishingSuccess', 1, 'Carp'), ('OnFishingSuccess', 0, 'Old boot')]");
}
