/*
 * Keeps settings as text in a map under the pair of section and entry, and turns numbers into text
 * and back at the edge. Both write methods end in writeText, which logs the write and then stores
 * through set(), so a test can prepare values with set() and leave the log empty.
 */
#include "support/MemorySettings.h"

#include <charconv>

namespace quarvel::test {

int MemorySettings::readInt(std::string_view section, std::string_view entry, int defaultValue) const
{
    const std::optional<std::string> text = get(section, entry);
    if (!text)
        return defaultValue;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The number must fill the whole text: "12x", an empty text or a value too large for an int
    // gives the default, and so does a leading space or plus sign.
    return error == std::errc() && end == text->data() + text->size() ? value : defaultValue;
}

std::string MemorySettings::readText(std::string_view section, std::string_view entry,
                                     std::string_view defaultValue) const
{
    return get(section, entry).value_or(std::string(defaultValue));
}

void MemorySettings::writeInt(std::string_view section, std::string_view entry, int value)
{
    writeText(section, entry, std::to_string(value));
}

void MemorySettings::writeText(std::string_view section, std::string_view entry, std::string_view value)
{
    // Logged even when the value is the one already stored.
    writes.push_back(std::string(section) + "/" + std::string(entry) + "=" + std::string(value));
    set(section, entry, std::string(value));
}

std::optional<std::string> MemorySettings::get(std::string_view section, std::string_view entry) const
{
    const auto it = m_values.find({std::string(section), std::string(entry)});
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void MemorySettings::set(std::string_view section, std::string_view entry, std::string value)
{
    m_values[{std::string(section), std::string(entry)}] = std::move(value);
}

} // namespace quarvel::test
