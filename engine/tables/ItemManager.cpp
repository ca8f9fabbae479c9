/*
 * Fills one registry of item prototypes, keyed by vnum, from pack files and answers lookups from
 * it. The binary prototype table is unpacked and cut into fixed-size records, while text tables
 * are split line by line into the matching items. The vnum map owns the item pointers; the range
 * list and the selection only refer to them. Descriptions reach just the items already registered,
 * so the item list or prototype table has to come first. Chest drops live in separate maps, and
 * the reverse search over them caches its answers, so the drops must be loaded before the first
 * such search.
 */
#include "tables/ItemManager.h"

#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "pack/LZO.h"
#include "pack/LZObject.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "resource/ResourceManager.h"
#include "tables/ItemData.h"
#include "tables/ItemProtoSecrets.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// Last resort of ChooseIconFileName, returned without asking whether that file exists.
constexpr uint32_t kDefaultIconVnum = 27995;
constexpr int kIconPathLength = 64;
// One scale line serves this many consecutive vnums, so a line for 100 sets 100 to 104.
constexpr uint32_t kScaleVnumSpan = 5;

// Text without leading digits gives 0. Parsing in 64 bits keeps values above 2147483647 intact
// before the cast, whatever the width of long.
uint32_t ToUInt32(const std::string& text)
{
    return static_cast<uint32_t>(std::strtoll(text.c_str(), nullptr, 10));
}

float ToFloat(const std::string& text)
{
    return std::strtof(text.c_str(), nullptr);
}

// The top byte is widened to unsigned first, because shifting it as an int could reach the sign
// bit. The bytes D4 00 00 00 give 212.
uint32_t LoadLE32(const uint8_t* bytes)
{
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (uint32_t(bytes[3]) << 24);
}

std::string IconPath(uint32_t vnum)
{
    char path[kIconPathLength + 1];
    // Pads to at least five digits: vnum 19 becomes "icon/item/00019.tga", while a longer number
    // is written in full.
    std::snprintf(path, sizeof(path), "icon/item/%05d.tga", static_cast<int>(vnum));
    return path;
}

// The icon of a record the item list did not register: its own, that of an earlier record of
// the same name or of refine level 0, or the default; only the pack index is consulted.
std::string ChooseIconFileName(uint32_t vnum, uint32_t nameHash,
                               const std::unordered_map<uint32_t, uint32_t>& vnumByNameHash)
{
    const CResourceManager& resources = CResourceManager::Instance();
    std::string path = IconPath(vnum);
    if (resources.IsFileExist(path.c_str()))
        return path;
    const auto earlier = vnumByNameHash.find(nameHash);
    // A name match takes the place of the rounded vnum, so only one of the two is tried. Without a
    // match, vnum 127 looks for the icon of 120, since the integer division drops the last digit.
    path = IconPath(earlier != vnumByNameHash.end() ? earlier->second : vnum / 10 * 10);
    if (resources.IsFileExist(path.c_str()))
        return path;
    return IconPath(kDefaultIconVnum);
}

// Opens a file through the pack manager into a text loader.
bool BindTextFile(const char* fileName, CMemoryTextFileLoader& loader)
{
    CMappedFile file;
    const void* data = nullptr;
    if (!fileName || !CLumoPackManager::Instance().Get(file, fileName, &data))
        return false;
    loader.Bind(static_cast<int>(file.Size()), data);
    return true;
}

// Matches the whole text exactly, case included; any other word, an empty one too, gives job 0.
uint32_t JobFromText(const std::string& text)
{
    if (text == "JOB_ASSASSIN")
        return 1;
    if (text == "JOB_SURA")
        return 2;
    if (text == "JOB_SHAMAN")
        return 3;
    return 0;
}
} // namespace

// Unsigned arithmetic wraps on overflow, so long names are fine. An empty name gives 5381 and "a"
// gives 5381 * 33 + 97 = 177670. A byte of 0xC0 adds -64, not 192, whatever the platform's char
// sign.
uint32_t ItemNameHash(const char* text)
{
    uint32_t hash = 5381;
    for (const char* p = text; *p; ++p)
        hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
    return hash;
}

