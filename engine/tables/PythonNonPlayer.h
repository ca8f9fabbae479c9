#pragma once

#include "base/Singleton.h"
#include "tables/MobTable.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

// The static data of every monster, NPC and stone: one TMobTable record per mob number from
// the mob prototype table, plus the client's NPC wear, mob scale and mob specular tables.
// One instance, owned by the application object; main thread only.
//
// The mob prototype table's payload is deciphered with CMobProtoKey, which the constructor
// reads from its key file when one is configured.
class CPythonNonPlayer : public CSingleton<CPythonNonPlayer>
{
public:
    enum
    {
        WEAR_PART_MAX_NUM = 7,
    };

    static constexpr char kFourCC[4] = {'M', 'M', 'P', 'T'};
    static constexpr std::size_t kHeaderSize = 12;

    using TWearParts = std::array<int, WEAR_PART_MAX_NUM>;

    CPythonNonPlayer();
    ~CPythonNonPlayer() override;

    // Deletes every record and empties the wear, specular and scale tables.
    void Clear();

    // Reads the mob prototype table through the pack manager. False, with the table's records
    // left as they were, when the file cannot be read or is malformed.
    bool LoadNonPlayerData(const char* fileName);
    // The same over bytes already in memory (fileName names them in log lines).
    bool LoadNonPlayerDataFromMemory(const char* fileName, const void* bytes, std::size_t size);

    // The three text tables; false only when the file cannot be opened.
    bool LoadMobScale(const char* fileName);
    bool LoadMobSpecular(const char* fileName);
    bool LoadNPCWear(const char* fileName);

    // The record of a mob number; null when unknown. Every query by number goes through it and
    // answers 0 (false, empty) for an unknown number.
    const TMobTable* GetTable(uint32_t vnum) const;
    std::size_t GetTableCount() const { return m_mobTable.size(); }
    const std::map<uint32_t, std::unique_ptr<TMobTable>>& GetMobTable() const { return m_mobTable; }

    bool GetName(uint32_t vnum, std::string& name) const;
    std::string GetMonsterName(uint32_t vnum) const;
    bool GetInstanceType(uint32_t vnum, uint8_t& type) const;
    uint8_t GetEventType(uint32_t vnum) const;
    // The on-click type of the mob behind a character VID; 0 without such a character.
    uint8_t GetEventTypeByVID(uint32_t vid) const;
    uint32_t GetMonsterLevel(uint32_t vnum) const;
    uint32_t GetMonsterExp(uint32_t vnum) const;
    uint64_t GetMonsterMaxHP(uint32_t vnum) const;
    uint32_t GetMonsterST(uint32_t vnum) const;
    uint32_t GetMonsterDX(uint32_t vnum) const;
    uint32_t GetMobRegenCycle(uint32_t vnum) const;
    uint32_t GetMobRegenPercent(uint32_t vnum) const;
    uint32_t GetMobGoldMin(uint32_t vnum) const;
    uint32_t GetMobGoldMax(uint32_t vnum) const;
    uint32_t GetMonsterDamageMin(uint32_t vnum) const;
    uint32_t GetMonsterDamageMax(uint32_t vnum) const;
    float GetMonsterDamageMultiply(uint32_t vnum) const;
    uint32_t GetMonsterColor(uint32_t vnum) const;
    // The signed resist of an index; 0 for an index of 11 or more.
    int GetResist(uint32_t vnum, uint32_t index) const;
    int GetMonsterResist(uint32_t vnum, uint32_t index) const;
    bool IsAggressive(uint32_t vnum) const;
    bool IsMonsterStone(uint32_t vnum) const;

    // 1.0 when the scale table has no value for the number.
    float GetMobScale(uint32_t vnum) const;
    // Always true; 0.0 when the specular table has no value for the number.
    bool GetSpecularValue(uint32_t vnum, float& value) const;
    const float* GetSpecularEntry(uint32_t vnum) const;

    // The wear value of a part (0 to 6) for an NPC on the named map: the map's own section
    // first, then the section "all"; -1 when neither lists the NPC or the part is 7 or more.
    // The caller passes the current map's name.
    int GetNPCWear(uint32_t vnum, uint32_t part, const std::string& mapName) const;

private:
    bool ReadTextFile(const char* fileName, std::string& text) const;
    void RegisterRecords(const uint8_t* records, uint32_t count);

    std::map<uint32_t, std::unique_ptr<TMobTable>> m_mobTable;
    std::map<std::string, std::map<uint32_t, TWearParts>> m_wearMap;
    std::map<uint32_t, float> m_specularMap;
    std::map<uint32_t, float> m_scaleMap;
};
