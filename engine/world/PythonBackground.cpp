// The background facade: lifecycle, warp and positions, the per-frame update, view distance,
// shadows, sky box, guild areas, the seasonal tree and the character queries.
#include "world/PythonBackground.h"

#include "base/FilePath.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "base/WholeUnits.h"
#include "graphics/CameraManager.h"
#include "graphics/CullingManager.h"
#include "graphics/ShaderFx.h"
#include "graphics/StateManager.h"
#include "interface/AbstractCharacterManager.h"
#include "pack/LumoPackManager.h"
#include "platform/window/AppWindow.h"
#include "resource/PropertyLoader.h"
#include "world/MapOutdoor.h"
#include "world/OutdoorShaderPasses.h"
#include "world/RangeTester.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstdint>

namespace
{
// The seasonal tree stands on this map only; RefreshXMasTree compares the name exactly.
constexpr const char* kXMasTreeMapName = "map_n_snowm_01";
constexpr const char* kXMasTreeFiles[] = {
    "d:/quor vuva/tree/christmastree1.spt",
    "d:/quor vuva/tree/christmastree2.spt",
    "d:/quor vuva/tree/christmastree3.spt",
};
// Runs parallel to kXMasTreeFiles: one index picks both the tree and its effect, so the two lists
// must keep the same length and order.
constexpr const char* kXMasTreeEffects[] = {
    "d:/quor vuva/effect/etc/christmas_tree/tree_1s.mse",
    "d:/quor vuva/effect/etc/christmas_tree/tree_2s.mse",
    "d:/quor vuva/effect/etc/christmas_tree/tree_3s.mse",
};
const D3DXVECTOR3 kXMasTreePosition(76500.0f, -60900.0f, 20215.0f);

// Words that make a map a dungeon map (rain and weather stay away).
constexpr const char* kDungeonWords[] = {
    "dungeon",     "deviltower", "catacomb",  "spider",  "skipia",         "monkey",    "boss_crack",
    "boss_awaken", "12zi",       "elemental", "wedding", "temple_dungeon", "guild_pve",
};

// Length of the vertical ray that UpdatePortals casts from the player's position.
constexpr float kPortalRayLength = 25000.0f;
// How far above the found height a character may be and still be set down on it while areas are
// loading; see GetCharacterHeight.
constexpr float kFloorTolerance = 50.0f;
constexpr float kMinCharacterAmbient = 0.55f;

IAbstractCharacterManager* Characters()
{
    return IAbstractCharacterManager::GetSingletonPtr();
}
} // namespace

CPythonBackground::CPythonBackground()
{
    SetAtlasInfoFileName("AtlasInfo.txt");
    LoadAtlasInfo();
}

CPythonBackground::~CPythonBackground()
{
    Tracen("CPythonBackground Clear");
}

std::unique_ptr<CMapBase> CPythonBackground::AllocMap()
{
    return std::make_unique<CMapOutdoor>();
}

// Without a settings source the default-constructed settings apply, so callers need no check of
// their own.
CPythonBackground::SSystemSettings CPythonBackground::GetSystemSettings() const
{
    return m_settingsSource ? m_settingsSource() : SSystemSettings{};
}

// Loose property files are read only when the pack manager searches files first and "property"
// exists on disk; in every other case, a missing pack manager included, the packed set is used.
void CPythonBackground::CreateProperty()
{
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (packs && packs->GetSearchMode() == CLumoPackManager::SEARCH_FILE_FIRST && IsFileExist("property"))
    {
        m_propertyManager.Initialize(nullptr);
        CPropertyLoader loader;
        loader.SetPropertyManager(&m_propertyManager);
        loader.Create("*.*", "Property");
        return;
    }
    m_propertyManager.Initialize("pack/property");
}

void CPythonBackground::Initialize()
{
    // Properties are set up once per object. Destroy leaves this flag set, so another Initialize
    // after it does not load them again.
    if (!m_isPropertyCreated)
    {
        m_isPropertyCreated = true;
        CreateProperty();
    }
    CMapManager::Initialize();
    m_snow.Create();
}

void CPythonBackground::Destroy()
{
    CMapManager::Destroy();
    m_snow.Destroy();
    m_rain.Clear();
    m_weather.Destroy(*this, GetSystemSettings().weather);
    // The guild display and the target and portal ids below belong to the map that was just
    // destroyed, so they must not carry over into the next one.
    m_bVisibleGuildArea = false;
    m_kMap_dwTargetID_dwChrID.clear();
    m_kMap_dwID_kReserveTargetEffect.clear();
    m_kSet_iShowingPortalID.clear();
}

