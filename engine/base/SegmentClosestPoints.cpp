/*
 * Finds nearest point pairs by projecting with dot products and clamping the resulting fractions
 * to the segments. GetClosestPointOnLine is the basic step that the other functions build on.
 * SegmentToSegmentClosestPoints needs only end points and sorts out point-like, parallel and
 * general cases itself, while GetSegmentClosestPointsClamped and
 * GetSegmentClosestPointsByEndpoints start from fractions or directions their caller worked out.
 */
#include "base/SegmentClosestPoints.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace
{
constexpr float kPointLengthSquared = 0.01f; // a segment shorter than 0.1 is a point
constexpr float kParallelDeterminant = 0.1f;
constexpr float kProjectionEpsilon = 0.0001f;

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

glm::vec3 NearestOnSegment(const glm::vec3& start, const glm::vec3& direction, const glm::vec3& point)
{
    float t = 0.0f;
    return GetClosestPointOnLine(start, direction, point, false, kProjectionEpsilon, t);
}
} // namespace

glm::vec3 GetClosestPointOnLine(const glm::vec3& p, const glm::vec3& d, const glm::vec3& q, bool unclamped,
                                float epsilon, float& t)
{
    const float lengthSquared = glm::dot(d, d);
    // With a positive epsilon this also keeps a zero length out of the division below. Callers
    // that read t afterwards must have set it beforehand.
    if (epsilon > lengthSquared)
        return p;
    t = glm::dot(q - p, d) / lengthSquared;
    if (!unclamped)
        t = Clamp01(t);
    return p + t * d;
}

bool GetSegmentClosestPointsClamped(const glm::vec3& p0, const glm::vec3& d0, const glm::vec3& p1, const glm::vec3& d1,
                                    float& s, float& t, float epsilon, glm::vec3& onA, glm::vec3& onB)
{
    const bool sInside = s >= 0.0f && s <= 1.0f;
    const bool tInside = t >= 0.0f && t <= 1.0f;
    // onA and onB are not written here, so the caller must already have the points for these
    // fractions.
    if (sInside && tInside)
        return false;
    if (sInside)
    {
        // Only t is outside: B's point is fixed at an end, and A's point is projected again from
        // there, which changes s.
        t = Clamp01(t);
        onB = p1 + t * d1;
        onA = GetClosestPointOnLine(p0, d0, onB, false, epsilon, s);
        return true;
    }
    s = Clamp01(s);
    onA = p0 + s * d0;
    if (tInside)
    {
        onB = GetClosestPointOnLine(p1, d1, onA, false, epsilon, t);
        return true;
    }
    // Both are outside. This projection is unclamped so that t shows whether the point nearest to
    // A's end really lies on B; if so, the pair is final.
    onB = GetClosestPointOnLine(p1, d1, onA, true, epsilon, t);
    if (t >= 0.0f && t <= 1.0f)
        return true;
    // The clamped point of A may not be the one nearest to B's clamped end: one more exchange.
    t = Clamp01(t);
    onB = p1 + t * d1;
    onA = GetClosestPointOnLine(p0, d0, onB, false, epsilon, s);
    // onA may have left A's end in the step before, so B's point has to follow it again.
    onB = GetClosestPointOnLine(p1, d1, onA, false, epsilon, t);
    return true;
}

