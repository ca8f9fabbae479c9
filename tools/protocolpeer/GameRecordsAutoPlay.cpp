/*
 * Turns the text of a chat command into a change of state and the chat records that answer it.
 * Answer splits the text into words and passes them to one of three handlers, chosen by the first
 * word. A handler parses its arguments with Number and Flag, which return an empty optional for
 * text they refuse, so a bad argument is noticed before a member is overwritten. Replies are built
 * last, from the state as it then stands, and go out through records::Chat.
 */
#include "GameRecordsAutoPlay.h"

#include "GameRecordsChat.h"

#include <optional>
#include <sstream>

namespace protocolpeer
{
namespace
{
// The chat type whose text the client runs as a server command.
constexpr uint8_t kChatTypeCommand = 5;
constexpr uint8_t kChatTypeInfo = 1;
// Nine digits always fit an unsigned 32-bit number.
constexpr std::size_t kNumberDigitsMax = 9;

AutoPlay::Record Command(const std::string& text)
{
    return records::Chat(kChatTypeCommand, 0, text);
}

AutoPlay::Record Info(const char* text)
{
    return records::Chat(kChatTypeInfo, 0, text);
}

// Splits on runs of whitespace, so leading or doubled blanks give no empty words: "/otosat  list"
// still yields two.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// A plain decimal number: digits only, no sign, no more than nine of them.
std::optional<uint32_t> Number(const std::string& word)
{
    if (word.empty() || word.size() > kNumberDigitsMax)
        return std::nullopt;
    uint32_t value = 0;
    for (const char c : word)
    {
        if (c < '0' || c > '9')
            return std::nullopt;
        // "12" goes 0, 1, 12. The length check above keeps the result at 999999999 or less, so
        // this step cannot wrap.
        value = value * 10 + uint32_t(c - '0');
    }
    return value;
}

// Has three outcomes: callers must test that a value is present before reading it, because a valid
// "0" is also false. Words such as "01" or "true" are refused.
std::optional<bool> Flag(const std::string& word)
{
    if (word == "0")
        return false;
    if (word == "1")
        return true;
    return std::nullopt;
}

AutoPlay::Record Status(const char* command, bool running)
{
    // The parentheses are needed because + binds tighter than ?:. A running hunt gives
    // "AutoHuntStatus 1".
    return Command(std::string(command) + (running ? " 1" : " 0"));
}
} // namespace

bool AutoPlay::Handles(const std::string& text)
{
    // The trailing blank is part of each prefix, so neither a bare "/otosat" nor "/otosatx"
    // matches.
    for (const char* prefix : {"/auto_hunt ", "/otosat ", "/auto_skill_reader "})
        if (text.rfind(prefix, 0) == 0)
            return true;
    return false;
}

std::vector<AutoPlay::Record> AutoPlay::Answer(const std::string& text)
{
    const std::vector<std::string> words = Words(text);
    // Lets the handlers read words[1] without checking the size again.
    if (words.size() < 2)
        return {};
    if (words[0] == "/auto_hunt")
        return AnswerHunt(words);
    if (words[0] == "/otosat")
        return AnswerSale(words);
    if (words[0] == "/auto_skill_reader")
        return AnswerReader(words);
    return {};
}

std::vector<AutoPlay::Record> AutoPlay::AnswerHunt(const std::vector<std::string>& words)
{
    const std::string& what = words[1];
    if (what == "start")
    {
        // Exactly five words are required, but only the last is read: "/auto_hunt start a b 40"
        // gives 40, whatever a and b are.
        const std::optional<uint32_t> range = words.size() == 5 ? Number(words[4]) : std::nullopt;
        // A range of 60 passes and 61 does not; a refused start reports the current state, so a
        // hunt already running stays on.
        if (!range || *range > kHuntRangeMax)
            return {Status("AutoHuntStatus", m_hunting)};
        m_hunting = true;
        m_huntRange = *range;
        return {Status("AutoHuntStatus", true), Command("autohuntlog stone 0")};
    }
    if (what == "end" && words.size() == 2)
    {
        m_hunting = false;
        return {Status("AutoHuntStatus", false)};
    }
    if (what == "distance" && words.size() == 3)
    {
        // The condition tests whether a value is present, not whether it is true, so "0" also gets
        // in here and sets false.
        if (const std::optional<bool> limited = Flag(words[2]))
            m_rangeLimited = *limited;
    }
    return {};
}

std::vector<AutoPlay::Record> AutoPlay::AnswerSale(const std::vector<std::string>& words)
{
    if (words.size() != 2)
        return {};
    const std::string& what = words[1];
    if (what == "list")
        return {SaleListRecord()};
    // Starting, stopping and clearing need no answer of the window's; the player reads in the
    // chat what happened.
    if (what == "baslat")
    {
        m_selling = true;
        return {Info(m_saleList.empty() ? "Automatic selling started; the sale list is empty."
                                        : "Automatic selling started.")};
    }
    if (what == "durdur")
    {
        m_selling = false;
        return {Info("Automatic selling stopped.")};
    }
    if (what == "temizle")
    {
        m_saleList.clear();
        return {Info("The automatic sale list is cleared.")};
    }
    if (const std::optional<uint32_t> vnum = Number(what); vnum && *vnum > 0)
    {
        // The same command toggles a number: erase returns 1 if it was listed, and the insert is
        // skipped. If it returns 0, the number is added while there is room, so a full list still
        // allows removals.
        if (m_saleList.erase(*vnum) == 0 && m_saleList.size() < kSaleListMax)
            m_saleList.insert(*vnum);
    }
    return {};
}

std::vector<AutoPlay::Record> AutoPlay::AnswerReader(const std::vector<std::string>& words)
{
    if (words.size() != 5 || words[1] != "status")
        return {};
    const std::optional<uint32_t> skill = Number(words[2]);
    const std::optional<bool> start = Flag(words[3]);
    const std::optional<bool> blueStone = Flag(words[4]);
    // One unreadable word leaves the state as it was. The last flag is checked for its form but
    // not stored.
    if (!skill || !start || !blueStone)
        return {Status("AutoSkillStatus", m_reading)};
    // Reading needs a skill to read; asking to stop always stops.
    m_reading = *start && *skill > 0;
    // Keeps the rule that the skill is 0 whenever nothing is being read. Skill 0 with start 1
    // therefore ends as not reading.
    m_readingSkill = m_reading ? *skill : 0;
    return {Status("AutoSkillStatus", m_reading)};
}

AutoPlay::Record AutoPlay::SaleListRecord() const
{
    // An empty list is sent as the single number 0, which the client skips.
    std::string list;
    // The set iterates in ascending order without duplicates, so adding 30 and then 5 sends
    // "autosell_list 5,30".
    for (const uint32_t vnum : m_saleList)
    {
        if (!list.empty())
            list += ',';
        list += std::to_string(vnum);
    }
    return Command("autosell_list " + (list.empty() ? std::string("0") : list));
}
} // namespace protocolpeer
