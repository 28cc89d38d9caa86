// File / Export... and File / Import...: QUARVEL.PRO written as text, and
// replaced whole with the records of an export.
#include "areas/AreaExport.h"
#include "areas/AreaFile.h"
#include "areas/AreaImport.h"
#include "editor/AreaEditorController.h"
#include "index/BoardFiles.h"
#include "res/Strings.h"
#include "res/Texts.h"

namespace quarvel {

namespace {

class CancelledChooser final : public FileChooserPort {
public:
    std::optional<ExportChoice> chooseExportFile() override { return std::nullopt; }
    std::optional<std::string> chooseImportFile() override { return std::nullopt; }
};

std::string importFailureText(const ImportOutcome& failure)
{
    switch (*failure.kind()) {
    case ImportFailure::Held:
        return texts::tr(texts::kImportWhileHeld) + "\n\n" + failure.message();
    case ImportFailure::NewFile:
        return texts::tr(texts::kImportNoNewFile) + "\n\n" + failure.message();
    case ImportFailure::Write:
        break;
    }
    return texts::areasNotImported(failure.message());
}

} // namespace

FileChooserPort& noFileChooser()
{
    static CancelledChooser none; // holds nothing: every use is cancelled
    return none;
}

void AreaEditorController::exportAreas()
{
    const std::optional<ExportChoice> choice = m_services.fileChooser.chooseExportFile();
    if (!choice)
        return;
    if (const auto board = boardFileAt(m_systemDir, choice->path)) {
        noteFileFailure();
        showMessage(-1, texts::areasNotExported(texts::exportOverBoardFile(choice->path, *board)), MessageIcon::Error);
        return;
    }
    if (!mayDiscardChanges(strings::kSaveBeforeReload))
        return;
    const auto oem = OemUnicodeMap::forPage(m_services.codePages.oemPage());
    Status written = oem ? Status::success()
                         : Status::failure("code page " + std::to_string(m_services.codePages.oemPage()) +
                                           " has no byte-for-byte map");
    std::uint64_t records = 0;
    if (written && choice->format == ExportFormat::Csv) {
        auto image = readAreaFileImage(areaFilePath(m_systemDir));
        written = image ? writeExportFile(choice->path, areasCsv(*image, *oem)) : image.status();
        records = image ? image->records.size() : 0;
    } else if (written) {
        auto json = writeAreasJsonFile(areaFilePath(m_systemDir), choice->path, *oem);
        written = json ? Status::success() : json.status();
        records = json ? *json : 0;
    }
    if (!written) {
        noteFileFailure();
        showMessage(-1, texts::areasNotExported(written.message()), MessageIcon::Error);
        return;
    }
    m_services.view.showStatusText(texts::areasExported(records, choice->path));
}

void AreaEditorController::importAreas()
{
    const std::optional<std::string> path = m_services.fileChooser.chooseImportFile();
    if (!path)
        return;
    // The file is checked whole before the question: a refused one changes nothing.
    auto text = readImportText(*path);
    auto areas = text ? parseAreasJson(*text) : Result<ImportedAreas>(text.status());
    if (!areas) {
        noteFileFailure();
        showMessage(-1, texts::importRefused(*path, areas.message()), MessageIcon::Error);
        return;
    }
    if (!mayDiscardChanges(strings::kSaveBeforeReload))
        return;
    // Asked after the Save a Yes above may have made: the changes to the file as it is now.
    auto preview = previewAreaImport(m_systemDir, areas->image);
    if (!preview) {
        noteFileFailure();
        // It reads QUARVEL.PRO as Load does: a user online stops it first.
        showMessage(-1, texts::tr(texts::kImportWhileHeld) + "\n\n" + preview.message(), MessageIcon::Error);
        return;
    }
    const std::string changes = texts::importChanges(preview->recordsBefore, preview->recordsAfter, preview->changed,
                                                     preview->partialTailChanged, false);
    if (showMessage(-1, changes + "\n\n" + texts::tr(texts::kImportQuestion), MessageIcon::Question,
                    MessageButtons::YesNo, MessageAnswer::Yes) != MessageAnswer::Yes)
        return;
    const ImportOutcome imported = importAreaFile(m_systemDir, areas->image, m_services.keptVersions);
    if (!imported) {
        noteFileFailure();
        showMessage(-1, importFailureText(imported), MessageIcon::Error);
        return; // the list and the file are as they were
    }
    if (!loadReplacedFile())
        return;
    // The question told the changes; the bar has room for the file.
    m_services.view.showStatusText(texts::areasImported(imported->recordsAfter, *path));
}

bool AreaEditorController::loadReplacedFile()
{
    // QUARVEL.PRO is another file now: the list is loaded from it, as by Reload.
    m_list.reset();
    forgetRowsFrom();
    if (!loadFromFile()) {
        reportLoadFailure();
        return false;
    }
    return true;
}

} // namespace quarvel
