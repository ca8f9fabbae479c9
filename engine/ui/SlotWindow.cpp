/*
 * Keeps numbered slots in a window, draws their items and effects, and turns mouse input into
 * handler events. Slots are appended first and then addressed by number; a setter given an unknown
 * number does nothing. A mouse event finds its slot by local position and leaves through CallVoid.
 * Buttons and requirement signs are child windows registered with the window manager, while icons,
 * counts and effects are held by the slot or this window. OnUpdate frees finished effects and
 * hands on the clipping mask; OnRender draws in layers and also ends cool times, so both have to
 * run.
 */
#include "ui/SlotWindow.h"

#include "base/LogFile.h"
#include "base/Timer.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/Screen.h"
#include "pack/CRC32.h"
#include "resource/ResourceManager.h"
#include "ui/ImageBox.h"
#include "ui/NumberLine.h"
#include "ui/PythonGraphic.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cstdio>

namespace UI
{
namespace
{
const uint32_t kSlotWindowType = GetCRC32("CSlotWindow", 11);

constexpr CSlotWindow::TColor kHighlightColor{1.0f, 1.0f, 1.0f, 0.5f};
constexpr CSlotWindow::TColor kDisabledColor{1.0f, 0.0f, 0.0f, 0.3f};
constexpr CSlotWindow::TColor kLockedColor{0.0f, 0.0f, 0.0f, 0.5f};
// A cool time that ended longer ago than this ends without its flash.
constexpr float kFinishEffectWindow = 1.0f;

constexpr int32_t kFinishEffectFrames = 11;
constexpr int32_t kActivationEffectFrames = 13;
constexpr int32_t kEffectRenderingMode = 1;
constexpr int32_t kFinishEffectDelay = 2;
constexpr const char* kActivationEffectFolders[] = {
    "d:/quor vuva/ui/public/slotactiveeffect/",
    "d:/quor vuva/ui/public/slotactiveeffect/slot2/",
    "d:/quor vuva/ui/public/slotactiveeffect/slot3/",
};
constexpr const char* kFinishEffectFolder = "d:/quor vuva/ui/public/slotfinishcooltimeeffect/";

// "folder/00.sub" to "folder/NN.sub".
void AppendFrames(CAniImageBox& box, const char* folder, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
    {
        char name[16];
        std::snprintf(name, sizeof(name), "%02d.sub", i);
        box.AppendImage((std::string(folder) + name).c_str());
    }
}

bool Contains(const RECT& area, int32_t x, int32_t y)
{
    return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}
} // namespace

void CSlotWindow::SImageInstanceDeleter::operator()(CGraphicImageInstance* instance) const
{
    CGraphicImageInstance::Delete(instance);
}

CSlotWindow::SSlot::SSlot() = default;
CSlotWindow::SSlot::~SSlot() = default;
CSlotWindow::SSlot::SSlot(SSlot&&) noexcept = default;
CSlotWindow::SSlot& CSlotWindow::SSlot::operator=(SSlot&&) noexcept = default;

void CSlotWindow::CSlotButton::Attach(int32_t kind, int32_t slotNumber, CSlotWindow* owner)
{
    m_kind = kind;
    m_slotNumber = slotNumber;
    m_owner = owner;
}

bool CSlotWindow::CSlotButton::OnMouseLeftButtonDown()
{
    const CWindowManager* manager = CWindowManager::InstancePtr();
    if (m_isEnabled && !(manager && manager->IsAttaching()))
    {
        m_isPressed = 1;
        Down();
    }
    return true;
}

bool CSlotWindow::CSlotButton::OnMouseLeftButtonUp()
{
    if (!m_isEnabled || !m_isPressed)
        return true;
    SetHoverVisual();
    if (m_owner)
        m_owner->OnPressedSlotButton(m_kind, m_slotNumber);
    return true;
}

void CSlotWindow::CSlotButton::OnMouseOverIn()
{
    if (m_isEnabled)
        SetCurrentVisual(&m_overVisual);
    // Told even when the button is disabled, so the item under it still gets its hover event.
    if (m_owner)
        m_owner->OnOverInItem(m_slotNumber);
}

void CSlotWindow::CSlotButton::OnMouseOverOut()
{
    if (m_isEnabled)
    {
        SetUp();
        SetCurrentVisual(&m_upVisual);
    }
    if (m_owner)
        m_owner->OnOverOutItem();
}

// Picks, for each mouse button, whether the cover shows a press of its own. With leftToButton
// false the left press and release go straight to the slot window; with it true the slot window
// hears one press, on release.
void CSlotWindow::CCoverButton::SetPassFlags(bool leftToButton, bool rightToButton)
{
    m_leftToButton = leftToButton;
    m_rightToButton = rightToButton;
}

bool CSlotWindow::CCoverButton::OnMouseLeftButtonDown()
{
    if (!m_isEnabled)
        return true;
    if (m_leftToButton)
        CButton::OnMouseLeftButtonDown();
    else if (m_owner)
        m_owner->OnMouseLeftButtonDown();
    return true;
}

bool CSlotWindow::CCoverButton::OnMouseLeftButtonUp()
{
    if (!m_isEnabled)
        return true;
    if (m_leftToButton)
    {
        // The button's own release, then one press on the slot under it.
        CButton::OnMouseLeftButtonUp();
        if (m_owner)
            m_owner->OnMouseLeftButtonDown();
    }
    else if (m_owner)
        m_owner->OnMouseLeftButtonUp();
    return true;
}

bool CSlotWindow::CCoverButton::OnMouseRightButtonDown()
{
    if (m_isEnabled && m_rightToButton)
        CButton::OnMouseLeftButtonDown();
    return true;
}

bool CSlotWindow::CCoverButton::OnMouseRightButtonUp()
{
    if (!m_isEnabled)
        return true;
    // The owner hears the right click here, on release, whatever m_rightToButton says; the press
    // handler above does not tell it.
    if (m_owner)
        m_owner->OnMouseRightButtonDown();
    if (m_rightToButton)
        CButton::OnMouseLeftButtonUp();
    return true;
}

// The slot is kept by number, not by pointer, because m_slots can move its elements. A null
// handler is passed, so the end of the animation reaches the owner through OnEndFrame instead.
CSlotWindow::CCoolTimeFinishEffect::CCoolTimeFinishEffect(CSlotWindow* owner, int32_t slotNumber)
    : CAniImageBox(nullptr), m_owner(owner), m_slotNumber(slotNumber)
{
    SetParentPointer(owner);
}

void CSlotWindow::CCoolTimeFinishEffect::OnEndFrame()
{
    // Deleted by the owner at its next update, never from inside its own call.
    m_owner->QueueFinishedEffect(m_slotNumber);
}

CSlotWindow::CSlotWindow(PyObject* handler) : CWindow(handler) {}

// Registers the child with the window manager first and then parents it to this window. Null comes
// back when there is no manager or registration fails, so callers test the result before use.
template <typename T>
T* CSlotWindow::CreateChild()
{
    CWindowManager* manager = CWindowManager::InstancePtr();
    if (!manager)
        return nullptr;
    T* child = manager->Register<T>(nullptr, "UI");
    if (child)
        manager->SetParent(child, this);
    return child;
}

// Nulls the pointer unless the manager still owns that address. The child is not dereferenced
// here, which matters because it may already be freed; with no manager at all it is taken as gone.
template <typename T>
void CSlotWindow::ForgetFreedChild(T*& child) const
{
    const CWindowManager* manager = CWindowManager::InstancePtr();
    if (child && !(manager && manager->IsOwned(child)))
        child = nullptr;
}

// Asks about ownership before IsDestroyed, and passes over a child already destroyed or given up,
// so it is not destroyed twice. The caller's own pointer is left set.
void CSlotWindow::DestroyChild(CWindow* child) const
{
    CWindowManager* manager = CWindowManager::InstancePtr();
    if (child && manager && manager->IsOwned(child) && !manager->IsDestroyed(child))
        manager->DestroyWindow(child);
}

CSlotWindow::~CSlotWindow()
{
    CSlotWindow::ClearAllSlot();
}

uint32_t CSlotWindow::Type()
{
    return kSlotWindowType;
}

// Holds for this exact id and does not ask the base class. OnMouseLeftButtonUp casts a window to
// CSlotWindow on this answer, so a class of another kind must not report the id.
bool CSlotWindow::IsType(uint32_t type) const
{
    return type == kSlotWindowType;
}

float CSlotWindow::CurrentSecond()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentSecond() : 0.0f;
}

