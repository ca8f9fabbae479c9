// Quest dialog answers, rankings and the treasure hunt.
#include "net/PythonNetworkStream.h"
#include "net/RequestPacket.h"

#include "base/LogFile.h"
#include "base/Timer.h"

namespace
{
// Sends quest text and confirm answers, ranking requests and treasure hunt messages. Most of it
// fills a record and passes it on; the treasure hunt also keeps the time of the last goblin
// message on the connection to limit how often it is repeated.
constexpr uint32_t kGoblinArrivedIntervalMs = 800;
// Written into the ranking head as a fixed number, not computed from the pieces, so it must be
// changed along with whatever SendRankingPacket sends.
constexpr uint16_t kRankingRecordSize = 5;
} // namespace

bool CPythonNetworkStream::SendQuestInputStringPacket(const char* text)
{
    TPacketCGQuestInputString record{};
    record.header = HEADER_CG_QUEST_INPUT_STRING;
    CopyTextField(record.text, text ? text : "");
    return SendRecord(sizeof(record), &record, "SendQuestInputStringPacket Error");
}

bool CPythonNetworkStream::SendQuestConfirmPacket(uint8_t answer, uint32_t requestPid)
{
    const TPacketCGQuestConfirm record{HEADER_CG_QUEST_CONFIRM, answer, requestPid};
    if (!SendRecord(sizeof(record), &record, "SendQuestConfirmPacket Error"))
        return false;
    Tracenf(" SendQuestConfirmPacket : %d, %d", answer, requestPid);
    return true;
}

bool CPythonNetworkStream::SendRankingPacket(uint8_t subheader, uint8_t kind)
{
    const TPacketCGRankingHead head{HEADER_CG_RANKING, kRankingRecordSize, subheader};
    return SendPieces({{&head, sizeof(head)}, {&kind, sizeof(kind)}});
}

bool CPythonNetworkStream::SendLoadRankingPacket(uint8_t kind)
{
    return SendRankingPacket(RANKING_SUBHEADER_CG_LOAD, kind);
}

bool CPythonNetworkStream::SendRankingRewardPacket(uint8_t kind)
{
    return SendRankingPacket(RANKING_SUBHEADER_CG_REWARD, kind);
}

bool CPythonNetworkStream::SendTreasureHuntPacket(uint8_t subheader)
{
    const bool goblin = subheader == TREASURE_HUNT_SUBHEADER_CG_GOBLIN_ARRIVED;
    const uint32_t now = TimerGetMSec();
    // Repeats within 800 ms are dropped and answered with true. After a message at 10000, one at
    // 10799 is dropped and one at 10800 goes out. The first has no stored time and passes.
    if (goblin && m_lastGoblinArrived && now - *m_lastGoblinArrived < kGoblinArrivedIntervalMs)
        return true;
    if (!goblin && !CanActMainInstance())
        return true;
    const TPacketCGTreasureHunt record{HEADER_CG_TREASURE_HUNT, subheader};
    if (!SendRecord(sizeof(record), &record, nullptr))
        return false;
    // Stored only after a successful send, so a failed message can be retried at once.
    if (goblin)
        m_lastGoblinArrived = now;
    return true;
}

void CPythonNetworkStream::NotifyTreasureHuntGoblinArrived()
{
    SendTreasureHuntPacket(TREASURE_HUNT_SUBHEADER_CG_GOBLIN_ARRIVED);
}
