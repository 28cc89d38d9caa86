/*
 * Paints one row of the area list at a time and remembers the selection it painted it with. The
 * selection comes from the model's rowSelected, not from the option's state, and the text from the
 * model's cache. When the view's own viewport is the target, paint notes the row in m_painted,
 * which paintedAs then answers from. Signals that rows moved or were reset empty that record.
 */
#include "editor/ui/AreaListDelegate.h"

#include "editor/ui/AreaListModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace quarvel::ui {

namespace {

// The palette group the style paints an item with.
QPalette::ColorGroup colorGroup(const QStyleOptionViewItem& option)
{
    // The widget's own state decides when there is one; the option's flag is only the fallback.
    const bool enabled = option.widget ? option.widget->isEnabled() : (option.state & QStyle::State_Enabled) != 0;
    if (!enabled)
        return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

// A change of content alone is not listened for: m_painted holds selections, and such a change
// leaves the rows in their places.
AreaListDelegate::AreaListDelegate(const AreaListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
    // Rows that move are painted again at their new places.
    connect(&model, &QAbstractItemModel::rowsInserted, this, &AreaListDelegate::forgetPainted);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &AreaListDelegate::forgetPainted);
    connect(&model, &QAbstractItemModel::rowsMoved, this, &AreaListDelegate::forgetPainted);
    connect(&model, &QAbstractItemModel::modelReset, this, &AreaListDelegate::forgetPainted);
    connect(&model, &QAbstractItemModel::layoutChanged, this, &AreaListDelegate::forgetPainted);
}

// An unknown row, or one beyond the record, gives false for both values of selected, so it counts
// as wrong on the screen either way.
bool AreaListDelegate::paintedAs(int row, bool selected) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_painted.size())
        return false;
    return m_painted[static_cast<std::size_t>(row)] == (selected ? Painted::Selected : Painted::Unselected);
}

void AreaListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= m_model.rowCount())
        return;
    // Returning before m_painted is written matters: the record must go on describing the pixels
    // that stay.
    if (m_regionToPaint && !m_regionToPaint->intersects(option.rect))
        return; // clipped away: the pixels on the screen stay
    // The list's selection, which the view's selection model may take later.
    const bool selected = m_model.rowSelected(index.row());
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view && painter->device() == view->viewport()) { // not a picture of it
        const auto row = static_cast<std::size_t>(index.row());
        // The record is empty after rows moved; the first row painted then makes it full length,
        // the others standing as Unknown.
        if (row >= m_painted.size())
            m_painted.resize(static_cast<std::size_t>(m_model.rowCount()), Painted::Unknown);
        if (row < m_painted.size())
            m_painted[row] = selected ? Painted::Selected : Painted::Unselected;
    }
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QPalette::ColorGroup group = colorGroup(option);
    // An unselected row gets no fill here, so the background already painted shows through.
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const QColor ink = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    painter->setPen(ink);
    // Left aligned, centred in the row's height and clipped at its right edge.
    const QStaticText& text = m_model.paintedText(index.row());
    // Dividing by 2.0 keeps half pixels: a row 19 high and a font 14 high put the text 2.5 below
    // the top.
    const QPointF at(textRect.left(), textRect.top() + (textRect.height() - painter->fontMetrics().height()) / 2.0);
    if (text.size().width() <= textRect.width()) {
        painter->drawStaticText(at, text);
    } else {
        // Only a text too wide pays for saving the painter and setting a clip. Intersecting keeps
        // whatever clip is already in force.
        painter->save();
        painter->setClipRect(textRect, Qt::IntersectClip);
        painter->drawStaticText(at, text);
        painter->restore();
    }

    if (option.state & QStyle::State_HasFocus) {
        // A list box's dotted focus rectangle, in the colour of the text.
        const QBrush dots(ink, Qt::Dense4Pattern);
        // The sides start one pixel lower and are two shorter than the row, so the corners are not
        // painted twice: in a row 20 high they cover 18.
        const QRect r = option.rect;
        painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), dots);
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dots);
        painter->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), dots);
        painter->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), dots);
    }
}

} // namespace quarvel::ui
