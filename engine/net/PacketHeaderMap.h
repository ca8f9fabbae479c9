#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum EPacketSizeKind : int32_t
{
    PACKET_SIZE_FIXED = 0,
    PACKET_SIZE_DYNAMIC16 = 1, // a 16-bit total length follows the header
    PACKET_SIZE_DYNAMIC32 = 2, // a 32-bit total length follows the header
};

struct TPacketHeaderInfo
{
    int32_t iPacketSize = 0; // whole record for fixed records; the fixed part otherwise
    int32_t iSizeKind = PACKET_SIZE_FIXED;
};

// Header number (0-255) -> size and kind of a record. Framing asks once per record, so the
// entries sit in a flat table indexed by the header byte. A header outside 0-255 can never
// arrive on the wire: Set ignores it and Get reports it unknown.
class CNetworkPacketHeaderMap
{
public:
    static constexpr int kHeaderCount = 256;

    virtual ~CNetworkPacketHeaderMap() = default;
    void Set(int header, const TPacketHeaderInfo& info);
    bool Get(int header, TPacketHeaderInfo* info) const
    {
        if (static_cast<unsigned>(header) >= static_cast<unsigned>(kHeaderCount) || !m_entries[header].known)
            return false;
        *info = m_entries[header].info;
        return true;
    }
    std::size_t Size() const { return m_size; }

private:
    struct TEntry
    {
        TPacketHeaderInfo info;
        bool known = false;
    };

    std::array<TEntry, kHeaderCount> m_entries{};
    std::size_t m_size = 0;
};

// The records the game server sends. Built once, read-only afterwards.
class CMainPacketHeaderMap : public CNetworkPacketHeaderMap
{
public:
    CMainPacketHeaderMap();
    // Inline: framing asks for the map once per record.
    static const CMainPacketHeaderMap& Get()
    {
        static const CMainPacketHeaderMap map;
        return map;
    }
    using CNetworkPacketHeaderMap::Get;
};
