// The offline-shop events as calls on the registered boards: every callback builds its values
// with the record dictionaries, makes its call by method name and releases what it built.
#include "gamedata/PythonZubrakShop.h"

#include "gamedata/PythonZubrakShopDictionaries.h"

namespace
{
// The argument tuple of one object; the tuple keeps its own reference.
PyObject* ObjectArgs(const CPythonObjectBuilder& builder)
{
    // The extra reference taken by "O" lets the caller's builder go out of scope after the call
    // without taking the object with it. A builder that holds no object is passed on as None, so
    // the script method still gets one argument.
    return Py_BuildValue("(O)", builder.Get() ? builder.Get() : Py_None);
}

// Used for item ids, shop ids and counters alike. When the tuple cannot be made the result is null
// with a Python error pending, which CallOnBoard clears.
PyObject* IntArgs(uint32_t value)
{
    return Py_BuildValue("(i)", static_cast<int>(value));
}

// The owner's and the guest's edit events share this shape: the item id first, then a dictionary
// whose only key is "price". A change here therefore changes the arguments of a method on each
// board.
PyObject* PriceArgs(uint32_t itemId, int64_t price)
{
    CPythonDictBuilder dict;
    dict.SetLongLong("price", price);
    return Py_BuildValue("(iO)", static_cast<int>(itemId), dict.Get() ? dict.Get() : Py_None);
}

// The maker is the function that fills one dictionary from one Record, so a new list event needs
// only its own maker. The list builder is local; the reference held by the returned tuple is what
// keeps the list alive.
template <typename Record, typename Maker>
PyObject* ListArgs(const std::vector<Record>& records, Maker maker)
{
    CPythonListBuilder list;
    MakeDequeDictList(list, records, maker);
    return ObjectArgs(list);
}

// The auction dictionary shared by the owner's and the guest's view.
void MakeAuctionDict(CPythonDictBuilder& dict, const TOfflineshopAuction& auction,
                     const std::vector<TOfflineshopAuctionOffer>& offers, int64_t priceAverage, bool withOwnerName)
{
    MakeSaleItemDict(dict, auction.sale);
    // Only the guest's view asks for this key, so script code shared by the two views cannot count
    // on finding "ownername".
    if (withOwnerName)
        dict.SetString("ownername", FieldText(auction.ownerName, sizeof(auction.ownerName)));
    dict.SetUnsigned("duration", auction.duration);
    CPythonListBuilder list;
    MakeDequeDictList(list, offers, MakeAuctionOfferDict);
    dict.SetObject("offers", list.Get());
    dict.SetLongLong("priceavg", priceAverage);
}
} // namespace

// Both board wrappers end here. The function takes over args on every path, either releasing the
// tuple itself or handing it to the call helper, so a caller must not use or release it
// afterwards. The board pointer is borrowed and gets no extra reference here.
bool CPythonZubrakShop::CallOnBoard(PyObject* board, const char* method, PyObject* args)
{
    // Null arrives for two reasons: the method takes no arguments, or building the tuple failed. A
    // failed build leaves a Python error pending, and it has to be cleared before the interpreter
    // is used again.
    if (!args)
    {
        PyErr_Clear();
        args = PyTuple_New(0);
    }
    // An event may arrive while no board is registered. The values are built by then, so the tuple
    // is released here; the X form of the macro also accepts null, in case even the empty tuple
    // could not be made.
    if (!board)
    {
        Py_XDECREF(args);
        return false;
    }
    // Starts as false so that a call which delivers no answer cannot be read as success.
    bool result = false;
    // Both parts must hold: the helper reports that the call went through, and the method's own
    // answer counted as true.
    return PyCallObjectMethodBool(board, method, args, &result) && result;
}

bool CPythonZubrakShop::CallOnBusinessBoard(const char* method, PyObject* args)
{
    return CallOnBoard(m_businessBoard, method, args);
}

