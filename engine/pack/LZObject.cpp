/*
 * Compresses data into framed LZO1X blocks, with optional XTEA, and decodes them again.
 * Compression runs BeginCompress, Compress, then Encrypt if wanted, and builds the block in
 * m_buffer. Decoding runs BeginDecompress, which checks the header and allocates, then Decompress,
 * which writes the plain data to m_buffer. Both Begin methods start from Clear, so nothing of an
 * earlier use carries over. Buffers come from BufferPool, which tells shared blocks from
 * individual ones by the requested size.
 */
#include "pack/LZObject.h"

#include "base/LogFile.h"
#include "pack/LZO.h"
#include "pack/Xtea.h"

#include <lzo/lzo1x.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace
{
constexpr uint32_t kPoolBlockSize = 65536;
constexpr uint32_t kScratchSize = 8192;
constexpr std::size_t kInnerMagicOffset = 16;

// Free 64 KiB blocks, reused by small objects on any thread. Never trimmed.
class BufferPool
{
public:
    std::unique_ptr<uint8_t[]> Take(uint32_t size, bool cleared)
    {
        // A pooled block is 64 KiB whatever was asked, and just the requested bytes are cleared;
        // the rest may hold an earlier user's data. 65535 bytes come from the pool, 65536 get
        // their own allocation.
        if (size < kPoolBlockSize)
        {
            std::unique_ptr<uint8_t[]> block = Pop();
            if (!block)
                block = Allocate(kPoolBlockSize);
            if (block && cleared)
                std::memset(block.get(), 0, size);
            return block;
        }
        auto block = Allocate(size);
        if (block && cleared)
            std::memset(block.get(), 0, size);
        return block;
    }

    void Give(std::unique_ptr<uint8_t[]> block, uint32_t recordedSize)
    {
        // The recorded size says where the buffer came from. Large ones are freed here when block
        // goes out of scope, since the pool would otherwise hold their memory until exit.
        if (!block || recordedSize >= kPoolBlockSize)
            return;
        std::lock_guard lock(m_lock);
        m_free.push_back(std::move(block));
    }

    std::size_t AllocationCount() const { return m_allocations.load(); }

private:
    std::unique_ptr<uint8_t[]> Pop()
    {
        std::lock_guard lock(m_lock);
        if (m_free.empty())
            return nullptr;
        auto block = std::move(m_free.back());
        m_free.pop_back();
        return block;
    }

    std::unique_ptr<uint8_t[]> Allocate(uint32_t size)
    {
        try
        {
            auto block = std::make_unique_for_overwrite<uint8_t[]>(size);
            ++m_allocations;
            return block;
        }
        catch (const std::bad_alloc&)
        {
            TraceError("LZObject: cannot allocate %u bytes", size);
            return nullptr;
        }
    }

    std::mutex m_lock;
    std::vector<std::unique_ptr<uint8_t[]>> m_free;
    std::atomic<std::size_t> m_allocations{0};
};

// Outlives every static object that may still hold a buffer at exit.
BufferPool& Pool()
{
    static BufferPool& pool = *new BufferPool;
    return pool;
}

uint32_t LoadLE(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void StoreLE(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// Room for the block at its largest: header, LZO1X's worst-case expansion and the cipher's
// fill, and never less than the customary size / 64 + size + 47.
uint64_t CompressBufferSize(uint32_t size)
{
    const uint64_t customary = uint64_t(size) / 64 + size + 47;
    const uint64_t worstStream = uint64_t(size) + size / 16 + 64 + 3;
    // 19 is what Encrypt adds to the stream length, and 7 the most that filling up to eight-byte
    // units can add. For 6400 bytes this gives 20 + 6867 + 26 = 6913, against 6547 for the
    // customary size.
    const uint64_t worstBlock = LZObject::kHeaderSize + worstStream + 19 + 7;
    return std::max(customary, worstBlock);
}
} // namespace

LZObject::LZObject() = default;

LZObject::~LZObject()
{
    Clear();
}

void LZObject::TakeBuffer(uint32_t size, bool cleared)
{
    ReleaseBuffer();
    m_buffer = Pool().Take(size, cleared);
    m_bufferSize = m_buffer ? size : 0;
}

void LZObject::ReleaseBuffer()
{
    Pool().Give(std::move(m_buffer), m_bufferSize);
    m_buffer.reset();
    m_bufferSize = 0;
}

void LZObject::Clear()
{
    ReleaseBuffer();
    m_header = {};
    m_block = nullptr;
    m_input = nullptr;
    m_isCompressed = false;
}

// The header stays as it was, so GetSize does not reflect this size; GetBufferSize does.
void LZObject::AllocBuffer(uint32_t size)
{
    TakeBuffer(size, false);
}

std::size_t LZObject::GetPoolAllocationCount()
{
    return Pool().AllocationCount();
}

// Writes offsets 0 to 15 only. The enciphered region starts at 16, so Encrypt can store the new
// size after enciphering.
void LZObject::StoreHeader()
{
    uint8_t* const p = m_buffer.get();
    StoreLE(p, m_header.fourCC);
    StoreLE(p + 4, m_header.encryptSize);
    StoreLE(p + 8, m_header.compressedSize);
    StoreLE(p + 12, m_header.realSize);
}

void LZObject::BeginCompress(const void* data, uint32_t size)
{
    Clear();
    const uint64_t bufferSize = CompressBufferSize(size);
    if (bufferSize > UINT32_MAX)
    {
        TraceError("LZObject: %u bytes are too many to compress", size);
        return;
    }
    // Zeroed because Encrypt also enciphers bytes past the end of the stream, which could
    // otherwise be leftovers of the block's earlier user.
    TakeBuffer(static_cast<uint32_t>(bufferSize), true);
    m_header = {kFourCC, 0, 0, size};
    StoreHeader();
    m_input = static_cast<const uint8_t*>(data);
}

bool LZObject::Compress()
{
    CLZO* const lzo = CLZO::InstancePtr();
    if (!m_buffer || !lzo || !lzo->GetVuvaMemory() || (!m_input && m_header.realSize > 0))
    {
        TraceError("LZO: lzo1x_999_compress failed");
        return false;
    }
    // Repeats the magic where the enciphered region begins; Decompress looks for it there to
    // recognise the right key.
    StoreLE(m_buffer.get() + kInnerMagicOffset, kFourCC);

    lzo_uint outLength = m_bufferSize - kHeaderSize;
    int result;
    {
        // The work memory is shared between objects, so the lock spans the compressor call and
        // nothing else.
        const auto lock = lzo->LockWorkMemory();
        result = lzo1x_999_compress(m_input, m_header.realSize, m_buffer.get() + kHeaderSize, &outLength,
                                    lzo->GetVuvaMemory());
    }
    if (result != LZO_E_OK)
    {
        TraceError("LZO: lzo1x_999_compress failed");
        return false;
    }
    m_header.compressedSize = static_cast<uint32_t>(outLength);
    StoreHeader();
    m_isCompressed = true;
    return true;
}

bool LZObject::Encrypt(const uint32_t* key)
{
    if (!m_isCompressed || !key)
        return false;
    uint8_t* const region = m_buffer.get() + kInnerMagicOffset;
    // The 19 bytes are the inner magic and 15 of the zeros after the stream: a stream of 100 bytes
    // passes 119.
    m_header.encryptSize = XteaEncryptBuffer(region, region, key, m_header.compressedSize + 19);
    StoreHeader();
    return true;
}

bool LZObject::BeginDecompress(const void* block, std::size_t blockLength)
{
    Clear();
    if (!block)
    {
        TraceError("LZObject: pvIn is nullptr");
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(block);
    if (blockLength < kHeaderSize || LoadLE(bytes) != kFourCC)
    {
        TraceError("LZObject: not a valid data");
        return false;
    }

    const THeader header{LoadLE(bytes), LoadLE(bytes + 4), LoadLE(bytes + 8), LoadLE(bytes + 12)};
    if (header.encryptSize != 0)
    {
        // The enciphered region starts at the inner magic and holds the magic and the stream.
        const bool whole = header.encryptSize % 8 == 0;
        const bool inside = kInnerMagicOffset + uint64_t(header.encryptSize) <= blockLength;
        // The 4 is the inner magic. A 100-byte stream with an enciphered size of 120 passes in a
        // block of at least 136 bytes. The 64-bit sums keep huge header values from wrapping round
        // to small ones.
        const bool holdsStream = uint64_t(header.compressedSize) + 4 <= header.encryptSize;
        if (!whole || !inside || !holdsStream)
        {
            TraceError("LZObject: enciphered size %u does not fit a block of %zu bytes (compressed size %u)",
                       header.encryptSize, blockLength, header.compressedSize);
            return false;
        }
    }
    else if (kHeaderSize + uint64_t(header.compressedSize) > blockLength)
    {
        TraceError("LZObject: compressed size %u does not fit a block of %zu bytes", header.compressedSize,
                   blockLength);
        return false;
    }
    if (header.realSize > kMaxRealSize)
    {
        TraceError("LZObject: real size %u is larger than the limit of %u bytes", header.realSize, kMaxRealSize);
        return false;
    }

    m_header = header;
    m_block = bytes;
    m_input = bytes + kHeaderSize;
    // A real size of 0 still gets a pooled block, so a null buffer means that memory ran out.
    TakeBuffer(header.realSize, true);
    return m_buffer != nullptr;
}

bool LZObject::DecodeStream(const uint8_t* stream, uint32_t length, bool enciphered)
{
    lzo_uint outLength = m_header.realSize;
    // The bounds-checked decoder takes the buffer's capacity in outLength and returns the length
    // produced, so a damaged stream cannot write past m_buffer. After a failure the buffer may
    // hold partial output.
    const int result = lzo1x_decompress_safe(stream, length, m_buffer.get(), &outLength, nullptr);
    if (result != LZO_E_OK)
    {
        if (enciphered)
            TraceError("LZObject: Decompress failed(decrypt) ret %d\n", result);
        else
            TraceError("LZObject: Decompress failed : ret %d, CompressedSize %d\n", result,
                       static_cast<int>(m_header.compressedSize));
        return false;
    }
    if (outLength != m_header.realSize)
    {
        TraceError("LZObject: Size differs");
        return false;
    }
    return true;
}

bool LZObject::Decompress(const uint32_t* key)
{
    if (!m_block || !m_buffer)
    {
        TraceError("LZObject: pvIn is nullptr");
        return false;
    }
    if (m_header.encryptSize == 0)
        return DecodeStream(m_input, m_header.compressedSize, false);

    if (!key)
    {
        TraceError("LZObject: key incorrect");
        return false;
    }
    // Small regions are deciphered on the stack: no allocation, nothing shared between threads.
    std::array<uint8_t, kScratchSize> scratch;
    std::vector<uint8_t> large;
    uint8_t* region = scratch.data();
    if (m_header.encryptSize >= kScratchSize)
    {
        large.resize(m_header.encryptSize);
        region = large.data();
    }
    XteaDecryptBuffer(region, m_block + kInnerMagicOffset, key, m_header.encryptSize);
    if (LoadLE(region) != kFourCC)
    {
        TraceError("LZObject: key incorrect");
        return false;
    }
    // Passes the stream length without the fill, because the decoder reports an error when input
    // is left after the end of the stream.
    return DecodeStream(region + 4, m_header.compressedSize, true);
}

uint32_t LZObject::GetSize() const
{
    if (!m_isCompressed)
        return m_header.realSize;
    // Counted from the header's end although the region starts at 16: an enciphered size of 120
    // gives 140, four bytes past the region's end at 136. CompressBufferSize leaves room for them.
    if (m_header.encryptSize != 0)
        return static_cast<uint32_t>(kHeaderSize) + m_header.encryptSize;
    return static_cast<uint32_t>(kHeaderSize) + m_header.compressedSize;
}
