// The main character driven by keys and mouse: walking by keys, by a held button or toward the
// mouse, attacking, clicking and pressing on characters, ground items and the ground, the
// actions reserved until the character is close enough, the automatic attack and the queue of
// stones.
#include "gamedata/PythonPlayer.h"

#include "actor/InstanceBase.h"
#include "actor/PythonCharacterManager.h"
#include "base/LogFile.h"
#include "gamedata/PythonItem.h"
#include "gamedata/PythonMiniMap.h"
#include "gamedata/PythonPlayerEventHandler.h"
#include "gamedata/PythonTextTail.h"
#include "gamedata/PythonZubrakShop.h"
#include "graphics/Camera.h"
#include "graphics/CameraManager.h"
#include "interface/AbstractApplication.h"
#include "interface/AbstractGameRequests.h"
#include "platform/input/Keyboard.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"
#include "tables/PythonSkill.h"
#include "tables/SkillRecord.h"
#include "world/PythonBackground.h"

#include <algorithm>
#include <cmath>

namespace
{
// DirectInput codes of the four arrow keys, matched in SetSingleDIKKeyState.
constexpr int kKeyUp = 200;
constexpr int kKeyDown = 208;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr float kDegreesPerRadian = 57.295776f;
// Distances to a ground item: a press up to 150 away picks it up at once, while a reserved pickup
// walks on until nearer than 20, or 110 on a horse.
constexpr float kItemPressReach = 150.0f;
constexpr float kReservedPickReach = 20.0f;
constexpr float kMountedReservedPickReach = 110.0f;
constexpr float kReservedMoveDelay = 0.1f;
// The wedding dress shape: a character wearing it does not fight.
constexpr uint32_t kShapeWeddingDress = 201;
constexpr uint16_t kMotionModeGeneral = 1;
constexpr uint16_t kMotionModeHorse = 9;
constexpr uint8_t kItemTypeWeapon = 1;
constexpr uint8_t kWeaponArrow = 6;
constexpr uint8_t kWeaponQuiver = 9;
constexpr uint16_t kArrowCell = 189;

float FrameSeconds()
{
    IAbstractApplication* application = IAbstractApplication::GetSingletonPtr();
    // Without an application the frame lasts zero seconds, so the reserved move's timer and the
    // camera turn stand still.
    return application ? application->GetGlobalElapsedTime() : 0.0f;
}

bool IsKeyDown(uint8_t key)
{
    uint8_t state[platform::kKeyCount] = {};
    // The high bit of a key's byte says that it is held; a failed read counts as not held.
    return platform::ReadKeyboardState(state) && (state[key] & 0x80) != 0;
}

CCamera* CurrentCamera()
{
    CCameraManager* cameras = CCameraManager::InstancePtr();
    return cameras ? cameras->GetCurrentCamera() : nullptr;
}

IAbstractGameRequests* Requests()
{
    return IAbstractGameRequests::GetSingletonPtr();
}

TPixelPosition PositionOf(CInstanceBase& instance)
{
    TPixelPosition position;
    instance.GetPixelPosition(&position);
    return position;
}
} // namespace

// --- Conditions -------------------------------------------------------------------------------

bool CPythonPlayer::IsAutoHuntActive() const
{
    const CPythonMiniMap* minimap = CPythonMiniMap::InstancePtr();
    return minimap && minimap->GetAutoHuntStatus();
}

bool CPythonPlayer::__CanMove()
{
    if (m_isEmotionProcess)
        return false;
    CInstanceBase* main = GetMainInstance();
    // Motion 137 permits walking even when CanMove refuses; NEW_MoveToDirection makes the same
    // exception for blocking motions.
    return main && (main->CanMove() || main->IsPlayingMotion137());
}

bool CPythonPlayer::__CanAttack()
{
    // Refusals from this method are silent, so callers that give up on false tell the player
    // nothing.
    if (m_isEmotionProcess || m_isObserverMode || m_isOpenPrivateShop)
        return false;
    CInstanceBase* main = GetMainInstance();
    if (!main || main->GetShape() == kShapeWeddingDress || main->IsRidingSpecialMount())
        return false;
    return main->CanAttack();
}

bool CPythonPlayer::__IsControlPressed()
{
    return IsKeyDown(platform::DIK_LCONTROL) || IsKeyDown(platform::DIK_RCONTROL);
}

bool CPythonPlayer::__IsLeftControlPressed()
{
    return IsKeyDown(platform::DIK_LCONTROL);
}

bool CPythonPlayer::__IsLeftShiftPressed()
{
    return IsKeyDown(platform::DIK_LSHIFT);
}

bool CPythonPlayer::__HasEnoughArrow()
{
    CItemManager* items = CItemManager::InstancePtr();
    CItemData* item = nullptr;
    const uint32_t vnum = GetItemIndex(TItemPos{INVENTORY, kArrowCell});
    if (items && items->GetItemDataPointer(vnum, &item) && item->GetType() == kItemTypeWeapon &&
        (item->GetSubType() == kWeaponArrow || item->GetSubType() == kWeaponQuiver))
        return true;
    // The callers shown here add their own OnCannotShot, so an empty arrow cell raises two
    // notices.
    NotifyRefusal("OnCannotShotError", "EMPTY_ARROW");
    return false;
}

