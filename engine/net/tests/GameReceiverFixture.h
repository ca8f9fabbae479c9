#pragma once

#include "SessionFixture.h"

#include <initializer_list>
#include <string>

// Game-phase receivers fed with server records built by the protocol peer, once delivered whole
// and once one byte per frame (the test runs for both).
enum class RecordDelivery
{
    Whole,
    ByteByByte,
};

class GameReceiverFixture : public SessionFixture, public ::testing::WithParamInterface<RecordDelivery>
{
protected:
    static constexpr int kGame = CPythonNetworkStream::PHASE_WINDOW_GAME;

    void SetUp() override
    {
        SessionFixture::SetUp();
        // The phase switch asks for a status refresh: the first pass runs it before the records.
        stream.SetGamePhase();
        stream.RunPhaseProcess();
        Window(kGame).Forget();
    }

    void TearDown() override { stream.ReleaseScriptObjects(); }

    static std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
    {
        std::vector<uint8_t> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    // Delivers the records followed by a ping and runs the game phase; true when every record
    // was accepted (none was reported as not handled) and consumed whole up to the ping, which was
    // answered. What was logged meanwhile is kept for LastLog.
    bool Deliver(const std::vector<uint8_t>& records)
    {
        const int before = stream.GetSendPendingSize();
        testing::internal::CaptureStderr();
        Feed(Join({records, protocolpeer::records::Ping()}));
        m_lastLog = testing::internal::GetCapturedStderr();
        return stream.GetSendPendingSize() == before + 1 && stream.GetRecvBufferSize() == 0 &&
               m_lastLog.find("does not handle this header") == std::string::npos;
    }

    // Delivers the records and returns what was logged meanwhile.
    std::string DeliverLogged(const std::vector<uint8_t>& records, bool* accepted = nullptr)
    {
        const bool all = Deliver(records);
        if (accepted)
            *accepted = all;
        return m_lastLog;
    }

    const std::string& LastLog() const { return m_lastLog; }

    // Whether the log reports a record of the header as refused (the record is skipped whole).
    static bool Refused(const std::string& log, int header)
    {
        return log.find("does not handle this header (header: " + std::to_string(header) + ",") != std::string::npos;
    }

    // Delivers the bytes and runs the game phase until it takes nothing more.
    void Feed(const std::vector<uint8_t>& bytes)
    {
        if (GetParam() == RecordDelivery::Whole)
            EXPECT_TRUE(stream.PushRecvBytes(bytes.data(), static_cast<int>(bytes.size())));
        else
            for (uint8_t byte : bytes)
            {
                EXPECT_TRUE(stream.PushRecvBytes(&byte, 1));
                stream.RunPhaseProcess();
            }
        Drain();
    }

    void Drain()
    {
        int before = -1;
        while (before != stream.GetRecvBufferSize())
        {
            before = stream.GetRecvBufferSize();
            stream.RunPhaseProcess();
        }
    }

    std::string GameCalls() { return Window(kGame).Calls(); }

private:
    std::string m_lastLog;
};

#define INSTANTIATE_RECORD_DELIVERIES(Suite)                                                                           \
    INSTANTIATE_TEST_SUITE_P(Deliveries, Suite, ::testing::Values(RecordDelivery::Whole, RecordDelivery::ByteByByte),  \
                             [](const ::testing::TestParamInfo<RecordDelivery>& info) {                                \
                                 return info.param == RecordDelivery::Whole ? "Whole" : "ByteByByte";                  \
                             })
