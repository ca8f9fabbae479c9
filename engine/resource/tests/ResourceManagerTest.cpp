/*
 * Checks reference counting, the resource manager built on it, and the thread that reads files
 * ahead. A resource is created by name through a factory chosen by extension, loads its file at
 * the first reference, and after the last release waits in a queue until a grace period is over.
 * The manager does this timed work in Update, so the tests drive it with a clock of their own and
 * explicit calls. Read-ahead crosses to a worker thread and comes back through the same Update.
 */
#include "resource/ResourceManager.h"

#include "base/ReferenceObject.h"
#include "pack/CRC32.h"
#include "pack/LumoPackManager.h"
#include "resource/FileLoaderThread.h"
#include "resource/Resource.h"

#include "pack/tests/PackTestSupport.h"

#include <chrono>
#include <thread>

namespace
{
// A resource that keeps the bytes it was given and counts its load attempts, so that tests can see
// when the manager loads and clears.
class CTestResource : public CResource
{
public:
    explicit CTestResource(const char* fileName) : CResource(fileName) {}

    static uint32_t Type()
    {
        // The type id is worked out from the name once, at the first call.
        static const uint32_t type = StringToType("CTestResource");
        return type;
    }

    std::vector<uint8_t> bytes;
    bool loaded = false;
    // Lets a test decide whether a missing file counts as a successful load.
    bool acceptMissing = false;
    // Counts failed attempts too, and is not reset by a clear.
    int loadCount = 0;

protected:
    bool OnLoad(uint32_t size, const void* data) override
    {
        ++loadCount;
        // A null pointer means that there was no file to read. An empty but existing file could
        // otherwise not be told apart by its size.
        if (!data)
        {
            loaded = acceptMissing;
            return acceptMissing;
        }
        const auto* p = static_cast<const uint8_t*>(data);
        // The bytes are copied, so the resource does not depend on the caller's buffer after the
        // call.
        bytes.assign(p, p + size);
        loaded = true;
        return true;
    }
    void OnClear() override
    {
        bytes.clear();
        loaded = false;
    }
    // Emptiness follows the flag and not the byte count, so a loaded file of zero bytes is not
    // empty.
    bool OnIsEmpty() const override { return !loaded; }
    // Passing the question on to the base class makes an object answer to the types of its
    // ancestors as well.
    bool OnIsType(uint32_t type) const override { return type == Type() || CResource::OnIsType(type); }
};

class CDerivedResource : public CTestResource
{
public:
    using CTestResource::CTestResource;
    static uint32_t Type()
    {
        static const uint32_t type = StringToType("CDerivedResource");
        return type;
    }

protected:
    bool OnIsType(uint32_t type) const override { return type == Type() || CTestResource::OnIsType(type); }
};

// Overriding the self-destruct hook without calling the base keeps the object from deleting
// itself, so a test can hold it on the stack and look at it after the last release.
class CCountingObject : public CReferenceObject
{
public:
    int constructs = 0;
    int destructs = 0;

protected:
    void OnConstruct() override { ++constructs; }
    void OnSelfDestruct() override { ++destructs; }
};

TEST(ReferenceObject, CountsAndDestructsOnce)
{
    CCountingObject object;
    object.AddReference();
    object.AddReference();
    // The construct hook runs for the first reference, not for the second.
    EXPECT_EQ(object.constructs, 1);
    object.Release();
    EXPECT_EQ(object.destructs, 0);
    object.Release();
    EXPECT_EQ(object.destructs, 1);
    EXPECT_TRUE(object.CanDestroy());
    // A second release with no reference left does nothing.
    object.Release();
    EXPECT_EQ(object.destructs, 1);
    EXPECT_EQ(object.GetReferenceCount(), 0);
    // This raises the count without running the construct hook, which stays at one call.
    object.AddReferenceOnly();
    EXPECT_EQ(object.constructs, 1);
    EXPECT_FALSE(object.CanDestroy());
}

TEST(ReferenceObject, DefaultSelfDestructDeletes)
{
    auto* object = new CReferenceObject; // deletes itself on the last release
    object->AddReference();
    object->Release();
    SUCCEED();
}

// Sets up a manager with a hand-moved clock and two extensions, txt and drv, that produce the test
// resources.
class ResourceManagerTest : public PackTestBase
{
protected:
    void SetUp() override
    {
        PackTestBase::SetUp();
        // The flag is static and outlives a test, so it is reset here and again in TearDown.
        CResource::SetDeleteImmediately(false);
        m_packs = std::make_unique<CLumoPackManager>();
        m_resources = std::make_unique<CResourceManager>();
        // Time stands still unless a test changes m_now, which makes the grace periods exact.
        m_resources->SetClock([this] { return m_now; });
        m_resources->RegisterResourceNewFunctionPointer(
            "txt", [](const char* name) { return std::make_unique<CTestResource>(name); });
        m_resources->RegisterResourceNewFunctionPointer(
            "drv", [](const char* name) { return std::make_unique<CDerivedResource>(name); });
    }
    void TearDown() override
    {
        // The resources go first, while the pack manager they were loaded through still exists.
        m_resources.reset();
        m_packs.reset();
        CResource::SetDeleteImmediately(false);
        PackTestBase::TearDown();
    }

