/*
 * Keeps two tables for a pack: keys under the hash of a name's extension, and held-back file tails
 * under the hash of the whole lower-cased name. ReadKeys and ReadBlock fill them from serialized
 * records, GenerateKey and GenerateBlock from random values and file data. RunCipher serves both
 * directions with a cipher id, key and IV that GetKeyInfo derives from the entry name, so
 * enciphering and deciphering must use the same name, though its case may differ.
 */
#include "pack/HybridCryptKeyStore.h"

#include "base/FileBase.h"
#include "base/LogFile.h"
#include "base/Random.h"
#include "pack/CRC32.h"
#include "pack/LZObject.h"

#include <cstring>

namespace
{
uint32_t ReadU32(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}

void AppendU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (i * 8)));
}

void XorWords(const uint8_t* in, uint32_t crc, uint8_t* out)
{
    // The CRC's bytes repeat over the four words, lowest byte first: with 0x11223344, bytes 0, 4,
    // 8 and 12 are XORed with 0x44 and bytes 1, 5, 9 and 13 with 0x33.
    for (int i = 0; i < 16; ++i)
        out[i] = static_cast<uint8_t>(in[i] ^ (crc >> ((i % 4) * 8)));
}

bool RunCipher(const CHybridCryptKeyStore& store, std::string_view entryName, const uint8_t* in, uint32_t size,
               LZObject& out)
{
    int cipherId = 0;
    uint8_t key[16];
    uint8_t iv[16];
    // Looked up before allocating, so a name without a key leaves out as it was.
    if (!store.GetKeyInfo(entryName, cipherId, key, iv))
        return false;
    out.AllocBuffer(size);
    if (size == 0)
        return true;
    if (!out.GetBuffer() || out.GetBufferSize() != size)
        return false;
    return HybridCrypt(cipherId, key, iv, in, out.GetBuffer(), size);
}
} // namespace

uint32_t CHybridCryptKeyStore::ReadKeys(const uint8_t* data, std::size_t length)
{
    if (!data || length < 4)
    {
        TraceError("CHybridCryptKeyStore::ReadKeys: key block of %zu bytes has no record count", length);
        return 0;
    }
    const uint32_t count = ReadU32(data);
    // Dividing keeps a huge count from overflowing a product. With 76 bytes, (76 - 4) / 36 admits
    // at most 2 records; the length check above keeps length - 4 from wrapping.
    if (count > (length - 4) / kKeyRecordSize)
    {
        TraceError("CHybridCryptKeyStore::ReadKeys: %u key records do not fit in %zu bytes", count, length);
        return 0;
    }
    m_keys.clear();
    const uint8_t* record = data + 4;
    for (uint32_t i = 0; i < count; ++i, record += kKeyRecordSize)
    {
        TKeyInfo info;
        std::memcpy(info.key.data(), record + 4, 16);
        std::memcpy(info.iv.data(), record + 20, 16);
        // A hash that occurs twice keeps the later record's key.
        m_keys[ReadU32(record)] = info;
    }
    return static_cast<uint32_t>(4 + count * kKeyRecordSize);
}

uint32_t CHybridCryptKeyStore::ReadBlock(const uint8_t* data, std::size_t length)
{
    // The order matters: data[4] is read only once five bytes are known to be there. A tail of 100
    // bytes needs a length of at least 105.
    if (!data || length < 5 || length - 5 < data[4])
    {
        TraceError("CHybridCryptKeyStore::ReadBlock: block record does not fit in %zu bytes", length);
        return 0;
    }
    const uint32_t size = data[4];
    TBlock& block = m_blocks[ReadU32(data)];
    // An existing block keeps its fileName and gets new bytes. A tail of length 0 is stored, but
    // FindBlock treats it as absent.
    block.bytes.assign(data + 5, data + 5 + size);
    return size + 5;
}

void CHybridCryptKeyStore::AppendKeys(std::vector<uint8_t>& out) const
{
    AppendU32(out, static_cast<uint32_t>(m_keys.size()));
    for (const auto& [hash, info] : m_keys)
    {
        AppendU32(out, hash);
        out.insert(out.end(), info.key.begin(), info.key.end());
        out.insert(out.end(), info.iv.begin(), info.iv.end());
    }
}

