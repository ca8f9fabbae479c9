/*
 * Keeps the loaded properties in a map by id and a set of ids that may not be given out again.
 * Register is the way into the map: it reads a file through the pack manager, parses it and stores
 * it under the id found inside. Initialize and Put both end in it, and Erase moves an id from the
 * map to the reserved set, which GetUniqueCRC consults along with the map. In pack mode Put and
 * Erase also update the property pack.
 */
#include "resource/PropertyManager.h"

#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "base/Random.h"
#include "pack/CRC32.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "pack/PackCrypto.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace
{
bool ReadThroughPackManager(const char* fileName, CMappedFile& file, const void** data)
{
    CLumoPackManager* manager = CLumoPackManager::InstancePtr();
    return manager && fileName && manager->Get(file, fileName, data);
}
} // namespace

bool CPropertyManager::Initialize(const char* packName)
{
    if (!packName)
        return true;
    if (!m_pack.Create(&m_fileDict, packName, "", true))
    {
        LogBoxf("Cannot open property pack file (filename %s)", packName);
        return false;
    }
    m_isFileMode = false;
    // The names are copied out first, so the loop that registers them does not depend on the
    // pack's index staying unchanged.
    std::vector<std::string> names;
    for (const auto& [crc, record] : m_pack.GetIndexMap())
        names.emplace_back(record->fileName);
    for (const std::string& name : names)
    {
        // The reserve list holds bare ids and no property header, so it needs its own reader.
        if (LowerAscii(name) == kReserveFileName)
            LoadReservedCRC(name.c_str());
        else
            Register(name.c_str());
    }
    return true;
}

bool CPropertyManager::Register(const char* fileName, CProperty** property)
{
    CMappedFile file;
    const void* data = nullptr;
    if (!ReadThroughPackManager(fileName, file, &data))
        return false;
    auto created = std::make_unique<CProperty>(fileName);
    // Parsing comes before the map is touched, so a file that fails to parse leaves the registered
    // property in place.
    if (!created->ReadFromMemory(data, file.Size(), fileName))
        return false;
    // Ownership moves into the map below and leaves created empty, so the id and the caller's
    // result are taken through this pointer.
    CProperty* raw = created.get();
    const auto found = m_propertyByCRCMap.find(created->GetCRC());
    if (found != m_propertyByCRCMap.end())
    {
        Tracef("Property already registered, replace %s to %s\n", found->second->GetFileName(), fileName);
        // Destroys the property held so far; pointers to it that Get or Register gave out earlier
        // are no longer valid.
        found->second = std::move(created);
    }
    else
    {
        m_propertyByCRCMap.emplace(raw->GetCRC(), std::move(created));
    }
    if (property)
        *property = raw;
    return true;
}

bool CPropertyManager::Get(uint32_t crc, CProperty** property) const
{
    const auto found = m_propertyByCRCMap.find(crc);
    if (found == m_propertyByCRCMap.end())
        return false;
    *property = found->second.get();
    return true;
}

bool CPropertyManager::LoadReservedCRC(const char* fileName)
{
    CMappedFile file;
    const void* data = nullptr;
    if (!ReadThroughPackManager(fileName, file, &data))
        return false;
    CMemoryTextFileLoader lines;
    lines.Bind(static_cast<int>(file.Size()), data);
    for (std::size_t i = 0; i < lines.GetLineCount(); ++i)
    {
        const std::string& line = lines.GetLineString(i);
        if (line.empty())
            continue;
        ReserveCRC(static_cast<uint32_t>(std::strtoul(line.c_str(), nullptr, 10)));
    }
    return true;
}

uint32_t CPropertyManager::GetUniqueCRC(const char* text) const
{
    std::string source = text ? text : "";
    uint32_t crc = GetCRC32(source.data(), source.size());
    // Adds one random digit per round until the id is neither reserved nor in use: "abc" may
    // become "abc7", then "abc73". The result is not recorded here, so a second call before the
    // property is registered can return the same id.
    while (IsReserved(crc) || m_propertyByCRCMap.count(crc))
    {
        source += static_cast<char>('0' + RandomNext() % 10);
        crc = GetCRC32(source.data(), source.size());
    }
    return crc;
}

bool CPropertyManager::Put(const char* fileName, const char* sourceFileName)
{
    if (!fileName || !sourceFileName)
        return false;
    std::error_code error;
    // A bare file name has no parent path, and then there is no folder to create.
    if (std::filesystem::path(fileName).has_parent_path())
        std::filesystem::create_directories(std::filesystem::path(fileName).parent_path(), error);
    if (!std::filesystem::copy_file(sourceFileName, fileName, std::filesystem::copy_options::overwrite_existing, error))
        return false;
    // In pack mode the pack receives the new bytes before Register reads the file back through the
    // pack manager.
    if (!m_isFileMode && !m_pack.PutFromFile(fileName, nullptr, PACK_STORAGE_RAW, ""))
        return false;
    return Register(fileName);
}

bool CPropertyManager::Erase(uint32_t crc)
{
    const auto found = m_propertyByCRCMap.find(crc);
    if (found == m_propertyByCRCMap.end())
        return false;
    // Taken out of the map but kept alive to the end of the method, because its file name is still
    // needed below.
    std::unique_ptr<CProperty> property = std::move(found->second);
    m_propertyByCRCMap.erase(found);
    std::remove(property->GetFileName());
    // Reserved in memory for this run and appended to the reserve file for later ones, so that the
    // id of a removed property is not handed out again.
    ReserveCRC(crc);
    if (!m_isFileMode)
        m_pack.Delete(property->GetFileName());
    if (FILE* reserve = std::fopen(kReserveFileName, "a+"))
    {
        // One decimal id per line, the form LoadReservedCRC reads back.
        std::fprintf(reserve, "%u\r\n", crc);
        const bool written = !std::ferror(reserve);
        if (std::fclose(reserve) != 0 || !written)
            LogBox("Cannot write the CRC file 'property/reserve'.");
    }
    else
    {
        LogBox("Cannot open the CRC file 'property/reserve'.");
    }
    return true;
}

bool CPropertyManager::Erase(const char* fileName)
{
    CProperty* property = nullptr;
    // The id is known only from the file's contents, so the file is registered first; one that
    // cannot be read or parsed is not erased.
    if (!Register(fileName, &property))
        return false;
    return Erase(property->GetCRC());
}

bool CPropertyManager::MakePack()
{
    CLumoPack pack;
    if (!pack.Create(nullptr, "property", "", false))
        return false;
    std::error_code error;
    // Takes only the files directly in the folder, without descending, and stores them under their
    // bare names, without "property/".
    for (const auto& entry : std::filesystem::directory_iterator("property", error))
    {
        if (!entry.is_regular_file())
            continue;
        const std::string bareName = entry.path().filename().string();
        if (!pack.PutFromFile(bareName.c_str(), entry.path().c_str(), PACK_STORAGE_RAW, ""))
            return false;
    }
    return true;
}
