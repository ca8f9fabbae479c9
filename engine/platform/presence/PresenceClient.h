#pragma once

#include <cstdint>
#include <string>

// A client of the desktop chat program's local rich-presence socket: a Unix socket named
// "discord-ipc-N" (N = 0..9) in $XDG_RUNTIME_DIR, $TMPDIR, $TMP, $TEMP or /tmp, carrying
// frames of a little-endian 32-bit opcode, a 32-bit length and a JSON text. The client shakes
// hands with the application id, then sets the activity. Presence is best effort: when the
// chat program does not run, every call does nothing and reports false; a lost connection is
// opened again by the next update. Main thread only.
namespace platform::presence
{
// The activity shown; an empty text or a zero time leaves its field out.
struct SActivity
{
    std::string state;
    std::string details;
    int64_t startTimestamp = 0;
    std::string largeImageKey;
    std::string largeImageText;
    std::string smallImageKey;
    std::string smallImageText;
    std::string buttonLabel;
    std::string buttonUrl;
};

class CPresenceClient
{
public:
    enum EOpcode : uint32_t
    {
        OPCODE_HANDSHAKE = 0,
        OPCODE_FRAME = 1,
        OPCODE_CLOSE = 2,
        OPCODE_PING = 3,
        OPCODE_PONG = 4,
    };

    CPresenceClient() = default;
    ~CPresenceClient();
    CPresenceClient(const CPresenceClient&) = delete;
    CPresenceClient& operator=(const CPresenceClient&) = delete;

    // Remembers the application id; an empty id keeps the client off.
    void Initialize(const std::string& applicationId);
    // Connects when needed and sends the activity; false when it did not reach the socket.
    bool Update(const SActivity& activity);
    void Shutdown();
    bool IsConnected() const { return m_socket >= 0; }

    // The JSON text of a set-activity command (exposed for tests).
    static std::string BuildSetActivity(const SActivity& activity, int processId, uint32_t nonce);

private:
    bool Connect();
    bool Handshake();
    bool SendFrame(uint32_t opcode, const std::string& payload);
    // Reads one frame, waiting at most timeoutMs; false on timeout, error or a closed socket.
    bool ReadFrame(int timeoutMs, uint32_t* opcode, std::string* payload);
    // Answers pings and notices a close without waiting.
    void DrainIncoming();
    void Close();

    std::string m_applicationId;
    int m_socket = -1;
    uint32_t m_nonce = 0;
};
} // namespace platform::presence
