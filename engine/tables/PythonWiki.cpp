#include "tables/PythonWiki.h"

#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemTable.h"
#include "tables/MobTable.h"
#include "tables/PythonNonPlayer.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The digits the group files' letters stand for: "a" to "j" are 0 to 9, and so are "k" to "t".
// The tools that write those files use the same table.
constexpr char kDigitLetters[] = "abcdefghijklmnopqrst";

uint32_t LevelBand(uint32_t level)
{
    if (level <= 99)
        return 0;
    if (level <= 120)
        return 1;
    return 2;
}

const std::string& Column(const std::vector<std::string>& columns, std::size_t index)
{
    static const std::string empty;
    return index < columns.size() ? columns[index] : empty;
}

// The item's display name, ending at its terminator or at the field's end.
std::string DisplayName(const CItemData& item)
{
    const SItemTable* table = item.GetTable();
    return std::string(table->localeName, strnlen(table->localeName, sizeof(table->localeName)));
}

// The encyclopedia's equipment category of an item; -1 for items it does not list.
int ItemCategory(const CItemData& item)
{
    switch (item.GetType())
    {
    case ITEM_TYPE_WEAPON: return 0;
    case ITEM_TYPE_BELT: return 8;
    case ITEM_TYPE_ARMOR: break;
    default: return -1;
    }
    switch (item.GetSubType())
    {
    case ARMOR_BODY: return 1;
    case ARMOR_HEAD: return 2;
    case ARMOR_SHIELD: return 3;
    case ARMOR_EAR: return 4;
    case ARMOR_WRIST: return 5;
    case ARMOR_NECK: return 6;
    case ARMOR_FOOTS: return 7;
    case ARMOR_PENDANT: return 9;
    case ARMOR_GLOVE: return 10;
    default: return -1;
    }
}

// The costume category of an item; -1 for items that are no costume.
int CostumeCategory(const CItemData& item)
{
    if (item.GetType() == ITEM_TYPE_PET)
        return 6;
    if (item.GetType() != ITEM_TYPE_COSTUME)
        return -1;
    switch (item.GetSubType())
    {
    case COSTUME_TYPE_BODY: return 1;
    case COSTUME_TYPE_HAIR: return 2;
    case COSTUME_TYPE_MOUNT: return 5;
    case COSTUME_TYPE_ACCE: return 3;
    case COSTUME_TYPE_WEAPON: return 0;
    default: return -1;
    }
}

// Every item of the item table, in ascending vnum order.
template <typename F>
void ForEachItem(F&& visit)
{
    CItemManager* items = CItemManager::InstancePtr();
    if (!items)
        return;
    std::map<uint32_t, std::string> names;
    items->GetItemNames(names);
    for (const auto& [vnum, name] : names)
    {
        CItemData* item = nullptr;
        if (items->GetItemDataPointer(vnum, &item) && item)
            visit(vnum, *item);
    }
}

bool IsBossRank(uint32_t mobVnum)
{
    const CPythonNonPlayer* nonPlayer = CPythonNonPlayer::InstancePtr();
    const TMobTable* mob = nonPlayer ? nonPlayer->GetTable(mobVnum) : nullptr;
    return mob && mob->rank >= TMobTable::RANK_BOSS;
}

bool HoldsVnum(const CPythonWiki::TWikiList& list, uint32_t vnum)
{
    return std::any_of(list.begin(), list.end(), [vnum](const SWikiEntry& entry) { return entry.vnum == vnum; });
}
} // namespace

CPythonWiki::CPythonWiki() = default;

CPythonWiki::~CPythonWiki() = default;

uint32_t CPythonWiki::ParseWikiNumber(const std::string& text)
{
    if (text.empty())
        return 0;
    uint32_t value = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return value;
}

