/*
 * Owns the toolkit's windows and layers and routes drawing, mouse, key and IME events to them.
 * Windows hang under five fixed layers below one root; m_windows holds the owning pointers, while
 * focus, lock, capture and pick fields are plain pointers into it. Mouse moves set m_pickedWindow,
 * which the button and wheel calls then use; a locked window takes most input ahead of the focus
 * window and the tree. Handlers may destroy windows in mid-event, so DestroyWindow clears those
 * plain pointers at once and leaves the freeing to a later Update, outside any walk.
 */
#include "ui/WindowManager.h"

#include "base/LogFile.h"
#include "graphics/StateManager.h"
#include "platform/time/Clock.h"
#include "script/PythonUtils.h"
#include "ui/AniImageBox.h"
#include "ui/Bar.h"
#include "ui/Bar3D.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/Circle.h"
#include "ui/DragButton.h"
#include "ui/ExpandedImageBox.h"
#include "ui/GridSlotWindow.h"
#include "ui/ImageBox.h"
#include "ui/Line.h"
#include "ui/MarkBox.h"
#include "ui/MoveImageBox.h"
#include "ui/MoveScaleImageBox.h"
#include "ui/MoveTextLine.h"
#include "ui/NumberLine.h"
#include "ui/RadioButton.h"
#include "ui/SlotWindow.h"
#include "ui/TextLine.h"
#include "ui/ToggleButton.h"
#include "ui/UiRenderTarget.h"

#include <algorithm>
#include <cstdlib>