void GetSegmentClosestPointsByEndpoints(const glm::vec3& aStart, const glm::vec3& aEnd, const glm::vec3& aDirection,
                                        const glm::vec3& bStart, const glm::vec3& bEnd, const glm::vec3& bDirection,
                                        bool bIsPoint, float epsilon, glm::vec3& onA, glm::vec3& onB)
{
    float f = 0.0f;
    // f and g are the places of B's two ends along A, left unclamped so the tests below can tell
    // which side of A they fall on.
    const glm::vec3 startOnA = GetClosestPointOnLine(aStart, aDirection, bStart, true, epsilon, f);
    if (bIsPoint)
    {
        onA = startOnA;
        onB = bStart;
        return;
    }
    float g = 0.0f;
    GetClosestPointOnLine(aStart, aDirection, bEnd, true, epsilon, g);
    // B lies wholly before A's start, so its end with the larger fraction is nearer: f = -0.5 and
    // g = -2 pick bStart.
    if (f < 0.0f && g < 0.0f)
    {
        onA = aStart;
        onB = f > g ? bStart : bEnd;
        return;
    }
    if (f > 1.0f && g > 1.0f)
    {
        onA = aEnd;
        onB = f < g ? bStart : bEnd;
        return;
    }
    // The middle of the overlap: f = 0.5 and g = 3 clamp to 0.5 and 1, giving 0.75.
    const float middle = (Clamp01(f) + Clamp01(g)) * 0.5f;
    onA = aStart + middle * aDirection;
    float unused = 0.0f;
    // No clamp is needed for parallel segments, as the middle of the overlap projects inside B.
    onB = GetClosestPointOnLine(bStart, bDirection, onA, true, epsilon, unused);
}

void SegmentToSegmentClosestPoints(const glm::vec3& a0, const glm::vec3& a1, const glm::vec3& b0, const glm::vec3& b1,
                                   glm::vec3& onA, glm::vec3& onB)
{
    const glm::vec3 dA = a1 - a0;
    const glm::vec3 dB = b1 - b0;
    const float aa = glm::dot(dA, dA);
    const float cc = glm::dot(dB, dB);
    const bool aIsPoint = aa < kPointLengthSquared;
    const bool bIsPoint = cc < kPointLengthSquared;

    // Points are handled first because aa is a divisor further down.
    if (aIsPoint)
    {
        onA = a0;
        onB = bIsPoint ? b0 : NearestOnSegment(b0, dB, a0);
        return;
    }
    if (bIsPoint)
    {
        onB = b0;
        onA = NearestOnSegment(a0, dA, b0);
        return;
    }

    const glm::vec3 w = b0 - a0;
    const float bb = glm::dot(dA, dB);
    // Equals aa * cc times the squared sine of the angle, so the parallel test also depends on
    // length: two segments of length 1 count as parallel below about 18 degrees, two of length 10
    // below about 0.2.
    const float det = aa * cc - bb * bb;
    const float wa = glm::dot(w, dA);
    if (std::fabs(det) < kParallelDeterminant)
    {
        // If both ends of B lie past the same end of A, both fractions clamp to the same value and
        // onA is that end.
        const float s0 = Clamp01(wa / aa);
        const float s1 = Clamp01(glm::dot(b1 - a0, dA) / aa);
        onA = a0 + ((s0 + s1) * 0.5f) * dA;
        onB = NearestOnSegment(b0, dB, onA);
        return;
    }

    // Solves for the infinite lines, where the connecting vector is perpendicular to both. For A
    // from (0,0,0) to (2,0,0) and B from (1,1,1) to (1,3,1), t = -8 / 16 = -0.5 and s = 2 / 4 =
    // 0.5.
    const float t = (bb * wa - aa * glm::dot(w, dB)) / det;
    const float s = (wa + bb * t) / aa;
    const bool sInside = s >= 0.0f && s <= 1.0f;
    const bool tInside = t >= 0.0f && t <= 1.0f;
    if (sInside && tInside)
    {
        onA = a0 + s * dA;
        onB = b0 + t * dB;
        return;
    }
    if (!sInside)
    {
        onA = a0 + Clamp01(s) * dA;
        onB = NearestOnSegment(b0, dB, onA);
        return;
    }
    // Only t is outside here. In the example above it clamps to 0, so onB is (1,1,1) and onA
    // becomes (1,0,0).
    onB = b0 + Clamp01(t) * dB;
    onA = NearestOnSegment(a0, dA, onB);
}
