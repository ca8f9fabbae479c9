/*
 * Fills a pooled character from a creation record, advances it once per game step and takes it
 * apart again, while the embedded actor does the model, motion and collision work. New hands out a
 * reset instance, Create fills it, and Delete runs Destroy before the pool gets it back. In
 * between, Update works through queued states, movement, hits, weapon visibility, damage numbers
 * and scale, and Deform and Render pass a visible character on to its actor and its mount. Map,
 * mob table and options are looked up when needed, and where one is absent a plain fallback takes
 * over.
 */
#include "actor/InstanceBase.h"

#include "actor/PythonCharacterManager.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "config/PythonSystem.h"
#include "interface/AbstractApplication.h"
#include "interface/AbstractGameMap.h"
#include "interface/AbstractPlayer.h"
#include "interface/AbstractTextTail.h"
#include "platform/memory/SlotPool.h"
#include "tables/PythonNonPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// A character in this shape cannot walk (CanMove), and Create leaves out the fade-in that other
// characters get.
constexpr uint32_t kShapeWeddingDress = 201;
// A new character costs its first frames (model, motions, effects): the application keeps those
// frames out of its load measure.
constexpr uint32_t kCreateRenderHoldMs = 300;

// Speeds are percentages. A value over 1100 becomes 0 and is not cut to the limit: 1100 ends as
// factor 11.0, 1101 as factor 0.
uint32_t ClampSpeed(uint32_t speed)
{
    return speed > 1100 ? 0 : speed;
}

// constinit gives the pool its starting state before any code runs, so an instance may be
// allocated even from another file's static initialiser. The slot size is that of CInstanceBase
// itself, which a larger derived class would exceed.
constinit platform::CSlotPool gInstanceSlots{sizeof(CInstanceBase), alignof(CInstanceBase), 256,
                                             platform::CSlotPool::EBlocks::LARGE_PAGES};
} // namespace

// --- SHORSE -------------------------------------------------------------------------------------

void CInstanceBase::SHORSE::Create(const TPixelPosition& position, uint32_t race, uint32_t hitEffect)
{
    Destroy();
    // The unique_ptr owns the actor until the setup is done. If SetRace fails, the return frees it
    // and the rider stays unmounted, because the old mount was already removed above.
    auto actor = std::make_unique<CActorInstance>();
    actor->SetEventHandler(CActorInstance::IEventHandler::GetEmptyPtr());
    if (!actor->SetRace(race))
        return;

    actor->SetShape(0);
    actor->SetHitEffect(hitEffect);
    actor->SetAlphaValue(0.0f);
    actor->BlendAlphaValue(1.0f, 0.5f);
    actor->SetMoveSpeed(1.0f);
    actor->SetAttackSpeed(1.0f);
    actor->SetMotionMode(MOTION_MODE_GENERAL);
    actor->SetLoopMotion(MOTION_WAIT, 0.15f, 1.0f);
    actor->RefreshActorInstance();
    actor->SetPixelPosition(position);
    // Pointer, race and mounting mark change hands together and last; the speed setters test only
    // the mark before they use the pointer.
    m_pkActor = actor.release();
    m_dwRace = race;
    m_isMounting = 1;
}

// Clears the mark along with the pointer, so that IsMounting cannot be true for a freed actor. A
// second call finds null and writes the same zeros again, which lets Create, __Initialize and the
// destructor call it without asking first.
void CInstanceBase::SHORSE::Destroy()
{
    if (m_pkActor)
    {
        m_pkActor->Destroy();
        delete m_pkActor;
    }
    m_pkActor = nullptr;
    m_isMounting = 0;
    m_dwRace = 0;
}

// Derives the level from the race number: 20102 gives 1, 20105 gives 2, and other non-zero races,
// such as 20107 or 34079, give 3. Without a mount the answer is 0.
uint32_t CInstanceBase::SHORSE::GetLevel() const
{
    if (!m_isMounting)
        return 0;
    if (m_dwRace == 0)
        return 0;
    if (m_dwRace >= 20101 && m_dwRace <= 20103)
        return 1;
    if (m_dwRace >= 20104 && m_dwRace <= 20106)
        return 2;
    return 3;
}

// On foot the mount sets no limit. When mounted, level 3 is needed, so the races 20101 to 20106
// rule skills out.
bool CInstanceBase::SHORSE::CanUseSkill() const
{
    return !m_isMounting || GetLevel() > 2;
}

void CInstanceBase::SHORSE::SetMoveSpeed(uint32_t speed)
{
    if (m_isMounting)
        m_pkActor->SetMoveSpeed(static_cast<float>(speed) / 100.0f);
}

