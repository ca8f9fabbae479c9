#pragma once

#include "base/Singleton.h"
#include "graphics/GraphicBase.h"
#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/GraphicIndexBuffer.h"
#include "graphics/GraphicVertexBuffer.h"
#include "graphics/Screen.h"
#include "platform/gfx/D3DX.h"
#include "script/PythonUtils.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CMapOutdoor;

// The round minimap in a corner of the game screen and the full-map atlas window, with every
// mark shown on them: characters collected each frame, party positions the server reports,
// the map's NPCs and warps, way points, quest signals, named target marks, guild areas and
// boss marks. The minimap and atlas window scripts drive it through the miniMap module; the
// network receivers and the quest event commands call the mark operations. One instance,
// owned by the application; main thread only.
//
// Coordinates: world positions are map-local world units (a terrain cell is 25600 wide); a
// minimap offset is a world difference times 0.005 * scale; atlas positions are pixels of the
// atlas image.
class CPythonMiniMap : public CScreen, public CSingleton<CPythonMiniMap>
{
public:
    enum EAtlasMarkType : uint8_t
    {
        TYPE_OPC,
        TYPE_OPCPVP,
        TYPE_OPCPVPSELF,
        TYPE_NPC,
        TYPE_MONSTER,
        TYPE_WARP,
        TYPE_WAYPOINT,
        TYPE_PARTY,
        TYPE_EMPIRE,
        TYPE_TARGET = 13, // a named target mark
        TYPE_COUNT = 14,
    };

    struct TMarkPosition
    {
        float m_fX = 0.0f;
        float m_fY = 0.0f;
        uint32_t m_eNameColor = 0;
    };

    struct TPartyPositionMark
    {
        float fCurrentX = 0.0f;
        float fCurrentY = 0.0f;
        float fStartX = 0.0f;
        float fStartY = 0.0f;
        float fTargetX = 0.0f;
        float fTargetY = 0.0f;
        uint32_t dwStartTime = 0;
        uint32_t dwEndTime = 0;
    };

    struct TAtlasMarkInfo
    {
        uint8_t m_byType = 0;
        uint32_t m_dwID = 0;
        float m_fX = 0.0f; // map position
        float m_fY = 0.0f;
        float m_fScreenX = 0.0f; // atlas position
        float m_fScreenY = 0.0f;
        float m_fMiniMapX = 0.0f;
        float m_fMiniMapY = 0.0f;
        uint32_t m_dwChrVID = 0;
        std::string m_strText;
    };

    struct TGuildAreaInfo
    {
        uint32_t dwGuildID = 0;
        uint32_t lx = 0;
        uint32_t ly = 0;
        uint32_t lwidth = 0;
        uint32_t lheight = 0;
        float fsxRender = 0.0f;
        float fsyRender = 0.0f;
        float fexRender = 0.0f;
        float feyRender = 0.0f;
    };

    struct TSignalPoint
    {
        float x = 0.0f;
        float y = 0.0f;
        uint32_t id = 0;
    };

    struct TBossMark
    {
        uint32_t dwID = 0;
        uint32_t dwVnum = 0;
        float fX = 0.0f; // absolute position
        float fY = 0.0f;
        std::string strName;
        uint8_t byState = 0;
        uint32_t dwRespawnTime = 0; // TimerGetMSec, 0 = none
    };

    // What GetAtlasInfo found under the cursor.
    struct SAtlasInfo
    {
        std::string text;
        float x = 0.0f;
        float y = 0.0f;
        uint32_t color = 0;
        uint32_t guildId = 0;
        uint32_t seconds = 0;
        uint32_t isBoss = 0;
    };

    static constexpr int kWayPointFrameCount = 15;
    static constexpr int kMiniWayPointFrameCount = 12;
    static constexpr int kTargetMarkFrameCount = 2;
    static constexpr uint32_t kFirstSignalId = 255;

    CPythonMiniMap();
    ~CPythonMiniMap() override;

    // The minimap view.
    bool Create();
    // Releases images, buffers and marks (the party marks, the server's NPC and warp lists and
    // the guild areas stay), then resets the view.
    void Destroy();
    void SetMiniMapSize(float width, float height);
    void SetScale(float scale);
    void ScaleUp();
    void ScaleDown();
    void SetCenterPosition(float x, float y);
    void Show() { m_bShow = true; }
    void Hide() { m_bShow = false; }
    bool IsShow() const { return m_bShow; }
    void Update(float x, float y);
    void Render(float x, float y);
    bool GetInfo(float screenX, float screenY, std::string& name, float* x, float* y, uint32_t* color);

    void AddPartyPositionMark(uint32_t id, float x, float y);
    void MovePartyPositionMark(uint32_t id, float x, float y);
    void RemovePartyPositionMark(uint32_t id);