    CTestResource* Get(const std::string& name)
    {
        // The cast is unchecked. It holds because both registered factories make objects derived
        // from CTestResource; a null result passes through.
        return static_cast<CTestResource*>(m_resources->GetResourcePointer(name.c_str()));
    }

    // Runs steps until the loader has delivered every request. The deadline only guards against
    // a hang: the loader thread may wait seconds for a core on a loaded machine.
    void UpdateUntilDelivered()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline)
        {
            // Results are applied inside Update, on this thread. The clock is not moved here, so
            // no hold can run out while waiting.
            m_resources->Update();
            if (m_resources->GetWaitingCount() == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ADD_FAILURE() << "the loader did not deliver";
    }

    uint32_t m_now = 1000;
    std::unique_ptr<CLumoPackManager> m_packs;
    std::unique_ptr<CResourceManager> m_resources;
};

TEST_F(ResourceManagerTest, OneObjectPerNormalisedName)
{
    // Names are lowered and slashes turned into backslashes before the lookup, so both spellings
    // lead to one object.
    CResource* upper = m_resources->GetResourcePointer("Data/A.TXT");
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(m_resources->GetResourcePointer("data\\a.txt"), upper);
    EXPECT_STREQ(upper->GetFileName(), "data\\a.txt");
    EXPECT_EQ(m_resources->GetResourcePointer("data/noext"), nullptr);
    EXPECT_EQ(m_resources->GetResourcePointer("data/a.png"), nullptr);
    EXPECT_EQ(m_resources->GetResourcePointer(""), nullptr);
    EXPECT_EQ(m_resources->GetResourcePointer(std::string(300, 'a').append(".txt").c_str()), nullptr);
    EXPECT_EQ(m_resources->GetTypeResourcePointer(nullptr), nullptr);

    // A second resource for a stored CRC is dropped; the first stays.
    const uint32_t crc = GetCRC32("data\\a.txt", 10);
    EXPECT_EQ(m_resources->InsertResourcePointer(crc, std::make_unique<CTestResource>("other")), upper);
}

TEST_F(ResourceManagerTest, LoadsOnFirstReferenceAndFailsOnce)
{
    WriteFile("a.txt", {1, 2, 3});
    // Asking for the pointer reads nothing; the first AddReference does, and the second finds the
    // data in place.
    CTestResource* resource = Get(Path("a.txt"));
    resource->AddReference();
    resource->AddReference();
    EXPECT_EQ(resource->loadCount, 1);
    EXPECT_EQ(resource->bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(resource->GetState(), CResource::STATE_EXIST);

    CTestResource* missing = Get(Path("missing.txt"));
    missing->AddReference();
    EXPECT_EQ(missing->GetState(), CResource::STATE_ERROR);
    // Dropping to zero and taking the resource again would normally trigger a load; the error
    // state prevents it.
    missing->Release();
    missing->AddReference();
    EXPECT_EQ(missing->loadCount, 1); // not retried until cleared
    // Clearing forgets the failed attempt. The release is needed as well, because loading is tried
    // when a reference is taken from zero.
    missing->Clear();
    missing->acceptMissing = true;
    missing->Release();
    missing->AddReference();
    EXPECT_EQ(missing->GetState(), CResource::STATE_EXIST);

    WriteFile("a.txt", {4, 5});
    // Reload reads the changed file although references are held.
    resource->Reload();
    EXPECT_EQ(resource->bytes, (std::vector<uint8_t>{4, 5}));
}

TEST_F(ResourceManagerTest, TypeChain)
{
    // No file is needed, as the resource is never referenced and so never loaded.
    CResource* derived = m_resources->GetResourcePointer("x.drv");
    ASSERT_NE(derived, nullptr);
    EXPECT_TRUE(derived->IsType(CDerivedResource::Type()));
    EXPECT_TRUE(derived->IsType(CTestResource::Type()));
    EXPECT_TRUE(derived->IsType(CResource::Type()));
    EXPECT_FALSE(derived->IsType(CResource::StringToType("CGraphicImage")));
    EXPECT_EQ(CResource::Type(), GetCRC32("CResource", 9));
}

TEST_F(ResourceManagerTest, ReleasedDataIsClearedAfterTheGracePeriod)
{
    WriteFile("a.txt", {1});
    CTestResource* resource = Get(Path("a.txt"));
    resource->AddReference();
    resource->Release();
    EXPECT_EQ(m_resources->GetDeletingCount(), 1u);
    // One tick short of the delay the data must survive; the next tick, which makes it exactly the
    // delay, clears it.
    m_now += CResourceManager::kDeletingDelay - 1;
    m_resources->Update();
    EXPECT_FALSE(resource->IsEmpty());
    m_now += 1;
    m_resources->Update();
    EXPECT_TRUE(resource->IsEmpty());
    // A cleared resource counts as not yet attempted, so the next reference loads it again.
    EXPECT_FALSE(resource->IsLoadAttempted());

    // Taken again within the period: kept loaded.
    resource->AddReference();
    resource->Release();
    m_now += 10000;
    resource->AddReference();
    m_now += CResourceManager::kDeletingDelay;
    m_resources->Update();
    EXPECT_FALSE(resource->IsEmpty());
    EXPECT_EQ(m_resources->GetDeletingCount(), 0u);
    // Two loads: the first one, and the one after the clear. Taking the released resource back did
    // not read the file.
    EXPECT_EQ(resource->loadCount, 2);

    // Delete-immediately clears at the last release.
    CResource::SetDeleteImmediately(true);
    resource->Release();
    EXPECT_TRUE(resource->IsEmpty());
}

TEST_F(ResourceManagerTest, AtMostThirtyClearsPerStep)
{
    std::vector<CTestResource*> resources;
    for (int i = 0; i < 40; ++i)
    {
        const std::string name = 'r' + std::to_string(i) + ".txt";
        WriteFile(name, {static_cast<uint8_t>(i)});
        resources.push_back(Get(Path(name)));
        resources.back()->AddReference();
        resources.back()->Release();
    }
    // The delay is over for the 40 resources at once. The first step clears 30 and leaves 10 for
    // the second, which spreads the cost of a large release.
    m_now += CResourceManager::kDeletingDelay;
    m_resources->Update();
    EXPECT_EQ(m_resources->GetDeletingCount(), 10u);
    m_resources->Update();
    EXPECT_EQ(m_resources->GetDeletingCount(), 0u);
    for (CTestResource* resource : resources)
        EXPECT_TRUE(resource->IsEmpty());
}

TEST_F(ResourceManagerTest, StaticCacheHoldsOneReference)
{
    WriteFile("s.txt", {9});
    m_resources->LoadStaticCache(Path("s.txt").c_str());
    // Asking twice must not take a second reference.
    m_resources->LoadStaticCache(Path("s.txt").c_str());
    CTestResource* resource = Get(Path("s.txt"));
    EXPECT_EQ(resource->GetReferenceCount(), 1);
    m_resources->LoadStaticCache("unsupported.xyz");
    // The cached resource is emptied here although the test never released the cache's reference.
    m_resources->__DestroyDeletingResourceMap();
    EXPECT_TRUE(resource->IsEmpty());
}

TEST_F(ResourceManagerTest, ReadAheadLoadsAndHoldsForThirtySeconds)
{
    WriteFile("ahead.txt", {7, 7, 7});
    m_resources->PushBackgroundLoadingSet({Path("ahead.txt"), Path("nothing.txt")});
    UpdateUntilDelivered();
    CTestResource* resource = Get(Path("ahead.txt"));
    EXPECT_FALSE(resource->IsEmpty());
    EXPECT_EQ(resource->bytes, (std::vector<uint8_t>{7, 7, 7}));
    // The single reference is the read-ahead hold; the test takes none.
    EXPECT_EQ(resource->GetReferenceCount(), 1);
    // One tick past the hold, the reference is dropped. The data then enters the usual deletion
    // queue instead of vanishing at once.
    m_now += CResourceManager::kReadAheadHold + 1;
    m_resources->Update();
    EXPECT_EQ(resource->GetReferenceCount(), 0);
    // Both holds end, the missing file's (applied with no data) too.
    EXPECT_EQ(m_resources->GetDeletingCount(), 2u);
}

TEST_F(PackTestBase, FileLoaderThreadServesRequestsInOrder)
{
    // Declared before the loader, so it is destroyed after it.
    CLumoPackManager packs;
    WriteFile("1.bin", Pattern(10, 1));
    WriteFile("2.bin", Pattern(20000, 2));
    WriteFile("3.bin", Pattern(30, 3));
    CFileLoaderThread loader;
    // Requests made before the worker runs are served once it starts.
    loader.Request(Path("1.bin"));
    ASSERT_TRUE(loader.Create());
    // A second start is refused while the worker runs.
    EXPECT_FALSE(loader.Create());
    loader.Request(Path("2.bin"));
    loader.Request(Path("missing.bin"));
    loader.Request(Path("3.bin"));

    std::vector<std::unique_ptr<CFileLoaderThread::TData>> items;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Fetch does not wait, so the results are polled until four have arrived or the deadline
    // passes.
    while (items.size() < 4 && std::chrono::steady_clock::now() < deadline)
    {
        std::unique_ptr<CFileLoaderThread::TData> item;
        if (loader.Fetch(item))
            items.push_back(std::move(item));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->fileName, Path("1.bin"));
    EXPECT_EQ(std::vector<uint8_t>(items[0]->data.get(), items[0]->data.get() + items[0]->size), Pattern(10, 1));
    EXPECT_EQ(items[1]->size, 20000u);
    // A missing file still yields an item, without data, so requests and results stay paired.
    EXPECT_EQ(items[2]->data, nullptr);
    EXPECT_EQ(items[2]->size, 0u);
    EXPECT_EQ(std::vector<uint8_t>(items[3]->data.get(), items[3]->data.get() + items[3]->size), Pattern(30, 3));

    std::unique_ptr<CFileLoaderThread::TData> untouched;
    EXPECT_FALSE(loader.Fetch(untouched));
    EXPECT_EQ(untouched, nullptr);
    loader.Shutdown();
    EXPECT_FALSE(loader.IsRunning());
}

TEST(FileLoaderThread, DestroyedWithQueuedRequestsFreesThem)
{
    // The worker is never started, so the requests are still queued when the loader is destroyed.
    CFileLoaderThread loader;
    loader.Request("never-read-1");
    loader.Request("never-read-2");
    SUCCEED(); // the leak checker sees any item left behind
}
} // namespace
