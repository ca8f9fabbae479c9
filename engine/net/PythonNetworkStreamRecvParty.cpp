// Game phase receivers of the party, the marriage partner and the friend and block lists.
#include "net/PythonNetworkStream.h"

#include "actor/InstanceBase.h"
#include "base/LogFile.h"
#include "gamedata/PythonMessenger.h"
#include "gamedata/PythonPlayer.h"
#include "interface/AbstractCharacterManager.h"
#include "net/RecordReader.h"
#include "script/PythonUtils.h"

#include <cstring>

namespace
{
#pragma pack(push, 1)
// The structs in this block are packed to one byte so that Recv can fill them straight from the
// stream. Without packing, leaderVID would move from offset 1 to offset 4 and every field after a
// header byte would be read wrongly.
struct TPacketGCPartyInvite
{
    uint8_t header;
    uint32_t leaderVID;
};

struct TPacketGCPartyAdd
{
    uint8_t header;
    uint32_t pid;
    // Holds a name of at most 24 bytes plus a terminator; the receiver turns it into a string with
    // ReadTextField.
    char name[25];
};
static_assert(sizeof(TPacketGCPartyAdd) == 30);

struct TPacketGCPartyUpdate
{
    uint8_t header;
    uint32_t pid;
    uint8_t state;
    uint8_t percentHP;
    // RecvPartyUpdate walks this array up to TPartyMemberInfo::AFFECT_SLOT_COUNT, so that constant
    // must not exceed 7.
    int16_t affects[7];
};
// 1 + 4 + 1 + 1 + 7 * 2 = 21 bytes; a changed field type would make Recv take the wrong number of
// bytes and upset every later packet.
static_assert(sizeof(TPacketGCPartyUpdate) == 21);

struct TPacketGCPartyRemove
{
    uint8_t header;
    uint32_t pid;
};

struct TPacketGCPartyParameter
{
    uint8_t header;
    uint8_t distributeMode;
};

// Used for both linking and unlinking. It ties a party member's pid to the vid of a character.
struct TPacketGCPartyLink
{
    uint8_t header;
    uint32_t pid;
    uint32_t vid;
};
static_assert(sizeof(TPacketGCPartyLink) == 9);

struct TPacketGCLoverInfo
{
    uint8_t header;
    char name[25];
    uint8_t lovePoint;
};
static_assert(sizeof(TPacketGCLoverInfo) == 27);

struct TPacketGCLovePointUpdate
{
    uint8_t header;
    uint8_t lovePoint;
};

struct TPacketGCMessengerHead
{
    uint8_t header;
    uint16_t size;
    uint8_t subheader;
};
static_assert(sizeof(TPacketGCMessengerHead) == 4);
#pragma pack(pop)

// The value 3 has no name here; RecvMessenger ignores it like any other unlisted sub-header.
enum
{
    MESSENGER_SUBHEADER_GC_LIST = 0,
    MESSENGER_SUBHEADER_GC_LOGIN = 1,
    MESSENGER_SUBHEADER_GC_LOGOUT = 2,
    MESSENGER_SUBHEADER_GC_BLOCK_LIST = 4,
    MESSENGER_SUBHEADER_GC_BLOCK_LOGIN = 5,
    MESSENGER_SUBHEADER_GC_BLOCK_LOGOUT = 6,
    MESSENGER_SUBHEADER_GC_REMOVE_FRIEND = 7,
};

// A messenger name is a character name: at most 24 bytes.
constexpr std::size_t kMessengerNameMax = 24;

// Gives null both when there is no character manager and when the manager does not find the vid,
// so callers need only one check.
CInstanceBase* FindCharacter(uint32_t vid)
{
    IAbstractCharacterManager* characters = IAbstractCharacterManager::GetSingletonPtr();
    return characters ? characters->GetInstancePtr(vid) : nullptr;
}

// Reads a length byte and a name of that length; false (with a log line) when it runs past the
// record or is longer than a character name.
bool ReadMessengerName(CRecordReader& reader, std::string* name)
{
    uint8_t length = 0;
    char text[256];
    // The length must fit in what is left: a length of 10 with 6 bytes remaining is refused. A
    // record that ends before the length byte takes the same path.
    if (!reader.Read(&length) || reader.Remaining() < length)
    {
        TraceError("CPythonNetworkStream::RecvMessenger: a name runs past the record");
        return false;
    }
    if (length > kMessengerNameMax)
    {
        TraceError("CPythonNetworkStream::RecvMessenger: a name of %d bytes is longer than %zu; refused", int(length),
                   kMessengerNameMax);
        return false;
    }
    // The reads need no check, since the remaining bytes were compared with the length above and
    // the length is at most 24 by now.
    for (uint8_t i = 0; i < length; ++i)
        reader.Read(&text[i]);
    *name = std::string(text, strnlen(text, length));
    return true;
}
} // namespace

