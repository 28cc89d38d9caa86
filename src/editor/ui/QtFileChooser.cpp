/*
 * Asks for the files and folders of the Export, Import and Add Areas from Folders commands with
 * modal dialogs, and gives back the answer or nothing when the user cancels. Each method builds
 * its dialog on the stack and starts it in m_folder, which an accepted choice then moves, so that
 * the next dialog opens where the last one ended. m_open and m_options point at a dialog only
 * while it runs. Paths are returned in the system's own form.
 */
#include "editor/ui/QtFileChooser.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quarvel::ui {

namespace {

// The pattern in parentheses is what the dialog filters by, so a translation has to keep it.
QString jsonFilter()
{
    return QCoreApplication::translate("quarvel::ui::QtFileChooser", "Areas, every byte, for Import (*.json)");
}

// chooseExportFile() compares the dialog's filter with this text to tell the format, so both must
// come from this one function.
QString csvFilter()
{
    return QCoreApplication::translate("quarvel::ui::QtFileChooser", "Spreadsheet table, not for Import (*.csv)");
}

QString allFilter()
{
    return QCoreApplication::translate("quarvel::ui::QtFileChooser", "All files (*)");
}

QString areaFolderTitle()
{
    return QCoreApplication::translate("quarvel::ui::QtFileChooser", "Add Areas from Folders");
}

// The one file of an accepted dialog, or none; folder becomes its folder.
std::optional<QString> runDialog(QFileDialog& dialog, QFileDialog*& open, QString& folder)
{
    // open and folder are the caller's own members, passed by reference. After a cancel open is
    // null again and folder is unchanged.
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
    QFileDialog dialog(m_owner, QCoreApplication::translate("quarvel::ui::QtFileChooser", "Export Areas"));
    dialog.setObjectName(QStringLiteral("exportFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave); // asks before it replaces a file
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({jsonFilter(), csvFilter()});
    dialog.setDefaultSuffix(QStringLiteral("json"));
    dialog.setDirectory(m_folder);
    dialog.selectFile(QStringLiteral("areas.json"));
    // The default suffix completes a name typed without one, so it follows the filter: "areas"
    // becomes "areas.csv" once the spreadsheet filter is chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == csvFilter() ? QStringLiteral("csv") : QStringLiteral("json"));
    });
    const auto file = runDialog(dialog, m_open, m_folder);
    if (!file)
        return std::nullopt;
    // The name's ending goes before the filter: "AREAS.CSV" is CSV under either filter, and
    // "areas.json" is JSON even under the CSV one. Only another ending, as in "areas.txt", leaves
    // it to the filter.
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

// Two dialogs in turn: first the folder, then the listing name and the CD-ROM mark. A cancel in
// either one gives nothing.
std::optional<AreaFolderChoice> QtFileChooser::chooseAreaFolder()
{
    QFileDialog dialog(m_owner, areaFolderTitle());
    dialog.setObjectName(QStringLiteral("areaFolderDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setDirectory(m_folder);
    // Not run through runDialog(), which would remember the parent: for the folder "/data/files"
    // absolutePath() gives "/data", while here the chosen folder itself is to be kept.
    m_open = &dialog;
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    m_open = nullptr;
    if (!chosen)
        return std::nullopt;
    const QString folder = dialog.selectedFiles().front();
    // Remembered before the options are asked, so the next dialog starts here even if the options
    // are cancelled. It keeps Qt's "/" form; only the returned copy is converted.
    m_folder = folder;

    QDialog options(m_owner);
    options.setObjectName(QStringLiteral("areaFolderOptions"));
    options.setWindowTitle(areaFolderTitle());
    auto* layout = new QFormLayout(&options);
    auto* listing = new QLineEdit(QStringLiteral("FILES.BBS"), &options);
    listing->setObjectName(QStringLiteral("listingNameEdit"));
    listing->setMaxLength(12); // a DOS 8.3 name
    auto* cdRom =
        new QCheckBox(QCoreApplication::translate("quarvel::ui::QtFileChooser",
                                                  "&CD-ROM or network (files copied to the local disk first)"),
                      &options);
    cdRom->setObjectName(QStringLiteral("cdRomCheck"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &options);
    layout->addRow(QCoreApplication::translate("quarvel::ui::QtFileChooser", "Folder:"),
                   new QLabel(QDir::toNativeSeparators(folder), &options));
    layout->addRow(QCoreApplication::translate("quarvel::ui::QtFileChooser", "&Listing file name:"), listing);
    layout->addRow(cdRom);
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &options, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &options, &QDialog::reject);
    // A name, not a path: each folder's own listing is looked for.
    QObject::connect(listing, &QLineEdit::textChanged, &options, [buttons](const QString& text) {
        // Runs only on a change; the OK button starts enabled, which suits the preset name. A name
        // of blanks alone counts as empty, as the name is returned trimmed.
        buttons->button(QDialogButtonBox::Ok)
            ->setEnabled(!text.trimmed().isEmpty() && !text.contains(QLatin1Char('/')) &&
                         !text.contains(QLatin1Char('\\')));
    });
    // Separate from m_open, which is null again by now: the two dialogs are never open together.
    m_options = &options;
    const bool confirmed = options.exec() == QDialog::Accepted;
    m_options = nullptr;
    if (!confirmed)
        return std::nullopt;
    return AreaFolderChoice{QDir::toNativeSeparators(folder).toStdString(), listing->text().trimmed().toStdString(),
                            cdRom->isChecked()};
}

} // namespace quarvel::ui
