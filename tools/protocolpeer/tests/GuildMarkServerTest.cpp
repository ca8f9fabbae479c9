// The guild-mark server, request in and records out: a leader's upload goes into the atlases
// and every download after it gets the index and the blocks that differ from its own copy.
#include "GuildMarks.h"
#include "ByteWriter.h"
#include "MarkConnection.h"
#include "RecordReader.h"
#include "SessionRequests.h"

#include <gtest/gtest.h>

#include <lzo/lzo1x.h>
#include <zlib.h>

using namespace protocolpeer;
using namespace protocolpeer::testing;

namespace
{
constexpr uint32_t kGuild = 10;

Record MarkLogin(uint32_t handle, uint32_t randomKey)
{
    return ByteWriter().U8(100).U32(handle).U32(randomKey).Bytes();
}

// A mark whose every pixel tells its place: blue x, green y, red the guild, alpha 255.
std::vector<uint8_t> Mark(uint8_t guild)
{
    std::vector<uint8_t> pixels;
    for (uint32_t y = 0; y < GuildMarks::kMarkHeight; ++y)
        for (uint32_t x = 0; x < GuildMarks::kMarkWidth; ++x)
            pixels.insert(pixels.end(), {uint8_t(x), uint8_t(y), guild, 255});
    return pixels;
}

Record Upload(uint32_t guild, const std::vector<uint8_t>& pixels, uint32_t low, uint32_t high)
{
    return ByteWriter().U8(102).U32(guild).Raw(pixels).U32(low).U32(high).Bytes();
}

// The checksums of an atlas all of whose blocks hold these pixels (a fresh atlas: zeros).
Record Checksums(uint8_t image, const std::vector<uint8_t>& block = std::vector<uint8_t>(GuildMarks::kBlockBytes))
{
    ByteWriter writer;
    writer.U8(101).U8(image);
    for (std::size_t i = 0; i < GuildMarks::kBlockCount; ++i)
        writer.U32(uint32_t(crc32(0, block.data(), uInt(block.size()))));
    return writer.Bytes();
}

struct Block
{
    uint8_t index;
    std::vector<uint8_t> pixels;
};

// The blocks of a block record (100), decompressed as the client does.
std::vector<Block> ReadBlocks(const Record& record, uint8_t image)
{
    EXPECT_GE(record.size(), 10u);
    EXPECT_EQ(record[0], 100);
    EXPECT_EQ(wire::ReadU32(record, 1), record.size()) << "the length is the whole record's";
    EXPECT_EQ(record[5], image);
    const uint32_t count = wire::ReadU32(record, 6);
    std::vector<Block> blocks;
    std::size_t at = 10;
    for (uint32_t i = 0; i < count && at + 5 <= record.size(); ++i)
    {
        const uint8_t index = record[at];
        const uint32_t length = wire::ReadU32(record, at + 1);
        at += 5;
        std::vector<uint8_t> pixels(GuildMarks::kBlockBytes);
        lzo_uint size = pixels.size();
        EXPECT_EQ(lzo1x_decompress_safe(record.data() + at, length, pixels.data(), &size, nullptr), LZO_E_OK);
        EXPECT_EQ(size, GuildMarks::kBlockBytes);
        EXPECT_LE(length, 13123u) << "the most the client takes for a block";
        blocks.push_back({index, pixels});
        at += length;
    }
    EXPECT_EQ(at, record.size());
    return blocks;
}

// A mark at a place of a block: its rows in the block's 64-pixel rows.
std::vector<uint8_t> MarkInBlock(const std::vector<uint8_t>& block, std::size_t x, std::size_t y)
{
    std::vector<uint8_t> mark;
    for (std::size_t row = 0; row < GuildMarks::kMarkHeight; ++row)
    {
        const auto begin = block.begin() + std::ptrdiff_t(((y + row) * 64 + x) * 4);
        mark.insert(mark.end(), begin, begin + GuildMarks::kMarkWidth * 4);
    }
    return mark;
}

std::vector<Record> Answer(MarkConnection& connection, const Record& record, bool* close = nullptr)
{
    bool closed = false;
    std::vector<Record> out = connection.Answer(record, &closed);
    if (close)
        *close = closed;
    return out;
}

class GuildMarkServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        marks.AddLogin(7, 8);
        marks.AllowUpload(kGuild, 0x11, 0x22);
    }

    // A connection of a client logged in with the game login's values.
    MarkConnection LoggedIn()
    {
        MarkConnection connection(marks);
        EXPECT_EQ(Answer(connection, MarkLogin(7, 8)), std::vector<Record>{records::Phase(2)});
        return connection;
    }

    GuildMarks marks;
};
} // namespace

