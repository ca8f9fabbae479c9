#include "app/NetworkConnectionPump.h"

#include "net/AccountConnector.h"
#include "net/PythonNetworkStream.h"

void CNetworkConnectionPump::ProcessConnections()
{
    m_game.Process();
    m_account.Process();
}

bool CNetworkConnectionPump::IsKeyInputBlocked()
{
    return m_game.GetPhaseName() == "Loading";
}