bool CPythonNetworkStream::RecvPartyInvite()
{
    TPacketGCPartyInvite record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CInstanceBase* leader = FindCharacter(record.leaderVID);
    // A missing leader is logged but returns true, because the record was taken whole and the
    // stream is still in step. False is kept for a failed Recv.
    if (!leader)
    {
        TraceError(" CPythonNetworkStream::RecvPartyInvite - Failed to find leader instance [%d]\n",
                   int(record.leaderVID));
        return true;
    }
    const std::string& name = leader->GetNameString();
    // The N format hands the reference made by Py_BuildText over to the tuple, so it must not be
    // released here as well.
    CallGameWindow("RecvPartyInviteQuestion", Py_BuildValue("(IN)", record.leaderVID, Py_BuildText(name)));
    Tracef(" >> RecvPartyInvite : %d, %s\n", int(record.leaderVID), name.c_str());
    return true;
}

bool CPythonNetworkStream::RecvPartyAdd()
{
    TPacketGCPartyAdd record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // The player gets the member before the game window is told, so a window handler that asks the
    // player already finds the new pid.
    const std::string name = ReadTextField(record.name);
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->AppendPartyMember(record.pid, name.c_str());
    CallGameWindow("AddPartyMember", Py_BuildValue("(IN)", record.pid, Py_BuildText(name)));
    Tracef(" >> RecvPartyAdd : %d, %s\n", int(record.pid), name.c_str());
    return true;
}

bool CPythonNetworkStream::RecvPartyUpdate()
{
    TPacketGCPartyUpdate record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    TPartyMemberInfo* member = nullptr;
    if (!player)
        return true;
    // An update for a pid that is not in the party is logged and dropped; the record itself has
    // been consumed, hence true.
    if (!player->GetPartyMemberPtr(record.pid, &member))
    {
        TraceError("CPythonNetworkStream::RecvPartyUpdate(dwPID=%u) - Failed to find party member", record.pid);
        return true;
    }
    // member points at the player's own entry, which the update below may overwrite. The state is
    // copied first so that the later comparison still sees the old value.
    const uint8_t oldState = member->byState;
    player->UpdatePartyMemberInfo(record.pid, record.state, record.percentHP);
    for (uint8_t slot = 0; slot < TPartyMemberInfo::AFFECT_SLOT_COUNT; ++slot)
        player->UpdatePartyMemberAffect(record.pid, slot, record.affects[slot]);
    CallPhaseWindow(PHASE_WINDOW_GAME, "UpdatePartyMemberInfo", "(I)", record.pid);
    uint32_t vid = 0;
    // The target board is refreshed only if the member has a known vid and the state really
    // changed; an update that brings just new HP skips it.
    if (player->PartyMemberPIDToVID(record.pid, &vid) && oldState != record.state)
        CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshTargetBoardByVID", "(I)", vid);
    return true;
}

bool CPythonNetworkStream::RecvPartyRemove()
{
    TPacketGCPartyRemove record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CallPhaseWindow(PHASE_WINDOW_GAME, "RemovePartyMember", "(I)", record.pid);
    Tracef(" >> RecvPartyRemove : %d\n", int(record.pid));
    return true;
}

bool CPythonNetworkStream::RecvRequestMakeGuild()
{
    // The record is this one byte. It still has to be received, or it would be taken for the start
    // of the next packet.
    uint8_t header;
    if (!Recv(sizeof(header), &header))
    {
        Tracen("RecvRequestMakeGuild Packet Error");
        return false;
    }
    CallPhaseWindow(PHASE_WINDOW_GAME, "AskGuildName");
    return true;
}

bool CPythonNetworkStream::RecvPartyParameter()
{
    TPacketGCPartyParameter record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CallPhaseWindow(PHASE_WINDOW_GAME, "ChangePartyParameter", "(i)", int(record.distributeMode));
    Tracef(" >> RecvPartyParameter : %d\n", int(record.distributeMode));
    return true;
}

bool CPythonNetworkStream::RecvPartyLink()
{
    TPacketGCPartyLink record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->LinkPartyMember(record.pid, record.vid);
    CallPhaseWindow(PHASE_WINDOW_GAME, "LinkPartyMember", "(II)", record.pid, record.vid);
    Tracef(" >> RecvPartyLink : %d, %d\n", int(record.pid), int(record.vid));
    return true;
}

bool CPythonNetworkStream::RecvPartyUnlink()
{
    TPacketGCPartyLink record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CPythonPlayer* player = CPythonPlayer::InstancePtr();
    if (player)
        player->UnlinkPartyMember(record.pid);
    // When the vid is the player's own character, the window drops the links of all members;
    // otherwise just that of the given pid. Without a player object the single unlink is used.
    if (player && player->IsMainCharacterIndex(record.vid))
        CallPhaseWindow(PHASE_WINDOW_GAME, "UnlinkAllPartyMember");
    else
        CallPhaseWindow(PHASE_WINDOW_GAME, "UnlinkPartyMember", "(I)", record.pid);
    Tracef(" >> RecvPartyUnlink : %d, %d\n", int(record.pid), int(record.vid));
    return true;
}

