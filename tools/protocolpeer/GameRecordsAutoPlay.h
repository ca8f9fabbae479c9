#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace protocolpeer
{
// The game server's side of automatic play, driven by the client's chat commands: automatic
// hunting ("/auto_hunt"), the automatic sale list ("/otosat") and automatic skill-book reading
// ("/auto_skill_reader"). It keeps what each command sets and answers with the server commands
// the client's windows wait for, as chat records of the command type; starting, stopping and
// clearing the sale, which no window waits on, are told as a line in the chat. Nothing is
// hunted, sold or read: only the state the windows see is simulated.
class AutoPlay
{
public:
    using Record = std::vector<uint8_t>;

    // The sale list holds at most this many item numbers, so that its answer fits one chat line.
    static constexpr std::size_t kSaleListMax = 200;
    static constexpr uint32_t kHuntRangeMax = 60;

    // True for a chat text that is one of the automatic-play commands (whether well-formed or not).
    static bool Handles(const std::string& text);
    // The server commands that answer the chat text; a malformed command changes nothing and is
    // answered with the state the window would otherwise wait for, or not at all.
    std::vector<Record> Answer(const std::string& text);

    bool Hunting() const { return m_hunting; }
    uint32_t HuntRange() const { return m_huntRange; }
    bool RangeLimited() const { return m_rangeLimited; }
    bool Selling() const { return m_selling; }
    const std::set<uint32_t>& SaleList() const { return m_saleList; }
    bool Reading() const { return m_reading; }
    uint32_t ReadingSkill() const { return m_readingSkill; }

private:
    std::vector<Record> AnswerHunt(const std::vector<std::string>& words);
    std::vector<Record> AnswerSale(const std::vector<std::string>& words);
    std::vector<Record> AnswerReader(const std::vector<std::string>& words);
    Record SaleListRecord() const;

    bool m_hunting = false;
    uint32_t m_huntRange = 0;
    bool m_rangeLimited = false;
    bool m_selling = false;
    std::set<uint32_t> m_saleList;
    bool m_reading = false;
    uint32_t m_readingSkill = 0;
};
} // namespace protocolpeer
