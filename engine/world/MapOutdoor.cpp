// The outdoor map object: lifecycle, settings and the small map-wide lists.
#include "world/MapOutdoor.h"

#include "base/FilePath.h"
#include "base/LogFile.h"
#include "model/EffectManager.h"
#include "pack/CRC32.h"
#include "world/Area.h"
#include "world/EnvironmentData.h"
#include "world/SpeedTreeForest.h"
#include "world/Terrain.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

// Holds the outdoor map's base state: setup and teardown, plain settings, the nine-slot window of
// terrains and areas, and the map-wide lists of monster areas, guild areas and effects. Destroy
// gives resources back and Initialize only writes defaults, so Clear runs them in that order. The
// window slots are bare pointers to terrains and areas that are also listed in the load vectors,
// so both are emptied together. Guild areas are stored as world rectangles and become per-terrain
// masks only when VisibleMarkedArea runs. The effect manager and the tree forest are fetched at
// each use and may be absent, in which case their part of the work is skipped.
CMapOutdoor::SRay::SRay(const D3DXVECTOR3& start, const D3DXVECTOR3& unitDirection, float rayLength)
    : origin(start), end(start + unitDirection * rayLength), direction(unitDirection), length(rayLength)
{
}

// Initialize resets only the first of these four matrices. The camera, light view and shadow
// matrices get their starting value here and are left alone by a later Clear.
CMapOutdoor::CMapOutdoor()
{
    D3DXMatrixIdentity(&m_matWorldForCommonUse);
    D3DXMatrixIdentity(&m_matCameraToWorld);
    D3DXMatrixIdentity(&m_matLightView);
    D3DXMatrixIdentity(&m_matShadowTexture);
    CMapOutdoor::Initialize();
}

CMapOutdoor::~CMapOutdoor()
{
    CMapOutdoor::Destroy();
    // Destroy does not touch the software tiling buffers, so they outlive a Clear and are released
    // only here as the object goes.
    ReleaseSoftwareTilingVertexBuffers();
    // The current terrain texture set must not outlive the map that owns it.
    if (CTerrainImpl::GetTextureSet() == &m_TextureSet)
        CTerrainImpl::SetTextureSet(nullptr);
}

// Destroy must come before Initialize, which overwrites the pointers and lists that Destroy needs
// to find what it has to free.
void CMapOutdoor::Clear()
{
    ReleaseWaterTexture();
    Destroy();
    Initialize();
}

// Writes the defaults and always returns true. Terrains, areas and the seasonal tree are merely
// forgotten here, not freed, so on a map in use Destroy has to run first.
bool CMapOutdoor::Initialize()
{
    m_pTerrain.fill(nullptr);
    m_pArea.fill(nullptr);
    m_sTerrainCountX = 0;
    m_sTerrainCountY = 0;
    m_pTerrainPatchProxyList.reset();
    m_lViewRadius = 0;
    m_fHeightScale = 0.0f;
    // No cell has the coordinate -1, so neither the current nor the previous centre equals a real
    // cell until one is set.
    m_sTerrainCenterX = m_sTerrainCenterY = -1;
    m_sOldTerrainCenterX = m_sOldTerrainCenterY = -1;
    m_lCurCoordStartX = m_lCurCoordStartY = 0;
    m_lCenterX = m_lCenterY = 0;
    m_lOldReadX = m_lOldReadY = -1;
    for (CGraphicIndexBuffer& buffer : m_IndexBuffer)
        buffer.Destroy();
    m_wNumIndices.fill(0);
    m_bTerrainVisible = false;
    m_bDrawShadow = false;
    m_bDrawChrShadow = false;
    m_iSplatLimit = kDefaultSplatLimit;
    m_wPatchCount = 0;
    m_pRootNode.reset();
    m_iRenderedSplatNum = 0;
    m_iRenderedPatchNum = 0;
    m_fWaterDepth = kDefaultWaterDepth;
    m_TerrainVector.clear();
    m_TerrainDeleteVector.clear();
    m_AreaVector.clear();
    m_AreaDeleteVector.clear();
    m_PatchVector.clear();
    m_eRenderSort = 0;
    D3DXMatrixIdentity(&m_matWorldForCommonUse);
    // All 32 bits are set, so each part starts visible.
    m_dwVisiblePartFlags = 0xFFFFFFFF;
    m_lBaseX = m_lBaseY = 0;
    m_envName.clear();
    m_bTransparentTree = true;
    // The qualified name matters: a plain Clear() would call this class's override, which calls
    // Initialize again and would recurse without end.
    CMapBase::Clear();
    m_pXMasTree = nullptr;
    m_iXMasTreeEffect = -1;
    DestroySpecialEffects();
    m_bDungeonMap = false;
    m_bEnablePortal = false;
    m_bObjectsChanged = false;
    m_bAreasUnfinished = false;
    m_wShadowMapSize = 512;
    return true;
}