    void SetAutoHuntRange(float range);
    void SetAutoHuntRangeStatus(bool on);
    void SetAutoHuntStatus(bool on);
    // The automatic hunt's switches as the main character reads them: active (the hunt window),
    // running (the server's start command) and staying near the start; the range is kept with
    // its 40 added.
    bool GetAutoHuntStatus() const { return m_bAutoHuntStatus; }
    float GetAutoHuntRange() const { return m_fAutoHuntRange; }
    void SetAutoHuntRunning(bool on);
    bool IsAutoHuntRunning() const { return m_bAutoHuntRunning; }
    void SetAutoHuntStayNearStart(bool on) { m_bAutoHuntStayNearStart = on; }
    bool IsAutoHuntStayNearStart() const { return m_bAutoHuntStayNearStart; }
    void UpdateAutoHuntPosition();
    // The world's characters draw the hunting range on the ground from this state.
    void PublishAutoHuntRange() const;

    // The atlas.
    bool LoadAtlas();
    void UpdateAtlas();
    void RenderAtlas(float x, float y);
    void ShowAtlas() { m_bShowAtlas = true; }
    void HideAtlas() { m_bShowAtlas = false; }
    bool IsShowAtlas() const { return m_bShowAtlas; }
    bool IsAtlas() const { return m_bAtlas; }
    bool GetAtlasSize(float* width, float* height) const;
    // True when something is under the cursor; the cursor's map position is reported either way.
    bool GetAtlasInfo(float screenX, float screenY, SAtlasInfo& info);

    void AddWayPoint(uint8_t type, uint32_t id, float x, float y, const std::string& text, uint32_t chrVid = 0);
    void RemoveWayPoint(uint32_t id);
    void AddNamedAtlasMark(uint32_t id, const std::string& text, uint32_t chrVid = 0);
    void UpdateAtlasMarkPosition(uint32_t id, uint32_t x, uint32_t y);
    void AddSignalPoint(float x, float y);
    void ClearAllSignalPoint();
    void ClearAtlasMarkInfo();
    // Appends the NPC and warp marks of an atlas point file read through the pack manager
    // (lines "index x y mob-vnum", or "index type x y text" where a type word starts a run of
    // that type); false, with a trace line, when the file cannot be read.
    bool LoadAtlasMarkFile(const char* path);
    void RegisterAtlasMark(uint8_t kind, const char* text, uint32_t x, uint32_t y);
    void ClearGuildArea();
    void RegisterGuildArea(uint32_t areaId, uint32_t guildId, uint32_t x, uint32_t y, uint32_t width, uint32_t height);
    // The guild id of the first area holding the point (edges included), else -1.
    int GetGuildAreaID(uint32_t x, uint32_t y) const;
    void UpdateBossMark(uint32_t id, uint32_t vnum, const std::string& name, uint32_t x, uint32_t y, uint8_t state,
                        uint32_t seconds);
    void ClearBossMarks() { m_BossMarkList.clear(); }

    // The atlas window is held with a reference until it is unregistered (or the minimap
    // destroyed), so that a window the scripts drop while registered is never called dangling.
    // None unregisters.
    void RegisterAtlasWindow(PyObject* window);
    void UnregisterAtlasWindow();
    // Drops the window before the interpreter ends.
    void ReleaseScriptObjects() { UnregisterAtlasWindow(); }
    void OpenAtlasWindow();
    void SetAtlasCenterPosition(int x, int y);

    // State for tests and tools.
    float GetScale() const { return m_fScale; }
    float GetRadius() const { return m_fMiniMapRadius; }
    float GetCenterX() const { return m_fCenterX; }
    float GetCenterY() const { return m_fCenterY; }
    const std::vector<TMarkPosition>& GetPartyMarks() const { return m_PartyPCPositionVector; }
    const std::vector<TMarkPosition>& GetPlayerMarks() const { return m_OtherPCPositionVector; }
    const std::vector<TMarkPosition>& GetNPCMarks() const { return m_NPCPositionVector; }
    const std::vector<TMarkPosition>& GetMonsterMarks() const { return m_MonsterPositionVector; }
    const std::vector<TMarkPosition>& GetWarpMarks() const { return m_WarpPositionVector; }
    const std::map<uint32_t, TPartyPositionMark>& GetPartyPositionMarks() const { return m_PartyPositionMarks; }
    const std::vector<TAtlasMarkInfo>& GetAtlasNPCMarks() const { return m_AtlasNPCInfoVector; }
    const std::vector<TAtlasMarkInfo>& GetAtlasWarpMarks() const { return m_AtlasWarpInfoVector; }
    const std::vector<TAtlasMarkInfo>& GetWayPoints() const { return m_AtlasWayPointInfoVector; }
    const std::vector<TGuildAreaInfo>& GetGuildAreas() const { return m_GuildAreaInfoVector; }
    const std::vector<TSignalPoint>& GetSignalPoints() const { return m_SignalPointVector; }
    const std::vector<TBossMark>& GetBossMarks() const { return m_BossMarkList; }
    const D3DXMATRIX& GetTerrainMatrix() const { return m_matWorld; }
    // The terrain texture of window cell 0-8 (null where the cell has none).
    IDirect3DTexture9* GetTerrainTexture(int index) const { return m_lpMiniMapTexture[index]; }

private:
    void __Initialize();
    void CallAtlasWindow(const char* method, PyObject* args);
    void __UpdateTransforms();
    void __LoadAtlasMarkInfo();
    void __MapPositionToAtlasPosition(float mapX, float mapY, float* atlasX, float* atlasY) const;
    void __SetAtlasMarkPosition(TAtlasMarkInfo& mark, int x, int y);
    TAtlasMarkInfo* __GetWayPoint(uint32_t id);
    // The world offset's minimap position when it is inside the circle; false otherwise.
    bool __PlaceMark(float worldX, float worldY, TMarkPosition& mark) const;
    void __UpdateNamedMarks();
    void __RenderMark(const TMarkPosition& mark, uint32_t color);
    void __RenderMarks(const std::vector<TMarkPosition>& marks, uint32_t color);
    void __RenderTerrain();
    void __RenderBossMarks();
    void __DestroyImages();

