// Dressing a character from item vnums: body shape, hair, weapons, sash, wings, arrows and the
// mount, with the refine and shining effects the items bring and the motion mode the weapon
// decides.

#include "actor/InstanceBase.h"

#include "base/FilePath.h"
#include "base/LogFile.h"
#include "config/PythonSystem.h"
#include "config/ShellTables.h"
#include "model/EffectManager.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

#include <cstring>

namespace
{
constexpr uint32_t kShapeWeddingDress = 201;
constexpr uint8_t kItemWeapon = 1;
constexpr uint8_t kItemArmor = 2;
constexpr uint8_t kItemRod = 13;
constexpr uint8_t kItemCostume = 28;
constexpr uint8_t kCostumeBody = 0;
constexpr uint8_t kCostumeAcce = 3;
constexpr uint8_t kCostumeWeapon = 4;
constexpr uint8_t kCostumeWing = 5;

CItemData* FindItem(uint32_t vnum)
{
    CItemManager* items = CItemManager::InstancePtr();
    CItemData* item = nullptr;
    if (!items || !items->GetItemDataPointer(vnum, &item))
        return nullptr;
    return item;
}

bool IsWeddingWeapon(uint32_t vnum)
{
    return vnum >= 50201 && vnum <= 50204;
}

// The weapon sub-type an item shows: a costume weapon imitates the sub-type kept in its value 3.
uint32_t ShownWeaponSubType(const CItemData& item)
{
    if (item.GetType() == kItemCostume && item.GetSubType() == kCostumeWeapon)
        return static_cast<uint32_t>(item.GetValue(3));
    return item.GetSubType();
}

// Effect types of the extra weapon effects by sub-type (rows) and variant 1 to 7 (columns);
// sub-type 1 attaches a second effect for the other hand.
constexpr uint32_t kVariantEffect[6][7] = {
    {283, 299, 301, 302, 298, 300, 289}, // 0
    {284, 304, 306, 307, 303, 305, 291}, // 1 (first hand)
    {287, 319, 321, 322, 318, 320, 297}, // 2
    {283, 299, 301, 302, 298, 300, 289}, // 3
    {284, 304, 306, 307, 303, 305, 291}, // 4
    {286, 314, 316, 317, 313, 315, 295}, // 5
};
constexpr uint32_t kVariantEffectSecondHand[7] = {285, 309, 311, 312, 308, 310, 293};

const D3DXVECTOR3 kUnscaled(1.0f, 1.0f, 1.0f);

// The scale tables are kept by job (race mod 4) and sex (1 for the races 0, 2, 5 and 7).
uint32_t JobOfRace(uint32_t race)
{
    return race % 4;
}

uint32_t SexOfRace(uint32_t race)
{
    return race == 0 || race == 2 || race == 5 || race == 7 ? 1 : 0;
}

bool IsZero(const D3DXVECTOR3& v)
{
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}
} // namespace

uint32_t CInstanceBase::GetRefineLevel(uint32_t vnum, uint8_t offset)
{
    const uint32_t level = vnum % 10 + offset;
    return level <= 3 ? 3 : level;
}

uint32_t CInstanceBase::GetRefineLevel(const CItemData& item)
{
    return GetRefineLevel(item.GetIndex(), item.GetRefineEffectOffset());
}

void CInstanceBase::__DetachHandle(uint32_t* handle)
{
    if (*handle)
        m_GraphicThingInstance.DetachEffect(*handle);
    *handle = 0;
}

bool CInstanceBase::__GetPartBone(uint32_t part, const char** bone) const
{
    return m_GraphicThingInstance.GetAttachingBoneName(part, bone) && *bone && **bone;
}

uint32_t CInstanceBase::__AttachAtPartBone(uint32_t part, uint32_t effectID)
{
    const char* bone = nullptr;
    if (!__GetPartBone(part, &bone))
        return 0;
    return m_GraphicThingInstance.AttachEffectByID(CActorInstance::PART_MAIN, bone, effectID);
}

// --- Shape -----------------------------------------------------------------------------------

bool CInstanceBase::ResolveShape(uint32_t vnum, uint32_t* shape, float* specular, CItemData** item) const
{
    *item = nullptr;
    if (vnum == 0 || vnum == 1 || !ms_isArmorSpecular)
        return false;
    CItemData* found = FindItem(vnum);
    if (!found)
        return false;
    *shape = static_cast<uint32_t>(found->GetValue(3));
    *specular = found->GetSpecularPowerf();
    *item = found;
    return true;
}

