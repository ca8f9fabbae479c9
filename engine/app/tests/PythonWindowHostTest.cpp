/*
 * Checks how Python owner objects receive window events through CPythonWindowHost, UI::CWindow and
 * UI::CWindowManager, against a running interpreter. Scripts run in __main__ define owners whose
 * methods log their calls to lists; the C++ side then fires events and compares those lists and
 * the returned answers with what is expected. All tests share the __main__ namespace, so the names
 * a fixture defines are deleted again in its TearDown. The per-frame tests walk a window before
 * and after a script changes its owner, because a remembered "no such method" must not outlive the
 * change. Objects from Eval are owned by the test and released by hand.
 */
#include "PythonEnvironment.h"

#include "app/PythonWindowHost.h"
#include "config/PythonSystem.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Runs Python statements in __main__.
void RunPython(const char* code)
{
    // Both the module and its dictionary are borrowed references, so neither is released here.
    PyObject* main = PyImport_AddModule("__main__");
    PyObject* dict = PyModule_GetDict(main);
    // Passing one dictionary as globals and locals makes definitions module globals, which later
    // RunPython and Eval calls can see.
    PyObject* result = PyRun_String(code, Py_file_input, dict, dict);
    // Printing also clears the pending exception, so a failed script does not upset the Python
    // calls that follow.
    if (!result)
        PyErr_Print();
    // A fatal assertion leaves just this function: it keeps Py_DECREF away from null, but the
    // calling test carries on.
    ASSERT_NE(result, nullptr) << code;
    Py_DECREF(result);
}

// Gives a test a host and a Python owner whose methods cover the kinds of answer: None, 1, True,
// 0.0 and a raised exception. Some methods also log to `calls`, so a test can tell that a method
// ran apart from what it answered.
class PythonWindowHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestLauncher();
        RunPython("class Owner:\n"
                  "    def __init__(self):\n"
                  "        self.calls = []\n"
                  "    def OnMouseLeftButtonDown(self):\n"
                  "        self.calls.append('down')\n"
                  "    def OnMouseRightButtonDown(self):\n"
                  "        self.calls.append('right')\n"
                  "        return 1\n"
                  "    def OnMouseWheel(self, delta):\n"
                  "        self.calls.append(delta)\n"
                  "        return True\n"
                  "    def OnMouseWheelButtonUp(self):\n"
                  "        return None\n"
                  "    def OnMouseWheelButtonDown(self):\n"
                  "        return 0.0\n"
                  "    def OnKeyUp(self, key):\n"
                  "        raise ValueError('script fault')\n"
                  "    def DeattachObject(self):\n"
                  "        self.calls.append('deattach')\n"
                  "owner = Owner()\n");
        // The fixture's own reference, held beside the global `owner` and dropped in TearDown.
        m_owner = Eval("owner");
    }

    void TearDown() override
    {
        // The X form accepts null, which m_owner still is if SetUp stopped before the Eval.
        Py_XDECREF(m_owner);
        RunPython("del owner");
    }

    // Returns a new reference to the live list, not a copy; the caller releases it.
    PyObject* Calls() { return Eval("owner.calls"); }

    CPythonWindowHost m_host;
    PyObject* m_owner = nullptr;
};

