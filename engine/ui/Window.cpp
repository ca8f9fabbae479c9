/*
 * Keeps a tree of windows, turns local positions into screen rectangles and passes frame and input
 * events down the tree and out to the script handlers. A position change runs through UpdateRect,
 * which settles the window first and its children after it, since a child's rectangle is built on
 * its parent's. Walks that can reach script code hold a CWalk, so that DeleteChild and Clear only
 * note removals until the list is free again. Show and Hide either switch visibility at once or
 * start a tween, which Update then steps and whose callback moves or scales the window and finally
 * clears the animation state.
 */
#include "ui/Window.h"

#include "base/Charset.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/Screen.h"
#include "graphics/StateManager.h"
#include "pack/CRC32.h"
#include "ui/MethodProbeCheck.h"
#include "ui/WindowManager.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace UI
{
namespace
{
constexpr uint16_t kShowDuration = 125;
constexpr uint16_t kHideDuration = 120;
// Game time of a whole animation. Update steps the tween by elapsed / 400 as a fraction of its
// length, so 20 ms advance it by 0.05, and the two durations above do not change how long it
// lasts.
constexpr float kAnimationGameMilliseconds = 400.0f;
// Any of these makes Show and Hide animate.
constexpr uint32_t kAnimationFlags = CWindow::FLAG_ANIMATE | CWindow::FLAG_ANIMATE_POPUP | CWindow::FLAG_ANIMATE_RIGHT |
                                     CWindow::FLAG_ANIMATE_LEFT | CWindow::FLAG_ANIMATE_DOWN | CWindow::FLAG_ANIMATE_UP;
constexpr uint32_t kArabicCodePage = 1256;

D3DMATRIX IdentityMatrix()
{
    D3DMATRIX m{};
    m._11 = m._22 = m._33 = m._44 = 1.0f;
    return m;
}

// A 2D scaling about (cx, cy). GLM's column-major storage of a column-vector matrix is the
// row-major storage of the row-vector matrix the device expects.
D3DMATRIX ScaleAbout(float cx, float cy, float sx, float sy)
{
    // Read from right to left for a point: move the centre to the origin, scale, move back. With
    // cx = 100 and sx = 0.5, x = 120 becomes 20, then 10, then 110, while the centre itself stays
    // put.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(cx, cy, 0.0f));
    m = glm::scale(m, glm::vec3(sx, sy, 1.0f));
    m = glm::translate(m, glm::vec3(-cx, -cy, 0.0f));
    D3DMATRIX out{};
    std::memcpy(&out, glm::value_ptr(m), sizeof(out));
    return out;
}

// For row vectors the product applies a first and b second, so the order of the arguments matters
// to Render.
D3DMATRIX Multiply(const D3DMATRIX& a, const D3DMATRIX& b)
{
    D3DMATRIX out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[r][k] * b.m[k][c];
            out.m[r][c] = sum;
        }
    return out;
}

// Without a host this is false, and Show and Hide then switch visibility at once.
bool IsAnimatedWindows()
{
    const IWindowHost* host = GetWindowHost();
    return host && host->IsAnimatedWindows();
}

bool IsChangingMap()
{
    const IWindowHost* host = GetWindowHost();
    return host && host->IsChangingMap();
}

const uint32_t kWindowType = GetCRC32("CWindow", 7);
} // namespace

// The matrix starts as identity because Render multiplies by it whether or not SetScale was ever
// called; the zero default of the member would collapse the children to a point.
CWindow::CWindow(PyObject* handler) : m_handler(handler), m_scaleMatrix(IdentityMatrix()) {}

CWindow::~CWindow() = default;

uint32_t CWindow::Type()
{
    return kWindowType;
}

// Hashes the name without its terminator, so MakeType("CWindow") equals the number computed above
// from an explicit length of 7.
uint32_t CWindow::MakeType(const char* className)
{
    return GetCRC32(className, std::strlen(className));
}

bool CWindow::IsType(uint32_t type) const
{
    return type == kWindowType;
}

// The common path of the ordinary events. Once Clear has dropped the handler, they end here with
// false. The span refers to the caller's argument list, which lives only until the call returns.
bool CWindow::CallHandler(const char* method, std::initializer_list<long> args, SScriptAnswer* answer) const
{
    IWindowHost* host = GetWindowHost();
    if (!m_handler || !host)
        return false;
    return host->CallMethod(m_handler, method, std::span<const long>(args.begin(), args.size()), answer);
}

