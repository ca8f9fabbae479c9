#pragma once

#include "graphics/GraphicBase.h"

// Moves a value from a start to an end over a duration with a speed that falls linearly to zero,
// one step per frame. The actor physics reads how far the value moved in the last step
// (GetValue minus GetPreviousValue); once the time is up both are 0, so the step is 0.
class CEaseOutInterpolation
{
public:
    CEaseOutInterpolation() = default;
    virtual ~CEaseOutInterpolation() = default;

    // A duration of (almost) zero becomes 0.01 seconds. Always true.
    bool Setup(float start, float end, float duration);
    void Interpolate(float elapsedSeconds);
    bool isPlaying() const { return m_remainingTime > 0.0f; }
    void Clear();

    float GetValue() const { return m_value; }
    // The value before the last step.
    float GetPreviousValue() const { return m_previousValue; }

private:
    float m_remainingTime = 0.0f;
    float m_value = 0.0f;
    float m_velocity = 0.0f;
    float m_acceleration = 0.0f;
    float m_startValue = 0.0f;
    float m_previousValue = 0.0f;
};

// (b - a) x t + a.
float Lerp(float a, float b, float t);
// The distance of the two points on the ground plane, with each difference truncated to whole
// units first.
float GetPixelDistance2D(const TPixelPosition& a, const TPixelPosition& b);
// The 50-unit cell of a position (each coordinate divided by 50, truncated).
void PositionToCell50(float x, float y, int* cellX, int* cellY);
