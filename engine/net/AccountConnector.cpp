#include "net/AccountConnector.h"

#include "base/LogFile.h"
#include "base/StringUtil.h"
#include "base/Timer.h"
#include "net/Packet.h"
#include "net/PythonNetworkStream.h"
#include "pack/LumoPackManager.h"
#include "platform/ini/IniFile.h"
#include "platform/net/AdapterAddress.h"
#include "platform/net/SecureRandom.h"
#include "script/PythonUtils.h"

#include <cryptopp/aes.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/modes.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace
{
constexpr int kRecvBufferSize = 131072;
constexpr int kSendBufferSize = 2048;
constexpr std::size_t kSuffixLength = 15;
// Where the login-field cipher's values live when nobody set them before the first login.
constexpr const char* kLoginFieldSettingsFile = "Settings/login_field.cfg";

struct LoginFieldCipher
{
    std::array<uint8_t, 32> key{};
    std::array<uint8_t, 16> iv{};
    std::string suffix;
};
std::optional<LoginFieldCipher> g_cipher;

#pragma pack(push, 1)
struct TPacketGCAuthSuccess
{
    uint8_t bHeader;
    uint32_t dwLoginKey;
    uint8_t bResult;
};
static_assert(sizeof(TPacketGCAuthSuccess) == 6);

struct TPacketGCPanamaPack
{
    uint8_t bHeader;
    char szPackName[256];
    uint8_t abIV[32];
};
static_assert(sizeof(TPacketGCPanamaPack) == 289);

struct TPacketCGLogin3
{
    uint8_t header;
    char name[ID_MAX_NUM + 1];
    char pwd[PASS_MAX_NUM + 1];
    uint32_t adwClientKey[4];
    char text3[17];
    char macAddress[19];
    char text4[17];
    char encryptedId[65];
};
static_assert(sizeof(TPacketCGLogin3) == 183);
#pragma pack(pop)

// The answers each state looks for, in the order they are looked for.
constexpr uint8_t kHandshakeAnswers[] = {HEADER_GC_PHASE, HEADER_GC_HANDSHAKE, HEADER_GC_PING,
                                         HEADER_GC_HYBRIDCRYPT_KEYS, HEADER_GC_HYBRIDCRYPT_SDB};
constexpr uint8_t kAuthAnswers[] = {0,
                                    HEADER_GC_PHASE,
                                    HEADER_GC_PING,
                                    HEADER_GC_AUTH_SUCCESS,
                                    HEADER_GC_LOGIN_FAILURE,
                                    HEADER_GC_HANDSHAKE,
                                    HEADER_GC_PANAMA_PACK,
                                    HEADER_GC_HYBRIDCRYPT_KEYS,
                                    HEADER_GC_HYBRIDCRYPT_SDB};

void WipeString(std::string& text)
{
    platform::net::WipeMemory(text.data(), text.size());
    text.clear();
}

template <std::size_t N>
bool ParseHex(const std::string& text, std::array<uint8_t, N>* out)
{
    return ParseHexBytes(text, out->data(), N);
}
} // namespace

CAccountConnector::CAccountConnector()
{
    SetRecvBufferSize(kRecvBufferSize);
    SetSendBufferSize(kSendBufferSize);
}

CAccountConnector::~CAccountConnector()
{
    ClearLoginSecrets();
    platform::net::WipeMemory(m_clientKey.data(), sizeof(m_clientKey));
}

void CAccountConnector::SetLoginInfo(const char* id, const char* password, const char* text3, const char* text4)
{
    ClearLoginSecrets();
    m_loginId = id ? id : "";
    m_password = password ? password : "";
    m_loginText3 = text3 ? text3 : "";
    m_loginText4 = text4 ? text4 : "";
}

void CAccountConnector::ClearLoginSecrets()
{
    WipeString(m_password);
    WipeString(m_loginText3);
    WipeString(m_loginText4);
}

bool CAccountConnector::Connect(const char* gameHost, int gamePort, const char* accountHost, int accountPort)
{
    if (!g_cipher)
        LoadLoginFieldCipher(kLoginFieldSettingsFile);
    m_gameHost = gameHost ? gameHost : "";
    m_gamePort = gamePort;
    ResetState();
    if (!platform::net::FillSecureRandom(m_clientKey.data(), sizeof(m_clientKey)))
        TraceError("CAccountConnector::Connect - no random source for the client key");
    if (CPythonNetworkStream* game = CPythonNetworkStream::InstancePtr())
        game->SetClientKey(m_clientKey.data());
    return CNetworkStream::Connect(accountHost, accountPort);
}

