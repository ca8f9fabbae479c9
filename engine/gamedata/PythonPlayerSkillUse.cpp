// Using the main character's skills: the clicks on a skill, the checks that decide whether a
// skill may be used now, its target and range, the walk that brings an out-of-range target
// within reach, the skill motion, the request and the cool time.
#include "gamedata/PythonPlayer.h"

#include "actor/InstanceBase.h"
#include "base/LogFile.h"
#include "gamedata/PythonChat.h"
#include "gamedata/PythonGuild.h"
#include "interface/AbstractGameMap.h"
#include "interface/AbstractGameRequests.h"
#include "tables/PythonSkill.h"
#include "tables/SkillRecord.h"

#include <vector>

namespace
{
constexpr uint32_t kEmptyBottleVnum = 27995;
constexpr uint32_t kPoisonBottleVnum = 27996;
constexpr uint32_t kPointCastingSpeed = 21;
constexpr uint32_t kPointBowDistance = 34;
constexpr uint8_t kAttrBlock = 1;
constexpr float kSearchTargetRange = 2000.0f;
constexpr int32_t kRidingLevelForSkills = 20;

IAbstractGameRequests* Requests()
{
    return IAbstractGameRequests::GetSingletonPtr();
}

} // namespace

// A click either uses the skill or, for a non-standing skill while the right mouse button is set
// to skills, first makes it the current one; a second click on the same slot then reaches
// __UseSkill. Guild skills branch off before the CanUseSkill test and go through UseGuildSkill
// instead.
void CPythonPlayer::ClickSkillSlot(uint32_t slot)
{
    if (slot >= SKILL_SLOT_COUNT)
        return;
    const SSkillRecord* definition = __FindSkillDefinition(GetSkillIndex(slot));
    if (!definition)
        return;
    if (definition->GetType() == SSkillRecord::SKILL_TYPE_GUILD)
    {
        UseGuildSkill(slot);
        return;
    }
    if (!definition->CanUseSkill())
        return;

    if (definition->IsStandingSkill())
    {
        // A running toggle gets its request here with target 0 and without the cool time that
        // __SendUseSkill would start. Nothing is sent while the main character is using a skill,
        // and the return in both cases keeps the click from going on to __UseSkill.
        if (definition->IsToggleSkill() && IsSkillActive(slot))
        {
            CInstanceBase* main = GetMainInstance();
            if (main && !main->IsUsingSkill())
                if (IAbstractGameRequests* requests = Requests())
                    requests->SendUseSkillPacket(GetSkillIndex(slot), 0);
            return;
        }
    }
    else if (static_cast<int32_t>(slot) != m_currentSkillSlot && m_mouseFunc[MBT_RIGHT] == MBF_SKILL)
    {
        m_currentSkillSlot = static_cast<int32_t>(slot);
        CallGameWindow("ChangeCurrentSkill", slot);
        return;
    }
    __UseSkill(slot);
}

// With the right mouse button set to skills this only selects the slot and uses nothing. With
// another button setting the call counts as a click on the slot, provided a target is set.
void CPythonPlayer::ChangeCurrentSkillNumberOnly(uint32_t slot)
{
    if (slot >= SKILL_SLOT_COUNT)
        return;
    const SSkillRecord* definition = __FindSkillDefinition(GetSkillIndex(slot));
    if (!definition || !definition->CanUseSkill())
        return;
    if (m_mouseFunc[MBT_RIGHT] == MBF_SKILL)
    {
        m_currentSkillSlot = static_cast<int32_t>(slot);
        CallGameWindow("ChangeCurrentSkill", slot);
        return;
    }
    if (m_targetVID != 0)
    {
        ClickSkillSlot(slot);
        return;
    }
    NotifyRefusal("OnCannotUseSkill", "NEED_TARGET");
}