bool CWindow::CallVoid(const char* method, std::initializer_list<long> args) const
{
    SScriptAnswer answer;
    return CallHandler(method, args, &answer);
}

// A method that ran but gave no number counts as not handled: an answer of 2 is true, while 0 or
// no number at all is false.
bool CWindow::CallNumber(const char* method, std::initializer_list<long> args) const
{
    SScriptAnswer answer;
    return CallHandler(method, args, &answer) && answer.hasNumber && answer.number != 0;
}

bool CWindow::CallTruth(const char* method, std::initializer_list<long> args) const
{
    SScriptAnswer answer;
    return CallHandler(method, args, &answer) && answer.truth;
}

void CWindow::CallFrameEvent(const char* method, SMethodProbe& probe)
{
    // Most windows lack the frame events: their probe answers without a call into the host.
    if (IsProbeHeld(m_handler, probe))
        return;
    IWindowHost* host = GetWindowHost();
    if (!m_handler || !host)
        return;
    SScriptAnswer answer;
    host->CallFrameMethod(m_handler, method, probe, &answer);
}

void CWindow::OnRender()
{
    if (m_handler && m_isVisible)
        CallRenderMethod();
}

void CWindow::OnUpdate()
{
    if (m_handler && m_isVisible)
        CallFrameEvent("OnUpdate", m_updateProbe);
}

void CWindow::OnSetFocus()
{
    CallVoid("OnSetFocus");
}
void CWindow::OnKillFocus()
{
    CallVoid("OnKillFocus");
}
void CWindow::OnMouseDrag(int32_t x, int32_t y)
{
    CallVoid("OnMouseDrag", {x, y});
}
void CWindow::OnMouseOverIn()
{
    CallVoid("OnMouseOverIn");
}
void CWindow::OnMouseOverOut()
{
    CallVoid("OnMouseOverOut");
}
void CWindow::OnDrop()
{
    CallVoid("OnDrop");
}
void CWindow::OnTop()
{
    CallVoid("OnTop");
}
void CWindow::OnIMEUpdate()
{
    CallVoid("OnIMEUpdate");
}
void CWindow::OnMoveWindow(int32_t x, int32_t y)
{
    CallVoid("OnMoveWindow", {x, y});
}
bool CWindow::OnIMETab()
{
    return CallNumber("OnIMETab");
}
bool CWindow::OnIMEReturn()
{
    return CallNumber("OnIMEReturn");
}
bool CWindow::OnIMEKeyDown(int32_t key)
{
    return CallNumber("OnIMEKeyDown", {key});
}
bool CWindow::OnIMEChangeCodePage()
{
    return CallNumber("OnIMEChangeCodePage");
}
bool CWindow::OnIMEOpenCandidateList()
{
    return CallNumber("OnIMEOpenCandidateList");
}
bool CWindow::OnIMECloseCandidateList()
{
    return CallNumber("OnIMECloseCandidateList");
}
bool CWindow::OnIMEOpenReadingWnd()
{
    return CallNumber("OnIMEOpenReadingWnd");
}
bool CWindow::OnIMECloseReadingWnd()
{
    return CallNumber("OnIMECloseReadingWnd");
}
bool CWindow::OnMouseLeftButtonDown()
{
    return CallNumber("OnMouseLeftButtonDown");
}

// Reports the release as handled whatever the script answers, even when there is no handler to
// ask.
bool CWindow::OnMouseLeftButtonUp()
{
    CallVoid("OnMouseLeftButtonUp");
    return true;
}

bool CWindow::OnMouseLeftButtonDoubleClick()
{
    return CallNumber("OnMouseLeftButtonDoubleClick");
}
bool CWindow::OnMouseRightButtonDown()
{
    return CallNumber("OnMouseRightButtonDown");
}
bool CWindow::OnMouseRightButtonUp()
{
    return CallNumber("OnMouseRightButtonUp");
}
bool CWindow::OnMouseRightButtonDoubleClick()
{
    return CallNumber("OnMouseRightButtonDoubleClick");
}
bool CWindow::OnMouseMiddleButtonDown()
{
    return CallNumber("OnMouseMiddleButtonDown");
}
bool CWindow::OnMouseMiddleButtonUp()
{
    return CallNumber("OnMouseMiddleButtonUp");
}

