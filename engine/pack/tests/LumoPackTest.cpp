/*
 * Drives a pack through real files on disk and compares what it reports with the bytes of its
 * index (.eix) and its data file (.qel). Tests build a pack with a writable CLumoPack, often close
 * it by leaving a scope, then reopen it read only or edit the files directly before reading
 * entries back. The helpers treat the index as a 12-byte header followed by 192-byte records
 * addressed by id. That layout lets tests check slot sizes, offsets and freed records on disk, and
 * plant damaged headers or records that a later open has to cope with.
 */
#include "pack/LumoPack.h"

#include "pack/CRC32.h"
#include "pack/MappedFile.h"
#include "pack/PackIndex.h"

#include "PackTestSupport.h"

#include <cstring>

namespace
{
// Packs are handed out as unique_ptr so that a test decides when one closes, by a scope or by
// reset(). The record helpers go straight to the files and see only what has reached the disk.
class LumoPackTest : public PackTestBase
{
protected:
    // A failed Create is reported with EXPECT, which does not stop the test, so the pack is
    // returned either way.
    std::unique_ptr<CLumoPack> OpenWritable(const std::string& name = "pack")
    {
        auto pack = std::make_unique<CLumoPack>();
        EXPECT_TRUE(pack->Create(nullptr, Path(name).c_str(), "", false, PlainPackKey()));
        return pack;
    }

    std::unique_ptr<CLumoPack> OpenReadOnly(const std::string& name = "pack", TLumoPackFileDict* dict = nullptr)
    {
        auto pack = std::make_unique<CLumoPack>();
        EXPECT_TRUE(pack->Create(dict, Path(name).c_str(), "", true, PlainPackKey()));
        return pack;
    }

    // The bytes are copied out because the mapping belongs to the local file object and ends with
    // this call. A missing entry and an empty one both give an empty vector; pass ok to tell them
    // apart.
    std::vector<uint8_t> Read(CLumoPack& pack, const std::string& name, bool* ok = nullptr)
    {
        CMappedFile file;
        const void* data = nullptr;
        const bool found = pack.Get(file, name.c_str(), &data);
        if (ok)
            *ok = found;
        if (!found)
            return {};
        const auto* bytes = static_cast<const uint8_t*>(data);
        return {bytes, bytes + file.Size()};
    }

    // Record id starts at 12 + 192 * id, so record 2 starts at byte 396. The id must belong to a
    // record present in the file, as the copy does no range check.
    TLumoPackIndex ReadRecord(uint32_t id, const std::string& name = "pack")
    {
        const std::vector<uint8_t> index = ReadFile(name + ".eix");
        TLumoPackIndex record{};
        std::memcpy(&record, index.data() + 12 + 192 * id, sizeof(record));
        return record;
    }

    // Reads the whole index, replaces one record and writes everything back, leaving the header
    // and the other records as they were.
    void WriteRecord(uint32_t id, const TLumoPackIndex& record, const std::string& name = "pack")
    {
        std::vector<uint8_t> index = ReadFile(name + ".eix");
        std::memcpy(index.data() + 12 + 192 * id, &record, sizeof(record));
        WriteFile(name + ".eix", index);
    }

    // A read-only open needs both files, so an empty data file is added when there is none.
    // Without it Create would fail before the index bytes under test mattered.
    void WriteIndex(const std::vector<uint8_t>& bytes, const std::string& name = "pack")
    {
        WriteFile(name + ".eix", bytes);
        if (!std::filesystem::exists(m_dir / (name + ".qel")))
            WriteFile(name + ".qel", {});
    }
};

// Builds the 12-byte index header: four characters, then version and count with the lowest byte
// first. Version 2 becomes 02 00 00 00.
std::vector<uint8_t> Header(const char* fourCC, uint32_t version, uint32_t count)
{
    std::vector<uint8_t> bytes(fourCC, fourCC + 4);
    for (const uint32_t v : {version, count})
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(v >> (i * 8)));
    return bytes;
}

