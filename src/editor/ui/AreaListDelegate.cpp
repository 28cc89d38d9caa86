#include "editor/ui/AreaListDelegate.h"

#include "editor/ui/AreaListModel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace quarvel::ui {

namespace {

// The palette group the style paints an item with.
QPalette::ColorGroup colorGroup(const QStyleOptionViewItem& option)
{
    const bool enabled = option.widget ? option.widget->isEnabled() : (option.state & QStyle::State_Enabled) != 0;
    if (!enabled)
        return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

AreaListDelegate::AreaListDelegate(const AreaListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

void AreaListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= m_model.rowCount())
        return;
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QPalette::ColorGroup group = colorGroup(option);
    // The list's selection, which the view's selection model may take later.
    const bool selected = m_model.rowSelected(index.row());
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      m_model.displayText(index.row()));

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
}

} // namespace quarvel::ui
