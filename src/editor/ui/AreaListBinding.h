#pragma once
// Keeps a list view's selection and current row level with the AreaList in
// both directions. A command's change of the list reaches the view through
// the AreaListObserver calls and is not reported back; a user's change in the
// view goes into the AreaList (selection, and caret = current row) and then
// runs the controller's selection-state rule once per input event.
//
// A command's change of the selection alone is shown at once by painting
// (the delegate paints each row's selection from the AreaList) and reaches
// the view's selection model once, when the command is done (a posted call),
// or earlier at a change of the rows or a user input: Qt's selection model
// costs time for every run of selected rows, which a command changing rows
// one by one would pay for at each of them.
#include "areas/AreaList.h"

#include <QItemSelection>
#include <QObject>

#include <functional>

class QItemSelectionModel;

namespace quarvel::ui {

class AreaListModel;

class AreaListBinding : public QObject, public AreaListObserver {
    Q_OBJECT
public:
    // userChanged runs after each user input that changed the selection.
    AreaListBinding(AreaList& list, AreaListModel& model, QItemSelectionModel& selection,
                    std::function<void()> userChanged, QObject* parent);
    ~AreaListBinding() override;

    // AreaListObserver: the list has changed already.
    void rowsInserted(int first, int count) override;
    void rowsRemoved(int first, int count) override;
    void rowsChanged(int first, int last) override;
    void listReset() override;
    void selectionChanged(int first, int last) override;
    void caretChanged(int row) override;

    // The list view brackets each input event with these; the rule runs at
    // the end when the event changed the selection (or was a click on a row,
    // which a list box always reports).
    void beginUserInput();
    void endUserInput();
    void noteRowClicked();

signals:
    // The selection of rows first to last changed ahead of the view's
    // selection model: the view repaints those of them it shows.
    void selectionToRepaint(int first, int last);
    // Any change of the list, the user's and the commands' (the status bar's counts).
    void listChanged();

private:
    // Brings the view's selection model level with the list now.
    void syncSelection();
    void viewSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void viewCurrentChanged(const QModelIndex& current);
    void addPending(int first, int last);
    void showSelection(int first, int last);
    void showCaret();
    void reportUserChange();

    AreaList& m_list;
    AreaListModel& m_model;
    QItemSelectionModel& m_selection;
    std::function<void()> m_userChanged;
    bool m_syncing = false; // set while either side is brought level with the other
    int m_inputDepth = 0;
    bool m_userChangePending = false;
    int m_pendingFirst = -1; // rows whose selection the view's model has yet to take
    int m_pendingLast = -1;
    bool m_syncPosted = false;
};

} // namespace quarvel::ui
