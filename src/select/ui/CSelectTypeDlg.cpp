#include "select/ui/CSelectTypeDlg.h"

#include "ui_CSelectTypeDlg.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace quarvel::ui {

namespace {

// The position of the button that is on in a row, 2 when none is.
int checkedPosition(const std::array<QAbstractButton*, 3>& row)
{
    for (int i = 0; i < 3; ++i) {
        if (row[static_cast<std::size_t>(i)]->isChecked())
            return i;
    }
    return 2;
}

// Buttons of the dialog that show the same letter ("Fr&ee areas" and
// "Ignor&e") take turns: each Alt+letter presses the next of them, in the tab
// order, after the one with the focus (the first when none has it), and gives
// it the focus. The platform alone would only move the focus between them.
void letSharedLettersTakeTurns(QDialog& dialog)
{
    std::map<QKeySequence, std::vector<QAbstractButton*>> sharing;
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button != nullptr && button->window() == &dialog && !button->shortcut().isEmpty())
            sharing[button->shortcut()].push_back(button);
    }
    for (const auto& [letter, buttons] : sharing) {
        if (buttons.size() < 2)
            continue;
        for (QAbstractButton* button : buttons)
            button->setShortcut(QKeySequence());
        auto* shortcut = new QShortcut(letter, &dialog);
        shortcut->setObjectName(QStringLiteral("sharedLetter"));
        QObject::connect(shortcut, &QShortcut::activated, &dialog, [&dialog, buttons] {
            const auto focused = std::find(buttons.begin(), buttons.end(), dialog.focusWidget());
            const std::size_t after = focused == buttons.end() ? buttons.size() - 1 : focused - buttons.begin();
            for (std::size_t step = 1; step <= buttons.size(); ++step) {
                QAbstractButton* next = buttons[(after + step) % buttons.size()];
                if (next->isEnabled() && next->isVisibleTo(&dialog)) {
                    next->setFocus(Qt::ShortcutFocusReason);
                    next->animateClick();
                    return;
                }
            }
        });
    }
}

} // namespace

CSelectTypeDlg::CSelectTypeDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CSelectTypeDlg>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("selectByType"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The nine buttons share one width, so that the rows line up.
    m_criteria = {m_ui->cdRomOnlyButton,  m_ui->localOnlyButton,  m_ui->ignoreLocationButton,
                  m_ui->freeAreasButton,  m_ui->restrictedButton, m_ui->ignoreAreaTypeButton,
                  m_ui->inTopFilesButton, m_ui->excludedButton,   m_ui->ignoreListingButton};
    int width = 0;
    for (const QPushButton* button : m_criteria)
        width = std::max(width, button->sizeHint().width());
    for (QPushButton* button : m_criteria) {
        button->setMinimumWidth(width + 8);
        connect(button, &QPushButton::toggled, this, [this, button] { showPressed(*button); });
    }
    m_ui->ignoreLocationButton->setChecked(true);
    m_ui->ignoreAreaTypeButton->setChecked(true);
    m_ui->ignoreListingButton->setChecked(true);
    m_ui->orRadio->setChecked(true);
    letSharedLettersTakeTurns(*this);
}

CSelectTypeDlg::~CSelectTypeDlg() = default;

// Styles such as Fusion draw a pressed push button only a shade darker than
// the others, in a light palette and a dark one alike: too little to tell
// which criterion of a row is on.
void CSelectTypeDlg::showPressed(QPushButton& button) const
{
    if (!button.isChecked()) {
        button.setPalette(QPalette()); // the dialog's again
        return;
    }
    QPalette pressed = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pressed.setColor(group, QPalette::Button, pressed.color(group, QPalette::Highlight));
        pressed.setColor(group, QPalette::ButtonText, pressed.color(group, QPalette::HighlightedText));
    }
    button.setPalette(pressed);
}

void CSelectTypeDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        for (QPushButton* button : m_criteria)
            showPressed(*button); // in the colours of the new palette
    }
}

void CSelectTypeDlg::accept()
{
    m_choice.location = static_cast<LocationCriterion>(
        checkedPosition({m_ui->cdRomOnlyButton, m_ui->localOnlyButton, m_ui->ignoreLocationButton}));
    m_choice.areaType = static_cast<AreaTypeCriterion>(
        checkedPosition({m_ui->freeAreasButton, m_ui->restrictedButton, m_ui->ignoreAreaTypeButton}));
    m_choice.listingStatus = static_cast<ListingCriterion>(
        checkedPosition({m_ui->inTopFilesButton, m_ui->excludedButton, m_ui->ignoreListingButton}));
    m_choice.combine = m_ui->andRadio->isChecked() ? Combine::And : Combine::Or;
    QDialog::accept();
}

} // namespace quarvel::ui
