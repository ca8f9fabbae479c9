/*
 * Reads the encyclopedia's tab-separated text files from the packs into lookup tables, then sorts
 * monsters handed in one by one into level bands. LoadTables has to run first, because its show
 * lists decide which monsters AddMonster accepts and its recipes feed the derived lists. After the
 * monsters are added, SortMonsterLists orders them and FinishMonsterLoad closes the lists and
 * derives the NPC recipe lists. From then on AddMonster and SortMonsterLists do nothing, so
 * swapping those last two steps would leave the lists unsorted.
 */
#include "gamedata/PythonWiki.h"

#include "base/LogFile.h"
#include "base/LumoPackManager.h"
#include "base/MappedFile.h"
#include "base/MemoryTextFileLoader.h"
#include "gamedata/MobTable.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The digits the group files' letters stand for: "a" to "j" are 0 to 9, and so are "k" to "t".
// The tools that write those files use the same table.
constexpr char kDigitLetters[] = "abcdefghijklmnopqrst";

// Picks the array index for the monster, stone and boss lists. Both limits are inclusive: 99 gives
// 0, 100 and 120 give 1, 121 gives 2.
uint32_t LevelBand(uint32_t level)
{
    if (level <= 99)
        return 0;
    if (level <= 120)
        return 1;
    return 2;
}

// Lets optional columns be read without a size check: a missing one yields an empty string, which
// ParseWikiNumber turns into 0. The empty string is static because a reference to it is returned.
const std::string& Column(const std::vector<std::string>& columns, std::size_t index)
{
    static const std::string empty;
    return index < columns.size() ? columns[index] : empty;
}

bool HoldsVnum(const CPythonWiki::TWikiList& list, uint32_t vnum)
{
    return std::any_of(list.begin(), list.end(), [vnum](const SWikiEntry& entry) { return entry.vnum == vnum; });
}
} // namespace

CPythonWiki::CPythonWiki() = default;

CPythonWiki::~CPythonWiki() = default;

// Strict decimal reading in which one foreign character voids the whole text: "12a", "-5" and " 7"
// all give 0. Callers therefore cannot tell a bad number from a real zero, and several treat 0 as
// absent. Values past 4294967295 wrap.
uint32_t CPythonWiki::ParseWikiNumber(const std::string& text)
{
    if (text.empty())
        return 0;
    uint32_t value = 0;
    for (const char c : text)
    {
        if (c < '0' || c > '9')
            return 0;
        // Shifts the digits read so far and adds the next: "42" goes 4, then 4 * 10 + 2 = 42.
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return value;
}

// Turns letter-coded numbers into digits and leaves other characters alone, so plain numbers pass
// through unchanged. For example "bka" becomes "100": b is 1, k is 10 % 10 = 0 and a is 0.
std::string CPythonWiki::SubstituteWikiDigits(std::string text)
{
    for (char& c : text)
    {
        if (c < 'a' || c > 't')
            continue;
        c = static_cast<char>('0' + (c - 'a') % 10);
    }
    // The loop computes the digit instead of looking it up, so this ties the documented table to
    // the range 'a' to 't' that the loop accepts. Changing the table's length stops the build
    // here.
    static_assert(sizeof(kDigitLetters) - 1 == 20);
    return text;
}

// Shared reader for the table files. On failure it logs the file name and leaves lines as it was;
// on success the old content is replaced.
bool CPythonWiki::ReadLines(const char* fileName, std::vector<SLine>& lines) const
{
    CMappedFile file;
    const void* data = nullptr;
    // The manager's existence is tested first, since Instance() is used right after it.
    if (!CLumoPackManager::InstancePtr() || !CLumoPackManager::Instance().Get(file, fileName, &data))
    {
        TraceError("CPythonWiki: dosya yok: %s", fileName);
        return false;
    }
    // The size is given explicitly, because mapped file data carries no terminating zero to
    // measure it by.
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
        // The columns are copied, as the vector is reused for the next line.
        lines.push_back({loader.GetLineString(line), columns});
    }
    return true;
}

// Runs once. The flag is set even when a file could not be read, so a later call does not try
// again, and one missing file does not keep the others from loading. The folder argument is
// ignored; the file names are constants.
void CPythonWiki::LoadTables(const char* /*localeFolder*/)
{
    if (m_loaded)
        return;
    if (!LoadRefineTable(kRefineTableFile))
        TraceError("CPythonWiki::LoadRefineTable(%s) basarisiz", kRefineTableFile);
    LoadSpecialItemGroups(kSpecialItemGroupFile);
    LoadMobDrops(kMobDropFile);
    LoadCubeRecipes(kCubeFile);
    LoadWikiTables(kWikiTablesFile);
    m_loaded = true;
}

// Reads one record per row: the id, pairs of material vnum and count, then columns 11 and 14.
// Columns 12 and 13 are not kept. Malformed rows are logged and skipped, and the function still
// returns true.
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
        // The count must be exact, because the fixed column indexes below are read without further
        // checks.
        if (columns.size() != 15)
        {
            TraceError("CPythonWiki::LoadRefineTable(%s) - garip satir %d", fileName, static_cast<int>(line));
            continue;
        }
        auto record = std::make_unique<SWikiRefineRecord>();
        record->id = ParseWikiNumber(columns[0]);
        for (std::size_t material = 0; material < SWikiRefineRecord::MATERIAL_MAX_NUM; ++material)
        {
            // The pairs start after the id, so material 0 sits in columns 1 and 2 and material 2
            // in columns 5 and 6.
            record->materialVnums[material] = ParseWikiNumber(columns[1 + 2 * material]);
            record->materialCounts[material] = ParseWikiNumber(columns[2 + 2 * material]);
            // This records the position after the last used slot, not the number of used slots:
            // vnums 5, 0, 7 followed by zeros give 3. Readers can stop there but may meet a zero
            // vnum on the way.
            if (record->materialVnums[material] != 0)
                record->materialCount = static_cast<uint32_t>(material + 1);
        }
        record->column11 = ParseWikiNumber(columns[11]);
        record->column14 = ParseWikiNumber(columns[14]);
        const uint32_t id = record->id;
        // A repeated id replaces the earlier record and frees it, so pointers from GetRefineRecord
        // do not survive a reload of the same id.
        m_refineTable[id] = std::move(record);
    }
    return true;
}

