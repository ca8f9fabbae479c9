#pragma once

#include <array>
#include <cstdint>
#include <string>

// ItemProtoKey: the key that deciphers the payload of the item prototype table. It must equal
// the key of the tool that writes the table, so it is a setting, never part of the source: the
// default is a test value, and a deployment supplies its own in a key file named by the
// environment variable kEnvironmentVariable, read on first use.
//
// Key file: text lines "name = hex"; the one name here is "item_proto_key" with 32 hex digits
// (the 16 key bytes, read as four little-endian 32-bit words). Blank lines and lines starting
// with "#" are skipped. Nothing here ever writes a key to a log.
//
// Main thread only (the table readers run there); tools set it before reading or writing.
class CItemProtoSecrets
{
public:
    using TKey = std::array<uint32_t, 4>;

    static constexpr const char* kEnvironmentVariable = "CLIENT_ITEM_PROTO_SECRETS";
    static constexpr const char* kKeyName = "item_proto_key";

    // The key in use; the first call reads the key file named by the environment, if any.
    static const TKey& GetKey();

    // Reads a key file. On any error nothing changes, one line naming the file (not the
    // value) is logged and false is returned.
    static bool LoadFromFile(const char* fileName);
    // Reads the key file named by the environment variable; true (key kept) when unset.
    static bool LoadFromEnvironment();
    // Parses key-file text; on error nothing changes and false is returned (line in errorLine).
    static bool LoadFromText(const std::string& text, int* errorLine = nullptr);
    // Back to the built-in test value (and no further look at the environment).
    static void ResetToDefaults();

    // Finds the key named keyName (its first line counts) in key-file text whose every line is
    // blank, a "#" comment or "name = 32 hex digits"; other tables' keys may share the file.
    // False (key untouched) when a line is malformed (errorLine set) or the name is absent
    // (errorLine 0). Shared with the tools that write the tables.
    static bool ParseKeyText(const std::string& text, const char* keyName, TKey& key, int* errorLine = nullptr);
    // Reads a key file with ParseKeyText; failures are logged without the value.
    static bool ReadKeyFile(const char* fileName, const char* keyName, TKey& key);
};
