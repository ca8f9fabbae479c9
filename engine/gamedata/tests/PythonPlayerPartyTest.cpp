/*
 * Exercises the player state that lies outside item storage: party members, duel relations,
 * affects, quick slots, auto potions, arena teams, the compass and auto hunt. Each test gets a new
 * fixture object, drives m_player through a sequence of calls and checks the state after them, so
 * the order of calls inside a test matters. Several tests pin down what Clear leaves alone, and
 * others check that unknown ids or out-of-range slots change nothing. Log text is captured with
 * ErrorsOf, and refresh requests are counted on m_window.
 */
#include "PlayerTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>

namespace
{
// A member is created by pid and becomes reachable by vid only after LinkPartyMember. Names must
// match in full: neither the shorter "Ann" nor the longer "Annas" finds "Anna".
TEST_F(PlayerTest, PartyMembersAreFoundByPidVidAndName)
{
    m_player.AppendPartyMember(1, "Anna");
    m_player.AppendPartyMember(2, "Bo");
    m_player.AppendPartyMember(1, "Again"); // already present: unchanged
    m_player.LinkPartyMember(1, 100);
    m_player.LinkPartyMember(2, 200);

    TPartyMemberInfo* member = nullptr;
    ASSERT_TRUE(m_player.GetPartyMemberPtr(1, &member));
    EXPECT_EQ(member->strName, "Anna");
    uint32_t pid = 0;
    ASSERT_TRUE(m_player.PartyMemberVIDToPID(200, &pid));
    EXPECT_EQ(pid, 2u);
    uint32_t vid = 0;
    ASSERT_TRUE(m_player.PartyMemberPIDToVID(1, &vid));
    EXPECT_EQ(vid, 100u);
    EXPECT_TRUE(m_player.IsSamePartyMember(100, 200));
    EXPECT_FALSE(m_player.IsSamePartyMember(100, 300));
    EXPECT_TRUE(m_player.IsPartyMemberByName("Anna"));
    EXPECT_FALSE(m_player.IsPartyMemberByName("Ann"));
    EXPECT_FALSE(m_player.IsPartyMemberByName("Annas"));

    // Unlinking ends the lookup by vid, and removing a member drops its vid too. Anna is still in
    // the party at this point, so ExitParty has one member left to clear.
    m_player.UnlinkPartyMember(1);
    EXPECT_FALSE(m_player.IsPartyMemberByVID(100));
    m_player.RemovePartyMember(2);
    EXPECT_FALSE(m_player.PartyMemberVIDToPID(200, &pid));
    m_player.ExitParty();
    EXPECT_EQ(m_player.GetPartyMemberCount(), 0u);
}

TEST_F(PlayerTest, UnknownPartyMembersAreLoggedAndChangeNothing)
{
    m_player.AppendPartyMember(1, "Anna");
    struct Case
    {
        // Holding the call as a function lets ErrorsOf run it later and capture just the log
        // output of that row.
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {[&] { m_player.LinkPartyMember(9, 5); },
         " CPythonPlayer::LinkPartyMember(dwPID=9, dwVID=5) - Failed to find party member"},
        {[&] { m_player.UnlinkPartyMember(9); },
         " CPythonPlayer::UnlinkPartyMember(dwPID=9) - Failed to find party member"},
        {[&] { m_player.UpdatePartyMemberInfo(9, 1, 50); },
         " CPythonPlayer::UpdatePartyMemberInfo(dwPID=9, byState=1, byHPPercentage=50) - Failed to find character"},
        {[&] { m_player.UpdatePartyMemberAffect(9, 2, 30); },
         " CPythonPlayer::UpdatePartyMemberAffect(dwPID=9, byAffectSlotIndex=2, sAffectNumber=30) - Failed to find "
         "character"},
        {[&] { m_player.UpdatePartyMemberAffect(1, 7, 30); },
         " CPythonPlayer::UpdatePartyMemberAffect(dwPID=1, byAffectSlotIndex=7, sAffectNumber=30) - Strange affect "
         "slot "
         "index"},
    };
    for (const Case& c : cases)
        EXPECT_NE(ErrorsOf(c.call).find(c.message), std::string::npos) << c.message;

    // The failing calls came first, so a vid of 0 and seven zero affects show that none of them
    // leaked into Anna's record. The pointer refers to the player's own record: the updates below
    // are read through it without fetching it again.
    TPartyMemberInfo* member = nullptr;
    ASSERT_TRUE(m_player.GetPartyMemberPtr(1, &member));
    EXPECT_EQ(member->dwVID, 0u);
    EXPECT_EQ(member->sAffects, (std::array<int16_t, 7>{}));

    m_player.UpdatePartyMemberInfo(1, 3, 80);
    // Slot 6 is the last of the seven affect slots; slot 7 was refused above.
    m_player.UpdatePartyMemberAffect(1, 6, -4);
    EXPECT_EQ(member->byState, 3);
    EXPECT_EQ(member->byHPPercentage, 80);
    EXPECT_EQ(member->sAffects[6], -4);
}

// An instance is never both challenge and revenge here: remembering it as one drops the other. The
// can't-fight mark is separate and survives a later challenge, until ForgetInstance removes it
// along with the challenge.
TEST_F(PlayerTest, ChallengeAndRevengeMoveBetweenSets)
{
    m_player.RememberChallengeInstance(5);
    EXPECT_TRUE(m_player.IsChallengeInstance(5));
    m_player.RememberRevengeInstance(5);
    EXPECT_FALSE(m_player.IsChallengeInstance(5));
    EXPECT_TRUE(m_player.IsRevengeInstance(5));
    m_player.RememberCantFightInstance(5);
    m_player.RememberChallengeInstance(5);
    EXPECT_FALSE(m_player.IsRevengeInstance(5));
    EXPECT_TRUE(m_player.IsCantFightInstance(5));
    m_player.ForgetInstance(5);
    EXPECT_FALSE(m_player.IsChallengeInstance(5));
    EXPECT_FALSE(m_player.IsCantFightInstance(5));
}

// An affect is identified by type and point together. Adding the same pair again replaces the
// record in place, so the index stays 0 and the value becomes 2, while a new point is appended at
// index 1.
TEST_F(PlayerTest, AffectsMatchByTypeAndPoint)
{
    m_player.AddAffect(TAffectData{.dwType = 200, .bApplyOn = 5, .lApplyValue = 1});
    m_player.AddAffect(TAffectData{.dwType = 200, .bApplyOn = 5, .lApplyValue = 2});
    EXPECT_EQ(m_player.GetAffectDataIndex(200, 5), 0);
    EXPECT_EQ(m_player.GetAffectDataIndex(200, 6), -1);
    EXPECT_EQ(int32_t{m_player.GetAffectData(200, 5).lApplyValue}, 2);

    m_player.AddAffect(TAffectData{.dwType = 200, .bApplyOn = 6, .lApplyValue = 3});
    EXPECT_EQ(m_player.GetAffectDataIndex(200, 6), 1);
    EXPECT_EQ(m_player.GetAffectDataIndex(200, 0), 0); // point 0 finds the earlier one

    // A new record with point 0 replaces the first of its type.
    m_player.AddAffect(TAffectData{.dwType = 200, .bApplyOn = 0, .lApplyValue = 4});
    EXPECT_EQ(int32_t{m_player.GetAffectData(200, 0).lApplyValue}, 4);
    EXPECT_EQ(m_player.GetAffectDataIndex(200, 6), 1);

    m_player.RemoveAffect(200, 6);
    // The record left at index 0 was stored with point 0, yet a query for point 6 misses it. Point
    // 0 is a wildcard only in the query, not in the stored record.
    EXPECT_EQ(m_player.GetAffectDataIndex(200, 6), -1);
    m_player.RemoveAffect(200, 0);
    EXPECT_EQ(m_player.GetAffectDataIndex(200, 0), -1);
    // A failed lookup still returns a record, recognisable by its zero type.
    EXPECT_EQ(uint32_t{m_player.GetAffectData(200, 0).dwType}, 0u);
}

// Traced as type/point, the list starts as 5/20, 6/19 after the first removal, so the order is
// kept and 5/20 moves up to index 0. Adding 5/19 again puts it last, which makes 5/20 the first
// match for the wildcard removal that follows.
TEST_F(PlayerTest, RemovingAnAffectRemovesOnlyItsFirstMatch)
{
    m_player.AddAffect(TAffectData{.dwType = 5, .bApplyOn = 19, .lApplyValue = 1});
    m_player.AddAffect(TAffectData{.dwType = 5, .bApplyOn = 20, .lApplyValue = 2});
    m_player.AddAffect(TAffectData{.dwType = 6, .bApplyOn = 19, .lApplyValue = 3});
    m_player.RemoveAffect(5, 19);
    EXPECT_EQ(m_player.GetAffectDataIndex(5, 20), 0);
    m_player.AddAffect(TAffectData{.dwType = 5, .bApplyOn = 19, .lApplyValue = 1});
    // Point 0 matches every point of the type: the first entry goes, the later one stays.
    m_player.RemoveAffect(5, 0);
    EXPECT_EQ(int32_t{m_player.GetAffectData(5, 0).lApplyValue}, 1);
    EXPECT_EQ(m_player.GetAffectDataIndex(5, 20), -1);
    m_player.RemoveAffect(5, 0);
    EXPECT_EQ(m_player.GetAffectDataIndex(5, 0), -1);
    EXPECT_EQ(m_player.GetAffectDataIndex(6, 19), 0);
}

TEST_F(PlayerTest, AffectsMapToTheirSkills)
{
    struct Case
    {
        uint32_t affect;
        uint32_t skill;
    };
    // Affects 33 and 16 both lead to skill 19, so the mapping can't be reversed to a single
    // affect.
    for (const Case c : {Case{14, 3}, Case{18, 34}, Case{24, 110}, Case{33, 19}, Case{16, 19}})
    {
        uint32_t skill = 0;
        ASSERT_TRUE(m_player.AffectIndexToSkillIndex(c.affect, &skill)) << c.affect;
        EXPECT_EQ(skill, c.skill);
    }
    uint32_t skill = 0;
    // Affects 27 and 31 have no skill, and the caller learns this from the return value.
    EXPECT_FALSE(m_player.AffectIndexToSkillIndex(27, &skill));
    EXPECT_FALSE(m_player.AffectIndexToSkillIndex(31, &skill));
}

// Wrapping is a true modulo: -1 gives 3 and -5 gives 3, whereas the C++ remainder of a negative
// number would be negative or zero. The smallest int32_t is a multiple of 4 and gives 0; it can't
// simply be negated, because that overflows.
TEST_F(PlayerTest, QuickPageWrapsIntoFourPages)
{
    struct Case
    {
        int32_t page;
        uint32_t selected;
    };
    for (const Case c : {Case{-1, 3}, Case{-4, 0}, Case{0, 0}, Case{3, 3}, Case{6, 2}, Case{-5, 3},
                         Case{std::numeric_limits<int32_t>::min(), 0}})
    {
        m_player.SetQuickPage(c.page);
        EXPECT_EQ(m_player.GetQuickPage(), c.selected) << "page " << c.page;
    }
    // One refresh for each of the seven calls, even when page 0 is selected while already on page
    // 0.
    EXPECT_EQ(m_window.Count("RefreshInventory"), 7u);
}

// Valid global indices run from 0 to 35. A local index is offset by eight slots for each page, so
// slot 3 on page 2 is 2*8+3=19.
TEST_F(PlayerTest, QuickSlotsAreAddressedByPageAndLocalIndex)
{
    m_player.SetQuickSlot(19, SLOT_TYPE_INVENTORY, 44);
    m_player.SetQuickSlot(36, SLOT_TYPE_SKILL, 1); // ignored
    m_player.SetQuickPage(2);
    EXPECT_EQ(m_player.LocalQuickSlotIndexToGlobalQuickSlotIndex(3), 19u);
    uint32_t type = 0;
    uint32_t position = 0;
    m_player.GetLocalQuickSlot(3, &type, &position);
    EXPECT_EQ(type, uint32_t{SLOT_TYPE_INVENTORY});
    EXPECT_EQ(position, 44u);

    // Moving empties the source: slot 19 reads type 0 afterwards, which is how an empty slot
    // looks.
    m_player.MoveQuickSlot(19, 35);
    m_player.GetGlobalQuickSlot(35, &type, &position);
    EXPECT_EQ(position, 44u);
    m_player.GetGlobalQuickSlot(19, &type, &position);
    EXPECT_EQ(type, 0u);
    m_player.MoveQuickSlot(35, 36); // ignored
    m_player.GetGlobalQuickSlot(36, &type, &position);
    EXPECT_EQ(type, 0u);
    m_player.DelQuickSlot(35);
    m_player.GetGlobalQuickSlot(35, &type, &position);
    EXPECT_EQ(type, 0u);
}

// Clear must not reset these settings. The total amount is the third initialiser, hence 2, and
// type 2 lies outside the accepted types, so the getter returns false.
TEST_F(PlayerTest, AutoPotionsKeepWhatTheScriptsStore)
{
    m_player.SetAutoPotionInfo(CPythonPlayer::AUTO_POTION_TYPE_SP, {true, 1, 2, 3});
    m_player.Clear();
    CPythonPlayer::SAutoPotionInfo info;
    ASSERT_TRUE(m_player.GetAutoPotionInfo(CPythonPlayer::AUTO_POTION_TYPE_SP, &info));
    EXPECT_TRUE(info.bActivated);
    EXPECT_EQ(info.totalAmount, 2);
    EXPECT_FALSE(m_player.GetAutoPotionInfo(2, &info));
}

// Team numbers and marks are stored separately. ClearFFTeamIndex forgets the teams and leaves team
// mode, but a mark stays until SetFFMarked removes it. An instance without a team reads as team 0.
TEST_F(PlayerTest, ArenaTeamMarks)
{
    m_player.SetFFTeamIndex(10, 2, true);
    m_player.SetFFMarked(11, true);
    EXPECT_EQ(m_player.GetFFTeamIndex(10), 2u);
    EXPECT_TRUE(m_player.IsFFTeamMode());
    EXPECT_TRUE(m_player.IsFFMarked(11));
    m_player.SetFFTeamIndex(10, 0, false);
    EXPECT_EQ(m_player.GetFFTeamIndex(10), 0u);
    // Gives the clear below a team to forget, since instance 10 was just set back to 0.
    m_player.SetFFTeamIndex(12, 1, true);
    m_player.ClearFFTeamIndex();
    EXPECT_EQ(m_player.GetFFTeamIndex(12), 0u);
    EXPECT_FALSE(m_player.IsFFTeamMode());
    EXPECT_TRUE(m_player.IsFFMarked(11));
    m_player.SetFFMarked(11, false);
    EXPECT_FALSE(m_player.IsFFMarked(11));
}
} // namespace

