// Game phase receivers of the guild: members, grades, board, skills, wars, money, the names
// of other guilds, guild land and the guild war ranking.
#include "net/PythonNetworkStream.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonMessenger.h"
#include "gamedata/PythonMiniMap.h"
#include "gamedata/PythonPlayer.h"
#include "net/RecordReader.h"
#include "script/PythonUtils.h"
#include "world/PythonBackground.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace
{
#pragma pack(push, 1)
// The first 3 bytes are the common head of a sized record, and the fourth selects the branch in
// ReadGuildBody.
struct TPacketGCGuildHead
{
    uint8_t header;
    uint16_t size;
    uint8_t subheader;
};
static_assert(sizeof(TPacketGCGuildHead) == 4);

// The entry has a variable length: 13 bytes, followed by a 25 byte name if nameFollows is not 0,
// so 38 in that case. Entries therefore have to be read one after another.
struct TGuildMemberEntry
{
    uint32_t pid;
    uint8_t grade;
    uint8_t isGeneral;
    uint8_t job;
    uint8_t level;
    uint32_t offer;
    uint8_t nameFollows;
};
static_assert(sizeof(TGuildMemberEntry) == 13);

struct TGuildGradeEntry
{
    uint8_t grade;
    char name[9];
    uint8_t authority;
};
static_assert(sizeof(TGuildGradeEntry) == 11);

// A part of TGuildGradeEntry for a change of the name alone; TGuildGradeAuthority is its
// counterpart for the authority.
struct TGuildGradeName
{
    uint8_t grade;
    char name[9];
};

struct TGuildGradeAuthority
{
    uint8_t grade;
    uint8_t authority;
};

struct TGuildInfo
{
    uint16_t memberCount;
    uint16_t maxMemberCount;
    uint32_t guildId;
    uint32_t masterPid;
    uint32_t experience;
    uint8_t level;
    // The field has 12 bytes. Together with the unused byte behind it, it keeps the money halves
    // at their places in the 39 byte record.
    char name[12];
    uint8_t unused;
    // The money comes as two 32-bit halves that ReadGuildBody joins. The money change record
    // carries one 64-bit value instead.
    uint32_t moneyLow;
    uint32_t moneyHigh;
    uint8_t hasLand;
};
static_assert(sizeof(TGuildInfo) == 39);

struct TGuildComment
{
    uint32_t id;
    char writer[25];
    char message[51];
};
static_assert(sizeof(TGuildComment) == 80);

struct TGuildExperience
{
    uint8_t level;
    uint32_t experience;
};

// Shared by two sub-headers: value is the new grade for one and the general flag for the other.
struct TGuildMemberGrade
{
    uint32_t pid;
    uint8_t value;
};

struct TGuildSkillInfo
{
    uint8_t skillPoint;
    uint8_t skillLevels[12];
    uint16_t guildPoint;
    uint16_t maxGuildPoint;
};
static_assert(sizeof(TGuildSkillInfo) == 17);

struct TGuildInvite
{
    uint32_t guildId;
    char name[12];
};

// In the packed layout the 32-bit values begin at offset 10 and are not aligned, which is why the
// reader copies them out before passing them on.
struct TGuildWar
{
    uint32_t guildSelf;
    uint32_t guildOpponent;
    uint8_t type;
    uint8_t state;
    int32_t values[3];
    uint8_t flags[4];
};
static_assert(sizeof(TGuildWar) == 26);

struct TGuildName
{
    uint32_t guildId;
    char name[12];
};
static_assert(sizeof(TGuildName) == 16);

// Two guild ids of a war, used for the list of running wars and for the list of ended ones.
struct TGuildPair
{
    uint32_t first;
    uint32_t second;
};

struct TGuildWarPoints
{
    uint32_t values[3];
};

// Position and extent are sent as a corner with width and height. The minimap takes them in this
// form, while the background wants two corners.
struct TGuildArea
{
    uint32_t areaId;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    uint32_t guildId;
};
static_assert(sizeof(TGuildArea) == 24);

// Both types share this layout. Type 0 uses every field after the type; type 1 uses just value2 to
// value4 and the 64-bit value.
struct TPacketGCGuildWarRank
{
    uint8_t header;
    uint8_t type;
    char name[25];
    int64_t value;
    uint8_t value0;
    uint16_t value1;
    uint8_t value2;
    uint8_t value3;
    uint8_t value4;
};
static_assert(sizeof(TPacketGCGuildWarRank) == 41);
#pragma pack(pop)

// The numbers are those on the wire and have gaps, 4 for example, so they are written out. A
// number without a name ends in the default branch of ReadGuildBody.
enum
{
    GUILD_SUBHEADER_GC_LOGIN = 0,
    GUILD_SUBHEADER_GC_LOGOUT = 1,
    GUILD_SUBHEADER_GC_LIST = 2,
    GUILD_SUBHEADER_GC_GRADE = 3,
    GUILD_SUBHEADER_GC_REMOVE = 5,
    GUILD_SUBHEADER_GC_GRADE_NAME = 6,
    GUILD_SUBHEADER_GC_GRADE_AUTH = 7,
    GUILD_SUBHEADER_GC_INFO = 8,
    GUILD_SUBHEADER_GC_COMMENTS = 9,
    GUILD_SUBHEADER_GC_CHANGE_EXP = 10,
    GUILD_SUBHEADER_GC_CHANGE_MEMBER_GRADE = 11,
    GUILD_SUBHEADER_GC_SKILL_INFO = 12,
    GUILD_SUBHEADER_GC_CHANGE_MEMBER_GENERAL = 13,
    GUILD_SUBHEADER_GC_GUILD_INVITE = 14,
    GUILD_SUBHEADER_GC_WAR = 15,
    GUILD_SUBHEADER_GC_GUILD_NAME = 16,
    GUILD_SUBHEADER_GC_GUILD_WAR_LIST = 17,
    GUILD_SUBHEADER_GC_GUILD_WAR_END_LIST = 18,
    GUILD_SUBHEADER_GC_WAR_POINT = 19,
    GUILD_SUBHEADER_GC_MONEY_CHANGE = 20,
};

// States that GuildWarChanged acts upon. The numbers between them are accepted and have no effect.
enum
{
    GUILD_WAR_SEND_DECLARE = 1,
    GUILD_WAR_RECV_DECLARE = 3,
    GUILD_WAR_ON_WAR = 6,
    GUILD_WAR_END = 7,
};

// The pointer is the one GetName gives for the player, so a caller that needs it for longer should
// copy it, as ReadGuildMemberList does.
const char* OwnName()
{
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    return player ? player->GetName() : "";
}

// A piece of a guild record that runs past the record's end: logged, and the record refused.
bool ShortGuildRecord(uint8_t subheader, std::size_t size)
{
    TraceError("CPythonNetworkStream::RecvGuild: sub-header %d runs past the record of %zu bytes", int(subheader),
               size);
    return false;
}
} // namespace

