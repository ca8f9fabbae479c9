// The slot-window methods of "wndMgr". Every method checks that the window is a slot window
// (grid slot windows are); another window gives the failure answer.

#include "base/LogFile.h"
#include "ui/GraphicScriptHandles.h"
#include "ui/GridSlotWindow.h"
#include "ui/SlotWindow.h"
#include "ui/WindowManager.h"
#include "ui/script/WindowManagerScriptModule.h"
#include "ui/script/WindowScriptBinding.h"

namespace wndscript
{
namespace
{
using UI::CGridSlotWindow;
using UI::CSlotWindow;
using TSlot = TKind<CSlotWindow>;

// Takes a plain TWindow instead of TSlot because only the grid kind can be arranged, so the
// narrower check is made in the body before the cast. The seven numbers go to the grid as given,
// with no range check here.
PyObject* ArrangeSlot(TWindow w, int start, int columns, int rows, int cellWidth, int cellHeight, int horizontalGap,
                      int verticalGap)
{
    // This has to come before the static_cast below, which tests nothing at run time: treating a
    // plain slot window as a grid would be undefined behaviour.
    if (!w->IsType(CGridSlotWindow::Type()))
    {
        TraceError("wndMgr.ArrangeSlot : not a grid window");
        // Success and refusal both hand None to the script, so the log line is what tells them
        // apart.
        return NoneOnBadArgument();
    }
    static_cast<CGridSlotWindow*>(w.window)->ArrangeSlot(start, columns, rows, cellWidth, cellHeight, horizontalGap,
                                                         verticalGap);
    return Py_BuildNone();
}

// Does by hand the kind check that a TSlot parameter leaves to the binder. All four colour parts
// are required here, unlike in ActivateSlot, where each may be left out.
PyObject* SetSlotBaseImage(TWindow w, std::string fileName, float r, float g, float b, float a)
{
    if (!w->IsType(CSlotWindow::Type()))
    {
        TraceError("wndMgr.ArrangeSlot : not a slot window");
        return NoneOnBadArgument();
    }
    // fileName belongs to this call, so the pointer from c_str() is good only until the function
    // returns.
    static_cast<CSlotWindow*>(w.window)->SetSlotBaseImage(fileName.c_str(), r, g, b, a);
    return Py_BuildNone();
}

// The icon's image resource by its script handle; a stale or made-up handle is refused.
CGraphicImage* FindIconImage(int handle)
{
    CGraphicImage* image = CGraphicScriptHandles::FindImageResource(handle);
    if (!image)
        TraceError("wndMgr.SetSlot: %d is not an image handle", handle);
    // Null tells SetSlot to stop. The log line is already written by then, so the caller adds
    // none.
    return image;
}

// Fills one slot. Handle 0 means no icon, while any other handle has to resolve. The lookup comes
// before the window is touched, so a refused handle leaves the slot as it was. Without a colour
// the icon is given opaque white, 1.0 in each part.
PyObject* SetSlot(TSlot w, int slotNumber, int itemIndex, int width, int height, int image,
                  std::optional<scriptbind::TTupleOf<float, 4>> color)
{
    // The optional colour: a tuple of exactly four numbers.
    const CSlotWindow::TColor diffuse = color ? color->values : CSlotWindow::TColor{1.0f, 1.0f, 1.0f, 1.0f};
    CGraphicImage* icon = nullptr;
    // The lookup runs only for a nonzero handle, so 0 keeps icon null and logs nothing. For handle
    // 57 the result is stored in icon and tested in the same expression: null ends the call, an
    // image goes on to the window.
    if (image != 0 && !(icon = FindIconImage(image)))
        return NoneOnBadArgument();
    // Callers must keep width and height within 0..255, since the casts keep the low 8 bits: 2
    // stays 2, and 258 also arrives as 2.
    w->SetSlot(slotNumber, itemIndex, uint8_t(width), uint8_t(height), icon, diffuse);
    return Py_BuildNone();
}

// Answers a tuple of cool time and elapsed time, in that order, so a script can unpack two values.
PyObject* GetSlotCoolTime(TSlot w, int slotNumber)
{
    // Both start at zero, so the script reads (0.0, 0.0) and not garbage if the window leaves them
    // unwritten.
    float coolTime = 0.0f, elapsed = 0.0f;
    w->GetSlotCoolTime(slotNumber, &coolTime, &elapsed);
    // The "f" code reads a double from the variable arguments, which the casts make explicit. Two
    // codes build a tuple even without parentheses in the format.
    return Py_BuildValue("ff", double(coolTime), double(elapsed));
}

// Each colour part falls back to 1.0 on its own: slot 3 with 0.5 alone gives {0.5, 1.0, 1.0, 1.0}.
// The parts are positional, so a script that wants to set alpha must give the three before it.
void ActivateSlot(TSlot w, int slotNumber, std::optional<float> r, std::optional<float> g, std::optional<float> b,
                  std::optional<float> a)
{
    w->ActivateSlot(slotNumber, {r.value_or(1.0f), g.value_or(1.0f), b.value_or(1.0f), a.value_or(1.0f)});
}

// Like the other short forwarders below, this has no check of its own. The TSlot parameter makes
// the binder match the window first, and a refused argument keeps the body from running. The
// numbers themselves go on unchecked.
void AppendSlot(TSlot w, int number, int x, int y, int width, int height)
{
    w->AppendSlot(number, x, y, width, height);
}

void ClearSlot(TSlot w, int number)
{
    w->ClearSlot(number);
}

void ClearAllSlot(TSlot w)
{
    w->ClearAllSlot();
}

bool HasSlot(TSlot w, int number)
{
    return w->HasSlot(number);
}

int GetSlotCount(TSlot w)
{
    // The cast fixes the return type that the binder sees, whatever type the window counts in.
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

// grade comes before count. All three numbers are ints, so swapping two of them would compile and
// pass the binder unnoticed.
void SetSlotCountNew(TSlot w, int number, int grade, int count)
{
    w->SetSlotCountNew(number, grade, count);
}

// Without the last argument the elapsed time is 0.0: (slot, 10.0, 4.0) passes both times on,
// (slot, 10.0) passes 10.0 and 0.0.
void SetSlotCoolTime(TSlot w, int number, float coolTime, std::optional<float> elapsed)
{
    w->SetSlotCoolTime(number, coolTime, elapsed.value_or(0.0f));
}

// The colour is an int that the window interprets, not the four floats that SetSlot and
// ActivateSlot take.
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

// index is passed on unchecked, so the answer for an index outside the selection is up to the
// window. GetSelectedSlotCount gives a script its loop bound.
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

// usable reaches the window call as the int the script gave; it is not reduced to true or false
// here, as the side flags of SetCoverButton are.
void SetUsableItem(TSlot w, int usable)
{
    w->SetUsableItem(usable);
}

void SetAlwaysRenderCoverButton(TSlot w, int number, TFlag always)
{
    w->SetAlwaysRenderCoverButton(number, always.value);
}

// All four image names and both side flags must be given, since none of them is optional. The
// strings live only for this call, and so do the pointers taken from them.
void SetCoverButton(TSlot w, int number, std::string up, std::string over, std::string down, std::string disable,
                    int leftToButton, int rightToButton)
{
    // Any nonzero int counts as true, so 1, 2 and -1 have the same effect.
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

// The images are set per window and shown per slot: this takes no slot number, ShowSlotButton
// does, and HideAllSlotButton again takes none.
void AppendSlotButton(TSlot w, std::string up, std::string over, std::string down)
{
    w->AppendSlotButton(up.c_str(), over.c_str(), down.c_str());
}

void ShowSlotButton(TSlot w, int number)
{
    w->ShowSlotButton(number);
}

void HideAllSlotButton(TSlot w)
{
    w->HideAllSlotButton();
}

// Same split as for the slot button: the image is given for the window, and the show and hide
// calls name the slot.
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

// BindWhenReady tests HasWindowManager before it reads any argument, and NoneOnBadArgument
// supplies the answer when that test or an argument fails, so the bodies above can count on a
// window manager and converted arguments. A new method needs a row here to be visible to scripts.
// There is no null end entry, because the rows are copied into a longer list.
const PyMethodDef kSlotMethods[] = {
    {"AppendSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, AppendSlot>, METH_VARARGS, nullptr},
    {"ArrangeSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, ArrangeSlot>, METH_VARARGS, nullptr},
    {"SetSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, SetSlot>, METH_VARARGS, nullptr},
    {"ClearSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, ClearSlot>, METH_VARARGS, nullptr},
    {"ClearAllSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, ClearAllSlot>, METH_VARARGS, nullptr},
    {"HasSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, HasSlot>, METH_VARARGS, nullptr},
    {"GetSlotCount", BindWhenReady<HasWindowManager, NoneOnBadArgument, GetSlotCount>, METH_VARARGS, nullptr},
    {"RefreshSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, RefreshSlot>, METH_VARARGS, nullptr},
    {"SetSlotCount", BindWhenReady<HasWindowManager, NoneOnBadArgument, SetSlotCount>, METH_VARARGS, nullptr},
    {"SetSlotCountNew", BindWhenReady<HasWindowManager, NoneOnBadArgument, SetSlotCountNew>, METH_VARARGS, nullptr},
    {"SetSlotCoolTime", BindWhenReady<HasWindowManager, NoneOnBadArgument, SetSlotCoolTime>, METH_VARARGS, nullptr},
    {"GetSlotCoolTime", BindWhenReady<HasWindowManager, NoneOnBadArgument, GetSlotCoolTime>, METH_VARARGS, nullptr},
    {"SetSlotDiffuseColor", BindWhenReady<HasWindowManager, NoneOnBadArgument, SetSlotDiffuseColor>, METH_VARARGS,
     nullptr},
    {"ActivateSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, ActivateSlot>, METH_VARARGS, nullptr},
    {"DeactivateSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, DeactivateSlot>, METH_VARARGS, nullptr},
    {"IsActivatedSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, IsActivatedSlot>, METH_VARARGS, nullptr},
    {"EnableSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, EnableSlot>, METH_VARARGS, nullptr},
    {"DisableSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, DisableSlot>, METH_VARARGS, nullptr},
    {"LockSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, LockSlot>, METH_VARARGS, nullptr},
    {"UnlockSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, UnlockSlot>, METH_VARARGS, nullptr},
    {"SelectSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, SelectSlot>, METH_VARARGS, nullptr},
    {"ClearSelected", BindWhenReady<HasWindowManager, NoneOnBadArgument, ClearSelected>, METH_VARARGS, nullptr},
    {"IsSelectedSlot", BindWhenReady<HasWindowManager, NoneOnBadArgument, IsSelectedSlot>, METH_VARARGS, nullptr},
    {"GetSelectedSlotCount", BindWhenReady<HasWindowManager, NoneOnBadArgument, GetSelectedSlotCount>, METH_VARARGS,
     nullptr},
    {"GetSelectedSlotNumber", BindWhenReady<HasWindowManager, NoneOnBadArgument, GetSelectedSlotNumber>, METH_VARARGS,
     nullptr},
    {"ShowSlotBaseImage", BindWhenReady<HasWindowManager, NoneOnBadArgument, ShowSlotBaseImage>, METH_VARARGS, nullptr},
    {"HideSlotBaseImage", BindWhenReady<HasWindowManager, NoneOnBadArgument, HideSlotBaseImage>, METH_VARARGS, nullptr},
    {"SetSlotBaseImage", BindWhenReady<HasWindowManager, NoneOnBadArgument, SetSlotBaseImage>, METH_VARARGS, nullptr},
    {"SetSlotStyle", BindWhenReady<HasWindowManager, NoneOnBadArgument, SetSlotStyle>, METH_VARARGS, nullptr},
    {"SetSlotType", BindWhenReady<HasWindowManager, NoneOnBadArgument, SetSlotType>, METH_VARARGS, nullptr},
    {"SetUseMode", BindWhenReady<HasWindowManager, NoneOnBadArgument, SetUseMode>, METH_VARARGS, nullptr},
    {"SetUsableItem", BindWhenReady<HasWindowManager, NoneOnBadArgument, SetUsableItem>, METH_VARARGS, nullptr},
    {"SetAlwaysRenderCoverButton", BindWhenReady<HasWindowManager, NoneOnBadArgument, SetAlwaysRenderCoverButton>,
     METH_VARARGS, nullptr},
    {"SetCoverButton", BindWhenReady<HasWindowManager, NoneOnBadArgument, SetCoverButton>, METH_VARARGS, nullptr},
    {"EnableCoverButton", BindWhenReady<HasWindowManager, NoneOnBadArgument, EnableCoverButton>, METH_VARARGS, nullptr},
    {"DisableCoverButton", BindWhenReady<HasWindowManager, NoneOnBadArgument, DisableCoverButton>, METH_VARARGS,
     nullptr},
    {"IsDisableCoverButton", BindWhenReady<HasWindowManager, NoneOnBadArgument, IsDisableCoverButton>, METH_VARARGS,
     nullptr},
    {"AppendSlotButton", BindWhenReady<HasWindowManager, NoneOnBadArgument, AppendSlotButton>, METH_VARARGS, nullptr},
    {"ShowSlotButton", BindWhenReady<HasWindowManager, NoneOnBadArgument, ShowSlotButton>, METH_VARARGS, nullptr},
    {"HideAllSlotButton", BindWhenReady<HasWindowManager, NoneOnBadArgument, HideAllSlotButton>, METH_VARARGS, nullptr},
    {"AppendRequirementSignImage", BindWhenReady<HasWindowManager, NoneOnBadArgument, AppendRequirementSignImage>,
     METH_VARARGS, nullptr},
    {"ShowRequirementSign", BindWhenReady<HasWindowManager, NoneOnBadArgument, ShowRequirementSign>, METH_VARARGS,
     nullptr},
    {"HideRequirementSign", BindWhenReady<HasWindowManager, NoneOnBadArgument, HideRequirementSign>, METH_VARARGS,
     nullptr},
    // Kept for old scripts; it does nothing.
    {"SetToggleSlot", BindOrNone<NoEffect>, METH_VARARGS, nullptr},
};

} // namespace

// Adds the rows behind whatever the list already holds. The copied name pointers refer to string
// literals and stay valid. Python function objects keep a pointer to their PyMethodDef, so the
// list must be complete before Python gets it: a later insert may reallocate and move the rows.
void AppendSlotMethods(std::vector<PyMethodDef>& methods)
{
    methods.insert(methods.end(), std::begin(kSlotMethods), std::end(kSlotMethods));
}
} // namespace wndscript
