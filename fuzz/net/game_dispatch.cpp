// Feeds arbitrary bytes to the game connection in the game phase (or the loading phase, which
// hands on to it), with every state a game-phase receiver fills in place: the player, the
// safebox, the offline shops, the shops, the trade, the switchbot, change look, the guild, the
// mob and item tables, a chat, and a few characters around a main character (a player, a
// monster, a stone) so that the receivers get past their lookups. The first byte picks the
// phase and whether the characters exist, the second the size of the pieces the bytes arrive
// in; every script window is a sink that takes any call.
#include "FuzzScriptSink.h"
#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "interface/AbstractChat.h"
#include "pack/LumoPackManager.h"
#include "gamedata/PythonChangeLook.h"
#include "gamedata/PythonExchange.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonSafeBox.h"
#include "gamedata/PythonShop.h"
#include "gamedata/PythonSwitchbot.h"
#include "gamedata/PythonZubrakShop.h"
#include "net/PythonNetworkStream.h"
#include "tables/ItemManager.h"
#include "tables/PythonNonPlayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace
{
class CDiscardingChat : public IAbstractChat
{
public:
    void AppendChat(int, const char*) override {}
};

// Runs frames until the phase stops consuming; each frame updates the network actors first, as
// the connection's own frame step does, so moving actors interpolate and come into view.
void Drain(CPythonNetworkStream& stream)
{
    for (int i = 0; i < 100000; ++i)
    {
        const int before = stream.GetRecvBufferSize();
        stream.GetNetworkActorManager().Update();
        stream.RunPhaseProcess();
        if (stream.GetRecvBufferSize() == before)
            return;
    }
}

void AddCharacter(CPythonCharacterManager& characters, uint32_t vid, uint8_t type, uint32_t empire)
{
    CInstanceBase* instance = characters.RegisterInstance(vid);
    if (!instance)
        return;
    CInstanceBase::SCreateData data;
    data.m_bType = type;
    data.m_dwVID = vid;
    data.m_dwRace = 0;
    data.m_dwEmpireID = empire;
    data.m_stName = "fuzz";
    instance->Create(data);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (FILE* sink = std::fopen("/dev/null", "w"))
        stderr = sink;
    CInstanceBase::CreateSystem(8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static CLumoPackManager packs;
    static CPythonPlayer player;
    static CPythonSafeBox safebox;
    static CPythonShop shop;
    static CPythonExchange exchange;
    static CPythonSwitchbot switchbot;
    static CPythonChangeLook changeLook;
    static CPythonGuild guild;
    static CPythonNonPlayer mobs;
    static CItemManager items;
    static CDiscardingChat chat;
    static CPythonZubrakShop shops;
    static CPythonCharacterManager characters;
    const uint8_t selector = data[0];
    const std::size_t piece = std::max<std::size_t>(1, data[1]);
    data += 2;
    size -= 2;

    PyObject* sink = FuzzScriptSink();
    shops.SetBusinessBoard(sink);
    shops.SetSearchShopBoard(sink);
    shops.SetInventoryWindow(sink);
    if (selector & 2)
    {
        // VIDs 1 (the main character), 2 (a player of another empire), 3 (a monster), 4 (a stone).
        AddCharacter(characters, 1, CInstanceBase::INSTANCE_TYPE_PLAYER, 1);
        AddCharacter(characters, 2, CInstanceBase::INSTANCE_TYPE_PLAYER, 2);
        AddCharacter(characters, 3, CInstanceBase::INSTANCE_TYPE_ENEMY, 0);
        AddCharacter(characters, 4, CInstanceBase::INSTANCE_TYPE_STONE, 0);
        characters.SetMainInstance(1);
        player.SetMainCharacterIndex(1);
    }

    {
        CPythonNetworkStream stream;
        stream.SetRecvBufferSize(65536);
        stream.SetSendBufferSize(65536);
        stream.SetHandler(sink);
        stream.SetServerCommandParserWindow(sink);
        for (int window = 0; window < CPythonNetworkStream::PHASE_WINDOW_NUM; ++window)
            stream.SetPhaseWindow(window, sink);
        stream.RegisterEmoticonString("(smile)");
        stream.GetInsultChecker().AppendInsult("bad");
        if (selector & 1)
            stream.SetLoadingPhase();
        else
            stream.SetGamePhase();
        for (std::size_t offset = 0; offset < size; offset += piece)
        {
            const int length = static_cast<int>(std::min(piece, size - offset));
            if (!stream.PushRecvBytes(data + offset, length))
                break;
            Drain(stream);
        }
        // Leaving the game phase clears the characters, the ground items and the shop entities.
        stream.SetOffLinePhase();
        stream.ReleaseScriptObjects();
    }
    characters.Destroy();
    shops.DeleteShopInstances();
    shops.ReleaseScriptObjects();
    return 0;
}
