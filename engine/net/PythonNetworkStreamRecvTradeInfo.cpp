// Game phase receivers that only hand records to the game window: the refine dialog, another
// player's equipment, the trade history and the item shop. Without a game window a record is
// consumed and nothing else happens.
#include "net/PythonNetworkStream.h"

#include "base/LogFile.h"
#include "net/RecordReader.h"
#include "script/PythonUtils.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace
{
// A template because the two refine records are separate types that share the names material_count
// and materials. The caller builds args, the one part in which they differ, and must have checked
// that the window exists.
template <typename Record>
void OpenRefineDialog(PyObject* window, const Record& record, PyObject* args)
{
    // The dialog is opened before the materials go out, since they are appended to it one call at
    // a time.
    PyCallObjectMethodVoid(window, "OpenRefineDialog", args);
    // The count comes from the record while the array has a fixed length, so a larger count is cut
    // to the array size. A count of 0 opens the dialog without materials.
    const int count = std::min<int>(record.material_count, REFINE_MATERIAL_MAX_NUM);
    for (int i = 0; i < count; ++i)
    {
        const TRefineMaterial material = record.materials[i];
        PyCallObjectMethodVoid(window, "AppendMaterialToRefineDialog",
                               Py_BuildValue("(ii)", int(material.vnum), int(material.count)));
    }
}

// A list of the values as script ints; null (error set) when memory ran out. The values are
// copied out of their packed record first.
template <typename T, std::size_t N, typename Get>
PyObject* IntList(const std::array<T, N>& values, Get get)
{
    // Get picks the number out of an element, so the same function serves plain sockets and either
    // member of an attribute. The caller receives a new reference.
    PyObject* list = PyList_New(N);
    if (!list)
        return nullptr;
    for (std::size_t i = 0; i < N; ++i)
    {
        PyObject* item = PyLong_FromLong(long(get(values[i])));
        if (!item)
        {
            // Releasing the unfinished list also releases the items placed so far; the slots still
            // null are skipped.
            Py_DECREF(list);
            return nullptr;
        }
        // PyList_SET_ITEM takes over the reference to item, so it is not released here. It does
        // not release an earlier entry either, which fits a list that was just created.
        PyList_SET_ITEM(list, i, item);
    }
    return list;
}

void LogShortRecord(const char* receiver, uint8_t subheader)
{
    TraceError("CPythonNetworkStream::%s: sub-header %d ends before its contents; the rest is dropped", receiver,
               subheader);
}

// Reads a list of trades entry by entry. If the record ends early, the entries before the cut stay
// in the window and the refresh still runs, unlike in ExchangeLogItems, which shows either all
// items or none.
void ExchangeLogList(PyObject* window, CRecordReader& reader)
{
    TExchangeLogListHead head{};
    if (!reader.Read(&head))
        return LogShortRecord("RecvExchangeLogPacket", EXCHANGE_LOG_SUBHEADER_GC_LIST);
    // When clear is 0 the entries are added without ExchangeLogClear, and the text of the head is
    // not passed on at all.
    if (head.clear)
        PyCallObjectMethodVoid(window, "ExchangeLogClear",
                               Py_BuildValue("(N)", Py_BuildText(ReadTextField(head.text))));
    for (uint16_t i = 0; i < head.count; ++i)
    {
        // The id is not part of TExchangeLogEntry: 4 bytes of id precede each entry, and both must
        // be whole for a row to be shown.
        uint32_t id = 0;
        TExchangeLogEntry entry{};
        if (!reader.Read(&id) || !reader.Read(&entry))
        {
            LogShortRecord("RecvExchangeLogPacket", EXCHANGE_LOG_SUBHEADER_GC_LIST);
            break;
        }
        PyCallObjectMethodVoid(
            window, "ExchangeLogAppend",
            Py_BuildValue("(iNLNNLNN)", int(id), Py_BuildText(ReadTextField(entry.text0)),
                          static_cast<long long>(entry.value0), Py_BuildText(ReadTextField(entry.text1)),
                          Py_BuildText(ReadTextField(entry.text2)), static_cast<long long>(entry.value1),
                          Py_BuildText(ReadTextField(entry.text3)), Py_BuildText(ReadTextField(entry.text4))));
    }
    // The refresh passes 0 for the list and the log id for the items of one trade, which is how
    // the script can tell the two apart.
    PyCallObjectMethodVoid(window, "ExchangeLogRefresh", Py_BuildValue("(i)", 0));
}

void ExchangeLogItems(PyObject* window, CRecordReader& reader)
{
    TExchangeLogItemsHead head{};
    if (!reader.Read(&head))
        return LogShortRecord("RecvExchangeLogPacket", EXCHANGE_LOG_SUBHEADER_GC_ITEMS);
    // The items come in one piece: all of them or none.
    if (reader.Remaining() < std::size_t(head.count) * sizeof(TExchangeLogItem))
        return LogShortRecord("RecvExchangeLogPacket", EXCHANGE_LOG_SUBHEADER_GC_ITEMS);
    for (uint16_t i = 0; i < head.count; ++i)
    {
        TExchangeLogItem item{};
        // The result needs no test, because the size check above covered all the items.
        reader.Read(&item);
        // The arrays have the lengths of the record's own fields, so sizeof of the source is
        // exactly what they hold. Changing either length means changing both.
        std::array<int32_t, VAREK_SOCKET_MAX_NUM> socketValues;
        std::memcpy(socketValues.data(), item.sockets, sizeof(item.sockets));
        std::array<TItemAttribute, ATTRIBUTE_SLOT_MAX_NUM> attributes;
        std::memcpy(static_cast<void*>(attributes.data()), item.attributes, sizeof(item.attributes));
        PyObject* sockets = IntList(socketValues, [](int32_t socket) { return socket; });
        // Types and values become two parallel lists: position i in both describes the same
        // attribute.
        PyObject* types = IntList(attributes, [](const TItemAttribute& attr) { return attr.bType; });
        PyObject* values = IntList(attributes, [](const TItemAttribute& attr) { return attr.sValue; });
        // The N format hands the three lists over to the tuple. If one of them is null,
        // Py_BuildValue itself returns null and the error already set remains.
        PyCallObjectMethodVoid(window, "ExchangeLogItemAppend",
                               Py_BuildValue("(iiiiNNNi)", int(head.log_id), int(item.value0), int(item.value1),
                                             int(item.value2), sockets, types, values, int(item.value3)));
    }
    PyCallObjectMethodVoid(window, "ExchangeLogRefresh", Py_BuildValue("(i)", int(head.log_id)));
}

// Shared by the purchase log and the purchase result, so that ItemShopAppendLog gets the same
// tuple from both. The script order is not the record order: text1 comes first and text0 only
// third.
PyObject* ItemShopLogArgs(const TItemShopLogEntry& entry)
{
    return Py_BuildValue("(NiNNiiL)", Py_BuildText(ReadTextField(entry.text1)), int(entry.value0),
                         Py_BuildText(ReadTextField(entry.text0)), Py_BuildText(ReadTextField(entry.text2)),
                         int(entry.value1), int(entry.value2), static_cast<long long>(entry.value3));
}

// Walks a nested list of categories, sub-categories and items. Every level states its own count,
// so the total size is not known in advance and each read is checked as it happens. Items before a
// cut remain in the window.
void ItemShopMainPage(PyObject* window, CRecordReader& reader)
{
    int64_t amount = 0;
    uint32_t value = 0;
    if (!reader.Read(&amount) || !reader.Read(&value))
        return LogShortRecord("RecvItemShopPacket", ITEM_SHOP_SUBHEADER_GC_MAIN_PAGE);
    // The main page carries one amount, so the second is sent as 0; ItemShopPurchaseResult fills
    // both through the same script method.
    PyCallObjectMethodVoid(window, "ItemShopSetDragonCoin", Py_BuildValue("(LL)", static_cast<long long>(amount), 0LL));
    PyCallObjectMethodVoid(window, "ItemShopHideLoading", Py_BuildValue("()"));
    uint32_t categoryCount = 0;
    if (!reader.Read(&categoryCount))
        return LogShortRecord("RecvItemShopPacket", ITEM_SHOP_SUBHEADER_GC_MAIN_PAGE);
    // This special count marks a page without an item list: the window is then not cleared and the
    // page is opened with what it already holds.
    if (categoryCount != ITEM_SHOP_CATEGORY_COUNT_NONE)
    {
        PyCallObjectMethodVoid(window, "ItemShopClear", Py_BuildValue("(i)", int(value)));
        // The first read that fails sets this to false, and the conditions of all three loops test
        // it, so they end together. If a sub-category of 3 items is cut within the third, two
        // items are appended, one message is logged and the page still opens.
        bool whole = true;
        for (uint32_t c = 0; whole && c < categoryCount; ++c)
        {
            uint8_t category = 0;
            uint8_t subCategoryCount = 0;
            whole = reader.Read(&category) && reader.Read(&subCategoryCount);
            for (uint8_t s = 0; whole && s < subCategoryCount; ++s)
            {
                uint8_t subCategory = 0;
                uint8_t itemCount = 0;
                whole = reader.Read(&subCategory) && reader.Read(&itemCount);
                for (uint8_t i = 0; whole && i < itemCount; ++i)
                {
                    TItemShopItem item{};
                    whole = reader.Read(&item);
                    if (!whole)
                        break;
                    // value3 is sent after value4 and value5, out of record order.
                    // ItemShopUpdateItem uses the same order but leaves out the two categories and
                    // value9, so a change to one call usually concerns the other.
                    PyCallObjectMethodVoid(
                        window, "ItemShopAppendItem",
                        Py_BuildValue("(iiiiLiiiiLii)", int(category), int(subCategory), int(item.value0),
                                      int(item.value1), static_cast<long long>(item.value2), int(item.value4),
                                      int(item.value5), int(item.value3), int(item.value6),
                                      static_cast<long long>(item.value7), int(item.value8), int(item.value9)));
                }
            }
        }
        if (!whole)
            LogShortRecord("RecvItemShopPacket", ITEM_SHOP_SUBHEADER_GC_MAIN_PAGE);
    }
    PyCallObjectMethodVoid(window, "ItemShopOpenMainPage", Py_BuildValue("()"));
}

// Replaces the shown log with the entries of the record. The old log is cleared before the entries
// are checked, so a count that does not fit leaves the log empty and the purchases window is not
// opened.
void ItemShopPurchaseLog(PyObject* window, CRecordReader& reader)
{
    uint32_t count = 0;
    if (!reader.Read(&count))
        return LogShortRecord("RecvItemShopPacket", ITEM_SHOP_SUBHEADER_GC_PURCHASE_LOG);
    PyCallObjectMethodVoid(window, "ItemShopHideLoading", Py_BuildValue("()"));
    PyCallObjectMethodVoid(window, "ItemShopLogClear", Py_BuildValue("()"));
    // The entries come in one piece: all of them or none.
    if (reader.Remaining() / sizeof(TItemShopLogEntry) < count)
        return LogShortRecord("RecvItemShopPacket", ITEM_SHOP_SUBHEADER_GC_PURCHASE_LOG);
    for (uint32_t i = 0; i < count; ++i)
    {
        TItemShopLogEntry entry{};
        reader.Read(&entry);
        PyCallObjectMethodVoid(window, "ItemShopAppendLog", ItemShopLogArgs(entry));
    }
    PyCallObjectMethodVoid(window, "ItemShopPurchasesWindow", Py_BuildValue("()"));
}

// Sends the new amounts after a purchase, together with a log entry if withEntry is not 0. The
// entry is read before the script is called, so a record cut within it changes nothing in the
// window.
void ItemShopPurchaseResult(PyObject* window, CRecordReader& reader)
{
    int64_t amount0 = 0;
    int64_t amount1 = 0;
    uint8_t withEntry = 0;
    if (!reader.Read(&amount0) || !reader.Read(&amount1) || !reader.Read(&withEntry))
        return LogShortRecord("RecvItemShopPacket", ITEM_SHOP_SUBHEADER_GC_PURCHASE_RESULT);
    if (withEntry)
    {
        TItemShopLogEntry entry{};
        if (!reader.Read(&entry))
            return LogShortRecord("RecvItemShopPacket", ITEM_SHOP_SUBHEADER_GC_PURCHASE_RESULT);
        PyCallObjectMethodVoid(window, "ItemShopAppendLog", ItemShopLogArgs(entry));
    }
    PyCallObjectMethodVoid(window, "ItemShopSetDragonCoin",
                           Py_BuildValue("(LL)", static_cast<long long>(amount0), static_cast<long long>(amount1)));
}

// Replaces the data of one item without clearing the list. The whole item must be present,
// otherwise no call is made.
void ItemShopUpdateItem(PyObject* window, CRecordReader& reader)
{
    TItemShopItem item{};
    if (!reader.Read(&item))
        return LogShortRecord("RecvItemShopPacket", ITEM_SHOP_SUBHEADER_GC_UPDATE_ITEM);
    PyCallObjectMethodVoid(window, "ItemShopUpdateItem",
                           Py_BuildValue("(iiLiiiiLi)", int(item.value0), int(item.value1),
                                         static_cast<long long>(item.value2), int(item.value4), int(item.value5),
                                         int(item.value3), int(item.value6), static_cast<long long>(item.value7),
                                         int(item.value8)));
}
} // namespace

