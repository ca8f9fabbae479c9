#pragma once

#include "base/Singleton.h"
#include "pack/LumoPack.h"
#include "resource/Property.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

// Every map-object property, by id, read at map start-up from the "property" folder (file mode)
// or from the property pack, and the ids reserved for removed properties. The property pack
// registers into a dictionary of its own; the files themselves are read through the pack
// manager. Main thread only.
class CPropertyManager : public CSingleton<CPropertyManager>
{
public:
    static constexpr const char* kReserveFileName = "property/reserve";

    CPropertyManager() = default;
    ~CPropertyManager() override = default;

    // Null: file mode. Otherwise opens the pack and registers every entry in it.
    bool Initialize(const char* packName = nullptr);
    bool Register(const char* fileName, CProperty** property = nullptr);
    bool Get(uint32_t crc, CProperty** property) const;
    bool LoadReservedCRC(const char* fileName);
    void ReserveCRC(uint32_t crc) { m_reservedCRCSet.insert(crc); }
    uint32_t GetUniqueCRC(const char* text) const;

    // Editor and tool paths.
    bool Put(const char* fileName, const char* sourceFileName);
    bool Erase(uint32_t crc);
    bool Erase(const char* fileName);
    bool MakePack();

    bool IsFileMode() const { return m_isFileMode; }
    bool IsReserved(uint32_t crc) const { return m_reservedCRCSet.count(crc) != 0; }
    std::size_t GetPropertyCount() const { return m_propertyByCRCMap.size(); }

private:
    bool m_isFileMode = true;
    std::map<uint32_t, std::unique_ptr<CProperty>> m_propertyByCRCMap;
    std::set<uint32_t> m_reservedCRCSet;
    TLumoPackFileDict m_fileDict;
    CLumoPack m_pack;
};
