#pragma once

// Starts and stops the socket library for the whole process. POSIX sockets need no start, so
// this only keeps the started flag the application asks about; one instance, owned by the
// application object.
class CNetworkDevice
{
public:
    CNetworkDevice() = default;
    ~CNetworkDevice() { Destroy(); }
    CNetworkDevice(const CNetworkDevice&) = delete;
    CNetworkDevice& operator=(const CNetworkDevice&) = delete;

    bool Create();
    void Destroy();
    bool IsStarted() const { return m_started; }

private:
    bool m_started = false;
};