// Warp and positions

const CMapManager::TMapInfo* CPythonBackground::GlobalPositionToMapInfo(int32_t x, int32_t y) const
{
    // The start of a map counts as inside and its end as outside, so a point on the border of two
    // adjoining maps belongs to just one. With base 25600 and end 51200, x = 51200 is already the
    // neighbour's. If entries overlap, the first in the atlas wins.
    const auto found = std::find_if(m_atlasInfo.begin(), m_atlasInfo.end(), [x, y](const TMapInfo& info) {
        return info.m_lBaseX <= x && x < info.m_dwEndX && info.m_lBaseY <= y && y < info.m_dwEndY;
    });
    return found == m_atlasInfo.end() ? nullptr : &*found;
}

// Works relative to the base that the last successful Warp stored. LocalPositionToGlobalPosition
// is the way back and is valid only while that same map is loaded.
void CPythonBackground::GlobalPositionToLocalPosition(int32_t& x, int32_t& y) const
{
    x = whole_units::Difference(x, m_dwBaseX);
    y = whole_units::Difference(y, m_dwBaseY);
}

void CPythonBackground::LocalPositionToGlobalPosition(int32_t& x, int32_t& y) const
{
    x = whole_units::Sum(x, m_dwBaseX);
    y = whole_units::Sum(y, m_dwBaseY);
}

// Finds the map that covers a global position, loads it and then moves the per-map state over to
// it. A position no map covers is logged and leaves the current map as it is.
void CPythonBackground::Warp(int32_t x, int32_t y)
{
    const TMapInfo* info = GlobalPositionToMapInfo(x, y);
    if (!info)
    {
        TraceError("NOT_FOUND_GLOBAL_POSITION(%d, %d)", x, y);
        return;
    }
    // The entry outlives a reload of the atlas only as a copy.
    const TMapInfo entry = *info;
    RefreshShadowLevel();
    // LoadMap gets the position relative to the map's own base: with a base of 25600, a global x
    // of 30000 becomes 4400.
    if (!LoadMap(entry.m_strName, float(x - entry.m_lBaseX), float(y - entry.m_lBaseY), 0.0f))
    {
        // A map that cannot be loaded leaves nothing to play on.
        platform::PostQuitMessage(0);
        return;
    }
    // Base and name change only after the load has succeeded, so the position conversions never
    // use the base of a map that failed to load.
    m_dwBaseX = entry.m_lBaseX;
    m_dwBaseY = entry.m_lBaseY;
    m_strMapName = entry.m_strName;
    // Puts the remembered level onto the new map. This has to follow the assignment of
    // m_strMapName, which RefreshXMasTree compares.
    SetXMasTree(m_iXMasTreeLevel);
    // Only registered names switch the portal filter on. The word list in IsDungeonMap affects
    // rain and weather but not this.
    if (m_kSet_strDungeonMapName.count(m_strMapName) != 0 && m_outdoor)
    {
        m_outdoor->SetDungeonMap(true);
        m_outdoor->SetPortalFilter(true);
    }
    // Portal and target ids refer to the map that was left; kept, they would suppress the first
    // portal refresh or place old marks here.
    m_kSet_iShowingPortalID.clear();
    m_kMap_dwTargetID_dwChrID.clear();
    m_kMap_dwID_kReserveTargetEffect.clear();
}

// Warp reads this set while it enters a map, so a name registered later reaches the portal filter
// at the next Warp, whereas IsDungeonMap sees it at once.
void CPythonBackground::RegisterDungeonMapName(const char* name)
{
    m_kSet_strDungeonMapName.insert(name ? name : "");
}

// A registered name must match exactly, including case. Failing that, the lower-cased map name is
// searched for the dungeon words anywhere inside it, so a name like "Map_Spider_01" counts through
// "spider".
bool CPythonBackground::IsDungeonMap() const
{
    if (m_kSet_strDungeonMapName.count(m_strMapName) != 0)
        return true;
    std::string lower = m_strMapName;
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII letters.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return std::any_of(std::begin(kDungeonWords), std::end(kDungeonWords),
                       [&lower](const char* word) { return lower.find(word) != std::string::npos; });
}

// Per frame

