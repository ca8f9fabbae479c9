/*
 * Checks three lookups of the shell tables: rank titles, guild symbol paths and the mapping from
 * slot type to inventory type.
 */
#include "config/ShellTables.h"

#include <gtest/gtest.h>

#include <string>

TEST(ShellTables, RankTitlesAreCodePage1254Text)
{
    ASSERT_NE(GetRankTitle(6), nullptr);
    // "Şampiyon": S-cedilla is the single byte DE in 1254.
    EXPECT_EQ(std::string(GetRankTitle(6)), "|Eemoji/rank_1|e|cFFFFA500 \xDE"
                                            "ampiyon");
    // The literal needs no split here: n and s are not hex digits, so each escape ends by itself,
    // unlike DE before an a.
    EXPECT_EQ(std::string(GetRankTitle(9)), "|Eemoji/rank_1|e|cFFFFA500 \xDDnsan Avc\xFDs\xFD");
    EXPECT_EQ(GetRankTitle(0), nullptr);
    EXPECT_EQ(GetRankTitle(10), nullptr);
}

TEST(ShellTables, GuildSymbolFiles)
{
    EXPECT_EQ(GetGuildSymbolFileName(7), "Data/mark/10/007.jpg");
    EXPECT_TRUE(SetGuildSymbolPath("5"));
    EXPECT_EQ(GetGuildSymbolFileName(7), "Data/mark/5/007.jpg");
    EXPECT_EQ(GetGuildSymbolFileName(12345), "Data/mark/5/12345.jpg");
    for (const char* bad : {"..", "a/b", "", "c:"})
        EXPECT_FALSE(SetGuildSymbolPath(bad)) << bad;
    EXPECT_EQ(GetGuildSymbolPath(), "Data/mark/5/");
    // The path is shared state and the first check above expects 10, so it is put back for a
    // repeated run.
    SetGuildSymbolPath("10");
}

TEST(ShellTables, SlotTypeToInvenType)
{
    const int cases[][2] = {{0, 0}, {1, 1}, {11, 5}, {12, 7}, {17, 12}, {18, 0}, {19, 0}, {20, 0}, {255, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SlotTypeToInvenType(static_cast<uint8_t>(c[0])), c[1]) << c[0];
}
