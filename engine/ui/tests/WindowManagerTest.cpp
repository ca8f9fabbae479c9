/*
 * Drives a window manager with made-up mouse, keyboard and input method events and checks which
 * windows hear of them and what state the manager keeps. Make registers a window with its own
 * recording owner; the callbacks the manager sends land in the host's log, which the tests read
 * back by window or method name. Owners can be told to answer a callback, to lack it or to run
 * code inside it. A destroyed window loses its roles at once but is freed later, by Update or
 * DestroyPendingWindows.
 */
#include "RecordingHost.h"

#include "platform/time/Clock.h"
#include "ui/Button.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace
{
using UI::CWindow;
using UI::CWindowManager;

class WindowManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With screen size and resolution equal, client mouse coordinates pass through unscaled,
        // so the tests can use window coordinates directly.
        m_manager.SetScreenSize(800, 600);
        m_manager.SetResolution(800, 600);
    }

    // The clock offset outlives the fixture, so a test that moved it must not shift the next one.
    void TearDown() override { platform::SetMillisecondClockOffset(0); }

    // Windows and tests keep pointers to these owners. A deque does not move its elements when it
    // grows at the end, so earlier references stay valid; a vector could break them. Names may
    // repeat, and a lookup by name cannot tell such owners apart.
    test::CRecordingOwner& Owner(const std::string& name)
    {
        m_owners.emplace_back(m_host, name);
        return m_owners.back();
    }

    // A shown window with its own recording owner, in a layer or under a parent.
    CWindow* Make(const std::string& name, CWindow* parent, int32_t x, int32_t y, int32_t width, int32_t height,
                  const char* layer = "UI")
    {
        // The window starts in a layer even when it has a parent, and SetParent then moves it.
        // Size and position come before Show, so it appears in its final place.
        CWindow* window = m_manager.RegisterWindow(Owner(name).Handler(), layer);
        window->SetName(name.c_str());
        if (parent)
            m_manager.SetParent(window, parent);
        window->SetSize(width, height);
        window->SetPosition(x, y);
        window->Show();
        return window;
    }

    test::CRecordingOwner& OwnerOf(const CWindow* window)
    {
        // Relies on the handler being the owner's own address, so it fits windows registered with
        // an Owner. DestroyWindow clears the handler, so the owner has to be fetched before the
        // window is destroyed.
        return *reinterpret_cast<test::CRecordingOwner*>(window->GetHandler());
    }

    void Click(int32_t x, int32_t y)
    {
        m_manager.RunMouseMove(x, y);
        m_manager.RunMouseLeftButtonDown(x, y);
        m_manager.RunMouseLeftButtonUp(x, y);
    }

    // Reverse destruction order takes the manager down first, while the owners its windows point
    // to and the host are still there.
    test::CRecordingHost m_host;
    std::deque<test::CRecordingOwner> m_owners;
    CWindowManager m_manager;
};

TEST_F(WindowManagerTest, FiveLayersUnderTheRoot)
{
    const char* names[] = {"GAME", "UI_BOTTOM", "UI", "TOP_MOST", "CURTAIN"};
    const auto& layers = m_manager.GetRootWindow()->GetChildren();
    ASSERT_EQ(layers.size(), 5u);
    auto it = layers.begin();
    for (const char* name : names)
    {
        EXPECT_EQ((*it)->GetName(), name);
        EXPECT_EQ(*it, m_manager.GetLayer(name));
        EXPECT_EQ((*it)->GetWidth(), 800);
        ++it;
    }
    EXPECT_EQ(m_manager.GetRootWindow()->GetName(), "root");
}

TEST_F(WindowManagerTest, NoEmptyTupleWithoutAnInterpreter)
{
    EXPECT_EQ(m_manager.GetEmptyTuple(), nullptr);
    m_manager.ReleaseScriptObjects();
    EXPECT_EQ(m_manager.GetEmptyTuple(), nullptr);
}

// An unknown layer, a null name and a name in the wrong case give no window. An unknown kind is
// different: 99 still gives a window in the named layer.
TEST_F(WindowManagerTest, UnknownLayerIsRefused)
{
    EXPECT_EQ(m_manager.RegisterWindow(Owner("x").Handler(), "NOWHERE"), nullptr);
    EXPECT_EQ(m_manager.RegisterWindow(Owner("y").Handler(), nullptr), nullptr);
    EXPECT_EQ(m_manager.RegisterWindowByKind(Owner("z").Handler(), 0, "ui"), nullptr);
    CWindow* window = m_manager.RegisterWindowByKind(Owner("w").Handler(), 99, "CURTAIN");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetParent(), m_manager.GetLayer("CURTAIN"));
}

TEST_F(WindowManagerTest, KindNumbersCreateTheirWidgets)
{
    // By kind number, 0 to 20; any other number is a plain window.
    const char* const names[] = {"CWindow",
                                 "CSlotWindow",
                                 "CGridSlotWindow",
                                 "CTextLine",
                                 "CMarkBox",
                                 "CImageBox",
                                 "CExpandedImageBox",
                                 "CAniImageBox",
                                 "CButton",
                                 "CRadioButton",
                                 "CToggleButton",
                                 "CDragButton",
                                 "CBox",
                                 "CBar",
                                 "CLine",
                                 "CBar3D",
                                 "CNumberLine",
                                 "CCircle",
                                 "CMoveTextLine",
                                 "CMoveImageBox",
                                 "CMoveScaleImageBox"};
    // Runs one past the table, to 21, to reach the fallback; the index check keeps that number
    // from reading outside the names.
    for (int32_t kind = 0; kind <= 21; ++kind)
    {
        CWindow* window = m_manager.RegisterWindowByKind(nullptr, kind, "UI");
        ASSERT_NE(window, nullptr);
        const char* expected = kind <= 20 ? names[kind] : "CWindow";
        EXPECT_TRUE(window->IsType(CWindow::MakeType(expected))) << kind << " " << expected;
        m_manager.DestroyWindow(window);
    }
    m_manager.Update();
}