std::string CPythonWiki::SubstituteWikiDigits(std::string text)
{
    for (char& c : text)
    {
        if (c < 'a' || c > 't')
            continue;
        c = static_cast<char>('0' + (c - 'a') % 10);
    }
    static_assert(sizeof(kDigitLetters) - 1 == 20);
    return text;
}

bool CPythonWiki::ReadLines(const char* fileName, std::vector<SLine>& lines) const
{
    CMappedFile file;
    const void* data = nullptr;
    if (!CLumoPackManager::InstancePtr() || !CLumoPackManager::Instance().Get(file, fileName, &data))
    {
        TraceError("CPythonWiki: dosya yok: %s", fileName);
        return false;
    }
    const std::string text(static_cast<const char*>(data), file.Size());
    CMemoryTextFileLoader loader;
    loader.Bind(static_cast<int>(text.size()), text.data());
    lines.clear();
    lines.reserve(loader.GetLineCount());
    TTokenVector columns;
    for (std::size_t line = 0; line < loader.GetLineCount(); ++line)
    {
        // A line that yields nothing stays in the list, so line numbers hold.
        if (!loader.SplitLine(line, columns, "\t"))
            columns.clear();
        lines.push_back({loader.GetLineString(line), columns});
    }
    return true;
}

void CPythonWiki::LoadTables(const char* /*localeFolder*/)
{
    if (m_loaded)
        return;
    if (!LoadRefineTable(kRefineTableFile))
        TraceError("CPythonWiki::LoadRefineTable(%s) basarisiz", kRefineTableFile);
    BuildItemCategories();
    LoadSpecialItemGroups(kSpecialItemGroupFile);
    LoadMobDrops(kMobDropFile);
    LoadCubeRecipes(kCubeFile);
    LoadWikiTables(kWikiTablesFile);
    m_loaded = true;
}

bool CPythonWiki::LoadRefineTable(const char* fileName)
{
    std::vector<SLine> lines;
    if (!ReadLines(fileName, lines))
        return false;
    for (std::size_t line = 0; line < lines.size(); ++line)
    {
        const std::string& text = lines[line].text;
        if (text.empty() || text[0] == '#')
            continue;
        const std::vector<std::string>& columns = lines[line].columns;
        if (columns.size() != 15)
        {
            TraceError("CPythonWiki::LoadRefineTable(%s) - garip satir %d", fileName, static_cast<int>(line));
            continue;
        }
        auto record = std::make_unique<SWikiRefineRecord>();
        record->id = ParseWikiNumber(columns[0]);
        for (std::size_t material = 0; material < SWikiRefineRecord::MATERIAL_MAX_NUM; ++material)
        {
            record->materialVnums[material] = ParseWikiNumber(columns[1 + 2 * material]);
            record->materialCounts[material] = ParseWikiNumber(columns[2 + 2 * material]);
            if (record->materialVnums[material] != 0)
                record->materialCount = static_cast<uint32_t>(material + 1);
        }
        record->column11 = ParseWikiNumber(columns[11]);
        record->column14 = ParseWikiNumber(columns[14]);
        const uint32_t id = record->id;
        m_refineTable[id] = std::move(record);
    }
    return true;
}

void CPythonWiki::BuildItemCategories()
{
    const std::string maxRefine = '+' + std::to_string(WikiMaxRefineLevel);
    ForEachItem([&](uint32_t vnum, const CItemData& item) {
        if (DisplayName(item).find(maxRefine) == std::string::npos || !IsShownItem(vnum))
            return;
        AddItemToCategories(item);
    });
    const auto highestFirst = [](const SWikiEntry& a, const SWikiEntry& b) { return a.value > b.value; };
    for (auto& lists : m_categories)
    {
        for (TWikiList& list : lists)
            std::stable_sort(list.begin(), list.end(), highestFirst);
    }
}

