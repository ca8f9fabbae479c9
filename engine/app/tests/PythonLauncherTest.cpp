/*
 * Python source is run through the launcher as a line, a memory buffer or a file, then judged by
 * what it leaves behind: values in __main__, a pending Python error, message boxes or the call
 * trace. The fixture diverts message boxes into two vectors, so their text can be compared. The
 * trace belongs to the class and outlives a test, so tests that read it clear it first. A test
 * that leaves a Python error pending clears it before it ends.
 */
#include "PythonEnvironment.h"
#include "base/tests/TestFolder.h"

#include "app/BuiltinScriptTable.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class Launcher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The result is dropped; the call has the interpreter running before a test body such as
        // BuiltinTablesMatchTheInterpreter asks Python directly.
        TestLauncher();
        // Text and caption are pushed together, so the same index in both vectors belongs to one
        // box.
        platform::SetMessageBoxHandler([this](const std::string& text, const std::string& caption, HWND) {
            m_boxes.push_back(text);
            m_captions.push_back(caption);
        });
    }
    // The handler captures this fixture, so it must be replaced before the fixture and its vectors
    // are destroyed.
    void TearDown() override { platform::SetMessageBoxHandler({}); }

    // Gives -1 both for a failed evaluation and for a value that is no integer, so expected values
    // should not be -1.
    long MainInt(const char* name)
    {
        PyObject* value = Eval(name);
        const long result = value ? PyLong_AsLong(value) : -1;
        Py_XDECREF(value);
        return result;
    }

    std::vector<std::string> m_boxes;
    std::vector<std::string> m_captions;
};

TEST_F(Launcher, DbgLogBoxUsesTheCaptionLogByDefault)
{
    ASSERT_TRUE(TestLauncher().RunLine("import dbg\n"
                                       "dbg.LogBox('first')\n"
                                       "dbg.LogBox('second', 'Caption')\n"));
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[0], "first");
    EXPECT_EQ(m_captions[0], "LOG");
    EXPECT_EQ(m_captions[1], "Caption");
}

TEST_F(Launcher, BuiltinTablesMatchTheInterpreter)
{
    // Python changes this number with its bytecode format, so tables compiled for another format
    // would fail here.
    EXPECT_EQ(static_cast<long>(GetBuiltinScriptMagic()), PyImport_GetMagicNumber());
    EXPECT_FALSE(GetBuiltinScriptTable_rootlib().empty());
}

TEST_F(Launcher, RunLineRunsInMainAndReportsFailureInABox)
{
    EXPECT_TRUE(TestLauncher().RunLine("ran_value = 40 + 2"));
    EXPECT_EQ(MainInt("ran_value"), 42);
    EXPECT_TRUE(m_boxes.empty());

    EXPECT_FALSE(TestLauncher().RunLine("raise KeyError('lost key')"));
    // RunLine turns the error into a box and leaves none pending, unlike RunMemoryFile below.
    EXPECT_EQ(PyErr_Occurred(), nullptr);
    ASSERT_EQ(m_boxes.size(), 1u);
    // A reverse search from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(m_boxes[0].rfind("Traceback:\n\n", 0), 0u);
    EXPECT_NE(m_boxes[0].find("Error: KeyError: 'lost key'"), std::string::npos) << m_boxes[0];
}