// Works from the users down to what they use: object lists and the seasonal tree first, then
// terrains and areas, then the systems behind them. Always returns true.
bool CMapOutdoor::Destroy()
{
    m_bDungeonMap = false;
    m_bEnablePortal = false;
    m_bObjectsChanged = false;
    m_bAreasUnfinished = false;
    // These lists hold bare object pointers, so they are emptied before the areas are handed back.
    m_PCBlockerVector.clear();
    m_ShadowReceiverVector.clear();
    // The tree is taken out one by one while the forest still holds it; RemoveAll below empties
    // the forest as a whole.
    DeleteXMasTree();
    ReleaseCharacterShadowTexture();
    DestroyTerrain();
    DestroyArea();
    DestroyTerrainPatchProxyList();
    FreeQuadTree();
    CTerrain::DestroySystem();
    CArea::DestroySystem();
    ClearMonsterAreaInfo();
    ClearGuildArea();
    // The records were handed back by ClearMonsterAreaInfo above; after this call a pointer to one
    // would dangle.
    m_kPool_kMonsterAreaInfo.Destroy();
    DisableHeightCache();
    if (CSpeedTreeForest* forest = CSpeedTreeForest::InstancePtr())
        forest->RemoveAll();
    return true;
}

void CMapOutdoor::DestroyTerrain()
{
    m_TerrainVector.clear();
    m_TerrainDeleteVector.clear();
    // FreeAll takes the terrains back in one go, so the vectors need no loop of their own, unlike
    // the areas in DestroyArea.
    CTerrain::FreeAll();
    m_pTerrain.fill(nullptr);
}

void CMapOutdoor::DestroyArea()
{
    // Every area the map holds goes back to the pool (cleared), loaded or waiting alike.
    for (CArea* area : m_AreaVector)
        CArea::Delete(area);
    for (CArea* area : m_AreaDeleteVector)
        CArea::Delete(area);
    m_AreaVector.clear();
    m_AreaDeleteVector.clear();
    // The slots point to the same areas that were just deleted, so they must not keep their
    // values.
    m_pArea.fill(nullptr);
}

// The switch is remembered for the map and passed on at once to the areas in the window; empty
// slots are skipped.
void CMapOutdoor::SetPortalFilter(bool enable)
{
    m_bEnablePortal = enable;
    for (CArea* area : m_pArea)
        if (area)
            area->SetPortalFilter(enable);
}

void CMapOutdoor::OnBeginEnvironment()
{
    // The trees take the fog, the characters' light and the wind of the environment.
    CSpeedTreeForest* forest = CSpeedTreeForest::InstancePtr();
    if (!mc_pEnvironmentData || !forest)
        return;
    const EnvironmentData& environment = *mc_pEnvironmentData;
    forest->SetFogRange(environment.GetFogNearDistance(), environment.GetFogFarDistance());
    const D3DLIGHT9& light = environment.DirLights[EnvironmentData::ENV_DIRLIGHT_CHARACTER];
    forest->SetTreeLight(light.Direction, light.Ambient, light.Diffuse);
    forest->ApplyWindStrength(environment.fWindStrength);
}

// On failure the output is set to null as well, so a caller never keeps a pointer from an earlier
// lookup.
bool CMapOutdoor::GetTerrainPointer(uint8_t index, CTerrain** terrain) const
{
    if (index >= kWindowSlotCount || !m_pTerrain[index])
    {
        *terrain = nullptr;
        return false;
    }
    *terrain = m_pTerrain[index];
    return true;
}

bool CMapOutdoor::GetAreaPointer(uint8_t index, CArea** area) const
{
    if (index >= kWindowSlotCount || !m_pArea[index])
    {
        *area = nullptr;
        return false;
    }
    *area = m_pArea[index];
    return true;
}

