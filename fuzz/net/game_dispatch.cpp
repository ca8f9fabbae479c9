// Feeds arbitrary bytes to the game connection in the game phase (or the loading phase, which
// hands on to it), with every state a game-phase receiver fills in place: the player, the
// safebox, the offline shops, the shops, the trade, the switchbot, change look, the guild, the
// quests and their event boxes, the messenger, the minimap and its atlas, the background, the
// system settings, the mob and item tables, a chat, a mounted pack whose entries are sealed
// with the per-file keys the pack key records (152, 153) carry, and a few characters around a
// main character (a player, a monster, a stone) so that the receivers get past their lookups.
// The first byte picks the phase, whether the characters exist and whether the stream starts
// with the pack's genuine key records; the second the size of the pieces the bytes arrive in;
// every script window is a sink that takes any call. After the stream the pack's entries are
// read, through whatever keys the records left. The background stands on a loaded outdoor map of
// one cell whose atlas (its bounds and mark file; the picture needs a device) the minimap has
// loaded, all from a second mounted pack, so the records that mark the atlas and the map's guild
// areas reach them.
#include "FuzzScratch.h"
#include "FuzzScriptSink.h"
#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonChangeLook.h"
#include "gamedata/PythonEventManager.h"
#include "gamedata/PythonExchange.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonMessenger.h"
#include "gamedata/PythonMiniMap.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonQuest.h"
#include "gamedata/PythonSafeBox.h"
#include "gamedata/PythonShop.h"
#include "gamedata/PythonSwitchbot.h"
#include "gamedata/PythonZubrakShop.h"
#include "graphics/GraphicImage.h"
#include "graphics/tests/ImageFixtures.h"
#include "interface/AbstractChat.h"
#include "net/PythonNetworkStream.h"
#include "pack/LumoPack.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "pack/PackCrypto.h"
#include "platform/window/MessageBox.h"
#include "resource/ResourceManager.h"
#include "resource/TextFileLoader.h"
#include "tables/ItemManager.h"
#include "tables/PythonNonPlayer.h"
#include "world/PythonBackground.h"
#include "world/Terrain.h"
#include "world/tests/MapFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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

// The mounted pack: one entry of each sealed kind (per-file keys; keys and a server-held block)
// and a plain one.
constexpr const char* kPackEntries[] = {"fuzz/keyed.txt", "fuzz/blocked.txt", "fuzz/plain.txt"};
constexpr uint8_t kPackEntryTypes[] = {4, 5, 0};
constexpr std::array<uint8_t, 32> kPackKey = {7,  1, 8,  2,  9,  3,  10, 4,  11, 5,  12, 6,  13, 7,  14, 8,
                                              15, 9, 16, 10, 17, 11, 18, 12, 19, 13, 20, 14, 21, 15, 22, 16};

std::string g_packFile;
// Records 152 and 153 as the server sends them for the mounted pack.
std::vector<uint8_t> g_genuineKeyRecords;

void AppendU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void AppendRecord(std::vector<uint8_t>& out, uint8_t header, const std::vector<uint8_t>& body)
{
    const std::size_t size = 7 + body.size();
    out.push_back(header);
    out.push_back(static_cast<uint8_t>(size));
    out.push_back(static_cast<uint8_t>(size >> 8));
    AppendU32(out, 0);
    out.insert(out.end(), body.begin(), body.end());
}

// Writes the pack with our own writer and keeps the key material its writer made.
void WritePack()
{
    g_packFile = CFuzzScratch::Path("pack/fuzz").string();
    CLumoPack writer;
    if (!writer.Create(nullptr, g_packFile.c_str(), "", false, kPackKey.data()))
        std::abort();
    std::string text;
    for (int line = 0; line < 40; ++line)
        text += "an entry of the mounted pack, sealed in more than one block\n";
    const std::string source =
        CFuzzScratch::Write("pack/source.txt", reinterpret_cast<const uint8_t*>(text.data()), text.size());
    for (std::size_t i = 0; i < std::size(kPackEntries); ++i)
        if (!writer.PutFromFile(kPackEntries[i], source.c_str(), kPackEntryTypes[i], kPackEntries[i]))
            std::abort();
    const uint32_t packHash = GetPackNameHash(CLumoPackManager::GetPackBaseName(g_packFile));
    std::vector<uint8_t> keyBlock;
    writer.GetKeyStore().AppendKeys(keyBlock);
    std::vector<uint8_t> keys;
    AppendU32(keys, 1);
    AppendU32(keys, static_cast<uint32_t>(keyBlock.size() + 4));
    AppendU32(keys, packHash);
    keys.insert(keys.end(), keyBlock.begin(), keyBlock.end());
    std::vector<uint8_t> blocks;
    AppendU32(blocks, 1);
    const uint32_t fileHash = GetPackNameHash(LowerAscii(kPackEntries[1]));
    const uint8_t* block = nullptr;
    uint32_t blockSize = 0;
    if (!writer.GetKeyStore().FindBlock(fileHash, &block, &blockSize))
        std::abort();
    AppendU32(blocks, packHash);
    AppendU32(blocks, fileHash);
    blocks.push_back(static_cast<uint8_t>(blockSize));
    blocks.insert(blocks.end(), block, block + blockSize);
    AppendRecord(g_genuineKeyRecords, 152, keys);
    AppendRecord(g_genuineKeyRecords, 153, blocks);
}

