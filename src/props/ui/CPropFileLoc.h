#pragma once
// The Location page: the area's name, its listing file, the directory of its
// files and the date format of its listing. "Select file..." picks the
// listing file in a file chooser.
#include "areas/CodePage.h"
#include "platform/DrivePaths.h"
#include "platform/UserPrompt.h"
#include "props/PageRules.h"
#include "props/PageValues.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class CPropFileLoc;
}

class QFileDialog;

namespace quarvel::ui {

class CPropFileLoc : public QWidget {
    Q_OBJECT
public:
    // pages: the code pages its boxes show and take texts in; drives: the
    // folders of the DOS drives, where the chooser finds the stored listing
    // and how it stores a chosen one; prompt and caption: where a chosen
    // file the BBS cannot reach is told.
    CPropFileLoc(const CodePages& pages, const DriveMap& drives, UserPrompt& prompt, std::string caption,
                 QWidget* parent = nullptr);
    ~CPropFileLoc() override;

    void setValues(const LocationValues& values);
    // The values the controls hold, or the first box its rule refuses.
    std::optional<BoxRefusal> takeValues(LocationValues& taken) const;
    void focusBox(BoxId box);

    Ui::CPropFileLoc& controls() { return *m_ui; }
    // The file chooser while it is open (tests drive it), else nullptr.
    QFileDialog* fileChooser() const { return m_chooser; }
    // Puts another chooser in the place of the file dialog: it is given the
    // folder the dialog would open in and gives the chosen file, or an empty
    // text for none. A test chooses so without racing the dialog's folder
    // reading.
    void setFileChooser(std::function<QString(const QString& folder)> chooser) { m_chooseFile = std::move(chooser); }

    static const QStringList& listingFilters();

private:
    void chooseListingFile();
    void showChosenFile(const QString& file);

    std::unique_ptr<Ui::CPropFileLoc> m_ui;
    CodePages m_pages;
    const DriveMap& m_drives;
    UserPrompt& m_prompt;
    std::string m_caption;
    LocationValues m_given;
    QFileDialog* m_chooser = nullptr;
    std::function<QString(const QString& folder)> m_chooseFile;
};

} // namespace quarvel::ui
