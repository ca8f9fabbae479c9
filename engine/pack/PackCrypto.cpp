/*
 * Turns entry names into hashes and Panama keys, and runs the two entry ciphers over the caller's
 * buffers. PanamaCrypt builds its key from the entry name through DerivePanamaKey and HashPrefix
 * and uses the pack key as the IV, while HybridCrypt takes key and IV ready-made and picks a
 * cipher by id. Both combine the data with a keystream, so the same call enciphers and deciphers,
 * and both report a Crypto++ exception through TraceError and return false. The random pool is the
 * one object shared between calls, and a mutex guards it.
 */
#include "pack/PackCrypto.h"

#include "base/LogFile.h"
#include "pack/CRC32.h"

#include <crypto++/camellia.h>
#include <crypto++/modes.h>
#include <crypto++/osrng.h>
#include <crypto++/panama.h>
#include <crypto++/ripemd.h>
#include <crypto++/sha.h>
#include <crypto++/tea.h>
#include <crypto++/tiger.h>
#include <crypto++/twofish.h>
#include <crypto++/whrlpool.h>

#include <cstring>
#include <mutex>

namespace
{
// Writes the first 16 bytes of the hash chosen by selector of the name into out.
void HashPrefix(int selector, std::string_view name, uint8_t* out, const int order[4])
{
    const auto* bytes = reinterpret_cast<const CryptoPP::byte*>(name.data());
    // Sized for Whirlpool, the longest digest at 64 bytes. Tiger gives 24, SHA-1 20 and RIPEMD-128
    // exactly 16, so the 16 bytes copied out are filled in every case.
    uint8_t digest[64];
    switch (order[selector & 3])
    {
    case 0: CryptoPP::Whirlpool().CalculateDigest(digest, bytes, name.size()); break;
    case 1: CryptoPP::Tiger().CalculateDigest(digest, bytes, name.size()); break;
    case 2: CryptoPP::SHA1().CalculateDigest(digest, bytes, name.size()); break;
    default: CryptoPP::RIPEMD128().CalculateDigest(digest, bytes, name.size()); break;
    }
    std::memcpy(out, digest, 16);
}

enum
{
    // These values must match the bare case numbers in HashPrefix, where RIPEMD-128 is the default
    // branch.
    HASH_WHIRLPOOL = 0,
    HASH_TIGER = 1,
    HASH_SHA1 = 2,
    HASH_RIPEMD128 = 3,
};

template <typename TCipher>
bool RunCtr(const uint8_t* key, const uint8_t* iv, const uint8_t* in, uint8_t* out, std::size_t size)
{
    typename CryptoPP::CTR_Mode<TCipher>::Encryption cipher;
    // The IV length follows the cipher's block: 16 bytes for Camellia and Twofish, 8 for XTEA.
    cipher.SetKeyWithIV(key, kHybridKeySize, iv, TCipher::BLOCKSIZE);
    cipher.ProcessData(out, in, size);
    return true;
}
} // namespace

uint32_t GetPackNameHash(std::string_view bytes)
{
    uint32_t hash = 0;
    for (const char c : bytes)
    {
        // Unsigned wrap-around is part of the hash. From 0 the first product is 0, so "a" hashes
        // to 0x61, and leading zero bytes leave the hash at 0.
        hash *= 16777619u;
        hash ^= static_cast<uint8_t>(c);
    }
    return hash;
}

std::string_view GetPackNameExtension(std::string_view lowerName)
{
    // Index 0 is never looked at, so ".cfg" has no extension; "a.tar.gz" gives "gz" and "a.b/c"
    // gives nothing.
    for (std::size_t i = lowerName.size(); i-- > 1;)
    {
        if (lowerName[i] == '/')
            return {};
        // The result points into the caller's characters and lives no longer than they do.
        if (lowerName[i] == '.')
            return lowerName.substr(i + 1);
    }
    return {};
}

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

void DerivePanamaKey(std::string_view entryName, uint8_t key[kPackKeySize])
{
    static constexpr int kFirstOrder[4] = {HASH_WHIRLPOOL, HASH_TIGER, HASH_SHA1, HASH_RIPEMD128};
    static constexpr int kSecondOrder[4] = {HASH_SHA1, HASH_RIPEMD128, HASH_WHIRLPOOL, HASH_TIGER};
    const uint32_t crc = GetCRC32(entryName.data(), entryName.size());
    HashPrefix(static_cast<int>(crc % 4), entryName, key, kFirstOrder);
    // The first half of the key selects the hash of the second half, so the two calls cannot be
    // swapped. With crc % 4 = 1 Tiger fills bytes 0 to 15; if key[0] is then 6, 6 % 4 = 2 picks
    // Whirlpool for bytes 16 to 31.
    const uint32_t word = key[0] | (key[1] << 8) | (key[2] << 16) | (uint32_t(key[3]) << 24);
    HashPrefix(static_cast<int>(word % 4), entryName, key + 16, kSecondOrder);
}

bool PanamaCrypt(std::string_view entryName, const uint8_t packKey[kPackKeySize], const uint8_t* in, uint8_t* out,
                 uint32_t size)
{
    const uint32_t cryptSize = size < kPanamaCryptSize ? size : kPanamaCryptSize;
    uint8_t key[kPackKeySize];
    DerivePanamaKey(entryName, key);
    try
    {
        CryptoPP::PanamaCipher<CryptoPP::LittleEndian>::Encryption cipher;
        cipher.SetKeyWithIV(key, sizeof(key), packKey, kPackKeySize);
        cipher.ProcessData(out, in, cryptSize);
    }
    catch (const CryptoPP::Exception& error)
    {
        TraceError("PanamaCrypt: %s", error.what());
        return false;
    }
    // In place, the tail is already where it belongs. Otherwise a 5000-byte entry has 2048 bytes
    // ciphered and 2952 copied here.
    if (out != in && size > cryptSize)
        std::memcpy(out + cryptSize, in + cryptSize, size - cryptSize);
    return true;
}

bool HybridCrypt(int cipherId, const uint8_t key[kHybridKeySize], const uint8_t iv[kHybridKeySize], const uint8_t* in,
                 uint8_t* out, std::size_t size)
{
    // An empty buffer skips the cipher, so the id is checked here to give the same answer as for a
    // full one.
    if (size == 0)
        return cipherId >= HYBRID_CIPHER_CAMELLIA && cipherId <= HYBRID_CIPHER_XTEA;
    try
    {
        switch (cipherId)
        {
        case HYBRID_CIPHER_CAMELLIA: return RunCtr<CryptoPP::Camellia>(key, iv, in, out, size);
        case HYBRID_CIPHER_TWOFISH: return RunCtr<CryptoPP::Twofish>(key, iv, in, out, size);
        case HYBRID_CIPHER_XTEA: return RunCtr<CryptoPP::XTEA>(key, iv, in, out, size);
        default: return false;
        }
    }
    catch (const CryptoPP::Exception& error)
    {
        TraceError("HybridCrypt: %s", error.what());
        return false;
    }
}

void GeneratePackRandomBytes(uint8_t* out, std::size_t count)
{
    static std::mutex lock;
    static CryptoPP::AutoSeededRandomPool pool;
    // The pool changes its state on each draw, so threads must take turns.
    const std::lock_guard guard(lock);
    pool.GenerateBlock(out, count);
}
