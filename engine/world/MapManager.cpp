/*
 * Runs the life of one map object and routes the game's queries, updates and environment changes
 * to it. Initialize must create the object before LoadMap can fill it; most queries then pass
 * through ReadyOutdoor and give neutral values until LoadMap has set the ready flag. Environment
 * records live in a map by index, and a selection reads the file, replaces the record, makes it
 * current and hands it to the map object. BeginEnvironment turns the current record into device
 * states, and EndEnvironment restores two of them. The atlas part parses a text list of world maps
 * and does not need a map object.
 */
#include "world/MapManager.h"

#include "base/LogFile.h"
#include "base/MemoryTextFileLoader.h"
#include "graphics/Camera.h"
#include "graphics/CullingManager.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "pack/LumoPackManager.h"
#include "pack/MappedFile.h"
#include "world/Area.h"
#include "world/MapOutdoor.h"
#include "world/RangeTester.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// Indexed directly by the sky box mode, so the order matters: entry 11 has to stay the one meant
// by kRainSkyBoxMode. Entry 0 only fills the place of mode 0, for which
// GetSkyBoxEnvironmentFileName returns null.
const char* const kSkyBoxEnvironmentFiles[CMapManager::kSkyBoxModeCount] = {
    "default",
    "d:/quor vuva/environment/moonlight04.msenv",
    "d:/quor vuva/environment/capedragonhead.msenv",
    "d:/quor vuva/environment/latesummer.msenv",
    "d:/quor vuva/environment/map_boss_entrance.msenv",
    "d:/quor vuva/environment/war2.msenv",
    "d:/quor vuva/environment/mtthunder.msenv",
    "d:/quor vuva/environment/snowm02.msenv",
    "d:/quor vuva/environment/map_n_flame_01.msenv",
    "d:/quor vuva/environment/map_n_desert_01.msenv",
    "d:/quor vuva/environment/snakevalley.msenv",
    "d:/quor vuva/environment/dawnmistwood.msenv",
    "d:/quor vuva/environment/qel_gok/gok_13.msenv",
    "d:/quor vuva/environment/qel_gok/gok_14.msenv",
    "d:/quor vuva/environment/qel_gok/gok_15.msenv",
    "d:/quor vuva/environment/qel_gok/gok_16.msenv",
    "d:/quor vuva/environment/qel_gok/gok_17.msenv",
    "d:/quor vuva/environment/qel_gok/gok_18.msenv",
    "d:/quor vuva/environment/qel_gok/gok_19.msenv",
    "d:/quor vuva/environment/qel_gok/gok_20.msenv",
    "d:/quor vuva/environment/qel_gok/gok_21.msenv",
    "d:/quor vuva/environment/qel_gok/gok_22.msenv",
    "d:/quor vuva/environment/qel_gok/gok_23.msenv",
};

// Used with D3DFOG_EXP, where the share of an object's own colour left at distance d is e^(-d *
// density): at 10000 units that is e^-1.5, about 22 percent.
constexpr float kDensityFog = 0.00015f;

// Clamps first, so values outside 0 to 1 cannot spill into a neighbouring byte of the packed
// colour. Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to
// 255.
uint32_t ColorComponent(float value)
{
    return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Builds the A8R8G8B8 layout of a D3DCOLOR: alpha 1, red 1, green 0.5, blue 0 become 0xFFFF8000.
uint32_t PackColor(const D3DCOLORVALUE& color)
{
    return (ColorComponent(color.a) << 24) | (ColorComponent(color.r) << 16) | (ColorComponent(color.g) << 8) |
           ColorComponent(color.b);
}

// Direct3D 9 takes float render states as a DWORD holding the same bits, so a numeric cast would
// be wrong: 1.0f has to arrive as 0x3F800000, not as 1. The memcpy copies the bits without
// breaking the aliasing rules.
uint32_t FloatBits(float value)
{
    uint32_t bits = 0;
    static_assert(sizeof(bits) == sizeof(value));
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}
} // namespace

