#include "graphics/SpherePackFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <map>
#include <vector>

namespace
{
struct Recorder : SpherePackCallback
{
    std::vector<std::pair<void*, Frustum::EState>> visible;
    std::vector<void*> rayHits;
    std::vector<std::pair<void*, Frustum::EState>> ranged;
    std::vector<void*> points;

    void VisibilityCallback(const Frustum&, SpherePack* node, Frustum::EState state) override
    {
        visible.emplace_back(node->GetUserData(), state);
    }
    void RayTraceCallback(const D3DXVECTOR3&, const D3DXVECTOR3&, float, const D3DXVECTOR3&, SpherePack* node) override
    {
        rayHits.push_back(node->GetUserData());
    }
    void RangeTestCallback(const D3DXVECTOR3&, float, SpherePack* node, Frustum::EState state) override
    {
        ranged.emplace_back(node->GetUserData(), state);
    }
    void PointTest2dCallback(const D3DXVECTOR3&, SpherePack* node, Frustum::EState) override
    {
        points.push_back(node->GetUserData());
    }
};

int g_objects[8];

// A camera at the origin looking along -z with a 60 degree field of view, near 1, far 1000.
Frustum MakeFrustum(const D3DXVECTOR3& eye = D3DXVECTOR3(0, 0, 0))
{
    D3DXMATRIX view, projection;
    const D3DXVECTOR3 at = eye + D3DXVECTOR3(0, 0, -1), up(0, 1, 0);
    D3DXMatrixLookAtRH(&view, &eye, &at, &up);
    D3DXMatrixPerspectiveFovRH(&projection, 60.0f * 0.017453292f, 1.0f, 1.0f, 1000.0f);
    Frustum frustum;
    frustum.BuildViewFrustum(view * projection, 1.0f, 1000.0f, 60.0f, 1.0f, eye, D3DXVECTOR3(0, 0, -1));
    return frustum;
}

TEST(Frustum, ClassifiesSpheres)
{
    const Frustum frustum = MakeFrustum();
    struct Case
    {
        D3DXVECTOR3 center;
        float radius;
        Frustum::EState state;
    };
    const Case cases[] = {
        {{0, 0, -100}, 5, Frustum::VS_INSIDE},    {{0, 0, 100}, 5, Frustum::VS_OUTSIDE}, // behind the eye
        {{0, 0, -999}, 5, Frustum::VS_PARTIAL},                                          // across the far plane
        {{500, 0, -100}, 5, Frustum::VS_OUTSIDE},                                        // far to the right
        {{0, 0, -5000}, 5, Frustum::VS_OUTSIDE},                                         // beyond the bounding sphere
    };
    for (const Case& c : cases)
        EXPECT_EQ(frustum.TestSphere(c.center, c.radius), c.state) << c.center.x << "," << c.center.z;
}

TEST(SpherePack, EmptyPoolRefusesNewSpheres)
{
    // One object: a pool of 4 nodes, two of them the roots.
    SpherePackFactory factory(1, 6400, 1600, 400);
    SpherePack* a = factory.AddSphere(D3DXVECTOR3(0, 0, 0), 10, &g_objects[0]);
    SpherePack* b = factory.AddSphere(D3DXVECTOR3(5000, 0, 0), 10, &g_objects[1]);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(factory.AddSphere(D3DXVECTOR3(0, 0, 0), 10, &g_objects[2]), nullptr);
    // No node is left for groups: the leaves stay under the fine root.
    factory.Process();
    EXPECT_EQ(a->GetParent(), factory.GetFineRoot());
}

// The pool grows in chunks as nodes are taken: a capacity spanning several chunks is used to its
// last node, and freed nodes are taken again before the pool would grow.
TEST(SpherePack, PoolGrowsToItsCapacityAndNoFurther)
{
    SpherePackFactory factory(1500, 6400, 1600, 400); // 6000 nodes, two of them the roots
    std::vector<SpherePack*> taken;
    while (SpherePack* node = factory.AddSphere(D3DXVECTOR3(float(taken.size()), 0, 0), 1, &g_objects[0]))
        taken.push_back(node);
    EXPECT_EQ(taken.size(), 5998u);
    EXPECT_EQ(factory.GetFreeCount(), 0u);
    std::set<SpherePack*> distinct(taken.begin(), taken.end());
    EXPECT_EQ(distinct.size(), taken.size());
    factory.Remove(taken.back());
    EXPECT_EQ(factory.GetFreeCount(), 1u);
    EXPECT_EQ(factory.AddSphere(D3DXVECTOR3(0, 0, 0), 1, &g_objects[0]), taken.back());
}

// The culling manager's tree is made for 40,000 objects; a scene of a few hundred takes a
// small pool, and a large one grows it in chunks of at most a large page's worth.
TEST(SpherePack, PoolStorageGrowsWithTheScene)
{
    SpherePackFactory factory(40000, 6400, 1600, 400);
    const uint32_t first = factory.GetAllocatedNodes();
    EXPECT_GT(first, 2u);
    EXPECT_LE(first, 4096u);
    for (int i = 0; i < 300; ++i)
        ASSERT_NE(factory.AddSphere(D3DXVECTOR3(float(i) * 10.0f, 0, 0), 1, &g_objects[0]), nullptr);
    factory.Process();
    EXPECT_EQ(factory.GetAllocatedNodes(), first);
    const uint32_t wanted = 50000;
    while (factory.GetUsedCount() < wanted)
        ASSERT_NE(factory.AddSphere(D3DXVECTOR3(0, 0, 0), 1, &g_objects[0]), nullptr);
    EXPECT_GE(factory.GetAllocatedNodes(), wanted);
    EXPECT_LT(factory.GetAllocatedNodes(), wanted + SpherePackChunk::kFullNodes);
}

// Every leaf ends inside the group that holds it, however the objects fall: spread over a map,
// packed on one spot, and with strays far off the map (which the search meets only by reading
// every group).
TEST(SpherePack, EveryLeafLiesInsideItsGroup)
{
    struct Layout
    {
        const char* name;
        float spread;
        bool strays;
    };
    for (const Layout& layout :
         {Layout{"map", 25600.0f, false}, Layout{"one spot", 50.0f, false}, Layout{"strays", 25600.0f, true}})
    {
        SpherePackFactory factory(4000, 6400, 1600, 400);
        uint32_t seed = 99;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return float(seed >> 8) / float(1u << 24);
        };
        std::vector<SpherePack*> leaves;
        for (int i = 0; i < 3000; ++i)
        {
            D3DXVECTOR3 at(next() * layout.spread, next() * layout.spread, next() * 100.0f);
            if (layout.strays && i % 500 == 0)
                at.x += 5.0e6f;
            leaves.push_back(factory.AddSphere(at, 10.0f + next() * 300.0f, &g_objects[0]));
        }
        factory.Process();
        for (SpherePack* leaf : leaves)
        {
            ASSERT_NE(leaf, nullptr) << layout.name;
            SpherePack* group = leaf->GetParent();
            ASSERT_NE(group, nullptr) << layout.name;
            if (group->IsRoot())
                continue;
            const float room = group->GetRadius() - leaf->GetRadius();
            EXPECT_LE(std::sqrt(leaf->DistanceSquared(*group)), room + 0.01f * group->GetRadius()) << layout.name;
        }
    }
}

