// The offline-shop records as script dictionaries: the keys and value kinds the boards read.
#include "gamedata/PythonZubrakShopDictionaries.h"

#include "gamedata/PythonZubrakShop.h"

#include <cstring>

// Copies offline-shop records into Python dictionaries and lists for the script side. A builder
// keeps its container at the front of m_owned and the fresh values it creates behind it; the
// container takes references of its own, so the builder's can be dropped together at the end. The
// Make functions fill a dictionary supplied by the caller and return it, each richer record first
// running the maker of the simpler one on the same dictionary. A value that cannot be created or
// stored is skipped and its Python error cleared, so a result may lack a key while the rest is
// still filled.
CPythonObjectBuilder::CPythonObjectBuilder(PyObject* container)
{
    // The container has to be the first value owned, because Get() reads the front of m_owned.
    Own(container);
}

CPythonObjectBuilder::~CPythonObjectBuilder()
{
    // The container goes first. If this was its last reference it releases its contents, but the
    // values created here still hold the builder's reference until their own turn.
    for (PyObject* object : m_owned)
        Py_DECREF(object);
}

PyObject* CPythonObjectBuilder::NewReference() const
{
    PyObject* container = Get();
    if (!container)
        return Py_BuildNone();
    // The caller owns this extra reference, so the container outlives the builder's destructor.
    Py_INCREF(container);
    return container;
}

bool CPythonObjectBuilder::Own(PyObject* value)
{
    if (!value)
    {
        // The failed constructor left an exception set; left pending, it could surface in a later,
        // unrelated Python call.
        PyErr_Clear();
        return false;
    }
    m_owned.push_back(value);
    return true;
}

CPythonDictBuilder::CPythonDictBuilder() : CPythonObjectBuilder(PyDict_New()) {}

void CPythonDictBuilder::SetOwned(const char* key, PyObject* value)
{
    // Own() runs before the container is checked, so a fresh value is released by the destructor
    // even when it is never stored.
    if (!Own(value) || !Get())
        return;
    // PyDict_SetItemString adds its own reference instead of taking over the caller's, which is
    // why the one held in m_owned must still be released.
    if (PyDict_SetItemString(Get(), key, value) != 0)
        PyErr_Clear();
}

void CPythonDictBuilder::SetUnsigned(const char* key, uint32_t value)
{
    // Going through size_t keeps large ids positive: 4000000000 would not fit a 32-bit signed
    // long, which is what long is on Windows.
    SetOwned(key, PyLong_FromSize_t(value));
}

void CPythonDictBuilder::SetInt(const char* key, long value)
{
    SetOwned(key, PyLong_FromLong(value));
}

void CPythonDictBuilder::SetLongLong(const char* key, int64_t value)
{
    SetOwned(key, PyLong_FromLongLong(value));
}

void CPythonDictBuilder::SetString(const char* key, std::string_view text)
{
    SetOwned(key, Py_BuildText(text));
}

void CPythonDictBuilder::SetBool(const char* key, bool value)
{
    // PyBool_FromLong returns a new reference even to the shared True and False, so it can be
    // owned and released like the other values.
    SetOwned(key, PyBool_FromLong(value ? 1 : 0));
}

void CPythonDictBuilder::SetObject(const char* key, PyObject* object)
{
    // The object is not passed to Own(): its reference belongs to another builder, and releasing
    // it here as well would drop it twice. A null object leaves the key out.
    if (!object || !Get())
        return;
    if (PyDict_SetItemString(Get(), key, object) != 0)
        PyErr_Clear();
}

CPythonListBuilder::CPythonListBuilder() : CPythonObjectBuilder(PyList_New(0)) {}

void CPythonListBuilder::AppendOwned(PyObject* value)
{
    // A value that could not be created is left out, so the list becomes shorter and later
    // elements move up one place.
    if (!Own(value))
        return;
    AppendObject(value);
}

void CPythonListBuilder::AppendInt(long value)
{
    AppendOwned(PyLong_FromLong(value));
}

void CPythonListBuilder::AppendAttribute(const TItemAttribute& attribute)
{
    AppendOwned(Py_BuildValue("(ii)", int(attribute.bType), int(attribute.sValue)));
}

void CPythonListBuilder::AppendObject(PyObject* object)
{
    if (!object || !Get())
        return;
    // PyList_Append adds a reference, unlike PyList_SetItem, which takes over the caller's.
    if (PyList_Append(Get(), object) != 0)
        PyErr_Clear();
}

std::string_view FieldText(const char* field, std::size_t size)
{
    // A full field needs no terminator: four bytes holding "abcd" give a length of 4, while "ab"
    // and a zero give 2. The view points into the record, so the record must outlive it.
    return std::string_view(field, strnlen(field, size));
}

CPythonDictBuilder& MakeItemDict(CPythonDictBuilder& dict, const TOfflineshopItem& item)
{
    CPythonListBuilder attrs;
    for (const TItemAttribute& attribute : item.attrs)
        attrs.AppendAttribute(attribute);
    CPythonListBuilder sockets;
    for (int i = 0; i < OFFLINESHOP_ITEM_SOCKET_NUM; ++i)
        sockets.AppendInt(item.sockets[i]);

    dict.SetUnsigned("id", item.id);
    dict.SetUnsigned("owner", item.owner);
    dict.SetUnsigned("vnum", item.vnum);
    dict.SetUnsigned("count", item.count);
    dict.SetUnsigned("transmutation", item.transmutation);
    // The dictionary takes its own reference to each list, so both survive when the local builders
    // are destroyed on return.
    dict.SetObject("attrs", attrs.Get());
    dict.SetObject("sockets", sockets.Get());
    dict.SetInt("window", item.window);
    dict.SetInt("cell", item.cell);
    dict.SetUnsigned("hash", CPythonZubrakShop::GetItemHash(item));
    return dict;
}

