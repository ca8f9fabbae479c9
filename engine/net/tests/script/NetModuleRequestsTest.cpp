// Every request function of the script `net` module, called from Python in the game phase with
// a main character that can act, as the game-server peer receives it byte for byte; the
// functions that send nothing, and the main character's values as a script reads them.
#include "MainCharacterPeerFixture.h"

#include "ServerRecords.h"
#include "gamedata/PythonGuild.h"
#include "net/PythonNetworkStream.h"

#include <Python.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
// Puts the stream in the game phase with a live main character and a two-member party before each
// test, so that a request held back by one of those conditions can't be mistaken for a wrong
// record.
class NetModuleRequests : public MainCharacterPeerFixture
{
protected:
    void SetUp() override
    {
        MainCharacterPeerFixture::SetUp();
        m_stream.SetGamePhase();
        m_player.main = CreateMainInstance();
        ASSERT_NE(m_player.main, nullptr);
        // Two cases depend on this map from on-screen id to player id: SendPartyExitPacket() names
        // nobody and must send the main character's own 1001, and SendPartyRemovePacketVID(5) must
        // send 1005. SendPartyRemovePacket(600) and SendPartyRemovePacketPID(601) aren't in the
        // map and go out unchanged.
        m_player.partyPids = {{kMainVID, 1001}, {5, 1005}};
        // Past any rate limit an earlier test of this program left behind.
        AdvanceClock(200000);
    }

    // Runs script lines; false when they raised.
    static bool Run(const std::string& lines)
    {
        // PyRun_SimpleString returns 0 on success and -1 after printing an exception, so the
        // traceback lands in the test output. The code runs in `__main__`, and the import is
        // repeated so that no call relies on an earlier one.
        return PyRun_SimpleString(("import net\n" + lines + "\n").c_str()) == 0;
    }
};

struct SScriptCase
{
    const char* call;
    std::vector<uint8_t> expected;
};

// The 16-bit length goes in as 0 and is patched last, once the text and its closing zero are in
// the buffer. The commands that leave the game use the same record with type 0, such as "/logout".
std::vector<uint8_t> Chat(uint8_t type, const std::string& text)
{
    return ByteWriter().U8(3).U16(0).U8(type).Raw(text).U8(0).PatchLength16().Bytes();
}

// The defaults describe a trade request that carries no item: display position 0 and cell 65535,
// while the window byte stays 1. Adding an item fills them, so SendExchangeItemAddPacket(1, 12, 3)
// becomes Trade(1, 0, 3, 12). The argument is 64 bits wide because the money case sends 10 ** 12,
// which doesn't fit in 32.
std::vector<uint8_t> Trade(uint8_t subheader, uint64_t argument, uint8_t displayPos = 0, uint16_t cell = 65535)
{
    return ByteWriter().U8(27).U8(subheader).U64(argument).U8(displayPos).U8(1).U16(cell).U8(0).Bytes();
}

// Hands back the writer instead of finished bytes, so each case can append its own fields before
// calling Bytes(). Guild(7).Bytes() is the head alone, the two bytes 80 and 7. The writer is a
// named local because the chained calls return a reference to it, and the copy returned must not
// depend on a temporary.
ByteWriter Guild(uint8_t subheader)
{
    ByteWriter head;
    head.U8(80).U8(subheader);
    return head;
}

