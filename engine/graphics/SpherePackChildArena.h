#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The storage of the sphere-pack groups' child arrays: blocks of 2^k entries taken from slabs
// (growing up to large, large-page-aligned ones) and kept on a free list per size when given
// back. In a large scene
// the groups an insert touches are spread over tens of megabytes; from the general heap, on
// small pages, nearly each array would cost a page-table walk besides its cache miss. Blocks too
// large for a slab come from the heap. Everything is freed with the arena. Main thread only.
class SpherePackChildArena
{
public:
    static constexpr size_t kFirstSlabBytes = size_t(64) << 10;
    static constexpr size_t kSlabBytes = size_t(2) << 20;
    static constexpr size_t kLargestSlabBlock = kSlabBytes / 8;
    static constexpr uint32_t kClasses = 32;

    explicit SpherePackChildArena(size_t entryBytes) : m_entryBytes(entryBytes) {}
    ~SpherePackChildArena();

    SpherePackChildArena(const SpherePackChildArena&) = delete;
    SpherePackChildArena& operator=(const SpherePackChildArena&) = delete;

    // A block of 2^sizeClass entries, aligned to a cache line. Throws std::bad_alloc when the
    // system has no memory for it.
    void* Allocate(uint32_t sizeClass);
    // Takes back a block Allocate gave with the same class.
    void Free(void* block, uint32_t sizeClass);

    size_t GetBlockBytes(uint32_t sizeClass) const { return m_entryBytes << sizeClass; }

private:
    struct SFreeBlock
    {
        SFreeBlock* next;
    };

    void* TakeFromSlab(size_t bytes);

    size_t m_entryBytes;
    SFreeBlock* m_free[kClasses] = {};
    std::vector<void*> m_slabs;
    std::vector<void*> m_large; // blocks from the heap, freed with the arena unless given back
    char* m_slabNext = nullptr;
    size_t m_slabLeft = 0;
    size_t m_slabBytesTotal = 0;
};
