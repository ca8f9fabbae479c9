#pragma once

#include <string>

namespace platform
{
// Process-wide named locks that limit how many copies of the program run at once. A lock is a
// file "<name>.lock" in the lock folder, held with flock until the process ends (the system
// releases it then, even after a crash). The lock folder is $XDG_RUNTIME_DIR, else the
// system's temporary folder.
std::string GetInstanceLockFolder();

// Takes the first free lock of the names formatted from nameFormat (one "%d") with the numbers
// 1..count, in order; returns the number taken, or 0 when every lock is held by another
// holder. The taken lock stays held until the process ends.
int AcquireInstanceSlot(const char* nameFormat, int count);
} // namespace platform
