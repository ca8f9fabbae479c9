#pragma once

#include <cstdint>

// XTEA (32 cycles) over a buffer, each 8-byte block on its own, the two halves of a block and
// the four key words read as little-endian 32-bit words. Destination and source may be the
// same buffer. Both return size raised to the next multiple of 8.

// Sets the source bytes from size up to the next multiple of 8 to zero before enciphering, so
// the source (and the destination) must have room for the raised size.
uint32_t XteaEncryptBuffer(void* destination, void* source, const uint32_t* key, uint32_t size);
// Deciphers the raised size; source and destination must hold it.
uint32_t XteaDecryptBuffer(void* destination, const void* source, const uint32_t* key, uint32_t size);