bool CPythonNetworkStream::RecvGuild()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    TPacketGCGuildHead head;
    // The head is copied out below, so its 4 bytes must be there first. RecvSizedRecord may
    // deliver fewer, which is logged and refused.
    if (record.size() < sizeof(head))
    {
        TraceError("CPythonNetworkStream::RecvGuild: a record of %zu bytes has no sub-header", record.size());
        return false;
    }
    std::memcpy(&head, record.data(), sizeof(head));
    CRecordReader reader(record.data() + sizeof(head), record.size() - sizeof(head));
    // False from the body reader has the single meaning that the record was too short, which makes
    // this one log line fit all branches.
    if (!ReadGuildBody(head.subheader, reader))
        return ShortGuildRecord(head.subheader, record.size());
    return true;
}

// Each branch reads its body before it uses the guild or messenger. Either may be missing; the
// record is then still consumed and the refresh still requested where there is one. Unknown
// sub-headers return true.
bool CPythonNetworkStream::ReadGuildBody(uint8_t subheader, CRecordReader& reader)
{
    CPythonGuild* guild = CPythonGuild::InstancePtr();
    CPythonMessenger* messenger = CPythonMessenger::InstancePtr();

    switch (subheader)
    {
    case GUILD_SUBHEADER_GC_LOGIN:
    case GUILD_SUBHEADER_GC_LOGOUT: {
        // Only the pid is sent, so the name for the messenger comes from the member list, which
        // must have arrived before.
        uint32_t pid = 0;
        if (!reader.Read(&pid))
            return false;
        const CPythonGuild::SGuildMemberData* member = nullptr;
        // A pid that is not in the list is ignored, and so is the player's own, since the
        // messenger does not list the player among the guild members.
        if (!guild || !messenger || !guild->GetMemberDataPtrByPID(pid, &member) || member->strName == OwnName())
            return true;
        if (subheader == GUILD_SUBHEADER_GC_LOGIN)
            messenger->LoginGuildMember(member->strName.c_str());
        else
            messenger->LogoutGuildMember(member->strName.c_str());
        return true;
    }
    case GUILD_SUBHEADER_GC_LIST: return ReadGuildMemberList(reader);
    case GUILD_SUBHEADER_GC_GRADE: {
        uint8_t count = 0;
        // The size of all rows is checked before the first is stored: a count of 3 needs 33 bytes.
        // A short record thus changes no grade, and the reads in the loop need no check.
        if (!reader.Read(&count) || reader.Remaining() < count * sizeof(TGuildGradeEntry))
            return false;
        for (int i = 0; i < count; ++i)
        {
            TGuildGradeEntry grade{};
            reader.Read(&grade);
            if (guild)
                guild->SetGradeData(grade.grade, grade.authority, ReadTextField(grade.name).c_str());
        }
        // Requested once after the loop. A grade name shows on the grade page and in the combo box
        // of the member page, so both are renewed.
        RequestRefresh(REFRESH_GUILD_GRADE_PAGE);
        RequestRefresh(REFRESH_GUILD_MEMBER_PAGE_GRADE_COMBO_BOX);
        return true;
    }
    case GUILD_SUBHEADER_GC_REMOVE: {
        uint32_t pid = 0;
        if (!reader.Read(&pid))
            return false;
        RemoveGuildMember(pid);
        Tracef(" <Remove> %d\n", int(pid));
        return true;
    }
    case GUILD_SUBHEADER_GC_GRADE_NAME: {
        TGuildGradeName grade{};
        if (!reader.Read(&grade))
            return false;
        const std::string name = ReadTextField(grade.name);
        if (guild)
            guild->SetGradeName(grade.grade, name.c_str());
        CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshGuildGrade");
        Tracef(" <Change Grade Name> %d, %s\n", int(grade.grade), name.c_str());
        RequestRefresh(REFRESH_GUILD_GRADE_PAGE);
        RequestRefresh(REFRESH_GUILD_MEMBER_PAGE_GRADE_COMBO_BOX);
        return true;
    }
    case GUILD_SUBHEADER_GC_GRADE_AUTH: {
        TGuildGradeAuthority grade{};
        if (!reader.Read(&grade))
            return false;
        // The authority does not appear in the combo box, so unlike the name change this branch
        // asks for the grade page alone.
        if (guild)
            guild->SetGradeAuthority(grade.grade, grade.authority);
        CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshGuildGrade");
        Tracef(" <Change Grade Authority> %d, %d\n", int(grade.grade), int(grade.authority));
        RequestRefresh(REFRESH_GUILD_GRADE_PAGE);
        return true;
    }
    case GUILD_SUBHEADER_GC_INFO: {
        TGuildInfo info{};
        if (!reader.Read(&info))
            return false;
        if (guild)
        {
            guild->EnableGuild();
            CPythonGuild::SGuildInfo& stored = guild->GetGuildInfoRef();
            // Reset to defaults first, so fields that this record does not carry do not keep
            // values of an earlier guild.
            stored = CPythonGuild::SGuildInfo{};
            stored.dwGuildID = info.guildId;
            CopyTextField(stored.szGuildName, ReadTextField(info.name));
            stored.dwMasterPID = info.masterPid;
            stored.dwGuildLevel = info.level;
            stored.dwCurrentExperience = info.experience;
            stored.dwCurrentMemberCount = info.memberCount;
            stored.dwMaxMemberCount = info.maxMemberCount;
            // The halves are widened before the shift, as shifting a 32-bit value by 32 is
            // undefined. A low half of 5 and a high half of 1 give 4294967301.
            stored.llGuildMoney = static_cast<int64_t>(uint64_t(info.moneyLow) | (uint64_t(info.moneyHigh) << 32));
            stored.bHasLand = info.hasLand;
        }
        RequestRefresh(REFRESH_GUILD_INFO_PAGE);
        return true;
    }
    case GUILD_SUBHEADER_GC_COMMENTS: {
        uint8_t count = 0;
        // Checked before the board is cleared, so a short record leaves the old comments in place.
        // Two comments need 160 bytes.
        if (!reader.Read(&count) || reader.Remaining() < count * sizeof(TGuildComment))
            return false;
        // The record holds the complete board, so the old comments go first; a count of 0 leaves
        // it empty.
        if (guild)
            guild->ClearBoardComments();
        for (int i = 0; i < count; ++i)
        {
            TGuildComment comment{};
            reader.Read(&comment);
            if (guild)
                guild->RegisterGuildBoardComment(static_cast<int>(comment.id), ReadTextField(comment.writer).c_str(),
                                                 ReadTextField(comment.message).c_str());
        }
        RequestRefresh(REFRESH_GUILD_BOARD_PAGE);
        return true;
    }
    case GUILD_SUBHEADER_GC_CHANGE_EXP: {
        TGuildExperience experience{};
        if (!reader.Read(&experience))
            return false;
        if (guild)
            guild->SetGuildEXP(experience.level, experience.experience);
        Tracef(" <ChangeEXP> %d, %d\n", int(experience.level), int(experience.experience));
        RequestRefresh(REFRESH_GUILD_INFO_PAGE);
        return true;
    }
    case GUILD_SUBHEADER_GC_CHANGE_MEMBER_GRADE:
    case GUILD_SUBHEADER_GC_CHANGE_MEMBER_GENERAL: {
        TGuildMemberGrade change{};
        if (!reader.Read(&change))
            return false;
        // Both sub-headers have the same body; this flag chooses the setter and the trace text.
        const bool grade = subheader == GUILD_SUBHEADER_GC_CHANGE_MEMBER_GRADE;
        if (guild && grade)
            guild->ChangeGuildMemberGrade(change.pid, change.value);
        else if (guild)
            guild->ChangeGuildMemberGeneralFlag(change.pid, change.value);
        Tracef(grade ? " <ChangeMemberGrade> %d, %d\n" : " <ChangeMemberGeneralFlag> %d, %d\n", int(change.pid),
               int(change.value));
        RequestRefresh(REFRESH_GUILD_MEMBER_PAGE);
        return true;
    }
    case GUILD_SUBHEADER_GC_SKILL_INFO: {
        TGuildSkillInfo skills{};
        if (!reader.Read(&skills))
            return false;
        if (guild)
        {
            // A reference into the guild's own data, so the assignments take effect at once and
            // the refresh below shows them.
            CPythonGuild::SGuildSkillData& stored = guild->GetGuildSkillDataRef();
            stored.bySkillPoint = skills.skillPoint;
            // The length is that of the stored array, which must not grow beyond the 12 levels of
            // the record.
            std::memcpy(stored.bySkillLevel, skills.skillLevels, sizeof(stored.bySkillLevel));
            stored.wGuildPoint = skills.guildPoint;
            stored.wMaxGuildPoint = skills.maxGuildPoint;
        }
        Tracef(" <SkillInfo> %d / %d, %d\n", int(skills.skillPoint), int(skills.guildPoint), int(skills.maxGuildPoint));
        RequestRefresh(REFRESH_GUILD_SKILL_PAGE);
        return true;
    }
    case GUILD_SUBHEADER_GC_GUILD_INVITE: {
        TGuildInvite invite{};
        if (!reader.Read(&invite))
            return false;
        const std::string name = ReadTextField(invite.name);
        CallGameWindow("RecvGuildInviteQuestion", Py_BuildValue("(IN)", invite.guildId, Py_BuildText(name)));
        Tracef(" <Guild Invite> %d, %s\n", int(invite.guildId), name.c_str());
        return true;
    }
    case GUILD_SUBHEADER_GC_WAR: {
        TGuildWar war{};
        if (!reader.Read(&war))
            return false;
        // GuildWarChanged takes references to whole arrays. The members of the packed record are
        // not aligned for that, so local copies are passed.
        int32_t values[3];
        uint8_t flags[4];
        std::memcpy(values, war.values, sizeof(values));
        std::memcpy(flags, war.flags, sizeof(flags));
        GuildWarChanged(war.guildSelf, war.guildOpponent, war.type, war.state, values, flags);
        return true;
    }
    case GUILD_SUBHEADER_GC_GUILD_NAME:
        // Names follow each other up to the end, and an empty body is accepted. With 28 bytes the
        // first name is registered and the 12 left over refuse the record; the registered name
        // stays.
        while (reader.Remaining() > 0)
        {
            TGuildName name{};
            if (!reader.Read(&name))
                return false;
            if (guild)
                guild->RegisterGuildName(name.guildId, ReadTextField(name.name).c_str());
        }
        return true;
    case GUILD_SUBHEADER_GC_GUILD_WAR_LIST:
    case GUILD_SUBHEADER_GC_GUILD_WAR_END_LIST:
        while (reader.Remaining() > 0)
        {
            TGuildPair pair{};
            if (!reader.Read(&pair))
                return false;
            // One loop serves both lists: the running wars insert the pair as a key, the ended
            // ones remove it.
            const bool starts = subheader == GUILD_SUBHEADER_GC_GUILD_WAR_LIST;
            Tracef(starts ? " >> GulidWarList [%d vs %d]\n" : " >> GulidWarEndList [%d vs %d]\n", int(pair.first),
                   int(pair.second));
            if (starts)
                CInstanceBase::InsertGVGKey(pair.first, pair.second);
            else
                CInstanceBase::RemoveGVGKey(pair.first, pair.second);
            // Done after the key has changed, so the names above the characters of both guilds are
            // refreshed with the new state of war.
            if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
                characters->RefreshGuildTextTails(pair.first, pair.second);
        }
        return true;
    case GUILD_SUBHEADER_GC_WAR_POINT: {
        TGuildWarPoints points{};
        if (!reader.Read(&points))
            return false;
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_GuildWar_OnRecvPoint", "(III)", points.values[0], points.values[1],
                        points.values[2]);
        return true;
    }
    case GUILD_SUBHEADER_GC_MONEY_CHANGE: {
        // A single signed 64-bit value that replaces the stored total; it is not added to it.
        int64_t money = 0;
        if (!reader.Read(&money))
            return false;
        if (guild)
            guild->SetGuildMoney(money);
        RequestRefresh(REFRESH_GUILD_INFO_PAGE);
        Tracef(" >> Guild Money Change : %lld\n", static_cast<long long>(money));
        return true;
    }
    default: return true;
    }
}

