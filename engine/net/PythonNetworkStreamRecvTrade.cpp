// Game phase receivers of the shops and the trade window.
#include "net/PythonNetworkStream.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "gamedata/PythonExchange.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonShop.h"
#include "net/RecordReader.h"
#include "script/PythonUtils.h"

#include <algorithm>
#include <vector>

namespace
{
// Maps a shop sub-header to the error name the script expects. A null result tells RecvShopPacket
// that the sub-header is no shop error at all, so a new error has to be added here to reach the
// window.
const char* ShopErrorName(uint8_t subheader)
{
    switch (subheader)
    {
    case SHOP_SUBHEADER_GC_NOT_ENOUGH_MONEY: return "NOT_ENOUGH_MONEY";
    case SHOP_SUBHEADER_GC_SOLDOUT: return "SOLDOUT";
    case SHOP_SUBHEADER_GC_INVENTORY_FULL: return "INVENTORY_FULL";
    case SHOP_SUBHEADER_GC_INVALID_POS: return "INVALID_POS";
    case SHOP_SUBHEADER_GC_NOT_ENOUGH_MONEY_EX: return "NOT_ENOUGH_MONEY_EX";
    case SHOP_SUBHEADER_GC_NOT_ENOUGH_ITEM: return "NOT_ENOUGH_ITEM";
    default: return nullptr;
    }
}

void LogShortShopRecord(uint8_t subheader, std::size_t bodySize)
{
    TraceError("CPythonNetworkStream::RecvShopPacket: sub-header %d with a body of %zu bytes is too short; dropped",
               subheader, bodySize);
}

// The whole tabbed shop, checked before anything changes: the tab count and every tab.
bool ReadShopTabs(CRecordReader& reader, uint32_t* ownerVid, std::vector<TPacketGCShopTab>& tabs)
{
    uint8_t tabCount = 0;
    if (!reader.Read(ownerVid) || !reader.Read(&tabCount))
        return false;
    // Dividing the remaining bytes gives the number of whole tabs present: with two and a half
    // tabs left, a count of 3 is refused. The check comes before the resize, so the list is not
    // sized for tabs that did not arrive. A count of 0 passes and gives an empty list.
    if (reader.Remaining() / sizeof(TPacketGCShopTab) < tabCount)
        return false;
    tabs.resize(tabCount);
    for (TPacketGCShopTab& tab : tabs)
        if (!reader.Read(&tab))
            return false;
    return true;
}
} // namespace

// Takes one variable-length record from the stream, its header and size included, so a body starts
// at offset 3 or later. A size of 20 gives a record of 20 bytes, 17 of them after this head. False
// means that the bytes could not be read.
bool CPythonNetworkStream::RecvSizedRecord(std::vector<uint8_t>& record)
{
#pragma pack(push, 1)
    // Packed to 3 bytes, because the size directly follows the header byte. With normal alignment
    // a padding byte would sit between them and the size would be read from the wrong place.
    struct
    {
        uint8_t header;
        uint16_t size;
    } head;
#pragma pack(pop)
    // Peek leaves the head in the stream, so the Recv below delivers it again as the start of the
    // record.
    if (!Peek(sizeof(head), &head))
        return false;
    // The framing has checked that the size covers at least this head and is buffered.
    record.resize(std::max<std::size_t>(head.size, sizeof(head)));
    return Recv(static_cast<int>(record.size()), record.data());
}

