// Select phase: empire choice, character creation, deletion, renaming and selection.
#include "net/PythonNetworkStream.h"

#include "base/LogFile.h"
#include "script/PythonUtils.h"

// Sends the player's choices about empire and characters and applies the server's answers to the
// account slots. SelectPhase routes each record to a receiver, which changes m_players first and
// then calls the select or create window, so scripts find the slot already up to date. The
// requests for creating, deleting and renaming only fill and send a record; the slot changes when
// the answer arrives. The empire choice is the exception and is stored as soon as it is sent.
void CPythonNetworkStream::SelectPhase()
{
    // The login success receivers are shared with the login phase, so the character list can be
    // filled again while this phase is running.
    static constexpr SPhaseRecord kRecords[] = {
        {HEADER_GC_LOGIN_SUCCESS3, &CPythonNetworkStream::RecvLoginSuccessPacket3, true},
        {HEADER_GC_LOGIN_SUCCESS5, &CPythonNetworkStream::RecvLoginSuccessPacket5, true},
        {HEADER_GC_PLAYER_CREATE_SUCCESS, &CPythonNetworkStream::RecvPlayerCreateSuccessPacket, true},
        {HEADER_GC_PLAYER_CREATE_FAILURE, &CPythonNetworkStream::RecvCreateFailurePacket, true},
        {HEADER_GC_PLAYER_DELETE_SUCCESS, &CPythonNetworkStream::RecvDeleteSuccessPacket, true},
        {HEADER_GC_PLAYER_DELETE_WRONG_SOCIAL_ID, &CPythonNetworkStream::RecvDeleteFailurePacket, true},
        {HEADER_GC_PLAYER_POINT_CHANGE, &CPythonNetworkStream::RecvPointChangeInSelectPhase, false},
        {HEADER_GC_EMPIRE, &CPythonNetworkStream::RecvEmpirePacket, true},
        {HEADER_GC_CHANGE_NAME, &CPythonNetworkStream::RecvChangeNamePacket, true},
        {HEADER_GC_HANDSHAKE_OK, &CPythonNetworkStream::RecvHandshakeOKPacket, false},
        {HEADER_GC_HANDSHAKE, &CPythonNetworkStream::RecvHandshakePacket, false},
    };
    uint8_t header;
    if (!CheckPacket(&header))
        return;
    if (!DispatchPhaseRecord(header, kRecords) && !DispatchPhaseRecord(header, SessionRecords()))
        RecvNotHandledPacket(header);
}

// Point changes are not kept before the game phase.
bool CPythonNetworkStream::RecvPointChangeInSelectPhase()
{
    // The bytes are taken and dropped. The count must equal the size of the record, or the next
    // header would be read from the wrong place.
    return Recv(25);
}

bool CPythonNetworkStream::RecvPlayerCreateSuccessPacket()
{
    TPacketGCPlayerCreateSuccess record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // The slot comes from the record and is used as an array index, so a value equal to
    // PLAYER_PER_ACCOUNT5 is already out of range. The answer is still true because the record has
    // been consumed.
    if (record.bAccountCharacterSlot >= PLAYER_PER_ACCOUNT5)
    {
        TraceError(
            "CPythonNetworkStream::RecvPlayerCreateSuccessPacket - OUT OF RANGE SLOT(%d) > PLATER_PER_ACCOUNT(%d)",
            record.bAccountCharacterSlot, PLAYER_PER_ACCOUNT5);
        return true;
    }
    m_players[record.bAccountCharacterSlot] = record.kSimplePlayerInfomation;
    CallPhaseWindow(PHASE_WINDOW_CREATE, "OnCreateSuccess");
    return true;
}

bool CPythonNetworkStream::RecvCreateFailurePacket()
{
    TPacketGCCreateFailure record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // Both windows are told, each only if it exists, and get the same reason code.
    for (const int index : {static_cast<int>(PHASE_WINDOW_CREATE), static_cast<int>(PHASE_WINDOW_SELECT)})
        if (PyObject* window = GetPhaseWindow(index))
            PyCallObjectMethodVoid(window, "OnCreateFailure", Py_BuildValue("(i)", record.bType));
    return true;
}

bool CPythonNetworkStream::RecvDeleteSuccessPacket()
{
    TPacketGCDestroyCharacterSuccess record{};
    if (!Recv(sizeof(record), &record))
        return false;
    if (record.account_index >= PLAYER_PER_ACCOUNT5)
        return true;
    // Emptied before OnDeleteSuccess, so a window that reads the slot in that call finds it
    // cleared.
    ClearAccountSlot(record.account_index);
    if (PyObject* window = GetPhaseWindow(PHASE_WINDOW_SELECT))
        PyCallObjectMethodVoid(window, "OnDeleteSuccess", Py_BuildValue("(i)", record.account_index));
    return true;
}

