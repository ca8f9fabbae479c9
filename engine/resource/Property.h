#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One property file: "YPRT", CR LF, then text lines: line 0 the property's id in decimal, every
// further line a key (case-insensitive, stored lower case) and its values (double quotes keep
// blanks inside a value). The first line of a key wins. Main thread only.
class CProperty
{
public:
    explicit CProperty(const char* fileName);
    virtual ~CProperty() = default;

    // False when the bytes are not a property file (the "after FourCC" case is logged).
    bool ReadFromMemory(const void* bytes, uint32_t size, const char* fileName);

    bool GetString(const char* key, const char** value) const;
    bool GetString(const char* key, std::string& value) const;
    bool GetVector(const char* key, std::vector<std::string>& values) const;
    void PutString(const char* key, const char* value);
    void PutVector(const char* key, const std::vector<std::string>& values);
    void Clear() { m_data.clear(); }

    uint32_t GetCRC() const { return m_crc; }
    const char* GetFileName() const { return m_fileName.c_str(); }
    const char* GetBaseName() const;
    std::size_t GetSize() const { return m_data.size(); }
    const std::string& GetCRCText() const { return m_crcText; }
    void SetCRCText(const std::string& text);

    // The file's bytes as the editor writes them.
    std::string Serialise() const;
    // Editor path: writes the property to a temporary file and hands it to the property
    // manager's Put under the given name (a new id is made first when it has none).
    bool Save(const char* fileName);

private:
    std::string m_fileName;
    std::string m_crcText;
    uint32_t m_crc = 0;
    std::map<std::string, std::vector<std::string>> m_data;
};
