#pragma once

#include "base/Singleton.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class CItemData;
struct TMobTable;

// A vnum and a second value whose meaning depends on the list (level, count, mob vnum, NPC vnum).
struct SWikiEntry
{
    uint32_t vnum = 0;
    uint32_t value = 0;

    bool operator==(const SWikiEntry&) const = default;
};

struct SWikiRefineRecord
{
    enum
    {
        MATERIAL_MAX_NUM = 5,
    };

    uint32_t id = 0;
    std::array<uint32_t, MATERIAL_MAX_NUM> materialVnums{};
    std::array<uint32_t, MATERIAL_MAX_NUM> materialCounts{};
    uint32_t column11 = 0;
    uint32_t column14 = 0;
    // One more than the position of the last material with a vnum; 0 when none has one.
    uint32_t materialCount = 0;
};

struct SWikiCubeRecipe
{
    enum
    {
        MATERIAL_MAX_NUM = 10,
    };

    int32_t rewardVnum = 0;
    uint32_t rewardCount = 0;
    std::vector<SWikiEntry> materials; // (material vnum, count), at most 10
    uint32_t npcVnum = 0;
    int64_t gold = 0;
    uint32_t gem = 0;
    uint8_t percent = 0;
};

// The lists the in-game encyclopedia browses: equipment by category and class, monsters,
// stones and bosses by level band, chests and their contents, mob drops, costumes, cube recipes
// and the NPCs that offer them, and refine recipes. Filled once per process from the files
// under "general/wikipedia/", the item table and the mob table (whose reader hands every
// record to AddMonster). One instance, owned by the application object; main thread only.
//
// Number columns that are not plain decimal digits count as 0; malformed lines are skipped.
class CPythonWiki : public CSingleton<CPythonWiki>
{
public:
    using TWikiList = std::vector<SWikiEntry>;
    using TGroupMap = std::unordered_map<uint32_t, TWikiList>;

    enum
    {
        CATEGORY_MAX_NUM = 11,
        CLASS_MAX_NUM = 4,
        BAND_MAX_NUM = 3,
        CHEST_LIST_MAX_NUM = 4,
        CUBE_NPC_LIST_MAX_NUM = 9,
    };

    static constexpr uint32_t WikiMaxRefineLevel = 9;

    static constexpr const char* kRefineTableFile = "general/wikipedia/refine_table.txt";
    static constexpr const char* kSpecialItemGroupFile = "general/wikipedia/special_item_group.txt";
    static constexpr const char* kMobDropFile = "general/wikipedia/mob_drop_item.txt";
    static constexpr const char* kCubeFile = "general/wikipedia/cube.txt";
    static constexpr const char* kWikiTablesFile = "general/wikipedia/wiki_tables.txt";

    CPythonWiki();
    ~CPythonWiki() override;

    // Reads the encyclopedia files and builds the item categories; runs once per process (the
    // argument is not used).
    void LoadTables(const char* localeFolder);
    bool IsLoaded() const { return m_loaded; }

    // The mob table reader's calls: every record, then the sort, then the end of the load.
    void AddMonster(const TMobTable& mob);
    void SortMonsterLists();
    void FinishMonsterLoad();

    // The readers LoadTables runs, in its order.
    bool LoadRefineTable(const char* fileName);
    void BuildItemCategories();
    bool LoadSpecialItemGroups(const char* fileName);
    bool LoadMobDrops(const char* fileName);
    bool LoadCubeRecipes(const char* fileName);
    bool LoadWikiTables(const char* fileName);

    // Null for a class above 3 or a category above 10.
    const TWikiList* GetWikiCategoryList(uint32_t classIndex, uint32_t category) const;
    // True while the show-item set is empty, then only for the vnums it holds.
    bool IsShownItem(uint32_t vnum) const;
    const SWikiRefineRecord* GetRefineRecord(uint32_t id) const;
    // The keys of a group map whose entries hold the item: the same vnum, or with refineRange
    // also the vnums up to WikiMaxRefineLevel above an entry's. Each key once, in map order.
    static std::vector<uint32_t> CollectDropSources(const TGroupMap& groups, uint32_t itemVnum, bool refineRange);

    const std::array<TWikiList, BAND_MAX_NUM>& GetMonsterLists() const { return m_monsterLists; }
    const std::array<TWikiList, BAND_MAX_NUM>& GetStoneLists() const { return m_stoneLists; }
    const std::array<TWikiList, BAND_MAX_NUM>& GetBossLists() const { return m_bossLists; }
    const std::vector<uint32_t>& GetEventBosses() const { return m_eventBosses; }
    const std::array<TWikiList, CHEST_LIST_MAX_NUM>& GetChestLists() const { return m_chestLists; }
    const std::map<uint8_t, std::vector<uint32_t>>& GetCostumeMap() const { return m_costumeMap; }
    const std::array<TWikiList, CUBE_NPC_LIST_MAX_NUM>& GetCubeNpcLists() const { return m_cubeNpcLists; }
    const std::set<uint32_t>& GetShowItemSet() const { return m_showItems; }
    const std::set<uint32_t>& GetShowMobSet() const { return m_showMobs; }
    const TGroupMap& GetSpecialItemGroups() const { return m_specialItemGroups; }
    const TGroupMap& GetMobDrops() const { return m_mobDrops; }
    const std::vector<SWikiCubeRecipe>& GetCubeRecipes() const { return m_cubeRecipes; }
    const std::vector<uint32_t>& GetCubeNpcOrder() const { return m_cubeNpcOrder; }

    // A number column: 0 when empty or holding anything but the digits 0 to 9.
    static uint32_t ParseWikiNumber(const std::string& text);
    // Turns the letters that stand for digits in the group files into those digits.
    static std::string SubstituteWikiDigits(std::string text);

private:
    struct SLine
    {
        std::string text;
        std::vector<std::string> columns; // empty when the line yields none
    };

    bool ReadLines(const char* fileName, std::vector<SLine>& lines) const;
    bool LoadGroupFile(const char* fileName, const char* headerWord, TGroupMap& groups) const;
    void AddItemToCategories(const CItemData& item);
    void BuildDerivedLists();
    void BuildCostumeLists();
    void BuildChestLists();
    void BuildCubeNpcLists();

    std::array<std::array<TWikiList, CATEGORY_MAX_NUM>, CLASS_MAX_NUM> m_categories;
    std::array<TWikiList, BAND_MAX_NUM> m_monsterLists;
    std::array<TWikiList, BAND_MAX_NUM> m_stoneLists;
    std::array<TWikiList, BAND_MAX_NUM> m_bossLists;
    std::vector<uint32_t> m_eventBosses;
    std::array<TWikiList, CHEST_LIST_MAX_NUM> m_chestLists;
    std::map<uint8_t, std::vector<uint32_t>> m_costumeMap;
    std::array<TWikiList, CUBE_NPC_LIST_MAX_NUM> m_cubeNpcLists;
    std::set<uint32_t> m_showItems;
    std::set<uint32_t> m_showMobs;
    TGroupMap m_specialItemGroups;
    TGroupMap m_mobDrops;
    std::unordered_map<uint32_t, std::unique_ptr<SWikiRefineRecord>> m_refineTable;
    std::vector<SWikiCubeRecipe> m_cubeRecipes;
    std::vector<uint32_t> m_cubeNpcOrder;
    bool m_loaded = false;
    bool m_monstersSeen = false;
    bool m_derivedListsBuilt = false;
};
