/*
 * Drives the client's connection to the server through its phases. SwitchPhase installs the
 * function that reads records for the current phase, and OnProcess runs it once per pass, then
 * checks whether an awaited server step is overdue. Phase records from the server move the client
 * on, while script windows and the handler object are told of changes by method name. A record
 * that a phase does not take is skipped to its end so the next header can be found. The
 * direct-enter flag is shared state that decides who hears of a failed connect.
 */
#include "net/PythonNetworkStream.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "gamedata/PythonPlayer.h"
#include "net/PacketHeaderMap.h"
#include "platform/net/SecureRandom.h"
#include "script/PythonUtils.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace
{
// The bytes are wiped while size() still covers them; clear() alone would set the length to zero
// and leave the characters in the buffer.
void WipeString(std::string& text)
{
    platform::net::WipeMemory(text.data(), text.size());
    text.clear();
}
} // namespace

CPythonNetworkStream::CPythonNetworkStream()
{
    m_guildNames.fill({});
    ClearAccountSlots();
    // Set before SetOffLinePhase so that SwitchPhase sees the same name and does not run a leave
    // function, as no phase has been entered yet.
    m_phaseName = "OffLine";
    SetOffLinePhase();
}

CPythonNetworkStream::~CPythonNetworkStream()
{
    Tracen("PythonNetworkMainStream Clear");
    // Wiped here because the string destructors would release their buffers without overwriting
    // them.
    ClearLoginSecrets();
}

// Drops the script objects this stream holds. Afterwards CallHandler and CallPhaseWindow find
// nothing to call and return quietly, until new objects are set.
void CPythonNetworkStream::ReleaseScriptObjects()
{
    m_handler.Clear();
    for (CScriptObjectHolder& window : m_phaseWindows)
        window.Clear();
    m_serverCommandParserWindow.Clear();
}

void CPythonNetworkStream::SwitchPhase(const char* name, const char* banner, void (CPythonNetworkStream::*process)(),
                                       void (CPythonNetworkStream::*leave)())
{
    // The outgoing phase's leave function runs before anything is replaced, so it still sees its
    // own phase name. Entering the phase that is already current skips it but renews the start
    // time and both functions.
    if (m_phaseName != name)
        m_leaveFunction.Run();
    Tracen("");
    Tracen(banner);
    Tracen("");
    m_phaseName = name;
    m_phaseStartTime = TimerGetMSec();
    m_processFunction.Set(this, process);
    if (leave)
        m_leaveFunction.Set(this, leave);
    else
        m_leaveFunction.Clear();
}

void CPythonNetworkStream::SetOffLinePhase()
{
    SwitchPhase("OffLine", "## Network - OffLine Phase ##", &CPythonNetworkStream::OffLinePhase, nullptr);
    // Turns step deadlines off until a connect that wants them sets the flag again.
    m_stepsHaveDeadlines = false;
    m_stepDeadline.Clear();
    UpdateRichPresence(false);
    m_directEnter = false;
    m_directEnterSlot = 0;
    m_observerCount = 0;
    m_bettingMoney = 0;
}

void CPythonNetworkStream::SetHandShakePhase()
{
    SwitchPhase("HandShake", "## Network - Hand Shake Phase ##", &CPythonNetworkStream::HandShakePhase, nullptr);
    // On a direct enter the login window is not part of the flow, so it is not told.
    if (!m_directEnter)
        CallPhaseWindow(PHASE_WINDOW_LOGIN, "OnHandShake");
}

void CPythonNetworkStream::SetSelectPhase()
{
    SwitchPhase("Select", "## Network - Select Phase ##", &CPythonNetworkStream::SelectPhase, nullptr);
    m_stepDeadline.Done(CConnectionStepDeadline::EStep::LoginAnswer);
    // Direct enter wins over the empire check: the character was chosen beforehand, so the client
    // goes straight to loading. Otherwise an empire ID of 0 leads to the empire choice and any
    // other value to the character list.
    if (m_directEnter)
        CallHandler("SetLoadingPhase");
    else if (m_empireId != 0)
        CallHandler("SetSelectCharacterPhase");
    else
        CallHandler("SetSelectEmpirePhase");
}