// Searches in order of appending, so of two slots with one number the first answers. The pointer
// stays valid until a slot is appended or the slots are cleared; null means no such slot.
CSlotWindow::SSlot* CSlotWindow::FindSlot(int32_t slotNumber)
{
    for (SSlot& slot : m_slots)
        if (slot.slotNumber == slotNumber)
            return &slot;
    return nullptr;
}

const CSlotWindow::SSlot* CSlotWindow::FindSlot(int32_t slotNumber) const
{
    return const_cast<CSlotWindow*>(this)->FindSlot(slotNumber);
}

bool CSlotWindow::AppendSlot(int32_t slotNumber, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (m_slots.size() >= kMaxSlots)
    {
        TraceError("CSlotWindow::AppendSlot - too many slots (%zu), slot %d refused", m_slots.size(), slotNumber);
        return false;
    }
    // Positions may be negative, sizes may not. With both capped, slot.x + slot.width is at most
    // twice kMaxSlotExtent, which bounds the sums in the hit tests and drawing.
    const auto inRange = [](int32_t value, int32_t low) { return value >= low && value <= kMaxSlotExtent; };
    if (!inRange(x, -kMaxSlotExtent) || !inRange(y, -kMaxSlotExtent) || !inRange(width, 0) || !inRange(height, 0))
    {
        TraceError("CSlotWindow::AppendSlot - slot %d at (%d, %d) of %d x %d refused", slotNumber, x, y, width, height);
        return false;
    }
    SSlot& slot = m_slots.emplace_back();
    slot.slotNumber = slotNumber;
    slot.x = x;
    slot.y = y;
    slot.width = width;
    slot.height = height;
    return true;
}

