// The atlas half of the minimap: the map's overview image and its marks (NPCs and warps of the
// map's mark file or the server, way points, quest signals, named target marks, guild areas and
// boss marks), their drawing and picking, and the calls into the registered atlas window.
#include "gamedata/PythonMiniMap.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonMiniMapSupport.h"
#include "graphics/StateManager.h"
#include "graphics/TextData.h"
#include "interface/AbstractCharacterManager.h"
#include "pack/LumoPackManager.h"
#include "tables/PythonNonPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{
using namespace minimap;

// The mark file's type words, by type; types 7 to 13 have none.
constexpr const char* kMarkTypeNames[CPythonMiniMap::TYPE_COUNT] = {
    "OPC", "OPCPVP", "OPCPVPSELF", "NPC", "MONSTER", "WARP", "WAYPOINT", "", "", "", "", "", "", ""};
// The server's atlas list kinds.
constexpr uint8_t kServerKindNPC = 1;
constexpr uint8_t kServerKindWarp = 3;
// Picking tolerance: five atlas pixels.
constexpr float kAtlasPickPixels = 5.0f;
// ARGB colours that GetAtlasInfo reports for a boss, the first for a non-zero byState. RenderAtlas
// tells the two states apart by image instead.
constexpr uint32_t kBossOnColor = 0xff78e878;
constexpr uint32_t kBossOffColor = 0xffff4040;
// At 67 ms a frame, the 15-frame way point cycle takes 1005 ms and the 12-frame one 804 ms.
constexpr uint32_t kWayPointFrameMs = 67;
constexpr uint32_t kPlayerMarkBlinkMs = 500;

// The type of a mark file's type word, or -1 when no name is equal.
int MarkTypeOfWord(const std::string& word)
{
    // The first-character test skips the types without a name; without it an empty word would
    // equal the empty entry of type 7. The comparison is case-sensitive.
    for (int type = 0; type < CPythonMiniMap::TYPE_COUNT; ++type)
        if (*kMarkTypeNames[type] && word == kMarkTypeNames[type])
            return type;
    return -1;
}

// Null when there is no character manager or no main character, so callers test the result before
// using it.
CInstanceBase* MainInstance()
{
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    return characters ? characters->GetMainInstancePtr() : nullptr;
}
} // namespace

// Scales linearly from map units to atlas pixels: on a map 102400 wide with a 512-pixel image, x
// 25600 lands on pixel 128. The result is neither rounded nor clamped. An axis whose map size is
// still zero gives 0 instead of a division by zero.
void CPythonMiniMap::__MapPositionToAtlasPosition(float mapX, float mapY, float* atlasX, float* atlasY) const
{
    *atlasX = m_fAtlasMaxX != 0.0f ? mapX / m_fAtlasMaxX * m_fAtlasImageSizeX : 0.0f;
    *atlasY = m_fAtlasMaxY != 0.0f ? mapY / m_fAtlasMaxY * m_fAtlasImageSizeY : 0.0f;
}