void CPythonNetworkStream::CallPhaseWindow(int index, const char* method)
{
    PyObject* window = GetPhaseWindow(index);
    if (!window)
        return;
    PyCallObjectMethodVoid(window, method, Py_BuildValue("()"));
}

// The format has to build a tuple, as the "()" of the plain overload does: one integer needs
// "(i)", since "i" builds a bare int. The arguments are built after the window check, so the early
// return leaves no object behind.
void CPythonNetworkStream::CallPhaseWindow(int index, const char* method, const char* format, ...)
{
    PyObject* window = GetPhaseWindow(index);
    if (!window)
        return;
    va_list arguments;
    va_start(arguments, format);
    PyObject* args = Py_VaBuildValue(format, arguments);
    va_end(arguments);
    PyCallObjectMethodVoid(window, method, args);
}

void CPythonNetworkStream::CallHandler(const char* method)
{
    if (!m_handler.Get())
        return;
    PyCallObjectMethodVoid(m_handler.Get(), method, Py_BuildValue("()"));
}

// An index outside 0 to PHASE_WINDOW_NUM - 1 is ignored; a valid one replaces the window held
// there.
void CPythonNetworkStream::SetPhaseWindow(int index, PyObject* window)
{
    if (index < 0 || index >= PHASE_WINDOW_NUM)
        return;
    m_phaseWindows[index].Set(window);
}

// Clears the slot only if it still holds the given window. When a new window registers before the
// old one closes, the old one's late call leaves the new one in place.
void CPythonNetworkStream::ClearPhaseWindow(int index, PyObject* window)
{
    if (index < 0 || index >= PHASE_WINDOW_NUM || m_phaseWindows[index].Get() != window)
        return;
    m_phaseWindows[index].Clear();
}

// Null stands for both an empty slot and an index out of range; CallPhaseWindow treats the two
// alike.
PyObject* CPythonNetworkStream::GetPhaseWindow(int index) const
{
    if (index < 0 || index >= PHASE_WINDOW_NUM)
        return nullptr;
    return m_phaseWindows[index].Get();
}

void CPythonNetworkStream::SetLoginInfo(const char* id, const char* password, const char* text3, const char* text4)
{
    // The old secrets are wiped before the assignments, which could reuse or free their buffers
    // without overwriting them. The password and the two texts must therefore not point into the
    // stored strings. Null is stored as an empty string.
    ClearLoginSecrets();
    m_loginId = id ? id : "";
    m_password = password ? password : "";
    m_loginText3 = text3 ? text3 : "";
    m_loginText4 = text4 ? text4 : "";
}

void CPythonNetworkStream::ClearLoginSecrets()
{
    WipeString(m_password);
    WipeString(m_loginText3);
    WipeString(m_loginText4);
}

// Copies 16 bytes. The 4 in the parameter is not enforced by the language, so the caller must pass
// at least four words.
void CPythonNetworkStream::SetClientKey(const uint32_t key[4])
{
    std::memcpy(m_clientKey.data(), key, sizeof(uint32_t) * 4);
}

// Does not check the slot: it must lie in 0 to PLAYER_PER_ACCOUNT5 - 1. The guild name is a
// std::string, so it is cleared by its own method and must not be zeroed as raw memory.
void CPythonNetworkStream::ClearAccountSlot(int slot)
{
    std::memset(&m_players[slot], 0, sizeof(TSimplePlayer));
    m_guildIds[slot] = 0;
    m_guildNames[slot].clear();
}

void CPythonNetworkStream::ClearAccountSlots()
{
    for (int slot = 0; slot < PLAYER_PER_ACCOUNT5; ++slot)
        ClearAccountSlot(slot);
}

// Connection callbacks.

bool CPythonNetworkStream::ConnectToServer(const char* host, int port)
{
    // Set before Connect, because OnConnectSuccess starts the greeting wait through AwaitStep,
    // which does nothing while the flag is off. Clearing the deadline drops a wait left from an
    // earlier connection.
    m_stepsHaveDeadlines = true;
    m_stepDeadline.Clear();
    return Connect(host, port);
}

