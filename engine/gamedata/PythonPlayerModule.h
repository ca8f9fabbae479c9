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

// An item position given as a cell alone (the inventory) or as window type and cell, from
// argument `first` on, followed by `extra` more arguments: the call must have exactly
// first + 1 + extra or first + 2 + extra arguments. *next is where the extra arguments start.
inline bool ReadItemPosAt(PyObject* args, int first, int extra, TItemPos* pos, int* next)
{
    // Read into locals: the packed position's cell is not aligned for a pointer to it.
    const Py_ssize_t count = PyTuple_Size(args) - first;
    uint8_t window = INVENTORY;
    uint16_t cell = 0;
    if (count == 1 + extra)
    {
        *next = first + 1;
        if (!PyTuple_GetWord(args, first, &cell))
            return false;
    }
    else if (count == 2 + extra)
    {
        *next = first + 2;
        if (!PyTuple_GetUnsignedByte(args, first, &window) || !PyTuple_GetWord(args, first + 1, &cell))
            return false;
    }
    else
        return false;
    *pos = TItemPos{window, cell};
    return true;
}

// The position as the first argument: the lead of BindLeading for Fn(CPythonPlayer&,
// TItemPos, extra...).
inline bool ReadItemPos(PyObject* args, int extra, TItemPos* pos, int* next)
{
    return ReadItemPosAt(args, 0, extra, pos, next);
}

// An item's vnum, then its position in either form.
struct TVnumAndPos
{
    uint32_t vnum = 0;
    TItemPos pos;
};

inline bool ReadVnumAndPos(PyObject* args, int extra, TVnumAndPos* out, int* next)
{
    int vnum = 0;
    if (!PyTuple_GetInteger(args, 0, &vnum))
        return false;
    out->vnum = static_cast<uint32_t>(vnum);
    return ReadItemPosAt(args, 1, extra, &out->pos, next);
}

// The module's functions on item slots, item rules and item links.
std::span<const PyMethodDef> ItemMethods();
} // namespace playermodule
