/*
 * Turns what is typed and chosen in the Find window into find requests, sent out by signal; no
 * searching is done here. request() reads the controls afresh for the Find Next button and for the
 * shortcut keys, which put their own direction in place of the chosen one. updateFindNext() keeps
 * the button in step with the text. Cancel and the close box both end in reject(), which hides the
 * window and reports the closing once.
 */
#include "editor/ui/CFindDlg.h"

#include "areas/CodePage.h"
#include "editor/CommandTable.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvel::ui {

namespace {
// A row text is at most 79 characters; the common find dialog's own limit.
constexpr int kMaxFindText = 128;
} // namespace

CFindDlg::CFindDlg(const CodePages& pages, QWidget* parent) : QDialog(parent), m_pages(pages)
{
    setObjectName(QStringLiteral("findDialog"));
    setWindowTitle(tr("Find"));
    setModal(false);
    // Closing only hides the window: the object keeps its text and choices until it is deleted.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buildControls();
    addFindKey(EditorCommand::FindNext, true);
    addFindKey(EditorCommand::FindPrevious, false);
    // textChanged has not fired yet, so this call sets the first state: no text, button disabled.
    // It needs the button that buildControls() makes.
    updateFindNext();
}

void CFindDlg::addFindKey(EditorCommand command, bool down)
{
    const std::string_view keys = commandRow(command).keys;
    auto* action = new QAction(this);
    action->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(keys.data(), qsizetype(keys.size()))));
    connect(action, &QAction::triggered, this, [this, command, down] {
        // With no text there is no request to build, so the command itself goes out and the
        // receiver searches its last text.
        if (m_text->text().isEmpty()) {
            emit findAgain(command);
            return;
        }
        FindRequest searched = request();
        searched.down = down; // the key's direction; the Direction group stays as set
        emit findNext(searched);
    });
    // The parent given above only owns the action; adding it to the dialog is what makes its keys
    // work while this window is active.
    addAction(action);
}

void CFindDlg::buildControls()
{
    auto* label = new QLabel(tr("Fi&nd what:"), this);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("findText"));
    m_text->setMaxLength(kMaxFindText);
    m_text->setMinimumWidth(180);
    label->setBuddy(m_text);

    m_matchCase = new QCheckBox(tr("Match &case"), this);
    m_matchCase->setObjectName(QStringLiteral("findMatchCase"));

    auto* direction = new QGroupBox(tr("Direction"), this);
    direction->setObjectName(QStringLiteral("findDirection"));
    m_up = new QRadioButton(tr("&Up"), direction);
    m_up->setObjectName(QStringLiteral("findUp"));
    m_down = new QRadioButton(tr("&Down"), direction);
    m_down->setObjectName(QStringLiteral("findDown"));
    // The two radio buttons share the group box as parent, so Qt lets only one be checked.
    // request() therefore reads m_down alone: Up chosen gives down = false.
    m_down->setChecked(true);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(m_up);
    directionLayout->addWidget(m_down);

    m_findNext = new QPushButton(tr("&Find Next"), this);
    m_findNext->setObjectName(QStringLiteral("findNext"));
    m_findNext->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("findCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_text, 0, 1, 1, 2);
    grid->addWidget(m_findNext, 0, 3);
    grid->addWidget(m_matchCase, 1, 0, 1, 2, Qt::AlignBottom);
    grid->addWidget(direction, 1, 2);
    grid->addWidget(m_cancel, 1, 3, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    setLayout(grid);

    connect(m_text, &QLineEdit::textChanged, this, &CFindDlg::updateFindNext);
    connect(m_findNext, &QPushButton::clicked, this, [this] {
        if (!m_text->text().isEmpty())
            emit findNext(request());
    });
    connect(m_cancel, &QPushButton::clicked, this, &CFindDlg::reject);
}

FindRequest CFindDlg::request() const
{
    FindRequest request;
    request.text = m_pages.utf8ToAnsi(m_text->text().toStdString());
    request.down = m_down->isChecked();
    request.matchCase = m_matchCase->isChecked();
    return request;
}

void CFindDlg::updateFindNext()
{
    m_findNext->setEnabled(!m_text->text().isEmpty());
}

void CFindDlg::reject()
{
    hide();
    if (m_terminated)
        return;
    // Set before the signal, so a receiver that closes the window again returns above without a
    // second terminating().
    m_terminated = true;
    emit terminating();
}

void CFindDlg::closeEvent(QCloseEvent* event)
{
    event->accept();
    reject();
}

} // namespace quarvel::ui
