#pragma once

// A zero-filled array that costs memory only where it is written. A large block comes from
// calloc, which takes fresh pages from the system (zero until first written) instead of writing
// zeros into them, so a buffer that is only partly filled (a glyph bitmap, a texture's copy of
// a page not drawn yet) keeps its untouched pages out of the resident set. Move-only; throws
// std::bad_alloc like a vector when the memory cannot be had.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace platform
{
template <typename T>
class ZeroedBuffer
{
    static_assert(std::is_trivially_copyable_v<T>, "the elements are zero bytes, never constructed");

public:
    ZeroedBuffer() = default;
    explicit ZeroedBuffer(std::size_t count) : m_data(static_cast<T*>(count ? std::calloc(count, sizeof(T)) : nullptr))
    {
        if (count && !m_data)
            throw std::bad_alloc();
        m_size = count;
    }
    ZeroedBuffer(ZeroedBuffer&& other) noexcept
        : m_data(std::move(other.m_data)), m_size(std::exchange(other.m_size, 0))
    {
    }
    ZeroedBuffer& operator=(ZeroedBuffer&& other) noexcept
    {
        m_data = std::move(other.m_data);
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }

    T* data() { return m_data.get(); }
    const T* data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T& operator[](std::size_t i) { return m_data.get()[i]; }
    const T& operator[](std::size_t i) const { return m_data.get()[i]; }

private:
    struct TFree
    {
        void operator()(T* p) const { std::free(p); }
    };
    std::unique_ptr<T, TFree> m_data;
    std::size_t m_size = 0;
};
} // namespace platform
