// Feeds arbitrary bytes to the game connection in every phase, to the account connector and
// to the channel state checker: framing, the phase dispatch and every receiver. The first byte
// picks the phase (and the account connector's state), the second the size of the pieces the
// bytes arrive in. The connection holds a script object in every phase-window slot, as the
// handler and as the server-command parser (the account connector and the checker hold it as
// their handlers), so the receivers that only read their record's body for a window read it
// all; the guild, mob and item tables exist for the receivers that fill them.
#include "FuzzScriptSink.h"
#include "gamedata/PythonChangeLook.h"
#include "gamedata/PythonExchange.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonShop.h"
#include "gamedata/PythonSwitchbot.h"
#include "net/AccountConnector.h"
#include "net/PythonNetworkStream.h"
#include "net/ServerStateChecker.h"
#include "pack/LumoPackManager.h"
#include "tables/ItemManager.h"
#include "tables/PythonNonPlayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace
{
void SetPhase(CPythonNetworkStream& stream, int phase)
{
    switch (phase)
    {
    case 0: stream.SetOffLinePhase(); break;
    case 1: stream.SetHandShakePhase(); break;
    case 2: stream.SetLoginPhase(); break;
    case 3: stream.SetSelectPhase(); break;
    case 4: stream.SetLoadingPhase(); break;
    default: stream.SetGamePhase(); break;
    }
}

// Runs the phase until it stops consuming (a phase takes at most one record per run).
void Drain(CPythonNetworkStream& stream)
{
    for (int i = 0; i < 100000; ++i)
    {
        const int before = stream.GetRecvBufferSize();
        stream.RunPhaseProcess();
        if (stream.GetRecvBufferSize() == before)
            return;
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The error lines of refused input go nowhere; the fuzzer's own output (taken before this
    // runs) and sanitizer reports keep the real standard error.
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static CLumoPackManager packs;
    static CPythonPlayer player;
    static CPythonShop shop;
    static CPythonExchange exchange;
    static CPythonSwitchbot switchbot;
    static CPythonChangeLook changeLook;
    static CPythonGuild guild;
    static CPythonNonPlayer mobs;
    static CItemManager items;
    const uint8_t selector = data[0];
    const int phase = selector % 6;
    const std::size_t piece = std::max<std::size_t>(1, data[1]);
    data += 2;
    size -= 2;

    CPythonNetworkStream stream;
    stream.SetRecvBufferSize(65536);
    stream.SetSendBufferSize(4096);
    PyObject* sink = FuzzScriptSink();
    stream.SetHandler(sink);
    stream.SetServerCommandParserWindow(sink);
    for (int window = 0; window < CPythonNetworkStream::PHASE_WINDOW_NUM; ++window)
        stream.SetPhaseWindow(window, sink);
    SetPhase(stream, phase);
    for (std::size_t offset = 0; offset < size; offset += piece)
    {
        const int length = static_cast<int>(std::min(piece, size - offset));
        if (!stream.PushRecvBytes(data + offset, length))
            break;
        Drain(stream);
    }
    stream.ReleaseScriptObjects();

    CAccountConnector connector;
    connector.SetHandler(sink);
    connector.PushRecvBytes(data, static_cast<int>(std::min<std::size_t>(size, 131072)));
    const auto state = (selector & 1) ? CAccountConnector::STATE_AUTH : CAccountConnector::STATE_HANDSHAKE;
    for (int i = 0; i < 64 && connector.ReplayBufferedRecords(state) && connector.GetRecvBufferSize() > 0; ++i)
    {
    }

    connector.ReleaseScriptObjects();

    CServerStateChecker checker;
    checker.Create(sink);
    checker.AddChannel(1, "127.0.0.1", 13000);
    checker.AddChannel(2, "127.0.0.1", selector);
    checker.ReplayAnswer(data, static_cast<int>(std::min<std::size_t>(size, 1024)));
    checker.ReleaseScriptObjects();
    return 0;
}