// Guild skills take a shorter path than __UseSkill: no target, range or spell point checks, just
// the character's state, the cool time and, for war skills, an enemy guild.
void CPythonPlayer::UseGuildSkill(uint32_t slot)
{
    CInstanceBase* main = GetMainInstance();
    if (!main || !main->CanUseSkill())
        return;
    if (slot >= SKILL_SLOT_COUNT)
    {
        TraceError("CPythonPlayer::UseGuildSkill(dwSkillSlotIndex=%u) It's not available skill slot number", slot);
        return;
    }
    const uint32_t skillIndex = GetSkillIndex(slot);
    const SSkillRecord* definition = __FindSkillDefinition(skillIndex);
    if (!definition)
        return;
    if (IsSkillCoolTime(slot))
    {
        NotifyRefusal("OnCannotUseSkill", "WAIT_COOLTIME");
        return;
    }
    if (definition->IsOnlyForGuildWar())
    {
        const CPythonGuild* guild = CPythonGuild::InstancePtr();
        if (!guild || !guild->HasEnemyGuild())
        {
            NotifyRefusal("OnCannotUseSkill", "ONLY_FOR_GUILD_WAR");
            return;
        }
    }
    // The motion comes straight from the record's motionIndex and plays once, without the grade
    // and loop count that __UseSkill works out. A failed motion is only logged here; the request
    // and the cool time still follow.
    if (!main->NEW_UseSkill(0, definition->motionIndex, 1, false))
        TraceError("CPythonPlayer::UseGuildSkill(%u) - pkInstMain->NEW_UseSkill - ERROR", skillIndex);
    if (IAbstractGameRequests* requests = Requests())
        requests->SendGuildUseSkillPacket(skillIndex, 0);
    __RunCoolTime(slot);
}

// Bosses count as 200 units nearer than they stand, so a boss at 1150 is measured as 950 and lies
// within a range of 1000. The result can drop below zero close to a boss, so use it only for
// comparing with a range.
float CPythonPlayer::__GetSkillDistance(CInstanceBase& main, CInstanceBase& target)
{
    float distance = main.GetDistance(target);
    if (CActorInstance::IsBossMonster(target.GetRace()))
        distance -= 200.0f;
    return distance;
}

// Looks at the character's state only, before any slot is examined, and refuses without a message.
bool CPythonPlayer::__CanUseSkill()
{
    CInstanceBase* main = GetMainInstance();
    if (!main || m_isObserverMode)
        return false;
    uint32_t ridingSlot = 0;
    // On a horse, skills need riding level 20 or a riding grade above normal: level 19 at normal
    // grade is refused, level 20 passes. If the riding skill has no slot, this test does not
    // apply.
    if (main->IsMountingHorse() && GetSkillSlotIndex(SKILL_INDEX_RIDING, &ridingSlot) &&
        GetSkillGrade(ridingSlot) == SKILL_GRADE_NORMAL && GetSkillLevel(ridingSlot) < kRidingLevelForSkills)
        return false;
    return main->CanUseSkill();
}

// Handles the skills that need no target, motion or usability check. True means the slot was dealt
// with, even if that was a refusal, so __UseSkill must stop there; false lets it carry on.
bool CPythonPlayer::__CheckSpecialSkill(uint32_t slot)
{
    const uint32_t skillIndex = GetSkillIndex(slot);
    if (skillIndex == SKILL_INDEX_FISHING)
    {
        CInstanceBase* main = GetMainInstance();
        if (main && main->IsFishingMode())
            NEW_Fishing();
        else
            NotifyRefusal("OnCannotUseSkill", "EQUIP_FISHING_ROD");
        return true;
    }
    uint32_t comboSlot = 0;
    // The request uses the slot found by the lookup. It goes directly to __SendUseSkill, so the
    // cool time starts but no motion is played.
    if (skillIndex == SKILL_INDEX_COMBO && GetSkillSlotIndex(SKILL_INDEX_COMBO, &comboSlot))
    {
        if (GetSkillLevel(comboSlot) > 0)
            __SendUseSkill(comboSlot, 0);
        else
            NotifyRefusal("OnCannotUseSkill", "NOT_YET_LEARN");
        return true;
    }
    return false;
}

