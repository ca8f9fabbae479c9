#pragma once

#include "base/Singleton.h"
#include "net/NetworkStream.h"
#include "net/ScriptObject.h"

#include <cstdint>
#include <list>
#include <string>

// Asks one channel server for the states of the listed channels over a short connection and
// reports each to a script handler ("NotifyChannelState"). Driven by the ServerStateChecker
// script module; one instance, owned by the application. Main thread only.
class CServerStateChecker : public CSingleton<CServerStateChecker>
{
public:
    CServerStateChecker() = default;
    ~CServerStateChecker() override = default;

    void Create(PyObject* handler) { m_handler = handler; }
    void AddChannel(uint32_t key, const char* host, uint32_t port);
    void Request();
    void Update();
    void Initialize();

    std::size_t GetChannelCount() const { return m_channels.size(); }

private:
    struct Channel
    {
        uint32_t key;
        std::string host;
        uint32_t port;
    };

    void Notify(uint32_t key, int state);
    void NotifyAllFailed();

    PyObject* m_handler = nullptr;
    std::list<Channel> m_channels;
    CNetworkStream m_stream;
};
