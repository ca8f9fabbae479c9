/*
 * Drives slot windows through a window manager and a recording script host, so the tests see both
 * the slots' state and the script events that mouse input causes. Make registers a window under a
 * named owner, the test gives it slots and items, and the RunMouse calls feed points to the
 * manager. CallsOf and Owners then read back what the owners were told. The last tests of
 * destruction check that child windows go with their slot window, and go once.
 */
#include "RecordingHost.h"

#include "graphics/GraphicImageInstance.h"
#include "ui/GridSlotWindow.h"
#include "ui/ImageBox.h"
#include "ui/NumberLine.h"
#include "ui/SlotWindow.h"
#include "ui/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace
{
using UI::CGridSlotWindow;
using UI::CSlotWindow;
using UI::CWindow;
using UI::CWindowManager;

const CSlotWindow::TColor kWhite{1.0f, 1.0f, 1.0f, 1.0f};

class SlotWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both sizes are equal, so the tests can use one set of coordinates for the mouse and the
        // windows.
        m_manager.SetScreenSize(800, 600);
        m_manager.SetResolution(800, 600);
    }

    test::CRecordingOwner& Owner(const std::string& name)
    {
        m_owners.emplace_back(m_host, name);
        return m_owners.back();
    }

    template <typename T>
    T* Make(const std::string& name, int32_t x, int32_t y)
    {
        T* window = m_manager.Register<T>(Owner(name).Handler(), "UI");
        window->SetName(name.c_str());
        window->SetPosition(x, y);
        window->Show();
        return window;
    }

    // A 5 x 9 grid of 32-pixel cells at (100, 100), numbered from 0.
    CGridSlotWindow* MakeInventory(const std::string& name = "inventory")
    {
        CGridSlotWindow* grid = Make<CGridSlotWindow>(name, 100, 100);
        // Five columns by nine rows without gaps: a slot's number is row * 5 + column, so column 1
        // of row 1 is slot 6.
        EXPECT_TRUE(grid->ArrangeSlot(0, 5, 9, 32, 32, 0, 0));
        return grid;
    }

    // The screen point in the middle of a cell of a grid at (100, 100).
    static std::pair<int32_t, int32_t> Cell(int32_t column, int32_t row)
    {
        // Column 2 of row 1 gives (100 + 64 + 16, 100 + 32 + 16), which is (180, 148).
        return {100 + column * 32 + 16, 100 + row * 32 + 16};
    }

    void MoveTo(std::pair<int32_t, int32_t> point) { m_manager.RunMouseMove(point.first, point.second); }

    // Leaves out the frame calls and the window's own hover calls, which would otherwise mix into
    // the expected slot events.
    std::vector<test::SCall> CallsOf(const std::string& owner) const
    {
        std::vector<test::SCall> out;
        for (const test::SCall& call : m_host.calls)
            if (call.owner == owner && call.method != "OnUpdate" && call.method != "OnRender" &&
                call.method != "OnMouseOverIn" && call.method != "OnMouseOverOut")
                out.push_back(call);
        return out;
    }

    // Sorted, so a test states which cells were picked and does not depend on the order in which
    // they were found.
    static std::vector<int32_t> Numbers(const std::vector<CSlotWindow::SSlot*>& list)
    {
        std::vector<int32_t> numbers;
        for (const CSlotWindow::SSlot* slot : list)
            numbers.push_back(slot->slotNumber);
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    // Declared first, so it goes last: image instances freed with the windows go back to
    // the pool, which is emptied then.
    struct SPools
    {
        ~SPools() { CGraphicImageInstance::DestroyPool(); }
    } m_pools;
    test::CRecordingHost m_host;
    // Windows hold the owners' addresses as their handlers. Adding at the end of a deque leaves
    // earlier elements in place, whereas a growing vector would move them and leave those handlers
    // dangling.
    std::deque<test::CRecordingOwner> m_owners;
    // Declared last and therefore destroyed first, while the host and the owners that its windows
    // may still call exist.
    CWindowManager m_manager;
};

