#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace protocolpeer
{
// The player's character among others: its party with the trading partner, its friend and
// block lists, its guild and the quest letter.
// - Party: inviting the partner (72) makes a party at once, the character leading it (78 for
//   both members, 91 their links, 79 their state); removing the partner (74) or leaving unlinks
//   and removes (92, 80); the distribution mode (78) comes back (83). Anyone else is logged and
//   ignored.
// - Messenger (67): the partner is added as a friend (by VID or name; 74/0 with its online
//   state) and removed (74/7), blocked (74/4) and unblocked (the client has no record for it:
//   only the peer forgets the block). Other names are not known to be online: logged and
//   ignored.
// - Guild "Heroes" (id 10), led by the character, with the partner as a member: entering the
//   world sends its information, grades, members (the partner online), skills, money and
//   name; the board (80/7) holds the comments posted (80/5) until deleted (80/6); grade names
//   and rights, members' grades and general flags and offered experience change as asked.
// - The quest letter (66): its dialog asks whether the character takes the letter; the answer
//   (29) is taken with a closing line.
class SocialCircle
{
public:
    using Record = std::vector<uint8_t>;

    static constexpr uint32_t kGuildId = 10;
    static constexpr const char* kGuildName = "Heroes";
    static constexpr uint32_t kPartnerPid = 9001;
    static constexpr uint16_t kLetterQuest = 1;

    SocialCircle(uint32_t heroVid, uint32_t partnerVid, std::string partnerName);

    // A new character in the world: no party, the lists and the guild as they start.
    void Reset(uint32_t heroPid, const std::string& heroName);
    // The guild and friend records that entering the world brings.
    std::vector<Record> WorldRecords() const;

    // The answer to a social request (29, 66, 67, 72-78, 80).
    std::vector<Record> Answer(const Record& request);

private:
    struct Comment
    {
        uint32_t id;
        std::string writer;
        std::string message;
    };
    struct Grade
    {
        std::string name;
        uint8_t rights;
    };

    std::vector<Record> Invite(uint32_t vid);
    std::vector<Record> Remove(uint32_t pid);
    std::vector<Record> Messenger(const Record& request);
    std::vector<Record> Befriend(const std::string& name);
    std::vector<Record> Block(const std::string& name);
    std::vector<Record> Guild(const Record& request);
    std::vector<Record> Board() const;
    std::vector<Record> Letter(uint32_t index);
    std::vector<Record> LetterAnswer(uint8_t answer);

    uint32_t m_heroVid;
    uint32_t m_partnerVid;
    std::string m_partnerName;
    uint32_t m_heroPid = 0;
    std::string m_heroName;
    bool m_inParty = false;
    std::set<std::string> m_friends;
    std::set<std::string> m_blocked;
    std::vector<Comment> m_board;
    uint32_t m_nextComment = 1;
    std::vector<Grade> m_grades;
    // High enough for the guild window to let its leader upload a mark.
    uint8_t m_guildLevel = 3;
    uint32_t m_guildExperience = 0;
    bool m_letterAsked = false;
};
} // namespace protocolpeer
