/*
 * Turns the hyperlink part of a chat text into coloured, clickable text. The first piece before a
 * colon picks the path: an item link needs its item in the item table and is written anew from the
 * parsed numbers, while a plain link just wraps its text. Input that fits neither path ends as an
 * empty string, which is the only sign of failure the caller gets.
 */
#include "gamedata/PythonChatHyperlink.h"

#include "base/StringUtil.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <vector>

namespace
{
// item, vnum, flags, four sockets, look vnum; attribute pairs follow.
constexpr std::size_t kItemLinkPieces = 8;
constexpr std::size_t kFirstAttributePiece = 8;
// The normalised link and the result are built in fixed buffers.
constexpr std::size_t kLinkMaxLength = 255;
constexpr std::size_t kResultMaxLength = 1023;

// The first %s takes the rebuilt link, the second the item's name.
constexpr const char* kItemWithAttributesFormat = "|cffffc700|H%s|h[%s]|h|r";
constexpr const char* kItemFormat = "|cfff1e6c0|H%s|h[%s]|h|r";
constexpr const char* kPlainLinkFormat = "|cffc9c0f1|H|h%s|h|r";

// A decimal number read like atoi: leading blanks skipped, an optional sign, digits up to the
// first other character, 0 without a digit; wraps at 32 bits.
int32_t DecimalValue(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    uint32_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10u + uint32_t(text[at] - '0');
    // The digits are gathered unsigned, where wrapping is well defined, and the sign is applied
    // last: "-5" gives 0u - 5, which reads as -5.
    return static_cast<int32_t>(negative ? 0u - value : value);
}

std::string Cut(std::string text, std::size_t maxLength)
{
    if (text.size() > maxLength)
        text.resize(maxLength);
    return text;
}

std::string ItemLink(const std::vector<std::string>& pieces)
{
    if (pieces.size() < kItemLinkPieces)
        return {};
    const uint32_t vnum = HyperlinkHexValue(pieces[1]);
    CItemManager* items = CItemManager::InstancePtr();
    CItemData* item = nullptr;
    if (!items || !items->GetItemDataPointer(vnum, &item))
        return {};

    std::string link =
        fmt::sprintf("item:%x:%x:%x:%x:%x:%x", vnum, HyperlinkHexValue(pieces[2]), HyperlinkHexValue(pieces[3]),
                     HyperlinkHexValue(pieces[4]), HyperlinkHexValue(pieces[5]), HyperlinkHexValue(pieces[6]));
    link += fmt::sprintf(":%x", HyperlinkHexValue(pieces[7]));
    bool hasAttributes = false;
    // Takes whole pairs only: with 11 pieces, 8 and 9 form a pair and piece 10, a type without a
    // value, is left out.
    for (std::size_t i = kFirstAttributePiece; i + 1 < pieces.size(); i += 2)
    {
        link += fmt::sprintf(":%x:%d", HyperlinkHexValue(pieces[i]), DecimalValue(pieces[i + 1]));
        hasAttributes = true;
    }
    // Cut before it goes into the format, so a long link loses its own tail and not the name and
    // closing marks after it.
    link = Cut(std::move(link), kLinkMaxLength);
    const char* format = hasAttributes ? kItemWithAttributesFormat : kItemFormat;
    return Cut(fmt::sprintf(format, link, item->GetName()), kResultMaxLength);
}
} // namespace

uint32_t HyperlinkHexValue(const std::string& text)
{
    uint32_t value = 0;
    for (const char c : text)
    {
        const int digit = HexDigit(c);
        if (digit < 0)
            return 0xFFFFFFFF;
        // "1A" gives 1 * 16 + 10 = 26; an empty text never gets here and gives 0.
        value = value * 16u + uint32_t(digit);
    }
    return value;
}

std::string GetLinkFromHyperlink(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitByString(text, ":", pieces, false);
    if (pieces.empty())
        return {};
    if (pieces[0] == "item")
        return ItemLink(pieces);
    // Only the piece after the first colon is shown: "link:a:b" gives a.
    if (pieces[0] == "link")
        return pieces.size() > 1 ? Cut(fmt::sprintf(kPlainLinkFormat, pieces[1]), kResultMaxLength) : std::string();
    return {};
}
