// The switchbot script module: the switchbot window edits the wanted attributes of its slots,
// reads the attribute maxima of the items in them and starts and stops slots. A slot,
// alternative, index or attribute type is read as a byte; a bad argument list does nothing and
// answers None.
#include "gamedata/GameDataModules.h"

#include "gamedata/PythonSwitchbot.h"
#include "interface/AbstractGameRequests.h"
#include "script/ScriptArguments.h"

#include <optional>
#include <vector>

namespace
{
using namespace scriptbind;

CPythonSwitchbot* Switchbot()
{
    return Require<CPythonSwitchbot>("switchbot: the switchbot state");
}

// The flag bytes as the server sent them; 0 beyond the table.
int IsActive(CPythonSwitchbot& switchbot, TByte slot)
{
    return slot.value < SWITCHBOT_TABLE_SLOT_COUNT ? switchbot.GetSwitchbotData().active[slot.value] : 0;
}

int IsFinished(CPythonSwitchbot& switchbot, TByte slot)
{
    return slot.value < SWITCHBOT_TABLE_SLOT_COUNT ? switchbot.GetSwitchbotData().finished[slot.value] : 0;
}

PyObject* GetAttribute(CPythonSwitchbot& switchbot, TByte slot, TByte alternative, TByte index)
{
    const TSwitchbotAttribute attribute = switchbot.GetAttribute(slot.value, alternative.value, index.value);
    return Py_BuildValue("(ii)", int(attribute.bType), int(attribute.sValue));
}

void SetAttribute(CPythonSwitchbot& switchbot, TByte slot, TByte alternative, TByte index, TByte type, int value)
{
    switchbot.SetAttribute(slot.value, alternative.value, index.value, type.value, static_cast<int16_t>(value));
}

PyObject* GetAttributesForSet(CPythonSwitchbot& switchbot, TByte slot)
{
    std::vector<TSwitchbotAttribute> attributes;
    switchbot.GetAttributesForSet(switchbot.GetAttributeSetIndex(slot.value), attributes);
    PyObject* list = PyList_New(0);
    for (const TSwitchbotAttribute& attribute : attributes)
    {
        PyObject* pair = Py_BuildValue("(ii)", int(attribute.bType), int(attribute.sValue));
        if (!list || !pair || PyList_Append(list, pair) < 0)
        {
            Py_XDECREF(pair);
            Py_XDECREF(list);
            return nullptr;
        }
        Py_DECREF(pair);
    }
    return list;
}

int GetAttributeMaxValue(CPythonSwitchbot& switchbot, TByte slot, TByte type)
{
    return switchbot.GetAttributeMaxValue(switchbot.GetAttributeSetIndex(slot.value), type.value);
}

int GetVnumAttributeMaxValue(CPythonSwitchbot& switchbot, int vnum, TByte type)
{
    const int set = switchbot.GetVnumAttributeSetIndex(static_cast<uint32_t>(vnum));
    if (set < 0)
        return -1;
    return switchbot.GetAttributeMaxValue(set, type.value);
}

void ClearSlot(CPythonSwitchbot& switchbot, TByte slot)
{
    switchbot.ClearSlot(slot.value);
}

void Start(CPythonSwitchbot& switchbot, TByte slot, std::optional<int> force)
{
    if (slot.value >= SWITCHBOT_TABLE_SLOT_COUNT)
        return;
    std::vector<TSwitchbotAttributeAlternative> alternatives;
    switchbot.GetSlotAlternatives(slot.value, alternatives);
    if (IAbstractGameRequests* stream = IAbstractGameRequests::GetSingletonPtr())
        stream->SendSwitchbotStartPacket(slot.value, alternatives, force.value_or(0) != 0);
}

// Slot 6 is still sent, as the server expects; larger slots are not.
void Stop(CPythonSwitchbot&, TByte slot)
{
    if (slot.value > SWITCHBOT_TABLE_SLOT_COUNT)
        return;
    if (IAbstractGameRequests* stream = IAbstractGameRequests::GetSingletonPtr())
        stream->SendSwitchbotStopPacket(slot.value);
}

PyMethodDef s_methods[] = {
    {"IsActive", BindOrNone<IsActive, Switchbot>, METH_VARARGS, nullptr},
    {"IsFinished", BindOrNone<IsFinished, Switchbot>, METH_VARARGS, nullptr},
    {"GetAttribute", BindOrNone<GetAttribute, Switchbot>, METH_VARARGS, nullptr},
    {"SetAttribute", BindOrNone<SetAttribute, Switchbot>, METH_VARARGS, nullptr},
    {"GetAttributesForSet", BindOrNone<GetAttributesForSet, Switchbot>, METH_VARARGS, nullptr},
    {"GetAttributeMaxValue", BindOrNone<GetAttributeMaxValue, Switchbot>, METH_VARARGS, nullptr},
    {"GetVnumAttributeMaxValue", BindOrNone<GetVnumAttributeMaxValue, Switchbot>, METH_VARARGS, nullptr},
    {"ClearSlot", BindOrNone<ClearSlot, Switchbot>, METH_VARARGS, nullptr},
    {"Start", BindOrNone<Start, Switchbot>, METH_VARARGS, nullptr},
    {"Stop", BindOrNone<Stop, Switchbot>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "switchbot", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

constexpr SConstant kConstants[] = {
    {"SLOT_COUNT", SWITCHBOT_WINDOW_SLOT_COUNT},
    {"ALTERNATIVE_COUNT", SWITCHBOT_ALTERNATIVE_COUNT},
};
} // namespace

PyObject* initswitchbot()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