namespace UI
{
namespace
{
// The order is also the stacking order: PickWindow asks the layers from last to first, so CURTAIN
// comes before GAME. RaiseUIWindow and RunIMETab look up "UI" and "GAME" by these exact names, the
// former without a null check.
constexpr const char* kLayerNames[] = {"GAME", "UI_BOTTOM", "UI", "TOP_MOST", "CURTAIN"};
constexpr uint32_t kIgnoreLeftButtonUpMs = 500;
constexpr int32_t kDragThreshold = 10;
constexpr int kFocusRaiseClimb = 20;
} // namespace

// Builds the root and the fixed layers. m_layerMap owns the layers; m_root and m_layers hold plain
// pointers to them, so a layer must stay in the map as long as either is in use.
CWindowManager::CWindowManager() : m_root(std::make_unique<CWindow>(nullptr))
{
    m_root->SetName("root");
    m_root->Show();
    for (const char* name : kLayerNames)
    {
        auto layer = std::make_unique<CLayer>();
        layer->SetName(name);
        layer->Show();
        m_root->AddChild(layer.get());
        m_layers.push_back(layer.get());
        m_layerMap.emplace(name, std::move(layer));
    }
    // The manager may be built before the interpreter starts; GetEmptyTuple then makes the tuple
    // on first use.
    if (Py_IsInitialized())
        m_emptyTuple = Py_BuildValue("()");
}

CWindowManager::~CWindowManager()
{
    ReleaseScriptObjects();
    SetMouseHandler(nullptr);
    // Windows the scripts never destroyed are freed here; none of them is used afterwards.
    // They are taken out first, so a window freed now finds no window owned by the manager.
    auto windows = std::move(m_windows);
    m_windows.clear();
    windows.clear();
    m_pendingWindows.clear();
    m_keyDownWindows.clear();
    m_layers.clear();
    m_layerMap.clear();
    m_root.reset();
}

// Hands out a new reference to one shared tuple, so the caller must give it back. The result is
// null when the interpreter is not running or the tuple cannot be built; no Python error is left
// pending in the second case.
PyObject* CWindowManager::GetEmptyTuple()
{
    if (!Py_IsInitialized())
        return nullptr;
    if (!m_emptyTuple)
    {
        m_emptyTuple = Py_BuildValue("()");
        if (!m_emptyTuple)
        {
            PyErr_Clear();
            return nullptr;
        }
    }
    Py_INCREF(m_emptyTuple);
    return m_emptyTuple;
}

void CWindowManager::ReleaseScriptObjects()
{
    // After the interpreter ended, the tuple went with it.
    if (Py_IsInitialized())
        Py_CLEAR(m_emptyTuple);
    m_emptyTuple = nullptr;
}

void CWindowManager::SetScreenSize(int32_t width, int32_t height)
{
    m_screenWidth = width;
    m_screenHeight = height;
    for (CLayer* layer : m_layers)
        layer->SetSize(width, height);
}

// A zero or negative size is ignored and the last good one stays, which keeps the divisors in
// ConvertMousePosition and GetAspect usable.
void CWindowManager::SetResolution(int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return;
    m_resolutionWidth = width;
    m_resolutionHeight = height;
}

float CWindowManager::GetAspect() const
{
    if (m_resolutionHeight == 0)
        return 1.0f;
    return static_cast<float>(m_resolutionWidth) / static_cast<float>(m_resolutionHeight);
}

void CWindowManager::GetMousePosition(int32_t& x, int32_t& y) const
{
    x = m_mouseX;
    y = m_mouseY;
}

// Like GetLayer, but an unknown name is logged together with the calling method; use GetLayer
// where a miss is not an error.
CLayer* CWindowManager::FindLayer(const char* name, const char* caller) const
{
    const auto it = m_layerMap.find(std::string_view(name ? name : ""));
    if (it == m_layerMap.end())
    {
        TraceError("CWindowManager::%s - unknown layer [%s]", caller, name ? name : "");
        return nullptr;
    }
    return it->second.get();
}

CLayer* CWindowManager::GetLayer(const char* name) const
{
    const auto it = m_layerMap.find(std::string_view(name ? name : ""));
    return it == m_layerMap.end() ? nullptr : it->second.get();
}

// Takes ownership, then links the window under the layer. The plain pointer is read first because
// the move empties the unique_ptr, and it doubles as the map key by which IsOwned and the freeing
// code find the window.
void CWindowManager::Adopt(std::unique_ptr<CWindow> window, CLayer* layer)
{
    CWindow* created = window.get();
    m_windows.emplace(created, std::move(window));
    layer->AddChild(created);
}

CWindow* CWindowManager::RegisterWindow(PyObject* handler, const char* layer)
{
    return Register<CWindow>(handler, layer);
}

CWindow* CWindowManager::RegisterSlotWindow(PyObject* handler, const char* layer)
{
    return Register<CSlotWindow>(handler, layer);
}

CWindow* CWindowManager::RegisterGridSlotWindow(PyObject* handler, const char* layer)
{
    return Register<CGridSlotWindow>(handler, layer);
}

CWindow* CWindowManager::RegisterRenderTarget(PyObject* handler, const char* layer)
{
    return Register<CUiRenderTarget>(handler, layer);
}

CWindow* CWindowManager::RegisterTextLine(PyObject* handler, const char* layer)
{
    return Register<CTextLine>(handler, layer);
}

CWindow* CWindowManager::RegisterMarkBox(PyObject* handler, const char* layer)
{
    return Register<CMarkBox>(handler, layer);
}

CWindow* CWindowManager::RegisterImageBox(PyObject* handler, const char* layer)
{
    return Register<CImageBox>(handler, layer);
}

CWindow* CWindowManager::RegisterExpandedImageBox(PyObject* handler, const char* layer)
{
    return Register<CExpandedImageBox>(handler, layer);
}

CWindow* CWindowManager::RegisterAniImageBox(PyObject* handler, const char* layer)
{
    return Register<CAniImageBox>(handler, layer);
}

CWindow* CWindowManager::RegisterButton(PyObject* handler, const char* layer)
{
    return Register<CButton>(handler, layer);
}

CWindow* CWindowManager::RegisterRadioButton(PyObject* handler, const char* layer)
{
    return Register<CRadioButton>(handler, layer);
}

CWindow* CWindowManager::RegisterToggleButton(PyObject* handler, const char* layer)
{
    return Register<CToggleButton>(handler, layer);
}

CWindow* CWindowManager::RegisterDragButton(PyObject* handler, const char* layer)
{
    return Register<CDragButton>(handler, layer);
}

CWindow* CWindowManager::RegisterBox(PyObject* handler, const char* layer)
{
    return Register<CBox>(handler, layer);
}

CWindow* CWindowManager::RegisterBar(PyObject* handler, const char* layer)
{
    return Register<CBar>(handler, layer);
}

CWindow* CWindowManager::RegisterLine(PyObject* handler, const char* layer)
{
    return Register<CLine>(handler, layer);
}

CWindow* CWindowManager::RegisterBar3D(PyObject* handler, const char* layer)
{
    return Register<CBar3D>(handler, layer);
}

CWindow* CWindowManager::RegisterNumberLine(PyObject* handler, const char* layer)
{
    return Register<CNumberLine>(handler, layer);
}

CWindow* CWindowManager::RegisterCircle(PyObject* handler, const char* layer)
{
    return Register<CCircle>(handler, layer);
}

CWindow* CWindowManager::RegisterMoveTextLine(PyObject* handler, const char* layer)
{
    return Register<CMoveTextLine>(handler, layer);
}

CWindow* CWindowManager::RegisterMoveImageBox(PyObject* handler, const char* layer)
{
    return Register<CMoveImageBox>(handler, layer);
}

CWindow* CWindowManager::RegisterMoveScaleImageBox(PyObject* handler, const char* layer)
{
    return Register<CMoveScaleImageBox>(handler, layer);
}

// The numbers are a contract with the callers, so existing ones must keep their meaning. Any other
// value, including 0 and negatives, gives a plain CWindow. CUiRenderTarget has no number here and
// is made through RegisterRenderTarget.
std::unique_ptr<CWindow> CWindowManager::CreateWindowByKind(PyObject* handler, int32_t kind)
{
    switch (kind)
    {
    case 1: return std::make_unique<CSlotWindow>(handler);
    case 2: return std::make_unique<CGridSlotWindow>(handler);
    case 3: return std::make_unique<CTextLine>(handler);
    case 4: return std::make_unique<CMarkBox>(handler);
    case 5: return std::make_unique<CImageBox>(handler);
    case 6: return std::make_unique<CExpandedImageBox>(handler);
    case 7: return std::make_unique<CAniImageBox>(handler);
    case 8: return std::make_unique<CButton>(handler);
    case 9: return std::make_unique<CRadioButton>(handler);
    case 10: return std::make_unique<CToggleButton>(handler);
    case 11: return std::make_unique<CDragButton>(handler);
    case 12: return std::make_unique<CBox>(handler);
    case 13: return std::make_unique<CBar>(handler);
    case 14: return std::make_unique<CLine>(handler);
    case 15: return std::make_unique<CBar3D>(handler);
    case 16: return std::make_unique<CNumberLine>(handler);
    case 17: return std::make_unique<CCircle>(handler);
    case 18: return std::make_unique<CMoveTextLine>(handler);
    case 19: return std::make_unique<CMoveImageBox>(handler);
    case 20: return std::make_unique<CMoveScaleImageBox>(handler);
    default: return std::make_unique<CWindow>(handler);
    }
}

CWindow* CWindowManager::RegisterWindowByKind(PyObject* handler, int32_t kind, const char* layer)
{
    // The layer is looked up before anything is built, so an unknown name creates no window. The
    // pointer returned on success stays owned by the manager.
    CLayer* found = FindLayer(layer, "RegisterWindowByKind");
    if (!found)
        return nullptr;
    std::unique_ptr<CWindow> window = CreateWindowByKind(handler, kind);
    CWindow* created = window.get();
    Adopt(std::move(window), found);
    return created;
}

// Compares addresses without reading the window, so it can be asked about a pointer whose window
// is already gone. A destroyed window still counts as owned until it is freed.
bool CWindowManager::IsOwned(const CWindow* window) const
{
    return m_windows.find(window) != m_windows.end();
}

// True from DestroyWindow until the window is freed. Code that stores a window pointer after a
// handler has run must ask this first, since NotifyDestroyWindow has already done its clearing by
// then.
bool CWindowManager::IsDestroyed(const CWindow* window) const
{
    return m_pendingWindows.find(const_cast<CWindow*>(window)) != m_pendingWindows.end();
}

// Detaches the window and marks it, but does not free it: callers up the stack may still be inside
// one of its methods. A second call before the freeing adds nothing, as the pending windows form a
// set.
void CWindowManager::DestroyWindow(CWindow* window)
{
    if (!window)
        return;
    NotifyDestroyWindow(window);
    if (CWindow* parent = window->GetParent())
        parent->DeleteChild(window);
    window->Clear();
    m_pendingWindows.insert(window);
}

// Removes the window from every field and list through which the manager could still send it an
// event; it calls nothing on the window itself. A new member that stores a window pointer must be
// cleared here too, or it will dangle after the freeing.
void CWindowManager::NotifyDestroyWindow(CWindow* window)
{
    auto forget = [window](CWindow*& field) {
        if (field == window)
            field = nullptr;
    };
    forget(m_focusWindow);
    forget(m_pickedWindow);
    forget(m_leftCapture);
    forget(m_rightCapture);
    forget(m_middleCapture);
    forget(m_lockWindow);
    forget(m_wheelTopWindow);
    m_lockStack.remove(window);
    m_focusHistory.remove(window);
    m_pickAlways.remove(window);
    // One window can hold several keys at once, so the whole map is searched.
    std::erase_if(m_keyDownWindows, [window](const auto& entry) { return entry.second == window; });
}

void CWindowManager::DestroyPendingWindows()
{
    // Deleting inside a walk would free a window that a caller up the stack still uses.
    if (m_walkDepth > 0)
        return;
    // The set is swapped out before the loop, so a destructor that destroys further windows adds
    // them to a fresh set, left for the next call, and does not disturb this iteration.
    std::set<CWindow*> pending;
    pending.swap(m_pendingWindows);
    for (CWindow* window : pending)
        m_windows.extract(window); // freed once out of the map: a destructor may ask the manager
}

// Empties the manager but keeps the root and the layers, so windows can be registered again
// afterwards. The plain pointers are dropped before the windows they point to are freed.
void CWindowManager::Destroy()
{
    SetMouseHandler(nullptr);
    for (CLayer* layer : m_layers)
    {
        // A copy, because DeleteChild changes the layer's own list during the loop.
        const CWindow::TWindowList children = layer->GetChildren();
        for (CWindow* child : children)
            layer->DeleteChild(child);
    }
    m_focusWindow = nullptr;
    m_focusHistory.clear();
    m_lockWindow = nullptr;
    m_lockStack.clear();
    m_pickedWindow = nullptr;
    m_leftCapture = nullptr;
    m_rightCapture = nullptr;
    m_middleCapture = nullptr;
    m_wheelTopWindow = nullptr;
    m_keyDownWindows.clear();
    m_pendingWindows.clear();
    m_pickAlways.clear();
    // Taken out first, as in the destructor: a window freed now finds none owned by the manager.
    auto windows = std::move(m_windows);
    m_windows.clear();
    windows.clear();
}

void CWindowManager::Update()
{
    // Must come before the walk is opened: inside a walk the call returns without freeing
    // anything.
    DestroyPendingWindows();
    CWalk walk(*this);
    m_root->Update();
}

void CWindowManager::Render()
{
    CWalk walk(*this);
    // Images and texts in a row that share a texture and state go to the device as one call.
    CStateManager* states = CStateManager::InstancePtr();
    if (states)
        states->BeginBatch();
    m_root->Render();
    if (states)
        states->EndBatch();
}

// Moves a window under a new parent. If it is already there, nothing happens and its place among
// its siblings is kept.
void CWindowManager::SetParent(CWindow* window, CWindow* parent)
{
    // A destroyed window is freed at the next update: nothing may hang under it.
    if (!window || !parent || IsDestroyed(window) || IsDestroyed(parent))
        return;
    if (CWindow* old = window->GetParent())
    {
        if (old == parent)
            return;
        old->DeleteChild(window);
    }
    parent->AddChild(window);
}

void CWindowManager::SetTop(CWindow* window)
{
    if (!window)
        return;
    if (CWindow* parent = window->GetParent())
    {
        CWalk walk(*this);
        parent->SetTop(window);
    }
}

// Windows added here are tested before the layers, in the order they were added, and the first one
// hit wins.
void CWindowManager::SetPickAlways(CWindow* window)
{
    if (window && !IsDestroyed(window))
        m_pickAlways.push_back(window);
}

// Moves the focus and remembers the old holder, most recent last. With focus A and history [B],
// focusing B gives focus B and history [A]. Null takes the focus away but still records the old
// window.
void CWindowManager::SetFocus(CWindow* window)
{
    CWalk walk(*this);
    // Done even when the window already has the focus, so that the focus window does not also sit
    // in the history.
    m_focusHistory.remove(window);
    if (m_focusWindow == window)
        return;
    if (CWindow* old = m_focusWindow)
    {
        // Recorded before the handler runs: if the window destroys itself there,
        // NotifyDestroyWindow takes it out of the history again.
        m_focusHistory.push_back(old);
        old->OnKillFocus();
    }
    // A window destroyed by the old focus window's handler cannot take the focus.
    if (window && IsDestroyed(window))
        window = nullptr;
    m_focusWindow = window;
    if (window)
        window->OnSetFocus();
}

// Gives the focus back to the most recent window in the history, or to none. Unlike SetFocus, it
// does not record the window that loses it.
void CWindowManager::KillFocus()
{
    if (!m_focusWindow)
        return;
    CWalk walk(*this);
    m_focusWindow->OnKillFocus();
    // Read after the handler, which may have destroyed windows and so shortened the history.
    if (m_focusHistory.empty())
    {
        m_focusWindow = nullptr;
        return;
    }
    CWindow* previous = m_focusHistory.back();
    m_focusHistory.pop_back();
    m_focusWindow = previous;
    previous->OnSetFocus();
}

// Makes one window the exclusive target of picks and keys and stacks the previous lock. The focus
// window is told it lost the focus but stays in m_focusWindow, so that UnlockWindow can tell it
// when the last lock ends.
void CWindowManager::LockWindow(CWindow* window)
{
    CWalk walk(*this);
    if (m_focusWindow)
        m_focusWindow->OnKillFocus();
    if (!window || IsDestroyed(window))
        return;
    // Locking a window that is already stacked moves it to the top without a duplicate: with A
    // below B, locking A again leaves A locked and B on the stack.
    m_lockStack.remove(window);
    if (m_lockWindow)
    {
        if (m_lockWindow == window)
            return;
        m_lockStack.push_back(m_lockWindow);
    }
    m_lockWindow = window;
}

void CWindowManager::UnlockWindow()
{
    if (!m_lockWindow)
        return;
    if (!m_lockStack.empty())
    {
        m_lockWindow = m_lockStack.back();
        m_lockStack.pop_back();
        return;
    }
    m_lockWindow = nullptr;
    if (m_focusWindow)
    {
        CWalk walk(*this);
        m_focusWindow->OnSetFocus();
    }
}

// The sizes are stored as bytes, so width and height must stay within 0 to 255.
void CWindowManager::AttachIcon(int32_t type, int32_t index, int32_t slotNumber, uint32_t width, uint32_t height)
{
    m_attachedType = type;
    m_attachedIndex = index;
    m_attachedSlotNumber = slotNumber;
    m_attachedWidth = static_cast<uint8_t>(width);
    m_attachedHeight = static_cast<uint8_t>(height);
    m_isAttaching = 1;
}

void CWindowManager::DeattachIcon()
{
    // Cleared before the script call, so the handler already finds the icon detached. This happens
    // even without a handler or a host.
    m_isAttaching = 0;
    IWindowHost* host = GetWindowHost();
    if (!m_mouseHandler || !host)
        return;
    // The handler may replace itself from inside the call.
    PyObject* handler = m_mouseHandler;
    // Without this reference, a handler that replaces itself would be released by SetMouseHandler
    // while its own method is still running.
    host->Retain(handler);
    SScriptAnswer answer;
    host->CallMethod(handler, "DeattachObject", {}, &answer);
    host->Release(handler);
}

void CWindowManager::GetAttachingIconSize(uint8_t* width, uint8_t* height) const
{
    *width = m_attachedWidth;
    *height = m_attachedHeight;
}

void CWindowManager::SetMouseHandler(PyObject* object)
{
    if (object == m_mouseHandler)
        return;
    // The reference is given back through the host that took it, and only if one did.
    IWindowHost* host = GetWindowHost();
    PyObject* old = m_mouseHandler;
    IWindowHost* oldHost = m_mouseHandlerHost;
    // The fields are switched and the new object retained before the old one is released, because
    // dropping a last reference can run script code that comes back into the manager.
    m_mouseHandler = object;
    m_mouseHandlerHost = object ? host : nullptr;
    if (m_mouseHandlerHost)
        m_mouseHandlerHost->Retain(object);
    if (old && oldHost && oldHost == host)
        oldHost->Release(old);
}

// Adds the horizontal and vertical distance from the last left press: 6 and 4 reach the threshold
// of 10, 5 and 4 do not.
bool CWindowManager::IsDragging() const
{
    return std::abs(m_mouseX - m_pressX) + std::abs(m_mouseY - m_pressY) >= kDragThreshold;
}

// Scales from resolution to screen units, multiplying first so that the integer division loses
// little: x 400 at resolution 1600 and screen width 800 gives 200. On a zero resolution the last
// position stays.
bool CWindowManager::ConvertMousePosition(int32_t x, int32_t y)
{
    if (m_resolutionWidth == 0 || m_resolutionHeight == 0)
        return false;
    m_mouseX = x * m_screenWidth / m_resolutionWidth;
    m_mouseY = y * m_screenHeight / m_resolutionHeight;
    return true;
}

// A lock ends the search: only the locked window is asked, even if it picks nothing. Otherwise the
// always-picked windows come first, then the layers from the top down.
CWindow* CWindowManager::PickWindow(int32_t x, int32_t y)
{
    CWalk walk(*this);
    if (m_lockWindow)
        return m_lockWindow->PickWindow(x, y);
    for (CWindow* window : m_pickAlways)
        if (window->IsRendering() && window->IsIn(x, y))
            return window;
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it)
    {
        CWindow* picked = (*it)->PickWindow(x, y);
        // A layer may return itself for a point none of its children takes; that counts as a miss,
        // so the layers below still get their turn.
        if (picked && picked != *it)
            return picked;
    }
    return nullptr;
}