bool CPythonPlayer::__CanShot(CInstanceBase& main, CInstanceBase& target)
{
    // The first failed check ends the test, so the player hears of one cause at a time: arrows,
    // then the shooter's place, then the target's.
    if (!__HasEnoughArrow())
    {
        NotifyRefusal("OnCannotShot", "EMPTY_ARROW");
        return false;
    }
    if (main.IsInSafeArea())
    {
        NotifyRefusal("OnCannotShot", "IN_SAFE");
        return false;
    }
    if (target.IsInSafeArea())
    {
        NotifyRefusal("OnCannotShot", "DEST_IN_SAFE");
        return false;
    }
    return true;
}

bool CPythonPlayer::__IsReservedChargeSkill() const
{
    // The reserved slot has a meaning only while a skill is reserved, so the action is tested
    // before the slot is looked up.
    if (m_reservedAction != RESERVED_ACTION_USE_SKILL)
        return false;
    const SSkillRecord* definition = __FindSkillDefinition(GetSkillIndex(m_reservedSkillSlot));
    return definition && definition->IsChargeSkill();
}

void CPythonPlayer::__ClearAutoAttackAndTarget()
{
    // Zero means no automatic target; left set, the id would let __UpdateAutoAttack reserve the
    // attack again.
    m_autoAttackTargetVID = 0;
    __ClearTarget();
    ClearReservedAction();
}

// --- Screen and camera --------------------------------------------------------------------------

float CPythonPlayer::__GetScreenAngle(float x, float y)
{
    IAbstractApplication* application = IAbstractApplication::GetSingletonPtr();
    const float centreX = application ? static_cast<float>(application->GetWidth()) / 2.0f : 0.0f;
    const float centreY = application ? static_cast<float>(application->GetHeight()) / 2.0f : 0.0f;
    float dx = x - centreX;
    float dy = y - centreY;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The exact centre has no direction; both offsets stay zero and the result below is 270, the
    // same as for a point to the right.
    if (length > 0.0f)
    {
        dx /= length;
        dy /= length;
    }
    // Angles run counterclockwise from the top of the screen: left is 90, down is 180, right is
    // 270 and straight up comes out as 360, which callers wrap. The sign of dy is turned because
    // screen y grows downward, and the clamp keeps acos defined when rounding passes 1.
    const float angle = std::acos(std::clamp(-dy, -1.0f, 1.0f)) * kDegreesPerRadian;
    return dx >= 0.0f ? 360.0f - angle : angle;
}

float CPythonPlayer::__GetMouseScreenRotation() const
{
    int32_t x = 0;
    int32_t y = 0;
    if (IAbstractApplication* application = IAbstractApplication::GetSingletonPtr())
        application->GetMousePosition(&x, &y);
    return __GetScreenAngle(static_cast<float>(x), static_cast<float>(y));
}

float CPythonPlayer::__GetCameraRotation() const
{
    // The character rotation that walks away from the camera: the view direction on the
    // ground, turned into the actor's rotation the way the actor measures a direction.
    const CCamera* camera = CurrentCamera();
    if (!camera)
        return 0.0f;
    const D3DXVECTOR3& view = camera->GetView();
    const float length = std::sqrt(view.x * view.x + view.y * view.y);
    // A view straight up or down has no direction on the ground, so zero stands in and the
    // division below is avoided.
    if (length <= 0.0f)
        return 0.0f;
    // A view along -y gives 0, along +x 90 and along +y 180; along -x acos gives 90 again, and the
    // test below turns it into 270.
    float angle = std::acos(std::clamp(-view.y / length, -1.0f, 1.0f)) * kDegreesPerRadian;
    if (view.x < 0.0f)
        angle = 360.0f - angle;
    return angle;
}

bool CPythonPlayer::__GetPickingPoint(TPixelPosition* position) const
{
    CPythonBackground* background = CPythonBackground::InstancePtr();
    D3DXVECTOR3 point;
    // On false the caller's position is left unwritten.
    if (!background || !background->GetPickingPoint(&point))
        return false;
    *position = TPixelPosition{point.x, -point.y, point.z};
    return true;
}

// --- Keys ---------------------------------------------------------------------------------------

void CPythonPlayer::SetSingleDIKKeyState(int key, bool pressed)
{
    if (m_isCameraMode)
    {
        m_isMouseWalking = false;
        return;
    }
    CInstanceBase* main = GetMainInstance();
    // During the fishing wait any key that arrives here, arrow or not, pressed or released,
    // cancels the fishing and does nothing more.
    if (main && main->IsFishingWaitMotion())
    {
        CancelFishing();
        return;
    }
    switch (key)
    {
    case kKeyUp: NEW_SetSingleDirKeyState(0, pressed); break;
    case kKeyDown: NEW_SetSingleDirKeyState(1, pressed); break;
    case kKeyLeft: NEW_SetSingleDirKeyState(2, pressed); break;
    case kKeyRight: NEW_SetSingleDirKeyState(3, pressed); break;
    default: break;
    }
}