// Needs a loaded map. The result says no more than that there was one: whether the image could be
// loaded is kept in m_bAtlas.
bool CPythonMiniMap::LoadAtlas()
{
    CMapManager* map = MapManager();
    if (!map || !map->HasMap())
        return false;
    const std::string& name = map->GetMapOutdoorPtr()->GetName();

    char path[1025];
    std::snprintf(path, sizeof(path), "%s/atlas.sub", name.c_str());
    // The atlas in the map's own folder comes first; the shared interface folder is the fallback
    // when the pack manager is absent or does not hold that file.
    CLumoPackManager* packs = CLumoPackManager::InstancePtr();
    if (!packs || !packs->IsExistInPack(path))
        std::snprintf(path, sizeof(path), "d:/quor vuva/ui/atlas/%s/atlas.sub", name.c_str());

    LoadImageInto(m_AtlasImageInstance, path);
    m_bAtlas = !m_AtlasImageInstance.IsEmpty();
    LoadImageInto(m_AtlasPlayerMark, "d:/quor vuva/ui/minimap/playermark.sub");

    // Cleared first, so that without an outdoor map the atlas does not keep the sizes of the
    // previous map; a zero size makes the position mapping return 0.
    m_dwAtlasBaseX = 0;
    m_dwAtlasBaseY = 0;
    m_fAtlasMaxX = 0.0f;
    m_fAtlasMaxY = 0.0f;
    if (CMapOutdoor* outdoor = OutdoorMap())
    {
        int32_t baseX = 0;
        int32_t baseY = 0;
        outdoor->GetBaseXY(&baseX, &baseY);
        m_dwAtlasBaseX = uint32_t(baseX);
        m_dwAtlasBaseY = uint32_t(baseY);
        m_fAtlasMaxX = float(outdoor->GetTerrainCountX()) * float(kCellSize);
        m_fAtlasMaxY = float(outdoor->GetTerrainCountY()) * float(kCellSize);
    }
    m_fAtlasImageSizeX = float(m_AtlasImageInstance.GetWidth());
    m_fAtlasImageSizeY = float(m_AtlasImageInstance.GetHeight());

    // Has to follow the size assignments above: each mark's atlas position is computed once, while
    // its line is read, from the map and image sizes.
    __LoadAtlasMarkInfo();
    if (m_bShowAtlas)
        OpenAtlasWindow();
    return true;
}

void CPythonMiniMap::__LoadAtlasMarkInfo()
{
    // Both lists are emptied before the map test, so they end up empty even when there is no map
    // to read marks for. Way points, signals and boss marks are left alone.
    ClearAtlasMarkInfo();
    ClearGuildArea();
    CMapManager* map = MapManager();
    if (!map || !map->HasMap())
        return;

    char path[65];
    std::snprintf(path, sizeof(path), "locale/common/map/%s_point.txt", map->GetMapOutdoorPtr()->GetName().c_str());
    LoadAtlasMarkFile(path);
}

bool CPythonMiniMap::LoadAtlasMarkFile(const char* path)
{
    TTokenVectorMap lines;
    if (!LoadMultipleTextData(path, lines))
    {
        Tracef(" CPythonMiniMap::__LoadAtlasMarkInfo File Load %s ERROR\n", path);
        return false;
    }

    // The type carries over from line to line. After "0 NPC 100 200 Shop", the line "1 300 400
    // 20011" has three values and becomes an NPC mark too, named after mob 20011. Until a known
    // type word has appeared the type is -1 and lines are dropped.
    int type = -1;
    const std::size_t count = lines.size();
    // Lines are looked up by their index, which keeps the file's numbering as the order. Indexes
    // have to run from 0 without gaps: with 0, 1 and 3 the count is 3, so the lookup stops at 2.
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto found = lines.find(std::to_string(i));
        if (found == lines.end())
            continue;
        const TTokenVector& values = found->second;
        TAtlasMarkInfo mark;
        if (values.size() == 3)
        {
            mark.m_fX = float(std::atof(values[0].c_str()));
            mark.m_fY = float(std::atof(values[1].c_str()));
            // Three-value lines carry a mob number in place of a text; without the mob table the
            // mark is still added, with an empty name.
            const CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr();
            mark.m_strText = mobs ? mobs->GetMonsterName(uint32_t(std::atoi(values[2].c_str()))) : std::string();
        }
        else if (values.size() >= 4)
        {
            // An unknown word leaves the running type as it was, and the line is then taken as a
            // mark of that type. Values after the fourth are ignored.
            const int named = MarkTypeOfWord(values[0]);
            if (named >= 0)
                type = named;
            mark.m_fX = float(std::atof(values[1].c_str()));
            mark.m_fY = float(std::atof(values[2].c_str()));
            mark.m_strText = values[3];
        }
        else
            continue;
        if (type < 0)
            continue;
        mark.m_byType = uint8_t(type);
        __MapPositionToAtlasPosition(mark.m_fX, mark.m_fY, &mark.m_fScreenX, &mark.m_fScreenY);
        // Images are placed by their top left corner, so half the white mark's size is taken off
        // here, once, and RenderAtlas can use the position as it is. The white mark therefore has
        // to be loaded before the marks are read. The map position stays unshifted because picking
        // compares against it.
        mark.m_fScreenX -= float(m_WhiteMark.GetWidth()) * 0.5f;
        mark.m_fScreenY -= float(m_WhiteMark.GetHeight()) * 0.5f;
        // Lines of the other types are parsed, and can start a run, but leave no mark.
        if (type == TYPE_NPC)
            m_AtlasNPCInfoVector.push_back(mark);
        else if (type == TYPE_WARP)
            m_AtlasWarpInfoVector.push_back(mark);
    }
    return true;
}