// Needs a non-null m_leftCapture. FLAG_MOVABLE moves the window itself; otherwise FLAG_DRAGABLE
// only reports the dragged position to it.
void CWindowManager::DragCapture()
{
    CWindow* capture = m_leftCapture;
    if (capture->IsFlag(CWindow::FLAG_MOVABLE))
    {
        // The offset taken at the press keeps the grabbed point under the cursor. Pressed at 130
        // on a window whose left edge is 100, the offset is 30; at mouse 150 the edge goes to 120,
        // or to 100 relative to a parent at 20.
        int32_t x = m_mouseX - m_dragOffsetX;
        int32_t y = m_mouseY - m_dragOffsetY;
        if (const CWindow* parent = capture->GetParent())
        {
            x -= parent->GetRect().left;
            y -= parent->GetRect().top;
        }
        if (capture->IsFlag(CWindow::FLAG_RESTRICT_X))
            x = capture->GetPositionX();
        if (capture->IsFlag(CWindow::FLAG_RESTRICT_Y))
            y = capture->GetPositionY();
        // Applied after the axis restrictions, so it can still shift an axis they held. With
        // screen width 800, right bias 10 and window width 200, an x of 650 becomes 590.
        if (capture->IsFlag(CWindow::FLAG_LIMIT))
        {
            const RECT& bias = capture->GetLimitBias();
            if (x < bias.left)
                x = bias.left;
            else if (x + capture->GetWidth() >= m_screenWidth - bias.right)
                x = m_screenWidth - bias.right - capture->GetWidth();
            if (y < bias.top)
                y = bias.top;
            else if (y + capture->GetHeight() >= m_screenHeight - bias.bottom)
                y = m_screenHeight - bias.bottom - capture->GetHeight();
        }
        capture->SetPosition(x, y);
        capture->OnMoveWindow(x, y);
        return;
    }
    if (capture->IsFlag(CWindow::FLAG_DRAGABLE))
        capture->OnMouseDrag(m_mouseX - m_dragOffsetX, m_mouseY - m_dragOffsetY);
}

