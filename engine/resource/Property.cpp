/*
 * Holds one property as a map from lower-case keys to lists of values, together with its file name
 * and its id as text and number. ReadFromMemory fills the map from file bytes, the Get and Put
 * methods work on it, and Serialise turns it back into bytes. Save gives a property without an id
 * a new one, writes the bytes to a temporary file and passes that to the manager's Put.
 */
#include "resource/Property.h"

#include "base/FilePath.h"
#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "resource/PropertyManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

namespace
{
// Folds ASCII letters only and takes null as an empty key. Lookups and stores both go through it,
// so "TreeSize" and "treesize" meet in one entry.
std::string LowerKey(const char* key)
{
    std::string lower(key ? key : "");
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string NormaliseFileName(const char* fileName)
{
    std::string normalised;
    NormalizePath(fileName ? fileName : "", normalised);
    return normalised;
}
} // namespace

CProperty::CProperty(const char* fileName) : m_fileName(NormaliseFileName(fileName)) {}

const char* CProperty::GetBaseName() const
{
    const std::size_t slash = m_fileName.rfind('/');
    return m_fileName.c_str() + (slash == std::string::npos ? 0 : slash + 1);
}

void CProperty::SetCRCText(const std::string& text)
{
    m_crcText = text;
    // Parsed in 64 bits and then cut to 32, so an id above 2147483647, such as 4000000000, keeps
    // its value. Text without a leading number gives 0.
    m_crc = static_cast<uint32_t>(std::strtoll(text.c_str(), nullptr, 10));
}

bool CProperty::ReadFromMemory(const void* bytes, uint32_t size, const char* fileName)
{
    const auto* data = static_cast<const char*>(bytes);
    if (!data || size < 4 || std::memcmp(data, "YPRT", 4) != 0)
        return false;
    if (size < 6 || data[4] != '\r' || data[5] != '\n')
    {
        TraceError("CProperty::ReadFromMemory: File format error after FourCC: %s\n", fileName ? fileName : "");
        return false;
    }
    m_fileName = NormaliseFileName(fileName);
    CMemoryTextFileLoader lines;
    if (!lines.Bind(static_cast<int>(size - 6), data + 6))
        return false;
    SetCRCText(lines.GetLineString(0));
    TTokenVector tokens;
    for (std::size_t i = 1; i < lines.GetLineCount(); ++i)
    {
        if (!lines.SplitLine(i, tokens, " \t") || tokens.empty())
            continue;
        const std::string key = LowerKey(tokens[0].c_str());
        // The map is not cleared before reading, so keys the object already holds also win over
        // the file's.
        if (m_data.find(key) != m_data.end())
            continue;
        // A key alone on its line is stored with an empty list: GetString then reports false, but
        // GetVector true.
        m_data.emplace(key, std::vector<std::string>(tokens.begin() + 1, tokens.end()));
    }
    return true;
}

// The returned pointer refers to text inside the map and lasts only until that key is replaced,
// the map is cleared or the property is destroyed.
bool CProperty::GetString(const char* key, const char** value) const
{
    const auto found = m_data.find(LowerKey(key));
    if (found == m_data.end() || found->second.empty())
        return false;
    *value = found->second.front().c_str();
    return true;
}

bool CProperty::GetString(const char* key, std::string& value) const
{
    const char* text = nullptr;
    if (!GetString(key, &text))
        return false;
    value = text;
    return true;
}

bool CProperty::GetVector(const char* key, std::vector<std::string>& values) const
{
    const auto found = m_data.find(LowerKey(key));
    if (found == m_data.end())
        return false;
    // Appends, so whatever the caller's vector already held stays in front.
    values.insert(values.end(), found->second.begin(), found->second.end());
    return true;
}

void CProperty::PutString(const char* key, const char* value)
{
    m_data[LowerKey(key)] = {value ? value : ""};
}

void CProperty::PutVector(const char* key, const std::vector<std::string>& values)
{
    // Unlike PutString, which replaces the whole list, this leaves an existing key as it was.
    m_data.emplace(LowerKey(key), values);
}

std::string CProperty::Serialise() const
{
    std::string out = "YPRT\r\n" + m_crcText + "\r\n";
    for (const auto& [key, values] : m_data)
    {
        // Lines come out in the map's key order, not in the order they were read. A treesize of 5
        // becomes the key, two tabs and "5" in quotes.
        out += key;
        out += '\t';
        for (const std::string& value : values)
            out += "\t\"" + value + "\"";
        out += "\r\n";
    }
    return out;
}

bool CProperty::Save(const char* fileName)
{
    CPropertyManager* manager = CPropertyManager::InstancePtr();
    if (!manager || !fileName)
        return false;
    if (m_crcText.empty())
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[32];
        std::snprintf(stamp, sizeof(stamp), "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                      local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        SetCRCText(std::to_string(manager->GetUniqueCRC((std::string(stamp) + fileName).c_str())));
    }
    const char* temporary = CreateTempFileName();
    if (!temporary || !*temporary)
        return false;
    const std::string temporaryName = temporary;
    {
        // The enclosing block closes the stream before Put copies the file. Binary mode keeps the
        // CR LF pairs as Serialise made them.
        std::ofstream out(temporaryName, std::ios::binary | std::ios::trunc);
        out << Serialise();
        if (!out)
            return false;
    }
    const bool ok = manager->Put(fileName, temporaryName.c_str());
    std::remove(temporaryName.c_str());
    return ok;
}
