// Loading phase: the main character's identity, position and points, and the enter-game
// request.
#include "net/PythonNetworkStream.h"

#include "net/PacketItem.h"
#include "net/PacketOfflineshop.h"
#include "net/PacketPoints.h"

#include "actor/FlyingManager.h"
#include "base/LogFile.h"
#include "gamedata/PythonPlayer.h"
#include "model/EffectManager.h"
#include "script/PythonUtils.h"

// Takes in the main character's identity, position and points and sends the request that enters
// the game. On entry the player state, flying objects and effects left from before are cleared,
// and only then are records handled. Each pass of LoadingPhase looks one header up in its own
// table, then in the session records, and otherwise lets GamePhase deal with it. The main
// character layouts all end in SetMainCharacter, which spreads the vid to the stream, the actor
// manager and the player state and starts the load window with the position.
void CPythonNetworkStream::SetLoadingPhase()
{
    SwitchPhase("Loading", "## Network - Loading Phase ##", &CPythonNetworkStream::LoadingPhase, nullptr);
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->Clear();
    if (CFlyingManager* flying = CFlyingManager::InstancePtr())
        flying->DeleteAllInstances();
    if (CEffectManager* effects = CEffectManager::InstancePtr())
        effects->DeleteAllInstances();
    // While this flag is set, SetLoginPhase neither calls OnLoginStart nor clears the account
    // slots, and a login success does not refresh the select window. Resetting it here gives a
    // later login the normal path unless the flag is set again.
    m_directEnter = false;
}

void CPythonNetworkStream::LoadingPhase()
{
    // The four main character headers share one receiver, which peeks the header again to pick the
    // layout.
    static constexpr SPhaseRecord kRecords[] = {
        {HEADER_GC_MAIN_CHARACTER, &CPythonNetworkStream::RecvMainCharacterPacket, true},
        {HEADER_GC_MAIN_CHARACTER2, &CPythonNetworkStream::RecvMainCharacterPacket, true},
        {HEADER_GC_MAIN_CHARACTER3, &CPythonNetworkStream::RecvMainCharacterPacket, true},
        {HEADER_GC_MAIN_CHARACTER4, &CPythonNetworkStream::RecvMainCharacterPacket, true},
        {HEADER_GC_PLAYER_POINTS, &CPythonNetworkStream::RecvMainCharacterPointsPacket, true},
        {HEADER_GC_CHARACTER_UPDATE, &CPythonNetworkStream::RecvCharacterUpdatePacket, true},
        {HEADER_GC_PLAYER_POINT_CHANGE, &CPythonNetworkStream::RecvPointChange, true},
        {HEADER_GC_ITEM_SET_NEW, &CPythonNetworkStream::RecvItemSetNewPacket, true},
        {HEADER_GC_QUICKSLOT_ADD, &CPythonNetworkStream::RecvQuickSlotAddPacket, true},
        // A refused offline-shop record is left as the receiver answered it.
        {HEADER_GC_OFFLINESHOP, &CPythonNetworkStream::RecvOfflineshopPacket, false},
    };
    uint8_t header;
    // The header has no value until CheckPacket succeeds, so this return has to stay ahead of the
    // lookups.
    if (!CheckPacket(&header))
        return;
    // Any other record is the game phase's: a game pass runs at once, still in this phase.
    if (!DispatchPhaseRecord(header, kRecords) && !DispatchPhaseRecord(header, SessionRecords()))
        GamePhase();
}

// The position is handed to the load window exactly as the record gave it, without the conversion
// to local map coordinates. The name pointer is needed only during the call.
void CPythonNetworkStream::SetMainCharacter(uint32_t vid, uint32_t race, uint32_t empire, uint32_t skillGroup,
                                            const char* name, int x, int y)
{
    m_mainActorVid = vid;
    m_mainActorRace = race;
    m_mainActorEmpire = empire;
    m_mainActorSkillGroup = skillGroup;
    m_actorManager->SetMainActor(vid);
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
    {
        // IsMainCharacter compares against the index stored here, so add and update records count
        // as the main character's only after this has run.
        player->SetName(name);
        player->SetMainCharacterIndex(vid);
    }
    if (PyObject* window = GetPhaseWindow(PHASE_WINDOW_LOAD))
        PyCallObjectMethodVoid(window, "LoadData", Py_BuildValue("(ii)", x, y));
    SendClientReportPacket();
}

bool CPythonNetworkStream::RecvMainCharacterPacket()
{
    // Only peeked: every layout begins with this byte, so Recv below must still find it in the
    // buffer.
    uint8_t header = 0;
    if (!Peek(1, &header))
        return false;
    switch (header)
    {
    case HEADER_GC_MAIN_CHARACTER: {
        TPacketGCMainCharacter record{};
        if (!Recv(sizeof(record), &record))
            return false;
        // This layout passes empire 0, which also replaces any earlier m_mainActorEmpire. The
        // string from ReadTextField lives until the end of this statement, long enough for the
        // call.
        SetMainCharacter(record.dwVID, record.wRaceNum, 0, record.bySkillGroup, ReadTextField(record.szName).c_str(),
                         record.lX, record.lY);
        return true;
    }
    case HEADER_GC_MAIN_CHARACTER2: {
        TPacketGCMainCharacter2 record{};
        if (!Recv(sizeof(record), &record))
            return false;
        SetMainCharacter(record.dwVID, record.wRaceNum, record.byEmpire, record.bySkillGroup,
                         ReadTextField(record.szName).c_str(), record.lX, record.lY);
        return true;
    }
    case HEADER_GC_MAIN_CHARACTER3: {
        TPacketGCMainCharacter3 record{};
        if (!Recv(sizeof(record), &record))
            return false;
        // Set ahead of SetMainCharacter, so the music is already chosen when the load window's
        // LoadData runs.
        SetFieldMusic(ReadTextField(record.szBGMName).c_str());
        SetMainCharacter(record.dwVID, record.wRaceNum, record.byEmpire, record.bySkillGroup,
                         ReadTextField(record.szName).c_str(), record.lX, record.lY);
        return true;
    }
    case HEADER_GC_MAIN_CHARACTER4: {
        TPacketGCMainCharacter4 record{};
        if (!Recv(sizeof(record), &record))
            return false;
        SetFieldMusic(ReadTextField(record.szBGMName).c_str(), record.fBGMVol);
        SetMainCharacter(record.dwVID, record.wRaceNum, record.byEmpire, record.bySkillGroup,
                         ReadTextField(record.szName).c_str(), record.lX, record.lY);
        return true;
    }
    default: return false;
    }
}

bool CPythonNetworkStream::RecvMainCharacterPointsPacket()
{
    TPacketGCPoints record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // The position in the points array is the status index itself, so the array in the record must
    // hold at least POINT_MAX_NUM entries.
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        for (uint32_t index = 0; index < POINT_MAX_NUM; ++index)
            player->SetStatus(index, record.points[index]);
    CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshStatus");
    return true;
}

bool CPythonNetworkStream::SendEnterGamePacket()
{
    const uint8_t record = HEADER_CG_ENTERGAME;
    if (!SendRecord(sizeof(record), &record, "Send EnterFrontGamePacket"))
        return false;
    // The wait begins only once the record was accepted, but before the flush, so it is already
    // running if FlushSendBuffer reports a failure.
    AwaitStep(CConnectionStepDeadline::EStep::EnteringGame);
    return FlushSendBuffer();
}