bool CPythonPlayer::__HasItemAnywhere(uint32_t vnum) const
{
    // The lambda is generic so that it accepts each of the containers below whatever their type.
    // It compares the item number alone and stops at the first match.
    const auto holds = [vnum](const auto& records) {
        for (const TItemData& record : records)
            if (record.vnum == vnum)
                return true;
        return false;
    };
    return holds(m_state.inventory) || holds(m_state.dragonSoul) || holds(m_state.upgrade) || holds(m_state.book) ||
           holds(m_state.stone) || holds(m_state.change) || holds(m_state.giftBox);
}

// True means the skill must be refused. The order of the tests matters: the summon skill and a
// missing record pass first, then a zero cost is caught, and only then is the cost compared with
// the spell points.
bool CPythonPlayer::__CheckShortageSP(uint32_t slot) const
{
    const uint32_t skillIndex = GetSkillIndex(slot);
    if (skillIndex == SKILL_INDEX_SUMMON)
        return false;
    const SSkillRecord* definition = __FindSkillDefinition(skillIndex);
    if (!definition)
        return false;
    const int32_t needed = definition->GetNeedSP(GetSkillCurrentEfficientPercentage(slot));
    // Only a toggle may cost 0. For other skills a zero cost is taken as a sign of damaged game
    // data and blocks the skill.
    if (!definition->IsToggleSkill() && needed == 0)
    {
        if (CPythonChat* chat = CPythonChat::InstancePtr())
            chat->AppendChat(CPythonChat::CHAT_TYPE_INFO, "!!! Find strange game data. Please reinstall varek2.");
        return true;
    }
    const int64_t sp = m_state.points[POINT_SP];
    // Such a skill needs only something left to spend: with a cost of 80 and 50 points it is
    // allowed here, while an ordinary skill fails the last comparison.
    if (definition->CanUseIfNotEnough())
        return sp <= 0;
    // A cost of -1 marks a skill without a spell point check. It has to be tested before the final
    // comparison, although -1 would also pass that one for a balance of zero or more.
    if (needed == -1)
        return false;
    return needed > sp;
}

