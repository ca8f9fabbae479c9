/*
 * Keeps one unowned pointer to the current sender, reset when that sender is destroyed while still
 * registered.
 */
#include "script/PythonExceptionSender.h"

namespace
{
IPythonExceptionSender* g_sender = nullptr;
}

IPythonExceptionSender::~IPythonExceptionSender()
{
    if (g_sender == this)
        g_sender = nullptr;
}

void SetExceptionSender(IPythonExceptionSender* sender)
{
    g_sender = sender;
}

IPythonExceptionSender* GetExceptionSender()
{
    return g_sender;
}