TEST_F(PythonWindowHostTest, EventsCallTheOwnersMethodsByName)
{
    UI::CWindow window(m_owner);
    EXPECT_FALSE(window.OnMouseLeftButtonDown()) << "None leaves the press unhandled";
    EXPECT_TRUE(window.OnMouseRightButtonDown());
    // The wheel delta travels as an unsigned 16-bit value: 0xFF88 is 65416, and 65416 - 65536 =
    // -120, the number the script must receive.
    EXPECT_TRUE(window.OnMouseWheel(0xFF88));
    EXPECT_TRUE(window.OnMouseWheelButtonUp()) << "None handles a wheel-button event";
    // 0.0 is a real answer that is false, unlike the None above, so the two must not be treated
    // alike.
    EXPECT_FALSE(window.OnMouseWheelButtonDown());
    EXPECT_FALSE(window.OnMouseMiddleButtonDown()) << "missing method";
    EXPECT_FALSE(window.OnKeyUp(3)) << "a raising method counts as unhandled";
    // The ValueError raised by OnKeyUp must have been cleared, or it would surface in the next
    // unrelated Python call.
    EXPECT_FALSE(PyErr_Occurred());
    PyObject* calls = Calls();
    // Three entries are enough: the wheel-button and key handlers log nothing, and the
    // middle-button method does not exist.
    PyObject* expected = Eval("['down', 'right', -120]");
    // The comparison gives 1 for equal, 0 for different and -1 on an exception, so testing against
    // 1 catches both ways to fail.
    EXPECT_EQ(PyObject_RichCompareBool(calls, expected, Py_EQ), 1);
    Py_DECREF(calls);
    Py_DECREF(expected);
}

// A method name held in a buffer that is later rewritten names the new method, not the one the
// buffer held when it was first seen.
TEST_F(PythonWindowHostTest, ANameBufferReusedForAnotherNameCallsTheNewName)
{
    // The longer of the two names has 22 characters, 23 with its terminator, so both fit in the 32
    // bytes.
    char buffer[32] = "OnMouseLeftButtonDown";
    // The result is true although the method returns None: it says that the method was called,
    // while the answer goes to the last argument, which may be null.
    EXPECT_TRUE(m_host.CallMethod(m_owner, buffer, {}, nullptr));
    // The address stays the same and only the text changes, so a name remembered by pointer alone
    // would log 'down' twice.
    std::strcpy(buffer, "OnMouseRightButtonDown");
    UI::SScriptAnswer answer;
    EXPECT_TRUE(m_host.CallMethod(m_owner, buffer, {}, &answer));
    PyObject* calls = Calls();
    PyObject* expected = Eval("['down', 'right']");
    EXPECT_EQ(PyObject_RichCompareBool(calls, expected, Py_EQ), 1);
    Py_DECREF(calls);
    Py_DECREF(expected);
}

TEST_F(PythonWindowHostTest, InstanceAttributesCountAsMethods)
{
    // A function stored on the instance is not bound, so the lambda takes the key alone, without
    // self.
    RunPython("owner.OnKeyDown = lambda key: key == 30");
    UI::CWindow window(m_owner);
    EXPECT_TRUE(window.OnKeyDown(30));
    EXPECT_FALSE(window.OnKeyDown(31));
    RunPython("owner.OnPressEscapeKey = 5");
    EXPECT_FALSE(window.OnPressEscapeKey()) << "not callable";
}

