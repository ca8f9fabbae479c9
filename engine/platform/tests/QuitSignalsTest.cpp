#include "platform/process/QuitSignals.h"
#include "platform/window/AppWindow.h"

#include <gtest/gtest.h>

#include <csignal>

// A quit signal is noted, not obeyed at once: the message queue hands out WM_QUIT, the way
// PostQuitMessage does, so the main loop ends and the program shuts down in order.
TEST(QuitSignals, ASignalBecomesTheQuitMessage)
{
    platform::ClearMessageQueue();
    platform::InstallQuitSignalHandlers();
    EXPECT_EQ(platform::ReceivedQuitSignal(), 0);
    MSG msg{};
    EXPECT_FALSE(platform::PeekMessage(msg));

    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_EQ(platform::ReceivedQuitSignal(), SIGTERM);
    ASSERT_TRUE(platform::PeekMessage(msg));
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    EXPECT_FALSE(platform::GetMessage(msg)) << "GetMessage ends the loop";
    EXPECT_FALSE(platform::PeekMessage(msg)) << "one quit message per signal";

    // The first signal stays the one reported; a later kind still asks to quit.
    ASSERT_EQ(std::raise(SIGINT), 0);
    EXPECT_EQ(platform::ReceivedQuitSignal(), SIGTERM);
    ASSERT_TRUE(platform::PeekMessage(msg));
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    platform::ClearMessageQueue();
}
