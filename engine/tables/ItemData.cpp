/*
 * Holds one item's table record, texts, scale entries and resources, and hands out the objects
 * from a shared pool. An object from New is filled through the setters, then read through the
 * getters. Setters that change model names pass through __LoadFiles, which looks up each name
 * again and keeps plain pointers to the models. The icon takes another path: only its name is
 * stored at first, and GetIconImage fetches the image when it is asked for. SetDefaultItemData
 * zeroes the sockets inside the table record, so it has to run before SetItemTableData if the
 * record's own socket values are to survive.
 */
#include "tables/ItemData.h"

#include "base/LogFile.h"
#include "graphics/GraphicImage.h"
#include "model/GraphicThing.h"
#include "resource/ResourceManager.h"

#include <cstring>

CDynamicPool<CItemData> CItemData::ms_pool;

namespace
{
// GetShiningEffectName returns a reference, so its out-of-range answer needs an object that
// outlives the call.
const std::string kEmptyText;

CGraphicImage* AsImage(CResource* resource)
{
    // The kind is tested first because static_cast checks nothing at run time.
    if (!resource || !resource->IsType(CGraphicImage::Type()))
        return nullptr;
    return static_cast<CGraphicImage*>(resource);
}

// The cached model of a file name; null for an empty name or a resource of another kind.
CGraphicThing* ThingOf(const std::string& fileName)
{
    if (fileName.empty())
        return nullptr;
    CResource* resource = CResourceManager::Instance().GetResourcePointer(fileName.c_str());
    if (!resource || !resource->IsType(CGraphicThing::Type()))
        return nullptr;
    return static_cast<CGraphicThing*>(resource);
}
} // namespace

CItemData::CItemData()
{
    // m_table has no initializer of its own, so this call is what gives a new object a zeroed
    // record.
    Clear();
}

CItemData::~CItemData() = default;

CItemData* CItemData::New()
{
    return ms_pool.Alloc();
}

void CItemData::Delete(CItemData* item)
{
    if (!item)
        return;
    // Clearing before Free drops the icon reference and the texts, so a pooled object holds no
    // image while it waits. New does no clearing itself and relies on this.
    item->Clear();
    ms_pool.Free(item);
}

void CItemData::DestroySystem()
{
    ms_pool.Destroy();
}

void CItemData::Clear()
{
    m_modelFileName.clear();
    m_subModelFileName.clear();
    m_dropModelFileName.clear();
    m_iconFileName.clear();
    m_description.clear();
    m_summary.clear();
    m_lodModelFileNames.clear();
    m_modelThing = nullptr;
    m_subModelThing = nullptr;
    m_dropModelThing = nullptr;
    m_lodModelThings.clear();
    m_attachingData.clear();
    m_iconImage.Clear();
    // A byte-wise zero is valid only while SItemTable stays plain data; a member with a
    // constructor, such as a std::string, would be corrupted.
    std::memset(&m_table, 0, sizeof(m_table));
    for (std::string& name : m_shiningEffectNames)
        name.clear();
    // Entries that are never set stay at scale 0, not 1.
    m_itemScale.fill(SScaleEntry{});
    m_wingScale.fill(SScaleEntry{});
}

void CItemData::SetDefaultItemData(const char* iconFileName, const char* modelFileName)
{
    // Only a null name selects the bag. An empty but non-null name leaves both the model and the
    // drop model without a thing.
    if (modelFileName)
    {
        m_modelFileName = modelFileName;
        m_dropModelFileName = modelFileName;
    }
    else
    {
        m_modelFileName.clear();
        m_dropModelFileName = kBagModelFileName;
    }
    m_iconFileName = iconFileName ? iconFileName : "";
    m_subModelFileName.clear();
    m_description.clear();
    m_summary.clear();
    std::memset(m_table.sockets, 0, sizeof(m_table.sockets));
    // Must follow the name changes above, since it reads them. The LOD names are not reset here,
    // so their things are looked up again from the existing list.
    __LoadFiles();
}

