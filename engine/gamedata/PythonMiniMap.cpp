/*
 * Draws the round minimap and answers what lies under a screen point on it. SetCenterPosition
 * picks the nine terrain textures around the center, and __UpdateTransforms derives the matrices,
 * radius and image positions from size, scale, screen position and center. Update sorts the living
 * characters into one mark list per kind, and Render draws terrain, marks and overlays from those
 * lists, so Update has to run before Render for the marks to be current. GetInfo goes the other
 * way, from pixel to world. Auto hunt settings are kept here too and passed to the character
 * manager whenever they change.
 */
#include "gamedata/PythonMiniMap.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/Timer.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonMiniMapSupport.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicTexture.h"
#include "graphics/StateManager.h"
#include "interface/AbstractCharacterManager.h"
#include "resource/ResourceManager.h"
#include "world/MapOutdoor.h"
#include "world/Terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
using namespace minimap;

// SetScale, ScaleUp and ScaleDown hold m_fScale within these limits, so the divisions by the scale
// in GetInfo never meet zero.
constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 4.0f;
// Upper limit, in pixels, of the circle in which marks are shown; it is half of the default width
// of 128.
constexpr float kMaxRadius = 64.0f;
// Distance in pixels from the middle at which target marks are held. It is the same at every
// scale, unlike m_fMiniMapRadius, which shrinks below scale 2.
constexpr float kNamedMarkRadius = 55.0f;
constexpr float kNamedMarkShift = 2.0f;
// Time a party mark takes to glide to a newly reported position.
constexpr uint32_t kPartyMoveMs = 1000;
// Picking: the main character within 1200 units, others within 600, divided by the scale.
constexpr float kPickMainRange = 1200.0f;
constexpr float kPickRange = 600.0f;
// The auto hunt star is centered by this width in both directions, not by the size of its loaded
// image.
constexpr float kStarWidth = 15.0f;

// The field order is fixed by kTerrainFVF: position first, then one pair of texture coordinates.
// Five floats make the 20 bytes that __RenderTerrain passes as the stride.
struct STerrainVertex
{
    float x, y, z;
    float u, v;
};
static_assert(sizeof(STerrainVertex) == 20);
constexpr uint32_t kTerrainFVF = D3DFVF_XYZ | D3DFVF_TEX1;
constexpr uint32_t kTerrainQuads = 9;

// The screen pixels under the filter placed at (x, y), one texel a pixel, within `within` when
// a scissor is already in force; an empty square when they do not meet.
RECT FilterSquare(float x, float y, int width, int height, const RECT* within)
{
    // Floor and ceil widen the square to whole pixels, so partly covered ones stay inside. At x =
    // 10.5 with width 128 it runs from 10 to 139.
    RECT square{int32_t(std::floor(x)), int32_t(std::floor(y)), int32_t(std::ceil(x + float(width))),
                int32_t(std::ceil(y + float(height)))};
    square.left = std::max<int32_t>(square.left, 0);
    square.top = std::max<int32_t>(square.top, 0);
    if (within)
    {
        square.left = std::max<int32_t>(square.left, within->left);
        square.top = std::max<int32_t>(square.top, within->top);
        square.right = std::min<int32_t>(square.right, within->right);
        square.bottom = std::min<int32_t>(square.bottom, within->bottom);
    }
    // Without an overlap the right edge can end up left of the left edge. A filter starting at 200
    // within a scissor ending at 100 gives left 200 and right 100, which becomes 200 to 200, an
    // empty but valid rectangle.
    square.right = std::max(square.right, square.left);
    square.bottom = std::max(square.bottom, square.top);
    return square;
}
} // namespace

CPythonMiniMap::CPythonMiniMap()
{
    __Initialize();
}

CPythonMiniMap::~CPythonMiniMap()
{
    Destroy();
}

// Used by the constructor and again at the end of Destroy, so a destroyed minimap returns to the
// same defaults and Create can follow. The matrices start as identity because later code fills in
// single elements only.
void CPythonMiniMap::__Initialize()
{
    m_fWidth = 128.0f;
    m_fHeight = 128.0f;
    m_fScale = 2.0f;
    m_fScreenX = 0.0f;
    m_fScreenY = 0.0f;
    m_fCenterX = m_fWidth * 0.5f;
    m_fCenterY = m_fHeight * 0.5f;
    m_fAtlasScreenX = 0.0f;
    m_fAtlasScreenY = 0.0f;
    m_dwAtlasBaseX = 0;
    m_dwAtlasBaseY = 0;
    m_fAtlasMaxX = 0.0f;
    m_fAtlasMaxY = 0.0f;
    m_fAtlasImageSizeX = 0.0f;
    m_fAtlasImageSizeY = 0.0f;
    m_bAtlas = false;
    m_bShow = false;
    m_bShowAtlas = false;
    D3DXMatrixIdentity(&m_matIdentity);
    D3DXMatrixIdentity(&m_matWorld);
    D3DXMatrixIdentity(&m_matMiniMapCover);
    D3DXMatrixIdentity(&m_matWorldAtlas);
    m_fAutoHuntRange = 0.0f;
    m_bAutoHuntRangeShow = false;
    m_bAutoHuntStatus = false;
    m_bShowStar = false;
    // The character manager holds its own copy of the range, so the hidden state has to be sent to
    // it as well.
    PublishAutoHuntRange();
}