void CInstanceBase::SHORSE::SetAttackSpeed(uint32_t speed)
{
    if (m_isMounting)
        m_pkActor->SetAttackSpeed(static_cast<float>(speed) / 100.0f);
}

// --- Pool ----------------------------------------------------------------------------------------

CInstanceBase::CInstanceBase()
{
    __Initialize();
}

CInstanceBase::~CInstanceBase() = default;

// Has to run before effect ids are stored: it zeroes the table that GetRegisteredEffectID reads
// and from which Create takes the hit effect. Ids put there earlier are lost.
void CInstanceBase::CreateSystem(uint32_t capacity)
{
    ms_kPool.Create(capacity);
    for (uint32_t& id : ms_adwCRCAffectEffect)
        id = 0;
    ms_fDustGap = 250.0f;
    ms_fHorseDustGap = 500.0f;
}

void CInstanceBase::DestroySystem()
{
    ms_kPool.Destroy();
}

void* CInstanceBase::operator new(std::size_t size)
{
    return gInstanceSlots.Take(size);
}

void CInstanceBase::operator delete(void* at, std::size_t size)
{
    gInstanceSlots.Give(at, size);
}

// The instance has been reset but not filled in, so Create must follow before it stands for a
// character. The look ahead at the next record only warms the cache and is skipped when Peek gives
// null.
CInstanceBase* CInstanceBase::New()
{
    CInstanceBase* instance = ms_kPool.Alloc();
    // The pool asked in the record of the instance handed out next at an earlier take; the
    // lists its body keeps through reuse lie elsewhere.
    if (const CInstanceBase* next = ms_kPool.Peek(1))
        next->m_GraphicThingInstance.PrefetchOwnedLists();
    return instance;
}

// Accepts null. Destroy must come before Free, since a later New may hand the same object out for
// another character.
void CInstanceBase::Delete(CInstanceBase* instance)
{
    if (!instance)
        return;
    instance->Destroy();
    ms_kPool.Free(instance);
}

void CInstanceBase::ResetPerformanceCounter()
{
    ms_dwUpdateCounter = 0;
    ms_dwRenderCounter = 0;
    ms_dwDeformCounter = 0;
}

void CInstanceBase::DumpPoolInfo(std::string* text)
{
    char line[128];
    std::snprintf(line, sizeof(line), "Inst - UC %d, RC %d Pool - %d ", ms_dwUpdateCounter, ms_dwRenderCounter,
                  ms_kPool.GetCapacity());
    text->append(line);
}

// --- Neighbours ----------------------------------------------------------------------------------

CInstanceBase* CInstanceBase::__GetMainInstancePtr()
{
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    return characters ? characters->GetMainInstancePtr() : nullptr;
}

float CInstanceBase::__GetMapHeight(float x, float y) const
{
    IAbstractGameMap* map = IAbstractGameMap::GetSingletonPtr();
    return map ? map->GetHeight(x, y) : 0.0f;
}

float CInstanceBase::__GetCharacterHeight(float x, float y, float z) const
{
    IAbstractGameMap* map = IAbstractGameMap::GetSingletonPtr();
    return map ? map->GetCharacterHeight(x, y, z) : z;
}

bool CInstanceBase::__IsMapAttrOn(float x, float y, uint8_t flag) const
{
    IAbstractGameMap* map = IAbstractGameMap::GetSingletonPtr();
    return map && map->isAttrOn(x, y, flag);
}

const char* CInstanceBase::__GetCurrentMapName()
{
    IAbstractGameMap* map = IAbstractGameMap::GetSingletonPtr();
    return map ? map->GetCurrentMapName() : "";
}

// --- Creation and destruction -------------------------------------------------------------------

