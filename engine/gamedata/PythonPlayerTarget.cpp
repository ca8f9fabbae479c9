// The main character's target and the ground items it picks up.
#include "gamedata/PythonPlayer.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "gamedata/PythonItem.h"
#include "gamedata/PythonPlayerEventHandler.h"
#include "interface/AbstractCharacterManager.h"
#include "interface/AbstractGameRequests.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

namespace
{
constexpr uint32_t kForcedTargetHoldMs = 2000;
constexpr uint32_t kTargetHoldMs = 1000;
constexpr uint32_t kAntiFlagDrop = 128;
constexpr uint32_t kAntiFlagGive = 8192;
constexpr float kPickRange = 300.0f;
constexpr float kMountedPickRange = 500.0f;

// The bow handler keeps a raw pointer to the target: it forgets it with the target, so that a
// removed character is never reached through it.
void ForgetBowTarget(CInstanceBase* main)
{
    CPythonPlayerEventHandler::GetSingleton().GetNormalBowAttackFlyEventHandler(main, nullptr);
}

void SendTarget(uint32_t vid)
{
    if (IAbstractGameRequests* requests = IAbstractGameRequests::GetSingletonPtr())
        requests->SendTargetPacket(vid);
}
} // namespace

// Id 0 stands for no character, so the callers can pass an empty target id and get null back.
CInstanceBase* CPythonPlayer::__GetInstance(uint32_t vid)
{
    IAbstractCharacterManager* characters = IAbstractCharacterManager::GetSingletonPtr();
    return characters && vid != 0 ? characters->GetInstancePtr(vid) : nullptr;
}

CInstanceBase* CPythonPlayer::__GetTargetInstance()
{
    return __GetInstance(m_targetVID);
}

// Together with __GetDeadTargetInstance this splits the current target by state, so for one target
// at most one of the two returns it.
CInstanceBase* CPythonPlayer::__GetAliveTargetInstance()
{
    CInstanceBase* target = __GetTargetInstance();
    return target && !target->IsDead() ? target : nullptr;
}

CInstanceBase* CPythonPlayer::__GetDeadTargetInstance()
{
    CInstanceBase* target = __GetTargetInstance();
    return target && target->IsDead() ? target : nullptr;
}

CInstanceBase* CPythonPlayer::__GetPickedInstance()
{
    CPythonCharacterManager* characters = CPythonCharacterManager::InstancePtr();
    return characters ? characters->GetPickedInstancePtr() : nullptr;
}

// Changes the target and keeps the effect, the fly target, the bow handler and the server in step.
// Id 0 clears the target by way of the branch for a missing character.
void CPythonPlayer::SetTarget(uint32_t vid, bool forced)
{
    CInstanceBase* main = GetMainInstance();
    // This applies to forced changes too: while the motion is not free for events, the target
    // stays as it is.
    if (!main || !main->GetGraphicThingInstanceRef().IsMotionEventFree())
        return;

    const uint32_t now = GetGameMilliseconds();
    if (vid == m_targetVID)
    {
        // Choosing yourself while you are already the target removes the target. For another
        // character, choosing it again only renews the hold time, and nothing is sent.
        if (vid != 0 && vid == m_mainCharacterIndex)
        {
            main->DetachTargetEffect();
            main->ClearFlyTarget();
            ForgetBowTarget(main);
            m_targetVID = 0;
            SendTarget(0);
            return;
        }
        m_targetHoldTime = now + kTargetHoldMs;
        return;
    }

    // A forced change at 10000 holds until 12000: an unforced one at 11500 is ignored, while one
    // at 12000 is accepted and holds until 13000.
    if (forced)
        m_targetHoldTime = now + kForcedTargetHoldMs;
    else if (now < m_targetHoldTime)
        return;
    else
        m_targetHoldTime = now + kTargetHoldMs;

    // This must run before m_targetVID changes, since the old target is looked up through it.
    if (CInstanceBase* old = __GetTargetInstance())
        old->DetachTargetEffect();

    CInstanceBase* target = __GetInstance(vid);
    // A character that is gone or cannot be targeted leaves no target at all; the previous one is
    // not restored.
    if (!target || !target->IsTargetableInstance())
    {
        m_targetVID = 0;
        main->ClearFlyTarget();
        ForgetBowTarget(main);
        SendTarget(0);
        return;
    }
    m_targetVID = vid;
    target->AttachTargetEffect();
    main->SetFlyTarget(*target);
    CPythonPlayerEventHandler& handler = CPythonPlayerEventHandler::GetSingleton();
    // The handler is set up for the new target before it is attached to the main character, so
    // that bow attacks report against the right one.
    main->GetGraphicThingInstanceRef().SetFlyEventHandler(handler.GetNormalBowAttackFlyEventHandler(main, target));
    SendTarget(vid);
}

