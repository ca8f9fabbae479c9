#pragma once

// Argument kinds of the engine script modules beyond the common ones of the typed bindings
// (values read as 8 or 16 bits: the low bits of the integer given; truth values read from a
// number or from any object), the two usual ways to answer a bad argument, and the singletons a
// module function needs.
#include "script/PythonBinding.h"

#include <cstdint>

namespace scriptbind
{
struct TByte
{
    uint8_t value = 0;
};

struct TWord
{
    uint16_t value = 0;
};

inline bool ReadArgument(PyObject* args, int pos, TByte* out)
{
    return PyTuple_GetUnsignedByte(args, pos, &out->value);
}

inline bool ReadArgument(PyObject* args, int pos, TWord* out)
{
    return PyTuple_GetWord(args, pos, &out->value);
}

// A truth value given as a number: true when its integer value is not 0.
struct TFlag
{
    bool value = false;
};

// A truth value given as any object, read with its truth (None, "" and [] are false).
struct TTruth
{
    bool value = false;
};

inline bool ReadArgument(PyObject* args, int pos, TFlag* out)
{
    return PyTuple_GetBoolean(args, pos, &out->value);
}

inline bool ReadArgument(PyObject* args, int pos, TTruth* out)
{
    PyObject* object = nullptr;
    if (!PyTuple_GetObject(args, pos, &object))
        return false;
    const int truth = PyObject_IsTrue(object);
    if (truth < 0)
    {
        PyErr_Clear();
        return false;
    }
    out->value = truth == 1;
    return true;
}

template <auto Fn, auto... Find>
constexpr PyCFunction BindOrNone = scriptbind::Bind<scriptbind::NoneOnBadArgument, Fn, Find...>;

template <auto Fn, auto... Find>
constexpr PyCFunction BindOrRaise = scriptbind::Bind<Py_BadArgument, Fn, Find...>;

// The function of methods kept for the scripts that call them, which have nothing to do.
inline void NoEffect() {}

// A singleton a module needs, or null with a RuntimeError naming what is missing.
template <typename T>
T* Require(const char* what)
{
    T* instance = nullptr;
    if constexpr (requires { T::InstancePtr(); })
        instance = T::InstancePtr();
    else
        instance = T::GetSingletonPtr();
    if (!instance)
        Py_RaiseRuntimeError("%s does not exist", what);
    return instance;
}
} // namespace scriptbind