bool CPythonNetworkStream::RecvLoverInfoPacket()
{
    TPacketGCLoverInfo record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // The N format passes ownership of the new text object to the tuple, as in the party
    // receivers.
    CallGameWindow("BINARY_LoverInfo",
                   Py_BuildValue("(Ni)", Py_BuildText(ReadTextField(record.name)), int(record.lovePoint)));
    return true;
}

bool CPythonNetworkStream::RecvLovePointUpdatePacket()
{
    TPacketGCLovePointUpdate record{};
    if (!Recv(sizeof(record), &record))
        return false;
    CallPhaseWindow(PHASE_WINDOW_GAME, "BINARY_UpdateLovePoint", "(i)", int(record.lovePoint));
    return true;
}

// Takes the whole record first, then decodes it by sub-header. The list forms are applied entry by
// entry inside the first switch; the forms with a single name only read it there and are applied
// by the second switch.
bool CPythonNetworkStream::RecvMessenger()
{
    std::vector<uint8_t> record;
    if (!RecvSizedRecord(record))
        return false;
    TPacketGCMessengerHead head;
    // This check must come before the copy of the head and before the size subtraction below,
    // which would wrap for a record under 4 bytes.
    if (record.size() < sizeof(head))
    {
        TraceError("CPythonNetworkStream::RecvMessenger: a record of %zu bytes has no sub-header", record.size());
        return false;
    }
    std::memcpy(&head, record.data(), sizeof(head));
    CRecordReader reader(record.data() + sizeof(head), record.size() - sizeof(head));
    CPythonMessenger* messenger = CPythonMessenger::InstancePtr();
    std::string name;

    switch (head.subheader)
    {
    case MESSENGER_SUBHEADER_GC_LIST:
    case MESSENGER_SUBHEADER_GC_BLOCK_LIST: {
        const bool friends = head.subheader == MESSENGER_SUBHEADER_GC_LIST;
        // The list has no count; entries run to the end of the record. An entry is a state byte, a
        // length byte and the name, so a four-letter name takes 1 + 1 + 4 = 6 bytes. An empty list
        // is valid and calls nothing.
        while (reader.Remaining() > 0)
        {
            uint8_t state = 0;
            // A broken entry ends the record with false, but the entries before it have already
            // been passed to the messenger and stay applied.
            if (!reader.Read(&state) || !ReadMessengerName(reader, &name))
                return false;
            // Without a messenger the loop still walks the entries, so a malformed record is
            // reported the same way.
            if (!messenger)
                continue;
            // Only the lowest bit counts: a state of 3 means online, a state of 2 offline.
            const bool online = (state & 1) != 0;
            if (friends)
                online ? messenger->OnFriendLogin(name.c_str()) : messenger->OnFriendLogout(name.c_str());
            else
                online ? messenger->OnBlockLogin(name.c_str()) : messenger->OnBlockLogout(name.c_str());
        }
        return true;
    }
    // These carry one name without a state byte, since the sub-header itself says what happened.
    case MESSENGER_SUBHEADER_GC_LOGIN:
    case MESSENGER_SUBHEADER_GC_LOGOUT:
    case MESSENGER_SUBHEADER_GC_BLOCK_LOGIN:
    case MESSENGER_SUBHEADER_GC_BLOCK_LOGOUT:
    case MESSENGER_SUBHEADER_GC_REMOVE_FRIEND:
        if (!ReadMessengerName(reader, &name))
            return false;
        break;
    // An unknown sub-header is skipped without an error; its record has already been taken in
    // full.
    default: return true;
    }

    if (messenger)
    {
        switch (head.subheader)
        {
        case MESSENGER_SUBHEADER_GC_LOGIN: messenger->OnFriendLogin(name.c_str()); break;
        case MESSENGER_SUBHEADER_GC_LOGOUT: messenger->OnFriendLogout(name.c_str()); break;
        case MESSENGER_SUBHEADER_GC_BLOCK_LOGIN: messenger->OnBlockLogin(name.c_str()); break;
        case MESSENGER_SUBHEADER_GC_BLOCK_LOGOUT: messenger->OnBlockLogout(name.c_str()); break;
        // The default stands for REMOVE_FRIEND, the only value left after the first switch has
        // filtered the rest. A sub-header added there needs its own case here, or it would remove
        // a friend.
        default: messenger->RemoveFriend(name.c_str()); break;
        }
    }
    // Runs after the messenger has the new state, and only for logins; a logout or a removal does
    // not refresh the board from here.
    if (head.subheader == MESSENGER_SUBHEADER_GC_LOGIN || head.subheader == MESSENGER_SUBHEADER_GC_BLOCK_LOGIN)
        CallGameWindow("RefreshTargetBoardByName", Py_BuildValue("(N)", Py_BuildText(name)));
    return true;
}
