/*
 * Checks what scripts can read of player state that normally arrives from the server, by setting
 * it directly on the player object and asking the player module for it. The last test covers the
 * opposite direction, where C++ calls methods on a Python window object with converted arguments.
 * Party data is kept by PID and reached by VID only after a link, so members are appended first,
 * then linked, then updated.
 */
#include "ScriptModuleTest.h"

#include "gamedata/PlayerScriptGameWindow.h"
#include "gamedata/PythonPlayer.h"

#include <string>

namespace
{
// The player module's view of state the server fills in (race, party, affects, skill levels),
// seeded into the player state directly.
class PlayerModuleStateTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        ImportModule("player");
    }

    CPythonPlayer m_player;
};

TEST_F(PlayerModuleStateTest, JobIsTheRaceWithoutItsSex)
{
    // Race and job agree up to 3, and from there the job repeats: race 5 gives 5 - 4 = 1, and race
    // 7 gives 3.
    const std::pair<uint32_t, const char*> cases[] = {{0, "(0, 0)"}, {3, "(3, 3)"}, {5, "(5, 1)"}, {7, "(7, 3)"}};
    for (const auto& [race, expected] : cases)
    {
        m_player.SetRace(race);
        EXPECT_EQ(Repr("player.GetRace(), player.GetJob()"), expected) << race;
    }
}

TEST_F(PlayerModuleStateTest, PartyMembersByPIDAndVID)
{
    m_player.AppendPartyMember(10, "Leader");
    m_player.AppendPartyMember(11, "Member");
    // The VID queries below find a member only through this link; the PID queries do not need it.
    m_player.LinkPartyMember(10, 500);
    m_player.LinkPartyMember(11, 501);
    // The arguments are PID, state and HP percentage. The member in state 1 is reported as leader,
    // the one in state 3 is not.
    m_player.UpdatePartyMemberInfo(10, 1, 80);
    m_player.UpdatePartyMemberInfo(11, 3, 45);
    // Slot 6 is the last of the seven affect slots, so the 9 must appear at the end of the tuple.
    m_player.UpdatePartyMemberAffect(11, 6, 9);

    EXPECT_EQ(Repr("player.IsPartyMember(500), player.IsPartyMember(502)"), "(1, 0)");
    EXPECT_EQ(Repr("player.IsPartyLeader(500), player.IsPartyLeader(501), player.IsPartyLeader(502)"), "(1, 0, 0)");
    EXPECT_EQ(Repr("player.IsPartyLeaderByPID(10), player.IsPartyLeaderByPID(11)"), "(1, 0)");
    EXPECT_EQ(Repr("player.GetPartyMemberHPPercentage(11), player.GetPartyMemberState(11)"), "(45, 3)");
    EXPECT_EQ(Repr("player.GetPartyMemberAffects(11)"), "(0, 0, 0, 0, 0, 0, 9)");
    // An unknown PID answers a bare 0 instead of a tuple, so a script must check before unpacking.
    EXPECT_EQ(Repr("player.GetPartyMemberAffects(12)"), "0");

    // Removing by PID must also end the VID lookup, or 501 would still count as a member.
    Run("player.RemovePartyMember(11)");
    EXPECT_EQ(Repr("player.IsPartyMember(501), player.GetPartyMemberState(11)"), "(0, 0)");
    Run("player.ExitParty()");
    EXPECT_EQ(Repr("player.IsPartyLeaderByPID(10)"), "0");
}

TEST_F(PlayerModuleStateTest, AffectsAndTheirSkills)
{
    TAffectData affect;
    affect.dwType = 210;
    affect.bApplyOn = 17;
    m_player.AddAffect(affect);
    EXPECT_EQ(Repr("player.CheckAffect(210, 17), player.CheckAffect(210, 18), player.CheckAffect(211, 17)"),
              "(True, False, False)");
    // 17 + 256 is 273, whose low byte is 17 again, so it finds the same affect.
    EXPECT_EQ(Repr("player.CheckAffect(210, 17 + 256)"), "True") << "the point is a byte";
}

TEST_F(PlayerModuleStateTest, SkillLevelsAndChallenges)
{
    // Slot 3 now holds skill 4. The older getters take the slot, while the New ones take the skill
    // number.
    m_player.SetSkill(3, 4);
    m_player.SetSkillLevel(4, 1, 25);
    EXPECT_EQ(Repr("player.GetSkillGrade(3), player.GetSkillGradeNew(4), player.GetSkillLevelNew(4) > 0"),
              "(1, 1, True)");
    EXPECT_EQ(Repr("player.GetSkillCurrentEfficientPercentage(3) > 0, player.GetSkillIndex(300)"), "(True, 0)");

    m_player.RememberChallengeInstance(40);
    m_player.RememberRevengeInstance(41);
    m_player.RememberCantFightInstance(42);
    // The three lists are independent: a VID remembered in one must not show up in the others.
    EXPECT_EQ(Repr("[(player.IsChallengeInstance(v), player.IsRevengeInstance(v), player.IsCantFightInstance(v)) "
                   "for v in (40, 41, 42)]"),
              "[(1, 0, 0), (0, 1, 0), (0, 0, 1)]");
}

TEST_F(PlayerModuleStateTest, TheGameWindowReceivesNumbersAndTexts)
{
    // calls belongs to the class, so the script can read what was recorded through the instance.
    // Broken raises in order to test how errors are contained.
    Run("class _Window:\n"
        "    calls = []\n"
        "    def OnCannotShotError(self, *args):\n"
        "        self.calls.append(args)\n"
        "    def Broken(self):\n"
        "        raise ValueError('window bug')\n"
        "_window = _Window()\n");
    CPlayerScriptGameWindow window;
    PyObject* object = Eval("_window");
    window.Set(object);
    // Eval gave this test its own reference, which is dropped here. The script variable _window
    // still keeps the object alive.
    Py_DECREF(object);

    // The number does not fit in 32 bits and must arrive in Python whole, next to the text.
    const IPlayerGameWindow::TArg args[] = {int64_t{5000000000}, std::string("NEED_TARGET")};
    window.Call("OnCannotShotError", args);
    // A method the window lacks is skipped without an error and records nothing.
    window.Call("NoSuchMethod", args);
    // The Python error from Broken ends up on stderr, which is captured to keep the test output
    // readable. The exception must not escape into C++.
    testing::internal::CaptureStderr();
    window.Call("Broken", {});
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Repr("_window.calls"), "[(5000000000, 'NEED_TARGET')]");

    window.Release();
    window.Call("OnCannotShotError", args);
    EXPECT_EQ(Repr("len(_window.calls)"), "1") << "a released window is called no more";
}
} // namespace