// Empties the slot but keeps its number, position, size and activation colour. Child buttons and
// the sign are hidden, not destroyed, so the next item can reuse them.
void CSlotWindow::ClearSlot(SSlot& slot)
{
    slot.state = 0;
    slot.renderSlotNumber = -1;
    slot.itemIndex = 0;
    slot.hasItem = false;
    slot.coolTime = 0.0f;
    slot.coolTimeStart = 0.0f;
    slot.activated = false;
    slot.itemWidth = 1;
    slot.itemHeight = 1;
    slot.icon.reset();
    slot.count.reset();
    slot.showBaseImage = true;
    if (slot.coverButton)
        slot.coverButton->Hide();
    if (slot.slotButton)
        slot.slotButton->Hide();
    if (slot.requirementSign)
        slot.requirementSign->Hide();
    if (slot.finishEffect)
        slot.finishEffect->Hide();
}

void CSlotWindow::ClearSlot(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber))
        ClearSlot(*slot);
}

// Removes the slots themselves, not just their contents, so they must be appended again before a
// setter can take effect. The selection, base image, style and use mode are reset with them.
void CSlotWindow::ClearAllSlot()
{
    for (SSlot& slot : m_slots)
    {
        // When the manager itself goes, it frees these children in any order: forget them.
        ForgetFreedChild(slot.coverButton);
        ForgetFreedChild(slot.slotButton);
        ForgetFreedChild(slot.requirementSign);
        ClearSlot(slot);
        // Destruction follows ClearSlot, which still hides the children through these pointers,
        // and precedes m_slots.clear(), which drops them.
        DestroyChild(slot.coverButton);
        DestroyChild(slot.slotButton);
        DestroyChild(slot.requirementSign);
    }
    m_slots.clear();
    m_selectedSlots.clear();
    // Numbers still queued must go too, or the next OnUpdate would end the effect of a new slot
    // that has the same number.
    m_finishedEffects.clear();
    for (auto& effect : m_activationEffects)
        effect.reset();
    m_baseImage.reset();
    m_slotType = 0;
    m_slotStyle = SLOT_STYLE_PICK_UP;
    m_overInSlotNumber = -1;
    m_useMode = 0;
    m_usableItem = 0;
}

void CSlotWindow::SetSlot(int32_t slotNumber, int32_t itemIndex, uint8_t itemWidth, uint8_t itemHeight,
                          CGraphicImage* image, const TColor& color)
{
    SSlot* slot = FindSlot(slotNumber);
    if (!slot)
        return;
    // Even this short path clears the state bits, so a lock or disable has to be set again after
    // each SetSlot.
    if (slot->hasItem && slot->itemIndex == itemIndex)
    {
        // The same item again: only the picture may change; count, cool time and size stay.
        slot->state = 0;
        if (image && slot->icon)
            slot->icon->SetImage(image);
        return;
    }
    ClearSlot(*slot);
    // This flag, not the index, marks a filled slot, so an item with index 0 counts as an item.
    slot->hasItem = true;
    slot->itemIndex = itemIndex;
    if (image)
    {
        slot->icon.reset(CGraphicImageInstance::New());
        slot->icon->SetDiffuseColor(color[0], color[1], color[2], color[3]);
        slot->icon->SetImage(image);
    }
    slot->itemWidth = itemWidth;
    slot->itemHeight = itemHeight;
    if (slot->coverButton)
        slot->coverButton->Show();
}

void CSlotWindow::SetSlotCount(int32_t slotNumber, int32_t count)
{
    SetSlotCountNew(slotNumber, 0, count);
}

void CSlotWindow::SetSlotCountNew(int32_t slotNumber, int32_t grade, int32_t count)
{
    SSlot* slot = FindSlot(slotNumber);
    if (!slot)
        return;
    // Zero removes the number line, and a later count builds a new one; a count of 1 is shown as
    // 1.
    if (count == 0)
    {
        slot->count.reset();
        return;
    }
    char text[16 + 1];
    // Count 5 reads m5 for grade 1, g5 for grade 2 and 5 for other grades, while grade 3 reads p
    // whatever the count. The longest text, a letter and -2147483648, has 12 characters and fits
    // the buffer.
    switch (grade)
    {
    case 1: std::snprintf(text, sizeof(text), "m%d", count); break;
    case 2: std::snprintf(text, sizeof(text), "g%d", count); break;
    case 3: std::snprintf(text, sizeof(text), "p"); break;
    default: std::snprintf(text, sizeof(text), "%d", count); break;
    }
    if (!slot->count)
    {
        slot->count = std::make_unique<CNumberLine>(static_cast<CWindow*>(this));
        slot->count->SetHorizontalAlignRight();
        slot->count->Show();
    }
    slot->count->SetNumber(text);
}