CMapManager::CMapManager()
{
    m_atlasInfoFileName = "AtlasInfo.txt";
    CCamera::SetTerrain(this);
}

CMapManager::~CMapManager()
{
    // The cameras hold a plain pointer to this object, so it is withdrawn before the map they
    // would probe is taken down.
    CCamera::SetTerrain(nullptr);
    Destroy();
}

void CMapManager::Initialize()
{
    // An existing object is emptied and reused. The software tiling request is therefore not read
    // on this path; it takes effect only after Destroy has removed the object.
    if (m_map)
    {
        m_map->Clear();
        return;
    }
    ms_softwareTiling = m_softwareTilingRequest;
    // The add-on shadow maps stay off while the terrain is tiled in software.
    ShaderFx::SetSoftwareTilingBlock(ms_softwareTiling);
    m_map = AllocMap();
    // A second, non-owning view of the object in m_map; it becomes null when AllocMap makes
    // another kind of map, and the outdoor queries then give their neutral values.
    m_outdoor = dynamic_cast<CMapOutdoor*>(m_map.get());
}

void CMapManager::Destroy()
{
    // The records go first: the current reference must not outlive them.
    mc_pcurEnvironmentData = nullptr;
    m_environmentDataMap.clear();
    if (m_map)
        m_map->Clear();
    // Dropped together with the owner, since it points at the same object and would dangle after
    // the reset.
    m_outdoor = nullptr;
    m_map.reset();
}

bool CMapManager::LoadMap(const std::string& name, float x, float y, float z)
{
    if (!m_map)
    {
        TraceError("CMapManager::LoadMap() Outdoor Map Load Failed");
        return false;
    }
    // Readiness is taken away first and given back only at the end, so every failing return leaves
    // a map that is neither drawn nor answers the queries that need a ready one. The name has to
    // be set before LoadProperty, which builds its path from it.
    m_map->SetNotReady();
    m_map->SetName(name);
    // The property file's result is not consulted: the type it leaves decides.
    m_map->LoadProperty();
    switch (m_map->GetType())
    {
    case CMapBase::MAPTYPE_INDOOR: TraceError("CMapManager::LoadMap() Indoor Map Load Failed"); return false;
    case CMapBase::MAPTYPE_OUTDOOR: break;
    default: TraceError("CMapManager::LoadMap() Invalid Map Type"); return false;
    }
    if (!m_map->Load(x, y, z))
    {
        TraceError("CMapManager::LoadMap() Outdoor Map Load Failed");
        return false;
    }
    // Selecting registers the chosen environment file under the index first.
    SelectEnvironmentData(0, false);
    // Comes after the environment is selected, so the first Render already has whatever record
    // could be registered.
    m_map->SetReady();
    return true;
}

void CMapManager::Clear()
{
    if (m_map)
        m_map->Clear();
}

bool CMapManager::UnloadMap(const std::string& name)
{
    // An empty name counts as a match because Clear empties it: unloading an already cleared map
    // succeeds again. Without a map object the result is false and no log box appears.
    if (m_map && (m_map->GetName() == name || m_map->GetName().empty()))
    {
        m_map->Clear();
        return true;
    }
    if (!m_map)
        return false;
    LogBoxf("%s: Unload Map Failed", name.c_str());
    return false;
}

float CMapManager::GetHeight(float x, float y)
{
    if (!m_map)
    {
        TraceError("CMapManager::GetHeight(%f, %f) - Accessing in a not initialized map", x, y);
        return 0.0f;
    }
    return m_map->GetHeight(x, y);
}

bool CMapManager::PickTerrainSegment(const D3DXVECTOR3& origin, const D3DXVECTOR3& end, const D3DXVECTOR3& direction,
                                     float length, D3DXVECTOR3* hit)
{
    (void)end; // the ray is origin + direction x length
    CMapOutdoor* map = ReadyOutdoor();
    return map && map->GetTerrainPickingPoint(CMapOutdoor::SRay(origin, direction, length), hit);
}

