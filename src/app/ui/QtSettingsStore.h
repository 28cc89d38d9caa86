#pragma once
// The settings store of the desktop: a plain INI file, on every platform, in
// the user's settings place (on Linux ~/.config/Quarvel/Quarvel.ini, on
// Windows %APPDATA%\Quarvel\Quarvel.ini). Entries of the section "General"
// stand in the file's [General] section as Qt keeps its keys without a group.
#include "platform/SettingsStore.h"

#include <QString>

#include <memory>

class QSettings;

namespace quarvel::ui {

class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(const QString& iniPath);
    ~QtSettingsStore() override;
    QtSettingsStore(const QtSettingsStore&) = delete;
    QtSettingsStore& operator=(const QtSettingsStore&) = delete;

    // The user's own profile file.
    static QString userProfilePath();

    int readInt(std::string_view section, std::string_view entry, int defaultValue) const override;
    std::string readText(std::string_view section, std::string_view entry,
                         std::string_view defaultValue = {}) const override;
    void writeInt(std::string_view section, std::string_view entry, int value) override;
    void writeText(std::string_view section, std::string_view entry, std::string_view value) override;

    QString fileName() const;
    // Whether the last write reached the file; the values stay in memory either way.
    bool writtenToFile() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace quarvel::ui