// Runs the checks that need no target. The first one that fails ends the method, so their order
// decides which reason the player is shown when several apply.
bool CPythonPlayer::__CheckSkillUsable(uint32_t slot)
{
    CInstanceBase* main = GetMainInstance();
    if (!main || slot >= SKILL_SLOT_COUNT)
        return false;
    const SSkillRecord* definition = __FindSkillDefinition(GetSkillIndex(slot));
    if (!definition)
        return false;

    if (main->IsMountingHorse() && !definition->IsHorseSkill())
    {
        NotifyRefusal("OnCannotUseSkill", "NOT_HORSE_SKILL");
        return false;
    }
    if (definition->IsHorseSkill() && !main->IsMountingHorse())
    {
        NotifyRefusal("OnCannotUseSkill", "HAVE_TO_RIDE");
        return false;
    }
    if (definition->IsAttackSkill() && main->IsInSafeArea())
    {
        NotifyRefusal("OnCannotUseSkill", "IN_SAFE");
        return false;
    }
    if (!definition->CanUseSkill())
        return false;
    if (definition->IsNeedEmptyBottle() && !__HasItemAnywhere(kEmptyBottleVnum))
    {
        NotifyRefusal("OnCannotUseSkill", "NEED_EMPTY_BOTTLE");
        return false;
    }
    if (definition->IsNeedPoisonBottle() && !__HasItemAnywhere(kPoisonBottleVnum))
    {
        NotifyRefusal("OnCannotUseSkill", "NEED_POISON_BOTTLE");
        return false;
    }
    if (main->IsFishingMode())
    {
        NotifyRefusal("OnCannotUseSkill", "REMOVE_FISHING_ROD");
        return false;
    }
    // The level test can be switched off through m_isLevelLimitCheck; a slot at level 0 then goes
    // on to the remaining checks.
    if (m_isLevelLimitCheck && GetSkillLevel(slot) <= 0)
    {
        NotifyRefusal("OnCannotUseSkill", "NOT_YET_LEARN");
        return false;
    }
    if (!definition->CanUseWithWeapon(main->GetWeaponType()))
    {
        NotifyRefusal("OnCannotUseSkill", "NOT_MATCHABLE_WEAPON");
        return false;
    }
    // Horse skills skip the arrow check even if their record asks for a bow.
    if (!definition->IsHorseSkill() && definition->IsNeedBow() && !__HasEnoughArrow())
        return false;

    // With this affect on, both branches return early. A charge skill skips the cool time, hit
    // point and spell point checks; other skills must still be off cool time but skip the two cost
    // checks.
    if (main->IsAffect(AFFECT_CHARGE_READY))
    {
        if (definition->IsChargeSkill())
            return true;
        if (IsSkillCoolTime(slot))
        {
            NotifyRefusal("OnCannotUseSkill", "WAIT_COOLTIME");
            return false;
        }
        return true;
    }
    if (IsSkillCoolTime(slot))
    {
        NotifyRefusal("OnCannotUseSkill", "WAIT_COOLTIME");
        return false;
    }
    // For skills paid in hit points, the figure from GetNeedSP is compared with POINT_HP. Having
    // exactly the needed amount is enough.
    if (definition->IsUseHPSkill() &&
        definition->GetNeedSP(GetSkillCurrentEfficientPercentage(slot)) > m_state.points[POINT_HP])
    {
        NotifyRefusal("OnCannotUseSkill", "NOT_ENOUGH_HP");
        return false;
    }
    if (__CheckShortageSP(slot))
    {
        NotifyRefusal("OnCannotUseSkill", "NOT_ENOUGH_SP");
        return false;
    }
    return true;
}

// True means the target can be hit from here. False means either a refusal or a walk that has just
// been reserved, so the caller must stop without reporting a failure of its own.
bool CPythonPlayer::__CheckSkillRange(CInstanceBase& main, CInstanceBase& target, uint32_t slot)
{
    const SSkillRecord* definition = __FindSkillDefinition(GetSkillIndex(slot));
    if (!definition)
        return false;
    // The bow distance point counts in steps of 100 units: a value of 3 with a target range of 700
    // gives 1000.
    float range = static_cast<float>(m_state.points[kPointBowDistance] * 100);
    range += static_cast<float>(definition->GetTargetRange());
    // A total of zero or less means the skill has no range limit. The blocked ground test further
    // down is skipped as well.
    if (range <= 0.0f)
        return true;

    if (__GetSkillDistance(main, target) >= range)
    {
        // While the same slot is already reserved, a repeated check must not send the charge
        // again; each send would also restart its cool time through __SendUseSkill.
        const bool alreadyReserved = m_reservedAction == RESERVED_ACTION_USE_SKILL && m_reservedSkillSlot == slot;
        // A charge goes out at once: the rush itself carries the character to the target.
        if (definition->IsChargeSkill() && !alreadyReserved)
            __SendUseSkill(slot, 0);
        // A distance equal to the range still counts as too far, so the walk aims 10 units closer:
        // for a range of 1000 it is reserved with 990. Ranges of 100 or less are kept as they are.
        __ReserveUseSkill(target.GetVirtualID(), slot, range > 100.0f ? range - 10.0f : range);
        return false;
    }

    // A target within reach is still refused if it stands on blocked ground. Without a map the
    // test is passed over.
    TPixelPosition position;
    target.GetPixelPosition(&position);
    IAbstractGameMap* map = IAbstractGameMap::GetSingletonPtr();
    if (map && map->isAttrOn(static_cast<float>(static_cast<int32_t>(position.x)),
                             static_cast<float>(static_cast<int32_t>(position.y)), kAttrBlock))
    {
        NotifyRefusal("OnCannotUseSkill", "CANNOT_APPROACH");
        return false;
    }
    return true;
}

