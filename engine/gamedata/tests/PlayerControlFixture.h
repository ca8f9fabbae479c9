/*
 * Lets a test act on the player and read back what it did as plain data. Requests end up as text
 * lines in m_requests and calls to the game window as records in m_window, while characters come
 * from the base fixture. A test normally calls Main first, adds mobs and skills, triggers a
 * handler that CTestablePlayer makes public, and then compares the lines or refusal keys.
 */
#pragma once

// The main character's control over real characters: the character fixture (device, races,
// instance pool, character manager, name tails), the player state with a recording game window
// and a recording request channel, a skill table written by the test and an application whose
// frame step and screen the test sets.

#include "PlayerTestSupport.h"
#include "TextTailFixture.h"

#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonPlayerEventHandler.h"
#include "interface/AbstractGameRequests.h"
#include "tables/PythonSkill.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Every request as one line of text, e.g. "target 5" or "skill 3 7".
class CRecordingRequests : public IAbstractGameRequests
{
public:
    // The requests from here to SendDragonSoulRefinePacket report success without adding a line,
    // so an empty record does not prove that none of them was sent.
    bool SendBuildPrivateShopPacket(const char*, const std::vector<TShopItemTable>&) override { return true; }
    bool SendSwitchbotStartPacket(uint8_t, const std::vector<TSwitchbotAttributeAlternative>&, bool) override
    {
        return true;
    }
    bool SendSwitchbotStopPacket(uint8_t) override { return true; }
    bool SendChangeLookAddPacket(TItemPos, uint8_t) override { return true; }
    bool SendChangeLookRemovePacket(uint8_t) override { return true; }
    bool SendChangeLookClosePacket() override { return true; }
    bool SendChangeLookRefinePacket() override { return true; }
    bool SendScriptAnswerPacket(int) override { return true; }
    bool SendScriptButtonPacket(unsigned int) override { return true; }
    bool SendAcceAddPacket(TItemPos, uint8_t) override { return true; }
    bool SendAcceRemovePacket(uint8_t) override { return true; }
    bool SendAcceClosePacket() override { return true; }
    bool SendAcceRefinePacket() override { return true; }
    bool CubeRenewalMakeItem(int, int) override { return true; }
    bool CubeRenewalClose() override { return true; }
    bool SendDragonSoulRefinePacket(uint8_t, const TDragonSoulRefineGrid&) override { return true; }

    // The float after x and y is left out of the line, so a test cannot check it here. Function 1
    // with argument 0 at (1000, 1000.7) reads "state 1 0 1000 1000".
    bool SendCharacterStatePacket(float x, float y, float, uint32_t func, uint32_t arg) override
    {
        return Add("state " + std::to_string(func) + " " + std::to_string(arg) + " " + Int(x) + " " + Int(y));
    }
    bool SendAttackPacket(uint32_t type, uint32_t vid) override
    {
        return Add("attack " + std::to_string(type) + " " + std::to_string(vid));
    }
    bool SendTargetPacket(uint32_t vid) override { return Add("target " + std::to_string(vid)); }
    bool SendUseSkillPacket(uint32_t skill, uint32_t vid) override
    {
        return Add("skill " + std::to_string(skill) + " " + std::to_string(vid));
    }
    bool SendGuildUseSkillPacket(uint32_t skill, uint32_t vid) override
    {
        return Add("guildskill " + std::to_string(skill) + " " + std::to_string(vid));
    }
    bool SendFlyTargetingPacket(uint32_t vid, const TPixelPosition& p) override
    {
        return Add("fly " + std::to_string(vid) + " " + Int(p.x) + " " + Int(p.y));
    }
    // Only the VID is kept; the position is dropped, unlike in the fly line.
    bool SendAddFlyTargetingPacket(uint32_t vid, const TPixelPosition&) override
    {
        return Add("addfly " + std::to_string(vid));
    }
    // to_string promotes the byte to int, so type 0 is written as the digit 0 and not as a raw
    // character.
    bool SendShootPacket(uint8_t type) override { return Add("shoot " + std::to_string(type)); }
    bool SendSyncPositionPacket(const std::vector<SSyncPositionElement>& elements) override
    {
        // Two elements give a line such as "sync 5:100,200 6:10,20". An empty list leaves the bare
        // word, which Of accepts as a match of its own.
        std::string line = "sync";
        for (const SSyncPositionElement& e : elements)
            line += ' ' + std::to_string(e.vid) + ':' + Int(e.x) + ',' + Int(e.y);
        return Add(line);
    }
    bool SendItemPickUpPacket(uint32_t vid) override { return Add("pickup " + std::to_string(vid)); }
    bool SendItemUsePacket(TItemPos pos) override
    {
        return Add("use " + std::to_string(pos.window_type) + " " + std::to_string(pos.cell));
    }
    bool SendQuickSlotAddPacket(uint8_t index, uint8_t type, uint8_t position) override
    {
        return Add("quickadd " + std::to_string(index) + " " + std::to_string(type) + " " + std::to_string(position));
    }
    bool SendQuickSlotDelPacket(uint8_t index) override { return Add("quickdel " + std::to_string(index)); }
    bool SendQuickSlotSwapPacket(uint8_t a, uint8_t b) override
    {
        return Add("quickswap " + std::to_string(a) + " " + std::to_string(b));
    }
    bool SendFishingPacket(int rotation) override { return Add("fishing " + std::to_string(rotation)); }
    bool SendOnClickPacket(uint32_t vid) override { return Add("click " + std::to_string(vid)); }
    bool SendChatPacket(const char* text, uint8_t type) override
    {
        // The text comes last, so it may contain spaces without hiding the type; it must not be
        // null.
        return Add("chat " + std::to_string(type) + " " + text);
    }
    void SendOfflineshopOpenShopVID(uint32_t vid) override { Add("shop " + std::to_string(vid)); }

