#pragma once
// Paints the rows of the area list the way a list box does: the highlight
// across the row when selected, the text clipped at the right edge, and the
// focus rectangle on the caret row. The text comes laid out from the model's
// cache, so a paint lays out only rows never painted before. It also keeps
// what it last painted for each row's selection on the screen, so that a
// change of the selection repaints only the rows that now look wrong.
#include <QStyledItemDelegate>

#include <cstdint>
#include <vector>

namespace quarvel::ui {

class AreaListModel;

class AreaListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    AreaListDelegate(const AreaListModel& model, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The row was last painted on the screen with this selection. A row not
    // painted since the rows last moved is painted with neither.
    bool paintedAs(int row, bool selected) const;
    // The view paints every row that meets the bounding rectangle of the
    // region it repaints; while it paints, rows outside the region itself are
    // left as they are on the screen. nullptr: paint every row asked for.
    void setRegionToPaint(const QRegion* region) { m_regionToPaint = region; }

private:
    enum class Painted : std::uint8_t { Unknown, Unselected, Selected };
    void forgetPainted() { m_painted.clear(); }

    const AreaListModel& m_model;
    mutable std::vector<Painted> m_painted; // by row
    const QRegion* m_regionToPaint = nullptr;
};

} // namespace quarvel::ui
