#pragma once
// One record of QUARVEL.PRO, kept as its 266 raw bytes. Accessors read and
// write each field at its offset, little-endian; bytes no accessor owns (the
// three opaque runs, bytes behind text terminators) are never touched.
#include "areas/CodePage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarvel {

inline constexpr std::size_t kAreaRecordSize = 266;
inline constexpr std::size_t kAreaTextFieldSize = 80;
inline constexpr std::size_t kAreaTextMaxLength = kAreaTextFieldSize - 1;
inline constexpr std::size_t kAreaGroupSlots = 4;

// Three MIDDLE DOT characters (0xB7 in the ANSI page), the text, three more.
inline constexpr std::string_view kEmptyDefinitionText = "\xB7\xB7\xB7<empty definition>\xB7\xB7\xB7";

using AreaRecordBytes = std::array<std::uint8_t, kAreaRecordSize>;

class AreaDefinition {
public:
    struct Offsets {
        static constexpr std::size_t name = 0;
        static constexpr std::size_t listingPath = 80;
        static constexpr std::size_t filesPath = 160;
        static constexpr std::size_t accessLevel = 240;
        static constexpr std::size_t opaque242 = 242;
        static constexpr std::size_t copyLocal = 246;
        static constexpr std::size_t maxFilesPerDay = 247;
        static constexpr std::size_t maxKbPerDay = 249;
        static constexpr std::size_t excludeFromTops = 251;
        static constexpr std::size_t freeDownload = 252;
        static constexpr std::size_t groups = 253;
        static constexpr std::size_t allGroups = 257;
        static constexpr std::size_t minAge = 258;
        static constexpr std::size_t opaque259 = 259;
        static constexpr std::size_t dateFormat = 263;
        static constexpr std::size_t opaque264 = 264;
    };
    static_assert(Offsets::opaque264 + 2 == kAreaRecordSize);

    AreaDefinition() { m_bytes.fill(0); } // a new record is all zero
    explicit AreaDefinition(const AreaRecordBytes& bytes) : m_bytes(bytes) {}

    const AreaRecordBytes& bytes() const { return m_bytes; }
    AreaRecordBytes& bytes() { return m_bytes; }

    // Texts up to their terminator (or the whole field when it has none).
    std::string name() const { return text(Offsets::name); } // OEM bytes
    std::string listingPath() const { return text(Offsets::listingPath); }
    std::string filesPath() const { return text(Offsets::filesPath); }
    // Write the text and its terminator over the field's start; the bytes
    // behind the terminator stay as they were. Longer texts are cut to 79.
    void setName(std::string_view oem) { setText(Offsets::name, oem); }
    void setListingPath(std::string_view path) { setText(Offsets::listingPath, path); }
    void setFilesPath(std::string_view path) { setText(Offsets::filesPath, path); }

    std::uint16_t accessLevel() const { return u16(Offsets::accessLevel); }
    void setAccessLevel(std::uint16_t v) { setU16(Offsets::accessLevel, v); }
    std::uint8_t copyLocal() const { return m_bytes[Offsets::copyLocal]; }
    void setCopyLocal(std::uint8_t v) { m_bytes[Offsets::copyLocal] = v; }
    std::uint16_t maxFilesPerDay() const { return u16(Offsets::maxFilesPerDay); }
    void setMaxFilesPerDay(std::uint16_t v) { setU16(Offsets::maxFilesPerDay, v); }
    std::uint16_t maxKbPerDay() const { return u16(Offsets::maxKbPerDay); }
    void setMaxKbPerDay(std::uint16_t v) { setU16(Offsets::maxKbPerDay, v); }
    std::uint8_t excludeFromTops() const { return m_bytes[Offsets::excludeFromTops]; }
    void setExcludeFromTops(std::uint8_t v) { m_bytes[Offsets::excludeFromTops] = v; }
    std::uint8_t freeDownload() const { return m_bytes[Offsets::freeDownload]; }
    void setFreeDownload(std::uint8_t v) { m_bytes[Offsets::freeDownload] = v; }
    std::uint8_t group(std::size_t slot) const { return m_bytes[Offsets::groups + slot]; }
    void setGroup(std::size_t slot, std::uint8_t v) { m_bytes[Offsets::groups + slot] = v; }
    std::uint8_t allGroups() const { return m_bytes[Offsets::allGroups]; }
    void setAllGroups(std::uint8_t v) { m_bytes[Offsets::allGroups] = v; }
    std::uint8_t minAge() const { return m_bytes[Offsets::minAge]; }
    void setMinAge(std::uint8_t v) { m_bytes[Offsets::minAge] = v; }
    std::uint8_t dateFormat() const { return m_bytes[Offsets::dateFormat]; }
    void setDateFormat(std::uint8_t v) { m_bytes[Offsets::dateFormat] = v; }

    bool operator==(const AreaDefinition& other) const { return m_bytes == other.m_bytes; }

private:
    std::string text(std::size_t offset) const;
    void setText(std::size_t offset, std::string_view value);
    std::uint16_t u16(std::size_t offset) const
    {
        return static_cast<std::uint16_t>(m_bytes[offset] | (m_bytes[offset + 1] << 8));
    }
    void setU16(std::size_t offset, std::uint16_t v)
    {
        m_bytes[offset] = static_cast<std::uint8_t>(v & 0xFF);
        m_bytes[offset + 1] = static_cast<std::uint8_t>(v >> 8);
    }

    AreaRecordBytes m_bytes;
};

AreaDefinition decodeAreaDefinition(const std::uint8_t* bytes);
AreaRecordBytes encodeAreaDefinition(const AreaDefinition& definition);
bool isEmptyDefinition(const AreaDefinition& definition);
// The name converted from the OEM to the ANSI page of the pair.
std::string areaDisplayName(const AreaDefinition& definition, const CodePages& pages);
// What a row of the area list shows for the record: its name in the ANSI
// page, or kEmptyDefinitionText for an empty definition.
std::string areaRowText(const AreaDefinition& definition, const CodePages& pages);
// Converts an ANSI name to OEM and stores it with its terminator.
void setAreaName(AreaDefinition& definition, std::string_view ansi, const CodePages& pages);

} // namespace quarvel
