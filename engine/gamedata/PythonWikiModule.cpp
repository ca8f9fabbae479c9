// The wikipedia script module: read access for the encyclopedia windows to the tables of
// CPythonWiki. No function changes a table. An index or list number out of range gives the
// function's empty result; a missing or ill-typed argument raises the bad-argument error, or
// gives None for the functions the windows call with unchecked values.
#include "gamedata/GameDataModules.h"

#include "script/PythonUtils.h"
#include "script/ScriptArguments.h"
#include "tables/ItemManager.h"
#include "tables/PythonWiki.h"

#include <algorithm>
#include <vector>

namespace
{
using scriptbind::BindOrNone;
using scriptbind::BindOrRaise;

// Getter for the bindings that need the tables. When they do not exist it sets a Python runtime
// error and returns null, so the functions below can take a valid reference for granted.
CPythonWiki* Wiki()
{
    CPythonWiki* wiki = CPythonWiki::InstancePtr();
    if (!wiki)
        Py_RaiseRuntimeError("wikipedia: the encyclopedia tables do not exist");
    return wiki;
}

// The list at a position of an array of lists; null for a position out of range.
template <typename T, std::size_t N>
const T* ListAt(const std::array<T, N>& lists, int position)
{
    // The sign is tested before the comparison with N, so negative script values cannot index the
    // array.
    return position >= 0 && position < int(N) ? &lists[position] : nullptr;
}

// Treats a missing list as an empty one, which lets the size functions pass on a null from ListAt,
// GroupOf or CostumeList without checking it.
template <typename List>
int SizeOf(const List* list)
{
    return list ? int(list->size()) : 0;
}

// The entry at an index of a list; null for a missing list or an index out of range.
template <typename List>
const typename List::value_type* EntryAt(const List* list, int index)
{
    if (!list || index < 0 || index >= int(list->size()))
        return nullptr;
    return &(*list)[index];
}

// Gives scripts a pair in both cases: the entry's vnum and value, or (0, 0) for null. Callers can
// unpack the result without testing for a missing entry.
PyObject* EntryTuple(const SWikiEntry* entry)
{
    return entry ? Py_BuildValue("(kk)", entry->vnum, entry->value) : Py_BuildValue("(ii)", 0, 0);
}

PyObject* IntegerList(const std::vector<uint32_t>& values)
{
    // The result of PyList_New is checked inside the loop together with the item; with no values,
    // a null list simply falls through to the return with the Python error set.
    PyObject* list = PyList_New(0);
    for (const uint32_t value : values)
    {
        PyObject* item = PyLong_FromUnsignedLong(value);
        if (!list || !item || PyList_Append(list, item) < 0)
        {
            Py_XDECREF(item);
            Py_XDECREF(list);
            return nullptr;
        }
        // PyList_Append takes its own reference, so the one from creating the number has to be
        // released here or each item would leak.
        Py_DECREF(item);
    }
    return list;
}

// Looks up with find rather than the index operator, so a query for an unknown vnum adds no empty
// group.
const CPythonWiki::TWikiList* GroupOf(const CPythonWiki::TGroupMap& groups, int vnum)
{
    const auto found = groups.find(static_cast<uint32_t>(vnum));
    return found == groups.end() ? nullptr : &found->second;
}

// Scans in file order for a recipe with this reward and at least minMaterials materials. Several
// recipes can share a reward, so different minimums may lead to different recipes.
const SWikiCubeRecipe* FirstRecipe(const CPythonWiki& wiki, int rewardVnum, int minMaterials)
{
    for (const SWikiCubeRecipe& recipe : wiki.GetCubeRecipes())
    {
        if (recipe.rewardVnum == rewardVnum && int(recipe.materials.size()) >= minMaterials)
            return &recipe;
    }
    return nullptr;
}

PyObject* GetRefineItems(CPythonWiki& wiki, int id)
{
    const SWikiRefineRecord* record = wiki.GetRefineRecord(static_cast<uint32_t>(id));
    // An unknown id yields the plain integer 0 instead of a tuple, so scripts must check for it
    // before unpacking.
    if (!record)
        return PyLong_FromLong(0);
    // Fourteen values in fixed order: the id, five pairs of material vnum and count, columns 11
    // and 14, and the material count. Scripts unpack by position, so reordering them breaks the
    // windows.
    return Py_BuildValue("(kkkkkkkkkkkkkk)", record->id, record->materialVnums[0], record->materialCounts[0],
                         record->materialVnums[1], record->materialCounts[1], record->materialVnums[2],
                         record->materialCounts[2], record->materialVnums[3], record->materialCounts[3],
                         record->materialVnums[4], record->materialCounts[4], record->column11, record->column14,
                         record->materialCount);
}

// Answers 1 when the item is shown, which includes every vnum while the show list is empty, and 0
// when it is filtered out. The last two arguments are accepted but have no effect.
int IsBlackList(CPythonWiki& wiki, int vnum, int, int)
{
    return wiki.IsShownItem(static_cast<uint32_t>(vnum)) ? 1 : 0;
}

int GetCategorySize(CPythonWiki& wiki, int classIndex, int category)
{
    // Negative values are turned away before the cast to unsigned; the upper limits are checked by
    // GetWikiCategoryList, which returns null beyond them.
    if (classIndex < 0 || category < 0)
        return 0;
    return SizeOf(wiki.GetWikiCategoryList(uint32_t(classIndex), uint32_t(category)));
}

uint32_t GetCategoryData(CPythonWiki& wiki, int classIndex, int category, int index)
{
    if (classIndex < 0 || category < 0)
        return 0;
    const SWikiEntry* entry = EntryAt(wiki.GetWikiCategoryList(uint32_t(classIndex), uint32_t(category)), index);
    // An index out of range reads as vnum 0, the same answer as for a missing category.
    return entry ? entry->vnum : 0;
}

// Kinds below BAND_MAX_NUM select a level band, and BAND_MAX_NUM itself selects the event bosses.
// GetBossData uses the same numbering, so the two must change together.
int GetBossSize(CPythonWiki& wiki, int kind)
{
    if (kind == CPythonWiki::BAND_MAX_NUM)
        return int(wiki.GetEventBosses().size());
    return SizeOf(ListAt(wiki.GetBossLists(), kind));
}

uint32_t GetBossData(CPythonWiki& wiki, int kind, int index)
{
    if (kind == CPythonWiki::BAND_MAX_NUM)
    {
        // Event bosses are stored as bare vnums, not as entries with a level, hence the separate
        // path.
        const uint32_t* boss = EntryAt(&wiki.GetEventBosses(), index);
        return boss ? *boss : 0;
    }
    const SWikiEntry* entry = EntryAt(ListAt(wiki.GetBossLists(), kind), index);
    return entry ? entry->vnum : 0;
}

int GetMonsterSize(CPythonWiki& wiki, int band)
{
    return SizeOf(ListAt(wiki.GetMonsterLists(), band));
}

uint32_t GetMonsterData(CPythonWiki& wiki, int band, int index)
{
    const SWikiEntry* entry = EntryAt(ListAt(wiki.GetMonsterLists(), band), index);
    return entry ? entry->vnum : 0;
}

const std::vector<uint32_t>* CostumeList(const CPythonWiki& wiki, int category)
{
    // The map is keyed by uint8_t and the loader narrows its column in the same way, so the
    // argument is narrowed to match.
    const auto found = wiki.GetCostumeMap().find(static_cast<uint8_t>(category));
    return found == wiki.GetCostumeMap().end() ? nullptr : &found->second;
}

int GetCostumeSize(CPythonWiki& wiki, int category)
{
    return SizeOf(CostumeList(wiki, category));
}

uint32_t GetCostumeData(CPythonWiki& wiki, int category, int index)
{
    const uint32_t* vnum = EntryAt(CostumeList(wiki, category), index);
    return vnum ? *vnum : 0;
}

int GetStoneSize(CPythonWiki& wiki, int band)
{
    return SizeOf(ListAt(wiki.GetStoneLists(), band));
}

uint32_t GetStoneData(CPythonWiki& wiki, int band, int index)
{
    const SWikiEntry* entry = EntryAt(ListAt(wiki.GetStoneLists(), band), index);
    return entry ? entry->vnum : 0;
}

int GetChestSize(CPythonWiki& wiki, int list)
{
    return SizeOf(ListAt(wiki.GetChestLists(), list));
}

PyObject* GetChestData(CPythonWiki& wiki, int list, int index)
{
    // Chest entries return both numbers, unlike the boss and monster functions, which return the
    // vnum alone.
    return EntryTuple(EntryAt(ListAt(wiki.GetChestLists(), list), index));
}

int GetSpecialInfoSize(CPythonWiki& wiki, int vnum)
{
    // The argument is the vnum of the group itself, not of an item inside it; for the reverse
    // search see GetItemDropFromChest.
    return SizeOf(GroupOf(wiki.GetSpecialItemGroups(), vnum));
}

PyObject* GetSpecialInfoData(CPythonWiki& wiki, int vnum, int index)
{
    return EntryTuple(EntryAt(GroupOf(wiki.GetSpecialItemGroups(), vnum), index));
}

int GetMobInfoSize(CPythonWiki& wiki, int vnum)
{
    return SizeOf(GroupOf(wiki.GetMobDrops(), vnum));
}

PyObject* GetMobInfoData(CPythonWiki& wiki, int vnum, int index)
{
    return EntryTuple(EntryAt(GroupOf(wiki.GetMobDrops(), vnum), index));
}

// Returns the same constant for every vnum; the argument matters for the side effect alone. It
// takes no tables, so its row in s_methods has no Wiki getter and it works without them.
int GetRefineMaxLevel(int vnum)
{
    // Selecting the item is what the windows rely on: the item module then reads it.
    if (CItemManager* items = CItemManager::InstancePtr())
        items->SelectItemData(static_cast<uint32_t>(vnum));
    return int(CPythonWiki::WikiMaxRefineLevel);
}

// Reverse search: lists the vnums of the special item groups that contain the item, or an empty
// list. A nonzero refineRange also accepts groups that hold a lower refine level of it.
PyObject* GetItemDropFromChest(CPythonWiki& wiki, int vnum, int refineRange)
{
    return IntegerList(
        CPythonWiki::CollectDropSources(wiki.GetSpecialItemGroups(), static_cast<uint32_t>(vnum), refineRange != 0));
}

// The same search over the mob drops, so the returned keys are mob vnums.
PyObject* GetItemDropFromMonster(CPythonWiki& wiki, int vnum, int refineRange)
{
    return IntegerList(
        CPythonWiki::CollectDropSources(wiki.GetMobDrops(), static_cast<uint32_t>(vnum), refineRange != 0));
}

// Builds a new dictionary for one recipe, with the materials as a nested list of dictionaries.
// Gold, gem and percent are not included; GetCubeData delivers those.
PyObject* RecipeDictionary(const SWikiCubeRecipe& recipe)
{
    PyObject* materials = PyList_New(0);
    if (!materials)
        return nullptr;
    for (const SWikiEntry& material : recipe.materials)
    {
        PyObject* entry = Py_BuildValue("{s:k,s:k}", "upgradeVnum", material.vnum, "upgradeCount", material.value);
        if (!entry || PyList_Append(materials, entry) < 0)
        {
            Py_XDECREF(entry);
            // On failure the partly filled list is released with the entries it already owns, and
            // null passes the Python error on.
            Py_DECREF(materials);
            return nullptr;
        }
        Py_DECREF(entry);
    }
    // The N format hands the reference to materials over to the dictionary, so it must not be
    // released afterwards. The key names are what scripts look up.
    return Py_BuildValue("{s:i,s:k,s:N,s:k}", "vnum_reward", recipe.rewardVnum, "count_reward", recipe.rewardCount,
                         "upgradeVec", materials, "npcVnum", recipe.npcVnum);
}

// Returns all recipes in file order, built anew on each call; the integer argument is ignored.
PyObject* GetItemInfosCube(CPythonWiki& wiki, int)
{
    PyObject* list = PyList_New(0);
    if (!list)
        return nullptr;
    for (const SWikiCubeRecipe& recipe : wiki.GetCubeRecipes())
    {
        PyObject* dictionary = RecipeDictionary(recipe);
        if (!dictionary || PyList_Append(list, dictionary) < 0)
        {
            Py_XDECREF(dictionary);
            Py_DECREF(list);
            return nullptr;
        }
        Py_DECREF(dictionary);
    }
    return list;
}

// Returns reward, NPC, gold, gem and percent. The list entry holds the first two, and the rest
// come from the first recipe that matches both.
PyObject* GetCubeData(CPythonWiki& wiki, int list, int index)
{
    const SWikiEntry* entry = EntryAt(ListAt(wiki.GetCubeNpcLists(), list), index);
    if (!entry)
        return Py_BuildValue("(iiLii)", 0, 0, 0LL, 0, 0);
    const auto& recipes = wiki.GetCubeRecipes();
    const auto recipe = std::find_if(recipes.begin(), recipes.end(), [entry](const SWikiCubeRecipe& candidate) {
        // Both numbers must match, as two NPCs can offer the same reward at different prices.
        return uint32_t(candidate.rewardVnum) == entry->vnum && candidate.npcVnum == entry->value;
    });
    // Entries from "cubenpc" rows need not have a recipe; they keep their reward and NPC, with
    // zeros for the rest.
    if (recipe == recipes.end())
        return Py_BuildValue("(iiLii)", int(entry->vnum), int(entry->value), 0LL, 0, 0);
    // Gold is 64 bits wide and needs the L format with a matching long long; the i format would
    // misread the arguments.
    return Py_BuildValue("(iiLii)", int(entry->vnum), int(entry->value), static_cast<long long>(recipe->gold),
                         int(recipe->gem), int(recipe->percent));
}

int GetCubeSize(CPythonWiki& wiki, int list)
{
    return SizeOf(ListAt(wiki.GetCubeNpcLists(), list));
}

int GetCubeInfoSize(CPythonWiki& wiki, int rewardVnum)
{
    // A minimum of 0 accepts the first recipe for the reward, even one without materials.
    const SWikiCubeRecipe* recipe = FirstRecipe(wiki, rewardVnum, 0);
    return recipe ? int(recipe->materials.size()) : 0;
}

PyObject* GetCubeInfoData(CPythonWiki& wiki, int rewardVnum, int index)
{
    if (index < 0)
        return EntryTuple(nullptr);
    // Asking for index + 1 materials guarantees that the index below exists. If one reward has
    // recipes with 2 and then 4 materials, index 1 reads the first recipe and index 3 the second,
    // although GetCubeInfoSize reports 2.
    const SWikiCubeRecipe* recipe = FirstRecipe(wiki, rewardVnum, index + 1);
    return EntryTuple(recipe ? &recipe->materials[index] : nullptr);
}

// The choice of wrapper is part of each function's contract: BindOrRaise for those where a bad
// argument is an error, BindOrNone for those that windows call with unchecked values. The all-null
// row must stay last, as it ends the table.
PyMethodDef s_methods[] = {
    {"GetRefineItems", BindOrRaise<GetRefineItems, Wiki>, METH_VARARGS, nullptr},
    {"IsBlackList", BindOrRaise<IsBlackList, Wiki>, METH_VARARGS, nullptr},
    {"GetCategorySize", BindOrRaise<GetCategorySize, Wiki>, METH_VARARGS, nullptr},
    {"GetCategoryData", BindOrRaise<GetCategoryData, Wiki>, METH_VARARGS, nullptr},
    {"GetBossSize", BindOrRaise<GetBossSize, Wiki>, METH_VARARGS, nullptr},
    {"GetBossData", BindOrRaise<GetBossData, Wiki>, METH_VARARGS, nullptr},
    {"GetMonsterSize", BindOrRaise<GetMonsterSize, Wiki>, METH_VARARGS, nullptr},
    {"GetMonsterData", BindOrRaise<GetMonsterData, Wiki>, METH_VARARGS, nullptr},
    {"GetCostumeSize", BindOrRaise<GetCostumeSize, Wiki>, METH_VARARGS, nullptr},
    {"GetCostumeData", BindOrRaise<GetCostumeData, Wiki>, METH_VARARGS, nullptr},
    {"GetStoneSize", BindOrRaise<GetStoneSize, Wiki>, METH_VARARGS, nullptr},
    {"GetStoneData", BindOrRaise<GetStoneData, Wiki>, METH_VARARGS, nullptr},
    {"GetChestSize", BindOrNone<GetChestSize, Wiki>, METH_VARARGS, nullptr},
    {"GetChestData", BindOrNone<GetChestData, Wiki>, METH_VARARGS, nullptr},
    {"GetSpecialInfoSize", BindOrNone<GetSpecialInfoSize, Wiki>, METH_VARARGS, nullptr},
    {"GetSpecialInfoData", BindOrNone<GetSpecialInfoData, Wiki>, METH_VARARGS, nullptr},
    {"GetMobInfoSize", BindOrNone<GetMobInfoSize, Wiki>, METH_VARARGS, nullptr},
    {"GetMobInfoData", BindOrNone<GetMobInfoData, Wiki>, METH_VARARGS, nullptr},
    {"GetRefineMaxLevel", BindOrNone<GetRefineMaxLevel>, METH_VARARGS, nullptr},
    {"GetItemDropFromChest", BindOrRaise<GetItemDropFromChest, Wiki>, METH_VARARGS, nullptr},
    {"GetItemDropFromMonster", BindOrRaise<GetItemDropFromMonster, Wiki>, METH_VARARGS, nullptr},
    {"GetItemInfosCube", BindOrRaise<GetItemInfosCube, Wiki>, METH_VARARGS, nullptr},
    {"GetCubeData", BindOrNone<GetCubeData, Wiki>, METH_VARARGS, nullptr},
    {"GetCubeSize", BindOrNone<GetCubeSize, Wiki>, METH_VARARGS, nullptr},
    {"GetCubeInfoSize", BindOrNone<GetCubeInfoSize, Wiki>, METH_VARARGS, nullptr},
    {"GetCubeInfoData", BindOrNone<GetCubeInfoData, Wiki>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "wikipedia", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initwikipedia()
{
    return PyModule_Create(&s_module);
}