void CItemData::SetLODModelFileNames(const std::vector<std::string>& fileNames)
{
    m_lodModelFileNames = fileNames;
    __LoadFiles();
}

void CItemData::__LoadFiles()
{
    m_modelThing = ThingOf(m_modelFileName);
    m_subModelThing = ThingOf(m_subModelFileName);
    m_dropModelThing = ThingOf(m_dropModelFileName);
    // Emptied first so that repeated calls do not append. A name that yields no model still adds a
    // null, which keeps index i of the things matched to index i of the names.
    m_lodModelThings.clear();
    for (const std::string& fileName : m_lodModelFileNames)
        m_lodModelThings.push_back(ThingOf(fileName));
}

bool CItemData::GetLODModelThingPointer(uint32_t index, CGraphicThing** thing) const
{
    // True means only that the index exists; the thing written out can still be null.
    if (index >= m_lodModelThings.size() || !thing)
        return false;
    *thing = m_lodModelThings[index];
    return true;
}

// The pointer leads into the item's own vector, so it is valid only until that vector changes or
// the item is cleared.
bool CItemData::GetAttachingDataPointer(uint32_t index, const NRaceData::SAttachingData** data) const
{
    if (index >= m_attachingData.size() || !data)
        return false;
    *data = &m_attachingData[index];
    return true;
}

void CItemData::SetItemShiningTableData(uint8_t slot, const char* fileName)
{
    if (slot >= ITEM_SHINING_MAX_COUNT)
        return;
    // Building a std::string from a null pointer is undefined, hence the substitution.
    const std::string name = fileName ? fileName : "";
    m_shiningEffectNames[slot] = name.substr(0, ITEM_SHINING_NAME_MAX_LEN);
}

void CItemData::SetItemTableScaleData(uint32_t job, uint32_t sex, float x, float y, float z, float particleScale)
{
    // Job and sex are checked separately because a bad job can still land inside the array: job 4
    // with sex 0 would give index 4, the entry of job 0 with sex 1.
    if (!IsScaleIndexValid(job, sex))
        return;
    // Four jobs for sex 0 come first, then four for sex 1: job 2 with sex 1 is 2 + 1 * 4 = 6, and
    // the last entry is 3 + 4 = 7.
    m_itemScale[job + sex * JOB_MAX_NUM] = {x, y, z, particleScale};
}

void CItemData::SetItemTableScaleWingData(uint32_t job, uint32_t sex, float x, float y, float z, float particleScale)
{
    if (!IsScaleIndexValid(job, sex))
        return;
    m_wingScale[job + sex * JOB_MAX_NUM] = {x, y, z, particleScale};
}

CGraphicImage* CItemData::GetIconImage()
{
    // A load that yields no image leaves the pointer null, so the next call tries again.
    if (m_iconImage.IsNull() && !m_iconFileName.empty())
        __SetIconImage(m_iconFileName.c_str());
    return m_iconImage.GetPointer();
}

void CItemData::__SetIconImage(const char* fileName)
{
    CResourceManager& resources = CResourceManager::Instance();
    if (resources.IsFileExist(fileName))
    {
        if (m_iconImage.IsNull())
            m_iconImage = AsImage(resources.GetResourcePointer(fileName));
        // The default icon stands in only for a missing file. A file that exists but is not an
        // image ends here with a null icon.
        return;
    }
    TraceError("%s not found. CItemData::__SetIconImage", fileName);
    m_iconImage.Clear();
    if (resources.IsFileExist(kDefaultIconFileName))
        m_iconImage = AsImage(resources.GetResourcePointer(kDefaultIconFileName));
}

uint8_t CItemData::GetWeaponType() const
{
    // The cast keeps the low 8 bits of the value, so 258 would come back as 2.
    if (m_table.type == ITEM_TYPE_COSTUME && m_table.subType == COSTUME_TYPE_WEAPON)
        return static_cast<uint8_t>(m_table.values[3]);
    return m_table.subType;
}

