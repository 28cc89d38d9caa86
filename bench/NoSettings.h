#pragma once
// Settings for the window benchmarks: the window opens the tip of the day
// only on demand, so no setting is read or kept.
#include "platform/SettingsStore.h"

#include <string>
#include <string_view>

namespace quarvel {

class NoSettings : public SettingsStore {
public:
    int readInt(std::string_view, std::string_view, int defaultValue) const override { return defaultValue; }
    std::string readText(std::string_view, std::string_view, std::string_view defaultValue) const override
    {
        return std::string(defaultValue);
    }
    void writeInt(std::string_view, std::string_view, int) override {}
    void writeText(std::string_view, std::string_view, std::string_view) override {}
};

} // namespace quarvel
