// The main character's requests around the quick slots, emotions, fishing and clicks on other
// characters, the compass arrow, the guild-area notice and the binding of the main actor to
// its event handler.
#include "gamedata/PythonPlayer.h"

#include "actor/InstanceBase.h"
#include "base/Degree.h"
#include "base/LogFile.h"
#include "base/Timer.h"
#include "gamedata/PlayerGameWindow.h"
#include "gamedata/PythonMiniMap.h"
#include "gamedata/PythonPlayerEventHandler.h"
#include "interface/AbstractGameRequests.h"
#include "model/EffectManager.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
constexpr uint32_t kFishingCancelGapMs = 500;
constexpr uint32_t kClickActorGapMs = 1000;
constexpr uint32_t kCompassShowGapMs = 20000;
// Compared with the sum of the x and y distances, in the units of the pixel positions.
constexpr int32_t kCompassArrivedDistance = 10000;
// Delete requests accept global indices 0 to 31.
constexpr uint32_t kTaskBarQuickSlotCount = 32;
constexpr char kCompassEffect[] = "d:/quor vuva/effect/etc/compass/appear_middle.mse";

IAbstractGameRequests* Requests()
{
    return IAbstractGameRequests::GetSingletonPtr();
}
} // namespace

// Without a game window the call is silently dropped, so callers need no check of their own. The
// arguments are copied into a vector because Call takes one.
void CPythonPlayer::CallGameWindowArgs(const char* method, TGameWindowArgs args) const
{
    if (!m_gameWindow)
        return;
    const std::vector<IPlayerGameWindow::TArg> values(args.begin(), args.end());
    m_gameWindow->Call(method, values);
}

// The window method receives the main character index first and then the key naming the reason.
void CPythonPlayer::NotifyRefusal(const char* method, const char* key)
{
    CallGameWindowArgs(method, {int64_t{m_mainCharacterIndex}, std::string(key)});
}

// --- Main actor ---------------------------------------------------------------------------------

void CPythonPlayer::SetMainCharacterIndex(uint32_t vid)
{
    // Stored before the update, which ignores the vid it is given and looks up the main instance
    // itself.
    m_mainCharacterIndex = vid;
    UpdateMainActorState(vid, true);
}

// In camera mode the event handler is left as it is. Without a main instance nothing is bound, so
// a later call has to do it.
void CPythonPlayer::UpdateMainActorState(uint32_t /*vid*/, bool /*flag*/)
{
    if (m_isCameraMode)
        return;
    if (CInstanceBase* main = GetMainInstance())
        main->SetEventHandler(&CPythonPlayerEventHandler::GetSingleton());
}

// --- Quick-slot requests ------------------------------------------------------------------------

void CPythonPlayer::RequestAddLocalQuickSlot(uint32_t local, uint32_t type, uint32_t position)
{
    // The index is relative to the shown page and is turned into a global one for the packet. Type
    // and position travel as bytes, so they must lie within 0 to 255.
    if (local >= QUICKSLOT_PAGE_SIZE)
        return;
    if (IAbstractGameRequests* requests = Requests())
        requests->SendQuickSlotAddPacket(static_cast<uint8_t>(LocalQuickSlotIndexToGlobalQuickSlotIndex(local)),
                                         static_cast<uint8_t>(type), static_cast<uint8_t>(position));
}

// Takes the first free slot of the current page only; when that page is full, nothing is sent and
// the caller is not told.
void CPythonPlayer::RequestAddToEmptyLocalQuickSlot(uint32_t type, uint32_t position)
{
    for (uint32_t local = 0; local < QUICKSLOT_PAGE_SIZE; ++local)
    {
        uint32_t slotType = 0;
        uint32_t slotPosition = 0;
        GetLocalQuickSlot(local, &slotType, &slotPosition);
        if (slotType == SLOT_TYPE_NONE)
        {
            RequestAddLocalQuickSlot(local, type, position);
            return;
        }
    }
}

void CPythonPlayer::RequestDeleteGlobalQuickSlot(uint32_t global)
{
    if (global >= kTaskBarQuickSlotCount)
        return;
    if (IAbstractGameRequests* requests = Requests())
        requests->SendQuickSlotDelPacket(static_cast<uint8_t>(global));
}

