/*
 * Runs the tabbed sheet on one working copy of the area's values, which the constructor takes from
 * the request and hands to the pages. Leaving a page, or OK on the page in front, goes through
 * takePage, which has the page write its part of that copy or brings the operator back through
 * refuse. A tab change reaches the sheet only after the tabs have switched, so the index of the
 * page being left is kept apart from the tab widget's own. The groups page is filled at its first
 * showing, not at construction. QtAreaPropertySheet wraps one run of the sheet and returns the
 * values only after OK.
 */
#include "props/ui/CEditCurrentSheet.h"

#include "platform/UserPrompt.h"
#include "props/PageRules.h"
#include "props/ui/BoxEdit.h"
#include "props/ui/CPropFileFlag.h"
#include "props/ui/CPropFileGroup.h"
#include "props/ui/CPropFileLoc.h"
#include "props/ui/CPropSecurity.h"
#include "res/Strings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quarvel::ui {

namespace {

// These numbers serve as tab positions, as indexes into m_shown and as case labels, so the enum's
// order and the order of the addTab calls must stay the same: Location is 0 and Groups is 3.
constexpr int kLocation = static_cast<int>(SheetPage::Location);
constexpr int kSecurity = static_cast<int>(SheetPage::Security);
constexpr int kProperties = static_cast<int>(SheetPage::Properties);
constexpr int kGroups = static_cast<int>(SheetPage::Groups);

} // namespace

CEditCurrentSheet::CEditCurrentSheet(const AreaSheetRequest& request, UserPrompt& prompt, const CodePages& pages,
                                     const DriveMap& drives, QWidget* parent)
    : QDialog(parent), m_prompt(prompt), m_caption(loadString(strings::kMessageCaption)), m_values(request.values)
{
    setObjectName(QStringLiteral("editCurrentSheet"));
    setWindowTitle(fromAnsi(request.caption, pages));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // The pages start without a parent; addTab below gives them to the tab widget, which then
    // destroys them with the sheet.
    m_location = new CPropFileLoc(pages, drives, m_prompt, m_caption);
    m_security = new CPropSecurity(pages);
    m_properties = new CPropFileFlag(pages);
    m_groups = new CPropFileGroup(pages);
    m_location->setValues(m_values.location);
    m_security->setValues(m_values.security);
    m_properties->setValues(m_values.properties);
    // The groups page only stores these; its controls show them once firstShown has called
    // initialize.
    m_groups->setValues(m_values.groups, request.groups);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pages"));
    // Each page's window title becomes its tab text.
    for (QWidget* page : {static_cast<QWidget*>(m_location), static_cast<QWidget*>(m_security),
                          static_cast<QWidget*>(m_properties), static_cast<QWidget*>(m_groups)})
        m_tabs->addTab(page, page->windowTitle());
    m_tabs->setCurrentIndex(kLocation);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("sheetButtons"));
    // The texts of their own: some desktops' themes give the standard buttons
    // letters ("&Cancel") that a page already shows ("&CD-ROM ...").
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CEditCurrentSheet::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CEditCurrentSheet::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);

    // The signal is connected only after the tabs are built and the first page is marked as shown.
    // The first addTab already changes the current tab, and currentPageChanged would answer that
    // by taking values from a page nobody has left.
    firstShown(kLocation);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CEditCurrentSheet::currentPageChanged);
    // Ctrl+Tab and Ctrl+Shift+Tab step through the pages as a click on a tab
    // does, whichever control has the focus: as keys of the sheet they come
    // before a drop-down list, which would take them as a letter to look for.
    // The tab widget's own stepping would also give its tab bar the focus when
    // no widget has it, as none has while a refusal's message box is up: the
    // focus would not come back to the refused box.
    const auto stepKey = [this](const QKeySequence& keys, int step) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, step] { stepPage(step); });
    };
    stepKey(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    // Qt reports Tab pressed with Shift as Backtab, so the backward step has to be bound to that
    // key.
    stepKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    m_location->focusBox(BoxId::Name);
}

CEditCurrentSheet::~CEditCurrentSheet() = default;

// Does a page's first-time work once. A second initialize would append the group entries to the
// lists again and set the check boxes back to the values first given, losing the operator's
// clicks.
void CEditCurrentSheet::firstShown(int index)
{
    if (m_shown[static_cast<std::size_t>(index)])
        return;
    m_shown[static_cast<std::size_t>(index)] = true;
    if (index == kGroups)
        m_groups->initialize(m_prompt, m_caption);
}

bool CEditCurrentSheet::takePage(int index)
{
    std::optional<BoxRefusal> refused;
    // Each page writes straight into its own part of m_values, so the parts of pages never visited
    // keep what the request gave. The groups page has no rule that can refuse, so leaving it
    // always succeeds.
    switch (index) {
    case kLocation:
        refused = m_location->takeValues(m_values.location);
        break;
    case kSecurity:
        refused = m_security->takeValues(m_values.security);
        break;
    case kProperties:
        refused = m_properties->takeValues(m_values.properties);
        break;
    case kGroups:
        m_values.groups = m_groups->takeValues();
        break;
    default:
        break;
    }
    if (!refused)
        return true;
    refuse(index, *refused);
    return false;
}

void CEditCurrentSheet::refuse(int index, const BoxRefusal& refusal)
{
    // On a tab change the tabs already show the new page, so the refusing one is put back in front
    // before the message tells of its box. That switch calls currentPageChanged again from inside
    // itself; m_returning makes the inner call return at once, or the same page would be taken and
    // refused a second time. On OK the page is already in front and nothing is switched.
    if (m_tabs->currentIndex() != index) {
        m_returning = true;
        m_tabs->setCurrentIndex(index);
        m_returning = false;
    }
    Message m;
    m.text = refusal.message;
    m.caption = m_caption;
    m.icon = MessageIcon::Exclamation;
    m_prompt.show(m);
    switch (index) {
    case kLocation:
        m_location->focusBox(refusal.box);
        break;
    case kSecurity:
        m_security->focusBox(refusal.box);
        break;
    case kProperties:
        m_properties->focusBox(refusal.box);
        break;
    default:
        break;
    }
}

void CEditCurrentSheet::currentPageChanged(int index)
{
    if (m_returning)
        return;
    // m_current still names the page being left, as index is already the new one. It moves on only
    // when that page is accepted: going from 0 to 3 with a refused box leaves it at 0, and the
    // groups page is not initialized by that attempt.
    const int left = m_current;
    if (!takePage(left))
        return; // back on the page that refused
    m_current = index;
    firstShown(index);
}

void CEditCurrentSheet::stepPage(int step)
{
    const int count = m_tabs->count();
    // Adding count keeps the sum from going negative, as % in C++ would then give a negative
    // index. With four pages, a step back from 0 gives (0 - 1 + 4) % 4 = 3, and a step on from 3
    // gives (3 + 1 + 4) % 4 = 0.
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
}

void CEditCurrentSheet::accept()
{
    // Only the page in front can hold untaken input, because the others were taken when they were
    // left. A refusal returns before QDialog::accept, so the sheet stays open.
    if (!takePage(m_tabs->currentIndex()))
        return;
    QDialog::accept();
}

std::optional<AreaPageValues> QtAreaPropertySheet::editArea(const AreaSheetRequest& request)
{
    CEditCurrentSheet sheet(request, m_prompt, m_pages, m_drives, m_owner);
    if (sheet.exec() != QDialog::Accepted)
        return std::nullopt;
    // The values are copied into the result here, before the sheet they belong to is destroyed at
    // the end of the function.
    return sheet.values();
}

} // namespace quarvel::ui
