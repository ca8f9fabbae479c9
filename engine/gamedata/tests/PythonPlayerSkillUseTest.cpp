// Skill use of the main character: the checks that refuse a skill with their keys, the range
// that reserves a walk, the target rules and the cool time.
#include "PlayerControlFixture.h"

#include "actor/InstanceBase.h"
#include "gamedata/PythonChat.h"

#include <gtest/gtest.h>

namespace
{
// The expected request texts and window arguments below are built from these two numbers, so
// changing one means changing those strings too.
constexpr uint32_t kSlot = 3;
constexpr uint32_t kSkill = 40;

class PlayerSkillUseTest : public CPlayerControlFixture
{
};

// Each row prepares one skill and the points and switches around it, then asks __CheckSkillUsable
// alone. Both results are compared: the returned flag and the refusal keys that reached the
// window.
TEST_F(PlayerSkillUseTest, UsabilityChecksRefuseWithTheirKeys)
{
    struct Case
    {
        const char* name;
        std::string extra;
        uint32_t level;
        int64_t sp;
        int64_t hp;
        bool coolTimeCheck;
        bool levelLimitCheck;
        bool cooling;
        // An empty string stands for a refusal without a key, as the passive row expects.
        const char* refusal; // nullptr: usable
    };
    // With a cost of 500 SP, CAN_USE_IF_NOT_ENOUGH lets a character with 1 SP through but not one
    // with 0. A cost of -1 is never short, even at 0 SP, while an active skill without a cost
    // formula is refused unless it is a toggle. The HP row falls short by a single point, 49
    // against 50.
    const Case kCases[] = {
        {"usable", "needspformula\t10\n", 20, 100, 100, true, true, false, nullptr},
        {"not learnt", "needspformula\t10\n", 0, 100, 100, true, true, false, "NOT_YET_LEARN"},
        {"not learnt, level limit off", "needspformula\t10\n", 0, 100, 100, true, false, false, nullptr},
        {"riding skill on foot", "attribute\tHORSE_SKILL\nneedspformula\t10\n", 20, 100, 100, true, true, false,
         "HAVE_TO_RIDE"},
        {"empty bottle missing", "attribute\tNEED_EMPTY_BOTTLE\nneedspformula\t10\n", 20, 100, 100, true, true, false,
         "NEED_EMPTY_BOTTLE"},
        {"poison bottle missing", "attribute\tNEED_POISON_BOTTLE\nneedspformula\t10\n", 20, 100, 100, true, true, false,
         "NEED_POISON_BOTTLE"},
        {"short of SP", "needspformula\t500\n", 20, 100, 100, true, true, false, "NOT_ENOUGH_SP"},
        {"short but allowed", "attribute\tCAN_USE_IF_NOT_ENOUGH\nneedspformula\t500\n", 20, 1, 100, true, true, false,
         nullptr},
        {"allowed only above 0 SP", "attribute\tCAN_USE_IF_NOT_ENOUGH\nneedspformula\t500\n", 20, 0, 100, true, true,
         false, "NOT_ENOUGH_SP"},
        {"never short", "needspformula\t-1\n", 20, 0, 100, true, true, false, nullptr},
        {"strange data", "", 20, 100, 100, true, true, false, "NOT_ENOUGH_SP"},
        {"toggle without cost", "attribute\tTOGGLE\n", 20, 100, 100, true, true, false, nullptr},
        {"short of HP", "attribute\tUSE_HP\nneedspformula\t50\n", 20, 100, 49, true, true, false, "NOT_ENOUGH_HP"},
        {"cooling", "needspformula\t10\ncooltimeformula\t30\n", 20, 100, 100, true, true, true, "WAIT_COOLTIME"},
        {"cooling, check off", "needspformula\t10\ncooltimeformula\t30\n", 20, 100, 100, false, true, true, nullptr},
        {"weapon limited", "attribute\tWEAPON_LIMITATION\nneedweapon\tBOW\nneedspformula\t10\n", 20, 100, 100, true,
         true, false, "NOT_MATCHABLE_WEAPON"},
        {"passive", "attribute\tPASSIVE\n", 20, 100, 100, true, true, false, ""},
    };
    Main();
    uint32_t index = kSkill;
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Each row gets a skill number of its own, 41 to 57, so that no row meets the definition
        // of an earlier one. The slot stays the same.
        ++index;
        LearnSkill(index, kSlot, c.extra, c.level);
        m_control->SetStatus(CPythonPlayer::POINT_SP, c.sp);
        m_control->SetStatus(CPythonPlayer::POINT_HP, c.hp);
        // The switches can only be flipped and keep their state from the row before, so each is
        // toggled only when it differs from what the row wants.
        if (m_control->IsCoolTimeCheck() != c.coolTimeCheck)
            m_control->ToggleCoolTime();
        if (m_control->IsLevelLimitCheck() != c.levelLimitCheck)
            m_control->ToggleLevelLimit();
        if (c.cooling)
        {
            m_control->SetSkillLevel(index, 0, c.level);
            ASSERT_TRUE(m_control->__UseSkill(kSlot)); // starts the cool time
        }
        // Refusals() reads the recorded window calls, so whatever earlier rows and the use above
        // left there has to go before the check.
        m_window.calls.clear();

        const bool usable = m_control->__CheckSkillUsable(kSlot);
        const std::vector<std::string> refusals = Refusals();
        if (!c.refusal)
        {
            EXPECT_TRUE(usable);
            EXPECT_TRUE(refusals.empty());
            continue;
        }
        EXPECT_FALSE(usable);
        if (*c.refusal == '\0')
            EXPECT_TRUE(refusals.empty());
        else
            EXPECT_EQ(refusals, std::vector<std::string>{c.refusal});
    }
}

