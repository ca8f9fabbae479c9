// The peer's safebox: opening and closing by command, and the records a check-in, a check-out
// and a move come back with, over a small inventory.
#include "Safebox.h"

#include "ByteWriter.h"

#include <gtest/gtest.h>

using namespace protocolpeer;

namespace
{
using Record = Safebox::Record;

Record CheckIn(uint8_t position, uint16_t cell)
{
    return ByteWriter().U8(70).U8(position).U8(1).U16(cell).U8(0).Bytes();
}
// Names 0xFFFF instead of a real cell, so the landing place comes from the fixture's second
// callback.
Record CheckOut(uint8_t position)
{
    return ByteWriter().U8(71).U8(position).U8(1).U16(0xFFFF).U8(1).Bytes();
}
Record Move(uint16_t from, uint16_t to)
{
    return ByteWriter().U8(77).U8(1).U16(from).U8(1).U16(to).U32(0).Bytes();
}
// The record expected for an item lying in the box: window 3, where the inventory's items are in
// window 1.
Record Stored(uint16_t position, uint32_t vnum, uint32_t count)
{
    return records::ItemSetNew(records::ItemAt(3, position, vnum, count), 85);
}

// Runs the box over a map standing in for the inventory. The three callbacks look an item up, put
// one in and take one out. They work on m_cells, which is declared first so that it exists before
// the box and outlives it.
class SafeboxTest : public ::testing::Test
{
protected:
    std::map<uint16_t, records::Item> m_cells{{7, records::ItemAt(1, 7, 27001, 3)}, {8, records::ItemAt(1, 8, 19, 1)}};
    Safebox m_safebox{{[this](uint8_t window, uint16_t cell) -> std::optional<records::Item> {
                           const auto found = m_cells.find(cell);
                           if (window != 1 || found == m_cells.end())
                               return std::nullopt;
                           return found->second;
                       },
                       [this](uint32_t vnum, uint32_t count) {
                           // New items land in cell 20 every time, which makes the answer to a
                           // check-out predictable.
                           m_cells[20] = records::ItemAt(1, 20, vnum, count);
                           return m_cells[20];
                       },
                       [this](uint8_t window, uint16_t cell) {
                           m_cells.erase(cell);
                           // An item with vnum 0 and count 0 is the record for a cell that has
                           // been emptied.
                           return records::ItemSetNew(records::ItemAt(window, cell, 0, 0));
                       }}};
};
} // namespace

TEST_F(SafeboxTest, ThePasswordCommandOpensItWithItsContents)
{
    EXPECT_TRUE(Safebox::Handles("/safebox_password 000000"));
    EXPECT_TRUE(Safebox::Handles("/safebox_close"));
    EXPECT_FALSE(Safebox::Handles("/safebox_change_password a b"));
    // With nothing stored yet, the size record comes alone.
    EXPECT_EQ(m_safebox.AnswerCommand("/safebox_password 123456"), std::vector<Record>{records::ByteRecord(88, 9)});
    m_safebox.Answer(CheckIn(3, 7));
    // Closed, nothing is served; opened again, the stored item comes with the size.
    EXPECT_TRUE(m_safebox.AnswerCommand("/safebox_close").empty());
    // Cell 8 still holds its item and position 4 is free, so only the closed box explains the
    // empty answer.
    EXPECT_TRUE(m_safebox.Answer(CheckIn(4, 8)).empty());
    EXPECT_EQ(m_safebox.AnswerCommand("/safebox_password 123456"),
              (std::vector<Record>{records::ByteRecord(88, 9), Stored(3, 27001, 3)}));
}

TEST_F(SafeboxTest, ItemsGoInMoveAndComeOut)
{
    // The box has to be open first, or each request below would come back empty.
    m_safebox.AnswerCommand("/safebox_password 123456");
    struct Case
    {
        const char* what;
        Record request;
        std::vector<Record> answer;
    };
    // The cases share one box and depend on their order. The first empties cell 7 and fills
    // position 3, which makes the next two refusals possible. The move then leaves 3 empty and 10
    // filled, and the check-out empties 10, so repeating it finds nothing.
    const std::vector<Case> cases = {
        {"cell 7 into position 3",
         CheckIn(3, 7),
         {records::ItemSetNew(records::ItemAt(1, 7, 0, 0)), Stored(3, 27001, 3)}},
        {"an empty cell", CheckIn(4, 7), {}},
        {"onto a taken position", CheckIn(3, 8), {}},
        {"beyond the last position", CheckIn(Safebox::kPositions, 8), {}},
        {"a move from 3 to 10", Move(3, 10), {records::ByteRecord(86, 3), Stored(10, 27001, 3)}},
        {"a move from an empty position", Move(3, 11), {}},
        {"a move beyond the last position", Move(10, Safebox::kPositions), {}},
        {"out of position 10 into the first free cell",
         CheckOut(10),
         {records::ByteRecord(86, 10), records::ItemSetNew(records::ItemAt(1, 20, 27001, 3))}},
        {"out of an empty position", CheckOut(10), {}},
        {"cut short", ByteWriter().U8(71).U8(1).Bytes(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_safebox.Answer(c.request), c.answer) << c.what;
    // The item has left cell 7 for good and come back in cell 20 with its vnum kept.
    EXPECT_EQ(m_cells.count(7), 0u);
    EXPECT_EQ(m_cells.at(20).vnum, 27001u);
}
