/*
 * Keeps the mob key in a single static value that starts at a default and can be replaced from
 * text, a file or a file named by an environment variable. Reading the key does not consult the
 * environment, so a load must run before the key is first used. File and environment loads both
 * pass through the text parser, which replaces the key only after every line has been accepted.
 */
#include "gamedata/MobProtoKey.h"

#include "base/LogFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{
// A test value only: a deployment overrides it with its own key file.
constexpr CMobProtoKey::TKey kDefaultKey = {0x4D6F6250u, 0x726F746Fu, 0x54657374u, 0x4B657931u};

CMobProtoKey::TKey& Key()
{
    static CMobProtoKey::TKey key = kDefaultKey;
    return key;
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

bool ParseKey(const std::string& hex, CMobProtoKey::TKey& key)
{
    if (hex.size() != 32)
        return false;
    CMobProtoKey::TKey parsed{};
    for (std::size_t i = 0; i < 16; ++i)
    {
        const int high = HexDigit(hex[i * 2]);
        const int low = HexDigit(hex[i * 2 + 1]);
        if (high < 0 || low < 0)
            return false;
        // Bytes fill each word from the lowest up: byte 5 goes into word 1, shifted left by 8
        // bits. The words must start at zero because the bytes are combined with OR.
        parsed[i / 4] |= uint32_t(high * 16 + low) << (8 * (i % 4));
    }
    // Assigned only now, so a bad digit leaves the caller's key untouched.
    key = parsed;
    return true;
}
} // namespace

const CMobProtoKey::TKey& CMobProtoKey::Get()
{
    return Key();
}

void CMobProtoKey::ResetToDefault()
{
    Key() = kDefaultKey;
}

bool CMobProtoKey::LoadFromText(const std::string& text, int* errorLine)
{
    TKey parsed{};
    bool found = false;
    std::istringstream stream(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(stream, line))
    {
        ++lineNumber;
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        const auto equals = line.find('=');
        TKey value{};
        // The value is checked before the name is looked at, so a setting under another name must
        // also be 32 hex digits or the whole text is rejected.
        if (equals == std::string::npos || !ParseKey(Trim(line.substr(equals + 1)), value))
        {
            if (errorLine)
                *errorLine = lineNumber;
            return false;
        }
        // Other tools' keys may share the file.
        if (Trim(line.substr(0, equals)) != "mob_proto_key" || found)
            continue;
        parsed = value;
        found = true;
    }
    if (!found)
    {
        // Reports 0 when all lines are valid but none sets this key; real line numbers start at 1.
        if (errorLine)
            *errorLine = 0;
        return false;
    }
    Key() = parsed;
    return true;
}

bool CMobProtoKey::LoadFromFile(const char* fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
    {
        TraceError("CMobProtoKey: cannot read the key file %s", fileName);
        return false;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    int errorLine = 0;
    if (!LoadFromText(contents.str(), &errorLine))
    {
        TraceError("CMobProtoKey: key file %s line %d is not a valid setting; key kept", fileName, errorLine);
        return false;
    }
    return true;
}

bool CMobProtoKey::LoadFromEnvironment()
{
    const char* fileName = std::getenv(kEnvironmentVariable);
    // Without the variable there is nothing to load, which counts as success with the key
    // unchanged.
    if (!fileName || !*fileName)
        return true;
    return LoadFromFile(fileName);
}