TEST_F(WindowManagerTest, MousePositionIsScaledFromTheClientArea)
{
    m_manager.SetResolution(1600, 900);
    // 800 of 1600 client pixels is half of the 800 screen units, 400; 450 of 900 is half of 600,
    // 300.
    m_manager.RunMouseMove(800, 450);
    int32_t x = 0, y = 0;
    m_manager.GetMousePosition(x, y);
    EXPECT_EQ(x, 400);
    EXPECT_EQ(y, 300);
    EXPECT_FLOAT_EQ(m_manager.GetAspect(), 1600.0f / 900.0f);

    CWindowManager fresh;
    fresh.SetScreenSize(800, 600);
    // A width of zero cannot be divided by, so the move is dropped. x still holds 400 from above,
    // so the 0 read back must come from the fresh manager.
    fresh.SetResolution(0, 600);
    fresh.RunMouseMove(100, 100);
    fresh.GetMousePosition(x, y);
    EXPECT_EQ(x, 0) << "without a resolution the position stays";
    EXPECT_FLOAT_EQ(fresh.GetAspect(), 1.0f);
}

// The second point lies past a's right edge at 100 and inside b, which spans 200 to 300, so a
// single move sends a its out and b its in.
TEST_F(WindowManagerTest, MoveSendsOverOutThenOverInThenOver)
{
    CWindow* a = Make("a", nullptr, 0, 0, 100, 100);
    Make("b", nullptr, 200, 0, 100, 100);
    m_manager.RunMouseMove(50, 50);
    EXPECT_EQ(m_manager.GetPickedWindow(), a);
    m_manager.RunMouseMove(250, 50);
    EXPECT_EQ(m_host.Methods("a"), (std::vector<std::string>{"OnMouseOverIn", "OnMouseOverOut"}));
    EXPECT_EQ(m_host.Methods("b"), (std::vector<std::string>{"OnMouseOverIn"}));
}

// At (10, 10) both windows are hit and the curtain's layer lies on top; at (70, 70) the 50 pixel
// curtain no longer reaches. At (300, 300) there are just the layers, and they give null.
TEST_F(WindowManagerTest, PickingGoesFromTheTopLayerDownAndNeverPicksALayer)
{
    CWindow* game = Make("game", nullptr, 0, 0, 100, 100, "GAME");
    CWindow* curtain = Make("curtain", nullptr, 0, 0, 50, 50, "CURTAIN");
    EXPECT_EQ(m_manager.PickWindow(10, 10), curtain);
    EXPECT_EQ(m_manager.PickWindow(70, 70), game);
    EXPECT_EQ(m_manager.PickWindow(300, 300), nullptr);
}

TEST_F(WindowManagerTest, PickAlwaysWinsUnlessAWindowIsLocked)
{
    CWindow* under = Make("under", nullptr, 0, 0, 100, 100, "GAME");
    CWindow* cover = Make("cover", nullptr, 0, 0, 100, 100, "TOP_MOST");
    m_manager.SetPickAlways(under);
    EXPECT_EQ(m_manager.PickWindow(10, 10), under);
    under->Hide();
    EXPECT_EQ(m_manager.PickWindow(10, 10), cover);
    under->Show();
    CWindow* modal = Make("modal", nullptr, 300, 300, 100, 100);
    m_manager.LockWindow(modal);
    EXPECT_EQ(m_manager.PickWindow(10, 10), modal) << "the lock window's own pick";
    EXPECT_EQ(m_manager.PickWindow(310, 310), modal);
}

TEST_F(WindowManagerTest, DraggingAMovableWindowFollowsTheMouse)
{
    struct SCase
    {
        uint32_t flags;
        int32_t expectX;
        int32_t expectY;
    };
    const SCase cases[] = {
        {CWindow::FLAG_MOVABLE, 200, 120},
        {CWindow::FLAG_MOVABLE | CWindow::FLAG_RESTRICT_X, 100, 120},
        {CWindow::FLAG_MOVABLE | CWindow::FLAG_RESTRICT_Y, 200, 100},
    };
    // The press at (130, 110) grabs the window 30 and 10 from its corner, so the mouse at (230,
    // 130) puts it at (200, 120). RESTRICT_X keeps x at 100 and RESTRICT_Y keeps y at 100.
    for (const SCase& c : cases)
    {
        CWindow* window = Make("w", nullptr, 100, 100, 50, 50);
        window->AddFlag(c.flags);
        m_manager.RunMouseMove(130, 110);
        m_manager.RunMouseLeftButtonDown(130, 110);
        m_manager.RunMouseMove(230, 130);
        EXPECT_EQ(window->GetPositionX(), c.expectX);
        EXPECT_EQ(window->GetPositionY(), c.expectY);
        m_manager.RunMouseLeftButtonUp(230, 130);
        m_manager.DestroyWindow(window);
        m_manager.Update();
    }
}

