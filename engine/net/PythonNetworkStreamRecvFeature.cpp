// Game phase receivers of the feature windows that keep engine state: switchbot, change look.
#include "net/PythonNetworkStream.h"

#include "base/LogFile.h"
#include "gamedata/PythonChangeLook.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonSwitchbot.h"
#include "net/RecordReader.h"
#include "script/PythonUtils.h"

#include <vector>

namespace
{
// Sizes of head and body together, which the size field of the head must match exactly before the
// body is read.
constexpr uint16_t kSwitchbotTableRecordSize = sizeof(TPacketGCSwitchbot) + sizeof(TSwitchbotTable);       // 227
constexpr uint16_t kSwitchbotItemRecordSize = sizeof(TPacketGCSwitchbot) + sizeof(TPacketGCSwitchbotItem); // 53

// Copies one item into the player's switchbot slot: count, every socket and every attribute, so
// entries of an earlier item there are overwritten as well.
void StoreSwitchbotItem(const TPacketGCSwitchbotItem& item)
{
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    if (!player)
        return;
    const TItemPos pos{SWITCHBOT, item.slot};
    player->SetItemCount(pos, item.count);
    for (uint32_t socket = 0; socket < VAREK_SOCKET_MAX_NUM; ++socket)
        player->SetItemVarekSocket(pos, socket, item.sockets[socket]);
    for (uint32_t attr = 0; attr < ATTRIBUTE_SLOT_MAX_NUM; ++attr)
        player->SetItemAttribute(pos, attr, item.attributes[attr].bType, item.attributes[attr].sValue);
}
} // namespace

bool CPythonNetworkStream::RecvSwitchbotPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    TPacketGCSwitchbot head;
    // Checked before the copy and before the reader is built, whose length is the record size less
    // the head and would wrap for a shorter record.
    if (record.size() < sizeof(head))
    {
        TraceError("CPythonNetworkStream::RecvSwitchbotPacket: a record of %zu bytes has no sub-header", record.size());
        return false;
    }
    std::memcpy(&head, record.data(), sizeof(head));
    CRecordReader reader(record.data() + sizeof(head), record.size() - sizeof(head));
    CPythonSwitchbot* switchbot = CPythonSwitchbot::InstancePtr();

    switch (head.subheader)
    {
    case SWITCHBOT_SUBHEADER_GC_SEND_TABLE: {
        TSwitchbotTable table{};
        // Both the declared size and the bytes at hand must fit, and a failure leaves the stored
        // table untouched.
        if (head.size != kSwitchbotTableRecordSize || !reader.Read(&table))
            return false;
        // The table is stored before the window is told, so a refresh that reads it gets the new
        // data. The window is told even when there is no switchbot object.
        if (switchbot)
            switchbot->SetSwitchbotData(table);
        CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshSwitchbotWindow");
        return true;
    }
    case SWITCHBOT_SUBHEADER_GC_UPDATE_ITEM: {
        TPacketGCSwitchbotItem item{};
        if (head.size != kSwitchbotItemRecordSize || !reader.Read(&item))
            return false;
        // The item goes to the player object, not the switchbot, and must be there before the slot
        // is refreshed.
        StoreSwitchbotItem(item);
        CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshSwitchbotItem", "(i)", int(item.slot));
        return true;
    }
    case SWITCHBOT_SUBHEADER_GC_SEND_ATTRIBUTE_INFORMATION: {
        if (!switchbot)
            return true;
        // The record brings a whole new list, so the old values go first.
        switchbot->ClearAttributeMaxValues();
        TSwitchbotAttributeMax entry{};
        // No count is sent: entries are taken until the reader returns false. A record without
        // entries leaves the list empty.
        while (reader.Read(&entry))
            switchbot->AddAttributeMaxValue(entry);
        return true;
    }
    // An unknown sub-header is ignored and still counts as handled.
    default: return true;
    }
}

bool CPythonNetworkStream::RecvChangeLookPacket()
{
    TPacketGCChangeLook record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CPythonChangeLook* changeLook = CPythonChangeLook::InstancePtr();
    // Without the state object the window is not called either, since both are meant to change
    // together.
    if (!changeLook)
        return true;

    switch (record.subheader)
    {
    case CHANGE_LOOK_SUBHEADER_OPEN:
        // Clearing comes before the cost is set, so the reset cannot touch the new value.
        changeLook->Clear();
        changeLook->SetCost(static_cast<int32_t>(record.cost));
        CallPhaseWindow(PHASE_WINDOW_GAME, "ChangeLookOpen");
        break;
    case CHANGE_LOOK_SUBHEADER_CLOSE:
        changeLook->Clear();
        CallPhaseWindow(PHASE_WINDOW_GAME, "ChangeLookClose");
        break;
    case CHANGE_LOOK_SUBHEADER_ADD:
        changeLook->AddMaterial(record.slot, record.pos);
        CallPhaseWindow(PHASE_WINDOW_GAME, "ChangeLookAdd", "(i)", int(record.slot));
        break;
    case CHANGE_LOOK_SUBHEADER_REMOVE:
        // A slot within range removes one material; a slot equal to WINDOW_MAX_MATERIALS or above
        // clears them all. The window receives the slot number unchanged, so its handler must cope
        // with both.
        if (record.slot < CPythonChangeLook::WINDOW_MAX_MATERIALS)
            changeLook->RemoveMaterial(record.slot);
        else
            changeLook->ClearMaterials();
        CallPhaseWindow(PHASE_WINDOW_GAME, "ChangeLookRemove", "(i)", int(record.slot));
        break;
    case CHANGE_LOOK_SUBHEADER_REFINE:
        // The state is emptied before the window hears of the result, so its handler no longer
        // finds the materials.
        changeLook->Clear();
        CallPhaseWindow(PHASE_WINDOW_GAME, "ChangeLookRefine");
        break;
    default: break;
    }
    return true;
}
