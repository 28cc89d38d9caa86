#pragma once
// The Security page: the access level an area needs and the minimum age of
// its users. The access flags box is shown disabled and reaches no record.
#include "areas/CodePage.h"
#include "props/PageRules.h"
#include "props/PageValues.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class CPropSecurity;
}

namespace quarvel::ui {

class CPropSecurity : public QWidget {
    Q_OBJECT
public:
    // pages: the code pages its boxes show and take texts in.
    explicit CPropSecurity(const CodePages& pages, QWidget* parent = nullptr);
    ~CPropSecurity() override;

    void setValues(const SecurityValues& values);
    std::optional<BoxRefusal> takeValues(SecurityValues& taken) const;
    void focusBox(BoxId box);

    Ui::CPropSecurity& controls() { return *m_ui; }

private:
    std::unique_ptr<Ui::CPropSecurity> m_ui;
    CodePages m_pages;
};

} // namespace quarvel::ui