TEST_F(PythonWindowHostTest, MouseHandlerIsHeldByAReference)
{
    UI::CWindowManager manager;
    // A second Owner, with an empty `calls` list of its own and no other holder than this
    // reference.
    PyObject* handler = Eval("Owner()");
    const Py_ssize_t before = Py_REFCNT(handler);
    manager.SetMouseHandler(handler);
    EXPECT_EQ(Py_REFCNT(handler), before + 1);
    // Attaching and then detaching the icon must reach the handler once, through DeattachObject,
    // the method that logs 'deattach'.
    manager.AttachIcon(1, 2, 3, 1, 1);
    manager.DeattachIcon();
    PyObject* calls = PyObject_GetAttrString(handler, "calls");
    EXPECT_EQ(PyList_Size(calls), 1);
    Py_DECREF(calls);
    // Setting null gives back the manager's reference, so the count returns to its starting value.
    manager.SetMouseHandler(nullptr);
    EXPECT_EQ(Py_REFCNT(handler), before);
    Py_DECREF(handler);
}
TEST_F(PythonWindowHostTest, TheManagerSharesOneEmptyTupleWithEveryEventWithoutArguments)
{
    UI::CWindowManager manager;
    PyObject* tuple = manager.GetEmptyTuple();
    ASSERT_NE(tuple, nullptr);
    EXPECT_TRUE(PyTuple_CheckExact(tuple));
    EXPECT_EQ(PyTuple_GET_SIZE(tuple), 0);
    // Each call hands out the same object with a reference of the caller's own.
    const Py_ssize_t held = Py_REFCNT(tuple);
    PyObject* again = manager.GetEmptyTuple();
    EXPECT_EQ(again, tuple);
    EXPECT_EQ(Py_REFCNT(tuple), held + 1);
    Py_DECREF(again);

    // An event without arguments is called with no arguments.
    RunPython("def seen(*args):\n"
              "    owner.calls.append(args)\n"
              "owner.OnMouseLeftButtonDown = seen\n");
    // `seen` sits on the instance and gets no self, so the tuple it logs is exactly what the event
    // passed: one call without arguments gives [()].
    UI::CWindow window(m_owner);
    window.OnMouseLeftButtonDown();
    PyObject* calls = Calls();
    PyObject* expected = Eval("[()]");
    EXPECT_EQ(PyObject_RichCompareBool(calls, expected, Py_EQ), 1);
    Py_DECREF(calls);
    Py_DECREF(expected);

    // Released, the manager holds no reference any more.
    const Py_ssize_t beforeRelease = Py_REFCNT(tuple);
    // The test's own reference keeps the tuple alive through the release, so its count can still
    // be read afterwards.
    manager.ReleaseScriptObjects();
    EXPECT_EQ(Py_REFCNT(tuple), beforeRelease - 1);
    Py_DECREF(tuple);
    // Asked again, the manager makes it anew.
    PyObject* remade = manager.GetEmptyTuple();
    ASSERT_NE(remade, nullptr);
    Py_DECREF(remade);
}

TEST_F(PythonWindowHostTest, FailingLookupIsReportedAndNotLeftPending)
{
    // The hook raises RuntimeError, not the AttributeError that means "no such attribute", so this
    // lookup fails in a different way from a missing method.
    RunPython("class Broken:\n"
              "    def __getattr__(self, name):\n"
              "        raise RuntimeError('lookup fault')\n"
              "broken = Broken()\n");
    PyObject* broken = Eval("broken");
    UI::CWindow window(broken);
    EXPECT_FALSE(window.OnMouseLeftButtonDown());
    EXPECT_FALSE(PyErr_Occurred());
    Py_DECREF(broken);
    RunPython("del broken");
}

// The per-frame events remember an owner found lacking the method; whatever a script changes
// afterwards (the class, a base, the instance, its dictionary, its class pointer, a lookup hook)
// is seen by the very next walk, for the update and the render walk alike.
class PerFrameMethodTest : public PythonWindowHostTest
{
protected:
    // The base SetUp must come first, since the scripts here need what it prepares. `Other` has
    // both per-frame methods and serves as the class an owner is switched to.
    void SetUp() override
    {
        PythonWindowHostTest::SetUp();
        RunPython("frames = []\n"
                  "ready = []\n"
                  "class Other:\n"
                  "    def OnUpdate(self):\n"
                  "        frames.append('OnUpdate')\n"
                  "    def OnRender(self):\n"
                  "        frames.append('OnRender')\n");
        // Defines Base, Plain and plain even for tests that never call FreshOwner, because
        // TearDown deletes those names and a missing one would raise NameError. The returned
        // reference is dropped at once; the global `plain` keeps the object.
        Py_DECREF(FreshOwner());
    }

    // A new owner class (with a base) and an owner of it, as `plain`; a new reference to it.
    PyObject* FreshOwner()
    {
        // Running the class statements again creates new class objects, so a method one case put
        // on Plain or Base does not carry over into the next.
        RunPython("class Base:\n"
                  "    pass\n"
                  "class Plain(Base):\n"
                  "    def __init__(self):\n"
                  "        self.shown = True\n"
                  "plain = Plain()\n");
        return Eval("plain");
    }

    void TearDown() override
    {
        // Runs before the base TearDown, undoing SetUp in reverse order.
        RunPython("del frames, ready, Base, Plain, Other, plain");
        PythonWindowHostTest::TearDown();
    }

