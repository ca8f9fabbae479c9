/*
 * Reads a named key from text made of "name = value" lines, each value being 32 hex digits. Read
 * loads the whole file and hands it to ParseText, which checks every setting and not just the
 * wanted one. ParseText reports a bad line by its number and a missing name as 0, and Read chooses
 * its log message from that. The caller's key changes only on success.
 */
#include "base/KeyFile.h"

#include "base/LogFile.h"

#include <fstream>
#include <sstream>

namespace
{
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
    // Lies outside 0 to 15, so ParseKey can tell a bad character from the digit zero.
    return -1;
}

bool ParseKey(const std::string& hex, CKeyFile::TKey& key)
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
    // The first byte of each group of four is the lowest: the digits "01020304" become 0x04030201.
    // The top byte is widened to unsigned before the shift, because shifting it as an int could
    // reach the sign bit.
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
    // An empty file inserts nothing and leaves text empty, yet still counts as read; ParseText
    // then reports the name as not found.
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
        // Trimming also drops the "\r" that a file with Windows line ends leaves before each "\n".
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        const auto equals = line.find('=');
        TKey value{};
        // The test for "=" has to come first, as the later operands use its position. The split is
        // at the first "=", so a second one lands in the value and fails as a hex digit.
        const bool ok = equals != std::string::npos && IsKeyName(Trim(line.substr(0, equals))) &&
                        ParseKey(Trim(line.substr(equals + 1)), value);
        if (!ok)
        {
            if (errorLine)
                *errorLine = lineNumber;
            return false;
        }
        // The first setting of that name wins. Later duplicates are ignored but must still be well
        // formed.
        if (!found && Trim(line.substr(0, equals)) == keyName)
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
    // Copied only after the last line has passed, so a bad line below the wanted one leaves key
    // untouched.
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
    // The messages give the file, line number or setting name but not the line's text, which keeps
    // key digits out of the log.
    if (errorLine > 0)
        TraceError("%s: key file %s line %d is not a valid setting", owner, fileName, errorLine);
    else
        TraceError("%s: key file %s holds no %s", owner, fileName, keyName);
    return false;
}