void CAccountConnector::Disconnect()
{
    CNetworkStream::Disconnect();
    ResetState();
}

void CAccountConnector::Process()
{
    CNetworkStream::Process();
    if (!AnalyzeState())
    {
        ResetState();
        CNetworkStream::Disconnect();
        return;
    }
    CheckStepDeadline();
}

// Checked once the pass has read what came, as on the game connection: a server that accepts
// the connection and then says nothing would otherwise leave the login waiting for ever.
void CAccountConnector::CheckStepDeadline()
{
    if (GetRecvBufferSize() > 0 || !IsOpen())
        return;
    const CConnectionStepDeadline::EStep step = m_stepDeadline.TakeExpired(TimerGetMSec());
    if (step == CConnectionStepDeadline::EStep::None)
        return;
    char ip[32];
    GetConnectAddress().GetIPText(ip, sizeof(ip));
    TraceError("CAccountConnector - the server at %s:%u sent no %s within %u seconds; back to the login window", ip,
               unsigned(GetConnectAddress().GetPort()), CConnectionStepDeadline::Describe(step),
               unsigned(CConnectionStepDeadline::LimitMs(step) / 1000));
    Disconnect();
    // The login window's way back from a connection that came to nothing, as for the game
    // connection's own login steps.
    CallHandler("OnConnectFailure", nullptr);
}

void CAccountConnector::OnConnectSuccess()
{
    m_state = STATE_HANDSHAKE;
    m_stepDeadline.Await(CConnectionStepDeadline::EStep::Greeting, TimerGetMSec());
}

void CAccountConnector::OnConnectFailure()
{
    CallHandler("OnConnectFailure", nullptr);
    ResetState();
}

void CAccountConnector::OnRemoteDisconnect()
{
    ResetState();
}

void CAccountConnector::OnDisconnect()
{
    ResetState();
}

void CAccountConnector::CallHandler(const char* method, const std::string* text)
{
    if (!m_handler.Get())
        return;
    PyObject* args = text ? Py_BuildValue("(N)", Py_BuildText(*text)) : Py_BuildValue("()");
    PyCallObjectMethodVoid(m_handler.Get(), method, args);
}

bool CAccountConnector::IsExpectedHeader(uint8_t header) const
{
    if (m_state == STATE_HANDSHAKE)
        return std::find(std::begin(kHandshakeAnswers), std::end(kHandshakeAnswers), header) !=
               std::end(kHandshakeAnswers);
    if (m_state == STATE_AUTH)
        return std::find(std::begin(kAuthAnswers), std::end(kAuthAnswers), header) != std::end(kAuthAnswers);
    return false;
}

bool CAccountConnector::AnalyzeState()
{
    if (m_state != STATE_HANDSHAKE && m_state != STATE_AUTH)
        return true;
    const bool auth = m_state == STATE_AUTH;
    const uint8_t* order = auth ? kAuthAnswers : kHandshakeAnswers;
    const std::size_t count = auth ? std::size(kAuthAnswers) : std::size(kHandshakeAnswers);
    for (std::size_t i = 0; i < count; ++i)
    {
        if (m_state == STATE_NONE)
            return true; // the result closed the connection
        uint8_t header = 0;
        if (!Peek(1, &header) || header != order[i])
            continue;
        if (HandleRecord(header) == Step::Failed)
            return false;
    }

    // A header this state never handles would stay in front of every later record: the
    // server speaks another protocol, so the login fails now instead of waiting forever.
    uint8_t header = 0;
    if (m_state != STATE_NONE && Peek(1, &header) && !IsExpectedHeader(header))
    {
        TraceError("CAccountConnector - unexpected header %d in state %d; login failed", header, m_state);
        const std::string status = "TIMEOUT";
        CallHandler("OnLoginFailure", &status);
        return false;
    }
    return true;
}