TEST_F(SlotWindowTest, ArrangeSlotBuildsTheGridColumnByColumn)
{
    CGridSlotWindow* grid = MakeInventory();
    EXPECT_EQ(grid->GetSlotCount(), 45);
    // Five cells of 32 give 160, and nine give 288: the window takes its size from the grid.
    EXPECT_EQ(grid->GetWidth(), 160);
    EXPECT_EQ(grid->GetHeight(), 288);
    EXPECT_EQ(grid->GetSlotPointerByGrid(1, 1)->slotNumber, 6);
    EXPECT_EQ(grid->GetSlotPointerByGrid(1, 1)->x, 32);
    EXPECT_EQ(grid->GetSlotPointerByGrid(1, 1)->y, 32);
    std::vector<int32_t> firstInList;
    for (const CSlotWindow::SSlot& slot : grid->GetSlots())
        if (firstInList.size() < 3)
            firstInList.push_back(slot.slotNumber);
    // Numbers grow along a row, but the list is filled down each column, so its first entries are
    // the top three cells of column 0. Code that walks the list must not take position for slot
    // number.
    EXPECT_EQ(firstInList, (std::vector<int32_t>{0, 5, 10}));
    // A grid answers to its base type too, so code that asks for a slot window also accepts a
    // grid.
    EXPECT_TRUE(grid->IsType(CSlotWindow::Type()));
    EXPECT_TRUE(grid->IsType(CGridSlotWindow::Type()));
}

TEST_F(SlotWindowTest, ArrangeSlotOutOfBoundsIsRefusedAndKeepsTheGrid)
{
    CGridSlotWindow* grid = MakeInventory();
    struct SCase
    {
        int32_t columns, rows, cellWidth, gap;
    };
    // Covers negative counts, too many columns, too many cells in all, and a cell width or gap
    // that leaves 32 bits once multiplied: 5 * 2^30 is already above 2^31.
    for (const SCase c : {SCase{-1, 3, 32, 0}, SCase{3, -1, 32, 0}, SCase{2000, 1, 32, 0}, SCase{1000, 1000, 32, 0},
                          SCase{5, 5, 1 << 30, 0}, SCase{5, 5, 32, -(1 << 30)}})
    {
        SCOPED_TRACE(c.columns);
        EXPECT_FALSE(grid->ArrangeSlot(0, c.columns, c.rows, c.cellWidth, 32, c.gap, 0));
        // The refusal has to come before the old slots are touched, so all 45 are still there.
        EXPECT_EQ(grid->GetSlotCount(), 45);
        EXPECT_EQ(grid->GetColumnCount(), 5u);
    }
}

TEST_F(SlotWindowTest, GridCellsAreCheckedByColumnAndRow)
{
    CGridSlotWindow* grid = MakeInventory();
    EXPECT_EQ(grid->GetSlotPointerByGrid(4, 8)->slotNumber, 44);
    // Column 5 of row 0 would be slot 5 by linear index; it is outside the grid.
    EXPECT_EQ(grid->GetSlotPointerByGrid(5, 0), nullptr);
    EXPECT_EQ(grid->GetSlotPointerByGrid(-1, 1), nullptr);
    EXPECT_EQ(grid->GetSlotPointerByGrid(0, 9), nullptr);

    // A 2-wide item in the last column covers no cell of the next row.
    grid->SetSlot(4, 100, 2, 1, nullptr, kWhite);
    grid->RefreshSlot();
    // renderSlotNumber names the slot whose item covers this cell; a cell that names itself is not
    // covered by a neighbour.
    EXPECT_EQ(grid->FindSlot(5)->renderSlotNumber, 5);
    EXPECT_EQ(grid->FindSlot(5)->itemIndex, 0);
}

TEST_F(SlotWindowTest, ClearAllSlotOnAGridForgetsTheCells)
{
    CGridSlotWindow* grid = MakeInventory();
    grid->ClearAllSlot();
    EXPECT_EQ(grid->GetSlotCount(), 0);
    EXPECT_EQ(grid->GetSlotPointerByGrid(0, 0), nullptr);
    // With the slots gone, refreshing, hovering and dragging must find no cell, and must not
    // follow a pointer kept from the old grid.
    grid->RefreshSlot();
    MoveTo(Cell(0, 0));
    m_manager.AttachIcon(1, 5, 3, 1, 1);
    EXPECT_EQ(grid->GetPickedSlotPointer(), nullptr);
}

