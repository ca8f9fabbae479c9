/*
 * Runs the mark downloader and uploader against a scripted peer on the loopback address and checks
 * the exact bytes sent. Both ends share one thread: while a test waits, the client takes a step,
 * then the server. A test that goes online connects its client first and then calls Greet; only
 * after that do the job's own records flow. Header numbers depend on direction: 102 is the mark
 * index from the server but a mark upload from the client.
 */
#include "ByteWriter.h"
#include "ProtocolPeer.h"
#include "PumpUntil.h"
#include "ServerRecords.h"
#include "base/tests/TestFolder.h"
#include "gamedata/GuildMarkManager.h"
#include "net/GuildMarkDownloader.h"
#include "net/GuildMarkPacket.h"
#include "net/GuildMarkUploader.h"
#include "pack/CRC32.h"
#include "pack/LZO.h"
#include "platform/gfx/ImageFile.h"

#include <gtest/gtest.h>

#include <lzo/lzo1x.h>

#include <vector>

using namespace protocolpeer;
using namespace guildmark;
namespace rec = protocolpeer::records;

namespace
{
std::vector<uint8_t> Compressed(const std::vector<uint8_t>& bytes)
{
    // LZO can make data that does not compress slightly longer, so the output gets the library's
    // worst case: a block of 12288 bytes needs 12288 + 768 + 64 + 3 = 13123. The resize cuts it to
    // the real length.
    std::vector<uint8_t> out(bytes.size() + bytes.size() / 16 + 64 + 3);
    std::vector<uint8_t> work(LZO1X_1_MEM_COMPRESS);
    lzo_uint length = 0;
    lzo1x_1_compress(bytes.data(), bytes.size(), out.data(), &length, work.data());
    out.resize(length);
    return out;
}

std::vector<uint8_t> FilledBlock(uint8_t value)
{
    return std::vector<uint8_t>(kBlockBytes, value);
}

std::vector<uint8_t> FileBytes(const char* name)
{
    const std::string text = TestFolder::Read(name);
    return {text.begin(), text.end()};
}

// The 101 request for an atlas whose blocks all hold the same bytes.
std::vector<uint8_t> UniformCRCRequest(uint8_t imageIndex, const std::vector<uint8_t>& block)
{
    // One checksum for each of the 80 blocks makes the request 1 + 1 + 80 * 4 = 322 bytes. The
    // block passed in is what the client is expected to hold already.
    ByteWriter writer;
    writer.U8(101).U8(imageIndex);
    for (uint32_t i = 0; i < kBlockCount; ++i)
        writer.U32(GetCRC32(block.data(), block.size()));
    return writer.Bytes();
}

// A derived fixture adds the client and steps it through ProcessClient. Its members are destroyed
// before these, and these in reverse order, so the client goes first and the folder last, after
// the manager.
class MarkServerFixture : public ::testing::Test
{
protected:
    MarkServerFixture() : server(PeerRole::Mark) {}
    void SetUp() override
    {
        ASSERT_TRUE(server.Listen());
        address.Set("127.0.0.1", server.Port());
    }

    virtual void ProcessClient() = 0;

    bool PumpUntilTrue(const std::function<bool()>& done)
    {
        return PumpUntil(
            [this] {
                ProcessClient();
                server.Pump();
            },
            done);
    }

    std::vector<uint8_t> NextRecord()
    {
        std::vector<uint8_t> record;
        // The ASSERT_ macros need a function returning void, so a record that never comes is a
        // non-fatal failure here and the caller goes on to compare whatever the vector holds.
        EXPECT_TRUE(PumpUntilTrue([&] { return server.TakeRecord(&record); })) << "no record arrived";
        return record;
    }

    // Greets the client as the mark server does and takes its login answer.
    void Greet(uint32_t handle, uint32_t randomKey)
    {
        ASSERT_TRUE(PumpUntilTrue([&] { return server.IsConnected(); }));
        server.Send(rec::Ping());
        EXPECT_EQ(NextRecord(), std::vector<uint8_t>{254});
        server.Send(rec::Phase(1));
        server.Send(rec::Handshake(5, 6, 7));
        // The login carries the two values given to Connect and none of the handshake's 5, 6 and
        // 7. The phase 2 that follows starts the job, so the next record is its first request.
        EXPECT_EQ(NextRecord(), ByteWriter().U8(100).U32(handle).U32(randomKey).Bytes());
        server.Send(rec::Phase(2));
    }

