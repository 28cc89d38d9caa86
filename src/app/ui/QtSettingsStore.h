#pragma once
// The settings store of the desktop: a plain INI file, on every platform, in
// the user's settings place (on Linux ~/.config/Quarvel/Quarvel.ini, on
// Windows %APPDATA%\Quarvel\Quarvel.ini). Entries of the section "General"
// stand in the file's [General] section as Qt keeps its keys without a group.
// Only a regular file (or a link to one), or nothing yet, is read and
// written: anything else there (a FIFO would hold the reader for ever, a
// device would be replaced by the writer) is left alone, with one warning,
// and the settings live in memory from their defaults.
#include "platform/SettingsStore.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace quarvel::ui {

class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(const QString& iniPath);
    ~QtSettingsStore() override;
    QtSettingsStore(const QtSettingsStore&) = delete;
    QtSettingsStore& operator=(const QtSettingsStore&) = delete;

    // The user's own profile file; found without reading any file.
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
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    // Whether the file may be used now; if not, says so (once) and moves
    // the values into memory.
    bool fileUsable();

    QString m_path;
    std::unique_ptr<QSettings> m_settings; // none once the file is left alone
    QHash<QString, QVariant> m_memory;     // the values then
    bool m_warned = false;
};

} // namespace quarvel::ui