// The narrowing brings back the sign of a delta that arrives as an unsigned 16-bit value: 65416
// becomes -120.
bool CWindow::OnMouseWheel(int32_t delta)
{
    return CallNumber("OnMouseWheel", {static_cast<int16_t>(delta)});
}

bool CWindow::OnKeyDown(int32_t key)
{
    return CallNumber("OnKeyDown", {key});
}
bool CWindow::OnKeyUp(int32_t key)
{
    return CallNumber("OnKeyUp", {key});
}
bool CWindow::OnPressEscapeKey()
{
    return CallNumber("OnPressEscapeKey");
}
bool CWindow::OnPressExitKey()
{
    return CallNumber("OnPressExitKey");
}
// The two wheel button events go by the answer's truth rather than by its number, so a method that
// returns no number can still count as having handled them.
bool CWindow::OnMouseWheelButtonUp()
{
    return CallTruth("OnMouseWheelButtonUp");
}
bool CWindow::OnMouseWheelButtonDown()
{
    return CallTruth("OnMouseWheelButtonDown");
}

// Hands the rectangle down the whole subtree through the virtual call, so a subclass can react.
// Children added afterwards do not receive it.
void CWindow::SetClippingMaskRect(const RECT& rect)
{
    m_clippingMask = true;
    m_clippingMaskRect = rect;
    CWalk walk(*this);
    for (CWindow* child : m_children)
        child->SetClippingMaskRect(rect);
}

// Only remembers whose rectangle to use; the rectangle itself is copied by RefreshClippingMask.
// Null is ignored and leaves the present mask as it is.
void CWindow::SetClippingMaskWindow(CWindow* window)
{
    if (!window)
        return;
    m_clippingMask = true;
    m_clippingMaskWindow = window;
    CWalk walk(*this);
    for (CWindow* child : m_children)
        child->SetClippingMaskWindow(window);
}

// Copies the rectangle afresh because the mask window may have moved since the last call. With no
// mask window, the rectangle last set stays in force.
void CWindow::RefreshClippingMask()
{
    if (m_clippingMask && m_clippingMaskWindow)
        m_clippingMaskRect = m_clippingMaskWindow->GetRect();
}

void CWindow::AddChild(CWindow* window)
{
    if (!window)
        return;
    window->m_parent = this;
    // Re-added during the walk that removed it: keep the one entry, moved to the top.
    const auto pending = std::find(m_pendingRemovals.begin(), m_pendingRemovals.end(), window);
    if (pending != m_pendingRemovals.end())
    {
        m_pendingRemovals.erase(pending);
        const auto it = std::find(m_children.begin(), m_children.end(), window);
        if (it != m_children.end())
        {
            m_children.splice(m_children.end(), m_children, it);
            return;
        }
    }
    // Appending to a std::list keeps iterators valid, so adding a child during an update or render
    // walk is allowed, and that walk still reaches the new child.
    m_children.push_back(window);
}

// The removed window keeps its own parent pointer; AddChild overwrites it and Clear nulls it.
void CWindow::DeleteChild(CWindow* window)
{
    if (m_walkDepth > 0)
    {
        m_pendingRemovals.push_back(window);
        return;
    }
    // A child is listed once, and the one that leaves is most often the one just added: a new
    // window starts under its layer and is moved under its parent at once, while the layer
    // holds every top-level window.
    const auto last = std::find(m_children.rbegin(), m_children.rend(), window);
    // The base() of a reverse iterator lies one past its element. In a list A, B, C with C found,
    // base() is the end, and stepping once more before taking it gives C itself, which erase
    // needs.
    if (last != m_children.rend())
        m_children.erase(std::next(last).base());
}

// Runs from the destructor of CWalk when the outermost walk has ended and no iterator of a walk is
// left in the list. The windows are compared as pointers and not dereferenced.
void CWindow::FlushPendingRemovals()
{
    std::vector<CWindow*> removals;
    removals.swap(m_pendingRemovals);
    for (CWindow* window : removals)
        m_children.remove(window);
}

bool CWindow::IsInPendingRemovals(const CWindow* child) const
{
    return std::find(m_pendingRemovals.begin(), m_pendingRemovals.end(), child) != m_pendingRemovals.end();
}