TEST_F(WindowManagerTest, LimitKeepsADraggedWindowOnTheScreen)
{
    CWindow* window = Make("w", nullptr, 100, 100, 200, 50);
    window->AddFlag(CWindow::FLAG_MOVABLE | CWindow::FLAG_LIMIT);
    m_manager.RunMouseMove(100, 100);
    // Pressed at the window's corner, so the wanted position equals the mouse position: 650 is cut
    // to 600, -50 to 0.
    m_manager.RunMouseLeftButtonDown(100, 100);
    m_manager.RunMouseMove(800 - 150, 100);
    EXPECT_EQ(window->GetPositionX(), 800 - 200);
    m_manager.RunMouseMove(-50, 100);
    EXPECT_EQ(window->GetPositionX(), 0);
    // The 20 moves the right limit inward: 800 - 20 - 200 is 580. The owner is told the limited
    // position, not the 790 the mouse asked for.
    window->SetLimitBias(10, 0, 20, 0);
    m_manager.RunMouseMove(790, 100);
    EXPECT_EQ(window->GetPositionX(), 800 - 20 - 200);
    EXPECT_EQ(m_host.calls.back().method, "OnMoveWindow");
    EXPECT_EQ(m_host.calls.back().args, (std::vector<long>{800 - 20 - 200, 100}));
}

// The owner gets the place the window would have moved to: grabbed at 10 and 20 from the corner,
// the mouse at (150, 160) gives (140, 140). The window itself stays at 100, and what happens next
// is up to the owner.
TEST_F(WindowManagerTest, DragableWindowIsToldInsteadOfMoved)
{
    CWindow* window = Make("w", nullptr, 100, 100, 50, 50);
    window->AddFlag(CWindow::FLAG_DRAGABLE);
    m_manager.RunMouseMove(110, 120);
    m_manager.RunMouseLeftButtonDown(110, 120);
    m_manager.RunMouseMove(150, 160);
    EXPECT_EQ(window->GetPositionX(), 100);
    const auto drag = std::find_if(m_host.calls.begin(), m_host.calls.end(),
                                   [](const test::SCall& call) { return call.method == "OnMouseDrag"; });
    ASSERT_NE(drag, m_host.calls.end());
    EXPECT_EQ(drag->args, (std::vector<long>{140, 140}));
    EXPECT_TRUE(m_manager.IsDragging());
}

// The press lands on the title but counts for the frame: the frame becomes the capture and alone
// receives the press callback. Grabbed at (50, 5), it follows the mouse to 160 - 50 = 110 and 125
// - 5 = 120.
TEST_F(WindowManagerTest, AttachFlagPressesAndDragsTheTopLevelWindow)
{
    CWindow* frame = Make("frame", nullptr, 100, 100, 200, 200);
    frame->AddFlag(CWindow::FLAG_MOVABLE);
    CWindow* title = Make("title", frame, 0, 0, 200, 20);
    title->AddFlag(CWindow::FLAG_ATTACH);
    m_manager.RunMouseMove(150, 105);
    m_manager.RunMouseLeftButtonDown(150, 105);
    EXPECT_EQ(m_manager.GetLeftCapture(), frame);
    EXPECT_EQ(m_host.Owners("OnMouseLeftButtonDown"), std::vector<std::string>{"frame"});
    m_manager.RunMouseMove(160, 125);
    EXPECT_EQ(frame->GetPositionX(), 110);
    EXPECT_EQ(frame->GetPositionY(), 120);
}

// FLAG_NOT_CAPTURE leaves the capture empty on a press, so no window has a claim on the release
// and the one picked at that moment gets it.
TEST_F(WindowManagerTest, ButtonIsNeverCapturedSoReleaseGoesToTheWindowUnderTheMouse)
{
    CWindow* button = Make("button", nullptr, 0, 0, 50, 50);
    button->AddFlag(CWindow::FLAG_NOT_CAPTURE);
    Make("other", nullptr, 100, 0, 50, 50);
    m_manager.RunMouseMove(10, 10);
    m_manager.RunMouseLeftButtonDown(10, 10);
    EXPECT_EQ(m_manager.GetLeftCapture(), nullptr);
    m_manager.RunMouseMove(110, 10);
    m_manager.RunMouseLeftButtonUp(110, 10);
    EXPECT_EQ(m_host.Owners("OnMouseLeftButtonUp"), std::vector<std::string>{"other"});
}

TEST_F(WindowManagerTest, CaptureThatHandlesTheReleaseKeepsItFromThePickedWindow)
{
    Make("a", nullptr, 0, 0, 50, 50);
    Make("b", nullptr, 100, 0, 50, 50);
    m_manager.RunMouseMove(10, 10);
    m_manager.RunMouseLeftButtonDown(10, 10);
    m_manager.RunMouseMove(110, 10);
    m_manager.RunMouseLeftButtonUp(110, 10);
    EXPECT_EQ(m_host.Owners("OnMouseLeftButtonUp"), std::vector<std::string>{"a"});
    EXPECT_EQ(m_manager.GetLeftCapture(), nullptr);
}

