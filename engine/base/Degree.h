#pragma once

// Rotation angles in degrees, in [0, 360). The y axis of directions points the way the world
// data stores it: the direction (0, -1) is 0 degrees, (1, 0) is 90.

// fmod(540 - angle, 360).
float MirrorRotationDegree(float angle);
// |a - b| folded into [0, 180].
float GetDegreeDifference(float a, float b);

enum EDegreeDirection
{
    DEGREE_DIRECTION_SAME = 0, // never returned; scripts know the name
    DEGREE_DIRECTION_RIGHT = 1,
    DEGREE_DIRECTION_LEFT = 2,
};
// Which way to turn from current towards target: DEGREE_DIRECTION_RIGHT or _LEFT.
int GetRotatingDirection(float current, float target);
// The rotation from a towards b at fraction t along the shorter way; may leave [0, 360).
float GetInterpolatedRotation(float a, float b, float t);
// The heading of the direction (floor(x), floor(y)); 90 for a zero direction.
float GetDegreeFromDirection(float x, float y);
float GetDegreeFromPositions(float x1, float y1, float x2, float y2);
