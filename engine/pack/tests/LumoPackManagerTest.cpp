/*
 * Checks the pack manager end to end: a CLumoPack writes entries to disk, the manager registers
 * that pack under a path prefix, and the entries are read back by name. Storage types that need
 * keys also depend on data handed over separately, namely a masked pack key that must be unmasked
 * and the key and block buffers copied from the writer's key store. Pack names are relative, so
 * the tests run with the test folder as current directory. Other tests cover which source wins for
 * a name, malformed key buffers, names a network peer may register, and reading while packs
 * arrive.
 */
#include "pack/LumoPackManager.h"

#include "pack/CRC32.h"
#include "pack/MappedFile.h"

#include "PackTestSupport.h"

#include <atomic>
#include <cstring>
#include <thread>

namespace
{
void AppendU32(std::vector<uint8_t>& out, uint32_t value)
{
    // Lowest byte first, whatever the machine: 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (i * 8)));
}

class LumoPackManagerTest : public PackTestBase
{
protected:
    void SetUp() override
    {
        PackTestBase::SetUp();
        // The current directory belongs to the whole process, so it is remembered here and put
        // back in TearDown for the tests that follow.
        m_previousDir = std::filesystem::current_path();
        std::filesystem::current_path(m_dir);
        m_manager = std::make_unique<CLumoPackManager>();
    }
    void TearDown() override
    {
        // The manager goes first, so that it is gone before the directory changes and the base
        // class ends the test.
        m_manager.reset();
        std::filesystem::current_path(m_previousDir);
        PackTestBase::TearDown();
    }

    // Writes a pack (relative to the test folder) with the given entries and storage types;
    // returns the writer's pack so its hybrid material can be sent like the server does.
    std::unique_ptr<CLumoPack> MakePack(const std::string& name,
                                        const std::vector<std::tuple<std::string, std::vector<uint8_t>, int>>& entries)
    {
        std::filesystem::create_directories(std::filesystem::path(name).parent_path());
        auto pack = std::make_unique<CLumoPack>();
        EXPECT_TRUE(pack->Create(nullptr, name.c_str(), "", false, PlainPackKey()));
        for (const auto& [entry, bytes, type] : entries)
        {
            // One source file is overwritten for each entry, so an entry has to be put into the
            // pack before the next one is written.
            WriteFile("source.bin", bytes);
            EXPECT_TRUE(pack->PutFromFile(entry.c_str(), "source.bin", static_cast<uint8_t>(type), entry.c_str()))
                << entry;
        }
        return pack;
    }

    // Packets 152 and 153 for one pack, built from the writer's key store.
    void SendHybridMaterial(const std::string& packName, const CLumoPack& writer,
                            const std::vector<std::string>& blockFiles)
    {
        // The server's buffers name a pack by the hash of its base name: pack/data is hashed as
        // data.
        const uint32_t packHash = GetPackNameHash(CLumoPackManager::GetPackBaseName(packName));
        std::vector<uint8_t> keyBlock;
        writer.GetKeyStore().AppendKeys(keyBlock);
        std::vector<uint8_t> keys;
        AppendU32(keys, 1);
        // The record size counts the pack hash and the key block but not itself. A key block of 40
        // bytes gives 44, and the whole buffer is then 4 + 4 + 44 = 52 bytes, which is also the
        // expected return value.
        AppendU32(keys, static_cast<uint32_t>(keyBlock.size() + 4));
        AppendU32(keys, packHash);
        keys.insert(keys.end(), keyBlock.begin(), keyBlock.end());
        EXPECT_EQ(m_manager->RetrieveHybridCryptPackKeys(keys.data(), keys.size()), keys.size());

        std::vector<uint8_t> blocks;
        AppendU32(blocks, static_cast<uint32_t>(blockFiles.size()));
        for (const std::string& file : blockFiles)
        {
            // Entries are hashed by their lower-case name, so a name such as File777.bin must be
            // lowered before its block can be found.
            const uint32_t fileHash = GetPackNameHash(LowerAscii(file));
            const uint8_t* block = nullptr;
            uint32_t size = 0;
            // A failed ASSERT leaves this helper but not the calling test, which would go on
            // without the blocks.
            ASSERT_TRUE(writer.GetKeyStore().FindBlock(fileHash, &block, &size));
            AppendU32(blocks, packHash);
            AppendU32(blocks, fileHash);
            // The length has a single byte, so a block can be at most 255 bytes long. A record is
            // 9 bytes plus the block.
            blocks.push_back(static_cast<uint8_t>(size));
            blocks.insert(blocks.end(), block, block + size);
        }
        EXPECT_EQ(m_manager->RetrieveHybridCryptPackBlocks(blocks.data(), blocks.size()), blocks.size());
    }

