/*
 * Builds small trees of CWindow objects and checks their geometry, picking, event results, child
 * lists and render transforms. Windows made through the fixture belong to it, while parent and
 * child links are plain pointers between them. Script callbacks are played by recording owners,
 * which return preset answers, can run a lambda in the middle of a walk, and log their calls into
 * the one host of the fixture. A test therefore sets up answers before it fires an event, then
 * compares the log with the expected names in order. Because the log keeps growing, a test with
 * several stages clears it between them.
 */
#include "RecordingHost.h"

#include "graphics/StateManager.h"
#include "pack/CRC32.h"
#include "ui/Layer.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
using UI::CWindow;

class WindowTest : public ::testing::Test
{
protected:
    // A shown window of the given size, child of parent (when given).
    CWindow* Make(CWindow* parent, int32_t x, int32_t y, int32_t width, int32_t height,
                  test::CRecordingOwner* owner = nullptr)
    {
        // Without an owner the window gets a null handler, so tests of pure geometry or picking
        // leave nothing in the call log.
        m_windows.push_back(std::make_unique<CWindow>(owner ? owner->Handler() : nullptr));
        CWindow* window = m_windows.back().get();
        // Attached before it is placed, so the position counts from the parent: a child at x 0
        // under a parent at 80 gets left 80.
        if (parent)
            parent->AddChild(window);
        window->SetSize(width, height);
        window->SetPosition(x, y);
        window->Show();
        return window;
    }

    test::CRecordingHost m_host;
    // Sole owner of the windows from Make; DeleteChild and Clear merely unlink, so a removed
    // window can still be inspected. Declared after m_host, it is destroyed first, while the host
    // still exists.
    std::vector<std::unique_ptr<CWindow>> m_windows;
};

struct SAlignCase
{
    // May be negative, in which case the parent extends to the left of its position.
    int32_t parentWidth;
    // For both axes 0 counts from the near edge, 1 from the centre and 2 from the far edge.
    int32_t horizontal;
    int32_t vertical;
    // Expected absolute position, not the local one passed to Make.
    int32_t left;
    int32_t top;
};

TEST_F(WindowTest, RectangleFollowsAlignmentInsideParent)
{
    // Parent at (100, 50), 200x100 (or -100 wide); child 20x10 at local (10, 5).
    const SAlignCase cases[] = {
        {200, 0, 0, 110, 55},
        {200, 1, 1, 100 + 10 + 100 - 10, 50 + 5 + 45},
        {200, 2, 2, 100 + 200 - 10, 50 + 100 - 5},
        // A negative parent width grows to the left; right alignment uses its absolute value.
        {-100, 2, 0, 100 + 90, 55},
        {-100, 0, 0, 100 + 10, 55},
    };
    // Centred, left is 100 + 10 + 200/2 - 20/2 = 200. Aligned to the far edge, the local x is
    // subtracted and the child's width is not: 100 + 200 - 10 = 290, so the child ends at 310,
    // past the parent's edge at 300.
    for (const SAlignCase& c : cases)
    {
        CWindow* parent = Make(nullptr, 100, 50, c.parentWidth, 100);
        CWindow* child = Make(parent, 10, 5, 20, 10);
        child->SetHorizontalAlign(c.horizontal);
        child->SetVerticalAlign(c.vertical);
        EXPECT_EQ(child->GetRect().left, c.left) << c.parentWidth << " " << c.horizontal;
        EXPECT_EQ(child->GetRect().top, c.top) << c.vertical;
        // Right is left plus the width, with no minus one; the same holds for bottom.
        EXPECT_EQ(child->GetRect().right, c.left + 20);
        EXPECT_EQ(child->GetRect().bottom, c.top + 10);
    }
}