void CPythonBackground::Update(float x, float y, float z)
{
    if (!IsMapReady())
        return;
    // The map is updated first, so that the culling, character heights and portal search below
    // work on the objects now around the player.
    UpdateMap(x, y, z);
    if (CCullingManager* culling = CCullingManager::InstancePtr())
        culling->Update();
    // Character heights are recomputed only when the map's objects have changed, since a floor may
    // have appeared or gone under someone.
    if (m_outdoor && m_outdoor->TakeObjectsChangedFlag())
    {
        if (IAbstractCharacterManager* characters = Characters())
            characters->UpdateAllInstanceHeights();
    }
    PlayAmbienceAround(x, y, z);
    // Map positions count y upwards from zero while the scene uses the negated value, so
    // everything placed in the scene takes -y.
    const D3DXVECTOR3 centre(x, -y, z);
    m_snow.SetCentre(centre);

    // Dungeon maps get rain level 0 whatever the settings say.
    const int32_t rainLevel = IsDungeonMap() ? 0 : GetSystemSettings().weather.rainLevel;
    m_rain.SetLevel(rainLevel);
    UpdateWeather(rainLevel);
    m_rain.SetCentre(centre);

    // The ray search is needed only on maps that filter their objects by portal; Warp switches
    // that on.
    if (m_outdoor && m_outdoor->GetPortalFilter())
        UpdatePortals(x, y, z);
    UpdateTargetEffects();
}

void CPythonBackground::UpdateWeather(int32_t rainLevel)
{
    m_weather.UpdateWeather(*this, m_rain, rainLevel, IsDungeonMap(), GetSystemSettings().weather, TimerGetMSec());
}

// Shows the areas whose portal ids are carried by the objects directly above the player. The ids
// are gathered with an upward ray and compared with those shown now; the map is touched only when
// the two sets differ.
void CPythonBackground::UpdatePortals(float x, float y, float z)
{
    CCullingManager* culling = CCullingManager::InstancePtr();
    if (!culling)
        return;
    std::set<int32_t> seen;
    auto collect = [&seen](CGraphicObjectInstance* object) {
        for (uint32_t i = 0; i < CGraphicObjectInstance::kPortalCount; ++i)
        {
            const uint8_t id = object->GetPortal(i);
            // The portal slots are filled from the front, and the first 0 ends the list.
            if (id == 0)
                break;
            seen.insert(id);
        }
    };
    RangeTester<decltype(collect)> tester(&collect);
    culling->GetFactory().RayTrace(D3DXVECTOR3(x, -y, z), D3DXVECTOR3(0.0f, 0.0f, kPortalRayLength), &tester);
    // Standing under the same objects gives the same set, which spares the clearing and refreshing
    // below in most frames without movement between rooms.
    if (seen == m_kSet_iShowingPortalID)
        return;
    // The shown ids are replaced as a whole. If the ray met no portal object, the set is empty and
    // all earlier ids are taken off.
    ClearAreaShowingPortalID();
    for (const int32_t id : seen)
        AddAreaShowingPortalID(id);
    RefreshAreaPortal();
    m_kSet_iShowingPortalID = std::move(seen);
}

// Serves two kinds of marks: those that follow a character are placed anew in every call, and
// those at a fixed point wait here until the ground under them has a height.
void CPythonBackground::UpdateTargetEffects()
{
    if (!m_outdoor)
        return;
    if (m_characterPositionSource)
    {
        for (const auto& [effectId, virtualId] : m_kMap_dwTargetID_dwChrID)
        {
            D3DXVECTOR3 position(0.0f, 0.0f, 0.0f);
            // A character whose position cannot be had is skipped for this frame but keeps its
            // entry. Its y comes in scene direction and is negated back to map direction for the
            // effect.
            if (m_characterPositionSource(virtualId, &position))
                m_outdoor->CreateSpecialEffect(effectId, position.x, -position.y, position.z, kTargetEffectFileName);
        }
    }
    for (auto it = m_kMap_dwID_kReserveTargetEffect.begin(); it != m_kMap_dwID_kReserveTargetEffect.end();)
    {
        const auto [x, y] = it->second;
        const float height = CMapManager::GetHeight(float(x), float(y));
        // A height of exactly 0 is taken to mean that there is no ground yet, so the entry stays
        // and is tried again in the next call.
        if (height == 0.0f)
        {
            ++it;
            continue;
        }
        m_outdoor->CreateSpecialEffect(it->first, float(x), float(y), height, kTargetEffectFileName);
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        it = m_kMap_dwID_kReserveTargetEffect.erase(it);
    }
}

// Render passes

void CPythonBackground::Render()
{
    if (!IsMapReady())
        return;
    // Snow and rain move on here, once per call and only with a ready map; RenderSnowAndRain draws
    // them.
    m_snow.Advance();
    m_rain.Advance();
    m_map->Render();
    if (m_bVisibleGuildArea && m_outdoor)
        m_outdoor->RenderMarkedArea();
}