TEST_F(WindowManagerTest, IgnoredReleaseIsDroppedOnlyWithinHalfASecond)
{
    Make("a", nullptr, 0, 0, 50, 50);
    // The offset moves the clock forward without waiting: 200 ms is inside the limit and the
    // release is dropped, 600 ms is past it and the release arrives.
    for (const uint32_t wait : {200u, 600u})
    {
        m_host.calls.clear();
        m_manager.RunMouseMove(10, 10);
        m_manager.RunMouseLeftButtonDown(10, 10);
        platform::SetMillisecondClockOffset(0);
        m_manager.OnceIgnoreMouseLeftButtonUpEvent();
        platform::SetMillisecondClockOffset(wait);
        m_manager.RunMouseLeftButtonUp(10, 10);
        const bool delivered = !m_host.Owners("OnMouseLeftButtonUp").empty();
        EXPECT_EQ(delivered, wait > 500) << wait;
        // The ignore state is used up either way.
        m_manager.RunMouseLeftButtonUp(10, 10);
        EXPECT_FALSE(m_host.Owners("OnMouseLeftButtonUp").empty());
    }
}

TEST_F(WindowManagerTest, UnhandledRightReleaseDropsTheAttachedIcon)
{
    test::CRecordingOwner& mouse = Owner("mouse");
    m_manager.SetMouseHandler(mouse.Handler());
    // The manager holds one reference on the mouse handler and gives it back when the handler is
    // replaced by null below.
    EXPECT_EQ(m_host.references[mouse.Handler()], 1);
    CWindow* a = Make("a", nullptr, 0, 0, 50, 50);
    m_manager.AttachIcon(1, 27, 3, 1, 2);
    m_manager.RunMouseMove(10, 10);
    OwnerOf(a).Answer("OnMouseRightButtonUp", 1);
    m_manager.RunMouseRightButtonDown(10, 10);
    m_manager.RunMouseRightButtonUp(10, 10);
    EXPECT_TRUE(m_manager.IsAttaching()) << "the capture handled the release";
    EXPECT_TRUE(m_host.Owners("DeattachObject").empty());

    OwnerOf(a).Answer("OnMouseRightButtonUp", 0);
    m_manager.RunMouseRightButtonDown(10, 10);
    m_manager.RunMouseRightButtonUp(10, 10);
    EXPECT_FALSE(m_manager.IsAttaching());
    EXPECT_EQ(m_host.Owners("DeattachObject"), std::vector<std::string>{"mouse"});
    // The handled release reached a once, as the capture. The unhandled one reached it twice, as
    // the capture and as the picked window.
    EXPECT_EQ(m_host.Owners("OnMouseRightButtonUp"), (std::vector<std::string>{"a", "a", "a"}));

    m_manager.SetMouseHandler(nullptr);
    EXPECT_EQ(m_host.references[mouse.Handler()], 0);
}

// An unhandled middle release over empty space leaves the capture in place, so a later release
// still goes to a. Once a answers 1, the capture ends.
TEST_F(WindowManagerTest, MiddleCaptureStaysWhenNothingIsPicked)
{
    CWindow* a = Make("a", nullptr, 0, 0, 50, 50);
    m_manager.RunMouseMove(10, 10);
    m_manager.RunMouseMiddleButtonDown(10, 10);
    EXPECT_EQ(m_manager.GetMiddleCapture(), a);
    m_manager.RunMouseMove(300, 300);
    m_manager.RunMouseMiddleButtonUp(300, 300);
    EXPECT_EQ(m_manager.GetMiddleCapture(), a);
    OwnerOf(a).Answer("OnMouseMiddleButtonUp", 1);
    m_manager.RunMouseMiddleButtonUp(300, 300);
    EXPECT_EQ(m_manager.GetMiddleCapture(), nullptr);
}

// A turn starts at the list and moves on to its parent when the list does not handle it. The first
// finds no taker and returns false; the second ends at the frame, so both visit two windows.
TEST_F(WindowManagerTest, WheelClimbsFromThePickedWindowUntilHandled)
{
    CWindow* frame = Make("frame", nullptr, 0, 0, 100, 100);
    Make("list", frame, 0, 0, 50, 50);
    m_manager.RunMouseMove(10, 10);
    EXPECT_FALSE(m_manager.RunMouseWheel(120));
    OwnerOf(frame).Answer("OnMouseWheel", 1);
    EXPECT_TRUE(m_manager.RunMouseWheel(-120));
    EXPECT_EQ(m_host.Owners("OnMouseWheel"), (std::vector<std::string>{"list", "frame", "list", "frame"}));
    EXPECT_EQ(m_host.calls.back().args, std::vector<long>{-120});
}

TEST_F(WindowManagerTest, PressRaisesFloatWindowAndSetsTheWheelTopWindow)
{
    CWindow* a = Make("a", nullptr, 0, 0, 100, 100);
    CWindow* b = Make("b", nullptr, 50, 50, 100, 100);
    // b was made later and lies above a in the layer; the float flag lets the press move a to the
    // end of the child list, which is the top.
    a->AddFlag(CWindow::FLAG_FLOAT);
    m_manager.RunMouseMove(10, 10);
    m_manager.RunMouseLeftButtonDown(10, 10);
    EXPECT_EQ(m_manager.GetLayer("UI")->GetChildren().back(), a);
    EXPECT_EQ(m_manager.GetWheelTopWindow(), a);
    m_manager.RunMouseLeftButtonUp(10, 10);

    // The result depends on whether the owner has the method, not on what it returns: lacking it
    // gives false, returning nothing gives true.
    OwnerOf(a).Lack("OnMouseWheelButtonUp");
    EXPECT_FALSE(m_manager.RunMouseWheelButtonUp());
    OwnerOf(a).AnswerNone("OnMouseWheelButtonUp");
    EXPECT_TRUE(m_manager.RunMouseWheelButtonUp());
    m_manager.RunMouseMove(140, 140);
    m_manager.RunMouseRightButtonDown(140, 140);
    EXPECT_EQ(m_manager.GetWheelTopWindow(), b);
    m_manager.RunMouseMove(500, 500);
    m_manager.RunMouseRightButtonDown(500, 500);
    EXPECT_EQ(m_manager.GetWheelTopWindow(), nullptr);
}