bool CPythonNetworkStream::RecvDeleteFailurePacket()
{
    // One byte, the header, is all that is read, so the window is told of the failure without a
    // reason.
    if (!Recv(1))
        return false;
    CallPhaseWindow(PHASE_WINDOW_SELECT, "OnDeleteFailure");
    return true;
}

// The answer names the character by its id, not by its slot, so the slot is searched for. Only the
// first match is renamed, and this happens even when there is no select window.
bool CPythonNetworkStream::RecvChangeNamePacket()
{
    TPacketGCChangeName record{};
    if (!Recv(sizeof(record), &record))
        return false;
    PyObject* window = GetPhaseWindow(PHASE_WINDOW_SELECT);
    for (int slot = 0; slot < PLAYER_PER_ACCOUNT5; ++slot)
    {
        if (m_players[slot].dwID != record.pid)
            continue;
        m_players[slot].bChangeName = 0;
        const std::string name = ReadTextField(record.name);
        CopyTextField(m_players[slot].szName, name);
        if (window)
            PyCallObjectMethodVoid(window, "OnChangeName", Py_BuildValue("(iN)", slot, Py_BuildText(name)));
        return true;
    }
    // No slot has this id. The window learns of it through OnCreateFailure with the fixed code
    // 100, the same method that RecvCreateFailurePacket calls with the server's code.
    if (window)
        PyCallObjectMethodVoid(window, "OnCreateFailure", Py_BuildValue("(i)", 100));
    return true;
}

bool CPythonNetworkStream::SendSelectEmpirePacket(uint32_t empire)
{
    const TPacketCGEmpire record{HEADER_CG_EMPIRE, static_cast<uint8_t>(empire)};
    if (!SendRecord(sizeof(record), &record, "SendSelectEmpirePacket - Error"))
        return false;
    // Kept without waiting for an answer; a later RecvEmpirePacket replaces it with the server's
    // value.
    m_empireId = empire;
    return true;
}

// The four values go to con, intel, str and dex in that order, so callers must pass them that way
// round. Numbers are cut to the width of their fields: the race must fit 16 bits, the slot, shape
// and four values 8 bits, and a slot of 256 would be sent as 0.
bool CPythonNetworkStream::SendCreateCharacterPacket(uint32_t slot, const char* name, uint32_t race, uint32_t shape,
                                                     uint32_t value1, uint32_t value2, uint32_t value3, uint32_t value4)
{
    TPacketCGPlayerCreate record{};
    record.header = HEADER_CG_PLAYER_CREATE;
    record.index = static_cast<uint8_t>(slot);
    CopyTextField(record.name, name ? name : "");
    record.job = static_cast<uint16_t>(race);
    record.shape = static_cast<uint8_t>(shape);
    record.con = static_cast<uint8_t>(value1);
    record.intel = static_cast<uint8_t>(value2);
    record.str = static_cast<uint8_t>(value3);
    record.dex = static_cast<uint8_t>(value4);
    return SendRecord(sizeof(record), &record, "Failed to SendCreateCharacterPacket");
}

bool CPythonNetworkStream::SendDestroyCharacterPacket(uint32_t slot, const char* privateCode)
{
    TPacketCGPlayerDelete record{};
    record.header = HEADER_CG_PLAYER_DELETE;
    record.index = static_cast<uint8_t>(slot);
    // A null code is sent as an empty text.
    CopyTextField(record.private_code, privateCode ? privateCode : "");
    return SendRecord(sizeof(record), &record, "SendDestroyCharacterPacket");
}

bool CPythonNetworkStream::SendSelectCharacterPacket(uint32_t slot)
{
    const TPacketCGPlayerSelect record{HEADER_CG_PLAYER_SELECT, static_cast<uint8_t>(slot)};
    return SendRecord(sizeof(record), &record, "SendSelectCharacterPacket - Error");
}

// Leaves the slot's name alone; RecvChangeNamePacket stores the new one once the server has
// confirmed it.
bool CPythonNetworkStream::SendChangeNamePacket(uint32_t slot, const char* name)
{
    TPacketCGChangeName record{};
    record.header = HEADER_CG_CHANGE_NAME;
    record.index = static_cast<uint8_t>(slot);
    CopyTextField(record.name, name ? name : "");
    return SendRecord(sizeof(record), &record, "Failed to SendChangeNamePacket");
}