void CPythonPlayer::NEW_SetSingleDirKeyState(int direction, bool pressed)
{
    if (m_isCameraMode || IsAutoHuntActive())
    {
        m_isMouseWalking = false;
        return;
    }
    switch (direction)
    {
    case 0: m_isUp = pressed; break;
    case 1: m_isDown = pressed; break;
    case 2: m_isLeft = pressed; break;
    case 3: m_isRight = pressed; break;
    default: return;
    }
    // Keys are tracked one by one, so letting one go keeps the others: with up and right held,
    // releasing up walks on to the right.
    m_isMultiKeyWalking = m_isUp || m_isDown || m_isLeft || m_isRight;
    NEW_SetMultiKeyState(m_isLeft, m_isRight, m_isUp, m_isDown);
}

void CPythonPlayer::NEW_SetMultiKeyState(bool left, bool right, bool up, bool down)
{
    // A refused walk is not lost: the direction flags are already set, and ProcessInput asks again
    // while they are.
    if (!__CanMove())
        return;
    if (m_isCameraMode)
    {
        m_isMouseWalking = false;
        return;
    }
    if (!(left || right || up || down))
    {
        NEW_Stop();
        return;
    }
    IAbstractApplication* application = IAbstractApplication::GetSingletonPtr();
    const float width = application ? static_cast<float>(application->GetWidth()) : 0.0f;
    const float height = application ? static_cast<float>(application->GetHeight()) : 0.0f;
    // The keys pick a point on the edge of the screen, with left winning over right and up over
    // down. A diagonal aims at a corner, so its angle follows the screen's shape: up and right at
    // 800 by 600 is the point (800, 0), offset (400, -300), which gives about 307 degrees.
    const float x = left ? 0.0f : (right ? 1.0f : 0.5f);
    const float y = up ? 0.0f : (down ? 1.0f : 0.5f);
    // Kept in a member because NEW_Attack turns the blow by the same angle while keys are held.
    m_keyRotation = __GetScreenAngle(x * width, y * height);
    if (!NEW_MoveToDirection(m_keyRotation))
        TraceError("CPythonPlayer::NEW_SetMultiKeyState - NEW_Move -> ERROR");
}

bool CPythonPlayer::NEW_MoveToDirection(float rotation)
{
    // True also covers the cases where the move is deliberately ignored; false means there is no
    // main character, which the key path logs as an error.
    if (m_isOpenPrivateShop)
        return true;
    // Steering by hand gives up the reserved action, even if a blocking motion then keeps the
    // character from moving.
    ClearReservedAction();
    CInstanceBase* main = GetMainInstance();
    if (!main)
        return false;
    if (main->IsBlockingMotion() && !main->IsPlayingMotion137())
        return true;

    float base = 0.0f;
    if (CCamera* camera = CurrentCamera())
    {
        base = __GetCameraRotation();
        if (m_isAutoCameraRotation)
        {
            // Folds the angle into -90 to 90, so that the camera turns fastest for sideways
            // walking and not at all for walking straight ahead or back: 270 becomes -90, 150
            // becomes 30 and 210 becomes -30.
            float r = rotation > 180.0f ? rotation - 360.0f : rotation;
            if (r > 90.0f)
                r = 180.0f - r;
            else if (r < -90.0f)
                r = -180.0f - r;
            // Scaled by frame time to be independent of the frame rate; a folded angle of 30 turns
            // at a third of the full speed.
            camera->RotateEyeAroundTargetYaw(-m_cameraRotationSpeed * FrameSeconds() * r / 90.0f);
        }
    }
    // Camera and walking angle add up and wrap below 360: 300 and 270 give 930, which leaves 210.
    main->MoveToDirection(std::fmod(base + 360.0f + rotation, 360.0f));
    return true;
}

void CPythonPlayer::NEW_Stop()
{
    if (CInstanceBase* main = GetMainInstance())
        main->Stop();
    // The held keys are forgotten too, otherwise ProcessInput would start the walk again; it takes
    // another key event to resume. Mouse walking is not touched here.
    m_isUp = false;
    m_isDown = false;
    m_isLeft = false;
    m_isRight = false;
    m_isMultiKeyWalking = false;
}

void CPythonPlayer::SetAttackKeyState(bool pressed)
{
    if (IsAutoHuntActive())
    {
        m_isAttackKey = false;
        return;
    }
    CInstanceBase* main = GetMainInstance();
    // In fishing mode a press goes to NEW_Fishing and is not recorded as held, so it does not make
    // ProcessInput attack.
    if (pressed && main && main->IsFishingMode())
    {
        NEW_Fishing();
        return;
    }
    m_isAttackKey = pressed;
}