// The same as ConnectToServer for a numeric address: the flag and the cleared deadline have to be
// in place before the connect.
bool CPythonNetworkStream::ConnectAwaitingGreeting(uint32_t address, int port)
{
    m_stepsHaveDeadlines = true;
    m_stepDeadline.Clear();
    return Connect(address, port);
}

// Starts the time limit for one server step, counted from now. Connections made without the flag
// run with no limit.
void CPythonNetworkStream::AwaitStep(CConnectionStepDeadline::EStep step)
{
    if (m_stepsHaveDeadlines)
        m_stepDeadline.Await(step, TimerGetMSec());
}

// Checked once the pass has read what came: a reply that arrived while the client itself was
// busy (a long frame) is taken, not timed out.
void CPythonNetworkStream::CheckStepDeadline()
{
    // Unread bytes, even part of a record, count as a sign of life and put the check off to a
    // later pass.
    if (GetRecvBufferSize() > 0 || !IsOpen())
        return;
    const CConnectionStepDeadline::EStep step = m_stepDeadline.TakeExpired(TimerGetMSec());
    if (step == CConnectionStepDeadline::EStep::None)
        return;
    char ip[32];
    GetConnectAddress().GetIPText(ip, sizeof(ip));
    // The limit is printed in whole seconds, so 2500 ms would read as 2. The address is taken
    // while the connection is still open.
    TraceError("CPythonNetworkStream - the server at %s:%u sent no %s within %u seconds; back to the login window", ip,
               unsigned(GetConnectAddress().GetPort()), CConnectionStepDeadline::Describe(step),
               unsigned(CConnectionStepDeadline::LimitMs(step) / 1000));
    m_stepsHaveDeadlines = false;
    // The login window's own connect reports a failed connect there; any later step (a warp
    // among them) goes back to the login window, as a refused warp does.
    const bool fromLoginWindow = !m_directEnter && step != CConnectionStepDeadline::EStep::EnteringGame &&
                                 (m_phaseName == "OffLine" || m_phaseName == "HandShake" || m_phaseName == "Login");
    // fromLoginWindow is worked out before this call, so it describes the phase in which the step
    // ran out and not what follows the disconnect.
    Disconnect();
    if (fromLoginWindow)
        CallPhaseWindow(PHASE_WINDOW_LOGIN, "OnConnectFailure");
    else
        CallHandler("SetLoginPhase");
}

// The base class finishes its own work first; then the wait for the server's greeting begins.
void CPythonNetworkStream::OnConnectSuccess()
{
    CNetworkStream::OnConnectSuccess();
    AwaitStep(CConnectionStepDeadline::EStep::Greeting);
}

void CPythonNetworkStream::OnConnectFailure()
{
    m_stepsHaveDeadlines = false;
    m_stepDeadline.Clear();
    // A direct enter has no login window waiting for the result, so the handler is asked to return
    // to the login phase. In the other case the login window reports the failure itself.
    if (m_directEnter)
    {
        char ip[32];
        GetConnectAddress().GetIPText(ip, sizeof(ip));
        TraceError("CPythonNetworkStream - the game server at %s:%u cannot be reached; back to the login window", ip,
                   unsigned(GetConnectAddress().GetPort()));
        CallHandler("SetLoginPhase");
    }
    else
        CallPhaseWindow(PHASE_WINDOW_LOGIN, "OnConnectFailure");
}

// Ends the deadline first, so that a wait on the lost connection cannot expire later, and then
// sends the player back to the login.
void CPythonNetworkStream::OnRemoteDisconnect()
{
    m_stepsHaveDeadlines = false;
    m_stepDeadline.Clear();
    CallHandler("SetLoginPhase");
}

