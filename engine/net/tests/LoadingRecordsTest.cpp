// The loading phase takes the first point changes, item slots, quick slots and offline-shop
// records itself, one record per frame, instead of handing them to a game-phase pass.
#include "RecordFeedFixture.h"

#include "GameRecordsItem.h"
#include "GameRecordsOfflineshop.h"
#include "GameRecordsPoints.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

namespace rec = protocolpeer::records;

namespace
{
// The item needs a table before its record arrives, and SetUp registers one under this number.
constexpr uint32_t kSword = 11;

class LoadingRecords : public RecordFeedFixture
{
protected:
    void SetUp() override
    {
        RecordFeedFixture::SetUp();
        m_items = std::make_unique<CItemManager>();
        SItemTable table{};
        table.vnum = kSword;
        table.type = 1;
        m_items->MakeItemData(kSword)->SetItemTableData(table);
        m_stream.SetLoadingPhase();
        // The point change in the test names character 7, so the main character carries that
        // number.
        SetMain(MakePlayer(7));
    }

    void TearDown() override
    {
        m_items.reset();
        CItemData::DestroySystem();
        RecordFeedFixture::TearDown();
    }

    std::unique_ptr<CItemManager> m_items;
};
} // namespace

TEST_F(LoadingRecords, EachRecordIsTakenByTheLoadingPhaseOnePerFrame)
{
    rec::Item sword;
    sword.cell = 3;
    sword.vnum = kSword;
    sword.count = 1;
    // The records are kept apart as well as joined, because the loop needs the size of each.
    const std::vector<std::vector<uint8_t>> records = {
        rec::PointChange(7, 11, 0, 900),
        rec::ItemSetNew(sword),
        rec::QuickSlotAdd(0, 1, 3),
        rec::Offlineshop(20, protocolpeer::ByteWriter().U32(1).U32(2).U32(3).U32(4).Bytes()),
    };
    const std::vector<uint8_t> all = JoinRecords({records[0], records[1], records[2], records[3]});
    ASSERT_TRUE(m_stream.PushRecvBytes(all.data(), static_cast<int>(all.size())));
    int left = static_cast<int>(all.size());
    for (const std::vector<uint8_t>& record : records)
    {
        m_stream.RunPhaseProcess();
        left -= static_cast<int>(record.size());
        // The buffer must shrink by exactly one record per frame: a smaller drop would mean a
        // record left waiting, a larger one that two were taken at once. The last frame leaves it
        // at 0.
        EXPECT_EQ(m_stream.GetRecvBufferSize(), left);
    }
    // None of the four records may move the connection out of the loading phase.
    EXPECT_EQ(m_stream.GetPhaseName(), "Loading");
    EXPECT_EQ(m_pythonPlayer.GetStatus(11), 900);
    const TItemData* slot = m_pythonPlayer.GetItemData(TItemPos{1, 3});
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(+slot->vnum, kSword);
    uint32_t type = 0, position = 0;
    m_pythonPlayer.GetGlobalQuickSlot(0, &type, &position);
    EXPECT_EQ(position, 3u);
}

TEST_F(LoadingRecords, ARefusedOfflineshopRecordIsNotReportedAgain)
{
    const std::vector<uint8_t> record = rec::Offlineshop(30, {});
    ASSERT_TRUE(m_stream.PushRecvBytes(record.data(), static_cast<int>(record.size())));
    ::testing::internal::CaptureStderr();
    m_stream.RunPhaseProcess();
    const std::string log = ::testing::internal::GetCapturedStderr();
    // The blank after 30 keeps a longer number such as 300 from matching.
    EXPECT_NE(log.find("UNKNOWN OFFLINESHOP SUBHEADER : 30 "), std::string::npos) << log;
    // The refusal has been logged once by now, so the phase must not add its own line for a record
    // it does not know.
    EXPECT_EQ(log.find("does not handle"), std::string::npos) << log;
    // The refused record is still taken out of the buffer, so the next frame does not meet it
    // again.
    EXPECT_EQ(m_stream.GetRecvBufferSize(), 0);
}