bool CPythonMiniMap::Create()
{
    LoadImageInto(m_MiniMapFilterGraphicImageInstance, UiPath("minimap_image_filter.dds"));
    LoadImageInto(m_MiniMapCameraraphicImageInstance, UiPath("minimap_camera.dds"));
    LoadImageInto(m_AutoHuntRangeImage, "auto_hunt/minimap_range.tga");
    LoadImageInto(m_AutoHuntStarImage, "auto_hunt/minimap/star.tga");
    LoadImageInto(m_PlayerMark, UiPath("minimap/whitemark_circle.tga"));
    LoadImageInto(m_WhiteMark, UiPath("minimap/whitemark_circle.tga"));

    m_fAutoHuntRange = float(m_AutoHuntStarImage.GetWidth());
    m_bAutoHuntRangeShow = false;
    m_bAutoHuntStatus = false;
    PublishAutoHuntRange();

    // The filter's texture coordinates follow the screen: one texel per pixel.
    if (!m_MiniMapFilterGraphicImageInstance.IsEmpty())
    {
        // These two factors turn pixels into texture coordinates: with a filter 128 pixels wide,
        // 64 pixels become 0.5. The offset for the screen position is added in __UpdateTransforms.
        m_matMiniMapCover._11 = 1.0f / float(m_MiniMapFilterGraphicImageInstance.GetWidth());
        m_matMiniMapCover._22 = 1.0f / float(m_MiniMapFilterGraphicImageInstance.GetHeight());
        m_matMiniMapCover._33 = 0.0f;
    }

    // The format takes the UI prefix and a number that counts from 1, so frames[0] loads the file
    // ending in 01. Each array's size decides how many files are expected.
    const auto loadFrames = [](auto& frames, const char* format) {
        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            char name[256];
            std::snprintf(name, sizeof(name), format, kUiPrefix, int(i + 1));
            LoadImageInto(frames[i], name);
            frames[i].SetRenderingMode(CGraphicExpandedImageInstance::RENDERING_MODE_SCREEN);
        }
    };
    loadFrames(m_MiniWayPointGraphicImageInstances, "%sminimap/mini_waypoint%02d.sub");
    loadFrames(m_WayPointGraphicImageInstances, "%sminimap/waypoint%02d.sub");
    loadFrames(m_TargetMarkGraphicImageInstances, "%sminimap/targetmark%02d.sub");
    LoadImageInto(m_GuildAreaFlagImageInstance, "d:/quor vuva/ui/minimap/GuildArea01.sub");
    LoadImageInto(m_BossMarkOn, UiPath("minimap/boss_mark_1.tga"));
    LoadImageInto(m_BossMarkOff, UiPath("minimap/boss_mark_0.tga"));

    if (m_VertexBuffer.Create(kTerrainQuads * 4, kTerrainFVF, D3DUSAGE_WRITEONLY, D3DPOOL_DEFAULT))
    {
        void* data = nullptr;
        if (m_VertexBuffer.Lock(&data))
        {
            auto* vertices = static_cast<STerrainVertex*>(data);
            // Builds a three by three grid of unit quads around the origin, row by row. Quad 4 is
            // the middle one, from -0.5 to 0.5; quad 5 has left = -1.5 + 2 = 0.5 and top = -1.5 +
            // 1 = -0.5. The quad number is also the index into m_lpMiniMapTexture, so both orders
            // must stay the same.
            for (uint32_t k = 0; k < kTerrainQuads; ++k)
            {
                const float left = -1.5f + float(k % 3);
                const float top = -1.5f + float(k / 3);
                const float right = left + 1.0f;
                const float bottom = top + 1.0f;
                vertices[4 * k + 0] = {left, top, 0.0f, 0.0f, 0.0f};
                vertices[4 * k + 1] = {left, bottom, 0.0f, 0.0f, 1.0f};
                vertices[4 * k + 2] = {right, top, 0.0f, 1.0f, 0.0f};
                vertices[4 * k + 3] = {right, bottom, 0.0f, 1.0f, 1.0f};
            }
            m_VertexBuffer.Unlock();
        }
    }
    // Failure leaves the images loaded but returns before the transforms are computed. Render
    // checks both buffers itself and leaves out the terrain when one is missing.
    if (!m_VertexBuffer.IsCreated() || !m_IndexBuffer.Create(kTerrainQuads * 6, D3DFMT_INDEX16))
        return false;
    void* data = nullptr;
    if (m_IndexBuffer.Lock(&data))
    {
        auto* indices = static_cast<uint16_t*>(data);
        for (uint16_t k = 0; k < kTerrainQuads; ++k)
        {
            // The indices count from the start of the whole vertex buffer, not of the quad. Quad 1
            // gets 4, 5, 6 and 6, 5, 7: two triangles that share a diagonal and have the same
            // winding.
            const uint16_t first = uint16_t(4 * k);
            const uint16_t quad[6] = {first,
                                      uint16_t(first + 1),
                                      uint16_t(first + 2),
                                      uint16_t(first + 2),
                                      uint16_t(first + 1),
                                      uint16_t(first + 3)};
            std::copy(std::begin(quad), std::end(quad), indices + 6 * k);
        }
        m_IndexBuffer.Unlock();
    }
    __UpdateTransforms();
    return true;
}

