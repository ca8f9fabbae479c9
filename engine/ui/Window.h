#pragma once

// The base of every native window: layers, script windows and widgets. A window has a
// position relative to its parent, a size, an alignment inside the parent, the screen
// rectangle derived from them, behaviour flags, a visible state, ordered children (first =
// bottom-most) and the script object that owns it (its handler, not reference counted). Most
// event operations forward the event to the handler's method of the same name.
//
// Walks over the children (update, render, rectangle updates, event walks, picking) may run
// script code that removes windows from the tree. A child removed while its parent is being
// walked stays in the list, unseen by later calls, until that walk ends; the window manager
// frees windows only outside every walk. Main thread only.

#include "platform/gfx/D3DTypes.h"
#include "ui/WindowHost.h"

#include <tweeny/tweeny.h>

#include <cstdint>
#include <initializer_list>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace UI
{
class CWindow
{
public:
    enum EFlags : uint32_t
    {
        FLAG_MOVABLE = 1u << 0,
        FLAG_LIMIT = 1u << 1,
        FLAG_DRAGABLE = 1u << 3,
        FLAG_ATTACH = 1u << 4,
        FLAG_RESTRICT_X = 1u << 5,
        FLAG_RESTRICT_Y = 1u << 6,
        FLAG_NOT_CAPTURE = 1u << 7,
        FLAG_FLOAT = 1u << 8,
        FLAG_NOT_PICK = 1u << 9,
        FLAG_IGNORE_SIZE = 1u << 10,
        FLAG_RTL = 1u << 11,
        FLAG_ANIMATE = 1u << 12,
        FLAG_ANIMATE_POPUP = 1u << 13,
        FLAG_ANIMATE_RIGHT = 1u << 14,
        FLAG_ANIMATE_LEFT = 1u << 15,
        FLAG_ANIMATE_DOWN = 1u << 16,
        FLAG_ANIMATE_UP = 1u << 17,
    };

    enum EHorizontalAlign : int32_t
    {
        HORIZONTAL_ALIGN_LEFT = 0,
        HORIZONTAL_ALIGN_CENTER = 1,
        HORIZONTAL_ALIGN_RIGHT = 2,
    };

    enum EVerticalAlign : int32_t
    {
        VERTICAL_ALIGN_TOP = 0,
        VERTICAL_ALIGN_CENTER = 1,
        VERTICAL_ALIGN_BOTTOM = 2,
    };

    enum EAnimationKind : uint8_t
    {
        ANIMATION_NONE = 0,
        ANIMATION_SHOWING = 1,
        ANIMATION_HIDING = 2,
    };

    using TWindowList = std::list<CWindow*>;

    // handler may be null.
    explicit CWindow(PyObject* handler);
    virtual ~CWindow();

    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;

    // Virtual operations. Void events call the handler's method and ignore its result; the
    // others report whether the handler handled the event.
    virtual void OnRender();
    virtual void OnUpdate();
    virtual void OnChangePosition() {}
    virtual void OnSetFocus();
    virtual void OnKillFocus();
    virtual void OnMouseDrag(int32_t x, int32_t y);
    virtual void OnMouseOverIn();
    virtual void OnMouseOverOut();
    virtual void OnMouseOver() {}
    virtual void OnDrop();
    virtual void OnTop();
    virtual void OnIMEUpdate();
    virtual void OnMoveWindow(int32_t x, int32_t y);
    virtual bool OnIMETab();
    virtual bool OnIMEReturn();
    virtual bool OnIMEKeyDown(int32_t key);
    virtual bool OnIMEChangeCodePage();
    virtual bool OnIMEOpenCandidateList();
    virtual bool OnIMECloseCandidateList();
    virtual bool OnIMEOpenReadingWnd();
    virtual bool OnIMECloseReadingWnd();
    virtual bool OnMouseLeftButtonDown();
    virtual bool OnMouseLeftButtonUp();
    virtual bool OnMouseLeftButtonDoubleClick();
    virtual bool OnMouseRightButtonDown();
    virtual bool OnMouseRightButtonUp();
    virtual bool OnMouseRightButtonDoubleClick();
    virtual bool OnMouseMiddleButtonDown();
    virtual bool OnMouseMiddleButtonUp();
    // delta is taken as a signed 16-bit value.
    virtual bool OnMouseWheel(int32_t delta);
    virtual bool OnKeyDown(int32_t key);
    virtual bool OnKeyUp(int32_t key);
    virtual bool OnPressEscapeKey();
    virtual bool OnPressExitKey();
    virtual bool OnMouseWheelButtonUp();
    virtual bool OnMouseWheelButtonDown();
    virtual void SetClippingMaskRect(const RECT& rect);
    virtual void SetClippingMaskWindow(CWindow* window);
    virtual void SetColor(uint32_t color) { (void)color; }
    virtual bool IsType(uint32_t type) const;
    virtual bool IsWindow() const { return true; }

    static uint32_t Type();
    // The kind number of a class name (its CRC-32), as IsType compares it.
    static uint32_t MakeType(const char* className);

    void SetName(const char* name) { m_name = name ? name : ""; }
    const std::string& GetName() const { return m_name; }

    // Appends the window as top-most child. The caller detaches it from a former parent first.
    void AddChild(CWindow* window);
    // Removes every occurrence of the window; deferred to the end of a running walk.
    void DeleteChild(CWindow* window);
    // Raises a "float" child to top-most and tells it (OnTop).
    void SetTop(CWindow* child);
    // Detaches the window from everything (children, parent, handler, mask window), hides it
    // at once and forgets its saved layout position.
    void Clear();

    void Show();
    void Hide();
    bool IsShow() const { return m_isVisible; }
    // This window and every ancestor shown.
    bool IsRendering() const;

    // Refused (false) while an animation runs, unless forced by the animation itself.
    bool SetPosition(int32_t x, int32_t y, bool force = false);
    void GetPosition(int32_t* x, int32_t* y) const;
    int32_t GetPositionX() const { return m_x; }
    int32_t GetPositionY() const { return m_y; }
    void SetSize(int32_t width, int32_t height);
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    void SetHorizontalAlign(int32_t value);
    void SetVerticalAlign(int32_t value);
    int32_t GetHorizontalAlign() const { return m_horizontalAlign; }
    int32_t GetVerticalAlign() const { return m_verticalAlign; }
    void UpdateRect();
    const RECT& GetRect() const { return m_rect; }
    void GetRectCopy(RECT* rect) const { *rect = m_rect; }
    void SetLimitBias(int32_t left, int32_t top, int32_t right, int32_t bottom);
    const RECT& GetLimitBias() const { return m_limitBias; }

    void SetScale(float x, float y);
    float GetScaleX() const { return m_scaleX; }
    float GetScaleY() const { return m_scaleY; }
    const D3DMATRIX& GetScaleMatrix() const { return m_scaleMatrix; }

    // Edges included.
    bool IsIn(int32_t x, int32_t y) const;
    // At the window manager's mouse position.
    bool IsIn() const;
    void GetMouseLocalPosition(int32_t& x, int32_t& y) const;

    void AddFlag(uint32_t flag) { m_flags |= flag; }
    void RemoveFlag(uint32_t flag) { m_flags &= ~flag; }
    bool IsFlag(uint32_t flag) const { return (m_flags & flag) != 0; }
    uint32_t GetFlags() const { return m_flags; }

    PyObject* GetHandler() const { return m_handler; }
    CWindow* GetParent() const { return m_parent; }
    // The top-level window below the layer.
    CWindow* GetRoot();
    const TWindowList& GetChildren() const { return m_children; }
    bool IsChild(const CWindow* window) const;

    CWindow* PickWindow(int32_t x, int32_t y);
    CWindow* PickTopWindow(int32_t x, int32_t y);

    bool RunIMETabEvent();
    bool RunIMEReturnEvent();
    CWindow* RunKeyDownEvent(int32_t key);
    bool RunKeyUpEvent(int32_t key);
    bool RunPressEscapeKeyEvent();
    bool RunPressExitKeyEvent();

    void Update();
    void Render();

    bool IsClippingMask() const { return m_clippingMask; }
    CWindow* GetClippingMaskWindow() const { return m_clippingMaskWindow; }
    const RECT& GetClippingMaskRect() const { return m_clippingMaskRect; }
    // The widgets that draw refresh the mask from the mask window every update.
    void RefreshClippingMask();

    uint8_t GetAnimationKind() const { return m_animationKind; }
    bool IsAnimating() const { return m_isAnimating != 0; }

protected:
    // Calls the handler's method with integer arguments: ran at all / handled as a number
    // other than 0 / handled unless it returned a number equal to 0.
    bool CallVoid(const char* method, std::initializer_list<long> args = {}) const;
    bool CallNumber(const char* method, std::initializer_list<long> args = {}) const;
    bool CallTruth(const char* method, std::initializer_list<long> args = {}) const;
    // The handler's "OnRender", asked every frame.
    void CallRenderMethod() { CallFrameEvent("OnRender", m_renderProbe); }

    void SetParentPointer(CWindow* parent) { m_parent = parent; }
    // For widgets that place themselves: stores the local position and the rectangle as given.
    void StorePlacement(int32_t x, int32_t y, const RECT& rect)
    {
        m_x = x;
        m_y = y;
        m_rect = rect;
    }
    // The rectangle from x, y, size and the parent, without touching the children.
    void ComputeRect();
    void UpdateChildrenRect();

    // Keeps removals from the children list until the outermost walk of this window ends.
    class CWalk
    {
    public:
        explicit CWalk(CWindow& window) : m_window(window) { ++m_window.m_walkDepth; }
        ~CWalk()
        {
            if (--m_window.m_walkDepth == 0 && !m_window.m_pendingRemovals.empty())
                m_window.FlushPendingRemovals();
        }
        CWalk(const CWalk&) = delete;
        CWalk& operator=(const CWalk&) = delete;

    private:
        CWindow& m_window;
    };

    bool IsRemovalPending(const CWindow* child) const
    {
        return !m_pendingRemovals.empty() && IsInPendingRemovals(child);
    }

private:
    // Calls the handler's method through the window host; false when there is no handler or
    // host or the call did not run.
    bool CallHandler(const char* method, std::initializer_list<long> args, SScriptAnswer* answer) const;
    // The events asked every frame, without arguments: the probe lets the host skip a handler
    // it already found lacking the method (one probe per method).
    void CallFrameEvent(const char* method, SMethodProbe& probe);
    // Asks the children from the top down, within one walk and skipping those being removed,
    // and returns the first answer that is not false or null (false or null when none gives
    // one).
    template <typename Fn>
    auto AskChildrenFromTop(Fn ask);
    // The tab and return questions of the input editor: the window, then its children.
    bool RunIMEAnswerEvent(bool (CWindow::*answer)());

    struct SSavedPosition
    {
        int32_t x;
        int32_t y;
    };

    void FlushPendingRemovals();
    bool IsInPendingRemovals(const CWindow* child) const;
    void StartScaleTween(float from, float to, uint16_t duration, bool show, bool bounce);
    void StartSlideTween(float from, float to, uint16_t duration, bool show, bool vertical, bool easeIn);
    void FinishAnimation();
    // Steps the tween of step 0 or of a frame. A tween started by script code that runs inside
    // a step (through a child's position callback) replaces the running one after that step.
    void StepTween(tweeny::tween<float>& tween, float progress);
    void StoreTween(tweeny::tween<float>&& tween);

    // What the update walk reads of every window comes first, together.
    bool m_isVisible = false;
    uint8_t m_animationKind = ANIMATION_NONE;
    uint8_t m_isAnimating = 0;
    uint8_t m_isShowAnimating = 0;
    int32_t m_walkDepth = 0;
    PyObject* m_handler = nullptr;
    SMethodProbe m_updateProbe;
    TWindowList m_children;
    std::vector<CWindow*> m_pendingRemovals;
    SMethodProbe m_renderProbe;

    std::string m_name;
    int32_t m_horizontalAlign = HORIZONTAL_ALIGN_LEFT;
    int32_t m_verticalAlign = VERTICAL_ALIGN_TOP;
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    RECT m_rect{};
    RECT m_limitBias{};
    uint32_t m_flags = 0;
    CWindow* m_parent = nullptr;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    D3DMATRIX m_scaleMatrix{};
    tweeny::tween<float> m_tween;
    std::optional<tweeny::tween<float>> m_nextTween;
    int32_t m_tweenStepDepth = 0;
    std::unordered_map<const CWindow*, SSavedPosition> m_savedPositions;
    bool m_clippingMask = false;
    CWindow* m_clippingMaskWindow = nullptr;
    RECT m_clippingMaskRect{};
};
} // namespace UI
