// The dbg script module: log output from scripts.
#include "app/ScriptHostModules.h"
#include "base/LogFile.h"
#include "script/PythonExceptionSender.h"
#include "script/ScriptArguments.h"

#include <string>

namespace
{
using namespace scriptbind;

// The caption is optional; one that is no text is left out.
void LogBoxText(const std::string& text, TArgs args)
{
    std::string caption;
    // Position 1 counts in the whole argument tuple, where the text itself is argument 0.
    if (PyTuple_GetString(args.tuple, 1, &caption))
        LogBox(text.c_str(), caption.c_str());
    else
        LogBox(text.c_str());
}

void TraceText(const std::string& text)
{
    Trace(text.c_str());
}

void TracenText(const std::string& text)
{
    Tracen(text.c_str());
}

void TraceErrorText(const std::string& text)
{
    // The text is passed as an argument to "%s", not as the format, so a script message such as
    // "100%d" is logged literally.
    TraceError("%s", text.c_str());
}

// Without an exception sender the text is dropped and the script sees no error.
void RegisterExceptionString(const std::string& text)
{
    if (IPythonExceptionSender* sender = GetExceptionSender())
        sender->RegisterExceptionString(text.c_str());
}

// The null entry at the end is how CPython finds the end of the table; new functions go above it.
PyMethodDef s_methods[] = {
    {"LogBox", BindOrNone<LogBoxText>, METH_VARARGS, nullptr},
    {"Trace", BindOrNone<TraceText>, METH_VARARGS, nullptr},
    {"Tracen", BindOrNone<TracenText>, METH_VARARGS, nullptr},
    {"TraceError", BindOrNone<TraceErrorText>, METH_VARARGS, nullptr},
    {"RegisterExceptionString", BindOrNone<RegisterExceptionString>, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// The -1 tells CPython that the module keeps its state in globals and cannot be set up separately
// for sub-interpreters.
PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "dbg", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};
} // namespace

PyObject* initdbg()
{
    return PyModule_Create(&s_module);
}
