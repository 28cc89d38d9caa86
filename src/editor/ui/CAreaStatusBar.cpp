/*
 * Shows the area count, the selected count, a modified mark and the system folder, and gives way
 * to messages for a while. List changes are queued by listChanged and drawn by refresh, which
 * rewrites only the counts that differ. An outcome text set by showOutcome stays until the counts
 * or the modified state change, or another message replaces and then clears it.
 */
#include "editor/ui/CAreaStatusBar.h"

#include "res/StatusTexts.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>

namespace quarvel::ui {

namespace {

constexpr int kFolderWidth = 320; // a longer folder is shortened in the middle

} // namespace

CAreaStatusBar::CAreaStatusBar(const AreaList& list, const QString& systemFolder, QWidget* parent)
    : QStatusBar(parent), m_list(list)
{
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(true);
    // Each text keeps its place, as wide as its widest: a label of fixed
    // size repaints itself for a new text and moves nothing else.
    m_areas = addLabel("areaCountLabel", QString::fromStdString(texts::areaCount(kMaxAreas)));
    m_selected = addLabel("selectedCountLabel", QString::fromStdString(texts::selectedCount(kMaxAreas)));
    m_modified = addLabel("modifiedLabel", QString::fromStdString(texts::listModified()));
    m_folder = new QLabel(this);
    m_folder->setObjectName(QStringLiteral("systemFolderLabel"));
    // A permanent widget stays visible beside a temporary message, unlike the labels added with
    // addWidget, which is why the folder is hidden and shown by hand.
    addPermanentWidget(m_folder);
    const QString folder = QDir::toNativeSeparators(systemFolder);
    m_folder->setText(m_folder->fontMetrics().elidedText(folder, Qt::ElideMiddle, kFolderWidth));
    m_folder->setToolTip(folder);
    refresh();
    // A message has the bar to itself, the folder's place too.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& message) {
        m_folder->setVisible(message.isEmpty());
        if (message.isEmpty())
            m_outcome.clear();
        setToolTip(m_outcome);
    });
}

QLabel* CAreaStatusBar::addLabel(const char* objectName, const QString& widest)
{
    auto* label = new QLabel(widest, this);
    label->setObjectName(QString::fromLatin1(objectName));
    // Measured while the widest text is still in the label, plus one average character to spare;
    // the text is cleared only afterwards.
    label->setFixedSize(label->sizeHint() + QSize(label->fontMetrics().averageCharWidth(), 0));
    label->setAutoFillBackground(true); // paints its own ground: the bar behind it is not painted again
    label->clear();
    addWidget(label);
    return label;
}

void CAreaStatusBar::setModified(bool modified)
{
    // The label's text serves as the stored state. Being told the same state again leaves an
    // outcome in place.
    if (modified != !m_modified->text().isEmpty())
        clearOutcome();
    m_modified->setText(modified ? QString::fromStdString(texts::listModified()) : QString());
}

void CAreaStatusBar::showOutcome(const QString& text)
{
    m_outcome = text;
    // The counts are remembered so that refresh can tell whether the list has moved on. An outcome
    // shown at 120 areas with 3 selected survives a refresh at 120 and 3, and goes when 4 are
    // selected.
    m_outcomeAreas = m_list.count();
    m_outcomeSelected = m_list.selectedCount();
    m_folder->hide();
    showMessage(fontMetrics().elidedText(text, Qt::ElideMiddle, width() - 2 * fontMetrics().averageCharWidth()));
    // Set here as well, because showMessage signals nothing when the shortened text equals the
    // current one, though the full text may differ.
    setToolTip(text);
}

void CAreaStatusBar::clearOutcome()
{
    // Without an outcome, a message such as a menu tip is left alone. Clearing the message signals
    // messageChanged, whose handler empties m_outcome and brings the folder back.
    if (!m_outcome.isEmpty())
        clearMessage();
}

// However many changes arrive before the event loop runs again, one refresh is queued: 500 calls
// in a row redraw the counts once.
void CAreaStatusBar::listChanged()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(this, &CAreaStatusBar::refresh, Qt::QueuedConnection);
}

void CAreaStatusBar::refresh()
{
    // Reset first, so that a change reported during the refresh queues another one.
    m_refreshPending = false;
    if (m_list.count() != m_outcomeAreas || m_list.selectedCount() != m_outcomeSelected)
        clearOutcome();
    if (m_list.count() != m_shownAreas) {
        m_shownAreas = m_list.count();
        m_areas->setText(QString::fromStdString(texts::areaCount(m_shownAreas)));
    }
    if (m_list.selectedCount() != m_shownSelected) {
        m_shownSelected = m_list.selectedCount();
        m_selected->setText(QString::fromStdString(texts::selectedCount(m_shownSelected)));
    }
}

} // namespace quarvel::ui
