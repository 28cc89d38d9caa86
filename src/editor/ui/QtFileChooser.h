#pragma once
// The file dialogs of File / Export... and File / Import...: Qt's file
// dialog over the File Areas window, modal, one per use.
#include "editor/FileChooser.h"

class QFileDialog;
class QWidget;

namespace quarvel::ui {

class QtFileChooser final : public FileChooserPort {
public:
    explicit QtFileChooser(QWidget* owner) : m_owner(owner) {}

    // Export: JSON or CSV, by the filter chosen or the name's suffix.
    std::optional<ExportChoice> chooseExportFile() override;
    std::optional<std::string> chooseImportFile() override;

    // The dialog while it is open (for tests), else nullptr.
    QFileDialog* openDialog() const { return m_open; }

private:
    QWidget* m_owner;
    QFileDialog* m_open = nullptr;
};

} // namespace quarvel::ui