// Picks, drags, then sends the out, in and over notices. Each step can run a script that destroys
// the window picked at the start, so it is tested again before it is stored.
void CWindowManager::RunMouseMove(int32_t x, int32_t y)
{
    CWalk walk(*this);
    if (m_isAttaching)
    {
        x = std::min(x, m_screenWidth);
        y = std::min(y, m_screenHeight);
    }
    ConvertMousePosition(x, y);
    CWindow* picked = PickWindow(m_mouseX, m_mouseY);

    if (ms_traceOverIn && picked && picked->GetName() != m_lastOverInName)
    {
        Tracef(" OverInWindowName [%s]\n", picked->GetName().c_str());
        m_lastOverInName = picked->GetName();
    }

    if (m_leftCapture)
        DragCapture();

    if (picked && IsDestroyed(picked))
        picked = nullptr;
    if (picked != m_pickedWindow)
    {
        if (CWindow* old = m_pickedWindow)
            old->OnMouseOverOut();
        if (picked && IsDestroyed(picked))
            picked = nullptr;
        m_pickedWindow = picked;
        if (picked)
            picked->OnMouseOverIn();
    }
    // Reads the field again rather than the local: if OnMouseOverIn destroyed the window, the
    // field is null by now.
    if (m_pickedWindow)
        m_pickedWindow->OnMouseOver();
}