float CMapManager::GetTerrainHeight(float x, float y)
{
    // Asks only for the outdoor object, not for the ready flag, so heights can be read while a map
    // is still loading. GetWaterHeight follows the same rule, whereas the attribute, normal and
    // shadow queries go through ReadyOutdoor.
    if (!m_outdoor)
    {
        TraceError("CMapManager::GetTerrainHeight(%f, %f) - Accessing in a not initialized map", x, y);
        return 0.0f;
    }
    return m_outdoor->GetTerrainHeight(x, y);
}

bool CMapManager::GetWaterHeight(int32_t x, int32_t y, int32_t* height)
{
    return m_outdoor && m_outdoor->GetWaterHeight(x, y, height);
}

bool CMapManager::isAttrOn(float x, float y, uint8_t flag)
{
    CMapOutdoor* map = ReadyOutdoor();
    return map && map->isAttrOn(x, y, flag);
}

bool CMapManager::isAttrOn(int32_t x, int32_t y, uint8_t flag)
{
    CMapOutdoor* map = ReadyOutdoor();
    return map && map->isAttrOn(x, y, flag);
}

bool CMapManager::GetAttr(float x, float y, uint8_t* attr)
{
    CMapOutdoor* map = ReadyOutdoor();
    return map && map->GetAttr(x, y, attr);
}

bool CMapManager::GetAttr(int32_t x, int32_t y, uint8_t* attr)
{
    CMapOutdoor* map = ReadyOutdoor();
    return map && map->GetAttr(x, y, attr);
}

int32_t CMapManager::GetShadowMapColor(float x, float y)
{
    CMapOutdoor* map = ReadyOutdoor();
    return map ? static_cast<int32_t>(map->GetShadowMapColor(x, y)) : -1;
}

bool CMapManager::GetNormal(int32_t x, int32_t y, D3DXVECTOR3* normal)
{
    CMapOutdoor* map = ReadyOutdoor();
    return map && map->GetNormal(x, y, normal);
}

std::vector<int32_t> CMapManager::GetRenderedSplatNum(int32_t* layers, int32_t* patches, float* ratio)
{
    if (!m_outdoor)
    {
        *layers = 0;
        *patches = 0;
        *ratio = 0.0f;
        return {};
    }
    return m_outdoor->GetRenderedSplatNum(layers, patches, ratio);
}

std::vector<int32_t> CMapManager::GetRenderedGraphicThingInstanceNum(int32_t* first, int32_t* second)
{
    if (!m_outdoor)
    {
        *first = 0;
        *second = 0;
        return {};
    }
    return m_outdoor->GetRenderedGraphicThingInstanceNum(first, second);
}

void CMapManager::GetBaseXY(int32_t* x, int32_t* y)
{
    *x = 0;
    *y = 0;
    // The outputs were zeroed beforehand, so the caller gets defined values even when no map is
    // ready.
    if (CMapOutdoor* map = ReadyOutdoor())
        map->GetBaseXY(x, y);
}

bool CMapManager::isPhysicalCollision(const D3DXVECTOR3& position)
{
    // Attribute bit 1 blocks; actors keep the world y negated.
    return IsMapReady() && isAttrOn(position.x, -position.y, uint8_t(1));
}

bool CMapManager::CheckCharacterCollision(ICollisionCharacter& character)
{
    CCullingManager* culling = CCullingManager::InstancePtr();
    if (!culling)
        return false;
    D3DXVECTOR3 centre;
    float radius = 0.0f;
    character.GetBoundingSphere(centre, radius);
    bool hit = false;
    // The callback returns nothing and so cannot end the range test; once an object has hit, the
    // flag makes the remaining calls return at once. The character's own scene object is skipped,
    // as it would otherwise collide with itself, and so are objects without collision shapes.
    auto test = [&](CGraphicObjectInstance* object) {
        if (hit || object == character.GetSceneObject() || object->GetCollisionInstanceCount() == 0)
            return;
        hit = character.TestCollisionWith(*object);
    };
    // The tester is given the address of the lambda, which captures locals by reference, so it
    // must not be used beyond this function.
    RangeTester<decltype(test)> tester(&test);
    culling->GetFactory().RangeTest(centre, radius, &tester);
    // The movement is cancelled once, after the search, so the character's pending position stays
    // the same for every object tested.
    if (hit)
        character.CancelFrameMovement();
    return hit;
}