void CInstanceBase::__Initialize()
{
    // The effect handles below are only overwritten with 0; nothing is detached here. Destroy
    // therefore detaches first, and calling this on a live character would forget handles that are
    // still in use.
    m_dwDirectionEffect = 0;
    // Unlike the handles, the mount owns an actor, so it is freed and not just zeroed.
    m_kHorse.Destroy();
    m_isTextTail = 0;
    m_stName.clear();
    for (uint32_t& part : m_adwPart)
        part = 0;
    m_dwLevel = 0;
    m_dwEmpireID = 0;
    m_dwGuildID = 0;
    m_byRankTitle = 0;
    m_dwWeaponEffectVariant = 0;
    m_kAffectFlagContainer.Clear();
    for (uint32_t& handle : m_adwAffectEffect)
        handle = 0;
    m_kMap_dwEffectByType.clear();
    m_dwStoneEffect = 0;
    m_dwShape = 0;
    m_dwRace = 0;
    m_dwVirtualNumber = 0;
    m_dwVirtualNumberCopy = 0;
    m_llAlignment = 0;
    m_byPKMode = 0;
    m_isPKFlag = 0;
    m_isPartyMember = 0;
    m_eRotationDirection = 0;
    m_lNetworkDelay = 0;
    m_isGoing = 0;
    m_kPPosDust.Clear();
    m_kPPosSource.Clear();

    for (uint32_t& handle : m_adwWeaponRefineEffect)
        handle = 0;
    for (uint32_t& handle : m_adwArmorRefineEffect)
        handle = 0;
    m_dwAcceEffect = 0;
    m_dwWingEffect = 0;
    for (uint32_t i = 0; i < kShiningCount; ++i)
    {
        m_adwWeaponShining[i] = 0;
        m_adwWeaponLeftShining[i] = 0;
        m_adwArmorShining[i] = 0;
        m_adwAcceShining[i] = 0;
        m_adwWingShining[i] = 0;
    }
    m_dwWeaponEffectItem = 0;
    m_dwBodyEffectItem = 0;
    for (uint32_t& handle : m_adwEffectItemHandle)
        handle = 0;
    for (uint32_t& handle : m_adwWeaponVariantEffect)
        handle = 0;

    m_kPendingCmd = SPendingCmd();
    m_fDstRot = 0.0f;
    m_fRotSpd = 0.0f;
    m_fMaxRotSpd = 1200.0f;
    m_isStateProcessEnabled = 1;

    // Replaces the previous handler, so that actor events of a reused instance do not reach the
    // one set for the character before it.
    m_GraphicThingInstance.SetEventHandler(CActorInstance::IEventHandler::GetEmptyPtr());
    m_GraphicThingInstance.SetSourcePixelPosition(TPixelPosition());
    m_GraphicThingInstance.SetDestinationPixelPosition(TPixelPosition());
    m_GraphicThingInstance.SetMainActor(false);

    m_kQue_kCmdNew.clear();
    m_isDamageStyleToggle = 0;
    m_DamageQueue.clear();
    m_dwAffectEffect15 = 0;
    m_dwDuelMode = 0;
    m_dwEmoticonTime = 0;
    m_isExempt = 0;
    m_isPreviewModel = 0;
    m_kVct_dwAttachedEffect.clear();
    m_fScale = 1.0f;
}

