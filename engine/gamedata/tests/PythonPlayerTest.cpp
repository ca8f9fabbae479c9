#include "gamedata/PythonPlayer.h"

#include <gtest/gtest.h>

TEST(PythonPlayer, StatusKeepsValuesAndRefusesIndicesOutOfRange)
{
    CPythonPlayer player;
    player.SetStatus(1, 99);
    player.SetStatus(254, -5000000000LL);
    player.SetStatus(255, 7);
    EXPECT_EQ(player.GetStatus(1), 99);
    EXPECT_EQ(player.GetStatus(254), -5000000000LL);
    EXPECT_EQ(player.GetStatus(255), 0);
}

TEST(PythonPlayer, ClearResetsNameIndexAndStatus)
{
    CPythonPlayer player;
    player.SetName("Hero");
    player.SetMainCharacterIndex(42);
    player.SetStatus(3, 8);
    EXPECT_TRUE(player.IsMainCharacterIndex(42));
    player.Clear();
    EXPECT_STREQ(player.GetName(), "");
    EXPECT_EQ(player.GetMainCharacterIndex(), 0u);
    EXPECT_EQ(player.GetStatus(3), 0);
}