// Adds or updates members from entries of varying length. A short entry returns false before the
// refresh requests, while the members read up to then stay registered.
bool CPythonNetworkStream::ReadGuildMemberList(CRecordReader& reader)
{
    CPythonGuild* guild = CPythonGuild::InstancePtr();
    CPythonMessenger* messenger = CPythonMessenger::InstancePtr();
    // Copied once before the loop, so the comparison does not depend on the player object while
    // the members are processed.
    const std::string ownName = OwnName();
    while (reader.Remaining() > 0)
    {
        TGuildMemberEntry entry{};
        if (!reader.Read(&entry))
            return false;
        std::string name;
        // Without a name in the entry, the one already known for the pid is used, cut to 24
        // characters like a name from the 25 byte field. For an unknown pid it stays empty.
        if (entry.nameFollows)
        {
            char text[25];
            if (!reader.Read(&text))
                return false;
            name = ReadTextField(text);
        }
        else if (const CPythonGuild::SGuildMemberData* known = nullptr;
                 guild && guild->GetMemberDataPtrByPID(entry.pid, &known))
            name = known->strName.substr(0, 24);

        if (guild)
        {
            CPythonGuild::SGuildMemberData member;
            member.dwPID = entry.pid;
            member.byGrade = entry.grade;
            member.byGeneralFlag = entry.isGeneral;
            member.byJob = entry.job;
            member.byLevel = entry.level;
            member.dwOffer = entry.offer;
            member.strName = name;
            guild->RegisterMember(member);
        }
        // The player is registered as a member above but is kept out of the messenger's list.
        if (messenger && name != ownName)
            messenger->AppendGuildMember(name.c_str());
        CallGameWindow("RefreshTargetBoardByName", Py_BuildValue("(N)", Py_BuildText(name)));
    }
    // Requested after the whole list, so the pages are renewed once and not for each member.
    RequestRefresh(REFRESH_GUILD_INFO_PAGE);
    RequestRefresh(REFRESH_GUILD_MEMBER_PAGE);
    RequestRefresh(REFRESH_MESSENGER);
    RequestRefresh(REFRESH_CHARACTER);
    return true;
}