// Gives a skill with several projectiles its further targets, both on the main character and on
// the server. Other victims come first, and what is left over is aimed at points.
void CPythonPlayer::__AddExtraFlyTargets(CInstanceBase& main, CInstanceBase& target, uint32_t slot)
{
    const SSkillRecord* definition = __FindSkillDefinition(GetSkillIndex(slot));
    if (!definition)
        return;
    // The count includes the main target. With a count of 5 and two other living victims, 4
    // remain: two go to the victims and two to points from GetArrowTargetPoint.
    const int32_t count = definition->GetTargetCount(GetSkillCurrentEfficientPercentage(slot));
    if (count <= 0)
        return;
    IAbstractGameRequests* requests = Requests();
    int32_t remaining = count - 1; // the target itself is the first

    // If the skill has neither a fan nor a circle range, the list stays empty and all remaining
    // shots go to points.
    std::vector<CInstanceBase*> victims;
    const float range = static_cast<float>(definition->GetTargetRange());
    if (definition->IsFanRange())
        main.GetAttackableInstancesInFront(range, target, &victims);
    else if (definition->IsCircleRange())
        main.GetAttackableInstances(range, &victims);
    for (CInstanceBase* victim : victims)
    {
        if (remaining <= 0)
            break;
        // The search may return the main target itself or dead characters; skipping them before
        // the decrement means they use up no shot.
        if (victim == &target || victim->IsDead())
            continue;
        main.AddFlyTarget(*victim);
        if (requests)
        {
            // The y axis is negated between the graphic position and the position in the packet.
            // Sending aim.y unchanged would put the point on the wrong side of the axis.
            const D3DXVECTOR3 aim = victim->GetGraphicThingInstanceRef().OnGetFlyTargetPosition();
            requests->SendAddFlyTargetingPacket(victim->GetVirtualID(), TPixelPosition{aim.x, -aim.y, aim.z});
        }
        --remaining;
    }
    for (; remaining > 0; --remaining)
    {
        // The point is fetched anew for each shot, and the same point goes to the character and
        // into the packet. The id 0 in the packet stands for a point instead of a character.
        TPixelPosition point;
        main.GetArrowTargetPoint(target, &point);
        main.AddFlyTarget(point);
        if (requests)
            requests->SendAddFlyTargetingPacket(0, point);
    }
}

