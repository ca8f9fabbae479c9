#include "TestFolder.h"

#include "app/PythonResource.h"
#include "base/CRC32.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class CCountedResource : public CResource
{
public:
    explicit CCountedResource(const char* fileName) : CResource(fileName) {}

protected:
    bool OnLoad(uint32_t size, const void* data) override { return data != nullptr; }
    void OnClear() override {}
    bool OnIsEmpty() const override { return false; }
};

uint32_t NameKey(const char* name)
{
    std::string normalised;
    CResourceManager::NormaliseName(name, normalised);
    return GetCRC32(normalised.data(), normalised.size());
}

TEST(PythonResource, DestroyEmptiesTheCacheOnce)
{
    TestFolder folder;
    TestFolder::Write("data/a.tst", "bytes");
    CPythonResource resources;
    CResourceManager& manager = resources.GetResourceManager();
    EXPECT_EQ(&CResourceManager::Instance(), &manager);
    manager.RegisterResourceNewFunctionPointer("tst", [](const char* name) { return std::make_unique<CCountedResource>(name); });

    ASSERT_NE(manager.GetResourcePointer("Data/A.tst"), nullptr);
    ASSERT_NE(manager.GetResourcePointer("data/b.tst"), nullptr);
    EXPECT_EQ(manager.GetResourcePointer("data/c.unregistered"), nullptr);

    EXPECT_NE(manager.FindResourcePointer(NameKey("data/a.tst")), nullptr);

    resources.Destroy();
    EXPECT_EQ(manager.FindResourcePointer(NameKey("data/a.tst")), nullptr);
    EXPECT_EQ(manager.FindResourcePointer(NameKey("data/b.tst")), nullptr);
    EXPECT_EQ(manager.GetDeletingCount(), 0u);
    resources.Destroy();
    EXPECT_EQ(manager.FindResourcePointer(NameKey("data/a.tst")), nullptr);
}
} // namespace
