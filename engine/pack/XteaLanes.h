#pragma once

#include <cstddef>
#include <cstdint>

// Deciphering of whole runs of XTEA blocks. The blocks are independent, so several go through
// the rounds side by side in vector lanes. Every form gives the bytes of the one-block form;
// XteaDecryptBuffer picks the widest the processor has.
namespace xtea
{
constexpr uint32_t kCycles = 32;

// The per-round key terms of deciphering: for round r (counting down from the last),
// `z[r]` is added in the z step and `y[r]` in the y step.
struct TRoundKeys
{
    uint32_t z[kCycles];
    uint32_t y[kCycles];
};

void MakeDecipherRoundKeys(const uint32_t key[4], TRoundKeys* keys);

// Each deciphers `blocks` 8-byte blocks from `source` into `destination` (which may be the
// same buffer) and returns how many it did: the vector forms stop at a multiple of their
// width and leave the rest to the caller.
std::size_t DecipherBlocksScalar(uint8_t* destination, const uint8_t* source, std::size_t blocks,
                                 const TRoundKeys& keys);
std::size_t DecipherBlocksSse2(uint8_t* destination, const uint8_t* source, std::size_t blocks, const TRoundKeys& keys);
std::size_t DecipherBlocksAvx2(uint8_t* destination, const uint8_t* source, std::size_t blocks, const TRoundKeys& keys);
bool ProcessorHasAvx2();
} // namespace xtea