// One call of each request function, in the module's table order.
std::vector<SScriptCase> RequestCases()
{
    // Several expected values differ from the script arguments. The ten-digit code given to
    // SendDestroyCharacterPacket is cut to "1234567", which leaves room for a closing zero in its
    // 8 bytes. The whisper's 31 is the whole record: 1 header, 2 length, 25 name, 2 text and 1
    // zero. The guild comment's 6 counts "hello" and its zero. SendEmoticon(0) and
    // SendGuildRemoveMemberPacket('Member') only match after the test that runs the table has
    // registered the emoticon and the member.
    return {
        {"net.SendTargetInfoLoad(8)", ByteWriter().U8(122).U32(8).Bytes()},
        {"net.SendDungeonDropInfoLoad(3)", ByteWriter().U8(123).U32(3).Bytes()},
        {"net.LogOutGame()", Chat(0, "/logout")},
        {"net.ExitGame()", Chat(0, "/phase_select")},
        {"net.ExitApplication()", Chat(0, "/quit")},
        {"net.SendLoginPacket('hero', 'secret')", ByteWriter().U8(1).Text("hero", 31).Text("secret", 17).Bytes()},
        {"net.SendSelectEmpirePacket(2)", ByteWriter().U8(90).U8(2).Bytes()},
        {"net.SendSelectCharacterPacket(3)", ByteWriter().U8(6).U8(3).Bytes()},
        {"net.SendChangeNamePacket(1, 'Renamed')", ByteWriter().U8(106).U8(1).Text("Renamed", 25).Bytes()},
        {"net.SendCreateCharacterPacket(2, 'Newbie', 1, 0, 5, 6, 7, 8)",
         ByteWriter().U8(4).U8(2).Text("Newbie", 25).U16(1).U8(0).U8(5).U8(6).U8(7).U8(8).Bytes()},
        {"net.SendDestroyCharacterPacket(1, '1234567890')", ByteWriter().U8(5).U8(1).Text("1234567", 8).Bytes()},
        {"net.SendEnterGamePacket()", {10}},
        {"net.SendItemUsePacket(5)", ByteWriter().U8(11).U8(1).U16(5).Bytes()},
        {"net.SendInstantChestOpenPacket(6)", ByteWriter().U8(219).U8(1).U16(6).Bytes()},
        {"net.SendItemUseToItemPacket(1, 2)", ByteWriter().U8(60).U8(1).U16(1).U8(1).U16(2).Bytes()},
        {"net.SendItemMovePacket(1, 2, 4)", ByteWriter().U8(13).U8(1).U16(1).U8(1).U16(2).U32(4).Bytes()},
        {"net.SendItemPickUpPacket(1234)", ByteWriter().U8(15).U32(1234).Bytes()},
        {"net.SendGiveItemPacket(9, 12, 3)", ByteWriter().U8(83).U32(9).U8(1).U16(12).U32(3).Bytes()},
        {"net.SendChatPacket('hello', 4)", Chat(4, "hello")},
        {"net.SendEmoticon(0)", Chat(0, "(smile)")},
        {"net.SendWhisperPacket('Kara', 'hi')", ByteWriter().U8(19).U16(31).Text("Kara", 25).Raw("hi").U8(0).Bytes()},
        {"net.SendCharacterPositionPacket(1)", ByteWriter().U8(28).U8(1).Bytes()},
        {"net.SendShopEndPacket()", ByteWriter().U8(50).U8(0).Bytes()},
        {"net.SendShopBuyPacket(7)", ByteWriter().U8(50).U8(1).U8(1).U8(7).Bytes()},
        {"net.SendShopSellPacket(9)", ByteWriter().U8(50).U8(2).U8(9).Bytes()},
        {"net.SendShopSellPacketNew(4, 2, 1)", ByteWriter().U8(50).U8(3).U8(4).U8(2).U32(1).Bytes()},
        {"net.SendExchangeStartPacket(55)", Trade(0, 55)},
        {"net.SendExchangeItemAddPacket(1, 12, 3)", Trade(1, 0, 3, 12)},
        {"net.SendExchangeElkAddPacket(10 ** 12)", Trade(3, 1000000000000ull)},
        {"net.SendExchangeAcceptPacket()", Trade(4, 0)},
        {"net.SendExchangeExitPacket()", Trade(5, 0)},
        {"net.SendOnClickPacket(0x01020304)", ByteWriter().U8(26).U32(0x01020304).Bytes()},
        {"net.SendMessengerAddByVIDPacket(88)", ByteWriter().U8(67).U8(0).U32(88).Bytes()},
        {"net.SendMessengerAddByNamePacket('Kara')", ByteWriter().U8(67).U8(1).Text("Kara", 24).Bytes()},
        {"net.SendMessengerRemovePacket('Kara', 'Kara')", ByteWriter().U8(67).U8(2).Text("Kara", 24).Bytes()},
        {"net.SendPartyInvitePacket(90)", ByteWriter().U8(72).U32(90).Bytes()},
        {"net.SendPartyInviteAnswerPacket(91, 1)", ByteWriter().U8(73).U32(91).U8(1).Bytes()},
        {"net.SendPartyExitPacket()", ByteWriter().U8(74).U32(1001).Bytes()},
        {"net.SendPartyRemovePacket(600)", ByteWriter().U8(74).U32(600).Bytes()},
        {"net.SendPartyRemovePacketPID(601)", ByteWriter().U8(74).U32(601).Bytes()},
        {"net.SendPartyRemovePacketVID(5)", ByteWriter().U8(74).U32(1005).Bytes()},
        {"net.SendPartySetStatePacket(600, 2, 1)", ByteWriter().U8(75).U32(600).U8(2).U8(1).Bytes()},
        {"net.SendPartyUseSkillPacket(3, 92)", ByteWriter().U8(76).U8(3).U32(92).Bytes()},
        {"net.SendPartyParameterPacket(1)", ByteWriter().U8(78).U8(1).Bytes()},
        {"net.SendSafeboxCheckinPacket(12, 4)", ByteWriter().U8(70).U8(4).U8(1).U16(12).U8(0).Bytes()},
        {"net.SendSafeboxCheckoutPacket(4, 9)", ByteWriter().U8(71).U8(4).U8(1).U16(9).U8(0).Bytes()},
        {"net.SendSafeboxItemMovePacket(3, 9, 1)", ByteWriter().U8(77).U8(1).U16(3).U8(1).U16(9).U32(1).Bytes()},
        {"net.SendMallCheckoutPacket(2, 30)", ByteWriter().U8(69).U8(2).U8(1).U16(30).U8(0).Bytes()},
        {"net.SendAnswerMakeGuildPacket('Knights')", ByteWriter().U8(81).Text("Knights", 13).Bytes()},
        {"net.SendQuestInputStringPacket('answer')", ByteWriter().U8(30).Text("answer", 65).Bytes()},
        {"net.SendQuestConfirmPacket(1, 700)", ByteWriter().U8(31).U8(1).U32(700).Bytes()},
        {"net.SendGuildAddMemberPacket(500)", Guild(0).U32(500).Bytes()},
        {"net.SendGuildRemoveMemberPacket('Member')", Guild(1).U32(4321).Bytes()},
        {"net.SendGuildChangeGradeNamePacket(2, 'captains')", Guild(2).U8(2).Text("captains", 9).Bytes()},
        {"net.SendGuildChangeGradeAuthorityPacket(2, 15)", Guild(3).U8(2).U8(15).Bytes()},
        {"net.SendGuildOfferPacket(1000)", Guild(4).U32(1000).Bytes()},
        {"net.SendGuildPostCommentPacket('hello')", Guild(5).U8(6).Raw("hello").U8(0).Bytes()},
        {"net.SendGuildDeleteCommentPacket(12)", Guild(6).U32(12).Bytes()},
        {"net.SendGuildRefreshCommentsPacket(0)", Guild(7).Bytes()},
        {"net.SendGuildChangeMemberGradePacket(501, 3)", Guild(8).U32(501).U8(3).Bytes()},
        {"net.SendGuildUseSkillPacket(152, 77)", Guild(9).U32(152).U32(77).Bytes()},
        {"net.SendGuildChangeMemberGeneralPacket(501, 1)", Guild(10).U32(501).U8(1).Bytes()},
        {"net.SendGuildInviteAnswerPacket(40, 1)", Guild(11).U32(40).U8(1).Bytes()},
        {"net.SendGuildChargeGSPPacket(10 ** 10)", Guild(12).I64(10000000000ll).Bytes()},
        {"net.SendGuildDepositMoneyPacket(5000000000)", Guild(13).I64(5000000000ll).Bytes()},
        {"net.SendGuildWithdrawMoneyPacket(7)", Guild(14).I64(7).Bytes()},
        {"net.SendRefinePacket(4, 0, 100)", ByteWriter().U8(96).U8(4).U8(0).U8(100).Bytes()},
        {"net.SendSelectItemPacket(11)", ByteWriter().U8(114).U32(11).Bytes()},
        {"net.SendItemDestroyPacket(7)", ByteWriter().U8(21).U8(0).U8(1).U16(7).Bytes()},
        {"net.SendItemSellPacket(7, 3)", ByteWriter().U8(22).U8(0).U8(3).U16(7).Bytes()},
        {"net.SendBulkWhisperPacket('all')", ByteWriter().U8(84).Text("all", 513).Bytes()},
        {"net.SendMessengerAddBlockByVIDPacket(89)", ByteWriter().U8(67).U8(3).U32(89).Bytes()},
        {"net.SendMessengerAddBlockByNamePacket('Troll')", ByteWriter().U8(67).U8(4).Text("Troll", 24).Bytes()},
        {"net.SendMessengerRemoveBlockPacket('Troll', 'Troll')", ByteWriter().U8(67).U8(5).Text("Troll", 24).Bytes()},
        {"net.SendSkillChooseInfo(1)", ByteWriter().U8(208).U32(1).Bytes()},
        {"net.SendExtBattlePassAction(4)", ByteWriter().U8(209).U8(4).Bytes()},
        {"net.SendLoadRankingPacket(4)", ByteWriter().U8(217).U16(5).U8(0).U8(4).Bytes()},
        {"net.SendRankingRewardPacket(3)", ByteWriter().U8(217).U16(5).U8(1).U8(3).Bytes()},
        {"net.SendTreasureHuntRequestInfo()", ByteWriter().U8(233).U8(0).Bytes()},
        {"net.SendTreasureHuntLeaveDungeon()", ByteWriter().U8(233).U8(1).Bytes()},
        {"net.SendTreasureHuntRewardSetting()", ByteWriter().U8(233).U8(3).Bytes()},
        {"net.SendTreasureHuntRewardReset()", ByteWriter().U8(233).U8(4).Bytes()},
        {"net.SendTreasureHuntClaim()", ByteWriter().U8(233).U8(5).Bytes()},
        {"net.SendTreasureHuntRequestAccumulatedInfo()", ByteWriter().U8(233).U8(6).Bytes()},
        {"net.SendTreasureHuntGetAccumulatedReward()", ByteWriter().U8(233).U8(7).Bytes()},
        {"net.SendTreasureHuntGoblinArrived()", ByteWriter().U8(233).U8(2).Bytes()},
        {"net.SendTreasureHuntRequestRanking()", ByteWriter().U8(233).U8(8).Bytes()},
    };
}