// Draws the casters into both shadow-map cascades and returns true only if both passes were
// opened. On false, RenderCharacterShadowToTexture falls back to the single character shadow
// texture.
bool CPythonBackground::RenderShadowMaps()
{
    CStateManager* states = CStateManager::InstancePtr();
    const CCameraManager* cameras = CCameraManager::InstancePtr();
    const CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    const EnvironmentData* environment = mc_pcurEnvironmentData;
    // Every one of these is required, and a visible guild area also rules the shadow maps out.
    // Testing them before any device state changes lets the fallback start from an untouched
    // state.
    if (ShaderFx::Settings().graphicsLevel <= 0 || !ShaderFx::AreShadersLoaded() || IsSoftwareTiling() ||
        !IsMapReady() || !m_outdoor || m_bVisibleGuildArea || !camera || !environment || !states)
        return false;
    const auto start = std::chrono::steady_clock::now();
    if (GetSystemSettings().terrainLightSky)
        ShaderFx::SelectSkyLightStrength(environment->strSkyBoxFaceFileName[0].c_str());
    const D3DLIGHT9& sun = environment->DirLights[EnvironmentData::ENV_DIRLIGHT_BACKGROUND];
    const D3DXVECTOR3 direction(sun.Direction.x, sun.Direction.y, sun.Direction.z);
    // The cascades are centred on the camera's target, not on the camera itself, and lit along the
    // background light's direction.
    if (!ShaderFx::BeginShadowFrame(direction, camera->GetTarget()))
        return false;
    const D3DCOLORVALUE& fog = environment->FogColor;
    ShaderFx::SetPassFog(D3DXVECTOR4(fog.r, fog.g, fog.b, fog.a), environment->bFogEnable != 0,
                         environment->GetFogNearDistance(), environment->GetFogFarDistance());

    D3DXMATRIX world;
    // Drawing the casters may replace the world transform, so it is saved here and put back after
    // the loop, even when a pass failed to open.
    states->GetTransform(D3DTS_WORLD, &world);
    // Each level adds casters: 1 draws characters, 2 adds area objects and terrain, and 3 adds
    // trees, though these also need graphics level 2. At 0 the passes still run but stay empty.
    const int casters = ShaderFx::Settings().shadowCasterLevel;
    bool trees = false;
    int cascades = 0;
    for (int cascade = 0; cascade < 2; ++cascade)
    {
        // If the second pass fails to open, cascades stays at 1; the transform and tree camera are
        // still restored below and the result is false.
        if (!ShaderFx::BeginShadowPass(cascade))
            break;
        // Heavy rain hides the sun: the maps stay clear, so nothing is shadowed.
        if (m_weather.GetRainBlend() < 0.5f)
        {
            if (IAbstractCharacterManager* characters = Characters(); characters && casters > 0)
                characters->RenderShadowAllInstances();
            if (casters > 1)
            {
                COutdoorShaderPasses::RenderObjectShadowDepth(*m_outdoor, cascade);
                COutdoorShaderPasses::RenderTerrainShadowDepth(*m_outdoor, cascade);
            }
            if (ShaderFx::Settings().graphicsLevel == 2 && casters > 2)
            {
                COutdoorShaderPasses::RenderTreeShadowDepth(*m_outdoor, cascade);
                trees = true;
            }
        }
        // An opened pass is closed even if rain or the caster level left it empty, and it then
        // counts as complete.
        ShaderFx::EndShadowPass();
        ++cascades;
    }
    states->SetTransform(D3DTS_WORLD, &world);
    // The forest was last set up to be seen from the light, so its camera must be put back before
    // the trees are drawn for the scene.
    if (trees)
        COutdoorShaderPasses::RestoreTreeCamera();
    if (cascades < 2)
        return false;
    // Set only once both cascades are done, so that a half-finished pair is never announced for
    // this frame.
    ShaderFx::SetFrameHasShadowMaps(true);
    ShaderFx::AddTiming(0, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return true;
}

// Tries the shadow maps first and draws the older style of character shadow texture only when they
// are not available. m_dwRenderShadowTime measures just this second way.
void CPythonBackground::RenderCharacterShadowToTexture()
{
    if (RenderShadowMaps())
        return;
    CStateManager* states = CStateManager::InstancePtr();
    if (!IsMapReady() || !m_outdoor || !states)
        return;
    const uint32_t start = TimerGetMSec();
    // The upper bound matters because SetShadowLevel remembers levels outside its table too; for
    // those no shadow is drawn.
    if (m_iShadowLevel >= SHADOW_GROUND_AND_SOLO && m_iShadowLevel <= SHADOW_ALL_MAX)
    {
        D3DXMATRIX world;
        states->GetTransform(D3DTS_WORLD, &world);
        if (m_outdoor->BeginRenderCharacterShadowToTexture())
        {
            if (IAbstractCharacterManager* characters = Characters())
            {
                // The lowest level of this range draws just the main character's shadow; the
                // higher ones draw everybody's.
                if (m_iShadowLevel == SHADOW_GROUND_AND_SOLO)
                    characters->RenderShadowMainInstance();
                else
                    characters->RenderShadowAllInstances();
            }
        }
        m_outdoor->EndRenderCharacterShadowToTexture();
        states->SetTransform(D3DTS_WORLD, &world);
    }
    m_dwRenderShadowTime = TimerGetMSec() - start;
}

void CPythonBackground::ReleaseCharacterShadowTexture()
{
    if (m_outdoor)
        m_outdoor->ReleaseCharacterShadowTexture();
}

void CPythonBackground::CreateCharacterShadowTexture()
{
    if (m_outdoor)
        m_outdoor->CreateCharacterShadowTexture();
}

void CPythonBackground::RenderSky()
{
    // The pointer is null unless the map is ready and is an outdoor map, so one test covers both.
    // The other passes below use the same form.
    if (CMapOutdoor* map = IsMapReady() ? m_outdoor : nullptr)
        map->RenderSky();
}

void CPythonBackground::RenderCloud()
{
    if (CMapOutdoor* map = IsMapReady() ? m_outdoor : nullptr)
        map->RenderCloud();
}

void CPythonBackground::RenderBeforeLensFlare()
{
    if (CMapOutdoor* map = IsMapReady() ? m_outdoor : nullptr)
        map->RenderBeforeLensFlare();
}

void CPythonBackground::RenderAfterLensFlare()
{
    // The add-on shaders close their frame before the flares are laid over it.
    ShaderFx::EndSceneCheck();
    if (CMapOutdoor* map = IsMapReady() ? m_outdoor : nullptr)
        map->RenderAfterLensFlare();
}

void CPythonBackground::RenderPCBlocker()
{
    if (CMapOutdoor* map = IsMapReady() ? m_outdoor : nullptr)
        map->RenderPCBlocker();
}

void CPythonBackground::RenderWater()
{
    if (CMapOutdoor* map = IsMapReady() ? m_outdoor : nullptr)
        map->RenderWater();
}

// Unlike the map passes, this one does not ask whether a map is ready.
void CPythonBackground::RenderSnowAndRain()
{
    m_snow.Render();
    m_rain.Render();
}

void CPythonBackground::RenderEffect()
{
    if (CMapOutdoor* map = IsMapReady() ? m_outdoor : nullptr)
        map->RenderEffect();
}

void CPythonBackground::RenderCollision()
{
    if (CMapOutdoor* map = IsMapReady() ? m_outdoor : nullptr)
        map->RenderCollision();
}

// Works on a copy, so the raised ambient does not leak into the environment record: an ambient of
// 0.3 becomes 0.55, while 0.8 stays. It shares light 0 with SetBackgroundDirLight, so whichever
// ran last lights what is drawn next.
void CPythonBackground::SetCharacterDirLight()
{
    CStateManager* states = CStateManager::InstancePtr();
    if (!IsMapReady() || !mc_pcurEnvironmentData || !states)
        return;
    D3DLIGHT9 light = mc_pcurEnvironmentData->DirLights[EnvironmentData::ENV_DIRLIGHT_CHARACTER];
    // Characters never stand in the dark, however dim the scene's own light.
    light.Ambient.r = std::max(light.Ambient.r, kMinCharacterAmbient);
    light.Ambient.g = std::max(light.Ambient.g, kMinCharacterAmbient);
    light.Ambient.b = std::max(light.Ambient.b, kMinCharacterAmbient);
    states->SetLight(0, &light);
}

void CPythonBackground::SetBackgroundDirLight()
{
    CStateManager* states = CStateManager::InstancePtr();
    if (!IsMapReady() || !mc_pcurEnvironmentData || !states)
        return;
    states->SetLight(0, &mc_pcurEnvironmentData->DirLights[EnvironmentData::ENV_DIRLIGHT_BACKGROUND]);
}

// View distance

void CPythonBackground::SetViewDistanceSet(int32_t index, float farClip)
{
    if (!m_map || index < 0 || index >= kViewDistanceSetCount)
        return;
    TViewDistanceSet& set = m_ViewDistanceSet[std::size_t(index)];
    // All distances follow from the far clip: 20000 gives fog from 10000 to 14000 and a sky box
    // scale of 12000, so the fog is full before geometry is cut off.
    set.m_fFogStart = farClip * 0.5f;
    set.m_fFogEnd = farClip * 0.7f;
    set.m_fFarClip = farClip;
    const float skyBoxScale = farClip * 0.6f;
    set.m_v3SkyBoxScale = D3DXVECTOR3(skyBoxScale, skyBoxScale, skyBoxScale);
    // Selecting the active set again carries its new numbers into the current environment, which
    // holds its own copy of them.
    if (index == m_eViewDistanceNum)
        SelectViewDistanceNum(index);
}

void CPythonBackground::SelectViewDistanceNum(int32_t index)
{
    if (!m_map || index < 0 || index >= kViewDistanceSetCount)
        return;
    if (!mc_pcurEnvironmentData)
    {
        // Logged once for each stretch without an environment; the flag is cleared as soon as a
        // selection finds one. The requested index is not stored in this case.
        if (!m_isMissingEnvironmentLogged)
            TraceError("CPythonBackground::SelectViewDistanceNum(int eNum=%d) mc_pcurEnvironmentData is Null", index);
        m_isMissingEnvironmentLogged = true;
        return;
    }
    m_isMissingEnvironmentLogged = false;
    m_eViewDistanceNum = index;
    // A record whose "reserved" value is 0 keeps its own fog and sky box.
    if (mc_pcurEnvironmentData->iReserved == 0)
        return;
    const TViewDistanceSet& set = m_ViewDistanceSet[std::size_t(index)];
    // The distances are written into the environment record itself, which is what the shadow
    // passes and lighting read.
    mc_pcurEnvironmentData->fFogNearDistance = set.m_fFogStart;
    mc_pcurEnvironmentData->fFogFarDistance = set.m_fFogEnd;
    mc_pcurEnvironmentData->v3SkyBoxScale = {set.m_v3SkyBoxScale.x, set.m_v3SkyBoxScale.y, set.m_v3SkyBoxScale.z};
    // The sky box must be set up again to take on the scale just written.
    if (m_outdoor)
        m_outdoor->SetEnvironmentSkyBox();
}

float CPythonBackground::GetFarClip()
{
    if (!m_map)
        return kNoMapFarClip;
    TViewDistanceSet& set = m_ViewDistanceSet[std::size_t(m_eViewDistanceNum)];
    // A far clip of 0 means the set was never filled. The default is stored in it, so the error is
    // logged once and later calls return the default directly.
    if (set.m_fFarClip == 0.0f)
    {
        TraceError("CPythonBackground::GetFarClip m_eViewDistanceNum=%d", m_eViewDistanceNum);
        set.m_fFarClip = kDefaultFarClip;
    }
    return set.m_fFarClip;
}

void CPythonBackground::GetDistanceSetInfo(int32_t* index, float* fogStart, float* fogEnd, float* farClip) const
{
    // Without a map the outputs still get fixed values, so the caller never reads them unset.
    if (!m_map)
    {
        *index = 4;
        *fogStart = 10000.0f;
        *fogEnd = 15000.0f;
        *farClip = kNoMapFarClip;
        return;
    }
    const TViewDistanceSet& set = m_ViewDistanceSet[std::size_t(m_eViewDistanceNum)];
    *index = m_eViewDistanceNum;
    *fogStart = set.m_fFogStart;
    *fogEnd = set.m_fFogEnd;
    *farClip = set.m_fFarClip;
}

// Shadows and parts

bool CPythonBackground::SetShadowLevel(int32_t level)
{
    if (!m_outdoor)
        return false;
    // A level equal to the remembered one is not sent to the map again.
    if (m_iShadowLevel == level)
        return true;
    // The level is remembered before its range is checked: 9 would be kept and reported as
    // accepted, yet change no map setting. False means only that there is no outdoor map.
    m_iShadowLevel = level;
    struct SLevel
    {
        bool characterShadow;
        uint32_t textureSize;
    };
    // Indexed directly by level, starting at 0, so a new highest level needs its own row. Level 4,
    // for example, turns character shadows on with a 1024 texture.
    static constexpr SLevel kLevels[] = {
        {false, 512}, {false, 512}, {true, 512}, {true, 512}, {true, 1024}, {true, 2048},
    };
    if (level < SHADOW_NONE || level > SHADOW_ALL_MAX)
        return true;
    const SLevel& chosen = kLevels[level];
    m_outdoor->SetDrawShadow(level != SHADOW_NONE);
    // Level 0 leaves the character shadow switch as it is.
    if (level != SHADOW_NONE)
        m_outdoor->SetDrawCharacterShadow(chosen.characterShadow);
    m_outdoor->SetShadowTextureSize(chosen.textureSize);
    return true;
}

void CPythonBackground::RefreshShadowLevel()
{
    SetShadowLevel(GetSystemSettings().shadowLevel);
}

bool CPythonBackground::SetSplatLimit(int32_t count)
{
    if (!m_outdoor)
        return false;
    m_outdoor->SetSplatLimit(count);
    return true;
}

bool CPythonBackground::SetVisiblePart(int32_t part, bool visible)
{
    if (!m_outdoor)
        return false;
    m_outdoor->SetVisiblePart(part, visible);
    return true;
}

// Environment and sky box

void CPythonBackground::ChangeSkyBoxMode(int32_t mode)
{
    // The mode is passed on even when no map is ready; only selecting the environment again has to
    // wait for one.
    SetSkyBoxMode(mode);
    if (IsMapReady())
        SelectEnvironmentData(0, false);
}

void CPythonBackground::RefreshEnvironment()
{
    if (IsMapReady())
        SelectEnvironmentData(0, false);
}

void CPythonBackground::OnSkyBoxModeChanged(int32_t mode, bool changed)
{
    m_weather.OnSkyBoxModeChanged(*this, mode, changed, GetSystemSettings().weather);
}

// Guild areas

void CPythonBackground::ClearGuildArea()
{
    if (CMapOutdoor* map = IsMapReady() ? m_outdoor : nullptr)
        map->ClearGuildArea();
}

void CPythonBackground::RegisterGuildArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (CMapOutdoor* map = IsMapReady() ? m_outdoor : nullptr)
        map->RegisterGuildArea(x1, y1, x2, y2);
}

