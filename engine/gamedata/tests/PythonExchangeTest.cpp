#include "gamedata/PythonExchange.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(PythonExchangeTest, StartsEmptyAndClosed)
{
    CPythonExchange exchange;
    EXPECT_FALSE(exchange.IsTrading());
    EXPECT_STREQ(exchange.GetNameFromTarget(), "");
    EXPECT_EQ(exchange.GetItemVnumFromSelf(0), 0u);
    EXPECT_EQ(exchange.GetElkFromTarget(), 0);
    EXPECT_EQ(exchange.GetElkMode(), 0);
}

TEST(PythonExchangeTest, SidesAreKeptApart)
{
    CPythonExchange exchange;
    exchange.SetItemToSelf(2, 11, 3);
    exchange.SetItemToTarget(2, 22, 4);
    exchange.SetItemVarekSocketToSelf(2, 1, 100);
    exchange.SetItemAttributeToTarget(2, 6, 9, -5);
    exchange.SetItemTransmutation(2, 333, true);
    exchange.SetElkToTarget(5'000'000'000LL);
    exchange.SetAcceptToSelf(7);

    EXPECT_EQ(exchange.GetItemVnumFromSelf(2), 11u);
    EXPECT_EQ(exchange.GetItemCountFromSelf(2), 3u);
    EXPECT_EQ(exchange.GetItemVnumFromTarget(2), 22u);
    EXPECT_EQ(exchange.GetItemVarekSocketFromSelf(2, 1), 100);
    EXPECT_EQ(exchange.GetItemVarekSocketFromTarget(2, 1), 0);
    uint8_t type = 0;
    int16_t value = 0;
    exchange.GetItemAttributeFromTarget(2, 6, &type, &value);
    EXPECT_EQ(type, 9);
    EXPECT_EQ(value, -5);
    EXPECT_EQ(exchange.GetItemTransmutation(2, true), 333u);
    EXPECT_EQ(exchange.GetItemTransmutation(2, false), 0u);
    EXPECT_EQ(exchange.GetElkFromTarget(), 5'000'000'000LL);
    EXPECT_EQ(exchange.GetElkFromSelf(), 0);
    EXPECT_TRUE(exchange.GetAcceptFromSelf());
    EXPECT_FALSE(exchange.GetAcceptFromTarget());
}

TEST(PythonExchangeTest, DeletingAnItemKeepsItsSocketsAndAttributes)
{
    CPythonExchange exchange;
    exchange.SetItemToSelf(3, 19, 1);
    exchange.SetItemVarekSocketToSelf(3, 0, 28);
    exchange.SetItemAttributeToSelf(3, 0, 1, 500);
    exchange.DelItemOfSelf(3);
    EXPECT_EQ(exchange.GetItemVnumFromSelf(3), 0u);
    EXPECT_EQ(exchange.GetItemCountFromSelf(3), 0u);
    EXPECT_EQ(exchange.GetItemVarekSocketFromSelf(3, 0), 28);
    uint8_t type = 0;
    int16_t value = 0;
    exchange.GetItemAttributeFromSelf(3, 0, &type, &value);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(value, 500);
}

TEST(PythonExchangeTest, OutOfRangePositionsAndIndexesAreIgnoredAndReadAsZero)
{
    CPythonExchange exchange;
    exchange.SetItemToSelf(24, 5, 5);
    exchange.SetItemToSelf(0xFFFFFFFF, 5, 5);
    exchange.SetItemVarekSocketToSelf(-1, 0, 5);
    exchange.SetItemVarekSocketToSelf(0, 4, 5); // would be the next position's first socket
    exchange.SetItemVarekSocketToSelf(0, -1, 5);
    exchange.SetItemAttributeToSelf(0, 7, 1, 1); // would be the next position's first attribute
    exchange.SetItemTransmutation(24, 9, true);
    for (uint8_t pos = 0; pos < CPythonExchange::EXCHANGE_ITEM_MAX_NUM; ++pos)
    {
        EXPECT_EQ(exchange.GetItemVnumFromSelf(pos), 0u) << int(pos);
        for (int socket = 0; socket < 4; ++socket)
            EXPECT_EQ(exchange.GetItemVarekSocketFromSelf(pos, socket), 0) << int(pos);
        uint8_t type = 1;
        int16_t value = 1;
        exchange.GetItemAttributeFromSelf(pos, 0, &type, &value);
        EXPECT_EQ(type, 0) << int(pos);
    }
    EXPECT_EQ(exchange.GetItemVnumFromSelf(24), 0u);
    EXPECT_EQ(exchange.GetItemVarekSocketFromSelf(0, 4), 0);
    uint8_t type = 1;
    int16_t value = 1;
    exchange.GetItemAttributeFromSelf(30, 0, &type, &value);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(exchange.GetItemTransmutation(-1, true), 0u);
}

TEST(PythonExchangeTest, NamesAreCutAtTwentyFourCharacters)
{
    CPythonExchange exchange;
    exchange.SetTargetName("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(std::string(exchange.GetNameFromTarget()), "abcdefghijklmnopqrstuvwx");
    exchange.SetTargetName("Bo");
    EXPECT_EQ(std::string(exchange.GetNameFromTarget()), "Bo");
    exchange.SetSelfName(nullptr);
    EXPECT_STREQ(exchange.GetNameFromSelf(), "");
}

TEST(PythonExchangeTest, EndKeepsTheDataAndClearKeepsTheFlags)
{
    CPythonExchange exchange;
    exchange.Start();
    exchange.SetElkMode(1);
    exchange.SetTargetName("Partner");
    exchange.SetTargetLevel(40);
    exchange.End();
    EXPECT_FALSE(exchange.IsTrading());
    EXPECT_STREQ(exchange.GetNameFromTarget(), "Partner");
    EXPECT_EQ(exchange.GetLevelFromTarget(), 40u);

    exchange.Start();
    exchange.Clear();
    EXPECT_TRUE(exchange.IsTrading());
    EXPECT_EQ(exchange.GetElkMode(), 1);
    EXPECT_STREQ(exchange.GetNameFromTarget(), "");
    EXPECT_EQ(exchange.GetLevelFromTarget(), 0u);
}
} // namespace
