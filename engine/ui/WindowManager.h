#pragma once

// Owner of the tree of native windows: a "root" window whose children are the five layers
// "GAME", "UI_BOTTOM", "UI", "TOP_MOST" and "CURTAIN" (bottom to top). Creates the windows of
// every widget kind for the window script module, destroys them in a deferred way, keeps the
// keyboard focus, the modal lock, the mouse captures and the window under the mouse, and turns
// the application's mouse, keyboard and input-method events into window events. Also holds
// the icon the player drags with the mouse.
//
// Ownership: the manager owns every window it creates until it deletes it, which happens only
// in DestroyPendingWindows and never while an event, update or render walk is running, so a
// script may destroy any window from inside any callback. After DestroyWindow no field of the
// manager points to the window. The manager holds a reference on the mouse handler only.
// Main thread only.

#include "base/Singleton.h"
#include "ui/Layer.h"
#include "ui/Window.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace UI
{
class CWindowManager : public CSingleton<CWindowManager>
{
public:
    CWindowManager();
    ~CWindowManager() override;

    void SetScreenSize(int32_t width, int32_t height);
    int32_t GetScreenWidth() const { return m_screenWidth; }
    int32_t GetScreenHeight() const { return m_screenHeight; }
    void SetResolution(int32_t width, int32_t height);
    // Resolution width / height; 1 while no resolution is known.
    float GetAspect() const;
    void GetMousePosition(int32_t& x, int32_t& y) const;

    // Creates a window of the kind with its handler in the named layer. An unknown layer is
    // refused with a log line (null).
    CWindow* RegisterWindow(PyObject* handler, const char* layer);
    CWindow* RegisterWindowByKind(PyObject* handler, int32_t kind, const char* layer);
    CWindow* RegisterSlotWindow(PyObject* handler, const char* layer);
    CWindow* RegisterGridSlotWindow(PyObject* handler, const char* layer);
    CWindow* RegisterRenderTarget(PyObject* handler, const char* layer);
    CWindow* RegisterTextLine(PyObject* handler, const char* layer);
    CWindow* RegisterMarkBox(PyObject* handler, const char* layer);
    CWindow* RegisterImageBox(PyObject* handler, const char* layer);
    CWindow* RegisterExpandedImageBox(PyObject* handler, const char* layer);
    CWindow* RegisterAniImageBox(PyObject* handler, const char* layer);
    CWindow* RegisterButton(PyObject* handler, const char* layer);
    CWindow* RegisterRadioButton(PyObject* handler, const char* layer);
    CWindow* RegisterToggleButton(PyObject* handler, const char* layer);
    CWindow* RegisterDragButton(PyObject* handler, const char* layer);
    CWindow* RegisterBox(PyObject* handler, const char* layer);
    CWindow* RegisterBar(PyObject* handler, const char* layer);
    CWindow* RegisterLine(PyObject* handler, const char* layer);
    CWindow* RegisterBar3D(PyObject* handler, const char* layer);
    CWindow* RegisterNumberLine(PyObject* handler, const char* layer);
    CWindow* RegisterCircle(PyObject* handler, const char* layer);
    CWindow* RegisterMoveTextLine(PyObject* handler, const char* layer);
    CWindow* RegisterMoveImageBox(PyObject* handler, const char* layer);
    CWindow* RegisterMoveScaleImageBox(PyObject* handler, const char* layer);

    // Generic form for every widget class: T is constructed from the handler.
    template <typename T>
    T* Register(PyObject* handler, const char* layer)
    {
        CLayer* found = FindLayer(layer, "Register");
        if (!found)
            return nullptr;
        auto window = std::make_unique<T>(handler);
        T* created = window.get();
        Adopt(std::move(window), found);
        return created;
    }

    CLayer* GetLayer(const char* name) const;
    CWindow* GetRootWindow() const { return m_root.get(); }
    // True for windows the manager created and has not deleted yet, destroyed ones included.
    bool IsOwned(const CWindow* window) const;
    bool IsDestroyed(const CWindow* window) const;

    void DestroyWindow(CWindow* window);
    void NotifyDestroyWindow(CWindow* window);
    void DestroyPendingWindows();
    // Frees every window the scripts created and forgets the mouse handler; the root and the
    // layers stay. Called once at shutdown, after the scripts returned, before the resources
    // the windows draw go.
    void Destroy();
    void Update();
    void Render();
    void SetParent(CWindow* window, CWindow* parent);
    void SetTop(CWindow* window);
    void SetPickAlways(CWindow* window);

    void SetFocus(CWindow* window);
    void KillFocus();
    CWindow* GetFocus() const { return m_focusWindow; }
    void LockWindow(CWindow* window);
    void UnlockWindow();
    CWindow* GetLockWindow() const { return m_lockWindow; }
    CWindow* GetPickedWindow() const { return m_pickedWindow; }
    CWindow* GetLeftCapture() const { return m_leftCapture; }
    CWindow* GetRightCapture() const { return m_rightCapture; }
    CWindow* GetMiddleCapture() const { return m_middleCapture; }
    CWindow* GetWheelTopWindow() const { return m_wheelTopWindow; }

    void AttachIcon(int32_t type, int32_t index, int32_t slotNumber, uint32_t width, uint32_t height);
    void DeattachIcon();
    void SetAttachingFlag(bool value) { m_isAttaching = value ? 1 : 0; }
    bool IsAttaching() const { return m_isAttaching != 0; }
    int32_t GetAttachingType() const { return m_attachedType; }
    int32_t GetAttachingIndex() const { return m_attachedIndex; }
    int32_t GetAttachingSlotNumber() const { return m_attachedSlotNumber; }
    void GetAttachingIconSize(uint8_t* width, uint8_t* height) const;
    // Keeps a reference on the object until it is replaced or the manager goes.
    void SetMouseHandler(PyObject* object);
    PyObject* GetMouseHandler() const { return m_mouseHandler; }
    bool IsDragging() const;

    void RunMouseMove(int32_t x, int32_t y);
    void RunMouseLeftButtonDown(int32_t x, int32_t y);
    void RunMouseLeftButtonUp(int32_t x, int32_t y);
    void RunMouseLeftButtonDoubleClick(int32_t x, int32_t y);
    void RunMouseRightButtonDown(int32_t x, int32_t y);
    void RunMouseRightButtonUp(int32_t x, int32_t y);
    void RunMouseRightButtonDoubleClick(int32_t x, int32_t y);
    void RunMouseMiddleButtonDown(int32_t x, int32_t y);
    void RunMouseMiddleButtonUp(int32_t x, int32_t y);
    bool RunMouseWheel(int32_t delta);
    bool RunMouseWheelButtonUp();
    bool RunMouseWheelButtonDown();
    void RunKeyDown(int32_t key);
    void RunKeyUp(int32_t key);
    bool RunPressEscapeKey();
    bool RunPressExitKey();
    void RunIMEUpdate();
    bool RunIMETab();
    bool RunIMEReturn();
    void RunIMEKeyDown(int32_t key);
    void RunIMEChangeCodePage();
    void RunIMEOpenCandidateList();
    void RunIMECloseCandidateList();
    void RunIMEOpenReadingWnd();
    void RunIMECloseReadingWnd();

    void OnceIgnoreMouseLeftButtonUpEvent();
    void SetWheelTopWindow(CWindow* window);
    void ClearWheelTopWindow() { m_wheelTopWindow = nullptr; }
    CWindow* PickWindow(int32_t x, int32_t y);
    void ReleaseButtonCaptures();
    // The one empty argument tuple of every event without arguments, with a new reference for
    // the caller; null while no interpreter runs. The manager is built before the interpreter
    // starts, so the tuple is made when first asked for (or at construction when one runs).
    PyObject* GetEmptyTuple();
    // Lets go of the script objects the manager holds; call before the interpreter ends.
    void ReleaseScriptObjects();

    // Switches of the window script module.
    static void SetOutlineFlag(bool on) { ms_outline = on; }
    static bool IsOutlineFlag() { return ms_outline; }
    static void SetShowOverInWindowName(bool on) { ms_traceOverIn = on; }

private:
    // Counts the manager's walks; windows are deleted only outside them.
    class CWalk
    {
    public:
        explicit CWalk(CWindowManager& manager) : m_manager(manager) { ++m_manager.m_walkDepth; }
        ~CWalk() { --m_manager.m_walkDepth; }
        CWalk(const CWalk&) = delete;
        CWalk& operator=(const CWalk&) = delete;

    private:
        CWindowManager& m_manager;
    };

    CLayer* FindLayer(const char* name, const char* caller) const;
    void Adopt(std::unique_ptr<CWindow> window, CLayer* layer);
    std::unique_ptr<CWindow> CreateWindowByKind(PyObject* handler, int32_t kind);
    bool ConvertMousePosition(int32_t x, int32_t y);
    void RaiseUIWindow();
    CWindow* PressTarget() const;
    void RecordKeyDown(int32_t key, CWindow* window);
    void DragCapture();
    // An input-editor notice: to the lock window, else to the focus window while it is drawn.
    template <typename R>
    void RunIMENotice(R (CWindow::*notice)());

    int32_t m_screenWidth = 0;
    int32_t m_screenHeight = 0;
    int32_t m_resolutionHeight = 0;
    int32_t m_resolutionWidth = 0;
    int32_t m_mouseX = 0;
    int32_t m_mouseY = 0;
    int32_t m_dragOffsetX = 0;
    int32_t m_dragOffsetY = 0;
    int32_t m_pressX = 0;
    int32_t m_pressY = 0;
    bool m_ignoreLeftButtonUp = false;
    uint32_t m_ignoreDeadline = 0;
    PyObject* m_mouseHandler = nullptr;
    IWindowHost* m_mouseHandlerHost = nullptr;
    int32_t m_isAttaching = 0;
    int32_t m_attachedType = 0;
    int32_t m_attachedIndex = 0;
    int32_t m_attachedSlotNumber = 0;
    uint8_t m_attachedWidth = 0;
    uint8_t m_attachedHeight = 0;
    CWindow* m_focusWindow = nullptr;
    std::list<CWindow*> m_focusHistory;
    CWindow* m_lockWindow = nullptr;
    std::list<CWindow*> m_lockStack;
    CWindow* m_pickedWindow = nullptr;
    CWindow* m_leftCapture = nullptr;
    CWindow* m_rightCapture = nullptr;
    CWindow* m_middleCapture = nullptr;
    std::map<int32_t, CWindow*> m_keyDownWindows;
    std::set<CWindow*> m_pendingWindows;
    std::list<CWindow*> m_pickAlways;
    std::unique_ptr<CWindow> m_root;
    std::vector<CLayer*> m_layers;
    std::map<std::string, std::unique_ptr<CLayer>, std::less<>> m_layerMap;
    CWindow* m_wheelTopWindow = nullptr;
    std::unordered_map<const CWindow*, std::unique_ptr<CWindow>> m_windows;
    int32_t m_walkDepth = 0;
    std::string m_lastOverInName;
    PyObject* m_emptyTuple = nullptr;

    static inline bool ms_outline = false;
    static inline bool ms_traceOverIn = false;
};
} // namespace UI
