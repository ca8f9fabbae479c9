#include "base/Capsule.h"
#include "base/SegmentClosestPoints.h"

#include <gtest/gtest.h>

namespace
{
SMovingSphere Capsule(glm::vec3 from, glm::vec3 to, float radius)
{
    SMovingSphere sphere;
    sphere.lastPosition = from;
    sphere.position = to;
    sphere.radius = radius;
    return sphere;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

TEST(Capsule, ParallelVerticalCapsules)
{
    const SMovingSphere a = Capsule({0, 0, 0}, {0, 0, 10}, 1);
    EXPECT_TRUE(IsCapsuleIntersect(a, Capsule({1.5f, 0, 0}, {1.5f, 0, 10}, 1)));
    EXPECT_FALSE(IsCapsuleIntersect(a, Capsule({2.5f, 0, 0}, {2.5f, 0, 10}, 1)));
}

TEST(Capsule, Cases)
{
    const struct
    {
        const char* what;
        SMovingSphere a, b;
        bool hit3d, hit2d;
    } cases[] = {
        {"crossing segments", Capsule({-5, 0, 0}, {5, 0, 0}, 1), Capsule({0, -5, 1.5f}, {0, 5, 1.5f}, 1), true, true},
        {"crossing, too high", Capsule({-5, 0, 0}, {5, 0, 0}, 1), Capsule({0, -5, 3}, {0, 5, 3}, 0.5f), false, true},
        {"end to end", Capsule({0, 0, 0}, {10, 0, 0}, 1), Capsule({11.9f, 0, 0}, {20, 0, 0}, 1), true, true},
        {"end gap", Capsule({0, 0, 0}, {10, 0, 0}, 1), Capsule({12.1f, 0, 0}, {20, 0, 0}, 1), false, false},
        {"still spheres", Capsule({0, 0, 0}, {0, 0, 0}, 2), Capsule({3, 0, 0}, {3, 0, 0}, 1), true, true},
        {"box apart on y", Capsule({0, 0, 0}, {0, 0, 0}, 1), Capsule({0, 2.1f, 0}, {0, 2.1f, 0}, 1), false, false},
        {"diagonal near miss", Capsule({0, 0, 0}, {10, 10, 0}, 1), Capsule({10, 0, 0}, {7, 2, 0}, 1), false, false},
        {"diagonal touch", Capsule({0, 0, 0}, {10, 10, 0}, 1), Capsule({10, 0, 0}, {6, 4, 0}, 1), true, true},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsCapsuleIntersect(c.a, c.b), c.hit3d) << c.what;
        EXPECT_EQ(IsCapsuleIntersect(c.b, c.a), c.hit3d) << c.what << " (swapped)";
        EXPECT_EQ(IsCapsuleIntersect2D(c.a, c.b), c.hit2d) << c.what;
        EXPECT_EQ(IsCapsuleIntersectXY(c.a, c.b), c.hit2d) << c.what;
    }
}

TEST(Capsule, SquaredDistance)
{
    EXPECT_FLOAT_EQ(GetSquaredDistance({1, 2, 3}, {4, 6, 3}), 25);
    EXPECT_FLOAT_EQ(GetSquaredDistance({1, 2, 3}, {1, 2, 3}), 0);
}

TEST(SegmentClosestPoints, ClosestPointOnLine)
{
    float t = 0.5f;
    ExpectNear(GetClosestPointOnLine({1, 2, 3}, {0, 0, 0}, {9, 9, 9}, false, 0.0001f, t), {1, 2, 3}, "point");
    EXPECT_FLOAT_EQ(t, 0.5f); // left as it was

    ExpectNear(GetClosestPointOnLine({0, 0, 0}, {10, 0, 0}, {15, 3, 0}, false, 0.0001f, t), {10, 0, 0}, "clamped");
    EXPECT_FLOAT_EQ(t, 1.0f);
    ExpectNear(GetClosestPointOnLine({0, 0, 0}, {10, 0, 0}, {15, 3, 0}, true, 0.0001f, t), {15, 0, 0}, "unclamped");
    EXPECT_FLOAT_EQ(t, 1.5f);
    ExpectNear(GetClosestPointOnLine({0, 0, 0}, {10, 0, 0}, {4, -3, 0}, false, 0.0001f, t), {4, 0, 0}, "inside");
}

TEST(SegmentClosestPoints, Segments)
{
    const struct
    {
        const char* what;
        glm::vec3 a0, a1, b0, b1, onA, onB;
    } cases[] = {
        {"crossing", {-1, 0, 0}, {1, 0, 0}, {0, -1, 2}, {0, 1, 2}, {0, 0, 0}, {0, 0, 2}},
        {"a is a point", {3, 1, 0}, {3.05f, 1, 0}, {0, 0, 0}, {10, 0, 0}, {3, 1, 0}, {3, 0, 0}},
        {"both points", {3, 1, 0}, {3, 1, 0}, {0, 0, 0}, {0, 0, 0.05f}, {3, 1, 0}, {0, 0, 0}},
        {"b is a point", {0, 0, 0}, {10, 0, 0}, {12, 1, 0}, {12, 1, 0}, {10, 0, 0}, {12, 1, 0}},
        {"collinear overlap", {0, 0, 0}, {10, 0, 0}, {6, 0, 0}, {14, 0, 0}, {8, 0, 0}, {8, 0, 0}},
        {"parallel apart", {0, 0, 0}, {10, 0, 0}, {2, 3, 0}, {4, 3, 0}, {3, 0, 0}, {3, 3, 0}},
        {"s beyond the end", {0, 0, 0}, {1, 0, 0}, {3, -1, 1}, {3, 1, 1}, {1, 0, 0}, {3, 0, 1}},
        {"t beyond the end", {0, -1, 1}, {0, 1, 1}, {2, 0, 0}, {4, 0, 0}, {0, 0, 1}, {2, 0, 0}},
    };
    for (const auto& c : cases)
    {
        glm::vec3 onA(99.0f);
        glm::vec3 onB(99.0f);
        SegmentToSegmentClosestPoints(c.a0, c.a1, c.b0, c.b1, onA, onB);
        ExpectNear(onA, c.onA, c.what);
        ExpectNear(onB, c.onB, c.what);
    }
}
} // namespace
