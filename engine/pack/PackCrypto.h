#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The ciphers and hashes behind pack entries of storage types 3, 4 and 5, over plain byte
// buffers. No state; any thread.

// Storage types of a pack entry: how its stored bytes turn into the file's content.
enum EPackStorageType : uint8_t
{
    PACK_STORAGE_RAW = 0,
    PACK_STORAGE_LZO = 1,
    PACK_STORAGE_LZO_ENCRYPTED = 2,
    PACK_STORAGE_PANAMA = 3,
    PACK_STORAGE_HYBRID = 4,
    PACK_STORAGE_HYBRID_WITH_BLOCK = 5,
};

// Bytes of a type-3 entry that go through the cipher; the rest is stored plainly.
inline constexpr uint32_t kPanamaCryptSize = 2048;
inline constexpr std::size_t kPackKeySize = 32;
inline constexpr std::size_t kHybridKeySize = 16;

// h = 0; per byte: h = h * 16777619, h ^= byte (the FNV-1 step from 0).
uint32_t GetPackNameHash(std::string_view bytes);
// The extension of a lower-cased name: the text after the last "." of its last path part; empty
// when a "/" comes first or there is none. The first character is never taken for the dot.
std::string_view GetPackNameExtension(std::string_view lowerName);
// ASCII "A"-"Z" lowered, every other byte as it is.
std::string LowerAscii(std::string_view text);

// Derives the 32-byte Panama key of an entry name (the name as stored).
void DerivePanamaKey(std::string_view entryName, uint8_t key[kPackKeySize]);
// Panama (little-endian) with the name-derived key and the pack key as IV over the first
// min(size, 2048) bytes; the rest is copied. in and out may be the same buffer.
bool PanamaCrypt(std::string_view entryName, const uint8_t packKey[kPackKeySize], const uint8_t* in, uint8_t* out,
                 uint32_t size);

enum EHybridCipher
{
    HYBRID_CIPHER_CAMELLIA = 0,
    HYBRID_CIPHER_TWOFISH = 1,
    HYBRID_CIPHER_XTEA = 2,
};

// CTR mode with the chosen cipher over the whole buffer (XTEA takes the first 8 IV bytes).
// in and out may be the same buffer. False for an unknown cipher id.
bool HybridCrypt(int cipherId, const uint8_t key[kHybridKeySize], const uint8_t iv[kHybridKeySize], const uint8_t* in,
                 uint8_t* out, std::size_t size);

// Fills count bytes from a process-wide random pool seeded from the system's entropy.
void GeneratePackRandomBytes(uint8_t* out, std::size_t count);
