#pragma once

#include <cstddef>

namespace platform::net
{
// Fills the buffer from the kernel's random source (getrandom). False when it could not be
// filled completely; the buffer is then zeroed.
bool FillSecureRandom(void* buffer, std::size_t size);

// Overwrites memory in a way the optimiser keeps (for secrets that leave scope).
void WipeMemory(void* buffer, std::size_t size);
} // namespace platform::net