// Returns false only when the record cannot be received. A record that is too short or has an
// unknown sub-header is logged and still returns true, as its bytes have already left the stream.
// The script is called even when there is no CPythonShop to store the items.
bool CPythonNetworkStream::RecvShopPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    TPacketGCShop head;
    // Needed both for the memcpy and for the body size below, which would wrap around if the
    // record were smaller than the head.
    if (record.size() < sizeof(head))
    {
        TraceError("CPythonNetworkStream::RecvShopPacket: a record of %zu bytes has no sub-header; dropped",
                   record.size());
        return true;
    }
    std::memcpy(&head, record.data(), sizeof(head));
    CRecordReader reader(record.data() + sizeof(head), record.size() - sizeof(head));
    CPythonShop* shop = CPythonShop::InstancePtr();

    switch (head.subheader)
    {
    case SHOP_SUBHEADER_GC_START: {
        // The whole body is read before the shop is cleared, so a short record leaves the current
        // shop in place.
        TPacketGCShopStartBody body{};
        if (!reader.Read(&body))
        {
            LogShortShopRecord(head.subheader, record.size() - sizeof(head));
            return true;
        }
        if (shop)
        {
            // The data is stored before StartShop runs, so the script finds the new items when it
            // opens the window.
            shop->Clear();
            for (uint32_t position = 0; position < SHOP_HOST_ITEM_MAX_NUM; ++position)
                shop->SetItemData(position, body.items[position]);
        }
        CallPhaseWindow(PHASE_WINDOW_GAME, "StartShop", "(I)", body.owner_vid);
        return true;
    }
    case SHOP_SUBHEADER_GC_START_EX: {
        uint32_t ownerVid = 0;
        std::vector<TPacketGCShopTab> tabs;
        // The tabs are collected in a list first and the shop is changed only once all of them are
        // read.
        if (!ReadShopTabs(reader, &ownerVid, tabs))
        {
            LogShortShopRecord(head.subheader, record.size() - sizeof(head));
            return true;
        }
        if (shop)
        {
            shop->Clear();
            // The count came from a single byte, so at most 255 tabs exist and neither this cast
            // nor the one for the tab index loses anything.
            shop->SetTabCount(static_cast<uint8_t>(tabs.size()));
            for (std::size_t index = 0; index < tabs.size(); ++index)
            {
                const uint8_t tab = static_cast<uint8_t>(index);
                shop->SetTabCoinType(tab, tabs[index].coin_type);
                shop->SetTabName(tab, ReadTextField(tabs[index].name).c_str());
                // A tab carries all of its slots in a fixed array, so there is no item count per
                // tab to read.
                for (uint32_t slot = 0; slot < SHOP_HOST_ITEM_MAX_NUM; ++slot)
                    shop->SetItemData(tab, slot, tabs[index].items[slot]);
            }
        }
        CallPhaseWindow(PHASE_WINDOW_GAME, "StartShop", "(I)", ownerVid);
        return true;
    }
    case SHOP_SUBHEADER_GC_END: CallPhaseWindow(PHASE_WINDOW_GAME, "EndShop"); return true;
    case SHOP_SUBHEADER_GC_UPDATE_ITEM: {
        uint8_t position = 0;
        TShopItemData item{};
        // Position and item are both read before the shop is changed, so half an update is not
        // applied.
        if (!reader.Read(&position) || !reader.Read(&item))
        {
            LogShortShopRecord(head.subheader, record.size() - sizeof(head));
            return true;
        }
        if (shop)
            shop->SetItemData(uint32_t(position), item);
        CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshShop");
        return true;
    }
    case SHOP_SUBHEADER_GC_UPDATE_PRICE: {
        int64_t price = 0;
        if (!reader.Read(&price))
        {
            LogShortShopRecord(head.subheader, record.size() - sizeof(head));
            return true;
        }
        // The L format takes a long long, while int64_t may be a plain long on some platforms; the
        // cast keeps the argument right for both.
        CallPhaseWindow(PHASE_WINDOW_GAME, "SetShopSellingPrice", "(L)", static_cast<long long>(price));
        return true;
    }
    default:
        if (const char* error = ShopErrorName(head.subheader))
        {
            // The window is looked up before the arguments are built, so no script objects are
            // created when there is no window to receive them.
            if (PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME))
                PyCallObjectMethodVoid(window, "OnShopError", Py_BuildValue("(N)", Py_BuildText(error)));
        }
        else
            TraceError("CPythonNetworkStream::RecvShopPacket: Unknown subheader\n");
        return true;
    }
}

// Handles both the opening and the closing of a private shop: a sign with text means it is open,
// an empty sign means it is gone.
bool CPythonNetworkStream::RecvShopSignPacket()
{
    TPacketGCShopSign record{};
    if (!Recv(sizeof(record), &record))
        return false;
    const std::string sign = ReadTextField(record.sign);
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    // True implies that player is not null, which is why the branches below use the pointer
    // without testing it again.
    const bool isMine = player && player->IsMainCharacterIndex(record.vid);
    if (sign.empty())
    {
        CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_PrivateShop_Disappear", "(I)", record.vid);
        if (isMine)
            player->ClosePrivateShop();
        return true;
    }
    if (PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME))
        PyCallObjectMethodVoid(window, "BINARY_PrivateShop_Appear",
                               Py_BuildValue("(IN)", record.vid, Py_BuildText(sign)));
    if (isMine)
        player->OpenPrivateShop();
    return true;
}