void CMapOutdoor::SetTerrainSlot(uint8_t index, CTerrain* terrain)
{
    if (index < kWindowSlotCount)
        m_pTerrain[index] = terrain;
}

// Stores the centre and its world start only; the window slots are not refilled here. Cell 2
// starts at 2 * 25600 = 51200.
void CMapOutdoor::SetCenterCell(int16_t x, int16_t y)
{
    m_sTerrainCenterX = x;
    m_sTerrainCenterY = y;
    m_lCurCoordStartX = int32_t(x) * kCellSize;
    m_lCurCoordStartY = int32_t(y) * kCellSize;
}

bool CMapOutdoor::SetTerrainCount(int32_t x, int32_t y)
{
    // A rejected size leaves the old counts in place. The upper limit of 256 also keeps cell
    // columns below the factor that VisibleMarkedArea packs its keys with.
    if (x < 1 || y < 1 || x > kMaxTerrainCount || y > kMaxTerrainCount)
        return false;
    m_sTerrainCountX = int16_t(x);
    m_sTerrainCountY = int16_t(y);
    return true;
}

void CMapOutdoor::SetBaseXY(int32_t x, int32_t y)
{
    m_lBaseX = x;
    m_lBaseY = y;
}

void CMapOutdoor::GetBaseXY(int32_t* x, int32_t* y) const
{
    *x = m_lBaseX;
    *y = m_lBaseY;
}

void CMapOutdoor::SetVisiblePart(int32_t part, bool visible)
{
    // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so such parts
    // are ignored here and read as invisible in IsVisiblePart.
    if (part < 0 || part >= 32)
        return;
    // Hiding part 3 on a fresh map clears bit 8 and turns 0xFFFFFFFF into 0xFFFFFFF7.
    if (visible)
        m_dwVisiblePartFlags |= 1u << part;
    else
        m_dwVisiblePartFlags &= ~(1u << part);
}

bool CMapOutdoor::IsVisiblePart(int32_t part) const
{
    if (part < 0 || part >= 32)
        return false;
    return (m_dwVisiblePartFlags & (1u << part)) != 0;
}

// Reading resets the flag, so one change is reported to one caller; a second call returns false
// until the flag is set again.
bool CMapOutdoor::TakeObjectsChangedFlag()
{
    const bool changed = m_bObjectsChanged;
    m_bObjectsChanged = false;
    return changed;
}

// The record belongs to the pool. The returned pointer holds until ClearMonsterAreaInfo or
// Destroy, so callers must not delete it.
CMonsterAreaInfo* CMapOutdoor::AddMonsterAreaInfo(int32_t originX, int32_t originY, int32_t sizeX, int32_t sizeY)
{
    CMonsterAreaInfo* info = m_kPool_kMonsterAreaInfo.Alloc();
    // Cleared before use, so that the record carries nothing over beyond the origin and size set
    // next.
    info->Clear();
    info->SetOrigin(originX, originY);
    info->SetSize(sizeX, sizeY);
    m_MonsterAreaInfoPtrVector.push_back(info);
    return info;
}

void CMapOutdoor::ClearMonsterAreaInfo()
{
    for (CMonsterAreaInfo* info : m_MonsterAreaInfoPtrVector)
    {
        info->Clear();
        m_kPool_kMonsterAreaInfo.Free(info);
    }
    m_MonsterAreaInfoPtrVector.clear();
}

void CMapOutdoor::RegisterGuildArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    m_rkList_kGuildArea.push_back({x1, y1, x2, y2});
}

void CMapOutdoor::ClearGuildArea()
{
    m_rkList_kGuildArea.clear();
}

// Splits a position into terrain, 100-unit cell (256 per terrain) and 50-unit half of that cell.
// For x = 30170 the terrain is 1 and 4570 remains, which gives cell 45 and, as 4570 / 50 is 91 and
// odd, half 1. The sign of y is dropped, so y = -30170 gives the same numbers.
CMapOutdoor::SCellCoordinates CMapOutdoor::GetCellCoordinates(float x, float y)
{
    auto axis = [](float value, int16_t* terrain, uint8_t* cell, uint8_t* half) {
        // A float of an int32 position may lie just past the int32 range.
        const int64_t whole = int64_t(std::floor(value)) / kCellSize;
        *terrain = int16_t(std::clamp<int64_t>(whole, INT16_MIN, INT16_MAX));
        float local = std::fmod(value, float(kCellSize));
        if (local < 0.0f)
            local += float(kCellSize);
        // Adding 25600 to a tiny negative remainder such as -0.0001 rounds to exactly 25600 in a
        // float, which would be one cell past the last.
        if (local >= float(kCellSize))
            local = 0.0f;
        *cell = uint8_t(std::min(255, int32_t(std::floor(local * 0.01f))));
        *half = uint8_t(int32_t(std::floor(local * 0.02f)) & 1);
    };
    SCellCoordinates result;
    axis(x, &result.terrainX, &result.cellX, &result.halfX);
    axis(std::fabs(y), &result.terrainY, &result.cellY, &result.halfY);
    return result;
}

