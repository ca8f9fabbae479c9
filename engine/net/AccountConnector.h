#pragma once

#include "base/Singleton.h"
#include "net/ConnectionStepDeadline.h"
#include "net/NetworkStream.h"
#include "script/ScriptObject.h"
#include "script/ScriptObjectHolder.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The connection to the authentication server: answers its handshake, sends the login request
// (with the enciphered login field and the adapter address), takes pack keys, and on success
// hands the login key to the game connection and connects that to the game server. Failures
// go to a script handler object by method name. One instance, owned by the application;
// pumped once per frame by Process(). Main thread only.
class CAccountConnector : public CNetworkStream, public CSingleton<CAccountConnector>
{
public:
    enum EState
    {
        STATE_NONE,
        STATE_HANDSHAKE,
        STATE_AUTH,
    };

    CAccountConnector();
    ~CAccountConnector() override;

    // The first connect reads the login-field cipher from "Settings/login_field.cfg" unless it
    // was set before.
    bool Connect(const char* gameHost, int gamePort, const char* accountHost, int accountPort);
    void SetLoginInfo(const char* id, const char* password, const char* text3, const char* text4);
    // Wipes and empties the password and the third and fourth texts.
    void ClearLoginSecrets();
    void SetHandler(PyObject* handler) { m_handler.Set(handler); }
    void ReleaseScriptObjects() { m_handler.Clear(); }
    void Process();
    void Disconnect();
    int GetState() const { return m_state; }
    bool HasPassword() const { return !m_password.empty(); }

    // The first adapter hardware address that is not all zeros, or "FATAL-ERROR".
    static const char* GetMacAddressText();
    // The first of the formatted adapter addresses that is not all zeros, else "FATAL-ERROR".
    static std::string ChooseMacAddressText(const std::vector<std::string>& addresses, bool listRead);

    // The login-field cipher's 32-byte key, 16-byte initialisation vector and 15-character
    // suffix (values shared with the authentication server). They are settings, never logged.
    static void SetLoginFieldCipher(const std::array<uint8_t, 32>& key, const std::array<uint8_t, 16>& iv,
                                    const std::string& suffix);
    // Reads them from an INI file: section "LOGIN_FIELD", keys "KEY" (64 hex digits), "IV" (32
    // hex digits) and "SUFFIX" (15 characters). False, with the cipher left unset, when any is
    // missing or malformed.
    static bool LoadLoginFieldCipher(const char* fileName);
    static void ClearLoginFieldCipher();
    // AES-256-CBC (PKCS#7) of "<text>:<suffix>" as lowercase hexadecimal; empty when the text
    // is empty or no cipher is set.
    static std::string EncryptLoginField(const std::string& text);

    // Reads the buffered answers as the given state would (recorded streams and fuzzing);
    // false when the analysis failed.
    bool ReplayBufferedRecords(EState state)
    {
        m_state = state;
        return AnalyzeState();
    }

protected:
    void OnConnectSuccess() override;
    void OnConnectFailure() override;
    void OnRemoteDisconnect() override;
    void OnDisconnect() override;

private:
    enum class Step
    {
        Waiting, // nothing (more) to do with the buffered bytes now
        Handled, // a record was consumed
        Failed,
    };

    bool AnalyzeState();
    Step HandleRecord(uint8_t header);
    bool IsExpectedHeader(uint8_t header) const;
    bool RecvHandshake();
    bool RecvPhase();
    bool RecvPing();
    bool RecvAuthResult();
    bool RecvLoginFailure();
    bool RecvPanamaPack();
    Step RecvHybridCrypt(uint8_t header);
    bool SendLoginRequest();
    // Past the awaited step's time with nothing from the server: closes and reports it.
    void CheckStepDeadline();
    void CallHandler(const char* method, const std::string* text);
    void ResetState()
    {
        m_state = STATE_NONE;
        m_stepDeadline.Clear();
    }

    std::string m_loginId;
    std::string m_password;
    std::string m_loginText3;
    std::string m_loginText4;
    std::string m_gameHost;
    int m_gamePort = 0;
    int m_state = STATE_NONE;
    CScriptObjectHolder m_handler;
    std::array<uint32_t, 4> m_clientKey{};
    // The server's call for the login after the connect, then its answer to the login.
    CConnectionStepDeadline m_stepDeadline;
};
