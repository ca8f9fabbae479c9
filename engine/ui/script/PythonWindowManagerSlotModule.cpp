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

PyObject* ArrangeSlot(TWindow w, int start, int columns, int rows, int cellWidth, int cellHeight, int horizontalGap, int verticalGap)
{
    if (!w->IsType(CGridSlotWindow::Type()))
    {
        TraceError("wndMgr.ArrangeSlot : not a grid window");
        return Fail();
    }
    static_cast<CGridSlotWindow*>(w.window)->ArrangeSlot(start, columns, rows, cellWidth, cellHeight, horizontalGap, verticalGap);
    return Py_BuildNone();
}

PyObject* SetSlotBaseImage(TWindow w, std::string fileName, float r, float g, float b, float a)
{
    if (!w->IsType(CSlotWindow::Type()))
    {
        TraceError("wndMgr.ArrangeSlot : not a slot window");
        return Fail();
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
    return image;
}

PyObject* SetSlot(TSlot w, int slotNumber, int itemIndex, int width, int height, int image,
                  std::optional<scriptbind::TTupleOf<float, 4>> color)
{
    // The optional colour: a tuple of exactly four numbers.
    const CSlotWindow::TColor diffuse = color ? color->values : CSlotWindow::TColor{1.0f, 1.0f, 1.0f, 1.0f};
    CGraphicImage* icon = nullptr;
    if (image != 0 && !(icon = FindIconImage(image)))
        return Fail();
    w->SetSlot(slotNumber, itemIndex, uint8_t(width), uint8_t(height), icon, diffuse);
    return Py_BuildNone();
}

PyObject* GetSlotCoolTime(TSlot w, int slotNumber)
{
    float coolTime = 0.0f, elapsed = 0.0f;
    w->GetSlotCoolTime(slotNumber, &coolTime, &elapsed);
    return Py_BuildValue("ff", double(coolTime), double(elapsed));
}

void ActivateSlot(TSlot w, int slotNumber, std::optional<float> r, std::optional<float> g, std::optional<float> b, std::optional<float> a)
{
    w->ActivateSlot(slotNumber, {r.value_or(1.0f), g.value_or(1.0f), b.value_or(1.0f), a.value_or(1.0f)});
}

#define SLOT_METHOD(name, fn) PyMethodDef{name, M<fn>, METH_VARARGS, nullptr}

const PyMethodDef kSlotMethods[] = {
    SLOT_METHOD("AppendSlot", +[](TSlot w, int number, int x, int y, int width, int height) { w->AppendSlot(number, x, y, width, height); }),
    SLOT_METHOD("ArrangeSlot", ArrangeSlot),
    SLOT_METHOD("SetSlot", SetSlot),
    SLOT_METHOD("ClearSlot", +[](TSlot w, int number) { w->ClearSlot(number); }),
    SLOT_METHOD("ClearAllSlot", +[](TSlot w) { w->ClearAllSlot(); }),
    SLOT_METHOD("HasSlot", +[](TSlot w, int number) { return w->HasSlot(number); }),
    SLOT_METHOD("GetSlotCount", +[](TSlot w) { return int(w->GetSlotCount()); }),
    SLOT_METHOD("RefreshSlot", +[](TSlot w) { w->RefreshSlot(); }),
    SLOT_METHOD("SetSlotCount", +[](TSlot w, int number, int count) { w->SetSlotCount(number, count); }),
    SLOT_METHOD("SetSlotCountNew", +[](TSlot w, int number, int grade, int count) { w->SetSlotCountNew(number, grade, count); }),
    SLOT_METHOD("SetSlotCoolTime", +[](TSlot w, int number, float coolTime, std::optional<float> elapsed) {
        w->SetSlotCoolTime(number, coolTime, elapsed.value_or(0.0f));
    }),
    SLOT_METHOD("GetSlotCoolTime", GetSlotCoolTime),
    SLOT_METHOD("SetSlotDiffuseColor", +[](TSlot w, int number, int colorType) { w->SetSlotDiffuseColor(number, colorType); }),
    SLOT_METHOD("ActivateSlot", ActivateSlot),
    SLOT_METHOD("DeactivateSlot", +[](TSlot w, int number) { w->DeactivateSlot(number); }),
    SLOT_METHOD("IsActivatedSlot", +[](TSlot w, int number) { return w->IsActivatedSlot(number); }),
    SLOT_METHOD("EnableSlot", +[](TSlot w, int number) { w->EnableSlot(number); }),
    SLOT_METHOD("DisableSlot", +[](TSlot w, int number) { w->DisableSlot(number); }),
    SLOT_METHOD("LockSlot", +[](TSlot w, int number) { w->LockSlot(number); }),
    SLOT_METHOD("UnlockSlot", +[](TSlot w, int number) { w->UnlockSlot(number); }),
    SLOT_METHOD("SelectSlot", +[](TSlot w, int number) { w->SelectSlot(number); }),
    SLOT_METHOD("ClearSelected", +[](TSlot w) { w->ClearSelected(); }),
    SLOT_METHOD("IsSelectedSlot", +[](TSlot w, int number) { return w->IsSelectedSlot(number); }),
    SLOT_METHOD("GetSelectedSlotCount", +[](TSlot w) { return int(w->GetSelectedSlotCount()); }),
    SLOT_METHOD("GetSelectedSlotNumber", +[](TSlot w, int index) { return int(w->GetSelectedSlotNumber(index)); }),
    SLOT_METHOD("ShowSlotBaseImage", +[](TSlot w, int number) { w->ShowSlotBaseImage(number); }),
    SLOT_METHOD("HideSlotBaseImage", +[](TSlot w, int number) { w->HideSlotBaseImage(number); }),
    SLOT_METHOD("SetSlotBaseImage", SetSlotBaseImage),
    SLOT_METHOD("SetSlotStyle", +[](TSlot w, int style) { w->SetSlotStyle(style); }),
    SLOT_METHOD("SetSlotType", +[](TSlot w, int type) { w->SetSlotType(type); }),
    SLOT_METHOD("SetUseMode", +[](TSlot w, int mode) { w->SetUseMode(mode); }),
    SLOT_METHOD("SetUsableItem", +[](TSlot w, int usable) { w->SetUsableItem(usable); }),
    SLOT_METHOD("SetAlwaysRenderCoverButton", +[](TSlot w, int number, TFlag always) { w->SetAlwaysRenderCoverButton(number, always.value); }),
    SLOT_METHOD("SetCoverButton", +[](TSlot w, int number, std::string up, std::string over, std::string down, std::string disable,
                                       int leftToButton, int rightToButton) {
        w->SetCoverButton(number, up.c_str(), over.c_str(), down.c_str(), disable.c_str(), leftToButton != 0, rightToButton != 0);
    }),
    SLOT_METHOD("EnableCoverButton", +[](TSlot w, int number) { w->EnableCoverButton(number); }),
    SLOT_METHOD("DisableCoverButton", +[](TSlot w, int number) { w->DisableCoverButton(number); }),
    SLOT_METHOD("IsDisableCoverButton", +[](TSlot w, int number) { return w->IsDisableCoverButton(number); }),
    SLOT_METHOD("AppendSlotButton", +[](TSlot w, std::string up, std::string over, std::string down) {
        w->AppendSlotButton(up.c_str(), over.c_str(), down.c_str());
    }),
    SLOT_METHOD("ShowSlotButton", +[](TSlot w, int number) { w->ShowSlotButton(number); }),
    SLOT_METHOD("HideAllSlotButton", +[](TSlot w) { w->HideAllSlotButton(); }),
    SLOT_METHOD("AppendRequirementSignImage", +[](TSlot w, std::string fileName) { w->AppendRequirementSignImage(fileName.c_str()); }),
    SLOT_METHOD("ShowRequirementSign", +[](TSlot w, int number) { w->ShowRequirementSign(number); }),
    SLOT_METHOD("HideRequirementSign", +[](TSlot w, int number) { w->HideRequirementSign(number); }),
    // Kept for old scripts; it does nothing.
    PyMethodDef{"SetToggleSlot", +[](PyObject*, PyObject*) { return Py_BuildNone(); }, METH_VARARGS, nullptr},
};

#undef SLOT_METHOD
} // namespace

void AppendSlotMethods(std::vector<PyMethodDef>& methods)
{
    methods.insert(methods.end(), std::begin(kSlotMethods), std::end(kSlotMethods));
}
} // namespace wndscript
