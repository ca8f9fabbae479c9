#pragma once

// Shared by the source files of the player script module: the singleton access, the item
// position argument and the method tables each file contributes.
#include "gamedata/PythonPlayer.h"
#include "script/ScriptArguments.h"

#include <span>

namespace playermodule
{
using namespace scriptbind;

inline CPythonPlayer* Player()
{
    return Require<CPythonPlayer>("player: the player state");
}

// Answers of the item rules, also the module's constants.
enum ERefineResult
{
    REFINE_CANT = 0,
    REFINE_OK = 1,
    REFINE_ALREADY_MAX_SOCKET_COUNT = 2,
    REFINE_NEED_MORE_GOOD_SCROLL = 3,
    REFINE_CANT_MAKE_SOCKET_ITEM = 4,
    REFINE_NOT_NEXT_GRADE_ITEM = 5,
    REFINE_CANT_REFINE_VAREK_TO_EQUIPMENT = 6,
    REFINE_CANT_REFINE_ROD = 7,
};

enum EAttachResult
{
    ATTACH_VAREK_CANT = 0,
    ATTACH_VAREK_OK = 1,
    ATTACH_VAREK_NOT_MATCHABLE_ITEM = 2,
    ATTACH_VAREK_NO_MATCHABLE_SOCKET = 3,
    ATTACH_VAREK_NOT_EXIST_GOLD_SOCKET = 4,
    ATTACH_VAREK_CANT_ATTACH_TO_EQUIPMENT = 5,
};

enum EDetachResult
{
    DETACH_VAREK_CANT = 0,
    DETACH_VAREK_OK = 1,
};

// An item position given as a cell alone (the inventory) or as window type and cell, followed
// by `extra` more arguments: the call must have exactly 1 + extra or 2 + extra arguments.
// *next is where the extra arguments start.
inline bool ReadItemPos(PyObject* args, int extra, TItemPos* pos, int* next)
{
    // Read into locals: the packed position's cell is not aligned for a pointer to it.
    const Py_ssize_t count = PyTuple_Size(args);
    uint8_t window = INVENTORY;
    uint16_t cell = 0;
    if (count == 1 + extra)
    {
        *next = 1;
        if (!PyTuple_GetWord(args, 0, &cell))
            return false;
    }
    else if (count == 2 + extra)
    {
        *next = 2;
        if (!PyTuple_GetUnsignedByte(args, 0, &window) || !PyTuple_GetWord(args, 1, &cell))
            return false;
    }
    else
        return false;
    *pos = TItemPos{window, cell};
    return true;
}

// The script method of Fn(CPythonPlayer&, TItemPos, extra...): the position in either form,
// then Fn's further parameters read in order. Any argument that does not read gives Fail().
template <auto Fail, auto Fn>
PyObject* BindPos(PyObject*, PyObject* args)
{
    using Values = typename Signature<decltype(Fn)>::template Values<2>;
    constexpr int extra = static_cast<int>(std::tuple_size_v<Values>);
    TItemPos pos;
    int next = 0;
    if (!ReadItemPos(args, extra, &pos, &next))
        return Fail();
    Values values;
    PyObject* rest = PyTuple_GetSlice(args, next, next + extra);
    if (!rest)
        return nullptr;
    const bool read = ReadArguments(rest, values);
    Py_DECREF(rest);
    if (!read)
        return Fail();
    CPythonPlayer* player = Player();
    if (!player)
        return nullptr;
    return Invoke(Fn, values, *player, pos);
}

template <auto Fn>
constexpr PyCFunction PosOrNone = BindPos<NoneOnBadArgument, Fn>;
template <auto Fn>
constexpr PyCFunction PosOrRaise = BindPos<Py_BadArgument, Fn>;

// The module's functions on item slots, item rules and item links.
std::span<const PyMethodDef> ItemMethods();
} // namespace playermodule
