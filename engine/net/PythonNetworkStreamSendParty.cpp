// Friend and block list requests and party requests.
#include "net/PythonNetworkStream.h"
#include "net/RequestPacket.h"

#include "base/LogFile.h"
#include "interface/AbstractPlayer.h"

// Sends the friend and block list requests and the party requests. The messenger senders differ
// only in subheader and go through two helpers, one for a vid and one for a name, which pass head
// and body to SendPieces together. Each party sender fills one record, queues it with Send and
// then calls SendSequence, whose result it returns. Leaving a party has no record of its own: it
// runs through the removal of a member, with the player's own vid turned into a pid on the way.
bool CPythonNetworkStream::SendMessengerVid(uint8_t subheader, uint32_t vid)
{
    const TPacketCGSubHead head{HEADER_CG_MESSENGER, subheader};
    return SendPieces({{&head, sizeof(head)}, {&vid, sizeof(vid)}});
}

bool CPythonNetworkStream::SendMessengerName(uint8_t subheader, const char* name)
{
    const TPacketCGSubHead head{HEADER_CG_MESSENGER, subheader};
    // The whole array is sent whatever the length of the name, so every name request has the same
    // size. A null name goes out as an empty one.
    char field[MESSENGER_NAME_FIELD];
    CopyTextField(field, name ? name : "");
    return SendPieces({{&head, sizeof(head)}, {field, sizeof(field)}});
}

bool CPythonNetworkStream::SendMessengerAddByVIDPacket(uint32_t vid)
{
    return SendMessengerVid(MESSENGER_SUBHEADER_CG_ADD_BY_VID, vid);
}

bool CPythonNetworkStream::SendMessengerAddByNamePacket(const char* name)
{
    if (!SendMessengerName(MESSENGER_SUBHEADER_CG_ADD_BY_NAME, name))
        return false;
    Tracef(" SendMessengerAddByNamePacket : %s\n", name ? name : "");
    return true;
}

bool CPythonNetworkStream::SendMessengerRemovePacket(const char* name, const char* refreshName)
{
    if (!SendMessengerName(MESSENGER_SUBHEADER_CG_REMOVE, name))
        return false;
    // Runs as soon as the request is queued, without waiting for an answer from the server, and is
    // skipped if sending failed. The text handed to the window is refreshName, which may differ
    // from the name sent.
    CallGameWindowWithText("RefreshTargetBoardByName", refreshName);
    return true;
}

bool CPythonNetworkStream::SendMessengerAddBlockByVIDPacket(uint32_t vid)
{
    return SendMessengerVid(MESSENGER_SUBHEADER_CG_ADD_BLOCK_BY_VID, vid);
}

bool CPythonNetworkStream::SendMessengerAddBlockByNamePacket(const char* name)
{
    if (!SendMessengerName(MESSENGER_SUBHEADER_CG_ADD_BLOCK_BY_NAME, name))
        return false;
    Tracef(" SendMessengerAddBlockByNamePacket : %s\n", name ? name : "");
    return true;
}

bool CPythonNetworkStream::SendMessengerRemoveBlockPacket(const char* name, const char* refreshName)
{
    if (!SendMessengerName(MESSENGER_SUBHEADER_CG_REMOVE_BLOCK, name))
        return false;
    CallGameWindowWithText("RefreshTargetBoardByName", refreshName);
    return true;
}

bool CPythonNetworkStream::SendPartyInvitePacket(uint32_t vid)
{
    const TPacketCGPartyInvite record{HEADER_CG_PARTY_INVITE, vid};
    // The sequence call below has to come after the record and is left out if the record was not
    // queued. The trace line is written between the two, so it shows that the record was queued,
    // not that the whole method succeeded.
    if (!Send(sizeof(record), &record))
    {
        Tracenf("CPythonNetworkStream::SendPartyInvitePacket [%ud] - PACKET SEND ERROR", vid);
        return false;
    }
    Tracef(" << SendPartyInvitePacket : %d\n", vid);
    return SendSequence();
}