std::string StripQuotes(const std::string& text)
{
    if (text.size() <= 1 || text.front() != '"')
        return text;
    // At least one character is left after this cut, so back() is valid. A text of just two quotes
    // ends up empty, and a closing quote without an opening one never gets here.
    std::string stripped = text.substr(1);
    if (stripped.back() == '"')
        stripped.pop_back();
    return stripped;
}

CItemManager::CItemManager() = default;

CItemManager::~CItemManager()
{
    Destroy();
}

// Shared by both public lookups. On failure it leaves *item untouched, and it logs nothing, so
// each caller can report under its own name.
bool CItemManager::FindItemData(uint32_t vnum, CItemData** item) const
{
    const auto exact = m_itemMap.find(vnum);
    if (exact != m_itemMap.end())
    {
        *item = exact->second;
        return true;
    }
    for (CItemData* ranged : m_rangeList)
    {
        const SItemTable* table = ranged->GetTable();
        // Held in 64 bits so that first + vnumRange cannot wrap near the top of the vnum space.
        // With vnum 100 and range 10 the test accepts 101 to 109; 100 itself is found by the exact
        // search above, which also lets a record of its own override a range.
        const uint64_t first = table->vnum;
        if (first < vnum && vnum < first + table->vnumRange)
        {
            *item = ranged;
            return true;
        }
    }
    return false;
}

bool CItemManager::GetItemDataPointer(uint32_t vnum, CItemData** item) const
{
    // Vnum 0 fails without a trace line, unlike an unknown vnum.
    if (vnum == 0 || !item)
        return false;
    if (FindItemData(vnum, item))
        return true;
    Tracef(" CItemManager::GetItemDataPointer - FIND ERROR [%d]\n", vnum);
    return false;
}

bool CItemManager::SelectItemData(uint32_t vnum)
{
    CItemData* item = nullptr;
    if (!FindItemData(vnum, &item))
    {
        Tracef(" CItemManager::SelectItemData - FIND ERROR [%d]\n", vnum);
        return false;
    }
    // Assigned only after the lookup succeeds, which is what keeps the earlier selection on
    // failure.
    m_selectedItem = item;
    return true;
}

CItemData* CItemManager::MakeItemData(uint32_t vnum)
{
    // The reference points into the map, so filling it registers the item in the same step. A
    // missing key first appears as null and is replaced at once; the loops over the map
    // dereference its entries without a null test.
    CItemData*& slot = m_itemMap[vnum];
    if (!slot)
        slot = CItemData::New();
    return slot;
}

void CItemManager::Destroy()
{
    for (auto& [vnum, item] : m_itemMap)
        CItemData::Delete(item);
    m_itemMap.clear();
    // These are the same pointers just given back through the map, so they are dropped here and
    // not deleted a second time.
    m_rangeList.clear();
}

void CItemManager::GetItemNames(std::map<uint32_t, std::string>& names) const
{
    names.clear();
    for (const auto& [vnum, item] : m_itemMap)
    {
        const SItemTable* table = item->GetTable();
        // The length is bounded by the field size because localeName may fill all its bytes
        // without a terminator.
        names[vnum] = std::string(table->localeName, strnlen(table->localeName, sizeof(table->localeName)));
    }
}

const TChestDropList* CItemManager::GetChestDropInfo(uint32_t chestVnum) const
{
    const auto found = m_chestDropMap.find(chestVnum);
    return found != m_chestDropMap.end() ? &found->second : nullptr;
}

TChestDropList* CItemManager::GetChestDropInfo(uint32_t chestVnum)
{
    const auto found = m_chestDropMap.find(chestVnum);
    return found != m_chestDropMap.end() ? &found->second : nullptr;
}