int32_t CItemData::GetValue(uint32_t index) const
{
    // The 0 for a bad index looks the same as a stored 0, whereas GetSocket answers -1.
    if (index >= ITEM_VALUES_MAX_NUM)
        return 0;
    return m_table.values[index];
}

int32_t CItemData::GetSocket(uint32_t index) const
{
    if (index >= ITEM_SOCKET_MAX_NUM)
        return -1;
    return m_table.sockets[index];
}

bool CItemData::GetApply(uint32_t index, TItemApply* apply) const
{
    if (index >= ITEM_APPLY_MAX_NUM || !apply)
        return false;
    *apply = m_table.applies[index];
    return true;
}

bool CItemData::GetLimit(uint32_t index, TItemLimit* limit) const
{
    if (index >= LIMIT_MAX_NUM || !limit)
        return false;
    *limit = m_table.limits[index];
    return true;
}

bool CItemData::IsEquipment() const
{
    return m_table.type == ITEM_TYPE_WEAPON || m_table.type == ITEM_TYPE_ARMOR;
}

const char* CItemData::GetUseTypeString() const
{
    // The sub-type is read against a different list for each item type, so the type has to be
    // settled before the switch. Every result is a string literal, never null, and needs no
    // freeing.
    if (m_table.type != ITEM_TYPE_USE)
        return "NOT_USE_TYPE";
    switch (m_table.subType)
    {
    case USE_TUNING: return "USE_TUNING";
    case USE_DETACHMENT: return "USE_DETACHMENT";
    case 17: return "USE_CLEAN_SOCKET";
    case 18: return "USE_CHANGE_ATTRIBUTE";
    case 19: return "USE_ADD_ATTRIBUTE";
    case 20: return "USE_ADD_ACCESSORY_SOCKET";
    case 21: return "USE_PUT_INTO_ACCESSORY_SOCKET";
    case 22: return "USE_ADD_ATTRIBUTE2";
    case 29: return "USE_PUT_INTO_BELT_SOCKET";
    case 30: return "USE_PUT_INTO_RING_SOCKET";
    case 31: return "USE_CHANGE_COSTUME_ATTR";
    case 32: return "USE_RESET_COSTUME_ATTR";
    default: return "USE_UNKNOWN_TYPE";
    }
}

const std::string& CItemData::GetShiningEffectName(uint32_t slot) const
{
    if (slot >= ITEM_SHINING_MAX_COUNT)
        return kEmptyText;
    return m_shiningEffectNames[slot];
}

D3DXVECTOR3 CItemData::ScaleOf(const TScaleTable& table, uint32_t job, uint32_t sex)
{
    if (!IsScaleIndexValid(job, sex))
        return {};
    const SScaleEntry& entry = table[job + sex * JOB_MAX_NUM];
    return {entry.x, entry.y, entry.z};
}

D3DXVECTOR3 CItemData::GetItemScale(uint32_t job, uint32_t sex) const
{
    return ScaleOf(m_itemScale, job, sex);
}

D3DXVECTOR3 CItemData::GetWingScale(uint32_t job, uint32_t sex) const
{
    return ScaleOf(m_wingScale, job, sex);
}

const CItemData::SScaleEntry* CItemData::GetItemScaleEntry(uint32_t job, uint32_t sex) const
{
    // The address is inside this item: a later setter or Clear changes what it shows, and it must
    // not be used once the item is deleted.
    return IsScaleIndexValid(job, sex) ? &m_itemScale[job + sex * JOB_MAX_NUM] : nullptr;
}

const CItemData::SScaleEntry* CItemData::GetWingScaleEntry(uint32_t job, uint32_t sex) const
{
    return IsScaleIndexValid(job, sex) ? &m_wingScale[job + sex * JOB_MAX_NUM] : nullptr;
}
