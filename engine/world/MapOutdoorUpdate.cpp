// The per-frame update around the centre: the 3 x 3 cells, delayed deletion of far cells, the
// patch window and the areas.
#include "world/MapOutdoor.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/CameraManager.h"
#include "world/Area.h"
#include "world/SpeedTreeForest.h"
#include "world/Terrain.h"
#include "world/WholeUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// A far cell is returned to its pool at most once a minute, one at a time.
constexpr uint32_t kDeleteInterval = 60000;
// A full 3 x 3 window holds nine cells, so clearing starts once a list has at least one cell more
// than that.
constexpr std::size_t kFarCellThreshold = 10;
// The fixed sun direction of the character shadow, 50 units long.
const D3DXVECTOR3 kShadowLight(21.650595f, 12.500343f, -43.30119f);
} // namespace

// Loads cells when the centre enters a new one, then brings the patch window, the object lists and
// the sky up to date. The loading comes first because the later steps work on the window it fills.
bool CMapOutdoor::Update(float x, float y, float z)
{
    m_v3Player = D3DXVECTOR3(x, y, z);
    const int32_t ix = FloorToWholeUnits(x);
    const int32_t iy = FloorToWholeUnits(std::fabs(y));

    if (m_sTerrainCountX > 0 && m_sTerrainCountY > 0)
    {
        // A position outside the map counts as the nearest border cell: with four cells across, a
        // computed index of 6 becomes 3.
        const auto cx = int16_t(std::clamp(ix / kCellSize, 0, int32_t(m_sTerrainCountX) - 1));
        const auto cy = int16_t(std::clamp(iy / kCellSize, 0, int32_t(m_sTerrainCountY) - 1));
        // An old centre of -1 means nothing has been loaded yet, so the cells are loaded even if
        // the centre already matches.
        const bool sameCell = m_sOldTerrainCenterX != -1 && m_sOldTerrainCenterY != -1 && cx == m_sTerrainCenterX &&
                              cy == m_sTerrainCenterY;
        if (!sameCell)
        {
            const uint32_t start = TimerGetMSec();
            const bool first = m_sTerrainCenterX == -1 || m_sTerrainCenterY == -1;
            // The cell being left is noted before SetCenterCell replaces it. On the first load
            // there is none, so the new cell stands in and the -1 mark disappears.
            m_sOldTerrainCenterX = first ? cx : m_sTerrainCenterX;
            m_sOldTerrainCenterY = first ? cy : m_sTerrainCenterY;
            SetCenterCell(cx, cy);

            // The place within the cell in steps of 200 units: 5300 units in gives 26.
            const auto localX = uint16_t((ix % kCellSize) / 200);
            const auto localY = uint16_t((iy % kCellSize) / 200);
            const int32_t lastX = std::min(cx + 1, int32_t(m_sTerrainCountX) - 1);
            const int32_t lastY = std::min(cy + 1, int32_t(m_sTerrainCountY) - 1);
            // The neighbourhood is cut off at the map's edge, so in a corner of a large map four
            // cells are loaded instead of nine.
            for (int32_t cellY = std::max(cy - 1, 0); cellY <= lastY; ++cellY)
            {
                for (int32_t cellX = std::max(cx - 1, 0); cellX <= lastX; ++cellX)
                {
                    LoadTerrain(uint16_t(cellX), uint16_t(cellY), localX, localY);
                    LoadArea(uint16_t(cellX), uint16_t(cellY), localX, localY);
                }
            }
            OnPreUpdate();
            FillWindow();
            // The patch window must be rebuilt around the new cells. Spoiling one remembered
            // coordinate is enough, since UpdatePatchWindow returns early only when both match.
            m_lOldReadX = -1;
            Tracenf("CUpdate::Load spent %u ms\n", TimerGetMSec() - start);
        }
    }

    if (CSpeedTreeForest* forest = CSpeedTreeForest::InstancePtr(); forest && CTimer::InstancePtr())
        forest->AdvanceLibraryTime(CTimer::Instance().GetCurrentSecond());
    // Runs before UpdatePatchWindow, so a cell queued in this frame is looked at in the next one
    // at the earliest.
    UpdatePendingDeletes();
    UpdatePatchWindow(x, y);
    UpdateAroundCenter(m_v3Player);
    // The sky follows the camera's eye (when there is one) and steps its colour transitions.
    m_SkyBox.Update();
    EnableHeightCache();
    return true;
}

void CMapOutdoor::UpdateAroundCenter(const D3DXVECTOR3& centre)
{
    // Cleared before the camera is checked, so that a frame without a camera leaves empty lists
    // and not pointers from the frame before.
    m_PCBlockerVector.clear();
    m_ShadowReceiverVector.clear();
    CCameraManager* cameras = CCameraManager::InstancePtr();
    const CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr;
    if (!camera)
        return;
    UpdateShadowReceiversFromHeightData(centre, kShadowLight);
    // The blockers have to be known before the collision pass, which leaves them out of the
    // receivers.
    UpdatePCBlocker(camera->GetEye(), centre, camera->GetDistance());
    UpdateShadowReceiversFromCollisionData(centre, kShadowLight);
    UpdateAreas(centre);
    DropReleasedObjects();
}

// The areas may give objects back to their pools after the lists were made; the render passes
// must not reach them.
void CMapOutdoor::DropReleasedObjects()
{
    for (CArea* area : m_pArea)
    {
        if (!area)
            continue;
        for (const CGraphicObjectInstance* released : area->GetReleasedObjects())
        {
            std::erase(m_PCBlockerVector, released);
            std::erase(m_ShadowReceiverVector, released);
        }
    }
}