// Covers the slots that exist at the time of the call; slots appended later need another one.
// Buttons made before are reused with the new pictures, and they stay hidden until ShowSlotButton.
void CSlotWindow::AppendSlotButton(const char* upFileName, const char* overFileName, const char* downFileName)
{
    for (SSlot& slot : m_slots)
    {
        if (!slot.slotButton)
        {
            slot.slotButton = CreateChild<CSlotButton>();
            if (!slot.slotButton)
                continue;
            slot.slotButton->Attach(CSlotButton::KIND_SLOT_BUTTON, slot.slotNumber, this);
            slot.slotButton->AddFlag(FLAG_FLOAT);
        }
        slot.slotButton->SetUpVisual(upFileName);
        slot.slotButton->SetOverVisual(overFileName);
        slot.slotButton->SetDownVisual(downFileName);
        // The same offset is set again by RenderSlotParts at each draw, so a change has to be made
        // in both places.
        slot.slotButton->SetPosition(slot.x + 1, slot.y + 19);
        slot.slotButton->Hide();
    }
}

void CSlotWindow::ShowSlotButton(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber); slot && slot->slotButton)
        slot->slotButton->Show();
}

void CSlotWindow::HideAllSlotButton()
{
    for (SSlot& slot : m_slots)
        if (slot.slotButton)
            slot.slotButton->Hide();
}

void CSlotWindow::SetCoverButton(int32_t slotNumber, const char* upFileName, const char* overFileName,
                                 const char* downFileName, const char* disableFileName, bool leftToButton,
                                 bool rightToButton)
{
    SSlot* slot = FindSlot(slotNumber);
    if (!slot)
        return;
    if (!slot->coverButton)
    {
        slot->coverButton = CreateChild<CCoverButton>();
        if (!slot->coverButton)
            return;
        slot->coverButton->Attach(CSlotButton::KIND_COVER_BUTTON, slotNumber, this);
    }
    CCoverButton& cover = *slot->coverButton;
    cover.SetPassFlags(leftToButton, rightToButton);
    cover.SetUpVisual(upFileName);
    cover.SetOverVisual(overFileName);
    cover.SetDownVisual(downFileName);
    cover.SetDisableVisual(disableFileName);
    cover.Enable();
    cover.Show();
    // The slot button stays above the cover button.
    if (slot->slotButton)
        if (CWindowManager* manager = CWindowManager::InstancePtr())
            manager->SetTop(slot->slotButton);
}

void CSlotWindow::EnableCoverButton(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber); slot && slot->coverButton)
        slot->coverButton->Enable();
}

void CSlotWindow::DisableCoverButton(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber); slot && slot->coverButton)
        slot->coverButton->Disable();
}

bool CSlotWindow::IsDisableCoverButton(int32_t slotNumber) const
{
    const SSlot* slot = FindSlot(slotNumber);
    return slot && slot->coverButton && slot->coverButton->IsEnable();
}

void CSlotWindow::AppendRequirementSignImage(const char* fileName)
{
    for (SSlot& slot : m_slots)
    {
        if (!slot.requirementSign)
            slot.requirementSign = CreateChild<CImageBox>();
        if (!slot.requirementSign)
            continue;
        slot.requirementSign->LoadImage(fileName);
        slot.requirementSign->Hide();
    }
}

void CSlotWindow::ShowRequirementSign(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber); slot && slot->requirementSign)
        slot->requirementSign->Show();
}

void CSlotWindow::HideRequirementSign(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber); slot && slot->requirementSign)
        slot->requirementSign->Hide();
}

// A cover button's click is replayed as a press on this window, which finds the slot by mouse
// position and ignores slotNumber.
void CSlotWindow::OnPressedSlotButton(int32_t kind, int32_t slotNumber)
{
    if (kind == CSlotButton::KIND_SLOT_BUTTON)
        CallVoid("OnPressedSlotButton", {slotNumber});
    else
        OnMouseLeftButtonDown();
}

// Heights 1, 2 and 3 give 0, 1 and 2, and taller items share 2. Subtracting in int32_t lets height
// 0 become -1 and clamp to 0.
size_t CSlotWindow::ActivationEffectIndex(uint8_t itemHeight)
{
    return size_t(std::clamp(int32_t(itemHeight) - 1, 0, 2));
}

// Stores the start moment instead of a running count: at second 100, a cool time of 10 with 4
// elapsed starts at 96 and ends at 106.
void CSlotWindow::SetSlotCoolTime(int32_t slotNumber, float coolTime, float elapsed)
{
    SSlot* slot = FindSlot(slotNumber);
    if (!slot)
        return;
    slot->coolTime = coolTime;
    slot->coolTimeStart = CurrentSecond() - elapsed;
}

void CSlotWindow::GetSlotCoolTime(int32_t slotNumber, float* coolTime, float* elapsed) const
{
    const SSlot* slot = FindSlot(slotNumber);
    if (!slot)
    {
        *coolTime = 0.0f;
        *elapsed = 0.0f;
        return;
    }
    *coolTime = slot->coolTime;
    *elapsed = CurrentSecond() - slot->coolTimeStart;
}