// Reads files made of a header line, whose second column is the group's vnum, followed by entry
// lines whose second and third columns become an entry. The vnum and entry numbers may be
// letter-coded. A group is stored when the next header or the end of the file is reached.
bool CPythonWiki::LoadGroupFile(const char* fileName, const char* headerWord, TGroupMap& groups) const
{
    std::vector<SLine> lines;
    if (!ReadLines(fileName, lines))
        return false;
    uint32_t groupVnum = 0;
    TWikiList entries;
    const auto closeGroup = [&] {
        // Entries with no usable group vnum are dropped, such as lines ahead of the first header.
        // A vnum that appears twice keeps the later group; the two are not merged.
        if (groupVnum != 0)
            groups[groupVnum] = std::move(entries);
        // Needed in both cases: it discards unstored entries and brings a moved-from vector back
        // to a known empty state.
        entries.clear();
    };
    for (const SLine& line : lines)
    {
        const std::vector<std::string>& columns = line.columns;
        if (columns.size() < 2)
            continue;
        // Headers are tested before the three-column check below, as they may have just two
        // columns.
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
    // The last group has no following header to close it.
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

// Builds one recipe at a time from keyword lines between "section" and "end". A recipe is stored
// at its "end" line, so one cut off by the end of the file is lost. Both containers are emptied
// before reading, so a failed read leaves no old recipes.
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
            // Materials beyond the limit are ignored and the recipe is kept with those already
            // read.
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
            // A recipe without a positive reward vnum is discarded, along with its NPC.
            if (recipe.rewardVnum > 0)
            {
                // NPCs are kept once each, in order of first appearance. That position later
                // becomes the list index in BuildCubeNpcLists.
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

// Reads rows whose first column names the target table. Unknown words, and rows too short for
// their word, are skipped. Rows are appended, so file order is display order for lists that are
// not sorted later.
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
            // The list number comes from the file and indexes a fixed array, so rows outside the
            // range are dropped.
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
            // These entries share the lists that AddMonster fills, and SortMonsterLists orders
            // them by the third number as if it were a level.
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
    // An empty show list means no filter, not that nothing is shown.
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
    // Stones are split off before the rank test, so a stone's rank has no influence. Other
    // monsters below RANK_BOSS go to the monster lists, and that rank or higher to the boss lists.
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
        // The sort is stable, so monsters of equal level stay in the order they were added.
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
    // Set before building, so the lists are derived once even if this is called again; the recipes
    // must be loaded by then.
    m_derivedListsBuilt = true;
    BuildCubeNpcLists();
}

void CPythonWiki::BuildCubeNpcLists()
{
    const bool allEmpty = std::all_of(m_cubeNpcLists.begin(), m_cubeNpcLists.end(),
                                      [](const TWikiList& list) { return list.empty(); });
    // A single "cubenpc" row in the tables file is enough to take over: the lists are derived from
    // the recipes just when all of them are empty.
    if (!allEmpty)
        return;
    // NPCs beyond the number of lists get none, and their recipes are skipped below.
    const std::size_t npcCount = std::min<std::size_t>(m_cubeNpcOrder.size(), CUBE_NPC_LIST_MAX_NUM);
    for (const SWikiCubeRecipe& recipe : m_cubeRecipes)
    {
        if (recipe.rewardVnum <= 0)
            continue;
        const auto npc = std::find(m_cubeNpcOrder.begin(), m_cubeNpcOrder.begin() + npcCount, recipe.npcVnum);
        if (npc == m_cubeNpcOrder.begin() + npcCount)
            continue;
        // The NPC's place in the order is its list index: the second NPC met in the recipe file
        // fills list 1.
        TWikiList& list = m_cubeNpcLists[npc - m_cubeNpcOrder.begin()];
        const uint32_t reward = static_cast<uint32_t>(recipe.rewardVnum);
        // Several recipes of one NPC may give the same reward; it is listed once. The entry's
        // value holds the NPC vnum, which GetCubeData uses to find the recipe again.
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

// Returns the keys of the groups that contain the item, each once, in the map's own order. With
// refineRange an entry also stands for the refine levels above it: entry 100 matches items 100 up
// to 100 + WikiMaxRefineLevel.
std::vector<uint32_t> CPythonWiki::CollectDropSources(const TGroupMap& groups, uint32_t itemVnum, bool refineRange)
{
    std::vector<uint32_t> keys;
    for (const auto& [key, entries] : groups)
    {
        const bool holds = std::any_of(entries.begin(), entries.end(), [&](const SWikiEntry& entry) {
            if (entry.vnum == itemVnum)
                return true;
            // The sum is taken in 64 bits so that a vnum near the 32-bit limit does not wrap and
            // miss its range.
            return refineRange && entry.vnum <= itemVnum &&
                   uint64_t(itemVnum) <= uint64_t(entry.vnum) + WikiMaxRefineLevel;
        });
        if (holds)
            keys.push_back(key);
    }
    return keys;
}
