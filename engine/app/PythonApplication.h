#pragma once

#include "actor/FlyingManager.h"
#include "actor/GameEventManager.h"
#include "actor/PythonCharacterManager.h"
#include "actor/RaceManager.h"
#include "app/CameraDragCursor.h"
#include "app/FrameClock.h"
#include "app/FrameTimingRecord.h"
#include "app/GamePerformanceTrace.h"
#include "app/InputKeyboard.h"
#include "app/MSApplication.h"
#include "app/MovieMan.h"
#include "app/NetworkConnectionPump.h"
#include "app/PythonIME.h"
#include "app/PythonResource.h"
#include "app/PythonWindowHost.h"
#include "app/SystemSettingsApplier.h"
#include "app/UIEventTarget.h"
#include "app/WebPageMode.h"
#include "app/WindowManagerEventTarget.h"
#include "base/Timer.h"
#include "config/PythonSystem.h"
#include "gamedata/GuildMarkManager.h"
#include "gamedata/PythonAcce.h"
#include "gamedata/PythonChangeLook.h"
#include "gamedata/PythonChat.h"
#include "gamedata/PythonCubeRenewal.h"
#include "gamedata/PythonEventManager.h"
#include "gamedata/PythonExchange.h"
#include "gamedata/PythonGuild.h"
#include "gamedata/PythonItem.h"
#include "gamedata/PythonMessenger.h"
#include "gamedata/PythonMiniMap.h"
#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonQuest.h"
#include "gamedata/PythonSafeBox.h"
#include "gamedata/PythonShop.h"
#include "gamedata/PythonSwitchbot.h"
#include "gamedata/PythonTextTail.h"
#include "gamedata/PythonZubrakShop.h"
#include "graphics/CameraManager.h"
#include "graphics/GraphicDevice.h"
#include "graphics/LightManager.h"
#include "graphics/RenderTargetManager.h"
#include "interface/AbstractApplication.h"
#include "model/EffectManager.h"
#include "net/AccountConnector.h"
#include "net/GuildMarkDownloader.h"
#include "net/GuildMarkUploader.h"
#include "net/NetworkDevice.h"
#include "net/PythonNetworkStream.h"
#include "net/ServerStateChecker.h"
#include "script/PythonUtils.h"
#include "sound/SoundManager.h"
#include "tables/ItemManager.h"
#include "tables/PythonNonPlayer.h"
#include "tables/PythonSkill.h"
#include "tables/PythonWiki.h"
#include "ui/PythonGraphic.h"
#include "ui/WindowManager.h"
#include "world/ActorInstanceBackground.h"
#include "world/PythonBackground.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <string>

