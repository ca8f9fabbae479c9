// The offline-shop, auction and shop-search requests, made through the script `zubshop` module
// (the one request without a script function directly), as the game-server peer receives them:
// every sub-header byte for byte, and the board-closing requests only in the game phase.
#include "SessionFixture.h"

#include <Python.h>

#include <string>

using namespace protocolpeer;

namespace
{
// Connects to the game peer and enters the game phase before each test. No main character is
// created, as these requests are expected to go out without one.
class OfflineshopRequests : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        ConnectGame();
        // Comes after ConnectGame, since the phase belongs to a stream that already has its
        // connection. The board-closing cases in the table need this phase to be sent at all.
        stream.SetGamePhase();
    }

    // Runs script lines; false when they raised.
    static bool Run(const std::string& lines)
    {
        return PyRun_SimpleString(("import zubshop\n" + lines + "\n").c_str()) == 0;
    }
};

// Header 119: the 4-byte head with the whole length, then the payload.
std::vector<uint8_t> Request(uint8_t subheader, const std::vector<uint8_t>& payload = {})
{
    // The length counts the head too: 1 byte header, 2 length and 1 sub-header. SendShopCreate()
    // has no payload and carries 4, while SendRemoveItem(9) adds a 4-byte id and carries 8.
    return ByteWriter().U8(119).U16(static_cast<uint16_t>(4 + payload.size())).U8(subheader).Raw(payload).Bytes();
}

struct SScriptCase
{
    const char* call;
    std::vector<uint8_t> expected;
};

