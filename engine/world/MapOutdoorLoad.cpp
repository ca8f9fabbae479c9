// Loading an outdoor map: "Setting.txt", the environment file, and the two per-cell loaders.
#include "world/MapOutdoor.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/GraphicBase.h"
#include "graphics/TextData.h"
#include "pack/LumoPackManager.h"
#include "world/Area.h"
#include "world/Terrain.h"

#include <cstdio>
#include <cstdlib>

namespace
{
// A cell file path, and the "AreaProperty.txt" path, are limited as the map tools write them.
constexpr std::size_t kMaxCellPathLength = 64;
constexpr std::size_t kMaxAreaPropertyPathLength = 255;
constexpr const char* kEnvironmentFolder = "d:/quor vuva/environment/";

// Gives a pointer into the map itself, or null when the key is absent, so the result is good only
// while the token map lives and stays unchanged. A key that is present without values gives an
// empty vector, not null.
const TTokenVector* Tokens(const TTokenVectorMap& map, const char* key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}
} // namespace

// A map with a parent name takes its settings, cells and packed environment from the parent's
// folder. Its own name still decides the default environment file.
std::string CMapOutdoor::GetDataFolder() const
{
    return GetParentMapName().empty() ? GetName() : GetParentMapName();
}

// The folder id is x * 1000 + y, padded to six digits: cell (2, 3) gives 2003 and so "002003". Ids
// stay distinct only while y is below 1000. The largest uint16_t pair makes eight digits, which
// the buffer holds.
std::string CMapOutdoor::GetCellFolder(const std::string& dataFolder, uint16_t x, uint16_t y)
{
    char id[16];
    std::snprintf(id, sizeof(id), "%06u", unsigned(x) * 1000u + unsigned(y));
    return dataFolder + "\\" + id + "\\";
}

// Clears the old map, then reads the settings, which the later steps build on. A failed setting
// file is logged and loading goes on, so the true result does not show that the settings were
// accepted.
bool CMapOutdoor::Load(float x, float y, float z)
{
    Destroy();

    const std::string settingFile = GetDataFolder() + "\\Setting.txt";
    if (!LoadSetting(settingFile.c_str()))
        TraceError("CMapOutdoor::Load : LoadSetting(%s) Failed", settingFile.c_str());

    BuildTerrainPatchProxyList();
    BuildQuadTree();
    LoadWaterTexture();
    CreateCharacterShadowTexture();
    // Cell coordinates are unsigned, so -1 matches no cell. Both are reset before Update, so that
    // it does not start from a position kept from an earlier map.
    m_lOldReadX = -1;
    m_lOldReadY = -1;
    Update(x, y, z);
    DisableHeightCache();
    // Has to follow LoadSetting, which fills in m_envName from the setting file.
    ResolveEnvironmentFile();
    return true;
}

// Tries three sources in turn: the named file in the map's data folder if the pack has it, the
// same name in the shared environment folder, and, when no name was set, a file named after the
// map. Only the first is checked for existence.
void CMapOutdoor::ResolveEnvironmentFile()
{
    const std::string inPack = GetDataFolder() + "\\" + m_envName;
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (!m_envName.empty() && packs && packs->IsExistInPack(inPack.c_str()))
    {
        m_envFileName = inPack;
        return;
    }
    // With an empty name this leaves just the folder, to which the default file name is appended
    // below.
    m_envFileName = kEnvironmentFolder + m_envName;
    if (!m_envName.empty())
        return;
    // Without a name the file follows the map's name: its last two characters.
    const std::string& name = GetName();
    // The sizes are unsigned, so for a one-letter name size() - 2 would wrap to a huge offset and
    // substr would throw. On this path m_envFileName stays as the bare folder.
    if (name.size() < 2)
    {
        TraceError("CMapOutdoor::Load - map name \"%s\" too short for a default environment file", name.c_str());
        return;
    }
    // A map named "field07" gets "07.msenv".
    m_envFileName += name.substr(name.size() - 2) + ".msenv";
}

bool CMapOutdoor::LoadSetting(const char* fileName)
{
    TTokenVectorMap tokens;
    if (!LoadMultipleTextData(fileName, tokens))
    {
        TraceError("MapOutdoor::LoadSetting(c_szFileName=%s) - LoadMultipleTextData", fileName);
        return false;
    }
    return ApplySetting(fileName, tokens);
}