CPythonDictBuilder& MakeSaleItemDict(CPythonDictBuilder& dict, const TOfflineshopSaleItem& item)
{
    // The item's keys land in this same dictionary, beside the price, not in a nested one.
    MakeItemDict(dict, item.item);
    dict.SetLongLong("price", item.price);
    return dict;
}

CPythonDictBuilder& MakeListedItemDict(CPythonDictBuilder& dict, const TOfflineshopListedItem& item)
{
    MakeSaleItemDict(dict, item.sale);
    dict.SetLongLong("priceavg", item.priceAverage);
    return dict;
}

CPythonListBuilder& MakeListedItemList(CPythonListBuilder& list, const std::vector<TOfflineshopListedItem>& items)
{
    // An empty vector leaves the list as it was passed in.
    return MakeDequeDictList(list, items, MakeListedItemDict);
}

CPythonDictBuilder& MakeSearchResultDict(CPythonDictBuilder& dict, const TOfflineshopSearchResult& result)
{
    MakeListedItemDict(dict, result.listed);
    dict.SetBool("is_auction", result.isAuction != 0);
    dict.SetString("seller_name", FieldText(result.sellerName, sizeof(result.sellerName)));
    dict.SetInt("duration", result.duration);
    return dict;
}

CPythonDictBuilder& MakeAuctionListDict(CPythonDictBuilder& dict, const TOfflineshopAuctionListEntry& entry)
{
    const TOfflineshopAuction& auction = entry.auction;
    MakeSaleItemDict(dict, auction.sale);
    dict.SetLongLong("priceavg", entry.priceAverage);
    dict.SetString("seller_name", FieldText(auction.ownerName, sizeof(auction.ownerName)));
    dict.SetUnsigned("duration", auction.duration);
    // Replaces the "price" that MakeSaleItemDict stored from the sale, so this line must stay
    // after that call. With a sale price of 100 and an auctionPrice of 250, scripts read 250.
    dict.SetLongLong("price", auction.auctionPrice);
    dict.SetBool("is_auction", true);
    return dict;
}

CPythonDictBuilder& MakeAuctionOfferDict(CPythonDictBuilder& dict, const TOfflineshopAuctionOffer& offer)
{
    dict.SetUnsigned("buyerid", offer.buyerId);
    dict.SetString("buyername", FieldText(offer.buyerName, sizeof(offer.buyerName)));
    dict.SetUnsigned("offerid", offer.offerId);
    dict.SetLongLong("price", offer.price);
    dict.SetLongLong("datetime", offer.datetime);
    return dict;
}

CPythonDictBuilder& MakeOfferDict(CPythonDictBuilder& dict, const TOfflineshopOffer& offer)
{
    // The item gets a dictionary of its own because it shares the keys "id" and "price" with the
    // offer; in a single dictionary one would overwrite the other.
    CPythonDictBuilder item;
    MakeSaleItemDict(item, offer.item);
    item.SetLongLong("priceavg", offer.priceAverage);

    dict.SetString("name", FieldText(offer.name, sizeof(offer.name)));
    dict.SetUnsigned("id", offer.id);
    dict.SetString("buyer_name", FieldText(offer.buyerName, sizeof(offer.buyerName)));
    dict.SetUnsigned("ownerid", offer.ownerId);
    dict.SetUnsigned("itemid", offer.itemId);
    dict.SetLongLong("price", offer.price);
    dict.SetBool("notified", offer.notified != 0);
    dict.SetBool("accepted", offer.accepted != 0);
    dict.SetObject("item", item.Get());
    dict.SetBool("incoming", offer.incoming != 0);
    dict.SetLongLong("datetime", offer.datetime);
    return dict;
}

CPythonDictBuilder& MakeFilterHistoryDict(CPythonDictBuilder& dict, const TOfflineshopFilterHistory& entry)
{
    const TOfflineshopFilter& filter = entry.filter;
    CPythonListBuilder attrs;
    for (const TItemAttribute& attribute : filter.attrs)
        attrs.AppendAttribute(attribute);

    dict.SetLongLong("datetime", entry.datetime);
    dict.SetUnsigned("count", static_cast<uint32_t>(entry.count));
    dict.SetInt("type", filter.type);
    dict.SetInt("subtype", filter.subtype);
    dict.SetString("name", FieldText(filter.name, sizeof(filter.name)));
    dict.SetLongLong("price_min", filter.priceMin);
    dict.SetLongLong("price_max", filter.priceMax);
    dict.SetInt("level_min", filter.levelMin);
    dict.SetInt("level_max", filter.levelMax);
    dict.SetInt("alchemy", filter.alchemy);
    dict.SetInt("sash", filter.sash);
    dict.SetObject("attrs", attrs.Get());
    return dict;
}

CPythonDictBuilder& MakeNotificationDict(CPythonDictBuilder& dict, const TOfflineshopNotification& notification)
{
    dict.SetUnsigned("id", notification.id);
    dict.SetInt("type", notification.type);
    dict.SetString("who", FieldText(notification.who, sizeof(notification.who)));
    dict.SetUnsigned("what", notification.what);
    dict.SetString("format", FieldText(notification.format, sizeof(notification.format)));
    dict.SetLongLong("datetime", notification.datetime);
    dict.SetBool("seen", notification.seen != 0);
    return dict;
}
