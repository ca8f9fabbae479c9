#pragma once

#include "base/DynamicPool.h"
#include "base/ReferencePointer.h"
#include "platform/gfx/D3DX.h"
#include "tables/ItemTable.h"
#include "tables/RaceDataRecords.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CGraphicImage;
class CGraphicThing;

// One item prototype: its SItemTable record plus what the client attaches to it (icon and
// model file names, description, summary, per-job scale entries, shining effect names). Objects
// come from a process-wide pool (New, Delete, DestroySystem); the item manager owns the ones it
// registered. Main thread only.
//
// The model things are the resource manager's cached objects for the model file names, held
// without a reference: the cache keeps them for the process, and a model file is read only when
// the character layer first takes one. The icon is held with a reference (it is drawn).
class CItemData
{
public:
    enum
    {
        ITEM_SHINING_MAX_COUNT = 5,
        ITEM_SHINING_NAME_MAX_LEN = 255,
        JOB_MAX_NUM = 4,
        SEX_MAX_NUM = 2,
    };

    struct SScaleEntry
    {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        float particleScale = 0.0f;
    };

    static constexpr const char* kDefaultIconFileName = "icon/item/27995.tga";
    static constexpr const char* kBagModelFileName = "d:/quor vuva/item/etc/item_bag.gr2";

    CItemData();
    virtual ~CItemData();

    CItemData(const CItemData&) = delete;
    CItemData& operator=(const CItemData&) = delete;

    // A cleared object from the pool (a freed one, or a new one).
    static CItemData* New();
    // Clears the object and hands it back to the pool.
    static void Delete(CItemData* item);
    // Deletes every object the pool ever made (application shutdown; nothing may use them after).
    static void DestroySystem();

    void Clear();

    // Icon and model file names (no model: no model file and the bag as drop model); the
    // sub-model, description, summary and the table's socket values are reset; the model
    // things are taken for the new names.
    void SetDefaultItemData(const char* iconFileName, const char* modelFileName = nullptr);
    void SetItemTableData(const SItemTable& table) { m_table = table; }
    // The LOD model files (no table fills them yet); their things are taken at once.
    void SetLODModelFileNames(const std::vector<std::string>& fileNames);
    void SetDescription(const char* description) { m_description = description ? description : ""; }
    void SetSummary(const char* summary) { m_summary = summary ? summary : ""; }
    // slot 0 to 4 (others are ignored); the name is cut to 255 characters.
    void SetItemShiningTableData(uint8_t slot, const char* fileName);
    // job 0 to 3, sex 0 or 1 (others are ignored).
    void SetItemTableScaleData(uint32_t job, uint32_t sex, float x, float y, float z, float particleScale);
    void SetItemTableScaleWingData(uint32_t job, uint32_t sex, float x, float y, float z, float particleScale);

    // The icon, loaded on first request; null when neither it nor the default icon is in the packs.
    CGraphicImage* GetIconImage();

    uint32_t GetIndex() const { return m_table.vnum; }
    const SItemTable* GetTable() const { return &m_table; }
    const char* GetName() const { return m_table.localeName; }
    uint8_t GetType() const { return m_table.type; }
    uint8_t GetSubType() const { return m_table.subType; }
    uint8_t GetSize() const { return m_table.size; }
    // A weapon costume carries its weapon kind in value 3; everything else in its sub-type.
    uint8_t GetWeaponType() const;
    int32_t GetValue(uint32_t index) const;
    int32_t GetSocket(uint32_t index) const;
    bool GetApply(uint32_t index, TItemApply* apply) const;
    bool GetLimit(uint32_t index, TItemLimit* limit) const;
    bool IsAntiFlag(uint32_t flags) const { return (m_table.antiFlags & flags) != 0; }
    bool IsFlag(uint32_t flags) const { return (m_table.flags & flags) != 0; }
    bool IsWearableFlag(uint32_t flags) const { return (m_table.wearFlags & flags) != 0; }
    uint32_t GetWearFlags() const { return m_table.wearFlags; }
    int64_t GetIBuyItemPrice() const { return m_table.buyPrice; }
    int64_t GetISellItemPrice() const { return m_table.sellPrice; }
    uint32_t GetRefinedVnum() const { return m_table.refinedVnum; }
    bool HasRefinedVnum() const { return m_table.refinedVnum != 0; }
    uint16_t GetRefineSet() const { return m_table.refineSet; }
    uint32_t GetRefineLevel() const { return m_table.vnum % 10; }
    uint8_t GetRefineEffectOffset() const { return m_table.refineEffectOffset; }
    uint8_t GetSpecularPower() const { return m_table.specular; }
    float GetSpecularPowerf() const { return static_cast<float>(m_table.specular) / 100.0f; }
    bool IsEquipment() const;
    const char* GetUseTypeString() const;

