// The client runs' own displays: each run's Xvfb names a display of its own, lets in only who
// holds its cookie, and gives the display the test had back when it ends.
#include "ClientRunDisplay.h"
#include "ScopedEnvironmentVariable.h"

#include "base/tests/TestFolder.h"
#include "platform/window/ScreenCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

using clientrun::ClientRunDisplay;

namespace
{
// An unset variable gives nullopt, distinct from one set to an empty string, and the value is
// copied because a later change of the environment may invalidate getenv's pointer.
std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}
} // namespace

TEST(ClientRunDisplay, LetsInOnlyWhoHoldsItsCookie)
{
    if (!ClientRunDisplay::Installed())
        GTEST_SKIP() << "needs Xvfb";
    TestFolder folder;
    // Declared after the folder, so the server ends before the folder that holds its cookie goes.
    ClientRunDisplay display;
    ASSERT_TRUE(display.Start(folder.path())) << display.Output();
    EXPECT_EQ(Variable("DISPLAY"), display.Name());
    int width = 0, height = 0;
    // Succeeds with the right cookie first, so that the refusals below can be laid to the cookie
    // and not to a dead server.
    ASSERT_TRUE(platform::GetDisplaySize(width, height)) << display.Output();
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 1024);
    // A file that does not exist and one that is empty: neither offers a cookie.
    for (const std::string& authority : {(folder.path() / "no-cookie").string(), std::string("/dev/null")})
    {
        const ScopedEnvironmentVariable withoutTheCookie("XAUTHORITY", authority);
        EXPECT_FALSE(platform::GetDisplaySize(width, height)) << authority;
    }
    // Another cookie for any display is no key to this one.
    ASSERT_TRUE(ClientRunDisplay::WriteCookie(folder.path() / "other-cookie"));
    // Destroyed before `display`, so the two changes of XAUTHORITY are undone in the reverse of
    // their order.
    const ScopedEnvironmentVariable otherCookie("XAUTHORITY", (folder.path() / "other-cookie").string());
    EXPECT_FALSE(platform::GetDisplaySize(width, height));
    // Only the owner can read a cookie.
    using std::filesystem::perms;
    // The mask keeps the group and other bits alone: 0600 leaves none, 0640 would leave
    // group_read.
    for (const char* cookie : {"display-cookie", "other-cookie"})
        EXPECT_EQ(std::filesystem::status(folder.path() / cookie).permissions() &
                      (perms::group_all | perms::others_all),
                  perms::none)
            << cookie;
}

TEST(ClientRunDisplay, RunsStartedTogetherTakeDisplaysOfTheirOwnAndGiveTheTestsBackItsOwn)
{
    if (!ClientRunDisplay::Installed())
        GTEST_SKIP() << "needs Xvfb";
    const std::optional<std::string> before = Variable("DISPLAY");
    const std::optional<std::string> authorityBefore = Variable("XAUTHORITY");
    {
        TestFolder one, other;
        // Started in the order of declaration and destroyed in reverse: `second` puts back the
        // values of `first`, then `first` those from before. Ended the other way round, DISPLAY
        // would be left naming a server that is gone.
        ClientRunDisplay first, second;
        ASSERT_TRUE(first.Start(one.path())) << first.Output();
        ASSERT_TRUE(second.Start(other.path())) << second.Output();
        EXPECT_NE(first.Name(), second.Name());
        EXPECT_EQ(Variable("DISPLAY"), second.Name());
    }
    EXPECT_EQ(Variable("DISPLAY"), before);
    EXPECT_EQ(Variable("XAUTHORITY"), authorityBefore);
}

TEST(ClientRunDisplayOutput, TheDisplayNumberIsFoundAfterTheServersWarnings)
{
    // Plain text cases, run without a server. In "warning 3\n\n" the second line is empty, and
    // all_of holds for an empty range, so without the check for emptiness the result would be ":".
    const struct
    {
        const char* output;
        const char* name;
    } cases[] = {
        {"1\n", ":1"},
        {"_XSERVTransSocketUNIXCreateListener: ...SocketCreateListener() failed\n"
         "_XSERVTransMakeAllCOTSServerListeners: server already running\n12\n",
         ":12"},
        {"12", ""}, // the line is not ended yet
        {"warning 3\n\n", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClientRunDisplay::DisplayNumberLine(c.output), c.name) << c.output;
}
