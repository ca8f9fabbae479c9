// The offline-shop state: construction, destruction, the board registry and the item hash.
#include "gamedata/PythonZubrakShop.h"

#include "gamedata/OfflineshopEntity.h"
#include "pack/CRC32.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/ItemTable.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace
{
// A file that is not a folder under the name makes the creation fail; the cache readers and
// writers then report their own failures.
void MakeShopFolder()
{
    std::error_code error;
    if (std::filesystem::is_directory(CPythonZubrakShop::kShopFolder, error))
        return;
    std::filesystem::create_directories(CPythonZubrakShop::kShopFolder, error);
}

bool IsHashedItemType(uint8_t type)
{
    return type == ITEM_TYPE_WEAPON || type == ITEM_TYPE_ARMOR || type == ITEM_TYPE_COSTUME || type == ITEM_TYPE_BELT;
}
} // namespace

CPythonZubrakShop::CPythonZubrakShop()
{
    MakeShopFolder();
    LoadFilterHistory();
    LoadPriceHistory();
}

CPythonZubrakShop::~CPythonZubrakShop()
{
    m_notifications.clear();
    m_shopEntities.clear();
    m_hashPriceCache.clear();
    m_vnumPriceCache.clear();
    m_filterHistory.clear();
}

void CPythonZubrakShop::ReleaseScriptObjects()
{
    m_businessBoard = nullptr;
    m_searchShopBoard = nullptr;
    m_inventoryWindow = nullptr;
    m_shopSkinBoard = nullptr;
}

uint32_t CPythonZubrakShop::GetItemHash(const TOfflineshopItem& item)
{
    CItemManager* items = CItemManager::InstancePtr();
    CItemData* data = nullptr;
    if (!items || !items->GetItemDataPointer(item.vnum, &data) || !data)
        return 0;
    if (!IsHashedItemType(data->GetType()))
        return 0;

    uint8_t bytes[sizeof(TOfflineshopItem)];
    std::memcpy(bytes, &item, sizeof(bytes));
    std::memset(bytes + offsetof(TOfflineshopItem, id), 0, offsetof(TOfflineshopItem, count));
    std::memset(bytes + offsetof(TOfflineshopItem, owner), 0, sizeof(item.owner));
    std::memset(bytes + offsetof(TOfflineshopItem, reserved), 0, sizeof(item.reserved));
    return GetCRC32(bytes, sizeof(bytes));
}
