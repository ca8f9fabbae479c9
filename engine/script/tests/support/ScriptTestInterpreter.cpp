/*
 * Keeps one isolated Python interpreter running for the whole test program and runs test code in
 * its __main__ module. A global gtest environment starts it before the tests and finalises it
 * after them. RunLine and Eval share one dictionary, so names defined through the first can be
 * used through the second.
 */
#include "ScriptTestInterpreter.h"

#include <gtest/gtest.h>

namespace
{
class ScriptTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        PyConfig config;
        PyConfig_InitIsolatedConfig(&config);
        const PyStatus status = Py_InitializeFromConfig(&config);
        PyConfig_Clear(&config);
        ASSERT_FALSE(PyStatus_Exception(status)) << (status.err_msg ? status.err_msg : "");
    }

    void TearDown() override
    {
        if (Py_IsInitialized())
            Py_FinalizeEx();
    }
};

// Registered during static initialisation, ahead of the test run; gtest takes ownership and
// deletes the environment.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ScriptTestEnvironment);

PyObject* MainDict()
{
    // Both calls give borrowed references, so there is nothing to release.
    return PyModule_GetDict(PyImport_AddModule("__main__"));
}
} // namespace

bool CScriptTestInterpreter::RunLine(const char* source) const
{
    PyObject* result = PyRun_String(source, Py_file_input, MainDict(), MainDict());
    if (!result)
    {
        PyErr_Print();
        return false;
    }
    Py_DECREF(result);
    return true;
}

const CScriptTestInterpreter& TestInterpreter()
{
    static const CScriptTestInterpreter interpreter;
    EXPECT_TRUE(Py_IsInitialized());
    return interpreter;
}

PyObject* Eval(const char* expression)
{
    PyObject* result = PyRun_String(expression, Py_eval_input, MainDict(), MainDict());
    if (!result)
        PyErr_Print();
    EXPECT_NE(result, nullptr) << expression;
    return result;
}
