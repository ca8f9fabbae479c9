/*
 * Checks the friend, block and guild lists of a messenger that was given no handler: names enter
 * by login, logout or append, are looked up, and leave one at a time or all at once.
 */
#include "gamedata/PythonMessenger.h"

#include <gtest/gtest.h>

// Without a handler every list change still happens.
TEST(Messenger, ListsChangeWithoutAHandler)
{
    CPythonMessenger messenger;
    messenger.OnFriendLogin("Kara");
    messenger.OnFriendLogout("Kara");
    // A logout also lists a name not seen before, here as an offline friend.
    messenger.OnFriendLogout("Bora");
    messenger.OnBlockLogin("Troll");
    messenger.AppendGuildMember("Ayla");
    messenger.LoginGuildMember("Deniz");
    messenger.AppendGuildMember("Deniz");
    EXPECT_TRUE(messenger.IsFriendByName("Kara"));
    EXPECT_TRUE(messenger.IsFriendByName("Bora"));
    // Names are compared with their case.
    EXPECT_FALSE(messenger.IsFriendByName("kara"));
    EXPECT_TRUE(messenger.IsBlockByName("Troll"));
    EXPECT_FALSE(messenger.IsGuildMemberOnline("Ayla"));
    EXPECT_TRUE(messenger.IsGuildMemberOnline("Deniz")) << "an append keeps a listed member online";

    messenger.RemoveFriend("Kara");
    // Removing an unknown name changes nothing.
    messenger.RemoveFriend("Nobody");
    messenger.RemoveBlock("Troll");
    messenger.RemoveGuildMember("Deniz");
    EXPECT_FALSE(messenger.IsFriendByName("Kara"));
    EXPECT_TRUE(messenger.IsFriendByName("Bora"));
    EXPECT_FALSE(messenger.IsBlockByName("Troll"));
    EXPECT_FALSE(messenger.IsGuildMemberOnline("Deniz"));

    messenger.Destroy();
    EXPECT_FALSE(messenger.IsFriendByName("Bora"));
    // Logging in lists Ayla again after Destroy, so the clearing below has a member to remove.
    messenger.LoginGuildMember("Ayla");
    messenger.RemoveAllGuildMember();
    EXPECT_FALSE(messenger.IsGuildMemberOnline("Ayla"));
}
