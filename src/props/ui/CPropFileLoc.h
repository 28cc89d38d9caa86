#pragma once
// The Location page: the area's name, its listing file, the directory of its
// files and the date format of its listing. "Select file..." picks the
// listing file in a file chooser.
#include "props/PageRules.h"
#include "props/PageValues.h"

#include <QWidget>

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
    explicit CPropFileLoc(QWidget* parent = nullptr);
    ~CPropFileLoc() override;

    void setValues(const LocationValues& values);
    // The values the controls hold, or the first box its rule refuses.
    std::optional<BoxRefusal> takeValues(LocationValues& taken) const;
    void focusBox(BoxId box);

    Ui::CPropFileLoc& controls() { return *m_ui; }
    // The file chooser while it is open (tests drive it), else nullptr.
    QFileDialog* fileChooser() const { return m_chooser; }

    static const QStringList& listingFilters();

private:
    void chooseListingFile();

    std::unique_ptr<Ui::CPropFileLoc> m_ui;
    LocationValues m_given;
    QFileDialog* m_chooser = nullptr;
};

} // namespace quarvel::ui
