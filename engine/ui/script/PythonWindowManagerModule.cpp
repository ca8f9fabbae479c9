/*
 * Exposes the window manager and its windows to scripts as the wndMgr module. Scripts hold windows
 * as integer handles: registration creates the window in the manager and then enters it in the
 * handle table, and later calls turn the handle back into a window before forwarding to it or to
 * the single manager. The method table is put together when the module is first initialised, from
 * the rows here followed by the widget and slot rows and an end marker. After that its storage
 * must stay where it is, because Python keeps pointing into it.
 */
#include "base/LogFile.h"
#include "graphics/GraphicTextInstance.h"
#include "ui/GridSlotWindow.h"
#include "ui/SlotWindow.h"
#include "ui/WindowManager.h"
#include "ui/script/WindowManagerScriptModule.h"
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

constexpr size_t kHyperlinkBytes = 1024;

// The singleton is looked up on every call, so no reference to a manager is kept here between
// script calls.
CWindowManager& Manager()
{
    return CWindowManager::Instance();
}

// Registration: (owner, layer name) -> handle.
template <typename T>
PyObject* RegisterKind(TObject owner, std::string layer)
{
    // None from the script means a window without an owner and becomes null. The manager and the
    // handle table are then given the same owner pointer.
    PyObject* handler = owner.object == Py_None ? nullptr : owner.object;
    T* window = Manager().Register<T>(handler, layer.c_str());
    // Failure is reported as the integer 0, while RegisterPlain reports it as None.
    if (!window)
        return PyLong_FromLong(0);
    return PyLong_FromLong(CWindowScriptHandles::Add(window, handler));
}

// Does the work of RegisterKind for the plain window, but answers None both when no window was
// made and when no handle was given. A script that tests for a false value covers both functions;
// one that tests for None covers only this one.
PyObject* RegisterPlain(TObject owner, std::string layer)
{
    PyObject* handler = owner.object == Py_None ? nullptr : owner.object;
    CWindow* window = Manager().RegisterWindow(handler, layer.c_str());
    const int32_t handle = window ? CWindowScriptHandles::Add(window, handler) : 0;
    if (handle == 0)
        return Py_BuildNone();
    return PyLong_FromLong(handle);
}

// Pairs a script's word for a window flag with the bit that AddFlag sets for it.
struct SFlagWord
{
    const char* word;
    uint32_t bit;
};

// The size is written out, so an extra row without raising it fails to compile. A size larger than
// the rows would leave a null word at the end, which strcasecmp must not be given. Whole words are
// compared, so "animate" and "animate_up" cannot be confused and the order of rows does not
// matter.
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

// Sets one flag per call, ignoring case, so "RTL" and "rtl" do the same. An empty name is ignored
// without a trace, while an unknown one is logged and leaves the window unchanged.
void AddFlag(TWindow w, std::string name)
{
    if (name.empty())
        return;
    // Left-to-right has no bit of its own; it is the absence of FLAG_RTL. The word therefore
    // clears a flag instead of setting one and cannot be a row in the table.
    if (strcasecmp(name.c_str(), "ltr") == 0)
    {
        w->RemoveFlag(CWindow::FLAG_RTL);
        return;
    }
    for (const SFlagWord& flag : kFlagWords)
        if (strcasecmp(name.c_str(), flag.word) == 0)
        {
            w->AddFlag(flag.bit);
            return;
        }
    TraceError("Unknown window flag %s", name.c_str());
}

// Called without a window, it clears the focus whoever holds it. Called with one, it acts only if
// that window has the focus, so a window that is closing late cannot take it away from the one
// that received it since.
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
    // The clamp comes before the cast because a negative length, say -1, would become an enormous
    // size_t. Such a result gives the script an empty string.
    return Py_BuildText(std::string_view(buffer.data(), size_t(std::max(0, length))));
}

PyObject* GetMousePosition()
{
    int32_t x = 0, y = 0;
    Manager().GetMousePosition(x, y);
    return BuildPair(x, y);
}

// Reports the position stored in the window, whereas GetWindowGlobalPosition reads the corner of
// its rectangle.
PyObject* GetWindowLocalPosition(TWindow w)
{
    int32_t x = 0, y = 0;
    w->GetPosition(&x, &y);
    return BuildPair(x, y);
}

