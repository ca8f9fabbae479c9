#pragma once

#include "base/DynamicPool.h"
#include "base/Singleton.h"
#include "graphics/GraphicBase.h"
#include "model/GraphicThingInstance.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CItemData;

// What the server sends with a ground item beyond its number, place and count: the sockets
// (socket 0 names the skill of a skill book) and further values kept with the item.
struct TGroundItemValues
{
    static constexpr int kSocketCount = 4;
    int32_t alSockets[kSocketCount] = {};
    int32_t lValue = 0;
    uint8_t byValue = 0;
    int32_t alValues[kSocketCount] = {};
};

// The items lying on the ground of the current map, keyed by the VID the server gives each:
// their drop models with the short tumble of a dropped item, the drop effect under each, their
// name tails, picking and distance queries for picking them up, and the item sounds (drop and
// use sounds by item kind). One instance, owned by the application. Main thread only.
class CPythonItem : public CSingleton<CPythonItem>
{
public:
    enum EUseSoundType
    {
        USESOUND_NONE,
        USESOUND_DEFAULT,
        USESOUND_ARMOR,
        USESOUND_WEAPON,
        USESOUND_BOW,
        USESOUND_ACCESSORY,
        USESOUND_POTION,
        USESOUND_PORTAL,
        USESOUND_NUM,
    };

    enum EDropSoundType
    {
        DROPSOUND_DEFAULT,
        DROPSOUND_ARMOR,
        DROPSOUND_WEAPON,
        DROPSOUND_BOW,
        DROPSOUND_ACCESSORY,
        DROPSOUND_NUM,
    };

    static constexpr uint32_t kDropMilliseconds = 300;
    using SValues = TGroundItemValues;

    struct SGroundItemInstance
    {
        uint32_t dwVirtualNumber = 0;
        // x, -y, z of the item on the ground.
        D3DXVECTOR3 v3EndPosition;
        D3DXVECTOR3 v3RotationAxis;
        D3DXQUATERNION qEnd;
        D3DXVECTOR3 v3Center;
        CGraphicThingInstance ThingInstance;
        uint32_t dwStartTime = 0;
        uint32_t dwEndTime = 0;
        int eDropSoundType = DROPSOUND_DEFAULT;
        bool bAnimEnded = true;
        uint32_t dwEffectInstanceIndex = 0;
        std::string stOwnership;
        int count = 0;
        SValues values;

        // Empties the owner, the model and the ground effect.
        void Clear();
        // One frame of the drop tumble; the drop sound once when it ends.
        void Update();
    };

    using TGroundItemInstanceMap = std::map<uint32_t, SGroundItemInstance*>;

    CPythonItem();
    ~CPythonItem() override;

    CPythonItem(const CPythonItem&) = delete;
    CPythonItem& operator=(const CPythonItem&) = delete;

    // Registers the drop effect (application creation).
    void Create();
    // Every ground item goes, then every pooled object (phase change, shutdown).
    void Destroy();

    // Nothing for an unknown vnum. With the drop flag the item falls onto the map height at
    // (x, y) and tumbles for 300 ms; without it, it lies still at (x, y, z).
    void CreateItem(uint32_t vid, uint32_t vnum, float x, float y, float z, bool drop = true, int count = 1,
                    const SValues& values = SValues{});
    void DeleteItem(uint32_t vid);
    void DeleteAllItems();

    void Update(int32_t cursorX, int32_t cursorY);
    void Render();

    bool GetPickedItemID(uint32_t* vid) const;
    // The closest item within the range (and below 1000 units) and, in the close-item list,
    // every item within the range.
    bool GetCloseItem(const TPixelPosition& position, uint32_t* vid, float range);
    bool GetCloseMoney(const TPixelPosition& position, uint32_t* vid, float range) const;
    const std::vector<uint32_t>& GetCloseItemList() const { return m_closeItemVIDs; }
    bool GetGroundItemPosition(uint32_t vid, TPixelPosition* position) const;
    uint32_t GetGroundItemVnum(uint32_t vid) const;
    bool GetOwnership(uint32_t vid, std::string* name) const;
    void SetOwnership(uint32_t vid, const char* name);
    const SGroundItemInstance* GetGroundItem(uint32_t vid) const;

    // Kinds beyond the tables are ignored.
    void SetUseSoundFileName(uint32_t kind, const std::string& fileName);
    static void SetDropSoundFileName(uint32_t kind, const std::string& fileName);
    void PlayUseSound(uint32_t vnum);
    void PlayDropSound(uint32_t vnum);
    void PlayUsePotionSound();
    static int GetUseSoundType(const CItemData& item);
    static int GetDropSoundType(const CItemData& item);
    static const std::string& GetDropSoundFileName(int kind);

    void GetInfo(std::string* text) const;

    // The main character's pick-up filter as the loot filter window hands it over: the settings
    // record as JSON text, "{}" for none. A text above kLootingSettingsMaxBytes (the size the
    // window's settings file may have) is refused with a log line and the filter kept.
    static constexpr size_t kLootingSettingsMaxBytes = 256 * 1024;
    bool SetLootingSettings(const std::string& text);
    const std::string& GetLootingSettings() const { return m_lootingSettings; }

protected:
    int __Pick(int32_t cursorX, int32_t cursorY) const;
    static std::string __MakeItemName(const CItemData& item, uint32_t vnum, int count, const SValues& values);
    static void __PrepareTumble(SGroundItemInstance& instance, const D3DXVECTOR3& normal);
    void __DeleteInstance(SGroundItemInstance* instance);

    TGroundItemInstanceMap m_GroundItemInstanceMap;
    CDynamicPool<SGroundItemInstance> m_GroundItemInstancePool;
    uint32_t m_dwDropItemEffectID = 0;
    int m_dwPickedItemID = -1;
    std::array<std::string, USESOUND_NUM> m_useSoundFileNames;
    std::vector<uint32_t> m_closeItemVIDs;
    std::string m_lootingSettings = "{}";
};

// The text of a count: groups of three digits with ".", trailing zero groups as "k".
std::string NumberToCompactString(int64_t number);