void CInstanceBase::SetArmor(uint32_t vnum)
{
    uint32_t shape = vnum;
    float specular = 0.0f;
    CItemData* item = nullptr;
    if (!ResolveShape(vnum, &shape, &specular, &item))
    {
        SetShape(vnum, 0.0f);
        ApplyEffectItems();
        return;
    }
    SetShape(shape, specular);
    __AttachRefineEffect(*item, 0);
    __AttachShiningEffects(*item);
    ApplyEffectItems();
}

void CInstanceBase::SetShape(uint32_t shape, float specular)
{
    m_GraphicThingInstance.SetShape(IsPoly() ? 0 : shape, specular);
    m_dwShape = shape;
    m_adwPart[CActorInstance::PART_MAIN] = shape;
}

void CInstanceBase::SetHair(uint32_t vnum)
{
    if (!ms_isHairColor)
        return;
    if (!IsPC() && m_dwRace > 8)
        return;
    m_adwPart[CActorInstance::PART_HAIR] = vnum;
    const bool shiny = vnum == 521 || vnum == 522 || vnum == 331;
    m_GraphicThingInstance.SetHair(vnum, shiny ? 50.0f : 0.0f);
}

bool CInstanceBase::SetWeapon(uint32_t vnum, uint32_t variant)
{
    if (IsPoly() || __IsShapeAnimalWear())
        return false;
    if (m_dwShape == kShapeWeddingDress && !IsWeddingWeapon(vnum))
        vnum = 0;

    m_GraphicThingInstance.AttachWeapon(vnum);
    m_adwPart[CActorInstance::PART_WEAPON] = vnum;

    if (CItemData* item = FindItem(vnum))
    {
        __AttachRefineEffect(*item, variant);
        __AttachShiningEffects(*item);
    }
    else
    {
        __ClearWeaponRefineEffect();
        __ClearShiningEffects(m_adwWeaponShining);
        __ClearShiningEffects(m_adwWeaponLeftShining);
    }
    ApplyEffectItems();
    return true;
}

bool CInstanceBase::SetAcce(uint32_t vnum)
{
    if ((IsPC() && m_dwRace > 8) || IsPoly() || m_dwShape == kShapeWeddingDress || __IsShapeAnimalWear())
        return false;

    __DetachHandle(&m_dwAcceEffect);
    DetachEffectByType(EFFECT_ACCE_BACK);
    if (vnum == 0 || vnum == 0xFFFFFFFFu)
    {
        __ClearShiningEffects(m_adwAcceShining);
        m_GraphicThingInstance.AttachAcce(0);
        m_adwPart[CActorInstance::PART_ACCE] = 0;
        __SetBackScale(CActorInstance::PART_ACCE, kUnscaled);
        return true;
    }

    if (vnum % 1000 >= 500)
    {
        vnum -= 500;
        m_dwAcceEffect = AttachEffectByType(EFFECT_ACCE_BACK);
    }

    m_GraphicThingInstance.AttachAcce(vnum);
    if (CItemData* item = FindItem(vnum))
    {
        __AttachShiningEffects(*item);
        // A sash the scale table does not list would be scaled to nothing: it keeps its size,
        // as a wing without a listed scale does.
        const D3DXVECTOR3 scale = item->GetItemScale(JobOfRace(m_dwRace), SexOfRace(m_dwRace));
        __SetBackScale(CActorInstance::PART_ACCE, IsZero(scale) ? kUnscaled : scale);
    }
    else
    {
        __ClearShiningEffects(m_adwAcceShining);
        __SetBackScale(CActorInstance::PART_ACCE, kUnscaled);
    }
    m_adwPart[CActorInstance::PART_ACCE] = vnum;
    return true;
}

bool CInstanceBase::SetWing(uint32_t vnum)
{
    if (IsPoly() || m_dwShape == kShapeWeddingDress || __IsShapeAnimalWear())
        return false;

    m_GraphicThingInstance.AttachWing(vnum);
    __DetachHandle(&m_dwWingEffect);
    __ClearShiningEffects(m_adwWingShining);
    __SetBackScale(CActorInstance::PART_WING, kUnscaled);
    m_adwPart[CActorInstance::PART_WING] = vnum;
    if (vnum == 0)
        return true;
    if (CItemData* item = FindItem(vnum))
    {
        __AttachShiningEffects(*item);
        const D3DXVECTOR3 scale = item->GetWingScale(JobOfRace(m_dwRace), SexOfRace(m_dwRace));
        if (!IsZero(scale))
            __SetBackScale(CActorInstance::PART_WING, scale);
    }
    return true;
}