bool CPythonNetworkStream::SendPartyInviteAnswerPacket(uint32_t leaderVid, uint8_t accept)
{
    // accept is passed on unchecked, so the caller decides which value means yes or no.
    const TPacketCGPartyInviteAnswer record{HEADER_CG_PARTY_INVITE_ANSWER, leaderVid, accept};
    if (!Send(sizeof(record), &record))
    {
        Tracenf("CPythonNetworkStream::SendPartyInviteAnswerPacket [%ud %ud] - PACKET SEND ERROR", leaderVid, accept);
        return false;
    }
    Tracef(" << SendPartyInviteAnswerPacket : %d, %d\n", leaderVid, accept);
    return SendSequence();
}

bool CPythonNetworkStream::SendPartyRemovePacket(uint32_t pid)
{
    const TPacketCGPartyRemove record{HEADER_CG_PARTY_REMOVE, pid};
    if (!Send(sizeof(record), &record))
    {
        Tracenf("CPythonNetworkStream::SendPartyRemovePacket [%ud] - PACKET SEND ERROR", pid);
        return false;
    }
    Tracef(" << SendPartyRemovePacket : %d\n", pid);
    return SendSequence();
}

// The removal record holds a pid, so the vid is first looked up among the party members. With no
// player object or no match nothing is sent and the answer is still true; a caller cannot read
// true as proof that a request went out.
bool CPythonNetworkStream::SendPartyRemovePacketVID(uint32_t vid)
{
    IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    uint32_t pid = 0;
    if (!player || !player->PartyMemberVIDToPID(vid, &pid))
        return true;
    return SendPartyRemovePacket(pid);
}

// Passes the main character's vid to SendPartyRemovePacketVID, which finds the pid and calls
// SendPartyRemovePacket. If the player is not found among the party members, the call ends there
// with true.
bool CPythonNetworkStream::SendPartyExitPacket()
{
    IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr();
    if (!player)
        return true;
    return SendPartyRemovePacketVID(player->GetMainCharacterIndex());
}

bool CPythonNetworkStream::SendPartySetStatePacket(uint32_t pid, uint8_t role, uint8_t flag)
{
    // The member is named by pid here, whereas the skill request below names its target by vid.
    // Both are 32-bit numbers, so the compiler will not notice a mix-up.
    const TPacketCGPartySetState record{HEADER_CG_PARTY_SET_STATE, pid, role, flag};
    if (!Send(sizeof(record), &record))
    {
        Tracenf("CPythonNetworkStream::SendPartySetStatePacket(%ud, %ud) - PACKET SEND ERROR", pid, role);
        return false;
    }
    Tracef(" << SendPartySetStatePacket : %d, %d, %d\n", pid, role, flag);
    return SendSequence();
}

bool CPythonNetworkStream::SendPartyUseSkillPacket(uint8_t skill, uint32_t targetVid)
{
    const TPacketCGPartyUseSkill record{HEADER_CG_PARTY_USE_SKILL, skill, targetVid};
    if (!Send(sizeof(record), &record))
    {
        Tracenf("CPythonNetworkStream::SendPartyUseSkillPacket(%ud, %ud) - PACKET SEND ERROR", skill, targetVid);
        return false;
    }
    Tracef(" << SendPartyUseSkillPacket : %d, %d\n", skill, targetVid);
    return SendSequence();
}

bool CPythonNetworkStream::SendPartyParameterPacket(uint8_t distributeMode)
{
    const TPacketCGPartyParameter record{HEADER_CG_PARTY_PARAMETER, distributeMode};
    if (!Send(sizeof(record), &record))
    {
        Tracenf("CPythonNetworkStream::SendPartyParameterPacket(%d) - PACKET SEND ERROR", distributeMode);
        return false;
    }
    Tracef(" << SendPartyParameterPacket : %d\n", distributeMode);
    return SendSequence();
}
