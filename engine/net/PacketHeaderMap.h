#pragma once

#include <cstdint>
#include <map>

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

// Header number -> size and kind of a record.
class CNetworkPacketHeaderMap
{
public:
    virtual ~CNetworkPacketHeaderMap() = default;
    void Set(int header, const TPacketHeaderInfo& info);
    bool Get(int header, TPacketHeaderInfo* info) const;
    std::size_t Size() const { return m_headers.size(); }

private:
    std::map<int, TPacketHeaderInfo> m_headers;
};

// The records the game server sends. Built once, read-only afterwards.
class CMainPacketHeaderMap : public CNetworkPacketHeaderMap
{
public:
    CMainPacketHeaderMap();
    static const CMainPacketHeaderMap& Get();
    using CNetworkPacketHeaderMap::Get;
};