void CInstanceBase::__SetBackScale(uint32_t part, const D3DXVECTOR3& scale)
{
    const CGraphicThingInstance::SBackSlot* slot = m_GraphicThingInstance.GetBackSlot(static_cast<int>(part));
    if (slot)
        m_GraphicThingInstance.SetBackSlot(static_cast<int>(part), scale, slot->keepPosition);
}

bool CInstanceBase::SetArrow(uint32_t vnum)
{
    if (IsPoly() || __IsShapeAnimalWear())
        return false;
    CItemData* item = FindItem(vnum);
    if (!item || item->GetType() != kItemWeapon)
        return false;
    return item->GetSubType() == 6 || item->GetSubType() == 9;
}

void CInstanceBase::SetEffectItems(uint32_t weaponEffectItem, uint32_t bodyEffectItem)
{
    if (m_dwWeaponEffectItem == weaponEffectItem && m_dwBodyEffectItem == bodyEffectItem)
        return;
    m_dwWeaponEffectItem = weaponEffectItem;
    m_dwBodyEffectItem = bodyEffectItem;
    ApplyEffectItems();
}

namespace
{
// Which of an effect item's five names a weapon takes: bows 1, sub-type 5 2, daggers 3,
// sub-type 4 4, any other 0.
uint32_t EffectItemNameIndex(uint32_t weaponSubType)
{
    switch (weaponSubType)
    {
    case 2: return 1;
    case 5: return 2;
    case 1: return 3;
    case 4: return 4;
    default: return 0;
    }
}

uint32_t RegisterEffectFile(const std::string& file)
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    uint32_t id = 0;
    if (file.empty() || !effects || !effects->RegisterEffect2(file.c_str(), &id, false))
        return 0;
    return id;
}
} // namespace

void CInstanceBase::ApplyEffectItems()
{
    for (uint32_t& handle : m_adwEffectItemHandle)
        __DetachHandle(&handle);
    if (!IsPC() || IsPoly() || IsInvisibility())
        return;
    const CPythonSystem* settings = CPythonSystem::InstancePtr();
    if (settings && settings->GetHideOtherGlow() && __GetMainInstancePtr() != this)
        return;

    const CItemData* effectItem = m_dwWeaponEffectItem ? FindItem(m_dwWeaponEffectItem) : nullptr;
    const CItemData* weapon = FindItem(m_adwPart[CActorInstance::PART_WEAPON]);
    if (effectItem && weapon)
    {
        const uint32_t subType = ShownWeaponSubType(*weapon);
        const std::string& named = effectItem->GetShiningEffectName(EffectItemNameIndex(subType));
        const uint32_t id = RegisterEffectFile(named.empty() ? effectItem->GetShiningEffectName(0) : named);
        if (id != 0)
        {
            if (subType != 2)
                m_adwEffectItemHandle[0] = __AttachAtPartBone(CActorInstance::PART_WEAPON, id);
            if (subType == 2 || subType == 1 || (subType == 5 && IsMountingHorse()))
                m_adwEffectItemHandle[1] = __AttachAtPartBone(CActorInstance::PART_WEAPON_LEFT, id);
        }
    }

    const CItemData* bodyItem = m_dwBodyEffectItem ? FindItem(m_dwBodyEffectItem) : nullptr;
    if (!bodyItem)
        return;
    if (const uint32_t id = RegisterEffectFile(bodyItem->GetShiningEffectName(0)))
        m_adwEffectItemHandle[2] = m_GraphicThingInstance.AttachEffectByID(CActorInstance::PART_MAIN, "Bip01", id);
}

// --- Refine and shining effects --------------------------------------------------------------

void CInstanceBase::__ClearWeaponRefineEffect()
{
    for (uint32_t& handle : m_adwWeaponRefineEffect)
        __DetachHandle(&handle);
    for (uint32_t& handle : m_adwWeaponVariantEffect)
        __DetachHandle(&handle);
}

