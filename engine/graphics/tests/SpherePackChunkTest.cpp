#include "graphics/SpherePackChunk.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// A full block starts on a large-page boundary, so the system can back it with whole large
// pages; a small one (a small tree's pool) takes only the small pages it needs. Either way
// every node starts out fresh and is the node's own memory.
TEST(SpherePackChunk, AFullBlockStartsOnALargePageAndEveryNodeIsFresh)
{
    for (uint32_t count : {1u, 100u, SpherePackChunk::kFullNodes})
    {
        SCOPED_TRACE(count);
        SpherePackChunk chunk(count);
        ASSERT_NE(chunk.GetNodes(), nullptr);
        EXPECT_EQ(chunk.GetCount(), count);
        const auto address = reinterpret_cast<uintptr_t>(chunk.GetNodes());
        if (count == SpherePackChunk::kFullNodes)
        {
            EXPECT_EQ(address % SpherePackChunk::kLargePage, 0u);
        }
        for (uint32_t i = 0; i < count; ++i)
        {
            const SpherePack& node = chunk.GetNodes()[i];
            ASSERT_EQ(node.GetFlags(), 0u) << i;
            ASSERT_EQ(node.GetParent(), nullptr) << i;
            ASSERT_EQ(node.GetChildCount(), 0) << i;
            ASSERT_EQ(node.m_next, nullptr) << i;
        }
        chunk.GetNodes()[count - 1].SetRadius(5.0f);
        EXPECT_EQ(chunk.GetNodes()[count - 1].GetRadius2(), 25.0f);
    }
}
} // namespace
