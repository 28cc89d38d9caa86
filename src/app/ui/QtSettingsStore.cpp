#include "app/ui/QtSettingsStore.h"

#include <QSettings>
#include <QStringList>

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

} // namespace

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::userProfilePath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quarvel"), QStringLiteral("Quarvel"))
        .fileName();
}

int QtSettingsStore::readInt(std::string_view section, std::string_view entry, int defaultValue) const
{
    const QVariant value = m_settings->value(key(section, entry));
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    const int number = textOf(value).trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

std::string QtSettingsStore::readText(std::string_view section, std::string_view entry,
                                      std::string_view defaultValue) const
{
    const QVariant value = m_settings->value(key(section, entry));
    if (!value.isValid())
        return std::string(defaultValue);
    return textOf(value).toStdString();
}

void QtSettingsStore::writeInt(std::string_view section, std::string_view entry, int value)
{
    m_settings->setValue(key(section, entry), value);
    m_settings->sync();
}

void QtSettingsStore::writeText(std::string_view section, std::string_view entry, std::string_view value)
{
    m_settings->setValue(key(section, entry), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
    m_settings->sync();
}

QString QtSettingsStore::fileName() const
{
    return m_settings->fileName();
}

bool QtSettingsStore::writtenToFile() const
{
    return m_settings->status() == QSettings::NoError;
}

} // namespace quarvel::ui