void CInstanceBase::__ClearArmorRefineEffect()
{
    for (uint32_t& handle : m_adwArmorRefineEffect)
        __DetachHandle(&handle);
}

void CInstanceBase::__ClearShiningEffects(uint32_t* handles)
{
    for (uint32_t i = 0; i < kShiningCount; ++i)
        __DetachHandle(&handles[i]);
}

void CInstanceBase::__AttachRefineEffect(const CItemData& item, uint32_t variant)
{
    const uint32_t level = GetRefineLevel(item);
    const uint32_t subType = item.GetSubType();

    if (item.GetType() == kItemCostume && subType == kCostumeWeapon)
    {
        __ClearWeaponRefineEffect();
        return;
    }

    if (item.GetType() == kItemWeapon)
    {
        __ClearWeaponRefineEffect();
        if (level < 10)
            return;
        uint32_t base = 255;
        if (subType == 1 || subType == 4 || subType == 6 || subType == 9)
            base = 264;
        else if (subType == 2)
            base = 258;
        else if (subType == 5)
            base = 261;
        m_adwWeaponRefineEffect[0] = __AttachEffect(base + level - 3);
        if (subType == 1)
            m_adwWeaponRefineEffect[1] = __AttachEffect(264 + level);

        if (variant >= 1 && variant <= 7 && subType <= 5)
        {
            m_adwWeaponVariantEffect[0] = __AttachEffect(kVariantEffect[subType][variant - 1]);
            if (subType == 1)
                m_adwWeaponVariantEffect[1] = __AttachEffect(kVariantEffectSecondHand[variant - 1]);
        }
        return;
    }

    if (item.GetType() != kItemArmor)
        return;
    __ClearArmorRefineEffect();
    if (subType != 0)
        return;
    const uint32_t vnum = item.GetIndex();
    // Every armor glow keeps its own handle so that changing the armor removes all of them.
    if (vnum >= 12010 && vnum <= 12049)
    {
        m_adwArmorRefineEffect[0] = __AttachEffect(280);
        m_adwArmorRefineEffect[1] = __AttachEffect(281);
    }
    else if (vnum >= 20760 && vnum <= 20959)
    {
        m_adwArmorRefineEffect[0] = __AttachEffect(282);
    }
    if (level >= 10)
        m_adwArmorRefineEffect[2] = __AttachEffect(level + 267);
}

void CInstanceBase::__AttachShiningEffects(const CItemData& item)
{
    if (IsInvisibility())
        return;
    CEffectManager* effects = CEffectManager::InstancePtr();

    auto registerFile = [&](uint32_t slot, uint32_t* id) {
        const std::string& file = item.GetShiningEffectName(slot);
        if (file.empty() || !effects)
            return false;
        return effects->RegisterEffect2(file.c_str(), id, false);
    };

    auto attachAtBip = [&](uint32_t* handles) {
        __ClearShiningEffects(handles);
        for (uint32_t i = 0; i < kShiningCount; ++i)
        {
            uint32_t id = 0;
            if (!registerFile(i, &id))
                continue;
            handles[i] = m_GraphicThingInstance.AttachEffectByID(CActorInstance::PART_MAIN, "Bip01", id);
        }
    };

    const uint8_t type = item.GetType();
    const uint8_t subType = item.GetSubType();
    if (type == kItemCostume && subType == kCostumeAcce)
    {
        attachAtBip(m_adwAcceShining);
        return;
    }
    if (type == kItemCostume && subType == kCostumeWing)
    {
        attachAtBip(m_adwWingShining);
        return;
    }
    if (type == kItemWeapon || (type == kItemCostume && subType == kCostumeWeapon))
    {
        __ClearShiningEffects(m_adwWeaponShining);
        __ClearShiningEffects(m_adwWeaponLeftShining);
        const uint32_t shown = ShownWeaponSubType(item);
        for (uint32_t i = 0; i < kShiningCount; ++i)
        {
            uint32_t id = 0;
            if (!registerFile(i, &id))
                continue;
            const uint32_t part = shown == 2 ? CActorInstance::PART_WEAPON_LEFT : CActorInstance::PART_WEAPON;
            m_adwWeaponShining[i] = __AttachAtPartBone(part, id);
            if (shown == 1 || (shown == 5 && IsMountingHorse()))
                m_adwWeaponLeftShining[i] = __AttachAtPartBone(CActorInstance::PART_WEAPON_LEFT, id);
        }
        return;
    }
    if (type == kItemCostume && subType != kCostumeBody)
        return;
    attachAtBip(m_adwArmorShining);
}