void CPythonPlayer::NEW_Attack()
{
    if (m_isOpenPrivateShop || !__CanAttack())
        return;
    CInstanceBase* main = GetMainInstance();
    if (!main)
        return;

    // A bow shot needs a living target. The current one is preferred, and the character under the
    // mouse is tried only when there is none.
    if (main->IsBowMode())
    {
        CInstanceBase* target = __GetAliveTargetInstance();
        if (!target)
        {
            if (CInstanceBase* picked = __GetPickedInstance())
                SetTarget(picked->GetVirtualID(), true);
            // Read back through the alive check, so a dead character under the mouse does not
            // count as a target.
            target = __GetAliveTargetInstance();
        }
        if (!target)
        {
            NotifyRefusal("OnCannotUseSkill", "NEED_TARGET");
            return;
        }
        if (!__CanShot(*main, *target))
            return;
        if (!main->IsInClickDistance(*target))
        {
            // Too far away: the reservation makes ProcessInput walk closer and attack on arrival.
            __ReserveClickActor(target->GetVirtualID());
            return;
        }
        if (main->IsAttackableInstance(*target))
            main->InputAttackTowards(PositionOf(*target));
        return;
    }

    if (m_isMultiKeyWalking)
    {
        // With direction keys held, the blow goes the way the character walks, by the same sum of
        // camera and key angle as in NEW_MoveToDirection.
        main->InputAttack(std::fmod(__GetCameraRotation() + 360.0f + m_keyRotation, 360.0f));
        return;
    }
    const uint16_t mode = main->GetGraphicThingInstanceRef().GetMotionMode();
    // On a horse these two motion modes ignore the attack; the check is reached only when no
    // direction key is held.
    if (main->IsMountingHorse() && (mode == kMotionModeGeneral || mode == kMotionModeHorse))
        return;
    main->InputAttackAtCurrentRotation();
}

// --- Mouse --------------------------------------------------------------------------------------

bool CPythonPlayer::SetMouseState(uint32_t button, uint32_t state)
{
    // The result says whether the button exists, not whether its action took place.
    if (button >= MBT_NUM)
        return false;
    switch (m_mouseFunc[button])
    {
    case MBF_SMART:
        if (__IsControlPressed())
            NEW_Attack();
        else
            NEW_SetMouseSmartState(state, false);
        break;
    case MBF_MOVE:
        if (__CanMove())
            NEW_SetMouseMoveState(state);
        break;
    case MBF_CAMERA: NEW_SetMouseCameraState(state); break;
    case MBF_ATTACK: NEW_Attack(); break;
    case MBF_SKILL:
        // Holding left control lends the skill button to the camera, for the press as well as the
        // release.
        if (__IsLeftControlPressed())
        {
            NEW_SetMouseCameraState(state);
        }
        else if (state == MBS_PRESS)
        {
            if (CInstanceBase* picked = __GetPickedInstance())
                SetTarget(picked->GetVirtualID(), true);
            // A negative slot means that no skill is chosen. It must be tested before the cast,
            // which would turn -1 into 4294967295.
            if (m_currentSkillSlot >= 0)
                __UseSkill(static_cast<uint32_t>(m_currentSkillSlot));
        }
        break;
    case MBF_AUTO: NEW_SetMouseSmartState(state, true); break;
    case MBF_QUEUE: {
        CInstanceBase* picked = __GetPickedInstance();
        if (picked && picked->IsStone())
        {
            const uint32_t vid = picked->GetVirtualID();
            // AddAttackQueue removes a stone that is already queued. This test makes the button
            // add only, so that the press and the release of one click do not cancel each other.
            if (std::find(m_attackQueue.begin(), m_attackQueue.end(), vid) == m_attackQueue.end())
                AddAttackQueue(vid);
        }
        else
        {
            NEW_SetMouseSmartState(state, false);
        }
        break;
    }
    default: break;
    }
    return true;
}

void CPythonPlayer::NEW_SetMouseSmartState(uint32_t state, bool autoAttack)
{
    CInstanceBase* main = GetMainInstance();
    if (!main)
        return;
    if (m_isCameraMode || IsAutoHuntActive() || m_isOpenPrivateShop)
    {
        m_isMouseWalking = false;
        return;
    }
    if (m_isEmotionProcess || main->IsStun())
        return;
    if (state == MBS_PRESS)
    {
        // Set before the press is handled: while it stays set, ProcessInput repeats the press, so
        // holding the button keeps the character following the mouse.
        m_isMouseWalking = true;
        __OnPressSmart(*main, autoAttack);
        return;
    }
    m_isMouseWalking = false;
    // Any state other than a press is taken as the click that ends it.
    __OnClickSmart(*main, autoAttack);
}

void CPythonPlayer::NEW_SetMouseMoveState(uint32_t state)
{
    if (state == MBS_PRESS)
    {
        if (CInstanceBase* main = GetMainInstance())
            __OnPressScreen(*main);
        // From here ProcessInput steers toward the mouse again on its passes, until the release
        // clears the flag.
        m_isMouseDirectionWalking = true;
        return;
    }
    NEW_Stop();
    m_isMouseDirectionWalking = false;
}

