// Feeds arbitrary text to the skill readers (the first byte picks the description file, the
// skill table over a fixed description, or a per-skill file), then computes every formula
// value and effect text of every record, the effect texts in both code pages' forms. Each
// formula builds its own evaluator with the whole function table, so a formula is evaluated
// once per level (the code page only changes the texts), and the fixed description is written
// once per process.
#include "FuzzTextFile.h"

#include "base/Charset.h"
#include "pack/LumoPackManager.h"
#include "resource/TextFileLoader.h"
#include "tables/PythonSkill.h"

#include <string>

namespace
{
const char kDescription[] = "1\tWARRIOR\tA\t\t\t\t\t\t\t\tMELEE_ATTACK\tSWORD\ta\t5\t2\t1\t1\tD %.0f\tk\tk*2\n"
                            "2\tSURA\tB\t\t\t\t\t\t\t\t\t\tb\t\t\t\t\tE %d %s\tk\tk\n";

void ReadEverything(const CPythonSkill& skill, bool formulas)
{
    float minimum = 0, maximum = 0;
    for (const auto& [index, record] : skill.GetSkillTable())
    {
        for (const float level : {0.0f, 1.0f, 17.5f})
        {
            for (uint32_t affect = 0; affect <= record.affects.size(); ++affect)
                record.GetAffectDescription(affect, level);
            if (!formulas)
                continue;
            record.GetSkillCoolTime(level);
            record.GetTargetCount(level);
            record.GetMotionLoopCount(level);
            record.GetNeedSP(level);
            record.GetContinuationSP(level);
            record.GetDuration(level);
            for (uint32_t affect = 0; affect <= record.newAffects.size(); ++affect)
                record.GetNewAffectDataBounds(affect, level, minimum, maximum);
        }
        if (!formulas)
            continue;
        for (int grade = -1; grade <= 4; ++grade)
            record.GetMotionIndex(grade);
        record.GetTargetRange();
    }
}

const std::string& DescriptionFile()
{
    static const std::string path =
        CFuzzScratch::Write("skilldesc.txt", reinterpret_cast<const uint8_t*>(kDescription), sizeof(kDescription) - 1);
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CLumoPackManager packs;
    if (size < 1)
        return 0;
    {
        CPythonSkill skill;
        const std::string& path = FuzzTextFile(data + 1, size - 1);
        switch (data[0] % 3)
        {
        case 0: skill.RegisterSkillDesc(path.c_str()); break;
        case 1:
            skill.RegisterSkillDesc(DescriptionFile().c_str());
            skill.RegisterSkillTable(path.c_str());
            break;
        default: skill.RegisterSkill(7, path.c_str()); break;
        }
        SetDefaultCodePage(949);
        ReadEverything(skill, true);
        SetDefaultCodePage(1256);
        ReadEverything(skill, false);
    }
    CTextFileLoader::DestroySystem();
    return 0;
}
