// Framing and game-phase dispatch throughput on a recorded stream, in records per second, each
// beside its anchor: framing against a plain walk over a 256-entry size table, dispatch against
// that walk calling one handler per header from a table. The anchor's handlers do what the
// receivers must and nothing more: queue the ping's answer, set the server time from the
// handshake answer, and hand every point to the player, so the ratio shows what framing,
// dispatch and tracing add.
#include "base/Timer.h"
#include "base/bench/AnchorRatio.h"
#include "gamedata/PythonPlayer.h"
#include "net/PacketHeaderMap.h"
#include "net/PythonNetworkStream.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr int kRecords = 2000;
constexpr uint8_t kPing = 44;
constexpr uint8_t kTimeSync = 252;
constexpr uint8_t kPoints = 16;
constexpr int kPointCount = 255;
constexpr int kPointsSize = 1 + kPointCount * 8;

// A recorded game stream: pings, time-sync answers and now and then all points.
std::vector<uint8_t> RecordedStream(int* records)
{
    std::vector<uint8_t> bytes;
    *records = 0;
    for (int i = 0; *records < kRecords; ++i)
    {
        bytes.push_back(kPing);
        ++*records;
        if (i % 5 == 0)
        {
            bytes.push_back(kTimeSync);
            ++*records;
        }
        if (i % 50 == 0)
        {
            bytes.push_back(kPoints);
            bytes.insert(bytes.end(), kPointsSize - 1, 1);
            ++*records;
        }
    }
    return bytes;
}

std::unique_ptr<CPythonNetworkStream> GameStream()
{
    auto stream = std::make_unique<CPythonNetworkStream>();
    stream->SetRecvBufferSize(1 << 20);
    stream->SetSendBufferSize(1 << 16);
    stream->SetGamePhase();
    return stream;
}

// The anchor's receive buffer: the recorded bytes copied in, then walked.
struct TAnchorBuffer
{
    std::vector<uint8_t> bytes = std::vector<uint8_t>(1 << 20);
    size_t size = 0;

    void Push(const std::vector<uint8_t>& recorded)
    {
        std::memcpy(bytes.data(), recorded.data(), recorded.size());
        size = recorded.size();
    }
};

// Record sizes by header; 0 for a header nobody sends. Only fixed records occur in the stream.
std::array<uint16_t, 256> SizeTable()
{
    std::array<uint16_t, 256> sizes{};
    const CMainPacketHeaderMap& map = CMainPacketHeaderMap::Get();
    for (int header = 0; header < 256; ++header)
    {
        TPacketHeaderInfo info;
        if (map.Get(header, &info))
            sizes[header] = static_cast<uint16_t>(info.iPacketSize);
    }
    return sizes;
}

size_t FrameAll(const TAnchorBuffer& buffer, const std::array<uint16_t, 256>& sizes)
{
    size_t framed = 0;
    for (size_t at = 0; at < buffer.size;)
    {
        const uint16_t size = sizes[buffer.bytes[at]];
        if (size == 0 || at + size > buffer.size)
            break;
        at += size;
        ++framed;
    }
    return framed;
}

void BM_Framing(benchmark::State& state)
{
    int records = 0;
    const std::vector<uint8_t> recorded = RecordedStream(&records);
    std::unique_ptr<CPythonNetworkStream> stream = GameStream();
    const auto ours = [&] {
        stream->PushRecvBytes(recorded.data(), static_cast<int>(recorded.size()));
        uint8_t header = 0;
        while (stream->CheckPacket(&header))
            stream->SkipRecv(header == kPoints ? kPointsSize : 1);
    };
    for (auto _ : state)
        ours();
    state.SetItemsProcessed(state.iterations() * records);

    const std::array<uint16_t, 256> sizes = SizeTable();
    TAnchorBuffer buffer;
    bench::RecordRatio(state, ours, [&] {
        buffer.Push(recorded);
        benchmark::DoNotOptimize(FrameAll(buffer, sizes));
    });
}
BENCHMARK(BM_Framing);