bool CPythonNetworkStream::RecvRefineInformationPacket()
{
    TPacketGCRefineInformation record{};
    // The record is received before the window is looked up; returning earlier would leave its
    // bytes in the stream to be taken for the next record.
    if (!Recv(sizeof(record), &record))
        return false;
    PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME);
    if (!window)
        return true;
    OpenRefineDialog(window, record,
                     Py_BuildValue("(iiLi)", int(record.cell), int(record.result_vnum),
                                   static_cast<long long>(record.cost), int(record.probability)));
    return true;
}

bool CPythonNetworkStream::RecvRefineInformationPacketNew()
{
    TPacketGCRefineInformationNew record{};
    if (!Recv(sizeof(record), &record))
        return false;
    PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME);
    if (!window)
        return true;
    // The same arguments as in RecvRefineInformationPacket with refine_type as a fifth, so the
    // script method has to accept both four and five values.
    OpenRefineDialog(window, record,
                     Py_BuildValue("(iiLii)", int(record.cell), int(record.result_vnum),
                                   static_cast<long long>(record.cost), int(record.probability),
                                   int(record.refine_type)));
    return true;
}

// Opens the dialog for one character and then sends every slot with its sockets and attributes.
// The vid is repeated in each call, so the script can match a value to its dialog.
bool CPythonNetworkStream::RecvEquipmentViewPacket()
{
    TPacketGCEquipmentView record{};
    if (!Recv(sizeof(record), &record))
        return false;
    PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME);
    if (!window)
        return true;
    const int vid = int(record.vid);
    PyCallObjectMethodVoid(window, "OpenEquipmentDialog", Py_BuildValue("(i)", vid));
    // Slots are sent without looking at their contents, so an empty one also reaches the script,
    // with the vnum and count that the record gives it.
    for (int slot = 0; slot < int(EQUIPMENT_VIEW_SLOT_COUNT); ++slot)
    {
        const TEquipmentViewItem& item = record.items[slot];
        PyCallObjectMethodVoid(window, "SetEquipmentDialogItem",
                               Py_BuildValue("(iiii)", vid, slot, int(item.vnum), int(item.count)));
        for (int socket = 0; socket < int(VAREK_SOCKET_MAX_NUM); ++socket)
            PyCallObjectMethodVoid(window, "SetEquipmentDialogSocket",
                                   Py_BuildValue("(iiii)", vid, slot, socket, int(item.sockets[socket])));
        for (int attr = 0; attr < int(ATTRIBUTE_SLOT_MAX_NUM); ++attr)
        {
            const TItemAttribute attribute = item.attributes[attr];
            PyCallObjectMethodVoid(
                window, "SetEquipmentDialogAttr",
                Py_BuildValue("(iiiii)", vid, slot, attr, int(attribute.bType), int(attribute.sValue)));
        }
    }
    return true;
}