// Adds a mark sent by the server to the same lists the mark file fills, centred in the same way. A
// kind other than the two known ones adds nothing, and a null text becomes an empty one.
void CPythonMiniMap::RegisterAtlasMark(uint8_t kind, const char* text, uint32_t x, uint32_t y)
{
    TAtlasMarkInfo mark;
    mark.m_fX = float(x);
    mark.m_fY = float(y);
    mark.m_strText = text ? text : "";
    __MapPositionToAtlasPosition(mark.m_fX, mark.m_fY, &mark.m_fScreenX, &mark.m_fScreenY);
    mark.m_fScreenX -= float(m_WhiteMark.GetWidth()) * 0.5f;
    mark.m_fScreenY -= float(m_WhiteMark.GetHeight()) * 0.5f;
    if (kind == kServerKindNPC)
    {
        mark.m_byType = TYPE_NPC;
        m_AtlasNPCInfoVector.push_back(mark);
    }
    else if (kind == kServerKindWarp)
    {
        mark.m_byType = TYPE_WARP;
        // Keeps the text up to the first space: "Gate 12" becomes "Gate". Without a space, find
        // returns npos and substr keeps the whole text.
        mark.m_strText = mark.m_strText.substr(0, mark.m_strText.find(' '));
        m_AtlasWarpInfoVector.push_back(mark);
    }
}

void CPythonMiniMap::ClearAtlasMarkInfo()
{
    m_AtlasNPCInfoVector.clear();
    m_AtlasWarpInfoVector.clear();
}

// Unlike NPC and warp marks, the stored atlas position is the exact point, not shifted by half an
// image: way points are drawn with changing frames, so RenderAtlas centres each frame itself.
void CPythonMiniMap::__SetAtlasMarkPosition(TAtlasMarkInfo& mark, int x, int y)
{
    mark.m_fX = float(x);
    mark.m_fY = float(y);
    __MapPositionToAtlasPosition(mark.m_fX, mark.m_fY, &mark.m_fScreenX, &mark.m_fScreenY);
}

// The pointer goes into the vector, so it must not be kept across an AddWayPoint or
// RemoveWayPoint.
CPythonMiniMap::TAtlasMarkInfo* CPythonMiniMap::__GetWayPoint(uint32_t id)
{
    const auto found = std::find_if(m_AtlasWayPointInfoVector.begin(), m_AtlasWayPointInfoVector.end(),
                                    [id](const TAtlasMarkInfo& mark) { return mark.m_dwID == id; });
    return found == m_AtlasWayPointInfoVector.end() ? nullptr : &*found;
}

void CPythonMiniMap::AddWayPoint(uint8_t type, uint32_t id, float x, float y, const std::string& text, uint32_t chrVid)
{
    // Ids are unique and the first mark wins: adding an id again changes neither its text nor its
    // position. To move a mark use UpdateAtlasMarkPosition; to replace it, remove it first.
    if (__GetWayPoint(id))
        return;
    TAtlasMarkInfo mark;
    mark.m_byType = type;
    mark.m_dwID = id;
    mark.m_strText = text;
    mark.m_dwChrVID = chrVid;
    // The casts drop the fraction, so x 100.7 is stored as 100.
    __SetAtlasMarkPosition(mark, int(x), int(y));
    m_AtlasWayPointInfoVector.push_back(mark);
}

