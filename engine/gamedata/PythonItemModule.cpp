// The item script module: the item prototypes by selection, the chest drop lists and the item
// constants. A wrong argument type raises the bad-argument error; a missing item raises a
// runtime error with the message of the function.
#include "gamedata/GameDataModules.h"

#include "base/Grid.h"
#include "base/LogFile.h"
#include "config/ApplicationSwitches.h"
#include "gamedata/PythonItem.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicImageInstance.h"
#include "interface/AbstractApplication.h"
#include "script/PythonUtils.h"
#include "script/ScriptArguments.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "ui/GraphicScriptHandles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace
{
using scriptbind::BindOrRaise;

// The item selected when a script asks for an unknown one.
constexpr int kFallbackItemVnum = 60001;
// Ten columns by eight rows give a page of GetDropInfo room for 80 one-cell items. The height is
// also the tallest item a page can hold, so lowering it makes GetDropInfo leave out more items.
constexpr int kDropGridWidth = 10;
constexpr int kDropGridHeight = 8;

// The messages are named variables because a string literal cannot be a template argument, while
// the address of a variable with static storage can. Selected and AskAboutVnum take such an
// address and read the text through it when they raise.
constexpr const char* kNoSelection = "no selected item data";
constexpr const char* kNotYetSelected = "Not yet select item data";
constexpr const char* kCannotFindSelected = "Can't find select item data";

// Supplies the first argument of the functions that work on the item tables. A null result means
// that the Python error is already set, so a caller has to return at once and let that error reach
// the script.
CItemManager* Manager()
{
    CItemManager* manager = CItemManager::InstancePtr();
    if (!manager)
        Py_RaiseRuntimeError("item: the item manager does not exist");
    return manager;
}

// Supplies the selected item as the first argument of the getters below. Each Message makes its
// own instance of the template, so the lookup is the same for all and just the error text differs.
// The selection is held by the manager and shared by all scripts, so a script has to select its
// item again after other code may have selected one.
template <const char* const* Message>
CItemData* Selected()
{
    // A missing manager has already raised its own error. Leaving here keeps that message from
    // being replaced by the one about the selection.
    CItemManager* manager = Manager();
    if (!manager)
        return nullptr;
    CItemData* item = manager->GetSelectedItemDataPointer();
    if (!item)
        Py_RaiseRuntimeError("%s", *Message);
    return item;
}

// These hold the addresses of the message variables in the form the template parameter expects, a
// pointer to a constant pointer to text.
constexpr const char* const* kNoSelectionMessage = &kNoSelection;
constexpr const char* const* kNotYetMessage = &kNotYetSelected;
constexpr const char* const* kCannotFindMessage = &kCannotFindSelected;

// Selection and texts.

void SelectItem(CItemManager& manager, int vnum)
{
    // The cast turns a negative number into a large unsigned one, -1 into 4294967295, which then
    // goes through the ordinary lookup and needs no check of its own.
    if (manager.SelectItemData(static_cast<uint32_t>(vnum)))
        return;
    // The script gets no exception and no return value for an unknown vnum. The log line and the
    // script call stack are what lead back to the caller that asked for it.
    TraceError("Cannot find item by %d", vnum);
    PyLogScriptCallStack();
    // With the fallback selected, the getters that follow describe item 60001 instead of the item
    // asked for. The result of this second selection is not looked at.
    manager.SelectItemData(kFallbackItemVnum);
}

// The counterpart of SelectItem for callers that expect unknown numbers: the outcome goes back as
// a bool, nothing is logged and no fallback is selected. A script has to test the result before it
// calls a getter.
bool SelectItemWiki(CItemManager& manager, int vnum)
{
    return manager.SelectItemData(static_cast<uint32_t>(vnum));
}

std::string GetItemName(CItemData& item)
{
    const SItemTable* table = item.GetTable();
    // The length is bounded by the size of the array, since a name that fills the whole field
    // leaves no room for a terminating zero. Building the string from the pointer alone could then
    // read on into the next field of the table.
    return std::string(table->localeName, strnlen(table->localeName, sizeof(table->localeName)));
}

std::string GetItemDescription(CItemData& item)
{
    return item.GetDescription();
}
std::string GetItemSummary(CItemData& item)
{
    return item.GetSummary();
}
// Returns (width, height) in cells. The width is fixed at 1, as the prototype stores just one
// size; an item of size 3 gives (1, 3). GetDropInfo places items on the same assumption.
PyObject* GetItemSize(CItemData& item)
{
    return Py_BuildValue("(ii)", 1, int(item.GetSize()));
}
// The number is meant to be compared with the ITEM_TYPE constants of this module.
int GetItemType(CItemData& item)
{
    return item.GetType();
}
// A subtype has a meaning just together with the type: the WEAPON, ARMOR and USE constants are
// separate sets, so the tests further down check the type first.
int GetItemSubType(CItemData& item)
{
    return item.GetSubType();
}
// Prices are passed as 64-bit values, so an amount above 2147483647 reaches the script whole.
int64_t GetIBuyItemPrice(CItemData& item)
{
    return item.GetIBuyItemPrice();
}
int64_t GetISellItemPrice(CItemData& item)
{
    return item.GetISellItemPrice();
}
// The mask comes in as a long long so that a script can pass one with the top bit of 32 set:
// 2147483648 does not fit a signed int. The cast then keeps the low 32 bits. IsFlag and
// IsWearableFlag take their masks the same way.
bool IsAntiFlag(CItemData& item, long long bits)
{
    return item.IsAntiFlag(static_cast<uint32_t>(bits));
}
bool IsFlag(CItemData& item, long long bits)
{
    return item.IsFlag(static_cast<uint32_t>(bits));
}
bool IsWearableFlag(CItemData& item, long long bits)
{
    return item.IsWearableFlag(static_cast<uint32_t>(bits));
}
bool Is1GoldItem(CItemData& item)
{
    return item.IsFlag(ITEM_FLAG_COUNT_PER_1GOLD);
}

// Returns (limit type, value) for one limit slot of the prototype. A slot the item refuses raises
// a runtime error instead of returning an empty pair, so scripts have to keep to the valid slots,
// for which LIMIT_MAX_NUM is exported.
PyObject* GetLimit(CItemData& item, int index)
{
    TItemLimit limit{};
    // The negative index is turned away before the cast, which would otherwise make a huge slot
    // number of it. The order of the two tests matters, as the second one performs the cast.
    if (index < 0 || !item.GetLimit(static_cast<uint32_t>(index), &limit))
        return Py_RaiseRuntimeError(nullptr);
    return Py_BuildValue("(ii)", int(limit.type), int(limit.value));
}

// Returns (apply type, value) for one bonus slot, with the same index rule as GetLimit. The value
// is the one to show to the player, which for two-handed weapons can differ from the prototype.
PyObject* GetAffect(CItemData& item, int index)
{
    TItemApply apply{};
    if (index < 0 || !item.GetApply(static_cast<uint32_t>(index), &apply))
        return Py_RaiseRuntimeError(nullptr);
    int value = apply.value;
    // The attack speed of a two-handed weapon is lowered by the amount set in the application
    // switches. With a prototype value of 30 and a switch of 10 the script gets 20. The
    // subtraction works on a local copy, so the prototype keeps 30 and repeated calls do not add
    // up. Other bonuses of the same weapon pass through unchanged.
    if (item.GetType() == ITEM_TYPE_WEAPON && item.GetSubType() == WEAPON_TWO_HANDED && apply.type == APPLY_ATT_SPEED)
        value -= GetApplicationSwitches().twoHandedWeaponAttackSpeedDecrease;
    return Py_BuildValue("(ii)", int(apply.type), value);
}

// A negative index gives 0 and raises nothing, unlike GetLimit and GetAffect, so a script cannot
// tell it from a stored value of 0.
int GetValue(CItemData& item, int index)
{
    return index < 0 ? 0 : item.GetValue(static_cast<uint32_t>(index));
}
// Here a negative index gives -1, not the 0 of GetValue.
int GetSocket(CItemData& item, int index)
{
    return index < 0 ? -1 : item.GetSocket(static_cast<uint32_t>(index));
}
int GetRefineSet(CItemData& item)
{
    return item.GetRefineSet();
}
uint32_t GetRefinedVnum(CItemData& item)
{
    return item.GetRefinedVnum();
}

// Hands the shared icon resource to the script handle table and returns its number. This makes no
// image instance; a script that needs one of its own calls GetIconInstance.
int GetIconImage(CItemData& item)
{
    return CGraphicScriptHandles::RegisterImageResource(item.GetIconImage());
}

// An item without an icon gives the text "Noname", so the script gets a string in both cases and
// has to compare with that text to notice a missing icon.
std::string GetIconImageFileName(CItemData& item)
{
    const CGraphicImage* image = item.GetIconImage();
    return image ? image->GetFileName() : "Noname";
}

// Makes a new image instance of the icon on each call and returns its handle. The script holds
// that handle and gives it back through DeleteIconInstance; two calls for the same item give two
// instances to delete.
PyObject* GetIconInstance(CItemData& item)
{
    CGraphicImage* image = item.GetIconImage();
    // The icon is checked before the instance is made, so the error path has nothing to release.
    if (!image)
        return Py_RaiseRuntimeError("Cannot get icon image by %d", static_cast<int>(item.GetIndex()));
    CGraphicImageInstance* instance = CGraphicImageInstance::New();
    instance->SetImage(image);
    // From here on the instance is reached through the handle table, and the script sees just the
    // number.
    return PyLong_FromLong(CGraphicScriptHandles::AddImage(instance));
}

// Works on the handle alone, without an item or a manager, so icons can be deleted after the
// selection has changed.
void DeleteIconInstance(int handle)
{
    CGraphicScriptHandles::DeleteImage(handle);
}

// Questions about a vnum: the vnum becomes the selection.

template <bool (*Test)(const CItemData&), const char* const* Message>
PyObject* AskAboutVnum(CItemManager& manager, int vnum)
{
    if (!manager.SelectItemData(static_cast<uint32_t>(vnum)))
        return Py_RaiseRuntimeError("%s", *Message);
    // The selection has just succeeded, so the pointer is used without a further check.
    return PyLong_FromLong(Test(*manager.GetSelectedItemDataPointer()) ? 1 : 0);
}

// Selects the vnum like AskAboutVnum, and leaves it selected, but returns a text instead of 1 or 0
// and therefore cannot use that template.
PyObject* GetUseType(CItemManager& manager, int vnum)
{
    if (!manager.SelectItemData(static_cast<uint32_t>(vnum)))
        return Py_RaiseRuntimeError("%s", kCannotFindSelected);
    return Py_BuildText(manager.GetSelectedItemDataPointer()->GetUseTypeString());
}

// A plain function around the member, because AskAboutVnum takes a pointer to a free function with
// an item parameter and a pointer to a member would not match.
bool IsEquipment(const CItemData& item)
{
    return item.IsEquipment();
}
// Both halves are needed: the subtype number alone could belong to another item type.
bool IsRefineScroll(const CItemData& item)
{
    return item.GetType() == ITEM_TYPE_USE && item.GetSubType() == USE_TUNING;
}
bool IsDetachScroll(const CItemData& item)
{
    return item.GetType() == ITEM_TYPE_USE && item.GetSubType() == USE_DETACHMENT;
}
bool IsKey(const CItemData& item)
{
    return item.GetType() == ITEM_TYPE_TREASURE_KEY;
}
bool IsVarek(const CItemData& item)
{
    return item.GetType() == ITEM_TYPE_VAREK;
}
// Decides by type alone, so every usable and every quest item passes, whatever its subtype.
bool CanAddToQuickSlot(const CItemData& item)
{
    return item.GetType() == ITEM_TYPE_USE || item.GetType() == ITEM_TYPE_QUEST;
}

// Tables and search.

void LoadItemTable(CItemManager& manager, std::string fileName)
{
    // Nothing about the outcome goes back to the script, which gets None from the call.
    manager.LoadItemTable(fileName.c_str());
}

// Changes just the letters A to Z and leaves every other byte as it is, so the result does not
// depend on the C locale. Bytes above 127 are left alone, which means accented letters are still
// compared with their case.
std::string LowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Returns the vnums of the items whose name contains the text, with ASCII case ignored: "SWo"
// finds "Long Sword". The map is ordered by key, so the list comes out in ascending vnum order. An
// empty text is contained in every name and returns all the names the manager supplied. No match
// gives an empty list, and the selection is not touched.
PyObject* GetItemsByName(CItemManager& manager, std::string text)
{
    // The wanted text is lowered once, before the loop; each name is lowered as it is compared.
    const std::string wanted = LowerAscii(std::move(text));
    std::map<uint32_t, std::string> names;
    manager.GetItemNames(names);
    PyObject* list = PyList_New(0);
    if (!list)
        return nullptr;
    for (const auto& [vnum, name] : names)
    {
        if (LowerAscii(name).find(wanted) == std::string::npos)
            continue;
        PyObject* number = PyLong_FromUnsignedLong(vnum);
        // PyList_Append takes a reference of its own, so ours is dropped whether it succeeds or
        // not. The X form of the release also covers a number that could not be created.
        const bool ok = number && PyList_Append(list, number) == 0;
        Py_XDECREF(number);
        if (!ok)
        {
            // The half-filled list is released and null returned, which passes on the Python error
            // set by the failed call.
            Py_DECREF(list);
            return nullptr;
        }
    }
    return list;
}

// The character point each apply type raises (0: none).
constexpr std::array<int, 126> kApplyPoints = {
    0,   6,   8,   13,  15,  12,  14,  17,  19,  21,  32,  33,  37,  38,  39,  40,  41,  43,  44,  45,  46,
    47,  48,  63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  80,  81,
    82,  83,  84,  85,  86,  87,  88,  89,  90,  0,   34,  95,  96,  97,  98,  42,  10,  54,  55,  56,  57,
    53,  93,  115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 0,   59,  60,  61,  62,  128, 20,
    130, 131, 132, 133, 134, 135, 136, 137, 0,   0,   0,   0,   0,   143, 0,   148, 149, 150, 151, 152, 153,
    154, 49,  52,  155, 156, 157, 158, 159, 160, 0,   147, 146, 0,   0,   162, 163, 164, 165, 166, 167, 168,
};

// Looks up the point by the number of the apply type: 1 gives 6 and 5 gives 12. A number outside 0
// to 125 gives -1, which keeps "no such type" apart from the 0 of a type without a point. The
// table is read by position, so a new apply type has to be added at its own index, and the array
// size has to grow with it.
int GetApplyPoint(int applyType)
{
    if (applyType < 0 || applyType >= static_cast<int>(kApplyPoints.size()))
        return -1;
    return kApplyPoints[static_cast<std::size_t>(applyType)];
}

// One list type serves both directions: what a chest drops, or which chests drop an item. This
// lets HasDropInfo and GetDropInfo share their code. The result can be null, and both callers test
// for it.
TChestDropList* DropList(CItemManager& manager, int vnum, bool isChest)
{
    const auto number = static_cast<uint32_t>(vnum);
    return isChest ? manager.GetChestDropInfo(number) : manager.GetChestsDroppingItem(number);
}

// True as soon as the list has an entry. The entries are not looked up here, so GetDropInfo can
// still return no entries when their prototypes are unknown or too tall.
bool HasDropInfo(CItemManager& manager, int vnum, long long isChest)
{
    const TChestDropList* list = DropList(manager, vnum, isChest != 0);
    return list && !list->empty();
}

// (last page index, [(page, cell, vnum, count)...]): the entries laid out on pages of a 10 x 8
// grid, each as tall as its item.
PyObject* GetDropInfo(CItemManager& manager, int vnum, long long isChest)
{
    // The list is made first so that a vnum without drop data still gives a well-formed result,
    // (0, []).
    PyObject* entries = PyList_New(0);
    if (!entries)
        return nullptr;
    int page = 0;
    if (TChestDropList* list = DropList(manager, vnum, isChest != 0))
    {
        // Sorting by vnum makes the layout follow the item numbers and not the load order. It
        // reorders the list behind the pointer, not a copy, so later readers of that list see the
        // new order too.
        std::sort(list->begin(), list->end(),
                  [](const TChestDropEntry& a, const TChestDropEntry& b) { return a.itemVnum < b.itemVnum; });
        CGrid grid(kDropGridWidth, kDropGridHeight);
        for (const TChestDropEntry& entry : *list)
        {
            CItemData* item = nullptr;
            // An entry without a known prototype has no height to lay out; it is left out and
            // takes no cell.
            if (!manager.GetItemDataPointer(entry.itemVnum, &item))
                continue;
            const int height = item->GetSize();
            // Taller than a page it would never find room, on this page or any later one.
            if (height > kDropGridHeight)
            {
                TraceError("item.GetDropInfo: item %u is %d cells tall and does not fit a page", entry.itemVnum,
                           height);
                continue;
            }
            // Looks for a free column stretch of the item's height on the current page. A negative
            // result means that the page has none left.
            int cell = grid.FindBlank(1, height);
            if (cell < 0)
            {
                // One grid serves all pages: clearing it starts the next one. With 81 items of one
                // cell, the first 80 fill page 0 and the last lands on page 1, so the returned
                // page index is 1. Earlier pages are not visited again, so a small item that
                // follows a tall one goes to the new page even if the old one still had single
                // free cells.
                grid.Clear();
                ++page;
                cell = grid.FindBlank(1, height);
            }
            // Marking the cells keeps the next search from handing out the same place.
            grid.Put(cell, 1, height);
            // The vnum is passed as unsigned with "I", while page, cell and count are passed as
            // signed ints. The format letters have to match the argument types exactly, as the
            // compiler does not check them for this variadic call.
            PyObject* tuple = Py_BuildValue("(iiIi)", page, cell, entry.itemVnum,
                                            static_cast<int>(static_cast<uint32_t>(entry.count)));
            const bool ok = tuple && PyList_Append(entries, tuple) == 0;
            Py_XDECREF(tuple);
            if (!ok)
            {
                Py_DECREF(entries);
                return nullptr;
            }
        }
    }
    // The "O" format adds its own reference to the list, so the one held here is released
    // afterwards. The release is also right when building the pair fails and result is null.
    PyObject* result = Py_BuildValue("(iO)", page, entries);
    Py_DECREF(entries);
    return result;
}

// Makes a name and value pair from one identifier, so the name a script uses cannot drift from the
// constant in the code. The macro is undefined after the table to keep it local.
#define ITEM_CONSTANT(name)                                                                                            \
    {                                                                                                                  \
#name, name                                                                                                    \
    }

using scriptbind::SConstant;

// The names and numbers published on the module. The ANTIFLAG names are second names for the
// ITEM_ANTIFLAG values. The slot numbers are literals, so a change of the slot layout elsewhere
// has to be repeated here. The range ends are exclusive: the costume range starts at 199 with 5
// slots and ends at 204, which is already the belt slot, and the belt inventory runs from 252 for
// 16 slots up to 268. The costume weapon (205) and pet (208) slots lie outside that costume range.
const SConstant kConstants[] = {
    ITEM_CONSTANT(ITEM_TYPE_NONE),
    ITEM_CONSTANT(ITEM_TYPE_WEAPON),
    ITEM_CONSTANT(ITEM_TYPE_ARMOR),
    ITEM_CONSTANT(ITEM_TYPE_USE),
    ITEM_CONSTANT(ITEM_TYPE_AUTOUSE),
    ITEM_CONSTANT(ITEM_TYPE_MATERIAL),
    ITEM_CONSTANT(ITEM_TYPE_SPECIAL),
    ITEM_CONSTANT(ITEM_TYPE_TOOL),
    ITEM_CONSTANT(ITEM_TYPE_LOTTERY),
    ITEM_CONSTANT(ITEM_TYPE_ELK),
    ITEM_CONSTANT(ITEM_TYPE_VAREK),
    ITEM_CONSTANT(ITEM_TYPE_CONTAINER),
    ITEM_CONSTANT(ITEM_TYPE_FISH),
    ITEM_CONSTANT(ITEM_TYPE_ROD),
    ITEM_CONSTANT(ITEM_TYPE_RESOURCE),
    ITEM_CONSTANT(ITEM_TYPE_CAMPFIRE),
    ITEM_CONSTANT(ITEM_TYPE_UNIQUE),
    ITEM_CONSTANT(ITEM_TYPE_SKILLBOOK),
    ITEM_CONSTANT(ITEM_TYPE_QUEST),
    ITEM_CONSTANT(ITEM_TYPE_POLYMORPH),
    ITEM_CONSTANT(ITEM_TYPE_TREASURE_BOX),
    ITEM_CONSTANT(ITEM_TYPE_TREASURE_KEY),
    ITEM_CONSTANT(ITEM_TYPE_SKILLFORGET),
    ITEM_CONSTANT(ITEM_TYPE_GIFTBOX),
    ITEM_CONSTANT(ITEM_TYPE_PICK),
    ITEM_CONSTANT(ITEM_TYPE_HAIR),
    ITEM_CONSTANT(ITEM_TYPE_TOTEM),
    ITEM_CONSTANT(ITEM_TYPE_BLEND),
    ITEM_CONSTANT(ITEM_TYPE_COSTUME),
    ITEM_CONSTANT(ITEM_TYPE_DS),
    ITEM_CONSTANT(ITEM_TYPE_SPECIAL_DS),
    ITEM_CONSTANT(ITEM_TYPE_EXTRACT),
    ITEM_CONSTANT(ITEM_TYPE_SECONDARY_COIN),
    ITEM_CONSTANT(ITEM_TYPE_RING),
    ITEM_CONSTANT(ITEM_TYPE_BELT),
    ITEM_CONSTANT(ITEM_TYPE_PET),
    ITEM_CONSTANT(ITEM_PVM_SHIELD),
    ITEM_CONSTANT(ITEM_TYPE_MEDIUM),
    ITEM_CONSTANT(ITEM_TYPE_GACHA),
    ITEM_CONSTANT(ITEM_TYPE_SOUL),
    ITEM_CONSTANT(ITEM_TYPE_PASSIVE),
    ITEM_CONSTANT(ITEM_TYPE_SHINING),
    ITEM_CONSTANT(WEAPON_SWORD),
    ITEM_CONSTANT(WEAPON_DAGGER),
    ITEM_CONSTANT(WEAPON_BOW),
    ITEM_CONSTANT(WEAPON_TWO_HANDED),
    ITEM_CONSTANT(WEAPON_BELL),
    ITEM_CONSTANT(WEAPON_FAN),
    ITEM_CONSTANT(WEAPON_ARROW),
    ITEM_CONSTANT(WEAPON_MOUNT_SPEAR),
    ITEM_CONSTANT(WEAPON_QUIVER),
    ITEM_CONSTANT(WEAPON_NUM_TYPES),
    ITEM_CONSTANT(ARMOR_BODY),
    ITEM_CONSTANT(ARMOR_HEAD),
    ITEM_CONSTANT(ARMOR_SHIELD),
    ITEM_CONSTANT(ARMOR_WRIST),
    ITEM_CONSTANT(ARMOR_FOOTS),
    ITEM_CONSTANT(ARMOR_NECK),
    ITEM_CONSTANT(ARMOR_EAR),
    ITEM_CONSTANT(ARMOR_PENDANT),
    ITEM_CONSTANT(ARMOR_GLOVE),
    ITEM_CONSTANT(USE_POTION),
    ITEM_CONSTANT(USE_TALISMAN),
    ITEM_CONSTANT(USE_TUNING),
    ITEM_CONSTANT(USE_MOVE),
    ITEM_CONSTANT(USE_TREASURE_BOX),
    ITEM_CONSTANT(USE_MONEYBAG),
    ITEM_CONSTANT(USE_BAIT),
    ITEM_CONSTANT(USE_ABILITY_UP),
    ITEM_CONSTANT(USE_AFFECT),
    ITEM_CONSTANT(USE_CREATE_STONE),
    ITEM_CONSTANT(USE_SPECIAL),
    ITEM_CONSTANT(USE_POTION_NODELAY),
    ITEM_CONSTANT(USE_CLEAR),
    ITEM_CONSTANT(USE_INVISIBILITY),
    ITEM_CONSTANT(USE_DETACHMENT),
    ITEM_CONSTANT(USE_TIME_CHARGE_PER),
    ITEM_CONSTANT(USE_TIME_CHARGE_FIX),
    ITEM_CONSTANT(MATERIAL_DS_REFINE_NORMAL),
    ITEM_CONSTANT(MATERIAL_DS_REFINE_BLESSED),
    ITEM_CONSTANT(MATERIAL_DS_REFINE_HOLLY),
    ITEM_CONSTANT(VAREK_NORMAL),
    ITEM_CONSTANT(VAREK_GOLD),
    ITEM_CONSTANT(COSTUME_TYPE_BODY),
    ITEM_CONSTANT(COSTUME_TYPE_HAIR),
    ITEM_CONSTANT(COSTUME_TYPE_MOUNT),
    ITEM_CONSTANT(COSTUME_TYPE_ACCE),
    ITEM_CONSTANT(COSTUME_TYPE_WEAPON),
    ITEM_CONSTANT(COSTUME_TYPE_WING),
    ITEM_CONSTANT(COSTUME_TYPE_PET),
    ITEM_CONSTANT(PET_EGG),
    ITEM_CONSTANT(PET_UPBRINGING),
    ITEM_CONSTANT(PET_BAG),
    ITEM_CONSTANT(PET_FEEDSTUFF),
    ITEM_CONSTANT(PET_SKILL),
    ITEM_CONSTANT(PET_SKILL_DEL_BOOK),
    ITEM_CONSTANT(PET_NAME_CHANGE),
    ITEM_CONSTANT(PET_EXPFOOD),
    ITEM_CONSTANT(PET_SKILL_ALL_DEL_BOOK),
    ITEM_CONSTANT(PET_EXPFOOD_PER),
    ITEM_CONSTANT(PET_ATTR_DETERMINE),
    ITEM_CONSTANT(PET_ATTR_CHANGE),
    ITEM_CONSTANT(PET_PAY),
    ITEM_CONSTANT(PET_PRIMIUM_FEEDSTUFF),
    ITEM_CONSTANT(SHINING_WEAPON),
    ITEM_CONSTANT(SHINING_ARMOR),
    ITEM_CONSTANT(ITEM_ANTIFLAG_FEMALE),
    ITEM_CONSTANT(ITEM_ANTIFLAG_MALE),
    ITEM_CONSTANT(ITEM_ANTIFLAG_WARRIOR),
    ITEM_CONSTANT(ITEM_ANTIFLAG_ASSASSIN),
    ITEM_CONSTANT(ITEM_ANTIFLAG_SURA),
    ITEM_CONSTANT(ITEM_ANTIFLAG_SHAMAN),
    ITEM_CONSTANT(ITEM_ANTIFLAG_GET),
    ITEM_CONSTANT(ITEM_ANTIFLAG_DROP),
    ITEM_CONSTANT(ITEM_ANTIFLAG_SELL),
    ITEM_CONSTANT(ITEM_ANTIFLAG_EMPIRE_A),
    ITEM_CONSTANT(ITEM_ANTIFLAG_EMPIRE_B),
    ITEM_CONSTANT(ITEM_ANTIFLAG_EMPIRE_R),
    ITEM_CONSTANT(ITEM_ANTIFLAG_SAVE),
    ITEM_CONSTANT(ITEM_ANTIFLAG_GIVE),
    ITEM_CONSTANT(ITEM_ANTIFLAG_PKDROP),
    ITEM_CONSTANT(ITEM_ANTIFLAG_STACK),
    ITEM_CONSTANT(ITEM_ANTIFLAG_MYSHOP),
    ITEM_CONSTANT(ITEM_ANTIFLAG_SAFEBOX),
    ITEM_CONSTANT(ITEM_ANTIFLAG_CHANGELOOK),
    ITEM_CONSTANT(ITEM_ANTIFLAG_REINFORCE),
    ITEM_CONSTANT(ITEM_ANTIFLAG_ENCHANT),
    ITEM_CONSTANT(ITEM_ANTIFLAG_ENERGY),
    ITEM_CONSTANT(ITEM_ANTIFLAG_PETFEED),
    ITEM_CONSTANT(ITEM_ANTIFLAG_APPLY),
    ITEM_CONSTANT(ITEM_ANTIFLAG_ACCE),
    ITEM_CONSTANT(ITEM_ANTIFLAG_MAIL),
    ITEM_CONSTANT(ITEM_FLAG_REFINEABLE),
    ITEM_CONSTANT(ITEM_FLAG_SAVE),
    ITEM_CONSTANT(ITEM_FLAG_STACKABLE),
    ITEM_CONSTANT(ITEM_FLAG_COUNT_PER_1GOLD),
    ITEM_CONSTANT(ITEM_FLAG_SLOW_QUERY),
    ITEM_CONSTANT(ITEM_FLAG_RARE),
    ITEM_CONSTANT(ITEM_FLAG_UNIQUE),
    ITEM_CONSTANT(ITEM_FLAG_MAKECOUNT),
    ITEM_CONSTANT(ITEM_FLAG_IRREMOVABLE),
    ITEM_CONSTANT(ITEM_FLAG_CONFIRM_WHEN_USE),
    ITEM_CONSTANT(ITEM_FLAG_QUEST_USE),
    ITEM_CONSTANT(ITEM_FLAG_QUEST_USE_MULTIPLE),
    ITEM_CONSTANT(ITEM_FLAG_QUEST_GIVE),
    ITEM_CONSTANT(ITEM_FLAG_LOG),
    ITEM_CONSTANT(ITEM_FLAG_APPLICABLE),
    ITEM_CONSTANT(WEARABLE_BODY),
    ITEM_CONSTANT(WEARABLE_HEAD),
    ITEM_CONSTANT(WEARABLE_FOOTS),
    ITEM_CONSTANT(WEARABLE_WRIST),
    ITEM_CONSTANT(WEARABLE_WEAPON),
    ITEM_CONSTANT(WEARABLE_NECK),
    ITEM_CONSTANT(WEARABLE_EAR),
    ITEM_CONSTANT(WEARABLE_UNIQUE),
    ITEM_CONSTANT(WEARABLE_SHIELD),
    ITEM_CONSTANT(WEARABLE_ARROW),
    ITEM_CONSTANT(WEARABLE_HAIR),
    ITEM_CONSTANT(WEARABLE_ABILITY),
    ITEM_CONSTANT(WEARABLE_PENDANT),
    ITEM_CONSTANT(WEARABLE_GLOVE),
    ITEM_CONSTANT(WEARABLE_PVM_SHIELD),
    ITEM_CONSTANT(LIMIT_NONE),
    ITEM_CONSTANT(LIMIT_LEVEL),
    ITEM_CONSTANT(LIMIT_STR),
    ITEM_CONSTANT(LIMIT_DEX),
    ITEM_CONSTANT(LIMIT_INT),
    ITEM_CONSTANT(LIMIT_CON),
    ITEM_CONSTANT(LIMIT_PCBANG),
    ITEM_CONSTANT(LIMIT_REAL_TIME),
    ITEM_CONSTANT(LIMIT_REAL_TIME_START_FIRST_USE),
    ITEM_CONSTANT(LIMIT_TIMER_BASED_ON_WEAR),
    ITEM_CONSTANT(LIMIT_NEWWORLD_LEVEL),
    ITEM_CONSTANT(LIMIT_TYPE_MAX_NUM),
    ITEM_CONSTANT(APPLY_NONE),
    ITEM_CONSTANT(APPLY_MAX_HP),
    ITEM_CONSTANT(APPLY_MAX_SP),
    ITEM_CONSTANT(APPLY_CON),
    ITEM_CONSTANT(APPLY_INT),
    ITEM_CONSTANT(APPLY_STR),
    ITEM_CONSTANT(APPLY_DEX),
    ITEM_CONSTANT(APPLY_ATT_SPEED),
    ITEM_CONSTANT(APPLY_MOV_SPEED),
    ITEM_CONSTANT(APPLY_CAST_SPEED),
    ITEM_CONSTANT(APPLY_HP_REGEN),
    ITEM_CONSTANT(APPLY_SP_REGEN),
    ITEM_CONSTANT(APPLY_POISON_PCT),
    ITEM_CONSTANT(APPLY_STUN_PCT),
    ITEM_CONSTANT(APPLY_SLOW_PCT),
    ITEM_CONSTANT(APPLY_CRITICAL_PCT),
    ITEM_CONSTANT(APPLY_PENETRATE_PCT),
    ITEM_CONSTANT(APPLY_ATTBONUS_HUMAN),
    ITEM_CONSTANT(APPLY_ATTBONUS_ANIMAL),
    ITEM_CONSTANT(APPLY_ATTBONUS_ORC),
    ITEM_CONSTANT(APPLY_ATTBONUS_MILGYO),
    ITEM_CONSTANT(APPLY_ATTBONUS_UNDEAD),
    ITEM_CONSTANT(APPLY_ATTBONUS_DEVIL),
    ITEM_CONSTANT(APPLY_STEAL_HP),
    ITEM_CONSTANT(APPLY_STEAL_SP),
    ITEM_CONSTANT(APPLY_MANA_BURN_PCT),
    ITEM_CONSTANT(APPLY_DAMAGE_SP_RECOVER),
    ITEM_CONSTANT(APPLY_BLOCK),
    ITEM_CONSTANT(APPLY_DODGE),
    ITEM_CONSTANT(APPLY_RESIST_SWORD),
    ITEM_CONSTANT(APPLY_RESIST_TWOHAND),
    ITEM_CONSTANT(APPLY_RESIST_DAGGER),
    ITEM_CONSTANT(APPLY_RESIST_BELL),
    ITEM_CONSTANT(APPLY_RESIST_FAN),
    ITEM_CONSTANT(APPLY_RESIST_BOW),
    ITEM_CONSTANT(APPLY_RESIST_FIRE),
    ITEM_CONSTANT(APPLY_RESIST_ELEC),
    ITEM_CONSTANT(APPLY_RESIST_MAGIC),
    ITEM_CONSTANT(APPLY_RESIST_WIND),
    ITEM_CONSTANT(APPLY_REFLECT_MELEE),
    ITEM_CONSTANT(APPLY_REFLECT_CURSE),
    ITEM_CONSTANT(APPLY_POISON_REDUCE),
    ITEM_CONSTANT(APPLY_KILL_SP_RECOVER),
    ITEM_CONSTANT(APPLY_EXP_DOUBLE_BONUS),
    ITEM_CONSTANT(APPLY_GOLD_DOUBLE_BONUS),
    ITEM_CONSTANT(APPLY_ITEM_DROP_BONUS),
    ITEM_CONSTANT(APPLY_POTION_BONUS),
    ITEM_CONSTANT(APPLY_KILL_HP_RECOVER),
    ITEM_CONSTANT(APPLY_IMMUNE_STUN),
    ITEM_CONSTANT(APPLY_IMMUNE_SLOW),
    ITEM_CONSTANT(APPLY_IMMUNE_FALL),
    ITEM_CONSTANT(APPLY_SKILL),
    ITEM_CONSTANT(APPLY_BOW_DISTANCE),
    ITEM_CONSTANT(APPLY_ATT_GRADE_BONUS),
    ITEM_CONSTANT(APPLY_DEF_GRADE_BONUS),
    ITEM_CONSTANT(APPLY_MAGIC_ATT_GRADE),
    ITEM_CONSTANT(APPLY_MAGIC_DEF_GRADE),
    ITEM_CONSTANT(APPLY_MAX_STAMINA),
    ITEM_CONSTANT(APPLY_ATTBONUS_WARRIOR),
    ITEM_CONSTANT(APPLY_ATTBONUS_ASSASSIN),
    ITEM_CONSTANT(APPLY_ATTBONUS_SURA),
    ITEM_CONSTANT(APPLY_ATTBONUS_SHAMAN),
    ITEM_CONSTANT(APPLY_ATTBONUS_MONSTER),
    ITEM_CONSTANT(APPLY_MALL_ATTBONUS),
    ITEM_CONSTANT(APPLY_MALL_DEFBONUS),
    ITEM_CONSTANT(APPLY_MALL_EXPBONUS),
    ITEM_CONSTANT(APPLY_MALL_ITEMBONUS),
    ITEM_CONSTANT(APPLY_MALL_GOLDBONUS),
    ITEM_CONSTANT(APPLY_MAX_HP_PCT),
    ITEM_CONSTANT(APPLY_MAX_SP_PCT),
    ITEM_CONSTANT(APPLY_SKILL_DAMAGE_BONUS),
    ITEM_CONSTANT(APPLY_NORMAL_HIT_DAMAGE_BONUS),
    ITEM_CONSTANT(APPLY_SKILL_DEFEND_BONUS),
    ITEM_CONSTANT(APPLY_NORMAL_HIT_DEFEND_BONUS),
    ITEM_CONSTANT(APPLY_PC_BANG_EXP_BONUS),
    ITEM_CONSTANT(APPLY_PC_BANG_DROP_BONUS),
    ITEM_CONSTANT(APPLY_RESIST_WARRIOR),
    ITEM_CONSTANT(APPLY_RESIST_ASSASSIN),
    ITEM_CONSTANT(APPLY_RESIST_SURA),
    ITEM_CONSTANT(APPLY_RESIST_SHAMAN),
    ITEM_CONSTANT(APPLY_ENERGY),
    ITEM_CONSTANT(APPLY_COSTUME_ATTR_BONUS),
    ITEM_CONSTANT(APPLY_MAGIC_ATTBONUS_PER),
    ITEM_CONSTANT(APPLY_MELEE_MAGIC_ATTBONUS_PER),
    ITEM_CONSTANT(APPLY_RESIST_ICE),
    ITEM_CONSTANT(APPLY_RESIST_EARTH),
    ITEM_CONSTANT(APPLY_RESIST_DARK),
    ITEM_CONSTANT(APPLY_ANTI_CRITICAL_PCT),
    ITEM_CONSTANT(APPLY_ANTI_PENETRATE_PCT),
    ITEM_CONSTANT(APPLY_ACCEDRAIN_RATE),
    ITEM_CONSTANT(APPLY_ENCHANT_ELECT),
    ITEM_CONSTANT(APPLY_ENCHANT_FIRE),
    ITEM_CONSTANT(APPLY_ENCHANT_ICE),
    ITEM_CONSTANT(APPLY_ENCHANT_WIND),
    ITEM_CONSTANT(APPLY_ENCHANT_EARTH),
    ITEM_CONSTANT(APPLY_ENCHANT_DARK),
    ITEM_CONSTANT(APPLY_ATTBONUS_CZ),
    ITEM_CONSTANT(APPLY_ATTBONUS_INSECT),
    ITEM_CONSTANT(APPLY_ATTBONUS_DESERT),
    ITEM_CONSTANT(APPLY_ATTBONUS_SWORD),
    ITEM_CONSTANT(APPLY_ATTBONUS_TWOHAND),
    ITEM_CONSTANT(APPLY_ATTBONUS_DAGGER),
    ITEM_CONSTANT(APPLY_ATTBONUS_BELL),
    ITEM_CONSTANT(APPLY_ATTBONUS_FAN),
    ITEM_CONSTANT(APPLY_ATTBONUS_BOW),
    ITEM_CONSTANT(APPLY_RESIST_HUMAN),
    ITEM_CONSTANT(APPLY_RESIST_MOUNT_FALL),
    ITEM_CONSTANT(APPLY_MOUNT),
    ITEM_CONSTANT(APPLY_ATTBONUS_STONE),
    ITEM_CONSTANT(APPLY_ATTBONUS_BOSS),
    ITEM_CONSTANT(APPLY_ATTBONUS_ELEMENTS),
    ITEM_CONSTANT(APPLY_ENCHANT_ELEMENTS),
    ITEM_CONSTANT(APPLY_ATTBONUS_CHARACTERS),
    ITEM_CONSTANT(APPLY_ENCHANT_CHARACTERS),
    ITEM_CONSTANT(APPLY_PVM_DAMAGE),
    ITEM_CONSTANT(APPLY_EVOLUTION),
    {"ANTIFLAG_FEMALE", ITEM_ANTIFLAG_FEMALE},
    {"ANTIFLAG_MALE", ITEM_ANTIFLAG_MALE},
    {"ANTIFLAG_WARRIOR", ITEM_ANTIFLAG_WARRIOR},
    {"ANTIFLAG_ASSASSIN", ITEM_ANTIFLAG_ASSASSIN},
    {"ANTIFLAG_SURA", ITEM_ANTIFLAG_SURA},
    {"ANTIFLAG_SHAMAN", ITEM_ANTIFLAG_SHAMAN},
    {"ANTIFLAG_GET", ITEM_ANTIFLAG_GET},
    {"ANTIFLAG_DROP", ITEM_ANTIFLAG_DROP},
    {"ANTIFLAG_SELL", ITEM_ANTIFLAG_SELL},
    {"ANTIFLAG_EMPIRE_A", ITEM_ANTIFLAG_EMPIRE_A},
    {"ANTIFLAG_EMPIRE_B", ITEM_ANTIFLAG_EMPIRE_B},
    {"ANTIFLAG_EMPIRE_R", ITEM_ANTIFLAG_EMPIRE_R},
    {"ANTIFLAG_SAVE", ITEM_ANTIFLAG_SAVE},
    {"ANTIFLAG_GIVE", ITEM_ANTIFLAG_GIVE},
    {"ANTIFLAG_PKDROP", ITEM_ANTIFLAG_PKDROP},
    {"ANTIFLAG_STACK", ITEM_ANTIFLAG_STACK},
    {"ANTIFLAG_MYSHOP", ITEM_ANTIFLAG_MYSHOP},
    {"ANTIFLAG_SAFEBOX", ITEM_ANTIFLAG_SAFEBOX},
    ITEM_CONSTANT(ITEM_APPLY_MAX_NUM),
    ITEM_CONSTANT(ITEM_SOCKET_MAX_NUM),
    ITEM_CONSTANT(LIMIT_MAX_NUM),
    {"EQUIPMENT_COUNT", 12},
    {"EQUIPMENT_BODY", 180},
    {"EQUIPMENT_HEAD", 181},
    {"EQUIPMENT_SHOES", 182},
    {"EQUIPMENT_WRIST", 183},
    {"EQUIPMENT_WEAPON", 184},
    {"EQUIPMENT_NECK", 185},
    {"EQUIPMENT_EAR", 186},
    {"EQUIPMENT_UNIQUE1", 187},
    {"EQUIPMENT_UNIQUE2", 188},
    {"EQUIPMENT_ARROW", 189},
    {"EQUIPMENT_SHIELD", 190},
    {"EQUIPMENT_GLOW_WEAPON", 191},
    {"EQUIPMENT_GLOW_ARMOR", 192},
    {"COSTUME_SLOT_START", 199},
    {"COSTUME_SLOT_BODY", 199},
    {"COSTUME_SLOT_HAIR", 200},
    {"COSTUME_SLOT_MOUNT", 201},
    {"COSTUME_SLOT_ACCE", 202},
    {"COSTUME_SLOT_WING", 203},
    {"COSTUME_SLOT_END", 204},
    {"COSTUME_SLOT_WEAPON", 205},
    {"COSTUME_SLOT_PET", 208},
    {"COSTUME_SLOT_COUNT", 5},
    {"EQUIPMENT_BELT", 204},
    {"EQUIPMENT_PENDANT", 206},
    {"EQUIPMENT_GLOVE", 207},
    {"EQUIPMENT_PVM_SHIELD", 209},
    {"EQUIPMENT_RING_1", 210},
    {"EQUIPMENT_RING_2", 211},
    {"EQUIPMENT_RING_3", 212},
    {"EQUIPMENT_RING_4", 213},
    {"EQUIPMENT_RING_5", 214},
    {"EQUIPMENT_RING_6", 215},
    {"EQUIPMENT_RING_7", 216},
    {"EQUIPMENT_RING_8", 217},
    {"EQUIPMENT_RING_9", 218},
    {"EQUIPMENT_RING_10", 219},
    {"EQUIPMENT_RING_11", 220},
    {"BELT_INVENTORY_SLOT_START", 252},
    {"BELT_INVENTORY_SLOT_COUNT", 16},
    {"BELT_INVENTORY_SLOT_END", 268},
    {"USESOUND_NONE", CPythonItem::USESOUND_NONE},
    {"USESOUND_DEFAULT", CPythonItem::USESOUND_DEFAULT},
    {"USESOUND_ARMOR", CPythonItem::USESOUND_ARMOR},
    {"USESOUND_WEAPON", CPythonItem::USESOUND_WEAPON},
    {"USESOUND_BOW", CPythonItem::USESOUND_BOW},
    {"USESOUND_ACCESSORY", CPythonItem::USESOUND_ACCESSORY},
    {"USESOUND_POTION", CPythonItem::USESOUND_POTION},
    {"USESOUND_PORTAL", CPythonItem::USESOUND_PORTAL},
    {"DROPSOUND_DEFAULT", CPythonItem::DROPSOUND_DEFAULT},
    {"DROPSOUND_ARMOR", CPythonItem::DROPSOUND_ARMOR},
    {"DROPSOUND_WEAPON", CPythonItem::DROPSOUND_WEAPON},
    {"DROPSOUND_BOW", CPythonItem::DROPSOUND_BOW},
    {"DROPSOUND_ACCESSORY", CPythonItem::DROPSOUND_ACCESSORY},
};

#undef ITEM_CONSTANT

// --- Ground items ------------------------------------------------------------------------------

CPythonItem* Ground()
{
    CPythonItem* items = CPythonItem::InstancePtr();
    if (!items)
        Py_RaiseRuntimeError("item: the ground items do not exist");
    return items;
}

// The drop flag may be left out by the script and then counts as 1, so the item tumbles down; 0
// lays it at the given height. The count and the socket values keep their defaults, so an item
// made this way has count 1 and zeroed sockets.
void CreateItem(CPythonItem& ground, int vid, int vnum, float x, float y, float z, std::optional<int> drop)
{
    ground.CreateItem(static_cast<uint32_t>(vid), static_cast<uint32_t>(vnum), x, y, z, drop.value_or(1) != 0);
}

void DeleteItem(CPythonItem& ground, int vid)
{
    ground.DeleteItem(static_cast<uint32_t>(vid));
}

// Returns the VID as a signed int, with -1 for no picked item. DeleteItem casts back to unsigned,
// so a VID from here can be passed straight to it.
int Pick(CPythonItem& ground)
{
    uint32_t vid = 0;
    return ground.GetPickedItemID(&vid) ? static_cast<int>(vid) : -1;
}

void Update(CPythonItem& ground)
{
    // The position starts at (0, 0) and stays there when there is no application object, so the
    // ground items are still updated for this frame.
    int32_t x = 0;
    int32_t y = 0;
    if (IAbstractApplication* application = IAbstractApplication::GetSingletonPtr())
        application->GetMousePosition(&x, &y);
    ground.Update(x, y);
}

void Render(CPythonItem& ground)
{
    ground.Render();
}

// A negative kind becomes a large unsigned number through the cast and so falls beyond the table,
// where it is ignored like any other unknown kind.
void SetUseSoundFileName(CPythonItem& ground, int kind, const std::string& fileName)
{
    ground.SetUseSoundFileName(static_cast<uint32_t>(kind), fileName);
}

// Calls a static member and takes no ground object, so it can be bound without Ground and works
// before the ground items exist.
void SetDropSoundFileName(int kind, const std::string& fileName)
{
    CPythonItem::SetDropSoundFileName(static_cast<uint32_t>(kind), fileName);
}

// The bool of SetLootingSettings is not passed on: a text above 262144 bytes leaves the old filter
// in place, and the script sees the same None as after a stored one.
void SaveLootingSettings(CPythonItem& ground, const std::string& text)
{
    ground.SetLootingSettings(text);
}

// The three instances of Selected as constants, so the method table can name them briefly. They
// return the same item; which one a getter uses decides just the message a script sees when
// nothing is selected.
constexpr auto kSelected = &Selected<kNoSelectionMessage>;
constexpr auto kNotYet = &Selected<kNotYetMessage>;
constexpr auto kCannotFind = &Selected<kCannotFindMessage>;

// Binds the script names to the functions. The second argument of BindOrRaise supplies the first
// parameter of the function and is not passed by the script; entries without one take script
// arguments alone. IsEquipmentVID takes a vnum despite its name. The entry of nulls ends the
// table, so new methods go above it.
PyMethodDef s_methods[] = {
    {"SelectItem", BindOrRaise<SelectItem, Manager>, METH_VARARGS, nullptr},
    {"SelectItemWiki", BindOrRaise<SelectItemWiki, Manager>, METH_VARARGS, nullptr},
    {"GetItemName", BindOrRaise<GetItemName, kSelected>, METH_VARARGS, nullptr},
    {"GetItemDescription", BindOrRaise<GetItemDescription, kSelected>, METH_VARARGS, nullptr},
    {"GetItemSummary", BindOrRaise<GetItemSummary, kSelected>, METH_VARARGS, nullptr},
    {"GetItemSize", BindOrRaise<GetItemSize, kSelected>, METH_VARARGS, nullptr},
    {"GetItemType", BindOrRaise<GetItemType, kSelected>, METH_VARARGS, nullptr},
    {"GetItemSubType", BindOrRaise<GetItemSubType, kSelected>, METH_VARARGS, nullptr},
    {"GetIBuyItemPrice", BindOrRaise<GetIBuyItemPrice, kSelected>, METH_VARARGS, nullptr},
    {"GetISellItemPrice", BindOrRaise<GetISellItemPrice, kSelected>, METH_VARARGS, nullptr},
    {"IsAntiFlag", BindOrRaise<IsAntiFlag, kSelected>, METH_VARARGS, nullptr},
    {"IsFlag", BindOrRaise<IsFlag, kSelected>, METH_VARARGS, nullptr},
    {"IsWearableFlag", BindOrRaise<IsWearableFlag, kSelected>, METH_VARARGS, nullptr},
    {"Is1GoldItem", BindOrRaise<Is1GoldItem, kSelected>, METH_VARARGS, nullptr},
    {"GetLimit", BindOrRaise<GetLimit, kNotYet>, METH_VARARGS, nullptr},
    {"GetAffect", BindOrRaise<GetAffect, kNotYet>, METH_VARARGS, nullptr},
    {"GetValue", BindOrRaise<GetValue, kNotYet>, METH_VARARGS, nullptr},
    {"GetSocket", BindOrRaise<GetSocket, kNotYet>, METH_VARARGS, nullptr},
    {"GetRefineSet", BindOrRaise<GetRefineSet, kCannotFind>, METH_VARARGS, nullptr},
    {"GetRefinedVnum", BindOrRaise<GetRefinedVnum, kCannotFind>, METH_VARARGS, nullptr},
    {"GetIconImage", BindOrRaise<GetIconImage, kSelected>, METH_VARARGS, nullptr},
    {"GetIconImageFileName", BindOrRaise<GetIconImageFileName, kSelected>, METH_VARARGS, nullptr},
    {"GetIconInstance", BindOrRaise<GetIconInstance, kNotYet>, METH_VARARGS, nullptr},
    {"DeleteIconInstance", BindOrRaise<DeleteIconInstance>, METH_VARARGS, nullptr},
    {"GetUseType", BindOrRaise<GetUseType, Manager>, METH_VARARGS, nullptr},
    {"IsEquipmentVID", BindOrRaise<AskAboutVnum<IsEquipment, kNotYetMessage>, Manager>, METH_VARARGS, nullptr},
    {"IsRefineScroll", BindOrRaise<AskAboutVnum<IsRefineScroll, kCannotFindMessage>, Manager>, METH_VARARGS, nullptr},
    {"IsDetachScroll", BindOrRaise<AskAboutVnum<IsDetachScroll, kCannotFindMessage>, Manager>, METH_VARARGS, nullptr},
    {"IsKey", BindOrRaise<AskAboutVnum<IsKey, kCannotFindMessage>, Manager>, METH_VARARGS, nullptr},
    {"IsVarek", BindOrRaise<AskAboutVnum<IsVarek, kCannotFindMessage>, Manager>, METH_VARARGS, nullptr},
    {"CanAddToQuickSlotItem", BindOrRaise<AskAboutVnum<CanAddToQuickSlot, kCannotFindMessage>, Manager>, METH_VARARGS,
     nullptr},
    {"LoadItemTable", BindOrRaise<LoadItemTable, Manager>, METH_VARARGS, nullptr},
    {"GetItemsByName", BindOrRaise<GetItemsByName, Manager>, METH_VARARGS, nullptr},
    {"GetApplyPoint", BindOrRaise<GetApplyPoint>, METH_VARARGS, nullptr},
    {"HasDropInfo", BindOrRaise<HasDropInfo, Manager>, METH_VARARGS, nullptr},
    {"GetDropInfo", BindOrRaise<GetDropInfo, Manager>, METH_VARARGS, nullptr},
    {"CreateItem", BindOrRaise<CreateItem, Ground>, METH_VARARGS, nullptr},
    {"DeleteItem", BindOrRaise<DeleteItem, Ground>, METH_VARARGS, nullptr},
    {"Pick", BindOrRaise<Pick, Ground>, METH_VARARGS, nullptr},
    {"Update", BindOrRaise<Update, Ground>, METH_VARARGS, nullptr},
    {"Render", BindOrRaise<Render, Ground>, METH_VARARGS, nullptr},
    {"SetUseSoundFileName", BindOrRaise<SetUseSoundFileName, Ground>, METH_VARARGS, nullptr},
    {"SetDropSoundFileName", BindOrRaise<SetDropSoundFileName>, METH_VARARGS, nullptr},
    {"SaveLootingSettings", BindOrRaise<SaveLootingSettings, Ground>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The size of -1 tells Python that the module keeps its state in globals, here the item manager
// and the ground items, and so does not support separate copies per interpreter. The definition
// has static storage because the module object goes on pointing to it.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "item", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// Creates the module from the method table and adds the constants to it, so scripts find both
// under the name item, as in item.GetItemType() == item.ITEM_TYPE_WEAPON.
PyObject* inititem()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