// The same as LoadSetting for text already in memory; fileName serves only the messages. The
// parser takes an int size, so anything above INT32_MAX is refused before the cast could turn it
// negative.
bool CMapOutdoor::LoadSettingFromMemory(const char* fileName, const void* data, uint32_t size)
{
    TTokenVectorMap tokens;
    if (!data || size > uint32_t(INT32_MAX) || !LoadMultipleTextDataFromMemory(data, int(size), tokens))
    {
        TraceError("MapOutdoor::LoadSetting(c_szFileName=%s) - LoadMultipleTextData", fileName);
        return false;
    }
    return ApplySetting(fileName, tokens);
}

// Checks keys and value counts first, then stores the fields one after another. A refusal further
// down, such as a bad view radius or texture set, leaves the fields already stored as they are, so
// after false the map may hold a mix of old and new settings.
bool CMapOutdoor::ApplySetting(const char* fileName, const TTokenVectorMap& tokens)
{
    // These keys must exist. "cellscale" is required here but its value is not read, which is why
    // the count check below leaves it out.
    for (const char* key : {"scripttype", "viewradius", "cellscale", "heightscale", "mapsize", "textureset"})
    {
        if (!Tokens(tokens, key))
        {
            TraceError("MapOutdoor::LoadSetting(c_szFileName=%s) - FIND '%s' - FAILED", fileName, key);
            return false;
        }
    }
    // The values each key must carry; a shorter line is refused rather than read past its end.
    for (const auto& [key, count] : {std::pair<const char*, std::size_t>{"scripttype", 1},
                                     {"viewradius", 1},
                                     {"heightscale", 1},
                                     {"mapsize", 2},
                                     {"textureset", 1}})
    {
        // The lookup can be dereferenced because the loop above has already refused a missing key.
        // A key added to this list must be added to that one too.
        if (Tokens(tokens, key)->size() < count)
        {
            TraceError("MapOutdoor::LoadSetting(c_szFileName=%s) - '%s' HAS FEWER THAN %zu VALUES", fileName, key,
                       count);
            return false;
        }
    }

    const TTokenVector* visible = Tokens(tokens, "terrainvisible");
    // Terrain is shown unless the key has a first value that reads as zero. Text that is not a
    // number also reads as zero and hides it.
    m_bTerrainVisible = !visible || visible->empty() || std::strtoll(visible->front().c_str(), nullptr, 10) != 0;

    if (Tokens(tokens, "scripttype")->front() != "MapSetting")
    {
        TraceError("MapOutdoor::LoadSetting(c_szFileName=%s) - Resourse Type ERROR", fileName);
        return false;
    }

    // Text that is not a number gives 0 and is refused with the values below 1. The upper limit
    // matters only where long is wider than 32 bits.
    const long viewRadius = std::strtol(Tokens(tokens, "viewradius")->front().c_str(), nullptr, 10);
    if (viewRadius < 1 || viewRadius > INT32_MAX)
    {
        TraceError("MapOutdoor::LoadSetting(c_szFileName=%s) - VIEWRADIUS IS NOT GREATER THAN 0", fileName);
        return false;
    }
    m_lViewRadius = int32_t(viewRadius);
    m_fHeightScale = std::strtof(Tokens(tokens, "heightscale")->front().c_str(), nullptr);

    const TTokenVector& size = *Tokens(tokens, "mapsize");
    SetTerrainCount(uint16_t(std::strtol(size[0].c_str(), nullptr, 10)),
                    uint16_t(std::strtol(size[1].c_str(), nullptr, 10)));

    // Set before the texture set is loaded and the matrices are built, since both use it.
    m_fTerrainTexCoordBase = kTerrainTexCoordBase;

    // Optional: without the key, or with fewer than two values, the base position is left
    // untouched.
    if (const TTokenVector* base = Tokens(tokens, "baseposition"); base && base->size() >= 2)
        SetBaseXY(int32_t(std::strtol((*base)[0].c_str(), nullptr, 10)),
                  int32_t(std::strtol((*base)[1].c_str(), nullptr, 10)));

    const std::string path = BuildTextureSetPath(Tokens(tokens, "textureset")->front());
    if (!m_TextureSet.Load(path.c_str(), m_fTerrainTexCoordBase))
    {
        TraceError("MapOutdoor::LoadSetting(c_szFileName=%s) - LOAD TEXTURE SET(%s) ERROR", fileName, path.c_str());
        return false;
    }
    // What is handed over is the address of this map's own member, so it is good only as long as
    // this map exists.
    CTerrainImpl::SetTextureSet(&m_TextureSet);

    if (const TTokenVector* environment = Tokens(tokens, "environment"))
    {
        if (environment->empty())
            TraceError("CMapOutdoor::LoadSetting(c_szFileName=%s) - Failed to load environment data\n", fileName);
        else
            m_envName = environment->front();
    }

    BuildTerrainMatrices();
    return true;
}