void CPythonPlayer::RequestMoveGlobalQuickSlotToLocalQuickSlot(uint32_t global, uint32_t local)
{
    // Both indices travel as bytes: out-of-range ones would name another slot.
    if (global >= QUICKSLOT_MAX_NUM || local >= QUICKSLOT_PAGE_SIZE)
        return;
    IAbstractGameRequests* requests = Requests();
    // Only a failed send is traced; a missing request interface passes silently.
    if (requests &&
        !requests->SendQuickSlotSwapPacket(static_cast<uint8_t>(global),
                                           static_cast<uint8_t>(LocalQuickSlotIndexToGlobalQuickSlotIndex(local))))
        Tracen("SendQuickSlotSwapPacket Error");
}

// The slot's type decides what its position means: an inventory cell, a skill slot or an emotion
// number. Empty slots and other types do nothing.
void CPythonPlayer::RequestUseLocalQuickSlot(uint32_t local)
{
    if (local >= QUICKSLOT_PAGE_SIZE)
        return;
    uint32_t type = 0;
    uint32_t position = 0;
    GetLocalQuickSlot(local, &type, &position);
    switch (type)
    {
    case SLOT_TYPE_INVENTORY:
        if (IAbstractGameRequests* requests = Requests())
            requests->SendItemUsePacket(TItemPos{INVENTORY, static_cast<uint16_t>(position)});
        break;
    case SLOT_TYPE_SKILL: ClickSkillSlot(position); break;
    case SLOT_TYPE_EMOTION: CallGameWindow("BINARY_ActEmotion", position); break;
    default: break;
    }
}

// Goes through the slots of all pages and does not stop at the first match, so an entry placed in
// two slots causes two delete packets. The loop itself leaves m_state unchanged.
void CPythonPlayer::RemoveQuickSlotByValue(uint32_t type, uint32_t position)
{
    IAbstractGameRequests* requests = Requests();
    if (!requests)
        return;
    for (uint32_t global = 0; global < QUICKSLOT_MAX_NUM; ++global)
    {
        const TQuickSlot& slot = m_state.quickSlots[global];
        if (slot.type == type && slot.position == position)
            requests->SendQuickSlotDelPacket(static_cast<uint8_t>(global));
    }
}

// --- Emotions, fishing and clicks ----------------------------------------------------------------

void CPythonPlayer::ActEmotion(uint32_t /*emotion*/)
{
    // A living target is required. Without one the window gets the NEED_TARGET refusal and no chat
    // line is sent.
    CInstanceBase* target = __GetAliveTargetInstance();
    if (!target)
    {
        NotifyRefusal("OnCannotShotError", "NEED_TARGET");
        return;
    }
    const std::string line = "/kiss " + target->GetNameString();
    if (IAbstractGameRequests* requests = Requests())
        requests->SendChatPacket(line.c_str(), 0);
}

// One command serves both ends of fishing: it sends 0 while the character waits for a catch, and
// otherwise sends the direction to cast in.
void CPythonPlayer::NEW_Fishing()
{
    CInstanceBase* main = GetMainInstance();
    if (!main)
        return;
    IAbstractGameRequests* requests = Requests();
    // Tested before CanAct, so ending the wait does not depend on the character being free to act.
    if (main->IsFishingWaitMotion())
    {
        if (requests)
            requests->SendFishingPacket(0);
        return;
    }
    if (!main->CanAct() || !main->IsFishingMode())
        return;
    float rotation = 0.0f;
    // No usable direction means the place is wrong for fishing; the window is told and no packet
    // goes out.
    if (!main->GetFishingRot(&rotation))
    {
        CallGameWindow("OnFishingWrongPlace");
        return;
    }
    if (requests)
        requests->SendFishingPacket(static_cast<int>(rotation));
}

// Returns true only when the character was in the waiting motion and the gap since the last cancel
// had passed.
bool CPythonPlayer::CancelFishing()
{
    CInstanceBase* main = GetMainInstance();
    if (!main || !main->IsFishingWaitMotion())
        return false;
    const uint32_t now = GetGameMilliseconds();
    // Zero means no cancel yet. The unsigned difference stays right when the clock wraps. After a
    // cancel at 10000, one at 10400 is refused and one at 10500 goes through.
    if (m_lastFishingCancelTime != 0 && now - m_lastFishingCancelTime < kFishingCancelGapMs)
        return false;
    m_lastFishingCancelTime = now;
    if (IAbstractGameRequests* requests = Requests())
        requests->SendFishingPacket(0);
    return true;
}