bool CPythonZubrakShop::CallOnSearchShopBoard(const char* method, PyObject* args)
{
    return CallOnBoard(m_searchShopBoard, method, args);
}

// The guest's dictionary carries the shop's id and name, which the owner's lacks; the owner's has
// the two decoration values instead. The item list is built the same way for both.
void CPythonZubrakShop::OpenShopGuest(const TOfflineshopShopInfo& shop,
                                      const std::vector<TOfflineshopListedItem>& items)
{
    CPythonListBuilder list;
    MakeListedItemList(list, items);
    CPythonDictBuilder dict;
    dict.SetUnsigned("id", shop.id);
    dict.SetUnsigned("duration", shop.duration);
    dict.SetString("name", FieldText(shop.name, sizeof(shop.name)));
    dict.SetInt("lock", shop.lock);
    dict.SetObject("items", list.Get());
    CallOnSearchShopBoard("OpenShopGuest", ObjectArgs(dict));
}

void CPythonZubrakShop::OpenShopOwner(const TOfflineshopShopInfo& shop,
                                      const std::vector<TOfflineshopListedItem>& items)
{
    CPythonListBuilder list;
    MakeListedItemList(list, items);
    CPythonDictBuilder dict;
    dict.SetUnsigned("duration", shop.duration);
    dict.SetInt("lock", shop.lock);
    dict.SetObject("items", list.Get());
    dict.SetInt("decoration", shop.decoration);
    dict.SetInt("decoration_time", shop.decorationTime);
    CallOnBusinessBoard("OpenShopOwner", ObjectArgs(dict));
}

void CPythonZubrakShop::OpenShopOwnerEmpty()
{
    // Null stands for "no arguments"; CallOnBoard replaces it with an empty tuple.
    CallOnBusinessBoard("OpenShopOwnerEmpty", nullptr);
}

void CPythonZubrakShop::ShopExpiredGuesting(uint32_t shopId)
{
    CallOnSearchShopBoard("ShopExpiredGuesting", IntArgs(shopId));
}

// The flag chooses the board and the method name together: true goes to the business board, false
// to the search board.
void CPythonZubrakShop::ShopRemoveItem(bool owner, uint32_t itemId)
{
    if (owner)
        CallOnBusinessBoard("ShopOwnerRemoveItem", IntArgs(itemId));
    else
        CallOnSearchShopBoard("ShopGuestRemoveItem", IntArgs(itemId));
}

void CPythonZubrakShop::ShopOwnerEditItem(uint32_t itemId, int64_t price)
{
    CallOnBusinessBoard("ShopOwnerEditItem", PriceArgs(itemId, price));
}

void CPythonZubrakShop::ShopGuestEditItem(uint32_t itemId, int64_t price)
{
    CallOnSearchShopBoard("ShopGuestEditItem", PriceArgs(itemId, price));
}

void CPythonZubrakShop::SetOffers(const std::vector<TOfflineshopOffer>& offers)
{
    CallOnBusinessBoard("SetOffers", ListArgs(offers, MakeOfferDict));
}

void CPythonZubrakShop::SetSearchResultItems(const std::vector<TOfflineshopSearchResult>& results)
{
    CallOnSearchShopBoard("SetSearchResultItems", ListArgs(results, MakeSearchResultDict));
}

// The amount travels as an unsigned 64-bit number, so a value above the signed range reaches the
// script unchanged. It comes first in the tuple and the item list second.
void CPythonZubrakShop::SetupSafebox(uint64_t money, const std::vector<TOfflineshopItem>& items)
{
    CPythonListBuilder list;
    MakeDequeDictList(list, items, MakeItemDict);
    CallOnBusinessBoard("SetupSafebox", Py_BuildValue("(KO)", static_cast<unsigned long long>(money),
                                                      list.Get() ? list.Get() : Py_None));
}

void CPythonZubrakShop::SafeboxRemoveItem(uint32_t itemId)
{
    CallOnBusinessBoard("SafeboxRemoveItem", IntArgs(itemId));
}