void CPythonMiniMap::RemoveWayPoint(uint32_t id)
{
    const auto found = std::find_if(m_AtlasWayPointInfoVector.begin(), m_AtlasWayPointInfoVector.end(),
                                    [id](const TAtlasMarkInfo& mark) { return mark.m_dwID == id; });
    if (found != m_AtlasWayPointInfoVector.end())
        m_AtlasWayPointInfoVector.erase(found);
}

void CPythonMiniMap::AddNamedAtlasMark(uint32_t id, const std::string& text, uint32_t chrVid)
{
    // The position 0, 0 stands for "not known yet": RenderAtlas and GetAtlasInfo skip way points
    // whose atlas position is not above zero, so the mark stays hidden until it is given a real
    // position.
    AddWayPoint(TYPE_TARGET, id, 0.0f, 0.0f, text, chrVid);
}

void CPythonMiniMap::UpdateAtlasMarkPosition(uint32_t id, uint32_t x, uint32_t y)
{
    TAtlasMarkInfo* mark = __GetWayPoint(id);
    if (!mark)
        return;
    IAbstractCharacterManager* characters = IAbstractCharacterManager::GetSingletonPtr();
    // While the character tied to the mark exists on the client, the reported position is ignored.
    if (mark->m_dwChrVID && characters && characters->GetInstancePtr(mark->m_dwChrVID))
        return;
    // The incoming position is absolute, so it is checked against the map's absolute range, edges
    // included: base 409600 and size 102400 accept 409600 to 512000. A position on another map
    // leaves the mark where it was. The check also keeps the unsigned subtraction below from
    // wrapping.
    const uint32_t endX = m_dwAtlasBaseX + uint32_t(m_fAtlasMaxX);
    const uint32_t endY = m_dwAtlasBaseY + uint32_t(m_fAtlasMaxY);
    if (x < m_dwAtlasBaseX || x > endX || y < m_dwAtlasBaseY || y > endY)
        return;
    __SetAtlasMarkPosition(*mark, int(x - m_dwAtlasBaseX), int(y - m_dwAtlasBaseY));
}

// A signal is stored twice under one id: in the signal list and as a way point without text, which
// is what the atlas draws. The shared id lets ClearAllSignalPoint find the way point again.
void CPythonMiniMap::AddSignalPoint(float x, float y)
{
    const uint32_t id = ms_signalId;
    m_SignalPointVector.push_back({x, y, id});
    AddWayPoint(TYPE_WAYPOINT, id, x, y, "", 0);
    ++ms_signalId;
}

void CPythonMiniMap::ClearAllSignalPoint()
{
    // The way points have to go first, since the list is the record of which ids belong to
    // signals. The id counter is not set back here.
    for (const TSignalPoint& signal : m_SignalPointVector)
        RemoveWayPoint(signal.id);
    m_SignalPointVector.clear();
}

void CPythonMiniMap::ClearGuildArea()
{
    m_GuildAreaInfoVector.clear();
}

// Each call appends an entry and the area id is not kept, so ClearGuildArea has to come before a
// list is sent anew. The render corners stay zero until UpdateAtlas computes them for drawing and
// picking.
void CPythonMiniMap::RegisterGuildArea(uint32_t, uint32_t guildId, uint32_t x, uint32_t y, uint32_t width,
                                       uint32_t height)
{
    TGuildAreaInfo area;
    area.dwGuildID = guildId;
    area.lx = x;
    area.ly = y;
    area.lwidth = width;
    area.lheight = height;
    m_GuildAreaInfoVector.push_back(area);
}

