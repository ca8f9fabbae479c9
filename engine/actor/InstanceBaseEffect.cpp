// Affect flags and the effects attached to a character: the effect-type registry, attaching by
// type, the per-affect visuals and the empire, boss and stone marks.

#include "actor/InstanceBase.h"

#include "base/LogFile.h"
#include "model/EffectManager.h"

namespace
{
constexpr uint32_t kShapeWeddingDress = 201;
constexpr uint32_t kWalkEffectGyeonggong = CInstanceBase::AffectEffect(CInstanceBase::AFFECT_GYEONGGONG);
constexpr uint32_t kWalkEffectKwaesok = CInstanceBase::AffectEffect(CInstanceBase::AFFECT_KWAESOK);
// The auras of AFFECT_GEOMGYEONG, by the weapon held.
constexpr uint32_t kGeomSwordEffect = CInstanceBase::EFFECT_WEAPON + 1;
constexpr uint32_t kGeomSpearEffect = CInstanceBase::EFFECT_WEAPON + 2;
// Races that show neither an empire nor a boss mark.
constexpr uint32_t kFirstUnmarkedRace = 20035;
constexpr uint32_t kLastUnmarkedRace = 20037;

bool IsUnmarkedRace(uint32_t race)
{
    return race >= kFirstUnmarkedRace && race <= kLastUnmarkedRace;
}
} // namespace

// Fills the static tables for one effect type, so a registration serves all characters. On failure
// the id is reset to 0, which also discards an effect registered earlier under the same type.
bool CInstanceBase::RegisterEffect(uint32_t type, const char* bone, const char* fileName, bool cache)
{
    if (type >= EFFECT_NUM)
        return false;
    ms_astAffectEffectAttachBone[type] = bone ? bone : "";
    CEffectManager* effects = CEffectManager::InstancePtr();
    uint32_t id = 0;
    if (!effects || !fileName || !effects->RegisterEffect2(fileName, &id, cache))
    {
        TraceError(
            "CInstanceBase::RegisterEffect(eEftType=%d, c_szEftAttachBone=%s, c_szEftName=%s, isCache=%d) - Error",
            type, bone ? bone : "", fileName ? fileName : "", cache ? 1 : 0);
        ms_adwCRCAffectEffect[type] = 0;
        return false;
    }
    ms_adwCRCAffectEffect[type] = id;
    return true;
}

// Common way to attach an effect of a registered type. It returns the handle needed for detaching,
// or 0 if the character is invisible or the type is out of range; the caller has to keep the
// handle.
uint32_t CInstanceBase::__AttachEffect(uint32_t type)
{
    if (IsInvisibility() || type >= EFFECT_NUM)
        return 0;
    const std::string& bone = ms_astAffectEffectAttachBone[type];
    const uint32_t id = ms_adwCRCAffectEffect[type];
    if (bone.empty())
        return m_GraphicThingInstance.AttachEffectByID(CActorInstance::PART_MAIN, nullptr, id);
    // These two names are not bones of the model but markers for the weapon parts, so they must be
    // caught before the name is handed to the actor as a bone.
    if (bone == "PART_WEAPON")
        return __AttachAtPartBone(CActorInstance::PART_WEAPON, id);
    if (bone == "PART_WEAPON_LEFT")
        return __AttachAtPartBone(CActorInstance::PART_WEAPON_LEFT, id);
    return m_GraphicThingInstance.AttachEffectByID(CActorInstance::PART_MAIN, bone.c_str(), id);
}

// Allows one effect per type by recording its handle in the map. If the type is already recorded
// the result is 0, not the existing handle.
uint32_t CInstanceBase::AttachEffectByType(uint32_t type)
{
    if (m_kMap_dwEffectByType.count(type))
        return 0;
    const uint32_t handle = __AttachEffect(type);
    m_kMap_dwEffectByType[type] = handle;
    return handle;
}

void CInstanceBase::DetachEffectByType(uint32_t type)
{
    const auto found = m_kMap_dwEffectByType.find(type);
    if (found == m_kMap_dwEffectByType.end())
        return;
    DetachEffect(found->second);
    m_kMap_dwEffectByType.erase(found);
}

void CInstanceBase::SetFFMarkEffect(bool on)
{
    if (on)
        AttachEffectByType(EFFECT_DIRECTION);
    else
        DetachEffectByType(EFFECT_DIRECTION);
}

