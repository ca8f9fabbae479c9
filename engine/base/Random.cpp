#include "base/Random.h"

namespace
{
int32_t s_randomState = 1;
constexpr int32_t kModulus = 2147483647;
constexpr int32_t kMultiplier = 16807;
constexpr int32_t kQuotient = 127773;
constexpr int32_t kRemainder = 2836;
} // namespace

void SetRandomSeed(int32_t seed)
{
    s_randomState = seed;
}

uint32_t RandomNext()
{
    // Schrage's method: 16807 * (s mod q) - r * (s div q), no 64-bit product needed.
    const int32_t hi = s_randomState / kQuotient;
    const int32_t lo = s_randomState % kQuotient;
    int32_t t = kMultiplier * lo - kRemainder * hi;
    if (t <= 0)
        t += kModulus;
    s_randomState = t;
    return static_cast<uint32_t>(t);
}

uint32_t RandomInt(uint32_t min, uint32_t max)
{
    const uint32_t span = max - min + 1u;
    // Over the whole 32-bit range the span wraps to 0: every value is in range already.
    if (span == 0)
        return RandomNext();
    return min + RandomNext() % span;
}

float RandomFloat(float min, float max)
{
    constexpr float kScale = 4.656613e-10f;
    return static_cast<float>(RandomNext()) * kScale * (max - min) + min;
}