    TestFolder folder;
    CLZO lzo;
    CGuildMarkManager manager;
    ProtocolPeer server;
    CNetworkAddress address;
};

class MarkDownload : public MarkServerFixture
{
protected:
    void ProcessClient() override { downloader.Process(); }
    CGuildMarkDownloader downloader;
};

class MarkUpload : public MarkServerFixture
{
protected:
    void ProcessClient() override { uploader.Process(); }
    CGuildMarkUploader uploader;
};
} // namespace

TEST_F(MarkDownload, IndexThenOneBlockRequestPerAtlasThenTheConnectionEnds)
{
    ASSERT_TRUE(downloader.Connect(address, 0x1111, 0x2222));
    Greet(0x1111, 0x2222);
    EXPECT_EQ(NextRecord(), std::vector<uint8_t>{104});

    // Marks only in atlas 0.
    server.Send(rec::MarkIndex({{7, 1}, {9, 1279}}));
    // An atlas holds 1280 marks, so 1279 is the last of atlas 0 and both guilds share one request.
    // The new atlas is all zero, hence the checksums of a zero block.
    EXPECT_EQ(NextRecord(), UniformCRCRequest(0, FilledBlock(0)));
    EXPECT_EQ(manager.GetMarkID(7), 1);
    EXPECT_EQ(manager.GetMarkID(9), 1279);

    // Block 1 is too large: skipped and logged, the blocks after it are still stored.
    const std::vector<uint8_t> block0 = FilledBlock(0x40);
    const std::vector<uint8_t> block2 = FilledBlock(0x80);
    testing::internal::CaptureStderr();
    server.Send(
        rec::MarkBlocks(0, {{0, Compressed(block0)}, {1, std::vector<uint8_t>(13124, 1)}, {2, Compressed(block2)}}),
        Delivery::Whole);
    // A mark job closes the connection itself after the reply for its last atlas, so from here on
    // the manager and the file can be checked.
    ASSERT_TRUE(PumpUntilTrue([&] { return server.ClientClosed(); }));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("RecvMarkBlock: data corrupted"), std::string::npos);
    EXPECT_EQ(downloader.GetState(), CGuildMarkDownloader::STATE_OFFLINE);
    std::vector<uint8_t> record;
    EXPECT_FALSE(server.TakeRecord(&record)) << "one atlas, one block request";

    uint32_t crcs[kBlockCount];
    ASSERT_TRUE(manager.GetBlockCRCList(0, crcs));
    EXPECT_EQ(crcs[0], GetCRC32(block0.data(), block0.size()));
    EXPECT_EQ(crcs[1], GetCRC32(FilledBlock(0).data(), kBlockBytes));
    EXPECT_EQ(crcs[2], GetCRC32(block2.data(), block2.size()));
    CGuildMarkImage saved;
    ASSERT_TRUE(saved.Load("Data/mark/_0.tga"));
    uint32_t savedCrcs[kBlockCount];
    saved.GetBlockCRCList(savedCrcs);
    EXPECT_TRUE(std::equal(std::begin(crcs), std::end(crcs), std::begin(savedCrcs))) << "the atlas file was written";
}

TEST_F(MarkDownload, AtlasWithoutMarksBetweenTwoOthersIsPassedOver)
{
    ASSERT_TRUE(downloader.Connect(address, 1, 2));
    Greet(1, 2);
    EXPECT_EQ(NextRecord(), std::vector<uint8_t>{104});
    // Mark 5 falls into atlas 0 and mark 2 * 1280 + 3 = 2563 into atlas 2; no mark lies in 1280 to
    // 2559, the range of atlas 1.
    server.Send(rec::MarkIndex({{1, 5}, {2, 2 * kMarksPerImage + 3}}));
    EXPECT_EQ(NextRecord(), UniformCRCRequest(0, FilledBlock(0)));
    // A reply without blocks still counts as the answer for atlas 0 and moves the job on to atlas
    // 2.
    server.Send(rec::MarkBlocks(0, {}));
    EXPECT_EQ(NextRecord(), UniformCRCRequest(2, FilledBlock(0)));
    server.Send(rec::MarkBlocks(2, {}));
    ASSERT_TRUE(PumpUntilTrue([&] { return server.ClientClosed(); }));
    EXPECT_EQ(manager.GetMarkImageCount(), 2u);
}

