/*
 * Lays slots out in columns and rows and lets one item cover several cells. ArrangeSlot fills
 * m_grid with pointers into the slot list, indexed by column + row * m_columns. OnRefreshSlot
 * writes into renderSlotNumber the number of the slot whose item covers a cell, and picking reads
 * it, so it must run after items change. While something is attached to the mouse,
 * GetPickedSlotList turns mouse position and icon size into cells, from which GetPickedSlotPointer
 * chooses the target and OnRenderPickingSlot draws the highlight.
 */
#include "ui/GridSlotWindow.h"

#include "base/LogFile.h"
#include "graphics/Screen.h"
#include "pack/CRC32.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cstdlib>

namespace UI
{
namespace
{
const uint32_t kGridSlotWindowType = GetCRC32("CGridSlotWindow", 15);

constexpr CSlotWindow::TColor kSwappableColor{1.0f, 1.0f, 1.0f, 0.5f};
constexpr CSlotWindow::TColor kRefusedColor{1.0f, 0.0f, 0.0f, 0.5f};
constexpr CSlotWindow::TColor kUsableColor{1.0f, 1.0f, 0.0f, 0.5f};

// Keeps a range of cells inside [0, count): a range starting before 0 moves up, one ending at
// or past count moves back.
void FitRange(int32_t& first, int32_t& last, int32_t count)
{
    // With 5 cells, -1 to 1 becomes 0 to 2, and 4 to 5 becomes 3 to 4. A range longer than count
    // ends up starting below 0, so callers must still check each cell.
    if (first < 0)
    {
        last += -first;
        first = 0;
    }
    if (last >= count)
    {
        const int32_t back = last - count + 1;
        first -= back;
        last -= back;
    }
}
} // namespace

CGridSlotWindow::CGridSlotWindow(PyObject* handler) : CSlotWindow(handler) {}

CGridSlotWindow::~CGridSlotWindow()
{
    m_grid.clear();
}

uint32_t CGridSlotWindow::Type()
{
    return kGridSlotWindowType;
}

bool CGridSlotWindow::IsType(uint32_t type) const
{
    // Also answers to the base type, so code that asks for a plain slot window accepts a grid.
    return type == kGridSlotWindowType || type == CSlotWindow::Type();
}

void CGridSlotWindow::ClearAllSlot()
{
    // The grid points into the slot list: it goes with it.
    m_grid.clear();
    m_columns = 0;
    m_rows = 0;
    CSlotWindow::ClearAllSlot();
}

bool CGridSlotWindow::ArrangeSlot(int32_t startIndex, int32_t columns, int32_t rows, int32_t cellWidth,
                                  int32_t cellHeight, int32_t horizontalGap, int32_t verticalGap)
{
    // Negative counts are ruled out before the conversions to unsigned, and both sides are limited
    // before their product is looked at.
    const bool countsOk = columns >= 0 && rows >= 0 && uint32_t(columns) <= kMaxGridSide &&
                          uint32_t(rows) <= kMaxGridSide && uint32_t(columns) * uint32_t(rows) <= kMaxGridCells;
    const auto extentOk = [](int32_t value) { return std::abs(value) <= kMaxCellExtent; };
    if (!countsOk || !extentOk(cellWidth) || !extentOk(cellHeight) || !extentOk(horizontalGap) ||
        !extentOk(verticalGap))
    {
        TraceError("CGridSlotWindow::ArrangeSlot - refused %d x %d cells of %d x %d, gaps %d %d", columns, rows,
                   cellWidth, cellHeight, horizontalGap, verticalGap);
        return false;
    }
    // Comes after the checks, so a refused call leaves the present grid as it was, and before the
    // counts are stored, because it sets them to 0.
    ClearAllSlot();
    m_columns = uint32_t(columns);
    m_rows = uint32_t(rows);
    m_grid.assign(size_t(m_columns) * m_rows, nullptr);
    for (int32_t i = 0; i < columns; ++i)
        for (int32_t j = 0; j < rows; ++j)
        {
            // Numbers run along the rows: with startIndex 0 and 5 columns, column 2 of row 1 gets
            // number 7. A slot that cannot be appended leaves null in its cell, which is why users
            // of m_grid test for it.
            if (!AppendSlot(startIndex + i + j * columns, i * (cellWidth + horizontalGap),
                            j * (cellHeight + verticalGap), cellWidth, cellHeight))
                continue;
            // The address is kept while more slots are appended, so m_slots must be a container
            // that does not move its elements.
            m_grid[size_t(i) + size_t(j) * m_columns] = &m_slots.back();
        }
    // The gap after the last cell is counted too: 5 columns of 32 with a gap of 2 make 170.
    SetSize(columns * (cellWidth + horizontalGap), rows * (cellHeight + verticalGap));
    return true;
}

CSlotWindow::SSlot* CGridSlotWindow::GetSlotPointerByGrid(int32_t column, int32_t row) const
{
    // Null means either outside the grid or a cell without a slot. Picking and refreshing pass
    // positions beyond the edges and rely on this.
    if (column < 0 || row < 0 || uint32_t(column) >= m_columns || uint32_t(row) >= m_rows)
        return nullptr;
    return m_grid[size_t(column) + size_t(row) * m_columns];
}

bool CGridSlotWindow::GetGridPosition(int32_t x, int32_t y, int32_t* column, int32_t* row) const
{
    for (uint32_t i = 0; i < m_columns; ++i)
        for (uint32_t j = 0; j < m_rows; ++j)
        {
            const SSlot* slot = m_grid[i + size_t(j) * m_columns];
            // Both edges count as inside. Where 32 wide cells touch, x = 32 belongs to columns 0
            // and 1, and the scan order gives it to column 0. The outputs are written only on a
            // hit.
            if (slot && x >= slot->x && x <= slot->x + slot->width && y >= slot->y && y <= slot->y + slot->height)
            {
                *column = int32_t(i);
                *row = int32_t(j);
                return true;
            }
        }
    return false;
}

std::vector<CSlotWindow::SSlot*> CGridSlotWindow::GetPickedSlotList(int32_t itemWidth, int32_t itemHeight)
{
    std::vector<SSlot*> list;
    int32_t x = 0, y = 0;
    GetMouseLocalPosition(x, y);
    // The mouse position is relative to the window, so a valid one runs from 0 to just under the
    // size.
    if (x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return list;
    int32_t column = 0, row = 0;
    if (!GetGridPosition(x, y, &column, &row))
        return list;

    const int32_t half = itemWidth / 2;
    // A width of 1 gives the column under the mouse alone. For a width of 2, half is 1 and the
    // added remainder cancels it, so the range is that column and the next.
    int32_t firstColumn = column - half + (half % 2);
    int32_t lastColumn = column + half;
    int32_t firstRow = 0, lastRow = 0;
    // An item two cells high hangs down from the row under the mouse; one three cells high is
    // centred on it.
    switch (itemHeight)
    {
    case 1: firstRow = lastRow = row; break;
    case 2:
        firstRow = row;
        lastRow = row + 1;
        break;
    case 3:
        firstRow = row - 1;
        lastRow = row + 1;
        break;
    default: break;
    }
    // Near an edge the range is moved rather than cut, so the item still gets its full number of
    // cells if the grid is large enough.
    FitRange(firstColumn, lastColumn, int32_t(m_columns));
    FitRange(firstRow, lastRow, int32_t(m_rows));

    for (int32_t i = firstColumn; i <= lastColumn; ++i)
        for (int32_t j = firstRow; j <= lastRow; ++j)
            if (SSlot* slot = GetSlotPointerByGrid(i, j))
                list.push_back(slot);

    if (m_useMode && list.size() == 1)
    {
        // The whole item under the mouse is picked.
        const int32_t owner = list.front()->renderSlotNumber;
        // The added cells go behind the first, so front() remains the cell under the mouse.
        for (SSlot* slot : m_grid)
            if (slot && slot->renderSlotNumber == owner && std::find(list.begin(), list.end(), slot) == list.end())
                list.push_back(slot);
    }
    return list;
}

bool CGridSlotWindow::CheckSwappable(int32_t attachedSlotNumber, int32_t attachedItemIndex,
                                     const std::vector<SSlot*>& list) const
{
    if (m_slotStyle != SLOT_STYLE_PICK_UP)
        return true;
    const CWindowManager* manager = CWindowManager::InstancePtr();
    const bool sameKind = manager && manager->GetAttachingType() == m_slotType;
    for (const SSlot* slot : list)
    {
        // Cells covered by the carried item itself do not block it, so it can be put down
        // overlapping its old place. The slot types must match too, as the same number may exist
        // in another window.
        if (sameKind && attachedSlotNumber == slot->renderSlotNumber)
            continue;
        // A cell covered by a neighbour's item is recognised by a renderSlotNumber that differs
        // from its own number.
        const bool occupied = slot->itemIndex != 0 || slot->renderSlotNumber != slot->slotNumber;
        if (occupied && slot->itemIndex != attachedItemIndex)
            return false;
    }
    return true;
}

CSlotWindow::SSlot* CGridSlotWindow::GetPickedSlotPointer()
{
    const CWindowManager* manager = CWindowManager::InstancePtr();
    if (!manager || !manager->IsAttaching())
        return CSlotWindow::GetPickedSlotPointer();
    uint8_t width = 0, height = 0;
    manager->GetAttachingIconSize(&width, &height);
    const std::vector<SSlot*> list = GetPickedSlotList(width, height);
    SSlot* chosen = nullptr;
    for (SSlot* candidate : list)
        if (!chosen || candidate->slotNumber < chosen->slotNumber || (!chosen->hasItem && candidate->hasItem))
            chosen = candidate;
    if (!chosen)
        return nullptr;
    // The chosen cell may be covered by an item that starts elsewhere; the slot holding that item
    // is the real target.
    SSlot* owner = FindSlot(chosen->renderSlotNumber);
    if (!owner)
        return nullptr;
    // Over its own old place the item gets the cell instead of the owner, so it can move by less
    // than its size. In 5 columns numbered from 0, an item two high taken from slot 0 and held
    // over slot 5 yields 5, not 0.
    if (manager->GetAttachingType() == m_slotType && manager->GetAttachingSlotNumber() == owner->slotNumber)
        return chosen;
    return owner;
}

void CGridSlotWindow::OnRefreshSlot()
{
    if (m_columns == 0)
        return;
    // The reset is a pass of its own: done inside the loop below, it would wipe the marks an item
    // had already put on cells visited later. For an item two high in slot 2 of 5 columns, slots 2
    // and 7 both end with renderSlotNumber 2.
    for (SSlot* slot : m_grid)
        if (slot)
            slot->renderSlotNumber = slot->slotNumber;
    for (uint32_t i = 0; i < m_columns; ++i)
        for (uint32_t j = 0; j < m_rows; ++j)
        {
            SSlot* slot = m_grid[i + size_t(j) * m_columns];
            if (!slot)
                continue;
            if (!slot->hasItem)
            {
                slot->itemIndex = 0;
                continue;
            }
            // The grid lookup refuses a cell past the last column rather than taking the first
            // cell of the next row by its linear index, which would mark a cell the item does
            // not cover as covered.
            for (int32_t k = 0; k < slot->itemWidth; ++k)
                for (int32_t l = 0; l < slot->itemHeight; ++l)
                    if (SSlot* cell = GetSlotPointerByGrid(int32_t(i) + k, int32_t(j) + l))
                    {
                        cell->renderSlotNumber = slot->slotNumber;
                        cell->itemIndex = slot->itemIndex;
                    }
        }
}

void CGridSlotWindow::OnRenderPickingSlot()
{
    const CWindowManager* manager = CWindowManager::InstancePtr();
    if (!manager || !manager->IsAttaching())
        return;
    uint8_t width = 0, height = 0;
    manager->GetAttachingIconSize(&width, &height);
    const std::vector<SSlot*> list = GetPickedSlotList(width, height);
    if (list.empty())
        return;

    const RECT& rect = GetRect();
    // Over an item in use mode, the highlight covers the owner's slot area and its colour tells
    // whether the item is usable there. Over an empty cell the code goes on to the placing
    // highlight.
    if (m_useMode)
        if (const SSlot* owner = FindSlot(list.front()->renderSlotNumber); owner && owner->hasItem)
        {
            RenderBar(SlotArea(*owner), m_usableItem ? kUsableColor : kRefusedColor);
            return;
        }

    const bool swappable = CheckSwappable(manager->GetAttachingSlotNumber(), manager->GetAttachingIndex(), list);
    // Starts inside out, with left and top at the window's far corner and right and bottom at 0,
    // so the first cell replaces the bounds and the others widen them. The result is one bar
    // around the picked cells.
    RECT area{rect.right, rect.bottom, 0, 0};
    for (const SSlot* slot : list)
    {
        const RECT cell = SlotArea(*slot);
        area.left = std::min(area.left, cell.left);
        area.top = std::min(area.top, cell.top);
        area.right = std::max(area.right, cell.right);
        area.bottom = std::max(area.bottom, cell.bottom);
    }
    RenderBar(area, swappable ? kSwappableColor : kRefusedColor);
}
} // namespace UI
