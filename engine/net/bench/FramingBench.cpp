// Framing and game-phase dispatch throughput on a recorded stream, in records per second.
#include "gamedata/PythonPlayer.h"
#include "net/PythonNetworkStream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{
constexpr int kRecords = 2000;

// A recorded game stream: pings, time-sync answers and now and then all points.
std::vector<uint8_t> RecordedStream(int* records)
{
    std::vector<uint8_t> bytes;
    *records = 0;
    for (int i = 0; *records < kRecords; ++i)
    {
        bytes.push_back(44);
        ++*records;
        if (i % 5 == 0)
        {
            bytes.push_back(252);
            ++*records;
        }
        if (i % 50 == 0)
        {
            bytes.push_back(16);
            bytes.insert(bytes.end(), 2040, 1);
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

void BM_GamePhaseDispatch(benchmark::State& state)
{
    CPythonPlayer player;
    int records = 0;
    const std::vector<uint8_t> recorded = RecordedStream(&records);
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<CPythonNetworkStream> stream = GameStream();
        stream->PushRecvBytes(recorded.data(), static_cast<int>(recorded.size()));
        state.ResumeTiming();
        while (stream->GetRecvBufferSize() > 0)
            stream->RunPhaseProcess();
        state.PauseTiming();
        stream.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * records);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(recorded.size()));
}
BENCHMARK(BM_GamePhaseDispatch);

void BM_Framing(benchmark::State& state)
{
    int records = 0;
    const std::vector<uint8_t> recorded = RecordedStream(&records);
    std::unique_ptr<CPythonNetworkStream> stream = GameStream();
    for (auto _ : state)
    {
        stream->PushRecvBytes(recorded.data(), static_cast<int>(recorded.size()));
        uint8_t header = 0;
        while (stream->CheckPacket(&header))
            stream->SkipRecv(header == 16 ? 2041 : 1);
    }
    state.SetItemsProcessed(state.iterations() * records);
}
BENCHMARK(BM_Framing);
} // namespace
