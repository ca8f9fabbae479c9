// The zubshop script module: the offline-shop requests to the server, the board registry, the
// local search history, price cache and notifications, and the shop-grid calculations of the
// owner board. An argument that cannot be read raises the bad-argument error and nothing is sent
// or stored. It lives beside the requests it sends; the state it serves is gamedata's.
#include "net/NetModules.h"

#include "gamedata/PythonZubrakShop.h"
#include "gamedata/PythonZubrakShopDictionaries.h"
#include "net/PythonNetworkStream.h"
#include "script/ScriptArguments.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace zubshopscript
{
// Translates script calls into offline-shop requests, shop state changes and grid answers. The
// small structs give each kind of argument its own type, so that overload resolution picks the
// matching ReadArgument; the binders in the method table then call the functions with values
// already read. Requests go to the network stream and are dropped when there is none, while
// history, boards, prices and notifications go to the shop state object. The grid functions use
// neither: they rebuild the occupied cells from the item list passed in on every call, so nothing
// is remembered between them.
struct TUint
{
    uint32_t value = 0;
};

// A type of its own rather than a bare bool, so that reading goes through the overload below.
struct TBool
{
    bool value = false;
};

// Filled from a two-value tuple, minimum first. Nothing here checks that the minimum is not above
// the maximum.
struct TPriceRange
{
    long long minimum = 0;
    long long maximum = 0;
};

struct TIntPair
{
    int first = 0;
    int second = 0;
};

// Attributes given as (type, value) tuples; the value is cut to 16 bits.
template <std::size_t N>
struct TAttributes
{
    std::array<TItemAttribute, N> values{};
};

struct TSockets
{
    std::array<int, OFFLINESHOP_ITEM_SOCKET_NUM> values{};
};

// The items already in a shop: a list of (vnum, cell) tuples.
struct TCellItem
{
    uint32_t vnum = 0;
    int cell = 0;
};

struct TCellItems
{
    std::vector<TCellItem> items;
};

// The ReadArgument overloads share a namespace with their types, so argument-dependent lookup can
// find them from templates defined elsewhere. The output is written only on success.
inline bool ReadArgument(PyObject* args, int pos, TUint* out)
{
    unsigned int value = 0;
    if (!PyTuple_GetUnsignedInteger(args, pos, &value))
        return false;
    out->value = value;
    return true;
}

inline bool ReadArgument(PyObject* args, int pos, TBool* out)
{
    return PyTuple_GetBoolean(args, pos, &out->value);
}

// A tuple argument (never a list).
inline PyObject* TupleArgument(PyObject* args, int pos)
{
    // Null stands both for a position that cannot be read and for an object of another type, so
    // callers need a single test.
    PyObject* item = nullptr;
    if (!PyTuple_GetObject(args, pos, &item) || !PyTuple_Check(item))
        return nullptr;
    return item;
}

// Reads positions 0 and 1 and does not check the tuple's size, so extra elements are ignored. If
// the second value fails, the minimum may already be written; the output counts only when true is
// returned.
inline bool ReadArgument(PyObject* args, int pos, TPriceRange* out)
{
    PyObject* pair = TupleArgument(args, pos);
    return pair && PyTuple_GetLongLong(pair, 0, &out->minimum) && PyTuple_GetLongLong(pair, 1, &out->maximum);
}

inline bool ReadArgument(PyObject* args, int pos, TIntPair* out)
{
    PyObject* pair = TupleArgument(args, pos);
    return pair && PyTuple_GetInteger(pair, 0, &out->first) && PyTuple_GetInteger(pair, 1, &out->second);
}

// Wants a tuple holding at least N inner tuples; one that is missing or malformed fails the whole
// argument, so callers must pad unused attributes themselves.
template <std::size_t N>
bool ReadArgument(PyObject* args, int pos, TAttributes<N>* out)
{
    PyObject* attributes = TupleArgument(args, pos);
    if (!attributes)
        return false;
    for (std::size_t i = 0; i < N; ++i)
    {
        PyObject* attribute = TupleArgument(attributes, int(i));
        uint8_t type = 0;
        int value = 0;
        if (!attribute || !PyTuple_GetUnsignedByte(attribute, 0, &type) || !PyTuple_GetInteger(attribute, 1, &value))
            return false;
        out->values[i].bType = type;
        // Only the low 16 bits survive: 70000 is stored as 70000 - 65536 = 4464.
        out->values[i].sValue = static_cast<int16_t>(value);
    }
    return true;
}

// Every socket must be given as an integer; a shorter tuple fails instead of leaving the rest at
// zero.
inline bool ReadArgument(PyObject* args, int pos, TSockets* out)
{
    PyObject* sockets = TupleArgument(args, pos);
    if (!sockets)
        return false;
    for (std::size_t i = 0; i < out->values.size(); ++i)
        if (!PyTuple_GetInteger(sockets, int(i), &out->values[i]))
            return false;
    return true;
}

// Takes a list, where the other compound arguments take tuples, and each element must be a tuple
// of exactly two values. An empty list is valid and means an empty shop. Cell numbers are not
// range-checked here; BuildTakenGrid does that.
inline bool ReadArgument(PyObject* args, int pos, TCellItems* out)
{
    PyObject* list = nullptr;
    if (!PyTuple_GetObject(args, pos, &list) || !PyList_Check(list))
        return false;
    const Py_ssize_t size = PyList_Size(list);
    out->items.reserve(static_cast<std::size_t>(size));
    for (Py_ssize_t i = 0; i < size; ++i)
    {
        PyObject* element = PyList_GetItem(list, i);
        TCellItem item;
        unsigned int vnum = 0;
        if (!element || !PyTuple_Check(element) || PyTuple_Size(element) != 2 ||
            !PyTuple_GetUnsignedInteger(element, 0, &vnum) || !PyTuple_GetInteger(element, 1, &item.cell))
            return false;
        item.vnum = vnum;
        out->items.push_back(item);
    }
    return true;
}
} // namespace zubshopscript

