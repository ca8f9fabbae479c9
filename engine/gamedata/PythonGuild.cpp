/*
 * Keeps the client's picture of the guild: its info, grades, members, board comments, known guild
 * names and the enemy guild slots. Data comes in through the register, set and insert methods and
 * is read back by lookups that report a miss with false or 0. RegisterMember is the central step
 * for members: it updates or adds one, then recomputes the totals and sorts the list by grade.
 * Member lookups hand out pointers into that list, so they must not be held across a call that
 * adds, removes or sorts members.
 */
#include "gamedata/PythonGuild.h"

#include "interface/AbstractPlayer.h"

#include <algorithm>
#include <cstring>

CPythonGuild::CPythonGuild()
{
    Clear();
}

void CPythonGuild::Clear()
{
    m_guildInfo = SGuildInfo{};
    m_guildSkill = SGuildSkillData{};
    // 0 marks a free slot, which is what InsertEnemyGuild searches for and HasEnemyGuild skips.
    std::fill(std::begin(m_enemyGuildIds), std::end(m_enemyGuildIds), 0u);
    m_grades.clear();
    m_members.clear();
    m_guildNames.clear();
    m_memberLevelSummary = 0;
    m_memberLevelAverage = 0;
    m_memberOfferSummary = 0;
    m_enabled = 0;
}

void CPythonGuild::SetGuildEXP(uint8_t level, uint32_t experience)
{
    m_guildInfo.dwGuildLevel = level;
    m_guildInfo.dwCurrentExperience = experience;
}

// Creates the grade or replaces it whole, whereas SetGradeName and SetGradeAuthority change only a
// grade that is already known and otherwise do nothing.
void CPythonGuild::SetGradeData(uint8_t grade, uint8_t authority, const char* name)
{
    m_grades[grade] = SGuildGradeData{authority, name ? name : ""};
}

void CPythonGuild::SetGradeName(uint8_t grade, const char* name)
{
    // A null name is stored as empty text, because assigning a null pointer to a std::string is
    // undefined.
    if (const auto found = m_grades.find(grade); found != m_grades.end())
        found->second.strName = name ? name : "";
}

void CPythonGuild::SetGradeAuthority(uint8_t grade, uint8_t authority)
{
    if (const auto found = m_grades.find(grade); found != m_grades.end())
        found->second.byAuthorityFlag = authority;
}

// Comments without text are dropped; a missing writer is accepted and stored as an empty name.
void CPythonGuild::RegisterGuildBoardComment(int id, const char* writer, const char* text)
{
    if (!text || !*text)
        return;
    m_comments.push_back(SGuildBoardCommentData{id, writer ? writer : "", text});
}

// Points into the member vector, so the result is for immediate use only: adding, erasing or
// sorting can leave it dangling or on another member.
CPythonGuild::SGuildMemberData* CPythonGuild::FindMember(uint32_t pid)
{
    const auto found = std::find_if(m_members.begin(), m_members.end(),
                                    [pid](const SGuildMemberData& member) { return member.dwPID == pid; });
    return found == m_members.end() ? nullptr : &*found;
}

void CPythonGuild::RegisterMember(const SGuildMemberData& member)
{
    // A known pid gets only these four fields refreshed; the name from its first registration
    // stays.
    if (SGuildMemberData* known = FindMember(member.dwPID))
    {
        known->byGeneralFlag = member.byGeneralFlag;
        known->byGrade = member.byGrade;
        known->byLevel = member.byLevel;
        known->dwOffer = member.dwOffer;
    }
    else
        m_members.push_back(member);
    RefreshMemberStatistics();
    SortMembers();
}

// Sums from zero each time, so registering a member again does not count it twice.
void CPythonGuild::RefreshMemberStatistics()
{
    m_memberLevelSummary = 0;
    m_memberOfferSummary = 0;
    for (const SGuildMemberData& member : m_members)
    {
        m_memberLevelSummary += member.byLevel;
        m_memberOfferSummary += member.dwOffer;
    }
    // The empty check prevents a division by zero. The division cuts the fraction: levels 10, 20
    // and 25 sum to 55 and average 18.
    m_memberLevelAverage = m_members.empty() ? 0 : m_memberLevelSummary / static_cast<uint32_t>(m_members.size());
}

// Lower grade numbers come first. The stable sort keeps members of equal grade in their previous
// order, so the list does not jump about on each update.
void CPythonGuild::SortMembers()
{
    std::stable_sort(m_members.begin(), m_members.end(),
                     [](const SGuildMemberData& a, const SGuildMemberData& b) { return a.byGrade < b.byGrade; });
}