TEST_F(PlayerSkillUseTest, StrangeSkillDataIsReportedInTheChat)
{
    // The chat is never handed to the player: constructing it is enough for the lines to arrive,
    // so it has to exist before the check runs.
    struct CChatLines : CPythonChat
    {
        void AppendChat(int type, const char* text) override { lines.push_back(std::to_string(type) + " " + text); }
        std::vector<std::string> lines;
    } chat;
    Main();
    LearnSkill(kSkill, kSlot, "");
    m_control->SetStatus(CPythonPlayer::POINT_SP, 100);
    // A skill without a cost formula is answered twice: with the key for too little SP in the
    // window and with a chat line of type 1.
    EXPECT_FALSE(m_control->__CheckSkillUsable(kSlot));
    EXPECT_EQ(Refusals(), std::vector<std::string>{"NOT_ENOUGH_SP"});
    EXPECT_EQ(chat.lines, std::vector<std::string>{"1 !!! Find strange game data. Please reinstall varek2."});
}

// A casting speed of 100 leaves the 20 seconds of the skill alone. Below that, these cases gain
// one percent per point short of 100, so 50 gives 20 * 1.5 = 30 and 0 gives 40. Above it the time
// is divided: 200 gives 20 * 100 / 200 = 10.
TEST_F(PlayerSkillUseTest, CastingSpeedScalesTheCoolTime)
{
    struct Case
    {
        int64_t castingSpeed;
        float coolTime;
    };
    Main();
    LearnSkill(kSkill, kSlot, "needspformula\t1\ncooltimeformula\t20\n");
    m_control->SetStatus(CPythonPlayer::POINT_SP, 100);
    m_control->ToggleCoolTime(); // every case uses the skill again at once
    for (const Case c : {Case{100, 20.0f}, Case{50, 30.0f}, Case{200, 10.0f}, Case{0, 40.0f}})
    {
        SCOPED_TRACE(c.castingSpeed);
        m_window.calls.clear();
        // Point 21 holds the casting speed. It is set before the use because the cool time is
        // worked out when the skill is used.
        m_control->SetStatus(21, c.castingSpeed);
        ASSERT_TRUE(m_control->__UseSkill(kSlot));
        EXPECT_FLOAT_EQ(m_control->GetSkillCoolTime(kSlot), c.coolTime);
        ASSERT_EQ(m_window.Count("RunUseSkillEvent"), 1u);
        // The event has to be the last window call of the use, since only the last one is
        // inspected. It carries the slot and the scaled cool time, so the window shows the same
        // time the player keeps.
        const CRecordingGameWindow::SCall& call = m_window.calls.back();
        EXPECT_EQ(std::get<int64_t>(call.args.at(0)), int64_t{kSlot});
        EXPECT_DOUBLE_EQ(std::get<double>(call.args.at(1)), c.coolTime);
    }
}