// Inverts the drop map by scanning every chest, then remembers the result under the item's vnum.
// Hits and misses are kept apart so that an unknown item costs one scan too. The chests come in
// the map's unspecified order. In the result the field itemVnum carries a chest's vnum.
TChestDropList* CItemManager::GetChestsDroppingItem(uint32_t itemVnum)
{
    if (m_missingSources.count(itemVnum))
        return nullptr;
    const auto cached = m_chestSourceCache.find(itemVnum);
    if (cached != m_chestSourceCache.end())
        return &cached->second;

    TChestDropList chests;
    for (const auto& [chestVnum, drops] : m_chestDropMap)
    {
        for (const TChestDropEntry& drop : drops)
        {
            if (drop.itemVnum != itemVnum)
                continue;
            chests.push_back({chestVnum, 0});
            // One match is enough, so a chest that lists the item several times appears once.
            break;
        }
    }
    if (chests.empty())
    {
        m_missingSources.insert(itemVnum);
        return nullptr;
    }
    // The pointer stays valid as the cache grows, since unordered_map does not move its elements
    // when it rehashes.
    return &(m_chestSourceCache[itemVnum] = std::move(chests));
}

// Accepts two layouts. The newer one has tag, version, stride, record count and packed size, with
// the payload at byte 20; the older one has tag, count and packed size, with the payload at byte
// 12. Every header check comes before the registry is touched, so a rejected file changes no item.
bool CItemManager::LoadItemTable(const char* fileName)
{
    CMappedFile file;
    const void* data = nullptr;
    if (!fileName || !CLumoPackManager::Instance().Get(file, fileName, &data))
        return false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    const uint32_t fileSize = file.Size();

    uint32_t offset = 0;
    if (fileSize >= 4 && std::memcmp(bytes, kFourCC, 4) == 0)
    {
        if (fileSize < 12)
        {
            TraceError("CPythonItem::LoadItemTable: item_proto[%s] ends inside its header", fileName);
            return false;
        }
        const uint32_t version = LoadLE32(bytes + 4);
        if (version != kItemTableVersion)
        {
            TraceError("CPythonItem::LoadItemTable: invalid item_proto[%s] VERSION[%d]", fileName, version);
            return false;
        }
        const uint32_t stride = LoadLE32(bytes + 8);
        if (stride != kItemTableStride)
        {
            TraceError("CPythonItem::LoadItemTable: invalid item_proto[%s] STRIDE[%d] != sizeof(SItemTable)", fileName,
                       stride);
            return false;
        }
        offset = 12;
    }
    else if (fileSize >= 4 && std::memcmp(bytes, kOldFourCC, 4) == 0)
    {
        offset = 4;
    }
    else
    {
        TraceError("CPythonItem::LoadItemTable: invalid item proto type %s", fileName);
        return false;
    }

    // Both accepted branches have made sure that fileSize is at least offset, so this unsigned
    // subtraction cannot wrap.
    if (fileSize - offset < 8)
    {
        TraceError("CPythonItem::LoadItemTable: item_proto[%s] ends inside its header", fileName);
        return false;
    }
    const uint32_t elementCount = LoadLE32(bytes + offset);
    const uint32_t packedSize = LoadLE32(bytes + offset + 4);
    offset += 8;
    // Compared by subtraction, since offset + packedSize could overflow 32 bits for a huge
    // packedSize.
    if (packedSize > fileSize - offset)
    {
        TraceError("CPythonItem::LoadItemTable: item_proto[%s] PACKED SIZE[%u] is beyond the end of the file", fileName,
                   packedSize);
        return false;
    }

    LZObject object;
    if (!CLZO::Instance().Decompress(object, bytes + offset, packedSize, CItemProtoSecrets::GetKey().data()))
        return false;

    // The count in the header is capped by what was really unpacked. For example, 650 bytes hold 3
    // whole records of 212, and the 14 bytes left over are ignored.
    const uint32_t wholeRecords = object.GetSize() / kItemTableStride;
    RegisterItemTableRecords(object.GetBuffer(), std::min(elementCount, wholeRecords));
    return true;
}