TEST_F(WindowTest, MovingParentMovesChildrenAndSetSizeDoesNot)
{
    CWindow* parent = Make(nullptr, 0, 0, 100, 100);
    CWindow* child = Make(parent, 10, 10, 5, 5);
    parent->SetPosition(30, 40);
    EXPECT_EQ(child->GetRect().left, 40);
    EXPECT_EQ(child->GetRect().top, 50);
    // Takes effect at once: left goes from 40 to 30 + 100 - 10 = 120. That gives the SetSize below
    // a value that would become 220 if it also updated the children.
    child->SetHorizontalAlign(CWindow::HORIZONTAL_ALIGN_RIGHT);
    parent->SetSize(200, 100);
    EXPECT_EQ(child->GetRect().left, 30 + 100 - 10) << "SetSize leaves the children until the next UpdateRect";
    EXPECT_EQ(parent->GetRect().right, 230);
}

TEST_F(WindowTest, IsInIncludesRightAndBottomEdges)
{
    CWindow* window = Make(nullptr, 0, 0, 10, 10);
    // A window 10 wide at 0 thus accepts x from 0 to 10, eleven values, and two windows placed
    // edge to edge share a column.
    EXPECT_TRUE(window->IsIn(10, 10));
    EXPECT_TRUE(window->IsIn(0, 0));
    EXPECT_FALSE(window->IsIn(11, 10));
    EXPECT_FALSE(window->IsIn(-1, 5));
}

TEST_F(WindowTest, PickingPrefersTopMostShownChildAndSkipsNotPick)
{
    CWindow* root = Make(nullptr, 0, 0, 100, 100);
    CWindow* bottom = Make(root, 0, 0, 50, 50);
    CWindow* top = Make(root, 0, 0, 50, 50);
    // Both children cover the point, and the one added later lies on top.
    EXPECT_EQ(root->PickWindow(10, 10), top);
    top->Hide();
    EXPECT_EQ(root->PickWindow(10, 10), bottom);

    // Covers the whole root and lies above the other children, so each pick below has to get
    // through it.
    CWindow* glass = Make(root, 0, 0, 100, 100);
    glass->AddFlag(CWindow::FLAG_NOT_PICK);
    CWindow* pane = Make(glass, 60, 60, 10, 10);
    EXPECT_EQ(root->PickWindow(65, 65), pane);
    EXPECT_EQ(root->PickWindow(10, 10), bottom) << "a not_pick window is passed through";
    root->AddFlag(CWindow::FLAG_NOT_PICK);
    // At (90, 10) just root and glass are hit, and both now refuse the pick, so nothing is left to
    // return.
    EXPECT_EQ(root->PickWindow(90, 10), nullptr);
}

TEST_F(WindowTest, PickingDescendsOutsideTheRectangleForIgnoreSizeAndNegativeWidth)
{
    CWindow* root = Make(nullptr, 0, 0, 100, 100);
    CWindow* zero = Make(root, 0, 0, 0, 0);
    CWindow* inner = Make(zero, 20, 20, 10, 10);
    // The point is inside inner but outside its empty parent, whose rectangle blocks the descent
    // until the flag is set.
    EXPECT_EQ(root->PickWindow(25, 25), root);
    zero->AddFlag(CWindow::FLAG_IGNORE_SIZE);
    EXPECT_EQ(root->PickWindow(25, 25), inner);

    // Spans x 40 to 80, so item at 80 to 90 lies outside it. The pick at 85 succeeds because a
    // negative width does not stop the descent.
    CWindow* leftward = Make(root, 80, 0, -40, 10);
    CWindow* item = Make(leftward, 0, 0, 10, 10);
    EXPECT_EQ(item->GetRect().left, 80);
    EXPECT_EQ(root->PickWindow(85, 5), item);
}

TEST_F(WindowTest, PickTopWindowReturnsADirectChild)
{
    CWindow* layer = Make(nullptr, 0, 0, 100, 100);
    CWindow* frame = Make(layer, 0, 0, 50, 50);
    Make(frame, 0, 0, 10, 10);
    // The grandchild covers this point too, yet the search stops at the first level.
    EXPECT_EQ(layer->PickTopWindow(5, 5), frame);
    // Unlike PickWindow, the window being asked is never its own answer here: a point over bare
    // layer gives null.
    EXPECT_EQ(layer->PickTopWindow(70, 70), nullptr);
}

struct SAnswerCase
{
    const char* method;
    // The lambdas in the table capture nothing, so they convert to a plain function pointer.
    bool (*fire)(CWindow&);
    int answer; // -1 None, -2 missing, else the number
    bool handled;
};

