/*
 * Holds the item key in one process-wide record and fills it from text, a file or an environment
 * variable that names a file. The first request for the key reads the environment unless a load or
 * a reset has come before it. All sources end in the same parser, which checks the whole text and
 * writes the key only on success, so a failed load leaves the previous key in force.
 */
#include "gamedata/ItemProtoSecrets.h"

#include "base/LogFile.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
// Test value only: a deployment overrides it with its own key file.
constexpr CItemProtoSecrets::TKey kDefaultKey = {0x1A2B3C4Du, 0x5E6F7081u, 0x92A3B4C5u, 0xD6E7F809u};

struct SSecrets
{
    CItemProtoSecrets::TKey key = kDefaultKey;
    // Set by every load and by the reset, whether or not the load succeeds, so that GetKey does
    // not later replace an explicit choice.
    bool environmentRead = false;
};

SSecrets& Secrets()
{
    // Built on first use, so it does not depend on the initialization order of other statics.
    static SSecrets secrets;
    return secrets;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Takes exactly 32 hex digits, two per byte, and stores each group of four bytes lowest first:
// text starting 01020304 gives a first word of 0x04030201.
bool ParseKey(const std::string& hex, CItemProtoSecrets::TKey& key)
{
    if (hex.size() != 32)
        return false;
    uint8_t bytes[16];
    for (std::size_t i = 0; i < sizeof(bytes); ++i)
    {
        const int high = HexDigit(hex[i * 2]);
        const int low = HexDigit(hex[i * 2 + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    // The top byte is widened to unsigned before the shift, because a value of 0x80 or more would
    // otherwise reach the sign bit of an int.
    for (int i = 0; i < 4; ++i)
        key[i] = bytes[i * 4] | (bytes[i * 4 + 1] << 8) | (bytes[i * 4 + 2] << 16) | (uint32_t(bytes[i * 4 + 3]) << 24);
    return true;
}

bool IsKeyName(const std::string& name)
{
    if (name.empty())
        return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

bool ReadWholeFile(const char* fileName, std::string& text)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return true;
}
} // namespace

bool CItemProtoSecrets::ParseKeyText(const std::string& text, const char* keyName, TKey& key, int* errorLine)
{
    std::istringstream stream(text);
    std::string line;
    int lineNumber = 0;
    bool found = false;
    TKey parsed{};
    while (std::getline(stream, line))
    {
        ++lineNumber;
        // Also removes the carriage return that a file with CRLF line ends leaves before the
        // newline.
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        const auto equals = line.find('=');
        TKey value{};
        // Every setting is validated, not just the wanted one. The first failing test ends the
        // expression, so substr is not reached without an equals sign.
        const bool ok = equals != std::string::npos && IsKeyName(Trim(line.substr(0, equals))) &&
                        ParseKey(Trim(line.substr(equals + 1)), value);
        if (!ok)
        {
            if (errorLine)
                *errorLine = lineNumber;
            return false;
        }
        // The first matching line wins, but the loop goes on, so a malformed line further down
        // still rejects the text.
        if (!found && Trim(line.substr(0, equals)) == keyName)
        {
            parsed = value;
            found = true;
        }
    }
    if (!found)
    {
        // Line numbers start at 1, which leaves 0 to mean that the text is well formed but lacks
        // the name.
        if (errorLine)
            *errorLine = 0;
        return false;
    }
    key = parsed;
    return true;
}

bool CItemProtoSecrets::ReadKeyFile(const char* fileName, const char* keyName, TKey& key)
{
    std::string text;
    if (!fileName || !ReadWholeFile(fileName, text))
    {
        TraceError("CItemProtoSecrets: cannot read the key file %s", fileName ? fileName : "(null)");
        return false;
    }
    int errorLine = 0;
    if (ParseKeyText(text, keyName, key, &errorLine))
        return true;
    if (errorLine > 0)
        TraceError("CItemProtoSecrets: key file %s line %d is not a valid setting", fileName, errorLine);
    else
        TraceError("CItemProtoSecrets: key file %s holds no %s", fileName, keyName);
    return false;
}

const CItemProtoSecrets::TKey& CItemProtoSecrets::GetKey()
{
    if (!Secrets().environmentRead)
        LoadFromEnvironment();
    return Secrets().key;
}

bool CItemProtoSecrets::LoadFromText(const std::string& text, int* errorLine)
{
    Secrets().environmentRead = true;
    return ParseKeyText(text, kKeyName, Secrets().key, errorLine);
}

bool CItemProtoSecrets::LoadFromFile(const char* fileName)
{
    Secrets().environmentRead = true;
    // Reading into a copy means the stored key changes only after the whole file has been
    // accepted.
    TKey key = Secrets().key;
    if (!ReadKeyFile(fileName, kKeyName, key))
        return false;
    Secrets().key = key;
    return true;
}

bool CItemProtoSecrets::LoadFromEnvironment()
{
    // Marked before the attempt, so a file that cannot be read is tried and logged once, not on
    // every GetKey.
    Secrets().environmentRead = true;
    const char* fileName = std::getenv(kEnvironmentVariable);
    // An unset or empty variable counts as success and keeps the current key.
    if (!fileName || !*fileName)
        return true;
    return LoadFromFile(fileName);
}

void CItemProtoSecrets::ResetToDefaults()
{
    Secrets().key = kDefaultKey;
    Secrets().environmentRead = true;
}