void CPythonPlayer::NEW_SetMouseCameraState(uint32_t state)
{
    CCamera* camera = CurrentCamera();
    if (!camera)
        return;
    if (state == MBS_PRESS)
    {
        int32_t x = 0;
        int32_t y = 0;
        if (IAbstractApplication* application = IAbstractApplication::GetSingletonPtr())
            application->GetMousePosition(&x, &y);
        camera->BeginDrag(x, y);
        return;
    }
    // When EndDrag returns true, the release belongs to the camera; otherwise it counts as a click
    // on the character under the mouse.
    if (camera->EndDrag())
        return;
    CInstanceBase* picked = __GetPickedInstance();
    if (!__IsLeftShiftPressed())
    {
        if (picked)
            SetTarget(picked->GetVirtualID(), true);
        return;
    }
    if (picked && picked->IsStone())
        AddAttackQueue(picked->GetVirtualID());
}

void CPythonPlayer::SetQuickCameraMode(bool on)
{
    // Switching the mode on needs no work here; switching it off ends a running drag.
    if (on)
        return;
    if (CCamera* camera = CurrentCamera())
        camera->EndDrag();
}

void CPythonPlayer::ResetCameraRotation()
{
    if (CCamera* camera = CurrentCamera())
        camera->EndDrag();
}

void CPythonPlayer::__OnPressSmart(CInstanceBase& main, bool autoAttack)
{
    uint32_t itemVID = 0;
    CPythonItem* items = CPythonItem::InstancePtr();
    // The order of the checks sets the priority: a ground item, then another character, then a
    // shop, then the ground, and last the mere direction of the mouse.
    if (items && items->GetPickedItemID(&itemVID))
    {
        __OnPressItem(main, itemVID);
        return;
    }
    CInstanceBase* picked = __GetPickedInstance();
    if (picked && picked != &main)
    {
        __OnPressActor(main, picked->GetVirtualID(), autoAttack);
        return;
    }
    uint32_t shopVID = 0;
    const CPythonZubrakShop* shops = CPythonZubrakShop::InstancePtr();
    CPythonTextTail* tails = CPythonTextTail::InstancePtr();
    // A press on a shop is swallowed so that the character does not walk off; the shop opens on
    // release, in __OnClickSmart.
    if ((shops && shops->GetPickedShopVID(&shopVID)) || (tails && tails->PickShopTextTail(&shopVID)))
        return;
    TPixelPosition ground;
    if (__GetPickingPoint(&ground))
        __OnPressGround(main, ground);
    else
        __OnPressScreen(main);
}

void CPythonPlayer::__OnClickSmart(CInstanceBase& main, bool autoAttack)
{
    uint32_t itemVID = 0;
    CPythonItem* items = CPythonItem::InstancePtr();
    // The press has already dealt with the item, and returning keeps the release from acting on
    // whatever lies behind it.
    if (items && items->GetPickedItemID(&itemVID))
        return;
    CInstanceBase* picked = __GetPickedInstance();
    if (picked && picked != &main)
    {
        __OnClickActor(main, picked->GetVirtualID(), autoAttack);
        return;
    }
    uint32_t shopVID = 0;
    CPythonZubrakShop* shops = CPythonZubrakShop::InstancePtr();
    CPythonTextTail* tails = CPythonTextTail::InstancePtr();
    // The text tail is asked only when no shop itself is under the mouse; either one fills in the
    // id that is sent.
    if ((shops && shops->GetPickedShopVID(&shopVID)) || (tails && tails->PickShopTextTail(&shopVID)))
    {
        if (IAbstractGameRequests* requests = Requests())
            requests->SendOfflineshopOpenShopVID(shopVID);
        if (shops)
            shops->ResetShopGuestMarkedInfo();
        return;
    }
    TPixelPosition ground;
    if (__GetPickingPoint(&ground))
        __OnClickGround(main, ground);
    else
        main.Stop();
}

void CPythonPlayer::__OnPressItem(CInstanceBase& main, uint32_t itemVID)
{
    // A held button comes back here on later passes, and this test keeps an item already picked
    // from being requested again.
    if (itemVID == m_alreadyPickedItemVID)
    {
        Tracen("CCPythonPlayer::__OnPressItem - ALREADY PICKED ITEM");
        return;
    }
    // Pressing an item ends the automatic attack and the earlier reservation, even when the item
    // turns out to be gone.
    ClearReservedAction();
    m_autoAttackTargetVID = 0;
    CPythonItem* items = CPythonItem::InstancePtr();
    TPixelPosition position;
    if (!items || !items->GetGroundItemPosition(itemVID, &position))
        return;
    if (main.GetDistanceToPosition(position) > kItemPressReach)
    {
        __ReservePickItem(itemVID);
        return;
    }
    main.Stop();
    SendClickItemPacket(itemVID);
}

