#include "editor/ui/CAreaStatusBar.h"

#include "res/StatusTexts.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>

namespace quarvel::ui {

namespace {

constexpr int kFolderWidth = 320; // a longer folder is shortened in the middle

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

CAreaStatusBar::CAreaStatusBar(const AreaList& list, const QString& systemFolder, QWidget* parent)
    : QStatusBar(parent), m_list(list)
{
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(true);
    m_areas = addLabel("areaCountLabel", false);
    m_selected = addLabel("selectedCountLabel", false);
    m_modified = addLabel("modifiedLabel", false);
    m_modified->setMinimumWidth(m_modified->fontMetrics().horizontalAdvance(fromView(texts::kListModified)) + 8);
    m_folder = addLabel("systemFolderLabel", true);
    const QString folder = QDir::toNativeSeparators(systemFolder);
    m_folder->setText(m_folder->fontMetrics().elidedText(folder, Qt::ElideMiddle, kFolderWidth));
    m_folder->setToolTip(folder);
    refresh();
}

QLabel* CAreaStatusBar::addLabel(const char* objectName, bool permanent)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(objectName));
    if (permanent)
        addPermanentWidget(label);
    else
        addWidget(label);
    return label;
}

void CAreaStatusBar::setModified(bool modified)
{
    m_modified->setText(modified ? fromView(texts::kListModified) : QString());
}

void CAreaStatusBar::listChanged()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(this, &CAreaStatusBar::refresh, Qt::QueuedConnection);
}

void CAreaStatusBar::refresh()
{
    m_refreshPending = false;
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
