#pragma once
// The program's own settings: integers and texts kept by section and entry,
// as a profile keeps them. The desktop keeps them in an INI file, tests in
// memory. A store that cannot be written goes on with the values in memory:
// no call here fails.
#include <string>
#include <string_view>

namespace quarvel {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The entry's value, or defaultValue when it is missing or not a number.
    virtual int readInt(std::string_view section, std::string_view entry, int defaultValue) const = 0;
    // The entry's text (UTF-8), or defaultValue when it is missing.
    virtual std::string readText(std::string_view section, std::string_view entry,
                                 std::string_view defaultValue = {}) const = 0;
    virtual void writeInt(std::string_view section, std::string_view entry, int value) = 0;
    virtual void writeText(std::string_view section, std::string_view entry, std::string_view value) = 0;
};

} // namespace quarvel
