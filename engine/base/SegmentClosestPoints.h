#pragma once

#include <glm/vec3.hpp>

// Closest points of lines and segments. A segment is a start point P and a direction D
// (end = P + D); a fraction t names the point P + t * D.

// The point of the line (unclamped) or segment nearest to q, and its fraction in t. When
// epsilon exceeds |D|^2 the segment counts as the point P and t is left as it was.
glm::vec3 GetClosestPointOnLine(const glm::vec3& p, const glm::vec3& d, const glm::vec3& q, bool unclamped,
                                float epsilon, float& t);

// Corrects the closest points of segment 0 (p0, d0) and segment 1 (p1, d1) whose fractions s
// and t were found for the infinite lines: a fraction outside [0, 1] is clamped and the other
// point follows it (s and t are updated). False, with nothing changed, when both fractions lie
// inside already.
bool GetSegmentClosestPointsClamped(const glm::vec3& p0, const glm::vec3& d0, const glm::vec3& p1, const glm::vec3& d1,
                                    float& s, float& t, float epsilon, glm::vec3& onA, glm::vec3& onB);

// The closest points of two parallel segments, each given by its start, end and direction (end
// minus start). When bIsPoint is set segment B is its start point alone.
void GetSegmentClosestPointsByEndpoints(const glm::vec3& aStart, const glm::vec3& aEnd, const glm::vec3& aDirection,
                                        const glm::vec3& bStart, const glm::vec3& bEnd, const glm::vec3& bDirection,
                                        bool bIsPoint, float epsilon, glm::vec3& onA, glm::vec3& onB);

// The point on segment A (a0 to a1) and the point on segment B (b0 to b1) nearest to each
// other. A segment shorter than 0.1 counts as its start point; nearly parallel segments meet
// in the middle of B's shadow on A.
void SegmentToSegmentClosestPoints(const glm::vec3& a0, const glm::vec3& a1, const glm::vec3& b0, const glm::vec3& b1,
                                   glm::vec3& onA, glm::vec3& onB);