CAccountConnector::Step CAccountConnector::HandleRecord(uint8_t header)
{
    bool ok = true;
    switch (header)
    {
    case 0: // a filler byte
        SkipRecv(1);
        break;
    case HEADER_GC_PHASE:
        if (!HasRecvBytes(sizeof(TPacketGCPhase)))
            return Step::Waiting;
        ok = RecvPhase();
        break;
    case HEADER_GC_HANDSHAKE:
        if (!HasRecvBytes(sizeof(TPacketGCHandshake)))
            return Step::Waiting;
        ok = RecvHandshake();
        break;
    case HEADER_GC_PING: ok = RecvPing(); break;
    case HEADER_GC_AUTH_SUCCESS:
        if (!HasRecvBytes(sizeof(TPacketGCAuthSuccess)))
            return Step::Waiting;
        ok = RecvAuthResult();
        break;
    case HEADER_GC_LOGIN_FAILURE:
        if (!HasRecvBytes(sizeof(TPacketGCLoginFailure)))
            return Step::Waiting;
        ok = RecvLoginFailure();
        break;
    case HEADER_GC_PANAMA_PACK:
        if (!HasRecvBytes(sizeof(TPacketGCPanamaPack)))
            return Step::Waiting;
        ok = RecvPanamaPack();
        break;
    case HEADER_GC_HYBRIDCRYPT_KEYS:
    case HEADER_GC_HYBRIDCRYPT_SDB: return RecvHybridCrypt(header);
    default: return Step::Waiting;
    }
    return ok ? Step::Handled : Step::Failed;
}

bool CAccountConnector::RecvHandshake()
{
    TPacketGCHandshake record{};
    Recv(sizeof(record), &record);
    Tracenf("HANDSHAKE RECV %u %d", record.dwTime, record.lDelta);
    TimerSetServerTime(HandshakeServerTime(record));
    record.dwTime = HandshakeAnswerTime(record);
    record.lDelta = 0;
    Tracenf("HANDSHAKE SEND %u", record.dwTime);
    if (!Send(sizeof(record), &record))
    {
        Tracen(" CAccountConnector::__AuthState_RecvHandshake - SendHandshake Error");
        return false;
    }
    return true;
}

bool CAccountConnector::RecvPhase()
{
    TPacketGCPhase record{};
    Recv(sizeof(record), &record);
    if (record.phase == 1)
    {
        m_state = STATE_HANDSHAKE;
        return true;
    }
    if (record.phase == 10)
    {
        if (!SendLoginRequest())
            return false;
        m_state = STATE_AUTH;
        m_stepDeadline.Await(CConnectionStepDeadline::EStep::LoginAnswer, TimerGetMSec());
    }
    return true;
}

bool CAccountConnector::SendLoginRequest()
{
    TPacketCGLogin3 record{};
    record.header = HEADER_CG_LOGIN3;
    CopyTextField(record.name, m_loginId);
    CopyTextField(record.pwd, m_password);
    CopyTextField(record.text3, m_loginText3);
    CopyTextField(record.text4, m_loginText4);
    std::string encrypted = EncryptLoginField(m_loginId);
    CopyTextField(record.encryptedId, encrypted);
    ClearLoginSecrets();
    if (CPythonNetworkStream* game = CPythonNetworkStream::InstancePtr())
        game->ClearLoginSecrets();
    std::memcpy(record.adwClientKey, m_clientKey.data(), sizeof(record.adwClientKey));
    CopyTextField(record.macAddress, GetMacAddressText());
    const bool sent = Send(sizeof(record), &record);
    platform::net::WipeMemory(&record, sizeof(record));
    if (!sent)
    {
        Tracen(" CAccountConnector::__AuthState_RecvPhase - SendLogin3 Error");
        return false;
    }
    return true;
}

bool CAccountConnector::RecvPing()
{
    Recv(1);
    const uint8_t pong = HEADER_CG_PONG;
    return Send(sizeof(pong), &pong);
}

bool CAccountConnector::RecvAuthResult()
{
    TPacketGCAuthSuccess record{};
    Recv(sizeof(record), &record);
    if (record.bResult == 0)
    {
        const std::string status = "BESAMEKEY";
        CallHandler("OnLoginFailure", &status);
    }
    else
    {
        const uint32_t mask = m_clientKey[0] ^ m_clientKey[1] ^ m_clientKey[2] ^ m_clientKey[3] ^ record.dwLoginKey;
        if (CLumoPackManager* packs = CLumoPackManager::InstancePtr())
            packs->UnmaskPackKeys(mask);
        if (CPythonNetworkStream* game = CPythonNetworkStream::InstancePtr())
        {
            game->SetLoginKey(record.dwLoginKey);
            game->Connect(m_gameHost.c_str(), m_gamePort);
        }
    }
    CNetworkStream::Disconnect();
    ResetState();
    return true;
}

bool CAccountConnector::RecvLoginFailure()
{
    TPacketGCLoginFailure record{};
    Recv(sizeof(record), &record);
    m_stepDeadline.Done(CConnectionStepDeadline::EStep::LoginAnswer);
    const std::string status = ReadTextField(record.szStatus);
    CallHandler("OnLoginFailure", &status);
    return true;
}