int CPythonMiniMap::GetGuildAreaID(uint32_t x, uint32_t y) const
{
    for (const TGuildAreaInfo& area : m_GuildAreaInfoVector)
    {
        // An area at x 1000 with width 500 holds 1000 to 1500. Where two areas share an edge, the
        // one registered earlier is returned.
        if (x >= area.lx && x <= area.lx + area.lwidth && y >= area.ly && y <= area.ly + area.lheight)
            return int(area.dwGuildID);
    }
    return -1;
}

void CPythonMiniMap::UpdateBossMark(uint32_t id, uint32_t vnum, const std::string& name, uint32_t x, uint32_t y,
                                    uint8_t state, uint32_t seconds)
{
    // Turns a remaining time into a moment on the TimerGetMSec clock, so that no countdown has to
    // be updated: 90 seconds become now + 90000. Zero seconds store 0, meaning no respawn time.
    const uint32_t respawn = seconds >= 1 ? TimerGetMSec() + seconds * 1000 : 0;
    for (TBossMark& boss : m_BossMarkList)
    {
        if (boss.dwID != id)
            continue;
        // A known id gets a new state, time and position but keeps the name and vnum it was first
        // added with.
        boss.byState = state;
        boss.dwRespawnTime = respawn;
        boss.fX = float(x);
        boss.fY = float(y);
        return;
    }
    m_BossMarkList.push_back({id, vnum, float(x), float(y), name, state, respawn});
}

void CPythonMiniMap::RegisterAtlasWindow(PyObject* window)
{
    if (window == Py_None)
        window = nullptr;
    // The new reference is taken before the old one is released: registering the same window again
    // could otherwise free it in between.
    Py_XINCREF(window);
    UnregisterAtlasWindow();
    m_poHandler = window;
}

void CPythonMiniMap::UnregisterAtlasWindow()
{
    // The member is cleared before the reference is dropped, because releasing the last reference
    // can run script code that calls back into the minimap and must not find the old pointer.
    PyObject* window = std::exchange(m_poHandler, nullptr);
    // Once the interpreter has ended, its objects went with it.
    if (window && Py_IsInitialized())
        Py_DECREF(window);
}

void CPythonMiniMap::CallAtlasWindow(const char* method, PyObject* args)
{
    if (!m_poHandler)
    {
        // The caller hands over its reference to args, so it has to be released here when there is
        // no window to call.
        Py_XDECREF(args);
        return;
    }
    // The window may unregister itself while it is called: it is kept alive for the call.
    PyObject* window = m_poHandler;
    Py_INCREF(window);
    PyCallObjectMethodVoid(window, method, args);
    Py_DECREF(window);
}

void CPythonMiniMap::OpenAtlasWindow()
{
    // Tested before the call as well, so that no argument tuple is built when no window is
    // registered.
    if (m_poHandler)
        CallAtlasWindow("Show", PyTuple_New(0));
}

void CPythonMiniMap::SetAtlasCenterPosition(int x, int y)
{
    if (m_poHandler)
        CallAtlasWindow("SetCenterPositionAdjust", Py_BuildValue("(ii)", x, y));
}

bool CPythonMiniMap::GetAtlasSize(float* width, float* height) const
{
    // Without a loaded map the two outputs are left untouched, so callers have to check the
    // result.
    if (!HasLoadedMap())
        return false;
    *width = m_fAtlasImageSizeX;
    *height = m_fAtlasImageSizeY;
    return true;
}

