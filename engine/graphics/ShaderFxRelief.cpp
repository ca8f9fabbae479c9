// Relief (normal-map) textures of the terrain, matched to terrain textures by file name.
#include "graphics/ShaderFx.h"
#include "base/LogFile.h"
#include "graphics/ShaderFxState.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "platform/gfx/D3DXTexture.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace ShaderFx
{
using namespace detail;

namespace
{
// Both folders use the same file names, so one relief index serves either set; the trailing slash
// is needed because ReliefPath simply joins the parts.
constexpr const char* kReliefFolder = "d:/quor vuva/terrainmaps/qel_kabartma/";
constexpr const char* kFullReliefFolder = "d:/quor vuva/terrainmaps/qel_kabartma2k/";
// Position 52 of kReliefStems, counted from 0, which is "brown_mud_03". Inserting a stem before it
// shifts this index.
constexpr int kSharedReliefIndex = 52;
constexpr uint32_t kMinReliefFileSize = 128;
// The message limit covers missing and unreadable files; the report limit below has its own
// counter, so failures do not use up the load summaries.
constexpr int kMaxReliefMessages = 5;
constexpr int kMaxReliefReports = 5;
// Longer names are cut to this many characters before the search, and a substring beyond the cut
// is not found.
constexpr size_t kMaxNameLength = 511;

// The relief files by index.
constexpr const char* kReliefStems[kReliefCount] = {
    "dirt",
    "tile_final",
    "snow_steps",
    "snow_02",
    "snow1",
    "snow2",
    "snow3",
    "ice1",
    "beach",
    "sand03",
    "dry_ground_rocks",
    "cobblestone_color",
    "cobblestone_floor_13",
    "aerial_grass_rock",
    "forest_leaves_03",
    "dirt_aerial_02",
    "rocky_trail_02",
    "rock_wall_02",
    "mud_forest",
    "grass_map1",
    "mossy_rock",
    "leafy_grass",
    "brown_mud_leaves_01",
    "cobblestone_large_01",
    "cobblestone_05",
    "playground_sand",
    "monastery_stone_floor",
    "cobblestone_floor_01",
    "cobblestone_floor_02",
    "concrete_rock_path",
    "dirt_floor",
    "forest_floor",
    "forrest_ground_03",
    "gray_rocks",
    "grey_stone_path",
    "leaves_forest_ground",
    "rock_06",
    "rock_boulder_cracked",
    "rock_face_03",
    "rustic_stone_wall",
    "sand_02",
    "ground_0019",
    "ground_0007",
    "sand_dunes",
    "sandstone_cracks",
    "dry_ground_01",
    "ice_0002",
    "ground_0030",
    "ground_0031",
    "rock_0008",
    "aerial_rocks_04",
    "coast_sand_rocks_02",
    "brown_mud_03",
    "grassy_cobblestone",
    "slate_driveway",
    "cracked_red_ground",
    "concrete_floor_painted",
    "burned_ground_01",
    "brown_mud_dry",
    "brown_mud",
    "brown_mud_02",
    "lichen_rock",
    "lava1",
    "lava2",
    "gravel014",
    "ground035",
    "ground033",
    "ground044",
    "ground049b",
    "ground050",
    "ground051",
    "ground054",
    "ground059",
    "ground071",
    "rock029",
    "ground013_2",
    "ground019",
    "ground030",
    "ground037",
    "ground069",
    "pavingstones009",
    "rock028",
    "rock051",
    "forest_leaves_02",
    "forest_leaves_04",
    "forrest_ground_01",
    "ground018",
    "ground023",
    "ground024",
    "ground038",
    "ground040",
    "ground042",
    "ground067",
    "ground068",
    "sand01",
    "grass",
};

// One matching rule: a lower-case piece of a terrain texture's name and the stem of the relief
// file to use for it. Several rows may share a stem, as "field" and "sand02" both do with "dirt".
struct TReliefRow
{
    const char* substring;
    const char* stem;
};

// Searched in order: the first substring found in the terrain texture's name wins.
constexpr TReliefRow kReliefRows[] = {
    {"tile01", "tile_final"},
    {"sand02", "dirt"},
    {"snow_01_diff_4k", "snow_steps"},
    {"snow_02", "snow_02"},
    {"snow1", "snow1"},
    {"snow2", "snow2"},
    {"snow3", "snow3"},
    {"ice", "ice1"},
    {"beach", "beach"},
    {"field", "dirt"},
    {"sand_01_diff_4k", "sand03"},
    {"dry_ground_rocks", "dry_ground_rocks"},
    {"cobblestone_color", "cobblestone_color"},
    {"cobblestone_floor_13", "cobblestone_floor_13"},
    {"aerial_grass_rock_diff_2k", "aerial_grass_rock"},
    {"forest_leaves_03_diff_1k", "forest_leaves_03"},
    {"dirt_aerial_02_diff_1k", "dirt_aerial_02"},
    {"mud_cracked_dry_riverbed_002_diff_2k", "sand03"},
    {"rocky_trail_02_diff_1k", "rocky_trail_02"},
    {"rock_wall_02_diff_2k", "rock_wall_02"},
    {"mud_forest_diff_2k", "mud_forest"},
    {"grass_map1", "grass_map1"},
    {"mossy_rock_diff_1k", "mossy_rock"},
    {"leafy_grass_diff_1k", "leafy_grass"},
    {"brown_mud_leaves_01_diff_1k", "brown_mud_leaves_01"},
    {"raked_dirt_diff_1k", "dirt"},
    {"cobblestone_large_01_diff_1k", "cobblestone_large_01"},
    {"cobblestone_05_diff_1k", "cobblestone_05"},
    {"playground_sand_diff_1k", "playground_sand"},
    {"monastery_stone_floor_diff_2k", "monastery_stone_floor"},
    {"cobblestone_floor_01_diff_2k", "cobblestone_floor_01"},
    {"cobblestone_floor_02_diff_2k", "cobblestone_floor_02"},
    {"concrete_rock_path_diff_2k", "concrete_rock_path"},
    {"dirt_floor_diff_2k", "dirt_floor"},
    {"forest_floor_diff_2k", "forest_floor"},
    {"forrest_ground_03_diff_2k", "forrest_ground_03"},
    {"gray_rocks_diff_2k", "gray_rocks"},
    {"grey_stone_path_diff_2k", "grey_stone_path"},
    {"leaves_forest_ground_diff_2k", "leaves_forest_ground"},
    {"rock_06_diff_2k", "rock_06"},
    {"rock_boulder_cracked_diff_2k", "rock_boulder_cracked"},
    {"rock_face_03_diff_2k", "rock_face_03"},
    {"rustic_stone_wall_diff_2k", "rustic_stone_wall"},
    {"sand_02_diff_2k_wet", "sand_02"},
    {"sand_02_diff_2k", "sand_02"},
    {"ground_0019_color_2k", "ground_0019"},
    {"ground_0007_color_2k", "ground_0007"},
    {"sand_dunes", "sand_dunes"},
    {"sandstone_cracks_diff_4k", "sandstone_cracks"},
    {"dry_ground_01_diff_4k", "dry_ground_01"},
    {"ice_0002_color_2k", "ice_0002"},
    {"ground_0030_color_2k", "ground_0030"},
    {"ground_0031_color_2k", "ground_0031"},
    {"rock_0008_color_2k", "rock_0008"},
    {"aerial_rocks_04_diff_1k", "aerial_rocks_04"},
    {"coast_sand_rocks_02_diff_1k", "coast_sand_rocks_02"},
    {"brown_mud_03_diff_2k", "brown_mud_03"},
    {"grassy_cobblestone_diff_2k", "grassy_cobblestone"},
    {"slate_driveway_diff_2k", "slate_driveway"},
    {"cracked_red_ground_diff_2k", "cracked_red_ground"},
    {"concrete_floor_painted_diff_2k", "concrete_floor_painted"},
    {"burned_ground_01_diff_2k", "burned_ground_01"},
    {"brown_mud_dry_diff_2k", "brown_mud_dry"},
    {"brown_mud_diff_2k", "brown_mud"},
    {"brown_mud_02_diff_2k", "brown_mud_02"},
    {"lichen_rock_diff_2k", "lichen_rock"},
    {"lava1", "lava1"},
    {"lava2", "lava2"},
    {"gravel014_2k", "gravel014"},
    {"ground035_2k", "ground035"},
    {"ground033_2k", "ground033"},
    {"ground044_2k", "ground044"},
    {"ground049b_2k", "ground049b"},
    {"ground050_2k", "ground050"},
    {"ground051_2k", "ground051"},
    {"ground054_2k", "ground054"},
    {"ground059_2k", "ground059"},
    {"ground071_2k", "ground071"},
    {"rock029_2k", "rock029"},
    {"ground013", "ground013_2"},
    {"ground019", "ground019"},
    {"ground030", "ground030"},
    {"ground037", "ground037"},
    {"ground069", "ground069"},
    {"pavingstones009", "pavingstones009"},
    {"rock028", "rock028"},
    {"rock051", "rock051"},
    {"forest_leaves_02_diffuse_2k", "forest_leaves_02"},
    {"forest_leaves_04_diff_2k", "forest_leaves_04"},
    {"forrest_ground_01_diff_2k", "forrest_ground_01"},
    {"ground018", "ground018"},
    {"ground023", "ground023"},
    {"ground024", "ground024"},
    {"ground038", "ground038"},
    {"ground040", "ground040"},
    {"ground042", "ground042"},
    {"ground067", "ground067"},
    {"ground068", "ground068"},
    {"sand", "sand01"},
    {"grass", "grass"},
};
// The row count is fixed on purpose by this check: adding or removing a row does not compile until
// the number is changed with it.
static_assert(std::size(kReliefRows) == 100);

// Turns a stem into its position in kReliefStems by exact comparison. A stem that is not in the
// list gives 0, which is also the index of "dirt", so a misspelt row falls back silently.
int StemIndex(std::string_view stem)
{
    for (int i = 0; i < kReliefCount; ++i)
        if (stem == kReliefStems[i])
            return i;
    return 0;
}

// The index is not checked here; LoadRelief has tested the range before it calls. Index 0 gives
// the folder followed by "dirt.dds".
std::string ReliefPath(const char* folder, int index)
{
    return std::string(folder) + kReliefStems[index] + ".dds";
}

// The shared counter of the relief messages: only the first five of a run are written.
bool TakeReliefMessage()
{
    TState& s = State();
    if (s.reliefMessages >= kMaxReliefMessages)
        return false;
    // Counted at the moment permission is given, so a caller that gets true is expected to write
    // its message.
    ++s.reliefMessages;
    return true;
}

// The file's bytes when the packs hold at least the minimum size; false otherwise.
bool ReadReliefFile(const std::string& path, CMappedFile& file, const void** data)
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    *data = nullptr;
    // The order of the tests matters: the size is looked at only after Get has succeeded and
    // delivered a pointer.
    return packs && packs->Get(file, path.c_str(), data) && *data && file.Size() >= kMinReliefFileSize;
}

// Uses the steady clock, as BeginReliefStats does, so a change of the system time cannot distort
// the figure.
double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

// Finds the relief for a terrain texture by searching its whole name, folders included, for each
// row's substring in table order. For "Maps\Sand_Dunes.dds" the name becomes
// "maps/sand_dunes.dds", the "sand_dunes" row matches before the general "sand" row near the end,
// and the result is 43. A null name or no match gives 0, the same index as "dirt".
int FindReliefIndex(const char* fileName)
{
    if (!fileName)
        return 0;
    std::string name(fileName, std::min(std::strlen(fileName), kMaxNameLength));
    // The table is written in lower case, so letters A to Z are folded here by hand, independent
    // of the locale. Other characters stay as they are.
    for (char& c : name)
    {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    // Because the first hit wins, general words such as "sand" and "grass" have to stay behind the
    // longer names that contain them: "grassy_cobblestone_diff_2k" would otherwise end as plain
    // grass.
    for (const TReliefRow& row : kReliefRows)
        if (name.find(row.substring) != std::string::npos)
            return StemIndex(row.stem);
    return 0;
}

// Looks the index up through the row instead of storing a number, so it follows changes in the
// order of kReliefStems. With the present table it is 8; -1 would mean that no row has exactly
// this substring.
int FindBeachReliefIndex()
{
    for (const TReliefRow& row : kReliefRows)
        if (std::string_view(row.substring) == "beach")
            return StemIndex(row.stem);
    return -1;
}

int GetSharedReliefIndex()
{
    return kSharedReliefIndex;
}

// Gives the bare stem, without folder or extension, or null for an index outside the table. The
// text is static and must not be freed.
const char* GetReliefFileName(int index)
{
    return (index >= 0 && index < kReliefCount) ? kReliefStems[index] : nullptr;
}

// Returns the relief of an index, loading it on first use. The slot keeps the only reference that
// is taken here, so the pointer is borrowed: it must not be released by the caller, and it ends
// with ReleaseUnusedRelief or ReleaseAllRelief. Null means a bad index, no device or a file that
// could not be used.
IDirect3DTexture9* LoadRelief(int index)
{
    IDirect3DDevice9Ex* device = Device();
    if (index < 0 || index >= kReliefCount || !device)
        return nullptr;
    TReliefSlot& slot = State().relief[index];
    // Marked before the cache is tested, because a texture that is already loaded must count as
    // used too. ReleaseUnusedRelief would otherwise drop it after the next BeginReliefStats.
    slot.inUse = true;
    if (slot.texture)
        return slot.texture;
    // A failure is remembered, so a missing file is not searched for again on every request.
    // SetNormalMapFull clears the mark when the setting changes.
    if (slot.failed)
        return nullptr;

    CMappedFile file;
    const void* data = nullptr;
    std::string path;
    // The slot does not record which folder its texture came from. That is why SetNormalMapFull
    // empties all slots when this setting changes.
    if (State().settings.normalMapFull)
    {
        path = ReliefPath(kFullReliefFolder, index);
        // The message counter is asked only after the read has failed, so successful loads do not
        // use up any of the five messages.
        if (!ReadReliefFile(path, file, &data) && TakeReliefMessage())
            TraceError("QelGrafik: yuksek kabartma dokusu yok (%s) -> normal kabartma", path.c_str());
    }
    if (!data)
    {
        path = ReliefPath(kReliefFolder, index);
        if (!ReadReliefFile(path, file, &data))
        {
            // Set outside the message test: the slot has to be marked even when the limit has
            // silenced the trace.
            slot.failed = true;
            if (TakeReliefMessage())
                TraceError("QelGrafik: kabartma dokusu yok (%s) -> o zeminde duz doku", path.c_str());
            return nullptr;
        }
    }

    // The NONPOW2 defaults keep the file's own dimensions instead of rounding them to powers of
    // two, D3DX_DEFAULT asks for a full mip chain, and D3DFMT_UNKNOWN takes the format from the
    // file. The mapped file must stay open until this call returns, as data points to its bytes.
    const HRESULT hr = D3DXCreateTextureFromFileInMemoryEx(
        device, data, file.Size(), D3DX_DEFAULT_NONPOW2, D3DX_DEFAULT_NONPOW2, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN,
        D3DPOOL_DEFAULT, D3DX_FILTER_LINEAR, D3DX_FILTER_LINEAR, 0, nullptr, nullptr, &slot.texture);
    if (FAILED(hr) || !slot.texture)
    {
        slot.texture = nullptr;
        slot.failed = true;
        if (TakeReliefMessage())
            TraceError("QelGrafik: kabartma dokusu acilamadi (%s, hr 0x%08X) -> o zeminde duz doku", path.c_str(),
                       static_cast<uint32_t>(hr));
        return nullptr;
    }
    // Counted for real loads only; a request answered from the slot returns earlier. The byte
    // total is the size of the files, not of the textures in video memory.
    ++State().reliefFilesLoaded;
    State().reliefBytesLoaded += file.Size();
    return slot.texture;
}

// Opens a loading round. The order is BeginReliefStats, then LoadRelief for each relief that is
// wanted, then ReleaseUnusedRelief. Textures stay loaded here, so those needed again are reused
// and not read a second time.
void BeginReliefStats()
{
    TState& s = State();
    for (TReliefSlot& slot : s.relief)
        slot.inUse = false;
    s.reliefStatsStart = std::chrono::steady_clock::now();
    s.reliefFilesLoaded = 0;
    s.reliefBytesLoaded = 0;
}

// Closes the round: textures that LoadRelief has not marked since BeginReliefStats are released.
// Calling it with no LoadRelief in between therefore drops all of them.
void ReleaseUnusedRelief()
{
    TState& s = State();
    int kept = 0;
    uint32_t released = 0;
    for (TReliefSlot& slot : s.relief)
    {
        if (!slot.texture)
            continue;
        if (slot.inUse)
        {
            ++kept;
            continue;
        }
        // The device may still have the texture bound from earlier drawing, so it is unbound
        // before the slot gives up its reference.
        UnbindTexture(slot.texture);
        SafeRelease(slot.texture);
        ++released;
    }
    // The summary is skipped when the round read no file, but the release above has been done by
    // then.
    if (s.reliefFilesLoaded == 0 || s.reliefReports >= kMaxReliefReports)
        return;
    ++s.reliefReports;
    // The size is given in units of 2^20 bytes: 3145728 bytes are shown as 3.0 MB.
    TraceError("QelGrafik: kabartma dokulari: %d dosya yuklendi (%.1f MB, %.0f ms), haritada %d, birakilan %u",
               s.reliefFilesLoaded, double(s.reliefBytesLoaded) / double(1u << 20),
               MillisecondsSince(s.reliefStatsStart), kept, released);
}

// Empties every slot regardless of its use mark. The failed marks stay, so files already found
// missing are not tried again unless SetNormalMapFull clears them.
void ReleaseAllRelief()
{
    TState& s = State();
    for (TReliefSlot& slot : s.relief)
    {
        UnbindTexture(slot.texture);
        SafeRelease(slot.texture);
    }
    // Raised on each call, even if no slot held a texture. Code that keeps pointers from
    // LoadRelief can compare a remembered value with GetReliefGeneration to learn that they are no
    // longer valid.
    ++s.reliefGeneration;
}

int GetReliefGeneration()
{
    return State().reliefGeneration;
}

// Compares pointers only and does not touch the texture, so it works for any texture pointer.
bool IsReliefTexture(IDirect3DBaseTexture9* texture)
{
    // Empty slots hold null, so without this test a null argument would be reported as a relief
    // texture.
    if (!texture)
        return false;
    for (const TReliefSlot& slot : State().relief)
        if (slot.texture == texture)
            return true;
    return false;
}

// Switches between the two relief folders. Values other than 0 and 1 count as 0, and setting the
// present value again keeps the loaded textures. A real change releases everything, and the next
// LoadRelief calls read from the newly chosen set.
void SetNormalMapFull(int on)
{
    TState& s = State();
    const int full = (on == 0 || on == 1) ? on : 0;
    if (full == s.settings.normalMapFull)
        return;
    s.settings.normalMapFull = full;
    ReleaseAllRelief();
    // A file missing from one folder may exist in the other, so each relief gets a new attempt.
    for (TReliefSlot& slot : s.relief)
        slot.failed = false;
}
} // namespace ShaderFx