void CPythonWiki::AddItemToCategories(const CItemData& item)
{
    const int category = ItemCategory(item);
    if (category < 0)
        return;
    uint32_t level = 0;
    for (uint32_t i = 0; i < LIMIT_MAX_NUM; ++i)
    {
        TItemLimit limit{};
        if (item.GetLimit(i, &limit) && limit.type == LIMIT_LEVEL)
        {
            level = static_cast<uint32_t>(limit.value);
            break;
        }
    }
    static constexpr uint32_t kClassAntiFlags[CLASS_MAX_NUM] = {ITEM_ANTIFLAG_WARRIOR, ITEM_ANTIFLAG_ASSASSIN,
                                                                ITEM_ANTIFLAG_SHAMAN, ITEM_ANTIFLAG_SURA};
    for (uint32_t classIndex = 0; classIndex < CLASS_MAX_NUM; ++classIndex)
    {
        if (!item.IsAntiFlag(kClassAntiFlags[classIndex]))
            m_categories[classIndex][category].push_back({item.GetIndex(), level});
    }
}

bool CPythonWiki::LoadGroupFile(const char* fileName, const char* headerWord, TGroupMap& groups) const
{
    std::vector<SLine> lines;
    if (!ReadLines(fileName, lines))
        return false;
    uint32_t groupVnum = 0;
    TWikiList entries;
    const auto closeGroup = [&] {
        if (groupVnum != 0)
            groups[groupVnum] = std::move(entries);
        entries.clear();
    };
    for (const SLine& line : lines)
    {
        const std::vector<std::string>& columns = line.columns;
        if (columns.size() < 2)
            continue;
        if (columns[0] == headerWord)
        {
            closeGroup();
            groupVnum = ParseWikiNumber(SubstituteWikiDigits(columns[1]));
            continue;
        }
        if (columns.size() < 3)
            continue;
        entries.push_back(
            {ParseWikiNumber(SubstituteWikiDigits(columns[1])), ParseWikiNumber(SubstituteWikiDigits(columns[2]))});
    }
    closeGroup();
    return true;
}

bool CPythonWiki::LoadSpecialItemGroups(const char* fileName)
{
    return LoadGroupFile(fileName, "Vnum", m_specialItemGroups);
}

bool CPythonWiki::LoadMobDrops(const char* fileName)
{
    return LoadGroupFile(fileName, "Mob", m_mobDrops);
}

bool CPythonWiki::LoadCubeRecipes(const char* fileName)
{
    m_cubeRecipes.clear();
    m_cubeNpcOrder.clear();
    std::vector<SLine> lines;
    if (!ReadLines(fileName, lines))
        return false;
    SWikiCubeRecipe recipe;
    for (const SLine& line : lines)
    {
        const std::vector<std::string>& columns = line.columns;
        if (columns.empty() || columns[0] == "//" || columns[0] == "#")
            continue;
        const std::string& word = columns[0];
        if (word == "section")
        {
            recipe = SWikiCubeRecipe();
        }
        else if (word == "npc" && columns.size() >= 2)
        {
            recipe.npcVnum = ParseWikiNumber(columns[1]);
        }
        else if (word == "item" && columns.size() >= 3)
        {
            if (recipe.materials.size() < SWikiCubeRecipe::MATERIAL_MAX_NUM)
                recipe.materials.push_back({ParseWikiNumber(columns[1]), ParseWikiNumber(columns[2])});
        }
        else if (word == "reward" && columns.size() >= 3)
        {
            recipe.rewardVnum = static_cast<int32_t>(ParseWikiNumber(columns[1]));
            recipe.rewardCount = ParseWikiNumber(columns[2]);
        }
        else if (word == "gold" && columns.size() >= 2)
        {
            recipe.gold = std::strtoll(columns[1].c_str(), nullptr, 10);
        }
        else if (word == "percent" && columns.size() >= 2)
        {
            recipe.percent = static_cast<uint8_t>(ParseWikiNumber(columns[1]));
        }
        else if (word == "gem" && columns.size() >= 2)
        {
            recipe.gem = ParseWikiNumber(columns[1]);
        }
        else if (word == "end")
        {
            if (recipe.rewardVnum > 0)
            {
                if (recipe.npcVnum > 0 &&
                    std::find(m_cubeNpcOrder.begin(), m_cubeNpcOrder.end(), recipe.npcVnum) == m_cubeNpcOrder.end())
                    m_cubeNpcOrder.push_back(recipe.npcVnum);
                m_cubeRecipes.push_back(recipe);
            }
            recipe = SWikiCubeRecipe();
        }
    }
    return true;
}