void CPythonBackground::VisibleGuildArea()
{
    CMapOutdoor* map = IsMapReady() ? m_outdoor : nullptr;
    if (!map)
        return;
    map->VisibleMarkedArea();
    // Besides having Render draw the marked area, this flag keeps RenderShadowMaps from running
    // until DisableGuildArea clears it.
    m_bVisibleGuildArea = true;
}

void CPythonBackground::DisableGuildArea()
{
    CMapOutdoor* map = IsMapReady() ? m_outdoor : nullptr;
    if (!map)
        return;
    map->DisableMarkedArea();
    m_bVisibleGuildArea = false;
}

// Seasonal tree and snow

void CPythonBackground::SetXMasTree(int32_t level)
{
    if (!m_outdoor)
        return;
    // Kept beyond this map, because Warp hands the same level to the next one.
    m_iXMasTreeLevel = level;
    RefreshXMasTree();
}

// Needs m_outdoor, which SetXMasTree has checked before calling. Level 0 or any other map removes
// the tree.
void CPythonBackground::RefreshXMasTree()
{
    if (m_strMapName != kXMasTreeMapName || m_iXMasTreeLevel == 0)
    {
        m_outdoor->DeleteXMasTree();
        return;
    }
    // Levels 1 to 3 pick entries 0 to 2; anything above takes the last entry, so 7 also gives
    // index 2, and a negative level takes the first.
    const std::size_t index = std::size_t(std::clamp(m_iXMasTreeLevel - 1, 0, 2));
    m_outdoor->CreateXMasTree(kXMasTreePosition.x, kXMasTreePosition.y, kXMasTreePosition.z, kXMasTreeFiles[index],
                              kXMasTreeEffects[index]);
}