TEST_F(LumoPackTest, EveryStorageTypeRoundTrips)
{
    auto pack = OpenWritable();
    const std::vector<uint8_t> small = Pattern(700, 1);
    const std::vector<uint8_t> large = Pattern(70000, 2);
    for (int type = 0; type <= 5; ++type)
    {
        // The name carries both type and size, so the twelve entries stay distinct although
        // src.bin is overwritten on each pass.
        for (const auto* bytes : {&small, &large})
        {
            const std::string name = "d:/t" + std::to_string(type) + "/f" + std::to_string(bytes->size()) + ".bin";
            WriteFile("src.bin", *bytes);
            ASSERT_TRUE(pack->PutFromFile(name.c_str(), Path("src.bin").c_str(), static_cast<uint8_t>(type), ""))
                << type;
            // Read through the same pack that is still open for writing, so an entry must be
            // available right after its put.
            EXPECT_EQ(Read(*pack, name), *bytes) << name;
        }
    }
}

// A read-only pack presents raw entries inside one kept mapping of its data file: each read
// sees its own bytes, and a file still presenting an entry outlives the pack.
TEST_F(LumoPackTest, RawEntriesOfAReadOnlyPackShareOneMappingThatOutlivesThePack)
{
    {
        auto writer = OpenWritable();
        // The temporary Pattern vector lives until the end of the full expression, so its data
        // pointer stays valid during Put.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(writer->Put(("raw" + std::to_string(i)).c_str(), Pattern(5000 + i, i).data(), 5000 + i,
                                    PACK_STORAGE_RAW));
        ASSERT_TRUE(writer->Put("packed", Pattern(3000, 7).data(), 3000, PACK_STORAGE_LZO));
    }
    auto pack = OpenReadOnly();
    CMappedFile kept;
    const void* keptData = nullptr;
    ASSERT_TRUE(pack->Get(kept, "raw2", &keptData));
    // The second round repeats the raw reads after a compressed entry was decoded, while kept
    // still presents raw2.
    for (int round = 0; round < 2; ++round)
    {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Read(*pack, "raw" + std::to_string(i)), Pattern(5000 + i, i));
        EXPECT_EQ(Read(*pack, "packed"), Pattern(3000, 7));
    }
    CMappedFile other;
    const void* otherData = nullptr;
    ASSERT_TRUE(pack->Get(other, "raw0", &otherData));
    // Pointers into one shared mapping differ by exactly the distance of their offsets in the data
    // file. With 5120-byte slots for raw0 and raw1, that is 10240. Separate mappings would not
    // promise this.
    EXPECT_EQ(static_cast<const uint8_t*>(keptData) - static_cast<const uint8_t*>(otherData),
              static_cast<std::ptrdiff_t>(ReadRecord(2).dataOffset) - ReadRecord(0).dataOffset);
    // Two files still present entries here. The mapping must survive the pack, and then survive
    // the release of one of its two remaining users.
    pack.reset();
    const auto* bytes = static_cast<const uint8_t*>(keptData);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + kept.Size()), Pattern(5002, 2));
    other.Destroy();
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + kept.Size()), Pattern(5002, 2));
}

TEST_F(LumoPackTest, IndexHeaderErrorsLeaveAnEmptyPack)
{
    std::vector<uint8_t> threeClaimedTwoPresent = Header("EPKD", 2, 3);
    // Two records make 396 bytes, while the header claims three, which would need 588.
    threeClaimedTwoPresent.resize(12 + 2 * 192);
    // The 11-byte case is one byte short of a header. The huge count comes with no records at all,
    // and its size in bytes does not fit in 32 bits, so a wrapped product must not pass the size
    // check.
    const struct
    {
        const char* label;
        std::vector<uint8_t> index;
        int32_t count;
    } cases[] = {
        {"11 bytes", std::vector<uint8_t>(11, 'E'), 0},
        {"empty index", Header("EPKD", 2, 0), 0},
        {"fourcc", Header("XPKD", 2, 0), 0},
        {"version", Header("EPKD", 3, 0), 0},
        {"size", threeClaimedTwoPresent, 0},
        {"huge count", Header("EPKD", 2, 0xFFFFFFFFu), 0},
    };
    for (const auto& c : cases)
    {
        WriteIndex(c.index);
        CLumoPack pack;
        // A bad header does not make Create fail: the pack opens and simply has no entries.
        EXPECT_TRUE(pack.Create(nullptr, Path("pack").c_str(), "", true)) << c.label;
        EXPECT_EQ(pack.GetIndexCount(), c.count) << c.label;
        EXPECT_TRUE(pack.GetIndexMap().empty()) << c.label;
    }
}

