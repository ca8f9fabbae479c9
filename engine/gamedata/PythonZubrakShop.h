#pragma once

#include "base/Singleton.h"
#include "gamedata/OfflineshopRecords.h"
#include "script/PythonUtils.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CGraphicText;
class COfflineshopEntity;

// The client side of the offline shops, the auctions and the shop search. It owns no windows:
// the script boards register here through the zubshop module, and the offline-shop events of
// the server reach them as dictionaries through the callbacks below. Besides the board registry
// it keeps the search history, two price caches and the shop notifications (JSON files under
// "data/shop"), and the offline shops standing in the world. One instance, owned by the
// application; main thread only, with the interpreter running when a board is called.
//
// The four board entries are borrowed: each board registers itself when it is made and
// registers None when it goes, so an entry is valid only while its script keeps the board.
class CPythonZubrakShop : public CSingleton<CPythonZubrakShop>
{
public:
    static constexpr const char* kShopFolder = "data/shop";
    static constexpr const char* kSearchHistoryFile = "data/shop/search_history.json";
    static constexpr const char* kPriceHistoryVnumFile = "data/shop/price_history_vnum.json";
    static constexpr const char* kPriceHistoryHashFile = "data/shop/price_history_hash.json";
    static constexpr std::size_t kFilterHistoryMax = 25;
    static constexpr int64_t kPriceHistoryLifetime = 604800;
    static constexpr int64_t kNotificationLifetime = 864000;

    using TFilterHistoryVector = std::vector<TOfflineshopFilterHistory>;
    using TPriceHistoryMap = std::map<uint32_t, TOfflineshopPriceHistory>;
    using TNotificationDeque = std::deque<TOfflineshopNotification>;

    // Makes "data/shop" when it is missing and reads the search history and the price caches.
    CPythonZubrakShop();
    // Frees the stores and the shop entities; writes nothing.
    ~CPythonZubrakShop() override;

    // Board registry: null clears an entry; a later registration replaces the earlier one.
    void SetBusinessBoard(PyObject* board) { m_businessBoard = board; }
    void SetSearchShopBoard(PyObject* board) { m_searchShopBoard = board; }
    void SetInventoryWindow(PyObject* window) { m_inventoryWindow = window; }
    void SetShopSkinBoard(PyObject* board) { m_shopSkinBoard = board; }
    PyObject* GetBusinessBoard() const { return m_businessBoard; }
    PyObject* GetSearchShopBoard() const { return m_searchShopBoard; }
    PyObject* GetInventoryWindow() const { return m_inventoryWindow; }
    PyObject* GetShopSkinBoard() const { return m_shopSkinBoard; }
    // Forgets every registered script object (before the interpreter ends).
    void ReleaseScriptObjects();

    void SetShowShopNames(bool show) { m_showShopNames = show; }
    bool IsShowShopNames() const { return m_showShopNames; }

    // Equal for items of the same kind and properties wherever they lie (id, position and owner
    // left out); 0 for an unknown vnum and for items other than weapons, armours, costumes and
    // belts.
    static uint32_t GetItemHash(const TOfflineshopItem& item);

    // Board calls: the named method of the board with the argument tuple (null: an empty tuple;
    // the tuple is always released). False when the board is not registered, the method raised
    // or answered a number equal to 0; a missing method is skipped silently.
    bool CallOnBusinessBoard(const char* method, PyObject* args);
    bool CallOnSearchShopBoard(const char* method, PyObject* args);

    // The server's offline-shop events, decoded by the network layer.
    void OpenShopGuest(const TOfflineshopShopInfo& shop, const std::vector<TOfflineshopListedItem>& items);
    void OpenShopOwner(const TOfflineshopShopInfo& shop, const std::vector<TOfflineshopListedItem>& items);
    void OpenShopOwnerEmpty();
    void ShopExpiredGuesting(uint32_t shopId);
    void ShopRemoveItem(bool owner, uint32_t itemId);
    void ShopOwnerEditItem(uint32_t itemId, int64_t price);
    void ShopGuestEditItem(uint32_t itemId, int64_t price);
    void SetOffers(const std::vector<TOfflineshopOffer>& offers);
    void SetSearchResultItems(const std::vector<TOfflineshopSearchResult>& results);
    void SetupSafebox(uint64_t money, const std::vector<TOfflineshopItem>& items);
    void SafeboxRemoveItem(uint32_t itemId);
    void SafeboxAddItem(const TOfflineshopItem& item);
    void SetAuctionList(const std::vector<TOfflineshopAuctionListEntry>& auctions);
    void OpenMyAuction(const TOfflineshopAuction& auction, const std::vector<TOfflineshopAuctionOffer>& offers,
                       int64_t priceAverage);
    void OpenCreateAuctionQuestion();
    void OpenAuctionGuest(const TOfflineshopAuction& auction, const std::vector<TOfflineshopAuctionOffer>& offers,
                          int64_t priceAverage);
    void ServerPopupMessage(const std::string& text);
    void SetBoardCounters(uint32_t safebox, uint32_t auctions, uint32_t offers, uint32_t notifications);
    void SetNotifications(const std::vector<TOfflineshopNotification>& notifications);
    void SetPriceAverage(int64_t price);
    void DeleteSearchResultItem(uint32_t itemId);
    // The player clicked a shop in the world (after the open-by-VID request went out).
    void ResetShopGuestMarkedInfo();
    // Script calls that hand an inventory slot to the owner board.
    void AddItemOnShop(int window, int slot);
    void AddItemOnAuction(int window, int slot);

