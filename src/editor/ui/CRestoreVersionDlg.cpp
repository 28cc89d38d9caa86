#include "editor/ui/CRestoreVersionDlg.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quarvel::ui {

CRestoreVersionDlg::CRestoreVersionDlg(const std::vector<AreaVersionSummary>& versions, QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("restoreVersionDialog"));
    setWindowTitle(QStringLiteral("Restore Previous Version"));
    auto* label = new QLabel(QStringLiteral("The versions of QUARVEL.PRO kept beside it, newest first. The one "
                                            "restored replaces QUARVEL.PRO, which is kept as the newest version."),
                             this);
    label->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("versionList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels(
        {QStringLiteral("Version"), QStringLiteral("Kept"), QStringLiteral("Records"), QStringLiteral("Differing")});
    for (const AreaVersionSummary& s : versions) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, QString::fromStdString(areaVersionFileName(s.version.number)));
        item->setData(0, Qt::UserRole, s.version.number);
        item->setText(1,
                      QDateTime::fromSecsSinceEpoch(s.version.keptAt).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        if (s.problem.empty()) {
            item->setText(2, QString::number(s.records));
            item->setText(3, QString::number(s.differing));
        } else {
            item->setText(2, QStringLiteral("unreadable"));
            item->setToolTip(2, QString::fromStdString(s.problem));
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
        for (int column = 2; column < 4; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int column = 0; column < 4; ++column)
        m_list->resizeColumnToContents(column);
    auto* buttons = new QDialogButtonBox(this);
    m_restore = buttons->addButton(QStringLiteral("&Restore"), QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(QStringLiteral("restoreButton"));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item->flags() & Qt::ItemIsEnabled)
            accept();
    });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        m_restore->setEnabled(item != nullptr && (item->flags() & Qt::ItemIsEnabled));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    m_restore->setEnabled(false);
    for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
        if (m_list->topLevelItem(row)->flags() & Qt::ItemIsEnabled) {
            m_list->setCurrentItem(m_list->topLevelItem(row));
            break;
        }
    }
    resize(qMax(sizeHint().width(), m_list->header()->length() + 40), sizeHint().height());
}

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
    m_open = &dialog;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_open = nullptr;
    return accepted ? dialog.chosenVersion() : std::nullopt;
}

} // namespace quarvel::ui
