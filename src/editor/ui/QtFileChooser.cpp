#include "editor/ui/QtFileChooser.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace quarvel::ui {

namespace {

QString jsonFilter()
{
    return QCoreApplication::translate("quarvel::ui::QtFileChooser", "Areas, every byte, for Import (*.json)");
}

QString csvFilter()
{
    return QCoreApplication::translate("quarvel::ui::QtFileChooser", "Spreadsheet table, not for Import (*.csv)");
}

QString allFilter()
{
    return QCoreApplication::translate("quarvel::ui::QtFileChooser", "All files (*)");
}

// The one file of an accepted dialog, or none; folder becomes its folder.
std::optional<QString> runDialog(QFileDialog& dialog, QFileDialog*& open, QString& folder)
{
    open = &dialog;
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    open = nullptr;
    if (!chosen)
        return std::nullopt;
    const QString file = dialog.selectedFiles().front();
    folder = QFileInfo(file).absolutePath();
    return file;
}

} // namespace

std::optional<ExportChoice> QtFileChooser::chooseExportFile()
{
    QFileDialog dialog(m_owner, QCoreApplication::translate("quarvel::ui::QtFileChooser", "Export Areas"));
    dialog.setObjectName(QStringLiteral("exportFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave); // asks before it replaces a file
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({jsonFilter(), csvFilter()});
    dialog.setDefaultSuffix(QStringLiteral("json"));
    dialog.setDirectory(m_folder);
    dialog.selectFile(QStringLiteral("areas.json"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == csvFilter() ? QStringLiteral("csv") : QStringLiteral("json"));
    });
    const auto file = runDialog(dialog, m_open, m_folder);
    if (!file)
        return std::nullopt;
    const bool csv =
        file->endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ||
        (dialog.selectedNameFilter() == csvFilter() && !file->endsWith(QStringLiteral(".json"), Qt::CaseInsensitive));
    return ExportChoice{file->toStdString(), csv ? ExportFormat::Csv : ExportFormat::Json};
}

std::optional<std::string> QtFileChooser::chooseImportFile()
{
    QFileDialog dialog(m_owner, QCoreApplication::translate("quarvel::ui::QtFileChooser", "Import Areas"));
    dialog.setObjectName(QStringLiteral("importFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({jsonFilter(), allFilter()});
    dialog.setDirectory(m_folder);
    const auto file = runDialog(dialog, m_open, m_folder);
    if (!file)
        return std::nullopt;
    return file->toStdString();
}

} // namespace quarvel::ui
