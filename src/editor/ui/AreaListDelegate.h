#pragma once
// Paints the rows of the area list the way a list box does: the highlight
// across the row when selected, the text clipped at the right edge, and the
// focus rectangle on the caret row. The text comes laid out from the model's
// cache, so a paint lays out only rows never painted before.
#include <QStyledItemDelegate>

namespace quarvel::ui {

class AreaListModel;

class AreaListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    AreaListDelegate(const AreaListModel& model, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const AreaListModel& m_model;
};

} // namespace quarvel::ui
