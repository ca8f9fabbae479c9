#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the client knows of the player's guild: its info, skill points and levels, grades with
// their authority bits, members, board comments and the guilds it is at war with, plus the
// names of every guild the server has told about (name tails, minimap, network layer). The
// guild packet receiver fills it; the guild window reads it through the guild script module.
// One instance, owned by the application; main thread only.
class CPythonGuild : public CSingleton<CPythonGuild>
{
public:
    static constexpr std::size_t GUILD_NAME_MAX_LEN = 12;
    static constexpr std::size_t GUILD_SKILL_MAX_NUM = 12;
    static constexpr std::size_t ENEMY_GUILD_SLOT_MAX_COUNT = 6;

    enum EAuthority : uint8_t
    {
        AUTH_ADD_MEMBER = 1 << 0,
        AUTH_REMOVE_MEMBER = 1 << 1,
        AUTH_NOTICE = 1 << 2,
        AUTH_SKILL = 1 << 3,
    };

    struct SGuildInfo
    {
        uint32_t dwGuildID = 0;
        char szGuildName[GUILD_NAME_MAX_LEN + 1] = {};
        uint32_t dwMasterPID = 0;
        uint32_t dwGuildLevel = 0;
        uint32_t dwCurrentExperience = 0;
        uint32_t dwCurrentMemberCount = 0;
        uint32_t dwMaxMemberCount = 0;
        int64_t llGuildMoney = 0;
        uint32_t bHasLand = 0;
    };

    struct SGuildGradeData
    {
        uint8_t byAuthorityFlag = 0;
        std::string strName;
    };

    struct SGuildMemberData
    {
        uint32_t dwPID = 0;
        std::string strName;
        uint8_t byGrade = 0;
        uint8_t byJob = 0;
        uint8_t byLevel = 0;
        uint8_t byGeneralFlag = 0;
        uint32_t dwOffer = 0; // the experience the member has given the guild
    };

    struct SGuildBoardCommentData
    {
        int dwCommentID = 0;
        std::string strName;
        std::string strComment;
    };

    struct SGuildSkillData
    {
        uint8_t bySkillPoint = 0;
        uint8_t bySkillLevel[GUILD_SKILL_MAX_NUM] = {};
        uint16_t wGuildPoint = 0; // dragon power
        uint16_t wMaxGuildPoint = 0;
    };

    using TGuildMemberDataVector = std::vector<SGuildMemberData>;
    using TGuildBoardCommentDataVector = std::vector<SGuildBoardCommentData>;

    CPythonGuild();
    ~CPythonGuild() override = default;

    // Setters of the guild packet receiver.
    void EnableGuild() { m_enabled = 1; }
    SGuildInfo& GetGuildInfoRef() { return m_guildInfo; }
    SGuildSkillData& GetGuildSkillDataRef() { return m_guildSkill; }
    void SetGuildMoney(int64_t money) { m_guildInfo.llGuildMoney = money; }
    void SetGuildEXP(uint8_t level, uint32_t experience);
    void SetGradeData(uint8_t grade, uint8_t authority, const char* name);
    void SetGradeName(uint8_t grade, const char* name);
    void SetGradeAuthority(uint8_t grade, uint8_t authority);
    void ClearBoardComments() { m_comments.clear(); }
    // A comment with an empty text is not stored.
    void RegisterGuildBoardComment(int id, const char* writer, const char* text);
    // A known PID takes the record's general flag, grade, level and offer (name and job stay);
    // an unknown one is appended. Then the statistics are counted and the list sorted by grade.
    void RegisterMember(const SGuildMemberData& member);
    void RemoveMember(uint32_t pid);
    // The list is not re-sorted until the next RegisterMember.
    void ChangeGuildMemberGrade(uint32_t pid, uint8_t grade);
    void ChangeGuildMemberGeneralFlag(uint32_t pid, uint8_t flag);
    // The first name of an id stays; names are cut to 12 characters.
    void RegisterGuildName(uint32_t guildId, const char* name);
    void InsertEnemyGuild(uint32_t guildId);
    void RemoveEnemyGuild(uint32_t guildId);
    void Destroy() { Clear(); }
    // Everything but the board comments back to nothing (the receiver empties those itself).
    void Clear();

    // Getters.
    bool GetGuildName(uint32_t guildId, std::string* name) const;
    uint32_t GetGuildID() const { return m_guildInfo.dwGuildID; }
    // The name in the guild info, up to its terminator or the end of its field.
    std::string GetGuildInfoName() const;
    int IsGuildEnable() const { return m_enabled; }
    uint32_t HasGuildLand() const { return m_guildInfo.bHasLand; }
    uint32_t GetMemberCount() const { return static_cast<uint32_t>(m_members.size()); }
    bool GetMemberDataPtr(uint32_t index, const SGuildMemberData** member) const;
    bool GetMemberDataPtrByPID(uint32_t pid, const SGuildMemberData** member) const;
    bool GetMemberDataPtrByName(const char* name, const SGuildMemberData** member) const;
    bool IsMainPlayer(uint32_t pid) const;
    bool HasGrade(uint8_t grade) const { return m_grades.count(grade) != 0; }
    bool GetGradeDataPtr(uint8_t grade, const SGuildGradeData** data) const;
    const TGuildBoardCommentDataVector& GetGuildBoardCommentVector() const { return m_comments; }
    uint32_t GetEnemyGuildID(uint32_t slot) const;
    bool HasEnemyGuild() const;
    uint32_t GetGuildMemberLevelSummary() const { return m_memberLevelSummary; }
    uint32_t GetGuildMemberLevelAverage() const { return m_memberLevelAverage; }
    uint32_t GetGuildExperienceSummary() const { return m_memberOfferSummary; }

private:
    SGuildMemberData* FindMember(uint32_t pid);
    void RefreshMemberStatistics();
    void SortMembers();

    SGuildInfo m_guildInfo;
    std::map<uint8_t, SGuildGradeData> m_grades;
    TGuildMemberDataVector m_members;
    TGuildBoardCommentDataVector m_comments;
    SGuildSkillData m_guildSkill;
    std::map<uint32_t, std::string> m_guildNames;
    uint32_t m_enemyGuildIds[ENEMY_GUILD_SLOT_MAX_COUNT] = {};
    uint32_t m_memberLevelSummary = 0;
    uint32_t m_memberLevelAverage = 0;
    uint32_t m_memberOfferSummary = 0;
    int m_enabled = 0;
};