// The two window arrays point into the cell lists and own nothing. Slots with no loaded cell stay
// null, so their users check for that.
void CMapOutdoor::FillWindow()
{
    m_pTerrain.fill(nullptr);
    m_pArea.fill(nullptr);
    for (CTerrain* terrain : m_TerrainVector)
    {
        uint8_t slot = 0;
        if (GetTerrainNum(terrain->GetCellX(), terrain->GetCellY(), &slot))
            m_pTerrain[slot] = terrain;
    }
    for (CArea* area : m_AreaVector)
    {
        uint16_t x = 0;
        uint16_t y = 0;
        area->GetCellCoordinates(&x, &y);
        uint8_t slot = 0;
        if (GetTerrainNum(x, y, &slot))
            m_pArea[slot] = area;
    }
}

void CMapOutdoor::PlayAmbienceAround(float x, float y, float z)
{
    for (CArea* area : m_pArea)
        if (area)
            area->PlayAmbienceAround(x, y, z);
}

void CMapOutdoor::UpdatePatchWindow(float x, float y)
{
    // In 64 bits: a position at the edge of the int32 range less the window's start would overflow.
    const auto px = int32_t((int64_t(FloorToWholeUnits(x)) - m_lCurCoordStartX) / 3200);
    const auto py = int32_t((int64_t(FloorToWholeUnits(std::fabs(y))) - m_lCurCoordStartY) / 3200);
    m_lCenterX = px;
    m_lCenterY = py;
    if (px == m_lOldReadX && py == m_lOldReadY)
        return;
    m_lOldReadX = px;
    m_lOldReadY = py;
    if (m_pTerrainPatchProxyList)
        RefreshTerrainPatchProxies(px * 16, py * 16);
    QueueFarCellsForDelete(px * 16, py * 16);
}

// The arguments are the centre's position in 200-unit steps from the start of the window.
void CMapOutdoor::QueueFarCellsForDelete(int32_t a, int32_t b)
{
    if (m_TerrainVector.size() < kFarCellThreshold && m_AreaVector.size() < kFarCellThreshold)
        return;
    // Cells still waiting from an earlier call are freed at once, without the minute's delay, so
    // the queues hold just the cells found far this time.
    FlushPendingDeletes();

    const int32_t cx = m_sTerrainCenterX;
    const int32_t cy = m_sTerrainCenterY;
    // Cells two steps away on the side the centre is near stay until it passes the middle of
    // its cell, so that walking back and forth over a border reloads nothing.
    auto isFar = [&](int32_t x, int32_t y) {
        // With the centre in column 5, a = 32 makes columns from 7 on far and keeps column 3,
        // while a = 80 makes columns up to 3 far and keeps 7. Cells one step away are not far on
        // either side, so the window's pointers stay valid.
        const bool farX = a <= 64 ? x > cx + 1 : x < cx - 1;
        if (farX)
            return true;
        return b <= 64 ? y > cy + 1 : y < cy - 1;
    };

    for (auto it = m_TerrainVector.begin(); it != m_TerrainVector.end();)
    {
        if (isFar((*it)->GetCellX(), (*it)->GetCellY()))
        {
            m_TerrainDeleteVector.push_back(*it);
            it = m_TerrainVector.erase(it);
        }
        else
            ++it;
    }
    for (auto it = m_AreaVector.begin(); it != m_AreaVector.end();)
    {
        uint16_t x = 0;
        uint16_t y = 0;
        (*it)->GetCellCoordinates(&x, &y);
        if (isFar(x, y))
        {
            m_AreaDeleteVector.push_back(*it);
            it = m_AreaVector.erase(it);
        }
        else
            ++it;
    }
}

void CMapOutdoor::UpdatePendingDeletes()
{
    const uint32_t now = m_clock ? m_clock() : TimerGetMSec();
    if (!m_hasDeleteTime)
    {
        // The first call starts the interval, so nothing is deleted until a full minute after it.
        m_lastDeleteTime = now;
        m_hasDeleteTime = true;
    }
    if (!m_TerrainDeleteVector.empty())
    {
        // Unsigned subtraction stays right when the timer wraps: from 0xFFFFFF00 to 0x0000EB00 it
        // gives 60416, which is past the interval.
        if (now - m_lastDeleteTime > kDeleteInterval)
        {
            CTerrain::Delete(m_TerrainDeleteVector.front());
            m_TerrainDeleteVector.erase(m_TerrainDeleteVector.begin());
            m_lastDeleteTime = now;
            Trace("Delete Terrain \n");
        }
        // Areas wait until no terrain is left in the queue, even while the minute is still
        // running. Both share one timer, so at most one cell is freed per call.
        return;
    }
    if (!m_AreaDeleteVector.empty() && now - m_lastDeleteTime > kDeleteInterval)
    {
        CArea::Delete(m_AreaDeleteVector.front());
        m_AreaDeleteVector.erase(m_AreaDeleteVector.begin());
        m_lastDeleteTime = now;
        Trace("Delete Area \n");
    }
}

void CMapOutdoor::FlushPendingDeletes()
{
    for (CTerrain* terrain : m_TerrainDeleteVector)
        CTerrain::Delete(terrain);
    for (CArea* area : m_AreaDeleteVector)
        CArea::Delete(area);
    m_TerrainDeleteVector.clear();
    m_AreaDeleteVector.clear();
}

void CMapOutdoor::UpdateAreas(const D3DXVECTOR3& centre)
{
    bool changed = false;
    bool unfinished = false;
    for (CArea* area : m_pArea)
    {
        if (!area)
            continue;
        // Update stands to the left of the or, so it runs for every area. The other way round, the
        // first change would keep the remaining areas from being updated.
        changed = area->Update(centre) || changed;
        unfinished = area->IsUnfinished() || unfinished;
    }
    m_bObjectsChanged = changed;
    m_bAreasUnfinished = unfinished;
}
