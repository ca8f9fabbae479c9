#include "HybridCryptInfo.h"

namespace
{
class CReader
{
public:
    CReader(const uint8_t* bytes, std::size_t size) : m_bytes(bytes), m_size(size) {}

    bool U32(uint32_t& value)
    {
        if (m_size - m_position < 4)
            return false;
        const uint8_t* p = m_bytes + m_position;
        value = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
        m_position += 4;
        return true;
    }
    bool U8(uint8_t& value)
    {
        if (m_size - m_position < 1)
            return false;
        value = m_bytes[m_position++];
        return true;
    }
    bool Skip(std::size_t count)
    {
        if (m_size - m_position < count)
            return false;
        m_position += count;
        return true;
    }
    bool Seek(std::size_t position)
    {
        if (position > m_size)
            return false;
        m_position = position;
        return true;
    }
    const uint8_t* Here() const { return m_bytes + m_position; }
    std::size_t Position() const { return m_position; }

private:
    const uint8_t* m_bytes;
    std::size_t m_size;
    std::size_t m_position = 0;
};

void AppendU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (i * 8)));
}
} // namespace

bool ConvertHybridCryptInfo(const uint8_t* bytes, std::size_t size, THybridCryptPayloads& out)
{
    out = {};
    CReader reader(bytes, size);
    uint32_t blockSection = 0;
    uint32_t keyPacks = 0;
    if (!reader.U32(blockSection) || !reader.U32(keyPacks))
        return false;
    AppendU32(out.keys, keyPacks);
    for (uint32_t i = 0; i < keyPacks; ++i)
    {
        uint32_t packHash = 0;
        uint32_t recordCount = 0;
        if (!reader.U32(packHash))
            return false;
        const uint8_t* keyBlock = reader.Here();
        if (!reader.U32(recordCount) || recordCount > size / 36 || !reader.Skip(std::size_t(recordCount) * 36))
            return false;
        const uint32_t keyBlockSize = 4 + recordCount * 36;
        AppendU32(out.keys, keyBlockSize + 4);
        AppendU32(out.keys, packHash);
        out.keys.insert(out.keys.end(), keyBlock, keyBlock + keyBlockSize);
    }

    uint32_t blockPacks = 0;
    if (!reader.Seek(blockSection) || !reader.U32(blockPacks))
        return false;
    uint32_t blockCount = 0;
    AppendU32(out.blocks, 0);
    for (uint32_t i = 0; i < blockPacks; ++i)
    {
        uint32_t packHash = 0;
        uint32_t length = 0;
        uint32_t records = 0;
        if (!reader.U32(packHash) || !reader.U32(length) || !reader.U32(records))
            return false;
        for (uint32_t r = 0; r < records; ++r)
        {
            uint32_t fileHash = 0;
            uint32_t nameLength = 0;
            uint8_t blockLength = 0;
            if (!reader.U32(fileHash) || !reader.U32(nameLength) || !reader.Skip(nameLength) || !reader.U8(blockLength))
                return false;
            const uint8_t* block = reader.Here();
            if (!reader.Skip(blockLength))
                return false;
            AppendU32(out.blocks, packHash);
            AppendU32(out.blocks, fileHash);
            out.blocks.push_back(blockLength);
            out.blocks.insert(out.blocks.end(), block, block + blockLength);
            ++blockCount;
        }
    }
    for (int b = 0; b < 4; ++b)
        out.blocks[b] = static_cast<uint8_t>(blockCount >> (b * 8));
    return true;
}
