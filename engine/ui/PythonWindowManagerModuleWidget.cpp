// The widget methods of "wndMgr": shapes, text and number lines, image, animated and mark
// boxes, buttons, moving boxes. Each checks the widget kind first: a window of another kind
// gives the failure answer and nothing changes.

#include "ui/PythonWindowManagerModule.h"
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
#include "ui/script/WindowScriptBinding.h"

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

// One template serves all the widget kinds registered here. The script gets 0 if no window was
// made, otherwise the number the handle table gave.
template <typename T>
PyObject* RegisterKind(TObject owner, std::string layer)
{
    // None becomes null, so a widget without a script owner has no handler at all.
    PyObject* handler = owner.object == Py_None ? nullptr : owner.object;
    T* window = CWindowManager::Instance().Register<T>(handler, layer.c_str());
    return PyLong_FromLong(window ? CWindowScriptHandles::Add(window, handler) : 0);
}

// Most windows take one colour, and further colours given for them are ignored. A 3D bar takes
// three, so the last two are optional in the signature and checked in the body.
PyObject* SetColor(TWindow w, TColor color, std::optional<TColor> right, std::optional<TColor> center)
{
    if (!w->IsType(CBar3D::Type()))
    {
        w->SetColor(color.value);
        return Py_BuildNone();
    }
    // For a 3D bar both extra colours must be present. With only one or two colours in all, the
    // call fails before the bar has changed.
    if (!right || !center)
        return NoneOnBadArgument();
    // The three colours go on in script order: the main one, right, then center.
    static_cast<CBar3D*>(w.window)->SetColor(color.value, right->value, center->value);
    return Py_BuildNone();
}

// Measures the text rather than the window; GetWindowWidth and GetWindowHeight give the window's
// size.
PyObject* GetTextSize(TText w)
{
    int width = 0, height = 0;
    w->GetTextSize(&width, &height);
    return Py_BuildValue("(ii)", width, height);
}

// One ARGB colour, or three floats 0..1 with alpha 255.
PyObject* SetFontColor(TText w, TArgs args)
{
    // The count includes the window handle at index 0, so the two accepted forms have 2 and 4
    // entries; any other count is a bad argument.
    const Py_ssize_t count = PyTuple_Size(args.tuple);
    if (count == 2)
    {
        TColor color;
        if (!ReadArgument(args.tuple, 1, &color))
            return NoneOnBadArgument();
        w->SetFontColor(color.value);
        return Py_BuildNone();
    }
    float rgb[3] = {};
    // The length test guards the reads that follow it. The values are collected in a local array,
    // so a failed conversion leaves the line's colour as it was.
    if (count != 4 || !PyTuple_GetFloat(args.tuple, 1, &rgb[0]) || !PyTuple_GetFloat(args.tuple, 2, &rgb[1]) ||
        !PyTuple_GetFloat(args.tuple, 3, &rgb[2]))
        return NoneOnBadArgument();
    // The text line takes one packed colour, so the floats are joined first and both script forms
    // end in the same kind of call.
    w->SetFontColor(PackFontColor(rgb[0], rgb[1], rgb[2]));
    return Py_BuildNone();
}

// A file that cannot be loaded raises a Python exception that names it, so the script stops there
// unless it catches the error. A window of the wrong kind only gets the ordinary failure answer.
PyObject* LoadImage(TImage w, std::string fileName)
{
    if (!w->LoadImage(fileName.c_str()))
        return Py_RaiseRuntimeError("Failed to load image (filename: %s)", fileName.c_str());
    return Py_BuildNone();
}

// Reports failure by an exception as well. Scripts reach it under the name UnloadImageSell, not
// under the name of this function.
PyObject* UnloadImage(TImage w)
{
    if (!w->UnloadImage())
        return Py_RaiseRuntimeError("Failed to unload image");
    return Py_BuildNone();
}

