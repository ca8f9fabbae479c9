// Attack input: normal attacks and combo chains with their input windows.
#include "actor/ActorInstance.h"

#include "actor/RaceData.h"
#include "actor/RaceMotionData.h"
#include "base/LogFile.h"

namespace
{
// Share of a motion that must have played before a new attack may cut it short. A motion of 1
// second opens after 0.9 seconds.
constexpr float kLateInputShare = 0.9f;
} // namespace

float CActorInstance::GetAttackingElapsedTime() const
{
    // Scaled by the playing speed, so the result is in the motion's own time and can be compared
    // with its input windows. Half a second at ratio 1.2 counts as 0.6.
    return (__GetLocalTime() - m_kCurMotion.fStartTime) * m_kCurMotion.fSpeedRatio;
}

uint16_t CActorInstance::GetComboType() const
{
    if (IsBowMode() || IsGeneralOrHorseMode() || IsRiding())
        return 0;
    return m_wComboType;
}

uint32_t CActorInstance::GetNormalAttackMotionKey() const
{
    uint16_t motion = 0;
    if (m_pkCurRaceData)
        m_pkCurRaceData->GetNormalAttackIndex(m_wcurMotionMode, &motion);
    // The mode sits from bit 24 up, the motion from bit 8 up, and the low eight bits stay zero.
    // Mode 2 with motion 14 gives 0x02000E00.
    return (uint32_t(m_wcurMotionMode) << 24) | (uint32_t(motion) << 8);
}

void CActorInstance::ClearComboPreInput()
{
    m_isPreInputCombo = 0;
    m_isLateInputCombo = 0;
}

void CActorInstance::__ClearCombo()
{
    // Index 0 means no step has run, so the next __RunNextCombo begins the chain at its first
    // entry.
    m_dwcurComboIndex = 0;
    m_isPreInputCombo = 0;
    m_pkCurRaceMotionData = nullptr;
}

bool CActorInstance::InputNormalAttackCommand(float rotation)
{
    bool allowed = __IsWaitMotion();
    // A running attack may be cut short only if its motion type is 1 and it is nearly over.
    if (!allowed && m_pkCurRaceMotionData && m_pkCurRaceMotionData->IsAttackingMotion() &&
        m_pkCurRaceMotionData->GetMotionAttackDataPointer()->iMotionType == 1)
        allowed = GetAttackingElapsedTime() > kLateInputShare * GetMotionDuration(m_kCurMotion.dwMotionKey);
    if (!allowed)
        return false;
    m_fAtkDirRot = rotation;
    NormalAttack(rotation, 0.1f);
    return true;
}

void CActorInstance::NormalAttack(float rotation, float blendTime)
{
    uint16_t motion = 0;
    if (!m_pkCurRaceData || !m_pkCurRaceData->GetNormalAttackIndex(m_wcurMotionMode, &motion))
        return;
    __RunComboMotion(motion, rotation, blendTime);
}

void CActorInstance::__RunComboMotion(uint16_t wMotion, float rotation, float blendTime)
{
    BlendRotation(rotation, blendTime);
    SetAdvancingRotation(rotation);
    InterceptOnceMotion(wMotion, blendTime, 0, m_fAttackSpeed);
    __OnAttack(wMotion);
    m_kPPosAtk = GetPixelPosition();
}