TEST(SpherePack, LeavesAreGroupedAndMirrored)
{
    SpherePackFactory factory(100, 6400, 1600, 400);
    SpherePack* a = factory.AddSphere(D3DXVECTOR3(0, 0, 0), 10, &g_objects[0]);
    SpherePack* b = factory.AddSphere(D3DXVECTOR3(50, 0, 0), 10, &g_objects[1]);
    factory.Process();
    SpherePack* group = a->GetParent();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->IsSuperSphere());
    EXPECT_EQ(b->GetParent(), group);
    auto* mirror = static_cast<SpherePack*>(group->GetUserData());
    ASSERT_NE(mirror, nullptr);
    EXPECT_TRUE(mirror->IsCoarse());
    EXPECT_EQ(mirror->GetUserData(), group);
    factory.Process();
    EXPECT_TRUE(mirror->GetParent() && mirror->GetParent()->IsSuperSphere());
}

TEST(SpherePack, RemovingTheLastChildFreesTheGroup)
{
    SpherePackFactory factory(100, 6400, 1600, 400);
    const uint32_t freeAtStart = factory.GetFreeCount();
    SpherePack* a = factory.AddSphere(D3DXVECTOR3(0, 0, 0), 10, &g_objects[0]);
    factory.Process();
    factory.Process();
    EXPECT_LT(factory.GetFreeCount(), freeAtStart - 1);
    factory.Remove(a);
    // Leaf, fine group, its coarse mirror and the coarse group all return to the pool.
    EXPECT_EQ(factory.GetFreeCount(), freeAtStart);
    factory.Remove(factory.GetFineRoot());
    EXPECT_EQ(factory.GetFreeCount(), freeAtStart);
}

