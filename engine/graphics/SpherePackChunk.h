#pragma once

#include "graphics/SpherePack.h"

#include <cstddef>
#include <cstdint>

// A block of the sphere-pack pool's nodes, made and destroyed whole. A block of the size of a
// large page is placed on a large-page boundary and asks the system to back it with one: in a
// large scene the groups an insert touches are spread over tens of megabytes, and on small
// pages nearly each of them costs a page-table walk besides the cache miss. Without large
// pages the block is ordinary memory.
class SpherePackChunk
{
public:
    static constexpr size_t kLargePage = size_t(2) << 20;
    static constexpr uint32_t kFullNodes = uint32_t(kLargePage / sizeof(SpherePack));

    // Throws std::bad_alloc when the system has no memory for it.
    explicit SpherePackChunk(uint32_t count);
    ~SpherePackChunk();

    SpherePackChunk(const SpherePackChunk&) = delete;
    SpherePackChunk& operator=(const SpherePackChunk&) = delete;

    SpherePack* GetNodes() const { return m_nodes; }
    uint32_t GetCount() const { return m_count; }

private:
    SpherePack* m_nodes = nullptr;
    uint32_t m_count = 0;
    size_t m_mappedBytes = 0;
};
