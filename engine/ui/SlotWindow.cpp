#include "ui/SlotWindow.h"

#include "base/CRC32.h"
#include "base/LogFile.h"
#include "base/ResourceManager.h"
#include "base/Timer.h"
#include "graphics/GraphicImage.h"
#include "graphics/GraphicImageInstance.h"
#include "graphics/Screen.h"
#include "ui/WindowManager.h"

#include <algorithm>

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

bool Contains(const RECT& area, int32_t x, int32_t y)
{
    return x >= area.left && x <= area.right && y >= area.top && y <= area.bottom;
}
} // namespace

void CSlotWindow::SImageInstanceDeleter::operator()(CGraphicImageInstance* instance) const
{
    CGraphicImageInstance::Delete(instance);
}

CSlotWindow::CSlotWindow(PyObject* handler) : CWindow(handler)
{
}

CSlotWindow::~CSlotWindow()
{
    CSlotWindow::ClearAllSlot();
}

uint32_t CSlotWindow::Type()
{
    return kSlotWindowType;
}

bool CSlotWindow::IsType(uint32_t type) const
{
    return type == kSlotWindowType;
}

float CSlotWindow::CurrentSecond()
{
    const CTimer* timer = CTimer::InstancePtr();
    return timer ? timer->GetCurrentSecond() : 0.0f;
}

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
    SSlot& slot = m_slots.emplace_back();
    slot.slotNumber = slotNumber;
    slot.x = x;
    slot.y = y;
    slot.width = width;
    slot.height = height;
    return true;
}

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
    slot.showBaseImage = true;
}

void CSlotWindow::ClearSlot(int32_t slotNumber)
{
    if (SSlot* slot = FindSlot(slotNumber))
        ClearSlot(*slot);
}

void CSlotWindow::ClearAllSlot()
{
    for (SSlot& slot : m_slots)
        ClearSlot(slot);
    m_slots.clear();
    m_selectedSlots.clear();
    m_baseImage.reset();
    m_slotType = 0;
    m_slotStyle = SLOT_STYLE_PICK_UP;
    m_overInSlotNumber = -1;
    m_useMode = 0;
    m_usableItem = 0;
}

void CSlotWindow::SetSlot(int32_t slotNumber, int32_t itemIndex, uint8_t itemWidth, uint8_t itemHeight, CGraphicImage* image,
                          const TColor& color)
{
    SSlot* slot = FindSlot(slotNumber);
    if (!slot)
        return;
    if (slot->hasItem && slot->itemIndex == itemIndex)
    {
        // The same item again: only the picture may change; count, cool time and size stay.
        slot->state = 0;
        if (image && slot->icon)
            slot->icon->SetImage(image);
        return;
    }
    ClearSlot(*slot);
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
}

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

void CSlotWindow::ActivateSlot(int32_t slotNumber, const TColor& color)
{
    SSlot* slot = FindSlot(slotNumber);
    if (!slot)
        return;
    slot->activated = true;
    slot->activationColor = color;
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
    case COLOR_TYPE_ORANGE:
        return {1.0f, 88.0f / 255.0f, 9.0f / 255.0f, 0.5f};
    case COLOR_TYPE_RED:
        return {1.0f, 0.0f, 0.0f, 0.5f};
    case COLOR_TYPE_GREEN:
        return {0.0f, 1.0f, 0.0f, 0.5f};
    case COLOR_TYPE_YELLOW:
        return {1.0f, 1.0f, 0.0f, 0.5f};
    case COLOR_TYPE_SKY:
        return {0.0f, 1.0f, 1.0f, 0.5f};
    case COLOR_TYPE_PINK:
        return {1.0f, 0.0f, 1.0f, 0.5f};
    default:
        return {1.0f, 1.0f, 1.0f, 0.5f};
    }
}

void CSlotWindow::SetSlotDiffuseColor(int32_t slotNumber, int32_t colorType)
{
    if (SSlot* slot = FindSlot(slotNumber))
        slot->activationColor = ColorOfType(colorType);
}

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
    const bool empty = !slot->hasItem || (slot->state & SLOT_STATE_LOCK);
    SendSelectEvent(*slot, true);
    // The handler may have picked the item up: the hover ends with it.
    if (!empty && manager && manager->IsAttaching())
        OnOverOutItem();
    return true;
}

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
    RefreshClippingMask();
}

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
        RenderBar(RECT{rect.left + slot.x, rect.top + slot.y, rect.left + slot.x + slot.width, rect.top + slot.y + slot.height},
                  kHighlightColor);
        return;
    }
}

void CSlotWindow::OnRenderSelectedSlot()
{
    const RECT& rect = GetRect();
    for (const int32_t number : m_selectedSlots)
        if (const SSlot* slot = FindSlot(number))
            RenderBar(RECT{rect.left + slot->x, rect.top + slot->y, rect.left + slot->x + slot->width, rect.top + slot->y + slot->height},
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
        CWalk walk(*this);
        for (CWindow* child : GetChildren())
            if (!IsRemovalPending(child))
                child->OnRender();
    }

    const float now = CurrentSecond();
    for (SSlot& slot : m_slots)
    {
        if (slot.icon)
        {
            slot.icon->SetPosition(float(rect.left + slot.x), float(rect.top + slot.y));
            slot.icon->Render(mask);
        }
        if (!slot.hasItem)
            continue;
        if (slot.state & SLOT_STATE_DISABLE)
        {
            RECT area = SlotArea(slot);
            if (mask)
            {
                area.left = std::clamp(area.left, mask->left, std::max(mask->left, mask->right));
                area.right = std::clamp(area.right, mask->left, std::max(mask->left, mask->right));
                area.top = std::clamp(area.top, mask->top, std::max(mask->top, mask->bottom));
                area.bottom = std::clamp(area.bottom, mask->top, std::max(mask->top, mask->bottom));
            }
            RenderBar(area, kDisabledColor);
        }
        FinishCoolTime(slot, now);
    }

    for (const SSlot& slot : m_slots)
        if (slot.hasItem && (slot.state & SLOT_STATE_LOCK))
            RenderBar(RECT{rect.left + slot.x, rect.top + slot.y, rect.left + slot.x + slot.width, rect.top + slot.y + slot.height},
                      kLockedColor);
}
} // namespace UI
