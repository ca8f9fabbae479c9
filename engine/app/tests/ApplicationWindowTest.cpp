// Where the application puts its window and how the window's flags follow the system.
#include "base/tests/TestFolder.h"

#include "app/PythonApplication.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{
// The window's frame position after app.Create with the given settings.
RECT CreatedWindowFrame(const std::string& settings)
{
    // Written before the application is constructed, because the constructor reads the settings.
    TestFolder::Write("Settings/varek2.cfg", settings);
    CPythonApplication app;
    RECT frame{};
    // The size in the settings wins over the 800 by 600 passed here. If Create fails, the frame
    // stays all zero and the caller's height check fails.
    if (app.Create(nullptr, "placement test", 800, 600, 1))
        app.GetWindowRect(&frame);
    EXPECT_NE(app.GetWindowHandle(), nullptr);
    app.Destroy();
    return frame;
}
} // namespace

TEST(ApplicationWindow, ATallWindowStartsTenPixelsAboveTheScreen)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
    TestFolder folder;
    const RECT normal = CreatedWindowFrame("WIDTH\t640\nHEIGHT\t480\nWINDOWED\t1\n");
    EXPECT_EQ(normal.top, 0);
    EXPECT_EQ(normal.bottom - normal.top, 480);
    const RECT tall = CreatedWindowFrame("WIDTH\t640\nHEIGHT\t1000\nWINDOWED\t1\n");
    EXPECT_EQ(tall.top, -10);
}

TEST(ApplicationWindow, ASecondClientWindowGoesToTheBottomRight)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display (the tests run under Xvfb in CI)";
    TestFolder folder;
    TestFolder::Write("Settings/varek2.cfg", "WIDTH\t640\nHEIGHT\t480\nWINDOWED\t1\n");
    CPythonApplication app;
    // The window of another client with the same title.
    HWND other = platform::CreateAppWindow("twin test", 200, 100);
    ASSERT_NE(other, nullptr);
    platform::ShowAppWindow(other, true);
    ASSERT_TRUE(app.Create(nullptr, "twin test", 640, 480, 1));
    RECT frame{};
    app.GetWindowRect(&frame);
    EXPECT_EQ(frame.left, CMSWindow::GetScreenWidth() - 640);
    // The window ends 73 pixels above the bottom edge. On a screen of 1024 by 768 it would stand
    // at left 1024 - 640 = 384 and top 768 - 480 - 73 = 215.
    EXPECT_EQ(frame.top, CMSWindow::GetScreenHeight() - 480 - 73);
    app.Destroy();
    platform::DestroyAppWindow(other);
}