bool CPythonNetworkStream::OnProcess()
{
    if (m_enterGameRequested)
    {
        // Cleared before the call, so a request made while the handler runs is kept for the next
        // pass instead of being lost.
        m_enterGameRequested = false;
        CallHandler("SetGamePhase");
    }
    m_actorManager->Update();
    RunPhaseProcess();
    // Comes after the phase function, which has by then read what arrived and had the chance to
    // complete the awaited step.
    CheckStepDeadline();
    return true;
}

// Runs the phase function once, between resetting the pass's ping and clock flags and leaving the
// pass. The phase function may itself switch phases, as a phase record does.
void CPythonNetworkStream::RunPhaseProcess()
{
    m_pingAnsweredInPass = false;
    m_passClockRead = false;
    m_inPass = true;
    m_processFunction.Run();
    // A pass answers pings in bursts and their answers leave together with the next flush:
    // one clock read stamps them all.
    if (m_pingAnsweredInPass)
        m_lastPingTime = PassClock();
    // Stays set until the ping stamp is taken, so that PassClock returns the pass's cached reading
    // there.
    m_inPass = false;
}

// Within a pass the timer is read on first use and that value is returned from then on: three
// calls in one pass cost one read and agree. Outside a pass every call reads the timer.
uint32_t CPythonNetworkStream::PassClock()
{
    if (!m_inPass)
        return TimerGetMSec();
    if (!m_passClockRead)
    {
        m_passClock = TimerGetMSec();
        m_passClockRead = true;
    }
    return m_passClock;
}

// Framing.

void CPythonNetworkStream::ProtocolError(const char* what, int header, long long value)
{
    TraceError("CPythonNetworkStream - protocol error: %s (header %d, value %lld, phase %s); closing the connection",
               what, header, value, m_phaseName.c_str());
    // The record boundary is lost at this point, so the unread bytes are dropped before closing
    // and cannot be parsed as records.
    ClearRecvBuffer();
    CloseByRemote();
}

// Expects *byte to hold the next unread byte. Each turn consumes one zero and peeks at the byte
// behind it: with 0, 0, 4 waiting, two bytes are consumed and 4 is returned but stays unread.
// False means the data ran out first.
bool CPythonNetworkStream::SkipZeroBytes(uint8_t* byte)
{
    while (*byte == 0)
    {
        if (!Recv(1))
            return false;
        if (!Peek(1, byte))
            return false;
    }
    return true;
}

// The bytes after an unknown header cannot be framed, so the connection is closed through the
// remote-close path (the player is back at the login with a line in the log) rather than
// quitting the whole client with the misframed connection left open: a stray byte from a server
// is bad input to refuse, not a reason to end the program.
void CPythonNetworkStream::RefuseUnknownHeader(uint8_t header)
{
    TraceError("Unknown packet header: %d, last: %d %d", header, m_headerBeforeLast, m_lastHeader);
    ProtocolError("unknown header", header, 0);
}

namespace
{
// The header and the total length that a size-prefixed record begins with.
template <typename TLength>
struct TSizePrefix
{
    uint8_t header;
    // Packing puts size right behind the header, for 3 bytes in all with a 16-bit length and 5
    // with a 32-bit one. Padded, the struct would take 4 or 8 and size would be read from the
    // wrong offset.
    TLength size;
} __attribute__((packed));

// False when the prefix itself has not fully arrived.
template <typename TLength>
bool PeekSizePrefix(const CNetworkStream& stream, uint32_t* size, uint32_t* prefixSize)
{
    // Peeked and not consumed, so the receiver later reads the record from its header. When it
    // returns false the outputs are left untouched.
    TSizePrefix<TLength> head;
    if (!stream.Peek(sizeof(head), &head))
        return false;
    *size = head.size;
    *prefixSize = sizeof(head);
    return true;
}
} // namespace

