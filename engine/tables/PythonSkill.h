#pragma once

#include "base/Singleton.h"
#include "base/TokenVector.h"
#include "tables/SkillRecord.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class CGraphicImage;

// The registry of every skill the client knows, one SSkillRecord per skill index, filled from
// the locale's skill description file, the shared skill table and the per-skill files that
// scripts register. One instance, owned by the application object; main thread only.
//
// Class-wide beside it: the formula variable tables (names to main-character status points),
// the source those points are read from, and the grade-motion switch.
class CPythonSkill : public CSingleton<CPythonSkill>
{
public:
    using TSkillDataMap = std::map<uint32_t, SSkillRecord>;
    using TNameValueMap = std::map<std::string, uint32_t>;
    using TNameTextMap = std::map<std::string, std::string>;
    // Reads one status point of the main character.
    using TStatusSource = std::function<int64_t(uint32_t pointIndex)>;

    static constexpr const char* SkillIconRoot = "d:/quor vuva/ui/";

    enum
    {
        SKILL_INDEX_RIDING = 130,
        SKILL_GRADE_MOTION_MAX = 4,
        SKILL_TABLE_COLUMN_COUNT = 27,
    };

    CPythonSkill();
    ~CPythonSkill() override;

    // False when the file cannot be opened or a grade-motion count is above 4 (the lines read
    // before that one stay).
    bool RegisterSkillDesc(const char* fileName);
    // False only when the file cannot be opened.
    bool RegisterSkillTable(const char* fileName);
    // Reads one per-skill group file; its record is added only when the index is new.
    bool RegisterSkill(uint32_t skillIndex, const char* fileName);
    void ClearSkillTable();

    bool GetSkillData(uint32_t skillIndex, const SSkillRecord** record) const;
    // The first record in index order whose name equals the text exactly.
    bool GetSkillDataByName(const char* name, const SSkillRecord** record) const;
    const TSkillDataMap& GetSkillTable() const { return m_skillData; }

    void SetPathName(const char* pathName) { m_pathName = pathName ? pathName : ""; }
    const char* GetPathName() const { return m_pathName.c_str(); }

    // Writes "test.txt" in the working folder: one tab-separated line per record.
    void WriteTestDump() const;

    static const TNameValueMap& SkillTypeByName();
    static const TNameValueMap& SkillAttributeByName();
    static const TNameValueMap& NeedWeaponByName();
    static const TNameTextMap& SkillFolderByJob();
    static const TNameValueMap& StatusPointByName();
    static const TNameValueMap& MinStatusPointByName();
    static const TNameValueMap& MaxStatusPointByName();

    // Where formulas read the main character's points. Without a source set here they come
    // from the main player (IAbstractPlayer), and are 0 while there is none.
    static void SetStatusSource(TStatusSource source);
    static int64_t GetMainCharacterStatus(uint32_t pointIndex);

    // The grade-motion switch (the app module's SetSkillEffectUpgradeEnable); off at start.
    static void SetSkillEffectUpgradeEnable(bool enable);
    static bool IsSkillEffectUpgradeEnable();

private:
    bool ReadTextFile(const char* fileName, std::string& text) const;
    // false ends the whole description file (grade-motion count out of range).
    bool RegisterSkillDescLine(const TTokenVector& columns, int lineNumber);
    void RegisterSkillTableLine(const char* fileName, const TTokenVector& columns, int lineNumber);
    void LoadDescIcons(SSkillRecord& record, const std::string& job, const std::string& iconName) const;
    void LoadGradeIcons(SSkillRecord& record, const std::string& folder, const std::string& iconName) const;
    void LoadSingleIcon(SSkillRecord& record, const std::string& folder, const std::string& iconName) const;
    static CGraphicImage* GetImage(const std::string& fileName);

    TSkillDataMap m_skillData;
    std::string m_pathName;
};