TEST_F(WindowManagerTest, DoubleClickGoesToThePickedWindowWithoutCapture)
{
    Make("a", nullptr, 0, 0, 50, 50);
    m_manager.RunMouseMove(10, 10);
    m_manager.RunMouseLeftButtonDoubleClick(10, 10);
    EXPECT_EQ(m_host.Owners("OnMouseLeftButtonDoubleClick"), std::vector<std::string>{"a"});
    EXPECT_EQ(m_manager.GetLeftCapture(), nullptr);
}

// Taking the focus from a puts a in the history, and killing b's focus brings a back with a second
// OnSetFocus. The history is empty after that, so the next kill leaves no focus.
TEST_F(WindowManagerTest, FocusHistoryAndKillFocus)
{
    CWindow* a = Make("a", nullptr, 0, 0, 10, 10);
    CWindow* b = Make("b", nullptr, 0, 0, 10, 10);
    m_manager.SetFocus(a);
    m_manager.SetFocus(b);
    m_manager.KillFocus();
    EXPECT_EQ(m_manager.GetFocus(), a);
    EXPECT_EQ(m_host.Methods("a"), (std::vector<std::string>{"OnSetFocus", "OnKillFocus", "OnSetFocus"}));
    EXPECT_EQ(m_host.Methods("b"), (std::vector<std::string>{"OnSetFocus", "OnKillFocus"}));
    m_manager.KillFocus();
    EXPECT_EQ(m_manager.GetFocus(), nullptr);
}

// Locks nest: unlocking b hands the lock back to a, and the last unlock returns the focus to the
// window that had it before. The log is cleared just before that step so that it shows one
// OnSetFocus.
TEST_F(WindowManagerTest, LockStackAndUnlock)
{
    CWindow* focus = Make("focus", nullptr, 0, 0, 10, 10);
    CWindow* a = Make("a", nullptr, 0, 0, 10, 10);
    CWindow* b = Make("b", nullptr, 0, 0, 10, 10);
    m_manager.SetFocus(focus);
    m_manager.LockWindow(a);
    m_manager.LockWindow(b);
    EXPECT_EQ(m_manager.GetLockWindow(), b);
    m_manager.UnlockWindow();
    EXPECT_EQ(m_manager.GetLockWindow(), a);
    m_host.calls.clear();
    m_manager.UnlockWindow();
    EXPECT_EQ(m_manager.GetLockWindow(), nullptr);
    EXPECT_EQ(m_host.Owners("OnSetFocus"), std::vector<std::string>{"focus"});
    EXPECT_EQ(m_manager.GetFocus(), focus);
}