// Looks at direct children only, not at deeper descendants.
bool CWindow::IsChild(const CWindow* window) const
{
    return std::find(m_children.begin(), m_children.end(), window) != m_children.end();
}

// A child without the float flag keeps its place in the order. OnTop comes after the move, so the
// script already sees the new order.
void CWindow::SetTop(CWindow* child)
{
    if (!child || !child->IsFlag(FLAG_FLOAT))
        return;
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
    {
        TraceError(" CWindow::SetTop - Failed to find child window\n");
        return;
    }
    // splice keeps every iterator valid, so a running walk is not disturbed.
    m_children.splice(m_children.end(), m_children, it);
    child->OnTop();
}

// Clears the subtree from the leaves up, since each child empties its own children before this
// window lets go of it.
void CWindow::Clear()
{
    {
        CWalk walk(*this);
        for (CWindow* child : m_children)
        {
            child->Clear();
            // This function's own walk counts as one, so a depth above 1 means a caller further
            // out is iterating the same list. The children are then only marked, and that outer
            // walk drops them when it ends.
            if (m_walkDepth > 1)
                m_pendingRemovals.push_back(child);
        }
    }
    // The block above has closed its walk by now, so a depth of 0 means nobody is iterating and
    // the list can be emptied directly.
    if (m_walkDepth == 0)
        m_children.clear();
    m_clippingMaskWindow = nullptr;
    m_parent = nullptr;
    m_handler = nullptr;
    // With the parent already null, Hide cannot start a hide animation on a window that is being
    // taken apart. The saved position is erased afterwards because Hide may still read it.
    Hide();
    m_savedPositions.erase(this);
}

bool CWindow::IsRendering() const
{
    for (const CWindow* window = this; window; window = window->m_parent)
        if (!window->m_isVisible)
            return false;
    return true;
}

// While an animation runs, it owns the position: an ordinary caller gets false and nothing
// changes, and the tween callbacks pass force.
bool CWindow::SetPosition(int32_t x, int32_t y, bool force)
{
    if (m_isAnimating && !force)
        return false;
    m_x = x;
    m_y = y;
    UpdateRect();
    return true;
}

void CWindow::GetPosition(int32_t* x, int32_t* y) const
{
    *x = m_x;
    *y = m_y;
}

// Moves only the right and bottom edges. Alignment is not applied again and the children are not
// touched, so a centred window, or one with aligned children, needs UpdateRect afterwards.
void CWindow::SetSize(int32_t width, int32_t height)
{
    m_width = width;
    m_height = height;
    m_rect.right = m_rect.left + width;
    m_rect.bottom = m_rect.top + height;
}

void CWindow::SetHorizontalAlign(int32_t value)
{
    m_horizontalAlign = value;
    UpdateRect();
}

void CWindow::SetVerticalAlign(int32_t value)
{
    m_verticalAlign = value;
    UpdateRect();
}

// Only stored here: neither SetPosition nor ComputeRect limits the window by it.
void CWindow::SetLimitBias(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    m_limitBias = RECT{left, top, right, bottom};
}

// Relies on the parent's rectangle being current. For a centred window with y = 10 and height 100
// in a parent of height 300 whose top is 50, the top is 10 + 100 + 50 = 160. With bottom
// alignment, y counts upwards from the parent's lower edge to the window's top: 300 - 10 + 50 =
// 340, so y has to include the window's own height for it to fit inside.
void CWindow::ComputeRect()
{
    m_rect.top = m_y;
    if (m_parent)
    {
        if (m_verticalAlign == VERTICAL_ALIGN_CENTER)
            m_rect.top += (m_parent->m_height - m_height) / 2;
        else if (m_verticalAlign == VERTICAL_ALIGN_BOTTOM)
            m_rect.top = m_parent->m_height - m_y;
        m_rect.top += m_parent->m_rect.top;
    }
    m_rect.bottom = m_rect.top + m_height;

    m_rect.left = m_x;
    if (m_parent)
    {
        // Each width is halved on its own, which can differ by a pixel from halving the
        // difference: a width of 51 in a parent of 100 gives 50 - 25 = 25, where 49 / 2 would give
        // 24.
        if (m_horizontalAlign == HORIZONTAL_ALIGN_CENTER)
            m_rect.left += m_parent->m_width / 2 - m_width / 2;
        else if (m_horizontalAlign == HORIZONTAL_ALIGN_RIGHT)
            m_rect.left = std::abs(m_parent->m_width) - m_x;
        // A parent of negative width grows to the left of its right edge.
        if (m_parent->m_width > 0)
            m_rect.left += m_parent->m_rect.left;
        else
            m_rect.left += std::abs(m_parent->m_width) + m_parent->m_rect.right;
    }
    m_rect.right = m_rect.left + m_width;
}

