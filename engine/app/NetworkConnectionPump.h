#pragma once

#include "app/UIEventTarget.h"

class CAccountConnector;
class CPythonNetworkStream;

// The network step of the application's frame: the game connection, then the account
// connector (the guild-mark streams join between them when they exist). Keys are held back
// from the windows while the game connection is loading a map.
class CNetworkConnectionPump : public IConnectionPump
{
public:
    CNetworkConnectionPump(CPythonNetworkStream& game, CAccountConnector& account) : m_game(game), m_account(account) {}

    void ProcessConnections() override;
    bool IsKeyInputBlocked() override;

private:
    CPythonNetworkStream& m_game;
    CAccountConnector& m_account;
};