bool CPythonWiki::LoadWikiTables(const char* fileName)
{
    std::vector<SLine> lines;
    if (!ReadLines(fileName, lines))
        return false;
    for (const SLine& line : lines)
    {
        const std::vector<std::string>& columns = line.columns;
        if (line.text.empty() || line.text[0] == '#' || columns.size() < 2)
            continue;
        const std::string& word = columns[0];
        const auto number = [&columns](std::size_t index) { return ParseWikiNumber(Column(columns, index)); };
        if (word == "chest" && columns.size() >= 4)
        {
            if (number(1) < CHEST_LIST_MAX_NUM)
                m_chestLists[number(1)].push_back({number(2), number(3)});
        }
        else if (word == "eventboss")
        {
            m_eventBosses.push_back(number(1));
        }
        else if (word == "costume" && columns.size() >= 3)
        {
            m_costumeMap[static_cast<uint8_t>(number(1))].push_back(number(2));
        }
        else if (word == "cubenpc" && columns.size() >= 4)
        {
            if (number(1) < CUBE_NPC_LIST_MAX_NUM)
                m_cubeNpcLists[number(1)].push_back({number(2), number(3)});
        }
        else if (word == "showitem")
        {
            m_showItems.insert(number(1));
        }
        else if (word == "showmob")
        {
            m_showMobs.insert(number(1));
        }
        else if (word == "dungeonmob" && columns.size() >= 4)
        {
            if (number(1) < BAND_MAX_NUM)
                m_monsterLists[number(1)].push_back({number(2), number(3)});
        }
    }
    return true;
}

void CPythonWiki::AddMonster(const TMobTable& mob)
{
    if (m_monstersSeen)
        return;
    if (!m_showMobs.empty() && !m_showMobs.contains(mob.vnum))
        return;
    if (mob.GetLocaleName().empty())
        return;
    if (mob.type != TMobTable::TYPE_MONSTER && mob.type != TMobTable::TYPE_STONE)
        return;
    if (mob.level == 0)
        return;
    const uint32_t band = LevelBand(mob.level);
    const SWikiEntry entry{mob.vnum, mob.level};
    if (mob.type == TMobTable::TYPE_STONE)
        m_stoneLists[band].push_back(entry);
    else if (mob.rank < TMobTable::RANK_BOSS)
        m_monsterLists[band].push_back(entry);
    else
        m_bossLists[band].push_back(entry);
}

void CPythonWiki::SortMonsterLists()
{
    if (m_monstersSeen)
        return;
    const auto byLevel = [](const SWikiEntry& a, const SWikiEntry& b) { return a.value < b.value; };
    for (auto* lists : {&m_monsterLists, &m_stoneLists, &m_bossLists})
    {
        for (TWikiList& list : *lists)
            std::stable_sort(list.begin(), list.end(), byLevel);
    }
}

void CPythonWiki::FinishMonsterLoad()
{
    m_monstersSeen = true;
    BuildDerivedLists();
}

void CPythonWiki::BuildDerivedLists()
{
    if (m_derivedListsBuilt)
        return;
    m_derivedListsBuilt = true;
    BuildCostumeLists();
    BuildChestLists();
    BuildCubeNpcLists();
}

