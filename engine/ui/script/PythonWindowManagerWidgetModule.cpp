// The widget methods of "wndMgr": shapes, text and number lines, image, animated and mark
// boxes, buttons, moving boxes. Each checks the widget kind first: a window of another kind
// gives the failure answer and nothing changes.

#include "base/LogFile.h"
#include "ui/AniImageBox.h"
#include "ui/Bar.h"
#include "ui/Bar3D.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/Circle.h"
#include "ui/DragButton.h"
#include "ui/ExpandedImageBox.h"
#include "ui/ImageBox.h"
#include "ui/Line.h"
#include "ui/MarkBox.h"
#include "ui/MoveImageBox.h"
#include "ui/MoveScaleImageBox.h"
#include "ui/MoveTextLine.h"
#include "ui/NumberLine.h"
#include "ui/RadioButton.h"
#include "ui/TextLine.h"
#include "ui/ToggleButton.h"
#include "ui/UiRenderTarget.h"
#include "ui/WindowManager.h"
#include "ui/script/WindowManagerScriptModule.h"
#include "ui/script/WindowScriptBinding.h"

#include <type_traits>
#include <algorithm>
#include <cmath>
#include <type_traits>

namespace wndscript
{
namespace
{
using namespace UI;

using TText = TAnyKind<CTextLine, CMoveTextLine>;
using TImage = TAnyKind<CImageBox, CExpandedImageBox, CMoveImageBox, CMoveScaleImageBox>;
using TButton = TAnyKind<CButton, CRadioButton, CToggleButton, CDragButton>;

// Creates a window of kind T on the named layer and answers its script handle. The same owner
// pointer goes to the window and to the handle table, so the two agree on who owns the window.
template <typename T>
PyObject* RegisterKind(TObject owner, std::string layer)
{
    // From here on a null handler means that there is no script owner; Py_None itself must not
    // reach the window as if it were one.
    PyObject* handler = owner.object == Py_None ? nullptr : owner.object;
    T* window = CWindowManager::Instance().Register<T>(handler, layer.c_str());
    // 0 is the answer for no window, and Add runs only when there is one. A script has to test for
    // 0 before it uses the handle.
    return PyLong_FromLong(window ? CWindowScriptHandles::Add(window, handler) : 0);
}

// A 3D bar needs three colours, while other windows take the first and ignore the rest. The kind
// is known only at run time, so right and center are optional in the signature and the bar's need
// for them is enforced in the body.
PyObject* SetColor(TWindow w, TColor color, std::optional<TColor> right, std::optional<TColor> center)
{
    if (!w->IsType(CBar3D::Type()))
    {
        w->SetColor(color.value);
        return Py_BuildNone();
    }
    // One missing colour is enough to refuse the call, before the bar changes: color and right
    // without center fails.
    if (!right || !center)
        return Fail();
    static_cast<CBar3D*>(w.window)->SetColor(color.value, right->value, center->value);
    return Py_BuildNone();
}

PyObject* GetTextSize(TText w)
{
    // Zeroed so that the script gets (0, 0) if the text line leaves the outputs unwritten.
    int width = 0, height = 0;
    w->GetTextSize(&width, &height);
    return Py_BuildValue("(ii)", width, height);
}

// One ARGB colour, or three floats 0..1 with alpha 255.
PyObject* SetFontColor(TText w, TArgs args)
{
    // The count includes the window at position 0, so 2 means window and packed colour, and 4
    // means window and three floats. TArgs gives access to the raw tuple because the two forms
    // differ in both number and type of arguments.
    const Py_ssize_t count = PyTuple_Size(args.tuple);
    if (count == 2)
    {
        TColor color;
        if (!ReadArgument(args.tuple, 1, &color))
            return Fail();
        w->SetFontColor(color.value);
        return Py_BuildNone();
    }
    float rgb[3] = {};
    // The count is tested first, so the reads at positions 1 to 3 stay inside the tuple; a call
    // with 3 or 5 arguments also ends here. All three parts must be read before the colour is set,
    // so a bad last part changes nothing.
    if (count != 4 || !PyTuple_GetFloat(args.tuple, 1, &rgb[0]) || !PyTuple_GetFloat(args.tuple, 2, &rgb[1]) ||
        !PyTuple_GetFloat(args.tuple, 3, &rgb[2]))
        return Fail();
    w->SetFontColor(PackFontColor(rgb[0], rgb[1], rgb[2]));
    return Py_BuildNone();
}

// A failed load is answered with a runtime error that names the file, not with the None of a
// successful call.
PyObject* LoadImage(TImage w, std::string fileName)
{
    if (!w->LoadImage(fileName.c_str()))
        return Py_RaiseRuntimeError("Failed to load image (filename: %s)", fileName.c_str());
    return Py_BuildNone();
}

// Scripts reach this under the name UnloadImageSell, see the table below.
PyObject* UnloadImage(TImage w)
{
    if (!w->UnloadImage())
        return Py_RaiseRuntimeError("Failed to unload image");
    return Py_BuildNone();
}

// Accepts any window and sorts out the kind itself: an animated box first, then the four image box
// kinds through their common CImageBox type. For another kind AsKind gives null, nothing changes
// and the answer is still None. Mark boxes have their own MarkBox_SetDiffuseColor.
PyObject* SetDiffuseColor(TWindow w, float r, float g, float b, float a)
{
    if (w->IsType(CAniImageBox::Type()))
        static_cast<CAniImageBox*>(w.window)->SetDiffuseColor(r, g, b, a);
    else if (CImageBox* image = AsKind<CImageBox, CExpandedImageBox, CMoveImageBox, CMoveScaleImageBox>(w.window))
        image->SetDiffuseColor(r, g, b, a);
    return Py_BuildNone();
}

// Each of the three kinds has its own SetRenderingRect, so the cast must follow the kind that
// matched. Another window is left unchanged, with no log line from here.
void SetRenderingRect(TWindow w, float left, float top, float right, float bottom)
{
    if (w->IsType(CExpandedImageBox::Type()))
        static_cast<CExpandedImageBox*>(w.window)->SetRenderingRect(left, top, right, bottom);
    else if (w->IsType(CAniImageBox::Type()))
        static_cast<CAniImageBox*>(w.window)->SetRenderingRect(left, top, right, bottom);
    else if (w->IsType(CUiRenderTarget::Type()))
        static_cast<CUiRenderTarget*>(w.window)->SetRenderingRect(left, top, right, bottom);
}

// The moving kinds: image boxes (plain and scaling) first, then text lines.
template <typename F>
auto WithMover(TWindow w, F&& action)
{
    // One cast serves both kinds, which holds only as long as CMoveScaleImageBox derives from
    // CMoveImageBox.
    if (w->IsType(CMoveImageBox::Type()) || w->IsType(CMoveScaleImageBox::Type()))
        return action(static_cast<CMoveImageBox*>(w.window));
    // action is called with two different pointer types, so callers pass a lambda with an auto*
    // parameter. Both calls must return the same type, because a deduced return type allows only
    // one.
    if (w->IsType(CMoveTextLine::Type()))
        return action(static_cast<CMoveTextLine*>(w.window));
    using TResult = decltype(action(static_cast<CMoveImageBox*>(nullptr)));
    // Reached by a window that does not move, without action having run. A void action then simply
    // ends; GetMove gives the script a value-initialised result, which would be false for a bool,
    // and no failure.
    if constexpr (!std::is_void_v<TResult>)
        return TResult{};
}

// The preprocessor splits macro arguments at each comma outside parentheses, and braces do not
// protect one. A lambda body with "int a = 0, b = 0;" would therefore break a row; code like that
// goes into a named function such as GetTextSize.
#define W_METHOD(name, fn) PyMethodDef{name, M<fn>, METH_VARARGS, nullptr}
// type selects the RegisterKind instance, so a further widget kind needs a row but no new
// function.
#define W_REGISTER(name, type) PyMethodDef{name, M<RegisterKind<type>>, METH_VARARGS, nullptr}

// The unary plus turns a captureless lambda into a plain function pointer that can be given to M,
// so a row's lambda cannot capture anything. A first parameter of type TKind, TText, TImage or
// TButton leaves the kind check to the binder; with a plain TWindow the body has to do it. GetText
// returns a std::string, so its answer no longer depends on the widget's own buffer.
const PyMethodDef kWidgetMethods[] = {
    W_REGISTER("RegisterTextLine", CTextLine),
    W_REGISTER("RegisterMarkBox", CMarkBox),
    W_REGISTER("RegisterImageBox", CImageBox),
    W_REGISTER("RegisterExpandedImageBox", CExpandedImageBox),
    W_REGISTER("RegisterAniImageBox", CAniImageBox),
    W_REGISTER("RegisterButton", CButton),
    W_REGISTER("RegisterRadioButton", CRadioButton),
    W_REGISTER("RegisterToggleButton", CToggleButton),
    W_REGISTER("RegisterDragButton", CDragButton),
    W_REGISTER("RegisterBox", CBox),
    W_REGISTER("RegisterBar", CBar),
    W_REGISTER("RegisterLine", CLine),
    W_REGISTER("RegisterBar3D", CBar3D),
    W_REGISTER("RegisterNumberLine", CNumberLine),
    W_REGISTER("RegisterCircle", CCircle),
    W_REGISTER("RegisterMoveTextLine", CMoveTextLine),
    W_REGISTER("RegisterMoveImageBox", CMoveImageBox),
    W_REGISTER("RegisterMoveScaleImageBox", CMoveScaleImageBox),
    W_REGISTER("RegisterRenderTarget", CUiRenderTarget),

    W_METHOD("SetColor", SetColor),

    W_METHOD("SetText", +[](TText w, std::string text) { w->SetText(text.c_str()); }),
    W_METHOD("GetText", +[](TText w) { return std::string(w->GetText()); }),
    W_METHOD("GetTextSize", GetTextSize),
    W_METHOD("SetFontName", +[](TText w, std::string name) { w->SetFontName(name.c_str()); }),
    W_METHOD("SetFontColor", SetFontColor),
    W_METHOD("SetHorizontalAlign", +[](TText w, int align) { w->SetHorizontalAlign(align); }),
    W_METHOD("SetVerticalAlign", +[](TText w, int align) { w->SetVerticalAlign(align); }),
    W_METHOD("SetMax", +[](TText w, int max) { w->SetMax(max); }),
    W_METHOD("SetLimitWidth", +[](TText w, float width) { w->SetLimitWidth(width); }),
    W_METHOD("SetMultiLine", +[](TText w, int on) { w->SetMultiLine(on != 0); }),
    W_METHOD("SetOutline", +[](TText w, int on) { w->SetOutline(on != 0); }),
    W_METHOD("SetSecret", +[](TText w, int on) { w->SetSecret(on != 0); }),
    W_METHOD("SetFeather", +[](TText w, int on) { w->SetFeather(on != 0); }),
    W_METHOD("ShowCursor", +[](TText w) { w->ShowCursor(); }),
    W_METHOD("HideCursor", +[](TText w) { w->HideCursor(); }),
    W_METHOD("GetCursorPosition", +[](TText w) { return int(w->GetCursorPosition()); }),

    W_METHOD("SetNumber", +[](TKind<CNumberLine> w, std::string digits) { w->SetNumber(digits.c_str()); }),
    W_METHOD("SetPath", +[](TKind<CNumberLine> w, std::string path) { w->SetPath(path.c_str()); }),
    W_METHOD("SetNumberHorizontalAlignCenter", +[](TKind<CNumberLine> w) { w->SetHorizontalAlignCenter(); }),
    W_METHOD("SetNumberHorizontalAlignRight", +[](TKind<CNumberLine> w) { w->SetHorizontalAlignRight(); }),

    W_METHOD("LoadImage", LoadImage),
    W_METHOD("UnloadImageSell", UnloadImage),
    W_METHOD("GetWidth", +[](TImage w) { return int(w->GetImageWidth()); }),
    W_METHOD("GetHeight", +[](TImage w) { return int(w->GetImageHeight()); }),
    W_METHOD("SetDiffuseColor", SetDiffuseColor),
    W_METHOD("LeftRightReverseImageBox", +[](TImage w) { w->LeftRightReverse(); }),
    W_METHOD("SetScale", +[](TKind<CExpandedImageBox> w, float x, float y) { w->SetScale(x, y); }),
    W_METHOD("SetOrigin", +[](TKind<CExpandedImageBox> w, float x, float y) { w->SetOrigin(x, y); }),
    W_METHOD("SetRotation", +[](TKind<CExpandedImageBox> w, float degrees) { w->SetRotation(degrees); }),
    W_METHOD("SetRenderingRect", SetRenderingRect),
    W_METHOD("SetRenderingMode", +[](TWindow w, int mode) {
        // TWindow lets every kind through, so a window that is not an expanded image box is
        // ignored here instead of refused.
        if (w->IsType(CExpandedImageBox::Type()))
            static_cast<CExpandedImageBox*>(w.window)->SetRenderingMode(mode);
    }),
    W_METHOD("SetClipRect", +[](TWindow w, float left, float top, float right, float bottom, TFlag keep) {
        // Serves expanded image boxes only, a narrower set than SetRenderingRect; other windows
        // stay as they are.
        if (w->IsType(CExpandedImageBox::Type()))
            static_cast<CExpandedImageBox*>(w.window)->SetClipRect(left, top, right, bottom, keep.value);
    }),
    W_METHOD("AppendImage", +[](TKind<CAniImageBox> w, std::string fileName) { w->AppendImage(fileName.c_str()); }),
    // Truncated toward zero; the box keeps 8 bits, so the value is held to 0..255 first.
    W_METHOD("SetDelay", +[](TKind<CAniImageBox> w, float delay) {
        // NaN needs its own test: comparisons with it are false, so std::clamp would hand it back,
        // and converting it to an integer is undefined. Clamping before the cast also keeps huge
        // values from overflowing. So 12.9 gives 12, -3 gives 0 and 300 gives 255.
        w->SetDelay(std::isnan(delay) ? 0 : int32_t(std::clamp(delay, 0.0f, 255.0f)));
    }),

    W_METHOD("MarkBox_SetImageFilename", +[](TKind<CMarkBox> w, std::string fileName) { w->SetImageFileName(fileName.c_str()); }),
    W_METHOD("MarkBox_SetIndex", +[](TKind<CMarkBox> w, int index) { w->SetIndex(index); }),
    W_METHOD("MarkBox_SetScale", +[](TKind<CMarkBox> w, float scale) { w->SetScale(scale); }),
    W_METHOD("MarkBox_SetDiffuseColor", +[](TKind<CMarkBox> w, float r, float g, float b, float a) { w->SetDiffuseColor(r, g, b, a); }),
    // Kept for old scripts; they do nothing.
    PyMethodDef{"MarkBox_Load", +[](PyObject*, PyObject*) { return Py_BuildNone(); }, METH_VARARGS, nullptr},
    PyMethodDef{"MarkBox_SetImage", +[](PyObject*, PyObject*) { return Py_BuildNone(); }, METH_VARARGS, nullptr},

    W_METHOD("SetUpVisual", +[](TButton w, std::string fileName) { w->SetUpVisual(fileName.c_str()); }),
    W_METHOD("SetOverVisual", +[](TButton w, std::string fileName) { w->SetOverVisual(fileName.c_str()); }),
    W_METHOD("SetDownVisual", +[](TButton w, std::string fileName) { w->SetDownVisual(fileName.c_str()); }),
    W_METHOD("SetDisableVisual", +[](TButton w, std::string fileName) { w->SetDisableVisual(fileName.c_str()); }),
    W_METHOD("GetUpVisualFileName", +[](TButton w) { return w->GetUpVisualFileName(); }),
    W_METHOD("GetOverVisualFileName", +[](TButton w) { return w->GetOverVisualFileName(); }),
    W_METHOD("GetDownVisualFileName", +[](TButton w) { return w->GetDownVisualFileName(); }),
    W_METHOD("SetUp", +[](TButton w) { w->SetUp(); }),
    W_METHOD("Down", +[](TButton w) { w->Down(); }),
    W_METHOD("Enable", +[](TButton w) { w->Enable(); }),
    W_METHOD("Disable", +[](TButton w) { w->Disable(); }),
    W_METHOD("Flash", +[](TButton w) { w->Flash(); }),
    W_METHOD("IsDown", +[](TButton w) { return w->IsDown(); }),
    W_METHOD("LeftRightReverse", +[](TButton w) { w->LeftRightReverse(); }),
    W_METHOD("SetRestrictMovementArea", +[](TKind<CDragButton> w, int x, int y, int width, int height) {
        // Open to drag buttons alone, although the TButton rows above accept them together with
        // the other buttons.
        w->SetRestrictMovementArea(x, y, width, height);
    }),

    W_METHOD("SetMovePosition", +[](TWindow w, float x, float y) { WithMover(w, [&](auto* m) { m->SetMovePosition(x, y); }); }),
    W_METHOD("SetMoveSpeed", +[](TWindow w, float speed) { WithMover(w, [&](auto* m) { m->SetMoveSpeed(speed); }); }),
    W_METHOD("MoveStart", +[](TWindow w) { WithMover(w, [](auto* m) { m->MoveStart(); }); }),
    W_METHOD("MoveStop", +[](TWindow w) { WithMover(w, [](auto* m) { m->MoveStop(); }); }),
    W_METHOD("GetMove", +[](TWindow w) { return WithMover(w, [](auto* m) { return m->GetMove(); }); }),
    W_METHOD("SetMaxScale", +[](TKind<CMoveScaleImageBox> w, float scale) { w->SetMaxScale(scale); }),
    W_METHOD("SetMaxScaleRate", +[](TKind<CMoveScaleImageBox> w, float rate) { w->SetMaxScaleRate(rate); }),
    W_METHOD("SetRenderTarget", +[](TWindow w, int index) {
        // The cast depends on this test; a window of another kind is let through and left
        // unchanged.
        if (w->IsType(CUiRenderTarget::Type()))
            static_cast<CUiRenderTarget*>(w.window)->SetRenderTarget(index);
    }),
    W_METHOD("SetScalePivotCenter", +[](TKind<CMoveScaleImageBox> w, TFlag center) { w->SetScalePivotCenter(center.value); }),
};

#undef W_METHOD
#undef W_REGISTER
} // namespace

// Appends and does not replace, so the groups can be added in any order. Nothing looks for
// duplicates: a second call would add each row again.
void AppendWidgetMethods(std::vector<PyMethodDef>& methods)
{
    methods.insert(methods.end(), std::begin(kWidgetMethods), std::end(kWidgetMethods));
}
} // namespace wndscript
