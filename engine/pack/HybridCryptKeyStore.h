#pragma once

#include "pack/PackCrypto.h"

#include <boost/unordered_map.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CFileBase;
class LZObject;

// One pack's hybrid-cipher material: a 16-byte key and IV per file extension (from the
// server's key blocks, or made by the pack writer) and the tails held back from type-5 files
// (from the server's block records, or cut off by the writer).
//
// Not locked itself: the pack manager fills and reads it under its lock.
class CHybridCryptKeyStore
{
public:
    static constexpr std::size_t kKeyRecordSize = 4 + 16 + 16;
    // The largest tail the writer holds back; a block record carries its length in one byte.
    static constexpr uint32_t kMinHeldBack = 64;
    static constexpr uint32_t kMaxHeldBack = 128;

    struct TKeyInfo
    {
        std::array<uint8_t, 16> key{};
        std::array<uint8_t, 16> iv{};
    };

    struct TBlock
    {
        std::string fileName; // recorded by the writer only
        std::vector<uint8_t> bytes;
    };

    // Replaces the extension keys by the records of a key block of length bytes (u32 count R,
    // then R records of hash, key, IV). Returns the bytes consumed (4 + 36 R), or 0 when the
    // block is shorter than its count says (logged; the keys are left as they were).
    uint32_t ReadKeys(const uint8_t* data, std::size_t length);
    // Stores one block record (u32 file hash, u8 length L, L bytes) of length bytes. Returns
    // L + 5, or 0 when the record does not fit (logged, nothing stored).
    uint32_t ReadBlock(const uint8_t* data, std::size_t length);

    // Key block and block-file formats, appended to out (map order).
    void AppendKeys(std::vector<uint8_t>& out) const;
    void AppendBlocks(std::vector<uint8_t>& out) const;
    bool WriteKeys(CFileBase& file) const;
    bool WriteBlocks(CFileBase& file) const;

    // The cipher id, per-file key and IV of an entry name; false when its extension has no key.
    bool GetKeyInfo(std::string_view entryName, int& cipherId, uint8_t key[16], uint8_t iv[16]) const;
    // The held-back tail of a file (name hash of the lower-cased entry name); false when there
    // is none or it is empty.
    bool FindBlock(uint32_t fileHash, const uint8_t** bytes, uint32_t* size) const;

    // The hybrid cipher over size bytes into out (allocated to size bytes); Encrypt is the same
    // CTR operation. False when the extension has no key.
    bool Decrypt(std::string_view entryName, const uint8_t* in, uint32_t size, LZObject& out) const;
    bool Encrypt(std::string_view entryName, const uint8_t* in, uint32_t size, LZObject& out) const;

    // Writer: a random key and IV for the name's extension when it has none; true when made.
    bool GenerateKey(std::string_view entryName);
    // Writer: holds back the last 64-128 bytes of the data (at most size - 1) as the file's
    // block. False when the file already has a block or has fewer than 2 bytes.
    bool GenerateBlock(std::string_view entryName, std::string_view storedName, const uint8_t* data, uint32_t size,
                       const uint8_t** outData, uint32_t* outSize);

    // Test and tool access.
    void SetKey(uint32_t extensionHash, const TKeyInfo& info) { m_keys[extensionHash] = info; }
    void SetBlock(uint32_t fileHash, std::vector<uint8_t> bytes) { m_blocks[fileHash].bytes = std::move(bytes); }
    // Writer: takes a file's block record out (to replace the file), or puts one back.
    bool TakeBlock(uint32_t fileHash, TBlock& out);
    void RestoreBlock(uint32_t fileHash, TBlock block) { m_blocks[fileHash] = std::move(block); }
    bool IsKeysEmpty() const { return m_keys.empty(); }
    bool IsBlocksEmpty() const { return m_blocks.empty(); }
    std::size_t GetKeyCount() const { return m_keys.size(); }
    std::size_t GetBlockCount() const { return m_blocks.size(); }

private:
    boost::unordered_map<uint32_t, TKeyInfo> m_keys;
    boost::unordered_map<uint32_t, TBlock> m_blocks;
};
