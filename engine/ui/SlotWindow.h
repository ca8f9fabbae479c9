#pragma once

// The widget behind every grid of item, skill and quick slots: a window holding a list of
// slots, each with a rectangle, an optional icon, a cool time, lock, disable and activation
// states and a selection mark. It draws the slots itself, answers the mouse by slot number
// and tells its handler through slot events ("OnSelectItemSlot", "OnOverInItem", ...).
// Main thread only.

#include "ui/Window.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class CGraphicImage;
class CGraphicImageInstance;

namespace UI
{
class CSlotWindow : public CWindow
{
public:
    enum ESlotStyle : int32_t
    {
        SLOT_STYLE_NONE = 0,
        SLOT_STYLE_PICK_UP = 1,
        SLOT_STYLE_SELECT = 2,
    };

    enum ESlotState : uint32_t
    {
        SLOT_STATE_LOCK = 0x1,
        SLOT_STATE_DISABLE = 0x4,
        SLOT_STATE_ALWAYS_RENDER_COVER = 0x8,
    };

    enum EColorType : int32_t
    {
        COLOR_TYPE_ORANGE = 0,
        COLOR_TYPE_WHITE = 1,
        COLOR_TYPE_RED = 2,
        COLOR_TYPE_GREEN = 3,
        COLOR_TYPE_YELLOW = 4,
        COLOR_TYPE_SKY = 5,
        COLOR_TYPE_PINK = 6,
    };

    // The pixel size of one item cell.
    static constexpr int32_t kCellSize = 32;
    // More slots than any inventory has; an append beyond it is refused with a log line.
    static constexpr size_t kMaxSlots = 65536;

    struct SImageInstanceDeleter
    {
        void operator()(CGraphicImageInstance* instance) const;
    };
    using TImageInstancePtr = std::unique_ptr<CGraphicImageInstance, SImageInstanceDeleter>;
    using TColor = std::array<float, 4>;

    struct SSlot
    {
        uint32_t state = 0;
        int32_t slotNumber = 0;
        // Grid slot windows: the slot whose item covers this cell.
        int32_t renderSlotNumber = -1;
        int32_t itemIndex = 0;
        bool hasItem = false;
        float coolTime = 0.0f;
        float coolTimeStart = 0.0f;
        bool activated = false;
        TColor activationColor{1.0f, 1.0f, 1.0f, 1.0f};
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;
        // The item's size in cells.
        uint8_t itemWidth = 1;
        uint8_t itemHeight = 1;
        TImageInstancePtr icon;
        bool showBaseImage = true;
    };

    explicit CSlotWindow(PyObject* handler);
    ~CSlotWindow() override;

    static uint32_t Type();
    bool IsType(uint32_t type) const override;

    void OnRender() override;
    void OnUpdate() override;
    void OnMouseOverOut() override;
    void OnMouseOver() override;
    bool OnMouseLeftButtonDown() override;
    bool OnMouseLeftButtonUp() override;
    bool OnMouseLeftButtonDoubleClick() override;
    bool OnMouseRightButtonDown() override;

    virtual void OnRenderPickingSlot();
    virtual void OnRenderSelectedSlot();
    // The slot under the mouse, or null.
    virtual SSlot* GetPickedSlotPointer();
    virtual void OnRefreshSlot() {}

    // Slot management. A slot number that does not exist does nothing and answers false or 0.
    bool AppendSlot(int32_t slotNumber, int32_t x, int32_t y, int32_t width, int32_t height);
    // image may be null (an item without picture).
    void SetSlot(int32_t slotNumber, int32_t itemIndex, uint8_t itemWidth, uint8_t itemHeight, CGraphicImage* image,
                 const TColor& color);
    void ClearSlot(int32_t slotNumber);
    virtual void ClearAllSlot();
    void SetSlotCoolTime(int32_t slotNumber, float coolTime, float elapsed);
    // (cool time, time since it started); (0, 0) for a missing slot.
    void GetSlotCoolTime(int32_t slotNumber, float* coolTime, float* elapsed) const;
    void ActivateSlot(int32_t slotNumber, const TColor& color);
    void DeactivateSlot(int32_t slotNumber);
    bool IsActivatedSlot(int32_t slotNumber) const;
    void SetSlotDiffuseColor(int32_t slotNumber, int32_t colorType);
    void LockSlot(int32_t slotNumber);
    // Flips the lock bit: a second call locks the slot again.
    void UnlockSlot(int32_t slotNumber);
    void DisableSlot(int32_t slotNumber);
    void EnableSlot(int32_t slotNumber);
    void SetAlwaysRenderCoverButton(int32_t slotNumber, bool always);
    void ShowSlotBaseImage(int32_t slotNumber);
    void HideSlotBaseImage(int32_t slotNumber);
    // An image that cannot be loaded leaves the window without a base image.
    void SetSlotBaseImage(const char* fileName, float r, float g, float b, float a);

    void SelectSlot(int32_t slotNumber);
    void ClearSelected() { m_selectedSlots.clear(); }
    int32_t GetSelectedSlotCount() const { return static_cast<int32_t>(m_selectedSlots.size()); }
    // -1 when index is out of range.
    int32_t GetSelectedSlotNumber(int32_t index) const;
    bool IsSelectedSlot(int32_t slotNumber) const;

    bool HasSlot(int32_t slotNumber) const { return FindSlot(slotNumber) != nullptr; }
    int32_t GetSlotCount() const { return static_cast<int32_t>(m_slots.size()); }
    void SetSlotType(int32_t type) { m_slotType = type; }
    int32_t GetSlotType() const { return m_slotType; }
    void SetSlotStyle(int32_t style) { m_slotStyle = style; }
    int32_t GetSlotStyle() const { return m_slotStyle; }
    void SetUseMode(int32_t mode) { m_useMode = mode; }
    void SetUsableItem(int32_t usable) { m_usableItem = usable; }
    void RefreshSlot();

    bool OnOverInItem(int32_t slotNumber);
    void OnOverOutItem();
    int32_t GetOverInSlotNumber() const { return m_overInSlotNumber; }

    SSlot* FindSlot(int32_t slotNumber);
    const SSlot* FindSlot(int32_t slotNumber) const;
    const std::list<SSlot>& GetSlots() const { return m_slots; }

    // Ends the cool times that have run out by now (called while drawing); true for the slots
    // whose end came less than a second ago, which play the finish flash.
    bool FinishCoolTime(SSlot& slot, float now);

    static TColor ColorOfType(int32_t colorType);

protected:
    void ClearSlot(SSlot& slot);
    SSlot* SlotAtLocalPosition(int32_t x, int32_t y);
    void SendSelectEvent(const SSlot& slot, bool lockCountsAsEmpty);
    static float CurrentSecond();
    RECT SlotArea(const SSlot& slot) const;
    void RenderBar(const RECT& area, const TColor& color) const;

    std::list<SSlot> m_slots;
    int32_t m_slotType = 0;
    int32_t m_slotStyle = SLOT_STYLE_PICK_UP;
    int32_t m_useMode = 0;
    int32_t m_usableItem = 0;

private:
    std::vector<int32_t> m_selectedSlots;
    int32_t m_overInSlotNumber = -1;
    TImageInstancePtr m_baseImage;
};
} // namespace UI
