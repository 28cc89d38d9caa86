/*
 * Turns host file names into OEM bytes, strictly for paths and with substitutes for names. Text
 * that is not UTF-8 as a whole passes through unchanged in both methods. The object refers to the
 * caller's CodePages, which must outlive it.
 */
#include "areas/OemHostNames.h"

#include "platform/Utf8.h"

namespace quarvel {

namespace {

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8SequenceLength(text, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

} // namespace

OemHostNames::OemHostNames(const CodePages& pages) : m_pages(pages), m_map(OemUnicodeMap::forPage(pages.oemPage())) {}

std::optional<std::string> OemHostNames::exact(std::string_view host) const
{
    if (!isUtf8(host))
        return std::string(host);
    if (!m_map)
        return std::nullopt;
    OemUnicodeMap::Encoded encoded = m_map->fromUtf8(host);
    if (encoded.missing)
        return std::nullopt;
    return std::move(encoded.bytes);
}

std::string OemHostNames::lookAlike(std::string_view host) const
{
    if (!isUtf8(host))
        return std::string(host);
    std::string oem;
    for (std::size_t i = 0; i < host.size();) {
        // The length cannot be 0 here, since isUtf8() has accepted the whole text, so the loop
        // moves on each time. Without a map exact() refuses every character, and all go through
        // the ANSI page.
        const std::string_view one = host.substr(i, utf8SequenceLength(host, i));
        i += one.size();
        const auto byte = exact(one);
        oem += byte ? *byte : m_pages.ansiToOem(m_pages.utf8ToAnsi(one));
    }
    return oem;
}

} // namespace quarvel
