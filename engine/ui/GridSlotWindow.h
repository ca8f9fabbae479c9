#pragma once

// The slot window of inventories and storages: equal cells in a regular grid, items that may
// cover several cells, and while an icon is dragged the cells it would cover, whether it may
// be dropped there, and a highlight of that area. Main thread only.

#include "ui/SlotWindow.h"

#include <cstdint>
#include <vector>

namespace UI
{
class CGridSlotWindow : public CSlotWindow
{
public:
    // Bounds of one arrangement: more cells than any storage has.
    static constexpr uint32_t kMaxGridSide = 1024;
    static constexpr uint32_t kMaxGridCells = 65536;
    static constexpr int32_t kMaxCellExtent = 4096;

    explicit CGridSlotWindow(PyObject* handler);
    ~CGridSlotWindow() override;

    static uint32_t Type();
    bool IsType(uint32_t type) const override;

    void OnRenderPickingSlot() override;
    SSlot* GetPickedSlotPointer() override;
    void OnRefreshSlot() override;
    void ClearAllSlot() override;

    // Refused with a log line when a count or extent is out of bounds; nothing changes then.
    bool ArrangeSlot(int32_t startIndex, int32_t columns, int32_t rows, int32_t cellWidth, int32_t cellHeight,
                     int32_t horizontalGap, int32_t verticalGap);
    // Null for a cell outside the grid (column and row checked each against its count).
    SSlot* GetSlotPointerByGrid(int32_t column, int32_t row) const;
    // The first cell whose rectangle holds the point (edges included).
    bool GetGridPosition(int32_t x, int32_t y, int32_t* column, int32_t* row) const;
    // The cells an item of that size (in cells) would cover at the mouse; empty outside.
    std::vector<SSlot*> GetPickedSlotList(int32_t itemWidth, int32_t itemHeight);
    bool CheckSwappable(int32_t attachedSlotNumber, int32_t attachedItemIndex, const std::vector<SSlot*>& list) const;

    uint32_t GetColumnCount() const { return m_columns; }
    uint32_t GetRowCount() const { return m_rows; }

private:
    uint32_t m_columns = 0;
    uint32_t m_rows = 0;
    std::vector<SSlot*> m_grid;
};
} // namespace UI
