#pragma once

#include <Python.h>

#include <cstdlib>

// A script object that takes any method call with any arguments and does nothing, for the
// engine objects that read their input only when a script window will receive it. The
// interpreter starts on first use and stays for the whole process.
inline PyObject* FuzzScriptSink()
{
    static PyObject* const sink = [] {
        if (!Py_IsInitialized())
            Py_InitializeEx(0);
        PyObject* main = PyModule_GetDict(PyImport_AddModule("__main__"));
        PyObject* result = PyRun_String("class Sink:\n"
                                        "    def __getattr__(self, name):\n"
                                        "        if name.startswith('__'):\n"
                                        "            raise AttributeError(name)\n"
                                        "        return lambda *args: None\n",
                                        Py_file_input, main, main);
        if (!result)
            std::abort();
        Py_DECREF(result);
        PyObject* object = PyRun_String("Sink()", Py_eval_input, main, main);
        if (!object)
            std::abort();
        return object;
    }();
    return sink;
}