TEST_F(WindowTest, EventsReportHandledByTheKindOfTheirAnswer)
{
    const SAnswerCase cases[] = {
        {"OnMouseLeftButtonDown", [](CWindow& w) { return w.OnMouseLeftButtonDown(); }, -1, false},
        {"OnMouseLeftButtonDown", [](CWindow& w) { return w.OnMouseLeftButtonDown(); }, 1, true},
        {"OnMouseLeftButtonDown", [](CWindow& w) { return w.OnMouseLeftButtonDown(); }, 0, false},
        {"OnMouseLeftButtonDown", [](CWindow& w) { return w.OnMouseLeftButtonDown(); }, -2, false},
        {"OnKeyDown", [](CWindow& w) { return w.OnKeyDown(30); }, 7, true},
        {"OnMouseLeftButtonUp", [](CWindow& w) { return w.OnMouseLeftButtonUp(); }, -2, true},
        {"OnMouseLeftButtonUp", [](CWindow& w) { return w.OnMouseLeftButtonUp(); }, 0, true},
        {"OnMouseWheelButtonUp", [](CWindow& w) { return w.OnMouseWheelButtonUp(); }, -1, true},
        {"OnMouseWheelButtonUp", [](CWindow& w) { return w.OnMouseWheelButtonUp(); }, 0, false},
        {"OnMouseWheelButtonDown", [](CWindow& w) { return w.OnMouseWheelButtonDown(); }, -2, false},
        {"OnIMETab", [](CWindow& w) { return w.OnIMETab(); }, -1, false},
    };
    // Button down, key down and tab count as handled just for a nonzero number. Left button up is
    // handled even when the method is missing or answers 0. Wheel button up turns the rule for
    // None around: None is handled, while 0 is not.
    for (const SAnswerCase& c : cases)
    {
        // A fresh owner for each case, so an answer set for an earlier row cannot leak into the
        // next one.
        test::CRecordingOwner owner(m_host, "owner");
        if (c.answer == -1)
            owner.AnswerNone(c.method);
        else if (c.answer == -2)
            owner.Lack(c.method);
        else
            owner.Answer(c.method, c.answer);
        CWindow window(owner.Handler());
        EXPECT_EQ(c.fire(window), c.handled) << c.method << " answer " << c.answer;
    }
}

TEST_F(WindowTest, EventsPassTheirArgumentsAndWheelDeltaIsSigned16Bit)
{
    test::CRecordingOwner owner(m_host, "owner");
    CWindow window(owner.Handler());
    // The low 16 bits are read as signed: 0xFF88 is 65416, and 65416 - 65536 = -120.
    window.OnMouseWheel(0xFF88);
    window.OnMouseDrag(3, -4);
    window.OnKeyUp(57);
    // ASSERT leaves the test here on a mismatch, which keeps the indexing below within the vector.
    ASSERT_EQ(m_host.calls.size(), 3u);
    EXPECT_EQ(m_host.calls[0], (test::SCall{"owner", "OnMouseWheel", {-120}}));
    EXPECT_EQ(m_host.calls[1], (test::SCall{"owner", "OnMouseDrag", {3, -4}}));
    EXPECT_EQ(m_host.calls[2], (test::SCall{"owner", "OnKeyUp", {57}}));
}

TEST_F(WindowTest, WindowWithoutHandlerOrHostCallsNothing)
{
    CWindow window(nullptr);
    EXPECT_FALSE(window.OnMouseLeftButtonDown());
    EXPECT_FALSE(window.OnMouseWheelButtonUp());
    // Left button up reports handled even with no handler to ask.
    EXPECT_TRUE(window.OnMouseLeftButtonUp());
    test::CRecordingOwner owner(m_host, "owner");
    CWindow owned(owner.Handler());
    // The host is shared by all windows, so removing it silences owned although its handler is
    // still set.
    UI::SetWindowHost(nullptr);
    EXPECT_FALSE(owned.OnMouseLeftButtonDown());
    // Put back before owned and owner go out of scope. The EXPECT above does not end the test when
    // it fails, so this line is still reached.
    UI::SetWindowHost(&m_host);
    EXPECT_TRUE(m_host.calls.empty());
}

