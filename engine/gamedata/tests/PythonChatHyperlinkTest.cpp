#include "gamedata/PythonChatHyperlink.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
class HyperlinkTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SItemTable table{};
        table.vnum = 31;
        std::strncpy(table.localeName, "Sword", sizeof(table.localeName) - 1);
        m_items.MakeItemData(31)->SetItemTableData(table);
    }

    void TearDown() override
    {
        m_items.Destroy();
        CItemData::DestroySystem();
    }

    CItemManager m_items;
};

constexpr const char* kBeige = "|cfff1e6c0|H";
constexpr const char* kGold = "|cffffc700|H";
} // namespace

TEST_F(HyperlinkTest, ConvertsItemAndPlainLinks)
{
    const struct
    {
        const char* text;
        std::string result;
    } cases[] = {
        {"no colon here", ""},
        {"item", ""},
        {"item:1f:0:0:0:0:0", ""},
        {"item:1f:0:0:0:0:0:0", std::string(kBeige) + "item:1f:0:0:0:0:0:0|h[Sword]|h|r"},
        {"item:1F:0:0:0:0:0:0:2", std::string(kBeige) + "item:1f:0:0:0:0:0:0|h[Sword]|h|r"},
        {"item:1f:0:0:0:0:0:0:1:20", std::string(kGold) + "item:1f:0:0:0:0:0:0:1:20|h[Sword]|h|r"},
        {"item:1f:A:b:0:0:0:0:1f: -20x:2", std::string(kGold) + "item:1f:a:b:0:0:0:0:1f:-20|h[Sword]|h|r"},
        {"item:1f:0:0:0:0:0:0:1:x", std::string(kGold) + "item:1f:0:0:0:0:0:0:1:0|h[Sword]|h|r"},
        // An empty piece is dropped: the pieces after it move down by one place.
        {"item:1f::0:0:0:0:0:0", std::string(kBeige) + "item:1f:0:0:0:0:0:0|h[Sword]|h|r"},
        {"item:20:0:0:0:0:0:0:0", ""},
        {"item:1g:0:0:0:0:0:0:0", ""},
        {"Item:1f:0:0:0:0:0:0:0", ""},
        {"link:abc", "|cffc9c0f1|H|habc|h|r"},
        {"link:abc:def", "|cffc9c0f1|H|habc|h|r"},
        {"link:", ""},
        {"mail:abc", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLinkFromHyperlink(c.text), c.result) << c.text;
}

TEST_F(HyperlinkTest, HexValuesWrapAndRefuseOtherCharacters)
{
    EXPECT_EQ(HyperlinkHexValue("ff"), 0xFFu);
    EXPECT_EQ(HyperlinkHexValue("DeadBeef"), 0xDEADBEEFu);
    EXPECT_EQ(HyperlinkHexValue("123456789"), 0x23456789u);
    EXPECT_EQ(HyperlinkHexValue("-1"), 0xFFFFFFFFu);
    EXPECT_EQ(HyperlinkHexValue("0x1"), 0xFFFFFFFFu);
}

TEST_F(HyperlinkTest, ALongLinkIsCutToItsBuffer)
{
    std::string text = "item:1f:0:0:0:0:0:0";
    for (int i = 0; i < 100; ++i)
        text += ":ffffffff:-2147483648";
    const std::string result = GetLinkFromHyperlink(text);
    const std::string prefix = std::string(kGold) + "item:1f:0:0:0:0:0:0:ffffffff:-2147483648";
    ASSERT_EQ(result.compare(0, prefix.size(), prefix), 0);
    const std::size_t linkEnd = result.find("|h[Sword]|h|r");
    ASSERT_NE(linkEnd, std::string::npos);
    EXPECT_EQ(linkEnd - std::strlen(kGold), 255u);
}
