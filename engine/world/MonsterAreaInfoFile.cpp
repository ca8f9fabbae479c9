/*
 * Turns the text of a regeneration list into area records that the caller supplies. The load
 * function gets the bytes from the pack manager, the parser splits them into lines and tokens, and
 * ReadLine checks each line before it asks the callback for a record. A refused line therefore
 * never adds a half-filled area to the caller's list.
 */
#include "world/MonsterAreaInfoFile.h"

#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace
{
// Tokens of a line: the kind, then ten numbers (anything after them is ignored).
constexpr std::size_t kFieldCount = 11;

enum EField
{
    FIELD_ORIGIN_X = 1,
    FIELD_ORIGIN_Y = 2,
    FIELD_SIZE_X = 3,
    FIELD_SIZE_Y = 4,
    FIELD_DIRECTION = 6,
    FIELD_COUNT = 9,
    FIELD_ID = 10,
};

// Text without leading digits gives 0, "12abc" gives 12, and values outside 32 bits stop at the
// nearest limit.
int32_t ToInteger(const std::string& token)
{
    const long long value = std::strtoll(token.c_str(), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

int32_t KindOf(std::string token)
{
    if (token.size() != 1)
        return CMonsterAreaInfo::MONSTERAREAINFOTYPE_INVALID;
    // Setting bit 0x20 folds upper case to lower: 'M' (0x4D) becomes 'm' (0x6D).
    const char kind = static_cast<char>(token[0] | 0x20);
    if (kind == 'm')
        return CMonsterAreaInfo::MONSTERAREAINFOTYPE_MONSTER;
    if (kind == 'g')
        return CMonsterAreaInfo::MONSTERAREAINFOTYPE_GROUP;
    return CMonsterAreaInfo::MONSTERAREAINFOTYPE_INVALID;
}

void LogFormatError()
{
    TraceError("CMapOutdoorAccessor::LoadMonsterAreaInfo Get MonsterInfo File Format ERROR! continue....");
}

// Needs at least one token. A line of unknown kind is passed over silently, while a known kind
// with too few fields or a bad count is logged.
void ReadLine(const TTokenVector& tokens, const TAddMonsterAreaInfo& add)
{
    const int32_t kind = KindOf(tokens[0]);
    if (kind == CMonsterAreaInfo::MONSTERAREAINFOTYPE_INVALID)
        return;
    if (tokens.size() < kFieldCount)
    {
        LogFormatError();
        return;
    }
    const int32_t count = ToInteger(tokens[FIELD_COUNT]);
    if (count < 0 || count > kMaxMonsterAreaCount)
    {
        LogFormatError();
        return;
    }
    CMonsterAreaInfo* info = add(ToInteger(tokens[FIELD_ORIGIN_X]), ToInteger(tokens[FIELD_ORIGIN_Y]),
                                 ToInteger(tokens[FIELD_SIZE_X]), ToInteger(tokens[FIELD_SIZE_Y]));
    if (!info)
        return;
    // The number passes through a signed integer: anything above 2147483647 stops there, and -1
    // becomes 4294967295.
    const uint32_t id = static_cast<uint32_t>(ToInteger(tokens[FIELD_ID]));
    info->SetKind(kind);
    if (kind == CMonsterAreaInfo::MONSTERAREAINFOTYPE_MONSTER)
        info->SetMonsterID(id);
    else
        info->SetGroupID(id);
    // The positions are drawn here, inside the rectangle, so the record must already have its
    // origin and size from the callback.
    info->SetMonsterCount(count);
    info->SetMonsterDirection(ToInteger(tokens[FIELD_DIRECTION]));
}
} // namespace

std::string GetMonsterAreaInfoFileName(const std::string& mapName, const std::string& parentMapName)
{
    return (parentMapName.empty() ? mapName : parentMapName) + "\\regen.txt";
}

bool LoadMonsterAreaInfoFile(const char* fileName, const TAddMonsterAreaInfo& add)
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    CMappedFile file;
    const void* data = nullptr;
    if (!packs || !fileName || !packs->Get(file, fileName, &data))
        return false;
    ParseMonsterAreaInfo(data, file.Size(), add);
    // True says only that the file was opened; it may have yielded no area at all.
    return true;
}

void ParseMonsterAreaInfo(const void* bytes, uint32_t size, const TAddMonsterAreaInfo& add)
{
    // The loader takes its size as an int, so a larger size would turn negative in the cast. Such
    // input adds nothing.
    if (size > static_cast<uint32_t>(INT_MAX))
        return;
    CMemoryTextFileLoader lines;
    lines.Bind(static_cast<int>(size), bytes);
    TTokenVector tokens;
    for (std::size_t line = 0; line < lines.GetLineCount(); ++line)
    {
        if (!lines.SplitLine(line, tokens, " \t"))
            continue;
        ReadLine(tokens, add);
    }
}