TEST_F(MarkDownload, SymbolJobAsksForEachGuildAndWritesTheSymbolFile)
{
    // Guild 12 has a symbol on disk, guild 7 has none. A request names the guild, then the
    // checksum and size of its file: two zeros for 7, the checksum of abc and 3 for 12. File names
    // pad the id to three digits.
    TestFolder::Write("Data/mark/10/012.jpg", "abc");
    ASSERT_TRUE(downloader.ConnectToRecvSymbol(address, 3, 4, {7, 12}));
    Greet(3, 4);
    EXPECT_EQ(NextRecord(), ByteWriter().U8(113).U32(7).U32(0).U32(0).Bytes());
    EXPECT_EQ(NextRecord(), ByteWriter().U8(113).U32(12).U32(GetCRC32("abc", 3)).U32(3).Bytes());

    const std::vector<uint8_t> symbol = {0xFF, 0xD8, 1, 2, 3, 0xFF, 0xD9};
    server.Send(rec::GuildSymbol(7, symbol), Delivery::ByteByByte);
    ASSERT_TRUE(PumpUntilTrue([&] { return FileBytes("Data/mark/10/007.jpg") == symbol; }));
    server.Send(rec::GuildSymbol(12, {9}));
    ASSERT_TRUE(PumpUntilTrue([&] { return FileBytes("Data/mark/10/012.jpg") == std::vector<uint8_t>{9}; }))
        << "an old symbol is replaced";
    EXPECT_EQ(downloader.GetState(), CGuildMarkDownloader::STATE_CONNECTED) << "the server ends a symbol job";
}

TEST_F(MarkDownload, LongGuildListOutgrowsTheSendBufferWithoutLosingRequests)
{
    // A request takes 1 + 4 + 4 + 4 = 13 bytes, so 200 guilds make 2600 bytes. Without symbol
    // files the checksum and size are zero, and requests keep the order of the list.
    std::vector<uint32_t> guildIds;
    for (uint32_t id = 1; id <= 200; ++id)
        guildIds.push_back(id);
    ASSERT_TRUE(downloader.ConnectToRecvSymbol(address, 3, 4, guildIds));
    Greet(3, 4);
    for (const uint32_t id : guildIds)
        ASSERT_EQ(NextRecord(), ByteWriter().U8(113).U32(id).U32(0).U32(0).Bytes()) << id;
    EXPECT_EQ(downloader.GetState(), CGuildMarkDownloader::STATE_CONNECTED);
}

TEST_F(MarkDownload, RecordsThatCannotBeReadFailTheAnalysis)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The index states 7 bytes, just its head, yet claims 10 marks of 4 bytes. The last two
    // records state their true length, so only their inner fields give them away: 16 bytes are a
    // 10-byte head, a 5-byte block head and one data byte where 100 are claimed, and 12 bytes
    // leave 2 after the head for 1000 blocks.
    const std::vector<Case> cases = {
        {"unknown header", {99}},
        {"symbol shorter than its head", ByteWriter().U8(133).U16(3).U32(7).Bytes()},
        {"index shorter than its marks", ByteWriter().U8(102).U32(7).U16(10).Bytes()},
        {"index longer than the buffer", ByteWriter().U8(102).U32(700000).U16(0).Bytes()},
        {"block record shorter than its head", ByteWriter().U8(100).U32(3).U8(0).U32(0).Bytes()},
        {"block past its record", ByteWriter().U8(100).U32(16).U8(0).U32(1).U8(0).U32(100).U8(0).Bytes()},
        {"more blocks than bytes", ByteWriter().U8(100).U32(12).U8(0).U32(1000).U8(0).U8(0).Bytes()},
    };
    for (const Case& c : cases)
    {
        // A fresh downloader for each case keeps the bytes and state of one record away from the
        // next. The bytes go straight into its receive buffer, with no connection.
        CGuildMarkDownloader replay;
        ASSERT_TRUE(replay.PushRecvBytes(c.bytes.data(), static_cast<int>(c.bytes.size())));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(replay.ReplayBufferedRecords(CGuildMarkDownloader::JOB_RECV_MARK)) << c.what;
        EXPECT_FALSE(testing::internal::GetCapturedStderr().empty()) << c.what << ": a log line says why";
    }

    // A record still arriving is waited for, not refused.
    CGuildMarkDownloader waiting;
    // The record states 11 bytes, 7 for its head and 4 for one mark, but only 9 are there. All 9
    // must stay in the buffer, or the 2 still to come would be read as a new record.
    const std::vector<uint8_t> head = ByteWriter().U8(102).U32(11).U16(1).U16(1).Bytes();
    ASSERT_TRUE(waiting.PushRecvBytes(head.data(), static_cast<int>(head.size())));
    EXPECT_TRUE(waiting.ReplayBufferedRecords(CGuildMarkDownloader::JOB_RECV_MARK));
    EXPECT_EQ(waiting.GetRecvBufferSize(), static_cast<int>(head.size()));
}

