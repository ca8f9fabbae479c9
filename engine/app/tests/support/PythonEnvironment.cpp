/*
 * Registers a gtest environment that starts one shared Python interpreter before the first test
 * and destroys it after the last. TestLauncher and Eval depend on that start, so call them only
 * from running tests.
 */
#include "PythonEnvironment.h"

#include "app/ScriptHostModules.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace
{
std::unique_ptr<CPythonLauncher> g_launcher;

class PythonEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        platform::SetMessageBoxHandler([](const std::string& text, const std::string& caption, HWND) {
            std::cout << "[message box " << caption << "] " << text << std::endl;
        });
        ASSERT_TRUE(RegisterScriptHostModules());
        g_launcher = std::make_unique<CPythonLauncher>();
        ASSERT_TRUE(g_launcher->Create());
    }

    void TearDown() override
    {
        g_launcher.reset();
        platform::SetMessageBoxHandler({});
    }
};

// The static initialiser registers the environment before main runs; gtest then owns the object
// and deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new PythonEnvironment);
} // namespace

CPythonLauncher& TestLauncher()
{
    return *g_launcher;
}

PyObject* Eval(const char* expression)
{
    // Both the module and its dictionary are borrowed references, so only the result needs
    // releasing.
    PyObject* main = PyImport_AddModule("__main__");
    PyObject* dict = PyModule_GetDict(main);
    PyObject* result = PyRun_String(expression, Py_eval_input, dict, dict);
    if (!result)
        PyErr_Print();
    EXPECT_NE(result, nullptr) << expression;
    return result;
}
