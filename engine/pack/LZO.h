#pragma once

#include "base/Singleton.h"

#include <cstdint>
#include <memory>
#include <mutex>

class LZObject;

// The LZO library's set-up and the lzo1x_999 compressor's work memory. Created at start-up
// before the pack manager; lives until exit.
class CLZO : public CSingleton<CLZO>
{
public:
    static constexpr std::size_t kWorkMemorySize = 458752;

    CLZO();
    ~CLZO() override;

    bool CompressMemory(LZObject& object, const void* data, uint32_t size);
    bool CompressEncryptedMemory(LZObject& object, const void* data, uint32_t size, const uint32_t* key);
    // Decodes a block of blockLength bytes; key is used only when the block is enciphered.
    bool Decompress(LZObject& object, const void* block, std::size_t blockLength, const uint32_t* key = nullptr);

    // The work memory; null when it could not be allocated. Hold LockWorkMemory() while using
    // it: the compressor may run on more than one thread.
    uint8_t* GetVuvaMemory() const { return m_workMemory.get(); }
    std::unique_lock<std::mutex> LockWorkMemory() { return std::unique_lock(m_workMemoryLock); }

private:
    std::unique_ptr<uint8_t[]> m_workMemory;
    std::mutex m_workMemoryLock;
};