// --- Mount and changes -----------------------------------------------------------------------

void CInstanceBase::MountHorse(uint32_t race)
{
    DetachSaddle();
    m_GraphicThingInstance.SetRide(nullptr);
    m_kHorse.Destroy();
    TPixelPosition position;
    GetPixelPosition(&position);
    m_kHorse.Create(position, race, ms_adwCRCAffectEffect[EFFECT_HIT]);
    if (!m_kHorse.IsMounting())
        return;
    m_GraphicThingInstance.SetMotionMode(MOTION_MODE_HORSE);
    m_fMaxRotSpd = 900.0f;
    m_GraphicThingInstance.SetRide(&m_kHorse.GetActorRef());
    m_GraphicThingInstance.SetLoopMotion(MOTION_WAIT, 0.15f, 1.0f);
    m_GraphicThingInstance.RefreshActorInstance();
}

void CInstanceBase::AttachSaddle()
{
    if (!m_kHorse.IsMounting())
        return;
    m_kHorse.GetActorRef().AttachModelInstance(CActorInstance::PART_MAIN, "saddle", m_GraphicThingInstance,
                                               CActorInstance::PART_MAIN);
}

void CInstanceBase::DetachSaddle()
{
    if (!m_kHorse.IsMounting())
        return;
    m_kHorse.GetActorRef().DetachModelInstance(CActorInstance::PART_MAIN, m_GraphicThingInstance,
                                               CActorInstance::PART_MAIN);
}

void CInstanceBase::DismountHorse()
{
    if (!m_kHorse.IsMounting())
        return;
    DetachSaddle();
    m_GraphicThingInstance.SetRide(nullptr);
    m_kHorse.Destroy();
    m_fMaxRotSpd = 1200.0f;
    RefreshMotionMode(MOTION_WAIT, true);
}

void CInstanceBase::ChangeRace(uint32_t race, uint32_t shape)
{
    m_dwRace = race;
    if (!m_GraphicThingInstance.SetRace(race))
        return;
    m_GraphicThingInstance.SetShape(shape);
    m_GraphicThingInstance.RefreshActorInstance();
    m_GraphicThingInstance.PushOnceMotion(MOTION_WAIT);
}

void CInstanceBase::ChangeGuildFlagTexture(const TGuildAreaLookup& areaGuild)
{
    constexpr uint32_t kGuildFlagRace = 14200;
    if (m_dwRace != kGuildFlagRace)
        return;
    uint32_t guildId = m_dwGuildID;
    if (guildId == 0)
    {
        TPixelPosition position;
        GetPixelPosition(&position);
        if (position.x < 0.0f || position.y < 0.0f || !areaGuild)
            return;
        const int area = areaGuild(static_cast<uint32_t>(position.x), static_cast<uint32_t>(position.y));
        if (area <= 0)
            return;
        guildId = static_cast<uint32_t>(area);
    }
    const std::string symbol = GetGuildSymbolFileName(guildId);
    if (IsFileExist(symbol.c_str()))
        m_GraphicThingInstance.ChangeMaterial(symbol.c_str());
}

void CInstanceBase::ApplyModeValue(uint32_t value, uint32_t argument)
{
    m_modeValue = value;
    ChangeRace(value, argument);
}

bool CInstanceBase::ChangeArmor(uint32_t vnum)
{
    uint32_t shape = vnum;
    float specular = 0.0f;
    CItemData* item = nullptr;
    ResolveShape(vnum, &shape, &specular, &item);
    if (shape == m_dwShape)
        return false;

    const CAffectFlagContainer flags = m_kAffectFlagContainer;
    const uint32_t vid = GetVirtualID();
    const uint32_t race = m_dwRace;
    const uint32_t hair = m_adwPart[CActorInstance::PART_HAIR];
    const uint32_t weapon = m_adwPart[CActorInstance::PART_WEAPON];
    const uint32_t acce = m_adwPart[CActorInstance::PART_ACCE];
    const uint32_t wing = m_adwPart[CActorInstance::PART_WING];
    const float rotation = GetRotation();
    const float advancing = m_GraphicThingInstance.GetAdvancingRotation();

    if (IsWalking())
        EndWalking(0.15f);
    ClearAffects();

    if (!SetRace(race))
    {
        TraceError("CPythonCharacterManager::ChangeArmor - SetRace VID[%d] Race[%d] ERROR", vid, race);
        return false;
    }

    SetArmor(vnum);
    SetHair(hair);
    SetWeapon(weapon, m_dwWeaponEffectVariant);
    SetAcce(acce);
    SetWing(wing);
    SetRotation(rotation);
    m_GraphicThingInstance.SetAdvancingRotation(advancing);
    AttachSaddle();
    RefreshMotionMode(MOTION_WAIT, true);
    SetAffectFlagContainer(flags);
    if (CActorInstance::IEventHandler* handler = m_GraphicThingInstance.GetEventHandler())
        handler->OnChangeShape();
    return true;
}