// Clears the target at once, without the motion and hold time checks of SetTarget, and also works
// when there is no main character.
void CPythonPlayer::__ClearTarget()
{
    if (m_targetVID == 0)
        return;
    CInstanceBase* main = GetMainInstance();
    if (main)
        main->ClearFlyTarget();
    ForgetBowTarget(main);
    // The effect is removed while m_targetVID still holds the id; after the reset the lookup would
    // return null.
    if (CInstanceBase* target = __GetTargetInstance())
        target->DetachTargetEffect();
    m_targetVID = 0;
    SendTarget(0);
}

// Updates for characters other than the target are ignored. If the target can no longer be used,
// its board is closed, otherwise it is refreshed.
void CPythonPlayer::NotifyCharacterUpdate(uint32_t vid)
{
    if (vid != m_targetVID)
        return;
    CInstanceBase* target = __GetInstance(vid);
    if (GetMainInstance() && target && target->IsTargetableInstance())
    {
        CallGameWindow("RefreshTargetBoardByVID", vid);
        return;
    }
    // Forced, because an unforced call could be ignored while the hold time is running.
    SetTarget(0, true);
    CallGameWindow("CloseTargetBoard");
}

// Opens nothing itself; it only answers whether the character is a player or a building, and is
// false for an unknown id.
bool CPythonPlayer::OpenCharacterMenu(uint32_t vid)
{
    CInstanceBase* instance = __GetInstance(vid);
    return instance && (instance->IsPC() || instance->IsBuilding());
}

// Requests every item in the close item list, not just the nearest. Ownership is judged for each
// one in SendClickItemPacket.
void CPythonPlayer::PickCloseItem()
{
    CInstanceBase* main = GetMainInstance();
    CPythonItem* items = CPythonItem::InstancePtr();
    if (!main || !items)
        return;
    TPixelPosition position;
    main->GetPixelPosition(&position);
    uint32_t closest = 0;
    items->GetCloseItem(position, &closest, main->IsMountingHorse() ? kMountedPickRange : kPickRange);
    // The list is copied: a pick-up request may change the ground items.
    const std::vector<uint32_t> close = items->GetCloseItemList();
    for (uint32_t itemVID : close)
        SendClickItemPacket(itemVID);
}

void CPythonPlayer::SendClickItemPacket(uint32_t itemVID)
{
    if (m_isObserverMode)
        return;
    CPythonItem* items = CPythonItem::InstancePtr();
    std::string owner;
    if (!items || !items->GetOwnership(itemVID, &owner))
        return;
    // An item without an owner, or owned by the main character, goes straight to the request. Only
    // someone else's item needs its record, to see whether a party member's item may be taken.
    if (!owner.empty() && owner != m_name)
    {
        CItemManager* manager = CItemManager::InstancePtr();
        CItemData* item = nullptr;
        if (!manager || !manager->GetItemDataPointer(items->GetGroundItemVnum(itemVID), &item))
        {
            TraceError("CPythonPlayer::SendClickItemPacket(dwIID=%u) : Non-exist item.", itemVID);
            return;
        }
        if (!IsPartyMemberByName(owner.c_str()) || item->IsAntiFlag(kAntiFlagDrop | kAntiFlagGive))
        {
            CallGameWindow("OnCannotPickItem");
            return;
        }
    }
    if (IAbstractGameRequests* requests = IAbstractGameRequests::GetSingletonPtr())
        requests->SendItemPickUpPacket(itemVID);
}
