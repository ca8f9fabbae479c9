// The safebox script module: the safebox and mall windows read the storages' slots through it.
// The item getters raise the bad-argument error when an argument is missing or not an integer
// and answer None for a slot the storage does not have (logged) or a socket outside 0-3; the
// attribute getters answer None for a bad argument list and (0, 0) for a bad slot or attribute.
#include "gamedata/GameDataModules.h"

#include "gamedata/PythonSafeBox.h"
#include "script/ScriptArguments.h"

namespace
{
using namespace scriptbind;
using TItemSlotData = CPythonSafeBox::TItemSlotData;

// Named as the second template argument of each binding in s_methods, so the functions below take
// the storage object as a reference and do no lookup of their own.
CPythonSafeBox* SafeBox()
{
    return Require<CPythonSafeBox>("safebox: the storage state");
}

// A negative slot needs no test here: -1 becomes 4294967295 in the cast, which the table's own
// bounds check refuses, giving null.
const TItemSlotData* SafeboxSlot(const CPythonSafeBox& safebox, int slot)
{
    const TItemSlotData* item = nullptr;
    return safebox.GetItemData(static_cast<uint32_t>(slot), &item) ? item : nullptr;
}

// The mall twin of SafeboxSlot. The two differ only in the getter they call, so the formatting
// helpers below serve both storages.
const TItemSlotData* MallSlot(const CPythonSafeBox& safebox, int slot)
{
    const TItemSlotData* item = nullptr;
    return safebox.GetMallItemData(static_cast<uint32_t>(slot), &item) ? item : nullptr;
}

// The record's fields as the script's int (32-bit, signed), or None without a slot.
enum class EField
{
    Vnum,
    Count,
    Flags,
    Transmutation,
};

// Takes the lookup result directly, null included, so that each getter can be a single expression
// and the None rule lives in one place.
PyObject* FieldOrNone(const TItemSlotData* item, EField field)
{
    if (!item)
        return Py_BuildNone();
    uint32_t value = 0;
    switch (field)
    {
    case EField::Vnum: value = item->vnum; break;
    case EField::Count: value = item->count; break;
    case EField::Flags: value = item->flags; break;
    case EField::Transmutation: value = item->transmutation; break;
    }
    // Going through int32_t makes the result the same whatever the width of long: a stored
    // 4294967295 reaches the script as -1, and 2147483648 as -2147483648.
    return PyLong_FromLong(static_cast<int32_t>(value));
}

PyObject* SocketOrNone(const TItemSlotData* item, int socket)
{
    // The null test comes first because a refused slot leaves no record to read. The socket must
    // be checked here, as the array access below has no bounds check.
    if (!item || socket < 0 || socket >= static_cast<int>(VAREK_SOCKET_MAX_NUM))
        return Py_BuildNone();
    const int32_t value = item->alSockets[socket];
    return PyLong_FromLong(value);
}

// Answers a pair even without a record, so a script can unpack two values without testing for None
// first, unlike with the field and socket helpers.
PyObject* AttributeTuple(const TItemSlotData* item, int attribute)
{
    if (!item || attribute < 0 || attribute >= static_cast<int>(ATTRIBUTE_SLOT_MAX_NUM))
        return Py_BuildValue("(ii)", 0, 0);
    const TItemAttribute attr = item->aAttr[attribute];
    // The "ii" format reads two ints from the variable arguments, hence the explicit conversions.
    return Py_BuildValue("(ii)", int(attr.bType), int(attr.sValue));
}

// Counts slots, not rows: a safebox opened with size 9 answers 45, and one opened with size 0
// answers 0.
uint32_t GetCurrentSafeboxSize(CPythonSafeBox& safebox)
{
    return safebox.GetCurrentSafeboxSize();
}

PyObject* GetItemID(CPythonSafeBox& safebox, int slot)
{
    return FieldOrNone(SafeboxSlot(safebox, slot), EField::Vnum);
}

PyObject* GetItemCount(CPythonSafeBox& safebox, int slot)
{
    return FieldOrNone(SafeboxSlot(safebox, slot), EField::Count);
}

PyObject* GetItemFlags(CPythonSafeBox& safebox, int slot)
{
    return FieldOrNone(SafeboxSlot(safebox, slot), EField::Flags);
}

// The slot is looked up before the socket is judged, so a bad slot is logged even when the socket
// is out of range as well.
PyObject* GetItemVarekSocket(CPythonSafeBox& safebox, int slot, int socket)
{
    return SocketOrNone(SafeboxSlot(safebox, slot), socket);
}

PyObject* GetItemAttribute(CPythonSafeBox& safebox, int slot, int attribute)
{
    return AttributeTuple(SafeboxSlot(safebox, slot), attribute);
}

// The amount is 0 after the safebox opens until SetMoney stores another one, so it depends on the
// money arriving after the open. It stays 64-bit on the way out.
int64_t GetMoney(CPythonSafeBox& safebox)
{
    return safebox.GetMoney();
}

PyObject* GetMallItemID(CPythonSafeBox& safebox, int slot)
{
    return FieldOrNone(MallSlot(safebox, slot), EField::Vnum);
}

PyObject* GetMallItemCount(CPythonSafeBox& safebox, int slot)
{
    return FieldOrNone(MallSlot(safebox, slot), EField::Count);
}

// Same socket rule as the safebox getter; only the table consulted changes.
PyObject* GetMallItemVarekSocket(CPythonSafeBox& safebox, int slot, int socket)
{
    return SocketOrNone(MallSlot(safebox, slot), socket);
}

PyObject* GetMallItemAttribute(CPythonSafeBox& safebox, int slot, int attribute)
{
    return AttributeTuple(MallSlot(safebox, slot), attribute);
}

// Independent of the safebox size, since each storage is opened with a size of its own.
uint32_t GetMallSize(CPythonSafeBox& safebox)
{
    return safebox.GetMallSize();
}

PyObject* GetItemTransmutation(CPythonSafeBox& safebox, int slot)
{
    return FieldOrNone(SafeboxSlot(safebox, slot), EField::Transmutation);
}

PyObject* GetMallItemTransmutation(CPythonSafeBox& safebox, int slot)
{
    return FieldOrNone(MallSlot(safebox, slot), EField::Transmutation);
}

// The wrapper chosen for a row decides what a bad argument list does: BindOrRaise raises,
// BindOrNone answers None. Moving a getter from one to the other changes what scripts see. The
// null row at the end tells Python where the table stops.
PyMethodDef s_methods[] = {
    {"GetCurrentSafeboxSize", BindOrNone<GetCurrentSafeboxSize, SafeBox>, METH_VARARGS, nullptr},
    {"GetItemID", BindOrRaise<GetItemID, SafeBox>, METH_VARARGS, nullptr},
    {"GetItemCount", BindOrRaise<GetItemCount, SafeBox>, METH_VARARGS, nullptr},
    {"GetItemFlags", BindOrRaise<GetItemFlags, SafeBox>, METH_VARARGS, nullptr},
    {"GetItemVarekSocket", BindOrRaise<GetItemVarekSocket, SafeBox>, METH_VARARGS, nullptr},
    {"GetItemAttribute", BindOrNone<GetItemAttribute, SafeBox>, METH_VARARGS, nullptr},
    {"GetMoney", BindOrNone<GetMoney, SafeBox>, METH_VARARGS, nullptr},
    {"GetMallItemID", BindOrRaise<GetMallItemID, SafeBox>, METH_VARARGS, nullptr},
    {"GetMallItemCount", BindOrRaise<GetMallItemCount, SafeBox>, METH_VARARGS, nullptr},
    {"GetMallItemVarekSocket", BindOrRaise<GetMallItemVarekSocket, SafeBox>, METH_VARARGS, nullptr},
    {"GetMallItemAttribute", BindOrNone<GetMallItemAttribute, SafeBox>, METH_VARARGS, nullptr},
    {"GetMallSize", BindOrNone<GetMallSize, SafeBox>, METH_VARARGS, nullptr},
    {"GetItemTransmutation", BindOrRaise<GetItemTransmutation, SafeBox>, METH_VARARGS, nullptr},
    {"GetMallItemTransmutation", BindOrRaise<GetMallItemTransmutation, SafeBox>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The -1 tells Python that the module keeps its state in globals and has no per-module memory. The
// definition is static because Python goes on using it after the module is created.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "safebox", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

using scriptbind::SConstant;

// Taken from the class, so that scripts and the C++ table agree on the layout: 5 * 9 gives a page
// of 45 slots.
constexpr SConstant kConstants[] = {
    {"SAFEBOX_SLOT_X_COUNT", CPythonSafeBox::SAFEBOX_SLOT_X_COUNT},
    {"SAFEBOX_SLOT_Y_COUNT", CPythonSafeBox::SAFEBOX_SLOT_Y_COUNT},
    {"SAFEBOX_PAGE_SIZE", CPythonSafeBox::SAFEBOX_PAGE_SIZE},
};
} // namespace

PyObject* initsafebox()
{
    return scriptbind::CreateModuleWithConstants(s_module, kConstants);
}
