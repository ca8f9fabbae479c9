#pragma once

#include <cstdint>

// Process-wide Park-Miller minimal standard generator. Main thread only.
void SetRandomSeed(int32_t seed);
uint32_t RandomNext();
// min + RandomNext() % (max - min + 1); the full 0..2^32-1 range returns RandomNext() itself.
uint32_t RandomInt(uint32_t min, uint32_t max);
float RandomFloat(float min, float max);