void CPythonMiniMap::__DestroyImages()
{
    m_PlayerMark.Destroy();
    m_MiniMapFilterGraphicImageInstance.Destroy();
    m_MiniMapCameraraphicImageInstance.Destroy();
    m_AutoHuntRangeImage.Destroy();
    m_AutoHuntStarImage.Destroy();
    m_BossMarkOn.Destroy();
    m_BossMarkOff.Destroy();
    m_AtlasImageInstance.Destroy();
    m_AtlasPlayerMark.Destroy();
    m_WhiteMark.Destroy();
    for (auto& frame : m_MiniWayPointGraphicImageInstances)
        frame.Destroy();
    for (auto& frame : m_WayPointGraphicImageInstances)
        frame.Destroy();
    for (auto& frame : m_TargetMarkGraphicImageInstances)
        frame.Destroy();
    m_GuildAreaFlagImageInstance.Destroy();
}

// Releases the buffers, images and mark lists and forgets the terrain textures. __Initialize comes
// last, because it also resets the atlas and display flags and publishes the hidden hunting range.
void CPythonMiniMap::Destroy()
{
    ClearAllSignalPoint();
    UnregisterAtlasWindow();
    m_VertexBuffer.Destroy();
    m_IndexBuffer.Destroy();
    m_BossMarkList.clear();
    m_AtlasWayPointInfoVector.clear();
    __DestroyImages();
    m_lpMiniMapTexture.fill(nullptr);
    __Initialize();
}

// The matrices and centered images take on the new size at the next __UpdateTransforms, which a
// change of scale, center or screen position triggers. __PlaceMark reads the size directly.
void CPythonMiniMap::SetMiniMapSize(float width, float height)
{
    m_fWidth = width;
    m_fHeight = height;
}

void CPythonMiniMap::SetScale(float scale)
{
    // Values outside the limits are pulled in: 10 becomes 4 and 0 becomes 0.5.
    m_fScale = std::max(kMinScale, std::min(kMaxScale, scale));
    __UpdateTransforms();
}

// Doubles the scale and stops at the limit: 0.5, 1, 2, 4. A scale of 3 set through SetScale would
// become 6 and is cut to 4.
void CPythonMiniMap::ScaleUp()
{
    m_fScale *= 2.0f;
    if (m_fScale >= kMaxScale)
        m_fScale = kMaxScale;
    __UpdateTransforms();
}

void CPythonMiniMap::ScaleDown()
{
    m_fScale *= 0.5f;
    if (m_fScale <= kMinScale)
        m_fScale = kMinScale;
    __UpdateTransforms();
}

// Has to run after any change of scale, screen position or center cell, since Render and
// __PlaceMark use the values computed here without checking them.
void CPythonMiniMap::__UpdateTransforms()
{
    // The circle grows with the scale up to its limit: 16 pixels at scale 0.5, 32 at 1, 64 at 2
    // and still 64 at 4.
    m_fMiniMapRadius = std::min(m_fScale * 32.0f, kMaxRadius);
    m_matWorld._11 = m_fWidth * m_fScale;
    m_matWorld._22 = m_fHeight * m_fScale;
    // The offset puts the center position in the middle of the minimap. With width 128, scale 2,
    // m_fCenterCellX 32 and screen x 0 it is 192 - 64 = 128. The middle quad then starts at 128 -
    // 128 = 0, and its pixel 32, drawn at double size, lands on 64, half the width.
    m_matWorld._41 = (m_fScale + 1.0f) * m_fWidth * 0.5f - m_fScale * m_fCenterCellX + m_fScreenX;
    m_matWorld._42 = (m_fScale + 1.0f) * m_fHeight * 0.5f - m_fScale * m_fCenterCellY + m_fScreenY;
    if (!m_MiniMapFilterGraphicImageInstance.IsEmpty())
    {
        // Shifts the filter with the minimap: a point at m_fScreenX gets texture coordinate 0. The
        // division needs a loaded filter, hence the check.
        m_matMiniMapCover._41 = -m_fScreenX / float(m_MiniMapFilterGraphicImageInstance.GetWidth());
        m_matMiniMapCover._42 = -m_fScreenY / float(m_MiniMapFilterGraphicImageInstance.GetHeight());
    }
    for (CGraphicImageInstance* image : {static_cast<CGraphicImageInstance*>(&m_PlayerMark),
                                         static_cast<CGraphicImageInstance*>(&m_MiniMapCameraraphicImageInstance)})
    {
        // An image that failed to load has no size to center by, so it is left where it is.
        if (image->IsEmpty())
            continue;
        image->SetPosition((m_fWidth - float(image->GetWidth())) * 0.5f + m_fScreenX,
                           (m_fHeight - float(image->GetHeight())) * 0.5f + m_fScreenY);
    }
}

