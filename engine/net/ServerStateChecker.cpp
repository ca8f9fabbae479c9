#include "net/ServerStateChecker.h"

#include "base/LogFile.h"
#include "net/Packet.h"
#include "platform/time/Clock.h"
#include "script/PythonUtils.h"

namespace
{
constexpr int kBufferSize = 1024;
// A channel server that cannot be reached never answers and the stream does not report its
// failed connect: without a limit the server list would wait for ever, so an unanswered request
// reports every channel as 0 after this long.
constexpr uint32_t kAnswerLimitMs = 5000;
// The most elements a whole answer can hold in the receive buffer.
constexpr int32_t kMaxElements = (kBufferSize - 5) / 3;

#pragma pack(push, 1)
struct TChannelStatus
{
    uint16_t port;
    uint8_t state;
};
#pragma pack(pop)
} // namespace

void CServerStateChecker::AddChannel(uint32_t key, const char* host, uint32_t port)
{
    m_channels.push_back(Channel{key, host ? host : "", port});
}

void CServerStateChecker::Notify(uint32_t key, int state)
{
    if (!m_handler.Get())
        return;
    PyCallObjectMethodVoid(m_handler.Get(), "NotifyChannelState", Py_BuildValue("(ii)", static_cast<int>(key), state));
}

void CServerStateChecker::NotifyAllFailed()
{
    for (const Channel& channel : m_channels)
        Notify(channel.key, 0);
}

void CServerStateChecker::FailRequest(const char* reason)
{
    if (m_channels.empty())
        return;
    TraceError("CServerStateChecker - %s; every channel reported as 0", reason);
    NotifyAllFailed();
    m_channels.clear();
    m_requestPending = false;
    m_stream.Disconnect();
}

void CServerStateChecker::Request()
{
    if (m_channels.empty())
        return;
    m_requestPending = true;
    m_requestTime = platform::MillisecondClock();
    const Channel& first = m_channels.front();
    if (!m_stream.Connect(first.host.c_str(), static_cast<int>(first.port)))
    {
        m_requestPending = false;
        NotifyAllFailed();
        return;
    }
    m_stream.ClearRecvBuffer();
    m_stream.SetRecvBufferSize(kBufferSize);
    m_stream.SetSendBufferSize(kBufferSize);
    const uint8_t request = HEADER_CG_STATE_CHECKER;
    if (!m_stream.Send(sizeof(request), &request))
    {
        NotifyAllFailed();
        m_channels.clear();
        m_stream.Disconnect();
    }
}

void CServerStateChecker::Update()
{
    m_stream.Process();
    if (m_requestPending && !m_channels.empty() && platform::MillisecondClock() - m_requestTime > kAnswerLimitMs)
    {
        FailRequest("no answer in time");
        return;
    }
    ReadAnswer();
}

void CServerStateChecker::ReadAnswer()
{
#pragma pack(push, 1)
    struct
    {
        uint8_t header;
        int32_t count;
    } head;
#pragma pack(pop)
    uint8_t header = 0;
    if (!m_stream.Peek(1, &header) || header != HEADER_GC_CHANNEL_STATUS)
        return;
    if (!m_stream.Peek(sizeof(head), &head))
        return;
    if (head.count < 0 || head.count > kMaxElements)
    {
        TraceError("CServerStateChecker - channel answer with impossible count %d", head.count);
        FailRequest("the answer cannot be read");
        return;
    }
    // The answer is read only once it is whole, so that one arriving in pieces is not lost.
    const int size = static_cast<int>(sizeof(head) + head.count * sizeof(TChannelStatus));
    if (!m_stream.HasRecvBytes(size))
        return;
    m_stream.Recv(sizeof(head));
    for (int32_t i = 0; i < head.count; ++i)
    {
        TChannelStatus status{};
        m_stream.Recv(sizeof(status), &status);
        for (const Channel& channel : m_channels)
        {
            if (static_cast<uint16_t>(channel.port) == status.port)
            {
                Notify(channel.key, status.state);
                break;
            }
        }
    }
    m_channels.clear();
    m_requestPending = false;
    m_stream.Disconnect();
}

void CServerStateChecker::Initialize()
{
    m_channels.clear();
    m_requestPending = false;
    m_stream.Disconnect();
}
