// Requests on items: moving, using, selling, picking up and destroying them, the safebox and the
// mall, the NPC shop and the quick slots. The item, quick-slot and shop requests need a main
// character able to act; without one they are dropped and answer true.
#include "net/PythonNetworkStream.h"
#include "net/RequestPacket.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "gamedata/PythonExchange.h"
#include "gamedata/PythonItem.h"
#include "gamedata/PythonSafeBox.h"
#include "gamedata/PythonShop.h"
#include "interface/AbstractPlayer.h"
#include "script/PythonUtils.h"

#include <array>
#include <cstring>

namespace
{
// With the count below, the equipment cells run from 180 to 221; 222 is the first cell past them.
constexpr uint16_t kEquipmentCellFirst = 180;
constexpr uint16_t kEquipmentCellCount = 42;
constexpr uint8_t kInventoryWindow = 1;
constexpr uint8_t kEquipmentWindow = 2;

// Tells by the cell number, not by the window alone: cell 185 counts as equipment in either of the
// two windows, while cell 10 counts in neither.
bool IsEquipmentPosition(TItemPos pos)
{
    return (pos.window_type == kInventoryWindow || pos.window_type == kEquipmentWindow) &&
           pos.cell >= kEquipmentCellFirst && pos.cell < kEquipmentCellFirst + kEquipmentCellCount;
}

// Returns 0 when there is no player object. The sound helpers below take 0 as nothing to play, so
// callers can pass the result straight on.
uint32_t ItemVnumAt(TItemPos pos)
{
    IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    return player ? player->GetItemIndex(pos) : 0;
}

void PlayDropSound(uint32_t vnum)
{
    if (CPythonItem* items = CPythonItem::InstancePtr(); items && vnum)
        items->PlayDropSound(vnum);
}

void PlayUseSound(uint32_t vnum)
{
    if (CPythonItem* items = CPythonItem::InstancePtr(); items && vnum)
        items->PlayUseSound(vnum);
}

// A missing safebox and a failed slot lookup both give 0, which keeps the drop sound silent
// without stopping the request.
uint32_t SafeboxSlotVnum(uint32_t slot)
{
    uint32_t vnum = 0;
    CPythonSafeBox* safebox = CPythonSafeBox::InstancePtr();
    if (!safebox || !safebox->GetSlotItemID(slot, &vnum))
        return 0;
    return vnum;
}

uint32_t MallSlotVnum(uint32_t slot)
{
    uint32_t vnum = 0;
    CPythonSafeBox* safebox = CPythonSafeBox::InstancePtr();
    if (!safebox || !safebox->GetMallSlotItemID(slot, &vnum))
        return 0;
    return vnum;
}
} // namespace

// Calls a method of the game window with one text argument, and does nothing while no such window
// is set. A null text is passed as an empty one.
void CPythonNetworkStream::CallGameWindowWithText(const char* method, const char* text)
{
    PyObject* window = GetPhaseWindow(PHASE_WINDOW_GAME);
    if (!window)
        return;
    PyObject* argument = Py_BuildText(text ? text : "");
    if (!argument)
        return;
    // The "N" format hands the reference to argument over to the new tuple, so it must not be
    // released here as well.
    PyCallObjectMethodVoid(window, method, Py_BuildValue("(N)", argument));
}

// Adds up the bytes of the pieces for the room check: a 32-bit id and a one-byte grade give 5, and
// an empty list gives 0.
int CPythonNetworkStream::PiecesSize(std::initializer_list<SPiece> pieces)
{
    int size = 0;
    for (const SPiece& piece : pieces)
        size += piece.size;
    return size;
}

// A record is queued whole or not at all: its first pieces queued alone would run into the
// next record and corrupt the stream to the server.
bool CPythonNetworkStream::SendPieces(std::initializer_list<SPiece> pieces)
{
    if (!CanSend(PiecesSize(pieces)))
        return false;
    for (const SPiece& piece : pieces)
        if (!Send(piece.size, piece.data))
            return false;
    // One sequence call for the whole record, made only after the last piece was accepted.
    return SendSequence();
}

// True means that the request must be dropped. Items that are not equipment are let through at
// once; for the others an open trade is checked first, then an open shop, then the motion lock.
// The first two tell the player why, the lock refuses silently.
bool CPythonNetworkStream::IsEquipChangeRefused(TItemPos source, bool touchesEquipment)
{
    IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    if (!player || !player->IsEquipItem(source))
        return false;
    const CPythonExchange* exchange = CPythonExchange::InstancePtr();
    if (touchesEquipment && exchange && exchange->IsTrading())
    {
        CallGameWindowWithText("BINARY_AppendNotifyMessage", "CANNOT_EQUIP_EXCHANGE");
        return true;
    }
    const CPythonShop* shop = CPythonShop::InstancePtr();
    if (touchesEquipment && shop && shop->IsOpen())
    {
        CallGameWindowWithText("BINARY_AppendNotifyMessage", "CANNOT_EQUIP_SHOP");
        return true;
    }
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    const CInstanceBase* main = characters ? characters->GetMainInstancePtr() : nullptr;
    // Not tied to touchesEquipment: moving a piece of equipment from cell 5 to cell 6 of the
    // inventory is allowed during a trade but still refused while the motion lock holds.
    return main && main->IsSpecialMotionLocked();
}