void CInstanceBase::DetachAllEffectsByType()
{
    for (const auto& [type, handle] : m_kMap_dwEffectByType)
        DetachEffect(handle);
    m_kMap_dwEffectByType.clear();
}

// Handle 0 stands for no effect and is ignored, which lets callers detach a slot without checking
// whether it was ever filled.
void CInstanceBase::DetachEffect(uint32_t handle)
{
    if (handle)
        m_GraphicThingInstance.DetachEffect(handle);
}

// Places a free effect in the world at the character's current transform. The matrix is handed
// over once and no handle is kept, so the effect cannot be removed through the detach methods
// here.
void CInstanceBase::CreateEffectAtInstance(uint32_t type)
{
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!effects || type >= EFFECT_NUM)
        return;
    const uint32_t index = effects->GetEmptyIndex();
    effects->CreateEffectInstance(index, ms_adwCRCAffectEffect[type]);
    // The matrix goes to whichever instance is selected, so it is set only if selecting the new
    // one succeeded.
    if (effects->SelectEffectInstance(index))
        effects->SetEffectInstanceGlobalMatrix(m_GraphicThingInstance.GetTransform());
}

void CInstanceBase::AddPreviewEffect(uint32_t type)
{
    m_kVct_dwAttachedEffect.push_back(__AttachEffect(type));
}

void CInstanceBase::RemovePreviewEffect(uint32_t handle)
{
    for (auto it = m_kVct_dwAttachedEffect.begin(); it != m_kVct_dwAttachedEffect.end(); ++it)
    {
        if (*it != handle)
            continue;
        DetachEffect(handle);
        // Erasing invalidates the iterator, so the method returns at once; a single matching entry
        // is removed.
        m_kVct_dwAttachedEffect.erase(it);
        return;
    }
}

void CInstanceBase::ClearPreviewEffects()
{
    for (uint32_t handle : m_kVct_dwAttachedEffect)
        DetachEffect(handle);
    m_kVct_dwAttachedEffect.clear();
}

void CInstanceBase::SetStoneQueueEffect(bool on)
{
    if (on)
        AttachEffectByType(EFFECT_STONE_QUQUE);
    else
        DetachEffectByType(EFFECT_STONE_QUQUE);
}

// --- Affects -----------------------------------------------------------------------------------

int CInstanceBase::GetStoneSmokeLevel(const CAffectFlagContainer& flags)
{
    if (flags.IsSet(7))
        return 3;
    if (flags.IsSet(4) || flags.IsSet(5) || flags.IsSet(6))
        return 2;
    if (flags.IsSet(1) || flags.IsSet(2) || flags.IsSet(3))
        return 1;
    return 0;
}

void CInstanceBase::__ShowStoneEffect(const CAffectFlagContainer& flags)
{
    // The old smoke is detached before its handle is overwritten; otherwise it could no longer be
    // removed.
    DetachEffect(m_dwStoneEffect);
    m_dwStoneEffect = m_GraphicThingInstance.AttachSmokeEffect(static_cast<uint32_t>(GetStoneSmokeLevel(flags)));
}

// Compares the new flags with the stored ones and updates visuals for the differences alone.
// Buildings ignore affects, and for stones the flags are read as a smoke level instead.
void CInstanceBase::SetAffectFlagContainer(const CAffectFlagContainer& flags)
{
    if (IsBuilding())
        return;
    if (IsStone())
    {
        m_kAffectFlagContainer = flags;
        __ShowStoneEffect(flags);
        return;
    }
    for (uint32_t affect = 0; affect < AFFECT_NUM; ++affect)
    {
        // Mostly nothing changes: a byte of eight equal flags is passed over whole.
        if (affect % 8 == 0 && affect / 8 < CAffectFlagContainer::kByteCount &&
            flags.GetBytes()[affect / 8] == m_kAffectFlagContainer.GetBytes()[affect / 8])
        {
            // Seven here plus the loop's own increment moves on by eight: from 16 to 23, then to
            // 24, the start of the next byte.
            affect += 7;
            continue;
        }
        const bool now = flags.IsSet(affect);
        if (now == m_kAffectFlagContainer.IsSet(affect))
            continue;
        // The new value is stored first so that the visuals see the state they show.
        m_kAffectFlagContainer.Set(affect, now);
        SetAffect(affect, now);
        if (now)
            m_GraphicThingInstance.__OnSetAffect(affect);
        else
            m_GraphicThingInstance.__OnResetAffect(affect);
    }
    // The copy also takes over any flags at or beyond AFFECT_NUM, which the loop did not visit.
    m_kAffectFlagContainer = flags;
}

