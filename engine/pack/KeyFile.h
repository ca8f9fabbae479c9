#pragma once

#include <array>
#include <cstdint>
#include <string>

// Key files shared by the client and the tools that write its tables: text lines
// "name = 32 hex digits" (16 key bytes as written, taken as four little-endian 32-bit words);
// names are lower-case letters, digits and "_"; blank lines and lines starting with "#" are
// skipped; several tables' keys may share one file, and the first line of a name counts.
// Nothing here ever writes a key to a log.
class CKeyFile
{
public:
    using TKey = std::array<uint32_t, 4>;

    // Finds keyName in key-file text whose every line is well formed. False (key untouched)
    // when a line is malformed (errorLine set to it) or the name is absent (errorLine 0).
    static bool ParseText(const std::string& text, const char* keyName, TKey& key, int* errorLine = nullptr);

    // Reads a key file with ParseText. Failures log one line that begins with owner and names
    // the file, never the value.
    static bool Read(const char* fileName, const char* keyName, TKey& key, const char* owner);
};