TEST_F(SlotWindowTest, SetSlotWithTheSameItemKeepsCoolTimeAndSize)
{
    CSlotWindow* slots = Make<CSlotWindow>("quick", 0, 0);
    slots->AppendSlot(0, 0, 0, 32, 32);
    slots->SetSlot(0, 27001, 1, 2, nullptr, kWhite);
    slots->SetSlotCoolTime(0, 10.0f, 0.0f);
    // Locked so that the next SetSlot can be seen to reset the state even when the item is the
    // same.
    slots->LockSlot(0);

    // The item index is unchanged, so the height of 1 passed here is ignored and 2 stays. The
    // cooldown of 10 stays as well, and the lock goes.
    slots->SetSlot(0, 27001, 1, 1, nullptr, kWhite);
    float coolTime = 0, elapsed = 0;
    slots->GetSlotCoolTime(0, &coolTime, &elapsed);
    EXPECT_EQ(coolTime, 10.0f);
    EXPECT_EQ(slots->FindSlot(0)->itemHeight, 2);
    EXPECT_EQ(slots->FindSlot(0)->state, 0u);

    // Another index starts the slot afresh: the cooldown drops to 0 and the new height of 1 is
    // taken.
    slots->SetSlot(0, 27002, 1, 1, nullptr, kWhite);
    slots->GetSlotCoolTime(0, &coolTime, &elapsed);
    EXPECT_EQ(coolTime, 0.0f);
    EXPECT_EQ(slots->FindSlot(0)->itemIndex, 27002);
    EXPECT_EQ(slots->FindSlot(0)->itemHeight, 1);
}

TEST_F(SlotWindowTest, SlotStatesAndSelection)
{
    CSlotWindow* slots = Make<CSlotWindow>("quick", 0, 0);
    slots->AppendSlot(0, 0, 0, 32, 32);
    slots->AppendSlot(1, 32, 0, 32, 32);
    slots->SetSlot(1, 5, 1, 1, nullptr, kWhite);

    // UnlockSlot flips the lock bit: called on a free slot it sets the bit, and the second call
    // takes it off again.
    slots->UnlockSlot(0);
    EXPECT_EQ(slots->FindSlot(0)->state & CSlotWindow::SLOT_STATE_LOCK, CSlotWindow::SLOT_STATE_LOCK);
    slots->UnlockSlot(0);
    EXPECT_EQ(slots->FindSlot(0)->state, 0u);

    // Slot 0 holds no item, so it cannot be selected; slot 1 holds item 5 and can.
    slots->SelectSlot(0);
    EXPECT_EQ(slots->GetSelectedSlotCount(), 0);
    slots->SelectSlot(1);
    EXPECT_TRUE(slots->IsSelectedSlot(1));
    EXPECT_EQ(slots->GetSelectedSlotNumber(0), 1);
    // The argument is a position in the selection, not a slot number. Past the end or below 0 it
    // answers -1.
    EXPECT_EQ(slots->GetSelectedSlotNumber(1), -1);
    EXPECT_EQ(slots->GetSelectedSlotNumber(-1), -1);
    // Selecting a selected slot takes it out of the selection again.
    slots->SelectSlot(1);
    EXPECT_EQ(slots->GetSelectedSlotCount(), 0);

    // Missing slots change nothing and answer false.
    slots->LockSlot(7);
    slots->ActivateSlot(7, kWhite);
    EXPECT_FALSE(slots->IsActivatedSlot(7));
    EXPECT_FALSE(slots->HasSlot(7));
    // Both start at 1, so a call that left its outputs untouched for a missing slot would fail the
    // check.
    float coolTime = 1, elapsed = 1;
    slots->GetSlotCoolTime(7, &coolTime, &elapsed);
    EXPECT_EQ(coolTime, 0.0f);
}

TEST_F(SlotWindowTest, DiffuseColorTypes)
{
    struct SCase
    {
        int32_t type;
        CSlotWindow::TColor color;
    };
    // 99 stands for an unknown type, which gives the same white as type 1. Alpha is 0.5
    // throughout.
    for (const SCase c : {SCase{0, {1.0f, 88.0f / 255.0f, 9.0f / 255.0f, 0.5f}}, SCase{1, {1, 1, 1, 0.5f}},
                          SCase{2, {1, 0, 0, 0.5f}}, SCase{3, {0, 1, 0, 0.5f}}, SCase{4, {1, 1, 0, 0.5f}},
                          SCase{5, {0, 1, 1, 0.5f}}, SCase{6, {1, 0, 1, 0.5f}}, SCase{99, {1, 1, 1, 0.5f}}})
        EXPECT_EQ(CSlotWindow::ColorOfType(c.type), c.color) << c.type;
}