void CInstanceBase::SetAffect(uint32_t affect, bool visible)
{
    // The affect is used as an index into m_adwAffectEffect further down, so anything out of range
    // is logged and stopped here.
    if (affect >= AFFECT_NUM)
    {
        TraceError("CInstanceBase[VID:%d]::SetAffect(eAffect:%d<AFFECT_NUM:%d, isVisible=%d)", GetVirtualID(), affect,
                   AFFECT_NUM, visible ? 1 : 0);
        return;
    }
    __SetAffectVisual(affect, visible);
}

void CInstanceBase::__SetAffectVisual(uint32_t affect, bool visible)
{
    // Default handling for an affect with one effect: a filled slot is not attached again, and
    // switching off empties it. Several cases below add their own steps and then call this.
    auto generic = [&]() {
        uint32_t& slot = m_adwAffectEffect[affect];
        if (!visible)
        {
            DetachEffect(slot);
            slot = 0;
            return;
        }
        if (!slot)
            slot = __AttachEffect(AffectEffect(affect));
    };

    switch (affect)
    {
    case AFFECT_QUOR:
        // While invisibility is set, this effect is neither shown nor taken away.
        if (m_kAffectFlagContainer.IsSet(AFFECT_INVISIBILITY))
            return;
        generic();
        return;
    case AFFECT_INVISIBILITY:
        if (!visible)
        {
            m_GraphicThingInstance.BlendAlphaValue(1.0f, 1.0f);
            m_GraphicThingInstance.ForceShowAllAttachingEffect();
            AttachTextTail();
            RefreshTextTail();
            return;
        }
        // Becoming invisible removes the attached effects, the entries tracked by type and the
        // text tail. The map is emptied as well, because AttachEffectByType would otherwise refuse
        // those types later. Ending it brings back the alpha and the text tail.
        m_GraphicThingInstance.DestroyAttachingEffects();
        for (const auto& [type, handle] : m_kMap_dwEffectByType)
            DetachEffect(handle);
        m_kMap_dwEffectByType.clear();
        DetachTextTail();
        return;
    case AFFECT_STUN:
        m_GraphicThingInstance.SetStun(visible);
        generic();
        return;
    case AFFECT_GEOMGYEONG:
        if (visible)
        {
            if (m_dwShape == kShapeWeddingDress)
                return;
            // Removing the previous aura first lets a repeated call swap it after a weapon change.
            // This affect keeps its handle in m_dwAffectEffect15, not in the common slot array.
            DetachEffect(m_dwAffectEffect15);
            // The affect also lengthens the reach by half, so the scale must go back to 1.0
            // wherever the aura ends, here and in ClearAffects.
            m_GraphicThingInstance.SetReachScale(1.5f);
            const bool twoHand = m_GraphicThingInstance.GetMotionMode() == MOTION_MODE_TWOHAND_SWORD;
            m_dwAffectEffect15 = __AttachEffect(twoHand ? kGeomSpearEffect : kGeomSwordEffect);
            return;
        }
        m_GraphicThingInstance.SetReachScale(1.0f);
        DetachEffect(m_dwAffectEffect15);
        m_dwAffectEffect15 = 0;
        return;
    case AFFECT_CHEONGEUN:
        m_GraphicThingInstance.SetResistFallen(visible);
        generic();
        return;
    case AFFECT_GYEONGGONG:
    case AFFECT_KWAESOK:
        // Switching on shows the effect only while the character walks; for a standing one
        // StartWalking attaches it later. Switching off is always carried out.
        if (!visible || (IsWalking() && !m_adwAffectEffect[affect]))
            generic();
        return;
    case AFFECT_EUNHYEONG:
    case AFFECT_REVIVE_INVISIBILITY:
        if (m_dwShape != kShapeWeddingDress)
        {
            if (visible)
            {
                // The player still sees the own character at half alpha, while others fade out
                // fully within the same blend time.
                m_GraphicThingInstance.BlendAlphaValue(IsMainInstance() ? 0.5f : 0.0f, 1.0f);
                m_GraphicThingInstance.ForceHideAllAttachingEffect();
            }
            else
            {
                m_GraphicThingInstance.BlendAlphaValue(1.0f, 1.0f);
                m_GraphicThingInstance.ForceShowAllAttachingEffect();
            }
        }
        generic();
        return;
    default: generic(); return;
    }
}