void CPythonBackground::EnableSnow()
{
    m_snow.Enable();
}

void CPythonBackground::DisableSnow()
{
    m_snow.Disable();
}

// Characters

float CPythonBackground::GetHeightAndFloorFlags(float x, float y, bool* onObjectFloor, bool* areasLoading)
{
    *onObjectFloor = false;
    *areasLoading = false;
    // Both flags were cleared first, so without a map the caller reads "no floor, nothing loading"
    // together with height 0.
    if (!m_outdoor)
        return 0.0f;
    return m_outdoor->GetHeight(x, y, onObjectFloor, areasLoading);
}

// With a ground height of 1000 and areas still loading, a character at 1500 stays at 1500, while
// one at 1040 is within the tolerance and gets 1000. Once an object floor is found or loading has
// ended, the found height always applies.
float CPythonBackground::GetCharacterHeight(float x, float y, float z)
{
    bool onObjectFloor = false;
    bool areasLoading = false;
    const float height = GetHeightAndFloorFlags(x, y, &onObjectFloor, &areasLoading);
    // While the floors around are still being placed, a character above the ground keeps its
    // height instead of falling through a floor that is not there yet.
    if (!onObjectFloor && areasLoading && z > height + kFloorTolerance)
        return z;
    return height;
}

// Returns true when the character may not advance. A first query lets it adjust its movement to
// each object nearby; if anything was adjusted, a second query tests whether the new path is still
// blocked.
bool CPythonBackground::CheckAdvancing(IAdvancingCharacter& character)
{
    if (character.IsAdvancingCheckSkipped())
        return false;
    // Without a ready map there is nothing to walk on, so advancing is refused; without a culling
    // manager it is allowed.
    if (!IsMapReady())
        return true;
    CCullingManager* culling = CCullingManager::InstancePtr();
    if (!culling)
        return false;

    D3DXVECTOR3 centre;
    float radius = 0.0f;
    character.GetBoundingSphere(centre, radius);
    bool adjusted = false;
    auto adjust = [&](CGraphicObjectInstance* object) {
        // The character's own scene object would always collide with it, and objects without
        // collision shapes cannot block.
        if (object == character.GetSceneObject() || object->GetCollisionInstanceCount() == 0)
            return;
        // The call stands before the || so that it runs for every object; the other way round, the
        // first adjustment would skip all the rest.
        adjusted = character.AdjustCollisionWith(*object) || adjusted;
    };
    RangeTester<decltype(adjust)> adjustTester(&adjust);
    culling->GetFactory().RangeTest(centre, radius, &adjustTester);
    // With nothing adjusted the planned movement stands, so neither the second query nor
    // MoveToDestination is needed.
    if (!adjusted)
        return false;

    bool blocked = false;
    auto test = [&](CGraphicObjectInstance* object) {
        // One blocking object settles the matter, so the remaining ones are passed over.
        if (blocked || object == character.GetSceneObject() || object->GetCollisionInstanceCount() == 0)
            return;
        blocked = character.TestCollisionWith(*object);
    };
    RangeTester<decltype(test)> testTester(&test);
    culling->GetFactory().RangeTest(centre, radius, &testTester);
    if (blocked)
    {
        character.Stop();
        return true;
    }
    // The adjusted path is free, so the character is sent on along it.
    character.MoveToDestination();
    return false;
}

