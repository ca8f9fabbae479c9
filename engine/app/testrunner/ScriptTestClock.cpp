// The test-only script module clocktest, linked into the script test runner only: it holds the
// engine's millisecond clock, so a test whose steps wait on another program (the protocol peer)
// can check a rule measured on that clock (a request dropped within an interval, say) however
// slowly the machine runs.
//
//   clocktest.Hold(True)    the clock stands at the moment of the call until released
//   clocktest.Hold(False)   it runs again, at the real time
#include "app/PythonLauncher.h"
#include "platform/time/Clock.h"
#include "script/PythonUtils.h"

namespace
{
PyObject* Hold(PyObject*, PyObject* args)
{
    int held = 0;
    if (!PyArg_ParseTuple(args, "p", &held))
        return nullptr;
    platform::HoldMillisecondClock(held != 0);
    Py_RETURN_NONE;
}

PyMethodDef s_methods[] = {
    {"Hold", Hold, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef s_module = {PyModuleDef_HEAD_INIT, "clocktest", nullptr, -1, s_methods, nullptr, nullptr, nullptr, nullptr};

PyObject* initclocktest()
{
    return PyModule_Create(&s_module);
}

// Joins the host's modules when the program is loaded, before the runner registers them.
const bool s_registered = CPythonLauncher::AppendModule("clocktest", initclocktest);
} // namespace
