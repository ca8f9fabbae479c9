/*
 * Walks the system's interface list and turns each link-layer entry into a text address, replacing
 * whatever the caller's vector held.
 */
#include "platform/net/AdapterAddress.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdio>

namespace platform::net
{
bool ListAdapterHardwareAddresses(std::vector<std::string>* addresses)
{
    addresses->clear();
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next)
    {
        // An entry may carry no address, and an adapter's IP addresses come as separate entries;
        // AF_PACKET picks the hardware one.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET)
            continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        unsigned char bytes[6] = {};
        // A shorter address keeps trailing zeros: four bytes end in 00:00.
        for (int i = 0; i < 6 && i < link->sll_halen; ++i)
            bytes[i] = link->sll_addr[i];
        char text[32];
        std::snprintf(text, sizeof(text), "%02X:%02X:%02X:%02X:%02X:%02X", bytes[0], bytes[1], bytes[2], bytes[3],
                      bytes[4], bytes[5]);
        addresses->push_back(text);
    }
    ::freeifaddrs(list);
    return true;
}
} // namespace platform::net