// The center is stored even without an outdoor map, but the textures, the cell offset and the
// transforms then keep their former values.
void CPythonMiniMap::SetCenterPosition(float x, float y)
{
    m_fCenterX = x;
    m_fCenterY = y;
    CMapOutdoor* outdoor = OutdoorMap();
    if (!outdoor)
        return;
    for (uint8_t i = 0; i < kTerrainQuads; ++i)
    {
        CTerrain* terrain = nullptr;
        // A neighbor without terrain, as at the edge of the map, gets a null texture, which
        // __RenderTerrain draws in black.
        m_lpMiniMapTexture[i] =
            outdoor->GetTerrainPointer(i, &terrain) && terrain ? terrain->GetMiniMapTexture() : nullptr;
    }
    const float cellSize = float(kCellSize);
    // Offset of the center from the origin of the outdoor map's center cell, converted from world
    // units to minimap pixels at scale 1. __UpdateTransforms multiplies it by the scale.
    m_fCenterCellX = (x - float(outdoor->GetCenterCellX()) * cellSize) / kWorldUnitsPerPixel;
    m_fCenterCellY = (y - float(outdoor->GetCenterCellY()) * cellSize) / kWorldUnitsPerPixel;
    __UpdateTransforms();
}

// Turns a world position into the top left corner at which m_WhiteMark has to be drawn to be
// centered on it. Returns false, leaving mark untouched, for positions on or outside the circle.
// The color index is the caller's to set.
bool CPythonMiniMap::__PlaceMark(float worldX, float worldY, TMarkPosition& mark) const
{
    const float dx = (worldX - m_fCenterX) * kMiniMapFactor * m_fScale;
    const float dy = (worldY - m_fCenterY) * kMiniMapFactor * m_fScale;
    // The two cheap tests reject anything outside the enclosing square first, so the square root
    // is taken only for positions near enough to matter.
    if (std::fabs(dx) >= m_fMiniMapRadius || std::fabs(dy) >= m_fMiniMapRadius ||
        std::sqrt(dx * dx + dy * dy) >= m_fMiniMapRadius)
        return false;
    mark.m_fX = (m_fWidth - float(m_WhiteMark.GetWidth())) * 0.5f + dx + m_fScreenX;
    mark.m_fY = (m_fHeight - float(m_WhiteMark.GetHeight())) * 0.5f + dy + m_fScreenY;
    return true;
}

void CPythonMiniMap::Update(float x, float y)
{
    if (!HasLoadedMap())
        return;
    // The terrain textures are fetched again only when the center moves; a center that stands
    // still keeps the ones it has.
    if (x != m_fCenterX || y != m_fCenterY)
        SetCenterPosition(x, y);

    // The lists are rebuilt from nothing on each update. They are emptied before the check for the
    // main character, so without one no old marks stay on the map; the party and target marks are
    // then not advanced either.
    m_PartyPCPositionVector.clear();
    m_OtherPCPositionVector.clear();
    m_NPCPositionVector.clear();
    m_MonsterPositionVector.clear();
    m_WarpPositionVector.clear();

    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    CInstanceBase* main = characters ? characters->GetMainInstancePtr() : nullptr;
    if (!main)
        return;

    const bool petsHidden = CPythonSystem::InstancePtr() && CPythonSystem::Instance().GetPetShow();
    for (const auto& [vid, instance] : characters->GetAliveInstances())
    {
        TPixelPosition position;
        instance->GetPixelPosition(&position);
        TMarkPosition mark;
        if (!__PlaceMark(position.x, position.y, mark))
            continue;
        CActorInstance& actor = instance->GetGraphicThingInstanceRef();
        // The order of the tests decides the list. A visible player goes to the party or the other
        // players by name color, while an invisible one falls through to the later tests. A
        // character that matches none of them gets no mark.
        if (instance->IsPC() && !instance->IsInvisibility())
        {
            // Render draws the main character itself, as the rotating m_PlayerMark in the middle.
            if (instance == main)
                continue;
            mark.m_eNameColor = uint32_t(instance->GetNameColorIndex());
            (mark.m_eNameColor == kPartyColorIndex ? m_PartyPCPositionVector : m_OtherPCPositionVector).push_back(mark);
        }
        else if (instance->IsNPC())
        {
            if (!(instance->IsPet() && petsHidden))
                m_NPCPositionVector.push_back(mark);
        }
        else if (instance->IsEnemy())
            m_MonsterPositionVector.push_back(mark);
        else if (actor.IsActorType3())
            m_WarpPositionVector.push_back(mark);
    }

    const uint32_t now = TimerGetMSec();
    for (auto& [id, party] : m_PartyPositionMarks)
    {
        // Unsigned differences stay correct when the millisecond counter wraps around. With a span
        // of 1000 and 250 ms gone, t is 0.25, so a move from 100 to 300 stands at 150. After the
        // end t is held at 1 and the mark rests on its target; an empty span counts as finished.
        const uint32_t span = party.dwEndTime - party.dwStartTime;
        float t = span ? float(now - party.dwStartTime) / float(span) : 1.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        party.fCurrentX = party.fStartX + (party.fTargetX - party.fStartX) * t;
        party.fCurrentY = party.fStartY + (party.fTargetY - party.fStartY) * t;
        TMarkPosition mark;
        mark.m_eNameColor = kPartyColorIndex;
        if (__PlaceMark(party.fCurrentX, party.fCurrentY, mark))
            m_PartyPCPositionVector.push_back(mark);
    }
    __UpdateNamedMarks();
}