TEST_F(SlotWindowTest, CoolTimeEndsWithAFlashOnlyWithinASecond)
{
    CSlotWindow* slots = Make<CSlotWindow>("quick", 0, 0);
    slots->AppendSlot(0, 0, 0, 32, 32);
    CSlotWindow::SSlot& slot = *slots->FindSlot(0);
    // The fields are set by hand and the time is passed in, so no clock is involved. The cooldown
    // ends at 110: 105.0 is too early, 110.5 is half a second late and 115.0 is five seconds late.
    slot.coolTime = 10.0f;
    slot.coolTimeStart = 100.0f;
    EXPECT_FALSE(slots->FinishCoolTime(slot, 105.0f));
    EXPECT_EQ(slot.coolTime, 10.0f);
    // True means that the flash is due; the cooldown is cleared in the same call, so it cannot be
    // reported twice.
    EXPECT_TRUE(slots->FinishCoolTime(slot, 110.5f));
    EXPECT_EQ(slot.coolTime, 0.0f);

    slot.coolTime = 10.0f;
    slot.coolTimeStart = 100.0f;
    EXPECT_FALSE(slots->FinishCoolTime(slot, 115.0f)); // hidden too long: no flash
    EXPECT_EQ(slot.coolTime, 0.0f);
}

TEST_F(SlotWindowTest, PressesReportSlotEvents)
{
    CSlotWindow* slots = Make<CSlotWindow>("quick", 100, 100);
    slots->SetSize(96, 32);
    for (int32_t i = 0; i < 3; ++i)
        slots->AppendSlot(i, i * 32, 0, 32, 32);
    slots->SetSlot(1, 11, 1, 1, nullptr, kWhite);
    slots->SetSlot(2, 12, 1, 1, nullptr, kWhite);
    slots->LockSlot(2);

    // The pointer is moved onto the slot before the button goes down. The points 116, 148 and 180
    // are the middles of slots 0, 1 and 2 in a window that starts at 100.
    const auto press = [&](int32_t x) {
        m_manager.RunMouseMove(x, 116);
        m_manager.RunMouseLeftButtonDown(x, 116);
        m_manager.RunMouseLeftButtonUp(x, 116);
    };
    press(116);
    press(148);
    press(180); // locked slot with an item
    m_manager.RunMouseRightButtonDown(148, 116);
    m_manager.RunMouseLeftButtonDoubleClick(148, 116);

    std::vector<test::SCall> events;
    // Moving between the slots also causes hover events, so the press events alone are kept, in
    // their order.
    for (const test::SCall& call : CallsOf("quick"))
        if (call.method.starts_with("OnSelect") || call.method.starts_with("OnUnselect") || call.method == "OnUseSlot")
            events.push_back(call);
    // The locked slot 2 is reported as empty although it holds item 12. On slot 1 the right press
    // gives the unselect event and the double click the use event.
    EXPECT_EQ(events, (std::vector<test::SCall>{{"quick", "OnSelectEmptySlot", {0}},
                                                {"quick", "OnSelectItemSlot", {1}},
                                                {"quick", "OnSelectEmptySlot", {2}},
                                                {"quick", "OnUnselectItemSlot", {1}},
                                                {"quick", "OnUseSlot", {1}}}));
}

TEST_F(SlotWindowTest, HoverReportsOverInAndOut)
{
    CSlotWindow* slots = Make<CSlotWindow>("quick", 100, 100);
    slots->SetSize(64, 32);
    slots->AppendSlot(0, 0, 0, 32, 32);
    // Starts at 40, which leaves a gap of 8 pixels after slot 0.
    slots->AppendSlot(1, 40, 0, 24, 32);
    slots->SetSlot(0, 11, 1, 1, nullptr, kWhite);

    m_manager.RunMouseMove(110, 110);
    m_manager.RunMouseMove(112, 110); // same slot: no new event
    // 150 is 50 pixels into the window, within slot 1 (40 to 64). The pointer leaves one slot and
    // enters another, so this single move makes two events.
    m_manager.RunMouseMove(150, 110);
    m_manager.RunMouseMove(400, 400);
    // OnOverOutItem carries no slot number, and the last entry shows that it is also sent on
    // leaving an empty slot.
    EXPECT_EQ(CallsOf("quick"), (std::vector<test::SCall>{{"quick", "OnOverInItem", {0}},
                                                          {"quick", "OnOverOutItem", {}},
                                                          {"quick", "OnOverEmptySlot", {1}},
                                                          {"quick", "OnOverOutItem", {}}}));
}

