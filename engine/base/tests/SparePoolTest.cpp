#include "base/SparePool.h"
#include "platform/granny/GrannySparePool.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct SPart
{
    int value = 0;
    char padding[200] = {};
};

using TPartMap = std::map<uint32_t, std::string>;

// The base pool (net and actor) and the runtime's pool keep the same contract; each is tested
// with the two kinds of object they hold, owned objects and map nodes.
template <typename TPool>
struct SparePoolTest : ::testing::Test
{
};

// A pool closes for good when it is destroyed, so each lives for the program, as the engine's
// do; every test takes back all it gives.
template <template <typename> class TPoolTemplate>
struct SPools
{
    template <typename T>
    static TPoolTemplate<T>& Pool()
    {
        static TPoolTemplate<T> pool;
        return pool;
    }
};

using TPoolKinds = ::testing::Types<SPools<CSparePool>, SPools<granny_internal::CGrannySparePool>>;
TYPED_TEST_SUITE(SparePoolTest, TPoolKinds);

// More spares than the pool looks ahead, so the looked-ahead ones are handed out too.
constexpr int kCrowd = 12;

TYPED_TEST(SparePoolTest, ObjectsGivenBackComeBackLastGivenFirst)
{
    auto& pool = TypeParam::template Pool<std::unique_ptr<SPart>>();
    EXPECT_EQ(pool.Take(), nullptr);
    std::vector<SPart*> given;
    for (int i = 0; i < kCrowd; ++i)
    {
        auto part = std::make_unique<SPart>();
        part->value = i;
        given.push_back(part.get());
        pool.Give(std::move(part));
    }
    pool.Give(nullptr);
    EXPECT_EQ(pool.SpareCount(), size_t(kCrowd));
    for (int i = kCrowd - 1; i >= 0; --i)
    {
        std::unique_ptr<SPart> taken = pool.Take();
        ASSERT_EQ(taken.get(), given[size_t(i)]);
        // The pool hands the object back as it was given; its owner resets what it takes.
        EXPECT_EQ(taken->value, i);
    }
    EXPECT_EQ(pool.Take(), nullptr);
    EXPECT_EQ(pool.SpareCount(), 0u);
}

TYPED_TEST(SparePoolTest, MapNodesGivenBackHoldTheNextEntry)
{
    auto& pool = TypeParam::template Pool<TPartMap::node_type>();
    TPartMap map;
    for (uint32_t key = 0; key < uint32_t(kCrowd); ++key)
        map.emplace(key, "part " + std::to_string(key));
    std::vector<const std::string*> nodes;
    while (!map.empty())
    {
        TPartMap::node_type node = map.extract(map.begin());
        nodes.push_back(&node.mapped());
        pool.Give(std::move(node));
    }
    pool.Give(TPartMap::node_type{});
    EXPECT_EQ(pool.SpareCount(), size_t(kCrowd));

    for (uint32_t key = 100; key < 100 + uint32_t(kCrowd); ++key)
    {
        TPartMap::node_type node = pool.Take();
        ASSERT_FALSE(node.empty());
        node.key() = key;
        node.mapped() = "new " + std::to_string(key);
        ASSERT_TRUE(map.insert(std::move(node)).inserted);
    }
    EXPECT_TRUE(pool.Take().empty());
    ASSERT_EQ(map.size(), size_t(kCrowd));
    // The new entries live in the nodes of the old ones, the last given back first.
    EXPECT_EQ(&map.at(100), nodes.back());
    EXPECT_EQ(&map.at(100 + uint32_t(kCrowd) - 1), nodes.front());
    EXPECT_EQ(map.at(105), "new 105");
}
} // namespace
