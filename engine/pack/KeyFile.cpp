/*
 * Finds one named 128-bit key in a text of "name = hex" lines. Read loads the whole file and hands
 * it to ParseText, which checks each setting with IsKeyName and ParseKey; Read then turns a
 * failure into one log line. The error line number carries the reason: positive for a malformed
 * line, 0 for an absent name.
 */
#include "pack/KeyFile.h"

#include "base/LogFile.h"
#include "base/StringUtil.h"

#include <fstream>
#include <sstream>

namespace
{
bool ParseKey(const std::string& hex, CKeyFile::TKey& key)
{
    uint8_t bytes[16];
    if (!ParseHexBytes(hex, bytes, sizeof(bytes)))
        return false;
    // Hex digits that start with 01020304 give key[0] = 0x04030201.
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
    // An empty file still returns true with empty text, so Read reports the name as absent, not
    // the file as unreadable.
    contents << file.rdbuf();
    text = contents.str();
    return true;
}
} // namespace

bool CKeyFile::ParseText(const std::string& text, const char* keyName, TKey& key, int* errorLine)
{
    std::istringstream stream(text);
    std::string line;
    int lineNumber = 0;
    bool found = false;
    TKey parsed{};
    while (std::getline(stream, line))
    {
        ++lineNumber;
        line = TrimBlanks(line);
        if (line.empty() || line[0] == '#')
            continue;
        const auto equals = line.find('=');
        TKey value{};
        // The test for "=" comes first because the substr calls rely on its position.
        const bool ok = equals != std::string::npos && IsKeyName(TrimBlanks(line.substr(0, equals))) &&
                        ParseKey(TrimBlanks(line.substr(equals + 1)), value);
        if (!ok)
        {
            if (errorLine)
                *errorLine = lineNumber;
            return false;
        }
        // There is no early exit after a match: a malformed line further down still fails the
        // whole text, and a repeated name does not replace the first value.
        if (!found && TrimBlanks(line.substr(0, equals)) == keyName)
        {
            parsed = value;
            found = true;
        }
    }
    if (!found)
    {
        if (errorLine)
            *errorLine = 0;
        return false;
    }
    key = parsed;
    return true;
}

bool CKeyFile::Read(const char* fileName, const char* keyName, TKey& key, const char* owner)
{
    std::string text;
    if (!fileName || !ReadWholeFile(fileName, text))
    {
        TraceError("%s: cannot read the key file %s", owner, fileName ? fileName : "(null)");
        return false;
    }
    int errorLine = 0;
    if (ParseText(text, keyName, key, &errorLine))
        return true;
    if (errorLine > 0)
        TraceError("%s: key file %s line %d is not a valid setting", owner, fileName, errorLine);
    else
        TraceError("%s: key file %s holds no %s", owner, fileName, keyName);
    return false;
}
