#include "editor/ui/AreaListModel.h"

#include "areas/CodePage.h"

#include <iterator>

namespace quarvel::ui {

AreaListModel::AreaListModel(const AreaList& list, const CodePages& pages, QObject* parent)
    : QAbstractListModel(parent), m_list(list), m_pages(pages), m_texts(static_cast<std::size_t>(list.count()))
{
}

QModelIndex AreaListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column != 0 || parent.isValid() || row >= static_cast<int>(m_texts.size()))
        return {};
    return createIndex(row, 0);
}

int AreaListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_texts.size());
}

QVariant AreaListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const int row = index.row();
    if (m_moved.count != 0) {
        // Between the announcement of a change and its end the views still
        // number the rows as before it, while the list has changed already.
        if (row < m_moved.first)
            return displayText(row);
        if (m_moved.count < 0 && row < m_moved.first - m_moved.count) {
            const auto& gone = m_texts[static_cast<std::size_t>(row)];
            return gone ? QVariant(gone->text) : QVariant(); // a removed row: what it showed
        }
        const int now = row + m_moved.count;
        if (now >= m_list.count())
            return {};
        return QString::fromStdString(m_pages.ansiToUtf8(m_list.text(now)));
    }
    if (row >= m_list.count())
        return {};
    return displayText(row);
}

Qt::ItemFlags AreaListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// The row must exist in both m_texts and the list. Each entry has its own allocation, so a
// reference to it outlives insertions that shift the vector, but not a change, removal or reset of
// that row.
AreaListModel::CachedText& AreaListModel::cached(int row) const
{
    std::unique_ptr<CachedText>& entry = m_texts[static_cast<std::size_t>(row)];
    if (!entry) {
        entry = std::make_unique<CachedText>();
        entry->text = QString::fromStdString(m_pages.ansiToUtf8(m_list.text(row)));
    }
    return *entry;
}

const QString& AreaListModel::displayText(int row) const
{
    return cached(row).text;
}

const QStaticText& AreaListModel::paintedText(int row) const
{
    CachedText& entry = cached(row);
    if (!entry.paintedMade) {
        // One line, as a list box shows it: every kind of white space and
        // line break becomes a space.
        QString line = entry.text;
        // Works on a copy, so displayText keeps the original characters: a tab between a and b
        // stays there and is painted as a space.
        for (QChar& c : line) {
            if (c.isSpace())
                c = QLatin1Char(' ');
        }
        entry.painted.setText(line);
        // Otherwise a text that looks like markup could be laid out as rich text.
        entry.painted.setTextFormat(Qt::PlainText);
        entry.paintedMade = true;
    }
    return entry.painted;
}

void AreaListModel::insertedRows(int first, int count)
{
    const int known = rowCount();
    if (count <= 0)
        return;
    if (first < 0 || first > known || known + count != m_list.count()) {
        resetRows();
        return;
    }
    m_moved = {first, count};
    beginInsertRows(QModelIndex(), first, first + count - 1);
    m_moved = {};
    std::vector<std::unique_ptr<CachedText>> fresh(static_cast<std::size_t>(count));
    m_texts.insert(m_texts.begin() + first, std::make_move_iterator(fresh.begin()),
                   std::make_move_iterator(fresh.end()));
    endInsertRows();
}

void AreaListModel::removedRows(int first, int count)
{
    const int known = rowCount();
    if (count <= 0)
        return;
    if (first < 0 || first + count > known || known - count != m_list.count()) {
        resetRows();
        return;
    }
    m_moved = {first, -count};
    beginRemoveRows(QModelIndex(), first, first + count - 1);
    m_moved = {};
    m_texts.erase(m_texts.begin() + first, m_texts.begin() + first + count);
    endRemoveRows();
}

void AreaListModel::changedRows(int first, int last)
{
    if (rowCount() != m_list.count()) {
        resetRows();
        return;
    }
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    if (first > last)
        return;
    // Drops the display text and the laid out one together; the next request converts the row
    // again.
    for (int row = first; row <= last; ++row)
        m_texts[static_cast<std::size_t>(row)].reset();
    emit dataChanged(index(first), index(last), {Qt::DisplayRole});
}

void AreaListModel::resetRows()
{
    beginResetModel();
    // Without the clear, resize would keep the entries in front, with texts of rows that stood
    // there before.
    m_texts.clear();
    m_texts.resize(static_cast<std::size_t>(m_list.count()));
    endResetModel();
}

} // namespace quarvel::ui
