/*
 * Checks the capsule overlap tests and the closest-point routines for lines and segments against
 * results worked out by hand. Most tests walk a table whose rows carry a label, which is printed
 * when a row fails. The segment routines are tried as a whole and then through two of their parts:
 * the correction of line fractions that fall outside a segment, and the handling of parallel
 * segments by their endpoints. Output points start at 99, so a result that was not written shows
 * up as a mismatch.
 */
#include "base/Capsule.h"
#include "base/SegmentClosestPoints.h"

#include <gtest/gtest.h>

namespace
{
// A capsule is a sphere swept from its last position to its current one; equal ends give a sphere
// standing still.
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
    // The radii add up to 2, so axes 1.5 apart overlap and axes 2.5 apart do not.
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
        // The flat result ignores z: in "crossing, too high" the axes are 3 apart in height
        // against radii of 1.5 together, a miss in space but a hit on the plane. The end rows
        // straddle the limit of 2 with gaps of 1.9 and 2.1. In the diagonal rows the end (7, 2)
        // lies 5 / sqrt(2) = 3.5 from the other axis, and (6, 4) only 1.4.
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
        // The answer must not depend on which capsule comes first.
        EXPECT_EQ(IsCapsuleIntersect(c.b, c.a), c.hit3d) << c.what << " (swapped)";
        EXPECT_EQ(IsCapsuleIntersect2D(c.a, c.b), c.hit2d) << c.what;
        // Both flat tests share one expected column, so they have to agree on each row.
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
    // The second argument is a direction, not an end point. With a zero direction there is nothing
    // to project on, so the start comes back.
    ExpectNear(GetClosestPointOnLine({1, 2, 3}, {0, 0, 0}, {9, 9, 9}, false, 0.0001f, t), {1, 2, 3}, "point");
    EXPECT_FLOAT_EQ(t, 0.5f); // left as it was

    // The projection gives t = 15 / 10 = 1.5, which is cut to 1 when the line is bounded and kept
    // when the flag lets it run on.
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
        // Segments as short as 0.05 are treated as points and answer with their start, as in "a is
        // a point". Parallel segments that overlap answer with the middle of the shared stretch: 6
        // to 10 gives 8, and 2 to 4 gives 3.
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

TEST(SegmentClosestPoints, ClampedCorrectionOfLineFractions)
{
    // Segments are given here as start and direction, so B runs from (0, 5, 0) to (0, 15, 0).
    const glm::vec3 p0(0, 0, 0), d0(10, 0, 0);
    const glm::vec3 p1(0, 5, 0), d1(0, 10, 0);
    const struct
    {
        const char* what;
        float s, t;
        // The expected return value: true if a fraction lay outside 0 to 1 and the points were
        // set, false if both were inside, in which case points and fractions stay as they were.
        bool corrected;
        glm::vec3 onA, onB;
        float sAfter, tAfter;
    } cases[] = {
        // The lines of the two segments meet at (0, 0, 0): s = 0 on A, t = -0.5 on B.
        {"only t outside", 0.0f, -0.5f, true, {0, 0, 0}, {0, 5, 0}, 0.0f, 0.0f},
        {"only s outside", 1.5f, 0.2f, true, {10, 0, 0}, {0, 5, 0}, 1.0f, 0.0f},
        // s clamped to 1 gives A's end; its projection on B's line lies before B's start (t
        // -0.5), so B's start is taken and A's point moves to the point nearest to it.
        {"both outside", 1.5f, -0.5f, true, {0, 0, 0}, {0, 5, 0}, 0.0f, 0.0f},
        {"both inside", 0.5f, 0.5f, false, {99, 99, 99}, {99, 99, 99}, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
    {
        glm::vec3 onA(99.0f), onB(99.0f);
        float s = c.s, t = c.t;
        EXPECT_EQ(GetSegmentClosestPointsClamped(p0, d0, p1, d1, s, t, 0.0001f, onA, onB), c.corrected) << c.what;
        ExpectNear(onA, c.onA, c.what);
        ExpectNear(onB, c.onB, c.what);
        EXPECT_FLOAT_EQ(s, c.sAfter) << c.what;
        EXPECT_FLOAT_EQ(t, c.tAfter) << c.what;
    }
}

TEST(SegmentClosestPoints, ParallelSegmentsByTheirEndpoints)
{
    const glm::vec3 a0(0, 0, 0), a1(10, 0, 0);
    const struct
    {
        const char* what;
        glm::vec3 b0, b1;
        bool bIsPoint;
        // Without overlap the facing ends are taken, whichever way B runs. With overlap it is the
        // middle of the shared stretch: when B covers A, that is 0 to 10 and so 5.
        glm::vec3 onA, onB;
    } cases[] = {
        {"overlapping collinear", {6, 0, 0}, {14, 0, 0}, false, {8, 0, 0}, {8, 0, 0}},
        {"before A's start", {-9, 2, 0}, {-4, 2, 0}, false, {0, 0, 0}, {-4, 2, 0}},
        {"reversed before A's start", {-4, 2, 0}, {-9, 2, 0}, false, {0, 0, 0}, {-4, 2, 0}},
        {"beyond A's end", {16, 2, 0}, {12, 2, 0}, false, {10, 0, 0}, {12, 2, 0}},
        {"B a point beyond A (projected unclamped)", {15, 3, 0}, {15, 3, 0}, true, {15, 0, 0}, {15, 3, 0}},
        {"B covers A", {-5, 1, 0}, {15, 1, 0}, false, {5, 0, 0}, {5, 1, 0}},
    };
    for (const auto& c : cases)
    {
        glm::vec3 onA(99.0f), onB(99.0f);
        GetSegmentClosestPointsByEndpoints(a0, a1, a1 - a0, c.b0, c.b1, c.b1 - c.b0, c.bIsPoint, 0.0001f, onA, onB);
        ExpectNear(onA, c.onA, c.what);
        ExpectNear(onB, c.onB, c.what);
    }
}
} // namespace
