#pragma once

#include <cstddef>
#include <cstdint>

// An IPv4 socket address (family, port and address in network byte order). A value type.
class CNetworkAddress
{
public:
    CNetworkAddress() { Clear(); }

    void Clear();
    // Resolves host ("1.2.3.4", a name, or several joined by '|': the first that resolves) and
    // stores it with the port. False when nothing resolved (the port is then left as it was).
    bool Set(const char* host, int port);
    static bool IsIP(const char* host);
    void SetIP(const char* dottedText);
    void SetIP(uint32_t hostOrderAddress);
    bool Resolve(const char* hostName);
    void SetPort(int port);

    uint32_t GetIP() const;
    uint16_t GetPort() const;
    void GetIPText(char* buffer, std::size_t size) const;
    static bool GetLocalHostName(char* buffer, std::size_t size);

    uint32_t GetNetworkOrderIP() const { return m_address; }
    uint16_t GetNetworkOrderPort() const { return m_port; }

private:
    uint32_t m_address = 0; // network byte order
    uint16_t m_port = 0;    // network byte order
};
