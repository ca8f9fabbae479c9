/*
 * Drives the pack tool in process: Run parses a command line into options, runs them and returns
 * the result with the text output. Each fixture test works in a temporary folder of its own, which
 * SetUp makes and TearDown removes. The tests write source files there, create a pack, then list
 * or extract it and compare names, types and bytes. Two plain tests need no folder: one for the
 * argument parser, one for the converter of hybrid crypt data.
 */
#include "PackTool.h"

#include "HybridCryptInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// 64 hex digits, or 32 bytes; the argument test below expects a four-digit key to be refused.
const std::string kPackKeyHex = "00112233445566778899aabbccddeeff0f1e2d3c4b5a69788796a5b4c3d2e1f0";

class PackToolTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A random number beside the test's name keeps runs at the same time out of each other's
        // folder.
        m_dir =
            std::filesystem::temp_directory_path() / ("packtool_test_" + std::to_string(std::random_device{}()) + "_" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir / "src" / "sub");
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    void WriteFile(const std::filesystem::path& path, const std::string& bytes)
    {
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream closes at the end of the statement, so the bytes are written out
        // before the tool reads the file.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Repeatable bytes without a short period: i * 31 alone would repeat every 256 bytes, and i /
    // 97 shifts the sequence by one every 97. With seed 1 the first two bytes are 7 and 38.
    static std::string Pattern(std::size_t size, int seed)
    {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 31 + seed * 7 + i / 97) & 0xFF);
        return bytes;
    }

    // Returns the tool's result, or -1 for arguments that do not parse. That case also fails the
    // test by itself, so a test expecting a nonzero result passes only when the command parses and
    // then fails to run.
    int Run(const std::vector<std::string>& args, std::string* output = nullptr)
    {
        SPackToolOptions options;
        std::string error;
        if (!ParsePackToolArguments(args, options, error))
        {
            ADD_FAILURE() << error;
            return -1;
        }
        std::ostringstream out;
        std::ostringstream err;
        const int result = RunPackTool(options, out, err);
        if (output)
            *output = out.str();
        if (result != 0)
            std::cerr << err.str();
        return result;
    }

    std::filesystem::path m_dir;
};

TEST_F(PackToolTest, CreateListAndExtractEveryStorageType)
{
    // The types 1 to 5 by extension, with a 40-byte and an empty file as size edges. The two .txt
    // files match no --ext rule below and take the tool's default type.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"raw.txt", Pattern(300, 0)},       {"sub/lzo.lz", Pattern(5000, 1)},
        {"sub/enc.le", Pattern(700, 2)},    {"panama.pn", Pattern(4000, 3)},
        {"sub/hybrid.hy", Pattern(999, 4)}, {"block.bk", Pattern(1500, 5)},
        {"sub/small.bk", Pattern(40, 6)},   {"empty.txt", ""},
    };
    for (const auto& [name, bytes] : files)
        WriteFile(m_dir / "src" / name, bytes);
    const std::string pack = (m_dir / "test").string();

    // The prefix has a capital and one extension a leading dot; both must be accepted, and the
    // listing must show the prefix in lower case.
    ASSERT_EQ(Run({"create", pack, (m_dir / "src").string(), "--prefix", "d:/Data/", "--ext", "lz=1", "--ext", ".le=2",
                   "--ext", "pn=3", "--ext", "hy=4", "--ext", "bk=5", "--pack-key", kPackKeyHex}),
              0);
    EXPECT_TRUE(std::filesystem::exists(pack + ".hci"));

    std::string listing;
    ASSERT_EQ(Run({"list", pack, "--pack-key", kPackKeyHex}, &listing), 0);
    EXPECT_NE(listing.find("d:/data/sub/hybrid.hy\t4"), std::string::npos) << listing;
    EXPECT_NE(listing.find("d:/data/block.bk\t5"), std::string::npos) << listing;

    ASSERT_EQ(Run({"extract", pack, (m_dir / "out").string(), "--pack-key", kPackKeyHex}), 0);
    // Full extraction drops the drive and keeps the rest of the path: d:/data/block.bk comes out
    // as out/data/block.bk.
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(ReadFile(m_dir / "out" / "data" / name), bytes) << name;

    // An entry named on the command line lands right in the output folder, without its data
    // folder.
    ASSERT_EQ(Run({"extract", pack, (m_dir / "one").string(), "d:/data/panama.pn", "--pack-key", kPackKeyHex}), 0);
    EXPECT_EQ(ReadFile(m_dir / "one" / "panama.pn"), files[3].second);
}