bool CPythonNetworkStream::SendItemMovePacket(TItemPos source, TItemPos target, uint32_t count)
{
    if (!CanActMainInstance())
        return true;
    // Either end counts, so both taking equipment off and putting it on are covered.
    if (IsEquipChangeRefused(source, IsEquipmentPosition(source) || IsEquipmentPosition(target)))
        return true;
    // The sound follows the item found at the source now, before the server has answered, and it
    // plays even if the send below fails.
    PlayDropSound(ItemVnumAt(source));
    const TPacketCGItemMove record{HEADER_CG_ITEM_MOVE, source, target, count};
    return SendRecord(sizeof(record), &record, "SendItemMovePacket Error");
}

bool CPythonNetworkStream::SendItemUsePacket(TItemPos pos)
{
    if (!CanActMainInstance())
        return true;
    // Using a piece of equipment counts as touching the equipment wherever it lies, so the flag is
    // fixed to true.
    if (IsEquipChangeRefused(pos, true))
        return true;
    PlayUseSound(ItemVnumAt(pos));
    const TPacketCGItemPos record{HEADER_CG_ITEM_USE, pos};
    return SendRecord(sizeof(record), &record, "SendItemUsePacket Error");
}

// Passes only the gate: neither the equipment check nor a sound belongs to this request.
bool CPythonNetworkStream::SendItemUseToItemPacket(TItemPos source, TItemPos target)
{
    if (!CanActMainInstance())
        return true;
    const TPacketCGItemUseToItem record{HEADER_CG_ITEM_USE_TO_ITEM, source, target};
    return SendRecord(sizeof(record), &record, "SendItemUseToItemPacket Error");
}

bool CPythonNetworkStream::SendInstantChestOpenPacket(TItemPos pos)
{
    if (!CanActMainInstance())
        return true;
    const TPacketCGItemPos record{HEADER_CG_INSTANT_CHEST_OPEN, pos};
    return SendRecord(sizeof(record), &record, "SendInstantChestOpenPacket Error");
}

bool CPythonNetworkStream::SendItemDestroyPacket(TItemPos pos)
{
    if (!CanActMainInstance())
        return true;
    // Destroying and selling share this record, with 0 in the field between header and position.
    // Only the header separates the two requests.
    const TPacketCGItemDrop record{HEADER_CG_ITEM_DESTROY, 0, pos};
    return SendRecord(sizeof(record), &record, "SendItemDestroyPacket Error");
}

bool CPythonNetworkStream::SendItemSellPacket(TItemPos pos)
{
    if (!CanActMainInstance())
        return true;
    const TPacketCGItemDrop record{HEADER_CG_ITEM_SELL, 0, pos};
    return SendRecord(sizeof(record), &record, "SendItemSellPacket Error");
}

bool CPythonNetworkStream::SendItemPickUpPacket(uint32_t vid)
{
    if (!CanActMainInstance())
        return true;
    const TPacketCGItemPickUp record{HEADER_CG_ITEM_PICKUP, vid};
    return SendRecord(sizeof(record), &record, "SendItemPickUpPacket Error");
}

// The mall and safebox requests do not pass the main character's gate. The sound comes from the
// mall's own slots here, not from those of the safebox.
bool CPythonNetworkStream::SendMallCheckoutPacket(uint8_t mallSlot, TItemPos target, uint8_t value)
{
    PlayDropSound(MallSlotVnum(mallSlot));
    const TPacketCGSafeboxSlot record{HEADER_CG_MALL_CHECKOUT, mallSlot, target, value};
    return SendRecord(sizeof(record), &record, nullptr);
}

bool CPythonNetworkStream::SendSafeboxCheckinPacket(TItemPos source, uint8_t safeboxSlot, uint8_t value)
{
    PlayDropSound(ItemVnumAt(source));
    // The safebox slot stands before the item position for check-in and checkout alike, so here
    // the source comes third although the item moves from it.
    const TPacketCGSafeboxSlot record{HEADER_CG_SAFEBOX_CHECKIN, safeboxSlot, source, value};
    return SendRecord(sizeof(record), &record, nullptr);
}

bool CPythonNetworkStream::SendSafeboxCheckoutPacket(uint8_t safeboxSlot, TItemPos target, uint8_t value)
{
    PlayDropSound(SafeboxSlotVnum(safeboxSlot));
    const TPacketCGSafeboxSlot record{HEADER_CG_SAFEBOX_CHECKOUT, safeboxSlot, target, value};
    return SendRecord(sizeof(record), &record, nullptr);
}

bool CPythonNetworkStream::SendSafeboxItemMovePacket(uint16_t sourceSlot, uint16_t targetSlot, uint32_t count)
{
    PlayDropSound(SafeboxSlotVnum(sourceSlot));
    // The record is the one for inventory moves, which wants full positions. The slots are
    // therefore wrapped with the inventory window, and the header says that they are safebox
    // slots.
    const TPacketCGItemMove record{HEADER_CG_SAFEBOX_ITEM_MOVE, TItemPos{kInventoryWindow, sourceSlot},
                                   TItemPos{kInventoryWindow, targetSlot}, count};
    return SendRecord(sizeof(record), &record, nullptr);
}