// Call it after SetSlot, since a new item clears the activation and its height picks the effect.
// One effect per height class is loaded on first use and shared by the slots, which is why the
// colour is kept in the slot.
void CSlotWindow::ActivateSlot(int32_t slotNumber, const TColor& color)
{
    SSlot* slot = FindSlot(slotNumber);
    if (!slot)
        return;
    slot->activated = true;
    slot->activationColor = color;
    auto& effect = m_activationEffects[ActivationEffectIndex(slot->itemHeight)];
    if (effect)
        return;
    effect = std::make_unique<CAniImageBox>(nullptr);
    AppendFrames(*effect, kActivationEffectFolders[ActivationEffectIndex(slot->itemHeight)], kActivationEffectFrames);
    effect->SetRenderingMode(kEffectRenderingMode);
    effect->Show();
}

void CSlotWindow::DeactivateSlot(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber))
        slot->activated = false;
}

bool CSlotWindow::IsActivatedSlot(int32_t slotNumber) const
{
    const SSlot* slot = FindSlot(slotNumber);
    return slot && slot->activated;
}

CSlotWindow::TColor CSlotWindow::ColorOfType(int32_t colorType)
{
    switch (colorType)
    {
    case COLOR_TYPE_ORANGE: return {1.0f, 88.0f / 255.0f, 9.0f / 255.0f, 0.5f};
    case COLOR_TYPE_RED: return {1.0f, 0.0f, 0.0f, 0.5f};
    case COLOR_TYPE_GREEN: return {0.0f, 1.0f, 0.0f, 0.5f};
    case COLOR_TYPE_YELLOW: return {1.0f, 1.0f, 0.0f, 0.5f};
    case COLOR_TYPE_SKY: return {0.0f, 1.0f, 1.0f, 0.5f};
    case COLOR_TYPE_PINK: return {1.0f, 0.0f, 1.0f, 0.5f};
    default: return {1.0f, 1.0f, 1.0f, 0.5f};
    }
}

void CSlotWindow::SetSlotDiffuseColor(int32_t slotNumber, int32_t colorType)
{
    if (SSlot* slot = FindSlot(slotNumber))
        slot->activationColor = ColorOfType(colorType);
}

// A locked item is shaded and counts as empty for a left press, yet double click, right click and
// a drop still treat it as an item.
void CSlotWindow::LockSlot(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber))
        slot->state |= SLOT_STATE_LOCK;
}

void CSlotWindow::UnlockSlot(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber))
        slot->state ^= SLOT_STATE_LOCK;
}

void CSlotWindow::DisableSlot(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber))
        slot->state |= SLOT_STATE_DISABLE;
}

void CSlotWindow::EnableSlot(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber))
        slot->state &= ~SLOT_STATE_DISABLE;
}

// Lets the cover button draw on an empty slot, where RenderSlotParts otherwise stops before it.
// SetSlot and ClearSlot drop the flag, so set it after them.
void CSlotWindow::SetAlwaysRenderCoverButton(int32_t slotNumber, bool always)
{
    SSlot* slot = FindSlot(slotNumber);
    if (!slot)
        return;
    if (always)
        slot->state |= SLOT_STATE_ALWAYS_RENDER_COVER;
    else
        slot->state &= ~SLOT_STATE_ALWAYS_RENDER_COVER;
}

void CSlotWindow::ShowSlotBaseImage(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber))
        slot->showBaseImage = true;
}

void CSlotWindow::HideSlotBaseImage(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber))
        slot->showBaseImage = false;
}

void CSlotWindow::SetSlotBaseImage(const char* fileName, float r, float g, float b, float a)
{
    m_baseImage.reset();
    CResourceManager* resources = CResourceManager::InstancePtr();
    CResource* resource = resources ? resources->GetResourcePointer(fileName) : nullptr;
    if (!resource || !resource->IsType(CGraphicImage::Type()))
    {
        TraceError("CSlotWindow::SetSlotBaseImage - not an image [%s]", fileName ? fileName : "");
        return;
    }
    m_baseImage.reset(CGraphicImageInstance::New());
    m_baseImage->SetImage(static_cast<CGraphicImage*>(resource));
    m_baseImage->SetDiffuseColor(r, g, b, a);
}

// Works as a toggle: a second call with the same number deselects it, even if the slot has lost
// its item since. An empty or unknown slot cannot be selected.
void CSlotWindow::SelectSlot(int32_t slotNumber)
{
    const auto it = std::find(m_selectedSlots.begin(), m_selectedSlots.end(), slotNumber);
    if (it != m_selectedSlots.end())
    {
        m_selectedSlots.erase(it);
        return;
    }
    const SSlot* slot = FindSlot(slotNumber);
    if (slot && slot->hasItem)
        m_selectedSlots.push_back(slotNumber);
}

int32_t CSlotWindow::GetSelectedSlotNumber(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_selectedSlots.size())
        return -1;
    return m_selectedSlots[static_cast<size_t>(index)];
}

bool CSlotWindow::IsSelectedSlot(int32_t slotNumber) const
{
    return std::find(m_selectedSlots.begin(), m_selectedSlots.end(), slotNumber) != m_selectedSlots.end();
}