TEST_F(GuildMarkServer, TheLeadersUploadIsIndexedAndSentAsTheBlocksThatDiffer)
{
    MarkConnection uploader = LoggedIn();
    bool close = false;
    EXPECT_TRUE(Answer(uploader, Upload(kGuild, Mark(kGuild), 0x11, 0x22), &close).empty());
    EXPECT_TRUE(close) << "the uploader's session ends with its upload";

    MarkConnection downloader = LoggedIn();
    EXPECT_EQ(Answer(downloader, {104}),
              std::vector<Record>{ByteWriter().U8(102).U32(11).U16(1).U16(10).U16(0).Bytes()});
    // A fresh client's atlas is all zero: only block 0, which holds mark 0, differs.
    const std::vector<Record> answer = Answer(downloader, Checksums(0));
    ASSERT_EQ(answer.size(), 1u);
    const std::vector<Block> blocks = ReadBlocks(answer[0], 0);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].index, 0);
    EXPECT_EQ(MarkInBlock(blocks[0].pixels, 0, 0), Mark(kGuild));
    std::vector<uint8_t> rest = blocks[0].pixels;
    for (std::size_t row = 0; row < GuildMarks::kMarkHeight; ++row)
        std::fill_n(rest.begin() + std::ptrdiff_t(row * 64 * 4), GuildMarks::kMarkWidth * 4, 0);
    EXPECT_EQ(rest, std::vector<uint8_t>(GuildMarks::kBlockBytes)) << "nothing but the mark";

    // A client whose copy is current gets no block; a new mark replaces the old at its id.
    Record current = Checksums(0);
    const uint32_t blockZero = uint32_t(crc32(0, blocks[0].pixels.data(), uInt(blocks[0].pixels.size())));
    for (int i = 0; i < 4; ++i)
        current[2 + i] = uint8_t(blockZero >> (8 * i));
    EXPECT_EQ(Answer(downloader, current), std::vector<Record>{records::MarkBlocks(0, {})});
    MarkConnection nextUploader = LoggedIn();
    EXPECT_TRUE(Answer(nextUploader, Upload(kGuild, Mark(99), 0x11, 0x22)).empty());
    EXPECT_EQ(marks.MarkId(kGuild), 0);
    const std::vector<Record> changed = Answer(downloader, current);
    ASSERT_EQ(changed.size(), 1u);
    const std::vector<Block> again = ReadBlocks(changed[0], 0);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(MarkInBlock(again[0].pixels, 0, 0), Mark(99));
}

TEST_F(GuildMarkServer, MarkIdsAreGivenInOrderAndTheSecondAtlasBeginsAtMark1280)
{
    for (uint32_t guild = 100; guild < 100 + GuildMarks::kMarksPerImage + 1; ++guild)
    {
        marks.AllowUpload(guild, guild, 0);
        ASSERT_TRUE(marks.Put(guild, Mark(uint8_t(guild)).data(), guild, 0));
    }
    EXPECT_EQ(marks.MarkId(100), 0);
    EXPECT_EQ(marks.MarkId(100 + 33), 33);
    EXPECT_EQ(marks.MarkId(100 + 1280), 1280);
    MarkConnection downloader = LoggedIn();
    const std::vector<Record> index = Answer(downloader, {104});
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index[0].size(), 7u + 4 * 1281);
    // Mark 33 lies in the second row of atlas 0: block 0, at (16, 12).
    const std::vector<Block> first = ReadBlocks(Answer(downloader, Checksums(0)).at(0), 0);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(MarkInBlock(first[0].pixels, 16, 12), Mark(uint8_t(100 + 33)));
    const std::vector<Block> second = ReadBlocks(Answer(downloader, Checksums(1)).at(0), 1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].index, 0);
    EXPECT_EQ(MarkInBlock(second[0].pixels, 0, 0), Mark(uint8_t(100 + 1280)));
}

TEST_F(GuildMarkServer, StrangersAndUploadsWithoutTheLeadersValuesAreRefused)
{
    struct Case
    {
        const char* what;
        std::vector<Record> records;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"a login with values no game login was given", {MarkLogin(7, 9)}, "a mark login with values no game login"},
        {"an index request before a login", {{104}}, "mark request 104 before a login"},
        {"an upload with other values",
         {MarkLogin(7, 8), Upload(kGuild, Mark(1), 0x11, 0x23)},
         "a mark upload for guild 10 without its upload values"},
        {"an upload for another guild",
         {MarkLogin(7, 8), Upload(11, Mark(1), 0x11, 0x22)},
         "a mark upload for guild 11 without its upload values"},
    };
    for (const Case& c : cases)
    {
        MarkConnection connection(marks);
        ::testing::internal::CaptureStderr();
        bool close = false;
        for (const Record& record : c.records)
            Answer(connection, record, &close);
        EXPECT_TRUE(close) << c.what;
        EXPECT_NE(::testing::internal::GetCapturedStderr().find(c.line), std::string::npos) << c.what;
        EXPECT_TRUE(marks.Index().empty()) << c.what;
    }
}

// The session hands out what the mark server checks: the login's handle and random key at the
// end of its character list, the guild's upload values on entering the world.
TEST(GuildMarkSessionValues, TheCharacterListAndTheWorldCarryTheValuesTheMarkServerTakes)
{
    PlayableSession session(0, 0, 13000);
    const std::vector<Record> login = Answer(session, Login("hero"));
    const auto list = std::find_if(login.begin(), login.end(), [](const Record& r) { return r[0] == 32; });
    ASSERT_NE(list, login.end());
    const uint32_t handle = wire::ReadU32(*list, list->size() - 8);
    const uint32_t randomKey = wire::ReadU32(*list, list->size() - 4);
    EXPECT_EQ(std::make_pair(handle, randomKey), session.LoginValues());
    EXPECT_TRUE(session.Marks().IsLogin(handle, randomKey));

    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    const std::vector<Record> world = Answer(session, ByteWriter().U8(10).Bytes());
    const auto values = std::find_if(world.begin(), world.end(), [](const Record& r) { return r[0] == 161; });
    ASSERT_NE(values, world.end());
    ASSERT_EQ(values->size(), 9u);
    EXPECT_TRUE(session.Marks().Put(kGuild, Mark(1).data(), wire::ReadU32(*values, 1), wire::ReadU32(*values, 5)));
    EXPECT_EQ(session.Marks().MarkId(kGuild), 0);
}