TEST_F(SlotWindowTest, DraggingAnIconBetweenSlotWindows)
{
    CGridSlotWindow* inventory = MakeInventory();
    inventory->SetSlotType(1);
    inventory->SetSlot(0, 27001, 1, 1, nullptr, kWhite);
    inventory->RefreshSlot();
    CSlotWindow* belt = Make<CSlotWindow>("belt", 400, 100);
    belt->SetSize(64, 32);
    belt->AppendSlot(0, 0, 0, 32, 32);
    belt->AppendSlot(1, 32, 0, 32, 32);

    // The inventory's owner picks the item up, as the mouse controller does.
    m_owners[0].OnCall("OnSelectItemSlot", [&] { m_manager.AttachIcon(1, 27001, 0, 1, 1); });
    MoveTo(Cell(0, 0));
    // The owner's action runs inside this press, so the icon is already attached when the call
    // returns.
    m_manager.RunMouseLeftButtonDown(Cell(0, 0).first, Cell(0, 0).second);
    EXPECT_TRUE(m_manager.IsAttaching());
    // 40 pixels into the belt, which is slot 1 (32 to 64).
    m_manager.RunMouseMove(440, 116);
    EXPECT_TRUE(m_manager.IsDragging());
    m_manager.RunMouseLeftButtonUp(440, 116);

    // One select event in all: the release is handled by the window under the pointer and does not
    // select in the inventory again.
    EXPECT_EQ(m_host.Owners("OnSelectItemSlot"), std::vector<std::string>{"inventory"});
    // Finds the first empty-slot event in the whole record, so a match with the belt also shows
    // that the inventory sent none before it.
    const auto dropped = std::find_if(m_host.calls.begin(), m_host.calls.end(),
                                      [](const test::SCall& call) { return call.method == "OnSelectEmptySlot"; });
    ASSERT_NE(dropped, m_host.calls.end());
    EXPECT_EQ(*dropped, (test::SCall{"belt", "OnSelectEmptySlot", {1}}));
}

TEST_F(SlotWindowTest, ReleaseOutsideAnySlotDropsTheIcon)
{
    CGridSlotWindow* inventory = MakeInventory();
    test::CRecordingOwner& mouse = Owner("mouse");
    m_manager.SetMouseHandler(mouse.Handler());
    // Index 0 is the inventory's owner, made before the mouse's. The pressed cell is empty, so the
    // icon is attached from the empty-slot event.
    m_owners[0].OnCall("OnSelectEmptySlot", [&] { m_manager.AttachIcon(1, 27001, 0, 1, 1); });
    MoveTo(Cell(0, 0));
    m_manager.RunMouseLeftButtonDown(Cell(0, 0).first, Cell(0, 0).second);
    // Inside the inventory window, but a pixel below the last row: no slot there.
    inventory->SetSize(160, 300);
    // The rows end at 100 + 288 = 388 and the window at 400, so a point at 395 is over the window
    // but over no slot.
    m_manager.RunMouseMove(150, 395);
    m_manager.RunMouseLeftButtonUp(150, 395);
    EXPECT_FALSE(m_manager.IsAttaching());
    // The manager detaches the icon itself and tells the mouse handler once.
    EXPECT_EQ(m_host.Owners("DeattachObject"), std::vector<std::string>{"mouse"});
    m_manager.SetMouseHandler(nullptr);
}

TEST_F(SlotWindowTest, TallItemCoversTheCellsBelowIt)
{
    CGridSlotWindow* grid = MakeInventory();
    grid->SetSlot(0, 27001, 1, 2, nullptr, kWhite);
    grid->RefreshSlot();
    // An item two cells high in slot 0 also takes the cell one row down, 0 + 5 = 5.
    EXPECT_EQ(grid->FindSlot(5)->renderSlotNumber, 0);
    // A covered cell keeps no item index of its own; the owner's number marks it taken.
    EXPECT_EQ(grid->FindSlot(5)->itemIndex, 0);
    // Two rows down, past the end of the item, so this cell still names itself.
    EXPECT_EQ(grid->FindSlot(10)->renderSlotNumber, 10);

    MoveTo(Cell(0, 1));
    m_manager.RunMouseLeftButtonDown(Cell(0, 1).first, Cell(0, 1).second);
    // A press on the covered cell 5 is reported as slot 0, so scripts deal with the slot that
    // holds the item.
    EXPECT_EQ(CallsOf("inventory").back(), (test::SCall{"inventory", "OnSelectItemSlot", {0}}));
}

TEST_F(SlotWindowTest, PickedCellsOfADraggedItemStayInTheGrid)
{
    CGridSlotWindow* grid = MakeInventory();
    struct SCase
    {
        int32_t column, row, width, height;
        std::vector<int32_t> slots;
    };
    // A block that would reach over an edge is shifted inwards and not cut. Three high at row 8
    // gives rows 6 to 8, and two wide at column 4 of row 3 gives columns 3 and 4, which are slots
    // 18 and 19.
    const SCase cases[] = {
        {2, 0, 1, 3, {2, 7, 12}},       // top row: rows 0 to 2
        {2, 8, 1, 3, {32, 37, 42}},     // bottom row: rows 6 to 8
        {4, 3, 2, 1, {18, 19}},         // last column: the last two columns
        {0, 3, 2, 2, {15, 16, 20, 21}}, // two by two
        {1, 1, 1, 1, {6}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.row << " " << c.width << "x" << c.height);
        MoveTo(Cell(c.column, c.row));
        EXPECT_EQ(Numbers(grid->GetPickedSlotList(c.width, c.height)), c.slots);
    }
    // The grid starts at 100, so at (50, 50) no cell is under the pointer and the list is empty.
    m_manager.RunMouseMove(50, 50);
    EXPECT_TRUE(grid->GetPickedSlotList(1, 1).empty());
}

