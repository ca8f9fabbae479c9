#pragma once

#include "app/UIEventTarget.h"

class CAccountConnector;
class CGuildMarkDownloader;
class CGuildMarkUploader;
class CPythonNetworkStream;

// The network step of the application's frame: the game connection, the guild-mark uploader,
// the guild-mark downloader, then the account connector. Keys are held back from the windows
// while the game connection is loading a map.
class CNetworkConnectionPump : public IConnectionPump
{
public:
    CNetworkConnectionPump(CPythonNetworkStream& game, CGuildMarkUploader& markUploader,
                           CGuildMarkDownloader& markDownloader, CAccountConnector& account)
        : m_game(game), m_markUploader(markUploader), m_markDownloader(markDownloader), m_account(account)
    {
    }

    void ProcessConnections() override;
    bool IsKeyInputBlocked() override;

private:
    CPythonNetworkStream& m_game;
    CGuildMarkUploader& m_markUploader;
    CGuildMarkDownloader& m_markDownloader;
    CAccountConnector& m_account;
};