void CPythonGuild::RemoveMember(uint32_t pid)
{
    // Searches directly because erase needs an iterator, which FindMember does not return.
    const auto found = std::find_if(m_members.begin(), m_members.end(),
                                    [pid](const SGuildMemberData& member) { return member.dwPID == pid; });
    if (found != m_members.end())
        m_members.erase(found);
}

void CPythonGuild::ChangeGuildMemberGrade(uint32_t pid, uint8_t grade)
{
    if (SGuildMemberData* member = FindMember(pid))
        member->byGrade = grade;
}

void CPythonGuild::ChangeGuildMemberGeneralFlag(uint32_t pid, uint8_t flag)
{
    if (SGuildMemberData* member = FindMember(pid))
        member->byGeneralFlag = flag;
}

// The first name registered for an id wins, since try_emplace leaves an existing entry alone.
// Longer names are cut to GUILD_NAME_MAX_LEN bytes.
void CPythonGuild::RegisterGuildName(uint32_t guildId, const char* name)
{
    const std::string text = name ? name : "";
    m_guildNames.try_emplace(guildId, text.substr(0, GUILD_NAME_MAX_LEN));
}

void CPythonGuild::InsertEnemyGuild(uint32_t guildId)
{
    // An id already listed is not entered twice. With no free slot left, a new id is dropped
    // without notice.
    if (std::find(std::begin(m_enemyGuildIds), std::end(m_enemyGuildIds), guildId) != std::end(m_enemyGuildIds))
        return;
    uint32_t* empty = std::find(std::begin(m_enemyGuildIds), std::end(m_enemyGuildIds), 0u);
    if (empty != std::end(m_enemyGuildIds))
        *empty = guildId;
}

// The other slots keep their places. Removing 7 from 5, 7, 9 leaves 5, 0, 9, and the next insert
// fills the gap.
void CPythonGuild::RemoveEnemyGuild(uint32_t guildId)
{
    std::replace(std::begin(m_enemyGuildIds), std::end(m_enemyGuildIds), guildId, 0u);
}

std::string CPythonGuild::GetGuildInfoName() const
{
    const char* name = m_guildInfo.szGuildName;
    // The length is bounded by the array size, so a name that fills the array without a terminator
    // is still read within bounds.
    return std::string(name, strnlen(name, sizeof(m_guildInfo.szGuildName)));
}

// On a miss the output string is left as it was, so callers must check the result first.
bool CPythonGuild::GetGuildName(uint32_t guildId, std::string* name) const
{
    const auto found = m_guildNames.find(guildId);
    if (found == m_guildNames.end())
        return false;
    *name = found->second;
    return true;
}

// The index follows the current list order, so the same index can mean another member after the
// next sort.
bool CPythonGuild::GetMemberDataPtr(uint32_t index, const SGuildMemberData** member) const
{
    if (index >= m_members.size())
        return false;
    *member = &m_members[index];
    return true;
}

bool CPythonGuild::GetMemberDataPtrByPID(uint32_t pid, const SGuildMemberData** member) const
{
    for (const SGuildMemberData& candidate : m_members)
    {
        if (candidate.dwPID == pid)
        {
            *member = &candidate;
            return true;
        }
    }
    return false;
}

// The match is exact, including case, and the first member with the name is taken. A null name is
// treated as empty text.
bool CPythonGuild::GetMemberDataPtrByName(const char* name, const SGuildMemberData** member) const
{
    const std::string wanted = name ? name : "";
    for (const SGuildMemberData& candidate : m_members)
    {
        if (candidate.strName == wanted)
        {
            *member = &candidate;
            return true;
        }
    }
    return false;
}

bool CPythonGuild::IsMainPlayer(uint32_t pid) const
{
    const SGuildMemberData* member = nullptr;
    IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    // The lookup must succeed before the member pointer is used below; without a player object or
    // with an unknown pid the answer is false.
    if (!player || !GetMemberDataPtrByPID(pid, &member))
        return false;
    // The player is recognised by name, not by pid: the member found for the pid must bear the
    // player's own name.
    return member->strName == player->GetName();
}

bool CPythonGuild::GetGradeDataPtr(uint8_t grade, const SGuildGradeData** data) const
{
    const auto found = m_grades.find(grade);
    if (found == m_grades.end())
        return false;
    *data = &found->second;
    return true;
}

// 0 stands both for a free slot and for a slot number past the end.
uint32_t CPythonGuild::GetEnemyGuildID(uint32_t slot) const
{
    return slot < ENEMY_GUILD_SLOT_MAX_COUNT ? m_enemyGuildIds[slot] : 0;
}

bool CPythonGuild::HasEnemyGuild() const
{
    return std::any_of(std::begin(m_enemyGuildIds), std::end(m_enemyGuildIds), [](uint32_t id) { return id != 0; });
}
