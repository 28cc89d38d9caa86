#include "editor/ui/QtFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace quarvel::ui {

namespace {

const QString kJsonFilter = QStringLiteral("Areas, every byte, for Import (*.json)");
const QString kCsvFilter = QStringLiteral("Spreadsheet table, not for Import (*.csv)");
const QString kAllFilter = QStringLiteral("All files (*)");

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
    // The core takes the system's own form of a path, and the user sees it.
    return QDir::toNativeSeparators(file);
}

} // namespace

std::optional<ExportChoice> QtFileChooser::chooseExportFile()
{
    QFileDialog dialog(m_owner, QStringLiteral("Export Areas"));
    dialog.setObjectName(QStringLiteral("exportFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave); // asks before it replaces a file
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kJsonFilter, kCsvFilter});
    dialog.setDefaultSuffix(QStringLiteral("json"));
    dialog.setDirectory(m_folder);
    dialog.selectFile(QStringLiteral("areas.json"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == kCsvFilter ? QStringLiteral("csv") : QStringLiteral("json"));
    });
    const auto file = runDialog(dialog, m_open, m_folder);
    if (!file)
        return std::nullopt;
    const bool csv =
        file->endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ||
        (dialog.selectedNameFilter() == kCsvFilter && !file->endsWith(QStringLiteral(".json"), Qt::CaseInsensitive));
    return ExportChoice{file->toStdString(), csv ? ExportFormat::Csv : ExportFormat::Json};
}

std::optional<std::string> QtFileChooser::chooseImportFile()
{
    QFileDialog dialog(m_owner, QStringLiteral("Import Areas"));
    dialog.setObjectName(QStringLiteral("importFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({kJsonFilter, kAllFilter});
    dialog.setDirectory(m_folder);
    const auto file = runDialog(dialog, m_open, m_folder);
    if (!file)
        return std::nullopt;
    return file->toStdString();
}

} // namespace quarvel::ui
