#pragma once
// The Edit Current property sheet: the pages Location, Security, Properties
// and Groups in this order, caption the area's name, OK and Cancel only. The
// values of a page are taken from its controls, and judged by their rules,
// each time the operator leaves the page and on OK for the page in front; a
// refused box keeps the operator on its page with the focus in the box. A
// page never shown hands back the values it was given.
#include "areas/CodePage.h"
#include "platform/DrivePaths.h"
#include "props/AreaPropertySheet.h"

#include <QDialog>

#include <array>
#include <memory>

class QDialogButtonBox;
class QTabWidget;

namespace quarvel {
class UserPrompt;
struct BoxRefusal;
} // namespace quarvel

namespace quarvel::ui {

class CPropFileLoc;
class CPropSecurity;
class CPropFileFlag;
class CPropFileGroup;

class CEditCurrentSheet : public QDialog {
    Q_OBJECT
public:
    // prompt: where a refused box is told; pages: the code pages the boxes
    // show and take texts in; drives: where the file chooser finds DOS paths.
    CEditCurrentSheet(const AreaSheetRequest& request, UserPrompt& prompt, const CodePages& pages,
                      const DriveMap& drives = kNoDriveMap, QWidget* parent = nullptr);
    ~CEditCurrentSheet() override;

    // After OK: the values of every page.
    const AreaPageValues& values() const { return m_values; }

    QTabWidget* tabs() const { return m_tabs; }
    QDialogButtonBox* buttons() const { return m_buttons; }
    CPropFileLoc* locationPage() const { return m_location; }
    CPropSecurity* securityPage() const { return m_security; }
    CPropFileFlag* propertiesPage() const { return m_properties; }
    CPropFileGroup* groupsPage() const { return m_groups; }

public slots:
    void accept() override;

private:
    void currentPageChanged(int index);
    // Takes the values of a page from its controls; false after telling of a
    // refused box.
    bool takePage(int index);
    void refuse(int index, const BoxRefusal& refusal);
    void firstShown(int index);
    void stepPage(int step);

    UserPrompt& m_prompt;
    std::string m_caption;
    AreaPageValues m_values;
    QTabWidget* m_tabs = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    CPropFileLoc* m_location = nullptr;
    CPropSecurity* m_security = nullptr;
    CPropFileFlag* m_properties = nullptr;
    CPropFileGroup* m_groups = nullptr;
    std::array<bool, kSheetPageCount> m_shown{};
    int m_current = 0;
    bool m_returning = false; // going back to a page that refused a box
};

// The desktop's sheet for Edit Current: a CEditCurrentSheet over the window.
class QtAreaPropertySheet final : public AreaPropertySheet {
public:
    QtAreaPropertySheet(QWidget* owner, UserPrompt& prompt, const CodePages& pages, const DriveMap& drives)
        : m_owner(owner), m_prompt(prompt), m_pages(pages), m_drives(drives)
    {
    }
    std::optional<AreaPageValues> editArea(const AreaSheetRequest& request) override;

private:
    QWidget* m_owner;
    UserPrompt& m_prompt;
    CodePages m_pages;
    const DriveMap& m_drives;
};

} // namespace quarvel::ui
