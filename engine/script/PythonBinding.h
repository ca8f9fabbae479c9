#pragma once

// Typed script bindings shared by the engine script modules: a module function is written once
// as a plain C++ function of typed parameters, and a binder here turns it into a script method
// that reads the positional arguments in order, answers a missing or unusable argument the
// module's way, and builds the result from the return type. Every row of a module's method
// table names its function and one of these binders (BindOrNone and BindOrRaise, the two usual
// answers, are in script/ScriptArguments.h); tools/bindingcheck refuses any other form.
//
// Argument types are read with ReadArgument(args, pos, T*): the common ones are here; a module
// adds its own (handles, kinds of window) as overloads in the namespace of its type, where the
// readers below find them. Results are built with BuildResult(value) the same way.

#include "script/PythonUtils.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace scriptbind
{
// Any object, borrowed.
struct TObject
{
    PyObject* object = nullptr;
};

// The argument tuple itself, for functions whose arguments vary in number.
struct TArgs
{
    PyObject* tuple = nullptr;
};

// Binary data given as bytes.
struct TBytes
{
    std::string value;
};

// An integer as the runtime's own functions take one: an int (or an object with __index__)
// that fits 32 bits; a float or a larger value is refused.
struct TStrictInt
{
    int value = 0;
};

// An ARGB colour given as an integer (any of its 32 bits); as a result, a signed 32-bit int.
struct TColor
{
    uint32_t value = 0;
};

inline bool ReadArgument(PyObject* args, int pos, int* out)
{
    return PyTuple_GetInteger(args, pos, out);
}
inline bool ReadArgument(PyObject* args, int pos, uint32_t* out)
{
    return PyTuple_GetUnsignedInteger(args, pos, out);
}
inline bool ReadArgument(PyObject* args, int pos, long long* out)
{
    return PyTuple_GetLongLong(args, pos, out);
}
inline bool ReadArgument(PyObject* args, int pos, float* out)
{
    return PyTuple_GetFloat(args, pos, out);
}
inline bool ReadArgument(PyObject* args, int pos, double* out)
{
    return PyTuple_GetDouble(args, pos, out);
}
inline bool ReadArgument(PyObject* args, int pos, std::string* out)
{
    return PyTuple_GetString(args, pos, out);
}
inline bool ReadArgument(PyObject* args, int pos, TObject* out)
{
    return PyTuple_GetObject(args, pos, &out->object);
}
inline bool ReadArgument(PyObject* args, int, TArgs* out)
{
    out->tuple = args;
    return true;
}
inline bool ReadArgument(PyObject* args, int pos, TBytes* out)
{
    PyObject* item = nullptr;
    if (!PyTuple_GetObject(args, pos, &item) || !PyBytes_Check(item))
        return false;
    out->value.assign(PyBytes_AS_STRING(item), size_t(PyBytes_GET_SIZE(item)));
    return true;
}
inline bool ReadArgument(PyObject* args, int pos, TStrictInt* out)
{
    PyObject* item = nullptr;
    if (!PyTuple_GetObject(args, pos, &item) || !PyIndex_Check(item))
        return false;
    const long value = PyLong_AsLong(item);
    if ((value == -1 && PyErr_Occurred()) || value < INT32_MIN || value > INT32_MAX)
    {
        PyErr_Clear();
        return false;
    }
    out->value = int(value);
    return true;
}
inline bool ReadArgument(PyObject* args, int pos, TColor* out)
{
    return PyTuple_GetUnsignedInteger(args, pos, &out->value);
}

// A tuple of exactly N values of T (a rectangle of four ints, a colour of four floats), each
// read as an argument of its own.
template <typename T, size_t N>
struct TTupleOf
{
    std::array<T, N> values{};
};

template <typename T, size_t N>
bool ReadArgument(PyObject* args, int pos, TTupleOf<T, N>* out)
{
    PyObject* tuple = nullptr;
    if (!PyTuple_GetObject(args, pos, &tuple) || !PyTuple_Check(tuple) || PyTuple_Size(tuple) != Py_ssize_t(N))
        return false;
    TTupleOf<T, N> read;
    for (size_t i = 0; i < N; ++i)
        if (!ReadArgument(tuple, int(i), &read.values[i]))
            return false;
    *out = read;
    return true;
}

// A trailing argument that may be left out; when given it must be readable.
template <typename T>
bool ReadArgument(PyObject* args, int pos, std::optional<T>* out)
{
    if (pos >= PyTuple_Size(args))
        return true;
    T value{};
    if (!ReadArgument(args, pos, &value))
        return false;
    *out = std::move(value);
    return true;
}

// Results: None (void), int (truth values as 0 or 1), unsigned 32-bit, 64-bit, an ARGB colour,
// float, text, or a ready object (a new reference, or null with an error set).
inline PyObject* BuildResult(int value)
{
    return PyLong_FromLong(value);
}
inline PyObject* BuildResult(bool value)
{
    return PyLong_FromLong(value ? 1 : 0);
}
inline PyObject* BuildResult(uint32_t value)
{
    return PyLong_FromUnsignedLong(value);
}
inline PyObject* BuildResult(int64_t value)
{
    return PyLong_FromLongLong(value);
}
inline PyObject* BuildResult(TColor color)
{
    return PyLong_FromLong(long(int32_t(color.value)));
}
inline PyObject* BuildResult(float value)
{
    return PyFloat_FromDouble(double(value));
}
inline PyObject* BuildResult(const std::string& text)
{
    return Py_BuildText(text);
}
inline PyObject* BuildResult(PyObject* object)
{
    return object;
}

template <typename Fn>
struct Signature;

template <typename R, typename... A>
struct Signature<R (*)(A...)>
{
    // The parameters after the first Skip, as the values the arguments are read into.
    template <size_t Skip, size_t... I>
    static auto TailOf(std::index_sequence<I...>)
        -> std::tuple<std::decay_t<std::tuple_element_t<Skip + I, std::tuple<A...>>>...>;

    template <size_t Skip>
    using Values = decltype(TailOf<Skip>(std::make_index_sequence<sizeof...(A) - Skip>{}));
};

// Reads values[i] from argument i; false at the first one missing or unusable.
template <typename... T, size_t... I>
bool ReadArguments(PyObject* args, std::tuple<T...>& values, std::index_sequence<I...>)
{
    (void)args; // unused by functions without arguments
    return (ReadArgument(args, int(I), &std::get<I>(values)) && ...);
}

template <typename... T>
bool ReadArguments(PyObject* args, std::tuple<T...>& values)
{
    return ReadArguments(args, values, std::index_sequence_for<T...>{});
}

// Calls fn(leading..., values...) and builds the result (None for void).
template <typename F, typename Values, typename... Leading>
PyObject* Invoke(F fn, Values& values, Leading&... leading)
{
    const auto call = [&](auto&... value) { return fn(leading..., value...); };
    if constexpr (std::is_void_v<decltype(std::apply(call, values))>)
    {
        std::apply(call, values);
        return Py_BuildNone();
    }
    else
        return BuildResult(std::apply(call, values));
}

template <auto... Find, typename F, typename Values, size_t... I>
PyObject* InvokeFound(F fn, Values& values, std::index_sequence<I...>)
{
    std::tuple<decltype(Find())...> found{};
    if (!(((std::get<I>(found) = Find()) != nullptr) && ...))
        return nullptr;
    return Invoke(fn, values, *std::get<I>(found)...);
}

// The Fail of modules whose functions do nothing and answer None when their arguments cannot
// be read (the error is cleared, none reaches the script).
inline PyObject* NoneOnBadArgument()
{
    return Py_RaiseRuntimeError(nullptr);
}

// An integer constant of an engine script module.
struct SConstant
{
    const char* name;
    long value;
};

// Creates a module and adds its integer constants (any range of records with a name and an
// integer value); null, with the module released, when any step fails.
template <typename Constants>
PyObject* CreateModuleWithConstants(PyModuleDef& definition, const Constants& constants)
{
    PyObject* module = PyModule_Create(&definition);
    if (!module)
        return nullptr;
    for (const auto& constant : constants)
    {
        if (PyModule_AddIntConstant(module, constant.name, static_cast<long>(constant.value)) != 0)
        {
            Py_DECREF(module);
            return nullptr;
        }
    }
    return module;
}

// The script method of Fn. Its arguments are read first; any missing or unusable one gives
// Fail(). Then each Find (in order) supplies one leading parameter of Fn, as a reference to
// what it returns: a null return ends the call with null (Find has set the error), so a
// module's singletons reach its functions only when they exist.
template <auto Fail, auto Fn, auto... Find>
PyObject* Bind(PyObject*, PyObject* args)
{
    typename Signature<decltype(Fn)>::template Values<sizeof...(Find)> values;
    if (!ReadArguments(args, values))
        return Fail();
    return InvokeFound<Find...>(Fn, values, std::index_sequence_for<decltype(Find)...>{});
}

// As Bind, for functions that also refuse arguments beyond their own: more arguments than Fn
// reads give Fail() too.
template <auto Fail, auto Fn, auto... Find>
PyObject* BindExact(PyObject* self, PyObject* args)
{
    using Values = typename Signature<decltype(Fn)>::template Values<sizeof...(Find)>;
    if (PyTuple_Size(args) > Py_ssize_t(std::tuple_size_v<Values>))
        return Fail();
    return Bind<Fail, Fn, Find...>(self, args);
}

// As Bind, for functions of a module that needs something before any argument is read: while
// Ready() is false the call gives Fail() at once (Ready logs why).
template <auto Ready, auto Fail, auto Fn, auto... Find>
PyObject* BindWhenReady(PyObject* self, PyObject* args)
{
    if (!Ready())
        return Fail();
    return Bind<Fail, Fn, Find...>(self, args);
}

// As Bind, for functions whose first argument takes a varying number of script arguments (an
// item position given as a cell, or as a window and a cell). Lead(args, rest, &lead, &next)
// reads it, knowing that rest more arguments (Fn's own after it) follow, and says where they
// start; Fn's parameters are Find's results, the lead, then those arguments in order. Any of
// them that does not read gives Fail().
template <auto Lead, auto Fail, auto Fn, auto... Find>
PyObject* BindLeading(PyObject*, PyObject* args)
{
    using Sig = Signature<decltype(Fn)>;
    using Values = typename Sig::template Values<sizeof...(Find) + 1>;
    using LeadValue = std::tuple_element_t<0, typename Sig::template Values<sizeof...(Find)>>;
    constexpr int rest = static_cast<int>(std::tuple_size_v<Values>);
    LeadValue lead{};
    int next = 0;
    if (!Lead(args, rest, &lead, &next))
        return Fail();
    PyObject* tail = PyTuple_GetSlice(args, next, next + rest);
    if (!tail)
        return nullptr;
    Values values;
    const bool read = ReadArguments(tail, values);
    Py_DECREF(tail);
    if (!read)
        return Fail();
    auto all = std::tuple_cat(std::tuple<LeadValue>(lead), values);
    return InvokeFound<Find...>(Fn, all, std::index_sequence_for<decltype(Find)...>{});
}

// As Bind, for functions of a module that keeps its state in the module object: Fn's first
// parameter is that module (borrowed), the others are read from the arguments.
template <auto Fail, auto Fn>
PyObject* BindWithModule(PyObject* module, PyObject* args)
{
    typename Signature<decltype(Fn)>::template Values<1> values;
    if (!ReadArguments(args, values))
        return Fail();
    return Invoke(Fn, values, module);
}
} // namespace scriptbind
