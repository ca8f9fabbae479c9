#pragma once

#include "base/Singleton.h"
#include "net/NetworkStream.h"
#include "script/ScriptObject.h"
#include "script/ScriptObjectHolder.h"

#include <cstdint>
#include <list>
#include <string>

// Asks one channel server for the states of the listed channels over a short connection and
// reports each to a script handler ("NotifyChannelState"). A request that cannot connect, is
// closed by the server or gets no whole answer within 5 seconds reports state 0 for every
// channel. Driven by the ServerStateChecker
// script module; one instance, owned by the application. Main thread only.
class CServerStateChecker : public CSingleton<CServerStateChecker>
{
public:
    CServerStateChecker() = default;
    ~CServerStateChecker() override = default;

    void Create(PyObject* handler) { m_handler.Set(handler); }
    void ReleaseScriptObjects() { m_handler.Clear(); }
    void AddChannel(uint32_t key, const char* host, uint32_t port);
    void Request();
    void Update();
    void Initialize();

    std::size_t GetChannelCount() const { return m_channels.size(); }

    // Reads an answer from the given bytes as Update would (recorded answers and fuzzing).
    void ReplayAnswer(const void* data, int size)
    {
        m_stream.ClearRecvBuffer();
        m_stream.SetRecvBufferSize(1024);
        if (m_stream.PushRecvBytes(data, size))
            ReadAnswer();
    }

private:
    struct Channel
    {
        uint32_t key;
        std::string host;
        uint32_t port;
    };

    // The connection of one request: a connect that fails, or a server that closes before
    // answering, ends the request with state 0 for every channel.
    class CStateStream : public CNetworkStream
    {
    public:
        explicit CStateStream(CServerStateChecker& owner) : m_owner(owner) {}

    protected:
        void OnConnectFailure() override { m_owner.FailRequest("no connection to the channel server"); }
        void OnRemoteDisconnect() override { m_owner.FailRequest("the channel server closed before answering"); }

    private:
        CServerStateChecker& m_owner;
    };

    void ReadAnswer();
    void Notify(uint32_t key, int state);
    void NotifyAllFailed();
    // Notifies state 0 for every channel, empties the list and closes the connection.
    void FailRequest(const char* reason);

    CScriptObjectHolder m_handler;
    std::list<Channel> m_channels;
    CStateStream m_stream{*this};
    bool m_requestPending = false;
    uint32_t m_requestTime = 0;
};
