// Server command lines through the engine's command step into a game window that dispatches them
// with the built-in `stringcommander` module, as the game window does: a failing handler is logged
// with its command word inside the dispatcher, and the engine goes on with the next line.
#include "ScriptObjects.h"

#include "gamedata/PythonPlayer.h"
#include "net/PythonNetworkStream.h"

#include <Python.h>
#include <gtest/gtest.h>

#include <string>

namespace
{
class ServerCommandDispatcher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PyObject* main = PyModule_GetDict(PyImport_AddModule("__main__"));
        // The built-in importer serves the module and its imports; the other tests of this
        // interpreter keep the import path they had.
        PyObject* defined = PyRun_String("import sys, rootlib\n"
                                         "_paths = list(sys.meta_path)\n"
                                         "rootlib.moduleImport('_importorder').install()\n"
                                         "try:\n"
                                         "    import stringcommander\n"
                                         "finally:\n"
                                         "    sys.meta_path[:] = _paths\n"
                                         "class DispatchingWindow:\n"
                                         "    def __init__(self):\n"
                                         "        self.calls = []\n"
                                         "        self.serverCommander = stringcommander.Analyzer()\n"
                                         "        self.serverCommander.SAFE_RegisterCallBack(\n"
                                         "            'Maintenancegui', self.Open)\n"
                                         "    def Open(self, delay, duration):\n"
                                         "        self.calls.append((int(delay), int(duration)))\n"
                                         "    def BINARY_ServerCommand_Run(self, line):\n"
                                         "        return self.serverCommander.Run(line)\n"
                                         "dispatchingWindow = DispatchingWindow()\n",
                                         Py_file_input, main, main);
        ASSERT_NE(defined, nullptr);
        Py_DECREF(defined);
        m_window = PyDict_GetItemString(main, "dispatchingWindow");
        ASSERT_NE(m_window, nullptr);
        m_stream.SetPhaseWindow(CPythonNetworkStream::PHASE_WINDOW_GAME, m_window);
    }

    void TearDown() override
    {
        m_stream.ReleaseScriptObjects();
        PyRun_SimpleString("del dispatchingWindow\n");
    }

    // Runs the line through the engine's command step; the error lines it logged.
    std::string Run(const char* line)
    {
        testing::internal::CaptureStderr();
        m_stream.ServerCommand(line);
        return testing::internal::GetCapturedStderr();
    }

    std::string Calls() const
    {
        PyObject* calls = PyObject_GetAttrString(m_window, "calls");
        PyObject* text = calls ? PyObject_Repr(calls) : nullptr;
        std::string result;
        if (text)
            Py_TextToBytes(text, &result);
        Py_XDECREF(text);
        Py_XDECREF(calls);
        return result;
    }

    CPythonPlayer m_player;
    CPythonNetworkStream m_stream;
    PyObject* m_window = nullptr;
};
} // namespace

TEST_F(ServerCommandDispatcher, AFailingHandlerIsLoggedByTheDispatcherAndTheNextLineRuns)
{
    const std::string failed = Run("Maintenancegui soon 30");
    EXPECT_NE(failed.find("Analyzer.Run(cmd=Maintenancegui) - ValueError"), std::string::npos) << failed;
    // The error stayed inside the dispatcher: no script error reached the engine's call.
    EXPECT_EQ(failed.find("Traceback"), std::string::npos) << failed;
    EXPECT_FALSE(PyErr_Occurred());

    const std::string passed = Run("Maintenancegui 300 30");
    EXPECT_EQ(passed.find("Analyzer.Run"), std::string::npos) << passed;
    EXPECT_EQ(Calls(), "[(300, 30)]");
}
