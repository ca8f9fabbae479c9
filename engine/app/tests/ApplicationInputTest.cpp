// Input as the user makes it: system events injected into the application's window reach the
// window procedure, the keyboard state and the scripts' handlers.
#include "ApplicationTestSupport.h"
#include "PythonEnvironment.h"
#include "base/tests/TestFolder.h"

#include "app/InputKeyboard.h"
#include "app/PythonApplication.h"
#include "app/PythonIME.h"
#include "platform/input/Keyboard.h"
#include "platform/window/AppWindow.h"
#include "platform/window/ScreenInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
// Plays a user at an 800x600 window: injected mouse, key, text and window events wait as messages
// until Pump dispatches them, and the keyboard tests then run Process, as a frame would. What
// reaches the interface is recorded in m_ui as strings in order of arrival, and most tests compare
// that list with the expected one. The fake frame clock decides how far apart two clicks are, and
// the connection pump can block keys. The last two tests replace or supplement the recorder with
// Python handlers. Without a display every test is skipped.
class ApplicationInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
        TestFolder::Write("Settings/varek2.cfg", "WIDTH\t800\nHEIGHT\t600\nWINDOWED\t1\nNO_SOUND_CARD\t1\n");
        // Other programs' windows on the test display may take the focus at any moment.
        platform::IgnoreSystemFocusChanges(true);
        m_app = std::make_unique<CPythonApplication>();
        m_app->SetFrameClock(&m_clock);
        ASSERT_TRUE(m_app->Create(nullptr, "input test", 800, 600, 1));
        m_window = m_app->GetWindowHandle();
        // The keyboard is read only while the window has the focus, and the display's real
        // focus is ignored: the window gets it the way the user would give it.
        platform::InjectWindowEvent(m_window, platform::EWindowEvent::FocusGained);
        // The injected focus is only a waiting message; the application becomes active once it is
        // dispatched.
        Pump();
        ASSERT_TRUE(m_app->IsApplicationActive());
        // The recorder is connected last, so nothing from creating the window or gaining the focus
        // is in it and a test can compare the whole list.
        m_app->SetUIEventTarget(&m_ui);
        m_app->SetConnectionPump(&m_pump);
    }

    void TearDown() override
    {
        // This switch belongs to no window and would outlast the fixture, so it is turned back
        // before the early return.
        platform::IgnoreSystemFocusChanges(false);
        if (!m_app)
            return;
        // Script objects the application was given, such as a mouse handler, are let go while it
        // is still whole, before Destroy.
        m_app->ReleaseScriptObjects();
        m_app->Destroy();
        m_app.reset();
    }

    // Dispatches every waiting message; false when the quit message came.
    bool Pump()
    {
        // The queue is asked again on each turn, so messages posted during dispatch are handled in
        // the same call. After a quit message the rest stays waiting.
        while (CMSApplication::IsMessageWaiting())
            if (!CMSApplication::MessageProcess())
                return false;
        return true;
    }

    // The recorded events whose names start with prefix.
    std::vector<std::string> Events(const std::string& prefix) const
    {
        std::vector<std::string> found;
        // Searching backwards from position 0 can match only at the very start: "Key" finds
        // "KeyDown 30" but not "IMEKeyDown 65".
        std::copy_if(m_ui.events.begin(), m_ui.events.end(), std::back_inserter(found),
                     [&](const std::string& event) { return event.rfind(prefix, 0) == 0; });
        return found;
    }

    // Press and release are dispatched together at the current fake time, so the time between two
    // clicks is just what a test adds to m_clock. A failed assertion here leaves only Click, and
    // the calling test goes on.
    void Click(int x, int y)
    {
        platform::InjectMouseButton(m_window, 0, true, x, y);
        platform::InjectMouseButton(m_window, 0, false, x, y);
        ASSERT_TRUE(Pump());
    }

    TestFolder m_folder;
    CFakeFrameClock m_clock;
    CRecordingUITarget m_ui;
    CTestConnectionPump m_pump;
    std::unique_ptr<CPythonApplication> m_app;
    // Belongs to the application; null until Create has succeeded.
    HWND m_window = nullptr;
};
} // namespace