void CPythonPlayer::__SendClickActorPacket(CInstanceBase& instance)
{
    CInstanceBase* main = GetMainInstance();
    // Checked before the time gap, so a refused click from the mount does not use up the second
    // and a proper click can follow at once.
    if (main && main->IsRidingSpecialMount() && instance.IsSpecialNPCVnum())
    {
        CallGameWindow("OnCannotMining");
        return;
    }
    const uint32_t now = GetGameMilliseconds();
    // The gap is shared by all characters: after a click at 5000, a click on anyone is dropped
    // until 6000.
    if (m_lastClickActorTime != 0 && now - m_lastClickActorTime < kClickActorGapMs)
        return;
    m_lastClickActorTime = now;
    if (IAbstractGameRequests* requests = Requests())
        requests->SendOnClickPacket(instance.GetVirtualID());
}

// --- Compass and guild area --------------------------------------------------------------------

void CPythonPlayer::ShowCompassEffect()
{
    // Stamped before the checks, so a failed attempt also waits out the full gap instead of being
    // retried on each update.
    m_compassLastShownTime = GetGameMilliseconds();
    CInstanceBase* main = GetMainInstance();
    CEffectManager* effects = CEffectManager::InstancePtr();
    if (!main || !effects)
        return;
    uint32_t effectID = 0;
    if (!effects->RegisterEffect2(kCompassEffect, &effectID, false))
        return;
    TPixelPosition position;
    main->GetPixelPosition(&position);
    const float direction = GetDegreeFromPositions(position.x, position.y, static_cast<float>(m_compassDestinationX),
                                                   static_cast<float>(m_compassDestinationY));
    // Turns the map direction into the effect's rotation: 90 stays 90, 180 becomes 0 and 0 becomes
    // 180. Starting from 540 keeps the value positive for directions up to 360, since fmod would
    // keep a negative sign.
    const float rotation = std::fmod(540.0f - direction, 360.0f);
    // The effect is placed with y negated, as its coordinates run opposite to the pixel position's
    // y.
    effects->CreateEffectByID(effectID, D3DXVECTOR3(position.x, -position.y, position.z),
                              D3DXVECTOR3(0.0f, 0.0f, rotation));
}

// Repeats the arrow while the compass is active and switches the compass off on arrival. Without a
// main instance it stays active and waits.
void CPythonPlayer::__UpdateCompass()
{
    if (!m_isCompassActive)
        return;
    CInstanceBase* main = GetMainInstance();
    if (!main)
        return;
    TPixelPosition position;
    main->GetPixelPosition(&position);
    // The sum of both axes, not the straight line: 6000 and 3000 give 9000 and count as arrived,
    // while 6000 and 5000 give 11000 and do not. The 64-bit values keep the subtraction from
    // overflowing.
    const int64_t distance = std::llabs(static_cast<int64_t>(position.x) - m_compassDestinationX) +
                             std::llabs(static_cast<int64_t>(position.y) - m_compassDestinationY);
    if (distance < kCompassArrivedDistance)
    {
        m_isCompassActive = false;
        return;
    }
    if (GetGameMilliseconds() - m_compassLastShownTime > kCompassShowGapMs)
        ShowCompassEffect();
}

// Tells the window only about changes. Going from -1 to 7 enters 7, from 7 to 9 enters 9 without
// an exit call, and from 9 to -1 exits.
void CPythonPlayer::__UpdateGuildArea()
{
    CInstanceBase* main = GetMainInstance();
    const CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr();
    if (!main || !minimap)
        return;
    TPixelPosition position;
    main->GetPixelPosition(&position);
    // The step through int32_t matters: converting a negative float straight to an unsigned type
    // is undefined, while a negative integer wraps in a defined way.
    const int32_t area = minimap->GetGuildAreaID(static_cast<uint32_t>(static_cast<int32_t>(position.x)),
                                                 static_cast<uint32_t>(static_cast<int32_t>(position.y)));
    if (area == m_guildAreaID)
        return;
    if (area == -1)
        CallGameWindow("BINARY_Guild_ExitGuildArea", -1);
    else
        CallGameWindow("BINARY_Guild_EnterGuildArea", area);
    // Remembering the area is what keeps the notice from repeating on the next update.
    m_guildAreaID = area;
}