// True means the use was dealt with: the request went out, a special skill was handled, or an open
// private shop swallowed it. False covers refusals, but also a toggle request and a walk just
// reserved, so it does not prove that nothing was sent.
bool CPythonPlayer::__UseSkill(uint32_t slot)
{
    if (m_isOpenPrivateShop)
        return true;
    if (!__CanUseSkill())
        return false;
    if (slot >= SKILL_SLOT_COUNT)
    {
        TraceError("CPythonPlayer::__UseSkill(dwSlotIndex=%u) It's not available skill slot number", slot);
        return false;
    }
    // This comes before the record lookup, so fishing and combo work without a skill record.
    if (__CheckSpecialSkill(slot))
        return true;
    const uint32_t skillIndex = GetSkillIndex(slot);
    const SSkillRecord* definition = __FindSkillDefinition(skillIndex);
    if (!definition)
    {
        TraceError("CPythonPlayer::__UseSkill(dwSlotIndex=%u) There is no skill data", slot);
        return false;
    }
    // An active toggle bypasses __CheckSkillUsable, so a cool time or a lack of spell points
    // cannot block this request. No cool time is started.
    if (definition->IsToggleSkill() && IsSkillActive(slot))
    {
        if (IAbstractGameRequests* requests = Requests())
            requests->SendUseSkillPacket(skillIndex, 0);
        return false;
    }
    if (!__CheckSkillUsable(slot))
        return false;
    CInstanceBase* main = GetMainInstance();
    if (!main)
    {
        TraceError("CPythonPlayer::__UseSkill(dwSlotIndex=%u) There is no main player", slot);
        return false;
    }
    // Tested after the usability checks, so their refusal messages still appear while a skill is
    // in use.
    if (main->IsUsingSkill())
        return false;

    CInstanceBase* target = nullptr;
    // Skills with none of these three traits leave target null and are sent with target id 0.
    if (definition->IsNeedTarget() || definition->CanChangeDirection() || definition->IsSearchTarget())
    {
        const auto findTarget = [&]() {
            return definition->IsNeedCorpse() ? __GetDeadTargetInstance() : __GetAliveTargetInstance();
        };
        // The current target has priority. If it is missing or in the wrong state, the character
        // under the cursor becomes the target and the search runs again, because SetTarget may
        // decline it and it may be alive where a corpse is needed.
        target = findTarget();
        if (!target)
        {
            if (CInstanceBase* picked = __GetPickedInstance())
                SetTarget(picked->GetVirtualID(), true);
            target = findTarget();
        }
        bool usedOnSelf = false;
        if (!target)
        {
            if (definition->IsSearchTarget())
            {
                CInstanceBase* victim = main->FindNearestVictim(kSearchTargetRange);
                if (!victim)
                {
                    NotifyRefusal("OnCannotUseSkill", "NEED_TARGET");
                    return false;
                }
                SetTarget(victim->GetVirtualID(), true);
                if (!__CheckSkillRange(*main, *victim, slot))
                    return false;
            }
            if (definition->CanUseForMe())
            {
                // The skill falls back on the main character, and usedOnSelf then skips the
                // alliance, safe area and range checks, which concern other characters.
                target = main;
                main->SetFlyTarget(*main);
                Tracen(" [ALERT] The target is set to yourself");
                usedOnSelf = true;
            }
            else
            {
                NotifyRefusal("OnCannotUseSkill", definition->IsNeedCorpse() ? "ONLY_FOR_CORPSE" : "NEED_TARGET");
                return false;
            }
        }

        if (!usedOnSelf)
        {
            // A friend here is a player the main character cannot attack. Anything else that is
            // not the main character either turns the skill back on the caster or is refused.
            if (definition->IsOnlyForAlliance())
            {
                if (target == main)
                {
                    if (!definition->CanUseForMe())
                    {
                        NotifyRefusal("OnCannotUseSkill", "CANNOT_USE_SELF");
                        return false;
                    }
                }
                else if (target->IsPC() && !main->IsAttackableInstance(*target))
                {
                    // Friends are measured by plain distance, without the boss allowance or the
                    // bow distance of __CheckSkillRange. A range of 0 means no limit.
                    const float range = static_cast<float>(definition->GetTargetRange());
                    if (range > 0.0f && main->GetDistance(*target) >= range)
                    {
                        __ReserveUseSkill(target->GetVirtualID(), slot, range);
                        return false;
                    }
                }
                else if (definition->CanUseForMe())
                {
                    target = main;
                    Tracen(" [ALERT] Used on you, and the enemy target is changed to yourself");
                }
                else
                {
                    NotifyRefusal("OnCannotUseSkill", "ONLY_FOR_ALLIANCE");
                    return false;
                }
            }
            else
            {
                if (target->IsInSafeArea())
                {
                    NotifyRefusal("OnCannotUseSkill", "CANNOT_ATTACK_ENEMY_IN_SAFE_AREA");
                    return false;
                }
                if (!main->IsAttackableInstance(*target))
                {
                    NotifyRefusal("OnCannotUseSkill", "CANNOT_ATTACK");
                    return false;
                }
                // This may reserve a walk to the target, so it comes last, once the target is
                // known to be a valid one.
                if (!__CheckSkillRange(*main, *target, slot))
                    return false;
            }
            main->SetFlyTarget(*target);
            if (target != main)
            {
                if (main->IsFlyTargetObject())
                    main->LookAtFlyTarget();
                else
                    main->LookAtInstance(*target);
            }
        }
    }

    // The facing is chosen in order: the target, the character under the cursor, then the ground
    // point under the cursor.
    if (definition->CanChangeDirection())
    {
        if (target && target != main)
        {
            main->LookAtInstance(*target);
        }
        else if (CInstanceBase* picked = __GetPickedInstance())
        {
            main->LookAtInstance(*picked);
        }
        else
        {
            TPixelPosition ground;
            if (__GetPickingPoint(&ground))
                main->LookAtPosition(ground);
            else
                TraceError("CPythonPlayer::__UseSkill(%u) - The screen direction settings should be as standard",
                           skillIndex);
        }
    }

    if (target)
        __AddExtraFlyTargets(*main, *target, slot);

    // The reservation is dropped only now because __CheckSkillRange reads it to recognise a
    // repeated attempt. From here on the skill is carried out and no walk is needed.
    ClearReservedAction();
    if (!definition->IsNoMotion())
    {
        const int32_t grade = GetSkillGrade(slot);
        const uint16_t motion = definition->GetMotionIndex(grade);
        const int32_t loops = definition->GetMotionLoopCount(GetSkillCurrentEfficientPercentage(slot));
        // The motion has to start before the request: if it fails, the return leaves the request
        // unsent and the cool time unstarted.
        if (!main->NEW_UseSkill(skillIndex, motion, static_cast<uint32_t>(loops), definition->IsMovingSkill()))
        {
            TraceError("CPythonPlayer::__UseSkill(%u) - pkInstMain->NEW_UseSkill - ERROR", skillIndex);
            return false;
        }
    }
    __SendUseSkill(slot, target ? target->GetVirtualID() : 0);
    return true;
}