// Computes where target marks appear on the minimap; marks of other types are left alone. Unlike
// __PlaceMark it never drops a mark for being far away.
void CPythonMiniMap::__UpdateNamedMarks()
{
    IAbstractCharacterManager* characters = IAbstractCharacterManager::GetSingletonPtr();
    const float halfWidth = (m_fWidth - float(m_WhiteMark.GetWidth())) * 0.5f;
    const float halfHeight = (m_fHeight - float(m_WhiteMark.GetHeight())) * 0.5f;
    for (TAtlasMarkInfo& mark : m_AtlasWayPointInfoVector)
    {
        if (mark.m_byType != TYPE_TARGET)
            continue;
        // A mark tied to a character follows it while the character can be found; otherwise the
        // last known position is used.
        if (CInstanceBase* instance =
                mark.m_dwChrVID && characters ? characters->GetInstancePtr(mark.m_dwChrVID) : nullptr)
        {
            TPixelPosition position;
            instance->GetPixelPosition(&position);
            __SetAtlasMarkPosition(mark, int(position.x), int(position.y));
        }
        const float dx = (mark.m_fX - m_fCenterX) * kMiniMapFactor * m_fScale;
        const float dy = (mark.m_fY - m_fCenterY) * kMiniMapFactor * m_fScale;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length < kNamedMarkRadius)
        {
            mark.m_fMiniMapX = halfWidth + dx + m_fScreenX;
            mark.m_fMiniMapY = halfHeight + dy + m_fScreenY;
            continue;
        }
        // Far marks stay on the rim, pointing the way.
        mark.m_fMiniMapX = dx * kNamedMarkRadius / length + halfWidth + m_fScreenX + kNamedMarkShift;
        mark.m_fMiniMapY = dy * kNamedMarkRadius / length + halfHeight + m_fScreenY + kNamedMarkShift;
    }
}

// Start, current and target position are the same, so a new mark stands still until it is moved.
// Adding an id that already exists resets its mark to the given place.
void CPythonMiniMap::AddPartyPositionMark(uint32_t id, float x, float y)
{
    const uint32_t now = TimerGetMSec();
    TPartyPositionMark& mark = m_PartyPositionMarks[id];
    mark.fCurrentX = mark.fStartX = mark.fTargetX = x;
    mark.fCurrentY = mark.fStartY = mark.fTargetY = y;
    mark.dwStartTime = now;
    mark.dwEndTime = now + kPartyMoveMs;
}

// An unknown id is ignored, so a mark has to be added before it can move.
void CPythonMiniMap::MovePartyPositionMark(uint32_t id, float x, float y)
{
    const auto found = m_PartyPositionMarks.find(id);
    if (found == m_PartyPositionMarks.end())
        return;
    const uint32_t now = TimerGetMSec();
    TPartyPositionMark& mark = found->second;
    mark.dwStartTime = now;
    mark.dwEndTime = now + kPartyMoveMs;
    // The new glide begins at the place Update computed last, not at the old target, so a move
    // that arrives halfway does not make the mark jump.
    mark.fStartX = mark.fCurrentX;
    mark.fStartY = mark.fCurrentY;
    mark.fTargetX = x;
    mark.fTargetY = y;
}

void CPythonMiniMap::RemovePartyPositionMark(uint32_t id)
{
    m_PartyPositionMarks.erase(id);
}

void CPythonMiniMap::SetAutoHuntRange(float range)
{
    // The stored and published range is 40 more than the one given: 1000 becomes 1040.
    m_fAutoHuntRange = range + 40.0f;
    __UpdateTransforms();
    PublishAutoHuntRange();
}

void CPythonMiniMap::SetAutoHuntRangeStatus(bool on)
{
    m_bAutoHuntRangeShow = on;
    PublishAutoHuntRange();
}

void CPythonMiniMap::SetAutoHuntRunning(bool on)
{
    m_bAutoHuntRunning = on;
    PublishAutoHuntRange();
}

// Sends all hunting values together as one snapshot, so every setter that changes one of them
// calls this. Without a character manager nothing is sent, and the values wait here for the next
// call.
void CPythonMiniMap::PublishAutoHuntRange() const
{
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    if (!characters)
        return;
    CPythonCharacterManager::SHuntingRange range;
    range.shown = m_bAutoHuntRangeShow;
    range.running = m_bAutoHuntRunning;
    range.range = m_fAutoHuntRange;
    range.centre = m_AutoHuntPosition;
    characters->SetHuntingRange(range);
}

// Switching the status, on or off, also takes the main character's present position as the center
// of the hunt.
void CPythonMiniMap::SetAutoHuntStatus(bool on)
{
    m_bAutoHuntStatus = on;
    UpdateAutoHuntPosition();
}

// Without a main character the former position is kept and published again.
void CPythonMiniMap::UpdateAutoHuntPosition()
{
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    if (CInstanceBase* main = characters ? characters->GetMainInstancePtr() : nullptr)
        main->GetPixelPosition(&m_AutoHuntPosition);
    PublishAutoHuntRange();
}