// The order matters. The type goes in first because the IsPC, IsEnemy and IsStone branches depend
// on it. The VID comes before SetMainInstance, which passes it to the character manager. Name,
// level, guild and empire are stored before the text tail is attached. False is returned only when
// the actor rejects the race; the instance is then partly filled and still has to go back through
// Delete.
bool CInstanceBase::Create(const SCreateData& data)
{
    if (IAbstractApplication* application = IAbstractApplication::GetSingletonPtr())
        application->SkipRenderBuffering(kCreateRenderHoldMs);
    SetInstanceType(data.m_bType);

    CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr();
    const std::string mapName = __GetCurrentMapName();
    // Column 0 of the wear table can give an NPC another race to look like. A negative value means
    // no entry: race 9001 with -1 stays 9001, with 4 the model becomes race 4.
    const int wornRace = mobs ? mobs->GetNPCWear(data.m_dwRace, 0, mapName) : -1;
    const uint32_t race = wornRace >= 0 ? static_cast<uint32_t>(wornRace) : data.m_dwRace;
    if (!SetRace(race))
        return false;

    // The virtual number keeps the race of the record even when a worn race replaces the model, so
    // later mob table lookups still find the original character.
    SetVirtualNumber(data.m_dwRace);
    SetVirtualID(data.m_dwVID);
    m_dwWeaponEffectItem = data.m_dwWeaponEffectItem;
    m_dwBodyEffectItem = data.m_dwBodyEffectItem;

    if (data.m_isMain)
        SetMainInstance();

    // For these races the first two words of the affect flags are a map point. The ground height
    // is read at that point, while x and y come from the record. For the same reason the flags are
    // not applied as affects further down.
    if (IsSpecialRace(race))
    {
        const float pointX = static_cast<float>(data.m_kAffectFlags.GetWord(0));
        const float pointY = static_cast<float>(data.m_kAffectFlags.GetWord(1));
        TPixelPosition position;
        position.x = static_cast<float>(data.m_lPosX);
        position.y = static_cast<float>(data.m_lPosY);
        position.z = __GetMapHeight(pointX, pointY);
        SetPixelPosition(position);
    }
    else
    {
        SetInstancePosition(static_cast<float>(data.m_lPosX), static_cast<float>(data.m_lPosY));
    }

    // Equipment comes from the record when there is no worn race, otherwise from the columns of
    // the wear table, where 0 or less counts as nothing worn.
    if (wornRace < 0 || !mobs)
    {
        if (data.m_dwMountVnum)
            MountHorse(data.m_dwMountVnum);
        SetArmor(data.m_dwArmor);
    }
    else
    {
        auto wear = [&](uint32_t column) {
            const int value = mobs->GetNPCWear(data.m_dwRace, column, mapName);
            return value > 0 ? static_cast<uint32_t>(value) : 0u;
        };
        if (const uint32_t mount = wear(5))
            MountHorse(mount);
        SetArmor(wear(2));
        SetWeapon(wear(1), 0);
        SetHair(wear(3));
        SetAcce(wear(4));
        SetWing(wear(6));
    }

    if (IsPC())
    {
        SetHair(data.m_dwHair);
        SetWeapon(data.m_dwWeapon, data.m_dwWeaponEffectVariant);
        SetAcce(data.m_dwAcce);
        SetWing(data.m_dwWing);
        SetArrow(data.m_dwArrow);
        m_isExempt = data.m_isExempt;
        RefreshTextTail();
    }

    m_stName = __ChooseName(data);

    CPythonSystem* system = CPythonSystem::InstancePtr();
    const bool showMobLevel = system && system->GetConfig()->bShowMobLevel;
    if ((IsEnemy() || IsStone()) && showMobLevel && mobs)
        m_dwLevel = mobs->GetMonsterLevel(race);
    else
        m_dwLevel = data.m_dwLevel;

    m_dwGuildID = data.m_dwGuildID;
    m_dwEmpireID = data.m_dwEmpireID;
    m_byRankTitle = data.m_byRankTitle;
    // Kept so that __WeaponVisibilityProcess can put the weapon back with the same variant after
    // an emotion.
    m_dwWeaponEffectVariant = data.m_dwWeaponEffectVariant;
    m_dwVirtualNumberCopy = data.m_dwRace;
    SetRotation(data.m_fRot);
    SetAlignment(data.m_llAlignment);
    SetPKMode(data.m_byPKMode);
    SetMoveSpeed(data.m_dwMovSpd);
    SetAttackSpeed(data.m_dwAtkSpd);

    if (m_dwShape != kShapeWeddingDress)
    {
        m_GraphicThingInstance.SetAlphaValue(0.0f);
        m_GraphicThingInstance.BlendAlphaValue(1.0f, 0.5f);
    }

    if (!IsSpecialRace(race))
        SetAffectFlagContainer(data.m_kAffectFlags);

    AttachTextTail();
    RefreshTextTail();

    // Bit 1 of the state flags marks a fresh spawn. Flags of 2 give a monster MOTION_SPAWN, played
    // once; a player with the same flags goes straight to a looped MOTION_WAIT.
    const bool spawn = (data.m_dwStateFlags & (1u << 1)) != 0;
    RefreshMotionMode(spawn && !IsPC() ? MOTION_SPAWN : MOTION_WAIT, !(spawn && !IsPC()));

    AttachEmpireEffect(data.m_dwEmpireID);

    if (!IsStone())
        m_GraphicThingInstance.Deform();
    m_GraphicThingInstance.RegisterBoundingSphere();

    if (mobs && !IsStone())
    {
        const auto* table = mobs->GetTable(race);
        if (table && table->rank > 3 && table->type == 0)
            AttachBossEffect();
    }

    // Bit 0 means the character is already dead. This follows RefreshMotionMode, so the wait
    // motion started there does not come after the death.
    if (data.m_dwStateFlags & 1u)
        m_GraphicThingInstance.DieEnd();
    SetStateFlags(data.m_dwStateFlags);
    m_GraphicThingInstance.SetHitEffect(ms_adwCRCAffectEffect[EFFECT_HIT]);

    if (!IsPC() && mobs)
    {
        // The colour is packed as alpha, red, green, blue from the top byte down: 0x80FF0000 gives
        // red 1.0, green and blue 0 and alpha 128 / 255, about 0.5. Zero means no tint and leaves
        // the render mode alone.
        const uint32_t color = mobs->GetMonsterColor(race);
        if (color)
        {
            m_GraphicThingInstance.SetRenderMode(CActorInstance::RENDER_MODE_MODULATE);
            const D3DCOLORVALUE value{((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f,
                                      (color & 0xFF) / 255.0f, ((color >> 24) & 0xFF) / 255.0f};
            m_GraphicThingInstance.SetAddColor(value);
        }
    }

    AttachSaddle();
    ChangeGuildFlagTexture(ms_guildAreaLookup);
    return true;
}

std::string CInstanceBase::__ChooseName(const SCreateData& data) const
{
    const uint32_t type = m_GraphicThingInstance.GetActorType();
    CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr();
    if (type == CActorInstance::TYPE_GOTO)
        return std::string();
    if (type == CActorInstance::TYPE_WARP)
    {
        const std::string name = mobs ? mobs->GetMonsterName(data.m_dwRace) : std::string();
        if (name.empty())
            return data.m_stName;
        // A name such as "East Gate" is cut to "East". A blank in first place would leave nothing,
        // so such a name is kept whole.
        const std::size_t blank = name.find(' ');
        return blank != std::string::npos && blank != 0 ? name.substr(0, blank) : name;
    }
    if (IsEnemy())
    {
        CPythonSystem* system = CPythonSystem::InstancePtr();
        const bool showAI = system && system->GetConfig()->bShowMobAIFlag;
        if (showAI && mobs && mobs->IsAggressive(data.m_dwRace))
            return data.m_stName + "*";
    }
    return data.m_stName;
}

// Takes the name from the mob table, not from the creation record, and follows the star rule of
// __ChooseName. The tail is detached and attached again so that it is made with the new name.
void CInstanceBase::RefreshMobName()
{
    CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr();
    if (!mobs || !IsEnemy())
        return;
    std::string name = mobs->GetMonsterName(m_dwVirtualNumber);
    CPythonSystem* system = CPythonSystem::InstancePtr();
    if (system && system->GetConfig()->bShowMobAIFlag && mobs->IsAggressive(m_dwVirtualNumber))
        name += "*";
    m_stName = name;
    DetachTextTail();
    AttachTextTail();
    RefreshTextTail();
}

void CInstanceBase::RefreshMobLevel()
{
    CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr();
    CPythonSystem* system = CPythonSystem::InstancePtr();
    if (mobs && system && system->GetConfig()->bShowMobLevel)
    {
        m_dwLevel = mobs->GetMonsterLevel(m_dwVirtualNumber);
        UpdateTextTailLevel(m_dwLevel);
        return;
    }
    m_dwLevel = 0;
    if (IAbstractTextTail* tails = IAbstractTextTail::GetSingletonPtr())
        tails->DetachLevel(GetVirtualID());
}

// Text tail, saddle, mount and effects go while the actor still exists, then the actor is
// destroyed, and __Initialize comes last because it wipes the handles that the steps before it
// need.
void CInstanceBase::Destroy()
{
    DetachTextTail();
    DetachSaddle();
    m_kHorse.Destroy();
    m_kQue_kCmdNew.clear();
    DetachAllEffectsByType();
    __DetachHandle(&m_dwStoneEffect);
    // The manager must not keep a pooled instance as its main one. Instance() is reached only when
    // IsMainInstance has found a manager, so there is one here.
    if (IsMainInstance())
        CPythonCharacterManager::Instance().ClearMainInstance();
    m_GraphicThingInstance.Destroy();
    __Initialize();
}

// --- Per frame -----------------------------------------------------------------------------------

void CInstanceBase::Update()
{
    // Queued states are taken first so that they act within this step. The actor's own movement
    // follows, and only then is the height corrected for the new position.
    ++ms_dwUpdateCounter;
    StateProcess();

    m_GraphicThingInstance.PhysicsProcess();
    m_GraphicThingInstance.RotationProcess();
    m_GraphicThingInstance.ComboProcess();
    m_GraphicThingInstance.MovementProcess();

    // A standing character skips the map lookups. One that moves is put at the map's height for
    // its new x and y and takes the shadow map colour there, or plain white without a map.
    if (m_GraphicThingInstance.HasMovement())
    {
        TPixelPosition position;
        GetPixelPosition(&position);
        position.z = __GetCharacterHeight(position.x, position.y, position.z);
        SetPixelPosition(position);
        IAbstractGameMap* map = IAbstractGameMap::GetSingletonPtr();
        m_GraphicThingInstance.SetDiffuseRGB(map ? map->GetShadowMapColor(position.x, position.y) : 0xFFFFFFFF);
    }

    m_GraphicThingInstance.UpdateAdvancingPointInstance();
    AttackProcess();
    MovementProcess();
    m_GraphicThingInstance.MotionEventProcess(IsPC());

    __WeaponVisibilityProcess();

    if (m_kHorse.IsMounting())
        m_kHorse.GetActorRef().HorseMotionProcess(false);

    // Repeats until ProcessDamage returns false, so several damage numbers can be handled in one
    // step.
    while (ProcessDamage())
        ;

    __RefreshScale();
}

// Compares the weapon the character owns (m_adwPart) with the one the actor shows. From motion 306
// on the hands are emptied, except for MOTION_DIG (325). Only the actor's part is set to 0, so the
// owned weapon is still known and can be put back when a lower motion returns. The comparisons
// keep SetWeapon and AttachWeapon from running in every step.
void CInstanceBase::__WeaponVisibilityProcess()
{
    const uint16_t motion = m_GraphicThingInstance.GetCurrentMotionIndex();
    const uint32_t weapon = m_adwPart[CActorInstance::PART_WEAPON];
    const uint32_t shown = m_GraphicThingInstance.GetPartIndex(CActorInstance::PART_WEAPON);
    if (motion < MOTION_EMOTION_FIRST || motion == MOTION_DIG)
    {
        if (shown != weapon)
            SetWeapon(weapon, m_dwWeaponEffectVariant);
        return;
    }
    if (shown != 0)
    {
        m_GraphicThingInstance.AttachWeapon(0);
        __ClearWeaponRefineEffect();
    }
}

void CInstanceBase::Transform()
{
    if (m_GraphicThingInstance.IsImmobile())
    {
        m_GraphicThingInstance.TransformProcess();
        return;
    }
    if (IsWalking() || m_GraphicThingInstance.IsCurrentSkill137())
    {
        // The axes are tested separately: a root movement of (0.9, 0.9) counts as waiting although
        // its length is about 1.27, while (1.1, 0) counts as moving.
        const D3DXVECTOR3& movement = m_GraphicThingInstance.GetRootMovement();
        if (std::fabs(movement.x) > 1.0f || std::fabs(movement.y) > 1.0f)
            m_GraphicThingInstance.__OnMoving();
        else
            m_GraphicThingInstance.__OnWaiting();
    }
    m_GraphicThingInstance.TransformProcess();
}

void CInstanceBase::Deform()
{
    if (!IsVisible())
        return;
    ++ms_dwDeformCounter;
    m_GraphicThingInstance.Deform();
    m_GraphicThingInstance.__WeaponTraceProcess();
    if (m_kHorse.IsMounting())
        m_kHorse.GetActorRef().Deform();
}

void CInstanceBase::Render()
{
    if (!IsVisible())
        return;
    ++ms_dwRenderCounter;
    if (m_kHorse.IsMounting())
        m_kHorse.GetActorRef().Render();
    m_GraphicThingInstance.Render();
}

void CInstanceBase::RenderTrace()
{
    if (IsVisible())
        m_GraphicThingInstance.__RenderWeaponTrace();
}

void CInstanceBase::RenderCollision()
{
    m_GraphicThingInstance.RenderCollisionData();
}

void CInstanceBase::RenderShadow()
{
    if (m_GraphicThingInstance.IsActorType4() || IsBuilding() || !IsVisible())
        return;
    CInstanceBase* main = __GetMainInstancePtr();
    if (!main)
        return;
    TPixelPosition position;
    main->GetPixelPosition(&position);
    // Compared as squares to save the root. At exactly 2500 units from the main instance there is
    // no shadow any more.
    if (GetSquaredDistanceToPixelPosition(position) >= 2500.0f * 2500.0f)
        return;
    m_GraphicThingInstance.RenderShadowChain();
}

// Keeps a departing character in motion while it fades. Alpha falls by 1.5 per second, so from the
// 1.0 that PrepareDelete sets it takes about two thirds of a second. True means call again; false
// comes once alpha is below 0. Without a timer alpha does not fall.
bool CInstanceBase::UpdateDeleting()
{
    Update();
    Transform();
    const float elapsed = CTimer::InstancePtr() ? CTimer::Instance().GetElapsedSecond() : 0.0f;
    const float alpha = m_GraphicThingInstance.GetAlphaValue() - elapsed * 1.5f;
    m_GraphicThingInstance.SetAlphaValue(alpha);
    return alpha >= 0.0f;
}

// A sort order for drawing: opaque instances first, then by race, shape, model and weapon, which
// puts those that look alike next to each other. The model pointers are compared as integers,
// since their order only has to be consistent. Two instances that match in all keys give false
// both ways, as a sort comparison must.
bool CInstanceBase::LessRenderOrder(CInstanceBase* other)
{
    const bool opaque = m_GraphicThingInstance.GetAlphaValue() >= 1.0f;
    const bool otherOpaque = other->m_GraphicThingInstance.GetAlphaValue() >= 1.0f;
    if (opaque != otherOpaque)
        return opaque;
    if (m_dwRace != other->m_dwRace)
        return m_dwRace < other->m_dwRace;
    if (m_dwShape != other->m_dwShape)
        return m_dwShape < other->m_dwShape;
    const auto first = reinterpret_cast<uintptr_t>(m_GraphicThingInstance.GetModelInstance(0));
    const auto otherFirst = reinterpret_cast<uintptr_t>(other->m_GraphicThingInstance.GetModelInstance(0));
    if (first != otherFirst)
        return first < otherFirst;
    return m_adwPart[CActorInstance::PART_WEAPON] < other->m_adwPart[CActorInstance::PART_WEAPON];
}

void CInstanceBase::PrepareDelete()
{
    RestoreRenderMode();
    m_GraphicThingInstance.SetAlphaValue(1.0f);
    DetachTextTail();
}

void CInstanceBase::SetBlendRenderMode(float alpha)
{
    RestoreRenderMode();
    m_GraphicThingInstance.SetAlphaValue(alpha);
}

bool CInstanceBase::IsVisible()
{
    if (m_isPreviewModel)
        return true;
    return m_GraphicThingInstance.IsShow() && !IsInvisibility();
}

// --- Identity and simple state --------------------------------------------------------------

void CInstanceBase::SetVirtualNumber(uint32_t vnum)
{
    m_dwVirtualNumber = vnum;
    m_dwVirtualNumberCopy = vnum;
}

// The length is in bytes and the name need not end in a zero, but that many bytes must be
// readable. Null or a negative length empties the name.
void CInstanceBase::SetNameString(const char* name, int length)
{
    if (!name || length < 0)
    {
        m_stName.clear();
        return;
    }
    m_stName.assign(name, static_cast<std::size_t>(length));
}

bool CInstanceBase::SetRace(uint32_t race)
{
    // Stored before the actor is asked, so m_dwRace holds the new race even when false is
    // returned.
    m_dwRace = race;
    if (!m_GraphicThingInstance.SetRace(race))
        return false;
    // The mob table carries no motion mode per race, so every race starts in mode 6 until the
    // weapon decides (RefreshMotionMode).
    m_GraphicThingInstance.SetMotionMode(MOTION_MODE_FAN);
    return true;
}

void CInstanceBase::SetMoveSpeed(uint32_t speed)
{
    speed = ClampSpeed(speed);
    m_GraphicThingInstance.SetMoveSpeed(static_cast<float>(speed) / 100.0f);
    m_kHorse.SetMoveSpeed(speed);
}

void CInstanceBase::SetAttackSpeed(uint32_t speed)
{
    speed = ClampSpeed(speed);
    m_GraphicThingInstance.SetAttackSpeed(static_cast<float>(speed) / 100.0f);
    m_kHorse.SetAttackSpeed(speed);
}

// Reads bits 3 and 4 only, so 24 sets both marks; Create reads bits 0 and 1 itself.
void CInstanceBase::SetStateFlags(uint32_t flags)
{
    SetPKFlag((flags & (1u << 3)) != 0);
    m_isPartyMember = (flags & (1u << 4)) ? 1 : 0;
}

void CInstanceBase::SetPKFlag(bool flag)
{
    const uint8_t value = flag ? 1 : 0;
    if (m_isPKFlag == value)
        return;
    m_isPKFlag = value;
    RefreshTextTail();
}

void CInstanceBase::SetPKMode(uint8_t mode)
{
    if (m_byPKMode == mode)
        return;
    m_byPKMode = mode;
    if (!IsMainInstance())
        return;
    if (IAbstractPlayer* player = IAbstractPlayer::GetSingletonPtr())
        player->NotifyChangePKMode();
}

void CInstanceBase::SetAlignment(int64_t alignment)
{
    m_llAlignment = alignment;
    RefreshTextTail();
}

void CInstanceBase::ChangeGuild(uint32_t guildID)
{
    m_dwGuildID = guildID;
    DetachTextTail();
    AttachTextTail();
    RefreshTextTail();
}

void CInstanceBase::SetMainInstance()
{
    if (CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr())
        characters->SetMainInstance(GetVirtualID());
    m_GraphicThingInstance.SetMainActor(true);
}

bool CInstanceBase::IsMainInstance()
{
    return __GetMainInstancePtr() == this;
}

// The present z goes to the map query as a starting height, and is kept when there is no map.
void CInstanceBase::SetInstancePosition(float x, float y)
{
    TPixelPosition current;
    GetPixelPosition(&current);
    TPixelPosition position;
    position.x = x;
    position.y = y;
    position.z = __GetCharacterHeight(x, y, current.z);
    SetPixelPosition(position);
}

void CInstanceBase::SetRotation(float rotation)
{
    m_GraphicThingInstance.SetRotation(rotation);
}

// North is 180 degrees and each step clockwise takes off 45: DIR_EAST (2) gives 90, DIR_SOUTH (4)
// gives 0 and DIR_SOUTHWEST (5) wraps to 315. A direction outside 0 to 7 gives 0, the same as
// south.
void CInstanceBase::SetDirection(int direction)
{
    static constexpr float kDegrees[DIR_MAX_NUM] = {180.0f, 135.0f, 90.0f, 45.0f, 0.0f, 315.0f, 270.0f, 225.0f};
    const float rotation = direction >= 0 && direction < DIR_MAX_NUM ? kDegrees[direction] : 0.0f;
    m_GraphicThingInstance.SetRotation(rotation);
    m_GraphicThingInstance.SetAdvancingRotation(rotation);
}

float CInstanceBase::GetBaseHeight() const
{
    if (!m_kHorse.IsMounting())
        return 0.0f;
    const uint32_t race = m_kHorse.m_dwRace;
    if (race == 34079 || (race >= 34183 && race <= 34187))
        return 45.0f;
    return 100.0f;
}

bool CInstanceBase::IsInSafeArea()
{
    TPixelPosition position;
    GetPixelPosition(&position);
    return __IsMapAttrOn(position.x, position.y, 4);
}

bool CInstanceBase::IsSpecialRace(uint32_t race)
{
    return (race >= 14201 && race <= 14204) || race == 20375 || race == 20387 || race == 20388;
}

bool CInstanceBase::IsSpecialNPCVnum() const
{
    const uint32_t vnum = m_dwVirtualNumber;
    return (vnum >= 20047 && vnum <= 20059) || (vnum >= 30301 && vnum <= 30306);
}

bool CInstanceBase::IsSpecialWeapon() const
{
    const uint32_t weapon = m_adwPart[CActorInstance::PART_WEAPON];
    return weapon >= 29101 && weapon <= 29110;
}

bool CInstanceBase::IsRidingSpecialMount() const
{
    const uint32_t race = m_kHorse.m_dwRace;
    return m_kHorse.IsMounting() && race >= 29101 && race <= 29110;
}

bool CInstanceBase::IsPet() const
{
    return IsNPC() && ((m_dwRace >= 34001 && m_dwRace <= 34099) || (m_dwRace >= 42000 && m_dwRace <= 42999));
}

bool CInstanceBase::CanMove() const
{
    if (m_dwShape == kShapeWeddingDress || IsSpecialWeapon())
        return false;
    return m_GraphicThingInstance.CanMove();
}

void CInstanceBase::PushOnceMotion(uint16_t motion, float blend, float speed)
{
    m_GraphicThingInstance.PushOnceMotion(motion, blend, speed);
}

float CInstanceBase::GetSquaredDistanceToPixelPosition(const TPixelPosition& position)
{
    TPixelPosition mine;
    GetPixelPosition(&mine);
    const float dx = mine.x - position.x;
    const float dy = mine.y - position.y;
    const float dz = mine.z - position.z;
    return dx * dx + dy * dy + dz * dz;
}

// Ignores height and takes world coordinates, where y has the opposite sign of a pixel position. A
// pixel position passed here would be mirrored.
float CInstanceBase::GetDistanceToWorldPosition(const D3DXVECTOR3& point)
{
    D3DXVECTOR3 mine;
    m_GraphicThingInstance.GetPosition(&mine);
    const float dx = mine.x - point.x;
    const float dy = mine.y - point.y;
    return std::sqrt(dx * dx + dy * dy);
}

// __RefreshScale leaves monsters and NPCs in preview alone, so the scale of 1 set here stays.
// Stones are tested before the preview mark and still follow their option.
void CInstanceBase::SetPreviewModel(bool preview)
{
    m_isPreviewModel = preview ? 1 : 0;
    m_GraphicThingInstance.SetScale(1.0f, 1.0f, 1.0f);
    m_fScale = 1.0f;
}

void CInstanceBase::__RefreshScale()
{
    float scale = m_fScale;
    CPythonNonPlayer* mobs = CPythonNonPlayer::InstancePtr();
    if (IsStone())
    {
        CPythonSystem* system = CPythonSystem::InstancePtr();
        const float option = system ? system->GetStoneScale() : 0.0f;
        // An option of 0.5 gives 1.5. The clamp keeps a negative option from shrinking the stone
        // and cuts 3.0 to a scale of 2.0.
        scale = std::clamp(1.0f + option, 1.0f, 2.0f);
    }
    else if ((IsEnemy() || IsNPC()) && !m_isPreviewModel && mobs)
    {
        // Exactly 1.0 returns without setting anything. Zero or less counts as 1.0, a value of 0.7
        // is taken as it is and 2.5 is cut to 2.0.
        float mobScale = mobs->GetMobScale(m_dwVirtualNumber);
        if (mobScale == 1.0f)
            return;
        if (mobScale <= 0.0f)
            mobScale = 1.0f;
        scale = std::min(mobScale, 2.0f);
    }
    else
    {
        return;
    }
    // The same input gives the same float, so the exact comparison is enough to keep SetScale from
    // running in every step.
    if (scale == m_fScale)
        return;
    m_fScale = scale;
    m_GraphicThingInstance.SetScale(scale, scale, scale);
}
