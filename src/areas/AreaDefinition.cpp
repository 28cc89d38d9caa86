/*
 * Moves area records between raw bytes and objects, and reads and writes their fixed-size text
 * fields. Names are stored in the OEM page and converted only at the edges, by the display and
 * set-name functions.
 */
#include "areas/AreaDefinition.h"

#include "areas/CodePage.h"

#include <algorithm>
#include <cstring>

namespace quarvel {

std::string AreaDefinition::text(std::size_t offset) const
{
    const auto* begin = reinterpret_cast<const char*>(m_bytes.data() + offset);
    const auto* end = static_cast<const char*>(std::memchr(begin, 0, kAreaTextFieldSize));
    return std::string(begin, end ? static_cast<std::size_t>(end - begin) : kAreaTextFieldSize);
}

void AreaDefinition::setText(std::size_t offset, std::string_view value)
{
    // A text ends at its first NUL, as it does when read back.
    const std::size_t n = std::min(value.substr(0, value.find('\0')).size(), kAreaTextMaxLength);
    // At most 79 bytes are copied, so the NUL lands inside the field. Writing AB over HELLO leaves
    // A, B, NUL, L, O.
    std::memcpy(m_bytes.data() + offset, value.data(), n);
    m_bytes[offset + n] = 0;
}

AreaDefinition decodeAreaDefinition(const std::uint8_t* bytes)
{
    AreaRecordBytes raw;
    // The caller must supply at least 266 readable bytes.
    std::memcpy(raw.data(), bytes, kAreaRecordSize);
    return AreaDefinition(raw);
}

AreaRecordBytes encodeAreaDefinition(const AreaDefinition& definition)
{
    return definition.bytes();
}

bool isEmptyDefinition(const AreaDefinition& definition)
{
    // The first name byte alone decides; the other bytes may still hold data.
    return definition.bytes()[0] == 0;
}

std::string areaDisplayName(const AreaDefinition& definition, const CodePages& pages)
{
    return pages.oemToAnsi(definition.name());
}

std::string areaRowText(const AreaDefinition& definition, const CodePages& pages)
{
    return isEmptyDefinition(definition) ? std::string(kEmptyDefinitionText) : areaDisplayName(definition, pages);
}

void setAreaName(AreaDefinition& definition, std::string_view ansi, const CodePages& pages)
{
    definition.setName(pages.ansiToOem(ansi));
}

} // namespace quarvel
