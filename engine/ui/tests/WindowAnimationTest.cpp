/*
 * Checks how a window's show and hide animations start, run and end. The fixture puts one window
 * under a shown parent; a test sets an animation flag, calls Show or Hide, steps frames and then
 * reads visibility, scale and position. The timer advances in fixed steps, so frame counts are
 * exact. The recording host says whether animations run and whether the map is changing.
 */
#include "RecordingHost.h"

#include "base/Timer.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using UI::CWindow;

// A 400x300 parent with one 100x50 child at (40, 30); the game clock steps 16 and 17 ms.
class WindowAnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_host.animated = true;
        m_timer.UseFixedStep();
        m_parent.SetSize(400, 300);
        m_parent.Show();
        m_parent.AddChild(&m_window);
        m_window.SetSize(100, 50);
        m_window.SetPosition(40, 30);
    }

    // Members are destroyed in reverse order, m_window before m_parent, so the tree is cleared
    // while both still exist.
    void TearDown() override { m_parent.Clear(); }

    // One frame: the clock advances, then the tree updates.
    void Frame()
    {
        m_timer.Advance();
        m_parent.Update();
    }

    // Frames until the animation ends; -1 after 100.
    int FramesToFinish()
    {
        // At least one frame runs before the check, so a window that is not animating gives 1, not
        // 0.
        for (int frame = 1; frame <= 100; ++frame)
        {
            Frame();
            if (!m_window.IsAnimating())
                return frame;
        }
        return -1;
    }

    test::CRecordingHost m_host;
    CTimer m_timer;
    CWindow m_parent{nullptr};
    CWindow m_window{nullptr};
};

TEST_F(WindowAnimationTest, WithoutWindowAnimationsShowAndHideAreImmediate)
{
    m_host.animated = false;
    m_window.AddFlag(CWindow::FLAG_ANIMATE);
    m_window.Show();
    EXPECT_TRUE(m_window.IsShow());
    EXPECT_FALSE(m_window.IsAnimating());
    m_window.Hide();
    EXPECT_FALSE(m_window.IsShow());
    EXPECT_FALSE(m_window.IsAnimating());
}