namespace
{
// Setting a destination is enough both to activate the compass and to record a nonzero time.
TEST_F(PlayerTest, CompassTurnsOnAndRemembersWhenItWasShown)
{
    EXPECT_FALSE(m_player.IsCompassActive());
    m_player.SetDestinationCompass(1000, 2000);
    EXPECT_TRUE(m_player.IsCompassActive());
    const uint32_t shown = m_player.GetCompassLastShownTime();
    EXPECT_NE(shown, 0u);
    m_player.Clear();
    EXPECT_TRUE(m_player.IsCompassActive()); // Clear keeps the compass
}

// All rows run against one player, so the flag carries over from row to row. The repeated
// "distance 1" rows switch it back on, so that the following row has something to change or to
// keep.
TEST_F(PlayerTest, AutoHuntCommands)
{
    struct Case
    {
        const char* command;
        bool stayNearStart;
    };
    // Only the exact argument "1" turns the flag on; a missing argument or "10" turns it off. With
    // a doubled space the flag stays on despite the 0. The last two rows lack the auto_hunt prefix
    // and keep the previous false.
    constexpr Case kCases[] = {
        {"auto_hunt distance 1", true},   {"auto_hunt distance 0", false}, {"auto_hunt distance 1", true},
        {"auto_hunt distance", false},    {"auto_hunt distance 1", true},  {"auto_hunt  distance 0", true},
        {"auto_hunt distance 10", false}, {"distance 1", false},           {"", false},
    };
    for (const Case& c : kCases)
    {
        m_player.ProcessAutoHuntCommand(c.command);
        EXPECT_EQ(m_player.IsAutoHuntStayNearStart(), c.stayNearStart) << c.command;
    }
    // Has no expectation of its own: the call must simply return when given null.
    m_player.ProcessAutoHuntCommand(nullptr);

    // The getter returns the player's own list, so the entry added here is what "auto_hunt end"
    // has to empty.
    m_player.GetAutoHuntIgnoreList().push_back({5, 100});
    m_player.ProcessAutoHuntCommand("auto_hunt end");
    EXPECT_TRUE(m_player.GetAutoHuntIgnoreList().empty());
    EXPECT_EQ(m_player.GetTargetVID(), 0u);
    EXPECT_EQ(m_player.GetAutoAttackTargetVID(), 0u);
}

// Only the end command empties this list in these tests; a general Clear must leave its entry in
// place.
TEST_F(PlayerTest, ClearKeepsTheAutoHuntSkipList)
{
    m_player.GetAutoHuntIgnoreList().push_back({5, 100});
    m_player.Clear();
    EXPECT_EQ(m_player.GetAutoHuntIgnoreList().size(), 1u);
}
} // namespace