void CMapManager::ForEachReadyArea(const std::function<void(CArea&)>& step) const
{
    CMapOutdoor* map = ReadyOutdoor();
    if (!map)
        return;
    for (uint8_t slot = 0; slot < CMapOutdoor::kWindowSlotCount; ++slot)
    {
        CArea* area = nullptr;
        // Both checks are needed: a slot may be refused, or be accepted and still hold no area.
        if (map->GetAreaPointer(slot, &area) && area)
            step(*area);
    }
}

void CMapManager::ClearAreaShowingPortalID()
{
    ForEachReadyArea([](CArea& area) { area.ClearVisiblePortals(); });
}

void CMapManager::AddAreaShowingPortalID(int32_t id)
{
    ForEachReadyArea([id](CArea& area) { area.AddVisiblePortal(id); });
}

void CMapManager::RefreshAreaPortal()
{
    // The rebuild is a call of its own, so a caller can clear the portals, add several ids and
    // then rebuild the lists once.
    ForEachReadyArea([](CArea& area) { area.RebuildVisibleLists(); });
}

void CMapManager::SetRenderSort(int32_t mode)
{
    if (CMapOutdoor* map = ReadyOutdoor())
        map->SetRenderSort(mode);
}

int32_t CMapManager::GetRenderSort() const
{
    CMapOutdoor* map = ReadyOutdoor();
    return map ? map->GetRenderSort() : 0;
}

void CMapManager::SetTransparentTree(bool on)
{
    if (CMapOutdoor* map = ReadyOutdoor())
        map->SetTransparentTree(on);
}

void CMapManager::UpdateMap(float x, float y, float z)
{
    if (m_map)
        m_map->Update(x, -y, z);
}

void CMapManager::PlayAmbienceAround(float x, float y, float z)
{
    if (m_map)
        m_map->PlayAmbienceAround(x, -y, z);
}

bool CMapManager::LoadEnvironmentData(const char* fileName, EnvironmentData* environment)
{
    if (!environment)
        return false;
    return ReadEnvironmentData(environment, fileName);
}

bool CMapManager::RegisterEnvironmentData(int32_t index, const char* fileName)
{
    // The file is read into a fresh record, and the slot is touched only after that succeeds. A
    // failed read thus keeps the record already registered under the index and never leaves an
    // empty slot behind.
    auto environment = std::make_unique<EnvironmentData>();
    if (!LoadEnvironmentData(fileName, environment.get()))
        return false;
    std::unique_ptr<EnvironmentData>& slot = m_environmentDataMap[index];
    // The replaced record may be the current one: the current reference follows the new record.
    if (slot && mc_pcurEnvironmentData == slot.get())
        mc_pcurEnvironmentData = environment.get();
    // Frees the replaced record, which is why the comparison with the current one has to come
    // before this line.
    slot = std::move(environment);
    return true;
}

bool CMapManager::GetEnvironmentData(int32_t index, const EnvironmentData** environment) const
{
    const auto found = m_environmentDataMap.find(index);
    if (found == m_environmentDataMap.end())
        return false;
    *environment = found->second.get();
    return true;
}

void CMapManager::MakeCurrent(EnvironmentData* environment, bool set)
{
    // Without a map object nothing changes, not even the current record.
    if (!m_map)
        return;
    if (!environment)
    {
        TraceError("null environment data");
        return;
    }
    mc_pcurEnvironmentData = environment;
    // The forced fog is written into the record itself, so each record made current takes the
    // forced value in place of the one from its file. It has to happen before the map receives the
    // record below.
    if (ms_isFogForced)
        environment->bFogEnable = ms_forcedFogOn ? 1 : 0;
    if (set)
        m_map->SetEnvironmentDataPtr(environment);
    else
        m_map->ResetEnvironmentDataPtr(environment);
}

