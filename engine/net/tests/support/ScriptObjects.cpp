/*
 * Runs one Python interpreter for the whole test program and offers a script object that notes the
 * method calls made on it. The environment is registered during static initialisation, so the
 * interpreter exists and Recorder is defined in `__main__` before the first test. A ScriptRecorder
 * evaluates that class by name and therefore can only be made after this setup.
 */
#include "ScriptObjects.h"

#include "app/PythonLauncher.h"
#include "app/ScriptHostModules.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
std::unique_ptr<CPythonLauncher> g_launcher;

class ScriptEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        platform::SetMessageBoxHandler([](const std::string&, const std::string&, HWND) {});
        ASSERT_TRUE(RegisterScriptHostModules());
        g_launcher = std::make_unique<CPythonLauncher>();
        ASSERT_TRUE(g_launcher->Create());
        // Python calls `__getattr__` only for names it can't find, so `calls` stays readable while
        // other names yield a recording method. Double-underscore names raise, or Python's own
        // protocol lookups would seem to succeed.
        ASSERT_TRUE(g_launcher->RunLine("class Recorder:\n"
                                        "    def __init__(self):\n"
                                        "        self.calls = []\n"
                                        "    def __getattr__(self, name):\n"
                                        "        if name.startswith('__'):\n"
                                        "            raise AttributeError(name)\n"
                                        "        def method(*args):\n"
                                        "            self.calls.append((name,) + args)\n"
                                        "        return method\n"));
    }
    void TearDown() override
    {
        g_launcher.reset();
        platform::SetMessageBoxHandler({});
    }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new ScriptEnvironment);

PyObject* MainDict()
{
    return PyModule_GetDict(PyImport_AddModule("__main__"));
}
} // namespace

ScriptRecorder::ScriptRecorder()
{
    m_object = PyRun_String("Recorder()", Py_eval_input, MainDict(), MainDict());
    EXPECT_NE(m_object, nullptr);
}

ScriptRecorder::~ScriptRecorder()
{
    Py_XDECREF(m_object);
}

std::string ScriptRecorder::Calls() const
{
    PyObject* calls = PyObject_GetAttrString(m_object, "calls");
    PyObject* text = calls ? PyObject_Repr(calls) : nullptr;
    std::string result;
    if (text)
        Py_TextToBytes(text, &result);
    Py_XDECREF(text);
    Py_XDECREF(calls);
    // A failed lookup or repr gives an empty string, and its pending exception must not leak into
    // later Python calls.
    PyErr_Clear();
    return result;
}

void ScriptRecorder::Forget()
{
    PyObject* list = PyList_New(0);
    PyObject_SetAttrString(m_object, "calls", list);
    // The attribute holds its own reference, so the local one is released.
    Py_XDECREF(list);
}