// Needs count * kItemTableStride readable bytes at records; LoadItemTable ensures this by its cap.
// An item already registered keeps its icon and receives only the table data.
void CItemManager::RegisterItemTableRecords(const uint8_t* records, uint32_t count)
{
    std::unordered_map<uint32_t, uint32_t> vnumByNameHash;
    for (uint32_t i = 0; i < count; ++i)
    {
        SItemTable table;
        // Copied out instead of cast in place, because the buffer need not be aligned for the
        // record type.
        std::memcpy(&table, records + static_cast<std::size_t>(i) * kItemTableStride, sizeof(table));
        // The name field need not hold its terminator in a hostile file.
        table.name[ITEM_NAME_MAX_LEN - 1] = '\0';
        const uint32_t nameHash = ItemNameHash(table.name);

        CItemData*& slot = m_itemMap[table.vnum];
        if (!slot)
        {
            slot = CItemData::New();
            slot->SetDefaultItemData(ChooseIconFileName(table.vnum, nameHash, vnumByNameHash).c_str());
        }
        // Added after the icon is chosen, so a record cannot match itself. emplace keeps the first
        // vnum of a name, so all later records of that name look to the same one.
        vnumByNameHash.emplace(nameHash, table.vnum);
        // Reads the record again to undo the terminator forced into the name, so the item receives
        // the bytes as stored.
        std::memcpy(&table, records + static_cast<std::size_t>(i) * kItemTableStride, sizeof(table));
        slot->SetItemTableData(table);
        if (table.vnumRange != 0)
            m_rangeList.push_back(slot);
    }
}

bool CItemManager::LoadItemList(const char* fileName)
{
    CMemoryTextFileLoader loader;
    if (!BindTextFile(fileName, loader))
        return false;
    TTokenVector tokens;
    for (std::size_t line = 0; line < loader.GetLineCount(); ++line)
    {
        if (!loader.SplitLine(line, tokens, "\t"))
            continue;
        if (tokens.size() != 3 && tokens.size() != 4)
        {
            TraceError(" CItemManager::LoadItemList(%s) - StrangeLine in %d\n", fileName, static_cast<int>(line));
            continue;
        }
        // Columns are vnum, one that is not read, icon, and an optional model passed as null when
        // absent. A vnum listed twice updates the same item.
        CItemData* item = MakeItemData(ToUInt32(tokens[0]));
        item->SetDefaultItemData(tokens[2].c_str(), tokens.size() == 4 ? tokens[3].c_str() : nullptr);
    }
    return true;
}

bool CItemManager::LoadItemDesc(const char* fileName)
{
    CMemoryTextFileLoader loader;
    if (!BindTextFile(fileName, loader))
    {
        Tracenf("CItemManager::LoadItemDesc(c_szFileName=%s) - Load Error", fileName ? fileName : "");
        return false;
    }
    TTokenVector tokens;
    for (std::size_t line = 0; line < loader.GetLineCount(); ++line)
    {
        if (!loader.SplitLineByTab(line, tokens))
            continue;
        // Short lines are padded with empty texts so the indexes below exist; a line with only a
        // vnum therefore sets an empty description and summary.
        if (tokens.size() < 4)
            tokens.resize(4);
        const auto found = m_itemMap.find(ToUInt32(tokens[0]));
        if (found == m_itemMap.end())
            continue;
        found->second->SetDescription(StripQuotes(tokens[2]).c_str());
        found->second->SetSummary(StripQuotes(tokens[3]).c_str());
    }
    return true;
}

bool CItemManager::LoadItemScale(const char* fileName)
{
    return LoadScaleFile(fileName, false);
}

bool CItemManager::LoadItemScaleWing(const char* fileName)
{
    return LoadScaleFile(fileName, true);
}

