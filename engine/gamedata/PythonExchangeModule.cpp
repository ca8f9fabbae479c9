// The exchange script module: the trade window reads both sides of the trade. A bad argument
// list does nothing and answers None, except GetItemTransmutation, which raises the
// bad-argument error.
#include "gamedata/GameDataModules.h"

#include "gamedata/PythonExchange.h"
#include "script/ScriptArguments.h"

namespace
{
using namespace scriptbind;

// Second template argument of each row in the method table; the functions below get the trade
// state from it as a reference.
CPythonExchange* Exchange()
{
    return Require<CPythonExchange>("exchange: the trade state");
}

// Drops only the trading flag. Names, items and elk of the last trade stay readable until they are
// cleared or overwritten elsewhere.
void InitTrading(CPythonExchange& exchange)
{
    exchange.End();
}

bool IsTrading(CPythonExchange& exchange)
{
    return exchange.IsTrading();
}

// Kept at 64 bits all the way to the wrapper, so amounts beyond the int range are not cut.
int64_t GetElkFromSelf(CPythonExchange& exchange)
{
    return exchange.GetElkFromSelf();
}

int64_t GetElkFromTarget(CPythonExchange& exchange)
{
    return exchange.GetElkFromTarget();
}

// The cast keeps the low byte before the range check sees it: -1 becomes 255 and reads as 0, while
// 256 becomes 0 and reads the first slot.
uint32_t GetItemVnumFromSelf(CPythonExchange& exchange, int pos)
{
    return exchange.GetItemVnumFromSelf(static_cast<uint8_t>(pos));
}

uint32_t GetItemVnumFromTarget(CPythonExchange& exchange, int pos)
{
    return exchange.GetItemVnumFromTarget(static_cast<uint8_t>(pos));
}

uint32_t GetItemCountFromSelf(CPythonExchange& exchange, int pos)
{
    return exchange.GetItemCountFromSelf(static_cast<uint8_t>(pos));
}

uint32_t GetItemCountFromTarget(CPythonExchange& exchange, int pos)
{
    return exchange.GetItemCountFromTarget(static_cast<uint8_t>(pos));
}

bool GetAcceptFromSelf(CPythonExchange& exchange)
{
    return exchange.GetAcceptFromSelf();
}

bool GetAcceptFromTarget(CPythonExchange& exchange)
{
    return exchange.GetAcceptFromTarget();
}

// Returns a copy, so the result does not depend on later changes to the record. Building it from
// the char array relies on the terminator that SetName guarantees.
std::string GetNameFromSelf(CPythonExchange& exchange)
{
    return exchange.GetNameFromSelf();
}

std::string GetNameFromTarget(CPythonExchange& exchange)
{
    return exchange.GetNameFromTarget();
}

uint32_t GetLevelFromSelf(CPythonExchange& exchange)
{
    return exchange.GetLevelFromSelf();
}

uint32_t GetLevelFromTarget(CPythonExchange& exchange)
{
    return exchange.GetLevelFromTarget();
}

// Only the position is cut to a byte. The socket index goes through as an int, so 256 or -1 is
// seen as out of range and reads as 0.
int GetItemVarekSocketFromTarget(CPythonExchange& exchange, int pos, int socket)
{
    return exchange.GetItemVarekSocketFromTarget(static_cast<uint8_t>(pos), socket);
}

int GetItemVarekSocketFromSelf(CPythonExchange& exchange, int pos, int socket)
{
    return exchange.GetItemVarekSocketFromSelf(static_cast<uint8_t>(pos), socket);
}

// The parentheses in the format make a tuple of two ints, and the casts match the int arguments
// the format expects. Type 1 with value -5 gives (1, -5). The caller receives a new reference.
PyObject* AttributeTuple(uint8_t type, int16_t value)
{
    return Py_BuildValue("(ii)", int(type), int(value));
}

// The getter answers through pointers, so the pair is collected in locals first. A bad position or
// attribute index gives the tuple (0, 0), not None, so scripts can unpack the result whenever the
// arguments themselves were valid.
PyObject* GetItemAttributeFromTarget(CPythonExchange& exchange, int pos, int attr)
{
    uint8_t type = 0;
    int16_t value = 0;
    exchange.GetItemAttributeFromTarget(static_cast<uint8_t>(pos), attr, &type, &value);
    return AttributeTuple(type, value);
}

PyObject* GetItemAttributeFromSelf(CPythonExchange& exchange, int pos, int attr)
{
    uint8_t type = 0;
    int16_t value = 0;
    exchange.GetItemAttributeFromSelf(static_cast<uint8_t>(pos), attr, &type, &value);
    return AttributeTuple(type, value);
}

int GetElkMode(CPythonExchange& exchange)
{
    return exchange.GetElkMode();
}

// Folds each nonzero mode to 1 before it is stored in a byte. A plain cast would turn 256 into 0
// and so switch the mode off.
void SetElkMode(CPythonExchange& exchange, int mode)
{
    exchange.SetElkMode(mode != 0 ? 1 : 0);
}

// The position is passed on uncut, so 256 gives 0 here although GetItemVnumFromSelf would read
// slot 0 for it. A nonzero self selects the player's side, zero the partner's.
uint32_t GetItemTransmutation(CPythonExchange& exchange, int pos, int self)
{
    return exchange.GetItemTransmutation(pos, self != 0);
}

// Scripts can change only two things through this table: InitTrading ends the trading state and
// SetElkMode sets the mode; the rest reads. The names are matched exactly, including the small
// first letter of isTrading, and the null row must remain the last one.
PyMethodDef s_methods[] = {
    {"InitTrading", BindOrNone<InitTrading, Exchange>, METH_VARARGS, nullptr},
    {"isTrading", BindOrNone<IsTrading, Exchange>, METH_VARARGS, nullptr},
    {"GetElkFromSelf", BindOrNone<GetElkFromSelf, Exchange>, METH_VARARGS, nullptr},
    {"GetElkFromTarget", BindOrNone<GetElkFromTarget, Exchange>, METH_VARARGS, nullptr},
    {"GetItemVnumFromSelf", BindOrNone<GetItemVnumFromSelf, Exchange>, METH_VARARGS, nullptr},
    {"GetItemVnumFromTarget", BindOrNone<GetItemVnumFromTarget, Exchange>, METH_VARARGS, nullptr},
    {"GetItemCountFromSelf", BindOrNone<GetItemCountFromSelf, Exchange>, METH_VARARGS, nullptr},
    {"GetItemCountFromTarget", BindOrNone<GetItemCountFromTarget, Exchange>, METH_VARARGS, nullptr},
    {"GetAcceptFromSelf", BindOrNone<GetAcceptFromSelf, Exchange>, METH_VARARGS, nullptr},
    {"GetAcceptFromTarget", BindOrNone<GetAcceptFromTarget, Exchange>, METH_VARARGS, nullptr},
    {"GetNameFromSelf", BindOrNone<GetNameFromSelf, Exchange>, METH_VARARGS, nullptr},
    {"GetNameFromTarget", BindOrNone<GetNameFromTarget, Exchange>, METH_VARARGS, nullptr},
    {"GetLevelFromSelf", BindOrNone<GetLevelFromSelf, Exchange>, METH_VARARGS, nullptr},
    {"GetLevelFromTarget", BindOrNone<GetLevelFromTarget, Exchange>, METH_VARARGS, nullptr},
    {"GetItemVarekSocketFromTarget", BindOrNone<GetItemVarekSocketFromTarget, Exchange>, METH_VARARGS, nullptr},
    {"GetItemVarekSocketFromSelf", BindOrNone<GetItemVarekSocketFromSelf, Exchange>, METH_VARARGS, nullptr},
    {"GetItemAttributeFromTarget", BindOrNone<GetItemAttributeFromTarget, Exchange>, METH_VARARGS, nullptr},
    {"GetItemAttributeFromSelf", BindOrNone<GetItemAttributeFromSelf, Exchange>, METH_VARARGS, nullptr},
    {"GetElkMode", BindOrNone<GetElkMode, Exchange>, METH_VARARGS, nullptr},
    {"SetElkMode", BindOrNone<SetElkMode, Exchange>, METH_VARARGS, nullptr},
    {"GetItemTransmutation", BindOrRaise<GetItemTransmutation, Exchange>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The -1 marks a module without per-interpreter state: the trade data lives in the C++ object, not
// in the module.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "exchange", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

// Gives scripts the same slot limit that the bounds checks use, so a loop over the slots stays
// inside the table.
constexpr SConstant kConstants[] = {
    {"EXCHANGE_ITEM_MAX_NUM", CPythonExchange::EXCHANGE_ITEM_MAX_NUM},
};
} // namespace

PyObject* initexchange()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