// Has two paths. If the player is the one removed, all guild data goes; otherwise one member is
// taken from the guild and the messenger. Without guild data the second path runs.
void CPythonNetworkStream::RemoveGuildMember(uint32_t pid)
{
    CPythonGuild* guild = CPythonGuild::InstancePtr();
    CPythonMessenger* messenger = CPythonMessenger::InstancePtr();
    if (guild && guild->IsMainPlayer(pid))
    {
        // The stored guild goes before the script is told to delete its window, and the ids are
        // set to 0 before the refreshes are requested, so these no longer find the old membership.
        guild->Destroy();
        CallPhaseWindow(PHASE_WINDOW_GAME, "DeleteGuild");
        if (messenger)
            messenger->RemoveAllGuildMember();
        SetGuildID(0);
        SetMarkUploadValues(0);
        RequestRefresh(REFRESH_MESSENGER);
        CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshTargetBoard");
        RequestRefresh(REFRESH_CHARACTER);
        return;
    }
    // Kept as a copy because member points into the guild's data, which RemoveMember changes,
    // while the name is still needed for the target board.
    std::string name;
    const CPythonGuild::SGuildMemberData* member = nullptr;
    if (guild && guild->GetMemberDataPtrByPID(pid, &member))
        name = member->strName;
    // The messenger knows members by name and the guild by pid. For an unknown pid the name is
    // empty, and the calls are made all the same.
    if (messenger)
        messenger->RemoveGuildMember(name.c_str());
    if (guild)
        guild->RemoveMember(pid);
    CallGameWindow("RefreshTargetBoardByName", Py_BuildValue("(N)", Py_BuildText(name)));
    RequestRefresh(REFRESH_GUILD_MEMBER_PAGE);
}