void CSlotWindow::RefreshSlot()
{
    OnRefreshSlot();
    if (!IsRendering())
        return;
    if (SSlot* slot = GetPickedSlotPointer())
    {
        // The handler hears the hover again with the refreshed contents.
        const int32_t number = slot->slotNumber;
        // The number was copied because the handler may change the slots during this call. The
        // hover has to end first, since OnOverInItem sends nothing for a slot already hovered.
        OnOverOutItem();
        OnOverInItem(number);
    }
}

CSlotWindow::SSlot* CSlotWindow::SlotAtLocalPosition(int32_t x, int32_t y)
{
    for (SSlot& slot : m_slots)
    {
        int32_t width = slot.width;
        int32_t height = slot.height;
        if (slot.hasItem)
        {
            // An item larger than its slot widens the clickable area: one two cells high answers
            // for at least 2 * kCellSize downwards. Where areas overlap, the slot appended first
            // wins.
            width = std::max(width, slot.itemWidth * kCellSize);
            height = std::max(height, slot.itemHeight * kCellSize);
        }
        if (x >= slot.x && x <= slot.x + width && y >= slot.y && y <= slot.y + height)
            return &slot;
    }
    return nullptr;
}

CSlotWindow::SSlot* CSlotWindow::GetPickedSlotPointer()
{
    int32_t x = 0, y = 0;
    GetMouseLocalPosition(x, y);
    return SlotAtLocalPosition(x, y);
}

bool CSlotWindow::OnOverInItem(int32_t slotNumber)
{
    const CWindowManager* manager = CWindowManager::InstancePtr();
    // The hover counts only if the picked window is this one or a descendant, such as a slot
    // button. With nothing picked, the check is passed over.
    if (const CWindow* picked = manager ? manager->GetPickedWindow() : nullptr)
    {
        bool related = false;
        for (const CWindow* window = picked; window && !related; window = window->GetParent())
            related = window == this;
        if (!related)
            return false;
    }
    const SSlot* slot = FindSlot(slotNumber);
    if (!slot)
        return false;
    if (m_overInSlotNumber == slotNumber)
        return true;
    m_overInSlotNumber = slotNumber;
    if (slot->hasItem)
        CallVoid("OnOverInItem", {slotNumber});
    else
    {
        // Going from an item to an empty slot 4 sends OnOverOutItem and then OnOverEmptySlot with
        // 4; going to another item sends just its OnOverInItem.
        CallVoid("OnOverOutItem");
        CallVoid("OnOverEmptySlot", {slotNumber});
    }
    return true;
}

void CSlotWindow::OnOverOutItem()
{
    if (m_overInSlotNumber == -1)
        return;
    m_overInSlotNumber = -1;
    CallVoid("OnOverOutItem");
}

void CSlotWindow::OnMouseOver()
{
    const CWindowManager* manager = CWindowManager::InstancePtr();
    if (manager && manager->GetPickedWindow() == this)
        if (const SSlot* slot = GetPickedSlotPointer(); slot && OnOverInItem(slot->slotNumber))
            return;
    OnOverOutItem();
}

void CSlotWindow::OnMouseOverOut()
{
    OnOverOutItem();
}

void CSlotWindow::SendSelectEvent(const SSlot& slot, bool lockCountsAsEmpty)
{
    const bool empty = !slot.hasItem || (lockCountsAsEmpty && (slot.state & SLOT_STATE_LOCK));
    CallVoid(empty ? "OnSelectEmptySlot" : "OnSelectItemSlot", {slot.slotNumber});
}

bool CSlotWindow::OnMouseLeftButtonDown()
{
    CWindowManager* manager = CWindowManager::InstancePtr();
    const SSlot* slot = GetPickedSlotPointer();
    if (!slot)
    {
        if (manager)
            manager->DeattachIcon();
        return true;
    }
    // Read before the event, as the handler may clear the slots and leave the pointer dangling.
    const bool empty = !slot->hasItem || (slot->state & SLOT_STATE_LOCK);
    SendSelectEvent(*slot, true);
    // The handler may have picked the item up: the hover ends with it.
    if (!empty && manager && manager->IsAttaching())
        OnOverOutItem();
    return true;
}

// Handles the end of a drag; without one it returns false and does nothing. The slot is looked up
// by the window under the mouse, which may be another slot window with its own coordinates and
// handler.
bool CSlotWindow::OnMouseLeftButtonUp()
{
    CWindowManager* manager = CWindowManager::InstancePtr();
    if (!manager || !manager->IsAttaching() || !manager->IsDragging() || !IsIn())
        return false;
    CWindow* picked = manager->GetPickedWindow();
    if (picked && picked->IsType(Type()))
    {
        CSlotWindow* target = static_cast<CSlotWindow*>(picked);
        if (const SSlot* slot = target->GetPickedSlotPointer())
        {
            // The icon stays attached on this path, and its fate is left to the handler; a drop
            // elsewhere detaches it below.
            target->SendSelectEvent(*slot, false);
            return true;
        }
    }
    manager->DeattachIcon();
    return true;
}

bool CSlotWindow::OnMouseLeftButtonDoubleClick()
{
    const SSlot* slot = GetPickedSlotPointer();
    if (slot && slot->hasItem)
        CallVoid("OnUseSlot", {slot->slotNumber});
    return true;
}

