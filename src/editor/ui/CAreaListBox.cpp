/*
 * Steers a QListView's input and painting so that an AreaListBinding and an AreaListDelegate can
 * work with it on long lists. Key events arrive at the widget and mouse events at its viewport;
 * both pass through handleInput, which tells the binding when user input begins and ends, and then
 * reach the key and mouse handlers below. Painting work is cut down to the rows on the screen, in
 * the view's own updates and in those the binding asks for. setBinding must come after the model
 * is set.
 */
#include "editor/ui/CAreaListBox.h"

#include "editor/AreaEditorController.h"
#include "editor/ui/AreaListBinding.h"
#include "editor/ui/AreaListDelegate.h"
#include "editor/ui/AreaListModel.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>

namespace quarvel::ui {

// The main and the keypad Enter give the same key. For 0 the key handler is not asked, so arrows,
// letters and the like stay with the list view.
int listVirtualKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return kVkBack;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kVkReturn;
    case Qt::Key_Insert:
        return kVkInsert;
    case Qt::Key_Delete:
        return kVkDelete;
    default:
        return 0;
    }
}

CAreaListBox::CAreaListBox(QWidget* parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view may take the first row's size for the rest, so it need not measure thousands of
    // rows. The repaint code below relies on equal heights too.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A bar that is always there keeps the viewport's width, and so the rows' width, the same
    // whether or not the rows fit.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // The scroll bar paints every pixel of itself: when its range changes
    // (rows added or removed) the group box and frames behind it are not
    // painted again.
    verticalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void CAreaListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    // A single changed item is cheap, so the base class handles it.
    if (topLeft == bottomRight) {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // A range: repaint the rows of it on screen, found from the two ends of
    // the viewport rather than row by row.
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    // indexAt gives no row where the list is empty or ends above the viewport's bottom; the first
    // and last row of the model stand in then. If rows 10 to 5000 change while 40 to 69 are shown,
    // first becomes 40 and last 69. An empty model gives last = -1, and the method returns before
    // asking for a rectangle.
    const QModelIndex firstShown = indexAt(QPoint(0, 0));
    const QModelIndex lastShown = indexAt(QPoint(0, viewport()->height() - 1));
    const int first = std::max(topLeft.row(), firstShown.isValid() ? firstShown.row() : 0);
    const int last = std::min(bottomRight.row(), lastShown.isValid() ? lastShown.row() : rows - 1);
    if (first > last || !isVisible())
        return;
    const QRect top = visualRect(model()->index(first, 0, rootIndex()));
    const QRect bottom = visualRect(model()->index(last, 0, rootIndex()));
    viewport()->update(QRect(top.topLeft(), bottom.bottomRight()).united(top).united(bottom));
}

// Returns one rectangle from the first to the last affected row on the screen. It may take in
// unchanged rows between two ranges, which costs a little painting but no correctness.
QRegion CAreaListBox::visualRegionForSelection(const QItemSelection& selection) const
{
    if (!model() || selection.isEmpty())
        return {};
    const QModelIndex firstShown = indexAt(QPoint(0, 0));
    const QModelIndex lastShown = indexAt(QPoint(0, viewport()->height() - 1));
    const int shownFirst = firstShown.isValid() ? firstShown.row() : 0;
    const int shownLast = lastShown.isValid() ? lastShown.row() : model()->rowCount(rootIndex()) - 1;
    // Starts as an empty span that each visible range widens. With rows 100 to 129 shown and
    // ranges 50 to 104, 120 to 121 and 400 to 410, the span goes from 130..99 to 100..104, then
    // 100..121, and the last range is skipped.
    int first = shownLast + 1;
    int last = shownFirst - 1;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.bottom() < shownFirst || range.top() > shownLast)
            continue;
        first = std::min(first, std::max(range.top(), shownFirst));
        last = std::max(last, std::min(range.bottom(), shownLast));
    }
    if (first > last)
        return {};
    const QRect top = visualRect(model()->index(first, 0, rootIndex()));
    const QRect bottom = visualRect(model()->index(last, 0, rootIndex()));
    return QRect(top.topLeft(), bottom.bottomRight()).united(top).united(bottom);
}