// Returns the effect handle in the affect's slot, not the flag. An affect can be set and still
// give 0 here, for example AFFECT_GEOMGYEONG, whose aura is kept separately. Use IsAffect for the
// flag.
uint32_t CInstanceBase::HasAffect(uint32_t index) const
{
    if (index >= AFFECT_NUM)
    {
        TraceError("CInstanceBase[VID:%d]::HasAffect(index = %d)",
                   const_cast<CActorInstance&>(m_GraphicThingInstance).GetVirtualID(), index);
        return 0;
    }
    return m_adwAffectEffect[index];
}

void CInstanceBase::ClearAffects()
{
    if (IsStone())
    {
        DetachEffect(m_dwStoneEffect);
        m_dwStoneEffect = 0;
    }
    else
    {
        for (uint32_t affect = 0; affect < AFFECT_NUM; ++affect)
        {
            DetachEffect(m_adwAffectEffect[affect]);
            m_adwAffectEffect[affect] = 0;
        }
        // The reach was scaled together with this aura, so a filled slot is the sign that the
        // scale has to be reset.
        if (m_dwAffectEffect15)
        {
            m_GraphicThingInstance.SetReachScale(1.0f);
            DetachEffect(m_dwAffectEffect15);
            m_dwAffectEffect15 = 0;
        }
        m_kAffectFlagContainer.Clear();
    }
    m_GraphicThingInstance.__OnClearAffects();
}

// --- Empire and boss marks ---------------------------------------------------------------------

void CInstanceBase::AttachEmpireEffect(uint32_t empire)
{
    CInstanceBase* main = __GetMainInstancePtr();
    if (!main)
        return;
    const uint32_t type = m_GraphicThingInstance.GetActorType();
    if (type == CActorInstance::TYPE_WARP || type == CActorInstance::TYPE_HORSE || IsObject() || IsNPC())
        return;
    if (IsUnmarkedRace(m_dwRace) || IsSpecialNPCVnum())
        return;
    // An ordinary viewer sees marks on foreign empires alone, and none on a character under
    // AFFECT_EUNHYEONG. A game master as viewer skips both conditions.
    if (!main->IsGameMaster() && (main->IsSameEmpire(*this) || IsAffect(AFFECT_EUNHYEONG)))
        return;
    // Needed for viewers who are game masters; for the others IsSameEmpire has already excluded
    // every game master.
    if (IsGameMaster())
        return;
    // The empire marks are consecutive types, so empire 2 uses EFFECT_EMPIRE + 2.
    AttachEffectByType(EFFECT_EMPIRE + empire);
}

void CInstanceBase::AttachBossEffect()
{
    if (IsActorType3() || IsObject())
        return;
    if (IsUnmarkedRace(m_dwRace) || IsSpecialNPCVnum())
        return;
    AttachEffectByType(EFFECT_BOSS);
}

// --- Walking affects ---------------------------------------------------------------------------

void CInstanceBase::StartWalking()
{
    const uint16_t motion = m_GraphicThingInstance.IsWalkMode() ? MOTION_WALK : MOTION_RUN;
    m_GraphicThingInstance.SetLoopMotion(motion, 0.15f, m_GraphicThingInstance.GetMoveSpeed());
    // One walking effect is attached at most. If both affects are set, AFFECT_GYEONGGONG takes
    // precedence.
    if (IsAffect(AFFECT_GYEONGGONG))
        AttachEffectByType(kWalkEffectGyeonggong);
    else if (IsAffect(AFFECT_KWAESOK))
        AttachEffectByType(kWalkEffectKwaesok);
}

void CInstanceBase::EndWalking(float blend)
{
    m_isGoing = 0;
    // The going flag is cleared in any case, but if the character is neither walking nor able to
    // act, the current motion is left to finish instead of being replaced by waiting.
    if (!IsWalking() && !m_GraphicThingInstance.CanAct())
        return;
    m_GraphicThingInstance.SetLoopMotion(MOTION_WAIT, blend, 1.0f);
    // Both are detached without asking which was shown, since DetachEffectByType ignores a type
    // that is not recorded.
    DetachEffectByType(kWalkEffectGyeonggong);
    DetachEffectByType(kWalkEffectKwaesok);
}
