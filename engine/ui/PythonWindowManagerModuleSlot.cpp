// The slot-window methods of "wndMgr". Every method checks that the window is a slot window
// (grid slot windows are); another window gives the failure answer.

#include "ui/PythonWindowManagerModule.h"
#include "base/LogFile.h"
#include "ui/GraphicScriptHandles.h"
#include "ui/GridSlotWindow.h"
#include "ui/SlotWindow.h"
#include "ui/WindowManager.h"
#include "ui/script/WindowScriptBinding.h"

namespace wndscript
{
namespace
{
using UI::CGridSlotWindow;
using UI::CSlotWindow;
using TSlot = TKind<CSlotWindow>;

// Takes any window and tests for the grid kind itself, because TSlot would also let through slot
// windows that have no grid. Another kind is traced and gets the failure answer.
PyObject* ArrangeSlot(TWindow w, int start, int columns, int rows, int cellWidth, int cellHeight, int horizontalGap,
                      int verticalGap)
{
    if (!w->IsType(CGridSlotWindow::Type()))
    {
        TraceError("wndMgr.ArrangeSlot : not a grid window");
        return NoneOnBadArgument();
    }
    // The cast is valid only because of the type test above; the layout numbers are passed on
    // without a range check.
    static_cast<CGridSlotWindow*>(w.window)->ArrangeSlot(start, columns, rows, cellWidth, cellHeight, horizontalGap,
                                                         verticalGap);
    return Py_BuildNone();
}

// All four colour values are required, whereas SetSlot may leave its colour out. The file name
// string lives only for this call, so its pointer is valid no longer than that.
PyObject* SetSlotBaseImage(TWindow w, std::string fileName, float r, float g, float b, float a)
{
    // The kind is tested by hand so that a wrong window also leaves a line in the log before the
    // failure answer.
    if (!w->IsType(CSlotWindow::Type()))
    {
        TraceError("wndMgr.ArrangeSlot : not a slot window");
        return NoneOnBadArgument();
    }
    static_cast<CSlotWindow*>(w.window)->SetSlotBaseImage(fileName.c_str(), r, g, b, a);
    return Py_BuildNone();
}

// The icon's image resource by its script handle; a stale or made-up handle is refused.
CGraphicImage* FindIconImage(int handle)
{
    CGraphicImage* image = CGraphicScriptHandles::FindImageResource(handle);
    if (!image)
        TraceError("wndMgr.SetSlot: %d is not an image handle", handle);
    // Null has already been logged at this point, so the caller only has to pass the failure on.
    return image;
}

// Fills a slot with an item, its size in cells, an optional icon and an optional colour. Without a
// colour, all four components are 1.0.
PyObject* SetSlot(TSlot w, int slotNumber, int itemIndex, int width, int height, int image,
                  std::optional<scriptbind::TTupleOf<float, 4>> color)
{
    // The optional colour: a tuple of exactly four numbers.
    const CSlotWindow::TColor diffuse = color ? color->values : CSlotWindow::TColor{1.0f, 1.0f, 1.0f, 1.0f};
    CGraphicImage* icon = nullptr;
    // Image 0 means a slot without an icon and skips the lookup, leaving the pointer null. Any
    // other number must resolve to an image, or the call ends here before the slot has changed.
    if (image != 0 && !(icon = FindIconImage(image)))
        return NoneOnBadArgument();
    // The sizes are narrowed to 8 bits: 1 to 255 pass unchanged, but 256 would arrive as 0.
    w->SetSlot(slotNumber, itemIndex, uint8_t(width), uint8_t(height), icon, diffuse);
    return Py_BuildNone();
}

// Answers (cool time, elapsed), the same order in which SetSlotCoolTime takes them. Both start at
// 0, so the script gets defined numbers even if the window leaves them unwritten.
PyObject* GetSlotCoolTime(TSlot w, int slotNumber)
{
    float coolTime = 0.0f, elapsed = 0.0f;
    w->GetSlotCoolTime(slotNumber, &coolTime, &elapsed);
    return Py_BuildValue("ff", double(coolTime), double(elapsed));
}

// Each missing colour component becomes 1.0 on its own, so a call with only 0.5 and 0.2 after the
// slot number uses (0.5, 0.2, 1.0, 1.0).
void ActivateSlot(TSlot w, int slotNumber, std::optional<float> r, std::optional<float> g, std::optional<float> b,
                  std::optional<float> a)
{
    w->ActivateSlot(slotNumber, {r.value_or(1.0f), g.value_or(1.0f), b.value_or(1.0f), a.value_or(1.0f)});
}

// Places one slot at a given position, while ArrangeSlot lays out a whole block of columns and
// rows and needs a grid window.
void AppendSlot(TSlot w, int number, int x, int y, int width, int height)
{
    w->AppendSlot(number, x, y, width, height);
}

void ClearSlot(TSlot w, int number)
{
    w->ClearSlot(number);
}

// Acts on the whole window and so takes no slot number; ClearSlot does the same job for one.
void ClearAllSlot(TSlot w)
{
    w->ClearAllSlot();
}

bool HasSlot(TSlot w, int number)
{
    return w->HasSlot(number);
}

// The window's count is converted to the signed type that the binding returns.
int GetSlotCount(TSlot w)
{
    return int(w->GetSlotCount());
}

void RefreshSlot(TSlot w)
{
    w->RefreshSlot();
}

void SetSlotCount(TSlot w, int number, int count)
{
    w->SetSlotCount(number, count);
}

// The grade sits between the slot number and the count, so a call cannot be switched over from
// SetSlotCount by changing the name alone.
void SetSlotCountNew(TSlot w, int number, int grade, int count)
{
    w->SetSlotCountNew(number, grade, count);
}

// Without an elapsed time the cool time starts from its beginning. Passing one resumes a wait
// already under way: 10 and 4 describe ten units of which four have passed.
void SetSlotCoolTime(TSlot w, int number, float coolTime, std::optional<float> elapsed)
{
    w->SetSlotCoolTime(number, coolTime, elapsed.value_or(0.0f));
}

// The colour is a number for a colour kind, not an ARGB value; the module offers the COLOR_TYPE
// constants for it.
void SetSlotDiffuseColor(TSlot w, int number, int colorType)
{
    w->SetSlotDiffuseColor(number, colorType);
}

void DeactivateSlot(TSlot w, int number)
{
    w->DeactivateSlot(number);
}

bool IsActivatedSlot(TSlot w, int number)
{
    return w->IsActivatedSlot(number);
}

void EnableSlot(TSlot w, int number)
{
    w->EnableSlot(number);
}

void DisableSlot(TSlot w, int number)
{
    w->DisableSlot(number);
}

void LockSlot(TSlot w, int number)
{
    w->LockSlot(number);
}

void UnlockSlot(TSlot w, int number)
{
    w->UnlockSlot(number);
}

void SelectSlot(TSlot w, int number)
{
    w->SelectSlot(number);
}

void ClearSelected(TSlot w)
{
    w->ClearSelected();
}

bool IsSelectedSlot(TSlot w, int number)
{
    return w->IsSelectedSlot(number);
}

int GetSelectedSlotCount(TSlot w)
{
    return int(w->GetSelectedSlotCount());
}

// The index is a place within the selection, not a slot number. Scripts take the number of places
// from GetSelectedSlotCount and turn each one into a slot number here.
int GetSelectedSlotNumber(TSlot w, int index)
{
    return int(w->GetSelectedSlotNumber(index));
}

void ShowSlotBaseImage(TSlot w, int number)
{
    w->ShowSlotBaseImage(number);
}

void HideSlotBaseImage(TSlot w, int number)
{
    w->HideSlotBaseImage(number);
}

// The style is passed on unchecked; the SLOT_STYLE constants of the module are the values meant
// for it.
void SetSlotStyle(TSlot w, int style)
{
    w->SetSlotStyle(style);
}

void SetSlotType(TSlot w, int type)
{
    w->SetSlotType(type);
}

void SetUseMode(TSlot w, int mode)
{
    w->SetUseMode(mode);
}

void SetUsableItem(TSlot w, int usable)
{
    w->SetUsableItem(usable);
}

// The TFlag type does the conversion from the script value, so a plain boolean reaches the window.
void SetAlwaysRenderCoverButton(TSlot w, int number, TFlag always)
{
    w->SetAlwaysRenderCoverButton(number, always.value);
}

// The pictures come in the order up, over, down, disabled. The last two arguments are required
// numbers, and any non-zero value switches them on. The four strings end with this call, so the
// pointers must not be kept beyond it.
void SetCoverButton(TSlot w, int number, std::string up, std::string over, std::string down, std::string disable,
                    int leftToButton, int rightToButton)
{
    w->SetCoverButton(number, up.c_str(), over.c_str(), down.c_str(), disable.c_str(), leftToButton != 0,
                      rightToButton != 0);
}

void EnableCoverButton(TSlot w, int number)
{
    w->EnableCoverButton(number);
}

void DisableCoverButton(TSlot w, int number)
{
    w->DisableCoverButton(number);
}

bool IsDisableCoverButton(TSlot w, int number)
{
    return w->IsDisableCoverButton(number);
}

// Takes three pictures and no slot number, since they are given for the window as a whole;
// ShowSlotButton then names the slot.
void AppendSlotButton(TSlot w, std::string up, std::string over, std::string down)
{
    w->AppendSlotButton(up.c_str(), over.c_str(), down.c_str());
}

void ShowSlotButton(TSlot w, int number)
{
    w->ShowSlotButton(number);
}

// Hiding works only for the whole window. To leave some buttons visible, a script hides all and
// shows the wanted ones again.
void HideAllSlotButton(TSlot w)
{
    w->HideAllSlotButton();
}

// The picture is set once for the window, and ShowRequirementSign and HideRequirementSign then
// work slot by slot.
void AppendRequirementSignImage(TSlot w, std::string fileName)
{
    w->AppendRequirementSignImage(fileName.c_str());
}

void ShowRequirementSign(TSlot w, int number)
{
    w->ShowRequirementSign(number);
}

void HideRequirementSign(TSlot w, int number)
{
    w->HideRequirementSign(number);
}

// These names share one module with the window and widget groups. Python adds the entries in
// order, so a name reused here would replace the earlier function without any error. The list has
// no null entry, as initwndMgr adds the only one.
const PyMethodDef kSlotMethods[] = {
    {"AppendSlot", BindWindow<AppendSlot>, METH_VARARGS, nullptr},
    {"ArrangeSlot", BindWindow<ArrangeSlot>, METH_VARARGS, nullptr},
    {"SetSlot", BindWindow<SetSlot>, METH_VARARGS, nullptr},
    {"ClearSlot", BindWindow<ClearSlot>, METH_VARARGS, nullptr},
    {"ClearAllSlot", BindWindow<ClearAllSlot>, METH_VARARGS, nullptr},
    {"HasSlot", BindWindow<HasSlot>, METH_VARARGS, nullptr},
    {"GetSlotCount", BindWindow<GetSlotCount>, METH_VARARGS, nullptr},
    {"RefreshSlot", BindWindow<RefreshSlot>, METH_VARARGS, nullptr},
    {"SetSlotCount", BindWindow<SetSlotCount>, METH_VARARGS, nullptr},
    {"SetSlotCountNew", BindWindow<SetSlotCountNew>, METH_VARARGS, nullptr},
    {"SetSlotCoolTime", BindWindow<SetSlotCoolTime>, METH_VARARGS, nullptr},
    {"GetSlotCoolTime", BindWindow<GetSlotCoolTime>, METH_VARARGS, nullptr},
    {"SetSlotDiffuseColor", BindWindow<SetSlotDiffuseColor>, METH_VARARGS, nullptr},
    {"ActivateSlot", BindWindow<ActivateSlot>, METH_VARARGS, nullptr},
    {"DeactivateSlot", BindWindow<DeactivateSlot>, METH_VARARGS, nullptr},
    {"IsActivatedSlot", BindWindow<IsActivatedSlot>, METH_VARARGS, nullptr},
    {"EnableSlot", BindWindow<EnableSlot>, METH_VARARGS, nullptr},
    {"DisableSlot", BindWindow<DisableSlot>, METH_VARARGS, nullptr},
    {"LockSlot", BindWindow<LockSlot>, METH_VARARGS, nullptr},
    {"UnlockSlot", BindWindow<UnlockSlot>, METH_VARARGS, nullptr},
    {"SelectSlot", BindWindow<SelectSlot>, METH_VARARGS, nullptr},
    {"ClearSelected", BindWindow<ClearSelected>, METH_VARARGS, nullptr},
    {"IsSelectedSlot", BindWindow<IsSelectedSlot>, METH_VARARGS, nullptr},
    {"GetSelectedSlotCount", BindWindow<GetSelectedSlotCount>, METH_VARARGS, nullptr},
    {"GetSelectedSlotNumber", BindWindow<GetSelectedSlotNumber>, METH_VARARGS, nullptr},
    {"ShowSlotBaseImage", BindWindow<ShowSlotBaseImage>, METH_VARARGS, nullptr},
    {"HideSlotBaseImage", BindWindow<HideSlotBaseImage>, METH_VARARGS, nullptr},
    {"SetSlotBaseImage", BindWindow<SetSlotBaseImage>, METH_VARARGS, nullptr},
    {"SetSlotStyle", BindWindow<SetSlotStyle>, METH_VARARGS, nullptr},
    {"SetSlotType", BindWindow<SetSlotType>, METH_VARARGS, nullptr},
    {"SetUseMode", BindWindow<SetUseMode>, METH_VARARGS, nullptr},
    {"SetUsableItem", BindWindow<SetUsableItem>, METH_VARARGS, nullptr},
    {"SetAlwaysRenderCoverButton", BindWindow<SetAlwaysRenderCoverButton>, METH_VARARGS, nullptr},
    {"SetCoverButton", BindWindow<SetCoverButton>, METH_VARARGS, nullptr},
    {"EnableCoverButton", BindWindow<EnableCoverButton>, METH_VARARGS, nullptr},
    {"DisableCoverButton", BindWindow<DisableCoverButton>, METH_VARARGS, nullptr},
    {"IsDisableCoverButton", BindWindow<IsDisableCoverButton>, METH_VARARGS, nullptr},
    {"AppendSlotButton", BindWindow<AppendSlotButton>, METH_VARARGS, nullptr},
    {"ShowSlotButton", BindWindow<ShowSlotButton>, METH_VARARGS, nullptr},
    {"HideAllSlotButton", BindWindow<HideAllSlotButton>, METH_VARARGS, nullptr},
    {"AppendRequirementSignImage", BindWindow<AppendRequirementSignImage>, METH_VARARGS, nullptr},
    {"ShowRequirementSign", BindWindow<ShowRequirementSign>, METH_VARARGS, nullptr},
    {"HideRequirementSign", BindWindow<HideRequirementSign>, METH_VARARGS, nullptr},
    // Kept for old scripts; it does nothing.
    {"SetToggleSlot", BindOrNone<NoEffect>, METH_VARARGS, nullptr},
};

} // namespace

// Copies the entries to the end of the shared table; initwndMgr calls it as the last of the three
// groups, just before the terminator.
void AppendSlotMethods(std::vector<PyMethodDef>& methods)
{
    methods.insert(methods.end(), std::begin(kSlotMethods), std::end(kSlotMethods));
}
} // namespace wndscript