// Relies on the stage setup in Render, which multiplies the texture by the texture factor; that is
// how one white image serves for every color. The factor stays changed after the call.
void CPythonMiniMap::__RenderMark(const TMarkPosition& mark, uint32_t color)
{
    CStateManager::Instance().SetRenderState(D3DRS_TEXTUREFACTOR, color);
    m_WhiteMark.SetPosition(mark.m_fX, mark.m_fY);
    m_WhiteMark.Render();
}

void CPythonMiniMap::__RenderMarks(const std::vector<TMarkPosition>& marks, uint32_t color)
{
    for (const TMarkPosition& mark : marks)
        __RenderMark(mark, color);
}

// Draws the nine cells in two texture stages: stage 0 gives the terrain color, and stage 1
// multiplies it by the filter and takes the alpha from the filter alone, which gives the map its
// shape.
void CPythonMiniMap::__RenderTerrain()
{
    CStateManager& states = CStateManager::Instance();
    // These three filter settings are not restored in this method. They stay in force for the
    // marks, and Render restores them afterwards.
    states.SaveSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    states.SaveSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    states.SaveSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_POINT);
    states.SaveSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    states.SaveSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    // The filter coordinates come from each vertex's camera space position, not from the vertex
    // data, and m_matMiniMapCover scales and shifts them. The filter therefore stays in place
    // while the terrain moves beneath it.
    states.SaveTextureStageState(1, D3DTSS_TEXCOORDINDEX, D3DTSS_TCI_CAMERASPACEPOSITION);
    states.SaveTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
    states.SaveSamplerState(1, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    states.SaveSamplerState(1, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    states.SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.SaveTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SaveTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.SaveTextureStageState(1, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.SaveTextureStageState(1, D3DTSS_COLORARG2, D3DTA_CURRENT);
    states.SaveTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.SaveTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states.SaveTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    states.SaveRenderState(D3DRS_TEXTUREFACTOR, 0xff000000);

    CGraphicTexture* filter =
        m_MiniMapFilterGraphicImageInstance.IsEmpty() ? nullptr : m_MiniMapFilterGraphicImageInstance.GetTexture();
    states.SetTexture(1, filter ? filter->GetD3DTexture() : nullptr);
    // The filter is transparent beyond its own square (its clamped edge texels reach further), so
    // nothing of the nine cells, three times the minimap a side, shows outside that square; the
    // scissor keeps the software renderer from running the two-stage draw for all their pixels.
    IDirect3DDevice9Ex* device = states.GetDevice();
    RECT savedScissor{};
    uint32_t scissorOn = 0;
    // The device's own state is read: the state cache may not know it yet.
    const bool clip = filter && device && SUCCEEDED(device->GetScissorRect(&savedScissor)) &&
                      SUCCEEDED(device->GetRenderState(D3DRS_SCISSORTESTENABLE, &scissorOn));
    if (clip)
    {
        const RECT square =
            FilterSquare(m_fScreenX, m_fScreenY, m_MiniMapFilterGraphicImageInstance.GetWidth(),
                         m_MiniMapFilterGraphicImageInstance.GetHeight(), scissorOn ? &savedScissor : nullptr);
        // The scissor is set on the device directly, so draws that are still waiting in the batch
        // must go out first, or they would be cut by the new rectangle.
        states.FlushBatch();
        device->SetScissorRect(&square);
        states.SetRenderState(D3DRS_SCISSORTESTENABLE, 1);
    }
    states.SaveTransform(D3DTS_TEXTURE1, &m_matMiniMapCover);
    states.SetFVF(kTerrainFVF);
    states.SetStreamSource(0, m_VertexBuffer.GetD3DVertexBuffer(), sizeof(STerrainVertex));
    states.SetIndices(m_IndexBuffer.GetD3DIndexBuffer(), 0);
    states.SaveTransform(D3DTS_WORLD, &m_matWorld);
    for (uint32_t k = 0; k < kTerrainQuads; ++k)
    {
        // A cell without a minimap texture takes its colour from the (black) texture factor.
        IDirect3DTexture9* texture = m_lpMiniMapTexture[k];
        states.SetTexture(0, texture);
        states.SetTextureStageState(0, D3DTSS_COLORARG1, texture ? D3DTA_TEXTURE : D3DTA_TFACTOR);
        states.SetTextureStageState(0, D3DTSS_ALPHAARG1, texture ? D3DTA_TEXTURE : D3DTA_TFACTOR);
        // Each cell uses its own four vertices and six indices: cell 4 starts at vertex 16 and
        // index 24.
        states.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 4 * k, 4, 6 * k, 2);
    }
    if (clip)
    {
        // Puts back the test and the rectangle that were in force before, so an enclosing scissor
        // keeps working for what is drawn next.
        states.SetRenderState(D3DRS_SCISSORTESTENABLE, scissorOn ? 1 : 0);
        device->SetScissorRect(&savedScissor);
    }
    states.RestoreTransform(D3DTS_WORLD);
    states.RestoreTransform(D3DTS_TEXTURE1);
    states.RestoreRenderState(D3DRS_TEXTUREFACTOR);
    for (const auto type : {D3DTSS_ALPHAOP, D3DTSS_ALPHAARG1, D3DTSS_COLOROP, D3DTSS_COLORARG2, D3DTSS_COLORARG1})
        states.RestoreTextureStageState(1, type);
    for (const auto type : {D3DTSS_ALPHAOP, D3DTSS_ALPHAARG1, D3DTSS_COLOROP, D3DTSS_COLORARG1})
        states.RestoreTextureStageState(0, type);
    states.RestoreSamplerState(1, D3DSAMP_ADDRESSV);
    states.RestoreSamplerState(1, D3DSAMP_ADDRESSU);
    states.RestoreTextureStageState(1, D3DTSS_TEXTURETRANSFORMFLAGS);
    states.RestoreTextureStageState(1, D3DTSS_TEXCOORDINDEX);
    states.RestoreSamplerState(0, D3DSAMP_ADDRESSV);
    states.RestoreSamplerState(0, D3DSAMP_ADDRESSU);
    states.SetTexture(1, nullptr);
    SetDiffuseTextureStages();
    states.SetTransform(D3DTS_WORLD, &m_matIdentity);
}

void CPythonMiniMap::__RenderBossMarks()
{
    // Boss positions can only be converted once the atlas size and base are known; a maximum of 0
    // means that no atlas has been set.
    if (m_BossMarkList.empty() || m_fAtlasMaxX <= 0.0f)
        return;
    // The marks drawn before have left their own color in the texture factor; white lets the boss
    // images show their own colors.
    CStateManager::Instance().SetRenderState(D3DRS_TEXTUREFACTOR, 0xffffffff);
    for (const TBossMark& boss : m_BossMarkList)
    {
        TMarkPosition mark;
        if (!__PlaceMark(boss.fX - float(m_dwAtlasBaseX), boss.fY - float(m_dwAtlasBaseY), mark))
            continue;
        CGraphicImageInstance& image = boss.byState ? m_BossMarkOn : m_BossMarkOff;
        // __PlaceMark centers for the white mark, so its offset is taken out and the boss image is
        // centered by its own size. With width 128, a white mark 8 wide and screen x 0, a result
        // of 70 means dx = 10; a boss image 16 wide then goes to 56 + 10 = 66.
        const float dx = mark.m_fX - (m_fWidth - float(m_WhiteMark.GetWidth())) * 0.5f - m_fScreenX;
        const float dy = mark.m_fY - (m_fHeight - float(m_WhiteMark.GetHeight())) * 0.5f - m_fScreenY;
        image.SetPosition((m_fWidth - float(image.GetWidth())) * 0.5f + dx + m_fScreenX,
                          (m_fHeight - float(image.GetHeight())) * 0.5f + dy + m_fScreenY);
        image.Render();
    }
}

void CPythonMiniMap::Render(float x, float y)
{
    CMapManager* map = MapManager();
    if (!map || !map->HasMap() || !m_bShow || !map->IsMapReady())
        return;
    // The screen position is part of the matrices and image positions, so they are recomputed when
    // the window has moved, before anything is drawn.
    if (x != m_fScreenX || y != m_fScreenY)
    {
        m_fScreenX = x;
        m_fScreenY = y;
        __UpdateTransforms();
    }
    if (m_VertexBuffer.IsCreated() && m_IndexBuffer.GetD3DIndexBuffer())
        __RenderTerrain();

    CStateManager& states = CStateManager::Instance();
    states.SaveRenderState(D3DRS_TEXTUREFACTOR, 0xffffffff);
    states.SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    states.SaveTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TEXTURE);
    states.SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    states.SaveTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TFACTOR);
    states.SaveTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_TEXTURE);
    states.SaveTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    // Below scale 2 monsters and players are left out, while NPCs, warps and bosses are drawn at
    // every scale. GetInfo uses the same limit for picking. Later lists cover earlier ones, so
    // party members lie above other players.
    if (m_fScale >= 2.0f)
    {
        __RenderMarks(m_MonsterPositionVector, NameColor(kMonsterColorIndex));
        for (const TMarkPosition& mark : m_OtherPCPositionVector)
            __RenderMark(mark, NameColor(mark.m_eNameColor));
        if (!m_PartyPCPositionVector.empty())
        {
            const float pulse = PartyPulse(CTimer::InstancePtr() ? CTimer::Instance().GetCurrentSecond() : 0.0f);
            __RenderMarks(m_PartyPCPositionVector, ScaleColor(NameColor(kPartyColorIndex), pulse));
        }
    }
    __RenderMarks(m_NPCPositionVector, NameColor(kNPCColorIndex));
    __RenderMarks(m_WarpPositionVector, NameColor(kWarpColorIndex));
    __RenderBossMarks();
    for (const auto type :
         {D3DTSS_ALPHAOP, D3DTSS_ALPHAARG2, D3DTSS_ALPHAARG1, D3DTSS_COLOROP, D3DTSS_COLORARG2, D3DTSS_COLORARG1})
        states.RestoreTextureStageState(0, type);
    states.RestoreRenderState(D3DRS_TEXTUREFACTOR);
    // Ends the point filtering that __RenderTerrain began. The images that follow may be scaled or
    // rotated and are drawn with linear filtering instead.
    states.RestoreSamplerState(0, D3DSAMP_MIPFILTER);
    states.RestoreSamplerState(0, D3DSAMP_MAGFILTER);
    states.RestoreSamplerState(0, D3DSAMP_MINFILTER);
    states.SaveSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    states.SaveSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);

    if (m_bAutoHuntStatus && m_bShowStar && !m_AutoHuntStarImage.IsEmpty())
    {
        // The star has its natural size at scale 2 and doubles at scale 4. Its drawn width is then
        // 30, so with a minimap width of 128 the centered position is (128 - 30) / 2 = 49 before
        // the offset to the hunt is added.
        const float factor = m_fScale * 0.5f;
        m_AutoHuntStarImage.SetScale(factor, factor);
        m_AutoHuntStarImage.SetPosition(
            (m_fWidth - kStarWidth * factor) * 0.5f + (m_AutoHuntPosition.x - m_fCenterX) * kMiniMapFactor * m_fScale +
                m_fScreenX,
            (m_fHeight - kStarWidth * factor) * 0.5f + (m_AutoHuntPosition.y - m_fCenterY) * kMiniMapFactor * m_fScale +
                m_fScreenY);
        m_AutoHuntStarImage.Render();
    }

    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    if (CInstanceBase* main = characters ? characters->GetMainInstancePtr() : nullptr)
    {
        // 540 is a half turn plus a whole one, so the difference stays positive for rotations from
        // 0 to 360: a rotation of 90 gives 450 before the reduction.
        m_PlayerMark.SetRotation(ReduceDegrees(540.0f - main->GetRotation()));
        m_PlayerMark.Render();
    }

    // Each frame lasts 80 ms, so at 400 ms the count is 5 before it wraps at the number of frames.
    // All target marks share this frame and move in step.
    CGraphicExpandedImageInstance& target =
        m_TargetMarkGraphicImageInstances[(TimerGetMSec() / 80) % kTargetMarkFrameCount];
    for (const TAtlasMarkInfo& mark : m_AtlasWayPointInfoVector)
    {
        if (mark.m_byType != TYPE_TARGET || mark.m_fMiniMapX <= 0.0f || mark.m_fMiniMapY <= 0.0f)
            continue;
        // The position is cut to whole pixels and moved back by half the frame, which centers the
        // frame on the mark's point.
        target.SetPosition(float(int(mark.m_fMiniMapX) - target.GetWidth() / 2),
                           float(int(mark.m_fMiniMapY) - target.GetHeight() / 2));
        target.Render();
    }

    CCameraManager* cameras = CCameraManager::InstancePtr();
    if (CCamera* camera = cameras ? cameras->GetCurrentCamera() : nullptr)
    {
        m_MiniMapCameraraphicImageInstance.SetRotation(camera->GetRoll());
        m_MiniMapCameraraphicImageInstance.Render();
    }
    states.RestoreSamplerState(0, D3DSAMP_MAGFILTER);
    states.RestoreSamplerState(0, D3DSAMP_MINFILTER);
}