    // Search history ("data/shop/search_history.json"): at most 25 entries after a
    // registration, the oldest going first; every registration rewrites the file.
    void LoadFilterHistory();
    void SaveFilterHistory() const;
    void RegisterFilterHistory(const TOfflineshopFilterHistory& entry);
    void RemoveOldestFilterHistory();
    // A new list of history dictionaries, in store order.
    PyObject* GetFilterHistory() const;
    const TFilterHistoryVector& GetFilterHistoryEntries() const { return m_filterHistory; }

    // Price caches by vnum and by item hash: entries live 7 days from their registration and
    // expired ones are dropped when the files are read.
    void LoadPriceHistory();
    void SavePriceHistory() const;
    void RegisterItemPriceCache(uint32_t vnum, uint32_t hash, int32_t count, int64_t price);
    // The price for count pieces, scaled from the cached entry's count; false when nothing is
    // cached for the hash or the vnum.
    bool GetItemPriceCache(uint32_t vnum, uint32_t hash, int32_t count, int64_t* price) const;
    const TPriceHistoryMap& GetVnumPriceCache() const { return m_vnumPriceCache; }
    const TPriceHistoryMap& GetHashPriceCache() const { return m_hashPriceCache; }
    static void LoadPriceHistoryFile(const char* fileName, TPriceHistoryMap& cache);
    static void SavePriceHistoryFile(const char* fileName, const TPriceHistoryMap& cache);

    // Notifications of the main character ("data/shop/notifications_<name>.json"), newest
    // first. Loading replaces the list (also when there is no file); nothing is read or written
    // while the character has no name, or a name that cannot be a file name.
    void LoadNotifications();
    void SaveNotifications() const;
    void RegisterNotification(const TOfflineshopNotification& notification);
    const TNotificationDeque& GetNotifications() const { return m_notifications; }

    // Offline shops in the world, in creation order.
    void CreateShopEntity(uint32_t vid, int32_t skin, const std::string& ownerName, int32_t x, int32_t y);
    // A shop the server places in the world: kind 999 is an auction stand (its name takes the
    // auction format); the entity of the same VID is replaced.
    void InsertShopEntity(uint32_t vid, const std::string& ownerName, uint32_t kind, int32_t x, int32_t y,
                          int32_t skin);
    void RemoveShopEntity(uint32_t vid);
    void DeleteShopInstances();
    // The VID of the first shown entity under the pick ray (written only when vid is not null).
    bool GetPickedShopVID(uint32_t* vid) const;
    void RenderShopEntities();
    void UpdateShopEntities();
    std::size_t GetShopEntityCount() const { return m_shopEntities.size(); }
    COfflineshopEntity* GetShopEntity(std::size_t index) const { return m_shopEntities[index].get(); }

private:
    bool CallOnBoard(PyObject* board, const char* method, PyObject* args);
    static std::string GetNotificationFileName();

    PyObject* m_businessBoard = nullptr;
    PyObject* m_searchShopBoard = nullptr;
    PyObject* m_inventoryWindow = nullptr;
    PyObject* m_shopSkinBoard = nullptr;
    TFilterHistoryVector m_filterHistory;
    TPriceHistoryMap m_vnumPriceCache;
    TPriceHistoryMap m_hashPriceCache;
    std::vector<std::unique_ptr<COfflineshopEntity>> m_shopEntities;
    bool m_showShopNames = false;
    TNotificationDeque m_notifications;
    // The name font, fetched for the first shop and kept for the later ones.
    CGraphicText* m_nameFont = nullptr;
    bool m_nameFontFetched = false;
};

// The text shown in a shop's name tail: the locale's shop or auction name format with the owner
// name, or the bare owner name when the format is missing or unusable.
std::string GetShopDisplayName(const std::string& ownerName, bool auction);
