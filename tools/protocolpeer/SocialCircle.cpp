/*
 * Plays the social side of a session around one scripted partner: party, friends and blocks, a
 * guild with its board and grades, and a quest letter. Reset stores who the character is,
 * WorldRecords describes the guild and friends from the current state, and Answer picks a handler
 * by the request's first byte. Handlers change the members and return the records that show the
 * change. What they do not accept goes to Refused, which logs it and answers nothing.
 */
#include "SocialCircle.h"

#include "ByteWriter.h"
#include "GameRecordsQuest.h"
#include "GameRecordsSocial.h"
#include "RecordReader.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace protocolpeer
{
namespace
{
using wire::ReadText;
using wire::ReadU32;

constexpr uint8_t kRoleLeader = 1;
constexpr uint8_t kFullHp = 100;
constexpr uint8_t kOnline = 1;
constexpr std::size_t kMessengerName = 24;
constexpr std::size_t kBoardMessage = 51;
constexpr int64_t kGuildMoney = 5000;
constexpr uint8_t kQuestSkin = 1;
// Letter masks this bit out, so an index of 0x80000007 is compared as 7.
constexpr uint32_t kQuestClickFlag = 0x80000000u; // the character window's quest list adds it

// Reads request[0], so the request must not be empty. Handlers that hold only parsed values
// rebuild a request for it; the size logged is then that of the rebuilt one.
std::vector<std::vector<uint8_t>> Refused(const std::vector<uint8_t>& request)
{
    std::fprintf(stderr, "protocolpeer: a social request %u of %zu bytes is ignored\n", request[0], request.size());
    return {};
}
} // namespace

SocialCircle::SocialCircle(uint32_t heroVid, uint32_t partnerVid, std::string partnerName)
    : m_heroVid(heroVid), m_partnerVid(partnerVid), m_partnerName(std::move(partnerName))
{
}

// Ends the party and forgets an open question, but leaves friends, blocks, board and guild
// experience alone. The grades are filled in only when there are none, so changed names and rights
// outlast a further call.
void SocialCircle::Reset(uint32_t heroPid, const std::string& heroName)
{
    m_heroPid = heroPid;
    m_heroName = heroName;
    m_inParty = false;
    m_letterAsked = false;
    if (m_grades.empty())
        m_grades = {{"Leader", 0x0F}, {"Member", 0x00}};
}

std::vector<SocialCircle::Record> SocialCircle::WorldRecords() const
{
    records::GuildInfo info;
    // Must agree with the two entries, hero and partner, of the member list below.
    info.memberCount = 2;
    info.maxMemberCount = 32;
    info.guildId = kGuildId;
    info.masterPid = m_heroPid;
    info.experience = m_guildExperience;
    info.level = m_guildLevel;
    info.name = kGuildName;
    ByteWriter grades;
    grades.U8(uint32_t(m_grades.size()));
    for (std::size_t i = 0; i < m_grades.size(); ++i)
        grades.U8(uint32_t(i + 1)).Text(m_grades[i].name, 9).U8(m_grades[i].rights);
    records::GuildMember hero{m_heroPid, 1, 1, 0, 1, 0, true, m_heroName};
    records::GuildMember partner{kPartnerPid, 2, 0, 0, 1, 0, true, m_partnerName};
    ByteWriter skills;
    skills.U8(3).U8(1).Zeros(11).U16(10).U16(100);
    std::vector<Record> out{records::GuildInfoRecord(info),
                            records::Guild(3, grades.Bytes()),
                            records::GuildMemberList({hero, partner}),
                            records::Guild(0, ByteWriter().U32(kPartnerPid).Bytes()),
                            records::Guild(12, skills.Bytes()),
                            records::Guild(20, ByteWriter().I64(kGuildMoney).Bytes()),
                            records::Guild(16, ByteWriter().U32(kGuildId).Text(kGuildName, 12).Bytes())};
    std::vector<std::pair<uint8_t, std::string>> friends;
    for (const std::string& name : m_friends)
        friends.emplace_back(kOnline, name);
    // With no friends the record is left out rather than sent empty.
    if (!friends.empty())
        out.push_back(records::MessengerList(0, friends));
    return out;
}

std::vector<SocialCircle::Record> SocialCircle::Answer(const Record& request)
{
    // The request must hold at least its header byte. Each case checks the size its handler reads
    // before calling it; Messenger and Guild get only their subheader checked here and test the
    // rest themselves.
    switch (request[0])
    {
    case 72: // invite: VID
        return request.size() >= 5 ? Invite(ReadU32(request, 1)) : Refused(request);
    case 74: // remove: PID
        return request.size() >= 5 ? Remove(ReadU32(request, 1)) : Refused(request);
    case 75: // a member's role: PID, role, on or off
        // Seven bytes: PID at 1 to 4, role at 5, switch at 6. Switching off sends role 0. The role
        // is not stored, so the answer is the whole effect.
        if (request.size() >= 7 && m_inParty &&
            (ReadU32(request, 1) == kPartnerPid || ReadU32(request, 1) == m_heroPid))
            return {records::PartyUpdate(ReadU32(request, 1), request[6] ? request[5] : 0, kFullHp, {})};
        return Refused(request);
    case 78: // the distribution mode
        // The mode is sent back as it came and is not kept.
        if (request.size() >= 2 && m_inParty)
            return {records::PartyParameter(request[1])};
        return Refused(request);
    case 67: return request.size() >= 2 ? Messenger(request) : Refused(request);
    case 80: return request.size() >= 2 ? Guild(request) : Refused(request);
    case 66: // a quest button: the quest index
        return request.size() >= 5 ? Letter(ReadU32(request, 1)) : Refused(request);
    case 29: // the dialog's answer
        return request.size() >= 2 ? LetterAnswer(request[1]) : Refused(request);
    default: // an invitation answer without an invitation, a party skill
        return Refused(request);
    }
}

std::vector<SocialCircle::Record> SocialCircle::Invite(uint32_t vid)
{
    // There is one possible guest, so another VID or a second invitation is refused.
    if (vid != m_partnerVid || m_inParty)
        return Refused(ByteWriter().U8(72).U32(vid).Bytes());
    // The partner accepts at once: a party of two, led by the character.
    m_inParty = true;
    // Both members are added by PID before the links tie each PID to its VID and the updates give
    // role and health.
    return {records::PartyAdd(m_heroPid, m_heroName),
            records::PartyAdd(kPartnerPid, m_partnerName),
            records::PartyLink(m_heroPid, m_heroVid),
            records::PartyLink(kPartnerPid, m_partnerVid),
            records::PartyUpdate(m_heroPid, kRoleLeader, kFullHp, {}),
            records::PartyUpdate(kPartnerPid, 0, kFullHp, {})};
}

// The partner leaves (its PID) or the character does (its own): either way the party ends.
std::vector<SocialCircle::Record> SocialCircle::Remove(uint32_t pid)
{
    // Outside a party nothing can be removed, so repeating the request is refused.
    if (!m_inParty || (pid != kPartnerPid && pid != m_heroPid))
        return Refused(ByteWriter().U8(74).U32(pid).Bytes());
    m_inParty = false;
    return {records::PartyUnlink(kPartnerPid, m_partnerVid), records::PartyRemove(kPartnerPid),
            records::PartyRemove(m_heroPid)};
}

std::vector<SocialCircle::Record> SocialCircle::Messenger(const Record& request)
{
    const uint8_t subheader = request[1];
    // Subheaders 0 and 3 name the target by VID and need 6 bytes; the others carry a name field
    // and need 2 + 24 = 26.
    const bool byVid = subheader == 0 || subheader == 3;
    if (request.size() < (byVid ? 6 : 2 + kMessengerName))
        return Refused(request);
    // A VID other than the partner's becomes an empty name, and Befriend and Block then judge it
    // like a name that was typed.
    const std::string name =
        byVid ? (ReadU32(request, 2) == m_partnerVid ? m_partnerName : "") : ReadText(request, 2, kMessengerName);
    switch (subheader)
    {
    case 0:
    case 1: return Befriend(name);
    case 2:
        // erase returns how many names it removed; for a name that was no friend that is 0, and
        // the request ends in Refused.
        if (m_friends.erase(name))
            return {records::MessengerName(7, name)};
        break;
    case 3:
    case 4: return Block(name);
    case 5:
        // The client has no record that ends a block: the peer only forgets it.
        m_blocked.erase(name);
        return {};
    default: break;
    }
    return Refused(request);
}

std::vector<SocialCircle::Record> SocialCircle::Befriend(const std::string& name)
{
    // The partner is the one name that can be added, and only once. The rebuilt request logs as 26
    // bytes even when the friend was named by VID.
    if (name != m_partnerName || m_friends.count(name))
        return Refused(ByteWriter().U8(67).U8(1).Text(name, kMessengerName).Bytes());
    m_friends.insert(name);
    return {records::MessengerList(0, {{kOnline, name}})};
}

std::vector<SocialCircle::Record> SocialCircle::Block(const std::string& name)
{
    if (name != m_partnerName || m_blocked.count(name))
        return Refused(ByteWriter().U8(67).U8(4).Text(name, kMessengerName).Bytes());
    m_blocked.insert(name);
    return {records::MessengerList(4, {{kOnline, name}})};
}

// Sends the whole board each time, so the client's list is replaced rather than patched. An entry
// takes 4 + 25 + 51 = 80 bytes; twelve of them and the count make 961.
std::vector<SocialCircle::Record> SocialCircle::Board() const
{
    ByteWriter body;
    body.U8(uint32_t(m_board.size()));
    for (const Comment& comment : m_board)
        body.U32(comment.id).Text(comment.writer, 25).Text(comment.message, kBoardMessage);
    return {records::Guild(9, body.Bytes())};
}

std::vector<SocialCircle::Record> SocialCircle::Guild(const Record& request)
{
    const uint8_t subheader = request[1];
    // Counts the bytes after header and subheader: has(4) asks for a request of at least 6 bytes.
    const auto has = [&](std::size_t payload) { return request.size() >= 2 + payload; };
    constexpr std::size_t kBoardSize = 12;
    switch (subheader)
    {
    case 7: return Board();
    case 5: // length (with the zero byte), text
        // The order matters: has(2) makes request[2] readable before it is used as the length. A
        // length of 2 is one character and its zero byte. The text "hi" has length 3 and needs 6
        // bytes in all. A full board refuses new comments until one is deleted.
        if (has(2) && request[2] >= 2 && has(1 + request[2]) && m_board.size() < kBoardSize)
        {
            // New comments go to the front. The id counter moves on for accepted comments only,
            // and deleting one does not free its id.
            m_board.insert(m_board.begin(), {m_nextComment++, m_heroName, ReadText(request, 3, request[2])});
            return Board();
        }
        break;
    case 6:
        if (has(4))
        {
            const uint32_t id = ReadU32(request, 2);
            // An unknown id removes nothing and still brings the board back. The remaining
            // comments keep their order.
            m_board.erase(std::remove_if(m_board.begin(), m_board.end(), [id](const Comment& c) { return c.id == id; }),
                          m_board.end());
            return Board();
        }
        break;
    case 2: // grade, name
        // The grade byte and 9 bytes of name make the 10. The grade counts from 1, and 0 must be
        // refused because 1 is subtracted for the index.
        if (has(10) && request[2] >= 1 && request[2] <= m_grades.size())
        {
            m_grades[request[2] - 1].name = ReadText(request, 3, 9);
            return {records::Guild(6, ByteWriter().U8(request[2]).Text(m_grades[request[2] - 1].name, 9).Bytes())};
        }
        break;
    case 3: // grade, rights
        if (has(2) && request[2] >= 1 && request[2] <= m_grades.size())
        {
            // Kept as given, so WorldRecords sends the new rights from now on.
            m_grades[request[2] - 1].rights = request[3];
            return {records::Guild(7, ByteWriter().U8(request[2]).U8(request[3]).Bytes())};
        }
        break;
    case 4: // offered experience
        if (has(4))
        {
            // The answer carries the new total, not the amount offered: 100 held and 50 offered
            // give 150. The level does not change with it.
            m_guildExperience += ReadU32(request, 2);
            return {records::Guild(10, ByteWriter().U8(m_guildLevel).U32(m_guildExperience).Bytes())};
        }
        break;
    case 8: // a member's grade: PID, grade
        // PID at 2 to 5 and grade at 6, hence has(5). The grade is confirmed but not kept;
        // WorldRecords builds the partner's entry from fixed values.
        if (has(5) && ReadU32(request, 2) == kPartnerPid && request[6] >= 1 && request[6] <= m_grades.size())
            return {records::Guild(11, ByteWriter().U32(kPartnerPid).U8(request[6]).Bytes())};
        break;
    case 10: // a member's general flag: PID, flag
        if (has(5) && ReadU32(request, 2) == kPartnerPid)
            return {records::Guild(13, ByteWriter().U32(kPartnerPid).U8(request[6]).Bytes())};
        break;
    default: break;
    }
    return Refused(request);
}

std::vector<SocialCircle::Record> SocialCircle::Letter(uint32_t index)
{
    if ((index & ~kQuestClickFlag) != kLetterQuest)
        return Refused(ByteWriter().U8(66).U32(index).Bytes());
    // Lets LetterAnswer accept one answer. Asking again before answering just shows the question
    // anew.
    m_letterAsked = true;
    return {records::Script(kQuestSkin, "A letter for " + m_heroName +
                                            "[ENTER][ENTER]The village elder asks for you."
                                            "[ENTER]Will you go and see him?[ENTER][QUESTION 1;Yes|2;No]")};
}

// The question's answer is the position of the choice; what comes after the closing line (the
// dialog's end) is taken without answer.
std::vector<SocialCircle::Record> SocialCircle::LetterAnswer(uint8_t answer)
{
    if (!m_letterAsked)
        return {};
    // Cleared before the answer is looked at, so any answer uses up the question, even one that is
    // neither choice.
    m_letterAsked = false;
    // Positions count from 0 although the script numbers its choices from 1: Yes arrives as 0 and
    // No as 1.
    if (answer == 0)
        return {records::Script(kQuestSkin, "The elder will be glad to see you.[ENTER][DONE]")};
    if (answer == 1)
        return {records::Script(kQuestSkin, "Come back when you are ready.[ENTER][DONE]")};
    return {};
}
} // namespace protocolpeer