void CPythonZubrakShop::SafeboxAddItem(const TOfflineshopItem& item)
{
    CPythonDictBuilder dict;
    MakeItemDict(dict, item);
    CallOnBusinessBoard("SafeboxAddItem", ObjectArgs(dict));
}

void CPythonZubrakShop::SetAuctionList(const std::vector<TOfflineshopAuctionListEntry>& auctions)
{
    CallOnSearchShopBoard("SetAuctionList", ListArgs(auctions, MakeAuctionListDict));
}

void CPythonZubrakShop::OpenMyAuction(const TOfflineshopAuction& auction,
                                      const std::vector<TOfflineshopAuctionOffer>& offers, int64_t priceAverage)
{
    CPythonDictBuilder dict;
    MakeAuctionDict(dict, auction, offers, priceAverage, false);
    // The business board defines the method under this spelling.
    CallOnBusinessBoard("SetupAcutionOwner", ObjectArgs(dict));
}

void CPythonZubrakShop::OpenCreateAuctionQuestion()
{
    CallOnBusinessBoard("OpenCreateAuctionQuestion", nullptr);
}

void CPythonZubrakShop::OpenAuctionGuest(const TOfflineshopAuction& auction,
                                         const std::vector<TOfflineshopAuctionOffer>& offers, int64_t priceAverage)
{
    CPythonDictBuilder dict;
    MakeAuctionDict(dict, auction, offers, priceAverage, true);
    CallOnSearchShopBoard("OpenAuctionGuest", ObjectArgs(dict));
}

void CPythonZubrakShop::ServerPopupMessage(const std::string& text)
{
    PyObject* message = Py_BuildText(text);
    // "N" hands the new text object over to the tuple, so it needs no release here; with "O" each
    // message would leak one reference.
    CallOnBusinessBoard("ServerPopupMessage", message ? Py_BuildValue("(N)", message) : nullptr);
}

void CPythonZubrakShop::SetBoardCounters(uint32_t safebox, uint32_t auctions, uint32_t offers, uint32_t notifications)
{
    CallOnBusinessBoard("SetSafeboxCounter", IntArgs(safebox));
    CallOnBusinessBoard("SetAuctionCounter", IntArgs(auctions));
    CallOnBusinessBoard("SetOffersCounter", IntArgs(offers));
    CallOnBusinessBoard("SetNotificationCounter", IntArgs(notifications));
    // This call does not pass through CallOnBoard, so the null test must stand here. The tuple is
    // built only after the test, and anew, because the one given to the business board was used up
    // by that call.
    if (m_inventoryWindow)
        PyCallObjectMethodVoid(m_inventoryWindow, "SetShopNotification", IntArgs(notifications));
}

void CPythonZubrakShop::SetNotifications(const std::vector<TOfflineshopNotification>& notifications)
{
    CallOnBusinessBoard("SetNotifications", ListArgs(notifications, MakeNotificationDict));
}

void CPythonZubrakShop::SetPriceAverage(int64_t price)
{
    CallOnBusinessBoard("SetPriceAverage", Py_BuildValue("(K)", static_cast<unsigned long long>(price)));
}

void CPythonZubrakShop::DeleteSearchResultItem(uint32_t itemId)
{
    CallOnSearchShopBoard("DeleteSearchResultItem", IntArgs(itemId));
}

void CPythonZubrakShop::ResetShopGuestMarkedInfo()
{
    CallOnSearchShopBoard("ResetShopGuestMarkedInfo", nullptr);
}

void CPythonZubrakShop::AddItemOnShop(int window, int slot)
{
    CallOnBusinessBoard("InsertItemInSlot", Py_BuildValue("(ii)", window, slot));
}

void CPythonZubrakShop::AddItemOnAuction(int window, int slot)
{
    CallOnBusinessBoard("AuctionInsertItemInSlot", Py_BuildValue("(ii)", window, slot));
}