// The request functions that are accepted and send nothing, with arguments they take.
const char* const kSilentCalls[] = {
    "net.SendItemDropPacket(1, 2, 3)",
    "net.SendItemDropPacketNew(1, 2, 3, 4)",
    "net.SendElkDropPacket(100)",
    "net.SendGoldDropPacketNew(100)",
    "net.SendMobileMessagePacket('Kara', 'hi')",
    "net.SendExchangeItemDelPacket(3)",
    "net.SendSafeboxSaveMoneyPacket(100)",
    "net.SendSafeboxWithdrawMoneyPacket(100)",
    "net.SendRequestRefineInfoPacket(5)",
    "net.SendDungeonDropInfoLoad(0)",
    "net.SendEmoticon(1)",
};

// The name of the function a script line calls.
std::string CalledName(const std::string& call)
{
    // With no dot in the call, find gives npos and adding 1 wraps to 0, so the name would be taken
    // from the start of the line.
    const std::size_t begin = call.find('.') + 1;
    // For "net.SendItemUsePacket(5)" begin is 4 and the bracket is at 21, which gives the 17
    // characters of SendItemUsePacket. Only the first dot and the first bracket count, so
    // arguments such as '(smile)' can't disturb the result.
    return call.substr(begin, call.find('(') - begin);
}
} // namespace

