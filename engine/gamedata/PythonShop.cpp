/*
 * Holds the open shop's tabs and, apart from them, the stock of a private shop being prepared.
 * Items are reached by tab and slot or by one flat position, which is split and passed on to the
 * tab form, so the bounds check sits in one place. Tab names and coin types also depend on the tab
 * count, which must be set before them. The stock is a map keyed by item position; building the
 * private shop copies it, sorts the copy and sends it through the game request interface.
 */
#include "gamedata/PythonShop.h"

#include "base/LogFile.h"
#include "interface/AbstractGameRequests.h"

#include <algorithm>
#include <vector>

namespace
{
void LogSlotOutOfIndex(uint8_t tab, uint32_t slot)
{
    TraceError("Out of Index. tabIdx(%d) must be less than %d. dwSlotPos(%d) must be less than %d", tab,
               SHOP_TAB_COUNT_MAX, slot, SHOP_HOST_ITEM_MAX_NUM);
}

bool IsValidSlot(uint8_t tab, uint32_t slot)
{
    // Tests the fixed capacity, not the current tab count, so items can be stored in tab 2 while
    // the count is still 1.
    return tab < SHOP_TAB_COUNT_MAX && slot < SHOP_HOST_ITEM_MAX_NUM;
}

// Position 85 lies in tab 85 / 40 = 2, at slot 85 % 40 = 5.
uint8_t TabOf(uint32_t position)
{
    return static_cast<uint8_t>(position / SHOP_HOST_ITEM_MAX_NUM);
}

uint32_t SlotOf(uint32_t position)
{
    return position % SHOP_HOST_ITEM_MAX_NUM;
}
} // namespace

CPythonShop::CPythonShop()
{
    Clear();
}

void CPythonShop::Clear()
{
    m_isOpen = 0;
    m_isPrivateShop = 0;
    m_isMainPlayerPrivateShop = 0;
    ClearPrivateShopStock();
    // With the count back at 1, only tab 0 accepts a name or coin type until SetTabCount raises
    // it.
    m_tabCount = 1;
    for (SShopTab& tab : m_tabs)
        tab = SShopTab{};
}

// Touches the flags only, so tabs and stock keep whatever was there before.
void CPythonShop::Open(int isPrivateShop, int isMainPlayerPrivateShop)
{
    m_isOpen = 1;
    m_isPrivateShop = isPrivateShop;
    m_isMainPlayerPrivateShop = isMainPlayerPrivateShop;
}

void CPythonShop::Close()
{
    m_isOpen = 0;
    m_isPrivateShop = 0;
    m_isMainPlayerPrivateShop = 0;
}

void CPythonShop::SetItemData(uint8_t tab, uint32_t slot, const TShopItemData& item)
{
    if (!IsValidSlot(tab, slot))
    {
        LogSlotOutOfIndex(tab, slot);
        return;
    }
    m_tabs[tab].items[slot] = item;
}

void CPythonShop::SetItemData(uint32_t position, const TShopItemData& item)
{
    SetItemData(TabOf(position), SlotOf(position), item);
}

bool CPythonShop::GetItemData(uint8_t tab, uint32_t slot, const TShopItemData** item) const
{
    if (!IsValidSlot(tab, slot))
    {
        LogSlotOutOfIndex(tab, slot);
        return false;
    }
    *item = &m_tabs[tab].items[slot];
    return true;
}

bool CPythonShop::GetItemData(uint32_t position, const TShopItemData** item) const
{
    return GetItemData(TabOf(position), SlotOf(position), item);
}

bool CPythonShop::IsValidTab(uint8_t tab) const
{
    // Both limits are needed: the count may be set to any byte value, and the second test keeps
    // the index inside the array.
    if (tab < m_tabCount && tab < SHOP_TAB_COUNT_MAX)
        return true;
    TraceError("Out of Index. tabIdx(%d) must be less than %d.", tab, SHOP_TAB_COUNT_MAX);
    return false;
}

void CPythonShop::SetTabCoinType(uint8_t tab, uint8_t coinType)
{
    if (IsValidTab(tab))
        m_tabs[tab].coinType = coinType;
}

void CPythonShop::SetTabName(uint8_t tab, const char* name)
{
    if (IsValidTab(tab))
        m_tabs[tab].name = name ? name : "";
}

uint8_t CPythonShop::GetTabCoinType(uint8_t tab) const
{
    return IsValidTab(tab) ? m_tabs[tab].coinType : 255;
}

// The pointer belongs to the stored string and must not be kept across a SetTabName or Clear.
const char* CPythonShop::GetTabName(uint8_t tab) const
{
    return IsValidTab(tab) ? m_tabs[tab].name.c_str() : nullptr;
}

void CPythonShop::AddPrivateShopItemStock(TItemPos pos, uint8_t displayPos, int64_t price)
{
    // Erasing first is what makes this a replacement, because emplace leaves an existing key's
    // record as it is.
    DelPrivateShopItemStock(pos);
    TShopItemTable record{};
    record.price = price;
    record.pos = pos;
    record.display_pos = displayPos;
    m_privateShopStock.emplace(pos, record);
}

int64_t CPythonShop::GetPrivateShopItemPrice(TItemPos pos) const
{
    const auto found = m_privateShopStock.find(pos);
    return found == m_privateShopStock.end() ? 0 : found->second.price;
}

void CPythonShop::BuildPrivateShop(const char* name)
{
    std::vector<TShopItemTable> items;
    items.reserve(m_privateShopStock.size());
    for (const auto& [pos, record] : m_privateShopStock)
        items.push_back(record);
    // The map yields records by window and cell, not display position. Cells 3 and 7 shown at 4
    // and 1 are sent as 7, 3. Equal display positions keep the map's order because the sort is
    // stable.
    std::stable_sort(items.begin(), items.end(),
                     [](const TShopItemTable& a, const TShopItemTable& b) { return a.display_pos < b.display_pos; });
    if (IAbstractGameRequests* stream = IAbstractGameRequests::GetSingletonPtr())
        stream->SendBuildPrivateShopPacket(name ? name : "", items);
}