// The map: one cell at the world's origin, its atlas picture and its atlas mark file (an NPC and
// a warp). The atlas list is read from the working folder.
constexpr const char* kMapName = "fuzz_map";

std::string g_mapPackFile;
CPythonBackground* g_background = nullptr;

void WriteMapPack(CLumoPackManager& packs)
{
    std::ofstream(CFuzzScratch::Path("AtlasInfo.txt")) << kMapName << " 0 0 1 1\n";
    auto files = mappack::MapFiles(kMapName, 1, 1);
    files["t\\g.tga"] = fixtures::MakeTGA(2, 2, fixtures::Solid(4, 0xFFFFFFFFu), true);
    files[std::string(kMapName) + "/atlas.sub"] =
        fixtures::MakeTGA(64, 64, fixtures::Solid(64 * 64, 0xFF336699u), true);
    files[std::string("locale/common/map/") + kMapName + "_point.txt"] =
        terrainfiles::Text("0\tNPC\t2560\t5120\t\"Old Man\"\n1\tWARP\t12800\t12800\t\"To the village\"\n");
    g_mapPackFile = CFuzzScratch::Path("pack/map").string();
    {
        CLumoPack writer;
        if (!writer.Create(nullptr, g_mapPackFile.c_str(), "", false))
            std::abort();
        for (const auto& [entry, bytes] : files)
            if (!writer.Put(entry.c_str(), bytes.data(), uint32_t(bytes.size()), 0))
                std::abort();
    }
    if (!packs.RegisterPack(g_mapPackFile.c_str(), ""))
        std::abort();
}

// Reads every entry of the mounted pack (a sealed one opens only with the right keys).
void ReadPackEntries(CLumoPackManager& packs)
{
    for (const char* name : kPackEntries)
    {
        CMappedFile file;
        const void* data = nullptr;
        if (packs.Get(file, name, &data) && file.Size() > 0 && !data)
            std::abort();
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
    WritePack();
    // Made before the background and the minimap, so it outlives the pictures they hold.
    static CResourceManager resources;
    for (const char* extension : {"tga", "sub"})
        resources.RegisterResourceNewFunctionPointer(
            extension, [](const char* name) { return std::make_unique<CGraphicImage>(name); });
    return 0;
}

namespace
{
// Loads the map into the background and its atlas into the minimap, once: the objects stay for
// the whole run, as in the client, where only a warp loads another map.
void LoadMap(CPythonBackground& background, CPythonMiniMap& minimap)
{
    static const bool loaded = [&] {
        CLumoPackManager mapPacks;
        // The background's start reports the missing property pack in a box.
        platform::SetMessageBoxHandler([](const std::string&, const std::string&, HWND) {});
        CFuzzScratch::Enter();
        WriteMapPack(mapPacks);
        background.SetSettingsSource([] { return CPythonBackground::SSystemSettings{}; });
        // Made before any pack was mounted, the background reads the map list again.
        background.LoadAtlasInfo();
        background.Initialize();
        background.Warp(300, 300);
        // Registered after the load made the pools of the map's text files and terrains, so it
        // runs before those go: the map lets go of its terrains, then the pools are emptied.
        g_background = &background;
        std::atexit([] {
            g_background->Destroy();
            CTextFileLoader::DestroySystem();
            CTerrain::DestroySystem();
        });
        // Without a device the atlas picture makes no texture: the atlas keeps the map's bounds
        // and marks, with a picture of no size.
        return background.HasMap() && minimap.LoadAtlas();
    }();
    if (!loaded)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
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
    static CPythonQuest quests;
    static CPythonEventManager events;
    static CPythonMessenger messenger;
    static CPythonMiniMap minimap;
    static CPythonBackground background;
    static CPythonSystem system;
    LoadMap(background, minimap);
    // A fresh mount each input: keys a stream left never reach the next one.
    CLumoPackManager packs;
    if (!packs.RegisterPack(g_packFile.c_str(), "", kPackKey.data()) || !packs.RegisterPack(g_mapPackFile.c_str(), ""))
        std::abort();
    const uint8_t selector = data[0];
    const std::size_t piece = std::max<std::size_t>(1, data[1]);
    std::vector<uint8_t> bytes;
    if (selector & 4)
        bytes = g_genuineKeyRecords;
    bytes.insert(bytes.end(), data + 2, data + size);
    data = bytes.data();
    size = bytes.size();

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
    ReadPackEntries(packs);
    characters.Destroy();
    shops.DeleteShopInstances();
    shops.ReleaseScriptObjects();
    return 0;
}