// Each record also holds the stored name, between the hash and the tail, so ReadBlock does not
// parse this format.
void CHybridCryptKeyStore::AppendBlocks(std::vector<uint8_t>& out) const
{
    AppendU32(out, static_cast<uint32_t>(m_blocks.size()));
    for (const auto& [hash, block] : m_blocks)
    {
        AppendU32(out, hash);
        AppendU32(out, static_cast<uint32_t>(block.fileName.size()));
        out.insert(out.end(), block.fileName.begin(), block.fileName.end());
        out.push_back(static_cast<uint8_t>(block.bytes.size()));
        out.insert(out.end(), block.bytes.begin(), block.bytes.end());
    }
}

bool CHybridCryptKeyStore::WriteKeys(CFileBase& file) const
{
    std::vector<uint8_t> bytes;
    AppendKeys(bytes);
    return file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

bool CHybridCryptKeyStore::WriteBlocks(CFileBase& file) const
{
    std::vector<uint8_t> bytes;
    AppendBlocks(bytes);
    return file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

bool CHybridCryptKeyStore::GetKeyInfo(std::string_view entryName, int& cipherId, uint8_t key[16], uint8_t iv[16]) const
{
    const std::string lower = LowerAscii(entryName);
    const auto found = m_keys.find(GetPackNameHash(GetPackNameExtension(lower)));
    if (found == m_keys.end())
        return false;
    const uint32_t crc = GetCRC32(lower.data(), lower.size());
    // Gives 0, 1 or 2, so files that share an extension key can still differ in cipher id.
    cipherId = static_cast<int>(crc % 3);
    XorWords(found->second.key.data(), crc, key);
    XorWords(found->second.iv.data(), crc, iv);
    return true;
}

// The pointer refers to the store's own bytes and holds only until that block is replaced, taken
// or destroyed with the store.
bool CHybridCryptKeyStore::FindBlock(uint32_t fileHash, const uint8_t** bytes, uint32_t* size) const
{
    const auto found = m_blocks.find(fileHash);
    if (found == m_blocks.end() || found->second.bytes.empty())
        return false;
    *bytes = found->second.bytes.data();
    *size = static_cast<uint32_t>(found->second.bytes.size());
    return true;
}

bool CHybridCryptKeyStore::Decrypt(std::string_view entryName, const uint8_t* in, uint32_t size, LZObject& out) const
{
    return RunCipher(*this, entryName, in, size, out);
}

bool CHybridCryptKeyStore::Encrypt(std::string_view entryName, const uint8_t* in, uint32_t size, LZObject& out) const
{
    return RunCipher(*this, entryName, in, size, out);
}

bool CHybridCryptKeyStore::GenerateKey(std::string_view entryName)
{
    const std::string lower = LowerAscii(entryName);
    const uint32_t hash = GetPackNameHash(GetPackNameExtension(lower));
    // An existing key stays, since entries already enciphered under it would not decipher with a
    // new one.
    if (m_keys.find(hash) != m_keys.end())
        return false;
    TKeyInfo info;
    GeneratePackRandomBytes(info.key.data(), info.key.size());
    GeneratePackRandomBytes(info.iv.data(), info.iv.size());
    m_keys[hash] = info;
    return true;
}

bool CHybridCryptKeyStore::GenerateBlock(std::string_view entryName, std::string_view storedName, const uint8_t* data,
                                         uint32_t size, const uint8_t** outData, uint32_t* outSize)
{
    const std::string lower = LowerAscii(entryName);
    const uint32_t hash = GetPackNameHash(lower);
    if (m_blocks.find(hash) != m_blocks.end())
        return false;
    TBlock& block = m_blocks[hash];
    block.fileName = storedName;
    uint32_t heldBack = RandomInt(kMinHeldBack, kMaxHeldBack);
    if (size < heldBack)
    {
        if (size < 2)
            return false;
        heldBack = size - 1;
    }
    // Of 1000 bytes with a tail of 100, bytes 900 to 999 are copied into the block and outSize is
    // 900. outData points into the caller's data, which must outlive its use.
    block.bytes.assign(data + size - heldBack, data + size);
    *outData = data;
    *outSize = size - heldBack;
    return true;
}

bool CHybridCryptKeyStore::TakeBlock(uint32_t fileHash, TBlock& out)
{
    const auto found = m_blocks.find(fileHash);
    if (found == m_blocks.end())
        return false;
    // Moved out before erase destroys the entry. With the entry gone, GenerateBlock accepts the
    // name again.
    out = std::move(found->second);
    m_blocks.erase(found);
    return true;
}