// The two mobs stand on either side of the limit: at a distance of 170 the skill is put off and a
// walk is reserved, at 169 it is sent at once.
TEST_F(PlayerSkillUseTest, AMeleeSkillReservesAWalkFromItsRangeOn)
{
    Main(1000.0f, 1000.0f);
    LearnSkill(kSkill, kSlot, "attribute\tNEED_TARGET\tMELEE_ATTACK\nneedspformula\t1\n");
    m_control->SetStatus(CPythonPlayer::POINT_SP, 100);
    Mob(2, 1170.0f, 1000.0f);
    Mob(3, 1169.0f, 1000.0f);

    m_control->SetTarget(2, true);
    EXPECT_FALSE(m_control->__UseSkill(kSlot));
    EXPECT_EQ(m_control->GetReservedAction(), CPythonPlayer::RESERVED_ACTION_USE_SKILL);
    EXPECT_EQ(m_control->GetReservedTargetVID(), 2u);
    // The reserved range is 10 less than the distance that starts a walk, so a character that has
    // walked up to it is well inside the limit for the next try.
    EXPECT_FLOAT_EQ(m_control->GetReservedSkillRange(), 160.0f);
    EXPECT_TRUE(m_requests.Of("skill").empty());

    // The use that succeeds must also end the reservation left by the first one, or the character
    // would go on toward mob 2.
    m_control->SetTarget(3, true);
    EXPECT_TRUE(m_control->__UseSkill(kSlot));
    EXPECT_EQ(m_control->GetReservedAction(), CPythonPlayer::RESERVED_ACTION_NONE);
    EXPECT_EQ(m_requests.Of("skill"), std::vector<std::string>{"skill 40 3"});
}

// The target is 500 away. The first use sends the charge with target 0 and reserves the walk; the
// second finds it already sent and adds no request. Both return false, so the return value alone
// doesn't tell whether something was sent.
TEST_F(PlayerSkillUseTest, AnOutOfRangeChargeIsSentOnceAndThenWalked)
{
    CInstanceBase* main = Main(1000.0f, 1000.0f);
    LearnSkill(kSkill, kSlot, "attribute\tNEED_TARGET\tCHARGE_ATTACK\nneedspformula\t1\n");
    m_control->SetStatus(CPythonPlayer::POINT_SP, 100);
    // With the cool time check off, the single request below cannot be explained by a cool time
    // that blocks the second use.
    m_control->ToggleCoolTime();
    Mob(2, 1500.0f, 1000.0f);
    m_control->SetTarget(2, true);

    EXPECT_FALSE(m_control->__UseSkill(kSlot));
    EXPECT_FALSE(m_control->__UseSkill(kSlot));
    EXPECT_EQ(m_requests.Of("skill"), std::vector<std::string>{"skill 40 0"});
    EXPECT_EQ(m_control->GetReservedAction(), CPythonPlayer::RESERVED_ACTION_USE_SKILL);

    // The reservation walks toward the target each frame.
    m_control->ProcessInput();
    EXPECT_TRUE(main->IsWalking());
    EXPECT_FLOAT_EQ(main->GetDestinationPixelPosition().x, 1500.0f);
}

