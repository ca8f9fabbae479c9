/*
 * Keeps one process-wide set of pack keys and replaces it only as a whole. LoadFromEnvironment
 * finds the file name, LoadFromFile reads the text, and LoadFromText parses it into a copy that
 * becomes the live set after the last line has passed. The key getters return references into the
 * live set, so a later load or reset shows through references already handed out.
 */
#include "pack/PackSecrets.h"

#include "base/LogFile.h"
#include "base/StringUtil.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{
// Test values only: a deployment overrides them with its own key file.
constexpr CPackSecrets::TKey kDefaultIndexKey = {0x2B7E1516u, 0x28AED2A6u, 0xABF71588u, 0x09CF4F3Cu};
constexpr CPackSecrets::TKey kDefaultEntryKey = {0x6BC1BEE2u, 0x2E409F96u, 0xE93D7E11u, 0x7393172Au};
constexpr uint32_t kDefaultUnmaskMultiplier = 0x9E3779B1u;

// The member initialisers make SSecrets{} the full default set, which ResetToDefaults relies on.
struct SSecrets
{
    CPackSecrets::TKey indexKey = kDefaultIndexKey;
    CPackSecrets::TKey entryKey = kDefaultEntryKey;
    uint32_t unmaskMultiplier = kDefaultUnmaskMultiplier;
};

SSecrets& Secrets()
{
    // Built on the first call, so the keys can be asked for even during static initialisation
    // elsewhere.
    static SSecrets secrets;
    return secrets;
}

bool ParseKey(const std::string& hex, CPackSecrets::TKey& key)
{
    // Parsing goes through a local array, so a bad value leaves key as it was.
    uint8_t bytes[16];
    if (!ParseHexBytes(hex, bytes, sizeof(bytes)))
        return false;
    for (int i = 0; i < 4; ++i)
        key[i] = bytes[i * 4] | (bytes[i * 4 + 1] << 8) | (bytes[i * 4 + 2] << 16) | (uint32_t(bytes[i * 4 + 3]) << 24);
    return true;
}

bool ParseWord(const std::string& hex, uint32_t& word)
{
    uint8_t bytes[4];
    if (!ParseHexBytes(hex, bytes, sizeof(bytes)))
        return false;
    // The first byte goes to the top here, the reverse of ParseKey: bytes 01 02 03 04 give
    // 0x01020304, where a key word would be 0x04030201.
    word = (uint32_t(bytes[0]) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
    return true;
}
} // namespace

const CPackSecrets::TKey& CPackSecrets::GetIndexKey()
{
    return Secrets().indexKey;
}

const CPackSecrets::TKey& CPackSecrets::GetEntryKey()
{
    return Secrets().entryKey;
}

uint32_t CPackSecrets::GetUnmaskMultiplier()
{
    return Secrets().unmaskMultiplier;
}

void CPackSecrets::ResetToDefaults()
{
    Secrets() = SSecrets{};
}

bool CPackSecrets::LoadFromText(const std::string& text, int* errorLine)
{
    // Starts from the current values, not the defaults, so a text naming one setting keeps the
    // others, including those from an earlier load.
    SSecrets parsed = Secrets();
    std::istringstream stream(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(stream, line))
    {
        ++lineNumber;
        line = TrimBlanks(line);
        if (line.empty() || line[0] == '#')
            continue;
        // The first "=" splits the line. A "#" starts a comment only at the front of a line; after
        // a value it is part of the value.
        const auto equals = line.find('=');
        bool ok = equals != std::string::npos;
        if (ok)
        {
            const std::string name = TrimBlanks(line.substr(0, equals));
            const std::string value = TrimBlanks(line.substr(equals + 1));
            // A repeated name overrides the earlier one, and an unknown name fails the whole text,
            // so a misspelt setting is not silently skipped.
            if (name == "index_key")
                ok = ParseKey(value, parsed.indexKey);
            else if (name == "entry_key")
                ok = ParseKey(value, parsed.entryKey);
            else if (name == "unmask_multiplier")
                ok = ParseWord(value, parsed.unmaskMultiplier);
            else
                ok = false;
        }
        if (!ok)
        {
            if (errorLine)
                *errorLine = lineNumber;
            return false;
        }
    }
    Secrets() = parsed;
    return true;
}

bool CPackSecrets::LoadFromFile(const char* fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
    {
        TraceError("CPackSecrets: cannot read the key file %s", fileName);
        return false;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    int errorLine = 0;
    if (!LoadFromText(contents.str(), &errorLine))
    {
        TraceError("CPackSecrets: key file %s line %d is not a valid setting; defaults kept", fileName, errorLine);
        return false;
    }
    return true;
}

bool CPackSecrets::LoadFromEnvironment()
{
    const char* fileName = std::getenv(kEnvironmentVariable);
    // An empty variable counts as unset and is a success; once a file is named, failing to load it
    // returns false.
    if (!fileName || !*fileName)
        return true;
    return LoadFromFile(fileName);
}