// Fills the matrices that turn positions into texture coordinates. The y scales are negative
// because v grows downwards while y grows upwards. The result depends on the texture base and the
// back buffer size at the time of the call.
void CMapOutdoor::BuildTerrainMatrices()
{
    const float b = m_fTerrainTexCoordBase;
    m_fWaterTexCoordBase = 0.00125f;

    // The factors reduce to b / 8, the same scale as the static shadow below; the splat matrix
    // differs by its offset of 4.6 * b on both axes.
    D3DXMatrixScaling(&m_matSplatAlpha, 2.0f * b * 16.0f / 256.0f, -2.0f * b * 16.0f / 256.0f, 0.0f);
    m_matSplatAlpha._41 = 4.6f * b;
    m_matSplatAlpha._42 = 4.6f * b;

    D3DXMatrixScaling(&m_matStaticShadow, b / 8.0f, -b / 8.0f, 0.0f);

    // With the offset of 0.5, x from -1275 to 1275 maps to 0 to 1, and y from 1275 to -1275
    // likewise.
    D3DXMatrixScaling(&m_matDynamicShadowScale, 1.0f / 2550.0f, -1.0f / 2550.0f, 1.0f);
    m_matDynamicShadowScale._41 = 0.5f;
    m_matDynamicShadowScale._42 = 0.5f;

    uint32_t width = 0;
    uint32_t height = 0;
    CGraphicBase::GetBackBufferSize(&width, &height);
    // A zero width or height gives a zero scale instead of a division by zero. At a width of 1920,
    // x from -960 to 960 maps to 0 to 1.
    D3DXMatrixScaling(&m_matScreen, width ? 1.0f / float(width) : 0.0f, height ? -1.0f / float(height) : 0.0f, 1.0f);
    m_matScreen._41 = 0.5f;
    m_matScreen._42 = 0.5f;
}

bool CMapOutdoor::isTerrainLoaded(uint16_t x, uint16_t y) const
{
    for (const CTerrain* terrain : m_TerrainVector)
        if (terrain->GetCellX() == x && terrain->GetCellY() == y)
            return true;
    return false;
}

bool CMapOutdoor::isAreaLoaded(uint16_t x, uint16_t y) const
{
    for (const CArea* area : m_AreaVector)
    {
        uint16_t areaX = 0;
        uint16_t areaY = 0;
        area->GetCellCoordinates(&areaX, &areaY);
        if (areaX == x && areaY == y)
            return true;
    }
    return false;
}

// On failure the water map is reset, so the terrain does not go on with half-read water; the
// caller logs and keeps loading the cell.
bool CMapOutdoor::LoadWaterMap(CTerrain* terrain, const char* fileName)
{
    const uint32_t start = TimerGetMSec();
    if (terrain->LoadWaterMap(fileName))
    {
        Tracef("LoadWaterMapFile %s %u\n", fileName, TimerGetMSec() - start);
        return true;
    }
    terrain->ResetWaterMap();
    TraceError("CMapOutdoor::LoadWaterMap LoadWaterMapFile(%s) Failed", fileName);
    return false;
}