// Both pointers are borrowed, not owned. The handler casts the model to AreaListModel without a
// check, so the view must have a model of that type. The viewport is the connection's context, so
// the connection ends with it.
void CAreaListBox::setBinding(AreaListBinding* binding, AreaListDelegate* delegate)
{
    m_binding = binding;
    m_delegate = delegate;
    connect(binding, &AreaListBinding::selectionToRepaint, viewport(), [this](int first, int last) {
        // Only the rows on the screen that were painted with another selection.
        const QModelIndex top = indexAt(QPoint(0, 0));
        const QModelIndex bottom = indexAt(QPoint(0, viewport()->height() - 1));
        if (!top.isValid())
            return;
        const int from = std::max(first, top.row());
        const int to = std::min(last, bottom.isValid() ? bottom.row() : model()->rowCount() - 1);
        // Rows all have the first shown row's height and width.
        const QRect topRect = visualRect(top);
        QRegion stale;
        // Each row's place is worked out from the top row instead of asking the view: with row 100
        // on top and rows 18 pixels high, row 103 lies 54 pixels lower. Rows the delegate last
        // painted with the right selection are left out.
        for (int row = from; row <= to; ++row) {
            const bool selected = static_cast<const AreaListModel*>(model())->rowSelected(row);
            if (!m_delegate->paintedAs(row, selected))
                stale += topRect.translated(0, (row - top.row()) * topRect.height());
        }
        if (!stale.isEmpty())
            viewport()->update(stale);
    });
}

void CAreaListBox::paintEvent(QPaintEvent* event)
{
    // The region belongs to the event, so the delegate may use it only while the base class
    // paints; the pointer is taken back afterwards to leave none to a dead region.
    if (m_delegate)
        m_delegate->setRegionToPaint(&event->region());
    QListView::paintEvent(event);
    if (m_delegate)
        m_delegate->setRegionToPaint(nullptr);
}

bool CAreaListBox::event(QEvent* event)
{
    return handleInput(event, false);
}

bool CAreaListBox::viewportEvent(QEvent* event)
{
    return handleInput(event, true);
}

// The viewport flag picks the base class handler that belongs to the caller. Events other than key
// presses and mouse input, and everything before setBinding, go straight through.
bool CAreaListBox::handleInput(QEvent* event, bool viewport)
{
    const QEvent::Type type = event->type();
    const bool input = type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                       type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ||
                       type == QEvent::MouseButtonDblClick;
    if (!input || !m_binding)
        return viewport ? QListView::viewportEvent(event) : QListView::event(event);
    // The two calls must stay paired around the base handler, because the selection changes inside
    // it. The key handler also runs between them, since keyPressEvent is called from there.
    m_binding->beginUserInput();
    const bool result = viewport ? QListView::viewportEvent(event) : QListView::event(event);
    m_binding->endUserInput();
    return result;
}

void CAreaListBox::keyPressEvent(QKeyEvent* event)
{
    const int vk = listVirtualKey(event->key());
    // Enter among them: it belongs to Edit Current, not to the default button.
    if (vk != 0 && m_keyHandler && m_keyHandler(vk) == -2) {
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void CAreaListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept(); // the context menu works on the selection as it is
        return;
    }
    // The binding is told before the base class changes the selection. A press on the empty space
    // below the rows does not count as a row click.
    if (event->button() == Qt::LeftButton && m_binding && indexAt(event->position().toPoint()).isValid())
        m_binding->noteRowClicked();
    QListView::mousePressEvent(event);
}

void CAreaListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListView::mouseReleaseEvent(event);
}

void CAreaListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second of two quick right presses arrives as a double click; the base class could report
    // it as doubleClicked, which the editor window answers with Edit Current.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void CAreaListBox::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted in either case, so a keyboard request is not passed on to the parent widget.
    event->accept();
    // A request from the keyboard carries no mouse position: no menu.
    if (event->reason() != QContextMenuEvent::Mouse)
        return;
    emit contextMenuAt(event->globalPos());
}

} // namespace quarvel::ui