// Raises the window of the UI layer under the mouse and makes it the target of the wheel button
// calls. With none there, that target becomes null; under a lock nothing changes.
void CWindowManager::RaiseUIWindow()
{
    if (m_lockWindow)
        return;
    CLayer* layer = GetLayer("UI");
    CWindow* top = layer->PickTopWindow(m_mouseX, m_mouseY);
    if (top)
        SetTop(top);
    // Raising may run a handler that destroys the window, hence the second test.
    m_wheelTopWindow = (top && !IsDestroyed(top)) ? top : nullptr;
}

// A picked window with FLAG_ATTACH passes the press on to its GetRoot() window, so the capture and
// the drag offsets are taken from that one.
CWindow* CWindowManager::PressTarget() const
{
    CWindow* target = m_pickedWindow;
    if (target && target->IsFlag(CWindow::FLAG_ATTACH))
        target = target->GetRoot();
    return target;
}

void CWindowManager::RunMouseLeftButtonDown(int32_t x, int32_t y)
{
    CWalk walk(*this);
    RaiseUIWindow();
    ConvertMousePosition(x, y);
    CWindow* target = PressTarget();
    if (!target)
        return;
    // The capture and the press data are set before the handler runs, so a handler that destroys
    // the window or releases the captures has the last word.
    if (!target->IsFlag(CWindow::FLAG_NOT_CAPTURE))
        m_leftCapture = target;
    m_dragOffsetX = m_mouseX - target->GetRect().left;
    m_dragOffsetY = m_mouseY - target->GetRect().top;
    m_pressX = m_mouseX;
    m_pressY = m_mouseY;
    target->OnMouseLeftButtonDown();
}

