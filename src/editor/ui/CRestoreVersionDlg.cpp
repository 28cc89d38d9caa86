/*
 * Lists the kept versions of QUARVEL.PRO in a modal dialog and gives back the number of the one to
 * restore, or nothing. The constructor makes one row per summary and disables the rows that could
 * not be read; the enabled flag of a row then decides everywhere whether it can be chosen.
 * QtVersionChooser runs the dialog and asks chosenVersion() only after it was accepted. The
 * restoring itself is left to the caller.
 */
#include "editor/ui/CRestoreVersionDlg.h"

#include "res/Translation.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quarvel::ui {

namespace {

// When a version was kept, as the user's language writes a date and time;
// with the seconds, since two saves a minute apart keep two versions.
QString keptAtText(std::int64_t keptAt)
{
    const QLocale locale;
    QString time = locale.timeFormat(QLocale::ShortFormat);
    // Seconds go in right after the minutes, so an AM/PM mark stays last: "h:mm AP" has "mm" at 2
    // and becomes "h:mm:ss AP". A format that has seconds already, or no "mm", stays as it is.
    if (!time.contains(QLatin1Char('s'))) {
        const auto minutes = time.indexOf(QLatin1String("mm"));
        if (minutes >= 0)
            time.insert(minutes + 2, QLatin1String(":ss"));
    }
    return locale.toString(QDateTime::fromSecsSinceEpoch(keptAt),
                           locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + time);
}

QString groupedText(std::uint64_t n)
{
    return QString::fromStdString(texts::grouped(n));
}

} // namespace

CRestoreVersionDlg::CRestoreVersionDlg(const std::vector<AreaVersionSummary>& versions, QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("restoreVersionDialog"));
    setWindowTitle(tr("Restore Previous Version"));
    auto* label = new QLabel(tr("The versions of QUARVEL.PRO kept beside it, newest first. The one restored replaces "
                                "QUARVEL.PRO, which is kept as the newest version."),
                             this);
    label->setObjectName(QStringLiteral("versionsNote"));
    label->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("versionList"));
    m_list->setAccessibleName(tr("Versions kept"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({tr("Version"), tr("Kept"), tr("Records"), tr("Differing")});
    // Rows keep the order of the vector and nothing sorts them here, so "newest first" rests on
    // what the caller passes.
    for (const AreaVersionSummary& s : versions) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, QString::fromStdString(areaVersionFileName(s.version.number)));
        // The number itself is kept beside the file name shown, so chosenVersion() need not parse
        // the text.
        item->setData(0, Qt::UserRole, s.version.number);
        item->setText(1, keptAtText(s.version.keptAt));
        if (s.problem.empty()) {
            item->setText(2, groupedText(s.records));
            item->setText(3, groupedText(s.differing));
        } else {
            // An unreadable version still gets its row, with the reason as a tip, but has no
            // figure under Differing and cannot be chosen.
            item->setText(2, tr("unreadable"));
            item->setToolTip(2, QString::fromStdString(s.problem));
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
        for (int column = 2; column < 4; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int column = 0; column < 4; ++column)
        m_list->resizeColumnToContents(column);
    auto* buttons = new QDialogButtonBox(this);
    m_restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(QStringLiteral("restoreButton"));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item->flags() & Qt::ItemIsEnabled)
            accept();
    });
    // Connected before the first row is chosen below, since that choice is what enables Restore.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        m_restore->setEnabled(item != nullptr && (item->flags() & Qt::ItemIsEnabled));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // Must come before the loop: it is the state that stays when no version is readable, and after
    // the loop it would undo the choice.
    m_restore->setEnabled(false);
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        if (m_list->topLevelItem(row)->flags() & Qt::ItemIsEnabled) {
            m_list->setCurrentItem(m_list->topLevelItem(row));
            break;
        }
    }
    // Wide enough for all four columns: with a header 480 wide, the dialog is at least 520. The
    // size hint counts the layout set above.
    resize(qMax(sizeHint().width(), m_list->header()->length() + 40), sizeHint().height());
}

// Looks only at the current row, not at how the dialog ended; the caller checks for acceptance
// first.
std::optional<int> CRestoreVersionDlg::chosenVersion() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    if (item == nullptr || !(item->flags() & Qt::ItemIsEnabled))
        return std::nullopt;
    return item->data(0, Qt::UserRole).toInt();
}

std::optional<int> QtVersionChooser::chooseVersion(const std::vector<AreaVersionSummary>& versions)
{
    CRestoreVersionDlg dialog(versions, m_owner);
    // exec() runs its own event loop, during which openDialog() can be asked. The pointer is
    // cleared before the dialog, a local, is destroyed.
    m_open = &dialog;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_open = nullptr;
    return accepted ? dialog.chosenVersion() : std::nullopt;
}

} // namespace quarvel::ui