// The manager remembers which window handled the press of key 30, so a change of focus in between
// does not leave a without the release. The record is used up by it.
TEST_F(WindowManagerTest, KeyReleaseGoesToTheWindowThatTookThePress)
{
    CWindow* a = Make("a", nullptr, 0, 0, 10, 10);
    CWindow* b = Make("b", nullptr, 0, 0, 10, 10);
    OwnerOf(a).Answer("OnKeyDown", 1);
    OwnerOf(b).Answer("OnKeyUp", 1);
    m_manager.SetFocus(a);
    m_manager.RunKeyDown(30);
    m_manager.SetFocus(b);
    m_manager.RunKeyUp(30);
    EXPECT_EQ(m_host.Owners("OnKeyUp"), std::vector<std::string>{"a"});
    // A second release has no record: the focus window gets it.
    m_manager.RunKeyUp(30);
    EXPECT_EQ(m_host.Owners("OnKeyUp"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(WindowManagerTest, KeyDownGoesToLockThenShownFocusThenTheTree)
{
    CWindow* tree = Make("tree", nullptr, 0, 0, 10, 10);
    CWindow* focus = Make("focus", nullptr, 0, 0, 10, 10);
    OwnerOf(tree).Answer("OnKeyDown", 1);
    OwnerOf(focus).Answer("OnKeyDown", 1);
    m_manager.SetFocus(focus);
    focus->Hide();
    m_manager.RunKeyDown(1);
    EXPECT_EQ(m_host.Owners("OnKeyDown"), std::vector<std::string>{"tree"});

    CWindow* modal = Make("modal", nullptr, 0, 0, 10, 10);
    OwnerOf(modal).Answer("OnKeyDown", 0);
    m_manager.LockWindow(modal);
    m_manager.RunKeyDown(2);
    m_manager.RunKeyUp(2);
    EXPECT_EQ(m_host.Owners("OnKeyUp"), std::vector<std::string>{"modal"}) << "recorded for the lock even unhandled";
}

TEST_F(WindowManagerTest, EscapeAndExitKeys)
{
    CWindow* a = Make("a", nullptr, 0, 0, 10, 10);
    OwnerOf(a).Answer("OnPressEscapeKey", 1);
    EXPECT_TRUE(m_manager.RunPressEscapeKey());
    CWindow* focus = Make("focus", nullptr, 0, 0, 10, 10);
    OwnerOf(focus).Answer("OnPressExitKey", 1);
    m_manager.SetFocus(focus);
    EXPECT_TRUE(m_manager.RunPressExitKey());
    CWindow* modal = Make("modal", nullptr, 0, 0, 10, 10);
    m_manager.LockWindow(modal);
    // a and focus would still answer 1, so false shows that the lock keeps both keys from them.
    EXPECT_FALSE(m_manager.RunPressEscapeKey());
    EXPECT_FALSE(m_manager.RunPressExitKey());
}

TEST_F(WindowManagerTest, InputMethodEventsGoToLockOrRenderingFocus)
{
    CWindow* focus = Make("focus", nullptr, 0, 0, 10, 10);
    m_manager.SetFocus(focus);
    m_manager.RunIMEUpdate();
    m_manager.RunIMEKeyDown(65);
    m_manager.RunIMEChangeCodePage();
    focus->Hide();
    m_manager.RunIMEUpdate();
    EXPECT_EQ(m_host.Methods("focus"),
              (std::vector<std::string>{"OnSetFocus", "OnIMEUpdate", "OnIMEKeyDown", "OnIMEChangeCodePage"}));

    CWindow* modal = Make("modal", nullptr, 0, 0, 10, 10);
    focus->Show();
    m_manager.LockWindow(modal);
    m_manager.RunIMEKeyDown(66);
    m_manager.RunIMEChangeCodePage();
    m_manager.RunIMEOpenCandidateList();
    // The lock window gets an input method key as a plain OnKeyDown, and its list has no code page
    // notice, since that one is not sent to the lock.
    EXPECT_EQ(m_host.Methods("modal"), (std::vector<std::string>{"OnKeyDown", "OnIMEOpenCandidateList"}));
    EXPECT_EQ(m_host.Methods("focus").back(), "OnIMEChangeCodePage");
}

TEST_F(WindowManagerTest, EveryInputMethodNoticeGoesToLockOrRenderingFocus)
{
    struct SCase
    {
        // A pointer to a member function, so that one loop can run the five notices through the
        // same three situations.
        void (CWindowManager::*run)();
        const char* method;
    };
    const SCase cases[] = {
        {&CWindowManager::RunIMEUpdate, "OnIMEUpdate"},
        {&CWindowManager::RunIMEOpenCandidateList, "OnIMEOpenCandidateList"},
        {&CWindowManager::RunIMECloseCandidateList, "OnIMECloseCandidateList"},
        {&CWindowManager::RunIMEOpenReadingWnd, "OnIMEOpenReadingWnd"},
        {&CWindowManager::RunIMECloseReadingWnd, "OnIMECloseReadingWnd"},
    };
    CWindow* focus = Make("focus", nullptr, 0, 0, 10, 10);
    CWindow* modal = Make("modal", nullptr, 0, 0, 10, 10);
    m_manager.SetFocus(focus);
    // Three runs for a case: focus shown, focus hidden, and modal locked over a shown focus. The
    // unlock returns the focus for the next case.
    for (const SCase& c : cases)
    {
        (m_manager.*c.run)();
        focus->Hide();
        (m_manager.*c.run)();
        focus->Show();
        m_manager.LockWindow(modal);
        (m_manager.*c.run)();
        m_manager.UnlockWindow();
    }
    // Locking moves the focus away and back; only the notices count here.
    const auto notices = [this](const char* owner) {
        std::vector<std::string> methods = m_host.Methods(owner);
        std::erase_if(methods, [](const std::string& method) { return method.rfind("OnIME", 0) != 0; });
        return methods;
    };
    std::vector<std::string> expected;
    for (const SCase& c : cases)
        expected.push_back(c.method);
    EXPECT_EQ(notices("focus"), expected) << "once each: not while hidden, not while locked";
    EXPECT_EQ(notices("modal"), expected);
}

TEST_F(WindowManagerTest, TabCyclesTheFocusAndRaisesGameWindows)
{
    CWindow* a = Make("a", nullptr, 0, 0, 10, 10, "GAME");
    a->AddFlag(CWindow::FLAG_FLOAT);
    CWindow* field = Make("field", a, 0, 0, 10, 10);
    CWindow* b = Make("b", nullptr, 0, 0, 10, 10);
    CWindow* f = Make("f", nullptr, 0, 0, 10, 10);
    Make("cover", nullptr, 0, 0, 10, 10, "GAME");
    m_manager.SetFocus(field);
    m_manager.SetFocus(b);
    m_manager.SetFocus(f);
    // History [field, b], focus f; nobody handles the tab.
    EXPECT_TRUE(m_manager.RunIMETab());
    // The front of the history gets the focus and the old focus goes to its back: [b, f] with
    // field, then [f, field] with b, then [field, b] with f, the starting point.
    EXPECT_EQ(m_manager.GetFocus(), field);
    EXPECT_EQ(m_manager.GetLayer("GAME")->GetChildren().back(), a);
    m_manager.RunIMETab();
    EXPECT_EQ(m_manager.GetFocus(), b);
    m_manager.RunIMETab();
    EXPECT_EQ(m_manager.GetFocus(), f);
}

TEST_F(WindowManagerTest, TabHandledByTheFocusWindowStops)
{
    CWindow* a = Make("a", nullptr, 0, 0, 10, 10);
    CWindow* b = Make("b", nullptr, 0, 0, 10, 10);
    m_manager.SetFocus(a);
    m_manager.SetFocus(b);
    OwnerOf(b).Answer("OnIMETab", 1);
    EXPECT_TRUE(m_manager.RunIMETab());
    EXPECT_EQ(m_manager.GetFocus(), b);
}

TEST_F(WindowManagerTest, DestroyedWindowLeavesNoTrace)
{
    CWindow* a = Make("a", nullptr, 0, 0, 100, 100);
    CWindow* b = Make("b", nullptr, 0, 0, 10, 10);
    OwnerOf(a).Answer("OnKeyDown", 1);
    m_manager.SetFocus(b);
    m_manager.SetFocus(a);
    m_manager.LockWindow(a);
    m_manager.SetPickAlways(a);
    m_manager.SetWheelTopWindow(a);
    m_manager.RunMouseMove(50, 50);
    m_manager.RunMouseLeftButtonDown(50, 50);
    m_manager.RunMouseRightButtonDown(50, 50);
    m_manager.RunMouseMiddleButtonDown(50, 50);
    m_manager.RunKeyDown(5);
    // By now a is focus, lock, pick-always, wheel top, picked window, three captures and the taker
    // of key 5. A pointer left in one of these roles would dangle after the next Update.
    m_manager.DestroyWindow(a);
    EXPECT_EQ(m_manager.GetFocus(), nullptr) << "the history is not consulted";
    EXPECT_EQ(m_manager.GetLockWindow(), nullptr);
    EXPECT_EQ(m_manager.GetPickedWindow(), nullptr);
    EXPECT_EQ(m_manager.GetLeftCapture(), nullptr);
    EXPECT_EQ(m_manager.GetRightCapture(), nullptr);
    EXPECT_EQ(m_manager.GetMiddleCapture(), nullptr);
    EXPECT_EQ(m_manager.GetWheelTopWindow(), nullptr);
    EXPECT_EQ(m_manager.PickWindow(5, 5), b);
    // a can still be read here, as its memory is kept until the next Update; after that the
    // pointer is used for its value alone.
    EXPECT_EQ(a->GetHandler(), nullptr);
    EXPECT_TRUE(m_manager.IsDestroyed(a));
    m_host.calls.clear();
    m_manager.RunKeyUp(5);
    // Key 5 was recorded for a; its release must not reach a destroyed window, but may go to b or
    // nowhere.
    EXPECT_TRUE(m_host.Owners("OnKeyUp").empty() || m_host.Owners("OnKeyUp") == std::vector<std::string>{"b"});
    m_manager.Update();
    EXPECT_FALSE(m_manager.IsOwned(a));
    // History without a: the next kill focus does not revive it.
    m_manager.SetFocus(b);
    m_manager.KillFocus();
    EXPECT_EQ(m_manager.GetFocus(), nullptr);
}

TEST_F(WindowManagerTest, ScriptMayDestroyWindowsFromInsideAnyCallback)
{
    CWindow* frame = Make("frame", nullptr, 0, 0, 100, 100);
    CWindow* a = Make("a", frame, 0, 0, 10, 10);
    CWindow* b = Make("b", frame, 20, 0, 10, 10);
    CWindow* c = Make("c", frame, 40, 0, 10, 10);
    // a's update destroys its parent and its siblings; render and events of the same frame
    // then meet none of them.
    OwnerOf(a).OnCall("OnUpdate", [&] {
        m_manager.DestroyWindow(b);
        m_manager.DestroyWindow(frame);
        m_manager.DestroyWindow(a);
    });
    OwnerOf(c).OnCall("OnUpdate", [&] { m_manager.DestroyWindow(c); });
    m_manager.Update();
    // A parent updates before its children; b and c are absent because a's callback took them out
    // of the tree while the walk was going on.
    EXPECT_EQ(m_host.Owners("OnUpdate"), (std::vector<std::string>{"frame", "a"}));
    EXPECT_TRUE(m_manager.GetLayer("UI")->GetChildren().empty());
    m_manager.Render();
    m_manager.RunMouseMove(5, 5);
    EXPECT_EQ(m_manager.GetPickedWindow(), nullptr);
    // The windows are freed at the next update, outside every walk.
    EXPECT_TRUE(m_manager.IsOwned(a));
    m_manager.Update();
    EXPECT_FALSE(m_manager.IsOwned(a));
    // c was detached with its parent before its turn came, and so never destroyed itself.
    EXPECT_TRUE(m_manager.IsOwned(c));
    EXPECT_EQ(c->GetParent(), nullptr);
}

// A callback can destroy the window the manager is about to store, so the manager has to check
// again after the callback; otherwise the capture would point to a window due to be freed.
TEST_F(WindowManagerTest, WindowDestroyedByItsPressHandlerIsNotKept)
{
    CWindow* a = Make("a", nullptr, 0, 0, 50, 50);
    OwnerOf(a).OnCall("OnMouseLeftButtonDown", [&] { m_manager.DestroyWindow(a); });
    m_manager.RunMouseMove(10, 10);
    m_manager.RunMouseLeftButtonDown(10, 10);
    EXPECT_EQ(m_manager.GetLeftCapture(), nullptr);
    EXPECT_EQ(m_manager.GetPickedWindow(), nullptr);

    // Destroyed by the old focus window as it loses the focus: it cannot take the focus.
    CWindow* old = Make("old", nullptr, 0, 0, 50, 50);
    CWindow* next = Make("next", nullptr, 0, 0, 50, 50);
    m_manager.SetFocus(old);
    OwnerOf(old).OnCall("OnKillFocus", [&] { m_manager.DestroyWindow(next); });
    m_manager.SetFocus(next);
    EXPECT_EQ(m_manager.GetFocus(), nullptr);
    m_manager.Update();
}

// Freeing b in the middle of the walk could leave the update with a dangling child, so a call from
// inside a callback puts it off. The same call after the walk frees b.
TEST_F(WindowManagerTest, DestroyPendingWindowsWaitsForTheWalkToEnd)
{
    CWindow* a = Make("a", nullptr, 0, 0, 50, 50);
    CWindow* b = Make("b", nullptr, 0, 0, 50, 50);
    OwnerOf(a).OnCall("OnUpdate", [&] {
        m_manager.DestroyWindow(b);
        m_manager.DestroyPendingWindows();
    });
    m_manager.Update();
    EXPECT_TRUE(m_manager.IsOwned(b));
    m_manager.DestroyPendingWindows();
    EXPECT_FALSE(m_manager.IsOwned(b));
}

TEST_F(WindowManagerTest, SetParentMovesTheWindow)
{
    CWindow* p1 = Make("p1", nullptr, 0, 0, 50, 50);
    CWindow* p2 = Make("p2", nullptr, 100, 0, 50, 50);
    CWindow* child = Make("child", p1, 0, 0, 5, 5);
    m_manager.SetParent(child, p2);
    EXPECT_TRUE(p1->GetChildren().empty());
    EXPECT_EQ(p2->GetChildren().back(), child);
    m_manager.SetParent(child, p2);
    EXPECT_EQ(p2->GetChildren().size(), 1u);
    m_manager.SetParent(child, nullptr);
    EXPECT_EQ(child->GetParent(), p2);
}

TEST_F(WindowManagerTest, DraggingStartsTenPixelsFromThePress)
{
    Make("a", nullptr, 0, 0, 50, 50);
    m_manager.RunMouseMove(10, 10);
    m_manager.RunMouseLeftButtonDown(10, 10);
    // The distance is the sum of both axes: 5 + 4 = 9 is short of ten, 5 + 5 = 10 starts the drag,
    // though the straight line is about 7.
    m_manager.RunMouseMove(15, 14);
    EXPECT_FALSE(m_manager.IsDragging());
    m_manager.RunMouseMove(15, 15);
    EXPECT_TRUE(m_manager.IsDragging());
}
TEST_F(WindowManagerTest, DestroyedWindowTakesNoNewReferences)
{
    CWindow* gone = Make("gone", nullptr, 0, 0, 50, 50);
    CWindow* live = Make("live", nullptr, 0, 0, 50, 50);
    m_manager.DestroyWindow(gone);
    // Until the next Update gone still exists, so the calls are valid but have to be ignored. If a
    // role kept it, the final pick after the Update could follow a freed pointer.
    m_manager.SetParent(live, gone);
    m_manager.SetParent(gone, live);
    m_manager.SetFocus(gone);
    m_manager.LockWindow(gone);
    m_manager.SetPickAlways(gone);
    m_manager.SetWheelTopWindow(gone);
    EXPECT_EQ(live->GetParent(), m_manager.GetLayer("UI"));
    EXPECT_TRUE(live->GetChildren().empty());
    EXPECT_EQ(m_manager.GetFocus(), nullptr);
    EXPECT_EQ(m_manager.GetLockWindow(), nullptr);
    EXPECT_EQ(m_manager.GetWheelTopWindow(), nullptr);
    m_manager.Update();
    EXPECT_EQ(m_manager.PickWindow(10, 10), live);
}
TEST_F(WindowManagerTest, MouseHandlerIsReleasedOnlyWhenItWasRetained)
{
    test::CRecordingOwner& early = Owner("early");
    // Without a host nobody can count a reference, so the manager has to remember that it took
    // none; a release through the restored host would bring the count to -1.
    UI::SetWindowHost(nullptr);
    m_manager.SetMouseHandler(early.Handler());
    UI::SetWindowHost(&m_host);
    m_manager.SetMouseHandler(nullptr);
    EXPECT_EQ(m_host.references[early.Handler()], 0) << "no reference was taken, none is given back";
    test::CRecordingOwner& late = Owner("late");
    m_manager.SetMouseHandler(late.Handler());
    m_manager.SetMouseHandler(late.Handler());
    EXPECT_EQ(m_host.references[late.Handler()], 1);
}
TEST_F(WindowManagerTest, ButtonDisabledUnderTheMouseHidesTheToolTipItShowed)
{
    // A click that disables its own button (a start button while the job runs) leaves the
    // mouse on it: the button ignores the mouse from then on, so its tool tip goes at once.
    struct SCase
    {
        const char* name;
        bool hovered;
        std::vector<std::string> hides;
    };
    const SCase cases[] = {{"hovered", true, {"button"}}, {"away", false, {}}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_host.calls.clear();
        auto* button = static_cast<UI::CButton*>(m_manager.RegisterButton(Owner("button").Handler(), "UI"));
        button->SetSize(50, 20);
        button->SetPosition(0, 0);
        button->Show();
        // An x of 10 lies inside the 50 by 20 button and 300 outside, so the second case has no
        // tool tip to hide.
        m_manager.RunMouseMove(c.hovered ? 10 : 300, 10);
        EXPECT_EQ(m_host.Owners("ShowToolTip").size(), c.hovered ? 1u : 0u);
        button->Disable();
        EXPECT_EQ(m_host.Owners("HideToolTip"), c.hides);
        // Leaving the disabled button and disabling it again tell nothing more.
        m_manager.RunMouseMove(300, 300);
        button->Disable();
        EXPECT_EQ(m_host.Owners("HideToolTip"), c.hides);
        m_manager.DestroyWindow(button);
        m_manager.Update();
    }
}
} // namespace