    float m_fWidth = 128.0f;
    float m_fHeight = 128.0f;
    float m_fScale = 2.0f;
    float m_fCenterX = 0.0f;
    float m_fCenterY = 0.0f;
    float m_fCenterCellX = 0.0f;
    float m_fCenterCellY = 0.0f;
    float m_fScreenX = 0.0f;
    float m_fScreenY = 0.0f;
    float m_fMiniMapRadius = 64.0f;
    std::array<IDirect3DTexture9*, 9> m_lpMiniMapTexture{};
    CGraphicImageInstance m_MiniMapFilterGraphicImageInstance;
    CGraphicExpandedImageInstance m_MiniMapCameraraphicImageInstance;
    CGraphicExpandedImageInstance m_PlayerMark;
    CGraphicImageInstance m_WhiteMark;
    std::vector<TMarkPosition> m_PartyPCPositionVector;
    std::vector<TMarkPosition> m_OtherPCPositionVector;
    std::vector<TMarkPosition> m_NPCPositionVector;
    std::vector<TMarkPosition> m_MonsterPositionVector;
    std::vector<TMarkPosition> m_WarpPositionVector;
    std::map<uint32_t, TPartyPositionMark> m_PartyPositionMarks;
    bool m_bAtlas = false;
    bool m_bShow = false;
    CGraphicVertexBuffer m_VertexBuffer;
    CGraphicIndexBuffer m_IndexBuffer;
    D3DXMATRIX m_matIdentity;
    D3DXMATRIX m_matWorld;
    D3DXMATRIX m_matMiniMapCover;

    bool m_bShowAtlas = false;
    CGraphicImageInstance m_AtlasImageInstance;
    D3DXMATRIX m_matWorldAtlas;
    CGraphicExpandedImageInstance m_AtlasPlayerMark;
    float m_fAtlasScreenX = 0.0f;
    float m_fAtlasScreenY = 0.0f;
    uint32_t m_dwAtlasBaseX = 0;
    uint32_t m_dwAtlasBaseY = 0;
    float m_fAtlasMaxX = 0.0f; // map size
    float m_fAtlasMaxY = 0.0f;
    float m_fAtlasImageSizeX = 0.0f;
    float m_fAtlasImageSizeY = 0.0f;
    std::vector<TAtlasMarkInfo> m_AtlasNPCInfoVector;
    std::vector<TAtlasMarkInfo> m_AtlasWarpInfoVector;
    std::array<CGraphicExpandedImageInstance, kMiniWayPointFrameCount> m_MiniWayPointGraphicImageInstances;
    std::array<CGraphicExpandedImageInstance, kWayPointFrameCount> m_WayPointGraphicImageInstances;
    std::array<CGraphicExpandedImageInstance, kTargetMarkFrameCount> m_TargetMarkGraphicImageInstances;
    CGraphicImageInstance m_GuildAreaFlagImageInstance;
    std::vector<TAtlasMarkInfo> m_AtlasWayPointInfoVector;
    std::vector<TGuildAreaInfo> m_GuildAreaInfoVector;
    std::vector<TSignalPoint> m_SignalPointVector;
    PyObject* m_poHandler = nullptr;
    std::vector<TBossMark> m_BossMarkList;
    CGraphicImageInstance m_BossMarkOn;
    CGraphicImageInstance m_BossMarkOff;

    float m_fAutoHuntRange = 0.0f;
    bool m_bAutoHuntRangeShow = false;
    bool m_bAutoHuntStatus = false;
    bool m_bAutoHuntRunning = false;
    bool m_bAutoHuntStayNearStart = false;
    bool m_bShowStar = false;
    TPixelPosition m_AutoHuntPosition;
    CGraphicExpandedImageInstance m_AutoHuntRangeImage;
    CGraphicExpandedImageInstance m_AutoHuntStarImage;

    static inline uint32_t ms_signalId = kFirstSignalId;
};