// Finds the character under a screen point. The outputs are written only when the result is true,
// and x, y and color must point to valid storage.
bool CPythonMiniMap::GetInfo(float screenX, float screenY, std::string& name, float* x, float* y, uint32_t* color)
{
    const float dx = screenX - m_fScreenX - m_fWidth * 0.5f;
    const float dy = screenY - m_fScreenY - m_fHeight * 0.5f;
    if (std::sqrt(dx * dx + dy * dy) > m_fMiniMapRadius)
        return false;
    // Reverses the conversion for marks: pixels from the middle are divided by the scale and
    // turned into world units around the center. At scale 2 an offset of 32 pixels stands for 16
    // map pixels.
    const float worldX = dx / m_fScale * kWorldUnitsPerPixel + m_fCenterX;
    const float worldY = dy / m_fScale * kWorldUnitsPerPixel + m_fCenterY;

    const auto report = [&](CInstanceBase& instance, const TPixelPosition& position) {
        name = instance.GetNameString();
        *x = position.x;
        *y = position.y;
        *color = ColorToARGB(instance.GetNameColor());
        return true;
    };

    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    if (CInstanceBase* main = characters ? characters->GetMainInstancePtr() : nullptr)
    {
        TPixelPosition position;
        main->GetPixelPosition(&position);
        // The main character is tested first and with the wider range, so it wins over others
        // close by. Dividing by the scale keeps the reach on screen about constant: 600 units at
        // scale 2 and 300 at scale 4.
        if (std::fabs(position.x - worldX) < kPickMainRange / m_fScale &&
            std::fabs(position.y - worldY) < kPickMainRange / m_fScale)
            return report(*main, position);
    }
    // Below scale 1 only the main character can be picked.
    if (m_fScale < 1.0f || !characters)
        return false;
    for (const auto& [vid, instance] : characters->GetAliveInstances())
    {
        if (instance->IsInvisibility())
            continue;
        // Monsters and players have no marks below scale 2, so they cannot be picked there either.
        if (m_fScale < 2.0f && (instance->IsEnemy() || instance->IsPC()))
            continue;
        TPixelPosition position;
        instance->GetPixelPosition(&position);
        // The first match in the manager's order is reported, which need not be the nearest one.
        if (std::fabs(position.x - worldX) < kPickRange / m_fScale &&
            std::fabs(position.y - worldY) < kPickRange / m_fScale)
            return report(*instance, position);
    }
    return false;
}