TEST_F(SlotWindowTest, SwappingNeedsFreeOrOwnCells)
{
    CGridSlotWindow* grid = MakeInventory();
    grid->SetSlotType(1);
    grid->SetSlot(0, 100, 1, 2, nullptr, kWhite); // cells 0 and 5
    grid->SetSlot(2, 200, 1, 1, nullptr, kWhite);
    grid->RefreshSlot();
    // The icon matches the item in slot 0 in type, index and size, so the grid can recognise the
    // cells the item itself occupies.
    m_manager.AttachIcon(1, 100, 0, 1, 2);

    MoveTo(Cell(0, 0));
    EXPECT_TRUE(grid->CheckSwappable(0, 100, grid->GetPickedSlotList(1, 2))); // its own cells
    MoveTo(Cell(1, 0));
    EXPECT_TRUE(grid->CheckSwappable(0, 100, grid->GetPickedSlotList(1, 2))); // empty cells
    // The picked cells now include cell 2, which item 200 occupies, so the icon cannot go there.
    MoveTo(Cell(2, 0));
    EXPECT_FALSE(grid->CheckSwappable(0, 100, grid->GetPickedSlotList(1, 2))); // another item
    // Without a slot style the occupancy no longer counts: the same cells that were refused are
    // now accepted.
    grid->SetSlotStyle(CSlotWindow::SLOT_STYLE_NONE);
    EXPECT_TRUE(grid->CheckSwappable(0, 100, grid->GetPickedSlotList(1, 2)));
}

TEST_F(SlotWindowTest, DraggedIconPicksTheOwnerOfTheCoveredCell)
{
    CGridSlotWindow* grid = MakeInventory();
    grid->SetSlotType(1);
    grid->SetSlot(2, 200, 1, 2, nullptr, kWhite); // cells 2 and 7
    grid->RefreshSlot();

    // The icon is another item, brought from slot 30. Pointing at cell 7 (row 1, column 2)
    // therefore answers slot 2, which holds the item lying over it.
    m_manager.AttachIcon(1, 100, 30, 1, 1);
    MoveTo(Cell(2, 1));
    ASSERT_NE(grid->GetPickedSlotPointer(), nullptr);
    EXPECT_EQ(grid->GetPickedSlotPointer()->slotNumber, 2);

    // The item itself being dragged: the cell under the mouse.
    m_manager.AttachIcon(1, 200, 2, 1, 1);
    EXPECT_EQ(grid->GetPickedSlotPointer()->slotNumber, 7);

    // Use mode picks every cell of the item under a single-cell icon.
    grid->SetUseMode(1);
    EXPECT_EQ(Numbers(grid->GetPickedSlotList(1, 1)), (std::vector<int32_t>{2, 7}));
}
} // namespace

