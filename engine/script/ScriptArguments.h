#pragma once

// Argument kinds of the engine script modules beyond the common ones of the typed bindings
// (values read as 8 or 16 bits: the low bits of the integer given), the two usual ways to answer
// a bad argument, and the singletons a module function needs.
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

template <auto Fn, auto... Find>
constexpr PyCFunction BindOrNone = scriptbind::Bind<scriptbind::NoneOnBadArgument, Fn, Find...>;

template <auto Fn, auto... Find>
constexpr PyCFunction BindOrRaise = scriptbind::Bind<Py_BadArgument, Fn, Find...>;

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