namespace
{
// Writes a picture of that size for upload.
void WritePicture(const char* name, uint32_t width, uint32_t height, platform::EImageFileFormat format)
{
    std::vector<uint32_t> pixels(width * height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x010203u);
    std::filesystem::create_directories("Data/upload");
    ASSERT_TRUE(platform::SaveImageToFile(name, format, pixels.data(), width, height));
}
} // namespace

TEST_F(MarkUpload, FilesThatDoNotPassAreRefusedWithTheirReason)
{
    WritePicture("Data/upload/mark.png", 16, 12, platform::EImageFileFormat::Png);
    WritePicture("Data/upload/tall.png", 16, 13, platform::EImageFileFormat::Png);
    WritePicture("Data/upload/wide.png", 17, 12, platform::EImageFileFormat::Png);
    WritePicture("Data/upload/symbol.jpg", 64, 128, platform::EImageFileFormat::Jpeg);
    TestFolder::Write("Data/upload/text.png", "not a picture");
    // A small file whose header states 4000 x 4000 pixels: refused by its stated size, never
    // decoded.
    std::string huge = TestFolder::Read("Data/upload/mark.png");
    // A PNG starts with an 8-byte signature and 8 bytes of chunk length and type, so the width
    // lies at offset 16 and the height at 20, high byte first: 0x0FA0 is 4000. The replacement
    // string begins with zero bytes and therefore needs its explicit length.
    ASSERT_GT(huge.size(), 24u);
    for (const std::size_t at : {16u, 20u})
        huge.replace(at, 4, std::string("\0\0\x0f\xa0", 4));
    TestFolder::Write("Data/upload/huge.png", huge);
    struct Case
    {
        bool symbol;
        const char* file;
        uint32_t error;
    };
    // The huge picture is wrong in both directions and reports ERROR_WIDTH, so width is checked
    // before height. The path with .. leads to the valid mark.png, so its ERROR_LOAD comes from
    // the path, not the content. Marks are 16 x 12 and symbols 64 x 128, so each fails as the
    // other.
    const Case cases[] = {
        {false, "Data/upload/tall.png", CGuildMarkUploader::ERROR_HEIGHT},
        {false, "Data/upload/wide.png", CGuildMarkUploader::ERROR_WIDTH},
        {false, "Data/upload/text.png", CGuildMarkUploader::ERROR_LOAD},
        {false, "Data/upload/huge.png", CGuildMarkUploader::ERROR_WIDTH},
        {false, "Data/upload/missing.png", CGuildMarkUploader::ERROR_LOAD},
        {false, "Data/upload/../upload/mark.png", CGuildMarkUploader::ERROR_LOAD},
        {false, "/etc/passwd", CGuildMarkUploader::ERROR_LOAD},
        {false, "Data/upload/symbol.jpg", CGuildMarkUploader::ERROR_WIDTH},
        {true, "Data/upload/mark.png", CGuildMarkUploader::ERROR_WIDTH},
        {true, "Data/upload/text.png", CGuildMarkUploader::ERROR_LOAD},
    };
    for (const Case& c : cases)
    {
        uint32_t error = 99;
        const bool started = c.symbol ? uploader.ConnectToSendSymbol(address, 1, 2, 3, c.file, &error, 4, 5)
                                      : uploader.Connect(address, 1, 2, 3, c.file, &error, 4, 5);
        EXPECT_FALSE(started) << c.file;
        EXPECT_EQ(error, c.error) << c.file;
        EXPECT_FALSE(uploader.IsOpen()) << c.file;
    }
}

