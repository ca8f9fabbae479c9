/*
 * Turns the end of recipe loading into a script callback without arguments.
 */
#include "gamedata/PythonCubeRenewal.h"

#include "script/PythonUtils.h"

void CPythonCubeRenewal::NotifyLoading()
{
    if (PyObject* handler = m_handler.Get())
        PyCallObjectMethodVoid(handler, "BINARY_CUBE_RENEWAL_LOADING", Py_BuildValue("()"));
}
