// Requests of the quest dialogs, the sash window and the crafting cube window.
#include "net/PythonNetworkStream.h"

#include "base/LogFile.h"

// Sends quest dialog answers and the requests of the sash and cube windows. The dialog answers go
// out directly, while the window requests first ask CanActMainInstance and, if refused, send
// nothing yet return true.
bool CPythonNetworkStream::SendScriptAnswerPacket(int answer)
{
    // Only the low eight bits of the answer are sent, so -1 would arrive as 255.
    const TPacketCGScriptAnswer record{HEADER_CG_SCRIPT_ANSWER, static_cast<uint8_t>(answer)};
    return SendRecord(sizeof(record), &record, "Send Script Answer Packet Error");
}

bool CPythonNetworkStream::SendScriptButtonPacket(unsigned int questIndex)
{
    const TPacketCGScriptButton record{HEADER_CG_SCRIPT_BUTTON, questIndex};
    return SendRecord(sizeof(record), &record, "Send Script Button Packet Error");
}

bool CPythonNetworkStream::SendAccePacket(uint8_t subheader, uint8_t slot, TItemPos pos)
{
    if (!CanActMainInstance())
        return true;
    TPacketCGAcce record{};
    record.header = HEADER_CG_ACCE;
    record.subheader = subheader;
    record.slot = slot;
    // Each sash request uses this same record, so callers without an item position must still
    // supply one.
    record.pos = pos;
    return SendRecord(sizeof(record), &record, nullptr);
}

bool CPythonNetworkStream::SendAcceAddPacket(TItemPos pos, uint8_t slot)
{
    return SendAccePacket(ACCE_SUBHEADER_CG_ADD, slot, pos);
}

bool CPythonNetworkStream::SendAcceRemovePacket(uint8_t slot)
{
    // The position is a filler to complete the record; the slot alone says what to remove.
    return SendAccePacket(ACCE_SUBHEADER_CG_REMOVE, slot, TItemPos{INVENTORY, 0});
}

bool CPythonNetworkStream::SendAcceClosePacket()
{
    return SendAccePacket(ACCE_SUBHEADER_CG_CLOSE, 0, TItemPos{INVENTORY, 0});
}

bool CPythonNetworkStream::SendAcceRefinePacket()
{
    return SendAccePacket(ACCE_SUBHEADER_CG_REFINE, 0, TItemPos{INVENTORY, 0});
}

bool CPythonNetworkStream::CubeRenewalMakeItem(int recipeIndex, int count)
{
    if (!CanActMainInstance())
        return true;
    TPacketCGCubeRenewal record{};
    record.header = HEADER_CG_CUBE_RENEWAL;
    record.subheader = CUBE_RENEWAL_SUBHEADER_CG_MAKE;
    record.index = recipeIndex;
    // The cast keeps the bits, so a negative count would become a very large one; the range is up
    // to the caller.
    record.count = static_cast<uint32_t>(count);
    return SendRecord(sizeof(record), &record, "CPythonNetworkStream::CubeRenewalMakeItem Error");
}

bool CPythonNetworkStream::CubeRenewalClose()
{
    if (!CanActMainInstance())
        return true;
    // The braces zero the record, so index and count go out as 0 in a close request.
    TPacketCGCubeRenewal record{};
    record.header = HEADER_CG_CUBE_RENEWAL;
    record.subheader = CUBE_RENEWAL_SUBHEADER_CG_CLOSE;
    return SendRecord(sizeof(record), &record, "CPythonNetworkStream::CubeRenewalClose Error");
}