TEST_F(ApplicationInputTest, PressesCloseInTimeAndPlaceAreDoubleClicks)
{
    Click(100, 100);
    m_clock.now += 250;
    Click(103, 97); // 250 ms later, 3 pixels away: a double click
    m_clock.now += 100;
    Click(103, 97); // the double click used up the first press: a single press again
    m_clock.now += 300;
    Click(103, 97); // 300 ms after the last single press: single again
    m_clock.now += 100;
    Click(110, 97); // 7 pixels away: single
    // The presses fall at 0, 250, 350, 650 and 750 ms. The third is only 100 ms after the second,
    // yet single, because a double click leaves no first press behind. The last is within the time
    // of the fourth but too far from it.
    const std::vector<std::string> expected{"LDown 100 100", "LUp 100 100", "LDouble 103 97", "LUp 103 97",
                                            "LDown 103 97",  "LUp 103 97",  "LDown 103 97",   "LUp 103 97",
                                            "LDown 110 97",  "LUp 110 97"};
    EXPECT_EQ(Events("L"), expected);
}

TEST_F(ApplicationInputTest, ButtonReleasesAreForwardedOnlyWithTheCapture)
{
    // Without a press there is no capture, so this release must not be forwarded.
    platform::InjectMouseButton(m_window, 1, false, 5, 6); // released without a press here
    ASSERT_TRUE(Pump());
    EXPECT_TRUE(Events("R").empty());

    platform::InjectMouseButton(m_window, 1, true, 5, 6);
    platform::InjectMouseButton(m_window, 0, true, 7, 8);
    // The right button goes up while the left is still down. The capture has to survive this
    // release, or the left button's own release would be lost.
    platform::InjectMouseButton(m_window, 1, false, 5, 6);
    platform::InjectMouseButton(m_window, 0, false, 7, 8);
    platform::InjectMouseButton(m_window, 2, true, 9, 9);
    platform::InjectMouseButton(m_window, 2, false, 9, 9);
    ASSERT_TRUE(Pump());
    const std::vector<std::string> expected{"RDown 5 6", "LDown 7 8", "RUp 5 6", "LUp 7 8", "MDown 9 9", "MUp 9 9"};
    EXPECT_EQ(m_ui.events, expected);
    // Once the last held button is up, the capture must be given back.
    EXPECT_EQ(platform::GetCapture(), nullptr);
}

TEST_F(ApplicationInputTest, ClosingTheWindowAsksTheScriptsInsteadOfQuitting)
{
    platform::InjectWindowEvent(m_window, platform::EWindowEvent::Close);
    EXPECT_TRUE(Pump()) << "no quit message";
    EXPECT_EQ(m_ui.events, std::vector<std::string>{"Exit"});
}