namespace
{
TEST_F(SlotWindowTest, CountsComeAndGo)
{
    CSlotWindow* slots = Make<CSlotWindow>("quick", 0, 0);
    slots->AppendSlot(0, 0, 0, 32, 32);
    slots->SetSlot(0, 27001, 1, 1, nullptr, kWhite);
    slots->SetSlotCount(0, 5);
    ASSERT_NE(slots->FindSlot(0)->count, nullptr);
    EXPECT_TRUE(slots->FindSlot(0)->count->IsShow());
    // The same item again keeps its count; another item starts without one.
    slots->SetSlot(0, 27001, 1, 1, nullptr, kWhite);
    EXPECT_NE(slots->FindSlot(0)->count, nullptr);
    // A count of 0 removes the number instead of showing a zero. A pointer to the count must
    // therefore be fetched again after such a call.
    slots->SetSlotCount(0, 0);
    EXPECT_EQ(slots->FindSlot(0)->count, nullptr);
    slots->SetSlotCountNew(0, 3, 7);
    EXPECT_NE(slots->FindSlot(0)->count, nullptr);
    slots->SetSlot(0, 27002, 1, 1, nullptr, kWhite);
    EXPECT_EQ(slots->FindSlot(0)->count, nullptr);
}

TEST_F(SlotWindowTest, ActivationEffectFollowsTheItemHeight)
{
    CSlotWindow* slots = Make<CSlotWindow>("quick", 0, 0);
    slots->AppendSlot(0, 0, 0, 32, 32);
    slots->AppendSlot(1, 32, 0, 32, 32);
    // The effect index is the item height less one, held at 0 below and 2 above: height 2 uses
    // effect 1, height 5 uses effect 2 and height 0 uses effect 0.
    slots->SetSlot(0, 1, 1, 2, nullptr, kWhite);
    slots->SetSlot(1, 2, 1, 5, nullptr, kWhite);
    slots->ActivateSlot(0, kWhite);
    // Effects are made when first needed: activating slot 0 creates effect 1 and leaves the others
    // null until a slot asks for them.
    EXPECT_EQ(slots->GetActivationEffect(0), nullptr);
    EXPECT_NE(slots->GetActivationEffect(1), nullptr);
    EXPECT_EQ(slots->GetActivationEffect(2), nullptr);
    slots->ActivateSlot(1, kWhite);
    EXPECT_NE(slots->GetActivationEffect(2), nullptr);
    EXPECT_EQ(CSlotWindow::ActivationEffectIndex(0), 0u);
}

TEST_F(SlotWindowTest, SlotButtonReportsItsSlot)
{
    CSlotWindow* slots = Make<CSlotWindow>("skills", 100, 100);
    slots->SetSize(64, 64);
    slots->AppendSlot(0, 0, 0, 32, 32);
    slots->AppendSlot(1, 32, 0, 32, 32);
    slots->AppendSlotButton("up.tga", "over.tga", "down.tga");
    ASSERT_NE(slots->FindSlot(1)->slotButton, nullptr);
    // One button for each slot that exists at the time of the call, hidden until ShowSlotButton
    // names its slot.
    EXPECT_EQ(slots->GetChildren().size(), 2u);
    EXPECT_FALSE(slots->FindSlot(1)->slotButton->IsShow());

    slots->ShowSlotButton(1);
    CWindow* button = slots->FindSlot(1)->slotButton;
    // Sized and placed by hand, so that finding the button under the pointer does not depend on
    // image files.
    button->SetSize(10, 10);
    button->SetPosition(33, 19);
    // The button sits at (133, 119) on screen.
    m_manager.RunMouseMove(135, 121);
    EXPECT_EQ(m_manager.GetPickedWindow(), button);
    m_manager.RunMouseLeftButtonDown(135, 121);
    m_manager.RunMouseLeftButtonUp(135, 121);
    // The press on the child is reported to the slot window's owner, with the number of the slot
    // the button belongs to.
    EXPECT_EQ(CallsOf("skills").back(), (test::SCall{"skills", "OnPressedSlotButton", {1}}));

    slots->HideAllSlotButton();
    EXPECT_FALSE(button->IsShow());
}

TEST_F(SlotWindowTest, CoverButtonPassesOnePressToTheSlot)
{
    CSlotWindow* slots = Make<CSlotWindow>("belt", 100, 100);
    slots->SetSize(32, 32);
    slots->AppendSlot(0, 0, 0, 32, 32);
    slots->SetSlot(0, 9, 1, 1, nullptr, kWhite);
    // A slot without a cover button answers false here.
    EXPECT_FALSE(slots->IsDisableCoverButton(0));
    slots->SetCoverButton(0, "u.tga", "o.tga", "d.tga", "x.tga", true, true);
    CWindow* cover = slots->FindSlot(0)->coverButton;
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->IsShow());
    EXPECT_TRUE(slots->IsDisableCoverButton(0)); // the enabled state, as scripts read it
    slots->DisableCoverButton(0);
    EXPECT_FALSE(slots->IsDisableCoverButton(0));
    slots->EnableCoverButton(0);

    // Fills the whole slot, so the click lands on the cover and not on the slot window beneath it.
    cover->SetSize(32, 32);
    cover->SetPosition(0, 0);
    m_manager.RunMouseMove(110, 110);
    m_manager.RunMouseLeftButtonDown(110, 110);
    m_manager.RunMouseLeftButtonUp(110, 110);
    // One click must give one select event: the cover passes the press on, and the release adds no
    // second one.
    EXPECT_EQ(m_host.Owners("OnSelectItemSlot"), std::vector<std::string>{"belt"});