TEST_F(LumoPackTest, InvalidRecordsAreRefusedOthersServed)
{
    {
        auto pack = OpenWritable();
        for (int i = 0; i < 3; ++i)
        {
            const std::vector<uint8_t> bytes = Pattern(100, i);
            ASSERT_TRUE(pack->Put(("d:/f" + std::to_string(i)).c_str(), bytes.data(), 100, 0));
        }
    }
    // Taken once the writer has closed. Each case starts from this copy, so the damage of one case
    // does not carry into the next.
    const TLumoPackIndex good = ReadRecord(1);
    const struct
    {
        const char* label;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*corrupt)(TLumoPackIndex&);
    } cases[] = {
        {"name without zero", [](TLumoPackIndex& r) { std::memset(r.fileName, 'a', sizeof(r.fileName)); }},
        {"negative offset", [](TLumoPackIndex& r) { r.dataOffset = -1; }},
        {"negative stored size", [](TLumoPackIndex& r) { r.storedSize = -5; }},
        {"negative slot", [](TLumoPackIndex& r) { r.slotSize = -5; }},
        {"past the data file", [](TLumoPackIndex& r) { r.dataOffset = 0x7FFFFF00; }},
        {"size past the data file", [](TLumoPackIndex& r) { r.storedSize = 0x7FFFFFFF; }},
        {"wrong id", [](TLumoPackIndex& r) { r.id = 7; }},
        {"empty name", [](TLumoPackIndex& r) { r.fileName[0] = 0; }},
    };
    for (const auto& c : cases)
    {
        TLumoPackIndex bad = good;
        c.corrupt(bad);
        WriteRecord(1, bad);
        auto pack = OpenReadOnly();
        // Only the damaged middle record may disappear. Its neighbours on both sides must still be
        // read, so loading has to skip a bad record and go on.
        EXPECT_FALSE(pack->IsExist("d:/f1")) << c.label;
        EXPECT_EQ(Read(*pack, "d:/f0"), Pattern(100, 0)) << c.label;
        EXPECT_EQ(Read(*pack, "d:/f2"), Pattern(100, 2)) << c.label;
    }
}

TEST_F(LumoPackTest, StoredSizeZeroIsAnEmptyEntry)
{
    {
        auto pack = OpenWritable();
        const std::vector<uint8_t> other = Pattern(1000);
        // Gives the data file some content, so the empty entry is not the only thing in the pack.
        ASSERT_TRUE(pack->Put("d:/other", other.data(), 1000, 0));
        ASSERT_TRUE(pack->Put("d:/empty", "", 0, 0));
    }
    auto pack = OpenReadOnly();
    bool ok = false;
    EXPECT_TRUE(Read(*pack, "d:/empty", &ok).empty());
    // The empty vector alone would also fit a missing entry; ok shows that the entry was found.
    EXPECT_TRUE(ok);
}

