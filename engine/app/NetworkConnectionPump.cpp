/*
 * Gives each network object one Process call per ProcessConnections, in a fixed order, and reports
 * key input as blocked during the "Loading" phase.
 */
#include "app/NetworkConnectionPump.h"

#include "net/AccountConnector.h"
#include "net/GuildMarkDownloader.h"
#include "net/GuildMarkUploader.h"
#include "net/PythonNetworkStream.h"

void CNetworkConnectionPump::ProcessConnections()
{
    m_game.Process();
    m_markUploader.Process();
    m_markDownloader.Process();
    m_account.Process();
}

bool CNetworkConnectionPump::IsKeyInputBlocked()
{
    return m_game.GetPhaseName() == "Loading";
}