void CMapManager::SetEnvironmentData(EnvironmentData* environment)
{
    MakeCurrent(environment, true);
}

void CMapManager::ResetEnvironmentData(EnvironmentData* environment)
{
    MakeCurrent(environment, false);
}

std::string CMapManager::ChooseMapEnvironmentFileName() const
{
    if (!m_outdoor)
        return {};
    return ChooseEnvironmentFileName(m_outdoor->GetEnvironmentFileName(), m_skyBoxMode,
                                     ShaderFx::Settings().dungeonLight >= 1, m_outdoor->IsTerrainVisible());
}

void CMapManager::SelectEnvironmentData(int32_t index, bool set)
{
    if (m_outdoor)
    {
        // The file is read again on every selection, so a changed sky box mode shows at once.
        const std::string chosen = ChooseMapEnvironmentFileName();
        const std::string& own = m_outdoor->GetEnvironmentFileName();
        // When the sky box mode's file cannot be read, the map's own file is tried. The name
        // comparison avoids reading the same failing file twice.
        if (!RegisterEnvironmentData(index, chosen.c_str()) && chosen != own)
            RegisterEnvironmentData(index, own.c_str());
    }
    // If neither file could be read, a record registered earlier under this index is still used;
    // with none, the current record stays as it is.
    const auto found = m_environmentDataMap.find(index);
    if (found == m_environmentDataMap.end())
        return;
    MakeCurrent(found->second.get(), set);
}

void CMapManager::SetFogMode(bool on)
{
    // Kept in static members, so the choice outlasts the current record and map. It is stored even
    // when no record is current, and MakeCurrent applies it to the next one.
    ms_isFogForced = true;
    ms_forcedFogOn = on;
    if (!mc_pcurEnvironmentData)
        return;
    mc_pcurEnvironmentData->bFogEnable = on ? 1 : 0;
    // Selects the same record again so that the map applies the changed fog flag.
    SetEnvironmentData(mc_pcurEnvironmentData);
}

bool CMapManager::GetFogMode() const
{
    return mc_pcurEnvironmentData && mc_pcurEnvironmentData->bFogEnable;
}

void CMapManager::BeginEnvironment()
{
    CStateManager* stateManager = CStateManager::InstancePtr();
    if (!m_map || !mc_pcurEnvironmentData || !stateManager || !GetDevice())
        return;
    const EnvironmentData& environment = *mc_pcurEnvironmentData;
    CStateManager& states = *stateManager;
    // These two states are saved here and restored by EndEnvironment, so the calls must come in
    // pairs around the render passes.
    states.SaveRenderState(D3DRS_LIGHTING, 1);
    states.SaveRenderState(D3DRS_FOGENABLE, environment.bFogEnable ? 1 : 0);
    states.SetMaterial(&environment.Material);

    const D3DLIGHT9& light = environment.DirLights[EnvironmentData::ENV_DIRLIGHT_BACKGROUND];
    if (environment.bDirLightsEnable[EnvironmentData::ENV_DIRLIGHT_BACKGROUND])
    {
        GetDevice()->LightEnable(0, 1);
        m_map->ApplyLight(&environment, light);
    }
    else
    {
        GetDevice()->LightEnable(0, 0);
    }

    if (environment.bFogEnable)
    {
        states.SetRenderState(D3DRS_FOGCOLOR, PackColor(environment.FogColor));
        // Density fog uses the fixed kDensityFog and no distances. Linear fog runs from the
        // record's near to its far distance, and the tree forest is given the same range so that
        // trees fade with the terrain.
        if (environment.bDensityFog)
        {
            states.SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_EXP);
            states.SetRenderState(D3DRS_FOGDENSITY, FloatBits(kDensityFog));
        }
        else
        {
            m_treeForest.SetFogRange(environment.GetFogNearDistance(), environment.GetFogFarDistance());
            states.SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
            states.SetRenderState(D3DRS_RANGEFOGENABLE, 1);
            states.SetRenderState(D3DRS_FOGSTART, FloatBits(environment.GetFogNearDistance()));
            states.SetRenderState(D3DRS_FOGEND, FloatBits(environment.GetFogFarDistance()));
        }
    }
    m_map->OnBeginEnvironment();
}