// Brings the player's mark and the guild rectangles up to date. RenderAtlas and GetAtlasInfo read
// the results, so this has to run before them after a move or a new guild area. Without a main
// character the mark keeps its last place.
void CPythonMiniMap::UpdateAtlas()
{
    if (CInstanceBase* main = MainInstance())
    {
        TPixelPosition position;
        main->GetPixelPosition(&position);
        float atlasX = 0.0f;
        float atlasY = 0.0f;
        __MapPositionToAtlasPosition(position.x, position.y, &atlasX, &atlasY);
        m_AtlasPlayerMark.SetPosition(atlasX - float(m_AtlasPlayerMark.GetWidth()) * 0.5f,
                                      atlasY - float(m_AtlasPlayerMark.GetHeight()) * 0.5f);
        // This is a half turn minus the character's rotation, plus one full turn that keeps the
        // value positive for rotations up to 360. A rotation of 90 gives 450, which is the same
        // direction as 90.
        m_AtlasPlayerMark.SetRotation(ReduceDegrees(540.0f - main->GetRotation()));
    }
    for (TGuildAreaInfo& area : m_GuildAreaInfoVector)
    {
        __MapPositionToAtlasPosition(float(area.lx), float(area.ly), &area.fsxRender, &area.fsyRender);
        __MapPositionToAtlasPosition(float(area.lx + area.lwidth), float(area.ly + area.lheight), &area.fexRender,
                                     &area.feyRender);
    }
}

void CPythonMiniMap::RenderAtlas(float x, float y)
{
    if (!m_bShowAtlas)
        return;
    // The window position goes into the translation row of the matrix, and also into the members
    // GetAtlasInfo subtracts from the cursor. Picking therefore follows the place where the atlas
    // was last drawn.
    if (x != m_fAtlasScreenX || y != m_fAtlasScreenY)
    {
        m_matWorldAtlas._41 = x;
        m_matWorldAtlas._42 = y;
        m_fAtlasScreenX = x;
        m_fAtlasScreenY = y;
    }

    CStateManager& states = CStateManager::Instance();
    // From here until the identity matrix is set again, images are positioned in atlas pixels and
    // the matrix moves them to the window.
    states.SetTransform(D3DTS_WORLD, &m_matWorldAtlas);
    states.SaveSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    states.SaveSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    m_AtlasImageInstance.Render();

    // Multiplies each texture by the texture factor: white leaves the atlas and boss images in
    // their own colours, while a name colour tints the white mark.
    states.SaveRenderState(D3DRS_TEXTUREFACTOR, 0xffffffff);
    states.SaveTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TFACTOR);
    states.SaveTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TEXTURE);
    states.SaveTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);

    // One white mark image serves every entry: it is moved and drawn again for each. The positions
    // were already centred when the marks were added.
    const auto renderMarks = [&](const std::vector<TAtlasMarkInfo>& marks, uint32_t color) {
        states.SetRenderState(D3DRS_TEXTUREFACTOR, color);
        for (const TAtlasMarkInfo& mark : marks)
        {
            m_WhiteMark.SetPosition(mark.m_fScreenX, mark.m_fScreenY);
            m_WhiteMark.Render();
        }
    };
    renderMarks(m_AtlasNPCInfoVector, NameColor(kNPCColorIndex));
    renderMarks(m_AtlasWarpInfoVector, NameColor(kWarpColorIndex));

    if (m_fAtlasMaxX > 0.0f && m_fAtlasMaxY > 0.0f)
    {
        states.SetRenderState(D3DRS_TEXTUREFACTOR, 0xffffffff);
        for (const TBossMark& boss : m_BossMarkList)
        {
            // Boss positions are absolute, so the map's base comes off first, and bosses outside
            // this map are skipped. With base 409600, size 102400 and a 512-pixel image, x 460800
            // gives dx 51200 and pixel 256, less half the image's width.
            const float dx = boss.fX - float(m_dwAtlasBaseX);
            const float dy = boss.fY - float(m_dwAtlasBaseY);
            if (dx < 0.0f || dx > m_fAtlasMaxX || dy < 0.0f || dy > m_fAtlasMaxY)
                continue;
            CGraphicImageInstance& image = boss.byState ? m_BossMarkOn : m_BossMarkOff;
            image.SetPosition(dx / m_fAtlasMaxX * m_fAtlasImageSizeX - float(image.GetWidth()) * 0.5f,
                              dy / m_fAtlasMaxY * m_fAtlasImageSizeY - float(image.GetHeight()) * 0.5f);
            image.Render();
        }
    }

    // Linear filtering for the animated way points and the rotated player's mark; the saved
    // filters come back further down.
    states.SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    states.SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);

    states.SetRenderState(D3DRS_TEXTUREFACTOR, NameColor(kWayPointColorIndex));
    // The frame comes from the clock, so marks of one kind animate in step. At 1000 ms the count
    // is 14: frame 14 of the 15 and frame 2 of the 12.
    const uint32_t frameTime = TimerGetMSec() / kWayPointFrameMs;
    for (const TAtlasMarkInfo& mark : m_AtlasWayPointInfoVector)
    {
        if (mark.m_fScreenX <= 0.0f || mark.m_fScreenY <= 0.0f)
            continue;
        CGraphicExpandedImageInstance& frame =
            mark.m_byType == TYPE_TARGET ? m_MiniWayPointGraphicImageInstances[frameTime % kMiniWayPointFrameCount]
                                         : m_WayPointGraphicImageInstances[frameTime % kWayPointFrameCount];
        // Whole pixels and whole halves: a mark at 100.6 with a frame 33 wide is drawn from 100 -
        // 16 = 84.
        frame.SetPosition(float(int(mark.m_fScreenX) - frame.GetWidth() / 2),
                          float(int(mark.m_fScreenY) - frame.GetHeight() / 2));
        frame.Render();
    }

    // The tint ends here, before the player's mark, which would otherwise be drawn in the way
    // point colour.
    states.RestoreTextureStageState(0, D3DTSS_COLOROP);
    states.RestoreTextureStageState(0, D3DTSS_COLORARG2);
    states.RestoreTextureStageState(0, D3DTSS_COLORARG1);
    states.RestoreRenderState(D3DRS_TEXTUREFACTOR);

    // The player's mark blinks: 500 ms on, 500 ms off.
    if ((TimerGetMSec() / kPlayerMarkBlinkMs) % 2 == 1)
        m_AtlasPlayerMark.Render();

    states.RestoreSamplerState(0, D3DSAMP_MAGFILTER);
    states.RestoreSamplerState(0, D3DSAMP_MINFILTER);
    states.SetTransform(D3DTS_WORLD, &m_matIdentity);

    for (const TGuildAreaInfo& area : m_GuildAreaInfoVector)
    {
        // The atlas matrix is no longer set, so the window position is added by hand. Corners at
        // 100 and 140 with x 20 and a flag 16 wide give 120 + 20 - 8 = 132.
        m_GuildAreaFlagImageInstance.SetPosition(
            (area.fsxRender + area.fexRender) * 0.5f + x - float(m_GuildAreaFlagImageInstance.GetWidth() / 2),
            (area.fsyRender + area.feyRender) * 0.5f + y - float(m_GuildAreaFlagImageInstance.GetHeight() / 2));
        m_GuildAreaFlagImageInstance.Render();
    }
}