    // Runs the walk of one event on the window twice and returns the names called meanwhile.
    std::string Walk(UI::CWindow& window, bool render)
    {
        RunPython("frames.clear()");
        // Two frames are needed: the first walk can fill the window's probe, the second is
        // answered with it already filled.
        for (int frame = 0; frame < 2; ++frame)
        {
            if (render)
                window.Render();
            else
                window.Update();
        }
        // One entry per call, joined by spaces: no calls give "", one call in each walk gives
        // "OnUpdate OnUpdate".
        PyObject* frames = Eval("' '.join(frames)");
        // The UTF-8 buffer belongs to the Python string, so the text is copied before the
        // reference is released.
        const std::string text = PyUnicode_AsUTF8(frames);
        Py_DECREF(frames);
        return text;
    }
};

TEST_F(PerFrameMethodTest, AMethodAddedAfterTheFirstWalksIsCalledOnTheNext)
{
    // Each change makes the method appear by another route. Functions set on a class take self,
    // those put on the instance or in its dictionary do not. The last one answers any name, so a
    // call to some other method during the walk would show up in `frames` too.
    const struct
    {
        const char* change;
    } cases[] = {
        {"setattr(Plain, EVENT, lambda self: frames.append(EVENT))"},
        {"setattr(Base, EVENT, lambda self: frames.append(EVENT))"},
        {"setattr(plain, EVENT, lambda: frames.append(EVENT))"},
        {"vars(plain)[EVENT] = lambda: frames.append(EVENT)"},
        {"plain.__dict__ = {EVENT: lambda: frames.append(EVENT)}"},
        {"plain.__class__ = Other"},
        {"Plain.__getattr__ = lambda self, name: (lambda: frames.append(name))"},
    };
    for (const bool render : {false, true})
        for (const auto& entry : cases)
        {
            SCOPED_TRACE(std::string(entry.change) + (render ? " (render)" : " (update)"));
            PyObject* plain = FreshOwner();
            // EVENT must be set before the change runs. The lambdas also read it when called, so
            // it stays defined until the loops are done.
            RunPython(render ? "EVENT = 'OnRender'" : "EVENT = 'OnUpdate'");
            UI::CWindow window(plain);
            window.Show();
            // Not just a starting check: these empty walks let the window remember that the method
            // is missing, which the change then has to overturn.
            EXPECT_EQ(Walk(window, render), "");
            RunPython(entry.change);
            const std::string event = render ? "OnRender" : "OnUpdate";
            EXPECT_EQ(Walk(window, render), event + " " + event);
            window.Clear();
            Py_DECREF(plain);
        }
    RunPython("del EVENT");
}

TEST_F(PerFrameMethodTest, AMethodRemovedIsNoLongerCalled)
{
    // In the last case the attribute stays but becomes None, which is not callable and so must
    // count as no method.
    const struct
    {
        const char* add;
        const char* remove;
    } cases[] = {
        {"Plain.OnUpdate = lambda self: frames.append('OnUpdate')", "del Plain.OnUpdate"},
        {"Base.OnUpdate = lambda self: frames.append('OnUpdate')", "del Base.OnUpdate"},
        {"plain.OnUpdate = lambda: frames.append('OnUpdate')", "del plain.OnUpdate"},
        {"plain.OnUpdate = lambda: frames.append('OnUpdate')", "plain.OnUpdate = None"},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.remove);
        PyObject* plain = FreshOwner();
        UI::CWindow window(plain);
        window.Show();
        EXPECT_EQ(Walk(window, false), "");
        RunPython(entry.add);
        EXPECT_EQ(Walk(window, false), "OnUpdate OnUpdate");
        // The method was being called until now, so this covers the way back from found to
        // missing, as the first walks covered missing from the start.
        RunPython(entry.remove);
        EXPECT_EQ(Walk(window, false), "");
        RunPython(entry.add);
        EXPECT_EQ(Walk(window, false), "OnUpdate OnUpdate") << "found again once it is back";
        window.Clear();
        Py_DECREF(plain);
    }
}

