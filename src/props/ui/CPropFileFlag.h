#pragma once
// The Properties page: the area's three option flags and its two per-user
// daily download limits.
#include "areas/CodePage.h"
#include "props/PageRules.h"
#include "props/PageValues.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class CPropFileFlag;
}

namespace quarvel::ui {

class CPropFileFlag : public QWidget {
    Q_OBJECT
public:
    // pages: the code pages its boxes show and take texts in.
    explicit CPropFileFlag(const CodePages& pages, QWidget* parent = nullptr);
    ~CPropFileFlag() override;

    void setValues(const PropertiesValues& values);
    std::optional<BoxRefusal> takeValues(PropertiesValues& taken) const;
    void focusBox(BoxId box);

    Ui::CPropFileFlag& controls() { return *m_ui; }

private:
    std::unique_ptr<Ui::CPropFileFlag> m_ui;
    CodePages m_pages;
};

} // namespace quarvel::ui