// A line "100, JOB_SURA, M, 100, 100, 50" in tab-separated form gives vnums 100 to 104 job 2, sex
// 1 and scale 1.0, 1.0, 0.5, with particle scale 1. A line with a wrong column count is logged and
// skipped, and the load still succeeds.
bool CItemManager::LoadScaleFile(const char* fileName, bool wing)
{
    CMemoryTextFileLoader loader;
    if (!BindTextFile(fileName, loader))
        return false;
    TTokenVector tokens;
    for (std::size_t line = 0; line < loader.GetLineCount(); ++line)
    {
        if (!loader.SplitLine(line, tokens, "\t"))
            continue;
        if (tokens.size() != 6 && tokens.size() != 7)
        {
            if (wing)
                TraceError(" CItemManager::LoadItemScaleWing(%s) - Error on line %d\n", fileName,
                           static_cast<int>(line));
            else
                TraceError(" CItemManager::LoadItemScale(%s) - Error on line %d\n", fileName, static_cast<int>(line));
            continue;
        }
        const uint32_t firstVnum = ToUInt32(tokens[0]);
        const uint32_t job = JobFromText(tokens[1]);
        const uint32_t sex = tokens[2].starts_with('M') ? 1 : 0;
        // The file holds percentages; the items take factors.
        const float x = ToFloat(tokens[3]) * 0.01f;
        const float y = ToFloat(tokens[4]) * 0.01f;
        const float z = ToFloat(tokens[5]) * 0.01f;
        const float particleScale = tokens.size() == 7 ? ToFloat(tokens[6]) : 1.0f;
        for (uint32_t k = 0; k < kScaleVnumSpan; ++k)
        {
            CItemData* item = MakeItemData(firstVnum + k);
            if (wing)
                item->SetItemTableScaleWingData(job, sex, x, y, z, particleScale);
            else
                item->SetItemTableScaleData(job, sex, x, y, z, particleScale);
        }
    }
    return true;
}

bool CItemManager::LoadShiningTable(const char* fileName)
{
    CMemoryTextFileLoader loader;
    if (!BindTextFile(fileName, loader))
        return false;
    TTokenVector tokens;
    for (std::size_t line = 0; line < loader.GetLineCount(); ++line)
    {
        if (!loader.SplitLine(line, tokens, "\t"))
            continue;
        // A row that is too long is only reported: its first ITEM_SHINING_MAX_COUNT effects are
        // still used and the rest ignored.
        if (tokens.size() > CItemData::ITEM_SHINING_MAX_COUNT + 1)
            TraceError("CItemManager::LoadShiningTable(%s) - LoadShiningTable in %d\n - RowSize: %d MaxRowSize: %d",
                       fileName, static_cast<int>(line), static_cast<int>(tokens.size()),
                       static_cast<int>(CItemData::ITEM_SHINING_MAX_COUNT));
        CItemData* item = MakeItemData(ToUInt32(tokens[0]));
        // Every slot is written, with an empty text where the row has no column, so a shorter row
        // also overwrites slots set by an earlier one.
        for (uint8_t slot = 0; slot < CItemData::ITEM_SHINING_MAX_COUNT; ++slot)
            item->SetItemShiningTableData(slot, slot + 1u < tokens.size() ? tokens[slot + 1].c_str() : "");
    }
    return true;
}

bool CItemManager::LoadChestDropInfo(const char* fileName)
{
    if (!m_chestDropMap.empty())
        return true;
    CMappedFile file;
    const void* data = nullptr;
    if (!fileName || !CLumoPackManager::Instance().Get(file, fileName, &data))
        return false;

    // A value past the end reads as 0; once the end is reached no further chest or entry is
    // read, so a count larger than the file cannot make the loops run on.
    bool truncated = false;
    // Takes its width from the variable passed in, so the types declared below define the file
    // layout: four bytes for each value.
    auto read = [&file, &truncated](auto& value) {
        value = 0;
        if (!truncated && !file.Read(&value, sizeof(value)))
            truncated = true;
    };

    uint32_t chestCount = 0;
    read(chestCount);
    for (uint32_t chest = 0; chest < chestCount && !truncated; ++chest)
    {
        uint32_t chestVnum = 0;
        uint32_t entryCount = 0;
        read(chestVnum);
        // Leaves before the map is indexed; otherwise the 0 from a failed read would register a
        // chest 0.
        if (truncated)
            break;
        read(entryCount);
        // Indexing creates the list when needed, so a chest that occurs twice in the file has its
        // entries joined.
        TChestDropList& drops = m_chestDropMap[chestVnum];
        for (uint32_t entry = 0; entry < entryCount && !truncated; ++entry)
        {
            uint32_t itemVnum = 0;
            int32_t count = 0;
            read(itemVnum);
            if (truncated)
                break;
            read(count);
            // If the file ends within the count, the entry is still stored with count 0 and the
            // loop then stops.
            drops.push_back({itemVnum, count});
        }
    }
    if (truncated)
        TraceError("CItemManager::LoadChestDropInfo(%s) - the file ends before its last chest; the rest is not read",
                   fileName);
    return true;
}