// The first use finds the mob 300 ahead, within the range of 500, and makes it the target, yet
// still refuses with NEED_TARGET. Only the second use sends the skill, now with that target.
TEST_F(PlayerSkillUseTest, ASearchingSkillTakesTheVictimAsTargetForTheNextUse)
{
    CInstanceBase* main = Main(1000.0f, 1000.0f);
    main->SetRotation(0.0f);
    LearnSkill(kSkill, kSlot, "attribute\tSEARCH_TARGET\nneedspformula\t1\nrange\t500\n");
    m_control->SetStatus(CPythonPlayer::POINT_SP, 100);
    // Straight ahead of a character facing rotation 0.
    Mob(2, 1000.0f, 1300.0f);

    EXPECT_FALSE(m_control->__UseSkill(kSlot));
    EXPECT_EQ(Refusals(), std::vector<std::string>{"NEED_TARGET"});
    EXPECT_EQ(m_control->GetTargetVID(), 2u);

    EXPECT_TRUE(m_control->__UseSkill(kSlot));
    EXPECT_EQ(m_requests.Of("skill"), std::vector<std::string>{"skill 40 2"});
}

TEST_F(PlayerSkillUseTest, TargetRulesOfSkillsThatNeedOne)
{
    Main(1000.0f, 1000.0f);
    m_control->SetStatus(CPythonPlayer::POINT_SP, 100);
    LearnSkill(41, 1, "attribute\tNEED_TARGET\nneedspformula\t1\n");
    LearnSkill(42, 2, "attribute\tNEED_TARGET\tNEED_CORPSE\nneedspformula\t1\n");
    LearnSkill(43, 3, "attribute\tNEED_TARGET\tCAN_USE_FOR_ME\nneedspformula\t1\n");
    LearnSkill(44, 4, "attribute\tNEED_TARGET\tONLY_FOR_ALLIANCE\nneedspformula\t1\n");

    // No target is set yet. A skill that needs a corpse answers with its own key instead of the
    // general one, and the two refusals add up in the order of the calls.
    EXPECT_FALSE(m_control->__UseSkill(1));
    EXPECT_FALSE(m_control->__UseSkill(2));
    EXPECT_EQ(Refusals(), (std::vector<std::string>{"NEED_TARGET", "ONLY_FOR_CORPSE"}));

    // Without a target a skill for oneself is used on the main character.
    EXPECT_TRUE(m_control->__UseSkill(3));
    EXPECT_EQ(m_requests.Of("skill"), std::vector<std::string>{"skill 43 1"});

    // An alliance skill refuses an enemy.
    m_window.calls.clear();
    Mob(2, 1100.0f, 1000.0f);
    m_control->SetTarget(2, true);
    EXPECT_FALSE(m_control->__UseSkill(4));
    EXPECT_EQ(Refusals(), std::vector<std::string>{"ONLY_FOR_ALLIANCE"});
}

// Switching off still sends the skill, with target 0, but returns false. The 30 seconds in the
// definition must not start, or the toggle could not be switched on again at once.
TEST_F(PlayerSkillUseTest, AnActiveToggleIsSwitchedOffWithoutACoolTime)
{
    Main();
    LearnSkill(kSkill, kSlot, "attribute\tTOGGLE\nneedspformula\t10\ncooltimeformula\t30\n");
    m_control->ActivavteSkill(kSlot);
    EXPECT_FALSE(m_control->__UseSkill(kSlot));
    EXPECT_EQ(m_requests.Of("skill"), std::vector<std::string>{"skill 40 0"});
    EXPECT_FALSE(m_control->IsSkillCoolTime(kSlot));
}