TEST_F(LumoPackTest, WriterSlotsOverwriteFreeAndReuse)
{
    auto pack = OpenWritable();
    const std::vector<uint8_t> first = Pattern(300, 1);
    ASSERT_TRUE(pack->Put("d:/a", first.data(), 300, 0));
    TLumoPackIndex record = ReadRecord(0);
    // 300 bytes take two 256-byte units, hence 512. Byte 400 lies past the stored data but inside
    // the slot, and must be zero padding.
    EXPECT_EQ(record.slotSize, 512);
    EXPECT_EQ(ReadFile("pack.qel").size(), 512u);
    EXPECT_EQ(ReadFile("pack.qel")[400], 0);

    // Same bytes: nothing written.
    const auto before = std::filesystem::last_write_time(m_dir / "pack.qel");
    ASSERT_TRUE(pack->Put("d:/a", first.data(), 300, 0));
    EXPECT_EQ(std::filesystem::last_write_time(m_dir / "pack.qel"), before);

    // Fits the slot: overwritten in place.
    const std::vector<uint8_t> second = Pattern(400, 2);
    // 400 bytes fit the 512-byte slot, so the offset stays 0 and only the stored size changes.
    ASSERT_TRUE(pack->Put("d:/a", second.data(), 400, 0));
    EXPECT_EQ(ReadRecord(0).dataOffset, 0);
    EXPECT_EQ(ReadRecord(0).storedSize, 400);
    EXPECT_EQ(Read(*pack, "d:/a"), second);

    // Too big: the old record is freed on disk and a new one appended.
    const std::vector<uint8_t> third = Pattern(600, 3);
    // 600 bytes exceed the 512-byte slot. The new slot of 768 bytes starts at 512, so the data
    // file now ends at 1280.
    ASSERT_TRUE(pack->Put("d:/a", third.data(), 600, 0));
    EXPECT_EQ(ReadRecord(0).fileNameCrc, 0u);
    EXPECT_EQ(ReadRecord(0).fileName[0], 0);
    EXPECT_EQ(ReadRecord(1).slotSize, 768);
    EXPECT_EQ(ReadRecord(1).dataOffset, 512);
    EXPECT_EQ(Read(*pack, "d:/a"), third);

    // The freed 512 slot of class 0 takes a later 100-byte file: same id, data at the end.
    const std::vector<uint8_t> fourth = Pattern(100, 4);
    ASSERT_TRUE(pack->Put("d:/b", fourth.data(), 100, 0));
    EXPECT_EQ(ReadRecord(0).fileNameCrc, GetCRC32("d:/b", 4));
    EXPECT_EQ(ReadRecord(0).dataOffset, 512 + 768);

    auto reopened = OpenReadOnly();
    EXPECT_EQ(Read(*reopened, "d:/a"), third);
    // Upper case and a backslash must lead to the same entry as d:/b.
    EXPECT_EQ(Read(*reopened, "D:\\B"), fourth);
    // Record 0 was reused for d:/b, so three appended slots still leave just two records.
    EXPECT_EQ(reopened->GetIndexCount(), 2);
}

TEST_F(LumoPackTest, LongNamesAreCutTo160Characters)
{
    auto pack = OpenWritable();
    // The name has 3 + 200 + 4 = 207 characters; the cut keeps the prefix and 157 letters and
    // loses the extension.
    const std::string longName = "d:/" + std::string(200, 'X') + ".txt";
    const std::vector<uint8_t> bytes = Pattern(10);
    ASSERT_TRUE(pack->Put(longName.c_str(), bytes.data(), 10, 0));
    const std::string cut = LowerAscii(longName.substr(0, 160));
    EXPECT_EQ(ReadRecord(0).fileNameCrc, GetCRC32(cut.data(), cut.size()));
    EXPECT_EQ(Read(*pack, cut), bytes);
    // A lookup does not shorten its name, so the uncut name misses the entry that it created.
    EXPECT_FALSE(pack->IsExist(longName));
}

