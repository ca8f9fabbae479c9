#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The hybrid-crypt info file the pack manager writes (key stores and held-back blocks of
// every pack) turned back into the two payloads the servers send: the key records of
// packet 152 and the block records of packet 153, so a tool can feed them to the manager
// exactly as the network does. False when the file is malformed (every field is bounded).
struct THybridCryptPayloads
{
    std::vector<uint8_t> keys;   // u32 count, then (u32 size, u32 pack hash, key block)
    std::vector<uint8_t> blocks; // u32 count, then (u32 pack hash, u32 file hash, u8 L, L bytes)
};

bool ConvertHybridCryptInfo(const uint8_t* bytes, std::size_t size, THybridCryptPayloads& out);