bool CPythonBackground::GetPickingPoint(D3DXVECTOR3* point)
{
    // Without an outdoor map the result is false and the point stays untouched; this holds for the
    // two ray versions below as well.
    return m_outdoor && m_outdoor->GetPickingPoint(point);
}

bool CPythonBackground::GetPickingPointWithRay(const CMapOutdoor::SRay& ray, D3DXVECTOR3* point)
{
    return m_outdoor && m_outdoor->GetPickingPointWithRay(ray, point);
}

bool CPythonBackground::GetTerrainPickingPoint(const CMapOutdoor::SRay& ray, D3DXVECTOR3* point)
{
    return m_outdoor && m_outdoor->GetTerrainPickingPoint(ray, point);
}

// Target marks

void CPythonBackground::CreateTargetEffect(uint32_t id, int32_t x, int32_t y)
{
    // An id that already follows a character is left alone, or the fixed mark and the moving one
    // would contend for the same effect.
    if (m_kMap_dwTargetID_dwChrID.count(id) != 0 || !m_outdoor)
        return;
    int32_t baseX = 0, baseY = 0;
    m_outdoor->GetBaseXY(&baseX, &baseY);
    const int32_t localX = whole_units::Difference(x, baseX);
    // The operands are swapped compared with x, which turns y round: a base of 51200 and a y of
    // 50000 give 1200.
    const int32_t mapY = whole_units::Difference(baseY, y);
    const float height = CMapManager::GetHeight(float(localX), float(mapY));
    if (height != 0.0f)
    {
        m_outdoor->CreateSpecialEffect(id, float(localX), float(mapY), height, kTargetEffectFileName);
        return;
    }
    // No height yet, so UpdateTargetEffects places the mark later. An id already waiting keeps its
    // first position, because emplace does not overwrite.
    m_kMap_dwID_kReserveTargetEffect.emplace(id, std::make_pair(localX, mapY));
}

void CPythonBackground::CreateCharacterTargetEffect(uint32_t id, uint32_t virtualId)
{
    // Only noted here; the effect appears with the next UpdateTargetEffects that can get the
    // character's position. An id already present keeps its character.
    m_kMap_dwTargetID_dwChrID.emplace(id, virtualId);
}

void CPythonBackground::DeleteTargetEffect(uint32_t id)
{
    // Both entries have to go along with the effect, or UpdateTargetEffects would create it again.
    m_kMap_dwID_kReserveTargetEffect.erase(id);
    m_kMap_dwTargetID_dwChrID.erase(id);
    if (m_outdoor)
        m_outdoor->DeleteSpecialEffect(id);
}