// The one application object. It owns the engine singletons as members, so constructing it
// builds the engine in a fixed order and deleting it tears the engine down in the reverse
// order. The scripts create its window and device (app.Create), run its main loop (app.Loop)
// and end it (app.Exit); Main calls Destroy after the scripts returned. Main thread only.
class CPythonApplication : public CMSApplication,
                           public CInputKeyboard,
                           public IAbstractApplication,
                           public CSingleton<CPythonApplication>
{
public:
    enum ECursor
    {
        CURSOR_SHAPE_NORMAL,
        CURSOR_SHAPE_ATTACK,
        CURSOR_SHAPE_TARGET,
        CURSOR_SHAPE_TALK,
        CURSOR_SHAPE_CANT_GO,
        CURSOR_SHAPE_PICK,
        CURSOR_SHAPE_DOOR,
        CURSOR_SHAPE_CHAIR,
        CURSOR_SHAPE_MAGIC,
        CURSOR_SHAPE_BUY,
        CURSOR_SHAPE_SELL,
        CURSOR_SHAPE_CAMERA_ROTATE,
        CURSOR_SHAPE_HSIZE,
        CURSOR_SHAPE_VSIZE,
        CURSOR_SHAPE_HVSIZE,
        CURSOR_COUNT,
    };
    enum ECameraMode
    {
        CAMERA_MODE_NORMAL = 0,
        CAMERA_MODE_STAND = 1,
        CAMERA_MODE_BLEND = 2,
    };
    enum EInfo
    {
        INFO_ACTOR,
        INFO_EFFECT,
        INFO_ITEM,
        INFO_TEXTTAIL,
    };
    // The build's revision number (crash reports, "--perforce-revision").
    static constexpr uint32_t kRevision = 40999;
    static constexpr uint8_t kDefaultCamera = 1;
    static constexpr uint8_t kSpecialCamera = 101;
    static constexpr uint32_t kRenderHoldMs = 3000;
    static constexpr uint32_t kFrameSkipAdjustMs = 500;
    static constexpr uint32_t kDoubleClickMs = 300;
    static constexpr int kDoubleClickDistance = 4;

    CPythonApplication();
    ~CPythonApplication() override;

    // The engine side of app.Create: window, cursors, device, keyboard. On failure a
    // RuntimeError naming the failed step is set (except for the keyboard) and false returned.
    bool Create(PyObject* self, const char* name, int width, int height, int windowed);
    bool CreateDevice(int width, int height, int windowed, int bitsPerPixel, int frequency);
    // Maps a device creation result to its error: empty for success.
    static void DescribeDeviceResult(uint32_t result, std::string& error, std::string& logLine, bool& noShaders);
    // Saves the settings files and releases what Create built. Called once by Main after the
    // scripts returned; no script runs afterwards.
    void Destroy();

    // Main loop (app.Loop): messages when they wait, else frame steps, until the quit message.
    void Loop();
    // One frame step; always true.
    bool Process();
    void UpdateGame();
    void RenderGame();
    void Exit();
    // Ends the loop as Exit does, for a fault the scripts cannot go on from: the run then ends
    // with the failure status.
    void Abort();
    bool WasAborted() const { return m_aborted; }
    static void LogScriptCallStack();

    // The clock the frame step reads and sleeps with (the system's by default; not owned).
    void SetFrameClock(IFrameClock* clock) { m_clock = clock ? clock : &m_systemClock; }
    // Where input and the window tree go (the window manager by default) and what the step
    // pumps (the network connections by default); neither is owned, null detaches.
    void SetUIEventTarget(IUIEventTarget* target) { m_uiTarget = target; }
    void SetConnectionPump(IConnectionPump* pump) { m_connections = pump; }

    // IAbstractApplication.
    void GetMousePosition(int32_t* x, int32_t* y) override;
    float GetGlobalTime() override { return m_globalTime; }
    float GetGlobalElapsedTime() override { return m_globalElapsedTime; }
    void SkipRenderBuffering(uint32_t ms) override;
    // While held (until the deadline SkipRenderBuffering set), the load measure is not updated.
    bool IsRenderBufferHeld() const { return MillisecondsBetween(m_clock->Now(), m_renderHoldDeadline) <= 0; }
    void SetServerTime(uint32_t time) override;
    void SetCenterPosition(float x, float y, float z) override;
    void SetCameraSetting(const SCameraSetting& setting) override;
    void BlendCameraSetting(const SCameraSetting& setting, float seconds) override;
    void SetDefaultCamera() override;
    void NotifyIMEUpdate() override;
    bool NotifyIMETab() override;
    bool NotifyIMEReturn() override;
    void NotifyIMEChangeCodePage() override;
    void NotifyIMEOpenCandidateList() override;
    void NotifyIMECloseCandidateList() override;
    void NotifyIMEOpenReadingWnd() override;
    void NotifyIMECloseReadingWnd() override;

    // Window procedure and display modes.
    LRESULT WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    void ChangeDisplayMode(HWND window, int width, int height, int bitsPerPixel);
    void RestoreDisplayMode(HWND window, int width, int height);

    // Input forwarding.
    void OnWindowKeyDown(int virtualKey);
    void OnMouseMove(int x, int y);
    void OnMouseWheel(int delta);
    bool OnWindowMouseWheel(int delta);
    void OnMouseLeftButtonDown(int x, int y);
    void OnMouseLeftButtonUp(int x, int y);
    void OnMouseLeftButtonDoubleClick(int x, int y);
    void OnMouseRightButtonDown(int x, int y);
    void OnMouseRightButtonUp(int x, int y);
    void OnMouseMiddleButtonDown(int x, int y);
    void OnMouseMiddleButtonUp(int x, int y);
    void OnExitKey();
    void OnSizeChange(int width, int height);
    // The mouse position the windows see (the window toolkit's, else the last one handed on).
    void GetUIMousePosition(int32_t& x, int32_t& y);
    void UpdateMouse();
    void RenderMouse();
    void UpdateUI();
    void RenderUI();

    // Camera.
    void UpdateCamera();
    void UpdateCameraMotion();
    void RotateCamera(int direction);
    void PitchCamera(int direction);
    void ZoomCamera(int direction);
    void MovieRotateCamera(int direction);
    void MoviePitchCamera(int direction);
    void MovieZoomCamera(int direction);
    void MovieResetCamera();
    void SetCamera(float distance, float pitch, float rotation, float height);
    void GetCamera(float* distance, float* pitch, float* rotation, float* height);
    float GetCameraPitch();
    float GetCameraRotation();
    void GetCameraSetting(SCameraSetting* setting);
    void ApplyCameraSetting(const SCameraSetting& setting);
    bool LoadCameraSetting(const char* fileName);
    bool SaveCameraSetting(const char* fileName);
    void SetCameraFrontSpeed(float speed);
    void SetCameraCrossSpeed(float speed);
    void SetCameraVerticalSpeed(float speed);
    bool IsCameraLocked();
    void SetCameraSpeed(int percent);
    void EnableSpecialCameraMode() { m_isSpecialCameraMode = true; }
    int GetCameraMode() const { return m_cameraMode; }
    const SCameraSetting& GetCenterPositionSetting() const { return m_blendStart; }
    // The view centre as SetCenterPosition was given it.
    void GetCenterPosition(float* x, float* y, float* z) const override
    {
        *x = m_centerX;
        *y = -m_centerY;
        *z = m_centerZ;
    }

    // Cursors.
    bool CreateCursors();
    void DestroyCursors();
    void SetCursorMode(int mode);
    bool SetCursorShape(int number);
    void SetCursorVisible(bool visible, bool liar = false);
    bool IsSoftwareCursor() const { return m_isSoftwareCursor; }
    bool IsCursorVisible() const { return m_isCursorVisible; }
    bool IsLiarCursorOn() const { return m_isLiarCursorOn; }
    int GetCursorNum() const { return m_cursorNumber; }

    // Times and statistics.
    uint32_t GetServerTime();
    uint32_t GetServerTimeStamp() override;
    float GetCurrentSecond() const { return m_globalTime; }
    int GetUpdateFPS() const { return m_updateFps; }
    int GetRenderFPS() const { return m_renderFps; }
    int GetFaceCount() const { return m_averageFaces; }
    int GetLoad() const { return m_busyMs; }
    int GetUpdateTime() const { return int(m_updateTime); }
    float GetFaceSpeed() const { return m_faceSpeed; }
    float GetRenderTime() const { return m_renderTime; }
    uint32_t GetLastRenderMs() const { return m_lastRenderMs; }
    float GetViewDistance() const { return m_viewDistance; }
    uint32_t GetStepCount() const { return m_stepCount; }
    // The load value and far distance after a drawn frame of renderMs milliseconds and the given
    // number of faces (the frame step's last part).
    void UpdateLoadAndFarDistance(uint32_t now, uint32_t renderMs, uint32_t faces);
    uint32_t GetRenderedFrameCount() const { return m_renderedFrames; }

    // Settings of the app module.
    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    float GetZoomStep() const override { return m_zoomStep; }
    void SetFPS(int fps) { m_fps = fps; }
    void SetFrameSkip(bool on) { m_isFrameSkipDisabled = !on; }
    void SetSightRange(int range) { m_sightRange = range; }
    static void SetMinFog(float distance) { ms_minFog = distance; }
    static float GetMinFog() { return ms_minFog; }
    // Holds a reference until replaced or released.
    void SetMouseHandler(PyObject* handler);
    PyObject* GetMouseHandler() const { return m_mouseHandler; }
    void SetConnectData(const char* address, int port);
    void GetConnectData(std::string& address, int& port) const;
    void GetInfo(int kind, std::string* text);
    // Refills the game data tables from a locale folder; false at the first table the game
    // cannot run without (the tables read so far stay).
    bool LoadLocaleData(const char* localePath);

    // The web page window (app.ShowWebPage and its kin).
    void ShowWebPage(const char* address, const RECT& rect) { m_webPageMode.ShowWebPage(address, rect); }
    void MoveWebPage(const RECT& rect) { m_webPageMode.MoveWebPage(rect); }
    void HideWebPage() { m_webPageMode.HideWebPage(); }
    bool IsWebPageMode() const { return m_webPageMode.IsWebPageMode(); }

    // Releases every script object the application holds; Main calls it before the
    // interpreter ends.
    void ReleaseScriptObjects();

    bool IsMinimized() const { return m_isMinimized; }
    bool IsApplicationActive() const { return m_isActiveApp; }
    bool IsFrameSkipDisabled() const { return m_isFrameSkipDisabled; }

protected:
    // CInputKeyboard.
    void OnKeyDown(int key) override;
    void OnKeyUp(int key) override;

private:
    void ResizeBackBufferToClient();
    void CaptureMouse();
    bool ReleaseMouseCapture();
    bool RenderFrame(uint32_t now);
    void PublishStatistics(uint32_t now);
    // The game's projection: the field-of-view setting, the windows' aspect, the map's far clip.
    void SetGamePerspective();
    void SetPickingCursor();
    void RenderGameTraced();
    void PlaceWindow(bool anotherWindowExists);
    // While a movie plays: the window's waiting messages other than input dispatched, and
    // whether the left button, Escape or Space is held (a skippable movie ends).
    void PumpMovieMessages();
    bool IsMovieSkipHeld() const;

    // Engine singletons, in construction order (destroyed in reverse). The web page mode goes
    // with the movie player; the window host comes before the window manager, whose windows call
    // it until they are freed; the camera manager stands beside the graphics object; the actors'
    // background query follows the background it asks.
    CTimer m_timer;
    CLightManager m_lightManager;
    CSoundManager m_soundManager;
    CFlyingManager m_flyingManager;
    CRaceManager m_raceManager;
    CGameEventManager m_gameEventManager;
    CItemManager m_itemManager;
    CMovieMan m_movieMan;
    CWebPageMode m_webPageMode;
    CPythonWindowHost m_windowHost;
    UI::CWindowManager m_windowManager;
    CEffectManager m_effectManager;
    CPythonCharacterManager m_characterManager;
    CServerStateChecker m_serverStateChecker;
    CCameraManager m_cameraManager;
    CPythonGraphic m_pythonGraphic;
    CPythonNetworkStream m_networkStream;
    CPythonPlayer m_pythonPlayer;
    CPythonIME m_pythonIME;
    CPythonItem m_pythonItem;
    CPythonShop m_pythonShop;
    CPythonExchange m_pythonExchange;
    CPythonChat m_pythonChat;
    CPythonTextTail m_pythonTextTail;
    CPythonNonPlayer m_pythonNonPlayer;
    CPythonWiki m_pythonWiki;
    CPythonMiniMap m_pythonMiniMap;
    CPythonEventManager m_pythonEventManager;
    CPythonBackground m_pythonBackground;
    CActorInstanceBackground m_actorInstanceBackground;
    CPythonSkill m_pythonSkill;
    CPythonZubrakShop m_pythonZubrakShop;
    CPythonResource m_pythonResource;
    CPythonQuest m_pythonQuest;
    CPythonMessenger m_pythonMessenger;
    CPythonAcce m_pythonAcce;
    CPythonChangeLook m_pythonChangeLook;
    CPythonCubeRenewal m_pythonCubeRenewal;
    CPythonSwitchbot m_pythonSwitchbot;
    CPythonSafeBox m_pythonSafeBox;
    CPythonGuild m_pythonGuild;
    CGuildMarkManager m_guildMarkManager;
    CGuildMarkDownloader m_guildMarkDownloader;
    CGuildMarkUploader m_guildMarkUploader;
    CAccountConnector m_accountConnector;
    CGraphicDevice m_graphicDevice;
    CNetworkDevice m_networkDevice;
    CPythonSystem m_pythonSystem;
    CSystemSettingsApplier m_systemSettingsApplier{m_pythonSystem};
    CRenderTargetManager m_renderTargetManager;

    CSystemFrameClock m_systemClock;
    IFrameClock* m_clock = &m_systemClock;
    CWindowManagerEventTarget m_windowManagerTarget{m_windowManager};
    CNetworkConnectionPump m_networkPump{m_networkStream, m_guildMarkUploader, m_guildMarkDownloader,
                                         m_accountConnector};
    IUIEventTarget* m_uiTarget = &m_windowManagerTarget;
    IConnectionPump* m_connections = &m_networkPump;

    int m_width = 800;
    int m_height = 600;
    PyObject* m_mouseHandler = nullptr;
    int32_t m_mouseX = 0;
    int32_t m_mouseY = 0;
    CCameraDragCursor m_cameraDragCursor;

    uint32_t m_serverTime = 0;
    uint32_t m_serverTimeStamp = 0;
    std::time_t m_serverCalendarStamp = 0;

    // Camera.
    float m_centerX = 0.0f;
    float m_centerY = 0.0f;
    float m_centerZ = 0.0f;
    int m_cameraMode = CAMERA_MODE_NORMAL;
    SCameraSetting m_savedCamera{};
    SCameraSetting m_blendStart{};
    SCameraSetting m_blendEnd{};
    float m_blendStartTime = 0.0f;
    float m_blendDuration = 0.0f;
    float m_rotationSpeed = 0.0f;
    float m_pitchSpeed = 0.0f;
    float m_zoomSpeed = 0.0f;
    float m_verticalSpeed = 0.0f;
    float m_crossSpeed = 0.0f;
    float m_frontSpeed = 0.0f;
    float m_verticalOffset = 0.0f;
    float m_crossOffset = 0.0f;
    float m_frontOffset = 0.0f;
    float m_rotationStep = 1.5f;
    float m_pitchStep = 1.5f;
    float m_zoomStep = 0.05f;
    bool m_isSpecialCameraMode = false;

    // Frame step.
    bool m_isFirstStep = true;
    bool m_aborted = false;
    uint32_t m_statisticsStart = 0;
    uint32_t m_targetTime = 0;
    uint32_t m_stepsInWindow = 0;
    uint32_t m_framesInWindow = 0;
    uint32_t m_facesInWindow = 0;
    int32_t m_busyInWindow = 0;
    int m_updateFps = 0;
    int m_renderFps = 0;
    int m_averageFaces = 0;
    int m_busyMs = 0;
    uint32_t m_updateTime = 0;
    uint32_t m_renderStatStart = 0;
    uint32_t m_renderStatFrames = 0;
    uint32_t m_renderStatMs = 0;
    float m_renderTime = 0.0f;
    uint32_t m_lastRenderMs = 0;
    float m_load = 0.0f;
    uint64_t m_totalFaces = 0;
    uint64_t m_totalRenderMs = 0;
    float m_faceSpeed = 0.0f;
    float m_smoothedFrameTime = 16.0f;
    float m_viewDistance = 25600.0f;
    uint32_t m_renderHoldDeadline = 0;
    float m_globalTime = 0.0f;
    float m_globalElapsedTime = 0.0f;
    uint32_t m_lastStepTime = 0;
    uint32_t m_stepCount = 0;
    uint32_t m_renderedFrames = 0;
    CGamePerformanceTrace m_updateTrace{"perf_game_update.txt"};
    CGamePerformanceTrace m_renderTrace{"perf_game_render.txt"};
    CFrameTimingRecord m_frameRecord;

    // Cursors.
    std::map<int, platform::HCURSOR> m_cursors;
    platform::HCURSOR m_currentCursor = nullptr;
    int m_cursorNumber = CURSOR_SHAPE_NORMAL;
    int m_savedCursorNumber = CURSOR_SHAPE_NORMAL;
    bool m_isCursorVisible = true;
    bool m_isLiarCursorOn = false;
    bool m_isSoftwareCursor = false;

    int m_fps = 60;
    bool m_isFrameSkipDisabled = false;
    bool m_isMinimized = true;
    bool m_isActiveApp = false;
    bool m_isFullscreen = false;
    bool m_isWindowPlaced = false;
    int m_sightRange = -1;
    uint32_t m_stickyKeysFlags = 0;
    std::string m_connectAddress;
    int m_connectPort = 0;
    std::map<std::string, std::string> m_scriptStorage;

    uint32_t m_lastLeftDownTime = 0;
    uint32_t m_lastLeftUpTime = 0;
    POINT m_lastLeftDownPosition{-1000, -1000};
    int m_captureCount = 0;

    static inline float ms_minFog = 2400.0f;
};