bool CSlotWindow::OnMouseRightButtonDown()
{
    if (const SSlot* slot = GetPickedSlotPointer())
        CallVoid(slot->hasItem ? "OnUnselectItemSlot" : "OnUnselectEmptySlot", {slot->slotNumber});
    return true;
}

void CSlotWindow::OnUpdate()
{
    while (!m_finishedEffects.empty())
    {
        if (SSlot* slot = FindSlot(m_finishedEffects.front()))
            slot->finishEffect.reset();
        m_finishedEffects.pop_front();
    }
    // The shared effects advance here, once per update. Advancing them in RenderSlotParts would
    // speed the animation up with each activated slot.
    for (auto& effect : m_activationEffects)
        if (effect)
            effect->Update();
    if (!IsClippingMask())
        return;
    RefreshClippingMask();
    const RECT& mask = GetClippingMaskRect();
    for (auto& effect : m_activationEffects)
        if (effect)
            effect->SetClippingMaskRect(mask);
    for (SSlot& slot : m_slots)
    {
        if (slot.count)
            slot.count->SetClippingMaskRect(mask);
        if (slot.requirementSign)
            slot.requirementSign->SetClippingMaskRect(mask);
        if (slot.finishEffect)
            slot.finishEffect->SetClippingMaskRect(mask);
        if (slot.slotButton)
            slot.slotButton->SetClippingMaskRect(mask);
        if (slot.coverButton)
            slot.coverButton->SetClippingMaskRect(mask);
    }
}

void CSlotWindow::StartFinishEffect(SSlot& slot)
{
    slot.finishEffect = std::make_unique<CCoolTimeFinishEffect>(this, slot.slotNumber);
    AppendFrames(*slot.finishEffect, kFinishEffectFolder, kFinishEffectFrames);
    slot.finishEffect->SetRenderingMode(kEffectRenderingMode);
    slot.finishEffect->ResetFrame();
    slot.finishEffect->SetDelay(kFinishEffectDelay);
    slot.finishEffect->Show();
}

// Tells whether to play the flash, and clears the cool time once it is over. With a cool time of
// 10 begun at second 96, a call at 106.2 returns true and a first call at 108 returns false. The
// late case arises because this runs from drawing, so a window not drawn meanwhile notices late.
bool CSlotWindow::FinishCoolTime(SSlot& slot, float now)
{
    if (slot.coolTime == 0.0f)
        return false;
    const float elapsed = now - slot.coolTimeStart;
    if (elapsed < slot.coolTime)
        return false;
    const bool recent = elapsed - slot.coolTime < kFinishEffectWindow;
    slot.coolTime = 0.0f;
    slot.coolTimeStart = 0.0f;
    return recent;
}

// Statement order is layer order, from icon through disabled tint, cool time, cover button, count
// and finish effect to the activation effect. An empty slot stops early, after its cover button if
// that is forced.
void CSlotWindow::RenderSlotParts(SSlot& slot, float now)
{
    const RECT& rect = GetRect();
    const RECT* mask = IsClippingMask() ? &GetClippingMaskRect() : nullptr;
    if (slot.slotButton)
        slot.slotButton->SetPosition(slot.x + 1, slot.y + 19);
    if (slot.requirementSign)
        slot.requirementSign->SetPosition(slot.x - 7, slot.y + 10);
    if (slot.icon)
    {
        // The icon needs the window corner added; the buttons, sign, count and finish effect get
        // positions relative to this window.
        slot.icon->SetPosition(float(rect.left + slot.x), float(rect.top + slot.y));
        slot.icon->Render(mask);
    }
    if (!slot.hasItem)
    {
        if ((slot.state & SLOT_STATE_ALWAYS_RENDER_COVER) && slot.coverButton)
        {
            slot.coverButton->Show();
            slot.coverButton->SetPosition(slot.x, slot.y);
            slot.coverButton->CButton::OnRender();
        }
        return;
    }
    if (slot.state & SLOT_STATE_DISABLE)
    {
        RECT area = SlotArea(slot);
        if (mask)
        {
            // The tint is cut to the mask by hand: with a mask from 100 to 200, an area from 180
            // to 212 becomes 180 to 200, and one starting at 210 shrinks to nothing. std::max
            // keeps the upper bound from falling below the lower one, which std::clamp does not
            // allow.
            area.left = std::clamp(area.left, mask->left, std::max(mask->left, mask->right));
            area.right = std::clamp(area.right, mask->left, std::max(mask->left, mask->right));
            area.top = std::clamp(area.top, mask->top, std::max(mask->top, mask->bottom));
            area.bottom = std::clamp(area.bottom, mask->top, std::max(mask->top, mask->bottom));
        }
        RenderBar(area, kDisabledColor);
    }
    if (slot.coolTime != 0.0f)
    {
        const float elapsed = now - slot.coolTimeStart;
        // The last argument is the share that has passed, such as 0.4 for 4 of 10 seconds. The
        // test for a positive cool time guards the division. Drawing comes before FinishCoolTime,
        // which zeroes the divisor.
        if (CPythonGraphic* graphic = CPythonGraphic::InstancePtr(); graphic && slot.coolTime > 0.0f)
            graphic->RenderCoolTimeBox(float(rect.left + slot.x + 16), float(rect.top + slot.y + 16), 16.0f,
                                       elapsed / slot.coolTime);
        if (FinishCoolTime(slot, now))
            StartFinishEffect(slot);
    }
    if (slot.coverButton)
    {
        // The qualified call below bypasses virtual dispatch, so CButton's drawing runs whatever
        // the cover button overrides.
        slot.coverButton->SetPosition(slot.x, slot.y);
        slot.coverButton->CButton::OnRender();
    }
    if (slot.count)
    {
        // Anchored to the item's size, not the slot's: an item two cells high carries its count 10
        // above the bottom of the second cell.
        slot.count->SetPosition(slot.x + slot.itemWidth * kCellSize - 4, slot.y + slot.itemHeight * kCellSize - 10);
        slot.count->Update();
        slot.count->Render();
    }
    // An effect started just above is drawn in this same pass. If it ends during these calls it is
    // only queued, so the object outlives them.
    if (slot.finishEffect)
    {
        slot.finishEffect->SetPosition(slot.x, slot.y);
        slot.finishEffect->Update();
        slot.finishEffect->Render();
    }
    if (slot.activated)
        if (CAniImageBox* effect = m_activationEffects[ActivationEffectIndex(slot.itemHeight)].get())
        {
            effect->SetPosition(rect.left + slot.x, rect.top + slot.y);
            const TColor& color = slot.activationColor;
            effect->SetDiffuseColor(color[0], color[1], color[2], color[3]);
            effect->Render();
        }
}