// The window manager's close button, as the display delivers it: the system reports the close
// of the last window a second time as a request to quit, and the scripts must hear it once.
TEST_F(ApplicationInputTest, OneCloseFromTheWindowManagerAsksTheScriptsOnce)
{
    // The process number keeps the title unique, so that the close cannot hit the window of
    // another test run on the same display.
    const std::string title = "input test close " + std::to_string(getpid());
    platform::SetWindowTitle(m_window, title.c_str());
    // The window manager works in real time, so this limit uses the system's clock and not the
    // fake one. Both loops below share the 60 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The window may not be found under its new title at once, so the close is tried again while
    // messages keep being dispatched.
    while (!platform::CloseWindowWithTitle(title.c_str()) && std::chrono::steady_clock::now() < deadline)
    {
        ASSERT_TRUE(Pump());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    while (m_ui.events.empty() && std::chrono::steady_clock::now() < deadline)
    {
        ASSERT_TRUE(Pump()) << "no quit message";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Gives the second report of the same close a chance to arrive; if it were passed on, the list
    // would hold "Exit" twice.
    ASSERT_TRUE(Pump());
    EXPECT_EQ(m_ui.events, std::vector<std::string>{"Exit"});
}

TEST_F(ApplicationInputTest, WheelGoesToTheWindowsFirst)
{
    platform::InjectMouseWheel(m_window, 1);
    platform::InjectMouseWheel(m_window, -2);
    ASSERT_TRUE(Pump());
    // One wheel step counts 120. While no window takes "Wheel", a "WheelUp" or "WheelDown" follows
    // by direction; once it is taken, nothing follows.
    m_ui.takeWheel = true;
    platform::InjectMouseWheel(m_window, 1);
    ASSERT_TRUE(Pump());
    const std::vector<std::string> expected{"Wheel 120", "WheelUp", "Wheel -240", "WheelDown", "Wheel 120"};
    EXPECT_EQ(m_ui.events, expected);
}

TEST_F(ApplicationInputTest, AWheelNoWindowTakesZoomsTheCamera)
{
    CCamera* camera = CCameraManager::Instance().GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    // With a sensitivity of 1 the zoom depends on the wheel alone: one step adds 120 x 0.3 = 36,
    // two steps down add -72.
    camera->SetSensitivity(1.0f);
    struct Case
    {
        const char* name;
        bool windowTakes, wheelTopTakes, locked;
        int steps;
        float zoom;
    };
    const Case cases[] = {
        {"no window takes it", false, false, false, 1, 120.0f * 0.3f},
        {"downwards", false, false, false, -2, -240.0f * 0.3f},
        {"a window takes it", true, false, false, 1, 0.0f},
        {"the wheel-top window takes it", false, true, false, 1, 0.0f},
        {"the camera is locked", false, false, true, 1, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears what the case before has added, so each expected zoom stands for one wheel event.
        camera->SetAccumulators(0.0f, 0.0f, 0.0f);
        m_ui.takeWheel = c.windowTakes;
        m_ui.takeWheelButton = c.wheelTopTakes;
        if (c.locked)
            camera->Lock();
        platform::InjectMouseWheel(m_window, c.steps);
        ASSERT_TRUE(Pump());
        // Done for each case, locked or not, so a lock never reaches the next one.
        camera->Unlock();
        EXPECT_FLOAT_EQ(camera->GetZoomAccumulator(), c.zoom);
    }
}

TEST_F(ApplicationInputTest, KeysReachTheWindowsOncePerChangeInTheOrderTyped)
{
    // S comes before A although its key code, 31, is higher than 30: a report sorted by key code
    // would fail the order expected below.
    platform::InjectKeyEvent(m_window, platform::DIK_S, true);
    platform::InjectKeyEvent(m_window, platform::DIK_A, true);
    ASSERT_TRUE(Pump());
    m_app->Process();
    m_app->Process(); // held: no second key-down
    EXPECT_EQ(CInputKeyboard::IsPressed(platform::DIK_A), 1);
    // A number beyond the one-byte key codes must read as not pressed.
    EXPECT_EQ(CInputKeyboard::IsPressed(300), 0);

    platform::InjectKeyEvent(m_window, platform::DIK_A, false);
    platform::InjectKeyEvent(m_window, platform::DIK_ESCAPE, true);
    ASSERT_TRUE(Pump());
    m_app->Process();
    EXPECT_EQ(CInputKeyboard::IsPressed(platform::DIK_A), 0);

    // Key-down messages carry virtual keys to the input editor; the device's events carry
    // key codes, Escape announced first, each behind its key's own message.
    const std::vector<std::string> expected{"IMEKeyDown 83", "KeyDown 31",    "IMEKeyDown 65", "KeyDown 30",
                                            "KeyUp 30",      "IMEKeyDown 27", "Escape",        "KeyDown 1"};
    // Only key-downs have a message for the input editor, so the release of A appears once, as
    // "KeyUp 30". S is still held at the end and has no release.
    EXPECT_EQ(m_ui.events, expected);
}

TEST_F(ApplicationInputTest, KeysTappedBetweenTwoFramesAreSeen)
{
    // A slow frame: the user presses and lets go of C, then V, before the next step.
    for (const int key : {platform::DIK_C, platform::DIK_V})
    {
        platform::InjectKeyEvent(m_window, uint8_t(key), true);
        platform::InjectKeyEvent(m_window, uint8_t(key), false);
    }
    ASSERT_TRUE(Pump());
    m_app->Process();
    const std::vector<std::string> expected{"KeyDown 46", "KeyUp 46", "KeyDown 47", "KeyUp 47"};
    EXPECT_EQ(Events("Key"), expected);
    // Both keys are up again by the time the step runs, so comparing the key state once a frame
    // would have missed them. The presses have to come from the events themselves.
    EXPECT_EQ(CInputKeyboard::IsPressed(platform::DIK_C), 0);
}

TEST_F(ApplicationInputTest, KeysAndTextReachTheWindowsInTheOrderTyped)
{
    // Within one slow frame a key opens a line for text and the next characters go into it:
    // the key's press must come before them.
    CPythonIME::Instance().EnableCaptureInput();
    platform::InjectKeyEvent(m_window, platform::DIK_C, true);
    platform::InjectKeyEvent(m_window, platform::DIK_C, false);
    platform::InjectTextInput(m_window, "h");
    ASSERT_TRUE(Pump());
    m_app->Process();
    // The input editor is a shared instance, so the capture is switched off before the checks and
    // does not stay on for later tests.
    CPythonIME::Instance().DisableCaptureInput();
    std::vector<std::string> seen;
    // Leaves out the "IMEKeyDown" messages; only the keys' own events and the text update matter
    // for the order.
    std::copy_if(m_ui.events.begin(), m_ui.events.end(), std::back_inserter(seen),
                 [](const std::string& event) { return event.rfind("Key", 0) == 0 || event == "IMEUpdate"; });
    const std::vector<std::string> expected{"KeyDown 46", "KeyUp 46", "IMEUpdate"};
    EXPECT_EQ(seen, expected);
}

TEST_F(ApplicationInputTest, KeysOfADroppedInputAreNeverReported)
{
    platform::InjectKeyEvent(m_window, platform::DIK_C, true);
    platform::InjectKeyEvent(m_window, platform::DIK_C, false);
    // Drops the waiting input before anything has dispatched it. Process must then not bring the
    // key events back by another way.
    platform::RemoveInputMessages(m_window);
    ASSERT_TRUE(Pump());
    m_app->Process();
    EXPECT_TRUE(Events("Key").empty());
}

TEST_F(ApplicationInputTest, KeysDoNotReachTheWindowsWhileTheConnectionBlocksThem)
{
    m_pump.blocked = true;
    platform::InjectKeyEvent(m_window, platform::DIK_A, true);
    ASSERT_TRUE(Pump());
    m_app->Process();
    EXPECT_TRUE(Events("KeyDown").empty());
    // The block stops only the forwarding to the windows; the keyboard state still follows the
    // key.
    EXPECT_EQ(CInputKeyboard::IsPressed(platform::DIK_A), 1);
}

TEST_F(ApplicationInputTest, LosingTheFocusReleasesTheKeysOnReturn)
{
    platform::InjectKeyEvent(m_window, platform::DIK_W, true);
    ASSERT_TRUE(Pump());
    m_app->Process();
    platform::InjectWindowEvent(m_window, platform::EWindowEvent::FocusLost);
    ASSERT_TRUE(Pump());
    m_app->Process(); // the state cannot be read while away: nothing changes
    EXPECT_EQ(CInputKeyboard::IsPressed(platform::DIK_W), 1);
    EXPECT_FALSE(m_app->IsApplicationActive());
    platform::InjectWindowEvent(m_window, platform::EWindowEvent::FocusGained);
    ASSERT_TRUE(Pump());
    m_app->Process();
    // W was never let go by an event. The return of the focus alone clears it and sends the
    // windows the one "KeyUp 17" they need to stop treating it as held.
    EXPECT_EQ(CInputKeyboard::IsPressed(platform::DIK_W), 0);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(Events("Key"), (std::vector<std::string>{"KeyDown 17", "KeyUp 17"}));
    EXPECT_TRUE(m_app->IsApplicationActive());
}

TEST_F(ApplicationInputTest, MinimisingStopsDrawingAndRestoringResumesIt)
{
    m_app->Process();
    // Minimising is measured against this count: the step while minimised adds nothing, and the
    // one after restoring adds exactly one.
    const uint32_t drawn = m_ui.renders;
    EXPECT_GT(drawn, 0u);
    platform::InjectWindowEvent(m_window, platform::EWindowEvent::Minimized);
    ASSERT_TRUE(Pump());
    EXPECT_TRUE(m_app->IsMinimized());
    m_app->Process();
    EXPECT_EQ(uint32_t(m_ui.renders), drawn);
    platform::InjectWindowEvent(m_window, platform::EWindowEvent::Restored);
    ASSERT_TRUE(Pump());
    EXPECT_FALSE(m_app->IsMinimized());
    m_app->Process();
    EXPECT_EQ(uint32_t(m_ui.renders), drawn + 1);
}

TEST_F(ApplicationInputTest, TheMouseHandlerFollowsTheMouseAndDrawsWithEachFrame)
{
    TestLauncher();
    ASSERT_TRUE(TestLauncher().RunLine("class InputTestHandler:\n"
                                       "    def __init__(self):\n"
                                       "        self.updates = []\n"
                                       "        self.renders = 0\n"
                                       "        self.cursors = []\n"
                                       "    def Update(self, x, y):\n"
                                       "        self.updates.append((x, y))\n"
                                       "    def Render(self):\n"
                                       "        self.renders += 1\n"
                                       "    def ChangeCursor(self, number):\n"
                                       "        self.cursors.append(number)\n"
                                       "input_test_handler = InputTestHandler()\n"));
    PyObject* handler = Eval("input_test_handler");
    m_app->SetMouseHandler(handler);
    // Gives back the reference Eval returned. The script's global name still refers to the
    // handler.
    Py_DECREF(handler);
    m_app->SetUIEventTarget(nullptr); // the position then comes from the application itself

    platform::InjectMouseMove(m_window, 120, 45);
    ASSERT_TRUE(Pump());
    m_app->Process();
    // The mouse moved only once, but each step reports the position again, hence two equal entries
    // in updates.
    m_app->Process();
    EXPECT_TRUE(m_app->SetCursorShape(CPythonApplication::CURSOR_SHAPE_ATTACK));

    // The comparison is made in Python, so a single object comes back; True is one shared object
    // and can be compared by its address.
    PyObject* updates = Eval("input_test_handler.updates == [(120, 45), (120, 45)]");
    EXPECT_EQ(updates, Py_True);
    Py_DECREF(updates);
    PyObject* renders = Eval("input_test_handler.renders");
    EXPECT_EQ(PyLong_AsLong(renders), 2);
    Py_DECREF(renders);
    // The attack shape reaches the handler as the number 1, and only once.
    PyObject* cursors = Eval("input_test_handler.cursors == [1]");
    EXPECT_EQ(cursors, Py_True);
    Py_DECREF(cursors);
}

TEST_F(ApplicationInputTest, TheLoopRunsUntilTheScriptsEndIt)
{
    // The counter sits on the class and not on the instance, so it can be read through the class
    // name after the loop.
    ASSERT_TRUE(TestLauncher().RunLine("import app\n"
                                       "class LoopTestHandler:\n"
                                       "    steps = 0\n"
                                       "    def Update(self, x, y):\n"
                                       "        LoopTestHandler.steps += 1\n"
                                       "        if LoopTestHandler.steps == 5:\n"
                                       "            app.Exit()\n"
                                       "loop_test_handler = LoopTestHandler()\n"));
    PyObject* handler = Eval("loop_test_handler");
    m_app->SetMouseHandler(handler);
    Py_DECREF(handler);
    // Returns only because the handler calls app.Exit() in its fifth update; if the handler were
    // never updated, this call would not come back.
    m_app->Loop();
    PyObject* steps = Eval("LoopTestHandler.steps");
    EXPECT_EQ(PyLong_AsLong(steps), 5);
    Py_DECREF(steps);
    // The step in which the script asks for the end still counts, and no sixth one begins.
    EXPECT_EQ(m_app->GetStepCount(), 5u);
}
