// The cube_renewal script module: the crafting cube window reads the recipe list and sends its
// craft and close requests. A bad argument list raises the bad-argument error.
#include "gamedata/GameDataModules.h"

#include "gamedata/PythonCubeRenewal.h"
#include "interface/AbstractGameRequests.h"
#include "script/ScriptArguments.h"

#include <cstring>
#include <string>

namespace
{
using namespace scriptbind;
using scriptbind::TObject;

// Supplies the object for each function bound with it in s_methods, so the functions themselves
// take a reference and need no null test.
CPythonCubeRenewal* Cube()
{
    return Require<CPythonCubeRenewal>("cube_renewal: the crafting cube state");
}

IAbstractGameRequests* Stream()
{
    return Require<IAbstractGameRequests>("cube_renewal: the game connection");
}

int64_t CountDates(CPythonCubeRenewal& cube)
{
    return static_cast<int64_t>(cube.CountDates());
}

// The recipe's fields in the window's order; an index outside the list gives zeros and "None".
PyObject* GetDates(CPythonCubeRenewal& cube, int index)
{
    // The empty braces zero the whole record, which is what an index outside the list returns.
    TCubeRenewalDate date{};
    std::string category = "None";
    if (index >= 0 && static_cast<size_t>(index) < cube.CountDates())
    {
        date = cube.GetDates()[static_cast<size_t>(index)];
        // The server's text need not end inside its field.
        category.assign(date.category, strnlen(date.category, sizeof(date.category)));
    }
    const auto& m = date.materials;
    // The result is a tuple of 26 values: three for the reward, twenty for the ten materials, then
    // gold, percent and category. Variadic arguments are not converted to fit the format, so each
    // 64-bit field is cast to the long long that "L" reads. "N" takes over the reference to the
    // category text, so it is not released here.
    return Py_BuildValue("LIbLILILILILILILILILILILLN", static_cast<long long>(date.vnum_reward), date.count_reward,
                         static_cast<char>(date.item_reward_stackable), static_cast<long long>(m[0].vnum), m[0].count,
                         static_cast<long long>(m[1].vnum), m[1].count, static_cast<long long>(m[2].vnum), m[2].count,
                         static_cast<long long>(m[3].vnum), m[3].count, static_cast<long long>(m[4].vnum), m[4].count,
                         static_cast<long long>(m[5].vnum), m[5].count, static_cast<long long>(m[6].vnum), m[6].count,
                         static_cast<long long>(m[7].vnum), m[7].count, static_cast<long long>(m[8].vnum), m[8].count,
                         static_cast<long long>(m[9].vnum), m[9].count, static_cast<long long>(date.gold),
                         static_cast<long long>(date.percent), Py_BuildText(category));
}

void CubeRenewalMakeItem(IAbstractGameRequests& stream, int index, int count)
{
    // A count of zero or less is dropped silently: the script gets no error and no request goes
    // out.
    if (count <= 0)
        return;
    stream.CubeRenewalMakeItem(index, count);
}

void CubeRenewalClose(IAbstractGameRequests& stream)
{
    stream.CubeRenewalClose();
}

void SetCubeRenewalHandler(CPythonCubeRenewal& cube, TObject handler)
{
    cube.SetCubeRenewalHandler(handler.object);
}

// Each entry pairs a function with the getter of the object it works on. Python keeps pointers
// into this table, so it must outlive the module, and the null entry marks its end.
PyMethodDef s_methods[] = {
    {"CountDates", BindOrRaise<CountDates, Cube>, METH_VARARGS, nullptr},
    {"GetDates", BindOrRaise<GetDates, Cube>, METH_VARARGS, nullptr},
    {"CubeRenewalMakeItem", BindOrRaise<CubeRenewalMakeItem, Stream>, METH_VARARGS, nullptr},
    {"CubeRenewalClose", BindOrRaise<CubeRenewalClose, Stream>, METH_VARARGS, nullptr},
    {"SetCubeRenewalHandler", BindOrRaise<SetCubeRenewalHandler, Cube>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The size of -1 tells Python that the module keeps its state in globals and has no per-module
// memory.
PyModuleDef s_module = {
    PyModuleDef_HEAD_INIT, "cube_renewal", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initcube_renewal()
{
    return PyModule_Create(&s_module);
}
