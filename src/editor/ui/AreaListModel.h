#pragma once
// The rows of an AreaList as a Qt list model. The model reads the AreaList
// directly and keeps only its own row count and a cache of the texts turned
// into Unicode. The AreaList tells of a change after it has happened, so each
// notification first brings the model's count level with the list inside the
// matching begin/end pair; views never see a count that disagrees with the
// rows they were told about, and a view that asks for a row's text while it
// is told of the change still gets the text of the row it means.
#include "areas/AreaList.h"
#include "areas/CodePage.h"

#include <QAbstractListModel>
#include <QStaticText>
#include <QString>

#include <memory>
#include <vector>

namespace quarvel::ui {

class AreaListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // pages: the code pages the rows' ANSI texts are shown from.
    AreaListModel(const AreaList& list, const CodePages& pages, QObject* parent);

    // The view asks for an index of every row at each layout: answered
    // without the generic checks' calls back into the model.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The list has already changed; these tell the views.
    void insertedRows(int first, int count);
    void removedRows(int first, int count);
    void changedRows(int first, int last);
    bool rowSelected(int row) const { return m_list.isSelected(row); }
    void resetRows();

    // The text of a row as the screen shows it, turned into Unicode once.
    const QString& displayText(int row) const;
    // The same text on one line, laid out once for painting: a repaint of a
    // row that was painted before draws its glyphs without shaping them again.
    const QStaticText& paintedText(int row) const;

private:
    struct CachedText {
        QString text;
        QStaticText painted; // made at the row's first paint
        bool paintedMade = false;
    };

    CachedText& cached(int row) const;

    // Rows inserted (count > 0) or removed (count < 0) at first, from their
    // announcement to the views until the model's own rows follow.
    struct MovedRows {
        int first = 0;
        int count = 0;
    };

    const AreaList& m_list;
    CodePages m_pages;
    MovedRows m_moved;
    // One per row the views know of, made when a view first asks for the
    // row's text: 10,000 rows cost a null pointer each until they are shown.
    mutable std::vector<std::unique_ptr<CachedText>> m_texts;
};

} // namespace quarvel::ui
