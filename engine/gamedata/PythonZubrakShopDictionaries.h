#pragma once

// The script dictionaries and lists of the offline-shop records. A builder owns the container it
// makes and every value put into it: its destruction releases them all, whether the maker
// finished or stopped half-way. Whoever hands the container on takes NewReference() first.
// Main thread only, with the interpreter running.
#include "gamedata/OfflineshopRecords.h"
#include "script/PythonUtils.h"

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

class CPythonObjectBuilder
{
public:
    CPythonObjectBuilder(const CPythonObjectBuilder&) = delete;
    CPythonObjectBuilder& operator=(const CPythonObjectBuilder&) = delete;

    // The container (borrowed; null only when the interpreter ran out of memory).
    PyObject* Get() const { return m_owned.empty() ? nullptr : m_owned.front(); }
    // A new reference to the container, for a result or an element of a tuple.
    PyObject* NewReference() const;

protected:
    explicit CPythonObjectBuilder(PyObject* container);
    ~CPythonObjectBuilder();
    // Takes ownership of a new reference; false for null (the pending error cleared).
    bool Own(PyObject* value);

private:
    std::vector<PyObject*> m_owned;
};

class CPythonDictBuilder : public CPythonObjectBuilder
{
public:
    CPythonDictBuilder();

    void SetUnsigned(const char* key, uint32_t value);
    void SetInt(const char* key, long value);
    void SetLongLong(const char* key, int64_t value);
    void SetString(const char* key, std::string_view text);
    void SetBool(const char* key, bool value);
    // Another builder's container; this dictionary keeps its own reference.
    void SetObject(const char* key, PyObject* object);

private:
    void SetOwned(const char* key, PyObject* value);
};

class CPythonListBuilder : public CPythonObjectBuilder
{
public:
    CPythonListBuilder();

    void AppendInt(long value);
    // An attribute as the tuple (type, value).
    void AppendAttribute(const TItemAttribute& attribute);
    // Another builder's container; this list keeps its own reference.
    void AppendObject(PyObject* object);
    void Append(const CPythonObjectBuilder& builder) { AppendObject(builder.Get()); }

private:
    void AppendOwned(PyObject* value);
};

// The text of a character field: up to its first zero byte, never beyond its end.
std::string_view FieldText(const char* field, std::size_t size);

CPythonDictBuilder& MakeItemDict(CPythonDictBuilder& dict, const TOfflineshopItem& item);
CPythonDictBuilder& MakeSaleItemDict(CPythonDictBuilder& dict, const TOfflineshopSaleItem& item);
CPythonDictBuilder& MakeListedItemDict(CPythonDictBuilder& dict, const TOfflineshopListedItem& item);
CPythonListBuilder& MakeListedItemList(CPythonListBuilder& list, const std::vector<TOfflineshopListedItem>& items);
CPythonDictBuilder& MakeSearchResultDict(CPythonDictBuilder& dict, const TOfflineshopSearchResult& result);
CPythonDictBuilder& MakeAuctionListDict(CPythonDictBuilder& dict, const TOfflineshopAuctionListEntry& entry);
CPythonDictBuilder& MakeAuctionOfferDict(CPythonDictBuilder& dict, const TOfflineshopAuctionOffer& offer);
CPythonDictBuilder& MakeOfferDict(CPythonDictBuilder& dict, const TOfflineshopOffer& offer);
CPythonDictBuilder& MakeFilterHistoryDict(CPythonDictBuilder& dict, const TOfflineshopFilterHistory& entry);
CPythonDictBuilder& MakeNotificationDict(CPythonDictBuilder& dict, const TOfflineshopNotification& notification);

// One dictionary per record, in order (a deque from its front, a vector from its start).
template <typename Records, typename Maker>
CPythonListBuilder& MakeDequeDictList(CPythonListBuilder& list, const Records& records, Maker maker)
{
    for (const auto& record : records)
    {
        CPythonDictBuilder dict;
        maker(dict, record);
        list.Append(dict);
    }
    return list;
}