TEST(SpherePack, FrustumStatesAreReportedOnChange)
{
    SpherePackFactory factory(100, 6400, 1600, 400);
    factory.AddSphere(D3DXVECTOR3(0, 0, -100), 5, &g_objects[0]);
    factory.AddSphere(D3DXVECTOR3(0, 0, 400), 5, &g_objects[1]);
    factory.Process();
    factory.Process();
    const Frustum frustum = MakeFrustum();
    Recorder first;
    factory.FrustumTest(frustum, &first);
    std::map<void*, Frustum::EState> states(first.visible.begin(), first.visible.end());
    EXPECT_EQ(states.at(&g_objects[0]), Frustum::VS_INSIDE);
    EXPECT_EQ(states.at(&g_objects[1]), Frustum::VS_OUTSIDE);
    // Nothing changed: nothing is reported again.
    Recorder second;
    factory.FrustumTest(frustum, &second);
    EXPECT_TRUE(second.visible.empty());
    factory.ResetFlags();
    Recorder third;
    factory.FrustumTest(frustum, &third);
    EXPECT_EQ(third.visible.size(), 2u);
}

TEST(SpherePack, RangeRayAndPointQueries)
{
    SpherePackFactory factory(100, 6400, 1600, 400);
    factory.AddSphere(D3DXVECTOR3(0, 0, 0), 10, &g_objects[0]);
    factory.AddSphere(D3DXVECTOR3(3000, 0, 0), 10, &g_objects[1]);
    factory.Process();
    factory.Process();

    Recorder range;
    factory.RangeTest(D3DXVECTOR3(5, 0, 0), 100, &range);
    ASSERT_EQ(range.ranged.size(), 1u);
    EXPECT_EQ(range.ranged[0].first, &g_objects[0]);

    Recorder ray;
    factory.RayTrace(D3DXVECTOR3(-100, 0, 0), D3DXVECTOR3(200, 0, 0), &ray);
    ASSERT_EQ(ray.rayHits.size(), 1u);
    EXPECT_EQ(ray.rayHits[0], &g_objects[0]);

    Recorder inside;
    factory.RayTrace(D3DXVECTOR3(3000, 0, 0), D3DXVECTOR3(0, 0, 1), &inside);
    ASSERT_EQ(inside.rayHits.size(), 1u);
    EXPECT_EQ(inside.rayHits[0], &g_objects[1]);

    Recorder zero;
    factory.RayTrace(D3DXVECTOR3(-100, 0, 0), D3DXVECTOR3(0, 0, 0), &zero);
    EXPECT_TRUE(zero.rayHits.empty());

    Recorder point;
    factory.PointTest2d(3005, 0, &point);
    ASSERT_EQ(point.points.size(), 1u);
    EXPECT_EQ(point.points[0], &g_objects[1]);
}

std::vector<SpherePack*> Children(const SpherePack* group)
{
    std::vector<SpherePack*> children;
    for (SpherePack* c = group->GetChildren(); c; c = c->GetNextSibling())
        children.push_back(c);
    return children;
}

