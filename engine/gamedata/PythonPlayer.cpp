/*
 * Holds the main character's state and keeps its derived values current. Most changes go through
 * SetStatus, which stores a status point and, when that point feeds or belongs to the battle
 * figures, has UpdateBattleStatus rebuild them from level, stats, race and weapon powers. Update
 * runs once per frame and drives hunting, input, the attack queue and the stamina drain that
 * StartStaminaConsume arms. The character itself is not held here: GetMainInstance looks it up by
 * m_mainCharacterIndex, and callers must cope with null.
 */
#include "gamedata/PythonPlayer.h"

#include "actor/InstanceBase.h"
#include "base/LogFile.h"
#include "gamedata/PlayerGameWindow.h"
#include "gamedata/PythonPlayerEventHandler.h"
#include "interface/AbstractApplication.h"
#include "interface/AbstractCharacterManager.h"

#include <algorithm>

namespace
{
constexpr uint32_t kComboSkillIndex = 122;
// Matches the initial value of m_attackQueueLimit in the class; Update raises anything lower back
// to it.
constexpr uint8_t kMinAttackQueueLimit = 3;

// Status points come from the server: the battle formulas wrap instead of overflowing and
// treat a zero divisor as a zero result.
int64_t Add(int64_t a, int64_t b)
{
    // Signed overflow is undefined in C++, so the sum is taken unsigned, where it wraps modulo
    // 2^64, and then cast back.
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

int64_t Mul(int64_t a, int64_t b)
{
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

int64_t Div(int64_t a, int64_t b)
{
    if (b == 0)
        return 0;
    // INT64_MIN / -1 does not fit in int64_t and can trap on the CPU. Negating through Mul wraps
    // instead, so INT64_MIN stays INT64_MIN.
    if (b == -1)
        return Mul(a, -1);
    return a / b;
}

// The affect index of a skill's buff and the skill that casts it.
constexpr std::pair<uint32_t, uint32_t> kAffectToSkill[] = {
    {14, 3},  {15, 4},   {16, 19}, {17, 49}, {18, 34}, {19, 63},  {20, 64}, {21, 65}, {22, 94},
    {23, 95}, {24, 110}, {25, 79}, {26, 78}, {29, 96}, {30, 111}, {32, 66}, {33, 19},
};
} // namespace

CPythonPlayer::CPythonPlayer()
{
    // Filled once here, because Clear leaves this map alone. Two affects may share a skill: 16 and
    // 33 both lead to 19.
    for (const auto& [affect, skill] : kAffectToSkill)
        m_affectToSkill.emplace(affect, skill);
    Clear();
}

void CPythonPlayer::Clear()
{
    // Replaces items, quick slots, skills, points and the quick-slot page in one go. State outside
    // SPlayerStateData has to be reset by hand below, so a new member needs its own line unless it
    // is meant to survive.
    m_state = SPlayerStateData{};
    ClearSkillSlots(true);

    m_isEmotionProcess = false;
    m_name.clear();
    m_mainCharacterIndex = 0;
    m_race = 0;
    m_minWeaponPower = 0;
    m_maxWeaponPower = 0;
    m_minMagicWeaponPower = 0;
    m_maxMagicWeaponPower = 0;
    m_addWeaponPower = 0;

    ClearReservedAction();
    m_isUp = false;
    m_isDown = false;
    m_isLeft = false;
    m_isRight = false;
    m_isAttackKey = false;
    m_isMultiKeyWalking = false;
    m_isMouseWalking = false;
    m_isMouseDirectionWalking = false;
    m_isAutoCameraRotation = true;
    m_cameraRotationSpeed = 20.0f;

    m_currentSkillSlot = -1;
    m_targetVID = 0;
    m_targetHoldTime = 0;

    m_partyMembers.clear();
    m_challengeInstances.clear();
    m_revengeInstances.clear();
    m_cantFightInstances.clear();
    m_isOpenPrivateShop = false;
    m_isObserverMode = false;
    m_isConsumingStamina = false;
    m_currentStamina = 0.0f;
    m_staminaConsumptionPerSecond = 0.0f;
    m_guildAreaID = -1;
    m_affects.clear();
    m_autoHuntTargetVID = 0;
    m_autoHuntRestartCountdown = 0;
    m_autoHuntStuckCounter = 0;
    m_isAutoHuntStayNearStart = false;
    m_isAutoHuntAttacking = false;

    m_autoAttackTargetVID = 0;
    // The game clock starts again at every connection's handshake: a time taken on the last
    // one's clock would hold back the first click or cancel of the next entry.
    m_lastClickActorTime = 0;
    m_lastFishingCancelTime = 0;
}

void CPythonPlayer::ClearSkillDict()
{
    // Drops only the index-to-slot map; the slot records in m_state stay. Lookups through
    // GetSkillSlotIndex fail until skills are bound again. Unlike Clear, this also empties the
    // attack queue and resets its limit.
    m_skillSlotByIndex.clear();
    m_attackQueueLimit = kMinAttackQueueLimit;
    m_attackQueue.clear();
    m_isOpenPrivateShop = false;
    m_isObserverMode = false;
    m_isConsumingStamina = false;
    m_currentStamina = 0.0f;
    m_staminaConsumptionPerSecond = 0.0f;
    m_autoAttackTargetVID = 0;
}

void CPythonPlayer::ClearReservedAction()
{
    m_reservedAction = RESERVED_ACTION_NONE;
    m_reserveTimer = 0.0f;
    m_reservedDestination = {};
    m_reservedTargetVID = 0;
    m_reservedItemVID = 0;
    m_reservedSkillSlot = 0;
    m_reservedSkillRange = 0.0f;
}

void CPythonPlayer::Update()
{
    __UpdateAutoHunt();
    ProcessInput();
    // SetModeByte accepts any byte, so the floor is applied here, before the queue step reads the
    // limit.
    if (m_attackQueueLimit < kMinAttackQueueLimit)
        m_attackQueueLimit = kMinAttackQueueLimit;
    __UpdateAttackQueue();
    CPythonPlayerEventHandler::GetSingleton().FlushVictimList();
    __UpdateCompass();
    UpdateStamina();
    __UpdateAutoAttack();
    __UpdateGuildArea();
}

void CPythonPlayer::UpdateStamina()
{
    if (!m_isConsumingStamina)
        return;
    const IAbstractApplication* application = IAbstractApplication::GetSingletonPtr();
    const float elapsed = application ? IAbstractApplication::GetSingleton().GetGlobalElapsedTime() : 0.0f;
    // The running amount stays a float because one frame drains only a fraction. From 100 at 20
    // per second, a 0.016 s frame leaves 99.68 and the point shows 99; subtracting from the
    // truncated point would lose the remainder every frame.
    m_currentStamina -= elapsed * m_staminaConsumptionPerSecond;
    SetStatus(POINT_STAMINA, static_cast<int64_t>(m_currentStamina));
    CallGameWindow("RefreshStamina");
}

void CPythonPlayer::CallGameWindow(const char* method) const
{
    if (m_gameWindow)
        m_gameWindow->Call(method, {});
}

void CPythonPlayer::CallGameWindow(const char* method, int64_t arg) const
{
    if (!m_gameWindow)
        return;
    const IPlayerGameWindow::TArg args[] = {arg};
    m_gameWindow->Call(method, args);
}

void CPythonPlayer::SetName(const char* name)
{
    // Null becomes an empty name, as std::string must not be given a null pointer. GetName hands
    // out c_str(), so pointers taken earlier may dangle after this assignment.
    m_name = name ? name : "";
}

void CPythonPlayer::SetMainInstanceName(const char* name)
{
    m_mainInstanceName = name ? name : "";
}

bool CPythonPlayer::SetMouseFunc(uint32_t button, uint32_t func)
{
    if (button >= MBT_NUM)
        return false;
    m_mouseFunc[button] = func;
    return true;
}

uint32_t CPythonPlayer::GetMouseFunc(uint32_t button) const
{
    // The 0 for a refused button equals MBF_SMART, so a caller cannot tell the two apart by the
    // result.
    if (button >= MBT_NUM)
        return 0;
    return m_mouseFunc[button];
}

void CPythonPlayer::SetStatus(uint32_t index, int64_t value)
{
    if (index >= POINT_MAX_NUM)
    {
        TraceError("CPythonPlayer::SetStatus - Set Status Type Error");
        return;
    }
    if (index == POINT_LEVEL)
    {
        if (CInstanceBase* main = GetMainInstance())
        {
            const auto level = static_cast<uint32_t>(value);
            main->SetLevel(level);
            main->UpdateTextTailLevel(level);
        }
    }
    // Must be stored before the switch, since UpdateBattleStatus reads its inputs from this array.
    m_state.points[index] = value;
    // Some of these points are results as well as triggers. A value set for evade rate, hit rate,
    // attack or weapon power is overwritten at once by the recomputation.
    switch (index)
    {
    case POINT_LEVEL:
    case POINT_ST:
    case POINT_DX:
    case POINT_IQ:
    case POINT_EVADE_RATE:
    case POINT_ATT_MIN:
    case POINT_ATT_MAX:
    case POINT_MIN_WEP:
    case POINT_MAX_WEP:
    case POINT_HIT_RATE: UpdateBattleStatus(); break;
    default: break;
    }
}

int64_t CPythonPlayer::GetStatus(uint32_t index)
{
    if (index >= POINT_MAX_NUM)
    {
        TraceError("CPythonPlayer::GetStatus - Get Status Type Error");
        return 0;
    }
    return m_state.points[index];
}

void CPythonPlayer::UpdateBattleStatus()
{
    // Writes the array directly; going through SetStatus would call this method again without end.
    auto& points = m_state.points;
    const int64_t level = points[POINT_LEVEL];
    const int64_t st = points[POINT_ST];
    const int64_t dx = points[POINT_DX];
    const int64_t iq = points[POINT_IQ];

    points[0] = 0;
    // Multiplies before the integer division to keep precision: dx 90 gives 5550 / 185 = 30.
    points[POINT_EVADE_RATE] = Div(Add(Mul(60, dx), 150), Add(dx, 95));

    // The cap of 90 makes 100 the highest hit rate: (90 + 210) * 100 / 300. Level 30 with dx 60
    // gives 50, hence a rate of 26000 / 300 = 86.
    int64_t hitValue = Div(Add(Mul(2, level), Mul(4, dx)), 6);
    if (hitValue > 90)
        hitValue = 90;
    const int64_t hitRate = Div(Mul(Add(hitValue, 210), 100), 300);
    points[POINT_HIT_RATE] = hitRate;

    const int64_t add = m_addWeaponPower;
    points[POINT_MIN_WEP] = Add(add, m_minWeaponPower);
    points[POINT_MAX_WEP] = Add(add, m_maxWeaponPower);
    points[POINT_MIN_MAGIC_WEP] = Add(add, m_minMagicWeaponPower);
    points[POINT_MAX_MAGIC_WEP] = Add(add, m_maxMagicWeaponPower);

    // Races 1 and 5 weigh in dx, 3 and 7 iq; for others st counts twice, so statAttack becomes 2 *
    // st.
    int64_t raceStat = st;
    if (m_race == 1 || m_race == 5)
        raceStat = dx;
    else if (m_race == 3 || m_race == 7)
        raceStat = iq;
    const int64_t statAttack = Div(Add(Mul(4, st), Mul(2, raceStat)), 3);
    // Hit rate scales stats and weapon but not the level part. With level 30, statAttack 120,
    // power 40, add 10 and hit rate 86: 60 + (120 + 100) * 86 / 100 = 249.
    const auto totalAttack = [&](int64_t power) {
        const int64_t weapon = Mul(2, Add(power, add));
        return Add(Mul(2, level), Div(Mul(Add(statAttack, weapon), hitRate), 100));
    };
    points[POINT_ATT_MIN] = totalAttack(m_minWeaponPower);
    points[POINT_ATT_MAX] = totalAttack(m_maxWeaponPower);
}

void CPythonPlayer::SetWeaponPower(int32_t minPower, int32_t maxPower, int32_t minMagicPower, int32_t maxMagicPower,
                                   int32_t addPower)
{
    // All five powers are stored before the single recomputation, so the points never mix old and
    // new weapon values.
    m_minWeaponPower = minPower;
    m_maxWeaponPower = maxPower;
    m_minMagicWeaponPower = minMagicPower;
    m_maxMagicWeaponPower = maxMagicPower;
    m_addWeaponPower = addPower;
    UpdateBattleStatus();
}

void CPythonPlayer::StartStaminaConsume(uint32_t consumptionPerSecond, uint32_t currentStamina)
{
    m_isConsumingStamina = true;
    m_staminaConsumptionPerSecond = static_cast<float>(consumptionPerSecond);
    m_currentStamina = static_cast<float>(currentStamina);
    SetStatus(POINT_STAMINA, currentStamina);
}

void CPythonPlayer::StopStaminaConsume(uint32_t currentStamina)
{
    m_isConsumingStamina = false;
    m_staminaConsumptionPerSecond = 0.0f;
    // The given amount replaces the locally counted estimate, so drift from the frame-by-frame
    // drain ends here.
    m_currentStamina = static_cast<float>(currentStamina);
    SetStatus(POINT_STAMINA, currentStamina);
}

CInstanceBase* CPythonPlayer::GetMainInstance()
{
    IAbstractCharacterManager* characters = IAbstractCharacterManager::GetSingletonPtr();
    return characters ? characters->GetInstancePtr(m_mainCharacterIndex) : nullptr;
}

void CPythonPlayer::GetMainCharacterPosition(TPixelPosition* position)
{
    // position must not be null: every path writes through it.
    if (CInstanceBase* main = GetMainInstance())
    {
        main->GetPixelPosition(position);
        return;
    }
    *position = TPixelPosition{};
    if (const IAbstractApplication* application = IAbstractApplication::GetSingletonPtr())
        application->GetCenterPosition(&position->x, &position->y, &position->z);
}

uint32_t CPythonPlayer::GetGuildID()
{
    const CInstanceBase* main = GetMainInstance();
    return main ? main->GetGuildID() : UINT32_MAX;
}

uint8_t CPythonPlayer::GetPKMode()
{
    const CInstanceBase* main = GetMainInstance();
    return main ? main->GetPKMode() : 0;
}

void CPythonPlayer::NotifyDeletingCharacterInstance(uint32_t vid)
{
    // Without this, m_targetVID would go on naming a character that is being deleted.
    if (vid == m_targetVID)
        SetTarget(0, true);
}

void CPythonPlayer::NotifyCharacterDead(uint32_t vid)
{
    if (vid == m_mainCharacterIndex)
        m_mainCharacterIndex = 0;
}

void CPythonPlayer::NotifyChangePKMode()
{
    CallGameWindow("OnChangePKMode");
}

void CPythonPlayer::SetComboSkillFlag(bool on)
{
    uint32_t slot = 0;
    // The lookup and level checks also guard switching off, so an unbound or unlearned combo skill
    // leaves both the instance and the slot untouched.
    if (!GetSkillSlotIndex(kComboSkillIndex, &slot))
    {
        TraceError("CPythonPlayer::SetComboSkillFlag(killIndex=%u) - Can't Find Slot Index", kComboSkillIndex);
        return;
    }
    const int32_t level = GetSkillLevel(slot);
    if (level <= 0)
    {
        TraceError("CPythonPlayer::SetComboSkillFlag(skillIndex=%u, skillLevel=%d) - Invalid Combo Skill Level",
                   kComboSkillIndex, level);
        return;
    }
    CInstanceBase* main = GetMainInstance();
    if (!main)
        return;
    if (on)
    {
        // Combo types stop at 2: level 1 gives 1, level 5 gives 2.
        main->SetComboType(static_cast<uint16_t>(std::min(level, 2)));
        ActivavteSkill(slot);
        return;
    }
    main->SetComboType(0);
    DeactivavteSkill(slot);
}

void CPythonPlayer::StopAndClearActions()
{
    // The reservation and auto-attack target go even when there is no main character to stop. The
    // selected target is kept.
    ClearReservedAction();
    m_autoAttackTargetVID = 0;
    if (CInstanceBase* main = GetMainInstance())
        main->Stop();
}

void CPythonPlayer::StartEmotionProcess()
{
    // Pending actions are dropped first, otherwise the next Update could carry on with them during
    // the emotion. The flag holds until EndEmotionProcess or Clear.
    ClearReservedAction();
    m_autoAttackTargetVID = 0;
    m_isEmotionProcess = true;
}