void CWindow::UpdateChildrenRect()
{
    CWalk walk(*this);
    for (CWindow* child : m_children)
        if (!IsRemovalPending(child))
            child->UpdateRect();
}

// The order matters: children compute from this window's new rectangle, and OnChangePosition comes
// last so that an override finds the whole subtree in place. The cost grows with the size of the
// subtree.
void CWindow::UpdateRect()
{
    ComputeRect();
    UpdateChildrenRect();
    OnChangePosition();
}

void CWindow::SetScale(float x, float y)
{
    m_scaleX = x;
    m_scaleY = y;
    UpdateRect();
    // The centre comes from the rectangle, hence UpdateRect first. A left edge of 100 and a width
    // of 51 give 100 + 25 = 125. The matrix keeps this centre until the next SetScale.
    const int32_t cx = m_rect.left + m_width / 2;
    const int32_t cy = m_rect.top + m_height / 2;
    m_scaleMatrix = ScaleAbout(static_cast<float>(cx), static_cast<float>(cy), x, y);
}

// As both edges count, a window of width 10 at 0 contains x from 0 to 10, and two windows side by
// side share their border column.
bool CWindow::IsIn(int32_t x, int32_t y) const
{
    return x >= m_rect.left && x <= m_rect.right && y >= m_rect.top && y <= m_rect.bottom;
}

bool CWindow::IsIn() const
{
    const CWindowManager* manager = CWindowManager::InstancePtr();
    if (!manager)
        return false;
    int32_t x = 0, y = 0;
    manager->GetMousePosition(x, y);
    return IsIn(x, y);
}

void CWindow::GetMouseLocalPosition(int32_t& x, int32_t& y) const
{
    int32_t mouseX = 0, mouseY = 0;
    if (const CWindowManager* manager = CWindowManager::InstancePtr())
        manager->GetMousePosition(mouseX, mouseY);
    x = mouseX - m_rect.left;
    y = mouseY - m_rect.top;
    static const uint32_t textLineType = GetCRC32("CTextLine", 9);
    // Arabic text lines measure x leftwards from the right edge: with that edge at 300 and the
    // mouse at 280, x is 20.
    if (GetDefaultCodePage() == kArabicCodePage && IsType(textLineType))
        x = m_rect.right - mouseX;
}

// Climbs until the parent is null or answers false to IsWindow, and returns the last window before
// that.
CWindow* CWindow::GetRoot()
{
    CWindow* window = this;
    while (window->m_parent && window->m_parent->IsWindow())
        window = window->m_parent;
    return window;
}

// Later children lie above earlier ones, so the list is read backwards. The answer type is bool or
// a window pointer here, and its empty value, false or null, means that the next child is asked.
template <typename Fn>
auto CWindow::AskChildrenFromTop(Fn ask)
{
    using Answer = std::invoke_result_t<Fn&, CWindow&>;
    CWalk walk(*this);
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
    {
        if (IsRemovalPending(*it))
            continue;
        if (Answer answer = ask(**it))
            return answer;
    }
    return Answer{};
}

// Finds the deepest window under the point, preferring the upper one where siblings overlap. Its
// own bounds and visibility are not tested; the recursion tests them on each child before entering
// it.
CWindow* CWindow::PickWindow(int32_t x, int32_t y)
{
    CWindow* picked = AskChildrenFromTop([x, y](CWindow& child) -> CWindow* {
        if (!child.m_isVisible)
            return nullptr;
        // A negative width puts the right edge left of the left one, so IsIn can never succeed;
        // such a child is entered regardless and its children decide.
        if (!child.IsFlag(FLAG_IGNORE_SIZE) && !child.IsIn(x, y) && child.m_width >= 0)
            return nullptr;
        return child.PickWindow(x, y);
    });
    if (picked)
        return picked;
    // A window flagged this way does not answer for itself, though its children still can. Null
    // lets the caller go on to the sibling below.
    return IsFlag(FLAG_NOT_PICK) ? nullptr : this;
}

