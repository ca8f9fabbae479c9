// Game phase receivers of the world around the player that is not a character: the move to
// another game server, the server clock, the channel, the minimap and atlas marks, the compass
// and the guild mark upload values.
#include "net/PythonNetworkStream.h"

#include "base/LogFile.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonMiniMap.h"
#include "gamedata/PythonPlayer.h"
#include "interface/AbstractApplication.h"
#include "net/RecordReader.h"
#include "script/PythonUtils.h"
#include "world/PythonBackground.h"

#include <cstring>

namespace
{
#pragma pack(push, 1)
// These structs are read straight from the stream, so packing must stay on: the fields here add up
// to 1 + 4 + 4 + 4 + 2 = 15 bytes, while ordinary alignment would typically make it 20.
struct TPacketGCWarp
{
    uint8_t header;
    int32_t x;
    int32_t y;
    uint32_t address;
    uint16_t port;
};
static_assert(sizeof(TPacketGCWarp) == 15);

struct TPacketGCTime
{
    uint8_t header;
    uint32_t time;
};
static_assert(sizeof(TPacketGCTime) == 5);

// The fixed start of a record of variable length. The type decides whether a TCompassPosition is
// read after it.
struct TPacketGCCompassHead
{
    uint8_t header;
    uint16_t size;
    uint8_t type;
};
static_assert(sizeof(TPacketGCCompassHead) == 4);

struct TCompassPosition
{
    uint32_t x;
    uint32_t y;
};

// Followed by count entries of TNPCPosition, packed one after another.
struct TPacketGCNPCPositionHead
{
    uint8_t header;
    uint16_t size;
    uint16_t count;
};
static_assert(sizeof(TPacketGCNPCPositionHead) == 5);

// One entry takes 1 + 25 + 4 + 4 = 34 bytes, and that is the step by which the reader advances
// through the list.
struct TNPCPosition
{
    uint8_t type;
    char name[25];
    int32_t x;
    int32_t y;
};
static_assert(sizeof(TNPCPosition) == 34);

struct TPacketGCCurrentChannel
{
    uint8_t header;
    uint8_t channel;
};

struct TPacketGCTargetUpdate
{
    uint8_t header;
    uint32_t id;
    int32_t x;
    int32_t y;
};
static_assert(sizeof(TPacketGCTargetUpdate) == 13);

struct TPacketGCTargetDelete
{
    uint8_t header;
    uint32_t id;
};

// The record carries no coordinates; those arrive by id in TPacketGCTargetUpdate.
struct TPacketGCTargetCreate
{
    uint8_t header;
    uint32_t id;
    char name[33];
    uint32_t vid;
    uint8_t type;
};
static_assert(sizeof(TPacketGCTargetCreate) == 43);

struct TPacketGCMarkUploadValues
{
    uint8_t header;
    uint32_t low;
    uint32_t high;
};
static_assert(sizeof(TPacketGCMarkUploadValues) == 9);
#pragma pack(pop)

constexpr uint8_t kCompassTypePosition = 1;
constexpr uint8_t kTargetTypeNamedMark = 1;
} // namespace

// The warping state is set and the windows are hidden before the new connection is tried. A failed
// try is handled here through OnConnectFailure, so the result is still true: the record itself was
// read.
bool CPythonNetworkStream::RecvWarpPacket()
{
    TPacketGCWarp record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonSystem* system = CPythonSystem::InstancePtr())
        system->SetWarping(true);
    CallPhaseWindow(PHASE_WINDOW_GAME, "HideWindows");
    SetDirectEnterMode(m_directEnterSlot);
    // A warp to an address that cannot even be tried ends like one that times out: back to
    // the login window, as for a lost connection.
    if (!ConnectAwaitingGreeting(record.address, record.port))
        OnConnectFailure();
    return true;
}

bool CPythonNetworkStream::RecvTimePacket()
{
    TPacketGCTime record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (IAbstractApplication* application = IAbstractApplication::GetSingletonPtr())
        application->SetServerTime(record.time);
    return true;
}

