// The renderTarget script module behind the model preview windows: it selects, dresses and
// animates the character model of a render target and moves its camera. A missing or ill-typed
// argument raises the bad-argument error; an index without a render target, a hidden target or a
// target without a model makes a function do nothing and answer None. The render target is held
// for the whole call, so a script that destroys it meanwhile cannot pull it away.
#include "script/ScriptArguments.h"

#include "actor/ActorModules.h"
#include "actor/InstanceRenderTargetModel.h"
#include "graphics/RenderTargetManager.h"
#include "interface/AbstractApplication.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

#include <optional>
#include <string>

namespace
{
using scriptbind::BindOrRaise;

using TTarget = CRenderTargetManager::TRenderTargetPtr;

// Distance from the start of the range to the index that GetFreeIndex answers when the range is
// full.
constexpr int kFreeIndexFallbackOffset = 20;
// Position among an item's values at which SetHair reads the hair number.
constexpr uint32_t kHairValueIndex = 3;

// Returns an owning pointer, or null if there is no manager or no target at the index. Callers
// keep it in a local variable for as long as they use the target or its model.
TTarget Target(int index)
{
    CRenderTargetManager* targets = CRenderTargetManager::InstancePtr();
    return targets ? targets->GetRenderTarget(index) : nullptr;
}

// The model instance of a target that is shown, or null.
CInstanceBase* VisibleModel(const TTarget& target)
{
    if (!target || !target->IsShow())
        return nullptr;
    // The cast yields null for a target without a model and for a model of another kind, so both
    // count as having no instance.
    auto* model = dynamic_cast<CInstanceRenderTargetModel*>(target->GetModel());
    return model ? model->GetInstance() : nullptr;
}

// Runs f on the visible model of the index; the target is held meanwhile.
template <typename F>
void OnVisibleModel(int index, F&& f)
{
    const TTarget target = Target(index);
    if (CInstanceBase* instance = VisibleModel(target))
        f(*instance);
}

void SelectModel(int index, int race)
{
    // Works on the target itself and not through OnVisibleModel, so a model can be selected while
    // the target is still hidden.
    if (const TTarget target = Target(index))
        target->SelectModel(static_cast<uint32_t>(race), false);
}

// Must reach hidden targets too, or a target once hidden could not be shown again.
void SetVisibility(int index, int shown)
{
    if (const TTarget target = Target(index))
        target->SetVisibility(shown != 0);
}

void SetBackground(int index, std::string file)
{
    const TTarget target = Target(index);
    IAbstractApplication* application = IAbstractApplication::GetSingletonPtr();
    if (!target || !application)
        return;
    // The background gets the size of the application window, not that of the preview, which is
    // why the application has to exist as well.
    target->SetBackground(file.c_str(), static_cast<float>(application->GetWidth()),
                          static_cast<float>(application->GetHeight()));
}

void SetArmor(int index, int vnum)
{
    OnVisibleModel(index, [&](CInstanceBase& model) { model.ChangeArmor(static_cast<uint32_t>(vnum)); });
}

void SetWeapon(int index, int vnum)
{
    OnVisibleModel(index, [&](CInstanceBase& model) {
        const auto weapon = static_cast<uint32_t>(vnum);
        // Setting the weapon already worn changes nothing and so does not restart the motion.
        if (weapon == model.GetPart(CActorInstance::PART_WEAPON))
            return;
        // The motion mode depends on the weapon held, so it is refreshed after a successful
        // change; if the weapon is refused, the model keeps its current motion.
        if (model.SetWeapon(weapon, 0))
            model.RefreshMotionMode(CInstanceBase::MOTION_WAIT, true);
    });
}

// The value has two meanings. If the third argument is missing or 0, it is an item number and the
// hair is looked up in the item's data; otherwise it is the hair number itself.
void SetHair(int index, int value, std::optional<int> isHairId)
{
    OnVisibleModel(index, [&](CInstanceBase& model) {
        uint32_t hair = static_cast<uint32_t>(value);
        if (isHairId.value_or(0) == 0)
        {
            CItemManager* items = CItemManager::InstancePtr();
            CItemData* item = nullptr;
            // An unknown item leaves the present hair as it is.
            if (!items || !items->GetItemDataPointer(static_cast<uint32_t>(value), &item) || !item)
                return;
            hair = static_cast<uint32_t>(item->GetValue(kHairValueIndex));
        }
        model.SetHair(hair);
    });
}

void SetRotation(int index, int on)
{
    if (const TTarget target = Target(index))
        target->SetRotation(on != 0);
}

void SetAcce(int index, int id)
{
    OnVisibleModel(index, [&](CInstanceBase& model) { model.SetAcce(static_cast<uint32_t>(id)); });
}

void SetWing(int index, int id)
{
    OnVisibleModel(index, [&](CInstanceBase& model) { model.SetWing(static_cast<uint32_t>(id)); });
}

void SetMount(int index, int race)
{
    OnVisibleModel(index, [&](CInstanceBase& model) { model.MountHorse(static_cast<uint32_t>(race)); });
}

void ResetModel(int index)
{
    if (const TTarget target = Target(index))
        target->ResetModel();
}

// Clears the targets of all indices, not just one.
void Destroy()
{
    if (CRenderTargetManager* targets = CRenderTargetManager::InstancePtr())
        targets->ClearRenderTargets();
}

void SetModelV3Eye(int index, float x, float y, float z)
{
    if (const TTarget target = Target(index))
        target->SetModelV3Eye(x, y, z);
}

void SetModelV3Target(int index, float x, float y, float z)
{
    if (const TTarget target = Target(index))
        target->SetModelV3Target(x, y, z);
}

// Searches from first up to but not including end. If 2, 3 and 4 are taken, a call with 2 and 5
// answers 2 + 20 = 22; an empty range gives the same kind of answer. Without a manager no index
// has a target, so a range that is not empty answers first.
int GetFreeIndex(int first, int end)
{
    for (int index = first; index < end; ++index)
    {
        if (!Target(index))
            return index;
    }
    return first + kFreeIndexFallbackOffset;
}

void SetModelRender(int index, int on)
{
    if (const TTarget target = Target(index))
        target->SetModelRender(on != 0);
}

void AddAffect(int index, int type)
{
    OnVisibleModel(index, [&](CInstanceBase& model) { model.AddPreviewEffect(static_cast<uint32_t>(type)); });
}

void RemoveAffect(int index, int handle)
{
    OnVisibleModel(index, [&](CInstanceBase& model) { model.RemovePreviewEffect(static_cast<uint32_t>(handle)); });
}

void ClearAffect(int index)
{
    OnVisibleModel(index, [](CInstanceBase& model) { model.ClearPreviewEffects(); });
}

// Answers false, not None, for an index without a target.
bool IsShow(int index)
{
    const TTarget target = Target(index);
    return target && target->IsShow();
}

void Zoom(int index, int steps)
{
    const TTarget target = Target(index);
    IAbstractApplication* application = IAbstractApplication::GetSingletonPtr();
    // The model serves only as a condition here; the zoom itself acts on the target.
    if (!VisibleModel(target) || !application)
        return;
    // The factor is relative to 1: no steps leave it at 1.0, and 2 steps at a zoom step of 0.05
    // would give 1.1. Negative steps bring it below 1.
    target->Zoom(1.0f + static_cast<float>(steps) * application->GetZoomStep());
}

void SetScale(int index, float scale)
{
    if (const TTarget target = Target(index))
        target->SetScale(scale);
}

void RotateEyeAroundTarget(int index, float angleA, float angleB)
{
    const TTarget target = Target(index);
    if (VisibleModel(target))
        target->RotateEyeAroundTarget(angleA, angleB);
}

// Builds its own Python result because there are three answers: None without a visible model, 1 if
// the motion was started and 0 if it was not.
PyObject* SetMotionIndex(int index, int motion)
{
    const TTarget target = Target(index);
    CInstanceBase* model = VisibleModel(target);
    if (!model)
        return Py_BuildNone();
    // The preview keeps playing the chosen motion until another is chosen.
    const bool played = model->GetGraphicThingInstanceRef().InterceptLoopMotion(static_cast<uint16_t>(motion), 0.1f);
    return PyLong_FromLong(played ? 1 : 0);
}

// The binding templates derive the argument conversion from each function's signature, so changing
// a parameter here changes what scripts must pass. The row of nulls ends the table and has to stay
// last.
PyMethodDef s_methods[] = {
    {"SelectModel", BindOrRaise<SelectModel>, METH_VARARGS, nullptr},
    {"SetVisibility", BindOrRaise<SetVisibility>, METH_VARARGS, nullptr},
    {"SetBackground", BindOrRaise<SetBackground>, METH_VARARGS, nullptr},
    {"SetArmor", BindOrRaise<SetArmor>, METH_VARARGS, nullptr},
    {"SetWeapon", BindOrRaise<SetWeapon>, METH_VARARGS, nullptr},
    {"SetHair", BindOrRaise<SetHair>, METH_VARARGS, nullptr},
    {"SetRotation", BindOrRaise<SetRotation>, METH_VARARGS, nullptr},
    {"SetAcce", BindOrRaise<SetAcce>, METH_VARARGS, nullptr},
    {"SetWing", BindOrRaise<SetWing>, METH_VARARGS, nullptr},
    {"SetMount", BindOrRaise<SetMount>, METH_VARARGS, nullptr},
    {"ResetModel", BindOrRaise<ResetModel>, METH_VARARGS, nullptr},
    {"Destroy", BindOrRaise<Destroy>, METH_VARARGS, nullptr},
    {"SetModelV3Eye", BindOrRaise<SetModelV3Eye>, METH_VARARGS, nullptr},
    {"SetModelV3Target", BindOrRaise<SetModelV3Target>, METH_VARARGS, nullptr},
    {"GetFreeIndex", BindOrRaise<GetFreeIndex>, METH_VARARGS, nullptr},
    {"SetModelRender", BindOrRaise<SetModelRender>, METH_VARARGS, nullptr},
    {"AddAffect", BindOrRaise<AddAffect>, METH_VARARGS, nullptr},
    {"RemoveAffect", BindOrRaise<RemoveAffect>, METH_VARARGS, nullptr},
    {"ClearAffect", BindOrRaise<ClearAffect>, METH_VARARGS, nullptr},
    {"IsShow", BindOrRaise<IsShow>, METH_VARARGS, nullptr},
    {"Zoom", BindOrRaise<Zoom>, METH_VARARGS, nullptr},
    {"SetScale", BindOrRaise<SetScale>, METH_VARARGS, nullptr},
    {"RotateEyeAroundTarget", BindOrRaise<RotateEyeAroundTarget>, METH_VARARGS, nullptr},
    {"SetMotionIndex", BindOrRaise<SetMotionIndex>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The size of -1 tells Python that the module keeps its state in globals and so does not support
// sub-interpreters.
PyModuleDef s_module = {
    PyModuleDef_HEAD_INIT, "renderTarget", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

// Returns a new reference to the module, or null with a Python error set if it could not be
// created.
PyObject* initrenderTarget()
{
    return PyModule_Create(&s_module);
}