// On entry *recordSize holds the size known for the header; for a size-prefixed record it is
// replaced by the total length once all of it has arrived. False means either that more bytes are
// needed or that ProtocolError has closed the connection.
bool CPythonNetworkStream::FrameSizePrefixed(uint8_t header, int sizeKind, int* recordSize)
{
    const bool large = sizeKind == PACKET_SIZE_DYNAMIC32;
    // A kind other than the two prefixed ones is treated as fixed and just needs *recordSize bytes
    // waiting.
    if (!large && sizeKind != PACKET_SIZE_DYNAMIC16)
        return HasRecvBytes(*recordSize);
    uint32_t size = 0;
    uint32_t prefixSize = 0;
    if (!(large ? PeekSizePrefix<uint32_t>(*this, &size, &prefixSize)
                : PeekSizePrefix<uint16_t>(*this, &size, &prefixSize)))
        return false;
    // The length includes its own prefix, so a 16-bit record claiming 2 bytes is refused, as its
    // prefix alone takes 3. A length above the buffer's capacity could never arrive whole and
    // would stall the stream.
    if (size < prefixSize || size > static_cast<uint32_t>(GetRecvBufferCapacity()))
    {
        ProtocolError("record length outside the frame", header, size);
        return false;
    }
    if (!HasRecvBytes(static_cast<int>(size)))
    {
        if (large)
            Tracef("CPythonNetworkStream::CheckPacket - Not enough LARGE dynamic packet size: header %d packet size: "
                   "%d\n",
                   header, static_cast<int>(size));
        else
            Tracef("CPythonNetworkStream::CheckPacket - Not enough dynamic packet size: header %d packet size: %d\n",
                   header, static_cast<int>(size));
        // Nothing has been consumed, so the same record is framed again from its header when more
        // bytes are there.
        return false;
    }
    *recordSize = static_cast<int>(size);
    return true;
}

// Runs the first entry whose header matches. True means the header is listed, even if its receiver
// failed; false lets the caller look elsewhere. A failed receiver leads to the skip in
// RecvNotHandledPacket only where reportFailure is set.
bool CPythonNetworkStream::DispatchPhaseRecord(uint8_t header, std::span<const SPhaseRecord> records)
{
    for (const SPhaseRecord& record : records)
    {
        if (record.header != header)
            continue;
        if (!(this->*record.receive)() && record.reportFailure)
            RecvNotHandledPacket(header);
        return true;
    }
    return false;
}

std::span<const CPythonNetworkStream::SPhaseRecord> CPythonNetworkStream::SessionRecords()
{
    // Static storage keeps the returned span valid after the function ends.
    static constexpr SPhaseRecord kRecords[] = {
        {HEADER_GC_PING, &CPythonNetworkStream::RecvPingPacket, true},
        {HEADER_GC_HYBRIDCRYPT_KEYS, &CPythonNetworkStream::RecvHybridCryptKeysPacket, false},
        {HEADER_GC_HYBRIDCRYPT_SDB, &CPythonNetworkStream::RecvHybridCryptSDBPacket, false},
        {HEADER_GC_PHASE, &CPythonNetworkStream::RecvPhasePacket, true},
    };
    return kRecords;
}

// Common receivers.

bool CPythonNetworkStream::RecvUnknownPacket(uint8_t header)
{
    if (header == 0)
        return true;
    TraceError("Unprocessed packet header %d, state %s\n", header, m_phaseName.c_str());
    // Passing 0 avoids a second log line while the rest of the record is still skipped.
    RecvNotHandledPacket(0);
    return true;
}

bool CPythonNetworkStream::RecvNotHandledPacket(uint8_t header)
{
    if (header != 0)
        TraceError("Phase %s does not handle this header (header: %d, last: %d, %d)", m_phaseName.c_str(), header,
                   m_headerBeforeLast, m_lastHeader);
    // The record was framed whole: skip what is left of it so the next header is read at a
    // record boundary.
    const int consumed = m_currentRecordStartUnread - GetRecvBufferSize();
    // With 100 bytes unread at the record's start, 96 now and a record of 10, 4 were consumed and
    // 6 are skipped. A receiver that read the whole record leaves 0, and nothing is skipped.
    const int remaining = m_currentRecordSize - consumed;
    if (remaining > 0)
        SkipRecv(remaining);
    m_currentRecordSize = 0;
    m_currentRecordStartUnread = 0;
    return true;
}