// The dispatch anchor: a handler per header, each doing what its receiver must.
class CAnchorDispatcher
{
public:
    explicit CAnchorDispatcher(CPythonPlayer& player) : m_player(player), m_sizes(SizeTable())
    {
        m_handlers.fill(&CAnchorDispatcher::Unknown);
        m_handlers[kPing] = &CAnchorDispatcher::Ping;
        m_handlers[kTimeSync] = &CAnchorDispatcher::TimeSync;
        m_handlers[kPoints] = &CAnchorDispatcher::Points;
    }

    void Reset() { m_sent = 0; }

    size_t DispatchAll(const TAnchorBuffer& buffer)
    {
        size_t handled = 0;
        for (size_t at = 0; at < buffer.size;)
        {
            const uint8_t header = buffer.bytes[at];
            const uint16_t size = m_sizes[header];
            if (size == 0 || at + size > buffer.size)
                break;
            (this->*m_handlers[header])(buffer.bytes.data() + at);
            at += size;
            ++handled;
        }
        benchmark::DoNotOptimize(m_send.data());
        return handled;
    }

private:
    using THandler = void (CAnchorDispatcher::*)(const uint8_t*);

    void Unknown(const uint8_t*) {}
    void Ping(const uint8_t*) { m_send[m_sent++ & 0xFFFF] = 254; }
    void TimeSync(const uint8_t*) { TimerSetServerTime(m_handshakeServerTime + TimerGetMSec() - m_handshakeSendTime); }
    void Points(const uint8_t* record)
    {
        int64_t points[kPointCount];
        std::memcpy(points, record + 1, sizeof(points));
        for (uint32_t index = 0; index < kPointCount; ++index)
            m_player.SetStatus(index, points[index]);
    }

    CPythonPlayer& m_player;
    std::array<uint16_t, 256> m_sizes;
    std::array<THandler, 256> m_handlers{};
    std::array<uint8_t, 1 << 16> m_send{};
    size_t m_sent = 0;
    uint32_t m_handshakeServerTime = 0;
    uint32_t m_handshakeSendTime = 0;
};

// The two timed steps of the dispatch figure, kept out of line under their own names so that an
// instruction count (tools/instructions) finds each.
__attribute__((noinline)) void DispatchRecordedStream(CPythonNetworkStream& stream)
{
    while (stream.GetRecvBufferSize() > 0)
        stream.RunPhaseProcess();
}

__attribute__((noinline)) void DispatchRecordedStreamByAnchor(CAnchorDispatcher& anchor, TAnchorBuffer& buffer,
                                                              const std::vector<uint8_t>& recorded)
{
    buffer.Push(recorded);
    anchor.DispatchAll(buffer);
}

void BM_GamePhaseDispatch(benchmark::State& state)
{
    CPythonPlayer player;
    int records = 0;
    const std::vector<uint8_t> recorded = RecordedStream(&records);
    std::unique_ptr<CPythonNetworkStream> stream;
    const auto prepare = [&] {
        stream = GameStream();
        stream->PushRecvBytes(recorded.data(), static_cast<int>(recorded.size()));
    };
    const auto ours = [&] { DispatchRecordedStream(*stream); };
    for (auto _ : state)
    {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        ours();
        state.PauseTiming();
        stream.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * records);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(recorded.size()));
    state.counters["records"] = records;

    auto anchor = std::make_unique<CAnchorDispatcher>(player);
    TAnchorBuffer buffer;
    bench::RecordRatio(state, bench::TTimedStep{prepare, ours},
                       bench::TTimedStep{[&] { anchor->Reset(); },
                                         [&] { DispatchRecordedStreamByAnchor(*anchor, buffer, recorded); }});
    stream.reset();
}
BENCHMARK(BM_GamePhaseDispatch);
} // namespace