// Animated boxes are tested on their own because they are not in the image box group. For a window
// of neither group nothing is coloured, and the script still gets the normal None, so a mistaken
// handle goes unnoticed.
PyObject* SetDiffuseColor(TWindow w, float r, float g, float b, float a)
{
    // Each branch casts only after its own test; AsKind does test and cast in one step, and its
    // null result means that no kind in the list matched.
    if (w->IsType(CAniImageBox::Type()))
        static_cast<CAniImageBox*>(w.window)->SetDiffuseColor(r, g, b, a);
    else if (CImageBox* image = AsKind<CImageBox, CExpandedImageBox, CMoveImageBox, CMoveScaleImageBox>(w.window))
        image->SetDiffuseColor(r, g, b, a);
    return Py_BuildNone();
}

// Three kinds have a call of this name but are reached through their own classes, so the kind is
// tested for each. Other windows are left alone without an error.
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
    // A scaling box is used through the CMoveImageBox type, which relies on it being derived from
    // that class. Calls that only the scaling box has cannot go this way, so SetMaxScale and its
    // neighbours ask for the exact kind.
    if (w->IsType(CMoveImageBox::Type()) || w->IsType(CMoveScaleImageBox::Type()))
        return action(static_cast<CMoveImageBox*>(w.window));
    if (w->IsType(CMoveTextLine::Type()))
        return action(static_cast<CMoveTextLine*>(w.window));
    using TResult = decltype(action(static_cast<CMoveImageBox*>(nullptr)));
    // Reached when the window is not a moving kind. An action with a result gives that type's
    // default value, so GetMove answers false; an action without one simply does nothing. All
    // branches must return the same type, because the function's return type is deduced.
    if constexpr (!std::is_void_v<TResult>)
        return TResult{};
}

// The text is handed over as a C string, so it ends at the first zero byte.
void SetText(TText w, std::string text)
{
    w->SetText(text.c_str());
}

// Copies the text into a string of its own, so the result stays valid if the line changes
// afterwards.
std::string GetText(TText w)
{
    return std::string(w->GetText());
}

// The name goes on exactly as given, whereas the function of the same name in grpText adds ".fnt"
// before its lookup.
void SetFontName(TText w, std::string name)
{
    w->SetFontName(name.c_str());
}

void SetHorizontalAlign(TText w, int align)
{
    w->SetHorizontalAlign(align);
}

void SetVerticalAlign(TText w, int align)
{
    w->SetVerticalAlign(align);
}

void SetMax(TText w, int max)
{
    w->SetMax(max);
}

void SetLimitWidth(TText w, float width)
{
    w->SetLimitWidth(width);
}

// Any non-zero number switches it on; the outline, secret and feather calls below follow the same
// rule.
void SetMultiLine(TText w, int on)
{
    w->SetMultiLine(on != 0);
}

void SetOutline(TText w, int on)
{
    w->SetOutline(on != 0);
}

void SetSecret(TText w, int on)
{
    w->SetSecret(on != 0);
}

void SetFeather(TText w, int on)
{
    w->SetFeather(on != 0);
}

void ShowCursor(TText w)
{
    w->ShowCursor();
}

void HideCursor(TText w)
{
    w->HideCursor();
}

// The position is converted to int for the binding.
int GetCursorPosition(TText w)
{
    return int(w->GetCursorPosition());
}

// The digits come as text, not as a number, so leading zeros survive: "007" reaches the line as
// three characters.
void SetNumber(TKind<CNumberLine> w, std::string digits)
{
    w->SetNumber(digits.c_str());
}

void SetPath(TKind<CNumberLine> w, std::string path)
{
    w->SetPath(path.c_str());
}

// Number lines have alignment calls of their own, because SetHorizontalAlign accepts only the text
// line kinds and would refuse them.
void SetNumberHorizontalAlignCenter(TKind<CNumberLine> w)
{
    w->SetHorizontalAlignCenter();
}

void SetNumberHorizontalAlignRight(TKind<CNumberLine> w)
{
    w->SetHorizontalAlignRight();
}

// The width of the picture, not of the window that shows it; GetWindowWidth gives the latter.
int GetWidth(TImage w)
{
    return int(w->GetImageWidth());
}