bool CPythonNetworkStream::RecvPhasePacket()
{
    TPacketGCPhase record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // Phase 0 goes through the script handler, while the others call their phase setter directly.
    // An unlisted phase changes nothing and still returns true, because the record was read whole.
    switch (record.phase)
    {
    case 0: CallHandler("SetLoginPhase"); break;
    case 1: SetHandShakePhase(); break;
    case 2: SetLoginPhase(); break;
    case 3:
        SetSelectPhase();
        UpdateRichPresence(false);
        DownloadGuildMarks();
        break;
    case 4: SetLoadingPhase(); break;
    case 5:
        SetGamePhase();
        UpdateRichPresence(true);
        break;
    default: break;
    }
    return true;
}

bool CPythonNetworkStream::RecvPingPacket()
{
    if (IsTraceEnabled())
        Tracef("recv ping packet. (securitymode %u)\n", 0u);
    // The ping record is just its header byte, so this consumes all of it.
    if (!Recv(1))
        return false;
    m_pingAnsweredInPass = true;
    // Sent with plain Send and not SendRecord, so no sequence follows the pong.
    const uint8_t pong = HEADER_CG_PONG;
    // The ping was read whole: a pong that finds the send buffer full is a failure of its own,
    // not a record this phase does not know.
    if (!Send(sizeof(pong), &pong))
        TraceError("CPythonNetworkStream - the answer to a ping cannot be sent: the send buffer is full");
    return true;
}

// Queues the record and then its sequence. If the record does not fit, the sequence is not sent
// either, so the two stay paired. A null errorLine makes the failure silent.
bool CPythonNetworkStream::SendRecord(int size, const void* record, const char* errorLine)
{
    if (!Send(size, record))
    {
        if (errorLine)
            Tracen(errorLine);
        return false;
    }
    return SendSequence();
}

// Operations behind the net module.

void CPythonNetworkStream::SetSkillGroupFake(uint32_t group)
{
    // Changes the group on the client alone; nothing is sent to the server. The skill slots are
    // cleared before the window refreshes, so it draws the new state.
    m_mainActorSkillGroup = group;
    if (CPythonPlayer* player = CPythonPlayer::InstancePtr())
        player->ClearSkillSlots(false);
    CallPhaseWindow(PHASE_WINDOW_GAME, "RefreshCharacter");
}

bool CPythonNetworkStream::DirectEnter(int slot)
{
    if (slot < 0 || slot >= PLAYER_PER_ACCOUNT5)
        return false;
    // The mode is set before connecting, so that OnConnectFailure takes the direct-enter path. The
    // step-deadline flag keeps whatever value it had.
    SetDirectEnterMode(slot);
    return Connect(m_players[slot].lAddr, m_players[slot].wPort);
}

// Stores the slot unchecked; DirectEnter checks it first. SetOffLinePhase resets both values.
void CPythonNetworkStream::SetDirectEnterMode(int slot)
{
    m_directEnter = true;
    m_directEnterSlot = slot;
}

// A bad slot and a field that is not an integer both give 0, which a caller cannot tell from a
// stored 0. The name, address and guild name are read through the string version.
int64_t CPythonNetworkStream::GetAccountCharacterSlotDataInteger(int slot, int field) const
{
    if (slot < 0 || slot >= PLAYER_PER_ACCOUNT5)
        return 0;
    const TSimplePlayer& player = m_players[slot];
    switch (field)
    {
    case ACCOUNT_CHARACTER_SLOT_ID: return player.dwID;
    case ACCOUNT_CHARACTER_SLOT_RACE: return player.byJob;
    case ACCOUNT_CHARACTER_SLOT_LEVEL: return player.byLevel;
    case ACCOUNT_CHARACTER_SLOT_STR: return player.byST;
    case ACCOUNT_CHARACTER_SLOT_DEX: return player.byDX;
    case ACCOUNT_CHARACTER_SLOT_HTH: return player.byHT;
    case ACCOUNT_CHARACTER_SLOT_INT: return player.byIQ;
    case ACCOUNT_CHARACTER_SLOT_PLAYTIME: return player.dwPlayMinutes;
    case ACCOUNT_CHARACTER_SLOT_FORM: return player.wMainPart;
    case ACCOUNT_CHARACTER_SLOT_PORT: return player.wPort;
    case ACCOUNT_CHARACTER_SLOT_GUILD_ID: return m_guildIds[slot];
    case ACCOUNT_CHARACTER_SLOT_CHANGE_NAME_FLAG: return player.bChangeName;
    case ACCOUNT_CHARACTER_SLOT_HAIR: return player.wHairPart;
    case ACCOUNT_CHARACTER_SLOT_ACCE: return player.wAccePart;
    case ACCOUNT_CHARACTER_SLOT_WING: return player.wWingPart;
    default: return 0;
    }
}

