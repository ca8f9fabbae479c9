// The player module's item functions: the main character's item slots, the client-side item
// rules the inventory and refine windows ask before they ask the server, and the item link
// text for the chat.
#include "gamedata/PythonPlayerModule.h"

#include "base/Charset.h"
#include "interface/AbstractGameRequests.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemTable.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace playermodule
{
namespace
{
// Socket values of an item slot: below these, a socket holds no stone.
constexpr int32_t kSocketEmptySilver = 1;
// CanDetach counts a socket as holding a stone when its value is above this one, so this must stay
// the largest of the empty-socket marks.
constexpr int32_t kSocketEmptyGold = 2;
// Subtypes of a stone's prototype. CanAttachVarek lets a normal stone into a silver or a gold
// socket and a gold stone into a gold socket alone.
constexpr uint8_t kStoneNormal = 0;
constexpr uint8_t kStoneGold = 1;

// Detachment scrolls that clear a sash's absorbed item instead of stones.
constexpr int32_t kSashClearScrollValue = 7;
constexpr uint32_t kSashClearScrollVnums[] = {39046, 90000};

// The belt's position names the EQUIPMENT window, unlike the cell-only functions below, which fill
// in INVENTORY. Both belt checks read this same position, so they must change together.
constexpr TItemPos kBeltPosition{EQUIPMENT, 204};
// The belt grade each belt inventory cell opens at, from cell 252 on.
constexpr std::array<int32_t, BELT_INVENTORY_SLOT_END - BELT_INVENTORY_SLOT_START> kBeltCellGrades = {
    1, 2, 4, 6, 3, 3, 4, 6, 5, 5, 5, 6, 7, 7, 7, 7,
};

// The limit itself does not count as valuable: IsValuableItem answers 0 for a price of 5000 and 1
// for 5001.
constexpr uint32_t kValuablePrice = 5000;
// Attribute type that marks the last attribute of an item as its rarity grade instead of a bonus;
// LinkFormat picks the chat colour and prefix from it.
constexpr uint8_t kRarityAttributeType = '~';

constexpr const char* kNoItemData = "Can't find item data";

// Null covers both a missing item manager and a vnum without a prototype, so callers must test the
// result before using it. Unlike SelectItemData in CanDetach, this lookup does not go through the
// manager's selection.
CItemData* FindPrototype(uint32_t vnum)
{
    CItemManager* items = CItemManager::InstancePtr();
    CItemData* item = nullptr;
    return items && items->GetItemDataPointer(vnum, &item) ? item : nullptr;
}

// strnlen stops at the end of the field, so a name that fills localeName without a terminating
// zero is still copied within bounds.
std::string LocaleName(const CItemData& item)
{
    const SItemTable* table = item.GetTable();
    return std::string(table->localeName, strnlen(table->localeName, sizeof(table->localeName)));
}

// --- Item slots ---

uint32_t GetItemCount(CPythonPlayer& player, TItemPos pos)
{
    return player.GetItemCount(pos);
}

// The cast keeps the bits but makes the number signed, and the two wrappers below do the same. A
// flag word with bit 31 set therefore reaches the script as a negative number, though testing
// single bits still works there.
int GetItemIndexInt(CPythonPlayer& player, TItemPos pos)
{
    return static_cast<int>(player.GetItemIndex(pos));
}
int GetItemFlagsInt(CPythonPlayer& player, TItemPos pos)
{
    return static_cast<int>(player.GetItemFlags(pos));
}
int GetItemTransmutationInt(CPythonPlayer& player, TItemPos pos)
{
    return static_cast<int>(player.GetItemTransmutation(pos));
}

// Gives the anti-flags stored with the slot's item, not those of its prototype; IsAntiFlagBySlot
// looks at both. A slot without data reads as 0, the same as an item without restrictions.
int GetItemAntiFlags(CPythonPlayer& player, TItemPos pos)
{
    const TItemData* data = player.GetItemData(pos);
    return data ? static_cast<int>(data->anti_flags) : 0;
}

int GetItemVarekSocket(CPythonPlayer& player, TItemPos pos, int socket)
{
    return player.GetItemVarekSocket(pos, static_cast<uint32_t>(socket));
}

// Returns a (type, value) pair. Both parts start at 0, so the script gets (0, 0) if the player's
// call leaves them untouched.
PyObject* GetItemAttribute(CPythonPlayer& player, TItemPos pos, int index)
{
    uint8_t type = 0;
    int16_t value = 0;
    player.GetItemAttribute(pos, static_cast<uint32_t>(index), &type, &value);
    return Py_BuildValue("(ii)", int(type), int(value));
}

int GetItemCountByVnum(CPythonPlayer& player, int vnum)
{
    return static_cast<int>(player.GetItemCountByVnum(static_cast<uint32_t>(vnum)));
}

uint32_t GetItemCountByVnumNew(CPythonPlayer& player, int vnum, int socket)
{
    return player.GetItemCountByVnumNew(static_cast<uint32_t>(vnum), socket);
}

// Takes a bare cell and asks about the INVENTORY window; there is no window-type form here as
// there is for the functions bound through ReadItemPos.
bool IsItemAt(CPythonPlayer& player, int cell)
{
    return player.IsItem(TItemPos{INVENTORY, static_cast<uint16_t>(cell)});
}

bool IsBeltInventorySlot(CPythonPlayer& player, int cell)
{
    return player.IsBeltInventorySlot(TItemPos{INVENTORY, static_cast<uint16_t>(cell)});
}

// Builds a new record from the vnum and count alone. The flags, sockets and attributes of an item
// already in the cell are not read first or passed along.
void SetItemData(CPythonPlayer& player, int cell, int vnum, int count)
{
    TItemData data;
    data.vnum = static_cast<uint32_t>(vnum);
    data.count = static_cast<uint32_t>(count);
    player.SetItemData(TItemPos{INVENTORY, static_cast<uint16_t>(cell)}, data);
}

void SetItemVarekSocket(CPythonPlayer& player, TItemPos pos, int socket, int value)
{
    player.SetItemVarekSocket(pos, static_cast<uint32_t>(socket), value);
}

// Type and value are narrowed to 8 and 16 bits to fit the attribute's fields. The value stays
// signed, so a malus of -20 is passed on as -20.
void SetItemAttribute(CPythonPlayer& player, TItemPos pos, int index, int type, int value)
{
    player.SetItemAttribute(pos, static_cast<uint32_t>(index), static_cast<uint8_t>(type), static_cast<int16_t>(value));
}

// (cell, count) or (window type, cell, count); the short form refuses a count of 0.
PyObject* SetItemCount(TArgs args)
{
    TItemPos pos;
    int next = 0;
    int count = 0;
    if (!ReadItemPos(args.tuple, 1, &pos, &next) || !PyTuple_GetInteger(args.tuple, next, &count))
        return NoneOnBadArgument();
    // ReadItemPos leaves next at 1 only for the short form. So (5, 0) is refused here, while (1,
    // 5, 0) has next at 2 and goes on to set a count of 0.
    if (next == 1 && count == 0)
        return NoneOnBadArgument();
    CPythonPlayer* player = Player();
    // Returning nullptr tells Python that an exception is pending, so this relies on Require
    // having raised one when there is no player.
    if (!player)
        return nullptr;
    player->SetItemCount(pos, static_cast<uint32_t>(count));
    return Py_BuildNone();
}

// (source cell, target cell) in the inventory. The four-argument form names windows too; it
// is read and moves nothing, as moves between windows are the server's to make.
PyObject* MoveItem(TArgs args)
{
    const Py_ssize_t count = PyTuple_Size(args.tuple);
    if (count == 4)
    {
        // The second pair overwrites the first because the values are not used: the reads just
        // check that all four arguments have the right types.
        uint8_t window = 0;
        uint16_t cell = 0;
        if (!PyTuple_GetUnsignedByte(args.tuple, 0, &window) || !PyTuple_GetWord(args.tuple, 1, &cell) ||
            !PyTuple_GetUnsignedByte(args.tuple, 2, &window) || !PyTuple_GetWord(args.tuple, 3, &cell))
            return NoneOnBadArgument();
        return Py_BuildNone();
    }
    uint16_t source = 0;
    uint16_t target = 0;
    if (count != 2 || !PyTuple_GetWord(args.tuple, 0, &source) || !PyTuple_GetWord(args.tuple, 1, &target))
        return NoneOnBadArgument();
    CPythonPlayer* player = Player();
    if (!player)
        return nullptr;
    player->MoveItemData(TItemPos{INVENTORY, source}, TItemPos{INVENTORY, target});
    return Py_BuildNone();
}

void RefreshInventory(CPythonPlayer& player)
{
    player.RefreshInventory();
}

// --- Item rules ---

PyObject* CanAttachVarek(CPythonPlayer& player, TVnumAndPos at)
{
    const uint32_t stoneVnum = at.vnum;
    const TItemPos pos = at.pos;
    // Worn items are refused before any prototype is looked up, so an equipment slot gets this
    // answer even when the stone's vnum is unknown.
    if (player.IsEquipmentSlot(pos))
        return PyLong_FromLong(ATTACH_VAREK_CANT_ATTACH_TO_EQUIPMENT);
    const CItemData* stone = FindPrototype(stoneVnum);
    const CItemData* item = FindPrototype(player.GetItemIndex(pos));
    // Missing data for the stone or the item raises an error here, whereas CanRefine answers
    // REFINE_CANT when it finds no prototype.
    if (!stone || !item)
        return Py_RaiseRuntimeError("can't find item data");
    // One shared wear bit is enough. Flags 0x1 and 0x3 share 0x1 and go on; 0x4 and 0x3 share
    // nothing and stop here. This runs before the rod test, so a rod with no shared bit is
    // reported as not matchable.
    if ((stone->GetWearFlags() & item->GetWearFlags()) == 0)
        return PyLong_FromLong(ATTACH_VAREK_NOT_MATCHABLE_ITEM);
    if (item->GetType() == ITEM_TYPE_ROD)
        return PyLong_FromLong(ATTACH_VAREK_CANT);

    // Remembers that a gold stone met a free silver socket, so that the final answer can say a
    // gold socket is lacking rather than that nothing is free.
    bool silverOnly = false;
    // A silver socket must not end the search for a gold stone, since a gold one may follow.
    // Socket values 1 then 2 give OK at the second; 1 with the rest 0 gives NOT_EXIST_GOLD_SOCKET;
    // all 0 gives NO_MATCHABLE_SOCKET. A normal stone is accepted at the first 1 or 2.
    for (uint32_t socket = 0; socket < VAREK_SOCKET_MAX_NUM; ++socket)
    {
        const int32_t value = player.GetItemVarekSocket(pos, socket);
        if (stone->GetSubType() == kStoneNormal && (value == kSocketEmptySilver || value == kSocketEmptyGold))
            return PyLong_FromLong(ATTACH_VAREK_OK);
        if (stone->GetSubType() == kStoneGold)
        {
            if (value == kSocketEmptyGold)
                return PyLong_FromLong(ATTACH_VAREK_OK);
            if (value == kSocketEmptySilver)
                silverOnly = true;
        }
    }
    return PyLong_FromLong(silverOnly ? ATTACH_VAREK_NOT_EXIST_GOLD_SOCKET : ATTACH_VAREK_NO_MATCHABLE_SOCKET);
}

// Either sign is enough: the scroll's value 0 or its vnum being in the list. A scroll that carries
// the value therefore needs no entry in the list.
bool IsSashClearScroll(const CItemData& scroll)
{
    if (scroll.GetValue(0) == kSashClearScrollValue)
        return true;
    for (const uint32_t vnum : kSashClearScrollVnums)
        if (scroll.GetIndex() == vnum)
            return true;
    return false;
}

PyObject* CanDetach(CPythonPlayer& player, TVnumAndPos at)
{
    const uint32_t scrollVnum = at.vnum;
    const TItemPos pos = at.pos;
    // Looked up through the selection, which the item module then names too.
    CItemManager* items = CItemManager::InstancePtr();
    // The selection changes as soon as this succeeds, even if the answer turns out to be
    // DETACH_VAREK_CANT. The pointer read on the next line depends on that success, so keep the
    // two steps together.
    if (!items || !items->SelectItemData(scrollVnum))
        return Py_RaiseRuntimeError("%s", kNoItemData);
    const CItemData* scroll = items->GetSelectedItemDataPointer();
    if (scroll->GetType() != ITEM_TYPE_USE || scroll->GetSubType() != USE_DETACHMENT)
        return PyLong_FromLong(DETACH_VAREK_CANT);
    const CItemData* item = FindPrototype(player.GetItemIndex(pos));
    if (!item)
        return Py_RaiseRuntimeError("%s", kNoItemData);

    // Must come before the refineable test: this branch returns in both cases, so a sash is judged
    // by its type and by socket index 1 alone, whatever its refineable flag says.
    if (IsSashClearScroll(*scroll))
    {
        const bool sash = item->GetType() == ITEM_TYPE_COSTUME && item->GetSubType() == COSTUME_TYPE_ACCE;
        return PyLong_FromLong(sash && player.GetItemVarekSocket(pos, 1) > 0 ? DETACH_VAREK_OK : DETACH_VAREK_CANT);
    }
    if (!item->IsFlag(ITEM_FLAG_REFINEABLE))
        return PyLong_FromLong(DETACH_VAREK_CANT);
    // Values 1 and 2 are empty sockets and 0 is below them, so just a value above 2 is a stone.
    // Sockets 1, 2, 300 give OK at the third; 2, 1, 0 leave nothing to detach.
    for (uint32_t socket = 0; socket < VAREK_SOCKET_MAX_NUM; ++socket)
        if (player.GetItemVarekSocket(pos, socket) > kSocketEmptyGold)
            return PyLong_FromLong(DETACH_VAREK_OK);
    return PyLong_FromLong(DETACH_VAREK_CANT);
}

// Reports missing prototypes as REFINE_CANT instead of raising. The tests run in a fixed order,
// equipment slot, scroll, item, rod, next grade, and the first that fails decides the answer, so a
// rod is refused even if it has a refined vnum.
PyObject* CanRefine(CPythonPlayer& player, TVnumAndPos at)
{
    const uint32_t scrollVnum = at.vnum;
    const TItemPos pos = at.pos;
    if (player.IsEquipmentSlot(pos))
        return PyLong_FromLong(REFINE_CANT_REFINE_VAREK_TO_EQUIPMENT);
    const CItemData* scroll = FindPrototype(scrollVnum);
    if (!scroll || scroll->GetType() != ITEM_TYPE_USE || scroll->GetSubType() != USE_TUNING)
        return PyLong_FromLong(REFINE_CANT);
    const CItemData* item = FindPrototype(player.GetItemIndex(pos));
    if (!item)
        return PyLong_FromLong(REFINE_CANT);
    if (item->GetType() == ITEM_TYPE_ROD)
        return PyLong_FromLong(REFINE_CANT_REFINE_ROD);
    // A refined vnum of 0 means the item has no next grade to become.
    return PyLong_FromLong(item->GetRefinedVnum() != 0 ? REFINE_OK : REFINE_NOT_NEXT_GRADE_ITEM);
}

// Compares item types only: any treasure key with any treasure box gives 1, and which key fits
// which box is not decided here. A key argument of another type answers 0 before the slot is
// looked at.
PyObject* CanUnlock(CPythonPlayer& player, TVnumAndPos at)
{
    const uint32_t keyVnum = at.vnum;
    const TItemPos pos = at.pos;
    const CItemData* key = FindPrototype(keyVnum);
    if (!key)
        return Py_RaiseRuntimeError("%s", kNoItemData);
    if (key->GetType() != ITEM_TYPE_TREASURE_KEY)
        return PyLong_FromLong(0);
    const CItemData* item = FindPrototype(player.GetItemIndex(pos));
    if (!item)
        return Py_RaiseRuntimeError("%s", kNoItemData);
    return PyLong_FromLong(item->GetType() == ITEM_TYPE_TREASURE_BOX ? 1 : 0);
}

PyObject* IsValuableItem(CPythonPlayer& player, TItemPos pos)
{
    const CItemData* item = FindPrototype(player.GetItemIndex(pos));
    if (!item)
        return Py_RaiseRuntimeError("%s", kNoItemData);
    // Any non-zero socket makes the item valuable, including the empty marks 1 and 2, so an item
    // with an open but unfilled socket answers 1 whatever its price.
    for (uint32_t socket = 0; socket < VAREK_SOCKET_MAX_NUM; ++socket)
        if (player.GetItemVarekSocket(pos, socket) != 0)
            return PyLong_FromLong(1);
    // This is the price of a single item; the size of the stack does not enter into it.
    return PyLong_FromLong(static_cast<uint32_t>(item->GetISellItemPrice()) > kValuablePrice ? 1 : 0);
}

// Worth of the whole stack in the slot. Missing item data gives 0 rather than an error, unlike
// IsValuableItem.
int GetISellItemPrice(CPythonPlayer& player, TItemPos pos)
{
    const CItemData* item = FindPrototype(player.GetItemIndex(pos));
    if (!item)
        return 0;
    const uint32_t price = static_cast<uint32_t>(item->GetISellItemPrice());
    const uint32_t count = player.GetItemCount(pos);
    // With this flag the price is how many items make one gold, so it divides: 250 items at 100
    // per gold give 2, and 99 give 0. The zero test keeps a missing price from dividing by zero.
    if (item->IsFlag(ITEM_FLAG_COUNT_PER_1GOLD))
        return price == 0 ? 0 : static_cast<int>(count / price);
    // Otherwise the price is per item: 20 items at 150 give 3000.
    return static_cast<int>(count * price);
}

// The grade is worked out from the text of the localized name, not from a field of the prototype,
// so it depends on how names are written in the loaded item table.
PyObject* GetItemGrade(CPythonPlayer& player, TItemPos pos)
{
    const CItemData* item = FindPrototype(player.GetItemIndex(pos));
    if (!item)
        return Py_RaiseRuntimeError("%s", kNoItemData);
    return PyLong_FromUnsignedLong(CPythonPlayer::GetItemGradeFromName(LocaleName(*item).c_str()));
}

// (position, anti-flag mask). Two or three arguments that do not read raise the bad-argument
// error; any other count answers None.
PyObject* IsAntiFlagBySlot(TArgs args)
{
    const Py_ssize_t count = PyTuple_Size(args.tuple);
    // The count is tested before ReadItemPos, which would also refuse it, because a wrong count
    // must give the None answer while a wrong type must raise.
    if (count != 2 && count != 3)
        return NoneOnBadArgument();
    TItemPos pos;
    int next = 0;
    uint32_t mask = 0;
    if (!ReadItemPos(args.tuple, 1, &pos, &next) || !PyTuple_GetUnsignedInteger(args.tuple, next, &mask))
        return Py_BadArgument();
    CPythonPlayer* player = Player();
    if (!player)
        return nullptr;
    const TItemData* data = player->GetItemData(pos);
    if (!data || data->vnum == 0)
        return PyLong_FromLong(0);
    // The flags stored with the slot's item come first, and one common bit is enough: mask 0x6
    // against flags 0x4 gives 1. The prototype is asked when these do not match, so a restriction
    // in either place counts.
    if ((data->anti_flags & mask) != 0)
        return PyLong_FromLong(1);
    const CItemData* item = FindPrototype(data->vnum);
    return PyLong_FromLong(item && item->IsAntiFlag(mask) ? 1 : 0);
}

// Both a vnum and a positive count are needed, so a leftover record with a count of 0 does not
// count as a worn belt.
bool IsEquippingBelt(CPythonPlayer& player)
{
    const TItemData* belt = player.GetItemData(kBeltPosition);
    return belt && belt->vnum != 0 && belt->count > 0;
}

bool IsAvailableBeltInventoryCell(CPythonPlayer& player, int cell)
{
    if (!IsEquippingBelt(player))
        return false;
    // Besides rejecting other cells, this range test guards the table index below: a smaller cell
    // would wrap around in the unsigned subtraction and read outside the array.
    if (cell < static_cast<int>(BELT_INVENTORY_SLOT_START) || cell >= static_cast<int>(BELT_INVENTORY_SLOT_END))
        return false;
    const CItemData* belt = FindPrototype(player.GetItemIndex(kBeltPosition));
    if (!belt)
        return false;
    // A cell opens when the belt's value 0 reaches its grade. Cell 255 is index 3 and needs grade
    // 6, so a grade 5 belt leaves it closed while cell 256, index 4 with grade 3, is open. Grades
    // do not rise evenly with the cell number, so open cells need not be adjacent.
    return belt->GetValue(0) >= kBeltCellGrades[static_cast<size_t>(cell) - BELT_INVENTORY_SLOT_START];
}

// A plain number test with both ends included. The ranges of IsCostumeSlot and IsDSEquipmentSlot
// lie inside this one, so a cell such as 204 is both an equipment and a costume slot.
bool IsEquipmentSlot(int cell)
{
    return cell >= 180 && cell <= 234;
}

bool IsCostumeSlot(int cell)
{
    return cell >= 199 && cell <= 204;
}

bool IsDSEquipmentSlot(int window, int cell)
{
    return window == INVENTORY && cell >= 222 && cell <= 234;
}

// Negative types are answered before the cast, which would otherwise turn -1 into 4294967295.
int SlotTypeToInvenTypeFn(int slotType)
{
    return slotType < 0 ? 0 : SlotTypeToInvenType(static_cast<uint32_t>(slotType));
}

// (sub-header[, {grid index: (window type, cell, count)}]). Upgrades, improvements and refines
// name their items; the refine window's entries carry the placed count too, which no field of
// the request holds, so anything after the cell is not read. Anything unreadable in the
// dictionary sends nothing.
PyObject* SendDragonSoulRefine(TArgs args)
{
    constexpr uint8_t kClose = 1;
    uint8_t subheader = 0;
    if (!PyTuple_GetUnsignedByte(args.tuple, 0, &subheader))
        return NoneOnBadArgument();
    TDragonSoulRefineGrid grid;
    // Cell 65535 marks an unused grid place. Every place is filled first, so indexes the
    // dictionary does not name are sent with this mark.
    grid.fill(TItemPos{INVENTORY, 65535});
    // Sub-headers 2 to 4 bring a dictionary; for the others the second argument is not read and
    // the request carries nothing but unused places.
    if (subheader != kClose && subheader >= 2 && subheader <= 4)
    {
        PyObject* positions = nullptr;
        if (!PyTuple_GetObject(args.tuple, 1, &positions))
            return NoneOnBadArgument();
        if (PyDict_Check(positions))
        {
            PyObject* key = nullptr;
            PyObject* value = nullptr;
            // PyDict_Next needs its position to start at 0 and hands out borrowed references, so
            // key and value must not be released and the dictionary must not change during the
            // loop.
            Py_ssize_t it = 0;
            while (PyDict_Next(positions, &it, &key, &value))
            {
                // A key that is not an integer becomes -1 and fails the range test below. An
                // integer too large for a long also gives -1, but leaves a Python exception set.
                const long index = PyLong_Check(key) ? PyLong_AsLong(key) : -1;
                uint8_t window = 0;
                uint16_t cell = 0;
                // The order matters: the tuple check must precede PyTuple_Size, and the size check
                // the two reads. An entry 2: (1, 40, 5) passes and puts window 1, cell 40 at grid
                // place 2; the 5 is ignored.
                if (index < 0 || index >= static_cast<long>(grid.size()) || !PyTuple_Check(value) ||
                    PyTuple_Size(value) < 2 || !PyTuple_GetUnsignedByte(value, 0, &window) ||
                    !PyTuple_GetWord(value, 1, &cell))
                {
                    // The failed conversions above can leave an exception pending, and Python
                    // raises a SystemError when a function returns a value with one still set.
                    PyErr_Clear();
                    return NoneOnBadArgument();
                }
                grid[static_cast<size_t>(index)] = TItemPos{window, cell};
            }
        }
    }
    // The connection is asked for after the arguments are read, so bad arguments get their None
    // answer even when there is no connection.
    IAbstractGameRequests* stream = Require<IAbstractGameRequests>("player: the game connection");
    if (!stream)
        return nullptr;
    stream->SendDragonSoulRefinePacket(subheader, grid);
    return Py_BuildNone();
}

// Kept for the windows that call it; it decides nothing.
PyObject* IsRefineGradeScroll(TArgs args)
{
    TItemPos pos;
    int next = 0;
    ReadItemPos(args.tuple, 0, &pos, &next);
    return Py_BuildNone();
}

// --- Item link ---

const char* LinkFormat(const TItemData& data)
{
    // Each format takes the link target first and the name second, as GetItemLink passes them; a
    // new one must keep that order.
    static constexpr const char* kRarityFormats[] = {
        "|cff00DDFA|H%s|h[Nadir %s]|h|r",           "|cffF5B800|H%s|h[Parlak %s]|h|r",
        "|cffF4F30A|H%s|h[Nadide %s]|h|r",          "|cff04E000|H%s|h[Epik %s]|h|r",
        "|cff524FFF|H%s|h[Destans\xC4\xB1 %s]|h|r", "|cffD611BE|H%s|h[Kadim %s]|h|r",
        "|cffE80F00|H%s|h[Efsanevi %s]|h|r",
    };
    // The last attribute entry is where the rarity sits. Value 4 picks index 3, the Epik format; a
    // value outside 1 to 7 falls back to the plain yellow link. The upper bound must match the
    // number of formats.
    const TItemAttribute& rarity = data.aAttr[ATTRIBUTE_SLOT_MAX_NUM - 1];
    if (rarity.bType == kRarityAttributeType && rarity.sValue >= 1 && rarity.sValue <= 7)
        return kRarityFormats[rarity.sValue - 1];
    return "|cffffc700|H%s|h[%s]|h|r";
}

// Each call can add at most 63 characters, as snprintf cuts the piece to its buffer. The longest
// here, six full 32-bit hex numbers after "item:", takes 58. Text beyond the limit is cut off,
// even in the middle of a field.
void AppendFormat(std::string& text, size_t limit, const char* format, auto... values)
{
    char piece[64];
    std::snprintf(piece, sizeof(piece), format, values...);
    text += piece;
    if (text.size() > limit)
        text.resize(limit);
}

// Fields are told apart by position, so empty ones are written too. Vnum 300 with sockets 1 and 1
// and all else 0 begins "item:12c:0:1:1:0:0:0".
std::string BuildItemLinkTarget(const TItemData& data)
{
    constexpr size_t kLimit = 255;
    std::string target;
    AppendFormat(target, kLimit, "item:%x:%x:%x:%x:%x:%x", data.vnum, data.flags,
                 static_cast<uint32_t>(data.alSockets[0]), static_cast<uint32_t>(data.alSockets[1]),
                 static_cast<uint32_t>(data.alSockets[2]), static_cast<uint32_t>(data.alSockets[3]));
    AppendFormat(target, kLimit, ":%x", data.transmutation);
    // Types are hexadecimal but values are signed decimal: type 15 with value -20 gives ":f:-20".
    // The rarity entry is written along with the rest.
    for (const TItemAttribute& attribute : data.aAttr)
        AppendFormat(target, kLimit, ":%x:%d", static_cast<unsigned>(attribute.bType), int(attribute.sValue));
    return target;
}

// An empty slot record or an unknown vnum gives an empty string rather than an error. The result
// is cut at 1023 characters.
std::string GetItemLink(CPythonPlayer& player, TItemPos pos)
{
    constexpr uint32_t kArabicCodePage = 1256;
    constexpr size_t kLimit = 1023;
    const TItemData* data = player.GetItemData(pos);
    if (!data)
        return "";
    const CItemData* item = FindPrototype(data->vnum);
    if (!item)
        return "";
    const std::string target = BuildItemLinkTarget(*data);
    const std::string name = LocaleName(*item);
    char text[kLimit + 1];
    // The Arabic layout puts the name before the target, so the arguments swap places, and it uses
    // one fixed colour instead of the rarity formats.
    if (GetDefaultCodePage() == kArabicCodePage)
        std::snprintf(text, sizeof(text), " |h|r[%s]|cffffc700|H%s|h", name.c_str(), target.c_str());
    else
        std::snprintf(text, sizeof(text), LinkFormat(*data), target.c_str(), name.c_str());
    return text;
}

// The binding decides what bad arguments do: NoneOnBadArgument and BindOrNone answer None,
// Py_BadArgument and BindOrRaise raise. Functions that take TArgs are bound without Player and
// fetch what they need themselves. The table has no closing null entry, as its length travels with
// the span.
const PyMethodDef kItemMethods[] = {
    {"GetItemIndex", BindLeading<ReadItemPos, NoneOnBadArgument, GetItemIndexInt, Player>, METH_VARARGS, nullptr},
    {"GetItemFlags", BindLeading<ReadItemPos, NoneOnBadArgument, GetItemFlagsInt, Player>, METH_VARARGS, nullptr},
    {"GetItemCount", BindLeading<ReadItemPos, NoneOnBadArgument, GetItemCount, Player>, METH_VARARGS, nullptr},
    {"GetItemAntiFlags", BindLeading<ReadItemPos, NoneOnBadArgument, GetItemAntiFlags, Player>, METH_VARARGS, nullptr},
    {"GetItemVarekSocket", BindLeading<ReadItemPos, NoneOnBadArgument, GetItemVarekSocket, Player>, METH_VARARGS,
     nullptr},
    {"GetItemAttribute", BindLeading<ReadItemPos, NoneOnBadArgument, GetItemAttribute, Player>, METH_VARARGS, nullptr},
    {"GetItemTransmutation", BindLeading<ReadItemPos, NoneOnBadArgument, GetItemTransmutationInt, Player>, METH_VARARGS,
     nullptr},
    {"GetItemCountByVnum", BindOrNone<GetItemCountByVnum, Player>, METH_VARARGS, nullptr},
    {"GetItemCountByVnumNew", BindOrNone<GetItemCountByVnumNew, Player>, METH_VARARGS, nullptr},
    {"isItem", BindOrNone<IsItemAt, Player>, METH_VARARGS, nullptr},
    {"IsBeltInventorySlot", BindOrNone<IsBeltInventorySlot, Player>, METH_VARARGS, nullptr},
    {"SetItemData", BindOrNone<SetItemData, Player>, METH_VARARGS, nullptr},
    {"SetItemVarekSocket", BindLeading<ReadItemPos, NoneOnBadArgument, SetItemVarekSocket, Player>, METH_VARARGS,
     nullptr},
    {"SetItemAttribute", BindLeading<ReadItemPos, NoneOnBadArgument, SetItemAttribute, Player>, METH_VARARGS, nullptr},
    {"SetItemCount", BindOrNone<SetItemCount>, METH_VARARGS, nullptr},
    {"MoveItem", BindOrNone<MoveItem>, METH_VARARGS, nullptr},
    {"RefreshInventory", BindOrNone<RefreshInventory, Player>, METH_VARARGS, nullptr},

    {"CanAttachVarek", BindLeading<ReadVnumAndPos, NoneOnBadArgument, CanAttachVarek, Player>, METH_VARARGS, nullptr},
    {"CanDetach", BindLeading<ReadVnumAndPos, Py_BadArgument, CanDetach, Player>, METH_VARARGS, nullptr},
    {"CanRefine", BindLeading<ReadVnumAndPos, Py_BadArgument, CanRefine, Player>, METH_VARARGS, nullptr},
    {"CanUnlock", BindLeading<ReadVnumAndPos, Py_BadArgument, CanUnlock, Player>, METH_VARARGS, nullptr},
    {"IsValuableItem", BindLeading<ReadItemPos, NoneOnBadArgument, IsValuableItem, Player>, METH_VARARGS, nullptr},
    {"GetISellItemPrice", BindLeading<ReadItemPos, NoneOnBadArgument, GetISellItemPrice, Player>, METH_VARARGS,
     nullptr},
    {"GetItemGrade", BindLeading<ReadItemPos, NoneOnBadArgument, GetItemGrade, Player>, METH_VARARGS, nullptr},
    {"IsAntiFlagBySlot", BindOrNone<IsAntiFlagBySlot>, METH_VARARGS, nullptr},
    {"IsEquippingBelt", BindOrNone<IsEquippingBelt, Player>, METH_VARARGS, nullptr},
    {"IsAvailableBeltInventoryCell", BindOrRaise<IsAvailableBeltInventoryCell, Player>, METH_VARARGS, nullptr},
    {"IsEquipmentSlot", BindOrNone<IsEquipmentSlot>, METH_VARARGS, nullptr},
    {"IsCostumeSlot", BindOrNone<IsCostumeSlot>, METH_VARARGS, nullptr},
    {"IsDSEquipmentSlot", BindOrNone<IsDSEquipmentSlot>, METH_VARARGS, nullptr},
    {"SlotTypeToInvenType", BindOrRaise<SlotTypeToInvenTypeFn>, METH_VARARGS, nullptr},
    {"SendDragonSoulRefine", BindOrNone<SendDragonSoulRefine>, METH_VARARGS, nullptr},
    {"IsRefineGradeScroll", BindOrNone<IsRefineGradeScroll>, METH_VARARGS, nullptr},

    {"GetItemLink", BindLeading<ReadItemPos, NoneOnBadArgument, GetItemLink, Player>, METH_VARARGS, nullptr},
};
} // namespace

// The span takes its length from the array, so a new entry needs no other change here, and it
// stays valid because the table has static lifetime.
std::span<const PyMethodDef> ItemMethods()
{
    return kItemMethods;
}
} // namespace playermodule