// The captured window gets the release first, wherever the cursor is. If it declines, the picked
// window gets it, even when that is the same window.
void CWindowManager::RunMouseLeftButtonUp(int32_t x, int32_t y)
{
    CWalk walk(*this);
    if (m_ignoreLeftButtonUp)
    {
        // Cleared whether or not the deadline has passed, so one request swallows one release at
        // most.
        m_ignoreLeftButtonUp = false;
        // The signed difference stays right when a 32-bit clock wraps. Requested at 1000, the
        // deadline is 1500: a release at 1400 gives -100 and is dropped, one at 1600 gives 100 and
        // goes through.
        if (static_cast<int32_t>(platform::MillisecondClock() - m_ignoreDeadline) < 0)
            return;
    }
    ConvertMousePosition(x, y);
    const bool handled = m_leftCapture && m_leftCapture->OnMouseLeftButtonUp();
    if (!handled && m_pickedWindow)
        m_pickedWindow->OnMouseLeftButtonUp();
    m_leftCapture = nullptr;
}

void CWindowManager::OnceIgnoreMouseLeftButtonUpEvent()
{
    m_ignoreLeftButtonUp = true;
    m_ignoreDeadline = platform::MillisecondClock() + kIgnoreLeftButtonUpMs;
}

void CWindowManager::RunMouseLeftButtonDoubleClick(int32_t x, int32_t y)
{
    CWalk walk(*this);
    ConvertMousePosition(x, y);
    if (m_pickedWindow)
        m_pickedWindow->OnMouseLeftButtonDoubleClick();
}