std::string CPythonNetworkStream::GetAccountCharacterSlotDataString(int slot, int field) const
{
    if (slot < 0 || slot >= PLAYER_PER_ACCOUNT5)
        return {};
    const TSimplePlayer& player = m_players[slot];
    switch (field)
    {
    case ACCOUNT_CHARACTER_SLOT_NAME: return ReadTextField(player.szName);
    case ACCOUNT_CHARACTER_SLOT_ADDR: {
        unsigned char bytes[4];
        // The bytes are printed in memory order, with no swap by the host's byte order. The
        // longest result is 15 characters and a terminator, well within text.
        std::memcpy(bytes, &player.lAddr, sizeof(bytes));
        char text[32];
        std::snprintf(text, sizeof(text), "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
        return text;
    }
    case ACCOUNT_CHARACTER_SLOT_GUILD_NAME: return m_guildNames[slot];
    default: return {};
    }
}

// Keys match without regard to case, so "observer_count" works too. A null or unknown key gives 0.
int CPythonNetworkStream::GetBettingGuildWarValue(const char* key) const
{
    if (!key)
        return 0;
    if (strcasecmp(key, "OBSERVER_COUNT") == 0)
        return static_cast<int>(m_observerCount);
    if (strcasecmp(key, "BETTING_MONEY") == 0)
        return static_cast<int>(m_bettingMoney);
    return 0;
}

// The order of registration is the index SendEmoticon takes. Null is stored as an empty string and
// so still uses up an index; a full list refuses the text.
bool CPythonNetworkStream::RegisterEmoticonString(const char* text)
{
    if (m_emoticonStrings.size() >= EMOTICON_STRING_MAX)
    {
        TraceError("Can't register emoticon string... vector is full (size:%d)",
                   static_cast<int>(m_emoticonStrings.size()));
        return false;
    }
    m_emoticonStrings.emplace_back(text ? text : "");
    return true;
}

bool CPythonNetworkStream::SendEmoticon(int index)
{
    // An index with no text sends nothing and returns true, so the caller does not see it as a
    // send failure.
    if (index < 0 || static_cast<std::size_t>(index) >= m_emoticonStrings.size())
        return true;
    return SendChatPacket(m_emoticonStrings[index].c_str(), 0);
}

void CPythonNetworkStream::SetMarkServer(const char* host, int port)
{
    m_markServerAddress.Set(host, port);
}

// Leaves the volume as it was; the overload below sets both. Null is stored as an empty name.
void CPythonNetworkStream::SetFieldMusic(const char* fileName)
{
    m_fieldMusicFileName = fileName ? fileName : "";
}

void CPythonNetworkStream::SetFieldMusic(const char* fileName, float volume)
{
    SetFieldMusic(fileName);
    m_fieldMusicVolume = volume;
}

// The OffLine phase follows only phase records.
void CPythonNetworkStream::OffLinePhase()
{
    uint8_t header;
    // Handles at most one record per pass and returns while none is ready.
    if (!CheckPacket(&header))
        return;
    // RecvPhasePacket runs only for a phase header, so a record of another kind is still unread
    // when it is skipped.
    if (header != HEADER_GC_PHASE || !RecvPhasePacket())
        RecvNotHandledPacket(header);
}
