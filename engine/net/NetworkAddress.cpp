/*
 * Turns host text into an address and port held in network byte order, with the setters and
 * getters doing the conversion. Set is the main way in: it splits a '|' list and calls itself on
 * the pieces until one succeeds, chooses between SetIP and Resolve for a single host, and stores
 * the port last.
 */
#include "net/NetworkAddress.h"

#include "platform/net/Socket.h"

#include <cstdio>
#include <cstring>
#include <string>

void CNetworkAddress::Clear()
{
    m_address = 0;
    m_port = 0;
}

bool CNetworkAddress::Set(const char* host, int port)
{
    if (!host)
        return false;
    if (std::strchr(host, '|'))
    {
        // At most the first 255 characters of a list are used. The pieces hold no '|', so the
        // recursion goes one level deep.
        const std::string copy(host, strnlen(host, 255));
        std::size_t start = 0;
        while (start <= copy.size())
        {
            std::size_t end = copy.find('|', start);
            if (end == std::string::npos)
                end = copy.size();
            const std::string piece = copy.substr(start, end - start);
            if (!piece.empty() && Set(piece.c_str(), port))
                return true;
            start = end + 1;
        }
        return false;
    }
    if (IsIP(host))
        SetIP(host);
    else if (!Resolve(host))
        return false;
    SetPort(port);
    return true;
}

// The first character alone decides: with a leading digit Set parses the text as dotted and makes
// no lookup.
bool CNetworkAddress::IsIP(const char* host)
{
    return host && host[0] >= '0' && host[0] <= '9';
}

void CNetworkAddress::SetIP(const char* dottedText)
{
    m_address = platform::net::ParseDottedAddress(dottedText);
}

void CNetworkAddress::SetIP(uint32_t hostOrderAddress)
{
    m_address = platform::net::HostToNetwork32(hostOrderAddress);
}

bool CNetworkAddress::Resolve(const char* hostName)
{
    // The local result leaves m_address untouched when the lookup fails.
    uint32_t address = 0;
    if (!platform::net::ResolveHostName(hostName, &address))
        return false;
    m_address = address;
    return true;
}

void CNetworkAddress::SetPort(int port)
{
    // The cast keeps the low 16 bits: 70000 becomes 4464.
    m_port = platform::net::HostToNetwork16(static_cast<uint16_t>(port));
}

uint32_t CNetworkAddress::GetIP() const
{
    return platform::net::NetworkToHost32(m_address);
}

uint16_t CNetworkAddress::GetPort() const
{
    return platform::net::NetworkToHost16(m_port);
}

void CNetworkAddress::GetIPText(char* buffer, std::size_t size) const
{
    unsigned char bytes[4];
    // Network order puts the first octet first in memory, whatever the host's byte order. The
    // longest text needs 16 bytes.
    std::memcpy(bytes, &m_address, sizeof(bytes));
    std::snprintf(buffer, size, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
}

bool CNetworkAddress::GetLocalHostName(char* buffer, std::size_t size)
{
    return platform::net::LocalHostName(buffer, size);
}
