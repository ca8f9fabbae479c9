// HandShake and Login phases: time synchronisation, the login records and the account's
// character list.
#include "net/PythonNetworkStream.h"

#include "net/AccountConnector.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "config/LocaleService.h"
#include "pack/LumoPackManager.h"
#include "platform/net/SecureRandom.h"
#include "script/PythonUtils.h"

#include <strings.h>

#include <vector>

// Answers the server's time handshakes, passes pack key data to the pack manager, logs in and
// stores the account's character list. In the handshake phase one record sets the server time at
// once; the later form takes two, RecvHandshakePacket noting the times and RecvHandshakeOKPacket
// applying them, so they must come in that order. SetLoginPhase sends a key login or a password
// login depending on m_loginKey and then clears the login secrets. The answers come back through
// LoginPhase, whose success receivers fill the slot arrays that the select phase goes on to
// change.
void CPythonNetworkStream::HandShakePhase()
{
    // Unlike the later phases, a ping that is not whole yet is not reported.
    static constexpr SPhaseRecord kRecords[] = {
        {HEADER_GC_PING, &CPythonNetworkStream::RecvPingPacket, false},
        {HEADER_GC_HYBRIDCRYPT_KEYS, &CPythonNetworkStream::RecvHybridCryptKeysPacket, false},
        {HEADER_GC_HYBRIDCRYPT_SDB, &CPythonNetworkStream::RecvHybridCryptSDBPacket, false},
        {HEADER_GC_PHASE, &CPythonNetworkStream::RecvPhasePacket, true},
        {HEADER_GC_HANDSHAKE, &CPythonNetworkStream::RecvHandshakeInHandShakePhase, false},
    };
    uint8_t header;
    if (!CheckPacket(&header))
        return;
    if (!DispatchPhaseRecord(header, kRecords))
        RecvNotHandledPacket(header);
}

bool CPythonNetworkStream::RecvHandshakeInHandShakePhase()
{
    TPacketGCHandshake record{};
    if (!Recv(sizeof(record), &record))
        return false;
    Tracenf("HANDSHAKE RECV %u %d", record.dwTime, record.lDelta);
    // Both helpers take the record as it was received, so the server time has to be worked out
    // before dwTime is overwritten, and the answer time before lDelta is zeroed.
    TimerSetServerTime(HandshakeServerTime(record));
    record.dwTime = HandshakeAnswerTime(record);
    record.lDelta = 0;
    Tracenf("HANDSHAKE SEND %u", record.dwTime);
    // The same record goes back with its header unchanged, unlike RecvHandshakePacket, which
    // answers under HEADER_CG_TIME_SYNC.
    if (!Send(sizeof(record), &record))
        return false;
    if (CTimer* timer = CTimer::InstancePtr())
        timer->ResetCurrentTime();
    return true;
}

// First half of the later time synchronisation. The clock is left alone here; the server time and
// the moment of the answer are only kept until RecvHandshakeOKPacket can add the delay between
// them.
bool CPythonNetworkStream::RecvHandshakePacket()
{
    TPacketGCHandshake record{};
    if (!Recv(sizeof(record), &record))
        return false;
    Tracenf("HANDSHAKE RECV %u %d", record.dwTime, record.lDelta);
    m_handshakeServerTime = HandshakeServerTime(record);
    m_handshakeSendTime = PassClock();
    record.dwTime = HandshakeAnswerTime(record);
    record.lDelta = 0;
    record.bHeader = HEADER_CG_TIME_SYNC;
    Tracenf("HANDSHAKE SEND %u", record.dwTime);
    return Send(sizeof(record), &record);
}

bool CPythonNetworkStream::RecvHandshakeOKPacket()
{
    // The record is its header byte alone, so taking one byte consumes it whole.
    if (!Recv(1))
        return false;
    const uint32_t now = PassClock();
    // Unsigned subtraction stays right when the clock wraps: sent at 4294967290 and confirmed at
    // 10 gives 16.
    const uint32_t elapsed = now - m_handshakeSendTime;
    // The stored server time is moved on by the wait. With a server time of 50000, an answer sent
    // at 1000 and the OK at 1080, the server time becomes 50080 as of local time 1080.
    TimerSetServerTimeAt(m_handshakeServerTime + elapsed, now);
    if (IsTraceEnabled())
        Tracenf("HANDSHAKE OK RECV %u %u", m_handshakeServerTime, elapsed);
    return true;
}