TEST_F(PackToolTest, PerFileTypeOverridesExtensionType)
{
    WriteFile(m_dir / "src" / "a.txt", Pattern(2000, 1));
    WriteFile(m_dir / "src" / "b.txt", Pattern(2000, 2));
    const std::string pack = (m_dir / "p").string();
    // B.TXT stands for b.txt, so this checks both that --file ignores case and that it wins over
    // --ext.
    ASSERT_EQ(Run({"create", pack, (m_dir / "src").string(), "--ext", "txt=1", "--file", "B.TXT=2"}), 0);
    std::string listing;
    ASSERT_EQ(Run({"list", pack}, &listing), 0);
    EXPECT_NE(listing.find("a.txt\t1"), std::string::npos) << listing;
    EXPECT_NE(listing.find("b.txt\t2"), std::string::npos) << listing;
}

TEST_F(PackToolTest, FailsCleanly)
{
    WriteFile(m_dir / "src" / "a.pn", Pattern(100, 1));
    const std::string pack = (m_dir / "p").string();
    // Type 3 without a pack key, a missing folder, a missing pack.
    EXPECT_NE(Run({"create", pack, (m_dir / "src").string(), "--type", "3"}), 0);
    EXPECT_NE(Run({"create", pack, (m_dir / "missing").string()}), 0);
    EXPECT_NE(Run({"list", (m_dir / "nothing").string()}), 0);
}

TEST(PackToolArguments, RejectsBadCommandLines)
{
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"create", "p"},
        {"list"},
        {"list", "p", "extra"},
        {"frobnicate", "p"},
        {"create", "p", "f", "--type", "6"},
        {"create", "p", "f", "--type"},
        {"create", "p", "f", "--ext", "txt"},
        {"create", "p", "f", "--pack-key", "abcd"},
        {"create", "p", "f", "--unknown", "1"},
    };
    for (const auto& args : bad)
    {
        SPackToolOptions options;
        std::string error;
        EXPECT_FALSE(ParsePackToolArguments(args, options, error)) << testing::PrintToString(args);
        EXPECT_FALSE(error.empty());
    }
    SPackToolOptions options;
    std::string error;
    // For extract, what follows the output folder is a list of entry names, kept in the order
    // given.
    ASSERT_TRUE(ParsePackToolArguments({"extract", "p", "out", "a/b.txt", "c.txt"}, options, error)) << error;
    EXPECT_EQ(options.entries, (std::vector<std::string>{"a/b.txt", "c.txt"}));
}

// A pack whose index is damaged lists and extracts nothing and says so by its exit status.
TEST_F(PackToolTest, ADamagedIndexFailsListAndExtract)
{
    WriteFile(m_dir / "src" / "a.txt", "some bytes");
    const std::string pack = (m_dir / "p").string();
    ASSERT_EQ(Run({"create", pack, (m_dir / "src").string()}), 0);
    const std::string index = pack + ".eix";
    const std::string good = ReadFile(index);
    // The cases below need a first byte to change and more than three bytes to cut from.
    ASSERT_GT(good.size(), 4u);

    std::string damagedMagic = good;
    // An XOR with a nonzero value changes the byte whatever it was.
    damagedMagic[0] ^= 0x5A;
    const std::pair<const char*, std::string> damages[] = {
        {"magic", damagedMagic},
        {"truncated header", good.substr(0, 3)},
        {"empty", ""},
    };
    for (const auto& [what, bytes] : damages)
    {
        SCOPED_TRACE(what);
        WriteFile(index, bytes);
        std::string listed;
        EXPECT_NE(Run({"list", pack}, &listed), 0);
        EXPECT_EQ(listed, "");
        EXPECT_NE(Run({"extract", pack, (m_dir / "out").string()}), 0);
    }
    // With the good index back the same pack lists again, so the failures above came from the
    // index alone.
    WriteFile(index, good);
    std::string listed;
    EXPECT_EQ(Run({"list", pack}, &listed), 0);
    EXPECT_NE(listed.find("a.txt"), std::string::npos);
}

TEST(HybridCryptInfo, RefusesTruncatedFiles)
{
    // Block section offset 8, no key packs, one block pack whose record claims more bytes.
    const std::vector<uint8_t> truncated = {8, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 2, 3, 4, 9, 0, 0, 0, 1, 0, 0, 0};
    THybridCryptPayloads payloads;
    // The full 24 bytes are tried too (<=): they must also be refused, as the record claims more
    // bytes than follow it.
    for (std::size_t size = 0; size <= truncated.size(); ++size)
        EXPECT_FALSE(ConvertHybridCryptInfo(truncated.data(), size, payloads)) << size;
    // Twelve bytes with no packs in either section are a valid file, not a truncated one.
    const std::vector<uint8_t> empty = {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(ConvertHybridCryptInfo(empty.data(), empty.size(), payloads));
}
} // namespace