void CPythonPlayer::__OnPressActor(CInstanceBase& main, uint32_t vid, bool autoAttack)
{
    // A skill reserved for this same character stays reserved, so a held button does not cancel
    // the approach. With the charge ready, pressing another character redirects the skill;
    // otherwise the skill is given up below.
    if (m_reservedAction == RESERVED_ACTION_USE_SKILL)
    {
        if (m_reservedTargetVID == vid)
            return;
        if (main.IsAffect(AFFECT_CHARGE_READY))
        {
            m_reservedTargetVID = vid;
            return;
        }
    }
    // Selected before the attack checks, so a character can be targeted even while attacking is
    // not possible.
    SetTarget(vid, true);
    ClearReservedAction();
    if (!__CanAttack())
        return;
    CInstanceBase* target = __GetInstance(vid);
    if (!target)
        return;
    const bool attackable = main.IsAttackableInstance(*target);
    if (main.IsBowMode() && attackable && !__CanShot(main, *target))
        return;
    // Stored before the distance test, so that __UpdateAutoAttack goes on with the target after an
    // approach too.
    if (autoAttack && attackable)
        m_autoAttackTargetVID = vid;
    if (!main.IsInClickDistance(*target))
    {
        // Characters that cannot be attacked are reserved as well; they receive a click packet
        // once the character is near.
        __ReserveClickActor(vid);
        return;
    }
    if (!attackable)
        return;
    // Called for its effect, not its result: it points the shared bow handler at this target
    // before the attack begins.
    CPythonPlayerEventHandler::GetSingleton().GetNormalBowAttackFlyEventHandler(&main, target);
    main.InputAttackTowards(PositionOf(*target));
}

void CPythonPlayer::__OnClickActor(CInstanceBase& main, uint32_t vid, bool autoAttack)
{
    if (m_reservedAction == RESERVED_ACTION_USE_SKILL)
    {
        if (m_reservedTargetVID == vid)
            return;
        if (main.IsAffect(AFFECT_CHARGE_READY))
        {
            m_reservedTargetVID = vid;
            return;
        }
    }
    ClearReservedAction();
    CInstanceBase* target = __GetInstance(vid);
    if (!target)
        return;
    // Attackable targets need leave to attack; others, such as characters to talk to, can be
    // clicked without it.
    if (main.IsAttackableInstance(*target) && !__CanAttack())
        return;
    if (!main.IsInClickDistance(*target))
    {
        __ReserveClickActor(vid);
        return;
    }
    // Within reach, a release only addresses NPCs, because the blow itself belongs to the press in
    // __OnPressActor.
    if (target->IsNPC())
    {
        __SendClickActorPacket(*target);
        main.Stop();
    }
}

void CPythonPlayer::__OnPressGround(CInstanceBase& main, const TPixelPosition& position)
{
    ClearReservedAction();
    m_autoAttackTargetVID = 0;
    if (main.IsFishingWaitMotion())
    {
        CancelFishing();
        return;
    }
    // Points too close to the character are ignored, so a button held over its feet does not cause
    // tiny steps.
    if (main.GetDistanceToPosition(position) < m_minGroundClickDistance)
        return;
    // A refused move is kept as a reservation and tried again after a short delay.
    if (!main.MoveToDestPixelPosition(position))
        __ReserveMove(position);
}

void CPythonPlayer::__OnClickGround(CInstanceBase& main, const TPixelPosition& position)
{
    if (main.GetDistanceToPosition(position) < m_minGroundClickDistance)
        return;
    // The mark on the ground appears only for a move that was accepted.
    if (!main.MoveToDestPixelPosition(position))
        return;
    if (!m_isCameraMode && !IsAutoHuntActive())
        CreatePlayerEffect(0, position.x, position.y, position.z);
}

void CPythonPlayer::__OnPressScreen(CInstanceBase& /*main*/)
{
    ClearReservedAction();
    // The mouse's place around the screen centre acts like a direction key: above the centre walks
    // away from the camera.
    NEW_MoveToDirection(__GetMouseScreenRotation());
}

// --- Reserved actions ---------------------------------------------------------------------------

void CPythonPlayer::__ReserveClickActor(uint32_t vid)
{
    // One action is reserved at a time. Clearing comes first in each of these methods, since
    // clearing afterwards would wipe what was just set.
    ClearReservedAction();
    // Despite the name this also covers characters that cannot be attacked;
    // __ReserveProcess_ClickActor decides on arrival.
    m_reservedAction = RESERVED_ACTION_ATTACK;
    m_reservedTargetVID = vid;
}

void CPythonPlayer::__ReservePickItem(uint32_t itemVID)
{
    ClearReservedAction();
    m_reservedAction = RESERVED_ACTION_PICK_ITEM;
    m_reservedItemVID = itemVID;
}

void CPythonPlayer::__ReserveUseSkill(uint32_t vid, uint32_t slot, float range)
{
    ClearReservedAction();
    m_reservedAction = RESERVED_ACTION_USE_SKILL;
    m_reservedTargetVID = vid;
    m_reservedSkillSlot = slot;
    m_reservedSkillRange = range;
}

void CPythonPlayer::__ReserveMove(const TPixelPosition& destination)
{
    ClearReservedAction();
    m_reservedAction = RESERVED_ACTION_MOVE;
    m_reservedDestination = {destination.x, destination.y, destination.z};
    m_reserveTimer = kReservedMoveDelay;
}

