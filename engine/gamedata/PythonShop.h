#pragma once

#include "base/ShopRecords.h"
#include "base/Singleton.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

// Ordering of stock positions: by window type, then cell.
struct SItemPosLess
{
    bool operator()(const TItemPos& a, const TItemPos& b) const
    {
        if (a.window_type != b.window_type)
            return a.window_type < b.window_type;
        return a.cell < b.cell;
    }
};

// The shop window the player has open (an NPC shop with up to three tabs of 40 slots, or another
// player's private shop) and the stock of the private shop the player is setting up. The shop
// packet receiver fills the contents, the shop windows read them through the shop module. One
// instance, owned by the application object; main thread only.
//
// A flat slot position addresses all tabs: tab = position / 40 (cut to a byte), slot = position
// % 40. Bad tabs and slots are logged and change nothing; getters then answer their neutral value.
class CPythonShop : public CSingleton<CPythonShop>
{
public:
    struct SShopTab
    {
        uint8_t coinType = SHOP_COIN_TYPE_GOLD;
        std::string name;
        std::array<TShopItemData, SHOP_HOST_ITEM_MAX_NUM> items{};
    };
    using TPrivateShopStock = std::map<TItemPos, TShopItemTable, SItemPosLess>;

    CPythonShop();
    ~CPythonShop() override = default;

    // Flags 0, stock empty, one tab, every tab's coin type 0, name "" and slots zeroed.
    void Clear();
    void Open(int isPrivateShop, int isMainPlayerPrivateShop);
    // Clears the flags; the contents stay readable until the next Clear.
    void Close();
    int IsOpen() const { return m_isOpen; }
    int IsPrivateShop() const { return m_isPrivateShop; }
    int IsMainPlayerPrivateShop() const { return m_isMainPlayerPrivateShop; }

    void SetItemData(uint8_t tab, uint32_t slot, const TShopItemData& item);
    void SetItemData(uint32_t position, const TShopItemData& item);
    // True and the slot's record; false (logged) for a tab of 3 or more or a slot of 40 or more.
    bool GetItemData(uint8_t tab, uint32_t slot, const TShopItemData** item) const;
    bool GetItemData(uint32_t position, const TShopItemData** item) const;

    void SetTabCount(uint8_t count) { m_tabCount = count; }
    uint8_t GetTabCount() const { return m_tabCount; }
    // Tabs below the tab count (and below 3) only.
    void SetTabCoinType(uint8_t tab, uint8_t coinType);
    void SetTabName(uint8_t tab, const char* name);
    // 255 for a bad tab.
    uint8_t GetTabCoinType(uint8_t tab) const;
    // Null for a bad tab.
    const char* GetTabName(uint8_t tab) const;

    void ClearPrivateShopStock() { m_privateShopStock.clear(); }
    // Replaces any record of the position by one with vnum 0, count 0 and the price.
    void AddPrivateShopItemStock(TItemPos pos, uint8_t displayPos, int64_t price);
    void DelPrivateShopItemStock(TItemPos pos) { m_privateShopStock.erase(pos); }
    // 0 when the position has no record.
    int64_t GetPrivateShopItemPrice(TItemPos pos) const;
    const TPrivateShopStock& GetPrivateShopStock() const { return m_privateShopStock; }
    // Sends the stock, ordered by display position, as the private shop of that name. The stock
    // stays as it is.
    void BuildPrivateShop(const char* name);

private:
    bool IsValidTab(uint8_t tab) const;

    int m_isOpen = 0;
    int m_isPrivateShop = 0;
    int m_isMainPlayerPrivateShop = 0;
    uint8_t m_tabCount = 1;
    std::array<SShopTab, SHOP_TAB_COUNT_MAX> m_tabs;
    TPrivateShopStock m_privateShopStock;
};
