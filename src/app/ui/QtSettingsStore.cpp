#include "app/ui/QtSettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>

namespace quarvel::ui {

namespace {

QString key(std::string_view section, std::string_view entry)
{
    const QString name = QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
    if (section == "General")
        return name;
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + QLatin1Char('/') + name;
}

// An INI value with an unquoted comma reads as a list; the entry is the text
// as it stands in the file.
QString textOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// A regular file, a link to one, or nothing yet (a folder that cannot be
// looked into included: the write then fails as it would anyway).
bool regularOrMissing(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() || !info.exists();
}

} // namespace

QtSettingsStore::QtSettingsStore(const QString& iniPath) : m_path(iniPath)
{
    if (fileUsable())
        m_settings = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::userProfilePath()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Where QSettings puts the user's file on these systems; a QSettings
    // asked for the name would read that file (and the folder's shared one)
    // as it is made.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quarvel/Quarvel.ini");
#else
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quarvel"), QStringLiteral("Quarvel"))
        .fileName();
#endif
}

bool QtSettingsStore::fileUsable()
{
    if (regularOrMissing(m_path))
        return true;
    if (!m_warned) {
        std::fprintf(stderr,
                     "quarvel: the settings file \"%s\" is not a regular file; it is left alone and the "
                     "settings are not kept\n",
                     QDir::toNativeSeparators(m_path).toLocal8Bit().constData());
        m_warned = true;
    }
    if (m_settings) {
        // Every write so far was synced: letting the object go writes nothing.
        for (const QString& key : m_settings->allKeys())
            m_memory.insert(key, m_settings->value(key));
        m_settings.reset();
    }
    return false;
}

QVariant QtSettingsStore::value(const QString& key) const
{
    return m_settings ? m_settings->value(key) : m_memory.value(key);
}

void QtSettingsStore::setValue(const QString& key, const QVariant& value)
{
    // Checked again at each write: the sync reads the file back first.
    if (m_settings && fileUsable()) {
        m_settings->setValue(key, value);
        m_settings->sync();
    } else {
        m_memory.insert(key, value);
    }
}

int QtSettingsStore::readInt(std::string_view section, std::string_view entry, int defaultValue) const
{
    const QVariant value = this->value(key(section, entry));
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    const int number = textOf(value).trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

std::string QtSettingsStore::readText(std::string_view section, std::string_view entry,
                                      std::string_view defaultValue) const
{
    const QVariant value = this->value(key(section, entry));
    if (!value.isValid())
        return std::string(defaultValue);
    return textOf(value).toStdString();
}

void QtSettingsStore::writeInt(std::string_view section, std::string_view entry, int value)
{
    setValue(key(section, entry), value);
}

void QtSettingsStore::writeText(std::string_view section, std::string_view entry, std::string_view value)
{
    setValue(key(section, entry), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

QString QtSettingsStore::fileName() const
{
    return m_settings ? m_settings->fileName() : m_path;
}

bool QtSettingsStore::writtenToFile() const
{
    return m_settings && m_settings->status() == QSettings::NoError;
}

} // namespace quarvel::ui