TEST_F(PlayerSkillUseTest, AMountedCharacterNeedsRidingLevelTwentyForAnySkill)
{
    CInstanceBase* main = Main();
    main->MountHorse(kMobRace);
    ASSERT_TRUE(main->IsMountingHorse());
    LearnSkill(kSkill, kSlot, "attribute\tHORSE_SKILL\nneedspformula\t1\n");
    m_control->SetStatus(CPythonPlayer::POINT_SP, 100);
    constexpr uint32_t kRidingSlot = 9;
    // The last row is stored as level 1 of grade 1, because raw level 20 loses 19 there. It has to
    // pass as well, so comparing the stored level alone with 20 would be wrong.
    const struct
    {
        uint32_t grade;
        uint32_t rawLevel;
        bool used;
    } cases[] = {{0, 19, false}, {0, 20, true}, {1, 20, true}};
    LearnSkill(CPythonPlayer::SKILL_INDEX_RIDING, kRidingSlot, "", 1);
    for (const auto& c : cases)
    {
        // Requests pile up across the rows, so the list is emptied to count just the one use
        // below.
        m_requests.lines.clear();
        m_control->SetSkillLevel(CPythonPlayer::SKILL_INDEX_RIDING, c.grade, c.rawLevel);
        m_control->__UseSkill(kSlot);
        EXPECT_EQ(m_requests.Of("skill").size(), c.used ? 1u : 0u) << c.grade << " " << c.rawLevel;
    }
}

// With the skill function on the right button, the first click only makes the slot current and
// tells the window. The second click on the same slot uses the skill.
TEST_F(PlayerSkillUseTest, ClicksChooseTheRightButtonsSkillOrUseIt)
{
    Main();
    LearnSkill(kSkill, kSlot, "needspformula\t1\n");
    m_control->SetStatus(CPythonPlayer::POINT_SP, 100);
    m_control->SetMouseFunc(CPythonPlayer::MBT_RIGHT, CPythonPlayer::MBF_SKILL);
    m_control->ClickSkillSlot(kSlot);
    EXPECT_EQ(m_control->GetCurrentSkillSlot(), int32_t{kSlot});
    EXPECT_EQ(m_window.Count("ChangeCurrentSkill"), 1u);
    EXPECT_TRUE(m_requests.Of("skill").empty());

    m_control->ClickSkillSlot(kSlot); // already the current skill: used
    EXPECT_EQ(m_requests.Of("skill"), std::vector<std::string>{"skill 40 0"});

    // Without the skill button and without a target the choice is refused.
    m_control->SetMouseFunc(CPythonPlayer::MBT_RIGHT, CPythonPlayer::MBF_CAMERA);
    m_window.calls.clear();
    m_control->ChangeCurrentSkillNumberOnly(kSlot);
    EXPECT_EQ(Refusals(), std::vector<std::string>{"NEED_TARGET"});
}

TEST_F(PlayerSkillUseTest, GuildSkillsWaitForAWarAndTheirCoolTime)
{
    Main();
    WriteText("skill/guild.txt", "type\tGUILD\nname\tG\niconfilename\ti.sub\nattribute\tONLY_FOR_GUILD_WAR\n"
                                 "cooltimeformula\t60\n");
    ASSERT_TRUE(m_skills->RegisterSkill(152, "skill/guild.txt"));
    WriteText("skill/guild2.txt", "type\tGUILD\nname\tH\niconfilename\ti.sub\ncooltimeformula\t60\n");
    ASSERT_TRUE(m_skills->RegisterSkill(153, "skill/guild2.txt"));
    // SetSkill alone binds the guild skills: no level is given to them, and the click below is
    // still accepted for skill 153.
    m_control->SetSkill(10, 152);
    m_control->SetSkill(11, 153);

    m_control->ClickSkillSlot(10);
    EXPECT_EQ(Refusals(), std::vector<std::string>{"ONLY_FOR_GUILD_WAR"});
    // Unlike the normal skill above, a guild skill is sent on the first click, as its own kind of
    // request.
    m_control->ClickSkillSlot(11);
    EXPECT_EQ(m_requests.Of("guildskill"), std::vector<std::string>{"guildskill 153 0"});
    m_control->ClickSkillSlot(11);
    // The window calls were not cleared in between, so the refusal of the first click is still at
    // the front of the list.
    EXPECT_EQ(Refusals(), (std::vector<std::string>{"ONLY_FOR_GUILD_WAR", "WAIT_COOLTIME"}));
    EXPECT_EQ(m_requests.Of("guildskill").size(), 1u);
}
} // namespace
