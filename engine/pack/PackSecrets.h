#pragma once

#include <array>
#include <cstdint>
#include <string>

// The secrets every pack reader and pack-making tool must share: the two built-in keys of the
// compressed-object cipher (key 0 enciphers whole index files, key 1 type-2 entries) and the
// multiplier that unmasks the per-pack keys sent by the server. They are settings, never part
// of the source: the defaults are test values, and a deployment supplies its own in a key file.
//
// Key file: text lines "name = hex", names "index_key" (32 hex digits), "entry_key" (32 hex
// digits), "unmask_multiplier" (8 hex digits); blank lines and lines starting with "#" are
// skipped. Key words are little-endian 32-bit words of the 16 key bytes as written.
//
// The values are set once at start-up (the pack manager's construction) before any other thread
// runs and only read afterwards. Nothing here ever writes a value to a log.
class CPackSecrets
{
public:
    using TKey = std::array<uint32_t, 4>;

    // The environment variable naming the key file the pack manager reads at its creation.
    static constexpr const char* kEnvironmentVariable = "CLIENT_PACK_SECRETS";

    static const TKey& GetIndexKey();
    static const TKey& GetEntryKey();
    static uint32_t GetUnmaskMultiplier();

    // Reads a key file. On any error nothing changes, one line naming the file (not the
    // values) is logged and false is returned.
    static bool LoadFromFile(const char* fileName);
    // Reads the key file named by the environment variable; true (defaults kept) when unset.
    static bool LoadFromEnvironment();
    // Parses key-file text; on error nothing changes and false is returned (line in errorLine).
    static bool LoadFromText(const std::string& text, int* errorLine = nullptr);
    // Back to the built-in test values.
    static void ResetToDefaults();
};
