#pragma once
// The area list control (ids::kAreaList): an extended-selection list view
// whose command keys (Ins, Del, Backspace, Enter, with or without Shift or
// Ctrl) go to the window before the list acts on them, whose right click asks
// for the context menu without touching the selection, and whose input events
// are bracketed for the selection binding.
#include <QListView>

#include <functional>

namespace quarvel::ui {

class AreaListBinding;
class AreaListDelegate;

class CAreaListBox : public QListView {
    Q_OBJECT
public:
    explicit CAreaListBox(QWidget* parent);

    // The delegate paints the rows, each row's selection from the AreaList.
    void setBinding(AreaListBinding* binding, AreaListDelegate* delegate);
    // Takes a virtual key; -2 means handled, the list does nothing more.
    void setKeyHandler(std::function<int(int)> handler) { m_keyHandler = std::move(handler); }

signals:
    // A context-menu request by the mouse, at a point in screen coordinates.
    void contextMenuAt(const QPoint& globalPos);

protected:
    bool event(QEvent* event) override;
    // Rows all have one height and the width of the list, so a change of
    // their texts moves none of them: the view repaints the changed rows and
    // keeps its layout, instead of laying out every row again.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    // The rows of a selection change that are on screen, found from the two
    // ends of the viewport: a change of thousands of scattered rows costs no
    // layout work for the rows out of sight.
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    bool viewportEvent(QEvent* event) override;
    // Rows outside the region to paint are skipped, not only clipped.
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool handleInput(QEvent* event, bool viewport);

    AreaListBinding* m_binding = nullptr;
    AreaListDelegate* m_delegate = nullptr;
    std::function<int(int)> m_keyHandler;
};

// The virtual key of a Qt key for the list's key table, or 0.
int listVirtualKey(int qtKey);

} // namespace quarvel::ui