    // The lines starting with the word, in order.
    std::vector<std::string> Of(const std::string& word) const
    {
        // rfind with position 0 tests only the start of the line, so "skill" does not find
        // "guildskill 3 7". The added space makes it a whole word: "fish" does not find "fishing
        // 90".
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.rfind(word + " ", 0) == 0 || line == word)
                found.push_back(line);
        return found;
    }

    // Holds the different kinds of request together in sending order, so a test can also check
    // which came first.
    std::vector<std::string> lines;

private:
    // The result is always true, so the code under test continues as after a successful send.
    bool Add(const std::string& line)
    {
        lines.push_back(line);
        return true;
    }
    // Cuts off the fraction toward zero: 99.9 becomes 99 and -0.5 becomes 0. A value just below a
    // whole number therefore reads one lower than expected.
    static std::string Int(float value) { return std::to_string(static_cast<int>(value)); }
};

// Opens the handlers that mouse picking reaches to the tests.
class CTestablePlayer : public CPythonPlayer
{
public:
    using CPythonPlayer::__CanAttack;
    using CPythonPlayer::__CheckSkillUsable;
    using CPythonPlayer::__GetCameraRotation;
    using CPythonPlayer::__UpdateAttackQueue;
    using CPythonPlayer::__UpdateAutoHunt;
    using CPythonPlayer::__UpdateAutoAttack;
    using CPythonPlayer::__UpdateGuildArea;
    using CPythonPlayer::__OnClickGround;
    using CPythonPlayer::__OnPressActor;
    using CPythonPlayer::__OnPressGround;
    using CPythonPlayer::__OnPressItem;
    using CPythonPlayer::__SendClickActorPacket;
    using CPythonPlayer::__UseSkill;
};

class CPlayerControlFixture : public CTextTailFixture
{
protected:
    // Taken by the main character, so mobs need other VIDs.
    static constexpr uint32_t kMainVID = 1;

    void SetUp() override
    {
        CTextTailFixture::SetUp();
        m_skills = std::make_unique<CPythonSkill>();
        m_control = std::make_unique<CTestablePlayer>();
        // The player reports to a member of the fixture, which lives until after TearDown has
        // destroyed the player.
        m_control->SetGameWindow(&m_window);
        m_control->SetName("Hero");
        // Starts with clear throttles, so the first throttled call of a test is not measured
        // against an earlier one.
        CPythonPlayerEventHandler::GetSingleton().ResetThrottles();
    }

    void TearDown() override
    {
        // The player goes before the skill table and before the characters that the base fixture
        // removes.
        m_control.reset();
        m_skills.reset();
        CTextTailFixture::TearDown();
    }

    CInstanceBase* Main(float x = 1000.0f, float y = 1000.0f)
    {
        CInstanceBase* main = Character(MakePlayer(kMainVID), x, y);
        // Both the character manager and the player must be told which character is the main one.
        // EXPECT is used because ASSERT does not compile in a function that returns a value.
        EXPECT_TRUE(m_manager->SetMainInstance(kMainVID));
        m_control->SetMainCharacterIndex(kMainVID);
        return main;
    }

    CInstanceBase* Mob(uint32_t vid, float x, float y) { return Character(MakeMob(vid), x, y); }

    // A skill file with the given extra lines ("key\tvalue\n"), registered under the index and
    // bound to the slot at the raw level.
    void LearnSkill(uint32_t index, uint32_t slot, const std::string& extra, uint32_t level = 20)
    {
        // Index 3 writes skill/3.txt with the name Skill3. Each line in extra needs its own tab
        // and newline, since the text is appended as it stands.
        const std::string file = "skill/" + std::to_string(index) + ".txt";
        WriteText(file, "type\tACTIVE\nname\tSkill" + std::to_string(index) + "\niconfilename\ti.sub\n" + extra);
        // On failure this returns at once, leaving the slot unbound and the level unset while the
        // calling test goes on.
        ASSERT_TRUE(m_skills->RegisterSkill(index, file.c_str()));
        m_control->SetSkill(slot, index);
        m_control->SetSkillLevel(index, 0, level);
    }

    // The keys of the skill refusals so far.
    std::vector<std::string> Refusals(const std::string& method = "OnCannotUseSkill") const
    {
        // Calls with the name but another number of arguments are skipped. The second argument
        // must hold a string, as std::get throws for a different type.
        std::vector<std::string> keys;
        for (const CRecordingGameWindow::SCall& call : m_window.calls)
            if (call.method == method && call.args.size() == 2)
                keys.push_back(std::get<std::string>(call.args[1]));
        return keys;
    }

    // Plain members, so they exist before SetUp runs; declared ahead of the player, they are also
    // destroyed after it.
    CStubApplication m_application;
    CRecordingRequests m_requests;
    CRecordingGameWindow m_window;
    std::unique_ptr<CPythonSkill> m_skills;
    std::unique_ptr<CTestablePlayer> m_control;
};
