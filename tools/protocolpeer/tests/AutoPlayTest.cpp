// The game server's side of automatic play: the chat commands of the three windows, the state
// they set and the server commands that answer them, byte for byte as chat records of the
// command type.
#include "ByteWriter.h"
#include "GameRecordsAutoPlay.h"
#include "PlayableSession.h"

#include <gtest/gtest.h>

using namespace protocolpeer;

namespace
{
using Record = AutoPlay::Record;

// The length field counts the whole record: 9 bytes stand before the text (1 + 2 + 1 + 4 + 1) and
// no zero ends it. "AutoHuntStatus 1" has 16 characters, so its record announces 25.
Record Command(const std::string& text)
{
    // header, length, type 5 (a server command), vid 0, empire 0, then the text.
    return ByteWriter().U8(4).U16(static_cast<uint16_t>(9 + text.size())).U8(5).U32(0).U8(0).Raw(text).Bytes();
}

// Keeps the order given, so comparing an answer with this list checks the number of records and
// their order as well as their bytes.
std::vector<Record> Commands(std::initializer_list<const char*> texts)
{
    std::vector<Record> out;
    for (const char* text : texts)
        out.push_back(Command(text));
    return out;
}
} // namespace

TEST(AutoPlay, TakesOnlyItsOwnCommands)
{
    // The command word alone decides: "/otosat x" is taken although its argument means nothing,
    // and the refusal is left to Answer.
    for (const char* text : {"/auto_hunt end", "/otosat list", "/auto_skill_reader status 1 1 0", "/otosat x"})
        EXPECT_TRUE(AutoPlay::Handles(text)) << text;
    // A shared beginning is not enough, as "/otosatlist" and "/auto_huntend" show; the bare
    // "/auto_hunt" and a text without the slash are not taken either.
    for (const char* text : {"/auto_hunt", "/otosatlist", "otosat list", "/ishop data 1", "/auto_huntend", ""})
        EXPECT_FALSE(AutoPlay::Handles(text)) << text;
}

TEST(AutoPlay, HuntingStartsAndEndsOnTheServersWord)
{
    AutoPlay play;
    // A start is answered by two records, the status first; the last number of the command becomes
    // the range.
    EXPECT_EQ(play.Answer("/auto_hunt start empty empty 35"), Commands({"AutoHuntStatus 1", "autohuntlog stone 0"}));
    EXPECT_TRUE(play.Hunting());
    EXPECT_EQ(play.HuntRange(), 35u);
    EXPECT_EQ(play.Answer("/auto_hunt end"), Commands({"AutoHuntStatus 0"}));
    EXPECT_FALSE(play.Hunting());
    // 0 and 60 are the two ends of the accepted range. The second start comes while hunting is
    // already on and still gets the full answer.
    EXPECT_EQ(play.Answer("/auto_hunt start empty empty 0"), Commands({"AutoHuntStatus 1", "autohuntlog stone 0"}));
    EXPECT_EQ(play.Answer("/auto_hunt start empty empty 60"), Commands({"AutoHuntStatus 1", "autohuntlog stone 0"}));
}

TEST(AutoPlay, AMalformedStartReportsTheUnchangedState)
{
    AutoPlay play;
    // One past the upper end, a negative, a missing and an extra argument, a number too large for
    // 32 bits and a word. Each is answered with the status alone, without the stone line that
    // follows an accepted start.
    for (const char* text : {"/auto_hunt start empty empty 61", "/auto_hunt start empty empty -1",
                             "/auto_hunt start empty empty", "/auto_hunt start empty empty 5 6",
                             "/auto_hunt start empty empty 9999999999", "/auto_hunt start empty empty x"})
    {
        EXPECT_EQ(play.Answer(text), Commands({"AutoHuntStatus 0"})) << text;
        EXPECT_FALSE(play.Hunting()) << text;
    }
    // With hunting on, a refused start must neither stop it nor touch the range: the status stays
    // 1 and the range 10, not 99.
    play.Answer("/auto_hunt start empty empty 10");
    EXPECT_EQ(play.Answer("/auto_hunt start empty empty 99"), Commands({"AutoHuntStatus 1"}));
    EXPECT_EQ(play.HuntRange(), 10u);
}

TEST(AutoPlay, TheRangeLimitIsKeptWithoutAnswer)
{
    AutoPlay play;
    EXPECT_TRUE(play.Answer("/auto_hunt distance 1").empty());
    EXPECT_TRUE(play.RangeLimited());
    // None of these may clear the limit set above. "/auto_hunt end 1" gets no answer at all, while
    // a plain end is answered with the status.
    for (const char* text :
         {"/auto_hunt distance 2", "/auto_hunt distance", "/auto_hunt distance 1 1", "/auto_hunt end 1"})
    {
        EXPECT_TRUE(play.Answer(text).empty()) << text;
        EXPECT_TRUE(play.RangeLimited()) << text;
    }
    EXPECT_TRUE(play.Answer("/auto_hunt distance 0").empty());
    EXPECT_FALSE(play.RangeLimited());
}