TEST_F(WindowAnimationTest, ScaledShowLastsFourHundredMillisecondsOfGameTime)
{
    m_window.AddFlag(CWindow::FLAG_ANIMATE);
    m_window.Show();
    EXPECT_TRUE(m_window.IsShow());
    EXPECT_TRUE(m_window.IsAnimating());
    EXPECT_EQ(m_window.GetAnimationKind(), CWindow::ANIMATION_SHOWING);
    EXPECT_FLOAT_EQ(m_window.GetScaleX(), 0.0f);
    Frame();
    EXPECT_GT(m_window.GetScaleX(), 0.0f);
    EXPECT_LT(m_window.GetScaleX(), 1.0f);
    // One frame has already run, so 24 more plus that one make 25; 25 steps of at least 16 ms
    // reach the 400 ms.
    EXPECT_EQ(FramesToFinish() + 1, 25);
    EXPECT_FLOAT_EQ(m_window.GetScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(m_window.GetScaleY(), 1.0f);
    EXPECT_TRUE(m_window.IsShow());
}

TEST_F(WindowAnimationTest, PositionIsRefusedWhileAnimating)
{
    m_window.AddFlag(CWindow::FLAG_ANIMATE_POPUP);
    m_window.Show();
    EXPECT_FALSE(m_window.SetPosition(0, 0));
    EXPECT_EQ(m_window.GetPositionX(), 40);
    FramesToFinish();
    EXPECT_TRUE(m_window.SetPosition(0, 0));
}

// Hide is dropped, not queued: the show runs to its end and the window stays up.
TEST_F(WindowAnimationTest, HideWhileGrowingIsIgnored)
{
    m_window.AddFlag(CWindow::FLAG_ANIMATE);
    m_window.Show();
    Frame();
    m_window.Hide();
    FramesToFinish();
    EXPECT_TRUE(m_window.IsShow());
}

TEST_F(WindowAnimationTest, ScaledHideShrinksThenHides)
{
    m_window.AddFlag(CWindow::FLAG_ANIMATE);
    m_window.Show();
    FramesToFinish();
    m_window.Hide();
    EXPECT_EQ(m_window.GetAnimationKind(), CWindow::ANIMATION_HIDING);
    Frame();
    EXPECT_TRUE(m_window.IsShow());
    FramesToFinish();
    EXPECT_FALSE(m_window.IsShow());
    EXPECT_FLOAT_EQ(m_window.GetScaleX(), 0.0f);
}

struct SSlideCase
{
    uint32_t flag;
    int32_t startX, startY; // where the show starts
};

TEST_F(WindowAnimationTest, SlidesComeFromAndGoToTheirEdge)
{
    // From the layout position (40, 30), right starts at the parent's width, 400, and down at its
    // height, 300. Left starts one window width outside, at -100, and up starts at -300. The other
    // axis keeps its layout value.
    const SSlideCase cases[] = {
        {CWindow::FLAG_ANIMATE_RIGHT, 400, 30},
        {CWindow::FLAG_ANIMATE_LEFT, -100, 30},
        {CWindow::FLAG_ANIMATE_DOWN, 40, 300},
        {CWindow::FLAG_ANIMATE_UP, 40, -300},
    };
    for (const SSlideCase& c : cases)
    {
        CWindow window(nullptr);
        m_parent.AddChild(&window);
        window.SetSize(100, 50);
        window.SetPosition(40, 30);
        window.AddFlag(c.flag);
        window.Show();
        EXPECT_EQ(window.GetPositionX(), c.startX) << c.flag;
        EXPECT_EQ(window.GetPositionY(), c.startY) << c.flag;
        for (int i = 0; i < 30; ++i)
            Frame();
        EXPECT_FALSE(window.IsAnimating());
        EXPECT_EQ(window.GetPositionX(), 40);
        EXPECT_EQ(window.GetPositionY(), 30);

        window.Hide();
        EXPECT_TRUE(window.IsShow());
        // The hide ends on its 25th update, so after 24 the window still counts as shown.
        for (int i = 0; i < 24; ++i)
            Frame();
        EXPECT_TRUE(window.IsShow()) << "still sliding out";
        Frame();
        EXPECT_FALSE(window.IsShow());
        EXPECT_EQ(window.GetPositionX(), 40) << "back at its layout position";
        EXPECT_EQ(window.GetPositionY(), 30);
        // The parent holds a pointer to this local window and must drop it before the iteration
        // destroys it.
        m_parent.DeleteChild(&window);
    }
}

TEST_F(WindowAnimationTest, ShowWhileSlidingOutIsIgnored)
{
    m_window.AddFlag(CWindow::FLAG_ANIMATE_RIGHT);
    m_window.Show();
    FramesToFinish();
    m_window.Hide();
    Frame();
    m_window.Show();
    FramesToFinish();
    EXPECT_FALSE(m_window.IsShow());
}

TEST_F(WindowAnimationTest, SecondHideEndsTheSlideAtTheSavedPosition)
{
    m_window.AddFlag(CWindow::FLAG_ANIMATE_RIGHT);
    m_window.Show();
    FramesToFinish();
    m_window.Hide();
    // Twelve of the 25 frames leave the window part way out, so a stop without a restore would
    // show in the position.
    for (int i = 0; i < 12; ++i)
        Frame();
    EXPECT_GT(m_window.GetPositionX(), 40);
    m_window.Hide();
    EXPECT_FALSE(m_window.IsShow());
    EXPECT_FALSE(m_window.IsAnimating());
    EXPECT_EQ(m_window.GetPositionX(), 40);
    EXPECT_EQ(m_window.GetRect().left, 40);
}

// Outside a map change this Hide would be ignored, as the show is still growing; the map change
// makes it take effect at once.
TEST_F(WindowAnimationTest, MapChangeHidesAtOnceAndCancelsAGrowingShow)
{
    m_window.AddFlag(CWindow::FLAG_ANIMATE);
    m_window.Show();
    m_host.changingMap = true;
    m_window.Hide();
    EXPECT_FALSE(m_window.IsShow());
    EXPECT_FALSE(m_window.IsAnimating());
    m_host.changingMap = false;
    // After the map change the window animates normally again.
    m_window.Show();
    FramesToFinish();
    m_window.Hide();
    EXPECT_EQ(m_window.GetAnimationKind(), CWindow::ANIMATION_HIDING);
}

// The animation flag has no effect on a window with no parent, even with animations enabled in the
// host.
TEST_F(WindowAnimationTest, WindowWithoutParentShowsAndHidesAtOnce)
{
    CWindow lone(nullptr);
    lone.AddFlag(CWindow::FLAG_ANIMATE_LEFT);
    lone.Show();
    EXPECT_TRUE(lone.IsShow());
    EXPECT_FALSE(lone.IsAnimating());
    lone.Hide();
    EXPECT_FALSE(lone.IsShow());
}
// A window that runs an action whenever its rectangle moves, as a drag button's script does.
class CPositionProbe : public CWindow
{
public:
    CPositionProbe() : CWindow(nullptr) {}
    void OnChangePosition() override
    {
        // An empty std::function throws when called, and the position can change before the test
        // sets an action.
        if (action)
            action();
    }
    std::function<void()> action;
};

TEST_F(WindowAnimationTest, HideStartedFromInsideTheShowsLastStepRunsAfterIt)
{
    CPositionProbe probe;
    m_window.AddChild(&probe);
    probe.Show();
    m_window.AddFlag(CWindow::FLAG_ANIMATE);
    int hides = 0;
    probe.action = [&] {
        // True once the show's last step has ended the animation but before that frame returns;
        // the counter limits the test to one hide.
        if (!m_window.IsAnimating() && m_window.IsShow() && hides == 0)
        {
            ++hides;
            m_window.Hide();
        }
    };
    m_window.Show();
    // The show ends on its 25th update and starts the hide, which runs its own 400 ms.
    int frames = 0;
    while (m_window.IsAnimating() && frames < 100)
    {
        Frame();
        ++frames;
    }
    EXPECT_EQ(hides, 1);
    // The update that starts the hide does not count toward it, hence 50 frames and not 49.
    EXPECT_EQ(frames, 25 + 25);
    EXPECT_FALSE(m_window.IsShow());
    EXPECT_FLOAT_EQ(m_window.GetScaleX(), 0.0f);
    m_window.DeleteChild(&probe);
}
} // namespace
