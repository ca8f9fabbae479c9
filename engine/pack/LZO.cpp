/*
 * Initializes the LZO library, owns the compressor's work memory and wraps LZObject's
 * begin-and-run pairs in single calls.
 */
#include "pack/LZO.h"

#include "base/LogFile.h"
#include "pack/LZObject.h"

#include <lzo/lzo1x.h>

static_assert(CLZO::kWorkMemorySize == LZO1X_999_MEM_COMPRESS);

#include <new>

CLZO::CLZO()
{
    if (lzo_init() != LZO_E_OK)
    {
        TraceError("LZO: cannot initialize");
        // Leaves the work memory null, which makes LZObject::Compress refuse.
        return;
    }
    try
    {
        m_workMemory = std::make_unique_for_overwrite<uint8_t[]>(kWorkMemorySize);
    }
    catch (const std::bad_alloc&)
    {
        TraceError("LZO: cannot alloc memory");
    }
}

CLZO::~CLZO() = default;

bool CLZO::CompressMemory(LZObject& object, const void* data, uint32_t size)
{
    object.BeginCompress(data, size);
    // BeginCompress returns nothing; data too large to compress shows up as a failed Compress,
    // which finds no buffer.
    return object.Compress();
}

bool CLZO::CompressEncryptedMemory(LZObject& object, const void* data, uint32_t size, const uint32_t* key)
{
    object.BeginCompress(data, size);
    return object.Compress() && object.Encrypt(key);
}

bool CLZO::Decompress(LZObject& object, const void* block, std::size_t blockLength, const uint32_t* key)
{
    return object.BeginDecompress(block, blockLength) && object.Decompress(key);
}