bool CPythonNetworkStream::RecvHybridCryptKeysPacket()
{
    return RecvHybridCryptPacket(true);
}

bool CPythonNetworkStream::RecvHybridCryptSDBPacket()
{
    return RecvHybridCryptPacket(false);
}

// Reads a record of variable length: the head is peeked for the size, and nothing is taken from
// the buffer until the whole record is there. The flag selects only which pack manager call
// receives the payload.
bool CPythonNetworkStream::RecvHybridCryptPacket(bool keys)
{
    TPacketGCHybridCryptHead head{};
    if (!Peek(sizeof(head), &head))
        return false;
    // The size counts the head as well. A smaller value would make the subtraction below wrap to a
    // huge payload, while a size equal to the head is accepted and gives an empty one.
    if (head.wDynamicPacketSize < sizeof(head))
    {
        ProtocolError("pack key record shorter than its head", head.bHeader, head.wDynamicPacketSize);
        return true;
    }
    // Nothing has been consumed yet, so the record can be tried again from its head when more
    // bytes have arrived.
    if (!HasRecvBytes(head.wDynamicPacketSize))
        return false;
    std::vector<uint8_t> data(head.wDynamicPacketSize - sizeof(head));
    // The head was only peeked and must be dropped first, or it would end up at the front of the
    // payload.
    Recv(sizeof(head));
    Recv(static_cast<int>(data.size()), data.data());
    // The bytes are already taken by now, so the next record starts in the right place even
    // without a pack manager.
    if (CLumoPackManager* packs = CLumoPackManager::InstancePtr())
    {
        if (keys)
            packs->RetrieveHybridCryptPackKeys(data.data(), data.size());
        else
            packs->RetrieveHybridCryptPackBlocks(data.data(), data.size());
    }
    return true;
}

// Login.

uint8_t CPythonNetworkStream::LanguageCode(const char* localeName)
{
    struct Language
    {
        const char* name;
        uint8_t code;
    };
    // The codes skip 6 and 11, so they cannot be derived from the position: "es" is the sixth
    // entry but has code 7.
    static constexpr Language kLanguages[] = {
        {"en", 1}, {"ro", 2}, {"de", 3}, {"pl", 4}, {"cz", 5}, {"es", 7}, {"fr", 8}, {"hu", 9}, {"it", 10}, {"pt", 12},
    };
    if (!localeName)
        return 0;
    // The whole name must match, in either case: "DE" gives 3, while "de_DE" matches nothing and
    // gives 0, the same answer as for a null name.
    for (const Language& language : kLanguages)
        if (strcasecmp(localeName, language.name) == 0)
            return language.code;
    return 0;
}

void CPythonNetworkStream::SetLoginPhase()
{
    SwitchPhase("Login", "## Network - Login Phase ##", &CPythonNetworkStream::LoginPhase, nullptr);
    m_stepDeadline.Done(CConnectionStepDeadline::EStep::Greeting);
    // A key of 0 stands for having none. RecvLoginKeyPacket stores the key, so a login after that
    // record goes by key instead of password.
    if (m_loginKey != 0)
        SendLoginKeyPacket(m_loginId.c_str());
    else
        SendLoginPacket(m_loginId.c_str(), m_password.c_str());
    AwaitStep(CConnectionStepDeadline::EStep::LoginAnswer);
    // Has to follow the sends above, which still read the stored login data.
    ClearLoginSecrets();
    if (CAccountConnector* connector = CAccountConnector::InstancePtr())
        connector->ClearLoginSecrets();
    if (!m_directEnter)
    {
        CallPhaseWindow(PHASE_WINDOW_LOGIN, "OnLoginStart");
        ClearAccountSlots();
    }
}

bool CPythonNetworkStream::SendLoginPacket(const char* id, const char* password)
{
    TPacketCGLogin record{};
    record.header = HEADER_CG_LOGIN;
    CopyTextField(record.name, id ? id : "");
    CopyTextField(record.pwd, password ? password : "");
    const bool sent = Send(sizeof(record), &record);
    // Wiped before the result is looked at, so the copy of the password is gone from the stack on
    // the failing path too.
    platform::net::WipeMemory(&record, sizeof(record));
    if (!sent)
    {
        Tracen("SendLogin Error");
        return false;
    }
    return SendSequence();
}

