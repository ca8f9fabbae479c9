/*
 * Builds skill records keyed by skill number from a tab-separated description file, a
 * tab-separated number table and single keyed skill files. The description file has to be
 * registered before the number table, because table lines only amend records that exist. A single
 * skill file builds a complete record and adds it only if its number is still free. Static keyword
 * tables turn the words of these files into types, flag bits, icon folders and status point
 * numbers. The status source and the effect flag are shared by the whole process and do not belong
 * to an instance.
 */
#include "tables/PythonSkill.h"

#include "base/Charset.h"
#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "base/StringUtil.h"
#include "graphics/GraphicImage.h"
#include "interface/AbstractPlayer.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "resource/ResourceManager.h"
#include "resource/TextFileLoader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace
{
// Created on first use, so it can be reached before other static objects are set up. It stays
// empty until SetStatusSource installs something.
CPythonSkill::TStatusSource& StatusSource()
{
    static CPythonSkill::TStatusSource source;
    return source;
}

bool& SkillEffectUpgradeEnable()
{
    static bool enable = false;
    return enable;
}

// Decimal text read like atoi (no overflow: strtoll saturates), narrowed by the caller.
int64_t ParseDecimal(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

// A missing column reads the same as an empty one, so callers need no size check. The shared empty
// string is static because a reference to it is returned.
const std::string& Column(const TTokenVector& columns, std::size_t index)
{
    static const std::string empty;
    return index < columns.size() ? columns[index] : empty;
}

// Every occurrence of from, found left to right without overlap; replacements are not scanned.
std::string ReplaceAllInString(const std::string& text, const std::string& from, const std::string& to)
{
    // The search word must not be empty, or the search position would never advance. With "atk"
    // replaced by "minatk", "atk+atk" becomes "minatk+minatk"; the "atk" inside the inserted text
    // is not matched again.
    std::string out;
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, start))
    {
        out.append(text, start, found - start);
        out += to;
        start = found + from.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

// Keywords separated by "|"; a keyword beginning with a double quote runs to the next one.
TTokenVector SplitKeywords(const std::string& text)
{
    TTokenVector keywords;
    SplitQuotedString(text, "|", keywords);
    // Empty pieces are removed, so an empty column gives no keywords and the callers do not log an
    // unknown one.
    keywords.erase(std::remove(keywords.begin(), keywords.end(), std::string()), keywords.end());
    return keywords;
}

// The keywords of a table whose bit is set, in the table's text order, joined by "|".
std::string JoinSetKeywords(const CPythonSkill::TNameValueMap& table, uint32_t bits)
{
    std::string out;
    for (const auto& [keyword, bit] : table)
    {
        if (!(bits & bit))
            continue;
        if (!out.empty())
            out += '|';
        out += keyword;
    }
    return out;
}

// The number goes in front of the key without a separator: code page 1252 and "name" give
// "1252name".
std::string CodePageKey(const char* key)
{
    return std::to_string(GetDefaultCodePage()) + key;
}

// The code-page key wins over the plain one. A null plainKey turns the fallback off, which is how
// the grade data is read. The result points at tokens obtained from the loader, so use it while
// the loader is alive.
const TTokenVector* FindTokens(const CTextFileLoader& loader, const std::string& codePageKey, const char* plainKey)
{
    const TTokenVector* tokens = nullptr;
    if (loader.GetTokenVector(codePageKey.c_str(), &tokens))
        return tokens;
    if (plainKey && loader.GetTokenVector(plainKey, &tokens))
        return tokens;
    return nullptr;
}
} // namespace

CPythonSkill::CPythonSkill() = default;

CPythonSkill::~CPythonSkill() = default;

// Keys are lower case because both callers lower the word before looking it up. The job names,
// "passive" and "mount_upgrade" all count as active, so "WARRIOR" in a description line gives
// SKILL_TYPE_ACTIVE.
const CPythonSkill::TNameValueMap& CPythonSkill::SkillTypeByName()
{
    static const TNameValueMap table = {
        {"none", SSkillRecord::SKILL_TYPE_NONE},
        {"active", SSkillRecord::SKILL_TYPE_ACTIVE},
        {"support", SSkillRecord::SKILL_TYPE_SUPPORT},
        {"guild", SSkillRecord::SKILL_TYPE_GUILD},
        {"horse", SSkillRecord::SKILL_TYPE_HORSE},
        {"warrior", SSkillRecord::SKILL_TYPE_ACTIVE},
        {"assassin", SSkillRecord::SKILL_TYPE_ACTIVE},
        {"sura", SSkillRecord::SKILL_TYPE_ACTIVE},
        {"shaman", SSkillRecord::SKILL_TYPE_ACTIVE},
        {"passive", SSkillRecord::SKILL_TYPE_ACTIVE},
        {"mount_upgrade", SSkillRecord::SKILL_TYPE_ACTIVE},
    };
    return table;
}

// The values are OR-ed into attributeFlags when a skill is read, and WriteTestDump goes the other
// way from bits to words. Keywords are looked up as written, without lowering their case.
const CPythonSkill::TNameValueMap& CPythonSkill::SkillAttributeByName()
{
    static const TNameValueMap table = {
        {"NEED_TARGET", SSkillRecord::SKILL_ATTRIBUTE_NEED_TARGET},
        {"TOGGLE", SSkillRecord::SKILL_ATTRIBUTE_TOGGLE},
        {"WEAPON_LIMITATION", SSkillRecord::SKILL_ATTRIBUTE_WEAPON_LIMITATION},
        {"MELEE_ATTACK", SSkillRecord::SKILL_ATTRIBUTE_MELEE_ATTACK},
        {"USE_HP", SSkillRecord::SKILL_ATTRIBUTE_USE_HP},
        {"CAN_CHANGE_DIRECTION", SSkillRecord::SKILL_ATTRIBUTE_CAN_CHANGE_DIRECTION},
        {"STANDING_SKILL", SSkillRecord::SKILL_ATTRIBUTE_STANDING_SKILL},
        {"ONLY_FOR_ALLIANCE", SSkillRecord::SKILL_ATTRIBUTE_ONLY_FOR_ALLIANCE},
        {"CAN_USE_FOR_ME", SSkillRecord::SKILL_ATTRIBUTE_CAN_USE_FOR_ME},
        {"NEED_CORPSE", SSkillRecord::SKILL_ATTRIBUTE_NEED_CORPSE},
        {"FAN_RANGE", SSkillRecord::SKILL_ATTRIBUTE_FAN_RANGE},
        {"CAN_USE_IF_NOT_ENOUGH", SSkillRecord::SKILL_ATTRIBUTE_CAN_USE_IF_NOT_ENOUGH},
        {"NEED_EMPTY_BOTTLE", SSkillRecord::SKILL_ATTRIBUTE_NEED_EMPTY_BOTTLE},
        {"NEED_POISON_BOTTLE", SSkillRecord::SKILL_ATTRIBUTE_NEED_POISON_BOTTLE},
        {"ATTACK_SKILL", SSkillRecord::SKILL_ATTRIBUTE_ATTACK_SKILL},
        {"TIME_INCREASE_SKILL", SSkillRecord::SKILL_ATTRIBUTE_TIME_INCREASE_SKILL},
        {"CHARGE_ATTACK", SSkillRecord::SKILL_ATTRIBUTE_CHARGE_ATTACK},
        {"PASSIVE", SSkillRecord::SKILL_ATTRIBUTE_PASSIVE},
        {"CANNOT_LEVEL_UP", SSkillRecord::SKILL_ATTRIBUTE_CANNOT_LEVEL_UP},
        {"ONLY_FOR_GUILD_WAR", SSkillRecord::SKILL_ATTRIBUTE_ONLY_FOR_GUILD_WAR},
        {"MOVING_SKILL", SSkillRecord::SKILL_ATTRIBUTE_MOVING_SKILL},
        {"HORSE_SKILL", SSkillRecord::SKILL_ATTRIBUTE_HORSE_SKILL},
        {"CIRCLE_RANGE", SSkillRecord::SKILL_ATTRIBUTE_CIRCLE_RANGE},
        {"SEARCH_TARGET", SSkillRecord::SKILL_ATTRIBUTE_SEARCH_TARGET},
        {"IGNORE_BLOCK", SSkillRecord::SKILL_ATTRIBUTE_IGNORE_BLOCK},
    };
    return table;
}

// Works like the attribute table, but for needWeaponBits: a skill that lists several weapons gets
// the bits of each.
const CPythonSkill::TNameValueMap& CPythonSkill::NeedWeaponByName()
{
    static const TNameValueMap table = {
        {"SWORD", SSkillRecord::SKILL_NEED_WEAPON_SWORD},
        {"DAGGER", SSkillRecord::SKILL_NEED_WEAPON_DAGGER},
        {"BOW", SSkillRecord::SKILL_NEED_WEAPON_BOW},
        {"TWO_HANDED", SSkillRecord::SKILL_NEED_WEAPON_TWO_HANDED},
        {"DOUBLE_SWORD", SSkillRecord::SKILL_NEED_WEAPON_DOUBLE_SWORD},
        {"BELL", SSkillRecord::SKILL_NEED_WEAPON_BELL},
        {"FAN", SSkillRecord::SKILL_NEED_WEAPON_FAN},
        {"ARROW", SSkillRecord::SKILL_NEED_WEAPON_ARROW},
        {"MOUNT_SPEAR", SSkillRecord::SKILL_NEED_WEAPON_MOUNT_SPEAR},
        {"EMPTY_HAND", SSkillRecord::SKILL_NEED_WEAPON_EMPTY_HAND},
    };
    return table;
}

// Looked up with the job column as written, so the upper-case spelling is required here, although
// the type lookup lowers the same word.
const CPythonSkill::TNameTextMap& CPythonSkill::SkillFolderByJob()
{
    static const TNameTextMap table = {
        {"WARRIOR", "warrior"}, {"ASSASSIN", "assassin"},      {"SURA", "sura"},          {"SHAMAN", "shaman"},
        {"PASSIVE", "passive"}, {"SUPPORT", "common/support"}, {"GUILD", "common/guild"}, {"HORSE", "common/horse"},
    };
    return table;
}

// Several spellings share a number: "AttackPower", "MinATK" and "minatk" all give 29. Case
// matters, since "MinMWEP" is 200 while "minmwep" is 202. The words that RegisterSkillTableLine
// writes into formulas, "minatk", "maxatk", "minmwep" and "maxmwep", need their entries here.
const CPythonSkill::TNameValueMap& CPythonSkill::StatusPointByName()
{
    static const TNameValueMap table = {
        {"chain", 0},     {"LV", 1},
        {"Level", 1},     {"lv", 1},
        {"MaxHP", 6},     {"maxhp", 6},
        {"MaxSP", 8},     {"maxsp", 8},
        {"STR", 12},      {"str", 12},
        {"CON", 13},      {"con", 13},
        {"DEX", 14},      {"dex", 14},
        {"INT", 15},      {"iq", 15},
        {"ATKSPD", 17},   {"DefencePower", 20},
        {"DEF", 20},      {"odef", 20},
        {"MWEP", 22},     {"MagicAttackPower", 22},
        {"MinATK", 29},   {"AttackPower", 29},
        {"AtkMin", 29},   {"minatk", 29},
        {"MaxATK", 30},   {"AtkMax", 30},
        {"maxatk", 30},   {"MinMWEP", 200},
        {"MinWEP", 200},  {"minmtk", 200},
        {"minwep", 200},  {"MaxMWEP", 201},
        {"MaxWEP", 201},  {"maxmtk", 201},
        {"maxwep", 201},  {"minmwep", 202},
        {"maxmwep", 203}, {"HR", 204},
        {"ar", 204},
    };
    return table;
}

// Holds the lower bound for words that stand for a range: "atk" is 29 here and 30 in the maximum
// table, "mtk" and "wep" are 200 here and 201 there. Words without a range have the same number in
// both.
const CPythonSkill::TNameValueMap& CPythonSkill::MinStatusPointByName()
{
    static const TNameValueMap table = {
        {"atk", 29}, {"mtk", 200}, {"wep", 200}, {"lv", 1},   {"ar", 204},
        {"iq", 15},  {"str", 12},  {"dex", 14},  {"con", 13},
    };
    return table;
}

// Keep its words in step with MinStatusPointByName, so that a word has both bounds.
const CPythonSkill::TNameValueMap& CPythonSkill::MaxStatusPointByName()
{
    static const TNameValueMap table = {
        {"atk", 30}, {"mtk", 201}, {"wep", 201}, {"lv", 1},   {"ar", 204},
        {"iq", 15},  {"str", 12},  {"dex", 14},  {"con", 13},
    };
    return table;
}

// Replaces the source for every instance. Installing an empty one makes status queries go to the
// player again.
void CPythonSkill::SetStatusSource(TStatusSource source)
{
    StatusSource() = std::move(source);
}

// An installed source takes precedence and the player is then not asked at all. With neither a
// source nor a player the status is 0.
int64_t CPythonSkill::GetMainCharacterStatus(uint32_t pointIndex)
{
    const TStatusSource& source = StatusSource();
    if (source)
        return source(pointIndex);
    IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    return player ? player->GetStatus(pointIndex) : 0;
}

// The flag lives outside the skill table, so ClearSkillTable does not reset it.
void CPythonSkill::SetSkillEffectUpgradeEnable(bool enable)
{
    SkillEffectUpgradeEnable() = enable;
}

bool CPythonSkill::IsSkillEffectUpgradeEnable()
{
    return SkillEffectUpgradeEnable();
}

// Pointers handed out by GetSkillData and GetSkillDataByName are invalid after this.
void CPythonSkill::ClearSkillTable()
{
    m_skillData.clear();
}

// Hands out a pointer to the stored record, not a copy, so a later registration that amends this
// skill shows through it. The output is written only on success.
bool CPythonSkill::GetSkillData(uint32_t skillIndex, const SSkillRecord** record) const
{
    const auto found = m_skillData.find(skillIndex);
    if (found == m_skillData.end())
        return false;
    *record = &found->second;
    return true;
}

// Searches the whole table, so the cost grows with the number of skills. Names are not checked for
// uniqueness when registered; the first match in table order is returned.
bool CPythonSkill::GetSkillDataByName(const char* name, const SSkillRecord** record) const
{
    if (!name)
        return false;
    for (const auto& [index, data] : m_skillData)
    {
        if (data.name != name)
            continue;
        *record = &data;
        return true;
    }
    return false;
}

// Copies the contents so that they outlive the mapped file, which is released on return.
bool CPythonSkill::ReadTextFile(const char* fileName, std::string& text) const
{
    CMappedFile file;
    const void* data = nullptr;
    if (!CLumoPackManager::InstancePtr() || !CLumoPackManager::Instance().Get(file, fileName, &data))
        return false;
    text.assign(static_cast<const char*>(data), file.Size());
    return true;
}

// Returns null without a resource manager, without a resource or when the resource is not an
// image. The type test has to come before the static_cast, which checks nothing itself.
CGraphicImage* CPythonSkill::GetImage(const std::string& fileName)
{
    CResourceManager* resources = CResourceManager::InstancePtr();
    if (!resources)
        return nullptr;
    CResource* resource = resources->GetResourcePointer(fileName.c_str());
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return nullptr;
    return static_cast<CGraphicImage*>(resource);
}

// A faulty line is normally logged and skipped. When the line handler returns false, the load
// stops there, and the skills registered from earlier lines stay in the table.
bool CPythonSkill::RegisterSkillDesc(const char* fileName)
{
    std::string text;
    if (!ReadTextFile(fileName, text))
        return false;
    CMemoryTextFileLoader loader;
    loader.Bind(static_cast<int>(text.size()), text.data());
    TTokenVector columns;
    for (std::size_t line = 0; line < loader.GetLineCount(); ++line)
    {
        // Blank lines are passed over before splitting, so they do not produce a log line about a
        // missing number.
        if (loader.GetLineString(line).empty())
            continue;
        // Log messages for this file count lines from 1.
        const int lineNumber = static_cast<int>(line) + 1;
        if (!loader.SplitLineByTab(line, columns) || columns.empty())
        {
            TraceError("SkillDesc.line(%d).NO_VNUM_ERROR\n", lineNumber);
            continue;
        }
        if (!RegisterSkillDescLine(columns, lineNumber))
            return false;
    }
    return true;
}

// The return value says whether to go on with the file, not whether the line was good: lines
// without a number, job or known type return true. Only a grade motion count above
// SKILL_GRADE_MOTION_MAX returns false.
bool CPythonSkill::RegisterSkillDescLine(const TTokenVector& columns, int lineNumber)
{
    // Text that does not start with a number parses as 0, so a heading line is reported and
    // skipped like a line without a number.
    const uint32_t skillIndex = static_cast<uint32_t>(ParseDecimal(columns[0]));
    if (skillIndex == 0)
    {
        TraceError("SkillDesc.line(%d).NO_INDEX_ERROR\n", lineNumber);
        return true;
    }
    if (columns.size() < 2)
    {
        TraceError("SkillDesc.line(%d).NO_JOB_ERROR\n", lineNumber);
        return true;
    }

    // Creates the record or fetches the existing one, so a repeated number updates the same
    // record. Fields whose columns are absent, such as the target count formula, then keep their
    // earlier value.
    SSkillRecord& record = m_skillData[skillIndex];
    record.index = skillIndex;

    // Lowers a copy, because the icon lookup further down needs columns[1] in its original case.
    std::string typeWord = columns[1];
    StringToLower(typeWord);
    const auto type = SkillTypeByName().find(typeWord);
    if (type == SkillTypeByName().end())
    {
        TraceError("CPythonSkill::RegisterSkillDesc(dwSkillIndex=%d, strType=%s).STRANGE_SKILL_TYPE", skillIndex,
                   typeWord.c_str());
        return true;
    }
    record.type = static_cast<uint8_t>(type->second);

    const std::string& name = Column(columns, 2);
    record.name = name;
    // The first grade takes the skill's own name; the second and third take columns 3 and 4,
    // falling back to that name when the column is empty or absent.
    record.grades[0].name = name;
    record.grades[1].name = Column(columns, 3).empty() ? name : Column(columns, 3);
    record.grades[2].name = Column(columns, 4).empty() ? name : Column(columns, 4);
    record.description = Column(columns, 5);

    // Cleared first so that a repeated skill does not collect conditions twice. Empty columns are
    // dropped, so values in columns 6 and 8 alone give a list of two.
    record.conditions.clear();
    for (std::size_t column = 6; column <= 8; ++column)
    {
        if (!Column(columns, column).empty())
            record.conditions.push_back(Column(columns, column));
    }

    // An unknown keyword costs only itself: it is logged and the remaining ones still count. The
    // weapon keywords of column 11 are handled the same way.
    for (const std::string& keyword : SplitKeywords(Column(columns, 10)))
    {
        const auto found = SkillAttributeByName().find(keyword);
        if (found == SkillAttributeByName().end())
        {
            TraceError("CPythonSkill::RegisterSkillDesc(dwSkillIndex=%d) - Strange Skill Attribute(%s)", skillIndex,
                       keyword.c_str());
            continue;
        }
        record.attributeFlags |= found->second;
    }
    for (const std::string& keyword : SplitKeywords(Column(columns, 11)))
    {
        const auto found = NeedWeaponByName().find(keyword);
        if (found == NeedWeaponByName().end())
        {
            TraceError("CPythonSkill::RegisterSkillDesc(dwSkillIndex=%d) - Strange Skill Need Weapon(%s)", skillIndex,
                       keyword.c_str());
            continue;
        }
        record.needWeaponBits |= found->second;
    }

    // Has to follow the assignment of index and type, because the choice of folder and icon count
    // depends on both.
    LoadDescIcons(record, columns[1], Column(columns, 12));

    // There are three cases. A line too short to have column 13 sets motion 0 and leaves noMotion
    // alone, an empty column 13 marks the skill as having no motion, and a filled one clears that
    // mark and gives the index.
    if (columns.size() < 14)
    {
        record.motionIndex = 0;
    }
    else if (columns[13].empty())
    {
        record.noMotion = true;
        record.motionIndex = 0;
    }
    else
    {
        record.noMotion = false;
        record.motionIndex = static_cast<uint16_t>(ParseDecimal(columns[13]));
    }

    if (columns.size() > 15)
        record.targetCountFormula = columns[15];
    if (columns.size() > 16)
        record.motionLoopCountFormula = columns[16];

    record.affects.clear();
    for (std::size_t k = 0; k < 4; ++k)
    {
        // The groups start at columns 17, 20, 23 and 26, and the last one ends at 28, just before
        // the level limit in column 29. A group with an empty first column is skipped, so later
        // groups move up in the list.
        const std::size_t first = 17 + 3 * k;
        if (Column(columns, first).empty())
            continue;
        record.affects.push_back({Column(columns, first), Column(columns, first + 1), Column(columns, first + 2)});
    }

    if (columns.size() > 14)
    {
        // A negative count is treated as 0, which gives every grade the base motion.
        const int64_t count = std::max<int64_t>(ParseDecimal(columns[14]), 0);
        if (count > SKILL_GRADE_MOTION_MAX)
        {
            TraceError("%s[%s] Skill grade motion [%d] Out Of Range.", record.name.c_str(), columns[14].c_str(),
                       SKILL_GRADE_MOTION_MAX);
            return false;
        }
        for (int grade = 0; grade < SSkillRecord::GRADE_COUNT; ++grade)
        {
            // Each grade below the count lies 25 motions after the one before it, and the rest use
            // the base. With motionIndex 5 and a count of 2, the first three grades get 5, 30 and
            // 5. The base index must already have been read.
            record.grades[grade].motionIndex =
                grade < count ? static_cast<uint16_t>(record.motionIndex + 25 * grade) : record.motionIndex;
        }
    }

    if (columns.size() > 29)
        record.levelLimit = static_cast<uint8_t>(ParseDecimal(columns[29]));
    // An empty column 30 takes the level limit when that is at least 2, and otherwise 20: a limit
    // of 40 gives 40, a limit of 1 gives 20. The limit from column 29 is therefore read first.
    if (columns.size() > 30)
    {
        if (!columns[30].empty())
            record.maxLevel = static_cast<uint8_t>(ParseDecimal(columns[30]));
        else
            record.maxLevel = record.levelLimit >= 2 ? record.levelLimit : 20;
    }
    return true;
}

// Picks the folder by job and the number of icons by type. A job without a folder entry leaves the
// icons as they are.
void CPythonSkill::LoadDescIcons(SSkillRecord& record, const std::string& job, const std::string& iconName) const
{
    // The riding skill is tested before the job lookup, so it gets graded icons from the support
    // folder whatever its job column says.
    if (record.index == SKILL_INDEX_RIDING)
    {
        LoadGradeIcons(record, std::string(SkillIconRoot) + "skill/common/support/", iconName);
        return;
    }
    const auto folder = SkillFolderByJob().find(job);
    if (folder == SkillFolderByJob().end())
        return;
    const std::string path = std::string(SkillIconRoot) + "skill/" + folder->second + "/";
    switch (record.type)
    {
    case SSkillRecord::SKILL_TYPE_ACTIVE: LoadGradeIcons(record, path, iconName); break;
    case SSkillRecord::SKILL_TYPE_SUPPORT:
    case SSkillRecord::SKILL_TYPE_GUILD:
    case SSkillRecord::SKILL_TYPE_HORSE: LoadSingleIcon(record, path, iconName); break;
    default: break;
    }
}

// Loads one image per grade: an icon name "slash" asks for "slash_01.sub", "slash_02.sub" and
// "slash_03.sub". The skill's own iconImage is not set here, only those of the grades.
void CPythonSkill::LoadGradeIcons(SSkillRecord& record, const std::string& folder, const std::string& iconName) const
{
    for (int grade = 1; grade <= 3; ++grade)
    {
        char suffix[16];
        std::snprintf(suffix, sizeof(suffix), "_%02d", grade);
        record.grades[grade - 1].iconImage = GetImage(folder + iconName + suffix + ".sub");
    }
}

// The skill and its first three grades share one image, so code that reads a grade icon works for
// skills without graded art too. A failed load puts null in all four places.
void CPythonSkill::LoadSingleIcon(SSkillRecord& record, const std::string& folder, const std::string& iconName) const
{
    CGraphicImage* image = GetImage(folder + iconName + ".sub");
    record.iconImage = image;
    for (int grade = 0; grade < 3; ++grade)
        record.grades[grade].iconImage = image;
}

// Amends skills that RegisterSkillDesc has already created. Rejected lines do not affect the
// result; it is false only when the file cannot be read. Line numbers passed on for logging count
// from 0 here.
bool CPythonSkill::RegisterSkillTable(const char* fileName)
{
    std::string text;
    if (!ReadTextFile(fileName, text))
        return false;
    CMemoryTextFileLoader loader;
    loader.Bind(static_cast<int>(text.size()), text.data());
    TTokenVector columns;
    for (std::size_t line = 0; line < loader.GetLineCount(); ++line)
    {
        if (!loader.SplitLineByTab(line, columns))
            continue;
        RegisterSkillTableLine(fileName, columns, static_cast<int>(line));
    }
    return true;
}

void CPythonSkill::RegisterSkillTableLine(const char* fileName, const TTokenVector& columns, int lineNumber)
{
    // The count must match exactly, because the code below indexes columns directly, up to column
    // 25, without further size checks.
    if (columns.size() != SKILL_TABLE_COLUMN_COUNT)
    {
        Tracef("CPythonSkill::RegisterSkillTable(%s) - Strange Token Count [Line:%d / TokenCount:%d]\n", fileName,
               lineNumber, static_cast<int>(columns.size()));
        return;
    }
    const int skillIndex = static_cast<int>(ParseDecimal(columns[0]));
    const auto found = m_skillData.find(static_cast<uint32_t>(skillIndex));
    // Unknown skills are logged and skipped; this table does not create records.
    if (found == m_skillData.end())
    {
        Tracef("CPythonSkill::RegisterSkillTable(%s) - NOT EXIST SkillDesc [Vnum:%d Line:%d]\n", fileName, skillIndex,
               lineNumber);
        return;
    }
    SSkillRecord& record = found->second;

    // An empty cell here means that the value already in the record stays. The duration formula
    // below is the exception: it is copied even when empty.
    if (!columns[8].empty())
        record.needSPFormula = columns[8];
    if (!columns[11].empty())
        record.coolTimeFormula = columns[11];
    if (!columns[10].empty())
        record.continuationSPFormula = columns[10];
    if (!columns[25].empty())
        record.targetRange = static_cast<uint32_t>(ParseDecimal(columns[25]));
    record.durationFormula = columns[9];
    // Only a maximum above 1 replaces the level worked out from the description; 0, 1 or an empty
    // cell leaves it alone.
    if (!columns[4].empty() && ParseDecimal(columns[4]) > 1)
        record.maxLevel = static_cast<uint8_t>(ParseDecimal(columns[4]));
    // The table can change a level limit only for a skill whose description already gave one above
    // 1.
    if (!columns[5].empty() && record.levelLimit > 1)
        record.levelLimit = static_cast<uint8_t>(ParseDecimal(columns[5]));

    // Skill 34 and skills 151 to 157 keep the affect formulas from their description. Skills
    // without affects also stop here, which is what makes front() below valid.
    const bool pointFormulaKept = skillIndex == 34 || (skillIndex >= 151 && skillIndex <= 157);
    if (record.affects.empty() || pointFormulaKept)
        return;
    const std::string& pointFormula = columns[7];
    SSkillAffectEntry& affect = record.affects.front();
    // These three words stand for a range and need separate lower and upper formulas. They are
    // matched anywhere in the text, including inside longer words.
    const bool hasBounds = pointFormula.find("atk") != std::string::npos ||
                           pointFormula.find("mwep") != std::string::npos ||
                           pointFormula.find("number") != std::string::npos;
    if (!hasBounds)
    {
        // A formula without a range is stored as the minimum alone, and clearing the maximum
        // removes the one from the description.
        affect.minFormula = pointFormula;
        affect.maxFormula.clear();
        return;
    }
    // Runs from the innermost call outwards: "number+atk" becomes "min+atk" and then "min+minatk",
    // while the upper formula becomes "max+maxatk". The steps do not disturb each other, since no
    // inserted word contains a word that a later step looks for.
    affect.minFormula = ReplaceAllInString(
        ReplaceAllInString(ReplaceAllInString(pointFormula, "number", "min"), "atk", "minatk"), "mwep", "minmwep");
    affect.maxFormula = ReplaceAllInString(
        ReplaceAllInString(ReplaceAllInString(pointFormula, "number", "max"), "atk", "maxatk"), "mwep", "maxmwep");
    // For skill 1 the factor is appended as plain text, so "atk" ends up as "minatk* 3" and
    // "maxatk* 3".
    if (skillIndex == 1)
    {
        affect.minFormula += "* 3";
        affect.maxFormula += "* 3";
    }
}

// Fills a local record and stores it only at the end, so a file that lacks its type, name or
// iconfilename leaves the table untouched. The other keys are optional.
bool CPythonSkill::RegisterSkill(uint32_t skillIndex, const char* fileName)
{
    CTextFileLoader loader;
    if (!fileName || !loader.Load(fileName))
    {
        TraceError("CPythonSkill::RegisterSkill(dwSkillIndex=%d, c_szFileName=%s) - Failed to find file", skillIndex,
                   fileName ? fileName : "");
        return false;
    }
    loader.SetTop();

    SSkillRecord record;
    record.index = skillIndex;

    std::string text;
    if (!loader.GetTokenString("type", &text))
    {
        TraceError("CPythonSkill::RegisterSkill(dwSkillIndex=%d, c_szFileName=%s) - Failed to find key [type]",
                   skillIndex, fileName);
        return false;
    }
    StringToLower(text);
    const auto type = SkillTypeByName().find(text);
    if (type == SkillTypeByName().end())
    {
        TraceError("Strange Skill Type - CPythonSkill::RegisterSkill(dwSkillIndex=%d, c_szFileName=%s)", skillIndex,
                   fileName);
        return false;
    }
    record.type = static_cast<uint8_t>(type->second);

    const TTokenVector* tokens = nullptr;
    // The loader already delivers the keywords as separate tokens, so no splitting at "|" is
    // needed here. Unknown ones are logged and skipped, as in the description file.
    if (loader.GetTokenVector("attribute", &tokens))
    {
        for (const std::string& keyword : *tokens)
        {
            const auto found = SkillAttributeByName().find(keyword);
            if (found == SkillAttributeByName().end())
            {
                TraceError("Strange Skill Attribute - CPythonSkill::RegisterSkill(dwSkillIndex=%d, c_szFileName=%s)",
                           skillIndex, fileName);
                continue;
            }
            record.attributeFlags |= found->second;
        }
    }
    if (loader.GetTokenVector("needweapon", &tokens))
    {
        for (const std::string& keyword : *tokens)
        {
            const auto found = NeedWeaponByName().find(keyword);
            if (found == NeedWeaponByName().end())
            {
                TraceError("Strange Skill Need Weapon - CPythonSkill::RegisterSkill(dwSkillIndex=%d, c_szFileName=%s)",
                           skillIndex, fileName);
                continue;
            }
            record.needWeaponBits |= found->second;
        }
    }

    const std::string nameKey = CodePageKey("name");
    // The name for the current code page is tried first and the plain key second. Only when both
    // are missing is the file refused, and the log then shows the code-page key.
    if (!loader.GetTokenString(nameKey.c_str(), &record.name) && !loader.GetTokenString("name", &record.name))
    {
        TraceError("CPythonSkill::RegisterSkill(dwSkillIndex=%d, c_szFileName=%s) - Failed to find [%s]", skillIndex,
                   fileName, nameKey.c_str());
        return false;
    }
    // Same order of keys as for the name, but a missing description is accepted silently.
    if (!loader.GetTokenString(CodePageKey("description").c_str(), &record.description))
        loader.GetTokenString("description", &record.description);

    std::string iconFileName;
    if (!loader.GetTokenString("iconfilename", &iconFileName))
    {
        TraceError("CPythonSkill::RegisterSkill(dwSkillIndex=%d, c_szFileName=%s) - Failed to find [iconfilename]",
                   skillIndex, fileName);
        return false;
    }

    if (const TTokenVector* conditions = FindTokens(loader, CodePageKey("conditiondata"), "conditiondata"))
        record.conditions = *conditions;
    if (const TTokenVector* affects = FindTokens(loader, CodePageKey("affectdata"), "affectdata"))
    {
        // Tokens are taken in threes, and the bound i + 2 drops an incomplete group at the end: 7
        // tokens give 2 affects.
        for (std::size_t i = 0; i + 2 < affects->size(); i += 3)
            record.affects.push_back({(*affects)[i], (*affects)[i + 1], (*affects)[i + 2]});
    }

    // Grade data is read only under the code-page key, without a plain fallback. Tokens come in
    // pairs of grade name and icon path.
    if (const TTokenVector* grades = FindTokens(loader, CodePageKey("gradedata"), nullptr))
    {
        if (grades->size() != 6)
            TraceError("CPythonSkill::RegisterSkill(dwSkillIndex=%d, c_szFileName=%s) - Strange Grade Data Count",
                       skillIndex, fileName);
        // A wrong count is logged, but whole pairs are still used, up to three: 5 tokens fill 2
        // grades and 8 tokens fill 3.
        const std::size_t count = std::min<std::size_t>(grades->size() / 2, 3);
        for (std::size_t grade = 0; grade < count; ++grade)
        {
            record.grades[grade].name = (*grades)[2 * grade];
            record.grades[grade].iconImage = GetImage(std::string(SkillIconRoot) + (*grades)[2 * grade + 1]);
        }
    }

    // The results of these reads are ignored because a skill may leave any of the keys out.
    loader.GetTokenString("cooltimeformula", &record.coolTimeFormula);
    loader.GetTokenString("targetcountformula", &record.targetCountFormula);
    loader.GetTokenString("motionloopcountformula", &record.motionLoopCountFormula);
    loader.GetTokenString("needspformula", &record.needSPFormula);
    loader.GetTokenString("continuationspformula", &record.continuationSPFormula);
    loader.GetTokenDoubleWord("range", &record.targetRange);
    loader.GetTokenByte("maxlevel", &record.maxLevel);
    loader.GetTokenByte("leveluppoint", &record.levelUpPoint);
    loader.GetTokenWord("motionindex", &record.motionIndex);
    loader.GetTokenWord("motionindexforme", &record.motionIndexForMe);

    // The full path is kept in the record as well as the image, because WriteTestDump derives the
    // icon name from it.
    record.iconFileName = std::string(SkillIconRoot) + iconFileName;
    record.iconImage = GetImage(record.iconFileName);

    // A skill number that is already present keeps its old record, and the call still returns
    // true. To reload a skill from its file, clear the table first.
    m_skillData.try_emplace(skillIndex, std::move(record));
    return true;
}

// Writes one tab-separated row per skill to test.txt in the working directory, replacing any
// earlier dump. If the file cannot be opened, it returns without a message.
void CPythonSkill::WriteTestDump() const
{
    std::ofstream file("test.txt", std::ios::binary | std::ios::trunc);
    if (!file)
        return;
    for (const auto& [index, record] : m_skillData)
    {
        std::string line = record.name + "\t\t\t" + record.description;
        // Four condition columns are written whatever the skill has, padded with empty ones, so
        // the columns after them stay aligned. Conditions beyond the fourth are left out.
        for (std::size_t i = 0; i < 4; ++i)
        {
            line += '\t';
            line += (i < record.conditions.size() ? record.conditions[i] : std::string());
        }
        line += '\t';
        line += JoinSetKeywords(SkillAttributeByName(), record.attributeFlags);
        line += '\t';
        line += JoinSetKeywords(NeedWeaponByName(), record.needWeaponBits);

        std::string iconName = record.iconFileName;
        // Cuts the path down to the bare icon name: "icon/skill/slash.sub" becomes "slash.sub" and
        // then "slash". This relies on an extension of three letters plus the dot.
        const std::size_t slash = iconName.rfind('/');
        if (slash != std::string::npos)
            iconName.erase(0, slash + 1);
        // The length test keeps the subtraction from wrapping below zero. Names of four characters
        // or fewer, including an empty path, give an empty column.
        iconName.resize(iconName.size() > 4 ? iconName.size() - 4 : 0);
        line += '\t';
        line += iconName;
        line += '\t';
        line += std::to_string(record.motionIndex);
        // This column appears only for values above 1, so in rows that have it the affect columns
        // start one place further right.
        if (record.motionIndexForMe > 1)
        {
            line += '\t';
            line += std::to_string(record.motionIndexForMe);
        }
        for (std::size_t affect = 0; affect < 3; ++affect)
        {
            if (affect >= record.affects.size())
            {
                line += "\t";
                continue;
            }
            const SSkillAffectEntry& entry = record.affects[affect];
            line += '\t';
            line += entry.description + "\t" + entry.minFormula + "\t" + entry.maxFormula;
        }
        file << line << "\n";
    }
}