// The meaning of arg1 depends on the sub-header: the partner's character index at the start, the
// item when one is added or removed, and a yes or no for an accept. is_me selects which side of
// the trade a change belongs to.
bool CPythonNetworkStream::RecvExchangePacket()
{
    TPacketGCExchange record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CPythonExchange* exchange = CPythonExchange::InstancePtr();
    if (!exchange)
        return true;
    const bool self = record.is_me != 0;

    switch (record.subheader)
    {
    case EXCHANGE_SUBHEADER_GC_START:
        // The trade state is reset first and filled with names and levels before StartExchange, so
        // the script can read them while it opens the window.
        exchange->Clear();
        exchange->Start();
        if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        {
            exchange->SetSelfName(player->GetName());
            exchange->SetSelfLevel(static_cast<uint32_t>(player->GetStatus(CPythonPlayer::POINT_LEVEL)));
        }
        if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
        {
            // The partner may not be among the loaded characters; the trade starts all the same,
            // without a target name and level being set here.
            if (CInstanceBase* partner = characters->GetInstancePtr(record.arg1))
            {
                exchange->SetTargetName(partner->GetName());
                exchange->SetTargetLevel(partner->GetLevel());
            }
        }
        CallPhaseWindow(PHASE_WINDOW_GAME, "StartExchange");
        break;
    case EXCHANGE_SUBHEADER_GC_ITEM_ADD: {
        const uint32_t pos = record.display_pos;
        if (self)
            exchange->SetItemToSelf(pos, record.arg1, record.count);
        else
            exchange->SetItemToTarget(pos, record.arg1, record.count);
        // Sockets, attributes and transmutation are stored for the same position as the item
        // itself, and on the same side, before a refresh is requested.
        for (int socket = 0; socket < int(VAREK_SOCKET_MAX_NUM); ++socket)
        {
            if (self)
                exchange->SetItemVarekSocketToSelf(int(pos), socket, record.sockets[socket]);
            else
                exchange->SetItemVarekSocketToTarget(int(pos), socket, record.sockets[socket]);
        }
        for (int attr = 0; attr < int(ATTRIBUTE_SLOT_MAX_NUM); ++attr)
        {
            const TItemAttribute attribute = record.attributes[attr];
            if (self)
                exchange->SetItemAttributeToSelf(int(pos), attr, attribute.bType, attribute.sValue);
            else
                exchange->SetItemAttributeToTarget(int(pos), attr, attribute.bType, attribute.sValue);
        }
        exchange->SetItemTransmutation(int(pos), record.transmutation, self);
        RequestRefresh(REFRESH_EXCHANGE);
        // Adding or removing an item also refreshes the inventory, whichever side it is on; money
        // and accept changes refresh just the trade window.
        RequestRefresh(REFRESH_INVENTORY);
        break;
    }
    case EXCHANGE_SUBHEADER_GC_ITEM_DEL:
        if (self)
            exchange->DelItemOfSelf(static_cast<uint8_t>(record.arg1));
        else
            exchange->DelItemOfTarget(static_cast<uint8_t>(record.arg1));
        RequestRefresh(REFRESH_EXCHANGE);
        RequestRefresh(REFRESH_INVENTORY);
        break;
    case EXCHANGE_SUBHEADER_GC_ELK_ADD:
        if (self)
            exchange->SetElkToSelf(record.Money());
        else
            exchange->SetElkToTarget(record.Money());
        RequestRefresh(REFRESH_EXCHANGE);
        break;
    case EXCHANGE_SUBHEADER_GC_ACCEPT:
        if (self)
            exchange->SetAcceptToSelf(record.arg1 != 0);
        else
            exchange->SetAcceptToTarget(record.arg1 != 0);
        RequestRefresh(REFRESH_EXCHANGE);
        break;
    case EXCHANGE_SUBHEADER_GC_END:
        // The script hears of the end before End runs on the trade state, so its handler works
        // while that state is still in place.
        CallPhaseWindow(PHASE_WINDOW_GAME, "EndExchange");
        RequestRefresh(REFRESH_INVENTORY);
        exchange->End();
        break;
    // The last two known cases only write a line to the log; the trade state and the window stay
    // untouched.
    case EXCHANGE_SUBHEADER_GC_ALREADY: Tracef("trade_already"); break;
    case EXCHANGE_SUBHEADER_GC_LESS_ELK: Tracef("trade_less_elk"); break;
    default: break;
    }
    return true;
}
