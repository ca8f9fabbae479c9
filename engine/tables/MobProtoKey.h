#pragma once

#include <array>
#include <cstdint>
#include <string>

// The key that deciphers the mob prototype table's payload. It must equal the key of the tool
// that writes the table, so it is a setting, never part of the source: the default is a test
// value, and a deployment supplies its own in a key file.
//
// Key file: text lines "name = 32 hex digits" (16 key bytes as written, taken as four
// little-endian 32-bit words); this key is "mob_proto_key" (the first one counts), and other
// tools' keys may share the file. Blank lines and lines starting with "#" are skipped.
//
// Set once at start-up (the mob table's construction), read afterwards on the main thread.
// Nothing here ever writes the key to a log.
class CMobProtoKey
{
public:
    using TKey = std::array<uint32_t, 4>;

    // The environment variable naming the key file read when the mob table is created.
    static constexpr const char* kEnvironmentVariable = "CLIENT_MOB_PROTO_KEY";
    static constexpr const char* kKeyName = "mob_proto_key";

    static const TKey& Get();

    // Parses key-file text; on error nothing changes and false is returned with the bad line
    // in errorLine (0 when no line names this key).
    static bool LoadFromText(const std::string& text, int* errorLine = nullptr);
    // Reads a key file. On any error nothing changes, one line naming the file (not the value)
    // is logged and false is returned.
    static bool LoadFromFile(const char* fileName);
    // Reads the key file named by the environment variable; true (value kept) when unset.
    static bool LoadFromEnvironment();
    // Back to the built-in test value.
    static void ResetToDefault();
};
