/*
 * Puts the measured values of SystemFacts into format strings from the resources. A value that
 * could not be measured gives the strings::kUnavailable text instead.
 */
#include "app/AboutTexts.h"

#include "res/Strings.h"

#include <string_view>

namespace quarvel {

namespace {

std::string replaced(std::string text, std::string_view field, std::string_view value)
{
    // Replaces the first occurrence only; a text without the field comes back unchanged.
    const std::string::size_type at = text.find(field);
    if (at != std::string::npos)
        text.replace(at, field.size(), value);
    return text;
}

} // namespace

std::string aboutMemoryText(const SystemFacts& facts)
{
    if (!facts.totalPhysicalMemory)
        return loadString(strings::kUnavailable);
    // Integer division drops the remainder: 16777216 bytes give 16384.
    return replaced(loadString(strings::kMemoryFormat), "%lu", std::to_string(*facts.totalPhysicalMemory / 1024));
}

std::string aboutDiskText(const SystemFacts& facts)
{
    if (!facts.diskFree)
        return loadString(strings::kUnavailable);
    // The drive letter's field takes the whole location, its colon included.
    const std::string text =
        replaced(loadString(strings::kDiskFreeFormat), "%lu", std::to_string(facts.diskFree->freeBytes() / 1024));
    // The location goes in last, so a path that happens to contain "%lu" is not mistaken for the
    // number's field.
    return replaced(text, "%c:", facts.diskFree->location);
}

} // namespace quarvel