TEST_F(WindowTest, SetTopRaisesOnlyFloatChildren)
{
    test::CRecordingOwner owner(m_host, "a");
    CWindow* parent = Make(nullptr, 0, 0, 100, 100);
    CWindow* a = Make(parent, 0, 0, 10, 10, &owner);
    CWindow* b = Make(parent, 0, 0, 10, 10);
    // Without the float flag the order stays as it was and OnTop is not called.
    parent->SetTop(a);
    EXPECT_EQ(parent->GetChildren().back(), b);
    EXPECT_TRUE(m_host.Owners("OnTop").empty());
    a->AddFlag(CWindow::FLAG_FLOAT);
    parent->SetTop(a);
    EXPECT_EQ(parent->GetChildren().back(), a);
    // Raising moves the entry to the back of the list; a copy left in the old place would give 3.
    EXPECT_EQ(parent->GetChildren().size(), 2u);
    EXPECT_EQ(m_host.Owners("OnTop"), std::vector<std::string>{"a"});

    CWindow stranger(nullptr);
    stranger.AddFlag(CWindow::FLAG_FLOAT);
    // The flag alone is not enough: a window that is not a child of parent is not taken into its
    // list.
    parent->SetTop(&stranger);
    EXPECT_EQ(parent->GetChildren().size(), 2u);
}

TEST_F(WindowTest, UpdateWalksShownWindowsInOrder)
{
    test::CRecordingOwner ownerA(m_host, "a"), ownerB(m_host, "b"), ownerC(m_host, "c");
    CWindow* root = Make(nullptr, 0, 0, 100, 100);
    Make(root, 0, 0, 10, 10, &ownerA);
    CWindow* b = Make(root, 0, 0, 10, 10, &ownerB);
    Make(b, 0, 0, 10, 10, &ownerC);
    root->Update();
    EXPECT_EQ(m_host.Owners("OnUpdate"), (std::vector<std::string>{"a", "b", "c"}));
    m_host.calls.clear();
    // Hiding b also cuts off c, which is itself still shown.
    b->Hide();
    root->Update();
    EXPECT_EQ(m_host.Owners("OnUpdate"), (std::vector<std::string>{"a"}));
}

TEST_F(WindowTest, DeletingAChildKeepsTheOthersInOrder)
{
    CWindow* root = Make(nullptr, 0, 0, 100, 100);
    CWindow* a = Make(root, 0, 0, 10, 10);
    CWindow* b = Make(root, 0, 0, 10, 10);
    CWindow* c = Make(root, 0, 0, 10, 10);
    CWindow* d = Make(root, 0, 0, 10, 10);
    CWindow* stranger = Make(nullptr, 0, 0, 10, 10);
    // The last, one in the middle, the first, and one that is no child.
    root->DeleteChild(d);
    EXPECT_EQ(root->GetChildren(), (CWindow::TWindowList{a, b, c}));
    root->DeleteChild(b);
    EXPECT_EQ(root->GetChildren(), (CWindow::TWindowList{a, c}));
    root->DeleteChild(a);
    EXPECT_EQ(root->GetChildren(), (CWindow::TWindowList{c}));
    root->DeleteChild(stranger);
    EXPECT_EQ(root->GetChildren(), (CWindow::TWindowList{c}));
}

