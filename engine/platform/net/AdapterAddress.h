#pragma once

#include <string>
#include <vector>

namespace platform::net
{
// The hardware addresses of the machine's network adapters in the order the system lists
// them, each formatted "%02X:%02X:%02X:%02X:%02X:%02X" from its first six bytes. False when
// the adapter list cannot be read.
bool ListAdapterHardwareAddresses(std::vector<std::string>* addresses);
} // namespace platform::net