// Returns true at once for a cell already in the list, so a repeated call adds no duplicate. The
// area property file must be valid or the cell is refused; the map files after it may fail one by
// one, each failure only logged or passed over, and the cell is still added.
bool CMapOutdoor::LoadTerrain(uint16_t x, uint16_t y, uint16_t, uint16_t)
{
    if (isTerrainLoaded(x, y))
        return true;

    const uint32_t start = TimerGetMSec();
    const std::string folder = GetCellFolder(GetDataFolder(), x, y);
    const std::string propertyFile = folder + "AreaProperty.txt";
    // "shadowmap.raw" has 13 characters, and no map file loaded below has a longer name, so the
    // folder may have at most 64 - 13 = 51. A longer file name added below must replace it here.
    if (folder.size() + std::strlen("shadowmap.raw") > kMaxCellPathLength ||
        propertyFile.size() > kMaxAreaPropertyPathLength)
    {
        TraceError("CMapOutdoor::LoadTerrain(%d, %d) - cell folder %s is too long", x, y, folder.c_str());
        return false;
    }

    TTokenVectorMap property;
    if (!LoadMultipleTextData(propertyFile.c_str(), property))
    {
        TraceError("CMapOutdoor::LoadTerrain AreaProperty Read Error\n");
        return false;
    }
    const TTokenVector* scriptType = Tokens(property, "scripttype");
    if (!scriptType)
    {
        TraceError("CMapOutdoor::LoadTerrain AreaProperty FileFormat Error 1\n");
        return false;
    }
    const TTokenVector* areaName = Tokens(property, "areaname");
    if (!areaName)
    {
        TraceError("CMapOutdoor::LoadTerrain AreaProperty FileFormat Error 2\n");
        return false;
    }
    if (scriptType->empty() || scriptType->front() != "AreaProperty")
    {
        TraceError("CMapOutdoor::LoadTerrain AreaProperty FileFormat Error 3\n");
        return false;
    }

    // Created only after the last refusal, so no early return has a terrain to give back.
    CTerrain* terrain = CTerrain::New();
    terrain->Clear();
    terrain->SetOwnerMap(this);
    terrain->SetCellCoordinates(x, y);
    terrain->CopyMapSettings();

    if (!LoadWaterMap(terrain, (folder + "water.wtr").c_str()))
        TraceError(" CMapOutdoor::LoadTerrain(%d, %d) LoadWaterMap ERROR", x, y);
    if (!terrain->LoadHeightMap((folder + "height.raw").c_str()))
        TraceError(" CMapOutdoor::LoadTerrain(%d, %d) LoadHeightMap ERROR", x, y);
    if (!terrain->LoadAttrMap((folder + "attr.atr").c_str()))
        TraceError(" CMapOutdoor::LoadTerrain(%d, %d) LoadAttrMap ERROR", x, y);
    if (!terrain->RAW_AllocateSplats((folder + "tile.raw").c_str()))
        TraceError(" CMapOutdoor::LoadTerrain(%d, %d) RAW_LoadTileMap ERROR", x, y);
    terrain->LoadShadowTexture((folder + "shadowmap.dds").c_str());
    if (!terrain->LoadShadowMap((folder + "shadowmap.raw").c_str()))
        TraceError(" CMapOutdoor::LoadTerrain(%d, %d) LoadShadowMap ERROR", x, y);
    terrain->LoadMiniMapTexture((folder + "minimap.dds").c_str());

    // The key has to exist, but it may stand without a value; the area then has an empty name.
    terrain->SetAreaName(areaName->empty() ? std::string() : areaName->front());
    // Patches are built after the maps are loaded, and the terrain is marked ready before it joins
    // the list where other methods find it.
    terrain->BuildTerrainPatches();
    terrain->SetReady();
    Tracef("CMapOutdoor::LoadTerrain %u\n", TimerGetMSec() - start);
    m_TerrainVector.push_back(terrain);
    return true;
}

// A failed load is only logged and the area joins the list anyway, so later calls find it loaded
// and do not try again.
bool CMapOutdoor::LoadArea(uint16_t x, uint16_t y, uint16_t, uint16_t)
{
    if (isAreaLoaded(x, y))
        return true;

    const std::string folder = GetCellFolder(GetDataFolder(), x, y);
    CArea* area = CArea::New();
    area->SetOwnerMap(this);
    area->SetCellCoordinates(x, y);
    if (!area->Load(folder.c_str()))
        TraceError(" CMapOutdoor::LoadArea(%d, %d) LoadShadowMap ERROR", x, y);
    m_AreaVector.push_back(area);
    area->SetPortalFilter(m_bEnablePortal);
    return true;
}
