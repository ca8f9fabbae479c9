#include "base/ReferencePointer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// Counts its references and how often it was let go for the last time.
struct SCounted
{
    int references = 0;
    int lastReleases = 0;

    void AddReference() { ++references; }
    void Release()
    {
        if (--references == 0)
            ++lastReleases;
    }
};
} // namespace

TEST(ReferencePointer, MovingHandsTheReferenceOverWithoutCounting)
{
    SCounted object;
    CReferencePointer<SCounted> first(&object);
    CReferencePointer<SCounted> second(std::move(first));
    EXPECT_EQ(object.references, 1);
    EXPECT_TRUE(first.IsNull());
    EXPECT_EQ(second.GetPointer(), &object);

    CReferencePointer<SCounted> third;
    third = std::move(second);
    EXPECT_EQ(object.references, 1);
    EXPECT_TRUE(second.IsNull());
    EXPECT_EQ(third.GetPointer(), &object);
    EXPECT_EQ(object.lastReleases, 0);
}

TEST(ReferencePointer, MovingOntoAHeldObjectLetsTheOldOneGo)
{
    SCounted old;
    SCounted incoming;
    CReferencePointer<SCounted> target(&old);
    CReferencePointer<SCounted> source(&incoming);
    target = std::move(source);
    EXPECT_EQ(old.references, 0);
    EXPECT_EQ(old.lastReleases, 1);
    EXPECT_EQ(incoming.references, 1);
    EXPECT_EQ(target.GetPointer(), &incoming);
}

// A list of holders keeps one reference per holder through its growth and inserts, and gives
// each back when cleared.
TEST(ReferencePointer, HoldersInAGrowingListKeepOneReferenceEach)
{
    SCounted object;
    std::vector<CReferencePointer<SCounted>> holders;
    for (int i = 0; i < 40; ++i)
        holders.insert(holders.begin(), CReferencePointer<SCounted>(&object));
    EXPECT_EQ(object.references, 40);
    holders.clear();
    EXPECT_EQ(object.references, 0);
    EXPECT_EQ(object.lastReleases, 1);
}