// Unlike PickWindow, this stays among the direct children and passes over a flagged child together
// with its subtree. No script runs in the loop, so no CWalk is needed.
CWindow* CWindow::PickTopWindow(int32_t x, int32_t y)
{
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
    {
        CWindow* child = *it;
        if (child->m_isVisible && child->IsIn(x, y) && !child->IsFlag(FLAG_NOT_PICK) && !IsRemovalPending(child))
            return child;
    }
    return nullptr;
}

// Asks the window before its children. The call through the member pointer is still virtual, so
// overrides are reached. IsRendering checks the ancestors as well, so nothing inside a hidden
// window is asked.
bool CWindow::RunIMEAnswerEvent(bool (CWindow::*answer)())
{
    if (!IsRendering())
        return false;
    if ((this->*answer)())
        return true;
    return AskChildrenFromTop([answer](CWindow& child) { return child.RunIMEAnswerEvent(answer); });
}

bool CWindow::RunIMETabEvent()
{
    return RunIMEAnswerEvent(&CWindow::OnIMETab);
}

bool CWindow::RunIMEReturnEvent()
{
    return RunIMEAnswerEvent(&CWindow::OnIMEReturn);
}

// Returns the window that handled the key, not just whether one did. The starting window is asked
// without a visibility test; only the children are filtered.
CWindow* CWindow::RunKeyDownEvent(int32_t key)
{
    if (OnKeyDown(key))
        return this;
    return AskChildrenFromTop(
        [key](CWindow& child) { return child.m_isVisible ? child.RunKeyDownEvent(key) : nullptr; });
}

bool CWindow::RunKeyUpEvent(int32_t key)
{
    if (OnKeyUp(key))
        return true;
    return AskChildrenFromTop([key](CWindow& child) { return child.m_isVisible && child.RunKeyUpEvent(key); });
}

bool CWindow::RunPressEscapeKeyEvent()
{
    // The children first: the topmost open window closes before the one below it.
    if (AskChildrenFromTop([](CWindow& child) { return child.m_isVisible && child.RunPressEscapeKeyEvent(); }))
        return true;
    return OnPressEscapeKey();
}

// The window it is called on is not asked itself, because each parent asks its children after
// their own subtrees. The recursion also enters hidden children, but a hidden window's own handler
// is not called.
bool CWindow::RunPressExitKeyEvent()
{
    return AskChildrenFromTop(
        [](CWindow& child) { return child.RunPressExitKeyEvent() || (child.m_isVisible && child.OnPressExitKey()); });
}

void CWindow::Update()
{
    if (!m_isVisible)
        return;
    // Script code may start an animation or change the children here, so the animation kind and
    // the child list are read only afterwards.
    OnUpdate();
    if (m_animationKind != ANIMATION_NONE)
    {
        const CTimer* timer = CTimer::InstancePtr();
        const float elapsed = timer ? static_cast<float>(timer->GetElapsedMillisecond()) : 0.0f;
        // Stepping before the children are visited lets them update with the position already
        // moved. A hidden window returns above, so its tween stands still.
        StepTween(m_tween, elapsed / kAnimationGameMilliseconds);
    }
    // Most windows are leaves: no walk to guard.
    if (m_children.empty())
        return;
    CWalk walk(*this);
    for (CWindow* child : m_children)
        if (!IsRemovalPending(child))
            child->Update();
}

void CWindow::Render()
{
    if (!m_isVisible)
        return;
    // Drawn before the transform is changed, so this window's scale acts on what follows, the
    // children included, and not on its own drawing.
    OnRender();

    CStateManager* states = CStateManager::InstancePtr();
    D3DMATRIX saved = IdentityMatrix();
    if (states)
    {
        // The scale is applied after the inherited transform, because its centre is in screen
        // coordinates. The saved matrix is put back at the end, or the next sibling would be drawn
        // with this window's scale.
        states->GetTransform(D3DTS_WORLD, &saved);
        const D3DMATRIX scaled = Multiply(saved, m_scaleMatrix);
        states->SetTransform(D3DTS_WORLD, &scaled);
    }
    if (CWindowManager::IsOutlineFlag())
    {
        CScreen::SetDiffuseColorRGBA(1.0f, 1.0f, 1.0f, 1.0f);
        CScreen::RenderBox2d(float(m_rect.left), float(m_rect.top), float(m_rect.right), float(m_rect.bottom), 0.0f);
    }
    {
        CWalk walk(*this);
        for (CWindow* child : m_children)
            if (!IsRemovalPending(child))
                child->Render();
    }
    if (states)
        states->SetTransform(D3DTS_WORLD, &saved);
}

