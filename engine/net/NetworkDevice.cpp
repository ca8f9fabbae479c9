/*
 * Keeps the started flag; Create resets it before setting it.
 */
#include "net/NetworkDevice.h"

bool CNetworkDevice::Create()
{
    Destroy();
    m_started = true;
    return true;
}

void CNetworkDevice::Destroy()
{
    m_started = false;
}
