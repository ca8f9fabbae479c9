#pragma once

#include <string>

// Unique temporary files in the user's temporary folder ($TMPDIR, else /tmp).
namespace platform
{
// Creates a new empty file named prefix + a system-chosen unique part + ".tmp", readable and
// writable by the user alone, and gives its full path. False (and an empty path) on failure.
// Safe from any thread.
bool CreateUniqueTempFile(const char* prefix, std::string& outPath);
} // namespace platform