RECT CSlotWindow::SlotArea(const SSlot& slot) const
{
    const RECT& rect = GetRect();
    return RECT{rect.left + slot.x, rect.top + slot.y, rect.left + slot.x + slot.itemWidth * kCellSize,
                rect.top + slot.y + slot.itemHeight * kCellSize};
}

void CSlotWindow::RenderBar(const RECT& area, const TColor& color) const
{
    CScreen::SetDiffuseColorRGBA(color[0], color[1], color[2], color[3]);
    CScreen::RenderBar2d(float(area.left), float(area.top), float(area.right), float(area.bottom));
}

// Marks the slot under a carried icon. It tests the slot's own size, without the enlargement
// SlotAtLocalPosition makes for big items, and stops at the first match.
void CSlotWindow::OnRenderPickingSlot()
{
    const CWindowManager* manager = CWindowManager::InstancePtr();
    if (!manager || !manager->IsAttaching())
        return;
    int32_t x = 0, y = 0;
    GetMouseLocalPosition(x, y);
    const RECT& rect = GetRect();
    for (const SSlot& slot : m_slots)
    {
        if (!Contains(RECT{slot.x, slot.y, slot.x + slot.width, slot.y + slot.height}, x, y))
            continue;
        RenderBar(RECT{rect.left + slot.x, rect.top + slot.y, rect.left + slot.x + slot.width,
                       rect.top + slot.y + slot.height},
                  kHighlightColor);
        return;
    }
}

void CSlotWindow::OnRenderSelectedSlot()
{
    const RECT& rect = GetRect();
    for (const int32_t number : m_selectedSlots)
        if (const SSlot* slot = FindSlot(number))
            RenderBar(RECT{rect.left + slot->x, rect.top + slot->y, rect.left + slot->x + slot->width,
                           rect.top + slot->y + slot->height},
                      kHighlightColor);
}

void CSlotWindow::OnRender()
{
    const RECT& rect = GetRect();
    const RECT* mask = IsClippingMask() ? &GetClippingMaskRect() : nullptr;
    if (m_baseImage)
        for (const SSlot& slot : m_slots)
            if (slot.showBaseImage)
            {
                m_baseImage->SetPosition(float(rect.left + slot.x), float(rect.top + slot.y));
                m_baseImage->Render(mask);
            }

    if (m_slotStyle == SLOT_STYLE_PICK_UP)
        OnRenderPickingSlot();
    else if (m_slotStyle == SLOT_STYLE_SELECT)
        OnRenderSelectedSlot();

    {
        // The braces limit the walk to this loop. A child whose removal is pending is still listed
        // among the children but must not be drawn.
        CWalk walk(*this);
        for (CWindow* child : GetChildren())
            if (!IsRemovalPending(child))
                child->OnRender();
    }

    // One clock reading for the pass keeps the slots' cool times in step.
    const float now = CurrentSecond();
    for (SSlot& slot : m_slots)
        RenderSlotParts(slot, now);

    // A separate pass after the slot parts, so the shade also lies over an item that reaches in
    // from a neighbouring slot.
    for (const SSlot& slot : m_slots)
        if (slot.hasItem && (slot.state & SLOT_STATE_LOCK))
            RenderBar(RECT{rect.left + slot.x, rect.top + slot.y, rect.left + slot.x + slot.width,
                           rect.top + slot.y + slot.height},
                      kLockedColor);
}
} // namespace UI