TEST_F(NetModuleRequests, EveryRequestFunctionReachesThePeerByteForByte)
{
    // The guild must stay alive through the loop: the script passes the name 'Member', and the
    // record is expected to carry the id 4321 registered for it here.
    CPythonGuild guild;
    CPythonGuild::SGuildMemberData member;
    member.dwPID = 4321;
    member.strName = "Member";
    guild.RegisterMember(member);
    // Gives emoticon index 0 its text, which SendEmoticon(0) then sends as a chat line of type 0.
    // Index 1 gets no text in these tests, and SendEmoticon(1) is listed among the silent calls
    // for that reason.
    ASSERT_TRUE(Run("net.RegisterEmoticonString('(smile)')"));
    for (const SScriptCase& c : RequestCases())
    {
        // A call that raises ends the test, because there may be no record to read for it. A wrong
        // record only marks a failure and the loop goes on. Since one record is read per call, a
        // call that sent two would also make the following cases mismatch.
        ASSERT_TRUE(Run(c.call)) << c.call;
        EXPECT_EQ(NextRecord(), c.expected) << c.call;
    }
}

TEST_F(NetModuleRequests, TheAcceptedButUnsentRequestsSendNothing)
{
    for (const char* call : kSilentCalls)
        ASSERT_TRUE(Run(call)) << call;
    // Checked once after the whole list, so a stray record has to be traced to its call by its
    // header.
    ExpectOnlyTheMarkerArrives();
}