// Works in two passes: the rectangles are first drawn into one 256 x 256 byte mask per terrain,
// then each mask is handed to its terrain once. Areas that share a terrain therefore add up
// instead of replacing each other. Terrains outside the window are skipped and get no mask from
// this call.
void CMapOutdoor::VisibleMarkedArea()
{
    std::map<int32_t, std::vector<uint8_t>> masks;
    for (const SGuildArea& area : m_rkList_kGuildArea)
    {
        const SCellCoordinates first = GetCellCoordinates(float(area.x1), float(area.y1));
        const SCellCoordinates second = GetCellCoordinates(float(area.x2), float(area.y2));
        // Only the map's own cells are walked: an area a server sends may span the world (billions
        // of cells) or begin left of the map, where a cell would index before its terrain's mask.
        const int32_t gx1 = std::max(first.terrainX * 256 + first.cellX, 0);
        // Terrain and cell join into one map-wide index, so a rectangle can cross terrain borders:
        // terrain 1, cell 45 becomes 301.
        const int32_t gy1 = std::max(first.terrainY * 256 + first.cellY, 0);
        // The last index is inclusive. A map two terrains wide ends at 511, and a rectangle whose
        // end lies before its start marks nothing.
        const int32_t gx2 = std::min(second.terrainX * 256 + second.cellX, m_sTerrainCountX * 256 - 1);
        const int32_t gy2 = std::min(second.terrainY * 256 + second.cellY, m_sTerrainCountY * 256 - 1);
        for (int32_t gx = gx1; gx <= gx2; ++gx)
        {
            for (int32_t gy = gy1; gy <= gy2; ++gy)
            {
                const int32_t tx = gx / 256;
                const int32_t ty = gy / 256;
                uint8_t slot = 0;
                CTerrain* terrain = nullptr;
                if (!GetTerrainNum(tx, ty, &slot) || !GetTerrainPointer(slot, &terrain))
                    continue;
                // Keyed by cell with room for every column of a 256-cell map.
                std::vector<uint8_t>& mask = masks[tx + kMaxTerrainCount * ty];
                if (mask.empty())
                    mask.assign(256 * 256, 0);
                // Rows run along y: index 301 in both directions falls in terrain (1, 1) at byte
                // 45 * 256 + 45 = 11565.
                mask[std::size_t(gy % 256) * 256 + std::size_t(gx % 256)] = 255;
            }
        }
    }
    for (const auto& [key, mask] : masks)
    {
        uint8_t slot = 0;
        CTerrain* terrain = nullptr;
        // Undoes the key made above: terrain (3, 2) was stored as 3 + 256 * 2 = 515, and 515 % 256
        // = 3, 515 / 256 = 2.
        if (GetTerrainNum(key % kMaxTerrainCount, key / kMaxTerrainCount, &slot) && GetTerrainPointer(slot, &terrain))
            terrain->AllocateMarkedSplats(mask.data());
    }
}

void CMapOutdoor::DisableMarkedArea()
{
    for (CTerrain* terrain : m_pTerrain)
        if (terrain)
            terrain->DeallocateMarkedSplats();
}

// An id whose effect can still be selected is only moved, and the file name is then ignored.
// Otherwise a new effect is created and recorded under the id.
void CMapOutdoor::CreateSpecialEffect(uint32_t id, float x, float y, float z, const char* effectFileName)
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    const auto found = m_kMap_dwID_iEffectInstanceIndex.find(id);
    // Selecting also makes the instance the target of SetEffectInstanceGlobalMatrix below, so the
    // two calls belong together.
    if (found != m_kMap_dwID_iEffectInstanceIndex.end() && effects->SelectEffectInstance(uint32_t(found->second)))
    {
        D3DXMATRIX matrix;
        D3DXMatrixTranslation(&matrix, x, y, z);
        effects->SetEffectInstanceGlobalMatrix(matrix);
        return;
    }
    effects->RegisterEffect(effectFileName, false, false);
    const uint32_t index = effects->CreateEffect(effectFileName, D3DXVECTOR3(x, y, z), D3DXVECTOR3(0.0f, 0.0f, 0.0f));
    // The id names the effect just made, also after its earlier effect was deleted: otherwise the
    // new effect could never be moved or removed again.
    m_kMap_dwID_iEffectInstanceIndex.insert_or_assign(id, int32_t(index));
}

