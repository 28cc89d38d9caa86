#pragma once
// Names and paths of the host's file system in a board's OEM code page, as a
// record stores them: UTF-8 (the platform layer's names) through the page's
// map, other bytes as they are (a DOS disk mounted as it is names its files
// in the page already).
#include "areas/CodePage.h"
#include "areas/OemUnicodeMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

class OemHostNames {
public:
    explicit OemHostNames(const CodePages& pages);

    // Nothing where the page lacks a character: a path, which nothing else will do for.
    std::optional<std::string> exact(std::string_view host) const;
    // A character the page lacks becomes its look-alike through the ANSI page: a name.
    std::string lookAlike(std::string_view host) const;

private:
    const CodePages& m_pages;
    std::optional<OemUnicodeMap> m_map;
};

} // namespace quarvel