// Passes a change of war state to the script and keeps the list of enemy guilds in step. The type,
// values and flags matter for a received declaration alone.
void CPythonNetworkStream::GuildWarChanged(uint32_t self, uint32_t opponent, uint8_t type, uint8_t state,
                                           const int32_t (&values)[3], const uint8_t (&flags)[4])
{
    CPythonGuild* guild = CPythonGuild::InstancePtr();
    switch (state)
    {
    case GUILD_WAR_SEND_DECLARE:
        Tracef(" >> GUILD_SUBHEADER_GC_WAR : GUILD_WAR_SEND_DECLARE\n");
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_GuildWar_OnSendDeclare", "(I)", opponent);
        break;
    case GUILD_WAR_RECV_DECLARE:
        Tracef(" >> GUILD_SUBHEADER_GC_WAR : GUILD_WAR_RECV_DECLARE\n");
        // The flags are reduced to 0 or 1, so a byte of 5 arrives as 1.
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_GuildWar_OnRecvDeclare", "(iiiiiiiii)", int(opponent), int(type),
                        values[0], values[1], values[2], flags[0] ? 1 : 0, flags[1] ? 1 : 0, flags[2] ? 1 : 0,
                        flags[3] ? 1 : 0);
        break;
    case GUILD_WAR_ON_WAR:
        Tracef(" >> GUILD_SUBHEADER_GC_WAR : GUILD_WAR_ON_WAR : %d, %d\n", int(self), int(opponent));
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_GuildWar_OnStart", "(II)", self, opponent);
        // The enemy is entered after OnStart has run, so the script callback still sees the list
        // without it. The end of a war follows the same order.
        if (guild)
            guild->InsertEnemyGuild(opponent);
        break;
    case GUILD_WAR_END:
        Tracef(" >> GUILD_SUBHEADER_GC_WAR : GUILD_WAR_END\n");
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_GuildWar_OnEnd", "(II)", self, opponent);
        if (guild)
            guild->RemoveEnemyGuild(opponent);
        break;
    default: break;
    }
}

