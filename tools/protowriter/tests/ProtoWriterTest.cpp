/*
 * Runs the writer as its command line would, on files in a temporary directory, and checks the
 * result by decoding it again. One test covers header and payload of the three formats with keys
 * from a file, one the built-in keys, and one the refused arguments and inputs. Run goes through
 * ProtoWriterMain and keeps its error text in m_err, while Decode undoes the payload independently
 * of the writer's own code.
 */
#include "ProtoWriter.h"

#include "pack/LZO.h"
#include "pack/LZObject.h"
#include "tables/ItemProtoSecrets.h"
#include "tables/MobProtoKey.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace
{
class ProtoWriterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The keys are state shared by the whole process, so a key set elsewhere would otherwise
        // reach these tests.
        CItemProtoSecrets::ResetToDefaults();
        // The random number and the test's name keep runs at the same time out of each other's
        // files.
        m_dir = std::filesystem::temp_directory_path() /
                ("protowriter_test_" + std::to_string(std::random_device{}()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const
    {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before the writer reads it.
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }

    std::vector<uint8_t> Read(const std::string& name) const
    {
        std::ifstream file(m_dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    int Run(const std::vector<std::string>& args)
    {
        std::ostringstream out;
        // Clears the text of the run before, or an old message could satisfy the next check.
        m_err.str("");
        return ProtoWriterMain(args, out, m_err);
    }

    static uint32_t Word(const std::vector<uint8_t>& bytes, std::size_t offset)
    {
        uint32_t value = 0;
        // Copying avoids reading a word at an unaligned address. The result has the machine's byte
        // order, so the comparisons expect a little-endian machine.
        std::memcpy(&value, bytes.data() + offset, sizeof(value));
        return value;
    }

    // Decodes the payload that starts at offset with the key; the decoded bytes, or none.
    static std::vector<uint8_t> Decode(const std::vector<uint8_t>& file, std::size_t offset, const uint32_t* key)
    {
        // Exists only during this call, so it is gone again before the next Run looks for an
        // instance.
        CLZO lzo;
        LZObject object;
        if (!lzo.Decompress(object, file.data() + offset, file.size() - offset, key))
            return {};
        return {object.GetBuffer(), object.GetBuffer() + object.GetSize()};
    }

    std::filesystem::path m_dir;
    std::ostringstream m_err;
};

TEST_F(ProtoWriterTest, WritesEachFormatsHeaderAndAnEncipheredPayload)
{
    // The payload offset is the header's length: five 4-byte fields make 20, three make 12.
    const struct
    {
        const char* format;
        uint32_t stride;
        const char* fourCC;
        std::size_t payloadOffset;
    } cases[] = {{"item", 212, "MIPX", 20}, {"item-old", 212, "MIPT", 12}, {"mob", 307, "MMPT", 12}};
    Write("keys.txt", "# test keys\nitem_proto_key = 00112233445566778899aabbccddeeff\n"
                      "mob_proto_key = ffeeddccbbaa99887766554433221100\n");
    for (const auto& c : cases)
    {
        std::string records(c.stride * 3, '\0');
        // The values wrap around at 256, giving a varied pattern in which a shifted or swapped
        // stretch would show.
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i] = static_cast<char>(i * 7);
        Write("records.bin", records);
        ASSERT_EQ(Run({c.format, Path("records.bin"), Path("out.bin"), "--key-file", Path("keys.txt")}), 0)
            << m_err.str();
        const std::vector<uint8_t> file = Read("out.bin");
        ASSERT_GT(file.size(), c.payloadOffset);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 4), c.fourCC);
        if (c.payloadOffset == 20)
        {
            EXPECT_EQ(Word(file, 4), 1u);
            EXPECT_EQ(Word(file, 8), c.stride);
        }
        // Count and payload length are the last two words before the payload in each format: at 12
        // and 16 for "MIPX", at 4 and 8 for the others.
        EXPECT_EQ(Word(file, c.payloadOffset - 8), 3u);
        EXPECT_EQ(Word(file, c.payloadOffset - 4), file.size() - c.payloadOffset);

        CItemProtoSecrets::TKey key{};
        const char* keyName = std::string(c.format) == "mob" ? "mob_proto_key" : "item_proto_key";
        ASSERT_TRUE(CItemProtoSecrets::ReadKeyFile(Path("keys.txt").c_str(), keyName, key));
        EXPECT_EQ(Decode(file, c.payloadOffset, key.data()), std::vector<uint8_t>(records.begin(), records.end()))
            << c.format;
        // Decoding must fail with another key, which shows that the payload really depends on the
        // key given.
        const uint32_t wrongKey[4] = {1, 2, 3, 4};
        EXPECT_TRUE(Decode(file, c.payloadOffset, wrongKey).empty()) << c.format;
    }
}

TEST_F(ProtoWriterTest, WithoutAKeyFileEachTableUsesTheClientSetting)
{
    // SetUp resets only the item secrets, so the mob key needs its own reset.
    CMobProtoKey::ResetToDefault();
    // 212 * 307 = 65084 bytes divide evenly by both strides, so one file serves as 307 item
    // records or 212 mob records.
    Write("records.bin", std::string(212 * 307, 'x'));
    ASSERT_EQ(Run({"item", Path("records.bin"), Path("item.bin")}), 0) << m_err.str();
    EXPECT_EQ(Decode(Read("item.bin"), 20, CItemProtoSecrets::GetKey().data()), std::vector<uint8_t>(212 * 307, 'x'));
    ASSERT_EQ(Run({"mob", Path("records.bin"), Path("mob.bin")}), 0) << m_err.str();
    EXPECT_EQ(Decode(Read("mob.bin"), 12, CMobProtoKey::Get().data()), std::vector<uint8_t>(212 * 307, 'x'));
}

TEST_F(ProtoWriterTest, RefusesBadArgumentsAndInputs)
{
    // One whole item record, but too short for a mob record, so the same file serves the
    // wrong-stride case. The 300 bytes below leave 88 over after one item record.
    Write("records.bin", std::string(212, 'x'));
    Write("partial.bin", std::string(300, 'x'));
    // Two bytes of key where sixteen are needed.
    Write("badkey.txt", "item_proto_key = 0011\n");
    const struct
    {
        std::vector<std::string> args;
        int code;
        const char* message;
    } cases[] = {
        {{"item", Path("records.bin")}, 2, "usage"},
        {{"weapon", Path("records.bin"), Path("out.bin")}, 2, "usage"},
        {{"mob", Path("records.bin"), Path("out.bin")}, 1, "whole records of 307"},
        {{"item", Path("partial.bin"), Path("out.bin")}, 1, "whole records of 212"},
        {{"item", Path("missing.bin"), Path("out.bin")}, 1, "cannot read"},
        {{"item", Path("records.bin"), Path("out.bin"), "--key-file", Path("badkey.txt")},
         1,
         "no valid item_proto_key"},
    };
    for (const auto& c : cases)
    {
        // Keeps anything printed to the real error stream out of the test output; the message
        // under test is in m_err.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(c.args), c.code) << c.message;
        testing::internal::GetCapturedStderr();
        EXPECT_NE(m_err.str().find(c.message), std::string::npos) << m_err.str();
        // No case may get as far as opening the output. The directory is new for this test, so a
        // file found here could only come from one of these runs.
        EXPECT_FALSE(std::filesystem::exists(m_dir / "out.bin")) << c.message;
    }
}
} // namespace