TEST_F(Launcher, MemoryFileDropsCarriageReturnsAndLeavesErrorsPending)
{
    const std::string source = "crlf_a = 1\r\nif crlf_a:\r\n    crlf_b = 2\r\n";
    EXPECT_TRUE(TestLauncher().RunMemoryFile("crlf.py", source.size(), source.data()));
    EXPECT_EQ(MainInt("crlf_b"), 2);

    const std::string broken = "def (:\n";
    EXPECT_FALSE(TestLauncher().RunMemoryFile("broken.py", broken.size(), broken.data()));
    // The caller receives the pending error and has to clear it, or it would leak into the next
    // Python call.
    EXPECT_TRUE(PyErr_ExceptionMatches(PyExc_SyntaxError));
    PyErr_Clear();
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(Launcher, RunFileStaysInsideTheClientFolder)
{
    TestFolder folder;
    TestFolder::Write("scripts/ok.py", "runfile_value = 7\n");
    EXPECT_TRUE(TestLauncher().RunFile("scripts/ok.py"));
    EXPECT_EQ(MainInt("runfile_value"), 7);

    // This absolute path names the file that has just run, so its refusal comes from the form of
    // the path and not from a missing file.
    const std::string outside = (folder.path() / "scripts" / "ok.py").string();
    for (const std::string& name :
         {outside, std::string("../x.py"), std::string("scripts/../../x.py"), std::string("missing.py")})
        EXPECT_FALSE(TestLauncher().RunFile(name.c_str())) << name;
}

TEST_F(Launcher, CallTraceKeepsThePathOfAnException)
{
    CPythonLauncher::ClearCallTrace();
    EXPECT_FALSE(TestLauncher().RunLine("def inner():\n    raise ValueError('x')\n"
                                        "def outer():\n    inner()\n"
                                        "outer()\n"));
    std::string trace;
    for (const std::string& line : CPythonLauncher::GetCallTrace())
        trace += line + "\n";
    EXPECT_NE(trace.find("in inner"), std::string::npos) << trace;
    EXPECT_NE(trace.find("in outer"), std::string::npos) << trace;
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_NE(m_boxes.back().find("in inner"), std::string::npos);
}

TEST_F(Launcher, CallTraceIsBoundedAndLinesAreShort)
{
    CPythonLauncher::ClearCallTrace();
    EXPECT_TRUE(TestLauncher().RunLine("import sys\n"
                                       "sys.setrecursionlimit(2000)\n"
                                       "def deep(n, probe):\n"
                                       "    return probe() if n == 0 else deep(n - 1, probe)\n"));
    PyObject* main = PyImport_AddModule("__main__");
    std::size_t depthSeen = 0;
    // Measure the trace while 700 frames are active.
    static std::size_t* seen = &depthSeen;
    // Python keeps a pointer to this definition, so it must be static. The function cannot
    // capture, hence the static pointer for the result.
    static PyMethodDef probe = {"probe",
                                [](PyObject*, PyObject*) -> PyObject* {
                                    *seen = CPythonLauncher::GetCallTrace().size();
                                    Py_RETURN_NONE;
                                },
                                METH_NOARGS, nullptr};
    PyObject* probeFunction = PyCFunction_New(&probe, nullptr);
    PyObject_SetAttrString(main, "probe", probeFunction);
    // The attribute holds its own reference, so the local one is given back.
    Py_DECREF(probeFunction);
    EXPECT_TRUE(TestLauncher().RunLine("deep(700, probe)"));
    // Counting n from 700 down to 0 makes 701 nested calls, more than the trace keeps, so its size
    // stands exactly at the limit.
    EXPECT_EQ(depthSeen, CPythonLauncher::kMaxTraceLines);
    for (const std::string& line : CPythonLauncher::GetCallTrace())
        EXPECT_LE(line.size(), CPythonLauncher::kMaxTraceLineLength);
    // Returning removes lines again.
    EXPECT_LT(CPythonLauncher::GetCallTrace().size(), CPythonLauncher::kMaxTraceLines);
}

TEST_F(Launcher, ModulesCannotBeAddedOnceRunning)
{
    // Python takes new built-in modules only before it is initialised.
    EXPECT_FALSE(CPythonLauncher::AppendModule("late", [] { return static_cast<PyObject*>(nullptr); }));
    const auto& names = CPythonLauncher::GetAppendedModules();
    for (const char* name : {"pack", "dbg", "systemSetting", "rootlib", "uiscriptlib"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}
} // namespace