    const std::string& GetDescription() const { return m_description; }
    const std::string& GetSummary() const { return m_summary; }
    const std::string& GetIconFileName() const { return m_iconFileName; }
    const std::string& GetModelFileName() const { return m_modelFileName; }
    const std::string& GetSubModelFileName() const { return m_subModelFileName; }
    const std::string& GetDropModelFileName() const { return m_dropModelFileName; }
    const std::vector<std::string>& GetLODModelFileNames() const { return m_lodModelFileNames; }

    // Null when the file name is empty or the resource manager cannot serve it.
    CGraphicThing* GetModelThing() const { return m_modelThing; }
    // The sub-model, or the model when there is none.
    CGraphicThing* GetSubModelThing() const { return m_subModelThing ? m_subModelThing : m_modelThing; }
    CGraphicThing* GetDropModelThing() const { return m_dropModelThing; }
    uint32_t GetLODModelThingCount() const { return static_cast<uint32_t>(m_lodModelThings.size()); }
    bool GetLODModelThingPointer(uint32_t index, CGraphicThing** thing) const;
    // The character layer's attaching data of the item (no table fills it: always empty).
    uint32_t GetAttachingDataCount() const { return static_cast<uint32_t>(m_attachingData.size()); }
    bool GetAttachingDataPointer(uint32_t index, const NRaceData::SAttachingData** data) const;
    // slot 0 to 4; an empty text for none (and for any other slot).
    const std::string& GetShiningEffectName(uint32_t slot) const;

    // The {x, y, z} of entry job + sex * 4; zero for a job or sex out of range.
    D3DXVECTOR3 GetItemScale(uint32_t job, uint32_t sex) const;
    D3DXVECTOR3 GetWingScale(uint32_t job, uint32_t sex) const;
    // The whole entry, particle scale included; null out of range.
    const SScaleEntry* GetItemScaleEntry(uint32_t job, uint32_t sex) const;
    const SScaleEntry* GetWingScaleEntry(uint32_t job, uint32_t sex) const;

protected:
    void __LoadFiles();
    void __SetIconImage(const char* fileName);

private:
    using TScaleTable = std::array<SScaleEntry, JOB_MAX_NUM * SEX_MAX_NUM>;

    static bool IsScaleIndexValid(uint32_t job, uint32_t sex) { return job < JOB_MAX_NUM && sex < SEX_MAX_NUM; }
    static D3DXVECTOR3 ScaleOf(const TScaleTable& table, uint32_t job, uint32_t sex);

    std::string m_modelFileName;
    std::string m_subModelFileName;
    std::string m_dropModelFileName;
    std::string m_iconFileName;
    std::string m_description;
    std::string m_summary;
    std::vector<std::string> m_lodModelFileNames;
    CGraphicThing* m_modelThing = nullptr;
    CGraphicThing* m_subModelThing = nullptr;
    CGraphicThing* m_dropModelThing = nullptr;
    std::vector<CGraphicThing*> m_lodModelThings;
    std::vector<NRaceData::SAttachingData> m_attachingData;
    CReferencePointer<CGraphicImage> m_iconImage;
    SItemTable m_table;
    std::array<std::string, ITEM_SHINING_MAX_COUNT> m_shiningEffectNames;
    TScaleTable m_itemScale;
    TScaleTable m_wingScale;

    static CDynamicPool<CItemData> ms_pool;
};