TEST_F(LumoPackTest, CrcIsTestedForTypes2And3Only)
{
    {
        auto pack = OpenWritable();
        const std::vector<uint8_t> bytes = Pattern(3000);
        ASSERT_TRUE(pack->Put("d:/raw", bytes.data(), 3000, 0));
        ASSERT_TRUE(pack->Put("d:/enc", bytes.data(), 3000, 2));
        ASSERT_TRUE(pack->Put("d:/pan", bytes.data(), 3000, 3));
    }
    std::vector<uint8_t> data = ReadFile("pack.qel");
    for (uint32_t id = 0; id < 3; ++id)
    {
        const TLumoPackIndex record = ReadRecord(id);
        // Changes the last stored byte. The position comes from storedSize and not slotSize, since
        // a change in the padding would not touch the entry.
        data[record.dataOffset + record.storedSize - 1] ^= 0x55;
    }
    WriteFile("pack.qel", data);
    auto pack = OpenReadOnly();
    bool ok = false;
    const std::vector<uint8_t> raw = Read(*pack, "d:/raw", &ok);
    EXPECT_TRUE(ok);
    // Type 0 is served without a checksum test, so the changed byte comes through as it is.
    EXPECT_EQ(raw.back(), Pattern(3000).back() ^ 0x55);
    Read(*pack, "d:/enc", &ok);
    EXPECT_FALSE(ok);
    Read(*pack, "d:/pan", &ok);
    EXPECT_FALSE(ok);
}

TEST_F(LumoPackTest, UnknownStorageTypeIsServedRaw)
{
    {
        auto pack = OpenWritable();
        const std::vector<uint8_t> bytes = Pattern(50);
        ASSERT_TRUE(pack->Put("d:/nine", bytes.data(), 50, 9));
    }
    auto pack = OpenReadOnly();
    EXPECT_EQ(Read(*pack, "d:/nine"), Pattern(50));
}

TEST_F(LumoPackTest, ReadOnlyPackNeedsBothFiles)
{
    {
        auto pack = OpenWritable();
        ASSERT_TRUE(pack->Put("d:/x", "abc", 3, 0));
    }
    // The index stays behind, so this open fails for want of the data file alone; the next one has
    // neither file.
    std::filesystem::remove(m_dir / "pack.qel");
    CLumoPack pack;
    EXPECT_FALSE(pack.Create(nullptr, Path("pack").c_str(), "", true));
    CLumoPack missing;
    EXPECT_FALSE(missing.Create(nullptr, Path("nothing").c_str(), "", true));
}

TEST_F(LumoPackTest, EncryptedIndexReadsAndRefusesPuts)
{
    {
        auto pack = OpenWritable();
        const std::vector<uint8_t> bytes = Pattern(900);
        ASSERT_TRUE(pack->Put("d:/x/y.txt", bytes.data(), 900, 1));
        ASSERT_TRUE(pack->EncryptIndex());
    }
    EXPECT_EQ(std::memcmp(ReadFile("pack.eix").data(), "MCOZ", 4), 0);
    {
        auto pack = OpenReadOnly();
        EXPECT_TRUE(pack->IsIndexEncrypted());
        EXPECT_EQ(Read(*pack, "d:/x/y.txt"), Pattern(900));
        EXPECT_FALSE(pack->Put("d:/x/z.txt", "abc", 3, 0));
    }
    // Another index key cannot read it.
    CPackSecrets::LoadFromText("index_key = 000102030405060708090a0b0c0d0e0f\n");
    {
        // Opening still succeeds with the wrong key; the entries are just not there.
        auto pack = OpenReadOnly();
        EXPECT_FALSE(pack->IsExist("d:/x/y.txt"));
    }
    CPackSecrets::ResetToDefaults();
    // Opened writable, the index is rewritten plain.
    auto pack = OpenWritable();
    EXPECT_EQ(std::memcmp(ReadFile("pack.eix").data(), "EPKD", 4), 0);
    EXPECT_TRUE(pack->Put("d:/x/z.txt", "abc", 3, 0));
    EXPECT_EQ(Read(*pack, "d:/x/y.txt"), Pattern(900));
}

