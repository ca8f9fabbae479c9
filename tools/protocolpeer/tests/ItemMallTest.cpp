// The item mall where the item shop is off: asked for, it wants a password, opens with the
// account's gifts, and a check-out brings one into the bag.
#include "GameRecordsChat.h"
#include "SessionRequests.h"

#include <gtest/gtest.h>

using namespace protocolpeer;
using namespace protocolpeer::testing;

namespace
{
Record CheckOut(uint8_t slot)
{
    return ByteWriter().U8(69).U8(slot).U8(1).U16(0).U8(1).Bytes();
}
} // namespace

TEST(ItemMallTest, TheMallAsksForItsPasswordOpensWithTheGiftsAndHandsThemOut)
{
    PlayableSession session(0, 0, 13000);
    EXPECT_TRUE(Answer(session, ChatCommand("/in_game_mall")).empty()) << "outside the world";
    EnterAsHero(session);
    EXPECT_EQ(Answer(session, ChatCommand("/in_game_mall")),
              std::vector<Record>{records::Chat(5, 0, "ShowMeMallPassword")});
    EXPECT_TRUE(Answer(session, CheckOut(0)).empty()) << "not open yet";
    EXPECT_EQ(
        Answer(session, ChatCommand("/mall_password 000000")),
        (std::vector<Record>{records::ByteRecord(122, 9), records::ItemSetNew(records::ItemAt(4, 0, 27004, 10), 128),
                             records::ItemSetNew(records::ItemAt(4, 1, 27001, 20), 128)}));
    EXPECT_EQ(
        Answer(session, CheckOut(1)),
        (std::vector<Record>{records::ByteRecord(129, 1), records::ItemSetNew(records::ItemAt(1, 4, 27001, 20))}));
    EXPECT_TRUE(Answer(session, CheckOut(1)).empty()) << "the slot is empty now";
    EXPECT_TRUE(Answer(session, ChatCommand("/mall_close")).empty());
    EXPECT_TRUE(Answer(session, CheckOut(0)).empty()) << "closed again";
    // Opened again, the mall holds what is left.
    EXPECT_EQ(
        Answer(session, ChatCommand("/mall_password x")),
        (std::vector<Record>{records::ByteRecord(122, 9), records::ItemSetNew(records::ItemAt(4, 0, 27004, 10), 128)}));
}
