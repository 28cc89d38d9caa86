#pragma once
// The file dialogs of File / Export..., File / Import... and Edit / Add Areas
// from Folders...: Qt's file dialog over the File Areas window, modal, one
// per use. The first opens in the system directory, each later one in the
// folder of the file last chosen.
#include "editor/FileChooser.h"

#include <QString>

class QDialog;
class QFileDialog;
class QWidget;

namespace quarvel::ui {

class QtFileChooser final : public FileChooserPort {
public:
    QtFileChooser(QWidget* owner, QString startFolder) : m_owner(owner), m_folder(std::move(startFolder)) {}

    // Export: JSON or CSV, by the filter chosen or the name's suffix.
    std::optional<ExportChoice> chooseExportFile() override;
    std::optional<std::string> chooseImportFile() override;
    // The folder, then a small dialog of the listing's name and the CD-ROM flag.
    std::optional<AreaFolderChoice> chooseAreaFolder() override;

    // The dialog while it is open (for tests), else nullptr.
    QFileDialog* openDialog() const { return m_open; }
    QDialog* openOptions() const { return m_options; }

private:
    QWidget* m_owner;
    QFileDialog* m_open = nullptr;
    QDialog* m_options = nullptr;
    QString m_folder;
};

} // namespace quarvel::ui