void CWindow::Show()
{
    if (!IsAnimatedWindows())
    {
        m_isVisible = true;
        return;
    }
    // A request that arrives during an animation is ignored.
    if (m_isAnimating)
        return;

    if (!IsFlag(kAnimationFlags))
    {
        m_isVisible = true;
        return;
    }
    if (m_isVisible)
        return;

    const bool scale = IsFlag(FLAG_ANIMATE | FLAG_ANIMATE_POPUP);
    // Slides need a parent, whose size or edge sets where they start; without one the window just
    // appears.
    if (!scale)
    {
        if (!m_parent)
        {
            m_isVisible = true;
            return;
        }
        // An existing entry is not overwritten, so the position of the first slide stays until
        // Clear erases it. Hide returns to it when it cuts a running hide short.
        m_savedPositions.try_emplace(this, SSavedPosition{m_x, m_y});
    }

    // Must be set before the tween starts, since Update skips hidden windows and would never step
    // it. If several flags are set, the first match below wins. Sliding in from the right at x =
    // 300 in a parent 800 wide runs from 800 to 300.
    m_isVisible = true;
    if (IsFlag(FLAG_ANIMATE))
        StartScaleTween(0.0f, 1.0f, kShowDuration, true, false);
    else if (IsFlag(FLAG_ANIMATE_POPUP))
        StartScaleTween(0.0f, 1.0f, kShowDuration, true, true);
    else if (IsFlag(FLAG_ANIMATE_RIGHT))
        StartSlideTween(float(m_parent->m_width), float(m_x), kShowDuration, true, false, false);
    else if (IsFlag(FLAG_ANIMATE_LEFT))
        StartSlideTween(float(-m_width), float(m_x), kShowDuration, true, false, false);
    else if (IsFlag(FLAG_ANIMATE_DOWN))
        StartSlideTween(float(m_parent->m_height), float(m_y), kShowDuration, true, true, false);
    else
        StartSlideTween(float(-m_parent->m_height), float(m_y), kShowDuration, true, true, false);
}

void CWindow::Hide()
{
    if (!IsAnimatedWindows())
    {
        m_isVisible = false;
        return;
    }
    if (IsChangingMap())
    {
        // A map change cancels any animation, a growing one included, so later hides work.
        m_animationKind = ANIMATION_NONE;
        m_isAnimating = 0;
        m_isShowAnimating = 0;
        m_isVisible = false;
        return;
    }
    // A hide requested while the window is still appearing is dropped; only a map change, handled
    // above, breaks off that animation.
    if (m_isShowAnimating)
        return;
    // A second hide during a hide animation ends it at once.
    if (m_isAnimating)
    {
        m_animationKind = ANIMATION_NONE;
        m_isAnimating = 0;
        const auto saved = m_savedPositions.find(this);
        if (saved != m_savedPositions.end())
        {
            SetPosition(saved->second.x, saved->second.y, true);
            UpdateRect();
        }
        m_isVisible = false;
        return;
    }
    if (!m_parent)
    {
        m_isVisible = false;
        return;
    }

    if (!IsFlag(kAnimationFlags))
    {
        m_isVisible = false;
        return;
    }
    if (!m_isVisible)
        return;

    // Both scaling flags share the same shrinking. A slide leaves towards the parent's size: with
    // y = 100 in a parent 600 high, the downward one runs from 100 to 600.
    if (IsFlag(FLAG_ANIMATE | FLAG_ANIMATE_POPUP))
        StartScaleTween(1.0f, 0.0f, kHideDuration, false, false);
    else if (IsFlag(FLAG_ANIMATE_RIGHT))
        StartSlideTween(float(m_x), float(m_parent->m_width), kHideDuration, false, false, true);
    else if (IsFlag(FLAG_ANIMATE_LEFT))
        StartSlideTween(float(m_x), float(-m_parent->m_width), kHideDuration, false, false, true);
    else if (IsFlag(FLAG_ANIMATE_DOWN))
        StartSlideTween(float(m_y), float(m_parent->m_height), kHideDuration, false, true, true);
    else
        StartSlideTween(float(m_y), float(-m_parent->m_height), kHideDuration, false, true, true);
}