// The cool time starts with the request, without waiting for an answer from the server.
void CPythonPlayer::__SendUseSkill(uint32_t slot, uint32_t targetVID)
{
    if (IAbstractGameRequests* requests = Requests())
        requests->SendUseSkillPacket(GetSkillIndex(slot), targetVID);
    __RunCoolTime(slot);
}

// Works out the cool time, stores it with the time of use in the slot's skill entry, and tells the
// game window.
void CPythonPlayer::__RunCoolTime(uint32_t slot)
{
    if (slot >= SKILL_SLOT_COUNT)
        return;
    const SSkillRecord* definition = __FindSkillDefinition(GetSkillIndex(slot));
    if (!definition)
    {
        TraceError("CPythonPlayer::__SendUseSkill(dwSkillSlotIndex=%u) - NOT CHECK", slot);
        return;
    }
    TSkillInstance& skill = m_state.skills[slot];
    uint32_t coolTime = static_cast<uint32_t>(definition->GetSkillCoolTime(skill.fcurEfficientPercentage));
    skill.fLastUsedTime = GetGameSeconds();

    const int64_t castingSpeed = m_state.points[kPointCastingSpeed];
    // A casting speed of 100 leaves the cool time unchanged. Below that it grows by the
    // difference, so 80 gives a factor of 120; above it shrinks in inverse proportion, so 150
    // gives 10000 / 150 = 66. The division is reached only for speeds above 100, so never with
    // zero.
    const int64_t difference = 100 - castingSpeed;
    int64_t factor = 100;
    if (difference > 0)
        factor = difference + 100;
    else if (difference < 0)
        factor = 10000 / castingSpeed;
    // The product is formed in 64 bits and the fraction is cut off: a cool time of 30 at factor 66
    // becomes 1980 / 100 = 19.
    coolTime = static_cast<uint32_t>(factor * coolTime / 100);
    skill.fCoolTime = static_cast<float>(coolTime);

    CallGameWindowArgs("RunUseSkillEvent", {int64_t{slot}, static_cast<double>(skill.fCoolTime)});
}