// The rectangle stores edges but the script receives a size: edges 100, 50, 220, 140 come back as
// 100, 50, 120, 90.
PyObject* GetWindowRect(TWindow w)
{
    const RECT& rect = w->GetRect();
    return Py_BuildValue("iiii", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

PyObject* GetMouseLocalPosition(TWindow w)
{
    int32_t x = 0, y = 0;
    w->GetMouseLocalPosition(x, y);
    return BuildPair(x, y);
}

// The function is a template argument of M, so each row gets its own C entry point. The
// preprocessor splits arguments at any comma outside parentheses, so a body declaring "x = 0, y =
// 0" cannot be written inline in a row and has to be a named function above.
#define WND_METHOD(name, fn) PyMethodDef{name, M<fn>, METH_VARARGS, nullptr}
#define WND_REGISTER(name, type) PyMethodDef{name, M<RegisterKind<type>>, METH_VARARGS, nullptr}

// This table has no end marker because it is only one part of the final one. A null row here would
// make Python stop early and lose the widget and slot methods appended after it.
const PyMethodDef kWindowMethods[] = {
    // Module-wide.
    WND_METHOD("SetMouseHandler", +[](TObject object) { Manager().SetMouseHandler(object.object == Py_None ? nullptr : object.object); }),
    WND_METHOD("SetScreenSize", +[](int width, int height) { Manager().SetScreenSize(width, height); }),
    WND_METHOD("GetScreenWidth", +[] { return int(Manager().GetScreenWidth()); }),
    WND_METHOD("GetScreenHeight", +[] { return int(Manager().GetScreenHeight()); }),
    WND_METHOD("GetAspect", +[] { return Manager().GetAspect(); }),
    WND_METHOD("GetMousePosition", GetMousePosition),
    WND_METHOD("IsDragging", +[] { return Manager().IsDragging(); }),
    WND_METHOD("AttachIcon", +[](int type, int index, int slotNumber, int width, int height) {
        Manager().AttachIcon(type, index, slotNumber, uint32_t(width), uint32_t(height));
    }),
    WND_METHOD("DeattachIcon", +[] { Manager().DeattachIcon(); }),
    WND_METHOD("SetAttachingFlag", +[](int flag) { Manager().SetAttachingFlag(flag != 0); }),
    WND_METHOD("OnceIgnoreMouseLeftButtonUpEvent", +[] { Manager().OnceIgnoreMouseLeftButtonUpEvent(); }),
    WND_METHOD("Unlock", +[] { Manager().UnlockWindow(); }),
    WND_METHOD("ClearWheelTopWindow", +[] { Manager().ClearWheelTopWindow(); }),
    WND_METHOD("SetOutlineFlag", +[](int flag) { CWindowManager::SetOutlineFlag(flag != 0); }),
    WND_METHOD("ShowOverInWindowName", +[](int flag) { CWindowManager::SetShowOverInWindowName(flag != 0); }),
    WND_METHOD("GetHyperlink", GetHyperlink),

    // Registration and destruction.
    WND_METHOD("Register", RegisterPlain),
    WND_REGISTER("RegisterSlotWindow", UI::CSlotWindow),
    WND_REGISTER("RegisterGridSlotWindow", UI::CGridSlotWindow),
    // A handle that is unknown or already destroyed is a no-op.
    WND_METHOD("Destroy", +[](int handle) { CWindowScriptHandles::Destroy(handle); }),

    // Any window.
    WND_METHOD("SetName", +[](TWindow w, std::string name) { w->SetName(name.c_str()); }),
    WND_METHOD("GetName", +[](TWindow w) { return w->GetName(); }),
    WND_METHOD("AddFlag", AddFlag),
    WND_METHOD("IsRTL", +[](TWindow w) { return w->IsFlag(CWindow::FLAG_RTL); }),
    WND_METHOD("Show", +[](TWindow w) { w->Show(); }),
    WND_METHOD("Hide", +[](TWindow w) { w->Hide(); }),
    WND_METHOD("IsShow", +[](TWindow w) { return w->IsShow(); }),
    WND_METHOD("SetTop", +[](TWindow w) { Manager().SetTop(w.window); }),
    WND_METHOD("SetParent", +[](TWindow w, TWindow parent) { Manager().SetParent(w.window, parent.window); }),
    WND_METHOD("SetPickAlways", +[](TWindow w) { Manager().SetPickAlways(w.window); }),
    WND_METHOD("SetFocus", +[](TWindow w) { Manager().SetFocus(w.window); }),
    WND_METHOD("KillFocus", KillFocus),
    WND_METHOD("IsFocus", +[](TWindow w) { return Manager().GetFocus() == w.window; }),
    WND_METHOD("Lock", +[](TWindow w) { Manager().LockWindow(w.window); }),
    WND_METHOD("SetWindowSize", +[](TWindow w, int width, int height) { w->SetSize(width, height); }),
    WND_METHOD("SetWindowPosition", +[](TWindow w, int x, int y) { w->SetPosition(x, y); }),
    WND_METHOD("GetWindowWidth", +[](TWindow w) { return int(w->GetWidth()); }),
    WND_METHOD("GetWindowHeight", +[](TWindow w) { return int(w->GetHeight()); }),
    WND_METHOD("GetWindowLocalPosition", GetWindowLocalPosition),
    WND_METHOD("GetWindowGlobalPosition", +[](TWindow w) { return BuildPair(w->GetRect().left, w->GetRect().top); }),
    WND_METHOD("GetWindowRect", GetWindowRect),
    WND_METHOD("SetWindowHorizontalAlign", +[](TWindow w, int align) { w->SetHorizontalAlign(align); }),
    WND_METHOD("SetWindowVerticalAlign", +[](TWindow w, int align) { w->SetVerticalAlign(align); }),
    WND_METHOD("UpdateRect", +[](TWindow w) { w->UpdateRect(); }),
    WND_METHOD("GetChildCount", +[](TWindow w) { return int(w->GetChildren().size()); }),
    WND_METHOD("IsPickedWindow", +[](TWindow w) { return Manager().GetPickedWindow() == w.window; }),
    WND_METHOD("IsIn", +[](TWindow w) { return Manager().GetPickedWindow() == w.window; }),
    WND_METHOD("GetMouseLocalPosition", GetMouseLocalPosition),
    // The script order is left, right, top, bottom.
    WND_METHOD("SetLimitBias", +[](TWindow w, int left, int right, int top, int bottom) { w->SetLimitBias(left, top, right, bottom); }),
    WND_METHOD("SetClippingMaskRect", +[](TWindow w, int left, int top, int right, int bottom) {
        // All four values are edges, given in the order in which RECT declares them.
        w->SetClippingMaskRect(RECT{left, top, right, bottom});
    }),
    WND_METHOD("SetClippingMaskWindow", +[](TWindow w, TWindow mask) { w->SetClippingMaskWindow(mask.window); }),
    WND_METHOD("SetWheelTopWindow", +[](TWindow w) { Manager().SetWheelTopWindow(w.window); }),
};

#undef WND_METHOD
#undef WND_REGISTER

using scriptbind::SConstant;

// Rows that name an enumerator follow it when it changes, but the plain numbers must be kept in
// step by hand. The horizontal text values stay below 16 and the vertical ones are multiples of
// 16, so one of each can be combined without loss, as in 2 + 32 = 34. HILIGHTSLOT_MAX is one past
// the last highlight value and has to grow with the list.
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

// The vector lives until the program ends, as Python needs the rows for the module's functions.
// Appending after the module exists could move the storage and leave those functions with dangling
// pointers.
std::vector<PyMethodDef>& MethodTable()
{
    static std::vector<PyMethodDef> methods;
    return methods;
}

// The method pointer is null here because the table is only assembled at run time; initwndMgr
// fills it in before creating the module.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "wndMgr", nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr};
} // namespace

// Copies the rows, which is cheap and sound because they hold only pointers to literals and
// functions that last as long as the program.
void AppendWindowMethods(std::vector<PyMethodDef>& methods)
{
    methods.insert(methods.end(), std::begin(kWindowMethods), std::end(kWindowMethods));
}
} // namespace wndscript

PyObject* initwndMgr()
{
    std::vector<PyMethodDef>& methods = wndscript::MethodTable();
    // Fills the table only once. On a second call, appending again would put rows behind the end
    // marker, where Python never looks, and could move the storage that an earlier module still
    // uses.
    if (methods.empty())
    {
        wndscript::AppendWindowMethods(methods);
        wndscript::AppendWidgetMethods(methods);
        wndscript::AppendSlotMethods(methods);
        // Python reads rows until it meets a null name, so this one has to come after every group.
        methods.push_back(PyMethodDef{nullptr, nullptr, 0, nullptr});
    }
    // Taken only after the last push_back, because growth may move the rows and make an earlier
    // data() pointer invalid.
    wndscript::s_module.m_methods = methods.data();
    return scriptbind::CreateModuleWithConstants(wndscript::s_module, wndscript::kConstants);
}