TEST_F(LumoPackTest, DeleteAndDeleteUnreferenced)
{
    {
        auto pack = OpenWritable();
        ASSERT_TRUE(pack->Put("d:/a", "aaaa", 4, 0));
        ASSERT_TRUE(pack->Put("d:/b", "bbbb", 4, 0));
        ASSERT_TRUE(pack->Put("d:/c", "cccc", 4, 0));
        EXPECT_TRUE(pack->Delete("D:/A"));
        // The first delete already removed the entry under its lower-case name, so a second one
        // finds nothing.
        EXPECT_FALSE(pack->Delete("d:/a"));
        EXPECT_FALSE(pack->IsExist("d:/a"));
    }
    // Reopening starts a new session in which no entry has been referenced yet.
    auto pack = OpenWritable();
    EXPECT_FALSE(pack->IsExist("d:/a"));
    ASSERT_TRUE(pack->Put("d:/b", "bbbb", 4, 0)); // referenced in this session
    // Putting identical bytes counts as a reference, so d:/b stays. d:/a is already gone, which
    // leaves d:/c as the one entry removed.
    EXPECT_EQ(pack->DeleteUnreferenced(), 1);
    EXPECT_TRUE(pack->IsExist("d:/b"));
    EXPECT_FALSE(pack->IsExist("d:/c"));
}

TEST_F(LumoPackTest, FailedDataWriteLeavesTheIndexAlone)
{
    {
        auto pack = OpenWritable();
        ASSERT_TRUE(pack->Put("d:/a", "aaaa", 4, 0));
    }
    auto pack = OpenWritable();
    // Read after the reopen, so that anything the opening itself does to the index is not blamed
    // on the failed put.
    const std::vector<uint8_t> indexBefore = ReadFile("pack.eix");
    // The data file turns into a folder: it can no longer be opened for writing.
    std::filesystem::remove(m_dir / "pack.qel");
    std::filesystem::create_directory(m_dir / "pack.qel");
    EXPECT_FALSE(pack->Put("d:/b", "bbbb", 4, 0));
    // An index record written ahead of its data would show up here as a difference.
    EXPECT_EQ(ReadFile("pack.eix"), indexBefore);
}

TEST_F(LumoPackTest, ExtractRefusesNamesLeavingTheFolder)
{
    auto pack = OpenWritable();
    ASSERT_TRUE(pack->Put("d:/ok/file.txt", "fine", 4, 0));
    ASSERT_TRUE(pack->Extract(Path("out").c_str()));
    // The drive prefix is dropped: d:/ok/file.txt lands in out/ok/file.txt.
    EXPECT_EQ(ReadFile("out/ok/file.txt"), (std::vector<uint8_t>{'f', 'i', 'n', 'e'}));
    // Put accepts such a name; the refusal comes on extraction. From out2, the name would resolve
    // to escape.txt directly in the test folder.
    ASSERT_TRUE(pack->Put("../escape.txt", "evil", 4, 0));
    EXPECT_FALSE(pack->Extract(Path("out2").c_str()));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "escape.txt"));
}

TEST(PackIndexFormat, SlotSizesAndFreeListClasses)
{
    EXPECT_EQ(PackIndexFormat::MakeSlotSize(300), 512);
    // An exact multiple still moves up to the next unit, so a slot is always larger than its data:
    // 512 gives 768 and 0 gives 256.
    EXPECT_EQ(PackIndexFormat::MakeSlotSize(512), 768);
    EXPECT_EQ(PackIndexFormat::MakeSlotSize(0), 256);
    // Classes are 32768 bytes wide and capped at 512. 16 MiB / 32768 is exactly 512, while
    // 0x7FFFFFFF would give 65535 and is held at 512.
    EXPECT_EQ(PackIndexFormat::GetFreeListClass(32767), 0);
    EXPECT_EQ(PackIndexFormat::GetFreeListClass(32768), 1);
    EXPECT_EQ(PackIndexFormat::GetFreeListClass(16 * 1024 * 1024), 512);
    EXPECT_EQ(PackIndexFormat::GetFreeListClass(0x7FFFFFFF), 512);
}
} // namespace