// Index, type and position are sent without a range check here; only the gate can stop the
// request.
bool CPythonNetworkStream::SendQuickSlotAddPacket(uint8_t index, uint8_t type, uint8_t position)
{
    if (!CanActMainInstance())
        return true;
    const TPacketCGQuickSlotAdd record{HEADER_CG_QUICKSLOT_ADD, index, type, position};
    return SendRecord(sizeof(record), &record, "SendQuickSlotAddPacket Error");
}

bool CPythonNetworkStream::SendQuickSlotDelPacket(uint8_t index)
{
    if (!CanActMainInstance())
        return true;
    const TPacketCGQuickSlotDel record{HEADER_CG_QUICKSLOT_DEL, index};
    return SendRecord(sizeof(record), &record, "SendQuickSlotDelPacket Error");
}

bool CPythonNetworkStream::SendQuickSlotSwapPacket(uint8_t index, uint8_t otherIndex)
{
    if (!CanActMainInstance())
        return true;
    const TPacketCGQuickSlotSwap record{HEADER_CG_QUICKSLOT_SWAP, index, otherIndex};
    return SendRecord(sizeof(record), &record, "SendQuickSlotSwapPacket Error");
}

// The shop record is queued whole or not at all: a head queued without its fields would run
// into the next record and corrupt the stream to the server. The two lines still tell whether
// the head or only its fields found no room.
bool CPythonNetworkStream::SendShopRecord(uint8_t subheader, const void* fields, int fieldsSize, const char* headLine,
                                          const char* fieldsLine)
{
    const TPacketCGSubHead head{HEADER_CG_SHOP, subheader};
    // The head's room is tested separately only to choose the log line. Nothing is queued until
    // both tests have passed.
    if (!CanSend(sizeof(head)))
    {
        Tracef("%s", headLine);
        return false;
    }
    std::array<uint8_t, sizeof(head) + kShopFieldsMax> record{};
    // The bound protects the buffer above, which has room for kShopFieldsMax bytes after the head.
    // It is tested before the size is used for the room check or the copy.
    if (fieldsSize < 0 || fieldsSize > kShopFieldsMax || !CanSend(int(sizeof(head)) + fieldsSize))
    {
        Tracef("%s", fieldsLine);
        return false;
    }
    std::memcpy(record.data(), &head, sizeof(head));
    // A request without fields passes a null pointer, so the copy is skipped for size 0.
    if (fieldsSize > 0)
        std::memcpy(record.data() + sizeof(head), fields, static_cast<std::size_t>(fieldsSize));
    // Queues head and fields with one call and leaves the sequence call to the caller, unlike
    // SendPieces.
    return Send(int(sizeof(head)) + fieldsSize, record.data());
}

bool CPythonNetworkStream::SendShopEndPacket()
{
    if (!CanActMainInstance())
        return true;
    if (!SendShopRecord(SHOP_SUBHEADER_CG_END, nullptr, 0, "SendShopEndPacket Error\n", "SendShopEndPacket Error\n"))
        return false;
    return SendSequence();
}

bool CPythonNetworkStream::SendShopBuyPacket(uint8_t slot)
{
    if (!CanActMainInstance())
        return true;
    // The slot is the second of two bytes; the first is fixed at 1.
    const uint8_t fields[] = {1, slot};
    if (!SendShopRecord(SHOP_SUBHEADER_CG_BUY, fields, sizeof(fields), "SendShopBuyPacket Error\n",
                        "SendShopBuyPacket Error\n"))
        return false;
    return SendSequence();
}

bool CPythonNetworkStream::SendShopSellPacket(uint8_t slot)
{
    if (!CanActMainInstance())
        return true;
    // The single field is the slot itself, so its address and a size of one byte are enough.
    if (!SendShopRecord(SHOP_SUBHEADER_CG_SELL, &slot, sizeof(slot), "SendShopSellPacket Error\n",
                        "SendShopAddSellPacket Error\n"))
        return false;
    return SendSequence();
}

bool CPythonNetworkStream::SendShopSellPacketNew(uint8_t first, uint8_t second, uint32_t third)
{
    if (!CanActMainInstance())
        return true;
    // Two bytes and a 32-bit value make six. They are packed by hand because a struct with these
    // members could get padding before the last one.
    uint8_t fields[2 + sizeof(third)] = {first, second};
    // Copied bytewise because offset 2 need not be aligned for a 32-bit write; the value keeps the
    // byte order of the machine.
    std::memcpy(fields + 2, &third, sizeof(third));
    if (!SendShopRecord(SHOP_SUBHEADER_CG_SELL2, fields, sizeof(fields), "SendShopSellPacket Error\n",
                        "SendShopAddSellPacket Error\n"))
        return false;
    Tracef(" SendShopSellPacketNew(bySlot=%d, byCount=%d)\n", second, third);
    return SendSequence();
}
