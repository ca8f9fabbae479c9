#pragma once

#include "base/Singleton.h"
#include "gamedata/GuildMarkImage.h"
#include "net/NetworkStream.h"

#include <array>
#include <cstdint>
#include <vector>

// The connection that sends one guild's new mark (a 16 x 12 image) or symbol (a 64 x 128
// image file, sent as it is) to the mark server. One instance, owned by the application;
// pumped once per frame by Process(). Main thread only.
class CGuildMarkUploader : public CNetworkStream, public CSingleton<CGuildMarkUploader>
{
public:
    enum EError
    {
        ERROR_NONE,
        ERROR_CONNECT,
        ERROR_LOAD,
        ERROR_WIDTH,
        ERROR_HEIGHT,
    };

    enum ESendType
    {
        SEND_TYPE_MARK,
        SEND_TYPE_SYMBOL,
    };

    enum EState
    {
        STATE_OFFLINE,
        STATE_LOGIN,
        STATE_COMPLETE,
    };

    CGuildMarkUploader();
    ~CGuildMarkUploader() override;

    // Loads the file, then connects (3-second limit). False with *error set when the file does
    // not pass or the connect cannot be started. The two values are forwarded as they are.
    bool Connect(const CNetworkAddress& address, uint32_t handle, uint32_t randomKey, uint32_t guildId,
                 const char* fileName, uint32_t* error, uint32_t valueLow, uint32_t valueHigh);
    bool ConnectToSendSymbol(const CNetworkAddress& address, uint32_t handle, uint32_t randomKey, uint32_t guildId,
                             const char* fileName, uint32_t* error, uint32_t valueLow, uint32_t valueHigh);
    void Process();

    int GetState() const { return m_state; }
    int GetSendType() const { return m_sendType; }
    const std::array<uint8_t, guildmark::kMarkBytes>& GetMarkPixels() const { return m_markPixels; }
    const std::vector<uint8_t>& GetSymbolBytes() const { return m_symbolBytes; }

    // Reads the buffered records as a connected stream would (recorded streams and fuzzing);
    // false when the analysis failed.
    bool ReplayBufferedRecords(ESendType type);

protected:
    void OnConnectSuccess() override;
    void OnConnectFailure() override;
    void OnRemoteDisconnect() override;
    void OnDisconnect() override;

private:
    void ResetFields();
    bool Start(const CNetworkAddress& address, uint32_t handle, uint32_t randomKey, uint32_t guildId, uint32_t valueLow,
               uint32_t valueHigh, uint32_t* error);
    // The file checks: error code, or ERROR_NONE with the pixels or bytes kept.
    uint32_t LoadMarkFile(const char* fileName);
    uint32_t LoadSymbolFile(const char* fileName);

    bool AnalyzeState();
    bool RecvHandshake();
    bool RecvPhase();
    bool RecvPing();
    bool SendMark();
    bool SendSymbol();

    uint32_t m_handle = 0;
    uint32_t m_randomKey = 0;
    uint32_t m_guildId = 0;
    uint32_t m_valueLow = 0;
    uint32_t m_valueHigh = 0;
    int m_sendType = SEND_TYPE_MARK;
    int m_state = STATE_OFFLINE;
    std::array<uint8_t, guildmark::kMarkBytes> m_markPixels{};
    std::vector<uint8_t> m_symbolBytes;
};
