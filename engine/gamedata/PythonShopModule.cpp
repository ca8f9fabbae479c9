// The shop script module: the shop and private-shop windows read the open shop and build the
// player's private shop. A bad argument list does nothing and answers None; a bad position or
// tab answers the neutral value after the shop state's log line.
#include "gamedata/GameDataModules.h"

#include "gamedata/PythonShop.h"
#include "script/ScriptArguments.h"

#include <optional>

namespace
{
using namespace scriptbind;

// Each row of s_methods names this as its source of the shop object, so the functions below
// receive it as a reference.
CPythonShop* Shop()
{
    return Require<CPythonShop>("shop: the shop state");
}

// Takes the flat position: 45 is slot 5 of tab 1. The pointer leads into the live tab table, so
// callers read from it at once and do not keep it.
const TShopItemData* ItemAt(const CPythonShop& shop, int position)
{
    const TShopItemData* item = nullptr;
    return shop.GetItemData(static_cast<uint32_t>(position), &item) ? item : nullptr;
}

// The long parameters convert whatever the callers pass to the width that the "ll" format reads.
PyObject* PairTuple(long first, long second)
{
    return Py_BuildValue("(ll)", first, second);
}

// An empty optional counts as 0, so opening with neither flag gives a plain, non-private shop.
void Open(CPythonShop& shop, std::optional<int> isPrivateShop, std::optional<int> isMainPlayerPrivateShop)
{
    shop.Open(isPrivateShop.value_or(0), isMainPlayerPrivateShop.value_or(0));
}

// The item getters still answer the old contents after this, as only the flags are reset.
void Close(CPythonShop& shop)
{
    shop.Close();
}

int IsOpen(CPythonShop& shop)
{
    return shop.IsOpen();
}

int IsPrivateShop(CPythonShop& shop)
{
    return shop.IsPrivateShop();
}

int IsMainPlayerPrivateShop(CPythonShop& shop)
{
    return shop.IsMainPlayerPrivateShop();
}

// An empty slot holds a zeroed record, so the 0 for a refused position looks the same to the
// script as the 0 for a slot without an item.
uint32_t GetItemID(CPythonShop& shop, int position)
{
    const TShopItemData* item = ItemAt(shop, position);
    return item ? item->item.vnum : 0;
}

uint32_t GetItemCount(CPythonShop& shop, int position)
{
    const TShopItemData* item = ItemAt(shop, position);
    return item ? item->item.count : 0;
}

// Kept 64-bit to the script, so prices above 2147483647 survive.
int64_t GetItemPrice(CPythonShop& shop, int position)
{
    const TShopItemData* item = ItemAt(shop, position);
    return item ? item->item.price : 0;
}

int GetItemVarekSocket(CPythonShop& shop, int position, int socket)
{
    const TShopItemData* item = ItemAt(shop, position);
    // The record is fetched before the socket is judged, so a bad position is logged even if the
    // socket is bad too.
    if (!item || socket < 0 || socket >= int(VAREK_SOCKET_MAX_NUM))
        return 0;
    return item->alSockets[socket];
}

PyObject* GetItemAttribute(CPythonShop& shop, int position, int attr)
{
    // Judged before the lookup, so a bad attribute index answers without any log line, whatever
    // the position is.
    if (attr < 0 || attr >= int(ATTRIBUTE_SLOT_MAX_NUM))
        return PairTuple(0, 0);
    const TShopItemData* item = ItemAt(shop, position);
    if (!item)
        return PairTuple(0, 0);
    return PairTuple(item->aAttr[attr].bType, item->aAttr[attr].sValue);
}

int GetTabCount(CPythonShop& shop)
{
    return shop.GetTabCount();
}

// None marks a refused tab, while a valid tab that was never named gives an empty text; scripts
// can tell the two apart.
PyObject* GetTabName(CPythonShop& shop, TByte tab)
{
    const char* name = shop.GetTabName(tab.value);
    return name ? Py_BuildText(name) : Py_BuildNone();
}

// A refused tab answers 255, so a script should compare with the coin type constants instead of
// testing for zero.
int GetTabCoinType(CPythonShop& shop, TByte tab)
{
    return shop.GetTabCoinType(tab.value);
}

void ClearPrivateShopStock(CPythonShop& shop)
{
    shop.ClearPrivateShopStock();
}

// Window and cell together form the stock key, so adding the same pair again replaces its price
// and display position. The display position is stored as one byte.
void AddPrivateShopItemStock(CPythonShop& shop, TByte window, TWord cell, int displayPos, long long price)
{
    shop.AddPrivateShopItemStock(TItemPos{window.value, cell.value}, static_cast<uint8_t>(displayPos), price);
}

// Removing a pair that is not in the stock changes nothing, since erasing an absent map key has no
// effect.
void DelPrivateShopItemStock(CPythonShop& shop, TByte window, TWord cell)
{
    shop.DelPrivateShopItemStock(TItemPos{window.value, cell.value});
}

// A 0 may mean a missing record or one stored with price 0.
int64_t GetPrivateShopItemPrice(CPythonShop& shop, TByte window, TWord cell)
{
    return shop.GetPrivateShopItemPrice(TItemPos{window.value, cell.value});
}

// Sends the stock gathered by AddPrivateShopItemStock and leaves it in place, so calling this
// again without ClearPrivateShopStock sends the same items again.
void BuildPrivateShop(CPythonShop& shop, std::string name)
{
    shop.BuildPrivateShop(name.c_str());
}

// Reads one of the item-and-count pairs that make up part of a slot's price. Valid pair indexes
// run from 0 to SHOP_PRICE_ITEM_MAX_NUM - 1.
PyObject* GetBuyWithItem(CPythonShop& shop, int position, int pair)
{
    const TShopItemData* item = ItemAt(shop, position);
    if (!item || pair < 0 || pair >= int(SHOP_PRICE_ITEM_MAX_NUM))
        return PairTuple(0, 0);
    const TShopPriceItem& price = item->item.priceItems[pair];
    // The "kk" format reads unsigned long, so the casts must match it. Unsigned also keeps values
    // above 2147483647 positive.
    return Py_BuildValue("(kk)", static_cast<unsigned long>(price.vnum), static_cast<unsigned long>(price.count));
}

// Each row uses BindOrNone, so wrong arguments give the script None and not an exception. The
// names are the ones scripts call, and the null row ends the table.
PyMethodDef s_methods[] = {
    {"Open", BindOrNone<Open, Shop>, METH_VARARGS, nullptr},
    {"Close", BindOrNone<Close, Shop>, METH_VARARGS, nullptr},
    {"IsOpen", BindOrNone<IsOpen, Shop>, METH_VARARGS, nullptr},
    {"IsPrivateShop", BindOrNone<IsPrivateShop, Shop>, METH_VARARGS, nullptr},
    {"IsMainPlayerPrivateShop", BindOrNone<IsMainPlayerPrivateShop, Shop>, METH_VARARGS, nullptr},
    {"GetItemID", BindOrNone<GetItemID, Shop>, METH_VARARGS, nullptr},
    {"GetItemCount", BindOrNone<GetItemCount, Shop>, METH_VARARGS, nullptr},
    {"GetItemPrice", BindOrNone<GetItemPrice, Shop>, METH_VARARGS, nullptr},
    {"GetItemVarekSocket", BindOrNone<GetItemVarekSocket, Shop>, METH_VARARGS, nullptr},
    {"GetItemAttribute", BindOrNone<GetItemAttribute, Shop>, METH_VARARGS, nullptr},
    {"GetTabCount", BindOrNone<GetTabCount, Shop>, METH_VARARGS, nullptr},
    {"GetTabName", BindOrNone<GetTabName, Shop>, METH_VARARGS, nullptr},
    {"GetTabCoinType", BindOrNone<GetTabCoinType, Shop>, METH_VARARGS, nullptr},
    {"ClearPrivateShopStock", BindOrNone<ClearPrivateShopStock, Shop>, METH_VARARGS, nullptr},
    {"AddPrivateShopItemStock", BindOrNone<AddPrivateShopItemStock, Shop>, METH_VARARGS, nullptr},
    {"DelPrivateShopItemStock", BindOrNone<DelPrivateShopItemStock, Shop>, METH_VARARGS, nullptr},
    {"GetPrivateShopItemPrice", BindOrNone<GetPrivateShopItemPrice, Shop>, METH_VARARGS, nullptr},
    {"BuildPrivateShop", BindOrNone<BuildPrivateShop, Shop>, METH_VARARGS, nullptr},
    {"GetBuyWithItem", BindOrNone<GetBuyWithItem, Shop>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "shop", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

// SHOP_SLOT_COUNT is the size of one tab, not of the whole shop: it is the 40 by which flat
// positions are split.
constexpr SConstant kConstants[] = {
    {"SHOP_SLOT_COUNT", SHOP_HOST_ITEM_MAX_NUM},
    {"SHOP_COIN_TYPE_GOLD", SHOP_COIN_TYPE_GOLD},
    {"SHOP_COIN_TYPE_SECONDARY_COIN", SHOP_COIN_TYPE_SECONDARY_COIN},
};
} // namespace

PyObject* initshop()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