int GetHeight(TImage w)
{
    return int(w->GetImageHeight());
}

// Carries a longer name because LeftRightReverse in the same module belongs to the buttons.
void LeftRightReverseImageBox(TImage w)
{
    w->LeftRightReverse();
}

// Needs an expanded image box. A window of another kind gets the failure answer, while
// SetRenderingMode and SetClipRect quietly ignore one.
void SetScale(TKind<CExpandedImageBox> w, float x, float y)
{
    w->SetScale(x, y);
}

void SetOrigin(TKind<CExpandedImageBox> w, float x, float y)
{
    w->SetOrigin(x, y);
}

void SetRotation(TKind<CExpandedImageBox> w, float degrees)
{
    w->SetRotation(degrees);
}

// Accepts any window and acts only on an expanded image box, so scripts may call it for other
// kinds without an effect.
void SetRenderingMode(TWindow w, int mode)
{
    if (w->IsType(CExpandedImageBox::Type()))
        static_cast<CExpandedImageBox*>(w.window)->SetRenderingMode(mode);
}

// Ignores other kinds in the same way; the edges come in the order left, top, right, bottom,
// followed by the keep flag.
void SetClipRect(TWindow w, float left, float top, float right, float bottom, TFlag keep)
{
    if (w->IsType(CExpandedImageBox::Type()))
        static_cast<CExpandedImageBox*>(w.window)->SetClipRect(left, top, right, bottom, keep.value);
}

// Takes one file per call, so an animation of several pictures is built up by repeated calls.
void AppendImage(TKind<CAniImageBox> w, std::string fileName)
{
    w->AppendImage(fileName.c_str());
}

void SetDelay(TKind<CAniImageBox> w, float delay)
{
    // NaN is tested first because clamp would let it through, and converting it to an integer is
    // undefined. So 12.9 gives 12, -5 gives 0, 300 gives 255 and NaN gives 0.
    w->SetDelay(std::isnan(delay) ? 0 : int32_t(std::clamp(delay, 0.0f, 255.0f)));
}

// Mark boxes are not in the image box group, so LoadImage refuses them and they have this set of
// prefixed calls instead.
void MarkBox_SetImageFilename(TKind<CMarkBox> w, std::string fileName)
{
    w->SetImageFileName(fileName.c_str());
}

void MarkBox_SetIndex(TKind<CMarkBox> w, int index)
{
    w->SetIndex(index);
}

void MarkBox_SetScale(TKind<CMarkBox> w, float scale)
{
    w->SetScale(scale);
}

// The way to tint a mark box, as that kind is not among those that SetDiffuseColor tests for.
void MarkBox_SetDiffuseColor(TKind<CMarkBox> w, float r, float g, float b, float a)
{
    w->SetDiffuseColor(r, g, b, a);
}

void SetUpVisual(TButton w, std::string fileName)
{
    w->SetUpVisual(fileName.c_str());
}

void SetOverVisual(TButton w, std::string fileName)
{
    w->SetOverVisual(fileName.c_str());
}

void SetDownVisual(TButton w, std::string fileName)
{
    w->SetDownVisual(fileName.c_str());
}

// The fourth picture of a button. The file names of the other three can be read back, but there is
// no matching call for this one.
void SetDisableVisual(TButton w, std::string fileName)
{
    w->SetDisableVisual(fileName.c_str());
}

// Returns the name as a string copy, so a script can save it and later give it to SetUpVisual
// again.
std::string GetUpVisualFileName(TButton w)
{
    return w->GetUpVisualFileName();
}

std::string GetOverVisualFileName(TButton w)
{
    return w->GetOverVisualFileName();
}

std::string GetDownVisualFileName(TButton w)
{
    return w->GetDownVisualFileName();
}

void SetUp(TButton w)
{
    w->SetUp();
}

void Down(TButton w)
{
    w->Down();
}

void Enable(TButton w)
{
    w->Enable();
}

void Disable(TButton w)
{
    w->Disable();
}