void CPythonPlayer::ProcessInput()
{
    CInstanceBase* main = GetMainInstance();
    if (!main)
        return;
    if (m_isCameraMode)
    {
        m_isMouseWalking = false;
        return;
    }
    // Reserved actions go first, and a true result skips the held mouse buttons and keys for this
    // pass.
    if (__ProcessReservedAction(*main))
        return;
    if (m_isMouseWalking)
        __OnPressSmart(*main, false);
    else if (m_isMouseDirectionWalking)
        __OnPressScreen(*main);
    // Handled after the mouse, so when both are held the keys give the later order and drop what
    // the mouse reserved.
    if (m_isMultiKeyWalking)
        NEW_SetMultiKeyState(m_isLeft, m_isRight, m_isUp, m_isDown);
    if (m_isAttackKey)
        NEW_Attack();
}

bool CPythonPlayer::__ProcessReservedAction(CInstanceBase& main)
{
    // Only a reserved move during automatic hunting returns true; the other paths let held input
    // act in the same pass.
    switch (m_reservedAction)
    {
    case RESERVED_ACTION_MOVE: {
        if (IsAutoHuntActive())
        {
            m_isMouseWalking = false;
            return true;
        }
        if (main.IsBlockingMotion())
            return false;
        // The delay does not run down during a blocking motion. With frames of 0.04 s the 0.1 s
        // become 0.06, 0.02 and -0.02, so the third pass moves.
        m_reserveTimer -= FrameSeconds();
        if (m_reserveTimer > 0.0f)
            return false;
        // Copied out first, because the reservation is cleared before the move. The move is tried
        // once, and its result is not checked.
        const TPixelPosition destination{m_reservedDestination[0], m_reservedDestination[1], m_reservedDestination[2]};
        ClearReservedAction();
        main.MoveToDestPixelPosition(destination);
        return false;
    }
    case RESERVED_ACTION_PICK_ITEM: {
        CPythonItem* items = CPythonItem::InstancePtr();
        TPixelPosition position;
        const uint32_t itemVID = m_reservedItemVID;
        // Someone else may have taken the item or it may have vanished; the walk's reservation
        // then ends.
        if (!items || !items->GetGroundItemPosition(itemVID, &position))
        {
            ClearReservedAction();
            return false;
        }
        const float reach = main.IsMountingHorse() ? kMountedReservedPickReach : kReservedPickReach;
        if (main.GetDistanceToPosition(position) >= reach)
        {
            // The order is given again on each pass and the reservation stays, until the item is
            // within reach.
            main.MoveToDestPixelPosition(position);
            return false;
        }
        ClearReservedAction();
        if (IAbstractGameRequests* requests = Requests())
        {
            const TPixelPosition mine = PositionOf(main);
            // The standing position goes out before the pickup request, so the server is told
            // first that the character is at the item.
            requests->SendCharacterStatePacket(mine.x, mine.y, main.GetRotation(), 0, 0);
        }
        SendClickItemPacket(itemVID);
        main.Stop();
        return false;
    }
    case RESERVED_ACTION_ATTACK: __ReserveProcess_ClickActor(); return false;
    case RESERVED_ACTION_USE_SKILL: {
        CInstanceBase* target = __GetInstance(m_reservedTargetVID);
        if (!target)
        {
            ClearReservedAction();
            return false;
        }
        // The target must be strictly nearer than the range: with 200, a distance of 200 still
        // walks and 199 casts. Repeating the order follows a target that moves.
        if (__GetSkillDistance(main, *target) >= m_reservedSkillRange)
        {
            main.MoveToInstance(*target);
            return false;
        }
        SetTarget(m_reservedTargetVID, true);
        __UseSkill(m_reservedSkillSlot);
        return false;
    }
    default: return false;
    }
}

void CPythonPlayer::__ReserveProcess_ClickActor()
{
    CInstanceBase* main = GetMainInstance();
    CInstanceBase* target = __GetInstance(m_reservedTargetVID);
    // The target is looked up by id on each pass, so one that has vanished ends the reservation
    // instead of being used.
    if (!main || !target)
    {
        ClearReservedAction();
        return;
    }
    if (!main->IsInClickDistance(*target))
    {
        // The reservation stays, so later passes renew the walk toward a moving target.
        main->MoveToInstance(*target);
        return;
    }
    // Tested before death and safe areas, which matter only for a fight; a target that cannot be
    // attacked just gets the click.
    if (!main->IsAttackableInstance(*target))
    {
        main->Stop();
        __SendClickActorPacket(*target);
        ClearReservedAction();
        return;
    }
    if (target->IsDead())
    {
        ClearReservedAction();
        return;
    }
    if (main->IsInSafeArea())
    {
        NotifyRefusal("OnCannotAttack", "IN_SAFE");
        main->Stop();
        ClearReservedAction();
        return;
    }
    if (target->IsInSafeArea())
    {
        NotifyRefusal("OnCannotAttack", "DEST_IN_SAFE");
        main->Stop();
        ClearReservedAction();
        return;
    }
    // Unlike the exits around it, this one keeps the reservation, so the attack waits until the
    // charge affect is gone.
    if (main->IsAffect(AFFECT_CHARGE_READY))
        return;
    if (main->IsBowMode() && !__HasEnoughArrow())
    {
        NotifyRefusal("OnCannotShot", "EMPTY_ARROW");
        main->Stop();
        ClearReservedAction();
        return;
    }
    const uint32_t vid = target->GetVirtualID();
    if (m_targetVID != vid)
        SetTarget(vid, true);
    main->InputAttackTowards(PositionOf(*target));
    // A reservation yields one attack; for an automatic target __UpdateAutoAttack reserves the
    // next.
    ClearReservedAction();
}