// Tests the player, bosses, NPCs, warps, way points and guild areas in that order, and the first
// hit wins. The text and colour are written on a hit alone, and guildId just for an area with a
// known guild name, so callers should pass a fresh info.
bool CPythonMiniMap::GetAtlasInfo(float screenX, float screenY, SAtlasInfo& info)
{
    info.seconds = 0;
    info.isBoss = 0;
    // Map units per atlas pixel: 102400 over 512 pixels is 200, which makes the five-pixel
    // tolerance 1000 units. Without an image the factor is 0, and the strict comparisons for marks
    // then never match.
    const float mapPerPixelX = m_fAtlasImageSizeX != 0.0f ? m_fAtlasMaxX / m_fAtlasImageSizeX : 0.0f;
    const float mapPerPixelY = m_fAtlasImageSizeY != 0.0f ? m_fAtlasMaxY / m_fAtlasImageSizeY : 0.0f;
    const float fx = (screenX - m_fAtlasScreenX) * mapPerPixelX;
    const float fy = (screenY - m_fAtlasScreenY) * mapPerPixelY;
    info.x = fx;
    info.y = fy;
    const float tx = mapPerPixelX * kAtlasPickPixels;
    const float ty = mapPerPixelY * kAtlasPickPixels;

    if (CInstanceBase* main = MainInstance())
    {
        TPixelPosition position;
        main->GetPixelPosition(&position);
        if (position.x - tx < fx && fx < position.x + tx && position.y - ty < fy && fy < position.y + ty)
        {
            info.text = main->GetNameString();
            info.x = position.x;
            info.y = position.y;
            info.color = ColorToARGB(main->GetNameColor());
            return true;
        }
    }

    if (m_fAtlasMaxX > 0.0f && m_fAtlasImageSizeX > 0.0f)
    {
        // The pick box is the size of the "on" image for both states, converted to map units: 16
        // pixels at 200 units reach 1600 to either side.
        const float hx = mapPerPixelX * float(m_BossMarkOn.GetWidth()) * 0.5f;
        const float hy = mapPerPixelY * float(m_BossMarkOn.GetHeight()) * 0.5f;
        const uint32_t now = TimerGetMSec();
        for (const TBossMark& boss : m_BossMarkList)
        {
            const float dx = boss.fX - float(m_dwAtlasBaseX);
            const float dy = boss.fY - float(m_dwAtlasBaseY);
            if (!(dx - hx < fx && fx < dx + hx && dy - hy < fy && fy < dy + hy))
                continue;
            info.text = boss.strName;
            info.x = dx;
            info.y = dy;
            info.color = boss.byState ? kBossOnColor : kBossOffColor;
            // Whole seconds, rounded down: 1999 ms left reports 1. A time that has passed, or
            // none, reports 0.
            info.seconds = boss.dwRespawnTime > now ? (boss.dwRespawnTime - now) / 1000 : 0;
            info.isBoss = 1;
            return true;
        }
    }

    const auto pick = [&](const std::vector<TAtlasMarkInfo>& marks, uint32_t colorIndex, bool onAtlasOnly) {
        for (const TAtlasMarkInfo& mark : marks)
        {
            if (onAtlasOnly && (mark.m_fScreenX <= 0.0f || mark.m_fScreenY <= 0.0f))
                continue;
            // The reach is half the tolerance below the mark and the full tolerance above it: with
            // 1000 units, a mark at 5000 is hit between 4500 and 6000.
            if (mark.m_fX - tx * 0.5f < fx && fx < mark.m_fX + tx && mark.m_fY - ty * 0.5f < fy && fy < mark.m_fY + ty)
            {
                info.text = mark.m_strText;
                info.x = mark.m_fX;
                info.y = mark.m_fY;
                info.color = NameColor(colorIndex);
                return true;
            }
        }
        return false;
    };
    if (pick(m_AtlasNPCInfoVector, kNPCColorIndex, false) || pick(m_AtlasWarpInfoVector, kWarpColorIndex, false) ||
        pick(m_AtlasWayPointInfoVector, kWayPointColorIndex, true))
        return true;

    // Guild areas are compared in atlas pixels, edges included, using the rectangles UpdateAtlas
    // computed last.
    const float ax = screenX - m_fAtlasScreenX;
    const float ay = screenY - m_fAtlasScreenY;
    for (const TGuildAreaInfo& area : m_GuildAreaInfoVector)
    {
        if (!(area.fsxRender <= ax && ax <= area.fexRender && area.fsyRender <= ay && ay <= area.feyRender))
            continue;
        std::string name;
        const CPythonGuild* guild = CPythonGuild::InstancePtr();
        if (guild && guild->GetGuildName(area.dwGuildID, &name))
        {
            info.text = name;
            info.guildId = area.dwGuildID;
        }
        else
            info.text = "empty_guild_area";
        // Reports the middle of the area in map units, with the half rounded down: 1000 with width
        // 501 gives 1250.
        info.x = float(area.lx + area.lwidth / 2);
        info.y = float(area.ly + area.lheight / 2);
        info.color = NameColor(kGuildAreaColorIndex);
        return true;
    }
    return false;
}