namespace
{
using namespace scriptbind;
using namespace zubshopscript;

constexpr int kShopPageCount = 3;
constexpr int kShopGridWidth = 15;
constexpr int kShopGridHeight = 10;
constexpr int kShopPageSize = kShopGridWidth * kShopGridHeight;
// Cells are numbered page by page and row by row within a page: 15 * 10 = 150 per page and 450 in
// all. Cell 160 is on page 1, in its first row at column 10.
constexpr int kShopCellCount = kShopPageCount * kShopPageSize;
// Only exported to scripts; the functions here take the lock index as an argument and do not fall
// back to this value.
constexpr int kLockIndexInit = 150;

using TShopGrid = std::array<bool, kShopCellCount>;

CPythonZubrakShop* ZubrakShop()
{
    return Require<CPythonZubrakShop>("zubshop: the offline-shop state");
}

// May be null. Every sender tests it and then does nothing, so a script gets no error for a
// request made without a stream.
CPythonNetworkStream* Stream()
{
    return CPythonNetworkStream::InstancePtr();
}

// Returns null both for an unknown vnum and when the item manager does not exist, so callers
// cannot tell the two apart.
CItemData* FindItem(uint32_t vnum)
{
    CItemManager* items = CItemManager::InstancePtr();
    CItemData* data = nullptr;
    if (!items || !items->GetItemDataPointer(vnum, &data))
        return nullptr;
    return data;
}

// Page and offset of a cell, with the division truncated toward zero.
struct SShopCell
{
    int page = 0;
    int offset = 0;
};

SShopCell SplitCell(int cell)
{
    // Cell 160 gives page 1, offset 10. Because of the truncation, -1 gives page 0, offset -1, so
    // a valid page alone does not prove a valid cell; code that indexes the grid has to check the
    // offset as well.
    const int page = cell / kShopPageSize;
    return SShopCell{page, cell - page * kShopPageSize};
}

bool IsShopPage(int page)
{
    return page >= 0 && page < kShopPageCount;
}

// Tests whether an item of the given height can stand with its top at the cell. Items are one
// column wide and grow downward, one row being 15 cells further on. The page must already be
// valid, as it goes into the index unchecked. A height of 0 covers nothing and fits anywhere.
bool Fits(const TShopGrid& grid, const SShopCell& cell, int height)
{
    if (height < 0)
        return false;
    for (int k = 0; k < height; ++k)
    {
        const int offset = cell.offset + kShopGridWidth * k;
        // Leaving the page counts as not fitting, so an item never continues on the next page:
        // from offset 140 a height of 2 needs 155, which is past 149. The range tests must stay
        // ahead of the grid access they guard.
        if (offset < 0 || offset >= kShopPageSize || grid[cell.page * kShopPageSize + offset])
            return false;
    }
    return true;
}

// Keeps the two ways of failing apart, because GridFailure answers them differently: an unknown
// item raises an error in the script, a cell outside the pages gives None.
enum class EGridResult
{
    BUILT,
    UNKNOWN_ITEM,
    OUTSIDE_PAGES,
};

// Marks the cells every listed item covers inside its page.
EGridResult BuildTakenGrid(const std::vector<TCellItem>& items, TShopGrid& grid)
{
    // Whatever the caller had in the grid is dropped first. On a failure below, the grid holds
    // only the items before the bad one, so it must not be used unless the result is BUILT.
    grid.fill(false);
    for (const TCellItem& item : items)
    {
        const CItemData* data = FindItem(item.vnum);
        if (!data)
            return EGridResult::UNKNOWN_ITEM;
        const SShopCell cell = SplitCell(item.cell);
        if (!IsShopPage(cell.page))
            return EGridResult::OUTSIDE_PAGES;
        for (int k = 0; k < int(data->GetSize()); ++k)
        {
            const int offset = cell.offset + kShopGridWidth * k;
            // Rows that fall outside the page are skipped, not treated as a failure: an item of
            // size 3 at offset 140 marks only 140, since 155 and 170 are past the page. Without
            // this test they would mark cells of the next page or write past the array.
            if (offset >= 0 && offset < kShopPageSize)
                grid[cell.page * kShopPageSize + offset] = true;
        }
    }
    return EGridResult::BUILT;
}

// Meant for results other than BUILT, which would also come out as None.
PyObject* GridFailure(EGridResult result)
{
    return result == EGridResult::UNKNOWN_ITEM ? Py_BadArgument() : Py_BuildNone();
}

template <std::size_t N>
void CopyText(char (&field)[N], const std::string& text)
{
    // Clearing the whole field first leaves zeros after a shorter text, so no stale bytes remain
    // in the record; longer text is cut to the N bytes of the field.
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

// Shared by the search request and the search history, so that a remembered filter is built
// exactly like the one sent. In the two int pairs the order matters: lowest level before highest,
// sash before alchemy.
TOfflineshopFilter MakeFilter(const std::string& name, TByte type, TByte subtype, const TPriceRange& prices,
                              const TIntPair& levels, const TAttributes<FILTER_ATTRIBUTE_NUM>& attributes,
                              const TIntPair& sashAndAlchemy)
{
    TOfflineshopFilter filter{};
    filter.type = type.value;
    filter.subtype = subtype.value;
    CopyText(filter.name, name);
    filter.priceMin = prices.minimum;
    filter.priceMax = prices.maximum;
    filter.levelMin = levels.first;
    filter.levelMax = levels.second;
    for (int i = 0; i < FILTER_ATTRIBUTE_NUM; ++i)
        filter.attrs[i] = attributes.values[i];
    filter.sash = sashAndAlchemy.first;
    filter.alchemy = sashAndAlchemy.second;
    return filter;
}

PyObject* ObjectOrNone(PyObject* object)
{
    // The getters can return null for a board that was never set, which a script sees as None.
    if (!object)
        return Py_BuildNone();
    // The board stays referenced by its holder, while the interpreter releases whatever a function
    // returns, so the result needs a reference of its own.
    Py_INCREF(object);
    return object;
}

// Lets a script unregister a board by passing None; the shop state then receives a null pointer
// instead of the None object.
PyObject* NullForNone(PyObject* object)
{
    return object == Py_None ? nullptr : object;
}

// Requests.
template <void (CPythonNetworkStream::*Request)()>
void SendRequest()
{
    // The request is a template argument, so each stream method without parameters becomes a
    // separate plain function that the method table can bind.
    if (CPythonNetworkStream* stream = Stream())
        (stream->*Request)();
}

// The same adapter for requests that carry a single id. What the id refers to depends on the
// request: a shop owner, an item, an offer or an auction.
template <void (CPythonNetworkStream::*Request)(uint32_t)>
void SendId(TUint id)
{
    if (CPythonNetworkStream* stream = Stream())
        (stream->*Request)(id.value);
}

void SendBuyItem(TUint ownerId, TUint itemId, long long price)
{
    // The third argument is fixed at 0 for every purchase made from a script; scripts cannot
    // choose it.
    if (CPythonNetworkStream* stream = Stream())
        stream->SendOfflineshopBuyItem(ownerId.value, itemId.value, 0, price);
}

void SendAddItem(TByte window, TWord slot, int shopCell, long long price)
{
    if (CPythonNetworkStream* stream = Stream())
        stream->SendOfflineshopAddItem(window.value, slot.value, shopCell, price);
}

void SendEditItem(TUint itemId, long long price)
{
    if (CPythonNetworkStream* stream = Stream())
        stream->SendOfflineshopEditItem(itemId.value, price);
}

void SendFilterRequest(std::string name, TByte type, TByte subtype, TPriceRange prices, TIntPair levels,
                       TAttributes<FILTER_ATTRIBUTE_NUM> attributes, TIntPair sashAndAlchemy)
{
    const TOfflineshopFilter filter = MakeFilter(name, type, subtype, prices, levels, attributes, sashAndAlchemy);
    if (CPythonNetworkStream* stream = Stream())
        stream->SendOfflineshopFilterRequest(filter);
}

void SendOfferCreate(TUint ownerId, TUint itemId, long long price)
{
    // Zeroed first, so the members not set below go out as zero and not as leftover memory.
    TOfflineshopOffer offer{};
    offer.ownerId = ownerId.value;
    offer.itemId = itemId.value;
    offer.price = price;
    if (CPythonNetworkStream* stream = Stream())
        stream->SendOfflineshopOfferCreate(offer);
}

void SendOfferCancel(TUint offerId, TUint ownerId)
{
    if (CPythonNetworkStream* stream = Stream())
        stream->SendOfflineshopOfferCancel(offerId.value, ownerId.value);
}

void SendAuctionAddOffer(TUint ownerId, long long price)
{
    if (CPythonNetworkStream* stream = Stream())
        stream->SendOfflineshopAuctionAddOffer(ownerId.value, price);
}

void SendAuctionCreate(TByte window, TWord slot, long long price)
{
    if (CPythonNetworkStream* stream = Stream())
        stream->SendOfflineshopAuctionCreate(window.value, slot.value, price);
}

void SendPriceAverageRequest(TUint vnum, TUint count)
{
    if (CPythonNetworkStream* stream = Stream())
        stream->SendOfflineshopPriceAverageRequest(vnum.value, count.value);
}

void SendShopDecorationUse(int decoration)
{
    if (CPythonNetworkStream* stream = Stream())
        stream->SendOfflineshopShopDecorationUse(decoration);
}

void SendShopMoveItem(int sourceCell, int destinationCell)
{
    if (CPythonNetworkStream* stream = Stream())
        stream->SendOfflineshopShopMoveItem(sourceCell, destinationCell);
}

// The script passes a signed number; the cast keeps its 32 bits, so an id above 2147483647 that
// arrives as a negative int is restored.
void SendOpenShopVID(int vid)
{
    if (CPythonNetworkStream* stream = Stream())
        stream->SendOfflineshopOpenShopVID(static_cast<uint32_t>(vid));
}

// Search history.
PyObject* GetFilterHistory(CPythonZubrakShop& shop)
{
    return shop.GetFilterHistory();
}

void RegisterFilterHistory(CPythonZubrakShop& shop, TUint count, std::string name, TByte type, TByte subtype,
                           TPriceRange prices, TIntPair levels, TAttributes<FILTER_ATTRIBUTE_NUM> attributes,
                           TIntPair sashAndAlchemy)
{
    TOfflineshopFilterHistory entry{};
    // Taken from the local clock in whole seconds when the entry is registered, not supplied by
    // the script.
    entry.datetime = static_cast<int64_t>(std::time(nullptr));
    entry.filter = MakeFilter(name, type, subtype, prices, levels, attributes, sashAndAlchemy);
    entry.count = static_cast<int32_t>(count.value);
    shop.RegisterFilterHistory(entry);
}

PyObject* GetItemNames()
{
    CPythonListBuilder list;
    if (CItemManager* items = CItemManager::InstancePtr())
    {
        // The map orders the names by vnum, and so the list is in that order too. The vnums
        // themselves are not returned, and without an item manager the list is empty.
        std::map<uint32_t, std::string> names;
        items->GetItemNames(names);
        for (const auto& [vnum, name] : names)
        {
            PyObject* text = Py_BuildText(name);
            list.AppendObject(text);
            // The list holds its own reference after the append, so the one from Py_BuildText is
            // given up here; otherwise every name would leak on each call.
            Py_XDECREF(text);
        }
    }
    return list.NewReference();
}

// Boards.
void SetSearchShopBoard(CPythonZubrakShop& shop, scriptbind::TObject board)
{
    shop.SetSearchShopBoard(NullForNone(board.object));
}

void SetBusinessBoard(CPythonZubrakShop& shop, scriptbind::TObject board)
{
    shop.SetBusinessBoard(NullForNone(board.object));
}

PyObject* GetBusinessBoard(CPythonZubrakShop& shop)
{
    return ObjectOrNone(shop.GetBusinessBoard());
}

void SetInventoryWindow(CPythonZubrakShop& shop, scriptbind::TObject window)
{
    shop.SetInventoryWindow(NullForNone(window.object));
}

void SetShopSkinBoard(CPythonZubrakShop& shop, scriptbind::TObject board)
{
    shop.SetShopSkinBoard(NullForNone(board.object));
}

PyObject* GetShopSkinBoard(CPythonZubrakShop& shop)
{
    return ObjectOrNone(shop.GetShopSkinBoard());
}

void AddItemOnShop(CPythonZubrakShop& shop, int window, int slot)
{
    shop.AddItemOnShop(window, slot);
}

void AddItemOnAuction(CPythonZubrakShop& shop, int window, int slot)
{
    shop.AddItemOnAuction(window, slot);
}

void HideShopNames(CPythonZubrakShop& shop)
{
    shop.SetShowShopNames(false);
}

void ShowShopNames(CPythonZubrakShop& shop)
{
    shop.SetShowShopNames(true);
}

// Shop grid.
PyObject* GetFirstEmptyCell(int height, TCellItems items)
{
    // Looks for the first place where an item of this height fits, page by page and, within a
    // page, left to right and then down. If an item of size 2 stands at cell 0, it takes cells 0
    // and 15, and a height of 1 gives cell 1. The answer is the number across all pages; None
    // means there is no room or the height is negative.
    TShopGrid grid{};
    const EGridResult result = BuildTakenGrid(items.items, grid);
    if (result != EGridResult::BUILT)
        return GridFailure(result);
    for (int page = 0; page < kShopPageCount; ++page)
        for (int offset = 0; offset < kShopPageSize; ++offset)
            if (Fits(grid, SShopCell{page, offset}, height))
                return PyLong_FromLong(page * kShopPageSize + offset);
    return Py_BuildNone();
}

PyObject* CheckShopSpace(TCellItems items, TUint vnum, int cell, int lockIndex)
{
    // An unknown item to be placed is simply answered with False, before the list is looked at,
    // whereas an unknown item inside the list raises an error.
    const CItemData* target = FindItem(vnum.value);
    if (!target)
        Py_RETURN_FALSE;
    TShopGrid grid{};
    const EGridResult result = BuildTakenGrid(items.items, grid);
    if (result != EGridResult::BUILT)
        return GridFailure(result);
    // Closes every cell from the lock index to the end by marking it taken. With 150 only the
    // first page stays open. With 20, an item of size 2 at cell 5 is refused, as it would also
    // need cell 20. A negative index is raised to 0, which closes the whole shop, and 450 or more
    // closes nothing.
    for (int n = std::max(lockIndex, 0); n < kShopCellCount; ++n)
        grid[n] = true;
    // Must come before Fits, which uses the page as an index without checking it. A cell such as
    // 450 would give page 3 and read past the grid.
    if (cell < 0 || cell >= kShopCellCount)
        Py_RETURN_FALSE;
    return PyBool_FromLong(Fits(grid, SplitCell(cell), int(target->GetSize())) ? 1 : 0);
}

uint32_t GetItemHash(TUint vnum, TUint count, TSockets sockets, TAttributes<OFFLINESHOP_ITEM_ATTRIBUTE_NUM> attributes)
{
    // Starts from zero so that members not given by the script cannot vary between calls; the same
    // vnum, count, sockets and attributes then always present the same item to the hash.
    TOfflineshopItem item{};
    item.count = count.value;
    item.vnum = vnum.value;
    for (int i = 0; i < OFFLINESHOP_ITEM_SOCKET_NUM; ++i)
        item.sockets[i] = sockets.values[i];
    for (int i = 0; i < OFFLINESHOP_ITEM_ATTRIBUTE_NUM; ++i)
        item.attrs[i] = attributes.values[i];
    return CPythonZubrakShop::GetItemHash(item);
}

// Price cache and notifications.
PyObject* GetItemPriceCache(CPythonZubrakShop& shop, TUint vnum, TUint hash, TUint count)
{
    int64_t price = 0;
    // A price that is not cached gives None, and a cached one gives a dictionary, so the script
    // can tell a missing price from a price of 0.
    if (!shop.GetItemPriceCache(vnum.value, hash.value, static_cast<int32_t>(count.value), &price))
        return Py_BuildNone();
    CPythonDictBuilder dict;
    dict.SetLongLong("value", price);
    return dict.NewReference();
}

void RegisterItemPriceCache(CPythonZubrakShop& shop, TUint vnum, TUint hash, TUint count, long long price)
{
    // Vnum, hash and count together identify the entry, so GetItemPriceCache has to be asked with
    // the same three values, the hash normally coming from GetItemHash.
    shop.RegisterItemPriceCache(vnum.value, hash.value, static_cast<int32_t>(count.value), price);
}

void LoadNotifications(CPythonZubrakShop& shop)
{
    shop.LoadNotifications();
}

void RegisterNotification(CPythonZubrakShop& shop, int type, std::string who, TUint what, std::string format,
                          long long datetime, TBool save)
{
    TOfflineshopNotification notification{};
    // Only the low 8 bits of the type are kept, so values outside 0 to 255 wrap round.
    notification.type = static_cast<uint8_t>(type);
    notification.what = what.value;
    CopyText(notification.who, who);
    CopyText(notification.format, format);
    notification.datetime = datetime;
    // Notifications registered from a script are marked as seen from the start; the script has no
    // argument to change this.
    notification.seen = 1;
    shop.RegisterNotification(notification);
    // Saving comes after registering so that the new entry is included. A script adding many can
    // pass false for all but the last and save once.
    if (save.value)
        shop.SaveNotifications();
}

PyObject* GetNotifications(CPythonZubrakShop& shop)
{
    CPythonListBuilder list;
    // Each stored notification is turned into a dictionary by MakeNotificationDict, so the script
    // receives a fresh list and changing it does not touch the stored entries.
    MakeDequeDictList(list, shop.GetNotifications(), MakeNotificationDict);
    return list.NewReference();
}

using S = CPythonNetworkStream;

// The names are what scripts call, so renaming one breaks them. Entries with ZubrakShop as second
// template argument get the shop state as their first parameter; the others take only the script's
// arguments, in the order of the function's parameters. The entry of null pointers ends the table
// and must stay last.
PyMethodDef s_methods[] = {
    {"SendShopCreate", BindOrRaise<SendRequest<&S::SendOfflineshopShopCreate>>, METH_VARARGS, nullptr},
    {"SendForceCloseShop", BindOrRaise<SendRequest<&S::SendOfflineshopForceCloseShop>>, METH_VARARGS, nullptr},
    {"SendOpenShop", BindOrRaise<SendId<&S::SendOfflineshopOpenShop>>, METH_VARARGS, nullptr},
    {"SendOpenShopOwner", BindOrRaise<SendRequest<&S::SendOfflineshopOpenShopOwner>>, METH_VARARGS, nullptr},
    {"SendBuyItem", BindOrRaise<SendBuyItem>, METH_VARARGS, nullptr},
    {"SendAddItem", BindOrRaise<SendAddItem>, METH_VARARGS, nullptr},
    {"SendRemoveItem", BindOrRaise<SendId<&S::SendOfflineshopRemoveItem>>, METH_VARARGS, nullptr},
    {"SendEditItem", BindOrRaise<SendEditItem>, METH_VARARGS, nullptr},
    {"SendFilterRequest", BindOrRaise<SendFilterRequest>, METH_VARARGS, nullptr},
    {"SendRandomSearchFillRequest", BindOrRaise<SendRequest<&S::SendOfflineshopRandomSearchFillRequest>>, METH_VARARGS,
     nullptr},
    {"SendOfferCreate", BindOrRaise<SendOfferCreate>, METH_VARARGS, nullptr},
    {"SendOfferAccept", BindOrRaise<SendId<&S::SendOfflineshopOfferAccept>>, METH_VARARGS, nullptr},
    {"SendOfferCancel", BindOrRaise<SendOfferCancel>, METH_VARARGS, nullptr},
    {"SendOfferListRequest", BindOrRaise<SendRequest<&S::SendOfflineshopOfferListRequest>>, METH_VARARGS, nullptr},
    {"SendSafeboxOpen", BindOrRaise<SendRequest<&S::SendOfflineshopSafeboxOpen>>, METH_VARARGS, nullptr},
    {"SendSafeboxGetItem", BindOrRaise<SendId<&S::SendOfflineshopSafeboxGetItem>>, METH_VARARGS, nullptr},
    {"SendSafeboxGetValutes", BindOrRaise<SendRequest<&S::SendOfflineshopSafeboxGetValutes>>, METH_VARARGS, nullptr},
    {"SendSafeboxClose", BindOrRaise<SendRequest<&S::SendOfflineshopSafeboxClose>>, METH_VARARGS, nullptr},
    {"SendOffersListClose", BindOrRaise<SendRequest<&S::SendOfflineshopOffersListClose>>, METH_VARARGS, nullptr},
    {"SendCloseMyShopBoard", BindOrRaise<SendRequest<&S::SendOfflineshopCloseMyShopBoard>>, METH_VARARGS, nullptr},
    {"SendCloseShopGuestBoard", BindOrRaise<SendRequest<&S::SendOfflineshopCloseShopGuestBoard>>, METH_VARARGS,
     nullptr},
    {"SendAuctionListRequest", BindOrRaise<SendRequest<&S::SendOfflineshopAuctionListRequest>>, METH_VARARGS, nullptr},
    {"SendAuctionOpenAuction", BindOrRaise<SendId<&S::SendOfflineshopAuctionOpenAuction>>, METH_VARARGS, nullptr},
    {"SendAuctionAddOffer", BindOrRaise<SendAuctionAddOffer>, METH_VARARGS, nullptr},
    {"SendAuctionExitFrom", BindOrRaise<SendId<&S::SendOfflineshopAuctionExitFrom>>, METH_VARARGS, nullptr},
    {"SendAuctionCreate", BindOrRaise<SendAuctionCreate>, METH_VARARGS, nullptr},
    {"SendMyAuctionOpen", BindOrRaise<SendRequest<&S::SendOfflineshopMyAuctionOpen>>, METH_VARARGS, nullptr},
    {"SendMyAuctionClose", BindOrRaise<SendRequest<&S::SendOfflineshopMyAuctionClose>>, METH_VARARGS, nullptr},
    {"SendMyAuctionCancel", BindOrRaise<SendRequest<&S::SendOfflineshopMyAuctionCancel>>, METH_VARARGS, nullptr},
    {"GetFilterHistory", BindOrRaise<GetFilterHistory, ZubrakShop>, METH_VARARGS, nullptr},
    {"RegisterFilterHistory", BindOrRaise<RegisterFilterHistory, ZubrakShop>, METH_VARARGS, nullptr},
    {"GetItemNames", BindOrRaise<GetItemNames>, METH_VARARGS, nullptr},
    {"SetSearchShopBoard", BindOrRaise<SetSearchShopBoard, ZubrakShop>, METH_VARARGS, nullptr},
    {"SetBusinessBoard", BindOrRaise<SetBusinessBoard, ZubrakShop>, METH_VARARGS, nullptr},
    {"GetBusinessBoard", BindOrRaise<GetBusinessBoard, ZubrakShop>, METH_VARARGS, nullptr},
    {"SetInventoryWindow", BindOrRaise<SetInventoryWindow, ZubrakShop>, METH_VARARGS, nullptr},
    {"SetShopSkinBoard", BindOrRaise<SetShopSkinBoard, ZubrakShop>, METH_VARARGS, nullptr},
    {"GetShopSkinBoard", BindOrRaise<GetShopSkinBoard, ZubrakShop>, METH_VARARGS, nullptr},
    {"AddItemOnShop", BindOrRaise<AddItemOnShop, ZubrakShop>, METH_VARARGS, nullptr},
    {"AddItemOnAuction", BindOrRaise<AddItemOnAuction, ZubrakShop>, METH_VARARGS, nullptr},
    {"HideShopNames", BindOrRaise<HideShopNames, ZubrakShop>, METH_VARARGS, nullptr},
    {"ShowShopNames", BindOrRaise<ShowShopNames, ZubrakShop>, METH_VARARGS, nullptr},
    {"SendMoveShopEntity", BindOrRaise<SendRequest<&S::SendOfflineshopMoveShopEntity>>, METH_VARARGS, nullptr},
    {"GetFirstEmptyCell", BindOrRaise<GetFirstEmptyCell>, METH_VARARGS, nullptr},
    {"CheckShopSpace", BindOrRaise<CheckShopSpace>, METH_VARARGS, nullptr},
    {"GetItemHash", BindOrRaise<GetItemHash>, METH_VARARGS, nullptr},
    {"GetItemPriceCache", BindOrRaise<GetItemPriceCache, ZubrakShop>, METH_VARARGS, nullptr},
    {"RegisterItemPriceCache", BindOrRaise<RegisterItemPriceCache, ZubrakShop>, METH_VARARGS, nullptr},
    {"LoadNotifications", BindOrRaise<LoadNotifications, ZubrakShop>, METH_VARARGS, nullptr},
    {"SendNotificationListRequest", BindOrRaise<SendRequest<&S::SendOfflineshopNotificationListRequest>>, METH_VARARGS,
     nullptr},
    {"SendNotificationListClose", BindOrRaise<SendRequest<&S::SendOfflineshopNotificationListClose>>, METH_VARARGS,
     nullptr},
    {"RegisterNotification", BindOrRaise<RegisterNotification, ZubrakShop>, METH_VARARGS, nullptr},
    {"GetNotifications", BindOrRaise<GetNotifications, ZubrakShop>, METH_VARARGS, nullptr},
    {"SendPriceAverageRequest", BindOrRaise<SendPriceAverageRequest>, METH_VARARGS, nullptr},
    {"SendShopDecorationUse", BindOrRaise<SendShopDecorationUse>, METH_VARARGS, nullptr},
    {"SendShopMoveItem", BindOrRaise<SendShopMoveItem>, METH_VARARGS, nullptr},
    {"SendOpenShopVID", BindOrRaise<SendOpenShopVID>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The -1 marks the module as keeping its state in globals, without a separate copy per
// sub-interpreter.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "zubshop", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

// The shop grid's width and height come from the same constants as the placement code, so a script
// that lays out its slots by them agrees with the cell numbers used here. The notification numbers
// are written out, so reordering the lines does not change them.
constexpr SConstant kConstants[] = {
    {"FILTER_ATTRIBUTE_NUM", FILTER_ATTRIBUTE_NUM},
    {"FILTER_NAME_MAX_LEN", FILTER_NAME_MAX_LEN},
    {"SHOP_GRID_WIDTH", kShopGridWidth},
    {"SHOP_GRID_HEIGHT", kShopGridHeight},
    {"SAFEBOX_GRID_WIDTH", 9},
    {"SAFEBOX_GRID_HEIGHT", 11},
    {"SAFEBOX_PAGE_COUNT", 3},
    {"OFFSHOP_LOCK_INDEX_INIT", kLockIndexInit},
    {"NOTIFICATION_SELLER_SELLER_SOLD_ITEM", 0},
    {"NOTIFICATION_SELLER_NEW_OFFER_ON_ITEM", 1},
    {"NOTIFICATION_SELLER_SHOP_EXPIRED", 2},
    {"NOTIFICATION_SELLER_ITEM_EXPIRED", 3},
    {"NOTIFICATION_SELLER_AUCTION_NEW_OFFER", 4},
    {"NOTIFICATION_SELLER_AUCTION_EXPIRED", 5},
    {"NOTIFICATION_SELLER_AUCTION_SOLD", 6},
    {"NOTIFICATION_SELLER_OFFER_CANCELLED", 7},
    {"NOTIFICATION_BUYER_OFFER_DENIED", 8},
    {"NOTIFICATION_BUYER_OFFER_ACCEPTED", 9},
    {"NOTIFICATION_BUYER_OFFER_EXPIRED", 10},
    {"NOTIFICATION_BUYER_AUCTION_BUY", 11},
    {"NOTIFICATION_BUYER_AUCTION_RAISE", 12},
    {"NOTIFICATION_BUYER_AUCTION_LOST", 13},
    {"NOTIFICATION_SELLER_DECORATION_EXPIRED", 14},
};
} // namespace

PyObject* initzubshop()
{
    // Creates the module from the method table and adds the constants in the same step, so scripts
    // find both as soon as the import succeeds.
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
