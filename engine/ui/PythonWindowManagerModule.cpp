/*
 * Exposes the window system to Python as the "wndMgr" module. A script registers a window,
 * receives an integer handle and passes that handle to later calls; the BindWindow wrappers turn
 * the Python arguments into typed parameters before a function here runs. The functions then
 * forward either to the window itself or to the single CWindowManager, which holds shared state
 * such as focus, lock, picked window and screen size. At start-up initwndMgr joins this method
 * group with the widget and slot groups into one static table, ends it with a null entry and only
 * then points the module definition at it.
 */
#include "ui/PythonWindowManagerModule.h"
#include "base/LogFile.h"
#include "graphics/GraphicTextInstance.h"
#include "ui/GridSlotWindow.h"
#include "ui/SlotWindow.h"
#include "ui/UiModules.h"
#include "ui/WindowManager.h"
#include "ui/script/WindowScriptBinding.h"

#include <array>
#include <cstring>
#include <strings.h>

namespace wndscript
{
namespace
{
using UI::CWindow;
using UI::CWindowManager;

// Size of the buffer GetHyperlink offers for the link text, in bytes rather than characters.
constexpr size_t kHyperlinkBytes = 1024;

CWindowManager& Manager()
{
    return CWindowManager::Instance();
}

// Registration: (owner, layer name) -> handle.
template <typename T>
PyObject* RegisterKind(TObject owner, std::string layer)
{
    // None from the script means a window without a handler, so it becomes a null pointer;
    // otherwise the None object itself would be registered as the handler.
    PyObject* handler = owner.object == Py_None ? nullptr : owner.object;
    T* window = Manager().Register<T>(handler, layer.c_str());
    // Failure is the number 0 here, whereas RegisterPlain answers None, so scripts have to test
    // the two kinds of registration differently.
    if (!window)
        return PyLong_FromLong(0);
    return PyLong_FromLong(CWindowScriptHandles::Add(window, handler));
}

// Registers a window of the base kind. A registration that yields no window and a handle table
// that answers 0 are treated alike: both give the script None instead of a handle.
PyObject* RegisterPlain(TObject owner, std::string layer)
{
    PyObject* handler = owner.object == Py_None ? nullptr : owner.object;
    CWindow* window = Manager().RegisterWindow(handler, layer.c_str());
    const int32_t handle = window ? CWindowScriptHandles::Add(window, handler) : 0;
    if (handle == 0)
        return Py_BuildNone();
    return PyLong_FromLong(handle);
}

// Pairs a word that scripts use with the window flag bit it switches on.
struct SFlagWord
{
    const char* word;
    uint32_t bit;
};

// The size 16 is written out, so a new word needs the number raised with it. Too many entries fail
// to compile, but a number larger than the list leaves entries with a null word, which AddFlag
// would hand to strcasecmp.
constexpr std::array<SFlagWord, 16> kFlagWords{{
    {"movable", CWindow::FLAG_MOVABLE},
    {"limit", CWindow::FLAG_LIMIT},
    {"dragable", CWindow::FLAG_DRAGABLE},
    {"attach", CWindow::FLAG_ATTACH},
    {"restrict_x", CWindow::FLAG_RESTRICT_X},
    {"restrict_y", CWindow::FLAG_RESTRICT_Y},
    {"float", CWindow::FLAG_FLOAT},
    {"not_pick", CWindow::FLAG_NOT_PICK},
    {"ignore_size", CWindow::FLAG_IGNORE_SIZE},
    {"rtl", CWindow::FLAG_RTL},
    {"animate_popup", CWindow::FLAG_ANIMATE_POPUP},
    {"animate_right", CWindow::FLAG_ANIMATE_RIGHT},
    {"animate_left", CWindow::FLAG_ANIMATE_LEFT},
    {"animate_down", CWindow::FLAG_ANIMATE_DOWN},
    {"animate_up", CWindow::FLAG_ANIMATE_UP},
    {"animate", CWindow::FLAG_ANIMATE},
}};

// Turns one flag word into a change of the window's flags. Case does not matter, so "Movable" and
// "movable" are the same word; an unknown word is traced and leaves the window unchanged.
void AddFlag(TWindow w, std::string name)
{
    // An empty name is accepted quietly, without the trace that an unknown word causes.
    if (name.empty())
        return;
    // Left-to-right has no bit of its own: it is the absence of FLAG_RTL. The word therefore
    // removes a flag instead of adding one and cannot be an entry of the table.
    if (strcasecmp(name.c_str(), "ltr") == 0)
    {
        w->RemoveFlag(CWindow::FLAG_RTL);
        return;
    }
    // Whole words are compared, so "animate" does not match "animate_up" and the order of the
    // table has no effect on the result.
    for (const SFlagWord& flag : kFlagWords)
        if (strcasecmp(name.c_str(), flag.word) == 0)
        {
            w->AddFlag(flag.bit);
            return;
        }
    TraceError("Unknown window flag %s", name.c_str());
}

// With a window given, focus is dropped only if that window holds it: when A has the focus,
// KillFocus(B) does nothing. Without a window the focus is dropped whoever holds it. This lets a
// closing window give up its own focus without taking it from another.
void KillFocus(TOptionalWindow w)
{
    if (w.window && Manager().GetFocus() != w.window)
        return;
    Manager().KillFocus();
}

PyObject* GetHyperlink()
{
    std::array<char, kHyperlinkBytes> buffer{};
    const int length = CGraphicTextInstance::GetHyperlink(buffer.data(), int(buffer.size()));
    // The text is cut by the returned length, not by a terminator. A negative length is raised to
    // 0 first, because converted to size_t it would become a huge size; the script then gets an
    // empty string.
    return Py_BuildText(std::string_view(buffer.data(), size_t(std::max(0, length))));
}

PyObject* GetMousePosition()
{
    int32_t x = 0, y = 0;
    Manager().GetMousePosition(x, y);
    return BuildPair(x, y);
}

// Reads the window's own position, while GetWindowGlobalPosition takes the corner of its
// rectangle.
PyObject* GetWindowLocalPosition(TWindow w)
{
    int32_t x = 0, y = 0;
    w->GetPosition(&x, &y);
    return BuildPair(x, y);
}

PyObject* GetWindowRect(TWindow w)
{
    // The rectangle is stored as edges but scripts get a corner and a size: edges 10, 20, 110, 70
    // become (10, 20, 100, 50).
    const RECT& rect = w->GetRect();
    return Py_BuildValue("iiii", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

PyObject* GetMouseLocalPosition(TWindow w)
{
    int32_t x = 0, y = 0;
    w->GetMouseLocalPosition(x, y);
    return BuildPair(x, y);
}

// None removes the current handler by passing null, in the same way as a registration without an
// owner.
void SetMouseHandler(TObject object)
{
    Manager().SetMouseHandler(object.object == Py_None ? nullptr : object.object);
}

void SetScreenSize(int width, int height)
{
    Manager().SetScreenSize(width, height);
}

int GetScreenWidth()
{
    return int(Manager().GetScreenWidth());
}

int GetScreenHeight()
{
    return int(Manager().GetScreenHeight());
}

float GetAspect()
{
    return Manager().GetAspect();
}

bool IsDragging()
{
    return Manager().IsDragging();
}

// The three numbers that describe the icon are passed through as they are. The sizes become
// unsigned, so the script must give values of zero or more.
void AttachIcon(int type, int index, int slotNumber, int width, int height)
{
    Manager().AttachIcon(type, index, slotNumber, uint32_t(width), uint32_t(height));
}

void DeattachIcon()
{
    Manager().DeattachIcon();
}

// Any non-zero number switches the flag on, so 2 counts the same as 1.
void SetAttachingFlag(int flag)
{
    Manager().SetAttachingFlag(flag != 0);
}

void OnceIgnoreMouseLeftButtonUpEvent()
{
    Manager().OnceIgnoreMouseLeftButtonUpEvent();
}

// Takes no window, unlike Lock: the manager itself decides which lock ends.
void Unlock()
{
    Manager().UnlockWindow();
}

void ClearWheelTopWindow()
{
    Manager().ClearWheelTopWindow();
}

// Calls a static function of the manager class, so the switch is not tied to one window.
void SetOutlineFlag(int flag)
{
    CWindowManager::SetOutlineFlag(flag != 0);
}

void ShowOverInWindowName(int flag)
{
    CWindowManager::SetShowOverInWindowName(flag != 0);
}

// Takes the plain number instead of a TWindow. A handle that no longer resolves to a window can
// then still reach the handle table, which deals with it, instead of failing while the arguments
// are converted.
void Destroy(int handle)
{
    CWindowScriptHandles::Destroy(handle);
}

void SetName(TWindow w, std::string name)
{
    w->SetName(name.c_str());
}

// The name is returned as a std::string, so the result does not depend on the window staying
// alive.
std::string GetName(TWindow w)
{
    return w->GetName();
}

bool IsRTL(TWindow w)
{
    return w->IsFlag(CWindow::FLAG_RTL);
}

void Show(TWindow w)
{
    w->Show();
}

void Hide(TWindow w)
{
    w->Hide();
}

bool IsShow(TWindow w)
{
    return w->IsShow();
}

void SetTop(TWindow w)
{
    Manager().SetTop(w.window);
}

// Goes through the manager rather than the window, and both handles must resolve to windows, so
// this call cannot be used with None or 0 to detach a child.
void SetParent(TWindow w, TWindow parent)
{
    Manager().SetParent(w.window, parent.window);
}

void SetPickAlways(TWindow w)
{
    Manager().SetPickAlways(w.window);
}

void SetFocus(TWindow w)
{
    Manager().SetFocus(w.window);
}

// Compares pointers, so only the focused window itself answers true, not its parent.
bool IsFocus(TWindow w)
{
    return Manager().GetFocus() == w.window;
}

void Lock(TWindow w)
{
    Manager().LockWindow(w.window);
}

void SetWindowSize(TWindow w, int width, int height)
{
    w->SetSize(width, height);
}

void SetWindowPosition(TWindow w, int x, int y)
{
    w->SetPosition(x, y);
}

int GetWindowWidth(TWindow w)
{
    return int(w->GetWidth());
}

int GetWindowHeight(TWindow w)
{
    return int(w->GetHeight());
}

// The left and top edges of the rectangle, which are also the first two values of GetWindowRect.
PyObject* GetWindowGlobalPosition(TWindow w)
{
    return BuildPair(w->GetRect().left, w->GetRect().top);
}

void SetWindowHorizontalAlign(TWindow w, int align)
{
    w->SetHorizontalAlign(align);
}

void SetWindowVerticalAlign(TWindow w, int align)
{
    w->SetVerticalAlign(align);
}

void UpdateRect(TWindow w)
{
    w->UpdateRect();
}

// The size of the window's own child list, converted to the signed type that the binding returns.
int GetChildCount(TWindow w)
{
    return int(w->GetChildren().size());
}

bool IsPickedWindow(TWindow w)
{
    return Manager().GetPickedWindow() == w.window;
}

// Gives the same answer as IsPickedWindow. It does not test the mouse against the rectangle, so a
// window whose child is the picked one answers false even with the mouse above it.
bool IsIn(TWindow w)
{
    return Manager().GetPickedWindow() == w.window;
}

// The window expects left, top, right, bottom, so the middle two values change places: a script
// call with 1, 2, 3, 4 arrives as 1, 3, 2, 4. Passing them straight through would mix the
// horizontal limits with the vertical ones.
void SetLimitBias(TWindow w, int left, int right, int top, int bottom)
{
    w->SetLimitBias(left, top, right, bottom);
}

// Here the script order already matches RECT, so nothing is swapped, in contrast to SetLimitBias.
void SetClippingMaskRect(TWindow w, int left, int top, int right, int bottom)
{
    w->SetClippingMaskRect(RECT{left, top, right, bottom});
}

void SetClippingMaskWindow(TWindow w, TWindow mask)
{
    w->SetClippingMaskWindow(mask.window);
}

void SetWheelTopWindow(TWindow w)
{
    Manager().SetWheelTopWindow(w.window);
}

// Has no null entry at the end on purpose: the widget and slot methods are appended after it, and
// Python would stop reading at a null name and lose them.
const PyMethodDef kWindowMethods[] = {
    // Module-wide.
    {"SetMouseHandler", BindWindow<SetMouseHandler>, METH_VARARGS, nullptr},
    {"SetScreenSize", BindWindow<SetScreenSize>, METH_VARARGS, nullptr},
    {"GetScreenWidth", BindWindow<GetScreenWidth>, METH_VARARGS, nullptr},
    {"GetScreenHeight", BindWindow<GetScreenHeight>, METH_VARARGS, nullptr},
    {"GetAspect", BindWindow<GetAspect>, METH_VARARGS, nullptr},
    {"GetMousePosition", BindWindow<GetMousePosition>, METH_VARARGS, nullptr},
    {"IsDragging", BindWindow<IsDragging>, METH_VARARGS, nullptr},
    {"AttachIcon", BindWindow<AttachIcon>, METH_VARARGS, nullptr},
    {"DeattachIcon", BindWindow<DeattachIcon>, METH_VARARGS, nullptr},
    {"SetAttachingFlag", BindWindow<SetAttachingFlag>, METH_VARARGS, nullptr},
    {"OnceIgnoreMouseLeftButtonUpEvent", BindWindow<OnceIgnoreMouseLeftButtonUpEvent>, METH_VARARGS, nullptr},
    {"Unlock", BindWindow<Unlock>, METH_VARARGS, nullptr},
    {"ClearWheelTopWindow", BindWindow<ClearWheelTopWindow>, METH_VARARGS, nullptr},
    {"SetOutlineFlag", BindWindow<SetOutlineFlag>, METH_VARARGS, nullptr},
    {"ShowOverInWindowName", BindWindow<ShowOverInWindowName>, METH_VARARGS, nullptr},
    {"GetHyperlink", BindWindow<GetHyperlink>, METH_VARARGS, nullptr},

    // Registration and destruction.
    {"Register", BindWindow<RegisterPlain>, METH_VARARGS, nullptr},
    {"RegisterSlotWindow", BindWindow<RegisterKind<UI::CSlotWindow>>, METH_VARARGS, nullptr},
    {"RegisterGridSlotWindow", BindWindow<RegisterKind<UI::CGridSlotWindow>>, METH_VARARGS, nullptr},
    // A handle that is unknown or already destroyed is a no-op.
    {"Destroy", BindWindow<Destroy>, METH_VARARGS, nullptr},

    // Any window.
    {"SetName", BindWindow<SetName>, METH_VARARGS, nullptr},
    {"GetName", BindWindow<GetName>, METH_VARARGS, nullptr},
    {"AddFlag", BindWindow<AddFlag>, METH_VARARGS, nullptr},
    {"IsRTL", BindWindow<IsRTL>, METH_VARARGS, nullptr},
    {"Show", BindWindow<Show>, METH_VARARGS, nullptr},
    {"Hide", BindWindow<Hide>, METH_VARARGS, nullptr},
    {"IsShow", BindWindow<IsShow>, METH_VARARGS, nullptr},
    {"SetTop", BindWindow<SetTop>, METH_VARARGS, nullptr},
    {"SetParent", BindWindow<SetParent>, METH_VARARGS, nullptr},
    {"SetPickAlways", BindWindow<SetPickAlways>, METH_VARARGS, nullptr},
    {"SetFocus", BindWindow<SetFocus>, METH_VARARGS, nullptr},
    {"KillFocus", BindWindow<KillFocus>, METH_VARARGS, nullptr},
    {"IsFocus", BindWindow<IsFocus>, METH_VARARGS, nullptr},
    {"Lock", BindWindow<Lock>, METH_VARARGS, nullptr},
    {"SetWindowSize", BindWindow<SetWindowSize>, METH_VARARGS, nullptr},
    {"SetWindowPosition", BindWindow<SetWindowPosition>, METH_VARARGS, nullptr},
    {"GetWindowWidth", BindWindow<GetWindowWidth>, METH_VARARGS, nullptr},
    {"GetWindowHeight", BindWindow<GetWindowHeight>, METH_VARARGS, nullptr},
    {"GetWindowLocalPosition", BindWindow<GetWindowLocalPosition>, METH_VARARGS, nullptr},
    {"GetWindowGlobalPosition", BindWindow<GetWindowGlobalPosition>, METH_VARARGS, nullptr},
    {"GetWindowRect", BindWindow<GetWindowRect>, METH_VARARGS, nullptr},
    {"SetWindowHorizontalAlign", BindWindow<SetWindowHorizontalAlign>, METH_VARARGS, nullptr},
    {"SetWindowVerticalAlign", BindWindow<SetWindowVerticalAlign>, METH_VARARGS, nullptr},
    {"UpdateRect", BindWindow<UpdateRect>, METH_VARARGS, nullptr},
    {"GetChildCount", BindWindow<GetChildCount>, METH_VARARGS, nullptr},
    {"IsPickedWindow", BindWindow<IsPickedWindow>, METH_VARARGS, nullptr},
    {"IsIn", BindWindow<IsIn>, METH_VARARGS, nullptr},
    {"GetMouseLocalPosition", BindWindow<GetMouseLocalPosition>, METH_VARARGS, nullptr},
    // The script order is left, right, top, bottom.
    {"SetLimitBias", BindWindow<SetLimitBias>, METH_VARARGS, nullptr},
    {"SetClippingMaskRect", BindWindow<SetClippingMaskRect>, METH_VARARGS, nullptr},
    {"SetClippingMaskWindow", BindWindow<SetClippingMaskWindow>, METH_VARARGS, nullptr},
    {"SetWheelTopWindow", BindWindow<SetWheelTopWindow>, METH_VARARGS, nullptr},
};

using scriptbind::SConstant;

// Names that scripts read as module attributes. Those written as plain numbers are not tied to an
// enum by the compiler, so a change of the engine's values would not show up here. The horizontal
// text values 1 to 3 use the two lowest bits and the vertical ones 16, 32 and 48 use two higher
// bits, so the groups do not overlap. HILIGHTSLOT_MAX is one past the last highlight value.
constexpr SConstant kConstants[] = {
    {"SLOT_STYLE_NONE", UI::CSlotWindow::SLOT_STYLE_NONE},
    {"SLOT_STYLE_PICK_UP", UI::CSlotWindow::SLOT_STYLE_PICK_UP},
    {"SLOT_STYLE_SELECT", UI::CSlotWindow::SLOT_STYLE_SELECT},
    {"TEXT_HORIZONTAL_ALIGN_LEFT", 1},
    {"TEXT_HORIZONTAL_ALIGN_RIGHT", 3},
    {"TEXT_HORIZONTAL_ALIGN_CENTER", 2},
    {"TEXT_VERTICAL_ALIGN_TOP", 16},
    {"TEXT_VERTICAL_ALIGN_BOTTOM", 48},
    {"TEXT_VERTICAL_ALIGN_CENTER", 32},
    {"HORIZONTAL_ALIGN_LEFT", CWindow::HORIZONTAL_ALIGN_LEFT},
    {"HORIZONTAL_ALIGN_CENTER", CWindow::HORIZONTAL_ALIGN_CENTER},
    {"HORIZONTAL_ALIGN_RIGHT", CWindow::HORIZONTAL_ALIGN_RIGHT},
    {"VERTICAL_ALIGN_TOP", CWindow::VERTICAL_ALIGN_TOP},
    {"VERTICAL_ALIGN_CENTER", CWindow::VERTICAL_ALIGN_CENTER},
    {"VERTICAL_ALIGN_BOTTOM", CWindow::VERTICAL_ALIGN_BOTTOM},
    {"RENDERING_MODE_MODULATE", 3},
    {"COLOR_TYPE_ORANGE", UI::CSlotWindow::COLOR_TYPE_ORANGE},
    {"COLOR_TYPE_WHITE", UI::CSlotWindow::COLOR_TYPE_WHITE},
    {"COLOR_TYPE_RED", UI::CSlotWindow::COLOR_TYPE_RED},
    {"COLOR_TYPE_GREEN", UI::CSlotWindow::COLOR_TYPE_GREEN},
    {"COLOR_TYPE_YELLOW", UI::CSlotWindow::COLOR_TYPE_YELLOW},
    {"COLOR_TYPE_SKY", UI::CSlotWindow::COLOR_TYPE_SKY},
    {"COLOR_TYPE_PINK", UI::CSlotWindow::COLOR_TYPE_PINK},
    {"HILIGHTSLOT_ACCE", 0},
    {"HILIGHTSLOT_CHANGE_LOOK", 1},
    {"HILIGHTSLOT_AURA", 2},
    {"HILIGHTSLOT_CUBE", 3},
    {"HILIGHTSLOT_MAX", 4},
};

// Owns the joined table. It is a function-level static because the module definition points into
// it, so it has to outlive every use of the module.
std::vector<PyMethodDef>& MethodTable()
{
    static std::vector<PyMethodDef> methods;
    return methods;
}

// The method pointer is null here because the joined table does not exist yet; initwndMgr fills it
// in before the module is created.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "wndMgr", nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr};
} // namespace

void AppendWindowMethods(std::vector<PyMethodDef>& methods)
{
    methods.insert(methods.end(), std::begin(kWindowMethods), std::end(kWindowMethods));
}
} // namespace wndscript

// Joins the three groups in a fixed order, ends the table and creates the module together with its
// constants.
PyObject* initwndMgr()
{
    std::vector<PyMethodDef>& methods = wndscript::MethodTable();
    // Only the first call fills the table. Filling it again would put the methods a second time
    // behind the null entry, and the growth could move the storage that the definition already
    // points to.
    if (methods.empty())
    {
        wndscript::AppendWindowMethods(methods);
        wndscript::AppendWidgetMethods(methods);
        wndscript::AppendSlotMethods(methods);
        // The one terminator of the whole table; it must come after the last group.
        methods.push_back(PyMethodDef{nullptr, nullptr, 0, nullptr});
    }
    // The address is taken only after the last push_back, since each growth of the vector may move
    // its elements and leave an earlier pointer dangling.
    wndscript::s_module.m_methods = methods.data();
    return scriptbind::CreateModuleWithConstants(wndscript::s_module, wndscript::kConstants);
}