// A group measures its children as they are now: a recompute after a child moved and changed
// size uses the new centre and radius, binding distances follow the group's new radius, and
// a child taken out of the middle leaves the others in their order with their distances.
TEST(SpherePack, GroupFollowsItsChildrenThroughMovesAndRemovals)
{
    SpherePackFactory factory(100, 6400, 1600, 400);
    SpherePack* a = factory.AddSphere(D3DXVECTOR3(0, 0, 0), 10, &g_objects[0]);
    SpherePack* b = factory.AddSphere(D3DXVECTOR3(500, 0, 0), 10, &g_objects[1]);
    SpherePack* c = factory.AddSphere(D3DXVECTOR3(0, 500, 0), 10, &g_objects[2]);
    SpherePack* d = factory.AddSphere(D3DXVECTOR3(250, 250, 0), 10, &g_objects[3]);
    factory.Process();
    SpherePack* group = a->GetParent();
    ASSERT_TRUE(group && group->IsSuperSphere());
    ASSERT_EQ(Children(group), (std::vector<SpherePack*>{d, c, b, a})); // newest first
    const float before = group->GetRadius();

    // b and c move in and b grows: the group needs less room, so it shrinks onto the mean.
    b->SetPos(D3DXVECTOR3(250, 100, 0));
    b->SetRadius(30);
    c->SetPos(D3DXVECTOR3(100, 200, 0));
    factory.QueueRecompute(group);
    factory.Process();
    const D3DXVECTOR3 mean =
        (D3DXVECTOR3(0, 0, 0) + D3DXVECTOR3(250, 100, 0) + D3DXVECTOR3(100, 200, 0) + D3DXVECTOR3(250, 250, 0)) / 4.0f;
    EXPECT_NEAR(group->GetPos().x, mean.x, 1e-3f);
    EXPECT_NEAR(group->GetPos().y, mean.y, 1e-3f);
    float needed = 0.0f;
    for (SpherePack* child : Children(group))
        needed = std::max(needed, std::sqrt(child->DistanceSquared(*group)) + child->GetRadius());
    EXPECT_NEAR(group->GetRadius(), needed + 400.0f, 1e-3f);
    EXPECT_LT(group->GetRadius(), before);
    for (SpherePack* child : Children(group))
    {
        const float room = group->GetRadius() - child->GetRadius();
        EXPECT_FLOAT_EQ(child->GetBindingDistance(), room * room);
    }

    const float bindingOfC = c->GetBindingDistance();
    const float bindingOfD = d->GetBindingDistance();
    factory.Remove(b);
    EXPECT_EQ(Children(group), (std::vector<SpherePack*>{d, c, a}));
    EXPECT_EQ(group->GetChildCount(), 3);
    EXPECT_EQ(c->GetBindingDistance(), bindingOfC);
    EXPECT_EQ(d->GetBindingDistance(), bindingOfD);

    // Taken out of its group, a node keeps the binding distance it had until one is computed.
    c->Unlink();
    EXPECT_EQ(c->GetParent(), nullptr);
    EXPECT_EQ(c->GetBindingDistance(), bindingOfC);
    EXPECT_EQ(Children(group), (std::vector<SpherePack*>{d, a}));
    group->AddChild(c);
    EXPECT_EQ(Children(group), (std::vector<SpherePack*>{c, d, a}));
    EXPECT_EQ(c->GetBindingDistance(), bindingOfC);
}

// Forty children take the group's arrays through several sizes; the oldest child's shape
// still follows it, and removals from the middle keep the order and the bindings of the rest.
TEST(SpherePack, ALargeGroupKeepsItsChildrenThroughGrowthAndRemovals)
{
    SpherePackFactory factory(200, 6400, 1600, 400);
    std::vector<SpherePack*> leaves;
    for (int i = 0; i < 40; ++i)
        leaves.push_back(factory.AddSphere(D3DXVECTOR3(float(i), 0, 0), 1, &g_objects[i % 8]));
    factory.Process();
    SpherePack* group = leaves[0]->GetParent();
    ASSERT_TRUE(group && group->IsSuperSphere());
    ASSERT_EQ(Children(group), std::vector<SpherePack*>(leaves.rbegin(), leaves.rend()));

    // The group's radius must shrink for the recompute to move it onto the mean.
    group->SetRadius(5000);
    leaves[0]->SetPos(D3DXVECTOR3(300, 0, 0));
    factory.QueueRecompute(group);
    factory.Process();
    float sum = 300.0f;
    for (int i = 1; i < 40; ++i)
        sum += float(i);
    EXPECT_NEAR(group->GetPos().x, sum / 40.0f, 1e-3f);

    std::vector<SpherePack*> kept;
    for (size_t i = 0; i < leaves.size(); ++i)
        if (i % 3 == 1)
            factory.Remove(leaves[i]);
        else
            kept.push_back(leaves[i]);
    EXPECT_EQ(Children(group), std::vector<SpherePack*>(kept.rbegin(), kept.rend()));
    EXPECT_EQ(group->GetChildCount(), int32_t(kept.size()));
    for (SpherePack* child : kept)
    {
        const float room = group->GetRadius() - child->GetRadius();
        EXPECT_FLOAT_EQ(child->GetBindingDistance(), room * room);
    }
}