void CInstanceBase::ChangeWeapon(uint32_t vnum, uint32_t variant)
{
    if (vnum == m_GraphicThingInstance.GetPartIndex(CActorInstance::PART_WEAPON) &&
        vnum == m_adwPart[CActorInstance::PART_WEAPON])
        return;
    if (SetWeapon(vnum, variant))
        RefreshMotionMode(MOTION_WAIT, true);
}

void CInstanceBase::ChangeHair(uint32_t vnum)
{
    if (!ms_isHairColor || !IsPC() || m_adwPart[CActorInstance::PART_HAIR] == vnum)
        return;
    SetHair(vnum);
    RefreshMotionMode(MOTION_WAIT, true);
}

bool CInstanceBase::ChangeAcce(uint32_t vnum)
{
    return IsPC() && SetAcce(vnum);
}

bool CInstanceBase::ChangeWing(uint32_t vnum)
{
    return IsPC() && SetWing(vnum);
}

uint32_t CInstanceBase::GetWeaponType() const
{
    CItemData* item = FindItem(m_adwPart[CActorInstance::PART_WEAPON]);
    if (!item)
        return 11;
    return ShownWeaponSubType(*item);
}

uint16_t CInstanceBase::GetMotionModeForWeapon() const
{
    if (IsPoly())
        return MOTION_MODE_GENERAL;
    if (m_dwShape == kShapeWeddingDress)
        return MOTION_MODE_WEDDING_DRESS;

    const uint32_t weapon = m_GraphicThingInstance.GetPartIndex(CActorInstance::PART_WEAPON);
    const bool mounted = IsMountingHorse();
    if (weapon >= 29101 && weapon <= 29110)
        return mounted ? MOTION_MODE_HORSE : MOTION_MODE_GENERAL;

    CItemData* item = FindItem(weapon);
    const uint32_t itemType = item ? item->GetType() : 255;
    const uint32_t weaponType = item ? item->GetWeaponType() : 255;
    if (itemType == kItemRod)
        return mounted ? MOTION_MODE_HORSE : MOTION_MODE_FISHING;

    static constexpr uint16_t kHorse[6] = {MOTION_MODE_HORSE_ONEHAND_SWORD, MOTION_MODE_HORSE_DUALHAND_SWORD,
                                           MOTION_MODE_HORSE_BOW,           MOTION_MODE_HORSE_TWOHAND_SWORD,
                                           MOTION_MODE_HORSE_BELL,          MOTION_MODE_HORSE_FAN};
    static constexpr uint16_t kFoot[6] = {MOTION_MODE_ONEHAND_SWORD, MOTION_MODE_DUALHAND_SWORD, MOTION_MODE_BOW,
                                          MOTION_MODE_TWOHAND_SWORD, MOTION_MODE_BELL,           MOTION_MODE_FAN};
    if (mounted)
        return weaponType < 6 ? kHorse[weaponType] : static_cast<uint16_t>(MOTION_MODE_HORSE);
    if (weaponType < 6)
        return kFoot[weaponType];
    if (weaponType == 6 || weaponType == 9)
        return m_GraphicThingInstance.GetMotionMode();
    return MOTION_MODE_GENERAL;
}

void CInstanceBase::RefreshMotionMode(uint16_t motion, bool loop)
{
    m_GraphicThingInstance.SetMotionMode(GetMotionModeForWeapon());
    if (loop)
        m_GraphicThingInstance.SetLoopMotion(motion, 0.1f, 1.0f);
    else
        m_GraphicThingInstance.InterceptOnceMotion(motion, 0.1f, 0, 1.0f);
    m_GraphicThingInstance.RefreshActorInstance();
}
