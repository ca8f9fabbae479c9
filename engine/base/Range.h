#pragma once

inline int MaxInt(int a, int b)
{
    return a > b ? a : b;
}

inline int MinInt(int a, int b)
{
    return a < b ? a : b;
}

inline float MaxFloat(float a, float b)
{
    return a > b ? a : b;
}

inline float MinFloat(float a, float b)
{
    return a < b ? a : b;
}

// With max < min the result is the larger of min and value.
inline int ClampInt(int min, int value, int max)
{
    if (max < min)
        return MaxInt(min, value);
    return MinInt(MaxInt(value, min), max);
}

inline float ClampFloat(float value, float min, float max)
{
    return MinFloat(max, MaxFloat(value, min));
}