    // Clearing the slot hides the cover but keeps the window, so the same pointer is shown again
    // when another item arrives.
    slots->ClearSlot(0);
    EXPECT_FALSE(cover->IsShow());
    slots->SetSlot(0, 10, 1, 1, nullptr, kWhite);
    EXPECT_TRUE(cover->IsShow());
}

TEST_F(SlotWindowTest, DestroyingASlotWindowTakesItsChildren)
{
    CSlotWindow* slots = Make<CSlotWindow>("bag", 0, 0);
    slots->AppendSlot(0, 0, 0, 32, 32);
    slots->AppendSlotButton("u.tga", "o.tga", "d.tga");
    slots->SetCoverButton(0, "u.tga", "o.tga", "d.tga", "x.tga", false, false);
    slots->AppendRequirementSignImage("sign.tga");
    slots->SetSlotCount(0, 3);
    // Taken while the slots still exist. After the destruction these addresses are only handed to
    // the manager and no longer followed.
    CWindow* button = slots->FindSlot(0)->slotButton;
    CWindow* cover = slots->FindSlot(0)->coverButton;
    CWindow* sign = slots->FindSlot(0)->requirementSign;
    ASSERT_TRUE(button && cover && sign);

    // Destruction takes two steps. DestroyWindow marks the slot window, and the first Update frees
    // it, which marks its children; the second Update frees those. The children are therefore
    // still known to the manager between the two updates.
    m_manager.DestroyWindow(slots);
    m_manager.Update(); // frees the slot window, which destroys its children
    EXPECT_FALSE(m_manager.IsOwned(slots));
    EXPECT_TRUE(m_manager.IsDestroyed(button));
    EXPECT_TRUE(m_manager.IsDestroyed(cover));
    EXPECT_TRUE(m_manager.IsDestroyed(sign));
    m_manager.Update();
    EXPECT_FALSE(m_manager.IsOwned(button));
}

TEST(SlotWindowShutdownTest, ManagerGoingFreesSlotWindowsAndTheirChildrenOnce)
{
    test::CRecordingHost host;
    // Held by pointer so that the test can end the manager at a chosen line, with the host still
    // in place.
    auto manager = std::make_unique<CWindowManager>();
    for (int i = 0; i < 8; ++i)
    {
        CSlotWindow* slots = manager->Register<CSlotWindow>(nullptr, "UI");
        slots->AppendSlot(0, 0, 0, 32, 32);
        // Each slot window gets two child windows that the manager owns as well, so at shutdown
        // parent and manager both reach for them.
        slots->AppendSlotButton("u.tga", "o.tga", "d.tga");
        slots->SetCoverButton(0, "u.tga", "o.tga", "d.tga", "x.tga", true, true);
    }
    manager.reset(); // AddressSanitizer reports a window freed twice or used after freeing
}
} // namespace

namespace
{
TEST_F(SlotWindowTest, AppendSlotRefusesRectanglesOutOfBounds)
{
    CSlotWindow* slots = Make<CSlotWindow>("quick", 0, 0);
    struct SCase
    {
        int32_t x, y, width, height;
        bool accepted;
    };
    // An origin left of the window is accepted, but a negative size is not. A height of 2^30 is
    // too large, and INT32_MAX + 32 would overflow when the right edge is computed.
    for (const SCase c :
         {SCase{0, 0, 32, 32, true}, SCase{-40, 0, 32, 32, true}, SCase{0, 0, -1, 32, false},
          SCase{0, 0, 32, 1 << 30, false}, SCase{INT32_MAX, 0, 32, 32, false}, SCase{0, INT32_MIN, 32, 32, false}})
        EXPECT_EQ(slots->AppendSlot(1, c.x, c.y, c.width, c.height), c.accepted)
            << c.x << "," << c.y << " " << c.width << "x" << c.height;
    // The two accepted calls each added a slot although both used number 1, so slot numbers are
    // not checked for duplicates.
    EXPECT_EQ(slots->GetSlotCount(), 2);
}

TEST_F(SlotWindowTest, KindNumbersMakeSlotWindows)
{
    // Kind 1 makes a plain slot window and kind 2 a grid, while kind 0 must make something that
    // does not answer as a slot window.
    EXPECT_TRUE(m_manager.RegisterWindowByKind(nullptr, 1, "UI")->IsType(CSlotWindow::Type()));
    CWindow* grid = m_manager.RegisterWindowByKind(nullptr, 2, "UI");
    EXPECT_TRUE(grid->IsType(CGridSlotWindow::Type()));
    EXPECT_FALSE(m_manager.RegisterWindowByKind(nullptr, 0, "UI")->IsType(CSlotWindow::Type()));
}
} // namespace
