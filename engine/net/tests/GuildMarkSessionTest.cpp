/*
 * Drives mark and symbol uploads, mark downloads and the insult filter through the game
 * connection, then checks the returned codes and which of the two mark connections is open. The
 * stream is handed only the server's address; it reaches the manager, downloader and uploader
 * standing beside it by itself. The server listens but is not pumped here, so the tests see that a
 * connection was begun, not that a transfer finished. The wait between downloads runs on the
 * platform clock, which a test moves by an offset.
 */
#include "ByteWriter.h"
#include "ProtocolPeer.h"
#include "ServerRecords.h"
#include "base/tests/TestFolder.h"
#include "gamedata/GuildMarkManager.h"
#include "net/GuildMarkDownloader.h"
#include "net/GuildMarkUploader.h"
#include "net/PythonNetworkStream.h"
#include "platform/gfx/ImageFile.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace protocolpeer;

namespace
{
// The game connection with the mark manager and both mark connections beside it, and a mark
// server on loopback whose address the scripts set.
class GuildMarkSession : public ::testing::Test
{
protected:
    GuildMarkSession() : markServer(PeerRole::Mark) {}
    void SetUp() override
    {
        ASSERT_TRUE(markServer.Listen());
        // The port is read only after Listen has succeeded; a failed assertion leaves SetUp before
        // this line.
        stream.SetMarkServer("127.0.0.1", markServer.Port());
        stream.SetLoginValues(0x10, 0x20);
        stream.SetRecvBufferSize(4096);
    }
    // The offset is not part of the fixture object, so a test that moved it would otherwise shift
    // the time seen by the next one.
    void TearDown() override { platform::SetMillisecondClockOffset(0); }

    // ASSERT_TRUE in here returns from this helper only: a failed save marks the test as failed,
    // but its body runs on.
    static void WriteMark(const char* name, uint32_t width, uint32_t height)
    {
        const std::vector<uint32_t> pixels(width * height, 0xFF336699u);
        std::filesystem::create_directories("Data/upload");
        ASSERT_TRUE(platform::SaveImageToFile(name, platform::EImageFileFormat::Png, pixels.data(), width, height));
    }

    TestFolder folder;
    // These three are declared before the stream, so they are built before it and destroyed after
    // it.
    CGuildMarkManager manager;
    CGuildMarkDownloader downloader;
    CGuildMarkUploader uploader;
    CPythonNetworkStream stream;
    ProtocolPeer markServer;
};
} // namespace

TEST_F(GuildMarkSession, UploadMarkAnswersTheNetErrorConstants)
{
    WriteMark("Data/upload/mark.png", 16, 12);
    WriteMark("Data/upload/tall.png", 16, 13);
    WriteMark("Data/upload/wide.png", 17, 12);
    EXPECT_EQ(stream.UploadMark("Data/upload/mark.png"), 6) << "no guild yet";
    EXPECT_FALSE(uploader.IsOpen());

    stream.SetGuildID(5);
    // With a guild set the file itself is judged: 16 by 13 answers 5, 17 by 12 answers 4 and a
    // missing file answers 3.
    EXPECT_EQ(stream.UploadMark("Data/upload/tall.png"), 5);
    EXPECT_EQ(stream.UploadMark("Data/upload/wide.png"), 4);
    EXPECT_EQ(stream.UploadMark("Data/upload/missing.png"), 3);
    EXPECT_FALSE(downloader.IsOpen()) << "a refused upload starts no download";

    // The 7 is no refusal: the same call opens the uploader and starts a download.
    EXPECT_EQ(stream.UploadMark("Data/upload/mark.png"), 7) << "the guild has no mark in the index yet";
    EXPECT_TRUE(uploader.IsOpen());
    EXPECT_TRUE(downloader.IsOpen()) << "a download starts at once after an upload";
    EXPECT_EQ(downloader.GetJob(), CGuildMarkDownloader::JOB_RECV_MARK);

    // Closed by hand so that the last check can only pass through a new download. Guild 5 now has
    // mark 3, which turns the answer from 7 into 0.
    downloader.Disconnect();
    manager.AddMarkIDByGuildID(5, 3);
    EXPECT_EQ(stream.UploadMark("Data/upload/mark.png"), 0);
    EXPECT_TRUE(downloader.IsOpen()) << "an upload clears the wait between downloads";
}

TEST_F(GuildMarkSession, UploadSymbolNeedsNoGuildTest)
{
    WriteMark("Data/upload/symbol.png", 64, 128);
    // This test writes no mark.png, so the answer is 3 for a missing file. No guild id is set
    // either, yet the symbol below goes through.
    EXPECT_EQ(stream.UploadSymbol("Data/upload/mark.png"), 3);
    EXPECT_EQ(stream.UploadSymbol("Data/upload/symbol.png"), 0);
    EXPECT_TRUE(uploader.IsOpen());
    EXPECT_EQ(uploader.GetSendType(), CGuildMarkUploader::SEND_TYPE_SYMBOL);
    EXPECT_FALSE(downloader.IsOpen());
}

TEST_F(GuildMarkSession, MarkDownloadsStartAtMostOnceIn180Seconds)
{
    stream.DownloadGuildMarks();
    EXPECT_TRUE(downloader.IsOpen());
    downloader.Disconnect();

    platform::SetMillisecondClockOffset(60000);
    stream.DownloadGuildMarks();
    EXPECT_FALSE(downloader.IsOpen()) << "60 seconds later";

    platform::SetMillisecondClockOffset(180000);
    stream.DownloadGuildMarks();
    EXPECT_TRUE(downloader.IsOpen()) << "180 seconds later";
}

TEST_F(GuildMarkSession, EnteringSelectStartsTheMarkDownload)
{
    const std::vector<uint8_t> phase = records::Phase(3);
    ASSERT_TRUE(stream.PushRecvBytes(phase.data(), static_cast<int>(phase.size())));
    stream.RunPhaseProcess();
    EXPECT_EQ(stream.GetPhaseName(), "Select");
    EXPECT_TRUE(downloader.IsOpen());
    EXPECT_EQ(downloader.GetJob(), CGuildMarkDownloader::JOB_RECV_MARK);
}

TEST_F(GuildMarkSession, SymbolDownloadTakesTheGuildList)
{
    stream.DownloadGuildSymbols({4, 8});
    EXPECT_TRUE(downloader.IsOpen());
    EXPECT_EQ(downloader.GetJob(), CGuildMarkDownloader::JOB_RECV_SYMBOL);
}

TEST_F(GuildMarkSession, ChatInsultTestFollowsTheFilterSwitch)
{
    stream.GetInsultChecker().AppendInsult("bad");
    EXPECT_TRUE(stream.IsInsultIn("so BAD"));
    EXPECT_TRUE(stream.IsChatInsultIn("so BAD"));
    // The switch turns off the chat test alone; IsInsultIn keeps finding the word.
    stream.EnableChatInsultFilter(true);
    EXPECT_FALSE(stream.IsChatInsultIn("so BAD"));
    EXPECT_TRUE(stream.IsInsultIn("so BAD"));
    char text[] = "bad dog";
    // sizeof counts the closing zero, so one is taken off and 7 characters are passed.
    stream.FilterInsult(text, sizeof(text) - 1);
    EXPECT_STREQ(text, "*** dog");
}
