/*
 * Loads the packed mob table and three tab-separated text tables through the pack manager, then
 * answers lookups by mob number from four maps. The mob table passes header checks, deciphering
 * and unpacking before any record is registered, so a rejected file changes nothing. Registration
 * also feeds each record to the wiki when one exists. The cipher key is picked up at construction
 * and has to be the right one before a mob table is loaded. The text tables differ in how repeated
 * loads combine: scale overwrites, specular only adds, wear starts afresh.
 */
#include "tables/PythonNonPlayer.h"

#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "interface/AbstractCharacterManager.h"
#include "pack/LZObject.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "tables/MobProtoKey.h"
#include "tables/PythonWiki.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
constexpr uint32_t kRecordSize = sizeof(TMobTable);

// Copies instead of casting the pointer, because the file bytes carry no alignment guarantee. The
// value is right without swapping because MobTable.h asserts a little-endian host.
uint32_t ReadU32(const uint8_t* bytes)
{
    uint32_t value;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

// Decimal text read like atoi: leading blanks and sign, then digits; anything else ends it.
// Values beyond 64 bits saturate instead of overflowing.
int64_t ParseDecimal(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Clamps instead of narrowing, so an outsized number keeps its sign: "3000000000" gives
// 2147483647, not a negative value.
int ParseInt(const std::string& text)
{
    const int64_t value = ParseDecimal(text);
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Narrowing keeps the low 32 bits, so "-1" becomes 4294967295; text without leading digits becomes
// 0 and is not rejected here.
uint32_t ParseVnum(const std::string& text)
{
    return static_cast<uint32_t>(ParseDecimal(text));
}

float ParseFloat(const std::string& text)
{
    return std::strtof(text.c_str(), nullptr);
}

// The loader is handed a pointer into text, so text must stay unchanged while the loader is in
// use. The callers declare text before the loader, which destroys it after the loader.
bool BindText(CMemoryTextFileLoader& loader, const std::string& text)
{
    return loader.Bind(static_cast<int>(text.size()), text.data());
}
} // namespace

// The result is ignored on purpose of flow: a key file that fails to load does not stop
// construction, and the key held so far stays in force.
CPythonNonPlayer::CPythonNonPlayer()
{
    CMobProtoKey::LoadFromEnvironment();
}

CPythonNonPlayer::~CPythonNonPlayer() = default;

// Frees the records, so pointers obtained from GetTable or GetSpecularEntry must not be used
// afterwards. The cipher key is not touched.
void CPythonNonPlayer::Clear()
{
    m_mobTable.clear();
    m_wearMap.clear();
    m_specularMap.clear();
    m_scaleMap.clear();
}

bool CPythonNonPlayer::LoadNonPlayerData(const char* fileName)
{
    Tracef("CPythonNonPlayer::LoadNonPlayerData: %s, sizeof(TMobTable)=%u\n", fileName, kRecordSize);

    CMappedFile file;
    const void* data = nullptr;
    if (!CLumoPackManager::InstancePtr() || !CLumoPackManager::Instance().Get(file, fileName, &data))
        return false;
    return LoadNonPlayerDataFromMemory(fileName, data, file.Size());
}

// The layout is four magic bytes, the record count at offset 4, the payload size at offset 8 and
// the payload from offset 12. Each check makes the reads after it valid, so their order matters.
bool CPythonNonPlayer::LoadNonPlayerDataFromMemory(const char* fileName, const void* bytes, std::size_t size)
{
    const auto* file = static_cast<const uint8_t*>(bytes);
    if (!file || size < sizeof(kFourCC) || std::memcmp(file, kFourCC, sizeof(kFourCC)) != 0)
    {
        TraceError("CPythonNonPlayer::LoadNonPlayerData: invalid Mob proto type %s", fileName);
        return false;
    }
    if (size < kHeaderSize)
    {
        TraceError("CPythonNonPlayer::LoadNonPlayerData: %s has no complete header", fileName);
        return false;
    }
    const uint32_t elementCount = ReadU32(file + 4);
    const uint32_t packedSize = ReadU32(file + 8);
    // The subtraction cannot wrap because size is at least kHeaderSize here. A 112-byte file
    // leaves 100 bytes: a declared payload of 101 is refused, while 90 is accepted and the 10
    // trailing bytes are ignored.
    if (packedSize > size - kHeaderSize)
    {
        TraceError("CPythonNonPlayer::LoadNonPlayerData: %s declares %u payload bytes but holds %zu", fileName,
                   packedSize, size - kHeaderSize);
        return false;
    }

    LZObject object;
    // A failure here returns without a log line of its own, unlike the checks around it.
    if (!object.BeginDecompress(file + kHeaderSize, packedSize) || !object.Decompress(CMobProtoKey::Get().data()))
        return false;

    const uint32_t decodedSize = object.GetSize();
    // The decoded size must be a whole number of 307-byte records: 614 is two, 615 is refused.
    // With a header count of 2, the log then shows structSize 307 and structDiff 1; a count of 0
    // skips the divisions.
    if (decodedSize % kRecordSize != 0)
    {
        const uint32_t structSize = elementCount ? decodedSize / elementCount : 0;
        const uint32_t structDiff = elementCount ? decodedSize % elementCount : 0;
        TraceError("CPythonNonPlayer::LoadNonPlayerData: invalid size %u check data format. structSize %u, "
                   "structDiff %u",
                   decodedSize, structSize, structDiff);
        return false;
    }

    const uint32_t present = decodedSize / kRecordSize;
    // The smaller count wins, so a wrong header cannot cause reads past the buffer: a count of 5
    // with 614 decoded bytes registers 2 records, a count of 1 registers 1. The records are copied
    // out before object releases its buffer.
    RegisterRecords(object.GetBuffer(), elementCount < present ? elementCount : present);
    return true;
}

// Gives each record its own heap copy, so a pointer from GetTable stays valid while further tables
// are loaded. The caller guarantees that records holds at least count times 307 bytes.
void CPythonNonPlayer::RegisterRecords(const uint8_t* records, uint32_t count)
{
    CPythonWiki* wiki = CPythonWiki::InstancePtr();
    for (uint32_t i = 0; i < count; ++i)
    {
        auto record = std::make_unique<TMobTable>();
        // The index is widened before multiplying, so the offset is computed in size_t and not in
        // 32 bits.
        std::memcpy(record.get(), records + std::size_t(i) * kRecordSize, kRecordSize);
        if (wiki)
            wiki->AddMonster(*record);
        // The first record of a number wins; a later copy is dropped.
        m_mobTable.try_emplace(record->vnum, std::move(record));
    }
    if (!wiki)
        return;
    // Runs once after the loop, when the wiki has been given every record of this table, and also
    // when count is 0.
    wiki->SortMonsterLists();
    wiki->FinishMonsterLoad();
}

// Copies the contents out of the mapped file, so the text outlives the local mapping. On failure
// text is left as it was.
bool CPythonNonPlayer::ReadTextFile(const char* fileName, std::string& text) const
{
    CMappedFile file;
    const void* data = nullptr;
    if (!CLumoPackManager::InstancePtr() || !CLumoPackManager::Instance().Get(file, fileName, &data))
        return false;
    text.assign(static_cast<const char*>(data), file.Size());
    return true;
}

// Adds to the values already loaded, so a second file overrides only the numbers it lists. The
// line "101", tab, "1.5" sets 1.5 for 101; a second field that is not a number sets 0.
bool CPythonNonPlayer::LoadMobScale(const char* fileName)
{
    std::string text;
    if (!ReadTextFile(fileName, text))
        return false;
    CMemoryTextFileLoader loader;
    BindText(loader, text);
    TTokenVector fields;
    for (std::size_t line = 0; line < loader.GetLineCount(); ++line)
    {
        if (!loader.SplitLineByTab(line, fields) || fields.size() < 2)
            continue;
        // A later line for a number replaces the earlier value.
        m_scaleMap[ParseVnum(fields[0])] = ParseFloat(fields[1]);
    }
    return true;
}

// The map is not emptied first, so the first value also wins across files: a second load can add
// numbers but not change them.
bool CPythonNonPlayer::LoadMobSpecular(const char* fileName)
{
    std::string text;
    if (!ReadTextFile(fileName, text))
        return false;
    CMemoryTextFileLoader loader;
    BindText(loader, text);
    TTokenVector fields;
    for (std::size_t line = 0; line < loader.GetLineCount(); ++line)
    {
        if (!loader.SplitLineByTab(line, fields) || fields.size() < 2)
            continue;
        // The first line for a number wins.
        m_specularMap.try_emplace(ParseVnum(fields[0]), ParseFloat(fields[1]));
    }
    return true;
}

// Empties the wear map before opening the file, so a failed load leaves no wear data instead of
// the old. A line holds the NPC number, the map section and then seven part values.
bool CPythonNonPlayer::LoadNPCWear(const char* fileName)
{
    m_wearMap.clear();
    std::string text;
    if (!ReadTextFile(fileName, text))
        return false;
    CMemoryTextFileLoader loader;
    BindText(loader, text);
    TTokenVector fields;
    for (std::size_t line = 0; line < loader.GetLineCount(); ++line)
    {
        if (!loader.SplitLine(line, fields, "\t"))
            continue;
        // Nine fields are needed, two plus seven parts. The size is tested first so that fields[0]
        // exists, and the empty test comes before its first character is read.
        if (fields.size() < 2 + WEAR_PART_MAX_NUM || fields[0].empty() || fields[0][0] == '#')
            continue;
        TWearParts parts{};
        for (int part = 0; part < WEAR_PART_MAX_NUM; ++part)
            parts[part] = ParseInt(fields[2 + part]);
        // Rejecting the line here, before the next statement, avoids creating an empty map section
        // for it.
        if (parts[0] > WEAR_PART_MAX_NUM)
            continue;
        // The first line for an NPC wins within a section, but the same NPC may appear in several
        // sections with different parts.
        m_wearMap[fields[1]].try_emplace(ParseVnum(fields[0]), parts);
    }
    return true;
}

// The table keeps ownership; the pointer is good until Clear or destruction.
const TMobTable* CPythonNonPlayer::GetTable(uint32_t vnum) const
{
    const auto found = m_mobTable.find(vnum);
    return found == m_mobTable.end() ? nullptr : found->second.get();
}

// Gives the localeName field, not the name field, and leaves the output untouched for an unknown
// number.
bool CPythonNonPlayer::GetName(uint32_t vnum, std::string& name) const
{
    const TMobTable* table = GetTable(vnum);
    if (!table)
        return false;
    name = table->GetLocaleName();
    return true;
}

std::string CPythonNonPlayer::GetMonsterName(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? std::string(table->GetLocaleName()) : std::string();
}

bool CPythonNonPlayer::GetInstanceType(uint32_t vnum, uint8_t& type) const
{
    const TMobTable* table = GetTable(vnum);
    if (!table)
        return false;
    type = table->type;
    return true;
}

// A result of 0 may mean an unknown number or a record that stores 0; GetTable tells them apart.
uint8_t CPythonNonPlayer::GetEventType(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->onClickType : 0;
}

uint8_t CPythonNonPlayer::GetEventTypeByVID(uint32_t vid) const
{
    IAbstractCharacterManager* characters = IAbstractCharacterManager::GetSingletonPtr();
    uint32_t vnum = 0;
    if (!characters || !characters->GetVirtualNumber(vid, &vnum))
        return 0;
    return GetEventType(vnum);
}

uint32_t CPythonNonPlayer::GetMonsterLevel(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->level : 0;
}

uint32_t CPythonNonPlayer::GetMonsterExp(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->exp : 0;
}

uint64_t CPythonNonPlayer::GetMonsterMaxHP(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->maxHP : 0;
}

uint32_t CPythonNonPlayer::GetMonsterST(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->st : 0;
}

uint32_t CPythonNonPlayer::GetMonsterDX(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->dx : 0;
}

uint32_t CPythonNonPlayer::GetMobRegenCycle(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->regenCycle : 0;
}

uint32_t CPythonNonPlayer::GetMobRegenPercent(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->regenPercent : 0;
}

uint32_t CPythonNonPlayer::GetMobGoldMin(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->goldMin : 0;
}

uint32_t CPythonNonPlayer::GetMobGoldMax(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->goldMax : 0;
}

uint32_t CPythonNonPlayer::GetMonsterDamageMin(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->damageMin : 0;
}

uint32_t CPythonNonPlayer::GetMonsterDamageMax(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->damageMax : 0;
}

float CPythonNonPlayer::GetMonsterDamageMultiply(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->damageMultiply : 0.0f;
}

uint32_t CPythonNonPlayer::GetMonsterColor(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table ? table->color : 0;
}

// The stored byte is signed, so a resist of -10 comes back as -10. The index is checked before the
// array is read.
int CPythonNonPlayer::GetResist(uint32_t vnum, uint32_t index) const
{
    const TMobTable* table = GetTable(vnum);
    if (!table || index >= TMobTable::RESIST_MAX_NUM)
        return 0;
    return table->resists[index];
}

int CPythonNonPlayer::GetMonsterResist(uint32_t vnum, uint32_t index) const
{
    return GetResist(vnum, index);
}

bool CPythonNonPlayer::IsAggressive(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table && (table->aiFlags & TMobTable::AIFLAG_AGGRESSIVE);
}

bool CPythonNonPlayer::IsMonsterStone(uint32_t vnum) const
{
    const TMobTable* table = GetTable(vnum);
    return table && table->type == TMobTable::TYPE_STONE;
}

float CPythonNonPlayer::GetMobScale(uint32_t vnum) const
{
    const auto found = m_scaleMap.find(vnum);
    return found == m_scaleMap.end() ? 1.0f : found->second;
}

// Use GetSpecularEntry to tell a missing entry from a stored 0.0.
bool CPythonNonPlayer::GetSpecularValue(uint32_t vnum, float& value) const
{
    const float* entry = GetSpecularEntry(vnum);
    value = entry ? *entry : 0.0f;
    return true;
}

// The pointer refers to the value inside the map; later insertions do not move it, but Clear
// invalidates it.
const float* CPythonNonPlayer::GetSpecularEntry(uint32_t vnum) const
{
    const auto found = m_specularMap.find(vnum);
    return found == m_specularMap.end() ? nullptr : &found->second;
}

int CPythonNonPlayer::GetNPCWear(uint32_t vnum, uint32_t part, const std::string& mapName) const
{
    if (part >= WEAR_PART_MAX_NUM)
        return -1;
    // The fallback is decided per NPC: if the map has a section that does not list this NPC, the
    // loop still goes on to "all". The first section that lists it settles the answer, even when
    // the stored value is -1.
    for (const std::string& section : {mapName, std::string("all")})
    {
        const auto sectionFound = m_wearMap.find(section);
        if (sectionFound == m_wearMap.end())
            continue;
        const auto found = sectionFound->second.find(vnum);
        if (found != sectionFound->second.end())
            return found->second[part];
    }
    return -1;
}
