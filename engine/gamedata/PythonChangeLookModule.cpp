// The changelook script module: the change-look window reads the cost and the material slots
// and sends its requests. The requests never change the state: it changes when the server
// confirms. A bad argument list does nothing and answers None.
#include "gamedata/GameDataModules.h"

#include "gamedata/PythonChangeLook.h"
#include "interface/AbstractGameRequests.h"
#include "script/ScriptArguments.h"

namespace
{
using namespace scriptbind;

// Serves as the fetcher argument of BindOrNone in the method table, so each handler gets its
// object as a reference and holds no pointer between calls.
CPythonChangeLook* ChangeLook()
{
    return Require<CPythonChangeLook>("changelook: the change-look state");
}

IAbstractGameRequests* Stream()
{
    return Require<IAbstractGameRequests>("changelook: the game connection");
}

void SendCloseRequest(IAbstractGameRequests& stream)
{
    stream.SendChangeLookClosePacket();
}

void SendRefineRequest(IAbstractGameRequests& stream)
{
    stream.SendChangeLookRefinePacket();
}

void Add(IAbstractGameRequests& stream, int windowType, int cell, int slot)
{
    // The casts fit the packet's fields: window type and slot keep their low 8 bits, the cell its
    // low 16, so a slot of 256 goes out as 0.
    stream.SendChangeLookAddPacket(TItemPos{static_cast<uint8_t>(windowType), static_cast<uint16_t>(cell)},
                                   static_cast<uint8_t>(slot));
}

void Remove(IAbstractGameRequests& stream, int slot)
{
    stream.SendChangeLookRemovePacket(static_cast<uint8_t>(slot));
}

int GetCost(CPythonChangeLook& changeLook)
{
    return changeLook.GetCost();
}

PyObject* GetAttachedItem(CPythonChangeLook& changeLook, int slot)
{
    uint8_t windowType = 0;
    uint16_t cell = 0;
    // The range is tested on the int before the cast to 8 bits; cast first, 256 would become 0 and
    // answer for the first slot. A slot out of range and a failed lookup both give (0, 0), so the
    // script can unpack a pair either way.
    if (slot < 0 || slot >= CPythonChangeLook::WINDOW_MAX_MATERIALS ||
        !changeLook.GetAttachedItem(static_cast<uint8_t>(slot), &windowType, &cell))
        return Py_BuildValue("(ii)", 0, 0);
    return Py_BuildValue("(ii)", int(windowType), int(cell));
}

// CPython reads this table up to the entry with the null name, so new methods go above it.
PyMethodDef s_methods[] = {
    {"SendCloseRequest", BindOrNone<SendCloseRequest, Stream>, METH_VARARGS, nullptr},
    {"SendRefineRequest", BindOrNone<SendRefineRequest, Stream>, METH_VARARGS, nullptr},
    {"Add", BindOrNone<Add, Stream>, METH_VARARGS, nullptr},
    {"Remove", BindOrNone<Remove, Stream>, METH_VARARGS, nullptr},
    {"GetCost", BindOrNone<GetCost, ChangeLook>, METH_VARARGS, nullptr},
    {"GetAttachedItem", BindOrNone<GetAttachedItem, ChangeLook>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The size of -1 tells CPython that the module keeps no state of its own per interpreter.
PyModuleDef s_module = {
    PyModuleDef_HEAD_INIT, "changelook", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

// Taken from the class, so a script looping to WINDOW_MAX_MATERIALS stays within the bound
// GetAttachedItem tests.
constexpr SConstant kConstants[] = {
    {"WINDOW_MAX_MATERIALS", CPythonChangeLook::WINDOW_MAX_MATERIALS},
    {"SCROLL_VNUM", CPythonChangeLook::SCROLL_VNUM},
    {"CLEAN_ATTR_VALUE0", CPythonChangeLook::CLEAN_ATTR_VALUE0},
};
} // namespace

PyObject* initchangelook()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
