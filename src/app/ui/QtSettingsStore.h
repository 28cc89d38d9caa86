#pragma once
// The settings store of the desktop: a plain INI file, on every platform, in
// the user's settings place (on Linux ~/.config/Quarvel/Quarvel.ini, on
// Windows %APPDATA%\Quarvel\Quarvel.ini), read and written as IniText keeps
// it, so a value is what its line says. Each write reads the file again,
// changes the lines of the entries this program wrote and replaces the file
// in one step; two editors at once exclude each other through
// Quarvel.ini.lock for a moment, and never wait on one that is not a regular
// file. Only a regular file (or a link to one) of at most 1 MB, or nothing
// yet, is read and written: anything else there (a FIFO would hold the
// reader for ever, a device would be replaced by the writer, a huge file
// would fill the memory) is left alone, with one warning, and the settings
// live in memory from their defaults.
#include "platform/IniText.h"
#include "platform/SettingsStore.h"

#include <QString>

#include <map>
#include <optional>
#include <utility>

namespace quarvel::ui {

class QtSettingsStore : public SettingsStore {
public:
    // The largest settings file read.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    explicit QtSettingsStore(const QString& iniPath);

    // The user's own profile file; found without reading any file.
    static QString userProfilePath();

    int readInt(std::string_view section, std::string_view entry, int defaultValue) const override;
    std::string readText(std::string_view section, std::string_view entry,
                         std::string_view defaultValue = {}) const override;
    void writeInt(std::string_view section, std::string_view entry, int value) override;
    void writeText(std::string_view section, std::string_view entry, std::string_view value) override;

    QString fileName() const { return m_path; }
    // Whether the last write reached the file; the values stay in memory either way.
    bool writtenToFile() const { return m_written; }

private:
    std::optional<std::string> valueOf(std::string_view section, std::string_view entry) const;
    // The file's text, or nothing (with the warning) when it is left alone.
    bool readFile(IniText& text);
    bool writeFile(const IniText& text) const;
    void warnOnce(const char* why);

    QString m_path;
    IniText m_text;
    // What this program wrote, put again on the file as it is at each write.
    std::map<std::pair<std::string, std::string>, std::string> m_changes;
    bool m_leftAlone = false;
    bool m_written = false;
    bool m_warned = false;
};

} // namespace quarvel::ui