TEST(AutoPlay, TheSaleListTogglesNumbersAndAnswersTheListInOrder)
{
    AutoPlay play;
    // An empty list is written as 0, not as an empty text.
    EXPECT_EQ(play.Answer("/otosat list"), Commands({"autosell_list 0"}));
    // The second 19 takes out the first, which leaves 27001 and 50300.
    for (const char* text : {"/otosat 27001", "/otosat 19", "/otosat 50300", "/otosat 19"})
        EXPECT_TRUE(play.Answer(text).empty()) << text;
    EXPECT_EQ(play.Answer("/otosat list"), Commands({"autosell_list 27001,50300"}));
    // Refused without an answer and without a change. "/otosat 27001 1" must not toggle 27001 out,
    // and 1234567890 is refused although it would fit in 32 bits.
    for (const char* text :
         {"/otosat 0", "/otosat -5", "/otosat 1e3", "/otosat 27001 1", "/otosat 1234567890", "/otosat"})
        EXPECT_TRUE(play.Answer(text).empty()) << text;
    EXPECT_EQ(play.SaleList(), (std::set<uint32_t>{27001, 50300}));
    play.Answer("/otosat baslat");
    EXPECT_TRUE(play.Selling());
    play.Answer("/otosat durdur");
    EXPECT_FALSE(play.Selling());
    play.Answer("/otosat temizle");
    EXPECT_EQ(play.Answer("/otosat list"), Commands({"autosell_list 0"}));
}

// Starting, stopping and clearing the sale are told in the chat as information lines (type 1),
// which is all the player sees of them: the window waits for no answer.
TEST(AutoPlay, StartingStoppingAndClearingTheSaleAreToldInTheChat)
{
    // The same layout as Command, with type 1 in place of 5.
    const auto info = [](const std::string& text) {
        return std::vector<Record>{
            ByteWriter().U8(4).U16(static_cast<uint16_t>(9 + text.size())).U8(1).U32(0).U8(0).Raw(text).Bytes()};
    };
    AutoPlay play;
    // The wording depends on the list: a start with nothing to sell says so. The number added next
    // brings the other wording in the first case below.
    EXPECT_EQ(play.Answer("/otosat baslat"), info("Automatic selling started; the sale list is empty."));
    play.Answer("/otosat 27001");
    // The order matters, as one object runs through all the cases: the start needs 27001 still in
    // the list, so the clearing comes last.
    const std::pair<const char*, const char*> cases[] = {
        {"/otosat baslat", "Automatic selling started."},
        {"/otosat durdur", "Automatic selling stopped."},
        {"/otosat temizle", "The automatic sale list is cleared."},
    };
    for (const auto& [command, line] : cases)
        EXPECT_EQ(play.Answer(command), info(line)) << command;
    // A word too many makes the command malformed, so not even an information line comes back.
    EXPECT_TRUE(play.Answer("/otosat baslat now").empty());
}

TEST(AutoPlay, TheSaleListIsBounded)
{
    AutoPlay play;
    // Goes three numbers past the bound; those three must be dropped, not put in place of earlier
    // ones.
    for (uint32_t vnum = 1; vnum <= AutoPlay::kSaleListMax + 3; ++vnum)
        play.Answer("/otosat " + std::to_string(vnum));
    EXPECT_EQ(play.SaleList().size(), AutoPlay::kSaleListMax);
    // The first number past the bound is the one to look for: the size alone would not show which
    // numbers were kept.
    EXPECT_EQ(play.SaleList().count(AutoPlay::kSaleListMax + 1), 0u);
    // Taking a number out still works at the bound.
    play.Answer("/otosat 1");
    EXPECT_EQ(play.SaleList().size(), AutoPlay::kSaleListMax - 1);
}

TEST(AutoPlay, TheSkillReaderReportsTheResultingState)
{
    AutoPlay play;
    // The first number is the skill, the second switches the reading on or off.
    EXPECT_EQ(play.Answer("/auto_skill_reader status 4 1 0"), Commands({"AutoSkillStatus 1"}));
    EXPECT_EQ(play.ReadingSkill(), 4u);
    // With the right count of arguments, a bad value is answered with the unchanged state, here
    // still on.
    for (const char* text :
         {"/auto_skill_reader status 4 2 0", "/auto_skill_reader status x 1 0", "/auto_skill_reader status 4 1 -1"})
        EXPECT_EQ(play.Answer(text), Commands({"AutoSkillStatus 1"})) << text;
    // A missing argument or another word than "status" gets no answer, unlike the bad values
    // above.
    EXPECT_TRUE(play.Answer("/auto_skill_reader status 4 1").empty());
    EXPECT_TRUE(play.Answer("/auto_skill_reader state 4 1 0").empty());
    EXPECT_EQ(play.Answer("/auto_skill_reader status 4 0 1"), Commands({"AutoSkillStatus 0"}));
    EXPECT_FALSE(play.Reading());
    // Skill 0 cannot be read: the request to switch on is answered with off.
    EXPECT_EQ(play.Answer("/auto_skill_reader status 0 1 0"), Commands({"AutoSkillStatus 0"}));
}

TEST(AutoPlay, TheSessionAnswersTheChatCommands)
{
    PlayableSession session(0, 0, 13000);
    const std::string text = "/otosat 27001";
    bool close = false;
    // A client's chat record ends its text with a zero, which the length counts: 1 + 2 + 1 + 13 +
    // 1 = 18 for this text, hence the 5 added to its size.
    EXPECT_TRUE(
        session
            .Answer(ByteWriter().U8(3).U16(static_cast<uint16_t>(5 + text.size())).U8(0).Raw(text).U8(0).Bytes(),
                    &close)
            .empty());
    const std::string list = "/otosat list";
    // The number sent in the first record shows up here, so the session keeps the automatic play's
    // state from one record to the next.
    EXPECT_EQ(session.Answer(
                  ByteWriter().U8(3).U16(static_cast<uint16_t>(5 + list.size())).U8(0).Raw(list).U8(0).Bytes(), &close),
              Commands({"autosell_list 27001"}));
    EXPECT_FALSE(close);
}
