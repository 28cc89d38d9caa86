#pragma once
// A settings store in memory that records each write, for the tests of the
// code that keeps its settings in a profile.
#include "platform/SettingsStore.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarvel::test {

class MemorySettings : public SettingsStore {
public:
    int readInt(std::string_view section, std::string_view entry, int defaultValue) const override;
    std::string readText(std::string_view section, std::string_view entry,
                         std::string_view defaultValue = {}) const override;
    void writeInt(std::string_view section, std::string_view entry, int value) override;
    void writeText(std::string_view section, std::string_view entry, std::string_view value) override;

    // The stored text of an entry, or none; set() stores one without recording a write.
    std::optional<std::string> get(std::string_view section, std::string_view entry) const;
    void set(std::string_view section, std::string_view entry, std::string value);

    std::vector<std::string> writes; // "Tip/StartUp=1", in order

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
};

} // namespace quarvel::test