void CActorInstance::__RunNextCombo()
{
    // The index counts from 1 and is raised before use, so the first step of a chain reads array
    // entry 0.
    ++m_dwcurComboIndex;
    const uint16_t comboType = GetComboType();
    // An index whose low 16 bits are zero is turned away here, which also keeps the subtraction
    // below from wrapping around.
    if ((m_dwcurComboIndex & 0xFFFF) == 0)
    {
        Tracenf("CActorInstance::__RunNextCombo(wComboType=%d, wComboIndex=%d)", comboType, m_dwcurComboIndex);
        return;
    }

    const CRaceData::TComboData* combo = nullptr;
    if (!m_pkCurRaceData || !m_pkCurRaceData->GetComboDataPointer(m_wcurMotionMode, comboType, &combo) || !combo)
    {
        Tracenf("CActorInstance::__RunNextCombo(wComboType=%d, wComboIndex=%d) - "
                "m_pkCurRaceData->GetComboDataPointer(m_wcurMotionMode=%d, &pComboData) == Null",
                comboType, m_dwcurComboIndex, m_wcurMotionMode);
        return;
    }

    // With four entries, index 4 reads entry 3, while index 5 gives 4, fails the check and starts
    // no motion.
    const uint32_t arrayIndex = m_dwcurComboIndex - 1;
    if (arrayIndex >= combo->size())
    {
        Tracenf("CActorInstance::__RunNextCombo(wComboType=%d, wComboIndex=%d) - "
                "(dwComboArrayIndex=%d) >= (pComboData->ComboIndexVector.size()=%d)",
                comboType, m_dwcurComboIndex, arrayIndex, static_cast<int>(combo->size()));
        return;
    }

    // Uses the stored direction, so a queued step follows the latest input and not the one that
    // queued it.
    __RunComboMotion(static_cast<uint16_t>((*combo)[arrayIndex] & 0xFFFF), m_fAtkDirRot, 0.1f);
    // A mounted chain goes on with its second step after the last one.
    if (m_dwcurComboIndex == combo->size() && IsRiding())
        m_dwcurComboIndex = 1;
}

bool CActorInstance::InputComboAttackCommand(float rotation)
{
    // Stored before any check, so even an input that is turned down still steers a step already
    // queued.
    m_fAtkDirRot = rotation;
    if (m_isPreInputCombo)
        return false;

    if (!__IsComboing())
    {
        __RunNextCombo();
        return true;
    }

    const float elapsed = GetAttackingElapsedTime();
    // The windows are tested from the latest to the earliest. With pre-input 0.2, direct 0.4 and
    // limit 0.8, an input at 0.1 is ignored, at 0.3 queued, at 0.5 run at once and at 0.9 refused.
    if (__CanNextComboAttack())
    {
        if (elapsed > m_pkCurRaceMotionData->GetInputLimitTime())
        {
            // In bow mode a late input is remembered, and ComboProcess acts on it once the chain
            // has ended.
            if (IsBowMode())
                m_isLateInputCombo = 1;
            return false;
        }
        if (elapsed > m_pkCurRaceMotionData->GetDirectInputTime())
        {
            __RunNextCombo();
            return true;
        }
        if (elapsed > m_pkCurRaceMotionData->GetPreInputTime())
            m_isPreInputCombo = 1;
        // False means that no step started now, even when the input has just been queued.
        return false;
    }

    if (m_pkCurRaceMotionData && elapsed > kLateInputShare * m_pkCurRaceMotionData->GetMotionDuration())
    {
        __RunNextCombo();
        return true;
    }
    return false;
}

void CActorInstance::ComboProcess()
{
    if (__IsComboing())
    {
        if (!m_pkCurRaceMotionData)
        {
            Tracef("Attacking motion data is Null! : %d\n", m_dwcurComboIndex);
            __ClearCombo();
            return;
        }
        // A queued input waits until the direct input time has passed, then starts the next step
        // and is used up.
        if (m_isPreInputCombo && GetAttackingElapsedTime() > m_pkCurRaceMotionData->GetDirectInputTime())
        {
            __RunNextCombo();
            m_isPreInputCombo = 0;
        }
        return;
    }

    // The chain is over, so a queued step no longer has a motion to follow and is dropped.
    m_isPreInputCombo = 0;
    if (m_isLateInputCombo)
    {
        // A skill in use discards the late input, because the flag is cleared whether or not a
        // step started.
        if (!IsUsingSkill())
            __RunNextCombo();
        m_isLateInputCombo = 0;
    }
}