std::vector<SScriptCase> ScriptCases()
{
    // The name fills 48 bytes, 5 letters and 43 zeros. Each of the five pairs takes a byte and a
    // 16-bit value, so -1 in the pair (2, -1) travels as 0xFFFF and the two (0, 0) pairs are the 6
    // zeros. The payload comes to 97 bytes and the record's length to 101.
    const std::vector<uint8_t> filter = ByteWriter()
                                            .U8(1)
                                            .U8(2)
                                            .Raw("Blade")
                                            .Zeros(43)
                                            .I64(3)
                                            .I64(4)
                                            .I32(5)
                                            .I32(6)
                                            .U8(1)
                                            .U16(70)
                                            .U8(2)
                                            .U16(0xFFFF)
                                            .Zeros(6)
                                            .U8(9)
                                            .U16(9)
                                            .I32(7)
                                            .I32(8)
                                            .Bytes();
    // The script gives only 3, 4 and 10; the other fields are expected as zero, including the 35
    // bytes at the end.
    const std::vector<uint8_t> offer = ByteWriter().U32(0).U32(3).U32(4).U32(0).I64(10).Zeros(35).Bytes();
    // Listed by sub-header from 0 to 36, with 2 left out because no script function sends it. The
    // wire order can differ from the argument order: SendAddItem(1, 0x1234, 7, 5) puts the 64-bit
    // 5 before the 32-bit 7. Negative arguments check the widths, as -2 stays a signed 64-bit
    // value in SendBuyItem and -1 becomes 0xFFFFFFFF in SendOpenShopVID.
    return {
        {"zubshop.SendShopCreate()", Request(0)},
        {"zubshop.SendForceCloseShop()", Request(1)},
        {"zubshop.SendOpenShop(0x01020304)", Request(3, ByteWriter().U32(0x01020304).Bytes())},
        {"zubshop.SendOpenShopOwner()", Request(4)},
        {"zubshop.SendBuyItem(1, 2, -2)", Request(5, ByteWriter().U32(1).U32(2).U8(0).I64(-2).Bytes())},
        {"zubshop.SendAddItem(1, 0x1234, 7, 5)", Request(6, ByteWriter().U8(1).U16(0x1234).I64(5).U32(7).Bytes())},
        {"zubshop.SendRemoveItem(9)", Request(7, ByteWriter().U32(9).Bytes())},
        {"zubshop.SendEditItem(9, 256)", Request(8, ByteWriter().U32(9).I64(256).Bytes())},
        {"zubshop.SendFilterRequest('Blade', 1, 2, (3, 4), (5, 6), ((1, 70), (2, -1), (0, 0), (0, 0), (9, 9)), "
         "(7, 8))",
         Request(9, filter)},
        {"zubshop.SendRandomSearchFillRequest()", Request(10)},
        {"zubshop.SendOfferCreate(3, 4, 10)", Request(11, offer)},
        {"zubshop.SendOfferAccept(5)", Request(12, ByteWriter().U32(5).Bytes())},
        {"zubshop.SendOfferCancel(5, 6)", Request(13, ByteWriter().U32(5).U32(6).Bytes())},
        {"zubshop.SendOfferListRequest()", Request(14)},
        {"zubshop.SendSafeboxOpen()", Request(15)},
        {"zubshop.SendSafeboxGetItem(7)", Request(16, ByteWriter().U32(7).Bytes())},
        {"zubshop.SendSafeboxGetValutes()", Request(17)},
        {"zubshop.SendSafeboxClose()", Request(18)},
        {"zubshop.SendAuctionListRequest()", Request(19)},
        {"zubshop.SendAuctionOpenAuction(8)", Request(20, ByteWriter().U32(8).Bytes())},
        {"zubshop.SendMyAuctionOpen()", Request(21)},
        {"zubshop.SendMyAuctionClose()", Request(22)},
        {"zubshop.SendMyAuctionCancel()", Request(23)},
        {"zubshop.SendAuctionCreate(2, 3, 1)", Request(24, ByteWriter().U8(2).U16(3).I64(1).Bytes())},
        {"zubshop.SendAuctionAddOffer(1, 2)", Request(25, ByteWriter().U32(1).I64(2).Bytes())},
        {"zubshop.SendAuctionExitFrom(9)", Request(26, ByteWriter().U32(9).Bytes())},
        {"zubshop.SendCloseMyShopBoard()", Request(27)},
        {"zubshop.SendOffersListClose()", Request(28)},
        {"zubshop.SendCloseShopGuestBoard()", Request(29)},
        {"zubshop.SendOpenShopVID(-1)", Request(30, ByteWriter().U32(0xFFFFFFFF).U8(0).Bytes())},
        {"zubshop.SendMoveShopEntity()", Request(31)},
        {"zubshop.SendNotificationListRequest()", Request(32)},
        {"zubshop.SendNotificationListClose()", Request(33)},
        {"zubshop.SendPriceAverageRequest(1, 2)", Request(34, ByteWriter().U32(1).U32(2).Bytes())},
        {"zubshop.SendShopDecorationUse(-2)", Request(35, ByteWriter().I32(-2).Bytes())},
        {"zubshop.SendShopMoveItem(1, 2)", Request(36, ByteWriter().U32(1).U32(2).Bytes())},
    };
}
} // namespace

TEST_F(OfflineshopRequests, EverySubHeaderReachesThePeerByteForByte)
{
    const std::vector<SScriptCase> cases = ScriptCases();
    // Sub-headers 0 to 36 are 37 values, less the one sent directly below. This stops a row
    // dropped from the table from passing unnoticed.
    ASSERT_EQ(cases.size(), 36u) << "every sub-header but the one no script sends";
    for (const SScriptCase& c : cases)
    {
        ASSERT_TRUE(Run(c.call)) << c.call;
        EXPECT_EQ(NextRecord(), c.expected) << c.call;
    }
    stream.SendOfflineshopSubheader2();
    EXPECT_EQ(NextRecord(), Request(2));
}

TEST_F(OfflineshopRequests, TheBoardClosingRequestsWaitForTheGamePhase)
{
    // Leaves the game phase that SetUp entered, which is the only condition this test changes.
    stream.SetLoadingPhase();
    ASSERT_TRUE(Run("zubshop.SendCloseMyShopBoard()\n"
                    "zubshop.SendOffersListClose()\n"
                    "zubshop.SendCloseShopGuestBoard()\n"
                    "zubshop.SendMoveShopEntity()"));
    // The move request isn't tied to the game phase and is sent last, so it serves as the marker.
    // Records arrive in order, so a closing request that had slipped out would be read here first,
    // as sub-header 27, 28 or 29.
    EXPECT_EQ(NextRecord(), Request(31));
}