bool CPythonNetworkStream::RecvGuildAreaListPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    // The areas start after the 3 leading bytes, and as they have no count, the rest of the record
    // decides how many there are.
    CRecordReader reader(record.data() + 3, record.size() - 3);
    CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr();
    CPythonBackground* background = CPythonBackground::InstancePtr();
    // The record replaces the whole list. Both views are emptied before reading, so a record
    // without areas removes them all.
    if (minimap)
        minimap->ClearGuildArea();
    if (background)
        background->ClearGuildArea();

    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    // May be null while no main character exists. The minimap still gets its areas then, but none
    // is registered with the background.
    const CInstanceBase* main = characters ? characters->GetMainInstancePtr() : nullptr;
    std::vector<uint32_t> guildIds;
    TGuildArea area{};
    while (reader.Read(&area))
    {
        if (minimap)
            minimap->RegisterGuildArea(area.areaId, area.guildId, static_cast<uint32_t>(area.x),
                                       static_cast<uint32_t>(area.y), static_cast<uint32_t>(area.width),
                                       static_cast<uint32_t>(area.height));
        // The minimap shows the land of every guild, the background just that of the main
        // character's own guild, so the guild id must be known when this record arrives.
        if (background && main && main->GetGuildID() == area.guildId)
        {
            // The far corner of an area near the end of the coordinate range stays inside it.
            const auto end = [](int32_t start, int32_t size) {
                // Added in 64 bits and then limited: 1000 and 500 give 1500, while 2147483600 and
                // 100 stop at 2147483647 instead of overflowing.
                return int32_t(std::clamp<int64_t>(int64_t(start) + size, INT32_MIN, INT32_MAX));
            };
            background->RegisterGuildArea(area.x, area.y, end(area.x, area.width), end(area.y, area.height));
            background->VisibleGuildArea();
        }
        // An id of 0 means that the land has no owner, so there is no symbol to fetch. A guild
        // with several areas is entered several times.
        if (area.guildId != 0)
            guildIds.push_back(area.guildId);
    }
    // An incomplete area at the end is logged, and the whole ones before it stay registered.
    if (reader.Remaining() != 0)
        TraceError("CPythonNetworkStream::RecvGuildAreaListPacket: %zu bytes after the last whole area are ignored",
                   reader.Remaining());
    if (characters)
        characters->RefreshAllGuildMark();
    // Called once with all ids, and skipped when no area has an owner.
    if (!guildIds.empty())
        DownloadGuildSymbols(guildIds);
    return true;
}

bool CPythonNetworkStream::RecvGuildWarRankPacket()
{
    TPacketGCGuildWarRank record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // Type 0 sends a full ranking row with value0 first and the 64-bit value last. Type 1 sends
    // three of the small fields and that value. Other types are read and dropped.
    if (record.type == 0)
        CallGameWindow("GuildWarRankUpdate",
                       Py_BuildValue("(iNiiiiL)", int(record.value0), Py_BuildText(ReadTextField(record.name)),
                                     int(record.value1), int(record.value2), int(record.value3), int(record.value4),
                                     static_cast<long long>(record.value)));
    else if (record.type == 1)
        CallPhaseWindow(PHASE_WINDOW_GAME, "GuildWarDamageUpdate", "(iiiL)", int(record.value2), int(record.value3),
                        int(record.value4), static_cast<long long>(record.value));
    return true;
}
