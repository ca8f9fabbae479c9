#pragma once

#include "base/Singleton.h"
#include "net/NetworkStream.h"

#include <cstdint>
#include <vector>

// The connection that fetches guild marks from the mark server (the mark index and the atlas
// blocks that differ from the client's copy, stored by CGuildMarkManager) or the symbols of a
// list of guilds (written to the guild-symbol folder). One instance, owned by the application;
// pumped once per frame by Process(). Main thread only.
class CGuildMarkDownloader : public CNetworkStream, public CSingleton<CGuildMarkDownloader>
{
public:
    enum EJob
    {
        JOB_NONE,
        JOB_RECV_MARK,
        JOB_RECV_SYMBOL,
    };

    enum EState
    {
        STATE_OFFLINE,
        STATE_CONNECTED,
        STATE_COMPLETE,
    };

    CGuildMarkDownloader();
    ~CGuildMarkDownloader() override;

    // Handle and random key are the game connection's login values.
    bool Connect(const CNetworkAddress& address, uint32_t handle, uint32_t randomKey);
    bool ConnectToRecvSymbol(const CNetworkAddress& address, uint32_t handle, uint32_t randomKey,
                             const std::vector<uint32_t>& guildIds);
    void Process();

    int GetState() const { return m_state; }
    int GetJob() const { return m_job; }
    uint32_t GetCurrentImageIndex() const { return m_currentImage; }

    // Reads the buffered records as a connected stream of that job would (recorded streams and
    // fuzzing); false when the analysis failed.
    bool ReplayBufferedRecords(EJob job, const std::vector<uint32_t>& guildIds = {});

protected:
    void OnConnectSuccess() override;
    void OnConnectFailure() override;
    void OnRemoteDisconnect() override;
    void OnDisconnect() override;

private:
    void ResetFields();
    bool BeginJob(const CNetworkAddress& address, uint32_t handle, uint32_t randomKey, EJob job);

    bool AnalyzeState();
    bool RecvHandshake();
    bool RecvPhase();
    bool RecvPing();
    bool RecvMarkIndex();
    bool RecvMarkBlocks();
    bool RecvSymbol();
    bool SendSymbolCRCList();
    // Asks for the blocks of the next atlas the manager holds, or finishes.
    bool RequestBlocks();
    void Finish();
    // Queues a record; when the send buffer is full, pushes it out once and tries again.
    bool SendRecord(int size, const void* record);

    uint32_t m_handle = 0;
    uint32_t m_randomKey = 0;
    int m_job = JOB_NONE;
    std::vector<uint32_t> m_guildIds;
    int m_state = STATE_OFFLINE;
    uint32_t m_currentImage = 0;
};
