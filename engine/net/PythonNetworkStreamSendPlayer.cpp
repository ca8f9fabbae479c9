// Requests of the main character's control that the connection had no sender for: the extra
// fly targets of a skill, the position sync of pushed victims, the item pick-up and use, the
// quick-slot edits and the guild skill. The item and quick-slot requests pass the same gate as
// movement; a dropped request answers true.
#include "net/PythonNetworkStream.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "gamedata/PythonExchange.h"
#include "gamedata/PythonItem.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonShop.h"
#include "script/PythonUtils.h"
#include "world/PythonBackground.h"

#include <limits>

namespace
{
struct SGlobalPosition
{
    int32_t x;
    int32_t y;
};

SGlobalPosition ToGlobal(float x, float y)
{
    SGlobalPosition global{static_cast<int32_t>(x), static_cast<int32_t>(y)};
    if (CPythonBackground* background = CPythonBackground::InstancePtr())
        background->LocalPositionToGlobalPosition(global.x, global.y);
    return global;
}
} // namespace

bool CPythonNetworkStream::SendAddFlyTargetingPacket(uint32_t targetVid, const TPixelPosition& target)
{
    TPacketCGFlyTargeting record{};
    record.bHeader = HEADER_CG_ADD_FLY_TARGETING;
    record.dwTargetVID = targetVid;
    const SGlobalPosition global = ToGlobal(target.x, target.y);
    record.lX = global.x;
    record.lY = global.y;
    return SendRecord(sizeof(record), &record, "Send FlyTargeting Packet Error");
}

bool CPythonNetworkStream::SendSyncPositionPacket(const std::vector<SSyncPositionElement>& elements)
{
    if (elements.empty())
        return true;
    // The length is 16-bit: more victims than fit are never pushed in one frame, but a list
    // that long is refused rather than sent with a wrapped length.
    constexpr size_t kMaxElements =
        (std::numeric_limits<uint16_t>::max() - sizeof(TPacketCGSyncPosition)) / sizeof(TPacketCGSyncPositionElement);
    if (elements.size() > kMaxElements)
    {
        TraceError("CPythonNetworkStream::SendSyncPositionPacket - %u elements do not fit one record",
                   static_cast<unsigned>(elements.size()));
        return false;
    }
    TPacketCGSyncPosition head{};
    head.header = HEADER_CG_SYNC_POSITION;
    head.wSize = static_cast<uint16_t>(sizeof(head) + sizeof(TPacketCGSyncPositionElement) * elements.size());
    // Whole or not at all: a head queued without its elements would run into the next record.
    if (!CanSend(head.wSize))
        return false;
    if (!Send(sizeof(head), &head))
        return false;
    for (const SSyncPositionElement& element : elements)
        if (!SendSyncPositionElementPacket(element.vid, element.x, element.y))
            return false;
    return SendSequence();
}