bool CAccountConnector::RecvPanamaPack()
{
    TPacketGCPanamaPack record{};
    Recv(sizeof(record), &record);
    if (CLumoPackManager* packs = CLumoPackManager::InstancePtr())
        packs->RegisterNetworkPack(ReadTextField(record.szPackName), record.abIV);
    platform::net::WipeMemory(record.abIV, sizeof(record.abIV));
    return true;
}

CAccountConnector::Step CAccountConnector::RecvHybridCrypt(uint8_t header)
{
    TPacketGCHybridCryptHead head{};
    if (!Peek(sizeof(head), &head))
        return Step::Waiting;
    if (head.wDynamicPacketSize < sizeof(head) || head.wDynamicPacketSize > GetRecvBufferCapacity())
    {
        TraceError("CAccountConnector - pack key record of impossible length %d; closing", head.wDynamicPacketSize);
        return Step::Failed;
    }
    if (!HasRecvBytes(head.wDynamicPacketSize))
        return Step::Waiting;
    std::vector<uint8_t> data(head.wDynamicPacketSize - sizeof(head));
    Recv(sizeof(head));
    Recv(static_cast<int>(data.size()), data.data());
    if (CLumoPackManager* packs = CLumoPackManager::InstancePtr())
    {
        if (header == HEADER_GC_HYBRIDCRYPT_KEYS)
            packs->RetrieveHybridCryptPackKeys(data.data(), data.size());
        else
            packs->RetrieveHybridCryptPackBlocks(data.data(), data.size());
    }
    return Step::Handled;
}

std::string CAccountConnector::ChooseMacAddressText(const std::vector<std::string>& addresses, bool listRead)
{
    if (listRead)
        for (const std::string& address : addresses)
            if (address != "00:00:00:00:00:00")
                return address.substr(0, 31);
    return "FATAL-ERROR";
}

const char* CAccountConnector::GetMacAddressText()
{
    static std::string text;
    std::vector<std::string> addresses;
    const bool listRead = platform::net::ListAdapterHardwareAddresses(&addresses);
    text = ChooseMacAddressText(addresses, listRead);
    return text.c_str();
}

void CAccountConnector::SetLoginFieldCipher(const std::array<uint8_t, 32>& key, const std::array<uint8_t, 16>& iv,
                                            const std::string& suffix)
{
    g_cipher = LoginFieldCipher{key, iv, suffix.substr(0, kSuffixLength)};
}

void CAccountConnector::ClearLoginFieldCipher()
{
    if (g_cipher)
    {
        platform::net::WipeMemory(g_cipher->key.data(), g_cipher->key.size());
        platform::net::WipeMemory(g_cipher->iv.data(), g_cipher->iv.size());
        WipeString(g_cipher->suffix);
    }
    g_cipher.reset();
}

bool CAccountConnector::LoadLoginFieldCipher(const char* fileName)
{
    std::string keyText = platform::ReadIniString(fileName, "LOGIN_FIELD", "KEY");
    std::string ivText = platform::ReadIniString(fileName, "LOGIN_FIELD", "IV");
    std::string suffix = platform::ReadIniString(fileName, "LOGIN_FIELD", "SUFFIX");
    std::array<uint8_t, 32> key{};
    std::array<uint8_t, 16> iv{};
    const bool ok = ParseHex(keyText, &key) && ParseHex(ivText, &iv) && suffix.size() == kSuffixLength;
    if (ok)
        SetLoginFieldCipher(key, iv, suffix);
    else
        TraceError("CAccountConnector - login field cipher settings in %s are missing or malformed", fileName);
    WipeString(keyText);
    WipeString(ivText);
    WipeString(suffix);
    platform::net::WipeMemory(key.data(), key.size());
    platform::net::WipeMemory(iv.data(), iv.size());
    return ok;
}

std::string CAccountConnector::EncryptLoginField(const std::string& text)
{
    if (text.empty() || !g_cipher)
        return {};
    std::string plain = text + ":" + g_cipher->suffix;
    std::string cipher;
    try
    {
        CryptoPP::CBC_Mode<CryptoPP::AES>::Encryption encryption(g_cipher->key.data(), g_cipher->key.size(),
                                                                 g_cipher->iv.data());
        CryptoPP::StringSource source(plain, true,
                                      new CryptoPP::StreamTransformationFilter(
                                          encryption, new CryptoPP::HexEncoder(new CryptoPP::StringSink(cipher), false),
                                          CryptoPP::StreamTransformationFilter::PKCS_PADDING));
    }
    catch (const CryptoPP::Exception&)
    {
        cipher.clear();
    }
    WipeString(plain);
    return cipher;
}
