#pragma once
// The File Areas window's status bar: the number of areas, the number
// selected, "Modified" while the list has unsaved changes, what the last
// command that wrote a file did (Export, Import), and the system folder on
// the right. The counts are the list's own, kept as it changes:
// a change only asks for a refresh, which runs once when the event that
// made the change is done, however many rows it touched.
#include "areas/AreaList.h"

#include <QStatusBar>

class QLabel;

namespace quarvel::ui {

class CAreaStatusBar : public QStatusBar {
    Q_OBJECT
public:
    CAreaStatusBar(const AreaList& list, const QString& systemFolder, QWidget* parent);

    void setModified(bool modified);
    // What a file command wrote, over the whole bar until a count or the
    // mark it hides changes (or a status tip comes): only unchanged figures
    // are hidden.
    void showOutcome(const QString& text);
    // The outcome showing (whole, however the bar cuts it), or empty.
    const QString& outcome() const { return m_outcome; }
    // The list changed: the counts are shown anew soon.
    void listChanged();
    // Shows the counts now.
    void refresh();

private:
    void clearOutcome();
    QLabel* addLabel(const char* objectName, const QString& widest);

    const AreaList& m_list;
    QLabel* m_areas = nullptr;
    QLabel* m_selected = nullptr;
    QLabel* m_modified = nullptr;
    QString m_outcome; // the text showing, whole
    int m_outcomeAreas = -1;
    int m_outcomeSelected = -1;
    QLabel* m_folder = nullptr;
    bool m_refreshPending = false;
    int m_shownAreas = -1;
    int m_shownSelected = -1;
};

} // namespace quarvel::ui