TEST(SpherePack, MovedLeafIsRegroupedOnlyWhenItLeavesItsGroup)
{
    SpherePackFactory factory(100, 6400, 1600, 400);
    SpherePack* a = factory.AddSphere(D3DXVECTOR3(0, 0, 0), 10, &g_objects[0]);
    factory.Process();
    SpherePack* group = a->GetParent();
    ASSERT_TRUE(group && group->IsSuperSphere());
    // The group has 400 of slack: a small move stays bound.
    a->SetPos(D3DXVECTOR3(100, 0, 0));
    EXPECT_LT(a->DistanceSquared(*group), a->GetBindingDistance());
}
} // namespace

namespace
{
SpherePack* NodeAt(std::vector<SpherePack>& nodes, size_t i)
{
    return &nodes[i];
}
} // namespace

TEST(SpherePackFifo, TakesStorageOnlyAsFarAsPushesReach)
{
    SpherePackFifo fifo(160000);
    EXPECT_EQ(fifo.GetAllocatedEntries(), 0u);
    std::vector<SpherePack> nodes(10);
    fifo.Push(NodeAt(nodes, 0));
    EXPECT_GT(fifo.GetAllocatedEntries(), 0u);
    EXPECT_LT(fifo.GetAllocatedEntries(), 160000u / 10);
}

TEST(SpherePackFifo, KeepsOrderSkipsClearedEntriesAndWrapsAround)
{
    // A ring smaller than a storage block and one spanning several: both wrap the same way.
    for (uint32_t capacity : {5u, 9000u})
    {
        SCOPED_TRACE(capacity);
        SpherePackFifo fifo(capacity);
        std::vector<SpherePack> nodes(capacity);
        std::vector<SpherePack*> popped;
        // Three laps around the ring, half a ring at a time, clearing every third entry.
        const uint32_t half = (capacity + 1) / 2;
        size_t next = 0;
        for (int step = 0; step < 6; ++step)
        {
            std::vector<SpherePack*> expected;
            for (uint32_t i = 0; i < half; ++i, ++next)
            {
                SpherePack* node = NodeAt(nodes, next % capacity);
                SpherePack** slot = fifo.Push(node);
                if (next % 3 == 0)
                    *slot = nullptr;
                else
                    expected.push_back(node);
            }
            popped.clear();
            while (SpherePack* node = fifo.Pop())
                popped.push_back(node);
            EXPECT_EQ(popped, expected);
            EXPECT_EQ(fifo.GetCount(), 0u);
        }
    }
}

TEST(SpherePackFifo, PeekShowsTheNextEntryWithoutTakingIt)
{
    SpherePackFifo fifo(3);
    std::vector<SpherePack> nodes(4);
    EXPECT_EQ(fifo.PeekRaw(), nullptr);
    fifo.Push(NodeAt(nodes, 0));
    *fifo.Push(NodeAt(nodes, 1)) = nullptr; // left the queue early
    fifo.Push(NodeAt(nodes, 2));
    EXPECT_EQ(fifo.PeekRaw(), NodeAt(nodes, 0));
    EXPECT_EQ(fifo.PeekRaw(1), nullptr); // the cleared entry
    EXPECT_EQ(fifo.PeekRaw(2), NodeAt(nodes, 2));
    EXPECT_EQ(fifo.PeekRaw(3), nullptr); // past the end
    EXPECT_EQ(fifo.GetCount(), 3u);
    EXPECT_EQ(fifo.Pop(), NodeAt(nodes, 0));
    EXPECT_EQ(fifo.PeekRaw(), nullptr);
    fifo.Push(NodeAt(nodes, 3)); // wraps to the ring's start
    EXPECT_EQ(fifo.PeekRaw(2), NodeAt(nodes, 3));
    EXPECT_EQ(fifo.Pop(), NodeAt(nodes, 2));
    EXPECT_EQ(fifo.PeekRaw(), NodeAt(nodes, 3));
    EXPECT_EQ(fifo.Pop(), NodeAt(nodes, 3));
    EXPECT_EQ(fifo.PeekRaw(), nullptr);
}