void CMapManager::EndEnvironment()
{
    CStateManager* states = CStateManager::InstancePtr();
    if (!mc_pcurEnvironmentData || !states)
        return;
    states->RestoreRenderState(D3DRS_LIGHTING);
    states->RestoreRenderState(D3DRS_FOGENABLE);
}

const char* CMapManager::GetSkyBoxEnvironmentFileName(int32_t mode)
{
    if (mode < 1 || mode >= kSkyBoxModeCount)
        return nullptr;
    return kSkyBoxEnvironmentFiles[mode];
}

std::string CMapManager::ChooseEnvironmentFileName(const std::string& mapFileName, int32_t skyBoxMode,
                                                   bool dungeonLight, bool terrainVisible)
{
    // Mode 0 and modes out of range give null, which keeps the map's own file. Mode 3 gives the
    // latesummer file, unless the dungeon light is on and the terrain is hidden; with visible
    // terrain the dungeon light makes no difference.
    const char* modeFile = GetSkyBoxEnvironmentFileName(skyBoxMode);
    if (!modeFile || !*modeFile)
        return mapFileName;
    if (dungeonLight && !terrainVisible)
        return mapFileName;
    return modeFile;
}

void CMapManager::LoadAtlasInfo()
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (!packs)
        return;
    CMappedFile file;
    const void* data = nullptr;
    // The default name is tried only when the configured one fails.
    if (!packs->Get(file, m_atlasInfoFileName.c_str(), &data) && !packs->Get(file, "AtlasInfo.txt", &data))
        return;
    LoadAtlasInfoFromMemory(data, file.Size());
}

bool CMapManager::LoadAtlasInfoFromMemory(const void* bytes, uint32_t size)
{
    // Bind takes an int, so a larger size would turn negative in the cast.
    if (size > static_cast<uint32_t>(INT32_MAX))
        return false;
    CMemoryTextFileLoader lines;
    lines.Bind(static_cast<int>(size), bytes);
    for (std::size_t line = 0; line < lines.GetLineCount(); ++line)
    {
        char name[256] = {};
        int32_t values[4] = {};
        // The width 255 leaves room for the terminating zero in name[256]. An empty line makes
        // sscanf return a negative count, which the check below also rejects.
        const int fields = std::sscanf(lines.GetLineString(line).c_str(), "%255s %d %d %d %d", name, &values[0],
                                       &values[1], &values[2], &values[3]);
        // Lines without all five fields have no defined values; they are passed over.
        if (fields < 5 || !name[0])
            continue;
        TMapInfo info;
        info.m_strName = name;
        info.m_lBaseX = values[0];
        info.m_lBaseY = values[1];
        info.m_dwSizeX = values[2];
        info.m_dwSizeY = values[3];
        // In 64 bits: a hostile size cannot overflow; the ends saturate.
        const auto end = [](int32_t base, int32_t cells) {
            return static_cast<int32_t>(
                std::clamp<int64_t>(int64_t(base) + int64_t(cells) * kCellSize, INT32_MIN, INT32_MAX));
        };
        // The file gives the base in units but the size in cells: base 409600 with 4 cells ends at
        // 409600 + 4 * 25600 = 512000.
        info.m_dwEndX = end(info.m_lBaseX, info.m_dwSizeX);
        info.m_dwEndY = end(info.m_lBaseY, info.m_dwSizeY);
        // Entries are appended to those already in the list, in file order.
        m_atlasInfo.push_back(std::move(info));
    }
    return true;
}