void CPythonWiki::BuildCostumeLists()
{
    if (!m_costumeMap.empty())
        return;
    ForEachItem([&](uint32_t vnum, const CItemData& item) {
        const int category = CostumeCategory(item);
        if (category >= 0 && !DisplayName(item).empty())
            m_costumeMap[static_cast<uint8_t>(category)].push_back(vnum);
    });
    for (auto& [category, vnums] : m_costumeMap)
        std::sort(vnums.begin(), vnums.end());
}

void CPythonWiki::BuildChestLists()
{
    const bool allEmpty =
        std::all_of(m_chestLists.begin(), m_chestLists.end(), [](const TWikiList& list) { return list.empty(); });
    const CItemManager* items = CItemManager::InstancePtr();
    if (!allEmpty || !items)
        return;
    std::vector<uint32_t> chests;
    for (const auto& [chest, entries] : m_specialItemGroups)
        chests.push_back(chest);
    std::sort(chests.begin(), chests.end());
    for (const uint32_t chest : chests)
    {
        CItemData* item = nullptr;
        if (!items->GetItemDataPointer(chest, &item))
            continue;
        uint32_t chosen = 0;
        bool chosenIsBoss = false;
        for (const auto& [mob, drops] : m_mobDrops)
        {
            if (!HoldsVnum(drops, chest))
                continue;
            const bool boss = IsBossRank(mob);
            if (chosen == 0 || (!chosenIsBoss && boss))
            {
                chosen = mob;
                chosenIsBoss = boss;
            }
            if (chosenIsBoss)
                break;
        }
        m_chestLists[chosenIsBoss ? 0 : 2].push_back({chest, chosen});
    }
}

void CPythonWiki::BuildCubeNpcLists()
{
    const bool allEmpty =
        std::all_of(m_cubeNpcLists.begin(), m_cubeNpcLists.end(), [](const TWikiList& list) { return list.empty(); });
    if (!allEmpty)
        return;
    const std::size_t npcCount = std::min<std::size_t>(m_cubeNpcOrder.size(), CUBE_NPC_LIST_MAX_NUM);
    for (const SWikiCubeRecipe& recipe : m_cubeRecipes)
    {
        if (recipe.rewardVnum <= 0)
            continue;
        const auto npc = std::find(m_cubeNpcOrder.begin(), m_cubeNpcOrder.begin() + npcCount, recipe.npcVnum);
        if (npc == m_cubeNpcOrder.begin() + npcCount)
            continue;
        TWikiList& list = m_cubeNpcLists[npc - m_cubeNpcOrder.begin()];
        const uint32_t reward = static_cast<uint32_t>(recipe.rewardVnum);
        if (!HoldsVnum(list, reward))
            list.push_back({reward, recipe.npcVnum});
    }
}

const CPythonWiki::TWikiList* CPythonWiki::GetWikiCategoryList(uint32_t classIndex, uint32_t category) const
{
    if (classIndex >= CLASS_MAX_NUM || category >= CATEGORY_MAX_NUM)
        return nullptr;
    return &m_categories[classIndex][category];
}

bool CPythonWiki::IsShownItem(uint32_t vnum) const
{
    return m_showItems.empty() || m_showItems.contains(vnum);
}

const SWikiRefineRecord* CPythonWiki::GetRefineRecord(uint32_t id) const
{
    const auto found = m_refineTable.find(id);
    return found == m_refineTable.end() ? nullptr : found->second.get();
}

std::vector<uint32_t> CPythonWiki::CollectDropSources(const TGroupMap& groups, uint32_t itemVnum, bool refineRange)
{
    std::vector<uint32_t> keys;
    for (const auto& [key, entries] : groups)
    {
        const bool holds = std::any_of(entries.begin(), entries.end(), [&](const SWikiEntry& entry) {
            if (entry.vnum == itemVnum)
                return true;
            return refineRange && entry.vnum <= itemVnum &&
                   uint64_t(itemVnum) <= uint64_t(entry.vnum) + WikiMaxRefineLevel;
        });
        if (holds)
            keys.push_back(key);
    }
    return keys;
}
