#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// A compressed object ("MCOZ" block): a 20-byte header, then an LZO1X stream, optionally
// enciphered with XTEA under a caller's 128-bit key (four 32-bit words). Header, all
// little-endian u32: magic, enciphered size (0 when plain), compressed size, real size, magic.
// An enciphered block enciphers from offset 16 (inner magic and stream, zero-filled).
//
// Buffers come from a process-wide pool of 64 KiB blocks shared by all threads (the pool is
// locked); a single object is used by one thread at a time. Compressing needs the CLZO
// singleton.
class LZObject
{
public:
    static constexpr uint32_t kFourCC = 0x5A4F434Du; // "MCOZ"
    static constexpr std::size_t kHeaderSize = 20;
    // The largest real size a block may declare. Nothing the client stores comes near it; a
    // larger value is taken for a damaged or hostile block instead of being allocated.
    static constexpr uint32_t kMaxRealSize = 64u * 1024u * 1024u;

    struct THeader
    {
        uint32_t fourCC = 0;
        uint32_t encryptSize = 0;
        uint32_t compressedSize = 0;
        uint32_t realSize = 0;
    };

    LZObject();
    ~LZObject();

    LZObject(const LZObject&) = delete;
    LZObject& operator=(const LZObject&) = delete;

    // Prepares to compress size bytes of data (which must stay alive until Compress returns).
    void BeginCompress(const void* data, uint32_t size);
    bool Compress();
    // Enciphers the compressed block in place; false unless Compress succeeded.
    bool Encrypt(const uint32_t* key);

    // Checks the header of a block of blockLength bytes against that length and prepares the
    // decoded buffer. The block must stay alive until Decompress returns.
    bool BeginDecompress(const void* block, std::size_t blockLength);
    // key is needed only for an enciphered block.
    bool Decompress(const uint32_t* key = nullptr);

    // After compressing: the length of the block to store. Otherwise: the real size.
    uint32_t GetSize() const;
    // Replaces the buffer by an uncleared one of size bytes. When memory runs out this is
    // logged and GetBuffer() is null with a buffer size of 0.
    void AllocBuffer(uint32_t size);
    void Clear();

    uint8_t* GetBuffer() const { return m_buffer.get(); }
    uint32_t GetBufferSize() const { return m_bufferSize; }
    const THeader& GetHeader() const { return m_header; }

    // Number of buffers the pool has ever allocated (64 KiB blocks and large ones alike).
    static std::size_t GetPoolAllocationCount();

private:
    void TakeBuffer(uint32_t size, bool cleared);
    void ReleaseBuffer();
    void StoreHeader();
    bool DecodeStream(const uint8_t* stream, uint32_t length, bool enciphered);

    std::unique_ptr<uint8_t[]> m_buffer;
    uint32_t m_bufferSize = 0;
    // A copy of the header: the caller's block need not outlive the decoded object.
    THeader m_header;
    const uint8_t* m_block = nullptr;
    const uint8_t* m_input = nullptr;
    bool m_isCompressed = false;
};