void Flash(TButton w)
{
    w->Flash();
}

bool IsDown(TButton w)
{
    return w->IsDown();
}

void LeftRightReverse(TButton w)
{
    w->LeftRightReverse();
}

// Only drag buttons have such an area, so the other button kinds are refused. It is given as a
// corner and a size, not as two corners.
void SetRestrictMovementArea(TKind<CDragButton> w, int x, int y, int width, int height)
{
    w->SetRestrictMovementArea(x, y, width, height);
}

// The generic lambda is compiled once for image boxes and once for text lines; both classes must
// therefore offer a method of this name and fitting parameters. A window that cannot move is
// ignored.
void SetMovePosition(TWindow w, float x, float y)
{
    WithMover(w, [&](auto* m) { m->SetMovePosition(x, y); });
}

void SetMoveSpeed(TWindow w, float speed)
{
    WithMover(w, [&](auto* m) { m->SetMoveSpeed(speed); });
}

void MoveStart(TWindow w)
{
    WithMover(w, [](auto* m) { m->MoveStart(); });
}

void MoveStop(TWindow w)
{
    WithMover(w, [](auto* m) { m->MoveStop(); });
}

// False can mean that the widget is at rest or that the window is not a moving kind at all; the
// script cannot tell the two apart.
bool GetMove(TWindow w)
{
    return WithMover(w, [](auto* m) { return m->GetMove(); });
}

// Belongs to the scaling box alone, so a plain moving image box gets the failure answer.
void SetMaxScale(TKind<CMoveScaleImageBox> w, float scale)
{
    w->SetMaxScale(scale);
}

void SetMaxScaleRate(TKind<CMoveScaleImageBox> w, float rate)
{
    w->SetMaxScaleRate(rate);
}

// Acts only on a render target window and skips any other; the index is passed on unchecked.
void SetRenderTarget(TWindow w, int index)
{
    if (w->IsType(CUiRenderTarget::Type()))
        static_cast<CUiRenderTarget*>(w.window)->SetRenderTarget(index);
}

void SetScalePivotCenter(TKind<CMoveScaleImageBox> w, TFlag center)
{
    w->SetScalePivotCenter(center.value);
}