// Compares the names Python lists for the module with the names called in the two tables, so a
// sender added to the module without a case fails here.
TEST_F(NetModuleRequests, EveryRequestFunctionOfTheModuleHasItsCase)
{
    // A set, because SendDungeonDropInfoLoad and SendEmoticon stand in both tables: one argument
    // makes them send and another keeps them silent.
    std::set<std::string> covered;
    for (const SScriptCase& c : RequestCases())
        covered.insert(CalledName(c.call));
    for (const char* call : kSilentCalls)
        covered.insert(CalledName(call));
    // Every sender of the module, and the three functions that send a chat command.
    PyObject* module = PyImport_ImportModule("net");
    ASSERT_NE(module, nullptr);
    PyObject* names = PyObject_Dir(module);
    ASSERT_NE(names, nullptr);
    std::vector<std::string> missing;
    int requests = 0;
    for (Py_ssize_t i = 0; i < PyList_Size(names); ++i)
    {
        // The list item is a borrowed reference and the UTF-8 buffer belongs to it, so the name is
        // copied into a string and nothing is released here.
        const std::string name = PyUnicode_AsUTF8(PyList_GetItem(names, i));
        // rfind with position 0 can only match at the very start, which makes it a prefix test:
        // "SendChatPacket" gives 0, while a name with "Send" further in gives npos and is skipped.
        if (name.rfind("Send", 0) != 0 && name != "LogOutGame" && name != "ExitGame" && name != "ExitApplication")
            continue;
        ++requests;
        if (!covered.count(name))
            missing.push_back(name);
    }
    Py_DECREF(names);
    Py_DECREF(module);
    // 87 calls that send plus 11 silent ones, less the 2 names found in both, make 96. The count
    // also catches a function that vanished from the module, which the list of missing names can't
    // show. Adding a sender means raising this number as well as adding its case.
    EXPECT_EQ(requests, 96);
    // Comparing with an empty list, not a size, prints the uncovered names on failure.
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST_F(NetModuleRequests, TheMainCharacterRecordsAreReadBackFromAScript)
{
    // SetUp left the stream in the game phase, but the main character's record is sent here in the
    // loading phase, so the phase is set back first.
    m_stream.SetLoadingPhase();
    m_game.Send(rec::MainCharacter4(9000, 2, "Hero", "field.mp3", 0.5f, 1200, 3400, 0, 3, 1));
    // The record comes over the connection and isn't there at once, so the stream is pumped until
    // the new id 9000 shows that it was handled. Reading the values earlier would race with its
    // arrival.
    ASSERT_TRUE(PumpUntil([this] { Pump(); }, [this] { return m_stream.GetMainActorVID() == 9000; }));
    // The lines run as one script, so the first failed assert raises and the later ones aren't
    // reached. The volume can be compared exactly because 0.5 has an exact binary form; a value
    // such as 0.1 would change between float and Python's double.
    EXPECT_TRUE(Run("assert net.GetMainActorVID() == 9000\n"
                    "assert net.GetMainActorRace() == 2\n"
                    "assert net.GetMainActorEmpire() == 3\n"
                    "assert net.GetMainActorSkillGroup() == 1\n"
                    "assert net.GetFieldMusicFileName() == 'field.mp3'\n"
                    "assert net.GetFieldMusicVolume() == 0.5\n"));
}