bool CPythonNetworkStream::RecvExchangeLogPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    // The reader starts at the first byte of the record, so the head has to be read through it
    // before the sub-header. RecvShopPacket instead copies its head first and starts the reader
    // behind it.
    CRecordReader reader(record.data(), record.size());
    TPacketGCExchangeLog head;
    uint8_t subheader = 0;
    // A record that ends before its sub-header has nothing to show.
    if (!reader.Read(&head) || !reader.Read(&subheader))
        return true;
    PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME);
    if (!window)
        return true;
    // The helpers get the same reader, already past the sub-header, and go on from there. Other
    // sub-headers match neither branch and are ignored.
    if (subheader == EXCHANGE_LOG_SUBHEADER_GC_LIST)
        ExchangeLogList(window, reader);
    else if (subheader == EXCHANGE_LOG_SUBHEADER_GC_ITEMS)
        ExchangeLogItems(window, reader);
    return true;
}

// Follows the same path as RecvExchangeLogPacket: take the whole record, read head and sub-header,
// find the window, then let one helper read the rest. Contents that end too early are logged by
// the helper and do not make this return false.
bool CPythonNetworkStream::RecvItemShopPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    CRecordReader reader(record.data(), record.size());
    TPacketGCItemShop head;
    uint8_t subheader = 0;
    // RecvSizedRecord promises no more than its own 3 bytes, so a record may end before the
    // sub-header. It is then dropped without a message.
    if (!reader.Read(&head) || !reader.Read(&subheader))
        return true;
    // Looked up once and passed on, so the helpers can call the window without testing it for
    // null.
    PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME);
    if (!window)
        return true;
    switch (subheader)
    {
    case ITEM_SHOP_SUBHEADER_GC_MAIN_PAGE: ItemShopMainPage(window, reader); break;
    case ITEM_SHOP_SUBHEADER_GC_PURCHASE_LOG: ItemShopPurchaseLog(window, reader); break;
    case ITEM_SHOP_SUBHEADER_GC_PURCHASE_RESULT: ItemShopPurchaseResult(window, reader); break;
    case ITEM_SHOP_SUBHEADER_GC_UPDATE_ITEM: ItemShopUpdateItem(window, reader); break;
    default: break;
    }
    return true;
}
