// The guild script module: the guild window reads the guild state through it. A bad argument
// list does nothing and answers None; ids, indexes and grades the state does not hold give the
// fallback values ("Noname", "?", -1, 0).
#include "gamedata/GameDataModules.h"

#include "config/LocaleService.h"
#include "gamedata/GuildMarkManager.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonPlayer.h"
#include "script/ScriptArguments.h"

#include <map>
#include <optional>

namespace
{
using namespace scriptbind;

// Marks are kept 1280 to an image.
constexpr int kMarksPerImage = 1280;
// From this level on the guild window shows no experience.
constexpr uint32_t kGuildExperienceMaxLevel = 20;
constexpr const char* kNoName = "Noname";
constexpr const char* kUnknownGrade = "?";

// The guild skill index: skill id -> index into the 12 guild skill levels. Scripts fill it.
std::map<uint32_t, int>& SkillIndex()
{
    // Lives for the whole program and is not part of CPythonGuild, so Destroy has to empty it
    // separately.
    static std::map<uint32_t, int> index;
    return index;
}

// Given to BindOrNone beside each function whose first parameter is the guild state. The functions
// bound without it work on the mark manager or the skill index alone.
CPythonGuild* Guild()
{
    return Require<CPythonGuild>("guild: the guild state");
}

// The N format hands the references made by Py_BuildText over to the tuple, so nothing is released
// here; with O each text would keep one reference too many and leak.
PyObject* TextTuple3(int id, const std::string& a, const std::string& b)
{
    return Py_BuildValue("(iNN)", id, Py_BuildText(a), Py_BuildText(b));
}

// A grade argument names a grade only within a byte.
bool FindGrade(const CPythonGuild& guild, int grade, const CPythonGuild::SGuildGradeData** data)
{
    // The range is tested before the cast, because the cast alone would wrap: 256 would become 0
    // and find the data of grade 0.
    return grade >= 0 && grade <= 0xFF && guild.GetGradeDataPtr(static_cast<uint8_t>(grade), data);
}

// The level of the skill slot, 0 for an index outside the 12 slots.
int SkillLevelAt(CPythonGuild& guild, int index)
{
    // SetSkillIndex stores whatever index a script gives it, so this check is what keeps a bad one
    // from reading outside the array. Valid indexes are 0 to 11.
    if (index < 0 || static_cast<std::size_t>(index) >= CPythonGuild::GUILD_SKILL_MAX_NUM)
        return 0;
    return guild.GetGuildSkillDataRef().bySkillLevel[index];
}

int IsGuildEnable(CPythonGuild& guild)
{
    return guild.IsGuildEnable();
}

int GuildIDToMarkID(int guildId)
{
    const CGuildMarkManager* marks = CGuildMarkManager::InstancePtr();
    return marks ? marks->GetMarkID(static_cast<uint32_t>(guildId)) : -1;
}

std::string GetMarkImageFilenameByMarkID(int markId)
{
    const CGuildMarkManager* marks = CGuildMarkManager::InstancePtr();
    std::string fileName;
    // Whole division picks the image: marks 0 to 1279 are in image 0 and mark 1280 begins image 1.
    // Without a manager, or when it gives no file name, the text is empty.
    if (!marks || !marks->GetMarkImageFilename(static_cast<uint32_t>(markId / kMarksPerImage), &fileName))
        return {};
    return fileName;
}

int GetMarkIndexByMarkID(int markId)
{
    // The place of the mark inside its image, the remainder of the division in
    // GetMarkImageFilenameByMarkID: mark 1300 is in image 1 at place 20.
    return markId % kMarksPerImage;
}

uint32_t GetGuildID(CPythonGuild& guild)
{
    return guild.GetGuildID();
}

uint32_t HasGuildLand(CPythonGuild& guild)
{
    return guild.HasGuildLand();
}

std::string GetGuildName(CPythonGuild& guild, std::optional<int> guildId)
{
    // Called without an argument it gives the name of the player's own guild from the guild info;
    // with an id it looks in the register of guild names.
    if (!guildId)
        return guild.GetGuildInfoName();
    std::string name;
    return guild.GetGuildName(static_cast<uint32_t>(*guildId), &name) ? name : kNoName;
}

// The guild info holds the master's PID but no name, so the name is taken from the member list and
// stays at the fallback until the master is registered there.
std::string GetGuildMasterName(CPythonGuild& guild)
{
    const CPythonGuild::SGuildMemberData* master = nullptr;
    return guild.GetMemberDataPtrByPID(guild.GetGuildInfoRef().dwMasterPID, &master) ? master->strName : kNoName;
}

// Goes from slot to guild id to registered name. Unlike GetGuildName it answers an empty text when
// a step fails, be it a missing slot, a slot with id 0 or a guild whose name is not registered
// yet.
std::string GetEnemyGuildName(CPythonGuild& guild, std::optional<int> slot)
{
    std::string name;
    if (!slot || *slot < 0)
        return name;
    const uint32_t guildId = guild.GetEnemyGuildID(static_cast<uint32_t>(*slot));
    if (guildId == 0 || !guild.GetGuildName(guildId, &name))
        return {};
    return name;
}

int64_t GetGuildMoney(CPythonGuild& guild)
{
    return guild.GetGuildInfoRef().llGuildMoney;
}

int GetGuildBoardCommentCount(CPythonGuild& guild)
{
    return static_cast<int>(guild.GetGuildBoardCommentVector().size());
}

PyObject* GetGuildBoardCommentData(CPythonGuild& guild, int index)
{
    const CPythonGuild::TGuildBoardCommentDataVector& comments = guild.GetGuildBoardCommentVector();
    if (index < 0 || static_cast<std::size_t>(index) >= comments.size())
        return TextTuple3(0, kNoName, kNoName);
    const CPythonGuild::SGuildBoardCommentData& comment = comments[static_cast<std::size_t>(index)];
    return TextTuple3(comment.dwCommentID, comment.strName, comment.strComment);
}

uint32_t GetGuildLevel(CPythonGuild& guild)
{
    return guild.GetGuildInfoRef().dwGuildLevel;
}

// Answers the experience gained and what is still missing for the next level: with 300 gained and
// 1000 needed at this level the pair is (300, 700).
PyObject* GetGuildExperience(CPythonGuild& guild)
{
    const CPythonGuild::SGuildInfo& info = guild.GetGuildInfoRef();
    if (info.dwGuildLevel >= kGuildExperienceMaxLevel)
        return Py_BuildValue("(ii)", 0, 0);
    // Made a signed int so that the subtraction below can go under zero instead of wrapping.
    const int experience = static_cast<int>(info.dwCurrentExperience);
    const int levelExperience = LocaleService_GetGuildExperience(static_cast<int>(info.dwGuildLevel));
    return Py_BuildValue("(ii)", experience, levelExperience - experience);
}

// These counts come from the guild info, whereas GetMemberCount counts the records in the member
// list, so the two can differ while members are still being registered.
PyObject* GetGuildMemberCount(CPythonGuild& guild)
{
    const CPythonGuild::SGuildInfo& info = guild.GetGuildInfoRef();
    return Py_BuildValue("(II)", info.dwCurrentMemberCount, info.dwMaxMemberCount);
}

uint32_t GetGuildMemberLevelSummary(CPythonGuild& guild)
{
    return guild.GetGuildMemberLevelSummary();
}

uint32_t GetGuildMemberLevelAverage(CPythonGuild& guild)
{
    return guild.GetGuildMemberLevelAverage();
}

uint32_t GetGuildExperienceSummary(CPythonGuild& guild)
{
    return guild.GetGuildExperienceSummary();
}

int GetGuildSkillPoint(CPythonGuild& guild)
{
    return guild.GetGuildSkillDataRef().bySkillPoint;
}

PyObject* GetDragonPowerPoint(CPythonGuild& guild)
{
    const CPythonGuild::SGuildSkillData& skill = guild.GetGuildSkillDataRef();
    return Py_BuildValue("(ii)", int(skill.wGuildPoint), int(skill.wMaxGuildPoint));
}

int GetGuildSkillLevel(CPythonGuild& guild, int index)
{
    return SkillLevelAt(guild, index);
}

int GetSkillLevel(CPythonGuild& guild, int skillId)
{
    const auto found = SkillIndex().find(static_cast<uint32_t>(skillId));
    // A skill id that was never entered gives level 0, and so does one whose stored index lies
    // outside the 12 slots.
    return found == SkillIndex().end() ? 0 : SkillLevelAt(guild, found->second);
}

int GetSkillMaxLevelNew(CPythonGuild& guild, int skillId)
{
    return GetSkillLevel(guild, skillId);
}

void SetSkillIndex(int skillId, int index)
{
    // An existing entry is left alone: after skill 5 is set to index 0, setting it to 3 changes
    // nothing until Destroy has emptied the index.
    SkillIndex().try_emplace(static_cast<uint32_t>(skillId), index);
}

int GetSkillIndex(int skillId)
{
    const auto found = SkillIndex().find(static_cast<uint32_t>(skillId));
    return found == SkillIndex().end() ? 0 : found->second;
}

PyObject* GetGradeData(CPythonGuild& guild, int grade)
{
    const CPythonGuild::SGuildGradeData* data = nullptr;
    if (!FindGrade(guild, grade, &data))
        return Py_BuildValue("(Ni)", Py_BuildText(kUnknownGrade), 0);
    return Py_BuildValue("(Ni)", Py_BuildText(data->strName), int(data->byAuthorityFlag));
}

std::string GetGradeName(CPythonGuild& guild, int grade)
{
    const CPythonGuild::SGuildGradeData* data = nullptr;
    return FindGrade(guild, grade, &data) ? data->strName : kUnknownGrade;
}

uint32_t GetMemberCount(CPythonGuild& guild)
{
    return guild.GetMemberCount();
}

// Shared by the functions that take a member index. RegisterMember sorts the list, so an index may
// mean another member afterwards; a PID from MemberIndexToPID does not shift.
const CPythonGuild::SGuildMemberData* MemberAt(const CPythonGuild& guild, int index)
{
    const CPythonGuild::SGuildMemberData* member = nullptr;
    if (index < 0 || !guild.GetMemberDataPtr(static_cast<uint32_t>(index), &member))
        return nullptr;
    return member;
}

PyObject* GetMemberData(CPythonGuild& guild, int index)
{
    const CPythonGuild::SGuildMemberData* member = MemberAt(guild, index);
    // Has the same shape as a found member, so scripts can unpack either. The -1 is signed, while
    // a real PID goes out unsigned below, so no member's PID can read as -1.
    if (!member)
        return Py_BuildValue("(iNiiiii)", -1, Py_BuildText(""), 0, 0, 0, 0, 0);
    // The offer comes before the general flag, the other way round from SGuildMemberData. Scripts
    // get the fields by position, so the order must stay.
    return Py_BuildValue("(INiiiIi)", member->dwPID, Py_BuildText(member->strName), int(member->byGrade),
                         int(member->byJob), int(member->byLevel), member->dwOffer, int(member->byGeneralFlag));
}

PyObject* MemberIndexToPID(CPythonGuild& guild, int index)
{
    const CPythonGuild::SGuildMemberData* member = MemberAt(guild, index);
    return member ? PyLong_FromUnsignedLong(member->dwPID) : PyLong_FromLong(-1);
}

bool IsMember(CPythonGuild& guild, int index)
{
    return MemberAt(guild, index) != nullptr;
}

bool IsMemberByName(CPythonGuild& guild, const std::string& name)
{
    const CPythonGuild::SGuildMemberData* member = nullptr;
    return guild.GetMemberDataPtrByName(name.c_str(), &member);
}

bool MainPlayerHasAuthority(CPythonGuild& guild, int authority)
{
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    const CPythonGuild::SGuildMemberData* member = nullptr;
    const CPythonGuild::SGuildGradeData* grade = nullptr;
    // The player is found in the member list by name, then the grade of that record gives the
    // bits. Not being listed, or having a grade without data, means no authority.
    if (!player || !guild.GetMemberDataPtrByName(player->GetName(), &member) ||
        !guild.GetGradeDataPtr(member->byGrade, &grade))
        return false;
    const uint8_t wanted = static_cast<uint8_t>(authority);
    // Every wanted bit must be set: with grade bits 5, asking for 1 is true, but asking for 3 is
    // false because the bit of value 2 is missing.
    return (grade->byAuthorityFlag & wanted) == wanted;
}

void Destroy(CPythonGuild& guild)
{
    guild.Destroy();
    // Scripts have to enter their skills again after this, or GetSkillLevel answers 0 for each of
    // them.
    SkillIndex().clear();
}

// Python reads this table up to the row of nulls, so new entries go above that row. A function
// that takes the guild state needs Guild as the second argument of BindOrNone.
PyMethodDef s_methods[] = {
    {"IsGuildEnable", BindOrNone<IsGuildEnable, Guild>, METH_VARARGS, nullptr},
    {"GuildIDToMarkID", BindOrNone<GuildIDToMarkID>, METH_VARARGS, nullptr},
    {"GetMarkImageFilenameByMarkID", BindOrNone<GetMarkImageFilenameByMarkID>, METH_VARARGS, nullptr},
    {"GetMarkIndexByMarkID", BindOrNone<GetMarkIndexByMarkID>, METH_VARARGS, nullptr},
    {"GetGuildID", BindOrNone<GetGuildID, Guild>, METH_VARARGS, nullptr},
    {"HasGuildLand", BindOrNone<HasGuildLand, Guild>, METH_VARARGS, nullptr},
    {"GetGuildName", BindOrNone<GetGuildName, Guild>, METH_VARARGS, nullptr},
    {"GetGuildMasterName", BindOrNone<GetGuildMasterName, Guild>, METH_VARARGS, nullptr},
    {"GetEnemyGuildName", BindOrNone<GetEnemyGuildName, Guild>, METH_VARARGS, nullptr},
    {"GetGuildMoney", BindOrNone<GetGuildMoney, Guild>, METH_VARARGS, nullptr},
    {"GetGuildBoardCommentCount", BindOrNone<GetGuildBoardCommentCount, Guild>, METH_VARARGS, nullptr},
    {"GetGuildBoardCommentData", BindOrNone<GetGuildBoardCommentData, Guild>, METH_VARARGS, nullptr},
    {"GetGuildLevel", BindOrNone<GetGuildLevel, Guild>, METH_VARARGS, nullptr},
    {"GetGuildExperience", BindOrNone<GetGuildExperience, Guild>, METH_VARARGS, nullptr},
    {"GetGuildMemberCount", BindOrNone<GetGuildMemberCount, Guild>, METH_VARARGS, nullptr},
    {"GetGuildMemberLevelSummary", BindOrNone<GetGuildMemberLevelSummary, Guild>, METH_VARARGS, nullptr},
    {"GetGuildMemberLevelAverage", BindOrNone<GetGuildMemberLevelAverage, Guild>, METH_VARARGS, nullptr},
    {"GetGuildExperienceSummary", BindOrNone<GetGuildExperienceSummary, Guild>, METH_VARARGS, nullptr},
    {"GetGuildSkillPoint", BindOrNone<GetGuildSkillPoint, Guild>, METH_VARARGS, nullptr},
    {"GetDragonPowerPoint", BindOrNone<GetDragonPowerPoint, Guild>, METH_VARARGS, nullptr},
    {"GetGuildSkillLevel", BindOrNone<GetGuildSkillLevel, Guild>, METH_VARARGS, nullptr},
    {"GetSkillLevel", BindOrNone<GetSkillLevel, Guild>, METH_VARARGS, nullptr},
    {"GetSkillMaxLevelNew", BindOrNone<GetSkillMaxLevelNew, Guild>, METH_VARARGS, nullptr},
    {"SetSkillIndex", BindOrNone<SetSkillIndex>, METH_VARARGS, nullptr},
    {"GetSkillIndex", BindOrNone<GetSkillIndex>, METH_VARARGS, nullptr},
    {"GetGradeData", BindOrNone<GetGradeData, Guild>, METH_VARARGS, nullptr},
    {"GetGradeName", BindOrNone<GetGradeName, Guild>, METH_VARARGS, nullptr},
    {"GetMemberCount", BindOrNone<GetMemberCount, Guild>, METH_VARARGS, nullptr},
    {"GetMemberData", BindOrNone<GetMemberData, Guild>, METH_VARARGS, nullptr},
    {"MemberIndexToPID", BindOrNone<MemberIndexToPID, Guild>, METH_VARARGS, nullptr},
    {"IsMember", BindOrNone<IsMember, Guild>, METH_VARARGS, nullptr},
    {"IsMemberByName", BindOrNone<IsMemberByName, Guild>, METH_VARARGS, nullptr},
    {"MainPlayerHasAuthority", BindOrNone<MainPlayerHasAuthority, Guild>, METH_VARARGS, nullptr},
    {"Destroy", BindOrNone<Destroy, Guild>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "guild", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

constexpr SConstant kConstants[] = {
    {"AUTH_ADD_MEMBER", CPythonGuild::AUTH_ADD_MEMBER},
    {"AUTH_REMOVE_MEMBER", CPythonGuild::AUTH_REMOVE_MEMBER},
    {"AUTH_NOTICE", CPythonGuild::AUTH_NOTICE},
    {"AUTH_SKILL", CPythonGuild::AUTH_SKILL},
    {"ENEMY_GUILD_SLOT_MAX_COUNT", CPythonGuild::ENEMY_GUILD_SLOT_MAX_COUNT},
};
} // namespace

PyObject* initguild()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