// Each Register entry is its own instance of the template. A new widget kind needs an entry here
// and, to accept the shared text, image or button calls, a place in the matching TAnyKind list
// near the top. Names must stay unique across the three joined groups, and no null entry may be
// added.
const PyMethodDef kWidgetMethods[] = {
    {"RegisterTextLine", BindWindow<RegisterKind<CTextLine>>, METH_VARARGS, nullptr},
    {"RegisterMarkBox", BindWindow<RegisterKind<CMarkBox>>, METH_VARARGS, nullptr},
    {"RegisterImageBox", BindWindow<RegisterKind<CImageBox>>, METH_VARARGS, nullptr},
    {"RegisterExpandedImageBox", BindWindow<RegisterKind<CExpandedImageBox>>, METH_VARARGS, nullptr},
    {"RegisterAniImageBox", BindWindow<RegisterKind<CAniImageBox>>, METH_VARARGS, nullptr},
    {"RegisterButton", BindWindow<RegisterKind<CButton>>, METH_VARARGS, nullptr},
    {"RegisterRadioButton", BindWindow<RegisterKind<CRadioButton>>, METH_VARARGS, nullptr},
    {"RegisterToggleButton", BindWindow<RegisterKind<CToggleButton>>, METH_VARARGS, nullptr},
    {"RegisterDragButton", BindWindow<RegisterKind<CDragButton>>, METH_VARARGS, nullptr},
    {"RegisterBox", BindWindow<RegisterKind<CBox>>, METH_VARARGS, nullptr},
    {"RegisterBar", BindWindow<RegisterKind<CBar>>, METH_VARARGS, nullptr},
    {"RegisterLine", BindWindow<RegisterKind<CLine>>, METH_VARARGS, nullptr},
    {"RegisterBar3D", BindWindow<RegisterKind<CBar3D>>, METH_VARARGS, nullptr},
    {"RegisterNumberLine", BindWindow<RegisterKind<CNumberLine>>, METH_VARARGS, nullptr},
    {"RegisterCircle", BindWindow<RegisterKind<CCircle>>, METH_VARARGS, nullptr},
    {"RegisterMoveTextLine", BindWindow<RegisterKind<CMoveTextLine>>, METH_VARARGS, nullptr},
    {"RegisterMoveImageBox", BindWindow<RegisterKind<CMoveImageBox>>, METH_VARARGS, nullptr},
    {"RegisterMoveScaleImageBox", BindWindow<RegisterKind<CMoveScaleImageBox>>, METH_VARARGS, nullptr},
    {"RegisterRenderTarget", BindWindow<RegisterKind<CUiRenderTarget>>, METH_VARARGS, nullptr},

    {"SetColor", BindWindow<SetColor>, METH_VARARGS, nullptr},

    {"SetText", BindWindow<SetText>, METH_VARARGS, nullptr},
    {"GetText", BindWindow<GetText>, METH_VARARGS, nullptr},
    {"GetTextSize", BindWindow<GetTextSize>, METH_VARARGS, nullptr},
    {"SetFontName", BindWindow<SetFontName>, METH_VARARGS, nullptr},
    {"SetFontColor", BindWindow<SetFontColor>, METH_VARARGS, nullptr},
    {"SetHorizontalAlign", BindWindow<SetHorizontalAlign>, METH_VARARGS, nullptr},
    {"SetVerticalAlign", BindWindow<SetVerticalAlign>, METH_VARARGS, nullptr},
    {"SetMax", BindWindow<SetMax>, METH_VARARGS, nullptr},
    {"SetLimitWidth", BindWindow<SetLimitWidth>, METH_VARARGS, nullptr},
    {"SetMultiLine", BindWindow<SetMultiLine>, METH_VARARGS, nullptr},
    {"SetOutline", BindWindow<SetOutline>, METH_VARARGS, nullptr},
    {"SetSecret", BindWindow<SetSecret>, METH_VARARGS, nullptr},
    {"SetFeather", BindWindow<SetFeather>, METH_VARARGS, nullptr},
    {"ShowCursor", BindWindow<ShowCursor>, METH_VARARGS, nullptr},
    {"HideCursor", BindWindow<HideCursor>, METH_VARARGS, nullptr},
    {"GetCursorPosition", BindWindow<GetCursorPosition>, METH_VARARGS, nullptr},

    {"SetNumber", BindWindow<SetNumber>, METH_VARARGS, nullptr},
    {"SetPath", BindWindow<SetPath>, METH_VARARGS, nullptr},
    {"SetNumberHorizontalAlignCenter", BindWindow<SetNumberHorizontalAlignCenter>, METH_VARARGS, nullptr},
    {"SetNumberHorizontalAlignRight", BindWindow<SetNumberHorizontalAlignRight>, METH_VARARGS, nullptr},

    {"LoadImage", BindWindow<LoadImage>, METH_VARARGS, nullptr},
    {"UnloadImageSell", BindWindow<UnloadImage>, METH_VARARGS, nullptr},
    {"GetWidth", BindWindow<GetWidth>, METH_VARARGS, nullptr},
    {"GetHeight", BindWindow<GetHeight>, METH_VARARGS, nullptr},
    {"SetDiffuseColor", BindWindow<SetDiffuseColor>, METH_VARARGS, nullptr},
    {"LeftRightReverseImageBox", BindWindow<LeftRightReverseImageBox>, METH_VARARGS, nullptr},
    {"SetScale", BindWindow<SetScale>, METH_VARARGS, nullptr},
    {"SetOrigin", BindWindow<SetOrigin>, METH_VARARGS, nullptr},
    {"SetRotation", BindWindow<SetRotation>, METH_VARARGS, nullptr},
    {"SetRenderingRect", BindWindow<SetRenderingRect>, METH_VARARGS, nullptr},
    {"SetRenderingMode", BindWindow<SetRenderingMode>, METH_VARARGS, nullptr},
    {"SetClipRect", BindWindow<SetClipRect>, METH_VARARGS, nullptr},
    {"AppendImage", BindWindow<AppendImage>, METH_VARARGS, nullptr},
    // Truncated toward zero; the box keeps 8 bits, so the value is held to 0..255 first.
    {"SetDelay", BindWindow<SetDelay>, METH_VARARGS, nullptr},

    {"MarkBox_SetImageFilename", BindWindow<MarkBox_SetImageFilename>, METH_VARARGS, nullptr},
    {"MarkBox_SetIndex", BindWindow<MarkBox_SetIndex>, METH_VARARGS, nullptr},
    {"MarkBox_SetScale", BindWindow<MarkBox_SetScale>, METH_VARARGS, nullptr},
    {"MarkBox_SetDiffuseColor", BindWindow<MarkBox_SetDiffuseColor>, METH_VARARGS, nullptr},
    // Kept for old scripts; they do nothing.
    {"MarkBox_Load", BindOrNone<NoEffect>, METH_VARARGS, nullptr},
    {"MarkBox_SetImage", BindOrNone<NoEffect>, METH_VARARGS, nullptr},

    {"SetUpVisual", BindWindow<SetUpVisual>, METH_VARARGS, nullptr},
    {"SetOverVisual", BindWindow<SetOverVisual>, METH_VARARGS, nullptr},
    {"SetDownVisual", BindWindow<SetDownVisual>, METH_VARARGS, nullptr},
    {"SetDisableVisual", BindWindow<SetDisableVisual>, METH_VARARGS, nullptr},
    {"GetUpVisualFileName", BindWindow<GetUpVisualFileName>, METH_VARARGS, nullptr},
    {"GetOverVisualFileName", BindWindow<GetOverVisualFileName>, METH_VARARGS, nullptr},
    {"GetDownVisualFileName", BindWindow<GetDownVisualFileName>, METH_VARARGS, nullptr},
    {"SetUp", BindWindow<SetUp>, METH_VARARGS, nullptr},
    {"Down", BindWindow<Down>, METH_VARARGS, nullptr},
    {"Enable", BindWindow<Enable>, METH_VARARGS, nullptr},
    {"Disable", BindWindow<Disable>, METH_VARARGS, nullptr},
    {"Flash", BindWindow<Flash>, METH_VARARGS, nullptr},
    {"IsDown", BindWindow<IsDown>, METH_VARARGS, nullptr},
    {"LeftRightReverse", BindWindow<LeftRightReverse>, METH_VARARGS, nullptr},
    {"SetRestrictMovementArea", BindWindow<SetRestrictMovementArea>, METH_VARARGS, nullptr},

    {"SetMovePosition", BindWindow<SetMovePosition>, METH_VARARGS, nullptr},
    {"SetMoveSpeed", BindWindow<SetMoveSpeed>, METH_VARARGS, nullptr},
    {"MoveStart", BindWindow<MoveStart>, METH_VARARGS, nullptr},
    {"MoveStop", BindWindow<MoveStop>, METH_VARARGS, nullptr},
    {"GetMove", BindWindow<GetMove>, METH_VARARGS, nullptr},
    {"SetMaxScale", BindWindow<SetMaxScale>, METH_VARARGS, nullptr},
    {"SetMaxScaleRate", BindWindow<SetMaxScaleRate>, METH_VARARGS, nullptr},
    {"SetRenderTarget", BindWindow<SetRenderTarget>, METH_VARARGS, nullptr},
    {"SetScalePivotCenter", BindWindow<SetScalePivotCenter>, METH_VARARGS, nullptr},
};

} // namespace

// Called between the window and slot groups; it only copies entries, so the table is not ready for
// Python until initwndMgr has ended it.
void AppendWidgetMethods(std::vector<PyMethodDef>& methods)
{
    methods.insert(methods.end(), std::begin(kWidgetMethods), std::end(kWidgetMethods));
}
} // namespace wndscript