// What the class answers may change with no write to the class or the instance: a property or
// an attribute hook is asked every frame.
TEST_F(PerFrameMethodTest, AnAnswerThatDependsOnOtherStateIsAskedEveryFrame)
{
    // While `ready` is empty both classes raise AttributeError, so the method looks absent.
    // Filling the list touches neither class nor instance, and nothing on the owner would show a
    // remembered answer to be out of date.
    RunPython("class Lazy:\n"
              "    @property\n"
              "    def OnUpdate(self):\n"
              "        if not ready:\n"
              "            raise AttributeError('OnUpdate')\n"
              "        return lambda: frames.append('OnUpdate')\n"
              "class Hooked:\n"
              "    def __getattr__(self, name):\n"
              "        if not ready:\n"
              "            raise AttributeError(name)\n"
              "        return lambda: frames.append(name)\n");
    for (const char* owner : {"Lazy()", "Hooked()"})
    {
        SCOPED_TRACE(owner);
        // `ready` is shared by both owners; without clearing it, Hooked would start with its
        // method already there.
        RunPython("ready.clear()");
        PyObject* handler = Eval(owner);
        UI::CWindow window(handler);
        window.Show();
        EXPECT_EQ(Walk(window, false), "");
        RunPython("ready.append(True)");
        EXPECT_EQ(Walk(window, false), "OnUpdate OnUpdate");
        window.Clear();
        Py_DECREF(handler);
    }
    RunPython("del Lazy, Hooked");
}

// A window whose owner was found lacking the method answers the next walks from its probe,
// without asking the host, until something the answer rests on changes.
TEST_F(PerFrameMethodTest, AHeldProbeAnswersWithoutTheHostUntilTheOwnerChanges)
{
    // Counts the requests that reach the host and passes them on unchanged, so the walks behave as
    // with the plain host.
    class CCountingHost : public CPythonWindowHost
    {
    public:
        bool CallFrameMethod(PyObject* handler, const char* method, UI::SMethodProbe& probe,
                             UI::SScriptAnswer* answer) override
        {
            ++asked;
            return CPythonWindowHost::CallFrameMethod(handler, method, probe, answer);
        }
        int asked = 0;
    };
    for (const bool render : {false, true})
    {
        SCOPED_TRACE(render ? "render" : "update");
        // The window is never handed this host, yet its requests are counted here: creating it is
        // enough to make it the one windows ask, in place of the fixture's m_host.
        CCountingHost host;
        PyObject* plain = FreshOwner();
        UI::CWindow window(plain);
        window.Show();
        EXPECT_EQ(Walk(window, render), "");
        // Two walks, one request: the first fills the probe and the second is answered from it.
        EXPECT_EQ(host.asked, 1) << "the second walk asked the host again";
        RunPython(render ? "plain.OnRender = lambda: frames.append('OnRender')"
                         : "plain.OnUpdate = lambda: frames.append('OnUpdate')");
        const std::string event = render ? "OnRender" : "OnUpdate";
        EXPECT_EQ(Walk(window, render), event + " " + event);
        // The earlier request plus one for each of the two new walks: 1 + 2 = 3.
        EXPECT_EQ(host.asked, 3) << "a method found is asked for through the host every walk";
        window.Clear();
        Py_DECREF(plain);
    }
}