// An unknown id is ignored. The entry stays in the map, and CreateSpecialEffect overwrites it once
// the old index can no longer be selected.
void CMapOutdoor::DeleteSpecialEffect(uint32_t id)
{
    const auto found = m_kMap_dwID_iEffectInstanceIndex.find(id);
    if (found == m_kMap_dwID_iEffectInstanceIndex.end())
        return;
    if (CEffectManager* effects = CEffectManager::InstancePtr())
        effects->DestroyEffectInstance(uint32_t(found->second));
}

void CMapOutdoor::DestroySpecialEffects()
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects)
        return;
    for (const auto& [id, index] : m_kMap_dwID_iEffectInstanceIndex)
        effects->DestroyEffectInstance(uint32_t(index));
}

void CMapOutdoor::CreateXMasTree(float x, float y, float z, const char* treeFileName, const char* effectFileName)
{
    // The map has room for one tree and one effect index; without this the old pair would be
    // overwritten and could not be removed.
    DeleteXMasTree();
    if (CSpeedTreeForest* forest = CSpeedTreeForest::InstancePtr())
    {
        std::string normalised;
        NormalizePath(treeFileName, normalised);
        // The key is computed from the normalised path, while the forest receives the file name as
        // it was passed in.
        const uint32_t key = GetCaseCRC32(normalised.data(), normalised.size());
        m_pXMasTree = forest->CreateInstance(x, y, z, key, treeFileName);
    }
    if (CEffectManager* effects = CEffectManager::InstancePtr())
    {
        effects->RegisterEffect(effectFileName);
        m_iXMasTreeEffect =
            int32_t(effects->CreateEffect(effectFileName, D3DXVECTOR3(x, y, z), D3DXVECTOR3(0.0f, 0.0f, 0.0f)));
    }
}

// Tree and effect are checked separately, since either may exist without the other. Both are reset
// to their empty values, so calling this again does nothing.
void CMapOutdoor::DeleteXMasTree()
{
    if (m_pXMasTree)
    {
        m_pXMasTree->Clear();
        if (CSpeedTreeForest* forest = CSpeedTreeForest::InstancePtr())
            forest->DeleteInstance(m_pXMasTree);
        m_pXMasTree = nullptr;
    }
    if (m_iXMasTreeEffect != -1)
    {
        if (CEffectManager* effects = CEffectManager::InstancePtr())
            effects->DestroyEffectInstance(uint32_t(m_iXMasTreeEffect));
        m_iXMasTreeEffect = -1;
    }
}

// "desert.txt" becomes "textureset\desert.txt", since d is not among the letters; "snow.txt"
// begins with s and is returned as it is.
std::string CMapOutdoor::BuildTextureSetPath(const std::string& name)
{
    // Only the first letter is compared with the folder's name, as the map tools write it.
    if (!name.empty() && std::strchr("texurs", name.front()))
        return name;
    return "textureset\\" + name;
}

void CMapOutdoor::TextureChange(const char* fileName)
{
    m_fTerrainTexCoordBase = kTerrainTexCoordBase;
    std::string name;
    NormalizePath(fileName, name);
    const std::string path = BuildTextureSetPath(name);
    // Loaded aside so that a file that fails keeps the set the terrain is drawn with.
    CTextureSet loaded;
    if (!loaded.Load(path.c_str(), m_fTerrainTexCoordBase))
    {
        TraceError("MapOutdoor::LoadSetting(c_szFileName=%s) - LOAD TEXTURE SET(%s) ERROR", fileName, path.c_str());
        return;
    }
    // After the swap the local object holds the previous set and releases it on return. The member
    // keeps its address, which is what the terrains are given and what the destructor compares.
    m_TextureSet.Swap(loaded);
    CTerrainImpl::SetTextureSet(&m_TextureSet);
}