void CWindow::StartScaleTween(float from, float to, uint16_t duration, bool show, bool bounce)
{
    tweeny::tween<float> tween = tweeny::from(from).to(to).during(duration);
    if (bounce)
        tween.via(tweeny::easing::bounceOut);
    else
        tween.via(tweeny::easing::cubicOut);
    // The tween comes in as a parameter because step 0 runs on a local that is moved into a member
    // later. Returning false keeps the callback, while true removes it once the end is reached.
    tween.onStep([this, show](tweeny::tween<float>& t, float v) {
        const float p = t.progress();
        if (p == 0.0f)
            SetScale(show ? 0.0f : 1.0f, show ? 0.0f : 1.0f);
        SetScale(v, v);
        if (p < 1.0f)
            return false;
        if (show)
        {
            // The state is cleared before the last SetScale because position callbacks may run
            // script code: a Hide made from there is then accepted instead of being dropped as
            // coming during a show.
            FinishAnimation();
            SetScale(1.0f, 1.0f);
        }
        else
        {
            SetScale(0.0f, 0.0f);
            m_animationKind = ANIMATION_NONE;
            m_isAnimating = 0;
            m_isVisible = false;
        }
        return true;
    });
    m_animationKind = show ? ANIMATION_SHOWING : ANIMATION_HIDING;
    m_isAnimating = 1;
    m_isShowAnimating = show ? 1 : 0;
    // Step 0 applies the starting scale at once, so the window is not drawn at full size before
    // the first Update.
    StepTween(tween, 0.0f);
    StoreTween(std::move(tween));
}

void CWindow::StartSlideTween(float from, float to, uint16_t duration, bool show, bool vertical, bool easeIn)
{
    tweeny::tween<float> tween = tweeny::from(from).to(to).during(duration);
    if (easeIn)
        tween.via(tweeny::easing::cubicIn);
    else
        tween.via(tweeny::easing::cubicOut);
    // The resting place, taken before step 0 moves the window. Show slides towards the current
    // position, so a finished hide has to put this back or the next slide would end outside the
    // parent.
    const SSavedPosition kept{m_x, m_y};
    tween.onStep([this, show, vertical, kept](tweeny::tween<float>& t, float v) {
        const int32_t moved = static_cast<int32_t>(v);
        // Forced because the animation flag is already set. The axis that does not slide keeps its
        // current value.
        SetPosition(vertical ? m_x : moved, vertical ? moved : m_y, true);
        UpdateRect();
        if (t.progress() < 1.0f)
            return false;
        if (show)
        {
            FinishAnimation();
        }
        else
        {
            // Hidden first, so the jump back to the resting place is not seen. A show needs no
            // such jump, as its tween ends on the resting place.
            m_isVisible = false;
            m_animationKind = ANIMATION_NONE;
            m_isAnimating = 0;
            SetPosition(kept.x, kept.y, true);
        }
        return true;
    });
    m_animationKind = show ? ANIMATION_SHOWING : ANIMATION_HIDING;
    m_isAnimating = 1;
    m_isShowAnimating = show ? 1 : 0;
    StepTween(tween, 0.0f);
    StoreTween(std::move(tween));
}

void CWindow::StepTween(tweeny::tween<float>& tween, float progress)
{
    ++m_tweenStepDepth;
    tween.step(progress);
    --m_tweenStepDepth;
    // Only the outermost step installs a waiting tween. Doing it deeper down would replace m_tween
    // while one of its own callbacks is still running.
    if (m_tweenStepDepth == 0 && m_nextTween)
    {
        m_tween = std::move(*m_nextTween);
        m_nextTween.reset();
    }
}

// The depth tells whether a step is under way: then the tween waits in m_nextTween, and a later
// one replaces an earlier one there; otherwise it takes effect directly.
void CWindow::StoreTween(tweeny::tween<float>&& tween)
{
    if (m_tweenStepDepth > 0)
        m_nextTween = std::move(tween);
    else
        m_tween = std::move(tween);
}

// Ends a show and leaves visibility alone; the hiding callbacks reset their state themselves
// because they also clear m_isVisible.
void CWindow::FinishAnimation()
{
    m_animationKind = ANIMATION_NONE;
    m_isAnimating = 0;
    m_isShowAnimating = 0;
}
} // namespace UI