TEST_F(WindowTest, ChildRemovedDuringAWalkStaysUntilTheWalkEnds)
{
    test::CRecordingOwner ownerA(m_host, "a"), ownerB(m_host, "b"), ownerC(m_host, "c");
    CWindow* root = Make(nullptr, 0, 0, 100, 100);
    CWindow* a = Make(root, 0, 0, 10, 10, &ownerA);
    CWindow* b = Make(root, 0, 0, 10, 10, &ownerB);
    Make(root, 0, 0, 10, 10, &ownerC);
    // a removes itself and b, as a script destroying windows from its callback would.
    ownerA.OnCall("OnUpdate", [&] {
        // a is unlinked while its own callback is running, and b before the walk has reached it.
        root->DeleteChild(a);
        root->DeleteChild(b);
    });
    root->Update();
    // b is skipped once removed, but c still gets its turn, so the removals do not shift the walk
    // past it.
    EXPECT_EQ(m_host.Owners("OnUpdate"), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(root->GetChildren().size(), 1u);

    // The parent cleared from inside its child's render: the walk finishes safely.
    CWindow* parent = Make(root, 0, 0, 50, 50);
    test::CRecordingOwner ownerD(m_host, "d"), ownerE(m_host, "e");
    CWindow* d = Make(parent, 0, 0, 10, 10, &ownerD);
    CWindow* e = Make(parent, 0, 0, 10, 10, &ownerE);
    // Clears the list that is being walked at that moment; e comes after d and must not be
    // rendered any more.
    ownerD.OnCall("OnRender", [&] { parent->Clear(); });
    m_host.calls.clear();
    root->Render();
    EXPECT_EQ(m_host.Owners("OnRender"), (std::vector<std::string>{"c", "d"}));
    EXPECT_TRUE(parent->GetChildren().empty());
    EXPECT_EQ(d->GetParent(), nullptr);
    EXPECT_EQ(e->GetParent(), nullptr);
}

TEST_F(WindowTest, WindowMovedAwayAndBackDuringAWalkIsKeptOnce)
{
    CWindow* root = Make(nullptr, 0, 0, 100, 100);
    CWindow* other = Make(nullptr, 0, 0, 100, 100);
    test::CRecordingOwner owner(m_host, "a");
    CWindow* a = Make(root, 0, 0, 10, 10, &owner);
    Make(root, 0, 0, 10, 10);
    owner.OnCall("OnUpdate", [&] {
        // The removal during the walk is deferred, so the old entry for a can still be pending
        // when a is added again. Keeping both would give 3 children, and dropping both would give
        // 1.
        root->DeleteChild(a);
        other->AddChild(a);
        other->DeleteChild(a);
        root->AddChild(a);
    });
    root->Update();
    EXPECT_EQ(root->GetChildren().size(), 2u);
    EXPECT_EQ(root->GetChildren().back(), a);
    EXPECT_EQ(a->GetParent(), root);
}

TEST_F(WindowTest, KeyWalksGoTopMostFirst)
{
    test::CRecordingOwner ownerA(m_host, "a"), ownerB(m_host, "b"), ownerHidden(m_host, "hidden");
    CWindow* root = Make(nullptr, 0, 0, 100, 100);
    CWindow* a = Make(root, 0, 0, 10, 10, &ownerA);
    CWindow* b = Make(root, 0, 0, 10, 10, &ownerB);
    CWindow* hidden = Make(root, 0, 0, 10, 10, &ownerHidden);
    hidden->Hide();
    ownerA.Answer("OnKeyDown", 1);
    ownerB.Answer("OnKeyDown", 0);
    ownerHidden.Answer("OnKeyDown", 1);
    // b is on top and is asked first, but its 0 passes the key on to a. The hidden window would
    // have answered 1 and is not asked.
    EXPECT_EQ(root->RunKeyDownEvent(30), a);
    EXPECT_EQ(m_host.Owners("OnKeyDown"), (std::vector<std::string>{"b", "a"}));
    ownerB.Answer("OnKeyDown", 1);
    EXPECT_EQ(root->RunKeyDownEvent(30), b);

    // The exit-key walk asks shown children only, but enters hidden ones.
    ownerHidden.Answer("OnPressExitKey", 1);
    ownerA.Answer("OnPressExitKey", 1);
    m_host.calls.clear();
    EXPECT_TRUE(root->RunPressExitKeyEvent());
    // b has no answer set for this method and does not stop the walk.
    EXPECT_EQ(m_host.Owners("OnPressExitKey"), (std::vector<std::string>{"b", "a"}));
    test::CRecordingOwner ownerInner(m_host, "inner");
    // Make shows inner, though its parent is hidden. That parent is last in root's list, so the
    // walk enters it first and inner's answer ends the walk before b and a are asked.
    Make(hidden, 0, 0, 5, 5, &ownerInner);
    ownerInner.Answer("OnPressExitKey", 1);
    m_host.calls.clear();
    EXPECT_TRUE(root->RunPressExitKeyEvent());
    EXPECT_EQ(m_host.Owners("OnPressExitKey"), (std::vector<std::string>{"inner"}));
}

TEST_F(WindowTest, EscapeWalkAsksChildrenBeforeTheWindow)
{
    test::CRecordingOwner ownerRoot(m_host, "root"), ownerA(m_host, "a");
    CWindow* root = Make(nullptr, 0, 0, 100, 100, &ownerRoot);
    Make(root, 0, 0, 10, 10, &ownerA);
    // a is left without an answer, so the walk gets past it and ends with the window it started
    // from.
    ownerRoot.Answer("OnPressEscapeKey", 1);
    EXPECT_TRUE(root->RunPressEscapeKeyEvent());
    EXPECT_EQ(m_host.Owners("OnPressEscapeKey"), (std::vector<std::string>{"a", "root"}));
}

TEST_F(WindowTest, RootStopsBelowTheLayer)
{
    UI::CLayer layer;
    CWindow* top = Make(&layer, 0, 0, 100, 100);
    CWindow* leaf = Make(Make(top, 0, 0, 10, 10), 0, 0, 5, 5);
    // The climb passes the middle window and ends at the one whose parent is the layer.
    EXPECT_EQ(leaf->GetRoot(), top);
    EXPECT_FALSE(layer.IsWindow());
    // A type is identified by the CRC32 of its class name; the second argument is the length of
    // that name.
    EXPECT_TRUE(layer.IsType(GetCRC32("CLayer", 6)));
    EXPECT_FALSE(layer.IsType(GetCRC32("CWindow", 7)));
    EXPECT_TRUE(top->IsType(GetCRC32("CWindow", 7)));
    // The fixture's windows outlive this local layer, so top is detached while the layer still
    // exists.
    layer.Clear();
}

TEST_F(WindowTest, ScaleMatrixScalesAboutTheCentreForTheChildrenOnly)
{
    // Render takes no argument and finds the state manager by itself, so this one must exist
    // before the render below.
    CStateManager states(nullptr);
    test::CRecordingOwner owner(m_host, "child");
    CWindow* parent = Make(nullptr, 10, 20, 40, 30);
    Make(parent, 0, 0, 5, 5, &owner);
    parent->SetScale(0.5f, 2.0f);
    // Points are row vectors, so the offsets sit in _41 and _42. Here they are 30 * (1 - 0.5) = 15
    // and 35 * (1 - 2) = -35, which takes (10, 20) to (20, 5).
    const D3DMATRIX& m = parent->GetScaleMatrix();
    // The centre (30, 35) is fixed; (10, 20) moves halfway in x and twice as far in y.
    EXPECT_FLOAT_EQ(30 * m._11 + 35 * m._21 + m._41, 30.0f);
    EXPECT_FLOAT_EQ(30 * m._12 + 35 * m._22 + m._42, 35.0f);
    EXPECT_FLOAT_EQ(10 * m._11 + 20 * m._21 + m._41, 20.0f);
    EXPECT_FLOAT_EQ(10 * m._12 + 20 * m._22 + m._42, 5.0f);

    D3DMATRIX seen{};
    // Reads the world matrix from inside the child's render, the moment when the parent's scale
    // should be in force.
    owner.OnCall("OnRender", [&] { states.GetTransform(D3DTS_WORLD, &seen); });
    D3DMATRIX before{};
    states.GetTransform(D3DTS_WORLD, &before);
    parent->Render();
    // Compared with the matrix from before the render, so the test does not assume that it starts
    // as identity.
    EXPECT_FLOAT_EQ(seen._11, 0.5f * before._11);
    EXPECT_FLOAT_EQ(seen._22, 2.0f * before._22);
    D3DMATRIX after{};
    states.GetTransform(D3DTS_WORLD, &after);
    // Compared byte for byte, so the earlier matrix has to come back exactly, without rounding
    // left over from undoing the scale.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof(after)), 0);
}
} // namespace