// A probe filled for one owner says nothing about another owner of the same class.
TEST_F(PerFrameMethodTest, OwnersOfOneClassAreToldApart)
{
    PyObject* first = Eval("Plain()");
    PyObject* second = Eval("Plain()");
    // One probe is deliberately used for both owners, where a window would use it for its own.
    UI::SMethodProbe probe;
    UI::SScriptAnswer answer;
    EXPECT_FALSE(m_host.CallFrameMethod(first, "OnUpdate", probe, &answer));
    // Asked a second time so that the answer for `first` is also given with the probe already
    // filled.
    EXPECT_FALSE(m_host.CallFrameMethod(first, "OnUpdate", probe, &answer));
    PyObject* method = Eval("lambda: frames.append('second')");
    // Only the instance `second` changes. The class is untouched, so a probe that compared classes
    // alone would still answer "missing".
    ASSERT_EQ(PyObject_SetAttrString(second, "OnUpdate", method), 0);
    EXPECT_TRUE(m_host.CallFrameMethod(second, "OnUpdate", probe, &answer)) << "asked with the first owner's probe";
    PyObject* frames = Eval("frames");
    PyObject* expected = Eval("['second']");
    EXPECT_EQ(PyObject_RichCompareBool(frames, expected, Py_EQ), 1);
    Py_DECREF(frames);
    Py_DECREF(expected);
    Py_DECREF(method);
    Py_DECREF(first);
    Py_DECREF(second);
}

TEST_F(PythonWindowHostTest, WindowAnimationsFollowTheSetting)
{
    EXPECT_FALSE(m_host.IsAnimatedWindows()) << "no settings object";
    // Creating the settings object is enough for the host to find it; it is not passed in.
    CPythonSystem settings;
    settings.SetAnimatedWnd(1);
    EXPECT_TRUE(m_host.IsAnimatedWindows());
    settings.SetAnimatedWnd(0);
    EXPECT_FALSE(m_host.IsAnimatedWindows());
    m_host.SetChangingMap(true);
    EXPECT_TRUE(m_host.IsChangingMap());
}
// The whole path: a script window registered through wndMgr hears the mouse by method name
// and destroys itself from inside its own update.
TEST_F(PythonWindowHostTest, ScriptWindowHearsTheMouseAndMayDestroyItselfInItsUpdate)
{
    // Must exist before the script runs, since Probe registers its window through wndMgr as soon
    // as it is constructed.
    UI::CWindowManager manager;
    manager.SetScreenSize(800, 600);
    manager.SetResolution(800, 600);
    // The window covers x from 10 to 110 and y from 10 to 60, so the mouse positions (20, 20) and
    // (30, 30) used below both fall inside it. OnUpdate logs before it destroys the window, which
    // leaves a trace of that one call.
    RunPython("import wndMgr\n"
              "class Probe:\n"
              "    def __init__(self):\n"
              "        self.events = []\n"
              "        self.hWnd = wndMgr.Register(self, 'UI')\n"
              "        wndMgr.SetWindowSize(self.hWnd, 100, 50)\n"
              "        wndMgr.SetWindowPosition(self.hWnd, 10, 10)\n"
              "        wndMgr.Show(self.hWnd)\n"
              "    def OnMouseOverIn(self):\n"
              "        self.events.append('in')\n"
              "    def OnMouseLeftButtonDown(self):\n"
              "        self.events.append('down')\n"
              "        return True\n"
              "    def OnUpdate(self):\n"
              "        self.events.append('update')\n"
              "        wndMgr.Destroy(self.hWnd)\n"
              "probe = Probe()\n");
    manager.RunMouseMove(20, 20);
    manager.RunMouseLeftButtonDown(20, 20);
    // The press has made the window the left capture, so its destruction must also clear that
    // pointer.
    EXPECT_NE(manager.GetLeftCapture(), nullptr);
    manager.Update();
    EXPECT_EQ(manager.GetLeftCapture(), nullptr) << "destroyed inside its update";
    // A second update after the destruction must not reach the script again; the expected list
    // holds a single 'update'.
    manager.Update();
    manager.RunMouseMove(30, 30);
    // (30, 30) lies where the window was, so a null pick means that it is gone and not merely
    // missed by the mouse.
    EXPECT_EQ(manager.GetPickedWindow(), nullptr);
    PyObject* events = Eval("probe.events");
    PyObject* expected = Eval("['in', 'down', 'update']");
    EXPECT_EQ(PyObject_RichCompareBool(events, expected, Py_EQ), 1);
    Py_DECREF(events);
    Py_DECREF(expected);
    RunPython("del probe");
}
} // namespace