// --- Automatic attack and the stone queue --------------------------------------------------------

void CPythonPlayer::__UpdateAutoAttack()
{
    if (m_autoAttackTargetVID == 0)
        return;
    CInstanceBase* main = GetMainInstance();
    // Reserving an attack clears what was reserved before, so a waiting charge skill would be lost
    // without this test.
    if (!main || main->IsAffect(AFFECT_CHARGE_READY) || __IsReservedChargeSkill())
        return;
    CInstanceBase* target = __GetInstance(m_autoAttackTargetVID);
    if (!target || target->IsDead())
    {
        m_autoAttackTargetVID = 0;
        // Combo input given ahead is dropped together with the target it was meant for.
        main->GetGraphicThingInstanceRef().ClearComboPreInput();
        return;
    }
    // While stunned nothing is reserved, but the target is kept, so the attack resumes on a later
    // pass.
    if (main->IsAttackableInstance(*target) && !main->IsStun())
        __ReserveClickActor(m_autoAttackTargetVID);
}

void CPythonPlayer::AddAttackQueue(uint32_t vid)
{
    // Queuing a stone twice takes it out. This comes before the limit test, so a full queue can
    // still be reduced this way.
    if (std::find(m_attackQueue.begin(), m_attackQueue.end(), vid) != m_attackQueue.end())
    {
        CallGameWindow("TranslateText", 1);
        RemoveAttackQueue(vid);
        return;
    }
    if (m_attackQueue.size() >= m_attackQueueLimit)
    {
        CallGameWindow("TranslateText", 2);
        return;
    }
    CallGameWindow("TranslateText", 3);
    m_attackQueue.push_back(vid);
    // The id is queued even when no instance is found; only the visible effect is left out.
    if (CInstanceBase* instance = __GetInstance(vid))
        instance->SetStoneQueueEffect(true);
}

void CPythonPlayer::RemoveAttackQueue(uint32_t vid)
{
    std::vector<uint32_t> removed;
    // Zero stands for the whole queue. The ids leave the queue before effects and target are
    // handled below.
    if (vid == 0)
        removed.swap(m_attackQueue);
    else if (const auto found = std::find(m_attackQueue.begin(), m_attackQueue.end(), vid);
             found != m_attackQueue.end())
    {
        m_attackQueue.erase(found);
        removed.push_back(vid);
    }
    bool removedTarget = false;
    for (uint32_t queued : removed)
    {
        if (CInstanceBase* instance = __GetInstance(queued))
            instance->SetStoneQueueEffect(false);
        removedTarget = removedTarget || (queued == m_targetVID && m_targetVID != 0);
    }
    // Taking out a stone that is not the current target leaves the running fight alone.
    if (!removedTarget)
        return;
    if (CInstanceBase* main = GetMainInstance())
        main->Stop();
    __ClearAutoAttackAndTarget();
}

void CPythonPlayer::__UpdateAttackQueue()
{
    if (m_attackQueue.empty())
        return;
    CInstanceBase* main = GetMainInstance();
    // A skill or a walk in progress is left to finish, so an approach is not ordered again on each
    // call.
    if (!main || main->IsUsingSkill() || main->IsWalking())
        return;
    const uint32_t first = m_attackQueue.front();
    const auto startNextAttack = [&](uint32_t vid) {
        SetTarget(vid, true);
        // Passing true makes the stone the automatic target, so blows continue after the first
        // one.
        __OnPressActor(*main, vid, true);
    };
    if (!__GetAliveTargetInstance())
    {
        CInstanceBase* instance = __GetInstance(first);
        if (instance && !instance->IsDead() && instance->IsStone())
            startNextAttack(first);
        else
            RemoveAttackQueue(first);
        return;
    }
    if (m_targetVID == first)
    {
        // The attack starts again only from a standing idle, so a blow in progress is not
        // interrupted.
        if (main->IsWaiting())
            startNextAttack(first);
        // The reservation is carried out at once instead of waiting for ProcessInput.
        if (m_reservedAction == RESERVED_ACTION_ATTACK)
            __ReserveProcess_ClickActor();
        return;
    }
    // Another living target is selected while stones are queued: it is let go here, and the front
    // stone gets its turn on a later call.
    NEW_Stop();
    __ClearAutoAttackAndTarget();
}
