#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CItemData;

// One entry of a chest's drop list (or, in the answer of GetChestsDroppingItem, one chest).
struct TChestDropEntry
{
    uint32_t itemVnum = 0;
    int64_t count = 0;
};

using TChestDropList = std::vector<TChestDropEntry>;

// The registry of every item prototype by vnum, including records that serve a range of vnums,
// and the readers of the item tables that fill it: the prototype table ("item_proto"), the item
// list, descriptions, item and wing scales, shining effects and the chest drop table. One
// instance, owned by the application object; main thread only.
//
// Items come from CItemData's pool and go back to it at Destroy, so a pointer handed out stays
// a valid object until CItemData::DestroySystem, though after a reload it may hold another item.
class CItemManager : public CSingleton<CItemManager>
{
public:
    static constexpr uint32_t kItemTableStride = 212;
    static constexpr uint32_t kItemTableVersion = 1;
    static constexpr char kFourCC[4] = {'M', 'I', 'P', 'X'};
    static constexpr char kOldFourCC[4] = {'M', 'I', 'P', 'T'};

    CItemManager();
    ~CItemManager() override;

    // Vnum 0 gives false at once; then the exact entry; then the first range record (in load
    // order) whose vnum v and range r have v < vnum < v + r.
    bool GetItemDataPointer(uint32_t vnum, CItemData** item) const;
    // The same lookup (vnum 0 included); on success the item becomes the selected one, on
    // failure the previous selection stays.
    bool SelectItemData(uint32_t vnum);
    CItemData* GetSelectedItemDataPointer() const { return m_selectedItem; }
    // The exact entry, or a new empty item registered under the vnum.
    CItemData* MakeItemData(uint32_t vnum);
    // Every item back to the pool; the selection and the chest drop data stay.
    void Destroy();
    void GetItemNames(std::map<uint32_t, std::string>& names) const;

    // The chest's own drop list; null when the chest is unknown. Callers may reorder it.
    const TChestDropList* GetChestDropInfo(uint32_t chestVnum) const;
    TChestDropList* GetChestDropInfo(uint32_t chestVnum);
    // The chests whose lists name the item (counts 0); null when none does. Answers are kept for
    // the life of the process, the misses too.
    TChestDropList* GetChestsDroppingItem(uint32_t itemVnum);

    bool LoadItemTable(const char* fileName);
    bool LoadItemList(const char* fileName);
    bool LoadItemDesc(const char* fileName);
    bool LoadItemScale(const char* fileName);
    bool LoadItemScaleWing(const char* fileName);
    bool LoadShiningTable(const char* fileName);
    // Read once per process: while any chest is known, a later call reads nothing.
    bool LoadChestDropInfo(const char* fileName);

    std::size_t GetItemCount() const { return m_itemMap.size(); }

private:
    bool FindItemData(uint32_t vnum, CItemData** item) const;
    void RegisterItemTableRecords(const uint8_t* records, uint32_t count);
    bool LoadScaleFile(const char* fileName, bool wing);

    std::map<uint32_t, CItemData*> m_itemMap;
    std::vector<CItemData*> m_rangeList;
    CItemData* m_selectedItem = nullptr;
    std::unordered_map<uint32_t, TChestDropList> m_chestDropMap;
    std::unordered_map<uint32_t, TChestDropList> m_chestSourceCache;
    std::unordered_set<uint32_t> m_missingSources;
};

// The hash that pairs records of equal internal name: h = h * 33 + byte (signed), from 5381.
uint32_t ItemNameHash(const char* text);
// Drops a leading double quote, and a trailing one after it, from a text longer than one character.
std::string StripQuotes(const std::string& text);