// Takes the whole record by its own size, then checks in two steps that the head and the position
// fit. A record too short for either is logged and gives false.
bool CPythonNetworkStream::RecvCompassPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    TPacketGCCompassHead head;
    if (record.size() < sizeof(head))
    {
        TraceError("CPythonNetworkStream::RecvCompassPacket: a record of %zu bytes has no type", record.size());
        return false;
    }
    // Copied out rather than read through a cast pointer, which would break the aliasing rules for
    // a byte buffer.
    std::memcpy(&head, record.data(), sizeof(head));
    // Other types are passed over without an error, as the record has already left the stream in
    // full.
    if (head.type != kCompassTypePosition)
        return true;
    CRecordReader reader(record.data() + sizeof(head), record.size() - sizeof(head));
    TCompassPosition position{};
    if (!reader.Read(&position))
    {
        TraceError("CPythonNetworkStream::RecvCompassPacket: a record of %zu bytes has no position", record.size());
        return false;
    }
    // The unsigned wire values are turned back into signed coordinates, so 0xFFFFFFFF becomes -1.
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->SetDestinationCompass(static_cast<int32_t>(position.x), static_cast<int32_t>(position.y));
    return true;
}

// Each record replaces the whole list of atlas marks, so a count of zero leaves the list empty.
bool CPythonNetworkStream::RecvNPCPositionPacket()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    TPacketGCNPCPositionHead head;
    if (record.size() < sizeof(head))
    {
        TraceError("CPythonNetworkStream::RecvNPCPositionPacket: a record of %zu bytes has no count", record.size());
        return false;
    }
    std::memcpy(&head, record.data(), sizeof(head));
    CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr();
    if (minimap)
        minimap->ClearAtlasMarkInfo();
    CRecordReader reader(record.data() + sizeof(head), record.size() - sizeof(head));
    // The count is checked against the bytes at every step. With a count of 3 in a record of 5 + 2
    // * 34 = 73 bytes, marks 0 and 1 are registered, then mark 2 fails, is logged and ends the
    // receiver with false.
    for (int i = 0; i < head.count; ++i)
    {
        // Entries are read even without a minimap, so a record that is too short is still noticed.
        TNPCPosition position{};
        if (!reader.Read(&position))
        {
            TraceError("CPythonNetworkStream::RecvNPCPositionPacket: mark %d of %d runs past the record of %zu bytes",
                       i, int(head.count), record.size());
            return false;
        }
        if (minimap)
            minimap->RegisterAtlasMark(position.type, ReadTextField(position.name).c_str(),
                                       static_cast<uint32_t>(position.x), static_cast<uint32_t>(position.y));
    }
    return true;
}

bool CPythonNetworkStream::RecvCurrentChannelPacket()
{
    TPacketGCCurrentChannel record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_NEW_CurrentChannel", "(i)", int(record.channel));
    return true;
}

// The atlas mark and the effect in the world share the target's id and are moved together. Either
// singleton may be absent without holding up the other.
bool CPythonNetworkStream::RecvTargetUpdatePacket()
{
    TPacketGCTargetUpdate record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr())
        minimap->UpdateAtlasMarkPosition(record.id, static_cast<uint32_t>(record.x), static_cast<uint32_t>(record.y));
    if (CPythonBackground* background = CPythonBackground::InstancePtr())
        background->CreateTargetEffect(record.id, record.x, record.y);
    return true;
}

// Removes by id both things a target can have, the minimap mark and the effect in the world.
bool CPythonNetworkStream::RecvTargetDeletePacket()
{
    TPacketGCTargetDelete record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr())
        minimap->RemoveWayPoint(record.id);
    if (CPythonBackground* background = CPythonBackground::InstancePtr())
        background->DeleteTargetEffect(record.id);
    return true;
}

bool CPythonNetworkStream::RecvTargetCreatePacket()
{
    TPacketGCTargetCreate record{};
    if (!Recv(sizeof(record), &record))
        return false;
    const std::string name = ReadTextField(record.name);
    CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr();
    // A named mark gets an atlas entry only. Any other type is tied to a character: its vid goes
    // to the mark and to an effect on that character. The script call after the branches is made
    // for both.
    if (record.type == kTargetTypeNamedMark)
    {
        if (minimap)
            minimap->AddNamedAtlasMark(record.id, name);
    }
    else
    {
        if (minimap)
            minimap->AddNamedAtlasMark(record.id, name, record.vid);
        if (CPythonBackground* background = CPythonBackground::InstancePtr())
            background->CreateCharacterTargetEffect(record.id, record.vid);
    }
    CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_OpenAtlasWindow");
    return true;
}

bool CPythonNetworkStream::RecvMarkUploadValuesPacket()
{
    TPacketGCMarkUploadValues record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // The high half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined. With low 1 and high 2 the result is 0x200000001.
    SetMarkUploadValues(uint64_t(record.low) | (uint64_t(record.high) << 32));
    return true;
}