bool CPythonNetworkStream::SendLoginKeyPacket(const char* id)
{
    TPacketCGLoginByKey record{};
    record.header = HEADER_CG_LOGIN_BY_KEY;
    CopyTextField(record.name, id ? id : "");
    record.login_key = m_loginKey;
    // The count comes from the record's field, so m_clientKey must hold at least that many bytes.
    std::memcpy(record.adwClientKey, m_clientKey.data(), sizeof(record.adwClientKey));
    record.language = LanguageCode(LocaleService_GetName());
    const bool sent = Send(sizeof(record), &record);
    platform::net::WipeMemory(&record, sizeof(record));
    if (!sent)
    {
        Tracen("SendLogin Error");
        return false;
    }
    // Queued before the flush so that it leaves together with the login record. The password login
    // does not flush by itself.
    SendSequence();
    if (!FlushSendBuffer())
    {
        Tracen("SendLogin Error");
        return false;
    }
    return true;
}

void CPythonNetworkStream::LoginPhase()
{
    static constexpr SPhaseRecord kRecords[] = {
        {HEADER_GC_LOGIN_SUCCESS3, &CPythonNetworkStream::RecvLoginSuccessPacket3, true},
        {HEADER_GC_LOGIN_SUCCESS5, &CPythonNetworkStream::RecvLoginSuccessPacket5, true},
        {HEADER_GC_LOGIN_FAILURE, &CPythonNetworkStream::RecvLoginFailurePacket, true},
        {HEADER_GC_EMPIRE, &CPythonNetworkStream::RecvEmpirePacket, true},
        {HEADER_GC_LOGIN_KEY, &CPythonNetworkStream::RecvLoginKeyPacket, true},
    };
    uint8_t header;
    if (!CheckPacket(&header))
        return;
    if (!DispatchPhaseRecord(header, kRecords) && !DispatchPhaseRecord(header, SessionRecords()))
        RecvUnknownPacket(header);
}

bool CPythonNetworkStream::RecvLoginSuccessPacket3()
{
    return RecvLoginSuccessPacket<PLAYER_PER_ACCOUNT3>();
}

bool CPythonNetworkStream::RecvLoginSuccessPacket5()
{
    return RecvLoginSuccessPacket<PLAYER_PER_ACCOUNT5>();
}

// Slots sets both the size of the record and the number of entries copied, so each header must be
// tied to the matching instance. Entries from Slots upward keep what they held, which is empty
// after SetLoginPhase has cleared them.
template <int Slots>
bool CPythonNetworkStream::RecvLoginSuccessPacket()
{
    TPacketGCLoginSuccess<Slots> record;
    if (!Recv(sizeof(record), &record))
        return false;
    for (int slot = 0; slot < Slots; ++slot)
    {
        m_players[slot] = record.players[slot];
        m_guildIds[slot] = record.guild_id[slot];
        m_guildNames[slot] = ReadTextField(record.guild_name[slot]);
    }
    m_handle = record.handle;
    m_randomKey = record.random_key;
    if (!m_directEnter)
        CallPhaseWindow(PHASE_WINDOW_SELECT, "Refresh");
    return true;
}

bool CPythonNetworkStream::RecvLoginFailurePacket()
{
    TPacketGCLoginFailure record{};
    if (!Recv(sizeof(record), &record))
        return false;
    // A refusal is an answer too, so the wait started in SetLoginPhase ends here.
    m_stepDeadline.Done(CConnectionStepDeadline::EStep::LoginAnswer);
    if (PyObject* window = GetPhaseWindow(PHASE_WINDOW_LOGIN))
        PyCallObjectMethodVoid(window, "OnLoginFailure",
                               Py_BuildValue("(N)", Py_BuildText(ReadTextField(record.szStatus))));
    return true;
}

bool CPythonNetworkStream::RecvEmpirePacket()
{
    TPacketGCEmpire record{};
    if (!Recv(sizeof(record), &record))
        return false;
    m_empireId = record.bEmpire;
    return true;
}

bool CPythonNetworkStream::RecvLoginKeyPacket()
{
    TPacketGCLoginKey record{};
    if (!Recv(sizeof(record), &record))
        return false;
    m_loginKey = record.dwLoginKey;
    return true;
}
