#include "app/ui/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

namespace quarvel::ui {

namespace {

// Another editor writes its settings in a moment; one that holds the lock
// longer (or died with it) does not stop this one's write.
constexpr int kLockWaitMs = 2000;

std::pair<std::string, std::string> keyOf(std::string_view section, std::string_view entry)
{
    return {std::string(section), std::string(entry)};
}

} // namespace

QtSettingsStore::QtSettingsStore(const QString& iniPath) : m_path(iniPath)
{
    m_leftAlone = !readFile(m_text);
}

// Where QSettings puts the user's INI file, found without one: a QSettings
// asked for the name would read that file (and the folder's shared one),
// whatever its size and kind, as it is made.
QString QtSettingsStore::userProfilePath()
{
    const QString name = QStringLiteral("/Quarvel/Quarvel.ini");
#if defined(Q_OS_WIN)
    const QString roaming = qEnvironmentVariable("APPDATA");
    if (!roaming.isEmpty())
        return QDir::fromNativeSeparators(roaming) + name;
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quarvel"), QStringLiteral("Quarvel"))
        .fileName();
#elif defined(Q_OS_DARWIN)
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.startsWith(QLatin1Char('/')))
        return config + name;
    return QDir::homePath() + QLatin1Char('/') + (config.isEmpty() ? QStringLiteral(".config") : config) + name;
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + name;
#endif
}

void QtSettingsStore::warnOnce(const char* why)
{
    if (m_warned)
        return;
    m_warned = true;
    std::fprintf(stderr, "quarvel: the settings file \"%s\" %s; it is left alone and the settings are not kept\n",
                 QDir::toNativeSeparators(m_path).toLocal8Bit().constData(), why);
}

// A regular file, a link to one, or nothing yet (a folder that cannot be
// looked into included: the write then fails as it would anyway).
bool QtSettingsStore::readFile(IniText& text)
{
    const QFileInfo info(m_path);
    if (!info.exists()) {
        text = IniText();
        return true;
    }
    if (!info.isFile()) {
        warnOnce("is not a regular file");
        return false;
    }
    QFile file(m_path);
    if (info.size() <= kMaxFileSize && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(kMaxFileSize + 1);
        if (bytes.size() <= kMaxFileSize && file.error() == QFileDevice::NoError) {
            text = IniText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            return true;
        }
    }
    // A file that cannot be read whole would lose what it holds to a write.
    warnOnce(info.size() > kMaxFileSize ? "is larger than 1 MB" : "cannot be read");
    return false;
}

bool QtSettingsStore::writeFile(const IniText& text) const
{
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    const QString lockPath = m_path + QStringLiteral(".lock");
    const QFileInfo lockInfo(lockPath);
    QLockFile lock(lockPath);
    // Opening a FIFO there for its owner's name would wait for a writer;
    // anything but a regular file is passed by.
    if (!lockInfo.exists() || lockInfo.isFile())
        lock.tryLock(kLockWaitMs);
    QSaveFile file(m_path);
    const std::string bytes = text.text();
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
           file.commit();
}

std::optional<std::string> QtSettingsStore::valueOf(std::string_view section, std::string_view entry) const
{
    if (const auto changed = m_changes.find(keyOf(section, entry)); changed != m_changes.end())
        return changed->second;
    std::string value;
    if (m_text.find(section, entry, value))
        return value;
    return std::nullopt;
}

int QtSettingsStore::readInt(std::string_view section, std::string_view entry, int defaultValue) const
{
    const auto text = valueOf(section, entry);
    bool ok = false;
    const int number = text ? QString::fromStdString(*text).trimmed().toInt(&ok) : 0;
    return ok ? number : defaultValue;
}

std::string QtSettingsStore::readText(std::string_view section, std::string_view entry,
                                      std::string_view defaultValue) const
{
    return valueOf(section, entry).value_or(std::string(defaultValue));
}

void QtSettingsStore::writeInt(std::string_view section, std::string_view entry, int value)
{
    writeText(section, entry, std::to_string(value));
}

void QtSettingsStore::writeText(std::string_view section, std::string_view entry, std::string_view value)
{
    m_changes[keyOf(section, entry)] = std::string(value);
    m_written = false;
    // The file as it is now, another editor's writes included.
    if (m_leftAlone || !readFile(m_text)) {
        m_leftAlone = true;
        return;
    }
    for (const auto& [key, text] : m_changes)
        m_text.set(key.first, key.second, text); // a value no line holds lives in memory only
    m_written = IniText::keepable(value) && writeFile(m_text);
}

} // namespace quarvel::ui