    std::vector<uint8_t> Get(const std::string& name, bool* ok = nullptr)
    {
        CMappedFile file;
        const void* data = nullptr;
        const bool found = m_manager->Get(file, name.c_str(), &data);
        // The flag tells a failed read from an entry that is really empty; both return an empty
        // vector.
        if (ok)
            *ok = found;
        if (!found)
            return {};
        const auto* bytes = static_cast<const uint8_t*>(data);
        // The pointer refers to memory held by the local file object, so the bytes are copied
        // before that object ends.
        return {bytes, bytes + file.Size()};
    }

    std::filesystem::path m_previousDir;
    std::unique_ptr<CLumoPackManager> m_manager;
};

TEST_F(LumoPackManagerTest, EveryStorageTypeRoundTripsFromPacksAndDiskInBothOrders)
{
    const uint32_t mask = 0xA5A50F0Fu;
    std::vector<std::tuple<std::string, std::vector<uint8_t>, int>> entries;
    std::vector<std::string> blockFiles;
    for (int type = 0; type <= 5; ++type)
        for (const std::size_t size : {std::size_t(777), std::size_t(66000)})
        {
            const std::string name = "data/type" + std::to_string(type) + "/File" + std::to_string(size) + ".bin";
            entries.emplace_back(name, Pattern(size, type), type);
            // Type 5 is the one type here whose entries each need a block of their own besides the
            // keys.
            if (type == 5)
                blockFiles.push_back(name);
            // The same bytes on disk under another folder.
            WriteFile("disk/" + name, Pattern(size, type));
        }
    // One name both on disk and in the pack, with different bytes.
    entries.emplace_back("data/both.txt", Pattern(100, 42), 0);
    WriteFile("data/both.txt", Pattern(100, 43));

    const auto writer = MakePack("pack/data", entries);
    const std::vector<uint8_t> maskedKey = MaskedPackKey(mask);
    ASSERT_TRUE(m_manager->RegisterPack("pack/data", "data/", maskedKey.data()));
    SendHybridMaterial("pack/data", *writer, blockFiles);
    // Unmasking has to use the value the key was masked with; until then the pack holds a key that
    // deciphers to wrong bytes.
    ASSERT_TRUE(m_manager->UnmaskPackKeys(mask));

    for (const bool packFirst : {false, true})
    {
        m_manager->SetSearchMode(packFirst);
        for (const auto& [name, bytes, type] : entries)
        {
            // This name exists in both places, so its content depends on the search order and is
            // checked after the loop.
            if (name == "data/both.txt")
                continue;
            // The first name exists in the pack alone and the second on disk alone. In either mode
            // one of them is missing from the place searched first, which proves that the search
            // goes on to the other.
            EXPECT_EQ(Get(name), bytes) << name << " pack first " << packFirst;
            EXPECT_EQ(Get("disk/" + name), bytes) << name << " pack first " << packFirst;
        }
        // The backslash must find the same entry as the slash. Pattern 42 is the pack's copy and
        // 43 the one on disk.
        EXPECT_EQ(Get("data\\both.txt"), Pattern(100, packFirst ? 42 : 43)) << packFirst;
    }
}

TEST_F(LumoPackManagerTest, ReplacedEntryReadsBackNew)
{
    auto writer = MakePack("pack/data", {{"data/a.txt", Pattern(500, 1), 1}});
    {
        // A first manager opens the pack and closes it again, so the changes below are made to a
        // pack that has already been read.
        CLumoPackManager first;
        ASSERT_TRUE(first.RegisterPack("pack/data", "data/"));
        CMappedFile file;
        const void* data = nullptr;
        ASSERT_TRUE(first.GetFromPack(file, "data/a.txt", &data));
        EXPECT_EQ(file.Size(), 500u);
    }
    for (int type = 0; type <= 5; ++type)
    {
        const std::vector<uint8_t> replacement = Pattern(900 + type, 10 + type);
        WriteFile("source.bin", replacement);
        const std::string name = "data/r" + std::to_string(type) + ".txt";
        ASSERT_TRUE(writer->PutFromFile(name.c_str(), "source.bin", static_cast<uint8_t>(type), name.c_str()));
        // The second version is 300 bytes longer and has other content, so stale index data would
        // show in the size as well as in the bytes.
        WriteFile("source.bin", Pattern(1200 + type, 20 + type));
        ASSERT_TRUE(writer->PutFromFile(name.c_str(), "source.bin", static_cast<uint8_t>(type), name.c_str()));
    }
    // This replacement changes the storage type too, from 1 to 0, and comes from memory instead of
    // a file.
    ASSERT_TRUE(writer->Put("data/a.txt", Pattern(2000, 2).data(), 2000, 0));

    std::vector<std::string> blockFiles = {"data/r5.txt"};
    const std::vector<uint8_t> maskedKey = MaskedPackKey(7);
    ASSERT_TRUE(m_manager->RegisterPack("pack/data", "data/", maskedKey.data()));
    SendHybridMaterial("pack/data", *writer, blockFiles);
    m_manager->UnmaskPackKeys(7);
    m_manager->SetSearchMode(true);
    EXPECT_EQ(Get("data/a.txt"), Pattern(2000, 2));
    for (int type = 0; type <= 5; ++type)
        EXPECT_EQ(Get("data/r" + std::to_string(type) + ".txt"), Pattern(1200 + type, 20 + type)) << type;
}

TEST_F(LumoPackManagerTest, Type3NeedsTheUnmaskedPackKey)
{
    MakePack("pack/p", {{"d:/x/a.txt", Pattern(5000), 3}});
    CLumoPackManager noKey;
    ASSERT_TRUE(noKey.RegisterPack("pack/p", "d:/"));
    CMappedFile file;
    const void* data = nullptr;
    // Without a key the read is refused outright.
    EXPECT_FALSE(noKey.GetFromPack(file, "d:/x/a.txt", &data));

    const std::vector<uint8_t> maskedKey = MaskedPackKey(99);
    ASSERT_TRUE(m_manager->RegisterPack("pack/p", "d:/", maskedKey.data()));
    bool ok = false;
    const std::vector<uint8_t> stillMasked = Get("d:/x/a.txt", &ok);
    // With a key that is still masked the read succeeds but yields wrong bytes: success alone does
    // not prove that a type 3 entry was deciphered with the right key.
    EXPECT_TRUE(ok);
    EXPECT_NE(stillMasked, Pattern(5000));
    m_manager->UnmaskPackKeys(99);
    // A second unmasking would change the key again, and the read below would then fail to match.
    m_manager->UnmaskPackKeys(12345); // unmasks once only
    EXPECT_EQ(Get("d:/x/a.txt"), Pattern(5000));
}

TEST_F(LumoPackManagerTest, RootPackServesNamesWithoutFolders)
{
    MakePack("pack/root", {{"config.txt", Pattern(10, 1), 0}});
    MakePack("pack/list", {{"listed.txt", Pattern(10, 2), 0}, {"d:/a/b.txt", Pattern(10, 3), 0}});
    ASSERT_TRUE(m_manager->RegisterPack("pack/list", "d:/"));
    ASSERT_TRUE(m_manager->RegisterRootPack("pack/root"));
    m_manager->SetSearchMode(true);
    EXPECT_EQ(Get("CONFIG.txt"), Pattern(10, 1));
    bool ok = true;
    Get("listed.txt", &ok);
    // The entry is in pack/list, but that pack was registered for d:/ and the name lacks this
    // prefix. The name goes to the root pack, which does not have it.
    EXPECT_FALSE(ok);
    EXPECT_EQ(Get("D:\\A\\B.TXT"), Pattern(10, 3));
    EXPECT_TRUE(m_manager->IsExistInPack("config.txt"));
    EXPECT_FALSE(m_manager->IsExistInPack("listed.txt"));
    EXPECT_TRUE(m_manager->IsExistInPack("d:/a/b.txt"));
    // The choice of a pack goes by the path, not by whether the entry exists, so two unknown names
    // without folders lead to the same pack.
    EXPECT_EQ(m_manager->FindPackByPath("x.txt"), m_manager->FindPackByPath("y"));
    EXPECT_EQ(m_manager->FindPackByPath("d:/a/b.txt"), m_manager->FindPack("pack/list"));
    EXPECT_EQ(m_manager->FindPackByPath("d:/"), nullptr); // a prefix must be proper
    EXPECT_FALSE(m_manager->RegisterRootPack("pack/missing"));
}

TEST_F(LumoPackManagerTest, DriveLetterNamesAreNeverTriedOnDiskInPackFirstMode)
{
    WriteFile("c:/file.txt", Pattern(10));
    m_manager->SetSearchMode(true);
    bool ok = true;
    Get("c:/file.txt", &ok);
    EXPECT_FALSE(ok);
    // The same file is found once the disk is searched first, so the refusal above was due to the
    // mode and not to a missing file.
    m_manager->SetSearchMode(false);
    EXPECT_EQ(Get("c:/file.txt"), Pattern(10));
}

TEST_F(LumoPackManagerTest, FirstListedPackWinsKeyPackReplaces)
{
    MakePack("pack/one", {{"d:/same.txt", Pattern(10, 1), 0}});
    MakePack("pack/two", {{"d:/same.txt", Pattern(10, 2), 0}});
    MakePack("pack/three", {{"d:/same.txt", Pattern(10, 3), 0}});
    ASSERT_TRUE(m_manager->RegisterPack("pack/one", "d:/"));
    ASSERT_TRUE(m_manager->RegisterPack("pack/two", "d:/"));
    m_manager->SetSearchMode(true);
    // With equal prefixes the pack registered first keeps the name.
    EXPECT_EQ(Get("d:/same.txt"), Pattern(10, 1));
    // A pack registered with * and a key takes over names already known. The entries are of type
    // 0, so the key plays no part in reading them.
    ASSERT_TRUE(m_manager->RegisterPack("pack/three", "*", MaskedPackKey(1).data()));
    EXPECT_EQ(Get("d:/same.txt"), Pattern(10, 3));
}

TEST_F(LumoPackManagerTest, NameCollisionKeepsTheOldEntry)
{
    // Two names with the same CRC-32 (0x34CD1120).
    const std::string first = "d:/c/599430bd25";
    const std::string second = "d:/c/f7633dd321";
    // Checks the premise: if the hashes differed, the test would pass without exercising a
    // collision.
    ASSERT_EQ(GetCRC32(first.data(), first.size()), GetCRC32(second.data(), second.size()));
    MakePack("pack/one", {{first, Pattern(10, 1), 0}});
    MakePack("pack/two", {{second, Pattern(10, 2), 0}});
    ASSERT_TRUE(m_manager->RegisterPack("pack/one", "d:/"));
    ASSERT_TRUE(m_manager->RegisterPack("pack/two", "*", MaskedPackKey(1).data()));
    m_manager->SetSearchMode(true);
    // The second pack is registered in the way that replaces an equal name, yet the old entry
    // stays because just the hash is equal.
    EXPECT_EQ(Get(first), Pattern(10, 1));
    bool ok = true;
    Get(second, &ok);
    // The colliding name must be reported as not found, not answered with the bytes of the other
    // file.
    EXPECT_FALSE(ok);
}

TEST_F(LumoPackManagerTest, RegisteringTwiceOpensOnceAndIgnoresTheKey)
{
    MakePack("pack/p", {{"d:/x/a.txt", Pattern(3000), 3}});
    ASSERT_TRUE(m_manager->RegisterPack("pack/p", "d:/"));
    CLumoPack* pack = m_manager->FindPack("pack/p");
    // The second call succeeds but its key is dropped. Unmasking therefore has nothing to work on,
    // and the type 3 entry below stays unreadable.
    ASSERT_TRUE(m_manager->RegisterPack("pack/p", "d:/", MaskedPackKey(0).data()));
    EXPECT_EQ(m_manager->FindPack("pack/p"), pack);
    m_manager->UnmaskPackKeys(0);
    bool ok = true;
    Get("d:/x/a.txt", &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(m_manager->RegisterPack("pack/missing", "m/"));
}

TEST_F(LumoPackManagerTest, KeyBufferRecordsAreBounded)
{
    MakePack("pack/alpha", {});
    ASSERT_TRUE(m_manager->RegisterPack("pack/alpha", "*"));
    const uint32_t hash = GetPackNameHash("alpha");
    std::vector<uint8_t> keyBlock;
    AppendU32(keyBlock, 1);
    AppendU32(keyBlock, GetPackNameHash("txt"));
    // A key block with one key: 4 bytes of count, 4 of extension hash and 32 of key, 40 in all.
    keyBlock.resize(40, 0x11);

    auto buffer = [&](uint32_t recordSize, uint32_t packHash) {
        std::vector<uint8_t> out;
        AppendU32(out, 1);
        AppendU32(out, recordSize);
        AppendU32(out, packHash);
        out.insert(out.end(), keyBlock.begin(), keyBlock.end());
        // Cuts or pads the buffer to the announced size. For 44 it fits exactly at 52 bytes; for
        // 48 four zero bytes follow the key.
        out.resize(4 + 4 + recordSize, 0);
        return out;
    };
    const std::vector<uint8_t> exact = buffer(44, hash);
    EXPECT_EQ(m_manager->RetrieveHybridCryptPackKeys(exact.data(), exact.size()), 52u);
    EXPECT_EQ(m_manager->FindPack("pack/alpha")->GetKeyStore().GetKeyCount(), 1u);
    const std::vector<uint8_t> longer = buffer(48, hash); // logs the length message
    // The walk advances by the announced record size, not by the bytes it could use, so the
    // padding is consumed as well.
    EXPECT_EQ(m_manager->RetrieveHybridCryptPackKeys(longer.data(), longer.size()), 56u);
    const std::vector<uint8_t> otherPack = buffer(44, hash + 1);
    // A record for an unknown pack is passed over in full and still counts as consumed.
    EXPECT_EQ(m_manager->RetrieveHybridCryptPackKeys(otherPack.data(), otherPack.size()), 52u);
    // A size running past the buffer stops the walk; so does a cut-off record.
    for (std::size_t cut = 4; cut < exact.size(); ++cut)
        EXPECT_LE(m_manager->RetrieveHybridCryptPackKeys(exact.data(), cut), cut);
    std::vector<uint8_t> huge = exact;
    huge[4] = huge[5] = huge[6] = huge[7] = 0xFF;
    // With a size of 0xFFFFFFFF the record is not entered, and just the 4 bytes of the count are
    // consumed. An addition that wrapped around would let this size through.
    EXPECT_EQ(m_manager->RetrieveHybridCryptPackKeys(huge.data(), huge.size()), 4u);
    const std::vector<uint8_t> none = {0, 0, 0, 0};
    EXPECT_EQ(m_manager->RetrieveHybridCryptPackKeys(none.data(), none.size()), 4u);

    std::vector<uint8_t> blocks;
    AppendU32(blocks, 2);
    AppendU32(blocks, hash + 1); // no such pack: skipped whole
    AppendU32(blocks, 5);
    blocks.push_back(3);
    blocks.insert(blocks.end(), {'x', 'y', 'z'});
    AppendU32(blocks, hash);
    AppendU32(blocks, 6);
    blocks.push_back(2);
    blocks.insert(blocks.end(), {'a', 'b'});
    // 4 bytes of count, 12 for the first record and 11 for the second make 27. The first must be
    // skipped by its exact length, or the second would be read from the wrong place.
    EXPECT_EQ(m_manager->RetrieveHybridCryptPackBlocks(blocks.data(), blocks.size()), blocks.size());
    const uint8_t* block = nullptr;
    uint32_t size = 0;
    EXPECT_TRUE(m_manager->FindPack("pack/alpha")->GetKeyStore().FindBlock(6, &block, &size));
    // The block of the unknown pack must not end up in the pack that follows it.
    EXPECT_FALSE(m_manager->FindPack("pack/alpha")->GetKeyStore().FindBlock(5, &block, &size));
    for (std::size_t cut = 4; cut < blocks.size(); ++cut)
        EXPECT_LE(m_manager->RetrieveHybridCryptPackBlocks(blocks.data(), cut), cut);
}

TEST_F(LumoPackManagerTest, NetworkPackNamesMustBeListed)
{
    MakePack("pack/keyed", {{"d:/k/a.txt", Pattern(10), 0}});
    // This pack exists on disk, so its refusal below comes from the list and not from a missing
    // file.
    MakePack("other/keyed", {});
    // Being listed is not enough: the last two names would lead out of the folder and are expected
    // to be refused all the same.
    m_manager->SetPackList("pack", {"keyed", "../escape", "/abs"});
    const std::vector<uint8_t> key = MaskedPackKey(1);
    // A listed name is accepted bare or with its folder, with either kind of slash. The same base
    // name under another folder is not.
    const struct
    {
        const char* name;
        bool accepted;
    } cases[] = {
        {"keyed", true}, {"pack/keyed", true}, {"pack\\keyed", true}, {"other/keyed", false}, {"../pack/keyed", false},
        {"/abs", false}, {"../escape", false}, {"", false},           {"KEYED2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_manager->RegisterNetworkPack(c.name, key.data()), c.accepted) << c.name;
    EXPECT_NE(m_manager->FindPack("pack/keyed"), nullptr);
    EXPECT_EQ(m_manager->FindPack("other/keyed"), nullptr);
}

TEST_F(LumoPackManagerTest, CacheFileServesACopy)
{
    MakePack("pack/p", {{"d:/a/b.txt", Pattern(64), 1}});
    ASSERT_TRUE(m_manager->RegisterPack("pack/p", "d:/"));
    m_manager->CacheFile("d:/a/b.txt"); // cache mode off: nothing
    m_manager->SetCacheMode();
    // The spelling differs from the one read below, so the cache has to go by the normalized name.
    m_manager->CacheFile("D:/A/B.TXT");
    // The .qel file holds the stored bytes. With it removed, opening it by name can't succeed and
    // the content has to come from the cache.
    std::filesystem::remove("pack/p.qel");
    EXPECT_EQ(Get("d:/a/b.txt"), Pattern(64));
}

TEST_F(LumoPackManagerTest, WritesHybridCryptInfo)
{
    // Two extensions give two keys, but just the type 5 entry adds a block.
    auto writer = MakePack("pack/h", {{"d:/a/b.txt", Pattern(300), 5}, {"d:/a/c.dds", Pattern(300), 4}});
    CLumoPackManager tools;
    ASSERT_TRUE(tools.AddPack("pack/h", "d:/", std::move(writer)));
    // The name is already taken, so the second pack is refused.
    EXPECT_FALSE(tools.AddPack("pack/h", "d:/", std::make_unique<CLumoPack>()));
    ASSERT_TRUE(tools.WriteHybridCryptPackInfo("info.bin"));
    const std::vector<uint8_t> info = ReadFile("info.bin");
    ASSERT_GE(info.size(), 8u);
    // The file starts with the offset of the block section. Its two low bytes are enough here, as
    // the expected value is 88.
    const uint32_t blockSection = info[0] | (info[1] << 8);
    EXPECT_EQ(info[4], 1); // one pack with keys
    EXPECT_EQ(info[8], GetPackNameHash("h") & 0xFF);
    EXPECT_EQ(info[12], 2); // two extension keys
    // 8 bytes for the offset and the pack count, 4 for the pack hash, 4 for the key count, and two
    // keys of 36 bytes each: a 4-byte hash and 32 bytes of key.
    EXPECT_EQ(blockSection, 8u + 4 + 4 + 2 * 36);
    EXPECT_EQ(info[blockSection], 1); // one pack with blocks
}

TEST_F(LumoPackManagerTest, LoaderThreadReadsWhileKeysAndPacksArrive)
{
    MakePack("pack/base", {{"d:/base/a.txt", Pattern(5000, 1), 1}, {"d:/base/b.txt", Pattern(300, 2), 2}});
    // The writer is kept because its key store supplies the material sent in each round.
    auto keyed = MakePack("pack/keyed", {{"d:/keyed/c.txt", Pattern(4000, 3), 4}});
    ASSERT_TRUE(m_manager->RegisterPack("pack/base", "d:/base/"));
    m_manager->SetSearchMode(true);
    std::atomic<bool> stop = false;
    std::atomic<int> failures = 0;
    std::thread loader([&] {
        while (!stop)
        {
            CMappedFile file;
            const void* data = nullptr;
            // The loader counts failures instead of asserting, and reads a pack that was
            // registered before the thread started, so each read has to succeed.
            if (!m_manager->Get(file, "d:/base/a.txt", &data) || file.Size() != 5000)
                ++failures;
        }
    });
    for (int round = 0; round < 20; ++round)
    {
        // The first round opens the pack; later rounds find it registered already. Together with
        // the key and unmask calls they keep changing the manager while the loader reads.
        m_manager->RegisterPack("pack/keyed", "*", MaskedPackKey(3).data());
        SendHybridMaterial("pack/keyed", *keyed, {});
        m_manager->UnmaskPackKeys(3);
    }
    // The flag must be set before the join, or the loader would never leave its loop.
    stop = true;
    loader.join();
    EXPECT_EQ(failures, 0);
    // The keyed pack must be readable afterwards, with its key unmasked once despite the 20 calls.
    EXPECT_EQ(Get("d:/keyed/c.txt"), Pattern(4000, 3));
}

TEST_F(LumoPackManagerTest, SecretsComeFromTheKeyFile)
{
    MakePack("pack/p", {{"d:/a/b.txt", Pattern(800), 2}});
    WriteFile("keys.txt", {});
    std::ofstream("keys.txt") << "# test\nentry_key = 0f0e0d0c0b0a09080706050403020100\n";
    // The variable is set just while the manager is constructed, so the key file has to be picked
    // up there.
    setenv(CPackSecrets::kEnvironmentVariable, "keys.txt", 1);
    m_manager = std::make_unique<CLumoPackManager>();
    unsetenv(CPackSecrets::kEnvironmentVariable);
    ASSERT_TRUE(m_manager->RegisterPack("pack/p", "d:/"));
    bool ok = true;
    Get("d:/a/b.txt", &ok);
    EXPECT_FALSE(ok); // written with the default entry key
    // The secrets are shared by the whole process. Resetting them lets the same manager read the
    // entry, which shows that the key is taken at the time of reading, and it keeps the test key
    // out of later tests.
    CPackSecrets::ResetToDefaults();
    EXPECT_EQ(Get("d:/a/b.txt"), Pattern(800));

    int errorLine = 0;
    EXPECT_FALSE(CPackSecrets::LoadFromText("index_key = 12\n", &errorLine));
    EXPECT_EQ(errorLine, 1);
    EXPECT_FALSE(CPackSecrets::LoadFromText("\nnonsense\n", &errorLine));
    // Lines are counted from 1 and empty ones are included, so the bad line after the blank one is
    // number 2.
    EXPECT_EQ(errorLine, 2);
    EXPECT_FALSE(CPackSecrets::LoadFromFile("missing-keys.txt"));
}
} // namespace