void CWindowManager::RunMouseRightButtonDown(int32_t x, int32_t y)
{
    CWalk walk(*this);
    RaiseUIWindow();
    ConvertMousePosition(x, y);
    CWindow* target = PressTarget();
    if (!target)
        return;
    if (!target->IsFlag(CWindow::FLAG_NOT_CAPTURE))
        m_rightCapture = target;
    target->OnMouseRightButtonDown();
}

void CWindowManager::RunMouseRightButtonUp(int32_t x, int32_t y)
{
    (void)x;
    (void)y;
    CWalk walk(*this);
    // A release handled by the captured window keeps the attached icon; in the other case the icon
    // is detached below.
    if (m_rightCapture && m_rightCapture->OnMouseRightButtonUp())
    {
        m_rightCapture = nullptr;
        return;
    }
    if (m_pickedWindow)
        m_pickedWindow->OnMouseRightButtonUp();
    m_rightCapture = nullptr;
    DeattachIcon();
}

void CWindowManager::RunMouseRightButtonDoubleClick(int32_t x, int32_t y)
{
    CWalk walk(*this);
    ConvertMousePosition(x, y);
    if (m_pickedWindow)
        m_pickedWindow->OnMouseRightButtonDoubleClick();
}

// Unlike the left and right buttons, this raises no window and captures the picked window itself,
// without regard to FLAG_ATTACH or FLAG_NOT_CAPTURE.
void CWindowManager::RunMouseMiddleButtonDown(int32_t x, int32_t y)
{
    CWalk walk(*this);
    ConvertMousePosition(x, y);
    if (!m_pickedWindow)
        return;
    m_middleCapture = m_pickedWindow;
    m_pickedWindow->OnMouseMiddleButtonDown();
}

void CWindowManager::RunMouseMiddleButtonUp(int32_t x, int32_t y)
{
    CWalk walk(*this);
    ConvertMousePosition(x, y);
    if (m_middleCapture && m_middleCapture->OnMouseMiddleButtonUp())
    {
        m_middleCapture = nullptr;
        return;
    }
    if (!m_pickedWindow)
        return;
    m_pickedWindow->OnMouseMiddleButtonUp();
    m_middleCapture = nullptr;
}

bool CWindowManager::RunMouseWheel(int32_t delta)
{
    CWalk walk(*this);
    // The wheel climbs from the picked window through its parents until one handles it.
    for (CWindow* window = m_pickedWindow; window; window = window->GetParent())
        if (window->OnMouseWheel(delta))
            return true;
    return false;
}

bool CWindowManager::RunMouseWheelButtonUp()
{
    CWalk walk(*this);
    return m_wheelTopWindow && m_wheelTopWindow->OnMouseWheelButtonUp();
}

bool CWindowManager::RunMouseWheelButtonDown()
{
    CWalk walk(*this);
    return m_wheelTopWindow && m_wheelTopWindow->OnMouseWheelButtonDown();
}

// Remembers who took a key so that RunKeyUp can send the release to the same window, even if the
// focus or the lock has moved since.
void CWindowManager::RecordKeyDown(int32_t key, CWindow* window)
{
    if (!window || IsDestroyed(window))
        return;
    // Keeps an existing entry, so a repeated key-down does not change the owner of the key.
    m_keyDownWindows.try_emplace(key, window);
}

void CWindowManager::RunKeyDown(int32_t key)
{
    CWalk walk(*this);
    // The lock, and the focus below, are copied because the handler may change the fields; the key
    // must be recorded for the window that received it.
    if (CWindow* lock = m_lockWindow)
    {
        lock->OnKeyDown(key);
        RecordKeyDown(key, lock);
        return;
    }
    if (CWindow* focus = m_focusWindow; focus && focus->IsShow() && focus->OnKeyDown(key))
    {
        RecordKeyDown(key, focus);
        return;
    }
    RecordKeyDown(key, m_root->RunKeyDownEvent(key));
}

