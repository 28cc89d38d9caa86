#pragma once
// A zeroed heap block that begins on a page boundary. The kernel copies file
// data to and from such a block at full speed; into a block that begins part
// way into a cache line, as the heap gives it, a copy can take twice as long.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarvel {

template <class Byte> class PageBuffer {
public:
    static constexpr std::size_t kPageSize = 4096;

    explicit PageBuffer(std::size_t size) : m_storage(size + kPageSize - 1), m_size(size)
    {
        const auto address = reinterpret_cast<std::uintptr_t>(m_storage.data());
        m_offset = static_cast<std::size_t>((kPageSize - address % kPageSize) % kPageSize);
    }
    // A move keeps the block where it is; a copy would land elsewhere and
    // lose the boundary, so there is none.
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;
    PageBuffer(PageBuffer&&) noexcept = default;
    PageBuffer& operator=(PageBuffer&&) noexcept = default;

    Byte* data() { return m_storage.data() + m_offset; }
    const Byte* data() const { return m_storage.data() + m_offset; }
    std::size_t size() const { return m_size; }
    Byte& operator[](std::size_t i) { return data()[i]; }

private:
    std::vector<Byte> m_storage;
    std::size_t m_size = 0;
    std::size_t m_offset = 0;
};

} // namespace quarvel
