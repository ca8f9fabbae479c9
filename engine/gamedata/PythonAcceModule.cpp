// The acce script module: the sash window reads the material slots, price and result, and sends
// its requests. The requests never change the state: it changes when the server answers. A bad
// argument list raises the bad-argument error.
#include "gamedata/GameDataModules.h"

#include "gamedata/PythonAcce.h"
#include "interface/AbstractGameRequests.h"
#include "script/ScriptArguments.h"

namespace
{
using namespace scriptbind;

// Named in the method table as the source of the CPythonAcce argument.
CPythonAcce* Acce()
{
    return Require<CPythonAcce>("acce: the sash window state");
}

// The same for functions that send: it supplies their connection argument.
IAbstractGameRequests* Stream()
{
    return Require<IAbstractGameRequests>("acce: the game connection");
}

// The script passes three numbers; window type and cell are joined into one position for the
// packet.
void Add(IAbstractGameRequests& stream, TByte windowType, TWord cell, TByte slot)
{
    stream.SendAcceAddPacket(TItemPos{windowType.value, cell.value}, slot.value);
}

void Remove(IAbstractGameRequests& stream, TByte slot)
{
    stream.SendAcceRemovePacket(slot.value);
}

void SendCloseRequest(IAbstractGameRequests& stream)
{
    stream.SendAcceClosePacket();
}

// Only once the second material is in place is there anything to combine.
void SendRefineRequest(CPythonAcce& acce, IAbstractGameRequests& stream)
{
    uint8_t windowType = 0;
    uint16_t cell = 0;
    // An emptied slot still reads successfully but has window type 0, so both tests are needed.
    if (!acce.GetAttachedItem(1, &windowType, &cell) || windowType == 0)
        return;
    stream.SendAcceRefinePacket();
}

PyObject* GetAttachedItem(CPythonAcce& acce, int slot)
{
    uint8_t windowType = 0;
    uint16_t cell = 0;
    // The range is checked on the int before the cast: 256 would otherwise shrink to 0 and return
    // the first slot's item.
    if (slot < 0 || slot >= CPythonAcce::WINDOW_MAX_MATERIALS ||
        !acce.GetAttachedItem(static_cast<uint8_t>(slot), &windowType, &cell))
        return Py_BuildValue("(ii)", 0, 0);
    // An empty slot also gives (0, 0), so the script sees no difference between it and a slot out
    // of range.
    return Py_BuildValue("(ii)", int(windowType), int(cell));
}

int64_t GetPrice(CPythonAcce& acce)
{
    return acce.GetPrice();
}

PyObject* GetResultItem(CPythonAcce& acce)
{
    uint32_t vnum = 0, minAbs = 0, maxAbs = 0;
    acce.GetResultItem(&vnum, &minAbs, &maxAbs);
    return Py_BuildValue("(III)", vnum, minAbs, maxAbs);
}

// Resets the local state only and sends nothing; SendCloseRequest is the call that tells the
// server.
void Clear(CPythonAcce& acce)
{
    acce.Clear();
}

// The providers after each function stand in the order of its leading reference parameters, as
// with Acce and Stream for SendRefineRequest; script arguments fill the remaining ones. The null
// row ends the table.
PyMethodDef s_methods[] = {
    {"Add", BindOrRaise<Add, Stream>, METH_VARARGS, nullptr},
    {"Remove", BindOrRaise<Remove, Stream>, METH_VARARGS, nullptr},
    {"SendCloseRequest", BindOrRaise<SendCloseRequest, Stream>, METH_VARARGS, nullptr},
    {"SendRefineRequest", BindOrRaise<SendRefineRequest, Acce, Stream>, METH_VARARGS, nullptr},
    {"GetAttachedItem", BindOrRaise<GetAttachedItem, Acce>, METH_VARARGS, nullptr},
    {"GetPrice", BindOrRaise<GetPrice, Acce>, METH_VARARGS, nullptr},
    {"GetResultItem", BindOrRaise<GetResultItem, Acce>, METH_VARARGS, nullptr},
    {"Clear", BindOrRaise<Clear, Acce>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The size -1 tells Python that the module keeps its state in globals and has no per-module
// storage.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "acce", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

// Taken from the class's enum, so scripts and C++ share the same numbers.
constexpr SConstant kConstants[] = {
    {"ABSORPTION_SOCKET", CPythonAcce::ABSORPTION_SOCKET},
    {"ABSORBED_SOCKET", CPythonAcce::ABSORBED_SOCKET},
    {"CLEAN_ATTR_VALUE0", CPythonAcce::CLEAN_ATTR_VALUE0},
    {"WINDOW_MAX_MATERIALS", CPythonAcce::WINDOW_MAX_MATERIALS},
    {"CLEAN_ATTR_VALUE_FIELD", CPythonAcce::CLEAN_ATTR_VALUE_FIELD},
    {"LIMIT_RANGE", CPythonAcce::LIMIT_RANGE},
    {"ACCE_REVERSAL_VNUM_1", CPythonAcce::ACCE_REVERSAL_VNUM_1},
    {"ACCE_REVERSAL_VNUM_2", CPythonAcce::ACCE_REVERSAL_VNUM_2},
};
} // namespace

PyObject* initacce()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