void CWindowManager::RunKeyUp(int32_t key)
{
    CWalk walk(*this);
    const auto it = m_keyDownWindows.find(key);
    if (it != m_keyDownWindows.end())
    {
        CWindow* window = it->second;
        // Erased before the call: a handler that destroys windows changes this map and could
        // invalidate the iterator.
        m_keyDownWindows.erase(it);
        if (window)
            window->OnKeyUp(key);
        return;
    }
    if (m_lockWindow)
    {
        m_lockWindow->OnKeyUp(key);
        return;
    }
    if (m_focusWindow && m_focusWindow->OnKeyUp(key))
        return;
    m_root->RunKeyUpEvent(key);
}

// The focus window is not asked first here, unlike in RunPressExitKey.
bool CWindowManager::RunPressEscapeKey()
{
    CWalk walk(*this);
    if (m_lockWindow)
        return m_lockWindow->OnPressEscapeKey();
    return m_root->RunPressEscapeKeyEvent();
}

bool CWindowManager::RunPressExitKey()
{
    CWalk walk(*this);
    if (m_lockWindow)
        return m_lockWindow->OnPressExitKey();
    if (m_focusWindow && m_focusWindow->OnPressExitKey())
        return true;
    return m_root->RunPressExitKeyEvent();
}

// R lets notices with different return types share this routing; the result is dropped. A focus
// window must be rendering to be told, a locked one need not be.
template <typename R>
void CWindowManager::RunIMENotice(R (CWindow::*notice)())
{
    CWalk walk(*this);
    if (m_lockWindow)
        (m_lockWindow->*notice)();
    else if (m_focusWindow && m_focusWindow->IsRendering())
        (m_focusWindow->*notice)();
}

void CWindowManager::RunIMEUpdate()
{
    RunIMENotice(&CWindow::OnIMEUpdate);
}

void CWindowManager::RunIMEOpenCandidateList()
{
    RunIMENotice(&CWindow::OnIMEOpenCandidateList);
}

void CWindowManager::RunIMECloseCandidateList()
{
    RunIMENotice(&CWindow::OnIMECloseCandidateList);
}

void CWindowManager::RunIMEOpenReadingWnd()
{
    RunIMENotice(&CWindow::OnIMEOpenReadingWnd);
}

void CWindowManager::RunIMECloseReadingWnd()
{
    RunIMENotice(&CWindow::OnIMECloseReadingWnd);
}

void CWindowManager::RunIMEChangeCodePage()
{
    CWalk walk(*this);
    if (m_focusWindow && m_focusWindow->IsRendering())
        m_focusWindow->OnIMEChangeCodePage();
}

void CWindowManager::RunIMEKeyDown(int32_t key)
{
    CWalk walk(*this);
    if (m_lockWindow)
        m_lockWindow->OnKeyDown(key);
    else if (m_focusWindow && m_focusWindow->IsRendering())
        m_focusWindow->OnIMEKeyDown(key);
}

// A lock decides alone. Otherwise the focus window is asked first, and the tree only if it
// declines.
bool CWindowManager::RunIMEReturn()
{
    CWalk walk(*this);
    if (m_lockWindow)
        return m_lockWindow->OnIMEReturn();
    if (m_focusWindow && m_focusWindow->IsRendering() && m_focusWindow->OnIMEReturn())
        return true;
    return m_root->RunIMEReturnEvent();
}

bool CWindowManager::RunIMETab()
{
    CWalk walk(*this);
    if (m_lockWindow)
        return m_lockWindow->OnIMETab();
    if (m_focusWindow && m_focusWindow->IsRendering() && m_focusWindow->OnIMETab())
        return true;
    if (m_root->RunIMETabEvent())
        return true;
    // With history [A, B] and focus C, Tab focuses A and leaves [B, C], so repeated presses go
    // round all of them.
    if (m_focusHistory.empty())
        return false;

    // Focus cycling: the oldest focus comes back; a game-layer window is raised with it.
    SetFocus(m_focusHistory.front());
    CLayer* game = GetLayer("GAME");
    CWindow* below = m_focusWindow;
    CWindow* window = m_focusWindow ? m_focusWindow->GetParent() : nullptr;
    // below trails window by one step, so on reaching the GAME layer it is that layer's direct
    // child. For a field in a panel in GAME, the panel is raised. The climb gives up after 20
    // steps.
    for (int step = 0; window && step < kFocusRaiseClimb; ++step)
    {
        if (window == game)
        {
            SetTop(below);
            break;
        }
        below = window;
        window = window->GetParent();
    }
    return true;
}

void CWindowManager::SetWheelTopWindow(CWindow* window)
{
    m_wheelTopWindow = window && !IsDestroyed(window) ? window : nullptr;
}

// Drops the captures without telling the windows; the next release goes to the picked window.
void CWindowManager::ReleaseButtonCaptures()
{
    m_leftCapture = nullptr;
    m_rightCapture = nullptr;
    m_middleCapture = nullptr;
}
} // namespace UI
