#pragma once
// A row's text. Texts of up to kInlineCapacity bytes (nearly every area name)
// lie in the row itself, longer ones on the heap, so that loading 10,000
// areas makes no allocation per row and a row is one cache line. A text is
// replaced whole, never grown in place; it always ends with a NUL.
#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace quarvel {

class RowText {
public:
    static constexpr std::size_t kInlineCapacity = 47;

    RowText() noexcept { setInlineSize(0); }
    RowText(std::string_view text) { construct(text.data(), text.size()); } // NOLINT: converts like a string
    RowText(const char* text) : RowText(std::string_view(text)) {}          // NOLINT
    RowText(const std::string& text) : RowText(std::string_view(text)) {}   // NOLINT
    RowText(const RowText& other) { construct(other.data(), other.size()); }
    RowText(RowText&& other) noexcept
    {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.setInlineSize(0);
    }
    RowText& operator=(const RowText& other)
    {
        if (this != &other)
            assign(other.data(), other.size());
        return *this;
    }
    RowText& operator=(RowText&& other) noexcept
    {
        if (this != &other) {
            release();
            std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
            other.setInlineSize(0);
        }
        return *this;
    }
    RowText& operator=(std::string_view text)
    {
        assign(text.data(), text.size());
        return *this;
    }
    RowText& operator=(const char* text) { return *this = std::string_view(text); }
    RowText& operator=(const std::string& text) { return *this = std::string_view(text); }
    ~RowText() { release(); }

    // Replaces the text; the bytes may lie in this text itself.
    void assign(const char* text, std::size_t length)
    {
        RowText replacement;
        replacement.construct(text, length);
        *this = std::move(replacement);
    }
    // Replaces the text by the length bytes at text, where at least
    // kInlineCapacity bytes are readable and which is not this text's own: a
    // short text is then copied in one move of fixed size, as Load copies
    // names out of records.
    void assignFromField(const char* text, std::size_t length)
    {
        release();
        if (length <= kInlineCapacity) {
            std::memcpy(m_bytes, text, kInlineCapacity);
            setInlineSize(length);
        } else {
            construct(text, length);
        }
    }

    const char* data() const { return isInline() ? m_bytes : heapPointer(); }
    char* data() { return isInline() ? m_bytes : heapPointer(); }
    const char* c_str() const { return data(); }
    std::size_t size() const
    {
        const std::size_t t = tag();
        return t <= kInlineCapacity ? kInlineCapacity - t : heapSize();
    }
    bool empty() const { return size() == 0; }
    std::string_view view() const { return {data(), size()}; }
    operator std::string_view() const { return view(); } // NOLINT: reads like a string
    std::string str() const { return std::string(view()); }

    friend bool operator==(const RowText& a, const RowText& b) { return a.view() == b.view(); }
    friend bool operator==(const RowText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const RowText& a, const char* b) { return a.view() == std::string_view(b); }
    friend bool operator==(const RowText& a, const std::string& b) { return a.view() == std::string_view(b); }

private:
    // m_bytes[kInlineCapacity] holds kInlineCapacity - size for an inline
    // text (so a full one ends with a NUL there), kHeapTag for a heap text,
    // whose pointer and size lie at the start.
    static constexpr unsigned char kHeapTag = 0xFF;

    unsigned char tag() const { return static_cast<unsigned char>(m_bytes[kInlineCapacity]); }
    bool isInline() const { return tag() <= kInlineCapacity; }
    void setInlineSize(std::size_t length)
    {
        m_bytes[length] = '\0';
        m_bytes[kInlineCapacity] = static_cast<char>(kInlineCapacity - length);
    }
    char* heapPointer() const
    {
        char* p;
        std::memcpy(&p, m_bytes, sizeof p);
        return p;
    }
    std::size_t heapSize() const
    {
        std::size_t n;
        std::memcpy(&n, m_bytes + sizeof(char*), sizeof n);
        return n;
    }
    // For a text without storage: makes room for length bytes and copies
    // them when text is not null.
    void construct(const char* text, std::size_t length)
    {
        char* target = m_bytes;
        if (length <= kInlineCapacity) {
            setInlineSize(length);
        } else {
            target = new char[length + 1];
            target[length] = '\0';
            std::memcpy(m_bytes, &target, sizeof target);
            std::memcpy(m_bytes + sizeof target, &length, sizeof length);
            m_bytes[kInlineCapacity] = static_cast<char>(kHeapTag);
        }
        if (text != nullptr && length != 0)
            std::memcpy(target, text, length);
    }
    void release()
    {
        if (!isInline()) {
            delete[] heapPointer();
            setInlineSize(0);
        }
    }

    char m_bytes[kInlineCapacity + 1];
};

static_assert(sizeof(RowText) == 48);

std::ostream& operator<<(std::ostream& out, const RowText& text);

} // namespace quarvel