TEST_F(MarkUpload, SymbolTooLargeForOneRecordIsRefused)
{
    WritePicture("Data/upload/symbol.png", 64, 128, platform::EImageFileFormat::Png);
    std::string file = TestFolder::Read("Data/upload/symbol.png");
    // The record's 16-bit length includes its 15-byte head, which leaves 65535 - 15 = 65520 bytes
    // for the file; the padding goes one byte past that. The subtraction is unsigned, so the
    // picture must start out below the limit.
    file.append(kMaxSymbolFileBytes + 1 - file.size(), '\0'); // trailing bytes the picture reader ignores
    TestFolder::Write("Data/upload/large.png", file);
    uint32_t error = 99;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(uploader.ConnectToSendSymbol(address, 1, 2, 3, "Data/upload/large.png", &error, 4, 5));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("larger than an upload can carry"), std::string::npos);
    EXPECT_EQ(error, CGuildMarkUploader::ERROR_LOAD);

    // One byte less gives the largest file that fits, and the length field then reaches exactly
    // 0xFFFF.
    file.pop_back();
    TestFolder::Write("Data/upload/largest.png", file);
    EXPECT_TRUE(uploader.ConnectToSendSymbol(address, 1, 2, 3, "Data/upload/largest.png", &error, 4, 5));
    Greet(1, 2);
    const std::vector<uint8_t> record = NextRecord();
    ASSERT_EQ(record.size(), 0xFFFFu);
    EXPECT_EQ(record[1] | record[2] << 8, 0xFFFF);
}

TEST_F(MarkUpload, MarkIsSentOnceTheServerIsReady)
{
    WritePicture("Data/upload/mark.png", 16, 12, platform::EImageFileFormat::Png);
    uint32_t error = 99;
    ASSERT_TRUE(uploader.Connect(address, 0xA, 0xB, 42, "Data/upload/mark.png", &error, 0x01020304, 0x05060708));
    EXPECT_EQ(error, 0u);
    Greet(0xA, 0xB);

    std::vector<uint32_t> pixels;
    platform::TImageInfo info;
    // The expected pixels are decoded from the written file, as a mark is sent as raw pixels: 1 +
    // 4 + 16 * 12 * 4 + 4 + 4 = 781 bytes in all.
    const std::vector<uint8_t> file = FileBytes("Data/upload/mark.png");
    ASSERT_TRUE(platform::DecodeImageFromMemory(file.data(), file.size(), &info, &pixels));
    std::vector<uint8_t> pixelBytes(kMarkBytes);
    std::memcpy(pixelBytes.data(), pixels.data(), kMarkBytes);
    EXPECT_EQ(NextRecord(), ByteWriter().U8(102).U32(42).Raw(pixelBytes).U32(0x01020304).U32(0x05060708).Bytes());
    EXPECT_EQ(uploader.GetState(), CGuildMarkUploader::STATE_COMPLETE);
}

TEST_F(MarkUpload, SymbolFileIsSentAsItIs)
{
    WritePicture("Data/upload/symbol.jpg", 64, 128, platform::EImageFileFormat::Jpeg);
    const std::vector<uint8_t> file = FileBytes("Data/upload/symbol.jpg");
    uint32_t error = 99;
    ASSERT_TRUE(uploader.ConnectToSendSymbol(address, 1, 2, 77, "Data/upload/symbol.jpg", &error, 8, 9));
    Greet(1, 2);
    // Unlike a mark, a symbol goes out undecoded. The length counts the head, 1 + 2 + 4 + 4 + 4 =
    // 15, plus the file.
    const std::vector<uint8_t> expected =
        ByteWriter().U8(112).U16(static_cast<uint32_t>(15 + file.size())).U32(77).U32(8).U32(9).Raw(file).Bytes();
    EXPECT_EQ(NextRecord(), expected);
    EXPECT_EQ(uploader.GetState(), CGuildMarkUploader::STATE_OFFLINE) << "a symbol upload resets once sent";
}
